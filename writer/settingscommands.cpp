#include "settingscommands.h"

#include "app/setfile.h"
#include "link/ucs2hex.h"

#include <QSettings>

// --- StoredSettings ----------------------------------------------------------

StoredSettings::StoredSettings(Lookup lookup)
    : m_lookup(std::move(lookup))
{
}

StoredSettings StoredSettings::of(const QSettings &settings)
{
    return StoredSettings([&settings](const QString &key) { return settings.value(key); });
}

StoredSettings StoredSettings::of(const QVariantMap &values)
{
    return StoredSettings([&values](const QString &key) { return values.value(key); });
}

StoredSettings StoredSettings::copyOf(const QVariantMap &values)
{
    return StoredSettings([values](const QString &key) { return values.value(key); });
}

int StoredSettings::integer(const QString &key) const
{
    return value(key).toInt();
}

bool StoredSettings::flag(const QString &key) const
{
    return value(key).toBool();
}

QString StoredSettings::text(const QString &key) const
{
    return value(key).toString();
}

float StoredSettings::real(const QString &key) const
{
    return value(key).toFloat();
}

QTime StoredSettings::time(const QString &key) const
{
    return value(key).toTime();
}

QDate StoredSettings::date(const QString &key) const
{
    return value(key).toDate();
}

// --- Value forms -------------------------------------------------------------

namespace ValueForm {

QByteArray number(int value)
{
    return QByteArray::number(value);
}

QByteArray flag(bool value)
{
    return value ? QByteArrayLiteral("1") : QByteArrayLiteral("0");
}

QByteArray invertedFlag(bool value)
{
    return flag(!value);
}

QByteArray text(const QString &value)
{
    return value.toUtf8();
}

QByteArray ucs2Hex(const QString &value)
{
    return toUcs2Hex(value).toLatin1();
}

QByteArray minutes(int hours, int minutes)
{
    return number(hours * 60 + minutes);
}

QByteArray milliseconds(const QTime &time)
{
    return number(time.isValid() ? time.msecsSinceStartOfDay() : 0);
}

QByteArray twoDigit(int value)
{
    return value <= 9 ? '0' + number(value) : number(value);
}

QByteArray joined(std::initializer_list<QByteArray> fields)
{
    QByteArray result;
    bool first = true;
    for (const QByteArray &field : fields) {
        if (!first)
            result += ',';
        first = false;
        result += field;
    }
    return result;
}

} // namespace ValueForm

using namespace ValueForm;

namespace {

QString numbered(const char *pattern, int item)
{
    return QString::fromLatin1(pattern).arg(item);
}

// Wait-mode profile 0 is the server profile; its keys end in "srv".
QString profileSuffix(int profile)
{
    return profile == 0 ? QStringLiteral("srv") : QString::number(profile);
}

QString waitKey(const char *stem, int profile)
{
    return QString::fromLatin1(stem) + profileSuffix(profile);
}

WriteCommand command(const QString &key, const QByteArray &value)
{
    return {key, value};
}

WriteCommand command(const char *key, const QByteArray &value)
{
    return {QString::fromLatin1(key), value};
}

const QByteArray emptyEvent = QByteArrayLiteral("0,0,0,0,0,0");
const QByteArray noAddress = QByteArrayLiteral("0.0.0.0");

} // namespace

SettingsCommands::SettingsCommands(const StoredSettings &settings, Recipient recipient)
    : m_settings(settings), m_recipient(recipient)
{
}

// --- Event schedule ----------------------------------------------------------

int SettingsCommands::eventAmount() const
{
    return qBound(0, m_settings.integer(QStringLiteral("event_amount")), eventSlots);
}

