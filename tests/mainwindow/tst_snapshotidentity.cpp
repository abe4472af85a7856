// The modem's identity decides which of its keys the snapshot writes and the
// check compares: the external-supply keys by model and hardware, the leader
// byte by software build.
#include "modemwindow.h"

#include "app/setfile.h"

#include <QComboBox>
#include <QSpinBox>

// Runs one simulated modem per data row, reads its settings through a main window, and then checks
// the result from two sides. The file the read wrote shows which keys were stored, and two widget
// edits afterwards show which key the table and the change marker react to. The rows take OrvKa
// just below and at hardware 8.0 with build 98000, then another model with the same numbers, so
// the effect of the model is separated from that of the build.
class SnapshotIdentityTest : public QObject
{
    Q_OBJECT

private slots:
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
        QCOMPARE(readSettings(window), QStringLiteral("Reading settings\nSettings were successfully read"));

        const auto settings = openSetFile();
        // This key is expected in every row, so a missing key below means it was left out and not
        // that the file is empty.
        QVERIFY(settings->contains(QStringLiteral("bt_set")));
        for (const char *key : {"ups_sms_en", "ups_sms_num", "ups_status_send"})
            QCOMPARE(settings->contains(QLatin1String(key)), ups);
        for (const char *key : {"lb_code", "lb_delay"})
            QCOMPARE(settings->contains(QLatin1String(key)), leaderByte);
        // Compared exactly where written: a missing key would mark at once.
        probe(window).ui()->spinBox_leader_byte_delay->setValue(probe(window).ui()->spinBox_leader_byte_delay->value() + 1);
        // Index 0 becomes 1 and any other index becomes 0, so the selection changes whatever the
        // read put there.
        probe(window).ui()->comboBox_auto_send_status_ups->setCurrentIndex(
                probe(window).ui()->comboBox_auto_send_status_ups->currentIndex() == 0 ? 1 : 0);
        // Both widgets now differ, but the table names the first difference in its own order.
        // OrvKa 8.0 gives ups_status_send although lb_delay differs too, OrvLo 8.0 gives lb_delay,
        // and OrvKa 7.9 gives nothing, so its marker stays off.
        const QString expected = ups ? QStringLiteral("ups_status_send") : leaderByte ? QStringLiteral("lb_delay") : QString();
        QCOMPARE(window->settingsTable().firstDifference(*settings), expected);
        QCOMPARE(checkMarks(window), !expected.isEmpty());
    }
};

TARVELO_MAIN_WINDOW_TEST_MAIN(SnapshotIdentityTest)
#include "tst_snapshotidentity.moc"
