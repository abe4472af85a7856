#pragma once

#include <QDateTime>
#include <QFile>
#include <QLoggingCategory>
#include <QString>

#include <functional>

// The daily log shared by both programs: one time-stamped line per message in
// "dd-MM-yyyy.txt" inside the log folder, a new file each day, at most a week kept.

Q_DECLARE_LOGGING_CATEGORY(logDebug)
Q_DECLARE_LOGGING_CATEGORY(logInfo)
Q_DECLARE_LOGGING_CATEGORY(logWarning)
Q_DECLARE_LOGGING_CATEGORY(logCritical)

extern QFile *logFile;
extern QString logDirPath;
extern QString logFileDate;

// Opens the day's file in logFolder (created when missing) and prunes old files.
void initLogFile(const QString &logFolder);
void openLogFile();
void pruneLogFiles();
void rollLogFileByDate();
void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);

// While one exists, lines are written to the daily log as they come but
// pushed to the disk at most every heldFlushIntervalMs and when the last one
// ends, instead of once per line: for bursts of lines such as one per
// firmware block.
class LogFlushHold
{
public:
    static constexpr int heldFlushIntervalMs = 500;
    LogFlushHold();
    ~LogFlushHold();
    LogFlushHold(const LogFlushHold &) = delete;
    LogFlushHold &operator=(const LogFlushHold &) = delete;
};
void closeLogFile();

// "TVL: Can't open file( "name" ): "error"" through the Warning category.
void logFileOpenError(const QFile &file);

QString formatLogLine(const QDateTime &when, const char *category, const QString &message);

// The log's notion of "now"; tests replace it to cross midnight.
void setLogClock(std::function<QDateTime()> clock);
QDateTime logNow();

// The local time of a moment as the log writes it, without a question to the
// time zone for every line: the zone's offset is looked up once for each
// minute, so a change of the system's zone shows from the next minute on.
QDateTime logLocalTime(qint64 msecsSinceEpoch);

// For the crash path: writes one line with async-signal-safe calls only.
void writeLogLineFromSignalHandler(const char *category, const char *message);
