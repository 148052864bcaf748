#!/usr/bin/env python3
"""Builds core/EnglishTexts.cpp, the compiled-in English defaults of the localised texts.

Usage: extract_texts.py [--out EnglishTexts.cpp] [--own own_texts.txt] [--report] SOURCE_DOCUMENT...

The source documents are Markdown files that quote the texts of the program by id. They
do not ship with the program, so the build never runs this script; it does run
make_text_ids.py, which names every id of the table this writes (core/TextIds.h), so texts
added here get their names with the next build.

How a text is found:
  * generic shapes of a quoted text next to its id, e.g.  text 1057 "Some wording",
    "Some wording" (text 192), "Some wording" (192) in a list of texts, text ids 1629 "A",
    1630 "B", ..., and tables with a "Text id" column;
  * lists whose ids are given apart from the names (ranges, id lists after a list of
    names, the unit type list, ...) are expanded in LISTS below, by hand;
  * REJECT drops pairs the generic shapes pick up that are not texts (terrain layer
    numbers, menu command ids, button numbers, format strings next to an id);
  * DESCRIBED holds texts whose wording is told in prose ("empty in English", "its English
    default is ...") rather than quoted next to the id;
  * CHOICE settles an id that the documents quote with two wordings;
  * WRITTEN holds the texts whose id is used without a wording given;
  * AMENDED replaces a quoted wording that names the program by an internal code name.
Our own texts (those the program shows in boxes whose other texts come from the table, with no
id in the documents) come from the hand-kept list --own (tools/texts/own_texts.txt, one
`<id> "<text>"` a line, C escapes) and take the ids of our own block.
The script fails when an id is left with two wordings, or a text does not fit its slot.
"""
import argparse
import collections
import re
import sys

MAX_ID = 4802          # ids 0..4802 are the localised texts every language library carries
OWN_FIRST, OWN_LIMIT = 4810, 6400   # our own block (core/TextTable.h): OWN_FIRST <= id < OWN_LIMIT
MAX_BYTES = 254        # a slot holds 254 bytes of UTF-8 and the terminator

Q = r'"([^"]*)"'
# A key word that introduces an id: text 12, texts 12, text id 12, text-table id 12, ids 12
KEY = r'(?:\b[Tt]exts?(?:[- ]table)?(?:\s+ids?)?|\b(?:text-table )?ids?)'
P_KEY_TEXT = re.compile(KEY + r'\s+(\d+)\s+\(?' + Q)
P_KEY_COMMA_TEXT = re.compile(r'\btext id (\d+), ' + Q)
P_CONT = re.compile(r'\s*(?:,|;|\bor\b|\band\b|,\s*or\b|,\s*and\b)\s*(?:(?:text|texts|text id|id)\s+)?(\d+)\s+' + Q)
P_TEXT_KEY = re.compile(Q + r'\s*\((?:title\s+)?(?:[Tt]exts?|text id|id)\s+(\d+)\s*[);,]')
P_TEXT_BARE = re.compile(Q + r'\s*\((\d+)\)')
P_TEXT_COMMA_KEY = re.compile(Q + r',?\s+(?:text|text id)\s+(\d+)\b(?!\s*(?:\.\.|-)\d)(?!\s*\(?")')
P_NUM_TEXT = re.compile(r'(?<![\w.])(\d{3,4})\s+' + Q)
P_MENTION = re.compile(KEY + r'\s+(\d+)\b')

