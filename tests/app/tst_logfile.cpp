/*
 * Checks the log through the files it writes: a case opens a log in a temporary folder, sends
 * messages through Qt's logging, and reads the lines back. The log works with process-wide state,
 * namely the installed message handler, the clock, the open file and the folder. Therefore init()
 * gives a case a new folder and the real clock, and cleanup() undoes what the case installed, even
 * after a failed check. Cases about time replace the clock or the zone, and the pruning case sets
 * the folder itself and calls the function directly.
 */
#include "app/logfile.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <QTimeZone>

#include <ctime>
#include <memory>

namespace {

// Capture 1 is the category, letters only, and capture 2 the message. The anchors make a line fail
// if anything stands before the stamp.
const QRegularExpression linePattern(
        QStringLiteral("^\\[\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}\\.\\d{3}\\] ([A-Za-z]+): (.*)$"));

// A file that cannot be opened gives an empty list, so the callers' size checks fail instead of
// the read.
QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The newline that ends the last line makes split() return one empty string more: "a\nb\n"
    // gives three parts. Dropping it makes the size equal the number of lines. A blank line in the
    // middle is kept and counted.
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// A failed QVERIFY here leaves only this helper. The failure is recorded, but the calling test
// goes on.
void touch(const QString &path, const QDateTime &modified)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x\n");
    file.flush();   // a later write would stamp the file with the current time
    QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
}


// The process's local zone for a while (the log's local time follows TZ).
class ZoneScope
{
public:
    // Both members are initialised before the body runs, so they hold the zone as it was before
    // the change.
    explicit ZoneScope(const QByteArray &zone)
        : m_had(qEnvironmentVariableIsSet("TZ"))
        , m_old(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        // The C library keeps its zone data until tzset() makes it read TZ again.
        tzset();
    }

    // Runs even when a failed check returns early from the test, so a zone does not leak into the
    // next case.
    ~ZoneScope()
    {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    // qgetenv() returns an empty array for an unset variable as well as for an empty one. This
    // flag tells them apart, so that an unset TZ is unset again.
    bool m_had;
    QByteArray m_old;
};

} // namespace

class LogFileTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Replacing the pointer deletes the folder of the case before, whose log cleanup() has
        // closed by then.
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
        setLogClock([] { return QDateTime::currentDateTime(); });
    }

    void cleanup()
    {
        // The handler goes first, so that no message reaches the log while it is being closed.
        qInstallMessageHandler(nullptr);
        closeLogFile();
        // The midnight case installs a clock that refers to its own local variable. That variable
        // is gone by now, so the clock has to be replaced before anything asks for the time.
        setLogClock([] { return QDateTime::currentDateTime(); });
    }

    void lineFormat_data()
    {
        QTest::addColumn<QByteArray>("category");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Info") << QByteArray("Info") << QStringLiteral("[2026-12-16 09:05:03.007] Info: hello\n");
        // The empty array stands for a null category; lineFormat() converts it, because the column
        // cannot hold a null pointer.
        QTest::newRow("no category") << QByteArray() << QStringLiteral("[2026-12-16 09:05:03.007] default: hello\n");
    }

    void lineFormat()
    {
        QFETCH(QByteArray, category);
        QFETCH(QString, expected);
        // The single-digit hour, minute, second and millisecond check the zero padding: 9:5:3 and
        // 7 ms must read 09:05:03.007.
        const QDateTime when(QDate(2026, 12, 16), QTime(9, 5, 3, 7));
        QCOMPARE(formatLogLine(when, category.isEmpty() ? nullptr : category.constData(), QStringLiteral("hello")),
                 expected);
    }

    void handlerWritesCategoriesAndStreamedValues()
    {
        initLogFile(m_dir->path() + QStringLiteral("/logs/"));
        qInstallMessageHandler(messageHandler);
        qCDebug(logInfo) << "Launched version:" << QStringLiteral("1.0.7");
        qCDebug(logCritical) << "Count" << 42;
        qDebug() << "no category";
        // The parent folders do not exist, so opening must fail and leave the error text that
        // logFileOpenError() reports.
        QFile missing(m_dir->path() + QStringLiteral("/no/such/file.ini"));
        QVERIFY(!missing.open(QIODevice::ReadOnly));
        logFileOpenError(missing);

        // The log is still open here. Reading through a second file object finds only lines that
        // have already left the log's own buffer.
        const QStringList lines = readLines(logFile->fileName());
        QCOMPARE(lines.size(), 4);
        QStringList texts;
        for (const QString &line : lines) {
            const QRegularExpressionMatch match = linePattern.match(line);
            QVERIFY2(match.hasMatch(), qPrintable(line));
            texts << match.captured(1) + QStringLiteral(": ") + match.captured(2);
        }
        // QDebug puts quotes around a QString but not around a literal, which is why only the
        // version is quoted.
        QCOMPARE(texts.at(0), QStringLiteral("Info: Launched version: \"1.0.7\""));
        QCOMPARE(texts.at(1), QStringLiteral("Critical: Count 42"));
        QCOMPARE(texts.at(2), QStringLiteral("default: no category"));
        QCOMPARE(texts.at(3), QStringLiteral("Warning: TVL: Can't open file( \"%1\" ): \"No such file or directory\"")
                 .arg(missing.fileName()));
        QCOMPARE(QFileInfo(logFile->fileName()).fileName(),
                 QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(".txt"));
    }

    // A burst of lines under a hold (one per firmware block) is pushed to the
    // disk in bursts: when the hold ends every line is there, in order.
    void linesUnderAHoldAreAllThereWhenItEnds()
    {
        initLogFile(m_dir->path() + QStringLiteral("/logs/"));
        qInstallMessageHandler(messageHandler);
        qCDebug(logInfo) << "before";
        {
            // The inner block ends the hold before the file is read.
            const LogFlushHold blockLines;
            for (int sent = 1024; sent <= 1025 * 1024; sent += 1024)
                qCDebug(logDebug) << "Sent bytes: " << sent;
        }
        const QStringList lines = readLines(logFile->fileName());
        // One line before the hold plus 1025 under it, as the loop runs from 1024 to 1025 * 1024
        // in steps of 1024.
        QCOMPARE(lines.size(), 1026);
        QVERIFY(lines.first().endsWith(QStringLiteral("Info: before")));
        for (int i = 1; i < lines.size(); ++i)
            QVERIFY2(lines.at(i).endsWith(QStringLiteral("Debug: Sent bytes:  %1").arg(i * 1024)), qPrintable(lines.at(i)));
    }

    // The log asks the zone for its offset once a minute; around a change of
    // offset (a whole hour in Berlin, half an hour on Lord Howe Island, in
    // both directions) every moment still gets the zone's own local time,
    // whatever moment came before it.
    void localTimeAcrossChangesOfOffset_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("from");
        // The date needs only to lie before the change that is meant; nextTransition() finds the
        // exact moment.
        QTest::newRow("Berlin, spring") << QByteArray("Europe/Berlin") << QDateTime(QDate(2026, 2, 1), QTime(0, 0), Qt::UTC);
        QTest::newRow("Berlin, autumn") << QByteArray("Europe/Berlin") << QDateTime(QDate(2026, 8, 1), QTime(0, 0), Qt::UTC);
        // The seasons are reversed in the southern hemisphere, so the search for the spring change
        // starts in August.
        QTest::newRow("Lord Howe, spring") << QByteArray("Australia/Lord_Howe")
                                           << QDateTime(QDate(2026, 8, 1), QTime(0, 0), Qt::UTC);
        QTest::newRow("Lord Howe, autumn") << QByteArray("Australia/Lord_Howe")
                                           << QDateTime(QDate(2026, 2, 1), QTime(0, 0), Qt::UTC);
    }

    void localTimeAcrossChangesOfOffset()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, from);
        const QTimeZone timeZone(zone);
        QVERIFY2(timeZone.isValid(), zone.constData());
        const QTimeZone::OffsetData change = timeZone.nextTransition(from);
        QVERIFY(change.atUtc.isValid());
        const qint64 at = change.atUtc.toMSecsSinceEpoch();
        const ZoneScope scope(zone);

        // The offsets in milliseconds surround the change and also run backwards. After 3600000
        // comes -1, so an offset remembered from after the change would be wrong for the moment
        // before it. The values next to 60000 lie just inside and just outside a minute.
        const QList<qint64> steps{-61000, -60000, -30000, -1, 0, 1, 59999, 60000, 3600000, -1, 0, 59999, -60001, 1};
        const QString format = QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz");
        for (const qint64 step : steps) {
            const qint64 moment = at + step;
            const QDateTime local = QDateTime::fromMSecsSinceEpoch(moment, Qt::LocalTime);
            const QDateTime logged = logLocalTime(moment);
            // The text alone is not enough: when clocks go back, the same local time occurs twice
            // and only the offset tells the two apart.
            QVERIFY2(logged.toString(format) == local.toString(format) && logged.offsetFromUtc() == local.offsetFromUtc(),
                     qPrintable(QStringLiteral("%1 ms from the change: %2 (%3 s), not %4 (%5 s)")
                                        .arg(step).arg(logged.toString(format)).arg(logged.offsetFromUtc())
                                        .arg(local.toString(format)).arg(local.offsetFromUtc())));
            // Converting back must give the same moment, which a right-looking time with a wrong
            // offset would not.
            QCOMPARE(logged.toMSecsSinceEpoch(), moment);
        }
    }

    // A line's stamp is the local time, not UTC: in a zone half an hour off
    // any whole hour it lies between the local times before and after it.
    void lineCarriesTheLocalTime()
    {
        const ZoneScope scope("Asia/Kolkata");
        // Replaces the clock from init(), so that the stamp comes from logLocalTime(), the
        // function under test.
        setLogClock([] { return logLocalTime(QDateTime::currentMSecsSinceEpoch()); });
        initLogFile(m_dir->path() + QStringLiteral("/local/"));
        qInstallMessageHandler(messageHandler);
        const QDateTime before = QDateTime::currentDateTime();
        qCDebug(logInfo) << "now";
        const QDateTime after = QDateTime::currentDateTime();
        const QStringList lines = readLines(logFile->fileName());
        QCOMPARE(lines.size(), 1);
        const QString format = QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz");
        // Skips the opening bracket and takes the 23 characters of the format above.
        const QString stamp = lines.first().mid(1, 23);
        // Fixed-width fields from year down to millisecond sort as text in order of time, so
        // strings can be compared.
        QVERIFY2(stamp >= before.toString(format) && stamp <= after.toString(format), qPrintable(lines.first()));
    }

    void firstMessageAfterMidnightGoesToTheNewDay()
    {
        QDateTime now(QDate(2026, 12, 16), QTime(23, 59, 59, 900));
        // The clock refers to the variable, so assigning to now moves the log's time. There is no
        // second initLogFile(): the message itself has to cause the change of file.
        setLogClock([&now] { return now; });
        const QString folder = m_dir->path() + QStringLiteral("/logs/");
        initLogFile(folder);
        qInstallMessageHandler(messageHandler);
        qCDebug(logInfo) << "before midnight";
        now = QDateTime(QDate(2026, 12, 17), QTime(0, 0, 0, 100));
        qCDebug(logInfo) << "after midnight";

        const QStringList oldDay = readLines(folder + QStringLiteral("16-12-2026.txt"));
        const QStringList newDay = readLines(folder + QStringLiteral("17-12-2026.txt"));
        QCOMPARE(oldDay.size(), 1);
        QVERIFY(oldDay.first().startsWith(QStringLiteral("[2026-12-16 23:59:59.900] Info: before midnight")));
        QCOMPARE(newDay.size(), 1);
        QVERIFY(newDay.first().startsWith(QStringLiteral("[2026-12-17 00:00:00.100] Info: after midnight")));
        QCOMPARE(logFileDate, QStringLiteral("17-12-2026"));
    }

    void pruning_data()
    {
        // The expected numbers follow one rule: the smaller of the files beyond seven and the
        // files more than seven days old. Nine files with five old ones give min(2, 5) = 2; seven
        // files give 0 however old they are. In the last row three files are surplus, but only the
        // one of eight days goes.
        QTest::addColumn<int>("young");
        QTest::addColumn<QList<int>>("oldAges");   // days since modification
        QTest::addColumn<int>("expectedDeleted");
        QTest::newRow("ten files, three old") << 7 << QList<int>{30, 20, 10} << 3;
        QTest::newRow("ten files, all young") << 10 << QList<int>{} << 0;
        QTest::newRow("seven files, all old") << 0 << QList<int>{9, 10, 11, 12, 13, 14, 15} << 0;
        QTest::newRow("nine files, five old: two passes") << 4 << QList<int>{40, 30, 20, 10, 9} << 2;
        QTest::newRow("seven days old is kept") << 7 << QList<int>{8, 7, 7} << 1;
    }

    void pruning()
    {
        QFETCH(int, young);
        QFETCH(QList<int>, oldAges);
        QFETCH(int, expectedDeleted);
        const QString folder = m_dir->path() + QStringLiteral("/prune/");
        QDir().mkpath(folder);
        const QDateTime now = QDateTime::currentDateTime();
        QStringList oldFiles;
        for (int i = 0; i < oldAges.size(); ++i) {
            // A text file that is not a log counts too.
            const QString name = i == 0 ? QStringLiteral("notes.txt") : QStringLiteral("old-%1.txt").arg(i);
            touch(folder + name, now.addDays(-oldAges.at(i)));
            oldFiles << name;
        }
        // The young files are one to ten hours old, so age never makes them candidates.
        for (int i = 0; i < young; ++i)
            touch(folder + QStringLiteral("young-%1.txt").arg(i), now.addSecs(-3600 * (i + 1)));
        // Older than all the others, but without the .txt ending, so it must neither count nor be
        // deleted.
        touch(folder + QStringLiteral("ignored.log"), now.addDays(-100));

        // Setting the folder directly, without initLogFile(), leaves only the files made above to
        // be counted.
        logDirPath = folder;
        pruneLogFiles();

        const QStringList remaining = QDir(folder).entryList({QStringLiteral("*.txt")}, QDir::Files);
        QCOMPARE(remaining.size(), young + oldAges.size() - expectedDeleted);
        // The oldest go first.
        QList<int> ages = oldAges;
        QStringList byAge = oldFiles;
        for (int i = 0; i < expectedDeleted; ++i) {
            // The two lists run in parallel, so the same index is removed from both. With ages 40,
            // 30, 20, 10 and 9 and two deletions, first notes.txt and then old-1.txt must be
            // missing.
            const int oldest = int(std::max_element(ages.begin(), ages.end()) - ages.begin());
            QVERIFY2(!remaining.contains(byAge.at(oldest)), qPrintable(byAge.at(oldest)));
            ages.removeAt(oldest);
            byAge.removeAt(oldest);
        }
        QVERIFY(QFile::exists(folder + QStringLiteral("ignored.log")));
        QDir(folder).removeRecursively();
    }

    void linesFromSeveralThreadsDoNotInterleave()
    {
        initLogFile(m_dir->path() + QStringLiteral("/threads/"));
        qInstallMessageHandler(messageHandler);
        const int threads = 4;
        const int perThread = 300;
        QList<QThread *> workers;
        for (int t = 0; t < threads; ++t) {
            // The thread number is captured by value, because the loop variable changes while the
            // threads run.
            workers << QThread::create([t] {
                for (int i = 0; i < perThread; ++i)
                    qCDebug(logDebug) << "thread" << t << "line" << i << QString(40, QLatin1Char('x'));
            });
            workers.last()->start();
        }
        for (QThread *worker : workers) {
            // A QThread must not be deleted while it runs. Waiting for all of them also means that
            // the 4 * 300 lines are written before the file is read.
            worker->wait();
            delete worker;
        }
        const QStringList lines = readLines(logFile->fileName());
        QCOMPARE(lines.size(), threads * perThread);
        // A line cut or mixed with another breaks this pattern or the count. The order of lines
        // between threads is left open.
        const QRegularExpression body(QStringLiteral("^Debug: thread \\d line \\d+ \"x{40}\"$"));
        for (const QString &line : lines) {
            const QRegularExpressionMatch match = linePattern.match(line);
            QVERIFY2(match.hasMatch(), qPrintable(line));
            QVERIFY2(body.match(match.captured(1) + QStringLiteral(": ") + match.captured(2)).hasMatch(),
                     qPrintable(line));
        }
    }

    void signalSafeLineHasTheSameFormatAndLocalTime()
    {
        initLogFile(m_dir->path() + QStringLiteral("/signal/"));
        // Two seconds of margin on either side allow for a coarser clock, yet a stamp in UTC would
        // still fall outside in a zone with another offset.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
        // Called directly and without an installed handler, so the line does not pass through Qt's
        // logging.
        writeLogLineFromSignalHandler("Critical", "Caught SIGSEGV: segfault");
        const QDateTime after = QDateTime::currentDateTime().addSecs(2);
        const QStringList lines = readLines(logFile->fileName());
        QCOMPARE(lines.size(), 1);
        const QRegularExpressionMatch match = linePattern.match(lines.first());
        QVERIFY(match.hasMatch());
        QCOMPARE(match.captured(1) + QStringLiteral(": ") + match.captured(2),
                 QStringLiteral("Critical: Caught SIGSEGV: segfault"));
        // Text without a zone is parsed as local time, the same basis as the two limits.
        const QDateTime stamp = QDateTime::fromString(lines.first().mid(1, 23), QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
        QVERIFY2(stamp >= before && stamp <= after, qPrintable(lines.first()));
    }

private:
    // Owns the folder of the current case; destroying it removes the folder with its logs.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Needs no window system, since the tests use only the core library.
QTEST_GUILESS_MAIN(LogFileTest)
#include "tst_logfile.moc"
