// The texts of the GPIO and ADC page with no catalogue, the Russian and the
// English one, and what the items of its lists stand for.
#include "formtexts.h"

#include "app/listvalues.h"

// Checks the GPIO and ADC page in two ways: what its widgets show without a catalogue, in Russian
// and in English, and how ListValues converts between list indexes and modem values. The text rows
// are built in loops over the line numbers, with a helper that joins a stem, a number and a tail
// into a widget name, and form.check() compares them. The conversion tests go from modem value to
// index and back, then read the item at that index, so the order of a list and its conversion have
// to change together. They share one form; the last test also makes a fresh one to see the state
// right after set-up.
class GpioTextsTest : public QObject
{
    Q_OBJECT

    FormTexts form;

    // Joins the parts in order: gpio("comboBox_gpio", 1, "_oper_alg_out") gives
    // "comboBox_gpio1_oper_alg_out". The parts are read as UTF-8 because the helper also builds a
    // Russian hint that ends in the line number.
    static QString gpio(const char *stem, int n, const char *tail = "")
    {
        return QString::fromUtf8(stem) + QString::number(n) + QString::fromUtf8(tail);
    }

private slots:
    void initTestCase() { QVERIFY(form.setUp()); }
    void cleanupTestCase() { form.tearDown(); }

    // Texts, display formats and lists of the widgets of every line.
    void text_data()
    {
        FormTexts::addColumns();
        const QString empty;
        // Wraps each value in a QVariant, so one call can take literals, strings or string lists,
        // and from one to three of them. The name is a QString so that both literals and results
        // of gpio() fit.
        const auto add = [](const QString &name, const char *property, auto... values) {
            FormTexts::addRows(name, property, QVariant(values)...);
        };
        const QStringList folds{"GPIO 1", "GPIO 2", "GPIO 3 / ADC", "GPO 4", "DCD", "DSR", "CTS", "RING"};
        // Shared by the output algorithm labels of all eight lines. The double spaces after some
        // of the dashes are part of the expected text.
        const QString outputHint = QStringLiteral(
                "Алгоритм работы GPIO:\n• Нет функции для выхода - GPIO изменит состояние, когда модем получит "
                "соответствующую команду от сервера/через SMS;\n• Подключение к сети - GPIO изменит состояние, когда "
                "модем установит TCP/IP-соединение;\n• Активная SIM-карта -  GPIO изменит состояние при переключении "
                "модема между SIM-картами;\n• Наличие SIM-карт - GPIO изменит состояние после изъятия или установки "
                "единственной SIM-карты;\n• CSD -  GPIO изменит состояние при установке и сбросе CSD-соединения;\n"
                "• Активность в канале - GPIO изменит состояние при  наличии/отсутствии данных для передачи через "
                "TCP/IP-соединение;\n• Отключение модуля - GPIO изменит состояние после включения или отключения "
                "GSM-модуля");

        for (int n = 1; n <= 8; ++n) {
            add(gpio("pushButton_fold_unfold_gpio", n), "text", folds[n - 1],
                n == 3 ? QStringLiteral("GPIO 3 / АЦП") : folds[n - 1]);
            add(gpio("label_direction_gpio", n), "text", "Direction:", "Направление:");
            add(gpio("label_direction_gpio", n), "hint", "Направление GPIO: вход/выход");
            add(gpio("label_active_level_gpio", n), "text", "State on\nstartup:", "Состояние при\nвключении:");
            // The index equals the logic level shown: item 0 is level 0. The modem's value is the
            // opposite, which startupLevel() checks.
            add(gpio("comboBox_active_level_gpio", n), "items", QStringList{"Log. 0", "Log. 1"},
                QStringList{"Логический 0", "Логическая 1"}, QStringList{"Logical 0", "Logical 1"});
            add(gpio("label_output_type_gpio", n), "text", "Output type:", "Тип выхода:");
            // Index 1 is the pulse type in each language, though the English catalogue words it
            // differently from the source.
            add(gpio("comboBox_output_type_gpio", n), "items", QStringList{"Trigger", "Pulse"},
                QStringList{"Триггер", "Импульс"}, QStringList{"Trigger", "Impulse"});
            add(gpio("label_status_save_gpio", n), "text", "Status saving:", "Сохранение\nсостояния:");
            add(gpio("comboBox_status_save_gpio", n), "items", QStringList{"Disabled", "Enabled"},
                QStringList{"Выключено", "Включено"});
            add(gpio("label_pulse_width_gpio", n), "text", "Pulse width\n(hh:mm:ss.ms):",
                "Длина импульса\n(чч:мм:сс.мс):");
            add(gpio("label_pulse_width_gpio", n), "hint",
                "Время, в течение которого GPIO находится в противоположном состоянии.\n\nФункция активна, если тип "
                "выхода GPIO - \"Импульс\"");
            // The zzz part shows milliseconds as three digits, so a quarter of a second reads
            // 00:00:00.250. The format has to come through both catalogues unchanged.
            add(gpio("timeEdit_pulse_width_gpio", n), "displayFormat", "hh:mm:ss.zzz");
            // The source says seconds; both catalogues name the hours the time edit shows.
            add(gpio("label_data_absence_gpio", n), "text", "Data absence time (ss.ms):",
                "Время отсутствия данных (чч:мм:сс.мс):", "Data absence time (hh:mm:ss.ms):");
            add(gpio("timeEdit_data_absence_gpio", n), "displayFormat", "hh:mm:ss.zzz");
            // The English catalogue rewords the first and the last item and leaves the five
            // between them as in the source, so the full English list is written out.
            add(gpio("comboBox_gpio", n, "_oper_alg_out"), "items",
                QStringList{"Command mode (by SMS)", "Net state", "Active SIM", "SIM presence", "CSD",
                            "Activity in the channel", "Module error signal"},
                QStringList{"Нет функции для выхода", "Подключение к сети", "Активная SIM-карта", "Наличие SIM-карт",
                            "CSD", "Активность в канале", "Отключение GSM-модуля"},
                QStringList{"No function for output", "Net state", "Active SIM", "SIM presence", "CSD",
                            "Activity in the channel", "GSM module shutdown"});
            add(n <= 3 ? gpio("label_gpio", n, "_oper_alg_out") : gpio("label_gpio", n, "_oper_alg"), "text",
                "Operating algorithm:", "Алгоритм работы:");
            add(n <= 3 ? gpio("label_gpio", n, "_oper_alg_out") : gpio("label_gpio", n, "_oper_alg"), "hint",
                outputHint);
            add(gpio("groupBox_gpio", n), "title", empty);
        }

        for (int n = 1; n <= 3; ++n) {
            // The helper builds the hint as well as the name: for n = 2 the text ends in "GPIO2".
            // The hints of later lines do not follow this pattern and are listed in
            // hintsThatDiffer_data().
            add(gpio("pushButton_fold_unfold_gpio", n), "hint", gpio("Настроить работу вывода GPIO", n));
            add(gpio("comboBox_direction_gpio", n), "items", QStringList{"In", "Out"}, QStringList{"Вход", "Выход"});
            // The source names the direction of the pull, while the catalogues name what the line
            // is pulled to: ground at index 0, the supply at index 1.
            add(gpio("comboBox_pull_up_down_gpio", n), "items", QStringList{"Down", "Up"}, QStringList{"GND", "Uвх"},
                QStringList{"GND", "Uin"});
            add(gpio("label_pull_up_down_gpio", n, "_in"), "text", "Pull up/down:", "Подтяжка:");
            add(gpio("label_pull_up_down_gpio", n, "_out"), "text", "Pull up/down:", "Подтяжка:");
            add(gpio("label_auto_send_status_gpio", n), "text", "Automatic status sending:",
                "Автоматическая отправка состояния:");
            // "Off" takes index 0, so the index equals the connection number: index 4 is
            // "Connection 4". The last test relies on this.
            add(gpio("comboBox_auto_send_status_gpio", n), "items",
                QStringList{"Off", "Server 1", "Server 2", "Server 3", "Server 4", "Server 5"},
                QStringList{"Выкл", "Соединение 1", "Соединение 2", "Соединение 3", "Соединение 4", "Соединение 5"},
                QStringList{"Off", "Connection 1", "Connection 2", "Connection 3", "Connection 4", "Connection 5"});
            add(gpio("label_pulse_counter_gpio", n), "text", "Min pulse width, ss:ms:",
                "Мин. длительность импульса, cc:мс:");
            // The separators are numbered on from other widgets: n = 1, 2 and 3 give the suffixes
            // 14, 15 and 16.
            add(gpio("label_wait_runtime_separator_", 13 + n), "text", ":");
            add(gpio("checkBox_enable_sms_gpio", n), "text", empty);
            add(gpio("label_enable_sms_gpio", n), "text", "Enable SMS", "Отправка SMS");
            add(gpio("label_sms_gpio", n), "text", "SMS text:", "SMS текст:");
            add(gpio("lineEdit_sms_gpio", n), "placeholderText", "Enter SMS text", "Введите SMS текст");
            add(gpio("label_phone_number_gpio", n), "text", "Phone groups:", "Группа номеров:");
            // The items are numbers and need no translation. smsPhoneGroup() checks that item i
            // shows i + 1.
            add(gpio("comboBox_phone_number_gpio", n), "items", numberItems(14));
            add(gpio("lineEdit_pulse_counter_gpio", n, "_reset"), "text", "0");
            add(gpio("lineEdit_pulse_counter_gpio", n, "_reset"), "hint", "Количество посчитанных импульсов.");
            add(gpio("pushButton_pulse_counter_gpio", n, "_reset"), "text", "RESET COUNTER", "СБРОС СЧЕТЧИКА");
            add(gpio("label_front_trigger_gpio", n), "text", "Front trigger:", "Фронт срабатывания:");
            add(gpio("comboBox_front_trigger_gpio", n), "items",
                QStringList{"On active front", "On passive front", "Any front"},
                QStringList{"По переднему фронту", "По заднему фронту", "По любому фронту"});
            add(gpio("label_gpio", n, "_oper_alg_in"), "text", "Operating algorithm:", "Алгоритм работы:");
        }
        add("comboBox_gpio1_oper_alg_in", "items", QStringList{"No function for input", "Pulse counter", "Sleep mode"},
            QStringList{"Нет функции для входа", "Счетчик импульсов", "Спящий режим"});
        add("comboBox_gpio2_oper_alg_in", "items", QStringList{"No function for input", "Pulse counter"},
            QStringList{"Нет функции для входа", "Счетчик импульсов"});
        add("comboBox_gpio3_oper_alg_in", "items", QStringList{"No function for input", "Pulse counter", "ADC"},
            QStringList{"Нет функции для входа", "Счетчик импульсов", "АЦП"});

        add("label_adc_period", "text", "Measurement period\n(hh:mm:ss)", "Период измерения\n(чч:мм:сс)");
        add("label_adc_period_count", "text", "Send period, count:", "Кол-во измерений\nдля отправки:");
        add("label_adc_voltage_current", "text", "Fixation step:", "Шаг фиксации:");
        add("comboBox_adc_voltage_current", "items", QStringList{"Voltage, mV", "Current, mA"},
            QStringList{"Напряжение, мВ", "Ток, мА"});
        add("comboBox_adc_voltage_current", "hint", "Измерение напряжения (мВ) или тока (мА) на GPIO3");
        add("checkBox_adc_period_enable", "text", empty);
        add("label_adc_period_enable", "text", "Sending by period", "Отправка по периоду");
        add("label_pull_up_down_gpio4", "text", "Output voltage:", "Выходное\nнапряжение:");
        // Index 1, the fixed voltage, is the choice that the last test expects right after set-up.
        add("comboBox_vcc_gpio4", "items", QStringList{"Supply voltage", "7,5 V"},
            QStringList{"Напряжение питания", "7,5 В"});
        for (int n = 4; n <= 8; ++n)
            add(gpio("label_direction_gpio", n, "_2"), "text", "Out", "Выход");
        // "toolTip" is the raw property, so even markup without any visible text would fail here
        // and in the next row.
        add("label_direction_gpio8_2", "toolTip", empty);
        add("stackedWidget_pull_up_down_label_gpio3", "toolTip", empty);
    }

