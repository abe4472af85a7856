// MainWindow: the window's texts and their re-translation on a language switch.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "dialogs/settingsdialogs.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QStackedWidget>

void MainWindow::retranslateAll()
{
    // The page rules stand still while the item lists are rebuilt.
    retranslating = true;
    int directions[3];
    for (int line = 1; line <= 3; ++line)
        directions[line - 1] = numbered<QComboBox>("comboBox_direction_gpio", line)->currentIndex();
    int gpioActions[32];
    for (int row = 1; row <= 32; ++row)
        gpioActions[row - 1] = numbered<QComboBox>("comboBox_schedule_event_gpio_", row)->currentIndex();
    const int networkRange = ui->stackedWidget_net_range->currentIndex();

    // The form's texts include the initial values of its line edits; what the
    // pages hold now stays (a spin box's or combo box's own edit is theirs).
    QHash<QLineEdit *, QString> entries;
    for (QLineEdit *edit : ui->centralWidget->findChildren<QLineEdit *>()) {
        QWidget *owner = edit->parentWidget();
        if (!qobject_cast<QAbstractSpinBox *>(owner) && !qobject_cast<QComboBox *>(owner))
            entries.insert(edit, edit->text());
    }
    // The form's own texts would replace the signal shown until the next answer.
    const QString signal = ui->label_current_csq->text();
    ui->retranslateUi(this);
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry) {
        if (entry.key()->text() != entry.value())
            entry.key()->setText(entry.value());
    }
    ui->label_current_csq->setText(signal);
    ui->label_current_operator->setText(logTranslator.operatorNameFromCode(operatorCode));
    ui->customPlot->xAxis->setLabel(tr("Time, s"));
    ui->customPlot->replot();
    setLogToFileToolTip();
    // The settings dialogs take their texts from the catalogue only here.
    editSimProfile->retranslate();
    serverAccessSettings->retranslate();
    if (clientSettings)
        clientSettings->retranslate();
    for (EventSchedule *schedule : eventSchedules) {
        if (schedule)
            schedule->retranslate();
    }
    refreshEventScheduleTexts();

    // The styles go again: the event rows' GPIO lists are replaced, and the
    // SIM page's GPIO items follow the directions once the lists are rebuilt.
    setOperatorComboStyle();
    setPageStyles();
    ui->stackedWidget_net_range->setCurrentIndex(networkRange);
    for (int line = 1; line <= 3; ++line)
        syncGpioDirection(line, false);
    for (int row = 1; row <= 32; ++row)
        numbered<QComboBox>("comboBox_schedule_event_gpio_", row)->setCurrentIndex(gpioActions[row - 1]);
    for (int line = 1; line <= 3; ++line) {
        numbered<QComboBox>("comboBox_direction_gpio", line)->setCurrentIndex(directions[line - 1]);
        syncGpioDirection(line, true);
    }
    delay(animationDelay);
    foldAllGpioGroups();
    setConnectionSwitchImages();
    retranslating = false;
}
