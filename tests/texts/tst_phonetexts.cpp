// The texts of the phone book page in both catalogues and without one.
#include "formtexts.h"

// Checks the phone book page on one shared form. Expected texts go through text_data and text()
// for a sample of the rows, while the group matrix is walked in full by a loop. The last test
// types into fields and applies another language to see which contents survive. Since the form
// lives on between tests, that test also has to clear what a language switch leaves behind.
class PhoneTextsTest : public QObject
{
    Q_OBJECT

    FormTexts form;

private slots:
    void initTestCase() { QVERIFY(form.setUp()); }
    void cleanupTestCase() { form.tearDown(); }

    void text_data()
    {
        FormTexts::addColumns();
        const QString empty;
        FormTexts::addRows("label_phone_no", "text", "Phone No", "Тел. номер");
        FormTexts::addRows("label_phone_no_names", "text", "Note", "Заметка");
        FormTexts::addRows("label_phone_no_2", "text", "Groups of phone numbers", "Группы номеров");
        FormTexts::addRows("label_phone_no", "hint",
                           "Можно ввести мобильные и городские телефонные номера. \nГородской номер необходимо "
                           "указать с кодом страны и кодом города");
        FormTexts::addRows("label_phone_no_names", "hint",
                           "Краткая запись о телефонном номере.\nТекст может содержать цифры, латинские и русские "
                           "буквы в любом регистре, спецсимволы и пробелы. Ограничения по длине: макс. 30 символов");
        FormTexts::addRows("label_phone_no_2", "hint", "Добавить телефонный номер в группу/ы");
        // A "wrapper" row names the style of the markup around the hint, here document, font and
        // size, where a "hint" row gives the words.
        FormTexts::addRows("label_phone_no_2", "wrapper", "document Arial 17px");
        FormTexts::addRows("groupBox_phone_numbers", "title", empty);
        // The first, the second and the last row stand for all fourteen, which repeat the same
        // texts.
        for (int n : {1, 2, 14}) {
            const QString number = QString::number(n);
            FormTexts::addRows("lineEdit_phone_number_" + number, "placeholderText", "Enter phone number",
                               "Введите номер");
            // An input mask would restrict what can be typed, so none may be set in any language.
            FormTexts::addRows("lineEdit_phone_number_" + number, "inputMask", empty);
            FormTexts::addRows("lineEdit_phone_number_name_" + number, "placeholderText", "Enter note",
                               "Введите заметку");
            FormTexts::addRows("toolButton_number_row_group_" + number, "hint", "Выбрать всё");
            FormTexts::addRows("toolButton_number_row_group_" + number, "wrapper", "document MS Shell Dlg 2 8pt");
            FormTexts::addRows("toolButton_number_row_group_" + number, "text", empty);
            // A column button shows its own group number as its caption; the button of a row has
            // no caption and explains itself by its hint.
            FormTexts::addRows("toolButton_number_column_group_" + number, "text", number);
        }
    }

    void text() { form.check(); }

    // The group matrix carries no text in any language.
    void groupBoxesHaveNoText()
    {
        for (const QString &language : {QString(), QStringLiteral("ru"), QStringLiteral("en")}) {
            form.use(language);
            // Covers all 196 boxes in each language. The first number in the name is the phone row
            // and the second the group, so row 3 and group 12 give checkBox_tel3_group_12.
            for (int n = 1; n <= 14; ++n)
                for (int group = 1; group <= 14; ++group) {
                    const QString name = QStringLiteral("checkBox_tel%1_group_%2").arg(n).arg(group);
                    QWidget *box = form.widget(name);
                    // Stops with the missing name before the next line would use a null pointer.
                    QVERIFY2(box, qPrintable(name));
                    // widget() hands back a plain QWidget, which has no text(), so the caption is
                    // read through the property system.
                    QCOMPARE(box->property("text").toString(), QString());
                }
        }
    }

    // Every application empties the numbers and the first note; the other
    // notes keep what they hold.
    void applicationEmptiesTheNumbers()
    {
        // Applied before the fields are filled, so that only the switch to English below can empty
        // them.
        form.use("ru");
        form.ui.lineEdit_phone_number_3->setText(QStringLiteral("+79001234567"));
        form.ui.lineEdit_phone_number_name_1->setText(QStringLiteral("Диспетчер"));
        form.ui.lineEdit_phone_number_name_2->setText(QStringLiteral("Мастер"));
        form.use("en");
        QCOMPARE(form.ui.lineEdit_phone_number_3->text(), QString());
        QCOMPARE(form.ui.lineEdit_phone_number_name_1->text(), QString());
        QCOMPARE(form.ui.lineEdit_phone_number_name_2->text(), QStringLiteral("Мастер"));
        // No language switch empties this note, so without this line the sample text would stay in
        // the shared form for whatever runs next.
        form.ui.lineEdit_phone_number_name_2->clear();
    }
};

QTEST_MAIN(PhoneTextsTest)
#include "tst_phonetexts.moc"
