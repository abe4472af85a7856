// MainWindow: the side menu: four sections (device, settings, extra, help),
// the settings sub-menu with its twelve pages and the extra sub-menu with the
// work-modes page; and the clock group of the device page.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "mainwindow/geometryanimation.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QTimeEdit>

namespace {

// Sections of stackedWidget_main.
enum Section { DeviceSection = 0, SettingsSection = 1, ExtraSection = 2, HelpSection = 3 };

// The settings pages: the sub-menu button, the page of stackedWidget_settings
// and the entry the menu marks.
struct SettingsPage
{
    // A pointer to a member, not a widget, so the table can be constant and exist before any
    // window does; it is resolved later as ui->*(entry->button).
    QPushButton *Ui_MainWindow::*button;
    // Pages 1 and 12 of the stack have no row, so a lookup of either finds nothing.
    int page;
    // Entries run from 0 without gaps while the pages skip two numbers, so the two drift apart:
    // the SMS page is 10 but its entry is 9, and the last page is 13 with entry 11. Passing one
    // where the other is expected marks the wrong entry.
    int entry;
};

const SettingsPage settingsPages[] = {
    {&Ui_MainWindow::pushButton_settings_sim, 0, 0},
    {&Ui_MainWindow::pushButton_settings_server_settings, 2, 1},
    {&Ui_MainWindow::pushButton_settings_connect_control, 3, 2},
    {&Ui_MainWindow::pushButton_settings_id_settings, 4, 3},
    {&Ui_MainWindow::pushButton_settings_gpio, 5, 4},
    {&Ui_MainWindow::pushButton_settings_events, 6, 5},
    {&Ui_MainWindow::pushButton_settings_com, 7, 6},
    {&Ui_MainWindow::pushButton_settings_phone_no, 8, 7},
    {&Ui_MainWindow::pushButton_settings_csd, 9, 8},
    {&Ui_MainWindow::pushButton_settings_sms, 10, 9},
    {&Ui_MainWindow::pushButton_settings_wait_mode, 11, 10},
    {&Ui_MainWindow::pushButton_settings_wdt, 13, 11},
};

// Must stay equal to the page in the GPIO row of the table, as showSettingsPage compares its
// argument with it.
const int gpioPage = 5;
// Follows directly on the settings entries 0 to 11; a new settings entry has to move this number
// and noEntry up.
const int workModesEntry = 12;
const int noEntry = 13;

// The result points into the constant table, so it stays valid for the whole run. Callers must
// test it, as a page without a row gives null.
const SettingsPage *settingsPage(int page)
{
    for (const SettingsPage &entry : settingsPages) {
        if (entry.page == page)
            return &entry;
    }
    return nullptr;
}

// A page slides in from the left.
void slidePageIn(QWidget *stack, int durationMs)
{
    // The start rectangle has the size of the end one and differs by 100 pixels in x, so the page
    // moves without being resized.
    animateGeometries({{stack, QRect(-100, 0, 751, 701), QRect(0, 0, 751, 701)}}, durationMs);
}

// A widget's move by dy, keeping its size.
GeometryMove shiftedBy(QWidget *widget, int dy)
{
    // Start and end are both taken from where the widget stands at the call, so moves of +408 and
    // later -408 bring it back to its old place.
    return {widget, widget->geometry(), widget->geometry().translated(0, dy)};
}

// Twelve entries of 34 pixels each. The buttons below the menu move by the same amount, so a
// change of the number of entries changes this height too.
const int settingsMenuHeight = 408;
const int extraMenuHeight = 34;

} // namespace

// The settings buttons all end here. The page is looked up first, so an unknown number changes
// nothing on the screen; then both stacks, the menu marks and the slide follow, and the GPIO page
// gets its own preparation last.
void MainWindow::showSettingsPage(int page)
{
    const SettingsPage *entry = settingsPage(page);
    if (!entry)
        return;
    // Without this test a second press on the same button would replay the slide and prepare the
    // GPIO page again. Both stacks are compared, because the settings stack keeps its page while
    // another section is shown.
    if (ui->stackedWidget_settings->currentIndex() == page && ui->stackedWidget_main->currentIndex() == SettingsSection)
        return;
    ui->stackedWidget_main->setCurrentIndex(SettingsSection);
    ui->stackedWidget_settings->setCurrentIndex(page);
    selectMenuEntry(entry->entry);
    setMenuButtonStyle(SettingsSection);
    slidePageIn(ui->stackedWidget_settings, menuAnimationDuration);
    if (page == gpioPage)
        enterGpioPage();
}

