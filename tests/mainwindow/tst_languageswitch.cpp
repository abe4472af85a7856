// A language switch while a modem is connected: every value on the pages
// stays, the texts that follow the program's state come in the new language,
// the dialogs follow, and the connection goes on.
#include "modemwindow.h"

#include "dialogs/dialogwindow.h"
#include "dialogs/eventschedule.h"
#include "dialogs/servicemodeaccess.h"
#include "dialogs/tarvelosettings.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>

namespace {

// What the user sees of the pages: every list's choice and the state of each of
// its items, every field's text, the log views' scroll positions. The schedule
// texts of the event rows are language texts and are checked on their own.
QMap<QString, QVariant> pageState(MainWindow *window)
{
    // Entries are keyed by object name, and QMap keeps them sorted, so the comparison walks them
    // alphabetically. Item texts are left out on purpose: they are meant to change with the
    // language, while indexes, flags and typed values are not.
    QMap<QString, QVariant> state;
    Ui_MainWindow *ui = probe(window).ui();
    for (QComboBox *combo : ui->centralWidget->findChildren<QComboBox *>()) {
        // The list starts with the chosen index and the enabled state, followed by the flags of
        // each item, so a list of three items yields five numbers. An item that is added, lost,
        // enabled or disabled by the switch therefore shows up as a difference.
        QVariantList items{combo->currentIndex(), combo->isEnabled()};
        for (int item = 0; item < combo->count(); ++item)
            items << int(combo->model()->flags(combo->model()->index(item, 0)));
        state.insert(combo->objectName(), items);
    }
    for (QLineEdit *edit : ui->centralWidget->findChildren<QLineEdit *>()) {
        // Spin boxes and editable combo boxes hold a line edit of their own, which Qt names alike
        // in each of them, so these would overwrite one another under one key. The spin boxes'
        // texts are recorded by the next loop instead.
        if (qobject_cast<QAbstractSpinBox *>(edit->parentWidget()) || qobject_cast<QComboBox *>(edit->parentWidget())
                || edit->objectName().startsWith(QLatin1String("lineEdit_schedule_event_")))
            continue;
        state.insert(edit->objectName(), edit->text());
    }
    // Date and time fields derive from QAbstractSpinBox too, so their displayed texts are compared
    // as well.
    for (QAbstractSpinBox *spin : ui->centralWidget->findChildren<QAbstractSpinBox *>())
        state.insert(spin->objectName(), spin->text());
    for (QStackedWidget *stack : ui->centralWidget->findChildren<QStackedWidget *>())
        state.insert(stack->objectName(), QVariantList{stack->currentIndex(), stack->isEnabled()});
    for (QAbstractButton *button : ui->centralWidget->findChildren<QAbstractButton *>()) {
        // Plain push buttons have no state to keep. The fold buttons do not keep theirs over a
        // switch: everyValueSurvivesBothWays() expects all eight unchecked afterwards.
        if (button->isCheckable() && !button->objectName().startsWith(QLatin1String("pushButton_fold_unfold_gpio")))
            state.insert(button->objectName(), QVariantList{button->isChecked(), button->isEnabled()});
    }
    // The scroll position belongs to a scroll bar and the signal level to a label, neither of
    // which the loops above reach, so both are added by hand.
    state.insert(QStringLiteral("raw log scroll"), ui->plainTextEdit_logs->verticalScrollBar()->value());
    state.insert(QStringLiteral("label_current_csq"), ui->label_current_csq->text());
    return state;
}

// The first key whose value differs, with both values.
QString firstDifference(const QMap<QString, QVariant> &before, const QMap<QString, QVariant> &after)
{
    // Only the keys of the earlier state are walked. A widget missing from the later state gives
    // an invalid QVariant, which differs from the recorded value and is reported; a key found only
    // in the later state is not.
    for (auto entry = before.cbegin(); entry != before.cend(); ++entry) {
        if (after.value(entry.key()) != entry.value()) {
            QString shown;
            // The temporary QDebug writes into the string and is finished at the end of the
            // statement, so the text is complete when it is returned. Comparing the result with an
            // empty string makes QCOMPARE print the widget and both values on failure.
            QDebug(&shown) << entry.key() << entry.value() << "became" << after.value(entry.key());
            return shown;
        }
    }
    return QString();
}

template<typename T>
T *child(QObject *parent, const char *name)
{
    // The search covers all descendants and gives null unless both type and name match. The
    // callers use the result directly, so the names they pass must be those of the forms.
    return parent->findChild<T *>(QLatin1String(name));
}

} // namespace

