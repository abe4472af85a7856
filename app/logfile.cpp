/*
 * Writes log messages to one text file per day and prunes old files. initLogFile() sets the folder
 * and day and opens the first file; from then on messageHandler() switches files when the day
 * changes, formats the line and writes it, all under one mutex. openLogFile() and pruneLogFiles()
 * take no lock themselves, because the handler calls them while holding it. A signal handler has
 * its own path, which uses only copies of the file descriptor and UTC offset kept in atomics.
 */
#include "logfile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMutex>

#include <atomic>
#include <cstring>
#include <ctime>
#include <limits>
#include <unistd.h>

// The category carries the severity: messageHandler() ignores Qt's message type and writes this
// name into the line.
Q_LOGGING_CATEGORY(logDebug, "Debug")
Q_LOGGING_CATEGORY(logInfo, "Info")
Q_LOGGING_CATEGORY(logWarning, "Warning")
Q_LOGGING_CATEGORY(logCritical, "Critical")

QFile *logFile = nullptr;
QString logDirPath;
QString logFileDate;

namespace {

const int keptLogFiles = 7;
const int keptLogDays = 7;

std::function<QDateTime()> &clockFunction()
{
    static std::function<QDateTime()> clock = [] { return logLocalTime(QDateTime::currentMSecsSinceEpoch()); };
    return clock;
}

// Lines from several threads must not interleave.
QMutex &handlerMutex()
{
    static QMutex mutex;
    return mutex;
}

// One flag per thread: a message from another thread waits for the mutex instead of being dropped.
thread_local bool insideHandler = false;

// Number of living LogFlushHold objects; at zero every written line is flushed at once.
std::atomic<int> flushHolds{0};
QElapsedTimer sinceLogFlush;   // guarded by handlerMutex

// Called with handlerMutex held.
void flushLogFileLocked()
{
    if (logFile && logFile->isOpen())
        logFile->flush();
    sinceLogFlush.start();
}

// Kept for the signal handler, which may not touch Qt objects.
std::atomic<int> logFileDescriptor{-1};
// Refreshed in openLogFile(), as the signal handler cannot ask for the time zone itself.
std::atomic<long> utcOffsetSeconds{0};

QString dayStamp(const QDate &day)
{
    return day.toString(QStringLiteral("dd-MM-yyyy"));
}

// The day of the open log file, beside its name, so that a line's date is
// compared with it without being formatted.
QDate logFileDay;

// Switches to the file of day when it is another day than the open file's.
void rollLogFileTo(const QDate &day)
{
    // An empty logFileDate passes both this check and the next, so a file is opened even when the
    // day is the same.
    if (day == logFileDay && !logFileDate.isEmpty())
        return;
    logFileDay = day;
    const QString stamp = dayStamp(day);
    if (stamp == logFileDate)
        return;
    // Must be set before openLogFile(), which builds the file name from it.
    logFileDate = stamp;
    openLogFile();
    pruneLogFiles();
}

QFileInfoList logFilesOldestFirst()
{
    // QDir::Time alone lists the newest first; reversed, first() is the file modified longest ago.
    return QDir(logDirPath).entryInfoList({QStringLiteral("*.txt")}, QDir::Files,
                                          QDir::Time | QDir::Reversed);
}

} // namespace

void setLogClock(std::function<QDateTime()> clock)
{
    clockFunction() = std::move(clock);
}

QDateTime logNow()
{
    return clockFunction()();
}

// Zones change their offsets from UTC on whole minutes: within one minute of
// UTC the offset stays, and the zone is asked again when a line falls in
// another minute than the last question.
QDateTime logLocalTime(qint64 msecs)
{
    static QBasicMutex mutex;
    // A minute no real time can have, so the first call always asks for the offset.
    static qint64 offsetMinute = std::numeric_limits<qint64>::min();
    static int offsetSeconds = 0;
    // Rounds down before 1970 too: -1 ms gives minute -1, where plain division would give 0 and
    // merge two minutes.
    const qint64 minute = msecs >= 0 ? msecs / 60000 : (msecs - 59999) / 60000;
    int offset = 0;
    {
        QMutexLocker locker(&mutex);
        if (minute != offsetMinute) {
            offsetSeconds = QDateTime::fromMSecsSinceEpoch(msecs, Qt::LocalTime).offsetFromUtc();
            offsetMinute = minute;
        }
        offset = offsetSeconds;
    }
    return QDateTime::fromMSecsSinceEpoch(msecs, Qt::OffsetFromUTC, offset);
}

