/*
 * Turns stored settings into name and value pairs, the commands that configure a modem or fill a
 * settings file. A lookup function hides whether the values come from QSettings or a map; each
 * command method reads through it, shapes the values with the ValueForm functions and pairs them
 * with a name. The methods are const and build only the command they return, so they can be called
 * in any order, and sending or saving is left to the caller. Some commands take another form for a
 * file than for the modem, chosen by forFile().
 */
#include "settingscommands.h"

#include "app/setfile.h"
#include "app/setfilekeys.h"
#include "link/commandnames.h"
#include "link/ucs2hex.h"

#include <QSettings>

namespace Key = SetFileKey;
namespace Name = CommandName;

// --- StoredSettings ----------------------------------------------------------

StoredSettings::StoredSettings(Lookup lookup)
    : m_lookup(std::move(lookup))
{
}

// The lookup holds a reference, so the QSettings object must outlive the result and its copies.
// Values changed there later show in later reads.
StoredSettings StoredSettings::of(const QSettings &settings)
{
    return StoredSettings([&settings](const QString &key) { return settings.value(key); });
}

// The map is held by reference as well: it must stay alive as long as the result is read. Use
// copyOf() where it may go first.
StoredSettings StoredSettings::of(const QVariantMap &values)
{
    return StoredSettings([&values](const QString &key) { return values.value(key); });
}

// Capturing by value lets the result outlive the caller's map, and later changes to that map do
// not show here. The copy is cheap, since Qt containers share their data until one is changed.
StoredSettings StoredSettings::copyOf(const QVariantMap &values)
{
    return StoredSettings([values](const QString &key) { return values.value(key); });
}

// A missing key and text that is no number both give 0, so callers cannot tell them from a stored
// 0.
int StoredSettings::integer(const QString &key) const
{
    return value(key).toInt();
}

// QVariant takes empty text, "0" and "false" as false and other text as true, so a flag read back
// from an INI file as text still works. A missing key is false.
bool StoredSettings::flag(const QString &key) const
{
    return value(key).toBool();
}

// A missing key gives an empty string, the same as a stored empty one.
QString StoredSettings::text(const QString &key) const
{
    return value(key).toString();
}

// Text is converted with a decimal point whatever the system's locale; a missing or unreadable
// value gives 0.
float StoredSettings::real(const QString &key) const
{
    return value(key).toFloat();
}

// A missing or unreadable value gives an invalid QTime, not midnight, so users of it check
// isValid(), as milliseconds() and rtcSet() do.
QTime StoredSettings::time(const QString &key) const
{
    return value(key).toTime();
}

// Like time(), this gives an invalid date for a missing or unreadable value; rtcSet() relies on
// that to fall back to the clock.
QDate StoredSettings::date(const QString &key) const
{
    return value(key).toDate();
}

// --- Value forms -------------------------------------------------------------

