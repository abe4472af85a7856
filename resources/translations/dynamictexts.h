#pragma once

// Texts that the code looks up by a key it builds or picks at run time, so
// that lupdate cannot see them where they are used. Each is marked here for
// extraction; look one up with QCoreApplication::translate(context, text).

namespace DynamicTexts {

// Context "MainWindow": the mobile network names by operator code.
struct OperatorName
{
    int code;
    const char *name;
};
extern const OperatorName operatorNames[8];

// Context "MainWindow": the GPIO actions of the event rows, in item order.
extern const char *const gpioActions[16];

// Context "EventSchedule": the first part of a schedule description.
extern const char *const monthDays[31];   // "Day 1/" to "Day 31/"
extern const char *const weekDays[7];     // "Mon/" to "Sun/"
extern const char *const evenDays;        // "Even days/"
extern const char *const oddDays;         // "Odd days/"
extern const char *const everyDay;        // "Every day/"

// Context "ClientSettings": the dialog's header for clients 1 to 5.
extern const char *const clientHeaders[5];

} // namespace DynamicTexts
