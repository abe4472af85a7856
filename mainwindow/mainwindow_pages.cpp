// MainWindow: the behaviour of the pages: start-up state, styles, navigation,
// field rules, checks before a write and the hint panels.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "dialogs/settingsdialogs.h"
#include "app/logfile.h"
#include "app/setfile.h"
#include "dialogs/operatorprofiles.h"
#include "dialogs/translucentwindow.h"

#include <QColor>
#include <QDate>
#include <QElapsedTimer>
#include <QStandardItemModel>
#include <QRegExp>
#include <QRegExpValidator>
#include <QScrollArea>
#include <QTime>
#include <QTimer>

namespace {

// Masks of the free-text fields. A text is accepted while it can still grow into
// a full match, so a count in braces is an upper bound.
const char *const hostNameMask =
        "^(([a-zA-Z0-9]|[a-zA-Z0-9][a-zA-Z0-9\\-]*[a-zA-Z0-9])\\.)*([A-Za-z0-9]|[A-Za-z0-9][A-Za-z0-9\\-]*[A-Za-z0-9])$";

// QRegExpValidator matches the whole text, with or without anchors in the mask. Case matters, so a
// mask has to list both a-z and A-Z where both are wanted.
QRegExpValidator *maskValidator(const QString &pattern)
{
    // The validators outlive any one field; they are kept for the whole run.
    return new QRegExpValidator(QRegExp(pattern, Qt::CaseSensitive, QRegExp::RegExp));
}

} // namespace

// Looks a form object up by name. The first call indexes the named objects under the central
// widget, so the many later lookups need no search of the tree; the form must therefore be built
// before that call, and its objects must outlive the index.
QObject *MainWindow::formObject(const QString &name) const
{
    if (formObjects.isEmpty()) {
        const QList<QObject *> objects = ui->centralWidget->findChildren<QObject *>();
        for (QObject *object : objects) {
            if (!object->objectName().isEmpty())
                formObjects.insert(object->objectName(), object);
        }
    }
    QObject *object = formObjects.value(name);
    // Objects outside the central widget, or created after the index was filled, are still found
    // by a search from the window; a name nobody has gives null.
    return object ? object : findChild<QObject *>(name);
}

// Brings the form to its state without a modem. The order counts: page connections come before the
// simulated clicks that may need them, and fields are disabled or positioned before the code that
// builds on it.
void MainWindow::initUi()
{
    connectGpioPage();
    connectWaitModePage();
    connectSimPage();
    connectConnectControlPage();
    connectPhoneBookPage();
    foldSideMenu();
    ui->pushButton_update_app->hide();
    ui->toolButton_scroll_down_logs->hide();
    ui->toolButton_scroll_down_translated_logs->hide();
    printToLog(QStringLiteral("TVL: Waiting for modem connection...\n"));

    setupValidators();
    initEventRows();
    createClientSettingsDialog();

    connected = false;
    // No SIM is waiting for a new operator profile yet; offerOperatorProfile sets these when it
    // meets one.
    if (editSimProfile) {
        editSimProfile->forSim1 = false;
        editSimProfile->forSim2 = false;
    }
    ui->pushButton_write_settings->setEnabled(false);
    ui->pushButton_read_settings->setEnabled(false);
    ui->toolButton_read_logs_from_modem->setEnabled(false);
    ui->pushButton_read_settings->setToolTip(tr("Read settings from modem\n(Modem is not connected)"));
    ui->pushButton_write_settings->setToolTip(tr("Write settings to modem\n(Modem is not connected)"));

    // With the section set beforehand, the click takes the branch for a section already in view:
    // it marks the menu and hides the search bar, but starts neither the slide nor the signal
    // timer.
    ui->stackedWidget_main->setCurrentIndex(0);
    ui->pushButton_main_device->click();
    ui->stackedWidget_settings->setCurrentIndex(0);
    ui->label_csd_connection_established->hide();

    ui->timeEdit_current_time_hh->setTime(QTime(0, 0, 0));
    ui->timeEdit_current_time_mm->setTime(QTime(0, 0, 0));
    ui->dateTimeEdit_current_date->setDate(QDate(2009, 1, 1));

    // The slot is run directly with true, which locks the clock fields and fills in the PC's time,
    // whatever state the form gave the button. setChecked afterwards takes over the state without
    // sending clicked a second time.
    emit ui->pushButton_sync_time_with_pc->clicked(true);
    ui->pushButton_sync_time_with_pc->setChecked(true);

    ui->pushButton_change_service_mode_password->click();
    ui->pushButton_not_change_pin1->click();
    ui->pushButton_not_change_pin2->click();
    for (int n = 1; n <= 5; ++n)
        numbered<QAbstractButton>("checkBox_connections_connection_", n)->click();
    // setChecked does not send clicked, so the pairs start as client without the reactions a click
    // would set off.
    for (int n = 1; n <= 5; ++n) {
        QAbstractButton *enableClient = numbered<QAbstractButton>("pushButton_enable_client_", n);
        enableClient->setChecked(true);
        numbered<QAbstractButton>("pushButton_enable_server_", n)->setChecked(false);
        enableClient->move(8, 28);
        numbered<QWidget>("pushButton_settings_client_", n)->move(96, 35);
    }
    // All five connections have just been made clients, so the count has to be zero before the
    // update that follows.
    serverConnectionCount = 0;
    updateServerClientsEnabled();

    ui->lineEdit_ping_ip1->setValidator(maskValidator(QString::fromLatin1(hostNameMask)));
    ui->lineEdit_ping_ip2->setValidator(maskValidator(QString::fromLatin1(hostNameMask)));
    ui->label_connect_attempt_interval_warning_1->hide();
    ui->label_connect_attempt_interval_warning_2->hide();

    foldAllGpioGroups();
    initGpioPage();
    ui->lineEdit_sms_password->setEnabled(false);
    // A click is made only to switch the box off. When it is off already no reaction runs, which
    // is why the field is disabled separately before.
    if (ui->checkBox_sms_password_change->isChecked())
        ui->checkBox_sms_password_change->click();
    foldWaitModeGroups();

    // These labels show outputs 5 to 8; they stay inactive until readGpioOutputState finds one
    // active.
    for (QWidget *label : {ui->label_dcd, ui->label_dsr, ui->label_cts, ui->label_ring})
        label->setEnabled(false);
    QElapsedTimer styling;
    styling.start();
    setupStyles();
    qCDebug(logDebug) << "Setup styles:" << styling.nsecsElapsed() / 1000 << "us";
}

