#!/usr/bin/env python3
"""Writes a Qt Designer form (.ui) from a form description.

A description is a Python file that calls the functions of this module (see
forms/mainwindow/README.md): widgets with their parent, rectangle, style label
and properties in the words of the form's tables, loops for repeated rows, and
the texts that retranslateUi applies. Styles are named by label and expanded
from a style catalogue. The .ui is then compiled by uic like any other form.

Usage: formgen.py DESCRIPTION.py --styles CATALOGUE.txt [CATALOGUE.txt ...] [--without-styles] -o OUT.ui

--without-styles leaves every style sheet out: the same form unstyled, the
floor against which the start-up benchmark measures the styled one.
"""

import argparse
import os
import re
import sys
import xml.etree.ElementTree as ET


class FormError(Exception):
    pass


# ---------------------------------------------------------------------------
# Style catalogue

class StyleCatalogue:
    """Style texts by label. An entry is one of:
        S008 = QLabel { ... }          (rules; indented lines continue it)
        S011 = S008                    (the same text)
        S018 = S014 by name            (class selectors become #objectName)
        S020 = S019 with QTimeEdit for QDateTimeEdit
    "@name = ..." defines a rule group that entries insert with "@name" on a line
    of its own. "$name" inside a text stands for the widget's object name.
    """

    ENTRY = re.compile(r'^([A-Za-z@][\w-]*)\s*=\s?(.*)$')

    def __init__(self):
        self.entries = {}
        self.origin = {}

    def load(self, path):
        current = None
        with open(path, encoding='utf-8') as f:
            for number, raw in enumerate(f, 1):
                line = raw.rstrip('\n')
                # Comments start in the first column: an indented line that
                # starts with "#" continues a style with an #objectName selector.
                if not line.strip() or line.startswith('#'):
                    continue
                if line[0] in ' \t':
                    if current is None:
                        raise FormError('%s:%d: continuation without an entry' % (path, number))
                    self.entries[current].append(line.strip())
                    continue
                match = self.ENTRY.match(line)
                if not match:
                    raise FormError('%s:%d: expected "LABEL = style"' % (path, number))
                current = match.group(1)
                if current in self.entries:
                    raise FormError('%s:%d: %s is defined twice (first in %s)'
                                    % (path, number, current, self.origin[current]))
                self.entries[current] = [match.group(2).strip()] if match.group(2).strip() else []
                self.origin[current] = '%s:%d' % (path, number)

    def expand(self, reference, widget_name, widget_class, seen=()):
        """The style text of a reference such as "S115" or "S115 by name"."""
        reference = reference.strip()
        by_name = reference.endswith(' by name')
        if by_name:
            reference = reference[:-len(' by name')].strip()
        if reference in seen:
            raise FormError('style %s refers to itself' % reference)
        if reference not in self.entries:
            raise FormError('unknown style %s' % reference)
        lines = self.entries[reference]
        rules = []
        single = ' '.join(lines).strip()
        derived = re.match(r'^([A-Za-z@][\w-]*)(?: (by name|with (.+)))?$', single) if lines else None
        if derived and derived.group(1) in self.entries and len(lines) == 1:
            base = derived.group(1)
            text = self.expand(base + (' by name' if derived.group(2) == 'by name' else ''),
                               widget_name, widget_class, seen + (reference,))
            if derived.group(3):
                for pair in derived.group(3).split(','):
                    new, _, old = pair.strip().partition(' for ')
                    if not old:
                        raise FormError('style %s: expected "with NEW for OLD"' % reference)
                    text = re.sub(r'(?<![\w#-])' + re.escape(old.strip()) + r'(?![\w-])', new.strip(), text)
            rules = text.split('\n') if text else []
        else:
            for line in lines:
                if line.startswith('@'):
                    rules.extend(self.expand(line, widget_name, widget_class, seen + (reference,)).split('\n'))
                else:
                    rules.append(line)
        text = '\n'.join(rule for rule in rules if rule)
        text = text.replace('$name', widget_name)
        if by_name:
            text = by_name_variant(text, widget_name, widget_class)
        return text


RULE = re.compile(r'([^{}]*)\{([^{}]*)\}')