// One window and one simulated modem serve all the tests, and each test leaves its language and
// settings behind for the next. A test that needs a certain language therefore starts with
// switchTo(); everyValueSurvivesBothWays() instead relies on the Russian left by initTestCase().
class LanguageSwitchTest : public QObject
{
    Q_OBJECT

    TestEnvironment m_environment;
    // Built from m_environment, so it has to be declared after it; it is then also destroyed
    // before it.
    SimulatedModem m_modem{m_environment};
    MainWindow *m_window = nullptr;
    // False until the first switchTo() has run, which then makes at least one real switch even if
    // the window already reports the wanted language.
    bool m_catalogueInstalled = false;

    Ui_MainWindow *ui() const { return probe(m_window).ui(); }

    void switchLanguage()
    {
        // The slot is called by name and, within one thread, runs to its end before invokeMethod
        // returns, so the checks below see the finished switch. If one of them fails it leaves
        // only this helper; the calling test goes on but is marked as failed.
        QMetaObject::invokeMethod(m_window, "on_pushButton_change_language_clicked");
        QCOMPARE(probe(m_window).currentOperation(), MainWindow::Operation::None);
        QVERIFY(!probe(m_window).retranslating());
    }

    // The window in the given language, whatever it showed before.
    void switchTo(const QString &language)
    {
        // With the window starting in "ru" and "ru" wanted, the first call switches to "en" here
        // and back to "ru" below. Starting in "en", this one switch is enough.
        if (probe(m_window).language() != language || !m_catalogueInstalled)
            switchLanguage();
        m_catalogueInstalled = true;
        // The slot toggles between two languages, so one more switch reaches the wanted one if the
        // first led away from it.
        if (probe(m_window).language() != language)
            switchLanguage();
        QCOMPARE(probe(m_window).language(), language);
    }

    // The operator code as the modem's status reports tell it (operator as
    // six hex digits), once the window has taken it from a poll of its status.
    void setOperatorCode(int code)
    {
        // The code is padded with zeros to six hex digits and put in upper case: 25002 is 0x61AA
        // and is sent as 0061AA.
        QVERIFY(m_modem.setStatus(QStringLiteral("01%10004").arg(code, 6, 16, QLatin1Char('0')).toUpper()));
        m_window->getDeviceStatus();
        // The macro keeps the event loop running while it waits, which lets the modem's answer
        // arrive. If the window already holds this code, it passes at once.
        QTRY_COMPARE_WITH_TIMEOUT(probe(m_window).operatorCode(), code, 30000);
    }

