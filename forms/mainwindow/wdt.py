# The watchdog page: periodic restart and the phone group whose calls restart
# the modem. The interval field is a spin box despite its name.

with w('groupBox_wdt', 'QGroupBox', (17, 12, 721, 668), 'S015', 'flat'):
    w('comboBox_phone_group_reboot', 'QComboBox', (382, 170, 74, 24), 'S001', 'focus none')
    # Widened to the left, keeping its right edge, so that the Russian caption in
    # 17 px Arial is not cut.
    w('label_phone_group_reboot', 'QLabel', (68, 170, 281, 21), 'S115', 'right')
    w('label_wdt', 'QLabel', (221, 24, 271, 31), 'S295', 'centred')
    w('label_wdt_interval', 'QLabel', (72, 98, 277, 21), 'S115', 'right')
    w('lineEdit_wdt_interval', 'QSpinBox', (382, 96, 74, 26), 'S321', 'focus click, left, range 0-125, value 24')
    w('line_257', 'QFrame', (34, 254, 650, 6), None, 'H line')
