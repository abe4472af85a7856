/*
 * Decodes the modem's bytes to text, cuts the text into bounded lines with secrets masked, and
 * gathers such lines for views and recording. A chunk passes through the decoder into the line
 * under way; whatever exceeds the bound leaves as a marked piece, and a line end releases the
 * rest. Decoder state, unfinished line and secret flag last from chunk to chunk, so chunks must
 * come in order. The static cutting functions use none of that state and mask nothing.
 */
#include "liveinput.h"

#include "secrets.h"

#include <algorithm>

const QChar LiveInputSplitter::continuedMark = QLatin1Char('\\');

static bool isLineEnd(QChar character)
{
    return character == QLatin1Char('\r') || character == QLatin1Char('\n');
}

// A cut never separates the two halves of a surrogate pair.
static int keepSurrogatePair(const QString &text, int from, int length)
{
    // With 1024 characters of which the last is a high surrogate, the cut falls after 1023. A
    // length of 1 is kept, so the callers' loops move on.
    if (length > 1 && text.at(from + length - 1).isHighSurrogate())
        return length - 1;
    return length;
}

QString LiveLine::shown() const
{
    return continues ? text + LiveInputSplitter::continuedMark : text;
}

QString LiveInputSplitter::decode(const QByteArray &chunk)
{
    // A byte yields at most two UTF-16 units: a replacement for the sequence it
    // breaks and itself, or the two halves of a surrogate pair.
    QString text(2 * chunk.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : chunk) {
        const uchar value = uchar(byte);
        if (value == 0)
            continue;
        // Plain ASCII outside a sequence takes this short way; within a sequence even an ASCII
        // byte must go to the decoder, because it breaks the sequence.
        if (m_bytesNeeded == 0 && value < 0x80)
            *out++ = QChar(value);
        else
            out = decodeByte(value, out);
    }
    text.resize(int(out - text.constData()));
    return text;
}

QChar *LiveInputSplitter::decodeByte(uchar byte, QChar *out)
{
    static const QChar replacement(QChar::ReplacementCharacter);
    if (m_bytesNeeded == 0) {
        if (byte < 0x80) {
            *out++ = QChar(byte);
        } else if (byte >= 0xC2 && byte <= 0xDF) {
            m_bytesNeeded = 1;
            // Only the payload bits are kept: 0xC3 gives 3, and a following 0xA9 makes (3 << 6) |
            // 0x29 = 0xE9.
            m_codePoint = byte & 0x1F;
        } else if (byte >= 0xE0 && byte <= 0xEF) {
            m_bytesNeeded = 2;
            m_codePoint = byte & 0x0F;
            // No overlong forms, no surrogates.
            m_lowerBoundary = byte == 0xE0 ? 0xA0 : 0x80;
            m_upperBoundary = byte == 0xED ? 0x9F : 0xBF;
        } else if (byte >= 0xF0 && byte <= 0xF4) {
            m_bytesNeeded = 3;
            m_codePoint = byte & 0x07;
            // No overlong forms, nothing beyond U+10FFFF.
            m_lowerBoundary = byte == 0xF0 ? 0x90 : 0x80;
            m_upperBoundary = byte == 0xF4 ? 0x8F : 0xBF;
        } else {
            *out++ = replacement;
        }
        return out;
    }
    if (byte < m_lowerBoundary || byte > m_upperBoundary) {
        // The sequence is broken here; this byte may begin the next one.
        m_bytesNeeded = 0;
        // The narrowed range belonged to the broken sequence and must not bind the next one. With
        // no bytes needed now, the call below goes into the first branch and cannot recurse
        // further.
        m_lowerBoundary = 0x80;
        m_upperBoundary = 0xBF;
        *out++ = replacement;
        return decodeByte(byte, out);
    }
    m_lowerBoundary = 0x80;
    m_upperBoundary = 0xBF;
    // Each continuation byte adds six bits: 0xE2 0x82 0xAC grows from 0x2 over 0x82 to 0x20AC.
    m_codePoint = (m_codePoint << 6) | (byte & 0x3F);
    if (--m_bytesNeeded > 0)
        return out;
    if (QChar::requiresSurrogates(m_codePoint)) {
        *out++ = QChar(QChar::highSurrogate(m_codePoint));
        *out++ = QChar(QChar::lowSurrogate(m_codePoint));
    } else {
        *out++ = QChar(ushort(m_codePoint));
    }
    return out;
}

