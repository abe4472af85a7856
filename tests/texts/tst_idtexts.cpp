// The texts of the identification page (keep alive, custom protocol, Qel
// Collector password) with no catalogue, the Russian and the English one.
#include "formtexts.h"

// Drives one shared FormTexts fixture through the languages and compares what the widgets then
// show with expected rows. text_data lists the texts and text() checks them row by row. Hints are
// listed there as plain text, so hintMarkup looks separately at the rich text of a few tooltips.
// applicationResetsFields covers a side effect of applying a language: it overwrites what was
// typed. The fixture keeps its language and field contents from one test to the next, so a test
// that reads widgets directly has to call form.use() first.
class IdTextsTest : public QObject
{
    Q_OBJECT

    FormTexts form;

    // Joins four pieces with no separator of its own. The fixed opening ends with item 1, so codes
    // has to start its numbering at "2)" and finish with a heading and a line break, because the
    // two lines on writing "$" and "@" follow at once and belong under that heading. limit closes
    // the hint.
    static QString escapesHint(const QString &codes, const QString &limit)
    {
        return QStringLiteral("Текст может содержать:\n\n1) Все символы с клавиатуры и любой символ ASCII, где\n"
                              "$XX - это шестнадцатеричный формат, например 0x01 следует писать как $01.\n\n")
                + codes
                + QStringLiteral("Для записи \"$\" следует писать $$;\nДля записи \"@\" следует писать @@.\n\n")
                + limit;
    }

private slots:
    // Qt Test runs this once before the other slots and skips them all if it fails, so no test
    // touches a form that was not set up.
    void initTestCase() { QVERIFY(form.setUp()); }
    void cleanupTestCase() { form.tearDown(); }

