// The server-access dialog: the modem's values it accepts, its rows, its
// working copy against the committed members, and its keys in set_file.ini.
#include "app/setfile.h"
#include "dialogfixture.h"
#include "messageanswerer.h"
#include "dialogs/serveraccesssettings.h"
#include "resources/initresources.h"
#include "testenvironment.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

namespace {

// Row numbers here run from 1 to 5 as in the widget names, while the dialog's member arrays count
// from 0: ipField(3) belongs to ipAddresses[2]. The lookups read the live widgets, so a test can
// hold what is typed against what is committed.
struct Fixture : DialogFixture<ServerAccessSettings>
{
    QAbstractButton *ipSwitch(int n) const { return get<QAbstractButton>(QStringLiteral("checkBox_enable_ip_%1").arg(n)); }
    QAbstractButton *passwordSwitch(int n) const
    {
        return get<QAbstractButton>(QStringLiteral("checkBox_enable_password_%1").arg(n));
    }
    QLineEdit *ipField(int n) const { return get<QLineEdit>(QStringLiteral("lineEdit_ip_identifier_%1").arg(n)); }
    QLineEdit *passwordField(int n) const
    {
        return get<QLineEdit>(QStringLiteral("lineEdit_password_identifier_%1").arg(n));
    }
    QComboBox *interfaceCombo(int n) const { return get<QComboBox>(QStringLiteral("comboBox_server_interface_%1").arg(n)); }
    QWidget *interfaceBox(int n) const { return get<QWidget>(QStringLiteral("widget_server_interface_%1").arg(n)); }
    QComboBox *identifier() const { return get<QComboBox>(QStringLiteral("comboBox_server_identifier")); }
    QStackedWidget *pages() const { return get<QStackedWidget>(QStringLiteral("stackedWidget_identifier")); }
    void click(const char *name) const { get<QAbstractButton>(QLatin1String(name))->click(); }

    // Opens the dialog as the server page's button does.
    void open(bool parallel, int count)
    {
        // prepareWindow comes first and loads the widgets from the members. Opening again
        // therefore discards whatever was typed but not saved, and members set by a test must be
        // in place before this call to reach the widgets.
        dialog->prepareWindow(parallel, count);
        dialog->show();
    }

    // Committed values with IP identification on rows 1 and 3.
    void commitIpRows()
    {
        // Writes the members directly, past the widgets and Save, so it has to run before open().
        dialog->identifierType = ServerAccess::ByIp;
        dialog->interfaces[0] = 1;
        dialog->ipCheckEnabled[0] = true;
        dialog->ipAddresses[0] = QStringLiteral("10.0.0.1");
        dialog->ipCheckEnabled[2] = true;
        dialog->ipAddresses[2] = QStringLiteral("10.0.0.3");
        // Row 2 gets a password while its check stays off: a stored text that is not in force.
        dialog->passwords[1] = QStringLiteral("kept");
    }
};

} // namespace

// Every test builds its own Fixture, so no dialog state passes from one to the next. What they do
// share is the settings file on disk and the environment.
class ServerAccessTest : public QObject
{
    Q_OBJECT

private:
    TestEnvironment environment;

private slots:
    void initTestCase()
    {
        initTarveloResources();
        environment.applyToThisProcess();
    }

    // Qt Test runs this after each test and after each data row. The change check relies on it, as
    // it begins with no settings file. A test that wrote none is no problem, since the result of
    // the removal is ignored.
    void cleanup() { QFile::remove(setFilePath()); }

    // --- the values from the modem or a settings file ---

