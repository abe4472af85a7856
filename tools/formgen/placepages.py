#!/usr/bin/env python3
"""Creates the pages of the form's stacked widgets and the contents of its
scroll areas inside their container, in the header that uic wrote.

uic creates such a page without a parent, builds and styles the page's whole
tree, and only then hands the page to its container. Handing a styled tree to
a styled parent makes Qt polish every widget of the tree again, and a page
shown as the first of its stack is polished at once with the look it has
before its place is known. With the main window's pages nested five deep, each
widget was polished several times over and the set-up took seconds. Created
inside its container from the start, each widget inherits its place's style
when it is made, and is polished once, in its final look.

The container's own call (addWidget, setWidget) stays where uic put it: the
page joins the stack in the same order and is shown or hidden as before; a
scroll area's contents are created in its viewport, where setWidget puts them.
The widgets end in the same tree, the same order, the same focus chain and
with the same geometry as uic's own header gives them.

With --without-slots-by-name the header leaves out uic's closing
connectSlotsByName: the form's owner connects its on_ slots itself (the main
window, through its table of names, where Qt compares each slot with the name
of each of its thousands of children).

With --late-lists the form's combo boxes are LateListComboBox, which build
their open lists when first opened rather than as they are polished (see
dialogs/latelistcombobox.h); the members keep their type, QComboBox.

Usage: placepages.py UIC_HEADER [--without-slots-by-name] [--late-lists] -o OUT_HEADER
"""

import argparse
import re
import sys


class PlacementError(Exception):
    pass


# The size Qt gives a widget created without a parent.
TOP_LEVEL_SIZE = (640, 480)


CREATION = re.compile(r'^(?P<indent>[ \t]*)(?P<name>\w+) = new (?P<cls>\w+)\(\);$', re.M)
PARENTED = re.compile(r'^[ \t]*(?P<name>\w+) = new (?P<cls>\w+)\((?P<parent>\w+)(?:->viewport\(\))?\);$', re.M)
HANDOVER = re.compile(r'^[ \t]*(?P<container>\w+)->(?P<call>addWidget|setWidget)\((?P<name>\w+)\);$', re.M)
# A handover line with the restyling of the page's scroll areas that follows it.
HANDED_OVER = re.compile(r'^[ \t]*\w+->(?:addWidget|setWidget)\(\w+\);\n'
                         r'(?:[ \t]*for \(QAbstractScrollArea \*area : .*?\n[ \t]*\}\n)?', re.M | re.S)


def place_pages(header, slots_by_name=True):
    """The header with every page and scroll-area contents created inside its
    container, and without the call that connects the slots by name unless
    slots_by_name. A page handed over without a parentless creation, or
    created twice, stops the build: the header is not what this step knows."""
    containers = {}
    for match in HANDOVER.finditer(header):
        name = match.group('name')
        if name in containers:
            raise PlacementError('%s is handed to a container twice' % name)
        parent = match.group('container')
        if match.group('call') == 'setWidget':
            parent += '->viewport()'
        containers[name] = (parent, match.start())

    placed = set()

    def create_inside(match):
        name = match.group('name')
        if name not in containers:
            return match.group(0)
        parent, handover = containers[name]
        if match.start() > handover:
            raise PlacementError('%s is handed over before it is created' % name)
        placed.add(name)
        line = '%s%s = new %s(%s);' % (match.group('indent'), name, match.group('cls'), parent)
        if not parent.endswith('->viewport()'):
            # A page keeps the size of a new top-level widget until its stack
            # first shows it, and like it counts as never resized, as the
            # parentless page did.
            line += '\n%s%s->resize(%d, %d);' % ((match.group('indent'), name) + TOP_LEVEL_SIZE)
            line += '\n%s%s->setAttribute(Qt::WA_Resized, false);' % (match.group('indent'), name)
        return line

    result = CREATION.sub(create_inside, header)
    missing = sorted(set(containers) - placed)
    if missing:
        raise PlacementError('not created without a parent: %s' % ', '.join(missing))
    result = _split_setup(_restyle_scroll_bars(result, containers))
    return result if slots_by_name else _without_slots_by_name(result)


def _without_slots_by_name(header):
    found = SLOTS_BY_NAME_LINE.subn('', header)
    if found[1] != 1:
        raise PlacementError('expected one connectSlotsByName, found %d' % found[1])
    return found[0]


# Classes whose scroll bars are polished in their own constructor, before uic
# gives the widget its style sheet.
SCROLLING = {'QScrollArea', 'QAbstractScrollArea', 'QPlainTextEdit', 'QTextEdit', 'QTextBrowser', 'QListWidget',
             'QListView', 'QTableWidget', 'QTableView', 'QTreeWidget', 'QTreeView', 'QGraphicsView', 'QMdiArea'}


