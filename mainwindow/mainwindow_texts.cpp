// MainWindow: the window's texts and their re-translation on a language switch.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "dialogs/settingsdialogs.h"

void MainWindow::retranslateAll()
{
    // The form's own texts would replace the signal shown until the next answer.
    const QString signal = ui->label_current_csq->text();
    ui->retranslateUi(this);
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
}
