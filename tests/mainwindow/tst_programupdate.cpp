// The program's side of its own update: the back-off of the update checks,
// the swap of a new updater, the "UPDATE APP" button, the version shown on
// the help page with the copies of resource files it retires, the first
// start over the earlier generation with its download, and the internet check.
#include "localhttpserver.h"
#include "messagecatcher.h"
#include "publisherkey.h"
#include "toolbarwindow.h"
#include "ui_mainwindow.h"

#include "app/configfile.h"
#include "app/crashsignals.h"
#include "app/instanceguard.h"
#include "app/process.h"
#include "app/textfile.h"
#include "update/updatefiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QTcpServer>
#include <QtTest>

#include <sys/resource.h>
#include <sys/stat.h>

#ifndef UPDATE_APP_CLICK_BINARY
#error "UPDATE_APP_CLICK_BINARY must name the helper that presses UPDATE APP"
#endif

using namespace UpdateFiles;

namespace {

// Updaters that only say that they ran, beside themselves; the new one also
// leaves the mark that it runs, as the updater does after its start-up.
const QByteArray oldUpdater = "#!/bin/sh\necho old >> \"$(dirname \"$0\")/updater-runs.txt\"\n";
const QByteArray newUpdater = "#!/bin/sh\necho new >> \"$(dirname \"$0\")/updater-runs.txt\"\n"
                              "echo $$ > \"$(dirname \"$0\")/temp/updater.started\"\n";

void installProgram(const TestEnvironment &environment, const QString &path, const QByteArray &text)
{
    environment.writeFile(path, text);
    makeExecutable(path);
}

QString updaterPath(const TestEnvironment &environment)
{
    return environment.home() + QStringLiteral("/updater");
}

QString downloadedUpdater(const TestEnvironment &environment)
{
    return environment.home() + QStringLiteral("/temp/updater.tmp");
}

// The trusted comment of the updater the server lists.
const QString updaterRelease = PublisherKey::releaseComment(QStringLiteral("updater.tmp"), QStringLiteral("1308200"));

// What the updater left of the server's versions.ini: the updater it lists.
void listUpdater(const TestEnvironment &environment)
{
    environment.writeFile(environment.config(QStringLiteral("server_versions.ini")), "[General]\nupdater=1308200\n");
}

QStringList updaterRuns(const TestEnvironment &environment)
{
    return environment.readFile(environment.home() + QStringLiteral("/updater-runs.txt"))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void setValues(const TestEnvironment &environment, const QString &file, const QVariantMap &values)
{
    QSettings settings(environment.config(file), QSettings::IniFormat);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        settings.setValue(it.key(), it.value());
}

// The copies of the program's resource files in config/, which a newer
// version of the program retires.
const QStringList resourceCopies{QStringLiteral("default_settings.orv2"), QStringLiteral("event.json"),
                                 QStringLiteral("device_log.json")};

// Makes each copy with the content, in the environment this process uses.
void makeResourceCopies(const TestEnvironment &environment, const QByteArray &content)
{
    environment.applyToThisProcess();
    for (const QString &name : resourceCopies)
        environment.writeFile(environment.config(name), content);
}

QString flag(const TestEnvironment &environment, const char *key)
{
    return iniValue(environment, QStringLiteral("update.ini"), QLatin1String(key)).toString();
}

// A window whose own timers are quiet, so the test calls the checks itself.
ClosableWindow *quietWindow(const TestEnvironment &environment, const TestSeams &seams = TestSeams())
{
    ClosableWindow *window = startClosableWindow(environment, seams);
    for (QTimer *timer : window->findChildren<QTimer *>())
        timer->stop();
    return window;
}

} // namespace

class ProgramUpdateTest : public QObject
{
    Q_OBJECT

private:
    // One quiet window for the checks that need no fresh start.
    TestEnvironment m_environment;
    ClosableWindow *m_window = nullptr;

private slots:
    void initTestCase() { m_window = quietWindow(m_environment); }
    void cleanupTestCase() { retireMainWindow(m_window); }