// The record: type code, parameter, week day, day, hour, minute. The page's
// "connect" and "disconnect" share type code 2: an even parameter connects,
// an odd one disconnects.
WriteCommand SettingsCommands::rtcEvent(int event) const
{
    const QString key = numbered("rtc_event%1", event);
    if (event > eventAmount())
        return command(key, emptyEvent);
    const int type = m_settings.integer(numbered("event_type%1", event));
    int typeCode = 0;
    int parameter = 0;
    switch (type) {
    case 0:
        typeCode = 1;
        parameter = m_settings.integer(numbered("event_sim%1", event));
        break;
    case 1:
        typeCode = 2;
        parameter = 2 * m_settings.integer(numbered("event_srv_on%1", event));
        break;
    case 2:
        typeCode = 2;
        parameter = 2 * m_settings.integer(numbered("event_srv_off%1", event)) + 1;
        break;
    case 3:
        typeCode = 3;
        parameter = m_settings.integer(numbered("event_wdt%1", event));
        break;
    case 4:
        typeCode = 4;
        parameter = m_settings.integer(numbered("event_gpio%1", event));
        break;
    case 5:
        typeCode = 5;
        parameter = m_settings.integer(numbered("event_sleep_mode%1", event));
        break;
    default:
        // No page offers such a type: the slot stays empty rather than carry
        // an action nobody chose.
        return command(key, emptyEvent);
    }
    return command(key, joined({number(typeCode), number(parameter),
                                number(m_settings.integer(numbered("event_schedule_week_%1", event))),
                                number(m_settings.integer(numbered("event_schedule_day_%1", event))),
                                number(m_settings.integer(numbered("event_schedule_hours_%1", event))),
                                number(m_settings.integer(numbered("event_schedule_minutes_%1", event)))}));
}

// --- Phone book --------------------------------------------------------------

WriteCommand SettingsCommands::telNb(int number) const
{
    return command(numbered("tel_nb%1", number), text(m_settings.text(numbered("phone_number_%1", number))));
}

// Bit (M - 1) is set for each phone number M that belongs to the group.
WriteCommand SettingsCommands::groupTel(int group) const
{
    int mask = 0;
    for (int member = 1; member <= phoneBookSize; ++member) {
        if (m_settings.flag(QStringLiteral("tel%1_group_%2").arg(member).arg(group)))
            mask |= 1 << (member - 1);
    }
    return command(numbered("group_tel%1", group), ValueForm::number(mask));
}

WriteCommand SettingsCommands::telTxt(int number) const
{
    return command(numbered("tel_txt%1", number), ucs2Hex(m_settings.text(numbered("phone_number_note_%1", number))));
}

// --- CSD, watchdog, SMS ------------------------------------------------------

// 0 off, 15 any number, else the phone group 1 to 14.
WriteCommand SettingsCommands::csdSet() const
{
    QByteArray value = "0";
    if (m_settings.flag(QStringLiteral("csd_enable")))
        value = m_settings.flag(QStringLiteral("csd_any_number"))
                ? QByteArrayLiteral("15")
                : number(m_settings.integer(QStringLiteral("csd_number")) + 1);
    return command("csd_set", value);
}

WriteCommand SettingsCommands::csdIntf() const
{
    return command("csd_intf", number(m_settings.integer(QStringLiteral("csd_interface"))));
}

WriteCommand SettingsCommands::wdtIntv() const
{
    return command("wdt_intv", number(m_settings.integer(QStringLiteral("wdt_interval"))));
}

WriteCommand SettingsCommands::wdtCall() const
{
    return command("wdt_call", number(m_settings.integer(QStringLiteral("phone_group_reboot"))));
}

WriteCommand SettingsCommands::smsSet() const
{
    return command("sms_set", joined({flag(m_settings.flag(QStringLiteral("sms_add_time"))),
                                      flag(m_settings.flag(QStringLiteral("sms_counter"))),
                                      flag(m_settings.flag(QStringLiteral("sms_ext_for_gpio")))}));
}

WriteCommand SettingsCommands::smsAttp() const
{
    return command("sms_attp", number(m_settings.integer(QStringLiteral("sms_resending_timeout"))));
}

WriteCommand SettingsCommands::smsText() const
{
    return command("sms_text", ucs2Hex(m_settings.text(QStringLiteral("sms_text"))));
}

bool SettingsCommands::smsCounterResetRequested() const
{
    return m_settings.flag(QStringLiteral("sms_counter_value_reset"));
}

WriteCommand SettingsCommands::smsCount() const
{
    return command("sms_count", QByteArray());
}

WriteCommand SettingsCommands::smsPwd(const QByteArray &password) const
{
    return command("sms_pwd", password);
}

