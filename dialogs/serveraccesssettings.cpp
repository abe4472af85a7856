/*
 * Keeps per-connection access checks, by IP address or by password, twice: as committed members
 * and as a working copy in the widgets. prepareWindow() fills the widgets from the members; click
 * slots then keep fields and interface lists in step with the switches. Save validates addresses,
 * switches off empty identifiers and copies the widgets back, while Cancel and the cross refill
 * the widgets. The snapshot writes both copies, but the change check compares a settings file with
 * the widgets alone. findRows() must run before anything that touches a row, since rows hold
 * pointers found by object name.
 */
#include "serveraccesssettings.h"
#include "ui_serveraccesssettings.h"

#include "app/setfile.h"
#include "dialogs/combolist.h"
#include "dialogs/placement.h"

#include <QRegExpValidator>
#include <QSettings>

namespace {

// ":on" is the state with the list open: the lower corners turn square there so that the box joins
// the list below it, which carries the rounded ones.
const QString comboListRules = QStringLiteral(
        "QComboBox:on { border-bottom-left-radius: 0px; border-bottom-right-radius: 0px; }\n"
        "QComboBox:off { border: none; }\n"
        "QComboBox QAbstractItemView { border-bottom-left-radius: 2px; border-bottom-right-radius: 2px; "
        "background-color: rgb(255, 255, 255); border: 1px solid rgb(207, 207, 207); }\n"
        "QComboBox::down-arrow { image: url(:/resources/images/arrow_down_for_combobox.png); }\n");

QString comboBaseRule(const char *background)
{
    // The colour stands last in the block because "background: none" before it would reset it; of
    // two declarations in one block the later wins.
    return QStringLiteral("* { background: none; background-repeat: none; border-radius: 2px; font: 17px \"Arial\"; "
                          "color: rgb(0, 0, 0); selection-background-color: rgb(114, 173, 224); "
                          "background-color: %1; }\n")
            .arg(QLatin1String(background));
}

QString hint(const char *text)
{
    // The markup makes Qt treat the tooltip as rich text, which wraps long lines. The text holds
    // Cyrillic, so it is decoded as UTF-8.
    return QStringLiteral("<html><head/><body><p><span style=\" font-size:10pt;\">%1</span></p></body></html>")
            .arg(QString::fromUtf8(text));
}

QString switchText(bool on)
{
    // The same words QVariant gives for a bool turned into text, so a switch compares equal
    // whether the settings object holds a bool or a string read from the file.
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

// A stored value equals the widget's when the key exists and holds its text.
bool storedEquals(const QSettings &setFile, const QString &key, const QString &text)
{
    // Without contains() a missing key would read as an empty string and pass for an empty field.
    return setFile.contains(key) && setFile.value(key).toString() == text;
}

} // namespace

ServerAccessSettings::ServerAccessSettings(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::ServerAccessSettings)
{
    // The flags before the form: taken later, they restyle every widget of it.
    setWindowFlags(Qt::FramelessWindowHint);
    // Besides building the widgets, setupUi() connects the on_<object>_<signal> slots by name, so
    // renaming a widget or such a slot breaks the connection without a compile error.
    ui->setupUi(this);
    // Needs the object names given by setupUi(), and comes before the three calls below because
    // they dereference the row pointers.
    findRows();
    initDialog();
    setIpValidators();
    setPasswordValidators();
}

ServerAccessSettings::~ServerAccessSettings()
{
    // Frees only the struct of pointers; the widgets belong to the dialog as its children.
    delete ui;
}

void ServerAccessSettings::findRows()
{
    // Row n of the form is rows[n - 1]. findChild() gives null for a name that does not exist, and
    // later code uses the pointers unchecked, so the names here must match the form.
    for (int n = 1; n <= ServerAccess::connectionCount; ++n) {
        // The PSW labels of row 1 carry no number: label_PSW_start, then label_PSW_start_2 up to
        // label_PSW_start_5.
        const QString suffix = n == 1 ? QString() : QStringLiteral("_%1").arg(n);
        Row &row = rows[n - 1];
        row.ipSwitch = findChild<QAbstractButton *>(QStringLiteral("checkBox_enable_ip_%1").arg(n));
        row.ipField = findChild<QLineEdit *>(QStringLiteral("lineEdit_ip_identifier_%1").arg(n));
        // The separators under the addresses run in order, line_57 for row 1 to line_61 for row 5.
        row.ipLine = findChild<QWidget *>(QStringLiteral("line_%1").arg(56 + n));
        row.passwordSwitch = findChild<QAbstractButton *>(QStringLiteral("checkBox_enable_password_%1").arg(n));
        row.passwordField = findChild<QLineEdit *>(QStringLiteral("lineEdit_password_identifier_%1").arg(n));
        // The password separators are not numbered in row order, hence the table: row 1 has
        // line_64, row 3 line_62, row 4 line_65.
        const int passwordLines[] = {64, 63, 62, 65, 66};
        row.passwordLine = findChild<QWidget *>(QStringLiteral("line_%1").arg(passwordLines[n - 1]));
        row.pswStart = findChild<QLabel *>(QStringLiteral("label_PSW_start") + suffix);
        row.pswEnd = findChild<QLabel *>(QStringLiteral("label_PSW_end") + suffix);
        row.interfaceBox = findChild<QWidget *>(QStringLiteral("widget_server_interface_%1").arg(n));
        row.interfaceCombo = findChild<QComboBox *>(QStringLiteral("comboBox_server_interface_%1").arg(n));
    }
}

void ServerAccessSettings::initDialog()
{
    setFixedSize(573, 538);
    ui->stackedWidget_identifier->setCurrentIndex(0);
    // The interface label and lists start hidden; the identifier list's change slot shows them
    // once a type with an identifier is chosen.
    ui->label_server_interface->hide();
    for (const Row &row : rows)
        row.interfaceCombo->hide();
    // Takes the form's initial contents as the first committed values, so that an updateWidgets()
    // before any settings are read changes no text or list choice.
    storeWidgets();
    styleComboBoxes();
    styleLineEdits();
    stylePasswordLabels();
    setHintToolTips();
    // No check is in force until settings are read or saved, whatever the switches of the form
    // show.
    for (int i = 0; i < ServerAccess::connectionCount; ++i) {
        ipCheckEnabled[i] = false;
        passwordCheckEnabled[i] = false;
    }
}

void ServerAccessSettings::styleComboBoxes()
{
    const QString interfaceStyle = comboBaseRule("rgb(226, 226, 226)")
            + QStringLiteral("QComboBox:disabled { color: rgb(204, 204, 204); background-color: rgb(245, 245, 245); }\n")
            + comboListRules
            + QStringLiteral("QComboBox::drop-down { border: none; background-color: rgb(255, 255, 255); }");
    for (const Row &row : rows) {
        row.interfaceCombo->setStyleSheet(interfaceStyle);
        styleComboList(row.interfaceCombo);
    }
    // The tooltip takes its style from the widget it belongs to, so the "*" rule would reach it
    // too; the QToolTip rule gives it its own font and border.
    ui->comboBox_server_identifier->setStyleSheet(
            comboBaseRule("rgb(255, 255, 255)") + QStringLiteral("QComboBox:disabled { color: rgb(204, 204, 204); }\n")
            + comboListRules
            + QStringLiteral("QComboBox::drop-down { border: none; }\n"
                             "QToolTip { color: rgb(51, 51, 51); font: 13px \"Arial\"; "
                             "background-color: rgb(255, 255, 255); border: 1px solid; }"));
    styleComboList(ui->comboBox_server_identifier);
}

void ServerAccessSettings::styleLineEdits()
{
    // The QMenu rules are for the context menu of the field, which is its child and inherits this
    // style sheet.
    const QString style = QStringLiteral(
            "QLineEdit { font: 16px \"Arial\"; color: rgb(0, 0, 0); }\n"
            "QMenu { border: none; background-color: transparent; }\n"
            "QMenu::item { color: rgb(0, 0, 0); }\n"
            "QLineEdit:disabled { color: rgb(204, 204, 204); background-color: transparent; }");
    for (const Row &row : rows) {
        row.ipField->setStyleSheet(style);
        row.passwordField->setStyleSheet(style);
    }
}

void ServerAccessSettings::stylePasswordLabels()
{
    const QString rule = QStringLiteral(
            "QLabel { font: %1px \"Arial\"; border: none; background: transparent; color: rgb(151, 151, 151); "
            "font-weight: bolder; }\n"
            "QLabel:disabled { color: rgb(204, 204, 204); }");
    for (const Row &row : rows) {
        // arg() returns a new string and leaves the template as it was, so one rule serves both
        // sizes: 20px for the start label, 30px for the end label.
        row.pswStart->setStyleSheet(rule.arg(20));
        row.pswEnd->setStyleSheet(rule.arg(30));
    }
}

void ServerAccessSettings::setLabelEnabledStyle(QWidget *label, bool enabled)
{
    // Only the colour changes; the label itself stays enabled. The whole style sheet is replaced,
    // so nothing else may be kept in it.
    label->setStyleSheet(enabled ? QStringLiteral("QLabel { font: 17px \"Arial\"; color: rgb(51, 51, 51); }")
                                 : QStringLiteral("QLabel { font: 17px \"Arial\"; color: rgb(204, 204, 204); }"));
}

void ServerAccessSettings::setHintToolTips()
{
    const QString passwordHint = hint("Пароль может содержать цифры, латинские буквы с учётом регистра и другие "
                                      "печатные символы, вводимые с клавиатуры. Ограничения по длине: мин. 1 символ, "
                                      "макс. 20 символов");
    const QString ipHint = hint("IP-адрес (IPv4) записывается в виде четырёх десятичных чисел значением от 0 до 255, "
                                "разделённых точками");
    for (const Row &row : rows) {
        row.passwordField->setToolTip(passwordHint);
        row.ipField->setToolTip(ipHint);
    }
}

void ServerAccessSettings::setIpValidators()
{
    for (const Row &row : rows) {
        // The field is the validator's parent and deletes it. A validator lets unfinished input
        // stand while the user types, so Save has to test for complete addresses itself.
        row.ipField->setValidator(new QRegExpValidator(
                QRegExp(ServerAccess::ipAddressPattern(), Qt::CaseSensitive, QRegExp::RegExp), row.ipField));
    }
}

void ServerAccessSettings::setPasswordValidators()
{
    for (const Row &row : rows) {
        // From space to "~" is the printable ASCII range, 95 characters. A 21st character is
        // refused, but an emptied field counts as unfinished input and is allowed;
        // dropEmptyIdentifiers() deals with it at Save.
        row.passwordField->setValidator(new QRegExpValidator(
                QRegExp(QStringLiteral("[ -~]{1,20}"), Qt::CaseSensitive, QRegExp::RegExp), row.passwordField));
    }
}

void ServerAccessSettings::prepareWindow(bool parallelMode, int serverConnectionCount)
{
    move(placeForLayout(QPoint(235, 150), QPoint(225, 41)));
    // Both values must be stored before updateWidgets(), which reads them to show the rows and to
    // enable the interface lists. The parameters hide the members, hence "this->".
    this->serverConnectionCount = serverConnectionCount;
    this->parallelMode = parallelMode;
    updateWidgets();
}

void ServerAccessSettings::updateWidgets()
{
    // Comes first because the click slots below look at the page this choice brings up. The change
    // slot runs only if the index differs, so updateEnabledStates() is also called directly.
    ui->comboBox_server_identifier->setCurrentIndex(identifierType);
    for (int i = 0; i < ServerAccess::connectionCount; ++i)
        rows[i].interfaceCombo->setCurrentIndex(interfaces[i]);
    updateConnectionRows();
    updateEnabledStates();
    for (int i = 0; i < ServerAccess::connectionCount; ++i) {
        // click() instead of setChecked(): it emits clicked(), whose slot enables the field and,
        // where it applies, the interface list. With ByIp committed, ipCheckEnabled[1] true and
        // the switch off, the click turns row 2 on and calls checkBox_ip_clicked(1, true).
        if (rows[i].ipSwitch->isChecked() != ipCheckEnabled[i])
            rows[i].ipSwitch->click();
        rows[i].ipField->setText(ipAddresses[i]);
    }
    for (int i = 0; i < ServerAccess::connectionCount; ++i) {
        // Same as for the addresses. The slot of the type not on show leaves the interface list
        // alone, so this pass does not undo what the first one set for ByIp.
        if (rows[i].passwordSwitch->isChecked() != passwordCheckEnabled[i])
            rows[i].passwordSwitch->click();
        rows[i].passwordField->setText(passwords[i]);
    }
}

void ServerAccessSettings::updateConnectionRows()
{
    if (serverConnectionCount < 1 || serverConnectionCount > ServerAccess::connectionCount)
        return;
    // Row 1 is never hidden. With 3 connections rows 2 and 3 are shown, 4 and 5 hidden.
    for (int row = 2; row <= ServerAccess::connectionCount; ++row)
        setConnectionRowVisible(row, row <= serverConnectionCount);
}

void ServerAccessSettings::setConnectionRowVisible(int row, bool visible)
{
    const Row &r = rows[row - 1];
    // The casts give the list one element type, without which the loop does not compile. The
    // interface list is left out because its visibility follows the identifier type.
    for (QWidget *widget : {static_cast<QWidget *>(r.ipSwitch), static_cast<QWidget *>(r.ipField), r.ipLine,
                            static_cast<QWidget *>(r.passwordSwitch), static_cast<QWidget *>(r.passwordField),
                            r.passwordLine, r.interfaceBox, static_cast<QWidget *>(r.pswStart),
                            static_cast<QWidget *>(r.pswEnd)})
        widget->setVisible(visible);
}

void ServerAccessSettings::updateEnabledStates()
{
    // In parallel mode no interface can be chosen, whatever the switches say. The early return
    // leaves the PSW labels as they are.
    if (parallelMode) {
        for (const Row &row : rows)
            row.interfaceCombo->setEnabled(false);
        setLabelEnabledStyle(ui->label_server_interface, false);
        return;
    }
    setLabelEnabledStyle(ui->label_server_interface, true);
    const int page = ui->stackedWidget_identifier->currentIndex();
    for (const Row &row : rows) {
        // The interface list follows the switch of the page on show. Without an identifier nothing
        // is set here, as the lists are hidden then.
        if (page == ServerAccess::ByIp) {
            row.interfaceCombo->setEnabled(row.ipSwitch->isChecked());
        } else if (page == ServerAccess::ByPassword) {
            const bool on = row.passwordSwitch->isChecked();
            row.interfaceCombo->setEnabled(on);
            row.pswStart->setEnabled(on);
            row.pswEnd->setEnabled(on);
        }
    }
}

void ServerAccessSettings::on_comboBox_server_identifier_currentIndexChanged(int index)
{
    // List entries and pages share one numbering, that of the ServerAccess types. The page has to
    // change before updateEnabledStates(), which reads it.
    ui->stackedWidget_identifier->setCurrentIndex(index);
    updateEnabledStates();
    const bool withInterfaces = index != ServerAccess::WithoutIdentifier;
    ui->label_server_interface->setVisible(withInterfaces);
    for (const Row &row : rows)
        row.interfaceCombo->setVisible(withInterfaces);
}

void ServerAccessSettings::checkBox_ip_clicked(uint8_t num, bool checked)
{
    if (num >= ServerAccess::connectionCount)
        return;
    rows[num].ipField->setEnabled(checked);
    const int page = ui->stackedWidget_identifier->currentIndex();
    // On the password page the interface list belongs to the password switch. updateWidgets()
    // clicks address switches on that page too, and going on would let them disable the list.
    if (page == ServerAccess::ByPassword)
        return;
    rows[num].interfaceCombo->setEnabled(page != ServerAccess::WithoutIdentifier && !parallelMode && checked);
}

void ServerAccessSettings::checkBox_password_clicked(uint8_t num, bool checked)
{
    if (num >= ServerAccess::connectionCount)
        return;
    const Row &row = rows[num];
    row.passwordField->setEnabled(checked);
    row.pswStart->setEnabled(checked);
    row.pswEnd->setEnabled(checked);
    const int page = ui->stackedWidget_identifier->currentIndex();
    // The mirror of the address case: on the IP page the interface list obeys the address switch.
    if (page == ServerAccess::ByIp)
        return;
    row.interfaceCombo->setEnabled(page != ServerAccess::WithoutIdentifier && !parallelMode && checked);
}

// The form counts connections from 1, the shared handlers from 0. These slots exist for the
// connection by name, and clicked() comes from a user, a click() or an explicit emit, but not from
// setChecked().
void ServerAccessSettings::on_checkBox_enable_ip_1_clicked(bool checked) { checkBox_ip_clicked(0, checked); }
void ServerAccessSettings::on_checkBox_enable_ip_2_clicked(bool checked) { checkBox_ip_clicked(1, checked); }
void ServerAccessSettings::on_checkBox_enable_ip_3_clicked(bool checked) { checkBox_ip_clicked(2, checked); }
void ServerAccessSettings::on_checkBox_enable_ip_4_clicked(bool checked) { checkBox_ip_clicked(3, checked); }
void ServerAccessSettings::on_checkBox_enable_ip_5_clicked(bool checked) { checkBox_ip_clicked(4, checked); }
void ServerAccessSettings::on_checkBox_enable_password_1_clicked(bool checked) { checkBox_password_clicked(0, checked); }
void ServerAccessSettings::on_checkBox_enable_password_2_clicked(bool checked) { checkBox_password_clicked(1, checked); }
void ServerAccessSettings::on_checkBox_enable_password_3_clicked(bool checked) { checkBox_password_clicked(2, checked); }
void ServerAccessSettings::on_checkBox_enable_password_4_clicked(bool checked) { checkBox_password_clicked(3, checked); }
void ServerAccessSettings::on_checkBox_enable_password_5_clicked(bool checked) { checkBox_password_clicked(4, checked); }

void ServerAccessSettings::on_toolButton_access_settings_close_clicked()
{
    // Throws the edits away now, so the snapshot and the change check, which read the widgets,
    // don't see them after the dialog is closed.
    updateWidgets();
    close();
}

void ServerAccessSettings::on_toolButton_access_settings_cancel_clicked()
{
    updateWidgets();
    close();
}

void ServerAccessSettings::on_toolButton_access_settings_save_clicked()
{
    int connection = 0;
    // A refused address leaves the dialog open and the members untouched; nothing has been
    // switched off yet either.
    if (QLineEdit *field = incompleteAddressField(&connection)) {
        refusal.refuse(field, tr("The IP address of connection %1\nis incomplete")
                                      .arg(connection));
        return;
    }
    // Must precede storeWidgets(), otherwise a switch without a value would be committed as a
    // check in force.
    dropEmptyIdentifiers();
    storeWidgets();
    close();
}

// The first address the IP check would use that is still being typed, and
// its connection (1 to 5); rows switched off or not shown are not used.
QLineEdit *ServerAccessSettings::incompleteAddressField(int *connection) const
{
    if (ui->comboBox_server_identifier->currentIndex() != ServerAccess::ByIp)
        return nullptr;
    for (int n = 1; n <= ServerAccess::connectionCount; ++n) {
        const Row &row = rows[n - 1];
        const QString address = row.ipField->text();
        // An empty address is passed over because dropEmptyIdentifiers() switches that row off.
        // isHidden() catches the rows put away by setConnectionRowVisible(). *connection is
        // written only when a field is returned.
        if (!row.ipSwitch->isChecked() || row.ipField->isHidden() || address.isEmpty()
            || ServerAccess::isCompleteIpAddress(address))
            continue;
        *connection = n;
        return row.ipField;
    }
    return nullptr;
}

// An identifier switched on without a value would put an empty check in
// force: such a row is switched off, as if the user had done it.
void ServerAccessSettings::dropEmptyIdentifiers()
{
    const int type = ui->comboBox_server_identifier->currentIndex();
    for (const Row &row : rows) {
        QAbstractButton *identifierSwitch = nullptr;
        if (type == ServerAccess::ByIp) {
            const QString address = row.ipField->text();
            if (address.isEmpty() || address == QLatin1String("0.0.0.0"))
                identifierSwitch = row.ipSwitch;
        } else if (type == ServerAccess::ByPassword) {
            if (row.passwordField->text().isEmpty())
                identifierSwitch = row.passwordSwitch;
        }
        if (identifierSwitch && identifierSwitch->isChecked()) {
            // setChecked() does not emit clicked(), so the signal is sent by hand to run the slot
            // that disables the field and the interface list. The parts of the row thus match a
            // click by the user.
            identifierSwitch->setChecked(false);
            emit identifierSwitch->clicked(false);
        }
    }
}

void ServerAccessSettings::storeWidgets()
{
    // Set before the loop, which tests it: a switch counts only under its own type. An address
    // switch left on under ByPassword is committed as false, and the next updateWidgets() clicks
    // it off, while its text is kept.
    identifierType = ui->comboBox_server_identifier->currentIndex();
    for (int i = 0; i < ServerAccess::connectionCount; ++i) {
        const Row &row = rows[i];
        interfaces[i] = row.interfaceCombo->currentIndex();
        ipCheckEnabled[i] = row.ipSwitch->isChecked() && identifierType == ServerAccess::ByIp;
        ipAddresses[i] = row.ipField->text();
        passwordCheckEnabled[i] = row.passwordSwitch->isChecked() && identifierType == ServerAccess::ByPassword;
        passwords[i] = row.passwordField->text();
    }
}

bool ServerAccessSettings::parseIpIdentifier(const QString &value, QString *target, int accept)
{
    // Uses the committed type, not the choice now shown in the list, so the outcome can depend on
    // identifierType having been set before.
    return ServerAccess::parseIpIdentifier(value, target, accept, identifierType);
}

bool ServerAccessSettings::parsePasswordIdentifier(const QString &value, QString *target, int accept)
{
    return ServerAccess::parsePasswordIdentifier(value, target, accept);
}

bool ServerAccessSettings::isIdentifierEnabled(bool password, uint8_t index)
{
    if (index >= ServerAccess::connectionCount)
        return false;
    // Both must hold: a switch turned off in the open dialog ends the check before Save, while one
    // turned on counts only after it.
    if (password)
        return passwordCheckEnabled[index] && rows[index].passwordSwitch->isChecked();
    return ipCheckEnabled[index] && rows[index].ipSwitch->isChecked();
}

void ServerAccessSettings::saveSettings(const std::function<void(const QString &, const QVariant &)> &store) const
{
    using namespace ServerAccess;
    // One key here and nine for each of the 5 connections make the 46. While edits are pending,
    // shown and committed values can differ, and both are written.
    store(identifierKey(), ui->comboBox_server_identifier->currentIndex());
    for (int n = 1; n <= connectionCount; ++n)
        store(interfaceKey(n), rows[n - 1].interfaceCombo->currentIndex());
    for (int n = 1; n <= connectionCount; ++n)
        store(ipSwitchKey(n), rows[n - 1].ipSwitch->isChecked());
    for (int n = 1; n <= connectionCount; ++n)
        store(shownIpKey(n), rows[n - 1].ipField->text());
    for (int n = 1; n <= connectionCount; ++n)
        store(ipInForceKey(n), ipCheckEnabled[n - 1]);
    for (int n = 1; n <= connectionCount; ++n)
        store(committedIpKey(n), ipAddresses[n - 1]);
    for (int n = 1; n <= connectionCount; ++n)
        store(passwordSwitchKey(n), rows[n - 1].passwordSwitch->isChecked());
    for (int n = 1; n <= connectionCount; ++n)
        store(shownPasswordKey(n), rows[n - 1].passwordField->text());
    for (int n = 1; n <= connectionCount; ++n)
        store(passwordInForceKey(n), passwordCheckEnabled[n - 1]);
    for (int n = 1; n <= connectionCount; ++n)
        store(committedPasswordKey(n), passwords[n - 1]);
}

void ServerAccessSettings::saveSettings(QSettings &setFile) const
{
    // The lambda converts to std::function, which selects the private overload; both public
    // targets thus get the same keys and values.
    saveSettings([&setFile](const QString &key, const QVariant &value) { setFile.setValue(key, value); });
}

void ServerAccessSettings::saveSettings(QVariantMap &values) const
{
    saveSettings([&values](const QString &key, const QVariant &value) { values.insert(key, value); });
}

bool ServerAccessSettings::saveSettings()
{
    auto setFile = openSetFile();
    saveSettings(*setFile);
    return syncSettingsFile(*setFile);
}

bool ServerAccessSettings::isSettingsChanged(const QSettings &setFile) const
{
    using namespace ServerAccess;
    // Values are compared as text because an INI file gives back strings: index 1 equals a stored
    // "1".
    if (!storedEquals(setFile, identifierKey(), QString::number(ui->comboBox_server_identifier->currentIndex())))
        return true;
    for (int n = 1; n <= connectionCount; ++n) {
        if (!storedEquals(setFile, interfaceKey(n), QString::number(rows[n - 1].interfaceCombo->currentIndex())))
            return true;
    }
    for (int n = 1; n <= connectionCount; ++n) {
        const Row &row = rows[n - 1];
        const bool on = row.ipSwitch->isChecked();
        // The text matters only while the switch is on, so editing an address and then switching
        // the row off again is no change if the file also has it off.
        if (!storedEquals(setFile, ipSwitchKey(n), switchText(on))
            || (on && !storedEquals(setFile, shownIpKey(n), row.ipField->text())))
            return true;
    }
    // Passwords follow the same rule. The in-force and committed keys are not compared, as they
    // don't come from the widgets.
    for (int n = 1; n <= connectionCount; ++n) {
        const Row &row = rows[n - 1];
        const bool on = row.passwordSwitch->isChecked();
        if (!storedEquals(setFile, passwordSwitchKey(n), switchText(on))
            || (on && !storedEquals(setFile, shownPasswordKey(n), row.passwordField->text())))
            return true;
    }
    return false;
}

bool ServerAccessSettings::isSettingsChanged()
{
    const auto setFile = openSetFile();
    return isSettingsChanged(*setFile);
}

void ServerAccessSettings::retranslate()
{
    // retranslateUi() puts the form's own strings back, which can reset texts and list choices.
    // They are saved from the widgets and not from the members, so unsaved edits survive a change
    // of language.
    const int identifier = ui->comboBox_server_identifier->currentIndex();
    int interfaceIndexes[ServerAccess::connectionCount];
    QString ipTexts[ServerAccess::connectionCount];
    QString passwordTexts[ServerAccess::connectionCount];
    for (int i = 0; i < ServerAccess::connectionCount; ++i) {
        interfaceIndexes[i] = rows[i].interfaceCombo->currentIndex();
        ipTexts[i] = rows[i].ipField->text();
        passwordTexts[i] = rows[i].passwordField->text();
    }
    ui->retranslateUi(this);
    ui->comboBox_server_identifier->setCurrentIndex(identifier);
    for (int i = 0; i < ServerAccess::connectionCount; ++i) {
        rows[i].interfaceCombo->setCurrentIndex(interfaceIndexes[i]);
        rows[i].ipField->setText(ipTexts[i]);
        rows[i].passwordField->setText(passwordTexts[i]);
    }
    // Styles and tooltips set in code are applied again, in case the form's strings replaced them.
    styleComboBoxes();
    styleLineEdits();
    stylePasswordLabels();
    setHintToolTips();
    refusal.retranslate();
}

void ServerAccessSettings::setHintCursor(const QCursor &cursor)
{
    // Covers the labels and fields listed here; switches, buttons and interface lists keep their
    // own cursor.
    QList<QWidget *> widgets = {ui->label_server_interface,           ui->label_on_off_password_identifier,
                                ui->label_headline_access_settings_2, ui->label_password_identifier,
                                ui->label_ip_identifier,              ui->label_on_off_ip_identifier,
                                ui->comboBox_server_identifier};
    for (const Row &row : rows)
        widgets << row.pswStart << row.pswEnd << row.ipField << row.passwordField;
    for (QWidget *widget : widgets)
        widget->setCursor(cursor);
}
