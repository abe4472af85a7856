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
    if (length > 1 && text.at(from + length - 1).isHighSurrogate())
        return length - 1;
    return length;
}

QString LiveLine::shown() const
{
    return continues ? text + LiveInputSplitter::continuedMark : text;
}

LiveInputSplitter::LiveInputSplitter()
    // A byte-order mark is passed on like any other character.
    : m_decoder(QTextCodec::codecForName("UTF-8")->makeDecoder(QTextCodec::IgnoreHeader))
{
}

LiveInputSplitter::~LiveInputSplitter() = default;

QString LiveInputSplitter::decode(const QByteArray &chunk)
{
    if (!chunk.contains('\0'))
        return m_decoder->toUnicode(chunk);
    QByteArray withoutZeros = chunk;
    withoutZeros.truncate(int(std::remove(withoutZeros.begin(), withoutZeros.end(), '\0') - withoutZeros.begin()));
    return m_decoder->toUnicode(withoutZeros);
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
    while (m_line.size() - from > pieceLength) {
        const int length = cutPosition(from);
        handOnPiece(from, length, lines);
        from += length;
    }
    if (from > 0)
        m_line.remove(0, from);
}

int LiveInputSplitter::cutPosition(int from) const
{
    const int length = keepSurrogatePair(m_line, from, pieceLength);
    // A key cut in two would escape the masking of either half.
    const int unfinishedKey = unfinishedSecretKeyLength(QString::fromRawData(m_line.constData() + from, length));
    return length - unfinishedKey;
}

void LiveInputSplitter::handOnPiece(int from, int length, QList<LiveLine> *lines)
{
    LiveLine piece;
    piece.continues = true;
    piece.continuation = m_lineCut;
    if (m_secretInLine) {
        piece.text = maskedValue;
    } else {
        piece.text = m_line.mid(from, length);
        m_secretInLine = holdsSecretKey(piece.text);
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
        line.text = m_secretInLine ? maskedValue : maskSecrets(m_line);
        lines->append(line);
    }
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
        pieces << line.mid(from, length) + continuedMark;
        from += length;
    }
    pieces << line.mid(from);
    return pieces;
}

QString LiveInputSplitter::breakLongLines(const QString &text)
{
    QString broken;
    const int size = text.size();
    int start = 0;
    while (start < size) {
        int end = start;
        while (end < size && !isLineEnd(text.at(end)))
            ++end;
        if (end - start > pieceLength)
            broken += cutIntoPieces(text.mid(start, end - start)).join(QLatin1Char('\n'));
        else
            broken += text.midRef(start, end - start);
        if (end < size)
            broken += text.at(end);
        start = end + 1;
    }
    return broken;
}
