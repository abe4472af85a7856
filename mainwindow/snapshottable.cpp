/*
 * Builds an ordered list of rows and walks it to write, list or compare settings. The adding
 * methods all go through add(), which stamps each row with the condition of the enclosing
 * onlyWhen(). Each walk tests that condition first and calls the row's stored functions only then,
 * so widgets are read during the walk and not while the table is built. The functions made in
 * SnapshotValue hold bare pointers, so the widgets and variables behind them must outlive the
 * table's use.
 */
#include "snapshottable.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QSettings>
#include <QSpinBox>
#include <QTimeEdit>

#include <cstdio>

void SnapshotTable::add(Row row)
{
    // Outside onlyWhen() this is empty, which rowApplies() takes as always true.
    row.applies = m_condition;
    m_rows.push_back(std::move(row));
}

void SnapshotTable::key(const QString &name, Value value)
{
    // The initializers follow the field order of Row; the last one, applies, is filled in by
    // add().
    add({name, Comparison::Plain, std::move(value), {}, {}, {}, {}, {}});
}

void SnapshotTable::keyComparedWhen(const QString &name, Value value, Condition guard)
{
    add({name, Comparison::Guarded, std::move(value), std::move(guard), {}, {}, {}, {}});
}

void SnapshotTable::keyComparedBy(const QString &name, Value value, StoredDiffers differs)
{
    add({name, Comparison::Own, std::move(value), {}, std::move(differs), {}, {}, {}});
}

void SnapshotTable::keyNotCompared(const QString &name, Value value)
{
    add({name, Comparison::None, std::move(value), {}, {}, {}, {}, {}});
}

void SnapshotTable::step(const QString &label, Action onSnapshot, Differs differs)
{
    add({label, Comparison::Step, {}, {}, {}, std::move(onSnapshot), std::move(differs), {}});
}

void SnapshotTable::onlyWhen(Condition condition, const std::function<void()> &addRows)
{
    const Condition outer = m_condition;
    // Nested calls combine: with A outside and B inside, a row needs A and B, and B is not called
    // while A is false. Both are captured by value, so the rows keep them after m_condition is
    // restored.
    m_condition = outer ? Condition([outer, condition] { return outer() && condition(); }) : condition;
    addRows();
    m_condition = outer;
}

void SnapshotTable::write(QSettings &settings) const
{
    for (const Row &row : m_rows) {
        if (!rowApplies(row))
            continue;
        if (row.comparison == Comparison::Step) {
            if (row.onSnapshot)
                row.onSnapshot(settings);
        } else {
            // A key row needs a non-empty value function, since calling an empty std::function
            // throws.
            settings.setValue(row.name, row.value());
        }
    }
}

QVariantMap SnapshotTable::values() const
{
    QVariantMap values;
    for (const Row &row : m_rows) {
        // The map sorts by key, so row order is lost, and a name that occurs twice keeps its last
        // value.
        if (row.comparison != Comparison::Step && rowApplies(row))
            values.insert(row.name, row.value());
    }
    return values;
}

namespace {

// QVariant equality with the stored value on the left. A file read back from
// disk gives every boolean and number as text, which QVariant compares by
// turning the widget's value into its written form ("true", "5"); that form is
// compared here without building it, which the check does for every key.
bool storedEquals(const QVariant &stored, const QVariant &current)
{
    if (stored.userType() == QMetaType::QString) {
        const auto *text = static_cast<const QString *>(stored.constData());
        if (current.userType() == QMetaType::Bool)
            return *text == (current.toBool() ? QLatin1String("true") : QLatin1String("false"));
        if (current.userType() == QMetaType::Int) {
            // Room for the longest 32-bit value, "-2147483648": 11 characters and the terminator.
            // The match is on exact text, so a stored "05" differs from 5.
            char digits[12];
            const int length = std::snprintf(digits, sizeof digits, "%d", current.toInt());
            return *text == QLatin1String(digits, length);
        }
    }
    return stored == current;
}

} // namespace