// --- Wait mode ---------------------------------------------------------------

WriteCommand SettingsCommands::waitPause() const
{
    const int pause = m_settings.flag(QStringLiteral("wait_interval_enable"))
            ? m_settings.integer(QStringLiteral("wait_interval"))
            : 0;
    return command("wait_pause", number(pause));
}

WriteCommand SettingsCommands::waitWord() const
{
    return command("wait_word", text(m_settings.text(QStringLiteral("wait_word"))));
}

WriteCommand SettingsCommands::waitPower(int profile) const
{
    const QString key = profile == 0 ? QStringLiteral("wait_power_server") : numbered("wait_power_%1", profile);
    return command(numbered("wait_power%1", profile), flag(m_settings.flag(key)));
}

WriteCommand SettingsCommands::waitRuntime(int profile) const
{
    return command(numbered("wait_runtime%1", profile),
                   minutes(m_settings.integer(waitKey("wait_runtime_hh_", profile)),
                           m_settings.integer(waitKey("wait_runtime_mm_", profile))));
}

WriteCommand SettingsCommands::waitStartDelay(int profile) const
{
    return command(numbered("wait_start_delay%1", profile),
                   minutes(m_settings.integer(waitKey("wait_period_hh_", profile)),
                           m_settings.integer(waitKey("wait_period_mm_", profile))));
}

// "callup" is the call that ends the wait mode: the wait_off_call keys.
WriteCommand SettingsCommands::waitCallup(int profile) const
{
    const QString suffix = profileSuffix(profile);
    const int group = m_settings.flag(QStringLiteral("wait_off_call_%1_enable").arg(suffix))
            ? m_settings.integer(QStringLiteral("wait_off_call_") + suffix) + 1
            : 0;
    return command(numbered("wait_callup%1", profile), number(group));
}

// "calldn" is the call that starts the wait mode: the wait_on_call keys.
WriteCommand SettingsCommands::waitCalldn(int profile) const
{
    const QString suffix = profileSuffix(profile);
    const int group = m_settings.flag(QStringLiteral("wait_on_call_%1_enable").arg(suffix))
            ? m_settings.integer(QStringLiteral("wait_on_call_") + suffix) + 1
            : 0;
    return command(numbered("wait_calldn%1", profile), number(group));
}

WriteCommand SettingsCommands::waitGpioCnt(int profile) const
{
    QByteArray value;
    for (int line = 1; line <= gpioInputLines; ++line) {
        for (const char *level : {"active", "passive"}) {
            if (!value.isEmpty())
                value += ',';
            value += number(m_settings.integer(
                    QStringLiteral("wait_gpio%1_%2_%3").arg(line).arg(QLatin1String(level), profileSuffix(profile))));
        }
    }
    return command(numbered("wait_gpio_cnt%1", profile), value);
}

// --- SIM ---------------------------------------------------------------------

WriteCommand SettingsCommands::simMain() const
{
    return command("sim_main", text(m_settings.text(QStringLiteral("sim_main"))));
}

// An empty or missing key changes nothing: only the reset marker empties the
// SIM's PIN on the modem.
SimPinChange SettingsCommands::simPinChange(int sim) const
{
    const QString stored = m_settings.text(numbered("sim_pin%1", sim));
    if (stored.isEmpty() || stored == QLatin1String(simPinUnchanged))
        return SimPinChange::Keep;
    return stored == QLatin1String(simPinReset) ? SimPinChange::Reset : SimPinChange::Set;
}

WriteCommand SettingsCommands::simPin(int sim) const
{
    const QString key = numbered("sim_pin%1", sim);
    const QByteArray pin = simPinChange(sim) == SimPinChange::Set ? text(m_settings.text(key)) : QByteArray();
    return command(key, pin);
}

WriteCommand SettingsCommands::simApn(int sim) const
{
    const QString key = numbered("sim_apn%1", sim);
    return command(key, text(m_settings.text(key)));
}

WriteCommand SettingsCommands::simPwd(int sim) const
{
    const QString key = numbered("sim_pwd%1", sim);
    return command(key, text(m_settings.text(key)));
}

