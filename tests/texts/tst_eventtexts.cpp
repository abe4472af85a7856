// The texts of the event schedule page in both catalogues and without one.
#include "formtexts.h"

#include "app/listvalues.h"

// Checks the schedule page's 32 event rows in every language. text_data() spells out the expected
// texts for sample rows, and rows() then compares the combo boxes of each row with those of row 1,
// so together they fix the wording of all the lists without a table for each row. The last two
// tests guard what depends on positions in the lists: the number of parameters per event type, and
// the choice that must survive a change of language. All share one FormTexts, set up in
// initTestCase(); form.use() has to come before texts of a given language are read.
class EventTextsTest : public QObject
{
    Q_OBJECT

    FormTexts form;

    // Builds eight items, each line first with level 1 and then with level 0. With the English
    // pattern and "GPO4" the last two, at indexes 6 and 7, read Set GPO4 to "1" and Set GPO4 to
    // "0".
    static QStringList gpioItems(const QString &pattern, const QString &fourth)
    {
        QStringList items;
        for (const QString &line : {QStringLiteral("GPIO1"), QStringLiteral("GPIO2"), QStringLiteral("GPIO3"), fourth})
            for (const char *level : {"1", "0"})
                items << pattern.arg(line, QLatin1String(level));
        return items;
    }

private slots:
    void initTestCase() { QVERIFY(form.setUp()); }
    void cleanupTestCase() { form.tearDown(); }

    void text_data()
    {
        FormTexts::addColumns();
        const QString empty;
        FormTexts::addRows("label_group_events", "text", "Events group", "Группа событий");
        FormTexts::addRows("label_events", "text", "Events", "События");
        // The form's own word is "Time", but both catalogues call the column a schedule, so the
        // English value has to be given apart.
        FormTexts::addRows("label_event_time", "text", "Time", "Расписание", "Schedule");
        FormTexts::addRows("label_events_number", "text", "№");
        FormTexts::addRows("label_group_events", "hint",
                           "События разделены на группы. Группа может содержать одно или несколько событий");
        FormTexts::addRows("label_events", "hint",
                           "Событие - действие, которое модем выполнит в соответствии с расписанием");
        FormTexts::addRows("label_event_time", "hint", "Расписание событий");
        FormTexts::addRows("label_events_number", "hint", "Порядковый номер события");
        FormTexts::addRows("label_group_events", "wrapper", "span 10pt");
        FormTexts::addRows("label_events_number", "wrapper", "span 13px");
        FormTexts::addRows("groupBox_events", "title", empty);
        FormTexts::addRows("groupBox_name", "title", empty);

        // The position of an item is the event type: parameterListsMatchTheEventConversion() pairs
        // index 1 with the server-on list and index 2 with the server-off list. The wording
        // differs between the languages, but a position must mean the same event in each.
        FormTexts::addRows("comboBox_schedule_event_type_7", "items",
                           QStringList{"SIM", "Подключение к серверу", "Отключение от сервера", "WDT", "GPIO",
                                       "Sleep mode"},
                           QStringList{"SIM", "Выход из ждущего режима", "Вход в ждущий режим", "WDT", "GPIO",
                                       "Спящий режим"},
                           QStringList{"SIM", "Exit wait mode", "Switch to wait mode", "WDT", "GPIO", "Sleep mode"});
        FormTexts::addRows("comboBox_schedule_event_sim_32", "items",
                           QStringList{"Перейти на SIM1", "Перейти на SIM2"},
                           QStringList{"Перейти на SIM1", "Перейти на SIM2"},
                           QStringList{"Switch to SIM1", "Switch to SIM2"});
        FormTexts::addRows("comboBox_schedule_server_number_on_1", "items",
                           QStringList{"Connect Client 1", "Connect Client 2", "Connect Client 3", "Connect Client 4",
                                       "Connect Client 5", "Open Server"},
                           QStringList{"Подключение Клиент 1", "Подключение Клиент 2", "Подключение Клиент 3",
                                       "Подключение Клиент 4", "Подключение Клиент 5", "Запуск Сервера"});
        // Five shared entries; the two boxes below differ in their sixth, at index 5, which is why
        // rows 18 and 19 are both spelled out.
        const QStringList off{"Disconnect Client 1", "Disconnect Client 2", "Disconnect Client 3",
                              "Disconnect Client 4", "Disconnect Client 5"};
        const QStringList offRu{"Отключение Клиент 1", "Отключение Клиент 2", "Отключение Клиент 3",
                                "Отключение Клиент 4", "Отключение Клиент 5"};
        FormTexts::addRows("comboBox_schedule_server_number_off_18", "items", off + QStringList{"Close Server"},
                           offRu + QStringList{"Остановка Сервера"});
        FormTexts::addRows("comboBox_schedule_server_number_off_19", "items", off + QStringList{"Disconnect Server"},
                           offRu + QStringList{"Отключение от сервера"});
        FormTexts::addRows("comboBox_schedule_wdt_5", "items", QStringList{"Перезагрузка модема"},
                           QStringList{"Перезагрузка модема"}, QStringList{"Restart modem"});
        // The fourth line is named GPO4 by both catalogues only.
        FormTexts::addRows("comboBox_schedule_event_gpio_12", "items",
                           gpioItems(QStringLiteral("Уст. %1 в \"%2\""), QStringLiteral("GPIO4")),
                           gpioItems(QStringLiteral("Уст. %1 в \"%2\""), QStringLiteral("GPO4")),
                           gpioItems(QStringLiteral("Set %1 to \"%2\""), QStringLiteral("GPO4")));
        FormTexts::addRows("comboBox_schedule_event_sleep_mode_16", "items", QStringList{"Wake up", "Go to sleep"},
                           QStringList{"Выход из спящего режима", "Вход в спящий режим"});
        FormTexts::addRows("lineEdit_schedule_event_20", "text", "Every day/23:59");
        FormTexts::addRows("label_group_events_32", "text", "32");
    }

