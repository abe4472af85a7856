#pragma once

#include <QObject>

// The number of connections of an object's signal (SIGNAL(name(args))), seen
// from outside the sender. QObject::receivers is protected: a pointer to it
// taken through a subclass reads it for any object, which stays a QObject
// (casting the object to a subclass it is not would be undefined).
inline int signalReceivers(const QObject *object, const char *signal)
{
    struct Access : QObject
    {
        using QObject::receivers;
    };
    int (QObject::*const receivers)(const char *) const = &Access::receivers;
    return (object->*receivers)(signal);
}
