// The measure behind the text walk: which texts it finds too wide or too tall
// for their widgets, on small widgets with the forms' fonts.

#include "textfit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Bare declarations with a closing semicolon, so that a row can append more of them, such as a
// padding. A sheet with selectors cannot be extended this way, so the rounded combo box rows spell
// theirs out in full.
const QString arial17 = QStringLiteral("font: 17px \"Arial\";");

// "Направление:" in 17 px Arial: 110.9 px of advance; its ink runs from 1
// to 109.9.
const QString direction = QStringLiteral("Направление:");

// Builds the parentless widget a row of clips_data() asks for; the caller owns it. An unknown kind
// gives nullptr, which clips() turns into a failure.
QWidget *makeWidget(const QString &kind, const QString &text)
{
    // The prefix alone chooses a label, and the rest of the kind sets one property. A new label
    // variant needs its own branch here, or it is tested as a plain label.
    if (kind.startsWith(QLatin1String("label"))) {
        auto *label = new QLabel(text);
        if (kind == QLatin1String("label right"))
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (kind == QLatin1String("label centred"))
            label->setAlignment(Qt::AlignCenter);
        if (kind == QLatin1String("label wrapped"))
            label->setWordWrap(true);
        if (kind == QLatin1String("label rich"))
            label->setTextFormat(Qt::RichText);
        return label;
    }
    if (kind == QLatin1String("push button"))
        return new QPushButton(text);
    if (kind == QLatin1String("check box"))
        return new QCheckBox(text);
    if (kind == QLatin1String("radio button"))
        return new QRadioButton(text);
    if (kind == QLatin1String("group box"))
        return new QGroupBox(text);
    if (kind == QLatin1String("combo box")) {
        auto *combo = new QComboBox;
        // The tested text is the second item, so "ok" stays the current one. A row expecting
        // "wide" therefore passes only if items that are not selected are measured too.
        combo->addItems({QStringLiteral("ok"), text});
        return combo;
    }
    return nullptr;
}

} // namespace

// Qt Test runs each private slot as a test and feeds a slot from the one of the same name ending
// in _data. The widgets are never shown: they are measured from their size, sheet and content.
class TextFitTest : public QObject
{
    Q_OBJECT

private slots:
    // Many rows come in pairs, one size just too small and one just large enough, which pins the
    // limit from both sides. The numbers hold for the 17 px font above, so changing the font means
    // working them out again.
    void clips_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("expected");   // "" fits, "wide" or "tall"

