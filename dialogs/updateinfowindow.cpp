#include "updateinfowindow.h"
#include "ui_updateinfowindow.h"

#include "dialogs/placement.h"

UpdateInfoWindow::UpdateInfoWindow(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::UpdateInfoWindow)
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    setFixedSize(360, 367);
}

UpdateInfoWindow::~UpdateInfoWindow()
{
    delete ui;
}

void UpdateInfoWindow::retranslate()
{
    ui->retranslateUi(this);
}

void UpdateInfoWindow::showChangeList(const QString &text)
{
    // Built by the program from the bounded markup of the change list.
    ui->label_update_text->setTextFormat(Qt::RichText);
    ui->label_update_text->setText(text);
    ui->label_update_text->adjustSize();
    // The whole text can be scrolled into view.
    ui->scrollAreaWidgetContents_updateInfo_contents->setMinimumHeight(ui->label_update_text->height() + 15);
    move(placeForLayout(QPoint(365, 210), QPoint(355, 120)));
    exec();
}

void UpdateInfoWindow::on_pushButton_ok_clicked()
{
    close();
}

void UpdateInfoWindow::on_toolButton_close_clicked()
{
    close();
}