void MainWindow::enterGpioPage()
{
    // Which connections can carry a status may have changed on other pages since the last visit,
    // so the four lists are brought up to date on each entry.
    for (QComboBox *combo : {ui->comboBox_auto_send_status_gpio1, ui->comboBox_auto_send_status_gpio2,
                             ui->comboBox_auto_send_status_gpio3, ui->comboBox_auto_send_status_ups})
        updateAutoSendStatusItems(combo);
    // A checked button means an unfolded group. One is enough to keep the scroll position and the
    // height as they are; with all eight folded the page starts from the top.
    for (int line = 1; line <= 8; ++line) {
        if (numbered<QAbstractButton>("pushButton_fold_unfold_gpio", line)->isChecked())
            return;
    }
    ui->scrollArea_gpio->verticalScrollBar()->setValue(0);
    // Equal minimum and maximum fix the contents at 681 pixels, the height for eight folded
    // groups.
    ui->scrollAreaWidgetContents_gpio->setMinimumHeight(681);
    ui->scrollAreaWidgetContents_gpio->setMaximumHeight(681);
}

// Qt connects these slots by their names, so renaming a button in the form without its slot breaks
// the link. The argument is the page in the stack, not the entry in the menu.
void MainWindow::on_pushButton_settings_sim_clicked()
{
    showSettingsPage(0);
}

void MainWindow::on_pushButton_settings_server_settings_clicked()
{
    showSettingsPage(2);
}

void MainWindow::on_pushButton_settings_connect_control_clicked()
{
    showSettingsPage(3);
}

void MainWindow::on_pushButton_settings_id_settings_clicked()
{
    showSettingsPage(4);
}

void MainWindow::on_pushButton_settings_gpio_clicked()
{
    showSettingsPage(5);
}

void MainWindow::on_pushButton_settings_events_clicked()
{
    showSettingsPage(6);
}

void MainWindow::on_pushButton_settings_com_clicked()
{
    showSettingsPage(7);
}

void MainWindow::on_pushButton_settings_phone_no_clicked()
{
    showSettingsPage(8);
}

void MainWindow::on_pushButton_settings_csd_clicked()
{
    showSettingsPage(9);
}

void MainWindow::on_pushButton_settings_sms_clicked()
{
    showSettingsPage(10);
}

void MainWindow::on_pushButton_settings_wait_mode_clicked()
{
    showSettingsPage(11);
}

void MainWindow::on_pushButton_settings_wdt_clicked()
{
    showSettingsPage(13);
}

void MainWindow::on_pushButton_extra_work_modes_clicked()
{
    if (ui->stackedWidget_extra->currentIndex() == 0 && ui->stackedWidget_main->currentIndex() == ExtraSection)
        return;
    ui->stackedWidget_main->setCurrentIndex(ExtraSection);
    ui->stackedWidget_extra->setCurrentIndex(0);
    // The work-modes page has this list too, and its items depend on the client connections as
    // they are now.
    updateAutoSendStatusItems(ui->comboBox_auto_send_status_ups);
    selectMenuEntry(workModesEntry);
    setMenuButtonStyle(ExtraSection);
    slidePageIn(ui->stackedWidget_extra, menuAnimationDuration);
}

void MainWindow::on_pushButton_main_device_clicked()
{
    // The search keys work while the device section is shown, so the bar and its key state start
    // anew on each press, even when the section is shown already.
    showSearchBar(false);
    if (ui->stackedWidget_main->currentIndex() != DeviceSection) {
        // Restarting gives a full five seconds before the next tick after the return to this
        // section; with the plot switched off the timer stays stopped.
        csqTimer->stop();
        if (ui->pushButton_enable_csq_plot->isChecked())
            csqTimer->start(5000);
        ui->stackedWidget_main->setCurrentIndex(DeviceSection);
        setMenuButtonStyle(DeviceSection);
        selectMenuEntry(noEntry);
        // The section comes to rest at x 264, the width of the side menu, after a slide of 100
        // pixels.
        animateGeometries({{ui->stackedWidget_main, QRect(164, 0, 957, 702), QRect(264, 0, 957, 702)}},
                          menuAnimationDuration);
        return;
    }
    setMenuButtonStyle(DeviceSection);
    selectMenuEntry(noEntry);
}

