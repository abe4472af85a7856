// MainWindow: the form's set-up. Kept apart because the generated set-up of
// some two thousand widgets is slow to optimise and runs once.
#include "mainwindow.h"
#include "ui_mainwindow.h"
#include "slotsbyname.h"

void MainWindow::setupForm()
{
    ui->createWidgets(this);
    // Nothing is polished yet: the widgets whose sheets the pages set take them
    // now, and are polished once, with the rest, as the pages are placed.
    setPageSheets();
    ui->placeWidgets(this);
    // The form's header leaves the on_ slots to this table-driven equivalent
    // of connectSlotsByName.
    SlotsByName::connect(this);
}
