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
    return result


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
