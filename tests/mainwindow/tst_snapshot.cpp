// The snapshot of the pages in set_file.ini and the change check, on the real
// main window without a modem: which keys are written, how each rule compares,
// and what the file holds.
#include "changemarker.h"
#include "toolbarwindow.h"
#include "ui_mainwindow.h"

#include "app/setfile.h"
#include "dialogs/clientsettings.h"
#include "dialogs/eventschedule.h"
#include "dialogs/serveraccesssettings.h"
#include "dialogs/serveraccessvalues.h"
#include "link/modemidentity.h"
#include "link/settingsfile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimeEdit>
#include <QtTest>

#include <functional>
#include <sys/stat.h>

using Edit = std::function<void(MainWindow *)>;
// Lets a std::function travel through the data columns and QFETCH, which store their values as
// QVariant. It has to stand outside any namespace and before the first addColumn<Edit>.
Q_DECLARE_METATYPE(Edit)

namespace {

// Finds a widget by type and object name, and ends the whole run with its name when there is none.
// A renamed widget is thus reported at once and not met as a null pointer in some later step.
template<typename Widget>
Widget *widget(MainWindow *window, const QString &name)
{
    auto *found = window->findChild<Widget *>(name);
    if (!found)
        qFatal("no widget %s", qPrintable(name));
    return found;
}

// Asking for the base class finds push buttons, check boxes and radio buttons alike, so callers
// need the name but not the exact type.
QAbstractButton *button(MainWindow *window, const QString &name)
{
    return widget<QAbstractButton>(window, name);
}

QLineEdit *lineEdit(MainWindow *window, const QString &name)
{
    return widget<QLineEdit>(window, name);
}

QComboBox *combo(MainWindow *window, const QString &name)
{
    return widget<QComboBox>(window, name);
}

// Compares the pages with the file as it stands now and gives the name of the first mismatch in
// the table's order, or an empty string. Most names are keys of the file; a few stand for a group
// or a text that has no key of its own, such as "server access", "clients" and "SMS password".
// Whether the window's marker follows is a separate question, asked with checkMarks.
QString firstDifference(MainWindow *window)
{
    return window->settingsTable().firstDifference(*openSetFile());
}

// Changes the file behind the window's back, to make a state no edit of the pages would give. An
// invalid QVariant removes the key, which is not the same as storing an empty text.
void setStoredValue(const QString &key, const QVariant &value)
{
    auto settings = openSetFile();
    if (value.isValid())
        settings->setValue(key, value);
    else
        settings->remove(key);
    // The change goes to the file before the settings object ends, so the window's next look at
    // the file meets it.
    syncSettingsFile(*settings);
}

QVariant storedValue(const QString &key)
{
    // Opened anew on each call, so the value is the one in force now. A missing key gives an
    // invalid QVariant.
    return openSetFile()->value(key);
}

// set_file.ini as a later run reads it: a copy at a path this process has not
// cached, opened as the program opens the file.
std::unique_ptr<QSettings> setFileReadAfresh(const QString &copyPath)
{
    // QFile::copy does not overwrite, so a copy from an earlier call has to go first, or the old
    // content would be read.
    QFile::remove(copyPath);
    QFile::copy(setFilePath(), copyPath);
    auto settings = std::make_unique<QSettings>(copyPath, QSettings::IniFormat);
    // The codec has to be set before the first value is read, or the Cyrillic texts in the file
    // would come back garbled.
    settings->setIniCodec("UTF-8");
    return settings;
}

// Every key of the snapshot in its order, as the key tables of the settings
// pages list them; the server-access dialog's 46 between srv_ipsms and
// ping_set1.
QStringList keysOfTheKeyTables(bool withServerAccess)
{
    // The order counts as much as the names: the list is compared as it stands with the keys the
    // table reports as written. A new key belongs at the place where its page's table has it.
    QStringList k;
    // Appends one pattern for a run of numbers, both ends included: "client_%1_en" from 1 to 5
    // gives client_1_en up to client_5_en. Keys made this way are grouped by pattern, while the
    // nested loops further down group them by number.
    const auto family = [&k](const QString &pattern, int from, int to) {
        for (int n = from; n <= to; ++n)
            k << pattern.arg(n);
    };
    k << "api_cmd_ver" << "api_cmd_hard" << "sync_time_with_pc" << "current_time_hh" << "current_time_mm"
      << "current_date" << "sim_main" << "sim_operator1" << "sim_operator2" << "sim_rtn" << "sim_chg" << "sim_roam1"
      << "sim_roam2" << "sim_pin1" << "sim_pin2" << "sim_gpio" << "gsm_range" << "serv_clnt_en";
    family("connection_%1", 1, 5);
    family("client_%1_en", 1, 5);
    k << "srv_port" << "srv_intf0" << "srv_ipsms";
    // The dialog's own keys: srv_ident and nine patterns for five connections, 1 + 9 * 5 = 46. The
    // settings table does not report them among the keys it writes, though they are in the file,
    // so the caller chooses whether they belong in the list.
    if (withServerAccess) {
        k << "srv_ident";
        for (const char *pattern : {"srv_intf%1", "srv_ip_ident_on%1", "srv_ip_ident%1", "srv_enable_ip_%1",
                                    "srv_ip_ident_%1", "srv_pwd_ident_on%1", "srv_pwd_ident%1", "srv_enable_pwd_%1",
                                    "srv_pwd_ident_%1"})
            family(QLatin1String(pattern), 1, 5);
    }
    family("ping_set%1", 1, 2);
    family("ping_ip%1", 1, 2);
    k << "err_check" << "err_atp" << "ping_sms_en" << "ping_sms_intv" << "ping_sms_num" << "qel_pwd_text" << "id_en"
      << "id_text1" << "wait_srv_msg_on" << "wait_srv_msg_first_id" << "wait_srv_msg_first_srv_msg" << "id_srv_any_str"
      << "id_srv_custom_str" << "id_text2" << "keep_alive_en" << "keep_alive_mm" << "keep_alive_ss" << "keep_alive_text";

    // GPIO 1 to 3 have 17 keys each, with all keys of one GPIO together before the next GPIO
    // starts.
    for (int n = 1; n <= 3; ++n) {
        for (const char *pattern : {"gpio_dir%1", "gpio_pull%1", "gpio_lvl%1", "gpio_output_type%1", "gpio_save%1",
                                    "gpio_pulse_width%1", "gpio_status_send%1", "gpio_min_pulse_ss_width%1",
                                    "gpio_min_pulse_ms_width%1", "gpio_sms_en%1", "gpio_trigger%1", "gpio_sms_text%1",
                                    "gpio_sms_num%1", "gpio_alg_in%1", "gpio_alg_out%1", "gpio_data_absence%1",
                                    "gpio_pulse_counter%1"})
            k << QString::fromLatin1(pattern).arg(n);
    }
    k << "gpio_vcc4";
    // GPIO 4 to 8 have 6 keys each. With the 51 above, gpio_vcc4 and the 22 keys of the ADC and
    // the ports that follow, this part has 51 + 1 + 30 + 22 = 104.
    for (int n = 4; n <= 8; ++n) {
        for (const char *pattern : {"gpio_lvl%1", "gpio_output_type%1", "gpio_save%1", "gpio_pulse_width%1",
                                    "gpio_alg_out%1", "gpio_data_absence%1"})
            k << QString::fromLatin1(pattern).arg(n);
    }
    k << "adc_set" << "adc_vol" << "adc_curr" << "adc_period_hh" << "adc_period_mm" << "adc_period_ss"
      << "adc_period_count" << "port_baud1" << "port_data_b1" << "port_stop_b1" << "port_parity1" << "port_baud2"
      << "port_data_b2" << "port_stop_b2" << "port_parity2" << "port_flow2" << "port_mode" << "port_capt0"
      << "port_capt1" << "port_dsize0" << "port_dsize1" << "modbus_set0";

    // The amount comes first, then 12 keys for each of the 32 rows, used or not: 1 + 32 * 12 =
    // 385.
    k << "event_amount";
    for (int n = 1; n <= 32; ++n) {
        for (const char *pattern : {"event_type%1", "event_sim%1", "event_srv_on%1", "event_srv_off%1", "event_wdt%1",
                                    "event_gpio%1", "event_sleep_mode%1", "event_schedule%1", "event_schedule_week_%1",
                                    "event_schedule_day_%1", "event_schedule_hours_%1", "event_schedule_minutes_%1"})
            k << QString::fromLatin1(pattern).arg(n);
    }

    // The second %1 is added after arg() has filled in the row number, because arg() would replace
    // both if they stood in one string. Row 9 gives "tel9_group_%1", and family then fills in 1 to
    // 14. With the numbers and notes below that is 14 * 14 + 14 + 14 = 224.
    for (int number = 1; number <= 14; ++number)
        family(QStringLiteral("tel%1_group_").arg(number) + QStringLiteral("%1"), 1, 14);
    family("phone_number_%1", 1, 14);
    family("phone_number_note_%1", 1, 14);

    k << "csd_enable" << "csd_any_number" << "csd_number" << "csd_interface" << "sms_password" << "sms_text"
      << "sms_resending_timeout" << "sms_counter_value_reset" << "sms_add_time" << "sms_counter" << "sms_ext_for_gpio"
      << "wait_word" << "wait_interval_enable" << "wait_interval";
    // Five numbered profiles and the server's, 15 keys each. The server's power key is spelled out
    // as wait_power_server, while its other keys end in or contain "srv".
    for (const QString profile : {"1", "2", "3", "4", "5", "srv"}) {
        k << (profile == "srv" ? QStringLiteral("wait_power_server") : "wait_power_" + profile);
        for (const char *pattern : {"wait_on_call_%1_enable", "wait_on_call_%1", "wait_off_call_%1_enable",
                                    "wait_off_call_%1", "wait_runtime_hh_%1", "wait_runtime_mm_%1",
                                    "wait_period_hh_%1", "wait_period_mm_%1", "wait_gpio1_active_%1",
                                    "wait_gpio1_passive_%1", "wait_gpio2_active_%1", "wait_gpio2_passive_%1",
                                    "wait_gpio3_active_%1", "wait_gpio3_passive_%1"})
            k << QString::fromLatin1(pattern).arg(profile);
    }
    // These 8 close the list: 14 keys before the profiles, 6 * 15 = 90 in them and 8 here make the
    // last 112. The five keys for external supply and leader byte are among them because the
    // snapshot writes them when no modem is known.
    k << "wdt_interval" << "phone_group_reboot" << "bt_set" << "ups_sms_en" << "ups_sms_num" << "ups_status_send"
      << "lb_code" << "lb_delay";
    return k;
}

bool ownerOnly(const QString &path)
{
    struct stat info {};
    // The permission bits must be exactly 0600, so 0640 fails, and so does 0400. A file that is
    // not there fails as well.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && (info.st_mode & 0777) == 0600;
}

} // namespace

