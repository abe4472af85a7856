// The schedule of one event row: numbers to widgets and text, widgets back to
// numbers, a record shown alike whatever the dialog showed before, and what
// closing the dialog keeps.
#include "dialogfixture.h"
#include "dialogs/eventschedule.h"
#include "resources/initresources.h"
#include "testenvironment.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimeEdit>
#include <QtTest>

namespace {

struct Fixture : DialogFixture<EventSchedule>
{
    QComboBox *mode() const { return get<QComboBox>(QStringLiteral("comboBox_mode")); }
    // Builds the object name from a short key, so mo gives pushButton_mo; the keys are those in
    // weekKeys.
    QAbstractButton *weekDay(const char *key) const { return get<QAbstractButton>(QStringLiteral("pushButton_") + key); }
    QAbstractButton *monthDay(int day) const { return get<QAbstractButton>(QStringLiteral("pushButton_day_%1").arg(day)); }
    QWidget *group(const char *name) const { return get<QWidget>(QLatin1String(name)); }
    // Returns all checked days instead of the first, so that a comparison with a one-element list
    // also proves that no second day is checked.
    QList<int> checkedMonthDays() const
    {
        QList<int> days;
        for (int day = 1; day <= 31; ++day) {
            if (monthDay(day)->isChecked())
                days << day;
        }
        return days;
    }
    // The stored numbers, not the widgets: week day 1 to 7 from Monday, or 0; then month day 1 to
    // 31, 32 for even and 33 for odd days, or 0; then hour and minute. Two leading zeros mean
    // every day.
    QList<int> record() const
    {
        return {dialog->scheduleMode, dialog->scheduleDays, dialog->scheduleHour, dialog->scheduleMinute};
    }
};

const char *const weekKeys[] = {"mo", "tu", "we", "th", "fr", "sa", "su"};

} // namespace

class EventScheduleTest : public QObject
{
    Q_OBJECT

private:
    TestEnvironment environment;

private slots:
    void initTestCase()
    {
        initTarveloResources();
        environment.applyToThisProcess();
    }

    void aFreshDialog()
    {
        Fixture f;
        QCOMPARE(f.dialog->size(), QSize(415, 627));
        QCOMPARE(f.mode()->currentIndex(), 0);
        for (const char *name : {"widget_days_of_the_week", "widget_odd_even_days", "widget_days_of_the_month",
                                 "label_days_of_the_week", "label_odd_even_days", "label_days_of_the_month"})
            QVERIFY2(!f.group(name)->isEnabled(), name);
        // The disabled groups already hold a choice each: Monday, day 1 and even days. These are
        // what gets stored if a mode is picked and its group left untouched.
        QVERIFY(f.weekDay("mo")->isChecked());
        QCOMPARE(f.checkedMonthDays(), QList<int>{1});
        QVERIFY(f.get<QRadioButton>(QStringLiteral("radioButton_even_days"))->isChecked());
        QCOMPARE(f.get<QTimeEdit>(QStringLiteral("timeEdit_hh"))->time(), QTime(0, 0));
        QCOMPARE(f.record(), (QList<int>{0, 0, 0, 0}));
        // With the mode at every day, readSchedule() ignores the choices in the disabled groups,
        // so the record stays all zeros.
        f.dialog->readSchedule();
        QCOMPARE(f.record(), (QList<int>{0, 0, 0, 0}));
    }