    void text() { form.check(); }

    // Where the hints of one family differ; all read in Russian in English too.
    void hintsThatDiffer_data()
    {
        FormTexts::addColumns();
        // Fixes the property to "hint" and passes one value, which then has to hold for all three
        // languages.
        const auto add = [](const char *name, const QString &hint) { FormTexts::addRows(name, "hint", hint); };
        const QString counter = QStringLiteral(
                "Алгоритм работы GPIO:\n• Нет функции для входа.\n• Счётчик импульсов - модем подсчитывает количество "
                "импульсов на GPIO. Если модем выключен, импульсы на  GPIO не учитываются.\nМаксимальное значение "
                "счётчика: 4294967295. При достижении максимального значения счётчик обнуляется");
        add("label_gpio1_oper_alg_in", counter + ".\n• Спящий режим - при изменении состояния GPIO 1 из 1 в 0 модем "
                                                 "переходит в спящий режим, из 0 в 1 - в рабочий режим");
        add("label_gpio2_oper_alg_in", counter);
        add("label_gpio3_oper_alg_in", counter + ".\n• АЦП - модем измеряет напряжение (мВ) или ток (мА) на GPIO");
        const QString pullIn = QStringLiteral("Подтяжка:\n• GND - GPIO подтянут к GND через сопротивление %1.\n• Uвх "
                                              "- GPIO подтянут к напряжению питания через сопротивление 10 кОм");
        add("label_pull_up_down_gpio2_in", pullIn.arg("80 кОм"));
        add("label_pull_up_down_gpio3_in", pullIn.arg("50 кОм"));
        // The output label has its own text: there the choice decides between an open collector
        // and a digital output, with different current limits, and not just the pull of an input.
        add("label_pull_up_down_gpio1_out",
            "Подтяжка:\n• GND - GPIO работает в режиме \"открытый коллектор\". Следует использовать внешнюю подтяжку "
            "к питанию. Максимальный ток GPIO - 5 мА.\n• Uвх - GPIO работает в режиме \"цифровой выход\" и подключен "
            "к напряжению питания модема через сопротивление 10кОм. Максимальный ток GPIO - 1 мА.\n\nВНИМАНИЕ! При "
            "превышении максимального тока модем может выйти из строя");
        add("pushButton_fold_unfold_gpio4", "Настроить работу вывода GPIO4");
        add("pushButton_fold_unfold_gpio7",
            "Настроить работу вывода CTS.\n\nВНИМАНИЕ! CTS не выполняет функции GPIO при включенной настройке "
            "Управление потоком (вкладка \"Интерфейс\")");
        add("pushButton_fold_unfold_gpio8", "Настроить работу вывода RING");
        add("label_auto_send_status_gpio3",
            "Отправлять информацию об изменении состояния GPIO на сервер.\n\nФункция доступна только для соединений в "
            "режиме Клиент с включенным протоколом инкапсуляции (вкладка \"Соединения\")");
        add("label_front_trigger_gpio2",
            "Отправка SMS-уведомления:\n• По переднему фронту - сигнал на GPIO переходит из 0 в  1;\n• По заднему "
            "фронту - сигнал на GPIO переходит из 1 в 0;\n• По любому фронту - при любом изменении сигнала на GPIO");
        // The space before the two line breaks belongs to the text and must stay for the row to
        // pass.
        add("label_adc_period", "Интервал между измерениями АЦП. \n\n0:0:0 - функция неактивна");
        add("label_adc_period_enable",
            "Отправить на сервер результаты нескольких измерений АЦП, выполненных с заданной периодичностью.\n\n"
            "Функция доступна, если включена настройка \"Автоматическая отправка состояния\"");
        add("label_pull_up_down_gpio4", "Установить напряжение высокого уровня GPO4:\n• равным напряжению питания "
                                        "модема (макс. ток 300 мА);\n• 7,5 В (макс. ток 200 мА)");
    }

