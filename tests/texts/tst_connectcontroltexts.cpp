// The texts of the connection-control page with no catalogue, the Russian and
// the English one, and what its phone-group list stands for.
#include "formtexts.h"

#include "app/listvalues.h"

// The tests share one form, and Qt Test runs them in the order of declaration, so the language and
// field contents one test leaves behind are what the next one finds. Tests that depend on the
// language therefore switch to it themselves.
class ConnectControlTextsTest : public QObject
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
        // Lets the rows below mix literals, strings and lists: each value is wrapped in a QVariant
        // before it is passed on. With two values the first is the English text and the second the
        // Russian.
        const auto add = [](const char *name, const char *property, auto... values) {
            FormTexts::addRows(QString::fromLatin1(name), property, QVariant(values)...);
        };
        // Both interval hints end with this advice, so it is kept once and appended to each.
        const QString advice = QStringLiteral(
                "Не рекомендуем изменять значение по умолчанию:\n• меньший интервал увеличит трафик;\n• больший "
                "интервал увеличит время восстановления модема после обрыва связи");

        add("label_ping_ipp1", "text", "Host", "Хост");
        add("label_ping_ipp2", "text", "Host", "Хост");
        add("label_ping_ipp1", "hint",
            "Добавить проверку TCP/IP-соединений. \nУкажите IP-адрес или доменное имя публичного сервера");
        // Not quite the hint of the first host: there are two spaces before the last two words.
        // The texts are compared as written, so the rows cannot be merged.
        add("label_ping_ipp2", "hint",
            "Добавить проверку TCP/IP-соединений. \nУкажите IP-адрес или доменное имя  публичного сервера");
        add("checkBox_ping_ipp1", "text", empty);
        add("checkBox_ping_ipp2", "text", empty);
        // Going by its text, this is the heading of the monitoring section, although the name
        // speaks of a server identifier.
        add("label_server_identifier_2", "text", "Monitoring TCP/IP connections:", "Мониторинг TCP/IP соединений:");
        add("label_server_identifier_2", "hint",
            "Настройка актуальна для соединений в режиме Сервер, а также соединений в режиме Клиент, которые "
            "работают Без протокола  или по протоколу Мой протокол без функции Keep alive.\n\n• Для соединений в "
            "режиме Клиент:\nЕсли включена хотя бы одна из настроек Хост, то, когда нет передачи данных в течение "
            "заданного времени, модем пингует сервер, к которому подключен. Время задаётся в настройке Интервал "
            "для проверки соединения.\n\n• Для режима Сервер:\nМодем пингует хост, если в течение заданного времени "
            "нет входящих соединений и нет активных клиентских соединений. Время задаётся в настройке Интервал для "
            "проверки соединения");
        // The default test hosts are the settings reading's defaults.
        add("lineEdit_ping_ip1", "text", ListValues::defaultPingHost1);
        add("lineEdit_ping_ip2", "text", ListValues::defaultPingHost2);
        add("lineEdit_ping_ip1", "placeholderText", "Enter address", "Введите адрес");
        add("lineEdit_ping_ip2", "placeholderText", "Enter address", "Введите адрес");
        add("spinBox_connect_attempt_interval", "suffix", empty);
        add("spinBox_connect_attempt_interval", "prefix", empty);
        // Two lines in Russian, one in English.
        add("label_connect_attempt_interval", "text", "Connection attempt interval, min",
            "Интервал для повторной\nпопытки соединения, мин");
        add("label_connect_attempt_interval", "hint",
            "Для соединений в режиме Клиент: \n• Интервал между попытками установить TCP/IP-соединение с "
            "сервером.\nДля режима Сервер: \n• Интервал между попытками перезапустить сервер для входящих "
            "клиентов.\n• Интервал между попытками перезапустить GPRS при отсутствии активных соединений.\n\n"
                    + advice);
        add("label_connect_attempt_interval_warning_1", "text", "Warning!", "Внимание!");
        add("label_connect_attempt_interval_warning_2", "text",
            "These settings are not recommended to change.\nRecommended time range: 30 to 100 minutes.",
            "Эту настройку не рекомендуется менять.\nРекомендуемый диапазон времени: 30-100 мин.");
        add("label_connect_check_interval", "text", "Connection cheking interval, min",
            "Интервал для проверки\nсоединения, мин");
        add("label_connect_check_interval", "hint",
            "Настройка актуальна для режима Сервер, а также для соединений в режиме Клиент, которые работают  Без "
            "протокола  или по протоколу Мой протокол без функции Keep alive.\n\nДля соединений в режиме Клиент:\n"
            "Если в течение заданного интервала нет передачи данных, модем пингует сервер, к которому подключен. "
            "Затем перезапускает Соединение.\n\nДля режима Сервер:\nЕсли в течение заданного интервала нет "
            "входящих соединений, модем проверяет, есть ли активные клиентские соединения:\n• есть активные "
            "клиентские соединения – модем перезапускает режим Сервер;\n• нет активных клиентских соединений – "
            "модем сначала пингует хост, указанный в настройке «Мониторинг TCP/IP-соединений», а затем "
            "перезапускает режим Сервер.\n\n" + advice);
        // Three similar names for different widgets: this one is the interval, the one ending in
        // _2 is the switch's caption, and the one with "phone" is the choice of group.
        add("label_disconnect_interval_send_sms", "text", "Disconnection interval for sending SMS, min",
            "Интервал отсутствия соединения для передачи SMS, мин");
        add("label_disconnect_interval_send_sms", "hint",
            "Интервал между потерей TCP/IP-соединения и отправкой SMS об этом событии");
        add("label_disconnect_interval_send_sms_2", "text", "Send SMS in case of disconnection",
            "Передавать SMS при потере соединения");
        add("label_disconnect_interval_send_sms_2", "hint", "Настройка SMS-информирования при потере TCP/IP-соединения");
        add("checkBox_disconnect_interval_send_sms", "text", empty);
        add("label_phone_disconnect_interval_send_sms", "text", "Phone group", "Группа номеров");
        add("label_phone_disconnect_interval_send_sms", "hint",
            "Группа телефонных номеров, на которые модем отправит SMS о потере TCP/IP-соединения.\nГруппу телефонных "
            "номеров необходимо настроить во вкладке \"Тел. номера\"");
        // The length has to match the groups that ListValues accepts: phoneGroupValue checks that
        // the item at index 13 reads "14", and index 15 is tested as lying outside.
        add("comboBox_phone_disconnect_interval_send_sms", "items", numberItems(14));
        for (const char *box : {"groupBox_monitor_tcp_ip_connections", "groupBox_connection_settings",
                                "groupBox_sms_disconnection"})
            add(box, "title", empty);
    }

    void text() { form.check(); }

    // The hints' wrappers, and the words the monitoring hints set in bold.
    void hintMarkup_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("contains");
        // Goes into the style attribute after the font size, hence the leading space and the
        // closing semicolon.
        const QString bold = QStringLiteral(" font-weight:600;");
        // Two spans are joined without a gap, so the row checks where the bold begins as well as
        // the words: the ordinary text must end right before the bold one.
        QTest::newRow("bold modes")
                << "label_server_identifier_2"
                << documentSpan("10pt", "", "Настройка актуальна для соединений в режиме ")
                           + documentSpan("10pt", bold, "Сервер");
        // Three spans in a row: bold, ordinary, bold. Bold that spilled over onto the words in
        // between would break the match.
        QTest::newRow("bold protocol names")
                << "label_connect_check_interval"
                << documentSpan("10pt", bold, "Мой протокол") + documentSpan("10pt", "", " без функции ")
                           + documentSpan("10pt", bold, "Keep alive");
        // Written out by hand because the fragment crosses a paragraph border: it starts inside
        // one span, closes it, and opens the next paragraph with a new span of the same size.
        QTest::newRow("span 10 pt, two paragraphs")
                << "label_phone_disconnect_interval_send_sms"
                << "SMS о потере TCP/IP-соединения.</span></p><p><span style=\" font-size:10pt;\">Группу";
    }

    void hintMarkup()
    {
        QFETCH(QString, name);
        QFETCH(QString, contains);
        // The hints have one wording whatever the catalogue, so the same fragment must be found
        // without a catalogue and with either of them.
        for (const char *language : {"none", "ru", "en"}) {
            // Has to come before the tool tip is read, since it puts the texts of that language on
            // the form.
            form.use(QString::fromLatin1(language));
            const QString hint = form.widget(name)->toolTip();
            // The message carries the language and the whole hint, as a failed contains() alone
            // would not show what was there.
            QVERIFY2(hint.contains(contains), qPrintable(QString::fromLatin1(language) + ": " + hint));
        }
    }

    // Index i of the disconnection SMS list is phone group i + 1; the modem
    // receives 0 while the SMS is off.
    void phoneGroupValue_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("smsOn");
        QTest::addColumn<int>("value");
        // Index 0 gives value 1, so a real group cannot be mistaken for the 0 that stands for no
        // SMS.
        QTest::newRow("first group") << 0 << true << 1;
        QTest::newRow("group 14") << 13 << true << 14;
        QTest::newRow("group 14, SMS off") << 13 << false << 0;
        // A combo box without a selection reports index -1. It must give 0 even with the SMS
        // switched on.
        QTest::newRow("no choice") << -1 << true << 0;
    }

    void phoneGroupValue()
    {
        QFETCH(int, index);
        QFETCH(bool, smsOn);
        QFETCH(int, value);
        QCOMPARE(ListValues::phoneGroupValue(index, smsOn), value);
        // The way back exists for real groups alone. With index 13 and the SMS off the value is 0,
        // and phoneGroupIndex(0) gives 0, not 13, so the stored choice cannot be recovered from
        // it.
        if (value > 0) {
            QCOMPARE(form.ui.comboBox_phone_disconnect_interval_send_sms->itemText(index), QString::number(value));
            QCOMPARE(ListValues::phoneGroupIndex(value), index);
        }
    }

    // A group the list does not hold selects the first one.
    void phoneGroupIndexOutsideList()
    {
        // The three inputs are the "off" value, the first number past the 14 groups, and a
        // negative one. Falling back to 0 keeps the result a valid row of the list.
        QCOMPARE(ListValues::phoneGroupIndex(0), 0);
        QCOMPARE(ListValues::phoneGroupIndex(15), 0);
        QCOMPARE(ListValues::phoneGroupIndex(-3), 0);
    }

    // Every application puts the form's test hosts back and keeps the box's
    // choice (Qt 5.15's uic renames the items in place).
    void applicationResetsHostsKeepsGroup()
    {
        // A known starting language, so that the later switch to English is a real change of
        // catalogue.
        form.use(QStringLiteral("ru"));
        // One host is replaced and the other emptied, to show that both kinds of edit are
        // overwritten when the texts are applied again.
        form.ui.lineEdit_ping_ip1->setText(QStringLiteral("example.org"));
        form.ui.lineEdit_ping_ip2->clear();
        // The last item is chosen because a list that was cleared and refilled would lose it,
        // whereas a choice of the first item could come back by chance.
        form.ui.comboBox_phone_disconnect_interval_send_sms->setCurrentIndex(13);
        // The edits above have to come before this call, which is the step under test. Code that
        // switches language while settings are on screen must therefore save the hosts itself.
        form.use(QStringLiteral("en"));
        QCOMPARE(form.ui.lineEdit_ping_ip1->text(), QString::fromLatin1(ListValues::defaultPingHost1));
        QCOMPARE(form.ui.lineEdit_ping_ip2->text(), QString::fromLatin1(ListValues::defaultPingHost2));
        QCOMPARE(form.ui.comboBox_phone_disconnect_interval_send_sms->currentText(), QStringLiteral("14"));
    }
};

QTEST_MAIN(ConnectControlTextsTest)
#include "tst_connectcontroltexts.moc"
