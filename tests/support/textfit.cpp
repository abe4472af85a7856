#include "textfit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>
#include <QToolButton>

#include <algorithm>

namespace {

QString displayed(const QString &text)
{
    QString shown = text;
    return shown.replace(QLatin1Char('\n'), QLatin1String("\\n"));
}

void addClip(QVector<TextClip> *clips, const QString &widget, const QString &text, const char *direction, int needed,
             int available)
{
    if (needed > available)
        clips->append({widget, text, QString::fromLatin1(direction), needed, available, QString()});
}

// Removes the mnemonic marks a widget does not draw: "&" before a letter, and
// the first of "&&".
QString withoutMnemonics(const QString &text)
{
    QString shown;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text.at(i);
    }
    return shown;
}

// The lines a widget draws: its own line breaks, and with wrapping the breaks
// Qt makes at the room's width.
QStringList drawnLines(const QString &text, const QFont &font, bool wraps, int width)
{
    QStringList lines;
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    for (const QString &paragraph : paragraphs) {
        if (!wraps || paragraph.isEmpty()) {
            lines << paragraph;
            continue;
        }
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
    }
    return lines;
}

// The ink of a text laid out along one axis in a box of its advance
// ("extent") with the given alignment, set against the room: a clip when the
// ink crosses an edge of the room by more than half a pixel (the rounding of a
// centred text's place may hide that much). The pixels it needs are reported.
void addInkClip(QVector<TextClip> *clips, const QString &name, const QString &text, const char *direction,
                qreal extent, qreal inkStart, qreal inkEnd, bool atStart, bool atEnd, int extra, int room)
{
    qreal overflow = 0;   // beyond one edge of the room
    qreal needed = 0;
    if (atStart) {
        needed = inkEnd + extra;
        overflow = needed - room;
    } else if (atEnd) {
        needed = extent - inkStart + extra;
        overflow = needed - room;
    } else {
        // Centred: the wider side decides.
        needed = 2 * qMax(inkEnd - extent / 2, extent / 2 - inkStart) + extra;
        overflow = (needed - room) / 2;
    }
    if (overflow > 0.5)
        clips->append({name, text, QString::fromLatin1(direction), qCeil(needed), room, QString()});
}

// A plain text in the room a widget draws it in: its ink wider than the room,
// or, when it has several lines, taller.
void checkPlainText(QVector<TextClip> *clips, QWidget *widget, const QString &name, const QString &text,
                    const QRect &room, Qt::Alignment alignment, bool wraps, bool mnemonics, int extraWidth = 0)
{
    const QFontMetricsF metrics(widget->font(), widget);
    const QStringList lines =
            drawnLines(mnemonics ? withoutMnemonics(text) : text, widget->font(), wraps, room.width());
    for (const QString &line : lines) {
        if (line.isEmpty())
            continue;
        // Along the line, glyphs stand at their unhinted advances, as Qt draws
        // them; the ink starts and ends at the outer glyphs' bearings.
        const qreal advance = metrics.horizontalAdvance(line);
        const qreal inkStart = metrics.leftBearing(line.at(0));
        const qreal inkEnd = advance - metrics.rightBearing(line.at(line.size() - 1));
        const int before = clips->size();
        addInkClip(clips, name, text, "wide", advance, inkStart, inkEnd, alignment & Qt::AlignLeft,
                   alignment & Qt::AlignRight, extraWidth, room.width());
        if (clips->size() > before)
            break;   // one report for the text
    }
    if (lines.size() < 2)
        return;
    // From the top of the first line to the bottom of the last one; a line's
    // ink is measured from its baseline. Qt draws a text without a vertical
    // alignment from the top of its room.
    const qreal extent = (lines.size() - 1) * metrics.lineSpacing() + metrics.height();
    const qreal lastBaseline = (lines.size() - 1) * metrics.lineSpacing() + metrics.ascent();
    const qreal inkTop =
            metrics.ascent() + (lines.first().isEmpty() ? 0 : metrics.tightBoundingRect(lines.first()).top());
    const qreal inkBottom =
            lastBaseline + (lines.last().isEmpty() ? 0 : metrics.tightBoundingRect(lines.last()).bottom());
    const bool atTop = (alignment & Qt::AlignTop) || !(alignment & Qt::AlignVertical_Mask);
    addInkClip(clips, name, text, "tall", extent, inkTop, inkBottom, atTop, alignment & Qt::AlignBottom, 0,
               room.height());
}

