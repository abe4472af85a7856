// The settings table alone, with a few widgets: what the snapshot writes and
// how the check compares it, without a main window.
#include "mainwindow/snapshottable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QtTest>

#include <memory>

namespace {

// A small page: a switch with a guarded text, a list, a number, a time.
struct Page
{
    QCheckBox on;
    QLineEdit text;
    QComboBox list;
    QSpinBox number;
    QTimeEdit time;

    Page()
    {
        list.addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        number.setRange(0, 255);
    }

    void addTo(SnapshotTable &table)
    {
        using namespace SnapshotValue;
        table.key(QStringLiteral("on"), of(&on));
        table.keyComparedWhen(QStringLiteral("text"), of(&text), checked(&on));
        table.key(QStringLiteral("list"), of(&list));
        table.key(QStringLiteral("number"), of(&number));
        table.key(QStringLiteral("time"), of(&time));
    }
};

} // namespace

class SnapshotTableTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_files = 0;

    QString newPath() { return m_dir.filePath(QStringLiteral("set_file_%1.ini").arg(++m_files)); }

    // The file as a later run reads it: a path QSettings has not cached, where
    // booleans and numbers come back as texts.
    std::unique_ptr<QSettings> readAfresh(QSettings &written)
    {
        written.sync();
        const QString copy = newPath();
        QFile::copy(written.fileName(), copy);
        return std::make_unique<QSettings>(copy, QSettings::IniFormat);
    }

