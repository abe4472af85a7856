// The operator-profile editor: its checks, what it writes to opr.ini and the
// flags it leaves for the SIM page.
#include "dialogfixture.h"
#include "dialogs/editsimprofile.h"
#include "messageanswerer.h"
#include "resources/initresources.h"
#include "testenvironment.h"
#include "unwritable.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

namespace {

// Exact bytes matter here, as the tests compare the whole file. A semicolon closes each field and
// a newline closes each line, and Gamma shows that an empty user and password are still written
// out. Alpha, Beta and Gamma end up as records 1, 2 and 3, because record 0 is taken by the entry
// without an operator.
const QByteArray threeProfiles("operator:Alpha;user:ua;password:pa;apn:alpha.example;\n"
                               "operator:Beta;user:ub;password:pb;apn:beta.example;\n"
                               "operator:Gamma;user:;password:;apn:gamma.example;\n");

// Joins the dialog with an answerer for its message boxes. The base class builds the window before
// the answerer is constructed, so the address passed to it is already valid. yesAnswers is the
// number of questions to be answered with yes; with 0 a question gets no.
struct Fixture : DialogFixture<EditSimProfile>
{
    explicit Fixture(int yesAnswers = 0)
        : answerer(&window, yesAnswers)
    {
    }

    // What the SIM page's loader does with opr.ini.
    void loadRecords()
    {
        QVector<OperatorProfile> profiles;
        OperatorProfiles::readProfiles(OperatorProfiles::filePath(), &profiles);
        // One record more than the file has lines, for the entry put in front below. The count is
        // set before the allocation, which is given no size of its own.
        dialog->operatorCount = OperatorProfiles::countLines(OperatorProfiles::filePath()) + 1;
        dialog->freeOperatorRecords();
        dialog->allocOperatorRecords();
        dialog->loadedCount = 0;
        // Record 0 is the choice of no operator, so the profile on line n of the file lands in
        // record n. With threeProfiles loadedCount ends at 4.
        dialog->operators[dialog->loadedCount++] = OperatorProfile{QStringLiteral("Without operator"), {}, {}, {}};
        for (const OperatorProfile &profile : profiles)
            dialog->operators[dialog->loadedCount++] = profile;
    }

    QLineEdit *field(const char *name) const { return get<QLineEdit>(QLatin1String(name)); }
    QAbstractButton *button(const char *name) const { return get<QAbstractButton>(QLatin1String(name)); }

    // Order of arguments follows a line of opr.ini: operator, user, password, APN. setText emits
    // textChanged but not textEdited, and it cuts the text to the field's maxLength.
    void fillAddPage(const QString &operatorName, const QString &user, const QString &password, const QString &apn)
    {
        field("lineEdit_operator_add")->setText(operatorName);
        field("lineEdit_user_add")->setText(user);
        field("lineEdit_password_add")->setText(password);
        field("lineEdit_apn_add")->setText(apn);
    }

    // Opens the edit page on a record as the SIM page does, and runs the
    // script inside the dialog's modal loop.
    void editRecord(int index, const std::function<void()> &script)
    {
        // Index, mode and position are set before the page opens, since showEditPage does not
        // return until the dialog is closed. The tests rely on this: their scripts capture locals
        // by reference, and the checks after editRecord see the finished state.
        dialog->editIndex = index;
        dialog->mode = QStringLiteral("save");
        dialog->setPosition();
        // Queued before the blocking call, so it fires once the modal loop runs. The script must
        // lead to the dialog closing, by the cross, a save or a delete, or editRecord would hang.
        QTimer::singleShot(0, dialog, script);
        const OperatorProfile &record = dialog->operators.at(index);
        dialog->showEditPage(record.operatorName, record.user, record.password, record.apn);
    }

