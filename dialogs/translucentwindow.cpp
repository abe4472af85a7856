#include "translucentwindow.h"
#include "ui_translucentwindow.h"

#include "dialogs/placement.h"

#include <QPaintEvent>
#include <QPainter>

namespace {

const qreal dimmingOpacity = 0.65;

} // namespace

TranslucentWindow::TranslucentWindow(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::TranslucentWindow)
{
    ui->setupUi(this);
    // The overlay paints the label's black layer itself, dimmed: a label under
    // an opacity effect would be rendered whole into a pixmap at every repaint
    // of anything above the overlay (a progress step, a frame of the loading
    // animation). The label keeps its place in the form, hidden.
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

// The pixels of the opacity effect the layer had: the layer rendered opaque
// into a pixmap, that pixmap drawn at the effect's opacity.
void TranslucentWindow::paintEvent(QPaintEvent *event)
{
    const QRect layer = ui->label->geometry();
    const qreal ratio = devicePixelRatioF();
    if (dimmingLayer.size() != layer.size() * ratio || !qFuzzyCompare(dimmingLayer.devicePixelRatioF(), ratio)) {
        dimmingLayer = QPixmap(layer.size() * ratio);
        dimmingLayer.setDevicePixelRatio(ratio);
        dimmingLayer.fill(Qt::transparent);
        QPainter fill(&dimmingLayer);
        fill.fillRect(QRect(QPoint(), layer.size()), Qt::black);
    }
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.setOpacity(dimmingOpacity);
    painter.drawPixmap(layer.topLeft(), dimmingLayer);
}
