/*
 * Takes a minisign signature text apart and tells whether its trusted comment names the expected
 * file and version. SignatureFile::parse cuts out the parts by line, prefix and length;
 * TrustedComment::read then finds the two fields in the comment, and mismatch holds them against a
 * SignedFor. No signature is verified here, so what the comment says proves nothing until the key
 * has been checked against these parts.
 */
#include "signaturefile.h"

#include <QList>

namespace {

constexpr int algorithmBytes = 2;
constexpr int keyIdBytes = 8;
constexpr int signatureBytes = 64;
const QByteArray trustedCommentPrefix = QByteArrayLiteral("trusted comment: ");
const QByteArray untrustedCommentPrefix = QByteArrayLiteral("untrusted comment:");

QByteArray strictBase64(const QByteArray &text)
{
    // One character outside the alphabet fails the whole text instead of being skipped. The
    // failure comes back as an empty array, which the size checks in parse refuse.
    const auto decoded = QByteArray::fromBase64Encoding(text.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? decoded.decoded : QByteArray();
}

// A version of digits with dots between them, the dots dropped, as a number
// ("2.2.4540.0" is 2245400); -1 when it is anything else or too long.
qint64 versionAsNumber(const QString &text)
{
    QString digits;
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
        else if (c != QLatin1Char('.'))
            return -1;
    }
    // At most 18 digits always fit in a qint64, so the conversion cannot overflow. Misplaced dots
    // are refused too: "1..2" gives -1, not 12.
    if (digits.isEmpty() || digits.size() > 18 || text.startsWith(QLatin1Char('.')) || text.endsWith(QLatin1Char('.'))
        || text.contains(QLatin1String("..")))
        return -1;
    return digits.toLongLong();
}

} // namespace

TrustedComment TrustedComment::read(const QByteArray &comment)
{
    TrustedComment fields;
    int files = 0;
    int versions = 0;
    // simplified() turns tabs and runs of blanks into single spaces first, so a field ends at any
    // of them.
    const QList<QByteArray> words = comment.simplified().split(' ');
    for (const QByteArray &word : words) {
        if (word.startsWith("file:")) {
            fields.file = QString::fromUtf8(word.mid(5));
            ++files;
        } else if (word.startsWith("version:")) {
            fields.version = QString::fromUtf8(word.mid(8));
            ++versions;
        }
    }
    // Two fields of a kind cancel each other, even when they agree: "file:a file:b version:3"
    // leaves only the version, and mismatch refuses it.
    if (files != 1)
        fields.file.clear();
    if (versions != 1)
        fields.version.clear();
    return fields;
}

QString TrustedComment::mismatch(const SignedFor &expected) const
{
    if (file.isEmpty() || version.isEmpty())
        return QStringLiteral("its trusted comment does not name one file and one version (\"file:NAME version:NUMBER\")");
    if (file != expected.file)
        return QStringLiteral("it was signed as \"%1\", not as \"%2\"").arg(file.left(100), expected.file);
    if (expected.version.isEmpty() && expected.newerThan < 0)
        return QStringLiteral("it was signed for version %1, the server lists none").arg(version.left(100));
    const qint64 signedNumber = versionAsNumber(version);
    if (!expected.version.isEmpty()) {
        const qint64 listedNumber = versionAsNumber(expected.version);
        // A firmware version such as "2.2-0.100512" has a "-" and so becomes -1; it must then
        // match letter for letter.
        const bool same = signedNumber >= 0 && listedNumber >= 0 ? signedNumber == listedNumber
                                                                 : version == expected.version;
        if (!same)
            return QStringLiteral("it was signed for version %1, the server lists %2")
                    .arg(version.left(100), expected.version);
    }
    // A version that is no number is -1 here and fails any limit. With 5 installed, 5 is refused
    // and 6 passes.
    if (expected.newerThan >= 0 && signedNumber <= expected.newerThan)
        return QStringLiteral("it was signed for version %1, not newer than the installed %2")
                .arg(version.left(100))
                .arg(expected.newerThan);
    return QString();
}

bool SignatureFile::parse(const QByteArray &text, SignatureFile *parsed, QString *problem)
{
    QList<QByteArray> lines = text.split('\n');
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    // value() gives an empty array for a line that is not there, so a short text fails the checks
    // below.
    const QByteArray block = strictBase64(lines.value(1));
    const QByteArray trustedLine = lines.value(2);
    const QByteArray global = strictBase64(lines.value(3));
    // The block must hold 2 + 8 + 64 = 74 bytes. Everything is checked before the first write, so
    // a refused text leaves *parsed as it was.
    if (!lines.value(0).startsWith(untrustedCommentPrefix) || block.size() != algorithmBytes + keyIdBytes + signatureBytes
        || !trustedLine.startsWith(trustedCommentPrefix) || global.size() != signatureBytes) {
        *problem = QStringLiteral("no minisign signature");
        return false;
    }
    parsed->algorithm = block.left(algorithmBytes);
    parsed->keyId = block.mid(algorithmBytes, keyIdBytes);
    parsed->signature = block.mid(algorithmBytes + keyIdBytes);
    // Only the prefix is cut off: the global signature covers the remaining bytes, and trimming
    // them would break its verification.
    parsed->trustedComment = trustedLine.mid(trustedCommentPrefix.size());
    parsed->globalSignature = global;
    return true;
}
