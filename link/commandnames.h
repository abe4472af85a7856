#pragma once

#include <QString>

// The names of the modem's setting commands, each spelled here once: "at$" +
// name + "?" reads a setting, "at$" + name + "=" + value writes it, and the
// answer line starts with "^" + the name in upper case. The read plan, the
// built-in defaults, the parsers, the secrets and the writer's commands all take
// the names from here. (The modem simulator and the tests spell them on their
// own on purpose: they check what this program sends against the modem's word,
// not against itself.)
//
// A name with "%1" is numbered: the item's number goes there (see numbered()).
namespace CommandName {

inline QString numbered(const char *pattern, int item)
{
    return QString::fromLatin1(pattern).arg(item);
}

// The answer line's marker of a read: "^" + the name in upper case + ":".
inline QString answerMarker(const QString &name)
{
    return QLatin1Char('^') + name.toUpper() + QLatin1Char(':');
}

// Service mode.
inline constexpr char orvPwd[] = "orv_pwd";
inline constexpr char orvNewpwd[] = "orv_newpwd";

// Clock and event schedule, events 1 to 32.
inline constexpr char rtcSet[] = "rtc_set";
inline constexpr char rtcEvent[] = "rtc_event%1";

// SIM 1 and 2.
inline constexpr char simMain[] = "sim_main";
inline constexpr char simUser[] = "sim_user%1";
inline constexpr char simPwd[] = "sim_pwd%1";
inline constexpr char simApn[] = "sim_apn%1";
inline constexpr char simRtn[] = "sim_rtn";
inline constexpr char simChg[] = "sim_chg";
inline constexpr char simRoam[] = "sim_roam%1";
inline constexpr char simPin[] = "sim_pin%1";
inline constexpr char simGpio[] = "sim_gpio";
inline constexpr char gsmRange[] = "gsm_range";

// Clients 1 to 5.
inline constexpr char clntIpp[] = "clnt_ipp%1";
inline constexpr char clntRsv[] = "clnt_rsv%1";
inline constexpr char clntSet[] = "clnt_set%1";
inline constexpr char clntPrtcl[] = "clnt_prtcl%1";

// Server: interface 0 is the one for all connections, 1 to 5 and the access
// lists per connection.
inline constexpr char srvRccnt[] = "srv_rccnt";
inline constexpr char srvPort[] = "srv_port";
inline constexpr char srvIdent[] = "srv_ident";
inline constexpr char srvIpsms[] = "srv_ipsms";
inline constexpr char srvIntf[] = "srv_intf%1";
inline constexpr char srvRcip[] = "srv_rcip%1";
inline constexpr char srvRcpwd[] = "srv_rcpwd%1";

// Connection check.
inline constexpr char pingSet[] = "ping_set%1";
inline constexpr char pingIpp[] = "ping_ipp%1";
inline constexpr char errCheck[] = "err_check";
inline constexpr char errAtp[] = "err_atp";
inline constexpr char errSms[] = "err_sms";

// Collector protocol and identification.
inline constexpr char qelStart[] = "qel_start";
inline constexpr char qelPwd[] = "qel_pwd";
inline constexpr char qelLogin[] = "qel_login";
inline constexpr char idSet[] = "id_set";
inline constexpr char idText[] = "id_text%1";
inline constexpr char idIntv[] = "id_intv";
inline constexpr char idKeep[] = "id_keep";

// GPIO lines 1 to 8 (inputs and counters on 1 to 3), outputs 5 to 8's state, ADC.
inline constexpr char gpioSet[] = "gpio_set%1";
inline constexpr char gpioSms[] = "gpio_sms%1";
inline constexpr char gpioIfnc[] = "gpio_ifnc%1";
inline constexpr char gpioText[] = "gpio_text%1";
inline constexpr char gpioSend[] = "gpio_send%1";
inline constexpr char countState[] = "count_state%1";
inline constexpr char countTau[] = "count_tau%1";
inline constexpr char gpioOut[] = "gpio_out%1";
inline constexpr char gpioOfnc[] = "gpio_ofnc%1";
inline constexpr char gpioImpulse[] = "gpio_impulse%1";
inline constexpr char gpioState[] = "gpio_state%1";
inline constexpr char gpioVcc4[] = "gpio_vcc4";
inline constexpr char adcSet[] = "adc_set";
inline constexpr char adcSpmv[] = "adc_spmv";
inline constexpr char adcSpma[] = "adc_spma";
inline constexpr char adcSend[] = "adc_send";

// Serial ports 0 (RS485) and 1 (RS232).
inline constexpr char portMode[] = "port_mode";
inline constexpr char portSet[] = "port_set%1";
inline constexpr char portCapt[] = "port_capt%1";
inline constexpr char portDsize[] = "port_dsize%1";
inline constexpr char modbusSet0[] = "modbus_set0";
inline constexpr char portGpo1[] = "port_gpo1";

// Phone book: numbers and notes 1 to 14, groups 1 to 14.
inline constexpr char telNb[] = "tel_nb%1";
inline constexpr char groupTel[] = "group_tel%1";
inline constexpr char telTxt[] = "tel_txt%1";

// CSD, watchdog, SMS.
inline constexpr char csdSet[] = "csd_set";
inline constexpr char csdPtcl[] = "csd_ptcl";
inline constexpr char csdIntf[] = "csd_intf";
inline constexpr char wdtIntv[] = "wdt_intv";
inline constexpr char wdtCall[] = "wdt_call";
inline constexpr char smsSet[] = "sms_set";
inline constexpr char smsAttp[] = "sms_attp";
inline constexpr char smsText[] = "sms_text";
inline constexpr char smsCount[] = "sms_count";
inline constexpr char smsPwd[] = "sms_pwd";

// Sleep mode: profile 0 is the server's, 1 to 5 the others.
inline constexpr char waitPause[] = "wait_pause";
inline constexpr char waitWord[] = "wait_word";
inline constexpr char waitPower[] = "wait_power%1";
inline constexpr char waitRuntime[] = "wait_runtime%1";
inline constexpr char waitStartDelay[] = "wait_start_delay%1";
inline constexpr char waitCallup[] = "wait_callup%1";
inline constexpr char waitCalldn[] = "wait_calldn%1";
inline constexpr char waitGpioCnt[] = "wait_gpio_cnt%1";

// Bluetooth, external supply, leader byte.
inline constexpr char btSet[] = "bt_set";
inline constexpr char btCheck[] = "bt_check";
inline constexpr char upsSms[] = "ups_sms";
inline constexpr char upsSend[] = "ups_send";
inline constexpr char lbCode[] = "lb_code";
inline constexpr char lbDelay[] = "lb_delay";

} // namespace CommandName
