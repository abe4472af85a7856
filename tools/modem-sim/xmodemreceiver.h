#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

// How the modem's loader misbehaves during one transfer. Block numbers count
// the image's blocks from 1 (they do not wrap); 0 means "never".
struct LoaderFaults
{
    bool startWithNak = false;  // ask for the 8-bit sum instead of CRC-16
    bool neverStart = false;    // send no start request at all
    int dropBlock = 0;          // block N is not taken in (as if it never came)
    int corruptBlock = 0;       // block N arrives damaged and is refused with NAK
    int loseAck = 0;            // block N is taken, its ACK is lost on the line
    int strayAfter = 0;         // a stray byte goes out before the ACK of block N
    int cancelAt = 0;           // CAN CAN instead of the ACK of block N
    int canThenSilenceAt = 0;   // one CAN instead of the ACK of block N, then silence
    int silentFrom = 0;         // no answer at all from block N on
    bool noEotAck = false;      // EOT is never acknowledged
    int unplugAt = 0;           // the port goes away when block N arrives
    int unplugBackMs = -1;      // ... and comes back after that time
    bool errorAfter = false;    // ERROR after the transfer
    QByteArray expectedSha256;  // ERROR after the transfer when the image differs (hex)
};

// What one transfer came to, for the transcript.
struct LoaderReport
{
    QString end;          // ok, error, cancelled, abandoned, unplugged, refused
    bool crcMode = true;
    int received = 0;     // blocks that arrived, repeats and damaged ones included
    int blocks = 0;       // blocks taken in
    int bytes = 0;        // data bytes taken in, fill included
    int fill = 0;         // trailing fill bytes
    int naks = 0;
    int duplicates = 0;
    QByteArray sha256;    // of the image without its trailing fill (hex)
    qint64 dataUs = 0;    // from the first block's arrival to the last block's ACK, in microseconds
    qint64 wholeUs = 0;   // from the start request the sender answered to the EOT's ACK, in microseconds
    QByteArray image;     // everything taken in, fill included
};

// The receiving side of XMODEM-1K as the modem's loader speaks it: "C" (or
// NAK) every start interval until the first block, 1024- and 128-byte
// blocks with CRC-16 or the 8-bit sum, number and complement checked, a
// duplicate of the last block acknowledged and dropped, NAK after silence,
// EOT acknowledged and followed by OK or ERROR in the same write.
class XmodemReceiver : public QObject
{
    Q_OBJECT

public:
    struct Timing
    {
        int startIntervalMs = 1000;   // between start requests
        int startRequests = 60;       // then, one interval later, the loader gives up
        int silenceMs = 1500;         // silence inside a transfer earns a NAK
        int silentNaks = 10;          // then the loader gives up
    };

    explicit XmodemReceiver(QObject *parent = nullptr);

    void setTiming(const Timing &timing) { m_timing = timing; }
    bool isActive() const { return m_state != State::Idle; }

    // Opens the loader; the first start request goes out at once, in one
    // write with lead (the echo of the command that opened it, as many real
    // loaders send it).
    void start(const LoaderFaults &faults, const QByteArray &lead = QByteArray());
    void receive(const QByteArray &bytes);
    // The port went away: the transfer ends without a word.
    void abort(const QString &end);

signals:
    void send(const QByteArray &bytes);
    void unplugRequested(int backAfterMs);
    void finished(const LoaderReport &report);

private:
    enum class State { Idle, Starting, Receiving, Mute };

    void sendStartRequest(const QByteArray &lead = QByteArray());
    void silenceElapsed();
    void processBuffer();
    // A whole block in the buffer: its length, or 0 while it is incomplete.
    int completeBlockLength() const;
    void takeBlock(const QByteArray &block);
    void answerBlock(int ordinal);
    void endOfTransfer();
    void finish(const QString &end);
    void sealReport();
    void nak();
    bool blockValid(const QByteArray &block, int dataSize) const;

    Timing m_timing;
    LoaderFaults m_faults;
    State m_state = State::Idle;
    QTimer m_startTimer;
    QTimer m_silenceTimer;
    QByteArray m_buffer;
    LoaderReport m_report;
    int m_expected = 1;          // number of the next block (wraps at 256)
    int m_startRequests = 0;
    int m_silentNaks = 0;
    QElapsedTimer m_sinceFirstBlock;
    QElapsedTimer m_sinceStartRequest;
    bool m_faultSpent[16] = {};
};
