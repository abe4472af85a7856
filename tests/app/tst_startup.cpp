/*
 * Runs the built program as a process of its own and judges it from outside, by its exit code, its
 * error output, its log and the files it leaves in config/. Each test has its own TestEnvironment
 * and mostly takes the same path: it lays out config/, starts the program, waits for the line in
 * today's log that marks a finished start, ends the program by a signal and then reads the files.
 * The order matters, since the program meets only what lies there before its start. The tests on
 * lost or damaged files take a picture of config/ beforehand and compare it with what is there
 * once the program has ended.
 */
#include "app/instanceguard.h"
#include "app/startup.h"
#include "smalldisk.h"
#include "testenvironment.h"

#include <QDir>
#include <QSettings>
#include <QtTest>

#include <QDirIterator>
#include <QTemporaryDir>

#include <csignal>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

// The log is named after the day, month and year, and the name is worked out anew at each call.
QString todaysLog(const TestEnvironment &environment)
{
    return environment.logs() + QLatin1Char('/') + QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"))
            + QStringLiteral(".txt");
}

// Polls the log for up to a minute. Tests that need a completed start wait here before they send a
// signal or look at config/; terminationDuringTheStart() leaves it out on purpose.
bool waitUntilStarted(const TestEnvironment &environment)
{
    return waitForFileContaining(todaysLog(environment), QStringLiteral("Debug: Setup app var:"), 60000);
}

// A new QSettings for each call reads the file as it is now, so a polling test sees what the
// program has written meanwhile. A missing key gives an invalid value, whose text is empty.
QVariant iniValue(const QString &path, const QString &key)
{
    QSettings settings(path, QSettings::IniFormat);
    return settings.value(key);
}

// The keys an INI file's bytes hold.
QStringList iniKeys(const QByteArray &bytes)
{
    // QSettings reads INI data from files only, so the bytes go through a temporary one. A failed
    // write returns no keys.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("keys.ini"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    // Closing writes out what is still buffered; QSettings opens the file by its path and would
    // otherwise find it short.
    file.close();
    return QSettings(path, QSettings::IniFormat).allKeys();
}

// The program's own files in config/.
const QStringList configFiles = {QStringLiteral("prog.ini"),        QStringLiteral("opr.ini"),
                                 QStringLiteral("device_log.json"), QStringLiteral("event.json"),
                                 QStringLiteral("update.ini"),      QStringLiteral("versions.ini"),
                                 QStringLiteral("set_file.ini"),    QStringLiteral("default_settings.orv2")};

// Everything beneath the folder that users other than its owner may write.
QStringList writableByOthers(const QString &folder)
{
    // Gathers a text for each entry found, so that a failed comparison with the empty list names
    // the culprits. The folder itself is not looked at, only what lies in it, hidden entries and
    // pipes included.
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The permissions of a link are read from its target, which may lie outside the folder, so
        // links are passed over.
        if (!it.fileInfo().isSymLink() && (it.fileInfo().permissions() & QFileDevice::WriteOther))
            found << pathStatus(path);
    }
    return found;
}

// Sends SIGTERM; true when the program ended within the time.
bool terminatedWithin(QProcess &program, int timeoutMs)
{
    ::kill(pid_t(program.processId()), SIGTERM);
    // The program must have been started: without a process the id is 0, and kill() would then
    // signal the test's own process group. How the program ended is left to the caller, since
    // false only means that no end was seen in time.
    return program.waitForFinished(timeoutMs);
}

} // namespace

