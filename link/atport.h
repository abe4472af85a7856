#pragma once

#include "atanswer.h"
#include "hangupwatch.h"
#include "xmodemsender.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

// How an AtPort waits for the modem within one attempt of a command. AtPort
// cuts the attempt's time into slices of at most a second; the strategy
// decides how a slice is waited for, what the line still holds before a
// command, and whether the wait may go on after a slice that ended.
class AtWaiting
{
public:
    virtual ~AtWaiting() = default;

    // Drops what the line still holds before a command is written.
    virtual void discardPending(QSerialPort &port) = 0;
    // After a command was written: how long its bytes may take to the line.
    virtual void pushWritten(QSerialPort &port) = 0;
    virtual void beginAttempt(int timeoutMs) { Q_UNUSED(timeoutMs) }
    virtual void startSlice(int ms) = 0;
    // Returns once input may have arrived (true) or the slice is over (false).
    virtual bool waitForInput(QSerialPort &port) = 0;
    // Asked after every slice that ended: the port is still there and nobody
    // called the wait off.
    virtual bool mayGoOn() = 0;
    // Input that keeps coming without an answer ends the attempt here.
    virtual bool timeUp() const { return false; }
};

// The window's way: slices on the window's own wait timer, pending events
// processed meanwhile. A wait sleeps in the event loop between the things
// that can end it (bytes arriving, the slice's end), so a silent or echo-less
// device costs no CPU time.
class EventLoopSlices : public AtWaiting
{
public:
    struct Hooks
    {
        std::function<void(int ms)> startSlice; // (re)starts the wait-slice timer
        std::function<bool()> sliceExpired;     // the current slice has run out
        std::function<bool()> portPresent;      // the modem's port is still listed
        std::function<void()> processEvents;    // keeps the window alive meanwhile
    };

    explicit EventLoopSlices(Hooks hooks);

    void discardPending(QSerialPort &port) override;
    void pushWritten(QSerialPort &port) override;
    void startSlice(int ms) override;
    bool waitForInput(QSerialPort &port) override;
    bool mayGoOn() override;

private:
    Hooks m_hooks;
    // Whatever drives the slices, the wait wakes up no later than its slice's end.
    QTimer m_wakeUp;
};

// The writer's way: it runs inside one emit on the window's thread and blocks
// on the port itself, slice by slice. A wait that brings data spends none of
// the attempt's time, so an attempt whose data trickles in without ever
// completing an answer is bounded at twice its time.
class BlockingSlices : public AtWaiting
{
public:
    explicit BlockingSlices(std::function<bool()> mayGoOn);

    void discardPending(QSerialPort &port) override;
    void pushWritten(QSerialPort &port) override;
    void beginAttempt(int timeoutMs) override;
    void startSlice(int ms) override;
    bool waitForInput(QSerialPort &port) override;
    bool mayGoOn() override;
    bool timeUp() const override;

private:
    std::function<bool()> m_mayGoOn;
    int m_sliceMs = 0;
    qint64 m_longestMs = 0;
    QElapsedTimer m_attempt;
};

// The modem's serial port and the only code that writes to it. A command is
// written and its answer waited for in one call, judged by AtAnswer; a poll
// is written only while the port is free; what the modem sends between
// exchanges goes to one callback. Each program part that talks to the modem
// holds one: the main window (event-loop slices) and the settings writer on
// its own connection (blocking slices).
class AtPort : public QObject
{
    Q_OBJECT

public:
    enum class Outcome {
        Ok,          // the final line OK after the echo (and the marker)
        Error,       // ERROR
        AccessError, // ACCESS ERROR: service mode is not open
        NoAnswer,    // nothing recognised within the attempts
        Abandoned,   // the port went away, or the wait was called off, between slices
        TooLong,     // the answer outgrew AtAnswer::maxLength
    };

    struct Reply
    {
        Outcome outcome = Outcome::NoAnswer;
        // What the last attempt collected: the echo, answer lines, the final line.
        QByteArray bytes;

