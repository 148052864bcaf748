#!/usr/bin/env python3
"""Builds the shipped equipment database from its authored source.

    make_equipment.py --items data/equipment/items.txt --figures gfx/SheetLayout.h --eqp OUT.eqp --cpp OUT.cpp

Reads the item list (its format is described at the top of items.txt), checks it, gives every
item a 3-D figure of its kind (EQUIP2) from the figure table of the picture sheets, and writes
  * the MERO_EXE equipment database (".eqp") with the raw values, which the program derives
    from when it loads the file, and
  * a C++ source defining InstallBuiltInEquipment() (state/BuiltInEquipment.h) with the very
    same raw values, so that the compiled-in table and the file give one table after loading.
Any fault in the source stops the build with the line number; nothing is written then.
"""

import argparse
import os
import re
import sys

ENTRY_LIMIT = 2018
TEXT_LIMIT = 254  # bytes a text slot keeps

# Note words of items.txt -> note bit (bit n of the 64 note flags; bit 0 is the category row).
NOTES = {
    "armored": 1, "active": 2, "recon": 3, "towed": 4, "engineer": 5, "horse": 6, "fixed": 7,
    "transport": 8, "foot": 9, "motor": 10, "heli": 11, "hiaa": 12, "long": 13,
    "lightnaval": 14, "naval": 15, "heavynaval": 16, "carrier": 17, "lowair": 18, "highair": 19,
    "amphib": 20, "navalair": 21, "riverine": 22, "anyaa": 23, "allweather": 24, "antiship": 25,
    "fasthorse": 26, "fording": 27, "rail": 28, "shiponly": 29, "motorslow": 30, "motorfast": 31,
    "composite": 32, "laminate": 33, "nbc": 34, "nuclear": 35, "kinetic": 36, "guided": 37,
    "refuel": 38, "lightweight": 39, "carried": 40, "optics1": 41, "optics2": 42, "optics3": 43,
    "optics4": 44, "supply": 45, "command": 46, "smoke": 47, "reactive": 48, "police": 49,
    "lift1": 50, "lift2": 51, "lift3": 52, "agile": 53, "roadbound": 54, "extrange": 55,
    "standoff": 56, "shock": 57, "railrepair": 58, "infantry": 59, "poorgeometry": 60,
    "fairgeometry": 61, "dualpurpose": 62, "heavystrike": 63,
}
# A unit of an item moves by one of these notes, or the item is towed or fixed on purpose.
MOVEMENT_NOTES = {"towed", "horse", "fixed", "foot", "motor", "heli", "lightnaval", "naval",
                  "heavynaval", "carrier", "lowair", "highair", "navalair", "riverine",
                  "fasthorse", "rail", "motorslow", "motorfast"}
MOTOR_NOTES = {"motor", "motorslow", "motorfast", "horse", "fasthorse", "heli", "rail", "foot",
               "lowair", "highair", "lightnaval", "naval", "heavynaval", "carrier", "riverine"}
# A country is a nation of the flag table and the item's year, as "Norway - 1942".
COUNTRY = re.compile(r"^(\S(?:.*\S)?) - (\d{4})$")
NUMBER_FIELDS = ["AT", "AP", "AA", "DF", "ARTY_RNG", "SAM_RNG", "SHELL_W", "NUKE", "VOL",
                 "WEIGHT", "ARMOR"]


class SourceError(Exception):
    pass


