// MainWindow: the form's set-up. Kept apart because the generated set-up of
// some two thousand widgets is slow to optimise and runs once.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QComboBox>

namespace {

// The lists that combo boxes have built so far. Qt builds a combo box's list
// as soon as the box's style or icon size changes, and polishes it there.
QList<QWidget *> builtComboLists(const QWidget *form)
{
    QList<QWidget *> lists;
    for (const QComboBox *combo : form->findChildren<QComboBox *>()) {
        for (QObject *child : combo->children()) {
            if (child->isWidgetType() && static_cast<QWidget *>(child)->isWindow())
                lists << static_cast<QWidget *>(child);
        }
    }
    return lists;
}

} // namespace

void MainWindow::setupForm()
{
    ui->createWidgets(this);
    // Nothing is polished yet: the widgets whose sheets the pages set take them
    // now, and are polished once, with the rest, as the pages are placed.
    setPageSheets();
    const QList<QWidget *> earlyLists = builtComboLists(this);
    ui->placeWidgets(this);
    // A list built before its combo box had its sheet was polished with the
    // look of the box's parents: it takes its box's look now. The others were
    // built as their box was polished, and the pages only flag them.
    for (QWidget *list : earlyLists)
        list->setStyleSheet(QString());
}
