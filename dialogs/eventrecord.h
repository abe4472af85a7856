#pragma once

#include <QString>

// The text a schedule shows in its event row, for example "Wed/08:05": the
// day part ("Every day/", "Mon/" … "Sun/", "Even days/", "Odd days/",
// "Day 1/" … "Day 31/"; empty for a day number out of range) followed by the
// time when it is a valid one. Translated in the context "EventSchedule".
QString scheduleDescription(int weekDay, int monthDay, int hour, int minute);

// One event row's record, as at$rtc_eventN carries it: the type and the
// parameter, then when the event runs. The rows keep theirs as plain values;
// the event page, the settings reader, the snapshot and the writers read and
// write them without any dialog.
struct EventRecord
{
    int eventType = 0;
    int eventParam = 0;
    int scheduleMode = 0;     // week day 1 Monday … 7 Sunday; 0 not weekly
    int scheduleDays = 0;     // month day 1 … 31, 32 even days, 33 odd days; 0 none
    int scheduleHour = 0;
    int scheduleMinute = 0;

    QString scheduleText() const
    {
        return scheduleDescription(scheduleMode, scheduleDays, scheduleHour, scheduleMinute);
    }

    bool sameScheduleAs(const EventRecord &other) const
    {
        return scheduleMode == other.scheduleMode && scheduleDays == other.scheduleDays
                && scheduleHour == other.scheduleHour && scheduleMinute == other.scheduleMinute;
    }
};
