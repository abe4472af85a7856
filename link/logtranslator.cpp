/*
 * Turns a modem's log line into a message from a JSON table and keeps, in a shared state, what
 * earlier lines told of sockets, network, power and SIM. A line first meets the marker rules
 * common to all models, then the chain of its model family, then possibly a wait for a bare
 * answer, and last a lookup of its whole text. An empty result means that there is nothing to
 * show, yet the state may have changed, so lines must come in the order they were written. Hooks
 * pass findings to the outside and may be unset.
 */
#include "logtranslator.h"

#include "link/modemidentity.h"
#include "resources/translations/dynamictexts.h"

#include <QCoreApplication>
#include <QJsonValue>

namespace {

// The table's words: "split" keeps empty parts and compares with regard to
// case, "remove" takes every occurrence without regard to case, and a text
// that is no decimal integer reads as 0.
QStringList split(const QString &text, const QString &separator)
{
    // Empty parts hold their places: "1,,3" gives three fields, and the 3 stays field 3.
    return text.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
}

void removeAll(QString &text, const QString &what)
{
    text.remove(what, Qt::CaseInsensitive);
}

int number(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    // A text such as "12." is no integer and gives 0, which is why some callers strip dots or
    // quotes first.
    return ok ? value : 0;
}

QString numberText(const QString &text)
{
    // The way through a number normalises the text: "007" becomes "7" and a word becomes "0".
    return QString::number(number(text));
}

// Parts and fields are counted from 1.
QString part(const QStringList &parts, int n)
{
    // A part that does not exist comes back as an empty text, so a short line cannot cause an
    // access out of range.
    return parts.value(n - 1);
}

// The part of an operator or status report after its marker and a blank.
QStringList fieldsAfterBlank(const QString &key, int minimumFields, bool exactlyTwoParts)
{
    const QStringList parts = split(key, QStringLiteral(" "));
    // The strict form refuses a line with a second blank; the other one accepts it and drops what
    // follows that blank.
    if (exactlyTwoParts ? parts.size() != 2 : parts.size() < 2)
        return QStringList();
    const QStringList fields = split(part(parts, 2), QStringLiteral(","));
    // An empty list stands for a line that does not fit. More fields than the minimum pass, so
    // callers that need an exact count test it again.
    return fields.size() >= minimumFields ? fields : QStringList();
}

} // namespace

void ModemLogState::clearSocketStates()
{
    // The addresses stay, unlike in resetConnectionData.
    for (int &socketState : connectionStates)
        socketState = 0;
}

void ModemLogState::resetConnectionData()
{
    clearSocketStates();
    for (QString &address : connectionAddresses)
        address.clear();
    operatorName.clear();
    networkType.clear();
    // Status 0 lets the next registration be reported even if it is the same as before the reset.
    networkStatus = 0;
    csdModeOn = 0;
    // Power counts as present after a reset, so that its next loss is reported.
    externalPowerOn = 1;
}

// Values go to the placeholders by rank, not by number: "%2 by %5" with "a" and "b" gives "a by
// b". The text is filled in a single pass, so a value that itself holds "%1" is not filled again.
QString LogTranslator::fillPlaceholders(const QString &text, const QStringList &values)
{
    // The placeholders present, lowest number first, each paired with a value.
    QList<int> numbers;
    for (int at = 0; at + 1 < text.size(); ++at) {
        if (text.at(at) != QLatin1Char('%') || !text.at(at + 1).isDigit())
            continue;
        int value = text.at(at + 1).digitValue();
        // Two digits are taken together where they are there: "%10" is number 10, not number 1 and
        // a "0".
        if (at + 2 < text.size() && text.at(at + 2).isDigit())
            value = value * 10 + text.at(at + 2).digitValue();
        // "%0" is no placeholder and stays in the text; a number used twice is listed once, so
        // both places get the same value.
        if (value > 0 && !numbers.contains(value))
            numbers << value;
    }
    std::sort(numbers.begin(), numbers.end());
    QString filled;
    filled.reserve(text.size());
    for (int at = 0; at < text.size(); ++at) {
        if (text.at(at) == QLatin1Char('%') && at + 1 < text.size() && text.at(at + 1).isDigit()) {
            int length = 2;
            int value = text.at(at + 1).digitValue();
            if (at + 2 < text.size() && text.at(at + 2).isDigit()) {
                value = value * 10 + text.at(at + 2).digitValue();
                length = 3;
            }
            const int index = numbers.indexOf(value);
            // A placeholder without a value stays as it is: "%1 %2" with one value keeps its "%2".
            if (index >= 0 && index < values.size()) {
                filled += values.at(index);
                // The loop's own step covers the remaining character of the placeholder.
                at += length - 1;
                continue;
            }
        }
        filled += text.at(at);
    }
    return filled;
}

QString LogTranslator::message(const QString &id, const QStringList &values) const
{
    if (!m_table)
        return QString();
    // Any language other than "ru" reads the English field.
    const QString field = m_language == QLatin1String("ru") ? QStringLiteral("translation_ru")
                                                              : QStringLiteral("translation_en");
    const QJsonValue text = m_table->value(id).toObject().value(field);
    // An unknown id or a missing field is no string either, so both end here as "nothing to show".
    if (!text.isString())
        return QString();
    return fillPlaceholders(text.toString(), values);
}

QString LogTranslator::translateStampedLine(const QString &line, const QJsonObject &table)
{
    // The first blank ends the stamp: "12:00:01 +CREG: 0,1" gives the stamp "12:00:01" and the key
    // "+CREG: 0,1". Without a blank the line is all stamp and the key is empty.
    const int blank = line.indexOf(QLatin1Char(' '));
    const QString stamp = blank < 0 ? line : line.left(blank);
    const QString key = blank < 0 ? QString() : line.mid(blank + 1);
    const QString result = lineTranslation(key, table);
    // The stamp goes back only in front of a message, so a line without one does not leave a bare
    // stamp.
    return result.isEmpty() ? QString() : stamp + QLatin1Char(' ') + result;
}

