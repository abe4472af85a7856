/*
 * Tests the modem simulator from outside: a simulator is started, a serial port is opened on it,
 * and AT commands and replies are compared as raw bytes. What is set before the start, such as
 * identity, settings and rules, holds from the first command, while control calls change the
 * simulator as it runs. Results are read on two sides, from the bytes on the port and from the
 * simulator's own configuration, written keys and transcript. Tests build their own Bench, so
 * login state, stored values and rules do not pass from one to the next.
 */
#include "app/ports.h"
#include "link/atanswer.h"
#include "link/xmodemsender.h"
#include "link/settingsreadplan.h"
#include "modemport.h"
#include "simulatedmodem.h"
#include "testenvironment.h"

#include <QDeadlineTimer>
#include <QSerialPort>
#include <QSignalSpy>
#include <QtTest>

#include <csignal>

namespace {

// A final line has CR LF on both sides and a value line ends in its own CR LF, so a full answer
// reads "^SIM_CHG:30\r\n\r\nOK\r\n" after the echo.
const QByteArray ok = "\r\nOK\r\n";
const QByteArray error = "\r\nERROR\r\n";
// This does not end with the error constant above, because that one needs CR LF directly before
// ERROR. A check with endsWith(error) thus tells the two refusals apart.
const QByteArray accessError = "\r\nACCESS ERROR\r\n";

} // namespace

class ModemSimTest : public QObject
{
    Q_OBJECT

private:
    // A simulator in its own environment, with its port open.
    struct Bench
    {
        Bench()
            : modem(environment)
        {
            // Done before anything is started, because findSerialPort() and the port's open() run
            // in this process and have to look in the same environment as the simulator.
            environment.applyToThisProcess();
        }
        bool start()
        {
            // The port is opened only if the simulator started. Tests that must do something
            // between the two steps call modem.start() and port.open() themselves.
            return modem.start() && port.open(modem.portName());
        }
        // The order matters: members are built from top to bottom, so the environment exists when
        // the modem takes it. They are destroyed in reverse, the port first and the environment
        // last.
        TestEnvironment environment;
        SimulatedModem modem;
        ModemPort port;
    };

private slots:
    void initTestCase()
    {
        // QSignalSpy stores signal arguments as QVariant and needs the type registered.
        // unplugAndComeBack() spies on errorOccurred(), which carries this enum.
        qRegisterMetaType<QSerialPort::SerialPortError>();
    }

    void portIsListedForTheProgram()
    {
        // Only the modem is started here, so the listing is checked before this process has opened
        // the port.
        Bench bench;
        QVERIFY(bench.modem.start());
        const SerialPortEntry entry = findSerialPort(QStringLiteral("COM7"));
        QCOMPARE(entry.name, QStringLiteral("COM7"));
        QCOMPARE(entry.devicePath, bench.modem.devicePath());
        // What the program's port filter asks of a modem's port.
        QVERIFY(entry.description.contains(QLatin1String("USB")));
        QVERIFY(bench.port.open(QStringLiteral("COM7")));
    }

    // Each row gives the complete reply, echo and CRs included, so an extra or missing byte
    // anywhere fails. The command ends in CR alone, and the echo repeats just that.
    void answersInTheModemsForm_data()
    {
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QByteArray>("reply");

        QTest::newRow("probe before login") << false << QByteArray("at$orv_name?\r")
                                            << QByteArray("at$orv_name?\r^ORV_NAME:OrvMi.A_B\r\n") + ok;
        QTest::newRow("identity before login") << false << QByteArray("at$orv_imei?\r")
                                               << QByteArray("at$orv_imei?\r^ORV_IMEI:861234050012345\r\n") + ok;
        // Before login the name and the IMEI above are answered, but a setting is neither read nor
        // written. The refusal is ACCESS ERROR and not ERROR.
        QTest::newRow("setting read before login") << false << QByteArray("at$sim_chg?\r")
                                                   << QByteArray("at$sim_chg?\r") + accessError;
        QTest::newRow("write before login") << false << QByteArray("at$sim_apn1=internet\r")
                                            << QByteArray("at$sim_apn1=internet\r") + accessError;
        QTest::newRow("debug switch before login") << false << QByteArray("at$orv_dbg=1\r")
                                                   << QByteArray("at$orv_dbg=1\r") + accessError;
        // A wrong password gets plain ERROR, so it can be told from a command that lacks a login.
        QTest::newRow("wrong password") << false << QByteArray("at$orv_pwd=1739\r")
                                        << QByteArray("at$orv_pwd=1739\r") + error;
        QTest::newRow("right password") << false << QByteArray("at$orv_pwd=1738\r")
                                        << QByteArray("at$orv_pwd=1738\r") + ok;
        QTest::newRow("built-in setting") << true << QByteArray("at$sim_chg?\r")
                                          << QByteArray("at$sim_chg?\r^SIM_CHG:30\r\n") + ok;
        // A setting without a value is no error: its key comes back with nothing after the colon,
        // followed by OK. Under --strict an unknown key is refused instead, as
        // strictModemRefusesUnknownSettings() shows.
        QTest::newRow("setting never written") << true << QByteArray("at$clnt_ipp1?\r")
                                               << QByteArray("at$clnt_ipp1?\r^CLNT_IPP1:\r\n") + ok;
        QTest::newRow("write") << true << QByteArray("at$sim_apn1=internet\r")
                               << QByteArray("at$sim_apn1=internet\r") + ok;
        QTest::newRow("echo keeps both CRs") << true << QByteArray("at$orv_dbg=0\r\r")
                                             << QByteArray("at$orv_dbg=0\r\r") + ok;
        QTest::newRow("status") << true << QByteArray("at$orv_status?\r")
                                << QByteArray("at$orv_status?\r^ORV_STATUS:010061A90004\r\n") + ok;
        QTest::newRow("signal") << true << QByteArray("at$orv_csq?\r")
                                << QByteArray("at$orv_csq?\r^ORV_CSQ:17\r\n") + ok;
        QTest::newRow("identity is read-only") << true << QByteArray("at$orv_imei=1\r")
                                               << QByteArray("at$orv_imei=1\r") + error;
        QTest::newRow("debug switch needs 0 or 1") << true << QByteArray("at$orv_dbg=2\r")
                                                   << QByteArray("at$orv_dbg=2\r") + error;
        // February has no 30th day. A possible date in the same form is accepted in
        // valuesAreReadBackAndDumped().
        QTest::newRow("impossible clock") << true << QByteArray("at$rtc_set=2024,2,30,9,5,00\r")
                                          << QByteArray("at$rtc_set=2024,2,30,9,5,00\r") + error;
        QTest::newRow("reset") << true << QByteArray("at$orv_reset\r\r") << QByteArray("at$orv_reset\r\r") + ok;
        QTest::newRow("factory software") << true << QByteArray("at$frm_replace\r\r")
                                          << QByteArray("at$frm_replace\r\r") + ok;
        QTest::newRow("boot") << true << QByteArray("at$boot_set\r") << QByteArray("at$boot_set\r") + ok;
        QTest::newRow("boot before login") << false << QByteArray("at$boot_set\r")
                                           << QByteArray("at$boot_set\r") + accessError;
        // A command with neither "=" nor "?" has to be a known one, such as at$boot_set above.
        QTest::newRow("unknown command without =") << true << QByteArray("at$orv_nothing\r")
                                                   << QByteArray("at$orv_nothing\r") + error;
        // An empty write resets a counter, while the next row shows that a number is refused.
        // writtenKeysSinceTheMark() follows such a reset from 12 back to 0.
        QTest::newRow("counter reset") << true << QByteArray("at$count_state2=\r")
                                       << QByteArray("at$count_state2=\r") + ok;
        QTest::newRow("counter is only reported") << true << QByteArray("at$sms_count=5\r")
                                                  << QByteArray("at$sms_count=5\r") + error;
        QTest::newRow("no AT command") << true << QByteArray("hello\r") << QByteArray("hello\r") + error;
        QTest::newRow("bad key") << true << QByteArray("at$sim apn?\r") << QByteArray("at$sim apn?\r") + error;
    }

    void answersInTheModemsForm()
    {
        QFETCH(bool, loggedIn);
        QFETCH(QByteArray, command);
        QFETCH(QByteArray, reply);
        // Every row gets a new simulator, so a login or a write in one row cannot help or spoil
        // the next.
        Bench bench;
        QVERIFY(bench.start());
        if (loggedIn)
            QVERIFY(bench.port.login());
        QCOMPARE(bench.port.exchange(command), reply);
    }

