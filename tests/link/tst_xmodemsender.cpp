// The XMODEM-1K sender: the blocks it puts on the line and how it answers a
// receiver byte by byte (a scripted receiver), the modem simulator's loader
// and its faults, and lrzsz's rx and sx as independent other ends.
#include "link/xmodemsender.h"
#include "scriptedline.h"
#include "simulatedmodem.h"
#include "xmodemline.h"

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

namespace {

// Short names for the sender's control bytes, so that scripts and expectations use the same values
// as the code under test.
const char soh = XmodemSender::soh;
const char stx = XmodemSender::stx;
const char eot = XmodemSender::eot;
const char ack = XmodemSender::ack;
const char nak = XmodemSender::nak;
const char can = XmodemSender::can;

// Lower-case hex, the form in which the simulator's transfer records and its expect-sha256 option
// are compared here.
QByteArray sha256(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// A receiver played by the test, with the sender's hooks.
class ScriptedReceiver : public ScriptedLine
{
public:
    // The blocks among the writes.
    QList<QByteArray> blocks() const
    {
        // Size tells blocks from everything else: the shortest block is 3 + 128 + 1 = 132 bytes,
        // while EOT, ACK, three CAN and the loader command stay far below 100.
        QList<QByteArray> result;
        for (const QByteArray &bytes : written) {
            if (bytes.size() > 100)
                result << bytes;
        }
        return result;
    }

    // The waits use qWait, which runs the event loop, so that answers scheduled with arriveLater
    // can come in meanwhile. The first is cut to 5 ms at a time, whatever was asked for, and the
    // second lasts as long as requested. The hooks hold this object's address: it must outlive the
    // sender that uses them.
    XmodemSender::Hooks hooks()
    {
        return {[](int ms) { QTest::qWait(qMin(ms, 5)); },
                [this] { return present; },
                [](int ms) { QTest::qWait(ms); },
                [] {},
                [this](int sent) { acknowledged << sent; }};
    }

    // Set to false by a test to play a port that has been unplugged.
    bool present = true;
    // The totals reported as blocks were acknowledged, in order; the last one equals the result of
    // a successful send.
    QList<int> acknowledged;
};

// Opens service mode, which the loader command needs.
bool login(QSerialPort &port)
{
    const QByteArray command("at$orv_pwd=1738\r");
    port.write(command);
    AtAnswer answer(command);
    QByteArray incoming;
    // One deadline of ten seconds for the whole answer, not for each read, so a modem that keeps
    // sending without an end cannot hold the test.
    QDeadlineTimer deadline(10000);
    while (!answer.isAnswered() && !deadline.hasExpired()) {
        // At least 1 ms is asked for, even when the deadline passes between the loop's check and
        // this call.
        if (port.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
            incoming += port.readAll();
        // feed() tells how many bytes it has taken; the others stay in front and are offered again
        // together with what arrives next.
        incoming.remove(0, answer.feed(incoming));
    }
    return answer.outcome() == AtAnswer::Outcome::Ok;
}

// A transfer right after the echo of the loader command, timed from the echo
// to the first block's ACK.
struct UploadAfterEcho
{
    // The sender's hook holds the address of this object, so it has to stay where it was made. The
    // sender is declared last and is therefore built after the clock and the time that the hook
    // uses.
    explicit UploadAfterEcho(XmodemLine &line)
        : sender(&line.port, timedHooks(line))
    {
    }

    XmodemSender::Hooks timedHooks(XmodemLine &line)
    {
        // Starts from the line's hooks and replaces blockAcknowledged rather than adding to it:
        // the line's own hook of that name is not called during such an upload.
        XmodemSender::Hooks hooks = line.hooks();
        hooks.blockAcknowledged = [this](int) {
            // Below 0 means no block has been acknowledged yet; later ACKs leave the first time as
            // it is.
            if (firstAcknowledgedMs < 0)
                firstAcknowledgedMs = sinceEcho.elapsed();
        };
        return hooks;
    }

    int send(const QByteArray &image)
    {
        // The clock starts here, so this has to be called right after sendAndWaitEcho has
        // returned, with nothing slow in between.
        sinceEcho.start();
        return sender.send(image);
    }

    // A transfer without any ACK keeps its -1 and counts as not started in time.
    bool startedWithinASecond() const { return firstAcknowledgedMs >= 0 && firstAcknowledgedMs < 1000; }

    QElapsedTimer sinceEcho;
    qint64 firstAcknowledgedMs = -1;
    XmodemSender sender;
};

// A receiver that asks with "C" (or NAK) and acknowledges everything.
void acknowledgeEverything(ScriptedReceiver &receiver, char start = 'C')
{
    // The start request is queued before send() is called and waits there for it.
    receiver.arrive(QByteArray(1, start));
    // Answers blocks and EOT and stays silent to the rest, such as the three CAN of a sender that
    // gives up. The receiver is held by reference and has to live as long as the handler.
    receiver.onWrite = [&receiver](const QByteArray &bytes) {
        if (bytes.size() > 100 || bytes == QByteArray(1, eot))
            receiver.arrive(QByteArray(1, ack));
    };
}


// A receiver played by the test on the master side of a pseudo-terminal, in
// a thread of its own, for the sender on a real port: it takes each block
// whole and answers the n-th transmission of a block with the n-th script
// entry (later ones and EOT with ACK), the entry's pieces written apart, so
// that the sender meets them in separate reads. What the sender writes
// besides blocks and EOT is kept.
class ThreadReceiver
{
public:
    explicit ThreadReceiver(const QList<QList<QByteArray>> &script)
        : m_script(script)
    {
        // O_NOCTTY keeps the pseudo-terminal from becoming the controlling terminal of the test.
        // If any step fails, device stays empty, which the test checks before it goes on.
        m_master = posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master >= 0 && grantpt(m_master) == 0 && unlockpt(m_master) == 0)
            device = QString::fromLocal8Bit(ptsname(m_master));
    }

    ~ThreadReceiver()
    {
        // The thread must have ended before the master is closed, since run() uses the descriptor
        // until it sees m_stop. Without start() there is no thread to join.
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_master >= 0)
            ::close(m_master);
    }

    // After the port is open: the receiver asks for CRC mode and starts.
    void start()
    {
        // Written before the thread exists, so the two never write to the master at the same time.
        send("C");
        m_thread = std::thread([this] { run(); });
    }

    // Counts every sending of a block, repeats included.
    int transmissions() const { return m_transmissions; }
    QByteArray other() const
    {
        // Returns a copy under the lock, because run() may be adding to it in its own thread.
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_other;
    }

    QString device;

private:
    // GCC can warn about an ignored result of write() even behind a cast to void; the ! turns it
    // into a value that the cast does discard.
    void send(const QByteArray &bytes) { (void)!::write(m_master, bytes.constData(), size_t(bytes.size())); }

    void run()
    {
        QByteArray buffer;
        // The length with a two-byte CRC, which fits because start() asks with "C"; after a NAK
        // start the blocks would be one byte shorter and the split below would be wrong.
        const int blockLength = 3 + XmodemSender::blockSize + 2;
        while (!m_stop) {
            // Wakes up after 20 ms at the latest, so that the destructor does not wait long for
            // m_stop to be noticed.
            pollfd line{m_master, POLLIN, 0};
            if (::poll(&line, 1, 20) <= 0 || !(line.revents & POLLIN))
                continue;
            char chunk[4096];
            const ssize_t got = ::read(m_master, chunk, sizeof chunk);
            if (got <= 0)
                continue;
            buffer.append(chunk, int(got));
            // One read may hold part of a block, or a block and what follows it, so the buffer is
            // worked off from the front until it is empty or a block in it is incomplete.
            while (!buffer.isEmpty()) {
                if (buffer.at(0) == stx) {
                    // Wait for the rest of the block; the bytes stay in the buffer for the next
                    // read.
                    if (buffer.size() < blockLength)
                        break;
                    buffer.remove(0, blockLength);
                    // Counted before the answer goes out: when the sender has acted on an answer,
                    // transmissions() already includes the block it belongs to.
                    const int index = m_transmissions++;
                    const QList<QByteArray> pieces = index < m_script.size() ? m_script.at(index)
                                                                             : QList<QByteArray>{QByteArray(1, ack)};
                    for (int i = 0; i < pieces.size(); ++i) {
                        // The pause lies between the pieces and not before the first one, so that
                        // the sender reads them apart.
                        if (i > 0)
                            std::this_thread::sleep_for(std::chrono::milliseconds(30));
                        send(pieces.at(i));
                    }
                } else {
                    if (buffer.at(0) == eot)
                        send(QByteArray(1, ack));
                    else {
                        const std::lock_guard<std::mutex> lock(m_mutex);
                        // Kept byte by byte for the test to compare. A short block would end up
                        // here as well, but the 2000-byte image used with this receiver makes
                        // none.
                        m_other += buffer.at(0);
                    }
                    buffer.remove(0, 1);
                }
            }
        }
    }

    const QList<QList<QByteArray>> m_script;
    int m_master = -1;
    std::thread m_thread;
    // Atomic, as is the counter below: written in one thread and read in another without the
    // mutex.
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_transmissions{0};
    mutable std::mutex m_mutex;
    QByteArray m_other;
};

} // namespace

