#pragma once

#include "link/commandnames.h"

#include <QString>

// The keys of set_file.ini, each spelled here once. The snapshot writes them,
// the change check and the writers read them, the client and server-access
// dialogs keep their own in them; all of them take the names from here, so a
// key cannot drift apart between the side that stores it and the side that
// reads it. Where the file keeps a setting under the name of the modem command
// that carries it, the key is that name, taken from link/commandnames.h; only
// the keys of the file's own are spelled here.
//
// A pattern holds "%1" (and "%2") where the item's number goes: see numbered().
namespace SetFileKey {

// The key of item number `item` (and `second`) of a pattern.
QString numbered(const char *pattern, int item);
QString numbered(const char *pattern, int item, int second);
// The key of client 1 to 5 of a client pattern.
QString clientKey(const char *pattern, int client);

// The modem's identity, for the writer.
inline constexpr char apiCmdVer[] = "api_cmd_ver";
inline constexpr char apiCmdHard[] = "api_cmd_hard";

// Clock.
inline constexpr char syncTimeWithPc[] = "sync_time_with_pc";
inline constexpr char currentTimeHh[] = "current_time_hh";
inline constexpr char currentTimeMm[] = "current_time_mm";
inline constexpr char currentDate[] = "current_date";

// SIM 1 and 2.
inline constexpr const auto &simMain = CommandName::simMain;
inline constexpr char simOperator[] = "sim_operator%1";
inline constexpr const auto &simRtn = CommandName::simRtn;
inline constexpr const auto &simChg = CommandName::simChg;
inline constexpr const auto &simRoam = CommandName::simRoam;
inline constexpr const auto &simPin = CommandName::simPin;
inline constexpr const auto &simGpio = CommandName::simGpio;
inline constexpr const auto &gsmRange = CommandName::gsmRange;
// The access data of the SIM's operator profile.
inline constexpr const auto &simApn = CommandName::simApn;
inline constexpr const auto &simPwd = CommandName::simPwd;
inline constexpr const auto &simUser = CommandName::simUser;

// Connections 1 to 5 and the server.
inline constexpr char servClntEn[] = "serv_clnt_en";
inline constexpr char connection[] = "connection_%1";
inline constexpr char clientEn[] = "client_%1_en";
inline constexpr const auto &srvPort = CommandName::srvPort;
inline constexpr const auto &srvIpsms = CommandName::srvIpsms;

// Server access (the access dialog's store): "shown" keys hold its widgets,
// "committed" keys the values in force, which the writers send.
inline constexpr const auto &srvIdent = CommandName::srvIdent;
inline constexpr const auto &srvIntf = CommandName::srvIntf;
inline constexpr char srvIpSwitch[] = "srv_ip_ident_on%1";
inline constexpr char srvIpShown[] = "srv_ip_ident%1";
inline constexpr char srvIpInForce[] = "srv_enable_ip_%1";
inline constexpr char srvIpCommitted[] = "srv_ip_ident_%1";
inline constexpr char srvPwdSwitch[] = "srv_pwd_ident_on%1";
inline constexpr char srvPwdShown[] = "srv_pwd_ident%1";
inline constexpr char srvPwdInForce[] = "srv_enable_pwd_%1";
inline constexpr char srvPwdCommitted[] = "srv_pwd_ident_%1";

// Client connections (the client dialog's store): the patterns of the
// client's number, and the group of the working copy.
inline constexpr char clntIp[] = "clnt_ip%1";
inline constexpr char clntPort[] = "clnt_port%1";
inline constexpr char clntIpRes[] = "clnt_ip_res%1";
inline constexpr char clntPortRes[] = "clnt_port_res%1";
inline constexpr char clntInterface[] = "clnt_interface%1";
inline constexpr char clntEnRes[] = "clnt_en_res%1";
inline constexpr char clntEnc[] = "clnt_enc%1";
inline constexpr const auto &clntPrtcl = CommandName::clntPrtcl;
inline constexpr char clientStashGroup[] = "ClientStashed";

// Connection check.
inline constexpr const auto &pingSet = CommandName::pingSet;
inline constexpr char pingIp[] = "ping_ip%1";
inline constexpr const auto &errCheck = CommandName::errCheck;
inline constexpr const auto &errAtp = CommandName::errAtp;
inline constexpr char pingSmsEn[] = "ping_sms_en";
inline constexpr char pingSmsIntv[] = "ping_sms_intv";
inline constexpr char pingSmsNum[] = "ping_sms_num";

// Collector password, identification and keep-alive.
inline constexpr char qelPwdText[] = "qel_pwd_text";
inline constexpr char idEn[] = "id_en";
inline constexpr const auto &idText = CommandName::idText;
inline constexpr char waitSrvMsgOn[] = "wait_srv_msg_on";
inline constexpr char waitSrvMsgFirstId[] = "wait_srv_msg_first_id";
inline constexpr char waitSrvMsgFirstSrvMsg[] = "wait_srv_msg_first_srv_msg";
inline constexpr char idSrvAnyStr[] = "id_srv_any_str";
inline constexpr char idSrvCustomStr[] = "id_srv_custom_str";
inline constexpr char keepAliveEn[] = "keep_alive_en";
inline constexpr char keepAliveMm[] = "keep_alive_mm";
inline constexpr char keepAliveSs[] = "keep_alive_ss";
inline constexpr char keepAliveText[] = "keep_alive_text";

// GPIO lines 1 to 8 (inputs, SMS and counters on 1 to 3 only).
inline constexpr char gpioDir[] = "gpio_dir%1";
inline constexpr char gpioPull[] = "gpio_pull%1";
inline constexpr char gpioLvl[] = "gpio_lvl%1";
inline constexpr char gpioOutputType[] = "gpio_output_type%1";
inline constexpr char gpioSave[] = "gpio_save%1";
inline constexpr char gpioPulseWidth[] = "gpio_pulse_width%1";
inline constexpr char gpioStatusSend[] = "gpio_status_send%1";
inline constexpr char gpioMinPulseSsWidth[] = "gpio_min_pulse_ss_width%1";
inline constexpr char gpioMinPulseMsWidth[] = "gpio_min_pulse_ms_width%1";
inline constexpr char gpioSmsEn[] = "gpio_sms_en%1";
inline constexpr char gpioTrigger[] = "gpio_trigger%1";
inline constexpr char gpioSmsText[] = "gpio_sms_text%1";
inline constexpr char gpioSmsNum[] = "gpio_sms_num%1";
inline constexpr char gpioAlgIn[] = "gpio_alg_in%1";
inline constexpr char gpioAlgOut[] = "gpio_alg_out%1";
inline constexpr char gpioDataAbsence[] = "gpio_data_absence%1";
inline constexpr char gpioPulseCounter[] = "gpio_pulse_counter%1";
inline constexpr const auto &gpioVcc4 = CommandName::gpioVcc4;

// ADC. The "_t" keys hold the period as last stored, apart from the snapshot.
inline constexpr const auto &adcSet = CommandName::adcSet;
inline constexpr char adcVol[] = "adc_vol";
inline constexpr char adcCurr[] = "adc_curr";
inline constexpr char adcPeriodHh[] = "adc_period_hh";
inline constexpr char adcPeriodMm[] = "adc_period_mm";
inline constexpr char adcPeriodSs[] = "adc_period_ss";
inline constexpr char adcPeriodCount[] = "adc_period_count";
inline constexpr char adcPeriodHhStored[] = "adc_period_hh_t";
inline constexpr char adcPeriodMmStored[] = "adc_period_mm_t";
inline constexpr char adcPeriodSsStored[] = "adc_period_ss_t";
inline constexpr char adcPeriodCountStored[] = "adc_period_count_t";

// Serial ports: the framing keys number RS485 1 and RS232 2, the others 0 and 1.
inline constexpr char portBaud[] = "port_baud%1";
inline constexpr char portDataB[] = "port_data_b%1";
inline constexpr char portStopB[] = "port_stop_b%1";
inline constexpr char portParity[] = "port_parity%1";
inline constexpr char portFlow[] = "port_flow%1";
inline constexpr const auto &portMode = CommandName::portMode;
inline constexpr const auto &portCapt = CommandName::portCapt;
inline constexpr const auto &portDsize = CommandName::portDsize;
inline constexpr const auto &modbusSet0 = CommandName::modbusSet0;

// Event schedule, rows 1 to 32.
inline constexpr char eventAmount[] = "event_amount";
inline constexpr char eventType[] = "event_type%1";
inline constexpr char eventSim[] = "event_sim%1";
inline constexpr char eventSrvOn[] = "event_srv_on%1";
inline constexpr char eventSrvOff[] = "event_srv_off%1";
inline constexpr char eventWdt[] = "event_wdt%1";
inline constexpr char eventGpio[] = "event_gpio%1";
inline constexpr char eventSleepMode[] = "event_sleep_mode%1";
inline constexpr char eventSchedule[] = "event_schedule%1";
inline constexpr char eventScheduleWeek[] = "event_schedule_week_%1";
inline constexpr char eventScheduleDay[] = "event_schedule_day_%1";
inline constexpr char eventScheduleHours[] = "event_schedule_hours_%1";
inline constexpr char eventScheduleMinutes[] = "event_schedule_minutes_%1";

// Phone book: number %1 in group %2; numbers and notes 1 to 14.
inline constexpr char telGroup[] = "tel%1_group_%2";
inline constexpr char phoneNumber[] = "phone_number_%1";
inline constexpr char phoneNumberNote[] = "phone_number_note_%1";

// CSD.
inline constexpr char csdEnable[] = "csd_enable";
inline constexpr char csdAnyNumber[] = "csd_any_number";
inline constexpr char csdNumber[] = "csd_number";
inline constexpr char csdInterface[] = "csd_interface";

// SMS.
inline constexpr char smsPassword[] = "sms_password";
inline constexpr const auto &smsText = CommandName::smsText;
inline constexpr char smsResendingTimeout[] = "sms_resending_timeout";
inline constexpr char smsCounterValueReset[] = "sms_counter_value_reset";
inline constexpr char smsAddTime[] = "sms_add_time";
inline constexpr char smsCounter[] = "sms_counter";
inline constexpr char smsExtForGpio[] = "sms_ext_for_gpio";

// Sleep mode. The profile keys end in the profile's number, 1 to 5, or in
// "srv" for the server profile: see waitProfileKey().
inline constexpr char serverProfile[] = "srv";
inline constexpr const auto &waitWord = CommandName::waitWord;
inline constexpr char waitIntervalEnable[] = "wait_interval_enable";
inline constexpr char waitInterval[] = "wait_interval";
inline constexpr char waitOnCallEnable[] = "wait_on_call_%1_enable";
inline constexpr char waitOnCall[] = "wait_on_call_%1";
inline constexpr char waitOffCallEnable[] = "wait_off_call_%1_enable";
inline constexpr char waitOffCall[] = "wait_off_call_%1";
inline constexpr char waitRuntimeHh[] = "wait_runtime_hh_%1";
inline constexpr char waitRuntimeMm[] = "wait_runtime_mm_%1";
inline constexpr char waitPeriodHh[] = "wait_period_hh_%1";
inline constexpr char waitPeriodMm[] = "wait_period_mm_%1";
// GPIO line %1's level while the profile %2 is active or passive.
inline constexpr char waitGpioActive[] = "wait_gpio%1_active_%2";
inline constexpr char waitGpioPassive[] = "wait_gpio%1_passive_%2";

// Sleep-mode profile 1 to 5, or 0 for the server profile.
QString waitProfileKey(const char *pattern, int profile);
QString waitGpioKey(const char *pattern, int line, int profile);
// The power switch has a spelling of its own for the server profile.
inline constexpr char waitPower[] = "wait_power_%1";
inline constexpr char waitPowerServer[] = "wait_power_server";
QString waitPowerKey(int profile);

// Watchdog, reboot group, Bluetooth.
inline constexpr char wdtInterval[] = "wdt_interval";
inline constexpr char phoneGroupReboot[] = "phone_group_reboot";
inline constexpr const auto &btSet = CommandName::btSet;

// External supply and leader byte.
inline constexpr char upsSmsEn[] = "ups_sms_en";
inline constexpr char upsSmsNum[] = "ups_sms_num";
inline constexpr char upsStatusSend[] = "ups_status_send";
inline constexpr const auto &lbCode = CommandName::lbCode;
inline constexpr const auto &lbDelay = CommandName::lbDelay;

} // namespace SetFileKey
