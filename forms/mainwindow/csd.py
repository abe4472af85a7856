# The CSD page: data calls, from which callers, over which serial interface.

with w('groupBox_csd', 'QGroupBox', (17, 12, 721, 668), 'S015', 'flat'):
    w('comboBox_phone_number_csd', 'QComboBox', (602, 102, 68, 24), 'S001', 'focus none')
    w('checkBox_csd_enable', 'QPushButton', (372, 28, 34, 24), 'S014', 'toggle switch, checked')
    # Widened to the left, keeping its right edge, so that the Russian caption in
    # 17 px Arial is not cut.
    w('label_csd_interface', 'QLabel', (244, 172, 101, 21), 'S294', 'right')
    w('label_phone_number_csd', 'QLabel', (372, 102, 141, 21), 'S115', 'left')
    w('label_id_settings_main_2', 'QLabel', (292, 24, 65, 31), 'S295', 'centred')
    w('line_256', 'QFrame', (34, 254, 650, 6), None, 'H line')
    w('label_phone_number_any', 'QLabel', (52, 102, 213, 21), 'S115', 'left')
    w('checkBox_phone_number_any', 'QPushButton', (314, 100, 34, 24), 'S045', 'toggle switch, not checked')
    # Page 1 offers both interfaces at once, for the parallel mode of the COM
    # port page; the window switches the pages. The combo boxes fill their
    # stack, so that "RS485+RS232" is shown whole.
    with w('stackedWidget_csd_interfaces', 'QStackedWidget', (365, 170, 149, 24), None, 'current page 1'):
        for page_name, combo, style in (('page_nonparallel_csd', 'comboBox_csd_interface', 'S297'),
                                        ('page_parallel_csd', 'comboBox_csd_interface_2', 'S001')):
            with w(page_name, 'QWidget', None, 'S296'):
                w(combo, 'QComboBox', (7, 0, 141, 24), style, "what's-this cursor, focus none")
