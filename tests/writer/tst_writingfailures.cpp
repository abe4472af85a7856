// Writes through the write button that the modem cuts short: nothing goes
// out after the command that failed, the message says why, and the pages stay
// marked as not written.
#include "writingsession.h"

#include "app/setfile.h"
#include "modaldriver.h"

#include <QDir>
#include <QFile>
#include <QSettings>

namespace {

const QString noAnswer = QStringLiteral("Error writing settings\nNo answer from device");

} // namespace

class WritingFailuresTest : public QObject
{
    Q_OBJECT

private:
    WritingSession *session = nullptr;

    void setDefaultSettings()
    {
        ModalDriver driver(session->window, {QStringLiteral("yes")});
        probe(session->window).ui()->pushButton_default_settings->click();
        QCOMPARE(driver.questions, 1);
    }

    // The session connected again, with no rule left from the row before.
    bool ready()
    {
        if (!session->modem.clearMisbehaviour())
            return false;
        if (!session->modem.isListed() && !session->modem.plug())
            return false;
        return session->waitUntilConnected();
    }

private slots:
    void initTestCase()
    {
        session = new WritingSession;
        QVERIFY(session->start());
    }

    void cleanupTestCase() { delete session; }

    // The command k fails by silence, ACCESS ERROR or the port going away.
    void failureAtCommand_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("timesSent");
        QTest::addColumn<bool>("smsCounterReset");

