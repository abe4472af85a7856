#include "combolist.h"

#include <QAbstractItemView>
#include <QComboBox>

void styleComboList(QComboBox *combo)
{
    combo->view()->window()->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    for (int item = 0; item < combo->count(); ++item)
        combo->setItemData(item, QSize(30, 30), Qt::SizeHintRole);
}
