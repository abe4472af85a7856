/*
 * Shows one client's connection settings and writes them back on Save. prepareWindow sets the
 * client and the mode, then loadClientFromStash fills the widgets, which alone hold the edits
 * until saveClientToStash reads them. The slots, connected by name in setupUi, enable or grey the
 * fields that depend on the reserve switch and the protocol; loading triggers them by changing
 * those widgets. prepareWindow has to come before Save, since clientNumber starts at 0 and nothing
 * is written for that number.
 */
#include "clientsettings.h"
#include "ui_clientsettings.h"

#include "app/setfile.h"
#include "dialogs/combolist.h"
#include "dialogs/placement.h"
#include "resources/translations/dynamictexts.h"

#include <QRegExpValidator>

namespace {

const char *const hostNamePattern =
        "^(([a-zA-Z0-9]|[a-zA-Z0-9][a-zA-Z0-9\\-]*[a-zA-Z0-9])\\.)*([A-Za-z0-9]|[A-Za-z0-9][A-Za-z0-9\\-]*[A-Za-z0-9])$";

// The values are the indexes of the protocol combo box and are stored in the settings as such, so
// the order of its items has to stay the same.
enum Protocol { WithoutProtocol = 0, QelProtocol = 1, IdProtocol = 2 };

// Parallel mode lets the two serial interfaces work at once; the parallel page
// offers only that, the other page only the single interfaces.
const int bothInterfaces = 2;

void lockItem(QComboBox *combo, int index)
{
    // In the combo box's standard item model the role just below UserRole holds the item's flags.
    // Setting them to 0 makes the item neither enabled nor selectable for the user, while
    // setCurrentIndex can still choose it. The grey text has to be set as well.
    combo->setItemData(index, 0, Qt::UserRole - 1);
    combo->setItemData(index, QColor(207, 207, 207), Qt::ForegroundRole);
}

QString protocolToolTip(int index)
{
    switch (index) {
    case WithoutProtocol:
        return QStringLiteral("При работе без протокола<br>используется функция<br>\"Интервал для проверки "
                              "соединения\"<br>вкладки \"Контроль связи\"");
    case QelProtocol:
        return QStringLiteral("Протокол \"Qel Collector\":<br>")
                + QStringLiteral("•Идентификация: при подключении к серверу модем отправит пакет данных в формате "
                                 "Qel Collector;<br>")
                + QStringLiteral("•Поддержка соединения: каждую минуту модем будет отправлять пакет данных Keep "
                                 "alive;<br>")
                + QStringLiteral("•Синхронизация времени с системным временем на сервере (только соединение "
                                 "№1);<br>")
                + QStringLiteral("•Обновление прошивки и настроек модема (только соединение №1)");
    case IdProtocol:
        return QStringLiteral(" \"Мой протокол\": подключение к<br>серверу выполняется согласно<br>настройкам, "
                              "заданным в разделе<br>\"Мой протокол\" вкладки \"Протоколы\"");
    // Index -1, a box with nothing chosen, ends here and gets no tool tip.
    default:
        return QString();
    }
}

} // namespace

ClientSettings::ClientSettings(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::ClientSettings)
{
    // The flags before the form: taken later, they restyle every widget of it.
    setWindowFlags(Qt::FramelessWindowHint);
    ui->setupUi(this);
    // The click toggles the switch and runs its slot, so the reserve fields and their labels start
    // out matching it. Setting the checked state alone would not emit clicked.
    ui->pushButton_client_on_off_res_address->click();
    setFixedSize(575, 461);
    setupComboBoxes();
    for (QLineEdit *host : {ui->lineEdit_client_main_ip, ui->lineEdit_client_reserve_ip}) {
        host->setValidator(new QRegExpValidator(
                QRegExp(QString::fromLatin1(hostNamePattern), Qt::CaseSensitive, QRegExp::RegExp), host));
    }
}

ClientSettings::~ClientSettings()
{
    delete ui;
}

