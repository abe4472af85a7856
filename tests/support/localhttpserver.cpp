/*
 * Serves bodies held in memory or files of a folder over HTTP on the loopback address, and can
 * spoil the answer for a path in a chosen way. A path's behaviour is looked up when its request
 * has come in, so it must be set before that. A connection carries one request: its bytes are
 * gathered until the header ends, the request is recorded, and the answer is either written whole
 * or fed out by a timer or by the socket's bytesWritten signal. Sockets left open after the answer
 * began are remembered, so that the destructor can abort them.
 */
#include "localhttpserver.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <memory>

#include <zlib.h>

LocalHttpServer::LocalHttpServer(const QString &folder, QObject *parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
    , m_folder(folder)
{
    connect(m_server, &QTcpServer::newConnection, this, &LocalHttpServer::accept);
}

LocalHttpServer::~LocalHttpServer()
{
    for (const QPointer<QTcpSocket> &socket : qAsConst(m_stalled)) {
        // The pointer turns null once a socket has deleted itself after disconnecting.
        if (socket)
            socket->abort();
    }
}

bool LocalHttpServer::start()
{
    // Port 0 lets the system pick a free port, so port() and url() are of use only after this
    // call.
    return m_server->listen(QHostAddress::LocalHost, 0);
}

void LocalHttpServer::stop()
{
    m_server->close();
}

quint16 LocalHttpServer::port() const
{
    return m_server->serverPort();
}

QUrl LocalHttpServer::url(const QString &path) const
{
    // The path comes without its leading slash here, while requests and behaviours are keyed with
    // it: url("a.bin") is asked for as "/a.bin".
    return QUrl(QStringLiteral("http://127.0.0.1:%1/%2").arg(port()).arg(path));
}

// This and the setters below keep one behaviour per path, so the last call for a path wins. The
// number stored means a status, a count of bytes, an interval or a length, depending on the kind.
void LocalHttpServer::answerNotFound(const QString &path)
{
    m_behaviours.insert(path, {Kind::NotFound, 0, QString()});
}

void LocalHttpServer::redirect(const QString &path, const QString &location, int status)
{
    m_behaviours.insert(path, {Kind::Redirect, status, location});
}

void LocalHttpServer::cutBody(const QString &path, int bytes)
{
    m_behaviours.insert(path, {Kind::Cut, bytes, QString()});
}

void LocalHttpServer::stall(const QString &path, int bytes)
{
    m_behaviours.insert(path, {Kind::Stall, bytes, QString()});
}

void LocalHttpServer::alterBytes(const QString &path)
{
    m_behaviours.insert(path, {Kind::Alter, 0, QString()});
}

// A negative count sends the whole body.
void LocalHttpServer::withoutLength(const QString &path, int bytes)
{
    m_behaviours.insert(path, {Kind::NoLength, bytes, QString()});
}

void LocalHttpServer::trickle(const QString &path, int intervalMs)
{
    m_behaviours.insert(path, {Kind::Trickle, intervalMs, QString()});
}

// With a length of 0 or less, no length is announced and the stream goes on until the client
// leaves.
void LocalHttpServer::streamEndless(const QString &path, qint64 announcedLength)
{
    m_behaviours.insert(path, {Kind::Stream, announcedLength, QString()});
}

void LocalHttpServer::sendGzipLabelled(const QString &path)
{
    m_behaviours.insert(path, {Kind::GzipLabelled, 0, QString()});
}

void LocalHttpServer::compressWhenAccepted(const QString &path)
{
    m_behaviours.insert(path, {Kind::Compressing, 0, QString()});
}

namespace {

// Deflates block by block; a full flush makes every block of the same input
// come out the same, so a long run of zeros is one block repeated.
class GzipWriter
{
public:
    GzipWriter()
    {
        // Null allocators make zlib use its own; they must be set before deflateInit2().
        m_stream.zalloc = Z_NULL;
        m_stream.zfree = Z_NULL;
        m_stream.opaque = Z_NULL;
        // 15 + 16: a gzip header and trailer around the deflate stream.
        deflateInit2(&m_stream, 9, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    }
    ~GzipWriter() { deflateEnd(&m_stream); }

    // Returns just the output that this call produced. After Z_FINISH the stream is ended and
    // takes no more input.
    QByteArray add(const QByteArray &bytes, int flush)
    {
        QByteArray out;
        m_stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
        m_stream.avail_in = uInt(bytes.size());
        char buffer[64 * 1024];
        // A full buffer may mean that more output is waiting, so deflate() is called again until
        // it leaves room.
        do {
            m_stream.next_out = reinterpret_cast<Bytef *>(buffer);
            m_stream.avail_out = sizeof buffer;
            deflate(&m_stream, flush);
            out.append(buffer, int(sizeof buffer - m_stream.avail_out));
        } while (m_stream.avail_out == 0);
        return out;
    }

private:
    z_stream m_stream{};
};

} // namespace

QByteArray LocalHttpServer::gzip(const QByteArray &bytes)
{
    GzipWriter writer;
    return writer.add(bytes, Z_FINISH);
}

QByteArray LocalHttpServer::gzipOfZeros(qint64 size)
{
    constexpr int blockBytes = 1024 * 1024;
    const QByteArray zeros(blockBytes, '\0');
    GzipWriter writer;
    // The header and the first block, then the block as it repeats.
    QByteArray out = writer.add(zeros, Z_FULL_FLUSH);
    // The first block's output also holds the gzip header, so the second is the one that can be
    // repeated.
    const QByteArray repeated = writer.add(zeros, Z_FULL_FLUSH);
    out += repeated;
    // For 10 MiB the writer makes two blocks and eight copies follow. The size is rounded down to
    // whole MiB, and a size below 2 MiB still gives two blocks.
    for (qint64 block = 2; block < size / blockBytes; ++block)
        out += repeated;
    // The end of the stream: its CRC and length are those of what the
    // writer saw (two blocks); a reader that inflates it all finds the
    // checksum wrong only at the very end.
    out += writer.add(QByteArray(), Z_FINISH);
    return out;
}

int LocalHttpServer::requestsFor(const QString &path) const
{
    int count = 0;
    // Compares the percent-decoded path, which still includes any query string.
    for (const Request &request : m_requests)
        count += request.path == path ? 1 : 0;
    return count;
}

void LocalHttpServer::accept()
{
    // One newConnection signal can stand for several waiting connections, hence the loop.
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // The map is keyed by the socket's address, which a later socket may get again, so the
        // entry goes with its socket.
        connect(socket, &QObject::destroyed, this, [this, socket] { m_pending.remove(socket); });
    }
}

void LocalHttpServer::readRequest(QTcpSocket *socket)
{
    // A header may arrive in several parts; they collect here until the blank line that ends it is
    // seen.
    QByteArray &pending = m_pending[socket];
    pending += socket->readAll();
    const int end = pending.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    const QList<QByteArray> lines = pending.left(end).split('\n');
    pending.clear();
    // One request per connection: whatever the client sends after the header is not read.
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
    Request request;
    request.time = QDateTime::currentDateTime();
    const QList<QByteArray> words = lines.value(0).trimmed().split(' ');
    request.method = words.value(0);
    request.path = QUrl::fromPercentEncoding(words.value(1));
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines.at(i).indexOf(':');
        // Names are stored in lower case, so that answer() finds "accept-encoding" however the
        // client spells it. A line without a colon, or starting with one, is skipped.
        if (colon > 0)
            request.headers.insert(lines.at(i).left(colon).trimmed().toLower(), lines.at(i).mid(colon + 1).trimmed());
    }
    m_requests << request;
    answer(socket, request);
}

