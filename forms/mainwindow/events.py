# The event schedule page: a header strip above 32 alike event rows in a
# scroll area. Row widgets take focus on a click.

# The six parameter pages of a row, in page-index order: page name pattern,
# combo box pattern and the combo box's style (by its font size).
PARAMETER_PAGES = (
    ('page_schedule_sim_%d', 'comboBox_schedule_event_sim_%d', 'EVENTCOMBO17'),
    ('page_schedule_server_on_%d', 'comboBox_schedule_server_number_on_%d', 'EVENTCOMBO17'),
    ('page_schedule_server_off_%d', 'comboBox_schedule_server_number_off_%d', 'EVENTCOMBO17'),
    ('page_schedule_wdt_%d', 'comboBox_schedule_wdt_%d', 'EVENTCOMBO17'),
    ('page_schedule_gpio_%d', 'comboBox_schedule_event_gpio_%d', 'EVENTCOMBO15'),
    ('page_schedule_sleep_mode%d', 'comboBox_schedule_event_sleep_mode_%d', 'EVENTCOMBO15'),
)

# Row 16's pages carry other numbers; their combo boxes keep 16.
ROW_16_PAGES = ('page_schedule_sim_33', 'page_schedule_server_on_33', 'page_schedule_server_off_33',
                'page_schedule_wdt_33', 'page_schedule_gpio_33', 'page_schedule_sleep_mode17_2')

# The stack's page after the set-up: sleep mode, but SIM in row 8 and GPIO in row 11.
START_PAGE = {8: 0, 11: 4}


def separator_lines(n):
    """The names of row n's four separator lines."""
    if n <= 4:
        first = 61 + 4 * (n - 1)
        return ['line_%d' % (first + i) for i in range(4)]
    if n == 5:
        return ['line_77', 'line_78', 'line_79', 'line_119']
    if n <= 30:
        first = 121 + 4 * (n - 6)
        return ['line_%d' % (first + i) for i in range(4)]
    if n == 31:
        return ['line_245', 'line_246', 'line_247', 'line_251']
    return ['line_252', 'line_277', 'line_282', 'line_287']


def parameter_stack(n):
    with w('stackedWidget_group_schedule_events_%d' % n, 'QStackedWidget', (261, 1, 201, 32), None,
           'current page %d' % START_PAGE.get(n, 5)):
        for index, (page_name, combo, style) in enumerate(PARAMETER_PAGES):
            with page(ROW_16_PAGES[index] if n == 16 else page_name % n):
                w(combo % n, 'QComboBox', (4, 5, 191, 24), style)


def event_row(n):
    with w('groupBox_event_%d' % n, 'QGroupBox', (18, 35 * (n - 1), 677, 35), 'ROWFRAME'):
        w('label_group_events_%d' % n, 'QLabel', (4, 6, 31, 22), 'S106', 'centred')
        for name, x in zip(separator_lines(n), (37, 258, 460, 639)):
            w(name, 'QFrame', (x, -1, 6, 35), None, 'V line')
        # Up to the separator: "Выход из ждущего режима" needs 214 px.
        w('comboBox_schedule_event_type_%d' % n, 'QComboBox', (43, 5, 215, 24), 'EVENTCOMBO15')
        if n != 16:
            parameter_stack(n)
        w('lineEdit_schedule_event_%d' % n, 'QLineEdit', (468, 7, 141, 23), 'S186', 'focus click')
        w('pushButton_schedule_event_%d' % n, 'QToolButton', (611, 8, 21, 21), 'SCHEDULEBUTTON', 'focus click')
        w('pushButton_delete_event_%d' % n, 'QToolButton', (649, 8, 21, 21), 'DELETEBUTTON', 'focus click')
        if n == 16:
            parameter_stack(n)


with w('groupBox_events', 'QGroupBox', (17, 12, 721, 668), 'S015', 'flat'):
    with w('scrollArea_events', 'QScrollArea', (0, 58, 721, 610), 'S177',
           'minimum size 200 x 200, focus none, no frame, widget resizable, alignment top-left'):
        # 718 wide: the area's 3-pixel scroll bar takes the rest.
        with w('scrollAreaWidgetContents_events', 'QWidget', (0, 0, 718, 1132), 'S001', 'minimum size 200 x 1132'):
            for row in range(1, 33):
                event_row(row)
    with w('groupBox_name', 'QGroupBox', (18, 17, 677, 41), 'ROWFRAME'):
        w('label_group_events', 'QLabel', (43, 12, 211, 22), 'S106', 'centred')
        w('label_events', 'QLabel', (261, 12, 201, 22), 'S106', 'centred')
        w('label_event_time', 'QLabel', (469, 12, 166, 22), 'S106', 'centred')
        w('label_events_number', 'QLabel', (9, 12, 21, 21), 'S106')
        for name, x in (('line_4', 36), ('line_56', 257), ('line_59', 459), ('line_60', 638)):
            w(name, 'QFrame', (x, 6, 6, 34), 'S058', 'V line, plain')
