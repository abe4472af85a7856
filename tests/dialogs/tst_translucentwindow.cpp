// The overlay dims what lies under it once, however often the widgets under it
// repaint while it is up.
#include "dialogs/translucentwindow.h"

#include <QLabel>
#include <QScreen>
#include <QtTest>

namespace {

// What the window shows: its backing store, as the screen has it.
QImage shown(QWidget *window)
{
    return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

class TranslucentWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void repaintsUnderItAreDimmedOnce()
    {
        QWidget window;
        window.resize(400, 300);
        window.setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
        // Created before the overlay, so it lies under it.
        auto *page = new QLabel(QStringLiteral("page"), &window);
        page->setGeometry(50, 50, 200, 100);
        page->setAutoFillBackground(true);
        auto *overlay = new TranslucentWindow(&window);
        overlay->move(0, 0);
        overlay->show();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY_WITH_TIMEOUT(!shown(&window).isNull(), 30000);
        const QImage still = shown(&window);
        // White under black at 65 %.
        QVERIFY2(qAbs(qRed(still.pixel(20, 20)) - 89) <= 1, qPrintable(QString::number(qRed(still.pixel(20, 20)))));
        QCOMPARE(still.pixel(150, 140), still.pixel(20, 20));

        PaintCounter counter;
        page->installEventFilter(&counter);
        for (int repaint = 1; repaint <= 3; ++repaint) {
            page->update();
            QTRY_VERIFY_WITH_TIMEOUT(counter.paints >= repaint, 30000);
            QCoreApplication::processEvents();
            const QImage after = shown(&window);
            QCOMPARE(after.pixel(150, 140), still.pixel(150, 140));
            QVERIFY(after == still);
        }
    }
};

QTEST_MAIN(TranslucentWindowTest)
#include "tst_translucentwindow.moc"
