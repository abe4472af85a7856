/*
 * Converts text to and from hex one UTF-16 unit at a time, so a surrogate pair becomes two groups.
 */
#include "ucs2hex.h"

QString toUcs2Hex(const QString &text)
{
    QString hex;
    hex.reserve(text.size() * 4);
    for (const QChar unit : text)
        hex += QStringLiteral("%1").arg(unit.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    return hex;
}

QString fromUcs2Hex(const QString &hex)
{
    const QByteArray latin = hex.toLatin1();
    QString text;
    text.reserve(latin.size() / 4);
    // A group that is not valid hex parses as 0 and adds a null character; no error is reported.
    for (int at = 0; at + 4 <= latin.size(); at += 4)
        text += QChar(ushort(latin.mid(at, 4).toUShort(nullptr, 16)));
    return text;
}
