/*
 * Runs the program's platform helpers against real files, links, locks, child processes and
 * resource limits, and checks what is left on disk rather than only what the calls return. A test
 * first builds its own temporary folder or TestEnvironment, and applies the latter to the process
 * before calling helpers that look up paths through it. Typical tests put a file or folder into a
 * given state, call one helper, then read back bytes, mode bits and folder listings. Environment
 * variables and the file-size limit belong to the whole process, so a test that lowers the limit
 * puts it back before its first check of the outcome.
 */
#include "app/configcopy.h"
#include "app/configfile.h"
#include "app/crashsignals.h"
#include "app/instanceguard.h"
#include "app/ports.h"
#include "app/process.h"
#include "app/programfolder.h"
#include "app/setfile.h"
#include "app/textfile.h"
#include "fileopenings.h"
#include "smalldisk.h"
#include "testenvironment.h"

#include <QDir>
#include <QLockFile>
#include <QSaveFile>
#include <QThread>
#include <QLocalServer>
#include <QSerialPortInfo>
#include <QtTest>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// Uses lstat, so a link is described itself and not its target. If the call fails the struct stays
// zeroed, and a comparison with a mode such as 0600 then fails instead of reading random memory.
struct stat statusOf(const QString &path)
{
    struct stat status {};
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status;
}

// Hidden and System bring in dot files, pipes, sockets and dangling links, so a forgotten
// temporary or lock file shows up in the list. QDir sorts by name by default, which is why the
// expected lists are written in name order.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

// Qt Test calls the private slots one after another on one object, and feeds a slot with rows from
// the slot of the same name ending in _data. A failed QVERIFY or QCOMPARE returns from the
// function it stands in, so lines after it do not run.
class PlatformTest : public QObject
{
    Q_OBJECT

private slots:
    void programFolderFollowsTarveloHome()
    {
        TestEnvironment environment;
        environment.applyToThisProcess();
        QCOMPARE(programFolder(), environment.home());
        QCOMPARE(configFilePath(QStringLiteral("prog.ini")), environment.home() + QStringLiteral("/config/prog.ini"));
        // The second answer has to differ from the first within one process, so the program folder
        // may not be remembered from the earlier call.
        qunsetenv("TARVELO_HOME");
        QCOMPARE(programFolder(), QCoreApplication::applicationDirPath());
    }

    void instanceGuardAllowsOneHolder()
    {
        TestEnvironment environment;
        environment.applyToThisProcess();
        InstanceGuard first(QStringLiteral("{F75646FC-F211-4BC6-9FFE-0AE22B1DC9FB}"));
        QVERIFY(first.tryAcquire());
        QVERIFY(first.lockFilePath().startsWith(environment.runtime() + QLatin1Char('/')));
        // The first guard is still in scope and holds the lock here. The same key must be refused
        // even inside one process, while a different key below leads to a different lock.
        InstanceGuard second(QStringLiteral("{F75646FC-F211-4BC6-9FFE-0AE22B1DC9FB}"));
        QVERIFY(!second.tryAcquire());
        InstanceGuard other(QStringLiteral("another program"));
        QVERIFY(other.tryAcquire());
    }

    void instanceGuardTakesOverTheLockOfADeadProcess()
    {
        TestEnvironment environment;
        environment.applyToThisProcess();
        InstanceGuard guard(QStringLiteral("guard"));
        // A lock file as a crashed process leaves it: its pid no longer runs.
        QProcess finished;
        // The program ends at once, and waitForFinished also collects its exit status, so no
        // zombie keeps the pid in use. QProcess reports a pid of 0 once the process has ended, in
        // which case the fallback number goes into the lock file.
        finished.start(QStringLiteral("true"), QStringList());
        QVERIFY(finished.waitForFinished());
        // The lines are a pid, an application name and a host name. The host has to be this
        // machine's, since a pid can only be looked up on the machine it belongs to.
        const QByteArray stale = QByteArray::number(finished.processId() ? finished.processId() : 999999)
                + "\ntarvelo\n" + QSysInfo::machineHostName().toUtf8() + "\n";
        environment.writeFile(guard.lockFilePath(), stale);
        QVERIFY(guard.tryAcquire());
    }

