#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>

#include "dialogs/eventrecord.h"

class QAbstractButton;

namespace Ui {
class EventSchedule;
}

// The dialog in which the user sets when one event row runs. The window keeps
// one and shows it for whichever row's schedule button is pressed: showSchedule
// puts the row's schedule into it, as a dialog opened for the first time would
// show it; SAVE reads the widgets back into the four members and ends exec with
// Accepted, CANCEL and the cross end it with Rejected and change no member.
class EventSchedule : public QDialog
{
    Q_OBJECT

public:
    explicit EventSchedule(QWidget *parent);
    ~EventSchedule() override;

    // Sets the widgets from the numbers and returns scheduleDescription of
    // them. Changes no member. A week day out of range leaves the week-day
    // choice as it was, a month day out of range the month-day choice, an
    // invalid time the time.
    QString setSchedule(int weekDay, int monthDay, int hour, int minute);

    // Widgets → scheduleMode, scheduleDays, scheduleHour, scheduleMinute.
    void readSchedule();

    // The record's schedule into the members and onto widgets that start from
    // the first choices (Monday, day 1, even days, 00:00), so what the dialog
    // shows depends on the record alone.
    void showSchedule(const EventRecord &record);

    // The four members into the record's schedule; its type and parameter stay.
    void storeSchedule(EventRecord *record) const;

    void retranslate();

    // Places and sizes the dialog for the normal or reduced window.
    void setPosition(const QPoint &mainWindowPosition);

    int scheduleMode = 0;
    int scheduleDays = 0;
    int scheduleHour = 0;
    int scheduleMinute = 0;

private slots:
    void addHeaderShadow(int val);
    void on_comboBox_mode_currentIndexChanged(int index);
    void on_pushButton_ok_clicked();
    void on_pushButton_cancel_clicked();
    void on_toolButton_close_calendar_clicked();
    void on_pushButton_mo_clicked();
    void on_pushButton_tu_clicked();
    void on_pushButton_we_clicked();
    void on_pushButton_th_clicked();
    void on_pushButton_fr_clicked();
    void on_pushButton_sa_clicked();
    void on_pushButton_su_clicked();
    void on_pushButton_day_1_clicked();
    void on_pushButton_day_2_clicked();
    void on_pushButton_day_3_clicked();
    void on_pushButton_day_4_clicked();
    void on_pushButton_day_5_clicked();
    void on_pushButton_day_6_clicked();
    void on_pushButton_day_7_clicked();
    void on_pushButton_day_8_clicked();
    void on_pushButton_day_9_clicked();
    void on_pushButton_day_10_clicked();
    void on_pushButton_day_11_clicked();
    void on_pushButton_day_12_clicked();
    void on_pushButton_day_13_clicked();
    void on_pushButton_day_14_clicked();
    void on_pushButton_day_15_clicked();
    void on_pushButton_day_16_clicked();
    void on_pushButton_day_17_clicked();
    void on_pushButton_day_18_clicked();
    void on_pushButton_day_19_clicked();
    void on_pushButton_day_20_clicked();
    void on_pushButton_day_21_clicked();
    void on_pushButton_day_22_clicked();
    void on_pushButton_day_23_clicked();
    void on_pushButton_day_24_clicked();
    void on_pushButton_day_25_clicked();
    void on_pushButton_day_26_clicked();
    void on_pushButton_day_27_clicked();
    void on_pushButton_day_28_clicked();
    void on_pushButton_day_29_clicked();
    void on_pushButton_day_30_clicked();
    void on_pushButton_day_31_clicked();

private:
    void initDialog();
    void takeFirstChoices();
    static QString modeComboSheet();
    void styleModeComboBox();
    void adaptToWindowSize(bool reduced);
    void uncheckWeekDays();
    void uncheckMonthDays();
    void chooseWeekDay(int day);
    void chooseMonthDay(int day);
    QAbstractButton *weekDayButton(int day) const;    // 1 Monday … 7 Sunday
    QAbstractButton *monthDayButton(int day) const;   // 1 … 31

    Ui::EventSchedule *ui;
};