QList<LiveLine> LiveInputSplitter::takeLines(const QString &text)
{
    QList<LiveLine> lines;
    const QChar *characters = text.constData();
    const int size = text.size();
    int start = 0;
    while (start < size) {
        int end = start;
        while (end < size && !isLineEnd(characters[end]))
            ++end;
        appendToLine(characters + start, end - start, &lines);
        if (end == size)
            break;
        // For CR LF the second end finds an empty line and adds nothing.
        endLine(&lines);
        start = end + 1;
    }
    return lines;
}

// Pieces go on only once a character beyond the bound has arrived, so the last
// piece of a line is never empty and never marked.
void LiveInputSplitter::appendToLine(const QChar *characters, int count, QList<LiveLine> *lines)
{
    if (count == 0)
        return;
    m_line.append(characters, count);
    int from = 0;
    // A line of exactly 1024 characters waits here whole; one of 2500 without keys gives two
    // pieces of 1024 and keeps 452.
    while (m_line.size() - from > pieceLength) {
        const int length = cutPosition(from);
        handOnPiece(from, length, lines);
        from += length;
    }
    // One removal after the loop, not one per piece, spares moving the rest of the text again and
    // again.
    if (from > 0)
        m_line.remove(0, from);
}

int LiveInputSplitter::cutPosition(int from) const
{
    const int length = keepSurrogatePair(m_line, from, pieceLength);
    // A key cut in two would escape the masking of either half.
    const int unfinishedKey = unfinishedSecretKeyLength(QString::fromRawData(m_line.constData() + from, length));
    // The loop in appendToLine advances by this result, so it has to stay above zero.
    return length - unfinishedKey;
}

void LiveInputSplitter::handOnPiece(int from, int length, QList<LiveLine> *lines)
{
    LiveLine piece;
    piece.continues = true;
    piece.continuation = m_lineCut;
    // A key seen in an earlier piece means that this one may be all value, so none of its text is
    // shown.
    if (m_secretInLine) {
        piece.text = maskedValue;
    } else {
        piece.text = m_line.mid(from, length);
        // The flag outlives this piece and also governs the line's last part in endLine.
        m_secretInLine = holdsSecretKey(piece.text);
        if (m_secretInLine)
            piece.text = maskSecrets(piece.text);
    }
    m_lineCut = true;
    lines->append(piece);
}

void LiveInputSplitter::endLine(QList<LiveLine> *lines)
{
    if (!m_line.isEmpty()) {
        LiveLine line;
        line.continuation = m_lineCut;
        if (m_secretInLine)
            line.text = maskedValue;
        else
            line.text = holdsSecretKey(m_line) ? maskSecrets(m_line) : m_line;
        lines->append(line);
    }
    // All three are reset together; a flag left over would mask or mark the next line wrongly.
    m_line.clear();
    m_lineCut = false;
    m_secretInLine = false;
}

QStringList LiveInputSplitter::cutIntoPieces(const QString &line)
{
    QStringList pieces;
    int from = 0;
    while (line.size() - from > pieceLength) {
        const int length = keepSurrogatePair(line, from, pieceLength);
        // The mark comes on top of the bound, so a full piece has 1025 characters.
        pieces << line.mid(from, length) + continuedMark;
        from += length;
    }
    pieces << line.mid(from);
    return pieces;
}

QString LiveInputSplitter::breakLongLines(const QString &text)
{
    QString broken;
    broken.reserve(text.size());
    const QChar *characters = text.constData();
    const int size = text.size();
    int start = 0;
    while (start < size) {
        int end = start;
        while (end < size && !isLineEnd(characters[end]))
            ++end;
        if (end - start > pieceLength)
            broken += cutIntoPieces(text.mid(start, end - start)).join(QLatin1Char('\n'));
        else
            broken.append(characters + start, end - start);
        // The end is copied as it was, so CR LF passes as two ends around an empty run.
        if (end < size)
            broken += characters[end];
        start = end + 1;
    }
    return broken;
}

void LiveLineBatch::addRaw(const QString &line, bool recorded)
{
    m_raw.append(line);
    if (recorded)
        m_recorded.append(line);
}

void LiveLineBatch::addReadable(const QString &line)
{
    m_readable.append(line);
}

LiveLineBatch::Delivery LiveLineBatch::take()
{
    Delivery delivery{viewText(m_raw), viewText(m_readable), m_recorded};
    m_raw.clear();
    m_readable.clear();
    m_recorded.clear();
    return delivery;
}

QString LiveLineBatch::viewText(const QStringList &lines) const
{
    // With a limit of 500 and 800 lines gathered, the oldest 300 are skipped; the recorded list is
    // not cut.
    const int skipped = m_viewLimit > 0 ? std::max(0, int(lines.size()) - m_viewLimit) : 0;
    return lines.mid(skipped).join(QLatin1Char('\n'));
}
