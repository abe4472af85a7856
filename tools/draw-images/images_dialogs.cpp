/*
 * Draws the dialog pictures and builds the animated loading GIF byte by byte. The still pictures
 * are lambdas handed to the registry, several of them a coloured badge with a white glyph placed
 * by offsets from its centre. For the GIF, writeLoadingAnimation paints each frame as a QImage,
 * turns its pixels into positions on a white-to-blue ramp and passes them to compress, which feeds
 * codes to LzwWriter. rampColour, which fills the colour table, and rampIndex, which looks pixels
 * up, must describe the same ramp, or the frames show wrong colours.
 */
#include "imageregistry.h"

#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QVector>

#include <cmath>
#include <unordered_map>

// Pictures of the message, password, settings and wait windows.
namespace {

const QColor white(255, 255, 255);

// The round badge every message picture is built on.
void drawBadge(QPainter &p, const QRectF &r, const QColor &colour)
{
    // Taking 4 off leaves a margin of at least 2 pixels on each side: 63 by 59 gives a circle 55
    // wide.
    const qreal d = qMin(r.width(), r.height()) - 4;
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QRectF(r.center().x() - d / 2, r.center().y() - d / 2, d, d));
}

QPen glyphPen(qreal width)
{
    return QPen(white, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

const Registration success(QStringLiteral("success.png"), 63, 59, [](QPainter &p, const QRectF &r) {
    drawBadge(p, r, Palette::good);
    const QPointF c = r.center();
    p.setPen(glyphPen(5));
    p.setBrush(Qt::NoBrush);
    QPainterPath tick;
    tick.moveTo(c + QPointF(-12, 1));
    tick.lineTo(c + QPointF(-3, 10));
    tick.lineTo(c + QPointF(13, -9));
    p.drawPath(tick);
});

const Registration error(QStringLiteral("error.png"), 63, 59, [](QPainter &p, const QRectF &r) {
    drawBadge(p, r, Palette::bad);
    const QPointF c = r.center();
    p.setPen(glyphPen(5.5));
    p.drawLine(c + QPointF(0, -14), c + QPointF(0, 4));
    p.setPen(Qt::NoPen);
    p.setBrush(white);
    p.drawEllipse(c + QPointF(0, 13), 3.3, 3.3);
});

const Registration question(QStringLiteral("question.png"), 63, 59, [](QPainter &p, const QRectF &r) {
    drawBadge(p, r, Palette::accent);
    const QPointF c = r.center();
    p.setPen(glyphPen(5));
    p.setBrush(Qt::NoBrush);
    QPainterPath hook;
    hook.moveTo(c + QPointF(-9, -7));
    // The arc starts at 180 degrees, exactly at the moveTo point, so no joining line appears. The
    // negative sweep runs clockwise over the top and ends at the lower right, where the curve down
    // to the stem takes over.
    hook.arcTo(QRectF(c.x() - 9, c.y() - 16, 18, 18), 180, -250);
    hook.quadTo(c + QPointF(0, -1), c + QPointF(0, 5));
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(white);
    p.drawEllipse(c + QPointF(0, 13.5), 3.2, 3.2);
});

const Registration deleting(QStringLiteral("deleting.png"), 63, 59, [](QPainter &p, const QRectF &r) {
    drawBadge(p, r, Palette::bad);
    const QPointF c = r.center();
    p.setPen(glyphPen(3));
    p.setBrush(Qt::NoBrush);
    // lid with its handle, then the bin with three ribs
    p.drawLine(c + QPointF(-13, -9), c + QPointF(13, -9));
    p.drawLine(c + QPointF(-4, -13), c + QPointF(4, -13));
    QPainterPath bin;
    bin.moveTo(c + QPointF(-9.5, -5));
    bin.lineTo(c + QPointF(-7.5, 14));
    bin.lineTo(c + QPointF(7.5, 14));
    bin.lineTo(c + QPointF(9.5, -5));
    p.drawPath(bin);
    p.setPen(glyphPen(2.2));
    // The ribs lean in like the walls: the outer ones go from 4 to 3.4 units off the centre line.
    for (int i = -1; i <= 1; ++i)
        p.drawLine(c + QPointF(i * 4, -1), c + QPointF(i * 3.4, 10));
});

// The close cross on the blue title band: pale at rest, white under the mouse.
void drawCross(QPainter &p, const QRectF &r, qreal opacity)
{
    QColor colour = white;
    colour.setAlphaF(opacity);
    p.setPen(QPen(colour, 2.6, Qt::SolidLine, Qt::RoundCap));
    const QRectF box = r.adjusted(5, 5, -5, -5);
    p.drawLine(box.topLeft(), box.bottomRight());
    p.drawLine(box.topRight(), box.bottomLeft());
}

const Registration closePale(QStringLiteral("close_operator_pale.png"), 24, 24,
                             [](QPainter &p, const QRectF &r) { drawCross(p, r, 0.6); });
const Registration closeHover(QStringLiteral("close_operator.png"), 24, 24,
                              [](QPainter &p, const QRectF &r) { drawCross(p, r, 1.0); });

// The chosen day of the schedule dialog: a ring behind the day's number, which
// the button draws over it, so the fill stays pale enough to read the number.
void drawChosenDay(QPainter &p, const QRectF &r, const QColor &ring, const QColor &fill)
{
    p.setPen(QPen(ring, 2));
    p.setBrush(fill);
    // The inset leaves room for the pen, which reaches 1 pixel outside the ellipse.
    p.drawEllipse(r.adjusted(2, 2, -2, -2));
}

const Registration chosenDay(QStringLiteral("chosen_day.png"), 30, 30, [](QPainter &p, const QRectF &r) {
    drawChosenDay(p, r, Palette::cardActive, QColor(214, 232, 247));
});
const Registration chosenDayDisabled(QStringLiteral("chosen_day_disabled.png"), 30, 30,
                                     [](QPainter &p, const QRectF &r) {
                                         drawChosenDay(p, r, QColor(207, 207, 207), QColor(242, 242, 242));
                                     });

// The floating button that adds an event row: a round blue button with a plus.
void drawAddEvent(QPainter &p, const QRectF &r, const QColor &colour)
{
    const QRectF disc(r.center().x() - 24, r.center().y() - 24, 48, 48);
    QColor shadow(0, 0, 0, 40);
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(disc.translated(1, 2));
    p.setBrush(colour);
    p.drawEllipse(disc);
    p.setPen(glyphPen(4));
    const QPointF c = disc.center();
    p.drawLine(c + QPointF(-10, 0), c + QPointF(10, 0));
    p.drawLine(c + QPointF(0, -10), c + QPointF(0, 10));
}

const Registration addEvent(QStringLiteral("add_event.png"), 57, 55, [](QPainter &p, const QRectF &r) {
    drawAddEvent(p, r, Palette::cardActive);
});
const Registration addEventHover(QStringLiteral("add_event_hover.png"), 57, 55, [](QPainter &p, const QRectF &r) {
    drawAddEvent(p, r, Palette::accent);
});

// --- the loading animation: a ring of dots whose bright head runs round ---

const int loadingWidth = 100;
const int loadingHeight = 118;
const int loadingFrames = 12;
// Twelve frames at 8 hundredths make one turn of the ring last 0.96 seconds.
const int loadingDelayCentiseconds = 8;

QImage loadingFrame(int frame)
{
    QImage image(loadingWidth, loadingHeight, QImage::Format_RGB32);
    // The opaque white ground matters: any blend of the blue over it lies between white and the
    // blue, which is all the colour table holds.
    image.fill(white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QPointF centre(loadingWidth / 2.0, loadingHeight / 2.0);
    for (int i = 0; i < loadingFrames; ++i) {
        // Adding loadingFrames keeps the remainder from going negative: frame 2 and dot 11 give (2
        // - 11 + 12) % 12 = 3, three dots behind the head.
        const int age = (frame - i + loadingFrames) % loadingFrames;   // 0: the head
        QColor colour = Palette::accent;
        // Opacity drops by 0.11 a step, down to 0.23 at age 7; from age 8 on the floor of 0.15
        // keeps the tail visible.
        colour.setAlphaF(qMax(0.15, 1.0 - age * 0.11));
        // Subtracting a quarter turn puts dot 0 at the top; as y grows downwards, a rising i goes
        // clockwise.
        const qreal angle = 2 * M_PI * i / loadingFrames - M_PI / 2;
        const QPointF dot = centre + QPointF(std::cos(angle), std::sin(angle)) * 20;
        p.setBrush(colour);
        p.drawEllipse(dot, 3.8, 3.8);
    }
    return image;
}

// Every pixel is the blue laid over white at some opacity, so a ramp of 256
// steps from white to the blue is an exact palette.
QRgb rampColour(int index)
{
    // Index 0 is white and 255 the full blue; 128 gives (143, 199, 234).
    const qreal t = index / 255.0;
    const QColor a = Palette::accent;
    return qRgb(qRound(255 + (a.red() - 255) * t), qRound(255 + (a.green() - 255) * t),
                qRound(255 + (a.blue() - 255) * t));
}

int rampIndex(QRgb pixel)
{
    const QColor a = Palette::accent;
    const qreal dr = a.red() - 255, dg = a.green() - 255, db = a.blue() - 255;
    // Projects the pixel onto the line from white to blue and takes the fraction covered, so a
    // channel rounded off the line still finds its nearest step. (143, 199, 234) gives 32221 /
    // 64401, about 0.5003, and so index 128 again.
    const qreal t = ((qRed(pixel) - 255) * dr + (qGreen(pixel) - 255) * dg + (qBlue(pixel) - 255) * db)
            / (dr * dr + dg * dg + db * db);
    return qBound(0, qRound(t * 255), 255);
}

void appendLittleEndian16(QByteArray &out, int value)
{
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

// GIF's variable-width LZW, codes packed from the low bit up, in sub-blocks.
class LzwWriter
{
public:
    void code(int value, int width)
    {
        // At most 7 bits are waiting here and compress passes codes of at most 12, so 19 bits have
        // to fit into the 32. The new code goes above the waiting ones, and whole bytes leave from
        // the bottom.
        m_bits |= quint32(value) << m_bitCount;
        m_bitCount += width;
        while (m_bitCount >= 8) {
            m_bytes.append(char(m_bits & 0xff));
            m_bits >>= 8;
            m_bitCount -= 8;
        }
    }
    QByteArray finish()
    {
        if (m_bitCount > 0)
            m_bytes.append(char(m_bits & 0xff));
        QByteArray blocks;
        for (int i = 0; i < m_bytes.size(); i += 255) {
            // The length prefix is a single byte, hence chunks of at most 255. No chunk is empty,
            // so the zero byte after the loop can only mean the end of the image data.
            const QByteArray chunk = m_bytes.mid(i, 255);
            blocks.append(char(chunk.size()));
            blocks.append(chunk);
        }
        blocks.append('\0');
        return blocks;
    }

private:
    QByteArray m_bytes;
    quint32 m_bits = 0;
    int m_bitCount = 0;
};

QByteArray compress(const QVector<quint8> &indexes)
{
    const int minimumCodeSize = 8;
    const int clearCode = 1 << minimumCodeSize;
    const int endCode = clearCode + 1;
    LzwWriter writer;
    std::unordered_map<int, int> table;
    int codeSize = minimumCodeSize + 1;
    // Codes 0 to 255 stand for single pixels, 256 clears and 257 ends, so the first string added
    // to the table gets 258.
    int lastCode = endCode;
    writer.code(clearCode, codeSize);
    int current = -1;
    for (const quint8 index : indexes) {
        if (current < 0) {
            current = index;
            continue;
        }
        // The prefix code sits above the 8 bits of the index, so each pair has a key of its own.
        // While the pair is known the string just grows and nothing is written.
        const int key = (current << 8) | index;
        const auto found = table.find(key);
        if (found != table.end()) {
            current = found->second;
            continue;
        }
        writer.code(current, codeSize);
        table[key] = ++lastCode;
        // A reader's table runs one entry behind this one, so the width grows to 10 bits once 512
        // is assigned, not 511. Growing at another moment would make the reader cut the codes at
        // the wrong bits.
        if (lastCode >= (1 << codeSize))
            ++codeSize;
        // GIF codes have at most 12 bits, so the table cannot grow past 4095. The clear code still
        // goes out at the old width; after it both sides start over with 9 bits and an empty
        // table.
        if (lastCode == 4095) {
            writer.code(clearCode, codeSize);
            table.clear();
            codeSize = minimumCodeSize + 1;
            lastCode = endCode;
        }
        current = index;
    }
    writer.code(current, codeSize);
    writer.code(clearCode, codeSize);
    // The clear code just before resets the reader's width, so the end code takes 9 bits whatever
    // codeSize has reached.
    writer.code(endCode, minimumCodeSize + 1);
    QByteArray out;
    out.append(char(minimumCodeSize));
    out.append(writer.finish());
    return out;
}

bool writeLoadingAnimation(const QString &path)
{
    QByteArray gif("GIF89a");
    appendLittleEndian16(gif, loadingWidth);
    appendLittleEndian16(gif, loadingHeight);
    // The top bit announces the global table and the low three bits, 7, its size of 2^(7+1)
    // entries, so the loop below must append exactly 768 bytes.
    gif.append(char(0xf7));   // global table of 256 colours
    gif.append('\0');
    gif.append('\0');
    for (int i = 0; i < 256; ++i) {
        const QRgb c = rampColour(i);
        gif.append(char(qRed(c)));
        gif.append(char(qGreen(c)));
        gif.append(char(qBlue(c)));
    }
    gif.append("\x21\xff\x0bNETSCAPE2.0\x03\x01", 16);   // loop for ever
    appendLittleEndian16(gif, 0);
    gif.append('\0');
    for (int frame = 0; frame < loadingFrames; ++frame) {
        gif.append("\x21\xf9\x04\x04", 4);   // each frame replaces the last
        appendLittleEndian16(gif, loadingDelayCentiseconds);
        gif.append('\0');
        gif.append('\0');
        gif.append(char(0x2c));
        appendLittleEndian16(gif, 0);
        appendLittleEndian16(gif, 0);
        appendLittleEndian16(gif, loadingWidth);
        appendLittleEndian16(gif, loadingHeight);
        gif.append('\0');
        const QImage image = loadingFrame(frame);
        QVector<quint8> indexes;
        indexes.reserve(loadingWidth * loadingHeight);
        for (int y = 0; y < loadingHeight; ++y) {
            for (int x = 0; x < loadingWidth; ++x)
                indexes.append(quint8(rampIndex(image.pixel(x, y))));
        }
        gif.append(compress(indexes));
    }
    gif.append(char(0x3b));
    QFile file(path);
    // A short write reports failure, just like a file that cannot be opened.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(gif) == gif.size();
}

const Registration loading(QStringLiteral("loading_icon.gif"), writeLoadingAnimation);

} // namespace
