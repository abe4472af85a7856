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

void AtExchange::write(const QByteArray &command)
{
    if (!command.isEmpty())
        m_port->write(command);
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

// Sleeps in the event loop until something happens: bytes arrive, a timer
// fires (the slice's among them), the user acts. Nothing spins meanwhile.
void AtExchange::sleepUntilWoken()
{
    if (m_port->bytesAvailable() > 0)
        return;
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
        // hold the wait open past its time.
        m_hooks.processEvents();
        if (!m_hooks.sliceExpired()) {
            sleepUntilWoken();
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
