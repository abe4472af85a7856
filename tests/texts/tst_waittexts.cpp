// The texts of the wait-mode page in both catalogues and without one.
#include "formtexts.h"

#include "app/listvalues.h"

// Qt Test fills the table from text_data() and then calls text() once per row, so a new text is
// covered by adding a row, without new test code. One form serves all the slots, and they change
// its language and contents. A test that depends on a language therefore selects it first.
class WaitTextsTest : public QObject
{
    Q_OBJECT

    FormTexts form;

private slots:
    // When this fails, Qt Test runs none of the test functions, so nothing is compared on a form
    // whose set-up failed.
    void initTestCase() { QVERIFY(form.setUp()); }
    void cleanupTestCase() { form.tearDown(); }

    void text_data()
    {
        // Qt Test takes rows only once the columns exist, so this stays ahead of the first
        // addRows().
        FormTexts::addColumns();
        const QString empty;
        QStringList groups;
        // Counting starts at 1, so item 0 reads "1" and item 13 reads "14".
        // callGroupItemsNameTheirValue() relies on the same offset.
        for (int n = 1; n <= 14; ++n)
            groups << QString::number(n);

        FormTexts::addRows("label_wdt_5", "text", "On/off wait mode", "Вкл/выкл ждущий режим");
        FormTexts::addRows("label_wait_word", "text", "Switch to wait mode on codeword:", "Кодовое слово:");
        FormTexts::addRows("lineEdit_wait_word", "placeholderText", "Enter codeword", "Введите кодовое слово");
        FormTexts::addRows("lineEdit_wait_word", "text", empty);
        FormTexts::addRows("checkBox_wait_interval", "text", empty);
        // The one rich label text: two spaces after the first word of each line in Russian.
        FormTexts::addRows("label_wait_interval", "text",
                           "<html><head/><body><p>Switch to wait mode on</p><p>date absence interval, min:</p>"
                           "</body></html>",
                           "<html><head/><body><p>Переход  в ждущий режим</p><p>по  отсутствию данных, мин:</p>"
                           "</body></html>");
        // The hints are given as one Russian text. boldProfileNames() finds the same Russian words
        // in the tool tips after choosing English.
        FormTexts::addRows("label_wdt_5", "hint",
                           "Ждущий режим позволяет снизить интернет-трафик и расход электроэнергии. В ждущем режиме "
                           "клиентские и серверные соединения закрыты: модем не подключается к удалённым серверам и "
                           "сам недоступен для входящих подключений. Все остальные функции модема (GPIO, SMS, входящие "
                           "звонки и пр.) выполняются");
        FormTexts::addRows("label_wait_interval", "hint",
                           "Соединение перейдёт в ждущий режим, если в течение указанного времени отсутствует обмен "
                           "данными по TCP/IP. Действует только для соединений в режиме Клиент");
        FormTexts::addRows("label_wait_interval", "wrapper", "document Arial 17px");
        FormTexts::addRows("label_wait_word", "wrapper", "span 10pt");
        // The adjacent literals join into one string, so a space at the end of a piece belongs to
        // the expected text, as does the line break.
        FormTexts::addRows("lineEdit_wait_word", "hint",
                           "Кодовое слово может включать все символы с клавиатуры и любой символ ASCII, где $XX - это "
                           "шестнадцатеричный формат, например 0x01 следует писать как $01.\nОграничения по длине: 32 "
                           "вводимых знака");

        // Suffixes _1 to _5 are the client profiles and _6 is the server. Widgets that both kinds
        // have are covered by the full loop.
        for (int p = 1; p <= 6; ++p) {
            const QString s = "_" + QString::number(p);
            const QString client = QStringLiteral("Клиент %1").arg(p);
            // Texts that name the client stay in here. Without this condition label_wait_on_call_6
            // would get a second hint row, speaking of "Клиент 6" and contradicting the server's
            // row after the loop.
            if (p < 6) {
                // Only these rows pass three texts: "Connection 1" and "Client 1" differ, so the
                // English text cannot be taken from the one used without a catalogue.
                FormTexts::addRows("pushButton_fold_unfold_wait" + s, "text", QStringLiteral("Connection %1").arg(p),
                                   client, QStringLiteral("Client %1").arg(p));
                FormTexts::addRows("pushButton_fold_unfold_wait" + s, "hint",
                                   "Настройка ждущего режима для соединения " + client);
                FormTexts::addRows("pushButton_fold_unfold_wait" + s, "wrapper", "document Arial 19px");
                // The expected hint has no markup. That the client's name is bold is checked in
                // boldProfileNames().
                FormTexts::addRows("label_wait_on_call" + s, "hint",
                                   client + " перейдёт в ждущий режим, если на модем поступит звонок с телефонного "
                                            "номера указанной группы.\n\nГруппу телефонных номеров необходимо "
                                            "настроить во вкладке \"Тел. номера\"");
                FormTexts::addRows("label_wait_power" + s, "hint",
                                   client + " перейдёт в ждущий режим сразу после включения модема");
                FormTexts::addRows("groupBox_wait_connection" + s, "title", empty);
            }
            FormTexts::addRows("comboBox_wait_on_call" + s, "items", groups);
            FormTexts::addRows("comboBox_wait_off_call" + s, "items", groups);
            // Both lists keep one order, "-", out, in, so an item index means the same choice in
            // either language.
            FormTexts::addRows("comboBox_wait_gpio2_passive" + s, "items", QStringList{"-", "Out", "In"},
                               QStringList{"-", "Выход", "Вход"});
            FormTexts::addRows("label_wait_on_call" + s, "text", "Switch on wait\nmode on phone call",
                               "Переход в ждущий\nрежим по звонку");
            FormTexts::addRows("label_wait_runtime" + s, "text", "Network operating period, hh:min:",
                               "Длительность работы\nв сети, чч:мм:");
            FormTexts::addRows("label_wait_off_call" + s, "text", "Exit wait mode\non phone call",
                               "Выход из ждущего\nрежима по звонку");
            // Line breaks belong to each text separately: the English one has none here, while the
            // Russian one breaks after "режима".
            FormTexts::addRows("label_wait_period" + s, "text", "Exit wait mode period, hh:min:",
                               "Выход из ждущего режима\nпо периоду, чч:мм:");
            FormTexts::addRows("label_on_off_wait_mode" + s, "text", "In/out wait mode on GPIO",
                               "Вход/выход из ждущего режима по GPIO");
            FormTexts::addRows("label_wait_active_front_gpio" + s, "text", "On active front", "По переднему фронту");
            FormTexts::addRows("label_wait_passive_front_gpio" + s, "text", "On passive front", "По заднему фронту");
            FormTexts::addRows("label_wait_gpio3" + s, "text", "GPIO3");
            FormTexts::addRows("label_wait_gpio3" + s, "toolTip", empty);
            FormTexts::addRows("label_wait_power" + s, "text", "Switch on wait mode when power is applied",
                               "Переход в ждущий режим при подаче питания");
            FormTexts::addRows("label_wait_runtime" + s, "hint",
                               "Время, в течение которого Соединение будет подключено к удалённому серверу. По "
                               "истечении указанного времени Соединение перейдёт в ждущий режим.\n\n0:0 - для работы "
                               "Соединения нет ограничений по времени");
            FormTexts::addRows("label_wait_off_call" + s, "hint",
                               "Выходить на связь при поступлении голосового вызова на модем с выбранной группы номеров");
            // The space before the two line breaks is part of the text, and trimming it would
            // change what the row expects.
            FormTexts::addRows("label_wait_period" + s, "hint",
                               "По истечению периода времени заданого здесь, выходить на связь. \n\nЭтот период времени "
                               "не зависит от времени ухода в ждущий режим");
            FormTexts::addRows("label_wait_active_front_gpio" + s, "hint",
                               "Действие при появлении высокого уровня (\"1\") на входе GPIO\n\n\"-\" - функция "
                               "отключена\n\"Выход\" - выход на связь\n\"Вход\" - переход в ждущий режим");
            FormTexts::addRows("label_wait_passive_front_gpio" + s, "hint",
                               "Действие при появлении низкого уровня (\"0\") на входе GPIO\n\n\"-\" - функция "
                               "отключена\n\"Выход\" - выход на связь\n\"Вход\" - переход в ждущий режим");
            FormTexts::addRows("label_on_off_wait_mode" + s, "wrapper", "span 13px");
            FormTexts::addRows("checkBox_wait_power" + s, "text", empty);
        }
        // The server profile.
        FormTexts::addRows("pushButton_fold_unfold_wait_server", "text", "Server", "Сервер");
        FormTexts::addRows("pushButton_fold_unfold_wait_server", "hint",
                           "Настройка ждущего режима для соединений в режиме Сервер");
        FormTexts::addRows("pushButton_fold_unfold_wait_server", "wrapper", "span 10pt");
        // These two hints complete the rows that the loop adds for _1 to _5 only.
        FormTexts::addRows("label_wait_on_call_6", "hint",
                           "Серверные соединения перейдут в ждущий режим, если на модем поступит звонок с телефонного "
                           "номера указанной группы.\n\nГруппу телефонных номеров необходимо настроить во вкладке "
                           "\"Тел. номера\"");
        FormTexts::addRows("label_wait_power_6", "hint",
                           "Серверные соединения перейдут в ждущий режим сразу после включения модема");
        FormTexts::addRows("groupBox_wait_server", "title", empty);
        // The separators are numbered straight through from 1 to 12 and not by profile, so they
        // need a loop of their own.
        for (int n = 1; n <= 12; ++n)
            FormTexts::addRows(QStringLiteral("label_wait_runtime_separator_%1").arg(n), "text", ":");
    }

