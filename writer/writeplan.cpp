/*
 * Turns the stored settings into an ordered list of steps for the modem, without opening a port or
 * sending anything. Each group function asks SettingsCommands for its commands and wraps them into
 * WriteStep values; settingsSequence joins the groups, and that order is the order of the write.
 * Conditions such as a requested reset, the model or an empty password are decided here, so the
 * sender gets a finished list. Because each step keeps its raw value beside the bytes for the
 * line, the whole plan can be searched for control characters before the first command goes out,
 * and shownValue renders a refused value for a message.
 */
#include "writeplan.h"

#include "link/commandnames.h"
#include "link/modemidentity.h"
#include "link/secrets.h"

#include <QDateTime>

// The value is stored apart from the bytes because the bytes end in a CR: a control-character
// search over them would hit every command. The setting must stay the command's key, since
// shownValue decides by it whether to mask the value.
WriteStep WriteStep::of(const WriteCommand &command)
{
    WriteStep step;
    step.setting = command.key;
    step.value = command.value;
    step.bytes = command.text() + '\r';
    return step;
}

// The bytes are the prefix, the name and the requested number of CRs: "boot_set" with one becomes
// at$boot_set followed by a single CR. The value stays empty, so the control-character search
// passes over such a step.
WriteStep WriteStep::bare(const char *name, int crs, int timeoutFactor)
{
    WriteStep step;
    step.setting = QString::fromLatin1(name);
    step.bytes = "at$" + QByteArray(name) + QByteArray(crs, '\r');
    step.timeoutFactor = timeoutFactor;
    return step;
}

// Setting, value and bytes stay empty, so the kind alone tells the sender that there is nothing to
// put on the line.
WriteStep WriteStep::progressOnly()
{
    WriteStep step;
    step.kind = ProgressOnly;
    return step;
}

