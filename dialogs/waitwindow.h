#pragma once

#include <QDialog>

class QMovie;

namespace Ui {
class WaitWindow;
}

// The progress window of the long operations: a headline, a loading animation
// and the operation's text with its percentage. Not modal: showWait returns at
// once and the caller carries on on the same thread, reporting progress through
// the two slots, which keep the window painted by processing pending events.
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

protected:
    void hideEvent(QHideEvent *event) override;

private:
    Ui::WaitWindow *ui;
    int currentProgress = 0;
    bool progressBusy = false;
    float progressTotal = 0.0f;
    QString waitText;
    int baseX = 365;
    int baseY = 280;
    QMovie *loadingAnimation;
};
