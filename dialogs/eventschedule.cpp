/*
 * Turns a run time held as four numbers into text and into dialog widgets, and back. A non-zero
 * week day decides first, then the month day; both zero mean daily. showSchedule resets the
 * widgets and passes the record's numbers to setSchedule, the OK slot has readSchedule collect
 * them again, and storeSchedule copies the members out. The mode combo box decides which button
 * group is enabled and which one readSchedule looks at, so a choice left in another group has no
 * effect.
 */
#include "eventschedule.h"
#include "ui_eventschedule.h"

#include "app/programsettings.h"
#include "dialogs/combolist.h"
#include "resources/translations/dynamictexts.h"

#include <QCoreApplication>
#include <QGraphicsDropShadowEffect>
#include <QScrollBar>
#include <QTime>

namespace {

// The lookup runs at each call, so the result follows the translator installed at that moment.
QString scheduleText(const char *text)
{
    return QCoreApplication::translate("EventSchedule", text);
}

// The day numbers are compared as unsigned, so a negative one is out of range.
bool inRange(int value, unsigned last)
{
    // Zero passes as well, so callers that subtract 1 for an index must have ruled it out first;
    // -1 becomes 4294967295 and fails.
    return unsigned(value) <= last;
}

QString dayPart(int weekDay, int monthDay)
{
    // A week day wins over a month day: (3, 15) gives the text at weekDays[2] and 15 is not looked
    // at. A week day of 8 gives an empty string rather than falling through to the month day.
    if (weekDay != 0)
        return inRange(weekDay, 7) ? scheduleText(DynamicTexts::weekDays[weekDay - 1]) : QString();
    if (monthDay == 0)
        return scheduleText(DynamicTexts::everyDay);
    if (inRange(monthDay, 31))
        return scheduleText(DynamicTexts::monthDays[monthDay - 1]);
    if (monthDay == 32)
        return scheduleText(DynamicTexts::evenDays);
    if (monthDay == 33)
        return scheduleText(DynamicTexts::oddDays);
    return QString();
}

// The values are item positions in the mode combo box, so the order of its items must match.
enum ModeIndex { EveryDayMode = 0, WeekDayMode = 1, OddEvenMode = 2, MonthDayMode = 3 };

const int evenDaysCode = 32;
const int oddDaysCode = 33;

} // namespace

QString scheduleDescription(int weekDay, int monthDay, int hour, int minute)
{
    QString text = dayPart(weekDay, monthDay);
    // QTime takes hours 0 to 23 and minutes 0 to 59: for 24:00 the day part is returned alone,
    // while 8 and 5 give "08:05".
    const QTime time(hour, minute, 0);
    if (time.isValid())
        text += time.toString(QStringLiteral("HH:mm"));
    return text;
}

EventSchedule::EventSchedule(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::EventSchedule)
{
    // The flags come before the form, and the mode list's sheet before the
    // form's widgets are placed and polished: set later, each restyles what
    // it reaches.
    setWindowFlags(Qt::FramelessWindowHint);
    ui->createWidgets(this);
    ui->comboBox_mode->setStyleSheet(modeComboSheet());
    ui->placeWidgets(this);
    initDialog();
}

EventSchedule::~EventSchedule()
{
    delete ui;
}

void EventSchedule::initDialog()
{
    setFixedSize(415, 627);
    ui->pushButton_day_1->setChecked(true);
    ui->pushButton_mo->setChecked(true);
    scheduleMode = 0;
    scheduleDays = 0;
    scheduleHour = 0;
    scheduleMinute = 0;
    // -1 matches no mode, so all three groups are disabled until a mode is chosen.
    on_comboBox_mode_currentIndexChanged(-1);
    styleModeComboBox();
    connect(ui->scrollArea_schedule_contents->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &EventSchedule::addHeaderShadow);
}

