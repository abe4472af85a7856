#include "downloader.h"

#include "app/logfile.h"
#include "filereplacement.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Set by hand, the header keeps Qt from asking for gzip and inflating the
// reply on its own, in memory, before any bound could count its bytes.
void askForTheFileAsItIs(QNetworkRequest &request)
{
    request.setRawHeader("Accept-Encoding", "identity");
}

} // namespace

Downloader::Downloader(QObject *parent)
    : QObject(parent)
    , m_networkManager(new QNetworkAccessManager(this))
{
    connect(&m_stallTimer, &QTimer::timeout, this, &Downloader::stalled);
}

Downloader::~Downloader()
{
    if (m_networkReply) {
        m_networkReply->disconnect(this);
        m_networkReply->abort();
        m_networkReply->deleteLater();
    }
    if (m_downloadedFile.isOpen()) {
        m_downloadedFile.close();
        QFile::remove(partPath());
    }
}

Downloader::Limits Downloader::limitsOf(Kind kind)
{
    constexpr qint64 mebibyte = 1024 * 1024;
    constexpr int minute = 60 * 1000;
    switch (kind) {
    case Kind::VersionsFile: return {64 * 1024, 2 * minute};
    case Kind::ChangeList: return {2 * mebibyte, 2 * minute};
    case Kind::Signature: return {4 * 1024, 2 * minute};
    case Kind::Translation: return {16 * mebibyte, 10 * minute};
    case Kind::Firmware: return {64 * mebibyte, 30 * minute};
    case Kind::Program: return {512 * mebibyte, 60 * minute};
    }
    return {64 * 1024, 2 * minute};
}

Downloader::Kind Downloader::kindOfFile(const QString &serverFileName)
{
    if (serverFileName.endsWith(QLatin1String(".minisig")))
        return Kind::Signature;
    if (serverFileName == QLatin1String("tarvelo.tmp") || serverFileName == QLatin1String("updater.tmp"))
        return Kind::Program;
    if (serverFileName.endsWith(QLatin1String(".bin")))
        return Kind::Firmware;
    if (serverFileName.startsWith(QLatin1String("tarvelo_")) && serverFileName.endsWith(QLatin1String(".tmp")))
        return Kind::Translation;
    if (serverFileName.endsWith(QLatin1String(".json")))
        return Kind::ChangeList;
    // versions.ini, and anything unknown: the smallest.
    return Kind::VersionsFile;
}

void Downloader::applyTestSeams(const TestSeams &seams)
{
    setStallTimeout(seams.downloadStallMs);
    setTimeLimit(seams.downloadTimeLimitMs);
}

bool Downloader::startDownload(const QUrl &url, const QString &targetPath, Kind kind, const QByteArray &expectedSha256)
{
    if (isRunning())
        return false;
    m_url = url;
    m_targetPath = targetPath;
    m_expectedSha256 = expectedSha256.toLower();
    m_limits = limitsOf(kind);
    m_limits.timeLimitMs = TestSeams::shorter(m_limits.timeLimitMs, m_timeLimitOverrideMs);
    m_received = 0;
    m_headersChecked = false;
    m_hash.reset();
    m_errorText.clear();
    qCDebug(logDebug) << "Downloading file:" << targetPath;
    if (!createPartFile()) {
        m_result = Result::CannotCreate;
        qCDebug(logCritical) << "Can't create file(" << partPath() << "):" << m_errorText;
        return false;
    }
    m_result = Result::Running;
    QNetworkRequest request(url);
    // A redirect is not the file: only the address asked for counts.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    askForTheFileAsItIs(request);
    m_networkReply = m_networkManager->get(request);
    // What is not taken yet waits in the socket, not in memory.
    m_networkReply->setReadBufferSize(readBufferBytes);
    connect(m_networkReply, &QNetworkReply::metaDataChanged, this, &Downloader::checkHeaders);
    connect(m_networkReply, &QNetworkReply::readyRead, this, &Downloader::httpReadyRead);
    connect(m_networkReply, &QNetworkReply::finished, this, &Downloader::httpDownloadFinished);
    m_deadline.setRemainingTime(m_limits.timeLimitMs);
    m_silentMs = 0;
    m_stallTimer.start(stallTickMs());
    return true;
}

// The part file is always a new file of the downloader's own: whatever had
// the name (a link, say) is removed, not followed, so no write goes through it
// to a file elsewhere.
bool Downloader::createPartFile()
{
    const QByteArray path = QFile::encodeName(partPath());
    ::unlink(path.constData());
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        m_errorText = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    m_downloadedFile.setFileName(partPath());
    if (!m_downloadedFile.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        m_errorText = m_downloadedFile.errorString();
        return false;
    }
    return true;
}

