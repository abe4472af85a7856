"""Bold and italic words in the document wrapper of the form's hints."""

import os
import sys
import unittest

TOOLS = os.environ.get('TOOLS_DIR', os.path.join(os.path.dirname(__file__), '../../tools'))
sys.path.insert(0, os.path.join(TOOLS, 'formgen'))
import formgen  # noqa: E402

PLAIN = '<span style=" font-size:10pt;">%s</span>'
BOLD = '<span style=" font-size:10pt; font-weight:600;">%s</span>'
ITALIC = '<span style=" font-size:10pt; font-style:italic;">%s</span>'


def paragraphs(text):
    """The paragraph bodies of a document, without their margins."""
    body = text.split('font-style:normal;">\n', 1)[1][:-len('</body></html>')]
    return [line[line.index('>') + 1:-len('</p>')] for line in body.split('\n')]


class EmphasisTest(unittest.TestCase):
    def test_without_emphasis_one_span_per_paragraph(self):
        self.assertEqual(paragraphs(formgen.document('Arial', '17px', 'один "два"')),
                         [PLAIN % 'один &quot;два&quot;'])

    def test_every_occurrence_gets_its_own_span(self):
        text = formgen.document('Arial', '19px', 'режим Сервер или Клиент, Сервер', bold=('Сервер', 'Клиент'))
        self.assertEqual(paragraphs(text), [PLAIN % 'режим ' + BOLD % 'Сервер' + PLAIN % ' или ' + BOLD % 'Клиент'
                                            + PLAIN % ', ' + BOLD % 'Сервер'])

    def test_emphasis_at_both_ends_leaves_no_empty_span(self):
        self.assertEqual(paragraphs(formgen.document('Arial', '17px', 'Сервер', bold=('Сервер',))),
                         [BOLD % 'Сервер'])

    def test_longer_text_wins_and_italic_keeps_entities(self):
        text = formgen.document('Arial', '17px', 'а (б "в" г) д', '', italic=('б "в" г', 'в'))
        self.assertEqual(paragraphs(text)[0], PLAIN % 'а (' + ITALIC % 'б &quot;в&quot; г' + PLAIN % ') д')
        self.assertIn('-qt-paragraph-type:empty;', text)

    def test_span_size_and_family_carry_over(self):
        text = formgen.document('Arial', '17px', 'x y', span_size='13px', span_family='Arial', bold=('y',))
        self.assertEqual(paragraphs(text), ['<span style=" font-family:\'Arial\'; font-size:13px;">x </span>'
                                            '<span style=" font-family:\'Arial\'; font-size:13px; '
                                            'font-weight:600;">y</span>'])


if __name__ == '__main__':
    unittest.main()
