// The overlay dims what lies under it once, however often the widgets under it
// repaint while it is up.
#include "dialogs/translucentwindow.h"

#include <QDialog>
#include <QGraphicsDropShadowEffect>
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

    // A widget with a graphics effect repaints the bounding rectangle of what
    // needs painting in it: two fields of a card repainted together take the
    // card's background between them along, and that must end up dimmed too.
    void cardsWithEffectsUnderItStayDimmed()
    {
        QWidget window;
        window.resize(400, 300);
        window.setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
        auto *page = new QWidget(&window);
        page->setGeometry(0, 0, 400, 300);
        auto *card = new QWidget(page);
        card->setGeometry(40, 40, 300, 120);
        card->setAutoFillBackground(true);
        auto *shadow = new QGraphicsDropShadowEffect(card);
        shadow->setBlurRadius(10);
        shadow->setOffset(2, 2);
        card->setGraphicsEffect(shadow);
        auto *first = new QLabel(QStringLiteral("14"), card);
        first->setGeometry(10, 40, 40, 30);
        auto *second = new QLabel(QStringLiteral("32"), card);
        second->setGeometry(200, 40, 40, 30);
        auto *overlay = new TranslucentWindow(&window);
        overlay->move(0, 0);
        overlay->show();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY_WITH_TIMEOUT(!shown(&window).isNull(), 5000);
        const QImage still = shown(&window);
        const QPoint between(40 + 120, 40 + 55);
        QVERIFY2(qAbs(qRed(still.pixel(between)) - 89) <= 1, qPrintable(QString::number(qRed(still.pixel(between)))));

        PaintCounter counter;
        second->installEventFilter(&counter);
        for (int repaint = 1; repaint <= 3; ++repaint) {
            first->update();
            second->update();
            QTRY_VERIFY_WITH_TIMEOUT(counter.paints >= repaint, 5000);
            // Once the window has painted what it was asked to.
            QTRY_COMPARE_WITH_TIMEOUT(qRed(shown(&window).pixel(between)), qRed(still.pixel(between)), 5000);
            QVERIFY(shown(&window) == still);
        }
    }

    // Dialogs open inside one another over the one overlay: each caller
    // hides it when its own dialog closes, and the overlay stays while any
    // dialog of the window is still shown.
    void staysWhileAnyDialogIsShown()
    {
        QWidget window;
        window.resize(400, 300);
        auto *overlay = new TranslucentWindow(&window);
        const auto dialogOf = [&window] {
            auto *dialog = new QDialog(&window);
            dialog->setWindowFlags(Qt::FramelessWindowHint);
            return dialog;
        };
        QDialog *outer = dialogOf();
        QDialog *inner = dialogOf();
        connect(outer, &QDialog::finished, overlay, &QWidget::hide);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        overlay->showOverlay();
        outer->show();
        overlay->showOverlay();
        inner->show();
        inner->close();
        overlay->hide();
        QVERIFY(overlay->isVisible());
        outer->close();
        QVERIFY(!overlay->isVisible());

        // A hide asked for while a dialog is up follows it when it closes...
        overlay->showOverlay();
        outer->show();
        overlay->hide();
        QVERIFY(overlay->isVisible());
        outer->hide();
        QVERIFY(!overlay->isVisible());

        // ...unless the overlay was shown again meanwhile.
        overlay->showOverlay();
        outer->show();
        overlay->hide();
        overlay->showOverlay();
        outer->hide();
        QVERIFY(overlay->isVisible());
        overlay->hide();
        QVERIFY(!overlay->isVisible());
    }
};

QTEST_MAIN(TranslucentWindowTest)
#include "tst_translucentwindow.moc"