# ---- 3-D figures. The picture sheets' header lists the figure names ("i" and five digits);
# figure i is entry i. The group of the number says what a figure shows, as FigureClassOf there.
def figure_class(number):
    group, sub = divmod(number, 1000)
    if group == 0:
        return "Cavalry" if sub >= 50 else "Infantry"
    if group == 1:
        return ("LightTank" if sub <= 12 else "MediumTank" if sub <= 36 else "HeavyTank" if sub <= 58
                else "TankDestroyer")
    if group in (2, 3, 4, 5):
        return {2: "ArmouredCar", 3: "Halftrack", 4: "TrackedCarrier", 5: "SelfPropelledGun"}[group]
    if group == 7:
        return "Truck" if sub <= 8 else "LightCar"
    if group == 8:
        return "Wagon" if sub <= 5 else "Cavalry"
    if group == 9:
        return ("FieldGun" if sub <= 8 else "Howitzer" if sub <= 18 else "AntiAircraftGun" if sub <= 26
                else "RocketLauncher")
    if group == 10:
        return "Fighter" if sub <= 10 else "Bomber" if sub <= 20 else "TransportAircraft"
    if group == 21:
        return "Helicopter"
    if group == 50:
        for last, name in ((20, "HeavyTank"), (35, "TrackedCarrier"), (50, "ArmouredCar"),
                           (62, "SelfPropelledGun"), (72, "RocketLauncher"), (80, "MissileLauncher"),
                           (91, "AntiAircraftGun"), (110, "Fighter"), (125, "Bomber"), (140, "Helicopter"),
                           (155, "Truck"), (162, "Destroyer"), (170, "Cruiser"), (182, "Infantry")):
            if sub <= last:
                return name
        return "EngineerVehicle"
    if group == 99:
        if sub < 100:
            return "Train"
        if sub < 200:
            k = sub - 100
            return ("SmallBoat" if k <= 4 else "Destroyer" if k <= 8 else "Cruiser" if k <= 12
                    else "Battleship" if k <= 15 else "Carrier" if k <= 18 else "TransportShip")
        if sub < 300:
            return "EngineerVehicle"
        if sub < 400:
            return "Headquarters"
        if sub < 600:
            return "Supply" if sub <= 504 else "Fortification" if sub <= 509 else "Radar"
        if sub < 700:
            return "MissileLauncher"
        return "Fortification"
    return "Infantry"


