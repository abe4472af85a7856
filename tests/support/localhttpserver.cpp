#include "localhttpserver.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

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
        if (socket)
            socket->abort();
    }
}

bool LocalHttpServer::start()
{
    return m_server->listen(QHostAddress::LocalHost, 0);
}

quint16 LocalHttpServer::port() const
{
    return m_server->serverPort();
}

QUrl LocalHttpServer::url(const QString &path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/%2").arg(port()).arg(path));
}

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

int LocalHttpServer::requestsFor(const QString &path) const
{
    int count = 0;
    for (const Request &request : m_requests)
        count += request.path == path ? 1 : 0;
    return count;
}

void LocalHttpServer::accept()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QObject::destroyed, this, [this, socket] { m_pending.remove(socket); });
    }
}

void LocalHttpServer::readRequest(QTcpSocket *socket)
{
    QByteArray &pending = m_pending[socket];
    pending += socket->readAll();
    const int end = pending.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    const QList<QByteArray> lines = pending.left(end).split('\n');
    pending.clear();
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
    Request request;
    request.time = QDateTime::currentDateTime();
    const QList<QByteArray> words = lines.value(0).trimmed().split(' ');
    request.method = words.value(0);
    request.path = QUrl::fromPercentEncoding(words.value(1));
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines.at(i).indexOf(':');
        if (colon > 0)
            request.headers.insert(lines.at(i).left(colon).trimmed().toLower(), lines.at(i).mid(colon + 1).trimmed());
    }
    m_requests << request;
    answer(socket, request);
}

bool LocalHttpServer::bodyFor(const QString &path, QByteArray *body) const
{
    if (m_bodies.contains(path)) {
        *body = m_bodies.value(path);
        return true;
    }
    if (m_folder.isEmpty() || path.contains(QLatin1String("..")))
        return false;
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
    const auto is = [behaviour](Kind kind) { return behaviour && behaviour->kind == kind; };
    QByteArray body;
    const bool found = bodyFor(request.path, &body);
    QByteArray reply;
    if (is(Kind::Redirect)) {
        const QByteArray note = "moved";
        reply = statusLine(behaviour->number) + "Location: " + behaviour->location.toUtf8()
                + "\r\nContent-Length: " + QByteArray::number(note.size()) + "\r\nConnection: close\r\n\r\n" + note;
    } else if (!found || is(Kind::NotFound)) {
        const QByteArray page = "<html><body>Not found</body></html>";
        reply = statusLine(404) + "Content-Type: text/html\r\nContent-Length: " + QByteArray::number(page.size())
                + "\r\nConnection: close\r\n\r\n" + page;
    } else {
        if (is(Kind::Alter) && !body.isEmpty())
            body[body.size() / 2] = char(body.at(body.size() / 2) ^ 0x5A);
        const QByteArray head = statusLine(200) + "Content-Type: application/octet-stream\r\nContent-Length: "
                + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n";
        if (is(Kind::Cut) || is(Kind::Stall))
            body = body.left(behaviour->number);
        reply = head + body;
        if (is(Kind::Stall)) {
            socket->write(reply);
            m_stalled << socket;
            return;
        }
    }
    socket->write(reply);
    socket->disconnectFromHost();
}
