# The identification page: the custom protocol (left) and the keep-alive
# packets (right) in one group, the Qel Collector password above it.
# The three text fields keep Qt's default length limit and focus.

with w('groupBox_keep_alive', 'QGroupBox', (17, 161, 721, 519), 'S015', 'flat'):
    w('label_enable_keep_alive', 'QLabel', (386, 130, 215, 21), 'S080')
    w('label_keep_alive', 'QLabel', (407, 72, 271, 31), 'S023', 'centred')
    w('checkBox_enable_keep_alive', 'QPushButton', (656, 126, 34, 24), 'S081', 'toggle switch, checked')
    w('lineEdit_keep_alive_text', 'QLineEdit', (398, 463, 269, 23), 'S082', 'left')
    w('line_53', 'QFrame', (387, 486, 305, 6), None, 'H line')
    w('label_period_send_keep_alive', 'QLabel', (379, 232, 325, 21), 'S083', 'centred')
    w('spinBox_period_send_keep_alive_mm', 'QSpinBox', (475, 316, 51, 22), 'S084', 'range 0-59, value 1')
    w('spinBox_period_send_keep_alive_ss', 'QSpinBox', (562, 316, 51, 22), 'S085', 'range 0-59, value 0')
    w('label_separator_period_send_keep_alive', 'QLabel', (535, 317, 16, 16), 'S086', 'centred')
    w('label_keep_alive_text', 'QLabel', (386, 414, 155, 21), 'S087')
    w('label_id_settings_main', 'QLabel', (155, 24, 407, 31), 'S023', 'centred')
    w('checkBox_enable_id_protocol', 'QPushButton', (300, 80, 34, 24), 'S088', 'toggle switch, checked')
    w('label_enable_keep_alive_3', 'QLabel', (28, 68, 257, 51), 'S080')
    w('line_54', 'QFrame', (352, 70, 16, 427), 'S089', 'V line, plain')
    w('line_49', 'QFrame', (28, 152, 302, 6), None, 'H line')
    w('lineEdit_id_protocol', 'QLineEdit', (39, 129, 301, 23), 'S090', 'left')
    w('line_51', 'QFrame', (17, 180, 324, 6), None, 'H line')
    w('checkBox_wait_server_msg', 'QPushButton', (300, 200, 34, 24), 'S091', 'toggle switch, checked')
    w('label_wait_server_msg', 'QLabel', (28, 190, 257, 51), 'S092')
    w('label_wait_server_msg_first_id', 'QLabel', (30, 414, 251, 21), 'S093')
    w('label_wait_server_msg_first_server_msg', 'QLabel', (30, 464, 251, 21), 'S094')
    w('label_id_send_order', 'QLabel', (34, 364, 271, 31), 'S095', 'centred')
    w('line_52', 'QFrame', (17, 348, 324, 6), None, 'H line')
    # Each small container makes its two radio buttons one exclusive group.
    with w('widget_for_radioButtons', 'QWidget', (300, 236, 33, 91), 'S001'):
        w('radioButton_id_server_custom_string', 'QRadioButton', (0, 64, 31, 21), 'S096', 'icon size 50 x 50')
        w('radioButton_id_server_any_string', 'QRadioButton', (0, 14, 31, 21), 'S097', 'checked, icon size 50 x 50')
    w('lineEdit_id_server_string', 'QLineEdit', (38, 297, 243, 23), 'S098', 'left')
    w('label_id_server_any_string', 'QLabel', (28, 250, 181, 21), 'S099')
    w('line_50', 'QFrame', (28, 320, 262, 6), None, 'H line')
    w('line_241', 'QFrame', (379, 180, 325, 6), None, 'H line')
    w('line_242', 'QFrame', (379, 390, 325, 6), None, 'H line')
    with w('widget_for_radioButtons_2', 'QWidget', (302, 400, 33, 91), 'S001'):
        w('radioButton_wait_server_msg_first_id', 'QRadioButton', (0, 12, 31, 21), 'S100',
          'checked, icon size 50 x 50')
        w('radioButton_wait_server_msg_first_server_msg', 'QRadioButton', (0, 62, 31, 21), 'S101',
          'icon size 50 x 50')

with w('groupBox_qel_protocol', 'QGroupBox', (17, 12, 721, 139), 'S015', 'flat'):
    w('label_id_settings_main_3', 'QLabel', (210, 24, 300, 31), 'S023', 'centred')
    w('lineEdit_qel_protocol_password', 'PasswordLineEdit', (324, 76, 303, 21), 'S102',
      'max length 20, echo password')
    w('line_55', 'QFrame', (314, 98, 321, 6), None, 'H line')
    w('label_qel_protocol_password', 'QLabel', (84, 78, 229, 21), 'S103')
