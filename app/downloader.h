#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// Fetches one file over HTTP(S) with one GET, streaming it into
// "<target>.part" as it arrives. Only a whole 200 reply counts (no redirect
// is followed; a body shorter than its Content-Length is cut), and when a
// SHA-256 is expected it must match: then the part file is renamed to the
// target, replacing an older one. Anything else, or no data for the stall
// time, deletes the part file and leaves the target as it was.
class Downloader : public QObject
{
    Q_OBJECT

public:
    enum class Result { None, Running, Done, Cancelled, CannotCreate, NoHash, HttpError, NotWhole, Stalled, HashMismatch, CannotRename };

    static constexpr int defaultStallMs = 30000;

    explicit Downloader(QObject *parent = nullptr);
    ~Downloader() override;

    void setStallTimeout(int ms) { m_stallMs = ms; }

    // False (and nothing is fetched) when the part file cannot be created, or
    // when a hash is required and none is given.
    bool startDownload(const QUrl &url, const QString &targetPath, const QByteArray &expectedSha256 = QByteArray(),
                       bool hashRequired = false);
    bool isRunning() const { return m_result == Result::Running; }
    // Runs the event loop until the download has ended; true when it was taken.
    bool waitForFinished();

    Result result() const { return m_result; }
    QString targetPath() const { return m_targetPath; }
    QString partPath() const { return m_targetPath + QStringLiteral(".part"); }
    QString errorText() const { return m_errorText; }

public slots:
    void cancelDownload();

signals:
    void finished(bool taken);

private slots:
    void httpReadyRead();
    void httpDownloadFinished();
    void stalled();

private:
    void fail(Result result, const QString &text);
    int stallTickMs() const;

    QNetworkAccessManager *m_networkManager;
    QNetworkReply *m_networkReply = nullptr;
    QFile m_downloadedFile;
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
    QTimer m_stallTimer;
    QUrl m_url;
    QString m_targetPath;
    QByteArray m_expectedSha256;
    qint64 m_received = 0;
    int m_stallMs = defaultStallMs;
    int m_silentMs = 0;
    Result m_result = Result::None;
    QString m_errorText;
};

// A quick look whether an address answers: true when any data (an error page
// too) arrives within the time.
bool addressAnswers(const QUrl &url, int timeoutMs);
