#pragma once

#include <QByteArray>
#include <QDialog>

namespace Ui {
class ServiceModeAccess;
}

// Asks for the service-mode password when the modem refused the one tried.
// It only collects the password; the caller reads `password` after the dialog
// has closed (finished(int) is emitted by every closing).
class ServiceModeAccess : public QDialog
{
    Q_OBJECT

public:
    explicit ServiceModeAccess(QWidget *parent);
    ~ServiceModeAccess() override;

    // Places the dialog for the current layout and puts the cursor in the
    // password field; call before every showing.
    void setPosition();
    // Re-applies the texts and empties the password field.
    void retranslate();

    // Handed back by the last closing: the typed text in UTF-8 after OK or
    // Enter (empty when nothing was typed), the fallback service password
    // (prog.ini) after the close cross.
    QByteArray password;

private slots:
    void on_toolButton_close_window_clicked();
    void on_toolButton_ok_clicked();
    void on_lineEdit_service_pwd_returnPressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A centred field draws its cursor in the middle of its room: through the
    // middle of the placeholder while nothing is typed. Until something is,
    // the field's text starts where the centred placeholder starts, so the
    // cursor stands before it; typed text is centred as the form has it.
    void placeCursorBeforePlaceholder();

    Ui::ServiceModeAccess *ui;
};