QString LogTranslator::lineTranslation(QString key, const QJsonObject &table)
{
    // Only the address is kept, so the table must live as long as message() may use it.
    m_table = &table;
    // Three dots go before two: the other order would leave one dot of "...". Single dots stay,
    // since IP addresses need them; several methods below strip the one that can end an echoed
    // command.
    key.remove(QStringLiteral("..."));
    key.remove(QStringLiteral(".."));

    // The lines every model writes: the first rule whose marker the line
    // holds (and whose condition, if any, holds) translates it.
    struct LineRule
    {
        // The marker is searched anywhere in the line and handed to the translation, where it
        // often serves as the message's id too.
        const char *marker;
        // Null means that the rule has no condition.
        bool (*applies)(const LogTranslator &translator);
        // The translator comes as an argument because the rule list is static and shared by all
        // translators, so its functions cannot capture one.
        QString (*translate)(LogTranslator &translator, const QString &key, const QString &marker);
    };
    using T = LogTranslator;
    using Translate = QString (*)(T &, const QString &key, const QString &marker);
    static const Translate asMessage = [](T &t, const QString &, const QString &marker) { return t.message(marker); };
    // A tray removal counts only for the SIM in use.
    static const Translate trayRemoved = [](T &t, const QString &, const QString &marker) {
        if (t.m_hooks.modemDataReset)
            t.m_hooks.modemDataReset();
        return t.message(marker);
    };
    // The order counts when a line holds two markers. A rule whose condition fails is passed over,
    // and the line goes on: a tray line of the SIM not in use ends at the whole-line lookup.
    static const LineRule rules[] = {
        {"[x]at+cipsend=", nullptr, [](T &t, const QString &key, const QString &) { return t.socketSent(key); }},
        {"[x]at#ssendext=", nullptr, [](T &t, const QString &key, const QString &) { return t.socketSent(key); }},
        {"+CIPRXGET: ", nullptr, [](T &t, const QString &key, const QString &) { return t.socketReceived(key); }},
        {"GSM: send to uart-both len=", nullptr,
         [](T &t, const QString &key, const QString &marker) { return t.uartSent(key, marker); }},
        {"GSM: send to uart-232 len=", nullptr,
         [](T &t, const QString &key, const QString &marker) { return t.uartSent(key, marker); }},
        {"GSM: send to uart-485 len=", nullptr,
         [](T &t, const QString &key, const QString &marker) { return t.uartSent(key, marker); }},
        {"TVL: Modem is connected", nullptr,
         [](T &t, const QString &, const QString &marker) {
             // Sockets known from before this connection no longer count, so later closing lines
             // for them are judged afresh.
             t.m_state.clearSocketStates();
             return t.message(marker, {t.m_portName});
         }},
        {"+CREG: ", nullptr, [](T &t, const QString &key, const QString &) { return t.networkRegistration(key); }},
        {"LOG: 0x09000001: ", nullptr, [](T &t, const QString &key, const QString &) { return t.gpioCommand(key); }},
        {"LOG: 0x02000001: ", nullptr, [](T &t, const QString &key, const QString &) { return t.waitModeCommand(key); }},
        {"LOG: 0x02000003: ", nullptr, [](T &t, const QString &key, const QString &) { return t.sleepCommand(key); }},
        {"LOG: 0x01260002: ", nullptr,
         [](T &t, const QString &key, const QString &marker) { return t.callerNumber(key, marker); }},
        {"LOG: 0x01260001: ", nullptr, asMessage},
        {"LOG: 0x01C50002: ", nullptr,
         [](T &t, const QString &key, const QString &marker) { return t.callerNumber(key, marker); }},
        {"SMS: ERR", nullptr, asMessage},
        {"GSM: Start CSD mode", nullptr, [](T &t, const QString &, const QString &) { return t.csdStarted(); }},
        {"TVL: CSD connection established", nullptr, [](T &t, const QString &, const QString &) { return t.csdStarted(); }},
        {"GSM: Stop CSD mode", nullptr,
         [](T &t, const QString &, const QString &) {
             // Clearing the flag lets the next start of a CSD call be reported again.
             t.m_state.csdModeOn = 0;
             return t.message(QStringLiteral("CSD: OFF"));
         }},
        {"LOG: 0x01C1E001", nullptr, [](T &t, const QString &, const QString &) { return t.powerLost(); }},
        {"TVL: Waiting for external supply voltage", nullptr,
         [](T &t, const QString &, const QString &) { return t.powerLost(); }},
        {"LOG: 0x01C10000", nullptr, [](T &t, const QString &, const QString &) { return t.powerRestored(); }},
        {"GSM: current SIM-1", nullptr,
         [](T &t, const QString &, const QString &) {
             // Nothing is shown; the number decides which tray rule below applies and keeps
             // statusDataProcessing from deriving one.
             t.m_state.currentSim = 1;
             return QString();
         }},
        {"GSM: current SIM-2", nullptr,
         [](T &t, const QString &, const QString &) {
             t.m_state.currentSim = 2;
             return QString();
         }},
        {"LOG: 0x01C00007:", nullptr, asMessage},
        {"LOG: 0x01C00009:", nullptr, asMessage},
        {"LOG: 0x01C00008:", [](const T &t) { return t.m_state.currentSim == 1; }, trayRemoved},
        {"LOG: 0x01C0000A:", [](const T &t) { return t.m_state.currentSim == 2; }, trayRemoved},
        {"Local client-", nullptr, [](T &t, const QString &key, const QString &) { return t.localClient(key); }},
        {"Local server go to wait mode", nullptr, asMessage},
        {"Command: wait mode on", nullptr, asMessage},
        {"^ORV_IMEI:", [](const T &t) { return t.m_state.imeiMissing; },
         [](T &t, const QString &key, const QString &) { return t.imeiAnswer(key); }},
        {"^BT_CHECK:", [](const T &t) { return t.m_state.btCheckPending; },
         [](T &t, const QString &key, const QString &) { return t.bluetoothAnswer(key); }},
    };
    // A matching rule ends the search even if its text is empty. A repeated "+CREG: 0,1" thus
    // shows nothing and never reaches the chains below.
    for (const LineRule &rule : rules) {
        const QLatin1String marker(rule.marker);
        if (key.contains(marker) && (!rule.applies || rule.applies(*this)))
            return rule.translate(*this, key, marker);
    }

    const bool familyA = m_modelCode == ModelOrvMi || m_modelCode == ModelOrvNu;
    const QString moduleMessage = familyA ? moduleLineTranslationA(key, table) : moduleLineTranslationB(key, table);
    // Here an empty text does not end the search: a line that merely changed a socket's state is
    // still tried below.
    if (!moduleMessage.isEmpty())
        return moduleMessage;
    QString answer;
    // True with an empty answer also ends it; that is the case for the echo of a query.
    if (!familyA && pendingAnswer(key, &answer))
        return answer;
    return wholeLine(key);
}

