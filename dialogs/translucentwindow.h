#pragma once

#include <QWidget>

namespace Ui {
class TranslucentWindow;
}

// The dark layer laid over the main window's pages while a dialog, message or
// the wait window is up. It must be created before every dialog: siblings
// stack in creation order, so it then lies above the pages and below every
// dialog without being raised or lowered. Mouse input over it goes no further
// than the main window itself, so the pages under it cannot be used.
class TranslucentWindow : public QWidget
{
    Q_OBJECT

public:
    explicit TranslucentWindow(QWidget *parent);
    ~TranslucentWindow() override;

    // Places the overlay just under the title band of the current layout and
    // shows it. Callers hide it with hide().
    void showOverlay();

private:
    Ui::TranslucentWindow *ui;
};
