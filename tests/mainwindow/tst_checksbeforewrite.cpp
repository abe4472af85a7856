// The checks a write and a save run before they act, with a simulated modem:
// each click stops at the first check still failing, in a fixed order, with
// its message and page, and nothing reaches the modem until all pass.
#include "writingsession.h"
#include "modaldriver.h"
#include "toolbarwindow.h"

#include "dialogs/settingsdialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

#include <functional>

namespace {

// Commands that would change the modem: anything but a query.
QList<QByteArray> changingCommands(const QList<QByteArray> &commands)
{
    QList<QByteArray> changing;
    for (const QByteArray &command : commands) {
        if (command.contains('='))
            changing << command;
    }
    return changing;
}

struct Check
{
    const char *name;
    QString message;
    QString page; // empty: the check opens none
    std::function<void()> mend;
};

const QString qelRefused = QStringLiteral("Password for Qel Server\n is incorrect");
const QString wakeUpMissing = QStringLiteral("You need to configure\nwakeup.");
const QString duplicateNumbers = QStringLiteral("Two or more identical\nphone numbers are entered");

// Every check of a write fails: the modem software, the Qel password, the
// sleep-mode events (a "Go to sleep" without a way to wake up), the operator
// profile, the phone numbers (2 and 5 equal) and SIM 2's PIN.
void failEveryCheck(MainWindow *window)
{
    Ui_MainWindow *ui = probe(window).ui();
    ui->lineEdit_soft_version->setText(QStringLiteral("2.1-0.100512"));
    ui->lineEdit_qel_protocol_password->clear();
    probe(window).addEventButton()->findChild<QToolButton *>()->click();
    probe(window).eventSleepModeCombos()[0]->setCurrentIndex(1);
    probe(window).eventTypeCombos()[0]->setCurrentIndex(5);
    ui->comboBox_operator_sim1->setCurrentIndex(0);
    ui->comboBox_operator_sim2->setCurrentIndex(0);
    ui->lineEdit_phone_number_2->setText(QStringLiteral("+79001112233"));
    ui->lineEdit_phone_number_5->setText(QStringLiteral("+79001112233"));
    if (!ui->pushButton_not_change_pin2->isChecked())
        ui->pushButton_not_change_pin2->click();
    ui->lineEdit_pin_sim2->setText(QStringLiteral("123"));
}

// Clicks `button` once per check: each click shows that check's message
// (questions answered yes) and page, and acts no further; then the check is
// mended for the next click.
void expectStops(MainWindow *window, QAbstractButton *button, const QList<Check> &checks)
{
    for (const Check &check : checks) {
        probe(window).ui()->pushButton_settings_wdt->click();
        ModalDriver driver(window, {QStringLiteral("yes")});
        button->click();
        QVERIFY2(driver.messages.size() == 1, qPrintable(QLatin1String(check.name) + QLatin1Char(':')
                                                         + driver.messages.join(QLatin1String(" / "))));
        QVERIFY2(driver.messages.first().contains(check.message), qPrintable(driver.messages.first()));
        QCOMPARE(driver.fileDialogs, 0);
        if (!check.page.isEmpty())
            QCOMPARE(shownPage(window), check.page);
        QCOMPARE(probe(window).currentOperation(), MainWindow::Operation::None);
        check.mend();
    }
}

} // namespace

