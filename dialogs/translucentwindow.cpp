#include "translucentwindow.h"
#include "ui_translucentwindow.h"

#include "dialogs/placement.h"

#include <QPainter>

namespace {

const qreal dimming = 0.65;

} // namespace

TranslucentWindow::TranslucentWindow(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::TranslucentWindow)
{
    ui->setupUi(this);
    // The label marks the dimmed area; the overlay paints it itself. A
    // graphics effect on the label would dim from a picture of its own, and
    // every widget repainted under it got dimmed twice, a dark patch until
    // the overlay was hidden.
    ui->label->hide();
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

void TranslucentWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setOpacity(dimming);
    painter.fillRect(ui->label->geometry() & rect(), Qt::black);
}