        QTest::newRow("label short of its caption") << "label" << arial17 << direction << QSize(105, 21) << "wide";
        // Ink decides, not advance: the text starts at the left edge and its ink ends at 109.9, so
        // 110 px is enough although the advance of 110.9 is not covered.
        QTest::newRow("label up to its ink") << "label" << arial17 << direction << QSize(110, 21) << "";
        // Right-aligned, the advance ends at the right edge: the ink needs 110 px.
        QTest::newRow("right-aligned label short") << "label right" << arial17 << direction << QSize(108, 21)
                                                   << "wide";
        // With the advance ending at 110, the text starts at -0.9 and its ink at about 0.1, just
        // inside. At 108 px the ink would start at -1.9 and lose its left edge.
        QTest::newRow("right-aligned label up to its ink") << "label right" << arial17 << direction
                                                           << QSize(110, 21) << "";
        // Centring spreads the excess: the text starts at about -5.5, so ink is lost on both
        // sides.
        QTest::newRow("centred label") << "label centred" << arial17 << direction << QSize(100, 21) << "wide";
        // 115 px would hold the caption, but the padding leaves 100 for 109.9 of ink.
        QTest::newRow("padding takes room") << "label" << arial17 + QStringLiteral("padding-left: 15px;") << direction
                                            << QSize(115, 21) << "wide";
        // The first line fits and the height is ample, so only a measure that looks at the second
        // line finds this one.
        QTest::newRow("each line of several") << "label" << arial17 << QStringLiteral("Тип\nНаправление:")
                                              << QSize(105, 45) << "wide";
        QTest::newRow("two lines in one line's height") << "label" << arial17 << QStringLiteral("Состояние при\nвключении:")
                                                        << QSize(130, 24) << "tall";
        // Two lines of 19 px make 38, yet 37 is enough, because the height is also judged by ink.
        QTest::newRow("two lines at full height") << "label" << arial17 << QStringLiteral("Состояние при\nвключении:")
                                                  << QSize(130, 37) << "";
        // One line's descenders: a 17 px line is 19 px, its ink 18 px when centred.
        QTest::newRow("one line lower than its ink") << "label" << arial17 << QStringLiteral("Управление потоком:")
                                                     << QSize(193, 16) << "tall";
        QTest::newRow("one line at its ink's height") << "label" << arial17 << QStringLiteral("Управление потоком:")
                                                      << QSize(193, 20) << "";
        // The same 16 px that is too low for the descenders above is enough here, as capitals have
        // none.
        QTest::newRow("capitals need less") << "label" << arial17 << QStringLiteral("DCD") << QSize(51, 16) << "";
        // Wrapping turns a lack of width into a lack of height: 40 px holds two 19 px lines, and
        // at 150 px wide this text needs more.
        QTest::newRow("wrapped label lacking lines")
                << "label wrapped" << arial17 << QStringLiteral("Время захвата порта, мс, и ограничение пакета")
                << QSize(150, 40) << "tall";
        QTest::newRow("wrapped label with its lines")
                << "label wrapped" << arial17 << QStringLiteral("Время захвата порта, мс, и ограничение пакета")
                << QSize(150, 80) << "";
        QTest::newRow("rich text") << "label rich" << arial17 << QStringLiteral("<b>Направление:</b>")
                                   << QSize(100, 21) << "wide";
        // The "&" only marks the shortcut letter. Counted as a character, it would make the text
        // too wide for 28 px.
        QTest::newRow("mnemonic mark not drawn") << "push button" << arial17 + QStringLiteral("border: none;")
                                                 << QStringLiteral("&OK") << QSize(28, 21) << "";
        QTest::newRow("push button") << "push button" << arial17 + QStringLiteral("border: none;") << direction
                                     << QSize(100, 30) << "wide";
        // 125 px less 23 of padding leaves 102, short of the 109.9 the ink needs.
        QTest::newRow("push button padding") << "push button"
                                             << arial17 + QStringLiteral("border: none; padding-right: 23px;")
                                             << direction << QSize(125, 30) << "wide";
        // The caption alone would fit in 115 px; the indicator and the gap after it take the room
        // away.
        QTest::newRow("check box beside its indicator") << "check box" << arial17 << direction << QSize(115, 24)
                                                        << "wide";
        QTest::newRow("check box with room") << "check box" << arial17 << direction << QSize(160, 24) << "";
        QTest::newRow("radio button") << "radio button" << arial17 << direction << QSize(115, 24) << "wide";
        QTest::newRow("group box title") << "group box" << arial17 << direction << QSize(90, 60) << "wide";
        QTest::newRow("combo box item beside the arrow") << "combo box" << arial17 + QStringLiteral("border: none;")
                                                         << direction << QSize(115, 24) << "wide";
        QTest::newRow("combo box with room") << "combo box" << arial17 + QStringLiteral("border: none;") << direction
                                             << QSize(160, 24) << "";
        // A rounded box draws its label four pixels in and stops it six short
        // of the arrow: "GPIO1" (52 px of ink) needs 78 px, not the 70 the
        // field alone would ask.
        const QString rounded = QStringLiteral(
                "QComboBox { border-radius: 2px; font: 17px \"Arial\"; background-color: rgb(226, 226, 226); }"
                "QComboBox:drop-down { border: none; } QComboBox:off { border: none; }");
        // 74 px lies between the two figures above, so this row fails if the measure asks for the
        // field alone.
        QTest::newRow("rounded box cuts its label short of the field") << "combo box" << rounded << "GPIO1"
                                                                       << QSize(74, 24) << "wide";
        QTest::newRow("rounded box with room for its label") << "combo box" << rounded << "GPIO1" << QSize(78, 24)
                                                             << "";
    }

    void clips()
    {
        QFETCH(QString, kind);
        QFETCH(QString, style);
        QFETCH(QString, text);
        QFETCH(QSize, size);
        QFETCH(QString, expected);

        std::unique_ptr<QWidget> widget(makeWidget(kind, text));
        QVERIFY(widget);
        widget->setObjectName(QStringLiteral("probe"));
        widget->setStyleSheet(style);
        widget->resize(size);
        const QVector<TextClip> clips = textClipsOf(widget.get());
        QString found;
        // Directions are joined, so a second clip gives a string such as "wide wide" that matches
        // no expected value. For a combo box this also proves that "ok" fits.
        for (const TextClip &clip : clips)
            found += (found.isEmpty() ? QString() : QStringLiteral(" ")) + clip.direction;
        QVERIFY2(found == expected, qPrintable(clips.isEmpty() ? QStringLiteral("no clip") : clips.first().describe()));
    }

    void comboBoxItemsAreNamed()
    {
        QComboBox combo;
        combo.setObjectName(QStringLiteral("comboBox_probe"));
        combo.setStyleSheet(arial17);
        combo.addItems({QStringLiteral("ok"), direction});
        combo.resize(60, 24);
        const QVector<TextClip> clips = textClipsOf(&combo);
        // A failed comparison leaves the test here, so first() below is not reached on an empty
        // list.
        QCOMPARE(clips.size(), 1);
        // The item number counts from 0 and follows the object name, so a report points at one
        // entry of the list.
        QCOMPARE(clips.first().widget, QStringLiteral("comboBox_probe[item 1]"));
        QCOMPARE(clips.first().text, direction);
    }

    // A tool button's default style shows only its icon, but falls back to the text while it has
    // none. The same button must therefore go from one clip to none once it gets an icon.
    void iconOnlyToolButtonShowsNoText()
    {
        QToolButton button;
        button.setText(direction);
        button.resize(21, 21);
        QCOMPARE(textClipsOf(&button).size(), 1);
        QPixmap picture(16, 16);
        picture.fill(Qt::red);
        button.setIcon(QIcon(picture));
        QVERIFY(textClipsOf(&button).isEmpty());
    }

    // A line edit with room for its deep letters, and a separator line that
    // starts over its last rows, as the forms put one under each field.
    void lettersUnderAWidgetAbove_data()
    {
        QTest::addColumn<QString>("sheet");      // the parent's sheet, which the line takes too
        QTest::addColumn<QRect>("line");          // in the parent, beside the edit at (10, 10, 190, 23)
        QTest::addColumn<bool>("lineAbove");     // created after the edit, so stacked above it
        QTest::addColumn<QString>("expected");   // "" or the covering widget's name

        // Without a selector the declaration reaches the child widgets too, which is what makes
        // the frame paint its whole rectangle white.
        const QString white = QStringLiteral("background-color: rgb(255, 255, 255);");
        // The frame from row 29: its white covers the edit's rows 29 to 32,
        // where "_gjpqy" reach; its line is drawn at row 36.
        QTest::newRow("white frame over the deep letters") << white << QRect(5, 29, 200, 15) << true
                                                           << QStringLiteral("line");
        QTest::newRow("the same frame stacked below the edit") << white << QRect(5, 29, 200, 15) << false << QString();
        // The edit ends at row 32 (10 + 23 - 1), so a frame from row 34 does not touch it.
        QTest::newRow("the frame below the edit's letters") << white << QRect(5, 34, 200, 5) << true << QString();
        // Without a background the frame draws only its line, in the middle of rows 29 to 43,
        // which is below the edit.
        QTest::newRow("a frame that paints nothing there") << QString() << QRect(5, 29, 200, 15) << true << QString();
    }

    void lettersUnderAWidgetAbove()
    {
        QFETCH(QString, sheet);
        QFETCH(QRect, line);
        QFETCH(bool, lineAbove);
        QFETCH(QString, expected);

        QWidget root;
        root.setStyleSheet(sheet);
        root.resize(220, 60);
        // Called either before or after the edit is created: siblings stack in order of creation,
        // so the moment of the call decides which one lies on top.
        auto makeLine = [&] {
            auto *frame = new QFrame(&root);
            frame->setObjectName(QStringLiteral("line"));
            frame->setFrameShape(QFrame::HLine);
            frame->setFrameShadow(QFrame::Sunken);
            frame->setGeometry(line);
        };
        if (!lineAbove)
            makeLine();
        auto *edit = new QLineEdit(QStringLiteral("OrvMi.A_B"), &root);
        edit->setObjectName(QStringLiteral("lineEdit_probe"));
        edit->setFrame(false);
        // The edit's own sheet adds the font, while the background still comes from the parent's
        // sheet.
        edit->setStyleSheet(QStringLiteral("QLineEdit { font: 17px \"Arial\"; }"));
        edit->setGeometry(10, 10, 190, 23);
        if (lineAbove)
            makeLine();

        QString found;
        for (const TextClip &clip : textClipsOf(edit)) {
            // A clip in any other direction fails at once, so the edit itself must have room for
            // its text and only the covering is tested.
            QVERIFY2(clip.direction == QLatin1String("covered"), qPrintable(clip.describe()));
            found = clip.coveredBy;
        }
        // With no clip, found stays a null string, which compares equal to the empty one expected.
        QCOMPARE(found, expected);
    }

    // The label sits inside the skipped widget and is not named itself, so the second check proves
    // that skipping a widget skips its children too. The first check shows there was a clip to
    // skip.
    void walkSkipsWhatItIsTold()
    {
        QWidget root;
        auto *inner = new QWidget(&root);
        auto *clipped = new QLabel(direction, inner);
        clipped->setStyleSheet(arial17);
        clipped->resize(50, 21);
        QCOMPARE(textClipsBelow(&root).size(), 1);
        QVERIFY(textClipsBelow(&root, {inner}).isEmpty());
    }
};

// Supplies a main() with a QApplication, which must exist before any widget is made. The include
// after it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TextFitTest)
#include "tst_textfit.moc"
