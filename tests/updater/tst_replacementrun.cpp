// Replacements that never leave the installation without a program, run with
// both programs as processes: a new program or updater that ends, crashes or
// stays silent before it has shown that it runs gives way to the previous
// one, which is started again; an updater killed at any step of a
// replacement leaves a whole program; a program missing beside its backup
// comes back at the next start; and each installation runs one updater.
// What is installed is what was checked, a regular file of the program
// folder, whatever lies in temp/ or is swapped into it.
#include "updateworld.h"

#include <QtTest>

#include <atomic>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>


#ifndef OLDER_TARVELO_BINARY
#error "OLDER_TARVELO_BINARY must name the copy of the program with an older version"
#endif

namespace {

const QString updateIni = QStringLiteral("update.ini");
const char olderLaunch[] = "Launched version: 2.2.4415.0";

// Scripts in a new program's or updater's place.
const QByteArray exitsAtOnce = "#!/bin/sh\nexit 1\n";
const QByteArray crashes = "#!/bin/sh\nkill -SEGV $$\n";
const QByteArray staysSilent = "#!/bin/sh\nexec sleep 120\n";

// Programs that say that they ran, beside themselves; the new one leaves the
// mark as the program does once its window shows.
const QByteArray oldScript = "#!/bin/sh\necho old >> \"$(dirname \"$0\")/program-runs.txt\"\n";
const QByteArray newScript = "#!/bin/sh\necho new >> \"$(dirname \"$0\")/program-runs.txt\"\n"
                             "echo $$ > \"$(dirname \"$0\")/temp/tarvelo.started\"\n";
const QByteArray newUpdaterScript = "#!/bin/sh\necho new >> \"$(dirname \"$0\")/program-runs.txt\"\n"
                                    "echo $$ > \"$(dirname \"$0\")/temp/updater.started\"\n";

QStringList programRuns(const UpdateWorld &world)
{
    return world.environment.readFile(world.home(QStringLiteral("program-runs.txt")))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void addFailureRows()
{
    QTest::addColumn<QByteArray>("failing");
    QTest::addColumn<QString>("reason");
    QTest::newRow("exits at once") << exitsAtOnce << "ended before it showed that it runs";
    QTest::newRow("crashes") << crashes << "ended before it showed that it runs";
    QTest::newRow("stays silent") << staysSilent << "did not show within 3000 ms that it runs";
}

// Renames a file over a name of a folder as soon as a file of that name has
// been read and closed (as a check reads it) once more than it lets pass,
// and stops the process that read it meanwhile, so that the swap lands
// between that read and whatever the reader does next with the name.
class Racer
{
public:
    Racer(const QString &folder, const QString &name, const QString &replacement, qint64 reader, int readsLetPass = 0)
        : m_fd(::inotify_init1(IN_CLOEXEC))
        , m_readsLetPass(readsLetPass)
        , m_name(QFile::encodeName(name))
        , m_target(QFile::encodeName(folder + QLatin1Char('/') + name))
        , m_replacement(QFile::encodeName(replacement))
        , m_reader(pid_t(reader))
    {
        ::inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_CLOSE_NOWRITE);
        m_thread = std::thread([this] { run(); });
    }
    ~Racer()
    {
        m_stop = true;
        ::close(m_fd);
        m_thread.join();
    }
    bool isReady() const { return m_fd >= 0; }
    bool hasSwapped() const { return m_swapped; }

private:
    void run()
    {
        alignas(struct inotify_event) char buffer[4096];
        while (!m_stop && !m_swapped) {
            pollfd poll{m_fd, POLLIN, 0};
            if (::poll(&poll, 1, 100) <= 0)
                continue;
            const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
            for (ssize_t at = 0; at < got;) {
                const auto *event = reinterpret_cast<const struct inotify_event *>(buffer + at);
                at += ssize_t(sizeof(struct inotify_event) + event->len);
                if (event->len == 0 || m_name != event->name || m_readsLetPass-- > 0)
                    continue;
                ::kill(m_reader, SIGSTOP);
                ::rename(m_replacement.constData(), m_target.constData());
                m_swapped = true;
                ::kill(m_reader, SIGCONT);
                break;
            }
        }
    }

    int m_fd;
    int m_readsLetPass;
    QByteArray m_name;
    QByteArray m_target;
    QByteArray m_replacement;
    pid_t m_reader;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_swapped{false};
    std::thread m_thread;
};

} // namespace

