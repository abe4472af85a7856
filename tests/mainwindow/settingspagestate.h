/*
 * Fills the settings pages of a running main window with one of two fixed sets of values, so a
 * test can save, load and compare them. setAll walks the pages group by group and reaches most
 * controls by object name through small typed helpers, which end the process when a name is
 * missing. Client data goes into the settings file, server access rules into their dialog's
 * object, and events through the real schedule dialog. Order matters in places: connections are
 * switched off before roles are given, and an event's row must exist before its boxes can be set.
 */
#pragma once

// Page states for the settings-file tests: every value a settings file holds
// set away from the shipped defaults, in two variants (identification of the
// server's clients by password or by IP address, and other choices the two
// cannot share), through the page's own controls where the page keeps fields
// in step.
#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"

#include "app/setfile.h"
#include "dialogs/clientstash.h"
#include "dialogs/eventschedule.h"
#include "dialogs/serveraccesssettings.h"
#include "mainwindowprobe.h"
#include "messagedriver.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTime>
#include <QTimeEdit>
#include <QTimer>
#include <QVariantMap>

namespace PageState {

// The search covers nested children and matches type as well as name, so the template argument
// must be the control's real class or a base of it. A renamed control stops the run here with its
// name, not later with a null pointer; callers use the result unchecked.
template<typename Widget>
Widget *widget(QObject *parent, const QString &name)
{
    auto *found = parent->findChild<Widget *>(name);
    if (!found)
        qFatal("no widget %s", qPrintable(name));
    return found;
}

// Fills the numbers into an object name: "checkBox_tel%1_group_%2" with 3 and 7 gives
// "checkBox_tel3_group_7". Zero for m means there is no second number, so a name that really needs
// a 0 in second place cannot be built here.
inline QString named(const char *pattern, int n, int m = 0)
{
    QString name = QString::fromLatin1(pattern).arg(n);
    return m ? name.arg(m) : name;
}

// Sets the state without a press: toggled is emitted on a change, clicked is not. Where the page
// reacts to clicked, use click() below instead.
inline void check(QObject *w, const QString &name, bool on)
{
    widget<QAbstractButton>(w, name)->setChecked(on);
}

// As the user would: the page's reaction runs only when the state changes.
inline void click(QObject *w, const QString &name, bool on)
{
    auto *button = widget<QAbstractButton>(w, name);
    if (button->isChecked() != on)
        button->click();
}

// Emits currentIndexChanged when the index differs, but not activated, which Qt keeps for a choice
// made by the user. The index counts from 0 in the box's present list.
inline void choose(QObject *w, const QString &name, int index)
{
    widget<QComboBox>(w, name)->setCurrentIndex(index);
}

// setText emits textChanged but not textEdited. The line edit's own mask and length limit still
// apply, so a text beyond them would not arrive whole.
inline void type(QObject *w, const QString &name, const QString &text)
{
    widget<QLineEdit>(w, name)->setText(text);
}

// QSpinBox pulls a value outside its range to the nearest limit without a warning, so the numbers
// passed have to lie within the range set in the form. Some spin boxes have names starting with
// lineEdit_; they still belong here, as the lookup goes by class.
inline void number(QObject *w, const QString &name, int value)
{
    widget<QSpinBox>(w, name)->setValue(value);
}

inline void timeOf(QObject *w, const QString &name, const QTime &time)
{
    widget<QTimeEdit>(w, name)->setTime(time);
}

// The client dialog's working copy of one client, as its SAVE leaves it.
inline void stashClient(int client, const QVariantMap &values)
{
    // The client number is appended to the key, so "clnt_ip" for client 2 is stored as "clnt_ip2"
    // inside the stash group. The sync comes after the last value, so the whole set is handed to
    // the file before anyone else opens it.
    const auto setFile = openSetFile();
    for (auto at = values.constBegin(); at != values.constEnd(); ++at)
        setFile->setValue(ClientKeys::stashGroup() + QLatin1Char('/') + at.key() + QString::number(client), at.value());
    syncSettingsFile(*setFile);
}

// Connection n as a client or a server, or off.
enum class Connection { Off, Client, Server };

// The connection's box comes first and the role button second. Off leaves the role button as it
// was, and a button that is already down is not pressed again, so calling this twice with the same
// role changes nothing.
inline void setConnection(MainWindow *w, int n, Connection role)
{
    click(w, named("checkBox_connections_connection_%1", n), role != Connection::Off);
    if (role == Connection::Client)
        click(w, named("pushButton_enable_client_%1", n), true);
    else if (role == Connection::Server)
        click(w, named("pushButton_enable_server_%1", n), true);
}

// The event rows in use, each a type (0 to 5) with its parameter and a schedule.
struct Event
{
    int type;
    // An index into the box that belongs to the type; setEvents picks that box from its table.
    int parameter;
    // In the rows used by setAll at most one of weekDay and days is other than 0, so a row is
    // placed either by the day of the week or by days, or has neither.
    int weekDay;
    int days;
    int hour;
    int minute;
};

// Writes the schedule straight into a record, without a dialog. The week day lands in
// scheduleMode, the same value that the dialog's setSchedule takes first.
inline void setSchedule(EventRecord *record, int weekDay, int days, int hour, int minute)
{
    record->scheduleMode = weekDay;
    record->scheduleDays = days;
    record->scheduleHour = hour;
    record->scheduleMinute = minute;
}

// Row `row`'s schedule set in its schedule dialog and kept with SAVE, as the
// user sets it.
inline void setScheduleInDialog(MainWindow *w, int row, int weekDay, int days, int hour, int minute)
{
    // Queued before the click below, because the click may not return until the dialog is closed;
    // anything placed after it would then come too late to press SAVE. The values are captured by
    // copy, so the call stays valid even if it runs after this function has returned.
    QTimer::singleShot(0, w, [=] {
        EventSchedule *dialog = probe(w).eventScheduleDialog();
        if (!dialog || !dialog->isVisible())
            qFatal("the schedule dialog did not open");
        dialog->setSchedule(weekDay, days, hour, minute);
        dialog->findChild<QAbstractButton *>(QStringLiteral("pushButton_ok"))->click();
    });
    // Rows count from 1 and the list of buttons from 0.
    probe(w).eventScheduleButtons()[row - 1]->click();
}

// Replaces all the events on the page with the given ones, in their order. The driver lives for
// the whole function, so a warning raised at any step is dealt with and does not hold up the test.
inline void setEvents(MainWindow *w, const QList<Event> &events)
{
    // A GPIO action on a line that is an input warns, as for the user.
    MessageDriver warnings(w);
    // Deletes from the last row upwards, asking for the count afresh each time, so the remaining
    // rows keep their numbers.
    while (probe(w).eventCount() > 0)
        w->deleteEvent(probe(w).eventCount());
    // Indexed by the event's type, so the order must follow types 0 to 5; a type outside that
    // range would read past the table.
    const char *const parameterBoxes[] = {"comboBox_schedule_event_sim_%1", "comboBox_schedule_server_number_on_%1",
                                          "comboBox_schedule_server_number_off_%1", "comboBox_schedule_wdt_%1",
                                          "comboBox_schedule_event_gpio_%1", "comboBox_schedule_event_sleep_mode_%1"};
    for (const Event &event : events) {
        w->addEvent();
        // The new row is the last one, so the count taken after addEvent is its number. With two
        // events present the new row is 3 and its type box ends in _3.
        const int row = probe(w).eventCount();
        choose(w, named("comboBox_schedule_event_type_%1", row), event.type);
        choose(w, named(parameterBoxes[event.type], row), event.parameter);
        setScheduleInDialog(w, row, event.weekDay, event.days, event.hour, event.minute);
    }
}

// Variant 0 or 1 of every group. The operator list is the shipped one:
// 1 Megafon, 2 Beeline, 3 Tele2, 4 MTS, 5 Fix_megafon, 6 Fix_beeline.
inline void setAll(MainWindow *w, int variant)
{
    // The flag treats anything but 0 as the second variant, while the sums below use the number
    // itself, so only 0 and 1 give a consistent page.
    const bool a = variant == 0;
    Ui_MainWindow *u = probe(w).ui();

    // SIM.
    choose(w, "comboBox_operator_sim1", a ? 2 : 4);
    choose(w, "comboBox_operator_sim2", a ? 4 : 6);
    check(w, "pushButton_roaming_sim1", true);
    check(w, "pushButton_roaming_sim2", a);
    widget<QRadioButton>(w, a ? "radioButton_main_sim2" : "radioButton_main_sim1")->setChecked(true);
    number(w, "spinBox_main_sim_return_interval", a ? 77 : 255);
    number(w, "spinBox_sim_change_interval", a ? 88 : 0);
    choose(w, "comboBox_change_sim_on_gpio", 1);
    // Two range boxes share one stack, and the value goes to the one on show, which depends on the
    // modem type the page is set for.
    QComboBox *shownRange = u->stackedWidget_net_range->currentIndex() == 1 ? u->comboBox_network_mode_3G
                                                                             : u->comboBox_network_mode_4G;
    shownRange->setCurrentIndex(a ? 3 : 2);

    // Connections 1 and 3 clients, 2 and 4 servers, 5 off; or 1 and 2
    // clients, the others off.
    for (int n = 1; n <= 5; ++n)
        setConnection(w, n, Connection::Off);
    // Starts from all five off, so a role left by an earlier call cannot survive: connection 4 is
    // a server in variant 0 and must be off in variant 1.
    if (a) {
        setConnection(w, 1, Connection::Client);
        setConnection(w, 2, Connection::Server);
        setConnection(w, 3, Connection::Client);
        setConnection(w, 4, Connection::Server);
    } else {
        setConnection(w, 1, Connection::Client);
        setConnection(w, 2, Connection::Client);
        setConnection(w, 3, Connection::Server);
    }
    // All five get data, whether or not they are clients now. The sums make neighbours differ: in
    // variant 0 client 1 has interface 1, no reserve and protocol 2, client 2 has interface 2, a
    // reserve and protocol 1. Client 3 is the exception in both variants, with encryption off and
    // protocol 0.
    for (int n = 1; n <= 5; ++n) {
        stashClient(n, {{"clnt_ip", a ? QStringLiteral("10.0.%1.1").arg(n) : QStringLiteral("host%1.example").arg(n)},
                        {"clnt_port", 5000 + n},
                        {"clnt_ip_res", QStringLiteral("reserve%1.example").arg(n)},
                        {"clnt_port_res", 6000 + n},
                        {"clnt_interface", (n + variant) % 3},
                        {"clnt_en_res", (n + variant) % 2 == 0},
                        {"clnt_enc", n != 3},
                        {"clnt_prtcl", n == 3 ? 0 : 1 + (n + variant) % 2}});
    }

    // Server.
    number(w, "spinBox_server_port", a ? 5010 : 65535);
    choose(w, "comboBox_phone_group_server", a ? 7 : 14);
    choose(w, "comboBox_server_interface_all", a ? 1 : 2);
    // Here the dialog's fields are written directly, so its widgets know nothing of the change
    // until updateWidgets is called after the loop.
    ServerAccessSettings *access = probe(w).serverAccessSettings();
    access->identifierType = a ? ServerAccess::ByPassword : ServerAccess::ByIp;
    // One entry is left out in each variant, so unchecked and empty entries are covered too: entry
    // 4 has no password in variant 0 and entry 1 no address in variant 1. Entry 2 in variant 0
    // gets the password "p2,w%%d", since arg() does not fold a doubled percent sign.
    for (int n = 0; n < 5; ++n) {
        access->interfaces[n] = (n + variant) % 2;
        access->ipCheckEnabled[n] = !a && n != 1;
        access->ipAddresses[n] = a || n == 1 ? QString() : QStringLiteral("192.168.%1.%2").arg(n).arg(200 + n);
        access->passwordCheckEnabled[n] = a && n != 4;
        access->passwords[n] = a && n != 4 ? QStringLiteral("p%1,w%%d").arg(n) : QString();
    }
    access->updateWidgets();

    // Connection check.
    check(w, "checkBox_ping_ipp1", true);
    check(w, "checkBox_ping_ipp2", a);
    type(w, "lineEdit_ping_ip1", a ? QStringLiteral("ya.example") : QStringLiteral("пинг.example"));
    type(w, "lineEdit_ping_ip2", a ? QStringLiteral("10.1.1.1") : QString());
    number(w, "spinBox_connect_check_interval", a ? 11 : 255);
    number(w, "spinBox_connect_attempt_interval", a ? 12 : 1);
    check(w, "checkBox_disconnect_interval_send_sms", a);
    choose(w, "comboBox_phone_disconnect_interval_send_sms", a ? 4 : 0);
    number(w, "spinBox_disconnect_interval_send_sms", a ? 33 : 0);

    // Collector password, identification, keep-alive.
    type(w, "lineEdit_qel_protocol_password", a ? QStringLiteral("Пароль,%1") : QStringLiteral("ab%cd"));
    check(w, "checkBox_enable_id_protocol", a);
    check(w, "checkBox_wait_server_msg", !a);
    widget<QRadioButton>(w, a ? "radioButton_id_server_custom_string" : "radioButton_id_server_any_string")->setChecked(true);
    widget<QRadioButton>(w, a ? "radioButton_wait_server_msg_first_id" : "radioButton_wait_server_msg_first_server_msg")
            ->setChecked(true);
    type(w, "lineEdit_id_protocol", a ? QStringLiteral("x at$sim_main=2 %y") : QStringLiteral("ID,Ё"));
    type(w, "lineEdit_id_server_string", a ? QStringLiteral("сервер,ok") : QStringLiteral("0012at$sim_rtn=5%%%OK^^^"));
    check(w, "checkBox_enable_keep_alive", true);
    number(w, "spinBox_period_send_keep_alive_mm", a ? 2 : 59);
    number(w, "spinBox_period_send_keep_alive_ss", a ? 5 : 59);
    type(w, "lineEdit_keep_alive_text", a ? QStringLiteral("ka%,Ж") : QStringLiteral("$B5"));

    // GPIO: line 1 an input, 2 an output, 3 the ADC input (variant 0) or an
    // output; lines 4 to 8 outputs.
    choose(w, "comboBox_direction_gpio1", 0);
    choose(w, "comboBox_direction_gpio2", 1);
    choose(w, "comboBox_direction_gpio3", a ? 0 : 1);
    for (int line = 1; line <= 3; ++line) {
        // As the page allows: the sleep-mode input of line 1 and the ADC input
        // of line 3 pull down.
        choose(w, named("comboBox_pull_up_down_gpio%1", line), a && line != 2 ? 0 : (line + variant) % 2);
        check(w, named("checkBox_enable_sms_gpio%1", line), line != 2);
        choose(w, named("comboBox_phone_number_gpio%1", line), line == 1 ? 13 : 5);
        choose(w, named("comboBox_front_trigger_gpio%1", line), 2 - variant);
        type(w, named("lineEdit_sms_gpio%1", line), QStringLiteral("Вход %1, %").arg(line));
        // Status goes only to a client connection that encapsulates.
        choose(w, named("comboBox_auto_send_status_gpio%1", line), line == 1 ? 1 : 1 + variant);
        number(w, named("spinBox_pulse_counter_ss_gpio%1", line), a ? 3600 : 2);
        number(w, named("spinBox_pulse_counter_ms_gpio%1", line), a ? 999 : 50);
    }
    choose(w, "comboBox_gpio1_oper_alg_in", a ? 2 : 1);
    choose(w, "comboBox_gpio3_oper_alg_in", a ? 2 : 1);
    for (int line = 1; line <= 8; ++line) {
        choose(w, named("comboBox_output_type_gpio%1", line), (line + variant) % 2);
        choose(w, named("comboBox_status_save_gpio%1", line), (line + variant + 1) % 2);
        choose(w, named("comboBox_active_level_gpio%1", line), (line + variant) % 2);
        choose(w, named("comboBox_gpio%1_oper_alg_out", line), (line + variant) % 7);
        timeOf(w, named("timeEdit_pulse_width_gpio%1", line), QTime(0, line, 3, 4 + line));
        timeOf(w, named("timeEdit_data_absence_gpio%1", line), QTime(1, 2, line, 500));
    }
    choose(w, "comboBox_vcc_gpio4", a ? 0 : 1);
    choose(w, "comboBox_adc_voltage_current", a ? 1 : 0);
    number(w, "spinBox_adc_voltage", a ? 40000 : 1);
    number(w, "spinBox_adc_current", a ? 30 : 7);
    number(w, "spinBox_adc_period_count", a ? 3 : 150);
    number(w, "spinBox_adc_period_hh", a ? 1 : 23);
    number(w, "spinBox_adc_period_mm", a ? 5 : 59);
    number(w, "spinBox_adc_period_ss", a ? 0 : 7);

    // Serial ports.
    check(w, "checkBox_parallel_mode", !a);
    choose(w, "comboBox_baud_rate_485", a ? 11 : 0);
    choose(w, "comboBox_data_bits_485", a ? 0 : 1);
    choose(w, "comboBox_stop_bits_485", a ? 2 : 1);
    choose(w, "comboBox_parity_485", a ? 2 : 1);
    choose(w, "comboBox_baud_rate_232", a ? 1 : 10);
    choose(w, "comboBox_data_bits_232", a ? 0 : 1);
    choose(w, "comboBox_stop_bits_232", a ? 1 : 2);
    choose(w, "comboBox_parity_232", a ? 1 : 2);
    choose(w, "comboBox_flow_232", 1);
    number(w, "spinBox_cap_time_485", a ? 60000 : 1);
    number(w, "spinBox_cap_time_232", a ? 7 : 59999);
    number(w, "spinBox_com_packet_size_485", a ? 1480 : 3);
    number(w, "spinBox_com_packet_size_232", a ? 12 : 1479);
    check(w, "checkBox_modbus_rtu_485", a);

    // Events: every type and every kind of schedule.
    if (a) {
        setEvents(w, {{0, 1, 0, 0, 0, 1}, {1, 5, 7, 0, 23, 59}, {2, 3, 0, 32, 12, 30},
                      {3, 0, 0, 33, 7, 5}, {4, 7, 0, 31, 1, 0}, {5, 0, 0, 1, 6, 0}, {5, 1, 0, 1, 22, 0}});
    } else {
        setEvents(w, {{2, 5, 1, 0, 0, 0}, {1, 0, 0, 0, 8, 15}, {4, 0, 4, 0, 9, 9}});
    }

    // Phone book: masks at their corners.
    for (int entry = 1; entry <= 14; ++entry) {
        // The number is padded to six digits after the variant, so entry 3 ends in 0000003 in
        // variant 0 and in 1000003 in variant 1.
        type(w, named("lineEdit_phone_number_%1", entry), QStringLiteral("+7900%1%2").arg(variant).arg(entry, 6, 10, QLatin1Char('0')));
        // The second variant's names are one Cyrillic letter repeated, from 29 times for entry 1
        // down to 16 for entry 14, so each has its own length.
        type(w, named("lineEdit_phone_number_name_%1", entry),
             a ? QStringLiteral("Имя %1, %").arg(entry) : QString(30 - entry, QChar(0x042F)));
        for (int group = 1; group <= 14; ++group) {
            bool member = false;
            // Groups 1 to 5 hold the edge cases: first entry alone, last alone, all, two with a
            // gap, none. The others take every third entry: group 6 has 3, 6, 9 and 12 in variant
            // 0, and 2, 5, 8, 11 and 14 in variant 1.
            switch (group) {
            case 1: member = entry == 1; break;
            case 2: member = entry == 14; break;
            case 3: member = true; break;
            case 4: member = entry == 1 || entry == 3; break;
            case 5: member = false; break;
            default: member = (entry + group + variant) % 3 == 0; break;
            }
            check(w, named("checkBox_tel%1_group_%2", entry, group), member);
        }
    }

    // CSD, watchdog, SMS.
    check(w, "checkBox_csd_enable", true);
    check(w, "checkBox_phone_number_any", !a);
    choose(w, "comboBox_phone_number_csd", a ? 6 : 0);
    choose(w, "comboBox_csd_interface", a ? 2 : 1);
    number(w, "lineEdit_wdt_interval", a ? 100 : 1);
    choose(w, "comboBox_phone_group_reboot", a ? 9 : 14);
    check(w, "checkBox_sms_add_time", !a);
    check(w, "checkBox_add_sms_counter", !a);
    check(w, "checkBox_add_extention_for_gpio", a);
    number(w, "lineEdit_sms_resending_timeout", a ? 99 : 255);
    type(w, "lineEdit_sms_text", a ? QStringLiteral("Тест,%1 at$sms_text=") : QString(30, QLatin1Char('z')));

    // Wait mode: six profiles, each its own.
    check(w, "checkBox_wait_interval", true);
    number(w, "lineEdit_wait_interval", a ? 17 : 255);
    type(w, "lineEdit_wait_word", a ? QStringLiteral("wake%up,1 $0D") : QStringLiteral("~!"));
    // Profile 6 in variant 0 runs for 60 h 42 min with a period of 6 h 53 min; variant 1 makes
    // that 61 h 42 min and 106 h 53 min. Profile 4 has its on-call box unticked but still gets a
    // group. The passive GPIO choices depend on line and profile alone, so they are the same in
    // both variants.
    for (int p = 1; p <= 6; ++p) {
        check(w, named("checkBox_wait_power_%1", p), (p + variant) % 2 == 0);
        number(w, named("spinBox_wait_runtime_hh_%1", p), p * 10 + variant);
        number(w, named("spinBox_wait_runtime_mm_%1", p), p * 7);
        number(w, named("spinBox_wait_period_hh_%1", p), p + 100 * variant);
        number(w, named("spinBox_wait_period_mm_%1", p), 59 - p);
        check(w, named("checkBox_wait_off_call_%1", p), true);
        choose(w, named("comboBox_wait_off_call_%1", p), 13 - p - variant);
        check(w, named("checkBox_wait_on_call_%1", p), p != 4);
        choose(w, named("comboBox_wait_on_call_%1", p), p + variant);
        for (int g = 1; g <= 3; ++g) {
            choose(w, named("comboBox_wait_gpio%1_active_%2", g, p), (g + p + variant) % 3);
            choose(w, named("comboBox_wait_gpio%1_passive_%2", g, p), (g + 2 * p) % 3);
        }
    }

    // Bluetooth, external supply, leader byte.
    check(w, "pushButton_bluetoorh_enabled", a);
    check(w, "checkBox_enable_sms_ups", a);
    choose(w, "comboBox_phone_number_ups", a ? 4 : 0);
    choose(w, "comboBox_auto_send_status_ups", a ? 1 : 2);
    number(w, "spinBox_leader_byte_value", a ? 99 : 255);
    number(w, "spinBox_leader_byte_delay", a ? 1234 : 3000);
}

} // namespace PageState
