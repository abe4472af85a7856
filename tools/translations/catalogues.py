#!/usr/bin/env python3
"""Writes the two translation catalogues from the extracted keys and the
translation tables.

The keys (context and source text) come from lupdate, run over the code, the
dialogs' forms and the generated main window form (scripts/update-translations.sh
does all of it). The translations come from the table files under
resources/translations/tables/: Python files, one per page or area, whose rows
say what each catalogue holds for a key:

    context('MainWindow')
    tr('Device:', 'Устройство:', SAME)          # Russian, English
    tr('IMEI:', HELD, HELD)                     # the catalogue knows it, no translation
    tr(span('13px', 'Переключить язык'), SAME, span('13px', 'Switch language'))
    absent(form('label_IMEI', 'toolTip'))       # in neither catalogue

SAME is a translation equal to the source, HELD an entry without a translation
(the source shows), ABSENT no entry at all (the source shows as well). form()
takes a text from the generated form, for keys that need no translation of
their own. Two tables may give the same row; they may not disagree.

Nothing is lost quietly: a key without a row is written without a translation
and reported, and a row without a key is still written (the code may not ask
for it yet) and reported too.

Usage: catalogues.py --extracted KEYS.ts --form MAINWINDOW.ui --tables DIR
                     --output-dir DIR [--check]
With --check nothing is written; the exit code is 1 when a catalogue on disk
differs from what the tables give or when a key has no row.
"""

import argparse
import glob
import os
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'formgen'))
import formgen  # noqa: E402  (the same rich-text wrappers as the form)


class TableError(Exception):
    pass


class Marker:
    def __init__(self, name):
        self.name = name

    def __repr__(self):
        return self.name


SAME = Marker('SAME')
HELD = Marker('HELD')
ABSENT = Marker('ABSENT')

LANGUAGES = (('ru', 'ru_RU'), ('en', 'en_US'))
CATALOGUE_NAME = 'tarvelo_%s_201016.ts'


# ---------------------------------------------------------------------------
# Reading

def element_text(element):
    """The text of an element, with the control characters that lupdate
    writes as <byte value="xd"/> put back in their places."""
    if element is None:
        return ''
    text = element.text or ''
    for child in element:
        if child.tag == 'byte':
            text += chr(int(child.get('value', '0').lstrip('x'), 16))
        text += child.tail or ''
    return text


def read_keys(path):
    """Context -> list of source texts, in the order lupdate wrote them."""
    keys = {}
    root = ET.parse(path).getroot()
    for context in root.iter('context'):
        name = context.findtext('name') or ''
        sources = keys.setdefault(name, [])
        for message in context.iter('message'):
            source = element_text(message.find('source'))
            if source not in sources:
                sources.append(source)
    return keys


class FormTexts:
    """Texts of the forms: (widget, property) -> text. A name that two forms
    give different texts cannot be used."""

    def __init__(self, paths):
        self.texts = {}
        for path in paths:
            root = ET.parse(path).getroot()
            for widget in root.iter('widget'):
                name = widget.get('name')
                for prop in widget.findall('property'):
                    string = prop.find('string')
                    if string is not None and string.get('notr') != 'true':
                        self.texts.setdefault((name, prop.get('name')), set()).add(string.text or '')

    def get(self, widget, prop):
        texts = self.texts.get((widget, prop))
        if not texts:
            raise TableError('no form has a %s of %s' % (prop, widget))
        if len(texts) > 1:
            raise TableError('the forms give %s of %s different texts' % (prop, widget))
        return next(iter(texts))


class Tables:
    def __init__(self, form_texts):
        self.form_texts = form_texts
        self.rows = {}          # (context, source) -> (ru, en)
        self.order = []
        self.origin = {}
        self.current_context = None
        self.current_file = None

    def run(self, path):
        self.current_context = None
        self.current_file = os.path.basename(path)
        namespace = {
            'context': self.context, 'tr': self.tr, 'same': self.same, 'held': self.held,
            'absent': self.absent, 'form': self.form_texts.get, 'span': formgen.span,
            'document': formgen.document, 'SAME': SAME, 'HELD': HELD, 'ABSENT': ABSENT,
            '__file__': path,
        }
        with open(path, encoding='utf-8') as f:
            code = compile(f.read(), path, 'exec')
        exec(code, namespace)

    def context(self, name):
        self.current_context = name

    def tr(self, source, ru=SAME, en=SAME):
        if self.current_context is None:
            raise TableError('%s: a row before context(...)' % self.current_file)
        for value in (source, ru, en):
            if not isinstance(value, (str, Marker)):
                raise TableError('%s: %r is not a text' % (self.current_file, value))
        if '' in (ru, en):
            raise TableError('%s: %r: an empty translation; use HELD' % (self.current_file, source))
        key = (self.current_context, source)
        if key in self.rows:
            if self.rows[key] != (ru, en):
                raise TableError('%s: %s %r disagrees with the row in %s'
                                 % (self.current_file, key[0], source, self.origin[key]))
            return
        self.rows[key] = (ru, en)
        self.order.append(key)
        self.origin[key] = self.current_file

    def same(self, *sources):
        for source in sources:
            self.tr(source, SAME, SAME)

    def held(self, *sources):
        for source in sources:
            self.tr(source, HELD, HELD)

    def absent(self, *sources):
        for source in sources:
            self.tr(source, ABSENT, ABSENT)