def by_name_variant(text, widget_name, widget_class):
    """Every selector that names the widget's class names the widget instead."""
    def selector(sel):
        lead = sel[:len(sel) - len(sel.lstrip())]
        match = re.match(re.escape(widget_class) + r'(?![\w-])', sel[len(lead):])
        if not match:
            return sel
        return lead + '#' + widget_name + sel[len(lead) + match.end():]

    def rule(match):
        selectors = ','.join(selector(s) for s in match.group(1).split(','))
        return selectors + '{' + match.group(2) + '}'

    return RULE.sub(rule, text)


# ---------------------------------------------------------------------------
# The widget tree

STYLE_CLASS = {'PasswordLineEdit': 'QLineEdit', 'QCustomPlot': 'QWidget'}
CUSTOM_WIDGETS = {
    'PasswordLineEdit': ('QLineEdit', 'mainwindow/passwordlineedit.h', False),
    'QCustomPlot': ('QWidget', 'qcustomplot.h', True),
}
BUTTONS = {'QPushButton', 'QToolButton', 'QCheckBox', 'QRadioButton'}
FIELDS = {'QLineEdit', 'PasswordLineEdit', 'QSpinBox', 'QDoubleSpinBox', 'QTimeEdit', 'QDateTimeEdit', 'QDateEdit'}
CENTRED = 'Qt::AlignHCenter|Qt::AlignVCenter'
TEXT_ORDER = ['toolTip', 'whatsThis', 'inputMask', 'text', 'placeholderText', 'displayFormat',
              'suffix', 'prefix', 'title']
TEXT_KEYWORDS = {'tooltip': 'toolTip', 'whatsthis': 'whatsThis', 'mask': 'inputMask', 'text': 'text',
                 'placeholder': 'placeholderText', 'display_format': 'displayFormat',
                 'suffix': 'suffix', 'prefix': 'prefix', 'title': 'title'}


class Node:
    def __init__(self, name, cls, parent):
        self.name = name
        self.cls = cls
        self.parent = parent
        self.children = []
        self.props = {}       # name -> (kind, value); insertion order is written order
        self.texts = {}
        self.items = None
        self.zorder = []

    def __enter__(self):
        _form.stack.append(self)
        return self

    def __exit__(self, *exc):
        _form.stack.pop()
        return False


class Form:
    def __init__(self):
        self.reset()

    def reset(self):
        self.root = None
        self.stack = []
        self.names = {}
        self.tabstops = []
        self.folder = '.'
        self.includes = []

    def add(self, node):
        if node.name in self.names:
            raise FormError('widget %s is created twice' % node.name)
        if not re.match(r'^[A-Za-z_]\w*$', node.name):
            raise FormError('"%s" is not a valid object name' % node.name)
        self.names[node.name] = node


_form = Form()


def _current_parent():
    if not _form.stack:
        raise FormError('a widget needs a parent: use "with window(...)" or "with widget(...)"')
    return _form.stack[-1]


# --- property words --------------------------------------------------------

def _set(node, prop, kind, value):
    node.props[prop] = (kind, value)


def _drop(node, prop):
    node.props.pop(prop, None)


def _size(text):
    match = re.match(r'^(\d+)\s*[x×]\s*(\d+)$', text.strip())
    if not match:
        raise FormError('expected "W x H", got "%s"' % text)
    return int(match.group(1)), int(match.group(2))


def _icon(name):
    return name if name.startswith(':') else ':/resources/images/' + name


def _font(node):
    kind, value = node.props.get('font', ('font', {}))
    node.props['font'] = ('font', value)
    return value


ALIGNMENTS = {
    'centred': CENTRED,
    'left': 'Qt::AlignLeading|Qt::AlignLeft|Qt::AlignVCenter',
    'right': 'Qt::AlignTrailing|Qt::AlignRight|Qt::AlignVCenter',
    'top-left': 'Qt::AlignLeft|Qt::AlignTop',
    'alignment top-left': 'Qt::AlignLeft|Qt::AlignTop',
}
FOCUS = {'click': 'Qt::ClickFocus', 'wheel': 'Qt::WheelFocus', 'strong': 'Qt::StrongFocus',
         'none': 'Qt::NoFocus', 'tab': 'Qt::TabFocus'}