    void text_data()
    {
        // Qt Test accepts a data row only once the columns exist, so this call has to stay ahead
        // of the first add().
        FormTexts::addColumns();
        const QString empty;
        // Takes one to three expected values. One value holds for every language, two give the
        // source text and the Russian one, and a third is needed where the English catalogue
        // differs from the source. Each value is wrapped in a QVariant, which reads a char literal
        // as UTF-8, so the Cyrillic literals arrive intact; fromLatin1 is enough for the ASCII
        // widget names.
        const auto add = [](const char *name, const char *property, auto... values) {
            FormTexts::addRows(QString::fromLatin1(name), property, QVariant(values)...);
        };

        add("label_enable_keep_alive", "text", "Enable keep alive", "Включить keep alive");
        add("label_enable_keep_alive", "hint", "Включить или выключить отправку пакетов keep\u00a0alive");
        add("checkBox_enable_keep_alive", "text", empty);
        add("label_keep_alive", "text", "Keep alive");
        add("label_keep_alive", "hint",
            "Модем может с заданной периодичностью отправлять серверу специальный пакет данных keep\u00a0alive.\n\n"
            "Когда модем передаёт серверу пакеты  keep alive: \n• модем проверяет наличие соединия с сервером;\n"
            "• сервер проинформирован, что модем находится на связи;\n• мобильный оператор понимает, что происходит "
            "обмен данными, и не закрывает GPRS-соединение");
        add("lineEdit_keep_alive_text", "text", empty);
        add("lineEdit_keep_alive_text", "placeholderText", "Enter keep alive text", "Введите текст");
        // With no control codes to list, the special characters move up to number 2. The two hints
        // for the protocol strings have control codes there and push this heading to 3.
        add("lineEdit_keep_alive_text", "hint",
            escapesHint("2) Специальные символы:\n",
                        "Ограничения по длине: 100 вводимых знаков, максимальный размер пакета данных keep alive "
                        "50 байт"));
        add("label_period_send_keep_alive", "text", "Period of sending keep alive, min:s:",
            "Период отправки keep alive, мин:сек:");
        add("label_period_send_keep_alive", "hint",
            "Интервал между отправками пакетов keep alive.\n0:0 - отправка keep alive выключена");
        add("label_separator_period_send_keep_alive", "text", ":");
        add("label_keep_alive_text", "text", "Keep alive text:", "Keep alive текст:");
        add("label_keep_alive_text", "hint", "Текст пакета keep alive");

        // English rewrites the header.
        add("label_id_settings_main", "text", "Custom protocol", "Мой протокол", "My protocol");
        add("label_id_settings_main", "hint", "Настроить собственный протокол передачи данных между модемом и сервером");
        add("checkBox_enable_id_protocol", "text", empty);
        // The line break inside the Russian caption belongs to the expected text; the source
        // caption has none.
        add("label_enable_keep_alive_3", "text", "Add custom identifier", "Запрос на подключение\nот модема");
        add("label_enable_keep_alive_3", "hint", "При подключении модем отправит сообщение на сервер");
        add("lineEdit_id_protocol", "text", empty);
        add("lineEdit_id_protocol", "placeholderText", "Enter ID text", "Введите текст");
        // The codes argument carries two numbered sections. It ends with the bare heading of
        // section 3, whose content is the "$$" and "@@" lines that escapesHint appends.
        add("lineEdit_id_protocol", "hint",
            escapesHint("2) Управляющие символы:\n@01 - IMEI модема;\n@02 - номер активной SIM-карты;\n@03 - ICCID "
                        "(серийный номер SIM-карты);\n@04 - значение уровня сигнала CSQ;\n@10 - версия ПО;\n@11 - "
                        "ревизия ПО;\n@12 - версия и ревизия платы;\n@13 - версия протокола инкапсуляции;\n@14 - "
                        "версия резервного (заводского) ПО;\n@20 - текст поля \"Пароль для Qel сервера\";\n@30 - "
                        "текущее время в формате yyyymmddhhmmss;\n@31 - текущее время в 4 байтах, где первый байт - "
                        "младший, нулевое время соответствует 01.01.2009/00:00:00.\n\n3) Специальные символы:\n",
                        "Ограничения по длине: 255 вводимых знаков"));
        add("checkBox_wait_server_msg", "text", empty);
        add("label_wait_server_msg", "text", "Wait server's message", "Запрос на подключение\nот сервера");
        add("label_wait_server_msg", "hint", "Модем не начнёт обмен данными, пока не получит сообщение от сервера");
        add("label_wait_server_msg_first_id", "text", "First send ID", "Первым запрос от модема");
        add("label_wait_server_msg_first_id", "hint",
            "Модем отправляет запрос на подключение к серверу, затем ожидает ответное сообщение от сервера");
        add("label_wait_server_msg_first_server_msg", "text", "First wait server's message",
            "Первым запрос от сервера");
        add("label_wait_server_msg_first_server_msg", "hint",
            "Модем получает запрос от сервера, затем отправляет ответное сообщение");
        add("label_id_send_order", "text", "ID send order:", "Порядок отправки запросов:");
        add("label_id_send_order", "hint", "Порядок отправки сообщений при подключении модема к серверу");
        // The radio buttons carry no caption themselves. Texts such as "First send ID" and "Any
        // string" sit in separate labels, so a text appearing on a button would show twice on the
        // page.
        for (const char *radio : {"radioButton_id_server_custom_string", "radioButton_id_server_any_string",
                                  "radioButton_wait_server_msg_first_id",
                                  "radioButton_wait_server_msg_first_server_msg"})
            add(radio, "text", empty);
        add("lineEdit_id_server_string", "text", empty);
        add("lineEdit_id_server_string", "placeholderText", "Enter your string", "Введите текст");
        add("lineEdit_id_server_string", "hint",
            escapesHint("2) Управляющие символы:\n@30 - текущее время в формате yyyymmddhhmmss (время на модеме "
                        "синхронизируется - только для соединения №1);\n@50$XX - модем будет ждать среди полученных "
                        "данных символ, указанный за @50 (например: @50$0D - только после символа переноса строки "
                        "модем начнёт обмен данными);\n@51$XX - минимальный размер сообщения (например: @51$05 - "
                        "после получения 5 символов, модем начнёт обмен данными).\n\n3) Специальные символы:\n",
                        "Ограничения по длине: 255 вводимых знаков"));
        add("label_id_server_any_string", "text", "Any string", "Любая строка");
        add("label_id_server_any_string", "hint",
            "Для обмена данными модему достаточно получить от сервера любое сообщение");

        add("label_id_settings_main_3", "text", "Protocol Qel Collector", "Протокол Qel Collector");
        add("label_id_settings_main_3", "hint", "Настройка протокола Qel Collector");
        // The field starts with the default password that the hint names.
        add("lineEdit_qel_protocol_password", "text", "1738");
        add("lineEdit_qel_protocol_password", "placeholderText", "Enter password", "Введите пароль");
        add("lineEdit_qel_protocol_password", "hint",
            "Пароль может содержать цифры, латинские буквы с учетом регистра и пробелы. Ограничения по длине: мин. 4 "
            "символа, макс. 20 символов");
        // All three values differ: the source says "protocol", while the English catalogue, like
        // the Russian one, speaks of the server.
        add("label_qel_protocol_password", "text", "Password for Qel protocol:", "Пароль для Qel сервера:",
            "Password for Qel Server:");
        // The default password is named here, in the field's own text row and in
        // applicationResetsFields; a new default has to be changed in all three.
        add("label_qel_protocol_password", "hint", "Пароль на доступ к серверу с ПО Qel Collector.\nПароль по "
                                                   "умолчанию: 1738");
        add("groupBox_keep_alive", "title", empty);
        add("groupBox_qel_protocol", "title", empty);
    }

