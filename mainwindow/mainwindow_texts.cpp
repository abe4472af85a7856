// MainWindow: the window's texts and their re-translation on a language switch.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "dialogs/settingsdialogs.h"

void MainWindow::retranslateAll()
{
    ui->retranslateUi(this);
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