// The settings button unfolds its sub-menu, or folds it while the settings are
// shown, and then shows the settings on their last page.
void MainWindow::on_pushButton_main_settings_clicked()
{
    // Read before the click below, which may itself switch the section; read later, it would be
    // true each time.
    const bool settingsShown = ui->stackedWidget_main->currentIndex() == SettingsSection;
    int dy = 0;
    // Three cases: a closed menu unfolds, an open one folds if the settings are in view, and an
    // open one with another section in view stays open, so that the press just returns to the
    // settings.
    if (!settingsMenuOpen) {
        dy = settingsMenuHeight;
        settingsMenuOpen = true;
    } else if (settingsShown) {
        dy = -settingsMenuHeight;
        settingsMenuOpen = false;
    }
    if (dy != 0) {
        // The height at the end of the move; the start is the rest of 408. Unfolding runs from 0
        // to 408, folding from 408 to 0.
        const int menuHeight = dy > 0 ? settingsMenuHeight : 0;
        animateGeometries({{ui->groupBox_settings_buttons, QRect(0, 100, 264, settingsMenuHeight - menuHeight),
                            QRect(0, 100, 264, menuHeight)},
                           shiftedBy(ui->pushButton_main_extra, dy), shiftedBy(ui->groupBox_extra_buttons, dy),
                           shiftedBy(ui->pushButton_main_help, dy)},
                          settingsMenuAnimationDuration);
    }
    setMenuButtonStyle(SettingsSection);
    if (const SettingsPage *entry = settingsPage(ui->stackedWidget_settings->currentIndex())) {
        (ui->*(entry->button))->click();
        // The click returns early when its page is in view already, so the entry is marked here as
        // well.
        selectMenuEntry(entry->entry);
    }
    // Needed when the current page has no row in the table, since no button is clicked then.
    ui->stackedWidget_main->setCurrentIndex(SettingsSection);
}

void MainWindow::on_pushButton_main_extra_clicked()
{
    QWidget *menu = ui->groupBox_extra_buttons;
    int dy = 0;
    // The menu's own height serves as its open or closed state; there is no flag as for the
    // settings menu. foldSideMenu makes it 0 at the start.
    if (menu->height() == 0)
        dy = extraMenuHeight;
    else if (ui->stackedWidget_main->currentIndex() == ExtraSection)
        dy = -extraMenuHeight;
    if (dy != 0) {
        const QRect from = menu->geometry();
        // The end width is given outright because the folded menu starts with no width at all.
        animateGeometries({{menu, from, QRect(from.x(), from.y(), 264, dy > 0 ? extraMenuHeight : 0)},
                           shiftedBy(ui->pushButton_main_help, dy)},
                          settingsMenuAnimationDuration);
    }
    setMenuButtonStyle(ExtraSection);
    ui->stackedWidget_extra->setCurrentIndex(0);
    ui->pushButton_extra_work_modes->click();
    selectMenuEntry(workModesEntry);
    ui->stackedWidget_main->setCurrentIndex(ExtraSection);
    // Repeated here because the click does nothing when the work-modes page is in view already.
    updateAutoSendStatusItems(ui->comboBox_auto_send_status_ups);
}

void MainWindow::on_pushButton_main_help_clicked()
{
    if (ui->stackedWidget_main->currentIndex() != HelpSection)
        ui->stackedWidget_main->setCurrentIndex(HelpSection);
    setMenuButtonStyle(HelpSection);
    selectMenuEntry(noEntry);
}

// The clock group: the modem's clock follows the PC's, or the user sets it.

void MainWindow::on_pushButton_sync_time_with_pc_clicked(bool checked)
{
    // QTimeEdit derives from QDateTimeEdit; the casts give the braced list one common type,
    // without which the loop does not compile.
    for (QDateTimeEdit *edit : {static_cast<QDateTimeEdit *>(ui->dateTimeEdit_current_date),
                                static_cast<QDateTimeEdit *>(ui->timeEdit_current_time_hh),
                                static_cast<QDateTimeEdit *>(ui->timeEdit_current_time_mm)}) {
        edit->setButtonSymbols(checked ? QAbstractSpinBox::NoButtons : QAbstractSpinBox::UpDownArrows);
        edit->setReadOnly(checked);
        edit->setEnabled(!checked);
    }
    // Unchecking leaves the last PC time in the fields as the start for the user's own setting.
    if (checked)
        fillPcDateTime();
    checkChangedSet();
}

void MainWindow::fillPcDateTime()
{
    // Taken once, so that hours, minutes and date belong to the same instant even when midnight
    // passes between the three calls.
    const QDateTime now = QDateTime::currentDateTime();
    ui->timeEdit_current_time_hh->setTime(now.time());
    ui->timeEdit_current_time_mm->setTime(now.time());
    ui->dateTimeEdit_current_date->setDate(now.date());
}

// The next one-minute step of the shown clock comes a full minute after an edit.
void MainWindow::on_timeEdit_current_time_hh_editingFinished()
{
    rtcTimer->stop();
    rtcTimer->start(60000);
}

void MainWindow::on_timeEdit_current_time_mm_editingFinished()
{
    rtcTimer->stop();
    rtcTimer->start(60000);
}
