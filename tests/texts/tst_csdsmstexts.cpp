// The texts of the CSD and SMS pages in both catalogues and without one.
#include "formtexts.h"

#include "app/listvalues.h"

// Checks the words, hints and hint markup of two pages of a form against a table of expected
// values. text_data() fills the table with rows naming a widget, what to read from it and one to
// three expected values; text() then has form.check() compare one row at a time. The other two
// tests go past the wording: one ties the group list to the value conversion in ListValues, the
// other shows that switching the language overwrites edited fields. All share one FormTexts, which
// initTestCase() has to set up before a widget is read.
class CsdSmsTextsTest : public QObject
{
    Q_OBJECT

    FormTexts form;

private slots:
    void initTestCase() { QVERIFY(form.setUp()); }
    void cleanupTestCase() { form.tearDown(); }

    void text_data()
    {
        // Each row lists its expected values in the order no catalogue, Russian, English. A single
        // value holds for all three; with two, the English catalogue is expected to give the same
        // words as the form without one.
        FormTexts::addColumns();
        const QString empty;
        QStringList groups;
        // Gives "1" to "14", so item 0 reads "1" and item 13 reads "14";
        // csdGroupItemsNameTheirValue() relies on this shift by one.
        for (int n = 1; n <= 14; ++n)
            groups << QString::number(n);

        // CSD page.
        FormTexts::addRows("label_csd_interface", "text", "Interface:", "Интерфейс:");
        FormTexts::addRows("label_phone_number_csd", "text", "Phone groups:", "Группа номеров:");
        FormTexts::addRows("label_id_settings_main_2", "text", "CSD");
        FormTexts::addRows("label_phone_number_any", "text", "Any phone number", "Любой телефонный номер");
        FormTexts::addRows("comboBox_phone_number_csd", "items", groups);
        // The two interface lists hold the same three choices in a different order: index 0 is
        // RS485 here and RS485+RS232 in the next box. An index taken from one box therefore means
        // something else in the other.
        FormTexts::addRows("comboBox_csd_interface", "items", QStringList{"RS485", "RS232", "RS485+RS232"});
        FormTexts::addRows("comboBox_csd_interface_2", "items", QStringList{"RS485+RS232", "RS485", "RS232"});
        FormTexts::addRows("label_csd_interface", "hint",
                           "Интерфейс, по которому модем обменивается данными с внешним устройством (со счётчиком)."
                           "\n\nНастройка неактивна, если включена настройка \"Параллельный режим\", т.\u00a0е. обмен "
                           "данными происходит по двум интерфейсам одновременно. Чтобы выбрать только один интерфейс "
                           "для обмена данными (RS232 или RS485), выключите настройку \"Параллельный режим\" во "
                           "вкладке \"Интерфейсы\"");
        FormTexts::addRows("label_phone_number_csd", "hint",
                           "Принимать CSD-вызовы с телефонных номеров выбранной группы. \n\nCSD-вызовы с телефонных "
                           "номеров, которые не входят в указанную группу, отклоняются.\n\nГруппу телефонных номеров "
                           "необходимо настроить во вкладке \"Тел. номера\"");
        // The wrapper rows look at the markup around a hint, not at its words, so a hint that
        // keeps its wording but loses its font setting is still caught.
        FormTexts::addRows("label_id_settings_main_2", "wrapper", "document Arial 19px");
        FormTexts::addRows("label_phone_number_any", "hint", "Принимать CSD-вызовы с любого телефонного номера");
        FormTexts::addRows("comboBox_csd_interface", "hint",
                           "Для работы с RS232 и RS485 в параллельном режиме включите настройку \"Параллельный "
                           "режим\" во вкладке \"Интерфейсы\"");
        FormTexts::addRows("comboBox_csd_interface_2", "wrapper", "span 10pt");
        FormTexts::addRows("page_parallel_csd", "toolTip", empty);
        // The words are on separate labels, such as label_phone_number_any for
        // checkBox_phone_number_any, so the check boxes' own texts stay empty in every language.
        FormTexts::addRows("checkBox_csd_enable", "text", empty);
        FormTexts::addRows("checkBox_phone_number_any", "text", empty);
        FormTexts::addRows("groupBox_csd", "title", empty);

        // SMS page.
        FormTexts::addRows("label_add_sms_counter", "text", "Add SMS counter", "Добавить счетчик SMS");
        FormTexts::addRows("label_sms", "text", "Incoming SMS", "Входящие SMS");
        FormTexts::addRows("label_sms_add_time", "text", "Add time", "Добавить время");
        FormTexts::addRows("label_sms_text", "text", "SMS header:", "Заголовок SMS:");
        FormTexts::addRows("lineEdit_sms_text", "text", "ORV");
        FormTexts::addRows("lineEdit_sms_text", "placeholderText", "Enter SMS header", "Введите SMS заголовок");
        FormTexts::addRows("label_sms_resending_timeout", "text", "SMS resending timeout, min:",
                           "Повторная отправка SMS, мин:");
        FormTexts::addRows("label_sms_counter_value", "text", "SMS counter value:", "Счетчик SMS:");
        FormTexts::addRows("label_sms_password", "text", "SMS password:", "Пароль для SMS:");
        FormTexts::addRows("lineEdit_sms_password", "text", empty);
        FormTexts::addRows("lineEdit_sms_password", "placeholderText", "Enter SMS password", "Введите пароль для SMS");
        // All three values are needed because the English catalogue rewords this label: without a
        // catalogue it reads "Add extension", with the English one "Add trigger front".
        FormTexts::addRows("label_add_extention_for_gpio", "text", "Add extension\nfor GPIO event",
                           "Добавить фронт\nсрабатывания по GPIO", "Add trigger front\non GPIO");
        FormTexts::addRows("label_sms_password_change", "text", "Change password", "Изменить пароль");
        FormTexts::addRows("label_sms_2", "text", "Outgoing SMS", "Исходящие SMS");
        FormTexts::addRows("lineEdit_sms_counter_value", "text", "0");
        FormTexts::addRows("pushButton_reset_sms_counter_value", "text", "RESET COUNTER", "СБРОС СЧЕТЧИКА");
        FormTexts::addRows("label_sms", "hint",
                           "С помощью SMS-команд можно:\n• изменить состояние GPIO;\n• включить или выключить ждущий "
                           "режим;\n• перезагрузить модем;\n• подключить модем к удалённому серверу;\n• настроить модем "
                           "АТ-командами");
        FormTexts::addRows("label_sms", "wrapper", "document Arial 19px");
        FormTexts::addRows("label_sms_password", "hint",
                           "В начале SMS нужно указать заданный пароль или пароль сервисного режима. В SMS с "
                           "AT-командами используйте пароль сервисного режима.\n\nВНИМАНИЕ! Пароль для SMS не "
                           "считывается с модема и не сохраняется в файл с настройками");
        FormTexts::addRows("lineEdit_sms_password", "hint",
                           "Пароль может содержать цифры и латинские буквы с учетом регистра. Ограничения по длине: "
                           "мин. 4 символа, макс. 6 символов");
        FormTexts::addRows("lineEdit_sms_password", "wrapper", "span 10pt");
        // The blank before the first line break and the break at the very end belong to the
        // expected string, so tidying them up here changes what is compared.
        FormTexts::addRows("label_sms_password_change", "hint",
                           "Активируйте, чтобы изменить пароль для входящих SMS-команд. \nПароль по умолчанию 1738\n");
        FormTexts::addRows("label_sms_2", "hint",
                           "Модем отправит SMS, если:\n• изменился IP-адрес SIM-карты (вкладка \"Соединения\");\n"
                           "• возникла ошибка подключения (вкладка \"Контроль связи\");\n• изменилось состояние "
                           "выводов GPIO (вкладка \"GPIO\")");
        FormTexts::addRows("label_add_extention_for_gpio", "hint",
                           "Добавить в текст SMS метку об изменении состояния GPIO:\n• 1 - по переднему фронту, сигнал "
                           "на GPIO перешёл из 0 в 1;\n• 0 - по заднему фронту, сигнал на GPIO перешёл из 1 в 0");
        FormTexts::addRows("pushButton_reset_sms_counter_value", "hint",
                           "Обнулить счетчик исходящих SMS. \nДля этого подключите модем к ПК через USB-кабель и "
                           "нажмите эту кнопку");
        FormTexts::addRows("pushButton_reset_sms_counter_value", "wrapper", "document Arial 15px");
        for (const char *name : {"checkBox_sms_add_time", "checkBox_add_sms_counter", "checkBox_add_extention_for_gpio",
                                 "checkBox_sms_password_change"})
            FormTexts::addRows(name, "text", empty);
        FormTexts::addRows("groupBox_sms", "title", empty);
    }

