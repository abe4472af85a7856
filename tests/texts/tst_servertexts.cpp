// The texts of the connections page (the modem's server and its five
// connections) with no catalogue, the Russian and the English one.
#include "formtexts.h"

#include "app/listvalues.h"

// Checks the connections page on one shared form: captions, hints and list items by table, tooltip
// markup by fragment, and the combo boxes by what they hold. Order matters in the lists, because
// an index is stored or sent as a number, so some tests tie an index to its visible text.
// languageSwitch makes its choices under Russian and reads them back under English. The last test
// joins the page to ListValues::serverIpSmsValue, so that the number computed there and the list
// shown here agree.
class ServerTextsTest : public QObject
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
        // Wrapping each value in a QVariant lets the same call take plain strings and the
        // QStringLists of the combo boxes.
        const auto add = [](const char *name, const char *property, auto... values) {
            FormTexts::addRows(QString::fromLatin1(name), property, QVariant(values)...);
        };

        add("label_server_port", "text", "Port:", "Порт:");
        add("label_server_port", "hint", "Порт модема для подключения удалённых клиентов");
        // English rewrites the source.
        add("label_phone_group_server", "text", "Phone group:", "SMS при смене IP:", "SMS in case of IP change:");
        add("label_phone_group_server", "hint",
            "Модем отправит SMS на телефонные номера выбранной группы в следующих случаях: \n• модем впервые вышел "
            "на связь после подачи питания;\n• у SIM-карты, с которой модем подключался к GPRS-сети, изменился "
            "внешний IP-адрес; \n• модем переключился между SIM-картами.\n\nГруппу телефонных номеров необходимо "
            "настроить во вкладке \"Тел. номера\"");
        add("label_server_interface_all", "text", "Interface:", "Интерфейс:");
        add("label_server_interface_all", "hint",
            "Интерфейс, по которому модем обменивается данными с внешним устройством (со счётчиком).\n\nНастройка "
            "неактивна в двух случаях:\n1. Включена настройка \"Параллельный режим\", т.\u00a0е. обмен данными "
            "происходит по двум интерфейсам одновременно. Чтобы выбрать только один интерфейс для обмена данными "
            "(RS232 или RS485), выключите настройку \"Параллельный режим\" во вкладке \"Интерфейсы\".\n2. Включена "
            "аутентификация удаленных клиентов. Интерфейс выбирается во окне \"Параметры доступа\"");
        add("label_server_clients_enabled", "text", "Number of incoming clients:", "Количество входящих клиентов:");
        add("label_server_clients_enabled", "hint",
            "Количество удалённых клиентов, которое модем может принять одновременно.\n\nЭтот параметр совпадает с "
            "количеством серверных соединений, активированных  в разделе \"Соединения\"");
        // The only field here with a starting text. languageSwitch relies on it too: the field
        // falls back to this value when a language is applied.
        add("lineEdit_server_clients_enabled", "text", "0");
        add("label_server_access_settings", "text", "Access settings:", "Параметры доступа:");
        add("label_server_access_settings", "hint",
            "Установите параметры доступа к серверному подключению.\n• \"Без проверки\" - будут приниматься все "
            "подключения, с любого IP-адреса.\n• \"Проверка по IP\" -  будут приниматься подключения только с "
            "заданных IP-адресов.\n• \"Проверка по паролю\" -  будут приниматься только те подключения, которые "
            "передали правильный пароль");
        add("pushButton_access_settigns", "text", empty);
        add("pushButton_access_settigns", "hint", "Перейти к параметрам");
        add("label_server_header", "text", "Server", "Сервер");
        add("label_server_header", "hint", "Настроить модем для работы в режиме Сервер");
        add("label_connections", "text", "Connections", "Соединения");
        add("label_connections", "hint",
            "Доступно 5 соединений. Каждое соединение можно настроить для работы в режиме Сервер или Клиент. "
            "Соединения могут работать одновременно.\n\nВ режиме Клиент соединение подключается к удалённому "
            "серверу по его IP-адресу/доменному имени.\n\nВ режиме Сервер соединение ожидает входящие подключения "
            "от удалённых клиентов (программ опроса). Для работы в режиме Сервер нужна SIM-карта с внешним "
            "IP-адресом. \n\nНеиспользуемые соединения необходимо выключить, чтобы избежать дополнительного "
            "расхода трафика");

        // "Off" takes index 0, so each group's index equals its number, up to 14 for the last of
        // the 15 items. Only the first item is translated. Putting another item in front would
        // shift every group.
        add("comboBox_phone_group_server", "items", QStringList{"Off"} + numberItems(14),
            QStringList{"Выкл"} + numberItems(14));
        // One list serves for all languages. The indexes are 0 for RS485, 1 for RS232 and 2 for
        // both together.
        add("comboBox_server_interface_all", "items", QStringList{"RS485", "RS232", "RS485+RS232"});
        add("comboBox_server_interface_all", "hint",
            "Для работы с RS232 и RS485 в параллельном режиме включите настройку \"Параллельный режим\" во вкладке "
            "\"Интерфейсы\"");
        // The same three names in another order: both interfaces come first, at index 0, and RS232
        // is at 2. An index from this box therefore means something else in the box above.
        add("comboBox_server_interface_all_2", "items", QStringList{"RS485+RS232", "RS485", "RS232"});
        add("comboBox_server_interface_all_2", "hint",
            "Параллельный режим работы интерфейсов. \nЧтобы выбрать только один интерфейс для обмена данными "
            "(RS232 или RS485), выключите настройку \"Параллельный режим\" во вкладке \"Интерфейсы\"");
        // A "toolTip" row looks at the tooltip itself, while a "hint" row expects the readable
        // text inside it.
        add("page_parallel_7", "toolTip", empty);
        add("groupBox_server_settings", "title", empty);
        add("groupBox_connections", "title", empty);

        // The five connections: the same texts, their own number.
        for (int n = 1; n <= 5; ++n) {
            // Builds the widget name from a stem and the current number:
            // "pushButton_enable_server_" and 4 give pushButton_enable_server_4. The stem has to
            // bring its own trailing underscore.
            const auto name = [n](const char *stem) { return QString::fromLatin1(stem) + QString::number(n); };
            FormTexts::addRows(name("label_connections_connection_"), "text", QString::number(n));
            // The number is part of the hint, so a hint copied from another connection without
            // changing it fails here.
            FormTexts::addRows(name("label_connections_connection_"), "hint",
                                     QStringLiteral("Соединение №%1").arg(n));
            FormTexts::addRows(name("pushButton_enable_server_"), "text", "Server", "Сервер");
            FormTexts::addRows(name("pushButton_enable_server_"), "toolTip", empty);
            FormTexts::addRows(name("pushButton_enable_client_"), "text", "Client", "Клиент");
            FormTexts::addRows(name("pushButton_enable_client_"), "toolTip", empty);
            FormTexts::addRows(name("pushButton_settings_client_"), "text", empty);
            FormTexts::addRows(name("pushButton_settings_client_"), "hint", "Перейти к настройкам");
            FormTexts::addRows(name("checkBox_connections_connection_"), "text", empty);
            FormTexts::addRows(name("groupBox_work_mode_connection_"), "title", empty);
        }
    }

    void text() { form.check(); }

    // The hints keep their wrappers and emphasis in every language.
    void hintMarkup_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("contains");
        // Includes the paragraph tags, so the whole hint has to be one span. Connection 4 stands
        // for the five; its size is in pixels, unlike the points used for the button in the next
        // row.
        QTest::newRow("span 13 px") << "label_connections_connection_4"
                                    << "<p><span style=\" font-size:13px;\">Соединение №4</span></p>";
        QTest::newRow("span 10 pt") << "pushButton_access_settigns"
                                    << "<p><span style=\" font-size:10pt;\">Перейти к параметрам</span></p>";
        // The fragment runs to the closing html tag, which pins the bold word to the very end of
        // the document.
        QTest::newRow("document Arial 19 px, bold word")
                << "label_server_header"
                << documentSpan("10pt", "", "Настроить модем для работы в режиме ")
                           + documentSpan("10pt", " font-weight:600;", "Сервер") + "</p></body></html>";
        // The last span is written out by hand because it carries nothing but a font size, unlike
        // those built by documentSpan. The match stops in mid-sentence, as only the change from
        // bold back to normal matters.
        QTest::newRow("bold words inside a paragraph")
                << "label_connections"
                << documentSpan("10pt", "", "В режиме ") + documentSpan("10pt", " font-weight:600;", "Клиент")
                           + "<span style=\" font-size:10pt;\"> соединение подключается";
        QTest::newRow("no-break space") << "label_server_interface_all" << "т.&nbsp;е.";
    }

    void hintMarkup()
    {
        QFETCH(QString, name);
        QFETCH(QString, contains);
        // A fragment has to be found in each language, which also shows that neither catalogue
        // replaces the Russian hint.
        for (const char *language : {"none", "ru", "en"}) {
            form.use(QString::fromLatin1(language));
            const QString hint = form.widget(name)->toolTip();
            QVERIFY2(hint.contains(contains), qPrintable(QString::fromLatin1(language) + ": " + hint));
        }
    }

    // "RS485+RS232" is stored as 2 from the first box; the parallel-mode box
    // lists it first and stores nothing.
    void interfaceLists()
    {
        form.use(QStringLiteral("ru"));
        // findText gives the position of the item, or -1 if it is absent, so this fails both on a
        // changed order and on a changed name.
        QCOMPARE(form.ui.comboBox_server_interface_all->findText(QStringLiteral("RS485+RS232")), 2);
        QCOMPARE(form.ui.comboBox_server_interface_all_2->findText(QStringLiteral("RS485+RS232")), 0);
    }

    // Qt 5.15's uic renames the items in place, so every box, the parallel
    // one too, keeps its choice across a language switch; the clients field
    // is set back to the form's "0".
    void languageSwitch()
    {
        form.use(QStringLiteral("ru"));
        // Index 0 is chosen because it is the only item whose text changes with the language:
        // seeing it go from "Выкл" to "Off" proves that the items were renamed.
        form.ui.comboBox_phone_group_server->setCurrentIndex(0);
        // The two interface boxes are set to 1 and 2 rather than 0, since a list that was emptied
        // and filled again would fall back to its first item and lose the choice.
        form.ui.comboBox_server_interface_all->setCurrentIndex(1);
        form.ui.comboBox_server_interface_all_2->setCurrentIndex(2);
        form.ui.lineEdit_server_clients_enabled->setText(QStringLiteral("3"));
        QCOMPARE(form.ui.comboBox_phone_group_server->currentText(), QStringLiteral("Выкл"));
        form.use(QStringLiteral("en"));
        QCOMPARE(form.ui.comboBox_phone_group_server->currentText(), QStringLiteral("Off"));
        QCOMPARE(form.ui.comboBox_server_interface_all->currentIndex(), 1);
        // Compares the text this time: index 2 of the parallel box is RS232, whereas in the first
        // box it would be both interfaces.
        QCOMPARE(form.ui.comboBox_server_interface_all_2->currentText(), QStringLiteral("RS232"));
        QCOMPARE(form.ui.lineEdit_server_clients_enabled->text(), QStringLiteral("0"));
    }

    // The IP-change SMS names its group by index, but only while a connection
    // works as Server.
    void ipChangeSmsValue_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("anyServer");
        QTest::addColumn<int>("value");
        QTest::newRow("off") << 0 << true << 0;
        QTest::newRow("group 1") << 1 << true << 1;
        QTest::newRow("group 14") << 14 << true << 14;
        // The same index as the row above gives 0 once no connection works as Server, so the
        // selected group alone does not decide the value.
        QTest::newRow("group 14, no server connection") << 14 << false << 0;
    }

    void ipChangeSmsValue()
    {
        QFETCH(int, index);
        QFETCH(bool, anyServer);
        QFETCH(int, value);
        QCOMPARE(ListValues::serverIpSmsValue(index, anyServer), value);
        // The language has to be fixed, because the text expected for index 0 is the English one.
        form.use(QStringLiteral("en"));
        // Shows that the number sent is the number the user sees: index 14 reads "14". The text
        // depends on the index alone, so it is also "14" in the row whose value is 0.
        QCOMPARE(form.ui.comboBox_phone_group_server->itemText(index),
                 index == 0 ? QStringLiteral("Off") : QString::number(index));
    }
};

QTEST_MAIN(ServerTextsTest)
#include "tst_servertexts.moc"
