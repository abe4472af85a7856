// A whole read through the real program: a simulated modem of each identity,
// holding a configuration with every group off its defaults, is read with the
// read button; the modem is asked exactly the queries of its identity, and the
// pages, the dialogs and the client keys of set_file.ini show the
// configuration. Secrets never reach the logs.
#include "logwindow.h"
#include "readingbench.h"
#include "readingconfiguration.h"

#include "dialogs/settingsdialogs.h"
#include "link/settingsreadplan.h"
#include "link/ucs2hex.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTimeEdit>

namespace {

using namespace readingfixture;

// What a widget shows, by its kind.
QVariant shownValue(const QObject *widget)
{
    // The widget's class decides what is read, not the prefix of its object name:
    // checkBox_parallel_mode, for one, is a QPushButton. A combo box answers with its index, so
    // the expected values hold whatever language the items are in.
    if (auto *combo = qobject_cast<const QComboBox *>(widget))
        return combo->currentIndex();
    // QAbstractButton is the common base of check boxes, radio buttons and push buttons, so one
    // cast serves them all. For a push button the checked state is what matters, as with
    // pushButton_roaming_sim1.
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->isChecked();
    if (auto *spin = qobject_cast<const QSpinBox *>(widget))
        return spin->value();
    if (auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text();
    // The format is fixed here, down to the milliseconds, because the edit's own display format
    // could leave them out. A width of 1 h 2 min 3 s 4 ms becomes "01:02:03.004".
    if (auto *time = qobject_cast<const QTimeEdit *>(widget))
        return time->time().toString(QStringLiteral("HH:mm:ss.zzz"));
    // A label counts by its enabled state, not its text. The tables use this for the four signal
    // labels, such as label_dcd (true) and label_dsr (false).
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->isEnabled();
    return QVariant();
}

// One expectation: a widget's object name and what shownValue() must return for it. Indexes and
// numbers are ints, button and label states are bools, and texts and times are strings.
struct Shown
{
    // The name is handed to findChild(), so it must match the object name in the form exactly. It
    // points to a string literal and is never freed.
    const char *widget;
    QVariant value;
};

// The pages after the read, for a modem that has the UPS and leader-byte
// settings where ups and leaderByte say so. A 3G modem shows the network mode
// in the 3G list, the others in the 4G list.
QList<Shown> expectedPages(bool ups, bool leaderByte, bool threeG)
{
    // These rows hold for all the identities tested, apart from the name picked for the network
    // mode. Combo values count from 0, and longer times are spread over several boxes: 1 in the
    // minutes and 30 in the seconds box is a keep-alive period of 90 seconds.
    QList<Shown> pages{
        {"radioButton_main_sim2", true},
        {"comboBox_operator_sim1", 2},
        {"comboBox_operator_sim2", 0},
        {"spinBox_main_sim_return_interval", 45},
        {"spinBox_sim_change_interval", 50},
        {"pushButton_roaming_sim1", true},
        {"pushButton_roaming_sim2", false},
        {"lineEdit_pin_sim1", pin1},
        {"lineEdit_pin_sim2", pin2},
        {"comboBox_change_sim_on_gpio", 2},
        {threeG ? "comboBox_network_mode_3G" : "comboBox_network_mode_4G", 3},
        {"checkBox_connections_connection_1", true},
        {"pushButton_enable_client_1", true},
        {"checkBox_connections_connection_2", true},
        {"pushButton_enable_server_2", true},
        {"checkBox_connections_connection_3", true},
        {"pushButton_enable_server_3", true},
        {"checkBox_connections_connection_4", false},
        {"checkBox_connections_connection_5", false},
        {"lineEdit_server_clients_enabled", QStringLiteral("2")},
        {"spinBox_server_port", 6000},
        {"comboBox_phone_group_server", 3},
        {"comboBox_server_interface_all", 1},
        {"checkBox_ping_ipp1", true},
        {"checkBox_ping_ipp2", false},
        {"lineEdit_ping_ip1", QStringLiteral("ping.example")},
        {"lineEdit_ping_ip2", QStringLiteral("1.1.1.1")},
        {"spinBox_connect_check_interval", 15},
        {"spinBox_connect_attempt_interval", 40},
        {"checkBox_disconnect_interval_send_sms", true},
        {"comboBox_phone_disconnect_interval_send_sms", 2},
        {"spinBox_disconnect_interval_send_sms", 25},
        {"lineEdit_qel_protocol_password", qelPassword},
        {"checkBox_enable_id_protocol", true},
        {"checkBox_wait_server_msg", true},
        {"radioButton_id_server_custom_string", true},
        {"radioButton_wait_server_msg_first_server_msg", true},
        {"lineEdit_id_protocol", QStringLiteral("ID-1")},
        {"lineEdit_id_server_string", QStringLiteral("SERVER")},
        {"checkBox_enable_keep_alive", true},
        {"spinBox_period_send_keep_alive_mm", 1},
        {"spinBox_period_send_keep_alive_ss", 30},
        {"lineEdit_keep_alive_text", QStringLiteral("OK")},
        {"comboBox_direction_gpio1", 1},
        {"comboBox_pull_up_down_gpio1", 0},
        {"comboBox_output_type_gpio1", 1},
        {"comboBox_status_save_gpio1", 1},
        {"comboBox_active_level_gpio1", 0},
        {"comboBox_gpio1_oper_alg_out", 0},
        {"timeEdit_pulse_width_gpio1", QStringLiteral("01:02:03.004")},
        {"timeEdit_data_absence_gpio1", QStringLiteral("01:02:03.004")},
        // GPIO 1's input group: the defaults, not the modem's "5,2".
        {"checkBox_enable_sms_gpio1", false},
        {"comboBox_front_trigger_gpio1", 0},
        {"comboBox_direction_gpio2", 0},
        {"comboBox_pull_up_down_gpio2", 1},
        {"checkBox_enable_sms_gpio2", true},
        {"comboBox_phone_number_gpio2", 3},
        {"comboBox_front_trigger_gpio2", 1},
        {"comboBox_gpio2_oper_alg_in", 1},
        {"lineEdit_sms_gpio2", QStringLiteral("Дверь")},
        {"comboBox_auto_send_status_gpio2", 1},
        {"spinBox_pulse_counter_ss_gpio2", 2},
        {"spinBox_pulse_counter_ms_gpio2", 500},
        {"lineEdit_pulse_counter_gpio2_reset", QStringLiteral("1234")},
        {"comboBox_gpio3_oper_alg_in", 2},
        {"comboBox_auto_send_status_gpio3", 2},
        {"comboBox_adc_voltage_current", 1},
        {"spinBox_adc_voltage", 2000},
        {"spinBox_adc_current", 5},
        {"checkBox_adc_period_enable", true},
        {"spinBox_adc_period_count", 5},
        {"spinBox_adc_period_hh", 0},
        {"spinBox_adc_period_mm", 10},
        {"spinBox_adc_period_ss", 0},
        {"comboBox_output_type_gpio5", 1},
        {"comboBox_active_level_gpio5", 1},
        {"comboBox_gpio6_oper_alg_out", 2},
        {"timeEdit_pulse_width_gpio8", QStringLiteral("00:00:00.500")},
        {"comboBox_vcc_gpio4", 0},
        {"label_dcd", true},
        {"label_dsr", false},
        {"label_cts", true},
        {"label_ring", false},
        {"checkBox_parallel_mode", false},
        {"comboBox_baud_rate_485", 6},
        {"comboBox_data_bits_485", 0},
        {"comboBox_stop_bits_485", 2},
        {"comboBox_parity_485", 1},
        {"comboBox_baud_rate_232", 11},
        {"comboBox_data_bits_232", 1},
        {"comboBox_stop_bits_232", 1},
        {"comboBox_parity_232", 2},
        {"comboBox_flow_232", 1},
        {"spinBox_cap_time_485", 500},
        {"spinBox_cap_time_232", 700},
        {"spinBox_com_packet_size_485", 128},
        {"spinBox_com_packet_size_232", 256},
        {"checkBox_modbus_rtu_485", true},
        {"lineEdit_phone_number_1", QStringLiteral("+79001234567")},
        {"lineEdit_phone_number_2", QStringLiteral("+79007654321")},
        {"lineEdit_phone_number_3", QString()},
        {"lineEdit_phone_number_name_1", QStringLiteral("Иван")},
        {"lineEdit_phone_number_name_2", QStringLiteral("Мария")},
        {"checkBox_tel1_group_1", true},
        {"checkBox_tel2_group_1", true},
        {"checkBox_tel3_group_1", false},
        {"checkBox_tel1_group_3", false},
        {"checkBox_tel2_group_3", true},
        {"checkBox_csd_enable", true},
        {"checkBox_phone_number_any", false},
        {"comboBox_phone_number_csd", 6},
        {"comboBox_csd_interface", 2},
        {"lineEdit_wdt_interval", 12},
        {"comboBox_phone_group_reboot", 4},
        {"checkBox_sms_password_change", false},
        {"checkBox_sms_add_time", false},
        {"checkBox_add_sms_counter", true},
        {"checkBox_add_extention_for_gpio", true},
        {"lineEdit_sms_resending_timeout", 30},
        {"lineEdit_sms_text", QStringLiteral("Модем OK")},
        {"lineEdit_sms_counter_value", QStringLiteral("42")},
        {"checkBox_wait_interval", true},
        {"lineEdit_wait_interval", 15},
        {"lineEdit_wait_word", QStringLiteral("SLEEP")},
        {"checkBox_wait_power_6", true},
        {"checkBox_wait_power_2", true},
        {"checkBox_wait_power_1", false},
        {"spinBox_wait_runtime_hh_6", 2},
        {"spinBox_wait_runtime_mm_6", 5},
        {"spinBox_wait_period_hh_3", 0},
        {"spinBox_wait_period_mm_3", 59},
        {"checkBox_wait_off_call_6", true},
        {"comboBox_wait_off_call_6", 2},
        {"checkBox_wait_on_call_1", true},
        {"comboBox_wait_on_call_1", 4},
        {"checkBox_wait_off_call_1", false},
        {"comboBox_wait_gpio1_active_1", 1},
        {"comboBox_wait_gpio1_passive_1", 2},
        {"comboBox_wait_gpio2_active_1", 0},
        {"comboBox_wait_gpio3_active_1", 2},
        {"comboBox_wait_gpio3_passive_1", 1},
        {"pushButton_bluetoorh_enabled", true},
    };
    // The simulated modem gets the same configuration() whatever its identity. Where the settings
    // do not apply, the widgets must therefore still show 0, false and 0, rather than the 1, true
    // and 3 that the configuration leads to elsewhere.
    if (ups)
        pages << Shown{"comboBox_auto_send_status_ups", 1} << Shown{"checkBox_enable_sms_ups", true}
              << Shown{"comboBox_phone_number_ups", 3};
    else
        pages << Shown{"comboBox_auto_send_status_ups", 0} << Shown{"checkBox_enable_sms_ups", false}
              << Shown{"comboBox_phone_number_ups", 0};
    // The same split for the leader byte. In the data rows it follows the build: both 98000 builds
    // expect true, 300 and 200, both 97999 builds expect false, 0 and 0.
    if (leaderByte)
        pages << Shown{"checkBox_enable_leader_byte", true} << Shown{"spinBox_leader_byte_delay", 300}
              << Shown{"spinBox_leader_byte_value", 200};
    else
        pages << Shown{"checkBox_enable_leader_byte", false} << Shown{"spinBox_leader_byte_delay", 0}
              << Shown{"spinBox_leader_byte_value", 0};
    return pages;
}

// The client keys of set_file.ini, each in the main copy and the working copy.
const QList<QPair<const char *, QVariant>> expectedClientKeys{
    {"clnt_ip1", QStringLiteral("host.example")},
    {"clnt_port1", 5010},
    {"clnt_ip_res1", QStringLiteral("reserve.example")},
    {"clnt_port_res1", 5011},
    {"clnt_interface1", 2},
    {"clnt_en_res1", true},
    {"clnt_enc1", true},
    {"clnt_prtcl1", 2},
    {"clnt_ip2", QString()},
    {"clnt_interface2", 0},
    {"clnt_en_res2", false},
    {"clnt_prtcl2", 1},
};

// Values read back from an ini file are text, so 5010 returns as "5010" and a direct QVariant
// comparison would depend on conversion rules. Comparing as strings evens this out. An absent key
// reads as an empty string, so it equals an expected empty text but not an expected 0, which needs
// a stored "0".
bool sameValue(const QVariant &stored, const QVariant &expected)
{
    // The type of the expected value picks the comparison. Bools go through toBool(), which takes
    // both "true" and "1" as true, so the spelling in the file does not matter.
    if (expected.type() == QVariant::Bool)
        return stored.toBool() == expected.toBool();
    return stored.toString() == expected.toString();
}

} // namespace

// Each test builds its own ReadingBench, so no window, modem or settings file is carried from one
// test or data row to the next.
class ReadSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    // The rows sit on both sides of the limits that decide which settings a modem has. The counts
    // can be checked by hand: 256 queries with neither the UPS nor the leader byte, 258 with one
    // of them, 260 with both.
    void readFillsEveryPageAndDialog_data()
    {
        // The values streamed into a row are matched to the columns by position and type, and
        // QFETCH finds them by name. A new column needs a value in the same place in each row and
        // a QFETCH in the test.
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("hardware");
        QTest::addColumn<QString>("software");
        QTest::addColumn<int>("queries");
        QTest::addColumn<bool>("ups");
        QTest::addColumn<bool>("leaderByte");
        // This row and the next differ by one step in hardware (7.9 to 8.0) and in build (97999 to
        // 98000), and together these add four queries. The OrvLo and OrvNu rows then take the two
        // settings separately.
        QTest::newRow("OrvKa 7.9, build 97999") << "OrvKa" << "7.9" << "2.2-0.097999" << 256 << false << false;
        QTest::newRow("OrvKa 8.0, build 98000") << "OrvKa" << "8.0" << "2.2-0.098000" << 260 << true << true;
        QTest::newRow("OrvLo 8.2, build 98000") << "OrvLo" << "8.2" << "2.2-0.098000" << 258 << false << true;
        QTest::newRow("OrvNu, build 97999") << "OrvNu" << "4.3" << "2.2-0.097999" << 258 << true << false;
    }

