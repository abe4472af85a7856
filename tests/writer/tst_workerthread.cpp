#include "app/ports.h"
#include "app/setfile.h"
#include "simulatedmodem.h"
#include "testenvironment.h"
#include "writer/workerthread.h"

#include <QElapsedTimer>
#include <QSettings>
#include <QtTest>

namespace {

constexpr int shortTimeoutMs = 300;

// What one write told its receivers.
struct WriteRun
{
    int code = -1;
    int requests = 0;
    int failedResults = 0;
    QList<QPair<QByteArray, bool>> results;
    QList<qint64> resultTimesMs; // when each result came, from the start of the write
    QList<int> progress;
    qint64 elapsedMs = 0;

    QByteArray answerHolding(const QByteArray &text) const
    {
        for (const auto &result : results) {
            if (result.first.contains(text))
                return result.first;
        }
        return QByteArray();
    }
};

} // namespace

// The writer on its own against the simulated modem, with short time-outs.
class WorkerThreadTest : public QObject
{
    Q_OBJECT

private:
    struct Bench
    {
        explicit Bench(int timeoutMs = shortTimeoutMs)
            : modem(environment)
            , worker(environment.home(), timeoutMs)
        {
            environment.applyToThisProcess();
            modem.setLiveInterval(50);
        }

        // A few settings besides the missing ones.
        void storeSettings(const QVariantMap &values)
        {
            const std::unique_ptr<QSettings> settings = openSetFile();
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                settings->setValue(it.key(), it.value());
        }

        WriteRun write(const QByteArray &password = "1738", const QByteArray &newPassword = QByteArray(),
                       bool update1xTo2x = false, const QByteArray &smsPassword = QByteArray())
        {
            WriteRun run;
            QElapsedTimer clock;
            QMetaObject::Connection connections[3];
            connections[0] = QObject::connect(&worker, &WorkerThread::request, [&run](int code) {
                run.code = code;
                ++run.requests;
            });
            connections[1] = QObject::connect(&worker, &WorkerThread::sendCommandResult,
                                              [&run, &clock](const QByteArray &answer, bool result) {
                                                  run.results.append({answer, result});
                                                  run.resultTimesMs.append(clock.elapsed());
                                                  if (!result)
                                                      ++run.failedResults;
                                              });
            connections[2] = QObject::connect(&worker, &WorkerThread::changeProgress,
                                              [&run](int value) { run.progress.append(value); });
            const QString description = findSerialPort(modem.portName()).description;
            clock.start();
            worker.writeSettings(modem.portName(), description, password, newPassword, update1xTo2x, smsPassword);
            run.elapsedMs = clock.elapsed();
            for (const QMetaObject::Connection &connection : connections)
                QObject::disconnect(connection);
            return run;
        }

        // The commands the modem received, without their CRs.
        QList<QByteArray> sent() const { return modem.receivedCommands(); }

        TestEnvironment environment;
        SimulatedModem modem;
        WorkerThread worker;
    };

    static int countOf(const QList<QByteArray> &commands, const QByteArray &command)
    {
        return int(std::count(commands.cbegin(), commands.cend(), command));
    }

private slots:
    void aWholeWriteEndsWithTheDebugOutputOn()
    {
        Bench bench;
        bench.worker.mModelCode = 41;
        bench.worker.set_version(98000);
        QVERIFY(bench.modem.start());
        const WriteRun run = bench.write();
        QCOMPARE(run.code, 0);
        QCOMPARE(run.requests, 1);
        QCOMPARE(run.failedResults, 0);
        const QList<QByteArray> sent = bench.sent();
        QCOMPARE(sent.first(), QByteArray("at$orv_pwd=1738"));
        QCOMPARE(sent.at(1), QByteArray("at$orv_dbg=0"));
        QCOMPARE(sent.at(2), QByteArray("at$rtc_event1=0,0,0,0,0,0"));
        QCOMPARE(sent.last(), QByteArray("at$orv_dbg=1"));
        QCOMPARE(sent.at(sent.size() - 2), QByteArray("at$boot_set"));
        QVERIFY(sent.at(sent.size() - 3).startsWith("at$rtc_set="));
        QCOMPARE(run.progress.last(), 100);
        QVERIFY(std::is_sorted(run.progress.cbegin(), run.progress.cend()));
        // Every answer between the debug switches is shown, each with its echo.
        QCOMPARE(run.results.size(), sent.size() - 3);
        QVERIFY(run.results.first().first.startsWith("at$rtc_event1=0,0,0,0,0,0\r"));
        QVERIFY(run.results.first().first.endsWith("\r\nOK\r\n"));
        QVERIFY(bench.worker.lastReport().failure == WriteReport::Failure::None);
    }

