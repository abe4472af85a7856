// The hints of the real main window without a modem: the two panels of the
// device page with their timing and buttons, and the rich tool tips composed
// at start.
#include "logwindow.h"
#include "mainwindowharness.h"
#include "messagedriver.h"
#include "urlcatcher.h"
#include "ui_mainwindow.h"

#include "app/globals.h"
#include "app/helplinks.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGroupBox>
#include <QHoverEvent>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>
#include <QtTest>

namespace {

// The pointer entering or leaving a widget, as the application delivers it.
void hover(QWidget *widget, QEvent::Type type)
{
    // The positions (5, 5) and (-1, -1) stand for inside and outside the widget and are the same
    // for entering and leaving; the type alone tells the two apart. sendEvent delivers at once and
    // does not take the event over, so the event can live on the stack and the panels have reacted
    // when hover() returns.
    QHoverEvent event(type, QPointF(5, 5), QPointF(-1, -1));
    QApplication::sendEvent(widget, &event);
}

// When a panel stops being shown (hidden or disabled), in milliseconds of
// `since`: seen as it happens, however late the test looks.
class CloseClock : public QObject
{
public:
    // Only a reference to the timer is kept, so the timer must outlive this object, but it need
    // not be running yet: it is read at the first close. Qt drops the event filter by itself when
    // this object is destroyed.
    CloseClock(QWidget *panel, const QElapsedTimer &since) : m_since(since) { panel->installEventFilter(this); }

    // -1 stands for no close seen so far, which also fails a check for a minimum time.
    qint64 closedAfter = -1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // EnabledChange comes for enabling as well as for disabling, so the widget's new state
        // decides. The cast holds because the filter is installed on a QWidget only.
        const bool closes = event->type() == QEvent::Hide
                            || (event->type() == QEvent::EnabledChange && !static_cast<QWidget *>(watched)->isEnabled());
        // The first close counts: a panel that is disabled and then hidden keeps the time of the
        // disabling.
        if (closes && closedAfter < 0)
            closedAfter = m_since.elapsed();
        // The event is only watched; returning true would keep it from the panel.
        return false;
    }

private:
    const QElapsedTimer &m_since;
};

} // namespace

// All tests share one window and run in the order of their declaration. init() brings the panels
// and the hint switch back to a known state before each of them, so a test may leave a panel open
// or the hints off.
class HintPanelsTest : public QObject
{
    Q_OBJECT

private:
    TestEnvironment m_environment;
    // Null until initTestCase() has run; the accessors below follow it without a check.
    MainWindow *m_window = nullptr;

    Ui_MainWindow *ui() const { return probe(m_window).ui(); }
    QWidget *firmwarePanel() const { return ui()->tool_tip_update_groupBox; }
    QWidget *logPanel() const { return ui()->tool_tip_log_groupBox; }
    // Visibility is asked relative to the device page, so a panel on a page that is not current
    // can still count as shown. A visible but disabled panel counts as closed, matching the two
    // events CloseClock watches.
    bool shown(QWidget *panel) const { return panel->isVisibleTo(ui()->page_device) && panel->isEnabled(); }
    void setHints(bool on)
    {
        // A click toggles the switch, so it is made only when the state differs. Unlike
        // setChecked(), a click also emits clicked(), as a user's would.
        if (ui()->pushButton_switch_hint->isChecked() != on)
            ui()->pushButton_switch_hint->click();
    }

private slots:
    void initTestCase()
    {
        m_window = startMainWindow(m_environment, withoutModemSearch());
        // The hint groups and both panels belong to this page, and the tests expect it to be
        // current.
        ui()->pushButton_main_device->click();
    }

    void init()
    {
        // The pointer leaves a panel: both close, and no close is left pending.
        hover(firmwarePanel(), QEvent::HoverLeave);
        // Undoes hintsOffOpenNoPanel(), which leaves the hints off.
        setHints(true);
    }

    void cleanupTestCase() { retireMainWindow(m_window); }

