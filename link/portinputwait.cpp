#include "portinputwait.h"

#include "xmodemsender.h"

#include <QSerialPort>

#include <algorithm>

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
