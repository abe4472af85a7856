// The serial ports page's rules (parity by data bits, the parallel mode), and
// of the work modes page the supply-report switch and the converter button,
// on the real main window without a modem.
#include "mainwindowharness.h"
#include "ui_mainwindow.h"

#include "mainwindow/stylesheets.h"

#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QtTest>

namespace {

// The flags are compared for equality, not masked, so an item with any further flag does not pass.
// The text colour is checked too, since flags and colour are separate model data and can drift
// apart.
bool choosable(const QComboBox *combo, int item)
{
    const QModelIndex index = combo->model()->index(item, 0);
    return combo->model()->flags(index) == (Qt::ItemIsSelectable | Qt::ItemIsEnabled)
            && index.data(Qt::ForegroundRole).value<QColor>() == QColor(51, 51, 51);
}

// This is not the opposite of choosable(): an item that is disabled but still has the dark colour
// fails both.
bool unavailable(const QComboBox *combo, int item)
{
    const QModelIndex index = combo->model()->index(item, 0);
    return combo->model()->flags(index) == Qt::NoItemFlags
            && index.data(Qt::ForegroundRole).value<QColor>() == QColor(207, 207, 207);
}

// The whole style sheet is compared, so a label with the grey style plus anything else does not
// count as greyed.
bool greyed(const QLabel *label)
{
    return label->styleSheet() == QLatin1String(StyleSheets::labelDisabled);
}

} // namespace

// All tests share one window, so states carry over from test to test and row to row. Each test
// therefore sets what it depends on, or clicks only where the state differs.
class SerialPortsTest : public QObject
{
    Q_OBJECT

    TestEnvironment m_environment;
    // Created in initTestCase() and handed back in cleanupTestCase(); in between, the helpers
    // below use it without a null check.
    MainWindow *m_window = nullptr;
    Ui_MainWindow *ui() const { return probe(m_window).ui(); }
    // Returns null for a name the form does not have. The tests use the result directly, so the
    // names they build must exist.
    QComboBox *combo(const QString &name) const { return m_window->findChild<QComboBox *>(name); }

private slots:
    void initTestCase()
    {
        m_window = startMainWindow(m_environment, withoutModemSearch());
    }

    void cleanupTestCase() { retireMainWindow(m_window); }

    // Seven data bits leave only "even"; every change of the data bits resets
    // the parity, for either port.
    void parityFollowsTheDataBits_data()
    {
        QTest::addColumn<QString>("port");
        QTest::addColumn<int>("parityBefore");
        QTest::addColumn<int>("dataBits");
        QTest::addColumn<int>("parityAfter");
        // Data bits 0 is seven and 1 is eight; parity 0 is none, 1 even, 2 odd. This row goes from
        // odd to seven bits and must end on even.
        QTest::newRow("485: odd, then seven bits") << "485" << 2 << 0 << 1;
        QTest::newRow("485: none, then seven bits") << "485" << 0 << 0 << 1;
        QTest::newRow("232: odd, then seven bits") << "232" << 2 << 0 << 1;
        QTest::newRow("232: even, then eight bits") << "232" << 1 << 1 << 0;
        QTest::newRow("485: even, then eight bits") << "485" << 1 << 1 << 0;
    }

    void parityFollowsTheDataBits()
    {
        QFETCH(QString, port);
        QFETCH(int, parityBefore);
        QFETCH(int, dataBits);
        QFETCH(int, parityAfter);
        QComboBox *bits = combo(QStringLiteral("comboBox_data_bits_") + port);
        QComboBox *parity = combo(QStringLiteral("comboBox_parity_") + port);
        // Going to the other value first makes the later call a real change, as Qt signals nothing
        // when the index stays the same. The parity is set after this step, which resets it. For
        // the first row: bits 1, parity 2, bits 0, and the parity becomes 1.
        bits->setCurrentIndex(1 - dataBits);
        parity->setCurrentIndex(parityBefore);
        bits->setCurrentIndex(dataBits);
        QCOMPARE(parity->currentIndex(), parityAfter);
        // Even stays enabled with seven and with eight bits; the loop below covers the other two
        // items.
        QVERIFY(parity->model()->flags(parity->model()->index(1, 0)) & Qt::ItemIsEnabled);
        for (int item : {0, 2})
            QVERIFY(dataBits == 0 ? unavailable(parity, item) : choosable(parity, item));
    }

