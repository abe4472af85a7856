#pragma once

#include <QString>
#include <QVector>

class QWidget;

// A text that does not fit the room its widget gives it, measured with the
// widget's own font metrics: wider than the contents rectangle, or, for a text
// of several lines or one that wraps, taller.
struct TextClip
{
    QString widget;      // object name, with "[item N]" for a combo-box item
    QString text;
    QString direction;   // "wide" or "tall"
    int needed = 0;      // pixels the text needs
    int available = 0;   // pixels the widget gives it

    QString describe() const;
};

// The clips of one widget's own texts: a label's text, a button's, check box's
// or radio button's text, a group box's title, each item of a combo box
// against its text field. Other widgets and empty texts have none.
QVector<TextClip> textClipsOf(QWidget *widget);

// The clips of root and of every widget below it, shown or hidden, except the
// widgets below a skipped one (skipped widgets are checked on their own).
QVector<TextClip> textClipsBelow(QWidget *root, const QVector<const QWidget *> &skipped = {});
