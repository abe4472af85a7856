# The connection-control page: test hosts, intervals and the SMS on a lost
# connection.

with w('groupBox_monitor_tcp_ip_connections', 'QGroupBox', (17, 12, 355, 341), 'S015', 'flat'):
    w('label_ping_ipp1', 'QLabel', (79, 73, 85, 21), 'S039', 'right')
    w('label_server_identifier_2', 'QLabel', (18, 18, 327, 31), 'S023', 'centred')
    w('checkBox_ping_ipp1', 'QPushButton', (180, 71, 34, 24), 'S068', 'toggle switch, checked')
    w('lineEdit_ping_ip1', 'QLineEdit', (87, 125, 171, 23), 'S069', 'max length 100')
    w('line_47', 'QFrame', (77, 151, 200, 6), None, 'H line')
    w('line_48', 'QFrame', (73, 303, 200, 6), None, 'H line')
    w('checkBox_ping_ipp2', 'QPushButton', (180, 223, 34, 24), 'S070', 'toggle switch, checked')
    w('lineEdit_ping_ip2', 'QLineEdit', (87, 277, 171, 23), 'S071', 'max length 100')
    w('label_ping_ipp2', 'QLabel', (79, 225, 85, 21), 'S039', 'right')

with w('groupBox_connection_settings', 'QGroupBox', (383, 12, 355, 341), 'S015', 'flat'):
    w('spinBox_connect_attempt_interval', 'QSpinBox', (152, 103, 61, 22), 'S072', 'range 0-255, value 30')
    w('label_connect_attempt_interval', 'QLabel', (43, 36, 271, 41), 'S039', 'centred')
    w('label_connect_attempt_interval_warning_1', 'QLabel', (114, 135, 124, 17), 'S073', 'centred')
    w('label_connect_attempt_interval_warning_2', 'QLabel', (28, 154, 303, 40), 'S074', 'centred')
    w('spinBox_connect_check_interval', 'QSpinBox', (152, 285, 61, 22), 'S075', 'range 0-255, value 10')
    w('label_connect_check_interval', 'QLabel', (19, 219, 315, 41), 'S039', 'centred')

with w('groupBox_sms_disconnection', 'QGroupBox', (17, 361, 721, 319), 'S015', 'flat'):
    w('spinBox_disconnect_interval_send_sms', 'QSpinBox', (646, 130, 51, 22), 'S076', 'left, range 0-255, value 20')
    w('label_disconnect_interval_send_sms', 'QLabel', (28, 130, 537, 21), 'S077', 'left')
    # Widened on both sides, keeping its centre, so that the Russian heading in
    # 19 px Arial is not cut.
    w('label_disconnect_interval_send_sms_2', 'QLabel', (127, 24, 389, 31), 'S023', 'centred')
    w('checkBox_disconnect_interval_send_sms', 'QPushButton', (518, 29, 34, 24), 'S078', 'toggle switch, checked')
    w('label_phone_disconnect_interval_send_sms', 'QLabel', (30, 228, 181, 21), 'S079', 'left')
    w('comboBox_phone_disconnect_interval_send_sms', 'QComboBox', (646, 228, 51, 24), 'S001', 'focus none')
