#include "portinputwait.h"

#include "xmodemsender.h"

#include <QSerialPort>
#include <QThread>

#include <algorithm>
#include <poll.h>
#include <sys/ioctl.h>

bool PortInputWait::hasHungUp(const QSerialPort &port)
{
    const int descriptor = int(port.handle());
    if (descriptor < 0)
        return false;
    pollfd line{descriptor, POLLIN, 0};
    if (::poll(&line, 1, 0) <= 0 || !(line.revents & (POLLHUP | POLLERR | POLLNVAL)))
        return false;
    int pending = 0;
    return port.bytesAvailable() == 0 && (::ioctl(descriptor, FIONREAD, &pending) != 0 || pending == 0);
}

PortInputWait::PortInputWait(QSerialPort *port, std::function<void()> processEvents)
    : m_port(port)
    , m_processEvents(std::move(processEvents))
{
}

void PortInputWait::operator()(int ms)
{
    if (!m_sinceEvents.isValid() || m_sinceEvents.elapsed() >= eventsIntervalMs) {
        m_processEvents();
        m_sinceEvents.start();
        // The events may have read the port.
        if (m_port->bytesAvailable() > 0)
            return;
    }
    const qint64 untilEvents = std::max<qint64>(1, eventsIntervalMs - m_sinceEvents.elapsed());
    const int slice = int(std::max<qint64>(1, std::min<qint64>(ms, untilEvents)));
    // A hung-up line reads as ready at once, again and again, and so does its
    // notifier in the event loop: the slice is slept instead.
    if (hasHungUp(*m_port)) {
        QThread::msleep(ulong(slice));
        return;
    }
    if (m_port->waitForReadyRead(slice))
        return;
    const QSerialPort::SerialPortError error = m_port->error();
    if (error != QSerialPort::NoError)
        m_port->clearError();
    // A line that has hung up fails at once, and would again and again: the
    // rest of the slice is waited in the event loop, where the port's own
    // error handling runs.
    if (error != QSerialPort::TimeoutError)
        XmodemSender::waitForEvents(slice);
}
