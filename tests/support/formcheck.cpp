/*
 * Backs data-driven tests of a built form: rows go into a QTest table, and a check then fetches
 * the current row and compares it with the widget of that name below a root. The style check
 * fetches only "name" and "style", so its table needs those two columns and not the ones for
 * placement.
 */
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
    // A failed check returns from this function only; the calling test goes on after it.
    QVERIFY2(widget, qPrintable(name));
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
    QVERIFY(widget->parentWidget());
    QCOMPARE(widget->parentWidget()->objectName(), parentName);
    // geometry() is relative to the parent widget, so x and y in a row count from the parent's
    // corner.
    QCOMPARE(widget->geometry(), rect);
}

const QString toolTipRule = QStringLiteral(
        "QToolTip { color: #333333; background-color: #ffffff; border: 1px solid gray; font: 13px \"Arial\"; }");
const QString contextMenuRules = QStringLiteral(
        "QMenu { border: 1px solid; border-color: rgb(160, 160, 160); background-color: rgb(242, 242, 242); }\n"
        "QMenu:item { color: rgb(0, 0, 0); }\n"
        "QMenu:item:selected { color: rgb(0, 0, 0); background-color: rgb(217, 217, 217); }\n"
        "QMenu:item:disabled { color: rgb(204, 204, 204); background-color: rgb(242, 242, 242); }");

QString normalised(const QString &style)
{
    // simplified() makes one blank of each run of whitespace, line breaks included, so "a {\n b;
    // }" and "a { b;}" both end as "a { b;}".
    return style.simplified().replace(QStringLiteral(" }"), QStringLiteral("}"));
}

void verifyStyle(const QWidget *root)
{
    QFETCH(QString, name);
    QFETCH(QString, style);
    const QWidget *widget = root->findChild<QWidget *>(name);
    QVERIFY2(widget, qPrintable(name));
    QCOMPARE(normalised(widget->styleSheet()), normalised(style));
}
