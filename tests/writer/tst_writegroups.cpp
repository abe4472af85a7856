/*
 * Checks the exact text of modem write commands, and which steps go out in which order, against
 * settings given as plain maps. A test turns a map into StoredSettings, builds SettingsCommands on
 * it, and then either reads the text of one command or lets WriteGroups string commands into
 * WriteSteps. The small helpers flatten those steps to lists of texts or setting names, so a test
 * can compare content and order in one go. No modem is opened, and the PC time is handed in as an
 * argument, which keeps the expected strings constant.
 */
#include "link/modemidentity.h"
#include "writer/settingscommands.h"
#include "writer/writeplan.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

using Build = std::function<WriteCommand(const SettingsCommands &)>;

// The commands the table names, by their call.
const QHash<QString, Build> &calls()
{
    // Built once, on the first call, and shared by the rows. Each lambda fixes the number
    // argument, so a data row can pick a command by a plain string; a new call in the rows needs
    // an entry here first.
    static const QHash<QString, Build> table{
        {QStringLiteral("rtcEvent(1)"), [](const SettingsCommands &c) { return c.rtcEvent(1); }},
        {QStringLiteral("rtcEvent(4)"), [](const SettingsCommands &c) { return c.rtcEvent(4); }},
        {QStringLiteral("groupTel(1)"), [](const SettingsCommands &c) { return c.groupTel(1); }},
        {QStringLiteral("telNb(2)"), [](const SettingsCommands &c) { return c.telNb(2); }},
        {QStringLiteral("telTxt(3)"), [](const SettingsCommands &c) { return c.telTxt(3); }},
        {QStringLiteral("csdSet"), [](const SettingsCommands &c) { return c.csdSet(); }},
        {QStringLiteral("smsText"), [](const SettingsCommands &c) { return c.smsText(); }},
        {QStringLiteral("waitPause"), [](const SettingsCommands &c) { return c.waitPause(); }},
        {QStringLiteral("waitRuntime(0)"), [](const SettingsCommands &c) { return c.waitRuntime(0); }},
        {QStringLiteral("waitCallup(0)"), [](const SettingsCommands &c) { return c.waitCallup(0); }},
        {QStringLiteral("waitCalldn(5)"), [](const SettingsCommands &c) { return c.waitCalldn(5); }},
        {QStringLiteral("waitGpioCnt(3)"), [](const SettingsCommands &c) { return c.waitGpioCnt(3); }},
        {QStringLiteral("waitPower(0)"), [](const SettingsCommands &c) { return c.waitPower(0); }},
        {QStringLiteral("simPin(1)"), [](const SettingsCommands &c) { return c.simPin(1); }},
        {QStringLiteral("simApn(1)"), [](const SettingsCommands &c) { return c.simApn(1); }},
        {QStringLiteral("pingIpp(2)"), [](const SettingsCommands &c) { return c.pingIpp(2); }},
        {QStringLiteral("errSms"), [](const SettingsCommands &c) { return c.errSms(); }},
        {QStringLiteral("idSet"), [](const SettingsCommands &c) { return c.idSet(); }},
        {QStringLiteral("idIntv"), [](const SettingsCommands &c) { return c.idIntv(); }},
        {QStringLiteral("clntIpp(1)"), [](const SettingsCommands &c) { return c.clntIpp(1); }},
        {QStringLiteral("clntRsv(2)"), [](const SettingsCommands &c) { return c.clntRsv(2); }},
        {QStringLiteral("clntSet(3)"), [](const SettingsCommands &c) { return c.clntSet(3); }},
        {QStringLiteral("srvIpsms"), [](const SettingsCommands &c) { return c.srvIpsms(); }},
        {QStringLiteral("srvRcip(1)"), [](const SettingsCommands &c) { return c.srvRcip(1); }},
        {QStringLiteral("srvRcpwd(2)"), [](const SettingsCommands &c) { return c.srvRcpwd(2); }},
        {QStringLiteral("gpioSms(2)"), [](const SettingsCommands &c) { return c.gpioSms(2); }},
        {QStringLiteral("gpioOut(4)"), [](const SettingsCommands &c) { return c.gpioOut(4); }},
        {QStringLiteral("countTau(1)"), [](const SettingsCommands &c) { return c.countTau(1); }},
        {QStringLiteral("gpioImpulse(1)"), [](const SettingsCommands &c) { return c.gpioImpulse(1); }},
        {QStringLiteral("adcSend"), [](const SettingsCommands &c) { return c.adcSend(); }},
        {QStringLiteral("portMode"), [](const SettingsCommands &c) { return c.portMode(); }},
        {QStringLiteral("portSet(0)"), [](const SettingsCommands &c) { return c.portSet(0); }},
        {QStringLiteral("portSet(1)"), [](const SettingsCommands &c) { return c.portSet(1); }},
        {QStringLiteral("upsSms"), [](const SettingsCommands &c) { return c.upsSms(); }},
        {QStringLiteral("rtcSet"), [](const SettingsCommands &c) {
             // A fixed moment plays the PC clock, so rows that fall back to it can expect
             // 2024,12,25,14,30,7.
             return c.rtcSet(QDateTime(QDate(2024, 12, 25), QTime(14, 30, 7)));
         }},
    };
    return table;
}

// One entry per step, in order. A progress-only step becomes "(step)" instead of being skipped, so
// list positions and sizes still match the sequence.
QStringList texts(const WriteSteps &steps)
{
    QStringList result;
    for (const WriteStep &step : steps)
        result << (step.kind == WriteStep::ProgressOnly ? QStringLiteral("(step)") : QString::fromUtf8(step.bytes));
    return result;
}

// Keeps one name per step, even where it is empty, so an index found in this list is also valid in
// the steps themselves; framingOfTheSequence depends on that.
QStringList settingsOf(const WriteSteps &steps)
{
    QStringList result;
    for (const WriteStep &step : steps)
        result << step.setting;
    return result;
}

