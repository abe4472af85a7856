// Pictures of the SIM, connections, identification, COM port, CSD, SMS,
// extra-modes and help pages.
#include "imageregistry.h"

#include <QFont>
#include <QPainterPath>

namespace {

// The pages are white cards: controls are the frame's blue when active and
// grey when idle or disabled, as the toggle switches are.
const QColor active = Palette::cardActive;
const QColor idle = Palette::cardIdle;
const QColor pale = Palette::cardPale;
const QColor disabled(0xcc, 0xcc, 0xcc);
// Serves in this file as the body colour of the unlit lamp.
const QColor track(0xe2, 0xe2, 0xe2);

void plusInCircle(QPainter &p, const QColor &c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QRectF(2, 2, 28, 28));
    // The white cross is drawn over the filled disc, so the disc has to come first. White is
    // painted here, not left clear, so the plus stays white on any background.
    p.setPen(roundPen(Qt::white, 3));
    p.drawLine(QPointF(16, 9), QPointF(16, 23));
    p.drawLine(QPointF(9, 16), QPointF(23, 16));
}

void pencil(QPainter &p, const QColor &c)
{
    p.setPen(roundPen(c, 2.4));
    p.setBrush(Qt::NoBrush);
    QPainterPath body;
    body.moveTo(21, 5);
    body.lineTo(27, 11);
    body.lineTo(12, 26);
    body.lineTo(5, 27);
    body.lineTo(6, 20);
    body.closeSubpath();
    p.drawPath(body);
    // Marks off the end of the pencil. Both ends lie on the long edges of the body, 3 units down
    // and to the side from its corners, so they must move with those corners.
    p.drawLine(QPointF(18, 8), QPointF(24, 14));
}

// An invalid colour for the dot, as QColor() gives, means that no dot is drawn.
void radioIndicator(QPainter &p, const QRectF &r, const QColor &ring, const QColor &dot)
{
    inBox(p, r, [&](QPainter &q) {
        q.setPen(QPen(ring, 2.6));
        q.setBrush(Qt::white);
        q.drawEllipse(QRectF(3, 3, 26, 26));
        if (dot.isValid()) {
            // Without this the ring's pen would also outline the dot and make it 2.6 wider than
            // its 13 units.
            q.setPen(Qt::NoPen);
            q.setBrush(dot);
            q.drawEllipse(QRectF(9.5, 9.5, 13, 13));
        }
    });
}

// The large on/off switch of a connection: a toggle with its state written
// on the free side of the track.
// The switch of a connection, labelled in the interface's language.
void connectionSwitch(QPainter &p, const QRectF &r, bool on, const QString &label, int pixelSize)
{
    const QRectF trackRect = r.adjusted(3, 3, -3, -3);
    // At 104 by 49 the track is 98 by 43 from (3, 3), and the radius of 21.5 rounds its ends into
    // half circles.
    const qreal radius = trackRect.height() / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(on ? active : disabled);
    p.drawRoundedRect(trackRect, radius, radius);
    const qreal d = trackRect.height() - 8;
    // The knob is 35 across and keeps 4 units from the track's edge: it starts at x = 62 when on
    // and at x = 7 when off.
    const qreal knobX = on ? trackRect.right() - 4 - d : trackRect.left() + 4;
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(knobX, trackRect.top() + 4, d, d));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    p.setFont(font);
    // Text is drawn with the pen, which was switched off for the track and the knob; the label
    // would not appear without this line.
    p.setPen(Qt::white);
    // The label is centred in what the knob leaves free: from x = 11, 51 wide, when on, and from x
    // = 42, 55 wide, when off. Nothing shrinks the text to fit, so the caller picks a pixel size
    // for the length of its label.
    const QRectF place = on ? QRectF(trackRect.left() + 8, trackRect.top(), knobX - trackRect.left() - 8, trackRect.height())
                            : QRectF(knobX + d, trackRect.top(), trackRect.right() - knobX - d - 4, trackRect.height());
    p.drawText(place, Qt::AlignCenter, label);
}

