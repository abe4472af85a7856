/*
 * Checks a compiled translation catalogue before texts are looked up in it. isSoundCatalogue walks
 * the blocks once and notes where the message, hash and context blocks lie, then follows each hash
 * entry into the messages and each used context slot into its strings. isSoundCatalogueFile reads
 * a bounded number of bytes and hands them on. The functions share no state, and the first check
 * that fails supplies the reason.
 */
#include "catalogue.h"

#include "textfile.h"

#include <QFile>

#include <cstring>

namespace {

const uchar qmMark[16] = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                          0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};
constexpr qint64 maxCatalogueBytes = 16 * 1024 * 1024;

enum Block : uchar { Contexts = 0x2f, Hashes = 0x42, Messages = 0x69 };
enum MessageTag : uchar {
    TagEnd = 1, TagSourceText16, TagTranslation, TagContext16, TagObsolete1, TagSourceText, TagContext, TagComment,
    TagObsolete2
};

quint32 read32(const uchar *p)
{
    // The highest byte comes first: 00 00 01 02 reads as 258. Each byte is widened before its
    // shift, since a byte of 0x80 or more shifted by 24 would not fit a signed int.
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

quint16 read16(const uchar *p)
{
    return quint16((p[0] << 8) | p[1]);
}

bool fail(QString *problem, const QString &why)
{
    // Callers may pass no place for the reason; the constant false lets them refuse in one
    // statement.
    if (problem)
        *problem = why;
    return false;
}

// A message read as the translator reads it, every length within the block.
bool isSoundMessage(const uchar *messages, quint32 length, quint32 offset)
{
    quint32 at = offset;
    while (at < length) {
        const uchar tag = messages[at++];
        switch (tag) {
        case TagEnd:
            return true;
        case TagObsolete1:
            if (length - at < 4)
                return false;
            at += 4;
            break;
        case TagSourceText16:
        case TagTranslation:
        case TagContext16:
        case TagSourceText:
        case TagContext:
        case TagComment: {
            if (length - at < 4)
                return false;
            const quint32 size = read32(messages + at);
            at += 4;
            // Compared with what is left, not as at + size > length: with at 0x20, a size of
            // 0xfffffff0 would wrap the sum round to 0x10 and pass.
            if (size > length - at)
                return false;
            at += size;
            break;
        }
        default:
            // The translator gives up on a tag it does not know: harmless.
            return true;
        }
    }
    // The end of the block: the translator stops there too.
    return true;
}

bool isSoundContextTable(const uchar *contexts, quint32 length)
{
    if (length < 2)
        return false;
    const quint32 slotCount = read16(contexts);
    if (slotCount == 0 || 2 + 2 * slotCount > length)
        return false;
    for (quint32 slot = 0; slot < slotCount; ++slot) {
        const quint32 offset = read16(contexts + 2 + 2 * slot);
        if (offset == 0)
            continue;
        // Slots hold offsets in units of two bytes, counted from the end of the slot array. With 3
        // slots the strings start at byte 8, so an offset of 5 leads to byte 18.
        quint32 at = 2 + 2 * slotCount + 2 * offset;
        for (;;) {
            if (at >= length)
                return false;
            // A slot's strings each follow their length byte, and a length of zero ends the list;
            // running out of bytes before that zero is damage.
            const quint32 size = contexts[at++];
            if (size == 0)
                break;
            if (size > length - at)
                return false;
            at += size;
        }
    }
    return true;
}

} // namespace

bool isSoundCatalogue(const QByteArray &bytes, QString *problem)
{
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    const quint32 size = quint32(bytes.size());
    if (size < sizeof qmMark || std::memcmp(data, qmMark, sizeof qmMark) != 0)
        return fail(problem, QStringLiteral("no translation catalogue"));
    const uchar *messages = nullptr;
    const uchar *hashes = nullptr;
    const uchar *contexts = nullptr;
    quint32 messagesLength = 0;
    quint32 hashesLength = 0;
    quint32 contextsLength = 0;
    quint32 at = sizeof qmMark;
    // Five bytes are a block's tag and length. The subtraction cannot wrap, because at starts
    // within the file and moves only by lengths already checked against the rest.
    while (size - at >= 5) {
        const uchar tag = data[at];
        const quint32 length = read32(data + at + 1);
        at += 5;
        if (tag == 0 || length == 0)
            break;
        if (length > size - at)
            return fail(problem, QStringLiteral("a block runs past the end of the file"));
        // Unknown tags are stepped over, and a repeated tag replaces the earlier block. The checks
        // wait until the walk is over, so the blocks may come in any order.
        if (tag == Messages) {
            messages = data + at;
            messagesLength = length;
        } else if (tag == Hashes) {
            hashes = data + at;
            hashesLength = length;
        } else if (tag == Contexts) {
            contexts = data + at;
            contextsLength = length;
        }
        at += length;
    }
    // An entry is eight bytes, its message offset in the last four. The multiple of eight keeps
    // the loop below from reading half an entry.
    if (hashes && (hashesLength % 8 != 0 || !messages))
        return fail(problem, QStringLiteral("its hash table is damaged"));
    for (quint32 entry = 0; hashes && entry < hashesLength; entry += 8) {
        const quint32 offset = read32(hashes + entry + 4);
        if (offset >= messagesLength || !isSoundMessage(messages, messagesLength, offset))
            return fail(problem, QStringLiteral("a message runs past the end of its block"));
    }
    if (contexts && !isSoundContextTable(contexts, contextsLength))
        return fail(problem, QStringLiteral("its context table is damaged"));
    return true;
}

bool isSoundCatalogueFile(const QString &path, QString *problem)
{
    QFile file(path);
    QString why;
    if (!openRegularFile(file, &why))
        return fail(problem, why);
    // One byte more than the limit is asked for, so a file that is too large shows itself by
    // 16777217 bytes without being read whole.
    const QByteArray bytes = file.read(maxCatalogueBytes + 1);
    if (bytes.size() > maxCatalogueBytes)
        return fail(problem, QStringLiteral("larger than %1 bytes").arg(maxCatalogueBytes));
    return isSoundCatalogue(bytes, problem);
}