    void checksBackOff()
    {
        TestEnvironment environment;
        ClosableWindow *window = startClosableWindow(environment);
        // The first check a third of the interval after the start.
        QCOMPARE(probe(window).schedule(Schedule::UpdateCheck).intervalMs, 5000);
        QVERIFY(probe(window).schedule(Schedule::UpdateCheck).running);
        QList<int> intervals;
        for (int check = 0; check < 5; ++check) {
            window->checkForUpdates();
            intervals << probe(window).schedule(Schedule::UpdateCheck).intervalMs;
        }
        QCOMPARE(intervals, (QList<int>{10000, 15000, 30000, 60000, 60000}));
        QVERIFY(!probe(window).ui()->pushButton_update_app->isVisible());

        // A waiting program shows the button.
        setValues(environment, QStringLiteral("update.ini"), {{QStringLiteral("ready_to_update"), true}});
        window->checkForUpdates();
        QVERIFY(probe(window).ui()->pushButton_update_app->isVisible());
        retireMainWindow(window);
    }

    void firmwareFlagWaitsForAnIdleProgram()
    {
        TestEnvironment environment;
        ClosableWindow *window = quietWindow(environment);
        const QString entry = QStringLiteral("orvmi_2.2-0.100600_H4.2");
        setValues(environment, QStringLiteral("server_versions.ini"),
                  {{QStringLiteral("software_version"), QStringList{entry}}});
        environment.writeFile(environment.home() + QStringLiteral("/temp/") + entry + QStringLiteral(".bin"), "image");
        setValues(environment, QStringLiteral("update.ini"), {{QStringLiteral("update_software"), true}});
        probe(window).arrangeModelPrefix(QStringLiteral("orvmi"));
        window->setModelCode(41);
        probe(window).ui()->lineEdit_hard_version->setText(QStringLiteral("4.2"));
        probe(window).ui()->lineEdit_soft_version->setText(QStringLiteral("2.2-0.100512"));
        QVERIFY(window->isModemSoftwareSupported(probe(window).ui()->lineEdit_soft_version->text()));

        MessageCatcher messages(window);
        {
            const MainWindow::OperationScope reading(window, MainWindow::Operation::Read);
            for (int check = 0; check < 2; ++check) {
                window->checkForUpdates();
                QCOMPARE(probe(window).schedule(Schedule::UpdateCheck).intervalMs, 10000);
            }
            QVERIFY(messages.looks.waitForNextTwo());
            QVERIFY(messages.messages.isEmpty());
        }

        // Once idle, the offer comes (and is declined), then every minute.
        window->checkForUpdates();
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages.first().text, QStringLiteral("A new version of the software\nwas found. Do you want to update?"));
        QCOMPARE(probe(window).schedule(Schedule::UpdateCheck).intervalMs, 60000);
        QVERIFY(!probe(window).modemSoftwareSupported());
        // Declined: no further offer until the next connect.
        window->checkForUpdates();
        QCOMPARE(messages.messages.size(), 1);
        retireMainWindow(window);
    }

    // The updater has fetched a newer copy of itself: the first check lets the
    // running one go and swaps it in; the button for the program comes at the
    // check after.
    void newUpdaterIsSwappedIn_data()
    {
        QTest::addColumn<bool>("hashMatches");
        QTest::newRow("signed by the publisher") << true;
        QTest::newRow("signed with another key") << false;
    }