    void readFillsEveryPageAndDialog()
    {
        // A data row is carried through the whole chain in one test: start, edit, read,
        // transcript, widgets, events, dialog, file. The first failed check returns from the
        // function, so later checks may rely on earlier ones.
        QFETCH(QString, model);
        QFETCH(QString, hardware);
        QFETCH(QString, software);
        QFETCH(int, queries);
        QFETCH(bool, ups);
        QFETCH(bool, leaderByte);
        ReadingBench bench;
        // The operators file is written before the bench starts, so that the program finds it in
        // place however early it looks.
        bench.environment.writeFile(bench.environment.config(QStringLiteral("opr.ini")), operatorsFile);
        // The model supplies a complete identity, and the row then replaces the hardware and
        // software versions. This has to happen before start(), which is given the finished
        // identity.
        SimulatedModemIdentity identity = SimulatedModemIdentity::ofModel(model);
        identity.hardware = hardware;
        identity.software = software;
        QVERIFY(bench.start(identity, configuration()));
        MainWindow *window = bench.window;
        // Pages that differ from the snapshot, as after the user's edits.
        window->activateCheckChangedSet();
        // The value is one away from the 45 that expectedPages() wants, so a read that skipped
        // this box would be caught. The change tracking is switched on first, since the edit has
        // to be noticed.
        probe(window).ui()->spinBox_main_sim_return_interval->setValue(46);
        // Without this check the one after the read, that nothing is changed any more, would also
        // pass if the edit had never been noticed.
        QVERIFY(probe(window).settingsChanged());

        // The message is checked before the pages, so a read that failed is reported by its own
        // text and not by the first wrong widget.
        const ShownMessage message = bench.read();
        QCOMPARE(message.text, QStringLiteral("Settings were successfully read"));
        QVERIFY(!probe(window).settingsChanged());

        // The transcript: debug output off, the plan in order, on again, the clock.
        QList<QByteArray> expected{"at$orv_dbg=0"};
        // The plan is asked for with the codes the window itself holds, so it fits the identity
        // the program recognised. The last byte of each query is cut off because the transcript
        // holds commands without their terminator.
        for (const QByteArray &query : settingsReadQueries(probe(window).modelCode(), probe(window).hardwareVersion(),
                                                           probe(window).softwareBuild()))
            expected << query.chopped(1);
        // The expected list is built with the program's own plan, so this count from the data row
        // is the independent check on it. One is taken off for the debug command already in the
        // list: 257 entries stand for 256 queries.
        QCOMPARE(expected.size() - 1, queries);
        expected << "at$orv_dbg=1" << "at$rtc_set?";
        QList<TranscriptEntry> read = bench.transcriptOfRead();
        // Whatever was exchanged before the read began is dropped. If the debug command was never
        // sent, the list runs empty and the comparison below fails.
        while (!read.isEmpty() && read.first().command != "at$orv_dbg=0")
            read.removeFirst();
        QList<QByteArray> commands;
        // With 256 queries the list has 259 entries: one before them and two after. Traffic beyond
        // that length is ignored, while a shorter transcript gives a shorter list and so fails the
        // comparison.
        for (const TranscriptEntry &entry : read.mid(0, expected.size())) {
            commands << entry.command;
            QCOMPARE(entry.outcome, QStringLiteral("ok"));
        }
        // Comparing whole lists checks the order as well as the content: a query missing, doubled
        // or swapped shows at its position.
        QCOMPARE(commands, expected);

        // OrvLo is the model here whose network mode is expected in the 3G list.
        for (const Shown &shown : expectedPages(ups, leaderByte, model == QLatin1String("OrvLo"))) {
            auto *widget = window->findChild<QWidget *>(QLatin1String(shown.widget));
            // A name that no longer exists in the form is reported as such, instead of appearing
            // as a wrong value.
            QVERIFY2(widget, shown.widget);
            QVERIFY2(shownValue(widget) == shown.value,
                     qPrintable(QStringLiteral("%1: %2, expected %3")
                                        .arg(QLatin1String(shown.widget), shownValue(widget).toString(),
                                             shown.value.toString())));
        }

        // Events 1, 3 and 5 in rows 1 to 3, their records in the rows' coding.
        QCOMPARE(probe(window).eventCount(), 3);
        // The order is type, parameter, schedule mode, days, hour, minute. Types are stored one
        // lower than the event numbers, so events 1, 3 and 5 have the types 0, 2 and 4. The second
        // record, {2, 3, 0, 32, 23, 59}, is event 3 with parameter 3 at 23:59.
        const QList<QList<int>> records{{0, 1, 3, 0, 8, 5}, {2, 3, 0, 32, 23, 59}, {4, 3, 0, 15, 12, 0}};
        // All 32 rows are checked, not just the filled ones. value() falls back to six zeros past
        // the end of the list, so rows 3 to 31 must be blank.
        for (int row = 0; row < 32; ++row) {
            const EventRecord &s = probe(window).eventRecords()[row];
            const QList<int> record{s.eventType, s.eventParam, s.scheduleMode, s.scheduleDays, s.scheduleHour,
                                    s.scheduleMinute};
            QCOMPARE(record, records.value(row, {0, 0, 0, 0, 0, 0}));
            // isVisibleTo() asks whether the box would show if the page did. Plain isVisible()
            // would be false for all rows while another page is in front.
            QCOMPARE(probe(window).eventGroupBoxes()[row]->isVisibleTo(probe(window).ui()->scrollAreaWidgetContents_events), row < 3);
        }
        // A row has a separate combo box for the parameter of each kind of event, so the type
        // decides where the parameter appears: type 0 in the SIM list, 2 in the server list, 4 in
        // the GPIO list.
        QCOMPARE(probe(window).eventTypeCombos()[0]->currentIndex(), 0);
        QCOMPARE(probe(window).eventSimCombos()[0]->currentIndex(), 1);
        QCOMPARE(probe(window).eventTypeCombos()[1]->currentIndex(), 2);
        QCOMPARE(probe(window).eventServerOffCombos()[1]->currentIndex(), 3);
        QCOMPARE(probe(window).eventTypeCombos()[2]->currentIndex(), 4);
        QCOMPARE(probe(window).eventGpioCombos()[2]->currentIndex(), 3);
        // The text is made from the last four fields of the first record, mode 3, days 0 and
        // 08:05, so the row must describe the schedule it stores.
        QCOMPARE(probe(window).eventScheduleEdits()[0]->text(), scheduleDescription(3, 0, 8, 5));

        // The server access dialog: identification by IP on both servers.
        const ServerAccessSettings *access = probe(window).serverAccessSettings();
        // The arrays count from 0, so index 0 is server 1. With type 1 the addresses of the first
        // two are taken, the third stays off, and the password fields checked here stay false and
        // empty.
        QCOMPARE(access->identifierType, 1);
        QCOMPARE(access->interfaces[0], 1);
        QCOMPARE(access->ipCheckEnabled[0], true);
        QCOMPARE(access->ipAddresses[0], QStringLiteral("10.0.0.1"));
        QCOMPARE(access->ipCheckEnabled[1], true);
        QCOMPARE(access->ipAddresses[1], QStringLiteral("192.168.1.10"));
        QCOMPARE(access->ipCheckEnabled[2], false);
        QCOMPARE(access->passwordCheckEnabled[0], false);
        QCOMPARE(access->passwords[0], QString());
        // The box is disabled although two connections are servers, and it still shows index 1, as
        // expectedPages() requires.
        QVERIFY(!probe(window).ui()->comboBox_server_interface_all->isEnabled());
        // Connections 2 and 3 are the servers; connection 1 is a client and 4 and 5 are off.
        QCOMPARE(probe(window).serverConnectionCount(), 2);
        QVERIFY(!probe(window).ui()->comboBox_change_sim_on_gpio->model()->index(3, 0).flags().testFlag(Qt::ItemIsEnabled));

        // The clients in set_file.ini, both copies.
        const std::unique_ptr<QSettings> setFile = openSetFile();
        // The name is looked up twice, at the top level and under ClientStashed/. A read has to
        // fill both copies alike, or the clients would look edited straight after it.
        for (const auto &key : expectedClientKeys) {
            const QString name = QLatin1String(key.first);
            QVERIFY2(sameValue(setFile->value(name), key.second), key.first);
            QVERIFY2(sameValue(setFile->value(QStringLiteral("ClientStashed/") + name), key.second), key.first);
        }
        for (int client = 1; client <= 5; ++client)
            QVERIFY(!isClientChanged(client));
    }

