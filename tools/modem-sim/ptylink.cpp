/*
 * Opens a pseudo-terminal, publishes its device as a symbolic link in a folder, and carries bytes
 * both ways between that terminal and the rest of the program. plugIn() builds everything and
 * closes it again on failure; unplug() takes it down. Incoming bytes leave through the received
 * signal, while outgoing ones wait in m_output until the master accepts them. The master
 * descriptor doubles as the plugged-in flag, so it has to be -1 whenever the terminal is closed.
 */
#include "ptylink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

PtyLink::PtyLink(const QString &portsFolder, const QString &portName, const QString &description, QObject *parent)
    : QObject(parent), m_folder(portsFolder), m_name(portName), m_description(description)
{
}

PtyLink::~PtyLink()
{
    removeFromFolder();
}

QString PtyLink::linkPath() const
{
    return QDir(m_folder).filePath(m_name);
}

bool PtyLink::plugIn(QString *error)
{
    if (isPluggedIn())
        return true;
    // Non-blocking mode is what lets readMaster() and flushOutput() loop until nothing more moves;
    // without it their last call would stall the event loop.
    m_master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0) {
        *error = QStringLiteral("cannot open a pseudo-terminal: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        // The error text is built before this call, since closing descriptors may change errno.
        closeDevice();
        return false;
    }
    char slaveName[128] = {};
    if (ptsname_r(m_master, slaveName, sizeof slaveName) != 0) {
        *error = QStringLiteral("cannot name the pseudo-terminal: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        closeDevice();
        return false;
    }
    m_devicePath = QString::fromLocal8Bit(slaveName);
    // Holding the other end open keeps the master readable while no program has
    // the port open, and gives the line its raw settings before anyone opens it.
    m_slave = ::open(slaveName, O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios settings {};
    if (m_slave < 0 || tcgetattr(m_slave, &settings) != 0) {
        *error = QStringLiteral("cannot open %1: %2").arg(m_devicePath, QString::fromLocal8Bit(strerror(errno)));
        closeDevice();
        return false;
    }
    // Raw mode turns off echo, line editing and CR/LF translation. With echo on, the terminal
    // would send our own output back to us as input.
    cfmakeraw(&settings);
    tcsetattr(m_slave, TCSANOW, &settings);

    m_readNotifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_readNotifier, &QSocketNotifier::activated, this, &PtyLink::readMaster);
    m_writeNotifier = new QSocketNotifier(m_master, QSocketNotifier::Write, this);
    // A terminal with room is writable nearly all the time, so this notifier stays off until
    // flushOutput() has bytes left over.
    m_writeNotifier->setEnabled(false);
    connect(m_writeNotifier, &QSocketNotifier::activated, this, &PtyLink::flushOutput);

    if (!publish(error)) {
        closeDevice();
        return false;
    }
    return true;
}

// The description comes first and the link appears in one step, so a port
// listing never sees a half-made port.
bool PtyLink::publish(QString *error)
{
    if (!QDir().mkpath(m_folder)) {
        *error = QStringLiteral("cannot create the ports folder %1").arg(m_folder);
        return false;
    }
    QFile description(linkPath() + QStringLiteral(".description"));
    if (!description.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || description.write(m_description.toUtf8() + '\n') < 0) {
        *error = QStringLiteral("cannot write %1").arg(description.fileName());
        return false;
    }
    description.close();
    // The process id keeps two simulators from sharing a temporary name: port COM5 in process 1234
    // gives ".COM5.1234.link". A leftover of that name is unlinked first because symlink() fails
    // on an existing path.
    const QByteArray temporary = QFile::encodeName(QDir(m_folder).filePath(
            QStringLiteral(".%1.%2.link").arg(m_name).arg(::getpid())));
    ::unlink(temporary.constData());
    // rename() replaces a link that already has the port's name, so a stale one needs no separate
    // removal.
    if (::symlink(QFile::encodeName(m_devicePath).constData(), temporary.constData()) != 0
            || ::rename(temporary.constData(), QFile::encodeName(linkPath()).constData()) != 0) {
        *error = QStringLiteral("cannot link %1 to %2: %3").arg(linkPath(), m_devicePath, QString::fromLocal8Bit(strerror(errno)));
        ::unlink(temporary.constData());
        return false;
    }
    return true;
}

// Leaves the description file in place, ready for the next plugIn().
void PtyLink::unplug()
{
    if (!isPluggedIn())
        return;
    // Only our own link goes; another simulator may have taken the name since.
    const QByteArray link = QFile::encodeName(linkPath());
    char target[256] = {};
    // readlink() adds no terminating zero, so the returned length marks the end of the target.
    const ssize_t length = ::readlink(link.constData(), target, sizeof target - 1);
    if (length > 0 && QFile::decodeName(QByteArray(target, int(length))) == m_devicePath)
        ::unlink(link.constData());
    closeDevice();
}

void PtyLink::removeFromFolder()
{
    unplug();
    // A link still standing here belongs to someone else, and the description is then theirs as
    // well.
    if (!QFileInfo(linkPath()).isSymLink())
        QFile::remove(linkPath() + QStringLiteral(".description"));
}

// Works from any half-built state, as null notifiers and negative descriptors are skipped. The
// notifiers go before the descriptors they watch, and unsent output is dropped.
void PtyLink::closeDevice()
{
    delete m_readNotifier;
    m_readNotifier = nullptr;
    delete m_writeNotifier;
    m_writeNotifier = nullptr;
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
    m_slave = -1;
    m_master = -1;
    m_output.clear();
    m_outputSent = 0;
}

void PtyLink::readMaster()
{
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(m_master, buffer, sizeof buffer);
        if (count > 0) {
            emit received(QByteArray(buffer, int(count)));
            // A receiver of the signal may have unplugged the port, which leaves no descriptor to
            // read.
            if (!isPluggedIn())
                return;
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        return;
    }
}

void PtyLink::write(const QByteArray &bytes)
{
    if (!isPluggedIn())
        return;
    m_output += bytes;
    flushOutput();
}

// A flood of megabytes leaves in pieces the size the line takes at a time; the
// queue is compacted now and then rather than moved at every piece.
void PtyLink::flushOutput()
{
    while (pendingOutput() > 0 && isPluggedIn()) {
        const ssize_t count = ::write(m_master, m_output.constData() + m_outputSent, size_t(pendingOutput()));
        if (count > 0) {
            m_outputSent += int(count);
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        break;
    }
    if (m_outputSent == m_output.size()) {
        m_output.clear();
        m_outputSent = 0;
    } else if (m_outputSent > 65536 && m_outputSent > m_output.size() / 2) {
        m_output.remove(0, m_outputSent);
        m_outputSent = 0;
    }
    if (m_writeNotifier)
        m_writeNotifier->setEnabled(pendingOutput() > 0);
}