CURSORS = {"what's-this cursor": 'WhatsThisCursor', 'arrow cursor': 'ArrowCursor',
           'pointing-hand cursor': 'PointingHandCursor', 'i-beam cursor': 'IBeamCursor'}
SECTIONS = {'hours': 'QDateTimeEdit::HourSection', 'minutes': 'QDateTimeEdit::MinuteSection',
            'seconds': 'QDateTimeEdit::SecondSection'}


def _apply_word(node, word):
    w = word.strip()
    lw = w.lower().replace('’', "'")
    if not w or lw in ('–', '-'):
        return
    if lw in ALIGNMENTS:
        _set(node, 'alignment', 'set', ALIGNMENTS[lw])
    elif lw == "qt's default alignment":
        _drop(node, 'alignment')
    elif lw.startswith('focus ') and lw[6:] in FOCUS:
        _set(node, 'focusPolicy', 'enum', FOCUS[lw[6:]])
    elif lw == "qt's default focus":
        _drop(node, 'focusPolicy')
    elif lw in CURSORS:
        _set(node, 'cursor', 'cursorShape', CURSORS[lw])
    elif lw == 'flat':
        _set(node, 'flat', 'bool', 'true')
    elif lw == 'read-only':
        _set(node, 'readOnly', 'bool', 'true')
    elif lw == 'disabled':
        _set(node, 'enabled', 'bool', 'false')
    elif lw == 'checkable' or lw == 'not checked':
        _set(node, 'checkable', 'bool', 'true')
    elif lw == 'checked':
        _set(node, 'checkable', 'bool', 'true')
        _set(node, 'checked', 'bool', 'true')
    elif lw == 'toggle switch':
        _set(node, 'iconSize', 'size', (80, 80))
        _set(node, 'checkable', 'bool', 'true')
        _set(node, 'flat', 'bool', 'true')
    elif lw in ('h line', 'v line'):
        _set(node, 'frameShape', 'enum', 'QFrame::HLine' if lw == 'h line' else 'QFrame::VLine')
        node.props.setdefault('frameShadow', ('enum', 'QFrame::Sunken'))
    elif lw == 'plain':
        _set(node, 'frameShadow', 'enum', 'QFrame::Plain')
    elif lw == 'sunken':
        _set(node, 'frameShadow', 'enum', 'QFrame::Sunken')
    elif lw == 'no frame':
        if node.cls in FIELDS:
            _set(node, 'frame', 'bool', 'false')
        else:
            _set(node, 'frameShape', 'enum', 'QFrame::NoFrame')
    elif lw == 'frame':
        _drop(node, 'frame')
    elif lw == 'widget resizable':
        _set(node, 'widgetResizable', 'bool', 'true')
    elif lw.startswith('icon size ') or lw.startswith('icons '):
        _set(node, 'iconSize', 'size', _size(w.split(' ', 2)[-1] if lw.startswith('icon size') else w[6:]))
    elif lw == 'no icon':
        _drop(node, 'icon')
    elif lw.startswith('icon '):
        _set(node, 'icon', 'iconset', _icon(w[5:].strip()))
    elif lw.startswith('max length '):
        _set(node, 'maxLength', 'number', int(w[11:]))
    elif lw == 'echo password':
        _set(node, 'echoMode', 'enum', 'QLineEdit::Password')
    elif lw == 'no context menu':
        _set(node, 'contextMenuPolicy', 'enum', 'Qt::NoContextMenu')
    elif lw == 'custom context menu':
        _set(node, 'contextMenuPolicy', 'enum', 'Qt::CustomContextMenu')
    elif lw.startswith('range '):
        low, high = re.split(r'\s*[–-]\s*', w[6:].strip(), maxsplit=1)
        _set(node, 'minimum', 'number', int(low))
        _set(node, 'maximum', 'number', int(high))
    elif lw.startswith('value '):
        _set(node, 'value', 'number', int(w[6:]))
    elif lw == 'no buttons':
        _set(node, 'buttonSymbols', 'enum', 'QAbstractSpinBox::NoButtons')
    elif lw == 'scaled contents':
        _set(node, 'scaledContents', 'bool', 'true')
    elif lw == 'right-to-left':
        _set(node, 'layoutDirection', 'enum', 'Qt::RightToLeft')
    elif lw == 'text selectable by mouse only':
        _set(node, 'textInteractionFlags', 'set', 'Qt::TextSelectableByMouse')
    elif re.match(r'^document limited to \d+ blocks$', lw):
        _set(node, 'maximumBlockCount', 'number', int(re.findall(r'\d+', lw)[0]))
    elif lw.startswith('minimum size '):
        _set(node, 'minimumSize', 'size', _size(w[13:]))
    elif lw.startswith('maximum size '):
        _set(node, 'maximumSize', 'size', _size(w[13:]))
    elif lw == 'text under icon':
        _set(node, 'toolButtonStyle', 'enum', 'Qt::ToolButtonTextUnderIcon')
    elif re.match(r'^\d+ visible items$', lw):
        _set(node, 'maxVisibleItems', 'number', int(lw.split()[0]))
    elif lw.startswith('current section ') and lw[16:] in SECTIONS:
        _set(node, 'currentSection', 'enum', SECTIONS[lw[16:]])
    elif lw.startswith('maximum date '):
        _set(node, 'maximumDate', 'date', w[13:].strip())
    elif lw.startswith('current index ') or lw.startswith('current page '):
        _set(node, 'currentIndex', 'number', int(lw.split()[-1]))
    elif lw.startswith('font ') and re.match(r'^font \d+ pt$', lw):
        _font(node)['pointsize'] = lw.split()[1]
    elif lw.startswith('font '):
        _font(node)['family'] = w[5:].strip()
    elif re.match(r'^normal weight(?: \(50\))?$', lw):
        _font(node).update(weight='50', bold='false')
    elif lw == 'bold':
        _font(node).update(weight='75', bold='true')
    elif lw == 'italic':
        _font(node)['italic'] = 'true'
    elif lw == 'not italic':
        _font(node)['italic'] = 'false'
    elif lw == 'underline':
        _font(node)['underline'] = 'true'
    elif lw == 'hidden':
        raise FormError('the form cannot hide a widget: visibility is set by the window')
    else:
        raise FormError('%s: unknown property "%s"' % (node.name, w))


