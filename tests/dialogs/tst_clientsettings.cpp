// One client connection: loading and saving the working copy of set_file.ini,
// the copies' stash and change check, and the dialog's own rules.
#include "app/setfile.h"
#include "dialogfixture.h"
#include "dialogs/clientsettings.h"
#include "dialogs/dialogwindow.h"
#include "messageanswerer.h"
#include "resources/initresources.h"
#include "testenvironment.h"
#include "unwritable.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QtTest>

namespace {

// Exercises the client dialog together with the functions behind it, all working on one
// set_file.ini. The main keys, such as clnt_port2, have working copies under ClientStashed/:
// stashClients() fills the copies, the dialog loads and saves only them, isClientChanged()
// compares the two sides, and unstashClients() carries the copies back to the main keys. Tests
// prepare the file first, then open the dialog on a client number, act on its widgets and read the
// stored keys again. The file is the state they share, so it is removed after each test.
struct Fixture : DialogFixture<ClientSettings>
{
    // get() ends the program when no widget has this name and type, so these accessors never
    // return null.
    QLineEdit *host() const { return get<QLineEdit>("lineEdit_client_main_ip"); }
    QLineEdit *reserveHost() const { return get<QLineEdit>("lineEdit_client_reserve_ip"); }
    QSpinBox *port() const { return get<QSpinBox>("spinBox_client_main_port"); }
    QSpinBox *reservePort() const { return get<QSpinBox>("spinBox_client_reserve_port"); }
    QAbstractButton *reserveSwitch() const { return get<QAbstractButton>("pushButton_client_on_off_res_address"); }
    QAbstractButton *encapsulation() const { return get<QAbstractButton>("pushButton_client_encapsulation"); }
    QComboBox *protocol() const { return get<QComboBox>("comboBox_client_protocol"); }
    QComboBox *interface() const { return get<QComboBox>("comboBox_client_interface"); }
    // A click on a disabled button does nothing, so the button has to be enabled for the step to
    // count.
    void click(const char *name) const { get<QAbstractButton>(name)->click(); }

