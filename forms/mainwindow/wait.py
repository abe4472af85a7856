# The wait-mode page: the general conditions on top and six foldable profile
# blocks (client connections 1 to 5 and the server) in a scroll area.
#
# Combo boxes take no focus; spin boxes and line edits take it on a click.

with w('groupBox_wait_mode', 'QGroupBox', (17, 12, 721, 149), 'S015', 'flat'):
    w('label_wdt_5', 'QLabel', (221, 24, 271, 31), 'S308', 'centred')
    w('label_wait_interval', 'QLabel', (398, 68, 221, 57), 'S309', 'left')
    # A spin box despite its name.
    w('lineEdit_wait_interval', 'QSpinBox', (622, 94, 75, 24), 'S310', 'focus click, range 1–255, value 1')
    w('label_wait_word', 'QLabel', (34, 68, 261, 21), 'S042 by name', 'centred')
    w('line_118', 'QFrame', (52, 116, 213, 6), None, 'H line')
    w('lineEdit_wait_word', 'QLineEdit', (63, 93, 193, 23), 'S312', 'focus click, max length 32')
    w('checkBox_wait_interval', 'QPushButton', (632, 64, 34, 24), 'S014', 'toggle switch, checked')

PROFILE_Y = (2, 473, 945, 1417, 1889, 2361)

# Profile p: group box and fold button, the two colons and the two lines.
PROFILES = {
    1: ('groupBox_wait_connection_1', 'pushButton_fold_unfold_wait_1', 1, 6, 'line_260', 'line_84'),
    2: ('groupBox_wait_connection_2', 'pushButton_fold_unfold_wait_2', 2, 7, 'line_261', 'line_104'),
    3: ('groupBox_wait_connection_3', 'pushButton_fold_unfold_wait_3', 3, 8, 'line_262', 'line_109'),
    4: ('groupBox_wait_connection_4', 'pushButton_fold_unfold_wait_4', 4, 9, 'line_263', 'line_110'),
    5: ('groupBox_wait_connection_5', 'pushButton_fold_unfold_wait_5', 5, 10, 'line_264', 'line_243'),
    6: ('groupBox_wait_server', 'pushButton_fold_unfold_wait_server', 12, 11, 'line_265', 'line_244'),
}


def profile(p):
    box, fold, runtime_colon, period_colon, gpio_line, divider = PROFILES[p]
    first = p == 1
    # The upper area lies 1 pixel further right after profile 1 (the period's
    # caption 2 pixels), and 2 pixels lower from profile 3 on.
    dx = 0 if first else 1
    dy = 2 if p >= 3 else 0

    def upper(x, y, width, height, shift=None):
        return (x + (dx if shift is None else shift), y + dy, width, height)

    # Profile 1 uses the normal-weight font in its time boxes, GPIO combo boxes
    # and colons; the others the bold one.
    runtime_hh, runtime_mm, period_hh, period_mm = ('S317', 'S316', 'S318', 'S319') if first else ('S285',) * 4
    on_call = 'S140 by name' if first else 'S140'
    gpio_combo = 'S055' if first else 'S140'
    colon = 'S016' if first else 'S086'
    s = '_%d' % p

    with w(box, 'QGroupBox', (7, PROFILE_Y[p - 1], 721, 458), 'S015', 'flat'):
        w(fold, 'QPushButton', (0, 0, 721, 56), 'S320' if p == 6 else 'S314',
          'right-to-left, icon arrow_client_down.png, icon size 100 x 100, checkable')
        w('comboBox_wait_on_call' + s, 'QComboBox', upper(262, 117, 61, 24), on_call, 'focus none')
        w('label_wait_on_call' + s, 'QLabel', upper(32, 109, 171, 41), 'S042', 'left')
        w('checkBox_wait_on_call' + s, 'QPushButton', upper(206, 117, 34, 24), 'S014', 'toggle switch, checked')
        w('spinBox_wait_runtime_mm' + s, 'QSpinBox', upper(202, 223, 51, 24), runtime_mm, 'focus click, range 0–59')
        w('label_wait_runtime' + s, 'QLabel', upper(36, 163, 295, 41), 'S042', 'centred')
        w('spinBox_wait_runtime_hh' + s, 'QSpinBox', upper(115, 223, 51, 24), runtime_hh, 'focus click, range 0–168')
        w('label_wait_runtime_separator_%d' % runtime_colon, 'QLabel', upper(175, 224, 16, 16), colon, 'centred')
        w('checkBox_wait_off_call' + s, 'QPushButton', upper(562, 117, 34, 24), 'S014', 'toggle switch, checked')
        w('spinBox_wait_period_hh' + s, 'QSpinBox', upper(469, 223, 51, 24), period_hh, 'focus click, range 0–168')
        w('label_wait_off_call' + s, 'QLabel', upper(388, 107, 165, 41), 'S042', 'left')
        w('label_wait_runtime_separator_%d' % period_colon, 'QLabel', upper(529, 224, 16, 16), colon, 'centred')
        w('comboBox_wait_off_call' + s, 'QComboBox', upper(618, 117, 61, 24), 'S140', 'focus none')
        w('spinBox_wait_period_mm' + s, 'QSpinBox', upper(556, 223, 51, 24), period_mm, 'focus click, range 0–59')
        w('label_wait_period' + s, 'QLabel', upper(388, 163, 293, 41, shift=2 * dx), 'S042', 'centred')
        # The GPIO control area keeps profile 1's geometry in every profile.
        # Widened so that the Russian caption in 17 px Arial is not cut.
        w('label_wait_active_front_gpio' + s, 'QLabel', (36, 356, 183, 41), 'S042', 'left')
        w('label_on_off_wait_mode' + s, 'QLabel', (22, 284, 669, 31), 'S284', 'centred')
        w('label_wait_gpio1' + s, 'QLabel', (246, 318, 55, 35), 'S042', 'left')
        w('label_wait_passive_front_gpio' + s, 'QLabel', (36, 402, 185, 41), 'S042', 'left')
        w('label_wait_gpio2' + s, 'QLabel', (424, 318, 55, 35), 'S042', 'left')
        w('label_wait_gpio3' + s, 'QLabel', (606, 318, 55, 35), 'S042', 'left')
        w(gpio_line, 'QFrame', upper(21, 268, 675, 6), None, 'H line')
        # Three pixels wider than the form draws them, into the room on their
        # right: "Выход" needs 78 px.
        for edge, y in (('active', 364), ('passive', 410)):
            for gpio, x in ((1, 240), (2, 418), (3, 600)):
                w('comboBox_wait_gpio%d_%s%s' % (gpio, edge, s), 'QComboBox', (x, y, 80, 24), gpio_combo, 'focus none')
        w(divider, 'QFrame', upper(344, 105, 16, 147), 'S058', 'V line, plain')
        w('checkBox_wait_power' + s, 'QPushButton', upper(518, 59, 34, 24), 'S014', 'toggle switch, checked')
        w('label_wait_power' + s, 'QLabel', upper(61, 60, 435, 21), 'S013', 'right')


with w('scrollArea_wait_mode', 'QScrollArea', (10, 171, 743, 509), 'S313', 'focus none, no frame, widget resizable'):
    with w('scrollAreaWidgetContents_wait_mode', 'QWidget', (0, 0, 738, 2850), 'S001', 'minimum size 0 x 2850'):
        for number in range(1, 7):
            profile(number)

# Created last, so it lies over the scroll area's top edge.
w('line_259', 'QFrame', (17, 171, 721, 2), None, 'H line')
