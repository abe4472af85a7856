// MainWindow: the event page. Up to 32 timed events, one row each; rows 1 to
// eventCount are in use and shown. Each row's record (type, parameter and
// schedule) is a plain value in eventRecords; one schedule dialog, built on
// first use, edits the schedule of whichever row opens it. Also the rules the
// events must keep: sleep-mode pairs before a write or save, the GPIO an event
// sets, and the SIM page's own switching while events switch SIMs.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "mainwindow/stylesheets.h"

#include "dialogs/dialogwindow.h"
#include "dialogs/eventschedule.h"
#include "dialogs/settingsdialogs.h"
#include "dialogs/translucentwindow.h"
#include "mainwindow/geometryanimation.h"

#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>

namespace {

const int rowHeight = 35;
// The row types in the order of the type combo and of the parameter pages.
enum EventRowType { SimType = 0, ConnectType, DisconnectType, WdtType, GpioType, SleepModeType, rowTypeCount };
// Items of a sleep-mode event.
const int wakeUpItem = 0;
const int goToSleepItem = 1;

const QIcon &trashIcon()
{
    static const QIcon icon(QStringLiteral(":/resources/images/delete_event.png"));
    return icon;
}

const QIcon &trashHoverIcon()
{
    static const QIcon icon(QStringLiteral(":/resources/images/delete_event_hover.png"));
    return icon;
}

// The separator lines of a row between its columns, by the form's numbering.
QVector<int> eventSeparatorNumbers(int row)
{
    if (row <= 4)
        return {62 + 4 * (row - 1), 63 + 4 * (row - 1), 64 + 4 * (row - 1)};
    if (row == 5)
        return {78, 79, 119};
    if (row <= 30)
        return {122 + 4 * (row - 6), 123 + 4 * (row - 6), 124 + 4 * (row - 6)};
    if (row == 31)
        return {246, 247, 251};
    return {277, 282, 287};
}

// The row's type and parameter for a record in the modem's coding, which
// numbers the types from WDT on one lower and codes a connection's open and
// close as one type: an even parameter opens, an odd one closes. False for a
// type the rows do not know.
bool rowChoiceOfModemRecord(int type, int parameter, int *rowType, int *rowParameter)
{
    switch (type) {
    case 0:
        *rowType = SimType;
        *rowParameter = parameter;
        return true;
    case 1:
        *rowType = parameter % 2 != 0 ? DisconnectType : ConnectType;
        *rowParameter = parameter / 2;
        return true;
    case 2:
    case 3:
    case 4:
        *rowType = type + 1;
        *rowParameter = parameter;
        return true;
    default:
        return false;
    }
}

} // namespace

QComboBox *MainWindow::eventParameterCombo(int row, int type) const
{
    QComboBox *const *const combos[rowTypeCount] = {eventSimCombos,       eventServerOnCombos, eventServerOffCombos,
                                                    eventWdtCombos,       eventGpioCombos,     eventSleepModeCombos};
    return type >= 0 && type < rowTypeCount ? combos[type][row] : nullptr;
}

// The rows' widgets into the arrays, by their numbered object names.
void MainWindow::creat_main_comboboxes()
{
    for (int row = 1; row <= 32; ++row) {
        const int i = row - 1;
        eventGroupBoxes[i] = numbered<QGroupBox>("groupBox_event_", row);
        eventTypeCombos[i] = numbered<QComboBox>("comboBox_schedule_event_type_", row);
        eventParamStacks[i] = numbered<QStackedWidget>("stackedWidget_group_schedule_events_", row);
        eventSimCombos[i] = numbered<QComboBox>("comboBox_schedule_event_sim_", row);
        eventServerOnCombos[i] = numbered<QComboBox>("comboBox_schedule_server_number_on_", row);
        eventServerOffCombos[i] = numbered<QComboBox>("comboBox_schedule_server_number_off_", row);
        eventWdtCombos[i] = numbered<QComboBox>("comboBox_schedule_wdt_", row);
        eventGpioCombos[i] = numbered<QComboBox>("comboBox_schedule_event_gpio_", row);
        eventSleepModeCombos[i] = numbered<QComboBox>("comboBox_schedule_event_sleep_mode_", row);
        eventScheduleEdits[i] = numbered<QLineEdit>("lineEdit_schedule_event_", row);
        eventScheduleButtons[i] = numbered<QToolButton>("pushButton_schedule_event_", row);
        eventDeleteButtons[i] = numbered<QToolButton>("pushButton_delete_event_", row);
        const QVector<int> separators = eventSeparatorNumbers(row);
        eventSeparators1[i] = numbered<QFrame>("line_", separators.at(0));
        eventSeparators2[i] = numbered<QFrame>("line_", separators.at(1));
        eventSeparators3[i] = numbered<QFrame>("line_", separators.at(2));
    }
    style_sheet_garbridg();
}

