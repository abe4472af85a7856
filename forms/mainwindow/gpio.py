# The GPIO and ADC page: eight foldable line blocks in a scroll area. Blocks 1
# to 3 switch between input and output settings on stacked pages; block 3 also
# holds the analogue input. Blocks 4 to 8 are outputs only.
#
# Every combo box of the page has no focus, every spin box and time edit takes
# focus on a click; lines are 6-pixel horizontal lines unless a row says
# otherwise.

COMBO = 'focus none, icons 10 x 10, 15 visible items'


def line(name, rect):
    w(name, 'QFrame', rect, None, 'H line')


# --- blocks 1 to 3 -----------------------------------------------------------

# Names that do not simply follow the line's number, by block.
IN_OUT_NAMES = {
    1: dict(page_in='gpio1_in', page_out='gpio1_out',
            alg_in='operating_algorithm_gpio1_in', alg_out='operating_algorithm_gpio1_out',
            pulse='pulse_counter_gpio1', adc='adc_gpio1', absence='data_absence', empty='empty',
            label_in='oper_alg_in_1', label_out='oper_alg_out_1', separator='label_wait_runtime_separator_14',
            lines=dict(direction='line_80', pull='line_81', sms_area='line_82', status='line_83',
                       active='line_85', output_type='line_86', status_save='line_87', algorithm='line_88',
                       sms='line_89', front='line_248')),
    2: dict(page_in='gpio1_in_2', page_out='gpio1_out_2',
            alg_in='operating_algorithm_gpio1_in_2', alg_out='operating_algorithm_gpio1_out_2',
            pulse='pulse_counter_gpio1_2', adc='adc_gpio1_2', absence='data_absence_2', empty='empty_2',
            label_in='oper_alg_in_2', label_out='oper_alg_out_2', separator='label_wait_runtime_separator_15',
            lines=dict(direction='line_90', pull='line_91', sms_area='line_92', status='line_93',
                       active='line_95', output_type='line_96', status_save='line_97', algorithm='line_98',
                       sms='line_94', front='line_249')),
    3: dict(page_in='gpio1_in_3', page_out='gpio1_out_3',
            alg_in='operating_algorithm_gpio1_in_3', alg_out='operating_algorithm_gpio1_out_3',
            pulse='pulse_counter_gpio1_3', adc='adc_gpio1_3', absence='data_absence_3', empty='empty_3',
            label_in='oper_alg_in_3', label_out='oper_alg_out_3', separator='label_wait_runtime_separator_16',
            lines=dict(direction='line_100', pull='line_101', sms_area='line_102', status='line_103',
                       active='line_105', output_type='line_106', status_save='line_107', algorithm='line_108',
                       sms='line_99', front='line_250')),
}

# Where blocks 1, 2 and 3 differ from one another.
IN_OUT_BLOCKS = {
    1: dict(box=(6, 11, 701, 514), fold='S105', small_combo='S107', output_type='S112',
            pulse_width='S117', phone='S140 by name', sms='S141 by name, focus click', caption='S115 by name',
            in_out_height=161, direction_page=0, mode_rect=(0, 461, 701, 51), status_line_y=64,
            pulse_counter_label=(40, 104, 297, 21), active_label=(16, 28, 120, 45),
            count_field='focus none, max length 65535', reset_button='focus none',
            absence_time='current section hours'),
    2: dict(box=(6, 541, 701, 514), fold='S105', small_combo='S175 by name', output_type='S175 by name',
            pulse_width='S117 by name', phone='S140', sms='S141, focus strong', caption='S115',
            in_out_height=161, direction_page=1, mode_rect=(0, 460, 701, 51), status_line_y=62,
            pulse_counter_label=(40, 104, 297, 21), active_label=(13, 28, 123, 45),
            count_field='focus click', reset_button='focus click',
            absence_time='maximum date 2000-01-01'),
    3: dict(box=(6, 1071, 701, 640), fold='S142', small_combo='S175 by name', output_type='S175 by name',
            pulse_width='S117 by name', phone='S140', sms='S141, focus click', caption='S115',
            in_out_height=163, direction_page=0, mode_rect=(0, 460, 701, 177), status_line_y=62,
            pulse_counter_label=(38, 104, 299, 21), active_label=(16, 28, 117, 45),
            count_field='focus click', reset_button='focus click',
            absence_time='maximum date 2000-01-01'),
}


