"""The wrapper options that the later pages' hints need: a list of font
families, extra span declarations and paragraph margins."""

import os
import sys
import unittest

TOOLS = os.environ.get('TOOLS_DIR', os.path.join(os.path.dirname(__file__), '../../tools'))
sys.path.insert(0, os.path.join(TOOLS, 'formgen'))
import formgen  # noqa: E402


class WrapperOptionsTest(unittest.TestCase):
    def test_defaults_are_unchanged(self):
        self.assertEqual(formgen.span('13px', 'Текст', family='Arial'),
                         '<html><head/><body><p><span style=" font-family:\'Arial\'; font-size:13px;">Текст'
                         '</span></p></body></html>')
        self.assertIn('<p style=" margin-top:0px; margin-bottom:0px; margin-left:0px;',
                      formgen.document('Arial', '17px', 'Текст'))

    def test_family_list_and_style(self):
        text = formgen.span('10pt', 'Текст', family=('system-ui', 'Segoe UI'), style=' color:#333333;')
        self.assertIn('<span style=" font-family:\'system-ui\',\'Segoe UI\'; font-size:10pt; color:#333333;">',
                      text)
        text = formgen.document('Arial', '17px', 'Текст', '', span_family=('system-ui', 'Arial'),
                                span_style=' color:#333333;')
        self.assertIn('<span style=" font-family:\'system-ui\',\'Arial\'; font-size:10pt; color:#333333;">Текст',
                      text)

    def test_margins_reach_every_paragraph(self):
        text = formgen.document('Arial', '17px', 'Один', '', 'Два', margin=12)
        self.assertEqual(text.count('margin-top:12px; margin-bottom:12px;'), 3)
        self.assertNotIn('margin-top:0px', text)


if __name__ == '__main__':
    unittest.main()
