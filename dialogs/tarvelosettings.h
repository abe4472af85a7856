#pragma once

#include <QDialog>

namespace Ui {
class TarveloSettings;
}

// The program-settings dialog: the reduced window layout. Not modal; shown
// with show() above the overlay after prepareWindow(). Every closing emits
// finished(int), on which the main window applies the stored layout.
class TarveloSettings : public QDialog
{
    Q_OBJECT

public:
    explicit TarveloSettings(QWidget *parent);
    ~TarveloSettings() override;

    // Places the dialog and loads the switch from prog.ini; call before every showing.
    void prepareWindow();
    void retranslate();

private slots:
    void on_pushButton_ok_clicked();
    void on_pushButton_cancel_clicked();
    void on_toolButton_close_clicked();

private:
    Ui::TarveloSettings *ui;
};