    // Collects titles and texts of the message boxes in the order they appear, over the whole life
    // of the fixture. A test with two actions therefore sees both messages in one list.
    MessageAnswerer answerer;
};

// A file that cannot be opened yields a marker instead of an empty array, so a test expecting an
// emptied opr.ini fails if the file was removed.
QByteArray oprBytes()
{
    QFile file(OperatorProfiles::filePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

class EditSimProfileTest : public QObject
{
    Q_OBJECT

private:
    TestEnvironment environment;

    // Replaces the whole file. A test that needs other contents than threeProfiles calls this
    // before it builds its records.
    void writeOpr(const QByteArray &bytes) { environment.writeFile(OperatorProfiles::filePath(), bytes); }

private slots:
    // Runs once, ahead of the first init(), which already writes opr.ini; the environment has to
    // be applied and the configuration folder made by then.
    void initTestCase()
    {
        initTarveloResources();
        environment.applyToThisProcess();
        QDir().mkpath(environment.config());
    }

    // Qt Test calls this before each test function and before each row of a data-driven one, so an
    // operator added by one row is gone for the next.
    void init() { writeOpr(threeProfiles); }
    // Also runs after a failed or skipped test, so a folder left unwritable by
    // anUnwritableFolderChangesNothing does not stay that way.
    void cleanup() { makeWritable(environment.config()); }

    void startsOnTheCompactAddPage()
    {
        Fixture f;
        QCOMPARE(f.dialog->size(), QSize(358, 478));
        QCOMPARE(f.dialog->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentIndex(), 0);
        // isHidden() is used because the dialog has not been shown: isVisible() would be false for
        // every child, while isHidden() is true just for widgets hidden explicitly.
        QVERIFY(f.field("lineEdit_device_dns1_add")->isHidden());
        QVERIFY(f.field("lineEdit_device_dns2_add_2")->isHidden());
        QCOMPARE(f.button("toolButton_operator_add")->geometry(), QRect(210, 432, 121, 16));
        QCOMPARE(f.field("lineEdit_operator_add")->maxLength(), 20);
        QCOMPARE(f.field("lineEdit_user_add_2")->maxLength(), 32);
        QCOMPARE(f.field("lineEdit_password_add")->maxLength(), 32);
        QCOMPARE(f.field("lineEdit_apn_add_2")->maxLength(), 64);
        // Typed keys, unlike a check of the property alone, show the limit at work: of 25
        // characters 20 arrive.
        QTest::keyClicks(f.field("lineEdit_operator_add"), QString(25, QLatin1Char('o')));
        QCOMPARE(f.field("lineEdit_operator_add")->text().size(), 20);
        QVERIFY(!f.dialog->operatorsChanged && !f.dialog->addCancelled && !f.dialog->closeRequested);
        QVERIFY(f.dialog->mode.isEmpty());
        // prog.ini is rewritten between two calls on the same dialog, so setPosition() must read
        // the setting anew each time. Normal size comes first and gives (360, 114), then the
        // reduced size gives (350, 21).
        for (const bool reduced : {false, true}) {
            environment.writeFile(environment.config(QStringLiteral("prog.ini")),
                                  reduced ? "[General]\nreduce_win_size=true\n" : "");
            f.dialog->setPosition();
            QCOMPARE(f.dialog->pos(), reduced ? QPoint(350, 21) : QPoint(360, 114));
        }
    }

    void theAddPageChecksItsFields_data()
    {
        QTest::addColumn<QString>("operatorName");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("apn");
        QTest::addColumn<QString>("message");   // empty: added
        const QString fill = QStringLiteral("Fill in the fields:\nOperator and APN.");
        const QString refused = QStringLiteral("Data entry error");
        QTest::newRow("complete") << "Delta" << "ud" << "pd" << "delta.example" << "";
        QTest::newRow("no user, no password") << "Delta" << "" << "" << "delta.example" << "";
        // Letters outside ASCII are accepted in the operator name, while the same kind of text is
        // refused in the user and APN rows below.
        QTest::newRow("cyrillic operator") << QStringLiteral("Дельта") << "" << "" << "delta.example" << "";
        QTest::newRow("no operator") << "" << "u" << "p" << "delta.example" << fill;
        QTest::newRow("no APN") << "Delta" << "u" << "p" << "" << fill;
        // Both rules are broken at once, an empty operator and a Cyrillic user. The expected
        // message is the one about empty fields, which fixes the order of the checks.
        QTest::newRow("empty fields win") << "" << QStringLiteral("юзер") << "p" << "" << fill;
        QTest::newRow("cyrillic APN") << "Delta" << "u" << "p" << QStringLiteral("интернет") << refused;
        QTest::newRow("cyrillic user") << "Delta" << QStringLiteral("юзер") << "p" << "apn" << refused;
        QTest::newRow("tab in password") << "Delta" << "u" << "p\tq" << "apn" << refused;
        // A semicolon ends a field in opr.ini, so a value such as a;b would be cut at the
        // separator when the line is read back. The rule holds for all four fields.
        QTest::newRow("semicolon in APN") << "Delta" << "u" << "p" << "a;b" << refused;
        QTest::newRow("semicolon in user") << "Delta" << "u;v" << "p" << "apn" << refused;
        QTest::newRow("semicolon in password") << "Delta" << "u" << "p;q" << "apn" << refused;
        QTest::newRow("semicolon in operator") << "Del;ta" << "u" << "p" << "apn" << refused;
        // The operator name has a wider range than the other fields, but not an unlimited one: a
        // control character is still refused.
        QTest::newRow("control character in operator") << QStringLiteral("Del\u0007ta") << "u" << "p" << "apn" << refused;
    }

    void theAddPageChecksItsFields()
    {
        QFETCH(QString, operatorName);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, apn);
        QFETCH(QString, message);
        Fixture f;
        f.loadRecords();
        f.dialog->forSim1 = true;
        f.dialog->setPosition();
        // The dialog has to be visible first, or the later checks that it was closed or stayed
        // open would prove nothing.
        f.dialog->show();
        QSignalSpy finished(f.dialog, &QDialog::finished);
        f.fillAddPage(operatorName, user, password, apn);
        f.button("toolButton_operator_add")->click();
        if (message.isEmpty()) {
            // The old bytes must stay untouched in front, with the new line and its newline behind
            // them. The text is compared as UTF-8, which matters for the Cyrillic row.
            QCOMPARE(oprBytes(), threeProfiles + OperatorProfiles::line({operatorName, user, password, apn}).toUtf8() + "\n");
            QCOMPARE(f.answerer.titles, QStringList{QStringLiteral("Add operator")});
            QCOMPARE(f.answerer.texts, QStringList{QStringLiteral("The operator has been\nadded")});
            QVERIFY(f.dialog->operatorsChanged);
            QVERIFY(!f.dialog->addCancelled);
            QVERIFY(f.dialog->closeRequested);
            QVERIFY(f.dialog->forSim1);
            QVERIFY(!f.dialog->isVisible());
            QCOMPARE(finished.count(), 1);
            // A successful add clears the page, so the next use of the dialog starts with empty
            // fields.
            QVERIFY(f.field("lineEdit_apn_add")->text().isEmpty());
        } else {
            QCOMPARE(f.answerer.texts, QStringList{message});
            QCOMPARE(f.answerer.titles, QStringList{QStringLiteral("Error")});
            QCOMPARE(oprBytes(), threeProfiles);
            QVERIFY(f.dialog->isVisible());
            QCOMPARE(finished.count(), 0);
            QVERIFY(!f.dialog->operatorsChanged);
            // After a refusal the entry stays in place for correction, and neither the file nor
            // the flags change.
            QCOMPARE(f.field("lineEdit_apn_add")->text(), apn);
        }
    }

    void theCrossLeavesTheAddPage()
    {
        Fixture f;
        f.dialog->show();
        f.fillAddPage("Delta", "u", "p", "apn");
        QSignalSpy finished(f.dialog, &QDialog::finished);
        f.button("toolButton_close_window")->click();
        // closeRequested is raised by a successful add as well, so addCancelled is what tells the
        // caller that the page was left without adding.
        QVERIFY(f.dialog->addCancelled);
        QVERIFY(f.dialog->closeRequested);
        QVERIFY(!f.dialog->operatorsChanged);
        QCOMPARE(finished.count(), 1);
        QVERIFY(f.field("lineEdit_operator_add")->text().isEmpty());
        QCOMPARE(oprBytes(), threeProfiles);
    }

    // Save is possible only after a change, and only against the loaded record.
    void saveOnlyAfterAChange()
    {
        Fixture f;
        f.loadRecords();
        // Each flag starts with the opposite of its expected value, so the test fails if the
        // script does not run.
        bool enabledAtFirst = true, enabledAfterTyping = false, enabledAfterRestoring = true;
        f.editRecord(2, [&] {
            QAbstractButton *save = f.button("toolButton_operator_save");
            enabledAtFirst = save->isEnabled();
            f.field("lineEdit_user_add_2")->setText(QStringLiteral("other"));
            enabledAfterTyping = save->isEnabled();
            // Beta's stored user is ub. Going to other and back must disable Save again, so the
            // button follows a comparison with the record and not the mere fact that something was
            // typed.
            f.field("lineEdit_user_add_2")->setText(QStringLiteral("ub"));
            enabledAfterRestoring = save->isEnabled();
            f.button("toolButton_close_window_2")->click();
        });
        QVERIFY(!enabledAtFirst);
        QVERIFY(enabledAfterTyping);
        QVERIFY(!enabledAfterRestoring);
        QVERIFY(f.dialog->closeRequested);
        QVERIFY(!f.dialog->operatorsChanged);
        // The mode set by editRecord stays save even though nothing was saved; operatorsChanged is
        // the flag that tells whether the file was altered.
        QCOMPARE(f.dialog->mode, QStringLiteral("save"));
        QCOMPARE(oprBytes(), threeProfiles);
        QCOMPARE(f.dialog->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentIndex(), 0);
    }

    void savingRewritesTheFile()
    {
        Fixture f;
        f.loadRecords();
        // No close is needed in this script, as a successful save ends the modal loop itself.
        f.editRecord(2, [&] {
            f.field("lineEdit_apn_add_2")->setText(QStringLiteral("beta2.example"));
            f.button("toolButton_operator_save")->click();
        });
        // Only the APN of the second line differs. The other profiles keep their bytes and their
        // order, though the whole file is written again.
        QCOMPARE(oprBytes(), QByteArray("operator:Alpha;user:ua;password:pa;apn:alpha.example;\n"
                                        "operator:Beta;user:ub;password:pb;apn:beta2.example;\n"
                                        "operator:Gamma;user:;password:;apn:gamma.example;\n"));
        QCOMPARE(f.answerer.texts, QStringList{QStringLiteral("The operator has been\nchanged")});
        QCOMPARE(f.answerer.titles, QStringList{QStringLiteral("Edit operator")});
        QVERIFY(f.dialog->operatorsChanged);
        QCOMPARE(f.dialog->mode, QStringLiteral("save"));
        QCOMPARE(f.dialog->operators.at(2).apn, QStringLiteral("beta2.example"));
        // The mask 0x7077 keeps the owner, group and other bits and drops 0x0700, Qt's bits for
        // the current user. What is left must be read and write for the owner alone, since the
        // file holds passwords.
        QCOMPARE(QFile::permissions(OperatorProfiles::filePath()) & 0x7077,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // A refused edit shows its message inside the modal loop, which goes on.
    void aRefusedEditKeepsTheDialogOpen()
    {
        Fixture f;
        f.loadRecords();
        bool stillShown = false;
        f.editRecord(1, [&] {
            f.field("lineEdit_apn_add_2")->setText(QStringLiteral("a;b"));
            f.button("toolButton_operator_save")->click();
            // The second look comes 50 ms later, after the click handler has returned. Had the
            // refusal closed the dialog, stillShown would remain false. The inner script also
            // presses the cross, which lets editRecord return.
            QTimer::singleShot(50, f.dialog, [&] {
                stillShown = f.dialog->isVisible();
                f.button("toolButton_close_window_2")->click();
            });
        });
        QVERIFY(stillShown);
        QCOMPARE(f.answerer.texts, QStringList{QStringLiteral("Data entry error")});
        QCOMPARE(oprBytes(), threeProfiles);
    }

    void deletingRecordOneOfThree()
    {
        // One yes is enough for two message boxes: the first is the question, the second just
        // reports the deletion.
        Fixture f(1);
        f.loadRecords();
        f.editRecord(1, [&] { f.button("toolButton_operator_delete")->click(); });
        QCOMPARE(oprBytes(), QByteArray("operator:Beta;user:ub;password:pb;apn:beta.example;\n"
                                        "operator:Gamma;user:;password:;apn:gamma.example;\n"));
        QCOMPARE(f.answerer.texts, (QStringList{QStringLiteral("Do you want to delete\nthis operator?"),
                                                QStringLiteral("The operator has been\ndeleted")}));
        // The records in memory shrink along with the file: loadedCount goes from 4 to 3 and Beta
        // moves from record 2 to record 1, so an index kept from before the deletion now means
        // another profile.
        QCOMPARE(f.dialog->loadedCount, 3);
        QCOMPARE(f.dialog->operators.at(1).operatorName, QStringLiteral("Beta"));
        QCOMPARE(f.dialog->mode, QStringLiteral("delete"));
        QVERIFY(f.dialog->operatorsChanged);
        QVERIFY(f.dialog->closeRequested);
    }

    void deletingTheOnlyProfileEmptiesTheFile()
    {
        writeOpr("operator:Alpha;user:;password:;apn:alpha.example;\n");
        Fixture f(1);
        f.loadRecords();
        f.editRecord(1, [&] { f.button("toolButton_operator_delete")->click(); });
        // The file must still exist with no bytes in it; a missing one would read as the marker
        // from oprBytes(). Only record 0 is left in memory.
        QCOMPARE(oprBytes(), QByteArray());
        QCOMPARE(f.dialog->loadedCount, 1);
    }

    void answeringNoDeletesNothing()
    {
        Fixture f(0);
        f.loadRecords();
        f.editRecord(3, [&] { f.button("toolButton_operator_delete")->click(); });
        QCOMPARE(oprBytes(), threeProfiles);
        QCOMPARE(f.dialog->loadedCount, 4);
        // The mode becomes delete only when a record was really deleted. Answering no leaves it at
        // save, yet the dialog closes all the same, which is what lets editRecord return.
        QCOMPARE(f.dialog->mode, QStringLiteral("save"));
        QVERIFY(!f.dialog->operatorsChanged);
        QVERIFY(f.dialog->closeRequested);
        QVERIFY(!f.dialog->isVisible());
    }

    void theModemsProfileIsAppendedSilently()
    {
        // The last line has no newline on purpose. The append has to add one first, or the new
        // profile would run on in Alpha's line.
        writeOpr("operator:Alpha;user:;password:;apn:alpha.example;");
        Fixture f;
        QSignalSpy finished(f.dialog, &QDialog::finished);
        // Raised beforehand so that the check below can show the append clearing it.
        f.dialog->addCancelled = true;
        // The APN is the third argument and the password the fourth, the reverse of their order in
        // the file. No page is shown, so there is neither a message nor a finished signal, but the
        // flags are set as after an add by hand.
        f.dialog->appendOperatorToFile(QStringLiteral("modemuser"), QStringLiteral("modemuser"),
                                       QStringLiteral("m.example"), QStringLiteral("secret"));
        QCOMPARE(oprBytes(), QByteArray("operator:Alpha;user:;password:;apn:alpha.example;\n"
                                        "operator:modemuser;user:modemuser;password:secret;apn:m.example;\n"));
        QVERIFY(f.dialog->operatorsChanged);
        QVERIFY(!f.dialog->addCancelled);
        QVERIFY(f.dialog->closeRequested);
        QCOMPARE(finished.count(), 0);
        QVERIFY(f.answerer.texts.isEmpty());
    }

    void aProfileThatCannotBeStoredIsSkipped()
    {
        // Static because a Qt message handler is a plain function pointer: the lambda may capture
        // nothing, and a static local can be used without capture.
        static QStringList logged;
        logged.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
                [](QtMsgType, const QMessageLogContext &, const QString &message) { logged << message; });
        Fixture f;
        f.dialog->appendOperatorToFile(QStringLiteral("user"), QStringLiteral("user"), QStringLiteral("a;b"),
                                       QStringLiteral("topsecret"));
        // The former handler is put back before the checks, so that their own output is not
        // swallowed into the list.
        qInstallMessageHandler(previous);
        QCOMPARE(oprBytes(), threeProfiles);
        QVERIFY(!f.dialog->operatorsChanged);
        QCOMPARE(logged.size(), 1);
        // The single log line names the refused APN but must not reveal the password passed in the
        // same call.
        QVERIFY(logged.first().contains(QStringLiteral("a;b")));
        QVERIFY(!logged.first().contains(QStringLiteral("topsecret")));
    }

    void declinedOfferWritesNothing()
    {
        Fixture f(0);
        // Password first, then user, then APN. After a no all three flags stay down, unlike the
        // cross on the add page, which raises addCancelled and closeRequested.
        f.dialog->offerAddOperator(QStringLiteral("p"), QStringLiteral("u"), QStringLiteral("m.example"));
        QCOMPARE(f.answerer.texts, QStringList{QStringLiteral("Do you want to add\nnew operator?")});
        QCOMPARE(f.answerer.titles, QStringList{QStringLiteral("Add new operator")});
        QCOMPARE(oprBytes(), threeProfiles);
        QVERIFY(!f.dialog->operatorsChanged && !f.dialog->addCancelled && !f.dialog->closeRequested);
        f.dialog->hide();
    }

    void acceptedOfferOpensTheFilledAddPage()
    {
        Fixture f(1);
        QString shownUser, shownOperator;
        // Started before offerAddOperator, which blocks while the add page is open. The delay lets
        // the question be answered first. User, password and APN arrive filled in, but the
        // operator name is empty and has to be given before the add can succeed.
        QTimer::singleShot(100, f.dialog, [&] {
            shownUser = f.field("lineEdit_user_add")->text();
            shownOperator = f.field("lineEdit_operator_add")->text();
            f.field("lineEdit_operator_add")->setText(QStringLiteral("Modem"));
            f.button("toolButton_operator_add")->click();
        });
        f.dialog->offerAddOperator(QStringLiteral("p"), QStringLiteral("u"), QStringLiteral("m.example"));
        QCOMPARE(shownUser, QStringLiteral("u"));
        QCOMPARE(shownOperator, QString());
        QCOMPARE(oprBytes(), threeProfiles + "operator:Modem;user:u;password:p;apn:m.example;\n");
        QVERIFY(f.dialog->operatorsChanged);
        QVERIFY(!f.dialog->isVisible());
    }

    void anUnwritableFolderChangesNothing()
    {
        // Some systems or accounts, such as root, can write regardless of permissions; the test is
        // then skipped instead of failing.
        if (!makeUnwritable(environment.config()))
            QSKIP("the configuration folder cannot be made unwritable here");
        Fixture f;
        f.loadRecords();
        f.dialog->show();
        f.fillAddPage("Delta", "u", "p", "delta.example");
        f.button("toolButton_operator_add")->click();
        QCOMPARE(f.answerer.texts, QStringList{QStringLiteral("WARNING:\nError enter data")});
        // A failed add keeps the page open, so the cross has to close it before the edit part
        // begins.
        QVERIFY(f.dialog->isVisible());
        QVERIFY(!f.dialog->operatorsChanged);
        f.button("toolButton_close_window")->click();

        f.editRecord(2, [&] {
            f.field("lineEdit_apn_add_2")->setText(QStringLiteral("beta2.example"));
            f.button("toolButton_operator_save")->click();
        });
        QCOMPARE(f.answerer.texts.size(), 2);
        QCOMPARE(f.answerer.texts.last(), QStringLiteral("WARNING:\nError enter data"));
        // Here the two pages differ: a failed save closes the dialog, and the script needs no
        // cross. operatorsChanged stays false, which tells the caller that there is nothing to
        // reload.
        QVERIFY(!f.dialog->isVisible());
        QVERIFY(!f.dialog->operatorsChanged);
        QCOMPARE(oprBytes(), threeProfiles);
    }
};

QTEST_MAIN(EditSimProfileTest)
#include "tst_editsimprofile.moc"