// The label's plain text drawn as the label draws it, in its room, but with
// nothing cut off: a clip when its ink reaches above or below the room.
void addDrawnHeightClip(QVector<TextClip> *clips, QLabel *label, const QRect &room)
{
    int flags = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    if (label->buddy())
        flags |= Qt::TextShowMnemonic;
    const int spare = 2 * QFontMetrics(label->font(), label).height() + 4;
    QImage image(room.width() + 2 * spare, room.height() + 2 * spare, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setFont(label->font());
        painter.setPen(Qt::black);
        painter.drawText(QRect(spare, spare, room.width(), room.height()), flags | Qt::TextDontClip, label->text());
    }
    // A row of ink is one with a pixel more than half covered: the faint edge
    // of a glyph's smoothing can go unseen, a stroke or a descender cannot.
    const int visible = 128;
    int inkTop = -1;
    int inkBottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) >= visible) {
                if (inkTop < 0)
                    inkTop = y;
                inkBottom = y;
                break;
            }
        }
    }
    if (inkTop < 0)
        return;
    if (inkTop < spare || inkBottom >= spare + room.height()) {
        // As much again on the other side keeps the text where it stands.
        const int above = qMax(0, spare - inkTop);
        const int below = qMax(0, inkBottom + 1 - spare - room.height());
        clips->append({label->objectName(), label->text(), QStringLiteral("tall"), room.height() + above + below,
                       room.height(), QString()});
    }
}

bool isRichText(const QLabel *label)
{
    return label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

void checkLabel(QVector<TextClip> *clips, QLabel *label)
{
    const QString text = label->text();
    if (text.isEmpty())
        return;
    const QString name = label->objectName();
    if (isRichText(label)) {
        // The label lays rich text out itself; its size hint is what it needs.
        if (label->wordWrap()) {
            addClip(clips, name, text, "tall", label->heightForWidth(label->width()), label->height());
        } else {
            const QSize needed = label->sizeHint();
            addClip(clips, name, text, "wide", needed.width(), label->width());
            addClip(clips, name, text, "tall", needed.height(), label->height());
        }
        return;
    }
    QRect room = label->contentsRect();
    const int margin = label->margin();
    room.adjust(margin, margin, -margin, -margin);
    const int before = clips->size();
    checkPlainText(clips, label, name, text, room, label->alignment(), label->wordWrap(), label->buddy());
    for (int i = before; i < clips->size(); ++i) {
        if (clips->at(i).direction == QLatin1String("tall"))
            return;
    }
    // A caption of one line is cut as surely as one of several: its
    // descenders go first where the label is lower than the font's line.
    addDrawnHeightClip(clips, label, room);
}

int iconRoom(const QIcon &icon, const QSize &iconSize)
{
    // An icon is drawn no larger than its pictures; Qt's styles leave four
    // pixels between it and the text.
    return icon.isNull() ? 0 : icon.actualSize(iconSize).width() + 4;
}

void checkButton(QVector<TextClip> *clips, QAbstractButton *button)
{
    const QString text = button->text();
    if (text.isEmpty())
        return;
    QStyle *style = button->style();
    QRect room;
    int extraWidth = iconRoom(button->icon(), button->iconSize());
    if (auto *toolButton = qobject_cast<QToolButton *>(button)) {
        // An icon-only tool button shows its text only when it has no icon.
        if (toolButton->toolButtonStyle() == Qt::ToolButtonIconOnly && !toolButton->icon().isNull())
            return;
        if (toolButton->toolButtonStyle() == Qt::ToolButtonTextUnderIcon
            || toolButton->toolButtonStyle() == Qt::ToolButtonTextOnly)
            extraWidth = 0;
        QStyleOptionToolButton option;
        option.initFrom(toolButton);
        option.text = text;
        option.icon = toolButton->icon();
        option.iconSize = toolButton->iconSize();
        option.toolButtonStyle = toolButton->toolButtonStyle();
        option.subControls = QStyle::SC_ToolButton;
        const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, toolButton);
        room = style->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, toolButton)
                       .adjusted(frame, frame, -frame, -frame);
    } else {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<QCheckBox *>(button)) {
            contents = QStyle::SE_CheckBoxContents;
        } else if (qobject_cast<QRadioButton *>(button)) {
            contents = QStyle::SE_RadioButtonContents;
        } else if (auto *pushButton = qobject_cast<QPushButton *>(button)) {
            if (pushButton->isFlat())
                option.features |= QStyleOptionButton::Flat;
        }
        room = style->subElementRect(contents, &option, button);
    }
    const Qt::Alignment alignment = qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button)
            ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
    checkPlainText(clips, button, button->objectName(), text, room, alignment, false, true, extraWidth);
}