// An invalid glow colour gives a lamp without a halo.
void lamp(QPainter &p, const QRectF &r, const QColor &body, const QColor &glow)
{
    const QPointF centre = r.center();
    const qreal radius = qMin(r.width(), r.height()) / 2 - 1;
    if (glow.isValid()) {
        QRadialGradient halo(centre, radius);
        // The glow keeps its full colour out to 0.7 of the radius, which is where the body's edge
        // lies, and then fades to nothing. In a 24 by 24 picture that is a ring from 7.7 to 11
        // around the centre.
        halo.setColorAt(0.7, glow);
        halo.setColorAt(1, QColor(glow.red(), glow.green(), glow.blue(), 0));
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawEllipse(centre, radius, radius);
    }
    p.setPen(QPen(body.darker(125), 1));
    p.setBrush(body);
    p.drawEllipse(centre, radius * 0.7, radius * 0.7);
}

// The mark is built from curves, unlike the one in a tool-bar bubble that is drawn as text, so it
// does not depend on an installed font.
void questionMark(QPainter &p, const QColor &c)
{
    p.setPen(roundPen(c, 2.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(3, 3, 26, 26));
    QPainterPath hook;
    hook.moveTo(12, 12.5);
    hook.cubicTo(12, 7.5, 20, 7.5, 20, 12.5);
    hook.cubicTo(20, 15.5, 16, 16, 16, 19);
    p.drawPath(hook);
    p.setPen(roundPen(c, 3));
    // A point drawn with a wide pen leaves a dot as wide as the pen, here 3 units, clear of the
    // hook's end at y = 19.
    p.drawPoint(QPointF(16, 23.5));
}

void download(QPainter &p, const QColor &c)
{
    p.setPen(roundPen(c, 2.4));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(16, 4), QPointF(16, 20));
    p.drawLine(QPointF(10, 14), QPointF(16, 20));
    p.drawLine(QPointF(22, 14), QPointF(16, 20));
    QPainterPath tray;
    tray.moveTo(5, 20);
    tray.lineTo(5, 27);
    tray.lineTo(27, 27);
    tray.lineTo(27, 20);
    // The tray is an open path, so no line crosses the top at y = 20, where the arrow's tip ends.
    p.drawPath(tray);
}

void book(QPainter &p, const QColor &c)
{
    p.setPen(roundPen(c, 2.2));
    p.setBrush(Qt::NoBrush);
    QPainterPath left;
    left.moveTo(16, 9);
    left.cubicTo(12, 6, 7, 6, 3, 7);
    left.lineTo(3, 26);
    left.cubicTo(7, 25, 12, 25, 16, 28);
    QPainterPath right;
    right.moveTo(16, 9);
    right.cubicTo(20, 6, 25, 6, 29, 7);
    right.lineTo(29, 26);
    right.cubicTo(25, 25, 20, 25, 16, 28);
    p.drawPath(left);
    p.drawPath(right);
    // Both pages are open paths from (16, 9) to (16, 28), mirrored about x = 16. This one line is
    // the spine and closes both.
    p.drawLine(QPointF(16, 9), QPointF(16, 28));
}

// A help icon: grey while idle, blue under the mouse.
void registerHelpPair(const QString &name, const std::function<void(QPainter &, const QColor &)> &draw)
{
    // Static so that the registrations live on after the call; one list serves all help icons.
    static QList<Registration> keep;
    // The margin of 4 on each side leaves the glyph a 46 by 46 area in the 54 by 54 picture.
    keep.append(Registration(name + QStringLiteral("_pale.png"), 54, 54, [draw](QPainter &p, const QRectF &r) {
        inBox(p, r.adjusted(4, 4, -4, -4), [&](QPainter &q) { draw(q, pale); });
    }));
    keep.append(Registration(name + QStringLiteral(".png"), 54, 54, [draw](QPainter &p, const QRectF &r) {
        inBox(p, r.adjusted(4, 4, -4, -4), [&](QPainter &q) { draw(q, active); });
    }));
}