// A reply in a content encoding, or one that announces more than the limit,
// is refused before its body.
bool Downloader::checkHeaders()
{
    if (!m_networkReply)
        return false;
    m_headersChecked = true;
    const QByteArray encoding = m_networkReply->rawHeader("Content-Encoding").trimmed();
    if (!encoding.isEmpty() && encoding.toLower() != "identity") {
        refuse(Result::Encoded, QStringLiteral("sent encoded as \"%1\", only the file as it is is taken")
                                        .arg(QString::fromLatin1(encoding.left(64))));
        return false;
    }
    const QVariant length = m_networkReply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > m_limits.maxBytes) {
        refuse(Result::TooLarge, QStringLiteral("announced %1 bytes, more than the %2 allowed")
                                         .arg(length.toLongLong())
                                         .arg(m_limits.maxBytes));
        return false;
    }
    return true;
}

// Ends the transfer now for a reason of its own; the reply's end reports it.
void Downloader::refuse(Result result, const QString &text)
{
    fail(result, text);
    if (m_networkReply)
        m_networkReply->abort();
}

void Downloader::httpReadyRead()
{
    if (!m_networkReply || !m_downloadedFile.isOpen() || m_result != Result::Running)
        return;
    if (!m_headersChecked && !checkHeaders())
        return;
    const QByteArray data = m_networkReply->readAll();
    if (data.isEmpty())
        return;
    m_silentMs = 0;
    m_received += data.size();
    if (m_received > m_limits.maxBytes) {
        refuse(Result::TooLarge, QStringLiteral("more than the %1 bytes allowed").arg(m_limits.maxBytes));
        return;
    }
    m_hash.addData(data);
    if (m_downloadedFile.write(data) != data.size()) {
        refuse(Result::CannotCreate, m_downloadedFile.errorString());
        return;
    }
    if (m_deadline.hasExpired())
        refuse(Result::TooLong, QStringLiteral("not complete after %1 ms").arg(m_limits.timeLimitMs));
}

// The silence is counted in ticks of the event loop: while the program is
// busy elsewhere (at its start, say) and data cannot be taken, the download
// has not stalled.
int Downloader::stallTickMs() const
{
    return qBound(1, m_stallMs / 10, 500);
}

void Downloader::stalled()
{
    if (!m_networkReply)
        return;
    // A trickle is never silent for long; the whole transfer has its limit.
    if (m_deadline.hasExpired()) {
        refuse(Result::TooLong, QStringLiteral("not complete after %1 ms").arg(m_limits.timeLimitMs));
        return;
    }
    if (m_networkReply->bytesAvailable() > 0) {
        httpReadyRead();
        return;
    }
    m_silentMs += m_stallTimer.interval();
    if (m_silentMs < m_stallMs)
        return;
    refuse(Result::Stalled, QStringLiteral("no data for %1 ms").arg(m_stallMs));
}

void Downloader::cancelDownload()
{
    if (!m_networkReply)
        return;
    refuse(Result::Cancelled, QStringLiteral("cancelled"));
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
    m_networkReply = nullptr;
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (reply->error() != QNetworkReply::NoError)
        fail(Result::HttpError, reply->errorString());
    else if (status != 200)
        fail(Result::HttpError, QStringLiteral("HTTP status %1").arg(status));
    else if (!wholenessProblem(length).isEmpty())
        fail(Result::NotWhole, wholenessProblem(length));
    else if (!m_expectedSha256.isEmpty() && m_hash.result().toHex() != m_expectedSha256)
        fail(Result::HashMismatch, QStringLiteral("SHA-256 differs from the listed one"));

    m_downloadedFile.flush();
    m_downloadedFile.close();
    if (m_result == Result::Running) {
        // Over whatever had the name, in one step: never followed, and the
        // older file stays until the new one is there.
        QString error;
        if (moveFileOver(partPath(), m_targetPath, &error))
            m_result = Result::Done;
        else
            fail(Result::CannotRename, error);
    }
    if (m_result == Result::Done) {
        qCDebug(logDebug) << "Downloading finished:" << m_targetPath;
    } else {
        QFile::remove(partPath());
        qCDebug(logWarning) << "Downloading failed:" << m_url.toString() << m_errorText;
    }
    emit finished(m_result == Result::Done);
}

// Empty when the body is known to be whole: it has its announced length, or
// a listed hash (checked next) speaks for it.
QString Downloader::wholenessProblem(const QVariant &contentLength) const
{
    if (contentLength.isValid()) {
        if (contentLength.toLongLong() == m_received)
            return QString();
        return QStringLiteral("%1 of %2 bytes").arg(m_received).arg(contentLength.toLongLong());
    }
    if (!m_expectedSha256.isEmpty())
        return QString();
    return QStringLiteral("%1 bytes without a Content-Length or a listed hash, it may be cut short").arg(m_received);
}

bool Downloader::waitForFinished()
{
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
    askForTheFileAsItIs(request);
    QNetworkReply *reply = manager.get(request);
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, &QEventLoop::quit);
    limit.start(timeoutMs);
    if (!reply->isFinished())
        loop.exec();
    const bool answered = reply->bytesAvailable() > 0;
    reply->abort();
    delete reply;
    return answered;
}