    void newUpdaterIsSwappedIn()
    {
        QFETCH(bool, hashMatches);
        TestEnvironment environment;
        PublisherKey publisher;
        PublisherKey other;
        QVERIFY2(publisher.isReady() && other.isReady(), qPrintable(publisher.error() + other.error()));
        QVERIFY(publisher.installAs(environment.home() + QStringLiteral("/publisher.pub")));
        installProgram(environment, updaterPath(environment), oldUpdater);
        TestSeams seams;
        seams.updaterSwapDelayMs = 100;
        ClosableWindow *window = quietWindow(environment, seams);
        QTRY_COMPARE_WITH_TIMEOUT(updaterRuns(environment), QStringList{QStringLiteral("old")}, 60000);

        environment.writeFile(downloadedUpdater(environment), newUpdater);
        QVERIFY((hashMatches ? publisher : other)
                        .sign(downloadedUpdater(environment), downloadedUpdater(environment) + QStringLiteral(".minisig"),
                              updaterRelease));
        listUpdater(environment);
        setValues(environment, QStringLiteral("update.ini"),
                  {{QStringLiteral("ready_to_update_updater"), true}, {QStringLiteral("ready_to_update"), true}});

        window->checkForUpdates();
        QVERIFY(!probe(window).ui()->pushButton_update_app->isVisible());
        QCOMPARE(flag(environment, updaterLaunchedKey), QStringLiteral("false"));
        QCOMPARE(flag(environment, readyToUpdateUpdaterKey), QStringLiteral("false"));
        QVERIFY(!probe(window).schedule(Schedule::UpdateCheck).running);

        QTRY_COMPARE_WITH_TIMEOUT(flag(environment, updaterLaunchedKey), QStringLiteral("true"), 60000);
        QCOMPARE(probe(window).schedule(Schedule::UpdateCheck).intervalMs, 15000);
        QVERIFY(probe(window).schedule(Schedule::UpdateCheck).running);
        QVERIFY(!QFile::exists(downloadedUpdater(environment)));
        QVERIFY(!QFile::exists(downloadedUpdater(environment) + QStringLiteral(".minisig")));
        QVERIFY(QFileInfo(updaterPath(environment)).isExecutable());
        QCOMPARE(environment.readFile(updaterPath(environment)).toUtf8(), hashMatches ? newUpdater : oldUpdater);
        QTRY_COMPARE_WITH_TIMEOUT(updaterRuns(environment).size(), 2, 60000);
        QCOMPARE(updaterRuns(environment).last(), hashMatches ? QStringLiteral("new") : QStringLiteral("old"));

        window->checkForUpdates();
        QVERIFY(probe(window).ui()->pushButton_update_app->isVisible());
        retireMainWindow(window);
    }

    void updaterThatStillRunsIsSwappedLater()
    {
        TestEnvironment environment;
        TestSeams seams;
        seams.updaterSwapDelayMs = 50;
        seams.updaterReleaseWaitMs = 200;
        ClosableWindow *window = quietWindow(environment, seams);
        installProgram(environment, updaterPath(environment), oldUpdater);
        environment.writeFile(downloadedUpdater(environment), newUpdater);
        PublisherKey publisher;
        QVERIFY2(publisher.isReady(), qPrintable(publisher.error()));
        QVERIFY(publisher.installAs(environment.home() + QStringLiteral("/publisher.pub")));
        QVERIFY(publisher.sign(downloadedUpdater(environment), downloadedUpdater(environment) + QStringLiteral(".minisig"),
                               updaterRelease));
        listUpdater(environment);
        setValues(environment, QStringLiteral("update.ini"), {{QStringLiteral("ready_to_update_updater"), true}});
        {
            // The old updater has not ended yet: it holds its lock.
            InstanceGuard running(updaterInstanceIdentifier());
            QVERIFY(running.tryAcquire());
            QVERIFY(window->isUpdaterRunning());
            window->checkForUpdates();
            QTRY_VERIFY_WITH_TIMEOUT(probe(window).schedule(Schedule::UpdateCheck).running, 60000);
            QVERIFY(probe(window).updaterSwapPending());
            QCOMPARE(environment.readFile(updaterPath(environment)).toUtf8(), oldUpdater);
            QVERIFY(QFile::exists(downloadedUpdater(environment)));
            QCOMPARE(flag(environment, updaterLaunchedKey), QStringLiteral("false"));
        }
        // It has ended: the next check swaps.
        window->checkForUpdates();
        QTRY_COMPARE_WITH_TIMEOUT(flag(environment, updaterLaunchedKey), QStringLiteral("true"), 60000);
        QVERIFY(!probe(window).updaterSwapPending());
        QCOMPARE(environment.readFile(updaterPath(environment)).toUtf8(), newUpdater);
        QTRY_VERIFY_WITH_TIMEOUT(updaterRuns(environment).contains(QStringLiteral("new")), 60000);
        retireMainWindow(window);
    }