// Builds the keys of one timed event by adding its number to each key. eventAt(4, 2,
// "event_srv_off", 3, 0, 32, 7, 5) yields event_type4=2, event_srv_off4=3, week 0, day 32 and the
// time 7:05.
QVariantMap eventAt(int event, int type, const char *parameterKey, int parameter, int week, int day, int hour, int minute)
{
    const QString n = QString::number(event);
    QVariantMap values{{QStringLiteral("event_type") + n, type},
                       {QStringLiteral("event_schedule_week_") + n, week},
                       {QStringLiteral("event_schedule_day_") + n, day},
                       {QStringLiteral("event_schedule_hours_") + n, hour},
                       {QStringLiteral("event_schedule_minutes_") + n, minute}};
    // Null means that the event type has no parameter. Without the test the key would shrink to
    // the bare event number.
    if (parameterKey)
        values.insert(QString::fromLatin1(parameterKey) + n, parameter);
    return values;
}

// Takes the first map by value, so the caller's copy stays as it was. On a key in both maps the
// second one wins, which lets a row switch off a single setting of a shared base.
QVariantMap merged(QVariantMap values, const QVariantMap &more)
{
    for (auto it = more.cbegin(); it != more.cend(); ++it)
        values.insert(it.key(), it.value());
    return values;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table first, and the
// slot of the same name without the ending then runs once per row. The tests share no state: each
// builds its own commands.
class WriteGroupsTest : public QObject
{
    Q_OBJECT

private slots:
    // The value forms of the Parts, one row per rule worth a mistake.
    void commandValues_data()
    {
        // The rows must stream their values in this order and with these types. A plain literal is
        // accepted for the QString column, but the expected text has to be an explicit QByteArray,
        // or it would arrive as a QString.
        QTest::addColumn<QString>("call");
        QTest::addColumn<QVariantMap>("settings");
        QTest::addColumn<QByteArray>("text");

        // An amount of 4 brings event 4 just inside the limit, so its keys are read.
        const QVariantMap fourEvents{{QStringLiteral("event_amount"), 4}};
        // Event 4 lies beyond an amount of 3, so the type field is 0 as well. An event inside the
        // amount but without keys gives 1,0,0,0,0,0 instead, as the row "missing event keys"
        // shows.
        QTest::newRow("event past the amount is empty") << "rtcEvent(4)" << QVariantMap{{"event_amount", 3}}
                                                        << QByteArray("at$rtc_event4=0,0,0,0,0,0");
        // Stored types 1 and 2 both go out as type 2, and the second field tells them apart. This
        // row and the next two fit twice the stored index for switching on and one more for
        // switching off: 2*3+1=7, 2*5=10, 2*5+1=11.
        QTest::newRow("disconnect client 4 on even days")
                << "rtcEvent(4)" << merged(fourEvents, eventAt(4, 2, "event_srv_off", 3, 0, 32, 7, 5))
                << QByteArray("at$rtc_event4=2,7,0,32,7,5");
        QTest::newRow("open the server") << "rtcEvent(4)" << merged(fourEvents, eventAt(4, 1, "event_srv_on", 5, 3, 0, 23, 59))
                                         << QByteArray("at$rtc_event4=2,10,3,0,23,59");
        QTest::newRow("close the server") << "rtcEvent(4)" << merged(fourEvents, eventAt(4, 2, "event_srv_off", 5, 0, 0, 0, 0))
                                          << QByteArray("at$rtc_event4=2,11,0,0,0,0");
        // Stored type 0 goes out as 1. That is also why an event without keys, whose type reads as
        // 0, starts with 1.
        QTest::newRow("switch SIM is type 1") << "rtcEvent(1)" << merged({{"event_amount", 1}}, eventAt(1, 0, "event_sim", 1, 7, 0, 6, 0))
                                              << QByteArray("at$rtc_event1=1,1,7,0,6,0");
        // Type 3 passes unchanged and has no parameter key, so the second field is 0.
        QTest::newRow("watchdog") << "rtcEvent(1)" << merged({{"event_amount", 1}}, eventAt(1, 3, nullptr, 0, 0, 33, 1, 2))
                                  << QByteArray("at$rtc_event1=3,0,0,33,1,2");
        // For type 5 the second field comes from event_sleep_mode1, which is 1. The 6 left in
        // event_gpio1 belongs to another type and must not show up.
        QTest::newRow("keys of another type are not read")
                << "rtcEvent(1)"
                << merged(merged({{"event_amount", 1}}, eventAt(1, 5, "event_sleep_mode", 1, 0, 15, 12, 0)),
                          {{"event_gpio1", 6}})
                << QByteArray("at$rtc_event1=5,1,0,15,12,0");
        QTest::newRow("missing event keys") << "rtcEvent(1)" << QVariantMap{{"event_amount", 1}}
                                            << QByteArray("at$rtc_event1=1,0,0,0,0,0");

        // The command carries a bit mask of phone numbers, with number 1 in the lowest bit.
        QTest::newRow("group of number 1 alone") << "groupTel(1)" << QVariantMap{{"tel1_group_1", true}}
                                                 << QByteArray("at$group_tel1=1");
        // Numbers 1, 3 and 14 give 1 + 4 + 8192 = 8197. The flag of number 2 is for group 2, so it
        // must not add its 2 here.
        QTest::newRow("group of 1, 3 and 14") << "groupTel(1)"
                                              << QVariantMap{{"tel1_group_1", true}, {"tel3_group_1", true},
                                                             {"tel14_group_1", true}, {"tel2_group_2", true}}
                                              << QByteArray("at$group_tel1=8197");
        QTest::newRow("number as stored") << "telNb(2)" << QVariantMap{{"phone_number_2", "+79001234567"}}
                                          << QByteArray("at$tel_nb2=+79001234567");
        // Notes go out as UCS-2 in hex, four digits per character: the Cyrillic letter is 0410 and
        // the Latin b is 0062.
        QTest::newRow("Cyrillic note") << "telTxt(3)" << QVariantMap{{"phone_number_note_3", QString::fromUtf8("Аb")}}
                                       << QByteArray("at$tel_txt3=04100062");

        // Without csd_enable the other two keys count for nothing, and 0 is sent.
        QTest::newRow("CSD off") << "csdSet" << QVariantMap{{"csd_any_number", true}, {"csd_number", 4}}
                                 << QByteArray("at$csd_set=0");
        // Any number has a code of its own, 15, one above the last group.
        QTest::newRow("CSD any number") << "csdSet" << QVariantMap{{"csd_enable", true}, {"csd_any_number", true}}
                                        << QByteArray("at$csd_set=15");
        // The stored group counts from 0 and the command from 1, so 13 becomes 14. 0 is left free
        // to mean off.
        QTest::newRow("CSD group 14") << "csdSet" << QVariantMap{{"csd_enable", true}, {"csd_number", 13}}
                                      << QByteArray("at$csd_set=14");
        QTest::newRow("SMS text abc") << "smsText" << QVariantMap{{"sms_text", "abc"}}
                                      << QByteArray("at$sms_text=006100620063");
        // An empty text still yields a command, with nothing after the equals sign.
        QTest::newRow("empty SMS text") << "smsText" << QVariantMap() << QByteArray("at$sms_text=");

        // The interval is stored as text and its switch separately. With the switch absent the 17
        // is ignored and 0 goes out.
        QTest::newRow("wait pause off") << "waitPause" << QVariantMap{{"wait_interval", "17"}}
                                        << QByteArray("at$wait_pause=0");
        QTest::newRow("wait pause from its text") << "waitPause"
                                                  << QVariantMap{{"wait_interval_enable", true}, {"wait_interval", "17"}}
                                                  << QByteArray("at$wait_pause=17");
        // Profile 0 reads keys ending in _srv, where the other profiles use their number. Hours
        // and minutes are joined into minutes: 1*60 + 30 = 90.
        QTest::newRow("server profile run time") << "waitRuntime(0)"
                                                 << QVariantMap{{"wait_runtime_hh_srv", 1}, {"wait_runtime_mm_srv", 30}}
                                                 << QByteArray("at$wait_runtime0=90");
        QTest::newRow("server profile power") << "waitPower(0)" << QVariantMap{{"wait_power_server", true}}
                                              << QByteArray("at$wait_power0=1");
        // The name of the command misleads: it takes the wait_off_call key, not wait_on_call. The
        // stored 13 becomes 14; the 2 under wait_on_call_srv must not be used.
        QTest::newRow("callup is the ending call") << "waitCallup(0)"
                                                   << QVariantMap{{"wait_off_call_srv_enable", true},
                                                                  {"wait_off_call_srv", 13}, {"wait_on_call_srv", 2}}
                                                   << QByteArray("at$wait_callup0=14");
        // The counterpart of the row above: waitCalldn belongs to the wait_on_call key. Its
        // enabling switch is absent, so the stored 3 is dropped for 0.
        QTest::newRow("calldn switched off") << "waitCalldn(5)" << QVariantMap{{"wait_on_call_5", 3}}
                                             << QByteArray("at$wait_calldn5=0");
        // Six states are sent, and absent keys count as 0. GPIO 1 active takes the first place and
        // GPIO 3 passive the last.
        QTest::newRow("GPIO states of a profile") << "waitGpioCnt(3)"
                                                  << QVariantMap{{"wait_gpio1_active_3", 1}, {"wait_gpio3_passive_3", 2}}
                                                  << QByteArray("at$wait_gpio_cnt3=1,0,0,0,0,2");

        QTest::newRow("new PIN") << "simPin(1)" << QVariantMap{{"sim_pin1", "4321"}} << QByteArray("at$sim_pin1=4321");
        // The stored word is a marker, not a PIN: it produces the command with an empty value.
        QTest::newRow("PIN reset") << "simPin(1)" << QVariantMap{{"sim_pin1", "reset_sim_pin"}}
                                   << QByteArray("at$sim_pin1=");
        // The APN goes out as raw UTF-8 bytes, unlike notes and SMS text, which are turned into
        // hex.
        QTest::newRow("APN in UTF-8") << "simApn(1)" << QVariantMap{{"sim_apn1", QString::fromUtf8("сеть")}}
                                      << QByteArray("at$sim_apn1=") + QString::fromUtf8("сеть").toUtf8();
        // Without a host the comma and a port of 0 remain. clntIpp behaves differently and sends
        // nothing after the equals sign.
        QTest::newRow("empty ping host") << "pingIpp(2)" << QVariantMap() << QByteArray("at$ping_ipp2=,0");
        // Switching the SMS off zeroes only the group. The interval of 20 is still sent.
        QTest::newRow("disconnection SMS off") << "errSms" << QVariantMap{{"ping_sms_num", 5}, {"ping_sms_intv", 20}}
                                               << QByteArray("at$err_sms=0,20");
        // The group key is absent and reads as 0, which is group 1 once counted from 1.
        QTest::newRow("disconnection SMS to group 1") << "errSms" << QVariantMap{{"ping_sms_en", true}, {"ping_sms_intv", 3}}
                                                      << QByteArray("at$err_sms=1,3");
        // id_en fills the first field and wait_srv_msg_first_id the last; the two flags between
        // them are absent and go out as 0.
        QTest::newRow("identification flags") << "idSet" << QVariantMap{{"id_en", true}, {"wait_srv_msg_first_id", true}}
                                              << QByteArray("at$id_set=1,0,0,1");
        // Minutes and seconds are joined into seconds: 2*60 + 5 = 125. In the next row the same
        // times without the switch give 0.
        QTest::newRow("keep-alive 2 min 5 s") << "idIntv"
                                              << QVariantMap{{"keep_alive_en", true}, {"keep_alive_mm", 2}, {"keep_alive_ss", 5}}
                                              << QByteArray("at$id_intv=125");
        QTest::newRow("keep-alive off") << "idIntv" << QVariantMap{{"keep_alive_mm", 2}, {"keep_alive_ss", 5}}
                                        << QByteArray("at$id_intv=0");

        // With no host the port of 5000 is dropped too, and the value is left empty. With a host
        // but no port, as in the next row, the port is written as 0.
        QTest::newRow("client without host") << "clntIpp(1)" << QVariantMap{{"clnt_port1", 5000}}
                                             << QByteArray("at$clnt_ipp1=");
        QTest::newRow("client port 0") << "clntIpp(1)" << QVariantMap{{"clnt_ip1", "host.example"}}
                                       << QByteArray("at$clnt_ipp1=host.example,0");
        // The switch decides before the host does. Off means an empty value even though host and
        // port are stored; on without a host, as in the next row, keeps the comma and the port.
        QTest::newRow("reserve off goes bare") << "clntRsv(2)"
                                               << QVariantMap{{"clnt_ip_res2", "10.0.0.1"}, {"clnt_port_res2", 7}}
                                               << QByteArray("at$clnt_rsv2=");
        QTest::newRow("reserve on without host") << "clntRsv(2)"
                                                 << QVariantMap{{"clnt_en_res2", true}, {"clnt_port_res2", 7}}
                                                 << QByteArray("at$clnt_rsv2=,7");
        // The first field needs both connection_3 and client_3_en, so it is 0 here. The interface
        // 2 is still sent.
        QTest::newRow("client enabled on a connection that is off")
                << "clntSet(3)" << QVariantMap{{"client_3_en", true}, {"clnt_interface3", 2}}
                << QByteArray("at$clnt_set3=0,2,0,0");
        // Connection and client are both on, so the first field is 1. The last field stays 0
        // although clnt_enc3 is set, since no protocol is chosen; the third is the reserve switch.
        QTest::newRow("encapsulation needs a protocol")
                << "clntSet(3)" << QVariantMap{{"connection_3", true}, {"client_3_en", true}, {"clnt_enc3", true},
                                               {"clnt_en_res3", true}}
                << QByteArray("at$clnt_set3=1,0,1,0");
        // With a protocol of 2 the encapsulation flag goes through, even though the connection
        // itself is off.
        QTest::newRow("encapsulation over a protocol")
                << "clntSet(3)" << QVariantMap{{"clnt_enc3", true}, {"clnt_prtcl3", 2}} << QByteArray("at$clnt_set3=0,0,0,1");

        // The client count is a text and is compared as one. "0" clears the group, while "00" in
        // the next row keeps the 4; a numeric comparison would treat the two alike.
        QTest::newRow("no incoming clients: no SMS group") << "srvIpsms" << QVariantMap{{"serv_clnt_en", "0"}, {"srv_ipsms", 4}}
                                                           << QByteArray("at$srv_ipsms=0");
        QTest::newRow("\"00\" clients keeps the group") << "srvIpsms" << QVariantMap{{"serv_clnt_en", "00"}, {"srv_ipsms", 4}}
                                                        << QByteArray("at$srv_ipsms=4");
        // Two keys differ only by an underscore before the client number and hold different
        // addresses. The expected result shows that srv_ip_ident_1 is the one sent.
        const QVariantMap ipMode{{"srv_ident", 1}, {"srv_ip_ident_on1", true}, {"srv_enable_ip_1", true},
                                 {"srv_ip_ident_1", "192.0.2.7"}, {"srv_ip_ident1", "198.51.100.1"}};
        QTest::newRow("permitted address") << "srvRcip(1)" << ipMode << QByteArray("at$srv_rcip1=192.0.2.7");
        // Only srv_enable_ip_1 is overridden. Mode and address stay in place, yet the all-zero
        // address is sent, because the client's own check is off.
        QTest::newRow("address of a client whose check is off")
                << "srvRcip(1)" << merged(ipMode, {{"srv_enable_ip_1", false}}) << QByteArray("at$srv_rcip1=0.0.0.0");
        // The comma goes out as it is, with no quotes or escape around the value.
        QTest::newRow("password with a comma") << "srvRcpwd(2)"
                                               << QVariantMap{{"srv_ident", 2}, {"srv_pwd_ident_on2", true},
                                                              {"srv_enable_pwd_2", true}, {"srv_pwd_ident_2", "a,b"}}
                                               << QByteArray("at$srv_rcpwd2=a,b");
        // srv_enable_pwd_2 is on, but srv_pwd_ident_on2 is absent. Both are needed, so the stored
        // password is not sent.
        QTest::newRow("password of a client whose switch is off")
                << "srvRcpwd(2)" << QVariantMap{{"srv_ident", 2}, {"srv_enable_pwd_2", true}, {"srv_pwd_ident_2", "x"}}
                << QByteArray("at$srv_rcpwd2=");

        // As with the disconnection SMS, an absent group number reads as 0 and is sent as 1.
        QTest::newRow("GPIO notice to group 1") << "gpioSms(2)" << QVariantMap{{"gpio_sms_en2", true}, {"gpio_trigger2", 2}}
                                                << QByteArray("at$gpio_sms2=1,2");
        // Without its switch the stored group 9 turns into 0, while the trigger keeps its place
        // and value.
        QTest::newRow("GPIO notice off") << "gpioSms(2)" << QVariantMap{{"gpio_sms_num2", 9}, {"gpio_trigger2", 2}}
                                         << QByteArray("at$gpio_sms2=0,2");
        // The start-up level is sent inverted: an absent gpio_lvl4 reads as 0 and goes out as 1.
        // In the next row a stored 1 goes out as 0.
        QTest::newRow("start-up Log. 0 is 1") << "gpioOut(4)" << QVariantMap{{"gpio_output_type4", 1}, {"gpio_save4", 1}}
                                              << QByteArray("at$gpio_out4=1,1,1");
        QTest::newRow("start-up Log. 1 is 0") << "gpioOut(4)" << QVariantMap{{"gpio_lvl4", 1}}
                                              << QByteArray("at$gpio_out4=0,0,0");
        // Seconds and milliseconds are joined into milliseconds: 2*1000 + 50 = 2050.
        QTest::newRow("pulse width 2 s 50 ms") << "countTau(1)"
                                               << QVariantMap{{"gpio_min_pulse_ss_width1", 2}, {"gpio_min_pulse_ms_width1", 50}}
                                               << QByteArray("at$count_tau1=2050");
        // The time is sent in milliseconds: 2*60000 + 3*1000 + 4 = 123004. With no gpio_alg_out1
        // stored, the pulse width is the source and the hour of data absence is ignored.
        QTest::newRow("pulse time") << "gpioImpulse(1)"
                                    << QVariantMap{{"gpio_pulse_width1", QTime(0, 2, 3, 4)},
                                                   {"gpio_data_absence1", QTime(1, 0)}}
                                    << QByteArray("at$gpio_impulse1=123004");
        // Algorithm 5 switches the source: the hour of data absence is sent as 3600000, and the
        // pulse width of 1500 ms is ignored.
        QTest::newRow("data absence for channel activity")
                << "gpioImpulse(1)"
                << QVariantMap{{"gpio_alg_out1", 5}, {"gpio_pulse_width1", QTime(0, 0, 1, 500)},
                               {"gpio_data_absence1", QTime(1, 0)}}
                << QByteArray("at$gpio_impulse1=3600000");
        // Each part of the period is padded to two digits, so 1 and 5 become 01 and 05. The count
        // in front is not padded.
        QTest::newRow("ADC period with two-digit fields")
                << "adcSend" << QVariantMap{{"adc_period_count", 3}, {"adc_period_hh", 1}, {"adc_period_mm", 5}, {"adc_period_ss", 30}}
                << QByteArray("at$adc_send=3,01:05:30");
        QTest::newRow("ADC period without leading zeros")
                << "adcSend" << QVariantMap{{"adc_period_hh", 12}, {"adc_period_mm", 30}, {"adc_period_ss", 45}}
                << QByteArray("at$adc_send=0,12:30:45");

        // The flag is inverted on its way out: true is sent as 0, and false or an absent key as 1.
        QTest::newRow("parallel mode is 0") << "portMode" << QVariantMap{{"port_mode", true}} << QByteArray("at$port_mode=0");
        QTest::newRow("separate ports are 1") << "portMode" << QVariantMap() << QByteArray("at$port_mode=1");
        // The command counts ports from 0 and the keys from 1, so portSet(0) reads keys ending in
        // 1. Baud index 4 becomes 5. port_flow2 belongs to the other port, so the last field stays
        // 0.
        QTest::newRow("RS485 at 9600 8N1") << "portSet(0)"
                                           << QVariantMap{{"port_baud1", 4}, {"port_data_b1", 1}, {"port_flow2", 1}}
                                           << QByteArray("at$port_set0=5,1,0,0,0");
        // portSet(1) reads the keys ending in 2, here with flow control. Only the baud index is
        // shifted, from 11 to 12.
        QTest::newRow("RS232 with CTS/RTS") << "portSet(1)"
                                            << QVariantMap{{"port_baud2", 11}, {"port_data_b2", 1}, {"port_stop_b2", 2},
                                                           {"port_parity2", 2}, {"port_flow2", 1}}
                                            << QByteArray("at$port_set1=12,1,2,2,1");
        // Here switching off zeroes both fields, unlike errSms and gpioSms, which keep their
        // second value.
        QTest::newRow("UPS SMS off") << "upsSms" << QVariantMap{{"ups_sms_num", 2}} << QByteArray("at$ups_sms=0,0");
        QTest::newRow("UPS SMS to group 3") << "upsSms" << QVariantMap{{"ups_sms_en", true}, {"ups_sms_num", 2}}
                                            << QByteArray("at$ups_sms=3,2");

        // The hour comes from one stored time and the minute from another: 9 out of 9:44 and 5 out
        // of 17:05:33. The remaining parts are dropped, and the seconds are the fixed text 00.
        QTest::newRow("clock from the page")
                << "rtcSet"
                << QVariantMap{{"current_date", QDate(2024, 3, 7)}, {"current_time_hh", QTime(9, 44)},
                               {"current_time_mm", QTime(17, 5, 33)}}
                << QByteArray("at$rtc_set=2024,3,7,9,5,00");
        // With sync_time_with_pc set, the time passed in wins over the clock stored from the page.
        // Its seconds are real and not padded, hence 7 and not 07.
        QTest::newRow("clock from the PC")
                << "rtcSet"
                << QVariantMap{{"sync_time_with_pc", true}, {"current_date", QDate(2024, 3, 7)},
                               {"current_time_hh", QTime(9, 44)}, {"current_time_mm", QTime(17, 5)}}
                << QByteArray("at$rtc_set=2024,12,25,14,30,7");
        // Without any clock keys the time passed in is used as well, even though synchronisation
        // was not asked for.
        QTest::newRow("no clock on the page") << "rtcSet" << QVariantMap() << QByteArray("at$rtc_set=2024,12,25,14,30,7");
    }

    void commandValues()
    {
        QFETCH(QString, call);
        QFETCH(QVariantMap, settings);
        QFETCH(QByteArray, text);
        // Needed before the lookup below: for an unknown key QHash::value gives an empty function,
        // and calling that throws. The message names the mistyped call.
        QVERIFY2(calls().contains(call), qPrintable(call));
        const SettingsCommands commands(StoredSettings::of(settings));
        // text() carries no closing CR. The bytes of a WriteStep do, so expected strings in the
        // group tests end in \r and these do not.
        QCOMPARE(calls().value(call)(commands).text(), text);
    }

    // set_file.ini read afresh holds texts where the snapshot wrote bools,
    // numbers, times, dates and floats: the commands are the same.
    void sameCommandsFromTheFileOnDisk()
    {
        // Declared before the QSettings objects, so it is destroyed after them and the folder is
        // removed only once the file is no longer in use.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("set_file.ini"));
        // One value or more of each type that changes shape in an INI file. The id text has spaces
        // at both ends, a comma, a semicolon, an equals sign and quotes, which the format must
        // escape to bring back whole.
        const QVariantMap values{
            {QStringLiteral("gpio_sms_en1"), true},        {QStringLiteral("gpio_sms_num1"), 6},
            {QStringLiteral("gpio_pulse_width2"), QTime(0, 0, 1, 500)},
            {QStringLiteral("current_date"), QDate(2025, 1, 31)}, {QStringLiteral("current_time_hh"), QTime(23, 0)},
            {QStringLiteral("current_time_mm"), QTime(0, 59)}, {QStringLiteral("api_cmd_hard"), 7.9f},
            {QStringLiteral("id_text1"), QStringLiteral(" a, b; c = \"d\" ")},
            {QStringLiteral("sim_main"), QStringLiteral("2")}, {QStringLiteral("port_mode"), false}};
        {
            // The inner block ends the writer's life before the file is opened again, as the
            // QSettings destructor writes pending values to disk.
            QSettings settings(path, QSettings::IniFormat);
            // The codec has to be set before the first access, and alike for writer and reader, or
            // non-Latin text would not survive the trip.
            settings.setIniCodec("UTF-8");
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                settings.setValue(it.key(), it.value());
        }
        QSettings reread(path, QSettings::IniFormat);
        reread.setIniCodec("UTF-8");
        const SettingsCommands fromFile(StoredSettings::of(reread));
        const SettingsCommands fromMemory(StoredSettings::of(values));
        // Each pair holds the same command from both sources. The rtcSet calls pass an invalid
        // time on purpose: the page's date is stored and synchronisation is off, so the PC time
        // should not be needed.
        for (const auto &pair : {qMakePair(fromFile.gpioSms(1), fromMemory.gpioSms(1)),
                                 qMakePair(fromFile.gpioImpulse(2), fromMemory.gpioImpulse(2)),
                                 qMakePair(fromFile.rtcSet(QDateTime()), fromMemory.rtcSet(QDateTime())),
                                 qMakePair(fromFile.idText(1), fromMemory.idText(1)),
                                 qMakePair(fromFile.simMain(), fromMemory.simMain()),
                                 qMakePair(fromFile.portMode(), fromMemory.portMode())})
            QCOMPARE(pair.first.text(), pair.second.text());
        // Equal pairs could still both be wrong, so one result is also checked against a literal.
        // Hour 23 and minute 59 come from two separate stored times.
        QCOMPARE(fromFile.rtcSet(QDateTime()).text(), QByteArray("at$rtc_set=2025,1,31,23,59,00"));
        // The fraction has to survive as text, since the UPS group depends on the hardware version
        // and 7.9 must stay below 8.0.
        QCOMPARE(fromFile.hardwareVersion(), 7.9f);
    }

    // Which commands each group sends, and in which order.
    void groupsInTheirOrder()
    {
        // With no settings, commands that go out only on request stay away, so the lists below
        // show what is sent in any case.
        const QVariantMap none;
        const SettingsCommands commands(StoredSettings::of(none));

        QCOMPARE(WriteGroups::writeEvents(commands).size(), 32);
        // The amount reads as 0 without settings, so even the last event is past it and is cleared
        // instead of left out.
        QCOMPARE(texts(WriteGroups::writeEvents(commands)).last(), QStringLiteral("at$rtc_event32=0,0,0,0,0,0\r"));
        // The phone book goes number by number, with three commands for each; 14 numbers make the
        // 42 steps checked below. The brackets around the list keep the preprocessor from
        // splitting it at its commas.
        QCOMPARE(settingsOf(WriteGroups::writePhoneBook(commands)).mid(0, 4),
                 (QStringList{"tel_nb1", "group_tel1", "tel_txt1", "tel_nb2"}));
        QCOMPARE(WriteGroups::writePhoneBook(commands).size(), 42);
        // An empty SMS password adds no sms_pwd step, while the empty SMS text is still sent.
        QCOMPARE(settingsOf(WriteGroups::writeSms(commands, QByteArray())),
                 (QStringList{"sms_set", "sms_attp", "sms_text"}));
        // The wait mode goes command by command: wait_power0 is followed by wait_power1, not by
        // the rest of profile 0. It therefore ends with one command kind for the last profile,
        // wait_gpio_cnt5.
        QCOMPARE(settingsOf(WriteGroups::writeWaitMode(commands)).mid(0, 4),
                 (QStringList{"wait_pause", "wait_word", "wait_power0", "wait_power1"}));
        QCOMPARE(WriteGroups::writeWaitMode(commands).size(), 38);
        QCOMPARE(settingsOf(WriteGroups::writeWaitMode(commands)).last(), QStringLiteral("wait_gpio_cnt5"));
        // No sim_pin steps appear, as no PIN is stored. gsm_range depends on the model: it closes
        // the group here and is absent for ModelOrvKa below.
        QCOMPARE(settingsOf(WriteGroups::writeSim(commands, ModelOrvMi)),
                 (QStringList{"sim_main", "sim_apn1", "sim_pwd1", "sim_user1", "sim_apn2", "sim_pwd2", "sim_user2",
                              "sim_rtn", "sim_chg", "sim_roam1", "sim_roam2", "sim_gpio", "gsm_range"}));
        QVERIFY(!settingsOf(WriteGroups::writeSim(commands, ModelOrvKa)).contains(QStringLiteral("gsm_range")));
        QCOMPARE(settingsOf(WriteGroups::writeConnectionControl(commands)),
                 (QStringList{"ping_set1", "ping_set2", "ping_ipp1", "ping_ipp2", "err_sms", "err_atp", "err_check"}));
        QCOMPARE(settingsOf(WriteGroups::writeIdentification(commands)),
                 (QStringList{"qel_pwd", "id_set", "id_text1", "id_text2", "id_intv", "id_keep"}));
        QCOMPARE(settingsOf(WriteGroups::writeClients(commands)).mid(0, 5),
                 (QStringList{"clnt_ipp1", "clnt_rsv1", "clnt_set1", "clnt_prtcl1", "clnt_ipp2"}));
        // Four commands for each of five clients, sent client by client.
        QCOMPARE(WriteGroups::writeClients(commands).size(), 20);
        QCOMPARE(WriteGroups::writeGpioAdc(commands).size(), 47);
        QCOMPARE(settingsOf(WriteGroups::writeGpioAdc(commands)).mid(0, 7),
                 (QStringList{"gpio_set1", "gpio_sms1", "gpio_ifnc1", "gpio_text1", "gpio_send1", "count_tau1", "gpio_set2"}));
        // From index 42 to the end of the 47 steps: the last GPIO command and the ADC commands
        // that follow the GPIO part.
        QCOMPARE(settingsOf(WriteGroups::writeGpioAdc(commands)).mid(42),
                 (QStringList{"gpio_vcc4", "adc_set", "adc_spma", "adc_spmv", "adc_send"}));
        QCOMPARE(settingsOf(WriteGroups::writePorts(commands)),
                 (QStringList{"port_mode", "port_set0", "port_set1", "port_capt0", "port_capt1", "port_dsize0",
                              "port_dsize1", "modbus_set0"}));
        // These two commands take no value and have no equals sign. The factory replacement ends
        // in two CRs, which the comparison checks.
        QCOMPARE(texts(WriteGroups::writeBootSet()), QStringList{QStringLiteral("at$boot_set\r")});
        QCOMPARE(texts(WriteGroups::replaceFactorySoftware()), QStringList{QStringLiteral("at$frm_replace\r\r")});
    }

    // Commands that go out only on request: PINs, counter resets, the SMS
    // password; an empty PIN key is no request.
    void requestedCommands_data()
    {
        QTest::addColumn<QVariantMap>("settings");
        QTest::addColumn<QByteArray>("smsPassword");
        QTest::addColumn<QStringList>("sent");

        // The stored marker means that the PIN stays, so no PIN command may go out.
        QTest::newRow("PINs kept") << QVariantMap{{"sim_pin1", "do_not_change_sim_pin"}, {"sim_pin2", "do_not_change_sim_pin"}}
                                   << QByteArray() << QStringList();
        QTest::newRow("empty PIN keys keep the PINs") << QVariantMap{{"sim_pin1", ""}} << QByteArray() << QStringList();
        // A reset sends the command with an empty value, which is not the same as sending no
        // command, as in the rows above.
        QTest::newRow("PIN reset and PIN set")
                << QVariantMap{{"sim_pin1", "reset_sim_pin"}, {"sim_pin2", "1234"}} << QByteArray()
                << QStringList{"at$sim_pin1=\r", "at$sim_pin2=1234\r"};
        // The expected list follows the order of the whole sequence, not that of the settings: the
        // SMS group comes before the GPIO group.
        QTest::newRow("counter resets and SMS password")
                << QVariantMap{{"sms_counter_value_reset", true}, {"gpio_pulse_counter2", true}} << QByteArray("ab12cd")
                << QStringList{"at$sms_count=\r", "at$sms_pwd=ab12cd\r", "at$count_state2=\r"};
    }

    void requestedCommands()
    {
        QFETCH(QVariantMap, settings);
        QFETCH(QByteArray, smsPassword);
        QFETCH(QStringList, sent);
        const SettingsCommands commands(StoredSettings::of(settings));
        WriteTarget target;
        target.modelCode = ModelOrvMi;
        // The SMS password travels in the target and not in the stored settings, so the row
        // supplies it separately.
        target.smsPassword = smsPassword;
        const QStringList all = texts(WriteGroups::settingsSequence(commands, target));
        // The pattern is tied to the start of the command, so a value that happens to contain one
        // of these names cannot match. The filter keeps the order, which lets one comparison check
        // presence, text and order.
        const QRegularExpression onRequest(QStringLiteral("^at\\$(sim_pin|sms_count|sms_pwd|count_state)"));
        QCOMPARE(all.filter(onRequest), sent);
        // A counter reset must come directly after the pulse width of the same input. The first 13
        // characters are exactly "at$count_tau2", which leaves out the value.
        if (sent.contains(QStringLiteral("at$count_state2=\r")))
            QCOMPARE(all.at(all.indexOf(QStringLiteral("at$count_state2=\r")) - 1).left(13), QStringLiteral("at$count_tau2"));
    }

    // Without identification each remote client takes a progress step in
    // place of its identification command.
    void serverIdentification_data()
    {
        // %1 stands for the client number and is filled in by the test. The rows without it expect
        // a progress step.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("identification");
        QTest::newRow("none") << 0 << "(step)";
        QTest::newRow("IP") << 1 << "at$srv_rcip%1=0.0.0.0\r";
        QTest::newRow("password") << 2 << "at$srv_rcpwd%1=\r";
        // A mode outside the known ones is treated like no identification and does not drop steps.
        QTest::newRow("unknown mode") << 7 << "(step)";
    }

    void serverIdentification()
    {
        QFETCH(int, mode);
        QFETCH(QString, identification);
        const QVariantMap settings{{QStringLiteral("srv_ident"), mode}};
        const QStringList sent = texts(WriteGroups::writeServer(SettingsCommands(StoredSettings::of(settings))));
        // Five leading steps and two for each of five clients: 5 + 5*2 = 15. The count is the same
        // in every mode, since a progress step fills the gap.
        QCOMPARE(sent.size(), 15);
        // Progress steps show as "(step)" without a CR, so five CRs in the first five entries mean
        // that these are real commands.
        QCOMPARE(sent.mid(0, 5).join(QString()).count(QLatin1String("\r")), 5);
        QVERIFY(sent.at(0).startsWith(QLatin1String("at$srv_rccnt=")));
        for (int client = 1; client <= 5; ++client) {
            // The client pairs begin at index 5: client 1 takes 5 and 6, client 5 takes 13 and 14.
            // The interface comes first and the identification after it.
            QCOMPARE(sent.at(3 + 2 * client), QStringLiteral("at$srv_intf%1=0\r").arg(client));
            // arg() on a string without a placeholder prints a warning, so the plain "(step)" is
            // compared as it is.
            QCOMPARE(sent.at(4 + 2 * client), identification.contains(QLatin1String("%1")) ? identification.arg(client) : identification);
        }
    }

    // UPS for OrvMi, OrvNu and OrvKa from hardware 8.0 (7.5 is no longer
    // rounded up); the leader byte from build 98000.
    void modelGates_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<float>("hardware");
        QTest::addColumn<int>("build");
        QTest::addColumn<bool>("ups");
        QTest::addColumn<bool>("leaderByte");
        // Both values sit just below their limits: 7.9 under 8.0 and 97999 under 98000. The next
        // rows raise them one at a time, so each gate is seen on its own.
        QTest::newRow("OrvKa 7.9 build 97999") << int(ModelOrvKa) << 7.9f << 97999 << false << false;
        QTest::newRow("OrvKa 7.5") << int(ModelOrvKa) << 7.5f << 98000 << false << true;
        QTest::newRow("OrvKa 8.0 build 98000") << int(ModelOrvKa) << 8.0f << 98000 << true << true;
        // A high hardware version does not help this model: the version limit applies to OrvKa,
        // while OrvMi and OrvNu below get the UPS group even at 1.0 and 0.0.
        QTest::newRow("OrvLo at hardware 8.2") << int(ModelOrvLo) << 8.2f << 98000 << false << true;
        QTest::newRow("OrvMi") << int(ModelOrvMi) << 1.0f << 97999 << true << false;
        QTest::newRow("OrvNu") << int(ModelOrvNu) << 0.0f << 100000 << true << true;
    }

    void modelGates()
    {
        QFETCH(int, model);
        QFETCH(float, hardware);
        QFETCH(int, build);
        QFETCH(bool, ups);
        QFETCH(bool, leaderByte);
        const QVariantMap settings{{QStringLiteral("api_cmd_hard"), hardware}, {QStringLiteral("api_cmd_ver"), 41}};
        const SettingsCommands commands(StoredSettings::of(settings));
        // A closed gate yields an empty group, with no progress step in its place.
        QCOMPARE(settingsOf(WriteGroups::writeUps(commands, model)),
                 ups ? (QStringList{"ups_sms", "ups_send"}) : QStringList());
        QCOMPARE(settingsOf(WriteGroups::writeLeaderByte(commands, model, build)),
                 leaderByte ? (QStringList{"lb_code", "lb_delay"}) : QStringList());
    }

    // The whole sequence: the new password first, the boot command and the
    // factory-software replacement last.
    void framingOfTheSequence()
    {
        // Synchronisation with the PC makes the clock step one of kind PcClock, which is checked
        // further down.
        const QVariantMap settings{{QStringLiteral("sync_time_with_pc"), true}};
        const SettingsCommands commands(StoredSettings::of(settings));
        // The target switches on the optional parts at both ends: a new password in front, and the
        // leader byte and the factory replacement at the back.
        WriteTarget target;
        target.modelCode = ModelOrvMi;
        target.softwareBuild = 98000;
        target.newServicePassword = "5678";
        target.update1xTo2x = true;
        const WriteSteps steps = WriteGroups::settingsSequence(commands, target);
        QCOMPARE(steps.first().bytes, QByteArray("at$orv_newpwd=5678\r"));
        // The events follow the password step directly, so nothing else slips in while the
        // password changes.
        QCOMPARE(steps.at(1).setting, QStringLiteral("rtc_event1"));
        const QStringList names = settingsOf(steps);
        QCOMPARE(names.mid(names.size() - 7),
                 (QStringList{"ups_sms", "ups_send", "lb_code", "lb_delay", "rtc_set", "boot_set", "frm_replace"}));
        // The name list and the steps share their indexes, so the position found by name can be
        // used on the steps.
        QCOMPARE(steps.at(names.indexOf(QStringLiteral("rtc_set"))).kind, WriteStep::PcClock);
        QCOMPARE(steps.last().timeoutFactor, WriteGroups::factorySoftwareTimeoutFactor);
        QCOMPARE(steps.last().failureText, QStringLiteral("WRITE Replace Factory Software ERROR"));
        // The step before the last is boot_set, and it has its own timeout factor, apart from the
        // one of the factory replacement.
        QCOMPARE(steps.at(steps.size() - 2).timeoutFactor, WriteGroups::bootSetTimeoutFactor);
        // Events, phone book, CSD, watchdog, SMS, wait mode, SIM, connection
        // control, identification, clients, server, GPIO, ports, Bluetooth.
        QStringList groupStarts;
        for (const char *first : {"rtc_event1", "tel_nb1", "csd_set", "wdt_intv", "sms_set", "wait_pause", "sim_main",
                                  "ping_set1", "qel_pwd", "clnt_ipp1", "srv_rccnt", "gpio_set1", "port_mode", "bt_set"})
            groupStarts << QString::number(names.indexOf(QLatin1String(first)));
        QStringList sorted = groupStarts;
        // The positions are held as text, so they are compared as numbers: as text, "100" would
        // sort before "33".
        std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
        QCOMPARE(groupStarts, sorted);
        // A name that is not found gives -1. At the front of the list it would still pass the sort
        // check, so it is ruled out here.
        QVERIFY(!groupStarts.contains(QStringLiteral("-1")));
    }

    // A value holding a CR would end its command on the line and start another.
    void controlCharactersAreFound()
    {
        // Three values hold a control character, so the test shows which one is reported first and
        // that the note is not. The first has a CR followed by a whole second command, the second
        // only a tab.
        const QVariantMap settings{{QStringLiteral("id_text1"), QStringLiteral("ab\rat$orv_newpwd=1")},
                                   {QStringLiteral("qel_pwd_text"), QStringLiteral("se\tcret")},
                                   {QStringLiteral("phone_number_note_1"), QStringLiteral("\r")}};
        const SettingsCommands commands(StoredSettings::of(settings));
        WriteTarget target;
        const WriteSteps steps = WriteGroups::settingsSequence(commands, target);
        const WriteStep *step = firstStepWithControlCharacter(steps);
        // The pointer is null when no step qualifies; QVERIFY leaves the test then, before it is
        // used below.
        QVERIFY(step);
        // The note goes out as UCS-2 hex and is harmless; the Qel password
        // comes first in the order.
        QCOMPARE(step->setting, QStringLiteral("qel_pwd"));
        // A password is masked even in a message about its own bad character, so it cannot reach
        // the screen.
        QCOMPARE(shownValue(step->setting, step->value), QStringLiteral("****"));
        // Other values are shown with the control characters written out: CR as \r and 0x7f as its
        // hex code.
        QCOMPARE(shownValue(QStringLiteral("id_text1"), "ab\rc\x7f"), QStringLiteral("ab\\rc\\x7f"));
        // 0x1f is the last control code below the space, so this checks the upper edge of that
        // range.
        QVERIFY(holdsControlCharacter("\x1f"));
        // The tilde is 0x7e, just below 0x7f, and must pass. The Cyrillic letters have bytes from
        // 0x80 up, which would look negative, and so like control codes, if compared as signed
        // characters.
        QVERIFY(!holdsControlCharacter(QString::fromUtf8("Сеть ~").toUtf8()));
    }
};

// Runs the tests with a core application only, so no display is needed. The moc file is included
// below because the Q_OBJECT class is declared in this source and not in a header.
QTEST_GUILESS_MAIN(WriteGroupsTest)
#include "tst_writegroups.moc"