WriteCommand SettingsCommands::simUser(int sim) const
{
    const QString key = numbered("sim_user%1", sim);
    return command(key, text(m_settings.text(key)));
}

WriteCommand SettingsCommands::simRtn() const
{
    return command("sim_rtn", number(m_settings.integer(QStringLiteral("sim_rtn"))));
}

WriteCommand SettingsCommands::simChg() const
{
    return command("sim_chg", number(m_settings.integer(QStringLiteral("sim_chg"))));
}

WriteCommand SettingsCommands::simRoam(int sim) const
{
    const QString key = numbered("sim_roam%1", sim);
    return command(key, flag(m_settings.flag(key)));
}

WriteCommand SettingsCommands::simGpio() const
{
    return command("sim_gpio", number(m_settings.integer(QStringLiteral("sim_gpio"))));
}

WriteCommand SettingsCommands::gsmRange() const
{
    return command("gsm_range", number(m_settings.integer(QStringLiteral("gsm_range"))));
}

// --- Connection control and identification -----------------------------------

WriteCommand SettingsCommands::pingSet(int target) const
{
    const QString key = numbered("ping_set%1", target);
    return command(key, flag(m_settings.flag(key)));
}

WriteCommand SettingsCommands::pingIpp(int target) const
{
    return command(numbered("ping_ipp%1", target),
                   text(m_settings.text(numbered("ping_ip%1", target))) + QByteArrayLiteral(",0"));
}

WriteCommand SettingsCommands::errSms() const
{
    const int group = m_settings.flag(QStringLiteral("ping_sms_en"))
            ? m_settings.integer(QStringLiteral("ping_sms_num")) + 1
            : 0;
    return command("err_sms", joined({number(group), number(m_settings.integer(QStringLiteral("ping_sms_intv")))}));
}

WriteCommand SettingsCommands::errAtp() const
{
    return command("err_atp", number(m_settings.integer(QStringLiteral("err_atp"))));
}

WriteCommand SettingsCommands::errCheck() const
{
    return command("err_check", number(m_settings.integer(QStringLiteral("err_check"))));
}

WriteCommand SettingsCommands::qelPwd() const
{
    return command("qel_pwd", text(m_settings.text(QStringLiteral("qel_pwd_text"))));
}

WriteCommand SettingsCommands::idSet() const
{
    const bool idFirst = m_settings.flag(QStringLiteral("wait_srv_msg_first_id"));
    QByteArray order = flag(idFirst);
    if (forFile() && !idFirst && !m_settings.flag(QStringLiteral("wait_srv_msg_first_srv_msg")))
        order.clear();
    return command("id_set", joined({flag(m_settings.flag(QStringLiteral("id_en"))),
                                     flag(m_settings.flag(QStringLiteral("wait_srv_msg_on"))),
                                     flag(m_settings.flag(QStringLiteral("id_srv_custom_str"))), order}));
}

WriteCommand SettingsCommands::idText(int textNumber) const
{
    const QString key = numbered("id_text%1", textNumber);
    return command(key, text(m_settings.text(key)));
}

// The keep-alive period in seconds; 0 is off.
WriteCommand SettingsCommands::idIntv() const
{
    const int seconds = m_settings.flag(QStringLiteral("keep_alive_en"))
            ? m_settings.integer(QStringLiteral("keep_alive_mm")) * 60 + m_settings.integer(QStringLiteral("keep_alive_ss"))
            : 0;
    return command("id_intv", number(seconds));
}

WriteCommand SettingsCommands::idKeep() const
{
    return command("id_keep", text(m_settings.text(QStringLiteral("keep_alive_text"))));
}

// --- Client connections ------------------------------------------------------

// Host and port. A file keeps them only with a host and a port, the port as
// stored; the modem gets the host and the port as a number, without a host
// nothing when the host is required.
QByteArray SettingsCommands::clientAddress(const char *hostKey, const char *portKey, int client,
                                           bool hostRequired) const
{
    const QString host = m_settings.text(numbered(hostKey, client));
    const QString portKeyName = numbered(portKey, client);
    if (forFile()) {
        if (host.isEmpty() || m_settings.integer(portKeyName) == 0)
            return QByteArray();
        return joined({text(host), text(m_settings.text(portKeyName))});
    }
    if (hostRequired && host.isEmpty())
        return QByteArray();
    return joined({text(host), number(m_settings.integer(portKeyName))});
}

