// The texts of the window frame, tool bar, menu panel, device page and SIM
// page, as each catalogue shows them and with no catalogue at all.
#include "formtexts.h"

// Checks the texts of one form without a catalogue, in Russian and in English. Qt Test pairs a
// slot with the slot of the same name ending in _data, so the rows of widget name, property and
// expected values go to text(), which leaves the comparison to the helper. The remaining tests
// call form.use() with a language and then read the widgets themselves. They share one form, set
// up before the first test and torn down after the last, so a language or field value set by one
// test is still there for the next.
static const QString noCatalogue = QStringLiteral("none");

class FormTextsTest : public QObject
{
    Q_OBJECT

    FormTexts form;

private slots:
    // A failed setUp() fails initTestCase(), and Qt Test then runs none of the test functions, so
    // they can rely on a form that is ready.
    void initTestCase() { QVERIFY(form.setUp()); }

    void cleanupTestCase() { form.tearDown(); }

    // Rows name a widget and a property, then give expected values in the order no catalogue,
    // Russian, English. One value stands for all three languages; the "Update_software" row
    // further down shows the full form, with a different text for each.
    void text_data()
    {
        FormTexts::addColumns();
        const QString empty;

        // Frame, tool bar, menu panel.
        FormTexts::addRows("MainWindow", "windowTitle", "Tarvelo");
        // With a single value, the version has to read the same under both catalogues, so a new
        // version number in the form needs the same change here.
        FormTexts::addRows("label_program_ver", "text", "Tarvelo 2.2");
        FormTexts::addRows("pushButton_open_settings", "text", empty);
        // The source text of this hint is already Russian, so the Russian value repeats it and
        // only the English catalogue changes it.
        FormTexts::addRows("pushButton_open_settings", "hint", "Открыть файл c настройками", "Открыть файл c настройками",
                "Open settings file");
        FormTexts::addRows("pushButton_change_language", "hint", "Переключить язык", "Переключить язык", "Switch language");
        FormTexts::addRows("pushButton_default_settings", "hint", "Установить настройки по умолчанию",
                "Установить настройки по умолчанию", "Set default settings");
        FormTexts::addRows("pushButton_switch_hint", "hint", "Вкл/выкл всплывающие подсказки",
                "Вкл/выкл всплывающие подсказки", "Turn on/off hints");
        // A hint with one value stays Russian in English as well. The "hint" rows give plain text
        // with \n between paragraphs, while the tool tip itself holds markup, which hintWrappers()
        // checks.
        FormTexts::addRows("pushButton_save_settings", "hint",
                "Сохранить файл с настройками.\nНе рекомендуется сохранять файлы в корень диска \"С\" и в системные папки");
        FormTexts::addRows("pushButton_write_settings", "toolTip", empty);
        FormTexts::addRows("pushButton_settings_com", "text", "COM", "Интерфейсы", "COM");
        FormTexts::addRows("pushButton_settings_sim", "text", "SIM");
        FormTexts::addRows("pushButton_settings_phone_no", "text", "Phone No.", "Тел. номера");
        // The English catalogue has the singular where the source has the plural, so English needs
        // its own value.
        FormTexts::addRows("pushButton_extra_work_modes", "text", "Additional settings", "Доп. настройки", "Additional setting");
        FormTexts::addRows("pushButton_main_help", "text", "Help", "Помощь");
        FormTexts::addRows("pushButton_main_device", "text", "Device", "Устройство");
        FormTexts::addRows("groupBox_settings_buttons", "title", empty);

        // Device page.
        FormTexts::addRows("label_device_name", "text", "Device:", "Устройство:");
        FormTexts::addRows("label_device_name", "hint", "Модель подключенного модема");
        // This property is compared with its markup, unlike the hints. Without a catalogue it is a
        // paragraph holding just a line break; both catalogues put a sentence there.
        FormTexts::addRows("label_device_name", "whatsThis", "<html><head/><body><p><br/></p></body></html>",
                "<html><head/><body><p>Записать настройки в модем</p></body></html>",
                "<html><head/><body><p>Write settings to modem</p></body></html>");
        FormTexts::addRows("label_IMEI", "text", "IMEI:");
        FormTexts::addRows("lineEdit_imei", "text", "-");
        FormTexts::addRows("label_hard_version", "text", "Hardware:", "Аппаратное обеспечение:");
        FormTexts::addRows("label_soft_version", "text", "Software:", "Программное обеспечение:");
        FormTexts::addRows("label_service_mode_password", "text", "Service mode password:", "Пароль\nсервисного режима:");
        // The two line breaks in a row stand for an empty paragraph in the hint, so they count in
        // the comparison as much as the words do.
        FormTexts::addRows("label_service_mode_password", "hint",
                "Пароль доступа к настройкам модема.\n\nTarvelo пытается получить доступ к настройкам подключенного "
                "модема:\n• по паролю от предыдущего подключенного модема;\n• по паролю по умолчанию (1738).\nЕсли оба "
                "пароля не подходят, программа выводит окно с запросом пароля.\n\nВНИМАНИЕ! Пароль сервисного режима "
                "не считывается с модема и не сохраняется в файл с настройками");
        FormTexts::addRows("lineEdit_service_mode_password", "placeholderText", "Enter password", "Введите пароль");
        FormTexts::addRows("label_change_service_mode_password", "text", "Change password", "Изменить пароль");
        FormTexts::addRows("label_modem_rtc", "text", "Time on modem:", "Время модема:");
        FormTexts::addRows("label_modem_rtc_2", "text", "Synchronization with PC", "Синхронизация с ПК");
        // The letters are Qt format codes, not words. A catalogue that turned "dd" into Russian
        // letters would make the field show those letters instead of the day, so one value has to
        // hold for all languages.
        FormTexts::addRows("dateTimeEdit_current_date", "displayFormat", "dd.MM.yyyy");
        FormTexts::addRows("timeEdit_current_time_hh", "displayFormat", "HH");
        FormTexts::addRows("label_CSQ_plot", "text", "Signal strength:", "Уровень сигнала:");
        // This is also the value that applicationResetsFilledFields() expects back after the label
        // has been overwritten.
        FormTexts::addRows("label_current_csq", "text", "0 (0%)");
        FormTexts::addRows("label_current_operator_2", "text", "Operator1:", "Оператор:", "Operator:");
        FormTexts::addRows("label_current_operator", "text", "No data", "Нет данных");
        FormTexts::addRows("label_csd_connection_established", "text", "CSD connection established",
                "Установлено CSD-соединение");
        // The space before the first line break is part of the text; trimming it here would make
        // the row fail.
        FormTexts::addRows("label_CSQ_plot_2", "hint",
                "График уровня GSM-сигнала. \nОбновляется каждые 5 секунд.\nДля стабильной связи с модемом "
                "рекомендуем:\n• для GPRS - не менее 18;\n• для CSD - не менее 16");
        FormTexts::addRows("toolButton_clear_logs", "hint", "Очистить окно лога");
        FormTexts::addRows("label_logging", "text", "LOG");
        FormTexts::addRows("pushButton_search", "text", "SEARCH", "ПОИСК");
        FormTexts::addRows("toolButton_update_firmware", "text", "Update_software", "Обновление ПО", "Update software");
        FormTexts::addRows("tool_tip_update_pushButton", "text", "Download center", "Центр загрузки");
        FormTexts::addRows("string_is_copy_label", "text", "Copied to clipboard", "Скопировано в буфер обмена");
        FormTexts::addRows("groupBox_csq_plot", "title", empty);

        // SIM page.
        FormTexts::addRows("label_sim1_settings", "text", "SIM 1");
        FormTexts::addRows("label_sim2_settings", "hint", "Параметры SIM-карты в нижнем лотке");
        FormTexts::addRows("label_operator_sim2", "text", "Operator:", "Профиль оператора:", "Operator profile:");
        // Lists are compared as a whole, so the number and order of the items matter as well as
        // their wording.
        FormTexts::addRows("comboBox_operator_sim1", "items", QStringList{"Without operator"}, QStringList{"Не выбран"},
                QStringList{"Not choosen"});
        FormTexts::addRows("label_roaming_sim1", "text", "Roaming", "Роуминг");
        FormTexts::addRows("label_roaming_sim1", "hint",
                "Разрешить или запретить модему работать в роуминге,  т.\u00a0е. за пределами домашней сети.\n"
                "Расходы на передачу данных в роуминге возрастают");
        FormTexts::addRows("label_pin_sim2", "text", "PIN-code:", "PIN-код:");
        FormTexts::addRows("lineEdit_pin_sim1", "placeholderText", "No PIN-code", "Нет PIN-кода");
        FormTexts::addRows("lineEdit_pin_sim1", "inputMask", empty);
        FormTexts::addRows("label_not_change_pin1", "text", "Change PIN-code", "Записать PIN-код", "Write PIN-code");
        FormTexts::addRows("label_not_change_pin2", "text", "Change PIN-code", "Записать PIN-код", "Write PIN-code");
        FormTexts::addRows("label_main_sim_return_interval", "text", "Main SIM card return interval, min",
                "Возврат на главную SIM, мин");
        FormTexts::addRows("label_sim_change_interval", "text", "SIM card change interval, min", "Смена SIM при ошибке, мин");
        FormTexts::addRows("label_change_sim_on_gpio", "text", "Change SIM on GPIO:", "Сменить SIM по GPIO:");
        // The position of an item is its index: "Off" is 0 and "GPIO2" is 2, the index
        // languageSwitchKeepsComboChoice() selects.
        FormTexts::addRows("comboBox_change_sim_on_gpio", "items", QStringList{"Off", "GPIO1", "GPIO2", "GPIO3"},
                QStringList{"Выкл", "GPIO1", "GPIO2", "GPIO3"});
        FormTexts::addRows("label_main_sim", "text", "Main SIM", "Главная SIM");
        FormTexts::addRows("label_main_sim2", "hint", "Нижний SIM-лоток");
        FormTexts::addRows("label_sim1_settings_2", "text", "Work mode", "Приоритет работы");
        FormTexts::addRows("label_network_mode", "text", "Network mode:", "Режим работы сети:");
        FormTexts::addRows("label_network_mode", "hint",
                "Приоритетная для модема сотовая сеть. Функция доступна только для модемов OrvLo.A/B. \n"
                "ВНИМАНИЕ! Для передачи данных по технологии CSD укажите любое значение, кроме 3G");
        // Index 1 is the preference for 4G and index 3 is 4G alone. The last three names are the
        // same in each language, which languageSwitchKeepsComboChoice() has to allow for.
        FormTexts::addRows("comboBox_network_mode_4G", "items", QStringList{"2G preffered", "4G preffered", "2G", "4G", "3G"},
                QStringList{"2G предпочтительно", "4G предпочтительно", "2G", "4G", "3G"});
        // The same index means something else in this box: 3 is "3G" here but "4G" in the box
        // above.
        FormTexts::addRows("comboBox_network_mode_3G", "items", QStringList{"2G preffered", "3G preffered", "2G", "3G"},
                QStringList{"2G предпочтительно", "3G предпочтительно", "2G", "3G"});
        FormTexts::addRows("groupBox_sim_work_mode", "title", empty);
    }

