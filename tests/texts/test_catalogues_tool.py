"""The catalogue writer and the rich-text wrappers the tables share with the form."""

import contextlib
import io
import os
import sys
import tempfile
import textwrap
import unittest
import xml.etree.ElementTree as ET

TOOLS = os.environ.get('TOOLS_DIR', os.path.join(os.path.dirname(__file__), '../../tools'))
sys.path.insert(0, os.path.join(TOOLS, 'translations'))
sys.path.insert(0, os.path.join(TOOLS, 'formgen'))
import catalogues  # noqa: E402
import formgen  # noqa: E402

KEYS = '''<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context><name>MainWindow</name>
<message><source>Device:</source><translation type="unfinished"></translation></message>
<message><source>IMEI:</source><translation type="unfinished"></translation></message>
<message><source>Line one&#x0d;
two</source><translation type="unfinished"></translation></message>
<message><source>New text</source><translation type="unfinished"></translation></message>
</context>
</TS>
'''

FORM = '''<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0"><widget class="QMainWindow" name="MainWindow">
<widget class="QLabel" name="label_hint"><property name="toolTip"><string>Подсказка</string></property></widget>
</widget></ui>
'''


class CatalogueWriterTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)
        self.tables = self.path('tables')
        os.mkdir(self.tables)
        self.write('keys.ts', KEYS)
        self.write('form.ui', FORM)

    def path(self, name):
        return os.path.join(self.folder.name, name)

    def write(self, name, text):
        with open(self.path(name), 'w', encoding='utf-8') as f:
            f.write(textwrap.dedent(text))

    def run_writer(self, *extra):
        errors = io.StringIO()
        with contextlib.redirect_stderr(errors):
            code = catalogues.main(['--extracted', self.path('keys.ts'), '--form', self.path('form.ui'),
                                    '--tables', self.tables, '--output-dir', self.folder.name] + list(extra))
        return code, errors.getvalue()

    def catalogue(self, language):
        root = ET.parse(self.path('tarvelo_%s_201016.ts' % language)).getroot()
        out = {}
        for message in root.iter('message'):
            translation = message.find('translation')
            out[message.findtext('source')] = (None if translation.get('type') == 'unfinished'
                                               else translation.text)
        return out

    def test_rows_fill_the_catalogues(self):
        self.write('tables/page.py', '''\
            context('MainWindow')
            tr('Device:', 'Устройство:', SAME)
            held('IMEI:')
            tr('Line one\\r\\ntwo', 'Строка\\nдва', ABSENT)
            absent(form('label_hint', 'toolTip'))
            tr('Not asked for yet', 'Пока не нужен', SAME)
            ''')
        code, errors = self.run_writer()
        self.assertEqual(code, 0)
        ru, en = self.catalogue('ru'), self.catalogue('en')
        self.assertEqual(ru['Device:'], 'Устройство:')
        self.assertEqual(en['Device:'], 'Device:')
        self.assertIsNone(ru['IMEI:'])
        self.assertEqual(ru['Line one\r\ntwo'], 'Строка\nдва')
        self.assertNotIn('Line one\r\ntwo', en)
        self.assertNotIn('Подсказка', ru)
        # A row the code does not ask for yet stays, and is reported.
        self.assertEqual(ru['Not asked for yet'], 'Пока не нужен')
        self.assertIn("'Not asked for yet'", errors)
        # A key without a row is held without translation, and reported.
        self.assertIsNone(ru['New text'])
        self.assertIn("Keys without a translation row", errors)
        self.assertIn("'New text'", errors)
        with open(self.path('tarvelo_ru_201016.ts'), encoding='utf-8') as f:
            self.assertIn('Line one&#xd;', f.read())

    def test_check_fails_on_a_key_without_a_row_or_a_stale_catalogue(self):
        self.write('tables/page.py', '''\
            context('MainWindow')
            same('Device:', 'IMEI:', 'Line one\\r\\ntwo', 'New text')
            ''')
        self.assertEqual(self.run_writer('--check')[0], 1)   # nothing written yet
        self.assertEqual(self.run_writer()[0], 0)
        self.assertEqual(self.run_writer('--check')[0], 0)
        self.write('tables/page.py', '''\
            context('MainWindow')
            same('Device:', 'IMEI:', 'Line one\\r\\ntwo')
            ''')
        code, errors = self.run_writer('--check')
        self.assertEqual(code, 1)
        self.assertIn('not up to date', errors)

    def test_tables_may_repeat_a_row_but_not_contradict_it(self):
        self.write('tables/a.py', "context('MainWindow')\ntr('Device:', 'Устройство:', SAME)\n")
        self.write('tables/b.py', "context('MainWindow')\ntr('Device:', 'Устройство:', SAME)\n")
        self.assertEqual(self.run_writer()[0], 0)
        self.write('tables/b.py', "context('MainWindow')\ntr('Device:', 'Прибор:', SAME)\n")
        code, errors = self.run_writer()
        self.assertEqual(code, 2)
        self.assertIn('disagrees', errors)

    def test_table_mistakes_stop_the_writer(self):
        for table in ("tr('Device:', 'x', SAME)\n",                               # no context
                      "context('MainWindow')\ntr('Device:', '', SAME)\n",          # empty translation
                      "context('MainWindow')\nabsent(form('label_none', 'text'))\n"):
            with self.subTest(table=table):
                self.write('tables/page.py', table)
                self.assertEqual(self.run_writer()[0], 2)


class RichTextWrapperTest(unittest.TestCase):
    def test_span_wrapper(self):
        self.assertEqual(formgen.span('13px', 'a "b"\u00a0c', family='Arial'),
                         '<html><head/><body><p><span style=" font-family:\'Arial\'; font-size:13px;">'
                         'a &quot;b&quot;&nbsp;c</span></p></body></html>')
        self.assertEqual(formgen.span(None, ''), '<html><head/><body><p><br/></p></body></html>')
        self.assertEqual(formgen.span('10pt', 'one', 'two\nthree'),
                         '<html><head/><body><p><span style=" font-size:10pt;">one</span></p>'
                         '<p><span style=" font-size:10pt;">two<br/>three</span></p></body></html>')

    def test_document_wrapper_keeps_markup(self):
        text = formgen.document('Titillium Web', '8pt', 'see <a href="http://x/">"here"</a>', '',
                                span_family='Titillium Web')
        self.assertIn("<body style=\" font-family:'Titillium Web'; font-size:8pt;", text)
        self.assertIn("<span style=\" font-family:'Titillium Web'; font-size:10pt;\">see "
                      '<a href="http://x/">&quot;here&quot;</a></span>', text)
        self.assertTrue(text.endswith('font-size:10pt;"><br /></p></body></html>'))


if __name__ == '__main__':
    unittest.main()