# Pairs the generic shapes find that are not (id, English text).
REJECT = {
    # ordinal suffix examples, terrain layer numbers, unit type numbers, status codes
    (1, 'st'), (2, 'nd'), (3, 'rd'), (19, 'English'),
    (22, 'river'), (23, 'super river'), (24, 'canal'), (25, 'Suez canal'), (31, 'road'),
    (32, 'improved road'), (33, 'rail'), (79, 'Fixed Artillery'), (29, 'Reorganizing'),
    (9, 'Moving'), (3, 'Defending'), (4, 'Entrenched'), (5, 'Fortified'),
    (108, 'Attack Helicopter'), (109, 'Recon Helicopter'), (111, 'Guerrilla'),
    (121, 'Missile Artillery'), (123, 'Supply'), (412, 'FORCE EDITOR'),
    # pop-up menu command ids
    (15, 'Divide Unit'), (14, 'Recombine Unit'),
    # button and relation numbers of the combat planning and proficiency prompts
    (1, 'Show previous combat'), (2, 'Show next combat'), (3, 'Click here to exit the combat dialog.'),
    (1, 'is capable of limited cooperation in the attack'), (2, 'can cooperate poorly in the attack'),
    (0, 'Reset all unit|proficiencies?'), (1, 'Reset unit|proficiencies?'), (2, 'Reset unit|proficiency?'),
    (0, 'Reset all|formation|proficiencies?'), (1, 'Reset|formation|proficiency?'),
    # "AM"/"PM" (texts 647, 648) pairs "PM" with 647; LISTS has the pair right
    (647, 'PM'),
}
# Format strings that stand next to the id of their first argument.
REJECT_FORMAT = re.compile(r'(\\r\\n$|^\s*%[-0-9]*[sd])')

# Lists whose ids stand apart from their names, expanded in order.
def _seq(first, names):
    return {first + i: n for i, n in enumerate(names)}

UNIT_TYPE_NAMES = [
    "Headquarters", "Headquarters", "Kampfgruppe", "Tank", "Mechanized", "Armored Cavalry",
    "Assault Gun", "Armored Artillery", "Armored Antitank", "Armored Recon", "Infantry",
    "Infantry Hvy Wpns", "Machine Gun", "Cavalry", "Antitank", "Antitank", "Artillery",
    "Horse Artillery", "Inf Artillery", "Rocket Artillery", "Anti Aircraft", "Motor Infantry",
    "Motor Hvy Wpns", "Motor Cavalry", "Motorcycle", "Motor Antitank", "Motor Antitank",
    "Motor Artillery", "Motor Rocket", "Motor Anti Air", "Mountain Infantry",
    "Mountain Hvy Wpns", "Mountain Cav", "Mtn Cav Hvy Wpns", "Parachute", "Parachute Antitank",
    "Parachute Infantry", "Parachute Hvy Wpns", "Airborne Recon", "Airborne Artillery", "Air",
    "Fighter", "Fighter Bomber", "Light Bomber", "Medium Bomber", "Heavy Bomber",
    "Naval Fighter", "Naval Attack", "Naval Bomber", "Glider Tank", "Glider Infantry",
    "Glider Hvy Wpns", "Glider Artillery", "Glider Recon", "Glider Antitank", "Engineer",
    "Airborne Engineer", "Armored Engineer", "Amphibious Armor", "Special Forces",
    "Marine Infantry", "Chemical Artillery", "Coastal Artillery", "Coastal Artillery",
    "Amphibious", "Naval Task Force", "Fighter", "Fighter Bomber", "Light Bomber",
    "Heavy Bomber", "Jet Fighter", "Jet Bomber", "Jet Heavy Bomber", "Heavy Naval",
    "Medium Naval", "Light Naval", "Riverine", "Carrier Naval", "Armored Train",
    "Fixed Artillery", "Rail Artillery", "Military Police", "Transport", "Irregular",
    "Ferry Engineer", "Amphib Transport", "Bicycle", "Ski", "Combat Command A",
    "Combat Command B", "Combat Command C", "Combat Command R", "Task Force",
    "Railroad Repair", "Hvy Antitank", "Border", "Battlegroup", "Security", "Hvy Armor",
    "Reserve", "Transport", "Garrison", "Motor Machinegun", "Amored Hvy Arty",
    "Motor Engineer", "Hvy Artillery", "Mortar", "Hvy Mortar", "Attack Helicopter",
    "Recon Helicopter", "Trans Helicopter", "Guerrilla", "Airmobile", "Airmobile Antitank",
    "Airmobile Infantry", "Airmobile Hvy Wpn", "Airmobile Cavalry", "Airmobile Arty",
    "Airmobile Engineer", "Airmobile Anti Air", "Parachute Anti Air", "Missile Artillery",
    "Civilian", "Supply", "(Embarked Heli)", "(Embarked Naval)", "(Embarked Rail)",
    "(Embarked Air)",
]
# ids of types 0..83 run 1223..1306; types 84..127 take these, in type order
UNIT_TYPE_IDS = list(range(1223, 1307)) + [
    1319, 1318, 1317, 1316, 1312, 1313, 1314, 1315, 1310, 1311,
    *range(1321, 1328), 1726, *range(1328, 1334), *range(1712, 1715), 1727,
    *range(1715, 1726), 1743, 1742, 1307, 1308, 1309]

