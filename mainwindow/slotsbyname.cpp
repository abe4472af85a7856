#include "slotsbyname.h"

#include <QByteArrayList>
#include <QDebug>
#include <QHash>

#include <algorithm>

namespace {

// The receiver's children, then the receiver, by object name; each name keeps
// its objects in that order.
QHash<QByteArray, QVector<int>> positionsByName(const QObjectList &objects)
{
    QHash<QByteArray, QVector<int>> positions;
    for (int i = 0; i < objects.size(); ++i) {
        const QByteArray name = objects.at(i)->objectName().toLatin1();
        if (!name.isEmpty())
            positions[name].append(i);
    }
    return positions;
}

// The objects whose name, followed by '_', starts the slot's signature after
// "on_", in the order Qt tries them.
QVector<int> candidates(const QByteArray &slot, const QHash<QByteArray, QVector<int>> &positions)
{
    QVector<int> found;
    for (int end = slot.indexOf('_', 3); end >= 0; end = slot.indexOf('_', end + 1)) {
        const auto named = positions.constFind(slot.mid(3, end - 3));
        if (named != positions.constEnd())
            found += *named;
    }
    std::sort(found.begin(), found.end());
    return found;
}

// The sender's signal for the slot's signal part: the one of that exact
// signature, else the first declared whose signature starts with the part's
// name and parameters (Qt warns when there are several).
QMetaMethod matchingSignal(const QObject *sender, const char *slot, const QByteArray &signal)
{
    const QMetaObject *meta = sender->metaObject();
    const int exact = meta->indexOfSignal(signal.constData());
    if (exact >= 0)
        return meta->method(exact);
    const QByteArray start = signal.left(signal.size() - 1);
    QMetaMethod first;
    QByteArrayList compatible;
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() != QMetaMethod::Signal || !method.methodSignature().startsWith(start))
            continue;
        if (!first.isValid())
            first = method;
        compatible.append(method.methodSignature());
    }
    if (compatible.size() > 1)
        qWarning() << "QMetaObject::connectSlotsByName: Connecting slot" << slot
                   << "with the first of the following compatible signals:" << compatible;
    return first;
}

} // namespace

QVector<SlotsByName::Connection> SlotsByName::connections(QObject *receiver)
{
    QVector<Connection> result;
    if (!receiver)
        return result;
    const QObjectList objects = receiver->findChildren<QObject *>(QString()) << receiver;
    const QHash<QByteArray, QVector<int>> positions = positionsByName(objects);
    const QMetaObject *meta = receiver->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        const QByteArray slot = method.methodSignature();
        if (!slot.startsWith("on_"))
            continue;
        bool found = false;
        for (int position : candidates(slot, positions)) {
            QObject *sender = objects.at(position);
            const int nameSize = sender->objectName().toLatin1().size();
            const QMetaMethod signal = matchingSignal(sender, slot.constData(), slot.mid(nameSize + 4));
            if (!signal.isValid())
                continue;
            result.append({sender, signal, method});
            found = true;
            break;
        }
        if (found) {
            // The overloads a default argument adds follow the slot; they take no connection of their own.
            while (meta->method(i + 1).attributes() & QMetaMethod::Cloned)
                ++i;
        } else if (!(method.attributes() & QMetaMethod::Cloned)) {
            const int paren = slot.indexOf('(');
            if (slot.lastIndexOf('_', paren - 1) > 3)
                qWarning("QMetaObject::connectSlotsByName: No matching signal for %s", slot.constData());
        }
    }
    return result;
}

void SlotsByName::connect(QObject *receiver)
{
    for (const Connection &connection : connections(receiver))
        QObject::connect(connection.sender, connection.signal, receiver, connection.slot);
}