    // What a language switch does after refilling the lists: the items are
    // restricted again, the choice stays.
    void restrictionCanKeepTheChoice()
    {
        QComboBox *parity = ui()->comboBox_parity_232;
        // The data bits come first, because changing them after the parity would reset the choice
        // of 2.
        ui()->comboBox_data_bits_232->setCurrentIndex(1);
        parity->setCurrentIndex(2);
        // The second argument restricts the list to even, the third keeps the current index. Odd
        // thus stays chosen although the restriction leaves only even.
        MainWindow::restrictParityItems(parity, true, true);
        QCOMPARE(parity->currentIndex(), 2);
        QVERIFY(unavailable(parity, 0));
        MainWindow::restrictParityItems(parity, false, true);
        QCOMPARE(parity->currentIndex(), 2);
        QVERIFY(choosable(parity, 0));
    }

    // The caption of the server's interface follows the box shown, which the
    // server page disables while no connection is a server.
    void parallelModeSwitchesThePages_data()
    {
        QTest::addColumn<bool>("serverOn");
        QTest::newRow("no server connection") << false;
        QTest::newRow("connection 1 a server") << true;
    }

    void parallelModeSwitchesThePages()
    {
        QFETCH(bool, serverOn);
        // The window may still be in the state left by an earlier row, and a click toggles the
        // check box, so clicks are made only where needed. The connection is switched on before
        // its role is chosen.
        if (ui()->pushButton_enable_server_1->isChecked() != serverOn) {
            if (!ui()->checkBox_connections_connection_1->isChecked())
                ui()->checkBox_connections_connection_1->click();
            (serverOn ? ui()->pushButton_enable_server_1 : ui()->pushButton_enable_client_1)->click();
        }
        QCOMPARE(probe(m_window).serverConnectionCount(), serverOn ? 1 : 0);
        QPushButton *parallel = ui()->checkBox_parallel_mode;
        // On comes first and off last, so the next row starts with the parallel mode off.
        for (bool on : {true, false}) {
            if (parallel->isChecked() != on)
                parallel->click();
            QCOMPARE(ui()->spinBox_cap_time_232->isEnabled(), !on);
            QCOMPARE(greyed(ui()->label_cap_time_232), on);
            QCOMPARE(ui()->stackedWidget_interfaces_server->currentIndex(), on ? 1 : 0);
            QCOMPARE(ui()->stackedWidget_csd_interfaces->currentIndex(), on ? 1 : 0);
            // The expectation does not contain the mode: in both passes the caption is grey
            // exactly when there is no server.
            QCOMPARE(greyed(ui()->label_server_interface_all), !serverOn);
        }
    }

    // The converter mode came with software 13.01-3159.
    void converterButtonFollowsTheSoftware_data()
    {
        QTest::addColumn<QString>("software");
        QTest::addColumn<bool>("offered");
        // The two builds on either side of the limit, 3158 and 3159, and then a text with no
        // version in it, which must leave the button disabled.
        QTest::newRow("13.01-3158") << "13.01-3158" << false;
        QTest::newRow("13.01-3159") << "13.01-3159" << true;
        QTest::newRow("unreadable") << "-" << false;
    }

    void converterButtonFollowsTheSoftware()
    {
        QFETCH(QString, software);
        QFETCH(bool, offered);
        m_window->applySoftwareVersion(software);
        QCOMPARE(ui()->pushButton_activate_interface_converter->isEnabled(), offered);
    }

    void supplyReportsSwitchTheirRecipients()
    {
        QPushButton *reports = ui()->checkBox_enable_sms_ups;
        // Two clicks cover both states and bring the switch back to where it was, whichever state
        // it began in.
        for (int click = 0; click < 2; ++click) {
            reports->click();
            QCOMPARE(ui()->comboBox_phone_number_ups->isEnabled(), reports->isChecked());
            QCOMPARE(greyed(ui()->label_phone_number_ups), !reports->isChecked());
        }
    }
};

TARVELO_MAIN_WINDOW_TEST_MAIN(SerialPortsTest)
#include "tst_serialports.moc"
