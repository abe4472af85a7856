// The GPIO page (line rules, ADC, pulse counters, section heights) and the
// wait-mode page, with their folding sections, on the real main window
// without a modem.
#include "changemarker.h"
#include "mainwindowharness.h"
#include "messagedriver.h"
#include "ui_mainwindow.h"

#include "mainwindow/stylesheets.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimeEdit>
#include <QtTest>

namespace {

// The live reader takes the port's input at most once.
int readPortDataConnections(MainWindow *window)
{
    // Turns the attached state into a count of 0 or 1, so the folding tests can tell a reader that
    // came back from one that stayed detached.
    return probe(window).serialPort()->isUnsolicitedInputAttached() ? 1 : 0;
}

// Asks the item's own flags in the combo's model, not the combo's enabled state: a row can be
// withdrawn while the box itself still works, and the reverse.
bool choosable(QComboBox *combo, int row)
{
    return combo->model()->flags(combo->model()->index(row, 0)) & Qt::ItemIsEnabled;
}

// Compares the label's own style sheet as an exact string. A label that is merely disabled, or
// greyed by a different style text, does not count as greyed here.
bool greyed(QLabel *label)
{
    return label->styleSheet() == QLatin1String(StyleSheets::labelDisabled);
}

} // namespace

// One main window serves all tests in the class. init() puts the GPIO page back before each one,
// but not the wait-mode page, the SMS boxes or the ADC period, so a test that touches those has to
// bring them to a known state itself or undo its change.
class GpioAndWaitTest : public QObject
{
    Q_OBJECT

private:
    // Null until initTestCase() has run. The helpers below dereference it without a check, so none
    // of them may be used earlier.
    MainWindow *m_window = nullptr;
    // Handed to the window at start and asked again in adcPeriodRules() for the path of the
    // settings file, so it has to live as long as the window does.
    TestEnvironment m_environment;

    Ui_MainWindow *ui() const { return probe(m_window).ui(); }
    // Finds a widget by object name and type. A wrong name and a wrong type both end in qFatal,
    // which aborts the whole run, so callers can chain on the result without a null check.
    template<typename T = QWidget>
    T *w(const QString &name) const
    {
        T *widget = m_window->findChild<T *>(name);
        if (!widget)
            qFatal("no widget %s", qPrintable(name));
        return widget;
    }
    QComboBox *combo(const char *pattern, int line) const { return w<QComboBox>(QString::fromLatin1(pattern).arg(line)); }
    QWidget *group(int line) const { return w(QStringLiteral("groupBox_gpio%1").arg(line)); }
    QPushButton *header(int line) const { return w<QPushButton>(QStringLiteral("pushButton_fold_unfold_gpio%1").arg(line)); }
    int modePage(int line) const
    {
        return w<QStackedWidget>(QStringLiteral("stackedWidget_oper_alg_mode_gpio%1").arg(line))->currentIndex();
    }
    // A copy of the eight rectangles at this moment, with line n at position n - 1. Tests take one
    // before an action and compare with it afterwards.
    QList<QRect> gpioGeometries() const
    {
        QList<QRect> rects;
        for (int line = 1; line <= 8; ++line)
            rects << group(line)->geometry();
        return rects;
    }
    // The five profiles sit at positions 0 to 4 and the server section at 5, which is also their
    // order down the page.
    QList<QWidget *> waitGroups() const
    {
        QList<QWidget *> groups;
        for (int profile = 1; profile <= 5; ++profile)
            groups << w(QStringLiteral("groupBox_wait_connection_%1").arg(profile));
        return groups << ui()->groupBox_wait_server;
    }

    // Every line an input (1 to 3) or output without a function, all folded.
    void resetGpioPage()
    {
        // A checked header means an unfolded section. Clicking it runs the window's own folding,
        // so the header state and the section stay in step.
        for (int line = 1; line <= 8; ++line) {
            if (header(line)->isChecked())
                header(line)->click();
        }
        {
            // Within this scope function changes choose pages without moving sections, as
            // loadingChoosesPagesWithoutMoving() checks. The braces end it before the pages and
            // heights are set below.
            const auto loading = probe(m_window).loadingScope();
            for (int line = 1; line <= 8; ++line) {
                combo("comboBox_gpio%1_oper_alg_out", line)->setCurrentIndex(0);
                combo("comboBox_output_type_gpio%1", line)->setCurrentIndex(0);
                if (line <= 3) {
                    combo("comboBox_direction_gpio%1", line)->setCurrentIndex(0);
                    combo("comboBox_gpio%1_oper_alg_in", line)->setCurrentIndex(0);
                }
            }
        }
        // Set directly because a combo that already stands at 0 emits no change signal, while
        // tests such as lineThreeHeights() switch the page behind the combo's back. Without this
        // the old page would leak into the next test.
        for (int line = 1; line <= 8; ++line) {
            w<QStackedWidget>(QStringLiteral("stackedWidget_oper_alg_mode_gpio%1").arg(line))->setCurrentIndex(3);
            if (line <= 3)
                w<QStackedWidget>(QStringLiteral("stackedWidget_gpio%1_in_out").arg(line))->setCurrentIndex(0);
        }
        // Some tests give a section a new height without touching its header, so the clicks above
        // would miss it. Folding all groups and resetting the scroll area covers those as well.
        m_window->foldAllGpioGroups();
        m_window->adjustScrollAreaHeight(0, false);
    }

