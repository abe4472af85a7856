// The main window's manners without a modem: the application-wide event filter,
// the window drag, hint mode, the log view buttons, the guard of the long
// operations, the language switch, the save-file dialog, the help links, the
// program-settings dialog and the closing path with its preferences.
#include "modaldriver.h"
#include "toolbarwindow.h"
#include "ui_mainwindow.h"
#include "watcherlooks.h"

#include "app/helplinks.h"
#include "app/startup.h"
#include "dialogs/tarvelosettings.h"
#include "dialogs/translucentwindow.h"
#include "dialogs/waitwindow.h"
#include "mainwindow/passwordlineedit.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDesktopServices>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFontComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimeEdit>
#include <QToolButton>
#include <QToolTip>

#include "urlcatcher.h"
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Starts one main window in a test environment and drives it with clicks and hand-made events,
// reading its inner state through probe(). Qt Test runs initTestCase first and then the slots in
// the order they are declared, so most tests act on the same window and put back what would
// disturb the next one. Modal dialogs and menus are answered by helpers set up before the click
// that opens them. The last two tests retire the shared window and start their own, to see what a
// second start reads back from the stored settings.
class DerivedSpinBox : public QSpinBox
{
public:
    using QSpinBox::QSpinBox;
};

// A translator that stands for the one the start-up installs.
class StartupTranslator : public QTranslator
{
public:
    // No catalogue is loaded, so the base class would report an empty translator, and
    // installTranslator() would then return false and announce no language change.
    bool isEmpty() const override { return false; }
    // Knows a single text. The null string for everything else tells Qt to ask the next installed
    // translator, and if none answers, the source text is shown.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (QLatin1String(context) == QLatin1String("MainWindow")
            && QLatin1String(sourceText) == QLatin1String("Only the start-up catalogue"))
            return QStringLiteral("start-up text");
        return QString();
    }
};

// Gives back the source itself when no installed translator knows it, so a result equal to the
// source means "not translated".
QString translated(const char *source)
{
    return QCoreApplication::translate("MainWindow", source);
}

} // namespace

class WindowMannersTest : public QObject
{
    Q_OBJECT

private:
    // Holds the home folder and ini files that the shared window works on, so it is created before
    // the window and stays for the whole run.
    std::unique_ptr<TestEnvironment> environment;
    MainWindow *window = nullptr;