SCALES = ["2.5", "5", "10", "15", "20", "25", "50"]
TEMPERATURES = ["frozen 3", "frozen 2", "frozen 1", "cold", "cool", "temperate", "warm", "hot"]
MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August",
          "September", "October", "November", "December"]

LISTS = {}
LISTS.update(dict(zip(UNIT_TYPE_IDS, UNIT_TYPE_NAMES)))
LISTS.update(_seq(1568, ["Six hour turns", "Half day turns", "Full day turns",
                         "Half week turns", "Full week turns"]))
LISTS.update(_seq(1573, MONTHS))
LISTS.update({1854: "Pre-dawn", 1852: "Morning", 1853: "Afternoon", 1855: "Night"})
LISTS.update({647: "AM", 648: "PM"})
LISTS.update(_seq(623, [s + " kilometers per hex" for s in SCALES]))
LISTS.update(_seq(594, ["northern climate area", "southern climate area", "equatorial climate area"]))
LISTS.update(_seq(597, ["heavy precipitation", "moderate precipitation", "light precipitation",
                        "occasional precipitation", "no precipitation"]))
LISTS.update(_seq(607, TEMPERATURES))
LISTS.update(_seq(615, ["temperature: " + t for t in TEMPERATURES]))
# formation orders 0..13
LISTS.update(dict(zip([316, 317, 318, 319, 320, 321, 322, 323, 325, 326, 1840, 1841, 324, 327],
                      ["Defend", "Attack", "Secure", "Screen", "Static", "Wait", "Hold", "Delay",
                       "Independent", "Fixed", "Advance", "Garrison", "Retreat", "No Orders"])))
LISTS.update(_seq(328, ["Minimize Losses", "Limit Losses", "Ignore Losses"]))
LISTS.update(_seq(1597, ["Internal Support", "Army Support", "Force Support", "Free Support"]))
LISTS.update(_seq(1620, ["Section", "Platoon", "Company", "Battalion", "Regiment", "Brigade",
                         "Division", "Corps", "Army"]))
LISTS.update(_seq(1457, ["Gray", "Olive", "Tan", "Yellow"]))
# playback texts of event types 13..16, listed after the ids with words
LISTS.update({1366: 'Your opponent used an "undo" at this point.', 1367: "End of turn.",
              1368: "End of scenario.", 1492: "End of playback"})

# The id ranges that the combat planning, group composition, combat and loss report, air unit
# report and replacement priorities screens read: each range takes the texts those screens quote,
# in the order they quote them. Ids already holding a text keep it (the exit button's help, the
# loss percentage, the replacements lines, the reconstitution heading and "Fixed"); a text with
# its own id elsewhere keeps that id. Four ids of the ranges stay empty: no screen text is left
# for them.
def _fill(ids, names):
    if len(ids) != len(names):
        sys.exit(f'{len(ids)} ids for {len(names)} texts: {ids[0]}..')
    return dict(zip(ids, names))

