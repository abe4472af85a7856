// The SIM page in the real window: the operator list from opr.ini, the
// selections kept across the profile editor, the PIN check and the network
// modes.
#include "../dialogs/messageanswerer.h"
#include "messagecatcher.h"
#include "toolbarwindow.h"
#include "ui_mainwindow.h"

#include "dialogs/operatorprofiles.h"
#include "dialogs/settingsdialogs.h"

#include <QFileInfo>
#include <memory>
#include <QStandardItemModel>
#include <QtTest>

namespace {

// The list puts "Without operator" at row 0, so these four take rows 1 to 4: row 2 is Beta and row
// 4 is Delta. The deletion cases name their rows by these numbers, so a change of the order here
// shifts what they test. Gamma and Delta have an empty user and password, which a profile may
// have.
const QByteArray fourProfiles("operator:Alpha;user:ua;password:pa;apn:alpha.example;\n"
                              "operator:Beta;user:ub;password:pb;apn:beta.example;\n"
                              "operator:Gamma;user:;password:;apn:gamma.example;\n"
                              "operator:Delta;user:;password:;apn:delta.example;\n");

// The rows are read in list order, so a comparison with an expected list checks their order and
// number too, not just which names are there.
QStringList items(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

} // namespace

// The cases share one window, started once, so a box or button keeps what an earlier case left in
// it. A case that depends on such a state sets it first, mostly by loading its own operator list.
class SimPageTest : public QObject
{
    Q_OBJECT

private:
    TestEnvironment m_environment;
    ClosableWindow *m_window = nullptr;
    Ui_MainWindow *ui = nullptr;

    QString oprPath() const { return m_environment.config(QStringLiteral("opr.ini")); }

    // Puts the given content in opr.ini and lets the window load it. The file is written first, so
    // createOperatorsFile finds it there and leaves its content alone. A failed QVERIFY returns
    // from this helper and not from the calling case, which goes on with the list it had.
    void reloadOperators(const QByteArray &file)
    {
        m_environment.writeFile(oprPath(), file);
        QVERIFY(m_window->createOperatorsFile());
        QVERIFY(m_window->loadOperators());
    }

private slots:
    void initTestCase()
    {
        m_window = startIdleWindow(m_environment);
        ui = probe(m_window).ui();
    }

    void cleanupTestCase() { retireMainWindow(m_window); }

    void missingListIsCreatedOwnerOnly()
    {
        // With the file gone, createOperatorsFile has to write the default list itself, and the
        // permissions checked below are those the program gives a new file.
        QFile::remove(oprPath());
        QVERIFY(m_window->createOperatorsFile());
        QVERIFY(m_window->loadOperators());
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        // The mask holds the six group and other bits, and none may be set: mode 0600 passes,
        // while 0640 fails on ReadGroup. The profiles hold passwords, so the file is for its
        // owner.
        QCOMPARE(QFileInfo(oprPath()).permissions() & others, QFileDevice::Permissions());
        QVERIFY(QFileInfo(oprPath()).permissions() & QFileDevice::ReadOwner);
        const QStringList expected{"Without operator", "Megafon", "Beeline", "Tele2", "MTS", "Fix_megafon",
                                   "Fix_beeline"};
        QCOMPARE(items(ui->comboBox_operator_sim1), expected);
        QCOMPARE(items(ui->comboBox_operator_sim2), expected);
        // The count takes in "Without operator": one row for it and six for the operators make 7.
        QCOMPARE(probe(m_window).editSimProfile()->loadedCount, 7);
        // The records share their index with the rows of the boxes, so record 2 belongs to the
        // third name, Beeline.
        QCOMPARE(probe(m_window).editSimProfile()->operators.at(2).user, QStringLiteral("vorskel"));
    }