void initLogFile(const QString &logFolder)
{
    logDirPath = logFolder;
    if (!logDirPath.endsWith(QLatin1Char('/')))
        logDirPath += QLatin1Char('/');
    QDir dir(logDirPath);
    if (!dir.exists())
        QDir().mkpath(logDirPath);
    logFileDay = logNow().date();
    logFileDate = dayStamp(logFileDay);
    openLogFile();
    pruneLogFiles();
}

void openLogFile()
{
    auto *next = new QFile(logDirPath + logFileDate + QStringLiteral(".txt"));
    next->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
    QFile *previous = logFile;
    logFile = next;
    // The descriptor changes before the previous file is deleted, so it does not name a closed
    // one. After a failed open it is -1, and logFile points to a file that is not open, hence the
    // isOpen() checks.
    logFileDescriptor = next->isOpen() ? next->handle() : -1;
    utcOffsetSeconds = QDateTime::currentDateTime().offsetFromUtc();
    delete previous;
}

void closeLogFile()
{
    QMutexLocker locker(&handlerMutex());
    // Cleared before the file is closed, so the signal handler finds no stale descriptor.
    logFileDescriptor = -1;
    delete logFile;
    logFile = nullptr;
}

void pruneLogFiles()
{
    const int count = logFilesOldestFirst().size();
    const QDate today = logNow().date();
    // With 10 files there are 3 passes, and each removes the oldest only if it was modified more
    // than 7 days ago. At least 7 files therefore stay, however old they are.
    for (int pass = 0; pass < count - keptLogFiles; ++pass) {
        const QFileInfoList files = logFilesOldestFirst();
        if (files.isEmpty())
            return;
        const QFileInfo &oldest = files.first();
        if (oldest.lastModified().date().daysTo(today) > keptLogDays)
            QFile::remove(oldest.absoluteFilePath());
    }
}

void rollLogFileByDate()
{
    rollLogFileTo(logNow().date());
}

namespace {

// Writes exactly width digits from the right, so 5 in width 2 gives "05" and higher digits that do
// not fit are lost. The returned pointer stands on the separator after the field, which callers
// step over with out + 1.
char *putDigits(char *out, int value, int width)
{
    for (int i = width - 1; i >= 0; --i) {
        out[i] = char('0' + value % 10);
        value /= 10;
    }
    return out + width;
}

} // namespace

// Put together by hand: a format string would be parsed, and the system's
// locale consulted, for every line.
QString formatLogLine(const QDateTime &when, const char *category, const QString &message)
{
    // Parts of an invalid time can be -1, which putDigits() cannot print.
    if (!when.isValid())
        return when.toString(QStringLiteral("[yyyy-MM-dd hh:mm:ss.zzz] "))
                + QString::fromLatin1(category ? category : "default") + QStringLiteral(": ") + message
                + QLatin1Char('\n');
    const QDate date = when.date();
    const QTime time = when.time();
    char stamp[] = "[yyyy-MM-dd hh:mm:ss.zzz] ";
    char *out = stamp + 1;
    // More than four digits would not fit the field, and a negative year would give characters
    // below '0'.
    out = putDigits(out, qBound(0, date.year(), 9999), 4);
    out = putDigits(out + 1, date.month(), 2);
    out = putDigits(out + 1, date.day(), 2);
    out = putDigits(out + 1, time.hour(), 2);
    out = putDigits(out + 1, time.minute(), 2);
    out = putDigits(out + 1, time.second(), 2);
    putDigits(out + 1, time.msec(), 3);
    const char *const name = category ? category : "default";
    QString line;
    line.reserve(int(sizeof stamp) + int(std::strlen(name)) + 3 + message.size());
    // sizeof counts the closing NUL, which must not get into the line.
    line += QLatin1String(stamp, int(sizeof stamp) - 1);
    line += QLatin1String(name);
    line += QLatin1String(": ");
    line += message;
    line += QLatin1Char('\n');
    return line;
}