COMBAT_PLANNING = [
    "Our Attack:", "Our Defense:", "Enemy Attack:", "Enemy Defense:", "Unknown",
    "The probability of success is impossible to predict.",
    "The probability of success is very poor.", "The probability of success is poor.",
    "The probability of success is fair.", "The probability of success is good.",
    "The probability of success is excellent.",
    "Our losses are impossible to predict.", "Our losses will probably be very heavy.",
    "Our losses will probably be heavy.", "Our losses will probably be moderate.",
    "Our losses will probably be light.", "Our losses will probably be very light.",
    "No Attack", "can not attack",
    "Plans for attack on location ", "Support", "Time Expended", "Showing combat planning dialog.",
    "Click here to change the unit icon display.",
    "Unit icons currently show attack and defense strengths.",
    "Unit icons currently show movement allowances.",
    "Show previous combat", "Show next combat", "Click here to exit the combat dialog.",
    "is defending", "Click to cycle through defending units.",
    "can cooperate freely in the attack", "is capable of limited cooperation in the attack",
    "can cooperate poorly in the attack",
    "is an enemy unit", "is committed to this attack", "will attack location",
    "will make a limited attack", "is ready for orders",
    "Left click to cancel commitment. Right click for options.",
    "Left click to join this attack. Right click for options.",
    "can support this attack", "is available",
    "At least ", "0% of our turn will be expended after this attack.",
    "Time expenditure is based on originally expended movement.",
]
GROUP_AND_COMBAT_REPORT = [
    "GROUP COMPOSITION", "Group composition in location",
    "Left click to make this the current unit. Right click for options.",
    "Full Report", "This is the defender losses button.", "This is the attacker losses button.",
    "This is the report up scroll button. (Earlier reports)",
    "This is the report down scroll button. (Later reports)",
    "Click here to examine defender losses.", "Click here to examine attacker losses.",
    "Click here to exit the loss report.", "Click here to scroll the report list up.",
    "Click here to scroll the report list down.",
]
LOSS_REPORT = [
    "LOSS REPORT", "         Equipment            Engaged Disabled      Replacements",
    "This is the equipment list up scroll button.", "This is the equipment list down scroll button.",
    "This is the other loss list button.", "This is the return to combat report button.",
    "Click here to scroll equipment list up.", "Click here to scroll equipment list down.",
    "Click here to view the other force loss report.", "Click here to return to the combat report.",
]
AIR_UNIT_REPORT = [
    "AIR UNIT REPORT", "       Unit            Mission         Location          Unit Info",
    "This is the air unit list up scroll button.", "This is the air unit list down scroll button.",
    "Click here to scroll air unit list up.", "Click here to scroll air unit list down.",
    "Click here to turn the air staff assistant on or off.", "Click here to exit the air unit report.",
    "Left click to select unit.", "Left click to select unit, right click for info.",
]
REPLACEMENT_PRIORITIES = [
    "SPECIFIC UNIT REPLACEMENT PRIORITIES", "units are in theater.",
    "Click here to exit unit replacements report.",
    "This is the unit list up scroll button.", "This is the unit list down scroll button.",
    "This is the switch sides button.",
    "Click here to scroll unit list up.", "Click here to scroll unit list down.",
    "Click here to exit unit replacements briefing.", "Click here to switch sides",
    "Left click to change replacement priority.", "Left click to change unit reconstitution.",
]
# the column heads beside "Reconstitute?" (1833) and the six priority names after it
REPLACEMENT_COLUMNS = ["Unit", "Formation", "Replacement Priority"]
REPLACEMENT_PRIORITY_NAMES = ["Normal", "High", "Very High", "None", "Very Low", "Low"]

LISTS.update(_fill([*range(973, 1006), *range(1007, 1018), 4800, 4801], COMBAT_PLANNING))
LISTS.update(_fill(list(range(1369, 1382)), GROUP_AND_COMBAT_REPORT))
LISTS.update(_fill(list(range(1404, 1414)), LOSS_REPORT))
LISTS.update(_fill([1531, 1532, 1533, *range(1561, 1568)], AIR_UNIT_REPORT))
LISTS.update(_fill([*range(1477, 1482), *range(2007, 2011), *range(2023, 2026)], REPLACEMENT_PRIORITIES))
LISTS.update(_fill([1830, 1831, 1832], REPLACEMENT_COLUMNS))
LISTS.update(_fill(list(range(1834, 1840)), REPLACEMENT_PRIORITY_NAMES))

# Wordings told in prose.
DESCRIBED = {
    0: "Version 3.0.0.17",      # its first word starts the about box's version line
    11: "Castrelle",            # product name in the window title
    16: "English",              # the language's own name
    17: "MDY",                  # date order; "DMY" and "dMY" are the other values
    19: "",                     # ordinal suffix of other languages, empty in English
    22: "",                     # the empty help text
    1618: "",                   # prefix of the force phrase, empty in English
    1988: "PREPARING NEW TURN", # title of the air missions panel
}

# Ids quoted with two wordings: the wording of the owning subsystem.
CHOICE = {}

# Ids used without a wording: texts written to fit their use.
WRITTEN = {
    12: "CASTRELLE",                         # product name in capitals (about box title)
    13: "Operational Edition",               # about box credit line: edition
    14: "Copyright (c) the Castrelle team",  # about box credit line: rights holder
    20: "Written by the Castrelle team",     # about box credit line: author
    23: "undefined",                         # nine-character PBEM password placeholder
    1083: "The ",                            # play-mode help: "%s%s%s" of this, the side name
                                             # and " computer vs. human player is selected."
}

