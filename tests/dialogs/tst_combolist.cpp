// The open list of a styled combo box: rows of 30 pixels, and a list at least
// as wide as its widest item (and its scroll bar), never narrower than its box.
#include "dialogs/combolist.h"
#include "resources/initresources.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollBar>
#include <QtTest>

#include <memory>

namespace {

// The settings dialogs' grey sheet.
const char greySheet[] =
        "* { background-image: none; border-radius: 2px; font: 17px \"Arial\"; color: rgb(0, 0, 0); "
        "selection-background-color: rgb(114, 173, 224); background-color: rgb(226, 226, 226); }\n"
        "QComboBox:on { border-bottom-left-radius: 0px; border-bottom-right-radius: 0px; }\n"
        "QComboBox:off { border: none; }\n"
        "QComboBox QAbstractItemView { background-color: rgb(255, 255, 255); border: 1px solid rgb(207, 207, 207); }\n"
        "QComboBox::down-arrow { image: url(:/resources/images/arrow_down_for_combobox.png); }\n"
        "QComboBox::drop-down { border: none; background-color: rgb(255, 255, 255); }\n";

} // namespace

class ComboListTest : public QObject
{
    Q_OBJECT

private:
    QWidget m_window;

    QComboBox *styledCombo(const QStringList &items, int width)
    {
        auto *combo = new QComboBox(&m_window);
        combo->setStyleSheet(QLatin1String(greySheet));
        combo->addItems(items);
        combo->setGeometry(20, 20, width, 26);
        styleComboList(combo);
        return combo;
    }

    static QWidget *list(QComboBox *combo) { return combo->view()->window(); }

    // The rows' room: the view's width less its scroll bar when it shows one.
    static int rowRoom(QComboBox *combo)
    {
        QAbstractItemView *view = combo->view();
        return view->visualRect(combo->model()->index(0, 0)).width();
    }

    static int widestText(QComboBox *combo)
    {
        int widest = 0;
        for (int i = 0; i < combo->count(); ++i)
            widest = qMax(widest, combo->view()->fontMetrics().horizontalAdvance(combo->itemText(i)));
        return widest;
    }

private slots:
    void initTestCase()
    {
        initTarveloResources();
        m_window.resize(600, 400);
        m_window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_window));
    }

    void rowsAreThirtyPixelsHigh()
    {
        QComboBox *combo = styledCombo({QStringLiteral("нет"), QStringLiteral("четный"), QStringLiteral("нечетный")}, 91);
        combo->showPopup();
        QTRY_VERIFY_WITH_TIMEOUT(list(combo)->isVisible(), 30000);
        for (int row = 0; row < combo->count(); ++row)
            QCOMPARE(combo->view()->visualRect(combo->model()->index(row, 0)).height(), 30);
        combo->hidePopup();
        // Styled again, as after a change of language, the rows keep their height.
        styleComboList(combo);
        combo->showPopup();
        QCOMPARE(combo->view()->visualRect(combo->model()->index(2, 0)).height(), 30);
        combo->hidePopup();
        delete combo;
    }

    void listIsAsWideAsItsWidestItem_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("boxWidth");
        // The parity box with seven data bits: its longest word was cut.
        QTest::newRow("longer than the box")
                << QStringList{QStringLiteral("нет"), QStringLiteral("четный"), QStringLiteral("нечетный")} << 91;
        QTest::newRow("short items") << QStringList{QStringLiteral("7"), QStringLiteral("8")} << 91;
        QStringList many;
        for (int i = 0; i < 30; ++i)
            many << QStringLiteral("Номер телефона %1").arg(i + 1);
        QTest::newRow("with a scroll bar") << many << 120;
    }

    void listIsAsWideAsItsWidestItem()
    {
        QFETCH(QStringList, items);
        QFETCH(int, boxWidth);
        QComboBox *combo = styledCombo(items, boxWidth);
        combo->showPopup();
        QTRY_VERIFY_WITH_TIMEOUT(list(combo)->isVisible(), 30000);
        QVERIFY(list(combo)->width() >= boxWidth);
        // The item view's own text margins on both sides of the widest text.
        // The list window takes its new width at once; its view as the
        // window system reports the change.
        QTRY_VERIFY_WITH_TIMEOUT(rowRoom(combo) >= widestText(combo) + 6, 30000);
        if (items.size() > combo->maxVisibleItems()) {
            QScrollBar *bar = combo->view()->verticalScrollBar();
            if (bar->isVisible())
                QVERIFY(combo->view()->viewport()->width() >= widestText(combo) + 6);
        }
        combo->hidePopup();
        delete combo;
    }
};

QTEST_MAIN(ComboListTest)
#include "tst_combolist.moc"
