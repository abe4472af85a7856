#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>
#include <QVariantMap>

#include <functional>

class QSettings;

// The stored settings the write commands are made from: the keys of
// set_file.ini, read without a default. A missing key reads as 0, false, an
// empty text or an invalid time.
class StoredSettings
{
public:
    using Lookup = std::function<QVariant(const QString &key)>;

    explicit StoredSettings(Lookup lookup);
    // The settings object (or map) must outlive this view of it.
    static StoredSettings of(const QSettings &settings);
    static StoredSettings of(const QVariantMap &values);
    // A view that keeps its own copy of the values.
    static StoredSettings copyOf(const QVariantMap &values);

    QVariant value(const QString &key) const { return m_lookup(key); }
    int integer(const QString &key) const;
    bool flag(const QString &key) const;
    QString text(const QString &key) const;
    float real(const QString &key) const;
    QTime time(const QString &key) const;
    QDate date(const QString &key) const;

private:
    Lookup m_lookup;
};

// One AT write command: "at$" + key + "=" + value. The modem writer sends it
// with a CR; a settings file keeps it as one record.
struct WriteCommand
{
    QString key;
    QByteArray value;

    QByteArray text() const { return "at$" + key.toLatin1() + '=' + value; }
    bool operator==(const WriteCommand &other) const { return key == other.key && value == other.value; }
};

// How a stored value becomes the text of a command's value.
namespace ValueForm {
QByteArray number(int value);
QByteArray flag(bool value);
// "0" for true and "1" for false.
QByteArray invertedFlag(bool value);
QByteArray text(const QString &value);
QByteArray ucs2Hex(const QString &value);
// Hours and minutes as minutes.
QByteArray minutes(int hours, int minutes);
// A time of day as milliseconds since midnight; an invalid time is 0.
QByteArray milliseconds(const QTime &time);
// A "0" in front of a value of 9 or less.
QByteArray twoDigit(int value);
QByteArray joined(std::initializer_list<QByteArray> fields);
} // namespace ValueForm

// What the write does with a SIM's PIN.
enum class SimPinChange { Keep, Reset, Set };

// One description of each write command: the keys it reads and how their values
// become the command's value. The modem writer and the settings-file writer
// both build their commands here, so what a file holds and what the modem gets
// cannot drift apart. Which commands go out, in which order and under which
// gate is each side's own business.
//
// Where a settings file keeps a command otherwise than the modem gets it, the
// description says so; the recipient chosen at construction decides. The file
// is a record of the pages, the write a change of the modem: a file keeps what
// it was given (the client's address and port as stored, the server's phone
// group whatever the client count), the write sends only what takes effect.
//
// Items are numbered as the command names number them: SIMs, ping targets,
// identification texts 1 and 2; phone numbers 1 to 14; events 1 to 32; clients
// and remote clients 1 to 5; server interfaces 0 to 5; wait-mode profiles 0 (the
// server profile) to 5; GPIO lines 1 to 8; serial ports 0 and 1.
class SettingsCommands
{
public:
    enum class Recipient { Modem, SettingsFile };

    explicit SettingsCommands(const StoredSettings &settings, Recipient recipient = Recipient::Modem);

    static constexpr int eventSlots = 32;
    static constexpr int phoneBookSize = 14;
    static constexpr int clientCount = 5;
    static constexpr int waitProfiles = 6;
    static constexpr int gpioInputLines = 3;
    static constexpr int gpioLines = 8;

    // Event schedule: the events in use are 1 to eventAmount(), the others empty.
    int eventAmount() const;
    WriteCommand rtcEvent(int event) const;

    // Phone book.
    WriteCommand telNb(int number) const;
    WriteCommand groupTel(int group) const;
    WriteCommand telTxt(int number) const;

    // CSD, watchdog, SMS.
    WriteCommand csdSet() const;
    WriteCommand csdIntf() const;
    WriteCommand wdtIntv() const;
    WriteCommand wdtCall() const;
    WriteCommand smsSet() const;
    WriteCommand smsAttp() const;
    WriteCommand smsText() const;
    bool smsCounterResetRequested() const;
    WriteCommand smsCount() const;
    WriteCommand smsPwd(const QByteArray &password) const;

