// MainWindow: the server and client page. Each of the five connections is
// off, or on as a client (its settings in the client dialog) or as a server;
// the settings that all server connections share are open while at least one
// connection is a server.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/globals.h"
#include "dialogs/settingsdialogs.h"
#include "dialogs/translucentwindow.h"

#include <QAbstractButton>
#include <QLabel>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QStackedWidget>

void MainWindow::createClientSettingsDialog()
{
    clientSettings = new ClientSettings(this);
    clientSettings->hide();
    connect(clientSettings, &QDialog::finished, this, &MainWindow::closeClientSettings);
}

// The settings dialogs that stay open while the user edits in them are handed
// over above the overlay and taken back through their finished(int).

void MainWindow::openClientSettingsWindow(int client)
{
    translucentWindow->showOverlay();
    clientSettings->prepareWindow(client, ui->checkBox_parallel_mode->isChecked());
    clientSettings->show();
}

void MainWindow::closeClientSettings()
{
    // While settings are being loaded the overlay belongs to that operation.
    if (loadingSettings)
        return;
    checkChangedSet();
    translucentWindow->hide();
}

void MainWindow::closeAccessSettingsWindow()
{
    updateServerInterfaceAll();
    if (loadingSettings)
        return;
    checkChangedSet();
    translucentWindow->hide();
}

void MainWindow::on_pushButton_settings_client_1_clicked()
{
    openClientSettingsWindow(1);
}

void MainWindow::on_pushButton_settings_client_2_clicked()
{
    openClientSettingsWindow(2);
}

void MainWindow::on_pushButton_settings_client_3_clicked()
{
    openClientSettingsWindow(3);
}

void MainWindow::on_pushButton_settings_client_4_clicked()
{
    openClientSettingsWindow(4);
}

void MainWindow::on_pushButton_settings_client_5_clicked()
{
    openClientSettingsWindow(5);
}

// Server page: each connection is off, or on as a client or as a server. One
// of the two mode buttons is always checked; the number of server connections
// is counted from the buttons, so no click sequence can leave it wrong.

void MainWindow::on_checkBox_connections_connection_1_clicked(bool checked)
{
    connectionSwitched(1, checked);
}

void MainWindow::on_checkBox_connections_connection_2_clicked(bool checked)
{
    connectionSwitched(2, checked);
}

void MainWindow::on_checkBox_connections_connection_3_clicked(bool checked)
{
    connectionSwitched(3, checked);
}

void MainWindow::on_checkBox_connections_connection_4_clicked(bool checked)
{
    connectionSwitched(4, checked);
}

void MainWindow::on_checkBox_connections_connection_5_clicked(bool checked)
{
    connectionSwitched(5, checked);
}

void MainWindow::on_pushButton_enable_client_1_clicked(bool checked)
{
    clientModeSwitched(1, checked);
}

void MainWindow::on_pushButton_enable_client_2_clicked(bool checked)
{
    clientModeSwitched(2, checked);
}

void MainWindow::on_pushButton_enable_client_3_clicked(bool checked)
{
    clientModeSwitched(3, checked);
}

void MainWindow::on_pushButton_enable_client_4_clicked(bool checked)
{
    clientModeSwitched(4, checked);
}

void MainWindow::on_pushButton_enable_client_5_clicked(bool checked)
{
    clientModeSwitched(5, checked);
}

void MainWindow::on_pushButton_enable_server_1_clicked(bool checked)
{
    serverModeSwitched(1, checked);
}

void MainWindow::on_pushButton_enable_server_2_clicked(bool checked)
{
    serverModeSwitched(2, checked);
}

void MainWindow::on_pushButton_enable_server_3_clicked(bool checked)
{
    serverModeSwitched(3, checked);
}

void MainWindow::on_pushButton_enable_server_4_clicked(bool checked)
{
    serverModeSwitched(4, checked);
}

void MainWindow::on_pushButton_enable_server_5_clicked(bool checked)
{
    serverModeSwitched(5, checked);
}

void MainWindow::connectionSwitched(int connection, bool checked)
{
    for (const char *button : {"pushButton_enable_client_", "pushButton_settings_client_", "pushButton_enable_server_"})
        numbered<QWidget>(button, connection)->setEnabled(checked);
    numbered<QWidget>("checkBox_connections_connection_", connection)
            ->setToolTip(checked ? disableConnectionText : enableConnectionText);
    countServerConnections();
    updateServerClientsEnabled();
    checkChangedSet();
}

void MainWindow::clientModeSwitched(int connection, bool checked)
{
    QAbstractButton *client = numbered<QAbstractButton>("pushButton_enable_client_", connection);
    QAbstractButton *server = numbered<QAbstractButton>("pushButton_enable_server_", connection);
    if (!checked && !server->isChecked()) {
        // The mode that is on cannot be switched off, only the other one on.
        client->setChecked(true);
        checkChangedSet();
        return;
    }
    client->setChecked(checked);
    server->setChecked(!checked);
    QWidget *settings = numbered<QWidget>("pushButton_settings_client_", connection);
    if (checked)
        showSetClientButton(settings, client);
    else
        hideSetClientButton(settings, client);
    countServerConnections();
    updateServerClientsEnabled();
    checkChangedSet();
}

