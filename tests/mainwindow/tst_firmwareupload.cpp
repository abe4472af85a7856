// The firmware upload through the main window, against the simulator's
// loader: the firmware button and its file dialog, the reports, the modem's
// restart into its new software, a table of the loader's faults, and the
// conversion of an OrvKa from software 1.x as far as the reading allows.
#include "messagecatcher.h"
#include "simulatedmodem.h"
#include "toolbarwindow.h"
#include "ui_mainwindow.h"
#include "xmodemline.h"

#include "dialogs/translucentwindow.h"
#include "dialogs/waitwindow.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

const int connectTimeoutMs = 90000;

// Types the path into the open-file dialog once it is up and accepts it.
class FileDialogTyper : public QObject
{
public:
    explicit FileDialogTyper(const QString &path)
        : m_path(path)
    {
        m_timer.setInterval(50);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *dialog = qobject_cast<QFileDialog *>(widget);
                if (!dialog || !dialog->isVisible())
                    continue;
                m_timer.stop();
                title = dialog->windowTitle();
                auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                name->clear();
                QTest::keyClicks(name, m_path);
                QTest::keyClick(name, Qt::Key_Return);
                return;
            }
        });
        m_timer.start();
    }

    QString title;

private:
    QString m_path;
    QTimer m_timer;
};

QString writeImage(const TestEnvironment &environment, const QString &name, const QByteArray &image)
{
    const QString path = environment.home() + QStringLiteral("/images/") + name;
    environment.writeFile(path, image);
    return path;
}

QString logSince(const TestEnvironment &environment, int from)
{
    return todaysLog(environment).mid(from);
}

// An image for software 2.x: the byte at 311 names the generation.
QByteArray imageFor2x()
{
    QByteArray image = randomImage(4000, 9);
    image[311] = 2;
    return image;
}

// An OrvKa on software 1.x that an upload restarts into 2.2 a second later,
// the conversion's mask in prog.ini, and the window connected to it with the
// notice of the old software closed; the window is retired at the end. The
// seams are the window's own (the wait for the modem's restart among them).
struct ModemOn1x
{
    TestEnvironment environment;
    SimulatedModem modem{environment};
    MainWindow *window = nullptr;
    std::unique_ptr<MessageCatcher> messages;
    QString failure;

    bool start(const TestSeams &seams)
    {
        modem.setIdentity(SimulatedModemIdentity::ofModel(QStringLiteral("OrvKa"), QStringLiteral("1.3-22.15")));
        modem.setExtraArguments({QStringLiteral("--soft-after-apply"), QStringLiteral("2.2-0.100600"),
                                 QStringLiteral("--apply-restart-ms"), QStringLiteral("1000")});
        if (!modem.start()) {
            failure = QStringLiteral("the simulator did not start");
            return false;
        }
        {
            QSettings prog(environment.config(QStringLiteral("prog.ini")), QSettings::IniFormat);
            prog.setValue(QStringLiteral("software_conversion_mask"), QStringLiteral("A5C3F00F"));
        }
        window = startMainWindow(environment, seams);
        messages = std::make_unique<MessageCatcher>(window);
        if (!QTest::qWaitFor([this] { return isReadyForFirmware(window); }, connectTimeoutMs)) {
            failure = QStringLiteral("the window did not get ready for firmware");
            return false;
        }
        if (!QTest::qWaitFor([this] { return !messages->messages.isEmpty(); }, 30000)
            || messages->messages.size() != 1) {
            failure = QStringLiteral("no one notice of the old software");
            return false;
        }
        messages->messages.clear();
        return true;
    }

    ~ModemOn1x()
    {
        if (window)
            retireMainWindow(window);
    }
};

} // namespace