    // Counts taken one lower to become an index: the lowest int is a bad value
    // like any other, and leaves its field without a current item.
    void theLowestIntLeavesFieldsWithoutACurrentItem()
    {
        // Taking one from -2147483648 does not fit an int, and signed overflow is undefined in
        // C++. Such a value therefore has to be handled before the subtraction.
        const QString lowest = QStringLiteral("-2147483648");
        ReadingBench bench;
        QVERIFY(bench.start(SimulatedModemIdentity::ofModel(QStringLiteral("OrvMi")),
                            {{"err_sms", lowest + ",20"},
                             {"rtc_event1", lowest + ",0,0,0,8,30"},
                             {"gpio_set1", "0,0"},
                             {"gpio_sms1", lowest + ",0"},
                             {"csd_set", lowest},
                             {"wait_callup1", lowest},
                             {"ups_sms", lowest + ",0"}}));
        // A bad value in one field does not fail the read: the message is the same as for a good
        // configuration.
        QCOMPARE(bench.read().text, QStringLiteral("Settings were successfully read"));
        MainWindow *window = bench.window;
        // An event of a type the rows do not know keeps its new row as added.
        QCOMPARE(window->findChild<QComboBox *>(QStringLiteral("comboBox_schedule_event_type_1"))->currentIndex(), 0);
        // The five boxes belong to the five bad values other than the event's. Qt's index -1 means
        // that no item is current; a 0 here would pass the bad value off as the first choice.
        for (const char *name : {"comboBox_phone_disconnect_interval_send_sms", "comboBox_phone_number_gpio1", "comboBox_phone_number_csd", "comboBox_wait_off_call_1",
                                 "comboBox_phone_number_ups"}) {
            auto *combo = window->findChild<QComboBox *>(QLatin1String(name));
            QVERIFY2(combo, name);
            QVERIFY2(combo->currentIndex() == -1, qPrintable(name + QStringLiteral(": ") + combo->currentText()));
        }
    }