    // Runs once for each row of text_data(). The call passes nothing on, because the helper takes
    // its input from the current row.
    void text() { form.check(); }

    // The wrappers are part of the keys: the hints keep theirs in every language.
    void hintWrappers_data()
    {
        // QFETCH finds the columns by these names and with these types, so a change here has to be
        // made in hintWrappers() too.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("contains");
        const QString span13 = QStringLiteral("<html><head/><body><p><span style=\" font-size:13px;\">");
        const QString span10 = QStringLiteral("<html><head/><body><p><span style=\" font-size:10pt;\">");
        // Here %1 is the font family and %2 the font size, so document.arg("Arial", "17px") fills
        // both at once. The rows below differ in these two values and share the rest of the
        // header.
        const QString document = QStringLiteral(
                "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
                "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
                "p, li { white-space: pre-wrap; }\n"
                "</style></head><body style=\" font-family:'%1'; font-size:%2; font-weight:400; font-style:normal;\">\n");
        QTest::newRow("span 13 px") << "toolButton_clear_logs" << span13 << "Очистить окно лога</span></p>";
        // The expected piece runs across a paragraph border, which shows that the second paragraph
        // opens a 10 pt span of its own.
        QTest::newRow("span 10 pt, two paragraphs") << "toolButton_read_logs_from_modem" << span10
                                                    << "файл.</span></p><p><span style=\" font-size:10pt;\">";
        // Quotation marks inside the hint appear as &quot; because the raw markup is searched, not
        // the displayed text.
        QTest::newRow("span 13 px naming Arial")
                << "toolButton_start_logging_to_file"
                << "<html><head/><body><p><span style=\" font-family:'Arial'; font-size:13px;\">"
                << "&quot;С&quot;";
        // The start runs into the first word and the other piece ends at </body></html>, so
        // together they leave no room for a span around the text at either end.
        QTest::newRow("span none") << "pushButton_search" << "<html><head/><body><p>Поиск" << "LOG</p></body></html>";
        // Qt's rich text writer marks an empty paragraph with this style property, so finding it
        // shows that the blank line is still in the hint.
        QTest::newRow("document Arial 17 px, empty paragraph") << "label_pin_sim1" << document.arg("Arial", "17px")
                                                                << "-qt-paragraph-type:empty;";
        QTest::newRow("document Arial 17 px, no-break space") << "label_roaming_sim2" << document.arg("Arial", "17px")
                                                               << "т.&nbsp;е.";
        QTest::newRow("document Arial 18 px") << "label_modem_rtc" << document.arg("Arial", "18px")
                                               << "&quot;Синхронизация с ПК&quot;";
        QTest::newRow("document Arial 19 px") << "label_sim1_settings" << document.arg("Arial", "19px")
                                               << "в верхнем лотке";
        QTest::newRow("document Arial 20 px") << "label_CSQ_plot_2" << document.arg("Arial", "20px") << "CSD";
        // Body and span sizes differ here: the document says 8 pt, while the span around the text
        // says 10 pt.
        QTest::newRow("document Titillium Web 8 pt")
                << "toolButton_switch_logs_mode" << document.arg("Titillium Web", "8pt")
                << "<span style=\" font-family:'Titillium Web'; font-size:10pt;\">Переключить режим логов:";
    }

