#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// One line of the modem's live output as the log views and the recording show
// it: a whole line, or a piece of a line too long to show whole.
struct LiveLine
{
    QString text;
    bool continues = false;    // more of the same line follows in the next piece
    bool continuation = false; // carries on from the previous piece

    bool isWhole() const { return !continues && !continuation; }
    // A piece that the next one continues ends with the mark.
    QString shown() const;
};

// Turns the chunks read from the modem's port into lines, in time proportional
// to what arrives. The bytes are decoded as UTF-8 with the decoder's state kept
// from chunk to chunk, so a character split between two chunks arrives whole;
// each broken sequence becomes one U+FFFD, however the bytes were cut (the
// decoder of the WHATWG Encoding standard, byte by byte).
// A line ends at every CR and every LF; blank lines vanish. A line longer than
// the bound is handed on in pieces of at most that many characters, each but
// the last marked as continued: nothing is lost and nothing unbounded goes on.
// (The bound counts the modem's characters; a masked value may stand for fewer.)
//
// Everything handed on has its secrets masked. A piece never ends inside the
// key of a secret, and once a secret's key has shown up in a cut line, the
// rest of that line (its value runs to the line end) is masked piece by piece.
class LiveInputSplitter
{
public:
    // About what a log view shows at a glance (a dozen rows of some sixty
    // characters), rounded up: no modem line the program knows comes near it.
    static constexpr int pieceLength = 1024;
    // Ends a piece whose line goes on in the next one.
    static const QChar continuedMark;

    // The text of a chunk: UTF-8 decoded with the state of earlier chunks, zero
    // bytes dropped (they are line noise, and used to cut the rest of the chunk off).
    QString decode(const QByteArray &chunk);
    // The lines (and pieces) that this text completes, in order.
    QList<LiveLine> takeLines(const QString &text);
    QList<LiveLine> feed(const QByteArray &chunk) { return takeLines(decode(chunk)); }

    // The beginning of a line whose end has not arrived yet.
    const QString &pending() const { return m_line; }

    // A line that arrives whole (without line ends) as the views show it: in
    // pieces of at most pieceLength characters, each but the last marked.
    static QStringList cutIntoPieces(const QString &line);
    // Text that arrives whole (a collected answer) broken the same way: every
    // run longer than the bound between line ends is cut into marked pieces on
    // lines of their own. Line ends already there stay as they are.
    static QString breakLongLines(const QString &text);

private:
    void appendToLine(const QChar *characters, int count, QList<LiveLine> *lines);
    void endLine(QList<LiveLine> *lines);
    int cutPosition(int from) const;
    void handOnPiece(int from, int length, QList<LiveLine> *lines);

    QChar *decodeByte(uchar byte, QChar *out);

    // The UTF-8 sequence under way: its code point so far, the bytes still
    // needed and the range the next one must lie in.
    uint m_codePoint = 0;
    int m_bytesNeeded = 0;
    uchar m_lowerBoundary = 0x80;
    uchar m_upperBoundary = 0xBF;
    QString m_line;
    bool m_lineCut = false;     // pieces of the current line have gone on already
    bool m_secretInLine = false; // one of them held a secret's key
};

// The live lines on their way to the log views and the recording. A modem
// that talks fast sends thousands of lines a second; laid out one by one they
// would keep the window busy, so they are gathered and handed on together a
// few times a second. The recording takes every line it was given; a view
// shows at most its limit of lines, so older lines of one delivery are left out
// of the view's text (they would drop out of it at once).
class LiveLineBatch
{
public:
    // No limit (0) keeps every line for the views too.
    void setViewLimit(int lines) { m_viewLimit = lines; }
    void addRaw(const QString &line, bool recorded);
    void addReadable(const QString &line);
    bool isEmpty() const { return m_raw.isEmpty() && m_readable.isEmpty(); }

    struct Delivery
    {
        QString raw;      // the raw view's new lines, joined by "\n"; empty for none
        QString readable; // the readable view's, the same way
        QStringList recorded;
    };
    Delivery take();

private:
    QString viewText(const QStringList &lines) const;

    int m_viewLimit = 0;
    QStringList m_raw;
    QStringList m_readable;
    QStringList m_recorded;
};