// Runs at construction and again on each retranslation, so everything in it has to bear repeating.
void ClientSettings::setupComboBoxes()
{
    const QString style = QStringLiteral(
            "* { background-image: none; border-radius: 2px; font: 17px \"Arial\"; color: rgb(0, 0, 0); "
            "selection-background-color: rgb(114, 173, 224); background-color: rgb(226, 226, 226); }\n"
            "QComboBox:disabled { color: rgb(204, 204, 204); background-color: rgb(245, 245, 245); }\n"
            "QComboBox:on { border-bottom-left-radius: 0px; border-bottom-right-radius: 0px; }\n"
            "QComboBox:off { border: none; }\n"
            "QComboBox QAbstractItemView { background-color: rgb(255, 255, 255); border: 1px solid rgb(207, 207, 207); "
            "border-bottom-left-radius: 2px; border-bottom-right-radius: 2px; }\n"
            "QComboBox::down-arrow { image: url(:/resources/images/arrow_down_for_combobox.png); }\n"
            "QComboBox::drop-down { border: none; background-color: rgb(255, 255, 255); }\n"
            "QToolTip { border-radius: 0px; font: 13px \"Arial\"; color: rgb(51, 51, 51); "
            "background-color: rgb(255, 255, 255); }");
    ui->page_parallel->setToolTip(
            tr("Parallel interface mode is enabled. To enable only one RS232 or RS485, go to the <b>Interfaces</b> "
               "tab and turn off the <b>\"Parallel mode\"</b> setting"));
    ui->page_nonparallel->setToolTip(
            tr("To work with RS232 or RS485 at the same time, go to the <b>Interfaces</b> tab and turn on the "
               "<b>\"Parallel mode\"</b> setting"));
    // The ordinary page keeps items 0 and 1 and locks 2, both interfaces at once. The parallel
    // page is left with item 0 alone, which saveClientToStash stores as 2 and not as its own
    // index.
    lockItem(ui->comboBox_client_interface, bothInterfaces);
    lockItem(ui->comboBox_client_interface_2, 1);
    lockItem(ui->comboBox_client_interface_2, 2);
    for (QComboBox *combo : {ui->comboBox_client_interface_2, ui->comboBox_client_interface, ui->comboBox_client_protocol}) {
        combo->setStyleSheet(style);
        // Comes after setupUi has filled the boxes, because row heights are set only for items
        // already there. A repeated call finds its row delegate and list widener in place and adds
        // no second ones.
        styleComboList(combo);
    }
}

void ClientSettings::prepareWindow(int client, bool parallelMode)
{
    move(placeForLayout(QPoint(260, 150), QPoint(250, 80)));
    // The mode and the client number are set before loading, which reads both: the number picks
    // the keys, the mode picks the interface page.
    this->parallelMode = parallelMode;
    clientNumber = client;
    if (client >= 1 && client <= ClientKeys::clientCount)
        ui->label_headline_client_settings->setText(tr(DynamicTexts::clientHeaders[client - 1]));
    loadClientFromStash();
    // Needed besides the slot, because currentIndexChanged is not emitted when the loaded protocol
    // equals the one already chosen.
    updateProtocolToolTip();
}

void ClientSettings::loadClientFromStash()
{
    using ClientKeys::stashedName;
    const auto setFile = openSetFile();
    const int n = clientNumber;
    auto text = [&](ClientKeys::Key key) { return setFile->value(stashedName(key, n)).toString(); };
    // Goes through text, so a port stored as " 5009 " or as the number 5009 loads alike; a missing
    // key or text that is no number gives 0.
    auto number = [&](ClientKeys::Key key) { return setFile->value(stashedName(key, n)).toString().trimmed().toInt(); };
    auto flag = [&](ClientKeys::Key key) { return setFile->value(stashedName(key, n)).toBool(); };

    QString host = text(ClientKeys::Host);
    QString reserveHost = text(ClientKeys::ReserveHost);
    if (host.isEmpty())
        host = QStringLiteral("0.0.0.0");
    if (reserveHost.isEmpty())
        reserveHost = QStringLiteral("0.0.0.0");
    ui->lineEdit_client_main_ip->setText(host);
    ui->spinBox_client_main_port->setValue(number(ClientKeys::Port));
    ui->lineEdit_client_reserve_ip->setText(reserveHost);
    ui->spinBox_client_reserve_port->setValue(number(ClientKeys::ReservePort));
    // A click rather than setChecked, since the slot that enables the reserve fields listens to
    // clicked. It toggles, so it is made only when the stored state differs from the shown one.
    if (flag(ClientKeys::ReserveOn) != ui->pushButton_client_on_off_res_address->isChecked())
        ui->pushButton_client_on_off_res_address->click();
    // In parallel mode the stored interface is not loaded: the page has one choice, and saving
    // writes bothInterfaces whatever the other box shows.
    if (parallelMode) {
        ui->stackedWidget_interfaces_client->setCurrentWidget(ui->page_parallel);
    } else {
        ui->stackedWidget_interfaces_client->setCurrentWidget(ui->page_nonparallel);
        ui->comboBox_client_interface->setCurrentIndex(number(ClientKeys::Interface));
    }
    ui->comboBox_client_protocol->setCurrentIndex(number(ClientKeys::Protocol));
    // After the protocol: a stored switch that is on stays on while the
    // protocol leaves it disabled.
    ui->pushButton_client_encapsulation->setChecked(flag(ClientKeys::Encapsulation));
}

// The field whose host is still being typed (it ends in "." or "-"); an empty
// host is allowed. The reserve host counts only while the reserve is on.
QLineEdit *ClientSettings::incompleteHostField() const
{
    QList<QLineEdit *> fields{ui->lineEdit_client_main_ip};
    if (ui->pushButton_client_on_off_res_address->isChecked())
        fields << ui->lineEdit_client_reserve_ip;
    for (QLineEdit *field : fields) {
        // validate takes its arguments by reference and may change them, so it gets a copy of the
        // field's text.
        QString text = field->text();
        int position = 0;
        if (!text.isEmpty() && field->validator()->validate(text, position) != QValidator::Acceptable)
            return field;
    }
    return nullptr;
}