QString EventSchedule::modeComboSheet()
{
    return QStringLiteral(
            "QComboBox, QComboBox * { background-image: none; border-radius: 2px; font: 13px \"Arial\"; "
            "color: rgb(0, 0, 0); selection-background-color: rgb(114, 173, 224); "
            "background-color: rgb(255, 255, 255); }\n"
            "QComboBox:disabled { color: rgb(204, 204, 204); }\n"
            "QComboBox:on { border-bottom-left-radius: 0px; border-bottom-right-radius: 0px; }\n"
            "QComboBox:off { border: none; }\n"
            "QComboBox QAbstractItemView { border-bottom-left-radius: 2px; border-bottom-right-radius: 2px; "
            "background-color: rgb(255, 255, 255); border: 1px solid rgb(207, 207, 207); }\n"
            "QComboBox::down-arrow { image: url(:/resources/images/arrow_down_for_combobox.png); }\n"
            "QComboBox::drop-down { border: none; }\n"
            "QToolTip { color: rgb(51, 51, 51); font: 13px \"Arial\"; background-color: rgb(255, 255, 255); "
            "border: 1px solid; }");
}

void EventSchedule::styleModeComboBox()
{
    const QString sheet = modeComboSheet();
    // Setting a sheet makes Qt restyle the widget, so an equal one is left alone; after the
    // constructor has set it, only the list still needs styling.
    if (ui->comboBox_mode->styleSheet() != sheet)
        ui->comboBox_mode->setStyleSheet(sheet);
    styleComboList(ui->comboBox_mode, ListLook::Keep);
}

QString EventSchedule::setSchedule(int weekDay, int monthDay, int hour, int minute)
{
    // The combo box comes first: it enables the group, and a click on a
    // disabled button does nothing.
    if (weekDay != 0) {
        ui->comboBox_mode->setCurrentIndex(WeekDayMode);
        // click() rather than setChecked(), so that the button's slot also clears the day chosen
        // before.
        if (inRange(weekDay, 7))
            weekDayButton(weekDay)->click();
    } else if (monthDay != 0) {
        // For 32 and 33 the mode passes through MonthDayMode and ends at OddEvenMode; other
        // numbers out of range, such as 40, stay in MonthDayMode with the day unchanged.
        ui->comboBox_mode->setCurrentIndex(MonthDayMode);
        if (inRange(monthDay, 31)) {
            monthDayButton(monthDay)->click();
        } else if (monthDay == evenDaysCode || monthDay == oddDaysCode) {
            (monthDay == evenDaysCode ? ui->radioButton_even_days : ui->radioButton_odd_days)->setChecked(true);
            ui->comboBox_mode->setCurrentIndex(OddEvenMode);
        }
    } else {
        ui->comboBox_mode->setCurrentIndex(EveryDayMode);
    }
    const QTime time(hour, minute, 0);
    if (time.isValid()) {
        ui->timeEdit_hh->setTime(time);
        ui->timeEdit_mm->setTime(time);
    }
    // The text comes from the arguments, not the widgets, so a day out of range gives an empty day
    // part even while some button is checked.
    return scheduleDescription(weekDay, monthDay, hour, minute);
}

void EventSchedule::readSchedule()
{
    // Both start from zero, so the every-day mode, or a group with nothing checked, reads as
    // daily.
    scheduleMode = 0;
    scheduleDays = 0;
    switch (ui->comboBox_mode->currentIndex()) {
    case WeekDayMode:
        for (int day = 1; day <= 7; ++day) {
            if (weekDayButton(day)->isChecked()) {
                scheduleMode = day;
                break;
            }
        }
        break;
    case OddEvenMode:
        if (ui->radioButton_even_days->isChecked())
            scheduleDays = evenDaysCode;
        else if (ui->radioButton_odd_days->isChecked())
            scheduleDays = oddDaysCode;
        break;
    case MonthDayMode:
        for (int day = 1; day <= 31; ++day) {
            if (monthDayButton(day)->isChecked()) {
                scheduleDays = day;
                break;
            }
        }
        break;
    default:
        break;
    }
    scheduleHour = ui->timeEdit_hh->time().hour();
    scheduleMinute = ui->timeEdit_mm->time().minute();
}

void EventSchedule::showSchedule(const EventRecord &record)
{
    takeFirstChoices();
    // The members take the record's numbers even when the widgets cannot show them: week day 9
    // stays in scheduleMode while Monday is checked, and becomes 1 once OK reads the widgets.
    scheduleMode = record.scheduleMode;
    scheduleDays = record.scheduleDays;
    scheduleHour = record.scheduleHour;
    scheduleMinute = record.scheduleMinute;
    setSchedule(scheduleMode, scheduleDays, scheduleHour, scheduleMinute);
}