    void hintWrappers()
    {
        QFETCH(QString, name);
        QFETCH(QString, start);
        QFETCH(QString, contains);
        // One row covers three languages, so the row name alone does not tell which one failed;
        // the messages therefore begin with the language. QVERIFY2 leaves the function at the
        // first failure, and the languages after it are then not tried for that row.
        for (const QString &language : {noCatalogue, QStringLiteral("ru"), QStringLiteral("en")}) {
            form.use(language);
            // Reads the tool tip as stored, with its tags, since the tags are what is compared.
            const QString hint = form.widget(name)->toolTip();
            QVERIFY2(hint.startsWith(start), qPrintable(language + QLatin1String(": ") + hint));
            QVERIFY2(hint.contains(contains), qPrintable(language + QLatin1String(": ") + hint));
        }
    }

    // Qt 5.15's uic renames combo items in place, so a box keeps its choice.
    void languageSwitchKeepsComboChoice()
    {
        // Starting from Russian makes the later call for English a real change of texts.
        form.use(QStringLiteral("ru"));
        // Index 3 of five is neither the first nor the last item, so a box that fell back to its
        // first entry would be noticed.
        form.ui.comboBox_network_mode_4G->setCurrentIndex(3);
        form.ui.comboBox_change_sim_on_gpio->setCurrentIndex(2);
        // The spy is created after the choice is made and so counts only what the language switch
        // emits. The string form of the signal picks the int version, as Qt 5 overloads this
        // signal.
        QSignalSpy changes(form.ui.comboBox_network_mode_4G, SIGNAL(currentIndexChanged(int)));
        form.use(QStringLiteral("en"));
        QCOMPARE(form.ui.comboBox_network_mode_4G->currentIndex(), 3);
        // "4G" reads the same in Russian and English, so this line shows that the choice was kept,
        // not that the language changed.
        QCOMPARE(form.ui.comboBox_network_mode_4G->currentText(), QStringLiteral("4G"));
        QCOMPARE(form.ui.comboBox_change_sim_on_gpio->currentText(), QStringLiteral("GPIO2"));
        // Clearing and refilling the box would move the index to -1 and back and emit the signal.
        // No emission means that slots connected to the box do not run during a language switch.
        QCOMPARE(changes.count(), 0);
    }

    // Every application puts the form's values back into the fields it fills.
    void applicationResetsFilledFields()
    {
        form.use(QStringLiteral("ru"));
        // The four values differ from the form's own texts, so a field left alone by the next
        // application would show up below.
        form.ui.lineEdit_device_name->setText(QStringLiteral("OrvLo.A"));
        form.ui.lineEdit_service_mode_password->setText(QStringLiteral("1738"));
        form.ui.label_current_csq->setText(QStringLiteral("20 (64%)"));
        form.ui.lineEdit_pin_sim2->setText(QStringLiteral("1234"));
        form.use(QStringLiteral("en"));
        // Code that changes the language while these fields show modem data has to fill them again
        // afterwards, as the form's own "-" replaces the device name here.
        QCOMPARE(form.ui.lineEdit_device_name->text(), QStringLiteral("-"));
        QCOMPARE(form.ui.lineEdit_service_mode_password->text(), QString());
        QCOMPARE(form.ui.label_current_csq->text(), QStringLiteral("0 (0%)"));
        QCOMPARE(form.ui.lineEdit_pin_sim2->text(), QString());
    }
};

// Supplies main() with the application object that widgets need. The .moc file is included below
// it because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(FormTextsTest)
#include "tst_formtexts.moc"
