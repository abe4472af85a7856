// The built form of the SIM, connections, connection-control, identification,
// COM port, CSD, SMS, watchdog, extra-modes and help pages, as the page logic,
// the settings reading and the settings writing expect to find them.
#include "formcheck.h"
#include "ui_mainwindow.h"

#include "dialogs/latelistcombobox.h"
#include "resources/initresources.h"

#include <QtTest>

namespace {

// Takes a complete selector, "#" included where one is wanted, so that it serves ids as well as
// types such as "QPushButton". The :checked rule replaces just the picture; the other declarations
// of the first rule go on applying. No newline follows the last rule, so a caller that appends
// more has to add one.
QString toggleRules(const QString &selector)
{
    return selector + QStringLiteral(" { background-color: transparent; border-image: url(:/resources/images/toggle_off.png); "
                                     "background: none; border: none; background-repeat: none; }\n")
           + selector + QStringLiteral(":checked { border-image: url(:/resources/images/toggle_on.png); }");
}

// Takes the bare object name and adds the "#" itself, unlike toggleRules. The pictures hang on the
// indicator, not on the button. The disabled picture comes last and covers the checked state only:
// a disabled button that is off keeps radiobutton_off.png.
QString radioRules(const QString &name)
{
    return QStringLiteral("#%1::indicator::unchecked { background-color: transparent; "
                          "image: url(:/resources/images/radiobutton_off.png); background: none; border: none; "
                          "background-repeat: none; }\n"
                          "#%1::indicator::checked { image: url(:/resources/images/radiobutton_on.png); }\n"
                          "#%1::indicator::checked::disabled { image: url(:/resources/images/radiobutton_inactive.png); }")
            .arg(name);
}

// The font argument is whatever precedes the family: "17px", or "75 17px" with a weight in front.
// The flag picks one of two disabled rules: true lightens the background from 226 to 245 and greys
// the text, false greys the text alone. The call to arg() applies to the first literal only, as it
// binds tighter than the plus signs. The selector is complete, as in toggleRules.
QString spinBoxRules(const QString &selector, const QString &font, bool greyWhenDisabled)
{
    return selector + QStringLiteral(" { background-color: rgb(226, 226, 226); font: %1 \"Arial\"; }\n").arg(font)
           + selector
           + (greyWhenDisabled ? QStringLiteral(":disabled { background-color: rgb(245, 245, 245); color: rgb(204, 204, 204); }\n")
                               : QStringLiteral(":disabled { color: rgb(204, 204, 204); }\n"))
           + selector + QStringLiteral(":up-arrow { image: url(:/resources/images/arrow_up_for_combobox.png); }\n")
           + selector + QStringLiteral(":down-arrow { image: url(:/resources/images/arrow_down_for_combobox.png); }\n")
           + selector + QStringLiteral(":up-button { border: none; }\n")
           + selector + QStringLiteral(":down-button { border: none; }\n") + contextMenuRules;
}

// Takes a bare name, like radioRules. Both arguments go into one arg() call, which replaces them
// in a single pass. With "lineEdit_sms_text" and "75 17px" the first rule reads #lineEdit_sms_text
// { font: 75 17px "Arial"; }.
QString fieldRules(const QString &name, const QString &font)
{
    return QStringLiteral("#%1 { font: %2 \"Arial\"; }\n#%1:disabled { color: rgb(204, 204, 204); }\n")
                   .arg(name, font)
           + contextMenuRules;
}

// Ends without a newline and without the tooltip rule; a label that has a tooltip style appends
// both, as the row for label_sms_counter_value does.
QString labelTemplate(const QString &name)
{
    return QStringLiteral("#%1 { font: 17px \"Arial\"; color: rgb(51, 51, 51); }\n"
                          "#%1:disabled { color: rgb(204, 204, 204); }")
            .arg(name);
}

} // namespace

class PageFormsTest : public QObject
{
    Q_OBJECT

private:
    // One window serves all the tests. It is filled once in initTestCase, so a test that clicks
    // something or turns a page must put it back, or the tests after it see a changed form. The
    // window owns the widgets; ui merely points to them.
    QMainWindow window;
    Ui_MainWindow ui;

    // Searches the whole tree below the window and returns null for an unknown name. Callers check
    // the result and put the name in their message.
    QWidget *find(const QString &name) { return window.findChild<QWidget *>(name); }

    template<typename T>
    T *findAs(const QString &name)
    {
        // findChild matches by class as well as by name, and accepts subclasses: a
        // PasswordLineEdit is found as a QLineEdit. A widget of the wrong class gives null, just
        // like a missing one.
        T *widget = window.findChild<T *>(name);
        if (!widget)
            qWarning("%s is missing or not of the expected class", qPrintable(name));
        // May be null, so every caller needs its own QVERIFY. The warning above supplies the name,
        // which a bare QVERIFY(button) would not show.
        return widget;
    }

private slots:
    void initTestCase()
    {
        // The resources come first because the style sheets set by setupUi refer to pictures under
        // :/resources/images.
        initTarveloResources();
        ui.setupUi(&window);
    }

