// MainWindow: the SIM page. Each SIM takes a mobile-operator profile from
// opr.ini (the editor dialog adds, changes and deletes them), a PIN to write
// and a roaming switch; the page also holds the main SIM, the SIM switching
// and the network mode, and two of the checks that run before a write.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "dialogs/operatorprofiles.h"
#include "dialogs/settingsdialogs.h"
#include "dialogs/translucentwindow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStackedWidget>

namespace {

const char pinErrorLine[] = "border: none;background-color: rgb(255, 0, 0);";

// A PIN is either left empty (nothing to write, or the PIN removed) or has at
// least four digits.
bool isPinTooShort(const QString &pin)
{
    return !pin.isEmpty() && pin.size() < 4;
}

// The network-mode item the modem of model 42 does not offer.
const int modelWithout3G = 42;
const int item3G = 4;

// A SIM whose profile was deleted has none; one after it keeps its profile,
// which has moved up one place.
int selectionAfterDeletion(int selected, int deleted)
{
    if (selected == deleted)
        return 0;
    return selected > deleted ? selected - 1 : selected;
}

} // namespace

void MainWindow::connectSimPage()
{
    const auto changeCheck = [this] { checkChangedSet(); };
    for (int sim = 1; sim <= 2; ++sim) {
        QWidget *editButton = numbered<QWidget>("pushButton_edit_operator", sim);
        connect(numbered<QComboBox>("comboBox_operator_sim", sim), qOverload<int>(&QComboBox::currentIndexChanged),
                this, [this, editButton](int index) {
                    if (retranslating)
                        return;
                    editButton->setVisible(index > 0);
                    checkChangedSet();
                });
        connect(numbered<QAbstractButton>("pushButton_edit_operator", sim), &QAbstractButton::clicked, this,
                [this, sim] { editOperatorProfile(sim); });
        connect(numbered<QAbstractButton>("pushButton_add_operator", sim), &QAbstractButton::clicked, this,
                [this, sim] { addOperatorProfile(sim); });
        QLabel *pinLabel = numbered<QLabel>("label_pin_sim", sim);
        QLineEdit *pin = numbered<QLineEdit>("lineEdit_pin_sim", sim);
        connect(numbered<QAbstractButton>("pushButton_not_change_pin", sim), &QAbstractButton::clicked, this,
                [this, pinLabel, pin](bool checked) {
                    setLabelEnabledStyle(pinLabel, checked);
                    pin->setEnabled(checked);
                    checkChangedSet();
                });
        connect(pin, &QLineEdit::textChanged, this, changeCheck);
        connect(numbered<QAbstractButton>("pushButton_roaming_sim", sim), &QAbstractButton::clicked, this, changeCheck);
        connect(numbered<QAbstractButton>("radioButton_main_sim", sim), &QAbstractButton::clicked, this, changeCheck);
    }
    for (QSpinBox *interval : {ui->spinBox_main_sim_return_interval, ui->spinBox_sim_change_interval})
        connect(interval, qOverload<int>(&QSpinBox::valueChanged), this, changeCheck);
    for (QComboBox *mode : {ui->comboBox_network_mode_3G, ui->comboBox_network_mode_4G})
        connect(mode, qOverload<int>(&QComboBox::currentIndexChanged), this, changeCheck);
    connect(ui->comboBox_change_sim_on_gpio, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
        updateSimIntervalControls(index);
        checkChangedSet();
    });
}

// opr.ini is copied from the built-in list when it is missing; the editor's
// record array gets room for every line of it.
bool MainWindow::createOperatorsFile()
{
    const QString path = OperatorProfiles::filePath();
    OperatorProfiles::ensureFile(path);
    const int lines = OperatorProfiles::countLines(OperatorProfiles::listPath());
    if (lines < 0)
        return false;
    editSimProfile->operatorCount = lines + 1;
    editSimProfile->freeOperatorRecords();
    editSimProfile->loadedCount = 0;
    editSimProfile->allocOperatorRecords();
    return true;
}

// Record 0 and item 0 of both boxes are "Without operator"; record i is item i.
bool MainWindow::loadOperators()
{
    QComboBox *const boxes[] = {ui->comboBox_operator_sim1, ui->comboBox_operator_sim2};
    for (QComboBox *box : boxes)
        box->clear();
    EditSimProfile *editor = editSimProfile;
    if (editor->operators.isEmpty()) {
        editor->operatorCount = 1;
        editor->allocOperatorRecords();
    }
    editor->loadedCount = 0;
    const auto addRecord = [editor, &boxes](const OperatorProfile &profile) {
        // The records have room for the lines counted before the load.
        if (editor->loadedCount >= editor->operators.size())
            return;
        editor->operators[editor->loadedCount++] = profile;
        for (QComboBox *box : boxes)
            box->addItem(profile.operatorName);
    };
    addRecord({tr("Without operator"), QString(), QString(), QString()});
    QVector<OperatorProfile> profiles;
    if (!OperatorProfiles::readProfiles(OperatorProfiles::listPath(), &profiles))
        return false;
    for (const OperatorProfile &profile : qAsConst(profiles))
        addRecord(profile);
    return true;
}