    // Numbers in, text and widgets out, and what readSchedule then stores.
    void numbersToWidgetsAndBack_data()
    {
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QString>("text");
        // Index in the mode box: 0 every day, 1 day of the week, 2 odd or even days, 3 day of the
        // month.
        QTest::addColumn<int>("modeIndex");
        QTest::addColumn<QList<int>>("read");   // after a first setSchedule(5, 0, 11, 45)
        QTest::newRow("every day") << QList<int>{0, 0, 0, 0} << "Every day/00:00" << 0 << QList<int>{0, 0, 0, 0};
        QTest::newRow("wednesday") << QList<int>{3, 0, 8, 5} << "Wed/08:05" << 1 << QList<int>{3, 0, 8, 5};
        // Both a week day and a month day are given. The week day decides text and mode, and
        // reading back yields 0 for the month day, so 17 is lost.
        QTest::newRow("week day wins") << QList<int>{2, 17, 7, 30} << "Tue/07:30" << 1 << QList<int>{2, 0, 7, 30};
        QTest::newRow("day 15") << QList<int>{0, 15, 23, 59} << "Day 15/23:59" << 3 << QList<int>{0, 15, 23, 59};
        QTest::newRow("even days") << QList<int>{0, 32, 6, 0} << "Even days/06:00" << 2 << QList<int>{0, 32, 6, 0};
        QTest::newRow("odd days") << QList<int>{0, 33, 6, 0} << "Odd days/06:00" << 2 << QList<int>{0, 33, 6, 0};
        // Out of range: the earlier choice stays and is what readSchedule stores.
        QTest::newRow("week day 9") << QList<int>{9, 0, 10, 0} << "10:00" << 1 << QList<int>{5, 0, 10, 0};
        // Any number other than 0 in the first place selects the week mode. No button matches -1,
        // so Friday stays from the first call, and the text has no day part.
        QTest::newRow("negative week day") << QList<int>{-1, 0, 10, 0} << "10:00" << 1 << QList<int>{5, 0, 10, 0};
        // The month mode is chosen, but no button matches 40. Day 1 remains, the initial choice,
        // as the first call set a week day and touched no month day.
        QTest::newRow("month day 40") << QList<int>{0, 40, 10, 0} << "10:00" << 3 << QList<int>{0, 1, 10, 0};
        // 24:00 is not a valid time, so the text ends at the slash and the time field keeps 11:45
        // from the first call.
        QTest::newRow("hour 24") << QList<int>{0, 0, 24, 0} << "Every day/" << 0 << QList<int>{0, 0, 11, 45};
    }

    void numbersToWidgetsAndBack()
    {
        QFETCH(QList<int>, numbers);
        QFETCH(QString, text);
        QFETCH(int, modeIndex);
        QFETCH(QList<int>, read);
        Fixture f;
        // Friday at 11:45 differs from the initial Monday and 00:00, so a value left over from
        // this call can be told from a default.
        f.dialog->setSchedule(5, 0, 11, 45);
        QCOMPARE(f.dialog->setSchedule(numbers[0], numbers[1], numbers[2], numbers[3]), text);
        QCOMPARE(scheduleDescription(numbers[0], numbers[1], numbers[2], numbers[3]), text);
        // setSchedule() changes widgets only. The record stays at zero until readSchedule() takes
        // the values over.
        QCOMPARE(f.record(), (QList<int>{0, 0, 0, 0}));
        QCOMPARE(f.mode()->currentIndex(), modeIndex);
        f.dialog->readSchedule();
        QCOMPARE(f.record(), read);
        int checkedWeekDays = 0;
        for (const char *key : weekKeys)
            checkedWeekDays += f.weekDay(key)->isChecked() ? 1 : 0;
        // Out-of-range numbers must not leave a group without a choice or with two.
        QCOMPARE(checkedWeekDays, 1);
        QCOMPARE(f.checkedMonthDays().size(), 1);
    }

    void everyDayAndMonthDayText()
    {
        for (int day = 1; day <= 31; ++day)
            QCOMPARE(scheduleDescription(0, day, 1, 2), QStringLiteral("Day %1/01:02").arg(day));
        QCOMPARE(scheduleDescription(7, 0, 0, 0), QStringLiteral("Sun/00:00"));
        // Minute 60 is as invalid as hour 24: the time is dropped and the day part remains.
        QCOMPARE(scheduleDescription(0, 0, 12, 60), QStringLiteral("Every day/"));
    }

