// The modem's software against this program: which firmware the server's
// list offers, the interface rule with its notices in both languages, the
// firmware offer, and what the notices' update button starts: the upload of
// the downloaded firmware, or the hand-over to the updater.
#include "messagecatcher.h"
#include "simulatedmodem.h"
#include "toolbarwindow.h"
#include "ui_mainwindow.h"
#include "xmodemline.h"

#include "update/updatefiles.h"
#include "dialogs/translucentwindow.h"
#include "link/modemidentity.h"
#include "resources/initresources.h"

#include <QCryptographicHash>
#include <QFileDialog>
#include <QSettings>
#include <QTranslator>
#include <QtTest>

namespace {

// Exercises the window's software checks in two ways. The checks that need no modem share one
// window with stopped timers, fill in the model, hardware and ini files they depend on, and call
// the window's methods directly. The upload and the hand-over each get their own environment,
// simulated modem and window, and wait for the connection to reach the check by itself. A message
// catcher plays the user: it records what is shown and closes it or presses the named button.
// Server list, downloaded image and update flags reach the window as files in the environment.
const int connectTimeoutMs = 90000;

// The notice texts are lookup keys for the translation, so their line breaks count: a source text
// that differs in one character is not found in the catalogue and comes back untranslated.
const char belowText[] = "The modem software is not\nsupported by this version\nof Tarvelo. Update the\n"
                         "modem software or use the\nappropriate version\nof Tarvelo";
const char aboveText[] = "The modem software is not\nsupported by this version\nof Tarvelo. Update\nTarvelo";

// Uses whichever translator is installed at the moment of the call, so a catalogue has to be
// chosen first; with none installed the source text itself comes back.
QString translated(const char *source)
{
    return QCoreApplication::translate("MainWindow", source);
}

void writeServerList(const TestEnvironment &environment, const QStringList &entries)
{
    // The local QSettings object writes its changes to the file when it goes out of scope, so the
    // list is on disk by the time the caller goes on.
    QSettings versions(environment.config(QStringLiteral("server_versions.ini")), QSettings::IniFormat);
    versions.setValue(QStringLiteral("software_version"), entries);
}

void setUpdateFlag(const TestEnvironment &environment, const char *key, bool value)
{
    QSettings update(environment.config(QStringLiteral("update.ini")), QSettings::IniFormat);
    update.setValue(QLatin1String(key), value);
}

// A firmware image waiting in temp/, as the updater leaves it, with its hash
// in the server's list.
QByteArray downloadFirmware(const TestEnvironment &environment, const QString &entry, bool listRightHash = true)
{
    // The image is returned so that the upload test can compare it with what the modem stored.
    const QByteArray image = randomImage(3000, 17);
    environment.writeFile(environment.home() + QStringLiteral("/temp/") + entry + QStringLiteral(".bin"), image);
    QSettings versions(environment.config(QStringLiteral("server_versions.ini")), QSettings::IniFormat);
    // The wrong hash is that of the image with one byte added, so it is a well-formed SHA-256
    // value and fails by its content, not by its length or format.
    const QByteArray hash = QCryptographicHash::hash(listRightHash ? image : image + 'x', QCryptographicHash::Sha256);
    // The slash makes sha256 a group of the ini file, with the image's file name as the key inside
    // it.
    versions.setValue(QStringLiteral("sha256/") + entry + QStringLiteral(".bin"), QString::fromLatin1(hash.toHex()));
    return image;
}

// Holds both translations and keeps at most one of them installed. The destructor installs none,
// so a test that used a language does not leave it on for the tests after it.
class Catalogues
{
public:
    Catalogues()
    {
        // The catalogues are loaded from resource paths, so the resources have to be registered
        // before the two load calls.
        initTarveloResources();
        russian.load(QStringLiteral(":/resources/translations/tarvelo_ru_201016.qm"));
        english.load(QStringLiteral(":/resources/translations/tarvelo_en_201016.qm"));
    }
    ~Catalogues() { use(QString()); }

