#include "settingsreadplan.h"

#include "modemidentity.h"

#include <QStringList>

namespace {

// stem1 … stemN (or stem0 … stem5 with first 0).
QStringList numbered(const QString &stem, int first, int last)
{
    QStringList keys;
    for (int n = first; n <= last; ++n)
        keys << stem + QString::number(n);
    return keys;
}

// For each index, the stems in turn: {a1, b1, a2, b2 …}.
QStringList interleaved(const QStringList &stems, int first, int last)
{
    QStringList keys;
    for (int n = first; n <= last; ++n) {
        for (const QString &stem : stems)
            keys << stem + QString::number(n);
    }
    return keys;
}

QStringList simKeys()
{
    QStringList keys{QStringLiteral("sim_main")};
    keys << interleaved({QStringLiteral("sim_user"), QStringLiteral("sim_pwd"), QStringLiteral("sim_apn")}, 1, 2);
    keys << QStringList{QStringLiteral("sim_rtn"), QStringLiteral("sim_chg"), QStringLiteral("sim_roam1"),
                        QStringLiteral("sim_roam2"), QStringLiteral("sim_pin1"), QStringLiteral("sim_pin2"),
                        QStringLiteral("sim_gpio"), QStringLiteral("gsm_range")};
    return keys;
}

QStringList serverKeys()
{
    QStringList keys{QStringLiteral("srv_rccnt"), QStringLiteral("srv_port"), QStringLiteral("srv_ident"),
                     QStringLiteral("srv_ipsms"), QStringLiteral("srv_intf0")};
    keys << interleaved({QStringLiteral("srv_intf"), QStringLiteral("srv_rcip"), QStringLiteral("srv_rcpwd")}, 1, 5);
    return keys;
}

QStringList gpioKeys()
{
    QStringList keys = interleaved({QStringLiteral("gpio_set"), QStringLiteral("gpio_sms"), QStringLiteral("gpio_ifnc"),
                                    QStringLiteral("gpio_text"), QStringLiteral("gpio_send"),
                                    QStringLiteral("count_state"), QStringLiteral("count_tau")},
                                   1, 3);
    keys << interleaved({QStringLiteral("gpio_out"), QStringLiteral("gpio_ofnc"), QStringLiteral("gpio_impulse")}, 1, 8);
    keys << numbered(QStringLiteral("gpio_state"), 5, 8);
    keys << QStringList{QStringLiteral("gpio_vcc4"), QStringLiteral("adc_set"), QStringLiteral("adc_spmv"),
                        QStringLiteral("adc_spma"), QStringLiteral("adc_send")};
    return keys;
}

QStringList waitKeys()
{
    QStringList keys{QStringLiteral("wait_pause"), QStringLiteral("wait_word")};
    for (const char *stem : {"wait_power", "wait_runtime", "wait_start_delay", "wait_callup", "wait_calldn",
                             "wait_gpio_cnt"})
        keys << numbered(QString::fromLatin1(stem), 0, 5);
    return keys;
}

SettingsReadGroup group(const char *name, const QStringList &keys)
{
    SettingsReadGroup result{QString::fromLatin1(name), {}};
    for (const QString &key : keys)
        result.queries << readQuery(key);
    return result;
}

} // namespace

QByteArray readQuery(const QString &key)
{
    return "at$" + key.toLatin1() + "?\r";
}

QList<SettingsReadGroup> settingsReadPlan(int modelCode, float hardwareVersion, int softwareBuild)
{
    const QStringList none;
    return {
        group("events", numbered(QStringLiteral("rtc_event"), 1, 32)),
        group("sim", simKeys()),
        group("clients", interleaved({QStringLiteral("clnt_ipp"), QStringLiteral("clnt_rsv"),
                                      QStringLiteral("clnt_set"), QStringLiteral("clnt_prtcl")},
                                     1, 5)),
        group("server", serverKeys()),
        group("ping", {QStringLiteral("ping_set1"), QStringLiteral("ping_set2"), QStringLiteral("ping_ipp1"),
                       QStringLiteral("ping_ipp2"), QStringLiteral("err_check"), QStringLiteral("err_atp"),
                       QStringLiteral("err_sms")}),
        group("identification", {QStringLiteral("qel_start"), QStringLiteral("qel_pwd"), QStringLiteral("qel_login"),
                                 QStringLiteral("id_set"), QStringLiteral("id_text1"), QStringLiteral("id_text2"),
                                 QStringLiteral("id_intv"), QStringLiteral("id_keep")}),
        group("gpio", gpioKeys()),
        group("ports", {QStringLiteral("port_mode"), QStringLiteral("port_set0"), QStringLiteral("port_set1"),
                        QStringLiteral("port_capt0"), QStringLiteral("port_capt1"), QStringLiteral("port_dsize0"),
                        QStringLiteral("port_dsize1"), QStringLiteral("modbus_set0"), QStringLiteral("port_gpo1")}),
        group("phone book", interleaved({QStringLiteral("tel_nb"), QStringLiteral("group_tel"),
                                         QStringLiteral("tel_txt")},
                                        1, 14)),
        group("csd", {QStringLiteral("csd_set"), QStringLiteral("csd_ptcl"), QStringLiteral("csd_intf")}),
        group("watchdog", {QStringLiteral("wdt_intv"), QStringLiteral("wdt_call")}),
        group("sms", {QStringLiteral("sms_set"), QStringLiteral("sms_attp"), QStringLiteral("sms_text"),
                      QStringLiteral("sms_count")}),
        group("wait", waitKeys()),
        group("bluetooth", {QStringLiteral("bt_set"), QStringLiteral("bt_check")}),
        group("ups", upsApplies(modelCode, hardwareVersion)
                             ? QStringList{QStringLiteral("ups_sms"), QStringLiteral("ups_send")}
                             : none),
        group("leader byte", leaderByteApplies(modelCode, softwareBuild)
                                     ? QStringList{QStringLiteral("lb_code"), QStringLiteral("lb_delay")}
                                     : none),
    };
}

QList<QByteArray> settingsReadQueries(int modelCode, float hardwareVersion, int softwareBuild)
{
    QList<QByteArray> queries;
    const QList<SettingsReadGroup> plan = settingsReadPlan(modelCode, hardwareVersion, softwareBuild);
    for (const SettingsReadGroup &group : plan)
        queries << group.queries;
    return queries;
}

QList<QByteArray> outputStateQueries()
{
    QList<QByteArray> queries;
    for (int output = 5; output <= 8; ++output)
        queries << readQuery(QStringLiteral("gpio_state%1").arg(output));
    return queries;
}