class ReplacementRunTest : public QObject
{
    Q_OBJECT

private slots:
    // The older program is replaced on "UPDATE APP" by one that fails: the
    // updater puts the older one back, byte for byte, starts it, and says why.
    void failingProgramGivesWay_data() { addFailureRows(); }

    void failingProgramGivesWay()
    {
        QFETCH(QByteArray, failing);
        QFETCH(QString, reason);
        UpdateWorld world;
        world.installCopy(QStringLiteral("tarvelo"), QStringLiteral(OLDER_TARVELO_BINARY));
        world.installCopy(QStringLiteral("updater"), QStringLiteral(UPDATER_BINARY));
        world.setServerValue(QStringLiteral("tarvelo"), QStringLiteral("2245300"));
        world.offerSigned(QStringLiteral("tarvelo.tmp"), failing);
        world.extraVariables.insert(QStringLiteral("TARVELO_UPDATE_APP_AFTER_MS"), QStringLiteral("100"));
        world.extraVariables.insert(QStringLiteral("TARVELO_UPDATER_RUN_WAIT_MS"), QStringLiteral("3000"));
        QProcess program;
        world.start(program, world.home(QStringLiteral("tarvelo")));
        QVERIFY(world.waitForUpdaterLog(QStringLiteral("Perform updating app"), 60000));
        QVERIFY(world.waitForUpdaterLog(QStringLiteral("The new program is not kept: the new tarvelo ") + reason
                                                + QStringLiteral("; the previous one is put back and started"),
                                        30000));
        const auto programLog = [&world] { return world.programLog(); };
        QVERIFY(waitForCount(programLog, QLatin1String(olderLaunch), 2, 30000));
        QVERIFY(waitForCount(programLog, QStringLiteral("Setup app var:"), 2, 30000));
        QVERIFY(UpdateWorld::endsWithZero(program));
        QCOMPARE(world.bytes(world.home(QStringLiteral("tarvelo"))), world.bytes(QStringLiteral(OLDER_TARVELO_BINARY)));
        QVERIFY(QFileInfo(world.home(QStringLiteral("tarvelo"))).isExecutable());
        // Still on offer, it is not fetched again by the restarted program's
        // updater.
        QVERIFY(world.waitForUpdaterLog(
                QStringLiteral("The tarvelo numbered 2245300 failed its trial; it is not fetched again"), 30000));
        QVERIFY(world.waitForUpdaterLog(QStringLiteral("Nothing to update"), 30000));
        QCOMPARE(world.server.requestsFor(QStringLiteral("/tarvelo.tmp")), 1);
        QCOMPARE(world.value(QStringLiteral("versions.ini"), QStringLiteral("tarvelo_failed")), QStringLiteral("2245300"));
        QVERIFY(endRestartedProgram(world));
        QVERIFY(world.value(updateIni, QStringLiteral("show_change_list")) != QLatin1String("true"));
        QCOMPARE(world.leftovers(), QStringList{});
        QVERIFY(!QFile::exists(world.temp(QStringLiteral("tarvelo.started"))));
    }

    // The updater fetched a newer updater, which the program swaps in; one
    // that fails gives way to the previous, which the program starts again.
    void failingUpdaterGivesWay_data() { addFailureRows(); }

    void failingUpdaterGivesWay()
    {
        QFETCH(QByteArray, failing);
        QFETCH(QString, reason);
        UpdateWorld world;
        world.installCopy(QStringLiteral("tarvelo"), QStringLiteral(TARVELO_BINARY));
        world.installCopy(QStringLiteral("updater"), QStringLiteral(UPDATER_BINARY));
        world.setServerValue(QStringLiteral("tarvelo"), QStringLiteral("2245300"));
        world.setServerValue(QStringLiteral("updater"), QStringLiteral("1309000"));
        world.offerSigned(QStringLiteral("updater.tmp"), failing);
        world.extraVariables.insert(QStringLiteral("TARVELO_UPDATER_RUN_WAIT_MS"), QStringLiteral("3000"));
        QProcess program;
        world.start(program, world.home(QStringLiteral("tarvelo")));
        QVERIFY(world.waitForUpdaterLog(QStringLiteral("Wait for Tarvelo to update updater"), 30000));
        QVERIFY(waitForFileContaining(world.programLogPath(),
                                      QStringLiteral("The new updater is not kept: the new updater ") + reason
                                              + QStringLiteral("; the previous one is put back and started"),
                                      60000));
        QVERIFY(waitForCount([&world] { return world.updaterLog(); }, QStringLiteral("Launched version: 1.3.0814.3"), 2,
                             30000));
        QCOMPARE(world.bytes(world.home(QStringLiteral("updater"))), world.bytes(QStringLiteral(UPDATER_BINARY)));
        QVERIFY(QFileInfo(world.home(QStringLiteral("updater"))).isExecutable());
        // Still on offer, it is neither fetched nor swapped in again.
        QVERIFY(world.waitForUpdaterLog(
                QStringLiteral("The updater numbered 1309000 failed its trial; it is not fetched again"), 30000));
        QCOMPARE(world.server.requestsFor(QStringLiteral("/updater.tmp")), 1);
        QCOMPARE(world.programLog().count(QStringLiteral("Updater replaced with")), 1);
        world.environment.applyToThisProcess();
        QTRY_VERIFY_WITH_TIMEOUT(InstanceGuard(updaterInstanceIdentifier()).isHeldElsewhere(), 60000);
        program.kill();
        world.setValues(updateIni, {{QStringLiteral("updater_launched"), false}});
        QVERIFY(waitForBothToEnd(world, 60000));
        QCOMPARE(world.leftovers(), QStringList{});
    }

