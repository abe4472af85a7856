// Feeds the live-input splitter the modem's output cut into arbitrary chunks.
// The first input byte gives the number of chunk sizes that follow; the rest
// is the output. Whatever arrives, however it is cut:
//  - the lines are the same as when it arrives in one piece;
//  - no line is empty or holds a line end, none is longer than the bound (plus
//    what a mask may add), and the pieces of a line are marked in order;
//  - put together, a line's pieces are the line as received (decoded whole,
//    zero bytes dropped; valid UTF-8 as Qt decodes it), its secrets masked: up
//    to the first secret's key in clear, nothing but asterisks after it;
//  - text that arrives whole is broken the same way, nothing lost.
#include "link/liveinput.h"
#include "link/secrets.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// A broken rule names itself before the harness stops.
#define check(condition) checkRule((condition), #condition, __LINE__)

void checkRule(bool holds, const char *rule, int line)
{
    if (holds)
        return;
    std::fprintf(stderr, "broken at line %d: %s\n", line, rule);
    abort();
}

bool sameLines(const QList<LiveLine> &a, const QList<LiveLine> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (a.at(i).text != b.at(i).text || a.at(i).continues != b.at(i).continues
                || a.at(i).continuation != b.at(i).continuation)
            return false;
    }
    return true;
}

// The lines as received: the whole output decoded at once, zero bytes
// dropped, split at every CR and LF, blank lines left out. Output that is
// valid UTF-8 decodes as Qt decodes it.
QStringList receivedLines(const QByteArray &output, QString *unfinished)
{
    const QString text = LiveInputSplitter().decode(output);
    QByteArray withoutZeros = output;
    withoutZeros.replace(QByteArray(1, '\0'), QByteArray());
    const QString byQt = QString::fromUtf8(withoutZeros);
    if (byQt.toUtf8() == withoutZeros)
        check(text == byQt);
    QStringList lines;
    int start = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('\r') && text.at(i) != QLatin1Char('\n'))
            continue;
        if (i > start)
            lines << text.mid(start, i - start);
        start = i + 1;
    }
    const QString line = text.mid(start);
    *unfinished = line;
    return lines;
}

void checkLineShape(const QList<LiveLine> &lines)
{
    bool inLine = false;
    for (const LiveLine &line : lines) {
        check(!line.text.isEmpty());
        check(!line.text.contains(QLatin1Char('\r')) && !line.text.contains(QLatin1Char('\n')));
        check(line.text.size() <= LiveInputSplitter::pieceLength + maskedValue.size());
        check(line.continuation == inLine);
        check(line.shown().endsWith(LiveInputSplitter::continuedMark) || !line.continues);
        inLine = line.continues;
    }
}

// A received line against what the splitter made of it.
void checkContent(const QString &received, const QString &joined)
{
    if (!holdsSecretKey(received)) {
        check(joined == received);
        return;
    }
    // maskSecrets hides everything after the first key: what stays in clear.
    const QString clear = maskSecrets(received).chopped(maskedValue.size());
    check(joined.startsWith(clear));
    for (int i = clear.size(); i < joined.size(); ++i)
        check(joined.at(i) == QLatin1Char('*'));
    check(joined.size() > clear.size());
}

void checkBrokenText(const QString &text)
{
    const QString broken = LiveInputSplitter::breakLongLines(text);
    int start = 0;
    for (int i = 0; i <= broken.size(); ++i) {
        if (i < broken.size() && broken.at(i) != QLatin1Char('\r') && broken.at(i) != QLatin1Char('\n'))
            continue;
        check(i - start <= LiveInputSplitter::pieceLength + 1);
        start = i + 1;
    }
    const int marks = broken.count(QStringLiteral("\\\n")) - text.count(QStringLiteral("\\\n"));
    check(marks >= 0);
    check(broken.size() == text.size() + 2 * marks);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const size_t cutCount = data[0] % 16;
    if (size < 1 + cutCount)
        return 0;
    const uint8_t *cuts = data + 1;
    const QByteArray output(reinterpret_cast<const char *>(data + 1 + cutCount), int(size - 1 - cutCount));

    LiveInputSplitter whole;
    const QList<LiveLine> wholeLines = whole.feed(output);

    LiveInputSplitter chunked;
    QList<LiveLine> chunkedLines;
    int offset = 0;
    size_t cut = 0;
    while (offset < output.size()) {
        const int chunk = cutCount ? 1 + cuts[cut++ % cutCount] * 8 : output.size();
        chunkedLines += chunked.feed(output.mid(offset, chunk));
        offset += chunk;
    }
    check(sameLines(wholeLines, chunkedLines));
    check(whole.pending() == chunked.pending());

    checkLineShape(wholeLines);
    QString unfinished;
    const QStringList received = receivedLines(output, &unfinished);
    int next = 0;
    for (const QString &line : received) {
        QString joined;
        do {
            check(next < wholeLines.size());
            joined += wholeLines.at(next).text;
        } while (wholeLines.at(next++).continues);
        checkContent(line, joined);
    }
    // The beginning of the unfinished line may have gone on in pieces already;
    // the rest waits.
    QString gone;
    for (; next < wholeLines.size(); ++next) {
        check(wholeLines.at(next).continues);
        gone += wholeLines.at(next).text;
    }
    if (holdsSecretKey(unfinished))
        check(unfinished.endsWith(whole.pending()));
    else
        check(gone + whole.pending() == unfinished);

    checkBrokenText(QString::fromUtf8(output));
    return 0;
}
