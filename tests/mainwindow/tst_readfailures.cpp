// A read that fails changes nothing: a modem that falls silent at any point of
// the read, or is unplugged in the middle of it, leaves the pages, the event
// rows, the connection switches, the dialogs, the changed marker and
// set_file.ini as they were, and the error message is shown: no answer, or,
// unplugged, the modem's loss, which the device page shows while the message
// is up. Queries answered ERROR are counted in the message and listed in the
// raw log.
#include "readingbench.h"

#include "dialogs/settingsdialogs.h"
#include "loadprobe.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTimeEdit>

namespace {

const QString noAnswer = QStringLiteral("Error reading settings\nNo answer from device");
const QString modemLost = QStringLiteral("Error reading settings\nThe modem was disconnected");
const QString readOk = QStringLiteral("Settings were successfully read");

// Everything a read may change: the settings pages' widgets, the event
// records, the server access dialog's members, the changed marker.
QStringList fingerprint(MainWindow *window)
{
    QStringList values;
    const QList<QWidget *> pages{probe(window).ui()->page_settings, probe(window).ui()->page_extra};
    for (QWidget *page : pages) {
        const QList<QWidget *> widgets = page->findChildren<QWidget *>();
        for (QWidget *widget : widgets) {
            QString value;
            if (auto *combo = qobject_cast<QComboBox *>(widget))
                value = QString::number(combo->currentIndex());
            else if (auto *button = qobject_cast<QAbstractButton *>(widget))
                value = button->isCheckable() ? QString::number(button->isChecked()) : QString();
            else if (auto *spin = qobject_cast<QSpinBox *>(widget))
                value = QString::number(spin->value());
            else if (auto *edit = qobject_cast<QLineEdit *>(widget))
                value = edit->text();
            else if (auto *time = qobject_cast<QTimeEdit *>(widget))
                value = time->time().toString();
            else
                continue;
            values << widget->objectName() + QLatin1Char('=') + value + QLatin1Char('/')
                            + QString::number(widget->isVisibleTo(page)) + QString::number(widget->isEnabled());
        }
    }
    for (const EventRecord &s : probe(window).eventRecords())
        values << QStringLiteral("event %1,%2,%3,%4,%5,%6")
                          .arg(s.eventType)
                          .arg(s.eventParam)
                          .arg(s.scheduleMode)
                          .arg(s.scheduleDays)
                          .arg(s.scheduleHour)
                          .arg(s.scheduleMinute);
    const ServerAccessSettings *access = probe(window).serverAccessSettings();
    values << QStringLiteral("access %1").arg(access->identifierType);
    for (int i = 0; i < 5; ++i)
        values << QStringLiteral("access %1 %2 %3 %4 %5")
                          .arg(access->interfaces[i])
                          .arg(access->ipCheckEnabled[i])
                          .arg(access->ipAddresses[i])
                          .arg(access->passwordCheckEnabled[i])
                          .arg(access->passwords[i]);
    values << QStringLiteral("events %1 servers %2 changed %3 tracking %4 marker %5")
                      .arg(probe(window).eventCount())
                      .arg(probe(window).serverConnectionCount())
                      .arg(probe(window).settingsChanged())
                      .arg(probe(window).checkChangedEnabled())
                      .arg(probe(window).ui()->pushButton_write_settings->isChecked());
    return values;
}

// A modem with events, clients and servers, so that a read that wrongly
// prepared the pages (rows deleted, connections switched off) shows.
QMap<QString, QString> configuration()
{
    return {
        {"rtc_event1", "1,1,3,0,8,5"},
        {"rtc_event2", "3,0,0,0,4,0"},
        {"clnt_ipp1", "host.example,5010"},
        {"clnt_set1", "1,0,0,0"},
        {"srv_rccnt", "2"},
        {"srv_ident", "1"},
        {"srv_rcip2", "10.1.1.1"},
        {"sim_rtn", "45"},
        {"wait_word", "SLEEP"},
    };
}

} // namespace

class ReadFailuresTest : public QObject
{
    Q_OBJECT

private:
    // Read once successfully, then let the pages and the marker differ from
    // the snapshot as after the user's edits.
    void startReadAndEdit(ReadingBench &bench)
    {
        QVERIFY(bench.start(SimulatedModemIdentity::ofModel(QStringLiteral("OrvMi")), configuration()));
        QCOMPARE(bench.read().text, readOk);
        QCOMPARE(probe(bench.window).eventCount(), 2);
        QCOMPARE(probe(bench.window).serverConnectionCount(), 2);
        probe(bench.window).ui()->spinBox_sim_change_interval->setValue(55);
        QVERIFY(probe(bench.window).settingsChanged());
        QVERIFY(probe(bench.window).ui()->pushButton_write_settings->isChecked());
    }

