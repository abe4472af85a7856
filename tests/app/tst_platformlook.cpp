// The look the programs take from their style where the forms' sheets leave
// it open, measured in pixels as the user sees it: cards one even white with
// their labels, lists that drop below their field and mnemonics hidden until
// Alt. The programs' style is in force here as in the programs (programfonts).

#include "app/platformlook.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QToolButton>
#include <QtTest>

namespace {

// A sheet without a selector holds for the widget and for everything inside it, so the page's tint
// also reaches the card and the label unless their own sheets or the style say otherwise.
const char pageSheet[] = "background-color: rgb(240, 252, 254);";
const char cardSheet[] = "background-color: rgb(255, 255, 255);";
const char labelSheet[] = "font: 17px \"Arial\"; color: rgb(51, 51, 51);";
const char comboSheet[] =
        "QComboBox { background: none; border-radius: 2px; background-repeat: none; font: 17px \"Arial\"; "
        "selection-background-color : rgb(114, 173, 224); background-color: rgb(226, 226, 226); }"
        "QComboBox:down-arrow { image: url(:/resources/images/arrow_down_for_combobox.png); }"
        "QComboBox:drop-down { background-color: rgb(255, 255, 255); border: none; }"
        "QComboBox QAbstractItemView { background: white; border: 1px solid gray; border-color: rgb(207, 207, 207); }"
        "QComboBox:off { border: none; }";
const char buttonSheet[] =
        "QToolButton { font: 18px \"Arial\"; background-color: rgb(0, 112, 202); color: rgb(51, 51, 51); "
        "background: none; border: none; background-repeat: none; }";

// Writes a pixel the way the sheets do, so that a failure message can be held against them:
// qRgb(240, 252, 254) becomes "rgb(240, 252, 254)".
QString rgb(QRgb pixel)
{
    return QStringLiteral("rgb(%1, %2, %3)").arg(qRed(pixel)).arg(qGreen(pixel)).arg(qBlue(pixel));
}

// Renders the widget with its children into an image. RGB32 has no transparency and pixel() gives
// it back as opaque, so its values compare directly with those of qRgb().
QImage drawn(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class PlatformLookTest : public QObject
{
    Q_OBJECT

private slots:
    void theApplicationHasThePlatformStyle()
    {
        // The cast gives null for any other class, so the application's style object must itself
        // be a PlatformStyle; a different style wrapped around one would fail.
        QVERIFY(dynamic_cast<PlatformStyle *>(qApp->style()));
    }

    void cardsAreOneWhiteWithTheirLabels_data()
    {
        QTest::addColumn<bool>("flat");
        QTest::newRow("card") << false;
        QTest::newRow("flat card") << true;
    }

    // Puts a label in a white card on a tinted page and reads single pixels of the drawn page. A
    // frame, a margin or a label background that lets the tint through shows as a pixel that is
    // not white.
    void cardsAreOneWhiteWithTheirLabels()
    {
        QFETCH(bool, flat);
        QWidget page;
        page.setStyleSheet(QLatin1String(pageSheet));
        page.resize(400, 200);
        auto *card = new QGroupBox(&page);
        card->setStyleSheet(QLatin1String(cardSheet));
        card->setFlat(flat);
        // On the page the card covers x 20 to 319 and y 20 to 169. The point (318, 22) is thus one
        // pixel from its right edge and two from its top, where a frame would be drawn.
        card->setGeometry(20, 20, 300, 150);
        auto *label = new QLabel(QStringLiteral("Время модема:"), card);
        label->setStyleSheet(QLatin1String(labelSheet));
        // Relative to the card, so on the page the label covers x 32 to 294 and y 30 to 60. The
        // point (280, 35) lies in it, to the right of its text, and (30, 58) just left of it.
        label->setGeometry(12, 10, 263, 31);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));

        const QImage image = drawn(&page);
        const QRgb white = qRgb(255, 255, 255);
        // Inside the card away from the label, at its edges, and the label's own background.
        for (const QPoint &at : {QPoint(160, 120), QPoint(22, 160), QPoint(318, 22), QPoint(30, 58), QPoint(280, 35)})
            QVERIFY2(image.pixel(at) == white, qPrintable(QStringLiteral("%1,%2 is %3").arg(at.x()).arg(at.y()).arg(rgb(image.pixel(at)))));
    }