private slots:
    void snapshotThenCheckFindsNothing()
    {
        Page page;
        page.on.setChecked(true);
        page.text.setText(QStringLiteral(" a, b; c = \"d\" "));
        page.list.setCurrentIndex(2);
        page.number.setValue(0);
        page.time.setTime(QTime(7, 5, 9));
        SnapshotTable table;
        page.addTo(table);

        QSettings settings(newPath(), QSettings::IniFormat);
        table.write(settings);
        QCOMPARE(table.firstDifference(settings), QString());
        QCOMPARE(table.firstDifference(*readAfresh(settings)), QString());
        QCOMPARE(table.keysWritten(), QStringList({"on", "text", "list", "number", "time"}));
    }

    // The stored value is on the left of the comparison: a stored text equals
    // a widget value of another type only in its own written form.
    void storedValuesAgainstWidgets_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");   // as the file holds it; empty: missing
        QTest::addColumn<bool>("differs");

        QTest::newRow("true, checked") << "on" << "true" << false;
        QTest::newRow("false, checked") << "on" << "false" << true;
        QTest::newRow("text 5, value 5") << "number" << "5" << false;
        QTest::newRow("text 05, value 5") << "number" << "05" << true;
        QTest::newRow("text 6, value 5") << "number" << "6" << true;
        QTest::newRow("garbage, value 5") << "number" << "five" << true;
        QTest::newRow("index 1") << "list" << "1" << false;
        QTest::newRow("missing key") << "list" << "" << true;
    }

    void storedValuesAgainstWidgets()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(bool, differs);

        Page page;
        page.on.setChecked(true);
        page.list.setCurrentIndex(1);
        page.number.setValue(5);
        SnapshotTable table;
        page.addTo(table);
        QSettings written(newPath(), QSettings::IniFormat);
        table.write(written);
        auto settings = readAfresh(written);
        if (stored.isEmpty())
            settings->remove(key);
        else
            settings->setValue(key, stored);

        QCOMPARE(table.firstDifference(*settings), differs ? key : QString());
    }

    void aGuardedKeyCountsOnlyWhileItsGuardHolds()
    {
        Page page;
        page.on.setChecked(false);
        page.text.setText(QStringLiteral("old"));
        SnapshotTable table;
        page.addTo(table);
        QSettings settings(newPath(), QSettings::IniFormat);
        table.write(settings);

        page.text.setText(QStringLiteral("new"));
        QCOMPARE(table.firstDifference(settings), QString());
        // The guard reads the widget, not the file: switched on, the switch
        // itself differs first; with the file agreeing on it, the text differs.
        page.on.setChecked(true);
        QCOMPARE(table.firstDifference(settings), QStringLiteral("on"));
        settings.setValue(QStringLiteral("on"), true);
        QCOMPARE(table.firstDifference(settings), QStringLiteral("text"));
        page.text.setText(QStringLiteral("old"));
        QCOMPARE(table.firstDifference(settings), QString());
    }

    void theCheckStopsAtTheFirstDifference()
    {
        Page page;
        SnapshotTable table;
        page.addTo(table);
        int laterSteps = 0;
        table.step(QStringLiteral("dialog"), nullptr, [&](const QSettings &) {
            ++laterSteps;
            return true;
        });
        QSettings settings(newPath(), QSettings::IniFormat);
        table.write(settings);

        QCOMPARE(table.firstDifference(settings), QStringLiteral("dialog"));
        QCOMPARE(laterSteps, 1);
        page.number.setValue(9);
        QCOMPARE(table.firstDifference(settings), QStringLiteral("number"));
        QCOMPARE(laterSteps, 1);
    }

    // A step runs at its place in the snapshot, so a key after it stores what
    // the step prepared (as a schedule dialog reads its widgets first); a step
    // that keeps keys of its own (a dialog) works on the walk's file.
    void stepsRunInOrderOnTheWalksFile()
    {
        int prepared = 0;
        int source = 4;
        SnapshotTable table;
        table.step(QStringLiteral("prepare"), [&](QSettings &) { prepared = source * 10; }, nullptr);
        table.keyNotCompared(QStringLiteral("prepared"), [&] { return QVariant(prepared); });
        table.step(
                QStringLiteral("dialog"), [&](QSettings &file) { file.setValue(QStringLiteral("dialog/own"), source); },
                [&](const QSettings &file) { return file.value(QStringLiteral("dialog/own")).toInt() != source; });
        QSettings settings(newPath(), QSettings::IniFormat);
        table.write(settings);

        QCOMPARE(settings.value(QStringLiteral("prepared")).toInt(), 40);
        QCOMPARE(settings.allKeys().size(), 2);
        QCOMPARE(table.firstDifference(*readAfresh(settings)), QString());
        // The prepared key is not compared; the dialog's own check is.
        source = 5;
        QCOMPARE(table.firstDifference(settings), QStringLiteral("dialog"));
    }

    void anOwnComparisonSeesTheStoredValue()
    {
        QVariant seen = QStringLiteral("not called");
        SnapshotTable table;
        table.keyComparedBy(
                QStringLiteral("choice"), [] { return QVariant(QStringLiteral("1")); },
                [&](const QVariant &stored) {
                    seen = stored;
                    return false;
                });
        QSettings settings(newPath(), QSettings::IniFormat);
        QCOMPARE(table.firstDifference(settings), QString());
        QVERIFY(!seen.isValid());
        table.write(settings);
        QCOMPARE(table.firstDifference(settings), QString());
        QCOMPARE(seen.toString(), QStringLiteral("1"));
    }

    // Keys under a condition are neither written nor compared while it does
    // not hold; what an earlier snapshot left stays.
    void conditionalKeysKeepTheirOlderValues()
    {
        bool applies = true;
        bool inner = true;
        int value = 1;
        SnapshotTable table;
        table.key(QStringLiteral("always"), [&] { return QVariant(value); });
        table.onlyWhen([&] { return applies; }, [&] {
            table.key(QStringLiteral("sometimes"), [&] { return QVariant(value); });
            table.onlyWhen([&] { return inner; }, [&] {
                table.key(QStringLiteral("rarely"), [&] { return QVariant(value); });
            });
        });
        table.key(QStringLiteral("last"), [&] { return QVariant(value); });
        QSettings settings(newPath(), QSettings::IniFormat);
        table.write(settings);

        applies = false;
        value = 2;
        QCOMPARE(table.keysWritten(), QStringList({"always", "last"}));
        table.write(settings);
        QCOMPARE(settings.value(QStringLiteral("sometimes")).toInt(), 1);
        QCOMPARE(settings.value(QStringLiteral("rarely")).toInt(), 1);
        QCOMPARE(table.firstDifference(settings), QString());

        applies = true;
        QCOMPARE(table.firstDifference(settings), QStringLiteral("sometimes"));
        inner = false;
        QCOMPARE(table.keysWritten(), QStringList({"always", "sometimes", "last"}));
    }
};

QTEST_MAIN(SnapshotTableTest)
#include "tst_snapshottable.moc"