    // A click toggles, so it is sent just to a folded section. On an open one it would fold it.
    void unfold(int line)
    {
        if (!header(line)->isChecked())
            header(line)->click();
    }

private slots:
    // Qt Test runs this once before the first test. The change tracking is switched on after the
    // window is up.
    void initTestCase()
    {
        m_window = startMainWindow(m_environment, withoutModemSearch());
        m_window->activateCheckChangedSet();
    }

    // Runs before each test function and before each data row, so rows do not see the folding or
    // the pages left by the previous one.
    void init() { resetGpioPage(); }

    void cleanupTestCase() { retireMainWindow(m_window); }

    // --- folding --------------------------------------------------------------

    void foldingLineOneOnTheEmptyPage()
    {
        // A folded section is 56 high. Unfolded on the empty page it is 461, so the lines below
        // move by 461 - 56 = 405.
        const QList<QRect> folded = gpioGeometries();
        QCOMPARE(modePage(1), 3);
        header(1)->click();
        QCOMPARE(group(1)->geometry(), QRect(6, 11, 701, 461));
        for (int line = 2; line <= 8; ++line)
            QCOMPARE(group(line)->geometry(), folded.at(line - 1).translated(0, 405));
        // The minimum height of the contents does not grow by the same step as the sections move:
        // it goes from 681 to 983, which is 302, against a shift of 405.
        QCOMPARE(ui()->scrollAreaWidgetContents_gpio->minimumHeight(), 983);
        header(1)->click();
        QCOMPARE(gpioGeometries(), folded);
        QCOMPARE(ui()->scrollAreaWidgetContents_gpio->minimumHeight(), 681);
    }

    void foldingLineThreeOnTheAdcPage()
    {
        // Chosen while folded, this changes the page but not the height. The section takes the ADC
        // height of 640 when it is unfolded, a step of 640 - 56 = 584.
        combo("comboBox_gpio%1_oper_alg_in", 3)->setCurrentIndex(2);
        QCOMPARE(modePage(3), 1);
        const QList<QRect> folded = gpioGeometries();
        header(3)->click();
        QCOMPARE(group(3)->height(), 640);
        for (int line = 4; line <= 8; ++line)
            QCOMPARE(group(line)->y(), folded.at(line - 1).y() + 584);
        // QRect::bottom() is top + height - 1, hence the extra - 1. The result is the true gap of
        // 14 between two sections.
        QCOMPARE(group(4)->y() - group(3)->geometry().bottom() - 1, 14);
        QCOMPARE(group(2)->geometry(), folded.at(1));
    }

    void foldingTheLastSectionMovesNothingElse()
    {
        const QList<QRect> folded = gpioGeometries();
        header(8)->click();
        QCOMPARE(group(8)->height(), 340);
        QCOMPARE(gpioGeometries().mid(0, 7), folded.mid(0, 7));
    }

    void foldingBelowAnUnfoldedSection()
    {
        header(1)->click();
        const QRect first = group(1)->geometry();
        const int thirdTop = group(3)->y();
        header(2)->click();
        QCOMPARE(group(1)->geometry(), first);
        QCOMPARE(group(2)->height(), 461);
        QCOMPARE(group(3)->y(), thirdTop + 405);
    }

