/*
 * Builds the read commands that ask a modem for its settings, in named groups and a fixed order.
 * Small helpers turn name constants and index ranges into key lists, group turns a list into
 * queries through readQuery, and settingsReadPlan puts the groups together. Model, hardware
 * version and software build decide whether the last two groups carry queries. settingsReadQueries
 * flattens that same plan, so a change to the plan reaches both. Nothing is sent from here and no
 * state is kept.
 */
#include "settingsreadplan.h"

#include "commandnames.h"
#include "modemidentity.h"

#include <QStringList>

namespace {

namespace Name = CommandName;

// pattern with 1 … N (or 0 … 5 with first 0).
QStringList numbered(const char *pattern, int first, int last)
{
    // Both ends are included, so 0 to 5 gives six keys; a first above last gives none.
    QStringList keys;
    for (int n = first; n <= last; ++n)
        keys << Name::numbered(pattern, n);
    return keys;
}

// For each index, the patterns in turn: {a1, b1, a2, b2 …}.
QStringList interleaved(std::initializer_list<const char *> patterns, int first, int last)
{
    QStringList keys;
    // The index is the outer loop, which keeps the keys of one index together: three patterns over
    // 1 to 2 give three keys for 1, then three for 2.
    for (int n = first; n <= last; ++n) {
        for (const char *pattern : patterns)
            keys << Name::numbered(pattern, n);
    }
    return keys;
}

QStringList names(std::initializer_list<const char *> list)
{
    QStringList keys;
    for (const char *name : list)
        keys << QString::fromLatin1(name);
    return keys;
}

QStringList simKeys()
{
    QStringList keys = names({Name::simMain});
    keys << interleaved({Name::simUser, Name::simPwd, Name::simApn}, 1, 2);
    keys << names({Name::simRtn, Name::simChg}) << numbered(Name::simRoam, 1, 2) << numbered(Name::simPin, 1, 2)
         << names({Name::simGpio, Name::gsmRange});
    return keys;
}

QStringList serverKeys()
{
    QStringList keys = names({Name::srvRccnt, Name::srvPort, Name::srvIdent, Name::srvIpsms});
    // Index 0 has just the srvIntf key, so it stands outside the interleaved range, which starts
    // at 1.
    keys << Name::numbered(Name::srvIntf, 0);
    // The srvRcpwd values are secrets: secretKeys in secrets.cpp lists the same five indexes, and
    // a wider range here needs the same change there, or the new values would not be masked.
    keys << interleaved({Name::srvIntf, Name::srvRcip, Name::srvRcpwd}, 1, 5);
    return keys;
}

QStringList gpioKeys()
{
    QStringList keys = interleaved({Name::gpioSet, Name::gpioSms, Name::gpioIfnc, Name::gpioText, Name::gpioSend,
                                    Name::countState, Name::countTau},
                                   1, 3);
    keys << interleaved({Name::gpioOut, Name::gpioOfnc, Name::gpioImpulse}, 1, 8);
    // The same range of outputs as in outputStateQueries; the two are written out separately and
    // have to be kept in step.
    keys << numbered(Name::gpioState, 5, 8);
    keys << names({Name::gpioVcc4, Name::adcSet, Name::adcSpmv, Name::adcSpma, Name::adcSend});
    return keys;
}

QStringList waitKeys()
{
    // Unlike the interleaved lists, the loop below goes pattern by pattern: all six indexes of one
    // pattern, then the next, 36 keys after the first two.
    QStringList keys = names({Name::waitPause, Name::waitWord});
    for (const char *pattern : {Name::waitPower, Name::waitRuntime, Name::waitStartDelay, Name::waitCallup,
                                Name::waitCalldn, Name::waitGpioCnt})
        keys << numbered(pattern, 0, 5);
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
    // For "sim_main" this gives "at$sim_main?" and a CR, which ends the command.
    return "at$" + key.toLatin1() + "?\r";
}

QList<SettingsReadGroup> settingsReadPlan(int modelCode, float hardwareVersion, int softwareBuild)
{
    // A group that does not apply keeps its place with an empty query list, so the plan has 16
    // groups for any modem and a group's position does not depend on the model. With no model both
    // conditional groups are filled.
    const QStringList none;
    return {
        group("events", numbered(Name::rtcEvent, 1, 32)),
        group("sim", simKeys()),
        group("clients", interleaved({Name::clntIpp, Name::clntRsv, Name::clntSet, Name::clntPrtcl}, 1, 5)),
        group("server", serverKeys()),
        group("ping", QStringList() << numbered(Name::pingSet, 1, 2) << numbered(Name::pingIpp, 1, 2)
                                    << names({Name::errCheck, Name::errAtp, Name::errSms})),
        group("identification", QStringList() << names({Name::qelStart, Name::qelPwd, Name::qelLogin, Name::idSet})
                                              << numbered(Name::idText, 1, 2)
                                              << names({Name::idIntv, Name::idKeep})),
        group("gpio", gpioKeys()),
        group("ports", QStringList() << names({Name::portMode}) << numbered(Name::portSet, 0, 1)
                                     << numbered(Name::portCapt, 0, 1) << numbered(Name::portDsize, 0, 1)
                                     << names({Name::modbusSet0, Name::portGpo1})),
        group("phone book", interleaved({Name::telNb, Name::groupTel, Name::telTxt}, 1, 14)),
        group("csd", names({Name::csdSet, Name::csdPtcl, Name::csdIntf})),
        group("watchdog", names({Name::wdtIntv, Name::wdtCall})),
        group("sms", names({Name::smsSet, Name::smsAttp, Name::smsText, Name::smsCount})),
        group("wait", waitKeys()),
        group("bluetooth", names({Name::btSet, Name::btCheck})),
        group("ups", upsApplies(modelCode, hardwareVersion) ? names({Name::upsSms, Name::upsSend}) : none),
        group("leader byte", leaderByteApplies(modelCode, softwareBuild) ? names({Name::lbCode, Name::lbDelay})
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
    // Asks again for the four output states alone, with the same queries as in the "gpio" group,
    // so their answers have the same form.
    for (int output = 5; output <= 8; ++output)
        queries << readQuery(Name::numbered(Name::gpioState, output));
    return queries;
}