// One window serves the whole class. init() resets the modem's identity and the counter flags, but
// the widgets keep what earlier cases and rows put in them. A case whose result hangs on a
// widget's value therefore sets that value before it takes its snapshot.
class SnapshotTest : public QObject
{
    Q_OBJECT

private:
    TestEnvironment m_environment;
    MainWindow *m_window = nullptr;

    // Opens a settings file of that content as the open button does, without
    // its dialogs.
    bool openSettings(const QString &content)
    {
        const QString path = m_environment.home() + QStringLiteral("/events.orv2");
        // Written as UTF-8, so texts outside ASCII in the content reach the loader whole.
        m_environment.writeFile(path, content.toUtf8());
        QString problem;
        // The reason for a refusal goes to the test's output, since the caller gets just a bool.
        const bool opened = m_window->loadSettingsFile(path, MainWindow::ValueSource::SettingsFile, &problem);
        if (!opened)
            qWarning("%s", qPrintable(problem));
        return opened;
    }

    // The content with all 32 event rows used, the rows given holding these
    // records (the modem's six numbers), the others an empty schedule.
    bool openWithEvents(QString content, const QMap<int, QString> &records)
    {
        for (int row = 1; row <= 32; ++row) {
            // Matches the whole record of one row, with the four digits in front of the command.
            // The equals sign keeps row 1 from matching rows 10 to 19, and [^%]* keeps the match
            // from running on into a later record.
            const QRegularExpression record(QStringLiteral("\\d{4}at\\$rtc_event%1=[^%]*%%%OK\\^\\^\\^").arg(row));
            // A row with no record to replace fails the call; going on would open a file that
            // lacks the schedule the case asked for.
            if (!content.contains(record))
                return false;
            // SettingsFileFormat::record builds the new record together with what frames it, so
            // numbers of another length do not leave a stale prefix. Rows not in the map get
            // "1,0,0,0,0,0".
            content.replace(record, SettingsFileFormat::record(QStringLiteral("at$rtc_event%1=").arg(row)
                                                               + records.value(row, QStringLiteral("1,0,0,0,0,0"))));
        }
        return openSettings(content);
    }

    // A snapshot with tracking on, as the end of a read leaves it.
    void startTracking()
    {
        // This takes the snapshot and turns the tracking on, so the file and the pages must agree
        // afterwards. The three checks hold that starting point: tracking on, nothing changed,
        // write button not marked. When one fails it leaves this helper only, and the case goes
        // on.
        m_window->activateCheckChangedSet();
        QVERIFY(probe(m_window).checkChangedEnabled());
        QVERIFY(!probe(m_window).settingsChanged());
        QVERIFY(!probe(m_window).ui()->pushButton_write_settings->isChecked());
    }

private slots:
    void initTestCase()
    {
        // English is the language in force, as a user who chose it left it.
        QSettings(m_environment.config(QStringLiteral("prog.ini")), QSettings::IniFormat)
                .setValue(QStringLiteral("language"), QStringLiteral("en"));
        m_window = startMainWindow(m_environment);
        QCOMPARE(probe(m_window).modelCode(), 0);
    }

    void init()
    {
        // Runs before each data row too, so a row that arranges another model does not pass it on
        // to the next one. NoModel is the state in which the snapshot writes its full set of keys.
        probe(m_window).arrangeModemIdentity(NoModel, 0, 0);
        // No counter reset an earlier case asked for is pending.
        m_window->clearCounterResetFlags();
    }

    void cleanupTestCase() { retireMainWindow(m_window); }

    // With no modem the snapshot writes every key of the key tables, in their
    // order, and nothing else; the dialog keeps its keys in theirs.
    void aSnapshotWritesEveryKey()
    {
        // A snapshot does not remove keys it does not write, so a key left from an older file
        // would show up in allKeys() below as if it had been written now.
        QFile::remove(setFilePath());
        QVERIFY(!QFile::exists(setFilePath()));
        QVERIFY(m_window->saveUiToSetFile());

        const QStringList keys = keysOfTheKeyTables(true);
        // One number for each group of the list, from the SIM page's 18 to the 112 at the end, 924
        // in all. When a key is added, the term that no longer fits shows where it went in.
        QCOMPARE(keys.size(), 18 + 10 + 3 + 46 + 22 + 104 + 385 + 224 + 112);
        // A set drops duplicates, so equal sizes mean that no key is listed twice.
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
        QStringList written = openSetFile()->allKeys();
        // allKeys() does not give the order of writing, so both lists are sorted and compared by
        // content. The order is checked after that, through keysWritten().
        written.sort();
        QStringList expected = keys;
        expected.sort();
        QCOMPARE(written, expected);
        QCOMPARE(m_window->settingsTable().keysWritten(), keysOfTheKeyTables(false));
        // The dialog's 46 keys form one unbroken run that starts at srv_ident, in the order the
        // dialog itself gives.
        QCOMPARE(keys.mid(keys.indexOf("srv_ident"), 46), ServerAccess::allKeys());
    }