    // Folding interrupts the port reader and the polls, and afterwards restores just what was
    // active. The test runs the click with everything stopped, with everything running but the
    // signal plot off, and with the plot on.
    void foldingRestoresWhatItFound()
    {
        const auto running = [this](Schedule which) { return probe(m_window).schedule(which).running; };
        const auto interval = [this](Schedule which) { return probe(m_window).schedule(which).intervalMs; };
        // The search and the polls as a connection leaves them, on a long
        // interval so that a fresh schedule shows, or all stopped.
        const auto arrangePolls = [this](int intervalMs) {
            // An interval of 0 leaves the schedule stopped; any other value starts it with that
            // interval.
            for (Schedule which : {Schedule::ModemSearch, Schedule::StatusPoll, Schedule::SignalPoll})
                probe(m_window).arrangeSchedule(which, intervalMs);
        };
        // Nothing running, nothing attached: nothing comes back.
        m_window->detachPortReader();
        arrangePolls(0);
        header(5)->click();
        QCOMPARE(readPortDataConnections(m_window), 0);
        QVERIFY(!running(Schedule::ModemSearch));
        QVERIFY(!running(Schedule::StatusPoll));
        QVERIFY(!running(Schedule::SignalPoll));
        // The headers must be usable again once the fold is done, on both pages and not just for
        // the line clicked.
        QVERIFY(header(1)->isEnabled());
        QVERIFY(ui()->pushButton_fold_unfold_wait_3->isEnabled());

        // Running polls restart on their fresh schedule; the reader once.
        m_window->attachPortReader();
        arrangePolls(30000);
        // The signal poll is running at this point, so its absence after the fold comes from the
        // plot button and not from the state before.
        ui()->pushButton_enable_csq_plot->setChecked(false);
        header(5)->click();
        QCOMPARE(readPortDataConnections(m_window), 1);
        QCOMPARE(interval(Schedule::ModemSearch), 1000);
        QCOMPARE(interval(Schedule::StatusPoll), 5000);
        QVERIFY(!running(Schedule::SignalPoll)); // the plot is off

        // Arranged again because the fold above already replaced the long intervals with 1000 and
        // 5000; otherwise a restart could not be told from a poll left alone.
        arrangePolls(30000);
        ui()->pushButton_enable_csq_plot->setChecked(true);
        // A wait-mode header has to follow the same restore rules as a GPIO header.
        ui()->pushButton_fold_unfold_wait_2->click();
        QVERIFY(running(Schedule::SignalPoll));
        QCOMPARE(interval(Schedule::SignalPoll), 5000);
        QCOMPARE(readPortDataConnections(m_window), 1);
        // init() does not fold the wait-mode page, so the section is closed here for the tests
        // that follow.
        ui()->pushButton_fold_unfold_wait_2->click();

        // The window is shared, so the reader and the polls are left off for the next test.
        m_window->detachPortReader();
        arrangePolls(0);
    }

    void unfoldAfterTheGpioEntryFixedTheColumn()
    {
        ui()->pushButton_main_device->click();
        ui()->pushButton_settings_gpio->click();
        QCOMPARE(ui()->scrollAreaWidgetContents_gpio->maximumHeight(), 681);
        header(8)->click();
        QWidget *contents = ui()->scrollAreaWidgetContents_gpio;
        QVERIFY(contents->height() >= group(8)->geometry().bottom());
        QScrollBar *bar = ui()->scrollArea_gpio->verticalScrollBar();
        // The scroll range is updated through the event loop, not by the click itself, so the
        // check is repeated until it holds or 30 seconds have passed.
        QTRY_VERIFY_WITH_TIMEOUT(bar->maximum() > 0, 30000);
        bar->setValue(bar->maximum());
        // The visible part in the coordinates of the contents: it starts at the scroll value and
        // has the size of the viewport. Section geometry uses the same coordinates, so the two can
        // be compared directly.
        const QRect visible(QPoint(0, bar->value()), ui()->scrollArea_gpio->viewport()->size());
        QVERIFY(visible.contains(group(8)->geometry().bottomLeft()));
        ui()->pushButton_main_device->click();
    }

    // Same scheme as the GPIO page with its own numbers: 458 - 56 = 402 for one open section, and
    // 2 * 402 = 804 for whatever lies below two. The final check on the server section shows that
    // the lowest one moves nothing.
    void waitModeFolding()
    {
        const QList<QWidget *> groups = waitGroups();
        QList<QRect> folded;
        for (QWidget *box : groups)
            folded << box->geometry();
        ui()->pushButton_fold_unfold_wait_1->click();
        QCOMPARE(groups.at(0)->height(), 458);
        for (int i = 1; i < 6; ++i)
            QCOMPARE(groups.at(i)->geometry(), folded.at(i).translated(0, 402));
        QCOMPARE(ui()->scrollAreaWidgetContents_wait_mode->minimumHeight(), 835);

        // A second section below the first: the first keeps its place.
        ui()->pushButton_fold_unfold_wait_2->click();
        QCOMPARE(groups.at(0)->height(), 458);
        QCOMPARE(groups.at(1)->height(), 458);
        QCOMPARE(groups.at(2)->y(), folded.at(2).y() + 804);
        // Sections are folded again one after the other, so the comparison with the first snapshot
        // also proves that the shifts cancel out without a remainder.
        ui()->pushButton_fold_unfold_wait_2->click();

        ui()->pushButton_fold_unfold_wait_1->click();
        for (int i = 0; i < 6; ++i)
            QCOMPARE(groups.at(i)->geometry(), folded.at(i));
        QCOMPARE(ui()->scrollAreaWidgetContents_wait_mode->minimumHeight(), 509);

        ui()->pushButton_fold_unfold_wait_server->click();
        QCOMPARE(groups.at(5)->height(), 458);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(groups.at(i)->geometry(), folded.at(i));
        ui()->pushButton_fold_unfold_wait_server->click();
    }

    // --- heights --------------------------------------------------------------

