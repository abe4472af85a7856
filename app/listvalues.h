#pragma once

// Combo-box lists of the settings pages whose item index is not the value the
// modem stores; every other list stores its index as it is.
//
// For tests: the snapshot converts GPIO 1's input function through
// gpio1InputValue(); everything else here is what the tests of the page
// texts and of the lists check the pages, the settings reader and the writer
// against, which do the same conversions in their own code.

namespace ListValues {

// --- Event schedule rows ----------------------------------------------------
// A row stores its type box and one parameter box; at$rtc_eventN carries an
// event code and a parameter built from them.

enum EventType { EventSim = 0, EventServerOn = 1, EventServerOff = 2, EventWdt = 3, EventGpio = 4, EventSleep = 5 };

struct EventCommand
{
    int code = 0;
    int parameter = 0;
};

struct EventSelection
{
    int typeIndex = 0;
    int parameterIndex = 0;
};

// Items of each type's parameter list, by type index.
constexpr int eventParameterCount(int typeIndex)
{
    switch (typeIndex) {
    case EventSim: return 2;
    case EventServerOn:
    case EventServerOff: return 6;
    case EventWdt: return 1;
    case EventGpio: return 16;   // the page's full list of GPIO actions
    case EventSleep: return 2;
    default: return 0;
    }
}

// Type and parameter index → event code and parameter. The two client and
// server types share code 2: connecting takes the even parameters, closing the
// odd ones.
inline bool eventCommand(int typeIndex, int parameterIndex, EventCommand *command)
{
    if (parameterIndex < 0 || parameterIndex >= eventParameterCount(typeIndex))
        return false;
    switch (typeIndex) {
    case EventSim: *command = {1, parameterIndex}; return true;
    case EventServerOn: *command = {2, 2 * parameterIndex}; return true;
    case EventServerOff: *command = {2, 2 * parameterIndex + 1}; return true;
    case EventWdt: *command = {3, parameterIndex}; return true;
    case EventGpio: *command = {4, parameterIndex}; return true;
    case EventSleep: *command = {5, parameterIndex}; return true;
    default: return false;
    }
}

// Event code and parameter read from the modem → type and parameter index.
// An unknown code or a parameter outside its list is refused, so a garbled
// answer never selects an item that does not exist.
inline bool eventSelection(int code, int parameter, EventSelection *selection)
{
    EventSelection s;
    switch (code) {
    case 1: s = {EventSim, parameter}; break;
    case 2:
        if (parameter < 0)
            return false;
        s = parameter % 2 == 0 ? EventSelection{EventServerOn, parameter / 2}
                               : EventSelection{EventServerOff, (parameter - 1) / 2};
        break;
    case 3: s = {EventWdt, parameter}; break;
    case 4: s = {EventGpio, parameter}; break;
    case 5: s = {EventSleep, parameter}; break;
    default: return false;
    }
    if (s.parameterIndex < 0 || s.parameterIndex >= eventParameterCount(s.typeIndex))
        return false;
    *selection = s;
    return true;
}


// --- Serial ports -------------------------------------------------------------
// at$port_set0= (RS485) and at$port_set1= (RS232) carry the baud rate as the
// list index plus 1: 1 is 600 baud, 12 is 115200 baud.

constexpr int baudRateCount = 12;

constexpr int baudRateValue(int index)
{
    return index + 1;
}

// A value read from the modem → list index; 0 selects the first item. -1 for a
// value outside the list, which leaves the box as it is.
constexpr int baudRateIndex(int value)
{
    return value == 0 ? 0 : value >= 1 && value <= baudRateCount ? value - 1 : -1;
}

// --- Phone groups -------------------------------------------------------------
// The lists "1" to "14" name the phone book's groups: item i is group i + 1.

constexpr int phoneGroupCount = 14;

// CSD calls (at$csd_set=): 0 with CSD off, 15 from any number, otherwise the
// group number of the CSD page's group box.
constexpr int csdFromAnyNumber = 15;

struct CsdCalls
{
    bool enabled = false;
    bool anyNumber = false;
    int groupIndex = 0;
};

constexpr int csdCallsValue(const CsdCalls &calls)
{
    return !calls.enabled ? 0 : calls.anyNumber ? csdFromAnyNumber : calls.groupIndex + 1;
}

// A value read from the modem → the page's switches and group box. With CSD
// off or any number allowed the group box keeps groupIndex as given. A value
// outside 0 to 15 is refused.
inline bool csdCalls(int value, CsdCalls *calls)
{
    if (value < 0 || value > csdFromAnyNumber)
        return false;
    calls->enabled = value != 0;
    calls->anyNumber = value == csdFromAnyNumber;
    if (value >= 1 && value <= phoneGroupCount)
        calls->groupIndex = value - 1;
    return true;
}

// A group that a switch turns on or off (the wait-mode profiles' phone-call
// rows): the group number while the switch is on, 0 while it is off.
constexpr int switchedGroupValue(bool on, int groupIndex)
{
    return on ? groupIndex + 1 : 0;
}

// A value read from the modem → the switch and the group box, which keeps
// groupIndex as given when the value is 0. A value outside 0 to 14 is refused.
inline bool switchedGroup(int value, bool *on, int *groupIndex)
{
    if (value < 0 || value > phoneGroupCount)
        return false;
    *on = value != 0;
    if (value != 0)
        *groupIndex = value - 1;
    return true;
}

// The default test hosts of the connection-control page, which the settings
// reading falls back to as well; the form fills its two fields with this pair.
constexpr const char *defaultPingHost1 = "google.com";
constexpr const char *defaultPingHost2 = "8.8.8.8";

// Phone-group lists without an "Off" item ("1" to "14"): the disconnection
// SMS (first value of at$err_sms=) and the SMS of GPIO 1 to 3. Index i is
// group i + 1; 0 tells the modem that the SMS is off.
constexpr int phoneGroupValue(int index, bool smsOn)
{
    return smsOn && index >= 0 && index < phoneGroupCount ? index + 1 : 0;
}

// A group the list does not hold (0 among them) selects group 1.
constexpr int phoneGroupIndex(int value)
{
    return value >= 1 && value <= phoneGroupCount ? value - 1 : 0;
}

// The IP-change SMS of the server ("Off", "1" to "14", at$srv_ipsms=): the
// index is the group, but no SMS is sent while no connection works as Server.
constexpr int serverIpSmsValue(int index, bool anyServerConnection)
{
    return anyServerConnection ? index : 0;
}

// Input algorithm of GPIO 1 ("No function for input", "Pulse counter",
// "Sleep mode"): sleep mode is the modem's input function 3. GPIO 1 has no
// ADC (function 2), so that value and any unknown one select index 0.
enum Gpio1InputFunction { NoInputFunction = 0, PulseCounter = 1, Adc = 2, SleepMode = 3 };

constexpr int gpio1InputValue(int index)
{
    return index == 2 ? SleepMode : index == 1 ? PulseCounter : NoInputFunction;
}

constexpr int gpio1InputIndex(int value)
{
    return value == SleepMode ? 2 : value == PulseCounter ? 1 : 0;
}

// State on start-up ("Log. 0", "Log. 1") of every GPIO: the modem's value is
// the inverse of the index; 0 selects "Log. 1", any other value "Log. 0".
constexpr int startupLevelValue(int index)
{
    return index == 0 ? 1 : 0;
}

constexpr int startupLevelIndex(int value)
{
    return value == 0 ? 1 : 0;
}

} // namespace ListValues
