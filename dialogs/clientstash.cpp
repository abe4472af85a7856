/*
 * Names the client keys, copies them between the main and the working copy in one settings file,
 * and tells whether a client's two copies differ. Copying and comparing both build their keys with
 * name and stashedName, so the copies stay parallel. The overloads that take a QSettings leave
 * opening and syncing to the caller; the others open the file themselves, and those that copy also
 * sync it and return the result.
 */
#include "clientstash.h"

#include "app/setfile.h"
#include "app/setfilekeys.h"

namespace ClientKeys {

namespace {

// Indexed by Key, so the order has to follow the enum: ReserveOn is 5 and finds clntEnRes. A key
// added to the enum without a pattern here would leave a null pointer.
const char *const patterns[KeyCount] = {SetFileKey::clntIp,        SetFileKey::clntPort,  SetFileKey::clntIpRes,
                                        SetFileKey::clntPortRes,   SetFileKey::clntInterface, SetFileKey::clntEnRes,
                                        SetFileKey::clntEnc,       SetFileKey::clntPrtcl};

} // namespace

QString name(Key key, int client)
{
    return SetFileKey::clientKey(patterns[key], client);
}

QString stashedName(Key key, int client)
{
    // QSettings reads the slash as the border between group and key.
    return stashGroup() + QLatin1Char('/') + name(key, client);
}

QStringList names(int client)
{
    QStringList keys;
    for (int key = 0; key < KeyCount; ++key)
        keys << name(Key(key), client);
    return keys;
}

QStringList allNames()
{
    // Client by client, eight keys each: the Port of client 2 is at index 9.
    QStringList keys;
    for (int client = 1; client <= clientCount; ++client)
        keys << names(client);
    return keys;
}

QString stashGroup()
{
    return QLatin1String(SetFileKey::clientStashGroup);
}

} // namespace ClientKeys

namespace {

using ClientKeys::Key;

// Only a key that differs is written, so a copy that changes nothing leaves
// the file as it is.
void copyKey(QSettings &setFile, const QString &from, const QString &to)
{
    // A missing key reads as an invalid value, and the target key is then removed so that no old
    // value stays behind.
    const QVariant value = setFile.value(from);
    if (!value.isValid()) {
        if (setFile.contains(to))
            setFile.remove(to);
    } else if (setFile.value(to) != value)
        setFile.setValue(to, value);
}

// The value as the key means it: hosts as text, switches as booleans, the
// rest as numbers.
QVariant normalised(Key key, const QVariant &value)
{
    if (!value.isValid())
        return value;
    switch (key) {
    case ClientKeys::Host:
    case ClientKeys::ReserveHost:
        return value.toString();
    case ClientKeys::ReserveOn:
    case ClientKeys::Encapsulation:
        // "1", "true" and true become equal here, as do "0", "false" and false.
        return value.toBool();
    default: {
        bool isNumber = false;
        // " 5009 " and 5009 both become the number 5009.
        const int number = value.toString().trimmed().toInt(&isNumber);
        // Text that is no number stays text, so two different texts still differ.
        return isNumber ? QVariant(number) : QVariant(value.toString());
    }
    }
}

bool differs(const QSettings &setFile, Key key, int client)
{
    return normalised(key, setFile.value(ClientKeys::name(key, client)))
            != normalised(key, setFile.value(ClientKeys::stashedName(key, client)));
}

} // namespace

void stashClients(QSettings &setFile)
{
    for (int client = 1; client <= ClientKeys::clientCount; ++client) {
        for (int key = 0; key < ClientKeys::KeyCount; ++key)
            copyKey(setFile, ClientKeys::name(Key(key), client), ClientKeys::stashedName(Key(key), client));
    }
}

bool stashClients()
{
    auto setFile = openSetFile();
    stashClients(*setFile);
    return syncSettingsFile(*setFile);
}

void unstashClients(QSettings &setFile)
{
    // A key missing in the working copy is removed from the main one, so the working copy has to
    // be filled by stashClients before this runs.
    for (int client = 1; client <= ClientKeys::clientCount; ++client) {
        for (int key = 0; key < ClientKeys::KeyCount; ++key)
            copyKey(setFile, ClientKeys::stashedName(Key(key), client), ClientKeys::name(Key(key), client));
    }
}

bool unstashClients()
{
    auto setFile = openSetFile();
    unstashClients(*setFile);
    return syncSettingsFile(*setFile);
}

bool isClientChanged(const QSettings &setFile, int client)
{
    if (client < 1 || client > ClientKeys::clientCount)
        return false;
    if (differs(setFile, ClientKeys::Host, client) || differs(setFile, ClientKeys::Port, client))
        return true;
    // The switch is read from the main copy. With it off there and on in the working copy, the
    // client still counts as changed, through ReserveOn in the loop below.
    if (setFile.value(ClientKeys::name(ClientKeys::ReserveOn, client)).toBool()
        && (differs(setFile, ClientKeys::ReserveHost, client) || differs(setFile, ClientKeys::ReservePort, client)))
        return true;
    for (Key key : {ClientKeys::Interface, ClientKeys::ReserveOn, ClientKeys::Encapsulation, ClientKeys::Protocol}) {
        if (differs(setFile, key, client))
            return true;
    }
    return false;
}

bool isClientChanged(int client)
{
    const auto setFile = openSetFile();
    return isClientChanged(*setFile, client);
}
