#pragma once

#include <QElapsedTimer>

#include <functional>

class QSerialPort;

// Waits for a serial port's input on the thread of a window. It sleeps on the
// port's own descriptor and takes everything that has arrived with one read,
// where a wait in the event loop would cost a pass over every timer, notifier
// and posted event of the program for each arrival; the window's events are
// let through every eventsIntervalMs, at most that often while bytes flow and
// at least that often while the line is silent.
class PortInputWait
{
public:
    static constexpr int eventsIntervalMs = 20;

    PortInputWait(QSerialPort *port, std::function<void()> processEvents);

    // Returns when input has arrived, or after at most ms (possibly sooner:
    // callers look at the port and their own deadline and wait again).
    void operator()(int ms);

    // The other end has hung up (the modem unplugged) and nothing it sent is
    // left to read: no input will come any more.
    static bool hasHungUp(const QSerialPort &port);

private:
    QSerialPort *m_port;
    std::function<void()> m_processEvents;
    QElapsedTimer m_sinceEvents;
};
