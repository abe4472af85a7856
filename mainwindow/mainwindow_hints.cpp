// MainWindow: the hints. Rich tool tips composed at start, the two hint panels
// of the device page (firmware update and log) that open while the pointer
// rests on their groups, and the panels' buttons. The hint switch turns all of
// it on and off; eventFilter swallows tool-tip events while it is off.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/globals.h"
#include "app/helplinks.h"
#include "app/logfile.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QEvent>
#include <QTimer>

namespace {

// Until the pointer reaches the panel, it closes this long after leaving its group.
constexpr int panelCloseDelayMs = 500;

enum HintPanel { FirmwarePanel = 0, LogPanel = 1 };

} // namespace

void MainWindow::setRichToolTip(QWidget *widget, const QString &text)
{
    widget->setToolTip(htmlHead + text + htmlTail);
}

QString MainWindow::clientLabel(int n)
{
    return QStringLiteral("<b>Клиент&nbsp;%1</b>").arg(n);
}

// The ending is a Latin "a", as the maker's texts have always had it.
QString MainWindow::clientLabelGenitive(int n)
{
    return QStringLiteral("<b>Клиентa&nbsp;%1</b>").arg(n);
}

void MainWindow::setToolTips()
{
    setOperatorButtonToolTips();
    setEventScheduleToolTips();
    setWaitModeToolTips();
    setSelectAllToolTips();
    setLogToFileToolTip();
    enableHintPanelHover();
}

// The hover groups and panels get hover events only with the attribute.
void MainWindow::enableHintPanelHover()
{
    for (QWidget *widget : std::initializer_list<QWidget *>{ui->groupBox_update_firmware, ui->log_name_groupBox,
                                                            ui->tool_tip_update_groupBox, ui->tool_tip_log_groupBox})
        widget->setAttribute(Qt::WA_Hover, true);
}

void MainWindow::setOperatorButtonToolTips()
{
    for (QWidget *button : std::initializer_list<QWidget *>{ui->pushButton_add_operator1, ui->pushButton_add_operator2})
        setRichToolTip(button, QStringLiteral("Добавить"));
    for (QWidget *button : std::initializer_list<QWidget *>{ui->pushButton_edit_operator1, ui->pushButton_edit_operator2})
        setRichToolTip(button, QStringLiteral("Редактировать"));
}

void MainWindow::setEventScheduleToolTips()
{
    for (QToolButton *button : eventScheduleButtons) {
        if (button)
            setRichToolTip(button, QStringLiteral("Настроить расписание события"));
    }
}

void MainWindow::setSelectAllToolTips()
{
    for (int row = 1; row <= 14; ++row)
        numbered<QWidget>("toolButton_number_row_group_", row)->setToolTip(QStringLiteral("Выбрать все"));
}

namespace {

// What a GPIO level change does to a client connection (n: its bold name).
QString clientGpioActions(const QString &n)
{
    return QStringLiteral("• \"-\" - ") + n + QStringLiteral(" не меняет режим работы;<br>• \"Выход\" - ") + n
            + QStringLiteral(" выходит из ждущего режима и подключается к удалённому серверу;<br>• \"Вход\" - ") + n
            + QStringLiteral(" переходит в ждущий режим");
}

const QString serverGpioActions = QStringLiteral(
        "• \"-\" - серверные соединения не меняют режим работы;<br>• \"Выход\" - серверные соединения выходят из "
        "ждущего режима, модем будет доступен для входящих подключений;<br>• \"Вход\" - серверные соединения "
        "переходят в ждущий режим<br>");

const QString phoneGroupAdvice =
        QStringLiteral("<br><br>Группу телефонных номеров необходимо настроить во вкладке \"Тел. номера\"");

// One tool tip of the wait-mode page: the widget of profile P is prefix + P
// (profile 6, the server connections, may have a name of its own); the text of
// profiles 1 to 5 is made from the connection's bold name n and its genitive g.
struct WaitModeToolTip
{
    const char *prefix;
    const char *serverWidget;   // null: prefix + "6"
    QString (*client)(const QString &n, const QString &g);
    QString server;
};

} // namespace