    void text() { form.check(); }

    // The group box names group i + 1 at item i, which is what at$csd_set=
    // carries while CSD is on for one group.
    void csdGroupItemsNameTheirValue()
    {
        QComboBox *box = form.ui.comboBox_phone_number_csd;
        // Compared first because the loop takes its limit from the box: with an empty list it
        // would check nothing and pass.
        QCOMPARE(box->count(), ListValues::phoneGroupCount);
        // For i = 4 the item reads "5", and the conversion has to return 5 as well.
        for (int i = 0; i < box->count(); ++i)
            QCOMPARE(box->itemText(i).toInt(), ListValues::csdCallsValue({true, false, i}));
    }

    // Every application puts the form's values back into the SMS fields.
    void applicationResetsTheSmsFields()
    {
        form.use("ru");
        // The typed values all differ from the form's own, as otherwise the comparisons below
        // would hold even if nothing had been put back.
        form.ui.lineEdit_sms_text->setText(QStringLiteral("Котельная"));
        form.ui.lineEdit_sms_password->setText(QStringLiteral("abc123"));
        form.ui.lineEdit_sms_counter_value->setText(QStringLiteral("17"));
        // Only this switch stands between the typed values and the comparisons, so text that must
        // survive a change of language has to be saved before it and written back after.
        form.use("en");
        QCOMPARE(form.ui.lineEdit_sms_text->text(), QStringLiteral("ORV"));
        QCOMPARE(form.ui.lineEdit_sms_password->text(), QString());
        QCOMPARE(form.ui.lineEdit_sms_counter_value->text(), QStringLiteral("0"));
    }
};

QTEST_MAIN(CsdSmsTextsTest)
#include "tst_csdsmstexts.moc"
