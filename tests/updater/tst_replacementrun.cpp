// Replacements that never leave the installation without a program, run with
// both programs as processes: a new program or updater that ends, crashes or
// stays silent before it has shown that it runs gives way to the previous
// one, which is started again; an updater killed at any step of a
// replacement leaves a whole program; a program missing beside its backup
// comes back at the next start; and each installation runs one updater.
#include "updateworld.h"

#include <QtTest>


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
        // The program put back is not to be offered the same again.
        world.setServerValue(QStringLiteral("tarvelo"), QStringLiteral("2244150"));
        QVERIFY(world.waitForUpdaterLog(QStringLiteral("The new program is not kept: the new tarvelo ") + reason
                                                + QStringLiteral("; the previous one is put back and started"),
                                        30000));
        const auto programLog = [&world] { return world.programLog(); };
        QVERIFY(waitForCount(programLog, QLatin1String(olderLaunch), 2, 30000));
        QVERIFY(waitForCount(programLog, QStringLiteral("Setup app var:"), 2, 30000));
        QVERIFY(UpdateWorld::endsWithZero(program));
        QCOMPARE(world.bytes(world.home(QStringLiteral("tarvelo"))), world.bytes(QStringLiteral(OLDER_TARVELO_BINARY)));
        QVERIFY(QFileInfo(world.home(QStringLiteral("tarvelo"))).isExecutable());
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
        // The updater put back is not to fetch the same again.
        world.setServerValue(QStringLiteral("updater"), QStringLiteral("1308143"));
        QVERIFY(waitForFileContaining(world.programLogPath(),
                                      QStringLiteral("The new updater is not kept: the new updater ") + reason
                                              + QStringLiteral("; the previous one is put back and started"),
                                      60000));
        QVERIFY(waitForCount([&world] { return world.updaterLog(); }, QStringLiteral("Launched version: 1.3.0814.3"), 2,
                             30000));
        QCOMPARE(world.bytes(world.home(QStringLiteral("updater"))), world.bytes(QStringLiteral(UPDATER_BINARY)));
        QVERIFY(QFileInfo(world.home(QStringLiteral("updater"))).isExecutable());
        world.environment.applyToThisProcess();
        QTRY_VERIFY_WITH_TIMEOUT(InstanceGuard(updaterInstanceIdentifier()).isHeldElsewhere(), 60000);
        program.kill();
        world.setValues(updateIni, {{QStringLiteral("updater_launched"), false}});
        QVERIFY(waitForBothToEnd(world, 60000));
        QCOMPARE(world.leftovers(), QStringList{});
    }

    // Whatever step the updater is killed at, a whole program is in place,
    // and it runs at the next start.
    void killedAtAnyStep_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QByteArray>("installed");
        QTest::newRow("before a left backup goes") << 1 << oldScript;
        QTest::newRow("before the backup link") << 2 << oldScript;
        QTest::newRow("before the rename over") << 3 << oldScript;
        QTest::newRow("before the new program starts") << 4 << newScript;
        QTest::newRow("while the new program is on trial") << 5 << newScript;
        QTest::newRow("before the backup goes") << 6 << newScript;
    }

    void killedAtAnyStep()
    {
        QFETCH(int, step);
        QFETCH(QByteArray, installed);
        UpdateWorld world;
        world.install(QStringLiteral("tarvelo"), oldScript);
        // A backup left by an earlier replacement that was cut short.
        world.install(QStringLiteral("tarvelo.old"), "#!/bin/sh\nexit 7\n");
        world.setValues(QStringLiteral("versions.ini"), {{QStringLiteral("tarvelo"), 2245300}});
        world.setValues(updateIni, {{QStringLiteral("updater_launched"), true}});
        world.setServerValue(QStringLiteral("tarvelo"), QStringLiteral("2245400"));
        world.offerSigned(QStringLiteral("tarvelo.tmp"), newScript);
        world.extraVariables.insert(QStringLiteral("TARVELO_KILL_AT_REPLACEMENT_STEP"), QString::number(step));
        QProcess updater;
        world.start(updater, QStringLiteral(UPDATER_BINARY));
        QVERIFY(world.waitForUpdaterLog(QStringLiteral("Wait for Tarvelo to allow updating downloaded files")));
        world.setValues(updateIni, {{QStringLiteral("main_app_confirm_updating"), true},
                                    {QStringLiteral("updater_launched"), false}});
        QTRY_VERIFY_WITH_TIMEOUT(updater.state() == QProcess::NotRunning, 60000);
        QCOMPARE(updater.exitStatus(), QProcess::CrashExit);

        QCOMPARE(world.bytes(world.home(QStringLiteral("tarvelo"))), installed);
        QVERIFY(QFileInfo(world.home(QStringLiteral("tarvelo"))).isExecutable());
        // The next start: the updater (which puts a missing program back),
        // then the program.
        world.extraVariables.remove(QStringLiteral("TARVELO_KILL_AT_REPLACEMENT_STEP"));
        // As the program writes them before it starts the updater.
        world.setValues(updateIni, {{QStringLiteral("main_app_confirm_updating"), false},
                                    {QStringLiteral("updater_launched"), true}});
        QProcess next;
        world.start(next, QStringLiteral(UPDATER_BINARY));
        QVERIFY(waitForCount([&world] { return world.updaterLog(); }, QStringLiteral("Launched version:"), 2, 60000));
        QVERIFY(world.letGo(next));
        const int runsBefore = programRuns(world).size();
        QProcess restarted;
        world.start(restarted, world.home(QStringLiteral("tarvelo")));
        QVERIFY(UpdateWorld::endsWithZero(restarted));
        QCOMPARE(programRuns(world).size(), runsBefore + 1);
        QCOMPARE(programRuns(world).last(), installed == oldScript ? QStringLiteral("old") : QStringLiteral("new"));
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
