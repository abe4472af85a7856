#include "combolist.h"
#include "latelistcombobox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

const int rowHeight = 30;

// Qt's delegate of a combo box's list draws the row as a menu item and sizes
// it from the style, whatever the item's size hint says, and not from the
// text. This one draws a plain row of the list's look, takes the row's height
// from the size hint and its width from the text. A combo box keeps a delegate
// it did not make itself across style changes.
class ListRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Qt's item delegate would take the size hint whole, its width too.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QStyle *style = item.widget ? item.widget->style() : QApplication::style();
        QSize size = style->sizeFromContents(QStyle::CT_ItemViewItem, &item, QSize(), item.widget);
        const QSize hint = index.data(Qt::SizeHintRole).toSize();
        if (hint.height() > 0)
            size.setHeight(hint.height());
        return size;
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // The chosen row keeps its text colour on the selection colour, as
        // the menu rows did.
        option->palette.setBrush(QPalette::HighlightedText, option->palette.brush(QPalette::Text));
    }
};

// Qt opens the list as wide as its box; this widens it, as it is shown, to
// what its items need, and keeps it on the screen.
class ListWidener : public QObject
{
public:
    explicit ListWidener(QComboBox *combo)
        : QObject(combo)
        , m_combo(combo)
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Qt may set the list's geometry again once it is shown.
        if (event->type() == QEvent::Show || event->type() == QEvent::Resize)
            widen(static_cast<QWidget *>(watched));
        return false;
    }

private:
    void widen(QWidget *list) const
    {
        const int needed = comboListWidthNeeded(m_combo);
        if (list->width() >= needed)
            return;
        QRect place = list->geometry();
        place.setWidth(needed);
        if (const QScreen *screen = QGuiApplication::screenAt(m_combo->mapToGlobal(QPoint(0, 0)))) {
            const QRect room = screen->availableGeometry();
            if (place.right() > room.right())
                place.moveRight(room.right());
            if (place.left() < room.left())
                place.moveLeft(room.left());
        }
        list->setGeometry(place);
    }

    QComboBox *m_combo;
};

// The rows the box holds now; items added later keep Qt's height.
void sizeRows(QComboBox *combo)
{
    for (int item = 0; item < combo->count(); ++item)
        combo->setItemData(item, QSize(rowHeight, rowHeight), Qt::SizeHintRole);
}

void drawRows(QComboBox *combo)
{
    QAbstractItemView *view = combo->view();
    if (!dynamic_cast<ListRowDelegate *>(view->itemDelegate()))
        view->setItemDelegate(new ListRowDelegate(view));
}

void widenList(QComboBox *combo, QWidget *list)
{
    // Without Q_OBJECT the widener has no meta-object of its own to find it by.
    for (QObject *child : combo->children()) {
        if (dynamic_cast<ListWidener *>(child))
            return;
    }
    list->installEventFilter(new ListWidener(combo));
}

} // namespace

void styleComboList(QComboBox *combo, ListLook look)
{
    sizeRows(combo);
    // A box that builds its list when it is first opened gets the rest then.
    LateListComboBox::whenListBuilt(combo, [look](QComboBox *box) {
        QWidget *list = box->view()->window();
        const Qt::WindowFlags flags = Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint;
        // A list never shown has no window of its own yet: its flags are only
        // read when it gets one.
        if (look == ListLook::Keep && !list->testAttribute(Qt::WA_WState_Created))
            list->overrideWindowFlags(flags);
        else
            list->setWindowFlags(flags);
        drawRows(box);
        widenList(box, list);
    });
}

int comboListWidthNeeded(const QComboBox *combo)
{
    QAbstractItemView *view = combo->view();
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.rect = QRect();
    option.font = view->font();
    option.fontMetrics = view->fontMetrics();
    int widest = 0;
    const QAbstractItemModel *model = combo->model();
    for (int row = 0; row < combo->count(); ++row) {
        const QModelIndex index = model->index(row, combo->modelColumn(), combo->rootModelIndex());
        widest = qMax(widest, view->itemDelegate()->sizeHint(option, index).width());
    }
    // What lies around the rows: the list window's frame and margins, the
    // view's frame and, when it scrolls, its scroll bar.
    int frame = 2 * view->frameWidth();
    if (const auto *list = qobject_cast<const QFrame *>(view->parentWidget())) {
        frame += 2 * list->frameWidth();
        if (list->layout()) {
            const QMargins margins = list->layout()->contentsMargins();
            frame += margins.left() + margins.right();
        }
    }
    if (view->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && combo->count() > combo->maxVisibleItems())
        frame += view->verticalScrollBar()->sizeHint().width();
    return widest + frame;
}