namespace WriteGroups {

namespace {

// Appends the command of every item from first to last.
template<typename Build>
void addItems(WriteSteps *steps, int first, int last, Build build)
{
    // Both ends are included, so groups counted from 0 must pass their count minus one. If last is
    // below first, nothing is appended.
    for (int item = first; item <= last; ++item)
        steps->append(WriteStep::of(build(item)));
}

} // namespace

// The password travels as the step's value like a setting read from the file, so it is also
// covered by the control-character search before sending.
WriteSteps writeNewServicePassword(const QByteArray &password)
{
    return {WriteStep::of({QString::fromLatin1(CommandName::orvNewpwd), password})};
}

// Every slot every time: the events in use, then the empty ones.
WriteSteps writeEvents(const SettingsCommands &commands)
{
    WriteSteps steps;
    addItems(&steps, 1, SettingsCommands::eventSlots, [&](int event) { return commands.rtcEvent(event); });
    return steps;
}

// Number N, the members of group N, the note of number N.
WriteSteps writePhoneBook(const SettingsCommands &commands)
{
    WriteSteps steps;
    for (int n = 1; n <= SettingsCommands::phoneBookSize; ++n) {
        steps << WriteStep::of(commands.telNb(n)) << WriteStep::of(commands.groupTel(n))
              << WriteStep::of(commands.telTxt(n));
    }
    return steps;
}

WriteSteps writeCsd(const SettingsCommands &commands)
{
    return {WriteStep::of(commands.csdSet()), WriteStep::of(commands.csdIntf())};
}

WriteSteps writeWatchdog(const SettingsCommands &commands)
{
    return {WriteStep::of(commands.wdtIntv()), WriteStep::of(commands.wdtCall())};
}

// The counter reset and the SMS-command password only when asked for.
WriteSteps writeSms(const SettingsCommands &commands, const QByteArray &smsPassword)
{
    WriteSteps steps{WriteStep::of(commands.smsSet()), WriteStep::of(commands.smsAttp()),
                     WriteStep::of(commands.smsText())};
    // Without a request the step is left out altogether, so an ordinary write does not touch the
    // counter.
    if (commands.smsCounterResetRequested())
        steps << WriteStep::of(commands.smsCount());
    if (!smsPassword.isEmpty())
        steps << WriteStep::of(commands.smsPwd(smsPassword));
    return steps;
}

// Each per-profile command for profiles 0 to 5 before the next command.
WriteSteps writeWaitMode(const SettingsCommands &commands)
{
    WriteSteps steps{WriteStep::of(commands.waitPause()), WriteStep::of(commands.waitWord())};
    // Profiles count from 0 and addItems includes its last item: six profiles give 5 here. With
    // the two commands above, the group comes to 2 + 6 * 6 = 38 steps.
    const int last = SettingsCommands::waitProfiles - 1;
    addItems(&steps, 0, last, [&](int profile) { return commands.waitPower(profile); });
    addItems(&steps, 0, last, [&](int profile) { return commands.waitRuntime(profile); });
    addItems(&steps, 0, last, [&](int profile) { return commands.waitStartDelay(profile); });
    addItems(&steps, 0, last, [&](int profile) { return commands.waitCallup(profile); });
    addItems(&steps, 0, last, [&](int profile) { return commands.waitCalldn(profile); });
    addItems(&steps, 0, last, [&](int profile) { return commands.waitGpioCnt(profile); });
    return steps;
}

// A PIN goes out only when it is to be set or reset; OrvKa has no network range.
WriteSteps writeSim(const SettingsCommands &commands, int modelCode)
{
    WriteSteps steps{WriteStep::of(commands.simMain())};
    for (int sim = 1; sim <= 2; ++sim) {
        // Keep produces no step at all, so the PIN commands in this group number from none to two.
        if (commands.simPinChange(sim) != SimPinChange::Keep)
            steps << WriteStep::of(commands.simPin(sim));
    }
    // A second loop, not a continuation of the first, so the PIN steps of both SIMs come before
    // the access settings of either.
    for (int sim = 1; sim <= 2; ++sim) {
        steps << WriteStep::of(commands.simApn(sim)) << WriteStep::of(commands.simPwd(sim))
              << WriteStep::of(commands.simUser(sim));
    }
    steps << WriteStep::of(commands.simRtn()) << WriteStep::of(commands.simChg())
          << WriteStep::of(commands.simRoam(1)) << WriteStep::of(commands.simRoam(2))
          << WriteStep::of(commands.simGpio());
    if (modelCode != ModelOrvKa)
        steps << WriteStep::of(commands.gsmRange());
    return steps;
}

WriteSteps writeConnectionControl(const SettingsCommands &commands)
{
    return {WriteStep::of(commands.pingSet(1)), WriteStep::of(commands.pingSet(2)),
            WriteStep::of(commands.pingIpp(1)), WriteStep::of(commands.pingIpp(2)),
            WriteStep::of(commands.errSms()),   WriteStep::of(commands.errAtp()),
            WriteStep::of(commands.errCheck())};
}

WriteSteps writeIdentification(const SettingsCommands &commands)
{
    return {WriteStep::of(commands.qelPwd()),    WriteStep::of(commands.idSet()),
            WriteStep::of(commands.idText(1)),   WriteStep::of(commands.idText(2)),
            WriteStep::of(commands.idIntv()),    WriteStep::of(commands.idKeep())};
}

WriteSteps writeClients(const SettingsCommands &commands)
{
    WriteSteps steps;
    // The four commands of one client stay together before the next client starts, unlike the
    // wait-mode group, which goes command by command.
    for (int client = 1; client <= SettingsCommands::clientCount; ++client) {
        steps << WriteStep::of(commands.clntIpp(client)) << WriteStep::of(commands.clntRsv(client))
              << WriteStep::of(commands.clntSet(client)) << WriteStep::of(commands.clntPrtcl(client));
    }
    return steps;
}

// After each remote client's interface its identification: the permitted
// address in IP mode, the password in password mode; without identification
// the progress moves on as if a command had gone out, so every mode advances
// it by the same amount.
WriteSteps writeServer(const SettingsCommands &commands)
{
    // Read once, so all clients in the list follow the same mode. Any value other than 1 or 2
    // counts as no identification. The group thus has 5 + 2 * clientCount steps in every mode.
    const int mode = commands.serverIdentMode();
    WriteSteps steps{WriteStep::of(commands.srvRccnt()), WriteStep::of(commands.srvPort()),
                     WriteStep::of(commands.srvIdent()), WriteStep::of(commands.srvIpsms()),
                     WriteStep::of(commands.srvIntf(0))};
    for (int client = 1; client <= SettingsCommands::clientCount; ++client) {
        steps << WriteStep::of(commands.srvIntf(client));
        if (mode == 1)
            steps << WriteStep::of(commands.srvRcip(client));
        else if (mode == 2)
            steps << WriteStep::of(commands.srvRcpwd(client));
        else
            steps << WriteStep::progressOnly();
    }
    return steps;
}

// Lines 1 to 3 in their input role (a requested counter reset right after the
// line's pulse width), all eight lines in their output role, then line 4's
// supply and the ADC.
WriteSteps writeGpioAdc(const SettingsCommands &commands)
{
    WriteSteps steps;
    for (int line = 1; line <= SettingsCommands::gpioInputLines; ++line) {
        steps << WriteStep::of(commands.gpioSet(line)) << WriteStep::of(commands.gpioSms(line))
              << WriteStep::of(commands.gpioIfnc(line)) << WriteStep::of(commands.gpioText(line))
              << WriteStep::of(commands.gpioSend(line)) << WriteStep::of(commands.countTau(line));
        if (commands.pulseCounterResetRequested(line))
            steps << WriteStep::of(commands.countState(line));
    }
    for (int line = 1; line <= SettingsCommands::gpioLines; ++line) {
        steps << WriteStep::of(commands.gpioOut(line)) << WriteStep::of(commands.gpioOfnc(line))
              << WriteStep::of(commands.gpioImpulse(line));
    }
    steps << WriteStep::of(commands.gpioVcc4()) << WriteStep::of(commands.adcSet())
          << WriteStep::of(commands.adcSpma()) << WriteStep::of(commands.adcSpmv())
          << WriteStep::of(commands.adcSend());
    return steps;
}

WriteSteps writePorts(const SettingsCommands &commands)
{
    return {WriteStep::of(commands.portMode()),   WriteStep::of(commands.portSet(0)),
            WriteStep::of(commands.portSet(1)),   WriteStep::of(commands.portCapt(0)),
            WriteStep::of(commands.portCapt(1)),  WriteStep::of(commands.portDsize(0)),
            WriteStep::of(commands.portDsize(1)), WriteStep::of(commands.modbusSet0())};
}

WriteSteps writeBluetooth(const SettingsCommands &commands)
{
    return {WriteStep::of(commands.btSet())};
}

WriteSteps writeUps(const SettingsCommands &commands, int modelCode)
{
    // An empty list adds nothing when it is appended, so settingsSequence can call this group for
    // every model without a condition of its own.
    if (!upsApplies(modelCode, commands.hardwareVersion()))
        return {};
    return {WriteStep::of(commands.upsSms()), WriteStep::of(commands.upsSend())};
}

WriteSteps writeLeaderByte(const SettingsCommands &commands, int modelCode, int softwareBuild)
{
    if (!leaderByteApplies(modelCode, softwareBuild))
        return {};
    return {WriteStep::of(commands.lbCode()), WriteStep::of(commands.lbDelay())};
}

// From the PC's clock the command is made when it is sent, not when the
// write is planned.
WriteSteps writeClock(const SettingsCommands &commands)
{
    // The step is filled with the time of planning in either case; changing the kind to PcClock is
    // what marks that command as one to be made anew. The control-character search looks only at
    // Command steps and so skips a PcClock one.
    WriteStep step = WriteStep::of(commands.rtcSet(QDateTime::currentDateTime()));
    if (commands.clockFromPc())
        step.kind = WriteStep::PcClock;
    return {step};
}

WriteSteps writeBootSet()
{
    return {WriteStep::bare("boot_set", 1, bootSetTimeoutFactor)};
}

WriteSteps replaceFactorySoftware()
{
    // Two CRs end this command, where the others have one. It also brings its own failure text,
    // which replaces the common one if the write stops here.
    WriteStep step = WriteStep::bare("frm_replace", 2, factorySoftwareTimeoutFactor);
    step.failureText = QStringLiteral("WRITE Replace Factory Software ERROR");
    step.logLine = QStringLiteral("Perform replacing factory software...");
    return {step};
}

WriteSteps settingsSequence(const SettingsCommands &commands, const WriteTarget &target)
{
    WriteSteps steps;
    // An empty password means no change was asked for; sending the command anyway would carry an
    // empty value.
    if (!target.newServicePassword.isEmpty())
        steps << writeNewServicePassword(target.newServicePassword);
    // The order of this chain is the order on the line, so moving a group changes the write
    // itself. The boot command must stay behind all settings groups.
    steps << writeEvents(commands) << writePhoneBook(commands) << writeCsd(commands) << writeWatchdog(commands)
          << writeSms(commands, target.smsPassword) << writeWaitMode(commands)
          << writeSim(commands, target.modelCode) << writeConnectionControl(commands)
          << writeIdentification(commands) << writeClients(commands) << writeServer(commands)
          << writeGpioAdc(commands) << writePorts(commands) << writeBluetooth(commands)
          << writeUps(commands, target.modelCode)
          << writeLeaderByte(commands, target.modelCode, target.softwareBuild) << writeClock(commands)
          << writeBootSet();
    // Appended after the boot command, which makes it the last step of the plan.
    if (target.update1xTo2x)
        steps << replaceFactorySoftware();
    return steps;
}

} // namespace WriteGroups