    void lineThreeHeights_data()
    {
        // The shift is the new height minus the old one, for example 461 - 640 = -179. The target
        // follows from the page: 461 for the empty page, 514 for pulse counter and data absence,
        // 640 for ADC. In these rows the flag is true where the height shrinks or stays and false
        // where it grows.
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("fold");
        QTest::addColumn<int>("newHeight");
        QTest::addColumn<int>("shift");
        QTest::newRow("empty page from 640") << 3 << 640 << true << 461 << -179;
        QTest::newRow("empty page from 514") << 3 << 514 << true << 461 << -53;
        QTest::newRow("empty page from 461") << 3 << 461 << true << 461 << 0;
        QTest::newRow("data absence from 640") << 2 << 640 << true << 514 << -126;
        QTest::newRow("pulse counter from 514") << 0 << 514 << true << 514 << 0;
        QTest::newRow("ADC from 514") << 1 << 514 << false << 640 << 126;
        QTest::newRow("ADC from 461") << 1 << 461 << false << 640 << 179;
        QTest::newRow("pulse counter from 461") << 0 << 461 << false << 514 << 53;
    }

    void lineThreeHeights()
    {
        QFETCH(int, page);
        QFETCH(int, height);
        QFETCH(bool, fold);
        QFETCH(int, newHeight);
        QFETCH(int, shift);
        // The page is set on the stacked widget and not through the function combo, whose handler
        // could resize the section before the call under test.
        ui()->stackedWidget_oper_alg_mode_gpio3->setCurrentIndex(page);
        group(3)->setGeometry(6, 151, 701, height);
        const QList<QRect> before = gpioGeometries();
        m_window->animateGpioGroupHeight(group(3), fold);
        QCOMPARE(group(3)->geometry(), QRect(6, 151, 701, newHeight));
        for (int line = 4; line <= 8; ++line)
            QCOMPARE(group(line)->geometry(), before.at(line - 1).translated(0, shift));
        QCOMPARE(gpioGeometries().mid(0, 2), before.mid(0, 2));
    }

    void otherHeights()
    {
        const QList<QRect> before = gpioGeometries();
        group(1)->setGeometry(6, 11, 701, 514);
        m_window->animateGpioGroupHeight(group(1), true);
        QCOMPARE(group(1)->height(), 461);
        for (int line = 2; line <= 8; ++line)
            QCOMPARE(group(line)->y(), before.at(line - 1).y() - 53);
        m_window->animateGpioGroupHeight(group(1), false);
        QCOMPARE(group(1)->height(), 514);
        QCOMPARE(group(2)->y(), before.at(1).y());

        m_window->animateGpioGroupHeight(group(8), false);
        QCOMPARE(group(8)->height(), 382);
        QCOMPARE(gpioGeometries().mid(1, 6), before.mid(1, 6));

        // A group that does not belong to the GPIO page must be ignored and move none of the
        // lines.
        const QList<QRect> unchanged = gpioGeometries();
        m_window->animateGpioGroupHeight(ui()->groupBox_wait_server, true);
        QCOMPARE(gpioGeometries(), unchanged);
    }

    void aFoldedSectionKeepsItsHeight()
    {
        // The fault this guards: a folded section grew while those below moved
        // by one step only, so they overlapped.
        const QList<QRect> folded = gpioGeometries();
        QComboBox *direction = combo("comboBox_direction_gpio%1", 1);
        direction->setFocus();
        // Each of these choices selects a page that is higher than the empty one, on an input, on
        // an output and on a line that is output only. None may resize a folded section.
        combo("comboBox_gpio%1_oper_alg_in", 1)->setCurrentIndex(1);
        direction->setCurrentIndex(1);
        combo("comboBox_gpio%1_oper_alg_out", 1)->setCurrentIndex(5);
        combo("comboBox_gpio%1_oper_alg_out", 6)->setCurrentIndex(5);
        QCOMPARE(gpioGeometries(), folded);
        // Unfolded, the section takes the height of its page.
        header(1)->click();
        QCOMPARE(group(1)->height(), 514);
        QCOMPARE(group(2)->y(), 11 + 514 + 14);
    }

    // --- line rules -----------------------------------------------------------

    void directionOutWithdrawsTheSimTrigger()
    {
        QComboBox *sim = ui()->comboBox_change_sim_on_gpio;
        sim->setCurrentIndex(1);
        combo("comboBox_direction_gpio%1", 1)->setCurrentIndex(1);
        QCOMPARE(sim->currentIndex(), 0);
        QVERIFY(!choosable(sim, 1));
        QCOMPARE(ui()->stackedWidget_gpio1_in_out->currentIndex(), 1);
        QCOMPARE(ui()->stackedWidget_pull_up_down_label_gpio1->currentIndex(), 1);
        combo("comboBox_direction_gpio%1", 1)->setCurrentIndex(0);
        QVERIFY(choosable(sim, 1));
    }