        const QList<QPair<const char *, bool>> commands{{"at$rtc_event1=*", false},
                                                        {"at$tel_txt5=*", false},
                                                        {"at$rtc_set=*", true},
                                                        {"at$boot_set", true},
                                                        {"at$orv_dbg=1", true}};
        for (const auto &command : commands) {
            const QString pattern = QLatin1String(command.first);
            QTest::addRow("%s silent", command.first) << pattern << "silent" << 2 << command.second;
            QTest::addRow("%s ACCESS ERROR", command.first) << pattern << "access-error" << 1 << command.second;
            QTest::addRow("%s unplugged", command.first) << pattern << "unplug" << 1 << command.second;
        }
    }

    void failureAtCommand()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, action);
        QFETCH(int, timesSent);
        QFETCH(bool, smsCounterReset);
        QVERIFY(ready());
        MainWindow *window = session->window;
        {
            // Asked for with their buttons, each with its notice.
            MessageDriver notices(window);
            probe(window).ui()->pushButton_reset_sms_counter_value->click();
            probe(window).ui()->pushButton_pulse_counter_gpio2_reset->click();
        }
        QVERIFY(probe(window).resetSmsCounter());
        QVERIFY(probe(window).resetPulseCounter2());
        QVERIFY(session->modem.misbehave(pattern + QLatin1Char(' ') + action));

        const QString message = session->write();
        QVERIFY2(message.contains(noAnswer), qPrintable(message));
        const QList<QByteArray> &written = session->written;
        QVERIFY(!written.isEmpty());
        const QByteArray failed = written.last();
        QVERIFY2(QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern))
                         .match(QString::fromUtf8(failed))
                         .hasMatch(),
                 failed.constData());
        QCOMPARE(int(std::count(written.cbegin(), written.cend(), failed)), timesSent);
        // Nothing after it; the pages stay marked; unsent resets stay requested.
        QCOMPARE(written.indexOf(failed), written.size() - timesSent);
        QVERIFY(probe(window).settingsChanged());
        QVERIFY(probe(window).ui()->pushButton_write_settings->isChecked());
        QCOMPARE(probe(window).resetSmsCounter(), !smsCounterReset);
        QCOMPARE(probe(window).resetPulseCounter2(), !smsCounterReset);
        QVERIFY(session->modem.clearMisbehaviour());
        // The device search finds the modem again, and the marker survives it.
        QVERIFY(ready());
        QVERIFY(probe(window).settingsChanged());
        QVERIFY(probe(window).ui()->pushButton_write_settings->isChecked());
    }

    void loginSilentTwice()
    {
        QVERIFY(ready());
        QVERIFY(session->modem.misbehave(QStringLiteral("at$orv_pwd=* count=2 silent")));
        QVERIFY(session->write().contains(noAnswer));
        QCOMPARE(session->written, (QList<QByteArray>{"at$orv_pwd=1738", "at$orv_pwd=1738"}));
    }

    void loginRefused()
    {
        QVERIFY(ready());
        QVERIFY(session->modem.misbehave(QStringLiteral("at$orv_pwd=* count=1 error")));
        const QString message = session->write();
        QVERIFY2(message.contains(QStringLiteral("Error writing settings\nWrong service mode password")),
                 qPrintable(message));
        QCOMPARE(session->written, QList<QByteArray>{"at$orv_pwd=1738"});
    }

    // Plain ERROR answers: the write goes on to its end and counts them.
    void errorsAreCounted()
    {
        QVERIFY(ready());
        for (const char *rule : {"at$tel_nb2=* error", "at$csd_intf=* error", "at$sim_rtn=* error"})
            QVERIFY(session->modem.misbehave(QLatin1String(rule)));
        const QString message = session->write();
        QVERIFY2(message.contains(QStringLiteral("(number of errors: 3)")), qPrintable(message));
        QCOMPARE(session->written.last(), QByteArray("at$orv_dbg=1"));
        QCOMPARE(probe(session->window).writeErrorCount(), 0);
        QVERIFY(probe(session->window).settingsChanged());
        QVERIFY(probe(session->window).ui()->pushButton_write_settings->isChecked());
        // A write that gets through clears the marker.
        QVERIFY(ready());
        QVERIFY(session->write().contains(QStringLiteral("Settings were successfully written")));
        QVERIFY(!probe(session->window).settingsChanged());
        QVERIFY(!probe(session->window).ui()->pushButton_write_settings->isChecked());
    }

    // What ends the marking of a write that met errors, besides a write that
    // gets through: a read that gets through, or a settings file loaded (the
    // pages are then compared with the snapshot, as after any load). A file
    // that does not load changes nothing.
    void failedWriteMarkedUntil_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("marked");

        QTest::newRow("a read") << "read" << false;
        QTest::newRow("a file of the pages as they are") << "open" << false;
        QTest::newRow("a file of other pages") << "open other" << true;
        QTest::newRow("a file of the pages, the modem away") << "open away" << false;
        QTest::newRow("a file that is no settings file") << "open broken" << true;
        QTest::newRow("the default settings") << "defaults" << false;
    }

    void failedWriteMarkedUntil()
    {
        QFETCH(QString, step);
        QFETCH(bool, marked);
        QVERIFY(ready());
        MainWindow *window = session->window;
        QSpinBox *const returnInterval = probe(window).ui()->spinBox_main_sim_return_interval;
        const int interval = returnInterval->value();
        const QString path = session->environment.home() + QStringLiteral("/pages.orv2");
        QVERIFY(window->writeSettingsFile(path));
        // Before the write, the pages as the file or the defaults fill them.
        if (step.startsWith(QLatin1String("open")))
            QVERIFY(window->loadSettingsFile(path, MainWindow::ValueSource::SettingsFile));
        if (step == QLatin1String("defaults"))
            setDefaultSettings();
        if (step == QLatin1String("open other"))
            returnInterval->setValue(interval == 1 ? 2 : 1);
        if (step == QLatin1String("open broken"))
            session->environment.writeFile(path, "at$sim_rtn=5\r\n");

        QVERIFY(session->modem.misbehave(QStringLiteral("at$sim_rtn=* error")));
        const QString message = session->write();
        QVERIFY2(message.contains(QStringLiteral("(number of errors: 1)")), qPrintable(message));
        QVERIFY(probe(window).ui()->pushButton_write_settings->isChecked());
        QVERIFY(session->modem.clearMisbehaviour());
        if (step == QLatin1String("open away")) {
            QVERIFY(session->modem.unplug());
            QTRY_VERIFY_WITH_TIMEOUT(!probe(window).connected(), 30000);
            QVERIFY(probe(window).ui()->pushButton_write_settings->isChecked());
        }

        if (step == QLatin1String("read")) {
            MessageDriver driver(window);
            probe(window).ui()->pushButton_read_settings->click();
            QVERIFY2(driver.last().contains(QStringLiteral("successfully")), qPrintable(driver.last()));
        } else if (step == QLatin1String("defaults")) {
            setDefaultSettings();
        } else {
            // As the open button loads the file the user chose.
            QCOMPARE(window->loadSettingsFile(path, MainWindow::ValueSource::SettingsFile), step != QLatin1String("open broken"));
        }
        QCOMPARE(probe(window).ui()->pushButton_write_settings->isChecked(), marked);
        QCOMPARE(probe(window).settingsChanged(), marked);
    }

    // A snapshot that set_file.ini did not take would let the writer send
    // stale values: the write stops before anything goes out, and says why.
    // A folder in the file's place keeps it unwritable, also for root.
    void unstoredSnapshotSendsNothing()
    {
        QVERIFY(ready());
        const QString path = setFilePath();
        const QByteArray kept = session->environment.readFile(path).toUtf8();
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkdir(path));
        const QString message = session->write();
        QVERIFY(QDir().rmdir(path));
        session->environment.writeFile(path, kept);
        QVERIFY2(message.contains(QStringLiteral("Error writing settings\nThe settings could not be stored in\n")
                                  + path),
                 qPrintable(message));
        QVERIFY(session->written.isEmpty());
        QVERIFY(probe(session->window).ui()->pushButton_write_settings->isChecked());
    }

    // A CR in the identification text (a loaded file can put one there, past
    // the field's validator) would end the command early: nothing is sent.
    void controlCharacterSendsNothing()
    {
        QVERIFY(ready());
        probe(session->window).ui()->lineEdit_id_protocol->setText(QStringLiteral("OrvKa\rat$orv_newpwd=1"));
        const QString message = session->write();
        probe(session->window).ui()->lineEdit_id_protocol->setText(QString());
        QVERIFY2(message.contains(QStringLiteral("id_text1")), qPrintable(message));
        QVERIFY(message.contains(QStringLiteral("OrvKa\\rat$orv_newpwd=1")));
        QVERIFY(session->written.isEmpty());
    }
};

TARVELO_MAIN_WINDOW_TEST_MAIN(WritingFailuresTest)
#include "tst_writingfailures.moc"
