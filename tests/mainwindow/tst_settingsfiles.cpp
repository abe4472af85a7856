// Settings files through the real main window without a modem: what the
// groups hold for a page state, the save with its dialog, its name, its
// failures and the file it leaves behind.
#include "modaldriver.h"
#include "settingspagestate.h"
#include "toolbarwindow.h"
#include "ui_mainwindow.h"

#include "app/crashsignals.h"
#include "app/setfile.h"
#include "dialogs/clientstash.h"
#include "dialogs/eventschedule.h"
#include "dialogs/serveraccesssettings.h"
#include "link/modemidentity.h"
#include "link/settingsfile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QLocalServer>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTimeEdit>
#include <QRegularExpression>
#include <QtTest>

#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using Edit = std::function<void(MainWindow *)>;
// QTest keeps the values of a data row by type in its table, so the callable type has to be
// registered as a metatype before addColumn<Edit>() and QFETCH can carry it.
Q_DECLARE_METATYPE(Edit)

namespace {

// A home folder of its own for the user while it lives, with or without a
// documents folder in it.
class UserHome
{
public:
    // The old values are copied in the initialiser list, before the body overwrites them. The
    // getters return a null array for a variable that is not set, which the destructor uses.
    explicit UserHome(bool withDocuments)
        : m_home(qgetenv("HOME")), m_configHome(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", QFile::encodeName(m_folder.path()));
        // Left set, this variable would take precedence over .config under HOME for a lookup that
        // follows the XDG convention, and the real user's folders could show through the temporary
        // home.
        qunsetenv("XDG_CONFIG_HOME");
        if (withDocuments)
            QDir(m_folder.path()).mkdir(QStringLiteral("Documents"));
    }
    // The environment is put back here, while the temporary folder still exists: members are
    // destroyed after this body, so HOME does not point at a removed folder in between.
    ~UserHome()
    {
        qputenv("HOME", m_home);
        // Null means the variable was not set before. The constructor has already removed it, so
        // there is nothing to restore; a variable that was set but empty is not null and is put
        // back as empty.
        if (!m_configHome.isNull())
            qputenv("XDG_CONFIG_HOME", m_configHome);
    }
    QString path() const { return m_folder.path(); }

private:
    // Removes the folder with all it holds when the object goes, so anything written under the
    // temporary home lasts only for the scope of the UserHome.
    QTemporaryDir m_folder;
    QByteArray m_home;
    QByteArray m_configHome;
};

using PageState::check;
using PageState::choose;
using PageState::number;
using PageState::setScheduleInDialog;
using PageState::stashClient;
using PageState::timeOf;
using PageState::type;
using PageState::widget;

// The permission bits of a file as octal text, for comparison with "600". A path that cannot be
// examined gives a null string, which no expected mode equals, so the comparison fails instead of
// passing by accident.
QString fileMode(const QString &path)
{
    struct stat status;
    if (stat(QFile::encodeName(path).constData(), &status) != 0)
        return QString();
    // The mask drops the file type and the set-id and sticky bits: a regular file with st_mode
    // 0100600 leaves 0600, and base 8 without a prefix prints "600".
    return QString::number(status.st_mode & 0777, 8);
}

// The client dialog's working copy, as text.
QVariantMap stashedClients()
{
    // Two of these maps, taken before and after an action, are compared to show whether the
    // dialog's stash changed. Every client and every key is entered, also those without a stored
    // value, so a value that disappears shows as a difference too.
    QVariantMap values;
    const auto setFile = openSetFile();
    for (int client = 1; client <= ClientKeys::clientCount; ++client) {
        for (int key = 0; key < ClientKeys::KeyCount; ++key) {
            const QString name = ClientKeys::stashedName(ClientKeys::Key(key), client);
            // Stored as strings because an INI file does not keep the type: a port written as the
            // number 5009 may come back as the text "5009", and the two must count as equal.
            values.insert(name, setFile->value(name).toString());
        }
    }
    return values;
}

// Names only, in QDir's default name order, so two listings compare directly. Hidden entries are
// included so that a temporary file with a leading dot is noticed, and on Unix the System filter
// adds pipes, sockets and devices.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

// One window serves the whole run and is not reset between tests, so the pages keep what the
// previous test or data row left on them. A test that depends on the full page state sets it first
// with PageState::setAll or loads a file.
class SettingsFilesTest : public QObject
{
    Q_OBJECT

private:
    // The environment is created before the window and handed to it; its home also holds the
    // folder the tests save into and the INI files they read back.
    std::unique_ptr<TestEnvironment> environment;
    MainWindow *window = nullptr;
    QString folder;

    // Saves through the button and the dialog; the messages it showed.
    QStringList saveTo(const QString &path)
    {
        // The driver has to exist before the click: the dialogs run their own event loops inside
        // click(), and the call returns only once they have been answered. The "file:" entry is
        // the path to choose in the file dialog.
        ModalDriver driver(window, {QStringLiteral("file:") + path});
        probe(window).ui()->pushButton_save_settings->click();
        return driver.messages;
    }

private slots:
    // The file-size signal is dealt with before anything else. Its default action ends the
    // process, so the limited save in failedSavesLeaveTheOldFile would kill the test program
    // instead of giving a write error that can be reported.
    void initTestCase()
    {
        // As the program's start-up does.
        CrashSignals::ignoreFileSizeLimitSignal();
        environment = std::make_unique<TestEnvironment>();
        window = startMainWindow(*environment);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The clock shown on the pages steps every minute; stopped, so that no
        // comparison of the pages before and after straddles a step.
        probe(window).arrangeSchedule(Schedule::Clock, 0);
        // The folder lies inside the environment's own home, so the files, pipes and sockets made
        // by the tests stay out of the real user's folders.
        folder = environment->home() + QStringLiteral("/saved");
        QVERIFY(QDir().mkpath(folder));
    }

    // --- what the groups hold ---

