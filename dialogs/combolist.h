#pragma once

class QComboBox;

// The open list of a settings dialog's combo box: a frameless popup without a
// drop shadow whose rows are 30 pixels high.
void styleComboList(QComboBox *combo);
