// The event page on the real main window without a modem: the list of rows
// with its add button and trash bins, the row controls, the sleep-mode rule
// before a write or save, the GPIO warning and the SIM page's switching.
#include "mainwindowharness.h"
#include "messagedriver.h"
#include "toolbarwindow.h"
#include "ui_mainwindow.h"

#include "dialogs/settingsdialogs.h"
#include "dialogs/translucentwindow.h"
#include "mainwindow/stylesheets.h"

#include <QComboBox>
#include <QHoverEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

namespace {

// One event as the user sets it up: the row type, the item of that type's
// combo and the schedule (week day, month day, hour, minute).
struct Event
{
    // The type is at once the index in the row's type combo, the page of its parameter stack and
    // the place in the `parameters` arrays below: 0 SIM, 1 server on, 2 server off, 3 WDT, 4 GPIO,
    // 5 sleep mode.
    int type = 0;
    int item = 0;
    // The helpers read positions 0 to 3, so a schedule needs all four values. Four zeros mean
    // every day at 00:00, the state of an empty row.
    QList<int> schedule{0, 0, 0, 0};
};

// A row type, while the two constants after it are items of that type's combo.
const int sleepMode = 5;
const int wakeUp = 0;
const int goToSleep = 1;

// Week day and month day stay 0, so two such events differ in time of day only:
// `sleepEvent(goToSleep, 22)` is `{5, 1, {0, 0, 22, 0}}`.
Event sleepEvent(int item, int hour, int minute = 0)
{
    return {sleepMode, item, {0, 0, hour, minute}};
}

// QIcon has no comparison operator, so icons are rendered at one fixed size and compared as
// images.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(21, 21).toImage();
}

QImage resourceIcon(const char *name)
{
    return iconImage(QIcon(QStringLiteral(":/resources/images/") + QLatin1String(name)));
}

// Grey is recognised by the exact style sheet, not by the label's enabled state.
bool greyed(QLabel *label)
{
    return label->styleSheet() == QLatin1String(StyleSheets::labelDisabled);
}

} // namespace

// Lets `Event` be a test data column. It has to stand at global scope, after the type is complete
// and before the first `addColumn` or `QFETCH` that uses it.
Q_DECLARE_METATYPE(Event)

class EventPageTest : public QObject
{
    Q_OBJECT

private:
    // One window serves all test functions: `initTestCase()` starts it, `init()` brings it back to
    // a known state and `cleanupTestCase()` retires it.
    MainWindow *m_window = nullptr;
    TestEnvironment m_environment;
    // -1 is no possible count, so the comparison with 0 in `oneScheduleDialogBuiltOnFirstUse()`
    // cannot pass unless `initTestCase()` has counted.
    int m_scheduleDialogsAtStart = -1;

    Ui_MainWindow *ui() const { return probe(m_window).ui(); }
    QWidget *contents() const { return ui()->scrollAreaWidgetContents_events; }
    int rowsInUse() const { return probe(m_window).eventCount(); }

    void clickAdd() { probe(m_window).addEventButton()->findChild<QToolButton *>()->click(); }
    // Rows are numbered from 1 as on the page, the probe's arrays from 0. The helpers that take a
    // `row` convert in the same way.
    void clickTrash(int row) { probe(m_window).eventDeleteButtons()[row - 1]->click(); }

    void emptyList()
    {
        // Takes the last row each time, so no row has to move up. The count is read again on each
        // pass because `deleteEvent()` lowers it.
        while (probe(m_window).eventCount() > 0)
            m_window->deleteEvent(probe(m_window).eventCount());
    }

    // Adds a row and sets it up through its controls; the schedule as the
    // schedule dialog's SAVE leaves it.
    void addEvent(const Event &event)
    {
        clickAdd();
        const int i = probe(m_window).eventCount() - 1;
        // The order of this array is the coding of `Event::type`. `rowState()` has the same array,
        // and the two must stay in step.
        QComboBox *const parameters[] = {probe(m_window).eventSimCombos()[i],  probe(m_window).eventServerOnCombos()[i],
                                         probe(m_window).eventServerOffCombos()[i], probe(m_window).eventWdtCombos()[i],
                                         probe(m_window).eventGpioCombos()[i], probe(m_window).eventSleepModeCombos()[i]};
        // The item is chosen before the type, because a type change copies the current item of
        // that type's combo into the record. For `{4, 9}` the GPIO combo goes to 9 first, then
        // type 4 stores 4 and 9.
        parameters[event.type]->setCurrentIndex(event.item);
        probe(m_window).eventTypeCombos()[i]->setCurrentIndex(event.type);
        setScheduleInDialog(i + 1, event.schedule, "pushButton_ok");
    }