// The list is laid out wider than the form draws it: the parameter column
// takes the room the schedule column gives up. Its boxes fill the column but
// for two pixels beside each separator: "Выход из спящего режима" needs
// 211 px.
void MainWindow::size_main_comboboxes()
{
    ui->label_events->setGeometry(261, 12, 215, 22);
    ui->line_59->setGeometry(473, 6, 6, 34);
    ui->line_60->setGeometry(652, 6, 6, 34);
    ui->label_event_time->setGeometry(483, 12, 166, 22);
    ui->groupBox_name->setGeometry(11, 17, 691, 41);
    for (int i = 0; i < 32; ++i) {
        eventParamStacks[i]->setGeometry(261, 1, 215, 32);
        for (int type = 0; type < rowTypeCount; ++type)
            eventParameterCombo(i, type)->setGeometry(2, 5, 211, 24);
        eventSeparators2[i]->setGeometry(474, -1, 6, 35);
        eventSeparators3[i]->setGeometry(653, -1, 6, 35);
        eventScheduleEdits[i]->setGeometry(482, 7, 141, 23);
        eventScheduleButtons[i]->setGeometry(625, 8, 21, 21);
        eventDeleteButtons[i]->setGeometry(663, 8, 21, 21);
        eventGroupBoxes[i]->setGeometry(11, rowHeight * i, 691, rowHeight);
    }
}

void MainWindow::initEventRows()
{
    eventCount = 0;
    ui->scrollAreaWidgetContents_events->setMinimumHeight(5);
    for (int i = 0; i < 32; ++i) {
        eventGroupBoxes[i]->hide();
        eventTypeCombos[i]->setFocusPolicy(Qt::NoFocus);
        for (int type = 0; type < rowTypeCount; ++type)
            eventParameterCombo(i, type)->setFocusPolicy(Qt::NoFocus);
        eventParamStacks[i]->setCurrentIndex(0);
        eventRecords[i] = EventRecord();
        eventScheduleEdits[i]->setText(eventRecords[i].scheduleText());
        eventScheduleEdits[i]->setReadOnly(true);
        connectEventRow(i + 1);
    }
}

// Every row's controls reach the same slots, told the row's number.
void MainWindow::connectEventRow(int row)
{
    const int i = row - 1;
    const auto indexChanged = QOverload<int>::of(&QComboBox::currentIndexChanged);
    connect(eventScheduleButtons[i], &QAbstractButton::clicked, this, [this, i] { openEventSchedule(i); });
    connect(eventTypeCombos[i], indexChanged, this, [this, row](int index) { eventTypeChanged(row, index); });
    for (QComboBox *combo : {eventSimCombos[i], eventServerOnCombos[i], eventServerOffCombos[i],
                             eventSleepModeCombos[i]})
        connect(combo, indexChanged, this, [this, row](int index) { eventParameterChanged(row, index); });
    // The WDT combo has a single item: its index reaches the record with the type.
    connect(eventGpioCombos[i], indexChanged, this, [this, row](int index) { eventGpioActionChanged(row, index); });
    connect(eventDeleteButtons[i], &QAbstractButton::clicked, this, [this, row] {
        deleteEvent(row);
        checkChangedSet();
    });
    connect(eventScheduleEdits[i], &QLineEdit::textChanged, this, &MainWindow::checkChangedSet);
}

void MainWindow::addEvent()
{
    if (eventCount >= 32)
        return;
    QWidget *contents = ui->scrollAreaWidgetContents_events;
    // The 15th row also makes room for the add-event button below the list.
    contents->setMinimumHeight(contents->minimumHeight() + (eventCount == 14 ? 150 : rowHeight));
    ui->scrollArea_events->verticalScrollBar()->setValue(contents->minimumHeight());
    ++eventCount;
    checkChangedSet();
    // The row shows what it holds: after start-up or a deletion, the empty record.
    eventGroupBoxes[eventCount - 1]->show();
    if (eventCount == 32)
        hideAddEventButton();
    updateSimSwitchControls();
    click_garbridg();
}