    // Tests that start windows of their own retire the shared one first: only
    // one window may filter the application's events.
    void retireSharedWindow()
    {
        // In a full run both of the last tests come through here, the second time with a null
        // window; run alone, either one retires the live window.
        retireMainWindow(window);
        window = nullptr;
    }

private slots:
    void initTestCase()
    {
        environment = std::make_unique<TestEnvironment>();
        window = startMainWindow(*environment);
        // Later tests send focus, mouse and tool-tip events, which need a window that is really on
        // screen. If this fails, Qt Test runs none of the test functions.
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    // --- the event filter ---

    void wheelLeavesSelectionAndNumberFieldsAlone_data()
    {
        // The class name doubles as the recipe: the test function builds the field from it, and
        // any name it does not list ends in the date and time branch.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("blocked");
        QTest::newRow("combo box") << "QComboBox" << true;
        // The derived rows show that the filter goes by inheritance and not by the exact class
        // name.
        QTest::newRow("font combo box (derived)") << "QFontComboBox" << true;
        QTest::newRow("spin box") << "QSpinBox" << true;
        QTest::newRow("derived spin box") << "DerivedSpinBox" << true;
        QTest::newRow("time edit") << "QTimeEdit" << true;
        QTest::newRow("date-time edit") << "QDateTimeEdit" << true;
        QTest::newRow("date edit (derived)") << "QDateEdit" << true;
        // This field shares the base QAbstractSpinBox with the blocked spin boxes and date edits,
        // yet it must still turn. With the slider it also proves that the wheel event sent here
        // does change a field when nothing stops it.
        QTest::newRow("double spin box") << "QDoubleSpinBox" << false;
        QTest::newRow("slider") << "QSlider" << false;
    }

    void wheelLeavesSelectionAndNumberFieldsAlone()
    {
        QFETCH(QString, kind);
        QFETCH(bool, blocked);
        QWidget host;
        QWidget *field = nullptr;
        // Reads the field as text, so that one comparison at the end serves index, number and date
        // alike.
        std::function<QString()> value;
        if (kind == QLatin1String("QComboBox") || kind == QLatin1String("QFontComboBox")) {
            QComboBox *combo = kind == QLatin1String("QComboBox") ? new QComboBox(&host) : new QFontComboBox(&host);
            // The font box may already be filled from the system's fonts. Three entries at least
            // give index 1 a neighbour on both sides, so an unblocked wheel has somewhere to go.
            if (combo->count() < 3)
                combo->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
            combo->setCurrentIndex(1);
            field = combo;
            value = [combo] { return QString::number(combo->currentIndex()); };
        } else if (kind == QLatin1String("QSpinBox") || kind == QLatin1String("DerivedSpinBox")) {
            QSpinBox *spin = kind == QLatin1String("QSpinBox") ? new QSpinBox(&host) : new DerivedSpinBox(&host);
            spin->setRange(0, 100);
            spin->setValue(50);
            field = spin;
            value = [spin] { return QString::number(spin->value()); };
        } else if (kind == QLatin1String("QDoubleSpinBox")) {
            auto *spin = new QDoubleSpinBox(&host);
            spin->setRange(0, 100);
            spin->setValue(50);
            field = spin;
            value = [spin] { return QString::number(spin->value()); };
        } else if (kind == QLatin1String("QSlider")) {
            auto *slider = new QSlider(&host);
            slider->setRange(0, 100);
            slider->setValue(50);
            field = slider;
            value = [slider] { return QString::number(slider->value()); };
        } else {
            QDateTimeEdit *edit = kind == QLatin1String("QTimeEdit")       ? new QTimeEdit(&host)
                    : kind == QLatin1String("QDateEdit")                    ? new QDateEdit(&host)
                                                                            : new QDateTimeEdit(&host);
            // A value in the middle of its range, so that a step in either direction would show.
            edit->setDateTime(QDateTime(QDate(2024, 6, 15), QTime(12, 30)));
            field = edit;
            value = [edit] { return edit->dateTime().toString(Qt::ISODate); };
        }
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        field->setFocus();
        // Read after the focus request, so that nothing the focus does to the field is put down to
        // the wheel.
        const QString before = value();
        const QPoint centre = field->rect().center();
        // An angle of -120 is one notch towards the user. Unblocked, it would take a spin box from
        // 50 to 49 or a combo box from index 1 to 2.
        QWheelEvent wheel(centre, field->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // sendEvent() goes through the filters installed on the application and returns when the
        // event is handled, so the value can be compared at once.
        QApplication::sendEvent(field, &wheel);
        // Works both ways: a blocked field must keep its value and an unblocked one must lose it.
        QCOMPARE(value() == before, blocked);
    }

    void typedPlusSignAndPartialEntries_data()
    {
        // The number and the visible text have columns of their own because they may differ while
        // an entry is unfinished.
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("initial");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("shown");
        // The plus sign is accepted but does not stay: from 20, typing +5 leaves the value 5 and
        // the text "5".
        QTest::newRow("plus five") << 0 << 100 << "" << 20 << "+5" << 5 << "5";
        // The text is compared without its suffix, hence "7" and not "7 min".
        QTest::newRow("plus with a suffix") << 0 << 60 << " min" << 20 << "+7" << 7 << "7";
        // Entries on their way to a valid number are not forced to the range.
        QTest::newRow("first digit below the minimum is kept") << 10 << 100 << "" << 20 << "5" << 20 << "5";
        // Continues the row above: after "5" the value is still 20, and the added "0" makes 50,
        // which is in the range of 10 to 100 and is taken.
        QTest::newRow("then the whole number") << 10 << 100 << "" << 20 << "50" << 50 << "50";
        // A minus sign alone is no number yet, so the old value 3 stays while the field shows "-".
        QTest::newRow("a lone minus sign is kept") << -10 << 10 << "" << 3 << "-" << 3 << "-";
        QTest::newRow("negative number") << -10 << 10 << "" << 3 << "-4" << -4 << "-4";
    }

    void typedPlusSignAndPartialEntries()
    {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(QString, suffix);
        QFETCH(int, initial);
        QFETCH(QString, typed);
        QFETCH(int, value);
        QFETCH(QString, shown);
        QWidget host;
        auto *spin = new QSpinBox(&host);
        spin->setRange(minimum, maximum);
        spin->setSuffix(suffix);
        spin->setValue(initial);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        spin->setFocus();
        // The typed keys replace the selection. A spin box leaves the suffix out of it, so " min"
        // survives.
        spin->selectAll();
        QTest::keyClicks(spin, typed);
        // Neither Return nor a focus change comes before the checks; both would finish the entry
        // and force a partial one to a valid number.
        QCOMPARE(spin->value(), value);
        QCOMPARE(spin->cleanText(), shown);
    }

    void connectAttemptWarningsFollowTheFocus()
    {
        QSpinBox *interval = probe(window).ui()->spinBox_connect_attempt_interval;
        // The focus events are sent by hand, so the test does not depend on the window being the
        // active one.
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(interval, &in);
        // isHidden() asks whether the label itself was hidden. isVisible() would also be false
        // when the label merely sits on a page that is not on top.
        QVERIFY(!probe(window).ui()->label_connect_attempt_interval_warning_1->isHidden());
        QVERIFY(!probe(window).ui()->label_connect_attempt_interval_warning_2->isHidden());
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(interval, &out);
        QVERIFY(probe(window).ui()->label_connect_attempt_interval_warning_1->isHidden());
        QVERIFY(probe(window).ui()->label_connect_attempt_interval_warning_2->isHidden());
    }

    void logViewsKeepTheirFont()
    {
        QPlainTextEdit *log = probe(window).ui()->plainTextEdit_logs;
        const QFont before = log->font();
        QFont bigger = before;
        bigger.setPointSize(before.pointSize() + 10);
        log->setFont(bigger);
        // No event loop runs in between, so the old size has to be back by the time setFont()
        // returns. A size of 9 asked to become 19 must still read 9.
        QCOMPARE(log->font().pointSize(), before.pointSize());
    }

    // --- hint mode ---

    void toolTipsOnlyInHintMode()
    {
        QWidget *field = probe(window).ui()->lineEdit_imei;
        QAbstractButton *hintSwitch = probe(window).ui()->pushButton_switch_hint;
        field->setToolTip(QStringLiteral("IMEI of the modem"));
        hintSwitch->setToolTip(QStringLiteral("Hints on or off"));
        // Asks for a tip as a resting mouse would and returns its text, or an empty string when
        // none comes up.
        const auto askForToolTip = [](QWidget *widget) {
            QToolTip::hideText();
            // hideText() does not take the tip down at once. Without this wait, of at most three
            // seconds, the tip of the previous request could pass for the answer to this one.
            for (int waited = 0; QToolTip::isVisible() && waited < 3000; waited += 20)
                QTest::qWait(20);
            const QPoint at(5, 5);
            QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
            QApplication::sendEvent(widget, &help);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };

        // The starting state comes from the stored preference, so the switch is clicked only when
        // hints are off.
        if (!hintSwitch->isChecked())
            hintSwitch->click();
        QCOMPARE(askForToolTip(field), QStringLiteral("IMEI of the modem"));

        hintSwitch->click();
        QVERIFY(!hintSwitch->isChecked());
        QCOMPARE(askForToolTip(field), QString());
        QCOMPARE(askForToolTip(probe(window).ui()->pushButton_read_settings), QString());
        // The switch is the exception and explains itself even while hints are off.
        QCOMPARE(askForToolTip(hintSwitch), QStringLiteral("Hints on or off"));

        hintSwitch->click();
        QCOMPARE(askForToolTip(field), QStringLiteral("IMEI of the modem"));
        QToolTip::hideText();
    }

    void hintCursorOnHintWidgetsOnly()
    {
        Ui_MainWindow *ui = probe(window).ui();
        QAbstractButton *hintSwitch = ui->pushButton_switch_hint;
        ui->lineEdit_imei->setToolTip(QStringLiteral("IMEI of the modem"));
        // Listed among the exceptions: keeps its own cursor.
        ui->pushButton_save_settings->setToolTip(QStringLiteral("Save settings"));
        ui->pushButton_save_settings->setCursor(Qt::PointingHandCursor);
        // Without a tool tip: not a hint widget.
        ui->lineEdit_device_name->setToolTip(QString());
        ui->lineEdit_device_name->setCursor(Qt::IBeamCursor);

        // The second pass with hints on shows that switching them off did not lose the list of
        // hint widgets or the cursors of the exceptions.
        for (const bool on : {true, false, true}) {
            // A click flips the state, so it is made only when the state is the wrong one.
            if (hintSwitch->isChecked() != on)
                hintSwitch->click();
            const Qt::CursorShape hint = on ? Qt::WhatsThisCursor : Qt::ArrowCursor;
            QCOMPARE(ui->lineEdit_imei->cursor().shape(), hint);
            QCOMPARE(ui->log_name_groupBox->cursor().shape(), hint);
            QCOMPARE(ui->pushButton_save_settings->cursor().shape(), Qt::PointingHandCursor);
            QCOMPARE(ui->lineEdit_device_name->cursor().shape(), Qt::IBeamCursor);
            // Membership does not depend on the mode: the list is the same in all three passes,
            // and only the cursor changes.
            QVERIFY(window->hintWidgets().contains(ui->lineEdit_imei));
            QVERIFY(!window->hintWidgets().contains(ui->pushButton_save_settings));
        }
    }

    // --- the window drag ---

    void dragOnlyByTheTitleBandWithTheLeftButton()
    {
        QWidget *band = probe(window).ui()->label_toolBar;
        // "button" is the one that caused the event and "held" are those down after it: left and
        // left for a press, none and left for a move, left and none for a release.
        const auto sendMouse = [](QWidget *widget, QEvent::Type type, const QPoint &at, Qt::MouseButton button,
                                  Qt::MouseButtons held) {
            QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
            QApplication::sendEvent(widget, &event);
        };
        window->move(100, 100);
        // Read back instead of assumed, since the window system may not place the window exactly
        // where it was asked to.
        const QPoint start = window->pos();
        const QPoint grip(200, 10);

        sendMouse(band, QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
        QVERIFY(probe(window).dragging());
        // The window follows the pointer by the same distance: 30 right and 40 down takes it from
        // (100, 100) to (130, 140).
        sendMouse(band, QEvent::MouseMove, grip + QPoint(30, 40), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(window->pos(), start + QPoint(30, 40));
        // Without the left button held the window stays.
        sendMouse(band, QEvent::MouseMove, grip + QPoint(90, 90), Qt::NoButton, Qt::NoButton);
        QCOMPARE(window->pos(), start + QPoint(30, 40));
        sendMouse(band, QEvent::MouseButtonRelease, grip, Qt::LeftButton, Qt::NoButton);
        QVERIFY(!probe(window).dragging());

        // A press elsewhere does not start a drag.
        window->move(start);
        QWidget *elsewhere = probe(window).ui()->label_program_ver;
        sendMouse(elsewhere, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
        sendMouse(elsewhere, QEvent::MouseMove, QPoint(55, 55), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(window->pos(), start);
        // Ends the press, so that no later test begins with a button that counts as held.
        sendMouse(elsewhere, QEvent::MouseButtonRelease, QPoint(55, 55), Qt::LeftButton, Qt::NoButton);
    }

    // --- log view buttons ---

    void logViewButtons()
    {
        Ui_MainWindow *ui = probe(window).ui();
        ui->plainTextEdit_logs->setPlainText(QStringLiteral("raw line"));
        ui->plainTextEdit_translated_logs->setPlainText(QStringLiteral("readable line"));
        // The tests share the window, so the log view is brought to page 0 before anything is
        // checked.
        if (ui->toolButton_switch_logs_mode->isChecked())
            ui->toolButton_switch_logs_mode->click();
        QCOMPARE(ui->stackedWidget_logs->currentIndex(), 0);

        ui->toolButton_switch_logs_mode->click();
        QCOMPARE(ui->stackedWidget_logs->currentIndex(), 1);
        // The clear button empties just the view on top: plainTextEdit_logs on page 1,
        // plainTextEdit_translated_logs on page 0. The other text has to survive.
        ui->toolButton_clear_logs->click();
        QVERIFY(ui->plainTextEdit_logs->toPlainText().isEmpty());
        QCOMPARE(ui->plainTextEdit_translated_logs->toPlainText(), QStringLiteral("readable line"));

        ui->toolButton_switch_logs_mode->click();
        QCOMPARE(ui->stackedWidget_logs->currentIndex(), 0);
        // Filled again because the first clearing emptied it; otherwise the check that it is kept
        // would have nothing to find.
        ui->plainTextEdit_logs->setPlainText(QStringLiteral("raw line"));
        ui->toolButton_clear_logs->click();
        QVERIFY(ui->plainTextEdit_translated_logs->toPlainText().isEmpty());
        QCOMPARE(ui->plainTextEdit_logs->toPlainText(), QStringLiteral("raw line"));

        // Enough lines to overflow the view, so that the scroll bar has a range.
        for (int i = 0; i < 300; ++i)
            ui->plainTextEdit_translated_logs->appendPlainText(QStringLiteral("line %1").arg(i));
        QScrollBar *bar = ui->plainTextEdit_translated_logs->verticalScrollBar();
        // Appending text can leave the view at its end already. Starting from the top makes the
        // button do the work.
        bar->setValue(0);
        ui->toolButton_scroll_down_translated_logs->click();
        // Rules out a hollow success: with no range, value and maximum would both be 0 and the
        // next check would pass without any scrolling.
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());
    }

    // --- long operations ---

    void longOperationsIgnoreClicksWhileAnotherRuns()
    {
        Ui_MainWindow *ui = probe(window).ui();
        // Marks the reading of the modem log as the running operation. The object lives until the
        // test returns, so every click below meets a busy window.
        const MainWindow::OperationScope modemLogRead(window, MainWindow::Operation::ReadModemLog);
        // The pages differ from the snapshot.
        window->activateCheckChangedSet();
        // Kept so that the shared window can be given back with its pages equal to the snapshot.
        const QString smsText = ui->lineEdit_sms_text->text();
        ui->lineEdit_sms_text->setText(smsText + QStringLiteral("x"));
        QVERIFY(probe(window).settingsChanged());
        QVERIFY(ui->pushButton_write_settings->isChecked());
        ui->pushButton_read_settings->setChecked(false);
        // Intervals that the window does not choose itself in these tests. A click that stopped
        // and restarted the polls would leave them running, but with 30000 or 5000 in place of
        // these numbers.
        probe(window).arrangeSchedule(Schedule::StatusPoll, 12345);
        probe(window).arrangeSchedule(Schedule::SignalPoll, 23456);
        const QString language = probe(window).language();

        // The casts give the list one element type; the buttons are of different classes, and the
        // list type could not be deduced from them.
        for (QAbstractButton *button : {static_cast<QAbstractButton *>(ui->pushButton_read_settings),
                                        static_cast<QAbstractButton *>(ui->pushButton_write_settings),
                                        static_cast<QAbstractButton *>(ui->pushButton_save_settings),
                                        static_cast<QAbstractButton *>(ui->pushButton_open_settings),
                                        static_cast<QAbstractButton *>(ui->pushButton_change_language)}) {
            // click() flips a checkable button before its handler runs. A refused click therefore
            // also has to put the checked state back, which the two checks on the write and read
            // buttons below verify.
            button->click();
            QCOMPARE(probe(window).currentOperation(), MainWindow::Operation::ReadModemLog);
            const ScheduleState statusPoll = probe(window).schedule(Schedule::StatusPoll);
            const ScheduleState signalPoll = probe(window).schedule(Schedule::SignalPoll);
            QVERIFY2(statusPoll.running && statusPoll.intervalMs == 12345, qPrintable(button->objectName()));
            QVERIFY2(signalPoll.running && signalPoll.intervalMs == 23456, qPrintable(button->objectName()));
            QVERIFY(!probe(window).serialPort()->portSignalsBlocked());
            QVERIFY(!probe(window).translucentWindow()->isVisible());
            QVERIFY(!probe(window).waitWindow()->isVisible());
            QVERIFY(ui->pushButton_write_settings->isChecked());
            QVERIFY(!ui->pushButton_read_settings->isChecked());
            QCOMPARE(probe(window).language(), language);
        }
        probe(window).arrangeSchedule(Schedule::StatusPoll, 0);
        probe(window).arrangeSchedule(Schedule::SignalPoll, 0);
        ui->lineEdit_sms_text->setText(smsText);
        // The change mark follows the comparison with the snapshot: the old text alone clears it,
        // without a save or a write.
        QVERIFY(!probe(window).settingsChanged());
        // Undoes the activateCheckChangedSet() call above, as later tests go on with the same
        // window.
        window->pauseTrackingForLostModem();
    }

    void saveAndOpenRestartThePolls()
    {
        Ui_MainWindow *ui = probe(window).ui();
        // The signal poll depends on this button. The language test switches it off and then
        // expects that poll not to run.
        ui->pushButton_enable_csq_plot->setChecked(true);
        // 777 is a marker: finding 30000 and 5000 afterwards proves that the polls were started
        // anew and not just left alone.
        probe(window).arrangeSchedule(Schedule::StatusPoll, 777);
        probe(window).arrangeSchedule(Schedule::SignalPoll, 777);
        // Nothing is saved (the dialog is cancelled): no message, the polls go on.
        ModalDriver cancelling(window, {});
        // The click does not return until the file dialog is closed, so the driver that cancels it
        // has to exist already.
        ui->pushButton_save_settings->click();
        QCOMPARE(cancelling.fileDialogs, 1);
        QCOMPARE(probe(window).currentOperation(), MainWindow::Operation::None);
        QVERIFY(probe(window).schedule(Schedule::StatusPoll).running);
        // The slow interval belongs to a window without a modem; the test with a connected modem
        // expects 5000 here.
        QCOMPARE(probe(window).schedule(Schedule::StatusPoll).intervalMs, 30000);
        QVERIFY(probe(window).schedule(Schedule::SignalPoll).running);
        QCOMPARE(probe(window).schedule(Schedule::SignalPoll).intervalMs, 5000);
        QVERIFY(!probe(window).dialogWindow()->isVisible());

        // Without an open port a file load leaves the polls stopped.
        QVERIFY(!probe(window).serialPort()->isOpen());
        ui->pushButton_open_settings->click();
        // The same driver counts on, so this is the second dialog in all and the first from the
        // open button.
        QCOMPARE(cancelling.fileDialogs, 2);
        QVERIFY(cancelling.messages.isEmpty());
        QCOMPARE(probe(window).currentOperation(), MainWindow::Operation::None);
        QVERIFY(!probe(window).schedule(Schedule::StatusPoll).running);
        QVERIFY(!probe(window).schedule(Schedule::SignalPoll).running);
        ui->pushButton_enable_csq_plot->setChecked(false);
    }

    void newServicePasswordFieldFollowsItsToggle()
    {
        PasswordLineEdit *field = probe(window).ui()->lineEdit_service_mode_password;
        window->setNewServicePasswordFieldEnabled(true);
        QVERIFY(field->isEnabled());
        field->setText(QStringLiteral("5555"));
        // Passing false reveals the text. This puts the field in the state that switching it off
        // has to undo.
        field->onClicked(false);
        QCOMPARE(field->echoMode(), QLineEdit::Normal);
        window->setNewServicePasswordFieldEnabled(false);
        QVERIFY(!field->isEnabled());
        // Shown text is masked again when the field is switched off.
        QCOMPARE(field->echoMode(), QLineEdit::Password);
    }

    void wheelOverTheEventRowsNudgesTheCursor()
    {
        QWidget *rows = probe(window).ui()->scrollAreaWidgetContents_events;
        // The nudge changes its sign with every turn of the wheel, so two turns bring it back:
        // from 1 to -1 to 1. The cursor thus does not drift away.
        const int nudge = probe(window).cursorNudge();
        for (int turn = 0; turn < 2; ++turn) {
            QWheelEvent wheel(QPointF(5, 5), rows->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            // Called through the QObject base, where eventFilter() is public; the call is virtual
            // and still reaches the window's own filter. True means that the event is used up and
            // the rows do not see it.
            QVERIFY(static_cast<QObject *>(window)->eventFilter(rows, &wheel));
            QCOMPARE(probe(window).cursorNudge(), turn == 0 ? -nudge : nudge);
        }
    }

    void readWithoutAModemDoesNothing()
    {
        Ui_MainWindow *ui = probe(window).ui();
        // Set here, so the click finds the same version text whatever the earlier tests left in
        // the field.
        ui->lineEdit_soft_version->setText(QStringLiteral("-"));
        probe(window).arrangeSchedule(Schedule::ModemSearch, 4321);
        ui->pushButton_read_settings->click();
        // The click itself checks the button, so the refused read has to uncheck it again.
        QVERIFY(!ui->pushButton_read_settings->isChecked());
        QCOMPARE(probe(window).currentOperation(), MainWindow::Operation::None);
        // The marker interval is untouched, so the refusal came before the search for a modem was
        // stopped or restarted.
        QCOMPARE(probe(window).schedule(Schedule::ModemSearch).intervalMs, 4321);
        QVERIFY(!probe(window).serialPort()->portSignalsBlocked());
        QVERIFY(!probe(window).dialogWindow()->isVisible());
    }

    // --- language ---

    void languageSwitchKeepsOneTranslator()
    {
        StartupTranslator startup;
        qApp->installTranslator(&startup);
        installedTranslator = &startup;
        QCOMPARE(translated("Only the start-up catalogue"), QStringLiteral("start-up text"));
        probe(window).arrangeTranslationCatalogues(QStringLiteral(PROBE_CATALOGUE_RU), QStringLiteral(PROBE_CATALOGUE_EN));
        // A first start without a choice stored speaks Russian.
        QCOMPARE(probe(window).language(), QStringLiteral("ru"));
        // With the plot off, the switch must not start the signal poll, which is checked below.
        probe(window).ui()->pushButton_enable_csq_plot->setChecked(false);

        probe(window).ui()->pushButton_change_language->click();
        QCOMPARE(probe(window).language(), QStringLiteral("en"));
        // The choice is stored at the switch itself, not at the close of the window.
        QCOMPARE(iniValue(*environment, QStringLiteral("prog.ini"), QStringLiteral("language")).toString(),
                 QStringLiteral("en"));
        QCOMPARE(translated("Probe"), QStringLiteral("probe in English"));
        // The start-up translator is gone, not merely outranked.
        QCOMPARE(translated("Only the start-up catalogue"), QStringLiteral("Only the start-up catalogue"));
        QCOMPARE(probe(window).currentOperation(), MainWindow::Operation::None);
        QVERIFY(!probe(window).translucentWindow()->isVisible());
        QVERIFY(!probe(window).waitWindow()->isVisible());
        QCOMPARE(probe(window).schedule(Schedule::ModemSearch).intervalMs, 1000);
        QCOMPARE(probe(window).schedule(Schedule::StatusPoll).intervalMs, 30000);
        QVERIFY(probe(window).schedule(Schedule::StatusPoll).running);
        QVERIFY(!probe(window).schedule(Schedule::SignalPoll).running);
        QCOMPARE(probe(window).ui()->scrollAreaWidgetContents_gpio->minimumHeight(), 681);

        probe(window).ui()->pushButton_change_language->click();
        QCOMPARE(probe(window).language(), QStringLiteral("ru"));
        QCOMPARE(iniValue(*environment, QStringLiteral("prog.ini"), QStringLiteral("language")).toString(),
                 QStringLiteral("ru"));
        QCOMPARE(translated("Probe"), QStringLiteral("probe in Russian"));
        // The source text comes back, so no translator from the earlier switch to English is still
        // answering behind the Russian one.
        QCOMPARE(translated("English only"), QStringLiteral("English only"));

        // A catalogue that cannot be loaded: the source texts show, the choice is kept.
        probe(window).arrangeTranslationCatalogues(QStringLiteral(PROBE_CATALOGUE_RU),
                                                    environment->home() + QStringLiteral("/missing.qm"));
        probe(window).ui()->pushButton_change_language->click();
        QCOMPARE(probe(window).language(), QStringLiteral("en"));
        // The failed load must not leave the Russian catalogue in force either, or "probe in
        // Russian" would show here.
        QCOMPARE(translated("Probe"), QStringLiteral("Probe"));
        QCOMPARE(iniValue(*environment, QStringLiteral("prog.ini"), QStringLiteral("language")).toString(),
                 QStringLiteral("en"));
        // The tests after this one start windows in the same process. A translator left in the
        // application, or a stale pointer to one, would carry over into them.
        qApp->removeTranslator(installedTranslator);
        installedTranslator = nullptr;
        probe(window).arrangeSchedule(Schedule::StatusPoll, 0);
        probe(window).arrangeSchedule(Schedule::ModemSearch, 0);
    }

    // --- save-file dialog ---

    void saveFileDialogAsksBeforeSystemFolders_data()
    {
        // A script for the driver, used up in order: "file:" picks a path, "cancel" leaves the
        // dialog, and "pass" or "yes" answers the question. HOME is a placeholder that the test
        // function replaces.
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("fileDialogs");
        QTest::addColumn<int>("questions");
        QTest::newRow("own folder: no question") << QStringList{"file:HOME/a.orv2"} << "HOME/a.orv2" << 1 << 0;
        QTest::newRow("program folder: PASS keeps the path")
                << QStringList{"file:/usr/bin/tarvelo-test.orv2", "pass"} << "/usr/bin/tarvelo-test.orv2" << 1 << 1;
        // Two dialogs but one question: /etc is picked, the question is answered with yes, the
        // dialog opens again, and the folder picked there raises no question.
        QTest::newRow("etc: YES opens the dialog again")
                << QStringList{"file:/etc/tarvelo-test.orv2", "yes", "file:HOME/b.orv2"} << "HOME/b.orv2" << 2 << 1;
        QTest::newRow("cancelled: empty, no question") << QStringList{"cancel"} << "" << 1 << 0;
    }

    void saveFileDialogAsksBeforeSystemFolders()
    {
        QFETCH(QStringList, choices);
        QFETCH(QString, result);
        QFETCH(int, fileDialogs);
        QFETCH(int, questions);
        const QString home = environment->home();
        // Done in the script and in the expected result alike, so both name the same real folder.
        choices.replaceInStrings(QStringLiteral("HOME"), home);
        result.replace(QStringLiteral("HOME"), home);

        // The next call blocks until its dialogs are answered, so the driver must be in place
        // before it.
        ModalDriver driver(window, choices);
        const QString path = window->getSaveFilePath(QStringLiteral("Save settings"), home,
                                                     QStringLiteral("orv_set (*.orv2);;"));
        QCOMPARE(path, result);
        QCOMPARE(driver.fileDialogs, fileDialogs);
        QCOMPARE(driver.questions, questions);
        // The flag has to be up while the dialog is open and down again once the path is returned.
        QVERIFY(driver.dialogOpenFlagSeen);
        QVERIFY(!probe(window).fileDialogOpen());
        QVERIFY(!probe(window).translucentWindow()->isVisible());
    }

    // --- help links ---

    void helpLinksOpenTheConfiguredPages()
    {
        // Collects the addresses the window opens, in order, for as long as it exists.
        UrlCatcher catcher;
        {
            // The block ends the settings object, so the address is written out before the first
            // click looks for it.
            QSettings prog(environment->config(QStringLiteral("prog.ini")), QSettings::IniFormat);
            prog.setValue(QStringLiteral("help_download_center_url"), QStringLiteral("https://dl.example.net/center"));
        }
        Ui_MainWindow *ui = probe(window).ui();
        ui->pushButton_ask_question->click();
        ui->pushButton_ask_question_2->click();
        ui->pushButton_download_center->click();
        ui->pushButton_download_center_2->click();
        const QUrl question = defaultHelpPageAddress(HelpPage::QuestionForm);
        // The list is compared as a whole, so a missing, doubled or swapped opening fails. The
        // question form has no key stored and uses its default, while the download center uses the
        // stored address.
        QCOMPARE(catcher.opened, (QList<QUrl>{question, question, QUrl("https://dl.example.net/center"),
                                              QUrl("https://dl.example.net/center")}));

        // Offline: the local guide, when it is installed; nothing otherwise.
        catcher.opened.clear();
        const QString guide = environment->home() + QStringLiteral("/Tarvelo_UserGuide_RU.pdf");
        // Makes sure that no guide is there for the first click, which must open nothing.
        QFile::remove(guide);
        ui->pushButton_user_guide->click();
        QVERIFY(catcher.opened.isEmpty());
        environment->writeFile(guide, "%PDF-1.4\n");
        ui->pushButton_user_guide->click();
        ui->pushButton_user_guide_2->click();
        QCOMPARE(catcher.opened, (QList<QUrl>{QUrl::fromLocalFile(guide), QUrl::fromLocalFile(guide)}));
    }

    // --- windows of their own from here on ---

    void reducedWindowChosenInTheSettingsDialogAppliesAndPersists()
    {
        retireSharedWindow();
        // A fresh environment, so the first start has no stored window size and comes up at full
        // size.
        TestEnvironment own;
        MainWindow *first = startMainWindow(own);
        QCOMPARE(first->size(), QSize(1041, 793));

        int menusSeen = 0;
        WatcherLooks looks;
        QTimer menuDriver;
        menuDriver.setInterval(30);
        // The menu is looked after from a timer because the code that opens it may not return
        // while it is up. The function holds references to locals, and the timer is stopped before
        // they are needed elsewhere.
        connect(&menuDriver, &QTimer::timeout, [&] {
            looks.note();
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            ++menusSeen;
            const QList<QAction *> actions = menu->actions();
            // The entry is triggered only when it is the single one. With any other menu the
            // settings dialog stays closed and the visibility check below fails.
            if (actions.size() == 1 && actions.first()->text() == QLatin1String("App extra settings"))
                actions.first()->trigger();
            // Closed whatever it contained, so that the next tick does not count the same menu
            // again.
            menu->close();
        });
        menuDriver.start();
        // A menu the click brings up has been seen by the driver's second look.
        const auto rightClick = [&looks](QWidget *widget) {
            const QPoint at(10, 10);
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
            QApplication::sendEvent(widget, &event);
            return looks.waitForNextTwo();
        };
        QVERIFY(rightClick(probe(first).ui()->label_program_ver));
        // The wait for two looks gives a menu time to appear, so zero here means that this label
        // has none.
        QCOMPARE(menusSeen, 0);
        QVERIFY(rightClick(probe(first).ui()->label_help_logo));
        QCOMPARE(menusSeen, 1);
        menuDriver.stop();

        QVERIFY(probe(first).tarveloSettings()->isVisible());
        QVERIFY(probe(first).translucentWindow()->isVisible());
        // The dialog's parts are found by object name; a renamed button would give a null pointer
        // here.
        auto *toggle = probe(first).tarveloSettings()->findChild<QAbstractButton *>(QStringLiteral("pushButton_reduce_win"));
        QVERIFY(!toggle->isChecked());
        toggle->click();
        // The size is checked after the confirmation, once the dialog and the overlay behind it
        // are gone.
        probe(first).tarveloSettings()->findChild<QAbstractButton *>(QStringLiteral("pushButton_ok"))->click();

        QVERIFY(!probe(first).tarveloSettings()->isVisible());
        QVERIFY(!probe(first).translucentWindow()->isVisible());
        QCOMPARE(first->size(), QSize(1021, 600));
        QCOMPARE(iniValue(own, QStringLiteral("prog.ini"), QStringLiteral("reduce_win_size")).toString(),
                 QStringLiteral("true"));
        probe(first).translucentWindow()->showOverlay();
        // The overlay has to fit the reduced window too, where it starts 21 pixels below the top.
        QCOMPARE(probe(first).translucentWindow()->pos(), QPoint(0, 21));
        probe(first).translucentWindow()->hide();
        retireMainWindow(first);

        // Nothing but the stored settings links this window to the first one, so the reduced size
        // can come from there alone.
        MainWindow *next = startMainWindow(own);
        QCOMPARE(next->size(), QSize(1021, 600));
        retireMainWindow(next);
    }

    void closingSavesPreferencesAndEndsTheRecording()
    {
        retireSharedWindow();
        TestEnvironment own;
        ClosableWindow *first = startClosableWindow(own);
        Ui_MainWindow *ui = probe(first).ui();
        // Both preferences are on and already stored after a first start, so the "false" found
        // after the close is a real change.
        QCOMPARE(iniValue(own, QStringLiteral("prog.ini"), QStringLiteral("hints")).toString(), QStringLiteral("true"));
        QCOMPARE(iniValue(own, QStringLiteral("prog.ini"), QStringLiteral("readable_log")).toString(),
                 QStringLiteral("true"));
        QVERIFY(ui->pushButton_switch_hint->isChecked());
        ui->pushButton_switch_hint->click();
        // Checking this button turns the readable log off, hence the "false" expected for
        // readable_log below.
        ui->toolButton_switch_logs_mode->click();

        // A port-traffic recording is running.
        const QString recording = own.home() + QStringLiteral("/traffic.txt");
        {
            // The driver is limited to this block: it answers the one dialog that asks for the
            // recording's file and is gone before the close.
            ModalDriver driver(first, {QStringLiteral("file:") + recording});
            ui->toolButton_start_logging_to_file->click();
        }
        QVERIFY(probe(first).logToFile());
        first->writeToRecording(QStringLiteral("12:00:00.000> some traffic"));

        // False means that the close event was not accepted, although the closing path ran; the
        // count of endings shows that it did, once.
        QVERIFY(!first->close());
        QCOMPARE(first->endings, 1);
        QVERIFY(!probe(first).serialPort()->isOpen());
        // Both timers have to be off, or they would go on working for a window that has finished.
        QVERIFY(!probe(first).schedule(Schedule::ModemSearch).running);
        QVERIFY(!probe(first).schedule(Schedule::Clock).running);
        QCOMPARE(iniValue(own, QStringLiteral("update.ini"), QStringLiteral("updater_launched")).toString(),
                 QStringLiteral("false"));
        QCOMPARE(iniValue(own, QStringLiteral("prog.ini"), QStringLiteral("hints")).toString(), QStringLiteral("false"));
        QCOMPARE(iniValue(own, QStringLiteral("prog.ini"), QStringLiteral("readable_log")).toString(),
                 QStringLiteral("false"));
        QCOMPARE(iniValue(own, QStringLiteral("prog.ini"), QStringLiteral("language")).toString(), QStringLiteral("ru"));
        QVERIFY(todaysLog(own).contains(QStringLiteral("Info: Close program: ")));

        const QString recorded = own.readFile(recording);
        // The last written line, an empty line, 47 dashes, the date and the end mark, with nothing
        // after it. It shows that the traffic reached the file before the closing lines did.
        const QRegularExpression ending(QStringLiteral(
                "some traffic\\n\\n-{47}\\nDate: \\d\\d\\.\\d\\d\\.\\d{4} - \\d\\d:\\d\\d:\\d\\d\\nEnd log file\\n$"));
        QVERIFY2(ending.match(recorded).hasMatch(), qPrintable(recorded));
        QVERIFY(!probe(first).logToFile());
        retireMainWindow(first);

        // The next start shows what was in use at the close.
        MainWindow *next = startMainWindow(own);
        QVERIFY(!probe(next).ui()->pushButton_switch_hint->isChecked());
        QVERIFY(probe(next).ui()->toolButton_switch_logs_mode->isChecked());
        QCOMPARE(probe(next).ui()->stackedWidget_logs->currentIndex(), 1);
        // The cursor follows the stored preference right from the start, without a click on the
        // switch.
        QCOMPARE(probe(next).ui()->log_name_groupBox->cursor().shape(), Qt::ArrowCursor);
        retireMainWindow(next);
    }
};

TARVELO_MAIN_WINDOW_TEST_MAIN(WindowMannersTest)
#include "tst_windowmanners.moc"
