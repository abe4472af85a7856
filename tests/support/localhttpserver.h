#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QTcpServer;
class QTcpSocket;

// An HTTP server on 127.0.0.1 (a free port) for tests of downloads: it serves
// the files of a folder, records every request, and can be told per path to
// answer 404, redirect, cut the body short, stall, or alter a byte. It runs
// in the test's event loop; each reply closes its connection.
//
//     LocalHttpServer server(folder);
//     QVERIFY(server.start());
//     server.cutBody("/updater.tmp", 100);
//     ... fetch server.url("updater.tmp") ...
//     QCOMPARE(server.requestsFor("/updater.tmp"), 1);
class LocalHttpServer : public QObject
{
    Q_OBJECT

public:
    struct Request
    {
        QDateTime time;
        QByteArray method;
        QString path;
        QMap<QByteArray, QByteArray> headers; // names in lower case
    };

    explicit LocalHttpServer(const QString &folder = QString(), QObject *parent = nullptr);
    ~LocalHttpServer() override;

    bool start();
    // Stops listening: every later request meets a closed port.
    void stop();
    quint16 port() const;
    // http://127.0.0.1:PORT/ + path
    QUrl url(const QString &path = QString()) const;
    QString baseAddress() const { return url().toString(); }

    void setFolder(const QString &folder) { m_folder = folder; }
    // A body served for a path, in place of a file.
    void setBody(const QString &path, const QByteArray &body) { m_bodies.insert(path, body); }

    // Behaviours per path ("/name"); the last one set for a path counts.
    void answerNotFound(const QString &path);
    void redirect(const QString &path, const QString &location, int status = 302);
    // The whole Content-Length is announced; the connection closes after
    // that many bytes of the body.
    void cutBody(const QString &path, int bytes);
    // Headers and that many bytes of the body, then nothing, the connection
    // left open.
    void stall(const QString &path, int bytes = 0);
    // One byte of the body changed, its length kept.
    void alterBytes(const QString &path);
    // No Content-Length; the connection closes after that many bytes of the
    // body (-1: all of it).
    void withoutLength(const QString &path, int bytes = -1);
    // The body one byte at a time, a byte every intervalMs, with its length.
    void trickle(const QString &path, int intervalMs);
    // Bytes without end (or, with announcedLength, that many announced and
    // sent), as fast as the client takes them.
    void streamEndless(const QString &path, qint64 announcedLength = 0);
    // The body as it is, labelled "Content-Encoding: gzip" whatever the
    // request asked for (give it gzip bytes, gzipOfZeros say).
    void sendGzipLabelled(const QString &path);
    // The body gzip-compressed when the request accepts gzip, as a
    // compressing web server does; as it is otherwise.
    void compressWhenAccepted(const QString &path);
    // gzip bytes that inflate to that many zero bytes, made without ever
    // holding them.
    static QByteArray gzipOfZeros(qint64 size);
    static QByteArray gzip(const QByteArray &bytes);
    void clearBehaviour(const QString &path) { m_behaviours.remove(path); }

    QList<Request> requests() const { return m_requests; }
    int requestsFor(const QString &path) const;

private:
    enum class Kind { NotFound, Redirect, Cut, Stall, Alter, NoLength, Trickle, Stream, GzipLabelled, Compressing };
    struct Behaviour
    {
        Kind kind;
        qint64 number = 0;
        QString location;
    };

    void accept();
    void readRequest(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const Request &request);
    bool bodyFor(const QString &path, QByteArray *body) const;
    static QByteArray statusLine(int status);
    void startTrickle(QTcpSocket *socket, const QByteArray &body, int intervalMs);
    void startStream(QTcpSocket *socket, qint64 announcedLength);

    QTcpServer *m_server;
    QString m_folder;
    QHash<QString, QByteArray> m_bodies;
    QHash<QString, Behaviour> m_behaviours;
    QHash<QTcpSocket *, QByteArray> m_pending;
    QList<QPointer<QTcpSocket>> m_stalled;
    QList<Request> m_requests;
};
