// MainWindow: saving and loading settings files (.orv2).
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/logfile.h"

#include <QFile>

bool MainWindow::saveSettingsToFile()
{
    return false;
}

bool MainWindow::openSettingsFile()
{
    return false;
}

// Fills the pages, the dialogs and the client keys of set_file.ini from a
// settings file; nothing goes to the modem.
bool MainWindow::loadSettingsFile(const QString &path, bool useDefaults)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        logFileOpenError(file);
        return false;
    }
    loadingSettings = true;
    const bool wasTracking = checkChangedEnabled;
    checkChangedEnabled = false;
    QByteArray bytes = file.readAll();
    file.close();
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    settingsFileText = QString::fromUtf8(bytes);
    setReadingFromModem(false);

    applySimSettings(useDefaults);
    applyClientSettings();
    applyServerSettings();
    applyPingSettings();
    applyIdSettings();
    applyGpioSettings(useDefaults);
    applyPortSettings();
    applyEvents();
    applyPhoneBook();
    applyCsdSettings();
    applyWdtSettings();
    applySmsSettings(useDefaults);
    applyWaitSettings();
    applyBtSettings();
    applyUpsSettings();
    applyLbSettings();
    checkSettingsApiVersion();

    loadingSettings = false;
    checkChangedEnabled = wasTracking;
    if (checkChangedEnabled)
        checkChangedSet();
    clearCounterResetFlags();
    return true;
}
