/*
 * Collects the bytes of a modem's answer until a final line ends it or the length limit is
 * reached. feed() passes single bytes to takeByte(), which first waits for the command's echo and
 * then has judgeLine() test each finished line. A final line counts only once the marker, if there
 * is one, has been found.
 */
#include "atanswer.h"

const QByteArray AtAnswer::finalOk = QByteArrayLiteral("OK");
const QByteArray AtAnswer::finalError = QByteArrayLiteral("ERROR");
const QByteArray AtAnswer::finalAccessError = QByteArrayLiteral("ACCESS ERROR");

static bool isLineEnd(char byte)
{
    return byte == '\r' || byte == '\n';
}

AtAnswer::AtAnswer(const QByteArray &command, const QByteArray &marker)
    : m_command(command)
    , m_marker(marker)
    , m_echoSeen(command.isEmpty())
{
}

// Returns how many bytes were used; the rest stay with the caller.
int AtAnswer::feed(const QByteArray &bytes)
{
    int consumed = 0;
    while (consumed < bytes.size() && !isAnswered()) {
        if (m_collected.size() >= maxLength) {
            m_outcome = Outcome::TooLong;
            break;
        }
        takeByte(bytes.at(consumed++));
    }
    // The final line's CR is usually followed by its LF.
    if (isAnswered() && m_outcome != Outcome::TooLong && m_collected.endsWith('\r') && consumed < bytes.size() && bytes.at(consumed) == '\n')
        m_collected.append(bytes.at(consumed++));
    return consumed;
}

void AtAnswer::takeByte(char byte)
{
    m_collected.append(byte);
    if (!m_echoSeen) {
        // Bytes ahead of the echo are tolerated, and the first line starts right after it.
        if (m_collected.endsWith(m_command)) {
            m_echoSeen = true;
            m_lineStart = m_collected.size();
        }
        return;
    }
    if (isLineEnd(byte))
        judgeLine(m_collected.size() - 1);
}

// Searches only what came since the last search (and the few bytes before it
// that a marker could begin with), so a flood of lines costs linear time.
bool AtAnswer::containsMarker()
{
    // With a marker of 5 bytes and 20 searched, the search resumes at 16, so a marker split
    // between two searches is found.
    const int from = qMax(0, m_markerSearchedTo - m_marker.size() + 1);
    m_markerSearchedTo = m_collected.size();
    return m_collected.indexOf(m_marker, from) >= 0;
}

void AtAnswer::judgeLine(int lineEnd)
{
    const QByteArray line = m_collected.mid(m_lineStart, lineEnd - m_lineStart);
    // Moved on even when the line is ignored below, so that each line is compared alone. The LF of
    // a CR LF pair gives an empty line, which matches no final text.
    m_lineStart = lineEnd + 1;
    if (!m_markerSeen)
        m_markerSeen = m_marker.isEmpty() || containsMarker();
    if (!m_markerSeen)
        return;
    if (line == finalOk)
        m_outcome = Outcome::Ok;
    else if (line == finalError)
        m_outcome = Outcome::Error;
    else if (line == finalAccessError)
        m_outcome = Outcome::AccessError;
}
