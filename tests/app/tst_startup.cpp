#include "app/instanceguard.h"
#include "app/startup.h"
#include "testenvironment.h"

#include <QDir>
#include <QSettings>
#include <QtTest>

#include <csignal>

namespace {

QString todaysLog(const TestEnvironment &environment)
{
    return environment.logs() + QLatin1Char('/') + QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"))
            + QStringLiteral(".txt");
}

bool waitUntilStarted(const TestEnvironment &environment)
{
    return waitForFileContaining(todaysLog(environment), QStringLiteral("Debug: Setup app var:"), 60000);
}

QVariant iniValue(const QString &path, const QString &key)
{
    QSettings settings(path, QSettings::IniFormat);
    return settings.value(key);
}

} // namespace

class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void secondInstanceIsRefused_data()
    {
        QTest::addColumn<QByteArray>("progIni");
        QTest::addColumn<QString>("message");
        QTest::newRow("no language") << QByteArray() << "Warning: The application is already running";
        QTest::newRow("English") << QByteArray("[General]\nlanguage=en\n") << "Warning: The application is already running";
        QTest::newRow("Russian") << QByteArray("[General]\nlanguage=ru\n") << "Внимание: Приложение уже запущено";
    }

    void secondInstanceIsRefused()
    {
        QFETCH(QByteArray, progIni);
        QFETCH(QString, message);
        TestEnvironment environment;
        if (!progIni.isEmpty())
            environment.writeFile(environment.config(QStringLiteral("prog.ini")), progIni);
        // This test holds the lock as the first instance would.
        environment.applyToThisProcess();
        InstanceGuard first(QString::fromLatin1(instanceGuardIdentifier));
        QVERIFY(first.tryAcquire());

        QProcess second;
        QProcessEnvironment processEnvironment = environment.processEnvironment();
        processEnvironment.insert(QStringLiteral("TARVELO_MESSAGE_TIMEOUT_MS"), QStringLiteral("200"));
        second.setProcessEnvironment(processEnvironment);
        second.start(QStringLiteral(TARVELO_BINARY), QStringList());
        QVERIFY(second.waitForFinished(60000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 5);
        QCOMPARE(QString::fromUtf8(second.readAllStandardError()).section(QLatin1Char('\n'), 0, 0), message);
        QVERIFY(!QDir(environment.logs()).exists());
    }

    void secondRealInstanceLeavesTheFirstRunning()
    {
        TestEnvironment environment;
        QProcess first;
        environment.start(first, QStringLiteral(TARVELO_BINARY));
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
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<QString>("line");
        QTest::newRow("SIGTERM") << int(SIGTERM) << "Critical: Caught SIGTERM: a termination request was sent to the program";
        QTest::newRow("SIGINT") << int(SIGINT) << "Critical: Caught SIGINT: interactive attention signal, probably a ctrl+c";
        QTest::newRow("SIGSEGV") << int(SIGSEGV) << "Critical: Caught SIGSEGV: segfault";
    }

    void crashPath()
    {
        QFETCH(int, signalNumber);
        QFETCH(QString, line);
        TestEnvironment environment;
        environment.writeFile(environment.config(QStringLiteral("update.ini")), "[General]\nupdater_launched=true\n");
        QProcess program;
        environment.start(program, QStringLiteral(TARVELO_BINARY));
        QVERIFY(waitUntilStarted(environment));

        QElapsedTimer sinceSignal;
        sinceSignal.start();
        ::kill(pid_t(program.processId()), signalNumber);
        QVERIFY(waitForFileContaining(todaysLog(environment), line, 4000));
        // The flag is down well before the five-second wait ends.
        QTRY_COMPARE_WITH_TIMEOUT(iniValue(environment.config(QStringLiteral("update.ini")),
                                           QStringLiteral("updater_launched")).toString(),
                                  QStringLiteral("false"), 4000);
        QVERIFY(sinceSignal.elapsed() < 5000);
        QTRY_COMPARE_WITH_TIMEOUT(program.state(), QProcess::NotRunning, 15000);
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 3);
    }

    void englishMarkerSwitchesToEnglishOnce()
    {
        TestEnvironment environment;
        environment.writeFile(environment.config(QStringLiteral("prog.ini")), "[General]\nlanguage=ru\n");
        environment.writeFile(environment.config(QStringLiteral("english.txt")), "");
        environment.writeFile(environment.config(QStringLiteral("English.txt")), "");
        QProcess program;
        environment.start(program, QStringLiteral(TARVELO_BINARY));
        QVERIFY(waitUntilStarted(environment));
        QVERIFY(!QFile::exists(environment.config(QStringLiteral("english.txt"))));
        // Only the exact name is the marker.
        QVERIFY(QFile::exists(environment.config(QStringLiteral("English.txt"))));
        QCOMPARE(iniValue(environment.config(QStringLiteral("prog.ini")), QStringLiteral("language")).toString(),
                 QStringLiteral("en"));
        program.kill();
        program.waitForFinished();
    }

    // The updater runs beside the program and ends once the program is gone.
    void startsTheUpdaterBesideItself()
    {
        TestEnvironment environment;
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
        const QString updaterLog = environment.logs() + QStringLiteral("/logs_u/")
                + QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(".txt");
        QVERIFY(waitForFileContaining(updaterLog, QStringLiteral("default: Launched version: 1.3.0814.3"), 10000));
        program.kill();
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
        QVERIFY(waitForFileContaining(todaysLog(environment), QStringLiteral("Warning: Error runnig updater.exe: "), 5000));
        program.kill();
        program.waitForFinished();
    }
};

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
