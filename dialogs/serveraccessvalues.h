#pragma once

#include <QString>
#include <QStringList>

// The server-access settings outside their dialog: the keys of set_file.ini
// that hold them and the checks of the values the modem or a settings file
// hands over. The dialog, the settings reader, the snapshot and the writers
// all use these, so each name and each rule exists once.
namespace ServerAccess {

constexpr int connectionCount = 5;

// Identification required of a connecting client.
enum Identification { WithoutIdentifier = 0, ByIp = 1, ByPassword = 2 };

// set_file.ini keys, general section; n is the server connection, 1 to 5.
// "Shown" keys hold the dialog's widgets, "committed" keys its members (the
// values in force, which the writers send).
QString identifierKey();                // srv_ident: the identification shown
QString interfaceKey(int n);            // srv_intfN: serial interface shown, 0 RS485, 1 RS232
QString ipSwitchKey(int n);             // srv_ip_ident_onN: IP switch shown
QString shownIpKey(int n);              // srv_ip_identN: IP field shown
QString ipInForceKey(int n);            // srv_enable_ip_N: committed IP check in force
QString committedIpKey(int n);          // srv_ip_ident_N: committed address
QString passwordSwitchKey(int n);       // srv_pwd_ident_onN
QString shownPasswordKey(int n);        // srv_pwd_identN
QString passwordInForceKey(int n);      // srv_enable_pwd_N
QString committedPasswordKey(int n);    // srv_pwd_ident_N

// The 46 keys in the order the dialog's snapshot writes them.
QStringList allKeys();

// A value of at$srv_rcipN. accept is non-zero only while the identification
// just stored is by IP address; identifierType is that identification. True
// with the address, normalised (no leading zeros), in *target; otherwise
// *target is empty. "0.0.0.0" as received marks a connection without an
// allowed address while the identification is by IP.
bool parseIpIdentifier(const QString &value, QString *target, int accept, int identifierType);

// A value of at$srv_rcpwdN. accept as above for the identification by
// password. True with the value in *target when it is printable ASCII and not
// empty; otherwise *target is empty.
bool parsePasswordIdentifier(const QString &value, QString *target, int accept);

// The pattern of the IP fields: four decimal parts 0 to 255 joined by dots.
// Typing is refused where it cannot lead to a match.
QString ipAddressPattern();

// The whole text matches the pattern: an address still being typed
// ("192.168.") is not complete.
bool isCompleteIpAddress(const QString &text);

} // namespace ServerAccess
