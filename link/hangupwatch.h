#pragma once

#include <QObject>

class QSocketNotifier;

// Tells at once when the other end of a serial line hangs up (a USB modem
// unplugged, a pseudo-terminal closed). The line's descriptor then reports an
// error condition, which arriving data never raises; QSerialPort itself only
// sees an end of file there, again and again, a whole core's worth of reading
// until the port is closed. The watch tells once per descriptor.
class HangUpWatch : public QObject
{
    Q_OBJECT

public:
    explicit HangUpWatch(QObject *parent = nullptr);

    // Watches the descriptor (of an open port) in place of any earlier one.
    void watch(qintptr descriptor);
    // Before the descriptor is closed.
    void stop();

signals:
    void hungUp();

private:
    QSocketNotifier *m_notifier = nullptr;
};