def analogue_input():
    """The analogue input's measurement settings (block 3 only)."""
    w('label_adc_period', 'QLabel', (366, 118, 156, 41), 'S115 by name', 'left')
    w('label_adc_period_count', 'QLabel', (366, 56, 151, 43), 'S115 by name', 'left')
    w('spinBox_adc_period_mm', 'QSpinBox', (574, 128, 48, 22), 'S109 by name', 'focus click, range 0–59')
    w('label_adc_voltage_current', 'QLabel', (16, 92, 145, 43), 'S115 by name', 'left')
    w('spinBox_adc_period_count', 'QSpinBox', (606, 66, 68, 22), 'S109 by name', 'focus click, range 0–150')
    w('spinBox_adc_period_ss', 'QSpinBox', (625, 128, 48, 22), 'S109 by name', 'focus click, range 0–59')
    # Up to 24 hours, not 23.
    w('spinBox_adc_period_hh', 'QSpinBox', (523, 128, 48, 22), 'S109 by name', 'focus click, range 0–24')
    line('line_120', (16, 58, 328, 6))
    w('comboBox_adc_voltage_current', 'QComboBox', (20, 36, 320, 24), 'S161', COMBO)
    with w('stackedWidget_voltage_current', 'QStackedWidget', (158, 92, 191, 41), None, 'current page 0'):
        with page('voltage'):
            w('spinBox_adc_voltage', 'QSpinBox', (19, 10, 165, 25), 'S109 by name',
              'focus click, range 0–40000, value 1000')
        with page('current'):
            # The only spin box of the page that the Tab key reaches.
            w('spinBox_adc_current', 'QSpinBox', (19, 10, 165, 25), 'S109 by name',
              'focus wheel, range 0–30, value 1')
    w('line_58', 'QFrame', (352, 2, 5, 165), 'S089', 'V line, plain')
    w('checkBox_adc_period_enable', 'QPushButton', (642, 8, 34, 24), 'S045', 'toggle switch, checked')
    w('label_adc_period_enable', 'QLabel', (366, 10, 179, 21), 'S115', 'left')