void checkGroupBox(QVector<TextClip> *clips, QGroupBox *box)
{
    const QString title = box->title();
    if (title.isEmpty())
        return;
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = title;
    option.lineWidth = 1;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (box->isFlat())
        option.features |= QStyleOptionFrame::Flat;
    const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    addClip(clips, box->objectName(), title, "wide", label.width(), box->width() - qMax(label.left(), 0));
}

// The first and one past the last column of the image that hold ink, or an
// empty pair when none does.
QPair<int, int> inkColumns(const QImage &image)
{
    int first = image.width();
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 0) {
                first = qMin(first, x);
                last = qMax(last, x);
            }
        }
    }
    return last < 0 ? qMakePair(0, 0) : qMakePair(first, last + 1);
}

// The box's option as its paint event fills it, but for the current item.
QStyleOptionComboBox boxOption(const QComboBox *combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.iconSize = combo->iconSize();
    option.subControls = QStyle::SC_All;
    return option;
}

// How many pixels of item `index` the combo box's label cuts off: its label
// drawn as the box's paint event draws it (the style and its sheet may clip
// it short of the field) against the same text drawn with room to spare.
int labelWidthCut(QComboBox *combo, int index)
{
    const QString text = combo->itemText(index);
    QStyleOptionComboBox option = boxOption(combo);
    option.currentText = text;
    option.currentIcon = combo->itemIcon(index);
    QImage label(combo->size(), QImage::Format_ARGB32_Premultiplied);
    label.fill(Qt::transparent);
    {
        // As the box's own painter starts: with its font.
        QPainter painter(&label);
        painter.setFont(combo->font());
        combo->style()->drawControl(QStyle::CE_ComboBoxLabel, &option, &painter, combo);
    }
    const QFontMetrics metrics(combo->font(), combo);
    const int spare = 20;
    QImage free(metrics.horizontalAdvance(text) + 2 * spare, combo->height(), QImage::Format_ARGB32_Premultiplied);
    free.fill(Qt::transparent);
    {
        QPainter painter(&free);
        painter.setFont(combo->font());
        painter.drawText(QRect(spare, 0, free.width() - spare, free.height()), Qt::AlignLeft | Qt::AlignVCenter, text);
    }
    const QPair<int, int> drawn = inkColumns(label);
    const QPair<int, int> whole = inkColumns(free);
    // Both start on a whole pixel, so their glyphs are rasterised alike: one
    // column less is one column cut off ("4G предпочтительно" lost the right
    // edge of its last letter so).
    const int cut = (whole.second - whole.first) - (drawn.second - drawn.first);
    return std::max(cut, 0);
}

void checkComboBox(QVector<TextClip> *clips, QComboBox *combo)
{
    QStyleOptionComboBox option = boxOption(combo);
    QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    // The label is drawn a pixel in from each side of the field, clipped to it.
    field.adjust(1, 0, -1, 0);
    for (int i = 0; i < combo->count(); ++i) {
        const QString text = combo->itemText(i);
        if (text.isEmpty())
            continue;
        const QString name = QStringLiteral("%1[item %2]").arg(combo->objectName()).arg(i);
        const int before = clips->size();
        checkPlainText(clips, combo, name, text, field, Qt::AlignLeft | Qt::AlignVCenter, false, false,
                       iconRoom(combo->itemIcon(i), combo->iconSize()));
        if (clips->size() > before)
            continue;
        // A style sheet's box may draw the label in less than the field.
        const int cut = labelWidthCut(combo, i);
        if (cut > 0)
            clips->append({name, text, QStringLiteral("wide"), combo->width() + cut, combo->width(), QString()});
    }
}

QString widgetName(const QWidget *widget)
{
    return widget->objectName().isEmpty() ? QLatin1String(widget->metaObject()->className()) : widget->objectName();
}

// Whether the widget, drawn as it draws itself, puts a pixel into the area
// (in its own coordinates): a background its style sheet gives it counts as
// much as a line or a text.
bool paintsInto(QWidget *widget, const QRect &area)
{
    const QRect shown = area & widget->rect();
    if (shown.isEmpty())
        return false;
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    for (int y = shown.top(); y <= shown.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = shown.left(); x <= shown.right(); ++x) {
            if (qAlpha(line[x]) != 0)
                return true;
        }
    }
    return false;
}

