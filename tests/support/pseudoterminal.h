#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <functional>
#include <memory>

// The modem's end of a fresh pseudo-terminal, played by a test: its other end
// is published as a port in a ports folder, every command the program writes
// (bytes up to a CR, the CRs that came with it included) is recorded, and answers
// come as listed for the n-th command (pieces, each after its own pause from
// the command), or as onCommand sends them.
class PseudoTerminal
{
public:
    struct Piece
    {
        int afterMs;
        QByteArray bytes;
    };

    PseudoTerminal()
    {
        m_master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0)
            return;
        m_device = QString::fromLocal8Bit(ptsname(m_master));
        m_reader = std::make_unique<QSocketNotifier>(m_master, QSocketNotifier::Read);
        QObject::connect(m_reader.get(), &QSocketNotifier::activated, [this] { takeWritten(); });
    }

    ~PseudoTerminal() { hangUp(); }

    bool isValid() const { return !m_device.isEmpty(); }
    QString device() const { return m_device; }

    // A link named after the port in the folder (TARVELO_PORTS_DIR) points at
    // the device, as the port listing expects.
    bool publish(const QString &portsFolder, const QString &name)
    {
        QDir().mkpath(portsFolder);
        return QFile::link(m_device, QDir(portsFolder).filePath(name));
    }

    // Answers for the n-th command; commands beyond the list get none.
    QList<QList<Piece>> answers;
    QList<QByteArray> written;
    std::function<void(const QByteArray &command)> onCommand;

    bool send(const QByteArray &bytes)
    {
        qint64 done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(m_master, bytes.constData() + done, size_t(bytes.size() - done));
            if (n > 0) {
                done += n;
                continue;
            }
            // The line takes bytes as the port reads them.
            if (n < 0 && errno != EAGAIN && errno != EINTR)
                return false;
            ::usleep(1000);
        }
        return true;
    }

    void sendLater(const QByteArray &bytes, int afterMs)
    {
        QTimer::singleShot(afterMs, m_reader.get(), [this, bytes] { send(bytes); });
    }

    // The modem unplugged: the program's end sees the line hang up.
    void hangUp()
    {
        m_reader.reset();
        if (m_master >= 0)
            ::close(m_master);
        m_master = -1;
    }

private:
    void takeWritten()
    {
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(m_master, buffer, sizeof buffer);
            if (n <= 0)
                break;
            m_pending.append(buffer, int(n));
        }
        // A command ends at its last CR; what follows begins the next.
        for (;;) {
            const int cr = m_pending.indexOf('\r');
            if (cr < 0)
                return;
            int end = cr + 1;
            while (end < m_pending.size() && m_pending.at(end) == '\r')
                ++end;
            const QByteArray command = m_pending.left(end);
            m_pending.remove(0, end);
            written.append(command);
            const int index = written.size() - 1;
            if (index < answers.size()) {
                for (const Piece &piece : answers.at(index))
                    sendLater(piece.bytes, piece.afterMs);
            }
            if (onCommand)
                onCommand(command);
        }
    }

    int m_master = -1;
    QString m_device;
    std::unique_ptr<QSocketNotifier> m_reader;
    QByteArray m_pending;
};