class FirmwareUploadTest : public QObject
{
    Q_OBJECT

private slots:
    void uploadThroughTheFirmwareButton()
    {
        TestEnvironment environment;
        SimulatedModem modem(environment);
        modem.setExtraArguments({QStringLiteral("--soft-after-apply"), QStringLiteral("2.2-0.100600"),
                                 QStringLiteral("--apply-restart-ms"), QStringLiteral("1000")});
        QVERIFY(modem.start());
        MainWindow *window = startMainWindow(environment);
        QTRY_VERIFY_WITH_TIMEOUT(isReadyForFirmware(window), connectTimeoutMs);
        QCOMPARE(probe(window).ui()->lineEdit_soft_version->text(), QStringLiteral("2.2-0.100512"));

        const QByteArray image = randomImage(5000, 21);
        const QString path = writeImage(environment, QStringLiteral("orvmi_new.bin"), image);
        QSignalSpy progress(window, &MainWindow::setProgress);
        MessageCatcher messages(window);
        bool waitWindowClosed = false;
        messages.whileShown = [&](const MessageCatcher::Message &) {
            waitWindowClosed = !probe(window).waitWindow()->isVisible();
        };
        FileDialogTyper typer(path);
        probe(window).ui()->toolButton_update_firmware->click();

        QCOMPARE(typer.title, QStringLiteral("Open software file"));
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages.first().title, QStringLiteral("Software update"));
        QCOMPARE(messages.messages.first().text, QStringLiteral("Software were successfully written"));
        QVERIFY(waitWindowClosed);
        QVERIFY(!probe(window).firmwareUploading());
        QVERIFY(!probe(window).translucentWindow()->isVisible());
        // Progress from 0 up to the whole, never back, and each step once:
        // the blocks in between change nothing on the screen.
        QList<int> values;
        for (const QList<QVariant> &signal : progress)
            values << signal.at(0).toInt();
        QCOMPARE(values.first(), 0);
        QVERIFY(std::adjacent_find(values.cbegin(), values.cend(), std::greater_equal<int>())
                == values.cend());
        QVERIFY(values.last() >= 100);
        QCOMPARE(iniValue(environment, QStringLiteral("prog.ini"), QStringLiteral("software_file_path")).toString(),
                 path);

        QVERIFY(modem.waitForLoaderTransfers(1));
        QCOMPARE(modem.loaderTransfers().first().end, QStringLiteral("ok"));
        QVERIFY(isImageThenFill(modem.storedImage(), image));
        const QList<QByteArray> commands = modem.receivedCommands();
        QVERIFY(commands.indexOf("at$orv_dbg=0") < commands.indexOf("at$frm_load=u"));
        QVERIFY(commands.indexOf("at$frm_load=u") < commands.indexOf("at$frm_apply=u"));
        const QString log = todaysLog(environment);
        QVERIFY(log.contains(QStringLiteral("Xmodem successfully transmitted 5120 bytes")));
        // A line for every block, in order, however the lines reach the disk.
        QStringList sentLines;
        for (const QString &line : log.split(QLatin1Char('\n'))) {
            if (line.contains(QLatin1String("Debug: Sent bytes: ")))
                sentLines << line.section(QLatin1String("Debug: "), 1);
        }
        QCOMPARE(sentLines, (QStringList{QStringLiteral("Sent bytes:  1024"), QStringLiteral("Sent bytes:  2048"),
                                         QStringLiteral("Sent bytes:  3072"), QStringLiteral("Sent bytes:  4096"),
                                         QStringLiteral("Sent bytes:  5120")}));
        QVERIFY(probe(window).ui()->plainTextEdit_logs->toPlainText().contains(
                QStringLiteral("TVL: Device software was successfully updated")));