    void recordsOfThePages_data()
    {
        // Each row is a set of edits on the pages and the commands the file must then hold. Rows
        // build on one another, because nothing is reset in between; a row therefore sets the
        // widgets its expected commands depend on.
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QStringList>("commands");

        // The two mode boxes get different indexes, 3 and 1, so that the expected gsm_range=3 can
        // come only from the box on the page that is shown.
        QTest::newRow("main SIM 2, the 3G page shown") << Edit([](MainWindow *w) {
            widget<QRadioButton>(w, "radioButton_main_sim2")->setChecked(true);
            widget<QStackedWidget>(w, "stackedWidget_net_range")->setCurrentIndex(1);
            choose(w, "comboBox_network_mode_3G", 3);
            choose(w, "comboBox_network_mode_4G", 1);
            number(w, "spinBox_main_sim_return_interval", 255);
        }) << QStringList{"at$sim_main=2", "at$gsm_range=3", "at$sim_rtn=255"};

        // The file keeps the server's phone group whatever the client count
        // says; the modem would get none for "0".
        QTest::newRow("server: client count as typed, phone group kept") << Edit([](MainWindow *w) {
            type(w, "lineEdit_server_clients_enabled", "0");
            choose(w, "comboBox_phone_group_server", 4);
        }) << QStringList{"at$srv_rccnt=0", "at$srv_ipsms=4"};
        // An empty field still gives its record, with nothing after the equals sign; the record is
        // not left out.
        QTest::newRow("server: no client count") << Edit([](MainWindow *w) {
            type(w, "lineEdit_server_clients_enabled", "");
        }) << QStringList{"at$srv_rccnt="};

        QTest::newRow("server access by password, connections 1 and 3") << Edit([](MainWindow *w) {
            ServerAccessSettings *access = probe(w).serverAccessSettings();
            access->identifierType = ServerAccess::ByPassword;
            for (int n = 0; n < 5; ++n) {
                access->ipCheckEnabled[n] = true;
                access->ipAddresses[n] = QStringLiteral("10.0.0.%1").arg(n + 1);
                access->passwordCheckEnabled[n] = n == 0 || n == 2;
                access->passwords[n] = QStringLiteral("pw%1").arg(n + 1);
                // Gives 0, 1, 0, 1, 0 over the five connections, so n = 1 leads to the expected
                // srv_intf2=1. The array counts from 0 and the command names from 1.
                access->interfaces[n] = n % 2;
            }
            access->updateWidgets();
        }) << QStringList{"at$srv_ident=2", "at$srv_intf2=1", "at$srv_rcip1=0.0.0.0", "at$srv_rcip5=0.0.0.0",
                          "at$srv_rcpwd1=pw1", "at$srv_rcpwd2=", "at$srv_rcpwd3=pw3", "at$srv_rcpwd4=",
                          "at$srv_rcpwd5="};

        // An empty address keeps its record with only ",0" behind the equals sign. The Cyrillic
        // host name goes into the file as typed, unlike the SMS texts further down, which are
        // written as hexadecimal codes. The phone box at index 2 is written as 3.
        QTest::newRow("connection check") << Edit([](MainWindow *w) {
            type(w, "lineEdit_ping_ip1", "");
            type(w, "lineEdit_ping_ip2", "пинг.example");
            check(w, "checkBox_disconnect_interval_send_sms", true);
            choose(w, "comboBox_phone_disconnect_interval_send_sms", 2);
            number(w, "spinBox_disconnect_interval_send_sms", 20);
        }) << QStringList{"at$ping_ipp1=,0", "at$ping_ipp2=пинг.example,0", "at$err_sms=3,20"};

        QTest::newRow("identification: no send order chosen") << Edit([](MainWindow *w) {
            for (const char *name : {"radioButton_wait_server_msg_first_id", "radioButton_wait_server_msg_first_server_msg"}) {
                auto *radio = widget<QRadioButton>(w, QLatin1String(name));
                // Qt does not let the checked button of an exclusive group be unchecked, so
                // exclusiveness is switched off for the change and back on afterwards for the rows
                // that follow. With neither button chosen, the last field of id_set stays empty:
                // "1,0,0,".
                radio->setAutoExclusive(false);
                radio->setChecked(false);
                radio->setAutoExclusive(true);
            }
            check(w, "checkBox_enable_id_protocol", true);
            check(w, "checkBox_wait_server_msg", false);
            check(w, "checkBox_enable_keep_alive", true);
            // The two boxes make one number of seconds: 1 minute and 30 seconds give 60 + 30 = 90
            // in id_intv.
            number(w, "spinBox_period_send_keep_alive_mm", 1);
            number(w, "spinBox_period_send_keep_alive_ss", 30);
            // The text looks like a command and ends in a percent sign, the character end marks
            // begin with. It has to come back from the parser as one value and must not produce a
            // second sim_main record.
            type(w, "lineEdit_id_protocol", "x at$sim_main=1 %");
        }) << QStringList{"at$id_set=1,0,0,", "at$id_intv=90", "at$id_text1=x at$sim_main=1 %"};
        // The keep-alive boxes are not touched here and still hold the 1:30 of the row before when
        // the rows run in order; id_intv=0 then comes from the switch being off, not from an empty
        // period.
        QTest::newRow("identification: any string, ID first") << Edit([](MainWindow *w) {
            widget<QRadioButton>(w, "radioButton_id_server_any_string")->setChecked(true);
            widget<QRadioButton>(w, "radioButton_wait_server_msg_first_id")->setChecked(true);
            check(w, "checkBox_enable_id_protocol", false);
            check(w, "checkBox_wait_server_msg", false);
            check(w, "checkBox_enable_keep_alive", false);
        }) << QStringList{"at$id_set=0,0,0,1", "at$id_intv=0"};

        // The baud rate is written as the index plus one, 4 as 5 and 11 as 12, while the other
        // boxes are written as their index. The RS-485 record has a fifth field too, expected as
        // 0, though the row sets no flow box for that port.
        QTest::newRow("serial ports") << Edit([](MainWindow *w) {
            check(w, "checkBox_parallel_mode", true);
            // Only the first element names std::pair; the braced elements after it take their type
            // from it, which is what lets the loop run over a plain list.
            for (auto [name, index] : {std::pair{"comboBox_baud_rate_485", 4}, {"comboBox_data_bits_485", 1},
                                       {"comboBox_stop_bits_485", 0}, {"comboBox_parity_485", 0},
                                       {"comboBox_baud_rate_232", 11}, {"comboBox_data_bits_232", 1},
                                       {"comboBox_stop_bits_232", 2}, {"comboBox_parity_232", 2},
                                       {"comboBox_flow_232", 1}})
                choose(w, QLatin1String(name), index);
        }) << QStringList{"at$port_mode=0", "at$port_set0=5,1,0,0,0", "at$port_set1=12,1,2,2,1"};

        QTest::newRow("GPIO and ADC") << Edit([](MainWindow *w) {
            check(w, "checkBox_enable_sms_gpio2", false);
            choose(w, "comboBox_front_trigger_gpio2", 2);
            choose(w, "comboBox_output_type_gpio4", 0);
            choose(w, "comboBox_status_save_gpio4", 0);
            choose(w, "comboBox_active_level_gpio4", 0);
            choose(w, "comboBox_active_level_gpio5", 1);
            choose(w, "comboBox_gpio1_oper_alg_in", 2);
            choose(w, "comboBox_gpio3_oper_alg_in", 2);
            choose(w, "comboBox_gpio1_oper_alg_out", 0);
            // Written in milliseconds: 1 s and 500 ms give gpio_impulse1=1500.
            timeOf(w, "timeEdit_pulse_width_gpio1", QTime(0, 0, 1, 500));
            choose(w, "comboBox_gpio2_oper_alg_out", 5);
            timeOf(w, "timeEdit_pulse_width_gpio2", QTime(0, 0, 9));
            timeOf(w, "timeEdit_data_absence_gpio2", QTime(0, 2, 3, 4));
            // Seconds and milliseconds join into one value: 3600 * 1000 + 999 = 3600999 in
            // count_tau1.
            number(w, "spinBox_pulse_counter_ss_gpio1", 3600);
            number(w, "spinBox_pulse_counter_ms_gpio1", 999);
            type(w, "lineEdit_sms_gpio1", "");
            // Each character is written as four hexadecimal digits of its UTF-16 code, so U+0416
            // becomes "0416" and the twenty characters take eighty digits.
            type(w, "lineEdit_sms_gpio3", QString(20, QChar(0x0416)));
            choose(w, "comboBox_adc_voltage_current", 1);
            number(w, "spinBox_adc_period_count", 3);
            number(w, "spinBox_adc_period_hh", 1);
            number(w, "spinBox_adc_period_mm", 5);
            number(w, "spinBox_adc_period_ss", 0);
        }) << QStringList{"at$gpio_sms2=0,2", "at$gpio_out4=0,0,1", "at$gpio_ifnc1=3", "at$gpio_ifnc3=2",
                          "at$gpio_impulse1=1500", "at$gpio_impulse2=123004", "at$count_tau1=3600999",
                          "at$gpio_text1=", "at$gpio_text3=" + QString("0416").repeated(20), "at$adc_set=1",
                          "at$adc_send=3,01:05:00"};

        QTest::newRow("events: rows in use, then empty slots") << Edit([](MainWindow *w) {
            // Adds rows only up to three, since earlier tests may have left some. The row counts
            // on there being exactly three: with a fourth in use, the values put into row 4 below
            // would belong in the file and the expected zeros would be wrong.
            while (probe(w).eventCount() < 3)
                w->addEvent();
            choose(w, "comboBox_schedule_event_type_3", 2);
            // This index is not written as it stands: 5 appears as 11 in the second field of
            // rtc_event3, whereas the GPIO box of row 1 goes into the same field unchanged, 7 as
            // 7.
            choose(w, "comboBox_schedule_server_number_off_3", 5);
            setScheduleInDialog(w, 3, 0, 33, 7, 5);
            choose(w, "comboBox_schedule_event_gpio_1", 7);
            choose(w, "comboBox_schedule_event_type_1", 4);
            setScheduleInDialog(w, 1, 3, 0, 23, 59);
            // Row 4 is not in use: what it holds stays out of the file.
            choose(w, "comboBox_schedule_event_type_4", 5);
            setScheduleInDialog(w, 4, 1, 0, 1, 1);
        }) << QStringList{"at$rtc_event1=4,7,3,0,23,59", "at$rtc_event3=2,11,0,33,7,5",
                          "at$rtc_event4=0,0,0,0,0,0", "at$rtc_event32=0,0,0,0,0,0"};

        // A group is written as a bit mask in which entry n has the value 2^(n-1). Entries 1 and 3
        // give 1 + 4 = 5 for group 2, and all fourteen give 2^14 - 1 = 16383 for group 5.
        QTest::newRow("phone book") << Edit([](MainWindow *w) {
            type(w, "lineEdit_phone_number_1", "+70000000001");
            type(w, "lineEdit_phone_number_name_1", "abc");
            type(w, "lineEdit_phone_number_name_14", "Я");
            // Each box is set explicitly, on or off, so that marks left by an earlier state cannot
            // add bits to the expected masks.
            for (int entry = 1; entry <= 14; ++entry) {
                check(w, QStringLiteral("checkBox_tel%1_group_2").arg(entry), entry == 1 || entry == 3);
                check(w, QStringLiteral("checkBox_tel%1_group_5").arg(entry), true);
            }
        }) << QStringList{"at$tel_nb1=+70000000001", "at$group_tel2=5", "at$group_tel5=16383",
                          "at$tel_txt1=006100620063", "at$tel_txt14=042F"};

        // With any number allowed, csd_set is 15, one more than the fourteen entries of the phone
        // book. Group index 0 is written as it is, wdt_call=0.
        QTest::newRow("CSD, watchdog, SMS") << Edit([](MainWindow *w) {
            check(w, "checkBox_csd_enable", true);
            check(w, "checkBox_phone_number_any", true);
            choose(w, "comboBox_phone_group_reboot", 0);
            for (const char *name : {"checkBox_sms_add_time", "checkBox_add_sms_counter", "checkBox_add_extention_for_gpio"})
                check(w, QLatin1String(name), true);
            type(w, "lineEdit_sms_text", QString(30, QLatin1Char('a')));
            check(w, "checkBox_sms_password_change", true);
            // Typed in so that there is a password to leak: recordsOfThePages checks after each
            // row that the file has no sms_pwd record.
            type(w, "lineEdit_sms_password", "1234");
        }) << QStringList{"at$csd_set=15", "at$wdt_call=0", "at$sms_set=1,1,1",
                          "at$sms_text=" + QString("0061").repeated(30)};

        // The widgets numbered 6 are written under the number 0, while those numbered 1 and 3 keep
        // their number. Hours and minutes become minutes: 2 * 60 + 30 = 150, and 167 * 60 + 59 =
        // 10079. The call box is written as index plus one, 13 as 14, or as 0 when its switch is
        // off, whatever index it holds.
        QTest::newRow("wait mode: the server's profile first") << Edit([](MainWindow *w) {
            check(w, "checkBox_wait_interval", false);
            number(w, "spinBox_wait_runtime_hh_3", 2);
            number(w, "spinBox_wait_runtime_mm_3", 30);
            number(w, "spinBox_wait_period_hh_6", 167);
            number(w, "spinBox_wait_period_mm_6", 59);
            check(w, "checkBox_wait_off_call_6", true);
            choose(w, "comboBox_wait_off_call_6", 13);
            check(w, "checkBox_wait_off_call_1", false);
            choose(w, "comboBox_wait_off_call_1", 5);
            choose(w, "comboBox_wait_gpio3_passive_6", 2);
        }) << QStringList{"at$wait_pause=0", "at$wait_runtime3=150", "at$wait_start_delay0=10079",
                          "at$wait_callup0=14", "at$wait_callup1=0", "at$wait_gpio_cnt0=0,0,0,0,0,2"};

        // A leader byte and a delay of 0 are values like others and are written as 0; the records
        // are neither left out nor left empty.
        QTest::newRow("external supply and leader byte without a modem") << Edit([](MainWindow *w) {
            check(w, "checkBox_enable_sms_ups", true);
            choose(w, "comboBox_phone_number_ups", 2);
            number(w, "spinBox_leader_byte_value", 0);
            number(w, "spinBox_leader_byte_delay", 0);
        }) << QStringList{"at$ups_sms=3,2", "at$lb_code=0", "at$lb_delay=0"};
    }

