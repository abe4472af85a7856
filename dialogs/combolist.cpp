#include "combolist.h"

#include <QAbstractItemView>
#include <QComboBox>

void styleComboList(QComboBox *combo, ListLook look)
{
    QWidget *list = combo->view()->window();
    const Qt::WindowFlags flags = Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint;
    // A list never shown has no window of its own yet: its flags are only read
    // when it gets one.
    if (look == ListLook::Keep && !list->testAttribute(Qt::WA_WState_Created))
        list->overrideWindowFlags(flags);
    else
        list->setWindowFlags(flags);
    for (int item = 0; item < combo->count(); ++item)
        combo->setItemData(item, QSize(30, 30), Qt::SizeHintRole);
}
