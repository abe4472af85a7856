// Change tracking with a modem: switched on by the end of a read, off while
// no modem has been read or after it is lost; the modem's identity decides
// which of its keys the snapshot writes.
#include "simulatedmodem.h"
#include "changemarker.h"
#include "toolbarwindow.h"
#include "ui_mainwindow.h"

#include "app/setfile.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

const int connectTimeoutMs = 30000;

bool isFullyConnected(MainWindow *window)
{
    return window->connected && !window->awaitingConnection && window->ui->pushButton_read_settings->isEnabled();
}

// Presses the read button and closes its result message.
void readSettings(MainWindow *window)
{
    QTimer closer;
    closer.setInterval(50);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (window->dialogWindow->isVisible()) {
            closer.stop();
            pressMessageButton(window, "pushButton_ok");
        }
    });
    closer.start();
    window->ui->pushButton_read_settings->click();
}

// A window of a finished (or failed) test must not go on looking for the
// next test's modem.
struct RetiredAtEnd
{
    MainWindow *window;
    ~RetiredAtEnd() { retireMainWindow(window); }
};

} // namespace

class SnapshotModemTest : public QObject
{
    Q_OBJECT

private slots:
    void trackingFollowsReadsAndTheModem()
    {
        TestEnvironment environment;
        SimulatedModem modem(environment);
        QVERIFY(modem.start());
        MainWindow *window = startMainWindow(environment);
        RetiredAtEnd retired{window};
        QLineEdit *smsText = window->ui->lineEdit_sms_text;

        // Before the first read nothing marks, connected or not.
        smsText->setText(QStringLiteral("before connecting"));
        QVERIFY(!checkMarks(window));
        QTRY_VERIFY_WITH_TIMEOUT(isFullyConnected(window), connectTimeoutMs);
        smsText->setText(QStringLiteral("before reading"));
        QVERIFY(!checkMarks(window));

        readSettings(window);
        QVERIFY(window->checkChangedEnabled);
        QVERIFY(!window->settingsChanged);
        QVERIFY(!window->ui->pushButton_write_settings->isChecked());
        QVERIFY(!checkMarks(window));
        // The read put the modem's text there.
        const QString readText = smsText->text();
        QVERIFY(readText != QStringLiteral("before reading"));

        // An edit marks, undoing it unmarks.
        smsText->setText(QStringLiteral("edited"));
        QVERIFY(checkMarks(window));
        smsText->setText(readText);
        QVERIFY(!checkMarks(window));

        // The new-password toggle with a password typed.
        window->ui->lineEdit_service_mode_password->setText(QStringLiteral("2468"));
        window->ui->pushButton_change_service_mode_password->click();
        QVERIFY(window->ui->lineEdit_service_mode_password->isEnabled());
        QVERIFY(window->settingsChanged);
        QVERIFY(window->ui->pushButton_write_settings->isChecked());
        window->ui->pushButton_change_service_mode_password->click();
        QVERIFY(!window->settingsChanged);
        QVERIFY(!window->ui->pushButton_write_settings->isChecked());

        // While settings are being loaded the check leaves everything as it is.
        window->loadingSettings = true;
        smsText->setText(QStringLiteral("while loading"));
        QVERIFY(!checkMarks(window));
        window->loadingSettings = false;
        QVERIFY(checkMarks(window));

        // A lost modem switches tracking off and clears the marker.
        QVERIFY(modem.unplug());
        QTRY_VERIFY_WITH_TIMEOUT(!window->connected && !window->checkChangedEnabled, 10000);
        QVERIFY(!window->settingsChanged);
        QVERIFY(!window->ui->pushButton_write_settings->isChecked());
        smsText->setText(QStringLiteral("after unplugging"));
        QVERIFY(!checkMarks(window));
    }

    // The identity the modem reports decides the external-supply and
    // leader-byte keys of the snapshot after a read.
    void theModemDecidesItsOwnKeys_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("hardware");
        QTest::addColumn<QString>("software");
        QTest::addColumn<bool>("ups");
        QTest::addColumn<bool>("leaderByte");
        QTest::newRow("OrvKa 7.9, build 97999") << "OrvKa" << "7.9" << "2.2-0.097999" << false << false;
        QTest::newRow("OrvKa 8.0, build 98000") << "OrvKa" << "8.0" << "2.2-0.098000" << true << true;
        QTest::newRow("OrvLo 8.0") << "OrvLo" << "8.0" << "2.2-0.098000" << false << true;
    }

    void theModemDecidesItsOwnKeys()
    {
        QFETCH(QString, model);
        QFETCH(QString, hardware);
        QFETCH(QString, software);
        QFETCH(bool, ups);
        QFETCH(bool, leaderByte);

        TestEnvironment environment;
        SimulatedModem modem(environment);
        SimulatedModemIdentity identity = SimulatedModemIdentity::ofModel(model);
        identity.hardware = hardware;
        identity.software = software;
        modem.setIdentity(identity);
        QVERIFY(modem.start());
        MainWindow *window = startMainWindow(environment);
        RetiredAtEnd retired{window};
        QTRY_VERIFY_WITH_TIMEOUT(isFullyConnected(window), connectTimeoutMs);
        readSettings(window);

        const auto settings = openSetFile();
        QVERIFY(settings->contains(QStringLiteral("bt_set")));
        for (const char *key : {"ups_sms_en", "ups_sms_num", "ups_status_send"})
            QCOMPARE(settings->contains(QLatin1String(key)), ups);
        for (const char *key : {"lb_code", "lb_delay"})
            QCOMPARE(settings->contains(QLatin1String(key)), leaderByte);
        // Compared exactly where written: a missing key would mark at once.
        window->ui->spinBox_leader_byte_delay->setValue(window->ui->spinBox_leader_byte_delay->value() + 1);
        window->ui->comboBox_auto_send_status_ups->setCurrentIndex(
                window->ui->comboBox_auto_send_status_ups->currentIndex() == 0 ? 1 : 0);
        const QString expected = ups ? QStringLiteral("ups_status_send") : leaderByte ? QStringLiteral("lb_delay") : QString();
        QCOMPARE(window->settingsTable().firstDifference(*settings), expected);
        QCOMPARE(checkMarks(window), !expected.isEmpty());
    }
};

TARVELO_MAIN_WINDOW_TEST_MAIN(SnapshotModemTest)
#include "tst_snapshotmodem.moc"