    // A sample of every page: the first and last widgets, and those whose
    // place breaks the page's pattern.
    void widgets_data()
    {
        // QtTest needs the columns before the first row is added, so this call must stay on top.
        addPlacementColumns();
        // The four numbers of a row are x, y, width and height, relative to the parent named in
        // the third argument and not to the window.
        const auto row = placementRow;
        // SIM page: the second card's group is its twin, moved right, with a few widths of its own.
        row("groupBox_sim1_settings", "QGroupBox", "page_sim", 17, 12, 355, 357);
        // The outer boxes share one frame: 383 + 355 and 17 + 721 both end at x 738. The lower box
        // ends at y 381 + 299 = 680, as do the lowest boxes of the other pages, for example 12 +
        // 668. When one box changes its height, its neighbour has to make up for it.
        row("groupBox_sim2_settings", "QGroupBox", "page_sim", 383, 12, 355, 357);
        row("groupBox_sim_work_mode", "QGroupBox", "page_sim", 17, 381, 721, 299);
        row("label_sim1_settings", "QLabel", "groupBox_sim1_settings", 120, 18, 101, 31);
        row("label_operator_sim1", "QLabel", "groupBox_sim1_settings", 20, 66, 253, 21);
        // One of the narrower twins: 243 pixels wide here against 253 for the first card, at the
        // same place in its box.
        row("label_operator_sim2", "QLabel", "groupBox_sim2_settings", 20, 66, 243, 21);
        row("comboBox_operator_sim2", "QComboBox", "groupBox_sim2_settings", 27, 101, 301, 22);
        row("lineEdit_pin_sim1", "QLineEdit", "groupBox_sim1_settings", 26, 300, 303, 22);
        row("lineEdit_pin_sim2", "QLineEdit", "groupBox_sim2_settings", 26, 300, 307, 22);
        row("label_not_change_pin1", "QLabel", "groupBox_sim1_settings", 20, 210, 161, 21);
        row("label_not_change_pin2", "QLabel", "groupBox_sim2_settings", 20, 210, 141, 21);
        row("line_14", "QFrame", "groupBox_sim1_settings", 20, 122, 316, 4);
        row("line_15", "QFrame", "groupBox_sim2_settings", 20, 122, 316, 4);
        row("pushButton_edit_operator2", "QToolButton", "groupBox_sim2_settings", 278, 66, 24, 23);
        row("radioButton_main_sim1", "QRadioButton", "groupBox_sim_work_mode", 290, 134, 31, 21);
        // The divider covers x 349 to 365, just left of the stack of network ranges, which starts
        // at 370.
        row("line_12", "QFrame", "groupBox_sim_work_mode", 349, 78, 16, 141);
        row("stackedWidget_net_range", "QStackedWidget", "groupBox_sim_work_mode", 370, 244, 241, 31);
        // Placed relative to its stack page, not to the group box. Both pages put their box at the
        // same spot, so that turning the page does not move it.
        row("comboBox_network_mode_4G", "QComboBox", "page4G", 10, 3, 193, 24);
        row("comboBox_network_mode_3G", "QComboBox", "page_3G", 10, 3, 193, 24);
        // Connections page: five boxes 134 pixels apart.
        row("groupBox_server_settings", "QGroupBox", "page_server_settings", 17, 409, 721, 271);
        // Ends at y 12 + 382 = 394, fifteen pixels above the server box at 409.
        row("groupBox_connections", "QGroupBox", "page_server_settings", 17, 12, 721, 382);
        row("label_server_port", "QLabel", "groupBox_server_settings", 45, 81, 53, 21);
        row("pushButton_access_settigns", "QToolButton", "groupBox_server_settings", 651, 134, 24, 23);
        row("line_271", "QFrame", "groupBox_server_settings", 54, 190, 615, 6);
        row("comboBox_server_interface_all", "QComboBox", "page_nonparallel_7", 7, 0, 141, 24);
        row("comboBox_server_interface_all_2", "QComboBox", "page_parallel_7", 7, 0, 141, 24);
        row("groupBox_work_mode_connection_1", "QGroupBox", "groupBox_connections", 27, 109, 131, 248);
        // Box n starts at x 27 + 134 * (n - 1), so the fifth is at 27 + 536 = 563. A width of 131
        // leaves three pixels between neighbours.
        row("groupBox_work_mode_connection_5", "QGroupBox", "groupBox_connections", 563, 109, 131, 248);
        row("label_connections_connection_3", "QLabel", "groupBox_connections", 349, 72, 23, 31);
        row("line_266", "QFrame", "groupBox_work_mode_connection_1", 9, 82, 112, 6);
        // The dividers are numbered along with the connections: connection n has line_(265 + n),
        // hence 266 for the first and 270 for the fifth.
        row("line_270", "QFrame", "groupBox_work_mode_connection_5", 9, 82, 112, 6);
        row("pushButton_enable_server_4", "QPushButton", "groupBox_work_mode_connection_4", 21, 108, 86, 33);
        // A QPushButton in spite of its name, as are the other checkBox_ widgets listed here. Code
        // that looks for a QCheckBox by this name finds nothing.
        row("checkBox_connections_connection_5", "QPushButton", "groupBox_work_mode_connection_5", 14, 185, 104, 49);
        // Connection-control page.
        row("groupBox_monitor_tcp_ip_connections", "QGroupBox", "page_connect_control", 17, 12, 355, 341);
        row("label_ping_ipp1", "QLabel", "groupBox_monitor_tcp_ip_connections", 79, 73, 85, 21);
        row("line_48", "QFrame", "groupBox_monitor_tcp_ip_connections", 73, 303, 200, 6);
        row("label_ping_ipp2", "QLabel", "groupBox_monitor_tcp_ip_connections", 79, 225, 85, 21);
        row("label_connect_attempt_interval_warning_2", "QLabel", "groupBox_connection_settings", 28, 154, 303, 40);
        row("groupBox_sms_disconnection", "QGroupBox", "page_connect_control", 17, 361, 721, 319);
        row("comboBox_phone_disconnect_interval_send_sms", "QComboBox", "groupBox_sms_disconnection", 646, 228, 51, 24);
        // Identification page: the radio buttons sit in two small containers.
        row("groupBox_keep_alive", "QGroupBox", "page_id_settings", 17, 161, 721, 519);
        row("label_enable_keep_alive", "QLabel", "groupBox_keep_alive", 386, 130, 215, 21);
        // Splits the keep-alive box into two columns: it covers x 352 to 368, and the caption of
        // the right column starts at 386.
        row("line_54", "QFrame", "groupBox_keep_alive", 352, 70, 16, 427);
        row("widget_for_radioButtons", "QWidget", "groupBox_keep_alive", 300, 236, 33, 91);
        row("radioButton_id_server_custom_string", "QRadioButton", "widget_for_radioButtons", 0, 64, 31, 21);
        row("radioButton_wait_server_msg_first_server_msg", "QRadioButton", "widget_for_radioButtons_2", 0, 62, 31, 21);
        // The container is there for more than the layout: radio buttons exclude each other among
        // siblings, so moving these into the group box would merge two independent choices. The
        // upper container ends at y 236 + 91 = 327, well above this one at 400.
        row("widget_for_radioButtons_2", "QWidget", "groupBox_keep_alive", 302, 400, 33, 91);
        row("lineEdit_qel_protocol_password", "PasswordLineEdit", "groupBox_qel_protocol", 324, 76, 303, 21);
        row("label_qel_protocol_password", "QLabel", "groupBox_qel_protocol", 84, 78, 229, 21);
        // COM port page: both columns on one grid, labels two pixels below their fields.
        row("groupBox_port_485", "QGroupBox", "page_com", 383, 12, 355, 545);
        row("groupBox_parallel_mode", "QGroupBox", "page_com", 383, 567, 355, 113);
        row("groupBox_port_232", "QGroupBox", "page_com", 17, 12, 355, 668);
        // In the RS-485 box, although its name speaks of SIM 1. The row for the parent is what
        // pins this down.
        row("label_sim1_settings_3", "QLabel", "groupBox_port_485", 120, 12, 101, 31);
        row("label_cap_time_485", "QLabel", "groupBox_port_485", 32, 410, 205, 21);
        row("label_parity_485", "QLabel", "groupBox_port_485", 32, 272, 177, 21);
        // The captions of 16 px grow to 20, about the same middle, for their descenders.
        row("label_parity_232", "QLabel", "groupBox_port_232", 32, 270, 133, 20);
        // The packet-limit caption wraps in its column, centred on its field.
        row("label_com_packet_size_232", "QLabel", "groupBox_port_232", 32, 468, 204, 42);
        row("comboBox_baud_rate_485", "QComboBox", "groupBox_port_485", 240, 63, 102, 26);
        // Its middle is at 476 + 13 = 489, the same as that of the wrapped caption above, 468 + 21
        // = 489.
        row("spinBox_com_packet_size_485", "QSpinBox", "groupBox_port_485", 240, 476, 102, 26);
        row("checkBox_modbus_rtu_485", "QPushButton", "groupBox_port_485", 291, 337, 34, 24);
        row("label_parallel_mode", "QLabel", "groupBox_parallel_mode", 32, 46, 227, 20);
        row("line_57", "QFrame", "groupBox_port_232", 0, 544, 355, 6);
        row("comboBox_flow_232", "QComboBox", "groupBox_port_232", 240, 338, 102, 26);
        // Two pixels higher than the capture-time caption, which the other column has at 410.
        row("spinBox_cap_time_232", "QSpinBox", "groupBox_port_232", 240, 408, 102, 26);
        row("label_ring_232", "QLabel", "groupBox_port_232", 200, 626, 51, 16);
        row("label_dcd", "QLabel", "groupBox_port_232", 128, 572, 36, 24);
        // The lamp itself; label_ring_232 is its caption. Their middles, 623 + 12 = 635 and 626 +
        // 8 = 634, differ by one pixel.
        row("label_ring", "QLabel", "groupBox_port_232", 280, 623, 36, 24);
        // CSD page.
        row("groupBox_csd", "QGroupBox", "page_csd", 17, 12, 721, 668);
        row("comboBox_phone_number_csd", "QComboBox", "groupBox_csd", 602, 102, 68, 24);
        row("label_id_settings_main_2", "QLabel", "groupBox_csd", 292, 24, 65, 31);
        row("stackedWidget_csd_interfaces", "QStackedWidget", "groupBox_csd", 365, 170, 149, 24);
        // Seven pixels into its stack page, as on the server page, so the box appears at x 365 + 7
        // = 372 in the group box.
        row("comboBox_csd_interface", "QComboBox", "page_nonparallel_csd", 7, 0, 141, 24);
        row("comboBox_csd_interface_2", "QComboBox", "page_parallel_csd", 7, 0, 141, 24);
        // SMS page: two of its fields are spin boxes or password fields.
        row("groupBox_sms", "QGroupBox", "page_sms", 17, 12, 721, 668);
        row("label_add_sms_counter", "QLabel", "groupBox_sms", 410, 412, 189, 21);
        row("lineEdit_sms_resending_timeout", "QSpinBox", "groupBox_sms", 294, 336, 75, 26);
        row("lineEdit_sms_password", "PasswordLineEdit", "groupBox_sms", 309, 122, 247, 21);
        row("label_add_extention_for_gpio", "QLabel", "groupBox_sms", 410, 472, 185, 49);
        row("pushButton_reset_sms_counter_value", "QToolButton", "groupBox_sms", 411, 568, 151, 33);
        // Watchdog, extra modes and help.
        row("groupBox_wdt", "QGroupBox", "page_wdt", 17, 12, 721, 668);
        row("comboBox_phone_group_reboot", "QComboBox", "groupBox_wdt", 382, 170, 74, 24);
        row("lineEdit_wdt_interval", "QSpinBox", "groupBox_wdt", 382, 96, 74, 26);
        row("line_257", "QFrame", "groupBox_wdt", 34, 254, 650, 6);
        row("groupBox_work_modes", "QGroupBox", "page_work_modes", 17, 12, 721, 668);
        row("label_work_modes", "QLabel", "groupBox_work_modes", 221, 24, 271, 31);
        row("pushButton_activate_interface_converter", "QToolButton", "groupBox_work_modes", 406, 80, 151, 33);
        row("label_auto_send_status_ups", "QLabel", "groupBox_work_modes", 96, 278, 297, 41);
        row("spinBox_leader_byte_value", "QSpinBox", "groupBox_work_modes", 420, 550, 81, 22);
        row("groupBox_help", "QGroupBox", "page_help", 17, 12, 721, 668);
        row("label_build_version", "QLabel", "groupBox_help", 306, 44, 69, 21);
        row("label_help_logo", "QLabel", "groupBox_help", 146, 38, 124, 64);
        row("label", "QLabel", "groupBox_help", 148, 263, 529, 48);
        row("pushButton_user_guide_2", "QPushButton", "groupBox_help", 146, 466, 261, 25);
    }

