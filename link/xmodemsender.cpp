#include "xmodemsender.h"

#include "atport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QIODevice>
#include <QTimer>

#include <algorithm>
#include <cstring>

XmodemSender::XmodemSender(QIODevice *port, Hooks hooks)
    : m_port(port)
    , m_hooks(std::move(hooks))
{
}

// A line that has hung up delivers nothing more: the port counts as gone at
// once, and its owner is asked about it as at the end of a wait, so that it
// learns that the modem went.
bool XmodemSender::lineHungUp() const
{
    if (!m_hooks.lineHungUp || !m_hooks.lineHungUp())
        return false;
    m_hooks.portPresent();
    return true;
}

void XmodemSender::waitForEvents(int ms)
{
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(std::max(0, ms));
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

namespace {

// The CRC of every byte value on its own: a block's CRC then costs a look-up
// and two shifts a byte instead of eight steps of the polynomial.
struct CrcTable
{
    quint16 entries[256];

    constexpr CrcTable()
        : entries()
    {
        for (int value = 0; value < 256; ++value) {
            quint16 crc = quint16(value << 8);
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
            entries[value] = crc;
        }
    }
};

constexpr CrcTable crcTable;

} // namespace

quint16 XmodemSender::crc16(const char *data, int length)
{
    quint16 crc = 0;
    for (int i = 0; i < length; ++i)
        crc = quint16((crc << 8) ^ crcTable.entries[quint8((crc >> 8) ^ quint8(data[i]))]);
    return crc;
}

quint8 XmodemSender::checksum(const char *data, int length)
{
    quint8 sum = 0;
    for (int i = 0; i < length; ++i)
        sum = quint8(sum + quint8(data[i]));
    return sum;
}

// Built in place: the data is copied once, straight from the image.
QByteArray XmodemSender::block(int number, const char *data, int length, int size, bool crcMode)
{
    const int taken = std::max(0, std::min(length, size));
    QByteArray bytes(3 + size + (crcMode ? 2 : 1), Qt::Uninitialized);
    char *out = bytes.data();
    out[0] = size == blockSize ? stx : soh;
    out[1] = char(quint8(number));
    out[2] = char(quint8(255 - quint8(number)));
    char *payload = out + 3;
    if (taken > 0)
        std::memcpy(payload, data, size_t(taken));
    std::memset(payload + taken, fill, size_t(size - taken));
    if (crcMode) {
        const quint16 crc = crc16(payload, size);
        payload[size] = char(crc >> 8);
        payload[size + 1] = char(crc & 0xFF);
    } else {
        payload[size] = char(checksum(payload, size));
    }
    return bytes;
}

void XmodemSender::write(const QByteArray &bytes)
{
    m_port->write(bytes);
    m_hooks.flushOutput();
}

int XmodemSender::waitForByte(int *byte, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        if (m_port->bytesAvailable() > 0) {
            char c = 0;
            *byte = m_port->read(&c, 1) == 1 ? int(static_cast<signed char>(c)) : 0;
            return 1;
        }
        if (lineHungUp())
            return -1;
        if (deadline.hasExpired())
            return m_hooks.portPresent() ? 0 : -1;
        m_hooks.waitForInput(int(std::max<qint64>(1, deadline.remainingTime())));
    }
}

// Three single CANs; nothing is taken from the input.
void XmodemSender::cancel()
{
    for (int i = 0; i < 3; ++i)
        write(QByteArray(1, can));
    m_hooks.pause(m_timing.settleMs);
    m_hooks.flushOutput();
}

bool XmodemSender::receiverCancels(int *byte)
{
    int next = 0;
    if (waitForByte(&next, m_timing.cancelWaitMs) != 1)
        return true;
    if (char(next) == can) {
        write(QByteArray(1, ack));
        m_hooks.pause(m_timing.settleMs);
        m_hooks.flushOutput();
        return true;
    }
    *byte = next;
    return false;
}

int XmodemSender::waitForStart(bool *crcMode)
{
    for (int attempt = 0; attempt < tries; ++attempt) {
        int byte = 0;
        const int got = waitForByte(&byte, m_timing.startWaitMs);
        if (got < 0)
            break;
        if (got == 0)
            continue;
        if (char(byte) == crcRequest || char(byte) == nak) {
            *crcMode = char(byte) == crcRequest;
            return 0;
        }
        // Whatever follows a single CAN only counts as a try here.
        if (char(byte) == can && receiverCancels(&byte))
            return Cancelled;
    }
    cancel();
    return NoStart;
}