    // Runs once for each row of text_data. Nothing is passed on, as check() works on the current
    // row.
    void text() { form.check(); }

    // The escape hints use the heavier document wrapper; the server string's
    // hint sets its two remarks in italics.
    void hintMarkup_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("contains");
        // Begins with a space because it is placed among other style declarations, each of which
        // has a space in front of it in the expected markup.
        const QString italic = QStringLiteral(" font-style:italic;");
        // The whole body tag is matched, so a change to the font family, the size or the weight
        // fails this row even if the words stay the same.
        QTest::newRow("document weight 72")
                << "lineEdit_id_protocol"
                << "<body style=\" font-family:'Arial'; font-size:17px; font-weight:72; font-style:normal;\">";
        // Three spans in a row: upright up to and including the opening bracket, italic for the
        // remark, upright again from the closing bracket. Italics that spread to a bracket would
        // break the match.
        QTest::newRow("italic time remark")
                << "lineEdit_id_server_string"
                << documentSpan("10pt", "", "@30 - текущее время в формате yyyymmddhhmmss (")
                           + documentSpan("10pt", italic, "время на модеме синхронизируется - только для соединения №1")
                           + documentSpan("10pt", "", ");");
        QTest::newRow("italic example")
                << "lineEdit_id_server_string"
                << documentSpan("10pt", italic,
                                "например: @50$0D - только после символа переноса строки модем начнёт обмен данными");
        QTest::newRow("no-break space") << "label_keep_alive" << "данных keep&nbsp;alive.";
    }

    void hintMarkup()
    {
        QFETCH(QString, name);
        QFETCH(QString, contains);
        // The languages are looped over inside one data row, so the row name does not tell which
        // of them failed. The message therefore starts with the language, followed by the full
        // markup. QVERIFY2 leaves the function at the first mismatch, and the remaining languages
        // are then not tried.
        for (const char *language : {"none", "ru", "en"}) {
            form.use(QString::fromLatin1(language));
            // Reads the raw tooltip, markup included, and only after use(), since applying a
            // language sets the tooltip again.
            const QString hint = form.widget(name)->toolTip();
            QVERIFY2(hint.contains(contains), qPrintable(QString::fromLatin1(language) + ": " + hint));
        }
    }

    // Every application empties the three free-text fields and puts the
    // default password back.
    void applicationResetsFields()
    {
        // Russian is applied before the fields are filled. Otherwise this call would wipe the
        // sample input itself and the checks below would prove nothing about the switch to
        // English.
        form.use(QStringLiteral("ru"));
        form.ui.lineEdit_keep_alive_text->setText(QStringLiteral("ping$0D"));
        form.ui.lineEdit_id_protocol->setText(QStringLiteral("@01"));
        form.ui.lineEdit_id_server_string->setText(QStringLiteral("@50$0D"));
        // Has to differ from the default, or the last comparison would pass without any reset.
        form.ui.lineEdit_qel_protocol_password->setText(QStringLiteral("secret word"));
        form.use(QStringLiteral("en"));
        QCOMPARE(form.ui.lineEdit_keep_alive_text->text(), QString());
        QCOMPARE(form.ui.lineEdit_id_protocol->text(), QString());
        QCOMPARE(form.ui.lineEdit_id_server_string->text(), QString());
        QCOMPARE(form.ui.lineEdit_qel_protocol_password->text(), QStringLiteral("1738"));
    }
};

// Generates a main() with a QApplication, which widgets need. The .moc include below it is
// required because a class with Q_OBJECT is defined in a .cpp file, and it has to follow the class
// definition.
QTEST_MAIN(IdTextsTest)
#include "tst_idtexts.moc"