// Removes row `row` and moves the rows below it up. A row beyond the rows in
// use removes the last one: the loaders empty the list that way.
void MainWindow::deleteEvent(int row)
{
    if (eventCount < 1 || row < 1 || row > 32)
        return;
    deletingEvent = true;
    click_garbridg();
    QWidget *contents = ui->scrollAreaWidgetContents_events;
    contents->setMinimumHeight(contents->minimumHeight() - (eventCount == 15 ? 150 : rowHeight));
    for (int k = row + 1; k <= 32; ++k)
        eventRecords[k - 2] = eventRecords[k - 1];
    const int last = eventCount - 1;
    eventRecords[last] = EventRecord();
    eventScheduleEdits[last]->setText(eventRecords[last].scheduleText());
    eventTypeCombos[last]->setCurrentIndex(0);
    for (int type = 0; type < rowTypeCount; ++type)
        eventParameterCombo(last, type)->setCurrentIndex(0);
    eventGroupBoxes[last]->hide();
    refreshEventRows(false);
    --eventCount;
    deletingEvent = false;
    if (!loadingSettings)
        showAddEventButton();
    updateSimSwitchControls();

    // The rows moved under a still mouse: the buttons there see it again.
    const int y = contents->y();
    if (y != 0 && y % rowHeight == 0 && eventCount + y / rowHeight == 13) {
        QCursor::setPos(QCursor::pos() + QPoint(eventCount % 2 != 0 ? -1 : 1, 0));
        setCursor(cursor());
    } else {
        if (eventCount == 0)
            contents->setMinimumHeight(5);
        eventDeleteButtons[row - 1]->setIcon(trashHoverIcon());
    }
}

void MainWindow::refreshEventRows(bool modemEncoding)
{
    for (int row = 0; row < 32; ++row)
        fillEventRow(modemEncoding, row);
}

// One row's widgets from its record. A record in the modem's coding (as the
// loaders store it) is rewritten in the rows' coding, also where the row
// already showed the choice and no combo reported a change.
void MainWindow::fillEventRow(bool modemEncoding, int row)
{
    EventRecord *record = &eventRecords[row];
    showEventScheduleText(row);
    QComboBox *type = eventTypeCombos[row];
    if (!modemEncoding) {
        const int shown = record->eventType;
        if (QComboBox *parameter = eventParameterCombo(row, shown))
            parameter->setCurrentIndex(record->eventParam);
        type->setCurrentIndex(shown);
    } else {
        int shown = 0;
        int shownParameter = 0;
        if (rowChoiceOfModemRecord(record->eventType, record->eventParam, &shown, &shownParameter)) {
            QComboBox *parameter = eventParameterCombo(row, shown);
            // The connection rows take their type first, the others their parameter.
            if (shown == ConnectType || shown == DisconnectType) {
                type->setCurrentIndex(shown);
                parameter->setCurrentIndex(shownParameter);
            } else {
                parameter->setCurrentIndex(shownParameter);
                type->setCurrentIndex(shown);
            }
        }
        // An unknown type leaves the row as it was; the record follows the row.
        record->eventType = type->currentIndex();
        if (QComboBox *parameter = eventParameterCombo(row, record->eventType))
            record->eventParam = parameter->currentIndex();
    }
    if (!loadingSettings)
        translucentWindow->hide();
}

// Each row's schedule text from its record, in the language now installed.
void MainWindow::refreshEventScheduleTexts()
{
    for (int row = 0; row < 32; ++row) {
        if (eventScheduleEdits[row])
            showEventScheduleText(row);
    }
}

// Row 0 to 31: its schedule field shows the schedule its record holds.
void MainWindow::showEventScheduleText(int row)
{
    eventScheduleEdits[row]->setText(eventRecords[row].scheduleText());
}

// Nothing at start-up needs the dialog: it is built when a row first opens it,
// above the overlay as the last of the window's children.
EventSchedule *MainWindow::scheduleDialog()
{
    if (!eventScheduleDialog) {
        eventScheduleDialog = new EventSchedule(this);
        eventScheduleDialog->hide();
    }
    return eventScheduleDialog;
}

// The row's controls.