# Ids whose quoted wording names the program by an internal code name: the program names itself as
# its title does (text 11).
AMENDED = {
    3: "This version of|Castrelle can not load|this scenario.",
}


def unescape(s):
    """The documents write control characters as C escapes; the table holds the characters."""
    return (s.replace('\\r', '\r').replace('\\n', '\n').replace('\\t', '\t'))


def table_rows(lines, start):
    rows = []
    i = start
    while i < len(lines) and lines[i].startswith('|'):
        rows.append((i + 1, [c.strip() for c in lines[i].strip().strip('|').split('|')]))
        i += 1
    return rows, i


def collect(paths):
    found = []     # (id, text, where, shape)
    mentions = collections.defaultdict(list)
    for path in paths:
        name = path.rsplit('/', 1)[-1]
        with open(path, encoding='utf-8') as f:
            lines = f.read().split('\n')
        for ln, line in enumerate(lines, 1):
            where = f'{name}:{ln}'
            for m in P_KEY_TEXT.finditer(line):
                found.append((int(m.group(1)), m.group(2), where, 'key-text'))
                pos = m.end()
                while (c := P_CONT.match(line, pos)):
                    found.append((int(c.group(1)), c.group(2), where, 'key-text'))
                    pos = c.end()
            for m in P_KEY_COMMA_TEXT.finditer(line):
                found.append((int(m.group(1)), m.group(2), where, 'key-text'))
            for m in P_TEXT_KEY.finditer(line):
                found.append((int(m.group(2)), m.group(1), where, 'text-key'))
            for m in P_TEXT_BARE.finditer(line):
                found.append((int(m.group(2)), m.group(1), where, 'text-bare'))
            for m in P_TEXT_COMMA_KEY.finditer(line):
                found.append((int(m.group(2)), m.group(1), where, 'text-key'))
            for m in P_NUM_TEXT.finditer(line):
                n = int(m.group(1))
                if 100 <= n <= MAX_ID:
                    found.append((n, m.group(2), where, 'num-text'))
            for m in P_MENTION.finditer(line):
                mentions[int(m.group(1))].append(where)
        # tables with a "Text id" column next to a quoted name
        i = 0
        while i < len(lines):
            if lines[i].startswith('|'):
                rows, j = table_rows(lines, i)
                head = [h.lower() for h in rows[0][1]]
                idcols = [k for k, h in enumerate(head) if h == 'text id']
                for ln, cells in rows[2:]:
                    for k in idcols:
                        if k + 1 < len(cells) and re.fullmatch(r'\d+', cells[k]):
                            t = re.fullmatch(Q, cells[k + 1])
                            if t:
                                found.append((int(cells[k]), t.group(1), f'{name}:{ln}', 'table'))
                            elif cells[k + 1].startswith('(empty'):
                                found.append((int(cells[k]), '', f'{name}:{ln}', 'table'))
                i = j
            else:
                i += 1
    return found, mentions


def build(paths):
    found, mentions = collect(paths)
    texts = collections.defaultdict(dict)   # id -> text -> [where]
    dropped_high = set()
    for n, t, where, shape in found:
        if (n, t) in REJECT or REJECT_FORMAT.search(t):
            continue
        # a unit type number next to its type name
        if t in UNIT_TYPE_NAMES and n < len(UNIT_TYPE_NAMES) and UNIT_TYPE_NAMES[n] == t:
            continue
        if n > MAX_ID:
            dropped_high.add(n)
            continue
        texts[n].setdefault(unescape(t), []).append(where)
    table = {}
    conflicts = {}
    for n, variants in texts.items():
        if len(variants) == 1:
            table[n] = next(iter(variants))
        else:
            conflicts[n] = variants
    for n, t in LISTS.items():
        if n in table and table[n] != t:
            conflicts.setdefault(n, {table[n]: ['quoted']}).setdefault(t, ['list'])
        table[n] = t
    for n, t in DESCRIBED.items():
        if n in table and table[n] != t:
            conflicts.setdefault(n, {table[n]: ['quoted']}).setdefault(t, ['described'])
        table[n] = t
    unresolved = []
    for n, variants in conflicts.items():
        if n in CHOICE:
            table[n] = CHOICE[n]
        else:
            unresolved.append((n, variants))
    for n, t in WRITTEN.items():
        if n in table:
            sys.exit(f'id {n} is written by hand but the documents give "{table[n]}"')
        table[n] = t
    for n, t in AMENDED.items():
        table[n] = t
    return table, conflicts, unresolved, mentions, dropped_high


