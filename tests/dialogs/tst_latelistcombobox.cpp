// A combo box that builds its open list when first opened: the list waits,
// and once opened it is the list a plain combo box of the same look shows.
#include "dialogs/combolist.h"
#include "dialogs/latelistcombobox.h"
#include "resources/initresources.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QtTest>

#include <memory>

namespace {

// The universal selector gives the font to the list window and its view as well as to the box, so
// a list polished without this sheet differs from the plain one in its font strings, and in its
// row heights where the fonts differ in height.
const char greySheet[] =
        "* { background-image: none; border-radius: 2px; font: 17px \"Arial\"; color: rgb(0, 0, 0); "
        "selection-background-color: rgb(114, 173, 224); background-color: rgb(226, 226, 226); }\n"
        "QComboBox:off { border: none; }\n"
        "QComboBox QAbstractItemView { background-color: rgb(255, 255, 255); border: 1px solid rgb(207, 207, 207); }\n";

// Only the font size matters to the tests that set this: 25 pixels against 17 in the grey sheet,
// so a list or size hint still built on the earlier font can be told apart.
const char largerSheet[] = "* { font: 25px \"Arial\"; color: rgb(0, 0, 0); }";

// The built list window of a combo box, or none.
QWidget *builtList(const QComboBox *combo)
{
    // Only the children already there are searched. Asking the box for its view() would make a
    // plain QComboBox build the list, and so spoil the check. The line edit of an editable box is
    // a child widget too, but not a window, so it is passed over.
    for (QObject *child : combo->children()) {
        if (child->isWidgetType() && static_cast<QWidget *>(child)->isWindow())
            return static_cast<QWidget *>(child);
    }
    return nullptr;
}

// Values are copied out while the list is open, so the two boxes can be compared after both lists
// are hidden. A default-made one, with an empty font, means the list never opened.
struct OpenList
{
    QString font;
    QString viewFont;
    QSize size;
    QList<int> rowHeights;
    QRgb viewBase = 0;
    Qt::WindowFlags flags;
    bool listEnabled = false;
    bool viewEnabled = false;
};

// Opens the list, measures it and hides it again, so the next box opens with no other popup in its
// way.
OpenList openedList(QComboBox *combo)
{
    // The popup is asked for before view(), so that it is the opening, not the later question
    // about the view, that builds a late list.
    combo->showPopup();
    QAbstractItemView *view = combo->view();
    // After five seconds without a visible list the default OpenList goes back, and its empty font
    // tells the caller so.
    if (!QTest::qWaitFor([view] { return view->window()->isVisible(); }, 5000))
        return {};
    // Layout and style events still queued are handled first, since they can change the sizes read
    // below.
    QCoreApplication::processEvents();
    OpenList list;
    list.font = view->window()->font().toString();
    list.viewFont = view->font().toString();
    list.size = view->window()->size();
    for (int row = 0; row < combo->count(); ++row)
        list.rowHeights << view->visualRect(combo->model()->index(row, 0)).height();
    list.viewBase = view->palette().color(QPalette::Base).rgb();
    list.flags = view->window()->windowFlags();
    list.listEnabled = view->window()->isEnabled();
    list.viewEnabled = view->isEnabled();
    combo->hidePopup();
    return list;
}

} // namespace

class LateListComboBoxTest : public QObject
{
    Q_OBJECT

private:
    // Owns both boxes as their parent. The two plain pointers below are valid only from showPair()
    // until cleanup() resets the window.
    std::unique_ptr<QWidget> m_window;
    QComboBox *m_plain = nullptr;
    LateListComboBox *m_late = nullptr;

    // Gives both boxes the same calls in the same order, so a difference found later comes from
    // the late building and not from the set-up. They stand one under the other, at y 20 and 80.
    void showPair(const QString &sheet, bool editable, bool styleLists)
    {
        m_window = std::make_unique<QWidget>();
        m_window->resize(500, 300);
        m_plain = new QComboBox(m_window.get());
        m_late = new LateListComboBox(m_window.get());
        int y = 20;
        for (QComboBox *combo : {m_plain, static_cast<QComboBox *>(m_late)}) {
            combo->setEditable(editable);
            combo->setStyleSheet(sheet);
            combo->addItems({QStringLiteral("нет"), QStringLiteral("четный"), QStringLiteral("нечетный")});
            combo->setGeometry(20, y, 120, 26);
            if (styleLists)
                styleComboList(combo, ListLook::Keep);
            y += 60;
        }
        // Showing the window polishes the boxes with their sheet. What a test changes after this
        // call therefore reaches boxes that are already styled.
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

private slots:
    void initTestCase() { initTarveloResources(); }
    void cleanup() { m_window.reset(); }

    void openListIsThePlainBoxsList_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<bool>("editable");
        QTest::addColumn<bool>("styleLists");
        QTest::addColumn<bool>("disable");
        const QString grey = QString::fromLatin1(greySheet);
        QTest::newRow("sheet with a font") << grey << false << false << false;
        QTest::newRow("sheet with a font, list styled") << grey << false << true << false;
        QTest::newRow("no sheet") << QString() << false << false << false;
        QTest::newRow("editable") << grey << true << true << false;
        // Qt hands the box's state to a list it built as the box was styled.
        QTest::newRow("disabled once styled") << grey << false << true << true;
    }

