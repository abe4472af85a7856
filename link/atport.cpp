#include "atport.h"

#include "app/ports.h"
#include "portinputwait.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>

// --- The window's slices -----------------------------------------------------

EventLoopSlices::EventLoopSlices(Hooks hooks)
    : m_hooks(std::move(hooks))
{
    m_wakeUp.setSingleShot(true);
}

// What the port object has buffered goes; what the system still holds
// arrives with the event loop's next pass, before the echo, where it never counts.
void EventLoopSlices::discardPending(QSerialPort &port)
{
    port.readAll();
}

// A buffered port would write the command only on the event loop's next pass;
// it goes on the line now, without waiting for the line to take it.
void EventLoopSlices::pushWritten(QSerialPort &port)
{
    if (port.bytesToWrite() > 0)
        port.waitForBytesWritten(0);
}

void EventLoopSlices::startSlice(int ms)
{
    m_hooks.startSlice(ms);
    m_wakeUp.start(ms);
}

// One pass of the event loop, which sleeps until something happens when
// nothing is waiting: bytes arrive, a timer fires (the slice's among them),
// the user acts. Nothing spins meanwhile. With bytes already waiting the pass
// does not sleep, so a chattering modem still lets the slice's timer fire.
// Checked even while input keeps coming, so a chattering modem cannot hold
// the wait open past its time.
bool EventLoopSlices::waitForInput(QSerialPort &port)
{
    if (m_hooks.sliceExpired())
        return false;
    if (port.bytesAvailable() > 0)
        m_hooks.processEvents();
    else
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return true;
}

bool EventLoopSlices::mayGoOn()
{
    return m_hooks.portPresent();
}

// --- The writer's slices -----------------------------------------------------

BlockingSlices::BlockingSlices(std::function<bool()> mayGoOn)
    : m_mayGoOn(std::move(mayGoOn))
{
}

// What the system already holds for the port goes too, not only what the port
// object has buffered.
void BlockingSlices::discardPending(QSerialPort &port)
{
    if (!port.isOpen())
        return;
    port.waitForReadyRead(0);
    port.readAll();
    port.clearError();
}

// The bytes are on the line before the answer is waited for.
void BlockingSlices::pushWritten(QSerialPort &port)
{
    port.waitForBytesWritten(AtPort::sliceMs);
}

void BlockingSlices::beginAttempt(int timeoutMs)
{
    m_longestMs = 2LL * std::max(1, timeoutMs);
    m_attempt.start();
}

void BlockingSlices::startSlice(int ms)
{
    m_sliceMs = ms;
}

// Data spends none of the slice: the next wait is a whole slice again.
bool BlockingSlices::waitForInput(QSerialPort &port)
{
    return port.isOpen() && port.waitForReadyRead(m_sliceMs);
}

bool BlockingSlices::mayGoOn()
{
    return m_mayGoOn();
}

bool BlockingSlices::timeUp() const
{
    return m_attempt.elapsed() >= m_longestMs;
}

// --- The port ----------------------------------------------------------------

namespace {

// Marks a command under way for as long as it waits: polls wait, and what
// arrives belongs to the command, not to the unsolicited input.
class CommandUnderWay
{
public:
    explicit CommandUnderWay(int *count) : m_count(count) { ++*m_count; }
    ~CommandUnderWay() { --*m_count; }

private:
    int *m_count;
};

AtPort::Outcome outcomeOf(AtAnswer::Outcome answer)
{
    switch (answer) {
    case AtAnswer::Outcome::Ok:
        return AtPort::Outcome::Ok;
    case AtAnswer::Outcome::Error:
        return AtPort::Outcome::Error;
    case AtAnswer::Outcome::AccessError:
        return AtPort::Outcome::AccessError;
    case AtAnswer::Outcome::TooLong:
        return AtPort::Outcome::TooLong;
    case AtAnswer::Outcome::Pending:
        break;
    }
    return AtPort::Outcome::NoAnswer;
}

} // namespace

AtPort::AtPort(std::unique_ptr<AtWaiting> waiting, QObject *parent)
    : QObject(parent)
    , m_waiting(std::move(waiting))
{
    connect(&m_port, &QSerialPort::readyRead, this, &AtPort::deliverUnsolicitedInput);
    connect(&m_port, &QSerialPort::errorOccurred, this, &AtPort::errorOccurred);
    connect(&m_hangUp, &HangUpWatch::hungUp, this, &AtPort::hungUp);
}

AtPort::~AtPort()
{
    close();
}

QByteArray AtPort::wireForm(const QByteArray &command)
{
    const int zero = command.indexOf('\0');
    return zero < 0 ? command : command.left(zero);
}

QByteArray AtPort::debugOutputCommand(bool on)
{
    return on ? QByteArrayLiteral("at$orv_dbg=1\r") : QByteArrayLiteral("at$orv_dbg=0\r");
}