    // One row per way the modem can answer a command in the middle of a write.
    void exchange_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("failedResults");
        QTest::addColumn<int>("timesSent");
        QTest::addColumn<bool>("lastSent");

        QTest::newRow("echo in pieces") << "at$csd_set=* split 3 5" << 0 << 0 << 1 << false;
        QTest::newRow("stray line before the echo") << "at$csd_set=* stray +CREG: 0,1" << 0 << 0 << 1 << false;
        QTest::newRow("no echo") << "at$csd_set=* noecho" << 1 << 0 << 2 << true;
        QTest::newRow("OK and ERROR together") << "at$csd_set=* reply \\r\\nOK\\r\\nERROR\\r\\n" << 0 << 0 << 1 << false;
        QTest::newRow("ERROR then OK") << "at$csd_set=* reply \\r\\nERROR\\r\\nOK\\r\\n" << 0 << 1 << 1 << false;
        QTest::newRow("OK inside a line") << "at$csd_set=* reply \\r\\nBOOK\\r\\n" << 1 << 0 << 2 << true;
        QTest::newRow("silence once, then the answer") << "at$csd_set=* count=1 silent" << 0 << 0 << 2 << false;
        QTest::newRow("silence twice") << "at$csd_set=* silent" << 1 << 1 << 2 << true;
        QTest::newRow("plain ERROR goes on") << "at$csd_set=* error" << 0 << 1 << 1 << false;
        QTest::newRow("ACCESS ERROR stops") << "at$csd_set=* access-error" << 1 << 1 << 1 << true;
        QTest::newRow("the port vanishes") << "at$csd_set=* unplug" << 1 << 1 << 1 << true;
        // A byte every 100 ms, for far longer than both attempts may last.
        QTest::newRow("data trickling in") << "at$csd_set=* trickle 50 100" << 1 << 0 << 2 << true;
    }

    void exchange()
    {
        QFETCH(QString, rule);
        QFETCH(int, code);
        QFETCH(int, failedResults);
        QFETCH(int, timesSent);
        QFETCH(bool, lastSent);
        Bench bench;
        bench.modem.addMisbehaviour(rule);
        QVERIFY(bench.modem.start());
        const WriteRun run = bench.write();
        QCOMPARE(run.code, code);
        QCOMPARE(run.failedResults, failedResults);
        // A modem still busy with a long answer takes the second attempt late.
        QTRY_COMPARE_WITH_TIMEOUT(countOf(bench.sent(), "at$csd_set=0"), timesSent, 30000);
        const QList<QByteArray> sent = bench.sent();
        QCOMPARE(sent.last() == "at$csd_set=0", lastSent);
        if (code == 1)
            QVERIFY(bench.worker.lastReport().failure == WriteReport::Failure::CommandFailed);
        // No wait is longer than its time-out, nor an attempt longer than twice it.
        QVERIFY2(run.elapsedMs < 20000, qPrintable(QString::number(run.elapsedMs)));
        if (code == 1) {
            // The write stopped at the row's command: from the answer before
            // it to the end, at most its two attempts of twice the time-out
            // (and a generous margin for a busy machine).
            QVERIFY(run.resultTimesMs.size() >= 2);
            const qint64 lastCommandMs = run.elapsedMs - run.resultTimesMs.at(run.resultTimesMs.size() - 2);
            const qint64 longestMs = 2 * 2 * shortTimeoutMs + 1300;
            QVERIFY2(lastCommandMs < longestMs, qPrintable(QStringLiteral("%1 ms").arg(lastCommandMs)));
        }
    }

    // What reaches the window: the bytes before the echo, and for a modem that
    // does not echo the bytes it sent, shown without counting an error.
    void answersAsTheWindowGetsThem()
    {
        Bench bench;
        bench.modem.addMisbehaviour(QStringLiteral("at$csd_set=* stray +CREG: 0,1"));
        bench.modem.addMisbehaviour(QStringLiteral("at$wdt_intv=* noecho"));
        QVERIFY(bench.modem.start());
        const WriteRun run = bench.write();
        QCOMPARE(run.code, 1);
        QCOMPARE(run.answerHolding("+CREG"), QByteArray("+CREG: 0,1\r\nat$csd_set=0\r\r\nOK\r\n"));
        QCOMPARE(run.results.last(), qMakePair(QByteArray("\r\nOK\r\n"), true));
    }

    void stopEndsTheWrite()
    {
        Bench bench;
        QVERIFY(bench.modem.start());
        QObject::connect(&bench.worker, &WorkerThread::changeProgress, &bench.worker, [&bench](int value) {
            if (value >= 10)
                bench.worker.stop();
        });
        const WriteRun run = bench.write();
        QCOMPARE(run.code, 1);
        // Every command sent was accepted and moved the progress; none after the stop.
        const int sentBefore = bench.sent().size();
        QCOMPARE(sentBefore, run.progress.size());
        QCOMPARE(run.progress.last(), 10);
        QVERIFY(bench.sent().last().startsWith("at$rtc_event"));
        // A stopped writer takes no further request.
        const WriteRun again = bench.write();
        QCOMPARE(again.requests, 0);
        QCOMPARE(bench.sent().size(), sentBefore);
    }

    void login_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<int>("logins");
        QTest::addColumn<int>("refused");

        QTest::newRow("refused") << QString() << QByteArray("1739") << 1 << 1;
        QTest::newRow("refused with ACCESS ERROR") << "at$orv_pwd=* access-error" << QByteArray("1738") << 1 << 1;
        QTest::newRow("silent twice") << "at$orv_pwd=* silent" << QByteArray("1738") << 2 << 0;
        QTest::newRow("a line before the answer")
                << "at$orv_pwd=* reply \\r\\n+CREG: 0,1\\r\\nOK\\r\\n" << QByteArray("1738") << 1 << -1;
    }

    void login()
    {
        QFETCH(QString, rule);
        QFETCH(QByteArray, password);
        QFETCH(int, logins);
        QFETCH(int, refused);
        Bench bench;
        if (!rule.isEmpty())
            bench.modem.addMisbehaviour(rule);
        QVERIFY(bench.modem.start());
        const WriteRun run = bench.write(password);
        const QList<QByteArray> sent = bench.sent();
        QCOMPARE(countOf(sent, "at$orv_pwd=" + password), logins);
        if (refused < 0) {
            // Judged by its final line, the login passes; the reply was not
            // carried out, so the rest of the write meets closed service mode.
            QCOMPARE(sent.at(1), QByteArray("at$orv_dbg=0"));
            return;
        }
        QCOMPARE(run.code, 1);
        QCOMPARE(sent.size(), logins);
        QCOMPARE(run.failedResults, 1);
        QCOMPARE(run.results.first().first, QByteArray());
        QCOMPARE(bench.worker.lastReport().failure == WriteReport::Failure::LoginRefused, refused == 1);
    }

    // After a firmware change from 1.x to 2.x: reset, the pages, the boot
    // command, the factory software, with the progress from 95.
    void writeAfterFirmwareChange()
    {
        Bench bench;
        QVERIFY(bench.modem.start());
        const WriteRun run = bench.write("1738", "2468", true);
        QCOMPARE(run.code, 0);
        const QList<QByteArray> sent = bench.sent();
        QCOMPARE(sent.mid(0, 5), (QList<QByteArray>{"at$orv_pwd=1738", "at$orv_dbg=0", "at$orv_reset",
                                                    "at$orv_newpwd=2468", "at$rtc_event1=0,0,0,0,0,0"}));
        QCOMPARE(sent.mid(sent.size() - 3), (QList<QByteArray>{"at$boot_set", "at$frm_replace", "at$orv_dbg=1"}));
        QVERIFY(run.progress.first() >= 95);
        QCOMPARE(run.progress.last(), 100);
        QVERIFY(bench.worker.lastReport().accepted(QStringLiteral("orv_newpwd")));
    }

    void factorySoftwareNotReplaced()
    {
        Bench bench;
        bench.modem.addMisbehaviour(QStringLiteral("at$frm_replace access-error"));
        QVERIFY(bench.modem.start());
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^\"WRITE Replace Factory Software ERROR")));
        const WriteRun run = bench.write("1738", QByteArray(), true);
        QCOMPARE(run.code, 1);
        QCOMPARE(bench.sent().last(), QByteArray("at$frm_replace"));
    }

    // A CR in a value would end the command and start another: nothing goes
    // out, not even the login, and the report names the setting.
    void controlCharacterSendsNothing_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("shown");
        QTest::newRow("identification text") << "id_text1" << "OrvKa\rat$orv_newpwd=1" << "id_text1"
                                             << "OrvKa\\rat$orv_newpwd=1";
        QTest::newRow("APN password") << "sim_pwd2" << "a\nb" << "sim_pwd2" << "****";
        QTest::newRow("DEL in a host") << "clnt_ip3" << "host\x7f" << "clnt_ipp3" << "host\\x7f,0";
    }

    void controlCharacterSendsNothing()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, setting);
        QFETCH(QString, shown);
        Bench bench;
        bench.storeSettings({{key, value}});
        QVERIFY(bench.modem.start());
        const WriteRun run = bench.write();
        QCOMPARE(run.code, 1);
        QVERIFY(bench.sent().isEmpty());
        const WriteReport &report = bench.worker.lastReport();
        QVERIFY(report.failure == WriteReport::Failure::InvalidValue);
        QCOMPARE(report.failedSetting, setting);
        QCOMPARE(report.failedValue, shown);
    }

    // The PIN goes out once and leaves set_file.ini with the write.
    void pinIsForgottenAfterItIsRead()
    {
        Bench bench;
        bench.storeSettings({{QStringLiteral("sim_pin1"), QStringLiteral("4321")},
                             {QStringLiteral("sim_pin2"), QStringLiteral("do_not_change_sim_pin")}});
        QVERIFY(bench.modem.start());
        const WriteRun run = bench.write();
        QCOMPARE(run.code, 0);
        QCOMPARE(countOf(bench.sent(), "at$sim_pin1=4321"), 1);
        QCOMPARE(countOf(bench.sent(), "at$sim_pin2="), 0);
        // Only what follows the echo of a secret command reaches the window.
        QVERIFY(!run.answerHolding("\r\nOK\r\n").contains("4321"));
        for (const auto &result : run.results)
            QVERIFY(!result.first.contains("4321"));
        const std::unique_ptr<QSettings> settings = openSetFile();
        QCOMPARE(settings->value(QStringLiteral("sim_pin1")).toString(), QString());
        QCOMPARE(settings->value(QStringLiteral("sim_pin2")).toString(), QStringLiteral("do_not_change_sim_pin"));
    }

    void portThatIsNotThere()
    {
        Bench bench;
        QVERIFY(bench.modem.start());
        QString resultLine;
        WriteRun run;
        QObject::connect(&bench.worker, &WorkerThread::request, [&run](int code) { run.code = code; });
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^\"Can't open COM port\\(\\\\\"COM9\\\\\"\\):")));
        bench.worker.writeSettings(QStringLiteral("COM9"), QStringLiteral("USB Serial Device"), "1738", QByteArray(),
                                   false, QByteArray());
        QCOMPARE(run.code, 1);
        QVERIFY(bench.worker.lastReport().failure == WriteReport::Failure::PortNotOpened);
        QVERIFY(bench.sent().isEmpty());
    }

    void unreadableSettingsFile()
    {
        Bench bench;
        QVERIFY(QDir().mkpath(setFilePath()));
        QVERIFY(bench.modem.start());
        const WriteRun run = bench.write();
        QCOMPARE(run.code, 1);
        QVERIFY(bench.worker.lastReport().failure == WriteReport::Failure::SettingsUnreadable);
        QVERIFY(bench.sent().isEmpty());
    }

    // Only the pair of name and description identifies the port: the same name
    // under another driver is not the modem's, and is found out at the first
    // silence.
    void portIsKnownByNameAndDescription()
    {
        Bench bench;
        bench.modem.addMisbehaviour(QStringLiteral("at$csd_set=* count=1 silent"));
        QVERIFY(bench.modem.start());
        const QString description = findSerialPort(bench.modem.portName()).description;
        WriteRun run;
        QObject::connect(&bench.worker, &WorkerThread::request, [&run](int code) { run.code = code; });
        bench.worker.writeSettings(bench.modem.portName(), description + QStringLiteral(" 2"), "1738", QByteArray(),
                                   false, QByteArray());
        QCOMPARE(run.code, 1);
        QCOMPARE(bench.sent().last(), QByteArray("at$csd_set=0"));
        QCOMPARE(countOf(bench.sent(), "at$csd_set=0"), 1);
        QVERIFY(!bench.worker.isPortStillPresent());
    }
};

QTEST_GUILESS_MAIN(WorkerThreadTest)
#include "tst_workerthread.moc"
