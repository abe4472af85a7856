# The help page: version and build date, and three pairs of buttons (an icon
# and a text link with the same role) with a line of explanation each.
# The logo's custom context menu opens the extra menu.

with w('groupBox_help', 'QGroupBox', (17, 12, 721, 668), 'S007', 'flat'):
    w('label_build_version', 'QLabel', (306, 44, 69, 21), 'S324', 'left')
    w('label_build_date', 'QLabel', (306, 76, 69, 21), 'S325', 'left')
    w('lineEdit_build_version', 'QLineEdit', (392, 43, 155, 23), 'S326', 'focus none, left, read-only')
    w('lineEdit_build_date', 'QLineEdit', (392, 75, 155, 23), 'S327', 'focus none, left, read-only')
    w('label_help_logo', 'QLabel', (146, 38, 124, 64), 'S328', 'custom context menu, left')
    w('pushButton_ask_question', 'QPushButton', (56, 234, 54, 54), 'S329', 'focus click, icon size 35 x 35')
    w('pushButton_download_center', 'QPushButton', (56, 349, 54, 54), 'S330', 'focus click, icon size 35 x 35')
    w('pushButton_user_guide', 'QPushButton', (56, 460, 54, 54), 'S331', 'focus click, icon size 35 x 35')
    w('label_help_header', 'QLabel', (148, 173, 225, 31), 'S332', 'left')
    w('label', 'QLabel', (148, 263, 529, 48), 'S333', 'top-left')
    w('line_interface_converter_2', 'QFrame', (34, 134, 650, 6), None, 'H line')
    w('pushButton_ask_question_2', 'QPushButton', (148, 234, 183, 25), 'S334', "Qt's default focus")
    w('label_3', 'QLabel', (146, 378, 529, 48), 'S333', 'top-left')
    w('pushButton_download_center_2', 'QPushButton', (146, 349, 189, 25), 'S334', "Qt's default focus")
    w('label_4', 'QLabel', (146, 495, 529, 48), 'S333', 'top-left')
    w('pushButton_user_guide_2', 'QPushButton', (146, 466, 261, 25), 'S334', "Qt's default focus")
