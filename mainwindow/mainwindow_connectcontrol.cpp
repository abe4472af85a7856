// MainWindow: the connection-control page (ping targets, connection intervals,
// the SMS after a disconnection) and the identification page (the collector
// protocol's password, the modem's identifier, the wait for a server message,
// the keep-alive message), and the check of the passwords a write would send.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "dialogs/dialogwindow.h"
#include "dialogs/translucentwindow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// Shorter passwords are refused by the modem.
const int minimumPasswordLength = 4;

bool isTooShort(const QLineEdit *field)
{
    return field->text().size() < minimumPasswordLength;
}

} // namespace

void MainWindow::connectConnectControlPage()
{
    const auto changeCheck = [this] { checkChangedSet(); };
    const struct
    {
        QAbstractButton *onOff;
        QList<QWidget *> fields;
        QList<QLabel *> labels;
    } switches[] = {
        {ui->checkBox_ping_ipp1, {ui->lineEdit_ping_ip1}, {}},
        {ui->checkBox_ping_ipp2, {ui->lineEdit_ping_ip2}, {}},
        {ui->checkBox_disconnect_interval_send_sms,
         {ui->spinBox_disconnect_interval_send_sms, ui->comboBox_phone_disconnect_interval_send_sms},
         {ui->label_disconnect_interval_send_sms, ui->label_phone_disconnect_interval_send_sms}},
        {ui->checkBox_enable_keep_alive,
         {ui->spinBox_period_send_keep_alive_mm, ui->spinBox_period_send_keep_alive_ss, ui->lineEdit_keep_alive_text},
         {ui->label_period_send_keep_alive, ui->label_separator_period_send_keep_alive, ui->label_keep_alive_text}},
    };
    for (const auto &onOff : switches) {
        connect(onOff.onOff, &QAbstractButton::clicked, this,
                [this, fields = onOff.fields, labels = onOff.labels](bool checked) {
                    for (QWidget *field : fields)
                        field->setEnabled(checked);
                    for (QLabel *label : labels)
                        setLabelEnabledStyle(label, checked);
                    checkChangedSet();
                });
    }
    connect(ui->checkBox_enable_id_protocol, &QAbstractButton::clicked, this, [this](bool checked) {
        ui->lineEdit_id_protocol->setEnabled(checked);
        // Which comes first matters only while the modem sends an identifier
        // and waits for the server's message.
        if (ui->checkBox_wait_server_msg->isChecked())
            setWaitOrderWidgetsEnabled(checked);
        checkChangedSet();
    });
    connect(ui->checkBox_wait_server_msg, &QAbstractButton::clicked, this, [this](bool checked) {
        applyWaitServerMessage(checked);
        checkChangedSet();
    });
    connect(ui->radioButton_id_server_custom_string, &QAbstractButton::clicked, this, [this](bool checked) {
        ui->lineEdit_id_server_string->setEnabled(checked);
        setLabelEnabledStyle(ui->label_id_server_any_string, !checked);
        checkChangedSet();
    });
    connect(ui->radioButton_id_server_any_string, &QAbstractButton::clicked, this, [this](bool checked) {
        ui->lineEdit_id_server_string->setEnabled(!checked);
        setLabelEnabledStyle(ui->label_id_server_any_string, checked);
        checkChangedSet();
    });

    for (QLineEdit *text : std::initializer_list<QLineEdit *>{ui->lineEdit_ping_ip1, ui->lineEdit_ping_ip2, ui->lineEdit_qel_protocol_password,
                            ui->lineEdit_id_protocol, ui->lineEdit_id_server_string, ui->lineEdit_keep_alive_text})
        connect(text, &QLineEdit::textChanged, this, changeCheck);
    for (QSpinBox *number : {ui->spinBox_connect_attempt_interval, ui->spinBox_connect_check_interval,
                             ui->spinBox_disconnect_interval_send_sms, ui->spinBox_period_send_keep_alive_mm,
                             ui->spinBox_period_send_keep_alive_ss})
        connect(number, qOverload<int>(&QSpinBox::valueChanged), this, changeCheck);
    connect(ui->comboBox_phone_disconnect_interval_send_sms, qOverload<int>(&QComboBox::currentIndexChanged), this,
            changeCheck);
    for (QAbstractButton *first : std::initializer_list<QAbstractButton *>{
                 ui->radioButton_wait_server_msg_first_id, ui->radioButton_wait_server_msg_first_server_msg})
        connect(first, &QAbstractButton::clicked, this, changeCheck);
}

