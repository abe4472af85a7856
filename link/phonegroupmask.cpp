/*
 * Converts a phone group between its stored number and a member list, with number T at index T - 1
 * and bit T - 1.
 */
#include "phonegroupmask.h"

#include "commandvalues.h"

QVector<bool> phoneGroupMembers(const QString &value)
{
    // "5" becomes 00000000000101, so numbers 1 and 3 are members.
    const QString digits = QString::number(decimalValue(value), 2).rightJustified(phoneBookNumbers, QLatin1Char('0'));
    QVector<bool> members(phoneBookNumbers, false);
    // The leftmost digit is number 14.
    for (int k = 0; k < phoneBookNumbers; ++k)
        members[phoneBookNumbers - 1 - k] = digits.at(k) != QLatin1Char('0');
    return members;
}

int phoneGroupMask(const QVector<bool> &members)
{
    int mask = 0;
    // Entries past index 13 are ignored; missing ones leave their bits clear.
    for (int number = 0; number < phoneBookNumbers && number < members.size(); ++number) {
        if (members.at(number))
            mask |= 1 << number;
    }
    return mask;
}
