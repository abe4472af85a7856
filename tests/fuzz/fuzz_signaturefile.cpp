// Feeds the signature-file parser and the trusted-comment reader arbitrary
// bytes. Neither may crash; a parsed signature has the exact sizes of its
// parts and a comment of one line; the fields read from a comment are single
// words, a comment always passes for the file and version read from it, and
// never for another file or another version.
#include "update/signaturefile.h"

#include <cstdint>
#include <cstdlib>

namespace {

// Fields are separated by ASCII white space only.
bool isOneWord(const QString &text)
{
    for (const QChar c : text) {
        if (c == QLatin1Char(' ') || (c >= QLatin1Char('\t') && c <= QLatin1Char('\r')))
            return false;
    }
    return true;
}

void checkComment(const QByteArray &comment)
{
    const TrustedComment fields = TrustedComment::read(comment);
    if (!isOneWord(fields.file) || !isOneWord(fields.version))
        abort();
    const bool complete = !fields.file.isEmpty() && !fields.version.isEmpty();
    const QString own = fields.mismatch(SignedFor::exactly(fields.file, fields.version));
    if (complete != own.isEmpty())
        abort();
    if (fields.mismatch(SignedFor::exactly(fields.file + QLatin1Char('x'), fields.version)).isEmpty())
        abort();
    if (fields.mismatch(SignedFor::exactly(fields.file, fields.version + QLatin1Char('1'))).isEmpty())
        abort();
    if (complete) {
        // Written again as the publisher signs, the same fields come back.
        const TrustedComment again = TrustedComment::read(
                "file:" + fields.file.toUtf8() + "\tversion:" + fields.version.toUtf8());
        if (again.file != fields.file || again.version != fields.version)
            abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    SignatureFile parsed;
    QString problem;
    if (SignatureFile::parse(bytes, &parsed, &problem)) {
        if (parsed.algorithm.size() != 2 || parsed.keyId.size() != 8 || parsed.signature.size() != 64
            || parsed.globalSignature.size() != 64 || parsed.trustedComment.contains('\n') || !problem.isEmpty())
            abort();
        checkComment(parsed.trustedComment);
    } else if (problem.isEmpty()) {
        abort();
    }
    checkComment(bytes);
    return 0;
}