    void identityOfEachModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("OrvKa") << QStringLiteral("OrvKa");
        QTest::newRow("OrvLo") << QStringLiteral("OrvLo");
        QTest::newRow("OrvMi") << QStringLiteral("OrvMi");
        QTest::newRow("OrvNu") << QStringLiteral("OrvNu");
    }

    void identityOfEachModel()
    {
        QFETCH(QString, model);
        Bench bench;
        SimulatedModemIdentity identity;
        identity.model = model;
        identity.hardware = QStringLiteral("8.1");
        identity.software = QStringLiteral("2.2-0.98512");
        identity.build = QStringLiteral("Mar 14 2024");
        identity.imei = QStringLiteral("000000000000000");
        identity.bluetooth = QStringLiteral("0");
        bench.modem.setIdentity(identity);
        // The identity is handed over before this, and no login follows: all six queries below are
        // answered outside service mode.
        QVERIFY(bench.start());

        const QList<QPair<QByteArray, QByteArray>> expected{
            {"at$orv_name?\r", "^ORV_NAME:" + model.toLatin1() + ".A_B"},
            {"at$orv_imei?\r", "^ORV_IMEI:000000000000000"},
            {"at$orv_hard?\r", "^ORV_HARD:8.1"},
            {"at$orv_soft?\r", "^ORV_SOFT:2.2-0.98512"},
            {"at$orv_build?\r", "^ORV_BUILD:Mar 14 2024"},
            {"at$bt_check?\r", "^BT_CHECK:0"},
        };
        // The expected reply is put together from the query as its own echo, the answer line, CR
        // LF and the final OK.
        for (const auto &query : expected)
            QCOMPARE(bench.port.exchange(query.first), query.first + query.second + "\r\n" + ok);
    }

    void loginFollowsThePassword()
    {
        Bench bench;
        SimulatedModemIdentity identity;
        identity.password = QStringLiteral("4242");
        bench.modem.setIdentity(identity);
        QVERIFY(bench.start());
        ModemPort &port = bench.port;

        // The password that other tests log in with has to fail here, which proves that the one in
        // the identity replaces it.
        QVERIFY(!port.login("1738"));
        QVERIFY(port.login("4242"));
        QCOMPARE(port.exchange("at$sim_pin1=1234\r"), QByteArray("at$sim_pin1=1234\r") + ok);
        // A refused password closes service mode again.
        QVERIFY(!port.login("4241"));
        QCOMPARE(port.exchange("at$sim_pin1=1234\r"), QByteArray("at$sim_pin1=1234\r") + accessError);

        // The refused attempt closed service mode, and changing the password needs it open.
        QVERIFY(port.login("4242"));
        QCOMPARE(port.exchange("at$orv_newpwd=5555\r"), QByteArray("at$orv_newpwd=5555\r") + ok);
        // The change holds at once: 4242 is refused and 5555 accepted without a restart.
        QVERIFY(!port.login("4242"));
        QVERIFY(port.login("5555"));
        // The password cannot be read back, even in service mode.
        QCOMPARE(port.exchange("at$orv_pwd?\r"), QByteArray("at$orv_pwd?\r") + error);
    }

    void valuesAreReadBackAndDumped()
    {
        Bench bench;
        // These starting values take the place of the built-in ones: sim_chg answers 45 here and
        // 30 in a simulator without settings.
        bench.modem.setSettings({{QStringLiteral("sim_apn2"), QStringLiteral("start.apn")},
                                 {QStringLiteral("sim_chg"), QStringLiteral("45")}});
        QVERIFY(bench.start());
        ModemPort &port = bench.port;
        QVERIFY(port.login());

        QCOMPARE(port.exchange("at$sim_apn2?\r"), QByteArray("at$sim_apn2?\r^SIM_APN2:start.apn\r\n") + ok);
        QCOMPARE(port.exchange("at$sim_chg?\r"), QByteArray("at$sim_chg?\r^SIM_CHG:45\r\n") + ok);

        // The text is not ASCII, and its bytes have to come back unchanged both in the reply and
        // in the dump.
        const QByteArray text = "Сеть";
        QCOMPARE(port.exchange("at$id_text1=" + text + '\r'), "at$id_text1=" + text + '\r' + ok);
        QCOMPARE(port.exchange("at$id_text1?\r"), "at$id_text1?\r^ID_TEXT1:" + text + "\r\n" + ok);
        QCOMPARE(port.exchange("at$srv_port=\r"), QByteArray("at$srv_port=\r") + ok);
        QCOMPARE(port.exchange("at$srv_port?\r"), QByteArray("at$srv_port?\r^SRV_PORT:\r\n") + ok);
        QCOMPARE(port.exchange("at$rtc_set=2024,3,7,9,5,00\r"), QByteArray("at$rtc_set=2024,3,7,9,5,00\r") + ok);
        const QByteArray clock = port.exchange("at$rtc_set?\r");
        // The clock's reply is not compared whole. The prefix stops at the first digit of the
        // seconds, so what follows it is left open, and the ending is checked separately.
        QVERIFY2(clock.startsWith("at$rtc_set?\r^RTC_SET:2024,3,7,9,5,0"), clock.constData());
        QVERIFY(clock.endsWith("\r\n" + ok));

        QCOMPARE(bench.modem.configuration().value(QStringLiteral("sim_apn2")), QByteArray("start.apn"));
        // The configuration is read once while the modem runs and again after the stop, and the
        // later copy has to hold what was written over the port.
        QVERIFY(bench.modem.stop());
        const QMap<QString, QByteArray> dumped = bench.modem.configuration();
        QCOMPARE(dumped.value(QStringLiteral("id_text1")), text);
        QCOMPARE(dumped.value(QStringLiteral("sim_chg")), QByteArray("45"));
        // value() gives an empty array for a missing key as well, so contains() is needed to prove
        // that the emptied setting was dumped.
        QVERIFY(dumped.contains(QStringLiteral("srv_port")));
        QCOMPARE(dumped.value(QStringLiteral("srv_port")), QByteArray());
        QCOMPARE(dumped.value(QStringLiteral("rtc_event32")), QByteArray("0,0,0,0,0,0"));
    }

    void programsSettingsFileIsLoaded()
    {
        Bench bench;
        const QString file = bench.environment.home() + QStringLiteral("/saved.orv2");
        // Each record starts with the length of its command in four digits: "at$sim_chg=55" has 13
        // characters, hence 0013, and "at$clnt_set1=1,2,3,4" has 20. Whoever edits a command here
        // has to adjust its number.
        bench.environment.writeFile(file, "0013at$sim_chg=55%%%OK^^^0013at$clnt_ipp1=%%%OK^^^"
                                          "0020at$clnt_set1=1,2,3,4%%%OK^^^0011at$boot_end%%%OK | api_ver=22");
        bench.modem.setSettingsFile(file);
        QVERIFY(bench.start());
        QVERIFY(bench.port.login());
        QCOMPARE(bench.port.exchange("at$sim_chg?\r"), QByteArray("at$sim_chg?\r^SIM_CHG:55\r\n") + ok);
        QCOMPARE(bench.port.exchange("at$clnt_set1?\r"), QByteArray("at$clnt_set1?\r^CLNT_SET1:1,2,3,4\r\n") + ok);
        QVERIFY(bench.modem.stop());
        // The closing at$boot_end record has no "=" and must not turn up as a setting.
        QVERIFY(!bench.modem.configuration().contains(QStringLiteral("boot_end")));
    }

    void brokenSettingsFileIsRefused()
    {
        Bench bench;
        const QString file = bench.environment.home() + QStringLiteral("/broken.orv2");
        // The length says 16 but the command has 13 characters, so the only record is unusable and
        // no setting is left.
        bench.environment.writeFile(file, "0016at$sim_chg=55%%%OK^^^");
        bench.modem.setSettingsFile(file);
        // Has to come before start(), which triggers the warning. Qt Test also fails the test when
        // an announced message never comes, so the wording is checked too. The dollar sign is
        // escaped because it would otherwise mean the end of the text.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("modem-sim did not start: .*holds no at\\$key=value setting")));
        QVERIFY(!bench.modem.start());
        QVERIFY(!bench.modem.isListed());
    }

    void bulkAnswerHoldsSeveralLines()
    {
        Bench bench;
        bench.modem.setSettings({{QStringLiteral("gpio_state7"), QStringLiteral("0,1")}});
        QVERIFY(bench.start());
        QVERIFY(bench.port.login());
        // One echo and one final OK enclose many value lines, so this reply is complete only at
        // the OK and not after its first value.
        const QByteArray reply = bench.port.exchange("at$orv_all?\r");
        QVERIFY(reply.startsWith("at$orv_all?\r^ORV_NAME:OrvMi.A_B\r\n"));
        // Together with the check above this fixes both ends of the list: the name comes first,
        // gpio_state8 last. The keys are compared in the letter case in which they are sent.
        QVERIFY(reply.endsWith("^gpio_state8:0,0\r\n" + ok));
        QVERIFY(reply.contains("\r\n^gpio_state7:0,1\r\n"));
        QVERIFY(reply.contains("\r\n^ORV_SOFT:2.2-0.100512\r\n"));
        QVERIFY(reply.count("\r\n") > 10);
    }

    void debugSwitchStartsAndStopsLiveOutput()
    {
        Bench bench;
        // The interval is short next to the 150 ms of listening below, so silence there means that
        // the output is off and not merely late.
        bench.modem.setLiveInterval(20);
        QVERIFY(bench.start());
        ModemPort &port = bench.port;
        QCOMPARE(port.readFor(150), QByteArray());
        QVERIFY(port.login());
        // Login alone does not start the live output. Only the debug switch does.
        QCOMPARE(port.readFor(150), QByteArray());

        QCOMPARE(port.exchange("at$orv_dbg=1\r"), QByteArray("at$orv_dbg=1\r") + ok);
        // Waits for four line ends although three lines are compared, so those three are complete
        // by then.
        const QByteArray live = port.readUntil([](const QByteArray &bytes) { return bytes.count("\r\n") >= 4; }, 3000);
        QVERIFY2(live.startsWith("GSM: start initialize\r\nGSM: ON\r\n+CPIN: READY\r\n"), live.constData());
        QVERIFY(live.endsWith("\r\n"));

        // Live lines never land inside an exchange.
        for (int i = 0; i < 5; ++i) {
            const QByteArray reply = port.exchange("at$orv_csq?\r");
            // Live lines may stand before the echo, which is why only the end is compared. One
            // between the echo and the OK would break the match.
            QVERIFY2(reply.endsWith("at$orv_csq?\r^ORV_CSQ:17\r\n" + ok), reply.constData());
        }
        QVERIFY(bench.modem.setCsq(23));
        QVERIFY(port.exchange("at$orv_csq?\r").endsWith("at$orv_csq?\r^ORV_CSQ:23\r\n" + ok));

        QVERIFY(port.exchange("at$orv_dbg=0\r").endsWith("at$orv_dbg=0\r" + ok));
        QCOMPARE(port.readFor(150), QByteArray());
        // A line sent on request comes through although the debug switch is off again.
        QVERIFY(bench.modem.sendLiveLine(QStringLiteral("POWER: OFF")));
        QCOMPARE(port.readFor(150), QByteArray("POWER: OFF\r\n"));
    }

    // Converter mode: the confirmation, then silence to every command and no
    // live output, until the power is switched off and on.
    void converterModeLastsUntilPowerCycle()
    {
        Bench bench;
        bench.modem.setLiveInterval(20);
        QVERIFY(bench.start());
        QVERIFY(bench.port.login());
        QVERIFY(bench.port.exchange("at$orv_dbg=1\r").endsWith("at$orv_dbg=1\r" + ok));
        const QByteArray confirmed = bench.port.exchange("at$spec_conv=3\r");
        // The confirmation follows the echo's CR directly, without a line end of its own before
        // it.
        QVERIFY2(confirmed.endsWith("at$spec_conv=3\rSYS: Converter USB <-> 485,232\r\n" + ok), confirmed.constData());
        // Reads off live lines that were sent before the switch, so that the silence checks start
        // with an empty line.
        bench.port.readFor(100);
        // The right password is among the commands, so logging in is no way out of this mode. Each
        // exchange is expected to run out its 300 ms.
        for (const QByteArray &command : {QByteArray("at\r"), QByteArray("at$orv_name?\r"), QByteArray("at$orv_pwd=1738\r")})
            QCOMPARE(bench.port.exchange(command, 300), QByteArray());
        QCOMPARE(bench.port.readFor(200), QByteArray());
        // The ignored commands are still recorded, with an outcome of their own.
        QCOMPARE(bench.modem.transcript().last().outcome, QStringLiteral("converter"));

        QVERIFY(bench.modem.powerCycle());
        // An open QSerialPort refuses to be opened again, so it is closed before it is connected
        // to the restarted modem.
        bench.port.port.close();
        QVERIFY(bench.port.open(bench.modem.portName()));
        // The whole reply is compared, so live output that survived the power cycle would show up
        // here as well.
        QCOMPARE(bench.port.exchange("at\r"), QByteArray("at\r" + ok));
        // Started afresh: service mode closed again.
        QCOMPARE(bench.port.exchange("at$sim_chg?\r"), QByteArray("at$sim_chg?\r" + accessError));
    }

    void liveLinesComeFromAFile()
    {
        Bench bench;
        const QString file = bench.environment.home() + QStringLiteral("/live.txt");
        // The file mixes CR LF with plain LF and ends in an empty line. The comparison below
        // expects CR LF after each line, no empty line, and the first line again after the last.
        bench.environment.writeFile(file, "GSM: ON\r\n+CREG: 0,5\n\n");
        bench.modem.setLiveInterval(10);
        bench.modem.setExtraArguments({QStringLiteral("--live-lines"), file});
        QVERIFY(bench.start());
        QVERIFY(bench.port.login());
        // Live lines may follow the final OK in the same read.
        const QByteArray switched = "at$orv_dbg=1\r" + ok;
        QByteArray received = bench.port.exchange("at$orv_dbg=1\r");
        QVERIFY2(received.startsWith(switched), received.constData());
        // The count covers what exchange() has already returned, since live lines may have come
        // with it. The final OK brings two line ends and three live lines bring three more, which
        // makes five.
        received += bench.port.readUntil([&](const QByteArray &bytes) { return (received + bytes).count("\r\n") >= 5; },
                                         3000);
        const QByteArray live = received.mid(switched.size());
        QVERIFY2(live.startsWith("GSM: ON\r\n+CREG: 0,5\r\nGSM: ON\r\n"), live.constData());
    }

    void strictModemRefusesUnknownSettings()
    {
        Bench bench;
        bench.modem.setExtraArguments({QStringLiteral("--strict")});
        QVERIFY(bench.start());
        QVERIFY(bench.port.login());
        // A setting nobody wrote is refused here, where the normal simulator answers with an empty
        // value. After the write below, the same key is known and can be read.
        QCOMPARE(bench.port.exchange("at$clnt_ipp6?\r"), QByteArray("at$clnt_ipp6?\r") + error);
        QCOMPARE(bench.port.exchange("at$sim_chg?\r"), QByteArray("at$sim_chg?\r^SIM_CHG:30\r\n") + ok);
        QCOMPARE(bench.port.exchange("at$clnt_ipp6=host,1\r"), QByteArray("at$clnt_ipp6=host,1\r") + ok);
        QCOMPARE(bench.port.exchange("at$clnt_ipp6?\r"), QByteArray("at$clnt_ipp6?\r^CLNT_IPP6:host,1\r\n") + ok);
    }

    // Every setting the program reads is held from the start, also those a
    // factory modem leaves empty: a misspelt query is refused under --strict.
    void strictModemHoldsEverySettingTheReadAsksFor()
    {
        Bench bench;
        bench.modem.setExtraArguments({QStringLiteral("--strict")});
        QVERIFY(bench.start());
        QVERIFY(bench.port.login());
        // The list comes from the program's own code and is not copied here, so a query it spells
        // wrongly is noticed. The last argument is the number in the simulator's default software,
        // 2.2-0.100512.
        const QList<QByteArray> queries = settingsReadQueries(41, 4.2f, 100512);
        // Fixes the number of queries, so a list that lost entries cannot pass by checking less.
        QCOMPARE(queries.size(), 260);
        for (const QByteArray &query : queries) {
            const QByteArray reply = bench.port.exchange(query);
            // The "^" right after the echo proves that a value line follows.
            QVERIFY2(reply.endsWith(ok) && reply.startsWith(query + '^'), reply.constData());
        }
        QCOMPARE(bench.port.exchange("at$sim_pin1?\r"), QByteArray("at$sim_pin1?\r^SIM_PIN1:\r\n") + ok);
        QCOMPARE(bench.port.exchange("at$count_state2?\r"), QByteArray("at$count_state2?\r^COUNT_STATE2:0\r\n") + ok);
    }

    // The UPS settings belong to OrvMi, OrvNu and OrvKa from hardware 8.0; the
    // leader byte to software build 98000 and later. A modem without them
    // refuses their reads and writes.
    void settingsFollowTheModemsIdentity_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("hardware");
        QTest::addColumn<QString>("software");
        QTest::addColumn<bool>("ups");
        QTest::addColumn<bool>("leaderByte");
        // The rows sit on both sides of each limit: 7.9 and 8.0 for the hardware, 97999 and 98000
        // for the build. OrvLo has no UPS settings even with hardware 8.2, and OrvNu has them with
        // 1.0. In the last row the digits run together make 2211098000, above the signed 32-bit
        // maximum of 2147483647.
        QTest::newRow("OrvKa 7.9, build 97999") << "OrvKa" << "7.9" << "2.2-0.097999" << false << false;
        QTest::newRow("OrvKa 8.0, build 98000") << "OrvKa" << "8.0" << "2.2-0.098000" << true << true;
        QTest::newRow("OrvLo 8.2, build 98000") << "OrvLo" << "8.2" << "2.2-0.098000" << false << true;
        QTest::newRow("OrvNu 1.0, build 97999") << "OrvNu" << "1.0" << "2.2-0.097999" << true << false;
        QTest::newRow("OrvMi, the simulator's own software") << "OrvMi" << "4.2" << "2.2-0.100512" << true << true;
        // Digits beyond the 32-bit range give no build at all, as in the program.
        QTest::newRow("OrvMi, version out of range") << "OrvMi" << "4.2" << "2.2-1.1098000" << true << false;
    }

    void settingsFollowTheModemsIdentity()
    {
        QFETCH(QString, model);
        QFETCH(QString, hardware);
        QFETCH(QString, software);
        QFETCH(bool, ups);
        QFETCH(bool, leaderByte);
        Bench bench;
        SimulatedModemIdentity identity = SimulatedModemIdentity::ofModel(model);
        identity.hardware = hardware;
        identity.software = software;
        bench.modem.setIdentity(identity);
        QVERIFY(bench.start());
        QVERIFY(bench.port.login());
        const struct
        {
            // Two keys stand for each of the two groups, so a group that is only partly present
            // fails as well.
            const char *key;
            bool present;
        } keys[] = {{"ups_sms", ups}, {"ups_send", ups}, {"lb_code", leaderByte}, {"lb_delay", leaderByte}};
        for (const auto &key : keys) {
            const QByteArray read = "at$" + QByteArray(key.key) + "?\r";
            const QByteArray write = "at$" + QByteArray(key.key) + "=0\r";
            // The key is read before it is written, so the reading shows what the modem holds by
            // itself. Where the setting does not exist the write has to fail too and must not
            // create it.
            QVERIFY2(bench.port.exchange(read).endsWith(key.present ? ok : error), key.key);
            QVERIFY2(bench.port.exchange(write).endsWith(key.present ? ok : error), key.key);
        }
    }

    void transcriptRecordsEveryCommand()
    {
        Bench bench;
        QVERIFY(bench.modem.start());
        // The rule is given between the start and the opening of the port, so it is in force
        // before the first command.
        QVERIFY(bench.modem.misbehave(QStringLiteral("at$orv_all? count=1 silent")));
        QVERIFY(bench.port.open(bench.modem.portName()));
        // One millisecond is taken off, so an entry stamped in the same instant does not count as
        // earlier.
        const QDateTime before = QDateTime::currentDateTime().addMSecs(-1);
        bench.port.exchange("at$sim_chg?\r");
        bench.port.login();
        // The rule silences this command, so the wait is kept to 200 ms.
        bench.port.exchange("at$orv_all?\r", 200);
        // The tab has to survive in the record, which shows that it does not split a command
        // there.
        bench.port.exchange("at$sim_apn1=a\tb\r");
        // A lone CR carries no command, and the transcript is expected to have four entries, not
        // five.
        bench.port.port.write("\r");

        QVERIFY(bench.modem.waitForCommand("at$sim_apn1=a\tb"));
        const QList<TranscriptEntry> entries = bench.modem.transcript();
        QCOMPARE(entries.size(), 4);
        const QList<QPair<QByteArray, QString>> expected{
            {"at$sim_chg?", QStringLiteral("access-error")},
            {"at$orv_pwd=1738", QStringLiteral("ok")},
            {"at$orv_all?", QStringLiteral("silent")},
            {"at$sim_apn1=a\tb", QStringLiteral("ok")},
        };
        for (int i = 0; i < entries.size(); ++i) {
            QCOMPARE(entries.at(i).command, expected.at(i).first);
            QCOMPARE(entries.at(i).outcome, expected.at(i).second);
            QVERIFY(entries.at(i).time >= before);
            QVERIFY(entries.at(i).time <= QDateTime::currentDateTime());
            // Neighbouring times may be equal, since two commands can fall into the same
            // millisecond.
            if (i > 0)
                QVERIFY(entries.at(i).time >= entries.at(i - 1).time);
        }
    }

    // A rule is a command pattern followed by what happens to the matching reply. The rows pair it
    // with the exact bytes the exchange should then return.
    void misbehaviourShapesTheReply_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QByteArray>("reply");

        const QByteArray read = "at$sim_chg?\r";
        const QByteArray normal = read + "^SIM_CHG:30\r\n" + ok;
        QTest::newRow("error") << QStringLiteral("at$sim_chg? error") << read << read + error;
        QTest::newRow("access error") << QStringLiteral("at$sim_chg? access-error") << read << read + accessError;
        QTest::newRow("error on a write keeps the value")
                << QStringLiteral("at$sim_chg=* error") << QByteArray("at$sim_chg=5\r") << QByteArray("at$sim_chg=5\r") + error;
        QTest::newRow("stray line") << QStringLiteral("at$sim_chg? stray +CREG: 0,1") << read
                                    << "+CREG: 0,1\r\n" + normal;
        // The rule holds a backslash and a letter, not real control characters, and the simulator
        // turns them into CR LF. Its end of line is added after the text, so the result is two
        // full lines before the echo.
        QTest::newRow("stray lines") << QStringLiteral("at$sim_chg? stray ^ORV_CSQ:17\\r\\nOK") << read
                                     << "^ORV_CSQ:17\r\nOK\r\n" + normal;
        // OK and ERROR inside a value line are not final lines, so the reply has to run on to the
        // real OK.
        QTest::newRow("value holding OK") << QStringLiteral("at$sim_chg? value OK ERROR OK") << read
                                          << read + "^SIM_CHG:OK ERROR OK\r\n" + ok;
        // An asterisk stands for a run of characters, at the end or in the middle. Without one the
        // pattern must fit the whole command: "at$sim_ch" does not match "at$sim_chg?", as a row
        // below shows.
        QTest::newRow("prefix pattern") << QStringLiteral("at$sim_* error") << read << read + error;
        QTest::newRow("wildcard inside") << QStringLiteral("at$*_chg? error") << read << read + error;
        QTest::newRow("other command untouched") << QStringLiteral("at$orv_n* error") << read << normal;
        QTest::newRow("pattern is the whole command") << QStringLiteral("at$sim_ch error") << read << normal;
        QTest::newRow("split reply arrives whole") << QStringLiteral("at$sim_chg? split 5 10") << read << normal;
        QTest::newRow("delayed reply arrives whole") << QStringLiteral("at$sim_chg? delay 50") << read << normal;
        // The rule's text goes on with ERROR after its OK, but the exchange is expected to end at
        // the first final line.
        QTest::newRow("reply in place of the answer") << QStringLiteral("at$sim_chg? reply \\r\\nOK\\r\\nERROR\\r\\n")
                                                      << read << read + "\r\nOK\r\n";
    }

    void misbehaviourShapesTheReply()
    {
        QFETCH(QString, rule);
        QFETCH(QByteArray, command);
        QFETCH(QByteArray, reply);
        Bench bench;
        bench.modem.addMisbehaviour(rule);
        QVERIFY(bench.start());
        QVERIFY(bench.port.login());
        QCOMPARE(bench.port.exchange(command), reply);
        // Only the row that writes gets here. The refused 5 must not have been stored, so the
        // built-in 30 is read back.
        if (command.startsWith("at$sim_chg=")) {
            bench.modem.clearMisbehaviour();
            QCOMPARE(bench.port.exchange("at$sim_chg?\r"), QByteArray("at$sim_chg?\r^SIM_CHG:30\r\n") + ok);
        }
    }

    // Answers no AT exchange can judge: without the echo, or with text that
    // holds the letters of a final line without being one.
    void repliesWithoutEchoOrFinalLine()
    {
        Bench bench;
        bench.modem.addMisbehaviour(QStringLiteral("at$sim_chg=* noecho"));
        // "BOOK" ends in the letters OK but is not a final line, so a search for those letters
        // alone would take the reply as complete.
        bench.modem.addMisbehaviour(QStringLiteral("at$sim_rtn=* reply \\r\\nBOOK\\r\\n"));
        QVERIFY(bench.start());
        ModemPort &port = bench.port;
        QVERIFY(port.login());

        // Written to the port directly because the reply comes without its echo, and the bytes are
        // then awaited by their ending.
        port.port.write("at$sim_chg=7\r");
        QCOMPARE(port.readUntil([](const QByteArray &bytes) { return bytes.endsWith(ok); }, 3000), ok);
        // No final line ever comes, so this runs out its 300 ms and returns what has arrived until
        // then.
        QCOMPARE(port.exchange("at$sim_rtn=9\r", 300), QByteArray("at$sim_rtn=9\r\r\nBOOK\r\n"));
        // Without the echo the command was still carried out; a reply was not.
        const QMap<QString, QByteArray> configuration = bench.modem.configuration();
        QCOMPARE(configuration.value(QStringLiteral("sim_chg")), QByteArray("7"));
        QCOMPARE(configuration.value(QStringLiteral("sim_rtn")), QByteArray("20"));
        QCOMPARE(bench.modem.transcript().last().outcome, QStringLiteral("reply"));
    }

    // What the program wrote since a mark: settings, the clock, a new password
    // and counter resets, each with its last value.
    void writtenKeysSinceTheMark()
    {
        Bench bench;
        bench.modem.setSettings({{QStringLiteral("sms_count"), QStringLiteral("12")}});
        QVERIFY(bench.start());
        ModemPort &port = bench.port;
        QVERIFY(port.login());
        // Written before the mark, so this 1 must not be counted as a change since then.
        QVERIFY(port.exchange("at$sim_chg=1\r").endsWith(ok));
        QVERIFY(bench.modem.mark());
        // sim_chg is written twice and has to appear once, with the later value 3.
        for (const QByteArray command : {"at$sim_chg=2\r", "at$sim_chg=3\r", "at$rtc_set=2024,3,7,9,5,00\r",
                                         "at$sms_count=\r", "at$orv_newpwd=4321\r", "at$sim_rtn=x\r"})
            QVERIFY(port.exchange(command).endsWith(ok));
        // A refused write leaves no trace, which is why orv_imei is missing from the expected map.
        QVERIFY(port.exchange("at$orv_imei=1\r").endsWith(error));

        const QMap<QString, QByteArray> expected{
            {QStringLiteral("sim_chg"), "3"}, {QStringLiteral("rtc_set"), "2024,3,7,9,5,00"},
            {QStringLiteral("sms_count"), ""}, {QStringLiteral("orv_newpwd"), "4321"},
            {QStringLiteral("sim_rtn"), "x"}};
        QCOMPARE(bench.modem.written(), expected);
        // The two views differ on purpose: the written value of a reset is empty, while the
        // counter itself then stands at 0.
        QCOMPARE(bench.modem.configuration().value(QStringLiteral("sms_count")), QByteArray("0"));
        // A new mark starts the record afresh, so the earlier writes no longer count.
        QVERIFY(bench.modem.mark());
        QVERIFY(bench.modem.written().isEmpty());
    }

    void misbehaviourIsCountedAndChangedWhileRunning()
    {
        Bench bench;
        QVERIFY(bench.start());
        ModemPort &port = bench.port;
        QVERIFY(port.login());
        const QByteArray read = "at$sim_chg?\r";
        const QByteArray normal = read + "^SIM_CHG:30\r\n" + ok;

        // Silence for two attempts, then the answer.
        QVERIFY(bench.modem.misbehave(QStringLiteral("at$sim_chg? count=2 silent")));
        QCOMPARE(port.exchange(read, 150), QByteArray());
        QCOMPARE(port.exchange(read, 150), QByteArray());
        QCOMPARE(port.exchange(read), normal);

        // One matching command is let through and the next is hit, then the rule is used up:
        // normal, error, normal.
        QVERIFY(bench.modem.misbehave(QStringLiteral("at$sim_chg? skip=1 count=1 error")));
        QCOMPARE(port.exchange(read), normal);
        QCOMPARE(port.exchange(read), read + error);
        QCOMPARE(port.exchange(read), normal);

        // Without a count the rule stays in force until it is cleared, and the lone asterisk
        // covers every command.
        QVERIFY(bench.modem.misbehave(QStringLiteral("* access-error")));
        QCOMPARE(port.exchange(read), read + accessError);
        QVERIFY(bench.modem.clearMisbehaviour());
        QCOMPARE(port.exchange(read), normal);

        QString refusal;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused .*explode")));
        // An unknown action is refused, and the reason comes back through the second argument.
        QVERIFY(!bench.modem.control(QStringLiteral("rule at$sim_chg? explode"), &refusal));
        QVERIFY(refusal.startsWith(QLatin1String("error rule")));
    }

    void delayedAndSplitRepliesArriveLate()
    {
        Bench bench;
        QVERIFY(bench.start());
        ModemPort &port = bench.port;
        QVERIFY(port.login());
        const QByteArray read = "at$sim_chg?\r";
        const QByteArray normal = read + "^SIM_CHG:30\r\n" + ok;

        // The echo comes at once, the answer only after the delay.
        QVERIFY(bench.modem.misbehave(QStringLiteral("at$sim_chg? count=1 delay 400")));
        port.port.write(read);
        const QByteArray early = port.readUntil([&](const QByteArray &bytes) { return bytes.size() >= read.size(); }, 2000);
        QCOMPARE(early, read);
        // The echo was taken off the port above, so it is put in front again to let isComplete()
        // judge a full exchange.
        QCOMPARE(port.readUntil([&](const QByteArray &bytes) { return ModemPort::isComplete(read + bytes, read); }, 3000),
                 normal.mid(read.size()));

        QVERIFY(bench.modem.misbehave(QStringLiteral("at$sim_chg? count=1 split 4 30")));
        int pieces = 0;
        port.port.write(read);
        const QByteArray split = port.readUntil([&](const QByteArray &bytes) { return ModemPort::isComplete(bytes, read); }, 3000, &pieces);
        QCOMPARE(split, normal);
        // Four is only the lower bound, since the system may deliver one piece in several reads.
        QVERIFY2(pieces >= 4, qPrintable(QString::number(pieces)));

        // A command that comes while a reply is still under way waits for it.
        QVERIFY(bench.modem.misbehave(QStringLiteral("at$sim_chg? count=1 delay 200")));
        // Both commands go out in one write while the first reply is delayed. The second answer
        // must follow the first whole and not run into it.
        port.port.write(read + "at$sim_rtn?\r");
        const QByteArray both = port.readUntil([&](const QByteArray &bytes) { return ModemPort::isComplete(bytes, "at$sim_rtn?\r"); }, 3000);
        QCOMPARE(both, normal + "at$sim_rtn?\r^SIM_RTN:20\r\n" + ok);
    }

    // What a device that misbehaves on the line itself sends: answers without
    // their echo, and answers that never end their line.
    void repliesWithoutEchoOrLineEnd_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QByteArray>("reply");
        const QByteArray read = "at$sim_chg?\r";
        QTest::newRow("no echo") << QStringLiteral("at$sim_chg? noecho") << "^SIM_CHG:30\r\n" + ok;
        // Two rules for one command, separated by a line break, are at work together: one adds a
        // line and the other takes the echo away.
        QTest::newRow("no echo after a stray line") << QStringLiteral("at$sim_chg? noecho\nat$sim_chg? stray +CREG: 0,1")
                                                    << "+CREG: 0,1\r\n^SIM_CHG:30\r\n" + ok;
        // The flood runs through the digits again and again: 25 characters are two full rounds and
        // 01234. No line end follows.
        QTest::newRow("a flood in place of the answer") << QStringLiteral("at$sim_chg? flood 25")
                                                        << read + "0123456789012345678901234";
        QTest::newRow("a trickle in place of the answer") << QStringLiteral("at$sim_chg? trickle 12 20")
                                                          << read + "012345678901";
    }

    void repliesWithoutEchoOrLineEnd()
    {
        QFETCH(QString, rule);
        QFETCH(QByteArray, reply);
        Bench bench;
        for (const QString &line : rule.split(QLatin1Char('\n')))
            bench.modem.addMisbehaviour(line);
        QVERIFY(bench.start());
        QVERIFY(bench.port.login());
        bench.port.port.write("at$sim_chg?\r");
        // Some of these replies have no final line, so the wait goes by the number of bytes. The
        // silence checked next proves that nothing comes after them.
        QCOMPARE(bench.port.readUntil([&](const QByteArray &bytes) { return bytes.size() >= reply.size(); }, 3000), reply);
        QCOMPARE(bench.port.readFor(200), QByteArray());
        // A write without its echo is still carried out.
        QVERIFY(bench.modem.misbehave(QStringLiteral("at$sim_rtn=* noecho")));
        bench.port.port.write("at$sim_rtn=7\r");
        QCOMPARE(bench.port.readUntil([](const QByteArray &bytes) { return bytes.endsWith(ok); }, 3000), ok);
        QCOMPARE(bench.modem.configuration().value(QStringLiteral("sim_rtn")), QByteArray("7"));
    }

    void hostileLiveOutputOnRequest()
    {
        Bench bench;
        QVERIFY(bench.start());
        ModemPort &port = bench.port;

        // Large enough to test a reader that gathers bytes while waiting for a line end, because
        // the flood contains none.
        const int floodSize = 300000;
        QVERIFY(bench.modem.flood(floodSize));
        const QByteArray flood = port.readUntil([&](const QByteArray &bytes) { return bytes.size() >= floodSize; }, 10000);
        QCOMPARE(flood.size(), floodSize);
        QVERIFY(!flood.contains('\r') && !flood.contains('\n'));
        QVERIFY(flood.startsWith("01234567890123"));

        // Random bytes, the same again for the same seed.
        QByteArray noise[3];
        // The first two runs must agree and the third must differ, which shows that the seed alone
        // decides the bytes.
        const QString seeds[3] = {QStringLiteral("seed=7"), QStringLiteral("seed=7"), QStringLiteral("seed=8")};
        for (int i = 0; i < 3; ++i) {
            QVERIFY(bench.modem.control(QStringLiteral("noise 5000 ") + seeds[i]));
            noise[i] = port.readUntil([](const QByteArray &bytes) { return bytes.size() >= 5000; }, 5000);
            QCOMPARE(noise[i].size(), 5000);
        }
        QCOMPARE(noise[0], noise[1]);
        QVERIFY(noise[0] != noise[2]);

        // Noise for a time keeps coming while it lasts, then stops.
        QVERIFY(bench.modem.sendNoiseFor(300));
        // Listening goes on well past the 300 ms of noise, so its end falls into this wait and the
        // next check can demand silence.
        QVERIFY(port.readFor(1500).size() > 5000);
        QCOMPARE(port.readFor(300), QByteArray());

        // Raw output: a line's end can come later.
        QVERIFY(bench.modem.sendRaw(QStringLiteral("GSM: O")));
        // Six bytes are the whole of "GSM: O". They arrive although the line is not finished.
        QCOMPARE(port.readUntil([](const QByteArray &bytes) { return bytes.size() >= 6; }, 3000), QByteArray("GSM: O"));
        QVERIFY(bench.modem.sendRaw(QStringLiteral("N\\r\\n")));
        QCOMPARE(port.readUntil([](const QByteArray &bytes) { return bytes.size() >= 3; }, 3000), QByteArray("N\r\n"));

        for (const char *wrong : {"flood", "flood -5", "noise for=soon", "noise 10 seed=", "flood 10 20"}) {
            // One call covers one message, so it has to stand inside the loop and be repeated for
            // each refused command.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused")));
            QVERIFY2(!bench.modem.control(QString::fromLatin1(wrong)), wrong);
        }
    }

    void commandsArrivingInPiecesAreAnsweredOnce()
    {
        Bench bench;
        QVERIFY(bench.start());
        QVERIFY(bench.port.login());
        const QByteArray command = "at$sim_rtn?\r";
        for (const char c : command) {
            bench.port.port.write(QByteArray(1, c));
            // Pushes each byte out before the next is written. Otherwise the port could gather
            // them and send the command in one go, which other tests cover already.
            bench.port.port.waitForBytesWritten(100);
            QTest::qWait(5);
        }
        // Twelve writes have to produce one reply. An answer to a partial command would show up as
        // extra bytes.
        QCOMPARE(bench.port.readUntil([&](const QByteArray &bytes) { return ModemPort::isComplete(bytes, command); }, 3000),
                 command + "^SIM_RTN:20\r\n" + ok);
    }

    void unplugAndComeBack()
    {
        Bench bench;
        QVERIFY(bench.start());
        QVERIFY(bench.port.login());
        QCOMPARE(bench.port.exchange("at$sim_apn1=kept\r"), QByteArray("at$sim_apn1=kept\r") + ok);

        // The spy has to exist before the modem is pulled, or the signal could be missed.
        QSignalSpy errors(&bench.port.port, &QSerialPort::errorOccurred);
        QVERIFY(bench.modem.unplug());
        QVERIFY(findSerialPort(QStringLiteral("COM7")).name.isEmpty());
        // qWaitFor() keeps the event loop running, and the port needs that to notice that its
        // device has gone.
        QVERIFY(QTest::qWaitFor([&] { return bench.port.port.error() != QSerialPort::NoError; }, 3000));
        QVERIFY(!errors.isEmpty());

        QVERIFY(bench.modem.plug());
        const SerialPortEntry entry = findSerialPort(QStringLiteral("COM7"));
        QCOMPARE(entry.devicePath, bench.modem.devicePath());
        // A second port object is used, since the first one still belongs to the device that
        // vanished.
        ModemPort again;
        QVERIFY(again.open(QStringLiteral("COM7")));
        // A modem plugged in anew is out of service mode; its settings stay.
        QCOMPARE(again.exchange("at$sim_apn1?\r"), QByteArray("at$sim_apn1?\r") + accessError);
        QVERIFY(again.login());
        QCOMPARE(again.exchange("at$sim_apn1?\r"), QByteArray("at$sim_apn1?\r^SIM_APN1:kept\r\n") + ok);
    }

    void unplugAfterCommandsAndComeBackByItself()
    {
        Bench bench;
        // Away long enough that a test held up by a busy machine still sees it gone.
        bench.modem.addMisbehaviour(QStringLiteral("* skip=2 count=1 unplug back=3000"));
        QVERIFY(bench.start());
        // The login is the first command let through and at$sim_rtn? the second, so the third,
        // at$sim_chg?, pulls the port. Another exchange in between would shift that.
        QVERIFY(bench.port.login());
        QVERIFY(bench.port.exchange("at$sim_rtn?\r").endsWith(ok));
        QCOMPARE(bench.port.exchange("at$sim_chg?\r", 100), QByteArray());
        // Waiting for the port to go has to come first, because the second wait would otherwise
        // succeed before anything was unplugged.
        QVERIFY(bench.modem.waitUntilListed(false, 30000));
        QVERIFY(bench.modem.waitUntilListed(true, 30000));
        QCOMPARE(bench.modem.transcript().last().outcome, QStringLiteral("unplug"));

        ModemPort again;
        QVERIFY(again.open(QStringLiteral("COM7")));
        QVERIFY(again.login());
    }

    // "at$frm_load=u" hands the line to the loader: its echo, then "C" once a
    // start interval and no live output; CAN CAN gives the line back.
    // "at$frm_apply=u" answers OK and restarts, into the new software only
    // after a whole image.
    void firmwareLoaderAndApply_data()
    {
        QTest::addColumn<bool>("loadWholeImage");
        QTest::addColumn<QString>("applyRule");
        QTest::addColumn<QByteArray>("applyReply");
        QTest::addColumn<bool>("restarts");
        QTest::addColumn<QString>("softwareAfter");

        const QByteArray apply("at$frm_apply=u\r");
        // The replies alone do not tell whether the new software runs. "restart-silently" gives no
        // OK and yet ends in the new version, while "no-restart" answers OK and keeps the old one.
        // That is why the restart and the version have columns of their own.
        QTest::newRow("after a whole image: new software") << true << QString() << apply + ok << true << "2.2-0.100600";
        QTest::newRow("without an image: same software") << false << QString() << apply + ok << true << "2.2-0.100512";
        QTest::newRow("ERROR") << true << "error" << apply + error << false << "2.2-0.100512";
        QTest::newRow("echo, then gone") << true << "restart-silently" << apply << true << "2.2-0.100600";
        QTest::newRow("OK, modem stays") << true << "no-restart" << apply + ok << false << "2.2-0.100512";
    }

    void firmwareLoaderAndApply()
    {
        QFETCH(bool, loadWholeImage);
        QFETCH(QString, applyRule);
        QFETCH(QByteArray, applyReply);
        QFETCH(bool, restarts);
        QFETCH(QString, softwareAfter);
        Bench bench;
        // These options set the version that appears after a successful apply, how long the port
        // is away, and how often the loader asks for data.
        bench.modem.setExtraArguments({QStringLiteral("--soft-after-apply"), QStringLiteral("2.2-0.100600"),
                                       QStringLiteral("--apply-restart-ms"), QStringLiteral("3000"),
                                       QStringLiteral("--loader-start-ms"), QStringLiteral("200")});
        if (!applyRule.isEmpty())
            bench.modem.addMisbehaviour(QStringLiteral("at$frm_apply=u ") + applyRule);
        QVERIFY(bench.start());
        QVERIFY(bench.port.login());
        QVERIFY(bench.port.exchange("at$orv_dbg=1\r").endsWith(ok));

        const QByteArray load("at$frm_load=u\r");
        // The debug output is on, so live lines may be waiting. They are removed so that the next
        // bytes begin with the echo.
        bench.port.port.readAll();
        bench.port.port.write(load);
        // 700 ms with a start interval of 200 ms leave room for the three requests demanded below.
        const QByteArray opened = bench.port.readFor(700);
        QVERIFY2(opened.startsWith(load + 'C'), opened.constData());
        // Start requests and nothing else.
        QVERIFY(opened.count('C') >= 3);
        // After the echo there must be nothing but "C", which shows that the live output has
        // stopped.
        QCOMPARE(opened.mid(load.size()), QByteArray(opened.size() - load.size(), 'C'));
        if (loadWholeImage) {
            // One block is the whole image here. It has number 1, the number XMODEM starts with.
            QByteArray block = XmodemSender::block(1, "image", 1024, true);
            bench.port.port.write(block);
            // Further start requests may have been sent before the block arrived, so only the last
            // byte is compared with the acknowledgement.
            QCOMPARE(bench.port.readUntil([](const QByteArray &bytes) { return bytes.endsWith('\x06'); }, 2000)
                             .right(1),
                     QByteArray(1, XmodemSender::ack));
            // The end of the transfer is acknowledged first, and the OK that closes the AT command
            // follows.
            bench.port.port.write(QByteArray(1, XmodemSender::eot));
            // With the debug output on, the modem's log may follow in the same read.
            const QByteArray ended = QByteArray(1, XmodemSender::ack) + ok;
            QCOMPARE(bench.port.readUntil([&](const QByteArray &bytes) { return bytes.size() >= ended.size(); }, 2000)
                             .left(ended.size()),
                     ended);
        } else {
            bench.port.port.write(QByteArray(2, XmodemSender::can));
        }
        // The loader gives the line back when its transfer has ended, so the next AT command waits
        // for that.
        QVERIFY(bench.modem.waitForLoaderTransfers(1));
        QCOMPARE(bench.modem.loaderTransfers().first().end,
                 loadWholeImage ? QStringLiteral("ok") : QStringLiteral("cancelled"));
        // The line is the command parser's again.
        QCOMPARE(bench.port.exchange("at$sim_chg?\r").right(ok.size()), ok);

        // Without its final line the exchange runs out its time; a live line
        // may come before the modem goes.
        const bool silent = !applyReply.endsWith(ok) && !applyReply.endsWith(error);
        QCOMPARE(bench.port.exchange("at$frm_apply=u\r", silent ? 300 : 3000).left(applyReply.size()), applyReply);
        // A restart takes the port away for three seconds, long enough to be
        // seen on a busy machine; a modem that stays keeps it for a second.
        QCOMPARE(bench.modem.waitUntilListed(false, restarts ? 30000 : 1000), restarts);
        QVERIFY(bench.modem.waitUntilListed(true, 30000));
        ModemPort again;
        // After a restart the old connection is dead and the newly opened port is used, otherwise
        // the port that stayed open. The version can be asked without a login in both cases.
        ModemPort &port = restarts ? again : bench.port;
        QVERIFY(!restarts || again.open(QStringLiteral("COM7")));
        // (A live line may come before the echo.)
        QVERIFY(port.exchange("at$orv_soft?\r").endsWith("at$orv_soft?\r^ORV_SOFT:" + softwareAfter.toLatin1() + "\r\n" + ok));
    }

    // A loader as some real ones are: its only start request leaves in the
    // same write as the echo, and it gives up one interval later.
    void loaderAsksOnceWithItsEcho()
    {
        Bench bench;
        bench.modem.setExtraArguments({QStringLiteral("--loader-glued-start"), QStringLiteral("--loader-start-requests"),
                                       QStringLiteral("1"), QStringLiteral("--loader-start-ms"), QStringLiteral("300")});
        QVERIFY(bench.start());
        QVERIFY(bench.port.login());
        const QByteArray load("at$frm_load=u\r");
        bench.port.port.write(load);
        int pieces = 0;
        // The wait ends as soon as there is more than the echo. The number of pieces then shows
        // whether the "C" came in the same read.
        const QByteArray opened = bench.port.readUntil([&load](const QByteArray &bytes) { return bytes.size() > load.size(); },
                                                       5000, &pieces);
        QCOMPARE(opened, load + 'C');
        QCOMPARE(pieces, 1);
        // Nothing is sent in answer to the single request, so the loader gives up by itself, and
        // the transfer counts as abandoned and not as cancelled.
        QVERIFY(bench.modem.waitForLoaderTransfers(1));
        QCOMPARE(bench.modem.loaderTransfers().first().end, QStringLiteral("abandoned"));
        QCOMPARE(bench.port.readFor(0), QByteArray());
        // The line is the command parser's again.
        QCOMPARE(bench.port.exchange("at$sim_chg?\r").right(ok.size()), ok);
    }

    void flashReadSendsTheStoredLog()
    {
        Bench bench;
        QVERIFY(bench.start());
        const QByteArray command = "at$flash_read\r";
        // The log is protected like a setting: before login it is refused.
        QCOMPARE(bench.port.exchange(command), command + accessError);
        QVERIFY(bench.port.login());
        // An empty log is no error. The echo is followed directly by the final OK.
        QCOMPARE(bench.port.exchange(command), command + ok);

        // The last line is no proper record, yet it has to arrive as it stands, since the stored
        // bytes are sent unchanged.
        const QByteArray stored = "161020123045/01260006/01 02 C0 A8 00 01 00 00\r\nBlock: 1\r\nnoise\r\n";
        const QString path = bench.environment.home() + QStringLiteral("/flash.bin");
        bench.environment.writeFile(path, stored);
        QVERIFY(bench.modem.setFlashLog(path));
        QCOMPARE(bench.port.exchange(command), command + stored + ok);

        // A long log arrives in port-sized pieces.
        QVERIFY(bench.modem.setFlashEvents(1000));
        int pieces = 0;
        bench.port.port.write(command);
        const QByteArray log = bench.port.readUntil(
                [&](const QByteArray &bytes) { return ModemPort::isComplete(bytes, command); }, 10000, &pieces);
        QVERIFY(log.startsWith(command + "161020123045/"));
        QVERIFY(log.endsWith("\r\n" + ok));
        // Proves that the long log really came in several reads, so that a reader which expects it
        // in one cannot pass unnoticed.
        QVERIFY2(pieces > 1, qPrintable(QString::number(pieces)));
        QCOMPARE(bench.modem.transcript().last().command, QByteArray("at$flash_read"));
    }

    void seededFlashLogHasRecordsAndBlocks()
    {
        Bench bench;
        QVERIFY(bench.start());
        QVERIFY(bench.port.login());
        const QByteArray command = "at$flash_read\r";
        const auto readLog = [&] {
            bench.port.port.write(command);
            return bench.port.readUntil([&](const QByteArray &bytes) { return ModemPort::isComplete(bytes, command); }, 10000);
        };
        QVERIFY(bench.modem.setFlashEvents(300));
        const QByteArray first = readLog();
        QVERIFY(bench.modem.control(QStringLiteral("flash-events 300 seed=1")));
        // The log made without a seed equals the one for seed 1, so the default can be reproduced.
        QCOMPARE(readLog(), first);

        // Cuts the echo from the front and the final OK from the end. Splitting at LF leaves the
        // CR on each line, which is why the pattern asks for it, and gives an empty last part that
        // the loop skips.
        const QList<QByteArray> lines = first.mid(command.size(), first.size() - command.size() - ok.size()).split('\n');
        const QRegularExpression record(QStringLiteral("^\\d{12}/[0-9A-F]{8}/([0-9A-F]{2} ){7}[0-9A-F]{2}\r$"));
        int records = 0;
        QStringList blocks;
        for (const QByteArray &line : lines) {
            if (line.isEmpty())
                continue;
            if (line.startsWith("Block: ")) {
                blocks << QString::fromLatin1(line.trimmed());
                // A block line may stand only where the number of records so far is a multiple of
                // 128. 300 records are two full runs of 128 with 44 left over, which fits the two
                // block lines expected.
                QCOMPARE(records % 128, 0);
                continue;
            }
            QVERIFY2(record.match(QString::fromLatin1(line)).hasMatch(), line.constData());
            ++records;
        }
        QCOMPARE(records, 300);
        QCOMPARE(blocks, QStringList({"Block: 1", "Block: 2"}));
    }

    void cutSendsPartOfTheReplyThenUnplugs()
    {
        Bench bench;
        bench.modem.addMisbehaviour(QStringLiteral("at$flash_read cut 5000"));
        QVERIFY(bench.start());
        QVERIFY(bench.port.login());
        QVERIFY(bench.modem.setFlashEvents(1000));
        bench.port.port.write("at$flash_read\r");
        const QByteArray sent = bench.port.readFor(1500);
        // The limit counts from the first byte, so the echo is part of the 5000.
        QCOMPARE(sent.size(), 5000);
        QVERIFY(sent.startsWith("at$flash_read\r"));
        QVERIFY(bench.modem.waitUntilListed(false, 3000));
        // The transcript tells how the command was judged, not how much of its reply got out.
        QCOMPARE(bench.modem.transcript().last().outcome, QStringLiteral("ok"));
    }

    void signalValuesComeInTurn()
    {
        Bench bench;
        QVERIFY(bench.start());
        QVERIFY(bench.port.login());
        QVERIFY(bench.modem.setCsqValues({5, 10, 31}));
        const QByteArray command = "at$orv_csq?\r";
        // Three values are set and four are asked for, so the last answer shows that the list
        // starts again.
        for (const char *value : {"5", "10", "31", "5"})
            QCOMPARE(bench.port.exchange(command), command + "^ORV_CSQ:" + value + "\r\n" + ok);
        // A single value ends the rotation and takes its place.
        QVERIFY(bench.modem.setCsq(20));
        QCOMPARE(bench.port.exchange(command), command + "^ORV_CSQ:20\r\n" + ok);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused .*csq 5 x")));
        // One bad entry makes the whole list invalid, although the 5 before it is fine.
        QVERIFY(!bench.modem.control(QStringLiteral("csq 5 x")));
    }

    void signalsUnplugAndPlugBack()
    {
        Bench bench;
        QVERIFY(bench.start());
        // On signals alone the port goes and comes back, without a command on the control channel.
        QVERIFY(bench.modem.sendSignal(SIGUSR1));
        QVERIFY(bench.modem.waitUntilListed(false));
        QVERIFY(findSerialPort(QStringLiteral("COM7")).name.isEmpty());
        QVERIFY(bench.modem.sendSignal(SIGUSR2));
        QVERIFY(bench.modem.waitUntilListed(true));
        ModemPort again;
        QVERIFY(again.open(QStringLiteral("COM7")));
        QVERIFY(again.login());
    }

    void controlFifoChangesBehaviour()
    {
        Bench bench;
        const QString fifo = bench.environment.runtime() + QStringLiteral("/modem.control");
        bench.modem.setExtraArguments({QStringLiteral("--control"), fifo});
        QVERIFY(bench.start());
        QVERIFY(bench.port.login());
        {
            QFile control(fifo);
            // Opening a FIFO for writing waits until someone has it open for reading, so the
            // simulator has to be running by now. The braces close the file, which also pushes out
            // the buffered line.
            QVERIFY(control.open(QIODevice::WriteOnly));
            control.write("rule at$sim_chg? error\n");
        }
        // Nothing reports when the line has been taken from the FIFO, so the command is repeated
        // until the rule takes effect.
        QVERIFY(QTest::qWaitFor([&] { return bench.port.exchange("at$sim_chg?\r", 500).endsWith(error); }, 3000));
        {
            QFile control(fifo);
            QVERIFY(control.open(QIODevice::WriteOnly));
            control.write("unplug\n");
        }
        QVERIFY(bench.modem.waitUntilListed(false));
        QVERIFY(bench.modem.stop());
        // The simulator takes its FIFO away when it stops.
        QVERIFY(!QFileInfo::exists(fifo));
    }

    void stopRemovesThePort_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }

    void stopRemovesThePort()
    {
        QFETCH(int, signalNumber);
        Bench bench;
        QVERIFY(bench.start());
        QVERIFY(bench.port.login());
        // The value is written before the signal and looked up at the end, which shows that the
        // settings are kept when the simulator is stopped this way.
        bench.port.exchange("at$wdt_intv=12\r");
        QVERIFY(bench.modem.sendSignal(signalNumber));
        QVERIFY(bench.modem.waitUntilListed(false));
        QVERIFY(QTest::qWaitFor([&] { return !bench.modem.isRunning(); }, 5000));
        QVERIFY(!QFileInfo::exists(bench.modem.linkPath() + QStringLiteral(".description")));
        // The System flag makes QDir list links whose target is gone as well. A leftover link to
        // the vanished device would stay unseen without it.
        QVERIFY(QDir(bench.environment.ports()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty());
        QCOMPARE(bench.modem.configuration().value(QStringLiteral("wdt_intv")), QByteArray("12"));
    }

    void severalSimulatorsRunAtOnce()
    {
        TestEnvironment first;
        TestEnvironment second;
        SimulatedModem orvKa(first);
        // One environment holds two simulators under different names, and the name COM7 occurs in
        // both environments. This covers both ways in which they could get in each other's way.
        SimulatedModem orvNu(second);
        SimulatedModem orvLo(second, QStringLiteral("COM9"));
        orvKa.setIdentity(SimulatedModemIdentity::ofModel(QStringLiteral("OrvKa")));
        orvNu.setIdentity(SimulatedModemIdentity::ofModel(QStringLiteral("OrvNu")));
        orvLo.setIdentity(SimulatedModemIdentity::ofModel(QStringLiteral("OrvLo")));
        QVERIFY(orvKa.start());
        QVERIFY(orvNu.start());
        QVERIFY(orvLo.start());

        const QList<QPair<const TestEnvironment *, QPair<QString, QByteArray>>> expected{
            {&first, {QStringLiteral("COM7"), "OrvKa"}},
            {&second, {QStringLiteral("COM7"), "OrvNu"}},
            {&second, {QStringLiteral("COM9"), "OrvLo"}},
        };
        for (const auto &modem : expected) {
            // The environment applied to this process decides which of the two COM7 ports is
            // opened, so it has to be switched before each open().
            modem.first->applyToThisProcess();
            ModemPort port;
            QVERIFY(port.open(modem.second.first));
            QCOMPARE(port.exchange("at$orv_name?\r"), "at$orv_name?\r^ORV_NAME:" + modem.second.second + ".A_B\r\n" + ok);
        }
        // Only this one is pulled: neither its neighbour in the same environment nor its namesake
        // in the other may disappear.
        QVERIFY(orvNu.unplug());
        QVERIFY(orvKa.isListed());
        QVERIFY(orvLo.isListed());
    }
};

// The tests need an event loop for the serial port but no windows, so a QCoreApplication is enough
// and no display is required.
QTEST_GUILESS_MAIN(ModemSimTest)
#include "tst_modemsim.moc"