void MainWindow::serverModeSwitched(int connection, bool checked)
{
    QAbstractButton *client = numbered<QAbstractButton>("pushButton_enable_client_", connection);
    QAbstractButton *server = numbered<QAbstractButton>("pushButton_enable_server_", connection);
    if (!checked && !client->isChecked()) {
        server->setChecked(true);
        return;
    }
    server->setChecked(checked);
    client->setChecked(!checked);
    QWidget *settings = numbered<QWidget>("pushButton_settings_client_", connection);
    if (checked)
        hideSetClientButton(settings, client);
    else
        showSetClientButton(settings, client);
    countServerConnections();
    updateServerClientsEnabled();
    checkChangedSet();
}

// The number of server connections is what the buttons show: a connection
// that is on with its server button checked. Moving it by one per click
// let a sequence of clicks that changes nothing (the default settings'
// switching of connections into client mode) leave it one too high per
// connection, and the modem was then told that many servers.
void MainWindow::countServerConnections()
{
    serverConnectionCount = 0;
    for (int connection = 1; connection <= 5; ++connection) {
        if (numbered<QAbstractButton>("checkBox_connections_connection_", connection)->isChecked()
            && numbered<QAbstractButton>("pushButton_enable_server_", connection)->isChecked())
            ++serverConnectionCount;
    }
}

// In client mode the client-settings button slides out beside the client
// button; in server mode both move right and the settings button hides under
// its neighbour.
void MainWindow::showSetClientButton(QWidget *setButton, QWidget *clientButton)
{
    slideClientButtons(setButton, clientButton, QPoint(96, 35), QPoint(8, 28));
}

void MainWindow::hideSetClientButton(QWidget *setButton, QWidget *clientButton)
{
    slideClientButtons(setButton, clientButton, QPoint(132, 35), QPoint(21, 28));
}

void MainWindow::slideClientButtons(QWidget *setButton, QWidget *clientButton, QPoint setTo, QPoint clientTo)
{
    // A slide still under way gives way, or it would end on its own target.
    const auto running = setButton->findChildren<QParallelAnimationGroup *>(QString(), Qt::FindDirectChildrenOnly);
    for (QParallelAnimationGroup *slide : running)
        slide->stop();
    // Settings being filled in take their places at once.
    if (loadingSettings || buttonAnimationDuration <= 0) {
        setButton->move(setTo);
        clientButton->move(clientTo);
        return;
    }
    auto *slide = new QParallelAnimationGroup(setButton);
    for (const auto &move : {qMakePair(setButton, setTo), qMakePair(clientButton, clientTo)}) {
        auto *animation = new QPropertyAnimation(move.first, "geometry", slide);
        animation->setDuration(buttonAnimationDuration);
        animation->setStartValue(move.first->geometry());
        animation->setEndValue(QRect(move.second, move.first->size()));
        slide->addAnimation(animation);
    }
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

void MainWindow::updateServerClientsEnabled()
{
    ui->lineEdit_server_clients_enabled->setText(QString::number(serverConnectionCount));
    const bool on = serverConnectionCount != 0;
    for (QWidget *widget : std::initializer_list<QWidget *>{ui->spinBox_server_port, ui->comboBox_phone_group_server,
                                                            ui->stackedWidget_interfaces_server,
                                                            ui->pushButton_access_settigns})
        widget->setEnabled(on);
    for (QLabel *label : {ui->label_server_port, ui->label_phone_group_server, ui->label_server_access_settings})
        setLabelEnabledStyle(label, on);
    styleServerInterfaceLabel();
}

// The caption follows the interface choice on the page shown.
void MainWindow::styleServerInterfaceLabel()
{
    const QWidget *interface = ui->stackedWidget_interfaces_server->currentIndex() != 0
            ? static_cast<QWidget *>(ui->comboBox_server_interface_all_2)
            : static_cast<QWidget *>(ui->comboBox_server_interface_all);
    setLabelEnabledStyle(ui->label_server_interface_all, interface->isEnabled());
}

// A connection that is not in client mode is put into it, the connection
// switch itself left as it was.
void MainWindow::resetClientSwitches()
{
    for (int connection = 1; connection <= 5; ++connection) {
        if (numbered<QAbstractButton>("pushButton_enable_client_", connection)->isChecked())
            continue;
        connectionSwitched(connection, true);
        clientModeSwitched(connection, true);
        connectionSwitched(connection, false);
    }
}

void MainWindow::on_spinBox_server_port_valueChanged(int)
{
    checkChangedSet();
}

void MainWindow::on_comboBox_server_interface_all_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    checkChangedSet();
}

void MainWindow::on_comboBox_phone_group_server_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    checkChangedSet();
}

// The server page's common interface is fixed while an identifier of the
// chosen kind is in force.
void MainWindow::updateServerInterfaceAll()
{
    bool inForce = false;
    for (int i = 0; i < ServerAccess::connectionCount; ++i) {
        if (serverAccessSettings->identifierType == ServerAccess::ByIp)
            inForce = inForce || serverAccessSettings->ipCheckEnabled[i];
        else if (serverAccessSettings->identifierType == ServerAccess::ByPassword)
            inForce = inForce || serverAccessSettings->passwordCheckEnabled[i];
    }
    ui->comboBox_server_interface_all->setEnabled(!inForce);
    styleServerInterfaceLabel();
}

void MainWindow::on_pushButton_access_settigns_clicked()
{
    translucentWindow->showOverlay();
    serverAccessSettings->prepareWindow(ui->checkBox_parallel_mode->isChecked(),
                                        ui->lineEdit_server_clients_enabled->text().toInt());
    serverAccessSettings->show();
}
