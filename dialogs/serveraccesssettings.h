#pragma once

#include "dialogs/fieldrefusal.h"
#include "dialogs/serveraccessvalues.h"

#include <QDialog>
#include <QString>
#include <QVariantMap>

#include <cstdint>
#include <functional>

class QAbstractButton;
class QComboBox;
class QCursor;
class QLabel;
class QLineEdit;
class QSettings;
class QWidget;

namespace Ui {
class ServerAccessSettings;
}

// Which remote clients may use the modem's server connections. The members
// are the committed settings (filled by the settings reader, read by the
// writers and the server page, changed by the user only through Save); the
// widgets are the working copy the user edits, reset from the members by
// prepareWindow, Cancel and the cross. Save, Cancel and the cross all close
// the dialog, which emits finished(0).
class ServerAccessSettings : public QDialog
{
    Q_OBJECT

public:
    explicit ServerAccessSettings(QWidget *parent);
    ~ServerAccessSettings() override;

    // Places the dialog, shows the rows of the connections used as server
    // (1 to 5; another count leaves the rows as they are) and sets the widgets
    // from the members. The caller shows the dialog.
    void prepareWindow(bool parallelMode, int serverConnectionCount);

    // Members → widgets.
    void updateWidgets();

    // The settings reader's checks of at$srv_rcipN and at$srv_rcpwdN (see
    // ServerAccess::parseIpIdentifier, which this one calls with identifierType).
    bool parseIpIdentifier(const QString &value, QString *target, int accept);
    static bool parsePasswordIdentifier(const QString &value, QString *target, int accept);

    // The identifier of connection index + 1 (0 to 4) is committed and its
    // switch is still on.
    bool isIdentifierEnabled(bool password, uint8_t index);

    // The snapshot: the 46 keys of ServerAccess::allKeys(), shown values from
    // the widgets, committed ones from the members. The overload without a file
    // opens set_file.ini and tells whether it was written (a Warning names it
    // when not).
    void saveSettings(QSettings &setFile) const;
    bool saveSettings();
    // The same keys and values into a map (what a settings file is made of).
    void saveSettings(QVariantMap &values) const;

    // The change check: the shown keys against the widgets (texts only of
    // rows switched on). A missing key never equals.
    bool isSettingsChanged(const QSettings &setFile) const;
    bool isSettingsChanged();

    void retranslate();
    void setHintCursor(const QCursor &cursor);

    int identifierType = ServerAccess::WithoutIdentifier;
    int interfaces[ServerAccess::connectionCount] = {};        // 0 RS485, 1 RS232
    bool ipCheckEnabled[ServerAccess::connectionCount] = {};
    QString ipAddresses[ServerAccess::connectionCount];
    bool passwordCheckEnabled[ServerAccess::connectionCount] = {};
    QString passwords[ServerAccess::connectionCount];
    bool parallelMode = false;
    int serverConnectionCount = 0;

private slots:
    void on_comboBox_server_identifier_currentIndexChanged(int index);
    void checkBox_ip_clicked(uint8_t num, bool checked);
    void on_checkBox_enable_ip_1_clicked(bool checked);
    void on_checkBox_enable_ip_2_clicked(bool checked);
    void on_checkBox_enable_ip_3_clicked(bool checked);
    void on_checkBox_enable_ip_4_clicked(bool checked);
    void on_checkBox_enable_ip_5_clicked(bool checked);
    void checkBox_password_clicked(uint8_t num, bool checked);
    void on_checkBox_enable_password_1_clicked(bool checked);
    void on_checkBox_enable_password_2_clicked(bool checked);
    void on_checkBox_enable_password_3_clicked(bool checked);
    void on_checkBox_enable_password_4_clicked(bool checked);
    void on_checkBox_enable_password_5_clicked(bool checked);
    void on_toolButton_access_settings_close_clicked();
    void on_toolButton_access_settings_cancel_clicked();
    void on_toolButton_access_settings_save_clicked();

private:
    // The widgets of connection row n (1 to 5).
    struct Row
    {
        QAbstractButton *ipSwitch;
        QLineEdit *ipField;
        QWidget *ipLine;
        QAbstractButton *passwordSwitch;
        QLineEdit *passwordField;
        QWidget *passwordLine;
        QLabel *pswStart;
        QLabel *pswEnd;
        QWidget *interfaceBox;
        QComboBox *interfaceCombo;
    };

    void saveSettings(const std::function<void(const QString &, const QVariant &)> &store) const;
    void initDialog();
    void findRows();
    void styleComboBoxes();
    void styleLineEdits();
    void stylePasswordLabels();
    void setHintToolTips();
    void setIpValidators();
    void setPasswordValidators();
    void storeWidgets();
    void dropEmptyIdentifiers();
    QLineEdit *incompleteAddressField(int *connection) const;
    void setConnectionRowVisible(int row, bool visible);
    void updateConnectionRows();
    void updateEnabledStates();
    static void setLabelEnabledStyle(QWidget *label, bool enabled);

    Ui::ServerAccessSettings *ui;
    Row rows[ServerAccess::connectionCount] = {};
    FieldRefusal refusal{this};
};
