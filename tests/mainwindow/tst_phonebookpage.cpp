// The phone-book page in the real window: the "+" of the number fields and
// their cursor, the names' cursor, the row and column toggles and the check
// for repeated numbers.
#include "messagecatcher.h"
#include "toolbarwindow.h"
#include "ui_mainwindow.h"

#include <QtTest>

namespace {

// Focus changes as the application's event filter sees them.
void focus(QWidget *field, QEvent::Type type)
{
    QFocusEvent event(type, Qt::MouseFocusReason);
    QApplication::sendEvent(field, &event);
}

bool isMarked(const QLineEdit *field)
{
    return field->styleSheet().contains(QLatin1String("border-color: rgb(255, 0, 0)"));
}

} // namespace

class PhoneBookPageTest : public QObject
{
    Q_OBJECT

private:
    TestEnvironment m_environment;
    ClosableWindow *m_window = nullptr;
    Ui_MainWindow *ui = nullptr;

    QLineEdit *number(int n) const { return m_window->numbered<QLineEdit>("lineEdit_phone_number_", n); }
    QAbstractButton *box(int n, int group) const
    {
        return m_window->formChild<QAbstractButton>(QStringLiteral("checkBox_tel%1_group_%2").arg(n).arg(group));
    }

private slots:
    void initTestCase()
    {
        m_window = startIdleWindow(m_environment);
        ui = probe(m_window).ui();
    }

    void cleanupTestCase() { retireMainWindow(m_window); }

    void init()
    {
        for (int n = 1; n <= 14; ++n)
            number(n)->clear();
    }

