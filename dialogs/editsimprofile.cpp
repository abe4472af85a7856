/*
 * Edits the operator profiles of opr.ini on an add page and an edit page. An opener selects the
 * page, fills the fields and waits in runUntilCloseRequested; a button's slot then checks the
 * fields, writes the file, sets closeRequested and closes. The pages share mode, which decides
 * whose fields are read, while operators, loadedCount and editIndex name the record being edited.
 * operatorsChanged and addCancelled tell the caller afterwards what happened.
 */
#include "editsimprofile.h"
#include "ui_editsimprofile.h"

#include "app/logfile.h"
#include "app/programfolder.h"
#include "dialogs/dialogwindow.h"
#include "dialogs/placement.h"

#include <QKeyEvent>

namespace {

// One bit for each fault, so several can be reported together: an empty name with an empty APN
// gives 1 + 2 = 3.
enum FieldError {
    NoOperator = 1,
    NoApn = 2,
    BadApn = 4,
    BadUser = 8,
    BadPassword = 16,
    BadOperator = 32,
};

// APN, user and password go to the modem as they are: printable ASCII only.
bool isPrintableAscii(const QString &value)
{
    // Checked byte by byte in UTF-8, so a letter outside ASCII fails: "é" becomes 195 and 169,
    // both above 126. An empty value passes, which lets user and password stay blank.
    for (const char byte : value.toUtf8()) {
        const auto code = static_cast<unsigned char>(byte);
        if (code < 32 || code > 126)
            return false;
    }
    return true;
}

} // namespace

EditSimProfile::EditSimProfile(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::EditSimProfile)
{
    // The flags before the form: taken later, they restyle every widget of it.
    setWindowFlags(Qt::FramelessWindowHint);
    ui->setupUi(this);
    operatorCount = 0;
    mode.clear();
    closeRequested = false;
    operatorsChanged = false;
    addCancelled = false;
    ui->stackedWidget->setCurrentIndex(0);
    setFixedSize(358, 578);
    allocOperatorRecords();
    configDir = configFolder();
    applyCompactLayout();
}

EditSimProfile::~EditSimProfile()
{
    freeOperatorRecords();
    delete ui;
}

// Hides the DNS rows of both pages, moves the buttons up into the space and makes the panel 100
// pixels lower, 478 instead of 578.
void EditSimProfile::applyCompactLayout()
{
    for (QWidget *widget : std::initializer_list<QWidget *>{
                 ui->label_device_dns1_add, ui->lineEdit_device_dns1_add, ui->line_25, ui->label_device_dns2_add,
                 ui->lineEdit_device_dns2_add, ui->line_21, ui->label_device_dns1_add_2, ui->lineEdit_device_dns1_add_2,
                 ui->line_20, ui->label_device_dns2_add_2, ui->lineEdit_device_dns2_add_2, ui->line_19})
        widget->hide();
    ui->toolButton_operator_save->setGeometry(116, 432, 111, 16);
    ui->toolButton_operator_delete->setGeometry(240, 432, 113, 16);
    ui->toolButton_operator_add->setGeometry(210, 432, 121, 16);
    setFixedSize(358, 478);
}

void EditSimProfile::allocOperatorRecords()
{
    // Drops the old records and leaves loadedCount alone, so the caller has to set that again. The
    // slots check an index against both loadedCount and the array's size.
    operators = QVector<OperatorProfile>(qMax(operatorCount, 0));
}

void EditSimProfile::freeOperatorRecords()
{
    operators.clear();
}

// Const callers can build the box too, as the pointer is mutable. It must not be a child of this
// dialog, which showMessage hides while the message is up.
DialogWindow *EditSimProfile::messageBox() const
{
    if (!dialogWindow) {
        // A sibling of the dialog, in the language then in use.
        dialogWindow = new DialogWindow(parentWidget());
        dialogWindow->hide();
    }
    return dialogWindow;
}

