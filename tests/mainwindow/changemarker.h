#pragma once

#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"

#include <QPushButton>
#include <QtGlobal>

// The change check as a page slot runs it; true when it left the settings
// marked. The marker and settingsChanged must always agree.
inline bool checkMarks(MainWindow *window)
{
    window->checkChangedSet();
    const bool marked = window->ui->pushButton_write_settings->isChecked();
    if (marked != window->settingsChanged)
        qFatal("the marker and settingsChanged disagree");
    return marked;
}