    // Opens the list once with room beneath the field and once without, and compares the two
    // rectangles in screen coordinates. The second case makes sure that the list goes above the
    // field rather than over it or off the screen.
    void listsDropBelowTheirField()
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget window;
        window.setStyleSheet(QLatin1String(cardSheet));
        window.resize(300, 80);
        auto *combo = new QComboBox(&window);
        combo->setStyleSheet(QLatin1String(comboSheet));
        combo->setGeometry(20, 20, 200, 31);
        combo->addItems({QStringLiteral("Билайн"), QStringLiteral("МТС"), QStringLiteral("Мегафон"), QStringLiteral("Tele2")});
        combo->setCurrentIndex(2);   // Fusion put the list over the field so that this item sat on it

        struct Case { const char *name; QPoint windowAt; bool below; };
        // In the second case the window starts 90 pixels above the bottom of the usable screen.
        // The field begins 20 further down and is 31 high, which leaves at most 40 pixels below
        // it, too few for four items.
        const Case cases[] = {
                {"room below", screen.topLeft() + QPoint(40, 40), true},
                {"at the screen's foot", QPoint(screen.left() + 40, screen.bottom() - 90), false},
        };
        for (const Case &place : cases) {
            window.move(place.windowAt);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            combo->showPopup();
            // The view sits inside a popup window of its own, and it is that window's place on the
            // screen that counts.
            QWidget *list = combo->view()->window();
            QTRY_VERIFY_WITH_TIMEOUT(list->isVisible(), 5000);
            // bottom() is the last row inside a rectangle, top + height - 1. A field with its top
            // at 100 and a height of 31 has its bottom at 130, so a list whose top is 130 still
            // passes.
            const QRect field(combo->mapToGlobal(QPoint(0, 0)), combo->size());
            const QRect shown = list->geometry();
            // Qt lays the list's edge on the field's last (or first) row.
            const QString where = QStringLiteral("%1: list %2..%3, field %4..%5")
                                          .arg(QLatin1String(place.name)).arg(shown.top()).arg(shown.bottom())
                                          .arg(field.top()).arg(field.bottom());
            if (place.below)
                QVERIFY2(shown.top() >= field.bottom(), qPrintable(where));
            else
                QVERIFY2(shown.bottom() <= field.top(), qPrintable(where));
            // The list has to be gone before the window moves, or the next round would find it
            // visible at its old place.
            combo->hidePopup();
            QTRY_VERIFY_WITH_TIMEOUT(!list->isVisible(), 5000);
        }
    }

    // Checks the style's answer and the drawn button side by side, before, during and after Alt is
    // held. The hint alone would not prove that the drawing follows it.
    void mnemonicsAreHiddenUntilAlt()
    {
        QWidget window;
        window.setStyleSheet(QLatin1String(cardSheet));
        auto *button = new QToolButton(&window);
        button->setStyleSheet(QLatin1String(buttonSheet));
        button->setText(QStringLiteral("&OK"));
        button->setGeometry(10, 10, 45, 24);
        window.resize(80, 50);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QStyle *style = qApp->style();

        // The hint is asked for the button while the key goes to its window, so the state has to
        // reach the one from the other.
        QCOMPARE(style->styleHint(QStyle::SH_UnderlineShortcut, nullptr, button), 0);
        // Kept as the reference for both later pictures: the one under Alt must differ from it,
        // the one after the release must equal it.
        const QImage plain = drawn(button);
        QTest::keyPress(&window, Qt::Key_Alt);
        QCOMPARE(style->styleHint(QStyle::SH_UnderlineShortcut, nullptr, button), 1);
        const QImage underlined = drawn(button);
        QTest::keyRelease(&window, Qt::Key_Alt, Qt::AltModifier);
        QCOMPARE(style->styleHint(QStyle::SH_UnderlineShortcut, nullptr, button), 0);
        // The underline is the only difference, and it goes with the key.
        QVERIFY(plain != underlined);
        QCOMPARE(drawn(button), plain);
    }
};

QTEST_MAIN(PlatformLookTest)
#include "tst_platformlook.moc"
