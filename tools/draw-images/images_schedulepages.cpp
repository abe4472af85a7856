// Pictures of the GPIO, wait-mode, event schedule and phone book pages. They sit
// on white cards: grey when idle, blue on hover or when on, as the log tools.
#include "imageregistry.h"

#include <QPainterPath>

namespace {

// The glyphs below are laid out on a 20-unit square, not on the 32 units of the tool-bar glyphs;
// registerIn passes that 20 to inBox.
const QColor idle = Palette::cardIdle;
const QColor pale = Palette::cardPale;
const QColor blue = Palette::cardActive;

// The fold arrow of a block header: down while folded, up while unfolded.
void foldArrow(QPainter &p, bool down)
{
    p.setPen(roundPen(idle, 2));
    // Y grows downwards, so the arrow points down when the tip has the larger y: 13.5 against 7.5.
    // For the upward arrow the tip is at 6.5 and the base at 12.5.
    const qreal tip = down ? 13.5 : 6.5;
    const qreal base = down ? 7.5 : 12.5;
    p.drawLine(QPointF(5, base), QPointF(10, tip));
    p.drawLine(QPointF(10, tip), QPointF(15, base));
}

void calendar(QPainter &p, const QColor &c)
{
    p.setPen(roundPen(c, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(2.5, 4, 15, 13.5), 1.5, 1.5);
    p.drawLine(QPointF(2.5, 8), QPointF(17.5, 8));
    p.drawLine(QPointF(6.5, 2), QPointF(6.5, 5.5));
    p.drawLine(QPointF(13.5, 2), QPointF(13.5, 5.5));
    // The day cells are filled without a pen; the 1.6 outline would swell each 2.2 by 2 cell and
    // nearly close the gaps. They start at x = 5, 8.8 and 12.6 and at y = 10 and 13.5, inside the
    // frame.
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            p.drawRect(QRectF(5 + column * 3.8, 10 + row * 3.5, 2.2, 2));
}

void bin(QPainter &p, const QColor &c)
{
    p.setPen(roundPen(c, 1.6));
    p.setBrush(Qt::NoBrush);
    QPainterPath body;
    body.moveTo(5, 6);
    body.lineTo(6, 17.5);
    body.lineTo(14, 17.5);
    body.lineTo(15, 6);
    // The path is left open at the top, where the lid line at y = 5.5 covers the gap.
    p.drawPath(body);
    p.drawLine(QPointF(3, 5.5), QPointF(17, 5.5));
    p.drawLine(QPointF(8, 3), QPointF(12, 3));
    p.drawLine(QPointF(8.5, 9), QPointF(8.7, 15));
    p.drawLine(QPointF(11.5, 9), QPointF(11.3, 15));
}

// Select the whole row: two ticks over a line.
void selectAll(QPainter &p, const QColor &c)
{
    p.setPen(roundPen(c, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(3, 7), QPointF(5.5, 9.5));
    p.drawLine(QPointF(5.5, 9.5), QPointF(10, 4));
    p.drawLine(QPointF(10, 7), QPointF(12.5, 9.5));
    p.drawLine(QPointF(12.5, 9.5), QPointF(17, 4));
    p.drawLine(QPointF(3, 14.5), QPointF(17, 14.5));
}

void tick(QPainter &p, const QColor &c)
{
    p.setPen(roundPen(c, 2));
    p.drawLine(QPointF(5.5, 10.5), QPointF(8.5, 13.5));
    p.drawLine(QPointF(8.5, 13.5), QPointF(14.5, 6.5));
}

void checkBox(QPainter &p, const QColor &border, const QColor &fill)
{
    // A stroke lies half on each side of its line: with a width of 1.5 on an edge at 2.75 the box
    // reaches from 2 to 18 on the 20-unit square.
    p.setPen(QPen(border, 1.5));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(2.75, 2.75, 14.5, 14.5), 2.5, 2.5);
}

// Takes a function of the painter alone, since each caller's lambda already fixes the colour. The
// drawing is captured by value and the static list holds the registrations beyond the call.
void registerIn(const QString &name, int w, int h, const std::function<void(QPainter &)> &draw)
{
    static QList<Registration> keep;
    keep.append(Registration(name, w, h, [draw](QPainter &p, const QRectF &r) { inBox(p, r, 20, draw); }));
}

// Runs during static initialisation, after the colours above it in this file. The 18, 20 and 21
// pixel pictures all use the same 20-unit layout.
const bool registered = [] {
    registerIn(QStringLiteral("arrow_client_down.png"), 20, 20, [](QPainter &p) { foldArrow(p, true); });
    registerIn(QStringLiteral("arrow_client_up.png"), 20, 20, [](QPainter &p) { foldArrow(p, false); });

    registerIn(QStringLiteral("calendar.png"), 21, 21, [](QPainter &p) { calendar(p, idle); });
    registerIn(QStringLiteral("calendar_hover.png"), 21, 21, [](QPainter &p) { calendar(p, blue); });
    registerIn(QStringLiteral("delete_event.png"), 21, 21, [](QPainter &p) { bin(p, idle); });
    // The hover colour here is Palette::bad, not the blue that the other hover pictures on these
    // pages use.
    registerIn(QStringLiteral("delete_event_hover.png"), 21, 21, [](QPainter &p) { bin(p, Palette::bad); });

    registerIn(QStringLiteral("select_all_off.png"), 21, 21, [](QPainter &p) { selectAll(p, pale); });
    registerIn(QStringLiteral("select_all_hover.png"), 21, 21, [](QPainter &p) { selectAll(p, blue); });

    registerIn(QStringLiteral("check_box_off.png"), 18, 18, [](QPainter &p) { checkBox(p, pale, Qt::white); });
    registerIn(QStringLiteral("check_box_hover.png"), 18, 18, [](QPainter &p) { checkBox(p, blue, Qt::white); });
    registerIn(QStringLiteral("check_box_on.png"), 18, 18, [](QPainter &p) {
        // The filled box goes first; drawn after the tick it would hide it.
        checkBox(p, blue, blue);
        tick(p, Qt::white);
    });
    return true;
}();

} // namespace
