/*
 * Names the settings-file entries of the server access and checks the values meant for them. The
 * key functions hand a connection number to SetFileKey, and allKeys() runs through them. Both
 * parse functions empty *target before any test and fill it only at the end, so a refused value
 * leaves no partial result; value must therefore not be the string target points to.
 */
#include "serveraccessvalues.h"

#include "app/setfilekeys.h"

#include <QRegExp>

namespace ServerAccess {

namespace {

// Appends one finished part of an address; false when it is empty or too big.
bool appendPart(QString *part, QString *result)
{
    // Empty means a dot at the start or end, or two in a row as in "10..0.1".
    if (part->isEmpty())
        return false;
    // The caller lets in at most three digits, so toInt() cannot overflow; going through the
    // number turns "007" into "7".
    const int value = part->toInt();
    if (value > 255)
        return false;
    result->append(QString::number(value));
    part->clear();
    return true;
}

} // namespace

QString identifierKey()
{
    return QLatin1String(SetFileKey::srvIdent);
}

QString interfaceKey(int n)
{
    return SetFileKey::numbered(SetFileKey::srvIntf, n);
}

QString ipSwitchKey(int n)
{
    return SetFileKey::numbered(SetFileKey::srvIpSwitch, n);
}

QString shownIpKey(int n)
{
    return SetFileKey::numbered(SetFileKey::srvIpShown, n);
}

QString ipInForceKey(int n)
{
    return SetFileKey::numbered(SetFileKey::srvIpInForce, n);
}

QString committedIpKey(int n)
{
    return SetFileKey::numbered(SetFileKey::srvIpCommitted, n);
}

QString passwordSwitchKey(int n)
{
    return SetFileKey::numbered(SetFileKey::srvPwdSwitch, n);
}

QString shownPasswordKey(int n)
{
    return SetFileKey::numbered(SetFileKey::srvPwdShown, n);
}

QString passwordInForceKey(int n)
{
    return SetFileKey::numbered(SetFileKey::srvPwdInForce, n);
}

QString committedPasswordKey(int n)
{
    return SetFileKey::numbered(SetFileKey::srvPwdCommitted, n);
}

QStringList allKeys()
{
    QStringList keys{identifierKey()};
    using KeyOf = QString (*)(int);
    // Ordered by kind, not by connection: one key and nine groups of five make 46.
    const KeyOf groups[] = {interfaceKey,      ipSwitchKey,        shownIpKey,         ipInForceKey,
                            committedIpKey,    passwordSwitchKey,  shownPasswordKey,   passwordInForceKey,
                            committedPasswordKey};
    for (KeyOf keyOf : groups) {
        for (int n = 1; n <= connectionCount; ++n)
            keys << keyOf(n);
    }
    return keys;
}

bool parseIpIdentifier(const QString &value, QString *target, int accept, int identifierType)
{
    target->clear();
    if (value.size() <= 6 || accept == 0)
        return false;
    QString part;
    QString result;
    int dots = 0;
    for (const QChar c : value) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            if (part.size() == 3)
                return false;
            part.append(c);
        } else if (c == QLatin1Char('.')) {
            // The fourth dot ends the parse, so "1.2.3.4.5" fails before its last part is read.
            if (!appendPart(&part, &result) || ++dots > 3)
                return false;
            result.append(QLatin1Char('.'));
        } else {
            return false;
        }
    }
    // No dot follows the last part, so it is appended here; "100.200" passes the length test but
    // fails with its single dot.
    if (!appendPart(&part, &result) || dots < 3)
        return false;
    if (identifierType == ByIp && value == QLatin1String("0.0.0.0"))
        return false;
    *target = result;
    return true;
}

bool parsePasswordIdentifier(const QString &value, QString *target, int accept)
{
    target->clear();
    if (accept == 0 || value.isEmpty())
        return false;
    for (const QChar c : value) {
        // A space passes; a tab or an accented letter refuses the whole value.
        if (c.unicode() < 32 || c.unicode() > 126)
            return false;
    }
    *target = value;
    return true;
}

QString ipAddressPattern()
{
    // Stricter than parseIpIdentifier() on leading zeros: "01" matches, "001" fits no alternative.
    const QString part = QStringLiteral("([0-9]{1,2}|25[0-5]|2[0-4][0-9]|1[0-9][0-9])");
    const QString dot = QStringLiteral("[.]{1}");
    return part + dot + part + dot + part + dot + part;
}

bool isCompleteIpAddress(const QString &text)
{
    const QRegExp address(ipAddressPattern(), Qt::CaseSensitive, QRegExp::RegExp);
    return address.exactMatch(text);
}

} // namespace ServerAccess