    // The client is loaded before the dialog is shown. Opening the same dialog again loads it
    // afresh, which the tests use to see what was really stored and what was only typed.
    void open(int client, bool parallel = false)
    {
        dialog->prepareWindow(client, parallel);
        dialog->show();
    }
};

// The text replaces the whole content of the file. A QVERIFY that fails here leaves only this
// helper: the failure is recorded and the calling test goes on.
void writeSetFile(const QString &text)
{
    QFile file(setFilePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

// Reads through a settings object of its own, so the answer does not depend on what the dialog
// shows. A missing key gives an invalid QVariant, which the tests tell apart from an empty value.
QVariant stored(const QString &key)
{
    return openSetFile()->value(key);
}

// A combo box has no lock of its own for single items; the lock is a flag of the item in the
// model. It stops the user's choice but not setCurrentIndex(), so a locked item can still be the
// current one.
bool isSelectable(QComboBox *combo, int item)
{
    auto *model = qobject_cast<QStandardItemModel *>(combo->model());
    return model->item(item)->flags() & Qt::ItemIsSelectable;
}

} // namespace

class ClientSettingsTest : public QObject
{
    Q_OBJECT

private:
    // One environment serves all the tests, so whatever a test writes into its folder stays until
    // something removes it.
    TestEnvironment environment;

private slots:
    void initTestCase()
    {
        initTarveloResources();
        // Comes before any use of setFilePath(), so that the tests work in the environment's
        // folder. The folder is created next because opening a file for writing does not create
        // it.
        environment.applyToThisProcess();
        QDir().mkpath(environment.config());
    }

    // Runs after each test, also after a failed or skipped one. Write access comes back first,
    // since a file cannot be removed from a folder that is still unwritable. Each test then starts
    // without a set file.
    void cleanup()
    {
        makeWritable(environment.config());
        QFile::remove(setFilePath());
    }

    // --- the two copies ---

    void theKeys()
    {
        // Eight keys for a client, each with the client's number at its end, in a fixed order;
        // five clients make the 40 names.
        QCOMPARE(ClientKeys::names(3), (QStringList{"clnt_ip3", "clnt_port3", "clnt_ip_res3", "clnt_port_res3",
                                                    "clnt_interface3", "clnt_en_res3", "clnt_enc3", "clnt_prtcl3"}));
        QCOMPARE(ClientKeys::allNames().size(), 40);
        QCOMPARE(ClientKeys::stashedName(ClientKeys::Port, 2), QStringLiteral("ClientStashed/clnt_port2"));
    }

    // One full round for client 2: the main values are copied, edited in the dialog, found changed
    // and carried back.
    void stashSaveAndUnstash()
    {
        // The client parser stores hosts, ports and protocols as text.
        writeSetFile(QStringLiteral("[General]\nclnt_ip2=srv.example\nclnt_port2=5009\nclnt_ip_res2=\nclnt_port_res2=0\n"
                                    "clnt_interface2=1\nclnt_en_res2=false\nclnt_enc2=true\nclnt_prtcl2=1\n"));
        // Right after stashing no client counts as changed, not even the four of which the file
        // says nothing.
        QVERIFY(stashClients());
        for (int client = 1; client <= 5; ++client)
            QVERIFY(!isClientChanged(client));
        QCOMPARE(stored(QStringLiteral("ClientStashed/clnt_port2")).toString(), QStringLiteral("5009"));
        // A key missing from the main copy is missing from the working copy too; no default is
        // filled in.
        QVERIFY(!stored(QStringLiteral("ClientStashed/clnt_ip4")).isValid());

        Fixture f;
        f.open(2);
        QCOMPARE(f.host()->text(), QStringLiteral("srv.example"));
        QCOMPARE(f.port()->value(), 5009);
        // Saving the same values stores numbers where the main copy has text:
        // "5009" equals 5009.
        f.click("pushButton_save");
        QCOMPARE(stored(QStringLiteral("ClientStashed/clnt_port2")).toInt(), 5009);
        QVERIFY(!isClientChanged(2));

        f.open(2);
        // Now the copy holds 5010 and the main key still 5009: client 2 alone is changed, and Save
        // has left the main key as it was.
        f.port()->setValue(5010);
        f.click("pushButton_save");
        QVERIFY(isClientChanged(2));
        QVERIFY(!isClientChanged(1));
        QCOMPARE(stored(QStringLiteral("clnt_port2")).toString(), QStringLiteral("5009"));
        // Carrying back makes both sides 5010, so the difference is gone.
        QVERIFY(unstashClients());
        QVERIFY(!isClientChanged(2));
        QCOMPARE(stored(QStringLiteral("clnt_port2")).toInt(), 5010);
        // Clients are numbered 1 to 5; the numbers just outside that range count as unchanged.
        QVERIFY(!isClientChanged(0));
        QVERIFY(!isClientChanged(6));
        // The test made the file; the program never opens it to others.
        QCOMPARE(QFile::permissions(setFilePath()) & (QFileDevice::WriteGroup | QFileDevice::WriteOther),
                 QFileDevice::Permissions());
    }

    // The reserve server counts only while the main copy has it on.
    void theReserveCountsOnlyWhileOn_data()
    {
        QTest::addColumn<bool>("reserveOn");
        QTest::newRow("off") << false;
        QTest::newRow("on") << true;
    }

    // The row's value is both the stored switch and the expected answer: a differing reserve host
    // or port is a change exactly when the switch is on.
    void theReserveCountsOnlyWhileOn()
    {
        QFETCH(bool, reserveOn);
        auto setFile = openSetFile();
        setFile->setValue(QStringLiteral("clnt_en_res1"), reserveOn);
        setFile->setValue(QStringLiteral("clnt_ip_res1"), QStringLiteral("a.example"));
        // The overloads that take a settings object work on the one already open here, with the
        // values just set.
        stashClients(*setFile);
        QVERIFY(!isClientChanged(*setFile, 1));
        setFile->setValue(QStringLiteral("ClientStashed/clnt_ip_res1"), QStringLiteral("b.example"));
        QCOMPARE(isClientChanged(*setFile, 1), reserveOn);
        // The host is made equal again so that the port is the only difference: 7 in the copy
        // against no main key.
        setFile->setValue(QStringLiteral("ClientStashed/clnt_ip_res1"), QStringLiteral("a.example"));
        setFile->setValue(QStringLiteral("ClientStashed/clnt_port_res1"), 7);
        QCOMPARE(isClientChanged(*setFile, 1), reserveOn);
        // The port key goes again, leaving the switch as the only difference in the next check.
        setFile->setValue(QStringLiteral("ClientStashed/clnt_port_res1"), QVariant());
        setFile->remove(QStringLiteral("ClientStashed/clnt_port_res1"));
        // The switch itself always counts.
        setFile->setValue(QStringLiteral("ClientStashed/clnt_en_res1"), !reserveOn);
        QVERIFY(isClientChanged(*setFile, 1));
    }

    // --- the dialog ---

    void anEmptyClientOpensWithItsDefaults()
    {
        Fixture f;
        QCOMPARE(f.dialog->size(), QSize(575, 461));
        f.open(4);
        QCOMPARE(f.get<QLabel>("label_headline_client_settings")->text(), QStringLiteral("Client 4"));
        QCOMPARE(f.host()->text(), QStringLiteral("0.0.0.0"));
        QCOMPARE(f.reserveHost()->text(), QStringLiteral("0.0.0.0"));
        QCOMPARE(f.port()->value(), 0);
        QCOMPARE(f.reservePort()->value(), 0);
        QVERIFY(!f.reserveSwitch()->isChecked());
        QVERIFY(!f.reserveHost()->isEnabled());
        QCOMPARE(f.interface()->currentIndex(), 0);
        QCOMPARE(f.protocol()->currentIndex(), 0);
        // The first protocol item means no protocol, and without one encapsulation cannot be
        // switched.
        QVERIFY(!f.encapsulation()->isEnabled());
        QVERIFY(f.protocol()->toolTip().contains(QStringLiteral("При работе без протокола")));
        // The stored empty host stays empty until Save stores what is shown.
        QVERIFY(!stored(QStringLiteral("ClientStashed/clnt_ip4")).isValid());
        f.click("pushButton_save");
        QCOMPARE(stored(QStringLiteral("ClientStashed/clnt_ip4")).toString(), QStringLiteral("0.0.0.0"));
    }

    // One dialog goes through clients 1, 2 and 1 again, so the reserve switch is loaded as on, off
    // and on. The fields and label colours have to follow each time, with nothing left over from
    // the client before.
    void switchingClientsRunsTheReserveHandler()
    {
        auto setFile = openSetFile();
        setFile->setValue(QStringLiteral("ClientStashed/clnt_en_res1"), true);
        setFile->setValue(QStringLiteral("ClientStashed/clnt_ip_res1"), QStringLiteral("r.example"));
        setFile->setValue(QStringLiteral("ClientStashed/clnt_en_res2"), false);
        // Destroying the settings object writes its values out before the dialog loads them.
        setFile.reset();
        Fixture f;
        for (const int client : {1, 2, 1}) {
            f.open(client);
            const bool on = client == 1;
            QCOMPARE(f.reserveSwitch()->isChecked(), on);
            QCOMPARE(f.reserveHost()->isEnabled(), on);
            QCOMPARE(f.reservePort()->isEnabled(), on);
            const QString colour = on ? QStringLiteral("rgb(51, 51, 51)") : QStringLiteral("rgb(204, 204, 204)");
            QVERIFY(f.get<QLabel>("label_client_reserve_ip")->styleSheet().contains(colour));
            QVERIFY(f.get<QLabel>("label_client_reserve_port")->styleSheet().contains(colour));
        }
        // Client 2 has no reserve host stored, so this text was loaded again for client 1.
        QCOMPARE(f.reserveHost()->text(), QStringLiteral("r.example"));
    }

    void lockedInterfacesCannotBeChosen()
    {
        auto setFile = openSetFile();
        setFile->setValue(QStringLiteral("ClientStashed/clnt_interface1"), 2);
        setFile.reset();
        Fixture f;
        f.open(1, false);
        auto *pages = f.get<QStackedWidget>("stackedWidget_interfaces_client");
        QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("page_nonparallel"));
        // For a client outside parallel mode either single interface can be chosen, but not item
        // 2, which stands for both.
        QVERIFY(isSelectable(f.interface(), 0) && isSelectable(f.interface(), 1));
        QVERIFY(!isSelectable(f.interface(), 2));
        // A stored "both" shows selected, greyed, until another item is chosen.
        QCOMPARE(f.interface()->currentIndex(), 2);
        auto *parallel = f.get<QComboBox>("comboBox_client_interface_2");
        // The list on the parallel page leaves only its first item open.
        QVERIFY(isSelectable(parallel, 0));
        QVERIFY(!isSelectable(parallel, 1) && !isSelectable(parallel, 2));
        f.open(1, true);
        QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("page_parallel"));
        // After a language switch the locks are there again.
        f.dialog->retranslate();
        QVERIFY(!isSelectable(f.interface(), 2));
        QVERIFY(!isSelectable(parallel, 2));
    }

