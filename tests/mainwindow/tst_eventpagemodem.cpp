// The event page and the feedback of reads and writes with a simulated modem:
// events read in the modem's coding show as the rows' choices and go back
// unchanged, a load warns of nothing, the read's progress reaches the wait
// window, a counter reset goes with one write, and a read or a write that got
// through leaves the pages unmarked.
#include "writingsession.h"
#include "changemarker.h"

#include "dialogs/eventschedule.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QSpinBox>

namespace {

// Clicks the read button; the read and its result message have run when it returns.
QStringList readSettings(WritingSession &session)
{
    // The driver has to exist before the click: the click does not return until the result message
    // has been dealt with, so a driver made later would miss it.
    MessageDriver driver(session.window);
    probe(session.window).ui()->pushButton_read_settings->click();
    return driver.messages;
}

// Flattens an event into a list so that one QCOMPARE checks all six fields. The order is that of
// the modem's text: "4,1,0,33,6,5" corresponds to {4, 1, 0, 33, 6, 5}.
QList<int> record(const EventRecord &event)
{
    return {event.eventType, event.eventParam, event.scheduleMode, event.scheduleDays, event.scheduleHour,
            event.scheduleMinute};
}

} // namespace

// Each test builds its own WritingSession, so no settings, pending resets or change marks carry
// over from one test to the next.
class EventPageModemTest : public QObject
{
    Q_OBJECT

private slots:
    // The modem's coding and the rows' coding differ for some events: the modem's "2,7" is type 2
    // with parameter 3 in the row, and its "2,10" is type 1 with parameter 5. Types 3 and 4 here
    // keep their numbers. The test checks the conversion in both directions.
    void eventsReadInTheModemsCodingGoBackUnchanged()
    {
        WritingSession session;
        // GPIO1 an input, and an event that sets it: the load does not warn.
        session.modem.setSettings({{QStringLiteral("rtc_event1"), QStringLiteral("2,7,0,0,8,30")},
                                   {QStringLiteral("rtc_event2"), QStringLiteral("2,10,3,0,12,0")},
                                   {QStringLiteral("rtc_event3"), QStringLiteral("4,1,0,33,6,5")},
                                   {QStringLiteral("rtc_event5"), QStringLiteral("3,0,7,0,23,59")},
                                   {QStringLiteral("gpio_set1"), QStringLiteral("0,0")}});
        QVERIFY(session.start());
        MainWindow *window = session.window;
        const QStringList messages = readSettings(session);
        // One message is the read's own result; a warning raised while loading would make a
        // second.
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().contains(QStringLiteral("successfully")), qPrintable(messages.first()));
        // Makes sure the input is really on the page, since without it the missing warning would
        // prove nothing.
        QCOMPARE(probe(window).ui()->comboBox_direction_gpio1->currentIndex(), 0);

        // rtc_event4 was not set, so the rows close up and rtc_event5 becomes the fourth row,
        // index 3.
        QCOMPARE(probe(window).eventCount(), 4);
        QCOMPARE(probe(window).eventTypeCombos()[0]->currentIndex(), 2);
        QCOMPARE(probe(window).eventServerOffCombos()[0]->currentText(), QStringLiteral("Disconnect Client 4"));
        QCOMPARE(probe(window).eventTypeCombos()[1]->currentIndex(), 1);
        QCOMPARE(probe(window).eventServerOnCombos()[1]->currentText(), QStringLiteral("Open Server"));
        QCOMPARE(probe(window).eventTypeCombos()[2]->currentIndex(), 4);
        QCOMPARE(probe(window).eventGpioCombos()[2]->currentIndex(), 1);
        QCOMPARE(probe(window).eventTypeCombos()[3]->currentIndex(), 3);
        // The records in the rows' coding.
        QCOMPARE(record(probe(window).eventRecords()[0]), (QList<int>{2, 3, 0, 0, 8, 30}));
        QCOMPARE(record(probe(window).eventRecords()[1]), (QList<int>{1, 5, 3, 0, 12, 0}));
        QCOMPARE(record(probe(window).eventRecords()[2]), (QList<int>{4, 1, 0, 33, 6, 5}));
        QCOMPARE(record(probe(window).eventRecords()[3]), (QList<int>{3, 0, 7, 0, 23, 59}));
        // Filling the rows from the modem must not count as an edit by the user.
        QVERIFY(!probe(window).settingsChanged());

