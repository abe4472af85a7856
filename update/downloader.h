#pragma once

#include "app/testseams.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// Fetches one file over HTTP(S) with one GET, taken as sent: the request asks
// for no content encoding and a reply in any (gzip, say) is refused before
// its body, so nothing is inflated in memory and the bounds count the bytes
// as they arrive. The file streams into "<target>.part" as it arrives (the reply buffers only a little, so the file
// is never held whole in memory). Only a whole 200 reply counts: no redirect
// is followed, and the body must match its Content-Length or, where the
// server lists one, the expected SHA-256 (a body without either cannot be
// told from one cut short). Then the part file is renamed to the target,
// replacing an older one. Anything else deletes the part file and leaves the
// target as it was: an error, a body above the size limit of its kind of
// file, no data for the stall time, or a transfer longer than the time limit
// of its kind, however steadily the data trickles.
class Downloader : public QObject
{
    Q_OBJECT

public:
    enum class Result { None, Running, Done, Cancelled, CannotCreate, HttpError, NotWhole, Encoded, Stalled, TooLarge, TooLong, HashMismatch, CannotRename };
    // What is fetched decides how large and how long it may be.
    enum class Kind { VersionsFile, ChangeList, Signature, Translation, Firmware, Program };
    struct Limits
    {
        qint64 maxBytes;
        int timeLimitMs;
    };

    static constexpr int defaultStallMs = 30000;
    static constexpr qint64 readBufferBytes = 256 * 1024;

    // Well above the real sizes; the time limits allow a slow line.
    static Limits limitsOf(Kind kind);
    // By the file's name on the server.
    static Kind kindOfFile(const QString &serverFileName);

    explicit Downloader(QObject *parent = nullptr);
    ~Downloader() override;

    // Unattended runs (tests) need not sit through the real limits, but they
    // can only shorten them: a value past the bound, or 0, keeps the bound.
    void setStallTimeout(int ms) { m_stallMs = TestSeams::shorter(defaultStallMs, ms); }
    int stallTimeout() const { return m_stallMs; }
    // Shortens every kind's own time limit.
    void setTimeLimit(int ms) { m_timeLimitOverrideMs = ms; }
    void applyTestSeams(const TestSeams &seams);
    // The limits of the download under way or last started.
    Limits limits() const { return m_limits; }

    // False (and nothing is fetched) when the part file cannot be created.
    bool startDownload(const QUrl &url, const QString &targetPath, Kind kind,
                       const QByteArray &expectedSha256 = QByteArray());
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
    void refuse(Result result, const QString &text);
    bool createPartFile();
    bool checkHeaders();
    QString wholenessProblem(const QVariant &contentLength) const;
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
    Limits m_limits = limitsOf(Kind::VersionsFile);
    QDeadlineTimer m_deadline;
    int m_timeLimitOverrideMs = 0;
    int m_stallMs = defaultStallMs;
    int m_silentMs = 0;
    bool m_headersChecked = false;
    Result m_result = Result::None;
    QString m_errorText;
};

// A quick look whether an address answers: true when any data (an error page
// too) arrives within the time.
bool addressAnswers(const QUrl &url, int timeoutMs);
