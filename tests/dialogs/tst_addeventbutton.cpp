// The floating button of the event page.
#include "dialogs/addeventbutton.h"
#include "resources/initresources.h"

#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

// Checks where the button places itself in its parent and when it reports a click. The position
// follows the parent's size at the moment updatePosition() is called, and pressed() is counted
// through the real tool button inside.
class AddEventButtonTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initTarveloResources(); }

    void sitsInTheLowerRightCorner()
    {
        QWidget parent;
        parent.resize(800, 600);
        AddEventButton button(&parent);
        // Construction places nothing: both heights stay 0 until updatePosition() is called.
        QCOMPARE(button.shownY, 0);
        QCOMPARE(button.hiddenY, 0);
        QCOMPARE(button.size(), QSize(57, 55));
        button.updatePosition();
        // The corner lies 100 pixels in from the right and bottom edges, 800 - 100 and 600 - 100;
        // hiddenY is 100 below the bottom edge, 600 + 100.
        QCOMPARE(button.pos(), QPoint(700, 500));
        QCOMPARE(button.shownY, 500);
        QCOMPARE(button.hiddenY, 700);
        parent.resize(640, 480);
        button.updatePosition();
        QCOMPARE(button.pos(), QPoint(540, 380));
        QCOMPARE(button.hiddenY, 580);
    }

    // One press() per click: pressing alone, or a press dragged off the
    // button, adds no event.
    void oneSignalPerClick()
    {
        QWidget parent;
        parent.resize(800, 600);
        AddEventButton button(&parent);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        auto *tool = button.findChild<QToolButton *>(QStringLiteral("toolButton_add_event"));
        QVERIFY(tool);
        QSignalSpy pressed(&button, &AddEventButton::pressed);
        QTest::mousePress(tool, Qt::LeftButton);
        QCOMPARE(pressed.count(), 0);
        QTest::mouseRelease(tool, Qt::LeftButton);
        QCOMPARE(pressed.count(), 1);
        QTest::mousePress(tool, Qt::LeftButton);
        // The release at (200, 200) lies outside the 57 by 55 button, so the count stays 1.
        QTest::mouseRelease(tool, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
        QCOMPARE(pressed.count(), 1);
        QTest::mouseClick(tool, Qt::LeftButton);
        QCOMPARE(pressed.count(), 2);
    }
};

QTEST_MAIN(AddEventButtonTest)
#include "tst_addeventbutton.moc"
