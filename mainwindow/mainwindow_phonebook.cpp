// MainWindow: the phone-book page: 14 numbers with their names and the 14 x 14
// matrix of the groups they belong to, with a toggle for every row and
// column. A number is "+" and up to 19 digits; the "+" appears when an empty
// field takes the focus and goes again when it is left without a digit.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "dialogs/dialogwindow.h"
#include "mainwindow/stylesheets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>

namespace {

const int phoneBookSize = 14;

// A full number is wider than its field: without the focus the field shows
// the number's start, its country code, and not where the typing ended. A
// context menu takes the focus only for a moment and keeps the cursor where
// its paste goes.
void showPhoneNumberStart(QLineEdit *field)
{
    if (!field->hasFocus() && !QApplication::activePopupWidget())
        field->setCursorPosition(0);
}

} // namespace

QLineEdit *MainWindow::phoneNumberField(int number) const
{
    return numbered<QLineEdit>("lineEdit_phone_number_", number);
}

QAbstractButton *MainWindow::phoneGroupBox(int number, int group) const
{
    return formChild<QAbstractButton>(QStringLiteral("checkBox_tel%1_group_%2").arg(number).arg(group));
}

void MainWindow::connectPhoneBookPage()
{
    const auto changeCheck = [this] { checkChangedSet(); };
    for (int n = 1; n <= phoneBookSize; ++n) {
        QLineEdit *number = phoneNumberField(n);
        connect(number, &QLineEdit::textChanged, this, [this, number] {
            if (retranslating)
                return;
            alignPhoneNumber(number);
            // A number filled in by the program, not typed.
            if (!number->isModified())
                showPhoneNumberStart(number);
            checkChangedSet();
        });
        connect(number, &QLineEdit::cursorPositionChanged, this, [number] { keepCursorAfterPlus(number); });
        connect(numbered<QLineEdit>("lineEdit_phone_number_name_", n), &QLineEdit::textChanged, this, changeCheck);
        connect(numbered<QAbstractButton>("toolButton_number_row_group_", n), &QAbstractButton::clicked, this,
                [this, n](bool checked) { setPhoneGroupRow(n, checked); });
        connect(numbered<QAbstractButton>("toolButton_number_column_group_", n), &QAbstractButton::clicked, this,
                [this, n](bool checked) { setPhoneGroupColumn(n, checked); });
        for (int group = 1; group <= phoneBookSize; ++group)
            connect(phoneGroupBox(n, group), &QAbstractButton::clicked, this, changeCheck);
    }
}

// Setting the boxes emits no clicked(), so a toggle runs the change check once.
void MainWindow::setPhoneGroupRow(int number, bool checked)
{
    for (int group = 1; group <= phoneBookSize; ++group)
        phoneGroupBox(number, group)->setChecked(checked);
    checkChangedSet();
}

void MainWindow::setPhoneGroupColumn(int group, bool checked)
{
    for (int number = 1; number <= phoneBookSize; ++number)
        phoneGroupBox(number, group)->setChecked(checked);
    checkChangedSet();
}

void MainWindow::alignPhoneNumber(QLineEdit *field)
{
    field->setAlignment(field->text().isEmpty() ? Qt::AlignHCenter : Qt::AlignLeft);
}

// Nothing goes before the "+": while it stands alone the cursor stays behind it.
void MainWindow::keepCursorAfterPlus(QLineEdit *field)
{
    if (field->text().size() <= 1)
        field->setCursorPosition(1);
}

void MainWindow::setPhoneNumberPrefix(QLineEdit *field, bool focusIn)
{
    if (!focusIn)
        showPhoneNumberStart(field);
    if (field->text().isEmpty()) {
        if (focusIn) {
            field->setAlignment(Qt::AlignLeft);
            field->setText(QStringLiteral("+"));
            field->setCursorPosition(field->text().size());
        } else {
            field->setAlignment(Qt::AlignHCenter);
        }
    } else if (field->text().size() == 1 && !focusIn) {
        // A field left holding only the "+" is empty again.
        field->clear();
        field->setAlignment(Qt::AlignHCenter);
    }
}

void MainWindow::updatePhoneNumberPrefix(QObject *obj, bool focusIn)
{
    for (int n = 1; n <= phoneBookSize; ++n) {
        QLineEdit *field = phoneNumberField(n);
        if (obj == field) {
            setPhoneNumberPrefix(field, focusIn);
            return;
        }
    }
}

// A long name shows its beginning once the field is left.
void MainWindow::phoneNameCursorToStart(QObject *obj)
{
    for (int n = 1; n <= phoneBookSize; ++n) {
        auto *name = numbered<QLineEdit>("lineEdit_phone_number_name_", n);
        if (obj == name) {
            name->setCursorPosition(0);
            return;
        }
    }
}

// Of equal numbers the lowest-numbered keeps its look and the others are
// marked; texts are compared exactly as they stand, empty ones never.
bool MainWindow::hasDuplicatePhoneNumbers()
{
    resetPhoneNumberStyles();
    QStringList numbers;
    for (int n = 1; n <= phoneBookSize; ++n)
        numbers << phoneNumberField(n)->text();
    bool marked = false;
    for (int i = 1; i < numbers.size(); ++i) {
        if (numbers.at(i).isEmpty() || !numbers.mid(0, i).contains(numbers.at(i)))
            continue;
        phoneNumberField(i + 1)->setStyleSheet(QLatin1String(StyleSheets::phoneNumberDuplicate));
        marked = true;
    }
    if (!marked)
        return false;
    showMessage(MessageKind::Error, QString(), tr("Two or more identical\nphone numbers are entered"));
    ui->pushButton_settings_phone_no->click();
    return true;
}
