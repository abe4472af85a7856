# The extra work modes: the USB-to-COM interface converter, Bluetooth, the
# monitoring of the external power supply and the leader byte.

with w('groupBox_work_modes', 'QGroupBox', (17, 12, 721, 668), 'S015', 'flat'):
    w('label_work_modes', 'QLabel', (221, 24, 271, 31), 'S295', 'centred')
    w('label_interface_converter_enable', 'QLabel', (40, 87, 297, 21), 'S115', 'right')
    w('line_interface_converter', 'QFrame', (34, 190, 650, 6), None, 'H line')
    w('pushButton_activate_interface_converter', 'QToolButton', (406, 80, 151, 33), 'S322',
      "disabled, Qt's default focus")
    w('pushButton_bluetoorh_enabled', 'QPushButton', (406, 140, 34, 24), 'S045', 'toggle switch, checked')
    w('label_bluetooth_enabled', 'QLabel', (258, 140, 79, 21), 'S115', 'right')
    w('comboBox_auto_send_status_ups', 'QComboBox', (435, 287, 199, 23), 'S323',
      'focus none, icon size 10 x 10, 15 visible items')
    w('label_phone_number_ups', 'QLabel', (219, 402, 169, 21), 'S115', 'right')
    w('checkBox_enable_sms_ups', 'QPushButton', (426, 350, 34, 24), 'S045', 'toggle switch, checked')
    w('label_auto_send_status_ups', 'QLabel', (96, 278, 297, 41), 'S106', 'right')
    w('line_ups', 'QFrame', (430, 310, 211, 6), None, 'H line')
    w('label_enable_sms_ups', 'QLabel', (272, 352, 135, 21), 'S115', 'right')
    w('label_name_ups', 'QLabel', (140, 220, 431, 31), 'S295', 'centred')
    w('comboBox_phone_number_ups', 'QComboBox', (420, 400, 68, 24), 'S001', 'focus none')
    w('line_leader_byte', 'QFrame', (34, 460, 650, 6), None, 'H line')
    w('label_leader_byte', 'QLabel', (130, 490, 251, 31), 'S295', 'right')
    w('label_leader_byte_value', 'QLabel', (90, 552, 291, 21), 'S115', 'right')
    w('checkBox_enable_leader_byte', 'QPushButton', (430, 490, 34, 24), 'S045', 'toggle switch, not checked')
    w('label_leader_byte_delay', 'QLabel', (116, 610, 271, 21), 'S115', 'right')
    w('spinBox_leader_byte_delay', 'QSpinBox', (420, 610, 81, 22), 'S054', 'range 0-3000, value 0')
    w('spinBox_leader_byte_value', 'QSpinBox', (420, 550, 81, 22), 'S054', 'range 0-255, value 0')
