// Closing the real program: the close button ends it with exit code 0 after
// the preferences and the updater flag are written, and a close that comes in
// the middle of the connection sequence lets the modem's debug output be
// switched on again first.
#include "simulatedmodem.h"
#include "testenvironment.h"

#include <QDate>
#include <QSettings>
#include <QtTest>

namespace {

QString todaysLog(const TestEnvironment &environment)
{
    return environment.readFile(environment.logs() + QLatin1Char('/')
                                + QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(".txt"));
}

// The program closes itself through its close button after closeAfterMs.
void startClosingProgram(const TestEnvironment &environment, QProcess &program, int closeAfterMs)
{
    QProcessEnvironment variables = environment.processEnvironment();
    variables.insert(QStringLiteral("TARVELO_CLOSE_AFTER_MS"), QString::number(closeAfterMs));
    program.setProcessEnvironment(variables);
    program.setWorkingDirectory(environment.home());
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(TARVELO_BINARY), QStringList());
}

QString iniText(const TestEnvironment &environment, const QString &file, const QString &key)
{
    const QSettings settings(environment.config(file), QSettings::IniFormat);
    return settings.value(key).toString();
}

} // namespace

class CloseProgramTest : public QObject
{
    Q_OBJECT

private slots:
    void closeButtonEndsTheProgramWithCodeZero()
    {
        TestEnvironment environment;
        environment.writeFile(environment.config(QStringLiteral("prog.ini")),
                              "[General]\nlanguage=en\nhints=false\nreadable_log=false\n");
        QProcess program;
        startClosingProgram(environment, program, 1500);
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);

        QCOMPARE(iniText(environment, QStringLiteral("update.ini"), QStringLiteral("updater_launched")),
                 QStringLiteral("false"));
        // What was in use is what the next start finds.
        QCOMPARE(iniText(environment, QStringLiteral("prog.ini"), QStringLiteral("language")), QStringLiteral("en"));
        QCOMPARE(iniText(environment, QStringLiteral("prog.ini"), QStringLiteral("hints")), QStringLiteral("false"));
        QCOMPARE(iniText(environment, QStringLiteral("prog.ini"), QStringLiteral("readable_log")),
                 QStringLiteral("false"));
        QCOMPARE(iniText(environment, QStringLiteral("prog.ini"), QStringLiteral("reduce_win_size")),
                 QStringLiteral("false"));
        QVERIFY(todaysLog(environment).contains(QStringLiteral("] Info: Close program: ")));
    }

    void closeDuringTheConnectionWaitsForTheDebugOutput()
    {
        TestEnvironment environment;
        SimulatedModem modem(environment);
        // The bulk read of the connection sequence, sent with the debug output
        // off, is still unanswered when the close comes.
        modem.addMisbehaviour(QStringLiteral("at$orv_all? delay 5000"));
        QVERIFY(modem.start());
        QProcess program;
        startClosingProgram(environment, program, 3000);
        QVERIFY(program.waitForFinished(40000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);

        QStringList commands;
        for (const QByteArray &command : modem.receivedCommands())
            commands << QString::fromUtf8(command);
        const int off = commands.lastIndexOf(QStringLiteral("at$orv_dbg=0"));
        QVERIFY2(off >= 0, qPrintable(commands.join(QLatin1Char(' '))));
        QVERIFY2(commands.indexOf(QStringLiteral("at$orv_all?"), off) > off, qPrintable(commands.join(' ')));
        QVERIFY2(commands.indexOf(QStringLiteral("at$orv_dbg=1"), off) > off, qPrintable(commands.join(' ')));
        const QString log = todaysLog(environment);
        QVERIFY(log.contains(QStringLiteral("Close program: waiting for the running operation to end")));
        QCOMPARE(iniText(environment, QStringLiteral("update.ini"), QStringLiteral("updater_launched")),
                 QStringLiteral("false"));
    }
};

QTEST_GUILESS_MAIN(CloseProgramTest)
#include "tst_closeprogram.moc"
