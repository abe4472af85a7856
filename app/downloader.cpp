/*
 * Downloads one file at a time into a temporary name and moves it to its target only after the
 * status, length and hash have passed. startDownload opens the file and sends the request,
 * httpReadyRead writes and hashes what arrives, and httpDownloadFinished judges the result and
 * emits finished. Errors, stalls and cancelling all record their reason through fail and then
 * abort the reply, which leads to that same end. m_result ties these together: while it is
 * Running, no reason to refuse has been found. addressAnswers stands apart and merely probes an
 * address.
 */
#include "downloader.h"

#include "logfile.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

Downloader::Downloader(QObject *parent)
    : QObject(parent)
    , m_networkManager(new QNetworkAccessManager(this))
{
    connect(&m_stallTimer, &QTimer::timeout, this, &Downloader::stalled);
}

Downloader::~Downloader()
{
    if (m_networkReply) {
        // Disconnected first, because abort() emits finished at once and httpDownloadFinished
        // would then run on an object being destroyed.
        m_networkReply->disconnect(this);
        m_networkReply->abort();
        m_networkReply->deleteLater();
    }
    // Still open means the download never reached its end, so the piece is taken away.
    if (m_downloadedFile.isOpen()) {
        m_downloadedFile.close();
        m_downloadedFile.remove();
    }
}

bool Downloader::startDownload(const QUrl &url, const QString &targetPath, const QByteArray &expectedSha256,
                               bool hashRequired)
{
    if (isRunning())
        return false;
    m_url = url;
    m_targetPath = targetPath;
    // Lower case, because toHex() gives lower-case digits and the two are compared byte by byte.
    m_expectedSha256 = expectedSha256.toLower();
    m_received = 0;
    m_hash.reset();
    m_errorText.clear();
    qCDebug(logDebug) << "Downloading file:" << targetPath;
    // Refusals up to here and at the open below set m_result directly, since fail() acts only
    // while it is Running. They return false and emit no finished signal.
    if (hashRequired && m_expectedSha256.isEmpty()) {
        m_result = Result::NoHash;
        m_errorText = QStringLiteral("no SHA-256 is listed for it");
        qCDebug(logWarning) << "Not downloaded:" << url.toString() << m_errorText;
        return false;
    }
    m_downloadedFile.setFileName(partPath());
    if (!m_downloadedFile.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        m_result = Result::CannotCreate;
        m_errorText = m_downloadedFile.errorString();
        qCDebug(logCritical) << "Can't create file(" << partPath() << "):" << m_errorText;
        return false;
    }
    m_result = Result::Running;
    QNetworkRequest request(url);
    // A redirect is not the file: only the address asked for counts.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    m_networkReply = m_networkManager->get(request);
    connect(m_networkReply, &QNetworkReply::readyRead, this, &Downloader::httpReadyRead);
    connect(m_networkReply, &QNetworkReply::finished, this, &Downloader::httpDownloadFinished);
    m_silentMs = 0;
    m_stallTimer.start(stallTickMs());
    return true;
}

void Downloader::httpReadyRead()
{
    if (!m_networkReply || !m_downloadedFile.isOpen())
        return;
    const QByteArray data = m_networkReply->readAll();
    if (data.isEmpty())
        return;
    m_silentMs = 0;
    m_received += data.size();
    m_hash.addData(data);
    // The reason is recorded before abort(), which runs httpDownloadFinished before it returns;
    // m_networkReply is null after that.
    if (m_downloadedFile.write(data) != data.size()) {
        fail(Result::CannotCreate, m_downloadedFile.errorString());
        m_networkReply->abort();
    }
}

// The silence is counted in ticks of the event loop: while the program is
// busy elsewhere (at its start, say) and data cannot be taken, the download
// has not stalled.
int Downloader::stallTickMs() const
{
    // A tenth of the allowed silence, within 1 to 500 ms: 2000 gives 200, 30000 is held to 500,
    // and 5 is raised from 0 to 1.
    return qBound(1, m_stallMs / 10, 500);
}

