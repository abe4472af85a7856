#pragma once

#include <functional>

class QMenu;
class QPoint;
class QWidget;

// The extra menu of the help page's logo: one entry, "App extra settings",
// that runs openAppExtraSettings. The menu belongs to window and deletes
// itself once it has closed.
QMenu *createExtraMenu(QWidget *window, std::function<void()> openAppExtraSettings);

// Runs the extra menu at p, given in logo's coordinates as the logo's
// customContextMenuRequested(QPoint) reports it; returns when it has closed.
void execExtraMenu(QWidget *window, QWidget *logo, const QPoint &p, std::function<void()> openAppExtraSettings);
