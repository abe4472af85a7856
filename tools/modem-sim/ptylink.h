#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;

// The simulated modem's end of a pseudo-terminal, published as a serial port:
// a symbolic link named like a COM port in the ports folder, pointing at the
// pseudo-terminal's device, with "<name>.description" beside it. Unplugging
// removes the link and closes the pseudo-terminal; plugging in opens a new one.
class PtyLink : public QObject
{
    Q_OBJECT

public:
    PtyLink(const QString &portsFolder, const QString &portName, const QString &description, QObject *parent = nullptr);
    ~PtyLink() override;

    bool plugIn(QString *error);
    void unplug();
    bool isPluggedIn() const { return m_master >= 0; }
    QString devicePath() const { return m_devicePath; }
    QString linkPath() const;

    // Queued when the other side does not take it at once; dropped while unplugged.
    void write(const QByteArray &bytes);
    int pendingOutput() const { return m_output.size() - m_outputSent; }
    // Unplugs and removes the description too.
    void removeFromFolder();

signals:
    void received(const QByteArray &bytes);

private:
    void readMaster();
    void flushOutput();
    bool publish(QString *error);
    void closeDevice();

    QString m_folder;
    QString m_name;
    QString m_description;
    int m_master = -1;
    int m_slave = -1;
    QString m_devicePath;
    QByteArray m_output;
    int m_outputSent = 0; // the front of m_output the line has taken already
    QSocketNotifier *m_readNotifier = nullptr;
    QSocketNotifier *m_writeNotifier = nullptr;
};