// Rule chain, common part.

QString LogTranslator::socketSent(QString key) const
{
    // A dot at the end of the echo would spoil the last number: "[x]at+cipsend=1,20." must give 1
    // and 20, while "20." would read as 0.
    key.remove(QLatin1Char('.'));
    const QStringList parts = split(key, QStringLiteral("="));
    if (parts.size() != 2)
        return QString();
    const QStringList fields = split(part(parts, 2), QStringLiteral(","));
    if (fields.size() != 2)
        return QString();
    return message(QStringLiteral("cip-send"), {numberText(part(fields, 1)), numberText(part(fields, 2))});
}

QString LogTranslator::socketReceived(const QString &key) const
{
    const QStringList parts = split(key, QStringLiteral(" "));
    if (parts.size() != 2)
        return QString();
    const QStringList fields = split(part(parts, 2), QStringLiteral(","));
    // "+CIPRXGET: 2,1,100,0" reports 100 for socket 1; a line whose third field is 0 tells of no
    // data and is left out.
    if (fields.size() != 4 || number(part(fields, 3)) <= 0)
        return QString();
    return message(QStringLiteral("cip-rxget"), {numberText(part(fields, 2)), numberText(part(fields, 3))});
}

QString LogTranslator::uartSent(const QString &key, const QString &id) const
{
    const QStringList parts = split(key, QStringLiteral("="));
    if (parts.size() < 2)
        return QString();
    // What follows the "=" is shown as it stands, without being reduced to a number.
    return message(id, {part(parts, 2)});
}

QString LogTranslator::networkRegistration(const QString &key)
{
    const QStringList parts = split(key, QStringLiteral(" "));
    if (parts.size() != 2)
        return QString();
    const QStringList fields = split(part(parts, 2), QStringLiteral(","));
    // Exactly two fields are taken, as in "+CREG: 0,1", where the second is the status; longer
    // forms are left out.
    if (fields.size() != 2)
        return QString();
    const int status = number(part(fields, 2));
    // Only a change is told. After a reset the stored status is 0, so a line with status 0 then
    // stays silent.
    if (status == m_state.networkStatus)
        return QString();
    // Stored before the switch, so that the silent status 2 is remembered too: 1, 2, 1 reports the
    // home network twice.
    m_state.networkStatus = status;
    switch (status) {
    case 2:
        return QString();
    case 5:
        return message(QStringLiteral("Net roaming"));
    case 1:
        return message(QStringLiteral("Net home"));
    default:
        return message(QStringLiteral("Net error"));
    }
}

QString LogTranslator::gpioCommand(QString key) const
{
    // "LOG: 0x09000001: 2 1" leaves "2 1", which becomes "GPIO-2" and "HIGH".
    removeAll(key, QStringLiteral("LOG: 0x09000001: "));
    const QStringList parts = split(key, QStringLiteral(" "));
    if (parts.size() != 2)
        return QString();
    const int line = number(part(parts, 1));
    const int level = number(part(parts, 2));
    // Number 15 has messages of its own and must be handled before the range test, which would
    // refuse it.
    if (line == 15)
        return message(level != 0 ? QStringLiteral("UPS: ON") : QStringLiteral("UPS: OFF"));
    // The empty first entry lets the line number serve as the index; the range test keeps 0 and
    // anything above 8 away from it.
    static const char *const lineNames[] = {nullptr, "GPIO-1", "GPIO-2", "GPIO-3", "GPO", "DCD", "DSR", "CTS", "RING"};
    if (line < 1 || line > 8)
        return QString();
    QString levelName;
    switch (level) {
    case 1: levelName = QStringLiteral("HIGH"); break;
    case 0: levelName = QStringLiteral("LOW"); break;
    case 7: levelName = QStringLiteral("7.5"); break;
    case 12: levelName = QStringLiteral("VCC"); break;
    // A level outside the four known ones gives no message, but an unreadable one has already
    // become 0 and shows as "LOW".
    default: return QString();
    }
    return message(QStringLiteral("Command: gpio"), {QString::fromLatin1(lineNames[line]), levelName});
}

QString LogTranslator::waitModeCommand(QString key) const
{
    removeAll(key, QStringLiteral("LOG: 0x02000001: "));
    const QStringList parts = split(key, QStringLiteral(" "));
    // With two numbers the line concerns the server: the first is not looked at, the second tells
    // on from off.
    if (parts.size() == 2) {
        return message(number(part(parts, 2)) != 0 ? QStringLiteral("Command: server wait mode on")
                                                   : QStringLiteral("Command: server wait mode off"));
    }
    if (parts.size() != 3)
        return QString();
    const int connection = number(part(parts, 1));
    const bool on = number(part(parts, 2)) != 0;
    // The log counts configurations from 0, the message from 1: "1 1 0" means connection 1, on,
    // configuration 1.
    const QString configuration = QString::number(number(part(parts, 3)) + 1);
    // 255 in place of a connection stands for the profile, so the message gets the configuration
    // alone.
    if (connection == 255) {
        return message(on ? QStringLiteral("Command: profile wait mode on") : QStringLiteral("Command: profile wait mode off"),
                       {configuration});
    }
    return message(on ? QStringLiteral("Command: connect wait mode on") : QStringLiteral("Command: connect wait mode off"),
                   {QString::number(connection), configuration});
}

