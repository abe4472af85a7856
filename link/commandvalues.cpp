#include "commandvalues.h"

#include <QStringList>

namespace {

const QString modemEndMarker = QStringLiteral("\r\n");

struct DefaultRange
{
    const char *stem;
    int first;   // -1: a single command without an index
    int last;
    const char *value;
};

// The built-in table of defaults: 187 commands. The collector protocol's
// password is not here: it is the factory service-mode password, a setting.
const DefaultRange builtInRanges[] = {
    {"sim_chg", -1, -1, "30"},
    {"sim_rtn", -1, -1, "20"},
    {"gsm_range", -1, -1, "1"},
    {"sim_roam", 1, 2, "0"},
    {"sim_main", -1, -1, "1"},
    {"sim_gpio", -1, -1, "0"},
    {"clnt_prtcl", 1, 5, "1"},
    {"clnt_set", 1, 5, "0,0,0,0"},
    {"srv_port", -1, -1, "5009"},
    {"srv_rcip", 1, 5, "0.0.0.0"},
    {"srv_ipsms", -1, -1, "0"},
    {"srv_rccnt", -1, -1, "0"},
    {"srv_ident", -1, -1, "0"},
    {"srv_intf", 0, 5, "0"},
    {"ping_ipp1", -1, -1, "google.com,0"},
    {"ping_ipp2", -1, -1, "8.8.8.8,0"},
    {"ping_set", 1, 2, "0"},
    {"err_atp", -1, -1, "30"},
    {"err_check", -1, -1, "10"},
    {"err_sms", -1, -1, "0,20"},
    {"id_set", -1, -1, "0,0,0,0"},
    {"id_keep", -1, -1, "$B5$BC$BD$BE$BF"},
    {"id_intv", -1, -1, "0"},
    {"csd_set", -1, -1, "15"},
    {"port_mode", -1, -1, "0"},
    {"port_set", 0, 1, "5,1,0,0,0"},
    {"port_capt", 0, 1, "1000"},
    {"modbus_set0", -1, -1, "0"},
    {"gpio_set", 1, 3, "0,1"},
    {"gpio_out", 1, 3, "0,1,1"},
    {"gpio_out", 4, 7, "0,1,0"},
    {"gpio_out", 8, 8, "0,1,1"},
    {"gpio_ifnc", 1, 3, "0"},
    {"gpio_ofnc", 1, 8, "0"},
    {"gpio_impulse", 1, 8, "1000"},
    {"gpio_sms", 1, 3, "0,0"},
    {"gpio_send", 1, 3, "0"},
    {"gpio_vcc4", -1, -1, "1"},
    {"count_tau", 1, 3, "100"},
    {"adc_set", -1, -1, "0"},
    {"adc_spmv", -1, -1, "1000"},
    {"adc_spma", -1, -1, "1"},
    {"adc_send", -1, -1, "0,00:00:00"},
    {"wait_pause", -1, -1, "0"},
    {"wait_power", 0, 5, "0"},
    {"wait_runtime", 0, 5, "0"},
    {"wait_start_delay", 0, 5, "0"},
    {"wait_callup", 0, 5, "0"},
    {"wait_calldn", 0, 5, "0"},
    {"wait_gpio_cnt", 0, 5, "0,0,0,0,0,0"},
    {"sms_set", -1, -1, "1,1,0"},
    {"sms_attp", -1, -1, "20"},
    // "OrvKa.A/B" in UCS-2 hex.
    {"sms_text", -1, -1, "004F00720076004B0061002E0041002F0042"},
    {"wdt_intv", -1, -1, "24"},
    {"wdt_call", -1, -1, "0"},
    {"bt_set", -1, -1, "0"},
    {"ups_sms", -1, -1, "0,0"},
    {"ups_send", -1, -1, "0"},
    {"lb_code", -1, -1, "0"},
    {"lb_delay", -1, -1, "0"},
    {"group_tel", 1, 14, "0"},
    {"rtc_event", 1, 32, "0,0,0,0,0,0"},
};

QString writeCommand(const QString &name)
{
    return QStringLiteral("at$") + name + QLatin1Char('=');
}

} // namespace

int decimalValue(const QString &text)
{
    bool isNumber = false;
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
    return end < 0 ? text.mid(start) : text.mid(start, end - start);
}

void CommandValues::useModemAnswers(const QByteArray &answers)
{
    m_modemMode = true;
    // A buffer that still shares its bytes with the one decoded last is unchanged.
    if (answers.constData() == m_answers.constData() && answers.size() == m_answers.size())
        return;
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
    name.remove(QLatin1Char('='));
    const QString segment = lookUp(m_answerText, name, modemEndMarker);
    const int colon = segment.indexOf(QLatin1Char(':'));
    const QString value = colon > 0 ? segment.mid(colon + 1) : QString();
    return value.isEmpty() ? m_defaults.value(command) : value;
}

QString CommandValues::valueOrDefault(const QString &command, bool useDefaults)
{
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
        values[0] = decimalValue(text);
        return true;
    }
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
    if (!m_defaults.contains(command))
        m_defaults.insert(command, value);
}

QList<QPair<QString, QString>> CommandValues::builtInDefaults(const QString &factoryPassword)
{
    QList<QPair<QString, QString>> table;
    for (const DefaultRange &range : builtInRanges) {
        const QString stem = QString::fromLatin1(range.stem);
        const QString value = QString::fromLatin1(range.value);
        if (range.first < 0) {
            table.append({writeCommand(stem), value});
            continue;
        }
        for (int index = range.first; index <= range.last; ++index)
            table.append({writeCommand(stem + QString::number(index)), value});
    }
    table.append({writeCommand(QStringLiteral("qel_pwd")), factoryPassword});
    return table;
}

void CommandValues::addBuiltInDefaults(const QString &factoryPassword)
{
    const QList<QPair<QString, QString>> table = builtInDefaults(factoryPassword);
    for (const auto &entry : table)
        addDefault(entry.first, entry.second);
}
