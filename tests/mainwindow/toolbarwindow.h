#pragma once

#include "mainwindowharness.h"

#include "dialogs/dialogwindow.h"

#include <QAbstractButton>
#include <QDate>
#include <QSettings>
#include <QStackedWidget>
#include <QTimer>

// The real main window whose closing runs every step but the end of the
// process, so a test can look at what the close left behind.
class ClosableWindow : public MainWindow
{
public:
    explicit ClosableWindow(const TestSeams &seams = TestSeams())
        : MainWindow(seams)
    {
    }
    int endings = 0;

protected:
    void endProcess() override { ++endings; }
};

inline ClosableWindow *startClosableWindow(const TestEnvironment &environment, const TestSeams &seams = TestSeams())
{
    environment.applyToThisProcess();
    initLogFile(environment.logs() + QStringLiteral("/"));
    qInstallMessageHandler(messageHandler);
    auto *window = new ClosableWindow(seams);
    window->show();
    return window;
}

// A window without a modem whose timers stand still: nothing polls or
// searches while a test drives its pages.
inline ClosableWindow *startIdleWindow(const TestEnvironment &environment)
{
    ClosableWindow *window = startClosableWindow(environment);
    const QList<QTimer *> timers = window->findChildren<QTimer *>();
    for (QTimer *timer : timers)
        timer->stop();
    return window;
}

// The object name of the page on show: the device page or a settings page.
inline QString shownPage(const MainWindow *window)
{
    const auto *main = window->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_main"));
    const auto *settings = window->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_settings"));
    if (main->currentWidget()->objectName() == QLatin1String("page_device"))
        return main->currentWidget()->objectName();
    return settings->currentWidget()->objectName();
}

inline QString todaysLog(const TestEnvironment &environment)
{
    return environment.readFile(environment.logs() + QLatin1Char('/')
                                + QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(".txt"));
}

inline QVariant iniValue(const TestEnvironment &environment, const QString &file, const QString &key)
{
    const QSettings settings(environment.config(file), QSettings::IniFormat);
    return settings.value(key);
}

// Connected, and the tick after the connection has enabled the firmware button.
inline bool isReadyForFirmware(MainWindow *window)
{
    const auto *button = window->findChild<QAbstractButton *>(QStringLiteral("toolButton_update_firmware"));
    return probe(window).connected() && !window->awaitingConnection() && button && button->isEnabled();
}

// Presses a button of the message dialog by its object name.
inline void pressMessageButton(MainWindow *window, const char *name)
{
    probe(window).dialogWindow()->findChild<QAbstractButton *>(QLatin1String(name))->click();
}
