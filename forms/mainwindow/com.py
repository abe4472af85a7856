# The COM port page: RS232 on the left, RS485 on the right with the parallel
# mode panel below it. Both columns share one grid: fields at x 240 on the
# rows below, their labels at x 32, two pixels lower. The spin boxes are
# aligned left, unlike most of the form's.

ROW = {'baud_rate': 63, 'data_bits': 132, 'stop_bits': 200, 'parity': 270, 'flow': 338,
       'cap_time': 408, 'com_packet_size': 476}
# Wide enough for the Russian odd parity ("нечетный") in 17 px Arial where
# the boxes' sheet draws the label, short of the arrow; the spin boxes below
# are as wide, so the column keeps its right edge.
COMBO = (102, 26)
SPIN = (102, 26)
# A caption 16 px high cuts the descenders of its 17 px Arial line (whose ink
# needs 18 px); the captions of that height are 20 px high instead, grown by
# two pixels up and down so that their text stays where it was.
CAPTION_GROWTH = 2
# The Russian packet-limit caption in 17 px Arial needs 210 px, more than the
# column gives before the spin box: it wraps to two lines, centred on its field.
PACKET_SIZE_CAPTION = (204, 42)


def field(kind, port, cls, size, style, props):
    w('%s_%s_%s' % ({'QComboBox': 'comboBox', 'QSpinBox': 'spinBox'}[cls], kind, port), cls,
      (240, ROW[kind]) + size, style, props)


def caption(kind, port, width, height, style):
    y = ROW[kind] + 2
    if height == 16:
        y, height = y - CAPTION_GROWTH, height + 2 * CAPTION_GROWTH
    w('label_%s_%s' % (kind, port), 'QLabel', (32, y, width, height), style)


def packet_size_caption(port):
    width, height = PACKET_SIZE_CAPTION
    w('label_com_packet_size_' + port, 'QLabel', (32, ROW['com_packet_size'] + 13 - height // 2, width, height),
      'S115', prop={'wordWrap': True})


def combo(kind, port):
    field(kind, port, 'QComboBox', COMBO, 'S001', 'focus none')


def cap_time(port):
    field('cap_time', port, 'QSpinBox', SPIN, 'S285', 'left, range 0-60000, value 1000')


def packet_size(port):
    field('com_packet_size', port, 'QSpinBox', SPIN, 'S285', 'left, range 0-1480, value 0')


with w('groupBox_port_485', 'QGroupBox', (383, 12, 355, 545), 'S007', 'flat'):
    w('label_sim1_settings_3', 'QLabel', (120, 12, 101, 31), 'S284', 'centred')
    caption('cap_time', '485', 205, 21, 'S115')
    packet_size_caption('485')
    combo('data_bits', '485')
    caption('parity', '485', 177, 21, 'S106')
    combo('parity', '485')
    caption('baud_rate', '485', 181, 16, 'S106')
    combo('baud_rate', '485')
    combo('stop_bits', '485')
    caption('data_bits', '485', 173, 16, 'S106')
    caption('stop_bits', '485', 177, 16, 'S106')
    cap_time('485')
    packet_size('485')
    # The Modbus converter takes the row of the RS232 flow control.
    # Widened so that the Russian caption in 17 px Arial is not cut, and as
    # high as the other captions.
    w('label_modbus_rtu_485', 'QLabel', (32, 340 - CAPTION_GROWTH, 235, 16 + 2 * CAPTION_GROWTH), 'S106')
    w('checkBox_modbus_rtu_485', 'QPushButton', (291, 337, 34, 24), 'S014', 'toggle switch, not checked')

with w('groupBox_parallel_mode', 'QGroupBox', (383, 567, 355, 113), 'S015', 'flat'):
    w('checkBox_parallel_mode', 'QPushButton', (291, 44, 34, 24), 'S014', 'toggle switch, not checked')
    w('label_parallel_mode', 'QLabel', (32, 48 - CAPTION_GROWTH, 227, 16 + 2 * CAPTION_GROWTH), 'S106')

with w('groupBox_port_232', 'QGroupBox', (17, 12, 355, 668), 'S007', 'flat'):
    w('label_sim1_settings_4', 'QLabel', (120, 12, 101, 31), 'S284', 'centred')
    w('line_57', 'QFrame', (0, 544, 355, 6), None, 'H line')
    combo('stop_bits', '232')
    caption('data_bits', '232', 111, 16, 'S106')
    combo('data_bits', '232')
    caption('stop_bits', '232', 145, 16, 'S106')
    caption('baud_rate', '232', 81, 16, 'S106')
    combo('baud_rate', '232')
    combo('parity', '232')
    caption('parity', '232', 133, 16, 'S106')
    caption('cap_time', '232', 201, 21, 'S115')
    packet_size_caption('232')
    cap_time('232')
    packet_size('232')
    # Pin names and their lamps, a 2 x 2 block under the line.
    for pin, x, y in (('dcd', 32, 576), ('cts', 32, 626), ('dsr', 200, 576), ('ring', 200, 626)):
        w('label_%s_232' % pin, 'QLabel', (x, y, 51, 16), 'S115')
    combo('flow', '232')
    caption('flow', '232', 193, 16, 'S106')
    for pin, x, y in (('cts', 128, 623), ('dcd', 128, 572), ('dsr', 280, 572), ('ring', 280, 623)):
        w('label_' + pin, 'QLabel', (x, y, 36, 24), 'S286')

# The data bits (8) and baud rate (9600) are chosen once the items exist.
for port in ('485', '232'):
    current('comboBox_data_bits_' + port, 1)
    current('comboBox_baud_rate_' + port, 4)