    // Opens row `row`'s schedule dialog, sets the schedule there and closes
    // the dialog with `button`.
    void setScheduleInDialog(int row, const QList<int> &schedule, const char *button)
    {
        // The click below does not return until the dialog is closed, so the dialog's operation is
        // queued first and runs from the dialog's own event loop. The capture is by value, and a
        // failing QVERIFY leaves only the lambda.
        QTimer::singleShot(0, m_window, [=] {
            EventSchedule *dialog = probe(m_window).eventScheduleDialog();
            QVERIFY(dialog && dialog->isVisible());
            dialog->setSchedule(schedule.at(0), schedule.at(1), schedule.at(2), schedule.at(3));
            // Looked up as QAbstractButton, the common base of push buttons and tool buttons, so
            // the cross can be pressed through the same call as SAVE and CANCEL.
            dialog->findChild<QAbstractButton *>(QLatin1String(button))->click();
        });
        probe(m_window).eventScheduleButtons()[row - 1]->click();
    }

    // What row `row` shows and holds: type, item, page, schedule text, record.
    QStringList rowState(int row) const
    {
        // Also works for a row that is not in use, which is how the deletion test looks at the row
        // just cleared. `{1, 4, {0, 0, 1, 10}}` gives "1", "4", "1", the schedule text and
        // "1,4,0,0,1,10".
        const int i = row - 1;
        const EventRecord *r = &probe(m_window).eventRecords()[i];
        // The type decides which of the six combos is read; the items left in the other five are
        // not part of the state.
        const int type = probe(m_window).eventTypeCombos()[i]->currentIndex();
        QComboBox *const parameters[] = {probe(m_window).eventSimCombos()[i],  probe(m_window).eventServerOnCombos()[i],
                                         probe(m_window).eventServerOffCombos()[i], probe(m_window).eventWdtCombos()[i],
                                         probe(m_window).eventGpioCombos()[i], probe(m_window).eventSleepModeCombos()[i]};
        return {QString::number(type), QString::number(parameters[type]->currentIndex()),
                QString::number(probe(m_window).eventParamStacks()[i]->currentIndex()), probe(m_window).eventScheduleEdits()[i]->text(),
                numbers({r->eventType, r->eventParam, r->scheduleMode, r->scheduleDays, r->scheduleHour,
                         r->scheduleMinute})};
    }

    static QString numbers(const QList<int> &values)
    {
        QStringList texts;
        for (int value : values)
            texts << QString::number(value);
        return texts.join(QLatin1Char(','));
    }

    static QString scheduleText(const QList<int> &schedule)
    {
        // The expected text comes from the same description function, so the tests check that a
        // row shows the text of its own schedule, not the wording.
        return scheduleDescription(schedule.at(0), schedule.at(1), schedule.at(2), schedule.at(3));
    }

    QStringList stateOf(const Event &event) const
    {
        // Must keep the order of `rowState()`. The type appears twice because the parameter page
        // has the same index as the type.
        return {QString::number(event.type), QString::number(event.item), QString::number(event.type),
                scheduleText(event.schedule), numbers(QList<int>{event.type, event.item} + event.schedule)};
    }

    void showDevicePage() { ui()->pushButton_main_device->click(); }
    void showEventsPage() { ui()->pushButton_settings_events->click(); }
    bool eventsPageShown() const
    {
        // Both stacks are compared, because the inner one has a current index even while the outer
        // one shows another page.
        return ui()->stackedWidget_main->currentIndex() == 1 && ui()->stackedWidget_settings->currentIndex() == 6;
    }

    void setGpioDirection(int line, int direction)
    {
        // Item 0 of the direction combo is "In", item 1 is out.
        m_window->numbered<QComboBox>("comboBox_direction_gpio", line)->setCurrentIndex(direction);
    }

    // The SIM page's controls that events switching SIMs take over.
    QList<QWidget *> simSwitching() const
    {
        return {ui()->spinBox_main_sim_return_interval, ui()->spinBox_sim_change_interval,
                ui()->comboBox_change_sim_on_gpio, ui()->radioButton_main_sim1, ui()->radioButton_main_sim2};
    }

private slots:
    void initTestCase()
    {
        m_window = startMainWindow(m_environment, withoutModemSearch());
        // Counted right after the start: once any test has opened a schedule, the dialog exists
        // for the rest of the run.
        m_scheduleDialogsAtStart = m_window->findChildren<EventSchedule *>().size();
        m_window->activateCheckChangedSet();
    }