    void openListIsThePlainBoxsList()
    {
        QFETCH(QString, sheet);
        QFETCH(bool, editable);
        QFETCH(bool, styleLists);
        QFETCH(bool, disable);
        showPair(sheet, editable, styleLists);
        // The boxes are disabled only after they were shown, so the late list has to pick up a
        // state that was set before it existed.
        if (disable) {
            m_plain->setEnabled(false);
            m_late->setEnabled(false);
        }
        // An editable box is left out: nothing is claimed here about when its list is built, only
        // that the opened list matches.
        if (!editable)
            QVERIFY(!builtList(m_late));
        const OpenList plain = openedList(m_plain);
        const OpenList late = openedList(m_late);
        // Without this, two lists that both failed to open would compare equal in every field.
        QVERIFY(!plain.font.isEmpty());
        QCOMPARE(late.font, plain.font);
        QCOMPARE(late.viewFont, plain.viewFont);
        QCOMPARE(late.size, plain.size);
        QCOMPARE(late.rowHeights, plain.rowHeights);
        QCOMPARE(late.viewBase, plain.viewBase);
        QCOMPARE(late.flags, plain.flags);
        QCOMPARE(late.listEnabled, plain.listEnabled);
        QCOMPARE(late.viewEnabled, plain.viewEnabled);
        // The comparisons above only show that the boxes agree; this one fixes the value itself,
        // false in the disabled row and true in the others.
        QCOMPARE(late.listEnabled, !disable);
    }

    // A font that changes after the first polish, before the list is built,
    // reaches the list too.
    void fontChangedBeforeTheFirstOpening()
    {
        showPair(QString::fromLatin1(greySheet), false, true);
        for (QComboBox *combo : {m_plain, static_cast<QComboBox *>(m_late)})
            combo->setStyleSheet(QLatin1String(largerSheet));
        const OpenList plain = openedList(m_plain);
        const OpenList late = openedList(m_late);
        QCOMPARE(late.font, plain.font);
        // QFont::toString() writes the family, the point size and then the pixel size, as in
        // "Arial,-1,25,...", so ",25," finds the new pixel size.
        QVERIFY(late.font.contains(QLatin1String(",25,")));
        QCOMPARE(late.size, plain.size);
    }

    // A size hint taken before the font changes is thrown away with it.
    void sizeHintFollowsTheFont()
    {
        showPair(QString::fromLatin1(greySheet), false, false);
        // Asking for the hint here makes both boxes compute and keep one for the 17 pixel font.
        // Without it there would be no old hint to throw away.
        QCOMPARE(m_late->sizeHint(), m_plain->sizeHint());
        const QSize before = m_late->sizeHint();
        for (QComboBox *combo : {m_plain, static_cast<QComboBox *>(m_late)})
            combo->setStyleSheet(QLatin1String(largerSheet));
        QCOMPARE(m_late->sizeHint(), m_plain->sizeHint());
        QCOMPARE(m_late->minimumSizeHint(), m_plain->minimumSizeHint());
        QVERIFY(m_late->sizeHint().width() > before.width());
    }

    void setUpWaitsForTheList()
    {
        showPair(QString::fromLatin1(greySheet), false, false);
        QStringList steps;
        // The callbacks hold a reference to the local steps, so each must have run before this
        // test returns.
        LateListComboBox::whenListBuilt(m_late, [&steps](QComboBox *) { steps << QStringLiteral("first"); });
        LateListComboBox::whenListBuilt(m_late, [&steps](QComboBox *box) {
            steps << (builtList(box) ? QStringLiteral("second, built") : QStringLiteral("second, not built"));
        });
        QVERIFY(steps.isEmpty());
        QVERIFY(!builtList(m_late));
        // Asking for the list builds it and runs the waiting callbacks in the order they were
        // given. The second one already finds the list window among the children.
        QVERIFY(LateListComboBox::listOf(m_late));
        QCOMPARE(steps, (QStringList{QStringLiteral("first"), QStringLiteral("second, built")}));
        // With the list built nothing is left to wait for: the callback runs inside this call,
        // which is why the count is 3 on the next line.
        LateListComboBox::whenListBuilt(m_late, [&steps](QComboBox *) { steps << QStringLiteral("third"); });
        QCOMPARE(steps.size(), 3);
        // A plain combo box builds its list for it at once.
        LateListComboBox::whenListBuilt(m_plain, [&steps](QComboBox *) { steps << QStringLiteral("plain"); });
        QCOMPARE(steps.last(), QStringLiteral("plain"));
    }

    void openingBuildsTheList()
    {
        showPair(QString::fromLatin1(greySheet), false, true);
        QVERIFY(!builtList(m_late));
        m_late->showPopup();
        QVERIFY(builtList(m_late));
        QVERIFY(m_late->listBuilt());
        QTRY_VERIFY_WITH_TIMEOUT(m_late->view()->window()->isVisible(), 5000);
        QVERIFY(m_late->view()->window()->windowFlags().testFlag(Qt::FramelessWindowHint));
        m_late->hidePopup();
    }
};

QTEST_MAIN(LateListComboBoxTest)
#include "tst_latelistcombobox.moc"