def read_figure_names(path):
    """The figure names in entry order, from the FigureNames table of the picture sheets' header."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    table = re.search(r"FigureNames\[FigureCount\]\s*=\s*\{(.*?)\};", text, re.S)
    if not table:
        raise SourceError(f"{path}: no FigureNames table")
    return re.findall(r'"(i\d{5})"', table.group(1))


# What an item's figure shows, by its equipment icon and, where one icon serves several kinds, its
# notes and year.
def item_figure_class(entry, words):
    icon, year = entry["icon"], entry["year"]
    fixed = {1: "Infantry", 2: "Infantry", 3: "Infantry", 4: "Infantry", 5: "Infantry", 6: "Infantry",
             7: "Cavalry", 10: "FieldGun", 11: "Howitzer", 12: "Howitzer", 13: "SelfPropelledGun",
             15: "RocketLauncher", 16: "RocketLauncher", 17: "MissileLauncher", 20: "FieldGun",
             22: "AntiAircraftGun", 23: "MissileLauncher", 30: "LightTank", 31: "MediumTank",
             32: "HeavyTank", 33: "HeavyTank", 40: "ArmouredCar", 50: "Truck", 51: "LightCar",
             53: "Truck", 60: "Cavalry", 61: "Wagon", 70: "Train", 71: "Train", 72: "Train",
             81: "TransportShip", 90: "Fighter", 257: "Fighter", 91: "Bomber", 92: "Bomber",
             269: "Bomber", 93: "TransportAircraft", 94: "TransportAircraft", 100: "Helicopter",
             101: "Helicopter", 102: "Helicopter", 110: "SmallBoat", 115: "SmallBoat",
             111: "Destroyer", 112: "Cruiser", 113: "Battleship", 114: "Carrier",
             120: "Headquarters", 121: "Supply", 123: "Infantry", 124: "EngineerVehicle",
             126: "Fortification", 127: "Radar"}
    if icon in fixed:
        return fixed[icon]
    armoured, tracked = "armored" in words, "motorslow" in words
    if icon == 14:  # mortars: carried on a hull, towed like a howitzer, or on foot
        return "SelfPropelledGun" if armoured else "Howitzer" if "towed" in words else "Infantry"
    if icon == 21:
        return "TankDestroyer" if armoured else "LightCar"
    if icon == 41:
        return "TrackedCarrier" if tracked else "Halftrack" if year <= 1945 else "ArmouredCar"
    if icon == 42:
        return "TrackedCarrier" if tracked else "ArmouredCar"
    if icon == 52:
        return "Infantry" if "foot" in words else "LightCar"
    if icon == 80:
        return "SmallBoat" if "lightnaval" in words else "TransportShip"
    if icon == 95:  # carrier aircraft: the fighters defend, the rest strike
        return "Fighter" if "active" in words else "Bomber"
    if icon == 122:
        return "LightCar" if "motorfast" in words else "Infantry"
    if icon == 125:
        return "Train" if "rail" in words else "Infantry"
    return None


def assign_figures(entries, names):
    """Gives every item a figure of its class, in entry order: items of 1950 and later take the
    later figures of the class when it has any, earlier items the earlier ones, and the items of
    one class and period go round its figures so that neighbours differ. Figure 0 (the fallback
    picture) and repeated names are never given."""
    pools = {}
    seen = set()
    for i, name in enumerate(names):
        number = int(name[1:])
        if i == 0 or name in seen:
            continue
        seen.add(name)
        late = number // 1000 == 50
        pools.setdefault((figure_class(number), late), []).append(i)
    turns = {}
    for e in entries:
        if e["flags"] & 1:
            e["figure"] = 0
            continue
        kind = e["figure_class"]
        late = e["year"] >= 1950
        key = (kind, late) if (kind, late) in pools else (kind, not late)
        if key not in pools:
            raise SourceError(f"{e['line']}: no figure shows a {kind}")
        turn = turns.get(key, 0)
        turns[key] = turn + 1
        e["figure"] = pools[key][turn % len(pools[key])]


def parse(path):
    """Entries in order: dicts with the raw record values, names and flag words."""
    entries = []
    names = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            text = line.strip()
            if not text or text.startswith("#"):
                continue
            where = f"{path}:{number}"
            if text.startswith("="):
                title = text[1:].strip()
                if not title:
                    raise SourceError(f"{where}: a category row needs a title")
                entry = {"name": title, "country": "", "icon": 0, "flags": 1, "line": where, "figure": 0}
                for field in NUMBER_FIELDS:
                    entry[field] = 0
            else:
                parts = [p.strip() for p in text.split("|")]
                if len(parts) != 5:
                    raise SourceError(f"{where}: expected 5 fields separated by '|', found {len(parts)}")
                name, country, icon, values, notes = parts
                if not name or not country:
                    raise SourceError(f"{where}: an item needs a name and a country")
                numbers = values.split()
                if len(numbers) != len(NUMBER_FIELDS):
                    raise SourceError(f"{where}: expected {len(NUMBER_FIELDS)} values, found {len(numbers)}")
                try:
                    entry = {f: int(v) for f, v in zip(NUMBER_FIELDS, numbers)}
                    entry["icon"] = int(icon)
                except ValueError as e:
                    raise SourceError(f"{where}: {e}") from None
                words = notes.split()
                unknown = [w for w in words if w not in NOTES]
                if unknown:
                    raise SourceError(f"{where}: unknown notes {unknown}")
                if len(set(words)) != len(words):
                    raise SourceError(f"{where}: a note is given twice")
                flags = 0
                for w in words:
                    flags |= 1 << NOTES[w]
                match = COUNTRY.match(country)
                if not match:
                    raise SourceError(f"{where}: the country {country!r} is not 'Nation - year'")
                entry.update({"name": name, "country": country, "flags": flags, "line": where,
                              "year": int(match.group(2)), "figure": 0})
                check_item(entry, set(words), where)
                entry["figure_class"] = item_figure_class(entry, set(words))
                if entry["figure_class"] is None:
                    raise SourceError(f"{where}: no figure class for icon {entry['icon']}")
            for key in ("name", "country"):
                if len(entry[key].encode("utf-8")) > TEXT_LIMIT:
                    raise SourceError(f"{where}: the {key} is longer than {TEXT_LIMIT} bytes")
            if entry["name"] in names:
                raise SourceError(f"{where}: the name {entry['name']!r} is used before, at {names[entry['name']]}")
            names[entry["name"]] = where
            entries.append(entry)
    if not entries or entries[0]["flags"] != 1:
        raise SourceError(f"{path}: entry 0 must be a category row (item 0 stands for an empty slot)")
    if len(entries) > ENTRY_LIMIT:
        raise SourceError(f"{path}: {len(entries)} entries, the table holds {ENTRY_LIMIT}")
    return entries


def check_item(entry, words, where):
    if not words & MOVEMENT_NOTES:
        raise SourceError(f"{where}: no movement note (and neither towed nor fixed)")
    if "long" in words and entry["ARTY_RNG"] < 5:
        raise SourceError(f"{where}: a long-range item needs a range of at least 5")
    if "transport" in words and not words & MOTOR_NOTES:
        raise SourceError(f"{where}: a carrier needs its motor kind")
    if "nuclear" in words and entry["NUKE"] <= 0:
        raise SourceError(f"{where}: a nuclear item needs a nuclear strength")
    for field in NUMBER_FIELDS:
        if entry[field] < 0:
            raise SourceError(f"{where}: {field} is negative")


def xml_text(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def write_eqp(entries, path):
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           "<!-- Castrelle equipment database, made by tools/equipment/make_equipment.py from",
           "     data/equipment/items.txt. Raw values: the program derives the rest on loading. -->",
           "<MERO_EXE>", "<UNITS>", '<UNITS_DATABASE SCALED="1">']
    for i, e in enumerate(entries):
        low, high = e["flags"] & 0xFFFFFFFF, e["flags"] >> 32
        flags = [(low >> (8 * k)) & 0xFF for k in range(4)] + [(high >> (8 * k)) & 0xFF for k in range(4)]
        fields = [("NAME", xml_text(e["name"]))]
        if e["country"]:
            fields.append(("COUNTRY", xml_text(e["country"])))
        fields += [("EQUIP1", e["icon"]), ("EQUIP2", e["figure"]), ("AT", e["AT"]), ("AP", e["AP"]),
                   ("AA", e["AA"]), ("DF", e["DF"]), ("ARTY_RNG", e["ARTY_RNG"]),
                   ("EARLY_RNG", e["DF"]), ("SHELL_W", e["SHELL_W"]), ("SAM_RNG", e["SAM_RNG"]),
                   ("NUKE", e["NUKE"]), ("VOL", e["VOL"]), ("WEIGHT", e["WEIGHT"]),
                   ("ARMOR", e["ARMOR"])]
        fields += [(f"FLAG{k}", flags[k]) for k in range(8)]
        body = "".join(f"<{tag}>{value}</{tag}>" for tag, value in fields)
        out.append(f"<ITEM_{i}>{body}</ITEM_{i}>")
    out += ["</UNITS_DATABASE>", "</UNITS>", "</MERO_EXE>", ""]
    return "\n".join(out)


def c_string(text):
    escaped = text.replace("\\", "\\\\").replace('"', '\\"')
    return f'"{escaped}"'


def write_cpp(entries):
    out = ["// Generated by tools/equipment/make_equipment.py from data/equipment/items.txt: edit",
           "// the item list, not this file.",
           '#include "state/BuiltInEquipment.h"', "", "namespace {", "",
           "// entry, name, country, EQUIP1, EQUIP2, flag words, AT, AP, AA, DF, ARTY_RNG, EARLY_RNG,",
           "// SAM_RNG, NUKE, VOL, WEIGHT, SHELL_W, ARMOR (raw values)",
           "const BuiltInEquipmentItem kItems[] = {"]
    for i, e in enumerate(entries):
        low, high = e["flags"] & 0xFFFFFFFF, e["flags"] >> 32
        values = [e["AT"], e["AP"], e["AA"], e["DF"], e["ARTY_RNG"], e["DF"], e["SAM_RNG"],
                  e["NUKE"], e["VOL"], e["WEIGHT"], e["SHELL_W"], e["ARMOR"]]
        out.append(f"    {{{i}, {c_string(e['name'])}, {c_string(e['country'])}, {e['icon']}, {e['figure']}, "
                   f"0x{low:08X}u, 0x{high:08X}u, " + ", ".join(str(v) for v in values) + "},")
    out += ["};", "", "}  // namespace", "",
            "const BuiltInEquipmentItem* BuiltInEquipmentItems(int& count) {",
            "    count = static_cast<int>(sizeof kItems / sizeof kItems[0]);",
            "    return kItems;", "}", "",
            "void InstallBuiltInEquipment() {", "    int count = 0;",
            "    const BuiltInEquipmentItem* items = BuiltInEquipmentItems(count);",
            "    InstallEquipmentItems(items, count);", "}", ""]
    return "\n".join(out)


def write_if_changed(path, text):
    # An unchanged output keeps its time stamp, so nothing downstream rebuilds for nothing.
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                os.utime(path)
                return
    except OSError:
        pass
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    temporary = path + ".tmp"
    with open(temporary, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    os.replace(temporary, path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--items", required=True)
    parser.add_argument("--figures", required=True, help="the picture sheets' header (gfx/SheetLayout.h)")
    parser.add_argument("--eqp")
    parser.add_argument("--cpp")
    args = parser.parse_args()
    try:
        entries = parse(args.items)
        assign_figures(entries, read_figure_names(args.figures))
    except (SourceError, OSError) as e:
        print(f"make_equipment: {e}", file=sys.stderr)
        return 1
    if args.eqp:
        write_if_changed(args.eqp, write_eqp(entries, args.eqp))
    if args.cpp:
        write_if_changed(args.cpp, write_cpp(entries))
    return 0


if __name__ == "__main__":
    sys.exit(main())