    void use(const QString &language)
    {
        // Both are removed first, which makes the call repeatable and lets a change of language
        // replace the old one instead of stacking on it. Any name other than ru or en leaves the
        // source texts.
        QCoreApplication::removeTranslator(&russian);
        QCoreApplication::removeTranslator(&english);
        if (language == QLatin1String("ru"))
            QCoreApplication::installTranslator(&russian);
        else if (language == QLatin1String("en"))
            QCoreApplication::installTranslator(&english);
    }

    QTranslator russian;
    QTranslator english;
};

} // namespace

class SoftwareChecksTest : public QObject
{
    Q_OBJECT

private:
    // Shared by the tests without a modem, so files and window state left by one test or data row
    // are still there for the next; those that depend on such state set or remove it first.
    TestEnvironment m_environment;
    ClosableWindow *m_window = nullptr;

private slots:
    void initTestCase()
    {
        // One window without a modem serves the checks that need none.
        m_window = startClosableWindow(m_environment);
        // With the timers stopped, periodic work cannot run while a test waits in the event loop
        // and change the state the test has just arranged.
        for (QTimer *timer : m_window->findChildren<QTimer *>())
            timer->stop();
    }

    void cleanupTestCase() { retireMainWindow(m_window); }

    // What the window gives the firmware choice: the server's list from
    // server_versions.ini, the hardware shown, and the hardware an entry
    // without "_H" stands for on the connected model.
    void serverSoftwareId_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("hardware");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("expected");