        // With an operator profile the write asks nothing before it starts.
        probe(window).ui()->comboBox_operator_sim1->setCurrentIndex(1);
        QVERIFY(session.modem.mark());
        const QString result = session.write();
        QVERIFY2(result.contains(QStringLiteral("successfully")), qPrintable(result));
        const QMap<QString, QByteArray> written = session.modem.written();
        QCOMPARE(written.value(QStringLiteral("rtc_event1")), QByteArray("2,7,0,0,8,30"));
        QCOMPARE(written.value(QStringLiteral("rtc_event2")), QByteArray("2,10,3,0,12,0"));
        QCOMPARE(written.value(QStringLiteral("rtc_event3")), QByteArray("4,1,0,33,6,5"));
        // The closed gap shows in the write: what was read from rtc_event5 goes out as rtc_event4,
        // and rtc_event5 is cleared with zeros so that the event is not there twice.
        QCOMPARE(written.value(QStringLiteral("rtc_event4")), QByteArray("3,0,7,0,23,59"));
        QCOMPARE(written.value(QStringLiteral("rtc_event5")), QByteArray("0,0,0,0,0,0"));
        QCOMPARE(session.messages.size(), 1);
    }

    void readProgressReachesTheWaitWindow()
    {
        WritingSession session;
        QVERIFY(session.start());
        MainWindow *window = session.window;
        QSignalSpy progress(window, &MainWindow::setProgress);
        readSettings(session);
        QList<int> values;
        for (const QList<QVariant> &arguments : qAsConst(progress))
            values << arguments.at(0).toInt();
        // If no signal came, contains(0) is false and last() is not reached, which would be
        // invalid on an empty list.
        QVERIFY2(values.contains(0) && values.last() == 100, qPrintable(QString::number(values.size())));

        // A firmware upload drives the wait window itself.
        progress.clear();
        {
            // The suppression lasts as long as this object, so the braces decide which call is
            // silenced.
            const auto upload = probe(window).firmwareUploadScope();
            window->setReadProgress(40);
        }
        QCOMPARE(progress.size(), 0);
        // The same 40 now gets through, so the silence before came from the scope and not from the
        // value.
        window->setReadProgress(40);
        QCOMPARE(progress.size(), 1);
    }

    void counterResetGoesWithOneWrite_data()
    {
        QTest::addColumn<QString>("counter");
        QTest::addColumn<QByteArray>("command");
        QTest::newRow("SMS counter") << "sms" << QByteArray("at$sms_count=");
        QTest::newRow("pulse counter 2") << "pulse2" << QByteArray("at$count_state2=");
    }

    void counterResetGoesWithOneWrite()
    {
        QFETCH(QString, counter);
        QFETCH(QByteArray, command);
        WritingSession session;
        // Both counters start above zero, so the "0" found at the end can only come from the
        // reset.
        session.modem.setSettings({{QStringLiteral("sms_count"), QStringLiteral("17")},
                                   {QStringLiteral("count_state2"), QStringLiteral("230")}});
        QVERIFY(session.start());
        MainWindow *window = session.window;
        readSettings(session);
        {
            MessageDriver notice(window);
            (counter == QLatin1String("sms") ? probe(window).ui()->pushButton_reset_sms_counter_value
                                             : probe(window).ui()->pushButton_pulse_counter_gpio2_reset)
                    ->click();
        }
        // A requested reset is a pending change until a write carries it out.
        QVERIFY(probe(window).settingsChanged());

        session.write();
        QCOMPARE(session.written.count(command), 1);
        QVERIFY(!probe(window).resetSmsCounter() && !probe(window).resetPulseCounter2());
        QVERIFY(!probe(window).settingsChanged());
        // Cuts the leading "at$" and the closing "=": "at$sms_count=" has 13 characters, so mid(3,
        // 9) gives "sms_count".
        const QString key = QString::fromLatin1(command.mid(3, command.size() - 4));
        QCOMPARE(session.modem.configuration().value(key), QByteArray("0"));

        session.write();
        // The second write must send something, or the missing reset command below would prove
        // nothing.
        QVERIFY(!session.written.isEmpty());
        QVERIFY(!session.written.contains(command));
    }

    void readOrWriteLeavesThePagesUnmarked()
    {
        WritingSession session;
        QVERIFY(session.start());
        MainWindow *window = session.window;
        // Change tracking starts with the first read.
        readSettings(session);
        QSpinBox *interval = probe(window).ui()->spinBox_sim_change_interval;
        // setValue clamps to the spin box's range, so this is an edit only while the value read
        // lies below the maximum.
        interval->setValue(interval->value() + 1);
        // Shows that the edit did mark the pages, so that the unmarked state after the read means
        // something.
        QVERIFY(checkMarks(window));
        readSettings(session);
        QVERIFY(!probe(window).ui()->pushButton_write_settings->isChecked());
        QVERIFY(!probe(window).settingsChanged());

        interval->setValue(interval->value() + 1);
        // A new event joins the changed value, so the write has both kinds of change to clear.
        window->addEvent();
        QVERIFY(checkMarks(window));
        const QString result = session.write();
        QVERIFY2(result.contains(QStringLiteral("successfully")), qPrintable(result));
        QVERIFY(!probe(window).ui()->pushButton_write_settings->isChecked());
        QVERIFY(!checkMarks(window));
    }
};

// The class is declared in a .cpp file, so moc's output is included after it; without that the
// Q_OBJECT members would have no definition.
TARVELO_MAIN_WINDOW_TEST_MAIN(EventPageModemTest)
#include "tst_eventpagemodem.moc"
