#pragma once

#include <QDialog>
#include <QString>

namespace Ui {
class UpdateInfoWindow;
}

// The change list shown once after the program was updated: a frameless
// modal dialog with a blue title bar, the changes of the versions installed
// in between as scrolling rich text, and an OK button.
class UpdateInfoWindow : public QDialog
{
    Q_OBJECT

public:
    explicit UpdateInfoWindow(QWidget *parent);
    ~UpdateInfoWindow() override;

    // Shows the text and returns once the dialog has been closed.
    void showChangeList(const QString &text);
    void retranslate();

private slots:
    void on_pushButton_ok_clicked();
    void on_toolButton_close_clicked();

private:
    Ui::UpdateInfoWindow *ui;
};
