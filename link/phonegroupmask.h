#pragma once

#include <QString>
#include <QVector>

// Which of the 14 phone-book numbers belong to one phone group, as the modem
// stores it (at$group_telG=): a decimal number whose bit T - 1 stands for
// number T.
constexpr int phoneBookNumbers = 14;

// Members by number (index 0 is number 1) from the stored value. The value is
// written in base 2 and padded to 14 digits; a longer one (16384 and above)
// keeps its 14 leading digits. An empty or non-numeric value has no members.
QVector<bool> phoneGroupMembers(const QString &value);

// The value to store for the members (index 0 is number 1).
int phoneGroupMask(const QVector<bool> &members);