class ChecksBeforeWriteTest : public QObject
{
    Q_OBJECT

private slots:
    void eachClickStopsAtTheFirstFailingCheck()
    {
        WritingSession session;
        QVERIFY(session.start());
        MainWindow *window = session.window;
        Ui_MainWindow *ui = probe(window).ui();
        const QString version = ui->lineEdit_soft_version->text();
        failEveryCheck(window);

        const int before = session.modem.receivedCommands().size();
        expectStops(window, ui->pushButton_write_settings,
                    {{"modem software",
                      QStringLiteral("The modem software is not\nsupported by this version\nof Tarvelo. Update the\n"
                                     "modem software or use the\nappropriate version\nof Tarvelo"),
                      QString(), [&] { ui->lineEdit_soft_version->setText(version); }},
                     {"passwords", qelRefused, QStringLiteral("page_id_settings"),
                      [&] { ui->lineEdit_qel_protocol_password->setText(QStringLiteral("pass")); }},
                     {"sleep-mode events", wakeUpMissing, QStringLiteral("page_events"),
                      [&] { window->deleteEvent(1); }},
                     {"operator profile",
                      QStringLiteral("The operator profile is not configured.\nGo to operator selection?"),
                      QStringLiteral("page_sim"), [&] { ui->comboBox_operator_sim2->setCurrentIndex(1); }},
                     {"phone numbers", duplicateNumbers, QStringLiteral("page_phone_no"),
                      [&] { ui->lineEdit_phone_number_5->clear(); }},
                     {"SIM PIN", QStringLiteral("PIN must be at least\n4 characters"), QStringLiteral("page_sim"),
                      [&] { ui->lineEdit_pin_sim2->setText(QStringLiteral("1234")); }}});
        QCOMPARE(changingCommands(session.modem.receivedCommands().mid(before)), QList<QByteArray>());

        // All pass: the write goes out.
        QVERIFY(session.write().endsWith(QStringLiteral("Settings were successfully written")));
        QVERIFY(session.written.contains("at$sim_pin2=1234"));
    }

    // Saving runs only the password, event and phone-number checks.
    void saveRunsOnlyItsChecks()
    {
        WritingSession session;
        QVERIFY(session.start());
        MainWindow *window = session.window;
        Ui_MainWindow *ui = probe(window).ui();
        failEveryCheck(window);
        expectStops(window, ui->pushButton_save_settings,
                    {{"passwords", qelRefused, QStringLiteral("page_id_settings"),
                      [&] { ui->lineEdit_qel_protocol_password->setText(QStringLiteral("pass")); }},
                     {"sleep-mode events", wakeUpMissing, QStringLiteral("page_events"),
                      [&] { window->deleteEvent(1); }},
                     {"phone numbers", duplicateNumbers, QStringLiteral("page_phone_no"),
                      [&] { ui->lineEdit_phone_number_5->clear(); }}});

        // No question about the operator, no PIN message: the file dialog comes.
        ModalDriver driver(window, {QStringLiteral("cancel")});
        ui->pushButton_save_settings->click();
        QCOMPARE(driver.messages, QStringList());
        QCOMPARE(driver.fileDialogs, 1);
    }

    // The PIN switches start off: a write before any read leaves the modem's
    // PINs as they are.
    void writeBeforeAnyReadKeepsThePins()
    {
        WritingSession session;
        session.modem.setSettings({{QStringLiteral("sim_pin1"), QStringLiteral("1111")},
                                   {QStringLiteral("sim_pin2"), QStringLiteral("2222")}});
        QVERIFY(session.start());
        Ui_MainWindow *ui = probe(session.window).ui();
        QVERIFY(!ui->pushButton_not_change_pin1->isChecked());
        QVERIFY(!ui->pushButton_not_change_pin2->isChecked());
        ui->lineEdit_qel_protocol_password->setText(QStringLiteral("pass"));
        ui->comboBox_operator_sim1->setCurrentIndex(1);
        QVERIFY(session.write().endsWith(QStringLiteral("Settings were successfully written")));
        for (const QByteArray &command : qAsConst(session.written))
            QVERIFY2(!command.startsWith("at$sim_pin"), command.constData());
        const QMap<QString, QByteArray> configuration = session.modem.configuration();
        QCOMPARE(configuration.value(QStringLiteral("sim_pin1")), QByteArray("1111"));
        QCOMPARE(configuration.value(QStringLiteral("sim_pin2")), QByteArray("2222"));
    }
};

TARVELO_MAIN_WINDOW_TEST_MAIN(ChecksBeforeWriteTest)
#include "tst_checksbeforewrite.moc"