def in_out_block(b):
    g = 'gpio%d' % b
    n = IN_OUT_NAMES[b]
    lines = n['lines']
    d = IN_OUT_BLOCKS[b]
    with w('groupBox_' + g, 'QGroupBox', d['box'], 'S015', 'flat'):
        w('pushButton_fold_unfold_' + g, 'QPushButton', (0, 0, 701, 56), d['fold'],
          'right-to-left, icon arrow_client_down.png, icon size 100 x 100, checkable')
        # Up to the field after it, so that the Russian caption in 17 px Arial is not cut.
        w('label_direction_' + g, 'QLabel', (16, 61, 115, 21), 'S106', 'left')
        w('comboBox_direction_' + g, 'QComboBox', (136, 59, 191, 23), d['small_combo'], COMBO)
        line(lines['direction'], (131, 80, 203, 6))
        w('comboBox_pull_up_down_' + g, 'QComboBox', (475, 59, 199, 23), d['small_combo'], COMBO)
        line(lines['pull'], (470, 80, 211, 6))
        line(lines['sms_area'], (17, 264, 664, 6))

        with w('stackedWidget_%s_in_out' % g, 'QStackedWidget', (0, 100, 701, d['in_out_height']), 'S015',
               'current page %d' % d['direction_page']):
            with page(n['page_in']):
                w('comboBox_auto_send_status_' + g, 'QComboBox', (374, 41, 199, 23), 'S175 by name', COMBO)
                line(lines['status'], (369, d['status_line_y'], 211, 6))
                w('label_auto_send_status_' + g, 'QLabel', (40, 32, 297, 41), 'S106', 'right')
                w('spinBox_pulse_counter_ss_' + g, 'QSpinBox', (368, 103, 61, 24), 'S109',
                  'focus click, range 0–3600, value 3599')
                w('label_pulse_counter_' + g, 'QLabel', d['pulse_counter_label'], 'S115 by name', 'right')
                w('spinBox_pulse_counter_ms_' + g, 'QSpinBox', (448, 103, 61, 24), 'S109',
                  'focus click, range 0–999, value 999')
                w(n['separator'], 'QLabel', (430, 104, 16, 16), 'S086', 'centred')
            with page(n['page_out']):
                w('comboBox_active_level_' + g, 'QComboBox', (136, 39, 191, 23), 'S175 by name', COMBO)
                # Blocks 1 and 2 reach up to the combo box (its line lies below the
                # caption), so that the Russian caption in 17 px Arial is not cut.
                w('label_active_level_' + g, 'QLabel', d['active_label'], 'S106', 'left')
                line(lines['active'], (131, 60, 203, 6))
                w('comboBox_output_type_' + g, 'QComboBox', (475, 39, 199, 23), d['output_type'], COMBO)
                # Up to the field after it, so that the Russian caption in 17 px Arial is not cut.
                w('label_output_type_' + g, 'QLabel', (366, 41, 104, 21), 'S113', 'left')
                line(lines['output_type'], (470, 60, 211, 6))
                w('comboBox_status_save_' + g, 'QComboBox', (136, 118, 191, 23), 'S175 by name', COMBO)
                w('label_status_save_' + g, 'QLabel', (16, 108, 111, 41), 'S115', 'left')
                line(lines['status_save'], (131, 139, 203, 6))
                # Two lines of 17 px Arial need 39 px of ink: a pixel more above and below.
                w('label_pulse_width_' + g, 'QLabel', (366, 103, 161, 39), 'S115 by name', 'left')
                w('timeEdit_pulse_width_' + g, 'QTimeEdit', (533, 105, 148, 37), d['pulse_width'],
                  'focus click, current section hours')

        line(lines['algorithm'], (17, 405, 664, 6))
        w('checkBox_enable_sms_' + g, 'QPushButton', (360, 282, 34, 24), 'S045', 'toggle switch, checked')
        w('label_enable_sms_' + g, 'QLabel', (206, 284, 135, 21), 'S115', 'right')
        w('label_sms_' + g, 'QLabel', (26, 308, 87, 21), d['caption'], 'left')
        line(lines['sms'], (26, 352, 249, 6))
        style, _, focus = d['sms'].partition(', ')
        w('lineEdit_sms_' + g, 'QLineEdit', (34, 329, 229, 23), style, focus + ', max length 20')
        w('label_phone_number_' + g, 'QLabel', (173, 366, 169, 21), d['caption'], 'right')
        w('comboBox_phone_number_' + g, 'QComboBox', (364, 364, 68, 24), d['phone'], 'focus none')

        with w('stackedWidget_oper_alg_' + g, 'QStackedWidget', (350, 412, 351, 47), None,
               'current page %d' % d['direction_page']):
            with page(n['alg_in']):
                w('comboBox_%s_oper_alg_in' % g, 'QComboBox', (15, 10, 308, 25), 'S140 by name', 'focus none')
            with page(n['alg_out']):
                w('comboBox_%s_oper_alg_out' % g, 'QComboBox', (15, 10, 308, 25), 'S140 by name', 'focus none')

        with w('stackedWidget_oper_alg_mode_' + g, 'QStackedWidget', d['mode_rect'], None, 'current page 2'):
            with page(n['pulse']):
                w('lineEdit_pulse_counter_%s_reset' % g, 'QLineEdit', (365, 12, 97, 24), 'S124',
                  d['count_field'] + ', read-only')
                w('pushButton_pulse_counter_%s_reset' % g, 'QToolButton', (189, 7, 151, 33), 'S125',
                  d['reset_button'])
            with page(n['adc']):
                if b == 3:
                    analogue_input()
            with page(n['absence']):
                w('label_data_absence_' + g, 'QLabel', (12, 10, 331, 21), 'S115 by name', 'right')
                w('timeEdit_data_absence_' + g, 'QTimeEdit', (365, 8, 148, 27), 'S117',
                  'focus click, ' + d['absence_time'])
            page(n['empty'])

        w('comboBox_front_trigger_' + g, 'QComboBox', (441, 330, 233, 24), 'S107', COMBO)
        w('label_front_trigger_' + g, 'QLabel', (432, 308, 203, 21), 'S115', 'left')
        line(lines['front'], (432, 352, 249, 6))

        with w('stackedWidget_oper_alg_label_' + g, 'QStackedWidget', (139, 414, 207, 41), None, 'current page 1'):
            with page(n['label_in']):
                w('label_%s_oper_alg_in' % g, 'QLabel', (22, 10, 181, 21), 'S115', 'right')
            with page(n['label_out']):
                w('label_%s_oper_alg_out' % g, 'QLabel', (22, 10, 181, 21), 'S115', 'right')

        with w('stackedWidget_pull_up_down_label_' + g, 'QStackedWidget', (342, 60, 127, 27), None,
               'current page 0'):
            with page('pull_up_down_label_%s_in' % g):
                w('label_pull_up_down_%s_in' % g, 'QLabel', (24, 2, 101, 21), 'S127', 'left')
            with page('pull_up_down_label_%s_out' % g):
                w('label_pull_up_down_%s_out' % g, 'QLabel', (24, 2, 101, 21), 'S127', 'left')


# --- blocks 4 to 8 -----------------------------------------------------------

OUTPUT_BLOCKS = {
    4: dict(y=1727, fold='S105', pages=('pulse_counter_gpio1_4', 'adc_gpio1_4', 'data_absence_5', 'empty_4'),
            lines=('line_112', 'line_113', 'line_114', 'line_115')),
    5: dict(y=2126, fold='S174', pages=('pulse_counter_gpio5', 'adc_gpio5', 'data_absence_6', 'empty_5'),
            lines=('line_253', 'line_254', 'line_255', 'line_272')),
    6: dict(y=2524, fold='S174', pages=('pulse_counter_gpio6', 'adc_gpio6', 'data_absence_7', 'empty_6'),
            lines=('line_273', 'line_274', 'line_275', 'line_276')),
    7: dict(y=2920, fold='S174', pages=('pulse_counter_gpio7', 'adc_gpio7', 'data_absence_8', 'empty_7'),
            lines=('line_278', 'line_279', 'line_280', 'line_281')),
    8: dict(y=3320, fold='S176', pages=('pulse_counter_gpio8', 'adc_gpio8', 'data_absence_9', 'empty_8'),
            lines=('line_283', 'line_284', 'line_285', 'line_286')),
}


