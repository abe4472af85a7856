#include "combolist.h"

#include <QAbstractItemView>
#include <QComboBox>

void styleComboList(QComboBox *combo)
{
    QWidget *popup = combo->view()->window();
    const Qt::WindowFlags flags = Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint;
    // A popup that has never been shown has no window of its own yet, and its
    // flags are read when it first gets one. Through setWindowFlags the popup
    // would be handed to its combo box again and its whole tree restyled,
    // hundreds of times at the window's start.
    if (popup->testAttribute(Qt::WA_WState_Created))
        popup->setWindowFlags(flags);
    else
        popup->overrideWindowFlags(flags);
    for (int item = 0; item < combo->count(); ++item)
        combo->setItemData(item, QSize(30, 30), Qt::SizeHintRole);
}
