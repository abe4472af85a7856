#include "combolist.h"

#include <QAbstractItemView>
#include <QComboBox>

void styleComboList(QComboBox *combo)
{
    // Besides the flags, this restyles the list: a combo box builds its list
    // as it is created and polishes it before it has its own sheet.
    combo->view()->window()->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    for (int item = 0; item < combo->count(); ++item)
        combo->setItemData(item, QSize(30, 30), Qt::SizeHintRole);
}