bool EditSimProfile::showMessage(MessageKind kind, const QString &title, const QString &text)
{
    hide();
    const bool answer = messageBox()->showDialog(kind, title, text);
    show();
    return answer;
}

// The Escape key leaves the page as its cross does.
void EditSimProfile::keyPressEvent(QKeyEvent *event)
{
    // QDialog's own Escape handling would close the dialog without setting closeRequested, and
    // runUntilCloseRequested would open it again. Clicking the cross runs the slot that sets it.
    if (event->key() != Qt::Key_Escape) {
        QDialog::keyPressEvent(event);
        return;
    }
    if (ui->stackedWidget->currentWidget() == ui->edit)
        ui->toolButton_close_window_2->click();
    else
        ui->toolButton_close_window->click();
}

void EditSimProfile::runUntilCloseRequested()
{
    // Cleared first: a true left from the last visit would return at once without showing the
    // page.
    closeRequested = false;
    while (!closeRequested)
        exec();
}

// Reads the edit page when mode is "save" and the add page otherwise, so mode must match the page
// on screen before this or validateFields is called.
OperatorProfile EditSimProfile::shownProfile() const
{
    if (mode == QLatin1String("save")) {
        return {ui->lineEdit_operator_add_2->text(), ui->lineEdit_user_add_2->text(),
                ui->lineEdit_password_add_2->text(), ui->lineEdit_apn_add_2->text()};
    }
    return {ui->lineEdit_operator_add->text(), ui->lineEdit_user_add->text(), ui->lineEdit_password_add->text(),
            ui->lineEdit_apn_add->text()};
}

QLineEdit *EditSimProfile::apnField() const
{
    return mode == QLatin1String("save") ? ui->lineEdit_apn_add_2 : ui->lineEdit_apn_add;
}

bool EditSimProfile::validateFields()
{
    const OperatorProfile profile = shownProfile();
    int errors = 0;
    if (profile.operatorName.isEmpty())
        errors |= NoOperator;
    if (profile.apn.isEmpty())
        errors |= NoApn;
    if (!isPrintableAscii(profile.apn) || !OperatorProfiles::isStorableValue(profile.apn))
        errors |= BadApn;
    if (!isPrintableAscii(profile.user) || !OperatorProfiles::isStorableValue(profile.user))
        errors |= BadUser;
    if (!isPrintableAscii(profile.password) || !OperatorProfiles::isStorableValue(profile.password))
        errors |= BadPassword;
    // The name may hold any letters, but a ";" or a control character would
    // break its line in opr.ini.
    if (!OperatorProfiles::isStorableValue(profile.operatorName))
        errors |= BadOperator;
    // The missing-field message wins over the general one. A name "A;B" with an empty APN gives 32
    // + 2 = 34, so the user is asked to fill in the fields and the focus goes to the APN; with a
    // good APN it is 32 alone, and the focus goes to the name.
    if (errors == 0)
        return true;
    if (errors & (NoOperator | NoApn))
        showMessage(MessageKind::Error, QString(), tr("Fill in the fields:\nOperator and APN."));
    else
        showMessage(MessageKind::Error, QString(), tr("Data entry error"));
    QLineEdit *field = apnField();
    if (errors == BadOperator)
        field = mode == QLatin1String("save") ? ui->lineEdit_operator_add_2 : ui->lineEdit_operator_add;
    // Comes after the message, when showMessage has made the dialog visible again.
    field->setFocus();
    field->selectAll();
    return false;
}

// Save is enabled while the edit page differs from the stored record, so typing a change and
// undoing it disables the button again. An index outside the loaded records disables it too.
void EditSimProfile::updateSaveButton()
{
    bool changed = false;
    if (editIndex >= 0 && editIndex < loadedCount && editIndex < operators.size()) {
        const OperatorProfile shown{ui->lineEdit_operator_add_2->text(), ui->lineEdit_user_add_2->text(),
                                    ui->lineEdit_password_add_2->text(), ui->lineEdit_apn_add_2->text()};
        changed = shown != operators.at(editIndex);
    }
    ui->toolButton_operator_save->setEnabled(changed);
}

