#pragma once

#include <QGraphicsDropShadowEffect>
#include <QImage>
#include <QPointer>
#include <QSize>

class QWidget;

// The drop shadow of the window's cards and panels, with the pixels of
// QGraphicsDropShadowEffect but without its cost. The plain effect renders the
// whole widget with all its children into a pixmap and blurs it again at
// every repaint of any part of it, also when only a window above it changed
// (a progress step, a frame of the loading animation). A shadow follows only
// the alpha of what the widget paints, and a widget that paints every pixel
// of its rectangle opaque has the same alpha at every repaint: its shadow is
// made once per size and style and kept, and the widget itself is painted
// straight onto the window, only where it needs painting. A widget that leaves
// any pixel of its rectangle translucent keeps the plain effect.
class CardShadowEffect : public QGraphicsDropShadowEffect
{
    Q_OBJECT

public:
    explicit CardShadowEffect(QWidget *card);

    // Whether the last repaint used the kept shadow (tests look at it).
    bool usesKeptShadow() const { return !m_shadow.isNull(); }

protected:
    void draw(QPainter *painter) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What the kept shadow was made for: the card's size, where the effect's
    // rectangle lies from the card's origin and its size, in device pixels.
    struct Shape
    {
        QSize cardSize;
        QPoint effectOffset;
        QSize effectSize;
        qreal pixelRatio = 0;

        bool operator==(const Shape &other) const
        {
            return cardSize == other.cardSize && effectOffset == other.effectOffset
                    && effectSize == other.effectSize && qFuzzyCompare(pixelRatio, other.pixelRatio);
        }
        bool operator!=(const Shape &other) const { return !(*this == other); }
    };

    void makeShadow(const Shape &shape);

    QPointer<QWidget> m_card;
    Shape m_shape;
    QImage m_shadow;   // null while the card is not opaque throughout
};