def _apply_class_defaults(node):
    if node.cls in BUTTONS:
        _set(node, 'cursor', 'cursorShape', 'PointingHandCursor')
        _set(node, 'focusPolicy', 'enum', 'Qt::NoFocus')
    elif node.cls in FIELDS:
        _set(node, 'frame', 'bool', 'false')
        _set(node, 'alignment', 'set', CENTRED)


# --- the functions descriptions call ---------------------------------------

def window(name, cls='QMainWindow', size=None, style=None, props='', title=None, **extra):
    """The form's top-level widget; everything else is created inside it."""
    if _form.root is not None:
        raise FormError('a form has one window')
    node = Node(name, cls, None)
    _form.add(node)
    _form.root = node
    if size:
        _set(node, 'geometry', 'rect', (0, 0) + tuple(size))
    _props(node, props, extra)
    if style is not None:
        _set(node, 'styleSheet', 'style', style)
    if title is not None:
        node.texts['title'] = title
    return node


def widget(name, cls, rect=None, style=None, props='', items=None, prop=None, **texts):
    """A widget of the current parent. Use it with "with" to create its children."""
    parent = _current_parent()
    node = Node(name, cls, parent)
    _form.add(node)
    parent.children.append(node)
    if rect is not None:
        if len(rect) != 4:
            raise FormError('%s: a rectangle is (x, y, w, h)' % name)
        _set(node, 'geometry', 'rect', tuple(int(v) for v in rect))
    if style not in (None, '', '-', '–'):
        _set(node, 'styleSheet', 'style', style)
    _apply_class_defaults(node)
    _props(node, props, prop)
    _texts(node, texts)
    if items is not None:
        node.items = list(items)
    return node


w = widget


def _props(node, props, extra):
    if isinstance(props, str):
        words = _split_words(props)
    else:
        words = list(props)
    for word in words:
        _apply_word(node, word)
    for key, value in (extra or {}).items():
        if isinstance(value, Value):
            _set(node, key, value.kind, value.value)
        elif isinstance(value, bool):
            _set(node, key, 'bool', 'true' if value else 'false')
        elif isinstance(value, int):
            _set(node, key, 'number', value)
        elif isinstance(value, tuple) and len(value) == 2:
            _set(node, key, 'size', value)
        else:
            _set(node, key, 'string', str(value))