void Downloader::stalled()
{
    if (!m_networkReply)
        return;
    // Data that waits unread is progress: it is taken now, and httpReadyRead sets the silence back
    // to zero.
    if (m_networkReply->bytesAvailable() > 0) {
        httpReadyRead();
        return;
    }
    // With 2000 ms allowed and ticks of 200, the tenth silent tick in a row gives up.
    m_silentMs += m_stallTimer.interval();
    if (m_silentMs < m_stallMs)
        return;
    fail(Result::Stalled, QStringLiteral("no data for %1 ms").arg(m_stallMs));
    m_networkReply->abort();
}

void Downloader::cancelDownload()
{
    if (!m_networkReply)
        return;
    // Recorded before the abort, whose own error would otherwise be reported as HttpError.
    // Listeners still get finished(false).
    fail(Result::Cancelled, QStringLiteral("cancelled"));
    m_networkReply->abort();
}

// The first reason a download is refused is the one reported.
void Downloader::fail(Result result, const QString &text)
{
    if (m_result != Result::Running)
        return;
    m_result = result;
    m_errorText = text;
}

void Downloader::httpDownloadFinished()
{
    // What came with the end.
    httpReadyRead();
    m_stallTimer.stop();
    QNetworkReply *reply = m_networkReply;
    // Cleared early so that a stall tick or a cancel from here on finds nothing to abort. The
    // reply is still emitting its signal, so it is deleted later, not here.
    m_networkReply = nullptr;
    reply->deleteLater();
    // Redirects are not followed and count as no network error, so a 301 is refused by its status.
    // The length is compared only when the server sent one, and the hash only when one was given.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (reply->error() != QNetworkReply::NoError)
        fail(Result::HttpError, reply->errorString());
    else if (status != 200)
        fail(Result::HttpError, QStringLiteral("HTTP status %1").arg(status));
    else if (length.isValid() && length.toLongLong() != m_received)
        fail(Result::NotWhole, QStringLiteral("%1 of %2 bytes").arg(m_received).arg(length.toLongLong()));
    else if (!m_expectedSha256.isEmpty() && m_hash.result().toHex() != m_expectedSha256)
        fail(Result::HashMismatch, QStringLiteral("SHA-256 differs from the listed one"));

    m_downloadedFile.flush();
    m_downloadedFile.close();
    if (m_result == Result::Running) {
        // QFile::rename does not replace an existing file, so an earlier target has to go first.
        // This is reached only when every check has passed.
        QFile::remove(m_targetPath);
        if (QFile::rename(partPath(), m_targetPath))
            m_result = Result::Done;
        else
            fail(Result::CannotRename, QStringLiteral("cannot rename to %1").arg(m_targetPath));
    }
    if (m_result == Result::Done) {
        qCDebug(logDebug) << "Downloading finished:" << m_targetPath;
    } else {
        m_downloadedFile.remove();
        qCDebug(logWarning) << "Downloading failed:" << m_url.toString() << m_errorText;
    }
    // Emitted last, when the file is closed and m_result is final, so a slot can rely on both.
    emit finished(m_result == Result::Done);
}

bool Downloader::waitForFinished()
{
    // No event is handled between this test and exec(), so the signal cannot slip past the loop.
    // Other events of the thread do run while it waits. With nothing running, the last result is
    // returned at once.
    if (isRunning()) {
        QEventLoop loop;
        connect(this, &Downloader::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return m_result == Result::Done;
}

bool addressAnswers(const QUrl &url, int timeoutMs)
{
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = manager.get(request);
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, &QEventLoop::quit);
    limit.start(timeoutMs);
    // The wait ends at the first data, at the end of the reply or at the time limit, whichever
    // comes first.
    if (!reply->isFinished())
        loop.exec();
    // Only body bytes count, whatever the HTTP status: an error page is an answer, an empty reply
    // is not.
    const bool answered = reply->bytesAvailable() > 0;
    reply->abort();
    delete reply;
    return answered;
}
