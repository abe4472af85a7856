#include "ports.h"

#include "textfile.h"

#include <QDir>
#include <QFileInfo>
#include <QSerialPortInfo>

const char *const defaultLinkedPortDescription = "USB Serial Device";

static QList<SerialPortEntry> linkedPorts()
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

QList<SerialPortEntry> listSerialPorts()
{
    QList<SerialPortEntry> ports;
    const QList<QSerialPortInfo> available = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : available)
        ports.append({info.portName(), info.description(), info.systemLocation()});
    ports.append(linkedPorts());
    return ports;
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

// The listing asks the serial library for every port, which takes a while; a
// name needs only two looks at the file system: the system's device of that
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
