# The connections page: the modem's server below, its five connections above.

with w('groupBox_server_settings', 'QGroupBox', (17, 409, 721, 271), 'S015', 'flat'):
    w('label_server_port', 'QLabel', (45, 81, 53, 21), 'S042')
    w('label_phone_group_server', 'QLabel', (45, 135, 215, 21), 'S042')
    w('spinBox_server_port', 'QSpinBox', (265, 81, 71, 22), 'S059', 'focus click, range 0-65535, value 5009')
    w('comboBox_phone_group_server', 'QComboBox', (265, 133, 69, 24), 'S001', 'focus none')
    w('label_server_interface_all', 'QLabel', (400, 81, 95, 21), 'S042')
    w('label_server_clients_enabled', 'QLabel', (63, 218, 271, 21), 'S042', 'right')
    # The second page offers the parallel mode of the serial interfaces. The
    # combo boxes fill their stack, so that "RS485+RS232" is shown whole.
    with w('stackedWidget_interfaces_server', 'QStackedWidget', (538, 81, 149, 24), None, 'current page 0'):
        for page_name, style, combo in (('page_nonparallel_7', 'S060', 'comboBox_server_interface_all'),
                                        ('page_parallel_7', 'S061', 'comboBox_server_interface_all_2')):
            with w(page_name, 'QWidget', None, style):
                w(combo, 'QComboBox', (7, 0, 141, 24), 'S001', "focus none, what's-this cursor")
    w('pushButton_access_settigns', 'QToolButton', (651, 134, 24, 23), 'S062', 'icon size 50 x 50')
    w('lineEdit_server_clients_enabled', 'QLineEdit', (400, 216, 54, 24), 'S063',
      'focus none, read-only, max length 5')
    w('label_server_access_settings', 'QLabel', (400, 135, 165, 21), 'S042')
    w('label_server_header', 'QLabel', (221, 24, 271, 31), 'S023', 'centred')
    w('line_271', 'QFrame', (54, 190, 615, 6), None, 'H line')


def connection_box(n):
    """The box of connection N: client and server mode buttons and its switch."""
    with w('groupBox_work_mode_connection_%d' % n, 'QGroupBox', (27 + 134 * (n - 1), 109, 131, 248), 'S064',
           'flat'):
        w('pushButton_settings_client_%d' % n, 'QToolButton', (96, 35, 24, 23), 'S062', 'icon size 50 x 50')
        w('line_%d' % (265 + n), 'QFrame', (9, 82, 112, 6), None, 'H line')
        w('pushButton_enable_server_%d' % n, 'QPushButton', (21, 108, 86, 33), 'S065', 'checked, icon size 50 x 50')
        w('pushButton_enable_client_%d' % n, 'QPushButton', (8, 28, 86, 33), 'S065', 'checked, icon size 50 x 50')
        w('checkBox_connections_connection_%d' % n, 'QPushButton', (14, 185, 104, 49), 'S066',
          'checked, flat, icon size 100 x 100')


def connection_number(n):
    w('label_connections_connection_%d' % n, 'QLabel', (81 + 134 * (n - 1), 72, 23, 31), 'S067', 'centred')


with w('groupBox_connections', 'QGroupBox', (17, 12, 721, 382), 'S015', 'flat'):
    # The first box comes before the header and the first two numbers;
    # from the third connection on, each number precedes its box.
    connection_box(1)
    w('label_connections', 'QLabel', (221, 24, 271, 31), 'S023', 'centred')
    connection_number(1)
    connection_number(2)
    connection_box(2)
    for n in range(3, 6):
        connection_number(n)
        connection_box(n)
