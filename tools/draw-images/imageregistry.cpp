/*
 * Keeps the list of pictures that static Registration objects fill during start-up, and offers two
 * painter helpers. A drawn picture has a size and a draw function, a self-written one has size 0
 * and only a write function, so users of the list must look at which function is set.
 */
#include "imageregistry.h"

static QList<ImageDrawing> &images()
{
    // A local static is built on the first call, so a Registration in any source file finds it
    // ready, whatever order the files are initialised in.
    static QList<ImageDrawing> list;
    return list;
}

Registration::Registration(const QString &fileName, int width, int height,
                           std::function<void(QPainter &, const QRectF &)> draw)
{
    images().append({fileName, width, height, std::move(draw), {}});
}

Registration::Registration(const QString &fileName, std::function<bool(const QString &path)> write)
{
    images().append({fileName, 0, 0, {}, std::move(write)});
}

const QList<ImageDrawing> &registeredImages()
{
    return images();
}

QPen roundPen(const QColor &colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void inBox(QPainter &p, const QRectF &r, qreal boxSide, const std::function<void(QPainter &)> &draw)
{
    p.save();
    const qreal side = qMin(r.width(), r.height());
    // A 63 by 59 picture gives a side of 59, so the box starts 2 pixels in from the left. Moving
    // before scaling keeps that offset in picture pixels.
    p.translate(r.center().x() - side / 2, r.center().y() - side / 2);
    p.scale(side / boxSide, side / boxSide);
    draw(p);
    p.restore();
}
