#pragma once

#include <QPoint>

// Every window of the main window sits at a fixed place that depends on the
// window layout; the layout preference is read afresh at each showing so a
// change saved in the settings dialog applies to the very next window.
QPoint placeForLayout(const QPoint &normal, const QPoint &reduced);

// The common place of the small dialogs (password, program settings, and the
// message dialog's ordinary kinds).
QPoint dialogPlace();