    // The failing read: the message, and nothing changed but the widgets
    // that a disconnected window disables (given by name).
    void readFailsChangingNothing(ReadingBench &bench, const QStringList &disconnectedOnly = {},
                                  const QString &expected = noAnswer, std::function<void()> whileShown = {})
    {
        const auto without = [&disconnectedOnly](const QStringList &values) {
            QStringList kept;
            for (const QString &value : qAsConst(values)) {
                if (!disconnectedOnly.contains(value.section(QLatin1Char('='), 0, 0)))
                    kept << value;
            }
            return kept;
        };
        const QStringList before = without(fingerprint(bench.window));
        const QByteArray setFile = bench.setFileBytes();
        const ShownMessage message = bench.read(std::move(whileShown));
        QCOMPARE(message.text, expected);
        QCOMPARE(message.title, QStringLiteral("Reading settings"));
        const QStringList after = without(fingerprint(bench.window));
        for (int i = 0; i < before.size(); ++i)
            QCOMPARE(after.value(i), before.at(i));
        QCOMPARE(after.size(), before.size());
        QCOMPARE(bench.setFileBytes(), setFile);
        QVERIFY(probe(bench.window).settingsChanged());
        QVERIFY(probe(bench.window).checkChangedEnabled());
        QCOMPARE(probe(bench.window).currentOperation(), MainWindow::Operation::None);
        QVERIFY(!probe(bench.window).loadingSettings());
        QVERIFY(!probe(bench.window).readingFromModem());
    }

private slots:
    // Each modem falls silent for both attempts at one command. Unless the
    // silent command is the debug switch itself, the read switches the modem's
    // debug output on again.
    void silenceEndsTheReadChangingNothing()
    {
        ReadingBench bench;
        startReadAndEdit(bench);
        const struct
        {
            const char *rule;
            const char *lastQuery;
        } silences[] = {
            {"at$orv_dbg=0 count=2 silent", "at$orv_dbg=0"},
            {"at$rtc_event10? count=2 silent", "at$rtc_event10?"},
            {"at$clnt_prtcl3? count=2 silent", "at$clnt_prtcl3?"},
            {"at$orv_dbg=1 count=2 silent", "at$lb_delay?"},
        };
        for (const auto &silence : silences) {
            QVERIFY(bench.modem.misbehave(QLatin1String(silence.rule)));
            readFailsChangingNothing(bench);
            if (QTest::currentTestFailed())
                return;
            // Nothing was asked after the silent query but the debug switch.
            QList<QByteArray> commands = bench.commandsOfRead();
            const int last = commands.lastIndexOf(QByteArray(silence.lastQuery));
            QVERIFY2(last >= 0, silence.rule);
            for (const QByteArray &command : commands.mid(last + 1))
                QVERIFY2(!command.endsWith('?'), command.constData());
            QVERIFY2(commands.mid(last + 1).contains("at$orv_dbg=1") || commands.count("at$orv_dbg=1") == 2,
                     silence.rule);
            QVERIFY(probe(bench.window).connected());
            QVERIFY(bench.modem.clearMisbehaviour());
        }
        // The modem answers again: the next read succeeds and its pages become
        // the snapshot.
        QCOMPARE(bench.read().text, readOk);
        QVERIFY(!probe(bench.window).settingsChanged());
        QCOMPARE(probe(bench.window).ui()->spinBox_sim_change_interval->value(), 30);
    }

    void unplugInTheMiddleOfAGroup()
    {
        ReadingBench bench;
        startReadAndEdit(bench);
        QVERIFY(bench.modem.misbehave(QStringLiteral("at$srv_port? count=1 unplug")));
        QString imeiShown;
        bool readEnabled = true;
        readFailsChangingNothing(bench, {QStringLiteral("pushButton_activate_interface_converter")}, modemLost, [&] {
            imeiShown = probe(bench.window).ui()->lineEdit_imei->text();
            readEnabled = probe(bench.window).ui()->pushButton_read_settings->isEnabled();
        });
        QCOMPARE(imeiShown, QStringLiteral("-"));
        QVERIFY(!readEnabled);
        QVERIFY(!probe(bench.window).ui()->pushButton_activate_interface_converter->isEnabled());
        const QList<QByteArray> commands = bench.commandsOfRead();
        QCOMPARE(commands.last(), QByteArray("at$srv_port?"));
        QVERIFY(!probe(bench.window).connected());
        QVERIFY(probe(bench.window).ui()->plainTextEdit_logs->toPlainText().contains(QStringLiteral("Size: ")));
    }

