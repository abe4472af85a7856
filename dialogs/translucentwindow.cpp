#include "translucentwindow.h"
#include "ui_translucentwindow.h"

#include "dialogs/placement.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QPointer>

namespace {

// The overlay's dimming: Qt's opacity effect renders the label whole into a
// pixmap at every repaint of anything above the overlay (a progress step, a
// frame of the loading animation). The label is one black layer whose look
// changes only with its size and style, so its rendering is kept until then
// and drawn at the effect's opacity, as the effect draws it.
class LayerDimming : public QGraphicsOpacityEffect
{
public:
    explicit LayerDimming(QWidget *layer)
        : m_layer(layer)
    {
        layer->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::StyleChange:
        case QEvent::PaletteChange:
        case QEvent::FontChange:
            m_rendered = QPixmap();
            break;
        default:
            break;
        }
        return QGraphicsOpacityEffect::eventFilter(watched, event);
    }

    void draw(QPainter *painter) override
    {
        const QTransform transform = painter->worldTransform();
        if (!m_layer || transform.type() > QTransform::TxTranslate || opacity() <= 0.0 || opacity() >= 1.0) {
            QGraphicsOpacityEffect::draw(painter);
            return;
        }
        const QPoint origin = transform.map(QPoint());
        if (m_rendered.isNull() || m_renderedAt != origin) {
            QPoint offset;
            m_rendered = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::NoPad);
            m_renderedAt = origin;
            m_offset = offset - origin;
        }
        painter->save();
        painter->setOpacity(opacity());
        painter->setWorldTransform(QTransform());
        painter->drawPixmap(origin + m_offset, m_rendered);
        painter->restore();
    }

private:
    QPointer<QWidget> m_layer;
    QPixmap m_rendered;
    QPoint m_renderedAt;
    QPoint m_offset;
};

} // namespace

TranslucentWindow::TranslucentWindow(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::TranslucentWindow)
{
    ui->setupUi(this);
    auto *dimming = new LayerDimming(ui->label);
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