void MainWindow::setWaitModeToolTips()
{
    const WaitModeToolTip tips[] = {
        {"pushButton_fold_unfold_wait_", "pushButton_fold_unfold_wait_server",
         [](const QString &n, const QString &) -> QString { return QStringLiteral("Настройка ждущего режима для соединения ") + n; },
         QStringLiteral("Настройка ждущего режима для соединений в режиме <b>Сервер</b>")},
        {"label_wait_power_", nullptr,
         [](const QString &n, const QString &) -> QString {
             return n + QStringLiteral(" перейдёт в ждущий режим сразу после включения модема");
         },
         QStringLiteral("Серверные соединения перейдут в ждущий режим сразу после включения модема")},
        {"label_wait_on_call_", nullptr,
         [](const QString &n, const QString &) -> QString {
             return n
                     + QStringLiteral(" перейдёт в ждущий режим, если на модем поступит звонок с телефонного номера "
                                      "указанной группы.")
                     + phoneGroupAdvice;
         },
         QStringLiteral("Серверные соединения перейдут в ждущий режим, если на модем поступит звонок с телефонного "
                        "номера указанной группы.")
                 + phoneGroupAdvice},
        {"label_wait_runtime_", nullptr,
         [](const QString &n, const QString &g) -> QString {
             return QStringLiteral("Время, в течение которого модем поддерживает связь с удалённым сервером по "
                                   "соединению ")
                     + n + QStringLiteral(". По истечении указанного времени ") + n
                     + QStringLiteral(" перейдёт в ждущий режим.<br><br>0:0 - для работы ") + g
                     + QStringLiteral(" нет ограничений по времени");
         },
         QStringLiteral("Время, в течение которого модем будет доступен для входящих клиентов. По истечении "
                        "указанного времени серверные соединения перейдут в ждущий режим.<br><br>0:0 - для режима "
                        "<b>Сервер</b> нет ограничений по времени")},
        {"label_wait_off_call_", nullptr,
         [](const QString &n, const QString &) -> QString {
             return n
                     + QStringLiteral(" выйдет из ждущего режима и подключится к удалённому серверу, если на модем "
                                      "поступит звонок с телефонного номера указанной группы.")
                     + phoneGroupAdvice;
         },
         // Two blanks after "звонок", as the maker wrote it.
         QStringLiteral("Модем будет доступен для входящих подключений, если поступит звонок  с телефонного номера "
                        "указанной группы.")
                 + phoneGroupAdvice},
        {"label_wait_period_", nullptr,
         [](const QString &n, const QString &g) -> QString {
             return QStringLiteral("Время, в течение которого ") + n
                     + QStringLiteral(" пребывает в ждущем режиме. По истечении указанного времени ") + n
                     + QStringLiteral(" подключится к удалённому серверу.<br><br>0:0 - пребывание ") + g
                     + QStringLiteral(" в ждущем режиме не ограничено по времени");
         },
         QStringLiteral("Время, в течение которого серверные соединения пребывают в ждущем режиме. По истечении "
                        "указанного времени модем станет доступен для входящих подключений.<br><br>0:0 - пребывание "
                        "серверных подключений в ждущем режиме не ограничено по времени")},
        {"label_on_off_wait_mode_", nullptr,
         [](const QString &, const QString &) -> QString {
             return QStringLiteral("Управление ждущим режимом уровнями на выводах GPIO.<br><br>GPIO должны быть "
                                   "настроены на вход (вкладка \"GPIO\")");
         },
         QStringLiteral("Управление ждущим режимом уровнями на выводах GPIO.<br><br>GPIO должны быть настроены на вход "
                        "(вкладка \"GPIO\")")},
        {"label_wait_active_front_gpio_", nullptr,
         [](const QString &n, const QString &) -> QString {
             return QStringLiteral("При появлении высокого уровня на GPIO:<br>") + clientGpioActions(n);
         },
         QStringLiteral("При появлении высокого уровня на GPIO:<br>") + serverGpioActions},
        {"label_wait_passive_front_gpio_", nullptr,
         [](const QString &n, const QString &) -> QString {
             return QStringLiteral("При появлении низкого уровня на GPIO:<br>") + clientGpioActions(n);
         },
         QStringLiteral("При появлении низкого уровня на GPIO:<br>") + serverGpioActions},
    };
    for (const WaitModeToolTip &tip : tips) {
        for (int profile = 1; profile <= 5; ++profile)
            setRichToolTip(numbered<QWidget>(tip.prefix, profile),
                           tip.client(clientLabel(profile), clientLabelGenitive(profile)));
        QWidget *server = tip.serverWidget ? formChild<QWidget>(QLatin1String(tip.serverWidget))
                                           : numbered<QWidget>(tip.prefix, 6);
        setRichToolTip(server, tip.server);
    }
}

