// The main window's thin scroll bars (a few pixels wide, as their scroll
// areas' sheets make them) have no arrow buttons: where a sheet styles a bar
// but not its buttons, Qt squeezes them into its ends as a dark corner mark.
#include "ui_mainwindow.h"

#include "resources/initresources.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QtTest>

namespace {

// Thinner than this, a bar has no room for arrow buttons.
const int thinBar = 8;

// Whether every pixel of the block is of one colour.
bool isPlain(const QImage &image, const QRect &block)
{
    const QRgb first = image.pixel(block.topLeft());
    for (int y = block.top(); y <= block.bottom(); ++y) {
        for (int x = block.left(); x <= block.right(); ++x) {
            if (image.pixel(x, y) != first)
                return false;
        }
    }
    return true;
}

} // namespace

class ThinScrollBarsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initTarveloResources();
        ui.setupUi(&window);
    }

    void thinBarsHaveNoArrowButtons()
    {
        QStringList failures;
        int thinBars = 0;
        for (QAbstractScrollArea *area : window.findChildren<QAbstractScrollArea *>()) {
            QScrollBar *bar = area->verticalScrollBar();
            bar->ensurePolished();
            const int width = bar->sizeHint().width();
            if (width >= thinBar)
                continue;
            ++thinBars;
            // The handle in the middle, both ends of the groove free.
            bar->setRange(0, 1000);
            bar->setPageStep(10);
            bar->setValue(500);
            bar->resize(width, 300);
            QImage image(bar->size(), QImage::Format_RGB32);
            image.fill(Qt::white);
            bar->render(&image);
            const int end = qMin(width, 6);
            const QRect top(0, 0, width, end);
            const QRect bottom(0, bar->height() - end, width, end);
            if (!isPlain(image, top) || !isPlain(image, bottom))
                failures << QStringLiteral("%1 (%2 px): a mark at an end of its bar").arg(area->objectName()).arg(width);
        }
        QVERIFY2(thinBars >= 4, qPrintable(QString::number(thinBars)));
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1String("; "))));
    }

private:
    QMainWindow window;
    Ui_MainWindow ui;
};

QTEST_MAIN(ThinScrollBarsTest)
#include "tst_thinscrollbars.moc"