    void recordsOfThePages()
    {
        QFETCH(Edit, edit);
        QFETCH(QStringList, commands);
        edit(window);
        // The text is taken straight from the window, without the dialog or a file on disk, and
        // then parsed as UTF-8 bytes the way a file's content would be.
        const QString content = window->settingsFileContent();
        const SettingsFile file = SettingsFile::parse(content.toUtf8());
        QVERIFY(file.isValid());
        // The number is the same for every row: switching something off changes the values in the
        // file but not the set of records.
        QCOMPARE(file.records().size(), 245);
        // The last record is the end marker. Its length field 0011 counts the eleven characters of
        // "at$boot_end", and the settings version follows its end mark as a trailer outside the
        // records.
        QVERIFY(content.endsWith(QLatin1String("%%%OK^^^0011at$boot_end%%%OK | api_ver=22")));
        for (const QString &command : commands) {
            // Skips the three characters "at$" and stops before the first equals sign. In
            // "at$sim_main=2" the sign is at position 11, so mid(3, 8) gives "sim_main". Taking
            // the first sign matters for id_text1, whose value contains another.
            const QString key = command.mid(3, command.indexOf(QLatin1Char('=')) - 3);
            QCOMPARE(file.value(key), command.mid(command.indexOf(QLatin1Char('=')) + 1));
            // Looks for the record in the raw text as well, because the parser also accepts a
            // record whose length field does not match, as handEditedFile shows. Only this check
            // covers the length that was written.
            QVERIFY2(content.contains(SettingsFileFormat::record(command)), qPrintable(command));
        }
        // A settings file never holds a PIN, the SMS password or a counter reset.
        for (const char *key : {"sim_pin1", "sim_pin2", "sms_pwd", "sms_count", "count_state1", "orv_pwd"})
            QVERIFY(!file.contains(QLatin1String(key)));
    }

