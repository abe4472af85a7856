#pragma once

#include <QString>

// The style sheets that the window sets from its code, as data. The combo-box
// sheets are built from shared pieces; everything else is one literal each.
namespace StyleSheets {

// The pieces of the combo-box sheets, joined without separators.
enum class Piece {
    Base13,
    Base15,
    Base17Grey,
    Base17White,
    DisabledFilled,
    DisabledPlain,
    On,
    Off,
    View,
    Arrow,
    DropPlain,
    DropWhite,
    TipFramed,
    TipFlat,
};

// The five sheets of the combo boxes.
enum class Combo {
    Operator, // the SIM page's operator lists
    Event,    // the event rows
    Wait,     // the wait-mode profiles
    Grey,     // most page combo boxes
    White,    // the GPIO line options and a few others
};

QString piece(Piece piece);
// Built once; the same shared string is handed out on every call.
const QString &combo(Combo sheet);

// Sheets of single widgets.
extern const char thinScrollBar[];
extern const char bare[];
extern const char hintBox[];
extern const char hintText[];
extern const char copyNote[];
extern const char whitePage[];
extern const char foldButton[];

// The side menu's main buttons and sub-menu entries.
extern const char mainNormal[];
extern const char mainSelected[];
extern const char entryNormal[];
extern const char entrySelected[];

// Fields.
extern const char phoneNumber[];
extern const char phoneNumberDuplicate[]; // red underline of a repeated number
extern const char passwordBlack[];
extern const char passwordRed[];
extern const char passwordBlue[];
extern const char passwordMenu[];
extern const char switchRu[];
extern const char switchEn[];
extern const char searchField[];
// The event rows' delete buttons: their trash icon alone.
extern const char deleteEventButton[];

// Captions that apply, and captions of settings that do not.
extern const char labelEnabled[];
extern const char labelDisabled[];

// The window's shadow border: the gradient of one side or corner label, whose
// dark stop lies on the edge that touches the window's content.
QString windowShadowSide(const char *coordinates);
QString windowShadowCorner(const char *coordinates);

} // namespace StyleSheets