WriteCommand SettingsCommands::clntIpp(int client) const
{
    return command(numbered("clnt_ipp%1", client), clientAddress("clnt_ip%1", "clnt_port%1", client, true));
}

// A reserve server that is off goes bare to the modem.
WriteCommand SettingsCommands::clntRsv(int client) const
{
    QByteArray value;
    if (forFile() || m_settings.flag(numbered("clnt_en_res%1", client)))
        value = clientAddress("clnt_ip_res%1", "clnt_port_res%1", client, false);
    return command(numbered("clnt_rsv%1", client), value);
}

// Enabled, interface, reserve server, encapsulation.
WriteCommand SettingsCommands::clntSet(int client) const
{
    const bool enabled = m_settings.flag(numbered("connection_%1", client))
            && m_settings.flag(QStringLiteral("client_%1_en").arg(client));
    const QString interfaceKey = numbered("clnt_interface%1", client);
    bool encapsulated = m_settings.flag(numbered("clnt_enc%1", client));
    if (!forFile())
        encapsulated = encapsulated && m_settings.integer(numbered("clnt_prtcl%1", client)) != 0;
    return command(numbered("clnt_set%1", client),
                   joined({flag(enabled),
                           forFile() ? text(m_settings.text(interfaceKey)) : number(m_settings.integer(interfaceKey)),
                           flag(m_settings.flag(numbered("clnt_en_res%1", client))), flag(encapsulated)}));
}

WriteCommand SettingsCommands::clntPrtcl(int client) const
{
    const QString key = numbered("clnt_prtcl%1", client);
    return command(key, forFile() ? text(m_settings.text(key)) : number(m_settings.integer(key)));
}

// --- Server mode -------------------------------------------------------------

int SettingsCommands::serverIdentMode() const
{
    return m_settings.integer(QStringLiteral("srv_ident"));
}

WriteCommand SettingsCommands::srvRccnt() const
{
    return command("srv_rccnt", text(m_settings.text(QStringLiteral("serv_clnt_en"))));
}

WriteCommand SettingsCommands::srvPort() const
{
    return command("srv_port", number(m_settings.integer(QStringLiteral("srv_port"))));
}

WriteCommand SettingsCommands::srvIdent() const
{
    return command("srv_ident", number(serverIdentMode()));
}

// No incoming clients: nobody is told about the server's address.
WriteCommand SettingsCommands::srvIpsms() const
{
    const int group = !forFile() && m_settings.text(QStringLiteral("serv_clnt_en")) == QLatin1String("0")
            ? 0
            : m_settings.integer(QStringLiteral("srv_ipsms"));
    return command("srv_ipsms", number(group));
}

WriteCommand SettingsCommands::srvIntf(int interfaceNumber) const
{
    const QString key = numbered("srv_intf%1", interfaceNumber);
    return command(key, number(m_settings.integer(key)));
}

// The permitted address only where IP identification is the mode and the
// access dialog saved this client's check as on; else no address.
WriteCommand SettingsCommands::srvRcip(int client) const
{
    QByteArray value = noAddress;
    if (serverIdentMode() == 1 && m_settings.flag(numbered("srv_ip_ident_on%1", client))
            && m_settings.flag(numbered("srv_enable_ip_%1", client)))
        value = text(m_settings.text(numbered("srv_ip_ident_%1", client)));
    return command(numbered("srv_rcip%1", client), value);
}

WriteCommand SettingsCommands::srvRcpwd(int client) const
{
    QByteArray value;
    if (serverIdentMode() == 2 && m_settings.flag(numbered("srv_pwd_ident_on%1", client))
            && m_settings.flag(numbered("srv_enable_pwd_%1", client)))
        value = text(m_settings.text(numbered("srv_pwd_ident_%1", client)));
    return command(numbered("srv_rcpwd%1", client), value);
}

// --- GPIO and ADC ------------------------------------------------------------

