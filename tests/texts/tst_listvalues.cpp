// The lists whose item index is not the value the modem stores.
#include "app/listvalues.h"

#include <QtTest>

using namespace ListValues;

// Checks the conversions between list positions and the numbers exchanged with the modem, in both
// directions wherever a pair of functions exists. The tables hold accepted pairs, mostly at the
// ends of a range, and the refusal tests use values just beyond them. Reading functions that
// return bool fill their output only on success, so those tests also look at what the output holds
// after a refusal. The tests share no state and can run in any order.
class ListValuesTest : public QObject
{
    Q_OBJECT

private slots:
    void eventCommands_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("parameterIndex");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("parameter");
        QTest::newRow("SIM 2") << 0 << 1 << 1 << 1;
        QTest::newRow("connect client 1") << 1 << 0 << 2 << 0;
        // Connecting and disconnecting share code 2 and are told apart by parity. Connecting sends
        // twice the index, so index 2 gives 4 and the server at index 5 gives 10.
        QTest::newRow("connect client 3") << 1 << 2 << 2 << 4;
        QTest::newRow("open server") << 1 << 5 << 2 << 10;
        QTest::newRow("disconnect client 1") << 2 << 0 << 2 << 1;
        // Disconnecting sends twice the index plus one: index 3 gives 7. From this row on the type
        // index and the code no longer differ by one, because types 1 and 2 both use code 2.
        QTest::newRow("disconnect client 4") << 2 << 3 << 2 << 7;
        QTest::newRow("close server") << 2 << 5 << 2 << 11;
        QTest::newRow("restart modem") << 3 << 0 << 3 << 0;
        // For codes 3 to 5 the code equals the type index and the parameter index is sent
        // unchanged.
        QTest::newRow("GPIO3 to 0") << 4 << 5 << 4 << 5;
        QTest::newRow("RING to 0") << 4 << 15 << 4 << 15;
        QTest::newRow("go to sleep") << 5 << 1 << 5 << 1;
    }

    // Both ways: what the writer sends selects the same row when read back.
    void eventCommands()
    {
        QFETCH(int, type);
        QFETCH(int, parameterIndex);
        QFETCH(int, code);
        QFETCH(int, parameter);
        EventCommand command;
        // QVERIFY leaves the function on failure, so the comparisons below never look at a command
        // that was not filled in.
        QVERIFY(eventCommand(type, parameterIndex, &command));
        QCOMPARE(command.code, code);
        QCOMPARE(command.parameter, parameter);
        EventSelection selection;
        // For code 2 the reader has to split the parameter again: 7 is odd, so it means type 2,
        // and halving it gives index 3.
        QVERIFY(eventSelection(code, parameter, &selection));
        QCOMPARE(selection.typeIndex, type);
        QCOMPARE(selection.parameterIndex, parameterIndex);
    }

    // The rows lie next to the accepted values. Codes run from 1 to 5, so 0 and 6 fail; parameters
    // of code 2 run from 0 to 11, so 12 fails; those of code 4 end at 15, so 16 fails.
    void garbledEventsAreRefused_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("parameter");
        QTest::newRow("code 0") << 0 << 0;
        QTest::newRow("code 6") << 6 << 0;
        QTest::newRow("SIM 3") << 1 << 2;
        QTest::newRow("server parameter 12") << 2 << 12;
        QTest::newRow("server parameter -1") << 2 << -1;
        QTest::newRow("watchdog parameter 1") << 3 << 1;
        QTest::newRow("GPIO parameter 16") << 4 << 16;
        QTest::newRow("sleep parameter -1") << 5 << -1;
    }

    void garbledEventsAreRefused()
    {
        QFETCH(int, code);
        QFETCH(int, parameter);
        EventSelection selection{3, 0};
        QVERIFY(!eventSelection(code, parameter, &selection));
        QCOMPARE(selection.typeIndex, 3);   // left as it was
    }

    void eventIndexesOutsideTheListsAreRefused()
    {
        EventCommand command;
        // Type indexes end at 5 and the parameter index of type 1 ends at 5, the server, so 6 is
        // one too far in both calls. An index of -1 is what a Qt combo box reports when nothing is
        // selected.
        QVERIFY(!eventCommand(6, 0, &command));
        QVERIFY(!eventCommand(1, 6, &command));
        QVERIFY(!eventCommand(0, -1, &command));
    }
    void baudRates_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("index");
        // The stored number is the list index plus one, not the rate: the first item is stored as
        // 1 and the twelfth as 12.
        QTest::newRow("600 baud") << 1 << 0;
        QTest::newRow("9600 baud") << 5 << 4;
        QTest::newRow("115200 baud") << 12 << 11;
    }

    void baudRates()
    {
        QFETCH(int, value);
        QFETCH(int, index);
        QCOMPARE(baudRateIndex(value), index);
        QCOMPARE(baudRateValue(index), value);
    }

    // 0 from the modem selects the first item; a value beyond the list selects
    // nothing.
    void baudRatesOutsideTheList()
    {
        // 0 and 1 both lead to index 0, so this reading is not reversible: writing index 0 back
        // gives 1.
        QCOMPARE(baudRateIndex(0), 0);
        QCOMPARE(baudRateIndex(13), -1);
        QCOMPARE(baudRateIndex(-1), -1);
    }
    void csdCalls_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("anyNumber");
        QTest::addColumn<int>("groupIndex");
        QTest::addColumn<int>("value");
        QTest::newRow("off") << false << false << 3 << 0;
        // The main switch wins. While it is off the value is 0, and the choice of any number is
        // not stored.
        QTest::newRow("off, any number chosen") << false << true << 3 << 0;
        QTest::newRow("group 1") << true << false << 0 << 1;
        QTest::newRow("group 14") << true << false << 13 << 14;
        // 15 follows the last group, 14, and stands for any number; the group index 6 has no
        // influence on it.
        QTest::newRow("any number") << true << true << 6 << 15;
    }

    void csdCalls()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, anyNumber);
        QFETCH(int, groupIndex);
        QFETCH(int, value);
        QCOMPARE(csdCallsValue({enabled, anyNumber, groupIndex}), value);
        // Read back, the switches follow the value and the group box keeps its
        // choice where the value names no group.
        CsdCalls read{!enabled, !anyNumber, groupIndex};
        // The namespace has to be spelled out, because inside this class the plain name finds the
        // test slot. Both switches start inverted, so a flag the function failed to write would be
        // caught.
        QVERIFY(ListValues::csdCalls(value, &read));
        QCOMPARE(read.enabled, enabled);
        // A value of 0 cannot tell whether any number had been chosen, so that switch reads back
        // as false whenever calls are off.
        QCOMPARE(read.anyNumber, enabled && anyNumber);
        QCOMPARE(read.groupIndex, groupIndex);
    }

    void garbledCsdValuesAreRefused()
    {
        CsdCalls calls{true, false, 4};
        QVERIFY(!ListValues::csdCalls(16, &calls));
        QVERIFY(!ListValues::csdCalls(-1, &calls));
        QCOMPARE(calls.groupIndex, 4);
        QVERIFY(calls.enabled);
    }
    void switchedGroups()
    {
        QCOMPARE(switchedGroupValue(true, 0), 1);
        QCOMPARE(switchedGroupValue(true, 13), 14);
        QCOMPARE(switchedGroupValue(false, 5), 0);
        // on and index are carried through the calls below, so their order matters: 14 sets index
        // 13, 0 then clears only the switch, and the two refusals change neither.
        bool on = false;
        int index = 7;
        QVERIFY(switchedGroup(14, &on, &index));
        QVERIFY(on);
        QCOMPARE(index, 13);
        QVERIFY(switchedGroup(0, &on, &index));
        QVERIFY(!on);
        QCOMPARE(index, 13);   // the box keeps its choice while the switch is off
        // Here 14 is the highest value; 15, which csdCalls reads as any number, has no meaning for
        // a plain group switch.
        QVERIFY(!switchedGroup(15, &on, &index));
        QVERIFY(!switchedGroup(-1, &on, &index));
        QVERIFY(!on);
        QCOMPARE(index, 13);
    }
};

QTEST_MAIN(ListValuesTest)
#include "tst_listvalues.moc"