    // In parallel mode Save stores 2 whatever was there before: the 1 set here becomes 2.
    void parallelModeStoresBothInterfaces()
    {
        auto setFile = openSetFile();
        setFile->setValue(QStringLiteral("ClientStashed/clnt_interface3"), 1);
        setFile.reset();
        Fixture f;
        f.open(3, true);
        f.click("pushButton_save");
        QCOMPARE(stored(QStringLiteral("ClientStashed/clnt_interface3")).toInt(), 2);
        f.open(3, false);
        // The stored 2 is now the current item, so a single interface has to be chosen before Save
        // can store 1.
        f.interface()->setCurrentIndex(1);
        f.click("pushButton_save");
        QCOMPARE(stored(QStringLiteral("ClientStashed/clnt_interface3")).toInt(), 1);
    }

    // Loading and choosing differ: a client loaded with protocol 0 keeps its stored encapsulation
    // on the button, while choosing protocol 0 in the list switches it off.
    void withoutProtocolThereIsNoEncapsulation()
    {
        auto setFile = openSetFile();
        setFile->setValue(QStringLiteral("ClientStashed/clnt_prtcl5"), 0);
        setFile->setValue(QStringLiteral("ClientStashed/clnt_enc5"), true);
        setFile.reset();
        Fixture f;
        f.open(5);
        // Stored on with protocol 0: shown on but disabled, and kept by Save.
        QVERIFY(f.encapsulation()->isChecked());
        QVERIFY(!f.encapsulation()->isEnabled());
        // A protocol makes the button usable again but leaves its state alone, so the loaded "on"
        // is still there.
        f.protocol()->setCurrentIndex(2);
        QVERIFY(f.encapsulation()->isEnabled());
        QVERIFY(f.encapsulation()->isChecked());
        QVERIFY(f.protocol()->toolTip().contains(QStringLiteral("Мой протокол")));
        f.protocol()->setCurrentIndex(0);
        QVERIFY(!f.encapsulation()->isChecked());
        QVERIFY(!f.encapsulation()->isEnabled());
        QVERIFY(f.get<QLabel>("label_client_encapsulation")->styleSheet().contains(QStringLiteral("rgb(204, 204, 204)")));
    }

