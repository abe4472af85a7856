#include "imageregistry.h"

static QList<ImageDrawing> &images()
{
    static QList<ImageDrawing> list;
    return list;
}

Registration::Registration(const QString &fileName, int width, int height,
                           std::function<void(QPainter &, const QRectF &)> draw)
{
    images().append({fileName, width, height, std::move(draw)});
}

const QList<ImageDrawing> &registeredImages()
{
    return images();
}
