#pragma once

#include "app/testseams.h"
#include "link/portinputwait.h"
#include "link/xmodemsender.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSerialPort>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <functional>

// The program's end of a line to an XMODEM receiver (the simulator's loader,
// lrzsz's rx behind a pseudo-terminal): a serial port opened on the device,
// and the sender's hooks as the main window gives them (the same wait on the
// port), with the port counted as present while its device (or link) exists.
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
        return {PortInputWait(&port, [] { QCoreApplication::processEvents(); }),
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
        timing.echoWaitMs = 1000;
        timing.finalAnswerMs = 500;
        return timing;
    }

    // The same waits as the main window's seams.
    static TestSeams::XmodemWaits fastWaits()
    {
        const XmodemSender::Timing timing = fastTiming();
        TestSeams::XmodemWaits waits;
        waits.startWaitMs = timing.startWaitMs;
        waits.answerWaitMs = timing.answerWaitMs;
        waits.cancelWaitMs = timing.cancelWaitMs;
        waits.eotPauseMs = timing.eotPauseMs;
        waits.eotWaitMs = timing.eotWaitMs;
        waits.settleMs = timing.settleMs;
        waits.echoWaitMs = timing.echoWaitMs;
        waits.finalAnswerMs = timing.finalAnswerMs;
        return waits;
    }

    QSerialPort port;
    QList<int> acknowledged;

private:
    QString m_presence;
};

inline QByteArray randomImage(int size, quint32 seed = 7)
{
    QRandomGenerator generator(seed);
    QByteArray image(size, Qt::Uninitialized);
    for (char &byte : image)
        byte = char(generator.bounded(256));
    // An image that ends in fill bytes could not be told from its fill.
    if (!image.isEmpty() && image.endsWith(XmodemSender::fill))
        image[image.size() - 1] = 'x';
    return image;
}

// The image followed by nothing but fill.
inline bool isImageThenFill(const QByteArray &received, const QByteArray &image)
{
    if (!received.startsWith(image))
        return false;
    for (int i = image.size(); i < received.size(); ++i) {
        if (received.at(i) != XmodemSender::fill)
            return false;
    }
    return true;
}

inline bool haveProgram(const char *name)
{
    return !QStandardPaths::findExecutable(QString::fromLatin1(name)).isEmpty();
}

// A program of lrzsz on a line through socat: a pseudo-terminal that socat
// makes and links to <folder>/line, or a device it opens. The program talks
// to socat through pipes: on a terminal of its own it clears its input after
// every answer and its output when it exits, racing the fast other end on
// the same machine for bytes still in flight.
class LrzszOnLine
{
public:
    LrzszOnLine(const QString &folder, const QString &command, const QString &device = QString())
        : line(device.isEmpty() ? folder + QStringLiteral("/line") : device)
    {
        const QString end = device.isEmpty() ? QStringLiteral("pty,raw,echo=0,link=") + line
                                             : QStringLiteral("FILE:%1,raw,echo=0").arg(device);
        m_socat.setWorkingDirectory(folder);
        m_socat.start(QStringLiteral("socat"), {end, QStringLiteral("EXEC:%1,pipes").arg(command)});
    }

    ~LrzszOnLine()
    {
        m_socat.terminate();
        m_socat.waitForFinished(3000);
    }

    bool ready()
    {
        QDeadlineTimer deadline(5000);
        while (!QFileInfo::exists(line)) {
            if (deadline.hasExpired() || m_socat.state() == QProcess::NotRunning)
                return false;
            QTest::qWait(20);
        }
        return true;
    }

    // socat ends when the program has ended.
    bool finished(int timeoutMs) { return m_socat.waitForFinished(timeoutMs) && m_socat.exitCode() == 0; }
    QString errors() { return QString::fromLocal8Bit(m_socat.readAllStandardError()); }

    const QString line;

private:
    QProcess m_socat;
};