// One block until its ACK. A time-out waits on without sending it again; a
// NAK sends it again; each of them, and any stray byte, uses up a try.
int XmodemSender::sendBlock(const QByteArray &bytes)
{
    write(bytes);
    int triesLeft = tries;
    for (;;) {
        int byte = 0;
        const int got = waitForByte(&byte, m_timing.answerWaitMs);
        if (got < 0) {
            cancel();
            return BlockRefused;
        }
        if (got == 1 && char(byte) == ack)
            return 0;
        if (got == 1 && char(byte) == can && receiverCancels(&byte))
            return Cancelled;
        if (got == 1 && char(byte) != nak)
            m_hooks.flushOutput();
        if (--triesLeft <= 0) {
            cancel();
            return BlockRefused;
        }
        if (got == 1 && char(byte) == nak)
            write(bytes);
    }
}

int XmodemSender::sendBlocks(const QByteArray &image, bool crcMode)
{
    int sent = 0;
    int number = 1;
    for (;;) {
        const int remaining = image.size() - sent;
        if (remaining < 0)
            return sent;
        // An image that ends on a block boundary (or is empty) ends with one
        // short block of fill.
        const int size = remaining == 0 ? shortBlockSize : blockSize;
        const int status = sendBlock(block(number, image.constData() + sent, remaining, size, crcMode));
        if (status < 0)
            return status;
        number = (number + 1) % 256;
        sent += size;
        m_hooks.blockAcknowledged(sent);
    }
}

int XmodemSender::endTransfer(int sent)
{
    for (int attempt = 0; attempt < tries; ++attempt) {
        m_hooks.pause(m_timing.eotPauseMs);
        write(QByteArray(1, eot));
        m_hooks.pause(m_timing.settleMs);
        int byte = 0;
        const int got = waitForByte(&byte, m_timing.eotWaitMs);
        if (got < 0)
            return EndRefused;
        if (got == 1 && char(byte) == ack)
            return sent;
    }
    return EndRefused;
}

int XmodemSender::send(const QByteArray &image)
{
    bool crcMode = true;
    const int started = waitForStart(&crcMode);
    if (started < 0)
        return started;
    const int sent = sendBlocks(image, crcMode);
    if (sent < 0)
        return sent;
    return endTransfer(sent);
}

bool XmodemSender::sendAndWaitEcho(const QByteArray &command, int timeoutMs)
{
    const QByteArray wire = AtPort::wireForm(command);
    m_port->readAll();
    write(wire);
    QByteArray tail;
    int remaining = timeoutMs;
    while (remaining > 0) {
        const int slice = std::min(AtPort::sliceMs, remaining);
        remaining -= slice;
        const QDeadlineTimer deadline(slice);
        while (!deadline.hasExpired()) {
            if (m_port->bytesAvailable() > 0) {
                if (takeThroughEcho(wire, &tail))
                    return true;
                continue;
            }
            if (lineHungUp())
                return false;
            m_hooks.waitForInput(int(std::max<qint64>(1, deadline.remainingTime())));
        }
        if (!m_hooks.portPresent())
            return false;
    }
    return false;
}

// Takes what has arrived up to the end of the echo and leaves the rest on the
// port: the loader's first "C" often comes in the same piece as the echo, and
// it may be the only one it sends. Only a tail shorter than the echo is kept
// between pieces, so a chattering modem costs neither memory nor a search again.
bool XmodemSender::takeThroughEcho(const QByteArray &wire, QByteArray *tail)
{
    const QByteArray incoming = m_port->peek(m_port->bytesAvailable());
    const QByteArray searched = *tail + incoming;
    const int echo = searched.indexOf(wire);
    if (echo >= 0) {
        m_port->read(echo + wire.size() - tail->size());
        return true;
    }
    m_port->read(incoming.size());
    *tail = searched.right(wire.size() - 1);
    return false;
}

AtAnswer XmodemSender::collectAnswer(int timeoutMs)
{
    AtAnswer answer;
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        const qint64 available = m_port->bytesAvailable();
        if (available > 0) {
            const QByteArray incoming = m_port->peek(available);
            m_port->read(answer.feed(incoming));
            if (answer.isAnswered())
                return answer;
            continue;
        }
        if (deadline.hasExpired() || !m_hooks.portPresent() || lineHungUp())
            return answer;
        m_hooks.waitForInput(int(std::max<qint64>(1, std::min<qint64>(AtPort::sliceMs, deadline.remainingTime()))));
    }
}