// The first widget stacked above `widget` (a later sibling of it or of one of
// its parents up to its window, not hidden) that paints into the area, given
// in the widget's coordinates; nullptr when none does.
const QWidget *widgetPaintingOver(QWidget *widget, const QRect &area)
{
    if (area.isEmpty())
        return nullptr;
    QRect inParent = area;
    for (QWidget *level = widget; level && !level->isWindow(); level = level->parentWidget()) {
        inParent.translate(level->pos());
        QWidget *parent = level->parentWidget();
        // A stack shows one of its pages at a time.
        const bool alone = qobject_cast<QStackedWidget *>(parent);
        const QObjectList &siblings = parent->children();
        for (int i = alone ? siblings.size() : siblings.indexOf(level) + 1; i < siblings.size(); ++i) {
            auto *sibling = qobject_cast<QWidget *>(siblings.at(i));
            if (!sibling || sibling->isHidden() || sibling->isWindow())
                continue;
            if (sibling->geometry().intersects(inParent)
                && paintsInto(sibling, inParent.translated(-sibling->pos())))
                return sibling;
        }
        inParent &= parent->rect();
        if (inParent.isEmpty())
            return nullptr;
    }
    return nullptr;
}

// Where a line edit draws its text, as QLineEdit::paintEvent places it: the
// contents rectangle less the text margins, with the line's box of the font's
// height centred in it (or at its top or bottom); what falls outside the
// rectangle is cut off.
void checkLineEdit(QVector<TextClip> *clips, QLineEdit *edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->contentsRect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (edit->isReadOnly())
        option.state |= QStyle::State_ReadOnly;
    QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    room.adjust(margins.left(), margins.top(), -margins.right(), -margins.bottom());
    const QFontMetrics lineMetrics = edit->fontMetrics();
    const int lineMargin = 1;   // QLineEdit's vertical margin
    int lineTop = 0;
    switch (edit->alignment() & Qt::AlignVertical_Mask) {
    case Qt::AlignBottom:
        lineTop = room.y() + room.height() - lineMetrics.height() - lineMargin;
        break;
    case Qt::AlignTop:
        lineTop = room.y() + lineMargin;
        break;
    default:
        lineTop = room.y() + (room.height() - lineMetrics.height() + 1) / 2;
        break;
    }
    // Every field may be given letters that reach above the capitals and
    // below the line; the ink of both must stay inside the room.
    const QString probe = QStringLiteral("ЙÁbdfhk_gjpqyрдуц");
    const QFontMetricsF metrics(edit->font(), edit);
    const QRectF ink = metrics.tightBoundingRect(probe);
    const qreal baseline = lineTop + lineMetrics.ascent();
    const qreal inkTop = baseline + ink.top();
    const qreal inkBottom = baseline + ink.bottom();
    // The last row of a glyph's ink is only partly covered; a rasteriser
    // that hints the outline may move it half a pixel down, where it is cut.
    const qreal hinting = 0.5;
    const qreal overflow = qMax(room.top() - inkTop, inkBottom + hinting - (room.bottom() + 1));
    const QString text = edit->text().isEmpty() ? probe : edit->text();
    if (overflow > 0) {
        clips->append({edit->objectName(), text, QStringLiteral("tall"), room.height() + qCeil(overflow),
                       room.height(), QString()});
    }
    // The room is only the edit's own: a widget stacked above it may still
    // paint over its letters.
    const QRect inkRows(room.left(), qFloor(inkTop), room.width(), qCeil(inkBottom + hinting) - qFloor(inkTop));
    if (const QWidget *cover = widgetPaintingOver(edit, inkRows & room))
        clips->append({edit->objectName(), text, QStringLiteral("covered"), inkRows.height(), 0, widgetName(cover)});
}

