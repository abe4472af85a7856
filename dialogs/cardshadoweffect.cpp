/*
 * Paints a card's shadow from an image made once, then the card itself on top. Each draw works out
 * the Shape it needs and calls makeShadow only when that differs from m_shape. Resetting m_shape
 * is therefore how a change of style, blur, offset or colour asks for a new shadow. A matching
 * m_shape with a null m_shadow means the card was tried and found translucent, and the plain
 * effect draws it.
 */
#include "cardshadoweffect.h"

#include <QEvent>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

// Qt's own blur, the one its drop-shadow filter uses (exported by QtWidgets):
// the kept shadow has to match the plain effect's pixels exactly.
void qt_blurImage(QPainter *painter, QImage &blurImage, qreal radius, bool quality, bool alphaOnly,
                  int transposed = 0);

namespace {

// The conversion gives 32 bits a pixel, which the reading of scan lines as QRgb relies on. An area
// that reaches outside the image counts as not opaque.
bool opaqueThroughout(const QImage &image, const QRect &area)
{
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRect inside = area.intersected(pixels.rect());
    if (inside != area)
        return false;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (qAlpha(line[x]) != 255)
                return false;
        }
    }
    return true;
}

} // namespace

CardShadowEffect::CardShadowEffect(QWidget *card)
    : m_card(card)
{
    // A new sheet or palette can change what the card leaves translucent.
    card->installEventFilter(this);
    // A default Shape has pixel ratio 0 and matches no real one, so the next draw makes the shadow
    // anew.
    connect(this, &QGraphicsDropShadowEffect::blurRadiusChanged, this, [this] { m_shape = Shape(); });
    connect(this, &QGraphicsDropShadowEffect::offsetChanged, this, [this] { m_shape = Shape(); });
    connect(this, &QGraphicsDropShadowEffect::colorChanged, this, [this] { m_shape = Shape(); });
}

bool CardShadowEffect::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_card && (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange))
        m_shape = Shape();
    return QGraphicsDropShadowEffect::eventFilter(watched, event);
}

void CardShadowEffect::draw(QPainter *painter)
{
    const QTransform transform = painter->worldTransform();
    // The kept image fits only an unscaled, unrotated painter, so other transforms go to the plain
    // effect. So do a card already deleted and a shadow with neither blur nor offset.
    if (!m_card || !painter->device() || transform.type() > QTransform::TxTranslate
        || (blurRadius() <= 0 && offset().isNull())) {
        m_shape = Shape();
        m_shadow = QImage();
        QGraphicsDropShadowEffect::draw(painter);
        return;
    }
    // The rectangle the plain effect would render, in device coordinates.
    const QPoint origin = transform.map(QPoint());
    const QRect effectRect = boundingRectFor(transform.mapRect(QRectF(m_card->rect()))).toAlignedRect();
    // The offset is taken from the card's origin, so moving the card keeps its shadow. A 200 by
    // 100 card at (10, 20) with blur 10 and no shadow offset has its effect rectangle at (0, 10),
    // sized 220 by 120, and effectOffset (-10, -10).
    const Shape shape{m_card->size(), effectRect.topLeft() - origin, effectRect.size(),
                      painter->device()->devicePixelRatioF()};
    if (shape != m_shape)
        makeShadow(shape);
    if (m_shadow.isNull()) {
        QGraphicsDropShadowEffect::draw(painter);
        return;
    }
    // effectRect already includes the translation; with the transform left on, the shadow would be
    // shifted twice. drawSource needs it back.
    painter->setWorldTransform(QTransform());
    painter->drawImage(QPointF(effectRect.topLeft()), m_shadow);
    painter->setWorldTransform(transform);
    drawSource(painter);
}

// The steps of Qt's drop-shadow filter on the card rendered as the plain
// effect renders it: the alpha moved by the offset, blurred, filled with the
// shadow's colour.
void CardShadowEffect::makeShadow(const Shape &shape)
{
    // Stored before the opacity check, so that a translucent card is not rendered here again at
    // each repaint.
    m_shape = shape;
    m_shadow = QImage();
    const QPoint cardOffset = -shape.effectOffset;
    QPixmap rendered(shape.effectSize * shape.pixelRatio);
    rendered.setDevicePixelRatio(shape.pixelRatio);
    rendered.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground leaves pixels the card does not paint transparent,
    // which the check below depends on.
    m_card->render(&rendered, cardOffset, QRegion(), QWidget::DrawChildren);
    const QRect cardPixels(cardOffset * shape.pixelRatio, shape.cardSize * shape.pixelRatio);
    if (!opaqueThroughout(rendered.toImage(), cardPixels))
        return;

    QImage moved(rendered.size(), QImage::Format_ARGB32_Premultiplied);
    moved.setDevicePixelRatio(shape.pixelRatio);
    moved.fill(0);
    QPainter movedPainter(&moved);
    movedPainter.setCompositionMode(QPainter::CompositionMode_Source);
    movedPainter.drawPixmap(offset(), rendered);
    movedPainter.end();

    QImage blurred(moved.size(), QImage::Format_ARGB32_Premultiplied);
    blurred.setDevicePixelRatio(shape.pixelRatio);
    blurred.fill(0);
    QPainter blurPainter(&blurred);
    qt_blurImage(&blurPainter, moved, blurRadius(), false, true);
    blurPainter.end();

    QPainter colourPainter(&blurred);
    // SourceIn keeps the blurred alpha and takes the colour from the fill: alpha 128 under a
    // colour of alpha 128 ends near 64.
    colourPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    colourPainter.fillRect(blurred.rect(), color());
    colourPainter.end();
    m_shadow = blurred;
}
