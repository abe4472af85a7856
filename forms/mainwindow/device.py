# The device page: identity, clock, signal plot, live log, firmware update and
# the two hint panels.

# The lines under the name, IMEI and hardware fields are stacked above them
# and paint the box's white: each starts below its field's deep letters,
# with its line on the same row as a 15 px frame from 5 px higher.
with w('groupBox_main_info', 'QGroupBox', (17, 12, 252, 668), 'S007', 'flat'):
    w('label_device_name', 'QLabel', (9, 8, 231, 31), 'S008', 'centred')
    w('lineEdit_device_name', 'QLineEdit', (28, 54, 193, 23), 'S009', 'focus click, read-only')
    w('line', 'QFrame', (20, 78, 211, 5), None, 'H line')
    w('lineEdit_imei', 'QLineEdit', (28, 153, 193, 23), 'S010', 'focus click, read-only')
    w('label_IMEI', 'QLabel', (90, 110, 71, 31), 'S011', 'centred')
    w('line_2', 'QFrame', (20, 177, 211, 5), None, 'H line')
    w('line_5', 'QFrame', (1, 210, 250, 20), None, 'H line')
    w('line_6', 'QFrame', (19, 393, 211, 15), None, 'H line')
    w('lineEdit_soft_version', 'QLineEdit', (28, 374, 193, 23), 'S010', 'focus click, read-only')
    w('lineEdit_hard_version', 'QLineEdit', (28, 274, 193, 23), 'S010', 'focus click, read-only')
    w('label_hard_version', 'QLabel', (10, 230, 231, 31), 'S011',
      "what's-this cursor, centred, scaled contents, font Arial, normal weight (50), not italic")
    w('label_soft_version', 'QLabel', (2, 330, 247, 31), 'S011', "what's-this cursor, centred")
    w('line_7', 'QFrame', (19, 297, 211, 5), None, 'H line')
    w('line_8', 'QFrame', (1, 430, 250, 20), None, 'H line')
    w('line_240', 'QFrame', (26, 622, 202, 6), None, 'H line')
    w('lineEdit_service_mode_password', 'PasswordLineEdit', (32, 600, 191, 22), 'S012',
      'focus click, no context menu, max length 6, echo password')
    w('label_change_service_mode_password', 'QLabel', (26, 536, 161, 21), 'S013', 'left')
    w('pushButton_change_service_mode_password', 'QPushButton', (198, 536, 34, 24), 'S014', 'toggle switch, checked')
    w('label_service_mode_password', 'QLabel', (0, 450, 249, 57), 'S011', "what's-this cursor, centred")

with w('groupBox_current_time', 'QGroupBox', (453, 267, 285, 156), 'S015', 'flat'):
    w('label_modem_rtc', 'QLabel', (12, 10, 263, 31), 'S008', "what's-this cursor, centred")
    w('label_lineEdit_current_time_hh', 'QLabel', (66, 66, 16, 16), 'S016', 'centred')
    w('label_modem_rtc_2', 'QLabel', (21, 113, 203, 21), 'S017', 'left')
    w('pushButton_sync_time_with_pc', 'QPushButton', (236, 112, 34, 24), 'S018', 'toggle switch, checked')
    w('dateTimeEdit_current_date', 'QDateTimeEdit', (150, 60, 118, 31), 'S019', 'disabled, no buttons',
      display_format='dd.MM.yyyy')
    w('timeEdit_current_time_mm', 'QTimeEdit', (80, 60, 47, 31), 'S020', 'no buttons', display_format='mm')
    w('timeEdit_current_time_hh', 'QTimeEdit', (21, 60, 47, 31), 'S020', 'no buttons', display_format='HH')

