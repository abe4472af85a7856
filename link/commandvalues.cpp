/*
 * Answers requests for a setting's value, named by its write command, from the text of the modem's
 * answers or from a settings file. useModemAnswers or useSettingsFile picks the source, and
 * value() and the calls built on it read that one until the other is chosen. The defaults map
 * stands behind the modem's answers. value() itself fills it while the default settings file is
 * being loaded, and addBuiltInDefaults fills only the gaps, so the file's values win in either
 * order.
 */
#include "commandvalues.h"

#include "commandnames.h"

#include <QStringList>

namespace {

// The command's echo ends with CR alone, so a segment cut at this marker runs past the echo and
// through the answer line.
const QString modemEndMarker = QStringLiteral("\r\n");

namespace Name = CommandName;

struct DefaultRange
{
    const char *name;   // a pattern where first and last give the numbers
    int first;          // -1: a single command without a number
    int last;
    const char *value;
};

// The built-in table of defaults: 187 commands. The collector protocol's
// password is not here: it is the factory service-mode password, a setting.
const DefaultRange builtInRanges[] = {
    {Name::simChg, -1, -1, "30"},
    {Name::simRtn, -1, -1, "20"},
    {Name::gsmRange, -1, -1, "1"},
    {Name::simRoam, 1, 2, "0"},
    {Name::simMain, -1, -1, "1"},
    {Name::simGpio, -1, -1, "0"},
    {Name::clntPrtcl, 1, 5, "1"},
    {Name::clntSet, 1, 5, "0,0,0,0"},
    {Name::srvPort, -1, -1, "5009"},
    {Name::srvRcip, 1, 5, "0.0.0.0"},
    {Name::srvIpsms, -1, -1, "0"},
    {Name::srvRccnt, -1, -1, "0"},
    {Name::srvIdent, -1, -1, "0"},
    {Name::srvIntf, 0, 5, "0"},
    {Name::pingIpp, 1, 1, "google.com,0"},
    {Name::pingIpp, 2, 2, "8.8.8.8,0"},
    {Name::pingSet, 1, 2, "0"},
    {Name::errAtp, -1, -1, "30"},
    {Name::errCheck, -1, -1, "10"},
    {Name::errSms, -1, -1, "0,20"},
    {Name::idSet, -1, -1, "0,0,0,0"},
    {Name::idKeep, -1, -1, "$B5$BC$BD$BE$BF"},
    {Name::idIntv, -1, -1, "0"},
    {Name::csdSet, -1, -1, "15"},
    {Name::portMode, -1, -1, "0"},
    {Name::portSet, 0, 1, "5,1,0,0,0"},
    {Name::portCapt, 0, 1, "1000"},
    {Name::modbusSet0, -1, -1, "0"},
    {Name::gpioSet, 1, 3, "0,1"},
    {Name::gpioOut, 1, 3, "0,1,1"},
    {Name::gpioOut, 4, 7, "0,1,0"},
    {Name::gpioOut, 8, 8, "0,1,1"},
    {Name::gpioIfnc, 1, 3, "0"},
    {Name::gpioOfnc, 1, 8, "0"},
    {Name::gpioImpulse, 1, 8, "1000"},
    {Name::gpioSms, 1, 3, "0,0"},
    {Name::gpioSend, 1, 3, "0"},
    {Name::gpioVcc4, -1, -1, "1"},
    {Name::countTau, 1, 3, "100"},
    {Name::adcSet, -1, -1, "0"},
    {Name::adcSpmv, -1, -1, "1000"},
    {Name::adcSpma, -1, -1, "1"},
    {Name::adcSend, -1, -1, "0,00:00:00"},
    {Name::waitPause, -1, -1, "0"},
    {Name::waitPower, 0, 5, "0"},
    {Name::waitRuntime, 0, 5, "0"},
    {Name::waitStartDelay, 0, 5, "0"},
    {Name::waitCallup, 0, 5, "0"},
    {Name::waitCalldn, 0, 5, "0"},
    {Name::waitGpioCnt, 0, 5, "0,0,0,0,0,0"},
    {Name::smsSet, -1, -1, "1,1,0"},
    {Name::smsAttp, -1, -1, "20"},
    // "OrvKa.A/B" in UCS-2 hex.
    {Name::smsText, -1, -1, "004F00720076004B0061002E0041002F0042"},
    {Name::wdtIntv, -1, -1, "24"},
    {Name::wdtCall, -1, -1, "0"},
    {Name::btSet, -1, -1, "0"},
    {Name::upsSms, -1, -1, "0,0"},
    {Name::upsSend, -1, -1, "0"},
    {Name::lbCode, -1, -1, "0"},
    {Name::lbDelay, -1, -1, "0"},
    {Name::groupTel, 1, 14, "0"},
    {Name::rtcEvent, 1, 32, "0,0,0,0,0,0"},
};

QString writeCommand(const QString &name)
{
    return QStringLiteral("at$") + name + QLatin1Char('=');
}

} // namespace

int decimalValue(const QString &text)
{
    bool isNumber = false;
    // toInt fails on text outside the range of int, which gives 0 like any other non-number;
    // "1500000000" still fits and is cut to 999999999.
    const int number = text.trimmed().toInt(&isNumber, 10);
    return isNumber ? qBound(-decimalValueLimit, number, decimalValueLimit) : 0;
}

