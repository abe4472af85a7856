#include "formcheck.h"

#include <QRect>
#include <QTest>
#include <QWidget>

void addPlacementColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QRect>("rect");
}

void placementRow(const char *name, const char *className, const char *parentName, int x, int y, int width,
                  int height)
{
    QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(className)
                        << QString::fromLatin1(parentName) << QRect(x, y, width, height);
}

void verifyPlacement(const QWidget *root)
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, parentName);
    QFETCH(QRect, rect);
    const QWidget *widget = root->findChild<QWidget *>(name);
    QVERIFY2(widget, qPrintable(name));
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
    QVERIFY(widget->parentWidget());
    QCOMPARE(widget->parentWidget()->objectName(), parentName);
    QCOMPARE(widget->geometry(), rect);
}
