#pragma once

#include <QByteArray>
#include <QString>

// What a release's signature must have been made for: its trusted comment
// holds "file:NAME" and "version:NUMBER" (separated from each other and any
// other field by spaces or tabs), NAME the file's name on the server and
// NUMBER what the server's versions.ini lists for it. A file that has no
// listed number (the migration's updater) needs a version above one.
struct SignedFor
{
    QString file;
    // The listed number or version; compared as a number where both are
    // numbers ("2.2.4540.0" equals "2245400"), else as text. Empty: any.
    QString version;
    // When >= 0: the version must be a number above it (the installed one's).
    qint64 newerThan = -1;

    static SignedFor exactly(const QString &file, const QString &version) { return {file, version, -1}; }
    // A number the server does not list (0) matches no signature.
    static SignedFor exactly(const QString &file, qint64 version)
    {
        return {file, version > 0 ? QString::number(version) : QString(), -1};
    }
    static SignedFor newerThanNumber(const QString &file, qint64 number) { return {file, QString(), number}; }
    SignedFor above(qint64 installed) const { return {file, version, installed}; }
};

// The fields of a trusted comment. A field that is missing, empty or given
// twice counts as absent: no reading of it can pass for another.
struct TrustedComment
{
    QString file;
    QString version;

    static TrustedComment read(const QByteArray &comment);
    // Empty when it was made for that file and version; else why not.
    QString mismatch(const SignedFor &expected) const;
};

// The parts of a minisign signature file: an untrusted comment line, the
// signature (algorithm, key id, Ed25519 signature), the trusted comment and
// the global signature over the signature and that comment.
struct SignatureFile
{
    QByteArray algorithm;
    QByteArray keyId;
    QByteArray signature;
    QByteArray trustedComment;
    QByteArray globalSignature;

    // False, with the reason, when the text is no minisign signature.
    static bool parse(const QByteArray &text, SignatureFile *parsed, QString *problem);
};