        QString text() const { return QString::fromUtf8(bytes); }
        // A final line came: OK, ERROR or ACCESS ERROR.
        bool isAnswered() const
        {
            return outcome == Outcome::Ok || outcome == Outcome::Error || outcome == Outcome::AccessError;
        }
    };

    static constexpr int sliceMs = 1000;

    explicit AtPort(std::unique_ptr<AtWaiting> waiting, QObject *parent = nullptr);
    ~AtPort() override;

    // The command as it goes on the line: its bytes up to the first zero byte.
    static QByteArray wireForm(const QByteArray &command);
    static QByteArray debugOutputCommand(bool on);

    // Opens the device behind a listed port's name; an open port stays open
    // (under the new name). What the port object buffers of the modem's output
    // is bounded by readBufferSize (0: unbounded).
    bool open(const QString &name, qint64 readBufferSize = 0);
    void close();
    bool isOpen() const { return m_port.isOpen(); }
    QString errorString() const { return m_port.errorString(); }
    QSerialPort::SerialPortError error() const { return m_port.error(); }
    void clearError() { m_port.clearError(); }

    // One command: up to attempts tries of timeoutMs each, another try only
    // after silence. Pending input is dropped before each try; the final line
    // counts only after the echo and, where a marker is given, after it. An
    // empty command is not written: the first final line answers it.
    Reply command(const QByteArray &command, const QByteArray &marker, int timeoutMs, int attempts = 1);

    // A poll whose answer comes as unsolicited input: written, without
    // waiting, only while the port is free.
    bool send(const QByteArray &command);
    // Open, no command waiting for its answer, no stream holding it.
    bool isFree() const;

    // A stream on the port (the modem's stored log coming in, a firmware
    // image going out) keeps it from the polls while it lasts.
    class Hold
    {
    public:
        explicit Hold(AtPort &port) : m_port(port) { ++m_port.m_holds; }
        ~Hold() { --m_port.m_holds; }
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;

    private:
        AtPort &m_port;
    };

    // What the modem sent that no command waits for: handed to the callback,
    // chunk by chunk, while it is attached and no command is under way.
    void setUnsolicitedInput(std::function<void(const QByteArray &chunk)> take);
    void attachUnsolicitedInput();
    // True when it was attached.
    bool detachUnsolicitedInput();
    bool isUnsolicitedInputAttached() const { return m_unsolicitedAttached; }

    // While blocked, the port tells nothing: no input, no errors.
    void blockPortSignals(bool block) { m_port.blockSignals(block); }
    bool portSignalsBlocked() const { return m_port.signalsBlocked(); }

    qint64 bytesAvailable() const { return m_port.bytesAvailable(); }
    QByteArray readAll() { return m_port.readAll(); }
    // Pushes what the port holds of its output onto the line.
    bool flush() { return m_port.flush(); }

    // The firmware transfer on this port. The sender waits on the port's own
    // descriptor (PortInputWait), letting processEvents through at its pace,
    // and pushes every write onto the line.
    struct TransferHooks
    {
        std::function<void()> processEvents;
        std::function<bool()> portPresent;
        std::function<void(int ms)> pause;
        std::function<void(int sent)> blockAcknowledged;
    };
    XmodemSender xmodemSender(const TransferHooks &hooks, const XmodemSender::Timing &timing);

signals:
    void errorOccurred(QSerialPort::SerialPortError error);
    // The other end hung up (the modem unplugged); told once per opening,
    // whether or not the port's signals are blocked.
    void hungUp();

private:
    enum class AttemptEnd { Answered, TimedOut, Abandoned };

    void write(const QByteArray &wire);
    bool takeInput(AtAnswer *answer);
    AttemptEnd waitForAnswer(AtAnswer *answer, int timeoutMs);
    void deliverUnsolicitedInput();

    QSerialPort m_port;
    std::unique_ptr<AtWaiting> m_waiting;
    HangUpWatch m_hangUp;
    std::function<void(const QByteArray &)> m_takeUnsolicited;
    bool m_unsolicitedAttached = false;
    int m_commands = 0;
    int m_holds = 0;
};