class Value:
    def __init__(self, kind, value):
        self.kind = kind
        self.value = value


def enum(value):
    """A property value such as enum('QTabWidget::Rounded')."""
    return Value('enum', value)


def flags(value):
    return Value('set', value)


def size_policy(horizontal, vertical):
    return Value('sizepolicy', (horizontal, vertical))


def _split_words(props):
    # Commas separate words, but not inside parentheses ("normal weight (50)").
    words, depth, current = [], 0, ''
    for ch in props:
        if ch == '(':
            depth += 1
        elif ch == ')':
            depth -= 1
        if ch == ',' and depth == 0:
            words.append(current)
            current = ''
        else:
            current += ch
    words.append(current)
    return [word.strip() for word in words if word.strip()]


def _texts(node, texts):
    for key, value in texts.items():
        if key not in TEXT_KEYWORDS:
            raise FormError('%s: unknown keyword %s' % (node.name, key))
        node.texts[TEXT_KEYWORDS[key]] = value


def texts(name, items=None, **values):
    """Adds texts to a widget created earlier (a page's text file uses this)."""
    if name not in _form.names:
        raise FormError('texts for unknown widget %s' % name)
    node = _form.names[name]
    _texts(node, values)
    if items is not None:
        node.items = list(items)


def page(name, description=None):
    """A page of the current stacked widget: a plain QWidget, filled by the given
    description file (relative to the including file) when there is one."""
    node = widget(name, 'QWidget')
    if description:
        with node:
            include(description)
    return node


def include(description):
    path = os.path.join(_form.folder, description)
    if not os.path.exists(path):
        raise FormError('missing description %s' % path)
    _run(path)


def raise_widgets(*names):
    """Raises the named children of the current parent, in this order, after
    the parent is complete (the later one lies on top)."""
    _current_parent().zorder.extend(names)


def tab_order(*names):
    """Appends to the window's tab chain. Names of widgets that the form does
    not (yet) create are left out."""
    _form.tabstops.extend(names)


def current(name, index):
    """The current page or item of a widget created earlier, set after the texts."""
    if name not in _form.names:
        raise FormError('current index for unknown widget %s' % name)
    _set(_form.names[name], 'currentIndex', 'number', int(index))


def exists(name):
    return name in _form.names


# --- rich-text wrappers of the hints ---------------------------------------

def _rich(text):
    """Text inside a rich-text hint: double quotes and no-break spaces as
    entities, as Designer writes them. Markup (<b>, <a href="...">) passes
    through unchanged."""
    parts = re.split(r'(<[^>]*>)', text)
    return ''.join(part if part.startswith('<') else part.replace('"', '&quot;').replace('\u00a0', '&nbsp;')
                   for part in parts)


def _families(family):
    """A font family, or a list of them (a tuple) in the order CSS tries them."""
    if isinstance(family, (tuple, list)):
        return ','.join("'%s'" % name for name in family)
    return "'%s'" % family


def span(size, *paragraphs, family=None, style=''):
    """The one-line span wrapper: span('13px', ...), span('10pt', ...) or
    span(None, ...) for text without a span. A line break inside a paragraph
    is "\\n"; an empty paragraph holds a single line break. family names a
    font family (or a tuple of them) before the size; style adds declarations
    after it (" color:#333333;")."""
    out = []
    for paragraph in paragraphs:
        body = _rich(paragraph).replace('\n', '<br/>') if paragraph else '<br/>'
        if size and paragraph:
            css = (' font-family:%s;' % _families(family) if family else '') + ' font-size:%s;' % size + style
            body = '<span style="%s">%s</span>' % (css, body)
        out.append('<p>%s</p>' % body)
    return '<html><head/><body>' + ''.join(out) + '</body></html>'