void messageHandler(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    // A message raised while a line is being written is dropped rather than
    // deadlocking on our own lock.
    if (insideHandler)
        return;
    insideHandler = true;
    {
        QMutexLocker locker(&handlerMutex());
        const QDateTime now = logNow();
        // Comes before the write, so the first line after midnight lands in the new day's file.
        rollLogFileTo(now.date());
        if (logFile && logFile->isOpen()) {
            logFile->write(formatLogLine(now, context.category, message).toUtf8());
            // While a hold exists, a line is flushed only when the last flush is
            // heldFlushIntervalMs or more ago, or when there has been none yet.
            if (flushHolds.load() == 0 || !sinceLogFlush.isValid()
                || sinceLogFlush.elapsed() >= LogFlushHold::heldFlushIntervalMs)
                flushLogFileLocked();
        }
    }
    insideHandler = false;
}

LogFlushHold::LogFlushHold()
{
    ++flushHolds;
}

LogFlushHold::~LogFlushHold()
{
    // Holds may overlap; only the last one to end flushes what was kept back.
    if (--flushHolds == 0) {
        QMutexLocker locker(&handlerMutex());
        flushLogFileLocked();
    }
}

void logFileOpenError(const QFile &file)
{
    qCDebug(logWarning) << "TVL: Can't open file(" << file.fileName() << "):" << file.errorString();
}

namespace {

// Civil date from days since 1970-01-01 (H. Hinnant's algorithm); no locks, no allocation.
void civilFromDays(long days, int *year, int *month, int *day)
{
    // Counts from 1 March of year 0, so that a leap day is the last day of its year.
    days += 719468;
    const long era = (days >= 0 ? days : days - 146096) / 146097;
    const long dayOfEra = days - era * 146097;
    const long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months count from March as 0. Day 0 of 1970 gives era 4, yearOfEra 369, dayOfYear 306 and mp
    // 10, which is January, so the year goes up by one to 1970.
    const long mp = (5 * dayOfYear + 2) / 153;
    *day = int(dayOfYear - (153 * mp + 2) / 5 + 1);
    *month = int(mp < 10 ? mp + 3 : mp - 9);
    *year = int(yearOfEra + era * 400 + (*month <= 2 ? 1 : 0));
}

char *putNumber(char *out, long value, int width)
{
    for (int i = width - 1; i >= 0; --i) {
        out[i] = char('0' + value % 10);
        value /= 10;
    }
    return out + width;
}

// Cuts the text at end instead of overrunning the buffer.
char *putText(char *out, const char *text, const char *end)
{
    while (*text && out < end)
        *out++ = *text++;
    return out;
}

} // namespace

// Keeps to a stack buffer, atomics, clock_gettime() and write(): the interrupted thread may hold a
// lock or be inside the allocator, and waiting for either would hang.
void writeLogLineFromSignalHandler(const char *category, const char *message)
{
    const int fd = logFileDescriptor;
    if (fd < 0)
        return;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const long local = long(now.tv_sec) + utcOffsetSeconds;
    // Rounds down, so a local time of -1 is day -1 with second 86399, never a negative second.
    const long days = local >= 0 ? local / 86400 : (local - 86399) / 86400;
    const long secondsOfDay = local - days * 86400;
    int year = 0, month = 0, day = 0;
    civilFromDays(days, &year, &month, &day);

    char line[512];
    // Leaves one byte for the line break, so even a message cut short ends its line.
    char *const end = line + sizeof line - 1;
    char *out = line;
    *out++ = '[';
    out = putNumber(out, year, 4);
    *out++ = '-';
    out = putNumber(out, month, 2);
    *out++ = '-';
    out = putNumber(out, day, 2);
    *out++ = ' ';
    out = putNumber(out, secondsOfDay / 3600, 2);
    *out++ = ':';
    out = putNumber(out, secondsOfDay / 60 % 60, 2);
    *out++ = ':';
    out = putNumber(out, secondsOfDay % 60, 2);
    *out++ = '.';
    out = putNumber(out, now.tv_nsec / 1000000, 3);
    out = putText(out, "] ", end);
    out = putText(out, category, end);
    out = putText(out, ": ", end);
    out = putText(out, message, end);
    *out++ = '\n';
    // Bypasses QFile's buffer, so lines still held there reach the file after this one.
    ssize_t ignored = ::write(fd, line, size_t(out - line));
    (void)ignored;
}
