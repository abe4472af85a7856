#pragma once

// What the items of the form's lists stand for where the modem's value is not
// the item's index. The settings reading turns a modem value into an index
// with the *Index functions, the snapshot and the settings writing turn an
// index into the modem's value with the *Value functions. Lists not named
// here store their index unchanged.

namespace SettingValues {

// The default test hosts of the connection-control page, which the settings
// reading falls back to as well; the form fills its two fields with this pair.
constexpr const char *defaultPingHost1 = "google.com";
constexpr const char *defaultPingHost2 = "8.8.8.8";

// Phone-group lists without an "Off" item ("1" to "14"): the disconnection
// SMS (first value of at$err_sms=) and the SMS of GPIO 1 to 3. Index i is
// group i + 1; 0 tells the modem that the SMS is off.
constexpr int phoneGroupCount = 14;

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

} // namespace SettingValues