def read_own(path):
    """Our own block: `<id> "<text>"` a line; '#' starts a comment line."""
    own = {}
    for n, line in enumerate(open(path, encoding='utf-8'), 1):
        line = line.strip()
        if not line or line.startswith('#'):
            continue
        m = re.fullmatch(r'(\d+)\s+"((?:[^"\\]|\\.)*)"', line)
        if not m:
            sys.exit(f'{path}:{n}: expected <id> "<text>"')
        i = int(m.group(1))
        if not OWN_FIRST <= i < OWN_LIMIT:
            sys.exit(f'{path}:{n}: id {i} is outside our block {OWN_FIRST}..{OWN_LIMIT - 1}')
        if i in own:
            sys.exit(f'{path}:{n}: id {i} twice')
        text = re.sub(r'\\(.)', lambda e: {'r': '\r', 'n': '\n', 't': '\t'}.get(e.group(1), e.group(1)),
                      m.group(2))
        own[i] = text
    return own


def c_literal(s):
    out = []
    for ch in s:
        if ch == '\\': out.append('\\\\')
        elif ch == '"': out.append('\\"')
        elif ch == '\r': out.append('\\r')
        elif ch == '\n': out.append('\\n')
        elif ch == '\t': out.append('\\t')
        elif ord(ch) < 32: out.append('\\%03o' % ord(ch))
        else: out.append(ch)
    lit = ''.join(out)
    # keep "??" from forming a trigraph and a hex escape from running on
    return '"' + lit.replace('??', '?""?') + '"'


def write_cpp(table, out):
    with open(out, 'w', encoding='utf-8', newline='\n') as f:
        f.write('// English defaults of the localised texts (ids 0..4802 and our own block); the language library\n')
        f.write('// replaces them at start-up, and ids without an entry stay empty. Generated by\n')
        f.write('// tools/texts/extract_texts.py.\n')
        f.write('#include "core/EnglishTexts.h"\n\n')
        f.write('const EnglishText EnglishTexts[] = {\n')
        for n in sorted(table):
            f.write(f'    {{{n}, {c_literal(table[n])}}},\n')
        f.write('};\n\n')
        f.write('const int EnglishTextCount = static_cast<int>(sizeof(EnglishTexts) / sizeof(EnglishTexts[0]));\n')


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('--out', help='C++ file to write')
    ap.add_argument('--report', action='store_true', help='print conflicts and ids without wording')
    ap.add_argument('--own', help='our own texts, merged into our block')
    ap.add_argument('docs', nargs='+')
    a = ap.parse_args()
    table, conflicts, unresolved, mentions, high = build(a.docs)
    if a.own:
        for i, t in read_own(a.own).items():
            if t in table.values():
                sys.exit(f'our text {i} "{t}" already has an id in the table')
            table[i] = t
    too_long = [n for n, t in table.items() if len(t.encode('utf-8')) > MAX_BYTES]
    if a.report:
        print(f'{len(table)} texts')
        for n, v in sorted(conflicts.items()):
            print(f'conflict {n}: ' + ' | '.join(f'{t!r} @ {",".join(w[:3])}' for t, w in v.items())
                  + (f'  -> {CHOICE[n]!r}' if n in CHOICE else '  -> UNRESOLVED'))
        for n in sorted(set(mentions) - set(table)):
            if n <= MAX_ID:
                print(f'no wording {n}: {", ".join(mentions[n][:4])}')
        print('ids above the table seen and left out:', sorted(high))
        print('too long:', too_long)
    if unresolved:
        sys.exit('unresolved: ' + ', '.join(str(n) for n, _ in unresolved))
    if too_long:
        sys.exit(f'texts longer than {MAX_BYTES} bytes: {too_long}')
    if a.out:
        write_cpp(table, a.out)


if __name__ == '__main__':
    main()