    void updateButton()
    {
        TestEnvironment environment;
        ClosableWindow *window = quietWindow(environment);

        // Busy: nothing.
        setValues(environment, QStringLiteral("update.ini"), {{QStringLiteral("ready_to_update"), true}});
        {
            const MainWindow::OperationScope reading(window, MainWindow::Operation::Read);
            probe(window).ui()->pushButton_update_app->click();
            QCOMPARE(window->endings, 0);
            QCOMPARE(flag(environment, confirmUpdatingKey), QStringLiteral("false"));
        }
        // Nothing waiting: nothing.
        setValues(environment, QStringLiteral("update.ini"), {{QStringLiteral("ready_to_update"), false}});
        probe(window).ui()->pushButton_update_app->click();
        QCOMPARE(window->endings, 0);
        QCOMPARE(probe(window).currentOperation(), MainWindow::Operation::None);
        QCOMPARE(flag(environment, confirmUpdatingKey), QStringLiteral("false"));
        // A new program waits, but update.ini cannot be written (a file-size
        // limit, which binds root as well): the user is told, the window
        // stays, the file is as it was.
        setValues(environment, QStringLiteral("update.ini"), {{QStringLiteral("ready_to_update"), true}});
        {
            MessageCatcher messages(window);
            CrashSignals::ignoreFileSizeLimitSignal();
            struct rlimit saved;
            QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
            struct rlimit limited = saved;
            limited.rlim_cur = 1;
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
            probe(window).ui()->pushButton_update_app->click();
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &saved), 0);
            QCOMPARE(messages.messages.size(), 1);
            QCOMPARE(messages.messages.first().text,
                     QStringLiteral("The update cannot be started:\nupdate.ini was not written"));
        }
        QCOMPARE(window->endings, 0);
        QCOMPARE(probe(window).currentOperation(), MainWindow::Operation::None);
        QCOMPARE(flag(environment, confirmUpdatingKey), QStringLiteral("false"));
        QCOMPARE(flag(environment, readyToUpdateKey), QStringLiteral("true"));
        // A new program waits: confirmed, and the window closes at once,
        // although its own update operation is still set.
        setValues(environment, QStringLiteral("update.ini"), {{QStringLiteral("ready_to_update"), true}});
        probe(window).ui()->pushButton_update_app->click();
        QCOMPARE(window->endings, 1);
        QCOMPARE(flag(environment, confirmUpdatingKey), QStringLiteral("true"));
        QCOMPARE(flag(environment, updaterLaunchedKey), QStringLiteral("false"));
        retireMainWindow(window);
    }

    void realProgramEndsOnUpdateApp()
    {
        TestEnvironment environment;
        QProcess program;
        environment.start(program, QStringLiteral(UPDATE_APP_CLICK_BINARY));
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(flag(environment, confirmUpdatingKey), QStringLiteral("true"));
        QCOMPARE(flag(environment, updaterLaunchedKey), QStringLiteral("false"));
        QVERIFY(todaysLog(environment).contains(QStringLiteral("Close program: QCloseEvent")));
    }

    void versionAndBuildDate_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("date");
        QTest::newRow("January 2022") << "2.2.0105.0" << "05.01.2022";
        QTest::newRow("December 2022") << "2.2.1215.0" << "15.12.2022";
        QTest::newRow("January 2023") << "2.2.1301.0" << "01.01.2023";
        QTest::newRow("December 2023") << "2.2.2401.0" << "01.12.2023";
        QTest::newRow("this build") << "2.2.4530.0" << "30.09.2025";
    }

    void versionAndBuildDate()
    {
        QFETCH(QString, version);
        QFETCH(QString, date);
        m_environment.applyToThisProcess();
        m_window->showProgramVersion(version);
        QCOMPARE(probe(m_window).ui()->lineEdit_build_version->text(), version);
        QCOMPARE(probe(m_window).ui()->lineEdit_build_date->text(), date);
        QCOMPARE(probe(m_window).programVersionNumber(), versionNumber(version));
    }

    // A higher version than the one recorded retires the copies of resource
    // files, which are made again from the program's own resources.
    void resourceCopiesOfAnOlderVersion_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("removed");
        QTest::newRow("older") << QVariant(2245299) << true;
        QTest::newRow("same, with dots") << QVariant(QStringLiteral("2.2.4530.0")) << false;
        QTest::newRow("newer (a downgrade)") << QVariant(2245400) << false;
        QTest::newRow("nothing recorded") << QVariant() << true;
    }

    void resourceCopiesOfAnOlderVersion()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, removed);
        const TestEnvironment &environment = m_environment;
        makeResourceCopies(environment, "copy");
        for (const QString &name : resourceCopies)
            QFile::setPermissions(environment.config(name), QFileDevice::ReadOwner);
        QFile::remove(environment.config(QStringLiteral("versions.ini")));
        if (stored.isValid())
            setValues(environment, QStringLiteral("versions.ini"), {{QStringLiteral("tarvelo"), stored}});
        m_window->showProgramVersion(QStringLiteral("2.2.4530.0"));
        for (const QString &name : resourceCopies)
            QCOMPARE(QFile::exists(environment.config(name)), !removed);
        QCOMPARE(iniValue(environment, QStringLiteral("versions.ini"), QStringLiteral("tarvelo")).toInt(), 2245300);
    }

    // A record that cannot be read is no older version: the copies, which may
    // hold the user's edits, stay with it. A copy far past any copy's size is
    // no copy of the program's either, also when nothing is recorded.
    void unreadableVersionRecordKeepsTheCopies_data()
    {
        QTest::addColumn<QString>("record"); // what versions.ini is
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("pipe") << "pipe" << resourceCopies;
        QTest::newRow("folder") << "folder" << resourceCopies;
        QTest::newRow("oversized") << "oversized" << resourceCopies;
        QTest::newRow("missing, an oversized copy") << "missing" << QStringList{QStringLiteral("device_log.json")};
    }

    void unreadableVersionRecordKeepsTheCopies()
    {
        QFETCH(QString, record);
        QFETCH(QStringList, kept);
        const TestEnvironment &environment = m_environment;
        makeResourceCopies(environment, "edited by the user");
        const auto makeOversized = [](const QString &path) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Append));
            QVERIFY(file.resize(ConfigFile::sizeBound(path) + 1));
        };
        const QString versions = environment.config(QStringLiteral("versions.ini"));
        QFile::remove(versions);
        if (record == QLatin1String("pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(versions).constData(), 0600), 0);
        } else if (record == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(versions));
        } else if (record == QLatin1String("oversized")) {
            environment.writeFile(versions, "[General]\ntarvelo=1\n");
            makeOversized(versions);
        } else {
            makeOversized(environment.config(QStringLiteral("device_log.json")));
        }
        const qint64 sizeBefore = QFileInfo(environment.config(QStringLiteral("device_log.json"))).size();

        m_window->showProgramVersion(QStringLiteral("2.2.4530.0"));

        for (const QString &name : resourceCopies)
            QCOMPARE(QFile::exists(environment.config(name)), kept.contains(name));
        for (const QString &name : kept)
            QVERIFY(environment.readFile(environment.config(name)).startsWith(QStringLiteral("edited by the user")));
        QCOMPARE(QFileInfo(environment.config(QStringLiteral("device_log.json"))).size(), sizeBefore);
        if (record == QLatin1String("pipe"))
            QCOMPARE(fileKind(versions), FileKind::Pipe);
        else if (record == QLatin1String("folder"))
            QCOMPARE(fileKind(versions), FileKind::Folder);
        QDir(versions).removeRecursively();
        QFile::remove(versions);
        for (const QString &name : resourceCopies)
            QFile::remove(environment.config(name));
    }

    // The first start over the earlier generation: its configuration moves to
    // a backup folder (the update server's address stays), and the new updater
    // comes from the migration address with its signature, which must prove
    // it the publisher's. A download that is not whole leaves no file and
    // starts no updater; one the signature does not prove is deleted and the
    // old updater runs on; without the publisher's key nothing is fetched.
    void firstStartOverTheEarlierGeneration_data()
    {
        QTest::addColumn<QString>("marker");       // versions_new.ini tarvelo; empty: no key
        QTest::addColumn<QString>("serverFault"); // on updater.tmp or its signature
        QTest::addColumn<bool>("migrates");
        QTest::addColumn<QString>("runs");         // the updater that runs: new, old, or none

        QTest::newRow("111221, fetched whole") << "111221" << "" << true << "new";
        QTest::newRow("older marker") << "100101" << "" << true << "new";
        QTest::newRow("newer marker") << "111222" << "" << false << "old";
        QTest::newRow("no marker") << "" << "" << false << "old";
        QTest::newRow("404") << "111221" << "404" << true << "none";
        QTest::newRow("redirect") << "111221" << "redirect" << true << "none";
        QTest::newRow("cut body") << "111221" << "cut" << true << "none";
        QTest::newRow("stall") << "111221" << "stall" << true << "none";
        QTest::newRow("no signature") << "111221" << "unsigned" << true << "none";
        QTest::newRow("altered bytes") << "111221" << "alter" << true << "old";
        QTest::newRow("signed with another key") << "111221" << "another key" << true << "old";
        QTest::newRow("no publisher key") << "111221" << "no key" << true << "old";
    }

    void firstStartOverTheEarlierGeneration()
    {
        QFETCH(QString, marker);
        QFETCH(QString, serverFault);
        QFETCH(bool, migrates);
        QFETCH(QString, runs);
        TestEnvironment environment;
        // Short enough for the stalled server's row, long enough for the
        // test's own server to answer while the window in this process starts
        // on a busy machine.
        TestSeams seams;
        seams.downloadStallMs = 10000;
        const QByteArray served = newUpdater + QByteArray(40000, '#');
        PublisherKey publisher;
        PublisherKey other;
        QVERIFY2(publisher.isReady() && other.isReady(), qPrintable(publisher.error() + other.error()));
        if (serverFault != QLatin1String("no key"))
            QVERIFY(publisher.installAs(environment.home() + QStringLiteral("/publisher.pub")));
        LocalHttpServer server;
        const QString folder = QStringLiteral("/upload/tarvelo/2.x/");
        server.setBody(folder + QStringLiteral("updater.tmp"), served);
        server.setBody(folder + QStringLiteral("elsewhere.tmp"), served);
        server.setBody(folder + QStringLiteral("updater.tmp.minisig"),
                       (serverFault == QLatin1String("another key") ? other : publisher).signatureOf(served, updaterRelease));
        QVERIFY(server.start());
        const QString updaterFile = folder + QStringLiteral("updater.tmp");
        if (serverFault == QLatin1String("404"))
            server.answerNotFound(updaterFile);
        else if (serverFault == QLatin1String("redirect"))
            server.redirect(updaterFile, server.url(QStringLiteral("upload/tarvelo/2.x/elsewhere.tmp")).toString());
        else if (serverFault == QLatin1String("cut"))
            server.cutBody(updaterFile, 1000);
        else if (serverFault == QLatin1String("stall"))
            server.stall(updaterFile, 1000);
        else if (serverFault == QLatin1String("alter"))
            server.alterBytes(updaterFile);
        else if (serverFault == QLatin1String("unsigned"))
            server.answerNotFound(updaterFile + QStringLiteral(".minisig"));

        installProgram(environment, updaterPath(environment), oldUpdater);
        if (!marker.isEmpty())
            setValues(environment, QStringLiteral("versions_new.ini"), {{QStringLiteral("tarvelo"), marker}});
        setValues(environment, QStringLiteral("prog.ini"),
                  {{QStringLiteral("update_migration_url"), server.url(QStringLiteral("upload/tarvelo/2.x/")).toString()},
                   {QStringLiteral("language"), QStringLiteral("en")}});
        setValues(environment, QStringLiteral("update.ini"),
                  {{QStringLiteral("server_url"), QStringLiteral("http://updates.example/tarvelo/")}});
        environment.writeFile(environment.config(QStringLiteral("opr.ini")), "[General]\noperator=mine\n");

        ClosableWindow *window = startClosableWindow(environment, seams);
        const QStringList backups = QDir(environment.home()).entryList({QStringLiteral("config_backup_*")}, QDir::Dirs);
        if (!migrates) {
            QVERIFY(backups.isEmpty());
            QVERIFY(QFile::exists(environment.config(QStringLiteral("opr.ini"))));
            QTRY_COMPARE_WITH_TIMEOUT(updaterRuns(environment), QStringList{QStringLiteral("old")}, 60000);
            // The window starts the updater after it has decided on the
            // migration, and a fetch is in the log from its first moment, its
            // request perhaps not yet at the server.
            QVERIFY(todaysLog(environment).split(QLatin1Char('\n')).filter(QStringLiteral("Downloading file:"))
                            .filter(QStringLiteral("updater.tmp")).isEmpty());
            QVERIFY(server.requests().isEmpty());
            retireMainWindow(window);
            return;
        }
        // The old configuration is kept aside, the server's address stays.
        QCOMPARE(backups.size(), 1);
        const QDir backup(environment.home() + QLatin1Char('/') + backups.first());
        for (const char *name : {"opr.ini", "prog.ini", "versions_new.ini", "update.ini"})
            QVERIFY2(backup.exists(QLatin1String(name)), name);
        // What the program makes again at its start comes from its defaults.
        QVERIFY(!environment.readFile(environment.config(QStringLiteral("opr.ini"))).contains(QStringLiteral("mine")));
        QVERIFY(environment.readFile(backup.filePath(QStringLiteral("opr.ini"))).contains(QStringLiteral("mine")));
        QVERIFY(!QFile::exists(environment.config(QStringLiteral("versions_new.ini"))));
        QCOMPARE(flag(environment, serverUrlKey), QStringLiteral("http://updates.example/tarvelo/"));
        QVERIFY(todaysLog(environment).contains(QStringLiteral("App was updated from old version (1.1.111221).")));

        if (runs == QLatin1String("new")) {
            QTRY_COMPARE_WITH_TIMEOUT(environment.readFile(updaterPath(environment)).toUtf8(), served, 60000);
            // Started once, when it has arrived, and kept once it ran.
            QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(updaterPath(environment) + QStringLiteral(".old")), 60000);
            QCOMPARE(updaterRuns(environment), QStringList{QStringLiteral("new")});
            QVERIFY(todaysLog(environment).contains(QStringLiteral("The new updater runs")));
            QCOMPARE(flag(environment, updaterLaunchedKey), QStringLiteral("true"));
        } else if (runs == QLatin1String("old")) {
            QTRY_COMPARE_WITH_TIMEOUT(updaterRuns(environment), QStringList{QStringLiteral("old")}, 60000);
            QCOMPARE(environment.readFile(updaterPath(environment)).toUtf8(), oldUpdater);
            const QString refusal = serverFault == QLatin1String("no key")
                    ? QStringLiteral("Publisher key: no publisher key")
                    : QStringLiteral("New updater refused and deleted, it is not the publisher's");
            QVERIFY2(todaysLog(environment).contains(refusal), qPrintable(todaysLog(environment)));
        } else {
            // A refused download is said in the log as the window is told, and
            // the window decides then, in the same call.
            QTRY_VERIFY_WITH_TIMEOUT(todaysLog(environment).contains(QStringLiteral("Downloading failed:")), 60000);
            QVERIFY(probe(window).downloading());
            QCOMPARE(environment.readFile(updaterPath(environment)).toUtf8(), oldUpdater);
            QVERIFY(updaterRuns(environment).isEmpty());
        }
        for (const QString &name : {QStringLiteral("updater.tmp"), QStringLiteral("updater.tmp.minisig")}) {
            QVERIFY2(!QFile::exists(environment.home() + QStringLiteral("/temp/") + name), qPrintable(name));
            QVERIFY(!QFile::exists(environment.home() + QStringLiteral("/temp/") + name + QStringLiteral(".part")));
        }
        const bool fetches = serverFault != QLatin1String("no key");
        QCOMPARE(server.requestsFor(updaterFile), fetches ? 1 : 0);
        QCOMPARE(server.requestsFor(folder + QStringLiteral("versions.ini")), 0);
        QCOMPARE(server.requestsFor(folder + QStringLiteral("elsewhere.tmp")), 0);
        retireMainWindow(window);
    }

    void internetCheck()
    {
        TestEnvironment environment;
        ClosableWindow *window = quietWindow(environment);
        LocalHttpServer server;
        server.setBody(QStringLiteral("/guide.pdf"), QByteArray(3000, 'g'));
        server.setBody(QStringLiteral("/slow.pdf"), QByteArray(3000, 'g'));
        server.stall(QStringLiteral("/slow.pdf"));
        QVERIFY(server.start());
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const QString nobody = QStringLiteral("http://127.0.0.1:%1/guide.pdf").arg(closed.serverPort());
        closed.close();

        const auto check = [&](const QString &address, qint64 *ms) {
            setValues(environment, QStringLiteral("prog.ini"), {{QStringLiteral("help_user_guide_url"), address}});
            QElapsedTimer timer;
            timer.start();
            const bool answered = window->checkInternetConnection();
            *ms = timer.elapsed();
            return answered;
        };
        qint64 ms = 0;
        // The check gives an address one second, as the program does for the
        // user; a busy machine may keep even the test's own server from
        // answering within it, so an answer is asked for a few times. Each
        // check asks once.
        int checks = 0;
        bool answered = false;
        while (!answered && checks < 5) {
            ++checks;
            answered = check(server.url(QStringLiteral("guide.pdf")).toString(), &ms);
        }
        QVERIFY(answered);
        QCOMPARE(server.requestsFor(QStringLiteral("/guide.pdf")), checks);
        // Refused or silent, the answer is no, within the second (and the
        // time to let go of the connection), not after a longer wait.
        QVERIFY(!check(nobody, &ms));
        QVERIFY2(ms < 10000, QByteArray::number(ms));
        QVERIFY(!check(server.url(QStringLiteral("slow.pdf")).toString(), &ms));
        QVERIFY2(ms >= 900 && ms < 10000, QByteArray::number(ms));
        QVERIFY(todaysLog(environment).contains(QStringLiteral("No internet connetion")));
        retireMainWindow(window);
    }
};

TARVELO_MAIN_WINDOW_TEST_MAIN(ProgramUpdateTest)
#include "tst_programupdate.moc"
