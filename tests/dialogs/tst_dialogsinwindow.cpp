// The settings dialogs inside the real main window: opened as their openers
// open them, each sits at its place and size above the overlay, in both
// window sizes, and closing hands the window back.
#include "mainwindowharness.h"
#include "ui_mainwindow.h"

#include "dialogs/settingsdialogs.h"
#include "dialogs/translucentwindow.h"

#include <QLabel>
#include <QtTest>

// One main window, started in initTestCase, serves every test and row, so each row must leave its
// dialog and the overlay hidden for the next. The expected places are relative to that window, not
// to the screen.
class DialogsInWindowTest : public QObject
{
    Q_OBJECT

private:
    TestEnvironment m_environment;
    MainWindow *m_window = nullptr;

    // Stores the choice in prog.ini before applying it to the running window, so the file and the
    // window agree when a dialog is opened.
    void useLayout(bool reduced)
    {
        m_environment.writeFile(m_environment.config(QStringLiteral("prog.ini")),
                                reduced ? "[General]\nreduce_win_size=true\n" : "[General]\nreduce_win_size=false\n");
        m_window->applyReducedWindowSize(reduced);
    }

    // The dialog is what the user sees at its middle: nothing of the window
    // (the overlay included) lies above it, and it lies inside the window.
    void verifyOnTop(QWidget *dialog)
    {
        // A failed check returns from this helper only; the calling test goes on with its next
        // line.
        QVERIFY(dialog->isVisible());
        QVERIFY(probe(m_window).translucentWindow()->isVisible());
        // rect() starts at 0,0 and geometry() is relative to the parent, so the two compare only
        // for a direct child of the window.
        QVERIFY(m_window->rect().contains(dialog->geometry()));
        // childAt() returns the innermost visible child at the point, often a label or frame
        // inside the dialog, so a descendant counts as well as the dialog itself. If the overlay
        // lay on top, it would be returned instead and fail the check.
        QWidget *shown = m_window->childAt(dialog->geometry().center());
        QVERIFY(shown);
        QVERIFY2(shown == dialog || dialog->isAncestorOf(shown), qPrintable(shown->objectName()));
    }

private slots:
    void initTestCase()
    {
        m_window = startMainWindow(m_environment, withoutModemSearch());
    }

    void cleanupTestCase() { retireMainWindow(m_window); }

    // Shared rows: Qt Test looks up a slot with the test's name plus _data, so each test has a
    // small one that forwards here and runs once per layout.
    void layouts_data()
    {
        QTest::addColumn<bool>("reduced");
        QTest::newRow("normal window") << false;
        QTest::newRow("reduced window") << true;
    }

    void clientButtonsOpenTheClientDialog_data() { layouts_data(); }

    void clientButtonsOpenTheClientDialog()
    {
        QFETCH(bool, reduced);
        useLayout(reduced);
        // The client settings open only while the connection is on.
        if (!probe(m_window).ui()->checkBox_connections_connection_3->isChecked())
            probe(m_window).ui()->checkBox_connections_connection_3->click();
        probe(m_window).ui()->pushButton_settings_client_3->click();
        ClientSettings *dialog = probe(m_window).clientSettings();
        verifyOnTop(dialog);
        // Only the place depends on the layout: the reduced window moves the dialog 10 pixels left
        // and 70 up, from 260,150 to 250,80.
        QCOMPARE(dialog->geometry(), QRect(reduced ? QPoint(250, 80) : QPoint(260, 150), QSize(575, 461)));
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("label_headline_client_settings"))->text(),
                 QStringLiteral("Client 3"));
        dialog->findChild<QAbstractButton *>(QStringLiteral("pushButton_cancel"))->click();
        QVERIFY(!dialog->isVisible());
        QVERIFY(!probe(m_window).translucentWindow()->isVisible());
    }

    void serverAccessDialog_data() { layouts_data(); }

    void serverAccessDialog()
    {
        QFETCH(bool, reduced);
        useLayout(reduced);
        // No opener is clicked here, so the test raises the overlay itself; verifyOnTop requires
        // it to be visible beneath the dialog.
        probe(m_window).translucentWindow()->showOverlay();
        probe(m_window).serverAccessSettings()->prepareWindow(false, 5);
        probe(m_window).serverAccessSettings()->show();
        verifyOnTop(probe(m_window).serverAccessSettings());
        QCOMPARE(probe(m_window).serverAccessSettings()->geometry(),
                 QRect(reduced ? QPoint(225, 41) : QPoint(235, 150), QSize(573, 538)));
        // The dialog's own close button must take the overlay down too; the test does not hide it.
        probe(m_window).serverAccessSettings()->findChild<QAbstractButton *>(QStringLiteral("toolButton_access_settings_close"))
                ->click();
        QVERIFY(!probe(m_window).serverAccessSettings()->isVisible());
        QVERIFY(!probe(m_window).translucentWindow()->isVisible());
    }

    void operatorDialog_data() { layouts_data(); }

    void operatorDialog()
    {
        QFETCH(bool, reduced);
        useLayout(reduced);
        probe(m_window).translucentWindow()->showOverlay();
        probe(m_window).editSimProfile()->setPosition();
        probe(m_window).editSimProfile()->show();
        verifyOnTop(probe(m_window).editSimProfile());
        QCOMPARE(probe(m_window).editSimProfile()->geometry(), QRect(reduced ? QPoint(350, 21) : QPoint(360, 114), QSize(358, 478)));
        // Nothing in the dialog is clicked, so both are hidden by hand to leave the shared window
        // clear.
        probe(m_window).editSimProfile()->hide();
        probe(m_window).translucentWindow()->hide();
    }

    // The event rows' dialogs come with the event page; one made as the page
    // makes them stands for them.
    void scheduleDialog_data() { layouts_data(); }

    void scheduleDialog()
    {
        QFETCH(bool, reduced);
        useLayout(reduced);
        // The window owns the dialog, so if a check returns early it is still destroyed with the
        // window.
        auto *schedule = new EventSchedule(m_window);
        schedule->hide();
        probe(m_window).translucentWindow()->showOverlay();
        schedule->setPosition(m_window->pos());
        schedule->show();
        verifyOnTop(schedule);
        // Here the height changes as well: 21 + 578 ends at 599 in the reduced window, 105 + 627
        // at 732 in the normal one.
        QCOMPARE(schedule->geometry(), QRect(reduced ? QPoint(364, 21) : QPoint(374, 105), reduced ? QSize(415, 578)
                                                                                                    : QSize(415, 627)));
        schedule->close();
        probe(m_window).translucentWindow()->hide();
        delete schedule;
    }
};

TARVELO_MAIN_WINDOW_TEST_MAIN(DialogsInWindowTest)
#include "tst_dialogsinwindow.moc"
