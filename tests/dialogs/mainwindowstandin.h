#pragma once

#include "dialogs/dialogwindow.h"
#include "dialogs/servicemodeaccess.h"
#include "dialogs/tarvelosettings.h"
#include "dialogs/translucentwindow.h"
#include "dialogs/waitwindow.h"
#include "testenvironment.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

// A window of the main window's size that creates its children as the main
// window does: the pages first, then the overlay, then every dialog, each
// hidden. Its own program folder holds the prog.ini the windows read.
class MainWindowStandIn
{
public:
    MainWindowStandIn()
    {
        environment.applyToThisProcess();
        window.resize(1041, 793);
        pages = new QWidget(&window);
        pages->setGeometry(10, 10, 1021, 773);
        pageButton = new QPushButton(QStringLiteral("page button"), pages);
        pageButton->setGeometry(400, 400, 120, 30);
        pageEdit = new QLineEdit(pages);
        pageEdit->setGeometry(400, 450, 120, 24);
        titleBandButton = new QPushButton(QStringLiteral("_"), pages);
        titleBandButton->setGeometry(990, 0, 21, 21);
        overlay = new TranslucentWindow(&window);
        overlay->hide();
        dialog = new DialogWindow(&window);
        dialog->hide();
        wait = new WaitWindow(&window);
        wait->hide();
        password = new ServiceModeAccess(&window);
        password->hide();
        settings = new TarveloSettings(&window);
        settings->hide();
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("the stand-in window was not exposed");
    }

    // Writes prog.ini; an empty text leaves no file at all.
    void writeProgramSettings(const QByteArray &text)
    {
        QFile::remove(environment.config(QStringLiteral("prog.ini")));
        if (!text.isEmpty())
            environment.writeFile(environment.config(QStringLiteral("prog.ini")), text);
    }
    void setReduced(bool reduced)
    {
        writeProgramSettings(reduced ? "[General]\nreduce_win_size=true\n" : "[General]\nreduce_win_size=false\n");
    }

    TestEnvironment environment;
    QWidget window;
    QWidget *pages;
    QPushButton *pageButton;
    QLineEdit *pageEdit;
    QPushButton *titleBandButton;
    TranslucentWindow *overlay;
    DialogWindow *dialog;
    WaitWindow *wait;
    ServiceModeAccess *password;
    TarveloSettings *settings;
};

template<typename T>
T *child(QWidget *parent, const char *name)
{
    T *found = parent->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// Shows a message, runs whileShown once it is on screen and returns what
// showDialog returned. A message left open is closed after a while so that a
// failing check cannot hang the test. The kind is given by its number, as
// the tables of the tests list them (unknown numbers included).
inline bool answerMessage(DialogWindow *dialog, int kind, const QString &title, const QString &text,
                          const std::function<void()> &whileShown)
{
    QTimer::singleShot(0, dialog, whileShown);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, dialog, [dialog] {
        QTest::qFail("the message was left open", __FILE__, __LINE__);
        dialog->close();
    });
    guard.start(10000);
    return dialog->showDialog(MessageKind(kind), title, text);
}
