#include "atexchange.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QTimer>

#include <algorithm>

AtExchange::AtExchange(QIODevice *port, Hooks hooks)
    : m_port(port)
    , m_hooks(std::move(hooks))
{
}

QByteArray AtExchange::wireForm(const QByteArray &command)
{
    const int zero = command.indexOf('\0');
    return zero < 0 ? command : command.left(zero);
}

void AtExchange::discardPendingInput()
{
    m_port->readAll();
}

// A buffered port would write the command only on the event loop's next pass;
// it goes on the line now, without waiting for the line to take it.
void AtExchange::write(const QByteArray &command)
{
    if (command.isEmpty())
        return;
    m_port->write(command);
    if (m_port->bytesToWrite() > 0)
        m_port->waitForBytesWritten(0);
}

bool AtExchange::takeAvailableInput(AtAnswer *answer)
{
    const qint64 available = m_port->bytesAvailable();
    if (available <= 0)
        return false;
    // Take only what belongs to this exchange; anything after the final line is
    // left for the live-input reader.
    const QByteArray incoming = m_port->peek(available);
    const int consumed = answer->feed(incoming);
    m_port->read(consumed);
    return true;
}

// One pass of the event loop, which sleeps until something happens when
// nothing is waiting: bytes arrive, a timer fires (the slice's among them),
// the user acts. Nothing spins meanwhile. With bytes already waiting the pass
// does not sleep, so a chattering modem still lets the slice's timer fire.
void AtExchange::passEventLoop()
{
    if (m_port->bytesAvailable() > 0)
        m_hooks.processEvents();
    else
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

AtExchange::WaitResult AtExchange::waitForAnswer(AtAnswer *answer, int firstSliceMs,
                                                 const std::function<int()> &nextSlice)
{
    // Whatever drives the slices, the wait wakes up no later than its slice's end.
    QTimer wakeUp;
    wakeUp.setSingleShot(true);
    const auto startSlice = [this, &wakeUp](int ms) {
        m_hooks.startSlice(ms);
        wakeUp.start(ms);
    };
    startSlice(firstSliceMs);
    for (;;) {
        if (takeAvailableInput(answer) && answer->isAnswered())
            return WaitResult::Answered;
        // Checked even while input keeps coming, so a chattering modem cannot
        // hold the wait open past its time. One pass a wake-up: the answer of
        // a modem that answers at once is taken after the pass that brought it.
        if (!m_hooks.sliceExpired()) {
            passEventLoop();
            continue;
        }
        if (!m_hooks.portPresent())
            return WaitResult::PortGone;
        const int next = nextSlice();
        if (next <= 0)
            return WaitResult::TimedOut;
        startSlice(next);
    }
}

AtExchange::QueryResult AtExchange::query(const QByteArray &command, QByteArray *collected)
{
    const QByteArray wire = wireForm(command);
    for (int attempt = 0; attempt < queryAttempts; ++attempt) {
        discardPendingInput();
        write(wire);
        AtAnswer answer(wire);
        int slicesLeft = slicesPerAttempt - 1;
        const WaitResult result = waitForAnswer(&answer, sliceMs, [&slicesLeft] {
            return slicesLeft-- > 0 ? sliceMs : 0;
        });
        if (result == WaitResult::PortGone)
            return QueryResult::PortGone;
        if (answer.outcome() == AtAnswer::Outcome::TooLong)
            return QueryResult::TooLong;
        if (result == WaitResult::Answered) {
            collected->append(answer.bytes());
            return QueryResult::Answered;
        }
    }
    return QueryResult::NoAnswer;
}

int AtExchange::command(const QByteArray &command, const QByteArray &marker, QString *answer, int timeoutMs)
{
    const QByteArray wire = wireForm(command);
    discardPendingInput();
    write(wire);
    AtAnswer exchange(wire, marker);
    const int firstSlice = std::min(sliceMs, timeoutMs);
    int remaining = timeoutMs - firstSlice;
    const WaitResult result = waitForAnswer(&exchange, firstSlice, [&remaining] {
        const int next = std::min(sliceMs, remaining);
        remaining -= next;
        return next;
    });
    if (exchange.outcome() == AtAnswer::Outcome::TooLong)
        return -1;
    answer->append(exchange.text());
    if (result != WaitResult::Answered)
        return -1;
    return exchange.outcome() == AtAnswer::Outcome::Ok ? 1 : 0;
}
