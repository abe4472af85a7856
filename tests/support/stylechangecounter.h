#pragma once

#include <QEvent>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QWidget>

// Installed on the application, notes the named widgets polished (Qt's own
// "qt_" widgets left out) and counts the style changes each receives after
// that: a widget restyled once it has its look is polished again, with its
// whole subtree.
class StyleChangeCounter : public QObject
{
public:
    QSet<const QObject *> polished;
    QHash<const QObject *, int> restyles;

    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (!object->isWidgetType() || object->objectName().isEmpty()
            || object->objectName().startsWith(QLatin1String("qt_")))
            return false;
        if (event->type() == QEvent::Polish)
            polished.insert(object);
        else if (event->type() == QEvent::StyleChange && polished.contains(object))
            ++restyles[object];
        return false;
    }
};