        const int mi = ModelOrvMi;
        // The first entry is for hardware 4.3 and the window shows 4.2, so the choice has to go
        // past it to the second.
        QTest::newRow("another hardware skipped") << mi << "4.2"
                                                  << QStringList{"orvmi_2.2-0.1_H4.3", "orvmi_2.2-0.2_H4.2"}
                                                  << "orvmi_2.2-0.2_H4.2";
        // The same entry is offered on hardware 2.0 and refused on 2.1 in the next row, which
        // shows that a missing suffix means one definite hardware and not any hardware.
        QTest::newRow("OrvKa without _H is hardware 2.0") << int(ModelOrvKa) << "2.0" << QStringList{"orvka_2.2-1.5"}
                                                          << "orvka_2.2-1.5";
        QTest::newRow("OrvKa without _H, hardware 2.1") << int(ModelOrvKa) << "2.1" << QStringList{"orvka_2.2-1.5"}
                                                        << "";
        QTest::newRow("OrvMi without _H is hardware 0.0") << mi << "4.2" << QStringList{"orvmi_2.2-0.1"} << "";
        // The first entry names hardware 2.1 and the second names none, so 2.1 carries over to it.
        // Both then fit the window's 2.1, and the later entry is the one expected.
        QTest::newRow("without _H the hardware before holds") << int(ModelOrvLo) << "2.1"
                                                              << QStringList{"orvlo_2.1-0.1_H2.1", "orvlo_2.2-0.7"}
                                                              << "orvlo_2.2-0.7";
        QTest::newRow("no list") << mi << "4.2" << QStringList() << "";
    }

    void serverSoftwareId()
    {
        QFETCH(int, model);
        QFETCH(QString, hardware);
        QFETCH(QStringList, entries);
        QFETCH(QString, expected);
        // The list of the previous row would otherwise still be found. For a row without entries
        // the file stays absent, which is the case that row is about.
        QFile::remove(m_environment.config(QStringLiteral("server_versions.ini")));
        if (!entries.isEmpty())
            writeServerList(m_environment, entries);
        m_window->setModelCode(model);
        const QString prefix = model == ModelOrvKa ? "orvka" : model == ModelOrvLo ? "orvlo" : "orvmi";
        probe(m_window).ui()->lineEdit_hard_version->setText(hardware);
        QCOMPARE(m_window->serverSoftwareId(prefix), expected);
    }

    // The interface rule and its notices, in Russian and in English.
    void interfaceRule_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("readyToUpdate");
        QTest::addColumn<bool>("firmwareWaits");
        QTest::addColumn<bool>("supported");
        QTest::addColumn<QString>("notice"); // empty: none
        QTest::addColumn<bool>("updateOffered");

        // Every case runs once per language, and the language prefix keeps the row names distinct.
        for (const char *language : {"ru", "en"}) {
            const QByteArray l(language);
            QTest::newRow(l + ": no version known") << language << "-" << false << false << false << "" << false;
            QTest::newRow(l + ": 2.2 supported") << language << "2.2-0.100512" << false << false << true << "" << false;
            QTest::newRow(l + ": 2.1, nothing downloaded") << language << "2.1-0.100512" << false << false << false
                                                           << belowText << false;
            // Differs from the row before only in the waiting firmware: the verdict and the text
            // stay the same, and just the update button appears.
            QTest::newRow(l + ": 2.1, firmware downloaded") << language << "2.1-0.100512" << false << true << false
                                                            << belowText << true;
            // A version without digits counts as too old, whereas the bare dash of the first row
            // counts as not known yet and brings no notice.
            QTest::newRow(l + ": no digits: below") << language << "beta" << false << false << false << belowText
                                                    << false;
            QTest::newRow(l + ": 2.3, no new program") << language << "2.3-0.100100" << false << false << false
                                                       << aboveText << false;
            QTest::newRow(l + ": 2.3, new program waits") << language << "2.3-0.100100" << true << false << false
                                                          << aboveText << true;
        }
    }

    void interfaceRule()
    {
        QFETCH(QString, language);
        QFETCH(QString, version);
        QFETCH(bool, readyToUpdate);
        QFETCH(bool, firmwareWaits);
        QFETCH(bool, supported);
        QFETCH(QString, notice);
        QFETCH(bool, updateOffered);
        Catalogues catalogues;
        catalogues.use(language);
        QFile::remove(m_environment.config(QStringLiteral("server_versions.ini")));
        // An image or list left by an earlier row would make the update button appear in rows that
        // expect none.
        QDir(m_environment.home() + QStringLiteral("/temp")).removeRecursively();
        m_window->setModelCode(ModelOrvMi);
        // The prefix and the hardware text have to fit the entry orvmi_2.2-0.100600_H4.2, or the
        // downloaded firmware would not be recognised as meant for this modem.
        probe(m_window).arrangeModelPrefix(QStringLiteral("orvmi"));
        probe(m_window).ui()->lineEdit_hard_version->setText(QStringLiteral("4.2"));
        if (firmwareWaits) {
            writeServerList(m_environment, {QStringLiteral("orvmi_2.2-0.100600_H4.2")});
            downloadFirmware(m_environment, QStringLiteral("orvmi_2.2-0.100600_H4.2"));
        }
        // Written in every row, also when false, because the file outlives the row and an earlier
        // true would carry over.
        setUpdateFlag(m_environment, UpdateFiles::readyToUpdateKey, readyToUpdate);
        // The earlier check's verdict was the other one, reached without a notice.
        m_window->isModemSoftwareSupported(supported ? QStringLiteral("-") : QStringLiteral("2.2-0.100512"));
        // Confirms the starting point, so the verdict checked later is known to come from the call
        // under test: a row expecting supported starts from unsupported, and the reverse.
        QCOMPARE(probe(m_window).modemSoftwareSupported(), !supported);

        MessageCatcher messages(m_window);
        bool duringNotice = false;
        // The check returns after its notice is closed, and by then the operation is None again.
        // Looking from inside the callback is the way to see the operation that was set while the
        // notice was up.
        messages.whileShown = [&](const MessageCatcher::Message &) {
            duringNotice = probe(m_window).currentOperation() == MainWindow::Operation::SoftwareVersion;
        };
        // The notices are closed, not answered with their update button.
        QCOMPARE(m_window->isModemSoftwareSupported(version), supported);

        QCOMPARE(probe(m_window).currentOperation(), MainWindow::Operation::None);
        if (notice.isEmpty()) {
            QVERIFY(messages.messages.isEmpty());
            QCOMPARE(probe(m_window).modemSoftwareSupported(), supported);
            return;
        }
        QCOMPARE(messages.messages.size(), 1);
        const MessageCatcher::Message shown = messages.messages.first();
        QCOMPARE(shown.page, QStringLiteral("notice"));
        QCOMPARE(shown.title, language == QLatin1String("ru") ? QStringLiteral("Внимание") : QStringLiteral("Warning"));
        QCOMPARE(shown.text, translated(notice.toUtf8().constData()));
        // These words are absent from the source texts above, so finding them proves that a
        // catalogue was in use. The comparison before it would also hold if both sides had fallen
        // back to the source text.
        QVERIFY(shown.text.contains(language == QLatin1String("ru") ? QStringLiteral("центре загрузок")
                                                                    : QStringLiteral("download center")));
        QVERIFY(duringNotice);
        auto *buttons = probe(m_window).dialogWindow()->findChild<QStackedWidget *>(
                QStringLiteral("stackedWidget_not_supported_version_buttons"));
        // Page 1 of the button stack is the one with the update button, page 0 the one without it.
        QCOMPARE(buttons->currentIndex(), updateOffered ? 1 : 0);
        // Answered with close, it starts nothing.
        QVERIFY(!probe(m_window).firmwareUploading());
        QCOMPARE(UpdateFiles::readFlag(UpdateFiles::updateIni, UpdateFiles::confirmUpdatingKey), false);
    }

    // Over the overlay of another window, or from inside the open button's
    // file dialog, the notice is not shown.
    void noticeNotShownOverAnotherDialog()
    {
        for (const bool fileDialog : {false, true}) {
            MessageCatcher messages(m_window);
            bool checked = false;
            // A failed QVERIFY inside a lambda returns from the lambda alone. The flag is set as
            // its last step, so the test can tell a check that ran to its end from one that failed
            // or was never reached.
            const auto check = [&] {
                QVERIFY(!m_window->isModemSoftwareSupported(QStringLiteral("2.1-0.100512")));
                // Gives the catcher time to look again, so that a notice appearing late would be
                // recorded before the list is found empty.
                QVERIFY(messages.looks.waitForNextTwo());
                checked = true;
            };
            if (fileDialog) {
                // The click further down blocks in the file dialog's own event loop, so the check
                // has to come from a timer started beforehand. It polls every 20 ms until the
                // dialog is the active modal widget.
                QTimer peek;
                peek.setInterval(20);
                connect(&peek, &QTimer::timeout, [&] {
                    if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                        // Stopped before the check, because the check waits in the event loop and
                        // a running timer would enter this handler a second time.
                        peek.stop();
                        check();
                        // Ends the dialog without a file, which lets the blocked click return.
                        dialog->reject();
                    }
                });
                peek.start();
                probe(m_window).ui()->pushButton_open_settings->click();
                QVERIFY(!probe(m_window).fileDialogOpen());
            } else {
                probe(m_window).translucentWindow()->showOverlay();
                check();
                // The overlay belongs to the shared window, and left up it would suppress the
                // notices and offers of later tests.
                probe(m_window).translucentWindow()->hide();
            }
            QVERIFY(checked);
            QVERIFY(messages.messages.isEmpty());
        }
    }

    void identityRecordedForTheUpdater()
    {
        probe(m_window).arrangeModelPrefix(QStringLiteral("orvmi"));
        probe(m_window).ui()->lineEdit_soft_version->setText(QStringLiteral("2.2-0.100512"));
        probe(m_window).ui()->lineEdit_hard_version->setText(QStringLiteral("4.2"));
        // An unknown version sets the verdict to unsupported without a notice, so the store below
        // has something to change.
        m_window->isModemSoftwareSupported(QStringLiteral("-"));
        QVERIFY(!probe(m_window).modemSoftwareSupported());
        // Two checks on their own schedule have backed it off.
        m_window->checkForUpdates();
        m_window->checkForUpdates();
        QCOMPARE(probe(m_window).updateCheckStep(), 3);
        m_window->storeModemSoftwareVersion(QStringLiteral("2.2-0.100512"));
        QVERIFY(probe(m_window).modemSoftwareSupported());
        // Storing a version starts the back-off over: the step falls from 3 to 1 and the next
        // check is due after 15000 ms.
        QCOMPARE(probe(m_window).updateCheckStep(), 1);
        QCOMPARE(probe(m_window).schedule(Schedule::UpdateCheck).intervalMs, 15000);
        QVERIFY(probe(m_window).schedule(Schedule::UpdateCheck).running);
        probe(m_window).arrangeSchedule(Schedule::UpdateCheck, 0);
        QVERIFY(UpdateFiles::readFlag(UpdateFiles::updateIni, UpdateFiles::checkSoftwareUpdateKey));
        // A list of one entry is stored as that entry alone.
        QVERIFY(m_environment.readFile(m_environment.config(QStringLiteral("versions.ini")))
                        .contains(QStringLiteral("software_version=orvmi_2.2-0.100512_H4.2\n")));
        // Read back through the program's own reader, the single text becomes a list of one again.
        // The entry joins the prefix, the software version and the hardware set at the start of
        // the test.
        QCOMPARE(UpdateFiles::readValue(UpdateFiles::versionsIni, UpdateFiles::softwareVersionKey).toStringList(),
                 QStringList{QStringLiteral("orvmi_2.2-0.100512_H4.2")});
    }

    void declinedOfferStopsFurtherOffers()
    {
        Catalogues catalogues;
        catalogues.use(QStringLiteral("en"));
        // The offer is made while the verdict is supported; the second half of the test restores
        // this verdict first, so that the overlay is the one thing holding the offer back.
        QVERIFY(m_window->isModemSoftwareSupported(QStringLiteral("2.2-0.100512")));
        MessageCatcher messages(m_window);
        m_window->offerSoftwareUpdate();
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages.first().page, QStringLiteral("question"));
        QCOMPARE(messages.messages.first().title, QStringLiteral("Update software"));
        QCOMPARE(messages.messages.first().text, translated("A new version of the software\nwas found. Do you want to update?"));
        // Closing the question without an answer counts as declining, and the verdict turns to
        // unsupported.
        QVERIFY(!probe(m_window).modemSoftwareSupported());

        // With another dialog up it does nothing.
        QVERIFY(m_window->isModemSoftwareSupported(QStringLiteral("2.2-0.100512")));
        probe(m_window).translucentWindow()->showOverlay();
        m_window->offerSoftwareUpdate();
        QVERIFY(messages.looks.waitForNextTwo());
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY(probe(m_window).modemSoftwareSupported());
        probe(m_window).translucentWindow()->hide();
    }

    // A modem on software 2.1 with newer firmware downloaded: the notice's
    // update button uploads it, and the modem comes back on 2.2. A listed
    // hash that does not match keeps the image from the modem.
    void noticeUploadsTheDownloadedFirmware_data()
    {
        QTest::addColumn<bool>("hashMatches");
        QTest::newRow("hash matches") << true;
        QTest::newRow("hash differs") << false;
    }

    void noticeUploadsTheDownloadedFirmware()
    {
        QFETCH(bool, hashMatches);
        TestEnvironment environment;
        const QString entry = QStringLiteral("orvmi_2.2-0.100600_H4.2");
        // The list and the image are in place before the window starts, since the connection runs
        // the check on its own and the update button depends on both.
        writeServerList(environment, {entry});
        const QByteArray image = downloadFirmware(environment, entry, hashMatches);
        SimulatedModem modem(environment);
        modem.setIdentity(SimulatedModemIdentity::ofModel(QStringLiteral("OrvMi"), QStringLiteral("2.1-0.100400")));
        // The simulator reports the new version after applying the image, so the version shown by
        // the window can tell that the upload took effect.
        modem.setExtraArguments({QStringLiteral("--soft-after-apply"), QStringLiteral("2.2-0.100600"),
                                 QStringLiteral("--apply-restart-ms"), QStringLiteral("1000")});
        QVERIFY(modem.start());
        MainWindow *window = startMainWindow(environment);
        MessageCatcher messages(window);
        messages.answers = QStringList{QStringLiteral("update")};
        if (!hashMatches) {
            QTRY_VERIFY_WITH_TIMEOUT(!messages.messages.isEmpty(), connectTimeoutMs);
            // The notice still appears and its button is pressed; the mismatch shows afterwards,
            // when the image is removed from temp/ instead of being sent.
            QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(environment.home() + QStringLiteral("/temp/") + entry + QStringLiteral(".bin")),
                                     30000);
            // A further status query shows that the connection went on working after the refusal,
            // so the missing upload command is not just a matter of looking too early.
            QVERIFY(modem.waitForAnother("at$orv_status?"));
            QCOMPARE(messages.messages.size(), 1);
            QVERIFY(!modem.receivedCommands().contains("at$frm_load=u"));
            retireMainWindow(window);
            return;
        }
        // The version text alone is not enough: the window also has to be ready for firmware again
        // before the messages and the stored image are examined.
        QTRY_VERIFY_WITH_TIMEOUT(probe(window).ui()->lineEdit_soft_version->text() == QLatin1String("2.2-0.100600")
                                         && isReadyForFirmware(window),
                                 connectTimeoutMs);
        QCOMPARE(messages.messages.size(), 2);
        QCOMPARE(messages.messages.at(0).page, QStringLiteral("notice"));
        QCOMPARE(messages.messages.at(0).text, translated(belowText));
        QCOMPARE(messages.messages.at(1).text, QStringLiteral("Software were successfully written"));
        // XMODEM sends whole blocks and pads the last one, so the stored data may run on past the
        // image with fill bytes.
        QVERIFY(isImageThenFill(modem.storedImage(), image));
        QVERIFY(probe(window).modemSoftwareSupported());
        retireMainWindow(window);
    }

    // A modem on software newer than this program while the new program
    // waits: the notice's update button confirms for the updater and the
    // window closes at once, even inside the connection's own work.
    void noticeHandsOverToTheUpdater()
    {
        TestEnvironment environment;
        SimulatedModem modem(environment);
        modem.setIdentity(SimulatedModemIdentity::ofModel(QStringLiteral("OrvMi"), QStringLiteral("2.3-0.100100")));
        QVERIFY(modem.start());
        ClosableWindow *window = startClosableWindow(environment);
        // What the updater writes once the new program is in temp/.
        setUpdateFlag(environment, UpdateFiles::readyToUpdateKey, true);
        // The ready flag is set before the connection can reach the check, because without it the
        // notice for a newer modem has no update button to press.
        MessageCatcher messages(window);
        messages.answers = QStringList{QStringLiteral("update")};
        // Counting the window's endings shows that it closed by itself; the test does not close it
        // before this point.
        QTRY_COMPARE_WITH_TIMEOUT(window->endings, 1, connectTimeoutMs);
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages.first().text, translated(aboveText));
        QCOMPARE(iniValue(environment, QStringLiteral("update.ini"), QStringLiteral("main_app_confirm_updating")).toString(),
                 QStringLiteral("true"));
        // The hand-over leaves a confirmation in the file and does not mark the updater as
        // launched.
        QCOMPARE(iniValue(environment, QStringLiteral("update.ini"), QStringLiteral("updater_launched")).toString(),
                 QStringLiteral("false"));
        // This log line would mean that closing was put off until the running operation had ended.
        QVERIFY(!todaysLog(environment).contains(QStringLiteral("waiting for the running operation")));
        retireMainWindow(window);
    }
};

TARVELO_MAIN_WINDOW_TEST_MAIN(SoftwareChecksTest)
#include "tst_softwarechecks.moc"
