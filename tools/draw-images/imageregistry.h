#pragma once

#include <QColor>
#include <QPainter>
#include <QString>

#include <functional>

// One palette for every picture of the program, so they look like one family.
namespace Palette {
const QColor frame(0x2b, 0x32, 0x3b);       // window frame and dark panels
const QColor panel(0x3a, 0x43, 0x4f);
const QColor accent(0x1f, 0x8f, 0xd6);      // Tarvelo blue
const QColor accentLight(0x6c, 0xbc, 0xf0);
const QColor good(0x3c, 0xb3, 0x71);
const QColor warning(0xf0, 0xa0, 0x30);
const QColor bad(0xd9, 0x4a, 0x3d);
const QColor text(0xf2, 0xf4, 0xf7);
const QColor muted(0x9a, 0xa4, 0xb0);
const QColor light(0xe9, 0xed, 0xf2);
// Controls on the pages' white cards: blue when on, grey when idle, pale for
// the lighter variants.
const QColor cardActive(0, 112, 202);
const QColor cardIdle(0x71, 0x70, 0x70);
const QColor cardPale(0xb4, 0xb9, 0xc0);
}

// A pen with round caps and joins, the look of every line icon.
QPen roundPen(const QColor &colour, qreal width);

// Draws in a square box of boxSide units, scaled to the picture and centred.
void inBox(QPainter &p, const QRectF &r, qreal boxSide, const std::function<void(QPainter &)> &draw);
inline void inBox(QPainter &p, const QRectF &r, const std::function<void(QPainter &)> &draw)
{
    inBox(p, r, 32.0, draw);
}

struct ImageDrawing
{
    QString fileName;
    int width;
    int height;
    std::function<void(QPainter &, const QRectF &)> draw;
    // Set for files in a format QImage cannot write (an animated GIF): writes
    // the whole file itself and reports success.
    std::function<bool(const QString &path)> write;
};

// Each drawing file registers its pictures with a static Registration.
class Registration
{
public:
    Registration(const QString &fileName, int width, int height,
                 std::function<void(QPainter &, const QRectF &)> draw);
    Registration(const QString &fileName, std::function<bool(const QString &path)> write);
};

const QList<ImageDrawing> &registeredImages();
