#pragma once

#include "app/logfile.h"
#include "mainwindow/mainwindow.h"
#include "mainwindowprobe.h"
#include "modalwatchdog.h"
#include "testenvironment.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

// The real main window inside a test. Its destructor ends the process (as the
// program's closing does), so a test never destroys it: a finished window is
// retired instead, with its timers stopped and its port closed.
inline MainWindow *startMainWindow(const TestEnvironment &environment, const TestSeams &seams = TestSeams())
{
    environment.applyToThisProcess();
    // The daily log goes where the program would write it.
    initLogFile(environment.logs() + QStringLiteral("/"));
    qInstallMessageHandler(messageHandler);
    auto *window = new MainWindow(seams);
    window->show();
    return window;
}

// The seams of a window that has no modem to look for: a search tick would
// run in the middle of what its test watches.
inline TestSeams withoutModemSearch()
{
    TestSeams seams;
    seams.noModemSearch = true;
    return seams;
}

inline void retireMainWindow(MainWindow *window)
{
    if (!window)
        return;
    const QList<QTimer *> timers = window->findChildren<QTimer *>();
    for (QTimer *timer : timers)
        timer->stop();
    window->closePort();
    qApp->removeEventFilter(window);
    window->hide();
}

// Runs a test object whose main windows must never be destroyed: the process
// ends with the test result before anything is torn down.
#define TARVELO_MAIN_WINDOW_TEST_MAIN(TestObject)                                                                     \
    int main(int argc, char **argv)                                                                                  \
    {                                                                                                                \
        QApplication app(argc, argv);                                                                                \
        const ModalWatchdog watchdog;                                                                                \
        TestObject test;                                                                                             \
        const int result = QTest::qExec(&test, argc, argv);                                                          \
        std::fflush(stdout);                                                                                         \
        std::fflush(stderr);                                                                                         \
        std::_Exit(result);                                                                                          \
    }
