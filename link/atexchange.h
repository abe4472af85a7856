#pragma once

#include "atanswer.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// Runs AT exchanges on a port without blocking the GUI thread: every wait is cut
// into slices of at most a second, pending events are processed while waiting,
// and at the end of each slice the port must still be listed. A wait sleeps in
// the event loop between the things that can end it (bytes arriving, the
// slice's timer), so a silent or echo-less device costs no CPU time.
class AtExchange
{
public:
    struct Hooks
    {
        std::function<void(int ms)> startSlice;   // (re)starts the wait-slice timer
        std::function<bool()> sliceExpired;       // the current slice has run out
        std::function<bool()> portPresent;        // the modem's port is still listed
        std::function<void()> processEvents;      // keeps the window alive meanwhile
    };

    enum class QueryResult { Answered, NoAnswer, PortGone, TooLong };

    static constexpr int sliceMs = 1000;
    static constexpr int queryAttempts = 2;
    static constexpr int slicesPerAttempt = 5;

    AtExchange(QIODevice *port, Hooks hooks);

    // A settings read query: up to two attempts of five slices. On an answer the
    // exchange's text (echo, answer lines, final line) is appended to collected;
    // an ERROR answer is stored like an OK one. An answer that grows too long
    // (AtAnswer::maxLength) ends the query at once, and nothing is appended.
    QueryResult query(const QByteArray &command, QByteArray *collected);

    // One command with an answer marker and a time-out: 1 for OK, 0 for ERROR
    // or ACCESS ERROR, -1 when nothing came in time, the port went away or the
    // answer grew too long. What arrived is appended to answer, unless it was
    // too long.
    int command(const QByteArray &command, const QByteArray &marker, QString *answer, int timeoutMs);

    // The command as it goes on the line: its bytes up to the first zero byte.
    static QByteArray wireForm(const QByteArray &command);

private:
    enum class WaitResult { Answered, TimedOut, PortGone };

    void discardPendingInput();
    void write(const QByteArray &command);
    bool takeAvailableInput(AtAnswer *answer);
    void passEventLoop();
    // Waits through the given slices; nextSlice returns the length of the next
    // slice, or 0 when the time is up.
    WaitResult waitForAnswer(AtAnswer *answer, int firstSliceMs, const std::function<int()> &nextSlice);

    QIODevice *m_port;
    Hooks m_hooks;
};
