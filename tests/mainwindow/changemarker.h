#pragma once

#include "mainwindow/mainwindow.h"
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
    const bool marked = window->ui->pushButton_write_settings->isChecked();
    if (marked != window->settingsChanged)
        qFatal("the marker and settingsChanged disagree");
    return marked;
}

// Opens a client's dialog from the server page, sets its main port and saves.
inline void saveClientPort(MainWindow *window, int client, int port)
{
    window->openClientSettingsWindow(client);
    window->clientSettings->findChild<QSpinBox *>(QStringLiteral("spinBox_client_main_port"))->setValue(port);
    window->clientSettings->findChild<QAbstractButton *>(QStringLiteral("pushButton_save"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(!window->clientSettings->isVisible(), 30000);
}
