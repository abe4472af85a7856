/*
 * Writes the registered pictures into a folder, all of them or just those named on the command
 * line. Each entry of registeredImages() either writes its own file or draws on a fresh
 * transparent image that is then saved. The first failure ends the run with 1, a missing folder
 * argument gives 2, and success gives 0.
 */
#include "imageregistry.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

// Usage: draw-images <output folder> [file name ...]
int main(int argc, char **argv)
{
    // Must exist before any picture is drawn, because Qt needs it for fonts and text.
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.isEmpty()) {
        std::fprintf(stderr, "usage: draw-images <output folder> [file name ...]\n");
        return 2;
    }
    const QDir out(arguments.first());
    const QStringList only = arguments.mid(1);
    for (const ImageDrawing &drawing : registeredImages()) {
        if (!only.isEmpty() && !only.contains(drawing.fileName))
            continue;
        // An entry with its own writer gets the full path, and its draw function is not used.
        if (drawing.write) {
            const QString path = out.filePath(drawing.fileName);
            if (!drawing.write(path)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return 1;
            }
            continue;
        }
        QImage image(drawing.width, drawing.height, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, so it has to be cleared first.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        drawing.draw(painter, QRectF(0, 0, drawing.width, drawing.height));
        // Painting has to be finished before the image is saved.
        painter.end();
        const QString path = out.filePath(drawing.fileName);
        if (!image.save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