    // The modem is unplugged while the read asks whether to add the new
    // operator profile it found: the question waits without using the CPU,
    // and once it is answered the read fails with the pages, the operator
    // boxes and the snapshot as they were.
    void unplugWhileTheReadAsks()
    {
        ReadingBench bench;
        startReadAndEdit(bench);
        QVERIFY(bench.modem.setSetting(QStringLiteral("sim_apn1"), QStringLiteral("new.apn.example")));
        QVERIFY(bench.modem.setSetting(QStringLiteral("sim_user1"), QStringLiteral("newcomer")));
        const QStringList before = fingerprint(bench.window);
        const QByteArray setFile = bench.setFileBytes();

        DialogWindow *question = probe(bench.window).editSimProfile()->messageBox();
        const int measuredMs = 10000;
        double cpuMs = -1;
        QString asked;
        // Only the question is watched while it is up; the read's result is
        // recorded from its answer on.
        std::unique_ptr<MessageRecorder> result;
        QTimer watch;
        watch.setInterval(20);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!question->isVisible())
                return;
            watch.stop();
            asked = question->findChild<QLabel *>(QStringLiteral("label_question_text"))->text();
            if (bench.modem.unplug()) {
                const double cpuBefore = LoadProbe::processCpuMs();
                // The window sleeps as the user would leave it (QTest::qWait
                // itself would poll every ten milliseconds).
                QEventLoop untouched;
                QTimer::singleShot(measuredMs, &untouched, &QEventLoop::quit);
                untouched.exec();
                cpuMs = LoadProbe::processCpuMs() - cpuBefore;
            }
            result = std::make_unique<MessageRecorder>(probe(bench.window).dialogWindow());
            question->reject();
        });
        watch.start();
        probe(bench.window).ui()->pushButton_read_settings->click();
        QVERIFY(result);
        const ShownMessage message = result->messages.value(0);

        QCOMPARE(asked, QStringLiteral("Do you want to add\nnew operator?"));
        QVERIFY2(cpuMs >= 0, "the modem could not be unplugged");
        std::fprintf(stderr, "question up, modem unplugged: %.0f ms of CPU time in %d ms\n", cpuMs, measuredMs);
        QVERIFY2(cpuMs < 100.0 * measuredMs / 10000, qPrintable(QString::number(cpuMs)));
        QCOMPARE(message.text, modemLost);
        QVERIFY(!probe(bench.window).connected());
        QCOMPARE(bench.setFileBytes(), setFile);
        const QStringList after = fingerprint(bench.window);
        const QString converterSwitch = QStringLiteral("pushButton_activate_interface_converter");
        for (int i = 0; i < before.size(); ++i) {
            if (!before.at(i).startsWith(converterSwitch + QLatin1Char('=')))
                QCOMPARE(after.value(i), before.at(i));
        }
        QCOMPARE(probe(bench.window).currentOperation(), MainWindow::Operation::None);
        QVERIFY(!probe(bench.window).loadingSettings());
    }

    void errorAnswersAreCountedAndListed()
    {
        ReadingBench bench;
        startReadAndEdit(bench);
        for (const char *rule : {"at$sim_rtn? count=1 error", "at$gpio_vcc4? count=1 error", "at$lb_delay? count=1 error"})
            QVERIFY(bench.modem.misbehave(QLatin1String(rule)));
        const ShownMessage message = bench.read();
        QCOMPARE(message.text, QStringLiteral("Settings are read with errors\n(number of errors: 3).\n"
                                              "Error information is in the\nLOG section."));
        QCOMPARE(probe(bench.window).readErrorCount(), 3);
        // A read with errors is a read: its pages are the snapshot, and the
        // settings the modem refused show their defaults.
        QVERIFY(!probe(bench.window).settingsChanged());
        QCOMPARE(probe(bench.window).ui()->spinBox_main_sim_return_interval->value(), 20);
        QCOMPARE(probe(bench.window).ui()->comboBox_vcc_gpio4->currentIndex(), 1);
        const QString rawLog = probe(bench.window).ui()->plainTextEdit_logs->toPlainText();
        const int listed = rawLog.lastIndexOf(QStringLiteral("TVL: Error commands:"));
        QVERIFY(listed >= 0);
        const QStringList lines = rawLog.mid(listed).split(QLatin1Char('\n'));
        QCOMPARE(lines.filter(QStringLiteral("-> ")),
                 (QStringList{"-> at$sim_rtn?", "-> at$gpio_vcc4?", "-> at$lb_delay?"}));
        // The modem's debug output is on again.
        QVERIFY(bench.commandsOfRead().contains("at$orv_dbg=1"));
    }
};

TARVELO_MAIN_WINDOW_TEST_MAIN(ReadFailuresTest)
#include "tst_readfailures.moc"
