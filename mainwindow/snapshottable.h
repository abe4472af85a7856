#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <vector>

class QAbstractButton;
class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QSettings;
class QSpinBox;
class QTimeEdit;

// One table of the settings that the snapshot writes into set_file.ini and
// the change check compares with it, so the two always agree on the keys, their
// order, their values and their conditions. Each row is a key or a step that
// is not a key (a dialog that saves or compares its own keys, a value kept in
// memory); the snapshot and the check walk the same rows in the same order.
//
// A comparison reads the stored value without a default and compares it with
// the widget's value by QVariant equality, the stored value on the left: a
// stored text "true" equals a checked button, a text "5" the number 5, and a
// missing key equals nothing, so it always counts as a difference.
class SnapshotTable
{
public:
    using Value = std::function<QVariant()>;
    using Condition = std::function<bool()>;
    // Whether the value stored under a key differs from the page.
    using StoredDiffers = std::function<bool(const QVariant &stored)>;
    // A step works on the file the walk has open.
    using Action = std::function<void(QSettings &settings)>;
    using Differs = std::function<bool(const QSettings &settings)>;

    // A key written by every snapshot and compared plainly.
    void key(const QString &name, Value value);
    // A key compared only while the guard (a widget's current state) holds.
    void keyComparedWhen(const QString &name, Value value, Condition guard);
    // A key with a comparison of its own.
    void keyComparedBy(const QString &name, Value value, StoredDiffers differs);
    // A key the snapshot writes and the check never compares.
    void keyNotCompared(const QString &name, Value value);
    // A step that is not a key: what the snapshot does at this place (may be
    // empty) and whether the check finds a difference here (may be empty).
    void step(const QString &label, Action onSnapshot, Differs differs);

    // Rows added by addRows are written and compared only while the condition
    // holds; while it does not, their keys keep what an earlier snapshot left.
    void onlyWhen(Condition condition, const std::function<void()> &addRows);

    // The snapshot: every row in order, each value read at the moment it is
    // written. Writes nothing else and removes nothing.
    void write(QSettings &settings) const;
    // What the snapshot would write now, by key (conditions applied), without
    // running the steps or writing anything.
    QVariantMap values() const;
    // The check: the key or step label of the first difference, or an empty
    // text when the page equals the file. Stops at the first difference and
    // changes nothing.
    QString firstDifference(const QSettings &settings) const;
    bool differs(const QSettings &settings) const { return !firstDifference(settings).isEmpty(); }

    // For tests:
    // The keys the snapshot writes now, in order (conditions applied), and
    // those the check reads now (guards applied).
    QStringList keysWritten() const;
    QStringList keysCompared() const;

private:
    enum class Comparison { Plain, Guarded, Own, None, Step };

    struct Row
    {
        QString name;
        Comparison comparison = Comparison::Plain;
        Value value;
        Condition guard;
        StoredDiffers storedDiffers;
        Action onSnapshot;
        Differs stepDiffers;
        Condition applies;
    };

    void add(Row row);
    bool rowApplies(const Row &row) const { return !row.applies || row.applies(); }
    bool rowDiffers(const Row &row, const QSettings &settings) const;

    std::vector<Row> m_rows;
    Condition m_condition;
};

// What a widget stores, the same in the snapshot and the check: a button its
// checked state, a combo box its current index, a spin box its value, a line
// edit its text, a time edit its time and a date edit its date.
namespace SnapshotValue {
SnapshotTable::Value of(const QAbstractButton *button);
SnapshotTable::Value of(const QComboBox *box);
SnapshotTable::Value of(const QSpinBox *box);
SnapshotTable::Value of(const QLineEdit *edit);
SnapshotTable::Value of(const QTimeEdit *edit);
SnapshotTable::Value dateOf(const QDateTimeEdit *edit);
// A spin box's displayed text (the bare number: these boxes have neither
// prefix nor suffix).
SnapshotTable::Value textOf(const QSpinBox *box);
// A flag or number kept by the window instead of a widget.
SnapshotTable::Value of(const bool *flag);
SnapshotTable::Value of(const int *number);
// Whether a button is checked now: the guard of a comparison.
SnapshotTable::Condition checked(const QAbstractButton *button);
SnapshotTable::Condition notChecked(const QAbstractButton *button);
} // namespace SnapshotValue
