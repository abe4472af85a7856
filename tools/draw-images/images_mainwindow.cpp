// Pictures of the main window's frame, menu panel and device page.
#include "imageregistry.h"

#include <QFont>
#include <QPainterPath>

namespace {

// Tool-bar icons sit on the blue panel: pale when idle, white when active.
const QColor toolBarPale(255, 255, 255, 140);
// Opaque, unlike toolBarPale, whose alpha of 140 out of 255 lets about 45% of the panel show
// through.
const QColor toolBarActive(255, 255, 255);
// Log tools sit on white cards: grey when idle, blue on hover and when on.
const QColor cardPale = Palette::cardPale;
// These colours are defined above the registrations because globals in one source file are
// initialised from top to bottom, and registerLogTool copies them while that is still going on.
const QColor cardHover = Palette::accentLight;
const QColor cardActive = Palette::cardActive;

// Like the other glyphs that take only a painter and a colour, this one is laid out on a 32-unit
// square centred on (16, 16). It sets its own pen and brush, so it does not depend on what was
// drawn before it.
void folder(QPainter &p, const QColor &c)
{
    p.setPen(roundPen(c, 2.2));
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.moveTo(4, 9);
    path.lineTo(12, 9);
    path.lineTo(14, 12);
    path.lineTo(28, 12);
    path.lineTo(28, 25);
    path.lineTo(4, 25);
    path.closeSubpath();
    // The outline is stroked as one closed path, so a half-transparent colour such as toolBarPale
    // covers each pixel once. Separate lines would come out denser where they meet.
    p.drawPath(path);
}

void floppy(QPainter &p, const QColor &c)
{
    p.setPen(roundPen(c, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(5, 5, 22, 22), 2, 2);
    p.drawRect(QRectF(10, 5, 12, 7));
    p.drawRect(QRectF(9, 17, 14, 10));
}

// A modem chip with an arrow into it (write) or out of it (read).
void modemArrow(QPainter &p, const QColor &c, bool into)
{
    p.setPen(roundPen(c, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(4, 17, 24, 11), 2, 2);
    p.drawPoint(QPointF(9, 22.5));
    p.drawPoint(QPointF(13, 22.5));
    // The shaft is the same in both directions; only the head moves. Its lower end at y = 13 stays
    // clear of the chip, whose top edge is at y = 17.
    p.drawLine(QPointF(16, 3), QPointF(16, 13));
    if (into) {
        // Y grows downwards, so wings at y = 9 that meet at y = 14 point down into the chip. The
        // other branch has its wings at y = 7 and its tip at y = 2, which points up and away.
        p.drawLine(QPointF(11, 9), QPointF(16, 14));
        p.drawLine(QPointF(21, 9), QPointF(16, 14));
    } else {
        p.drawLine(QPointF(11, 7), QPointF(16, 2));
        p.drawLine(QPointF(21, 7), QPointF(16, 2));
    }
}

void resetArrow(QPainter &p, const QColor &c)
{
    p.setPen(roundPen(c, 2.4));
    p.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock. The arc starts
    // at 100 degrees and runs 290, ending at 390, which is 30 degrees, so a gap of 70 degrees
    // stays open at the upper right.
    p.drawArc(QRectF(6, 6, 20, 20), 100 * 16, 290 * 16);
    // The two strokes of the head meet at (15.5, 6.5), beside the start of the arc, which lies
    // near (14.3, 6.2). A change of the start angle or the radius must move this point too.
    p.drawLine(QPointF(12, 3), QPointF(15.5, 6.5));
    p.drawLine(QPointF(12, 10), QPointF(15.5, 6.5));
}

void globe(QPainter &p, const QColor &c)
{
    p.setPen(roundPen(c, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(5, 5, 22, 22));
    p.drawEllipse(QRectF(11, 5, 10, 22));
    p.drawLine(QPointF(5, 16), QPointF(27, 16));
    p.drawLine(QPointF(7, 10.5), QPointF(25, 10.5));
    p.drawLine(QPointF(7, 21.5), QPointF(25, 21.5));
}

void questionBubble(QPainter &p, const QColor &c)
{
    p.setPen(roundPen(c, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(4, 4, 24, 24));
    QFont font(QStringLiteral("DejaVu Sans"));
    // The size is in pixels, not points, so the glyph does not change with the screen's resolution
    // setting. If the font is missing, Qt substitutes another and the shape of the mark changes.
    font.setPixelSize(16);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(4, 4, 24, 24), Qt::AlignCenter, QStringLiteral("?"));
}

// Registers one glyph under two file names: "open_settings" gives open_settings_pale.png in
// toolBarPale and open_settings.png in toolBarActive.
void registerPair(const QString &name, int w, int h, const std::function<void(QPainter &, const QColor &)> &draw)
{
    // The list is static so that the Registration objects outlive the call; all calls share it.
    // Being local, it is built on the first call and is ready even during static initialisation.
    static QList<Registration> keep;
    // The glyph function is captured by value because the drawing runs later, when the argument
    // that the reference names may be gone.
    keep.append(Registration(name + QStringLiteral("_pale.png"), w, h, [draw](QPainter &p, const QRectF &r) {
        inBox(p, r, [&](QPainter &q) { draw(q, toolBarPale); });
    }));
    keep.append(Registration(name + QStringLiteral(".png"), w, h, [draw](QPainter &p, const QRectF &r) {
        inBox(p, r, [&](QPainter &q) { draw(q, toolBarActive); });
    }));
}

// Works as registerPair does, but with three states and a fixed size of 36 by 36: "log_save" gives
// log_save_pale.png, log_save_hover.png and log_save.png.
void registerLogTool(const QString &name, const std::function<void(QPainter &, const QColor &)> &draw)
{
    static QList<Registration> keep;
    const QList<QPair<QString, QColor>> states = {
        {QStringLiteral("_pale.png"), cardPale},
        {QStringLiteral("_hover.png"), cardHover},
        {QStringLiteral(".png"), cardActive},
    };
    for (const auto &state : states) {
        // A copy for the lambda to keep: the list of states is local and is destroyed when this
        // function returns, long before the picture is drawn.
        const QColor colour = state.second;
        keep.append(Registration(name + state.first, 36, 36, [draw, colour](QPainter &p, const QRectF &r) {
            inBox(p, r, [&](QPainter &q) { draw(q, colour); });
        }));
    }
}

// All sizes follow from the height of the rectangle. At 68 by 48 the track is 64 by 44 with a
// radius of 22, half its height, so both ends are full half circles.
void toggle(QPainter &p, const QRectF &r, const QColor &track, const QColor &knob, bool on)
{
    const qreal radius = r.height() / 2 - 2;
    p.setPen(Qt::NoPen);
    p.setBrush(track);
    p.drawRoundedRect(r.adjusted(2, 2, -2, -2), radius, radius);
    p.setBrush(knob);
    const qreal d = r.height() - 10;
    // QRectF::right() is the true edge, left plus width. At 68 by 48 the knob is 38 across and
    // starts at x = 25 when on and at x = 5 when off, which leaves 3 units of track around it at
    // its end.
    const qreal x = on ? r.right() - 5 - d : r.left() + 5;
    p.drawEllipse(QRectF(x, r.top() + 5, d, d));
}

// Draws the mark pointing down at angle 0. Qt turns clockwise for positive angles, so 180 points
// it up and -90 points it right.
void chevron(QPainter &p, const QRectF &r, const QColor &c, qreal angle)
{
    // The save and restore pair keeps the shift and the rotation from reaching whatever the caller
    // draws next; it also brings back the caller's pen.
    p.save();
    p.translate(r.center());
    p.rotate(angle);
    // Half the shorter side less 1, which leaves room for the stroke. A 10 by 10 rectangle gives s
    // = 4 and a pen of 1.6, a 12 by 12 one gives s = 5 and a pen of 2.
    const qreal s = qMin(r.width(), r.height()) / 2 - 1;
    p.setPen(roundPen(c, qMax<qreal>(1.6, s / 2.5)));
    p.drawLine(QPointF(-s, -s / 2), QPointF(0, s / 2));
    p.drawLine(QPointF(0, s / 2), QPointF(s, -s / 2));
    p.restore();
}

// The arms have a fixed reach of 4.5 from the centre and do not scale with the rectangle, so the
// cross is 9 by 9 in a title button of any size.
void crossGlyph(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(roundPen(c, 1.6));
    const QPointF m = r.center();
    p.drawLine(m + QPointF(-4.5, -4.5), m + QPointF(4.5, 4.5));
    p.drawLine(m + QPointF(-4.5, 4.5), m + QPointF(4.5, -4.5));
}

void eye(QPainter &p, const QRectF &r, bool open)
{
    inBox(p, r, [open](QPainter &q) {
        const QColor c(0x71, 0x70, 0x70);
        q.setPen(roundPen(c, 2.4));
        q.setBrush(Qt::NoBrush);
        QPainterPath lid;
        lid.moveTo(3, 16);
        // A quadratic curve does not reach its control point: with the ends at y = 16 and the
        // control at y = 3 the lid peaks at y = 9.5. The lower lid mirrors it down to y = 22.5.
        lid.quadTo(16, 3, 29, 16);
        lid.quadTo(16, 29, 3, 16);
        q.drawPath(lid);
        // The brush is set only after the lid is drawn, so the lid stays an outline and the pupil
        // is filled.
        q.setBrush(c);
        q.drawEllipse(QPointF(16, 16), 4, 4);
        if (!open)
            q.drawLine(QPointF(6, 27), QPointF(26, 5));
    });
}

// Both colours are parameters so that the disabled picture can use one grey for chip and arrow
// alike.
void firmwareChip(QPainter &p, const QRectF &r, const QColor &body, const QColor &arrow)
{
    inBox(p, r, [&](QPainter &q) {
        q.setPen(roundPen(body, 1.6));
        q.setBrush(Qt::NoBrush);
        q.drawRoundedRect(QRectF(7, 9, 18, 18), 2, 2);
        for (int i = 0; i < 4; ++i) {
            // One offset serves three sides, as x for the bottom pins and as y for the side pins:
            // 11, 14.4, 17.8 and 21.2. The top has no pins, because the arrow enters there.
            const qreal t = 11 + i * 3.4;
            q.drawLine(QPointF(t, 27), QPointF(t, 30));
            q.drawLine(QPointF(4, t), QPointF(7, t));
            q.drawLine(QPointF(25, t), QPointF(28, t));
        }
        // Drawn last so that the arrow lies over the chip's outline where it crosses the top edge
        // at y = 9.
        q.setPen(roundPen(arrow, 2.2));
        q.drawLine(QPointF(16, 2), QPointF(16, 20));
        q.drawLine(QPointF(11.5, 15.5), QPointF(16, 20));
        q.drawLine(QPointF(20.5, 15.5), QPointF(16, 20));
    });
}

// The lambda is called on the spot, so the registrations run during static initialisation. The
// bool carries no information; it only gives the calls an initialiser to run in.
const bool registered = [] {
    registerPair(QStringLiteral("open_settings"), 32, 32, folder);
    registerPair(QStringLiteral("save_settings"), 32, 32, floppy);
    registerPair(QStringLiteral("write_settings"), 32, 32, [](QPainter &p, const QColor &c) { modemArrow(p, c, true); });
    registerPair(QStringLiteral("read_settings"), 32, 32, [](QPainter &p, const QColor &c) { modemArrow(p, c, false); });
    registerPair(QStringLiteral("default_settings"), 32, 32, resetArrow);
    registerPair(QStringLiteral("change_language"), 36, 36, globe);
    registerPair(QStringLiteral("switch_hint"), 32, 32, questionBubble);

    registerLogTool(QStringLiteral("log_save"), floppy);
    registerLogTool(QStringLiteral("log_read"), [](QPainter &p, const QColor &c) { modemArrow(p, c, false); });
    registerLogTool(QStringLiteral("log_clear"), [](QPainter &p, const QColor &c) {
        p.setPen(roundPen(c, 2.2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(9, 10, 14, 18));
        p.drawLine(QPointF(6, 10), QPointF(26, 10));
        p.drawLine(QPointF(13, 6), QPointF(19, 6));
        p.drawLine(QPointF(13.5, 14), QPointF(13.5, 24));
        p.drawLine(QPointF(18.5, 14), QPointF(18.5, 24));
    });
    registerLogTool(QStringLiteral("log_orig"), [](QPainter &p, const QColor &c) {
        p.setPen(roundPen(c, 2.2));
        // Four lines of text at y = 8, 13.5, 19 and 24.5. The even ones end at x = 26 and the odd
        // ones at x = 20, for a ragged right edge.
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(6, 8 + i * 5.5), QPointF(i % 2 ? 20 : 26, 8 + i * 5.5));
    });
    return true;
}();

// Drawn straight in the picture's 81 by 32 pixels, without inBox, because the mark and the name
// sit side by side in a wide rectangle.
const Registration logo(QStringLiteral("logo.png"), 81, 32, [](QPainter &p, const QRectF &r) {
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::text);
    p.drawRoundedRect(QRectF(2, 15, 22, 12), 3, 3);
    p.setPen(roundPen(Palette::text, 2.2));
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= 2; ++i) {
        // Radii of 7.5 and 12 around (13, 14), each arc running from 45 to 135 degrees, a quarter
        // circle open downwards. The larger one reaches up to y = 2.
        const qreal radius = 3 + i * 4.5;
        p.drawArc(QRectF(13 - radius, 14 - radius, 2 * radius, 2 * radius), 45 * 16, 90 * 16);
    }
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(27, 0, r.width() - 27, r.height()), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tarvelo"));
});

const Registration closeWindow(QStringLiteral("close_mainwindow.png"), 36, 21,
                               [](QPainter &p, const QRectF &r) { crossGlyph(p, r, Palette::light); });
const Registration closeWindowHover(QStringLiteral("close_mainwindow_hover.png"), 36, 21, [](QPainter &p, const QRectF &r) {
    // The fill must come before the cross, or it would cover it. The idle picture has no fill and
    // stays transparent around the glyph.
    p.fillRect(r, Palette::bad);
    crossGlyph(p, r, Palette::text);
});
const Registration foldWindow(QStringLiteral("fold_mainwindow.png"), 36, 21, [](QPainter &p, const QRectF &r) {
    p.setPen(roundPen(Palette::light, 1.6));
    // The centre of a 36 by 21 picture is (18, 10.5), so the line lies at y = 13.5 from x = 13 to
    // x = 23.
    p.drawLine(QPointF(r.center().x() - 5, r.center().y() + 3), QPointF(r.center().x() + 5, r.center().y() + 3));
});
const Registration foldWindowHover(QStringLiteral("fold_mainwindow_hover.png"), 36, 21, [](QPainter &p, const QRectF &r) {
    p.setPen(roundPen(Palette::text, 1.8));
    p.drawLine(QPointF(r.center().x() - 5, r.center().y() + 3), QPointF(r.center().x() + 5, r.center().y() + 3));
});

const Registration arrowRight(QStringLiteral("arrow_right.png"), 16, 16, [](QPainter &p, const QRectF &r) {
    chevron(p, r.adjusted(3, 3, -3, -3), QColor(204, 204, 204), -90);
});
// The side menu's marks: a section or entry that is shown, and an open sub-menu.
const Registration arrowDownMarked(QStringLiteral("arrow_down.png"), 16, 16, [](QPainter &p, const QRectF &r) {
    chevron(p, r.adjusted(3, 3, -3, -3), Qt::white, 0);
});
const Registration arrowDownOpen(QStringLiteral("arrow_down2.png"), 16, 16, [](QPainter &p, const QRectF &r) {
    chevron(p, r.adjusted(3, 3, -3, -3), QColor(204, 204, 204), 0);
});
const Registration arrowDown(QStringLiteral("arrow_down_for_combobox.png"), 12, 8, [](QPainter &p, const QRectF &r) {
    // The square is taller than the 8-pixel picture on purpose of size: passing r itself would
    // give s = 3, this gives s = 4. Its centre is still the picture's, (6, 4), and the strokes
    // span y = 2 to 6, inside the picture.
    chevron(p, QRectF(r.left() + 1, r.top() - 1, 10, 10), QColor(0x71, 0x70, 0x70), 0);
});
const Registration arrowUp(QStringLiteral("arrow_up_for_combobox.png"), 12, 8, [](QPainter &p, const QRectF &r) {
    chevron(p, QRectF(r.left() + 1, r.top() - 1, 10, 10), QColor(0x71, 0x70, 0x70), 180);
});

const Registration toggleOff(QStringLiteral("toggle_off.png"), 68, 48, [](QPainter &p, const QRectF &r) {
    toggle(p, r, QColor(0xcc, 0xcc, 0xcc), Qt::white, false);
});
const Registration toggleOn(QStringLiteral("toggle_on.png"), 68, 48, [](QPainter &p, const QRectF &r) {
    toggle(p, r, QColor(0, 112, 202), Qt::white, true);
});
const Registration toggleOnDisabled(QStringLiteral("toggle_on_disabled.png"), 68, 48, [](QPainter &p, const QRectF &r) {
    toggle(p, r, QColor(0xa9, 0xc9, 0xe6), QColor(0xf4, 0xf4, 0xf4), true);
});

const Registration scrollDownPale(QStringLiteral("scrollDownPale.png"), 30, 30, [](QPainter &p, const QRectF &r) {
    p.setPen(Qt::NoPen);
    // The alpha of 170 is kept in the saved picture, so about a third of what lies behind the
    // button shows through the disc.
    p.setBrush(QColor(0xb4, 0xb9, 0xc0, 170));
    p.drawEllipse(r.adjusted(2, 2, -2, -2));
    // The uneven margins keep a 12 by 12 square but put its centre at (15, 17), two pixels below
    // the centre of the disc.
    chevron(p, r.adjusted(9, 11, -9, -7), Qt::white, 0);
});
const Registration scrollDown(QStringLiteral("scrollDown.png"), 30, 30, [](QPainter &p, const QRectF &r) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 112, 202));
    p.drawEllipse(r.adjusted(2, 2, -2, -2));
    chevron(p, r.adjusted(9, 11, -9, -7), Qt::white, 0);
});

const Registration firmware(QStringLiteral("update_firmware.png"), 80, 80, [](QPainter &p, const QRectF &r) {
    firmwareChip(p, r, QColor(0x71, 0x70, 0x70), QColor(0, 112, 202));
});
const Registration firmwareDisabled(QStringLiteral("update_firmware_disabled.png"), 80, 80, [](QPainter &p, const QRectF &r) {
    firmwareChip(p, r, QColor(0xcc, 0xcc, 0xcc), QColor(0xcc, 0xcc, 0xcc));
});

const Registration eyeOff(QStringLiteral("eye_off.png"), 16, 16, [](QPainter &p, const QRectF &r) { eye(p, r, false); });
const Registration eyeOn(QStringLiteral("eye_on.png"), 16, 16, [](QPainter &p, const QRectF &r) { eye(p, r, true); });

} // namespace
