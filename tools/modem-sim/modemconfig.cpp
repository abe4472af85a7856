/*
 * Holds the simulated modem's settings as a sorted map from key to raw value bytes and converts
 * them from and to text. Text comes in two forms, plain lines and length-prefixed records, and
 * both parsers hand each command to takeCommand(), which decides whether it is a setting. Built-in
 * values, loaded files and later writes go into the same map, where the last one wins, so the
 * built-in values have to be loaded first. A second map remembers what was written since the last
 * mark, and one helper prints either map.
 */
#include "modemconfig.h"

#include <QFile>
#include <QSaveFile>

namespace {

// One row gives the same value to a run of numbered keys, both ends included. A stem may appear in
// several rows, as gpio_out does, to give parts of its range different values; if two rows
// overlapped, the later one would win.
struct BuiltInRange
{
    const char *stem;
    int first;
    int last;
    const char *value;
};

// The modem's own factory values. They are spelled here on purpose and taken
// from none of the program's tables (its command names, its set_file.ini keys
// or its defaults): the simulator stands for the modem, so a name or value
// the program gets wrong shows up as a difference instead of agreeing with
// itself.
// A range with first == last == -1 names a single key without an index.
const BuiltInRange builtInValues[] = {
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
    {"ping_ipp1", -1, -1, "example.com,0"},
    {"ping_ipp2", -1, -1, "192.0.2.53,0"},
    {"ping_set", 1, 2, "0"},
    {"err_atp", -1, -1, "30"},
    {"err_check", -1, -1, "10"},
    {"err_sms", -1, -1, "0,20"},
    {"qel_pwd", -1, -1, "1738"},
    {"id_set", -1, -1, "0,0,0,0"},
    {"id_keep", -1, -1, "$B5$BC$BD$BE$BF"},
    {"id_intv", -1, -1, "0"},
    {"csd_set", -1, -1, "15"},
    {"csd_intf", -1, -1, "0"},
    {"port_mode", -1, -1, "0"},
    {"port_set", 0, 1, "5,1,0,0,0"},
    {"port_capt", 0, 1, "1000"},
    {"port_dsize", 0, 1, "0"},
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
    {"gpio_state", 5, 8, "0,0"},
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
    // "OrvKa.A/B" as UCS-2 hex text.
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
    // Held with nothing set: profiles, PINs, addresses, passwords, texts and
    // the phone book; and the counters and the settings no page shows.
    {"sim_user", 1, 2, ""},
    {"sim_pwd", 1, 2, ""},
    {"sim_apn", 1, 2, ""},
    {"sim_pin", 1, 2, ""},
    {"clnt_ipp", 1, 5, ""},
    {"clnt_rsv", 1, 5, ""},
    {"srv_rcpwd", 1, 5, ""},
    {"qel_start", -1, -1, "0"},
    {"qel_login", -1, -1, ""},
    {"id_text", 1, 2, ""},
    {"gpio_text", 1, 3, ""},
    {"count_state", 1, 3, "0"},
    {"port_gpo1", -1, -1, "0"},
    {"tel_nb", 1, 14, ""},
    {"tel_txt", 1, 14, ""},
    {"csd_ptcl", -1, -1, "0"},
    {"sms_count", -1, -1, "0"},
    {"wait_word", -1, -1, ""},
};

// Eight ASCII characters, so its size is the same in bytes and in the UTF-16 units loadRecords()
// steps by.
const QByteArray recordEnd = "%%%OK^^^";

// The first seven bytes decide: four digits, then "at$" in either case, as in "0013at$sim_chg=30".
// Text that starts with anything else, even a blank, is parsed as lines.
bool looksLikeRecords(const QByteArray &text)
{
    if (text.size() < 7)
        return false;
    for (int i = 0; i < 4; ++i) {
        if (!QChar::fromLatin1(text.at(i)).isDigit())
            return false;
    }
    return text.mid(4, 3).toLower() == "at$";
}

} // namespace

void ModemConfig::loadBuiltInValues()
{
    for (const BuiltInRange &range : builtInValues) {
        const QString stem = QString::fromLatin1(range.stem);
        // Index 0 is a real index (srv_intf0, port_set0), so a key without one has to be marked by
        // a negative number.
        if (range.first < 0) {
            m_values.insert(stem, range.value);
            continue;
        }
        for (int index = range.first; index <= range.last; ++index)
            m_values.insert(stem + QString::number(index), range.value);
    }
}