    // A failing row ends only its own call, and the remaining rows still run.
    void text() { form.check(); }

    // The client profiles put their own name in bold; the server's has none.
    void boldProfileNames()
    {
        // Sets the language here, so the result does not depend on which test used the shared form
        // last.
        form.use("en");
        // toolTip() returns the markup itself, so this also proves that the bold part ends right
        // after the name.
        QVERIFY(form.ui.label_wait_on_call_3->toolTip().contains("<b>Клиент 3</b> перейдёт"));
        QVERIFY(form.ui.label_wait_power_5->toolTip().contains("<b>Клиент 5</b> перейдёт"));
        QVERIFY(form.ui.pushButton_fold_unfold_wait_server->toolTip().contains("<b>Сервер</b>"));
        // Looks for the tag anywhere in the hint, so bold on another word fails as well.
        QVERIFY(!form.ui.label_wait_on_call_6->toolTip().contains("<b>"));
        QVERIFY(form.ui.label_wait_interval->toolTip().contains("margin-top:12px; margin-bottom:12px;"));
        QVERIFY(form.ui.label_wait_interval->toolTip().contains("<b>Клиент</b>"));
    }

    // The call boxes name group i + 1 at item i, the number the modem stores
    // while the row's switch is on.
    void callGroupItemsNameTheirValue()
    {
        QComboBox *box = form.ui.comboBox_wait_off_call_4;
        // Ties the length to the program's constant and not to the 14 of text_data(). A change of
        // one side alone is noticed.
        QCOMPARE(box->count(), ListValues::phoneGroupCount);
        // Item 0 reads "1" and has to equal switchedGroupValue(true, 0). toInt() gives 0 for text
        // that is no number, and that is compared too.
        for (int i = 0; i < box->count(); ++i)
            QCOMPARE(box->itemText(i).toInt(), ListValues::switchedGroupValue(true, i));
    }

    // Every application empties the code word.
    void applicationEmptiesTheCodeWord()
    {
        // The word is typed between two language changes. The first gives a known start, and the
        // second is the application being tested. Without the typing the field could be empty
        // already and the check would prove nothing.
        form.use("ru");
        form.ui.lineEdit_wait_word->setText(QStringLiteral("$01SLEEP"));
        form.use("en");
        QCOMPARE(form.ui.lineEdit_wait_word->text(), QString());
    }
};

// The form consists of widgets, which need the QApplication that QTEST_MAIN creates. The class is
// declared in a .cpp file, so its moc output is included after it.
QTEST_MAIN(WaitTextsTest)
#include "tst_waittexts.moc"