    void panelsAreClosedAtStartAndTheGroupsGetHoverEvents()
    {
        QVERIFY(!shown(firmwarePanel()));
        QVERIFY(!shown(logPanel()));
        // Qt generates hover events only for widgets with this attribute. The other tests send the
        // events themselves and would pass without it, so it is checked here.
        for (QWidget *widget : {static_cast<QWidget *>(ui()->groupBox_update_firmware),
                                static_cast<QWidget *>(ui()->log_name_groupBox), firmwarePanel(), logPanel()})
            QVERIFY2(widget->testAttribute(Qt::WA_Hover), qPrintable(widget->objectName()));
    }

    void hintsOffOpenNoPanel()
    {
        setHints(false);
        hover(ui()->groupBox_update_firmware, QEvent::HoverEnter);
        hover(ui()->log_name_groupBox, QEvent::HoverEnter);
        // Opening happens within the delivery of the enter event in the tests below, so an
        // unwanted panel would already be visible here without waiting.
        QVERIFY(!shown(firmwarePanel()));
        QVERIFY(!shown(logPanel()));
    }

    void panelStaysWhenThePointerReachesItInTime()
    {
        hover(ui()->groupBox_update_firmware, QEvent::HoverEnter);
        QVERIFY(shown(firmwarePanel()));
        QVERIFY(!shown(logPanel()));
        QCOMPARE(ui()->tool_tip_update_label->text(),
                 m_window->tr("To update, click this button\r\nand select the file path.\r\nFirmware Version:"));
        // The order matters: leaving the group starts the delayed close, and entering the panel
        // has to call it off. With the two swapped, the delay would start last and close the
        // panel.
        hover(ui()->groupBox_update_firmware, QEvent::HoverLeave);
        hover(firmwarePanel(), QEvent::HoverEnter);
        // Well past the half second after which the group alone would close it.
        QTest::qWait(800);
        QVERIFY(shown(firmwarePanel()));
        // Leaving the panel closes it at once.
        hover(firmwarePanel(), QEvent::HoverLeave);
        QVERIFY(!shown(firmwarePanel()));
        QVERIFY(!shown(logPanel()));
    }

    void panelClosesHalfASecondAfterTheGroupIsLeft()
    {
        hover(ui()->log_name_groupBox, QEvent::HoverEnter);
        QVERIFY(shown(logPanel()));
        // Declared before the clock, which refers to it, so that it is destroyed after it.
        QElapsedTimer left;
        CloseClock clock(logPanel(), left);
        hover(ui()->log_name_groupBox, QEvent::HoverLeave);
        // Started once the leave has been delivered, so the time spent handling that event is not
        // measured. With a delay of 500 ms, 5 % early gives 500 - 25 = 475 ms, the bound used
        // below.
        left.start();
        // The long limit only gives a slow machine room. How late this loop notices the close does
        // not matter, as the time comes from the clock's event filter.
        QTRY_VERIFY_WITH_TIMEOUT(!shown(logPanel()), 30000);
        // Half a second as Qt's coarse timers keep it: up to 5 % early.
        QVERIFY2(clock.closedAfter >= 475, qPrintable(QString::number(clock.closedAfter)));
    }

    // The pointer cannot leave a group whose page goes: the panel closes with
    // the page and is not there when the page comes back.
    void leavingThePageClosesThePanel()
    {
        hover(ui()->groupBox_update_firmware, QEvent::HoverEnter);
        QVERIFY(shown(firmwarePanel()));
        // No leave event is sent here: the change of page alone has to close the panel.
        ui()->pushButton_main_settings->click();
        ui()->pushButton_main_device->click();
        // The page must really be back, or the closed panels below would prove nothing about its
        // return.
        QVERIFY(ui()->page_device->isVisible());
        QVERIFY(!shown(firmwarePanel()));
        QVERIFY(!shown(logPanel()));
    }