    void listFromTheFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("warning");
        QTest::newRow("empty") << QByteArray() << QStringList{"Without operator"} << QString();
        // The second line lacks its apn field. That line alone is dropped, the ones around it
        // still load, and the warning counts lines from 1.
        QTest::newRow("malformed middle line")
                << QByteArray("operator:A;user:;password:;apn:a;\n"
                              "operator:B;user:;password:secret;\n"
                              "operator:C;user:;password:;apn:c;\n")
                << QStringList{"Without operator", "A", "C"} << "opr.ini line 2 is no operator profile";
        // A name may hold a colon, as "B:2" does, so the value runs on to the semicolon. The
        // carriage return before the line feed must not make a line malformed.
        QTest::newRow("UTF-8 names, CR LF") << QByteArray("operator:Мой;user:;password:;apn:a;\r\n"
                                                          "operator:B:2;user:;password:;apn:b;\r\n")
                                             << QStringList{"Without operator", QStringLiteral("Мой"), "B:2"}
                                             << QString();
    }

    void listFromTheFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, expected);
        QFETCH(QString, warning);
        reloadOperators(file);
        QCOMPARE(items(ui->comboBox_operator_sim1), expected);
        QCOMPARE(items(ui->comboBox_operator_sim2), expected);
        QCOMPARE(probe(m_window).editSimProfile()->loadedCount, expected.size());
        const QString log = todaysLog(m_environment);
        if (!warning.isEmpty()) {
            QVERIFY2(log.contains(QStringLiteral("Warning: TVL: ") + warning), qPrintable(log));
            // The skipped line's password stays out of the log.
            QVERIFY(!log.contains(QStringLiteral("secret")));
        }
    }

    // The edit button opens the selected profile; "Without operator" has none.
    void editButtonOnlyForAnOperator()
    {
        reloadOperators(fourProfiles);
        for (int sim = 1; sim <= 2; ++sim) {
            // The two SIMs' widgets differ in the number at the end of their names, so the same
            // steps run for each of them.
            QComboBox *box = m_window->numbered<QComboBox>("comboBox_operator_sim", sim);
            QWidget *edit = m_window->numbered<QWidget>("pushButton_edit_operator", sim);
            box->setCurrentIndex(2);
            // isHidden asks for the button's own state. isVisible would also be false whenever the
            // page around the button is not shown.
            QVERIFY(!edit->isHidden());
            box->setCurrentIndex(0);
            QVERIFY(edit->isHidden());
        }
    }

    void deletionKeepsEachSimOnItsProfile_data()
    {
        QTest::addColumn<int>("sim1");
        QTest::addColumn<int>("sim2");
        QTest::addColumn<int>("editedSim");
        QTest::addColumn<QString>("sim1After");
        QTest::addColumn<QString>("sim2After");
        // SIM 1's Beta at row 2 is deleted, so Delta moves from row 4 to row 3. A SIM 2 box that
        // kept its old row number would point past the end or at a wrong profile.
        QTest::newRow("deleted before the other SIM's") << 2 << 4 << 1 << "Without operator" << "Delta";
        // Gamma at row 3 goes while SIM 1 is on row 1, ahead of the gap, so its row must not move.
        QTest::newRow("deleted after the other SIM's") << 1 << 3 << 2 << "Alpha" << "Without operator";
        QTest::newRow("both SIMs on the deleted") << 3 << 3 << 1 << "Without operator" << "Without operator";
        QTest::newRow("deleted last") << 4 << 2 << 1 << "Without operator" << "Beta";
    }

    void deletionKeepsEachSimOnItsProfile()
    {
        QFETCH(int, sim1);
        QFETCH(int, sim2);
        QFETCH(int, editedSim);
        QFETCH(QString, sim1After);
        QFETCH(QString, sim2After);
        reloadOperators(fourProfiles);
        ui->comboBox_operator_sim1->setCurrentIndex(sim1);
        ui->comboBox_operator_sim2->setCurrentIndex(sim2);
        // A copy taken before the deletion, because the records after the deleted one move down by
        // one place.
        const OperatorProfile kept2 = probe(m_window).editSimProfile()->operators.at(sim2);

        MessageAnswerer answerer(m_window, 1);
        // The press on delete is queued before the editor is opened: click() below comes back with
        // the deletion done, so nothing after it could press a button in the open editor.
        QTimer::singleShot(0, probe(m_window).editSimProfile(), [this] {
            probe(m_window).editSimProfile()->findChild<QAbstractButton *>(QStringLiteral("toolButton_operator_delete"))
                    ->click();
        });
        m_window->numbered<QAbstractButton>("pushButton_edit_operator", editedSim)->click();

        QCOMPARE(answerer.texts.last(), QStringLiteral("The operator has been\ndeleted"));
        // Five rows less the deleted one: "Without operator" and three profiles.
        QCOMPARE(ui->comboBox_operator_sim1->count(), 4);
        QCOMPARE(ui->comboBox_operator_sim1->currentText(), sim1After);
        QCOMPARE(ui->comboBox_operator_sim2->currentText(), sim2After);
        QVERIFY(probe(m_window).editSimProfile()->mode.isEmpty());
        // The record behind the selection is the profile the SIM had.
        if (sim2After != QLatin1String("Without operator"))
            QCOMPARE(probe(m_window).editSimProfile()->operators.at(ui->comboBox_operator_sim2->currentIndex()), kept2);
    }

    void addedProfileGoesToTheSimThatAskedForIt()
    {
        reloadOperators(fourProfiles);
        ui->comboBox_operator_sim1->setCurrentIndex(1);
        // SIM 1 on Alpha and SIM 2 on Beta, so a new profile given to the wrong SIM shows in
        // either box.
        ui->comboBox_operator_sim2->setCurrentIndex(2);
        MessageAnswerer answerer(m_window);
        // Queued ahead of the click that opens the editor, as in the deletion case, to fill in
        // name and APN and press add while it is open.
        QTimer::singleShot(0, probe(m_window).editSimProfile(), [this] {
            EditSimProfile *editor = probe(m_window).editSimProfile();
            editor->findChild<QLineEdit *>(QStringLiteral("lineEdit_operator_add"))->setText(QStringLiteral("Epsilon"));
            editor->findChild<QLineEdit *>(QStringLiteral("lineEdit_apn_add"))->setText(QStringLiteral("eps.example"));
            editor->findChild<QAbstractButton *>(QStringLiteral("toolButton_operator_add"))->click();
        });
        ui->pushButton_add_operator2->click();
        QCOMPARE(ui->comboBox_operator_sim1->currentText(), QStringLiteral("Alpha"));
        QCOMPARE(ui->comboBox_operator_sim2->currentText(), QStringLiteral("Epsilon"));
        // Both flags must be down again, or the next use of the editor would start with this one's
        // SIM and change still noted.
        QVERIFY(!probe(m_window).editSimProfile()->forSim2 && !probe(m_window).editSimProfile()->operatorsChanged);
    }

    void pinCheck_data()
    {
        QTest::addColumn<QString>("pin1");
        QTest::addColumn<QString>("pin2");
        QTest::addColumn<bool>("red1");
        QTest::addColumn<bool>("red2");
        // An empty PIN passes, one to three characters turn that SIM's line red, and from four on
        // it passes.
        QTest::newRow("both empty") << "" << "" << false << false;
        QTest::newRow("four and eight digits") << "1234" << "12345678" << false << false;
        QTest::newRow("three digits") << "123" << "" << true << false;
        QTest::newRow("one digit in SIM 2") << "1234" << "1" << false << true;
        QTest::newRow("both short") << "12" << "123" << true << true;
    }

    void pinCheck()
    {
        QFETCH(QString, pin1);
        QFETCH(QString, pin2);
        QFETCH(bool, red1);
        QFETCH(bool, red2);
        // The PINs are to be checked with both change buttons on. A click toggles, so a button
        // that an earlier row left on is skipped.
        for (QAbstractButton *change : {ui->pushButton_not_change_pin1, ui->pushButton_not_change_pin2}) {
            if (!change->isChecked())
                change->click();
        }
        // SIM 1's line starts red, so a row with a good PIN shows that the check clears an old
        // mark and does not just leave the line as it was.
        ui->line_sim_pin_1->setStyleSheet(QStringLiteral("background-color: rgb(255, 0, 0);"));
        // The check starts from another page: a bad PIN must bring the SIM page to the front, and
        // a good one must leave this page where it is.
        ui->pushButton_settings_phone_no->click();
        ui->lineEdit_pin_sim1->setText(pin1);
        ui->lineEdit_pin_sim2->setText(pin2);

        MessageCatcher catcher(m_window);
        const bool valid = m_window->isSimPinValid();
        QCOMPARE(valid, !red1 && !red2);
        QCOMPARE(ui->line_sim_pin_1->styleSheet().contains(QLatin1String("255, 0, 0")), red1);
        QCOMPARE(ui->line_sim_pin_2->styleSheet().contains(QLatin1String("255, 0, 0")), red2);
        if (valid) {
            QVERIFY(catcher.messages.isEmpty());
            QCOMPARE(shownPage(m_window), QStringLiteral("page_phone_no"));
        } else {
            // One message even when both PINs are short.
            QCOMPARE(catcher.messages.size(), 1);
            QCOMPARE(catcher.messages.first().title, QStringLiteral("Error"));
            QCOMPARE(catcher.messages.first().text, QStringLiteral("PIN must be at least\n4 characters"));
            QCOMPARE(shownPage(m_window), QStringLiteral("page_sim"));
        }
    }

    void pinSwitchesStartOffAndFollowTheirButton()
    {
        // A fresh window, so the start-up state is seen untouched.
        TestEnvironment environment;
        MainWindow *window = startMainWindow(environment);
        // The window is retired even when a QVERIFY returns early. Declared after the environment,
        // it is destroyed before it, so the window never outlives the files it works on.
        const std::unique_ptr<MainWindow, void (*)(MainWindow *)> retired(window, retireMainWindow);
        for (int sim = 1; sim <= 2; ++sim) {
            auto *change = window->numbered<QAbstractButton>("pushButton_not_change_pin", sim);
            auto *pin = window->numbered<QLineEdit>("lineEdit_pin_sim", sim);
            QVERIFY(!change->isChecked());
            QVERIFY(!pin->isEnabled());
            change->click();
            QVERIFY(pin->isEnabled());
        }
        window->enableSimPinChangeButtons(false);
        QVERIFY(!probe(window).ui()->pushButton_not_change_pin1->isEnabled());
        QVERIFY(!probe(window).ui()->pushButton_not_change_pin2->isEnabled());
        window->enableSimPinChangeButtons(true);
        QVERIFY(probe(window).ui()->pushButton_not_change_pin2->isEnabled());
    }

    void networkModes_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("item3GEnabled");
        // Page 0 holds the 4G box and page 1 the 3G box. Model 42 shows the same page as model 7
        // but has row 4 of its box disabled.
        QTest::newRow("4G modem") << 7 << 0 << true;
        QTest::newRow("model 42") << 42 << 0 << false;
        QTest::newRow("3G modem") << 3 << 1 << true;
    }

    void networkModes()
    {
        QFETCH(int, model);
        QFETCH(int, page);
        QFETCH(bool, item3GEnabled);
        // Both boxes start away from row 1, the preferred mode, so a reset can be told from a kept
        // choice: with page 1 the 4G box goes from 2 to 1 and the 3G box stays at 3.
        ui->comboBox_network_mode_3G->setCurrentIndex(3);
        ui->comboBox_network_mode_4G->setCurrentIndex(2);
        // The model code goes in first, because setNetworkModeWidgets decides from it whether row
        // 4 is enabled.
        m_window->setModelCode(model);
        m_window->setNetworkModeWidgets(true, page);
        QCOMPARE(ui->stackedWidget_net_range->currentIndex(), page);
        QVERIFY(ui->stackedWidget_net_range->isEnabled());
        // The hidden page's box goes back to its preferred mode, the shown one keeps its choice.
        QCOMPARE(ui->comboBox_network_mode_4G->currentIndex(), page == 1 ? 1 : 2);
        QCOMPARE(ui->comboBox_network_mode_3G->currentIndex(), page == 1 ? 3 : 1);
        const auto *model4G = qobject_cast<QStandardItemModel *>(ui->comboBox_network_mode_4G->model());
        QCOMPARE(model4G->item(4)->isEnabled(), item3GEnabled);
        // The colour is set along with the enabled state, black or grey, so both have to change
        // together when the model does.
        QCOMPARE(model4G->item(4)->foreground().color(), item3GEnabled ? QColor(0, 0, 0) : QColor(204, 204, 204));

        m_window->setNetworkModeWidgets(false, page);
        QVERIFY(!ui->stackedWidget_net_range->isEnabled());
        QVERIFY(ui->label_network_mode->styleSheet().contains(QLatin1String("204, 204, 204")));
    }
};

TARVELO_MAIN_WINDOW_TEST_MAIN(SimPageTest)
#include "tst_simpage.moc"