QString LogTranslator::sleepCommand(QString key) const
{
    removeAll(key, QStringLiteral("LOG: 0x02000003: "));
    const QStringList parts = split(key, QStringLiteral(" "));
    if (parts.size() != 2)
        return QString();
    const QString minutes = numberText(part(parts, 2));
    // The first number picks both the message and its cause; only the sleep messages take the
    // minutes, so "2 30" gives "Timer" and 30.
    switch (number(part(parts, 1))) {
    case 1: return message(QStringLiteral("Mode: wakeup"), {QStringLiteral("Timer")});
    case 2: return message(QStringLiteral("Mode: sleep"), {QStringLiteral("Timer"), minutes});
    case 3: return message(QStringLiteral("Mode: wakeup"), {QStringLiteral("GPIO")});
    case 4: return message(QStringLiteral("Mode: sleep"), {QStringLiteral("GPIO"), minutes});
    case 5: return message(QStringLiteral("Mode: wakeup"), {QStringLiteral("USB")});
    default: return QString();
    }
}

// The number's digits come as bytes in hexadecimal, padded with F.
QString LogTranslator::callerNumber(QString key, const QString &id) const
{
    // The id is at once the marker to cut off and the key of the message, which lets two log codes
    // share this method.
    removeAll(key, id);
    // Joined first, then freed of the padding: "79 12 34 5F" becomes "7912345F", then "7912345",
    // shown as "+7912345".
    QString digits = split(key, QStringLiteral(" ")).join(QString());
    removeAll(digits, QStringLiteral("F"));
    return message(id, {QLatin1Char('+') + digits});
}

QString LogTranslator::csdStarted()
{
    // Two different lines can announce the same call; the second finds the flag set and is silent
    // until the call has ended.
    if (m_state.csdModeOn != 0)
        return QString();
    if (m_hooks.csdCallStarted)
        m_hooks.csdCallStarted();
    m_state.csdModeOn = 1;
    return message(QStringLiteral("CSD: ON"));
}

QString LogTranslator::powerLost()
{
    // The sockets are cleared even for a repeated line, ahead of the test that silences it.
    m_state.clearSocketStates();
    if (m_state.externalPowerOn == 0)
        return QString();
    if (m_hooks.modemDataReset)
        m_hooks.modemDataReset();
    // Set after the hook has run, so that the loss stays recorded whatever the hook does to the
    // state.
    m_state.externalPowerOn = 0;
    return message(QStringLiteral("POWER: OFF"));
}

QString LogTranslator::powerRestored()
{
    m_state.clearSocketStates();
    // Only a recorded loss can be followed by a return. If a start of the module has reset the
    // state in between, the flag is 1 already and nothing is shown.
    if (m_state.externalPowerOn != 0)
        return QString();
    m_state.externalPowerOn = 1;
    return message(QStringLiteral("POWER: ON"));
}

// "Local client-1 (conf:2 reserv: 0)" and "Local client-1 (conf:2) go to wait mode".
QString LogTranslator::localClient(QString key) const
{
    removeAll(key, QStringLiteral("Local client-"));
    removeAll(key, QStringLiteral("(conf:"));
    if (key.contains(QLatin1String(" reserv: "))) {
        // The blank before the word stays as a separator: "1 2 reserv: 0)" becomes "1 2 0)" and
        // then "1 2 0". The third number is needed for the count alone and is not shown.
        removeAll(key, QStringLiteral("reserv: "));
        removeAll(key, QStringLiteral(")"));
        const QStringList parts = split(key, QStringLiteral(" "));
        if (parts.size() != 3)
            return QString();
        return message(QStringLiteral("Client start"), {numberText(part(parts, 1)), numberText(part(parts, 2))});
    }
    if (key.contains(QLatin1String("go to wait mode"))) {
        // "1 2) go to wait mode" leaves "1 2", the client and its configuration.
        removeAll(key, QStringLiteral(") go to wait mode"));
        const QStringList parts = split(key, QStringLiteral(" "));
        if (parts.size() != 2)
            return QString();
        return message(QStringLiteral("Client go to wait mode"), {numberText(part(parts, 1)), numberText(part(parts, 2))});
    }
    return QString();
}

QString LogTranslator::imeiAnswer(const QString &key)
{
    const QString imei = valueAfterMarker(key, QStringLiteral("^ORV_IMEI:"));
    // An empty or all-zero answer leaves the flag set, so the rule applies to the next answer as
    // well.
    if (!imei.isEmpty() && imei != QLatin1String("000000000000000")) {
        if (m_hooks.showImei)
            m_hooks.showImei(imei);
        m_state.imeiMissing = false;
    }
    // The number travels through the hook; the log view gets no message for it.
    return QString();
}

QString LogTranslator::bluetoothAnswer(const QString &key)
{
    const QString answer = valueAfterMarker(key, QStringLiteral("^BT_CHECK:"));
    // "0" keeps the check open for a later answer. Any other answer closes it, but only "2" and
    // "3" report a find.
    if (answer != QLatin1String("0")) {
        m_state.btCheckPending = false;
        if ((answer == QLatin1String("2") || answer == QLatin1String("3")) && m_hooks.bluetoothFound)
            m_hooks.bluetoothFound();
    }
    return QString();
}

