#pragma once

#include "atanswer.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// Sends one software image to the modem's loader with XMODEM-1K: 1024-byte
// blocks (STX), a single 128-byte block (SOH) when the image ends on a block
// boundary, CRC-16 or an 8-bit sum as the receiver asks ("C" or NAK), EOT at
// the end. A block goes out again only after a NAK, never after a time-out.
//
// The port is read byte by byte, never through readyRead; the hooks keep the
// window alive while it waits and tell whether the port is still there.
class XmodemSender
{
public:
    struct Hooks
    {
        // Blocks until input may have arrived or ms have passed.
        std::function<void(int ms)> waitForInput;
        // The modem's port is still listed.
        std::function<bool()> portPresent;
        // A pause that keeps the window alive.
        std::function<void(int ms)> pause;
        // Pushes what the port still holds of its output onto the line.
        std::function<void()> flushOutput;
        // After every acknowledged block: the bytes sent so far, fill included.
        std::function<void(int sent)> blockAcknowledged;
        // The line has hung up: nothing more will arrive, the port is gone
        // without waiting out the protocol's time. None: never asked.
        std::function<bool()> lineHungUp = {};
    };

    // The waits of the protocol; tests shorten them.
    struct Timing
    {
        int startWaitMs = 2000;   // for each "C" or NAK of the start
        int answerWaitMs = 1000;  // for each answer to a block
        int cancelWaitMs = 1000;  // for the second CAN
        int eotPauseMs = 1000;    // before each EOT
        int eotWaitMs = 2000;     // for the EOT's ACK
        int settleMs = 10;        // after a cancel, an ACK or an EOT
        int echoWaitMs = 5000;    // for the echo of the loader command
        int finalAnswerMs = 5000; // for the modem's word after the transfer
    };

    // Results of send(); a positive result is the byte count.
    enum Status {
        Cancelled = -1,     // the receiver cancelled
        NoStart = -2,       // no "C" or NAK after ten tries, or the port went
        BlockRefused = -4,  // a block not acknowledged after ten tries, or the port went
        EndRefused = -5,    // EOT not acknowledged (also: no echo of the loader command)
        // Not a result of send() itself: the modem's word after a complete
        // transfer was ERROR (collectAnswer), which the upload counts as failed.
        AnswerRefused = -6,
        // Not a result of send() either: the settings write that ends a
        // conversion from software 1.x failed after a good transfer. Its log
        // line shares the cancel's number.
        ConversionWriteFailed = Cancelled,
    };

    static constexpr int tries = 10;
    static constexpr int blockSize = 1024;
    static constexpr int shortBlockSize = 128;
    static constexpr char soh = 0x01;
    static constexpr char stx = 0x02;
    static constexpr char eot = 0x04;
    static constexpr char ack = 0x06;
    static constexpr char nak = 0x15;
    static constexpr char can = 0x18;
    static constexpr char crcRequest = 'C';
    static constexpr char fill = 0x1A;

    XmodemSender(QIODevice *port, Hooks hooks);

    void setTiming(const Timing &timing) { m_timing = timing; }
    const Timing &timing() const { return m_timing; }

    // The whole transfer from the start request to the EOT's ACK: the number
    // of bytes sent (fill included), or a Status.
    int send(const QByteArray &image);

    // One byte within the time: 1 when read (stored in *byte as a signed byte
    // value), 0 on time-out with the port still there, -1 when it has gone.
    int waitForByte(int *byte, int timeoutMs);

    // Writes a command and waits only for its echo, checking the port at
    // least every second. Pending input is discarded first; whatever follows
    // the echo stays on the port for the transfer.
    bool sendAndWaitEcho(const QByteArray &command, int timeoutMs);

    // What the modem says after the transfer: its final line, collected from
    // what is already waiting (an ERROR can come with the EOT's ACK) and what
    // arrives within the time. Nothing is discarded.
    AtAnswer collectAnswer(int timeoutMs);

    // Blocks in the event loop until something happens (bytes arriving on a
    // port among them) or ms have passed: a wait that wakes on input instead
    // of polling.
    static void waitForEvents(int ms);

    // CRC-16/XMODEM: polynomial 0x1021, initial value 0, no reflection, no final XOR.
    static quint16 crc16(const char *data, int length);
    static quint16 crc16(const QByteArray &data) { return crc16(data.constData(), data.size()); }
    static quint8 checksum(const char *data, int length);
    static quint8 checksum(const QByteArray &data) { return checksum(data.constData(), data.size()); }

    // One block as it goes on the line: header, number, complement, data
    // (the first length bytes at data, at most size of them, filled up to
    // size), CRC high byte first or the sum.
    static QByteArray block(int number, const char *data, int length, int size, bool crcMode);
    static QByteArray block(int number, const QByteArray &data, int size, bool crcMode)
    {
        return block(number, data.constData(), data.size(), size, crcMode);
    }

private:
    void write(const QByteArray &bytes);
    void cancel();
    // After a first CAN: true when the receiver cancels (a second CAN, which
    // is acknowledged, or silence); any other byte comes back in *byte.
    bool receiverCancels(int *byte);
    int waitForStart(bool *crcMode);
    int sendBlocks(const QByteArray &image, bool crcMode);
    int sendBlock(const QByteArray &bytes);
    int endTransfer(int sent);
    bool takeThroughEcho(const QByteArray &wire, QByteArray *tail);
    bool lineHungUp() const;

    QIODevice *m_port;
    Hooks m_hooks;
    Timing m_timing;
};
