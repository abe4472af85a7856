#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>

class QAbstractButton;

namespace Ui {
class EventSchedule;
}

// The text a schedule shows in its event row, for example "Wed/08:05": the
// day part ("Every day/", "Mon/" … "Sun/", "Even days/", "Odd days/",
// "Day 1/" … "Day 31/"; empty for a day number out of range) followed by the
// time when it is a valid one. Translated in the context "EventSchedule".
QString scheduleDescription(int weekDay, int monthDay, int hour, int minute);

// When one event row runs, and the row's whole event record. Each of the 32
// event rows owns one for the life of the program; the event page, the
// settings reader, the snapshot and the writers read and write the record
// through the public members. The widgets mirror the record: setSchedule puts
// numbers into them, readSchedule takes them back. SAVE runs readSchedule and
// closes; CANCEL and the cross only close (finished(0) either way); the row
// then re-applies the record with setSchedule.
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

    // All six members 0; returns setSchedule(0, 0, 0, 0).
    QString resetSchedule();

    void retranslate();

    // Places and sizes the dialog for the normal or reduced window.
    void setPosition(const QPoint &mainWindowPosition);

    int eventType = 0;        // never read here
    int eventParam = 0;       // never read here
    int scheduleMode = 0;     // week day 1 Monday … 7 Sunday; 0 not weekly
    int scheduleDays = 0;     // month day 1 … 31, 32 even days, 33 odd days; 0 none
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