// The choices of a dialog just built, which a schedule the widgets cannot show
// (a day out of range, an invalid time) leaves in place.
void EventSchedule::takeFirstChoices()
{
    // These set the checked state directly, because click() would do nothing in a disabled group.
    // The mode is left alone, as setSchedule sets it on each of its branches.
    chooseWeekDay(1);
    chooseMonthDay(1);
    ui->radioButton_even_days->setChecked(true);
    ui->timeEdit_hh->setTime(QTime(0, 0));
    ui->timeEdit_mm->setTime(QTime(0, 0));
}

void EventSchedule::storeSchedule(EventRecord *record) const
{
    // Copies the members, not the widgets, so the user's edits count only after readSchedule has
    // run; record must not be null.
    record->scheduleMode = scheduleMode;
    record->scheduleDays = scheduleDays;
    record->scheduleHour = scheduleHour;
    record->scheduleMinute = scheduleMinute;
}

void EventSchedule::retranslate()
{
    const int mode = ui->comboBox_mode->currentIndex();
    ui->retranslateUi(this);
    ui->comboBox_mode->setCurrentIndex(mode);
    // setCurrentIndex signals only when the index changes, so the slot is called directly to set
    // the groups' enabled state in either case.
    on_comboBox_mode_currentIndexChanged(mode);
    styleModeComboBox();
}

void EventSchedule::setPosition(const QPoint &)
{
    const bool reduced = reducedWindowSize();
    // The window flags name no window type, so under a parent the dialog is a child widget and
    // these points count from the parent's top left corner.
    move(reduced ? QPoint(364, 21) : QPoint(374, 105));
    adaptToWindowSize(reduced);
}

void EventSchedule::adaptToWindowSize(bool reduced)
{
    if (reduced) {
        // Dialog and scroll area shrink by the same 49 pixels, which leaves 64 for the rest in
        // both sizes: 578 - 514 and 627 - 563.
        setFixedSize(415, 578);
        ui->scrollArea_schedule_contents->resize(415, 514);
    } else {
        setFixedSize(415, 627);
        ui->scrollArea_schedule_contents->resize(415, 563);
    }
}

void EventSchedule::addHeaderShadow(int val)
{
    auto *shadow = new QGraphicsDropShadowEffect;
    if (val != 0) {
        shadow->setBlurRadius(7);
        shadow->setOffset(1, 0);
    } else {
        shadow->setBlurRadius(0);
        shadow->setOffset(0, 0);
    }
    // The label takes ownership of the effect and deletes its previous one, so making a new one at
    // each scroll step does not pile them up.
    ui->label_headline_3->setGraphicsEffect(shadow);
}

void EventSchedule::on_comboBox_mode_currentIndexChanged(int index)
{
    const struct
    {
        QWidget *label;
        QWidget *group;
        int mode;
    } groups[] = {
        {ui->label_days_of_the_week, ui->widget_days_of_the_week, WeekDayMode},
        {ui->label_odd_even_days, ui->widget_odd_even_days, OddEvenMode},
        {ui->label_days_of_the_month, ui->widget_days_of_the_month, MonthDayMode},
    };
    for (const auto &group : groups) {
        // EveryDayMode has no entry in the table, so index 0 disables all groups, as -1 does.
        group.label->setEnabled(group.mode == index);
        group.group->setEnabled(group.mode == index);
    }
}

void EventSchedule::on_pushButton_ok_clicked()
{
    readSchedule();
    accept();
}

void EventSchedule::on_pushButton_cancel_clicked()
{
    // Closing a visible QDialog rejects it, so exec ends with Rejected and readSchedule is not
    // run.
    close();
}

void EventSchedule::on_toolButton_close_calendar_clicked()
{
    close();
}

QAbstractButton *EventSchedule::weekDayButton(int day) const
{
    QAbstractButton *const buttons[7] = {ui->pushButton_mo, ui->pushButton_tu, ui->pushButton_we, ui->pushButton_th,
                                         ui->pushButton_fr, ui->pushButton_sa, ui->pushButton_su};
    // There is no bounds check here: day must be 1 to 7, which setSchedule tests before it calls.
    return buttons[day - 1];
}

QAbstractButton *EventSchedule::monthDayButton(int day) const
{
    // findChild returns null when no button has the name, and the callers do not check, so day
    // must be 1 to 31 and the form's names must keep this pattern.
    return ui->widget_days_of_the_month->findChild<QAbstractButton *>(QStringLiteral("pushButton_day_%1").arg(day));
}

