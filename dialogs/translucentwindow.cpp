#include "translucentwindow.h"
#include "ui_translucentwindow.h"

#include "dialogs/placement.h"

#include <QGraphicsOpacityEffect>

TranslucentWindow::TranslucentWindow(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::TranslucentWindow)
{
    ui->setupUi(this);
    auto *dimming = new QGraphicsOpacityEffect;
    dimming->setOpacity(0.65);
    ui->label->setGraphicsEffect(dimming);
}

TranslucentWindow::~TranslucentWindow()
{
    delete ui;
}

void TranslucentWindow::showOverlay()
{
    move(placeForLayout(QPoint(10, 31), QPoint(0, 21)));
    show();
}
