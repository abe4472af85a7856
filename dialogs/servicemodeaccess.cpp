#include "servicemodeaccess.h"
#include "ui_servicemodeaccess.h"

#include "app/programsettings.h"
#include "dialogs/nocontrolcharactersvalidator.h"
#include "dialogs/placement.h"

ServiceModeAccess::ServiceModeAccess(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::ServiceModeAccess)
{
    // The flags before the form: taken later, they restyle every widget of it.
    setWindowFlags(Qt::FramelessWindowHint);
    ui->setupUi(this);
    ui->lineEdit_service_pwd->setValidator(new NoControlCharactersValidator(this));
    setFixedSize(358, 219);
}

ServiceModeAccess::~ServiceModeAccess()
{
    delete ui;
}

void ServiceModeAccess::setPosition()
{
    move(dialogPlace());
    ui->lineEdit_service_pwd->setFocus(Qt::OtherFocusReason);
}

void ServiceModeAccess::retranslate()
{
    ui->retranslateUi(this);
    ui->lineEdit_service_pwd->clear();
}

void ServiceModeAccess::on_toolButton_close_window_clicked()
{
    password = fallbackServicePassword();
    close();
}

void ServiceModeAccess::on_toolButton_ok_clicked()
{
    // setText() bypasses the validator, so the text is cleaned here as well.
    password = withoutControlCharacters(ui->lineEdit_service_pwd->text()).toUtf8();
    ui->lineEdit_service_pwd->clear();
    close();
}

void ServiceModeAccess::on_lineEdit_service_pwd_returnPressed()
{
    on_toolButton_ok_clicked();
}
