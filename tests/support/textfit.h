#pragma once

#include <QString>
#include <QVector>

class QComboBox;
class QWidget;

// A text that does not fit the room its widget gives it, measured with the
// widget's own font metrics: wider than the contents rectangle, or taller: a
// text of several lines or one that wraps, and a label's text of any number
// of lines drawn as the label draws it, at its alignment, ink against room.
struct TextClip
{
    QString widget;      // object name, with "[item N]" for a combo-box item
    QString text;
    // "wide", "tall", "row" for a list row of another height than its size
    // hint, or "covered" for a line edit's letters under a widget above it
    QString direction;
    int needed = 0;      // pixels the text needs
    int available = 0;   // pixels the widget gives it
    QString coveredBy;   // the widget painting over the text, when covered

    QString describe() const;
};

// The clips of one widget's own texts: a label's text, a button's, check box's
// or radio button's text, a group box's title, each item of a combo box
// against its text field, the ink of tall and deep letters in a line edit
// and the widgets stacked above the edit that paint over that ink.
// Other widgets and empty texts have none.
QVector<TextClip> textClipsOf(QWidget *widget);

// The clips of root and of every widget below it, shown or hidden, and of
// every combo box's open list, except the widgets below a skipped one (skipped
// widgets are checked on their own).
QVector<TextClip> textClipsBelow(QWidget *root, const QVector<const QWidget *> &skipped = {});

// The clips of a combo box's open list: the list opened (and closed again)
// narrower than its box, a row narrower than its item needs (Qt then cuts the
// text with "…"), or a row of another height than its size hint asks.
QVector<TextClip> listClipsOf(QComboBox *combo);