    // Every value that a language switch rewrites, set as a user would.
    void setFixture()
    {
        // Makes GPIO1 an output. The later check that item 1 of comboBox_change_sim_on_gpio is
        // disabled depends on this choice.
        ui()->comboBox_direction_gpio1->setCurrentIndex(1);
        ui()->comboBox_gpio1_oper_alg_out->setCurrentIndex(2);
        // Index 0 stands for seven data bits, which fixes the parity list of the same port: the
        // test later expects parity index 1 with item 0 disabled.
        ui()->comboBox_data_bits_232->setCurrentIndex(0);
        ui()->comboBox_data_bits_485->setCurrentIndex(1);
        ui()->comboBox_parity_485->setCurrentIndex(2);
        ui()->comboBox_baud_rate_485->setCurrentIndex(7);
        const MainWindowProbe look = probe(m_window);
        // Rows already read from the modem count too, so rows are added only up to three. The
        // lists below are indexed from zero: row 1 is element 0.
        while (look.eventCount() < 3)
            m_window->addEvent();
        // Row 1 a watchdog, row 2 a GPIO action, row 3 a SIM switch that keeps
        // a GPIO action chosen earlier.
        look.eventTypeCombos()[0]->setCurrentIndex(3);
        look.eventTypeCombos()[1]->setCurrentIndex(4);
        look.eventGpioCombos()[1]->setCurrentIndex(11);
        // The type goes to 4 first so that a GPIO action can be picked, then to 0 for the SIM
        // switch. The action at index 6 stays behind in a list the final type does not use, and it
        // must survive the switch as well.
        look.eventTypeCombos()[2]->setCurrentIndex(4);
        look.eventGpioCombos()[2]->setCurrentIndex(6);
        look.eventTypeCombos()[2]->setCurrentIndex(0);
        look.eventSimCombos()[2]->setCurrentIndex(1);
        // Index 3 is used below, and an index beyond the end would clear a combo box's choice
        // instead of making one.
        QVERIFY(ui()->comboBox_operator_sim1->count() > 3);
        ui()->comboBox_operator_sim1->setCurrentIndex(2);
        ui()->comboBox_operator_sim2->setCurrentIndex(3);
        ui()->lineEdit_pin_sim1->setText(QStringLiteral("1234"));
        ui()->lineEdit_pin_sim2->setText(QStringLiteral("87654321"));
        // A click toggles the button, so it is made only when needed; the button ends up checked
        // from either starting state.
        if (!ui()->pushButton_change_service_mode_password->isChecked())
            ui()->pushButton_change_service_mode_password->click();
        ui()->lineEdit_service_mode_password->setText(QStringLiteral("a1b2c3"));
        ui()->lineEdit_sms_counter_value->setText(QStringLiteral("17"));
        // Cyrillic text typed by the user is data, not interface text, and has to stay as it is in
        // the English window too.
        ui()->lineEdit_phone_number_name_3->setText(QStringLiteral("Склад"));
        ui()->lineEdit_sms_text->setText(QStringLiteral("Тревога"));
        ui()->comboBox_wait_gpio2_passive_6->setCurrentIndex(1);
        ui()->label_current_csq->setText(QStringLiteral("23 (74%)"));
        // The operator names checked after each switch, "Megafon" and "Мегафон", belong to this
        // code.
        setOperatorCode(25002);
        ui()->pushButton_fold_unfold_gpio2->click();
    }

private slots:
    void initTestCase()
    {
        // The modem's own log lines name an operator too: the tests set it.
        m_modem.setLiveInterval(3600000);
        QVERIFY(m_modem.start());
        m_window = startMainWindow(m_environment);
        // The switch goes between the build's own catalogues.
        QCOMPARE(probe(m_window).ruTranslationPath(), QStringLiteral(":/resources/translations/tarvelo_ru_201016.qm"));
        QCOMPARE(probe(m_window).enTranslationPath(), QStringLiteral(":/resources/translations/tarvelo_en_201016.qm"));
        // Reading the settings needs the finished connection, so the test waits for it here first.
        QTRY_VERIFY_WITH_TIMEOUT(isFullyConnected(m_window), connectTimeoutMs);
        // Compared as a whole, so any additional message during the first read fails the test.
        // Later tests look only at the ending.
        QCOMPARE(readSettings(m_window), QStringLiteral("Reading settings\nSettings were successfully read"));
        switchTo(QStringLiteral("ru"));
    }

    void cleanupTestCase() { retireMainWindow(m_window); }

