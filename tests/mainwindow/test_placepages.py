"""Pages created inside their containers in uic's header."""

import os
import sys
import textwrap
import unittest

sys.path.insert(0, os.environ.get('FORMGEN_DIR', os.path.join(os.path.dirname(__file__), '../../tools/formgen')))
import placepages  # noqa: E402

def uic(widgets):
    """A header as uic writes it: the widgets, then the rest of the set-up."""
    return ('class Ui_Form\n{\npublic:\n    void setupUi(QMainWindow *Form)\n    {\n'
            + textwrap.indent(widgets, '        ')
            + '        retranslateUi(Form);\n        stack->setCurrentIndex(1);\n'
            '        QMetaObject::connectSlotsByName(Form);\n    } // setupUi\n};\n')


def setup_steps(text):
    """The bodies of createWidgets and placeWidgets, a line per statement."""
    steps = {}
    for name in ('createWidgets', 'placeWidgets'):
        body = text.split('void %s(QMainWindow *Form)\n    {\n' % name)[1].split('\n    }\n')[0]
        steps[name] = [line.strip() for line in body.splitlines()]
    return steps


UIC_HEADER = uic(textwrap.dedent('''\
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
    '''))


class PlacePagesTest(unittest.TestCase):
    def test_pages_and_contents_are_created_in_their_containers(self):
        steps = setup_steps(placepages.place_pages(UIC_HEADER))
        created = steps['createWidgets']
        self.assertIn('contents = new QWidget(scrollArea->viewport());', created)
        # A page keeps the size a parentless page had until its stack shows
        # it, and counts as never resized.
        first = created.index('page_one = new QWidget(stack);')
        self.assertEqual(created[first + 1:first + 3],
                         ['page_one->resize(640, 480);', 'page_one->setAttribute(Qt::WA_Resized, false);'])
        self.assertIn('page_two = new QWidget(stack);', created)
        self.assertIn('spare = new QWidget();', created)

    def test_widgets_are_built_first_and_placed_after(self):
        text = placepages.place_pages(UIC_HEADER)
        self.assertIn('void setupUi(QMainWindow *Form)\n    {\n        createWidgets(Form);\n'
                      '        placeWidgets(Form);\n    } // setupUi\n', text)
        steps = setup_steps(text)
        # Nothing is handed over, so nothing shown or polished, while widgets are built.
        self.assertFalse([line for line in steps['createWidgets'] if 'addWidget' in line or 'setWidget(' in line])
        # The handovers keep their order, and uic's set-up goes on after them.
        self.assertEqual(steps['placeWidgets'][:5], [
            'stack->addWidget(page_one);', 'stack->addWidget(page_two);', 'scrollArea->setWidget(contents);',
            'retranslateUi(Form);', 'stack->setCurrentIndex(1);'])
        self.assertEqual(steps['placeWidgets'][-1], 'QMetaObject::connectSlotsByName(Form);')

    def test_lists_built_before_the_pages_are_placed_take_their_style_again_at_the_end(self):
        header = UIC_HEADER.replace('spare = new QWidget();\n', 'box = new QComboBox(page_two);\n')
        placed = setup_steps(placepages.place_pages(header))['placeWidgets']
        # The lists are noted before the first handover shows and polishes anything ...
        first = placed.index('stack->addWidget(page_one);')
        self.assertEqual(placed[0], 'QList<QWidget *> earlyLists;')
        self.assertIn('for (QComboBox *box : Form->findChildren<QComboBox *>()) {', placed[:first])
        # ... and restyled once the form is complete.
        self.assertEqual(placed[-3:], ['for (QWidget *list : earlyLists)', 'list->setStyleSheet(QString());',
                                       'QMetaObject::connectSlotsByName(Form);'])
        # A form without combo boxes has nothing to note.
        self.assertNotIn('QList<QWidget *> earlyLists;', placepages.place_pages(UIC_HEADER))

    def test_scroll_areas_take_their_style_again_once_in_place(self):
        header = UIC_HEADER.replace('spare = new QWidget();\n', textwrap.dedent('''\
            page_three = new QWidget();
            inner = new QScrollArea(page_three);
            inner_contents = new QWidget();
            inner->setWidget(inner_contents);
            log = new QPlainTextEdit(page_three);
            stack->addWidget(page_three);
            log->raise();
        '''))
        placed = setup_steps(placepages.place_pages(header))['placeWidgets']
        restyle = ['area->horizontalScrollBar()->setStyleSheet(QString());',
                   'area->verticalScrollBar()->setStyleSheet(QString());',
                   'QEvent layout(QEvent::LayoutRequest);',
                   'QCoreApplication::sendEvent(area, &layout);',
                   'QCoreApplication::sendEvent(area, &layout);', '}']
        # A page's scroll areas as soon as the page is in its stack ...
        page = placed.index('stack->addWidget(page_three);')
        self.assertEqual(placed[page + 1:page + 8],
                         ['for (QAbstractScrollArea *area : {static_cast<QAbstractScrollArea *>(inner), '
                          'static_cast<QAbstractScrollArea *>(log)}) {'] + restyle)
        # ... and the window's own, in no page, once the whole form is built.
        end = placed.index('QMetaObject::connectSlotsByName(Form);')
        self.assertEqual(placed[end - 7:end],
                         ['for (QAbstractScrollArea *area : {static_cast<QAbstractScrollArea *>(scrollArea)}) {']
                         + restyle)

    def test_the_slots_can_be_left_to_the_forms_owner(self):
        header = UIC_HEADER.replace('spare = new QWidget();\n', 'box = new QComboBox(page_two);\n')
        kept = setup_steps(placepages.place_pages(header))['placeWidgets']
        left = setup_steps(placepages.place_pages(header, slots_by_name=False))['placeWidgets']
        # Only the call goes; the restyling it marked the end for stays in place.
        self.assertEqual(left, [line for line in kept if line != 'QMetaObject::connectSlotsByName(Form);'])
        self.assertIn('list->setStyleSheet(QString());', left)
        self.assertNotIn('connectSlotsByName', placepages.place_pages(header, slots_by_name=False))

    def test_combo_boxes_can_build_their_lists_late(self):
        header = ('#include <QtWidgets/QComboBox>\n\nQT_BEGIN_NAMESPACE\n\n'
                  + UIC_HEADER.replace('spare = new QWidget();\n',
                                       'box = new QComboBox(page_two);\nbox->setIconSize(QSize(10, 10));\n'
                                       'button = new QToolButton(page_two);\nbutton->setIconSize(QSize(8, 8));\n'))
        text = placepages.with_late_lists(placepages.place_pages(header))
        created = setup_steps(text)['createWidgets']
        self.assertIn('box = new LateListComboBox(page_two);', created)
        self.assertNotIn('new QComboBox', text)
        # The box's icon size waits for its list; other widgets keep theirs.
        self.assertIn('static_cast<LateListComboBox *>(box)->setIconSizeWhenBuilt(QSize(10, 10));', created)
        self.assertIn('button->setIconSize(QSize(8, 8));', created)
        self.assertLess(text.index('#include "dialogs/latelistcombobox.h"'), text.index('QT_BEGIN_NAMESPACE'))
        # A form without combo boxes is left as it is.
        self.assertEqual(placepages.with_late_lists(placepages.place_pages(UIC_HEADER)),
                         placepages.place_pages(UIC_HEADER))

    def test_a_header_it_does_not_know_stops_the_build(self):
        cases = {
            'handed over but never created': '    stack->addWidget(page);\n',
            'handed over twice': '    page = new QWidget();\n    a->addWidget(page);\n    b->addWidget(page);\n',
            'handed over before it exists': '    stack->addWidget(page);\n    page = new QWidget();\n',
        }
        cases['no setupUi'] = '    page = new QWidget();\n    stack->addWidget(page);\n'
        for case, header in cases.items():
            with self.subTest(case):
                with self.assertRaises(placepages.PlacementError):
                    placepages.place_pages(uic(header) if case != 'no setupUi' else header)


if __name__ == '__main__':
    unittest.main()