WriteCommand SettingsCommands::gpioSet(int line) const
{
    return command(numbered("gpio_set%1", line), joined({number(m_settings.integer(numbered("gpio_dir%1", line))),
                                                         number(m_settings.integer(numbered("gpio_pull%1", line)))}));
}

// The phone group (combo index + 1) while the notice is on, else 0; then the edge.
WriteCommand SettingsCommands::gpioSms(int line) const
{
    const int group = m_settings.flag(numbered("gpio_sms_en%1", line))
            ? m_settings.integer(numbered("gpio_sms_num%1", line)) + 1
            : 0;
    return command(numbered("gpio_sms%1", line),
                   joined({number(group), number(m_settings.integer(numbered("gpio_trigger%1", line)))}));
}

WriteCommand SettingsCommands::gpioIfnc(int line) const
{
    return command(numbered("gpio_ifnc%1", line), number(m_settings.integer(numbered("gpio_alg_in%1", line))));
}

WriteCommand SettingsCommands::gpioText(int line) const
{
    return command(numbered("gpio_text%1", line), ucs2Hex(m_settings.text(numbered("gpio_sms_text%1", line))));
}

WriteCommand SettingsCommands::gpioSend(int line) const
{
    return command(numbered("gpio_send%1", line), number(m_settings.integer(numbered("gpio_status_send%1", line))));
}

// The counter's minimum pulse width in milliseconds.
WriteCommand SettingsCommands::countTau(int line) const
{
    const int width = m_settings.integer(numbered("gpio_min_pulse_ss_width%1", line)) * 1000
            + m_settings.integer(numbered("gpio_min_pulse_ms_width%1", line));
    return command(numbered("count_tau%1", line), number(width));
}

bool SettingsCommands::pulseCounterResetRequested(int line) const
{
    return m_settings.flag(numbered("gpio_pulse_counter%1", line));
}

WriteCommand SettingsCommands::countState(int line) const
{
    return command(numbered("count_state%1", line), QByteArray());
}

// Output type, state saving, and the start-up level inverted: "Log. 0" is 1.
WriteCommand SettingsCommands::gpioOut(int line) const
{
    const bool startsLow = m_settings.integer(numbered("gpio_lvl%1", line)) == 0;
    return command(numbered("gpio_out%1", line),
                   joined({number(m_settings.integer(numbered("gpio_output_type%1", line))),
                           number(m_settings.integer(numbered("gpio_save%1", line))), flag(startsLow)}));
}

WriteCommand SettingsCommands::gpioOfnc(int line) const
{
    return command(numbered("gpio_ofnc%1", line), number(m_settings.integer(numbered("gpio_alg_out%1", line))));
}

// "Activity in the channel" (output function 5) times the data absence, every
// other function the pulse.
WriteCommand SettingsCommands::gpioImpulse(int line) const
{
    const bool activity = m_settings.integer(numbered("gpio_alg_out%1", line)) == 5;
    const QTime time = m_settings.time(numbered(activity ? "gpio_data_absence%1" : "gpio_pulse_width%1", line));
    return command(numbered("gpio_impulse%1", line), milliseconds(time));
}

WriteCommand SettingsCommands::gpioVcc4() const
{
    return command("gpio_vcc4", number(m_settings.integer(QStringLiteral("gpio_vcc4"))));
}

WriteCommand SettingsCommands::adcSet() const
{
    return command("adc_set", flag(m_settings.integer(QStringLiteral("adc_set")) != 0));
}

WriteCommand SettingsCommands::adcSpma() const
{
    return command("adc_spma", number(m_settings.integer(QStringLiteral("adc_curr"))));
}

WriteCommand SettingsCommands::adcSpmv() const
{
    return command("adc_spmv", number(m_settings.integer(QStringLiteral("adc_vol"))));
}

// Count, then the period as hh:mm:ss.
WriteCommand SettingsCommands::adcSend() const
{
    const QByteArray period = twoDigit(m_settings.integer(QStringLiteral("adc_period_hh"))) + ':'
            + twoDigit(m_settings.integer(QStringLiteral("adc_period_mm"))) + ':'
            + twoDigit(m_settings.integer(QStringLiteral("adc_period_ss")));
    return command("adc_send", joined({number(m_settings.integer(QStringLiteral("adc_period_count"))), period}));
}