    // There is no QFETCH here: the helper is given the window alone and has to read the current
    // row itself, so its columns and those of the data function belong together.
    void widgets()
    {
        verifyPlacement(&window);
    }

    // Siblings that overlap stack in creation order, and the settings code
    // walks some containers in it: the orders that break a page's pattern.
    void creationOrder_data()
    {
        QTest::addColumn<QString>("parentName");
        QTest::addColumn<QStringList>("children");
        QTest::newRow("SIM page") << "page_sim"
                                  << QStringList{"groupBox_sim1_settings", "groupBox_sim2_settings",
                                                 "groupBox_sim_work_mode"};
        // The list has to be complete, not a sample: a widget added to this box must be added here
        // at its place. line_sim_pin_2 comes before lineEdit_pin_sim2, so where they overlap the
        // edit is on top.
        QTest::newRow("SIM 2 group")
                << "groupBox_sim2_settings"
                << QStringList{"label_sim2_settings", "label_operator_sim2", "comboBox_operator_sim2",
                               "label_roaming_sim2", "pushButton_roaming_sim2", "label_pin_sim2", "line_sim_pin_2",
                               "lineEdit_pin_sim2", "label_not_change_pin2", "pushButton_not_change_pin2", "line_15",
                               "pushButton_add_operator2", "pushButton_edit_operator2"};
        // The first connection's box is created ahead of all the captions, and captions 1 and 2
        // both precede box 2. From the third connection on, each caption directly precedes its
        // box. A loop over these children therefore cannot assume a steady alternation.
        QTest::newRow("connections")
                << "groupBox_connections"
                << QStringList{"groupBox_work_mode_connection_1", "label_connections",
                               "label_connections_connection_1", "label_connections_connection_2",
                               "groupBox_work_mode_connection_2", "label_connections_connection_3",
                               "groupBox_work_mode_connection_3", "label_connections_connection_4",
                               "groupBox_work_mode_connection_4", "label_connections_connection_5",
                               "groupBox_work_mode_connection_5"};
        QTest::newRow("connection 3")
                << "groupBox_work_mode_connection_3"
                << QStringList{"pushButton_settings_client_3", "line_268", "pushButton_enable_server_3",
                               "pushButton_enable_client_3", "checkBox_connections_connection_3"};
        // For a stack the order is the page index: page_nonparallel_7 is 0 and page_parallel_7 is
        // 1. Code that selects a page by number depends on it.
        QTest::newRow("server pages") << "stackedWidget_interfaces_server"
                                      << QStringList{"page_nonparallel_7", "page_parallel_7"};
        QTest::newRow("identification page") << "page_id_settings"
                                             << QStringList{"groupBox_keep_alive", "groupBox_qel_protocol"};
        // The left column, groupBox_port_232, is created last, so the order does not follow the
        // positions on the page.
        QTest::newRow("COM page") << "page_com"
                                  << QStringList{"groupBox_port_485", "groupBox_parallel_mode", "groupBox_port_232"};
        // All the pin captions, such as label_dcd_232, come before the lamps, and the four lamps
        // close the list. The lamps are in the order cts, dcd, dsr, ring, whereas the captions
        // start with dcd.
        QTest::newRow("RS232 pin lamps")
                << "groupBox_port_232"
                << QStringList{"label_sim1_settings_4", "line_57", "comboBox_stop_bits_232", "label_data_bits_232",
                               "comboBox_data_bits_232", "label_stop_bits_232", "label_baud_rate_232",
                               "comboBox_baud_rate_232", "comboBox_parity_232", "label_parity_232",
                               "label_cap_time_232", "label_com_packet_size_232", "spinBox_cap_time_232",
                               "spinBox_com_packet_size_232", "label_dcd_232", "label_cts_232", "label_dsr_232",
                               "label_ring_232", "comboBox_flow_232", "label_flow_232", "label_cts", "label_dcd",
                               "label_dsr", "label_ring"};
        QTest::newRow("CSD interfaces") << "stackedWidget_csd_interfaces"
                                        << QStringList{"page_nonparallel_csd", "page_parallel_csd"};
    }

