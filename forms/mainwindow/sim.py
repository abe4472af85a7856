# The SIM page: one group per card tray, then the SIM work mode.

# The two card groups are built alike; the second one differs in a few
# widths and in styles that name its own widgets.
SIM_DIFFERENCES = {
    1: dict(group='S007', operator_width=253, combo='S040', roaming='S041', pin_line='S001',
            pin_width=303, pin='S043', not_change_width=161, not_change='S044', line='line_14'),
    2: dict(group='S015', operator_width=243, combo='S048', roaming='S049', pin_line=None,
            pin_width=307, pin='S050', not_change_width=141, not_change='S042', line='line_15'),
}

for n, d in sorted(SIM_DIFFERENCES.items()):
    x = 17 + 366 * (n - 1)
    with w('groupBox_sim%d_settings' % n, 'QGroupBox', (x, 12, 355, 357), d['group'], 'flat'):
        w('label_sim%d_settings' % n, 'QLabel', (120, 18, 101, 31), 'S023', "what's-this cursor, centred")
        w('label_operator_sim%d' % n, 'QLabel', (20, 66, d['operator_width'], 21), 'S039',
          "what's-this cursor, left")
        w('comboBox_operator_sim%d' % n, 'QComboBox', (27, 101, 301, 22), d['combo'],
          'focus none, icon size 10 x 10, 15 visible items')
        w('label_roaming_sim%d' % n, 'QLabel', (20, 150, 81, 21), 'S039', "what's-this cursor, left")
        w('pushButton_roaming_sim%d' % n, 'QPushButton', (299, 150, 34, 24), d['roaming'], 'toggle switch, checked')
        w('label_pin_sim%d' % n, 'QLabel', (20, 266, 81, 21), 'S042', "what's-this cursor, left")
        w('line_sim_pin_%d' % n, 'QFrame', (20, 324, 316, 2), d['pin_line'], 'H line')
        w('lineEdit_pin_sim%d' % n, 'QLineEdit', (26, 300, d['pin_width'], 22), d['pin'], 'max length 8')
        w('label_not_change_pin%d' % n, 'QLabel', (20, 210, d['not_change_width'], 21), d['not_change'],
          "what's-this cursor, left")
        w('pushButton_not_change_pin%d' % n, 'QPushButton', (299, 210, 34, 24), 'S045', 'toggle switch, checked')
        w(d['line'], 'QFrame', (20, 122, 316, 4), None, 'H line')
        w('pushButton_add_operator%d' % n, 'QToolButton', (309, 66, 24, 23), 'S046', 'icon size 50 x 50')
        w('pushButton_edit_operator%d' % n, 'QToolButton', (278, 66, 24, 23), 'S047', 'icon size 50 x 50')

with w('groupBox_sim_work_mode', 'QGroupBox', (17, 381, 721, 299), 'S015', 'flat'):
    # The radio buttons share this parent, so they exclude each other.
    w('radioButton_main_sim1', 'QRadioButton', (290, 134, 31, 21), 'S051', 'checked, icon size 50 x 50')
    w('radioButton_main_sim2', 'QRadioButton', (290, 189, 31, 21), 'S052')
    w('label_main_sim_return_interval', 'QLabel', (380, 132, 271, 21), 'S042', "what's-this cursor")
    w('label_sim_change_interval', 'QLabel', (380, 74, 263, 21), 'S053', "what's-this cursor")
    w('spinBox_main_sim_return_interval', 'QSpinBox', (650, 132, 51, 22), 'S054', 'range 0-255, value 20')
    w('spinBox_sim_change_interval', 'QSpinBox', (650, 74, 51, 22), 'S054', 'range 0-255, value 30')
    w('label_change_sim_on_gpio', 'QLabel', (380, 189, 233, 21), 'S042', "what's-this cursor")
    # Four pixels wider than the form draws it, as far as the spin boxes above
    # reach: the box's sheet draws its label short of the arrow, and "GPIO1"
    # needs 78 px.
    w('comboBox_change_sim_on_gpio', 'QComboBox', (623, 186, 78, 24), 'S055', 'focus none')
    w('label_main_sim', 'QLabel', (86, 70, 179, 21), 'S056', "what's-this cursor, centred")
    w('label_main_sim1', 'QLabel', (20, 134, 61, 21), 'S057', "what's-this cursor, left")
    w('label_main_sim2', 'QLabel', (20, 189, 61, 21), 'S057', "what's-this cursor, left")
    w('label_sim1_settings_2', 'QLabel', (250, 22, 209, 31), 'S023', "what's-this cursor, centred")
    w('line_12', 'QFrame', (349, 78, 16, 141), 'S058', 'V line, plain')
    w('label_network_mode', 'QLabel', (94, 247, 223, 21), 'S042', "what's-this cursor, right")
    with w('stackedWidget_net_range', 'QStackedWidget', (370, 244, 241, 31), None, 'current page 0'):
        for page_name, mode in (('page4G', '4G'), ('page_3G', '3G')):
            with page(page_name):
                # Four pixels wider than the form draws it, into the stack's
                # free room: "4G предпочтительно" needs 190 px.
                w('comboBox_network_mode_' + mode, 'QComboBox', (10, 3, 193, 24), 'S055', 'focus none')
