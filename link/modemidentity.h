#pragma once

#include <QString>

struct SerialPortEntry;

// What the modem's identity answers mean, apart from any window.

// A listed port is worth probing when it has a description, a "COM" name and a
// description that speaks of USB (capitals), STM or ORV (any case).
bool isModemPortCandidate(const SerialPortEntry &port);

// Model codes: 0 none, 21 OrvKa, 31 OrvLo, 41 OrvMi, 42 OrvNu.
enum ModelCode { NoModel = 0, ModelOrvKa = 21, ModelOrvLo = 31, ModelOrvMi = 41, ModelOrvNu = 42 };

// The model named by the first line of a name answer (the text after
// "^ORV_NAME:"); the answer must hold its final "OK". On a hit the line goes to
// name; otherwise name is left as it was and 0 is returned.
int modelNumberFromName(const QString &answer, QString *name);

// The name's part before its first ".", in lower case.
QString modelPrefixOf(const QString &deviceName);

// The value of an answer line: the text between its marker and the next CR.
QString valueAfterMarker(const QString &answer, const QString &marker);

// The software version with every "-" and "." removed, read as a decimal
// number; 0 when that is not a number within the 32-bit signed range.
int softwareVersionNumberFrom(const QString &version);
int softwareBuildOf(int softwareVersionNumber);

// Software numbers that decide what a modem can do.
constexpr int interfaceConverterMinVersion = 13013158;   // greater enables the converter switch
constexpr int statusPollMinVersion = 19999999;           // greater: the modem answers status polls
constexpr int leaderByteMinBuild = 97999;                // greater shows the leader-byte settings

// Whether the UPS settings (`ups_sms`, `ups_send`) apply: to no modem (a file
// loaded without one keeps and compares everything), to OrvMi and OrvNu, and to
// OrvKa from hardware 8.0. An unknown hardware version (NaN) is below 8.0.
bool upsApplies(int modelCode, float hardwareVersion);

// Whether the leader-byte settings (`lb_code`, `lb_delay`) apply: to no modem,
// and to a modem whose software build is above leaderByteMinBuild.
bool leaderByteApplies(int modelCode, int softwareBuild);
