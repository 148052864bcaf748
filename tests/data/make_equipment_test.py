"""The equipment tool: what it refuses in an item list, how it writes the flag bytes, and which
3-D figure it gives each item."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "equipment"))
sys.dont_write_bytecode = True
import make_equipment  # noqa: E402

HEAD = "= Category\n"
GOOD = "Test Rifle Squad | Nowhere - 1950 | 1 | 1 40 1 5 0 0 0 0 4 1 0 | foot active\n"


def parse_text(text):
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
        f.write(text)
    try:
        return make_equipment.parse(f.name)
    finally:
        os.unlink(f.name)


class RefusedSources(unittest.TestCase):
    def test_each_fault_is_refused_with_its_reason(self):
        cases = [
            ("no category row first", GOOD, "entry 0 must be a category row"),
            ("name twice", HEAD + GOOD + GOOD, "is used before"),
            ("unknown note", HEAD + GOOD.replace("active", "hovering"), "unknown notes"),
            ("note twice", HEAD + GOOD.replace("active", "active active"), "given twice"),
            ("no movement", HEAD + GOOD.replace("foot active", "active"), "no movement note"),
            ("long range below 5", HEAD + "Gun | N - 1940 | 10 | 0 96 0 2 4 0 6 0 6 2 0 | towed long\n",
             "at least 5"),
            ("carrier without motor", HEAD + "Cart | N - 1940 | 61 | 0 0 0 1 0 0 0 0 4 2 0 | towed transport\n",
             "motor kind"),
            ("nuclear without strength", HEAD + "Rocket | N - 1960 | 17 | 0 240 0 2 45 0 450 0 8 20 0 | motor long nuclear\n",
             "nuclear strength"),
            ("too few values", HEAD + "Squad | N - 1950 | 1 | 1 40 1 5 | foot\n", "expected 11 values"),
            ("not a number", HEAD + GOOD.replace(" 40 ", " forty "), "invalid literal"),
            ("negative value", HEAD + GOOD.replace(" 40 ", " -40 "), "negative"),
            ("missing country", HEAD + GOOD.replace("Nowhere - 1950", ""), "name and a country"),
            ("country without its year", HEAD + GOOD.replace("Nowhere - 1950", "Nowhere"), "'Nation - year'"),
            ("year of two digits", HEAD + GOOD.replace("Nowhere - 1950", "Nowhere - 50"), "'Nation - year'"),
            ("icon of no kind", HEAD + GOOD.replace("| 1 |", "| 9 |"), "no figure class for icon 9"),
            ("empty category title", "=\n", "needs a title"),
            ("name too long", HEAD + GOOD.replace("Test Rifle Squad", "x" * 255), "longer than 254"),
        ]
        for what, text, reason in cases:
            with self.subTest(what):
                with self.assertRaises(make_equipment.SourceError) as caught:
                    parse_text(text)
                self.assertIn(reason, str(caught.exception))

    def test_too_many_entries(self):
        text = HEAD + "".join(GOOD.replace("Test Rifle Squad", f"Squad {i}") for i in range(2018))
        with self.assertRaises(make_equipment.SourceError):
            parse_text(text)
        parse_text(HEAD + "".join(GOOD.replace("Test Rifle Squad", f"Squad {i}") for i in range(2017)))


class WrittenDatabase(unittest.TestCase):
    def test_flag_bytes_and_values(self):
        entries = parse_text("# a comment\n\n= Tanks & Guns\n"
                             "Test Gun | N - 1940 | 10 | 20 96 0 2 11 0 6 0 6 2 0 | towed long carried heavystrike\n")
        xml = make_equipment.write_eqp(entries, "unused")
        # Category row: bit 0 only, no country element, the ampersand escaped.
        self.assertIn("<ITEM_0><NAME>Tanks &amp; Guns</NAME><EQUIP1>", xml)
        # Notes 4 and 13 in FLAG0 and FLAG1; note 40 is bit 0 of FLAG5, note 63 bit 7 of FLAG7.
        item = xml[xml.index("<ITEM_1>"):]
        for tag, value in [("FLAG0", 16), ("FLAG1", 32), ("FLAG2", 0), ("FLAG3", 0), ("FLAG4", 0),
                           ("FLAG5", 1), ("FLAG6", 0), ("FLAG7", 128), ("DF", 2), ("EARLY_RNG", 2),
                           ("ARTY_RNG", 11), ("SHELL_W", 6), ("COUNTRY", "N - 1940")]:
            self.assertIn(f"<{tag}>{value}</{tag}>", item)
        self.assertIn('<UNITS_DATABASE SCALED="1">', xml)
        cpp = make_equipment.write_cpp(entries)
        self.assertIn('{1, "Test Gun", "N - 1940", 10, 0, 0x00002010u, 0x80000100u, '
                      "20, 96, 0, 2, 11, 2, 0, 0, 6, 2, 6, 0},", cpp)


class FigureChoice(unittest.TestCase):
    # Figure i is names[i]: 0 the fallback, 3 a repeat of 2, 4 a later foot figure, 5 an early
    # light tank, 6 the headquarters.
    NAMES = ["i00000", "i00001", "i00002", "i00002", "i50171", "i01001", "i99301"]

    def figures(self, lines):
        entries = parse_text(HEAD + "".join(lines))
        make_equipment.assign_figures(entries, self.NAMES)
        return [e["figure"] for e in entries]

    def squad(self, name, year):
        return f"{name} | Nowhere - {year} | 1 | 1 40 1 5 0 0 0 0 4 1 0 | foot\n"

    def test_kinds_periods_and_turns(self):
        tank = "Tank | Nowhere - 1960 | 30 | 40 48 0 13 0 0 0 0 12 13 38 | armored motorslow\n"
        staff = "Staff | Nowhere - 1970 | 120 | 0 8 0 2 0 0 0 0 4 2 0 | foot command\n"
        got = self.figures([self.squad("A", 1940), self.squad("B", 1960), self.squad("C", 1941), tank,
                            self.squad("D", 1949), staff, self.squad("E", 1950)])
        # The category row keeps 0; early squads go round 1, 2 (0 and the repeat 3 skipped), later
        # ones take 4; the later tank falls back to the early tank figure.
        self.assertEqual(got, [0, 1, 4, 2, 5, 1, 6, 4])

    def test_a_kind_without_figures_is_refused(self):
        with self.assertRaises(make_equipment.SourceError) as caught:
            self.figures(["Boat | Nowhere - 1940 | 110 | 0 16 8 4 5 0 0 0 20 100 0 | lightnaval long\n"])
        self.assertIn("no figure shows a SmallBoat", str(caught.exception))

    def test_the_figure_names_are_read_from_the_sheets_header(self):
        header = os.path.join(os.path.dirname(__file__), "..", "..", "gfx", "SheetLayout.h")
        names = make_equipment.read_figure_names(header)
        self.assertEqual(len(names), 387)
        self.assertEqual((names[0], names[181], names[386]), ("i00000", "i99301", "i50190"))


if __name__ == "__main__":
    unittest.main()
