#include "textfit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>
#include <QToolButton>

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
        clips->append({widget, text, QString::fromLatin1(direction), needed, available});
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
        clips->append({name, text, QString::fromLatin1(direction), qCeil(needed), room});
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
    // ink is measured from its baseline.
    const qreal extent = (lines.size() - 1) * metrics.lineSpacing() + metrics.height();
    const qreal lastBaseline = (lines.size() - 1) * metrics.lineSpacing() + metrics.ascent();
    const qreal inkTop =
            metrics.ascent() + (lines.first().isEmpty() ? 0 : metrics.tightBoundingRect(lines.first()).top());
    const qreal inkBottom =
            lastBaseline + (lines.last().isEmpty() ? 0 : metrics.tightBoundingRect(lines.last()).bottom());
    addInkClip(clips, name, text, "tall", extent, inkTop, inkBottom, alignment & Qt::AlignTop,
               alignment & Qt::AlignBottom, 0, room.height());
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
    checkPlainText(clips, label, name, text, room, label->alignment(), label->wordWrap(), label->buddy());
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

void checkComboBox(QVector<TextClip> *clips, QComboBox *combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.iconSize = combo->iconSize();
    option.subControls = QStyle::SC_All;
    const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    for (int i = 0; i < combo->count(); ++i) {
        const QString text = combo->itemText(i);
        if (text.isEmpty())
            continue;
        const QString name = QStringLiteral("%1[item %2]").arg(combo->objectName()).arg(i);
        checkPlainText(clips, combo, name, text, field, Qt::AlignLeft | Qt::AlignVCenter, false, false,
                       iconRoom(combo->itemIcon(i), combo->iconSize()));
    }
}

void collect(QWidget *widget, const QVector<const QWidget *> &skipped, QVector<TextClip> *clips)
{
    *clips += textClipsOf(widget);
    for (QObject *child : widget->children()) {
        auto *childWidget = qobject_cast<QWidget *>(child);
        if (childWidget && !skipped.contains(childWidget))
            collect(childWidget, skipped, clips);
    }
}

} // namespace

QString TextClip::describe() const
{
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
    return clips;
}

QVector<TextClip> textClipsBelow(QWidget *root, const QVector<const QWidget *> &skipped)
{
    QVector<TextClip> clips;
    collect(root, skipped, &clips);
    return clips;
}