    void portListingFollowsTheLinks()
    {
        TestEnvironment environment;
        environment.applyToThisProcess();
        QTemporaryDir devices;
        const QString modem = devices.filePath(QStringLiteral("pts-modem"));
        const QString other = devices.filePath(QStringLiteral("pts-other"));
        // Empty regular files play the devices: the links need targets that exist, but nothing
        // here opens a port.
        environment.writeFile(modem, "");
        environment.writeFile(other, "");

        // Lists afresh on each call and keeps only ports whose device path lies in the temporary
        // folder, so real serial ports of the machine do not disturb the comparison. As the links
        // lie in another folder, this also requires the path to be the link's target.
        auto linked = [&] {
            QStringList names;
            for (const SerialPortEntry &port : listSerialPorts()) {
                if (port.devicePath.startsWith(devices.path()))
                    names << port.name + QLatin1Char('|') + port.description + QLatin1Char('|') + port.devicePath;
            }
            return names;
        };
        QCOMPARE(linked(), QStringList());

        const QString com7 = environment.ports() + QStringLiteral("/COM7");
        const QString com12 = environment.ports() + QStringLiteral("/COM12");
        QVERIFY(QFile::link(modem, com7));
        // The description comes from a file beside the link, without its final newline. That file
        // must not be taken for a port itself: the list still has one entry.
        environment.writeFile(com7 + QStringLiteral(".description"), "Orv USB Modem Port\n");
        QCOMPARE(linked(), QStringList{QStringLiteral("COM7|Orv USB Modem Port|") + modem});

        QVERIFY(QFile::link(other, com12));
        // Names sort as text, so COM12 comes before COM7 because '1' is less than '7'. COM12 has
        // no description file and gets the default text.
        QCOMPARE(linked(), (QStringList{QStringLiteral("COM12|USB Serial Device|") + other,
                                        QStringLiteral("COM7|Orv USB Modem Port|") + modem}));
        QCOMPARE(findSerialPort(QStringLiteral("COM12")).devicePath, other);
        QCOMPARE(devicePathOf(QStringLiteral("COM12")), other);

        // Unplugged: the link is gone.
        QVERIFY(QFile::remove(com7));
        // COM7.description is still in the folder, so a description without its link must not
        // bring the port back.
        QCOMPARE(linked(), QStringList{QStringLiteral("COM12|USB Serial Device|") + other});
        // A search that finds nothing returns an entry with an empty name, and the path lookup
        // returns a null or empty string.
        QVERIFY(findSerialPort(QStringLiteral("COM7")).name.isEmpty());
        QCOMPARE(devicePathOf(QStringLiteral("COM7")), QString());

        // A link whose device has gone away is not a port either.
        QVERIFY(QFile::remove(other));
        // The COM12 link itself still exists here; only its target is gone.
        QCOMPARE(linked(), QStringList());
        QCOMPARE(devicePathOf(QStringLiteral("COM12")), QString());
        // A system device comes before a link of the same name; a path is no name.
        QVERIFY(QFile::link(modem, environment.ports() + QStringLiteral("/null")));
        QCOMPARE(devicePathOf(QStringLiteral("null")), QStringLiteral("/dev/null"));
        QCOMPARE(devicePathOf(QStringLiteral("../COM7")), QString());
        // This link points at the modem file too, so leaving it could add a second entry to the
        // count below.
        QVERIFY(QFile::remove(environment.ports() + QStringLiteral("/null")));

        // Plugged back in.
        QVERIFY(QFile::link(modem, com7));
        QCOMPARE(linked().size(), 1);
    }

    void portListingWithoutAPortFolder()
    {
        // Without the variable the listing has only the system's ports to offer. A machine with
        // none gives an empty list, and the loop then passes without a check.
        qunsetenv("TARVELO_PORTS_DIR");
        for (const SerialPortEntry &port : listSerialPorts())
            QVERIFY(!port.devicePath.isEmpty());
    }

    // The system's ports are kept between listings until the device folder
    // changes: a listing kept must still be the serial library's.
    void systemPortsAreTheSerialLibrarys()
    {
        qunsetenv("TARVELO_PORTS_DIR");
        QStringList library;
        for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
            library << info.portName() + QLatin1Char('|') + info.description() + QLatin1Char('|') + info.systemLocation();
        // The first round may fill the kept list and the later ones may be answered from it, so
        // one round would not test the keeping. The lists are compared in order, not just by
        // content.
        for (int listing = 0; listing < 3; ++listing) {
            QStringList listed;
            for (const SerialPortEntry &port : listSerialPorts())
                listed << port.name + QLatin1Char('|') + port.description + QLatin1Char('|') + port.devicePath;
            QCOMPARE(listed, library);
        }
    }

