#!/usr/bin/env python3
"""Writes core/TextIds.h: a named constant for every id of the English text table.

Usage: make_text_ids.py --texts core/EnglishTexts.cpp --names tools/texts/text_id_names.txt
                        --out TextIds.h [--list]

The build runs this, so `Text(TextId::Continue)` reads as what it shows. A name is derived from
the English wording: its first words (format directives and punctuation dropped) joined in
CamelCase, so "Click here to exit." is ClickHereToExit. The lowest id of a wording keeps the
plain name and every other id with the same name gets its number after an underscore
(Castrelle_11), so adding texts never renames an id already in use. Where the derived name is
poor (an empty or symbol-only text, a wording that says little) text_id_names.txt gives the
name by hand; it is the one list to extend when texts are added. --list prints id, name and
wording for a look over the result.
"""
import argparse
import re
import sys

MAX_WORDS = 8
ENTRY = re.compile(r'^\s*\{(\d+),\s*((?:"(?:[^"\\]|\\.)*"\s*)+)\},\s*$')
LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')
FORMAT = re.compile(r'%[-+ #0]*\d*(?:\.\d+)?(?:l|ll|h)?[sdiuxXcf%]')
ESCAPES = {'n': '\n', 'r': '\r', 't': '\t', '\\': '\\', '"': '"', "'": "'", '?': '?'}
NAME = re.compile(r'^[A-Za-z][A-Za-z0-9_]*$')


def unescape(body):
    out, i = [], 0
    while i < len(body):
        c = body[i]
        if c == '\\' and i + 1 < len(body):
            n = body[i + 1]
            if n in ESCAPES:
                out.append(ESCAPES[n])
                i += 2
                continue
            m = re.match(r'[0-7]{1,3}', body[i + 1:])
            if m:
                out.append(chr(int(m.group(0), 8)))
                i += 1 + len(m.group(0))
                continue
        out.append(c)
        i += 1
    return ''.join(out)


def read_texts(path):
    texts = {}
    for line in open(path, encoding='utf-8'):
        m = ENTRY.match(line)
        if m:
            texts[int(m.group(1))] = ''.join(unescape(b) for b in LITERAL.findall(m.group(2)))
    if not texts:
        sys.exit(f'{path}: no texts found')
    return texts


def read_names(path):
    names = {}
    for n, line in enumerate(open(path, encoding='utf-8'), 1):
        line = line.split('#', 1)[0].strip()
        if not line:
            continue
        parts = line.split()
        if len(parts) != 2 or not parts[0].isdigit() or not NAME.match(parts[1]):
            sys.exit(f'{path}:{n}: expected "<id> <Name>"')
        i = int(parts[0])
        if i in names:
            sys.exit(f'{path}:{n}: id {i} named twice')
        names[i] = parts[1]
    return names


def derive(text):
    text = re.sub(r'(\d)\.(\d)', r'\1p\2', FORMAT.sub(' ', text))  # 2.5 reads 2p5
    words = re.findall(r'[A-Za-z0-9]+', text.replace('&', ' and ').replace("'", ''))
    words = words[:MAX_WORDS]
    name = ''.join(w[0].upper() + (w[1:].lower() if w.isupper() and len(w) > 1 else w[1:]) for w in words)
    if name and name[0].isdigit():
        name = 'N' + name
    return name


def build(texts, names):
    for i in names:
        if i not in texts:
            sys.exit(f'the name list names id {i}, which the text table does not hold')
    result, taken = {}, {}
    for i in sorted(texts):
        name = names.get(i) or derive(texts[i]) or f'Id{i}'
        if i not in names and name in taken:
            name = f'{name}_{i}'
        if name in taken:
            sys.exit(f'name {name} given to ids {taken[name]} and {i}')
        taken[name] = i
        result[i] = name
    return result


def comment(text):
    t = text.replace('\\', '\\\\').replace('\r', '\\r').replace('\n', '\\n').replace('\t', '\\t')
    t = ''.join(c if ord(c) >= 32 else '\\%03o' % ord(c) for c in t)
    return t if len(t) <= 80 else t[:77] + '...'


def write(result, texts, out):
    lines = ['// The ids of the English text table by name, for Text(TextId::...). Generated at build time by',
             '// tools/texts/make_text_ids.py from core/EnglishTexts.cpp and tools/texts/text_id_names.txt.',
             '#pragma once', '', 'namespace TextId {', '']
    for i in sorted(result):
        lines.append(f'constexpr int {result[i]} = {i};  // "{comment(texts[i])}"')
    lines += ['', '}  // namespace TextId', '']
    data = '\n'.join(lines)
    try:
        if open(out, encoding='utf-8').read() == data:
            return
    except OSError:
        pass
    with open(out, 'w', encoding='utf-8', newline='\n') as f:
        f.write(data)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('--texts', required=True)
    ap.add_argument('--names', required=True)
    ap.add_argument('--out')
    ap.add_argument('--list', action='store_true')
    a = ap.parse_args()
    texts = read_texts(a.texts)
    result = build(texts, read_names(a.names))
    if a.list:
        for i in sorted(result):
            print(f'{i}\t{result[i]}\t{comment(texts[i])}')
    if a.out:
        write(result, texts, a.out)


if __name__ == '__main__':
    main()
