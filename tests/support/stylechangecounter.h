#pragma once

#include <QEvent>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QWidget>

// Installed on the application, counts the style changes of every named widget
// (Qt's own "qt_" widgets left out) and notes those polished. A widget styled
// more than once has been polished again after it had its look.
class StyleChangeCounter : public QObject
{
public:
    QHash<const QObject *, int> counts;
    QSet<const QObject *> polished;

    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (!object->isWidgetType() || object->objectName().isEmpty()
            || object->objectName().startsWith(QLatin1String("qt_")))
            return false;
        if (event->type() == QEvent::StyleChange)
            ++counts[object];
        else if (event->type() == QEvent::Polish)
            polished.insert(object);
        return false;
    }
};