bool ModemConfig::loadFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    // What is loaded goes on top of the settings already held, and keys the file does not name
    // keep their values. A count of 0 means nothing was stored, so this failure leaves the map as
    // it was.
    if (loadText(file.readAll()) == 0) {
        *error = QStringLiteral("%1 holds no at$key=value setting").arg(path);
        return false;
    }
    return true;
}

int ModemConfig::loadText(const QByteArray &text)
{
    return looksLikeRecords(text) ? loadRecords(text) : loadLines(text);
}

int ModemConfig::loadLines(const QByteArray &text)
{
    int taken = 0;
    const QList<QByteArray> lines = text.split('\n');
    for (QByteArray line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        // Trimming also removes blanks at the end of the value. The record form passes its
        // commands on untrimmed and keeps them.
        const QByteArray trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith('#'))
            continue;
        // Lines that are no setting are passed over without an error. A key given twice counts
        // twice, though the map keeps just the later value.
        if (takeCommand(trimmed))
            ++taken;
    }
    return taken;
}

// A settings file of the program: "NNNN" + command + "%%%OK^^^", one after
// another, closed by a trailer that is not a full record.
int ModemConfig::loadRecords(const QByteArray &text)
{
    // The length counts UTF-16 code units, so walk the text as such.
    const QString records = QString::fromUtf8(text);
    int taken = 0;
    int position = 0;
    while (position + 4 <= records.size()) {
        bool isNumber = false;
        const int length = records.midRef(position, 4).toInt(&isNumber);
        // The trailer, or any other text that does not start with a positive number, ends the walk
        // here. Settings taken before it stay stored.
        if (!isNumber || length <= 0)
            break;
        const QString command = records.mid(position + 4, length);
        const int endMark = position + 4 + length;
        // For "0013at$sim_chg=30%%%OK^^^" the command is 13 units long, the end mark is expected
        // at 4 + 13 = 17 and the next record at 25. A length that runs past the end of the text
        // finds no end mark here and stops the walk.
        if (records.midRef(endMark, recordEnd.size()) != QLatin1String(recordEnd))
            break;
        if (takeCommand(command.toUtf8()))
            ++taken;
        position = endMark + recordEnd.size();
    }
    return taken;
}

bool ModemConfig::takeCommand(const QByteArray &command)
{
    if (command.size() < 4 || command.left(3).toLower() != "at$")
        return false;
    const int equals = command.indexOf('=');
    // 3 would mean an empty key and -1 no "=" at all. The first "=" splits the command, so a value
    // may contain more of them, and an empty value is stored as such.
    if (equals <= 3)
        return false;
    const QString key = QString::fromLatin1(command.mid(3, equals - 3)).toLower();
    if (key == QLatin1String("boot_end"))
        return false;
    m_values.insert(key, command.mid(equals + 1));
    return true;
}

namespace {

// Writes the line form that loadLines() reads. The keys sort as text, so rtc_event10 comes before
// rtc_event2.
QByteArray commandLines(const QMap<QString, QByteArray> &values)
{
    QByteArray text;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        text += "at$" + it.key().toLatin1() + '=' + it.value() + '\n';
    return text;
}

// The configuration holds passwords and PINs: owner only.
bool writePrivateFile(const QString &path, const QByteArray &text, QString *error)
{
    // QSaveFile writes to a temporary file and puts it in place on commit(), so a failed write
    // leaves an earlier file at this path untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    // Asked for before the text is written, so that the passwords do not reach the disk first.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(text);
    // A failed write() is remembered by QSaveFile and makes commit() fail, so this one check
    // covers both.
    if (!file.commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace

// Both maps have to change together here: setValue() alone would leave the key out of written(),
// and noteWritten() alone would leave it out of reads and dump().
void ModemConfig::write(const QString &key, const QByteArray &value)
{
    m_values.insert(key, value);
    m_written.insert(key, value);
}

QByteArray ModemConfig::written() const
{
    return commandLines(m_written);
}

bool ModemConfig::writtenToFile(const QString &path, QString *error) const
{
    return writePrivateFile(path, written(), error);
}

QByteArray ModemConfig::dump() const
{
    return commandLines(m_values);
}

bool ModemConfig::dumpToFile(const QString &path, QString *error) const
{
    return writePrivateFile(path, dump(), error);
}