    void lineThreeAdc()
    {
        // The height checks below need an open section, since a folded one keeps its height
        // whatever page is chosen.
        unfold(3);
        // A click on a disabled box does nothing, and it toggles, so the box is enabled and
        // cleared first. The click then ends checked and emits clicked, which setChecked() would
        // not.
        ui()->checkBox_enable_sms_gpio3->setEnabled(true);
        ui()->checkBox_enable_sms_gpio3->setChecked(false);
        ui()->checkBox_enable_sms_gpio3->click();
        QVERIFY(ui()->checkBox_enable_sms_gpio3->isChecked());
        QVERIFY(ui()->comboBox_front_trigger_gpio3->isEnabled());
        // Moved away from 0 so that the fall back to 0 under ADC is visible.
        ui()->comboBox_pull_up_down_gpio3->setCurrentIndex(1);
        combo("comboBox_gpio%1_oper_alg_in", 3)->setCurrentIndex(2);
        QVERIFY(!choosable(ui()->comboBox_change_sim_on_gpio, 3));
        QVERIFY(!ui()->comboBox_front_trigger_gpio3->isEnabled());
        QVERIFY(greyed(ui()->label_front_trigger_gpio3));
        QCOMPARE(group(3)->height(), 640);
        QCOMPARE(group(4)->y() - group(3)->geometry().bottom() - 1, 14);
        QCOMPARE(ui()->comboBox_pull_up_down_gpio3->currentIndex(), 0);
        QVERIFY(!ui()->comboBox_pull_up_down_gpio3->isEnabled());

        // Back to a pulse counter: the trigger and the SIM item come back.
        combo("comboBox_gpio%1_oper_alg_in", 3)->setCurrentIndex(1);
        QCOMPARE(group(3)->height(), 514);
        QVERIFY(choosable(ui()->comboBox_change_sim_on_gpio, 3));
        QVERIFY(ui()->comboBox_front_trigger_gpio3->isEnabled());
        QVERIFY(ui()->comboBox_pull_up_down_gpio3->isEnabled());
        // init() leaves the SMS boxes alone, so the one ticked here is cleared again by hand.
        ui()->checkBox_enable_sms_gpio3->click();
    }

    // Under ADC the pull choice is locked in both cases, but the flag decides about its value:
    // true leaves the 1 in place, false forces it to 0. Making the line an output unlocks it.
    void adcPullRuleOnReadAndWrite()
    {
        combo("comboBox_gpio%1_oper_alg_in", 3)->setCurrentIndex(2);
        // Setting the index from code also works on a disabled combo, which is how a value that
        // contradicts the rule gets in.
        ui()->comboBox_pull_up_down_gpio3->setCurrentIndex(1);
        m_window->adc_format_check(true); // after a read: the value read stays
        QCOMPARE(ui()->comboBox_pull_up_down_gpio3->currentIndex(), 1);
        QVERIFY(!ui()->comboBox_pull_up_down_gpio3->isEnabled());
        m_window->adc_format_check(false); // before a write
        QCOMPARE(ui()->comboBox_pull_up_down_gpio3->currentIndex(), 0);
        combo("comboBox_direction_gpio%1", 3)->setCurrentIndex(1);
        QVERIFY(ui()->comboBox_pull_up_down_gpio3->isEnabled());
    }

    void pulseOutputFollowsTheFunction_data()
    {
        // One line with a choice of direction and two without one, since the first has to be made
        // an output before its output function counts.
        QTest::addColumn<int>("line");
        QTest::newRow("GPIO 2 as output") << 2;
        QTest::newRow("GPO 4") << 4;
        QTest::newRow("RING") << 8;
    }

    void pulseOutputFollowsTheFunction()
    {
        QFETCH(int, line);
        if (line <= 3)
            combo("comboBox_direction_gpio%1", line)->setCurrentIndex(1);
        QComboBox *type = combo("comboBox_output_type_gpio%1", line);
        auto *width = w<QTimeEdit>(QStringLiteral("timeEdit_pulse_width_gpio%1").arg(line));
        // The pulse type is chosen first, and with it the width becomes editable. Otherwise the
        // withdrawal below would have nothing to take back.
        type->setCurrentIndex(1);
        QVERIFY(width->isEnabled());
        combo("comboBox_gpio%1_oper_alg_out", line)->setCurrentIndex(1); // net state
        QCOMPARE(type->currentIndex(), 0);
        QVERIFY(!choosable(type, 1));
        QVERIFY(!width->isEnabled());
        QVERIFY(!combo("comboBox_status_save_gpio%1", line)->isEnabled());
        // Without a function the pulse row can be chosen again, but the earlier choice does not
        // come back: the type stays at 0.
        combo("comboBox_gpio%1_oper_alg_out", line)->setCurrentIndex(0);
        QVERIFY(choosable(type, 1));
        QCOMPARE(type->currentIndex(), 0);
        QVERIFY(combo("comboBox_status_save_gpio%1", line)->isEnabled());
    }