    void theLogGroupSwapsPanels()
    {
        hover(ui()->groupBox_update_firmware, QEvent::HoverEnter);
        QVERIFY(shown(firmwarePanel()));
        // Shown by hand to stand for a notice left from an earlier copy; opening the log panel has
        // to hide it again.
        ui()->string_is_copy_label->show();
        hover(ui()->groupBox_update_firmware, QEvent::HoverLeave);
        // The firmware group's delayed close is still pending at this point, so the firmware panel
        // has to go because of this event and not by its half second.
        hover(ui()->log_name_groupBox, QEvent::HoverEnter);
        QVERIFY(shown(logPanel()));
        QVERIFY(!shown(firmwarePanel()));
        QVERIFY(!ui()->string_is_copy_label->isVisibleTo(logPanel()));
        QCOMPARE(ui()->tooltip_log_label->text(),
                 m_window->tr("Information about the modem.\r\nSend a log to the technical \r\nsupport service:"));
        // And the firmware group swaps them back.
        hover(ui()->log_name_groupBox, QEvent::HoverLeave);
        hover(ui()->groupBox_update_firmware, QEvent::HoverEnter);
        QVERIFY(shown(firmwarePanel()));
        QVERIFY(!shown(logPanel()));
    }

    void copyPutsTheConfiguredAddressOnTheClipboard_data()
    {
        // An address is used as stored only if it is a single one with a domain. Each of the other
        // rows, with nothing, two addresses, a line break or no "@", expects the default address.
        QTest::addColumn<QString>("stored");   // empty: no key
        QTest::addColumn<QString>("copied");
        QTest::newRow("configured") << "help@orv-modems.example.net" << "help@orv-modems.example.net";
        QTest::newRow("missing") << "" << defaultSupportMailAddress();
        QTest::newRow("two addresses") << "a@example.net, b@example.net" << defaultSupportMailAddress();
        QTest::newRow("line break") << "a@example.net\r\nb@example.net" << defaultSupportMailAddress();
        QTest::newRow("no domain") << "support" << defaultSupportMailAddress();
    }

    void copyPutsTheConfiguredAddressOnTheClipboard()
    {
        QFETCH(QString, stored);
        QFETCH(QString, copied);
        {
            // The inner block ends the life of the QSettings object, whose destructor writes
            // pending changes to the file. The window must find them there when the panel opens.
            QSettings prog(m_environment.config(QStringLiteral("prog.ini")), QSettings::IniFormat);
            if (stored.isEmpty())
                prog.remove(QStringLiteral("support_email"));
            else
                prog.setValue(QStringLiteral("support_email"), stored);
        }
        // Four rows expect the same default address, so text left by the row before could pass for
        // a fresh copy.
        QApplication::clipboard()->clear();
        hover(ui()->log_name_groupBox, QEvent::HoverEnter);
        // The running window has to take up the changed file: the button shows the new address
        // after the hover, without a restart.
        QCOMPARE(ui()->pushButton_ask_question_3->text(), copied);
        ui()->pushButton_ask_question_3->click();
        QCOMPARE(QApplication::clipboard()->text(QClipboard::Clipboard), copied);
        QVERIFY(ui()->string_is_copy_label->isVisibleTo(logPanel()));
    }

