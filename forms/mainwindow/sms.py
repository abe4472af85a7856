# The SMS page: incoming SMS commands above (their password), the messages
# the modem sends below (header, resending, what is added, the counter).

with w('groupBox_sms', 'QGroupBox', (17, 12, 721, 668), 'S015', 'flat'):
    w('label_add_sms_counter', 'QLabel', (410, 412, 189, 21), 'S298', 'left')
    w('label_sms', 'QLabel', (221, 24, 271, 31), 'S284', 'centred')
    w('checkBox_sms_add_time', 'QPushButton', (600, 338, 34, 24), 'S299', 'toggle switch, checked')
    w('label_sms_add_time', 'QLabel', (410, 338, 161, 21), 'S298', 'left')
    w('checkBox_add_sms_counter', 'QPushButton', (600, 410, 34, 24), 'S300', 'toggle switch, checked')
    w('label_sms_text', 'QLabel', (52, 274, 223, 21), 'S301', 'right')
    w('line_116', 'QFrame', (295, 290, 335, 6), None, 'H line')
    w('lineEdit_sms_text', 'QLineEdit', (309, 267, 306, 23), 'S302', 'max length 30')
    w('label_sms_resending_timeout', 'QLabel', (10, 338, 265, 21), 'S303', 'right')
    w('lineEdit_sms_resending_timeout', 'QSpinBox', (294, 336, 75, 26), 'S304', 'range 0-255, value 20')
    w('label_sms_counter_value', 'QLabel', (52, 574, 221, 21), 'S305', 'right')
    w('line_117', 'QFrame', (295, 144, 273, 6), None, 'H line')
    w('label_sms_password', 'QLabel', (50, 127, 227, 21), 'S306', 'right')
    # Input methods must neither show, learn nor capitalise the password.
    w('lineEdit_sms_password', 'PasswordLineEdit', (309, 122, 247, 21), 'S307', 'max length 6, echo password',
      prop={'inputMethodHints': flags('Qt::ImhHiddenText|Qt::ImhSensitiveData|Qt::ImhNoAutoUppercase'
                                      '|Qt::ImhNoPredictiveText')})
    w('checkBox_add_extention_for_gpio', 'QPushButton', (600, 484, 34, 24), 'S014', 'toggle switch, not checked')
    w('label_add_extention_for_gpio', 'QLabel', (410, 472, 185, 49), 'S298', 'left')
    w('checkBox_sms_password_change', 'QPushButton', (422, 74, 34, 24), 'S014', 'toggle switch, not checked')
    w('label_sms_password_change', 'QLabel', (250, 77, 155, 23), 'S298', 'right')
    w('line_258', 'QFrame', (45, 179, 651, 6), None, 'H line')
    w('label_sms_2', 'QLabel', (221, 206, 271, 31), 'S284', 'centred')
    w('lineEdit_sms_counter_value', 'QLineEdit', (294, 572, 57, 24), 'S124', 'focus none, max length 5, read-only')
    w('pushButton_reset_sms_counter_value', 'QToolButton', (411, 568, 151, 33), 'S125', 'focus click')
