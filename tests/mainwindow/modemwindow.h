#pragma once

// The real main window with a simulated modem, for the tests of change
// tracking: connected, read through the read button, retired at the end.

#include "changemarker.h"
#include "messagedriver.h"
#include "simulatedmodem.h"
#include "toolbarwindow.h"
#include "ui_mainwindow.h"

#include <QPushButton>
#include <QtTest>

const int connectTimeoutMs = 90000;

inline bool isFullyConnected(MainWindow *window)
{
    return probe(window).connected() && !window->awaitingConnection() && probe(window).ui()->pushButton_read_settings->isEnabled();
}

// Presses the read button; the text of the result message it closed.
inline QString readSettings(MainWindow *window)
{
    MessageDriver driver(window);
    probe(window).ui()->pushButton_read_settings->click();
    return driver.last();
}

// A window of a finished (or failed) test must not go on looking for the
// next test's modem.
struct RetiredAtEnd
{
    MainWindow *window;
    ~RetiredAtEnd() { retireMainWindow(window); }
};