    // With PINs, passwords and the port-traffic recording on, no secret reaches
    // the daily log, the log views or the recording.
    void secretsStayOutOfTheLogs()
    {
        ReadingBench bench;
        bench.environment.writeFile(bench.environment.config(QStringLiteral("opr.ini")), operatorsFile);
        // The two inserts come on top of the common configuration and replace entries with the
        // same key. Identification is set to 2 so that the server passwords are taken; in the
        // first test, with identification by IP, they are left empty.
        QMap<QString, QString> settings = configuration();
        settings.insert(QStringLiteral("srv_rcpwd2"), QStringLiteral("srvSecret2"));
        settings.insert(QStringLiteral("srv_ident"), QStringLiteral("2"));
        QVERIFY(bench.start(SimulatedModemIdentity::ofModel(QStringLiteral("OrvMi")), settings));
        MainWindow *window = bench.window;
        QToolButton *recordButton = probe(window).ui()->toolButton_start_logging_to_file;
        const QString recording = bench.environment.home() + QStringLiteral("/recording.txt");
        {
            // The driver is created before the click because a modal dialog keeps click() from
            // returning until it is closed. The braces end the driver before the read starts.
            LogModalDriver driver(window, {recording});
            recordButton->click();
        }
        // The recording must be running before the read, otherwise the file would say nothing
        // about the traffic.
        QVERIFY(probe(window).logToFile());

        QCOMPARE(bench.read().text, QStringLiteral("Settings were successfully read"));
        // The same button ends the recording, and this happens before the file is read below.
        recordButton->click();
        QVERIFY(!probe(window).logToFile());
        // The secrets did arrive: the pages and the dialog show them.
        QCOMPARE(probe(window).ui()->lineEdit_pin_sim1->text(), pin1);
        // If the password had not arrived, its absence from the logs would prove nothing. Index 1
        // is server 2, whose password was inserted above.
        QCOMPARE(probe(window).serverAccessSettings()->passwords[1], QStringLiteral("srvSecret2"));

        // The four places are the daily log, the two log views and the recording, in this order;
        // the next check relies on the recording being at index 3.
        const QString places[] = {bench.todaysLog(), probe(window).ui()->plainTextEdit_logs->toPlainText(),
                                  probe(window).ui()->plainTextEdit_translated_logs->toPlainText(),
                                  bench.environment.readFile(recording)};
        // The PIN reply itself is in the recording, so the value must have been left out of the
        // line and not the line out of the file.
        QVERIFY(places[3].contains(QStringLiteral("^SIM_PIN1:")));
        for (const QString &place : places) {
            // An empty text contains no secret either, so each place must hold something for the
            // next check to count.
            QVERIFY(!place.isEmpty());
            // The secrets must not be empty strings: contains() is true for an empty one, and the
            // check would fail in all places.
            for (const QString &secret : {pin1, pin2, apnPassword, qelPassword, serverPassword,
                                          QStringLiteral("srvSecret2")})
                QVERIFY2(!place.contains(secret), qPrintable(secret));
        }
    }
};

// The class with Q_OBJECT is defined in a source file, not a header, so its generated meta-object
// code is included after it. Without that line the program would not link.
TARVELO_MAIN_WINDOW_TEST_MAIN(ReadSettingsTest)
#include "tst_readsettings.moc"
