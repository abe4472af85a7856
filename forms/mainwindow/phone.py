# The phone book page: fourteen numbers with their notes, a 14 x 14 matrix of
# group check boxes, a select-all button per row and per group column.

ROWS = range(1, 15)
GROUPS = range(1, 15)


def row_y(n, offset):
    return offset + 40 * (n - 1)


def grid_line(name, rect, shape='H line'):
    w(name, 'QFrame', rect, 'S089', shape + ', plain')


with w('groupBox_phone_numbers', 'QGroupBox', (17, 12, 721, 668), 'S015', 'flat'):
    w('label_phone_no', 'QLabel', (14, 18, 117, 21), 'S289', 'centred')
    grid_line('line_221', (6, 80, 708, 1))
    grid_line('line_222', (682, 14, 1, 642), 'V line')
    grid_line('line_223', (138, 14, 1, 642), 'V line')
    grid_line('line_224', (538, 14, 1, 642), 'V line')
    w('label_phone_no_names', 'QLabel', (546, 18, 131, 21), 'S292', 'centred')
    # The rules below rows 1 to 14.
    for number, row in ((225, 1), (226, 2), (227, 3), (228, 14), (230, 4), (231, 5), (232, 6), (233, 7),
                        (234, 8), (235, 9), (236, 10), (237, 11), (238, 12), (239, 13)):
        grid_line('line_%d' % number, (6, row_y(row, 120), 708, 1))
    grid_line('line_229', (4, 44, 708, 1))
    w('label_phone_no_2', 'QLabel', (148, 18, 385, 21), 'S115', 'centred')

    for n in ROWS:
        if n != 1:
            # Number 2 has no disabled rule in its style.
            w('lineEdit_phone_number_%d' % n, 'QLineEdit', (10, row_y(n, 90), 124, 20), 'S291' if n == 2 else 'S288')
        for m in GROUPS:
            w('checkBox_tel%d_group_%d' % (n, m), 'QCheckBox', (144 + 28 * (m - 1), row_y(n, 85), 28, 31), 'S290')
        w('lineEdit_phone_number_name_%d' % n, 'QLineEdit', (542, row_y(n, 90), 138, 20), 'S288', 'max length 30')
        w('toolButton_number_row_group_%d' % n, 'QToolButton',
          (685, 526 if n == 12 else row_y(n, 84), 29, 33), 'S287', 'checkable')

    for m in GROUPS:
        w('toolButton_number_column_group_%d' % m, 'QPushButton',
          (508 if m == 14 else 146 + 28 * (m - 1), 53, 21, 19), 'S293', 'checkable')
    # Number 1 is created last and takes at most 30 characters.
    w('lineEdit_phone_number_1', 'QLineEdit', (10, 90, 124, 20), 'S288', 'max length 30')