    // The file keeps the client dialog's working copy as the dialog saved it,
    // by its own rules for addresses and switches.
    void clientsFromTheDialogsWorkingCopy()
    {
        // The reserve address has a name but port 0 and is written as empty. Client 2 has its
        // reserve switched off as well, yet its address with port 7001 is kept, so the port
        // decides here and not the switch.
        stashClient(1, {{"clnt_ip", "10.0.0.1"}, {"clnt_port", 5009}, {"clnt_ip_res", "res.example"},
                        {"clnt_port_res", 0}, {"clnt_interface", 2}, {"clnt_en_res", false},
                        {"clnt_enc", true}, {"clnt_prtcl", 0}});
        // The main address is empty although a port is given, and clnt_ipp2 is then empty as a
        // whole; the lone port 7000 is not written.
        stashClient(2, {{"clnt_ip", ""}, {"clnt_port", 7000}, {"clnt_ip_res", "10.0.0.3"}, {"clnt_port_res", 7001},
                        {"clnt_interface", 1}, {"clnt_en_res", false}, {"clnt_enc", false}, {"clnt_prtcl", 2}});
        check(window, "checkBox_connections_connection_1", true);
        check(window, "pushButton_enable_client_1", true);
        check(window, "checkBox_connections_connection_2", true);
        // The button is off while the connection's box stays on, which gives the leading 0 of
        // clnt_set2; for client 1 both are on and the field is 1.
        check(window, "pushButton_enable_client_2", false);

        const QString path = folder + QStringLiteral("/clients.orv2");
        saveTo(path);
        const SettingsFile file = SettingsFile::read(path);
        QVERIFY(file.isValid());
        const QStringList expected = {"clnt_ipp1=10.0.0.1,5009", "clnt_rsv1=", "clnt_set1=1,2,0,1", "clnt_prtcl1=0",
                                      "clnt_ipp2=", "clnt_rsv2=10.0.0.3,7001", "clnt_set2=0,1,0,0", "clnt_prtcl2=2"};
        for (const QString &command : expected)
            QCOMPARE(command.section('=', 0, 0) + '=' + file.value(command.section('=', 0, 0)), command);
        // The working copy went to the main keys, where the writer reads it.
        const auto setFile = openSetFile();
        QCOMPARE(setFile->value(QStringLiteral("clnt_ip1")).toString(), QStringLiteral("10.0.0.1"));
        // After the save the working copy and the main keys agree, so the client no longer counts
        // as changed.
        QVERIFY(!isClientChanged(*setFile, 1));
    }

    // --- save and open ---

    // Everything a file holds comes back: the defaults are loaded over the
    // pages, the file is opened, and the pages, the dialogs and the client keys
    // are as they were; saved again, the file is the same.
    void roundTrip_data()
    {
        // The variant selects the page state in PageState::setAll. The second column names the
        // page values that may differ after the round trip; a value that is not in it and does not
        // return fails the test.
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("leftOut");
        // Not in a file by design: the clock, the modem's identity, the PINs,
        // the SMS password and the counter resets; the settings of the role a
        // GPIO line's direction does not use (taken from the defaults); and
        // values kept only while their switch is on.
        const QStringList always = {"sync_time_with_pc", "current_time_hh", "current_time_mm", "current_date",
                                    "api_cmd_ver", "api_cmd_hard", "sim_pin1", "sim_pin2", "sms_password",
                                    "sms_counter_value_reset", "gpio_pulse_counter1", "gpio_pulse_counter2",
                                    "gpio_pulse_counter3"};
        const QStringList outputsOf1 = {"gpio_output_type1", "gpio_save1", "gpio_lvl1", "gpio_alg_out1",
                                        "gpio_pulse_width1", "gpio_data_absence1"};
        const QStringList inputsOf2 = {"gpio_sms_en2", "gpio_trigger2", "gpio_sms_text2", "gpio_sms_num2",
                                       "gpio_alg_in2", "gpio_status_send2", "gpio_min_pulse_ss_width2",
                                       "gpio_min_pulse_ms_width2"};
        // Copied first because replaceInStrings changes the list in place. The digit replaced
        // occurs in each key only as the line number at its end.
        QStringList outputsOf3 = outputsOf1;
        outputsOf3.replaceInStrings("1", "3");
        QStringList inputsOf3 = inputsOf2;
        inputsOf3.replaceInStrings("2", "3");
        // One time per output: the data-absence time under "Activity in the
        // channel" (function 5), the pulse width under any other.
        const auto unusedTimes = [](int variant) {
            QStringList keys;
            for (int line = 1; line <= 8; ++line)
                keys << QString::fromLatin1((line + variant) % 7 == 5 ? "gpio_pulse_width%1" : "gpio_data_absence%1")
                                .arg(line);
            return keys;
        };
        QTest::newRow("identification by password") << 0 << always + outputsOf1 + inputsOf2 + outputsOf3
                        + unusedTimes(0) + QStringList{"wait_on_call_4"};
        // The role of a connection that is off is not kept either.
        QTest::newRow("identification by IP") << 1 << always + outputsOf1 + inputsOf2 + inputsOf3 + unusedTimes(1)
                        + QStringList{"wait_on_call_4", "csd_number", "ping_sms_num", "ups_sms_num", "adc_set",
                                      "adc_vol", "adc_curr", "adc_period_hh", "adc_period_mm", "adc_period_ss",
                                      "adc_period_count", "client_4_en", "client_5_en"};
    }