    // Wait mode.
    WriteCommand waitPause() const;
    WriteCommand waitWord() const;
    WriteCommand waitPower(int profile) const;
    WriteCommand waitRuntime(int profile) const;
    WriteCommand waitStartDelay(int profile) const;
    WriteCommand waitCallup(int profile) const;
    WriteCommand waitCalldn(int profile) const;
    WriteCommand waitGpioCnt(int profile) const;

    // SIM.
    WriteCommand simMain() const;
    SimPinChange simPinChange(int sim) const;
    WriteCommand simPin(int sim) const;
    WriteCommand simApn(int sim) const;
    WriteCommand simPwd(int sim) const;
    WriteCommand simUser(int sim) const;
    WriteCommand simRtn() const;
    WriteCommand simChg() const;
    WriteCommand simRoam(int sim) const;
    WriteCommand simGpio() const;
    WriteCommand gsmRange() const;

    // Connection control and identification.
    WriteCommand pingSet(int target) const;
    WriteCommand pingIpp(int target) const;
    WriteCommand errSms() const;
    WriteCommand errAtp() const;
    WriteCommand errCheck() const;
    WriteCommand qelPwd() const;
    // The last field is the send order: for the modem whether the modem's ID
    // goes first; a file leaves it empty while neither order is chosen.
    WriteCommand idSet() const;
    WriteCommand idText(int text) const;
    WriteCommand idIntv() const;
    WriteCommand idKeep() const;

    // Client connections. The modem gets an address whenever there is a host
    // (the reserve one only while it is switched on), encapsulation only over
    // a protocol, and numbers; a file keeps an address only with a host and a
    // port (the reserve one whatever its switch), the stored encapsulation
    // switch, and the stored texts.
    WriteCommand clntIpp(int client) const;
    WriteCommand clntRsv(int client) const;
    WriteCommand clntSet(int client) const;
    WriteCommand clntPrtcl(int client) const;

    // Server mode: remote clients are identified by IP (mode 1), by password
    // (mode 2) or not at all.
    int serverIdentMode() const;
    WriteCommand srvRccnt() const;
    WriteCommand srvPort() const;
    WriteCommand srvIdent() const;
    // The modem gets no phone group while the client count reads "0"; a file
    // keeps the page's group.
    WriteCommand srvIpsms() const;
    WriteCommand srvIntf(int interfaceNumber) const;
    WriteCommand srvRcip(int client) const;
    WriteCommand srvRcpwd(int client) const;

    // GPIO and ADC.
    WriteCommand gpioSet(int line) const;
    WriteCommand gpioSms(int line) const;
    WriteCommand gpioIfnc(int line) const;
    WriteCommand gpioText(int line) const;
    WriteCommand gpioSend(int line) const;
    WriteCommand countTau(int line) const;
    bool pulseCounterResetRequested(int line) const;
    WriteCommand countState(int line) const;
    WriteCommand gpioOut(int line) const;
    WriteCommand gpioOfnc(int line) const;
    WriteCommand gpioImpulse(int line) const;
    WriteCommand gpioVcc4() const;
    WriteCommand adcSet() const;
    WriteCommand adcSpma() const;
    WriteCommand adcSpmv() const;
    WriteCommand adcSend() const;

    // Serial ports, Bluetooth, UPS, leader byte.
    WriteCommand portMode() const;
    WriteCommand portSet(int port) const;
    WriteCommand portCapt(int port) const;
    WriteCommand portDsize(int port) const;
    WriteCommand modbusSet0() const;
    WriteCommand btSet() const;
    // The modem's hardware version as the snapshot stored it.
    float hardwareVersion() const;
    WriteCommand upsSms() const;
    WriteCommand upsSend() const;
    WriteCommand lbCode() const;
    WriteCommand lbDelay() const;

    // Clock: the PC's clock at `now` when the page asks for it, else the page's
    // date and time with the seconds "00".
    bool clockFromPc() const;
    WriteCommand rtcSet(const QDateTime &now) const;
    static WriteCommand rtcSetFromClock(const QDateTime &now);

private:
    bool forFile() const { return m_recipient == Recipient::SettingsFile; }
    QByteArray clientAddress(const char *hostKey, const char *portKey, int client, bool hostRequired) const;

    StoredSettings m_settings;
    Recipient m_recipient;
};
