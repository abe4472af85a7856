#pragma once

#include "link/xmodemsender.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QSerialPort>
#include <QTimer>

#include <functional>

// The program's end of a line to an XMODEM receiver (the simulator's loader,
// lrzsz's rx behind a pseudo-terminal): a serial port opened on the device,
// and the sender's hooks as the main window gives them, with the port
// counted as present while its device (or link) exists.
class XmodemLine
{
public:
    explicit XmodemLine(const QString &device, const QString &presence = QString())
        : m_presence(presence.isEmpty() ? device : presence)
    {
        port.setPortName(QFileInfo(device).canonicalFilePath());
    }

    bool open() { return port.open(QIODevice::ReadWrite); }

    XmodemSender::Hooks hooks()
    {
        return {&XmodemSender::waitForEvents,
                [this] { return QFileInfo::exists(m_presence); },
                [](int ms) {
                    QEventLoop loop;
                    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
                    loop.exec();
                },
                [this] { port.flush(); },
                [this](int sent) { acknowledged << sent; }};
    }

    // The protocol's waits a tenth as long, for tests of its failures.
    static XmodemSender::Timing fastTiming()
    {
        XmodemSender::Timing timing;
        timing.startWaitMs = 200;
        timing.answerWaitMs = 100;
        timing.cancelWaitMs = 100;
        timing.eotPauseMs = 100;
        timing.eotWaitMs = 200;
        return timing;
    }

    QSerialPort port;
    QList<int> acknowledged;

private:
    QString m_presence;
};
