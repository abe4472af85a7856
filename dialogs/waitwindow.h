#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

class QMovie;

namespace Ui {
class WaitWindow;
}

// The progress window of the long operations: a headline, a loading animation
// and the operation's text with its percentage. Not modal: showWait returns at
// once and the caller carries on on the same thread, reporting progress through
// the two slots, which keep the window painted by processing pending events.
//
// The line of text takes every step at once, but the screen is repainted with
// it at most every repaintIntervalMs and at the last step: an operation that
// reports hundreds of steps a second would otherwise spend its time painting.
class WaitWindow : public QDialog
{
    Q_OBJECT

public:
    explicit WaitWindow(QWidget *parent);
    ~WaitWindow() override;

    // Places the window, restarts the animation, shows text without a
    // percentage, starts a new running total for addProgress and shows the window.
    void showWait(const QString &text);
    void retranslate();

public slots:
    // Shows text + "(value%)"; values above 100 show as 100, and 100 is shown
    // only once in a row. A call that arrives while the previous one is still
    // processing events is dropped.
    void setProgress(int value);
    // Adds a step to the running total; shows the new whole percentage only
    // when it changes, so many small steps cost at most 100 repaints.
    void addProgress(float value);

public:
    static constexpr int repaintIntervalMs = 40;

    // The pace of the repaints of the operation the window shows, for the
    // operation's other views too (its log lines): true, starting the next
    // interval, when repaintIntervalMs have passed since the last repaint.
    // The caller repaints at once; a progress step held back meanwhile is
    // painted with that repaint.
    bool takeRepaintTurn();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    // Lets the line of text reach the screen again; whatever it holds is painted.
    void releaseProgressText();

    Ui::WaitWindow *ui;
    int currentProgress = 0;
    bool progressBusy = false;
    float progressTotal = 0.0f;
    QString waitText;
    int baseX = 365;
    int baseY = 280;
    QMovie *loadingAnimation;
    QElapsedTimer sinceRepaint;   // invalid until the first repaint of a showing
    QTimer heldProgressRelease;         // paints a held step once its turn comes
};
