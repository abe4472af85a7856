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

    // One overlay serves every dialog of the main window, and dialogs open
    // inside one another (a message or the change list over the password
    // dialog): a hide asked for while another of them is still shown waits
    // until the last of them has closed.
    void setVisible(bool visible) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The main window's own dialogs (child widgets beside the overlay) that
    // are shown, apart from the one given.
    QList<QWidget *> dialogsShown(const QObject *apart = nullptr) const;

    Ui::TranslucentWindow *ui;
    bool hideWaiting = false;
};
