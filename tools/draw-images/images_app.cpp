/*
 * Paints the 600 by 340 splash screen: a static Registration hands the registry a lambda, which
 * lays the background first, then the mark, then three lines of text at fixed pixel positions.
 */
#include "imageregistry.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>

namespace {

// The program's mark: a modem seen from above with three signal arcs.
void drawMark(QPainter &p, const QPointF &centre, qreal size)
{
    p.save();
    p.translate(centre);
    // The mark is designed in units of a hundredth of its size around the origin, so size 170
    // scales by 1.7 and the 68 unit body comes out 115.6 pixels wide. Pen widths scale too.
    p.scale(size / 100.0, size / 100.0);
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::accent);
    p.drawRoundedRect(QRectF(-34, 6, 68, 34), 8, 8);
    p.setBrush(Palette::text);
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(-18 + i * 12, 23), 3.5, 3.5);
    QPen arc(Palette::accentLight, 6, Qt::SolidLine, Qt::RoundCap);
    p.setPen(arc);
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= 3; ++i) {
        const qreal r = 10 + i * 11;
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so
        // this runs from 45 to 135 degrees and bulges upwards. The radii are 21, 32 and 43.
        p.drawArc(QRectF(-r, -r - 2, 2 * r, 2 * r), 45 * 16, 90 * 16);
    }
    p.restore();
}

const Registration splash(QStringLiteral("splashScreen.png"), 600, 340, [](QPainter &p, const QRectF &r) {
    QLinearGradient background(r.topLeft(), r.bottomRight());
    background.setColorAt(0, Palette::frame);
    background.setColorAt(1, Palette::panel);
    p.setPen(Qt::NoPen);
    p.setBrush(background);
    p.drawRoundedRect(r, 14, 14);
    p.setBrush(Palette::accent);
    p.drawRect(QRectF(0, r.height() - 10, r.width(), 10));

    drawMark(p, QPointF(140, 165), 170);

    // drawMark restores the painter, which brings back the NoPen of the background; without a new
    // pen the text would not show.
    p.setPen(Palette::text);
    QFont title(QStringLiteral("DejaVu Sans"), 44, QFont::Bold);
    p.setFont(title);
    p.drawText(QRectF(250, 100, 330, 70), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tarvelo"));
    p.setPen(Palette::muted);
    QFont subtitle(QStringLiteral("DejaVu Sans"), 14);
    p.setFont(subtitle);
    p.drawText(QRectF(252, 170, 330, 30), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Orv modem configuration"));
    p.drawText(QRectF(252, 250, 330, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Loading…"));
});

} // namespace