// The panels. Entering a group opens its panel (hints on); leaving the group
// gives the pointer half a second to reach the panel; leaving the panel
// closes it at once.
bool MainWindow::event_filtr_hover(QObject *obj, QEvent *event)
{
    const QEvent::Type type = event->type();
    // A group hidden with its page gets no hover leave: its panel would stay
    // open and show again over the log view when the page comes back.
    if (type == QEvent::Hide && (obj == ui->groupBox_update_firmware || obj == ui->log_name_groupBox)) {
        tool_tip_timeout();
        return false;
    }
    if ((type != QEvent::HoverEnter && type != QEvent::HoverLeave) || !toolTipTimer)
        return false;
    const bool entered = type == QEvent::HoverEnter;
    if (obj == ui->groupBox_update_firmware || obj == ui->log_name_groupBox) {
        if (!entered) {
            tool_tip_timeout_start();
        } else if (ui->pushButton_switch_hint->isChecked()) {
            toolTipTimer->stop();
            messedge_toolTip(obj == ui->groupBox_update_firmware ? FirmwarePanel : LogPanel);
        }
        return true;
    }
    if (obj == ui->tool_tip_update_groupBox || obj == ui->tool_tip_log_groupBox) {
        toolTipTimer->stop();
        if (!entered)
            tool_tip_timeout();
        return true;
    }
    return false;
}

void MainWindow::messedge_toolTip(int type)
{
    QGroupBox *firmware = ui->tool_tip_update_groupBox;
    QGroupBox *log = ui->tool_tip_log_groupBox;
    if (type == FirmwarePanel) {
        firmware->setEnabled(true);
        firmware->show();
        ui->tool_tip_update_label->setText(
                tr("To update, click this button\r\nand select the file path.\r\nFirmware Version:"));
        log->setEnabled(false);
        log->hide();
    } else if (type == LogPanel) {
        log->setEnabled(true);
        log->show();
        ui->string_is_copy_label->hide();
        ui->tooltip_log_label->setText(
                tr("Information about the modem.\r\nSend a log to the technical \r\nsupport service:"));
        // The configured mailbox, whatever the form's text says.
        ui->pushButton_ask_question_3->setText(supportMailAddress());
        firmware->setEnabled(false);
        firmware->hide();
    }
}

// Closes both panels. The timer goes on firing (it only hides hidden panels)
// until the next hover of a group or panel stops it.
void MainWindow::tool_tip_timeout()
{
    for (QWidget *panel : {static_cast<QWidget *>(ui->tool_tip_update_groupBox),
                           static_cast<QWidget *>(ui->tool_tip_log_groupBox)}) {
        panel->setEnabled(false);
        panel->hide();
    }
}

void MainWindow::tool_tip_timeout_start()
{
    if (toolTipStartTimer)
        toolTipStartTimer->stop();
    toolTipTimer->start(panelCloseDelayMs);
}

void MainWindow::on_tool_tip_update_pushButton_clicked()
{
    openHelpPage(HelpPage::FirmwareDownloads);
}

void MainWindow::on_pushButton_ask_question_3_clicked()
{
    slotClipText(supportMailAddress());
}

void MainWindow::slotClipText(QString text)
{
    QApplication::clipboard()->setText(text, QClipboard::Clipboard);
    ui->string_is_copy_label->show();
}
