/*
 * Defines tables of source texts that are translated only when they are used. QT_TRANSLATE_NOOP
 * leaves the literal as it is and merely lets lupdate find it, so an entry is the lookup key and
 * not the translated text. A reader picks an entry by index or code and passes it to translate()
 * with the context it is marked with here. If text or context differs from the catalogue,
 * translate() returns the source text unchanged.
 */
#include "dynamictexts.h"

#include <QtGlobal>

namespace DynamicTexts {

// The rows ascend by code, and a code occurs once. A name need not be unique: 25099 and 43701
// carry the same one, so a name cannot be turned back into a code.
const OperatorName operatorNames[8] = {
    {25001, QT_TRANSLATE_NOOP("MainWindow", "MTS")},
    {25002, QT_TRANSLATE_NOOP("MainWindow", "Megafon")},
    {25011, QT_TRANSLATE_NOOP("MainWindow", "Yota")},
    {25020, QT_TRANSLATE_NOOP("MainWindow", "Tele2")},
    {25037, QT_TRANSLATE_NOOP("MainWindow", "SkyLink")},
    {25039, QT_TRANSLATE_NOOP("MainWindow", "Rostelecom")},
    {25099, QT_TRANSLATE_NOOP("MainWindow", "Beeline")},
    {43701, QT_TRANSLATE_NOOP("MainWindow", "Beeline")},
};

const char *const gpioActions[16] = {
    QT_TRANSLATE_NOOP("MainWindow", "Set GPIO1 to \"1\""),
    QT_TRANSLATE_NOOP("MainWindow", "Set GPIO1 to \"0\""),
    QT_TRANSLATE_NOOP("MainWindow", "Set GPIO2 to \"1\""),
    QT_TRANSLATE_NOOP("MainWindow", "Set GPIO2 to \"0\""),
    QT_TRANSLATE_NOOP("MainWindow", "Set GPIO3 to \"1\""),
    QT_TRANSLATE_NOOP("MainWindow", "Set GPIO3 to \"0\""),
    QT_TRANSLATE_NOOP("MainWindow", "Set GPO4 to \"1\""),
    QT_TRANSLATE_NOOP("MainWindow", "Set GPO4 to \"0\""),
    QT_TRANSLATE_NOOP("MainWindow", "Set DCD to \"1\""),
    QT_TRANSLATE_NOOP("MainWindow", "Set DCD to \"0\""),
    QT_TRANSLATE_NOOP("MainWindow", "Set DSR to \"1\""),
    QT_TRANSLATE_NOOP("MainWindow", "Set DSR to \"0\""),
    QT_TRANSLATE_NOOP("MainWindow", "Set CTS to \"1\""),
    QT_TRANSLATE_NOOP("MainWindow", "Set CTS to \"0\""),
    QT_TRANSLATE_NOOP("MainWindow", "Set RING to \"1\""),
    QT_TRANSLATE_NOOP("MainWindow", "Set RING to \"0\""),
};

// Day d is at index d - 1, so day 31 is at 30. The texts are written out because lupdate cannot
// extract a key assembled from a number. With fewer texts than the stated size the remaining
// pointers would be null, while one too many would not compile.
const char *const monthDays[31] = {
    QT_TRANSLATE_NOOP("EventSchedule", "Day 1/"),
    QT_TRANSLATE_NOOP("EventSchedule", "Day 2/"),
    QT_TRANSLATE_NOOP("EventSchedule", "Day 3/"),
    QT_TRANSLATE_NOOP("EventSchedule", "Day 4/"),
    QT_TRANSLATE_NOOP("EventSchedule", "Day 5/"),
    QT_TRANSLATE_NOOP("EventSchedule", "Day 6/"),
    QT_TRANSLATE_NOOP("EventSchedule", "Day 7/"),
    QT_TRANSLATE_NOOP("EventSchedule", "Day 8/"),
    QT_TRANSLATE_NOOP("EventSchedule", "Day 9/"),
    QT_TRANSLATE_NOOP("EventSchedule", "Day 10/"),
    QT_TRANSLATE_NOOP("EventSchedule", "Day 11/"),
    QT_TRANSLATE_NOOP("EventSchedule", "Day 12/"),
    QT_TRANSLATE_NOOP("EventSchedule", "Day 13/"),
    QT_TRANSLATE_NOOP("EventSchedule", "Day 14/"),
    QT_TRANSLATE_NOOP("EventSchedule", "Day 15/"),
    QT_TRANSLATE_NOOP("EventSchedule", "Day 16/"),
    QT_TRANSLATE_NOOP("EventSchedule", "Day 17/"),
    QT_TRANSLATE_NOOP("EventSchedule", "Day 18/"),
    QT_TRANSLATE_NOOP("EventSchedule", "Day 19/"),
    QT_TRANSLATE_NOOP("EventSchedule", "Day 20/"),
    QT_TRANSLATE_NOOP("EventSchedule", "Day 21/"),
    QT_TRANSLATE_NOOP("EventSchedule", "Day 22/"),
    QT_TRANSLATE_NOOP("EventSchedule", "Day 23/"),
    QT_TRANSLATE_NOOP("EventSchedule", "Day 24/"),
    QT_TRANSLATE_NOOP("EventSchedule", "Day 25/"),
    QT_TRANSLATE_NOOP("EventSchedule", "Day 26/"),
    QT_TRANSLATE_NOOP("EventSchedule", "Day 27/"),
    QT_TRANSLATE_NOOP("EventSchedule", "Day 28/"),
    QT_TRANSLATE_NOOP("EventSchedule", "Day 29/"),
    QT_TRANSLATE_NOOP("EventSchedule", "Day 30/"),
    QT_TRANSLATE_NOOP("EventSchedule", "Day 31/"),
};

// Monday is at index 0, whereas QDate::dayOfWeek() counts it as 1, so such a number needs 1
// subtracted.
const char *const weekDays[7] = {
    QT_TRANSLATE_NOOP("EventSchedule", "Mon/"),
    QT_TRANSLATE_NOOP("EventSchedule", "Tue/"),
    QT_TRANSLATE_NOOP("EventSchedule", "Wed/"),
    QT_TRANSLATE_NOOP("EventSchedule", "Thu/"),
    QT_TRANSLATE_NOOP("EventSchedule", "Fri/"),
    QT_TRANSLATE_NOOP("EventSchedule", "Sat/"),
    QT_TRANSLATE_NOOP("EventSchedule", "Sun/"),
};
// The closing slash is part of the key in these three as well; without it the lookup would miss.
const char *const evenDays = QT_TRANSLATE_NOOP("EventSchedule", "Even days/");
const char *const oddDays = QT_TRANSLATE_NOOP("EventSchedule", "Odd days/");
const char *const everyDay = QT_TRANSLATE_NOOP("EventSchedule", "Every day/");

// Client n is at index n - 1.
const char *const clientHeaders[5] = {
    QT_TRANSLATE_NOOP("ClientSettings", "Client 1"),
    QT_TRANSLATE_NOOP("ClientSettings", "Client 2"),
    QT_TRANSLATE_NOOP("ClientSettings", "Client 3"),
    QT_TRANSLATE_NOOP("ClientSettings", "Client 4"),
    QT_TRANSLATE_NOOP("ClientSettings", "Client 5"),
};

// The catalogues keep these two, though no code asks for them any more.
[[maybe_unused]] const char *const retiredTexts[2] = {
    QT_TRANSLATE_NOOP("MainWindow", "Server connect"),
    QT_TRANSLATE_NOOP("MainWindow", "Server disconnect"),
};

} // namespace DynamicTexts
