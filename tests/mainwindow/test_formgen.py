"""The form generator: descriptions in, Designer .ui out."""

import os
import sys
import tempfile
import textwrap
import unittest
import xml.etree.ElementTree as ET

sys.path.insert(0, os.environ.get('FORMGEN_DIR', os.path.join(os.path.dirname(__file__), '../../tools/formgen')))
import formgen  # noqa: E402

FORMS_DIR = os.environ.get('FORMS_DIR', os.path.join(os.path.dirname(__file__), '../../forms/mainwindow'))

STYLES = textwrap.dedent('''\
    @tooltip = QToolTip { font: 13px "Arial"; }
    S001 =
    S014 = QPushButton { border-image: url(off.png); }
           QPushButton:checked { border-image: url(on.png); }
    S018 = S014 by name
    S019 = QDateTimeEdit { font: 17px "Arial"; }
           QDateTimeEdit:disabled { color: black; }
           @tooltip
    S020 = S019 with QTimeEdit for QDateTimeEdit
    ROW = #$name { border: none; }
    ''')


class GeneratorTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)
        self.styles = self.write('styles.txt', STYLES)

    def write(self, name, text):
        path = os.path.join(self.folder.name, name)
        with open(path, 'w', encoding='utf-8') as f:
            f.write(textwrap.dedent(text))
        return path

    def generate(self, description, styles=None):
        path = self.write('form.py', description)
        return ET.fromstring(formgen.build_ui(path, [styles or self.styles]))

    @staticmethod
    def widget(root, name):
        found = root.find(".//widget[@name='%s']" % name)
        if found is None:
            raise AssertionError('no widget ' + name)
        return found

    @staticmethod
    def prop(widget, name):
        element = widget.find("property[@name='%s']" % name)
        return None if element is None else element[0]

    def rect(self, root, name):
        r = self.prop(self.widget(root, name), 'geometry')
        return tuple(int(r.find(tag).text) for tag in ('x', 'y', 'width', 'height'))

    def style(self, root, name):
        return self.prop(self.widget(root, name), 'styleSheet').text or ''

    def test_rectangle_in_the_description_reaches_the_ui(self):
        for rect in ((1, 2, 3, 4), (10, 20, 30, 40)):
            root = self.generate('''
                with window('Form', size=(100, 100)):
                    with w('centralWidget', 'QWidget'):
                        w('label_a', 'QLabel', %r, 'S001')
                ''' % (rect,))
            self.assertEqual(self.rect(root, 'label_a'), rect)

    def test_real_descriptions_reach_the_ui(self):
        root = ET.fromstring(formgen.build_ui(
            os.path.join(FORMS_DIR, 'window.py'),
            sorted(os.path.join(FORMS_DIR, 'styles', n) for n in os.listdir(os.path.join(FORMS_DIR, 'styles')))))
        self.assertEqual(self.rect(root, 'groupBox_main_info'), (17, 12, 252, 668))
        self.assertEqual(self.rect(root, 'pushButton_settings_events'), (0, 238, 264, 34))

    def test_styles_by_name_and_by_substitution(self):
        root = self.generate('''
            with window('Form'):
                with w('centralWidget', 'QWidget'):
                    w('pushButton_sync', 'QPushButton', (0, 0, 34, 24), 'S018')
                    w('pushButton_other', 'QPushButton', (0, 0, 34, 24), 'S014 by name')
                    w('timeEdit_mm', 'QTimeEdit', (0, 0, 47, 31), 'S020')
                    w('label_row', 'QLabel', (0, 0, 5, 5), 'S019 by name')
                    w('groupBox_event_7', 'QGroupBox', (0, 0, 5, 5), 'ROW')
            ''')
        self.assertEqual(self.style(root, 'pushButton_sync'),
                         '#pushButton_sync { border-image: url(off.png); }\n'
                         '#pushButton_sync:checked { border-image: url(on.png); }')
        self.assertTrue(self.style(root, 'pushButton_other').startswith('#pushButton_other {'))
        self.assertEqual(self.style(root, 'timeEdit_mm'),
                         'QTimeEdit { font: 17px "Arial"; }\nQTimeEdit:disabled { color: black; }\n'
                         'QToolTip { font: 13px "Arial"; }')
        # A by-name variant only renames selectors of the widget's own class.
        self.assertTrue(self.style(root, 'label_row').startswith('QDateTimeEdit {'))
        self.assertIn('QToolTip {', self.style(root, 'label_row'))
        self.assertEqual(self.style(root, 'groupBox_event_7'), '#groupBox_event_7 { border: none; }')

    def test_loops_with_exceptions_and_creation_order(self):
        root = self.generate('''
            with window('Form'):
                with w('centralWidget', 'QWidget'):
                    for n in range(1, 4):
                        with w('groupBox_event_%d' % n, 'QGroupBox', (18, 35 * (n - 1), 677, 35)):
                            if n != 2:
                                w('label_%d' % n, 'QLabel', (4, 6, 31, 22))
                            w('pushButton_delete_%d' % n, 'QToolButton', (649, 8, 21, 21), None, 'focus click')
                            if n == 2:
                                w('label_%d' % n, 'QLabel', (4, 6, 31, 22))
            ''')
        self.assertEqual(self.rect(root, 'groupBox_event_3'), (18, 70, 677, 35))
        names = [child.get('name') for child in self.widget(root, 'groupBox_event_2').findall('widget')]
        self.assertEqual(names, ['pushButton_delete_2', 'label_2'])
        button = self.widget(root, 'pushButton_delete_1')
        self.assertEqual(self.prop(button, 'focusPolicy').text, 'Qt::ClickFocus')
        self.assertEqual(self.prop(button, 'cursor').text, 'PointingHandCursor')

    def test_class_defaults_and_their_overrides(self):
        root = self.generate('''
            with window('Form'):
                with w('centralWidget', 'QWidget'):
                    w('lineEdit_a', 'QLineEdit', (0, 0, 9, 9))
                    w('lineEdit_b', 'QLineEdit', (0, 0, 9, 9), None, "frame, Qt's default alignment")
                    w('pushButton_a', 'QPushButton', (0, 0, 9, 9), None, "Qt's default focus")
                    w('line_1', 'QFrame', (0, 0, 9, 9), None, 'V line')
            ''')
        a = self.widget(root, 'lineEdit_a')
        self.assertEqual(self.prop(a, 'frame').text, 'false')
        self.assertEqual(self.prop(a, 'alignment').text, 'Qt::AlignHCenter|Qt::AlignVCenter')
        b = self.widget(root, 'lineEdit_b')
        self.assertIsNone(self.prop(b, 'frame'))
        self.assertIsNone(self.prop(b, 'alignment'))
        self.assertIsNone(self.prop(self.widget(root, 'pushButton_a'), 'focusPolicy'))
        self.assertEqual(self.prop(self.widget(root, 'line_1'), 'frameShadow').text, 'QFrame::Sunken')

    def test_texts_items_and_tab_stops(self):
        root = self.generate('''
            with window('Form', title='Tarvelo'):
                with w('centralWidget', 'QWidget'):
                    w('comboBox_a', 'QComboBox', (0, 0, 9, 9), None, 'current index 1',
                      items=['Off', 'Server 1'], tooltip=span('13px', 'Hint'))
                    w('lineEdit_a', 'QLineEdit', (0, 0, 9, 9), placeholder='Name', mask='', text='x')
            tab_order('lineEdit_a', 'lineEdit_not_built_yet', 'comboBox_a')
            ''')
        combo = self.widget(root, 'comboBox_a')
        self.assertEqual([item.find('property/string').text for item in combo.findall('item')], ['Off', 'Server 1'])
        self.assertEqual(self.prop(combo, 'toolTip').text,
                         '<html><head/><body><p><span style=" font-size:13px;">Hint</span></p></body></html>')
        self.assertEqual(self.prop(combo, 'currentIndex').text, '1')
        edit = self.widget(root, 'lineEdit_a')
        order = [p.get('name') for p in edit.findall('property') if p.get('name') in ('inputMask', 'text', 'placeholderText')]
        self.assertEqual(order, ['inputMask', 'text', 'placeholderText'])
        self.assertEqual([t.text for t in root.find('tabstops')], ['lineEdit_a', 'comboBox_a'])
        self.assertEqual(root.find("widget/property[@name='windowTitle']/string").text, 'Tarvelo')

    def test_mistakes_are_reported(self):
        cases = {
            'unknown word': "w('label_a', 'QLabel', (0, 0, 1, 1), None, 'centered')",
            'unknown style': "w('label_a', 'QLabel', (0, 0, 1, 1), 'S999')",
            'twice': "w('label_a', 'QLabel', (0, 0, 1, 1))\n        w('label_a', 'QLabel', (0, 0, 1, 1))",
            'bad rectangle': "w('label_a', 'QLabel', (0, 0, 1))",
        }
        for case, body in cases.items():
            with self.subTest(case):
                with self.assertRaises(formgen.FormError):
                    self.generate("with window('Form'):\n    with w('c', 'QWidget'):\n        %s\n" % body)


if __name__ == '__main__':
    unittest.main()