void MainWindow::setWaitOrderWidgetsEnabled(bool enabled)
{
    ui->radioButton_wait_server_msg_first_id->setEnabled(enabled);
    ui->radioButton_wait_server_msg_first_server_msg->setEnabled(enabled);
    setLabelEnabledStyle(ui->label_wait_server_msg_first_id, enabled);
    setLabelEnabledStyle(ui->label_wait_server_msg_first_server_msg, enabled);
}

// Switched off, every sub-field of the wait is grey whatever the radio
// buttons show; switched on, they follow the radio buttons and the
// identifier switch again.
void MainWindow::applyWaitServerMessage(bool waiting)
{
    for (QAbstractButton *choice : std::initializer_list<QAbstractButton *>{
                 ui->radioButton_id_server_custom_string, ui->radioButton_id_server_any_string,
                 ui->radioButton_wait_server_msg_first_id, ui->radioButton_wait_server_msg_first_server_msg})
        choice->setEnabled(waiting);
    if (!waiting) {
        ui->lineEdit_id_server_string->setEnabled(false);
        setLabelEnabledStyle(ui->label_id_server_any_string, false);
        setWaitOrderWidgetsEnabled(false);
        return;
    }
    const bool custom = ui->radioButton_id_server_custom_string->isChecked();
    setLabelEnabledStyle(ui->label_id_server_any_string, !custom);
    ui->lineEdit_id_server_string->setEnabled(custom);
    setWaitOrderWidgetsEnabled(ui->checkBox_enable_id_protocol->isChecked());
}

// The new service-mode password: black while empty, red while too short,
// blue once the modem would take it.
void MainWindow::on_lineEdit_service_mode_password_textChanged(const QString &text)
{
    setServicePasswordStyle(text.isEmpty() ? 0 : text.size() < minimumPasswordLength ? 1 : 2);
}

void MainWindow::on_lineEdit_service_mode_password_textChanged()
{
    checkChangedSet();
}

// Every password that a write would send must be long enough: the collector
// protocol's always, the SMS and service-mode passwords when they are to be
// changed. The first one too short is shown on its page.
bool MainWindow::pwd_format_check()
{
    const struct
    {
        bool sent;
        QLineEdit *field;
        QAbstractButton *page;
        const char *text;
    } passwords[] = {
        {true, ui->lineEdit_qel_protocol_password, ui->pushButton_settings_id_settings,
         QT_TR_NOOP("Password for Qel Server\n is incorrect")},
        {ui->checkBox_sms_password_change->isChecked(), ui->lineEdit_sms_password, ui->pushButton_settings_sms,
         QT_TR_NOOP("Password for SMS\n is incorrect")},
        {ui->pushButton_change_service_mode_password->isChecked(), ui->lineEdit_service_mode_password,
         ui->pushButton_main_device, QT_TR_NOOP("Service mode password\n is incorrect")},
    };
    for (const auto &password : passwords) {
        if (!password.sent || !isTooShort(password.field))
            continue;
        translucentWindow->showOverlay();
        dialogWindow->showDialog(MessageKind::Error, tr("Warning"), tr(password.text));
        password.page->click();
        password.field->setFocus(Qt::OtherFocusReason);
        translucentWindow->hide();
        return false;
    }
    return true;
}