void EditSimProfile::showEditPage(const QString &operatorName, const QString &user, const QString &password,
                                  const QString &apn)
{
    // setText emits textChanged only for a different text. When the fields already hold these
    // values, no slot runs and this call alone sets the button for the new editIndex.
    updateSaveButton();
    ui->stackedWidget->setCurrentIndex(1);
    ui->lineEdit_operator_add_2->setText(operatorName);
    ui->lineEdit_user_add_2->setText(user);
    ui->lineEdit_password_add_2->setText(password);
    ui->lineEdit_apn_add_2->setText(apn);
    runUntilCloseRequested();
    ui->stackedWidget->setCurrentIndex(0);
}

void EditSimProfile::showAddPage()
{
    ui->stackedWidget->setCurrentIndex(0);
    clearAddFields();
    runUntilCloseRequested();
}

// The openers and appendOperatorToFile take user, password and APN in different orders, all as
// QString, so swapped arguments still compile.
void EditSimProfile::offerAddOperator(const QString &password, const QString &user, const QString &apn)
{
    ui->stackedWidget->setCurrentIndex(0);
    if (!showMessage(MessageKind::Question, tr("Add new operator"), tr("Do you want to add\nnew operator?")))
        return;
    // The name is left empty, so validateFields refuses the profile until the user has typed one.
    clearAddFields();
    ui->lineEdit_user_add->setText(user);
    ui->lineEdit_password_add->setText(password);
    ui->lineEdit_apn_add->setText(apn);
    setPosition();
    runUntilCloseRequested();
}

void EditSimProfile::appendOperatorToFile(const QString &operatorName, const QString &user, const QString &apn,
                                          const QString &password)
{
    const OperatorProfile profile{operatorName, user, password, apn};
    if (!OperatorProfiles::isStorable(profile)) {
        qCDebug(logWarning) << "The modem's operator profile was not added to opr.ini: a value holds \";\" or a "
                               "control character (operator"
                            << operatorName << "APN" << apn << ")";
        return;
    }
    // A failed write ends here without a message and leaves the flags and the fields as they were.
    if (!OperatorProfiles::appendProfile(configFilePath(QStringLiteral("opr.ini")), profile))
        return;
    operatorsChanged = true;
    addCancelled = false;
    clearAddFields();
    // Lets an opener that is waiting at this moment return; with the dialog hidden, close()
    // changes nothing on screen.
    closeRequested = true;
    close();
}

void EditSimProfile::on_toolButton_operator_add_clicked()
{
    if (!validateFields())
        return;
    const OperatorProfile profile = shownProfile();
    if (!OperatorProfiles::appendProfile(configFilePath(QStringLiteral("opr.ini")), profile)) {
        // closeRequested stays false, so the opener runs the dialog again with the entered values
        // in place and the user can retry.
        showMessage(MessageKind::Error, QString(), tr("WARNING:\nError enter data"));
        return;
    }
    operatorsChanged = true;
    showMessage(MessageKind::Success, tr("Add operator"), tr("The operator has been\nadded"));
    addCancelled = false;
    clearAddFields();
    closeRequested = true;
    close();
}

void EditSimProfile::on_toolButton_operator_save_clicked()
{
    // Set before validateFields, which reads the fields mode points to; rewriteOperatorsFile picks
    // its success message by it as well.
    mode = QStringLiteral("save");
    if (!validateFields())
        return;
    // Record 0 stands for no operator and has no line in the file, so it is never overwritten.
    if (editIndex > 0 && editIndex < loadedCount && editIndex < operators.size()) {
        operators[editIndex] = shownProfile();
        rewriteOperatorsFile();
    }
    closeRequested = true;
    close();
}