void MainWindow::foldSideMenu()
{
    ui->groupBox_settings_buttons->resize(0, 0);
    ui->groupBox_extra_buttons->resize(0, 0);
    // The folded layout: the extra button stands where the settings menu begins, at y 100.
    // Unfolding that menu adds 408, which takes the extra button to 508 and the help button to
    // 558. The extra menu has no height yet, so it can share y 150 with the help button.
    ui->pushButton_main_extra->move(0, 100);
    ui->pushButton_main_help->move(0, 150);
    ui->groupBox_extra_buttons->move(0, 150);
}

void MainWindow::setupValidators()
{
    const struct
    {
        QList<QLineEdit *> fields;
        const char *mask;
    } masks[] = {
        {{ui->lineEdit_service_mode_password}, "[A-Za-z0-9]{6}"},
        {{ui->lineEdit_pin_sim1, ui->lineEdit_pin_sim2}, "[0-9]{8}"},
        {{ui->lineEdit_keep_alive_text, ui->lineEdit_id_protocol, ui->lineEdit_id_server_string}, "[!-~ ]{255}"},
        {{ui->lineEdit_wait_word}, "[!-~ ]{32}"},
        {{ui->lineEdit_qel_protocol_password}, "[A-Za-z0-9 ]{20}"},
        {{ui->lineEdit_sms_password}, "[A-Za-z0-9]{6}"},
    };
    for (const auto &mask : masks) {
        for (QLineEdit *field : mask.fields)
            field->setValidator(maskValidator(QString::fromLatin1(mask.mask)));
    }
    // The plus sign has to come first, then up to 19 digits, so a number has at most 20
    // characters.
    for (int n = 1; n <= 14; ++n)
        numbered<QLineEdit>("lineEdit_phone_number_", n)->setValidator(maskValidator(QStringLiteral("[+]{1}[0-9]{19}")));
}


void MainWindow::command_wait_timeout_start(int ms)
{
    if (!commandWaitTimer)
        return;
    // The flag is cleared between stop and start, so an expiry of the previous wait cannot be
    // taken for one of this wait.
    commandWaitTimer->stop();
    commandWaitExpired = false;
    commandWaitTimer->start(ms);
}

// Device page.
void MainWindow::on_pushButton_change_service_mode_password_clicked(bool checked)
{
    setNewServicePasswordFieldEnabled(checked);
}



