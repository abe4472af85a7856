#pragma once

#include <QList>
#include <QString>

// Every port search and presence check goes through this listing. Real ports
// come from the serial library (ttyUSB*, ttyACM* take the part of "COM" names);
// each symbolic link in the folder named by TARVELO_PORTS_DIR is listed too: its
// name is the port's name, its target the device to open, and its description is
// read from "<name>.description" beside it. The serial library's part is kept
// between listings until the system's device folder changes (see ports.cpp),
// so listing every second costs next to nothing; safe from any thread.
struct SerialPortEntry
{
    QString name;
    QString description;
    QString devicePath;
};

QList<SerialPortEntry> listSerialPorts();

// The listed port with this name; an entry with an empty name when there is none.
SerialPortEntry findSerialPort(const QString &name);

// A port with a description is listed under this name with this
// description: the same modem on the same driver. Every presence check of a
// connected modem's port asks this.
bool isPortListed(const QString &name, const QString &description);

// The device behind a listed port's name, without listing every port; empty
// when no port of that name is there.
QString devicePathOf(const QString &name);

extern const char *const defaultLinkedPortDescription;