    void downloadButtonOpensTheConfiguredFirmwarePage()
    {
        // Has to exist before the click. The whole list is compared at the end, so a page opened
        // twice fails as well as a wrong one.
        UrlCatcher catcher;
        {
            // Closed before the hover for the same reason as in the clipboard test: the destructor
            // writes the file.
            QSettings prog(m_environment.config(QStringLiteral("prog.ini")), QSettings::IniFormat);
            prog.setValue(QStringLiteral("help_firmware_download_url"), QStringLiteral("https://fw.example.net/orv/"));
        }
        hover(ui()->groupBox_update_firmware, QEvent::HoverEnter);
        ui()->tool_tip_update_pushButton->click();
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl(QStringLiteral("https://fw.example.net/orv/"))});
    }

    void richToolTips_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("tip");
        // The expected text is wrapped in the same head and tail as the tips themselves, so the
        // comparison covers the complete markup. The last row goes without the wrapper because
        // that tip is plain text.
        const auto rich = [](const QString &text) { return htmlHead + text + htmlTail; };
        QTest::newRow("wait runtime, connection 2")
                << "label_wait_runtime_2"
                << rich(QStringLiteral("Время, в течение которого модем поддерживает связь с удалённым сервером по "
                                       "соединению <b>Клиент&nbsp;2</b>. По истечении указанного времени "
                                       "<b>Клиент&nbsp;2</b> перейдёт в ждущий режим.<br><br>0:0 - для работы "
                                       "<b>Клиентa&nbsp;2</b> нет ограничений по времени"));
        // In these rows the suffix 6 stands for the server, while 2 and 5 name clients of the same
        // number.
        QTest::newRow("wait off call, server")
                << "label_wait_off_call_6"
                << rich(QStringLiteral("Модем будет доступен для входящих подключений, если поступит звонок  с "
                                       "телефонного номера указанной группы.<br><br>Группу телефонных номеров "
                                       "необходимо настроить во вкладке \"Тел. номера\""));
        QTest::newRow("wait fold, connection 5")
                << "pushButton_fold_unfold_wait_5"
                << rich(QStringLiteral("Настройка ждущего режима для соединения <b>Клиент&nbsp;5</b>"));
        QTest::newRow("wait passive front, server")
                << "label_wait_passive_front_gpio_6"
                << rich(QStringLiteral("При появлении низкого уровня на GPIO:<br>• \"-\" - серверные соединения не "
                                       "меняют режим работы;<br>• \"Выход\" - серверные соединения выходят из ждущего "
                                       "режима, модем будет доступен для входящих подключений;<br>• \"Вход\" - "
                                       "серверные соединения переходят в ждущий режим<br>"));
        QTest::newRow("add operator") << "pushButton_add_operator2" << rich(QStringLiteral("Добавить"));
        QTest::newRow("edit operator") << "pushButton_edit_operator1" << rich(QStringLiteral("Редактировать"));
        QTest::newRow("event schedule") << "pushButton_schedule_event_32"
                                        << rich(QStringLiteral("Настроить расписание события"));
        QTest::newRow("select all, plain") << "toolButton_number_row_group_14" << QStringLiteral("Выбрать все");
    }

    void richToolTips()
    {
        QFETCH(QString, widget);
        QFETCH(QString, tip);
        // The search goes by object name and gives null for an unknown one, so a renamed widget
        // fails at the next check instead of crashing.
        QWidget *target = m_window->findChild<QWidget *>(widget);
        QVERIFY(target);
        QCOMPARE(target->toolTip(), tip);
    }

    void logToFileTipFollowsTheRecording()
    {
        QToolButton *button = ui()->toolButton_start_logging_to_file;
        QVERIFY(!probe(m_window).logToFile());
        QVERIFY(button->toolTip().contains(QStringLiteral("Начать запись логов в файл.")));
        QVERIFY(button->toolTip().contains(QStringLiteral("системные папки")));
        {
            // The driver is in place before the click and lives only for it. The second click,
            // which ends the recording, runs without one.
            LogModalDriver driver(m_window, {m_environment.home() + QStringLiteral("/session.log")});
            button->click();
        }
        QVERIFY(probe(m_window).logToFile());
        QCOMPARE(button->toolTip(), htmlHead + QStringLiteral("Закончить запись логов в файл") + htmlTail);
        // The same button ends the recording; its tip must return to the starting text, which
        // shows that it follows the state and not the number of clicks.
        button->click();
        QVERIFY(!probe(m_window).logToFile());
        QVERIFY(button->toolTip().contains(QStringLiteral("Начать запись логов в файл.")));
    }
};

TARVELO_MAIN_WINDOW_TEST_MAIN(HintPanelsTest)
#include "tst_hintpanels.moc"