    // Whatever step the updater is killed at, a whole program is in place,
    // and the next start of the updater finishes the trial: the new program
    // stays only when it had shown that it runs, else the previous one comes
    // back and the version is not taken again.
    void killedAtAnyStep_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QByteArray>("offered");
        QTest::addColumn<QByteArray>("runsNext");
        QTest::newRow("before a left backup goes") << 1 << newScript << oldScript;
        QTest::newRow("before the backup link") << 2 << newScript << oldScript;
        QTest::newRow("before the rename over") << 3 << newScript << oldScript;
        // Never started, it has not failed: it is taken again.
        QTest::newRow("before the new program starts") << 4 << newScript << oldScript;
        QTest::newRow("while the new program is on trial") << 5 << newScript << newScript;
        QTest::newRow("before the backup goes") << 6 << newScript << newScript;
        QTest::newRow("a failing one, on trial") << 5 << exitsAtOnce << oldScript;
        QTest::newRow("a failing one, before the old comes back") << 6 << exitsAtOnce << oldScript;
    }

    void killedAtAnyStep()
    {
        QFETCH(int, step);
        QFETCH(QByteArray, offered);
        QFETCH(QByteArray, runsNext);
        UpdateWorld world;
        world.install(QStringLiteral("tarvelo"), oldScript);
        // A backup left by an earlier replacement that was cut short.
        world.install(QStringLiteral("tarvelo.old"), "#!/bin/sh\nexit 7\n");
        world.setValues(QStringLiteral("versions.ini"), {{QStringLiteral("tarvelo"), 2245300}});
        world.setValues(updateIni, {{QStringLiteral("updater_launched"), true}});
        world.setServerValue(QStringLiteral("tarvelo"), QStringLiteral("2245400"));
        world.offerSigned(QStringLiteral("tarvelo.tmp"), offered);
        world.extraVariables.insert(QStringLiteral("TARVELO_KILL_AT_REPLACEMENT_STEP"), QString::number(step));
        QProcess updater;
        world.start(updater, QStringLiteral(UPDATER_BINARY));
        QVERIFY(world.waitForUpdaterLog(QStringLiteral("Wait for Tarvelo to allow updating downloaded files")));
        world.setValues(updateIni, {{QStringLiteral("main_app_confirm_updating"), true},
                                    {QStringLiteral("updater_launched"), false}});
        QTRY_VERIFY_WITH_TIMEOUT(updater.state() == QProcess::NotRunning, 60000);
        QCOMPARE(updater.exitStatus(), QProcess::CrashExit);
        QVERIFY(QFileInfo(world.home(QStringLiteral("tarvelo"))).isExecutable());
        // The new program started just before the kill has its run.
        if (step == 5 && offered == newScript)
            QTRY_VERIFY_WITH_TIMEOUT(programRuns(world).contains(QStringLiteral("new")), 30000);

        // The next start: the updater (which finishes the trial), then the
        // program.
        world.extraVariables.remove(QStringLiteral("TARVELO_KILL_AT_REPLACEMENT_STEP"));
        // As the program writes them before it starts the updater.
        world.setValues(updateIni, {{QStringLiteral("main_app_confirm_updating"), false},
                                    {QStringLiteral("updater_launched"), true}});
        QProcess next;
        world.start(next, QStringLiteral(UPDATER_BINARY));
        QVERIFY(waitForCount([&world] { return world.updaterLog(); }, QStringLiteral("Launched version:"), 2, 60000));
        // A script records no version: one that did not fail is offered again.
        // The killed updater's run is in the same log: this one's line is the
        // second.
        if (offered == exitsAtOnce)
            QVERIFY(world.waitForUpdaterLog(QStringLiteral("Nothing to update")));
        else
            QVERIFY(waitForCount([&world] { return world.updaterLog(); },
                                 QStringLiteral("Wait for Tarvelo to allow updating downloaded files"), 2, 60000));
        QVERIFY(world.letGo(next));
        QCOMPARE(world.bytes(world.home(QStringLiteral("tarvelo"))), runsNext);
        if (offered == exitsAtOnce) {
            QCOMPARE(world.value(QStringLiteral("versions.ini"), QStringLiteral("tarvelo_failed")),
                     QStringLiteral("2245400"));
            QVERIFY(world.updaterLog().contains(QStringLiteral("The tarvelo numbered 2245400 failed its trial")));
        }
        const int runsBefore = programRuns(world).size();
        QProcess restarted;
        world.start(restarted, world.home(QStringLiteral("tarvelo")));
        QVERIFY(UpdateWorld::endsWithZero(restarted));
        QCOMPARE(programRuns(world).size(), runsBefore + 1);
        QCOMPARE(programRuns(world).last(), runsNext == oldScript ? QStringLiteral("old") : QStringLiteral("new"));
        // Only the first step comes before the backup left earlier goes.
        if (step > 1)
            QCOMPARE(world.leftovers(), QStringList{});
    }

    // temp/ holds only files of the updater's own: a program that is a link
    // to a signed file elsewhere, or a second name of one, is removed and
    // fetched again, and a part file that is a link is never written
    // through. What is installed is a regular file of the program folder,
    // and nothing outside it changes.
    void linksInTempAreNotFollowed_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("kind");
        QTest::newRow("program as a symbolic link") << "tarvelo.tmp" << "symbolic";
        QTest::newRow("program as a hard link") << "tarvelo.tmp" << "hard";
        QTest::newRow("part file as a symbolic link") << "tarvelo.tmp.part" << "symbolic";
        QTest::newRow("part file as a hard link") << "tarvelo.tmp.part" << "hard";
    }

    void linksInTempAreNotFollowed()
    {
        QFETCH(QString, link);
        QFETCH(QString, kind);
        UpdateWorld world;
        QVERIFY(world.isReady());
        world.install(QStringLiteral("tarvelo"), oldScript);
        world.setValues(QStringLiteral("versions.ini"), {{QStringLiteral("tarvelo"), 2245300}});
        world.setValues(updateIni, {{QStringLiteral("updater_launched"), true}});
        world.setServerValue(QStringLiteral("tarvelo"), QStringLiteral("2245400"));
        // No hash listed: only the file's own kind and signature speak for it.
        world.offerSigned(QStringLiteral("tarvelo.tmp"), newScript, false);
        // Outside the program folder: signed by the publisher, but not for
        // this folder to run or to write.
        const QString outside = QFileInfo(world.environment.home()).path() + QStringLiteral("/outside");
        const QByteArray outsideBytes = newScript + "# kept elsewhere\n";
        world.environment.writeFile(outside, outsideBytes);
        QVERIFY(QFile::setPermissions(outside, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        if (!link.endsWith(QLatin1String(".part")))
            world.environment.writeFile(world.temp(QStringLiteral("tarvelo.tmp.minisig")),
                                        world.releaseSignature(QStringLiteral("tarvelo.tmp"), outsideBytes));
        const QByteArray target = QFile::encodeName(outside);
        const QByteArray name = QFile::encodeName(world.temp(link));
        QCOMPARE(kind == QLatin1String("symbolic") ? ::symlink(target.constData(), name.constData())
                                                   : ::link(target.constData(), name.constData()),
                 0);

        QProcess updater;
        world.start(updater, QStringLiteral(UPDATER_BINARY));
        QVERIFY(world.waitForUpdaterLog(QStringLiteral("Wait for Tarvelo to allow updating downloaded files")));
        world.setValues(updateIni, {{QStringLiteral("main_app_confirm_updating"), true},
                                    {QStringLiteral("updater_launched"), false}});
        QVERIFY(world.waitForUpdaterLog(QStringLiteral("The new program runs, the previous one is removed")));
        QVERIFY(UpdateWorld::endsWithZero(updater));

        const QFileInfo installed(world.home(QStringLiteral("tarvelo")));
        QVERIFY(!installed.isSymLink());
        struct stat status {};
        QCOMPARE(::lstat(QFile::encodeName(installed.filePath()).constData(), &status), 0);
        QVERIFY(S_ISREG(status.st_mode));
        QCOMPARE(qulonglong(status.st_nlink), 1ULL);
        QCOMPARE(world.bytes(installed.filePath()), newScript);
        QCOMPARE(world.bytes(outside), outsideBytes);
        QCOMPARE(QFile::permissions(outside), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
        QCOMPARE(::lstat(target.constData(), &status), 0);
        QCOMPARE(qulonglong(status.st_nlink), 1ULL);
        QCOMPARE(world.leftovers(), QStringList{});
    }

    // What is checked is what is installed: a script renamed over the
    // download right after the install has read it (as a racer watching
    // temp/ would) is neither installed nor run: the program as the updater
    // installs it, the updater as the program does, after the look it takes
    // before it lets the running updater go.
    void swapAfterTheCheckIsNotInstalled_data()
    {
        QTest::addColumn<QString>("plainName");
        QTest::newRow("the program, installed by the updater") << "tarvelo";
        QTest::newRow("the updater, installed by the program") << "updater";
    }

    void swapAfterTheCheckIsNotInstalled()
    {
        QFETCH(QString, plainName);
        const bool updaterRow = plainName == QLatin1String("updater");
        const QString download = plainName + QStringLiteral(".tmp");
        UpdateWorld world;
        QVERIFY(world.isReady());
        const QByteArray offered = updaterRow ? newUpdaterScript : newScript;
        const QByteArray racing = "#!/bin/sh\necho racer >> \"$(dirname \"$0\")/program-runs.txt\"\n"
                                  "echo $$ > \"$(dirname \"$0\")/temp/" + plainName.toLatin1() + ".started\"\n";
        QProcess installer;
        int readsLetPass = 0;
        if (updaterRow) {
            world.installCopy(QStringLiteral("tarvelo"), QStringLiteral(TARVELO_BINARY));
            world.installCopy(QStringLiteral("updater"), QStringLiteral(UPDATER_BINARY));
            world.setServerValue(QStringLiteral("tarvelo"), QStringLiteral("2245300"));
            world.setServerValue(QStringLiteral("updater"), QStringLiteral("1309000"));
            world.offerSigned(download, offered);
            world.start(installer, world.home(QStringLiteral("tarvelo")));
            QVERIFY(world.waitForUpdaterLog(QStringLiteral("Wait for Tarvelo to update updater")));
            // The program's look before it lets the running updater go.
            readsLetPass = 1;
        } else {
            world.install(QStringLiteral("tarvelo"), oldScript);
            world.setValues(QStringLiteral("versions.ini"), {{QStringLiteral("tarvelo"), 2245300}});
            world.setValues(updateIni, {{QStringLiteral("updater_launched"), true}});
            world.setServerValue(QStringLiteral("tarvelo"), QStringLiteral("2245400"));
            world.offerSigned(download, offered);
            world.start(installer, QStringLiteral(UPDATER_BINARY));
            QVERIFY(world.waitForUpdaterLog(QStringLiteral("Wait for Tarvelo to allow updating downloaded files")));
        }
        world.environment.writeFile(world.temp(QStringLiteral("racer")), racing);
        QFile::setPermissions(world.temp(QStringLiteral("racer")), QFile::permissions(world.temp(QStringLiteral("racer"))) | QFileDevice::ExeOwner);
        {
            Racer racer(world.temp(), download, world.temp(QStringLiteral("racer")), installer.processId(), readsLetPass);
            QVERIFY(racer.isReady());
            if (updaterRow) {
                QVERIFY(waitForFileContaining(world.programLogPath(),
                                              QStringLiteral("The new updater runs, the previous one is removed"), 90000));
                installer.kill();
                QVERIFY(installer.waitForFinished(30000));
                world.setValues(updateIni, {{QStringLiteral("updater_launched"), false}});
                QVERIFY(waitForBothToEnd(world, 60000));
            } else {
                world.setValues(updateIni, {{QStringLiteral("main_app_confirm_updating"), true},
                                            {QStringLiteral("updater_launched"), false}});
                QVERIFY(UpdateWorld::endsWithZero(installer));
            }
            QVERIFY(racer.hasSwapped());
        }
        QCOMPARE(world.bytes(world.home(plainName)), offered);
        QCOMPARE(programRuns(world), QStringList{QStringLiteral("new")});
        QCOMPARE(world.leftovers(), QStringList{});
    }

    // A program missing beside its backup is put back by the other program's
    // start, and runs.
    void missingProgramComesBack_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::newRow("the updater puts the program back") << "tarvelo";
        QTest::newRow("the program puts the updater back") << "updater";
    }

    void missingProgramComesBack()
    {
        QFETCH(QString, missing);
        UpdateWorld world;
        world.installCopy(QStringLiteral("tarvelo"), QStringLiteral(TARVELO_BINARY));
        world.installCopy(QStringLiteral("updater"), QStringLiteral(UPDATER_BINARY));
        const QByteArray original = world.bytes(world.home(missing));
        QVERIFY(QFile::rename(world.home(missing), world.home(missing + QStringLiteral(".old"))));
        QProcess started;
        if (missing == QLatin1String("tarvelo")) {
            world.setValues(updateIni, {{QStringLiteral("updater_launched"), true}});
            world.start(started, world.home(QStringLiteral("updater")));
            QVERIFY(world.waitForUpdaterLog(QStringLiteral("Nothing to update")));
            QVERIFY(world.updaterLog().contains(QStringLiteral("\"tarvelo\" was missing, it is put back from")));
            QVERIFY(world.letGo(started));
            // And it runs.
            QProcess program;
            world.extraVariables.insert(QStringLiteral("TARVELO_CLOSE_AFTER_MS"), QStringLiteral("500"));
            world.start(program, world.home(QStringLiteral("tarvelo")));
            QVERIFY(UpdateWorld::endsWithZero(program, 30000));
        } else {
            world.extraVariables.insert(QStringLiteral("TARVELO_CLOSE_AFTER_MS"), QStringLiteral("3000"));
            world.start(started, world.home(QStringLiteral("tarvelo")));
            QVERIFY(world.waitForUpdaterLog(QStringLiteral("Launched version: 1.3.0814.3"), 30000));
            QVERIFY(world.programLog().contains(QStringLiteral("\"updater\" was missing, it is put back from")));
            QVERIFY(UpdateWorld::endsWithZero(started, 30000));
        }
        QVERIFY(waitForBothToEnd(world, 60000));
        QCOMPARE(world.bytes(world.home(missing)), original);
        QCOMPARE(world.leftovers(), QStringList{});
    }

    // Two installations of one user, side by side: each runs its own
    // updater; a second updater of one installation ends at once.
    void oneUpdaterPerInstallation()
    {
        UpdateWorld first;
        UpdateWorld second;
        // One user: one runtime folder, where the locks lie.
        second.extraVariables.insert(QStringLiteral("XDG_RUNTIME_DIR"), first.environment.runtime());
        for (UpdateWorld *world : {&first, &second}) {
            world->install(QStringLiteral("tarvelo"), oldScript);
            world->setValues(updateIni, {{QStringLiteral("updater_launched"), true}});
        }
        QProcess firstUpdater;
        QProcess secondUpdater;
        first.start(firstUpdater, QStringLiteral(UPDATER_BINARY));
        second.start(secondUpdater, QStringLiteral(UPDATER_BINARY));
        QVERIFY(first.waitForUpdaterLog(QStringLiteral("Nothing to update")));
        QVERIFY(second.waitForUpdaterLog(QStringLiteral("Nothing to update")));
        QCOMPARE(first.server.requestsFor(QStringLiteral("/versions.ini")), 1);
        QCOMPARE(second.server.requestsFor(QStringLiteral("/versions.ini")), 1);

        QProcess again;
        first.start(again, QStringLiteral(UPDATER_BINARY));
        QVERIFY(UpdateWorld::endsWithZero(again, 60000));
        QVERIFY(first.updaterLog().contains(QStringLiteral("Another updater is running, this one ends")));
        QCOMPARE(first.updaterLog().count(QStringLiteral("Launched version:")), 1);
        QCOMPARE(first.server.requestsFor(QStringLiteral("/versions.ini")), 1);
        QCOMPARE(firstUpdater.state(), QProcess::Running);
        QCOMPARE(secondUpdater.state(), QProcess::Running);

        QVERIFY(first.letGo(firstUpdater));
        QVERIFY(second.letGo(secondUpdater));
    }
};

QTEST_GUILESS_MAIN(ReplacementRunTest)
#include "tst_replacementrun.moc"