    void everyValueSurvivesBothWays()
    {
        setFixture();
        const QMap<QString, QVariant> before = pageState(m_window);
        const QString model = ui()->lineEdit_device_name->text();
        // A dash would mean that no device name has been shown yet, and comparing it after the
        // switch would prove nothing.
        QVERIFY(model != QLatin1String("-"));
        // Reads as an implication: if the settings count as changed, the write button must be
        // checked.
        QVERIFY(!probe(m_window).settingsChanged() || ui()->pushButton_write_settings->isChecked());
        // The order matters, because the window is Russian at this point and each pass makes one
        // switch. Both passes compare with the same first snapshot, so the second also proves that
        // the way back restores everything.
        for (const QString &language : {QStringLiteral("en"), QStringLiteral("ru")}) {
            switchLanguage();
            QCOMPARE(probe(m_window).language(), language);
            QCOMPARE(firstDifference(before, pageState(m_window)), QString());
            QCOMPARE(ui()->lineEdit_device_name->text(), model);
            const bool english = language == QLatin1String("en");
            QCOMPARE(ui()->label_current_operator->text(), english ? QStringLiteral("Megafon") : QStringLiteral("Мегафон"));
            QCOMPARE(ui()->comboBox_operator_sim1->itemText(0), english ? QStringLiteral("Not choosen") : QStringLiteral("Не выбран"));
            // The axis of the plot is no widget, so its label has to be checked separately from
            // the page state.
            QCOMPARE(ui()->customPlot->xAxis->label(), english ? QStringLiteral("Time, s") : QStringLiteral("Время, сек"));
            // The parity of seven data bits stays the only one offered; the
            // output line cannot switch the SIM.
            QCOMPARE(ui()->comboBox_parity_232->currentIndex(), 1);
            QCOMPARE(ui()->comboBox_parity_232->model()->flags(ui()->comboBox_parity_232->model()->index(0, 0)),
                     Qt::NoItemFlags);
            QCOMPARE(ui()->comboBox_change_sim_on_gpio->model()->flags(ui()->comboBox_change_sim_on_gpio->model()->index(1, 0))
                             & Qt::ItemIsEnabled,
                     Qt::ItemFlags());
            for (int line = 1; line <= 8; ++line)
                QVERIFY(!child<QAbstractButton>(m_window, qPrintable(QStringLiteral("pushButton_fold_unfold_gpio%1").arg(line)))
                                 ->isChecked());
            // The dialogs speak the new language.
            QCOMPARE(child<QLabel>(probe(m_window).serviceModeAccess(), "label_device_operator_add")->text(),
                     english ? QStringLiteral("ENTER PASSWORD") : QStringLiteral("ВВЕДИТЕ ПАРОЛЬ"));
            QCOMPARE(child<QLabel>(probe(m_window).tarveloSettings(), "label_reduce_win")->text(),
                     english ? QStringLiteral("Reduce window") : QStringLiteral("Уменьшить окно"));
            QCOMPARE(ui()->pushButton_read_settings->toolTip(),
                     english ? QStringLiteral("Read settings from modem") : QStringLiteral("Считать настройки с модема"));
        }
    }

    // Right after a switch the connection is the same: a read and a write
    // reach the modem at once.
    void readAndWriteWorkAtOnce()
    {
        // Starting from English makes the next switch lead to Russian, which is why the write
        // below is expected to report in Russian.
        switchTo(QStringLiteral("en"));
        QVERIFY(probe(m_window).connected());
        QVERIFY(readSettings(m_window).endsWith(QLatin1String("\nSettings were successfully read")));
        switchLanguage();
        QVERIFY(m_modem.mark());
        // Created before the click so that it is in place when the messages appear. The result is
        // read straight after the click, without waiting.
        MessageDriver driver(m_window);
        ui()->pushButton_write_settings->click();
        QVERIFY2(driver.last().contains(QStringLiteral("Настройки успешно записаны")), qPrintable(driver.messages.join('|')));
        QVERIFY(m_modem.written().contains(QByteArrayLiteral("port_set1")));
    }