    // The lone "+" counts as an edit while it is shown and goes when the
    // field is left; the marker follows.
    void plusOnFocusGoneOnLeaving()
    {
        QLineEdit *field = number(4);
        m_window->activateCheckChangedSet();
        QVERIFY(!ui->pushButton_write_settings->isChecked());
        QCOMPARE(field->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

        focus(field, QEvent::FocusIn);
        QCOMPARE(field->text(), QStringLiteral("+"));
        QCOMPARE(field->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        QCOMPARE(field->cursorPosition(), 1);
        QVERIFY(ui->pushButton_write_settings->isChecked());
        field->setCursorPosition(0);
        QCOMPARE(field->cursorPosition(), 1);

        focus(field, QEvent::FocusOut);
        QCOMPARE(field->text(), QString());
        QCOMPARE(field->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QVERIFY(!ui->pushButton_write_settings->isChecked());

        // With digits the cursor moves freely, nothing goes before the "+",
        // and the number stays when the field is left.
        focus(field, QEvent::FocusIn);
        QTest::keyClicks(field, QStringLiteral("79001234567"));
        QCOMPARE(field->text(), QStringLiteral("+79001234567"));
        field->setCursorPosition(0);
        QCOMPARE(field->cursorPosition(), 0);
        QTest::keyClicks(field, QStringLiteral("5"));
        QCOMPARE(field->text(), QStringLiteral("+79001234567"));
        field->end(false);
        QTest::keyClicks(field, QString(20, QLatin1Char('1')));
        QCOMPARE(field->text().size(), 20);
        focus(field, QEvent::FocusOut);
        QCOMPARE(field->text().size(), 20);
        QCOMPARE(field->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        QVERIFY(ui->pushButton_write_settings->isChecked());

        // Other fields are left alone.
        focus(ui->lineEdit_ping_ip1, QEvent::FocusIn);
        QVERIFY(ui->lineEdit_ping_ip1->text() != QLatin1String("+"));
    }

    void leavingANameShowsItsBeginning()
    {
        QLineEdit *name = ui->lineEdit_phone_number_name_3;
        name->setText(QStringLiteral("A rather long name of a person"));
        name->setCursorPosition(name->text().size());
        focus(name, QEvent::FocusOut);
        QCOMPARE(name->cursorPosition(), 0);
    }

    // A full number is wider than its field; whenever the field has no focus
    // it shows the number's start, whether the user typed it or it was read.
    void aLongNumberShowsItsStartWithoutTheFocus()
    {
        QLineEdit *field = number(5);
        const QString full = QStringLiteral("+7912345678901234567");
        QVERIFY(field->fontMetrics().horizontalAdvance(full) > field->width());
        field->setText(full);   // as reading the settings fills it
        QCOMPARE(field->cursorPosition(), 0);
        QVERIFY(field->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() < field->width() / 4);

        focus(field, QEvent::FocusIn);
        field->setCursorPosition(field->text().size());
        QVERIFY(field->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() > field->width() / 2);
        focus(field, QEvent::FocusOut);
        QCOMPARE(field->text(), full);
        QCOMPARE(field->cursorPosition(), 0);
        QVERIFY(field->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() < field->width() / 4);
    }

    void duplicates_data()
    {
        QTest::addColumn<QStringList>("numbers"); // from number 1 on
        QTest::addColumn<QList<int>>("marked");
        const QString a = QStringLiteral("+79001112233");
        const QString b = QStringLiteral("+79004445566");
        QTest::newRow("2, 5 and 9 equal") << QStringList{b, a, "", "", a, b + "7", "", "", a} << QList<int>{5, 9};
        QTest::newRow("two pairs") << QStringList{a, b, a, b} << QList<int>{3, 4};
        QTest::newRow("empty fields") << QStringList{"", a, "", b, ""} << QList<int>{};
        QTest::newRow("trailing blank differs") << QStringList{a, a + " "} << QList<int>{};
        QTest::newRow("14 equals 1") << (QStringList{a} + QVector<QString>(12).toList() + QStringList{a})
                                     << QList<int>{14};
    }

    void duplicates()
    {
        QFETCH(QStringList, numbers);
        QFETCH(QList<int>, marked);
        // A mark of an earlier check goes with the next one.
        ui->lineEdit_phone_number_12->setStyleSheet(
                QStringLiteral("QLineEdit {border-bottom: 1px solid gray;border-color: rgb(255, 0, 0);}"));
        for (int n = 1; n <= numbers.size(); ++n)
            number(n)->setText(numbers.at(n - 1));
        ui->pushButton_settings_sim->click();

        MessageCatcher catcher(m_window);
        QCOMPARE(m_window->hasDuplicatePhoneNumbers(), !marked.isEmpty());
        for (int n = 1; n <= 14; ++n)
            QVERIFY2(isMarked(number(n)) == marked.contains(n), qPrintable(QString::number(n)));
        if (marked.isEmpty()) {
            QVERIFY(catcher.messages.isEmpty());
            QCOMPARE(ui->stackedWidget_settings->currentWidget(), ui->page_sim);
        } else {
            QCOMPARE(catcher.messages.size(), 1);
            QCOMPARE(catcher.messages.first().title, QStringLiteral("Error"));
            QCOMPARE(catcher.messages.first().text, QStringLiteral("Two or more identical\nphone numbers are entered"));
            QCOMPARE(ui->stackedWidget_settings->currentWidget(), ui->page_phone_no);
        }
    }

    void rowAndColumnToggles()
    {
        m_window->activateCheckChangedSet();
        QAbstractButton *row3 = ui->toolButton_number_row_group_3;
        QAbstractButton *column7 = ui->toolButton_number_column_group_7;
        const bool rowWas = row3->isChecked();
        row3->click();
        for (int group = 1; group <= 14; ++group)
            QCOMPARE(box(3, group)->isChecked(), !rowWas);
        QCOMPARE(box(4, 1)->isChecked(), false);
        QVERIFY(ui->pushButton_write_settings->isChecked());

        // The toggle alternates by itself, whatever single boxes show.
        box(3, 2)->click();
        row3->click();
        for (int group = 1; group <= 14; ++group)
            QCOMPARE(box(3, group)->isChecked(), rowWas);
        QVERIFY(!ui->pushButton_write_settings->isChecked());

        row3->click();
        column7->click();
        for (int n = 1; n <= 14; ++n)
            QCOMPARE(box(n, 7)->isChecked(), column7->isChecked());
        QCOMPARE(box(3, 6)->isChecked(), !rowWas);
    }
};

TARVELO_MAIN_WINDOW_TEST_MAIN(PhoneBookPageTest)
#include "tst_phonebookpage.moc"