bool SnapshotTable::rowDiffers(const Row &row, const QSettings &settings) const
{
    switch (row.comparison) {
    case Comparison::None:
        return false;
    case Comparison::Step:
        return row.stepDiffers && row.stepDiffers(settings);
    case Comparison::Own:
        // The row's own function gets an invalid QVariant for a missing key and decides alone; the
        // row's value is not read here.
        return row.storedDiffers(settings.value(row.name));
    case Comparison::Guarded:
        // While the guard is false the row counts as equal, even if its key is missing from the
        // file.
        if (!row.guard())
            return false;
        break;
    case Comparison::Plain:
        break;
    }
    return !storedEquals(settings.value(row.name), row.value());
}

QString SnapshotTable::firstDifference(const QSettings &settings) const
{
    for (const Row &row : m_rows) {
        // The condition comes first, so a row that does not apply is never compared. Names and
        // labels must not be empty, because differs() reads an empty result as no difference.
        if (rowApplies(row) && rowDiffers(row, settings))
            return row.name;
    }
    return QString();
}

QStringList SnapshotTable::keysWritten() const
{
    QStringList keys;
    for (const Row &row : m_rows) {
        if (row.comparison != Comparison::Step && rowApplies(row))
            keys << row.name;
    }
    return keys;
}

QStringList SnapshotTable::keysCompared() const
{
    QStringList keys;
    for (const Row &row : m_rows) {
        if (!rowApplies(row))
            continue;
        // Mirrors the cases in which rowDiffers() reads a stored value; a change there belongs
        // here too.
        if (row.comparison == Comparison::Plain || row.comparison == Comparison::Own
            || (row.comparison == Comparison::Guarded && row.guard()))
            keys << row.name;
    }
    return keys;
}

namespace SnapshotValue {

namespace {

// A getter of a widget, called at the moment of writing or comparing.
template<typename Widget, typename Result>
SnapshotTable::Value reading(const Widget *widget, Result (Widget::*get)() const)
{
    // Captures the pointer, not the current value. fromValue() keeps the getter's type, so bool
    // and int reach the text comparison in storedEquals().
    return [widget, get] { return QVariant::fromValue((widget->*get)()); };
}

} // namespace

SnapshotTable::Value of(const QAbstractButton *button)
{
    return reading(button, &QAbstractButton::isChecked);
}

SnapshotTable::Value of(const QComboBox *box)
{
    return reading(box, &QComboBox::currentIndex);
}

SnapshotTable::Value of(const QSpinBox *box)
{
    return reading(box, &QSpinBox::value);
}

SnapshotTable::Value of(const QLineEdit *edit)
{
    return reading(edit, &QLineEdit::text);
}

SnapshotTable::Value of(const QTimeEdit *edit)
{
    // The base class is named because time() belongs to QDateTimeEdit; deducing Widget from both
    // arguments would give two different types.
    return reading<QDateTimeEdit>(edit, &QDateTimeEdit::time);
}

SnapshotTable::Value dateOf(const QDateTimeEdit *edit)
{
    return reading(edit, &QDateTimeEdit::date);
}

SnapshotTable::Value textOf(const QSpinBox *box)
{
    return reading<QAbstractSpinBox>(box, &QAbstractSpinBox::text);
}

SnapshotTable::Value of(const bool *flag)
{
    // Dereferenced at each call, so later changes of the flag are seen.
    return [flag] { return QVariant(*flag); };
}

SnapshotTable::Value of(const int *number)
{
    return [number] { return QVariant(*number); };
}

SnapshotTable::Condition checked(const QAbstractButton *button)
{
    return [button] { return button->isChecked(); };
}

SnapshotTable::Condition notChecked(const QAbstractButton *button)
{
    return [button] { return !button->isChecked(); };
}

} // namespace SnapshotValue