// The answer line to the SIM identifier or IP address query of the modules
// that print it bare; false when the line is none of these and the chain goes on.
bool LogTranslator::pendingAnswer(const QString &key, QString *result)
{
    // The first line that gets this far after the query is taken as its answer, whatever it holds.
    // If both queries are open, the SIM identifier is served first.
    if (m_state.simIdPending) {
        m_state.simIdPending = false;
        // An answer with a label, such as "ID: 123", gives the text after the label; a bare one is
        // taken whole.
        const QString id = key.contains(QLatin1String(": ")) ? part(split(key, QStringLiteral(": ")), 2) : key;
        *result = message(QStringLiteral("sim-id"), {id});
        return true;
    }
    if (m_state.ipAddressPending) {
        m_state.ipAddressPending = false;
        *result = message(QStringLiteral("ip-addr"), {key});
        return true;
    }
    // The echoed query only opens the wait: the result stays untouched and true keeps the echo out
    // of the whole-line lookup.
    if (key.contains(QLatin1String("at+ccid"))) {
        m_state.simIdPending = true;
        return true;
    }
    if (key.contains(QLatin1String("at+cifsr"))) {
        m_state.ipAddressPending = true;
        return true;
    }
    return false;
}

QString LogTranslator::wholeLine(const QString &key)
{
    // A module that starts anew has no connections left, so the state is reset before the line
    // itself is looked up.
    if (key.contains(QLatin1String("GSM: start initialize")) || key.contains(QLatin1String("GSM: ON"))) {
        m_state.resetConnectionData();
        m_state.lastCsqCode = 57;
    }
    // The whole line is the id here, so it must equal a table entry exactly, once its runs of dots
    // are gone.
    return message(key);
}

// Operators and technologies.

QString LogTranslator::operatorNameFromCode(int code)
{
    // The code is kept even when it is 0 or has no name.
    m_state.operatorCode = code;
    // 0 also stands for a code that could not be read.
    if (code == 0)
        return QCoreApplication::translate("MainWindow", "No data");
    for (const DynamicTexts::OperatorName &name : DynamicTexts::operatorNames) {
        if (name.code == code)
            return QCoreApplication::translate("MainWindow", name.name);
    }
    // An operator missing from the list is shown by its number instead of being dropped.
    return QString::number(code);
}

QString LogTranslator::accessTechnologyName(int code)
{
    if (code == 2 || code == 8)
        return QStringLiteral("3G");
    if (code == 7)
        return QStringLiteral("4G");
    // Every other code ends here, also the 0 of an unreadable field.
    return QStringLiteral("2G");
}

QString LogTranslator::statusDataProcessing(const QString &text)
{
    const QString value = valueAfterMarker(text, QStringLiteral("^ORV_STATUS:"));
    bool ok = false;
    // Characters 2 to 7 hold the operator in hexadecimal and 10 to 11 the flags: "000061A80004"
    // gives 0x0061A8 = 25000 and flags 0x04.
    const int code = value.mid(2, 6).toInt(&ok, 16);
    const QString name = operatorNameFromCode(ok ? code : 0);
    const int flags = value.mid(10, 2).toInt(&ok, 16);
    // The flags are consulted only while no SIM is known, so a number told by a "current SIM" line
    // is not overwritten.
    if (m_state.currentSim <= 0) {
        const int f = ok ? flags : 0;
        // 0x04 selects SIM 1 and 0x22 selects SIM 2. Bit 0x02 must be clear for the first and set
        // for the second, so both tests can never hold at once.
        if ((f & 0x1E) == 0x04)
            m_state.currentSim = 1;
        else if ((f & 0xE2) == 0x22)
            m_state.currentSim = 2;
        else
            m_state.currentSim = 0;
    }
    return name;
}

// Sockets.

QString LogTranslator::connectedMessage(int n) const
{
    // The number indexes the arrays unchecked; callers pass it through socketOf first. An opening
    // line seen earlier has left the address, otherwise the message names only the socket.
    const QString &address = m_state.connectionAddresses[n];
    return address.isEmpty() ? message(QStringLiteral("CONNECTION OK"), {QString::number(n)})
                             : message(QStringLiteral("HOST CONNECTED"), {QString::number(n), address});
}

bool LogTranslator::socketOf(const QStringList &parts, int *n)
{
    *n = number(part(parts, 1));
    // The number is written even when the result is false, so callers must not use it then. An
    // unreadable field arrives here as 0.
    return isSocket(*n);
}

QString LogTranslator::closedMessage(int n, const QString &address) const
{
    return address.isEmpty() ? message(QStringLiteral("CONNECTION CLOSED"), {QString::number(n)})
                             : message(QStringLiteral("HOST CLOSED"), {QString::number(n), address});
}

QString LogTranslator::closeSocket(int n)
{
    // A socket already at state 0 gives no text, so a second closing line stays silent. The text
    // is built before the state is cleared, as it depends on it.
    const QString closed = m_state.connectionStates[n] != 0 ? closedMessage(n, m_state.connectionAddresses[n]) : QString();
    m_state.connectionStates[n] = 0;
    return closed;
}

QString LogTranslator::closeSocketForgettingAddress(int n)
{
    // The text must exist before the address goes, because it names the address.
    const QString closed = closeSocket(n);
    m_state.connectionAddresses[n].clear();
    return closed;
}

// Modules of models 41 and 42.

QString LogTranslator::moduleLineTranslationA(QString key, const QJsonObject &table)
{
    // Set here as well, so that the chain does not rely on lineTranslation having run.
    m_table = &table;
    // The search heeds case, which keeps an echoed "at+cipopen=" apart from the answer "+CIPOPEN:
    // ".
    const auto has = [&key](const char *text) { return key.contains(QLatin1String(text)); };
    if (has("+COPS: "))
        return operatorLineA(key);
    if (has("at+cipopen="))
        return openingA(key);
    if (has("+CIPOPEN: "))
        return openedA(key);
    if (has("at+serverstart="))
        return serverStartA(key);
    if (has("+SERVERSTART: "))
        return message(QStringLiteral("SERVER OK"));
    if (has("+CLIENT: "))
        return clientA(key);
    // Neither marker contains the other, since a "C" follows the plus sign in the second; both
    // have to be tested.
    if (has("+IPCLOSE: ") || has("+CIPCLOSE: "))
        return closedA(key);
    if (has("+CCID: ")) {
        // This answer names itself and needs no wait, so the flag is merely cleared.
        m_state.simIdPending = false;
        return message(QStringLiteral("sim-id"), {part(split(key, QStringLiteral(" ")), 2)});
    }
    if (has("+IPADDR: ")) {
        m_state.ipAddressPending = false;
        return message(QStringLiteral("ip-addr"), {part(split(key, QStringLiteral(" ")), 2)});
    }
    return QString();
}

