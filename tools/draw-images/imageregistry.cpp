#include "imageregistry.h"

static QList<ImageDrawing> &images()
{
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
