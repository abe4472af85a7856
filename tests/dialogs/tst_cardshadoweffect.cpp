// The kept drop shadow against Qt's own: the same pixels on the screen for
// opaque and translucent cards, through resizes and new sheets, and no
// rendering of the whole card again when only a widget above it changes.
#include "dialogs/cardshadoweffect.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QtTest>

namespace {

const QString opaqueSheet = QStringLiteral("background-color: rgb(255, 255, 255);");
const QString roundedSheet = QStringLiteral("background-color: rgb(255, 255, 255); border-radius: 9px;");

class PaintCounter : public QWidget
{
public:
    using QWidget::QWidget;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        ++paints;
        QPainter(this).fillRect(rect(), QColor(30, 90, 160));
    }
};

// A window with one card as the main window has them (a flat group box with a
// sheet, a label and a far corner inside), and a small label above the card.
class Scene
{
public:
    Scene(bool kept, const QString &sheet)
    {
        window.resize(320, 220);
        window.setStyleSheet(QStringLiteral("QWidget#scene { background-color: rgb(240, 252, 254); }"));
        window.setObjectName(QStringLiteral("scene"));
        window.setAttribute(Qt::WA_StyledBackground);
        card = new QGroupBox(&window);
        card->setFlat(true);
        card->setGeometry(30, 30, 220, 140);
        card->setStyleSheet(sheet);
        auto *text = new QLabel(QStringLiteral("Signal 17 dBm"), card);
        text->setGeometry(12, 10, 150, 24);
        farCorner = new PaintCounter(card);
        farCorner->setGeometry(180, 110, 30, 20);
        above = new QLabel(QStringLiteral("12%"), &window);
        above->setGeometry(20, 20, 60, 30);
        above->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
        QGraphicsDropShadowEffect *shadow = kept ? new CardShadowEffect(card) : new QGraphicsDropShadowEffect;
        shadow->setBlurRadius(7);
        shadow->setXOffset(1);
        shadow->setYOffset(0);
        card->setGraphicsEffect(shadow);
        window.show();
    }

    QImage screen()
    {
        window.repaint();
        return window.screen()->grabWindow(window.winId()).toImage();
    }

    QWidget window;
    QGroupBox *card;
    PaintCounter *farCorner;
    QLabel *above;
};

} // namespace

class CardShadowEffectTest : public QObject
{
    Q_OBJECT

private slots:
    // Steps after the first paint: "resize", "rounded", "opaque", "text".
    void samePixelsAsQtsShadow_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("keptAtTheEnd");
        QTest::newRow("opaque card") << opaqueSheet << QStringList() << true;
        QTest::newRow("translucent corners") << roundedSheet << QStringList() << false;
        QTest::newRow("resized") << opaqueSheet << QStringList{QStringLiteral("resize")} << true;
        QTest::newRow("made translucent") << opaqueSheet << QStringList{QStringLiteral("rounded")} << false;
        QTest::newRow("made opaque") << roundedSheet << QStringList{QStringLiteral("opaque")} << true;
        QTest::newRow("changed inside, then resized")
                << opaqueSheet << QStringList{QStringLiteral("text"), QStringLiteral("resize")} << true;
    }

    void samePixelsAsQtsShadow()
    {
        QFETCH(QString, sheet);
        QFETCH(QStringList, steps);
        QFETCH(bool, keptAtTheEnd);
        Scene plain(false, sheet);
        Scene kept(true, sheet);
        QVERIFY(QTest::qWaitForWindowExposed(&plain.window));
        QVERIFY(QTest::qWaitForWindowExposed(&kept.window));
        QCOMPARE(kept.screen(), plain.screen());
        for (const QString &step : steps) {
            for (Scene *scene : {&plain, &kept}) {
                if (step == QLatin1String("resize"))
                    scene->card->resize(200, 160);
                else if (step == QLatin1String("rounded"))
                    scene->card->setStyleSheet(roundedSheet);
                else if (step == QLatin1String("opaque"))
                    scene->card->setStyleSheet(opaqueSheet);
                else
                    scene->card->findChild<QLabel *>()->setText(QStringLiteral("Signal 23 dBm, registered"));
            }
            QVERIFY2(kept.screen() == plain.screen(), qPrintable(step));
        }
        QCOMPARE(static_cast<CardShadowEffect *>(kept.card->graphicsEffect())->usesKeptShadow(), keptAtTheEnd);
    }

    // A widget above the card repaints (a progress step over a page): Qt's
    // shadow renders the whole card again, the kept one only what lies under it.
    void repaintAboveRendersOnlyWhatLiesUnder_data()
    {
        QTest::addColumn<bool>("kept");
        QTest::addColumn<bool>("farCornerPainted");
        QTest::newRow("Qt's shadow") << false << true;
        QTest::newRow("kept shadow") << true << false;
    }

    void repaintAboveRendersOnlyWhatLiesUnder()
    {
        QFETCH(bool, kept);
        QFETCH(bool, farCornerPainted);
        Scene scene(kept, opaqueSheet);
        QVERIFY(QTest::qWaitForWindowExposed(&scene.window));
        scene.screen();
        const int before = scene.farCorner->paints;
        for (int step = 13; step < 23; ++step) {
            scene.above->setText(QString::number(step) + QLatin1Char('%'));
            scene.above->repaint();
        }
        QCOMPARE(scene.farCorner->paints > before, farCornerPainted);
    }
};

QTEST_MAIN(CardShadowEffectTest)
#include "tst_cardshadoweffect.moc"