QString LogTranslator::operatorLineA(QString key)
{
    // Without its quotes the operator reads as a number: +COPS: 0,2,"25001",7 gives 25001 and,
    // from the last field, "4G".
    key.remove(QLatin1Char('"'));
    const QStringList parts = split(key, QStringLiteral(" "));
    if (parts.size() != 2)
        return QString();
    const QStringList fields = split(part(parts, 2), QStringLiteral(","));
    if (fields.size() != 4)
        return QString();
    const QString name = operatorNameFromCode(number(part(fields, 3)));
    // The hook hears of every well-formed line, the log only of a change.
    if (m_hooks.showOperator)
        m_hooks.showOperator(name);
    const QString technology = accessTechnologyName(number(part(fields, 4)));
    // The stored operator is the code's text as it came, not the name shown, so the comparison
    // must use the field too.
    if (m_state.operatorName == part(fields, 3) && m_state.networkType == technology)
        return QString();
    m_state.operatorName = part(fields, 3);
    m_state.networkType = technology;
    return message(QStringLiteral("+COPS: "), {name, technology});
}

QString LogTranslator::openingA(QString key)
{
    key.remove(QLatin1Char('"'));
    const QStringList parts = split(key, QStringLiteral("="));
    if (parts.size() != 2)
        return QString();
    const QStringList fields = split(part(parts, 2), QStringLiteral(","));
    if (fields.size() != 4)
        return QString();
    int n = 0;
    if (!socketOf(fields, &n))
        return QString();
    // Only the port loses its dots: the last field may carry the echo's closing dot, while those
    // in the host belong to the address.
    const QString address = part(fields, 3) + QLatin1Char(':') + QString(part(fields, 4)).remove(QLatin1Char('.'));
    // State 1 marks a requested connection, 2 one that was made and 3 a remote host that has
    // connected to the module.
    m_state.connectionStates[n] = 1;
    m_state.connectionAddresses[n] = address;
    return message(QStringLiteral("cip-open"), {QString::number(n), address});
}

QString LogTranslator::openedA(const QString &key)
{
    const QStringList fields = fieldsAfterBlank(key, 2, true);
    if (fields.size() != 2)
        return QString();
    int n = 0;
    if (!socketOf(fields, &n))
        return QString();
    // A result other than 0 is a failed opening. The request has left state 1 and an address, so
    // "+CIPOPEN: 1,4" is shown as the closing of that host.
    if (number(part(fields, 2)) != 0)
        return closeSocketForgettingAddress(n);
    const QString connected = connectedMessage(n);
    m_state.connectionStates[n] = 2;
    return connected;
}

QString LogTranslator::serverStartA(QString key) const
{
    removeAll(key, QStringLiteral("at+serverstart="));
    const QStringList parts = split(key, QStringLiteral(","));
    if (parts.size() != 2)
        return QString();
    // The first field is the port; the message is the one the other family uses for its own server
    // command.
    return message(QStringLiteral("at+cipserver="), {part(parts, 1)});
}

QString LogTranslator::clientA(const QString &key)
{
    const QStringList fields = fieldsAfterBlank(key, 3, true);
    if (fields.size() != 3)
        return QString();
    int n = 0;
    if (!socketOf(fields, &n))
        return QString();
    const QString host = part(fields, 3).section(QLatin1Char(':'), 0, 0);
    m_state.connectionAddresses[n] = host;
    m_state.connectionStates[n] = 3;
    return message(QStringLiteral("REMOTE HOST CONNECTED"), {QString::number(n), host});
}

QString LogTranslator::closedA(const QString &key)
{
    const QStringList fields = fieldsAfterBlank(key, 2, true);
    if (fields.size() != 2)
        return QString();
    int n = 0;
    return socketOf(fields, &n) ? closeSocketForgettingAddress(n) : QString();
}

// Modules of every other model.

QString LogTranslator::moduleLineTranslationB(QString key, const QJsonObject &table)
{
    m_table = &table;
    const auto has = [&key](const char *text) { return key.contains(QLatin1String(text)); };
    if (has("+COPS: "))
        return operatorLineB(key);
    // The two opening commands differ in their field order: host 3 and port 4 here, host 4 and
    // port 3 for "at#sd=".
    if (has("at+cipstart="))
        return openingB(key, 3, 4, 4);
    if (has("at#sd="))
        return openingB(key, 4, 3, 7);
    if (has("+CIPSTATUS:"))
        return socketStatusB(key);
    if (has("#SS: "))
        return socketEventB(key);
    if (has("at#sa="))
        return acceptB(key);
    if (has("NO CARRIER:"))
        return noCarrierB(key);
    if (has("at#sh="))
        return hangUpB(key);
    if (has("#SL: ABORTED"))
        return serverAbortedB();
    if (has(", CONNECT OK"))
        return connectOkB(key);
    // A failed connection is handled like a closed one.
    if (has(", CLOSED") || has(", CLOSE OK") || has(", CONNECT FAIL"))
        return closedB(key);
    // This short marker is tested after the longer ones above, so a line that also holds one of
    // those goes to its own method.
    if (has("C: "))
        return connectionStatusB(key);
    if (has("at+cipserver="))
        return serverPortB(key);
    if (has(", REMOTE IP: "))
        return remoteIpB(key);
    if (has("at#sl="))
        return listenB(key);
    if (has("#SGACT: "))
        return ipAddressB(key);
    return QString();
}

