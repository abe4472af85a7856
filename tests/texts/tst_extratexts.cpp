// The texts of the watchdog, work-modes and help pages in both catalogues and
// without one.
#include "formtexts.h"

// Compares the texts, hints and hint markup of three pages of the form with expected values.
// text_data() lists widget, property and expected values, and text() has form.check() compare one
// row at a time. leaderByteHintsKeepTheirLook() then searches the raw tool tip HTML for the font
// family and colours, which the rows do not name. Both depend on the FormTexts that initTestCase()
// sets up and cleanupTestCase() takes down.
class ExtraTextsTest : public QObject
{
    Q_OBJECT

    FormTexts form;

private slots:
    // If this fails, Qt Test runs none of the test functions, so text() does not meet a form that
    // was not set up.
    void initTestCase() { QVERIFY(form.setUp()); }
    void cleanupTestCase() { form.tearDown(); }

    void text_data()
    {
        FormTexts::addColumns();
        const QString empty;
        QStringList groups;
        for (int n = 1; n <= 14; ++n)
            groups << QString::number(n);
        // The tail shared by the reboot hint and the notification hint; both append it after an
        // empty line.
        const QString notifyGroup = QStringLiteral(
                "Группу телефонных номеров необходимо настроить во вкладке \"Тел. номера\"");

        // Watchdog.
        FormTexts::addRows("label_phone_group_reboot", "text", "Phone group for reboot:",
                           "Группа номеров для перезагрузки:");
        FormTexts::addRows("label_wdt", "text", "WDT");
        FormTexts::addRows("label_wdt_interval", "text", "Timer reset interval, h:", "Период перезагрузки, ч:");
        // Off takes index 0, so here group n stands at index n and the list has 15 items.
        // comboBox_phone_number_ups has no such entry and starts with group 1 at index 0, so the
        // two need different index arithmetic.
        FormTexts::addRows("comboBox_phone_group_reboot", "items", QStringList{"Off"} + groups,
                           QStringList{"Выкл"} + groups);
        FormTexts::addRows("label_phone_group_reboot", "hint",
                           "Перезагружать модем по звонку с телефонного номера выбранной группы.\n\n" + notifyGroup);
        FormTexts::addRows("label_wdt", "hint", "Настроить работу сторожевого таймера модема");
        FormTexts::addRows("label_wdt", "wrapper", "document Arial 19px");
        FormTexts::addRows("label_wdt_interval", "hint", "Перезагружать модем каждые N часов");
        FormTexts::addRows("groupBox_wdt", "title", empty);

        // Work modes.
        FormTexts::addRows("label_work_modes", "text", "Work modes", "Режимы работы");
        FormTexts::addRows("label_interface_converter_enable", "text", "Interface converter USB-to-COM",
                           "Конвертер интерфейсов USB-to-COM");
        FormTexts::addRows("pushButton_activate_interface_converter", "text", "ACTIVATE", "АКТИВИРОВАТЬ");
        FormTexts::addRows("label_bluetooth_enabled", "text", "Bluetooth");
        FormTexts::addRows("label_phone_number_ups", "text", "Phone groups:", "Группа номеров:");
        FormTexts::addRows("label_auto_send_status_ups", "text", "Automatic status sending:",
                           "Автоматическая отправка состояния:");
        FormTexts::addRows("label_enable_sms_ups", "text", "Enable SMS", "Отправка SMS");
        FormTexts::addRows("label_name_ups", "text", "External power supply monitoring", "Контроль внешнего питания");
        FormTexts::addRows("label_leader_byte", "text", "Leader byte", "Лидер-байт");
        FormTexts::addRows("label_leader_byte_value", "text", "Leader byte value:", "Значение:");
        FormTexts::addRows("label_leader_byte_delay", "text", "Leader byte delay, ms:", "Задержка, мс:");
        // The form says "Server 1", while both catalogues speak of connections, so the English
        // list differs from the untranslated one. Index 0 is off, and connection n is at index n.
        FormTexts::addRows("comboBox_auto_send_status_ups", "items",
                           QStringList{"Off", "Server 1", "Server 2", "Server 3", "Server 4", "Server 5"},
                           QStringList{"Выкл", "Соединение 1", "Соединение 2", "Соединение 3", "Соединение 4",
                                       "Соединение 5"},
                           QStringList{"Off", "Connection 1", "Connection 2", "Connection 3", "Connection 4",
                                       "Connection 5"});
        FormTexts::addRows("comboBox_phone_number_ups", "items", groups);
        FormTexts::addRows("label_work_modes", "hint", "Дополнительные возможности модема");
        FormTexts::addRows("label_interface_converter_enable", "hint",
                           "Если активировать данный режим, модем начнёт работать как преобразователь интерфейсов USB "
                           "в RS232/RS485.\nВ этом режиме модем не выполняет свои функции.\nДля активации режима "
                           "подключите модем к ПК через USB-кабель и нажмите эту кнопку");
        FormTexts::addRows("label_bluetooth_enabled", "hint",
                           "Включить Bluetooth на модеме.\nНеобходимо включить Bluetooth, если вы планируете работать "
                           "с модемом через Bluetooth-приложение Tarvelo");
        FormTexts::addRows("label_phone_number_ups", "hint",
                           "Группа телефонных номеров, на которые модем отправит SMS-уведомления.\n\n" + notifyGroup);
        FormTexts::addRows("label_auto_send_status_ups", "hint",
                           "Отправлять на сервер информацию о включении/выключении внешнего питания.\n\nФункция "
                           "доступна только для модемов со встроенным ИБП.\n\nВ настройке можно выбрать соединение в "
                           "режиме Клиент со включенным протоколом инкапсуляции (вкладка \"Соединения\")");
        FormTexts::addRows("label_enable_sms_ups", "hint",
                           "Отправка SMS-уведомлений о включении/выключении внешнего питания.\n\nФункция доступна "
                           "только для модемов со встроенным ИБП");
        FormTexts::addRows("label_name_ups", "hint", "Функция доступна только для модемов со встроенным ИБП");
        FormTexts::addRows("label_leader_byte", "hint",
                           "Модем будет отправлять в интерфейсы RS232 и RS485 лидер-байт перед каждым пакетом данных, "
                           "полученным по GPRS");
        FormTexts::addRows("label_leader_byte", "wrapper", "span 10pt");
        // One string for the label and its spin box: the words must agree although the markup
        // around them does not, Arial 17px in one and a 10pt span in the other.
        const QString leaderValue = QStringLiteral("Значение лидер-байта задаётся в десятичном формате (0-255)");
        FormTexts::addRows("label_leader_byte_value", "hint", leaderValue);
        FormTexts::addRows("label_leader_byte_value", "wrapper", "document Arial 17px");
        FormTexts::addRows("spinBox_leader_byte_value", "hint", leaderValue);
        FormTexts::addRows("spinBox_leader_byte_value", "wrapper", "span 10pt");
        FormTexts::addRows("checkBox_enable_leader_byte", "hint", "Включить отправку лидер-байта");
        // Used for the label and the spin box of the delay. These hints get no wrapper rows, and
        // leaderByteHintsKeepTheirLook() expects the label's hint to lack the grey colour.
        const QString leaderDelay = QStringLiteral(
                "Задержка между лидер-байтом и пакетом данных, полученным по GPRS (0-3000 мс).\n0 - отправка "
                "лидер-байта отключена");
        FormTexts::addRows("label_leader_byte_delay", "hint", leaderDelay);
        FormTexts::addRows("spinBox_leader_byte_delay", "hint", leaderDelay);
        for (const char *name : {"pushButton_bluetoorh_enabled", "checkBox_enable_sms_ups", "checkBox_enable_leader_byte"})
            FormTexts::addRows(name, "text", empty);
        FormTexts::addRows("groupBox_work_modes", "title", empty);

        // Help.
        FormTexts::addRows("label_build_version", "text", "Version:", "Версия:");
        FormTexts::addRows("label_build_date", "text", "Date:", "Дата:");
        FormTexts::addRows("lineEdit_build_version", "text", "1.3.0926.1");
        FormTexts::addRows("lineEdit_build_date", "text", "04.09.2018");
        FormTexts::addRows("label_help_header", "text", "Contacts and support", "Контакты и поддержка");
        FormTexts::addRows("label_help_header", "toolTip", empty);
        // The English catalogue differs from the form's own text only in the full stop at the end,
        // so three values are needed here and in the two labels below.
        FormTexts::addRows("label", "text",
                           "You can independently find answers to your questions in the knowledge base, or contact\n"
                           "technical support.",
                           "В базе знаний вы можете самостоятельно найти ответы на вопросы или\nобратиться в службу "
                           "технической поддержки",
                           "You can independently find answers to your questions in the knowledge base, or contact\n"
                           "technical support");
        FormTexts::addRows("label_3", "text",
                           "All documentation, drivers and software are available in the download center.",
                           "В центре загрузки доступны документация, драйвера и ПО",
                           "All documentation, drivers and software are available in the download center");
        FormTexts::addRows("label_4", "text", "Instructions for using this program.",
                           "Инструкция по использованию этой программы", "Instructions for using this program");
        FormTexts::addRows("pushButton_ask_question_2", "text", "Help", "Помощь");
        FormTexts::addRows("pushButton_download_center_2", "text", "Download center", "Центр загрузки");
        FormTexts::addRows("pushButton_user_guide_2", "text", "User guide", "Руководство пользователя");
        // These three buttons carry neither words nor tool tip; the words are on the buttons whose
        // names end in _2.
        for (const char *name : {"pushButton_ask_question", "pushButton_download_center", "pushButton_user_guide"}) {
            FormTexts::addRows(name, "text", empty);
            FormTexts::addRows(name, "toolTip", empty);
        }
        FormTexts::addRows("label_help_logo", "text", empty);
        FormTexts::addRows("groupBox_help", "title", empty);
    }

