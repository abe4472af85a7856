// The texts of the serial ports page in both catalogues and without one.
#include "formtexts.h"

#include "app/listvalues.h"

// One form is set up for the whole class and shared by its tests. The expected texts are plain
// data rows, so a changed caption or hint is a change to a row and not to test logic.
class ComTextsTest : public QObject
{
    Q_OBJECT

    FormTexts form;

private slots:
    // A failed set-up stops the run here, before any test touches the widgets of the form.
    void initTestCase() { QVERIFY(form.setUp()); }
    void cleanupTestCase() { form.tearDown(); }

    // Calls with two values give the English text first and the Russian second. Calls with one
    // value are for texts given in a single wording, such as numbers and the hints, which are
    // Russian.
    void text_data()
    {
        FormTexts::addColumns();
        const QString empty;
        // In the order of the command values, since the index of an item is what a value is
        // derived from. Inserting a rate in the middle would shift all later ones.
        const QStringList bauds{"600", "1200", "2400", "4800", "9600", "14400", "19200", "28800", "38400", "56000",
                                "57600", "115200"};
        // The widgets of the two columns differ by suffix alone, so "label_parity_" becomes
        // label_parity_485 and then label_parity_232. The loop variable is a QString on purpose:
        // adding a literal to a plain char pointer would not compile.
        for (const QString port : {"485", "232"}) {
            FormTexts::addRows("label_cap_time_" + port, "text", "Capture time, ms:", "Время захвата порта, мс:");
            FormTexts::addRows("label_com_packet_size_" + port, "text", "Packet limit, bytes:",
                               "Ограничение пакета, байт:");
            FormTexts::addRows("label_parity_" + port, "text", "Parity:", "Четность:");
            FormTexts::addRows("label_baud_rate_" + port, "text", "Baud rate:", "Скорость:");
            FormTexts::addRows("label_data_bits_" + port, "text", "Data bits:", "Биты данных:");
            FormTexts::addRows("label_stop_bits_" + port, "text", "Stop bits:", "Стоп биты:");
            FormTexts::addRows("comboBox_baud_rate_" + port, "items", bauds);
            FormTexts::addRows("comboBox_data_bits_" + port, "items", QStringList{"7", "8"});
            FormTexts::addRows("comboBox_stop_bits_" + port, "items", QStringList{"1", "1.5", "2"});
            // The parity choices are words and need a list for each language, in the same order.
            // The number lists above are the same in both.
            FormTexts::addRows("comboBox_parity_" + port, "items", QStringList{"none", "even", "odd"},
                               QStringList{"нет", "четный", "нечетный"});
            FormTexts::addRows("label_stop_bits_" + port, "hint",
                               "Размер стоп-бита.\n\nСтоп-бит является меткой окончания данных в посылке");
            FormTexts::addRows("label_cap_time_" + port, "hint",
                               "Время, в течение которого Соединение удерживает интерфейс после окончания передачи "
                               "данных. \nПри параллельном режиме работы интерфейсов время захвата RS232 совпадает с "
                               "временем захвата RS485, настраивается в колонке RS485");
            FormTexts::addRows("label_parity_" + port, "wrapper", "document Arial 17px");
        }
        // These two do not follow the suffix pattern and so stand outside the loop. Going by their
        // texts, they are the headings of the RS485 and RS232 columns, whatever their names
        // suggest.
        FormTexts::addRows("label_sim1_settings_3", "text", "485");
        FormTexts::addRows("label_sim1_settings_4", "text", "232");
        FormTexts::addRows("label_sim1_settings_3", "hint",
                           "Настроить интерфейс RS485.\n\nУказанные параметры должны соответствовать параметрам "
                           "подключенного по RS485 устройства");
        FormTexts::addRows("label_sim1_settings_4", "wrapper", "document Arial 19px");
        FormTexts::addRows("label_modbus_rtu_485", "text", "Modbus RTU/TCP converter:", "Modbus RTU/TCP конвертер:");
        FormTexts::addRows("label_parallel_mode", "text", "Parallel mode", "Параллельный режим");
        FormTexts::addRows("label_flow_232", "text", "Hardware flow control:", "Управление потоком:");
        // Only the first item is translated; the signal names stay as they are.
        FormTexts::addRows("comboBox_flow_232", "items", QStringList{"none", "cts/rts"}, QStringList{"нет", "cts/rts"});
        FormTexts::addRows("label_flow_232", "hint", "Аппаратное управление потоком RTS/CTS");
        // Only the RS485 column warns about the heating controller.
        const QString packetLimit = QStringLiteral(
                "Ограничение размера пакета данных для отправки по GPRS. \n0 - без ограничений, максимальный размер "
                "пакета равен TCP/IP пакету. Не рекомендуется изменять это значение");
        // Both columns share the long text, and the addition is appended for this one alone. A
        // change to the common part therefore belongs in packetLimit.
        FormTexts::addRows("label_com_packet_size_485", "hint",
                           packetLimit + ".\n\nВНИМАНИЕ! Для опроса регулятора отопления укажите 128 байт");
        FormTexts::addRows("label_com_packet_size_232", "hint", packetLimit);
        FormTexts::addRows("label_parallel_mode", "hint",
                           "Работа с двумя интерфейсами одновременно.\n\nЕсли опция включена:\n• данные из "
                           "TCP-соединений отправляются на оба интерфейса;\n• данные, полученные с любого интерфейса, "
                           "отправляются на последнее активное TCP-соединение.\n\nКаждый интерфейс работает со своими "
                           "параметрами передачи данных");
        FormTexts::addRows("label_modbus_rtu_485", "hint",
                           "Конвертировать Modbus RTU пакеты данных в Modbus TCP пакеты и наоборот.\nОпцию необходимо "
                           "включить, если внешнее устройство работает по протоколу Modbus RTU, а сервер – по "
                           "протоколу Modbus TCP");
        // Each pin has two labels. For DCD, label_dcd_232 carries the caption and the hint, while
        // label_dcd, without the suffix, is expected to have no text.
        for (const char *pin : {"DCD", "CTS", "DSR", "RING"}) {
            const QString caption = "label_" + QString::fromLatin1(pin).toLower() + "_232";
            FormTexts::addRows(caption, "text", pin);
            FormTexts::addRows(caption, "hint",
                               QStringLiteral("Состояние вывода %1 на момент считывания настроек с модема:\n• синий - "
                                              "высокое состояние;\n• серый - низкое состояние").arg(pin));
            FormTexts::addRows("label_" + QString::fromLatin1(pin).toLower(), "text", empty);
        }
        // The words for these two boxes are in separate labels, label_modbus_rtu_485 and
        // label_parallel_mode, so the boxes themselves must stay without a caption.
        FormTexts::addRows("checkBox_modbus_rtu_485", "text", empty);
        FormTexts::addRows("checkBox_parallel_mode", "text", empty);
        FormTexts::addRows("groupBox_parallel_mode", "title", empty);
        FormTexts::addRows("groupBox_port_232", "title", empty);
    }

    // Qt Test calls this once for each row from text_data, which it finds by the name.
    void text() { form.check(); }

    // The port command's baud-rate value is the index plus 1: item 0 is 600
    // baud (value 1), item 11 is 115200 baud (value 12).
    void baudRateValuesFollowTheList()
    {
        QComboBox *box = form.ui.comboBox_baud_rate_232;
        // Ties the constant to the real list, so adding an item to the form without adjusting
        // ListValues fails here.
        QCOMPARE(box->count(), ListValues::baudRateCount);
        QCOMPARE(box->itemText(ListValues::baudRateIndex(1)), QStringLiteral("600"));
        // A value from the middle catches a shift that the two ends might not show: value 5 gives
        // index 4, and the items before it are 600, 1200, 2400 and 4800.
        QCOMPARE(box->itemText(ListValues::baudRateIndex(5)), QStringLiteral("9600"));
        QCOMPARE(box->itemText(ListValues::baudRateIndex(12)), QStringLiteral("115200"));
    }
};

QTEST_MAIN(ComTextsTest)
#include "tst_comtexts.moc"