QString LogTranslator::operatorLineB(QString key)
{
    key.remove(QLatin1Char('"'));
    const QStringList parts = split(key, QStringLiteral(","));
    // The line is split at commas as a whole, so the operator is part 3. Unlike in operatorLineA,
    // an unchanged operator ends here, before the hook.
    if (parts.size() < 3 || part(parts, 3) == m_state.operatorName)
        return QString();
    const QString name = operatorNameFromCode(number(part(parts, 3)));
    if (m_hooks.showOperator)
        m_hooks.showOperator(name);
    m_state.operatorName = part(parts, 3);
    return message(QStringLiteral("+COPS: "), {name, QStringLiteral("2G")});
}

// "at+cipstart=0,"TCP","host","port"" and "at#sd=1,0,port,"host",0,0,1".
QString LogTranslator::openingB(const QString &key, int addressField, int portField, int minimumFields)
{
    const QStringList parts = split(key, QStringLiteral("="));
    if (parts.size() < 2)
        return QString();
    const QStringList fields = split(QString(part(parts, 2)).remove(QLatin1Char('"')), QStringLiteral(","));
    // The minimum differs by command, so that both the host and the port exist before they are
    // read.
    if (fields.size() < minimumFields)
        return QString();
    int n = 0;
    if (!socketOf(fields, &n))
        return QString();
    QString port = part(fields, portField);
    // With the port in field 4 it ends the command and may carry the echo's closing dot; in
    // "at#sd=" further fields follow it.
    if (portField == 4)
        port.remove(QLatin1Char('.'));
    const QString address = part(fields, addressField) + QLatin1Char(':') + port;
    m_state.connectionStates[n] = 1;
    m_state.connectionAddresses[n] = address;
    return message(QStringLiteral("cip-open"), {QString::number(n), address});
}

// "+CIPSTATUS: n,..,..,host,port,STATUS" and "C: n,..,..,host,port,STATUS".
bool LogTranslator::socketStatusOf(QString key, int *n, QString *lineAddress, QString *status)
{
    key.remove(QLatin1Char('"'));
    const QStringList fields = fieldsAfterBlank(key, 6, false);
    if (fields.isEmpty() || !socketOf(fields, n))
        return false;
    *lineAddress = part(fields, 4) + QLatin1Char(':') + part(fields, 5);
    *status = part(fields, 6);
    return true;
}

QString LogTranslator::socketStatusB(const QString &key)
{
    int n = 0;
    QString lineAddress;
    QString status;
    if (!socketStatusOf(key, &n, &lineAddress, &status))
        return QString();
    if (status == QLatin1String("CONNECTED")) {
        // A status listing brings the state up to date without a message. A socket already
        // connected with a known address is left alone, so a remote host's state 3 is kept.
        if (m_state.connectionStates[n] < 2 || m_state.connectionAddresses[n].isEmpty()) {
            m_state.connectionStates[n] = 2;
            m_state.connectionAddresses[n] = lineAddress;
        }
        return QString();
    }
    if (status == QLatin1String("CLOSED")) {
        QString closed;
        // Only state 2 is reported as closed, with the address from the line; a socket without a
        // stored address is named by its number alone.
        if (m_state.connectionStates[n] == 2)
            closed = closedMessage(n, m_state.connectionAddresses[n].isEmpty() ? QString() : lineAddress);
        m_state.connectionStates[n] = 0;
        m_state.connectionAddresses[n].clear();
        return closed;
    }
    return QString();
}

QString LogTranslator::socketEventB(QString key)
{
    key.remove(QLatin1Char('"'));
    const QStringList fields = fieldsAfterBlank(key, 4, false);
    if (fields.isEmpty())
        return QString();
    int n = 0;
    if (!socketOf(fields, &n))
        return QString();
    const int event = number(part(fields, 2));
    // References, so the assignments below change the shared state directly.
    int &socketState = m_state.connectionStates[n];
    QString &address = m_state.connectionAddresses[n];
    // The short form carries no remote address, so only event 4 can be used from it.
    if (fields.size() < 6) {
        if (event == 4)
            socketState = 4;
        return QString();
    }
    const QString lineAddress = part(fields, 5) + QLatin1Char(':') + part(fields, 6);
    QString result;
    switch (event) {
    case 0:
        // State 4 has no host whose closing could be told. The message comes before the address is
        // cleared.
        if (!address.isEmpty() && socketState != 4)
            result = message(QStringLiteral("HOST CLOSED"), {QString::number(n), address});
        socketState = 0;
        address.clear();
        break;
    case 1:
    case 2:
    case 3:
        // The connection was told already, perhaps by an earlier one of these three events.
        if (socketState == 2 || socketState == 3)
            break;
        // After states 4 and 5 the other side has called in, and the host is stored without its
        // port; otherwise the module made the connection and the port belongs to the address.
        if (socketState == 4 || socketState == 5) {
            address = part(fields, 5);
            socketState = 3;
            result = message(QStringLiteral("REMOTE HOST CONNECTED"), {QString::number(n), address});
        } else {
            address = lineAddress;
            socketState = 2;
            result = message(QStringLiteral("HOST CONNECTED"), {QString::number(n), address});
        }
        break;
    case 4:
        socketState = 4;
        break;
    case 5:
        socketState = 5;
        // Nothing is shown yet: the address waits for acceptB or for one of the events 1 to 3.
        address = part(fields, 5);
        break;
    case 7:
        address.clear();
        break;
    default:
        break;
    }
    return result;
}