QString CommandValues::extract(const QString &text, const QString &key, const QString &endMarker, bool *found)
{
    const int at = text.isEmpty() || key.isEmpty() ? -1 : text.indexOf(key);
    if (found)
        *found = at >= 0;
    if (at < 0)
        return QString();
    const int start = at + key.size();
    const int end = text.indexOf(endMarker, start);
    // A marker right behind the key gives an empty text with found still true, which is how a
    // caller tells an empty value from a missing key.
    return end < 0 ? text.mid(start) : text.mid(start, end - start);
}

void CommandValues::useModemAnswers(const QByteArray &answers)
{
    m_modemMode = true;
    // A buffer that still shares its bytes with the one decoded last is unchanged.
    if (answers.constData() == m_answers.constData() && answers.size() == m_answers.size())
        return;
    // Keeping this copy holds a reference to the shared bytes, so a later write by the caller
    // moves its buffer to a new address; that is what lets the comparison above stand for
    // "unchanged".
    m_answers = answers;
    const int zero = answers.indexOf('\0');
    m_answerText = QString::fromUtf8(zero < 0 ? answers : answers.left(zero));
}

void CommandValues::useSettingsFile(const SettingsFile &file)
{
    m_modemMode = false;
    m_file = file;
}

QString CommandValues::lookUp(const QString &text, const QString &key, const QString &endMarker)
{
    bool found = false;
    const QString segment = extract(text, key, endMarker, &found);
    if (!found && missingCommand)
        missingCommand(key);
    return segment;
}

QString CommandValues::value(const QString &command)
{
    // A setting missing from the file stays empty: the defaults map is not consulted in this
    // branch.
    if (!m_modemMode) {
        bool found = false;
        const QString value = m_file.lookUp(command, &found);
        if (!found && missingCommand)
            missingCommand(command);
        if (m_loadingDefaults && !value.isEmpty())
            m_defaults.insert(command, value);
        return value;
    }
    QString name = command;
    // The echo of a read query has "?" where the write command has "=", so the bare name is what
    // occurs in the answers.
    name.remove(QLatin1Char('='));
    const QString segment = lookUp(m_answerText, name, modemEndMarker);
    const int colon = segment.indexOf(QLatin1Char(':'));
    // For "at$sim_apn1" the segment is "?\r^SIM_APN1:internet"; the colon is at 11 and the value
    // starts at 12. Later colons stay part of the value, and a segment without a colon counts as
    // no value.
    const QString value = colon > 0 ? segment.mid(colon + 1) : QString();
    return value.isEmpty() ? m_defaults.value(command) : value;
}

QString CommandValues::valueOrDefault(const QString &command, bool useDefaults)
{
    // During the load the map is still being filled, so the request falls through to value(),
    // which reads the file and records what it finds.
    if (useDefaults && !m_loadingDefaults)
        return m_defaults.value(command);
    return value(command);
}

bool CommandValues::intValues(const QString &command, const QString &separator, int *values, int count,
                              bool useDefaults)
{
    const QString text = valueOrDefault(command, useDefaults);
    const auto clear = [values, count] {
        for (int i = 0; i < count; ++i)
            values[i] = 0;
    };
    if (text.isEmpty()) {
        clear();
        return false;
    }
    if (count <= 1) {
        // values needs room for one number even when count is 0. Text that is no number stores 0
        // and still returns true.
        values[0] = decimalValue(text);
        return true;
    }
    // Empty parts are kept: "1,,3" counts as three and gives 1, 0, 3, while "0,20" read with count
    // 3 gives three zeros and false.
    const QStringList parts = text.split(separator);
    if (parts.size() != count) {
        clear();
        return false;
    }
    for (int i = 0; i < count; ++i)
        values[i] = decimalValue(parts.at(i));
    return true;
}

bool CommandValues::settingsVersionSupported()
{
    return m_file.versionSupported();
}

void CommandValues::addDefault(const QString &command, const QString &value)
{
    // An entry already there wins, so of two calls for one command the first counts.
    if (!m_defaults.contains(command))
        m_defaults.insert(command, value);
}

QList<QPair<QString, QString>> CommandValues::builtInDefaults(const QString &factoryPassword)
{
    QList<QPair<QString, QString>> table;
    for (const DefaultRange &range : builtInRanges) {
        const QString value = QString::fromLatin1(range.value);
        if (range.first < 0) {
            table.append({writeCommand(QString::fromLatin1(range.name)), value});
            continue;
        }
        // Both ends are included: 4 to 7 gives four entries with one value.
        for (int index = range.first; index <= range.last; ++index)
            table.append({writeCommand(Name::numbered(range.name, index)), value});
    }
    table.append({writeCommand(QString::fromLatin1(Name::qelPwd)), factoryPassword});
    return table;
}

void CommandValues::addBuiltInDefaults(const QString &factoryPassword)
{
    const QList<QPair<QString, QString>> table = builtInDefaults(factoryPassword);
    for (const auto &entry : table)
        addDefault(entry.first, entry.second);
}