void EventSchedule::uncheckWeekDays()
{
    for (int day = 1; day <= 7; ++day)
        weekDayButton(day)->setChecked(false);
}

void EventSchedule::uncheckMonthDays()
{
    for (int day = 1; day <= 31; ++day)
        monthDayButton(day)->setChecked(false);
}

// A click toggles the checkable button before its slot runs; the slot makes it
// the group's only choice, so clicking the chosen day keeps it chosen.
void EventSchedule::chooseWeekDay(int day)
{
    // setChecked() does not emit clicked, so the day slots that call this are not entered again.
    uncheckWeekDays();
    weekDayButton(day)->setChecked(true);
}

void EventSchedule::chooseMonthDay(int day)
{
    uncheckMonthDays();
    monthDayButton(day)->setChecked(true);
}

// Each slot passes its button's day number, Monday being 1, in the numbering readSchedule reads
// back.
void EventSchedule::on_pushButton_mo_clicked() { chooseWeekDay(1); }
void EventSchedule::on_pushButton_tu_clicked() { chooseWeekDay(2); }
void EventSchedule::on_pushButton_we_clicked() { chooseWeekDay(3); }
void EventSchedule::on_pushButton_th_clicked() { chooseWeekDay(4); }
void EventSchedule::on_pushButton_fr_clicked() { chooseWeekDay(5); }
void EventSchedule::on_pushButton_sa_clicked() { chooseWeekDay(6); }
void EventSchedule::on_pushButton_su_clicked() { chooseWeekDay(7); }
void EventSchedule::on_pushButton_day_1_clicked() { chooseMonthDay(1); }
void EventSchedule::on_pushButton_day_2_clicked() { chooseMonthDay(2); }
void EventSchedule::on_pushButton_day_3_clicked() { chooseMonthDay(3); }
void EventSchedule::on_pushButton_day_4_clicked() { chooseMonthDay(4); }
void EventSchedule::on_pushButton_day_5_clicked() { chooseMonthDay(5); }
void EventSchedule::on_pushButton_day_6_clicked() { chooseMonthDay(6); }
void EventSchedule::on_pushButton_day_7_clicked() { chooseMonthDay(7); }
void EventSchedule::on_pushButton_day_8_clicked() { chooseMonthDay(8); }
void EventSchedule::on_pushButton_day_9_clicked() { chooseMonthDay(9); }
void EventSchedule::on_pushButton_day_10_clicked() { chooseMonthDay(10); }
void EventSchedule::on_pushButton_day_11_clicked() { chooseMonthDay(11); }
void EventSchedule::on_pushButton_day_12_clicked() { chooseMonthDay(12); }
void EventSchedule::on_pushButton_day_13_clicked() { chooseMonthDay(13); }
void EventSchedule::on_pushButton_day_14_clicked() { chooseMonthDay(14); }
void EventSchedule::on_pushButton_day_15_clicked() { chooseMonthDay(15); }
void EventSchedule::on_pushButton_day_16_clicked() { chooseMonthDay(16); }
void EventSchedule::on_pushButton_day_17_clicked() { chooseMonthDay(17); }
void EventSchedule::on_pushButton_day_18_clicked() { chooseMonthDay(18); }
void EventSchedule::on_pushButton_day_19_clicked() { chooseMonthDay(19); }
void EventSchedule::on_pushButton_day_20_clicked() { chooseMonthDay(20); }
void EventSchedule::on_pushButton_day_21_clicked() { chooseMonthDay(21); }
void EventSchedule::on_pushButton_day_22_clicked() { chooseMonthDay(22); }
void EventSchedule::on_pushButton_day_23_clicked() { chooseMonthDay(23); }
void EventSchedule::on_pushButton_day_24_clicked() { chooseMonthDay(24); }
void EventSchedule::on_pushButton_day_25_clicked() { chooseMonthDay(25); }
void EventSchedule::on_pushButton_day_26_clicked() { chooseMonthDay(26); }
void EventSchedule::on_pushButton_day_27_clicked() { chooseMonthDay(27); }
void EventSchedule::on_pushButton_day_28_clicked() { chooseMonthDay(28); }
void EventSchedule::on_pushButton_day_29_clicked() { chooseMonthDay(29); }
void EventSchedule::on_pushButton_day_30_clicked() { chooseMonthDay(30); }
void EventSchedule::on_pushButton_day_31_clicked() { chooseMonthDay(31); }
