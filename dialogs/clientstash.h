#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

// The five client connections in set_file.ini. Each client N (1 to 5) has
// eight keys, each a pattern of SetFileKey with the digit N, kept twice: the
// main copy in the general section (what the modem or a settings file last
// gave; the writers send it) and the working copy in the group
// SetFileKey::clientStashGroup (what the client dialog loads and saves).
// Values may be stored as text or as numbers and booleans; every comparison
// converts them by what the key holds, so a port "5009" equals the port 5009.
namespace ClientKeys {

constexpr int clientCount = 5;

// In the order every operation handles them.
enum Key { Host, Port, ReserveHost, ReservePort, Interface, ReserveOn, Encapsulation, Protocol, KeyCount };

QString name(Key key, int client);              // the key of one client
QString stashedName(Key key, int client);       // the same key in the working copy's group
QStringList names(int client);                  // the eight keys of one client, in order
QStringList allNames();                         // the 40 keys, clients 1 to 5
QString stashGroup();                           // the working copy's group

} // namespace ClientKeys

// Main copy → working copy, for all 40 keys (a key missing in the main copy
// is removed from the working copy). Afterwards no client counts as changed.
// False when set_file.ini could not be written (a Warning names it).
bool stashClients();
void stashClients(QSettings &setFile);

// Working copy → main copy, before the writers read the main copy.
bool unstashClients();
void unstashClients(QSettings &setFile);

// Client 1 to 5 differs between the two copies. The reserve host and port
// count only while the main copy has the reserve on; another client number
// gives false.
bool isClientChanged(int client);
bool isClientChanged(const QSettings &setFile, int client);