    void detachedStartUsesThePlainName()
    {
        TestEnvironment environment;
        environment.applyToThisProcess();
        const QString script = environment.home() + QStringLiteral("/helper");
        // The script finds its output folder through TARVELO_HOME, so it also depends on the child
        // inheriting the environment applied above. The words after "started" are the arguments it
        // was given.
        environment.writeFile(script, "#!/bin/sh\necho started \"$@\" > \"$TARVELO_HOME/started.txt\"\n");
        QVERIFY(!startDetachedProgram(QStringLiteral("missing")));
        // The kernel starts a script through its first line only if the file has execute
        // permission, so this comes before the start.
        QVERIFY(makeExecutable(script));
        QVERIFY(QFileInfo(script).isExecutable());
        // Only the bare name is given while the script lies in the home folder, so the start has
        // to look there by itself. The child runs on its own, so its result is awaited through the
        // file it writes.
        QVERIFY(startDetachedProgram(QStringLiteral("helper"), {QStringLiteral("now")}));
        QVERIFY(waitForFileContaining(environment.home() + QStringLiteral("/started.txt"), QStringLiteral("started now"),
                                      5000));
    }

    void textFilesAreUtf8()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("text.txt"));
        // Cyrillic letters take two bytes each in UTF-8, so a local 8-bit encoding would give
        // other bytes. The file is compared raw, which would also reveal an added byte order mark
        // or changed line ends.
        const QString text = QStringLiteral("Оператор: МТС\nOK\n");
        QVERIFY(writeTextFile(path, text));
        QFile raw(path);
        QVERIFY(raw.open(QIODevice::ReadOnly));
        QCOMPARE(raw.readAll(), text.toUtf8());
        QString read;
        QVERIFY(readTextFile(path, &read));
        QCOMPARE(read, text);
        QVERIFY(!readTextFile(dir.filePath(QStringLiteral("missing")), &read));
    }

    void restrictedToTheOwner()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("shared.ini"));
        QVERIFY(writeTextFile(path, QStringLiteral("x")));
        // Qt's permission flags are hexadecimal digits for owner, user, group and other, with 4
        // for read and 2 for write. So 0x6666 matches the Unix mode 0666.
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions(0x6666)));
        QVERIFY(restrictToOwner(path));
        // The mask is 0x0040, 0x0004 and 0x0002 together, or 0x0046. Before the call 0x6666 &
        // 0x0046 gives 0x0046; afterwards it must give 0.
        QCOMPARE(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
                 QFileDevice::Permissions());
    }

    void setFileStaysOwnerOnly()
    {
        TestEnvironment environment;
        environment.applyToThisProcess();
        // Asks the file system on each call, and a missing file counts as false. The mask drops
        // the file type bits: 0100600 & 0777 is 0600.
        const auto ownerOnly = [] {
            struct stat info {};
            return ::stat(QFile::encodeName(setFilePath()).constData(), &info) == 0 && (info.st_mode & 0777) == 0600;
        };
        {
            // A new file, and a rewrite by QSettings.
            auto settings = openSetFile();
            settings->setValue(QStringLiteral("srv_pwd1"), QStringLiteral("secret"));
            QVERIFY(syncSettingsFile(*settings));
            QVERIFY(ownerOnly());
            // The rewrite is checked separately because QSettings may put a new file in the old
            // one's place, and a new file does not inherit the old mode.
            settings->setValue(QStringLiteral("srv_pwd1"), QStringLiteral("other"));
            QVERIFY(syncSettingsFile(*settings));
            QVERIFY(ownerOnly());
        }
        // An existing file's mode is its owner's choice: it is used as it is.
        QVERIFY(QFile::setPermissions(setFilePath(), QFile::permissions(setFilePath()) | QFileDevice::ReadGroup));
        auto settings = openSetFile();
        // 0600 with group read added is 0640. Opening the file must not tighten it again.
        QCOMPARE(statusOf(setFilePath()).st_mode & 0777, mode_t(0640));
        QCOMPARE(settings->value(QStringLiteral("srv_pwd1")).toString(), QStringLiteral("other"));
    }

    // A path of config/ that holds no regular file, or one far past its size,
    // reads as a missing file and takes no write: the program goes on with its
    // defaults, waits on no pipe and replaces no device.
    void unusableConfigFilesAreLeftAlone_data()
    {
        QTest::addColumn<QString>("kind");
        // The last kind has no branch of its own in the test: it is what the final else builds.
        for (const char *kind : {"pipe", "link to a pipe", "folder", "socket", "link to a device", "oversized"})
            QTest::newRow(kind) << kind;
    }

    void unusableConfigFilesAreLeftAlone()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("prog.ini"));
        const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
        // Declared outside the branch because QLocalServer removes its socket file when it closes;
        // in an inner scope the path would be empty by the time of the checks.
        QLocalServer socket;
        if (kind == QLatin1String("pipe")) {
            // Opening a pipe for reading blocks until someone opens it for writing. Nobody does
            // here, so code that opened it would hang rather than fail.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == QLatin1String("link to a pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(elsewhere).constData(), 0600), 0);
            QVERIFY(QFile::link(elsewhere, path));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
        } else if (kind == QLatin1String("socket")) {
            QVERIFY(socket.listen(path));
        } else if (kind == QLatin1String("link to a device")) {
            // A device of the test's own, like /dev/zero: never one of the machine's.
            if (::mknod(QFile::encodeName(elsewhere).constData(), S_IFCHR | 0666, makedev(1, 5)) != 0)
                QSKIP("no permission to make a device node here");
            QVERIFY(QFile::link(elsewhere, path));
        } else {
            QFile big(path);
            QVERIFY(big.open(QIODevice::WriteOnly));
            // The file starts with a valid key, so that reading it despite its size would show up
            // as a key below. The resize then takes it one byte past the bound.
            QVERIFY(big.write("[General]\nlanguage=en\n") > 0);
            QVERIFY(big.resize(ConfigFile::sizeBound(path) + 1));
        }
        // The state is taken from the object behind the link, since a write through the link would
        // change that one. Whether the link itself survives is checked at the end.
        const QString thing = QFileInfo(path).isSymLink() ? elsewhere : path;
        const QString before = pathStatus(thing);

        {
            const QSettings settings(ConfigFile::usablePath(path), QSettings::IniFormat);
            QVERIFY(settings.allKeys().isEmpty());
        }
        QVERIFY(!ConfigFile::writeValues(path, {{QStringLiteral("language"), QStringLiteral("ru")}}));
        QCOMPARE(pathStatus(thing), before);
        // For the two link kinds path must still be a link, and for the others still none, so the
        // refused write may not have put a plain file in the link's place.
        QCOMPARE(QFileInfo(path).isSymLink(), thing != path);
    }

    // A link in config/ to a regular file elsewhere is that file: read and
    // written through, its mode left as its owner set it.
    void linkedConfigFileIsTheFile()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("kept/prog.ini"));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("kept"))));
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General]\nlanguage=en\n");
        file.close();
        // As a Unix mode this is 0640, deliberately different from the 0600 of files the program
        // creates, so that a reset mode would be noticed.
        QVERIFY(QFile::setPermissions(target, QFileDevice::Permissions(0x6640)));
        const QString link = dir.filePath(QStringLiteral("prog.ini"));
        QVERIFY(QFile::link(target, link));

        QCOMPARE(ConfigFile::usablePath(link), link);
        // Only a new key is passed. The language key set above must survive, so the write has to
        // merge with what the file holds.
        QVERIFY(ConfigFile::writeValues(link, {{QStringLiteral("reduce_window_size"), true}}));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(statusOf(target).st_mode & 0777, mode_t(0640));
        const QSettings settings(target, QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("language")).toString(), QStringLiteral("en"));
        QVERIFY(settings.value(QStringLiteral("reduce_window_size")).toBool());
        // Only the target may remain in its folder: no temporary or lock file beside it.
        QCOMPARE(filesIn(dir.filePath(QStringLiteral("kept"))), QStringList{QStringLiteral("prog.ini")});
    }

    // The program and the updater write keys of their own to one file: a
    // write waits for the lock that another writer of the file holds between
    // its read and its write, so that what the other writes stays.
    void writeWaitsForAnotherWriterOfTheFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("update.ini"));
        QVERIFY(ConfigFile::writeValues(path, {{QStringLiteral("updater_launched"), true}}));
        // The writers meet only through this name, the file's path with .lock added. The first
        // write must have released its lock by now, or lock() would have to wait.
        QLockFile otherWriter(path + QStringLiteral(".lock"));
        QVERIFY(otherWriter.lock());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray readByTheOther = file.readAll();
        file.close();
        QVERIFY(readByTheOther.contains("updater_launched=true"));

        // The watch is set up before the thread starts, so that the writer's first look at the
        // lock cannot be missed.
        FileOpenings lockLookedAt(path + QStringLiteral(".lock"));
        QVERIFY(lockLookedAt.isReady());
        std::unique_ptr<QThread> writer(QThread::create(
                [&path] { ConfigFile::writeValues(path, {{QStringLiteral("ready_to_update"), true}}); }));
        writer->start();
        // The write, on its way, looks whether the lock is stale; one that
        // ignores it is done.
        QVERIFY(QTest::qWaitFor([&] { return lockLookedAt.take() > 0 || writer->isFinished(); }, 30000));
        // Plays the other writer's second half: it saves a file built from its earlier read. Had
        // the thread written already, this would replace the file and drop ready_to_update,
        // leaving only updater_launched=false.
        QSaveFile other(path);
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write(QByteArray(readByTheOther).replace("updater_launched=true", "updater_launched=false"));
        QVERIFY(other.commit());
        // Released only after the commit, so the waiting write reads updater_launched=false and
        // adds its own key to that.
        otherWriter.unlock();
        QVERIFY(writer->wait(30000));

        const QSettings settings(path, QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("updater_launched")).toString(), QStringLiteral("false"));
        QCOMPARE(settings.value(QStringLiteral("ready_to_update")).toString(), QStringLiteral("true"));
    }

    // A write the file system cuts short (here the file-size limit; a full
    // disk alike) is reported, and the earlier file stays whole; where there
    // was none, no piece of one is left.
    void cutWritesLeaveTheEarlierFile()
    {
        // By default the signal for passing the file-size limit ends the process. When ignored,
        // the write fails with an error that the code can report.
        CrashSignals::ignoreFileSizeLimitSignal();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("update.ini"));
        QVariantMap earlier;
        for (int key = 0; key < 40; ++key)
            earlier.insert(QStringLiteral("key_%1").arg(key), QStringLiteral("value %1").arg(key));
        QVERIFY(ConfigFile::writeValues(path, earlier));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        QVERIFY(before.size() > 600);

        struct rlimit saved;
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        struct rlimit limited = saved;
        // Only the soft limit is lowered. The hard one stays, so that an unprivileged process may
        // raise the limit again. With an earlier file of 630 bytes the limit is 730, while 400
        // more characters need over 1030.
        limited.rlim_cur = rlim_t(before.size() + 100);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        // The results are only stored here and checked once the limit is back, because a failing
        // check would return at once and leave the limit in force for the tests that follow.
        const bool grown = ConfigFile::writeValues(path, {{QStringLiteral("long"), QString(400, QLatin1Char('x'))}});
        const bool created = ConfigFile::writeValues(dir.filePath(QStringLiteral("new.ini")),
                                                     {{QStringLiteral("long"), QString(2000, QLatin1Char('x'))}});
        const bool fits = ConfigFile::writeValues(dir.filePath(QStringLiteral("small.ini")), {{QStringLiteral("a"), 1}});
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &saved), 0);

        QVERIFY(!grown);
        QVERIFY(!created);
        QVERIFY(fits);
        // Opens by name again, so it reads whatever file now bears the name, even if the old one
        // was replaced.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        QCOMPARE(filesIn(dir.path()), (QStringList{QStringLiteral("small.ini"), QStringLiteral("update.ini")}));
    }

    // A write refused before it began (here the file-size limit leaves not
    // even QSettings' lock file; a full disk alike) keeps the earlier file
    // under its one name: no second name of it stays behind.
    void refusedWriteLeavesNoSecondName()
    {
        CrashSignals::ignoreFileSizeLimitSignal();
        TestEnvironment environment;
        environment.applyToThisProcess();
        {
            auto settings = openSetFile();
            settings->setValue(QStringLiteral("srv_pwd1"), QStringLiteral("secret"));
            QVERIFY(syncSettingsFile(*settings));
        }
        const QByteArray before = environment.readFile(setFilePath()).toUtf8();
        QVERIFY(!before.isEmpty());

        struct rlimit saved;
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        struct rlimit limited = saved;
        // No file may grow beyond one byte now, so even the smallest helper file of a write fails.
        limited.rlim_cur = 1;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        bool written = true;
        {
            // The object has to go before the limit is lifted: QSettings writes unsaved changes
            // when it is destroyed, and with room to write that could still put the new value into
            // the file.
            auto settings = openSetFile();
            settings->setValue(QStringLiteral("srv_pwd1"), QStringLiteral("other"));
            written = syncSettingsFile(*settings);
        }
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &saved), 0);

        QVERIFY(!written);
        QCOMPARE(environment.readFile(setFilePath()).toUtf8(), before);
        // Filtering by part of the name catches a backup or temporary file named after the
        // settings file, whatever is added before or after.
        QCOMPARE(filesIn(QFileInfo(setFilePath()).absolutePath()).filter(QStringLiteral("set_file")),
                 QStringList{QStringLiteral("set_file.ini")});
    }

    // A file the program makes through a link that points at nothing yet is
    // as much its own as one made in place: readable by its owner alone, and
    // the link stays a link.
    void fileMadeThroughADanglingLinkIsOwnerOnly_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::newRow("settings file") << "set file";
        QTest::newRow("checked INI write") << "values";
        QTest::newRow("copy of a shipped file") << "copy";
    }

    void fileMadeThroughADanglingLinkIsOwnerOnly()
    {
        QFETCH(QString, writer);
        TestEnvironment environment;
        environment.applyToThisProcess();
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("kept.ini"));
        // openSetFile takes no path, so for that writer the link has to lie exactly where the
        // settings file is expected. The other two are handed the link.
        const QString link = writer == QLatin1String("set file") ? setFilePath()
                                                                 : configFilePath(QStringLiteral("opr.ini"));
        // The target does not exist yet; a symbolic link can be made all the same.
        QVERIFY(QFile::link(target, link));
        if (writer == QLatin1String("set file")) {
            auto settings = openSetFile();
            settings->setValue(QStringLiteral("srv_pwd1"), QStringLiteral("secret"));
            QVERIFY(syncSettingsFile(*settings));
        } else if (writer == QLatin1String("values")) {
            QVERIFY(ConfigFile::writeValues(link, {{QStringLiteral("srv_pwd1"), QStringLiteral("secret")}}));
        } else {
            const QString shipped = elsewhere.filePath(QStringLiteral("shipped"));
            environment.writeFile(shipped, "srv_pwd1=secret\n");
            QVERIFY(restoreFromResource(link, shipped));
        }
        QVERIFY(QFileInfo(link).isSymLink());
        // A mode left to a common umask of 022 would be 0644 and fail here. A target that was
        // never made gives 0 and fails too.
        QCOMPARE(statusOf(target).st_mode & 0777, mode_t(0600));
        QVERIFY(environment.readFile(target).contains(QStringLiteral("secret")));
    }

    // On a disk that is full, or nearly, a checked write either reaches the
    // file whole or leaves the earlier one byte for byte; a new file is whole
    // or not there, and no piece or second name of either is left beside them.
    void checkedWritesOnAFullDisk_data()
    {
        QTest::addColumn<int>("freeKiB");
        for (int kib : {0, 4, 8, 12, 16, 24})
            QTest::addRow("%d KiB free", kib) << kib;
    }

    void checkedWritesOnAFullDisk()
    {
        QFETCH(int, freeKiB);
        QTemporaryDir dir;
        // Declared after dir and therefore destroyed before it, while the folder it is mounted on
        // still exists.
        SmallDisk disk(dir.filePath(QStringLiteral("disk")), 128);
        if (!disk.isMounted())
            QSKIP("no file system can be mounted here");
        const QString path = dir.filePath(QStringLiteral("disk/prog.ini"));
        const QVariantMap earlier{{QStringLiteral("factory_service_password"), QStringLiteral("1738")},
                                  {QStringLiteral("help_user_guide_url"), QStringLiteral("http://example.org/guide.pdf")},
                                  {QStringLiteral("settings_file_path"), QStringLiteral("/home/user/modem.orv2")},
                                  {QStringLiteral("language"), QStringLiteral("ru")}};
        QVERIFY(ConfigFile::writeValues(path, earlier));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        // The earlier file is written before space gets short, so each row starts from a whole
        // file. The 4 KiB row leaves 4096 bytes, less than the 5000 characters of the long value
        // below.
        QVERIFY(disk.leaveFree(freeKiB * 1024));

        const QVariantMap later{{QStringLiteral("language"), QStringLiteral("en")},
                                {QStringLiteral("long"), QString(5000, QLatin1Char('x'))}};
        // Both outcomes are allowed here. What counts is that the returned value agrees with the
        // disk, which the branches below check.
        const bool written = ConfigFile::writeValues(path, later);
        const QString created = dir.filePath(QStringLiteral("disk/update.ini"));
        const bool made = ConfigFile::writeValues(created, {{QStringLiteral("server_url"), QStringLiteral("http://x/")}});
        disk.empty();

        if (written) {
            QVariantMap expected = earlier;
            // Inserting a map overwrites equal keys, so language goes from ru to en and long is
            // added, while the other three keep their earlier values. All values are strings, the
            // form in which an INI file gives them back.
            expected.insert(later);
            const QSettings settings(path, QSettings::IniFormat);
            for (auto it = expected.cbegin(); it != expected.cend(); ++it)
                QCOMPARE(settings.value(it.key()), it.value());
        } else {
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), before);
            file.close();
        }
        if (made)
            QCOMPARE(QSettings(created, QSettings::IniFormat).value(QStringLiteral("server_url")).toString(),
                     QStringLiteral("http://x/"));
        // The expected listing follows the second result: update.ini may be there only if its
        // write was reported as done.
        QStringList expectedFiles{QStringLiteral("prog.ini")};
        if (made)
            expectedFiles << QStringLiteral("update.ini");
        QCOMPARE(filesIn(dir.filePath(QStringLiteral("disk"))), expectedFiles);
        // With room to spare both are written.
        if (freeKiB >= 24)
            QVERIFY(written && made);
    }

    void simPinMarkersReplaceThePins()
    {
        TestEnvironment environment;
        environment.applyToThisProcess();
        {
            // As the start of a write leaves it: a PIN to send and a reset.
            auto settings = openSetFile();
            settings->setValue(QStringLiteral("sim_pin1"), QStringLiteral("4711"));
            settings->setValue(QStringLiteral("sim_pin2"), QLatin1String(simPinReset));
            settings->setValue(QStringLiteral("sim_apn1"), QStringLiteral("internet"));
            QVERIFY(syncSettingsFile(*settings));
        }
        QVERIFY(restoreSimPinMarkers());

        // Searches the raw bytes, so a PIN left anywhere in the file is found, not just under its
        // key.
        const QByteArray bytes = environment.readFile(setFilePath()).toUtf8();
        QVERIFY(!bytes.contains("4711"));
        QVERIFY(!bytes.contains(simPinReset));
        // One marker replaces the PIN and one the reset, so there are exactly two and the APN gets
        // none.
        QCOMPARE(bytes.count(simPinUnchanged), 2);
        // The file as a later run reads it; the other keys are kept.
        QSettings later(setFilePath(), QSettings::IniFormat);
        QCOMPARE(later.value(QStringLiteral("sim_pin1")).toString(), QLatin1String(simPinUnchanged));
        QCOMPARE(later.value(QStringLiteral("sim_pin2")).toString(), QLatin1String(simPinUnchanged));
        QCOMPARE(later.value(QStringLiteral("sim_apn1")).toString(), QStringLiteral("internet"));
    }

    void simPinMarkersReportAFileThatCannotBeWritten()
    {
        TestEnvironment environment;
        environment.applyToThisProcess();
        // A folder where the file should be: nothing can be written there.
        QVERIFY(QDir().mkpath(setFilePath()));
        // Has to be announced before the call that logs it. Qt Test also fails the test if the
        // message never comes, so the report itself is checked too.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("not written.*set_file\\.ini")));
        QVERIFY(!restoreSimPinMarkers());
    }
};


// Creates a QCoreApplication without a display, which applicationDirPath and the event loop behind
// qWaitFor rely on. The moc output is included after it because the Q_OBJECT class is defined in a
// source file, not a header.
QTEST_GUILESS_MAIN(PlatformTest)
#include "tst_platform.moc"