    void text() { form.check(); }

    // The leader-byte hints are grey on white in the system's interface font.
    void leaderByteHintsKeepTheirLook()
    {
        // Chosen explicitly, so the result does not depend on the language an earlier test left in
        // force.
        form.use("en");
        // The casts give the braced list one element type; a label pointer and a spin box pointer
        // side by side would not let the loop deduce it.
        for (QWidget *w : {static_cast<QWidget *>(form.ui.label_leader_byte),
                           static_cast<QWidget *>(form.ui.label_leader_byte_value),
                           static_cast<QWidget *>(form.ui.spinBox_leader_byte_value)}) {
            // The raw HTML is searched because the visible text no longer holds the style. The
            // match is literal: a changed order of the style entries or an added blank fails, even
            // if the hint looks the same. The failure message names the widget, which the loop
            // would otherwise leave open.
            QVERIFY2(w->toolTip().contains("font-family:'system-ui',"), qPrintable(w->objectName()));
            QVERIFY2(w->toolTip().contains("color:#333333; background-color:#ffffff;"), qPrintable(w->objectName()));
        }
        // The counter-check: the delay label's hint must not share the grey, so a style put on all
        // leader-byte hints alike is caught.
        QVERIFY(!form.ui.label_leader_byte_delay->toolTip().contains("#333333"));
    }
};

// Defines main() with the application object, made before the test object and its form. The moc
// output below is needed because the Q_OBJECT class stands in a .cpp file.
QTEST_MAIN(ExtraTextsTest)
#include "tst_extratexts.moc"