        // The modem comes back with its new software.
        QTRY_VERIFY_WITH_TIMEOUT(isReadyForFirmware(window)
                                         && probe(window).ui()->lineEdit_soft_version->text() == QLatin1String("2.2-0.100600"),
                                 connectTimeoutMs);
        retireMainWindow(window);
    }

    // One window and one modem for every row: each row tells the loader how
    // to misbehave and uploads; rows that would end in a success have their
    // apply refused, so the byte count is logged as the status and the modem
    // stays. The protocol's waits are a tenth as long.
    void loaderFaultsThroughTheWindow()
    {
        struct Row
        {
            const char *name;
            QStringList rules;
            int size;
            int status;
            int extraTransmissions;
            int duplicates;
        };
        const QStringList refuseApply{QStringLiteral("at$frm_apply=u count=1 error")};
        const QList<Row> rows{
            {"empty image", refuseApply, 0, 128, 0, 0},
            {"exactly 1024", refuseApply, 1024, 1152, 0, 0},
            {"1025", refuseApply, 1025, 2048, 0, 0},
            {"over 255 blocks", refuseApply, 256 * 1024 + 1, 257 * 1024, 0, 0},
            {"start with NAK", refuseApply + QStringList{QStringLiteral("at$frm_load=u count=1 start-nak")}, 3000, 3072, 0,
             0},
            {"lost ACK: sent again after NAK only",
             refuseApply + QStringList{QStringLiteral("at$frm_load=u count=1 lose-ack 2")}, 5000, 5120, 1, 1},
            {"dropped block: sent again after NAK only",
             refuseApply + QStringList{QStringLiteral("at$frm_load=u count=1 drop-block 3")}, 5000, 5120, 1, 0},
            {"ERROR with the EOT's ACK", {QStringLiteral("at$frm_load=u count=1 error-after")}, 5000, -6, 0, 0},
            {"no echo", {QStringLiteral("at$frm_load=u count=1 silent")}, 5000, -5, 0, 0},
            {"never starts", {QStringLiteral("at$frm_load=u count=1 never-start")}, 5000, -2, 0, 0},
            {"CAN CAN", {QStringLiteral("at$frm_load=u count=1 cancel-at 2")}, 5000, -1, 0, 0},
            {"silent from a block", {QStringLiteral("at$frm_load=u count=1 silent-from 2")}, 5000, -4, 0, 0},
            {"no ACK for EOT", {QStringLiteral("at$frm_load=u count=1 no-eot-ack")}, 5000, -5, 0, 0},
            {"port lost mid-transfer", {QStringLiteral("at$frm_load=u count=1 unplug-at 3 back=500")}, 5000, -4, 0, 0},
        };

        TestEnvironment environment;
        SimulatedModem modem(environment);
        // A busy machine may hold either side for a second or more: the loader
        // asks to start no faster than a real one, so that no late request
        // meets the first block, and waits two seconds before it asks for a
        // block again, so that only the faults cause repeats. The sender's
        // ten answer waits together last longer than that silence, or a lost
        // ACK would use up its tries before the loader asks again.
        modem.setExtraArguments({QStringLiteral("--loader-silence-ms"), QStringLiteral("2000")});
        QVERIFY(modem.start());
        TestSeams seams;
        seams.xmodemWaits = XmodemLine::fastWaits();
        seams.xmodemWaits.answerWaitMs = 400;
        MainWindow *window = startMainWindow(environment, seams);
        QTRY_VERIFY_WITH_TIMEOUT(isReadyForFirmware(window), connectTimeoutMs);

        int transfers = 0;
        for (const Row &row : rows) {
            const QByteArray name(row.name);
            for (const QString &rule : row.rules)
                QVERIFY2(modem.misbehave(rule), name);
            const QByteArray image = randomImage(row.size, quint32(row.size));
            const QString path = writeImage(environment, QStringLiteral("image.bin"), image);
            const int logFrom = todaysLog(environment).size();
            MessageCatcher messages(window);
            probe(window).arrangeUploadAsOffered(path);

            QVERIFY2(messages.messages.size() == 1, name);
            QCOMPARE(messages.messages.first().title, QStringLiteral("Error"));
            QCOMPARE(messages.messages.first().text, QStringLiteral("Error writing software"));
            const QString log = logSince(environment, logFrom);
            QVERIFY2(log.contains(QStringLiteral("Xmodem transmit error: status: %1 ").arg(row.status)),
                     name + ": " + log.toUtf8().right(400));
            QVERIFY2(probe(window).ui()->plainTextEdit_logs->toPlainText().contains(
                             QStringLiteral("TVL: Error updating device software")),
                     name);
            QVERIFY(!probe(window).firmwareUploading());
            QVERIFY(!probe(window).waitWindow()->isVisible());
            if (row.status != -5 || row.rules.first().endsWith(QLatin1String("no-eot-ack"))) {
                // The loader ran; a loader left without EOT gives up by itself first.
                QVERIFY2(modem.waitForLoaderTransfers(++transfers, 90000), name);
                const LoaderTransfer transfer = modem.loaderTransfers().last();
                if (row.status > 0) {
                    QCOMPARE(transfer.end, QStringLiteral("ok"));
                    QVERIFY(isImageThenFill(modem.storedImage(), image));
                    QCOMPARE(transfer.received, transfer.blocks + row.extraTransmissions);
                    QCOMPARE(transfer.duplicates, row.duplicates);
                }
            }
            if (row.status == -4 && row.rules.first().contains(QLatin1String("unplug-at"))) {
                // The modem went: the window shows it gone and waits for it.
                QVERIFY(!probe(window).connected());
                QVERIFY(log.contains(QStringLiteral("Disconnected from")) || !probe(window).serialPort()->isOpen());
            } else {
                // The modem stays, and the port is the live reader's again.
                QVERIFY2(probe(window).connected(), name);
                QVERIFY(!probe(window).serialPort()->portSignalsBlocked());
                QVERIFY(probe(window).schedule(Schedule::ModemSearch).running);
            }
        }
        QTRY_VERIFY_WITH_TIMEOUT(isReadyForFirmware(window), connectTimeoutMs);
        retireMainWindow(window);
    }

    // Each of the protocol's waits takes its own seam, and a seam only ever
    // shortens one: a longer one or none keeps the shipped wait.
    void transferWaitsFromSeams()
    {
        TestEnvironment environment;
        const XmodemSender::Timing shipped;
        TestSeams seams;
        seams.xmodemWaits = {shipped.startWaitMs + 1, 102, 103, 104, 105, 0, 107, 108};
        MainWindow *window = startMainWindow(environment, seams);
        const XmodemSender::Timing &timing = probe(window).xmodemTiming();
        QCOMPARE(timing.startWaitMs, shipped.startWaitMs);
        QCOMPARE(timing.answerWaitMs, 102);
        QCOMPARE(timing.cancelWaitMs, 103);
        QCOMPARE(timing.eotPauseMs, 104);
        QCOMPARE(timing.eotWaitMs, 105);
        QCOMPARE(timing.settleMs, shipped.settleMs);
        QCOMPARE(timing.echoWaitMs, 107);
        QCOMPARE(timing.finalAnswerMs, 108);
        retireMainWindow(window);
    }

    void imageThatCannotBeOpened()
    {
        TestEnvironment environment;
        SimulatedModem modem(environment);
        QVERIFY(modem.start());
        MainWindow *window = startMainWindow(environment);
        QTRY_VERIFY_WITH_TIMEOUT(isReadyForFirmware(window), connectTimeoutMs);
        MessageCatcher messages(window);
        probe(window).arrangeUploadAsOffered(environment.home() + QStringLiteral("/images/missing.bin"));
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages.first().text, QStringLiteral("Error writing software"));
        QVERIFY(todaysLog(environment).contains(QStringLiteral("TVL: Can't open file(")));
        // Nothing changed: no flag, no timer touched, nothing sent.
        QVERIFY(!probe(window).firmwareUploading());
        QVERIFY(probe(window).schedule(Schedule::ModemSearch).running);
        QVERIFY(probe(window).connected());
        QVERIFY(!probe(window).waitWindow()->isVisible());
        QVERIFY(!probe(window).translucentWindow()->isVisible());
        QVERIFY(!modem.receivedCommands().contains("at$frm_load=u"));
        retireMainWindow(window);
    }

    // An OrvKa on software 1.x and a 2.x image: the conversion. Without a
    // mask nothing is sent; with one the settings are read first, and a
    // failed read sends nothing either.
    void conversionFromSoftware1x()
    {
        TestEnvironment environment;
        SimulatedModem modem(environment);
        modem.setIdentity(SimulatedModemIdentity::ofModel(QStringLiteral("OrvKa"), QStringLiteral("1.3-22.15")));
        QVERIFY(modem.start());
        MainWindow *window = startMainWindow(environment);
        {
            // The modem's software is older than this program: the notice comes at connect.
            MessageCatcher notices(window);
            QTRY_VERIFY_WITH_TIMEOUT(isReadyForFirmware(window), connectTimeoutMs);
            QTRY_COMPARE_WITH_TIMEOUT(notices.messages.size(), 1, 30000);
            QCOMPARE(notices.messages.first().page, QStringLiteral("notice"));
        }

        const QByteArray image = imageFor2x();
        const QString path = writeImage(environment, QStringLiteral("orvka_2.bin"), image);

        MessageCatcher messages(window);
        probe(window).arrangeUploadAsOffered(path);
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages.first().text, QStringLiteral("Error writing software"));
        QVERIFY(todaysLog(environment).contains(QStringLiteral("software_conversion_mask")));
        QVERIFY(!modem.receivedCommands().contains("at$frm_load=u"));
        QVERIFY(!probe(window).update1xTo2x());
        QVERIFY(!probe(window).firmwareUploading());
        QVERIFY(probe(window).connected());

        {
            QSettings prog(environment.config(QStringLiteral("prog.ini")), QSettings::IniFormat);
            prog.setValue(QStringLiteral("software_conversion_mask"), QStringLiteral("A5C3F00F"));
        }
        // Whatever the read asks, no answer comes.
        QVERIFY(modem.misbehave(QStringLiteral("* silent")));
        messages.messages.clear();
        probe(window).arrangeUploadAsOffered(path);
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages.first().title, QStringLiteral("Software update"));
        QCOMPARE(messages.messages.first().text, QStringLiteral("Error reading settings\nNo answer from device"));
        QVERIFY(!modem.receivedCommands().contains("at$frm_load=u"));
        QVERIFY(!probe(window).update1xTo2x());
        QVERIFY(!probe(window).firmwareUploading());
        retireMainWindow(window);
    }

    // The whole conversion: the settings are read, the image goes marked,
    // the modem restarts into 2.x and gets its settings written back with the
    // factory-software replacement; one success is reported at the end.
    void conversionEndToEnd()
    {
        // After the write the modem stays: the wait for its restart is short.
        TestSeams seams;
        seams.modemRestartWaitMs = 1000;
        ModemOn1x on1x;
        QVERIFY2(on1x.start(seams), qPrintable(on1x.failure));
        const TestEnvironment &environment = on1x.environment;
        SimulatedModem &modem = on1x.modem;
        MainWindow *window = on1x.window;
        MessageCatcher &messages = *on1x.messages;

        const QByteArray image = imageFor2x();
        const QString path = writeImage(environment, QStringLiteral("orvka_2.bin"), image);
        probe(window).arrangeUploadAsOffered(path);
        // The flow has handed over to the write that follows the restart.
        QVERIFY(probe(window).update1xTo2x());
        QVERIFY(probe(window).firmwareUploading());
        QVERIFY(probe(window).waitWindow()->isVisible());
        QVERIFY(messages.messages.isEmpty());

        QTRY_VERIFY_WITH_TIMEOUT(!probe(window).firmwareUploading(), connectTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(messages.messages.size(), 1, 30000);
        QCOMPARE(messages.messages.first().text, QStringLiteral("Software were successfully written"));
        QVERIFY(!probe(window).update1xTo2x());
        QVERIFY(!probe(window).waitWindow()->isVisible());

        QByteArray marked = image;
        marked[312] = char(quint8(marked[312]) ^ 0xA5);
        marked[313] = char(quint8(marked[313]) ^ 0xC3);
        marked[314] = char(quint8(marked[314]) ^ 0xF0);
        marked[315] = char(quint8(marked[315]) ^ 0x0F);
        QVERIFY(isImageThenFill(modem.storedImage(), marked));
        const QList<QByteArray> commands = modem.receivedCommands();
        const int load = commands.indexOf("at$frm_load=u");
        const int apply = commands.indexOf("at$frm_apply=u");
        QVERIFY(load > 0 && apply > load);
        // The settings were read before the upload and written after the restart.
        QVERIFY(commands.mid(0, load).contains("at$sim_chg?"));
        QVERIFY(commands.mid(apply).contains("at$sim_chg=" + modem.configuration().value(QStringLiteral("sim_chg"))));
        QVERIFY(std::any_of(commands.cbegin() + apply, commands.cend(),
                            [](const QByteArray &command) { return command.startsWith("at$frm_replace"); }));
    }

    // The restarted modem refuses a setting written back (ACCESS ERROR ends
    // the write): the conversion ends with one failure, logged with the
    // status -1.
    void conversionWriteRefused()
    {
        // The shipped wait for the modem's restart.
        ModemOn1x on1x;
        QVERIFY2(on1x.start(TestSeams()), qPrintable(on1x.failure));
        const TestEnvironment &environment = on1x.environment;
        SimulatedModem &modem = on1x.modem;
        MainWindow *window = on1x.window;
        MessageCatcher &messages = *on1x.messages;

        QVERIFY(modem.misbehave(QStringLiteral("at$sim_chg=* access-error")));
        const QByteArray image = imageFor2x();
        const int logFrom = todaysLog(environment).size();
        probe(window).arrangeUploadAsOffered(writeImage(environment, QStringLiteral("orvka_2.bin"), image));
        QVERIFY(probe(window).update1xTo2x());

        QTRY_VERIFY_WITH_TIMEOUT(!probe(window).firmwareUploading(), connectTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(messages.messages.size(), 1, 30000);
        QCOMPARE(messages.messages.first().text, QStringLiteral("Error writing software"));
        const QString log = logSince(environment, logFrom);
        QVERIFY2(log.contains(QStringLiteral("Xmodem transmit error: status: -1 ")), qPrintable(log.right(600)));
        QVERIFY(!probe(window).update1xTo2x());
        QVERIFY(modem.receivedCommands().contains("at$frm_apply=u"));
    }
};

TARVELO_MAIN_WINDOW_TEST_MAIN(FirmwareUploadTest)
#include "tst_firmwareupload.moc"