// Row 0 to 31. SAVE stores the dialog's schedule in the row's record; either
// way the row then shows its record and the overlay goes.
void MainWindow::openEventSchedule(int row)
{
    translucentWindow->showOverlay();
    EventSchedule *dialog = scheduleDialog();
    dialog->showSchedule(eventRecords[row]);
    dialog->setPosition(pos());
    if (dialog->exec() == QDialog::Accepted)
        dialog->storeSchedule(&eventRecords[row]);
    fillEventRow(false, row);
}

void MainWindow::eventTypeChanged(int row, int index)
{
    const int i = row - 1;
    eventParamStacks[i]->setCurrentIndex(index);
    EventRecord *record = &eventRecords[i];
    record->eventType = index;
    if (QComboBox *parameter = eventParameterCombo(i, index)) {
        record->eventParam = parameter->currentIndex();
        if (index == GpioType)
            checkEventGpioDirection(parameter);
    }
    updateSimSwitchControls();
    checkChangedSet();
}

// Whatever type the row shows: a fill sets only the parameter of the type it
// shows, so the record ends with that one.
void MainWindow::eventParameterChanged(int row, int index)
{
    eventRecords[row - 1].eventParam = index;
    checkChangedSet();
}

void MainWindow::eventGpioActionChanged(int row, int index)
{
    // A language switch refills the list and puts the choice back.
    if (retranslating)
        return;
    eventRecords[row - 1].eventParam = index;
    checkEventGpioDirection(eventGpioCombos[row - 1]);
    checkChangedSet();
}

// Trash bins.

void MainWindow::style_sheet_garbridg()
{
    for (QToolButton *button : eventDeleteButtons) {
        // Set again, even the same, a sheet polishes the button again.
        if (button->styleSheet() != QLatin1String(StyleSheets::deleteEventButton))
            button->setStyleSheet(QLatin1String(StyleSheets::deleteEventButton));
        button->setIcon(trashIcon());
    }
}

void MainWindow::click_garbridg()
{
    for (QToolButton *button : eventDeleteButtons)
        button->setIcon(trashIcon());
}

// Called by the window's event filter for every event of the program; true
// swallows the event.
bool MainWindow::events_recycle_hover(QObject *obj, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::HoverEnter && type != QEvent::HoverLeave)
        return false;
    if (ui->stackedWidget_main->currentIndex() != 1 || ui->stackedWidget_settings->currentIndex() != 6)
        return false;
    for (QToolButton *button : eventDeleteButtons) {
        if (button == obj) {
            button->setIcon(type == QEvent::HoverEnter ? trashHoverIcon() : trashIcon());
            return true;
        }
    }
    return false;
}

// The add-event button slides in below the list and out under its bottom edge.

void MainWindow::showAddEventButton()
{
    addEventButton->show();
    const QRect from = addEventButton->geometry();
    animateGeometries({{addEventButton, from, from.translated(0, addEventButton->shownY - from.y())}},
                      buttonAnimationDuration);
}

void MainWindow::hideAddEventButton()
{
    const QRect from = addEventButton->geometry();
    animateGeometries({{addEventButton, from, from.translated(0, addEventButton->hiddenY - from.y())}},
                      buttonAnimationDuration);
}

// After a read, a settings file or the defaults filled the list.
void MainWindow::updateAddEventButton()
{
    if (eventCount < 32)
        showAddEventButton();
    else
        hideAddEventButton();
    ui->scrollArea_events->verticalScrollBar()->setValue(0);
}

// Rules.

int MainWindow::isComboIndexSet(QComboBox *combo, bool *set)
{
    const int index = combo->currentIndex();
    if (set)
        *set = index != 0;
    return index;
}

// Sleep-mode events before a write or a save: "Go to sleep" needs a way to wake
// up, opposing events must not fall on one time, and the two kinds should come
// in pairs. A refusal shows the events page.
bool MainWindow::check_w_up()
{
    const bool gpio1WakesUp =
            ui->comboBox_direction_gpio1->currentIndex() == 0 && ui->comboBox_gpio1_oper_alg_in->currentIndex() == 2;
    int wakeUps = 0;
    int sleeps = 0;
    // Rows not in use hold the empty record (type SIM) and never count.
    for (int i = 0; i < eventCount; ++i) {
        if (eventTypeCombos[i]->currentIndex() != SleepModeType)
            continue;
        const int item = eventSleepModeCombos[i]->currentIndex();
        wakeUps += item == wakeUpItem;
        sleeps += item == goToSleepItem;
    }
    if (wakeUps == 0 && sleeps == 0)
        return true;
    if (!compare_event_timers()) {
        showEqualEventTimesWarning();
        ui->pushButton_settings_events->click();
        return false;
    }
    if (wakeUps == 0 && !gpio1WakesUp) {
        showWakeupMissingWarning();
        ui->pushButton_settings_events->click();
        return false;
    }
    if (wakeUps == sleeps || !checkIfSleep_mode_eventIsEnabled())
        return true;
    ui->pushButton_settings_events->click();
    return false;
}

