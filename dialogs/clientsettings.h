#pragma once

#include "dialogs/clientstash.h"
#include "dialogs/fieldrefusal.h"

#include <QDialog>
#include <QString>

class QCursor;
class QLabel;
class QLineEdit;

namespace Ui {
class ClientSettings;
}

// One client connection: main and reserve server, serial interface,
// encapsulation and protocol. It edits the working copy of set_file.ini (see
// clientstash.h) and never the pages: prepareWindow loads one client from the
// working copy, Save stores it back, Cancel and the cross drop the edits. All
// three close the dialog, which emits finished(0).
class ClientSettings : public QDialog
{
    Q_OBJECT

public:
    explicit ClientSettings(QWidget *parent);
    ~ClientSettings() override;

    // Places the dialog, titles it "Client N" and loads client 1 to 5 from the
    // working copy. The caller shows the dialog.
    void prepareWindow(int client, bool parallelMode);

    void retranslate();
    void setHintCursor(const QCursor &cursor);

    bool parallelMode = false;   // the COM page's parallel mode: only "RS485+RS232" can be chosen
    int clientNumber = 0;        // the client shown, 1 to 5

private slots:
    void on_pushButton_save_clicked();
    void on_pushButton_cancel_clicked();
    void on_toolButton_close_client_settings_clicked();
    void on_pushButton_client_on_off_res_address_clicked(bool checked);
    void on_comboBox_client_protocol_currentIndexChanged(int index);

private:
    static void setLabelEnabledStyle(QLabel *label, bool enabled);
    void setupComboBoxes();
    void updateProtocolToolTip();
    bool saveClientToStash();
    void loadClientFromStash();
    QLineEdit *incompleteHostField() const;

    Ui::ClientSettings *ui;
    FieldRefusal refusal{this};
};
