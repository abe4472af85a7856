#pragma once

#include <QByteArray>
#include <QString>

// Judges what the modem sends back for one AT exchange.
//
// The modem echoes the command (its CR included), may send answer lines such as
// "^ORV_HARD:2.1", and ends with a final result line. The exchange is answered
// only by a line after the echo that is exactly "OK", "ERROR" or "ACCESS ERROR":
// those letters inside a value or a log line do not end it. Input that arrives
// before the echo (an "OK" left over from an earlier exchange, stray log lines)
// never counts. Where a marker is given (the answer line's "^NAME:" of a query),
// the final line counts only once the marker has arrived.
//
// An answer that grows past maxLength without its final line is no answer the
// modem gives (the largest, the bulk state and the stored event log, are a few
// hundred kilobytes): the exchange ends there as TooLong, and nothing more is
// kept, so a device that floods the line costs bounded memory.
class AtAnswer
{
public:
    enum class Outcome { Pending, Ok, Error, AccessError, TooLong };

    static constexpr int maxLength = 4 * 1024 * 1024;

    // An empty command was not written: there is no echo to wait for.
    explicit AtAnswer(const QByteArray &command = QByteArray(), const QByteArray &marker = QByteArray());

    // Takes bytes as they arrive and returns how many belong to this exchange:
    // all of them while it is pending, up to the end of the final line (its CR LF)
    // once it is answered. The rest belongs to whatever the modem sends next.
    int feed(const QByteArray &bytes);

    Outcome outcome() const { return m_outcome; }
    // The exchange is over: a final line came, or the answer grew too long.
    bool isAnswered() const { return m_outcome != Outcome::Pending; }
    bool echoSeen() const { return m_echoSeen; }

    // Everything collected, decoded as UTF-8 as a whole so that multi-byte
    // characters arriving in separate pieces stay intact.
    QByteArray bytes() const { return m_collected; }
    QString text() const { return QString::fromUtf8(m_collected); }

    static const QByteArray finalOk;
    static const QByteArray finalError;
    static const QByteArray finalAccessError;

private:
    void takeByte(char byte);
    void judgeLine(int lineEnd);
    bool containsMarker();

    QByteArray m_command;
    QByteArray m_marker;
    QByteArray m_collected;
    int m_lineStart = 0;
    int m_markerSearchedTo = 0; // the marker does not begin before this
    bool m_echoSeen = false;
    bool m_markerSeen = false;
    Outcome m_outcome = Outcome::Pending;
};