def _restyle_scroll_bars(header, containers):
    """Once a page is complete and in its container, its scroll areas' scroll
    bars take their style again and each scroll area lays itself out twice.

    A scroll area polishes its scroll bars in its constructor, before uic sets
    the area's own style sheet, and Qt does not restyle children of a widget
    that is not polished yet: the bars would keep the looks of the area's
    parents (a 2-pixel bar where the area asks for 3 or 5). The first layout
    pass then places the viewport around the contents (with a bar where they
    need one), the second sizes a resizable area's contents to that viewport.
    uic's order did all of it with the restyling each time the page was
    handed on."""
    created = {}
    for match in PARENTED.finditer(header):
        created[match.group('name')] = (match.group('cls'), match.group('parent'))

    def nearest_page(name):
        seen = set()
        while name in created and name not in seen:
            seen.add(name)
            name = created[name][1]
            if name in containers:
                return name
        return None

    areas = {}
    outside_pages = []
    for name, (cls, _) in created.items():
        if cls not in SCROLLING:
            continue
        page = nearest_page(name)
        if page:
            areas.setdefault(page, []).append(name)
        else:
            outside_pages.append(name)

    def restyle_after(match):
        page = match.group('name')
        if page not in areas:
            return match.group(0)
        return match.group(0) + _restyle_lines(areas[page], _indent_of(match.group(0)))

    header = HANDOVER.sub(restyle_after, header)
    if outside_pages:
        header = _restyle_at_end(header, outside_pages)
    if (areas or outside_pages) and '#include <QtWidgets/QScrollBar>' not in header:
        header = header.replace('#include <QtWidgets/', '#include <QtWidgets/QScrollBar>\n#include <QtWidgets/', 1)
    return header


def _indent_of(line):
    return line[:len(line) - len(line.lstrip())]


def _restyle_lines(names, indent):
    listed = ', '.join('static_cast<QAbstractScrollArea *>(%s)' % name for name in names)
    lines = ['for (QAbstractScrollArea *area : {%s}) {' % listed,
             '    area->horizontalScrollBar()->setStyleSheet(QString());',
             '    area->verticalScrollBar()->setStyleSheet(QString());',
             '    QEvent layout(QEvent::LayoutRequest);',
             '    QCoreApplication::sendEvent(area, &layout);',
             '    QCoreApplication::sendEvent(area, &layout);',
             '}']
    return ''.join('\n' + indent + line for line in lines)


SLOTS_BY_NAME = re.compile(r'^[ \t]*QMetaObject::connectSlotsByName\(\w+\);$', re.M)
SLOTS_BY_NAME_LINE = re.compile(r'^[ \t]*QMetaObject::connectSlotsByName\(\w+\);\n', re.M)


def _restyle_at_end(header, names):
    """The scroll areas in no page take their style again once the whole form
    is built, as they did when the window, complete, restyled all it holds on
    taking its window flags; the window now takes its flags before its form,
    so that its widgets are polished once."""
    match = SLOTS_BY_NAME.search(header)
    if not match:
        raise PlacementError('no end of the set-up found for the scroll areas %s' % ', '.join(sorted(names)))
    restyle = _restyle_lines(names, _indent_of(match.group(0))).lstrip('\n')
    return header[:match.start()] + restyle + '\n' + header[match.start():]


SETUP = re.compile(r'^(?P<indent>[ \t]*)void setupUi\((?P<param>\w+ \*(?P<form>\w+))\)\n(?P=indent)\{\n'
                   r'(?P<body>.*?)^(?P=indent)\} // setupUi$', re.M | re.S)
# Where uic's widgets end: tab order, texts or the rest of the set-up follow.
WIDGETS_END = re.compile(r'^[ \t]*(?:QWidget::setTabOrder\(|retranslateUi\(|QMetaObject::connectSlotsByName\()', re.M)