bool ClientSettings::saveClientToStash()
{
    using ClientKeys::stashedName;
    const int n = clientNumber;
    // Without a valid client there is nothing to store, and true lets the dialog close as after a
    // normal save.
    if (n < 1 || n > ClientKeys::clientCount)
        return true;
    auto setFile = openSetFile();
    setFile->setValue(stashedName(ClientKeys::Host, n), ui->lineEdit_client_main_ip->text());
    setFile->setValue(stashedName(ClientKeys::Port, n), ui->spinBox_client_main_port->value());
    // The reserve host and port are stored also while the reserve is off, so they are there again
    // when it is switched on later.
    setFile->setValue(stashedName(ClientKeys::ReserveHost, n), ui->lineEdit_client_reserve_ip->text());
    setFile->setValue(stashedName(ClientKeys::ReservePort, n), ui->spinBox_client_reserve_port->value());
    // In parallel mode the one item that page allows.
    const int interface = parallelMode ? bothInterfaces : ui->comboBox_client_interface->currentIndex();
    setFile->setValue(stashedName(ClientKeys::Interface, n), interface);
    setFile->setValue(stashedName(ClientKeys::ReserveOn, n), ui->pushButton_client_on_off_res_address->isChecked());
    setFile->setValue(stashedName(ClientKeys::Encapsulation, n), ui->pushButton_client_encapsulation->isChecked());
    setFile->setValue(stashedName(ClientKeys::Protocol, n), ui->comboBox_client_protocol->currentIndex());
    // setValue changes only the settings object; whether the values reached the file is known from
    // this result.
    return syncSettingsFile(*setFile);
}

void ClientSettings::on_pushButton_save_clicked()
{
    // Checked before anything is written, so a refused host leaves the working copy as it was. The
    // main field is looked at first and only one field is reported at a time.
    if (QLineEdit *field = incompleteHostField()) {
        refusal.refuse(field, field == ui->lineEdit_client_main_ip
                                      ? tr("The main host is incomplete:\nit ends in \".\" or \"-\"")
                                      : tr("The reserve host is incomplete:\nit ends in \".\" or \"-\""));
        return;
    }
    // A failed write keeps the dialog open with the user's values.
    if (!saveClientToStash()) {
        refusal.tell(tr("The settings could not be saved"));
        return;
    }
    close();
}

void ClientSettings::on_pushButton_cancel_clicked()
{
    close();
}

void ClientSettings::on_toolButton_close_client_settings_clicked()
{
    close();
}

void ClientSettings::on_pushButton_client_on_off_res_address_clicked(bool checked)
{
    // Disabling leaves the text and the port in the fields.
    ui->spinBox_client_reserve_port->setEnabled(checked);
    ui->lineEdit_client_reserve_ip->setEnabled(checked);
    setLabelEnabledStyle(ui->label_client_reserve_ip, checked);
    setLabelEnabledStyle(ui->label_client_reserve_port, checked);
}

void ClientSettings::on_comboBox_client_protocol_currentIndexChanged(int index)
{
    // Encapsulation needs a protocol, so choosing none clears it. Going back does not restore it:
    // on with protocol 1, then 0, then 1 again leaves the switch enabled but off.
    if (index == WithoutProtocol)
        ui->pushButton_client_encapsulation->setChecked(false);
    ui->pushButton_client_encapsulation->setEnabled(index != WithoutProtocol);
    setLabelEnabledStyle(ui->label_client_encapsulation, index != WithoutProtocol);
    updateProtocolToolTip();
}

void ClientSettings::updateProtocolToolTip()
{
    ui->comboBox_client_protocol->setToolTip(protocolToolTip(ui->comboBox_client_protocol->currentIndex()));
}

void ClientSettings::setLabelEnabledStyle(QLabel *label, bool enabled)
{
    // The label is only coloured, not disabled. Each call replaces its whole sheet, so both
    // variants have to carry the font.
    label->setStyleSheet(enabled ? QStringLiteral("QLabel { font: 17px \"Arial\"; color: rgb(51, 51, 51);}")
                                 : QStringLiteral("QLabel { font: 17px \"Arial\"; color: rgb(204, 204, 204);}"));
}

void ClientSettings::retranslate()
{
    ui->retranslateUi(this);
    // The tool tips set there come from tr() in code, not from the form, and would otherwise stay
    // in the old language.
    setupComboBoxes();
    refusal.retranslate();
}

void ClientSettings::setHintCursor(const QCursor &cursor)
{
    // The list type is spelled out because labels and combo boxes are different pointer types,
    // from which the loop could deduce no common one.
    for (QWidget *widget : std::initializer_list<QWidget *>{
                 ui->label_client_main_address, ui->label_client_main_ip, ui->label_client_main_port,
                 ui->label_client_interface, ui->label_client_encapsulation, ui->label_client_protocol,
                 ui->label_client_reserve_address, ui->label_client_reserve_ip, ui->label_client_reserve_port,
                 ui->comboBox_client_interface, ui->comboBox_client_interface_2, ui->comboBox_client_protocol})
        widget->setCursor(cursor);
}