    void smsFieldsAfterAnOutput()
    {
        auto *sms = ui()->checkBox_enable_sms_gpio1;
        if (!sms->isChecked())
            sms->click();
        QVERIFY(ui()->lineEdit_sms_gpio1->isEnabled());
        QVERIFY(ui()->comboBox_front_trigger_gpio1->isEnabled());
        // Going to output and back clears the SMS box and locks its fields, yet the box itself
        // stays usable so the SMS can be switched on again.
        combo("comboBox_direction_gpio%1", 1)->setCurrentIndex(1);
        combo("comboBox_direction_gpio%1", 1)->setCurrentIndex(0);
        QVERIFY(!sms->isChecked());
        QVERIFY(sms->isEnabled());
        QVERIFY(!ui()->lineEdit_sms_gpio1->isEnabled());
        QVERIFY(!ui()->comboBox_phone_number_gpio1->isEnabled());
        QVERIFY(!ui()->comboBox_front_trigger_gpio1->isEnabled());
        QVERIFY(greyed(ui()->label_phone_number_gpio1));
        // The phone combo is disabled here but can still be set from code, so the reset has a
        // value other than 0 to clear.
        ui()->comboBox_phone_number_gpio1->setCurrentIndex(5);
        m_window->resetGpioSmsPhone(1);
        QCOMPARE(ui()->comboBox_phone_number_gpio1->currentIndex(), 0);
    }

    void dataAbsenceOnAnOutput()
    {
        unfold(6);
        QCOMPARE(group(6)->height(), 340);
        const int below = group(7)->y();
        combo("comboBox_gpio%1_oper_alg_out", 6)->setCurrentIndex(5);
        QCOMPARE(modePage(6), 2);
        QCOMPARE(group(6)->height(), 382);
        QCOMPARE(group(7)->y(), below + 42);
        combo("comboBox_gpio%1_oper_alg_out", 6)->setCurrentIndex(2);
        QCOMPARE(modePage(6), 3);
        QCOMPARE(group(6)->height(), 340);
        QCOMPARE(group(7)->y(), below);
    }

    void sleepModeHoldsThePullDown()
    {
        ui()->comboBox_pull_up_down_gpio1->setCurrentIndex(1);
        combo("comboBox_gpio%1_oper_alg_in", 1)->setCurrentIndex(2);
        QCOMPARE(ui()->comboBox_pull_up_down_gpio1->currentIndex(), 0);
        QVERIFY(!ui()->comboBox_pull_up_down_gpio1->isEnabled());
        QVERIFY(greyed(ui()->label_pull_up_down_gpio1_in));
        combo("comboBox_direction_gpio%1", 1)->setCurrentIndex(1);
        QVERIFY(ui()->comboBox_pull_up_down_gpio1->isEnabled());
        QVERIFY(!greyed(ui()->label_pull_up_down_gpio1_in));
    }

    void directionWithoutAChoice()
    {
        combo("comboBox_direction_gpio%1", 2)->setCurrentIndex(0);
        {
            // During a language switch the direction is given from outside: false leaves the combo
            // with no choice at all (-1), true selects output (1).
            const auto languageSwitch = probe(m_window).languageSwitchScope();
            m_window->syncGpioDirection(2, false);
            QCOMPARE(combo("comboBox_direction_gpio%1", 2)->currentIndex(), -1);
            m_window->syncGpioDirection(2, true);
            QCOMPARE(combo("comboBox_direction_gpio%1", 2)->currentIndex(), 1);
        }
        // The SIM row must follow the direction although the combo was changed inside the language
        // switch.
        QVERIFY(!choosable(ui()->comboBox_change_sim_on_gpio, 2));
        // Has no check of its own; the call just has to return for a line outside 1 to 8.
        m_window->syncGpioDirection(9, true); // no such line
    }

    void loadingChoosesPagesWithoutMoving()
    {
        unfold(1);
        unfold(2);
        const QList<QRect> before = gpioGeometries();
        {
            const auto loading = probe(m_window).loadingScope();
            // As the loader does: the idle side first, the active side last.
            combo("comboBox_gpio%1_oper_alg_in", 1)->setCurrentIndex(1);
            combo("comboBox_direction_gpio%1", 1)->setCurrentIndex(1);
            combo("comboBox_gpio%1_oper_alg_out", 1)->setCurrentIndex(5);
            combo("comboBox_gpio%1_oper_alg_out", 2)->setCurrentIndex(5);
            combo("comboBox_direction_gpio%1", 2)->setCurrentIndex(0);
            combo("comboBox_gpio%1_oper_alg_in", 2)->setCurrentIndex(1);
        }
        QCOMPARE(gpioGeometries(), before);
        QCOMPARE(modePage(1), 2);
        QCOMPARE(modePage(2), 0);
    }

    // --- pulse counters and ADC -----------------------------------------------

    void pulseWidthBounds_data()
    {
        // The total lies between 10 ms and one hour: at 0 s the milliseconds rise to at least 10,
        // at 3600 s they drop to 0, and in between they stay as entered.
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("milliseconds");
        QTest::addColumn<int>("expected");
        QTest::newRow("0 s needs 10 ms") << 0 << 5 << 10;
        QTest::newRow("0 s with 500 ms") << 0 << 500 << 500;
        QTest::newRow("3600 s allows none") << 3600 << 250 << 0;
        QTest::newRow("1 s keeps 5 ms") << 1 << 5 << 5;
    }

