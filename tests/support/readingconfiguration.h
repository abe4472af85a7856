#pragma once

// A modem configuration with every group moved off its defaults, with the
// operator profiles that match its SIM 1: what a whole read is tried on, and
// what a write sends back.

#include "link/ucs2hex.h"

#include <QByteArray>
#include <QMap>
#include <QString>

namespace readingfixture {

const QString apnPassword = QStringLiteral("apnSecret7");
const QString qelPassword = QStringLiteral("qelSecret9");
const QString serverPassword = QStringLiteral("srvSecret1");
const QString pin1 = QStringLiteral("43210");
const QString pin2 = QStringLiteral("87650");

// The configuration of the modem: every group moved off its defaults.
inline QMap<QString, QString> configuration()
{
    QMap<QString, QString> settings{
        // Events 1, 3 and 5 used, 2 and 4 not: three rows, no gap.
        {"rtc_event1", "1,1,3,0,8,5"},
        {"rtc_event3", "2,7,0,32,23,59"},
        {"rtc_event5", "4,3,0,15,12,0"},
        {"sim_main", "2"},
        {"sim_user1", "user1"},
        {"sim_pwd1", apnPassword},
        {"sim_apn1", QStringLiteral("интернет.рф")},
        {"sim_rtn", "45"},
        {"sim_chg", "50"},
        {"sim_roam1", "1"},
        {"sim_roam2", "0"},
        {"sim_pin1", pin1},
        {"sim_pin2", pin2},
        {"sim_gpio", "2"},
        {"gsm_range", "3"},
        // Client 1 on RS485+RS232 with its reserve server; 2 and 3 servers.
        {"clnt_ipp1", "host.example,5010"},
        {"clnt_rsv1", "reserve.example,5011"},
        {"clnt_set1", "1,2,1,1"},
        {"clnt_prtcl1", "2"},
        {"srv_rccnt", "2"},
        {"srv_port", "6000"},
        {"srv_ident", "1"},
        {"srv_ipsms", "3"},
        {"srv_intf0", "1"},
        {"srv_intf1", "1"},
        {"srv_rcip1", "10.0.0.1"},
        {"srv_rcip2", "192.168.001.010"},
        {"srv_rcpwd1", serverPassword},
        {"ping_set1", "1"},
        {"ping_ipp1", "ping.example,0"},
        {"ping_ipp2", "1.1.1.1,0"},
        {"err_check", "15"},
        {"err_atp", "40"},
        {"err_sms", "3,25"},
        {"qel_pwd", qelPassword},
        {"id_set", "1,1,1,0"},
        {"id_text1", "ID-1"},
        {"id_text2", "SERVER"},
        {"id_intv", "90"},
        // A value that is the final line's word itself.
        {"id_keep", "OK"},
        // GPIO 1 an output; its input group shows the defaults, not these.
        {"gpio_set1", "1,0"},
        {"gpio_sms1", "5,2"},
        // Pulse and a saved state need the command mode (function 0).
        {"gpio_out1", "1,1,1"},
        {"gpio_impulse1", "3723004"},
        {"gpio_sms2", "4,1"},
        {"gpio_ifnc2", "1"},
        {"gpio_text2", toUcs2Hex(QStringLiteral("Дверь"))},
        {"gpio_send2", "1"},
        {"count_tau2", "2500"},
        {"count_state2", "1234"},
        {"gpio_set3", "0,0"},
        {"gpio_ifnc3", "2"},
        {"gpio_send3", "2"},
        {"adc_set", "1"},
        {"adc_spmv", "2000"},
        {"adc_spma", "5"},
        {"adc_send", "5,00:10:00"},
        {"gpio_out5", "1,0,0"},
        {"gpio_ofnc6", "2"},
        {"gpio_impulse8", "500"},
        {"gpio_vcc4", "0"},
        {"gpio_state5", "0,1"},
        {"gpio_state7", "0,1"},
        {"port_mode", "1"},
        {"port_set0", "7,0,2,1,0"},
        {"port_set1", "12,1,1,2,1"},
        {"port_capt0", "500"},
        {"port_capt1", "700"},
        {"port_dsize0", "128"},
        {"port_dsize1", "256"},
        {"modbus_set0", "1"},
        {"tel_nb1", "+79001234567"},
        {"tel_nb2", "+79007654321"},
        {"tel_txt1", toUcs2Hex(QStringLiteral("Иван"))},
        {"tel_txt2", toUcs2Hex(QStringLiteral("Мария"))},
        {"group_tel1", "3"},
        {"group_tel3", "2"},
        {"csd_set", "7"},
        {"csd_intf", "2"},
        {"wdt_intv", "12"},
        {"wdt_call", "4"},
        {"sms_set", "0,1,1"},
        {"sms_attp", "30"},
        {"sms_text", toUcs2Hex(QStringLiteral("Модем OK"))},
        {"sms_count", "42"},
        {"wait_pause", "15"},
        {"wait_word", "SLEEP"},
        {"wait_power0", "1"},
        {"wait_power2", "1"},
        {"wait_runtime0", "125"},
        {"wait_start_delay3", "59"},
        {"wait_callup0", "3"},
        {"wait_calldn1", "5"},
        {"wait_gpio_cnt1", "1,2,0,0,2,1"},
        {"bt_set", "1"},
        {"ups_send", "1"},
        {"ups_sms", "4,1"},
        {"lb_delay", "300"},
        {"lb_code", "200"},
    };
    return settings;
}

// The operator profile of SIM 1's APN, second in opr.ini.
const QByteArray operatorsFile = QStringLiteral("operator:Alpha;user:;password:;apn:alpha;\n"
                                                "operator:Тест;user:user1;password:apnSecret7;apn:интернет.рф;\n")
                                         .toUtf8();

} // namespace readingfixture
