#pragma once

#include "settingscommands.h"

#include <QByteArray>
#include <QList>
#include <QString>

// One step of a settings write as the writer's sender performs it.
struct WriteStep
{
    enum Kind {
        Command,      // send `bytes`
        ProgressOnly, // no command, but the progress moves as if one was accepted
        PcClock,      // the clock command, made from the PC's clock when it is sent
    };

    Kind kind = Command;
    QString setting;     // the key the command sets (or the command's name)
    QByteArray value;    // what follows the "="
    QByteArray bytes;    // as it goes on the line, its CR included
    int timeoutFactor = 1; // the time-out per attempt in commands' time-outs
    QString failureText; // the write's result text when this step stops it; empty: the common one
    QString logLine;     // logged (Debug) right before the command goes out

    static WriteStep of(const WriteCommand &command);
    // A command without "=" and value, ended by `crs` carriage returns.
    static WriteStep bare(const char *name, int crs, int timeoutFactor = 1);
    static WriteStep progressOnly();
};
using WriteSteps = QList<WriteStep>;

// What the write needs besides set_file.ini: the modem it goes to and the
// passwords handed over with the request.
struct WriteTarget
{
    int modelCode = 0;
    int softwareBuild = 0;
    QByteArray newServicePassword;
    QByteArray smsPassword;
    bool update1xTo2x = false;
};

// The groups of a settings write, each built from the stored settings without
// a port, in the order the modem gets them.
namespace WriteGroups {

// With the usual 5 s a command: 10 s for the boot command, a minute for the
// factory software.
constexpr int bootSetTimeoutFactor = 2;
constexpr int factorySoftwareTimeoutFactor = 12;

WriteSteps writeNewServicePassword(const QByteArray &password);
WriteSteps writeEvents(const SettingsCommands &commands);
WriteSteps writePhoneBook(const SettingsCommands &commands);
WriteSteps writeCsd(const SettingsCommands &commands);
WriteSteps writeWatchdog(const SettingsCommands &commands);
WriteSteps writeSms(const SettingsCommands &commands, const QByteArray &smsPassword);
WriteSteps writeWaitMode(const SettingsCommands &commands);
WriteSteps writeSim(const SettingsCommands &commands, int modelCode);
WriteSteps writeConnectionControl(const SettingsCommands &commands);
WriteSteps writeIdentification(const SettingsCommands &commands);
WriteSteps writeClients(const SettingsCommands &commands);
WriteSteps writeServer(const SettingsCommands &commands);
WriteSteps writeGpioAdc(const SettingsCommands &commands);
WriteSteps writePorts(const SettingsCommands &commands);
WriteSteps writeBluetooth(const SettingsCommands &commands);
WriteSteps writeUps(const SettingsCommands &commands, int modelCode);
WriteSteps writeLeaderByte(const SettingsCommands &commands, int modelCode, int softwareBuild);
WriteSteps writeClock(const SettingsCommands &commands);
WriteSteps writeBootSet();
WriteSteps replaceFactorySoftware();

// Everything the write sends between switching the modem's debug output off
// (and the reset after a firmware change) and switching it on again: the new
// service password, every page in its fixed order, the clock, the boot command
// and, after a firmware change from 1.x to 2.x, the factory-software
// replacement.
WriteSteps settingsSequence(const SettingsCommands &commands, const WriteTarget &target);

} // namespace WriteGroups

// A value the modem would take for more than one command: a byte below 0x20 or
// DEL (a CR ends the command and starts another).
bool holdsControlCharacter(const QByteArray &value);
// The first step whose value holds one; null when none does.
const WriteStep *firstStepWithControlCharacter(const WriteSteps &steps);
// A value as a message may show it: masked when it is a secret, control
// characters escaped.
QString shownValue(const QString &setting, const QByteArray &value);