// A list row as its view's delegate draws it in the given width.
QImage drawnRow(QAbstractItemView *view, const QModelIndex &index, const QRect &shown, int width)
{
    QImage image(width, shown.height(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.initFrom(view->viewport());
    option.font = view->font();
    option.fontMetrics = view->fontMetrics();
    option.rect = QRect(0, 0, width, shown.height());
    option.textElideMode = view->textElideMode();
    option.showDecorationSelected = true;
    option.state &= ~(QStyle::State_Selected | QStyle::State_MouseOver | QStyle::State_HasFocus);
    view->itemDelegate()->paint(&painter, option, index);
    return image;
}

// 0 when the row shows its item as it would be drawn with room to spare;
// otherwise (the text cut off or shortened with "…") the width that would
// show it: the ink's end in the wide drawing and as much again as the ink
// starts in from the left. Measured by drawing, so it holds for whatever
// delegate the list has.
int rowWidthNeeded(QAbstractItemView *view, const QModelIndex &index, const QRect &shown)
{
    const int spare = 600;
    const QImage narrow = drawnRow(view, index, shown, shown.width());
    const QImage wide = drawnRow(view, index, shown, shown.width() + spare);
    const QRgb background = wide.pixel(wide.width() - 1, wide.height() / 2);
    bool same = true;
    int inkStart = wide.width();
    int inkEnd = 0;
    for (int y = 0; y < wide.height(); ++y) {
        const auto *wideLine = reinterpret_cast<const QRgb *>(wide.constScanLine(y));
        const auto *narrowLine = reinterpret_cast<const QRgb *>(narrow.constScanLine(y));
        for (int x = 0; x < wide.width(); ++x) {
            if (wideLine[x] != background) {
                inkStart = qMin(inkStart, x);
                inkEnd = qMax(inkEnd, x + 1);
            }
            // The last column of the narrow drawing is its right edge.
            if (x < shown.width() - 1 && narrowLine[x] != wideLine[x])
                same = false;
        }
    }
    return same ? 0 : inkEnd + inkStart;
}

void collect(QWidget *widget, const QVector<const QWidget *> &skipped, QVector<TextClip> *clips)
{
    *clips += textClipsOf(widget);
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        *clips += listClipsOf(combo);
    for (QObject *child : widget->children()) {
        auto *childWidget = qobject_cast<QWidget *>(child);
        if (childWidget && !skipped.contains(childWidget))
            collect(childWidget, skipped, clips);
    }
}

} // namespace

QString TextClip::describe() const
{
    if (direction == QLatin1String("row"))
        return QStringLiteral("%1: \"%2\" is in a row of %3 px where its size hint asks %4")
                .arg(widget, displayed(text))
                .arg(available)
                .arg(needed);
    if (direction == QLatin1String("covered"))
        return QStringLiteral("%1: \"%2\" has its tall and deep letters (%3 px rows) under %4")
                .arg(widget, displayed(text))
                .arg(needed)
                .arg(coveredBy);
    return QStringLiteral("%1: \"%2\" is %3 px %4 where it has %5")
            .arg(widget, displayed(text))
            .arg(needed)
            .arg(direction == QLatin1String("wide") ? QStringLiteral("wide") : QStringLiteral("tall"))
            .arg(available);
}

QVector<TextClip> textClipsOf(QWidget *widget)
{
    // A hidden widget's style sheet font is only applied once it is polished.
    widget->ensurePolished();
    QVector<TextClip> clips;
    if (auto *label = qobject_cast<QLabel *>(widget))
        checkLabel(&clips, label);
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        checkButton(&clips, button);
    else if (auto *box = qobject_cast<QGroupBox *>(widget))
        checkGroupBox(&clips, box);
    else if (auto *combo = qobject_cast<QComboBox *>(widget))
        checkComboBox(&clips, combo);
    else if (auto *edit = qobject_cast<QLineEdit *>(widget))
        checkLineEdit(&clips, edit);
    return clips;
}

QVector<TextClip> textClipsBelow(QWidget *root, const QVector<const QWidget *> &skipped)
{
    QVector<TextClip> clips;
    collect(root, skipped, &clips);
    return clips;
}

QVector<TextClip> listClipsOf(QComboBox *combo)
{
    QVector<TextClip> clips;
    if (combo->count() == 0)
        return clips;
    combo->ensurePolished();
    combo->showPopup();
    QAbstractItemView *view = combo->view();
    const QWidget *list = view->window();
    // A list widened as it is shown lays its view out once the window
    // system has reported the new size.
    QCoreApplication::processEvents();
    const QString name = combo->objectName();
    addClip(&clips, name + QStringLiteral("[list]"), QStringLiteral("(its list)"), "wide", combo->width(),
            list->width());
    for (int row = 0; row < combo->count(); ++row) {
        const QModelIndex index = combo->model()->index(row, combo->modelColumn(), combo->rootModelIndex());
        const QString text = combo->itemText(row);
        const QString rowName = QStringLiteral("%1[list row %2]").arg(name).arg(row);
        const QRect shown = view->visualRect(index);
        const int needed = rowWidthNeeded(view, index, shown);
        if (needed > 0)
            clips.append({rowName, text, QStringLiteral("wide"), needed, shown.width(), QString()});
        const QSize hint = index.data(Qt::SizeHintRole).toSize();
        if (hint.height() > 0 && shown.height() != hint.height())
            clips.append({rowName, text, QStringLiteral("row"), hint.height(), shown.height(), QString()});
    }
    combo->hidePopup();
    return clips;
}