    void roundTrip()
    {
        QFETCH(int, variant);
        QFETCH(QStringList, leftOut);
        PageState::setAll(window, variant);
        const QString path = folder + QStringLiteral("/round-trip.orv2");
        QStringList messages = saveTo(path);
        QCOMPARE(messages.size(), 1);
        // The reference is taken after the save and before the defaults are loaded, so whatever
        // the save itself changes on the pages is already part of it.
        const QVariantMap saved = window->pageValues();
        const QVariantMap savedClients = stashedClients();
        const QString savedText = environment->readFile(path);
        const SettingsFile file = SettingsFile::read(path);
        QVERIFY(file.isValid());

        {
            // The block ends this driver before the next one is made, so each action has one
            // driver with its own answers and its own list of messages.
            ModalDriver driver(window, {QStringLiteral("yes")});
            probe(window).ui()->pushButton_default_settings->click();
            QCOMPARE(driver.questions, 1);
        }
        // Without this, the comparison further down could pass although opening the file had done
        // nothing.
        QVERIFY(window->pageValues() != saved);

        ModalDriver driver(window, {QStringLiteral("file:") + path});
        probe(window).ui()->pushButton_open_settings->click();
        QCOMPARE(driver.fileDialogTitles, QStringList{QCoreApplication::translate("MainWindow", "Open file")});
        // The window marks an open file dialog for as long as it is shown. The driver has seen the
        // mark while answering, and the next check makes sure that it was taken back afterwards.
        QVERIFY(driver.dialogOpenFlagSeen);
        QVERIFY(!probe(window).fileDialogOpen());
        QCOMPARE(driver.messages.size(), 1);
        QVERIFY2(driver.messages.first().contains(QCoreApplication::translate(
                         "MainWindow", "The configuration file is successfully\nloaded into the program")),
                 qPrintable(driver.messages.first()));

        const QVariantMap opened = window->pageValues();
        // Differences are gathered and reported together, so one run names all the keys that did
        // not come back instead of stopping at the first.
        QStringList differences;
        for (auto at = saved.constBegin(); at != saved.constEnd(); ++at) {
            const QString &key = at.key();
            // Event rows beyond the count are not in the file and may differ. The row number is
            // what remains of the key once the non-digits are removed: with three events, a key
            // whose digits are 12 is skipped and one with 3 is compared. A key without digits
            // gives 0 and is compared as well.
            const bool unusedEventRow = key.startsWith(QLatin1String("event_"))
                    && key != QLatin1String("event_amount")
                    && QString(key).remove(QRegularExpression("\\D")).toInt() > probe(window).eventCount();
            if (!leftOut.contains(key) && !unusedEventRow && !(opened.value(key) == at.value()))
                differences << QStringLiteral("%1: %2 -> %3").arg(key, at.value().toString(), opened.value(key).toString());
        }
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1Char('\n'))));
        QCOMPARE(stashedClients(), savedClients);

        // A second save of the opened values must give the same text, which catches values that
        // shift a little with each load and save.
        saveTo(path);
        QCOMPARE(environment->readFile(path), savedText);
    }

    // The file of a fixed page state, byte for byte.
    void savedFileEqualsTheGoldenFile()
    {
        // Variant 0 is the fixed state the stored file belongs to. A change to that state or to
        // the writer's format or record order shows up here, and an intended one needs the stored
        // file renewed along with it.
        PageState::setAll(window, 0);
        const QString path = folder + QStringLiteral("/golden.orv2");
        saveTo(path);
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The macro is a string literal with the data folder, joined to the file name by the
        // compiler, so the path does not depend on the folder the test is started from.
        QFile golden(QStringLiteral(SETTINGS_FILES_DATA "/pagestate.orv2"));
        QVERIFY(golden.open(QIODevice::ReadOnly));
        // Compares raw bytes and not decoded text, so line ends, encoding and a byte order mark
        // count too.
        QCOMPARE(saved.readAll(), golden.readAll());
        QCOMPARE(fileMode(path), QStringLiteral("600"));
    }

    // The shipped defaults, loaded and saved again, give back every record of
    // the default settings file with its value, apart from what the pages
    // cannot hold as the file has it.
    void shippedDefaultsComeBack()
    {
        {
            ModalDriver driver(window, {QStringLiteral("yes")});
            probe(window).ui()->pushButton_default_settings->click();
            QCOMPARE(driver.messages.size(), 2);
        }
        const QString path = folder + QStringLiteral("/defaults.orv2");
        saveTo(path);
        const SettingsFile saved = SettingsFile::read(path);
        QFile resource(QStringLiteral(":/resources/config/default_settings.orv2"));
        QVERIFY(resource.open(QIODevice::ReadOnly));
        const SettingsFile shipped = SettingsFile::parse(resource.readAll());
        QVERIFY(saved.isValid());
        QVERIFY(shipped.isValid());
        QStringList differences;
        // Runs over the shipped records, so each of them must be found in the saved file; records
        // that only the saved file has are not looked at.
        for (const SettingsFile::Record &record : shipped.records()) {
            bool found = false;
            // The flag separates a record that is absent from one that is there with an empty
            // value, which the value alone does not tell apart.
            const QString value = saved.value(record.key, &found);
            if (!found || value != record.value)
                differences << QStringLiteral("%1: %2 -> %3").arg(record.key, record.value, found ? value : "(none)");
        }
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1Char('\n'))));
    }

    // A file edited by hand, its length fields left alone, shows the edits.
    void handEditedFile()
    {
        PageState::setAll(window, 0);
        const QString path = folder + QStringLiteral("/edited.orv2");
        saveTo(path);
        QString text = environment->readFile(path);
        // Exchanges the value of one record as someone with a text editor would. The record must
        // be in the text as given, otherwise the replacement would silently do nothing. A failing
        // check leaves only the lambda, but QTest still records the failure.
        const auto edit = [&text](const QString &command, const QString &value) {
            const QString record = SettingsFileFormat::record(command);
            QVERIFY2(text.contains(record), qPrintable(command));
            // The first four characters are the old length field and are kept on purpose. For
            // "at$sim_rtn=77" the field counts 13 characters, and with the value 5 the command has
            // only 12.
            text.replace(record, record.left(4) + command.section(QLatin1Char('='), 0, 0) + QLatin1Char('=') + value
                                         + SettingsFileFormat::endMark());
        };
        // The old value contains a command and an equals sign. section() takes the part before the
        // first sign, so the name stays "at$id_text1", and the new text is longer than the stated
        // length.
        edit(QStringLiteral("at$id_text1=x at$sim_main=2 %y"), QStringLiteral("a longer identifier, with Ёж"));
        edit(QStringLiteral("at$sim_rtn=77"), QStringLiteral("5"));
        edit(QStringLiteral("at$id_keep=ka%,Ж"), QString());
        edit(QStringLiteral("at$tel_nb2=+79000000002"), QStringLiteral("+7 (900) 123-45-67 ext. 89"));
        // The added line end stands after the trailer, as an editor may leave it, and must not
        // make the file invalid.
        environment->writeFile(path, (text + QStringLiteral("\r\n")).toUtf8());

        ModalDriver driver(window, {QStringLiteral("file:") + path});
        probe(window).ui()->pushButton_open_settings->click();
        QCOMPARE(driver.messages.size(), 1);
        QVERIFY(driver.messages.first().contains(
                QCoreApplication::translate("MainWindow", "The configuration file is successfully\nloaded into the program")));
        QCOMPARE(probe(window).ui()->lineEdit_id_protocol->text(), QStringLiteral("a longer identifier, with Ёж"));
        QCOMPARE(probe(window).ui()->spinBox_main_sim_return_interval->value(), 5);
        QCOMPARE(probe(window).ui()->lineEdit_keep_alive_text->text(), QString());
        QCOMPARE(probe(window).ui()->lineEdit_phone_number_2->text(), QStringLiteral("+7 (900) 123-45-67 ext. 89"));
        // This field was not edited. Its value shows that the wrong lengths before it did not
        // shift the reading of other records.
        QCOMPARE(probe(window).ui()->lineEdit_id_server_string->text(), QStringLiteral("сервер,ok"));
    }

    // A file that is no whole, well-formed settings file is refused with a
    // message naming it and the problem; the pages, the dialogs and
    // set_file.ini stay as they were.
    void refusedFiles_data()
    {
        // The first column selects the damage done in refusedFiles(). In the messages, %1 is the
        // file's name; %2 stands for a detail such as the record or the system's error, which the
        // test does not compare.
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("problem");
        QTest::newRow("truncated inside a record") << "cut" << "The settings file\n%1\nbreaks off before its end";
        QTest::newRow("truncated before the end record") << "no end" << "The settings file\n%1\nbreaks off before its end";
        QTest::newRow("binary: a NUL byte") << "nul" << "The file\n%1\nis not a settings file";
        QTest::newRow("binary: a picture") << "png" << "The file\n%1\nis not a settings file";
        QTest::newRow("text that is no record") << "json" << "The file\n%1\nis not a settings file";
        QTest::newRow("oversized") << "large" << "The file\n%1\nis too large to be\na settings file";
        QTest::newRow("an end mark missing") << "end mark" << "The settings file\n%1\nis damaged at record %2";
        QTest::newRow("stray text between records") << "stray" << "The settings file\n%1\nis damaged at record %2";
        QTest::newRow("unreadable") << "unreadable" << "The file\n%1\ncannot be read:\n%2";
    }

    void refusedFiles()
    {
        QFETCH(QString, damage);
        QFETCH(QString, problem);
        // The file to be damaged is saved from variant 1 and the pages then go to variant 0, so if
        // part of a refused file were applied, the pages would no longer match the values noted
        // before.
        PageState::setAll(window, 1);
        QString path = folder + QStringLiteral("/refused.orv2");
        QFile::remove(path);
        saveTo(path);
        const QByteArray whole = environment->readFile(path).toUtf8();
        PageState::setAll(window, 0);
        // A save also moves the client dialog's working copy to the main keys, so this one settles
        // set_file.ini for the new state before its content is noted.
        saveTo(folder + QStringLiteral("/state.orv2"));
        QByteArray bytes = whole;
        // The end mark is eight characters long, so this is where the second record starts, at its
        // length field.
        const int second = whole.indexOf("%%%OK^^^") + 8;
        // "no end" cuts just before the end record's length field, so all the records left are
        // whole. The picture's header is given with its length of 16 because it contains NUL
        // bytes, where a plain C string would stop. "large" adds the maximum size in spaces, which
        // puts the total over the limit by the size of the file. "end mark" drops the eight bytes
        // before the second record, and "stray" puts text at that same place.
        if (damage == QLatin1String("cut"))
            bytes = whole.left(whole.size() / 2);
        else if (damage == QLatin1String("no end"))
            bytes = whole.left(whole.lastIndexOf("0011at$boot_end"));
        else if (damage == QLatin1String("nul"))
            bytes[whole.size() / 2] = '\0';
        else if (damage == QLatin1String("png"))
            bytes = QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + whole;
        else if (damage == QLatin1String("json"))
            bytes = "{\"sim_main\": 2}\n";
        else if (damage == QLatin1String("large"))
            bytes = whole + QByteArray(int(SettingsFileFormat::maximumSize), ' ');
        else if (damage == QLatin1String("end mark"))
            bytes = whole.left(second - 8) + whole.mid(second);
        else if (damage == QLatin1String("stray"))
            bytes = whole.left(second) + "junk" + whole.mid(second);
        environment->writeFile(path, bytes);
        if (damage == QLatin1String("unreadable")) {
            // The owner's permissions do not stop root; the memory of a process
            // opens but cannot be read from its start.
            if (geteuid() == 0)
                path = QStringLiteral("/proc/self/mem");
            else
                QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        }

        const QVariantMap before = window->pageValues();
        const QVariantMap clientsBefore = stashedClients();
        const QString setFileBefore = environment->readFile(setFilePath());
        // The window also keeps the records of the file loaded last; a refused file must not
        // replace them.
        const QVector<SettingsFile::Record> loadedBefore = probe(window).settingsFile().records();
        ModalDriver driver(window, {QStringLiteral("file:") + path});
        probe(window).ui()->pushButton_open_settings->click();

        QCOMPARE(driver.messages.size(), 1);
        // Translated first and filled in afterwards, since the translation is looked up by the
        // text with its placeholders. Where the message has a %2, only the part before it is
        // compared.
        QString expected = QCoreApplication::translate("MainWindow", problem.toUtf8().constData())
                                   .arg(QFileInfo(path).fileName());
        if (expected.contains(QLatin1String("%2")))
            expected = expected.left(expected.indexOf(QLatin1String("%2")));
        QVERIFY2(driver.messages.first().contains(expected), qPrintable(driver.messages.first()));
        QCOMPARE(window->pageValues(), before);
        QCOMPARE(stashedClients(), clientsBefore);
        QCOMPARE(environment->readFile(setFilePath()), setFileBefore);
        QCOMPARE(probe(window).settingsFile().records(), loadedBefore);
        // A refusal leaves the loading code early; the loading mark and the running operation must
        // be cleared on that way out too.
        QVERIFY(!probe(window).loadingSettings());
        QCOMPARE(probe(window).currentOperation(), MainWindow::Operation::None);
    }

    // A path that holds no regular file is refused at once with a message
    // naming it; nothing is opened (a pipe without a writer would block the
    // window for good) and nothing changes.
    void pathsThatHoldNoFileAreRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a pipe without a writer") << "pipe";
        QTest::newRow("a device") << "device";
        QTest::newRow("a socket") << "socket";
        QTest::newRow("a folder") << "folder";
    }

    void pathsThatHoldNoFileAreRefused()
    {
        QFETCH(QString, kind);
        QString path = folder + QStringLiteral("/") + kind + QStringLiteral(".orv2");
        // Declared outside the branch so that it keeps listening until the test ends; closing the
        // server would remove the socket from the folder before it is opened.
        QLocalServer socket;
        // Each branch puts something other than a regular file at the path. For the device the
        // path itself changes to /dev/null, so the later checks expect the name "null" in the
        // message.
        if (kind == QLatin1String("pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == QLatin1String("device"))
            path = QStringLiteral("/dev/null");
        else if (kind == QLatin1String("socket"))
            QVERIFY(socket.listen(path));
        else
            QVERIFY(QDir().mkpath(path));
        const QVariantMap before = window->pageValues();
        const QString setFileBefore = environment->readFile(setFilePath());

        QStringList messages;
        if (kind == QLatin1String("folder")) {
            // The file dialog opens a folder instead of choosing it; what it
            // leads to is the load.
            QString problem;
            QVERIFY(!window->loadSettingsFile(path, MainWindow::ValueSource::SettingsFile, &problem));
            messages << problem;
        } else {
            ModalDriver driver(window, {QStringLiteral("file:") + path});
            probe(window).ui()->pushButton_open_settings->click();
            messages = driver.messages;
        }
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().contains(QFileInfo(path).fileName()), qPrintable(messages.first()));
        // That wording would mean the content had been read and judged. The refusal has to come
        // earlier, from the kind of the path.
        QVERIFY2(!messages.first().contains(QCoreApplication::translate("MainWindow", "is not a settings file")),
                 qPrintable(messages.first()));
        QCOMPARE(window->pageValues(), before);
        QCOMPARE(environment->readFile(setFilePath()), setFileBefore);
        QCOMPARE(probe(window).currentOperation(), MainWindow::Operation::None);
        // The pipe must still be in its place, neither removed nor turned into a regular file.
        if (kind == QLatin1String("pipe"))
            QVERIFY(QFileInfo(path).exists() && !QFileInfo(path).isFile());
    }

    // A save, a recording or a log download never writes into a pipe or puts
    // a file in its place.
    void savingOverAPipeIsRefused()
    {
        const QString path = folder + QStringLiteral("/saved-pipe.orv2");
        // No reader is attached, so a plain open for writing would block here. A save that writes
        // a new file and renames it over the path would instead put a regular file where the pipe
        // was, which the type check at the end would catch.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        const QStringList messages = saveTo(path);
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().contains(QFileInfo(path).fileName()), qPrintable(messages.first()));
        QVERIFY(!messages.first().contains(QCoreApplication::translate("MainWindow", "Settings were successfully saved")));
        struct stat status;
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
        QVERIFY(S_ISFIFO(status.st_mode));
        QCOMPARE(probe(window).currentOperation(), MainWindow::Operation::None);
    }

    // A file of the earlier program, its Cyrillic texts in Windows-1251, opens
    // with a notice and shows the values of the same file in UTF-8.
    void fileOfTheEarlierProgram()
    {
        // The texts set next replace two fields of the fixed state. The Cyrillic one is what makes
        // the two encodings differ, since ASCII characters have the same bytes in both.
        PageState::setAll(window, 0);
        probe(window).ui()->lineEdit_id_protocol->setText(QStringLiteral("Привет, мир"));
        probe(window).ui()->lineEdit_phone_number_2->setText(QStringLiteral("+79001234567"));
        const QString utf8Path = folder + QStringLiteral("/current.orv2");
        saveTo(utf8Path);
        const QString text = environment->readFile(utf8Path);
        // What the pages show of the file in its own encoding.
        {
            ModalDriver driver(window, {QStringLiteral("file:") + utf8Path});
            probe(window).ui()->pushButton_open_settings->click();
            QCOMPARE(driver.messages.size(), 1);
        }
        // Taken after opening the UTF-8 file and not before the save, so that it holds what
        // loading leaves on the pages. The same content in the other encoding has to lead to
        // exactly this state.
        const QVariantMap saved = window->pageValues();
        QVERIFY(text.contains(QStringLiteral("Привет, мир")));
        const QString path = folder + QStringLiteral("/earlier.orv2");
        environment->writeFile(path, QTextCodec::codecForName("Windows-1251")->fromUnicode(text));
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        // Makes sure of the premise: the bytes are not valid UTF-8, so decoding them that way
        // gives replacement characters. Otherwise the file would be an ordinary one and no notice
        // could be expected.
        QVERIFY(QString::fromUtf8(earlier.readAll()).contains(QChar::ReplacementCharacter));

        // Fields a file does not hold keep what the pages had: only the file's
        // own values differ.
        probe(window).ui()->lineEdit_id_protocol->setText(QStringLiteral("other"));
        probe(window).ui()->lineEdit_phone_number_2->setText(QStringLiteral("+79000000000"));
        QVERIFY(window->pageValues() != saved);
        ModalDriver driver(window, {QStringLiteral("file:") + path});
        probe(window).ui()->pushButton_open_settings->click();
        // The order counts: the notice about the code page comes first and the message of success
        // last.
        QCOMPARE(driver.messages.size(), 2);
        const QString notice = QCoreApplication::translate(
                "MainWindow", "The file\n%1\nwas written by the earlier program\nand was read in its code page");
        QVERIFY2(driver.messages.first().contains(notice.arg(QStringLiteral("earlier.orv2"))),
                 qPrintable(driver.messages.first()));
        QVERIFY(driver.messages.last().contains(
                QCoreApplication::translate("MainWindow", "The configuration file is successfully\nloaded into the program")));
        QCOMPARE(probe(window).ui()->lineEdit_id_protocol->text(), QStringLiteral("Привет, мир"));
        QCOMPARE(window->pageValues(), saved);
    }

    // Another settings version loads with a warning; an older file that names
    // modem software 2.2 loads as a current one.
    void settingsVersions_data()
    {
        // "end" is put after the records in place of the end record and trailer cut off by the
        // test, and "extra" is a command added before it as a proper record.
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<bool>("warned");
        QTest::newRow("api_ver=21") << "0011at$boot_end%%%OK | api_ver=21" << "" << true;
        // These rows have neither end record nor trailer. The same cut is refused as broken off in
        // refusedFiles; here the orv_soft record is the difference, and the file loads.
        QTest::newRow("orv_soft=2.2-1234, no trailer") << "" << "at$orv_soft=2.2-1234" << false;
        QTest::newRow("orv_soft=2.1-1234, no trailer") << "" << "at$orv_soft=2.1-1234" << true;
    }

    void settingsVersions()
    {
        QFETCH(QString, end);
        QFETCH(QString, extra);
        QFETCH(bool, warned);
        PageState::setAll(window, 0);
        const QString path = folder + QStringLiteral("/version.orv2");
        saveTo(path);
        QString text = environment->readFile(path);
        // Cuts at the length field of the end record, so the text ends with the end mark of the
        // record before it and another record can follow directly.
        text = text.left(text.lastIndexOf(QLatin1String("0011at$boot_end")));
        if (!extra.isEmpty())
            text += SettingsFileFormat::record(extra);
        environment->writeFile(path, (text + end).toUtf8());
        // Puts the other page state over the one just saved; the 77 checked at the end is the
        // return interval that variant 0 wrote to the file.
        PageState::setAll(window, 1);

        ModalDriver driver(window, {QStringLiteral("file:") + path});
        probe(window).ui()->pushButton_open_settings->click();
        QCOMPARE(driver.messages.size(), 1);
        const QString warning = QCoreApplication::translate("MainWindow", "Unsupported version of the set\nfile. Errors may occurred");
        QCOMPARE(driver.messages.first().contains(warning), warned);
        // The window keeps the outcome beyond the message: the settings version counts as
        // supported exactly when no warning was shown.
        QCOMPARE(probe(window).settingsApiSupported(), !warned);
        // Loaded all the same.
        QCOMPARE(probe(window).ui()->spinBox_main_sim_return_interval->value(), 77);
    }

    // --- the save ---

    // "DOCUMENTS/" in a proposed path is the documents folder of the user's
    // home, "HOME/" the home folder: with no folder stored, not the current
    // folder (for a program started from a checkout, the checkout). Without
    // a modem the name is the family's (a connected modem's names:
    // tst_settingsfilesmodem).
    void proposedNames_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("documentsFolder");
        QTest::addColumn<QString>("proposed");
        // Only the folder of a stored path is used again and its file name is dropped. "/a/" ends
        // in a slash and is a folder as a whole, while "x" has no folder part and is treated as if
        // nothing were stored.
        QTest::newRow("nothing stored") << "" << true << "DOCUMENTS/OrvKa(Mi).A_B.orv2";
        QTest::newRow("nothing stored, no documents folder") << "" << false << "HOME/OrvKa(Mi).A_B.orv2";
        QTest::newRow("stored path") << "D:/cfg/old.orv2" << true << "D:/cfg/OrvKa(Mi).A_B.orv2";
        QTest::newRow("stored folder") << "/a/" << true << "/a/OrvKa(Mi).A_B.orv2";
        QTest::newRow("stored name without folder") << "x" << true << "DOCUMENTS/OrvKa(Mi).A_B.orv2";
    }

    void proposedNames()
    {
        QFETCH(QString, stored);
        QFETCH(bool, documentsFolder);
        QFETCH(QString, proposed);
        {
            // The block destroys the QSettings object, which writes the value to prog.ini before
            // the window is asked for its proposal.
            QSettings prog(environment->config(QStringLiteral("prog.ini")), QSettings::IniFormat);
            prog.setValue(QStringLiteral("settings_file_path"), stored);
        }
        // Created only after prog.ini has been written and kept until the comparison is done,
        // because the proposal depends on HOME at the moment it is made.
        const UserHome home(documentsFolder);
        proposed.replace(QStringLiteral("DOCUMENTS/"), home.path() + QStringLiteral("/Documents/"));
        proposed.replace(QStringLiteral("HOME/"), home.path() + QLatin1Char('/'));
        QCOMPARE(window->proposedSettingsFilePath(), proposed);
    }

    // The dialog offers the name in the last folder; cancelling it changes
    // nothing and says nothing.
    void cancelledSave()
    {
        const QString stored = folder + QStringLiteral("/earlier.orv2");
        {
            QSettings prog(environment->config(QStringLiteral("prog.ini")), QSettings::IniFormat);
            prog.setValue(QStringLiteral("settings_file_path"), stored);
        }
        QString offered;
        QString title;
        // The file dialog runs inside the click below, so the test can reach it only from an
        // event. The timer looks every 20 ms until the dialog is the active modal widget, notes
        // what it offers and rejects it.
        QTimer peek;
        peek.setInterval(20);
        connect(&peek, &QTimer::timeout, [&] {
            if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                // "fileNameEdit" is the object name in Qt's own file dialog; a native dialog has
                // no such child. absoluteFilePath() joins a bare name to the dialog's folder and
                // leaves an absolute path as it is.
                offered = dialog->directory().absoluteFilePath(
                        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text());
                title = dialog->windowTitle();
                dialog->reject();
            }
        });
        peek.start();
        // Has no answers to give, as the timer deals with the file dialog; it is there to record a
        // message box, if one appears.
        ModalDriver messages(window, {});
        probe(window).ui()->pushButton_save_settings->click();
        // The folder is that of the stored path, but the name is the proposed one and not the
        // "earlier.orv2" last used.
        QCOMPARE(offered, folder + QStringLiteral("/OrvKa(Mi).A_B.orv2"));
        QCOMPARE(title, QCoreApplication::translate("MainWindow", "Save file"));
        QVERIFY(messages.messages.isEmpty());
        QCOMPARE(iniValue(*environment, QStringLiteral("prog.ini"), QStringLiteral("settings_file_path")).toString(), stored);
        QCOMPARE(probe(window).currentOperation(), MainWindow::Operation::None);
    }

    // The save replaces a file others could read with one only its owner can,
    // says so, and remembers where it went.
    void saveReplacesTheFileOwnerOnly()
    {
        const QString path = folder + QStringLiteral("/replaced.orv2");
        environment->writeFile(path, "old");
        // Qt's permission flags use one hexadecimal digit each for owner, current user, group and
        // others. 0x6644 therefore lets the owner read and write and the rest read, which is mode
        // 644.
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions(0x6644)));
        const QStringList messages = saveTo(path);
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages.first().contains(QCoreApplication::translate("MainWindow", "Settings were successfully saved")));
        QCOMPARE(environment->readFile(path), window->settingsFileContent());
        QCOMPARE(fileMode(path), QStringLiteral("600"));
        QCOMPARE(iniValue(*environment, QStringLiteral("prog.ini"), QStringLiteral("settings_file_path")).toString(), path);
        // The filter also finds names that merely contain "replaced", so a temporary or backup
        // file named after the target would appear beside it.
        QCOMPARE(filesIn(folder).filter(QStringLiteral("replaced")), QStringList{QStringLiteral("replaced.orv2")});
    }

    // A save that cannot be completed says why and leaves the old file whole.
    void failedSavesLeaveTheOldFile_data()
    {
        // A limit of 0 means that none is set. The first two rows fail because the folder cannot
        // be used, the third in the middle of writing.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("fileSizeLimit");
        QTest::newRow("missing folder") << "missing/a.orv2" << 0;
        QTest::newRow("a file in the folder's place") << "blocker/a.orv2" << 0;
        // Small enough to be hit for certain: 245 records with four length digits and an end mark
        // of eight characters already come to about 2900 bytes before their commands.
        QTest::newRow("file-size limit") << "limited.orv2" << 2048;
    }

    void failedSavesLeaveTheOldFile()
    {
        QFETCH(QString, name);
        QFETCH(int, fileSizeLimit);
        const QString path = folder + QLatin1Char('/') + name;
        const QByteArray old = "the old file";
        environment->writeFile(folder + QStringLiteral("/blocker"), "a file");
        // Only the third row has a folder to put an old file in; in the others the parent does not
        // exist or is the blocker file, so no old file is made and its content is not compared
        // later.
        if (QFileInfo(path).dir().exists())
            environment->writeFile(path, old);
        const QStringList before = filesIn(folder);

        struct rlimit saved;
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        if (fileSizeLimit) {
            // A copy in which only the soft limit is lowered. The hard limit stays as it was, so
            // the process may raise the soft one again without special rights.
            struct rlimit limited = saved;
            limited.rlim_cur = rlim_t(fileSizeLimit);
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        }
        const QStringList messages = saveTo(path);
        // Restored straight after the save and before the messages are checked: a failing check
        // returns from the test, and the limit would then hold for all later writes of the
        // process.
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &saved), 0);

        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().contains(QFileInfo(path).fileName()), qPrintable(messages.first()));
        QVERIFY(!messages.first().contains(QCoreApplication::translate("MainWindow", "Settings were successfully saved")));
        if (QFileInfo(path).isFile())
            QCOMPARE(environment->readFile(path).toUtf8(), old);
        // The listing includes hidden files, so a partly written temporary file left behind by the
        // failed save would show here.
        QCOMPARE(filesIn(folder), before);
        QCOMPARE(probe(window).currentOperation(), MainWindow::Operation::None);
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the generated moc
// code has to be included after it.
TARVELO_MAIN_WINDOW_TEST_MAIN(SettingsFilesTest)
#include "tst_settingsfiles.moc"