bool LocalHttpServer::bodyFor(const QString &path, QByteArray *body) const
{
    // A body held in memory takes precedence over a file of the same path.
    if (m_bodies.contains(path)) {
        *body = m_bodies.value(path);
        return true;
    }
    // The two dots are refused anywhere in the path, even inside a name such as "a..b".
    if (m_folder.isEmpty() || path.contains(QLatin1String("..")))
        return false;
    // The leading slash has to go, because filePath() returns an absolute path unchanged and the
    // folder would be ignored.
    QFile file(QDir(m_folder).filePath(path.mid(1)));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *body = file.readAll();
    return true;
}

QByteArray LocalHttpServer::statusLine(int status)
{
    switch (status) {
    case 200: return "HTTP/1.1 200 OK\r\n";
    case 301: return "HTTP/1.1 301 Moved Permanently\r\n";
    case 302: return "HTTP/1.1 302 Found\r\n";
    case 404: return "HTTP/1.1 404 Not Found\r\n";
    default: return "HTTP/1.1 " + QByteArray::number(status) + " Status\r\n";
    }
}

void LocalHttpServer::answer(QTcpSocket *socket, const Request &request)
{
    const auto set = m_behaviours.constFind(request.path);
    const Behaviour *behaviour = set == m_behaviours.constEnd() ? nullptr : &set.value();
    // Without a behaviour this is false for each kind, so a body that was found goes out plainly
    // through the last branch.
    const auto is = [behaviour](Kind kind) { return behaviour && behaviour->kind == kind; };
    QByteArray body;
    const bool found = bodyFor(request.path, &body);
    QByteArray reply;
    // The order of the branches matters: a redirect needs no body, while the kinds after the 404
    // branch, the endless stream included, take effect only if the path has one.
    if (is(Kind::Redirect)) {
        const QByteArray note = "moved";
        reply = statusLine(behaviour->number) + "Location: " + behaviour->location.toUtf8()
                + "\r\nContent-Length: " + QByteArray::number(note.size()) + "\r\nConnection: close\r\n\r\n" + note;
    } else if (!found || is(Kind::NotFound)) {
        const QByteArray page = "<html><body>Not found</body></html>";
        reply = statusLine(404) + "Content-Type: text/html\r\nContent-Length: " + QByteArray::number(page.size())
                + "\r\nConnection: close\r\n\r\n" + page;
    } else if (is(Kind::Stream)) {
        startStream(socket, behaviour->number);
        return;
    } else if (is(Kind::NoLength)) {
        // With no length announced, the closing of the connection marks the end, so the client
        // cannot tell a shortened body from a whole one.
        if (behaviour->number >= 0)
            body = body.left(int(behaviour->number));
        reply = statusLine(200) + "Content-Type: application/octet-stream\r\nConnection: close\r\n\r\n" + body;
    } else if (is(Kind::Trickle)) {
        socket->write(statusLine(200) + "Content-Type: application/octet-stream\r\nContent-Length: "
                      + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n");
        startTrickle(socket, body, int(behaviour->number));
        return;
    } else if (is(Kind::GzipLabelled) || is(Kind::Compressing)) {
        // The labelled kind claims gzip whatever the client accepts and sends the body as it is;
        // the other compresses and labels it only when the client accepts gzip.
        const bool compress = is(Kind::GzipLabelled) || request.headers.value("accept-encoding").contains("gzip");
        if (is(Kind::Compressing) && compress)
            body = gzip(body);
        reply = statusLine(200) + "Content-Type: application/octet-stream\r\n"
                + (compress ? QByteArray("Content-Encoding: gzip\r\n") : QByteArray()) + "Content-Length: "
                + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    } else {
        // XOR with a value other than zero is sure to change the byte, and the length stays the
        // same: 0x41 becomes 0x1B.
        if (is(Kind::Alter) && !body.isEmpty())
            body[body.size() / 2] = char(body.at(body.size() / 2) ^ 0x5A);
        // Built before the body is shortened, so it announces the full length: a body of 100 bytes
        // cut to 40 still says 100. A cut reply then closes, while a stalled one stays open.
        const QByteArray head = statusLine(200) + "Content-Type: application/octet-stream\r\nContent-Length: "
                + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n";
        if (is(Kind::Cut) || is(Kind::Stall))
            body = body.left(int(behaviour->number));
        reply = head + body;
        if (is(Kind::Stall)) {
            socket->write(reply);
            m_stalled << socket;
            return;
        }
    }
    socket->write(reply);
    // Closes only after the bytes already written have gone out.
    socket->disconnectFromHost();
}

void LocalHttpServer::startTrickle(QTcpSocket *socket, const QByteArray &body, int intervalMs)
{
    // The timer belongs to the socket and goes with it when the client leaves.
    auto *timer = new QTimer(socket);
    auto sent = std::make_shared<int>(0);
    connect(timer, &QTimer::timeout, socket, [socket, timer, body, sent] {
        // The close comes one firing after the last byte: three bytes at 50 ms go out at 50, 100
        // and 150 ms, and the connection closes at 200 ms.
        if (*sent >= body.size()) {
            timer->stop();
            socket->disconnectFromHost();
            return;
        }
        socket->write(body.mid((*sent)++, 1));
    });
    m_stalled << socket;
    timer->start(intervalMs);
}

void LocalHttpServer::startStream(QTcpSocket *socket, qint64 announcedLength)
{
    QByteArray head = statusLine(200) + "Content-Type: application/octet-stream\r\n";
    if (announcedLength > 0)
        head += "Content-Length: " + QByteArray::number(announcedLength) + "\r\n";
    socket->write(head + "Connection: close\r\n\r\n");
    static const QByteArray chunk(64 * 1024, 'v');
    // The count left to send, shared by the calls of fill: -1 means no end, 0 means done.
    auto left = std::make_shared<qint64>(announcedLength > 0 ? announcedLength : -1);
    // Kept at a megabyte ahead of the client, so that the server's own
    // memory stays small however much is sent.
    const auto fill = [socket, left] {
        while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 1024 * 1024
               && *left != 0) {
            // An announced 100 KiB goes out as 64 KiB and then 36 KiB.
            const qint64 size = *left < 0 ? chunk.size() : qMin<qint64>(chunk.size(), *left);
            socket->write(chunk.constData(), size);
            if (*left > 0)
                *left -= size;
        }
        // Waits for the socket's buffer to drain; the last bytesWritten signal brings control back
        // here.
        if (*left == 0 && socket->bytesToWrite() == 0)
            socket->disconnectFromHost();
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, fill);
    m_stalled << socket;
    // The first filling is done by hand; after that, bytesWritten asks for more.
    fill();
}
