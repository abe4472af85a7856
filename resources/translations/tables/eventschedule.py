# The schedule dialog of an event row, and the parts of the schedule
# description that it returns for the row.
#
#  source text, Russian, English (a comment names the code that asks)

context('EventSchedule')

for day in range(1, 32):   # the month-day buttons
    held(str(day))
held(":")
tr("CANCEL", "ОТМЕНА", SAME)
for day in range(1, 32):   # schedule description, one key per day
    tr('Day %d/' % day, 'День %d/' % day, SAME)
tr("Day of the month", "День месяца", SAME)
tr("Day of the week", "День недели", SAME)
held("Dialog")  # window title
tr("Even days", "Четные дни", SAME)
tr("Even days/", "Чётные дни/", SAME)  # schedule description
tr("Even/odd days of the month", "Четныe/нечетныe дни месяца", SAME)
tr("Every day", "Каждый день", SAME)
tr("Every day/", "Каждый день/", SAME)  # schedule description
tr("Fr", "Пт", SAME)
tr("Fri/", "Пт/", SAME)  # schedule description
held("HH")
tr("Mo", "Пн", SAME)
tr("Mon/", "Пн/", SAME)  # schedule description
tr("Odd days", "Нечетные дни", SAME)
tr("Odd days/", "Нечётные дни/", SAME)  # schedule description
tr("Odd/even day of the month", "Четныe/нечетныe дни месяца", "Even/odd days of the month")
tr("SAVE", "СОХРАНИТЬ", SAME)
tr("Sa", "Сб", SAME)
tr("Sat/", "Сб/", SAME)  # schedule description
tr("Su", "Вс", SAME)
tr("Sun/", "Вс/", SAME)  # schedule description
tr("Th", "Чт", SAME)
tr("The calendar", "Расписание", "Schedule")
tr("Thu/", "Чт/", SAME)  # schedule description
tr("Tu", "Вт", SAME)
tr("Tue/", "Вт/", SAME)  # schedule description
tr("We", "Ср", SAME)
tr("Wed/", "Ср/", SAME)  # schedule description
held("mm")
