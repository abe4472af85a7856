#pragma once

#include "mainwindow/mainwindow.h"
#include "mainwindowprobe.h"
#include "ui_mainwindow.h"

#include "dialogs/clientsettings.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QSpinBox>
#include <QtGlobal>
#include <QtTest>

// The change check as a page slot runs it; true when it left the settings
// marked. The marker and settingsChanged must always agree.
inline bool checkMarks(MainWindow *window)
{
    window->checkChangedSet();
    const bool marked = probe(window).ui()->pushButton_write_settings->isChecked();
    if (marked != probe(window).settingsChanged())
        qFatal("the marker and settingsChanged disagree");
    return marked;
}

// Opens a client's dialog from the server page, sets its main port and saves.
inline void saveClientPort(MainWindow *window, int client, int port)
{
    window->openClientSettingsWindow(client);
    probe(window).clientSettings()->findChild<QSpinBox *>(QStringLiteral("spinBox_client_main_port"))->setValue(port);
    probe(window).clientSettings()->findChild<QAbstractButton *>(QStringLiteral("pushButton_save"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(!probe(window).clientSettings()->isVisible(), 30000);
}
