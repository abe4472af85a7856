#include "latelistcombobox.h"

#include <QAbstractItemView>
#include <QEvent>

LateListComboBox::LateListComboBox(QWidget *parent)
    : QComboBox(parent)
{
}

QAbstractItemView *LateListComboBox::listView()
{
    buildList();
    return view();
}

void LateListComboBox::whenListBuilt(std::function<void(QComboBox *)> setUp)
{
    if (m_listBuilt)
        setUp(this);
    else
        m_waiting.append(std::move(setUp));
}

QAbstractItemView *LateListComboBox::listOf(QComboBox *combo)
{
    if (auto *late = dynamic_cast<LateListComboBox *>(combo))
        return late->listView();
    return combo->view();
}

void LateListComboBox::whenListBuilt(QComboBox *combo, std::function<void(QComboBox *)> setUp)
{
    if (auto *late = dynamic_cast<LateListComboBox *>(combo))
        late->whenListBuilt(std::move(setUp));
    else
        setUp(combo);
}

void LateListComboBox::showPopup()
{
    buildList();
    QComboBox::showPopup();
}

// A size hint Qt has kept must be thrown away by the font change itself, so
// once one has been asked for, font changes go to Qt at once.
QSize LateListComboBox::sizeHint() const
{
    m_sizeAsked = true;
    return QComboBox::sizeHint();
}

QSize LateListComboBox::minimumSizeHint() const
{
    m_sizeAsked = true;
    return QComboBox::minimumSizeHint();
}

void LateListComboBox::setIconSizeWhenBuilt(const QSize &size)
{
    if (m_listBuilt) {
        setIconSize(size);
    } else {
        m_iconSize = size;
        m_listDue = true;
    }
}

// Qt's handling of a style or font change builds the list to give it the
// style or font; an editable box also places its line edit then. A list
// that Qt built anyway (through view()) still takes them when it is opened.
bool LateListComboBox::keepsBack(const QEvent *event) const
{
    return (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) && !m_listBuilt
            && !m_sizeAsked && !isEditable();
}

void LateListComboBox::changeEvent(QEvent *event)
{
    if (keepsBack(event)) {
        if (event->type() == QEvent::FontChange)
            m_fontWaiting = true;
        else
            m_styleWaiting = true;
        m_listDue = true;
        QWidget::changeEvent(event);
        return;
    }
    if (event->type() == QEvent::EnabledChange && m_listDue && !m_listBuilt)
        m_enabledChangedSinceDue = true;
    QComboBox::changeEvent(event);
}

void LateListComboBox::buildList()
{
    if (m_listBuilt)
        return;
    m_listBuilt = true;
    // What Qt does on these changes, the list being built by the first.
    if (m_styleWaiting) {
        m_styleWaiting = false;
        QEvent styleChange(QEvent::StyleChange);
        QComboBox::changeEvent(&styleChange);
    }
    if (m_fontWaiting) {
        m_fontWaiting = false;
        QEvent fontChange(QEvent::FontChange);
        QComboBox::changeEvent(&fontChange);
    }
    if (m_iconSize.isValid())
        setIconSize(m_iconSize);
    QWidget *list = view()->window();
    if (m_enabledChangedSinceDue && !isEnabled()) {
        // As Qt hands a disabled state on to a child: the list and all it
        // holds disabled, none of them disabled on its own account.
        list->setEnabled(false);
        list->setAttribute(Qt::WA_ForceDisabled, false);
    }
    const QList<std::function<void(QComboBox *)>> waiting = std::move(m_waiting);
    m_waiting.clear();
    for (const auto &setUp : waiting)
        setUp(this);
}