class XmodemSenderTest : public QObject
{
    Q_OBJECT

private slots:
    // Known values of CRC-16/XMODEM (its catalogue's check value, and values
    // from an implementation of others, Python's binascii.crc_hqx with 0).
    void crcIsXmodemCrc_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("expected");
        QByteArray allValues;
        for (int value = 0; value < 256; ++value)
            allValues += char(value);
        QTest::newRow("check value") << QByteArrayLiteral("123456789") << 0x31C3;
        // No data gives the start value, 0. A variant that starts at 0xFFFF would differ here and
        // for the single zero byte below.
        QTest::newRow("nothing") << QByteArray() << 0x0000;
        QTest::newRow("A") << QByteArrayLiteral("A") << 0x58E5;
        QTest::newRow("a zero byte") << QByteArray(1, '\0') << 0x0000;
        QTest::newRow("0xFF") << QByteArray(1, char(0xFF)) << 0x1EF0;
        // The two sizes of a block's data, filled entirely with the fill byte.
        QTest::newRow("a short block of fill") << QByteArray(128, XmodemSender::fill) << 0xF8B0;
        QTest::newRow("a block of fill") << QByteArray(1024, XmodemSender::fill) << 0xFC96;
        QTest::newRow("every byte value in turn") << allValues << 0x7E55;
    }

    void crcIsXmodemCrc()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, expected);
        QCOMPARE(XmodemSender::crc16(data), quint16(expected));
    }

    void checksumIsAnEightBitSum()
    {
        // 0xFF + 0x02 = 0x101, of which the low eight bits, 0x01, remain.
        QCOMPARE(XmodemSender::checksum(QByteArray("\xff\x02", 2)), quint8(0x01));
        // 1024 is four times 256, so a block of one repeated byte adds up to 0 whatever that byte
        // is.
        QCOMPARE(XmodemSender::checksum(QByteArray(1024, XmodemSender::fill)), quint8(0x00));
        // The digits are 49 to 57 and add up to 477, that is 0x1DD, which leaves 0xDD.
        QCOMPARE(XmodemSender::checksum(QByteArrayLiteral("123456789")), quint8(0xDD));
    }

    void blocksFollowTheImage_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<char>("start");
        // What send() returns is the number of data bytes in the blocks, fill included, not the
        // size of the image: 1025 bytes give 2048.
        QTest::addColumn<int>("expectedResult");
        QTest::addColumn<int>("expectedBlocks");

        QTest::newRow("empty: one short block of fill") << 0 << 'C' << 128 << 1;
        QTest::newRow("one byte") << 1 << 'C' << 1024 << 1;
        // An image that ends on a block boundary is followed by a short block of nothing but fill:
        // 1024 + 128 = 1152. The empty image is the same case with no full block before it.
        QTest::newRow("exactly 1024: full block, then a short one") << 1024 << 'C' << 1152 << 2;
        QTest::newRow("1025: two full blocks") << 1025 << 'C' << 2048 << 2;
        // 300 full blocks and one with the last 5 bytes. Block 256 carries number 0 and block 301
        // carries 45.
        QTest::newRow("over 255 blocks: numbers wrap") << 300 * 1024 + 5 << 'C' << 301 * 1024 << 301;
        QTest::newRow("NAK start: 8-bit sums") << 2000 << nak << 2048 << 2;
    }

    void blocksFollowTheImage()
    {
        QFETCH(int, size);
        QFETCH(char, start);
        QFETCH(int, expectedResult);
        QFETCH(int, expectedBlocks);
        const QByteArray image = randomImage(size);
        ScriptedReceiver receiver;
        acknowledgeEverything(receiver, start);
        XmodemSender sender(&receiver, receiver.hooks());
        sender.setTiming(XmodemLine::fastTiming());

        QCOMPARE(sender.send(image), expectedResult);

        const bool crc = start == 'C';
        const QList<QByteArray> blocks = receiver.blocks();
        QCOMPARE(blocks.size(), expectedBlocks);
        QByteArray data;
        for (int i = 0; i < blocks.size(); ++i) {
            const QByteArray &block = blocks.at(i);
            // The first byte tells the size of the data, and the length of the whole block must
            // agree with it: 1029 bytes for a full block with CRC, 133 for a short one.
            const int dataSize = block.at(0) == stx ? 1024 : 128;
            QCOMPARE(block.size(), 3 + dataSize + (crc ? 2 : 1));
            // Numbering starts at 1 and goes on through 0 after 255; the third byte is the
            // complement, so that the two always add up to 255.
            const int number = (i + 1) % 256;
            QCOMPARE(quint8(block.at(1)), quint8(number));
            QCOMPARE(quint8(block.at(2)), quint8(255 - number));
            const QByteArray payload = block.mid(3, dataSize);
            if (crc) {
                const quint16 sum = XmodemSender::crc16(payload);
                // The CRC goes out with its high byte first.
                QCOMPARE(quint8(block.at(3 + dataSize)), quint8(sum >> 8));
                QCOMPARE(quint8(block.at(4 + dataSize)), quint8(sum & 0xFF));
            } else {
                QCOMPARE(quint8(block.at(3 + dataSize)), XmodemSender::checksum(payload));
            }
            data += payload;
        }
        // Only the block for an image ending on a boundary is short.
        QCOMPARE(blocks.last().at(0) == soh, size % 1024 == 0);
        // The data of all blocks in a row must be the image with nothing but fill behind it, which
        // also rules out a lost or repeated block.
        QVERIFY(isImageThenFill(data, image));
        QCOMPARE(data.size(), expectedResult);
        // EOT is acknowledged at once, so it goes out once and nothing is written after it.
        QCOMPARE(receiver.written.last(), QByteArray(1, eot));
        QCOMPARE(receiver.acknowledged.last(), expectedResult);
    }

    // What the sender does after a block, answer by answer.
    void answersToABlock_data()
    {
        QTest::addColumn<QList<QByteArray>>("answers");
        QTest::addColumn<int>("expectedResult");
        QTest::addColumn<int>("expectedBlockWrites");
        QTest::addColumn<QByteArray>("expectedAfterBlocks");
        // Above 0: one answer every spacingMs from the first sending of the block
        // on; -1: each sending of the block answered at once, in turn.
        QTest::addColumn<int>("spacingMs");

        // An empty entry stands for silence during one answer wait.
        const QByteArray none;
        const QByteArray threeCan(3, can);
        QList<QByteArray> tenSilences;
        for (int i = 0; i < 10; ++i)
            tenSilences << none;
        QList<QByteArray> tenNaks;
        for (int i = 0; i < 10; ++i)
            tenNaks << QByteArray(1, nak);

        // With 130 ms between them the answers are due at 10 ms and 140 ms. The first wait of 100
        // ms runs out in silence, and the ACK falls into the second while the block has been
        // written once.
        QTest::newRow("time-out, then ACK: not sent again")
                << QList<QByteArray>{none, QByteArray(1, ack)} << 1024 << 1 << QByteArray(1, eot) << 130;
        QTest::newRow("NAK: sent again") << QList<QByteArray>{QByteArray(1, nak), QByteArray(1, ack)} << 1024 << 2
                                         << QByteArray(1, eot) << 130;
        QTest::newRow("stray byte: counted, not sent again")
                << QList<QByteArray>{QByteArray("x"), QByteArray(1, ack)} << 1024 << 1 << QByteArray(1, eot) << 130;
        // Silence does not bring the block out again: after ten waits there has been one sending,
        // and then the three CAN.
        QTest::newRow("ten time-outs: three CAN") << tenSilences << int(XmodemSender::BlockRefused) << 1 << threeCan << 130;
        // Each NAK comes within the wait after the block went out again, even
        // when a busy machine holds the test for longer than a wait.
        QTest::newRow("ten NAKs: three CAN") << tenNaks << int(XmodemSender::BlockRefused) << 10 << threeCan << -1;
        // Two CAN are a cancellation, which the sender confirms with one ACK. A single CAN
        // followed by silence has the same result but gets no reply.
        QTest::newRow("CAN CAN: one ACK") << QList<QByteArray>{QByteArray(2, can)} << int(XmodemSender::Cancelled)
                                          << 1 << QByteArray(1, ack) << 130;
        QTest::newRow("one CAN, then silence: nothing more")
                << QList<QByteArray>{QByteArray(1, can)} << int(XmodemSender::Cancelled) << 1 << QByteArray() << 130;
        // A CAN followed by something else is no cancellation: the NAK behind it still counts, and
        // the block goes out a second time.
        QTest::newRow("CAN, then NAK: sent again")
                << QList<QByteArray>{QByteArray(1, can) + nak, QByteArray(1, ack)} << 1024 << 2 << QByteArray(1, eot) << 130;
    }

    void answersToABlock()
    {
        QFETCH(QList<QByteArray>, answers);
        QFETCH(int, expectedResult);
        QFETCH(int, expectedBlockWrites);
        QFETCH(QByteArray, expectedAfterBlocks);
        QFETCH(int, spacingMs);
        ScriptedReceiver receiver;
        receiver.arrive("C");
        // The answers come one per answer wait (100 ms), from the first sending
        // of the block on; an empty one lets that wait run out.
        bool scheduled = false;
        int answered = 0;
        receiver.onWrite = [&](const QByteArray &bytes) {
            // At once mode: every sending of the block takes the next answer from the list, so no
            // clock is involved.
            if (bytes.size() > 100 && spacingMs < 0) {
                if (answered < answers.size())
                    receiver.arrive(answers.at(answered++));
            } else if (bytes.size() > 100 && !scheduled) {
                // The whole schedule hangs on the first sending; a block sent again must not start
                // it anew.
                scheduled = true;
                for (int i = 0; i < answers.size(); ++i) {
                    // Nothing is scheduled for an empty entry, but its place in time is kept,
                    // because the moment depends on the index.
                    if (!answers.at(i).isEmpty())
                        receiver.arriveLater(answers.at(i), 10 + i * spacingMs);
                }
            } else if (bytes == QByteArray(1, eot)) {
                receiver.arrive(QByteArray(1, ack));
            }
        };
        XmodemSender sender(&receiver, receiver.hooks());
        sender.setTiming(XmodemLine::fastTiming());

        // 1000 bytes fit into a single block, so a successful transfer returns 1024.
        QCOMPARE(sender.send(randomImage(1000)), expectedResult);
        QCOMPARE(receiver.blocks().size(), expectedBlockWrites);
        QByteArray after;
        // A block sent again has the same bytes, so the last match is its last sending. What was
        // written after it, joined together, shows how the sender closed the transfer.
        const int lastBlock = receiver.written.lastIndexOf(receiver.blocks().last());
        for (int i = lastBlock + 1; i < receiver.written.size(); ++i)
            after += receiver.written.at(i);
        QCOMPARE(after, expectedAfterBlocks);
    }

    void startRequests_data()
    {
        QTest::addColumn<QByteArray>("beforeStart");
        QTest::addColumn<int>("expectedResult");
        QTest::addColumn<QByteArray>("expectedWritten");

        // Five wrong bytes come before the C, fewer than the ten that end the attempt.
        QTest::newRow("noise, then C") << QByteArray("\r\nxyz") + 'C' << 1024 << QByteArray();
        QTest::newRow("CAN CAN: one ACK") << QByteArray(2, can) << int(XmodemSender::Cancelled) << QByteArray(1, ack);
        QTest::newRow("one CAN, then silence") << QByteArray(1, can) << int(XmodemSender::Cancelled) << QByteArray();
        QTest::newRow("ten wrong bytes: three CAN") << QByteArray(10, 'x') << int(XmodemSender::NoStart)
                                                    << QByteArray(3, can);
        // Ten waits without a byte lead to the same end as ten wrong bytes.
        QTest::newRow("silence: three CAN") << QByteArray() << int(XmodemSender::NoStart) << QByteArray(3, can);
    }

    void startRequests()
    {
        QFETCH(QByteArray, beforeStart);
        QFETCH(int, expectedResult);
        QFETCH(QByteArray, expectedWritten);
        ScriptedReceiver receiver;
        receiver.arrive(beforeStart);
        receiver.onWrite = [&receiver](const QByteArray &bytes) {
            if (bytes.size() > 100 || bytes == QByteArray(1, eot))
                receiver.arrive(QByteArray(1, ack));
        };
        XmodemSender sender(&receiver, receiver.hooks());
        sender.setTiming(XmodemLine::fastTiming());
        QCOMPARE(sender.send(randomImage(10)), expectedResult);
        // A transfer that succeeds has written its block and EOT, so the expected bytes are
        // compared just for failures.
        if (expectedResult < 0)
            QCOMPARE(receiver.written.join(), expectedWritten);
    }

    void endOfTransfer()
    {
        // EOT goes out until it is acknowledged, ten times at most.
        ScriptedReceiver receiver;
        acknowledgeEverything(receiver);
        int eots = 0;
        // Takes the place of the handler set above, whose queued "C" is still used. The count goes
        // up inside the second condition: the first two EOT fall through to the NAK and the third
        // gets the ACK.
        receiver.onWrite = [&](const QByteArray &bytes) {
            if (bytes.size() > 100)
                receiver.arrive(QByteArray(1, ack));
            else if (bytes == QByteArray(1, eot) && ++eots == 3)
                receiver.arrive(QByteArray(1, ack));
            else if (bytes == QByteArray(1, eot))
                receiver.arrive(QByteArray(1, nak));
        };
        XmodemSender sender(&receiver, receiver.hooks());
        sender.setTiming(XmodemLine::fastTiming());
        QCOMPARE(sender.send(randomImage(100)), 1024);
        QCOMPARE(eots, 3);

        // A second transfer with the same sender and receiver. It needs a "C" of its own, and this
        // time EOT is counted but never answered.
        eots = 0;
        receiver.onWrite = [&](const QByteArray &bytes) {
            if (bytes.size() > 100)
                receiver.arrive(QByteArray(1, ack));
            else if (bytes == QByteArray(1, eot))
                ++eots;
        };
        receiver.arrive("C");
        QCOMPARE(sender.send(randomImage(100)), int(XmodemSender::EndRefused));
        QCOMPARE(eots, 10);
    }

    void portLostWhileWaiting()
    {
        // Gone during a block: three CAN and -4; gone before the start: -2.
        ScriptedReceiver receiver;
        receiver.arrive("C");
        // The port goes away as the block is written, so no answer follows; the three CAN are
        // written all the same.
        receiver.onWrite = [&receiver](const QByteArray &bytes) {
            if (bytes.size() > 100)
                receiver.present = false;
        };
        XmodemSender sender(&receiver, receiver.hooks());
        sender.setTiming(XmodemLine::fastTiming());
        QCOMPARE(sender.send(randomImage(100)), int(XmodemSender::BlockRefused));
        QVERIFY(receiver.written.join().endsWith(QByteArray(3, can)));

        ScriptedReceiver gone;
        // With no port from the beginning, even the wait for a start request has to end, with its
        // own result.
        gone.present = false;
        XmodemSender senderToNobody(&gone, gone.hooks());
        senderToNobody.setTiming(XmodemLine::fastTiming());
        QCOMPARE(senderToNobody.send(randomImage(100)), int(XmodemSender::NoStart));
    }

    void answerAfterTheTransferIsKept()
    {
        // The modem's ERROR came in one piece with the EOT's ACK: the ACK ends
        // the transfer, the ERROR is still there for the answer.
        ScriptedReceiver receiver;
        receiver.arrive("C");
        receiver.onWrite = [&receiver](const QByteArray &bytes) {
            if (bytes.size() > 100)
                receiver.arrive(QByteArray(1, ack));
            else if (bytes == QByteArray(1, eot))
                receiver.arrive(QByteArray(1, ack) + "\r\nERROR\r\n");
        };
        XmodemSender sender(&receiver, receiver.hooks());
        sender.setTiming(XmodemLine::fastTiming());
        QCOMPARE(sender.send(randomImage(100)), 1024);
        // The ERROR was read together with the ACK but must not be thrown away with the end of the
        // transfer: collectAnswer() finds it there.
        const AtAnswer answer = sender.collectAnswer(500);
        QCOMPARE(answer.outcome(), AtAnswer::Outcome::Error);

        // Silence leaves the outcome open.
        QElapsedTimer waited;
        waited.start();
        QCOMPARE(sender.collectAnswer(300).outcome(), AtAnswer::Outcome::Pending);
        // The wait has to last its full time when nothing comes; ten milliseconds are allowed for
        // the coarseness of timers.
        QVERIFY(waited.elapsed() >= 290);
    }

    void echoOfTheLoaderCommand()
    {
        ScriptedReceiver receiver;
        // The echo comes back after 50 ms with a line end before it and the loader's "C" attached.
        receiver.onWrite = [&receiver](const QByteArray &bytes) { receiver.arriveLater("\r\n" + bytes + "C", 50); };
        XmodemSender sender(&receiver, receiver.hooks());
        QVERIFY(sender.sendAndWaitEcho("at$frm_load=u\r", 2000));
        QCOMPARE(receiver.written.first(), QByteArray("at$frm_load=u\r"));

        ScriptedReceiver silent;
        XmodemSender unanswered(&silent, silent.hooks());
        // Without an echo the call must fail, and not before its time has run out; 50 ms of
        // tolerance are given.
        QElapsedTimer waited;
        waited.start();
        QVERIFY(!unanswered.sendAndWaitEcho("at$frm_load=u\r", 1200));
        QVERIFY(waited.elapsed() >= 1150);
    }

    // A modem chattering before its echo, the echo cut anywhere between two
    // arrivals: it is still found, and the loader's "C" that came in the same
    // piece as the echo's end is left for the start of the transfer.
    void echoAfterChatterInPieces_data()
    {
        QTest::addColumn<int>("chatter");
        QTest::addColumn<int>("cut");
        QTest::newRow("no chatter, echo whole") << 0 << 0;
        // The chatter is made of "a", which is also the first letter of the command, so every byte
        // of it could be the start of the echo.
        QTest::newRow("chatter, echo whole after it") << 200000 << 0;
        QTest::newRow("echo cut after its first byte") << 5000 << 1;
        // The command is 14 characters long; after 13 just the carriage return is left for the
        // second arrival.
        QTest::newRow("echo cut before its last byte") << 5000 << 13;
        QTest::newRow("echo cut in the middle") << 5000 << 7;
    }

    void echoAfterChatterInPieces()
    {
        QFETCH(int, chatter);
        QFETCH(int, cut);
        const QByteArray command("at$frm_load=u\r");
        const QByteArray arriving = QByteArray(chatter, 'a') + "\r\n" + command + "C";
        // The 2 stands for the line end before the echo. A cut of 0 therefore puts the whole echo
        // into the second arrival.
        const int split = chatter + 2 + cut;
        ScriptedReceiver receiver;
        receiver.onWrite = [&](const QByteArray &) {
            receiver.arriveLater(arriving.left(split), 10);
            receiver.arriveLater(arriving.mid(split), 60);
        };
        XmodemSender sender(&receiver, receiver.hooks());
        QVERIFY(sender.sendAndWaitEcho(command, 2000));
        int byte = 0;
        // Still there as the next byte: the search for the echo must not take more than the echo
        // itself.
        QCOMPARE(sender.waitForByte(&byte, 1000), 1);
        QCOMPARE(char(byte), 'C');

        // The same two halves with a byte between them are no echo.
        if (cut == 0)
            return;
        ScriptedReceiver stammering;
        // With a cut of 0 the extra byte would come before the echo and not inside it, which is
        // why that row has returned already. Here it breaks the echo, and two halves that do not
        // touch must not be joined.
        stammering.onWrite = [&](const QByteArray &) {
            stammering.arriveLater(arriving.left(split), 10);
            stammering.arriveLater("x" + arriving.mid(split), 60);
        };
        XmodemSender unanswered(&stammering, stammering.hooks());
        QVERIFY(!unanswered.sendAndWaitEcho(command, 300));
    }

    // The simulator's loader, opened by its control line, with a fault on
    // the line; the sender runs with its waits a tenth as long.
    void againstTheSimulatorsLoader_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("expectedResult");
        // How the loader itself saw the transfer end, which is compared in every row; the two
        // counts after it matter for successful transfers alone.
        QTest::addColumn<QString>("expectedEnd");
        QTest::addColumn<int>("extraTransmissions");
        QTest::addColumn<int>("expectedDuplicates");
        QTest::addColumn<QString>("expectedAnswer");

        // Fills the column of extra transmissions in the rows that fail, where it is not compared.
        const int fail = 0;
        QTest::newRow("clean") << QString() << 5000 << 5120 << "ok" << 0 << 0 << "OK";
        QTest::newRow("empty image") << QString() << 0 << 128 << "ok" << 0 << 0 << "OK";
        QTest::newRow("exactly 1024") << QString() << 1024 << 1152 << "ok" << 0 << 0 << "OK";
        QTest::newRow("1025") << QString() << 1025 << 2048 << "ok" << 0 << 0 << "OK";
        QTest::newRow("over 255 blocks") << QString() << 260 * 1024 + 1 << 261 * 1024 << "ok" << 0 << 0 << "OK";
        QTest::newRow("start with NAK") << "start-nak" << 3000 << 3072 << "ok" << 0 << 0 << "OK";
        // 5000 bytes make five blocks. The loader misses the second, and its NAK brings it out
        // once more: one extra transmission and no duplicate, since the first never counted as
        // received twice.
        QTest::newRow("dropped block: NAK after silence") << "drop-block 2" << 5000 << 5120 << "ok" << 1 << 0 << "OK";
        QTest::newRow("corrupt block") << "corrupt-block 3" << 5000 << 5120 << "ok" << 1 << 0 << "OK";
        // The loader has the block but its ACK is lost, so the block comes a second time and has
        // to be recognised by its number and dropped.
        QTest::newRow("lost ACK: duplicate dropped") << "lose-ack 2" << 5000 << 5120 << "ok" << 1 << 1 << "OK";
        QTest::newRow("stray byte after a block") << "stray-after 2" << 5000 << 5120 << "ok" << 0 << 0 << "OK";
        // The transfer itself succeeds and returns its size; the modem's verdict on the image
        // comes separately, in the answer collected afterwards.
        QTest::newRow("error after the transfer") << "error-after" << 5000 << 5120 << "error" << 0 << 0 << "ERROR";
        QTest::newRow("never starts") << "never-start" << 5000 << int(XmodemSender::NoStart) << "cancelled" << fail
                                      << 0 << "";
        QTest::newRow("CAN CAN") << "cancel-at 2" << 5000 << int(XmodemSender::Cancelled) << "cancelled" << fail << 0
                                 << "";
        QTest::newRow("one CAN, then silence") << "can-then-silence 2" << 5000 << int(XmodemSender::Cancelled)
                                               << "cancelled" << fail << 0 << "";
        QTest::newRow("silent from a block") << "silent-from 3" << 5000 << int(XmodemSender::BlockRefused)
                                             << "cancelled" << fail << 0 << "";
        QTest::newRow("no ACK for EOT") << "no-eot-ack" << 5000 << int(XmodemSender::EndRefused) << "abandoned" << fail
                                        << 0 << "";
        QTest::newRow("port lost mid-transfer") << "unplug-at 3" << 5000 << int(XmodemSender::BlockRefused)
                                                << "unplugged" << fail << 0 << "";
    }

    void againstTheSimulatorsLoader()
    {
        QFETCH(QString, fault);
        QFETCH(int, size);
        QFETCH(int, expectedResult);
        QFETCH(QString, expectedEnd);
        QFETCH(int, extraTransmissions);
        QFETCH(int, expectedDuplicates);
        QFETCH(QString, expectedAnswer);

        TestEnvironment environment;
        SimulatedModem modem(environment);
        // Silence earns a NAK after five of the sender's answer waits, well
        // before the sender's ten run out; a busy machine may hold either side
        // for a second without a NAK that no fault caused. A loader left
        // without EOT gives up after eleven such silences.
        modem.setExtraArguments({QStringLiteral("--loader-start-ms"), QStringLiteral("100"),
                                 QStringLiteral("--loader-silence-ms"), QStringLiteral("2000")});
        if (!fault.isEmpty())
            modem.addMisbehaviour(QStringLiteral("at$frm_load=u count=1 ") + fault);
        // Arguments and faults are set before this; then the line is opened, and the loader comes
        // last, so that its start request meets an open port.
        QVERIFY(modem.start());
        XmodemLine line(modem.linkPath());
        QVERIFY(line.open());
        QVERIFY(modem.openLoader());

        const QByteArray image = randomImage(size);
        XmodemSender sender(&line.port, line.hooks());
        XmodemSender::Timing timing = XmodemLine::fastTiming();
        // The loader's 2000 ms of silence are five of these waits, and the sender gives up after
        // ten, 4000 ms. The two numbers belong together: a longer silence or a shorter wait would
        // let the sender give up before the NAK.
        timing.answerWaitMs = 400;
        sender.setTiming(timing);
        QCOMPARE(sender.send(image), expectedResult);
        const AtAnswer answer = sender.collectAnswer(expectedAnswer.isEmpty() ? 200 : 2000);

        // Eleven silences of 2000 ms are 22 seconds before the loader ends by itself, so this row
        // gets a far longer limit.
        if (expectedEnd == QLatin1String("abandoned"))
            QVERIFY(modem.waitForLoaderTransfers(1, 90000));
        else
            QVERIFY(modem.waitForLoaderTransfers(1));
        const LoaderTransfer transfer = modem.loaderTransfers().first();
        QCOMPARE(transfer.end, expectedEnd);
        if (expectedResult > 0) {
            QCOMPARE(transfer.mode, fault == QLatin1String("start-nak") ? QStringLiteral("checksum") : QStringLiteral("crc"));
            QCOMPARE(transfer.bytes, expectedResult);
            // received counts what came in with repeats, blocks what was kept; the difference is
            // what the fault cost.
            QCOMPARE(transfer.received, transfer.blocks + extraTransmissions);
            QCOMPARE(transfer.duplicates, expectedDuplicates);
            // This is the hash of the image without fill, while the stored image still has the
            // fill at its end.
            QCOMPARE(transfer.sha256, sha256(image));
            QVERIFY(isImageThenFill(modem.storedImage(), image));
            QCOMPARE(line.acknowledged.last(), expectedResult);
            QCOMPARE(QString::fromUtf8(answer.bytes().trimmed()), expectedAnswer);
        } else {
            // After a failed transfer an ERROR or no answer are both in order; an OK would mean
            // that the modem took an incomplete image.
            QVERIFY(answer.outcome() != AtAnswer::Outcome::Ok);
        }
    }

    // A loader that asks only once, its "C" in the same write as the echo of
    // the command that opened it: each upload starts on that "C", within a
    // second of the echo, and needs no retry.
    void loaderThatAsksOnceWithItsEcho()
    {
        TestEnvironment environment;
        SimulatedModem modem(environment);
        modem.setExtraArguments({QStringLiteral("--loader-glued-start"), QStringLiteral("--loader-start-requests"),
                                 QStringLiteral("1"), QStringLiteral("--loader-start-ms"), QStringLiteral("120000")});
        QVERIFY(modem.start());
        XmodemLine line(modem.linkPath());
        QVERIFY(line.open());
        // Done once; the ten uploads share the port and the modem, so anything one of them leaves
        // behind on the line would upset the next.
        QVERIFY(login(line.port));

        const QByteArray image = randomImage(5000);
        for (int transfers = 1; transfers <= 10; ++transfers) {
            // A new object each time, since the first ACK is recorded once per object.
            UploadAfterEcho upload(line);
            QVERIFY(upload.sender.sendAndWaitEcho("at$frm_load=u\r", 5000));
            QCOMPARE(upload.send(image), 5120);
            QVERIFY2(upload.startedWithinASecond(), qPrintable(QString::number(upload.firstAcknowledgedMs)));
            QCOMPARE(upload.sender.collectAnswer(2000).outcome(), AtAnswer::Outcome::Ok);
            QVERIFY(modem.waitForLoaderTransfers(transfers));
            const LoaderTransfer transfer = modem.loaderTransfers().last();
            QCOMPARE(transfer.end, QStringLiteral("ok"));
            // Equal counts show that no block was sent twice.
            QCOMPARE(transfer.received, transfer.blocks);
            QCOMPARE(transfer.sha256, sha256(image));
        }
    }

    void simulatorChecksTheImagesHash()
    {
        const QByteArray image = randomImage(3000);
        for (const bool same : {true, false}) {
            TestEnvironment environment;
            SimulatedModem modem(environment);
            // One byte more gives a different hash, which stands for an image that is not the
            // expected one.
            const QByteArray expected = same ? sha256(image) : sha256(image + 'x');
            modem.addMisbehaviour(QStringLiteral("at$frm_load=u expect-sha256 ") + QString::fromLatin1(expected));
            QVERIFY(modem.start());
            XmodemLine line(modem.linkPath());
            QVERIFY(line.open());
            QVERIFY(modem.openLoader());
            XmodemSender sender(&line.port, line.hooks());
            sender.setTiming(XmodemLine::fastTiming());
            // Both transfers run through without a fault, 3000 bytes in three blocks; the wrong
            // hash shows in the modem's answer and not in the sender's result.
            QCOMPARE(sender.send(image), 3072);
            QCOMPARE(sender.collectAnswer(2000).outcome(), same ? AtAnswer::Outcome::Ok : AtAnswer::Outcome::Error);
        }
    }

    // Answers on a real port, through the wait the window uses: pieces of
    // one answer that arrive in separate reads, and answers that arrive
    // together in one, mean what they mean byte by byte.
    void answersInPiecesOnARealLine_data()
    {
        // The outer list has an entry for each transmission, across block borders; the inner one
        // holds the pieces of that answer.
        QTest::addColumn<QList<QList<QByteArray>>>("script");
        QTest::addColumn<int>("expectedResult");
        QTest::addColumn<int>("expectedTransmissions");
        QTest::addColumn<QByteArray>("expectedOther");

        const QByteArray ackByte(1, ack);
        const QByteArray nakByte(1, nak);
        const QByteArray canByte(1, can);
        // 2000 bytes are two blocks. The first is refused and repeated, and the second falls
        // beyond the script and gets the ACK of default: three transmissions.
        QTest::newRow("NAK, then ACK for the block sent again")
                << QList<QList<QByteArray>>{{nakByte}, {ackByte}} << 2048 << 3 << QByteArray();
        // The ACK that confirms the cancellation is neither a block nor EOT, so the receiver keeps
        // it and it shows up in other().
        QTest::newRow("CAN and CAN in two reads: one ACK")
                << QList<QList<QByteArray>>{{canByte, canByte}} << int(XmodemSender::Cancelled) << 1 << ackByte;
        QTest::newRow("CAN, then NAK in another read: sent again")
                << QList<QList<QByteArray>>{{canByte, nakByte}, {ackByte}} << 2048 << 3 << QByteArray();
        QTest::newRow("CAN and NAK in one read: sent again")
                << QList<QList<QByteArray>>{{canByte + nak}, {ackByte}} << 2048 << 3 << QByteArray();
        // The stray byte costs an attempt but no transmission: two blocks, two sendings.
        QTest::newRow("stray byte and ACK in one read: not sent again")
                << QList<QList<QByteArray>>{{QByteArray("?") + ack}} << 2048 << 2 << QByteArray();
        QTest::newRow("stray byte, then ACK in another read: not sent again")
                << QList<QList<QByteArray>>{{QByteArray("?"), ackByte}} << 2048 << 2 << QByteArray();
    }

    void answersInPiecesOnARealLine()
    {
        QFETCH(QList<QList<QByteArray>>, script);
        QFETCH(int, expectedResult);
        QFETCH(int, expectedTransmissions);
        QFETCH(QByteArray, expectedOther);
        ThreadReceiver receiver(script);
        QVERIFY(!receiver.device.isEmpty());
        XmodemLine line(receiver.device);
        QVERIFY(line.open());
        // After the open, since the first "C" is written at once.
        receiver.start();
        XmodemSender sender(&line.port, line.hooks());
        // The pieces come well within the waits for them, however busy the machine.
        XmodemSender::Timing timing = XmodemLine::fastTiming();
        // Far more than the 30 ms between two pieces. With the short waits of the other tests, a
        // pause in the thread could pass for silence and change the outcome.
        timing.answerWaitMs = 2000;
        timing.cancelWaitMs = 2000;
        sender.setTiming(timing);

        QCOMPARE(sender.send(randomImage(2000)), expectedResult);
        QCOMPARE(receiver.transmissions(), expectedTransmissions);
        // The last byte may still be on its way through the pseudo-terminal when send() returns,
        // so it is waited for; the count above is already complete then.
        QTRY_COMPARE_WITH_TIMEOUT(receiver.other(), expectedOther, 10000);
    }

    // lrzsz's rx, a receiver written by others, behind a pseudo-terminal pair.
    void independentReceiverTakesTheImage_data()
    {
        QTest::addColumn<QString>("options");
        QTest::newRow("CRC") << "-c";
        // Without -c, rx asks with NAK and expects the 8-bit sum.
        QTest::newRow("checksum") << "";
        // rx then reports errors of its own making now and then, so blocks have to be sent again
        // and the file must still come out whole.
        QTest::newRow("CRC with errors on the line") << "-c --errors 8000";
    }

    void independentReceiverTakesTheImage()
    {
        QFETCH(QString, options);
        QVERIFY2(haveProgram("rx") && haveProgram("socat"), "rx (lrzsz) and socat: scripts/install-deps.sh");
        QTemporaryDir folder;
        LrzszOnLine rx(folder.path(), QStringLiteral("rx -q %1 received.bin").arg(options));
        QVERIFY(rx.ready());

        XmodemLine line(rx.line);
        QVERIFY(line.open());
        const QByteArray image = randomImage(20000, 11);
        // The sender keeps its normal timing here, because rx has its own waits that the test does
        // not shorten.
        XmodemSender sender(&line.port, line.hooks());
        QCOMPARE(sender.send(image), 20480);
        // rx must have finished before its file is read, or the end could be lacking.
        QVERIFY2(rx.finished(10000), qPrintable(rx.errors()));
        QFile received(folder.filePath(QStringLiteral("received.bin")));
        QVERIFY(received.open(QIODevice::ReadOnly));
        QVERIFY(isImageThenFill(received.readAll(), image));
    }

    // rx as the modem's loader: it asks with "C" once at its start, right
    // after the echo of the command that opened it, and again only about ten
    // seconds later. The transfer starts on its first "C".
    void independentLoaderAfterTheEcho()
    {
        QVERIFY2(haveProgram("rx") && haveProgram("socat"), "rx (lrzsz) and socat: scripts/install-deps.sh");
        QTemporaryDir folder;
        QFile script(folder.filePath(QStringLiteral("loader.sh")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // Plays the modem up to the start of the loader: reads as far as the carriage return,
        // sends the command back with one, and lets rx take over the same line. IFS= and -r keep
        // the command as it came.
        script.write("IFS= read -r -d $'\\r' command\n"
                     "printf '%s\\r' \"$command\"\n"
                     "exec rx -c -q received.bin\n");
        script.close();
        LrzszOnLine rx(folder.path(), QStringLiteral("bash loader.sh"));
        QVERIFY(rx.ready());

        XmodemLine line(rx.line);
        QVERIFY(line.open());
        const QByteArray image = randomImage(20000, 13);
        UploadAfterEcho upload(line);
        QVERIFY(upload.sender.sendAndWaitEcho("at$frm_load=u\r", 5000));
        QCOMPARE(upload.send(image), 20480);
        // This is what proves the point: had the first "C" been lost with the echo, the transfer
        // would have started with the next one, about ten seconds later.
        QVERIFY2(upload.startedWithinASecond(), qPrintable(QString::number(upload.firstAcknowledgedMs)));
        QVERIFY2(rx.finished(10000), qPrintable(rx.errors()));
        QFile received(folder.filePath(QStringLiteral("received.bin")));
        QVERIFY(received.open(QIODevice::ReadOnly));
        QVERIFY(isImageThenFill(received.readAll(), image));
    }

    // lrzsz's sx -k as the sender, into the simulator's loader.
    void simulatorTakesTheImageFromSx()
    {
        QVERIFY2(haveProgram("sx"), "sx (lrzsz): scripts/install-deps.sh");
        TestEnvironment environment;
        SimulatedModem modem(environment);
        QVERIFY(modem.start());
        QTemporaryDir folder;
        const QByteArray image = randomImage(50000, 5);
        environment.writeFile(folder.filePath(QStringLiteral("image.bin")), image);
        // The loader is opened before sx starts, since sx sends nothing until it is asked.
        QVERIFY(modem.openLoader());
        // sx works directly on the modem's device instead of a line of its own, and -k makes it
        // use blocks of 1024 bytes.
        LrzszOnLine sx(folder.path(), QStringLiteral("sx -k -q image.bin"), modem.devicePath());
        QVERIFY2(sx.finished(20000), qPrintable(sx.errors()));
        QVERIFY(modem.waitForLoaderTransfers(1));
        const LoaderTransfer transfer = modem.loaderTransfers().first();
        QCOMPARE(transfer.end, QStringLiteral("ok"));
        // 50000 bytes do not fill the last block, so this also shows that the simulator copes with
        // the fill of a sender other than the one under test.
        QCOMPARE(transfer.sha256, sha256(image));
        QVERIFY(isImageThenFill(modem.storedImage(), image));
    }
};

QTEST_GUILESS_MAIN(XmodemSenderTest)
#include "tst_xmodemsender.moc"
