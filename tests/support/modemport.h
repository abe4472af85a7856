#pragma once

#include "app/ports.h"
#include "link/atanswer.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QSerialPort>

// The program's side of the line without the program: a bare client on a
// simulated modem's port, opened through the port listing. Tests of the
// simulator talk to it this way, and the benchmarks measure their floor with it.
class ModemPort
{
public:
    bool open(const QString &portName)
    {
        const SerialPortEntry entry = findSerialPort(portName);
        if (entry.name.isEmpty())
            return false;
        port.setPortName(entry.devicePath);
        return port.open(QIODevice::ReadWrite);
    }

    // Writes a command and reads its exchange, judged as the program judges it:
    // up to the final result line after the echo. Whatever follows in the same
    // read (live lines) is kept for the next read.
    QByteArray exchange(const QByteArray &command, int timeoutMs = 3000)
    {
        port.readAll();
        pending.clear();
        port.write(command);
        port.waitForBytesWritten(1000);
        AtAnswer answer(command);
        QByteArray incoming;
        QDeadlineTimer deadline(timeoutMs);
        while (!answer.isAnswered() && !deadline.hasExpired()) {
            if (port.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
                incoming += port.readAll();
            incoming.remove(0, answer.feed(incoming));
        }
        QByteArray reply = answer.bytes();
        // The final line's LF may still be on its way.
        if (answer.isAnswered() && reply.endsWith('\r')) {
            if (incoming.isEmpty() && port.waitForReadyRead(200))
                incoming += port.readAll();
            if (incoming.startsWith('\n')) {
                reply += '\n';
                incoming.remove(0, 1);
            }
        }
        pending = incoming;
        return reply;
    }

    // Everything that arrives within the time.
    QByteArray readFor(int milliseconds, int *pieces = nullptr)
    {
        return readUntil([](const QByteArray &) { return false; }, milliseconds, pieces);
    }

    template<typename Done>
    QByteArray readUntil(Done done, int timeoutMs, int *pieces = nullptr)
    {
        QByteArray bytes = pending + port.readAll();
        pending.clear();
        if (pieces)
            *pieces = bytes.isEmpty() ? 0 : 1;
        QDeadlineTimer deadline(timeoutMs);
        while (!done(bytes) && !deadline.hasExpired()) {
            if (port.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())))) {
                bytes += port.readAll();
                if (pieces)
                    ++*pieces;
            }
        }
        return bytes;
    }

    // The bytes hold the command's echo and end with a final result line.
    static bool isComplete(const QByteArray &bytes, const QByteArray &command)
    {
        AtAnswer answer(command);
        return answer.feed(bytes) == bytes.size() && answer.isAnswered();
    }

    bool login(const QByteArray &password = "1738")
    {
        const QByteArray command = "at$orv_pwd=" + password + '\r';
        return exchange(command) == command + "\r\nOK\r\n";
    }

    QSerialPort port;

private:
    QByteArray pending;
};

