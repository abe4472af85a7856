// Change tracking with a modem: switched on by the end of a read, off while
// no modem has been read or after it is lost; what a read filled in is the
// reference.
#include "modemwindow.h"
#include "textfit.h"

#include "app/crashsignals.h"
#include "app/setfile.h"
#include "dialogs/clientsettings.h"
#include "link/ucs2hex.h"

#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>

#include <sys/resource.h>

namespace {

// The clips of what an open dialog shows.
QVector<TextClip> shownTextClips(QWidget *dialog)
{
    QVector<const QWidget *> hidden;
    for (QWidget *widget : dialog->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(dialog))
            hidden << widget;
    }
    return textClipsBelow(dialog, hidden);
}

// A window connected to a simulated modem, its settings read through the read
// button; the window is retired at the end.
struct ReadModemWindow
{
    TestEnvironment environment;
    SimulatedModem modem{environment};
    MainWindow *window = nullptr;
    QString failure;

    bool start()
    {
        if (!modem.start()) {
            failure = QStringLiteral("the simulator did not start");
            return false;
        }
        window = startMainWindow(environment);
        if (!QTest::qWaitFor([this] { return isFullyConnected(window); }, connectTimeoutMs)) {
            failure = QStringLiteral("the window did not connect");
            return false;
        }
        const QString read = readSettings(window);
        if (read != QStringLiteral("Reading settings\nSettings were successfully read")) {
            failure = QStringLiteral("the read said: ") + read;
            return false;
        }
        return true;
    }

    ~ReadModemWindow()
    {
        if (window)
            retireMainWindow(window);
    }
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
        QLineEdit *smsText = probe(window).ui()->lineEdit_sms_text;

        // Before the first read nothing marks, connected or not.
        smsText->setText(QStringLiteral("before connecting"));
        QVERIFY(!checkMarks(window));
        QTRY_VERIFY_WITH_TIMEOUT(isFullyConnected(window), connectTimeoutMs);
        smsText->setText(QStringLiteral("before reading"));
        QVERIFY(!checkMarks(window));

        QCOMPARE(readSettings(window), QStringLiteral("Reading settings\nSettings were successfully read"));
        QVERIFY(probe(window).checkChangedEnabled());
        QVERIFY(!probe(window).settingsChanged());
        QVERIFY(!probe(window).ui()->pushButton_write_settings->isChecked());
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
        probe(window).ui()->lineEdit_service_mode_password->setText(QStringLiteral("2468"));
        probe(window).ui()->pushButton_change_service_mode_password->click();
        QVERIFY(probe(window).ui()->lineEdit_service_mode_password->isEnabled());
        QVERIFY(probe(window).settingsChanged());
        QVERIFY(probe(window).ui()->pushButton_write_settings->isChecked());
        probe(window).ui()->pushButton_change_service_mode_password->click();
        QVERIFY(!probe(window).settingsChanged());
        QVERIFY(!probe(window).ui()->pushButton_write_settings->isChecked());

        // While settings are being loaded the check leaves everything as it is.
        {
            const auto loading = probe(window).loadingScope();
            smsText->setText(QStringLiteral("while loading"));
            QVERIFY(!checkMarks(window));
        }
        QVERIFY(checkMarks(window));