# ---------------------------------------------------------------------------
# Writing

def protect(text):
    out = []
    for ch in text:
        if ch == '&':
            out.append('&amp;')
        elif ch == '<':
            out.append('&lt;')
        elif ch == '>':
            out.append('&gt;')
        elif ch == '"':
            out.append('&quot;')
        elif ch == "'":
            out.append('&apos;')
        elif ord(ch) < 0x20 and ch not in '\n\t':
            out.append('&#x%x;' % ord(ch))
        else:
            out.append(ch)
    return ''.join(out)


def catalogue_text(language_index, locale, keys, tables):
    contexts = {}
    for context, sources in keys.items():
        contexts.setdefault(context, list(sources))
    for context, source in tables.order:
        sources = contexts.setdefault(context, [])
        if source not in sources:
            sources.append(source)
    lines = ['<?xml version="1.0" encoding="utf-8"?>', '<!DOCTYPE TS>',
             '<TS version="2.1" language="%s">' % locale]
    for context in sorted(contexts):
        messages = []
        for source in contexts[context]:
            value = tables.rows.get((context, source), (HELD, HELD))[language_index]
            if value is ABSENT:
                continue
            if value is SAME:
                value = source
            messages.append('    <message>')
            messages.append('        <source>%s</source>' % protect(source))
            if value is HELD:
                messages.append('        <translation type="unfinished"></translation>')
            else:
                messages.append('        <translation>%s</translation>' % protect(value))
            messages.append('    </message>')
        if messages:
            lines += ['<context>', '    <name>%s</name>' % protect(context)] + messages + ['</context>']
    lines.append('</TS>')
    return '\n'.join(lines) + '\n'


def report(title, entries):
    if entries:
        sys.stderr.write('%s (%d):\n' % (title, len(entries)))
        for context, source in entries:
            sys.stderr.write('  %s: %r\n' % (context, source))


def main(argv):
    parser = argparse.ArgumentParser(description='Writes the translation catalogues from the tables.')
    parser.add_argument('--extracted', required=True, help='the keys, as lupdate wrote them')
    parser.add_argument('--form', action='append', default=[], help='a generated form that form() reads')
    parser.add_argument('--tables', required=True, help='the folder of the table files')
    parser.add_argument('--output-dir', required=True)
    parser.add_argument('--check', action='store_true', help='compare instead of writing')
    args = parser.parse_args(argv)

    try:
        keys = read_keys(args.extracted)
        tables = Tables(FormTexts(args.form))
        for path in sorted(glob.glob(os.path.join(args.tables, '*.py'))):
            tables.run(path)
    except (TableError, ET.ParseError, OSError) as error:
        sys.stderr.write('catalogues: %s\n' % error)
        return 2

    extracted = {(context, source) for context, sources in keys.items() for source in sources}
    without_row = [(c, s) for c, sources in sorted(keys.items()) for s in sources if (c, s) not in tables.rows]
    without_key = [key for key in tables.order if key not in extracted]
    report('Keys without a translation row (held without translation)', without_row)
    report('Rows whose key no source asks for (kept in the catalogues)', without_key)

    differs = False
    for index, (code, locale) in enumerate(LANGUAGES):
        text = catalogue_text(index, locale, keys, tables)
        path = os.path.join(args.output_dir, CATALOGUE_NAME % code)
        if args.check:
            try:
                with open(path, encoding='utf-8') as f:
                    current = f.read()
            except OSError:
                current = None
            if current != text:
                sys.stderr.write('%s is not up to date\n' % path)
                differs = True
        else:
            with open(path, 'w', encoding='utf-8') as f:
                f.write(text)
    if args.check and (differs or without_row):
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