    void init()
    {
        // Qt Test calls this before each test function and again before each data row, so no row
        // starts with events left by the one before.
        emptyList();
        // All three lines are set to out, so a GPIO row made by `addEvent()` raises no warning;
        // nothing there would answer it.
        for (int line = 1; line <= 3; ++line)
            setGpioDirection(line, 1);
        // Item 2 here, together with GPIO1 as input, is what the sleep-mode test uses as a way to
        // wake up. Item 0 takes that away again.
        ui()->comboBox_gpio1_oper_alg_in->setCurrentIndex(0);
        ui()->comboBox_change_sim_on_gpio->setCurrentIndex(0);
        showEventsPage();
    }

    void cleanupTestCase() { retireMainWindow(m_window); }

    // --- the list --------------------------------------------------------

    void listHeightFollowsTheRows_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("height");
        // An empty list is 5 high and each row adds 35: 5 + 35 = 40 for one row, 5 + 14 * 35 = 495
        // for fourteen. The 15th adds 150, giving 645, and the remaining seventeen add 35 each:
        // 645 + 17 * 35 = 1240.
        QTest::newRow("one row") << 1 << 40;
        QTest::newRow("fourteen rows") << 14 << 495;
        QTest::newRow("the 15th row adds 150") << 15 << 645;
        QTest::newRow("the 16th row adds 35") << 16 << 680;
        QTest::newRow("all 32") << 32 << 1240;
    }

    void listHeightFollowsTheRows()
    {
        QFETCH(int, rows);
        QFETCH(int, height);
        // `heights.at(n)` is the height with n rows in use, starting with the empty list at index
        // 0. The way down is compared with it.
        QList<int> heights{contents()->minimumHeight()};
        for (int n = 1; n <= rows; ++n) {
            clickAdd();
            heights << contents()->minimumHeight();
        }
        QCOMPARE(rowsInUse(), rows);
        QCOMPARE(contents()->minimumHeight(), height);
        // `isVisibleTo()` asks whether the row itself is hidden within the list, whatever its
        // ancestors show. All 32 group boxes exist from the start and are only shown or hidden.
        for (int row = 1; row <= 32; ++row)
            QCOMPARE(probe(m_window).eventGroupBoxes()[row - 1]->isVisibleTo(contents()), row <= rows);
        // Rows are 35 high and stacked without gaps: row 1 lies at y = 0, row 32 at 35 * 31 =
        // 1085. The extra height from the 15th row on does not shift them.
        QCOMPARE(probe(m_window).eventGroupBoxes()[rows - 1]->geometry(), QRect(11, 35 * (rows - 1), 691, 35));
        if (rows == 32) {
            // A 33rd row is refused.
            clickAdd();
            QCOMPARE(rowsInUse(), 32);
            QCOMPARE(contents()->minimumHeight(), height);
        }
        // Deleting the last row each time walks the heights back down to 5.
        for (int n = rows; n >= 1; --n) {
            // Deleting row n leaves n - 1 rows. From 15 rows the height falls from 645 to 495, so
            // the step of 150 has to be undone at the same place.
            clickTrash(n);
            QCOMPARE(contents()->minimumHeight(), heights.at(n - 1));
        }
        QCOMPARE(rowsInUse(), 0);
        QCOMPARE(contents()->minimumHeight(), 5);
    }

    void addButtonSlidesOutAtThe32ndRow()
    {
        AddEventButton *button = probe(m_window).addEventButton();
        QVERIFY(button->isVisible());
        // A larger y is further down, so the button leaves downwards. If both positions were
        // equal, the waits below would prove nothing.
        QVERIFY(button->hiddenY > button->shownY);
        // The button slides, so its position is polled. The 30 seconds are a limit; the wait ends
        // as soon as the position is reached.
        QTRY_COMPARE_WITH_TIMEOUT(button->y(), button->shownY, 30000);
        for (int n = 1; n <= 32; ++n)
            clickAdd();
        QTRY_COMPARE_WITH_TIMEOUT(button->y(), button->hiddenY, 30000);
        // Any deletion makes room again, not just that of the last row: 31 rows are left and the
        // button has to come back.
        clickTrash(10);
        QCOMPARE(rowsInUse(), 31);
        QVERIFY(button->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(button->y(), button->shownY, 30000);
        // Only the events page shows it.
        showDevicePage();
        QVERIFY(!button->isVisible());
        showEventsPage();
        QVERIFY(button->isVisible());
    }

    void deletingMovesTheRowsBelowUp_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("deleted");
        QTest::addColumn<QList<int>>("remaining");   // the old row numbers left, in order
        // Old rows 4 and 5 become rows 3 and 4, so the new row 3 must equal the old row 4.
        QTest::newRow("row 3 of 5") << 5 << 3 << QList<int>{1, 2, 4, 5};
        QTest::newRow("the first of 2") << 2 << 1 << QList<int>{2};
        QTest::newRow("the last of 4") << 4 << 4 << QList<int>{1, 2, 3};
        // A row beyond those in use takes the last one with it: the loaders
        // empty the list that way.
        QTest::newRow("row 7 of 3") << 3 << 7 << QList<int>{1, 2};
    }

    void deletingMovesTheRowsBelowUp()
    {
        QFETCH(int, rows);
        QFETCH(int, deleted);
        QFETCH(QList<int>, remaining);
        // Row k: a different type, item and schedule each.
        const QList<Event> events{{1, 4, {0, 0, 1, 10}}, {2, 5, {3, 0, 2, 20}}, {4, 9, {0, 33, 3, 30}},
                                  {5, 1, {0, 5, 4, 40}}, {3, 0, {7, 0, 5, 50}}};
        for (int row = 1; row <= rows; ++row)
            addEvent(events.at(row - 1));
        QList<QStringList> before;
        for (int row = 1; row <= rows; ++row)
            before << rowState(row);
        m_window->activateCheckChangedSet();

        // Row 7 of 3 is hidden and its bin is out of the user's reach, so that case calls
        // `deleteEvent()` directly, as the loaders do.
        if (deleted <= rows)
            clickTrash(deleted);
        else
            m_window->deleteEvent(deleted);

        QCOMPARE(rowsInUse(), remaining.size());
        for (int row = 1; row <= remaining.size(); ++row)
            QCOMPARE(rowState(row), before.at(remaining.at(row - 1) - 1));
        // Whichever row is deleted, the one that falls out of use is the last: row 5 of 5, or row
        // 3 when row 7 of 3 is asked for. It must be hidden and reset, because the next added row
        // reuses it.
        const int cleared = rows;
        QVERIFY(!probe(m_window).eventGroupBoxes()[cleared - 1]->isVisibleTo(contents()));
        QCOMPARE(rowState(cleared), stateOf(Event()));
        if (deleted <= rows)
            QVERIFY(probe(m_window).settingsChanged());

        // A row added afterwards is empty: SIM, "Перейти на SIM1", every day at 00:00.
        clickAdd();
        QCOMPARE(rowState(rowsInUse()), stateOf(Event()));
        QCOMPARE(probe(m_window).eventSimCombos()[rowsInUse() - 1]->currentText(), QStringLiteral("Перейти на SIM1"));
    }

    void deletingWithNoRowDoesNothing()
    {
        // The count must stay at 0 rather than go below it, and the height must not shrink under
        // that of the empty list.
        m_window->deleteEvent(1);
        QCOMPARE(rowsInUse(), 0);
        QCOMPARE(contents()->minimumHeight(), 5);
    }

    void trashBinHoverOnlyOnTheEventsPage()
    {
        clickAdd();
        QToolButton *trash = probe(m_window).eventDeleteButtons()[0];
        const QImage normal = resourceIcon("delete_event.png");
        const QImage hover = resourceIcon("delete_event_hover.png");
        QCOMPARE(iconImage(trash->icon()), normal);
        // The events are sent straight to the bin, so the test does not depend on where the mouse
        // pointer is. `sendEvent()` returns after they are handled, and the icon can be compared
        // at once.
        const auto hoverEvent = [trash](QEvent::Type type) {
            QHoverEvent event(type, QPointF(5, 5), QPointF(-1, -1));
            QApplication::sendEvent(trash, &event);
        };
        hoverEvent(QEvent::HoverEnter);
        QCOMPARE(iconImage(trash->icon()), hover);
        hoverEvent(QEvent::HoverLeave);
        QCOMPARE(iconImage(trash->icon()), normal);

        showDevicePage();
        hoverEvent(QEvent::HoverEnter);
        QCOMPARE(iconImage(trash->icon()), normal);
        // The second page tried is one of the settings, like the events page, so a bin that merely
        // checked for the settings being open would fail here.
        ui()->pushButton_settings_sim->click();
        hoverEvent(QEvent::HoverEnter);
        QCOMPARE(iconImage(trash->icon()), normal);
    }

    // --- the row controls ------------------------------------------------

    void typeChangeTakesTheParameterOfItsCombo()
    {
        clickAdd();
        // The SIM combo is left at 1 throughout. Type 3 takes item 0 of its own combo into the
        // record, and going back to type 0 must bring the 1 back from the SIM combo.
        probe(m_window).eventSimCombos()[0]->setCurrentIndex(1);
        const EventRecord *record = &probe(m_window).eventRecords()[0];
        QCOMPARE(record->eventParam, 1);
        probe(m_window).eventTypeCombos()[0]->setCurrentIndex(3);
        QCOMPARE(probe(m_window).eventParamStacks()[0]->currentIndex(), 3);
        QCOMPARE(record->eventType, 3);
        QCOMPARE(record->eventParam, 0);
        probe(m_window).eventTypeCombos()[0]->setCurrentIndex(0);
        QCOMPARE(record->eventType, 0);
        QCOMPARE(record->eventParam, 1);
    }

    // A load stores the record in the modem's coding; a row that already shows
    // that choice reports no change, and its record must still come out right.
    void modemRecordOfTheChoiceTheRowShows_data()
    {
        QTest::addColumn<Event>("shown");
        QTest::addColumn<QList<int>>("modemRecord");   // type and parameter
        // The modem has one type, 1, for both server types of the page. The rows here fit 2 * item
        // for opening and 2 * item + 1 for disconnecting: item 5 gives 10, item 3 gives 7. The
        // later types are one lower than on the page.
        QTest::newRow("disconnect client 4") << Event{2, 3} << QList<int>{1, 7};
        QTest::newRow("open the server") << Event{1, 5} << QList<int>{1, 10};
        QTest::newRow("watchdog") << Event{3, 0} << QList<int>{2, 0};
        QTest::newRow("GPIO3 to 0") << Event{4, 5} << QList<int>{3, 5};
        QTest::newRow("go to sleep") << Event{5, 1} << QList<int>{4, 1};
    }

    void modemRecordOfTheChoiceTheRowShows()
    {
        QFETCH(Event, shown);
        QFETCH(QList<int>, modemRecord);
        addEvent(shown);
        // A settings file of the pages as they are, with the first row's
        // record in the modem's coding: the loader's rows take it back.
        QString content = m_window->settingsFileContent();
        // Matches the type and parameter of the first event only; the "=" right after the 1 keeps
        // events 10 to 19 out.
        const QRegularExpression firstEvent(QStringLiteral("at\\$rtc_event1=\\d+,\\d+,"));
        // Without a match the replacement would change nothing, and the load would pass without
        // testing the modem's coding.
        QVERIFY(content.contains(firstEvent));
        // The file counts types from 1, hence the + 1: the modem record 1, 7 is written as
        // `at$rtc_event1=2,7,`.
        content.replace(firstEvent, QStringLiteral("at$rtc_event1=%1,%2,").arg(modemRecord.at(0) + 1).arg(modemRecord.at(1)));
        const QString path = m_environment.home() + QStringLiteral("/modemrecord.orv2");
        m_environment.writeFile(path, content.toUtf8());
        QString problem;
        QVERIFY2(m_window->loadSettingsFile(path, MainWindow::ValueSource::SettingsFile, &problem), qPrintable(problem));
        // The record has to be back in the page's coding: for "disconnect client 4" type 2 and
        // item 3, not 1 and 7.
        QCOMPARE(rowState(1), stateOf(shown));
    }

    void scheduleDialogClosesIntoTheRow_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("taken");
        QTest::newRow("SAVE") << "pushButton_ok" << true;
        QTest::newRow("CANCEL") << "pushButton_cancel" << false;
        QTest::newRow("cross") << "toolButton_close_calendar" << false;
    }

    void scheduleDialogClosesIntoTheRow()
    {
        QFETCH(QString, button);
        QFETCH(bool, taken);
        clickAdd();
        // The second row is the one edited; the first is there to show that the dialog writes to
        // no other row.
        clickAdd();
        const EventRecord thursday{0, 1, 4, 0, 21, 10};
        probe(m_window).eventSimCombos()[1]->setCurrentIndex(thursday.eventParam);
        setScheduleInDialog(2, {thursday.scheduleMode, thursday.scheduleDays, thursday.scheduleHour, thursday.scheduleMinute},
                            "pushButton_ok");
        const QString empty = probe(m_window).eventScheduleEdits()[0]->text();
        bool overlayWhileOpen = false;
        QStringList shownOnOpening;
        // Capturing by reference is sound here because the click further down returns only after
        // the dialog has closed, while these locals still exist.
        QTimer::singleShot(0, m_window, [&] {
            EventSchedule *dialog = probe(m_window).eventScheduleDialog();
            overlayWhileOpen = probe(m_window).translucentWindow()->isVisible() && dialog->isVisible();
            // Read before the new schedule is set, so the fields hold what the dialog opened with:
            // mode 4 and hour 21, the row's own schedule.
            dialog->readSchedule();
            shownOnOpening << QString::number(dialog->scheduleMode) << QString::number(dialog->scheduleHour);
            // Set in all three cases, so CANCEL and the cross have a real change to discard.
            dialog->setSchedule(3, 0, 8, 5);
            dialog->findChild<QAbstractButton *>(button)->click();
        });
        probe(m_window).eventScheduleButtons()[1]->click();
        QVERIFY(overlayWhileOpen);
        QCOMPARE(shownOnOpening, (QStringList{"4", "21"}));
        QVERIFY(!probe(m_window).eventScheduleDialog()->isVisible());
        QVERIFY(!probe(m_window).translucentWindow()->isVisible());
        const EventRecord &record = probe(m_window).eventRecords()[1];
        // Text and record are checked separately, since a closed dialog has to update both or
        // neither. Type 0 and parameter 1 stay in either case.
        QCOMPARE(probe(m_window).eventScheduleEdits()[1]->text(), taken ? scheduleText({3, 0, 8, 5}) : thursday.scheduleText());
        QCOMPARE((QList<int>{record.eventType, record.eventParam, record.scheduleMode, record.scheduleDays,
                             record.scheduleHour, record.scheduleMinute}),
                 taken ? (QList<int>{0, 1, 3, 0, 8, 5}) : (QList<int>{0, 1, 4, 0, 21, 10}));
        QCOMPARE(probe(m_window).eventScheduleEdits()[0]->text(), empty);
        QCOMPARE(probe(m_window).eventRecords()[0].scheduleText(), empty);
    }

    // No schedule dialog before a row opens one, and one serves every row.
    void oneScheduleDialogBuiltOnFirstUse()
    {
        QCOMPARE(m_scheduleDialogsAtStart, 0);
        clickAdd();
        clickAdd();
        setScheduleInDialog(1, {0, 12, 9, 0}, "pushButton_ok");
        setScheduleInDialog(2, {6, 0, 10, 30}, "pushButton_ok");
        // Counts all schedule dialogs under the window, so a second one built for row 2 would show
        // here even if the first were no longer used.
        QCOMPARE(m_window->findChildren<EventSchedule *>().size(), 1);
        QCOMPARE(probe(m_window).eventScheduleEdits()[0]->text(), scheduleText({0, 12, 9, 0}));
        QCOMPARE(probe(m_window).eventScheduleEdits()[1]->text(), scheduleText({6, 0, 10, 30}));
    }

    // --- the rules -------------------------------------------------------

    void sleepModeRuleBeforeAWrite_data()
    {
        QTest::addColumn<QList<Event>>("events");
        QTest::addColumn<bool>("gpio1WakesUp");
        QTest::addColumn<bool>("goToEvents");   // the answer to the question
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QString>("message");
        const QString unpaired = QStringLiteral("Sleep mode settings unpaired.\nGo to event settings?");
        const QString equal = QStringLiteral("Equal time for opposing events.\nConfigure the correct time.");
        const QString noWakeUp = QStringLiteral("You need to configure\nwakeup.");
        QTest::newRow("no sleep-mode event") << QList<Event>{Event(), {3, 0, {0, 0, 1, 0}}} << false << false << true
                                             << QString();
        QTest::newRow("a pair at different times")
                << QList<Event>{sleepEvent(goToSleep, 22), sleepEvent(wakeUp, 6)} << false << false << true << QString();
        // One going to sleep and one waking up make a pair, but at the same time they cancel out.
        // This is refused outright, without the question.
        QTest::newRow("a pair at one time") << QList<Event>{sleepEvent(goToSleep, 22), sleepEvent(wakeUp, 22)} << false
                                            << false << false << equal;
        // The pair is in the other order with an unrelated row between, and GPIO1 could wake the
        // modem. None of that excuses the equal times.
        QTest::newRow("a pair at one time, GPIO1 wakes up")
                << QList<Event>{sleepEvent(wakeUp, 7, 30), Event(), sleepEvent(goToSleep, 7, 30)} << true << false
                << false << equal;
        QTest::newRow("asleep with no way to wake up") << QList<Event>{sleepEvent(goToSleep, 22)} << false << true
                                                       << false << noWakeUp;
        // GPIO1 can end the sleep, so a missing wake-up event is only worth a question. Carrying
        // on passes; the next case answers yes and is refused.
        QTest::newRow("asleep, GPIO1 wakes up, carry on")
                << QList<Event>{sleepEvent(goToSleep, 22)} << true << false << true << unpaired;
        QTest::newRow("asleep, GPIO1 wakes up, go to the events")
                << QList<Event>{sleepEvent(goToSleep, 22)} << true << true << false << unpaired;
        // Both events wake up, so the equal time is no conflict. The counts are 2 to 0, which
        // leaves the question about unpaired events.
        QTest::newRow("two wake-ups at one time") << QList<Event>{sleepEvent(wakeUp, 6), sleepEvent(wakeUp, 6)}
                                                  << false << false << true << unpaired;
        // One wake-up at another time is not enough for two events going to sleep: 2 to 1 is still
        // unpaired.
        QTest::newRow("two asleep, one awake, go to the events")
                << QList<Event>{sleepEvent(goToSleep, 22), sleepEvent(wakeUp, 6), sleepEvent(goToSleep, 23)} << false
                << true << false << unpaired;
    }

    void sleepModeRuleBeforeAWrite()
    {
        QFETCH(QList<Event>, events);
        QFETCH(bool, gpio1WakesUp);
        QFETCH(bool, goToEvents);
        QFETCH(bool, passes);
        QFETCH(QString, message);
        for (const Event &event : events)
            addEvent(event);
        if (gpio1WakesUp) {
            // GPIO1 counts as a way to wake up through two settings together: the line is an input
            // and its input algorithm is item 2.
            setGpioDirection(1, 0);
            ui()->comboBox_gpio1_oper_alg_in->setCurrentIndex(2);
        }
        // The check starts away from the events page; otherwise the page shown after a refusal
        // would prove nothing.
        showDevicePage();
        bool result = false;
        {
            // The driver has to exist before the call, because the result of `check_w_up()`
            // depends on the answer given while it is still running.
            MessageDriver driver(m_window, [this, goToEvents] {
                if (goToEvents)
                    pressMessageButton(m_window, "pushButton_dialog_3_yes");
            });
            result = m_window->check_w_up();
            QCOMPARE(driver.messages.size(), message.isEmpty() ? 0 : 1);
            if (!message.isEmpty())
                QVERIFY2(driver.last().contains(message), qPrintable(driver.last()));
        }
        QCOMPARE(result, passes);
        // A refusal shows the events page; otherwise the page stays.
        QCOMPARE(eventsPageShown(), !passes);
        QVERIFY(!probe(m_window).translucentWindow()->isVisible());
    }

    void gpioWarningWhenTheLineIsAnInput_data()
    {
        QTest::addColumn<int>("inputLine");   // the GPIO set to "In", 0 for none
        QTest::addColumn<int>("action");      // item of the row's GPIO combo
        QTest::addColumn<bool>("byType");     // chosen with the row's type, else with the action
        QTest::addColumn<QString>("warned");  // the line named, empty for no warning
        // Two items belong to each line, first "to 1", then "to 0": items 0 and 1 are GPIO1, 2 and
        // 3 GPIO2, 4 and 5 GPIO3. Item 5 therefore names GPIO3. From item 6 on there is no
        // direction to warn about.
        QTest::newRow("GPIO type, GPIO1 in") << 1 << 0 << true << "GPIO1";
        QTest::newRow("GPIO1 to 0, GPIO1 in") << 1 << 1 << false << "GPIO1";
        QTest::newRow("GPIO2 to 1, GPIO2 in") << 2 << 2 << false << "GPIO2";
        QTest::newRow("GPIO3 to 0, GPIO3 in") << 3 << 5 << false << "GPIO3";
        QTest::newRow("GPIO2, only GPIO1 in") << 1 << 3 << false << "";
        QTest::newRow("GPIO1, every line out") << 0 << 1 << false << "";
        QTest::newRow("GPO4 never warns") << 1 << 6 << false << "";
        QTest::newRow("RING never warns") << 3 << 15 << false << "";
    }

    void gpioWarningWhenTheLineIsAnInput()
    {
        QFETCH(int, inputLine);
        QFETCH(int, action);
        QFETCH(bool, byType);
        QFETCH(QString, warned);
        if (inputLine > 0)
            setGpioDirection(inputLine, 0);
        clickAdd();
        QComboBox *gpio = probe(m_window).eventGpioCombos()[0];
        MessageDriver driver(m_window);
        if (byType) {
            // The item is chosen while the row still has the SIM type. Clearing the messages then
            // leaves only what the type change itself raises.
            gpio->setCurrentIndex(action);
            driver.messages.clear();
            probe(m_window).eventTypeCombos()[0]->setCurrentIndex(4);
        } else {
            probe(m_window).eventTypeCombos()[0]->setCurrentIndex(4);
            // Moves the combo off the wanted item first, since setting the current index again
            // reports no change. Warnings from these preparations, such as for item 0 with GPIO1
            // as input, are cleared before the choice that counts.
            gpio->setCurrentIndex(action == 0 ? 1 : 0);
            driver.messages.clear();
            gpio->setCurrentIndex(action);
        }
        QCOMPARE(driver.messages.size(), warned.isEmpty() ? 0 : 1);
        if (!warned.isEmpty())
            QVERIFY2(driver.last().contains(QStringLiteral("To make the event work,\nconfigure %1 to out.").arg(warned)),
                     qPrintable(driver.last()));
        // The choice stays.
        QCOMPARE(gpio->currentIndex(), action);
        QCOMPARE(probe(m_window).eventRecords()[0].eventParam, action);
    }

    void simEventsTakeTheSimSwitching()
    {
        // True only if all five controls and both labels agree with `enabled`. A mixed state fails
        // for true and for false alike, so `allEnabled(false)` says more than `!allEnabled(true)`.
        const auto allEnabled = [this](bool enabled) {
            for (QWidget *control : simSwitching()) {
                if (control->isEnabled() != enabled)
                    return false;
            }
            return greyed(ui()->label_main_sim) != enabled && greyed(ui()->label_change_sim_on_gpio) != enabled;
        };
        QVERIFY(allEnabled(true));
        clickAdd();   // a new row switches SIMs
        QVERIFY(allEnabled(false));
        probe(m_window).eventTypeCombos()[0]->setCurrentIndex(3);
        QVERIFY(allEnabled(true));
        clickAdd();
        clickAdd();
        // The rows now have types 3, 4 and 0, so row 3 alone holds the SIM switching, and deleting
        // it must give the controls back.
        probe(m_window).eventTypeCombos()[1]->setCurrentIndex(4);
        QVERIFY(allEnabled(false));   // row 3 still switches SIMs
        clickTrash(3);
        QVERIFY(allEnabled(true));
        probe(m_window).eventTypeCombos()[0]->setCurrentIndex(0);
        QVERIFY(allEnabled(false));
        // Row 2, a GPIO event, moves up into row 1. The rule has to look at the rows as they are
        // after the move.
        clickTrash(1);
        QVERIFY(allEnabled(true));

        // Switching on a GPIO leaves the intervals nothing to do; the main SIM
        // stays a choice.
        ui()->comboBox_change_sim_on_gpio->setCurrentIndex(2);
        // The change from type 4 to 5 runs the event rule again with no SIM event present. It must
        // not enable the intervals that the GPIO choice has disabled.
        probe(m_window).eventTypeCombos()[0]->setCurrentIndex(5);
        QVERIFY(!ui()->spinBox_main_sim_return_interval->isEnabled());
        QVERIFY(!ui()->spinBox_sim_change_interval->isEnabled());
        QVERIFY(greyed(ui()->label_sim_change_interval));
        QVERIFY(ui()->radioButton_main_sim1->isEnabled());
        QVERIFY(!greyed(ui()->label_main_sim));
    }
};

TARVELO_MAIN_WINDOW_TEST_MAIN(EventPageTest)
#include "tst_eventpage.moc"