    void creationOrder()
    {
        QFETCH(QString, parentName);
        QFETCH(QStringList, children);
        QWidget *parent = find(parentName);
        QVERIFY2(parent, qPrintable(parentName));
        QStringList actual;
        // A stack is asked for its pages by index. Any other parent is asked for its child list,
        // which keeps creation order as long as no child is raised or lowered.
        if (auto *stack = qobject_cast<QStackedWidget *>(parent)) {
            for (int i = 0; i < stack->count(); ++i)
                actual << stack->widget(i)->objectName();
        } else {
            // An empty name matches every child. The direct-children flag keeps out what lies
            // deeper, such as the buttons inside the connection boxes.
            const QList<QWidget *> widgets = parent->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
            for (QWidget *widget : widgets)
                actual << widget->objectName();
        }
        // Compares length and position, so a missing, extra or moved widget fails alike.
        QCOMPARE(actual, children);
    }

    void emptyPagesHoldNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("client settings") << "page_client_settings";
        QTest::newRow("empty") << "page_empty";
        QTest::newRow("second extra page") << "page_2";
    }

    // findChildren searches all levels here, so one widget anywhere below the page is enough to
    // fail. The page must also have no style of its own.
    void emptyPagesHoldNothing()
    {
        QFETCH(QString, name);
        QWidget *page = find(name);
        QVERIFY2(page, qPrintable(name));
        QVERIFY(page->findChildren<QWidget *>().isEmpty());
        QVERIFY(page->styleSheet().isEmpty());
    }

    // The two interface stacks start differently: the server stack on its first page, index 0, and
    // the CSD stack on its second, index 1. A common default for both would break one of them.
    void innerStacksStartOnTheirPage()
    {
        QCOMPARE(ui.stackedWidget_net_range->currentWidget(), ui.page4G);
        QCOMPARE(ui.stackedWidget_interfaces_server->currentWidget(), ui.page_nonparallel_7);
        QCOMPARE(ui.stackedWidget_csd_interfaces->currentWidget(), ui.page_parallel_csd);
        QCOMPARE(ui.stackedWidget_extra->currentWidget(), ui.page_work_modes);
    }

    // The pages' own styles, and catalogue styles where a page departs from its pattern.
    void styles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("style");
        // Unlike the rows of the other tables, these have a tag apart from the widget name,
        // because the tag says which style is expected. An empty QString as style means that the
        // widget has no sheet of its own.
        auto row = [](const char *tag, const char *name, const QString &style) {
            QTest::newRow(tag) << QString::fromLatin1(name) << style;
        };
        // SIM page.
        row("S040", "comboBox_operator_sim1",
            "#comboBox_operator_sim1 { background: none; border: none; background-repeat: none; font: 13px \"Arial\"; }\n"
            "#comboBox_operator_sim1:down-arrow { image: url(:/resources/images/arrow_down_for_combobox.png); }\n"
            "#comboBox_operator_sim1:drop-down { border: none; }");
        // The same three rules as for the first card, but under its own id: an id selector cannot
        // reach the twin, so each box carries a full copy.
        row("S048", "comboBox_operator_sim2",
            "#comboBox_operator_sim2 { background: none; border: none; background-repeat: none; font: 13px \"Arial\"; }\n"
            "#comboBox_operator_sim2:down-arrow { image: url(:/resources/images/arrow_down_for_combobox.png); }\n"
            "#comboBox_operator_sim2:drop-down { border: none; }");
        row("S049", "pushButton_roaming_sim2", toggleRules("#pushButton_roaming_sim2"));
        row("S050", "lineEdit_pin_sim2", fieldRules("lineEdit_pin_sim2", "16px"));
        row("S001 on SIM 1 PIN line", "line_sim_pin_1", QString());
        row("no style on SIM 2 PIN line", "line_sim_pin_2", QString());
        // Uses the type selector instead of an id and adds a third rule, so that a switch which is
        // on but disabled shows a picture of its own. The "\n" is needed because toggleRules ends
        // without one.
        row("S045 PIN switch", "pushButton_not_change_pin2",
            toggleRules("QPushButton")
                    + "\nQPushButton:disabled:checked { border-image: url(:/resources/images/toggle_on_disabled.png); }");
        // Both states name the same picture, so the button looks alike whether enabled or not. The
        // connections' settings button, in contrast, has a separate picture for the disabled
        // state.
        row("S046", "pushButton_add_operator1",
            "QToolButton { background: none; border: none; background-repeat: none; "
            "image: url(:/resources/images/add_operator.png); }\n"
            "QToolButton:disabled { image: url(:/resources/images/add_operator.png); }");
        row("S051", "radioButton_main_sim1", radioRules("radioButton_main_sim1"));
        row("S052", "radioButton_main_sim2", radioRules("radioButton_main_sim2"));
        row("S053 as S115", "label_sim_change_interval",
            "QLabel { font: 17px \"Arial\"; color: rgb(51, 51, 51); }\nQLabel:disabled { color: rgb(204, 204, 204); }");
        row("S056", "label_main_sim", "QLabel { font: 18px \"Arial\"; color: rgb(80, 82, 82); }\n" + toolTipRule);
        // Connections and connection control.
        row("S059", "spinBox_server_port", spinBoxRules("#spinBox_server_port", "17px", true));
        // The page itself carries just the tooltip rule. Sheets cascade to child widgets, so the
        // widgets on the page get it from there.
        row("S060", "page_nonparallel_7", toolTipRule);
        row("S062", "pushButton_settings_client_2",
            "QToolButton { background: none; border: none; background-repeat: none; "
            "image: url(:/resources/images/edit_operator_on.png); }\n"
            "QToolButton:disabled { image: url(:/resources/images/edit_operator_off.png); }");
        row("S063", "lineEdit_server_clients_enabled",
            "QLineEdit { background-color: rgb(226, 226, 226); font: 17px \"Arial\"; }\n" + contextMenuRules);
        row("S064", "groupBox_work_mode_connection_4",
            "QGroupBox { border: 2px solid; border-color: rgb(215, 215, 215); border-radius: 3px; margin-top: 1ex; }");
        // The last rule asks for :checked and :enabled together. A checked but disabled button
        // therefore matches only :disabled and stays light grey. Among enabled buttons the checked
        // colour is more specific than the hover colour, so a checked button does not turn blue
        // under the mouse.
        row("S065", "pushButton_enable_client_5",
            "QPushButton { background: none; border: none; background-repeat: none; color: rgb(225, 225, 225); "
            "font: 25px \"Arial\"; }\n"
            "QPushButton:hover { color: rgb(0, 112, 202); }\n"
            "QPushButton:disabled { color: rgb(225, 225, 225); }\n"
            "QPushButton:checked:enabled { color: rgb(74, 73, 73); }\n" + toolTipRule);
        // Built like toggleRules, but with the connection pictures, hence written out in full.
        row("S066", "checkBox_connections_connection_1",
            "QPushButton { background-color: transparent; border-image: url(:/resources/images/off_connection.png); "
            "background: none; border: none; background-repeat: none; }\n"
            "QPushButton:checked { border-image: url(:/resources/images/on_connection.png); }");
        row("S067", "label_connections_connection_5",
            "QLabel { color: rgb(125, 127, 127); font: 21px \"Arial\"; }\n"
            "QLabel:disabled { color: rgb(225, 225, 225); }\n" + toolTipRule);
        row("S070", "checkBox_ping_ipp2", toggleRules("#checkBox_ping_ipp2"));
        // The address fields ask for weight 75 in front of the size, whereas the PIN fields use a
        // plain "16px".
        row("S071", "lineEdit_ping_ip2", fieldRules("lineEdit_ping_ip2", "75 17px"));
        // False here: when disabled, the field keeps its background of 226 and just the text turns
        // grey. The next spin box, for the SMS interval, passes true.
        row("S075", "spinBox_connect_check_interval",
            spinBoxRules("#spinBox_connect_check_interval", "75 17px", false));
        // Bare declarations without a selector. They apply to the label itself, in every state, so
        // there is no separate look for a disabled warning.
        row("S073", "label_connect_attempt_interval_warning_1", "color: rgb(255, 40, 43); font: 100 13px \"Arial\";");
        row("S076", "spinBox_disconnect_interval_send_sms",
            spinBoxRules("#spinBox_disconnect_interval_send_sms", "75 17px", true));
        row("S079", "label_phone_disconnect_interval_send_sms",
            "#label_phone_disconnect_interval_send_sms { color: rgb(51, 51, 51); font: 17px \"Arial\"; }\n"
            "#label_phone_disconnect_interval_send_sms:disabled { color: rgb(204, 204, 204); }\n" + toolTipRule);
        // Identification page.
        row("S080 as S039", "label_enable_keep_alive_3",
            "QLabel { font: 17px \"Arial\"; color: rgb(51, 51, 51); }\n" + toolTipRule);
        row("S085", "spinBox_period_send_keep_alive_ss",
            spinBoxRules("#spinBox_period_send_keep_alive_ss", "75 17px", true));
        row("S088", "checkBox_enable_id_protocol", toggleRules("#checkBox_enable_id_protocol"));
        row("S089 divider", "line_54", "color: rgb(176, 176, 176);");
        row("S094", "label_wait_server_msg_first_server_msg",
            "#label_wait_server_msg_first_server_msg { font: 17px \"Arial\"; color: rgb(51, 51, 51); }\n"
            "#label_wait_server_msg_first_server_msg:disabled { color: rgb(204, 204, 204); }");
        row("S095", "label_id_send_order",
            "#label_id_send_order { color: rgb(113, 112, 112); font: 19px \"Arial\"; }\n"
            "#label_id_send_order:disabled { color: rgb(204, 204, 204); }");
        row("S098", "lineEdit_id_server_string", fieldRules("lineEdit_id_server_string", "75 17px"));
        row("S101", "radioButton_wait_server_msg_first_server_msg",
            radioRules("radioButton_wait_server_msg_first_server_msg"));
        row("S102", "lineEdit_qel_protocol_password", fieldRules("lineEdit_qel_protocol_password", "16px"));
        row("S103", "label_qel_protocol_password",
            "#label_qel_protocol_password { font: 17px \"Arial\"; color: rgb(51, 51, 51); }\n"
            "#label_qel_protocol_password:disabled { color: rgb(204, 204, 204); }\n" + toolTipRule);
        // COM port page.
        row("S286", "label_ring",
            "QLabel { image: url(:/resources/images/com_gpo_on.png); }\n"
            "QLabel:disabled { image: url(:/resources/images/com_gpo_off.png); }");
        // Written for the type QSpinBox, not for an id, so the sheet does not depend on the name
        // of the field.
        row("S285 capture time", "spinBox_cap_time_485", spinBoxRules("QSpinBox", "75 17px", true));
        row("no style on line_57", "line_57", QString());
        // CSD and SMS pages.
        row("S294", "label_csd_interface", labelTemplate("label_csd_interface"));
        row("S296 CSD page", "page_parallel_csd", toolTipRule);
        // The :on state holds while the list is open: it sets the two lower corners to 0px, so
        // that the box meets its list squarely. Closed, the corners have the 2px of the first
        // rule.
        row("S297 as S140", "comboBox_csd_interface",
            "QComboBox { background: none; border-radius: 2px; background-repeat: none; font: 75 17px \"Arial\"; "
            "selection-background-color : rgb(114, 173, 224); background-color: rgb(226, 226, 226); }\n"
            "QComboBox:disabled { color: rgb(204, 204, 204); }\n"
            "QComboBox:down-arrow { image: url(:/resources/images/arrow_down_for_combobox.png); }\n"
            "QComboBox:drop-down { background-color: rgb(255, 255, 255); border: none; }\n"
            "QComboBox QAbstractItemView { border-bottom-right-radius: 2px; border-bottom-left-radius: 2px; "
            "background: white; border: 1px solid gray; border-color: rgb(207, 207, 207); }\n"
            "QComboBox:on { border-bottom-left-radius: 0px; border-bottom-right-radius: 0px; }\n"
            "QComboBox:off { border: none; }");
        // The twin on the parallel page must have no sheet of its own, although the box on the
        // other page carries a long one. Copying that sheet over would fail here.
        row("S001 parallel CSD combo", "comboBox_csd_interface_2", QString());
        row("S298", "label_sms_password_change",
            "QLabel { color: rgb(51, 51, 51); font: 17px \"Arial\"; }\n" + toolTipRule);
        row("S300", "checkBox_add_sms_counter", toggleRules("#checkBox_add_sms_counter"));
        row("S302", "lineEdit_sms_text", fieldRules("lineEdit_sms_text", "75 17px"));
        row("S304", "lineEdit_sms_resending_timeout",
            spinBoxRules("#lineEdit_sms_resending_timeout", "75 17px", false));
        // labelTemplate ends without a newline, hence the "\n" before the tooltip rule.
        row("S305", "label_sms_counter_value", labelTemplate("label_sms_counter_value") + "\n" + toolTipRule);
        row("S307", "lineEdit_sms_password", fieldRules("lineEdit_sms_password", "16px"));
        row("S124", "lineEdit_sms_counter_value",
            "QLineEdit { background-color: rgb(226, 226, 226); font: 75 17px \"Arial\"; }\n" + contextMenuRules);
        // Watchdog, extra modes and help.
        row("S321", "lineEdit_wdt_interval", spinBoxRules("#lineEdit_wdt_interval", "17px", true));
        // The disabled rule sets the background twice, and the later value, 226, is the one that
        // takes effect. Both declarations are part of the expected text.
        row("S322", "pushButton_activate_interface_converter",
            "QToolButton { color: rgb(255, 255, 255); background-color: rgb(3, 112, 205); border-radius: 3px; "
            "font: 15px \"Arial\"; }\n"
            "QToolButton:disabled { color: rgb(255, 255, 255); background-color: rgb(204, 204, 204); "
            "background-color: rgb(226, 226, 226); border-radius: 3px; font: 15px \"Arial\"; }\n" + toolTipRule);
        row("S323", "comboBox_auto_send_status_ups",
            "#comboBox_auto_send_status_ups { background: none; border: none; background-repeat: none; "
            "font: 13px \"Arial\"; }\n"
            "#comboBox_auto_send_status_ups:down-arrow { image: url(:/resources/images/arrow_down_for_combobox.png); }\n"
            "#comboBox_auto_send_status_ups:drop-down { border: none; }");
        row("S327", "lineEdit_build_date",
            "QLineEdit { font: 18px \"Arial\"; color: rgb(51, 51, 51); }\n" + contextMenuRules);
        row("S328", "label_help_logo",
            "QLabel { font: 17px \"Arial\"; color: rgb(51, 51, 51); image: url(:/resources/images/logo1.png); }\n"
            "QLabel:disabled { color: rgb(204, 204, 204); }");
        // The blank inside the picture's name belongs to the resource path. The pale picture and
        // the hover picture both have it, and the picture table below lists them spelled the same
        // way.
        row("S330", "pushButton_download_center",
            "QPushButton { background: none; border: none; background-repeat: none; "
            "image: url(:/resources/images/download_ center_pale.png); color: rgb(173, 189, 224); line-height: 100%; "
            "font: 13px \"Arial\"; }\n"
            "QPushButton:hover { image: url(:/resources/images/download_ center.png); color: rgb(255, 255, 255); }");
        row("S333", "label_4", "font: 13px \"Arial\"; color: rgb(81, 80, 80);");
        row("S334", "pushButton_ask_question_2",
            "QPushButton { text-align: left; background: none; border: none; background-repeat: none; "
            "color: rgb(51, 51, 51); font: 18px \"Arial\"; }\n"
            "QPushButton:hover { color: rgb(0, 112, 202); text-decoration: underline; }\n" + toolTipRule);
    }

    // As with widgets(), the helper reads the row itself; the columns "name" and "style" are the
    // ones it gets to work with.
    void styles()
    {
        verifyStyle(&window);
    }

    // Every picture these pages' styles name is embedded.
    void picturesAreEmbedded_data()
    {
        // A style sheet that names an absent picture simply draws nothing, so the files are loaded
        // directly, one row each, and a failure names the picture.
        QTest::addColumn<QString>("fileName");
        for (const char *name : {"add_operator.png", "edit_operator_on.png", "edit_operator_off.png",
                                 "radiobutton_off.png", "radiobutton_on.png", "radiobutton_inactive.png",
                                 "on_connection.png", "off_connection.png", "com_gpo_on.png", "com_gpo_off.png",
                                 "logo1.png", "ask_question.png", "ask_question_pale.png", "download_ center.png",
                                 "download_ center_pale.png", "user_guide.png", "user_guide_pale.png"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void picturesAreEmbedded()
    {
        QFETCH(QString, fileName);
        // isNull() covers both cases: a path that is not in the resources and a file that cannot
        // be decoded.
        QVERIFY(!QPixmap(QStringLiteral(":/resources/images/") + fileName).isNull());
    }

    // The download centre's picture name holds a blank; the style must still draw it.
    void downloadCentreButtonShowsItsPicture()
    {
        ui.stackedWidget_main->setCurrentWidget(ui.page_help);
        const QImage image = ui.pushButton_download_center->grab().toImage();
        // Turned away from the help page before the check below: a failing QVERIFY2 leaves the
        // function at once, and the later tests would then find the help page still in front.
        ui.stackedWidget_main->setCurrentWidget(ui.page_extra);
        // The corner pixel serves as the background colour, so the picture must not reach into the
        // top left corner. Each pixel that differs from it adds one to the count; an evenly
        // coloured button counts 0 and fails the limit of 50.
        const QRgb background = image.pixel(0, 0);
        int drawn = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                drawn += image.pixel(x, y) != background;
        QVERIFY2(drawn > 50, qPrintable(QString::number(drawn)));
    }

    void spinBoxes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("alignedLeft");
        // The arguments are the minimum, maximum and starting value, then whether the text is
        // aligned left instead of centred.
        auto row = [](const char *name, int minimum, int maximum, int value, bool left) {
            QTest::newRow(name) << QString::fromLatin1(name) << minimum << maximum << value << left;
        };
        row("spinBox_sim_change_interval", 0, 255, 30, false);
        row("spinBox_main_sim_return_interval", 0, 255, 20, false);
        // The range covers all 16-bit port numbers, 0 included.
        row("spinBox_server_port", 0, 65535, 5009, false);
        row("spinBox_connect_attempt_interval", 0, 255, 30, false);
        row("spinBox_connect_check_interval", 0, 255, 10, false);
        row("spinBox_disconnect_interval_send_sms", 0, 255, 20, true);
        row("spinBox_period_send_keep_alive_mm", 0, 59, 1, false);
        row("spinBox_period_send_keep_alive_ss", 0, 59, 0, false);
        // The capture time and packet size carry the same range, value and alignment for both
        // ports; change the rows in pairs.
        row("spinBox_cap_time_485", 0, 60000, 1000, true);
        row("spinBox_com_packet_size_485", 0, 1480, 0, true);
        row("spinBox_cap_time_232", 0, 60000, 1000, true);
        row("spinBox_com_packet_size_232", 0, 1480, 0, true);
        // This widget and the next are spin boxes despite the lineEdit_ in their names, so they
        // belong in this table and not in that of the line edits.
        row("lineEdit_sms_resending_timeout", 0, 255, 20, false);
        row("lineEdit_wdt_interval", 0, 125, 24, true);
        row("spinBox_leader_byte_delay", 0, 3000, 0, false);
        row("spinBox_leader_byte_value", 0, 255, 0, false);
    }

    void spinBoxes()
    {
        QFETCH(QString, name);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, value);
        QFETCH(bool, alignedLeft);
        auto *spinBox = findAs<QSpinBox>(name);
        QVERIFY(spinBox);
        QCOMPARE(spinBox->minimum(), minimum);
        QCOMPARE(spinBox->maximum(), maximum);
        // A QSpinBox starts with the range 0 to 99 and clamps what it is given. The port shows
        // 5009 only if the form raised the maximum before it set the value; in the other order it
        // would show 99.
        QCOMPARE(spinBox->value(), value);
        QVERIFY(!spinBox->hasFrame());
        // AlignLeading is another name for AlignLeft, so the left case amounts to left plus
        // vertically centred. The comparison is exact: a field without the vertical part fails.
        const Qt::Alignment expected = alignedLeft ? (Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter)
                                                   : (Qt::AlignHCenter | Qt::AlignVCenter);
        QCOMPARE(spinBox->alignment(), expected);
    }

    // Toggle switches, mode buttons and radio buttons: which start on.
    void checkables_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("toggleSwitch");
        // The last argument selects the additional checks for the small sliding switches; it is
        // false for the connection buttons and the radio buttons.
        auto row = [](const char *name, bool checked, bool toggleSwitch) {
            QTest::newRow(name) << QString::fromLatin1(name) << checked << toggleSwitch;
        };
        row("pushButton_roaming_sim1", true, true);
        row("pushButton_roaming_sim2", true, true);
        row("pushButton_not_change_pin1", true, true);
        row("pushButton_not_change_pin2", true, true);
        // Of each pair of radio buttons exactly one starts on, as they exclude each other.
        row("radioButton_main_sim1", true, false);
        row("radioButton_main_sim2", false, false);
        // Adds fifteen rows, three for each of five connections. The server and client buttons of
        // a connection both start checked, so the form must not make them exclusive.
        for (int n = 1; n <= 5; ++n) {
            for (const char *name : {"pushButton_enable_server_%1", "pushButton_enable_client_%1",
                                     "checkBox_connections_connection_%1"}) {
                // Kept in a variable because constData() points into it, and the pointer must stay
                // valid until newRow has read the tag.
                const QByteArray full = QString::fromLatin1(name).arg(n).toLatin1();
                QTest::newRow(full.constData()) << QString::fromLatin1(full) << true << false;
            }
        }
        row("checkBox_ping_ipp1", true, true);
        row("checkBox_ping_ipp2", true, true);
        row("checkBox_disconnect_interval_send_sms", true, true);
        row("checkBox_enable_keep_alive", true, true);
        row("checkBox_enable_id_protocol", true, true);
        row("checkBox_wait_server_msg", true, true);
        row("radioButton_id_server_any_string", true, false);
        row("radioButton_id_server_custom_string", false, false);
        row("radioButton_wait_server_msg_first_id", true, false);
        row("radioButton_wait_server_msg_first_server_msg", false, false);
        row("checkBox_modbus_rtu_485", false, true);
        row("checkBox_parallel_mode", false, true);
        row("checkBox_csd_enable", true, true);
        row("checkBox_phone_number_any", false, true);
        row("checkBox_sms_add_time", true, true);
        row("checkBox_add_sms_counter", true, true);
        row("checkBox_add_extention_for_gpio", false, true);
        row("checkBox_sms_password_change", false, true);
        row("pushButton_bluetoorh_enabled", true, true);
        row("checkBox_enable_sms_ups", true, true);
        row("checkBox_enable_leader_byte", false, true);
    }

    void checkables()
    {
        QFETCH(QString, name);
        QFETCH(bool, checked);
        QFETCH(bool, toggleSwitch);
        // QAbstractButton is the common base of push, tool and radio buttons, so one lookup serves
        // the whole table.
        auto *button = findAs<QAbstractButton>(name);
        QVERIFY(button);
        QVERIFY(button->isCheckable());
        QCOMPARE(button->isChecked(), checked);
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        // Without focus a click on a switch leaves the cursor in the field being edited, and the
        // Tab key passes the switch by.
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        if (toggleSwitch) {
            auto *pushButton = qobject_cast<QPushButton *>(button);
            QVERIFY(pushButton);
            QVERIFY(pushButton->isFlat());
            // The same 34 by 24 that the placement table has for checkBox_modbus_rtu_485. A switch
            // drawn at another size would stretch its border image.
            QCOMPARE(pushButton->size(), QSize(34, 24));
            QCOMPARE(pushButton->iconSize(), QSize(80, 80));
        }
    }

    void lineEdits_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<bool>("password");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("alignedLeft");
        QTest::addColumn<int>("focusPolicy");
        // Taken from a fresh QLineEdit, so the table says "unchanged" without repeating Qt's own
        // number. The same goes for the focus policy.
        const int defaultLength = QLineEdit().maxLength();
        const int defaultFocus = QLineEdit().focusPolicy();
        // The three flags are, in order, password, read-only and aligned left.
        auto row = [](const char *name, int maxLength, bool password, bool readOnly, bool left, int focus) {
            QTest::newRow(name) << QString::fromLatin1(name) << maxLength << password << readOnly << left << focus;
        };
        // Eight characters is the longest PIN a SIM card accepts.
        row("lineEdit_pin_sim1", 8, false, false, false, defaultFocus);
        row("lineEdit_pin_sim2", 8, false, false, false, defaultFocus);
        // The read-only fields are also the ones without focus: they display a value, and neither
        // a click nor the Tab key should land in them. A field that becomes editable needs both
        // columns changed.
        row("lineEdit_server_clients_enabled", 5, false, true, false, Qt::NoFocus);
        row("lineEdit_ping_ip1", 100, false, false, false, defaultFocus);
        row("lineEdit_ping_ip2", 100, false, false, false, defaultFocus);
        row("lineEdit_keep_alive_text", defaultLength, false, false, true, defaultFocus);
        row("lineEdit_id_protocol", defaultLength, false, false, true, defaultFocus);
        row("lineEdit_id_server_string", defaultLength, false, false, true, defaultFocus);
        // The two password rows are the fields whose class is PasswordLineEdit in the placement
        // table.
        row("lineEdit_qel_protocol_password", 20, true, false, false, defaultFocus);
        row("lineEdit_sms_text", 30, false, false, false, defaultFocus);
        row("lineEdit_sms_password", 6, true, false, false, defaultFocus);
        row("lineEdit_sms_counter_value", 5, false, true, false, Qt::NoFocus);
        row("lineEdit_build_version", defaultLength, false, true, true, Qt::NoFocus);
        row("lineEdit_build_date", defaultLength, false, true, true, Qt::NoFocus);
    }

    void lineEdits()
    {
        QFETCH(QString, name);
        QFETCH(int, maxLength);
        QFETCH(bool, password);
        QFETCH(bool, readOnly);
        QFETCH(bool, alignedLeft);
        QFETCH(int, focusPolicy);
        // The password fields are found here too, which holds only as long as their class derives
        // from QLineEdit.
        auto *edit = findAs<QLineEdit>(name);
        QVERIFY(edit);
        QCOMPARE(edit->maxLength(), maxLength);
        QCOMPARE(edit->echoMode(), password ? QLineEdit::Password : QLineEdit::Normal);
        QCOMPARE(edit->isReadOnly(), readOnly);
        QVERIFY(!edit->hasFrame());
        const Qt::Alignment expected = alignedLeft ? (Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter)
                                                   : (Qt::AlignHCenter | Qt::AlignVCenter);
        QCOMPARE(edit->alignment(), expected);
        QCOMPARE(int(edit->focusPolicy()), focusPolicy);
    }

    // Focus policies that depart from the class defaults.
    void focusPolicies_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("focusPolicy");
        // Defaults are read from fresh buttons, since tool buttons and push buttons differ and Qt
        // may vary them by platform.
        const int toolButtonDefault = QToolButton().focusPolicy();
        const int pushButtonDefault = QPushButton().focusPolicy();
        for (const char *name : {"comboBox_operator_sim1", "comboBox_change_sim_on_gpio", "comboBox_network_mode_3G",
                                 "comboBox_phone_group_server", "comboBox_server_interface_all_2",
                                 "comboBox_phone_disconnect_interval_send_sms", "comboBox_parity_232",
                                 "comboBox_flow_232", "comboBox_csd_interface", "comboBox_phone_number_csd",
                                 "comboBox_phone_group_reboot", "comboBox_auto_send_status_ups"})
            QTest::newRow(name) << QString::fromLatin1(name) << int(Qt::NoFocus);
        // These take focus by click but not by Tab. That is why the two number fields among them,
        // spinBox_server_port and lineEdit_wdt_interval, are missing from the tab order below.
        for (const char *name : {"spinBox_server_port", "lineEdit_wdt_interval", "pushButton_reset_sms_counter_value",
                                 "pushButton_ask_question", "pushButton_download_center", "pushButton_user_guide"})
            QTest::newRow(name) << QString::fromLatin1(name) << int(Qt::ClickFocus);
        QTest::newRow("converter: Qt's default") << "pushButton_activate_interface_converter" << toolButtonDefault;
        // The second button of each pair on the help page keeps the default, while its partner
        // without "_2" is limited to clicks.
        for (const char *name : {"pushButton_ask_question_2", "pushButton_download_center_2", "pushButton_user_guide_2"})
            QTest::newRow(name) << QString::fromLatin1(name) << pushButtonDefault;
        QTest::newRow("add operator: class default") << "pushButton_add_operator2" << int(Qt::NoFocus);
    }

    void focusPolicies()
    {
        QFETCH(QString, name);
        QFETCH(int, focusPolicy);
        QWidget *widget = find(name);
        QVERIFY2(widget, qPrintable(name));
        QCOMPARE(int(widget->focusPolicy()), focusPolicy);
    }

    void otherPropertyExceptions()
    {
        // The operator and status lists show small icons and fifteen rows; a
        // box and its list take the icon size as the list is built.
        for (QComboBox *combo : {ui.comboBox_operator_sim1, ui.comboBox_operator_sim2, ui.comboBox_auto_send_status_ups}) {
            QCOMPARE(LateListComboBox::listOf(combo)->iconSize(), QSize(10, 10));
            QCOMPARE(combo->iconSize(), QSize(10, 10));
            // Fifteen rows instead of Qt's default of ten.
            QCOMPARE(combo->maxVisibleItems(), 15);
        }
        // The help logo opens the extra menu through its own context menu.
        QCOMPARE(ui.label_help_logo->contextMenuPolicy(), Qt::CustomContextMenu);
        // The spy has to exist before the event is sent. sendEvent delivers at once, so the count
        // can be read without running an event loop.
        QSignalSpy menuRequests(ui.label_help_logo, &QWidget::customContextMenuRequested);
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 5));
        QApplication::sendEvent(ui.label_help_logo, &rightClick);
        QCOMPARE(menuRequests.count(), 1);
        // The converter can only be used once a modem allows it.
        QVERIFY(!ui.pushButton_activate_interface_converter->isEnabled());
        QVERIFY(ui.checkBox_connections_connection_1->isFlat());
        QCOMPARE(ui.checkBox_connections_connection_1->iconSize(), QSize(100, 100));
        QCOMPARE(ui.pushButton_enable_client_3->iconSize(), QSize(50, 50));
        QCOMPARE(ui.radioButton_main_sim1->iconSize(), QSize(50, 50));
        QCOMPARE(ui.pushButton_ask_question->iconSize(), QSize(35, 35));
        // Input methods must neither show, learn nor capitalise the SMS password.
        const Qt::InputMethodHints hints = Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoAutoUppercase
                                           | Qt::ImhNoPredictiveText;
        // Masked with the wanted hints, so the field may have further ones, but each of these four
        // must be set.
        QCOMPARE(ui.lineEdit_sms_password->inputMethodHints() & hints, hints);
        // Hint cursors and alignments that set the pages apart.
        QCOMPARE(ui.label_sim1_settings->cursor().shape(), Qt::WhatsThisCursor);
        QCOMPARE(ui.comboBox_csd_interface->cursor().shape(), Qt::WhatsThisCursor);
        QCOMPARE(ui.comboBox_csd_interface_2->cursor().shape(), Qt::WhatsThisCursor);
        QCOMPARE(ui.comboBox_server_interface_all->cursor().shape(), Qt::WhatsThisCursor);
        // Compared with a fresh QLabel: this caption has Qt's default alignment, unlike the
        // right-aligned one below.
        QCOMPARE(ui.label_main_sim_return_interval->alignment(), QLabel().alignment());
        QCOMPARE(ui.label_network_mode->alignment(), Qt::AlignTrailing | Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(ui.label_4->alignment(), Qt::AlignLeft | Qt::AlignTop);
        // The shapes agree with the sizes in the placement table: line_12 is 16 by 141, an upright
        // line, and line_57 is 355 by 6, a level one.
        QCOMPARE(ui.line_12->frameShape(), QFrame::VLine);
        QCOMPARE(ui.line_12->frameShadow(), QFrame::Plain);
        QCOMPARE(ui.line_57->frameShape(), QFrame::HLine);
        QCOMPARE(ui.line_57->frameShadow(), QFrame::Sunken);
        // The pin lamps start enabled: the window darkens them.
        for (QLabel *lamp : {ui.label_dcd, ui.label_dsr, ui.label_cts, ui.label_ring})
            QVERIFY(lamp->isEnabled());
    }

    // Radio buttons exclude each other within their parent only.
    void radioButtonGroups()
    {
        // click() acts like a user's click even though the page may be hidden, but it does nothing
        // on a disabled button.
        ui.radioButton_main_sim2->click();
        QVERIFY(!ui.radioButton_main_sim1->isChecked());
        ui.radioButton_id_server_custom_string->click();
        QVERIFY(!ui.radioButton_id_server_any_string->isChecked());
        // Proves that the groups are separate: the click in the first container must not have
        // touched the second. The check after the next click proves the reverse.
        QVERIFY(ui.radioButton_wait_server_msg_first_id->isChecked());
        ui.radioButton_wait_server_msg_first_server_msg->click();
        QVERIFY(!ui.radioButton_wait_server_msg_first_id->isChecked());
        QVERIFY(ui.radioButton_id_server_custom_string->isChecked());
        // Puts back the starting choices listed in checkables_data, since the window is shared. A
        // failing check above returns before this point.
        ui.radioButton_main_sim1->click();
        ui.radioButton_id_server_any_string->click();
        ui.radioButton_wait_server_msg_first_id->click();
    }

    // The pages' part of the window's tab chain; Qt keeps out the widgets
    // that take no tab focus.
    void tabOrder_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        // The pairs overlap, the second name of one being the first of the next, so a wrong place
        // in the chain shows as the row where it breaks. There are three runs: from
        // lineEdit_pin_sim1, from lineEdit_ping_ip1 and from lineEdit_sms_password. The links
        // between the runs are not checked.
        const QList<QPair<const char *, const char *>> pairs = {
            {"lineEdit_pin_sim1", "lineEdit_pin_sim2"},
            {"lineEdit_pin_sim2", "spinBox_sim_change_interval"},
            {"spinBox_sim_change_interval", "spinBox_main_sim_return_interval"},
            {"lineEdit_ping_ip1", "lineEdit_ping_ip2"},
            {"lineEdit_ping_ip2", "spinBox_connect_attempt_interval"},
            {"spinBox_connect_attempt_interval", "spinBox_connect_check_interval"},
            {"spinBox_connect_check_interval", "spinBox_disconnect_interval_send_sms"},
            {"spinBox_disconnect_interval_send_sms", "lineEdit_qel_protocol_password"},
            {"lineEdit_qel_protocol_password", "lineEdit_id_protocol"},
            {"lineEdit_id_protocol", "lineEdit_id_server_string"},
            {"lineEdit_id_server_string", "spinBox_period_send_keep_alive_mm"},
            {"spinBox_period_send_keep_alive_mm", "spinBox_period_send_keep_alive_ss"},
            {"spinBox_period_send_keep_alive_ss", "lineEdit_keep_alive_text"},
            {"lineEdit_keep_alive_text", "spinBox_cap_time_232"},
            {"spinBox_cap_time_232", "spinBox_com_packet_size_232"},
            {"spinBox_com_packet_size_232", "spinBox_cap_time_485"},
            {"spinBox_cap_time_485", "spinBox_com_packet_size_485"},
            {"lineEdit_sms_password", "lineEdit_sms_text"},
            {"lineEdit_sms_text", "lineEdit_sms_resending_timeout"},
        };
        // The first name doubles as the row's tag, so it may appear only once as a starting point.
        for (const auto &pair : pairs)
            QTest::newRow(pair.first) << QString::fromLatin1(pair.first) << QString::fromLatin1(pair.second);
    }

    void tabOrder()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QWidget *first = find(from);
        QWidget *second = find(to);
        QVERIFY(first && second);
        // TabFocus is a single bit: StrongFocus, 11, contains it, whereas ClickFocus, 2, does not.
        // A widget that loses the bit fails here, before its place in the chain is looked at.
        QVERIFY(first->focusPolicy() & Qt::TabFocus);
        QVERIFY(second->focusPolicy() & Qt::TabFocus);
        QWidget *next = first->nextInFocusChain();
        // A spin box has an inner editor that is part of the chain as well. Descendants are passed
        // over, so that spinBox_cap_time_232 is followed by spinBox_com_packet_size_232 and not by
        // its own editor.
        while (next && first->isAncestorOf(next))
            next = next->nextInFocusChain();
        // Only descendants were skipped, so the target has to be the very next widget; any other
        // widget in between fails, and its name is shown.
        QCOMPARE(next ? next->objectName() : QString(), to);
    }
};

// Creates a QApplication before the test object. That order matters because the object has a
// QMainWindow as a member, and no widget may be built without an application.
QTEST_MAIN(PageFormsTest)
#include "tst_pageforms.moc"