QString LogTranslator::acceptB(const QString &key)
{
    const QStringList fields = split(part(split(key, QStringLiteral("=")), 2), QStringLiteral(","));
    if (fields.size() < 2)
        return QString();
    int n = 0;
    if (!socketOf(fields, &n))
        return QString();
    // Only a socket that event 5 has put into state 5 can be accepted; for any other the command
    // says nothing about a remote host.
    if (m_state.connectionStates[n] != 5 || m_state.connectionAddresses[n].isEmpty())
        return QString();
    // State 3 also silences events 1 to 3 that follow, so the host is told once.
    m_state.connectionStates[n] = 3;
    return message(QStringLiteral("REMOTE HOST CONNECTED"), {QString::number(n), m_state.connectionAddresses[n]});
}

// Socket n closed by the module's own line: reported when an address is known.
QString LogTranslator::hostClosed(int n)
{
    QString closed;
    // When two lines tell of the same closing, the first clears the state and the second finds
    // nothing to report.
    if (m_state.connectionStates[n] != 0 && !m_state.connectionAddresses[n].isEmpty())
        closed = message(QStringLiteral("HOST CLOSED"), {QString::number(n), m_state.connectionAddresses[n]});
    m_state.connectionStates[n] = 0;
    m_state.connectionAddresses[n].clear();
    return closed;
}

QString LogTranslator::noCarrierB(const QString &key)
{
    const QStringList fields = split(part(split(key, QStringLiteral(":")), 2), QStringLiteral(","));
    // The socket is the first of exactly two fields after the colon, as in "NO CARRIER:1,0".
    if (fields.size() != 2)
        return QString();
    int n = 0;
    if (!socketOf(fields, &n))
        return QString();
    return hostClosed(n);
}

QString LogTranslator::hangUpB(QString key)
{
    // "at#sh=1." would otherwise read as 0.
    key.remove(QLatin1Char('.'));
    const QStringList parts = split(key, QStringLiteral("="));
    if (parts.size() < 2)
        return QString();
    const int n = number(part(parts, 2));
    // Socket 0 is refused apart from the range test, because an unreadable number also reads as 0.
    if (n < 1 || !isSocket(n))
        return QString();
    return hostClosed(n);
}

QString LogTranslator::serverAbortedB()
{
    for (int n = 0; n < ModemLogState::socketCount; ++n) {
        const int socketState = m_state.connectionStates[n];
        // These states belong to the server's side; connections the module requested or made
        // itself (1 and 2) outlive the server.
        if (socketState == 3 || socketState == 4 || socketState == 5) {
            m_state.connectionStates[n] = 0;
            m_state.connectionAddresses[n].clear();
        }
    }
    return QString();
}

QString LogTranslator::connectOkB(const QString &key)
{
    const QStringList parts = split(key, QStringLiteral(","));
    if (parts.size() < 2)
        return QString();
    int n = 0;
    if (!socketOf(parts, &n))
        return QString();
    // "0, CONNECT OK" names only the socket; the host comes from the opening command seen before.
    const QString connected = connectedMessage(n);
    m_state.connectionStates[n] = 2;
    return connected;
}

QString LogTranslator::closedB(const QString &key)
{
    const QStringList parts = split(key, QStringLiteral(","));
    if (parts.size() < 2)
        return QString();
    int n = 0;
    if (!socketOf(parts, &n))
        return QString();
    // Unlike hostClosed, this reports without regard to the stored state, so a failed connection
    // is shown even for a socket not known to be open.
    const QString closed = closedMessage(n, m_state.connectionAddresses[n]);
    m_state.connectionStates[n] = 0;
    m_state.connectionAddresses[n].clear();
    return closed;
}

QString LogTranslator::connectionStatusB(const QString &key)
{
    int n = 0;
    QString lineAddress;
    QString status;
    if (!socketStatusOf(key, &n, &lineAddress, &status))
        return QString();
    // A closing is told here for any state other than 0, provided that an address is known,
    // whereas socketStatusB asks for state 2.
    if (status == QLatin1String("CLOSED"))
        return hostClosed(n);
    if (status != QLatin1String("CONNECTED"))
        return QString();
    QString result;
    QString &address = m_state.connectionAddresses[n];
    if (address != lineAddress) {
        if (!address.isEmpty())
            result = message(QStringLiteral("HOST CONNECTED"), {QString::number(n), address});
        address = lineAddress;
    }
    m_state.connectionStates[n] = 2;
    return result;
}

QString LogTranslator::serverPortB(const QString &key) const
{
    const QStringList parts = split(key, QStringLiteral(","));
    if (parts.size() < 2)
        return QString();
    QString port = part(parts, 2);
    // The last character is the dot that ends the echo: "5000." becomes "5000". Whatever stands
    // there is cut, and an empty text stays empty.
    port.chop(1);
    return message(QStringLiteral("at+cipserver="), {port});
}

QString LogTranslator::remoteIpB(QString key)
{
    removeAll(key, QStringLiteral(" REMOTE IP: "));
    const QStringList parts = split(key, QStringLiteral(","));
    if (parts.size() != 2)
        return QString();
    int n = 0;
    if (!socketOf(parts, &n))
        return QString();
    m_state.connectionAddresses[n] = part(parts, 2);
    m_state.connectionStates[n] = 3;
    return message(QStringLiteral("REMOTE HOST CONNECTED"), {QString::number(n), part(parts, 2)});
}

QString LogTranslator::listenB(const QString &key) const
{
    const QStringList fields = split(part(split(key, QStringLiteral("=")), 2), QStringLiteral(","));
    if (fields.size() < 4)
        return QString();
    // The port is the third field: "at#sl=1,0,5000,0" gives 5000.
    return message(QStringLiteral("at+cipserver="), {part(fields, 3)});
}

QString LogTranslator::ipAddressB(const QString &key)
{
    // Cleared ahead of the test below, so even a line without an address ends the wait.
    m_state.ipAddressPending = false;
    const QString address = part(split(key, QStringLiteral(" ")), 2);
    // Four parts between dots are enough to count as an address; an answer such as "1,1" has one
    // part and is left out.
    if (split(address, QStringLiteral(".")).size() != 4)
        return QString();
    return message(QStringLiteral("ip-addr"), {address});
}