def _runs(paragraph, bold, italic):
    """The paragraph cut into (text, extra style) runs: each occurrence of a
    word of bold or italic is a run of its own, as Qt exports emphasis."""
    emphasis = dict([(word, ' font-weight:600;') for word in bold] +
                    [(word, ' font-style:italic;') for word in italic])
    if not emphasis:
        return [(paragraph, '')]
    pattern = re.compile('|'.join(re.escape(word) for word in sorted(emphasis, key=len, reverse=True)))
    runs, position = [], 0
    for match in pattern.finditer(paragraph):
        if match.start() > position:
            runs.append((paragraph[position:match.start()], ''))
        runs.append((match.group(0), emphasis[match.group(0)]))
        position = match.end()
    if position < len(paragraph):
        runs.append((paragraph[position:], ''))
    return runs


def document(family, size, *paragraphs, weight=400, span_size='10pt', span_family=None, span_style='',
             margin=0, bold=(), italic=()):
    """The document wrapper, as Qt exports a text document to HTML. An empty
    string stands for an empty paragraph; span_family names a font family (or
    a tuple of them) in the text spans, span_style adds declarations to them,
    margin is the space above and below each paragraph in pixels, and every
    occurrence of a text in bold or italic gets a bold or italic span of its
    own."""
    head = ('<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd">\n'
            '<html><head><meta name="qrichtext" content="1" /><style type="text/css">\n'
            'p, li { white-space: pre-wrap; }\n'
            "</style></head><body style=\" font-family:'%s'; font-size:%s; font-weight:%d; font-style:normal;\">"
            % (family, size, weight))
    margins = (' margin-top:%dpx; margin-bottom:%dpx; margin-left:0px; margin-right:0px; -qt-block-indent:0;'
               ' text-indent:0px;' % (margin, margin))
    lines = []
    for paragraph in paragraphs:
        if paragraph == '':
            lines.append('<p style="-qt-paragraph-type:empty;%s font-size:%s;"><br /></p>' % (margins, span_size))
        else:
            style = ((' font-family:%s;' % _families(span_family) if span_family else '')
                     + ' font-size:%s;' % span_size + span_style)
            body = ''.join('<span style="%s%s">%s</span>' % (style, extra, _rich(run).replace('\n', '<br />'))
                           for run, extra in _runs(paragraph, bold, italic))
            lines.append('<p style="%s">%s</p>' % (margins, body))
    return head + '\n' + '\n'.join(lines) + '</body></html>'


# ---------------------------------------------------------------------------
# Running descriptions and writing the .ui

def _run(path):
    previous = _form.folder
    _form.folder = os.path.dirname(os.path.abspath(path))
    _form.includes.append(os.path.abspath(path))
    namespace = {key: value for key, value in globals().items() if not key.startswith('_')}
    namespace['__file__'] = path
    try:
        with open(path, encoding='utf-8') as f:
            code = compile(f.read(), path, 'exec')
        exec(code, namespace)
    finally:
        _form.folder = previous


def _property_element(parent, name, kind, value, catalogue, node):
    prop = ET.SubElement(parent, 'property', name=name)
    if kind == 'rect':
        rect = ET.SubElement(prop, 'rect')
        for tag, v in zip(('x', 'y', 'width', 'height'), value):
            ET.SubElement(rect, tag).text = str(v)
    elif kind == 'size':
        size = ET.SubElement(prop, 'size')
        ET.SubElement(size, 'width').text = str(value[0])
        ET.SubElement(size, 'height').text = str(value[1])
    elif kind in ('bool', 'number', 'enum', 'set', 'cursorShape'):
        ET.SubElement(prop, kind).text = str(value)
    elif kind == 'iconset':
        icon = ET.SubElement(prop, 'iconset')
        normal = ET.SubElement(icon, 'normaloff')
        normal.text = value
        normal.tail = value
    elif kind == 'font':
        font = ET.SubElement(prop, 'font')
        for tag in ('family', 'pointsize', 'weight', 'italic', 'bold', 'underline'):
            if tag in value:
                ET.SubElement(font, tag).text = value[tag]
    elif kind == 'date':
        year, month, day = value.split('-')
        date = ET.SubElement(prop, 'date')
        ET.SubElement(date, 'year').text = str(int(year))
        ET.SubElement(date, 'month').text = str(int(month))
        ET.SubElement(date, 'day').text = str(int(day))
    elif kind == 'sizepolicy':
        h, v = value
        policy = ET.SubElement(prop, 'sizepolicy', hsizetype=h, vsizetype=v)
        ET.SubElement(policy, 'horstretch').text = '0'
        ET.SubElement(policy, 'verstretch').text = '0'
    elif kind == 'style':
        try:
            text = catalogue.expand(value, node.name, STYLE_CLASS.get(node.cls, node.cls))
        except FormError as error:
            raise FormError('%s: %s' % (node.name, error))
        ET.SubElement(prop, 'string', notr='true').text = text
    elif kind == 'string':
        ET.SubElement(prop, 'string').text = value
    else:
        raise FormError('%s: cannot write property %s' % (node.name, name))