    void pulseWidthBounds()
    {
        QFETCH(int, seconds);
        QFETCH(int, milliseconds);
        QFETCH(int, expected);
        auto *ss = ui()->spinBox_pulse_counter_ss_gpio2;
        auto *ms = ui()->spinBox_pulse_counter_ms_gpio2;
        // Starts from a different number of seconds, because setting an unchanged value emits no
        // signal and the rule would not run. 1 or 2 seconds also accept any of the milliseconds in
        // the rows, such as the 250 before 3600.
        ss->setValue(seconds == 1 ? 2 : 1);
        ms->setValue(milliseconds);
        ss->setValue(seconds);
        QCOMPARE(ms->value(), expected);
        // The second way into the rule: the milliseconds change last. setValue() does not emit
        // editingFinished, so it is emitted by hand. With 0 s the entered 5 becomes 10 again.
        ms->setValue(milliseconds);
        emit ms->editingFinished();
        QCOMPARE(ms->value(), expected);
    }

    void counterResetWithoutAModem()
    {
        // Created before the click so that it is already watching when a message could appear.
        MessageDriver messages(m_window);
        ui()->lineEdit_pulse_counter_gpio2_reset->setText(QStringLiteral("4711"));
        // Called after the text is set, so that the marks checked at the end come from the reset
        // and not from typing 4711.
        m_window->activateCheckChangedSet();
        ui()->pushButton_pulse_counter_gpio2_reset->click();
        QCOMPARE(ui()->lineEdit_pulse_counter_gpio2_reset->text(), QStringLiteral("0"));
        QVERIFY(!probe(m_window).resetPulseCounter2());
        // The absence of a message proves little right after the click. Waiting for two more looks
        // gives a late one time to show up.
        QVERIFY(messages.looks.waitForNextTwo());
        QVERIFY(messages.messages.isEmpty());
        QVERIFY(!checkMarks(m_window));
    }

    void adcSendingNeedsAServer()
    {
        // Rows 1 and 2 allow the period, row 0 withdraws it. The values set next are different
        // from 0, so clearing them can be seen.
        ui()->comboBox_auto_send_status_gpio3->setCurrentIndex(1);
        if (!ui()->checkBox_adc_period_enable->isChecked())
            ui()->checkBox_adc_period_enable->click();
        ui()->spinBox_adc_period_count->setValue(5);
        ui()->spinBox_adc_period_mm->setValue(7);
        ui()->comboBox_auto_send_status_gpio3->setCurrentIndex(0);
        for (QSpinBox *box : {ui()->spinBox_adc_period_count, ui()->spinBox_adc_period_hh, ui()->spinBox_adc_period_mm,
                              ui()->spinBox_adc_period_ss})
            QCOMPARE(box->value(), 0);
        QVERIFY(!ui()->checkBox_adc_period_enable->isEnabled());
        QVERIFY(!ui()->spinBox_adc_period_hh->isEnabled());
        QVERIFY(!ui()->label_adc_period_count->isEnabled());

        // Allowed again, the period starts at count 1 and one minute instead of returning to the 5
        // and 7 entered before.
        ui()->comboBox_auto_send_status_gpio3->setCurrentIndex(2);
        QCOMPARE(ui()->spinBox_adc_period_count->value(), 1);
        QCOMPARE(ui()->spinBox_adc_period_hh->value(), 0);
        QCOMPARE(ui()->spinBox_adc_period_mm->value(), 1);
        QCOMPARE(ui()->spinBox_adc_period_ss->value(), 0);
        QVERIFY(ui()->spinBox_adc_period_count->isEnabled());
        QVERIFY(ui()->checkBox_adc_period_enable->isEnabled());

        // Switched off by the user: everything 0 and disabled; on: one minute.
        ui()->checkBox_adc_period_enable->click();
        QCOMPARE(ui()->spinBox_adc_period_count->value(), 0);
        QCOMPARE(ui()->spinBox_adc_period_mm->value(), 0);
        QVERIFY(!ui()->spinBox_adc_period_mm->isEnabled());
        ui()->checkBox_adc_period_enable->click();
        QCOMPARE(ui()->spinBox_adc_period_count->value(), 1);
        QCOMPARE(ui()->spinBox_adc_period_mm->value(), 1);
        QVERIFY(ui()->spinBox_adc_period_mm->isEnabled());
    }

