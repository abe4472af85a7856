#pragma once

#include <QByteArray>
#include <QString>

class QFile;

// Checks detached minisign signatures of downloaded programs against the
// publisher's public key (a minisign ".pub" file; the installation keeps it
// as publisher.pub in the program folder). A file passes when the signature
// was made by that same key (its key id and the Ed25519 signature, in the
// prehashed "ED" form over the file's BLAKE2b-512 or the legacy "Ed" form
// over the file itself) and the trusted comment is signed too.
class PublisherSignature
{
public:
    static constexpr char keyFileName[] = "publisher.pub";
    static constexpr char signatureSuffix[] = ".minisig";

    // The key in the program folder; isValid() is false when it is missing
    // or unreadable, with the reason in problem().
    static PublisherSignature ofInstallation();
    static QString signaturePath(const QString &filePath) { return filePath + QLatin1String(signatureSuffix); }

    bool loadKey(const QString &publicKeyPath);
    bool isValid() const { return m_keyLoaded; }
    QString problem() const { return m_problem; }

    // True when the signature file proves the file is the publisher's;
    // otherwise false with the reason in problem().
    bool verify(const QString &filePath, const QString &signatureFilePath);
    // The same over the bytes of a file already open for reading, from its
    // start: what an installer checks is then what it installs.
    bool verify(QFile &file, const QString &signatureFilePath);

private:
    bool fail(const QString &why);
    bool checkSignatureOfFile(QFile &file, const QByteArray &algorithm, const QByteArray &signature);

    QByteArray m_keyId;
    QByteArray m_publicKey;
    bool m_keyLoaded = false;
    QString m_problem;
};

// Deletes a download and the signature kept beside it.
void removeWithSignature(const QString &filePath);
