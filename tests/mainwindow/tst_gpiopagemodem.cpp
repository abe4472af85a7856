// The GPIO page with a simulated modem: pulse-counter resets travel with one
// write, a read fills the page without moving its sections and folds them
// without feeding polls or a second live reader into the read.
#include "changemarker.h"
#include "writingsession.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>

namespace {

// The live reader takes the port's input at most once.
int readPortDataConnections(MainWindow *window)
{
    return probe(window).serialPort()->isUnsolicitedInputAttached() ? 1 : 0;
}

// Clicks the read button; the read and its result message have run when it returns.
QStringList readSettings(WritingSession &session)
{
    MessageDriver driver(session.window);
    probe(session.window).ui()->pushButton_read_settings->click();
    return driver.messages;
}

bool isPoll(const QByteArray &command)
{
    return command.startsWith("at$orv_status?") || command.startsWith("at$orv_csq?");
}

} // namespace

class GpioPageModemTest : public QObject
{
    Q_OBJECT

private slots:
    void counterResetTravelsWithOneWrite()
    {
        WritingSession session;
        session.modem.setSettings({{QStringLiteral("count_state1"), QStringLiteral("4711")}});
        QVERIFY(session.start());
        MainWindow *window = session.window;
        readSettings(session);
        QCOMPARE(probe(window).ui()->lineEdit_pulse_counter_gpio1_reset->text(), QStringLiteral("4711"));

        {
            MessageDriver notice(window);
            probe(window).ui()->pushButton_pulse_counter_gpio1_reset->click();
            QCOMPARE(notice.messages, QStringList{QStringLiteral("Counter reset\nCounter will be reset after writing\nthe settings to modem")});
        }
        QVERIFY(probe(window).resetPulseCounter1());
        QVERIFY(checkMarks(window));
        session.write();
        QVERIFY(session.written.contains("at$count_state1="));
        QVERIFY(!session.written.contains("at$count_state2="));
        QVERIFY(!probe(window).resetPulseCounter1());

        session.write();
        QVERIFY(!session.written.contains("at$count_state1="));
        readSettings(session);
        QCOMPARE(probe(window).ui()->lineEdit_pulse_counter_gpio1_reset->text(), QStringLiteral("0"));
    }

    void resetWithoutTheModemArmsNothing()
    {
        WritingSession session;
        session.modem.setSettings({{QStringLiteral("count_state2"), QStringLiteral("12")}});
        QVERIFY(session.start());
        MainWindow *window = session.window;
        QVERIFY(session.modem.unplug());
        QTRY_VERIFY_WITH_TIMEOUT(!probe(window).connected(), 30000);
        MessageDriver notice(window);
        probe(window).ui()->pushButton_pulse_counter_gpio2_reset->click();
        QCOMPARE(probe(window).ui()->lineEdit_pulse_counter_gpio2_reset->text(), QStringLiteral("0"));
        QVERIFY(!probe(window).resetPulseCounter2());
        QVERIFY(session.modem.plug());
        QVERIFY(session.waitUntilConnected());
        session.write();
        QVERIFY(!session.written.isEmpty());
        QVERIFY(!session.written.contains("at$count_state2="));
        QCOMPARE(session.modem.configuration().value(QStringLiteral("count_state2")), QByteArray("12"));
    }

    void readFillsThePageWithoutMovingIt()
    {
        WritingSession session;
        // Line 1 an output on "activity in the channel", line 2 an input with
        // a pulse counter, line 3 the analogue input, RING on data absence.
        session.modem.setSettings({{QStringLiteral("gpio_set1"), QStringLiteral("1,0")},
                                   {QStringLiteral("gpio_ofnc1"), QStringLiteral("5")},
                                   {QStringLiteral("gpio_ifnc1"), QStringLiteral("1")},
                                   {QStringLiteral("gpio_set2"), QStringLiteral("0,1")},
                                   {QStringLiteral("gpio_ifnc2"), QStringLiteral("1")},
                                   {QStringLiteral("gpio_ofnc2"), QStringLiteral("5")},
                                   {QStringLiteral("gpio_set3"), QStringLiteral("0,0")},
                                   {QStringLiteral("gpio_ifnc3"), QStringLiteral("2")},
                                   {QStringLiteral("gpio_ofnc8"), QStringLiteral("5")}});
        QVERIFY(session.start());
        MainWindow *window = session.window;
        Ui_MainWindow *ui = probe(window).ui();
        ui->pushButton_fold_unfold_gpio2->click();
        ui->pushButton_fold_unfold_gpio6->click();
        QCOMPARE(readPortDataConnections(window), 1);

        const int before = session.modem.receivedCommands().size();
        const QStringList messages = readSettings(session);
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().contains(QStringLiteral("successfully")), qPrintable(messages.first()));

        // Every section folded again, in the folded layout.
        const int header = ui->pushButton_fold_unfold_gpio1->height();
        for (int line = 1; line <= 8; ++line) {
            QVERIFY(!window->numbered<QAbstractButton>("pushButton_fold_unfold_gpio", line)->isChecked());
            QCOMPARE(window->numbered<QWidget>("groupBox_gpio", line)->geometry(),
                     QRect(6, 11 + (line - 1) * (header + 14), 701, header));
        }
        // Each line on the page of its active direction.
        QCOMPARE(ui->stackedWidget_gpio1_in_out->currentIndex(), 1);
        QCOMPARE(ui->stackedWidget_oper_alg_mode_gpio1->currentIndex(), 2);
        QCOMPARE(ui->stackedWidget_gpio2_in_out->currentIndex(), 0);
        QCOMPARE(ui->stackedWidget_oper_alg_mode_gpio2->currentIndex(), 0);
        QCOMPARE(ui->stackedWidget_oper_alg_mode_gpio3->currentIndex(), 1);
        QCOMPARE(ui->stackedWidget_oper_alg_mode_gpio8->currentIndex(), 2);
        QVERIFY(!ui->comboBox_pull_up_down_gpio3->isEnabled());

        // The folds inside the read fed it neither polls nor a second reader.
        const QList<QByteArray> commands = session.modem.receivedCommands().mid(before);
        int firstRead = -1;
        int lastRead = -1;
        for (int i = 0; i < commands.size(); ++i) {
            if (commands.at(i).startsWith("at$gpio")) {
                lastRead = i;
                if (firstRead < 0)
                    firstRead = i;
            }
        }
        QVERIFY(firstRead >= 0);
        for (int i = firstRead; i <= lastRead; ++i)
            QVERIFY2(!isPoll(commands.at(i)), commands.at(i).constData());
        QCOMPARE(readPortDataConnections(window), 1);

        // Unfolded after the read, a section takes the height of its mode.
        ui->pushButton_fold_unfold_gpio3->click();
        QCOMPARE(ui->groupBox_gpio3->height(), 640);
    }
};

TARVELO_MAIN_WINDOW_TEST_MAIN(GpioPageModemTest)
#include "tst_gpiopagemodem.moc"