    void cancelAndTheCrossDropTheEdits_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("cancel") << "pushButton_cancel";
        QTest::newRow("cross") << "toolButton_close_client_settings";
    }

    // The first Save stores known values to come back to. The edit made after it must be gone on
    // the next opening, whichever of the two buttons closed the dialog.
    void cancelAndTheCrossDropTheEdits()
    {
        QFETCH(QString, button);
        Fixture f;
        f.open(1);
        f.host()->setText(QStringLiteral("new.example"));
        f.port()->setValue(1234);
        f.click("pushButton_save");
        f.open(1);
        // Created after the second opening, so the close caused by Save is not counted.
        QSignalSpy finished(f.dialog, &QDialog::finished);
        f.host()->setText(QStringLiteral("other.example"));
        f.get<QAbstractButton>(button)->click();
        QCOMPARE(finished.count(), 1);
        QVERIFY(!f.dialog->isVisible());
        f.open(1);
        QCOMPARE(f.host()->text(), QStringLiteral("new.example"));
        QCOMPARE(f.port()->value(), 1234);
    }

    // An incomplete host is refused with a message that names its field, and
    // the dialog stays open on the field, marked until its text changes.
    void anIncompleteHostIsRefused_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("message");   // "" when saved
        const QString mainHost = QStringLiteral("The main host is incomplete:\nit ends in \".\" or \"-\"");
        const QString reserveHost =
                QStringLiteral("The reserve host is incomplete:\nit ends in \".\" or \"-\"");
        // The last character decides in the refused rows; an empty host is accepted.
        QTest::newRow("ends in a dot") << "lineEdit_client_main_ip" << "srv." << mainHost;
        QTest::newRow("ends in a hyphen") << "lineEdit_client_main_ip" << "srv-" << mainHost;
        QTest::newRow("reserve ends in a dot") << "lineEdit_client_reserve_ip" << "10.0.0." << reserveHost;
        QTest::newRow("empty") << "lineEdit_client_main_ip" << "" << "";
        QTest::newRow("name") << "lineEdit_client_main_ip" << "srv.example" << "";
        QTest::newRow("address") << "lineEdit_client_main_ip" << "10.0.0.1" << "";
    }

    void anIncompleteHostIsRefused()
    {
        QFETCH(QString, field);
        QFETCH(QString, host);
        QFETCH(QString, message);
        // An empty expected message means that the host is accepted and the dialog closes.
        const bool saved = message.isEmpty();
        Fixture f;
        // Has to exist before the click on Save: a message holds that click until it is answered,
        // and the answerer's timer does this meanwhile.
        MessageAnswerer answerer(&f.window);
        f.open(2);
        if (!f.reserveSwitch()->isChecked())
            f.reserveSwitch()->click();
        QSignalSpy finished(f.dialog, &QDialog::finished);
        QLineEdit *edit = field == QLatin1String("lineEdit_client_main_ip") ? f.host() : f.reserveHost();
        edit->clear();
        // Typed key by key as a user would; the comparison after it shows that the field let every
        // character through.
        QTest::keyClicks(edit, host);
        QCOMPARE(edit->text(), host);
        const QColor textColour = edit->palette().color(QPalette::Text);
        f.click("pushButton_save");
        QCOMPARE(answerer.texts, saved ? QStringList() : QStringList{message});
        QCOMPARE(f.dialog->isVisible(), !saved);
        QCOMPARE(finished.count(), saved ? 1 : 0);
        // The test starts without a file, so a valid key here can only come from this Save. A
        // refused one stores nothing.
        QCOMPARE(stored(QStringLiteral("ClientStashed/clnt_ip2")).isValid(), saved);
        if (saved)
            return;
        QCOMPARE(f.dialog->focusWidget(), edit);
        // The whole text is selected, so typing at once would replace it.
        QCOMPARE(edit->selectedText(), host);
        edit->ensurePolished();
        QCOMPARE(edit->palette().color(QPalette::Text), QColor(255, 0, 0));
        // End drops the selection, so the "x" is added to the host instead of replacing it. Any
        // change of the text takes the mark away, even though no new check has run.
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClicks(edit, QStringLiteral("x"));
        edit->ensurePolished();
        QCOMPARE(edit->palette().color(QPalette::Text), textColour);
    }

    void aFailedSaveIsToldAndKeepsTheValues()
    {
        openSetFile();
        // Some users, such as root, may write despite the permissions; the failure cannot be
        // produced for them.
        if (!makeUnwritable(environment.config()))
            QSKIP("the configuration folder cannot be made unwritable here");
        Fixture f;
        MessageAnswerer answerer(&f.window);
        f.open(1);
        f.port()->setValue(4321);
        f.click("pushButton_save");
        QCOMPARE(answerer.texts, QStringList{QStringLiteral("The settings could not be saved")});
        QVERIFY(f.dialog->isVisible());
        QCOMPARE(f.port()->value(), 4321);
        // The dialog is still open with 4321 in it, so a second Save succeeds without the value
        // being typed again.
        makeWritable(environment.config());
        f.click("pushButton_save");
        QVERIFY(!f.dialog->isVisible());
        QCOMPARE(stored(QStringLiteral("ClientStashed/clnt_port1")).toInt(), 4321);
    }

    // The window size setting is read at each opening, not once: the same dialog moves from (250,
    // 80) to (260, 150) when prog.ini is removed. Without that file the full size applies.
    void placeForEachWindowSize()
    {
        Fixture f;
        environment.writeFile(environment.config(QStringLiteral("prog.ini")), "[General]\nreduce_win_size=true\n");
        f.open(1);
        QCOMPARE(f.dialog->pos(), QPoint(250, 80));
        QFile::remove(environment.config(QStringLiteral("prog.ini")));
        f.open(1);
        QCOMPARE(f.dialog->pos(), QPoint(260, 150));
    }
};

QTEST_MAIN(ClientSettingsTest)
#include "tst_clientsettings.moc"