bool holdsControlCharacter(const QByteArray &value)
{
    for (const char byte : value) {
        // Plain char may be signed, and then bytes from 0x80 up would be negative and pass as
        // below 0x20. The cast keeps UTF-8 text acceptable: 0xD0 is compared as 208, not as -48.
        const auto code = static_cast<unsigned char>(byte);
        if (code < 0x20 || code == 0x7f)
            return true;
    }
    return false;
}

// The result points into the given list, so it holds only while that list exists and is not
// changed.
const WriteStep *firstStepWithControlCharacter(const WriteSteps &steps)
{
    for (const WriteStep &step : steps) {
        // Only the value is searched; the closing CRs in the bytes are wanted.
        if (step.kind == WriteStep::Command && holdsControlCharacter(step.value))
            return &step;
    }
    return nullptr;
}

QString shownValue(const QString &setting, const QByteArray &value)
{
    // Masking comes first, so no part of a secret, not even its length or an escaped character, is
    // derived from the value.
    if (isSecretKey(setting))
        return maskedValue;
    QString shown;
    // Decoding before escaping keeps multi-byte characters whole; bytes that are not valid UTF-8
    // appear as replacement characters.
    for (const QChar character : QString::fromUtf8(value)) {
        // CR and LF get their familiar short forms, other control characters two hex digits padded
        // with a zero: a tab, code 9, is shown as \x09 and DEL as \x7f.
        const ushort code = character.unicode();
        if (character == QLatin1Char('\r'))
            shown += QStringLiteral("\\r");
        else if (character == QLatin1Char('\n'))
            shown += QStringLiteral("\\n");
        else if (code < 0x20 || code == 0x7f)
            shown += QStringLiteral("\\x%1").arg(code, 2, 16, QLatin1Char('0'));
        else
            shown += character;
    }
    return shown;
}
