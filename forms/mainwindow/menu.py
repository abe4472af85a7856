# The menu panel: a blue column left of the pages. Every menu button has its
# arrow icon at the right edge (right-to-left) and its text at the left.

MENU = 'right-to-left, icon arrow_right.png, icon size 100 x 100'

with w('widget_menu_panel', 'QWidget', (0, 0, 264, 703), 'S335'):
    with w('groupBox_settings_buttons', 'QGroupBox', (0, 100, 264, 408), 'S001', 'flat'):
        # Creation order differs from the order on screen (y).
        for name, y in [('sim', 0), ('server_settings', 34), ('id_settings', 102),
                        ('connect_control', 68), ('phone_no', 340), ('csd', 136), ('sms', 306),
                        ('com', 170), ('wait_mode', 272), ('wdt', 374), ('gpio', 204), ('events', 238)]:
            w('pushButton_settings_' + name, 'QPushButton', (0, y, 264, 34), 'S336', MENU)
    w('pushButton_main_extra', 'QPushButton', (0, 508, 264, 50), 'S337', MENU + ', checkable')
    w('pushButton_main_settings', 'QPushButton', (0, 50, 264, 50), 'S337', MENU + ', checkable')
    w('pushButton_update_app', 'QPushButton', (30, 664, 201, 19), 'S338', 'right-to-left, icon size 100 x 100')
    w('pushButton_main_help', 'QPushButton', (0, 592, 264, 50), 'S337', MENU)
    with w('groupBox_extra_buttons', 'QGroupBox', (0, 558, 264, 34), 'S001', 'flat'):
        w('pushButton_extra_work_modes', 'QPushButton', (0, 0, 264, 34), 'S336', MENU)
    w('pushButton_main_device', 'QPushButton', (0, 0, 264, 50), 'S337', MENU)