    // Qt's own dialogs, the file dialog of the open button here, speak the
    // window's language and switch with it.
    void fileDialogsFollowTheLanguage()
    {
        // The click returns only once the modal dialog has closed, so a timer running inside the
        // dialog's own event loop has to read the button text and close it. Without reject() the
        // test would hang.
        const auto cancelOfOpenDialog = [this] {
            QString cancel;
            QTimer peek;
            peek.setInterval(20);
            connect(&peek, &QTimer::timeout, [&cancel] {
                // The timer may fire before the dialog is up, when there is no modal widget or a
                // different one; the cast then gives null and the next tick tries again.
                if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                    // This works on Qt's own widget dialog, which has a button box; a native file
                    // dialog would have none to find.
                    cancel = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->text();
                    dialog->reject();
                }
            });
            peek.start();
            ui()->pushButton_open_settings->click();
            return cancel;
        };
        switchTo(QStringLiteral("ru"));
        QCOMPARE(cancelOfOpenDialog(), QStringLiteral("Отмена"));
        switchLanguage();
        QCOMPARE(cancelOfOpenDialog(), QStringLiteral("Cancel"));
    }

    void operatorNameFollowsTheLanguage_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("english");
        QTest::newRow("known operator") << 25002 << QStringLiteral("Мегафон") << QStringLiteral("Megafon");
        QTest::newRow("no code") << 0 << QStringLiteral("Нет данных") << QStringLiteral("No data");
        // A code without a known name is shown as its number, so both languages give the same
        // text.
        QTest::newRow("unknown code") << 26201 << QStringLiteral("26201") << QStringLiteral("26201");
    }

    void operatorNameFollowsTheLanguage()
    {
        QFETCH(int, code);
        QFETCH(QString, russian);
        QFETCH(QString, english);
        // The code is set while the window is English, so the Russian name can only come from the
        // switch that follows, and the English one from the switch back.
        switchTo(QStringLiteral("en"));
        setOperatorCode(code);
        switchLanguage();
        QCOMPARE(ui()->label_current_operator->text(), russian);
        switchLanguage();
        QCOMPARE(ui()->label_current_operator->text(), english);
    }

    // Every row's schedule text is written anew from its schedule in the new
    // language: all 32 rows, read from the modem.
    void scheduleTextsOfAllRows()
    {
        switchTo(QStringLiteral("en"));
        for (int row = 0; row < 32; ++row) {
            // Row index 30 becomes rtc_event31 with "1,0,3,0,6,30": 30 % 7 + 1 is day 3, 30 % 24
            // is hour 6, and the minute is 30. Its text must then start with "Wed/" or "Ср/" and
            // contain "06:30". The minute differs in each row, so swapped rows are noticed.
            QVERIFY(m_modem.setSetting(QStringLiteral("rtc_event%1").arg(row + 1),
                                       QStringLiteral("1,0,%1,0,%2,%3").arg(row % 7 + 1).arg(row % 24).arg(row)));
        }
        QVERIFY(readSettings(m_window).endsWith(QLatin1String("\nSettings were successfully read")));
        // Checked before the loops index the schedule fields up to row 31.
        QCOMPARE(probe(m_window).eventCount(), 32);
        const QStringList russianDays = {QStringLiteral("Пн/"), QStringLiteral("Вт/"), QStringLiteral("Ср/"), QStringLiteral("Чт/"),
                                         QStringLiteral("Пт/"), QStringLiteral("Сб/"), QStringLiteral("Вс/")};
        const QStringList englishDays = {QStringLiteral("Mon/"), QStringLiteral("Tue/"), QStringLiteral("Wed/"), QStringLiteral("Thu/"),
                                         QStringLiteral("Fri/"), QStringLiteral("Sat/"), QStringLiteral("Sun/")};
        // The window is English here, so the first switch brings the Russian names and the second
        // the English ones.
        for (const QStringList &days : {russianDays, englishDays}) {
            switchLanguage();
            for (int row = 0; row < 32; ++row) {
                const QString text = probe(m_window).eventScheduleEdits()[row]->text();
                QVERIFY2(text.startsWith(days.at(row % 7)), qPrintable(QStringLiteral("row %1: %2").arg(row + 1).arg(text)));
                QVERIFY2(text.contains(QStringLiteral("%1:%2").arg(row % 24, 2, 10, QLatin1Char('0')).arg(row, 2, 10, QLatin1Char('0'))),
                         qPrintable(text));
            }
        }
    }

    void ignoredWhileBusy()
    {
        const QString language = probe(m_window).language();
        // Holds the window in a read operation until the end of the test. The slot is invoked
        // directly because switchLanguage() expects the window to be idle afterwards.
        const MainWindow::OperationScope reading(m_window, MainWindow::Operation::Read);
        QMetaObject::invokeMethod(m_window, "on_pushButton_change_language_clicked");
        QCOMPARE(probe(m_window).language(), language);
        QCOMPARE(probe(m_window).currentOperation(), MainWindow::Operation::Read);
    }
};

TARVELO_MAIN_WINDOW_TEST_MAIN(LanguageSwitchTest)
#include "tst_languageswitch.moc"
