/*
 * Plays the receiving end of an XMODEM transfer and misbehaves on request. start() asks for data
 * until a first block arrives; receive() collects bytes, processBuffer() cuts whole blocks out of
 * them, takeBlock() checks each one and answerBlock() replies. Two timers drive the rest: one
 * repeats the start request, the other asks again after silence. Replies leave through the send
 * signal, and each ending goes through finish(), which returns to Idle and hands out the report.
 */
#include "xmodemreceiver.h"

#include <QCryptographicHash>

#include <algorithm>
#include <iterator>

namespace {

const char soh = 0x01;
const char stx = 0x02;
const char eot = 0x04;
const char ack = 0x06;
const char nakByte = 0x15;
const char can = 0x18;
const char fillByte = 0x1A;
const char strayByte = '?';

// Works bit by bit from the top with a zero start value. The single byte 0x01 enters as 0x0100,
// reaches 0x8000 after seven shifts, and the eighth shifts that bit out and leaves 0x1021.
quint16 crc16(const QByteArray &data)
{
    quint16 crc = 0;
    for (const char byte : data) {
        crc ^= quint16(quint8(byte)) << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return crc;
}

// The sum wraps at 256: 0xFF and 0x02 give 0x01.
quint8 checksum(const QByteArray &data)
{
    quint8 sum = 0;
    for (const char byte : data)
        sum = quint8(sum + quint8(byte));
    return sum;
}

// Each block fault acts once, on the first arrival of its block.
enum FaultSlot { Drop, Corrupt, LoseAck, Stray, Cancel, CanThenSilence, Unplug };

} // namespace

XmodemReceiver::XmodemReceiver(QObject *parent)
    : QObject(parent)
{
    // Single shot, so silenceElapsed() has to arm it again after each NAK; the start timer repeats
    // by itself.
    m_silenceTimer.setSingleShot(true);
    connect(&m_startTimer, &QTimer::timeout, this, [this] { sendStartRequest(); });
    connect(&m_silenceTimer, &QTimer::timeout, this, &XmodemReceiver::silenceElapsed);
}

void XmodemReceiver::start(const LoaderFaults &faults, const QByteArray &lead)
{
    m_faults = faults;
    m_report = LoaderReport();
    m_report.crcMode = !faults.startWithNak;
    m_buffer.clear();
    m_expected = 1;
    m_startRequests = 0;
    m_silentNaks = 0;
    std::fill(std::begin(m_faultSpent), std::end(m_faultSpent), false);
    // The state must be Starting before the call below, since sendStartRequest() returns at once
    // in any other state.
    m_state = State::Starting;
    m_startTimer.start(m_timing.startIntervalMs);
    sendStartRequest(lead);
}

void XmodemReceiver::sendStartRequest(const QByteArray &lead)
{
    if (m_state != State::Starting)
        return;
    // With 60 requests at 1000 ms the first leaves at 0 s and the last at 59 s; the 61st call, at
    // 60 s, gives up instead.
    if (++m_startRequests > m_timing.startRequests) {
        finish(QStringLiteral("abandoned"));
        return;
    }
    // A loader that never starts still counts its requests, so it gives up after the same time,
    // and the lead still goes out.
    const QByteArray request = m_faults.neverStart ? QByteArray() : QByteArray(1, m_report.crcMode ? 'C' : nakByte);
    if (!lead.isEmpty() || !request.isEmpty())
        emit send(lead + request);
    m_sinceStartRequest.start();
}

void XmodemReceiver::nak()
{
    ++m_report.naks;
    emit send(QByteArray(1, nakByte));
}

void XmodemReceiver::silenceElapsed()
{
    if (m_state != State::Receiving)
        return;
    // Only an arriving block resets this count. With 10 NAKs and 1500 ms, the eleventh silence in
    // a row, after 16.5 s, ends the transfer.
    if (++m_silentNaks > m_timing.silentNaks) {
        finish(QStringLiteral("abandoned"));
        return;
    }
    // A block cut short is thrown away and asked for again.
    m_buffer.clear();
    nak();
    m_silenceTimer.start(m_timing.silenceMs);
}

void XmodemReceiver::abort(const QString &end)
{
    // An idle receiver has already reported, so finished is not emitted a second time.
    if (isActive())
        finish(end);
}

void XmodemReceiver::receive(const QByteArray &bytes)
{
    if (m_state == State::Idle)
        return;
    m_buffer += bytes;
    if (m_state == State::Mute) {
        // Silent for good; a cancel from the sender still ends it.
        if (m_buffer.contains(QByteArray(2, can)))
            finish(QStringLiteral("cancelled"));
        return;
    }
    processBuffer();
}

int XmodemReceiver::completeBlockLength() const
{
    // Needs a buffer that starts with SOH or STX. A 1024-byte block with CRC takes 3 + 1024 + 2 =
    // 1029 bytes, a 128-byte block with the sum 132.
    const int dataSize = m_buffer.at(0) == stx ? 1024 : 128;
    const int length = 3 + dataSize + (m_report.crcMode ? 2 : 1);
    return m_buffer.size() >= length ? length : 0;
}

void XmodemReceiver::processBuffer()
{
    // The state is checked on each round because a block can end the transfer or mute the loader.
    while (!m_buffer.isEmpty() && isActive() && m_state != State::Mute) {
        const char first = m_buffer.at(0);
        if (first == can) {
            // A CAN at the end of the buffer waits for its successor: two in a row cancel, a
            // single one is dropped as noise.
            if (m_buffer.size() < 2)
                break;
            if (m_buffer.at(1) == can) {
                finish(QStringLiteral("cancelled"));
                return;
            }
            m_buffer.remove(0, 1);
            continue;
        }
        if (first == eot) {
            m_buffer.remove(0, 1);
            if (m_state == State::Receiving)
                endOfTransfer();
            continue;
        }
        if (first != soh && first != stx) {
            // Noise between blocks.
            m_buffer.remove(0, 1);
            continue;
        }
        const int length = completeBlockLength();
        if (length == 0)
            break;
        const QByteArray block = m_buffer.left(length);
        m_buffer.remove(0, length);
        takeBlock(block);
    }
    // Any bytes restart the wait, so silence is counted from the last arrival, even in the middle
    // of a block.
    if (m_state == State::Receiving)
        m_silenceTimer.start(m_timing.silenceMs);
}

bool XmodemReceiver::blockValid(const QByteArray &block, int dataSize) const
{
    const QByteArray data = block.mid(3, dataSize);
    if (m_report.crcMode) {
        // The CRC travels high byte first: 0x1021 arrives as 0x10, then 0x21.
        const quint16 crc = crc16(data);
        return quint8(block.at(3 + dataSize)) == (crc >> 8) && quint8(block.at(4 + dataSize)) == (crc & 0xFF);
    }
    return quint8(block.at(3 + dataSize)) == checksum(data);
}

void XmodemReceiver::takeBlock(const QByteArray &block)
{
    m_startTimer.stop();
    m_state = State::Receiving;
    m_silentNaks = 0;
    if (m_report.received++ == 0)
        m_sinceFirstBlock.start();
    const int dataSize = block.at(0) == stx ? 1024 : 128;
    const int number = quint8(block.at(1));
    const int complement = quint8(block.at(2));
    // The ordinal of the block the sender means: the expected one, or the
    // one before it when this is a repeat.
    const bool repeat = number == (m_expected + 255) % 256;
    const int ordinal = repeat ? m_report.blocks : m_report.blocks + 1;

    if (!m_faultSpent[Unplug] && m_faults.unplugAt == ordinal) {
        m_faultSpent[Unplug] = true;
        finish(QStringLiteral("unplugged"));
        emit unplugRequested(m_faults.unplugBackMs);
        return;
    }
    if (m_faults.silentFrom > 0 && ordinal >= m_faults.silentFrom) {
        m_state = State::Mute;
        m_silenceTimer.stop();
        return;
    }
    // No reply goes out, so the silence timer brings the NAK that makes the sender repeat the
    // block. The spent flag lets that repeat through.
    if (!m_faultSpent[Drop] && m_faults.dropBlock == ordinal) {
        m_faultSpent[Drop] = true;
        return;
    }
    if (!m_faultSpent[Corrupt] && m_faults.corruptBlock == ordinal) {
        m_faultSpent[Corrupt] = true;
        nak();
        return;
    }
    if (complement != 255 - number || !blockValid(block, dataSize)) {
        nak();
        return;
    }
    if (repeat && m_report.blocks > 0) {
        ++m_report.duplicates;
        emit send(QByteArray(1, ack));
        return;
    }
    if (number != m_expected) {
        // Out of step: the loader gives up.
        emit send(QByteArray(2, can));
        finish(QStringLiteral("cancelled"));
        return;
    }
    m_report.image += block.mid(3, dataSize);
    m_report.blocks += 1;
    m_report.bytes += dataSize;
    // Must advance before the answer. If block 5 is taken and its ACK is lost, 6 is expected, so a
    // second block 5 counts as a repeat and is acknowledged without being stored twice.
    m_expected = (m_expected + 1) % 256;
    answerBlock(ordinal);
}

void XmodemReceiver::answerBlock(int ordinal)
{
    if (!m_faultSpent[LoseAck] && m_faults.loseAck == ordinal) {
        m_faultSpent[LoseAck] = true;
        return;
    }
    if (!m_faultSpent[Cancel] && m_faults.cancelAt == ordinal) {
        m_faultSpent[Cancel] = true;
        emit send(QByteArray(2, can));
        finish(QStringLiteral("cancelled"));
        return;
    }
    // finish() makes the receiver idle, and receive() ignores bytes in that state; this is the
    // silence after the single CAN.
    if (!m_faultSpent[CanThenSilence] && m_faults.canThenSilenceAt == ordinal) {
        m_faultSpent[CanThenSilence] = true;
        emit send(QByteArray(1, can));
        finish(QStringLiteral("cancelled"));
        return;
    }
    if (!m_faultSpent[Stray] && m_faults.strayAfter == ordinal) {
        m_faultSpent[Stray] = true;
        emit send(QByteArray(1, strayByte) + ack);
    } else {
        emit send(QByteArray(1, ack));
    }
    // Overwritten with each block acknowledged here, so the last one stands.
    m_report.dataUs = m_sinceFirstBlock.nsecsElapsed() / 1000;
}

// The receiver cannot know where the image ended: its hash is taken without
// the trailing fill.
void XmodemReceiver::sealReport()
{
    QByteArray image = m_report.image;
    while (image.endsWith(fillByte))
        image.chop(1);
    // 100 bytes of data in a 128-byte block give a fill of 28, provided the data does not itself
    // end in 0x1A. The stored image keeps its fill.
    m_report.fill = m_report.image.size() - image.size();
    m_report.sha256 = QCryptographicHash::hash(image, QCryptographicHash::Sha256).toHex();
}

void XmodemReceiver::endOfTransfer()
{
    // The state stays Receiving, so silence NAKs follow until the loader gives up.
    if (m_faults.noEotAck)
        return;
    // The hash must exist before the comparison below. It is lower-case hex, hence the lowering of
    // the expected one.
    sealReport();
    const bool refused = m_faults.errorAfter
            || (!m_faults.expectedSha256.isEmpty() && m_faults.expectedSha256.toLower() != m_report.sha256);
    emit send(QByteArray(1, ack) + (refused ? "\r\nERROR\r\n" : "\r\nOK\r\n"));
    m_report.wholeUs = m_sinceStartRequest.nsecsElapsed() / 1000;
    finish(refused ? QStringLiteral("error") : QStringLiteral("ok"));
}

void XmodemReceiver::finish(const QString &end)
{
    m_startTimer.stop();
    m_silenceTimer.stop();
    // Idle is set before finished is emitted, so a directly connected slot already sees isActive()
    // as false.
    m_state = State::Idle;
    m_buffer.clear();
    m_report.end = end;
    sealReport();
    emit finished(m_report);
}