        // A lost modem switches tracking off and clears the marker.
        QVERIFY(modem.unplug());
        QTRY_VERIFY_WITH_TIMEOUT(!probe(window).connected() && !probe(window).checkChangedEnabled(), 30000);
        QVERIFY(!probe(window).settingsChanged());
        QVERIFY(!probe(window).ui()->pushButton_write_settings->isChecked());
        smsText->setText(QStringLiteral("after unplugging"));
        QVERIFY(!checkMarks(window));
    }

    // Edits made before and while the modem was away: when the modem the
    // snapshot was read from comes back, the marker shows them, and undoing
    // them unmarks; another modem leaves the tracking off.
    void trackingWhenAModemComesBack_data()
    {
        QTest::addColumn<bool>("sameModem");
        QTest::newRow("the same modem") << true;
        QTest::newRow("another modem") << false;
    }

    void trackingWhenAModemComesBack()
    {
        QFETCH(bool, sameModem);
        ReadModemWindow read;
        QVERIFY2(read.start(), qPrintable(read.failure));
        SimulatedModem &modem = read.modem;
        MainWindow *window = read.window;
        QLineEdit *smsText = probe(window).ui()->lineEdit_sms_text;
        QSpinBox *interval = probe(window).ui()->spinBox_sim_change_interval;
        const QString readText = smsText->text();
        const int readInterval = interval->value();
        smsText->setText(QStringLiteral("edited before the unplug"));
        QVERIFY(checkMarks(window));

        if (sameModem) {
            QVERIFY(modem.unplug(3000));
        } else {
            QVERIFY(modem.stop());
        }
        QTRY_VERIFY_WITH_TIMEOUT(!probe(window).connected() && !probe(window).checkChangedEnabled(), 30000);
        interval->setValue(readInterval == 55 ? 56 : 55);
        QVERIFY(!checkMarks(window));
        if (!sameModem) {
            SimulatedModemIdentity other;
            other.imei = QStringLiteral("869999000011111");
            modem.setIdentity(other);
            QVERIFY(modem.start());
        }
        QTRY_VERIFY_WITH_TIMEOUT(isFullyConnected(window), connectTimeoutMs);
        QCOMPARE(probe(window).ui()->lineEdit_imei->text(),
                 sameModem ? QStringLiteral("861234050012345") : QStringLiteral("869999000011111"));

        QCOMPARE(probe(window).checkChangedEnabled(), sameModem);
        QCOMPARE(probe(window).ui()->pushButton_write_settings->isChecked(), sameModem);
        QCOMPARE(probe(window).settingsChanged(), sameModem);
        smsText->setText(readText);
        QCOMPARE(checkMarks(window), sameModem);
        interval->setValue(readInterval);
        QVERIFY(!checkMarks(window));
        if (!sameModem) {
            smsText->setText(QStringLiteral("edited against another modem"));
            QVERIFY(!checkMarks(window));
        }
    }

    // A read whose snapshot the file system cuts short (the file-size limit
    // here; a full disk alike) ends as failed, and leaves no configuration
    // file shorter than it was.
    void readThatCannotStoreItsSnapshot()
    {
        // As the program's start-up does.
        CrashSignals::ignoreFileSizeLimitSignal();
        ReadModemWindow read;
        QVERIFY2(read.start(), qPrintable(read.failure));
        const TestEnvironment &environment = read.environment;
        MainWindow *window = read.window;
        const QMap<QString, qint64> sizes = fileSizes(environment.config());
        QVERIFY(sizes.value(QStringLiteral("set_file.ini")) > 1024);

        struct rlimit saved;
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        struct rlimit limited = saved;
        limited.rlim_cur = 1024;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        // The message says so in three lines, each of them whole.
        QVector<TextClip> clips;
        MessageDriver driver(window, [&] { clips = shownTextClips(probe(window).dialogWindow()); });
        probe(window).ui()->pushButton_read_settings->click();
        const QString result = driver.last();
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &saved), 0);
        for (const TextClip &clip : qAsConst(clips))
            QFAIL(qPrintable(clip.describe()));

        // The title and the text, in whichever order the message page made its labels.
        QStringList shown = result.split(QLatin1Char('\n'));
        QStringList expected = (QStringLiteral("Reading settings\n")
                                + QCoreApplication::translate("MainWindow", "Error reading settings\nThe settings cannot "
                                                                            "be stored:\nset_file.ini was not written"))
                                       .split(QLatin1Char('\n'));
        shown.sort();
        expected.sort();
        QCOMPARE(shown, expected);
        for (auto it = sizes.cbegin(); it != sizes.cend(); ++it)
            QVERIFY2(QFileInfo(environment.config(it.key())).size() >= it.value(), qPrintable(it.key()));
    }

    // What a read filled in is the reference: the check finds nothing, also
    // against the file as a later run reads it; the client dialog's Save counts
    // against the client keys the read stored; no PIN stays in the file.
    void aReadIsTheReference()
    {
        TestEnvironment environment;
        SimulatedModem modem(environment);
        modem.setSettings({{"clnt_ipp1", "host.example,5010"},
                           {"clnt_rsv1", "reserve.example,5011"},
                           {"clnt_set1", "1,2,1,1"},
                           {"clnt_prtcl1", "2"},
                           {"sim_main", "2"},
                           {"sim_pin1", "86420"},
                           {"id_text1", "ID-1"},
                           {"tel_nb1", "+79001234567"},
                           {"tel_txt1", toUcs2Hex(QStringLiteral("Иван Петров"))},
                           {"gpio_text2", toUcs2Hex(QStringLiteral("Дверь; окно = 2"))},
                           {"rtc_event3", "2,7,0,32,23,59"}});
        QVERIFY(modem.start());
        MainWindow *window = startMainWindow(environment);
        RetiredAtEnd retired{window};
        QTRY_VERIFY_WITH_TIMEOUT(isFullyConnected(window), connectTimeoutMs);
        QCOMPARE(readSettings(window), QStringLiteral("Reading settings\nSettings were successfully read"));
        QCOMPARE(probe(window).ui()->lineEdit_id_protocol->text(), QStringLiteral("ID-1"));
        QCOMPARE(probe(window).ui()->lineEdit_phone_number_name_1->text(), QStringLiteral("Иван Петров"));
        QVERIFY(probe(window).ui()->radioButton_main_sim2->isChecked());
        QCOMPARE(probe(window).ui()->lineEdit_pin_sim1->text(), QStringLiteral("86420"));

        QVERIFY(!probe(window).settingsChanged());
        QCOMPARE(window->settingsTable().firstDifference(*openSetFile()), QString());
        const QString copy = environment.home() + QStringLiteral("/later_run.ini");
        QVERIFY(QFile::copy(setFilePath(), copy));
        QSettings later(copy, QSettings::IniFormat);
        later.setIniCodec("UTF-8");
        QCOMPARE(window->settingsTable().firstDifference(later), QString());
        QVERIFY(!environment.readFile(setFilePath()).contains(QStringLiteral("86420")));

        saveClientPort(window, 1, 6000);
        QVERIFY(probe(window).settingsChanged());
        QVERIFY(probe(window).ui()->pushButton_write_settings->isChecked());
        saveClientPort(window, 1, 5010);
        QVERIFY(!probe(window).settingsChanged());
        QVERIFY(!probe(window).ui()->pushButton_write_settings->isChecked());
    }

    // A counter reset its button arms waits for the next write: it differs
    // from the snapshot until then, and its clearing differs from a snapshot
    // that held it.
    void aPendingCounterResetDiffers()
    {
        ReadModemWindow read;
        QVERIFY2(read.start(), qPrintable(read.failure));
        MainWindow *window = read.window;
        const auto firstDifference = [window] { return window->settingsTable().firstDifference(*openSetFile()); };
        const auto press = [window](const QString &name) {
            MessageDriver driver(window);
            window->findChild<QAbstractButton *>(name)->click();
            return driver.last();
        };
        const QString armed = QCoreApplication::translate("MainWindow", "Counter will be reset after writing\nthe settings to modem");

        QVERIFY(press(QStringLiteral("pushButton_pulse_counter_gpio2_reset")).contains(armed));
        QCOMPARE(firstDifference(), QStringLiteral("gpio_pulse_counter2"));
        QVERIFY(checkMarks(window));
        window->clearCounterResetFlags();
        QVERIFY(!checkMarks(window));

        QVERIFY(press(QStringLiteral("pushButton_reset_sms_counter_value")).contains(armed));
        QCOMPARE(firstDifference(), QStringLiteral("sms_counter_value_reset"));
        QVERIFY(checkMarks(window));
        // A snapshot taken with the reset pending, then the reset cleared.
        window->activateCheckChangedSet();
        QCOMPARE(firstDifference(), QString());
        window->clearCounterResetFlags();
        QCOMPARE(firstDifference(), QStringLiteral("sms_counter_value_reset"));
    }
};

TARVELO_MAIN_WINDOW_TEST_MAIN(SnapshotModemTest)
#include "tst_snapshotmodem.moc"
