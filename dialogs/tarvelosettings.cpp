/*
 * Shows the reduced-window switch and stores it only on OK. prepareWindow() loads the stored value
 * into the button; cancel and the close button just close.
 */
#include "tarvelosettings.h"
#include "ui_tarvelosettings.h"

#include "app/programsettings.h"
#include "dialogs/placement.h"

TarveloSettings::TarveloSettings(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::TarveloSettings)
{
    // The flags before the form: taken later, they restyle every widget of it.
    setWindowFlags(Qt::FramelessWindowHint);
    ui->setupUi(this);
    setFixedSize(329, 209);
}

TarveloSettings::~TarveloSettings()
{
    delete ui;
}

void TarveloSettings::prepareWindow()
{
    move(dialogPlace());
    // Reloading at each showing discards a change that was left without OK.
    ui->pushButton_reduce_win->setChecked(reducedWindowSize());
}

void TarveloSettings::retranslate()
{
    ui->retranslateUi(this);
}

void TarveloSettings::on_pushButton_ok_clicked()
{
    // Stored before close(), since whoever reacts to the closing reads the stored value.
    setReducedWindowSize(ui->pushButton_reduce_win->isChecked());
    close();
}

void TarveloSettings::on_pushButton_cancel_clicked()
{
    close();
}

void TarveloSettings::on_toolButton_close_clicked()
{
    close();
}