with w('groupBox_csq_plot', 'QGroupBox', (279, 12, 459, 247), 'S015', 'flat'):
    w('label_CSQ_plot', 'QLabel', (205, 44, 151, 21), 'S021', 'right')
    w('label_current_csq', 'QLabel', (360, 45, 83, 21), 'S022', 'left')
    w('pushButton_enable_csq_plot', 'QPushButton', (102, 43, 34, 24), 'S014', 'toggle switch, checked')
    w('label_current_operator_2', 'QLabel', (78, 11, 141, 21), 'S023',
      'right, font Arial, normal weight (50), not italic')
    w('label_current_operator', 'QLabel', (230, 12, 131, 21), 'S024', 'left')
    w('label_CSQ_plot_2', 'QLabel', (50, 39, 47, 31), 'S025',
      "what's-this cursor, left, font Arial, normal weight (50), not italic")
    with w('customPlot', 'QCustomPlot', (7, 67, 435, 179), 'S026'):
        # Two white patches over the plot's left edge, and the CSD notice over the plot.
        w('widget_2', 'QWidget', (14, 8, 27, 17), 'S015')
        w('widget_3', 'QWidget', (14, 130, 27, 17), 'S015')
        w('label_csd_connection_established', 'QLabel', (47, 9, 373, 133), 'S027', "what's-this cursor, centred")

with w('groupBox_logs', 'QGroupBox', (279, 431, 459, 249), 'S015', 'flat'):
    w('toolButton_start_logging_to_file', 'QToolButton', (396, 92, 40, 40), 'S028', 'checkable')
    w('toolButton_read_logs_from_modem', 'QToolButton', (396, 50, 40, 40), 'S029', 'disabled, arrow cursor, checkable')
    w('toolButton_clear_logs', 'QToolButton', (396, 134, 40, 40), 'S030', 'icon size 50 x 50')
    w('toolButton_switch_logs_mode', 'QToolButton', (396, 176, 40, 40), 'S031', 'checkable, icon size 50 x 50')
    with w('stackedWidget_logs', 'QStackedWidget', (8, 34, 385, 205), None, 'current page 0'):
        # Both views are built alike; the scroll-down button is raised over the
        # lower right corner of its view.
        for page_name, suffix in (('page_translated_logs', 'translated_logs'), ('page_logs', 'logs')):
            with page(page_name):
                w('toolButton_scroll_down_' + suffix, 'QToolButton', (328, 142, 37, 35), 'S032', 'icon size 50 x 50')
                w('plainTextEdit_' + suffix, 'QPlainTextEdit', (12, 14, 365, 175), 'S033',
                  'focus click, no frame, text selectable by mouse only, document limited to 10000 blocks')
                raise_widgets('plainTextEdit_' + suffix, 'toolButton_scroll_down_' + suffix)
    with w('log_name_groupBox', 'QGroupBox', (180, 8, 71, 31), 'S001'):
        w('label_logging', 'QLabel', (10, 0, 53, 31), 'S034', "focus none, what's-this cursor, left")
    w('pushButton_search', 'QToolButton', (280, 222, 81, 21), 'S035', 'focus click')
    w('lineEdit_search', 'QLineEdit', (20, 222, 251, 21), None, "frame, Qt's default alignment")

with w('groupBox_update_firmware', 'QGroupBox', (279, 267, 164, 156), 'S036', 'flat'):
    w('toolButton_update_firmware', 'QToolButton', (0, 10, 161, 137), 'S037',
      'arrow cursor, icon update_firmware_disabled.png, icon size 100 x 100, text under icon')

with w('tool_tip_update_groupBox', 'QGroupBox', (310, 423, 231, 141), 'S001'):
    w('tool_tip_update_pushButton', 'QPushButton', (10, 115, 161, 21), 'S038', "Qt's default focus")
    w('tool_tip_update_label', 'QLabel', (10, 10, 211, 101))

with w('tool_tip_log_groupBox', 'QGroupBox', (430, 468, 201, 171), 'S001'):
    w('pushButton_ask_question_3', 'QPushButton', (10, 132, 161, 21), 'S038', "Qt's default focus")
    w('string_is_copy_label', 'QLabel', (10, 152, 181, 16), None, 'left, font 8 pt, italic')
    w('tooltip_log_label', 'QLabel', (10, 10, 181, 121))