    void text() { form.check(); }

    // Every row carries the same texts, apart from row 1's schedule hint,
    // row 11's delete hint and row 19's last server-off item.
    void rows_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("none") << QString();
        QTest::newRow("ru") << "ru";
        QTest::newRow("en") << "en";
    }

    void rows()
    {
        QFETCH(QString, language);
        form.use(language);
        const QString scheduleHint = QStringLiteral("Настройки расписания");
        for (int n = 1; n <= 32; ++n) {
            const QString row = QString::number(n);
            QCOMPARE(form.widget("groupBox_event_" + row)->property("title").toString(), QString());
            QCOMPARE(form.widget("label_group_events_" + row)->property("text").toString(), row);
            QWidget *schedule = form.widget("pushButton_schedule_event_" + row);
            QWidget *remove = form.widget("pushButton_delete_event_" + row);
            QVERIFY(schedule && remove);
            QCOMPARE(schedule->property("text").toString(), QString());
            QCOMPARE(remove->property("text").toString(), QString());
            // Row 1 has no schedule hint, which is also why its markup is left out of the check
            // further down.
            QCOMPARE(FormTexts::visibleText(schedule->toolTip()), n == 1 ? QString() : scheduleHint);
            QCOMPARE(FormTexts::visibleText(remove->toolTip()),
                     n == 11 ? QStringLiteral("Удалить событие.") : QStringLiteral("Удалить событие"));
            if (n != 1)
                QCOMPARE(FormTexts::wrapper(schedule->toolTip()), QStringLiteral("span 13px"));
            QCOMPARE(FormTexts::wrapper(remove->toolTip()), QStringLiteral("span 13px"));
            for (const char *box : {"comboBox_schedule_event_type_", "comboBox_schedule_event_sim_",
                                    "comboBox_schedule_server_number_on_", "comboBox_schedule_server_number_off_",
                                    "comboBox_schedule_wdt_", "comboBox_schedule_event_gpio_",
                                    "comboBox_schedule_event_sleep_mode_"}) {
                const QString name = QLatin1String(box) + row;
                const QString first = QLatin1String(box) + QLatin1Char('1');
                // Row 1 is the model, read in the language now in force. For n = 1 a box is
                // compared with itself, so the wording rests on the rows of text_data().
                QStringList expected = form.value(form.widget(first), "items").toStringList();
                // Takes over row 19's own last entry, so that entry is left out while the first
                // five are still compared.
                if (n == 19 && name.contains("server_number_off"))
                    expected.last() = form.value(form.widget(name), "items").toStringList().last();
                QCOMPARE(form.value(form.widget(name), "items").toStringList(), expected);
            }
        }
        // Proves that the exception above is still needed: once the two last entries agree, this
        // fails and the special case can go.
        QVERIFY(form.value(form.widget("comboBox_schedule_server_number_off_19"), "items").toStringList().last()
                != form.value(form.widget("comboBox_schedule_server_number_off_1"), "items").toStringList().last());
    }

    // The stored event is built from the row's indexes, so every parameter list
    // must hold as many items as the conversion expects (the GPIO list is
    // replaced by the page code).
    void parameterListsMatchTheEventConversion()
    {
        // Indexed by event type. The null at index 4 stands for GPIO, which the loop passes over.
        const char *const boxes[] = {"comboBox_schedule_event_sim_1", "comboBox_schedule_server_number_on_1",
                                     "comboBox_schedule_server_number_off_1", "comboBox_schedule_wdt_1", nullptr,
                                     "comboBox_schedule_event_sleep_mode_1"};
        // Guards the fixed 6 of the loop and the length of the table: a seventh event type fails
        // here instead of going unchecked.
        QCOMPARE(form.ui.comboBox_schedule_event_type_1->count(), 6);
        for (int type = 0; type < 6; ++type) {
            if (!boxes[type])
                continue;
            auto *combo = qobject_cast<QComboBox *>(form.widget(boxes[type]));
            QVERIFY(combo);
            // With the lists given in text_data() this compares 2 items for SIM, 6 for each server
            // list, 1 for WDT and 2 for sleep mode. The number is the same in every language, so
            // no catalogue is chosen first.
            QCOMPARE(combo->count(), ListValues::eventParameterCount(type));
        }
    }

    // Qt 5.15's uic renames combo items in place, so a row keeps its event.
    void languageSwitchKeepsTheRowsChoice()
    {
        form.use("ru");
        // Neither index 2 nor index 5 is the first item, so the choice would be lost had the lists
        // been cleared and refilled: a refilled combo box starts at its first item. Row 19 also
        // has a last server entry of its own, which the comparison below expects.
        form.ui.comboBox_schedule_event_type_19->setCurrentIndex(2);
        form.ui.comboBox_schedule_server_number_off_19->setCurrentIndex(5);
        form.use("en");
        QCOMPARE(form.ui.comboBox_schedule_event_type_19->currentText(), QStringLiteral("Switch to wait mode"));
        QCOMPARE(form.ui.comboBox_schedule_server_number_off_19->currentText(), QStringLiteral("Disconnect Server"));
    }
};

QTEST_MAIN(EventTextsTest)
#include "tst_eventtexts.moc"
