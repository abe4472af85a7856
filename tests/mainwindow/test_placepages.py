"""Pages created inside their containers in uic's header."""

import os
import sys
import textwrap
import unittest

sys.path.insert(0, os.environ.get('FORMGEN_DIR', os.path.join(os.path.dirname(__file__), '../../tools/formgen')))
import placepages  # noqa: E402

UIC_HEADER = textwrap.dedent('''\
        scrollArea = new QScrollArea(widget_main);
        scrollArea->setObjectName(QString::fromUtf8("scrollArea"));
        contents = new QWidget();
        contents->setObjectName(QString::fromUtf8("contents"));
        contents->setGeometry(QRect(0, 0, 100, 100));
        stack = new QStackedWidget(contents);
        page_one = new QWidget();
        page_one->setObjectName(QString::fromUtf8("page_one"));
        label = new QLabel(page_one);
        stack->addWidget(page_one);
        page_two = new QWidget();
        stack->addWidget(page_two);
        scrollArea->setWidget(contents);
        spare = new QWidget();
    ''')


class PlacePagesTest(unittest.TestCase):
    def test_pages_and_contents_are_created_in_their_containers(self):
        lines = placepages.place_pages(UIC_HEADER).splitlines()
        self.assertIn('contents = new QWidget(scrollArea->viewport());', lines)
        # A page keeps the size a parentless page had until its stack shows it.
        first = lines.index('page_one = new QWidget(stack);')
        self.assertEqual(lines[first + 1], 'page_one->resize(640, 480);')
        self.assertIn('page_two = new QWidget(stack);', lines)
        # Everything else stays as uic wrote it, in its order.
        self.assertIn('stack->addWidget(page_one);', lines)
        self.assertIn('scrollArea->setWidget(contents);', lines)
        self.assertIn('spare = new QWidget();', lines)
        self.assertEqual(len(lines), len(UIC_HEADER.splitlines()) + 2)

    def test_scroll_areas_of_a_page_are_restyled_and_laid_out_once_it_is_in_place(self):
        header = UIC_HEADER.replace('spare = new QWidget();\n', textwrap.dedent('''\
            page_three = new QWidget();
            inner = new QScrollArea(page_three);
            inner_contents = new QWidget();
            inner->setWidget(inner_contents);
            log = new QPlainTextEdit(page_three);
            stack->addWidget(page_three);
            log->raise();
        '''))
        text = placepages.place_pages(header)
        self.assertIn('stack->addWidget(page_three);\n'
                      'for (QAbstractScrollArea *area : {static_cast<QAbstractScrollArea *>(inner), '
                      'static_cast<QAbstractScrollArea *>(log)}) {\n'
                      '    area->horizontalScrollBar()->setStyleSheet(QString());\n'
                      '    area->verticalScrollBar()->setStyleSheet(QString());\n'
                      '    QEvent layout(QEvent::LayoutRequest);\n'
                      '    QCoreApplication::sendEvent(area, &layout);\n'
                      '    QCoreApplication::sendEvent(area, &layout);\n'
                      '}\nlog->raise();', text)
        # The window's own scroll area, in no page, is left as uic leaves it.
        self.assertEqual(text.count('QAbstractScrollArea *area'), 1)

    def test_a_header_it_does_not_know_stops_the_build(self):
        cases = {
            'handed over but never created': '    stack->addWidget(page);\n',
            'handed over twice': '    page = new QWidget();\n    a->addWidget(page);\n    b->addWidget(page);\n',
            'handed over before it exists': '    stack->addWidget(page);\n    page = new QWidget();\n',
        }
        for case, header in cases.items():
            with self.subTest(case):
                with self.assertRaises(placepages.PlacementError):
                    placepages.place_pages(header)


if __name__ == '__main__':
    unittest.main()