const Registration addOperator(QStringLiteral("add_operator.png"), 46, 46, [](QPainter &p, const QRectF &r) {
    inBox(p, r, [](QPainter &q) { plusInCircle(q, active); });
});
const Registration editOperatorOn(QStringLiteral("edit_operator_on.png"), 46, 46, [](QPainter &p, const QRectF &r) {
    inBox(p, r, [](QPainter &q) { pencil(q, active); });
});
const Registration editOperatorOff(QStringLiteral("edit_operator_off.png"), 46, 46, [](QPainter &p, const QRectF &r) {
    inBox(p, r, [](QPainter &q) { pencil(q, disabled); });
});

const Registration radioOff(QStringLiteral("radiobutton_off.png"), 20, 20,
                            [](QPainter &p, const QRectF &r) { radioIndicator(p, r, pale, QColor()); });
// Ring and dot share one colour here, while the unselected picture passes an invalid dot colour
// and shows the ring alone.
const Registration radioOn(QStringLiteral("radiobutton_on.png"), 20, 20,
                           [](QPainter &p, const QRectF &r) { radioIndicator(p, r, active, active); });
const Registration radioInactive(QStringLiteral("radiobutton_inactive.png"), 20, 20,
                                 [](QPainter &p, const QRectF &r) { radioIndicator(p, r, disabled, disabled); });

const Registration connectionOn(QStringLiteral("on_connection.png"), 104, 49, [](QPainter &p, const QRectF &r) {
    connectionSwitch(p, r, true, QStringLiteral("ON"), 15);
});
const Registration connectionOff(QStringLiteral("off_connection.png"), 104, 49, [](QPainter &p, const QRectF &r) {
    connectionSwitch(p, r, false, QStringLiteral("OFF"), 15);
});
const Registration connectionOnRu(QStringLiteral("on_connection_ru.png"), 104, 49, [](QPainter &p, const QRectF &r) {
    // The longer the label, the smaller its size: 14 for three Cyrillic letters and 13 for the
    // four of the off state, against 15 for the Latin labels.
    connectionSwitch(p, r, true, QStringLiteral("ВКЛ"), 14);
});
const Registration connectionOffRu(QStringLiteral("off_connection_ru.png"), 104, 49, [](QPainter &p, const QRectF &r) {
    connectionSwitch(p, r, false, QStringLiteral("ВЫКЛ"), 13);
});

const Registration pinLampOn(QStringLiteral("com_gpo_on.png"), 24, 24, [](QPainter &p, const QRectF &r) {
    lamp(p, r, Palette::good, QColor(0x3c, 0xb3, 0x71, 110));
});
const Registration pinLampOff(QStringLiteral("com_gpo_off.png"), 24, 24, [](QPainter &p, const QRectF &r) {
    lamp(p, r, track, QColor());
});

// The program's mark on the white help page, with the program's name.
const Registration helpLogo(QStringLiteral("logo1.png"), 124, 64, [](QPainter &p, const QRectF &r) {
    p.setPen(Qt::NoPen);
    p.setBrush(active);
    p.drawRoundedRect(QRectF(6, 34, 40, 20), 5, 5);
    p.setBrush(Qt::white);
    // Three lights at x = 16, 26 and 36, centred on the box, which spans x = 6 to 46.
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(16 + i * 10, 44), 2.5, 2.5);
    p.setPen(roundPen(Palette::accentLight, 3.5));
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= 3; ++i) {
        // Radii of 11, 18 and 25 around (26, 32), above the middle of the box. The largest arc
        // reaches up to y = 7.
        const qreal radius = 4 + i * 7;
        p.drawArc(QRectF(26 - radius, 32 - radius, 2 * radius, 2 * radius), 45 * 16, 90 * 16);
    }
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(17);
    font.setBold(true);
    p.setFont(font);
    p.setPen(idle);
    p.drawText(QRectF(50, 26, r.width() - 50, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tarvelo"));
});

// Adds the help icons to the pictures registered one by one above; this too happens during static
// initialisation.
const bool registered = [] {
    registerHelpPair(QStringLiteral("ask_question"), questionMark);
    // The download centre's pictures carry a blank after the underscore in
    // their names; its style sheet names them so.
    registerHelpPair(QStringLiteral("download_ center"), download);
    registerHelpPair(QStringLiteral("user_guide"), book);
    return true;
}();

} // namespace