    void adcPeriodRules()
    {
        ui()->comboBox_auto_send_status_gpio3->setCurrentIndex(1);
        ui()->spinBox_adc_period_count->setValue(2);
        // Minutes and seconds are set before the hours, so that reaching 24 hours has something to
        // clear.
        ui()->spinBox_adc_period_mm->setValue(30);
        ui()->spinBox_adc_period_ss->setValue(15);
        ui()->spinBox_adc_period_hh->setValue(24);
        QCOMPARE(ui()->spinBox_adc_period_mm->value(), 0);
        QCOMPARE(ui()->spinBox_adc_period_ss->value(), 0);
        // The period as it was last changed is kept apart from the snapshot.
        QSettings stored(m_environment.config(QStringLiteral("set_file.ini")), QSettings::IniFormat);
        QCOMPARE(stored.value(QStringLiteral("adc_period_hh_t")).toInt(), 24);
        QCOMPARE(stored.value(QStringLiteral("adc_period_mm_t")).toInt(), 0);
        QCOMPARE(stored.value(QStringLiteral("adc_period_count_t")).toInt(), 2);

        // Count and time go to 0 together. A count above 0 then starts from one minute, not from
        // the 24 hours that stood there before.
        ui()->spinBox_adc_period_count->setValue(0);
        QCOMPARE(ui()->spinBox_adc_period_hh->value(), 0);
        ui()->spinBox_adc_period_count->setValue(3);
        QCOMPARE(ui()->spinBox_adc_period_hh->value(), 0);
        QCOMPARE(ui()->spinBox_adc_period_mm->value(), 1);
        QCOMPARE(ui()->spinBox_adc_period_ss->value(), 0);
    }

    void currentStepInPlaceOfVoltage()
    {
        // The voltage is set first to show that changing to the current page leaves its value
        // alone.
        ui()->spinBox_adc_voltage->setValue(2500);
        ui()->comboBox_adc_voltage_current->setCurrentIndex(1);
        QCOMPARE(ui()->stackedWidget_voltage_current->currentIndex(), 1);
        QCOMPARE(ui()->spinBox_adc_voltage->value(), 2500);
        ui()->comboBox_adc_voltage_current->setCurrentIndex(0);
        QCOMPARE(ui()->stackedWidget_voltage_current->currentIndex(), 0);
    }

    // --- wait mode -------------------------------------------------------------

    void oneWeekAtMost()
    {
        // Runtime and period follow the same limit of 7 * 24 = 168 hours. At 168 the minutes drop
        // to 0 and a new entry of 15 is refused; 167:59 is the longest time with minutes.
        for (const char *time : {"runtime", "period"}) {
            auto *hours = w<QSpinBox>(QStringLiteral("spinBox_wait_%1_hh_3").arg(QLatin1String(time)));
            auto *minutes = w<QSpinBox>(QStringLiteral("spinBox_wait_%1_mm_3").arg(QLatin1String(time)));
            hours->setValue(100);
            minutes->setValue(30);
            hours->setValue(168);
            QCOMPARE(minutes->value(), 0);
            minutes->setValue(15);
            QCOMPARE(minutes->value(), 0);
            hours->setValue(167);
            minutes->setValue(59);
            QCOMPARE(hours->value(), 167);
            QCOMPARE(minutes->value(), 59);
        }
    }

    void callSwitchKeepsItsGroup()
    {
        auto *onOff = ui()->checkBox_wait_on_call_3;
        auto *group = ui()->comboBox_wait_on_call_3;
        if (!onOff->isChecked())
            onOff->click();
        // A row other than 0, so that a reset on switching off would be noticed. The group is
        // merely locked and keeps its choice for the next time.
        group->setCurrentIndex(6);
        onOff->click();
        QVERIFY(!group->isEnabled());
        QCOMPARE(group->currentIndex(), 6);
        onOff->click();
        QVERIFY(group->isEnabled());
        QCOMPARE(group->currentIndex(), 6);

        // Brought to unchecked first, because the state depends on what ran before and the click
        // below has to switch it on.
        if (ui()->checkBox_wait_interval->isChecked())
            ui()->checkBox_wait_interval->click();
        QVERIFY(!ui()->lineEdit_wait_interval->isEnabled());
        ui()->checkBox_wait_interval->click();
        QVERIFY(ui()->lineEdit_wait_interval->isEnabled());
    }

    void waitEditsMarkTheSettings()
    {
        // Earlier tests edited this page in the same window, so the comparison has to start afresh
        // here.
        m_window->activateCheckChangedSet();
        QVERIFY(!checkMarks(m_window));
        ui()->comboBox_wait_gpio2_passive_5->setCurrentIndex(2);
        QVERIFY(probe(m_window).settingsChanged());
        // The change is judged against the starting state and not remembered as an edit: back at
        // 0, the settings count as unchanged.
        ui()->comboBox_wait_gpio2_passive_5->setCurrentIndex(0);
        QVERIFY(!probe(m_window).settingsChanged());
    }
};

// The class with Q_OBJECT stands in a .cpp file, so the .moc file has to be included after it for
// Qt Test to find the slots.
TARVELO_MAIN_WINDOW_TEST_MAIN(GpioAndWaitTest)
#include "tst_gpioandwait.moc"