// False when a "Wake up" and a "Go to sleep" event share their schedule; two
// events of the same kind may.
bool MainWindow::compare_event_timers()
{
    for (int i = 0; i < eventCount; ++i) {
        if (eventTypeCombos[i]->currentIndex() != SleepModeType)
            continue;
        const EventRecord &first = eventRecords[i];
        for (int j = i + 1; j < eventCount; ++j) {
            if (eventTypeCombos[j]->currentIndex() != SleepModeType
                || eventSleepModeCombos[j]->currentIndex() == eventSleepModeCombos[i]->currentIndex())
                continue;
            if (first.sameScheduleAs(eventRecords[j]))
                return false;
        }
    }
    return true;
}

bool MainWindow::checkIfSleep_mode_eventIsEnabled()
{
    return showMessage(MessageKind::WidePassQuestion, tr("Warning"), tr("Sleep mode settings unpaired.\nGo to event settings?"));
}

// An event can set only a GPIO that is an output; the choice stays, the user
// sets the direction on the GPIO page. Silent while rows are filled or moved.
void MainWindow::checkEventGpioDirection(QComboBox *gpioAction)
{
    if (loadingSettings || readingFromModem || retranslating || deletingEvent || !appInitialized)
        return;
    // Two actions per line; GPO4 and the serial port's lines are outputs only.
    const int action = gpioAction->currentIndex();
    const int line = action / 2 + 1;
    if (action < 0 || line > 3)
        return;
    if (numbered<QComboBox>("comboBox_direction_gpio", line)->currentIndex() == 0)
        showEventGpioWarning(QStringLiteral("GPIO%1").arg(line));
}

void MainWindow::showEventGpioWarning(const QString &gpio)
{
    showMessage(MessageKind::Warning, tr("Warning"), tr("To make the event work,\nconfigure %1 to out.").arg(gpio));
}

void MainWindow::showEqualEventTimesWarning()
{
    showMessage(MessageKind::Warning, tr("Warning"), tr("Equal time for opposing events.\nConfigure the correct time."));
}

void MainWindow::showWakeupMissingWarning()
{
    showMessage(MessageKind::Warning, tr("Warning"), tr("You need to configure\nwakeup."));
}

// While any event in use switches SIMs, the SIM page's own switching is off.
void MainWindow::updateSimSwitchControls()
{
    bool allowed = true;
    for (int i = 0; i < eventCount && allowed; ++i) {
        bool otherThanSim = false;
        isComboIndexSet(eventTypeCombos[i], &otherThanSim);
        allowed = otherThanSim;
    }
    for (QLabel *label : {ui->label_main_sim_return_interval, ui->label_sim_change_interval,
                          ui->label_change_sim_on_gpio, ui->label_main_sim, ui->label_main_sim1, ui->label_main_sim2})
        setLabelEnabledStyle(label, allowed);
    for (QWidget *control : std::initializer_list<QWidget *>{
                 ui->spinBox_main_sim_return_interval, ui->spinBox_sim_change_interval, ui->comboBox_change_sim_on_gpio,
                 ui->radioButton_main_sim1, ui->radioButton_main_sim2})
        control->setEnabled(allowed);
    updateSimIntervalControls(ui->comboBox_change_sim_on_gpio->currentIndex());
}

// The intervals apply only while the SIM switches on time, not on a GPIO.
void MainWindow::updateSimIntervalControls(int gpioIndex)
{
    const bool usable = ui->comboBox_change_sim_on_gpio->isEnabled() && gpioIndex == 0;
    setLabelEnabledStyle(ui->label_main_sim_return_interval, usable);
    setLabelEnabledStyle(ui->label_sim_change_interval, usable);
    ui->spinBox_main_sim_return_interval->setEnabled(usable);
    ui->spinBox_sim_change_interval->setEnabled(usable);
}
