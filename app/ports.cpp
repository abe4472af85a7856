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
