/*
 * Supplies the window's Qt style sheets as text. A combo-box sheet is assembled: a recipe names
 * its pieces in order, piece() turns each name into CSS, and combo() joins them into an array that
 * is built on the first call and then kept. The other sheets are finished literals that need no
 * set-up. The two shadow functions differ from both, because they compute a new string from the
 * caller's coordinates on every call. The only state is the array inside combo(), which nothing
 * changes once it is built.
 */
#include "stylesheets.h"

#include <array>
#include <initializer_list>

namespace StyleSheets {

namespace {

// Ties one Piece to its CSS. The key is stored in the row, so rows may stand in any order; piece()
// searches by it and takes the first match.
struct PieceText
{
    Piece piece;
    // Holds whole rules with their closing brace. Nothing separates the pieces when they are
    // joined, so a text that ended inside a rule would swallow the start of the next piece.
    const char *text;
};

// Within one rule the later declaration wins, and the texts rely on it: the bases start with
// "background: none" and set background-color after it, and View draws its border in rgb(207, 207,
// 207) although "1px solid gray" comes first. The bases select "*", so they reach the popup list
// and the tool tip too. A type selector outranks "*", so the View and tip pieces override them
// there: Combo::Grey has a 17px base but a 13px tip.
const PieceText pieceTexts[] = {
    {Piece::Base13,
     "*{\tbackground: none;border-radius: 2px;background-repeat: none;font: 13px \"Arial\";color: rgb(0, 0, 0);"
     "selection-background-color : rgb(114, 173, 224);background-color: rgb(255, 255, 255);}"},
    {Piece::Base15,
     "*{\tbackground: none;border-radius: 2px;background-repeat: none;font: 15px \"Arial\";color: rgb(0, 0, 0);"
     "selection-background-color : rgb(114, 173, 224);background-color: rgb(255, 255, 255);}"},
    {Piece::Base17Grey,
     "*{\tbackground: none;border-radius: 2px;background-repeat: none;font: 17px \"Arial\";color: rgb(0, 0, 0);"
     "selection-background-color : rgb(114, 173, 224);background-color: rgb(226, 226, 226);}"},
    {Piece::Base17White,
     "*{background: none;border-radius: 2px;background-repeat: none;font: 17px \"Arial\";color: rgb(0, 0, 0);"
     "selection-background-color : rgb(114, 173, 224);background-color: rgb(255, 255, 255);}"},
    {Piece::DisabledFilled, "QComboBox:disabled {color: rgb(204, 204, 204);background-color: rgb(245, 245, 245);}"},
    {Piece::DisabledPlain, "QComboBox:disabled {color: rgb(204, 204, 204);}"},
    {Piece::On, "QComboBox:on {border-bottom-left-radius: 0px;border-bottom-right-radius: 0px;}"},
    {Piece::Off, "QComboBox:off {border: none;}"},
    {Piece::View,
     "QComboBox QAbstractItemView {border-bottom-right-radius: 2px;border-bottom-left-radius: 2px;"
     "background: white;border: 1px solid gray;border-color: rgb(207, 207, 207);}"},
    {Piece::Arrow, "QComboBox::down-arrow {image: url(:/resources/images/arrow_down_for_combobox.png);}"},
    {Piece::DropPlain, "QComboBox::drop-down {border: none;}"},
    {Piece::DropWhite, "QComboBox::drop-down {border: none;background-color: rgb(255, 255, 255);}"},
    {Piece::TipFramed,
     "QToolTip {color: rgb(51, 51, 51);font: 13px \"Arial\"; background-color: rgb(255, 255, 255);  "
     "border-style: solid; border-width: 1px;}"},
    {Piece::TipFlat,
     "QToolTip{ border-radius: 0px;font: 13px \"Arial\";color: rgb(51, 51, 51);background-color: rgb(255, 255, 255);}"},
};

struct ComboRecipe
{
    Combo sheet;
    // The list refers to its elements and does not own them. The braces in the table below
    // initialise it in place, which gives the elements the lifetime of the table.
    std::initializer_list<Piece> pieces;
};

// Needs exactly one row per Combo value, because the number of rows also sizes the array in
// combo(). A value without a row would let an index run past the end, and a second row for the
// same value would append its pieces to those of the first.
const ComboRecipe comboRecipes[] = {
    {Combo::Operator,
     {Piece::Base13, Piece::On, Piece::DisabledFilled, Piece::Off, Piece::View, Piece::Arrow, Piece::DropPlain}},
    {Combo::Event,
     {Piece::Base15, Piece::DisabledPlain, Piece::On, Piece::Off, Piece::View, Piece::Arrow, Piece::DropPlain,
      Piece::TipFramed}},
    {Combo::Wait,
     {Piece::Base17Grey, Piece::DisabledFilled, Piece::On, Piece::Off, Piece::View, Piece::Arrow, Piece::DropWhite}},
    {Combo::Grey,
     {Piece::Base17Grey, Piece::DisabledFilled, Piece::On, Piece::Off, Piece::View, Piece::Arrow, Piece::DropWhite,
      Piece::TipFlat}},
    {Combo::White,
     {Piece::Base17White, Piece::DisabledPlain, Piece::On, Piece::Off, Piece::View, Piece::Arrow, Piece::DropPlain,
      Piece::TipFramed}},
};

// Builds a bare declaration without a selector. The kind "linear" becomes "qlineargradient" and
// "radial" becomes "qradialgradient". The coordinates must bring their own closing separator, as
// in "x1:0, y1:0, x2:1, y2:0, ", because "stop:0 " is appended directly after them. Stop 0 is the
// dark end and stop 1 is fully transparent, so the caller's start point decides where the shadow
// is strongest.
QString shadowGradient(const char *kind, const char *coordinates, const char *darkStop)
{
    return QStringLiteral("background-color: q") + QLatin1String(kind) + QStringLiteral("gradient(spread:pad, ")
            + QLatin1String(coordinates) + QStringLiteral("stop:0 ") + QLatin1String(darkStop)
            + QStringLiteral("stop:1 ") + QStringLiteral("rgba(255, 255, 255, 0)") + QStringLiteral(");");
}

} // namespace

QString piece(Piece piece)
{
    for (const PieceText &entry : pieceTexts) {
        if (entry.piece == piece)
            return QString::fromLatin1(entry.text);
    }
    // A piece without a row gives a null string. Appending that adds nothing, so in combo() the
    // omission shows only as a missing rule.
    return QString();
}

// The reference points into a function-local static, so it stays valid until the program's statics
// are destroyed. C++ runs the initialiser once even if several threads make the first call
// together.
const QString &combo(Combo sheet)
{
    // One shared copy of each sheet: the hundreds of combo boxes that carry it
    // share its text.
    static const std::array<QString, std::size(comboRecipes)> built = [] {
        std::array<QString, std::size(comboRecipes)> sheets;
        for (const ComboRecipe &recipe : comboRecipes) {
            // The slot comes from the enum value and not from the row's position: Combo::Wait is
            // 2, so its seven pieces go to sheets[2], which is where combo(Combo::Wait) looks.
            QString &text = sheets[static_cast<size_t>(recipe.sheet)];
            for (Piece part : recipe.pieces)
                text += piece(part);
        }
        return sheets;
    }();
    return built[static_cast<size_t>(sheet)];
}

// A const array at namespace scope is private to its source file by default. The extern
// declarations in the header give this one and those below external linkage, so a new sheet needs
// its declaration there as well.
const char thinScrollBar[] = "QScrollBar:vertical {background: white;width: 3px;}"
                             "QScrollBar::handle:vertical {background:rgb(214, 212, 211);min-height: 20px;}";
const char bare[] = "*{background: none;border: none;}";
const char hintBox[] = "*{background: none;border-radius: 0px;background-repeat: none;font: 17px \"Arial\";"
                       "color: rgb(51, 51, 51);border: 1px solid gray;border-color: rgb(100, 100, 100);"
                       "selection-background-color : rgb(255, 255, 255);background-color: rgb(255, 255, 255);}";
const char hintText[] = "*{background-color: rgb(255, 255, 255);border-radius: 0px;background-repeat: none;"
                        "font: 13px \"Arial\";color: rgb(51, 51, 51);border: none;}";
const char copyNote[] = "*{background-color: rgb(255, 255, 255);border-radius: 0px;background-repeat: none;"
                        "font: 10px \"Arial\";color: rgb(0, 112, 202);font-style: italic;border: none;}";
const char whitePage[] = "*{background-color: rgb(255, 255, 255);border-radius: 0px;background-repeat: none;}";
// The hover:checked rule wins over the plain hover rule although it comes first, because two
// pseudo-states are more specific than one. Neither sets the right padding, so the 320px of the
// first rule holds in both.
const char foldButton[] =
        "QPushButton {color: rgb(113, 112, 112);font: 19px \"Arial\";border: none;background-repeat: none;"
        "text-align: left ;padding-right: 320px;}"
        "QPushButton:hover:checked {color: rgb(113, 112, 112);font: 19px \"Arial\";background-repeat: none;"
        "background-color: rgb(241, 241, 241);border-bottom: 1px solid;border-color: rgb(190, 199, 200);"
        "border-color: rgb(222, 222, 222);text-align: left ;}"
        "QPushButton:hover {color: rgb(113, 112, 112);font: 19px \"Arial\";background-repeat: none;"
        "background-color: rgb(241, 241, 241);text-align: left ;}"
        "QToolTip {border-width: 1px;color: rgb(51, 51, 51);font: 13px \"Arial\";}";

const char mainNormal[] =
        "QPushButton{background-color: rgb(0, 112, 202); color: rgb(201, 217, 237);font: 23px \"Arial\"; "
        "text-align: left;border: none;padding-right: 12px;}"
        "QPushButton:hover {font: 23px \"Arial\";text-align: left;background-color: rgb(0, 102, 181);"
        "color: rgb(201, 217, 237);border: none;padding-right: 12px;}";
// Without a hover rule the selected button keeps its colour under the pointer, unlike mainNormal.
// The font and padding are the same in both, so a change of selection does not move the caption.
const char mainSelected[] = "*{background-color: rgb(3, 88, 160); color: rgb(201, 217, 237);font: 23px \"Arial\"; "
                            "text-align: left;border: none;padding-right: 12px;}";
const char entryNormal[] =
        "QPushButton{background-color: rgb(0, 112, 202); color: rgb(201, 217, 237);font: 21px \"Arial\"; "
        "text-align: left;border: none;padding-right: 23px;}"
        "QPushButton:hover {font: 21px \"Arial\";text-align: left;background-color: rgb(0, 102, 181);"
        "color: rgb(201, 217, 237);border: none;padding-right: 23px;}";
const char entrySelected[] = "*{background-color: rgb(0, 74, 130); color: rgb(255, 255, 255);font: 21px \"Arial\"; "
                             "text-align: left;border: none;padding-right: 23px;}";

// A phone number field's context menu looks the same whether the number is
// marked or not.
#define PHONE_NUMBER_MENU                                                                                  \
    "QMenu{border: 1px solid;border-color: rgb(160, 160, 160);background-color: rgb(242, 242, 242);}"    \
    "QMenu:item{color: rgb(0, 0, 0);}"                                                                   \
    "QMenu:item:selected{color: rgb(0, 0, 0);background-color: rgb(217, 217, 217);}"                     \
    "QMenu:item:disabled{color: rgb(204, 204, 204);background-color: rgb(242, 242, 242);}"
// The menu rules are a macro because only adjacent literals are joined at compile time; a const
// char array could not be appended here.
const char phoneNumber[] = "QLineEdit {font: 12px \"Arial\";}" PHONE_NUMBER_MENU;
const char phoneNumberDuplicate[] =
        "QLineEdit {border-bottom: 1px solid gray;border-color: rgb(255, 0, 0);font: 12px \"Arial\";}"
        PHONE_NUMBER_MENU;
#undef PHONE_NUMBER_MENU
// The three password colours share one font, so exchanging these sheets recolours the text without
// changing its size.
const char passwordBlack[] = "QLineEdit {font: 16px \"Arial\"; color: rgb(0, 0, 0);}";
const char passwordRed[] = "QLineEdit {font: 16px \"Arial\"; color: rgb(255, 0, 0);}";
const char passwordBlue[] = "QLineEdit {font: 16px \"Arial\"; color: rgb(0, 112, 202);}";
const char passwordMenu[] =
        "QMenu{border: 0px solid;border-color: rgb(160, 160, 160);background-color: rgba(242, 242, 242, 0);}"
        "QMenu:item{color: rgb(0, 0, 0);}"
        "QMenu:item:selected{color: rgb(0, 0, 0);background-color: rgba(217, 217, 217, 0);}"
        "QLineEdit:disabled{color: rgb(204, 204, 204);background-color: rgba(242, 242, 242, 0);}";
// The checked rule replaces only the image; the transparent background and missing border still
// come from the first rule.
const char switchRu[] =
        "QPushButton {background-color: transparent;border-image: url(:/resources/images/off_connection_ru.png);"
        "background: none; border: none; background-repeat: none;}"
        "QPushButton:checked {border-image: url(:/resources/images/on_connection_ru.png);}";
const char switchEn[] =
        "QPushButton {background-color: transparent;border-image: url(:/resources/images/off_connection.png);"
        "background: none; border: none; background-repeat: none;}"
        "QPushButton:checked {border-image: url(:/resources/images/on_connection.png);}";
const char deleteEventButton[] = "* { background: none; border: none; background-repeat: none; }";
const char searchField[] =
        "QLineEdit {font: 12px \"Arial\"; color: rgb(0, 0, 0);}"
        "QMenu{border: 1px solid;border-color: rgb(160, 160, 160);background-color: rgba(242, 242, 242, 0);}"
        "QMenu:item{color: rgb(0, 0, 0);}"
        "QMenu:item:selected{color: rgb(0, 0, 0);background-color: rgba(217, 217, 217, 0);}"
        "QLineEdit:disabled{color: rgb(204, 204, 204);background-color: rgba(242, 242, 242, 0);}";

// The colour depends on which sheet is set and not on a :disabled state, so a caption can look
// inactive while its label stays enabled.
const char labelEnabled[] = "QLabel { font: 17px \"Arial\"; color: rgb(51, 51, 51);}";
const char labelDisabled[] = "QLabel { font: 17px \"Arial\"; color: rgb(204, 204, 204);}";

QString windowShadowSide(const char *coordinates)
{
    return shadowGradient("linear", coordinates, "rgba(0, 0, 0, 20)");
}

// A radial gradient takes a centre and a radius, for example "cx:0, cy:0, radius:1, ". Its dark
// stop has alpha 8, fainter than the 20 of the sides.
QString windowShadowCorner(const char *coordinates)
{
    return shadowGradient("radial", coordinates, "rgba(0, 0, 0, 8)");
}

} // namespace StyleSheets