// The tests declare the environment before any QProcess. Objects are destroyed in reverse order,
// so when a check fails and returns early, a program still running is killed while its environment
// exists.
class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    // Without a prog.ini the message has to be the English one; the second row differs from the
    // first only in that the language is written down.
    void secondInstanceIsRefused_data()
    {
        QTest::addColumn<QByteArray>("progIni");
        QTest::addColumn<QString>("message");
        QTest::newRow("no language") << QByteArray() << "Warning: The application is already running";
        QTest::newRow("English") << QByteArray("[General]\nlanguage=en\n") << "Warning: The application is already running";
        QTest::newRow("Russian") << QByteArray("[General]\nlanguage=ru\n") << "Внимание: Приложение уже запущено";
    }

    // Holds the instance lock in the test itself, which makes the refusal independent of how fast
    // a first program would start. The language comes from prog.ini, so that file must be there
    // before the start.
    void secondInstanceIsRefused()
    {
        QFETCH(QByteArray, progIni);
        QFETCH(QString, message);
        TestEnvironment environment;
        if (!progIni.isEmpty())
            environment.writeFile(environment.config(QStringLiteral("prog.ini")), progIni);
        // This test holds the lock as the first instance would.
        environment.applyToThisProcess();
        // Uses the program's own identifier and stays in scope until the end of the test, so the
        // lock is held for the whole run of the second instance.
        InstanceGuard first(QString::fromLatin1(instanceGuardIdentifier));
        QVERIFY(first.tryAcquire());

        QProcess second;
        QProcessEnvironment processEnvironment = environment.processEnvironment();
        // Nobody is there to close the message, and the program has to end by itself within the
        // wait below.
        processEnvironment.insert(QStringLiteral("TARVELO_MESSAGE_TIMEOUT_MS"), QStringLiteral("200"));
        second.setProcessEnvironment(processEnvironment);
        second.start(QStringLiteral(TARVELO_BINARY), QStringList());
        QVERIFY(second.waitForFinished(60000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 5);
        // Only the first line is compared; whatever else is written to the error output does not
        // matter.
        QCOMPARE(QString::fromUtf8(second.readAllStandardError()).section(QLatin1Char('\n'), 0, 0), message);
        // The refusal has to come before anything creates the log folder.
        QVERIFY(!QDir(environment.logs()).exists());
    }

    // The same refusal with two real programs, to see that the second does no harm to the first.
    void secondRealInstanceLeavesTheFirstRunning()
    {
        TestEnvironment environment;
        QProcess first;
        environment.start(first, QStringLiteral(TARVELO_BINARY));
        // The second may start only after this. Started together, either of them could be the one
        // that is refused.
        QVERIFY(waitUntilStarted(environment));

        QProcess second;
        QProcessEnvironment processEnvironment = environment.processEnvironment();
        processEnvironment.insert(QStringLiteral("TARVELO_MESSAGE_TIMEOUT_MS"), QStringLiteral("200"));
        second.setProcessEnvironment(processEnvironment);
        second.start(QStringLiteral(TARVELO_BINARY), QStringList());
        QVERIFY(second.waitForFinished(60000));
        QCOMPARE(second.exitCode(), 5);
        QCOMPARE(first.state(), QProcess::Running);
        first.kill();
        first.waitForFinished();
    }

    void crashPath_data()
    {
        // QTest needs one fixed type per column, hence the int casts of the signal numbers below.
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<QString>("line");
        QTest::newRow("SIGTERM") << int(SIGTERM) << "Critical: Caught SIGTERM: a termination request was sent to the program";
        QTest::newRow("SIGINT") << int(SIGINT) << "Critical: Caught SIGINT: interactive attention signal, probably a ctrl+c";
        QTest::newRow("SIGSEGV") << int(SIGSEGV) << "Critical: Caught SIGSEGV: segfault";
    }

    // Sends each signal to a fully started program and follows its way out: the line in the log,
    // then the updater flag taken back, then the end with code 3. The flag is set to true
    // beforehand, so that false can only come from the program.
    void crashPath()
    {
        QFETCH(int, signalNumber);
        QFETCH(QString, line);
        TestEnvironment environment;
        environment.writeFile(environment.config(QStringLiteral("update.ini")), "[General]\nupdater_launched=true\n");
        QProcess program;
        environment.start(program, QStringLiteral(TARVELO_BINARY));
        QVERIFY(waitUntilStarted(environment));

        // Started before the signal is sent, so the time measured is never shorter than the real
        // one.
        QElapsedTimer sinceSignal;
        sinceSignal.start();
        ::kill(pid_t(program.processId()), signalNumber);
        QVERIFY(waitForFileContaining(todaysLog(environment), line, 4000));
        // The flag is down well before the five-second wait ends.
        QTRY_COMPARE_WITH_TIMEOUT(iniValue(environment.config(QStringLiteral("update.ini")),
                                           QStringLiteral("updater_launched")).toString(),
                                  QStringLiteral("false"), 4000);
        // The two waits above allow 4 seconds each, 8 together. Only this check holds both steps
        // to less than five: a line after 3 seconds and a flag 3 seconds later would pass the
        // waits but fail here.
        QVERIFY(sinceSignal.elapsed() < 5000);
        QTRY_COMPARE_WITH_TIMEOUT(program.state(), QProcess::NotRunning, 60000);
        // A process killed by the signal itself would count as a crash exit. A normal exit with
        // code 3 shows that the program caught the signal and ended by its own decision, SIGSEGV
        // included.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 3);
    }

    // SIGTERM ends the program at every point of its start, before its event
    // loop runs too.
    void terminationDuringTheStart_data()
    {
        QTest::addColumn<QString>("moment");
        QTest::newRow("as soon as it runs") << "at once";
        QTest::newRow("once the log is open") << "log";
    }

    // Only the end is asked for, not the exit code: a signal that arrives before the program has
    // set up its handling ends it by the system's default action.
    void terminationDuringTheStart()
    {
        QFETCH(QString, moment);
        TestEnvironment environment;
        QProcess program;
        environment.start(program, QStringLiteral(TARVELO_BINARY));
        // There is no process id to signal before this has succeeded.
        QVERIFY(program.waitForStarted(20000));
        // Any debug line will do here, which is earlier than the line waitUntilStarted() looks
        // for. Every other moment sends the signal straight away.
        if (moment == QLatin1String("log"))
            QVERIFY(waitForFileContaining(todaysLog(environment), QStringLiteral("Debug:"), 20000));
        // Taken up by the event loop, the crash path waits five seconds for the
        // updater before it ends; before the loop runs it ends at once.
        QVERIFY(terminatedWithin(program, 15000));
    }

    // What a start finds in config/ in place of its files: the program's first
    // start leaves nothing others may write; links to a device (the test's
    // own) or to a file elsewhere, and pipes, are left as they are, and the
    // start completes.
    void configFilesThatAreNoFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("first start") << "none";
        QTest::newRow("links to a device") << "device";
        QTest::newRow("links to files elsewhere") << "elsewhere";
        QTest::newRow("pipes") << "pipe";
    }

    void configFilesThatAreNoFiles()
    {
        QFETCH(QString, kind);
        TestEnvironment environment;
        // Holds the targets of the links in a folder apart from config/, so that the program can
        // reach them only through a link.
        QTemporaryDir outside;
        QStringList kept;
        for (const QString &name : configFiles) {
            const QString path = environment.config(name);
            const QString target = outside.filePath(name);
            if (kind == QLatin1String("device")) {
                // Making a device node needs a privilege that an ordinary user lacks, so the row
                // is skipped there and does not fail.
                if (::mknod(QFile::encodeName(target).constData(), S_IFCHR | 0666, makedev(1, 5)) != 0)
                    QSKIP("no permission to make a device node here");
                QVERIFY(QFile::link(target, path));
                kept << target;
            } else if (kind == QLatin1String("elsewhere")) {
                // The smallest content of each format: an empty object for the JSON files, a bare
                // section for the others.
                environment.writeFile(target, name.endsWith(QLatin1String(".json")) ? "{}" : "[General]\n");
                // Read and write for the owner, read for the group, nothing for others. The mode
                // is noted before the start, so a program that sets its own would be noticed.
                QVERIFY(QFile::setPermissions(target, QFileDevice::Permissions(0x6640)));
                QVERIFY(QFile::link(target, path));
                kept << target;
            } else if (kind == QLatin1String("pipe")) {
                // Opening a pipe for reading blocks until someone writes to it. A program that
                // just read its file would hang here and never write the line waited for below.
                QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
                kept << path;
            }
        }
        // A target elsewhere is written through, so only its mode must stay.
        const auto status = [&kind](const QString &path) {
            return kind == QLatin1String("elsewhere") ? QString::number(QFile::permissions(path), 16) : pathStatus(path);
        };
        QStringList before;
        for (const QString &path : qAsConst(kept))
            before << status(path);

        QProcess program;
        environment.start(program, QStringLiteral(TARVELO_BINARY));
        QVERIFY(waitUntilStarted(environment));
        // The program must have ended before the second look, as it may also touch its files on
        // the way out.
        QVERIFY(terminatedWithin(program, 15000));

        QStringList after;
        for (const QString &path : qAsConst(kept))
            after << status(path);
        QCOMPARE(after, before);
        for (const QString &name : configFiles) {
            // A save that renames a new file into place would replace the link by a plain file and
            // leave the target unchanged, which the comparison of the targets alone would not
            // notice.
            if (kind == QLatin1String("device") || kind == QLatin1String("elsewhere"))
                QVERIFY2(QFileInfo(environment.config(name)).isSymLink(), qPrintable(name));
        }
        QCOMPARE(writableByOthers(environment.home()), QStringList());
    }

    // A start that cannot write its files whole (the file-size limit of
    // ulimit -f; a full disk alike) leaves every configuration file as long as
    // it was.
    void startUnderAFileSizeLimit()
    {
        // Works in two runs. The first, without a limit, creates the configuration files;
        // set_file.ini is then made larger than the limit, the sizes are noted, and the second run
        // has to get by with the limit.
        TestEnvironment environment;
        {
            QProcess first;
            environment.start(first, QStringLiteral(TARVELO_BINARY));
            QVERIFY(waitUntilStarted(environment));
            QVERIFY(terminatedWithin(first, 15000));
        }
        {
            // More than the limit leaves room for: the log's first lines fit.
            QSettings setFile(environment.config(QStringLiteral("set_file.ini")), QSettings::IniFormat);
            // 400 entries of 100 characters, with name and line end about 110 bytes each, make
            // over 43,000 bytes. The block closes before the sizes are taken, because QSettings
            // writes the file at the latest when it is destroyed.
            for (int key = 0; key < 400; ++key)
                setFile.setValue(QStringLiteral("kept_%1").arg(key), QString(100, QLatin1Char('k')));
        }
        const QMap<QString, qint64> sizes = fileSizes(environment.config());
        // Twice the limit of 16 KiB set below, so the program cannot write this file whole again.
        QVERIFY(sizes.value(QStringLiteral("set_file.ini")) > 32 * 1024);
        // Otherwise the first run's line would satisfy waitUntilStarted() at once, and the old log
        // would use up part of the limit.
        QFile::remove(todaysLog(environment));

        QProcess program;
        program.setProcessEnvironment(environment.processEnvironment());
        // The shell passes on both the limit and the ignored signal, which survive exec; the
        // signal's default action would kill the program at its first write past the limit. The
        // argument after the script is its $0, and exec keeps the process id, so the SIGTERM below
        // reaches the program and not a shell.
        program.setWorkingDirectory(environment.home());
        // The program ignores SIGXFSZ itself, but only once it runs.
        program.start(QStringLiteral("/bin/bash"), {QStringLiteral("-c"), QStringLiteral("trap '' XFSZ; ulimit -f 16; exec \"$0\""),
                                                  QStringLiteral(TARVELO_BINARY)});
        QVERIFY(waitUntilStarted(environment));
        QVERIFY(terminatedWithin(program, 15000));
        // Growth is allowed, a shorter file is not: one cut off at the limit would end at 16 KiB.
        for (auto it = sizes.cbegin(); it != sizes.cend(); ++it)
            QVERIFY2(QFileInfo(environment.config(it.key())).size() >= it.value(), qPrintable(it.key()));
    }

    // A start and an ordinary close on a disk that is full, or nearly: every
    // INI file of config/ is afterwards as it was, byte for byte, or whole
    // (every key it held still there, nothing empty), and what could not be
    // written is said in the log.
    void startAndCloseOnAFullDisk_data()
    {
        QTest::addColumn<int>("freeKiB");
        QTest::addColumn<bool>("firstStart");
        // The free space is varied because a save can fail at different points: when the new file
        // is created, or halfway through writing it.
        QTest::newRow("full") << 0 << false;
        QTest::newRow("8 KiB free") << 8 << false;
        QTest::newRow("16 KiB free") << 16 << false;
        QTest::newRow("first start, 4 KiB free") << 4 << true;
        QTest::newRow("first start, 12 KiB free") << 12 << true;
    }

    // Takes the INI files' bytes, fills the disk, lets the program start and close, and takes them
    // again. In the first-start rows there is nothing beforehand, so only the checks on the files
    // found afterwards apply.
    void startAndCloseOnAFullDisk()
    {
        QFETCH(int, freeKiB);
        QFETCH(bool, firstStart);
        TestEnvironment environment;
        QTemporaryDir logs;
        // Mounted over the home folder, so everything the program keeps there competes for the
        // little space.
        SmallDisk disk(environment.home(), 1024);
        if (!disk.isMounted())
            QSKIP("no file system can be mounted here");
        // Made after the mount, which hides whatever the folder held before. The link for the logs
        // has to follow the mount for the same reason.
        QVERIFY(QDir().mkpath(environment.config()));
        // The log lies on a disk with room, to be read.
        QVERIFY(QFile::link(logs.path(), environment.logs()));
        if (!firstStart) {
            environment.writeFile(environment.config(QStringLiteral("prog.ini")),
                                  "[General]\nfactory_service_password=1738\n"
                                  "help_user_guide_url=http://127.0.0.1:1/guide.pdf\n"
                                  "settings_file_path=/home/user/modem.orv2\nhints=true\nlanguage=ru\n"
                                  "readable_log=true\nanimated_ui=false\nreduce_win_size=false\n");
            environment.writeFile(environment.config(QStringLiteral("update.ini")),
                                  "[General]\nserver_url=http://127.0.0.1:1/\nupdater_launched=false\n");
            environment.writeFile(environment.config(QStringLiteral("versions.ini")), "[General]\ntarvelo=2245300\n");
        }
        // Called once before and once after the run. It keeps bytes and not values, so a file that
        // was cut short can be told from a whole one.
        const auto iniFiles = [&environment] {
            QMap<QString, QByteArray> files;
            for (const QString &name : QDir(environment.config()).entryList({QStringLiteral("*.ini")}, QDir::Files))
                files.insert(name, environment.readFile(environment.config(name)).toUtf8());
            return files;
        };
        const QMap<QString, QByteArray> before = iniFiles();
        // Filled only now, since the files above need room themselves.
        QVERIFY(disk.leaveFree(freeKiB * 1024));

        QProcess program;
        QProcessEnvironment variables = environment.processEnvironment();
        // Makes the program close by itself after a second and a half. A signal would lead through
        // the crash path, which ends with code 3 and not with the 0 expected below.
        variables.insert(QStringLiteral("TARVELO_CLOSE_AFTER_MS"), QStringLiteral("1500"));
        program.setProcessEnvironment(variables);
        program.start(QStringLiteral(TARVELO_BINARY), QStringList());
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 0);
        disk.empty();

        const QMap<QString, QByteArray> after = iniFiles();
        // Files may have been rewritten, so their bytes can differ, but each earlier file and each
        // key it held must still be there. New keys are allowed.
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            QVERIFY2(after.contains(it.key()), qPrintable(it.key()));
            const QStringList keysNow = iniKeys(after.value(it.key()));
            for (const QString &key : iniKeys(it.value()))
                QVERIFY2(keysNow.contains(key), qPrintable(it.key() + QLatin1Char(' ') + key));
        }
        const QSettings prog(environment.config(QStringLiteral("prog.ini")), QSettings::IniFormat);
        // A key can survive with its value lost, so one value in each of two files is compared as
        // well.
        if (!firstStart) {
            QCOMPARE(prog.value(QStringLiteral("factory_service_password")).toString(), QStringLiteral("1738"));
            QCOMPARE(QSettings(environment.config(QStringLiteral("update.ini")), QSettings::IniFormat)
                             .value(QStringLiteral("server_url")).toString(),
                     QStringLiteral("http://127.0.0.1:1/"));
        }
        // Goes through the files that are there now, including any the program has just created. A
        // file broken off in the middle of a line has no line end as its last byte.
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            QVERIFY2(!it.value().isEmpty() && it.value().endsWith('\n'), qPrintable(it.key()));
        // With some kilobytes free the writes may succeed, so only the full disk has to produce
        // the notice.
        if (freeKiB == 0)
            QVERIFY(environment.readFile(todaysLog(environment))
                            .contains(QStringLiteral("Configuration file was not written")));
        // Temporary, backup and lock files must not stay behind when a save fails. Hidden names
        // are searched too.
        QCOMPARE(QDir(environment.config()).entryList({QStringLiteral("*.new*"), QStringLiteral("*.keep"),
                                                       QStringLiteral("*.check*"), QStringLiteral("*.lock")},
                                                      QDir::AllEntries | QDir::Hidden),
                 QStringList());
    }

    // A prog.ini that is left alone is met before the daily log is open; the
    // log says so all the same, once.
    void progIniLeftAloneIsInTheLog()
    {
        TestEnvironment environment;
        // Only this one file is a pipe, and it has to be there before the start.
        QCOMPARE(::mkfifo(QFile::encodeName(environment.config(QStringLiteral("prog.ini"))).constData(), 0600), 0);
        QProcess program;
        environment.start(program, QStringLiteral(TARVELO_BINARY));
        QVERIFY(waitUntilStarted(environment));
        QVERIFY(terminatedWithin(program, 15000));
        // Split into lines first, so that the filters count notices. One notice must be left: none
        // would mean it was lost before the log opened, two that it was written again afterwards.
        const QStringList notices = environment.readFile(todaysLog(environment))
                                            .split(QLatin1Char('\n'))
                                            .filter(QStringLiteral("Configuration file left alone, it is a named pipe:"));
        QCOMPARE(notices.filter(QStringLiteral("prog.ini")).size(), 1);
    }

    // The marker overrides the language in prog.ini and is then deleted, so that a language chosen
    // later is not overridden at the next start.
    void englishMarkerSwitchesToEnglishOnce()
    {
        TestEnvironment environment;
        environment.writeFile(environment.config(QStringLiteral("prog.ini")), "[General]\nlanguage=ru\n");
        environment.writeFile(environment.config(QStringLiteral("english.txt")), "");
        // The same name in another case, which needs a file system that tells the two apart.
        environment.writeFile(environment.config(QStringLiteral("English.txt")), "");
        QProcess program;
        environment.start(program, QStringLiteral(TARVELO_BINARY));
        QVERIFY(waitUntilStarted(environment));
        QVERIFY(!QFile::exists(environment.config(QStringLiteral("english.txt"))));
        // Only the exact name is the marker.
        QVERIFY(QFile::exists(environment.config(QStringLiteral("English.txt"))));
        QCOMPARE(iniValue(environment.config(QStringLiteral("prog.ini")), QStringLiteral("language")).toString(),
                 QStringLiteral("en"));
        // How the program ends is not tested here, so it is killed rather than sent through the
        // crash path and its five-second wait.
        program.kill();
        program.waitForFinished();
    }

    // The updater runs beside the program and ends once the program is gone.
    void startsTheUpdaterBesideItself()
    {
        TestEnvironment environment;
        // Copied to where the program looks for it. Without the copy the start goes as in
        // missingUpdaterIsLogged().
        QVERIFY(QFile::copy(QStringLiteral(UPDATER_BINARY), environment.home() + QStringLiteral("/updater")));
        // No update server: nothing leaves the machine.
        environment.writeFile(environment.config(QStringLiteral("update.ini")),
                              "[General]\nserver_url=http://127.0.0.1:1/\n");
        QProcess program;
        QProcessEnvironment variables = environment.processEnvironment();
        variables.insert(QStringLiteral("TARVELO_UPDATER_POLL_MS"), QStringLiteral("100"));
        program.setProcessEnvironment(variables);
        program.start(QStringLiteral(TARVELO_BINARY), QStringList());
        QVERIFY(waitUntilStarted(environment));
        // The updater keeps a log of its own in a folder below the program's, under the same kind
        // of daily name.
        const QString updaterLog = environment.logs() + QStringLiteral("/logs_u/")
                + QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(".txt");
        // The text holds the updater's version and has to be changed together with it.
        QVERIFY(waitForFileContaining(updaterLog, QStringLiteral("default: Launched version: 1.3.0814.3"), 10000));
        program.kill();
        // The flag is written only once the program is gone, so it cannot be overwritten by a
        // program still running. The kill cannot be caught, which is why the test has to take back
        // the flag itself.
        program.waitForFinished();
        // A killed program has not let it go: as its crash path does.
        QSettings(environment.config(QStringLiteral("update.ini")), QSettings::IniFormat)
                .setValue(QStringLiteral("updater_launched"), false);
        QVERIFY(waitForFileContaining(updaterLog, QStringLiteral("default: Tarvelo closing request"), 10000));
    }

    void missingUpdaterIsLogged()
    {
        TestEnvironment environment;
        QProcess program;
        environment.start(program, QStringLiteral(TARVELO_BINARY));
        QVERIFY(waitUntilStarted(environment));
        // No updater was copied into this environment, so starting it fails. The text is matched
        // exactly as the program writes it, spelling included.
        QVERIFY(waitForFileContaining(todaysLog(environment), QStringLiteral("Warning: Error runnig updater.exe: "), 5000));
        program.kill();
        program.waitForFinished();
    }
};

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