    void ipValues_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("accept");
        QTest::addColumn<int>("identifierType");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("target");
        // Seven characters is the shortest an address of four parts can be: four digits and three
        // dots.
        QTest::newRow("seven characters") << "1.2.3.4" << 1 << 1 << true << "1.2.3.4";
        // Each part is read as a decimal number and written back without padding: 001 becomes 1
        // and 010 becomes 10, not the 8 that an octal reading would give.
        QTest::newRow("leading zeros") << "192.168.001.010" << 1 << 1 << true << "192.168.1.10";
        QTest::newRow("too short") << "1.2.3" << 1 << 1 << false << "";
        QTest::newRow("part above 255") << "256.1.1.1" << 1 << 1 << false << "";
        // This value and the next have nine and eight characters, so it is not their length that
        // rules them out but the empty part: after the last dot here, between two dots in the
        // next.
        QTest::newRow("trailing dot") << "1.2.3.44." << 1 << 1 << false << "";
        QTest::newRow("empty part") << "1..22.33" << 1 << 1 << false << "";
        QTest::newRow("five parts") << "1.2.3.4.5" << 1 << 1 << false << "";
        QTest::newRow("four digits") << "1234.1.1.1" << 1 << 1 << false << "";
        QTest::newRow("leading space") << " 1.2.3.4" << 1 << 1 << false << "";
        QTest::newRow("letter") << "1.2.3.a" << 1 << 1 << false << "";
        // All zeros stands for no address. It is refused when the identification is 1, by IP, and
        // accepted two rows further down, where the identification is 2 and the address is not the
        // identifier in use.
        QTest::newRow("no address while by IP") << "0.0.0.0" << 1 << 1 << false << "";
        QTest::newRow("no address written otherwise") << "00.0.0.0" << 1 << 1 << true << "0.0.0.0";
        QTest::newRow("zeros while by password") << "0.0.0.0" << 1 << 2 << true << "0.0.0.0";
        // With accept at 0 even a well-formed address is refused, and the target comes out empty.
        QTest::newRow("not accepted") << "1.2.3.4" << 0 << 1 << false << "";
    }

    void ipValues()
    {
        QFETCH(QString, value);
        QFETCH(int, accept);
        QFETCH(int, identifierType);
        QFETCH(bool, valid);
        QFETCH(QString, target);
        // Starting from a text that no row expects shows that the target is written in both
        // outcomes: a refusal has to empty it, not leave the old value there.
        QString result = QStringLiteral("stale");
        QCOMPARE(ServerAccess::parseIpIdentifier(value, &result, accept, identifierType), valid);
        QCOMPARE(result, target);
        // The dialog's own check takes the identification from its member.
        Fixture f;
        f.dialog->identifierType = identifierType;
        // Set back once more, because the result of the first call would otherwise satisfy the
        // second comparison even if the member function wrote nothing.
        result = QStringLiteral("stale");
        QCOMPARE(f.dialog->parseIpIdentifier(value, &result, accept), valid);
        QCOMPARE(result, target);
    }

    void passwordValues_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("accept");
        QTest::addColumn<bool>("valid");
        QTest::newRow("with a space") << "my pass" << 1 << true;
        QTest::newRow("cyrillic") << QStringLiteral("парол") << 1 << false;
        // A space is allowed within a password but a tab is not, so not all white space is treated
        // alike.
        QTest::newRow("tab") << "a\tb" << 1 << false;
        QTest::newRow("25 characters") << QString(25, QLatin1Char('x')) << 1 << true;
        QTest::newRow("empty") << "" << 1 << false;
        QTest::newRow("not accepted") << "secret" << 0 << false;
    }

    void passwordValues()
    {
        QFETCH(QString, value);
        QFETCH(int, accept);
        QFETCH(bool, valid);
        QString result = QStringLiteral("stale");
        QCOMPARE(ServerAccessSettings::parsePasswordIdentifier(value, &result, accept), valid);
        // An accepted password comes back exactly as given, with its space kept. A refused one
        // leaves an empty string in place of the stale text.
        QCOMPARE(result, valid ? value : QString());
    }

    void theKeysOfTheSnapshot()
    {
        const QStringList keys = ServerAccess::allKeys();
        // One key for the identification type and nine groups of five, one key per row: 1 + 9 * 5
        // = 46.
        QCOMPARE(keys.size(), 46);
        // A set drops duplicates, so an equal size means that no key is listed twice and no value
        // can overwrite another.
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), 46);
        QCOMPARE(keys.mid(0, 3), (QStringList{"srv_ident", "srv_intf1", "srv_intf2"}));
        QVERIFY(keys.contains(QStringLiteral("srv_ip_ident_on5")));
        // The two names differ only by an underscore: srv_ip_ident3 holds the text in the field,
        // srv_ip_ident_3 the committed address. Ten places apart means that one other group of
        // five lies between their groups.
        QCOMPARE(keys.indexOf(QStringLiteral("srv_ip_ident3")) + 10, keys.indexOf(QStringLiteral("srv_ip_ident_3")));
        QCOMPARE(keys.last(), QStringLiteral("srv_pwd_ident_5"));
    }

    // --- the dialog ---

    void startsWithoutIdentifier()
    {
        Fixture f;
        QCOMPARE(f.dialog->size(), QSize(573, 538));
        QCOMPARE(f.dialog->identifierType, 0);
        QCOMPARE(f.dialog->serverConnectionCount, 0);
        QVERIFY(!f.dialog->parallelMode);
        QCOMPARE(f.pages()->currentIndex(), 0);
        // The dialog has not been shown yet, so isVisible() would be false for every child.
        // isVisibleTo() tells whether the label would appear once the dialog does.
        QVERIFY(!f.get<QLabel>(QStringLiteral("label_server_interface"))->isVisibleTo(f.dialog));
        for (int n = 1; n <= 5; ++n) {
            QVERIFY(!f.dialog->ipCheckEnabled[n - 1]);
            QVERIFY(!f.dialog->passwordCheckEnabled[n - 1]);
            QVERIFY(!f.interfaceCombo(n)->isVisibleTo(f.dialog));
        }
        // The first opening brings the switches in line with the members.
        f.open(false, 5);
        for (int n = 1; n <= 5; ++n) {
            QVERIFY(!f.ipSwitch(n)->isChecked());
            QVERIFY(!f.passwordSwitch(n)->isChecked());
        }
    }

    void rowsFollowTheServerConnections_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("shownRows");
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("3") << 3 << 3;
        QTest::newRow("5") << 5 << 5;
        // Only counts from 1 to 5 are taken over. With 0 or 6 the two rows of the opening before
        // stay as they are, hence 2 and not 0 or 5.
        QTest::newRow("0 changes nothing") << 0 << 2;
        QTest::newRow("6 changes nothing") << 6 << 2;
    }

    void rowsFollowTheServerConnections()
    {
        QFETCH(int, count);
        QFETCH(int, shownRows);
        Fixture f;
        f.open(false, 2);
        // Row 4 is hidden at this point. A text in it must not bring the row up: with a count of 3
        // it stays hidden, with 5 it appears because of the count alone.
        f.ipField(4)->setText(QStringLiteral("10.1.1.4"));
        f.open(false, count);
        for (int n = 1; n <= 5; ++n) {
            const bool shown = n <= shownRows;
            // The IP and password fields sit on different pages of a stack, and at most one page
            // shows at a time. isHidden() asks about the widget's own state, so rows on the page
            // behind can be checked as well.
            QCOMPARE(!f.ipSwitch(n)->isHidden(), shown);
            QCOMPARE(!f.ipField(n)->isHidden(), shown);
            QCOMPARE(!f.passwordField(n)->isHidden(), shown);
            QCOMPARE(!f.interfaceBox(n)->isHidden(), shown);
        }
    }

    void hiddenRowsKeepTheirValues()
    {
        Fixture f;
        f.open(false, 5);
        f.identifier()->setCurrentIndex(ServerAccess::ByIp);
        f.ipSwitch(5)->click();
        f.ipField(5)->setText(QStringLiteral("10.1.1.5"));
        f.open(false, 3);
        // prepareWindow resets the widgets from the members: type them again.
        f.identifier()->setCurrentIndex(ServerAccess::ByIp);
        // click() works on a hidden button as long as it is enabled. One click switches the row on
        // only because the reopening has switched it off; had the earlier click survived, this one
        // would undo it.
        f.ipSwitch(5)->click();
        f.ipField(5)->setText(QStringLiteral("10.1.1.5"));
        QVERIFY(f.ipField(5)->isHidden());
        f.click("toolButton_access_settings_save");
        // Save stores all five rows, not just the three in use, so raising the number of
        // connections later brings the old address back.
        QCOMPARE(f.dialog->ipAddresses[4], QStringLiteral("10.1.1.5"));
        QVERIFY(f.dialog->ipCheckEnabled[4]);
    }

    void parallelModeLocksTheInterfaces()
    {
        Fixture f;
        f.commitIpRows();
        f.open(true, 5);
        auto *label = f.get<QLabel>(QStringLiteral("label_server_interface"));
        QVERIFY(label->isVisibleTo(f.dialog));
        QVERIFY(label->styleSheet().contains(QStringLiteral("rgb(204, 204, 204)")));
        for (int n = 1; n <= 5; ++n)
            QVERIFY(!f.interfaceCombo(n)->isEnabled());
        // The switch itself still works in parallel mode; only the combo box beside it stays
        // locked.
        f.ipSwitch(2)->click();
        QVERIFY(f.ipSwitch(2)->isChecked());
        QVERIFY(!f.interfaceCombo(2)->isEnabled());
        // Without parallel mode a combo box follows its row's switch.
        f.open(false, 5);
        QVERIFY(label->styleSheet().contains(QStringLiteral("rgb(51, 51, 51)")));
        // Row 1 is switched on in the members, so its combo box is free. The click on row 2 was
        // never saved and the reopening has dropped it, which is why that combo box is locked
        // until the next click.
        QVERIFY(f.interfaceCombo(1)->isEnabled());
        QVERIFY(!f.interfaceCombo(2)->isEnabled());
        f.ipSwitch(2)->click();
        QVERIFY(f.interfaceCombo(2)->isEnabled());
    }

    void theIdentificationChoosesThePage()
    {
        Fixture f;
        f.open(false, 5);
        f.identifier()->setCurrentIndex(ServerAccess::ByPassword);
        // The value of the identification is also the index of its page: 0 without identifier, 1
        // by IP, 2 by password.
        QCOMPARE(f.pages()->currentIndex(), 2);
        QVERIFY(f.interfaceCombo(1)->isVisibleTo(f.dialog));
        f.passwordSwitch(1)->click();
        QVERIFY(f.passwordField(1)->isEnabled());
        QVERIFY(f.get<QLabel>(QStringLiteral("label_PSW_start"))->isEnabled());
        f.identifier()->setCurrentIndex(ServerAccess::WithoutIdentifier);
        QCOMPARE(f.pages()->currentIndex(), 0);
        QVERIFY(!f.interfaceCombo(1)->isVisibleTo(f.dialog));
        // Only Save stores the type.
        QCOMPARE(f.dialog->identifierType, 0);
    }

    void cancelAndTheCrossRestoreEverything_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("cancel") << "toolButton_access_settings_cancel";
        QTest::newRow("cross") << "toolButton_access_settings_close";
    }

    void cancelAndTheCrossRestoreEverything()
    {
        QFETCH(QString, button);
        Fixture f;
        f.commitIpRows();
        f.open(false, 5);
        QSignalSpy finished(f.dialog, &QDialog::finished);
        // The edits go both ways, row 1 from on to off and row 2 from off to on, so neither
        // switching everything off nor leaving the switches alone would pass as a restore.
        f.ipSwitch(1)->click();
        f.ipSwitch(2)->click();
        f.ipField(3)->setText(QStringLiteral("10.9.9.9"));
        f.interfaceCombo(1)->setCurrentIndex(0);
        f.identifier()->setCurrentIndex(ServerAccess::ByPassword);
        f.get<QAbstractButton>(button)->click();
        QVERIFY(!f.dialog->isVisible());
        // Closing must report exactly once, whichever button was used, with 0, the value of
        // QDialog::Rejected.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toInt(), 0);
        // The widgets themselves are put back at closing, without waiting for the next
        // prepareWindow.
        QCOMPARE(f.identifier()->currentIndex(), int(ServerAccess::ByIp));
        QCOMPARE(f.pages()->currentIndex(), 1);
        QVERIFY(f.ipSwitch(1)->isChecked());
        QVERIFY(!f.ipSwitch(2)->isChecked());
        QCOMPARE(f.ipField(3)->text(), QStringLiteral("10.0.0.3"));
        QCOMPARE(f.interfaceCombo(1)->currentIndex(), 1);
        // The members held the committed values throughout: typing and clicking had not changed
        // them.
        QCOMPARE(f.dialog->ipAddresses[2], QStringLiteral("10.0.0.3"));
        QVERIFY(!f.dialog->ipCheckEnabled[1]);
    }

    // An identifier switched on without a usable value is switched off, so the
    // members never put an empty check in force.
    void saveDropsUnusableIdentifiers_data()
    {
        // The type serves as the index in the identification combo box too: 1 selects by IP, 2 by
        // password.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("inForce");
        QTest::newRow("empty address") << 1 << "" << false;
        // Empty and all-zero addresses are dropped without a message, unlike a half-typed one such
        // as 10.0.0, which stops the saving.
        QTest::newRow("no address") << 1 << "0.0.0.0" << false;
        QTest::newRow("address") << 1 << "192.168.0.7" << true;
        QTest::newRow("empty password") << 2 << "" << false;
        QTest::newRow("password") << 2 << "pw" << true;
    }

    void saveDropsUnusableIdentifiers()
    {
        QFETCH(int, type);
        QFETCH(QString, value);
        QFETCH(bool, inForce);
        Fixture f;
        f.open(false, 5);
        f.identifier()->setCurrentIndex(type);
        QAbstractButton *rowSwitch = type == 1 ? f.ipSwitch(2) : f.passwordSwitch(2);
        QLineEdit *field = type == 1 ? f.ipField(2) : f.passwordField(2);
        rowSwitch->click();
        field->setText(value);
        f.click("toolButton_access_settings_save");
        // Save turns the switch on the screen off together with the member, so the two still agree
        // after the dialog has closed. The field follows its switch.
        QCOMPARE(rowSwitch->isChecked(), inForce);
        QCOMPARE(field->isEnabled(), inForce);
        QCOMPARE(type == 1 ? f.dialog->ipCheckEnabled[1] : f.dialog->passwordCheckEnabled[1], inForce);
        QCOMPARE(f.dialog->identifierType, type);
        QCOMPARE(type == 1 ? f.dialog->ipAddresses[1] : f.dialog->passwords[1], value);
        // The first argument picks the kind, true for password and false for IP. The second is the
        // row counted from 0, so 1 is the row that the widgets call 2.
        QCOMPARE(f.dialog->isIdentifierEnabled(type == 2, 1), inForce);
        // The change check then compares the switch as it was left.
        f.dialog->saveSettings();
        QSettings setFile(setFilePath(), QSettings::IniFormat);
        QCOMPARE(setFile.value(type == 1 ? QStringLiteral("srv_ip_ident_on2") : QStringLiteral("srv_pwd_ident_on2")).toBool(),
                 inForce);
    }

    // An address still being typed is refused with a message that names its
    // connection; the dialog stays open on the field, its row switched on and
    // the members unchanged. Rows not in use are not looked at.
    void anIncompleteAddressIsRefused()
    {
        Fixture f;
        // Set up before Save is clicked, so that it is there when the message appears; it records
        // the text of each one.
        MessageAnswerer answerer(f.dialog->parentWidget());
        f.open(false, 3);
        f.identifier()->setCurrentIndex(ServerAccess::ByIp);
        QSignalSpy finished(f.dialog, &QDialog::finished);
        f.ipSwitch(2)->click();
        f.ipField(2)->setText(QStringLiteral("10.0.0"));
        f.ipSwitch(4)->click();   // hidden: only three server connections
        f.ipField(4)->setText(QStringLiteral("10."));
        f.click("toolButton_access_settings_save");
        // Exactly one text: row 4 is incomplete too, but it is hidden and brings no message of its
        // own.
        QCOMPARE(answerer.texts, QStringList{QStringLiteral("The IP address of connection 2\nis incomplete")});
        QVERIFY(f.dialog->isVisible());
        QCOMPARE(finished.count(), 0);
        QCOMPARE(f.dialog->focusWidget(), f.ipField(2));
        QVERIFY(f.ipSwitch(2)->isChecked());
        // Even the type is unchanged, so the addresses are checked before anything is stored.
        // Storing row by row would leave the members half updated after a refusal.
        QCOMPARE(f.dialog->identifierType, int(ServerAccess::WithoutIdentifier));
        QVERIFY(!f.dialog->ipCheckEnabled[1]);
        QCOMPARE(f.ipField(2)->palette().color(QPalette::Text), QColor(255, 0, 0));

        f.ipField(2)->setText(QStringLiteral("10.0.0.2"));
        // The red goes as soon as the text is corrected, before Save is clicked again.
        QVERIFY(f.ipField(2)->palette().color(QPalette::Text) != QColor(255, 0, 0));
        f.click("toolButton_access_settings_save");
        // The count stays at the one message from the first attempt, although row 4 still holds
        // its unfinished address.
        QCOMPARE(answerer.texts.size(), 1);
        QVERIFY(!f.dialog->isVisible());
        QVERIFY(f.dialog->ipCheckEnabled[1]);
        QCOMPARE(f.dialog->ipAddresses[1], QStringLiteral("10.0.0.2"));
    }

    void withoutIdentifierSaveKeepsTheTexts()
    {
        Fixture f;
        f.open(false, 5);
        f.identifier()->setCurrentIndex(ServerAccess::ByIp);
        f.ipSwitch(1)->click();
        f.ipField(1)->setText(QStringLiteral("10.0.0.1"));
        f.identifier()->setCurrentIndex(ServerAccess::WithoutIdentifier);
        f.click("toolButton_access_settings_save");
        // The address is usable, yet its check is not stored, because no identification is in use.
        // The text survives, so choosing by IP again later does not mean typing it anew.
        QVERIFY(!f.dialog->ipCheckEnabled[0]);
        QCOMPARE(f.dialog->ipAddresses[0], QStringLiteral("10.0.0.1"));
        QVERIFY(!f.dialog->isIdentifierEnabled(false, 0));
    }

    void theMembersSetTheSwitches()
    {
        Fixture f;
        f.open(false, 5);
        f.identifier()->setCurrentIndex(ServerAccess::ByIp);
        f.ipSwitch(1)->click();
        f.dialog->identifierType = ServerAccess::ByPassword;
        f.dialog->passwordCheckEnabled[0] = true;
        f.dialog->passwords[0] = QStringLiteral("pw");
        // Pushes the members into the open dialog. The IP switch clicked above was never saved and
        // its member is still false, so it goes off.
        f.dialog->updateWidgets();
        for (int n = 1; n <= 5; ++n)
            QVERIFY(!f.ipSwitch(n)->isChecked());
        QVERIFY(f.passwordSwitch(1)->isChecked());
        QCOMPARE(f.passwordField(1)->text(), QStringLiteral("pw"));
        QVERIFY(f.dialog->isIdentifierEnabled(true, 0));
        // A switch turned off in the open dialog no longer counts.
        f.passwordSwitch(1)->click();
        // passwordCheckEnabled[0] is still true here. The answer depends on the live switch as
        // well as on the member, so a row counts only while both are on.
        QVERIFY(!f.dialog->isIdentifierEnabled(true, 0));
        // The rows end at index 4. An index of 5 is answered with false.
        QVERIFY(!f.dialog->isIdentifierEnabled(false, 5));
    }

    void theSnapshotWritesWidgetsAndMembersApart()
    {
        Fixture f;
        f.commitIpRows();
        f.open(false, 5);
        // Typed but not saved, so from here on the field and the member of row 3 differ, and each
        // has to end up under its own key.
        f.ipField(3)->setText(QStringLiteral("10.7.7.7"));
        f.passwordField(2)->setText(QStringLiteral("typed"));
        QVERIFY(f.dialog->saveSettings());
        // The mask leaves out the 0x0700 bits, which repeat the rights of the current user. What
        // remains must be 0x6000, read and write for the owner, with nothing for the group or
        // others, as the file holds passwords.
        QCOMPARE(QFile::permissions(setFilePath()) & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QSettings setFile(setFilePath(), QSettings::IniFormat);
        // All keys are written each time, including those of rows never touched.
        QCOMPARE(setFile.allKeys().size(), 46);
        QCOMPARE(setFile.value(QStringLiteral("srv_ident")).toInt(), 1);
        QCOMPARE(setFile.value(QStringLiteral("srv_intf1")).toInt(), 1);
        QCOMPARE(setFile.value(QStringLiteral("srv_ip_ident3")).toString(), QStringLiteral("10.7.7.7"));
        QCOMPARE(setFile.value(QStringLiteral("srv_ip_ident_3")).toString(), QStringLiteral("10.0.0.3"));
        QCOMPARE(setFile.value(QStringLiteral("srv_enable_ip_3")).toBool(), true);
        QCOMPARE(setFile.value(QStringLiteral("srv_pwd_ident2")).toString(), QStringLiteral("typed"));
        QCOMPARE(setFile.value(QStringLiteral("srv_pwd_ident_2")).toString(), QStringLiteral("kept"));
        QCOMPARE(setFile.value(QStringLiteral("srv_enable_pwd_2")).toBool(), false);
    }

    void theChangeCheck()
    {
        Fixture f;
        f.commitIpRows();
        f.open(false, 5);
        // No earlier saving exists in this test, so there is nothing yet to compare with.
        QVERIFY2(f.dialog->isSettingsChanged(), "a missing file counts as changed");
        QVERIFY(f.dialog->saveSettings());
        QVERIFY(!f.dialog->isSettingsChanged());
        // The text of a switched-off row does not count; of a switched-on row it does.
        f.ipField(2)->setText(QStringLiteral("10.2.2.2"));
        QVERIFY(!f.dialog->isSettingsChanged());
        // Row 1 is switched on, so the same text that did not count in row 2 counts here. Each
        // counted edit below is undone before the next one, so every reported change has a single
        // cause.
        f.ipField(1)->setText(QStringLiteral("10.2.2.2"));
        QVERIFY(f.dialog->isSettingsChanged());
        f.ipField(1)->setText(QStringLiteral("10.0.0.1"));
        // The interface counts even for a row that is switched off, unlike its text.
        f.interfaceCombo(4)->setCurrentIndex(1);
        QVERIFY(f.dialog->isSettingsChanged());
        f.interfaceCombo(4)->setCurrentIndex(0);
        f.passwordSwitch(5)->click();
        QVERIFY(f.dialog->isSettingsChanged());
        f.passwordSwitch(5)->click();
        // The odd text in row 2 is still there, and the result is nevertheless unchanged.
        QVERIFY(!f.dialog->isSettingsChanged());
        // Read from the disk (a copy, which no QSettings object has cached), the
        // stored texts still compare equal.
        const QString copy = environment.config(QStringLiteral("copy.ini"));
        // QFile::copy does not overwrite an existing file, which is why the copy is removed at the
        // end.
        QVERIFY(QFile::copy(setFilePath(), copy));
        QSettings reread(copy, QSettings::IniFormat);
        // An INI file stores text only, so a switch read from the disk arrives as a string and not
        // as a bool. This confirms that the comparison below really meets that case.
        QCOMPARE(reread.value(QStringLiteral("srv_ip_ident_on1")).type(), QVariant::String);
        QVERIFY(!f.dialog->isSettingsChanged(reread));
        QFile::remove(copy);
    }

    void aLanguageSwitchKeepsTheChoices()
    {
        Fixture f;
        f.open(false, 5);
        f.identifier()->setCurrentIndex(ServerAccess::ByPassword);
        f.interfaceCombo(3)->setCurrentIndex(1);
        f.passwordField(3)->setText(QStringLiteral("typed"));
        // None of these choices has been saved, so reloading the widgets from the members here
        // would lose them.
        f.dialog->retranslate();
        QCOMPARE(f.identifier()->currentIndex(), 2);
        QCOMPARE(f.pages()->currentIndex(), 2);
        QCOMPARE(f.interfaceCombo(3)->currentIndex(), 1);
        QCOMPARE(f.passwordField(3)->text(), QStringLiteral("typed"));
        // Still three entries: the translated names replace the old ones and are not added to
        // them.
        QCOMPARE(f.identifier()->count(), 3);
    }

    void placeForEachWindowSize()
    {
        Fixture f;
        // One dialog goes through both layouts, so the place has to be worked out at each opening
        // and not just once when the dialog is built.
        for (const bool reduced : {false, true}) {
            environment.writeFile(environment.config(QStringLiteral("prog.ini")),
                                  reduced ? "[General]\nreduce_win_size=true\n" : "[General]\nreduce_win_size=false\n");
            f.open(false, 5);
            QCOMPARE(f.dialog->pos(), reduced ? QPoint(225, 41) : QPoint(235, 150));
        }
        // Without the file the normal place applies. The dialog was last at the reduced place, so
        // this cannot be a leftover position.
        QFile::remove(environment.config(QStringLiteral("prog.ini")));
        f.open(false, 5);
        QCOMPARE(f.dialog->pos(), QPoint(235, 150));
    }
};

// Creates the application object before the test object, so the environment member is constructed
// with an application already running.
QTEST_MAIN(ServerAccessTest)
#include "tst_serveraccess.moc"