void EditSimProfile::on_toolButton_operator_delete_clicked()
{
    if (showMessage(MessageKind::DeleteQuestion, tr("Delete operator"), tr("Do you want to delete\nthis operator?"))
        && editIndex > 0 && editIndex < loadedCount && loadedCount <= operators.size()) {
        // Closes the gap by moving the later records down. With loadedCount 4 and editIndex 2,
        // record 3 moves to 2 and the count drops to 3; the old copy at 3 stays in the array but
        // no longer counts.
        for (int i = editIndex + 1; i < loadedCount; ++i)
            operators[i - 1] = operators.at(i);
        --loadedCount;
        mode = QStringLiteral("delete");
        rewriteOperatorsFile();
    }
    // Either answer to the question ends the dialog.
    closeRequested = true;
    close();
}

void EditSimProfile::rewriteOperatorsFile()
{
    // Skips record 0. With loadedCount 3, records 1 and 2 are written; with 1, the list is empty.
    // loadedCount must be at least 1, since mid() takes a length of -1 as "up to the end"; the
    // index checks in both callers ensure that.
    const QVector<OperatorProfile> profiles = operators.mid(1, loadedCount - 1);
    if (!OperatorProfiles::rewriteProfiles(configFilePath(QStringLiteral("opr.ini")), profiles)) {
        showMessage(MessageKind::Error, QString(), tr("WARNING:\nError enter data"));
        return;
    }
    operatorsChanged = true;
    if (mode == QLatin1String("delete"))
        showMessage(MessageKind::Success, tr("Delete operator"), tr("The operator has been\ndeleted"));
    else if (mode == QLatin1String("save"))
        showMessage(MessageKind::Success, tr("Edit operator"), tr("The operator has been\nchanged"));
    clearAddFields();
}

void EditSimProfile::clearAddFields()
{
    ui->lineEdit_operator_add->clear();
    ui->lineEdit_password_add->clear();
    ui->lineEdit_user_add->clear();
    ui->lineEdit_apn_add->clear();
}

void EditSimProfile::on_toolButton_close_window_clicked()
{
    // Tells the caller that no profile was added; a successful add sets it back to false.
    addCancelled = true;
    clearAddFields();
    closeRequested = true;
    close();
}

void EditSimProfile::on_toolButton_close_window_2_clicked()
{
    // Save and delete both end the dialog, so nothing was written on this visit. The reset keeps a
    // true from an earlier one from being taken for a change.
    operatorsChanged = false;
    closeRequested = true;
    close();
}

void EditSimProfile::on_lineEdit_operator_add_2_textChanged()
{
    // Runs for the setText calls of showEditPage as well as for typing, so the button's state is
    // right once the last field is filled.
    updateSaveButton();
}

void EditSimProfile::on_lineEdit_user_add_2_textChanged()
{
    updateSaveButton();
}

void EditSimProfile::on_lineEdit_password_add_2_textChanged()
{
    updateSaveButton();
}

void EditSimProfile::on_lineEdit_apn_add_2_textChanged()
{
    updateSaveButton();
}

void EditSimProfile::setPosition()
{
    move(placeForLayout(QPoint(360, 114), QPoint(350, 21)));
}

void EditSimProfile::retranslate()
{
    ui->retranslateUi(this);
    if (dialogWindow)
        dialogWindow->retranslate();
}

void EditSimProfile::setHintCursor(const QCursor &cursor)
{
    // Covers both pages at once, hidden labels included, so a page switch needs no further call.
    // Of the input fields, just the two operator names take the cursor.
    for (QWidget *widget : std::initializer_list<QWidget *>{
                 ui->label_headline_4, ui->label_device_operator_add_2, ui->label_device_user_add_2,
                 ui->label_device_password_add_2, ui->label_device_apn_add_2, ui->label_device_dns1_add_2,
                 ui->label_device_dns2_add_2, ui->label_headline_2, ui->label_device_operator_add,
                 ui->label_device_user_add, ui->label_device_password_add, ui->label_device_apn_add,
                 ui->label_device_dns1_add, ui->label_device_dns2_add, ui->lineEdit_operator_add,
                 ui->lineEdit_operator_add_2})
        widget->setCursor(cursor);
}
