// MainWindow: the window's texts and their re-translation on a language switch.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "dialogs/settingsdialogs.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>

void MainWindow::retranslateAll()
{
    // The form's texts include the initial values of its line edits; what the
    // pages hold now stays (a spin box's or combo box's own edit is theirs).
    QHash<QLineEdit *, QString> entries;
    for (QLineEdit *edit : ui->centralWidget->findChildren<QLineEdit *>()) {
        QWidget *owner = edit->parentWidget();
        if (!qobject_cast<QAbstractSpinBox *>(owner) && !qobject_cast<QComboBox *>(owner))
            entries.insert(edit, edit->text());
    }
    ui->retranslateUi(this);
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry) {
        if (entry.key()->text() != entry.value())
            entry.key()->setText(entry.value());
    }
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