// After the editor closed (or the settings reader added the modem's profile):
// the list is read again and each SIM gets the profile it should now show.
void MainWindow::updateSimProfileSettings()
{
    translucentWindow->hide();
    QComboBox *const boxes[] = {ui->comboBox_operator_sim1, ui->comboBox_operator_sim2};
    int selected[] = {boxes[0]->currentIndex(), boxes[1]->currentIndex()};
    const int countBefore = boxes[0]->count();
    if (createOperatorsFile())
        loadOperators();
    EditSimProfile *editor = editSimProfile;
    const int newest = editor->loadedCount - 1;
    if (editor->mode == QLatin1String("delete")) {
        // Only a deletion that reached the file moves the selections.
        if (boxes[0]->count() == countBefore - 1) {
            for (int &index : selected)
                index = selectionAfterDeletion(index, editor->editIndex);
        }
        editor->mode.clear();
    } else if (editor->mode == QLatin1String("save")) {
        editor->mode.clear();
    } else if (!editor->operatorsChanged) {
        editor->forSim1 = false;
        editor->forSim2 = false;
    } else if (!editor->addCancelled) {
        if (editor->forSim2)
            selected[1] = newest;
        else if (editor->forSim1)
            selected[0] = newest;
        else
            selected[1] = 0;
        editor->operatorsChanged = false;
        editor->forSim1 = false;
        editor->forSim2 = false;
    }
    for (int sim = 0; sim < 2; ++sim)
        boxes[sim]->setCurrentIndex(selected[sim] >= 0 && selected[sim] < boxes[sim]->count() ? selected[sim] : 0);
    setOperatorComboStyle();
}

void MainWindow::editOperatorProfile(int sim)
{
    EditSimProfile *editor = editSimProfile;
    const int index = numbered<QComboBox>("comboBox_operator_sim", sim)->currentIndex();
    editor->editIndex = index;
    if (index <= 0 || index >= editor->loadedCount || index >= editor->operators.size())
        return;
    editor->mode = QStringLiteral("save");
    editor->setPosition();
    translucentWindow->showOverlay();
    const OperatorProfile record = editor->operators.at(index);
    // Its closing reloads the list through finished(int).
    editor->showEditPage(record.operatorName, record.user, record.password, record.apn);
}

void MainWindow::addOperatorProfile(int sim)
{
    EditSimProfile *editor = editSimProfile;
    if (sim == 1)
        editor->forSim1 = true;
    else
        editor->forSim2 = true;
    editor->setPosition();
    translucentWindow->showOverlay();
    editor->showAddPage();
}

// A write without an operator profile leaves the modem without an APN; the
// user may still want it.
bool MainWindow::isOperatorProfileSet()
{
    if (ui->comboBox_operator_sim1->currentIndex() > 0 || ui->comboBox_operator_sim2->currentIndex() > 0)
        return true;
    if (!showMessage(4, tr("Warning"), tr("The operator profile is not configured.\nGo to operator selection?")))
        return true;
    ui->pushButton_settings_sim->click();
    return false;
}

bool MainWindow::isSimPinValid()
{
    resetSimPinStyles();
    bool valid = true;
    for (int sim = 1; sim <= 2; ++sim) {
        if (isPinTooShort(numbered<QLineEdit>("lineEdit_pin_sim", sim)->text())) {
            numbered<QWidget>("line_sim_pin_", sim)->setStyleSheet(QLatin1String(pinErrorLine));
            valid = false;
        }
    }
    if (valid)
        return true;
    showMessage(0, QString(), tr("PIN must be at least\n4 characters"));
    ui->pushButton_settings_sim->click();
    return false;
}

// Both PIN switches end on, with their fields enabled and empty.
void MainWindow::resetSimPinFields()
{
    ui->lineEdit_pin_sim1->clear();
    ui->lineEdit_pin_sim2->clear();
    if (!ui->pushButton_not_change_pin1->isChecked())
        ui->pushButton_not_change_pin1->click();
    if (!ui->pushButton_not_change_pin2->isChecked())
        ui->pushButton_not_change_pin2->click();
}

void MainWindow::enableSimPinChangeButtons(bool enabled)
{
    setLabelEnabledStyle(ui->label_not_change_pin1, enabled);
    setLabelEnabledStyle(ui->label_not_change_pin2, enabled);
    ui->pushButton_not_change_pin1->setEnabled(enabled);
    ui->pushButton_not_change_pin2->setEnabled(enabled);
}

// Page 0 offers the modes of a 4G modem, page 1 those of a 3G modem. The box
// of the hidden page goes back to its preferred mode; the shown one keeps its
// choice, so a language switch can show the same page again unchanged.
void MainWindow::setNetworkModeWidgets(bool enabled, int page)
{
    setLabelEnabledStyle(ui->label_network_mode, enabled);
    ui->stackedWidget_net_range->setCurrentIndex(page);
    ui->stackedWidget_net_range->setEnabled(enabled);
    if (page == 1)
        ui->comboBox_network_mode_4G->setCurrentIndex(1);
    else
        ui->comboBox_network_mode_3G->setCurrentIndex(1);
    setNetworkModeItemDisabled(modelCode == modelWithout3G, item3G);
}
