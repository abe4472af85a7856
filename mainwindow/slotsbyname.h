#ifndef SLOTSBYNAME_H
#define SLOTSBYNAME_H

#include <QMetaMethod>
#include <QObject>
#include <QVector>

// The connections QMetaObject::connectSlotsByName makes for a receiver's
// on_<object>_<signal> slots, found through a table of its children's names.
// Qt compares every slot with the name of every child; with some fifteen
// thousand children in the main window that took a sixth of the start-up.
// The objects are tried in Qt's order (the children as findChildren lists
// them, then the receiver itself), each slot is connected to the same signal
// with the same connection type, and the same warnings are printed.
class SlotsByName
{
public:
    struct Connection {
        QObject *sender;
        QMetaMethod signal;
        QMetaMethod slot;
    };

    // The connections for the receiver's slots as its children stand now,
    // with Qt's warnings for a slot that matches several signals or none.
    static QVector<Connection> connections(QObject *receiver);
    // Makes them.
    static void connect(QObject *receiver);
};

#endif // SLOTSBYNAME_H
