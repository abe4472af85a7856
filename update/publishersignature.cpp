/*
 * Decides whether a file carries a minisign signature made with the publisher's key for the
 * expected name and version. loadKey() must succeed first, as it fills the key id and public key
 * that verify() works with. verify() goes from the small signature file to reading the whole file,
 * and looks at what the trusted comment says only once the signature over that comment holds. A
 * failure returns false with its reason in m_problem, which the next loadKey() or verify()
 * replaces.
 */
#include "publishersignature.h"

#include "app/programfolder.h"
#include "app/textfile.h"

#include <QDir>
#include <QFile>

#include <sodium.h>

namespace {

const QByteArray prehashedAlgorithm = QByteArrayLiteral("ED");
// A public key file carries "Ed" whichever form the signatures take, so loadKey() compares with
// this one alone while verify() accepts both.
const QByteArray legacyAlgorithm = QByteArrayLiteral("Ed");
constexpr int keyIdBytes = 8;
constexpr qint64 maxKeyFileBytes = 4096;

// A small file, read only when it is a regular file: a pipe in its place
// would block the reader for ever. False when it is not, or too large.
bool readSmallRegularFile(const QString &path, qint64 maxBytes, QByteArray *text, QString *problem)
{
    QFile file(path);
    QString why;
    if (!openRegularFile(file, &why)) {
        *problem = QStringLiteral("cannot read \"%1\": %2").arg(path, why);
        return false;
    }
    *text = file.read(maxBytes + 1);
    // The read asked for one byte above the limit: with 4096, a longer file yields 4097 bytes and
    // is refused, while one of exactly 4096 passes.
    if (text->size() > maxBytes) {
        *problem = QStringLiteral("\"%1\" is larger than %2 bytes").arg(path).arg(maxBytes);
        return false;
    }
    return true;
}

// One wrong character gives an empty array, not a partly decoded key, and loadKey() then refuses
// it by its length. Trimming drops the carriage return that a CRLF file leaves.
QByteArray strictBase64(const QByteArray &text)
{
    const auto decoded = QByteArray::fromBase64Encoding(text.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? decoded.decoded : QByteArray();
}

bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

} // namespace

PublisherSignature PublisherSignature::ofInstallation()
{
    PublisherSignature signature;
    signature.loadKey(QDir(programFolder()).filePath(QLatin1String(keyFileName)));
    return signature;
}

bool PublisherSignature::fail(const QString &why)
{
    m_problem = why;
    return false;
}

bool PublisherSignature::loadKey(const QString &publicKeyPath)
{
    // Cleared before anything can fail, so a failed reload leaves the object invalid even though
    // the old bytes stay in m_keyId and m_publicKey.
    m_keyLoaded = false;
    m_problem.clear();
    if (!sodiumReady())
        return fail(QStringLiteral("libsodium cannot be initialised"));
    if (fileKind(publicKeyPath) == FileKind::Missing)
        return fail(QStringLiteral("no publisher key \"%1\"").arg(publicKeyPath));
    QByteArray text;
    if (!readSmallRegularFile(publicKeyPath, maxKeyFileBytes, &text, &m_problem))
        return false;
    // An untrusted comment, then the key: algorithm, key id and the key.
    const QList<QByteArray> lines = text.split('\n');
    // value() gives an empty array for a line that does not exist, so a file of one line fails the
    // length check below: 2 + 8 + 32 = 42 bytes.
    const QByteArray key = strictBase64(lines.value(1));
    if (!lines.value(0).startsWith("untrusted comment:") || key.size() != 2 + keyIdBytes + crypto_sign_PUBLICKEYBYTES
        || !key.startsWith(legacyAlgorithm))
        return fail(QStringLiteral("\"%1\" is no minisign public key").arg(publicKeyPath));
    m_keyId = key.mid(2, keyIdBytes);
    m_publicKey = key.mid(2 + keyIdBytes);
    m_keyLoaded = true;
    return true;
}

bool PublisherSignature::verify(const QString &filePath, const QString &signatureFilePath, const SignedFor &expected)
{
    QFile file(filePath);
    QString why;
    if (!openRegularFile(file, &why))
        return fail(QStringLiteral("cannot read \"%1\": %2").arg(filePath, why));
    return verify(file, signatureFilePath, expected);
}

bool PublisherSignature::verify(QFile &file, const QString &signatureFilePath, const SignedFor &expected)
{
    m_problem.clear();
    // This replaces the reason loadKey() gave, so a caller that wants that one asks isValid()
    // first, as isPublishersRelease() does.
    if (!m_keyLoaded)
        return fail(QStringLiteral("no publisher key"));
    QByteArray text;
    if (!readSmallRegularFile(signatureFilePath, maxSignatureFileBytes, &text, &m_problem))
        return false;
    SignatureFile parsed;
    QString problem;
    if (!SignatureFile::parse(text, &parsed, &problem))
        return fail(QStringLiteral("\"%1\" is %2").arg(signatureFilePath, problem));
    // checkSignatureOfFile() treats whatever is not "ED" as the legacy form, so any other
    // algorithm has to end here.
    if (parsed.algorithm != prehashedAlgorithm && parsed.algorithm != legacyAlgorithm)
        return fail(QStringLiteral("unknown signature algorithm"));
    if (parsed.keyId != m_keyId)
        return fail(QStringLiteral("signed with another key (key id %1, the publisher's is %2)")
                            .arg(QString::fromLatin1(parsed.keyId.toHex()), QString::fromLatin1(m_keyId.toHex())));
    if (!checkSignatureOfFile(file, parsed.algorithm, parsed.signature))
        return false;
    // The global signature covers the file's signature followed by the trusted comment. That ties
    // the comment to this file: one copied from another release's signature would not verify.
    const QByteArray signedComment = parsed.signature + parsed.trustedComment;
    if (crypto_sign_verify_detached(reinterpret_cast<const unsigned char *>(parsed.globalSignature.constData()),
                                    reinterpret_cast<const unsigned char *>(signedComment.constData()),
                                    static_cast<unsigned long long>(signedComment.size()),
                                    reinterpret_cast<const unsigned char *>(m_publicKey.constData()))
        != 0)
        return fail(QStringLiteral("the trusted comment's signature is not valid"));
    // Only a comment the publisher signed says what the file was made for.
    const QString mismatch = TrustedComment::read(parsed.trustedComment).mismatch(expected);
    if (!mismatch.isEmpty())
        return fail(mismatch);
    return true;
}

bool PublisherSignature::checkSignatureOfFile(QFile &file, const QByteArray &algorithm, const QByteArray &signature)
{
    // A file opened on its descriptor has no name.
    const QString filePath = file.fileName().isEmpty() ? QStringLiteral("the file") : file.fileName();
    // The caller may have read or written through this file before, leaving the position
    // elsewhere; hashing from there would cover only part of it.
    if (!file.seek(0))
        return fail(QStringLiteral("cannot read \"%1\": %2").arg(filePath, file.errorString()));
    const auto *signatureBytes = reinterpret_cast<const unsigned char *>(signature.constData());
    const auto *key = reinterpret_cast<const unsigned char *>(m_publicKey.constData());
    int result = -1;
    if (algorithm == prehashedAlgorithm) {
        // The file is hashed as it is read, never held whole.
        crypto_generichash_state state;
        crypto_generichash_init(&state, nullptr, 0, crypto_generichash_BYTES_MAX);
        QByteArray chunk;
        while (!(chunk = file.read(1 << 16)).isEmpty())
            crypto_generichash_update(&state, reinterpret_cast<const unsigned char *>(chunk.constData()),
                                      static_cast<unsigned long long>(chunk.size()));
        // read() gives an empty chunk at the end and on an error alike; without this test a read
        // failure would be reported as a signature mismatch.
        if (file.error() != QFileDevice::NoError)
            return fail(QStringLiteral("cannot read \"%1\": %2").arg(filePath, file.errorString()));
        unsigned char digest[crypto_generichash_BYTES_MAX];
        crypto_generichash_final(&state, digest, sizeof digest);
        result = crypto_sign_verify_detached(signatureBytes, digest, sizeof digest, key);
    } else {
        // The legacy form signs the file itself; it is mapped, not copied.
        const qint64 size = file.size();
        // An empty file cannot be mapped, so it is verified as zero bytes, with a pointer to a
        // dummy byte instead of null.
        const uchar *data = size > 0 ? file.map(0, size) : nullptr;
        if (size > 0 && !data)
            return fail(QStringLiteral("cannot map \"%1\": %2").arg(filePath, file.errorString()));
        static const unsigned char nothing = 0;
        result = crypto_sign_verify_detached(signatureBytes, data ? data : &nothing,
                                             static_cast<unsigned long long>(size), key);
        if (data)
            file.unmap(const_cast<uchar *>(data));
    }
    if (result != 0)
        return fail(QStringLiteral("the signature does not match the file"));
    return true;
}

bool isPublishersRelease(const QString &filePath, const SignedFor &expected, QString *problem)
{
    // The key is read anew on each call. When that fails, verify() is skipped, so problem() still
    // holds loadKey()'s reason. On success *problem is left as it was.
    PublisherSignature publisher = PublisherSignature::ofInstallation();
    if (publisher.isValid() && publisher.verify(filePath, PublisherSignature::signaturePath(filePath), expected))
        return true;
    *problem = publisher.problem();
    return false;
}

void removeWithSignature(const QString &filePath)
{
    QFile::remove(filePath);
    QFile::remove(PublisherSignature::signaturePath(filePath));
}
