#pragma once

#include "signaturefile.h"

#include <QByteArray>
#include <QString>

class QFile;

// Checks detached minisign signatures of downloaded files against the
// publisher's public key (a minisign ".pub" file; the installation keeps it
// as publisher.pub in the program folder). The check is one order, the same
// for both programs: the key is read (a regular file only, so a pipe in its
// place is answered at once), the signature file parsed, its signature of
// the file (the prehashed "ED" form over the file's BLAKE2b-512, or the
// legacy "Ed" form over the file itself) and its global signature over the
// trusted comment verified with that key, and last the trusted comment must
// name the file and the version expected.
class PublisherSignature
{
public:
    static constexpr char keyFileName[] = "publisher.pub";
    static constexpr char signatureSuffix[] = ".minisig";
    static constexpr qint64 maxSignatureFileBytes = 4096;

    // The key in the program folder; isValid() is false when it is missing
    // or unreadable, with the reason in problem().
    static PublisherSignature ofInstallation();
    static QString signaturePath(const QString &filePath) { return filePath + QLatin1String(signatureSuffix); }

    bool loadKey(const QString &publicKeyPath);
    bool isValid() const { return m_keyLoaded; }
    QString problem() const { return m_problem; }

    // True when the signature file proves the file the publisher's release
    // of that name and version; otherwise false with the reason in problem().
    bool verify(const QString &filePath, const QString &signatureFilePath, const SignedFor &expected);
    // The same over the bytes of a file already open for reading, from its
    // start: what an installer checks is then what it installs.
    bool verify(QFile &file, const QString &signatureFilePath, const SignedFor &expected);

private:
    bool fail(const QString &why);
    bool checkSignatureOfFile(QFile &file, const QByteArray &algorithm, const QByteArray &signature);

    QByteArray m_keyId;
    QByteArray m_publicKey;
    bool m_keyLoaded = false;
    QString m_problem;
};

// The installation's key and the signature kept beside the file in one
// step; false with the reason in *problem.
bool isPublishersRelease(const QString &filePath, const SignedFor &expected, QString *problem);

// Deletes a download and the signature kept beside it.
void removeWithSignature(const QString &filePath);