def output_block(b):
    g = 'gpio%d' % b
    d = OUTPUT_BLOCKS[b]
    first = b == 4
    # Block 4 gives most of its widgets per-widget variants of the same styles.
    own = ' by name' if first else ''
    algorithm_line, start_line, type_line, status_line = d['lines']
    with w('groupBox_' + g, 'QGroupBox', (6, d['y'], 701, 382), 'S015', 'flat'):
        w('pushButton_fold_unfold_' + g, 'QPushButton', (0, 0, 701, 56), d['fold'],
          'right-to-left, icon arrow_client_down.png, icon size 100 x 100, checkable')
        if first:
            # Up to the field after it, so that the Russian caption in 17 px Arial is not cut.
            w('label_direction_' + g, 'QLabel', (16, 61, 115, 21), 'S106', 'left')
            # Only this block chooses its output voltage.
            w('comboBox_vcc_' + g, 'QComboBox', (475, 59, 199, 23), 'S175 by name', COMBO + ', current index 1')
            # Ends where the combo box begins, and breaks into two lines where
            # the text is wider ("Output voltage:"), as the Russian one does; the
            # two lines of 17 px Arial need 39 px of ink.
            w('label_pull_up_down_' + g, 'QLabel', (366, 55, 109, 39), 'S106', 'left', prop={'wordWrap': True})
            line('line_111', (470, 80, 211, 6))
        else:
            w('label_direction_' + g, 'QLabel', (220, 74, 117, 21), 'S106', 'right')
        line(algorithm_line, (17, 273, 664, 6))
        w('label_%s_oper_alg' % g, 'QLabel', (162, 297, 181, 21), 'S115' + own, 'right')
        with w('stackedWidget_oper_alg_mode_' + g, 'QStackedWidget', (0, 330, 701, 51), None, 'current page 2'):
            pulse, adc, absence, empty = d['pages']
            page(pulse)
            page(adc)
            with page(absence):
                w('label_data_absence_' + g, 'QLabel', (12, 10, 331, 21), 'S115' + own, 'right')
                w('timeEdit_data_absence_' + g, 'QTimeEdit', (365, 8, 148, 27), 'S117',
                  'focus click, maximum date 2000-01-01')
            page(empty)
        w('label_status_save_' + g, 'QLabel', (16, 208, 111, 41), 'S115', 'left')
        # Up to the field after it, so that the Russian caption in 17 px Arial is not cut.
        w('label_output_type_' + g, 'QLabel', (366, 141, 104, 21), 'S113', 'left')
        w('comboBox_status_save_' + g, 'QComboBox', (136, 218, 191, 23), 'S175' + own, COMBO)
        line(start_line, (131, 160, 203, 6))
        w('label_pulse_width_' + g, 'QLabel', (366, 203, 161, 39), 'S115' + own, 'left')
        line(type_line, (470, 160, 211, 6))
        line(status_line, (131, 239, 203, 6))
        w('timeEdit_pulse_width_' + g, 'QTimeEdit', (533, 205, 148, 37), 'S117' + own,
          'focus click, current section hours')
        w('comboBox_active_level_' + g, 'QComboBox', (136, 139, 191, 23), 'S175' + own, COMBO)
        w('comboBox_output_type_' + g, 'QComboBox', (475, 139, 199, 23), 'S175' + own, COMBO)
        # Up to its combo box (its line lies below the caption), so that the
        # Russian caption in 17 px Arial is not cut.
        w('label_active_level_' + g, 'QLabel', (16, 129, 120, 45), 'S106', 'left')
        w('comboBox_%s_oper_alg_out' % g, 'QComboBox', (365, 295, 308, 25), 'S140' + own, 'focus none')
        # The fixed direction (output), shown as text.
        w('label_direction_%s_2' % g, 'QLabel', (138, 61, 117, 21) if first else (366, 74, 117, 21), 'S106', 'left')


with w('scrollArea_gpio', 'QScrollArea', (10, 20, 735, 681), 'S104', 'focus none, no frame, widget resizable'):
    with w('scrollAreaWidgetContents_gpio', 'QWidget', (0, 0, 732, 3800), None, 'minimum size 0 x 3800'):
        for block in (1, 2, 3):
            in_out_block(block)
        for block in (4, 5, 6, 7, 8):
            output_block(block)
