#pragma once

class QComboBox;

// How a combo box's list takes its popup flags.
enum class ListLook {
    // Restyled with them: a list built before its combo box had its sheet
    // (Qt builds it as soon as the box's style or icon size changes) would
    // keep the look it was first polished with. For forms that uic's header
    // alone sets up.
    Restyle,
    // Flagged only: the list already has its combo box's look, which the
    // forms built in two steps (createWidgets, placeWidgets) see to.
    // Restyling some four hundred lists is a good part of the window's start.
    Keep,
};

// The open list of a settings dialog's combo box: a frameless popup without a
// drop shadow whose rows are 30 pixels high, at least as wide as its widest
// item (and its scroll bar, when it has one). The rows the box holds are
// sized at once; a LateListComboBox's list gets the rest when it is built.
void styleComboList(QComboBox *combo, ListLook look = ListLook::Restyle);

// The width the open list of combo needs to show every item whole: its widest
// row, the list's frame and, when not every item fits its height, the scroll bar.
int comboListWidthNeeded(const QComboBox *combo);