def _split_setup(header):
    """setupUi in two steps: createWidgets builds every widget with its
    properties and style sheet, showing and polishing nothing; placeWidgets
    then hands the pages to their containers, where Qt shows and polishes
    them, and does the rest of uic's set-up (tab order, texts, current
    pages). Between the two, the window can give widgets the sheets its code
    sets at start-up, so that they too are polished once."""
    match = SETUP.search(header)
    if not match:
        raise PlacementError('no setupUi found')
    body = match.group('body')
    end = WIDGETS_END.search(body)
    if not end:
        raise PlacementError('no end of the widgets found in setupUi')
    widgets, rest = body[:end.start()], body[end.start():]
    handovers = []

    def take_handover(found):
        handovers.append(found.group(0))
        return ''

    widgets = HANDED_OVER.sub(take_handover, widgets)
    indent, param, form = match.group('indent'), match.group('param'), match.group('form')
    inner = indent + '    '
    early = ''
    if COMBO_CREATION.search(widgets):
        early, rest = _restyle_early_lists(form, inner, rest)
    split = (
        '%(i)svoid setupUi(%(p)s)\n%(i)s{\n%(n)screateWidgets(%(f)s);\n%(n)splaceWidgets(%(f)s);\n%(i)s} // setupUi\n\n'
        '%(i)svoid createWidgets(%(p)s)\n%(i)s{\n%(w)s%(i)s}\n\n'
        '%(i)svoid placeWidgets(%(p)s)\n%(i)s{\n%(h)s%(r)s%(i)s}' % {
            'i': indent, 'n': inner, 'p': param, 'f': form, 'w': widgets, 'h': early + ''.join(handovers),
            'r': rest})
    return header[:match.start()] + split + header[match.end():]


COMBO_CREATION = re.compile(r'= new QComboBox\(')


def _restyle_early_lists(form, indent, rest):
    """The lines that note, before the pages are placed, the lists the combo
    boxes have built so far, and the rest of the set-up with those lists
    restyled at its end.

    Qt builds a combo box's list, and polishes it, as soon as the box's style
    or icon size changes, which uic's set-up of the box can do before the box
    has its sheet: such a list keeps the look of the box's parents until it
    takes its style again. The lists built later, as their boxes are
    polished, already have their boxes' looks."""
    lines = ['QList<QWidget *> earlyLists;',
             'for (QComboBox *box : %s->findChildren<QComboBox *>()) {' % form,
             '    for (QObject *child : box->children()) {',
             '        if (child->isWidgetType() && static_cast<QWidget *>(child)->isWindow())',
             '            earlyLists << static_cast<QWidget *>(child);',
             '    }',
             '}']
    match = SLOTS_BY_NAME.search(rest)
    if not match:
        raise PlacementError('no end of the set-up found for the combo boxes\' lists')
    restyle = ['for (QWidget *list : earlyLists)', '    list->setStyleSheet(QString());']
    rest = rest[:match.start()] + ''.join(indent + line + '\n' for line in restyle) + rest[match.start():]
    return ''.join(indent + line + '\n' for line in lines), rest


LATE_LIST_INCLUDE = '#include "dialogs/latelistcombobox.h"\n'
INCLUDES_END = re.compile(r'^QT_BEGIN_NAMESPACE$', re.M)


COMBO_NAME = re.compile(r'^[ \t]*(\w+) = new QComboBox\(', re.M)
ICON_SIZE = re.compile(r'^(?P<indent>[ \t]*)(?P<name>\w+)->setIconSize\(', re.M)


def with_late_lists(header):
    """The header with every combo box created as a LateListComboBox, its
    icon size kept for its list."""
    combos = set(COMBO_NAME.findall(header))

    def icon_size(match):
        if match.group('name') not in combos:
            return match.group(0)
        return '%sstatic_cast<LateListComboBox *>(%s)->setIconSizeWhenBuilt(' % (
            match.group('indent'), match.group('name'))

    result, count = COMBO_CREATION.subn('= new LateListComboBox(', header)
    if not count:
        return header
    result = ICON_SIZE.sub(icon_size, result)
    end = INCLUDES_END.search(result)
    if not end:
        raise PlacementError('no end of the includes found for the combo boxes')
    return result[:end.start()] + LATE_LIST_INCLUDE + '\n' + result[end.start():]


def main(argv):
    parser = argparse.ArgumentParser(description='Creates the form pages inside their containers.')
    parser.add_argument('header')
    parser.add_argument('--without-slots-by-name', action='store_true',
                        help='leave connecting the on_ slots to the form\'s owner')
    parser.add_argument('--late-lists', action='store_true',
                        help='create the combo boxes as LateListComboBox')
    parser.add_argument('-o', '--output', required=True)
    args = parser.parse_args(argv)
    with open(args.header, encoding='utf-8') as f:
        text = f.read()
    try:
        text = place_pages(text, slots_by_name=not args.without_slots_by_name)
        if args.late_lists:
            text = with_late_lists(text)
    except PlacementError as error:
        sys.stderr.write('placepages: %s\n' % error)
        return 1
    with open(args.output, 'w', encoding='utf-8') as f:
        f.write(text)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