bool AtPort::open(const QString &name, qint64 readBufferSize)
{
    // Ports are listed by name; the device behind the name is what is opened.
    const QString device = devicePathOf(name);
    m_port.setPortName(device.isEmpty() ? name : device);
    m_port.setReadBufferSize(readBufferSize);
    if (m_port.isOpen())
        return true;
    if (!m_port.open(QIODevice::ReadWrite))
        return false;
    m_hangUp.watch(m_port.handle());
    return true;
}

void AtPort::close()
{
    if (!m_port.isOpen())
        return;
    m_hangUp.stop();
    m_port.close();
}

void AtPort::write(const QByteArray &wire)
{
    if (wire.isEmpty())
        return;
    m_port.write(wire);
    m_waiting->pushWritten(m_port);
}

// Takes only what belongs to this exchange; anything after the final line is
// left for whoever reads next.
bool AtPort::takeInput(AtAnswer *answer)
{
    const qint64 available = m_port.bytesAvailable();
    if (available <= 0)
        return false;
    const QByteArray incoming = m_port.peek(available);
    m_port.read(answer->feed(incoming));
    return true;
}

// The first slice is the smaller of a second and the time; the rest of the
// time follows in slices of at most a second. One pass a wake-up: the answer
// of a modem that answers at once is taken after the wait that brought it.
AtPort::AttemptEnd AtPort::waitForAnswer(AtAnswer *answer, int timeoutMs)
{
    int slice = std::min(sliceMs, timeoutMs);
    int remaining = timeoutMs - slice;
    m_waiting->beginAttempt(timeoutMs);
    m_waiting->startSlice(slice);
    for (;;) {
        if (takeInput(answer)) {
            if (answer->isAnswered())
                return AttemptEnd::Answered;
            if (m_waiting->timeUp())
                return AttemptEnd::TimedOut;
        }
        if (m_waiting->waitForInput(m_port))
            continue;
        if (!m_port.isOpen() || !m_waiting->mayGoOn())
            return AttemptEnd::Abandoned;
        if (m_waiting->timeUp() || remaining <= 0)
            return AttemptEnd::TimedOut;
        slice = std::min(sliceMs, remaining);
        remaining -= slice;
        m_waiting->startSlice(slice);
    }
}

AtPort::Reply AtPort::command(const QByteArray &command, const QByteArray &marker, int timeoutMs, int attempts)
{
    const CommandUnderWay underWay(&m_commands);
    const QByteArray wire = wireForm(command);
    Reply reply;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        m_waiting->discardPending(m_port);
        write(wire);
        AtAnswer answer(wire, marker);
        const AttemptEnd end = waitForAnswer(&answer, timeoutMs);
        reply.bytes = answer.bytes();
        if (end == AttemptEnd::Answered) {
            reply.outcome = outcomeOf(answer.outcome());
            return reply;
        }
        if (end == AttemptEnd::Abandoned) {
            reply.outcome = Outcome::Abandoned;
            return reply;
        }
    }
    reply.outcome = Outcome::NoAnswer;
    return reply;
}

bool AtPort::isFree() const
{
    return m_port.isOpen() && m_commands == 0 && m_holds == 0;
}

bool AtPort::send(const QByteArray &command)
{
    if (!isFree())
        return false;
    m_port.write(command);
    return true;
}

void AtPort::setUnsolicitedInput(std::function<void(const QByteArray &)> take)
{
    m_takeUnsolicited = std::move(take);
}

void AtPort::attachUnsolicitedInput()
{
    m_unsolicitedAttached = true;
}

bool AtPort::detachUnsolicitedInput()
{
    const bool wasAttached = m_unsolicitedAttached;
    m_unsolicitedAttached = false;
    return wasAttached;
}

// Bytes that arrive while a chunk is handled (the handler may process events)
// raise no readyRead of their own: the port tells itself again, or the end of
// a flood would wait unseen for the modem's next output.
void AtPort::deliverUnsolicitedInput()
{
    if (!m_unsolicitedAttached || m_commands > 0 || m_port.signalsBlocked() || !m_takeUnsolicited)
        return;
    const QByteArray chunk = m_port.readAll();
    m_takeUnsolicited(chunk);
    if (m_port.isOpen() && m_port.bytesAvailable() > 0)
        QMetaObject::invokeMethod(this, &AtPort::deliverUnsolicitedInput, Qt::QueuedConnection);
}

XmodemSender AtPort::xmodemSender(const TransferHooks &hooks, const XmodemSender::Timing &timing)
{
    XmodemSender sender(&m_port,
                        {PortInputWait(&m_port, hooks.processEvents), hooks.portPresent, hooks.pause,
                         [this] { m_port.flush(); }, hooks.blockAcknowledged,
                         [this] { return PortInputWait::hasHungUp(m_port); }});
    sender.setTiming(timing);
    return sender;
}