def _written_props(node, with_styles):
    return [(name, kind, value) for name, (kind, value) in node.props.items() if with_styles or kind != 'style']


def _widget_element(parent, node, catalogue, with_styles):
    element = ET.SubElement(parent, 'widget', {'class': node.cls, 'name': node.name})
    for name, kind, value in _written_props(node, with_styles):
        _property_element(element, name, kind, value, catalogue, node)
    for name in TEXT_ORDER:
        if name in node.texts:
            prop = ET.SubElement(element, 'property', name=name)
            text = node.texts[name]
            string = ET.SubElement(prop, 'string')
            if text:
                string.text = text
    if node.items is not None:
        for item in node.items:
            item_element = ET.SubElement(element, 'item')
            prop = ET.SubElement(item_element, 'property', name='text')
            ET.SubElement(prop, 'string').text = item
    for child in node.children:
        _widget_element(element, child, catalogue, with_styles)
    for name in node.zorder:
        if name not in {child.name for child in node.children}:
            raise FormError('%s: cannot raise %s, not one of its children' % (node.name, name))
        ET.SubElement(element, 'zorder').text = name
    return element


def build_ui(description, catalogue_paths, with_styles=True):
    """Runs a description and returns the .ui document as text."""
    _form.reset()
    catalogue = StyleCatalogue()
    for path in catalogue_paths:
        catalogue.load(path)
    _run(description)
    root = _form.root
    if root is None:
        raise FormError('the description creates no window')
    ui = ET.Element('ui', version='4.0')
    ET.SubElement(ui, 'class').text = root.name
    top = ET.SubElement(ui, 'widget', {'class': root.cls, 'name': root.name})
    for name, kind, value in _written_props(root, with_styles):
        _property_element(top, name, kind, value, catalogue, root)
    for name in TEXT_ORDER:
        if name in root.texts:
            prop = ET.SubElement(top, 'property', name='windowTitle' if name == 'title' else name)
            ET.SubElement(prop, 'string').text = root.texts[name]
    for child in root.children:
        _widget_element(top, child, catalogue, with_styles)
    used = {node.cls for node in _form.names.values()}
    customs = [cls for cls in CUSTOM_WIDGETS if cls in used]
    if customs:
        custom_element = ET.SubElement(ui, 'customwidgets')
        for cls in customs:
            base, header, container = CUSTOM_WIDGETS[cls]
            custom = ET.SubElement(custom_element, 'customwidget')
            ET.SubElement(custom, 'class').text = cls
            ET.SubElement(custom, 'extends').text = base
            ET.SubElement(custom, 'header').text = header
            if container:
                ET.SubElement(custom, 'container').text = '1'
    present = [name for name in _form.tabstops if name in _form.names]
    if present:
        stops = ET.SubElement(ui, 'tabstops')
        for name in present:
            ET.SubElement(stops, 'tabstop').text = name
    ET.SubElement(ui, 'resources')
    ET.SubElement(ui, 'connections')
    ET.indent(ui, space=' ')
    return '<?xml version="1.0" encoding="UTF-8"?>\n' + ET.tostring(ui, encoding='unicode') + '\n'


def main(argv):
    parser = argparse.ArgumentParser(description='Writes a .ui form from a form description.')
    parser.add_argument('description')
    parser.add_argument('--styles', nargs='+', default=[])
    parser.add_argument('--without-styles', action='store_true')
    parser.add_argument('-o', '--output', required=True)
    args = parser.parse_args(argv)
    try:
        text = build_ui(args.description, args.styles, with_styles=not args.without_styles)
    except FormError as error:
        sys.stderr.write('formgen: %s\n' % error)
        return 1
    with open(args.output, 'w', encoding='utf-8') as f:
        f.write(text)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