namespace ValueForm {

// Plain decimal digits, without padding, grouping or regard to the locale.
QByteArray number(int value)
{
    return QByteArray::number(value);
}

QByteArray flag(bool value)
{
    return value ? QByteArrayLiteral("1") : QByteArrayLiteral("0");
}

// For a command that counts the other way round from its setting, as portMode() does: true gives
// "0".
QByteArray invertedFlag(bool value)
{
    return flag(!value);
}

QByteArray text(const QString &value)
{
    return value.toUtf8();
}

// The SMS texts and the phone book notes go in this form; the hex digits are plain ASCII, so
// Latin-1 loses nothing.
QByteArray ucs2Hex(const QString &value)
{
    return toUcs2Hex(value).toLatin1();
}

// 2 hours and 30 minutes give "150". The parts are not limited: 0 hours and 90 minutes give "90".
QByteArray minutes(int hours, int minutes)
{
    return number(hours * 60 + minutes);
}

// Counts from midnight, so a stored 00:00:01.500 gives "1500"; an invalid time, as from a missing
// key, gives "0".
QByteArray milliseconds(const QTime &time)
{
    return number(time.isValid() ? time.msecsSinceStartOfDay() : 0);
}

// 7 gives "07" and 12 stays "12". The '0' is joined to the digits as a character, not added to the
// number.
QByteArray twoDigit(int value)
{
    return value <= 9 ? '0' + number(value) : number(value);
}

// Empty fields keep their place, since the receiver tells fields apart by position: "1", "" and
// "0" give "1,,0".
QByteArray joined(std::initializer_list<QByteArray> fields)
{
    QByteArray result;
    // Testing whether the result is still empty would lose the comma after an empty first field:
    // "" and "5" must give ",5".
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

// For names put together at run time, such as numbered ones, and for setting keys that serve as
// the command name too.
WriteCommand command(const QString &key, const QByteArray &value)
{
    return {key, value};
}

// For the fixed names, which are Latin-1 character constants.
WriteCommand command(const char *key, const QByteArray &value)
{
    return {QString::fromLatin1(key), value};
}

// Six fields, as many as a filled record of rtcEvent() has.
const QByteArray emptyEvent = QByteArrayLiteral("0,0,0,0,0,0");
// Sent by srvRcip() where a client has no permitted address.
const QByteArray noAddress = QByteArrayLiteral("0.0.0.0");

} // namespace

// The recipient matters to the methods that ask forFile(): idSet(), clientAddress() and through it
// clntIpp(), clntRsv(), clntSet(), clntPrtcl() and srvIpsms(). The others build the same command
// for both.
SettingsCommands::SettingsCommands(const StoredSettings &settings, Recipient recipient)
    : m_settings(settings), m_recipient(recipient)
{
}

// --- Event schedule ----------------------------------------------------------

int SettingsCommands::eventAmount() const
{
    // A stored amount outside the range is clamped: a negative one counts as 0, one above
    // eventSlots as eventSlots.
    return qBound(0, m_settings.integer(Key::eventAmount), eventSlots);
}

// The record: type code, parameter, week day, day, hour, minute. The page's
// "connect" and "disconnect" share type code 2: an even parameter connects,
// an odd one disconnects.
WriteCommand SettingsCommands::rtcEvent(int event) const
{
    // Events count from 1. With an amount of 3, events 1 to 3 carry their settings and event 4
    // gets the empty record, whatever is still stored for it.
    const QString key = Name::numbered(Name::rtcEvent, event);
    if (event > eventAmount())
        return command(key, emptyEvent);
    // The stored type is the page's index from 0, not the code in the record. A missing key reads
    // as 0 and so becomes type code 1.
    const int type = m_settings.integer(Key::numbered(Key::eventType, event));
    int typeCode = 0;
    int parameter = 0;
    switch (type) {
    case 0:
        typeCode = 1;
        parameter = m_settings.integer(Key::numbered(Key::eventSim, event));
        break;
    case 1:
        typeCode = 2;
        // Doubling leaves the lowest bit free to tell connect from disconnect: a stored 3 gives 6
        // here and 7 in the disconnect case below.
        parameter = 2 * m_settings.integer(Key::numbered(Key::eventSrvOn, event));
        break;
    case 2:
        typeCode = 2;
        parameter = 2 * m_settings.integer(Key::numbered(Key::eventSrvOff, event)) + 1;
        break;
    case 3:
        typeCode = 3;
        parameter = m_settings.integer(Key::numbered(Key::eventWdt, event));
        break;
    case 4:
        typeCode = 4;
        parameter = m_settings.integer(Key::numbered(Key::eventGpio, event));
        break;
    case 5:
        typeCode = 5;
        parameter = m_settings.integer(Key::numbered(Key::eventSleepMode, event));
        break;
    default:
        // No page offers such a type: the slot stays empty rather than carry
        // an action nobody chose.
        return command(key, emptyEvent);
    }
    // The order of the fields is the record's format. A disconnect with a stored 1, week day 0,
    // day 0, at 8:05 gives "2,3,0,0,8,5": no field gets a leading zero.
    return command(key, joined({number(typeCode), number(parameter),
                                number(m_settings.integer(Key::numbered(Key::eventScheduleWeek, event))),
                                number(m_settings.integer(Key::numbered(Key::eventScheduleDay, event))),
                                number(m_settings.integer(Key::numbered(Key::eventScheduleHours, event))),
                                number(m_settings.integer(Key::numbered(Key::eventScheduleMinutes, event)))}));
}

// --- Phone book --------------------------------------------------------------

WriteCommand SettingsCommands::telNb(int number) const
{
    // An empty phone number still makes a command, with an empty value.
    return command(Name::numbered(Name::telNb, number), text(m_settings.text(Key::numbered(Key::phoneNumber, number))));
}

// Bit (M - 1) is set for each phone number M that belongs to the group.
WriteCommand SettingsCommands::groupTel(int group) const
{
    // Members 1 and 3 give 1 + 4 = 5, and a group without members gives 0. The mask is an int, so
    // phoneBookSize must stay below 32 for the result to remain positive.
    int mask = 0;
    for (int member = 1; member <= phoneBookSize; ++member) {
        if (m_settings.flag(Key::numbered(Key::telGroup, member, group)))
            mask |= 1 << (member - 1);
    }
    return command(Name::numbered(Name::groupTel, group), ValueForm::number(mask));
}

// The note goes as hex, unlike the number itself in telNb().
WriteCommand SettingsCommands::telTxt(int number) const
{
    return command(Name::numbered(Name::telTxt, number), ucs2Hex(m_settings.text(Key::numbered(Key::phoneNumberNote, number))));
}

// --- CSD, watchdog, SMS ------------------------------------------------------

// 0 off, 15 any number, else the phone group 1 to 14.
WriteCommand SettingsCommands::csdSet() const
{
    // The stored group is a list index from 0, so index 0 is sent as group 1. "Any number" wins
    // over a chosen group, and with CSD off neither is looked at.
    QByteArray value = "0";
    if (m_settings.flag(Key::csdEnable))
        value = m_settings.flag(Key::csdAnyNumber)
                ? QByteArrayLiteral("15")
                : number(m_settings.integer(Key::csdNumber) + 1);
    return command(Name::csdSet, value);
}

// The stored index is sent unchanged; a missing key sends 0.
WriteCommand SettingsCommands::csdIntf() const
{
    return command(Name::csdIntf, number(m_settings.integer(Key::csdInterface)));
}

WriteCommand SettingsCommands::wdtIntv() const
{
    return command(Name::wdtIntv, number(m_settings.integer(Key::wdtInterval)));
}

// Unlike csdSet(), this adds no 1 and asks no switch: a stored 0 stays 0.
WriteCommand SettingsCommands::wdtCall() const
{
    return command(Name::wdtCall, number(m_settings.integer(Key::phoneGroupReboot)));
}

// Three switches in a fixed order; only the added time being on gives "1,0,0".
WriteCommand SettingsCommands::smsSet() const
{
    return command(Name::smsSet, joined({flag(m_settings.flag(Key::smsAddTime)),
                                      flag(m_settings.flag(Key::smsCounter)),
                                      flag(m_settings.flag(Key::smsExtForGpio))}));
}

WriteCommand SettingsCommands::smsAttp() const
{
    return command(Name::smsAttp, number(m_settings.integer(Key::smsResendingTimeout)));
}

WriteCommand SettingsCommands::smsText() const
{
    return command(Name::smsText, ucs2Hex(m_settings.text(Key::smsText)));
}

// smsCount() builds its command whatever this flag says, so the caller has to ask here first.
bool SettingsCommands::smsCounterResetRequested() const
{
    return m_settings.flag(Key::smsCounterValueReset);
}

// The command goes without a value: it resets the counter rather than setting it to a number.
WriteCommand SettingsCommands::smsCount() const
{
    return command(Name::smsCount, QByteArray());
}

// The password comes from the caller and goes out as given; the stored settings are not read.
WriteCommand SettingsCommands::smsPwd(const QByteArray &password) const
{
    return command(Name::smsPwd, password);
}

// --- Wait mode ---------------------------------------------------------------

WriteCommand SettingsCommands::waitPause() const
{
    // The interval stays stored while its switch is off, so the switch decides: off sends 0 even
    // with 20 stored.
    const int pause = m_settings.flag(Key::waitIntervalEnable)
            ? m_settings.integer(Key::waitInterval)
            : 0;
    return command(Name::waitPause, number(pause));
}

// Goes as UTF-8, not as the hex that smsText() uses.
WriteCommand SettingsCommands::waitWord() const
{
    return command(Name::waitWord, text(m_settings.text(Key::waitWord)));
}

// This key has a builder of its own, waitPowerKey(); the profile's other values use
// waitProfileKey() or waitGpioKey().
WriteCommand SettingsCommands::waitPower(int profile) const
{
    return command(Name::numbered(Name::waitPower, profile), flag(m_settings.flag(Key::waitPowerKey(profile))));
}

// Hours and minutes are stored apart and sent as one number: 1 and 30 give "90".
WriteCommand SettingsCommands::waitRuntime(int profile) const
{
    return command(Name::numbered(Name::waitRuntime, profile),
                   minutes(m_settings.integer(Key::waitProfileKey(Key::waitRuntimeHh, profile)),
                           m_settings.integer(Key::waitProfileKey(Key::waitRuntimeMm, profile))));
}

// The names differ here: the delay is taken from the waitPeriod keys, again as minutes in all.
WriteCommand SettingsCommands::waitStartDelay(int profile) const
{
    return command(Name::numbered(Name::waitStartDelay, profile),
                   minutes(m_settings.integer(Key::waitProfileKey(Key::waitPeriodHh, profile)),
                           m_settings.integer(Key::waitProfileKey(Key::waitPeriodMm, profile))));
}

// "callup" is the call that ends the wait mode: the wait_off_call keys.
WriteCommand SettingsCommands::waitCallup(int profile) const
{
    // Adding 1 to the list index keeps 0 free for "off": index 2 sends 3, and the switch being off
    // sends 0 whatever the index.
    const int group = m_settings.flag(Key::waitProfileKey(Key::waitOffCallEnable, profile))
            ? m_settings.integer(Key::waitProfileKey(Key::waitOffCall, profile)) + 1
            : 0;
    return command(Name::numbered(Name::waitCallup, profile), number(group));
}

// "calldn" is the call that starts the wait mode: the wait_on_call keys.
WriteCommand SettingsCommands::waitCalldn(int profile) const
{
    // Same scheme as waitCallup(), with the switch and index of the opposite direction.
    const int group = m_settings.flag(Key::waitProfileKey(Key::waitOnCallEnable, profile))
            ? m_settings.integer(Key::waitProfileKey(Key::waitOnCall, profile)) + 1
            : 0;
    return command(Name::numbered(Name::waitCalldn, profile), number(group));
}

WriteCommand SettingsCommands::waitGpioCnt(int profile) const
{
    // One flat list for the profile, line by line: for two lines it would be active 1, passive 1,
    // active 2, passive 2. A value that is not stored goes as 0, so later ones keep their place.
    QByteArray value;
    for (int line = 1; line <= gpioInputLines; ++line) {
        // Active must come before passive, as the position alone tells them apart.
        for (const char *level : {Key::waitGpioActive, Key::waitGpioPassive}) {
            if (!value.isEmpty())
                value += ',';
            // A number is at least one digit long, so an empty list above can only mean the first
            // field.
            value += number(m_settings.integer(Key::waitGpioKey(level, line, profile)));
        }
    }
    return command(Name::numbered(Name::waitGpioCnt, profile), value);
}

// --- SIM ---------------------------------------------------------------------

WriteCommand SettingsCommands::simMain() const
{
    // Sent as the stored text, not as a number, so a missing key gives an empty value rather than
    // 0.
    return command(Name::simMain, text(m_settings.text(Key::simMain)));
}

// An empty or missing key changes nothing: only the reset marker empties the
// SIM's PIN on the modem.
SimPinChange SettingsCommands::simPinChange(int sim) const
{
    // Text other than the two markers counts as a PIN to set; its form is not checked here.
    const QString stored = m_settings.text(Key::numbered(Key::simPin, sim));
    if (stored.isEmpty() || stored == QLatin1String(simPinUnchanged))
        return SimPinChange::Keep;
    return stored == QLatin1String(simPinReset) ? SimPinChange::Reset : SimPinChange::Set;
}

// Keep and Reset both give an empty value, and an empty value is what clears the PIN. The caller
// must therefore ask simPinChange() first and leave the command out on Keep.
WriteCommand SettingsCommands::simPin(int sim) const
{
    const QString key = Key::numbered(Key::simPin, sim);
    const QByteArray pin = simPinChange(sim) == SimPinChange::Set ? text(m_settings.text(key)) : QByteArray();
    return command(key, pin);
}

// The setting's key is also the command's name here, as in the other methods that pass key
// straight to command(). Renaming such a key would rename the command.
WriteCommand SettingsCommands::simApn(int sim) const
{
    const QString key = Key::numbered(Key::simApn, sim);
    return command(key, text(m_settings.text(key)));
}

WriteCommand SettingsCommands::simPwd(int sim) const
{
    const QString key = Key::numbered(Key::simPwd, sim);
    return command(key, text(m_settings.text(key)));
}

WriteCommand SettingsCommands::simUser(int sim) const
{
    const QString key = Key::numbered(Key::simUser, sim);
    return command(key, text(m_settings.text(key)));
}

WriteCommand SettingsCommands::simRtn() const
{
    return command(Name::simRtn, number(m_settings.integer(Key::simRtn)));
}

WriteCommand SettingsCommands::simChg() const
{
    return command(Name::simChg, number(m_settings.integer(Key::simChg)));
}

// Going through flag() turns a value stored as "true" or "false" into the 1 or 0 of the command.
WriteCommand SettingsCommands::simRoam(int sim) const
{
    const QString key = Key::numbered(Key::simRoam, sim);
    return command(key, flag(m_settings.flag(key)));
}

WriteCommand SettingsCommands::simGpio() const
{
    return command(Name::simGpio, number(m_settings.integer(Key::simGpio)));
}

WriteCommand SettingsCommands::gsmRange() const
{
    return command(Name::gsmRange, number(m_settings.integer(Key::gsmRange)));
}

// --- Connection control and identification -----------------------------------

WriteCommand SettingsCommands::pingSet(int target) const
{
    const QString key = Key::numbered(Key::pingSet, target);
    return command(key, flag(m_settings.flag(key)));
}

// The second field is a fixed 0. It is added even to an empty address, which then gives ",0".
WriteCommand SettingsCommands::pingIpp(int target) const
{
    return command(Name::numbered(Name::pingIpp, target),
                   text(m_settings.text(Key::numbered(Key::pingIp, target))) + QByteArrayLiteral(",0"));
}

// The interval is sent even while the notice is off: with 10 stored, off gives "0,10" and on with
// list index 0 gives "1,10".
WriteCommand SettingsCommands::errSms() const
{
    const int group = m_settings.flag(Key::pingSmsEn)
            ? m_settings.integer(Key::pingSmsNum) + 1
            : 0;
    return command(Name::errSms, joined({number(group), number(m_settings.integer(Key::pingSmsIntv))}));
}

WriteCommand SettingsCommands::errAtp() const
{
    return command(Name::errAtp, number(m_settings.integer(Key::errAtp)));
}

WriteCommand SettingsCommands::errCheck() const
{
    return command(Name::errCheck, number(m_settings.integer(Key::errCheck)));
}

// The setting's key is qelPwdText, not the command's name.
WriteCommand SettingsCommands::qelPwd() const
{
    return command(Name::qelPwd, text(m_settings.text(Key::qelPwdText)));
}

WriteCommand SettingsCommands::idSet() const
{
    // The last field tells what comes first, the ID being 1. In a file it stays empty when neither
    // order is chosen, as in "1,0,0,", so that state differs from a chosen 0; the modem gets 0 for
    // both.
    const bool idFirst = m_settings.flag(Key::waitSrvMsgFirstId);
    QByteArray order = flag(idFirst);
    if (forFile() && !idFirst && !m_settings.flag(Key::waitSrvMsgFirstSrvMsg))
        order.clear();
    return command(Name::idSet, joined({flag(m_settings.flag(Key::idEn)),
                                     flag(m_settings.flag(Key::waitSrvMsgOn)),
                                     flag(m_settings.flag(Key::idSrvCustomStr)), order}));
}

WriteCommand SettingsCommands::idText(int textNumber) const
{
    const QString key = Key::numbered(Key::idText, textNumber);
    return command(key, text(m_settings.text(key)));
}

// The keep-alive period in seconds; 0 is off.
WriteCommand SettingsCommands::idIntv() const
{
    // 2 minutes and 5 seconds give 125. The switch being off overrides a stored period.
    const int seconds = m_settings.flag(Key::keepAliveEn)
            ? m_settings.integer(Key::keepAliveMm) * 60 + m_settings.integer(Key::keepAliveSs)
            : 0;
    return command(Name::idIntv, number(seconds));
}

WriteCommand SettingsCommands::idKeep() const
{
    return command(Name::idKeep, text(m_settings.text(Key::keepAliveText)));
}

// --- Client connections ------------------------------------------------------

// Host and port. A file keeps them only with a host and a port, the port as
// stored; the modem gets the host and the port as a number, without a host
// nothing when the host is required.
QByteArray SettingsCommands::clientAddress(const char *hostKey, const char *portKey, int client,
                                           bool hostRequired) const
{
    // The two forms differ for a port stored as "0123": a file keeps "0123", the modem gets 123. A
    // port that is no number reads as 0, which leaves a file without the address.
    const QString host = m_settings.text(Key::clientKey(hostKey, client));
    const QString portKeyName = Key::clientKey(portKey, client);
    if (forFile()) {
        if (host.isEmpty() || m_settings.integer(portKeyName) == 0)
            return QByteArray();
        return joined({text(host), text(m_settings.text(portKeyName))});
    }
    // Where the host is not required, an empty one still sends its port: port 5000 gives ",5000".
    if (hostRequired && host.isEmpty())
        return QByteArray();
    return joined({text(host), number(m_settings.integer(portKeyName))});
}

// The host is required, so a client without one gets the bare command.
WriteCommand SettingsCommands::clntIpp(int client) const
{
    return command(Name::numbered(Name::clntIpp, client), clientAddress(Key::clntIp, Key::clntPort, client, true));
}

// A reserve server that is off goes bare to the modem.
WriteCommand SettingsCommands::clntRsv(int client) const
{
    // A file gets a complete stored address even while the reserve server is off; the switch
    // itself travels in clntSet(). For the modem the switch decides, and the host may be empty.
    QByteArray value;
    if (forFile() || m_settings.flag(Key::clientKey(Key::clntEnRes, client)))
        value = clientAddress(Key::clntIpRes, Key::clntPortRes, client, false);
    return command(Name::numbered(Name::clntRsv, client), value);
}

// Enabled, interface, reserve server, encapsulation.
WriteCommand SettingsCommands::clntSet(int client) const
{
    // Two separate switches must both be on before the client counts as enabled.
    const bool enabled = m_settings.flag(Key::numbered(Key::connection, client))
            && m_settings.flag(Key::numbered(Key::clientEn, client));
    const QString interfaceKey = Key::clientKey(Key::clntInterface, client);
    // The modem gets encapsulation only with a protocol other than 0. A file keeps the switch as
    // stored, so the choice is not lost while protocol 0 is selected.
    bool encapsulated = m_settings.flag(Key::clientKey(Key::clntEnc, client));
    if (!forFile())
        encapsulated = encapsulated && m_settings.integer(Key::clientKey(Key::clntPrtcl, client)) != 0;
    // The interface is copied as text into a file and turned into a number for the modem. If it is
    // not stored, the file's field is empty and the modem's is 0.
    return command(Name::numbered(Name::clntSet, client),
                   joined({flag(enabled),
                           forFile() ? text(m_settings.text(interfaceKey)) : number(m_settings.integer(interfaceKey)),
                           flag(m_settings.flag(Key::clientKey(Key::clntEnRes, client))), flag(encapsulated)}));
}

// Same split as for the interface in clntSet(): a missing value stays empty in a file and becomes
// 0 for the modem.
WriteCommand SettingsCommands::clntPrtcl(int client) const
{
    const QString key = Key::clientKey(Key::clntPrtcl, client);
    return command(key, forFile() ? text(m_settings.text(key)) : number(m_settings.integer(key)));
}

// --- Server mode -------------------------------------------------------------

int SettingsCommands::serverIdentMode() const
{
    // Mode 1 lets srvRcip() send addresses and mode 2 lets srvRcpwd() send passwords; with other
    // modes, a missing key's 0 included, neither does.
    return m_settings.integer(Key::srvIdent);
}

// Passed on as text; srvIpsms() compares the same setting with "0".
WriteCommand SettingsCommands::srvRccnt() const
{
    return command(Name::srvRccnt, text(m_settings.text(Key::servClntEn)));
}

WriteCommand SettingsCommands::srvPort() const
{
    return command(Name::srvPort, number(m_settings.integer(Key::srvPort)));
}

// Read through serverIdentMode(), so the mode sent agrees with the one that srvRcip() and
// srvRcpwd() go by.
WriteCommand SettingsCommands::srvIdent() const
{
    return command(Name::srvIdent, number(serverIdentMode()));
}

// No incoming clients: nobody is told about the server's address.
WriteCommand SettingsCommands::srvIpsms() const
{
    // The comparison is with the text, so only a stored "0" silences the notice; a missing key
    // does not. A file keeps the stored group in either case, and no 1 is added to it.
    const int group = !forFile() && m_settings.text(Key::servClntEn) == QLatin1String("0")
            ? 0
            : m_settings.integer(Key::srvIpsms);
    return command(Name::srvIpsms, number(group));
}

WriteCommand SettingsCommands::srvIntf(int interfaceNumber) const
{
    const QString key = Key::numbered(Key::srvIntf, interfaceNumber);
    return command(key, number(m_settings.integer(key)));
}

// The permitted address only where IP identification is the mode and the
// access dialog saved this client's check as on; else no address.
WriteCommand SettingsCommands::srvRcip(int client) const
{
    // The address is read from the committed key, the one that goes with the in-force flag. If the
    // mode or either flag does not hold, the client still gets a command, with noAddress.
    QByteArray value = noAddress;
    if (serverIdentMode() == 1 && m_settings.flag(Key::numbered(Key::srvIpSwitch, client))
            && m_settings.flag(Key::numbered(Key::srvIpInForce, client)))
        value = text(m_settings.text(Key::numbered(Key::srvIpCommitted, client)));
    return command(Name::numbered(Name::srvRcip, client), value);
}

// The password counterpart of srvRcip(), for mode 2. A client without a password in force gets an
// empty value. As the modes exclude each other, addresses and passwords are not sent together.
WriteCommand SettingsCommands::srvRcpwd(int client) const
{
    QByteArray value;
    if (serverIdentMode() == 2 && m_settings.flag(Key::numbered(Key::srvPwdSwitch, client))
            && m_settings.flag(Key::numbered(Key::srvPwdInForce, client)))
        value = text(m_settings.text(Key::numbered(Key::srvPwdCommitted, client)));
    return command(Name::numbered(Name::srvRcpwd, client), value);
}

// --- GPIO and ADC ------------------------------------------------------------

WriteCommand SettingsCommands::gpioSet(int line) const
{
    // Direction first, then pull, both as the stored numbers.
    return command(Name::numbered(Name::gpioSet, line), joined({number(m_settings.integer(Key::numbered(Key::gpioDir, line))),
                                                         number(m_settings.integer(Key::numbered(Key::gpioPull, line)))}));
}

// The phone group (combo index + 1) while the notice is on, else 0; then the edge.
WriteCommand SettingsCommands::gpioSms(int line) const
{
    // The edge is sent even while the notice is off: edge 1 gives "0,1" then, and "3,1" when the
    // notice is on with list index 2.
    const int group = m_settings.flag(Key::numbered(Key::gpioSmsEn, line))
            ? m_settings.integer(Key::numbered(Key::gpioSmsNum, line)) + 1
            : 0;
    return command(Name::numbered(Name::gpioSms, line),
                   joined({number(group), number(m_settings.integer(Key::numbered(Key::gpioTrigger, line)))}));
}

// The function of a line as input; gpioOfnc() sends the one it has as output, from a separate key.
WriteCommand SettingsCommands::gpioIfnc(int line) const
{
    return command(Name::numbered(Name::gpioIfnc, line), number(m_settings.integer(Key::numbered(Key::gpioAlgIn, line))));
}

// The line's SMS text goes as hex, like the general one in smsText().
WriteCommand SettingsCommands::gpioText(int line) const
{
    return command(Name::numbered(Name::gpioText, line), ucs2Hex(m_settings.text(Key::numbered(Key::gpioSmsText, line))));
}

WriteCommand SettingsCommands::gpioSend(int line) const
{
    return command(Name::numbered(Name::gpioSend, line), number(m_settings.integer(Key::numbered(Key::gpioStatusSend, line))));
}

// The counter's minimum pulse width in milliseconds.
WriteCommand SettingsCommands::countTau(int line) const
{
    // Seconds and milliseconds are stored apart: 1 and 250 give 1250.
    const int width = m_settings.integer(Key::numbered(Key::gpioMinPulseSsWidth, line)) * 1000
            + m_settings.integer(Key::numbered(Key::gpioMinPulseMsWidth, line));
    return command(Name::numbered(Name::countTau, line), number(width));
}

// Works with countState() as the SMS counter's pair does: the flag is only reported here, and the
// caller decides whether to send the reset.
bool SettingsCommands::pulseCounterResetRequested(int line) const
{
    return m_settings.flag(Key::numbered(Key::gpioPulseCounter, line));
}

// The empty value makes this the reset of the line's counter; the stored flag is not checked.
WriteCommand SettingsCommands::countState(int line) const
{
    return command(Name::numbered(Name::countState, line), QByteArray());
}

// Output type, state saving, and the start-up level inverted: "Log. 0" is 1.
WriteCommand SettingsCommands::gpioOut(int line) const
{
    // A missing level reads as 0, so it too counts as starting low and sends 1.
    const bool startsLow = m_settings.integer(Key::numbered(Key::gpioLvl, line)) == 0;
    return command(Name::numbered(Name::gpioOut, line),
                   joined({number(m_settings.integer(Key::numbered(Key::gpioOutputType, line))),
                           number(m_settings.integer(Key::numbered(Key::gpioSave, line))), flag(startsLow)}));
}

WriteCommand SettingsCommands::gpioOfnc(int line) const
{
    return command(Name::numbered(Name::gpioOfnc, line), number(m_settings.integer(Key::numbered(Key::gpioAlgOut, line))));
}

// "Activity in the channel" (output function 5) times the data absence, every
// other function the pulse.
WriteCommand SettingsCommands::gpioImpulse(int line) const
{
    // The output function decides which of two stored times is sent, so this must read the same
    // gpioAlgOut key as gpioOfnc(). A time of two seconds gives 2000, a missing one 0.
    const bool activity = m_settings.integer(Key::numbered(Key::gpioAlgOut, line)) == 5;
    const QTime time = m_settings.time(Key::numbered(activity ? Key::gpioDataAbsence : Key::gpioPulseWidth, line));
    return command(Name::numbered(Name::gpioImpulse, line), milliseconds(time));
}

WriteCommand SettingsCommands::gpioVcc4() const
{
    return command(Name::gpioVcc4, number(m_settings.integer(Key::gpioVcc4)));
}

// Read as a number and reduced to a switch: a stored 2 also sends 1.
WriteCommand SettingsCommands::adcSet() const
{
    return command(Name::adcSet, flag(m_settings.integer(Key::adcSet) != 0));
}

WriteCommand SettingsCommands::adcSpma() const
{
    return command(Name::adcSpma, number(m_settings.integer(Key::adcCurr)));
}

WriteCommand SettingsCommands::adcSpmv() const
{
    return command(Name::adcSpmv, number(m_settings.integer(Key::adcVol)));
}

// Count, then the period as hh:mm:ss.
WriteCommand SettingsCommands::adcSend() const
{
    // The parts of the period get two digits each, unlike the clock's fields in rtcSet(): a count
    // of 5 with 1, 2 and 30 gives "5,01:02:30".
    const QByteArray period = twoDigit(m_settings.integer(Key::adcPeriodHh)) + ':'
            + twoDigit(m_settings.integer(Key::adcPeriodMm)) + ':'
            + twoDigit(m_settings.integer(Key::adcPeriodSs));
    return command(Name::adcSend, joined({number(m_settings.integer(Key::adcPeriodCount)), period}));
}

// --- Serial ports, Bluetooth, UPS, leader byte --------------------------------

// Parallel mode is 0, separate ports 1.
WriteCommand SettingsCommands::portMode() const
{
    // The stored flag means parallel mode, hence the inversion. A missing key sends 1, separate
    // ports.
    return command(Name::portMode, invertedFlag(m_settings.flag(Key::portMode)));
}

// Baud rate (index + 1), data bits, stop bits, parity, flow control; the RS485
// port (0) has no flow control.
WriteCommand SettingsCommands::portSet(int port) const
{
    // Commands number the ports from 0, these keys from 1: port 0 reads the keys numbered 1.
    // portCapt() and portDsize() use the port number unshifted.
    const int keyNumber = port + 1;
    // A flow control value stored for port 0 is ignored.
    const QByteArray flow = port == 0 ? QByteArrayLiteral("0") : number(m_settings.integer(Key::numbered(Key::portFlow, keyNumber)));
    // Only the baud rate is shifted by 1; the other values go as stored. Baud index 5 with 8, 1, 0
    // and no flow control gives "6,8,1,0,0".
    return command(Name::numbered(Name::portSet, port),
                   joined({number(m_settings.integer(Key::numbered(Key::portBaud, keyNumber)) + 1),
                           number(m_settings.integer(Key::numbered(Key::portDataB, keyNumber))),
                           number(m_settings.integer(Key::numbered(Key::portStopB, keyNumber))),
                           number(m_settings.integer(Key::numbered(Key::portParity, keyNumber))), flow}));
}

// Key and command name are the same here, so no shift of the port number as in portSet().
WriteCommand SettingsCommands::portCapt(int port) const
{
    const QString key = Key::numbered(Key::portCapt, port);
    return command(key, number(m_settings.integer(key)));
}

WriteCommand SettingsCommands::portDsize(int port) const
{
    const QString key = Key::numbered(Key::portDsize, port);
    return command(key, number(m_settings.integer(key)));
}

WriteCommand SettingsCommands::modbusSet0() const
{
    return command(Name::modbusSet0, flag(m_settings.flag(Key::modbusSet0)));
}

WriteCommand SettingsCommands::btSet() const
{
    return command(Name::btSet, flag(m_settings.flag(Key::btSet)));
}

// Not a command but a value for the caller; a version that is not stored reads as 0. Compare it
// with float constants: 1.1f and the double 1.1 are not equal.
float SettingsCommands::hardwareVersion() const
{
    return m_settings.real(Key::apiCmdHard);
}

// The phone group (index + 1) and the fixed 2 while the SMS is on, else 0,0.
WriteCommand SettingsCommands::upsSms() const
{
    // List index 0 gives "1,2". The 2 appears only together with a group.
    QByteArray value = "0,0";
    if (m_settings.flag(Key::upsSmsEn))
        value = joined({number(m_settings.integer(Key::upsSmsNum) + 1), QByteArrayLiteral("2")});
    return command(Name::upsSms, value);
}

WriteCommand SettingsCommands::upsSend() const
{
    return command(Name::upsSend, number(m_settings.integer(Key::upsStatusSend)));
}

WriteCommand SettingsCommands::lbCode() const
{
    return command(Name::lbCode, number(m_settings.integer(Key::lbCode)));
}

WriteCommand SettingsCommands::lbDelay() const
{
    return command(Name::lbDelay, number(m_settings.integer(Key::lbDelay)));
}

// --- Clock -------------------------------------------------------------------

bool SettingsCommands::clockFromPc() const
{
    // True means that rtcSet() uses the time passed to it. False does not promise the page's time,
    // since an incomplete one falls back to the clock too.
    return m_settings.flag(Key::syncTimeWithPc);
}

// Year, month, day, hour, minute, second, none with leading zeros but the
// page's fixed "00" seconds. Without a valid date and time on the page (the
// snapshot always stores them) the PC's clock is the only sensible choice.
WriteCommand SettingsCommands::rtcSet(const QDateTime &now) const
{
    // Hour and minute are stored as two separate times; only the hour of the first and the minute
    // of the second count.
    const QDate date = m_settings.date(Key::currentDate);
    const QTime hour = m_settings.time(Key::currentTimeHh);
    const QTime minute = m_settings.time(Key::currentTimeMm);
    // One invalid part is enough to take the whole clock time, so the page's values and the PC's
    // are never mixed.
    if (clockFromPc() || !date.isValid() || !hour.isValid() || !minute.isValid())
        return rtcSetFromClock(now);
    // At 7:05 the last three fields are "7,5,00".
    return command(Name::rtcSet, joined({number(date.year()), number(date.month()), number(date.day()),
                                      number(hour.hour()), number(minute.minute()), QByteArrayLiteral("00")}));
}

// Reads no settings. The fields come from the given time as it stands, without a time zone
// conversion, so the caller chooses the zone.
WriteCommand SettingsCommands::rtcSetFromClock(const QDateTime &now)
{
    const QDate date = now.date();
    const QTime time = now.time();
    // The seconds are real here, unlike the fixed "00" of a time set on the page, and a single
    // digit stays single.
    return command(Name::rtcSet, joined({number(date.year()), number(date.month()), number(date.day()),
                                      number(time.hour()), number(time.minute()), number(time.second())}));
}
