#pragma once

#include <QComboBox>

#include <functional>

// A combo box that builds its open list the first time the list is needed.
//
// Qt 5.15 builds a combo box's list (a popup window with a list view, its
// scroll bars and its model connections) as soon as the box's font, style or
// icon size changes, which a style sheet with a font does as the box is first
// polished: some four hundred lists for the main window, none of which the
// first window shows. This box lets those changes through to the box alone
// and hands them to the list when the list is built: when it is opened, or
// when code asks for the list (listView), so the open list has the font,
// rows and look Qt would have given it at once.
//
// Until then the box draws and sizes itself as a plain one: it has no line
// edit (an editable box goes to Qt at once), no icons in its items, and no
// layout margins of its own (it is placed by geometry), so what it keeps
// back concerns the list alone. Once its size hint has been asked for, the
// changes go to Qt at once, which throws the kept hint away.
//
// It declares no meta-object of its own: style sheets, widget lists and
// qobject_cast see a QComboBox.
class LateListComboBox : public QComboBox
{
public:
    explicit LateListComboBox(QWidget *parent = nullptr);

    // The list view, built (with whatever waited for it) when it was not yet.
    QAbstractItemView *listView();

    // Runs setUp on this box once its list exists: at once when it does,
    // else when the list is first built. The steps run in the order given.
    void whenListBuilt(std::function<void(QComboBox *)> setUp);

    // The icon size of the box and its list; the list takes it when built.
    // Until then iconSize() reports the style's, which no item uses: the
    // box's items have no icons. The form's generated set-up calls it in
    // place of setIconSize() (tools/formgen/placepages.py).
    void setIconSizeWhenBuilt(const QSize &size);

    // setUp on combo's list: at once for a plain combo box (its list is
    // built for it), when the list is built for a LateListComboBox.
    static void whenListBuilt(QComboBox *combo, std::function<void(QComboBox *)> setUp);

    void showPopup() override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // For tests:
    // Whether the list has been built.
    bool listBuilt() const { return m_listBuilt; }
    // The view of any combo box's list, built through a LateListComboBox
    // when the box is one.
    static QAbstractItemView *listOf(QComboBox *combo);

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildList();

    bool keepsBack(const QEvent *event) const;

    QList<std::function<void(QComboBox *)>> m_waiting;
    QSize m_iconSize;
    bool m_listBuilt = false;
    // Qt would have built the list by now, and the box's enabled state has
    // changed since (Qt hands such a change on to the list, but gives a list
    // built under a disabled box no state of the box's).
    bool m_listDue = false;
    bool m_enabledChangedSinceDue = false;
    bool m_styleWaiting = false;
    bool m_fontWaiting = false;
    mutable bool m_sizeAsked = false;
};