    // Uses the same comparison as text(), but as a separate function its failures are reported
    // under their own name.
    void hintsThatDiffer() { form.check(); }

    // The wrappers of the page's hints.
    void hintMarkup_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("contains");
        // Here %1 is the font size and %2 the weight. The font family is fixed, as the rows that
        // use this string all expect Arial.
        const QString body = QStringLiteral("<body style=\" font-family:'Arial'; font-size:%1; font-weight:%2; "
                                            "font-style:normal;\">");
        QTest::newRow("lines 1 to 3: span 10 pt")
                << "pushButton_fold_unfold_gpio2"
                << "<html><head/><body><p><span style=\" font-size:10pt;\">Настроить работу вывода GPIO2";
        QTest::newRow("lines 4 to 8: document Arial 19 px") << "pushButton_fold_unfold_gpio6" << body.arg("19px", "400");
        // The two spans are joined with nothing between them, so the row also pins where the bold
        // part begins: right after the space that ends the normal one.
        QTest::newRow("CTS warning in bold")
                << "pushButton_fold_unfold_gpio7"
                << documentSpan("10pt", "", "ВНИМАНИЕ! CTS не выполняет функции GPIO при включенной настройке ")
                           + documentSpan("10pt", " font-weight:600;", "Управление потоком");
        // The weight is 72 here and 400 in the other rows built from this string. The paragraph
        // tag and its 13 px span have to follow the body tag directly, after one line break.
        QTest::newRow("counter: weight 72, 13 px spans")
                << "lineEdit_pulse_counter_gpio3_reset"
                << body.arg("17px", "72") + "\n<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; "
                                            "margin-right:0px; -qt-block-indent:0; text-indent:0px;\">"
                           + documentSpan("13px", "", "Количество посчитанных импульсов.");
        QTest::newRow("ADC box: document Arial 13 px") << "comboBox_adc_voltage_current" << body.arg("13px", "400");
        QTest::newRow("empty line") << "label_pulse_width_gpio5" << "-qt-paragraph-type:empty;";
    }

    void hintMarkup()
    {
        QFETCH(QString, name);
        QFETCH(QString, contains);
        // The same piece of markup has to be found in each language. The message names the
        // language, because the row name does not.
        for (const char *language : {"none", "ru", "en"}) {
            form.use(QString::fromLatin1(language));
            const QString hint = form.widget(name)->toolTip();
            QVERIFY2(hint.contains(contains), qPrintable(QString::fromLatin1(language) + ": " + hint));
        }
    }

    // Input algorithm of GPIO 1: "Sleep mode" is the modem's function 3, and
    // the ADC function that GPIO 1 lacks selects no function.
    void gpio1InputFunction_data()
    {
        // The value written back has a column of its own because the way there and back does not
        // keep each modem value: 2 comes back as 0, and so does 7.
        QTest::addColumn<int>("modemValue");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("writtenBack");
        QTest::addColumn<QString>("english");
        QTest::newRow("no function") << 0 << 0 << 0 << "No function for input";
        QTest::newRow("pulse counter") << 1 << 1 << 1 << "Pulse counter";
        // Value 2 goes to index 0 and is written back as 0, so reading this setting and saving it
        // again changes it to no function.
        QTest::newRow("ADC, not on GPIO 1") << 2 << 0 << 0 << "No function for input";
        // The list has no entry for the function it lacks, so 3 moves up to index 2 and has to be
        // turned back into 3 on writing. Using the index as the value would write 2.
        QTest::newRow("sleep mode") << 3 << 2 << 3 << "Sleep mode";
        QTest::newRow("unknown") << 7 << 0 << 0 << "No function for input";
    }

    void gpio1InputFunction()
    {
        QFETCH(int, modemValue);
        QFETCH(int, index);
        QFETCH(int, writtenBack);
        QFETCH(QString, english);
        QCOMPARE(ListValues::gpio1InputIndex(modemValue), index);
        // Starts from the expected index and not from the result above, so the two directions are
        // checked independently.
        QCOMPARE(ListValues::gpio1InputValue(index), writtenBack);
        form.use(QStringLiteral("en"));
        // Ties the number to the word the user sees; moving an item in the list would fail here
        // even with the conversions unchanged.
        QCOMPARE(form.ui.comboBox_gpio1_oper_alg_in->itemText(index), english);
    }

    // State on start-up: the modem's value is the inverse of the index.
    void startupLevel_data()
    {
        QTest::addColumn<int>("modemValue");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("writtenBack");
        QTest::addColumn<QString>("russian");
        // Modem value 0 gives index 1, which shows level 1, and index 1 is written back as 0.
        QTest::newRow("0 is Log. 1") << 0 << 1 << 0 << "Логическая 1";
        QTest::newRow("1 is Log. 0") << 1 << 0 << 1 << "Логический 0";
        // Anything unknown falls to index 0, whose value is 1, so a 5 that is read and written
        // back becomes 1.
        QTest::newRow("other values are Log. 0") << 5 << 0 << 1 << "Логический 0";
    }

    void startupLevel()
    {
        QFETCH(int, modemValue);
        QFETCH(int, index);
        QFETCH(int, writtenBack);
        QFETCH(QString, russian);
        QCOMPARE(ListValues::startupLevelIndex(modemValue), index);
        QCOMPARE(ListValues::startupLevelValue(index), writtenBack);
        form.use(QStringLiteral("ru"));
        QCOMPARE(form.ui.comboBox_active_level_gpio6->itemText(index), russian);
    }

    // The SMS phone group of a line: index i is group i + 1, 0 while the
    // line's SMS is off.
    void smsPhoneGroup()
    {
        form.use(QStringLiteral("en"));
        // The bound is the real number of items, so each entry is checked against the conversion
        // even if the list grows.
        for (int index = 0; index < form.ui.comboBox_phone_number_gpio2->count(); ++index) {
            // The flag says that SMS is on. Index 0 then gives group 1, the item reads "1", and
            // converting 1 back gives index 0.
            const int group = ListValues::phoneGroupValue(index, true);
            QCOMPARE(form.ui.comboBox_phone_number_gpio2->itemText(index), QString::number(group));
            QCOMPARE(ListValues::phoneGroupIndex(group), index);
            // With SMS off the selected index makes no difference. As the groups shown start at 1,
            // the value 0 cannot be mistaken for one of them.
            QCOMPARE(ListValues::phoneGroupValue(index, false), 0);
        }
    }

    // The form chooses the 7.5 V output after its first application; a later
    // one keeps every choice (Qt 5.15's uic renames the items in place) but
    // clears the SMS texts and puts the counters back to "0".
    void applicationKeepsChoicesResetsFields()
    {
        // The shared form has been through other tests by now, so a form of its own is needed to
        // see the choices that set-up leaves.
        FormTexts fresh;
        QVERIFY(fresh.setUp());
        // Index 1 is the "7,5 V" item; the direction box in the next line stays at its first item,
        // "In".
        QCOMPARE(fresh.ui.comboBox_vcc_gpio4->currentIndex(), 1);
        QCOMPARE(fresh.ui.comboBox_direction_gpio1->currentIndex(), 0);

        form.use(QStringLiteral("ru"));
        // Index 2 is the ADC entry on this line, and index 4 in the next box is the fourth
        // connection. Neither is the default first item, so a reset would be seen.
        form.ui.comboBox_gpio3_oper_alg_in->setCurrentIndex(2);
        form.ui.comboBox_auto_send_status_gpio1->setCurrentIndex(4);
        form.ui.lineEdit_sms_gpio2->setText(QStringLiteral("Дверь открыта"));
        // The largest value the counter hint names, as a field might show it after reading the
        // modem.
        form.ui.lineEdit_pulse_counter_gpio3_reset->setText(QStringLiteral("4294967295"));
        form.use(QStringLiteral("en"));
        // Both texts are English although the choices were made in Russian, which shows that the
        // items were renamed and the selection kept.
        QCOMPARE(form.ui.comboBox_gpio3_oper_alg_in->currentText(), QStringLiteral("ADC"));
        QCOMPARE(form.ui.comboBox_auto_send_status_gpio1->currentText(), QStringLiteral("Connection 4"));
        // The typed SMS text is gone after the switch, so code that changes the language has to
        // put such fields back itself.
        QCOMPARE(form.ui.lineEdit_sms_gpio2->text(), QString());
        QCOMPARE(form.ui.lineEdit_pulse_counter_gpio3_reset->text(), QStringLiteral("0"));
        // cleanupTestCase() tears down the shared form only, so this one is released here.
        fresh.tearDown();
    }
};

// Creates main() with an application object, without which the widgets of the form could not be
// constructed.
QTEST_MAIN(GpioTextsTest)
#include "tst_gpiotexts.moc"