// --- Serial ports, Bluetooth, UPS, leader byte --------------------------------

// Parallel mode is 0, separate ports 1.
WriteCommand SettingsCommands::portMode() const
{
    return command("port_mode", invertedFlag(m_settings.flag(QStringLiteral("port_mode"))));
}

// Baud rate (index + 1), data bits, stop bits, parity, flow control; the RS485
// port (0) has no flow control.
WriteCommand SettingsCommands::portSet(int port) const
{
    const int keyNumber = port + 1;
    const QByteArray flow = port == 0 ? QByteArrayLiteral("0") : number(m_settings.integer(numbered("port_flow%1", keyNumber)));
    return command(numbered("port_set%1", port),
                   joined({number(m_settings.integer(numbered("port_baud%1", keyNumber)) + 1),
                           number(m_settings.integer(numbered("port_data_b%1", keyNumber))),
                           number(m_settings.integer(numbered("port_stop_b%1", keyNumber))),
                           number(m_settings.integer(numbered("port_parity%1", keyNumber))), flow}));
}

WriteCommand SettingsCommands::portCapt(int port) const
{
    const QString key = numbered("port_capt%1", port);
    return command(key, number(m_settings.integer(key)));
}

WriteCommand SettingsCommands::portDsize(int port) const
{
    const QString key = numbered("port_dsize%1", port);
    return command(key, number(m_settings.integer(key)));
}

WriteCommand SettingsCommands::modbusSet0() const
{
    return command("modbus_set0", flag(m_settings.flag(QStringLiteral("modbus_set0"))));
}

WriteCommand SettingsCommands::btSet() const
{
    return command("bt_set", flag(m_settings.flag(QStringLiteral("bt_set"))));
}

float SettingsCommands::hardwareVersion() const
{
    return m_settings.real(QStringLiteral("api_cmd_hard"));
}

// The phone group (index + 1) and the fixed 2 while the SMS is on, else 0,0.
WriteCommand SettingsCommands::upsSms() const
{
    QByteArray value = "0,0";
    if (m_settings.flag(QStringLiteral("ups_sms_en")))
        value = joined({number(m_settings.integer(QStringLiteral("ups_sms_num")) + 1), QByteArrayLiteral("2")});
    return command("ups_sms", value);
}

WriteCommand SettingsCommands::upsSend() const
{
    return command("ups_send", number(m_settings.integer(QStringLiteral("ups_status_send"))));
}

WriteCommand SettingsCommands::lbCode() const
{
    return command("lb_code", number(m_settings.integer(QStringLiteral("lb_code"))));
}

WriteCommand SettingsCommands::lbDelay() const
{
    return command("lb_delay", number(m_settings.integer(QStringLiteral("lb_delay"))));
}

// --- Clock -------------------------------------------------------------------

bool SettingsCommands::clockFromPc() const
{
    return m_settings.flag(QStringLiteral("sync_time_with_pc"));
}

// Year, month, day, hour, minute, second, none with leading zeros but the
// page's fixed "00" seconds. Without a valid date and time on the page (the
// snapshot always stores them) the PC's clock is the only sensible choice.
WriteCommand SettingsCommands::rtcSet(const QDateTime &now) const
{
    const QDate date = m_settings.date(QStringLiteral("current_date"));
    const QTime hour = m_settings.time(QStringLiteral("current_time_hh"));
    const QTime minute = m_settings.time(QStringLiteral("current_time_mm"));
    if (clockFromPc() || !date.isValid() || !hour.isValid() || !minute.isValid())
        return rtcSetFromClock(now);
    return command("rtc_set", joined({number(date.year()), number(date.month()), number(date.day()),
                                      number(hour.hour()), number(minute.minute()), QByteArrayLiteral("00")}));
}

WriteCommand SettingsCommands::rtcSetFromClock(const QDateTime &now)
{
    const QDate date = now.date();
    const QTime time = now.time();
    return command("rtc_set", joined({number(date.year()), number(date.month()), number(date.day()),
                                      number(time.hour()), number(time.minute()), number(time.second())}));
}