    void savingTheOddEvenChoiceUntouched()
    {
        Fixture f;
        f.dialog->show();
        // Changing the index enables the group that belongs to the mode and disables the others;
        // the test makes no choice within the group.
        f.mode()->setCurrentIndex(2);
        QVERIFY(f.group("widget_odd_even_days")->isEnabled());
        QVERIFY(!f.group("widget_days_of_the_week")->isEnabled());
        QSignalSpy finished(f.dialog, &QDialog::finished);
        f.get<QAbstractButton>(QStringLiteral("pushButton_ok"))->click();
        // OK reads the widgets into the record: the preset even days give 32, and the untouched
        // time gives 0 and 0.
        QCOMPARE(f.record(), (QList<int>{0, 32, 0, 0}));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toInt(), int(QDialog::Accepted));
        // Type 4 and parameter 3 belong to the event itself. storeSchedule() must leave them alone
        // and replace just the four schedule numbers, here Friday 11:45 by even days at 00:00.
        EventRecord record{4, 3, 5, 0, 11, 45};
        f.dialog->storeSchedule(&record);
        QCOMPARE((QList<int>{record.eventType, record.eventParam, record.scheduleMode, record.scheduleDays,
                             record.scheduleHour, record.scheduleMinute}),
                 (QList<int>{4, 3, 0, 32, 0, 0}));
    }

    void dayButtonsKeepOneChoice()
    {
        Fixture f;
        f.mode()->setCurrentIndex(3);
        // Day 1 is checked already. A click on the checked button must not uncheck it, or the
        // group would have no choice.
        f.monthDay(1)->click();
        QCOMPARE(f.checkedMonthDays(), QList<int>{1});
        f.monthDay(20)->click();
        QCOMPARE(f.checkedMonthDays(), QList<int>{20});
        f.mode()->setCurrentIndex(1);
        f.weekDay("th")->click();
        f.weekDay("th")->click();
        QVERIFY(f.weekDay("th")->isChecked());
        QVERIFY(!f.weekDay("mo")->isChecked());
        // A disabled group takes no click.
        f.monthDay(5)->click();
        // click() does nothing on a disabled button, and switching to the week mode did not clear
        // the month choice either: 20 is still checked.
        QCOMPARE(f.checkedMonthDays(), QList<int>{20});
    }

    void cancelAndTheCrossKeepTheRecord_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("cancel") << "pushButton_cancel";
        QTest::newRow("cross") << "toolButton_close_calendar";
    }

    void cancelAndTheCrossKeepTheRecord()
    {
        QFETCH(QString, button);
        Fixture f;
        const EventRecord wednesday{0, 0, 3, 0, 8, 5};
        f.dialog->showSchedule(wednesday);
        // Queued before exec(), so it runs inside the modal loop. It changes mode, day and time,
        // then leaves by the button of the current row, which ends exec().
        QTimer::singleShot(0, f.dialog, [&] {
            f.mode()->setCurrentIndex(3);
            f.monthDay(9)->click();
            f.get<QTimeEdit>(QStringLiteral("timeEdit_hh"))->setTime(QTime(17, 0));
            f.get<QAbstractButton>(button)->click();
        });
        f.dialog->setPosition(f.window.pos());
        QCOMPARE(f.dialog->exec(), int(QDialog::Rejected));
        // Only the widgets were edited. Without a read-back the record still holds Wednesday 08:05
        // as showSchedule() stored it.
        QCOMPARE(f.record(), (QList<int>{3, 0, 8, 5}));
        // Opened again for the same record, it shows the record, not the edits.
        f.dialog->showSchedule(wednesday);
        QCOMPARE(f.mode()->currentIndex(), 1);
        QVERIFY(f.weekDay("we")->isChecked());
        // Day 9 was clicked before, yet day 1 is checked again: showSchedule() also resets groups
        // that the record does not use.
        QCOMPARE(f.checkedMonthDays(), QList<int>{1});
        QCOMPARE(f.get<QTimeEdit>(QStringLiteral("timeEdit_hh"))->time().hour(), 8);
    }

    // Whatever an earlier row left in the dialog, a record shows as in a dialog
    // built for it; what it cannot show falls back to the first choices.
    void aRecordShowsAsInANewDialog_data()
    {
        QTest::addColumn<QList<int>>("schedule");
        QTest::addColumn<QList<int>>("read");
        QTest::newRow("every day") << QList<int>{0, 0, 7, 30} << QList<int>{0, 0, 7, 30};
        QTest::newRow("friday") << QList<int>{5, 0, 11, 45} << QList<int>{5, 0, 11, 45};
        QTest::newRow("odd days") << QList<int>{0, 33, 6, 0} << QList<int>{0, 33, 6, 0};
        // Monday, not the previous week day: showSchedule() first returns to the initial choices,
        // while setSchedule() alone would keep the earlier one. For the same reason hour 24 reads
        // back as 00:00 below.
        QTest::newRow("week day 9") << QList<int>{9, 0, 10, 0} << QList<int>{1, 0, 10, 0};
        QTest::newRow("month day 40") << QList<int>{0, 40, 10, 0} << QList<int>{0, 1, 10, 0};
        QTest::newRow("hour 24") << QList<int>{0, 0, 24, 0} << QList<int>{0, 0, 0, 0};
    }

    void aRecordShowsAsInANewDialog()
    {
        QFETCH(QList<int>, schedule);
        QFETCH(QList<int>, read);
        const EventRecord record{2, 1, schedule[0], schedule[1], schedule[2], schedule[3]};
        Fixture fresh;
        fresh.dialog->showSchedule(record);
        // The record takes the numbers as given, even a week day of 9. Only readSchedule() later
        // replaces them by what the widgets can show, here 1.
        QCOMPARE(fresh.record(), schedule);
        Fixture used;
        // Each setSchedule() call touches just the group its numbers select, so it takes two calls
        // and the radio button to move month day, odd or even, week day and time all away from
        // their initial values.
        used.dialog->setSchedule(0, 20, 17, 15);
        used.get<QRadioButton>(QStringLiteral("radioButton_odd_days"))->setChecked(true);
        used.dialog->setSchedule(4, 0, 17, 15);
        used.dialog->showSchedule(record);
        QCOMPARE(used.record(), schedule);
        for (Fixture *f : {&fresh, &used}) {
            // Comparing the rendered pictures also catches leftovers in disabled groups, such as
            // odd days still checked, which readSchedule() would not report. The first pass
            // compares the fresh dialog with itself.
            QCOMPARE(f->dialog->grab().toImage(), fresh.dialog->grab().toImage());
            f->dialog->readSchedule();
            QCOMPARE(f->record(), read);
        }
    }

    void aLanguageSwitchKeepsTheMode()
    {
        Fixture f;
        f.mode()->setCurrentIndex(2);
        f.dialog->retranslate();
        QCOMPARE(f.mode()->currentIndex(), 2);
        // The entries are translated anew, not added to: there are still four, and the group for
        // the kept mode is still the enabled one.
        QCOMPARE(f.mode()->count(), 4);
        QVERIFY(f.group("widget_odd_even_days")->isEnabled());
        QVERIFY(f.group("label_odd_even_days")->isEnabled());
        QVERIFY(!f.group("widget_days_of_the_month")->isEnabled());
    }

    void theHeaderCastsAShadowWhileScrolled()
    {
        Fixture f;
        // The reduced size makes the scroll area shorter than its contents. Without it the bar
        // might have no range and nothing to scroll; the check on its maximum guards this. The
        // file has to be written before setPosition() reads it.
        environment.writeFile(environment.config(QStringLiteral("prog.ini")), "[General]\nreduce_win_size=true\n");
        f.dialog->setPosition(QPoint());
        f.dialog->show();
        QScrollBar *bar = f.get<QScrollArea>(QStringLiteral("scrollArea_schedule_contents"))->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        auto *header = f.get<QLabel>(QStringLiteral("label_headline_3"));
        bar->setValue(bar->maximum());
        auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(header->graphicsEffect());
        QVERIFY(shadow);
        QCOMPARE(shadow->blurRadius(), 7.0);
        QCOMPARE(shadow->offset(), QPointF(1, 0));
        bar->setValue(0);
        // Fetched again because a widget deletes its old graphics effect when a new one is set. At
        // the top the effect is still there, with a blur radius of 0 instead of 7.
        shadow = qobject_cast<QGraphicsDropShadowEffect *>(header->graphicsEffect());
        QCOMPARE(shadow->blurRadius(), 0.0);
        // This class has no init() to restore the settings, so the file is removed here to give
        // later tests the normal size.
        QFile::remove(environment.config(QStringLiteral("prog.ini")));
    }

    void placeAndSizeForEachWindowSize()
    {
        Fixture f;
        auto *area = f.get<QScrollArea>(QStringLiteral("scrollArea_schedule_contents"));
        environment.writeFile(environment.config(QStringLiteral("prog.ini")), "[General]\nreduce_win_size=true\n");
        f.dialog->setPosition(QPoint(40, 40));
        // The reduced dialog is 49 lower than the normal one, 578 against 627, and the scroll area
        // gives up the same amount, 514 against 563. Both sizes leave 64 for the rest of the
        // dialog.
        QCOMPARE(f.dialog->geometry(), QRect(364, 21, 415, 578));
        QCOMPARE(area->size(), QSize(415, 514));
        QFile::remove(environment.config(QStringLiteral("prog.ini")));
        f.dialog->setPosition(QPoint(40, 40));
        QCOMPARE(f.dialog->geometry(), QRect(374, 105, 415, 627));
        QCOMPARE(area->size(), QSize(415, 563));
    }
};

QTEST_MAIN(EventScheduleTest)
#include "tst_eventschedule.moc"
