#include "ports.h"

#include "textfile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSerialPortInfo>

#include <cerrno>
#include <sys/inotify.h>
#include <unistd.h>

const char *const defaultLinkedPortDescription = "USB Serial Device";

namespace {

// Where the system's serial devices appear and go.
const char *const deviceFolder = "/dev";
// After a change in the device folder the serial library is asked on every
// listing for a while: the device node comes first, its description (from
// udev) a moment later, and the last change udev makes (the node's group and
// mode) starts the while afresh.
const int settleMs = 5000;

// The serial library's listing of the system's ports costs some tens of
// milliseconds of CPU (it walks sysfs and asks udev about every tty), and the
// main window lists the ports every second. What it lists changes only when a
// device comes or goes in the device folder, so its answer is kept until the
// folder's inotify watch reports a change. Without a watch every listing asks.
// The settings writer lists from its own thread: one lock guards it all.
class SystemPorts
{
public:
    QList<SerialPortEntry> list()
    {
        QMutexLocker lock(&m_mutex);
        if (mayHaveChanged()) {
            m_ports.clear();
            const QList<QSerialPortInfo> available = QSerialPortInfo::availablePorts();
            for (const QSerialPortInfo &info : available)
                m_ports.append({info.portName(), info.description(), info.systemLocation()});
            m_listed = true;
        }
        return m_ports;
    }

    ~SystemPorts()
    {
        if (m_watch >= 0)
            ::close(m_watch);
    }

private:
    void startWatch()
    {
        m_watchTried = true;
        m_watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_watch < 0)
            return;
        const uint32_t events = IN_CREATE | IN_DELETE | IN_MOVE | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF;
        if (::inotify_add_watch(m_watch, deviceFolder, events) < 0) {
            ::close(m_watch);
            m_watch = -1;
        }
    }

    // Takes every event waiting on the watch; true when there was one.
    bool takeEvents()
    {
        bool any = false;
        alignas(struct inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t length = ::read(m_watch, buffer, sizeof buffer);
            if (length > 0) {
                any = true;
                continue;
            }
            if (length < 0 && errno == EINTR)
                continue;
            return any;
        }
    }

    bool mayHaveChanged()
    {
        if (!m_watchTried)
            startWatch();
        if (m_watch < 0)
            return true;
        if (takeEvents())
            m_settling.setRemainingTime(settleMs);
        return !m_listed || !m_settling.hasExpired();
    }

    QMutex m_mutex;
    int m_watch = -1;
    bool m_watchTried = false;
    bool m_listed = false;
    QDeadlineTimer m_settling{0};
    QList<SerialPortEntry> m_ports;
};

// The links are looked at on every listing: a handful of entries in one
// folder cost next to nothing, and a link that appears or goes is seen at once.
QList<SerialPortEntry> linkedPorts()
{
    QList<SerialPortEntry> ports;
    const QByteArray folder = qgetenv("TARVELO_PORTS_DIR");
    if (folder.isEmpty())
        return ports;
    const QDir dir(QString::fromLocal8Bit(folder));
    const QFileInfoList entries = dir.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        // A link whose device is gone is a modem that has been unplugged.
        if (!entry.isSymLink() || !entry.exists())
            continue;
        SerialPortEntry port;
        port.name = entry.fileName();
        port.devicePath = entry.symLinkTarget();
        QString description;
        if (readTextFile(dir.filePath(port.name + QStringLiteral(".description")), &description))
            port.description = description.trimmed();
        if (port.description.isEmpty())
            port.description = QString::fromLatin1(defaultLinkedPortDescription);
        ports.append(port);
    }
    return ports;
}

} // namespace

QList<SerialPortEntry> listSerialPorts()
{
    static SystemPorts systemPorts;
    return systemPorts.list() + linkedPorts();
}

SerialPortEntry findSerialPort(const QString &name)
{
    const QList<SerialPortEntry> ports = listSerialPorts();
    for (const SerialPortEntry &port : ports) {
        if (port.name == name)
            return port;
    }
    return {};
}

bool isPortListed(const QString &name, const QString &description)
{
    if (name.isEmpty())
        return false;
    const QList<SerialPortEntry> ports = listSerialPorts();
    for (const SerialPortEntry &port : ports) {
        if (!port.description.isEmpty() && port.name == name && port.description == description)
            return true;
    }
    return false;
}

// A name needs only two looks at the file system: the system's device of that
// name (a real port, listed first), else the link in the ports folder.
QString devicePathOf(const QString &name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return QString();
    const QFileInfo device(QStringLiteral("/dev/") + name);
    if (device.exists() && !device.isDir())
        return device.filePath();
    const QByteArray folder = qgetenv("TARVELO_PORTS_DIR");
    if (folder.isEmpty())
        return QString();
    const QFileInfo link(QDir(QString::fromLocal8Bit(folder)).filePath(name));
    return link.isSymLink() && link.exists() ? link.symLinkTarget() : QString();
}
