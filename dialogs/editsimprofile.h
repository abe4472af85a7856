#pragma once

#include "dialogs/operatorprofiles.h"

#include <QDialog>
#include <QString>
#include <QVector>

class DialogWindow;
enum class MessageKind;
class QCursor;
class QKeyEvent;
class QLineEdit;

namespace Ui {
class EditSimProfile;
}

// The editor of the operator profiles in opr.ini. Its add page appends a new
// profile; its edit page changes or deletes the profile the main window put
// into editIndex, after which the whole file is rewritten. It never touches
// the SIM page: the main window reloads the file when the dialog finishes and
// reads the flags below to choose the SIMs' profiles.
//
// A frameless panel inside the main window, shown over the overlay. It has a
// message box of its own; showing a message hides the dialog, which ends a
// running exec(), so the openers run exec() again until closeRequested is set.
class EditSimProfile : public QDialog
{
    Q_OBJECT

public:
    explicit EditSimProfile(QWidget *parent);
    ~EditSimProfile() override;

    // The record array: operatorCount records of four empty strings.
    void allocOperatorRecords();
    void freeOperatorRecords();

    // Shows the edit page with these values and returns when the dialog is
    // done. Before: editIndex (not 0), mode "save", setPosition().
    void showEditPage(const QString &operatorName, const QString &user, const QString &password,
                      const QString &apn);

    // Shows the add page (empty) and returns when the dialog is done. Before:
    // forSim1 or forSim2, setPosition().
    void showAddPage();

    // Asks whether to add the modem's profile; on yes shows the add page with
    // these values (the user names it) and returns when the dialog is done.
    void offerAddOperator(const QString &password, const QString &user, const QString &apn);

    // Appends the profile to opr.ini without showing anything (the settings
    // reader's silent add). A profile that cannot be stored in a line is
    // skipped with a Warning.
    void appendOperatorToFile(const QString &operatorName, const QString &user, const QString &apn,
                              const QString &password);

    // Places the dialog for the current window size.
    void setPosition();
    void retranslate();
    void setHintCursor(const QCursor &cursor);

    // Its message box, built the first time a message is shown.
    DialogWindow *messageBox() const;

    int operatorCount = 0;                // capacity of operators: lines of opr.ini + 1
    QVector<OperatorProfile> operators;   // index = item index of both SIM operator boxes
    int loadedCount = 0;                  // valid records; record 0 is "Without operator"
    int editIndex = 0;                    // the record on the edit page
    bool operatorsChanged = false;        // opr.ini was opened for writing
    bool forSim1 = false;                 // the add page was opened for SIM 1
    bool forSim2 = false;                 // … for SIM 2
    bool addCancelled = false;            // the add page was left with its cross
    bool closeRequested = false;          // set by every action that ends the dialog
    QString mode;                         // "", "save" (edit page) or "delete"

protected:
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void on_lineEdit_operator_add_2_textChanged();
    void on_lineEdit_user_add_2_textChanged();
    void on_lineEdit_password_add_2_textChanged();
    void on_lineEdit_apn_add_2_textChanged();
    void on_toolButton_operator_add_clicked();
    void on_toolButton_close_window_clicked();
    void on_toolButton_operator_save_clicked();
    void on_toolButton_operator_delete_clicked();
    void on_toolButton_close_window_2_clicked();

private:
    bool showMessage(MessageKind kind, const QString &title, const QString &text);
    bool validateFields();
    void updateSaveButton();
    void rewriteOperatorsFile();
    void clearAddFields();
    void applyCompactLayout();
    void runUntilCloseRequested();
    OperatorProfile shownProfile() const;
    QLineEdit *apnField() const;

    Ui::EditSimProfile *ui;
    mutable DialogWindow *dialogWindow = nullptr;
    QString configDir;
};
