/*
 * Builds a one-entry context menu that runs a callback, and shows it at a point of the logo.
 */
#include "extramenu.h"

#include <QCoreApplication>
#include <QMenu>

QMenu *createExtraMenu(QWidget *window, std::function<void()> openAppExtraSettings)
{
    auto *menu = new QMenu(window);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *settings = menu->addAction(QCoreApplication::translate("MainWindow", "App extra settings"));
    // With window as the context object, the connection ends when window is destroyed, so the
    // callback cannot run after it.
    QObject::connect(settings, &QAction::triggered, window, [openAppExtraSettings] { openAppExtraSettings(); });
    return menu;
}

void execExtraMenu(QWidget *window, QWidget *logo, const QPoint &p, std::function<void()> openAppExtraSettings)
{
    createExtraMenu(window, std::move(openAppExtraSettings))->exec(logo->mapToGlobal(p));
}
