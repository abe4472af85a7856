#pragma once

#include <QString>

// Free texts (names, SMS texts) travel to the modem as four upper-case hex digits
// per UTF-16 code unit: "abc" is "006100620063".
QString toUcs2Hex(const QString &text);

// Groups of four hex digits back to text; one to three digits left over at the
// end are ignored.
QString fromUcs2Hex(const QString &hex);
