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

Usage: placepages.py UIC_HEADER -o OUT_HEADER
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


def place_pages(header):
    """The header with every page and scroll-area contents created inside its
    container. A page handed over without a parentless creation, or created
    twice, stops the build: the header is not what this step knows."""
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
            # first shows it, as the parentless page did.
            line += '\n%s%s->resize(%d, %d);' % ((match.group('indent'), name) + TOP_LEVEL_SIZE)
        return line

    result = CREATION.sub(create_inside, header)
    missing = sorted(set(containers) - placed)
    if missing:
        raise PlacementError('not created without a parent: %s' % ', '.join(missing))
    return _restyle_scroll_bars(result, containers)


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
    for name, (cls, _) in created.items():
        page = nearest_page(name) if cls in SCROLLING else None
        if page:
            areas.setdefault(page, []).append(name)

    def restyle_after(match):
        page = match.group('name')
        if page not in areas:
            return match.group(0)
        indent = match.group(0)[:len(match.group(0)) - len(match.group(0).lstrip())]
        listed = ', '.join('static_cast<QAbstractScrollArea *>(%s)' % name for name in areas[page])
        lines = ['for (QAbstractScrollArea *area : {%s}) {' % listed,
                 '    area->horizontalScrollBar()->setStyleSheet(QString());',
                 '    area->verticalScrollBar()->setStyleSheet(QString());',
                 '    QEvent layout(QEvent::LayoutRequest);',
                 '    QCoreApplication::sendEvent(area, &layout);',
                 '    QCoreApplication::sendEvent(area, &layout);',
                 '}']
        return match.group(0) + ''.join('\n' + indent + line for line in lines)

    header = HANDOVER.sub(restyle_after, header)
    if areas and '#include <QtWidgets/QScrollBar>' not in header:
        header = header.replace('#include <QtWidgets/', '#include <QtWidgets/QScrollBar>\n#include <QtWidgets/', 1)
    return header


def main(argv):
    parser = argparse.ArgumentParser(description='Creates the form pages inside their containers.')
    parser.add_argument('header')
    parser.add_argument('-o', '--output', required=True)
    args = parser.parse_args(argv)
    with open(args.header, encoding='utf-8') as f:
        text = f.read()
    try:
        text = place_pages(text)
    except PlacementError as error:
        sys.stderr.write('placepages: %s\n' % error)
        return 1
    with open(args.output, 'w', encoding='utf-8') as f:
        f.write(text)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