    void theCommandSetFollowsTheModel_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("commandSet");
        // Without a modem the set is 21, the same as for models 21 and 31; 41 and 42 each have
        // their own.
        QTest::newRow("no modem") << 0 << 21;
        QTest::newRow("OrvKa") << 21 << 21;
        QTest::newRow("OrvLo") << 31 << 21;
        QTest::newRow("OrvMi") << 41 << 41;
        QTest::newRow("OrvNu") << 42 << 42;
    }

    void theCommandSetFollowsTheModel()
    {
        QFETCH(int, model);
        QFETCH(int, commandSet);
        // The snapshot is taken while no model is known. The model and hardware put in after it
        // make both api_cmd values differ from the stored ones, and this must not count as a
        // change.
        startTracking();
        // Another model is no edit of the pages.
        probe(m_window).arrangeModemIdentity(model, 7.9f, 0);
        QVERIFY(!checkMarks(m_window));
        QVERIFY(m_window->saveUiToSetFile());
        // The second snapshot stores what follows from the new model: for model 31 the command set
        // 21, for model 42 the set 42.
        QCOMPARE(storedValue(QStringLiteral("api_cmd_ver")).toInt(), commandSet);
        QCOMPARE(storedValue(QStringLiteral("api_cmd_hard")).toFloat(), 7.9f);
    }

    // Each row: the page before the snapshot, an edit after it, and the first
    // difference the check then finds (none: nothing marked).
    void rulesOfTheCheck_data()
    {
        // The type of each value put into a row has to be the column's type exactly. That is why
        // the lambdas are wrapped in Edit(...) or held in an Edit variable: a bare lambda has a
        // type of its own.
        QTest::addColumn<Edit>("before");
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QString>("difference");
        const Edit nothing = [](MainWindow *) {};

        QTest::newRow("clock fields") << nothing << Edit([](MainWindow *w) {
            // The fields are moved on from what they show, so they surely differ from the
            // snapshot. addSecs wraps at midnight, 23:30 becoming 00:30, and that still is another
            // time. None of the three fields is compared, since a clock runs on by itself.
            probe(w).ui()->timeEdit_current_time_hh->setTime(probe(w).ui()->timeEdit_current_time_hh->time().addSecs(3600));
            probe(w).ui()->timeEdit_current_time_mm->setTime(probe(w).ui()->timeEdit_current_time_mm->time().addSecs(60));
            probe(w).ui()->dateTimeEdit_current_date->setDate(probe(w).ui()->dateTimeEdit_current_date->date().addDays(3));
        }) << QString();
        QTest::newRow("clock follows the PC") << nothing << Edit([](MainWindow *w) {
            probe(w).ui()->pushButton_sync_time_with_pc->toggle();
        }) << "sync_time_with_pc";

        // Known PINs are stored with both change buttons off, so the rows below can tell an edited
        // PIN from an unedited one.
        const Edit pinButtonsOff = [](MainWindow *w) {
            probe(w).ui()->pushButton_not_change_pin1->setChecked(false);
            probe(w).ui()->pushButton_not_change_pin2->setChecked(false);
            probe(w).ui()->lineEdit_pin_sim1->setText(QStringLiteral("1111"));
            probe(w).ui()->lineEdit_pin_sim2->setText(QStringLiteral("2222"));
        };
        // 4711 differs from the 1111 of the snapshot, but while the button is off the PIN is not
        // to be changed, so it is not compared.
        QTest::newRow("PIN typed, button off") << pinButtonsOff << Edit([](MainWindow *w) {
            probe(w).ui()->lineEdit_pin_sim1->setText(QStringLiteral("4711"));
            probe(w).ui()->lineEdit_pin_sim2->setText(QStringLiteral("4712"));
        }) << QString();
        // The button is no setting itself: switched on with the PIN still at 2222, it leaves
        // nothing different.
        QTest::newRow("PIN button on, PIN as at the snapshot") << pinButtonsOff << Edit([](MainWindow *w) {
            probe(w).ui()->pushButton_not_change_pin2->setChecked(true);
        }) << QString();
        // Both together count: the button is on and 4712 is not the 2222 of the snapshot.
        QTest::newRow("PIN typed, then its button on") << pinButtonsOff << Edit([](MainWindow *w) {
            probe(w).ui()->lineEdit_pin_sim2->setText(QStringLiteral("4712"));
            probe(w).ui()->pushButton_not_change_pin2->setChecked(true);
        }) << "sim_pin2";

        // The starting point of the three rows: an empty field and the change button off.
        const Edit newPasswordOn = [](MainWindow *w) {
            probe(w).ui()->lineEdit_service_mode_password->clear();
            probe(w).ui()->pushButton_change_service_mode_password->setChecked(false);
        };
        // Asking for a new password without typing one is no change yet. The next row shows that
        // one character is enough.
        QTest::newRow("new service password empty") << newPasswordOn << Edit([](MainWindow *w) {
            probe(w).ui()->pushButton_change_service_mode_password->setChecked(true);
        }) << QString();
        // This password has no key in the file, so the difference has a name of its own and no
        // stored value to compare with. It stays pending through a new snapshot as long as the
        // button is on.
        QTest::newRow("new service password, one character") << newPasswordOn << Edit([](MainWindow *w) {
            probe(w).ui()->pushButton_change_service_mode_password->setChecked(true);
            probe(w).ui()->lineEdit_service_mode_password->setText(QStringLiteral("x"));
        }) << "service-mode password";
        QTest::newRow("new service password typed, button off") << newPasswordOn << Edit([](MainWindow *w) {
            probe(w).ui()->lineEdit_service_mode_password->setText(QStringLiteral("x"));
        }) << QString();

        const Edit sim1 = [](MainWindow *w) { probe(w).ui()->radioButton_main_sim1->setChecked(true); };
        QTest::newRow("SIM 2 after SIM 1") << sim1 << Edit([](MainWindow *w) {
            probe(w).ui()->radioButton_main_sim2->setChecked(true);
        }) << "sim_main";
        // A stored "3" counts as SIM 2, so choosing SIM 2 is no change against it. The value is
        // put in after the snapshot, because the page itself would store 2.
        QTest::newRow("SIM 2 after a stored 3") << sim1 << Edit([](MainWindow *w) {
            setStoredValue(QStringLiteral("sim_main"), QStringLiteral("3"));
            probe(w).ui()->radioButton_main_sim2->setChecked(true);
        }) << QString();
        // With sim_main missing there is nothing to differ from, and SIM 2 is not marked. Most
        // compared keys behave the other way, as the row "a missing key" near the end shows.
        QTest::newRow("SIM 2, no SIM stored") << sim1 << Edit([](MainWindow *w) {
            setStoredValue(QStringLiteral("sim_main"), QVariant());
            probe(w).ui()->radioButton_main_sim2->setChecked(true);
        }) << QString();
        QTest::newRow("network range of the shown list") << Edit([](MainWindow *w) {
            probe(w).ui()->stackedWidget_net_range->setCurrentIndex(1);
        }) << Edit([](MainWindow *w) {
            // Each box goes to row 0 or 1, whichever it is not on, so both surely change whatever
            // an earlier row left in them. The two boxes share the one key gsm_range.
            probe(w).ui()->comboBox_network_mode_4G->setCurrentIndex(probe(w).ui()->comboBox_network_mode_4G->currentIndex() == 0 ? 1 : 0);
            probe(w).ui()->comboBox_network_mode_3G->setCurrentIndex(probe(w).ui()->comboBox_network_mode_3G->currentIndex() == 0 ? 1 : 0);
        }) << "gsm_range";

        // The switch has a key, client_3_en, that is written with the snapshot but left out of the
        // check.
        QTest::newRow("client switched, not compared") << nothing << Edit([](MainWindow *w) {
            probe(w).ui()->pushButton_enable_client_3->toggle();
        }) << QString();
        QTest::newRow("server connections shown") << nothing << Edit([](MainWindow *w) {
            probe(w).ui()->lineEdit_server_clients_enabled->setText(probe(w).ui()->lineEdit_server_clients_enabled->text() + "1");
        }) << "serv_clnt_en";

        // Row 1 or 2 is chosen, whichever is not set, so it is a real change. The result names the
        // dialog as a whole and not the key srv_ident.
        QTest::newRow("server access: the identification") << nothing << Edit([](MainWindow *w) {
            auto *identifier = probe(w).serverAccessSettings()->findChild<QComboBox *>(QStringLiteral("comboBox_server_identifier"));
            identifier->setCurrentIndex(identifier->currentIndex() == 1 ? 2 : 1);
        }) << "server access";
        // The connection is switched off before the snapshot, so the switch itself is equal and
        // the typed address is what the check has to pass over.
        QTest::newRow("server access: the IP of a connection switched off") << Edit([](MainWindow *w) {
            probe(w).serverAccessSettings()->findChild<QAbstractButton *>(QStringLiteral("checkBox_enable_ip_1"))->setChecked(false);
        }) << Edit([](MainWindow *w) {
            probe(w).serverAccessSettings()->findChild<QLineEdit *>(QStringLiteral("lineEdit_ip_identifier_1"))
                    ->setText(QStringLiteral("10.9.8.7"));
        }) << QString();

        const Edit pingOff = [](MainWindow *w) { probe(w).ui()->checkBox_ping_ipp1->setChecked(false); };
        // The host counts only while its own check box is on. With the box off before and after,
        // the typed address is ignored.
        QTest::newRow("ping host while its check is off") << pingOff << Edit([](MainWindow *w) {
            probe(w).ui()->lineEdit_ping_ip1->setText(QStringLiteral("10.0.0.1"));
        }) << QString();
        QTest::newRow("ping check on") << pingOff << Edit([](MainWindow *w) {
            probe(w).ui()->checkBox_ping_ipp1->setChecked(true);
        }) << "ping_set1";
        // The second host with its box on, the counterpart of the first row: here the same kind of
        // edit is found.
        QTest::newRow("ping host while its check is on") << Edit([](MainWindow *w) {
            probe(w).ui()->checkBox_ping_ipp2->setChecked(true);
        }) << Edit([](MainWindow *w) { probe(w).ui()->lineEdit_ping_ip2->setText(QStringLiteral("10.0.0.2")); })
                                                         << "ping_ip2";

        // With any string accepted, the text of the custom one has no effect, so typing there is
        // no change.
        QTest::newRow("server string, any string chosen") << Edit([](MainWindow *w) {
            probe(w).ui()->radioButton_id_server_any_string->setChecked(true);
        }) << Edit([](MainWindow *w) { probe(w).ui()->lineEdit_id_server_string->setText(QStringLiteral("HELLO")); })
                                                          << QString();

        const Edit keepAliveOff = [](MainWindow *w) { probe(w).ui()->checkBox_enable_keep_alive->setChecked(false); };
        QTest::newRow("keep-alive off hides its period and text") << keepAliveOff << Edit([](MainWindow *w) {
            probe(w).ui()->spinBox_period_send_keep_alive_mm->setValue(probe(w).ui()->spinBox_period_send_keep_alive_mm->value() + 1);
            probe(w).ui()->lineEdit_keep_alive_text->setText(QStringLiteral("ping"));
        }) << QString();
        QTest::newRow("keep-alive on again compares them") << keepAliveOff << Edit([](MainWindow *w) {
            // The stored switch is set to on by hand, so that it agrees with the box. Otherwise
            // keep_alive_en, which comes earlier in the order, would be the first difference and
            // hide the text this row is about.
            setStoredValue(QStringLiteral("keep_alive_en"), true);
            probe(w).ui()->checkBox_enable_keep_alive->setChecked(true);
            probe(w).ui()->lineEdit_keep_alive_text->setText(QStringLiteral("pong"));
        }) << "keep_alive_text";

        const Edit gpio2SmsOff = [](MainWindow *w) { probe(w).ui()->checkBox_enable_sms_gpio2->setChecked(false); };
        // Text, trigger and phone number all change, and none of them counts as long as the SMS of
        // GPIO 2 is off in both states.
        QTest::newRow("GPIO SMS settings while its SMS is off") << gpio2SmsOff << Edit([](MainWindow *w) {
            probe(w).ui()->lineEdit_sms_gpio2->setText(QStringLiteral("Door"));
            probe(w).ui()->comboBox_front_trigger_gpio2->setCurrentIndex(1);
            probe(w).ui()->comboBox_phone_number_gpio2->setCurrentIndex(3);
        }) << QString();
        // "Door" against "door": the texts are compared with their case.
        QTest::newRow("GPIO SMS text while its SMS is on") << Edit([](MainWindow *w) {
            probe(w).ui()->checkBox_enable_sms_gpio2->setChecked(true);
            probe(w).ui()->lineEdit_sms_gpio2->setText(QStringLiteral("Door"));
        }) << Edit([](MainWindow *w) { probe(w).ui()->lineEdit_sms_gpio2->setText(QStringLiteral("door")); })
                                                          << "gpio_sms_text2";
        // The check compares values and keeps no history of edits, so a text that ends up as it
        // was leaves nothing marked.
        QTest::newRow("GPIO SMS text typed back as it was") << Edit([](MainWindow *w) {
            probe(w).ui()->checkBox_enable_sms_gpio2->setChecked(true);
            probe(w).ui()->lineEdit_sms_gpio2->setText(QStringLiteral("Door"));
        }) << Edit([](MainWindow *w) {
            probe(w).ui()->lineEdit_sms_gpio2->setText(QStringLiteral("Door "));
            probe(w).ui()->lineEdit_sms_gpio2->setText(QStringLiteral("Door"));
        }) << QString();
        // No edit at all: row 2 of this box is stored as 3, so the check must apply the same
        // conversion, or the page would differ from its own snapshot.
        QTest::newRow("GPIO 1 in sleep mode") << Edit([](MainWindow *w) {
            probe(w).ui()->comboBox_gpio1_oper_alg_in->setCurrentIndex(2);
        }) << nothing << QString();

        const Edit csdOff = [](MainWindow *w) { probe(w).ui()->checkBox_csd_enable->setChecked(false); };
        // With CSD off, neither the any-number switch nor the number nor the interface is
        // compared.
        QTest::newRow("CSD settings while CSD is off") << csdOff << Edit([](MainWindow *w) {
            probe(w).ui()->checkBox_phone_number_any->toggle();
            probe(w).ui()->comboBox_phone_number_csd->setCurrentIndex(5);
            probe(w).ui()->comboBox_csd_interface->setCurrentIndex(2);
        }) << QString();
        // CSD is on here, but with any number allowed the chosen one has no effect and is passed
        // over.
        QTest::newRow("CSD number while any number may call") << Edit([](MainWindow *w) {
            probe(w).ui()->checkBox_csd_enable->setChecked(true);
            probe(w).ui()->checkBox_phone_number_any->setChecked(true);
        }) << Edit([](MainWindow *w) { probe(w).ui()->comboBox_phone_number_csd->setCurrentIndex(6); }) << QString();
        // Both conditions are met now, and the box is put on row 0 first, so that row 6 is sure to
        // be a change.
        QTest::newRow("CSD number while one group may call") << Edit([](MainWindow *w) {
            probe(w).ui()->checkBox_csd_enable->setChecked(true);
            probe(w).ui()->checkBox_phone_number_any->setChecked(false);
            probe(w).ui()->comboBox_phone_number_csd->setCurrentIndex(0);
        }) << Edit([](MainWindow *w) { probe(w).ui()->comboBox_phone_number_csd->setCurrentIndex(6); }) << "csd_number";

        QTest::newRow("SMS password while its change is off") << Edit([](MainWindow *w) {
            probe(w).ui()->checkBox_sms_password_change->setChecked(false);
        }) << Edit([](MainWindow *w) { probe(w).ui()->lineEdit_sms_password->setText(QStringLiteral("abc")); }) << QString();
        // Switch on and "abc" stored, the starting point for the four rows that follow.
        const Edit smsPasswordOn = [](MainWindow *w) {
            probe(w).ui()->checkBox_sms_password_change->setChecked(true);
            probe(w).ui()->lineEdit_sms_password->setText(QStringLiteral("abc"));
        };
        // A password is compared exactly: one letter's case counts, and so does the trailing space
        // in the next row. The text is reported as "SMS password".
        QTest::newRow("SMS password, one letter's case") << smsPasswordOn << Edit([](MainWindow *w) {
            probe(w).ui()->lineEdit_sms_password->setText(QStringLiteral("abC"));
        }) << "SMS password";
        QTest::newRow("SMS password, a trailing space") << smsPasswordOn << Edit([](MainWindow *w) {
            probe(w).ui()->lineEdit_sms_password->setText(QStringLiteral("abc "));
        }) << "SMS password";
        QTest::newRow("SMS password, same bytes") << smsPasswordOn << Edit([](MainWindow *w) {
            probe(w).ui()->lineEdit_sms_password->setText(QStringLiteral("abc"));
        }) << QString();
        // The switch is compared on its own and reported by its key sms_password, which tells this
        // difference from one in the password's text.
        QTest::newRow("SMS password change switched") << smsPasswordOn << Edit([](MainWindow *w) {
            probe(w).ui()->checkBox_sms_password_change->setChecked(false);
        }) << "sms_password";

        // The interval is ignored while its switch is off. The row leaves 77 in the field, so the
        // next one uses 78 to be sure of a change.
        QTest::newRow("sleep interval while its switch is off") << Edit([](MainWindow *w) {
            probe(w).ui()->checkBox_wait_interval->setChecked(false);
        }) << Edit([](MainWindow *w) { probe(w).ui()->lineEdit_wait_interval->setValue(77); }) << QString();
        QTest::newRow("sleep interval while its switch is on") << Edit([](MainWindow *w) {
            probe(w).ui()->checkBox_wait_interval->setChecked(true);
        }) << Edit([](MainWindow *w) { probe(w).ui()->lineEdit_wait_interval->setValue(78); }) << "wait_interval";
        // Boxes 3 and 6 stand for a numbered profile and the server's, and the rule is the same
        // for both: a group counts only while its own switch is on.
        QTest::newRow("wake-up call group while its switch is off") << Edit([](MainWindow *w) {
            probe(w).ui()->checkBox_wait_on_call_3->setChecked(false);
            probe(w).ui()->checkBox_wait_off_call_6->setChecked(false);
        }) << Edit([](MainWindow *w) {
            probe(w).ui()->comboBox_wait_on_call_3->setCurrentIndex(4);
            probe(w).ui()->comboBox_wait_off_call_6->setCurrentIndex(4);
        }) << QString();
        // The widgets number the server's profile 6, but its keys carry "srv".
        QTest::newRow("server profile's call group while its switch is on") << Edit([](MainWindow *w) {
            probe(w).ui()->checkBox_wait_off_call_6->setChecked(true);
        }) << Edit([](MainWindow *w) { probe(w).ui()->comboBox_wait_off_call_6->setCurrentIndex(5); }) << "wait_off_call_srv";
        // Unlike the call groups, a profile's times are compared even while its power switch is
        // off.
        QTest::newRow("a profile's run time while its power switch is off") << Edit([](MainWindow *w) {
            probe(w).ui()->checkBox_wait_power_4->setChecked(false);
        }) << Edit([](MainWindow *w) { probe(w).ui()->spinBox_wait_runtime_mm_4->setValue(33); }) << "wait_runtime_mm_4";
        QTest::newRow("the server profile's power") << nothing << Edit([](MainWindow *w) {
            probe(w).ui()->checkBox_wait_power_6->toggle();
        }) << "wait_power_server";

        // All events are deleted first, so row 20 is not in use. It is compared all the same,
        // because the snapshot writes and checks all 32 rows.
        QTest::newRow("a hidden event row") << Edit([](MainWindow *w) {
            while (probe(w).eventCount() > 0)
                w->deleteEvent(probe(w).eventCount());
        }) << Edit([](MainWindow *w) {
            combo(w, QStringLiteral("comboBox_schedule_event_type_20"))->setCurrentIndex(3);
        }) << "event_type20";
        // Only the text of the row changes, not the record behind it, and that is enough: the text
        // is what is compared.
        QTest::newRow("an event row's time alone") << Edit([](MainWindow *w) {
            lineEdit(w, QStringLiteral("lineEdit_schedule_event_5"))->setText(QStringLiteral("Every day/00:00"));
        }) << Edit([](MainWindow *w) {
            lineEdit(w, QStringLiteral("lineEdit_schedule_event_5"))->setText(QStringLiteral("Every day/00:01"));
        }) << "event_schedule5";
        // The row has no phone number, yet its group boxes are still compared, up to the last one.
        QTest::newRow("a group box of a row without a number") << Edit([](MainWindow *w) {
            lineEdit(w, QStringLiteral("lineEdit_phone_number_9"))->clear();
        }) << Edit([](MainWindow *w) { button(w, QStringLiteral("checkBox_tel9_group_14"))->toggle(); })
                                                                << "tel9_group_14";
        QTest::newRow("a note's case") << Edit([](MainWindow *w) {
            lineEdit(w, QStringLiteral("lineEdit_phone_number_name_3"))->setText(QStringLiteral("Office"));
        }) << Edit([](MainWindow *w) {
            lineEdit(w, QStringLiteral("lineEdit_phone_number_name_3"))->setText(QStringLiteral("office"));
        }) << "phone_number_note_3";

        // A compared key that is gone from the file counts as a difference, even though no widget
        // was touched.
        QTest::newRow("a missing key") << nothing << Edit([](MainWindow *) {
            setStoredValue(QStringLiteral("phone_number_note_14"), QVariant());
        }) << "phone_number_note_14";
        // Keys that are written but not compared may be missing without marking anything.
        QTest::newRow("a key not compared, missing") << nothing << Edit([](MainWindow *) {
            setStoredValue(QStringLiteral("id_srv_any_str"), QVariant());
            setStoredValue(QStringLiteral("current_date"), QVariant());
        }) << QString();
    }

    void rulesOfTheCheck()
    {
        QFETCH(Edit, before);
        QFETCH(Edit, edit);
        QFETCH(QString, difference);

        // The page's state has to be set before the snapshot: set after it, it would be a
        // difference itself.
        before(m_window);
        startTracking();
        // Right after the snapshot nothing may differ. This catches a value that is stored in one
        // form and compared in another.
        QCOMPARE(firstDifference(m_window), QString());
        edit(m_window);
        QCOMPARE(firstDifference(m_window), difference);
        // The marker on the window has to agree with the table: set exactly when a difference was
        // found.
        QCOMPARE(checkMarks(m_window), !difference.isEmpty());
        // The next snapshot takes the edit in; a new service password stays
        // pending until the start of a write switches it off.
        probe(m_window).ui()->pushButton_change_service_mode_password->setChecked(false);
        // A second snapshot accepts the edit, so the row ends with pages and file in agreement and
        // nothing pending for the next row.
        startTracking();
        QVERIFY(!checkMarks(m_window));
    }

    void valuesThatAreNotTheWidgetsOwn()
    {
        // The two boxes are put on the same row, 2, but the modem's numbers behind it differ: GPIO
        // 1 stores 3 and GPIO 3 stores 2.
        probe(m_window).ui()->comboBox_gpio1_oper_alg_in->setCurrentIndex(2);
        probe(m_window).ui()->comboBox_gpio3_oper_alg_in->setCurrentIndex(2);
        probe(m_window).ui()->radioButton_main_sim2->setChecked(true);
        // Zero is a real timeout here and must be stored as 0, not dropped as if it were empty.
        probe(m_window).ui()->lineEdit_sms_resending_timeout->setValue(0);
        probe(m_window).ui()->lineEdit_wait_interval->setValue(45);
        startTracking();
        // Sleep mode is the modem's input function 3; ADC stays 2.
        QCOMPARE(storedValue(QStringLiteral("gpio_alg_in1")).toInt(), 3);
        QCOMPARE(storedValue(QStringLiteral("gpio_alg_in3")).toInt(), 2);
        QCOMPARE(storedValue(QStringLiteral("sim_main")), QVariant(QStringLiteral("2")));
        QCOMPARE(storedValue(QStringLiteral("sms_resending_timeout")), QVariant(0));
        QCOMPARE(storedValue(QStringLiteral("wait_interval")), QVariant(QStringLiteral("45")));
        // The stored values differ from the row numbers of the boxes, and still the pages must
        // count as unchanged.
        QVERIFY(!checkMarks(m_window));
    }

    // The external-supply and leader-byte keys are written and compared
    // exactly where their predicates say; elsewhere they are neither written
    // (an older value stays) nor compared.
    void externalSupplyAndLeaderByteFollowTheModem_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<float>("hardware");
        QTest::addColumn<int>("build");
        QTest::newRow("no modem") << 0 << 0.0f << 0;
        // The hardware and build numbers come in pairs on either side of 8.0 and 98000, so that
        // both answers of the predicates turn up for one model.
        QTest::newRow("OrvKa 7.9, build 97999") << 21 << 7.9f << 97999;
        QTest::newRow("OrvKa 8.0, build 98000") << 21 << 8.0f << 98000;
        // Any ordered comparison with NaN is false, so an unknown hardware takes neither side of a
        // limit by accident.
        QTest::newRow("OrvKa, hardware unknown") << 21 << std::numeric_limits<float>::quiet_NaN() << 98000;
        QTest::newRow("OrvLo 8.0") << 31 << 8.0f << 97999;
        QTest::newRow("OrvMi 1.0") << 41 << 1.0f << 98000;
        QTest::newRow("OrvNu 1.0") << 42 << 1.0f << 97999;
    }

    void externalSupplyAndLeaderByteFollowTheModem()
    {
        QFETCH(int, model);
        QFETCH(float, hardware);
        QFETCH(int, build);
        // The expected results come from the predicates themselves. The case checks that writing
        // and comparing both follow them, not where their limits lie.
        const bool ups = upsApplies(model, hardware);
        const bool leaderByte = leaderByteApplies(model, build);

        const QStringList upsKeys = {"ups_sms_en", "ups_sms_num", "ups_status_send"};
        const QStringList leaderByteKeys = {"lb_code", "lb_delay"};
        // A text that none of the widgets could give, so a key that still holds it has not been
        // written.
        const QString older = QStringLiteral("older");
        for (const QString &key : upsKeys + leaderByteKeys)
            setStoredValue(key, older);
        probe(m_window).ui()->checkBox_enable_sms_ups->setChecked(true);
        probe(m_window).ui()->comboBox_phone_number_ups->setCurrentIndex(2);
        probe(m_window).ui()->comboBox_auto_send_status_ups->setCurrentIndex(1);
        probe(m_window).ui()->spinBox_leader_byte_value->setValue(153);
        probe(m_window).ui()->spinBox_leader_byte_delay->setValue(250);
        // The identity has to be in place before the snapshot, because it decides which of the
        // five keys the snapshot writes.
        probe(m_window).arrangeModemIdentity(model, hardware, build);
        startTracking();

        // Each key keeps the old text exactly when its predicate says no. A key written for a
        // modem without the feature fails here, and so does one left out for a modem that has it.
        for (const QString &key : upsKeys)
            QCOMPARE(storedValue(key).toString() == older, !ups);
        for (const QString &key : leaderByteKeys)
            QCOMPARE(storedValue(key).toString() == older, !leaderByte);
        // Where the keys apply, the new values are there too, and not just something other than
        // the old text.
        QCOMPARE(storedValue(QStringLiteral("ups_status_send")) == QVariant(1), ups);
        QCOMPARE(storedValue(QStringLiteral("lb_delay")) == QVariant(250), leaderByte);

        // The edit is found only for a modem with external supply. Elsewhere the stored value is
        // still "older" and differs anyway, which must not be noticed.
        probe(m_window).ui()->comboBox_phone_number_ups->setCurrentIndex(5);
        QCOMPARE(checkMarks(m_window), ups);
        // The first edit is taken back before the second is made, so the next check can be marked
        // by the leader byte alone.
        probe(m_window).ui()->comboBox_phone_number_ups->setCurrentIndex(2);
        probe(m_window).ui()->spinBox_leader_byte_delay->setValue(300);
        QCOMPARE(checkMarks(m_window), leaderByte);
        probe(m_window).ui()->spinBox_leader_byte_delay->setValue(250);
        QVERIFY(!checkMarks(m_window));
    }

    // What a snapshot wrote reads back equal in this run and in a later one,
    // whatever the texts hold.
    void aSnapshotReadsBackEqual()
    {
        Ui_MainWindow *ui = probe(m_window).ui();
        // 8.1 has no exact binary form, so it shows whether the number survives the way to text
        // and back as the same float.
        probe(m_window).arrangeModemIdentity(NoModel, 8.1f, 0);
        ui->dateTimeEdit_current_date->setDate(QDate(2031, 2, 28));
        ui->timeEdit_current_time_hh->setTime(QTime(23, 59));
        // The time has milliseconds, 00:01:02.300, which a form with whole seconds would lose.
        ui->timeEdit_pulse_width_gpio1->setTime(QTime(0, 1, 2, 300));
        ui->timeEdit_data_absence_gpio8->setTime(QTime(12, 0, 0));
        ui->checkBox_enable_sms_gpio1->setChecked(true);
        ui->lineEdit_sms_gpio1->setText(QStringLiteral("Дверь открыта"));
        // Comma, semicolon and equals sign have a meaning of their own in an INI file: a list, a
        // comment and the end of the key. Unless they are quoted, the text would come back cut or
        // split.
        ui->lineEdit_sms_text->setText(QStringLiteral("a,b;c=d"));
        ui->lineEdit_id_protocol->setText(QStringLiteral("\"quoted\" and 'single'"));
        ui->radioButton_id_server_custom_string->setChecked(true);
        // Spaces at either end are lost when an INI value is read without quotes.
        ui->lineEdit_id_server_string->setText(QStringLiteral("  outer spaces  "));
        ui->checkBox_enable_keep_alive->setChecked(true);
        ui->lineEdit_keep_alive_text->setText(QString());
        // QSettings starts its own encoded values with "@Variant(", so a typed text that begins
        // like this has to be escaped to come back as text.
        ui->lineEdit_wait_word->setText(QStringLiteral("@Variant(not a variant)"));
        ui->lineEdit_qel_protocol_password->setText(QStringLiteral("back\\slash"));
        lineEdit(m_window, QStringLiteral("lineEdit_phone_number_name_1"))->setText(QStringLiteral("   "));
        lineEdit(m_window, QStringLiteral("lineEdit_phone_number_name_2"))->setText(QStringLiteral("Ёлка, 2"));
        lineEdit(m_window, QStringLiteral("lineEdit_phone_number_1"))->setText(QStringLiteral("+79001234567"));
        // Three digits, so that 25 can be tried against it further down.
        ui->lineEdit_sms_resending_timeout->setValue(255);
        startTracking();

        const QString copyPath = m_environment.home() + QStringLiteral("/later_run.ini");
        auto later = setFileReadAfresh(copyPath);
        // The same pages are checked twice: against the copy, which has been through the text of
        // the file, and then against the file as this process knows it, where cached values could
        // hide a loss.
        QCOMPARE(m_window->settingsTable().firstDifference(*later), QString());
        QCOMPARE(firstDifference(m_window), QString());
        // The kept types and texts themselves.
        QCOMPARE(later->value(QStringLiteral("api_cmd_hard")), QVariant(8.1f));
        QCOMPARE(later->value(QStringLiteral("current_date")), QVariant(QDate(2031, 2, 28)));
        QCOMPARE(later->value(QStringLiteral("current_time_hh")), QVariant(QTime(23, 59)));
        // Compared with what the widget holds, since that is what the snapshot took.
        QCOMPARE(later->value(QStringLiteral("gpio_pulse_width1")), QVariant(ui->timeEdit_pulse_width_gpio1->time()));
        QCOMPARE(later->value(QStringLiteral("gpio_sms_text1")).toString(), QStringLiteral("Дверь открыта"));
        QCOMPARE(later->value(QStringLiteral("sms_text")).toString(), QStringLiteral("a,b;c=d"));
        QCOMPARE(later->value(QStringLiteral("id_text2")).toString(), QStringLiteral("  outer spaces  "));
        QCOMPARE(later->value(QStringLiteral("wait_word")).toString(), QStringLiteral("@Variant(not a variant)"));
        QCOMPARE(later->value(QStringLiteral("phone_number_note_1")).toString(), QStringLiteral("   "));
        QCOMPARE(later->value(QStringLiteral("keep_alive_text")), QVariant(QString()));

        // One character off is still seen against the later run's file.
        ui->lineEdit_id_server_string->setText(QStringLiteral("  outer spaces "));
        QCOMPARE(m_window->settingsTable().firstDifference(*later), QStringLiteral("id_text2"));
        // Put back before the next edit, because id_text2 comes earlier in the order and would be
        // reported in place of the timeout.
        ui->lineEdit_id_server_string->setText(QStringLiteral("  outer spaces  "));
        // 25 is the beginning of 255, so a comparison that looked at the start alone would miss
        // it.
        ui->lineEdit_sms_resending_timeout->setValue(25);
        QCOMPARE(m_window->settingsTable().firstDifference(*later), QStringLiteral("sms_resending_timeout"));
        ui->lineEdit_sms_resending_timeout->setValue(255);
    }

    // The PINs never stay in the file: the snapshot stores the marker that
    // leaves them unchanged and keeps the PINs in memory.
    void aSnapshotKeepsThePinsOutOfTheFile()
    {
        Ui_MainWindow *ui = probe(m_window).ui();
        // One PIN with its change button on and one with it off: neither may reach the file.
        ui->pushButton_not_change_pin1->setChecked(true);
        ui->lineEdit_pin_sim1->setText(QStringLiteral("8264"));
        ui->pushButton_not_change_pin2->setChecked(false);
        ui->lineEdit_pin_sim2->setText(QStringLiteral("5930"));
        startTracking();

        // The whole file is searched, not just the two keys, so a PIN stored under any other name
        // would be found too.
        const QByteArray bytes = m_environment.readFile(setFilePath()).toUtf8();
        QVERIFY(!bytes.contains("8264"));
        QVERIFY(!bytes.contains("5930"));
        // Both keys hold the same marker, whatever the state of the change buttons.
        QCOMPARE(storedValue(QStringLiteral("sim_pin1")).toString(), QLatin1String(simPinUnchanged));
        QCOMPARE(storedValue(QStringLiteral("sim_pin2")).toString(), QLatin1String(simPinUnchanged));
        QVERIFY(ownerOnly(setFilePath()));

        // The PIN check still works, from memory.
        QVERIFY(!checkMarks(m_window));
        // One digit off is found even though the file holds just the marker, so the comparison
        // must run against the PIN in memory.
        ui->lineEdit_pin_sim1->setText(QStringLiteral("8265"));
        QCOMPARE(firstDifference(m_window), QStringLiteral("sim_pin1"));
        QVERIFY(checkMarks(m_window));
        ui->lineEdit_pin_sim1->setText(QStringLiteral("8264"));
        QVERIFY(!checkMarks(m_window));
        // Switched off again, so that SIM 1's PIN is not compared in the cases after this one.
        ui->pushButton_not_change_pin1->setChecked(false);
    }

    // A snapshot the file did not take is said so, and the marker is not
    // cleared as if the pages now matched it.
    void anUnwrittenSnapshotIsReported()
    {
        startTracking();
        // A difference is pending before the write fails, so there is a marker that a wrong
        // success would clear.
        probe(m_window).ui()->lineEdit_sms_text->setText(QStringLiteral("edited"));
        QVERIFY(checkMarks(m_window));

        const QString path = setFilePath();
        // The real file is moved aside rather than deleted, so that it can be put back for the
        // later cases.
        const QString kept = path + QStringLiteral(".kept");
        QVERIFY(QFile::rename(path, kept));
        // A folder where the file should be: nothing can be written there.
        QVERIFY(QDir().mkpath(path));
        m_window->activateCheckChangedSet();
        // The failed snapshot still leaves the tracking on, with the change and the marked write
        // button as they were.
        QVERIFY(probe(m_window).checkChangedEnabled());
        QVERIFY(probe(m_window).settingsChanged());
        QVERIFY(probe(m_window).ui()->pushButton_write_settings->isChecked());

        QVERIFY(!m_window->saveUiToSetFile());
        QVERIFY(todaysLog(m_environment).contains(QStringLiteral("Warning") )
                && todaysLog(m_environment).contains(QStringLiteral("Settings file was not written: \"%1\"").arg(path)));
        // The folder has to go first, because the rename fails while something is at that path.
        QVERIFY(QDir(path).removeRecursively());
        QVERIFY(QFile::rename(kept, path));
        // The same call works once the path is free again, so the refusal above came from the
        // folder and not from the window's state.
        QVERIFY(m_window->saveUiToSetFile());
    }

    // A Save in the client dialog counts while its working copy differs from
    // the client keys last read or written.
    void aClientDialogSaveCounts()
    {
        // In parallel mode the dialog offers only "RS485+RS232".
        probe(m_window).ui()->checkBox_parallel_mode->setChecked(false);
        // The client keys as the settings reader stores them.
        const QMap<QString, QVariant> client1 = {
                {"clnt_ip1", "10.1.2.3"}, {"clnt_port1", "5009"}, {"clnt_ip_res1", ""}, {"clnt_port_res1", "0"},
                {"clnt_interface1", 0},   {"clnt_en_res1", false}, {"clnt_enc1", false}, {"clnt_prtcl1", "0"}};
        // The snapshot's key list has no clnt_ keys, so it does not write them. They are stored
        // here first, to give the dialog's working copy something to be equal to.
        for (auto key = client1.begin(); key != client1.end(); ++key)
            setStoredValue(key.key(), key.value());
        startTracking();

        // The port goes from the stored 5009 to 6000, which is enough to mark the window. The
        // result below names the clients as a group, not the key clnt_port1.
        saveClientPort(m_window, 1, 6000);
        QVERIFY(probe(m_window).settingsChanged());
        QVERIFY(probe(m_window).ui()->pushButton_write_settings->isChecked());
        QCOMPARE(firstDifference(m_window), QStringLiteral("clients"));
        // Saving the stored port again takes the mark away: a Save counts by what it holds, not by
        // having happened.
        saveClientPort(m_window, 1, 5009);
        QVERIFY(!probe(m_window).settingsChanged());
        QVERIFY(!probe(m_window).ui()->pushButton_write_settings->isChecked());
    }

    // The snapshot takes each row's schedule from its record, as it is, and
    // never compares the numbers: the row's text stands for them. The records
    // come from a settings file, which may hold what the schedule dialog
    // cannot set (a week day 9, say).
    void eventSchedulesComeFromTheirRecords()
    {
        // Kept to build each of the files below from the same content, and to bring the window
        // back to it at the end.
        const QString before = m_window->settingsFileContent();
        QVERIFY(openWithEvents(before, {{4, "1,0,7,0,23,59"}, {32, "1,0,0,15,7,5"}, {1, "1,0,9,0,10,0"}}));
        startTracking();

        // Gives a row's stored numbers in the order week day, day, hours, minutes, which are the
        // last four of the six in its record: "1,0,7,0,23,59" is read as 7, 0, 23, 59.
        const auto numbers = [](int row) {
            QList<QVariant> stored;
            for (const char *pattern : {"event_schedule_week_%1", "event_schedule_day_%1", "event_schedule_hours_%1",
                                        "event_schedule_minutes_%1"})
                stored << storedValue(QString::fromLatin1(pattern).arg(row));
            return stored;
        };
        QCOMPARE(numbers(4), QList<QVariant>({7, 0, 23, 59}));
        QCOMPARE(numbers(32), QList<QVariant>({0, 15, 7, 5}));
        // The 9 must arrive as it is. Taking the numbers from the dialog's fields would bend it to
        // something the dialog can show.
        QCOMPARE(numbers(1), QList<QVariant>({9, 0, 10, 0}));
        // A row that the case did not name has the empty schedule.
        QCOMPARE(numbers(2), QList<QVariant>({0, 0, 0, 0}));

        // Week day 8 shows as 9 does.
        QVERIFY(openWithEvents(before, {{4, "1,0,7,0,23,59"}, {32, "1,0,0,15,7,5"}, {1, "1,0,8,0,10,0"}}));
        // The record now says 8 while the file still says 9, but both give the same text, so
        // nothing is marked.
        QVERIFY(!checkMarks(m_window));
        // A text that changes does mark.
        QVERIFY(openWithEvents(before, {{4, "1,0,7,0,23,59"}, {32, "1,0,0,16,7,5"}, {1, "1,0,8,0,10,0"}}));
        // Day 15 became 16 in row 32, and that changes its text. Row 1 still differs in its number
        // alone and is not reported, though it comes earlier.
        QCOMPARE(firstDifference(m_window), QStringLiteral("event_schedule32"));

        // The first content has no events in use, which the count confirms, and the new snapshot
        // gives the next case a clean start.
        QVERIFY(openSettings(before));
        QCOMPARE(probe(m_window).eventCount(), 0);
        startTracking();
    }

    // A language switch changes the event rows' schedule texts, not whether
    // the pages differ from what was last read or written.
    void aLanguageSwitchKeepsWhatIsPending()
    {
        // The build's own catalogues, as the start found them. The window
        // starts in English here; the first switch goes to Russian.
        QVERIFY(!probe(m_window).ruTranslationPath().isEmpty());
        // Without both catalogues a switch could not change any text, and the comparisons below
        // would say nothing.
        QVERIFY(!probe(m_window).enTranslationPath().isEmpty());
        QCOMPARE(probe(m_window).language(), QStringLiteral("en"));
        QLineEdit *row7 = lineEdit(m_window, QStringLiteral("lineEdit_schedule_event_7"));
        // Calls the button's slot by its name, as a press would reach it. After a switch no
        // operation may be left running and the tracking must be on, since the rest of the case
        // relies on it.
        const auto switchLanguage = [this] {
            QMetaObject::invokeMethod(m_window, "on_pushButton_change_language_clicked");
            QCOMPARE(probe(m_window).currentOperation(), MainWindow::Operation::None);
            QVERIFY(probe(m_window).checkChangedEnabled());
        };
        // Every row shows its own record (earlier cases typed into some).
        m_window->refreshEventScheduleTexts();
        // The text of the empty schedule in the language in force, the same that the row's record
        // gives after a switch.
        row7->setText(scheduleDescription(0, 0, 0, 0));
        startTracking();
        const QString english = row7->text();

        // Marked: the snapshot stays, its schedule text follows the language.
        const QString smsText = probe(m_window).ui()->lineEdit_sms_text->text();
        probe(m_window).ui()->lineEdit_sms_text->setText(QStringLiteral("pending"));
        QVERIFY(checkMarks(m_window));
        switchLanguage();
        // scheduleDescription answers in the current language, so it has to be asked after the
        // switch.
        const QString russian = scheduleDescription(0, 0, 0, 0);
        // If both languages gave the same text, the check of the stored value would pass without
        // anything having been translated.
        QVERIFY(russian != english);
        // The stored text was replaced although no new snapshot was taken: the pending SMS text
        // below still counts against the old one.
        QCOMPARE(storedValue(QStringLiteral("event_schedule7")).toString(), russian);
        // The pages' entries stay; the event page shows the row in the new
        // language.
        QCOMPARE(probe(m_window).ui()->lineEdit_sms_text->text(), QStringLiteral("pending"));
        row7->setText(russian);
        QVERIFY(probe(m_window).settingsChanged());
        // The SMS text is the first difference, and event_schedule7, which comes earlier in the
        // order, is not: the translated row agrees with its stored text.
        QCOMPARE(firstDifference(m_window), QStringLiteral("sms_text"));
        QVERIFY(checkMarks(m_window));
        // With the one edit undone the marker goes, so the switch has added no difference of its
        // own.
        probe(m_window).ui()->lineEdit_sms_text->setText(smsText);
        QVERIFY(!checkMarks(m_window));

        // Unmarked: the pages, whose rows show the new language, are taken again.
        switchLanguage();
        // Back in English, the file has the row's first text again, and the window is still
        // unmarked.
        QCOMPARE(storedValue(QStringLiteral("event_schedule7")).toString(), english);
        QVERIFY(!probe(m_window).settingsChanged());
        row7->setText(scheduleDescription(0, 0, 0, 0));
        QCOMPARE(row7->text(), english);
        startTracking();
    }

    void nothingIsMarkedWhileLoadingOrUntracked()
    {
        startTracking();
        {
            // The scope object holds the loading state until the closing brace, so the same edit
            // can be looked at during loading and after it.
            const auto loading = probe(m_window).loadingScope();
            probe(m_window).ui()->lineEdit_sms_text->setText(QStringLiteral("while loading"));
            QVERIFY(!checkMarks(m_window));
        }
        // The edit was not lost: once loading is over, the next check finds it.
        QVERIFY(checkMarks(m_window));
        {
            // A marker set stays while loading.
            const auto loading = probe(m_window).loadingScope();
            // The text changes while loading, and the marker that is already set must not be
            // dropped by a check made in that state.
            probe(m_window).ui()->lineEdit_sms_text->setText(QString());
            QVERIFY(checkMarks(m_window));
        }

        // Unmarked, then the tracking paused as the loss of the modem pauses it.
        startTracking();
        // The pause turns the tracking off without a new snapshot, so the edit below does differ
        // from the file and is still not marked.
        m_window->pauseTrackingForLostModem();
        QVERIFY(!probe(m_window).checkChangedEnabled());
        probe(m_window).ui()->lineEdit_sms_text->setText(QStringLiteral("untracked"));
        QVERIFY(!checkMarks(m_window));
    }
};

TARVELO_MAIN_WINDOW_TEST_MAIN(SnapshotTest)
#include "tst_snapshot.moc"
