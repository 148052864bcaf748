// The force editor's restructuring of the order of battle: the one renumbering against a literal
// record-by-record one, the invariants under seeded random sequences of every command, and the
// commands' own cases, mends among them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/CommandIds.h"
#include "core/ProgramState.h"
#include "services/headless/Headless.h"
#include "state/EquipmentTable.h"
#include "state/EventTable.h"
#include "state/EventValues.h"
#include "state/ForceEditor.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "engine/editing/OrderOfBattleEdits.h"
#include "state/ScenarioValues.h"
#include "state/UndoSnapshot.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

// Checks the order of battle commands in three ways: the one-pass renumbering against a slow
// literal version, random command sequences against a set of invariants, and single commands on
// small hand-made forces. A unit is known by its record number, and formations, stacks, hex tops,
// parents and events all hold such numbers, so any insertion or deletion must renumber them
// together. The tests work on the global tables, which Tables copies out and puts back so that two
// methods can start from one state. The fixture selects force 0 and its first unit, since several
// commands act on the current selection rather than on an argument.
class OrderOfBattleEditsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        AppMode = ModeForceEditor;
        CurrentForce = 0;
        CurrentUnit = 0;
        SelectedFormation = 0;
    }
};

// A name may fill its field with no ending zero, so the search for the end is limited to the
// field's size.
std::string Name(const char* field, size_t bytes) { return std::string(field, strnlen(field, bytes)); }
std::string UnitName(uint32_t u) { return Name(UnitTable[u].NAME, sizeof UnitTable[u].NAME); }
// The index runs over both forces, the second force's formations starting at FormationsPerForce.
std::string FormationName(uint32_t index) {
    return Name(FormationTable[index].name, sizeof FormationTable[index].name);
}

uint32_t Unit(const std::string& desc) { return AddUnit(desc); }

// ---------------------------------------------------------------------------------------------
// The renumbering routine against the literal rule: records moved one place at a time, each
// table walked per moved record.

struct Tables {
    // These four tables are the ones a renumbering touches, so together they are the state two
    // methods must agree on.
    std::vector<UnitRecord> units;
    std::vector<FormationRecord> formations;
    std::vector<int16_t> hexes;
    std::vector<EventRecord> events;
    // Copies each table whole, both forces and all 300 by 300 hexes, so that a stray write outside
    // the edited force or off the map shows up in a comparison.
    static Tables Take() {
        return {std::vector<UnitRecord>(UnitTable, UnitTable + UnitCount),
                std::vector<FormationRecord>(FormationTable, FormationTable + 2 * FormationsPerForce),
                std::vector<int16_t>(UnitHexIndex, UnitHexIndex + 300 * 300),
                std::vector<EventRecord>(EventTable, EventTable + EventCount)};
    }
    // The byte counts come from the global tables, not from the vectors, so the vectors must be as
    // long as Take makes them.
    void Put() const {
        std::memcpy(UnitTable, units.data(), sizeof UnitTable);
        std::memcpy(FormationTable, formations.data(), sizeof FormationTable);
        std::memcpy(UnitHexIndex, hexes.data(), sizeof UnitHexIndex);
        std::memcpy(EventTable, events.data(), sizeof EventTable);
    }
    // Records are compared as raw bytes, so even leftovers behind the end of a name must agree.
    // Lengths are not compared, as both sides come from Take.
    bool operator==(const Tables& o) const {
        return std::memcmp(units.data(), o.units.data(), units.size() * sizeof units[0]) == 0 &&
               std::memcmp(formations.data(), o.formations.data(), formations.size() * sizeof formations[0]) == 0 &&
               hexes == o.hexes &&
               std::memcmp(events.data(), o.events.data(), events.size() * sizeof events[0]) == 0;
    }
};

// One record of the force deleted at u, by the rule as written: off the map, every later record
// one place down (the last one, when it held a unit, a fresh cadre), and each table walked for
// the references to renumber.
void LiteralDeleteOne(uint32_t u) {
    // The division rounds down to the start of the force: record 2005 gives 2005 / 2000 * 2000 =
    // 2000, so the range is 2000 up to but not including 4000.
    const uint32_t lo = u / UnitsPerForce * UnitsPerForce, hi = lo + UnitsPerForce;
    // Gives the new number for an old one. With record 5 deleted, 3 stays 3, 7 becomes 6 and 5
    // becomes NoUnit; numbers outside the force, NoUnit among them, pass unchanged.
    auto follow = [&](uint32_t r) -> uint32_t {
        if (r < lo || r >= hi) return r;
        if (r == u) return NoUnit;
        return r > u ? r - 1 : r;
    };
    // This must come before the records move: the stack and the hex top still use the old numbers,
    // and after the shift place u holds another unit.
    RemoveUnitFromMap(u);
    const bool lastInUse = IsRecordInUse(hi - 1);
    for (uint32_t v = u; v + 1 < hi; ++v) UnitTable[v] = UnitTable[v + 1];
    // The shift copies the last record down but leaves the original behind, so a unit there would
    // otherwise exist twice.
    if (lastInUse) MakeCadreName(hi - 1, true);
    for (uint32_t v = lo; v + 1 < hi; ++v) {
        UnitRecord& r = UnitTable[v];
        // A unit whose parent was the deleted record becomes its own parent. One that already was
        // its own parent stays so: record 7 moves to 6 and its parent number 7 becomes 6 as well.
        if (r.PARENT >= lo && r.PARENT < hi) r.PARENT = r.PARENT == u ? v : follow(r.PARENT);
    }
    for (uint32_t v = lo; v < hi; ++v) {
        uint32_t& link = UnitTable[v].NextInStack;
        if (link >= lo && link < hi) link = follow(link);
    }
    // Each list is renumbered and closed up, because a hole in a list breaks the rules checked in
    // BrokenInvariant. With 5 deleted, the list 4, 5, 6 becomes 4, 5 and the rest is filled with
    // NoUnit.
    for (uint32_t f = 0; f < NoFormation; ++f) {
        FormationRecord& rec = *Formation(static_cast<int>(lo / UnitsPerForce), f);
        uint32_t kept[FormationUnitSlots];
        int n = 0;
        for (uint32_t e : rec.units) {
            const uint32_t t = follow(e);
            if (t != NoUnit) kept[n++] = t;
        }
        for (int i = 0; i < FormationUnitSlots; ++i) rec.units[i] = i < n ? kept[i] : NoUnit;
    }
    // Tops are signed, and negative values are left as they are. A top that holds NoUnit also
    // comes through follow unchanged.
    for (int16_t& top : UnitHexIndex)
        if (top >= 0) top = static_cast<int16_t>(follow(static_cast<uint32_t>(top)));
    for (int32_t i = 0; i < EventCount; ++i) {
        // The range test passes over events that name no unit or one of the other force. An event
        // naming the deleted record ends up with NoUnit as its value.
        const int32_t n = EventUnitNumber(i);
        if (n >= static_cast<int32_t>(lo) && n < static_cast<int32_t>(hi))
            EventTable[i].VALUE = static_cast<int32_t>(follow(static_cast<uint32_t>(n)));
    }
}

// One record inserted at p by the rule as written: every record from p one place up (the last
// one must be free), and each table walked.
void LiteralInsertOne(uint32_t p) {
    const uint32_t lo = p / UnitsPerForce * UnitsPerForce, hi = lo + UnitsPerForce;
    // For an insertion at 5, record 4 stays, 5 becomes 6, and the force's last number has nowhere
    // to go and becomes NoUnit. The test for the last number has to come first, or it would be
    // counted into the next force.
    auto follow = [&](uint32_t r) -> uint32_t {
        if (r < lo || r >= hi) return r;
        if (r == hi - 1) return NoUnit;  // pushed out: a free record
        return r >= p ? r + 1 : r;
    };
    // Works from the top down, so that each record is copied before its place is overwritten.
    for (uint32_t v = hi - 1; v > p; --v) UnitTable[v] = UnitTable[v - 1];
    // Place p still holds the unit that was just copied to p + 1, so it is made a cadre to avoid
    // having the unit twice.
    if (IsRecordInUse(p)) MakeCadreName(p, true);
    for (uint32_t v = lo; v < hi; ++v) {
        // The opened place belongs to the caller, so its parent is not renumbered.
        if (v == p) continue;
        UnitRecord& r = UnitTable[v];
        if (r.PARENT >= lo && r.PARENT < hi) {
            const uint32_t t = follow(r.PARENT);
            // A parent that was pushed out leaves the unit as its own parent.
            r.PARENT = t < NoUnit ? t : v;
        }
    }
    for (uint32_t v = lo; v < hi; ++v) {
        uint32_t& link = UnitTable[v].NextInStack;
        if (link >= lo && link < hi) link = follow(link);
    }
    // No closing up is needed here: the numbers grow in step, and the one that could vanish
    // belongs to the last record, which has to be free.
    for (uint32_t f = 0; f < NoFormation; ++f)
        for (uint32_t& e : Formation(static_cast<int>(lo / UnitsPerForce), f)->units) e = follow(e);
    for (int16_t& top : UnitHexIndex)
        if (top >= 0) top = static_cast<int16_t>(follow(static_cast<uint32_t>(top)));
    for (int32_t i = 0; i < EventCount; ++i) {
        const int32_t n = EventUnitNumber(i);
        if (n >= static_cast<int32_t>(lo) && n < static_cast<int32_t>(hi))
            EventTable[i].VALUE = static_cast<int32_t>(follow(static_cast<uint32_t>(n)));
    }
}

// A random force: formations with members in order, unassigned units between, stacks on a small
// map, events naming units.
void BuildRandomForce(std::mt19937& rng, int unitsWanted) {
    // Units are placed on columns 0 to 9 only, which leaves column 11 for the other force in the
    // random command test.
    LoadMapArt({"............", "............", "............", "............", "............",
                "............", "............", "............", "............", "............"});
    uint32_t f = 0;
    int inFormation = 0;
    for (int k = 0; k < unitsWanted; ++k) {
        std::string desc = "id=" + std::to_string(k) + " rifles=3 name=U" + std::to_string(k);
        // About four units in five join a formation; the rest stay unassigned.
        if (rng() % 5 != 0) {
            desc += " formation=" + std::to_string(f);
            // The limit of 1 to 5 is drawn again for each member, so sizes vary but a fifth member
            // always closes the formation.
            if (++inFormation >= 1 + static_cast<int>(rng() % 5)) {
                ++f;
                inFormation = 0;
            }
        } else if (inFormation > 0) {  // unassigned units lie between formations
            // Without this step a later unit would join the same formation across the unassigned
            // one, and its members would no longer be consecutive.
            ++f;
            inFormation = 0;
        }
        if (rng() % 2 == 0) {
            const int x = static_cast<int>(rng() % 10), y = static_cast<int>(rng() % 10);
            int height = 0;
            // Counts the stack already on the hex, since at most four units are put on one. A unit
            // that finds four there stays off the map.
            for (uint32_t v = HexTopUnit(x, y); v < NoUnit; v = UnitTable[v].NextInStack) ++height;
            if (height < 4) desc += " at=" + std::to_string(x) + "," + std::to_string(y);
        }
        Unit(desc);
    }
    // Distinct names let EventTags recognise a formation after its index has changed.
    for (uint32_t g = 0; g < NoFormation; ++g) std::snprintf(FormationTable[g].name, FormationNameBytes, "F%u", g);
    for (int e = 0; e < 40; ++e) {
        EventTable[e].TRIGGER = 3;
        // One event in four names a formation through effect 51; the other thirty name a unit
        // through effect 12. Both kinds must follow what they name.
        if (e % 4 == 3) {
            EventTable[e].EFFECT = 51;
            EventTable[e].VALUE = static_cast<int32_t>(rng() % (f + 1));
        } else {
            EventTable[e].EFFECT = 12;
            EventTable[e].VALUE = static_cast<int32_t>(rng() % static_cast<uint32_t>(unitsWanted));
        }
    }
    EventTable[40].EFFECT = 63;  // a track number, never renumbered
    EventTable[40].VALUE = 2;
}

TEST_F(OrderOfBattleEditsTest, OnePassRenumberingEqualsTheRecordByRecordRule) {
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        ResetGameState();
        AppMode = ModeForceEditor;
        std::mt19937 rng(seed);
        BuildRandomForce(rng, 60);
        // At the most 50 + 6 - 1 = 55, so the deleted range always lies within the 60 units built.
        const uint32_t first = 1 + rng() % 50;
        const int count = 1 + static_cast<int>(rng() % 6);
        const Tables before = Tables::Take();
        // The routine: records first .. first + count - 1 deleted in one pass.
        ShiftForceRecords(0, first + count, -count);
        // The shift is given the first record that moves and the distance. With first 10 and count
        // 3, the records from 13 on go down by three and cover 10, 11 and 12.
        const Tables fast = Tables::Take();
        before.Put();
        // The same index is deleted again and again, because the next record slides into it each
        // time: three deletions at 10 remove what were 10, 11 and 12.
        for (int k = 0; k < count; ++k) LiteralDeleteOne(first);
        EXPECT_TRUE(fast == Tables::Take()) << "delete, seed " << seed << " first " << first << " count " << count;
        // And count places opened at first in one pass.
        before.Put();
        ShiftForceRecords(0, first, count);
        const Tables opened = Tables::Take();
        before.Put();
        // Each insertion at first pushes the places opened before it up by one, which leaves count
        // opened places in a row from first on.
        for (int k = 0; k < count; ++k) LiteralInsertOne(first);
        // The opened places hold whatever the caller puts there: compared as cadres.
        for (int k = 0; k < count; ++k) {
            MakeCadreName(first + k, true);
            // Takes over what the routine left in the opened places, so the comparison below
            // judges the moved records and the references, not the contents of those places.
            std::memcpy(&UnitTable[first + k], &opened.units[first + k], sizeof(UnitRecord));
        }
        EXPECT_TRUE(opened == Tables::Take()) << "insert, seed " << seed << " first " << first << " count " << count;
    }
}

// ---------------------------------------------------------------------------------------------
// The invariants under random sequences of commands.

// The first broken invariant, empty when all hold.
std::string BrokenInvariant(int force) {
    const uint32_t lo = static_cast<uint32_t>(force) * UnitsPerForce, hi = lo + UnitsPerForce;
    // The end is taken from the force's last unit, so a free record below it is a gap that a
    // command failed to close.
    const uint32_t end = EndOfForceUnits(force);
    for (uint32_t u = lo; u < end; ++u)
        if (!IsUnitDefined(u)) return "record " + std::to_string(u) + " free below the last unit";
    // Walking the formations in order, each list from its start: numbers only grow, and a
    // formation's members are consecutive.
    int64_t last = -1;
    for (uint32_t f = 0; f < NoFormation; ++f) {
        const FormationRecord& r = *Formation(force, f);
        bool ended = false;
        int64_t previous = -1;
        for (uint32_t e : r.units) {
            // Empty slots may stand only at the end, so any number met after one is a hole.
            if (e == NoUnit) {
                ended = true;
                continue;
            }
            if (ended) return "formation " + std::to_string(f) + " has a hole in its list";
            if (e < lo || e >= hi || !IsUnitDefined(e))
                return "formation " + std::to_string(f) + " names " + std::to_string(e) + ", no unit of the force";
            if (static_cast<int64_t>(e) <= last)
                return "formation " + std::to_string(f) + " breaks the order at " + std::to_string(e);
            if (previous >= 0 && static_cast<int64_t>(e) != previous + 1)
                return "formation " + std::to_string(f) + " is split at " + std::to_string(e);
            previous = last = e;
        }
    }
    // Every unit on the map is met once, on its own hex, walking each stack from its top.
    std::vector<int> met(UnitCount, 0);
    // Covers the whole grid and not just the map, as a top left behind outside the extent would be
    // missed otherwise.
    for (int32_t x = 0; x < 300; ++x)
        for (int32_t y = 0; y < 300; ++y) {
            if (x > MapMaxX || y > MapMaxY) {
                // Reads the index itself, at x * MapGridSize + y, because this hex lies outside
                // the map.
                const int16_t top = UnitHexIndex[x * MapGridSize + y];
                if (top >= 0 && top < static_cast<int16_t>(NoUnit)) return "a unit on a hex off the map";
                continue;
            }
            int steps = 0;
            for (uint32_t v = HexTopUnit(x, y); v < NoUnit; v = UnitTable[v].NextInStack) {
                // A ring of links would never reach NoUnit, so the walk gives up at the thirteenth
                // unit.
                if (++steps > 12) return "the stack at " + std::to_string(x) + "," + std::to_string(y) + " loops";
                if (UnitTable[v].X != x || UnitTable[v].Y != y)
                    return "unit " + std::to_string(v) + " met on another hex than its own";
                ++met[v];
            }
        }
    for (uint32_t u = 0; u < static_cast<uint32_t>(UnitCount); ++u) {
        const bool on = UnitTable[u].X != NoHex;
        // A unit with a hex must be met exactly once and one without a hex not at all. This finds
        // units lost from their stack as well as those linked twice, in both forces.
        if (met[u] != (on ? 1 : 0))
            return "unit " + std::to_string(u) + (on ? " on the map met " : " off the map met ") +
                   std::to_string(met[u]) + " times";
        // Only units of the edited force are held to this: none of them is a part of another, so
        // each must be its own parent under its present number.
        if (u >= lo && u < end && UnitTable[u].PARENT != u) return "unit " + std::to_string(u) + " lost its parent";
    }
    return "";
}

// What each event names, by the tag in the name.
std::vector<std::string> EventTags() {
    // An event that names neither a unit nor a formation keeps an empty tag.
    std::vector<std::string> tags(EventCount);
    for (int32_t i = 0; i < EventCount; ++i) {
        const int32_t unit = EventUnitNumber(i);
        const int32_t v = EventTable[i].VALUE;
        if (unit != 4000 && unit >= 0 && unit < UnitCount)
            tags[i] = "unit " + UnitName(static_cast<uint32_t>(unit));
        else if (EventTable[i].EFFECT == 51 && v >= 0 && v < 2 * FormationsPerForce)
            tags[i] = "formation " + FormationName(static_cast<uint32_t>(v));
    }
    return tags;
}

// Numbers may change but names may not. If unit U7 moves from 7 to 6, its event must now hold 6
// and still read "unit U7".
std::string ChangedEvent(const std::vector<std::string>& before) {
    const std::vector<std::string> now = EventTags();
    for (int32_t i = 0; i < EventCount; ++i) {
        if (now[i] == before[i]) continue;
        // An event may lose what it named, since the command may have removed it; it may never
        // name something else instead.
        if (EventTable[i].VALUE == 4000) continue;
        return "event " + std::to_string(i) + " named " + before[i] + ", now " + now[i];
    }
    if (EventTable[40].VALUE != 2) return "the track number of effect 63 moved";
    return "";
}

TEST_F(OrderOfBattleEditsTest, RandomCommandsKeepTheOrderOfBattleWhole) {
    // The order must match the cases of the switch below, as the command number picks the text.
    static const char* const kCommands[] = {"cut formation", "copy formation", "paste formation", "duplicate",
                                            "delete", "cut or paste unit", "insert from file", "assign or unassign"};
    int carriedOut[8] = {};  // commands that changed something (took the snapshot)
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        ResetGameState();
        AppMode = ModeForceEditor;
        CurrentForce = 0;
        std::mt19937 rng(seed * 7919);
        BuildRandomForce(rng, 40 + static_cast<int>(seed) * 3);
        // The other force, on hexes of its own, must never change.
        for (int k = 0; k < 6; ++k)
            Unit("id=" + std::to_string(2000 + k) + " rifles=2 formation=0 at=11," + std::to_string(k));
        // The second half of the unit table is copied whole, free records included, so that a
        // record pushed over the border between the forces is noticed.
        const std::vector<UnitRecord> otherForce(UnitTable + 2000, UnitTable + 4000);
        const std::vector<FormationRecord> otherFormations(FormationTable + 400, FormationTable + 800);
        // Checked before the first command, so that a later failure can only come from a command.
        ASSERT_EQ(BrokenInvariant(0), "") << "seed " << seed << " before any command";
        int inserted = 0;
        for (int step = 0; step < 100; ++step) {
            const uint32_t end = EndOfForceUnits(0);
            // Deletions may empty the force, and a remainder by zero has to be avoided.
            const uint32_t r = end > 0 ? static_cast<uint32_t>(rng() % end) : 0;
            const int command = static_cast<int>(rng() % 8);
            const std::vector<std::string> tags = EventTags();
            // Leaves exactly one answer waiting, either add or create, and drops one that the step
            // before did not use.
            Headless().messageBoxAnswers.assign(1, 1 + static_cast<int>(rng() % 2));
            CurrentUnit = r;
            // Cleared so that the flag tells afterwards whether this command took a snapshot,
            // which marks it as carried out.
            UndoSnapshotValid = 0;
            const uint32_t g = FormationOfUnit(r);
            // For an unassigned unit the number is not that of a formation, so the first formation
            // is selected instead.
            SelectedFormation = g < NoFormation ? g : 0;
            switch (command) {
            case 0:
                // A second cut is refused while a formation waits, so a waiting one is pasted
                // here; otherwise this command would soon do nothing.
                if (CutFormationSlot < NoFormation)
                    PasteFormationAtUnit(r);
                else
                    CutFormationOfUnit(r);
                break;
            case 1: CopyFormation(); break;
            case 2:
                if (CutFormationUnitCount > 0)
                    PasteFormationAtUnit(r);
                else if (UnitCopyBufferFull)
                    PasteUnitFromBuffer(r);
                break;
            case 3: DuplicateCurrentUnit(); break;
            case 4: DeleteUnit(r); break;
            case 5:
                if (UnitCopyBufferFull)
                    PasteUnitFromBuffer(r);
                else
                    CutUnitToBuffer(r);
                break;
            case 6:
                // The file dialog delivers its unit in the same buffer that a cut uses, so the
                // step is left out while a cut unit waits.
                if (!UnitCopyBufferFull) {
                    UnitRecord fresh = UnitTable[r];
                    // A new number for each inserted unit keeps its name distinct from the others,
                    // which the event tags depend on.
                    std::snprintf(fresh.NAME, sizeof fresh.NAME, "N%d", inserted++);
                    fresh.X = static_cast<int32_t>(rng() % 10);
                    fresh.Y = static_cast<int32_t>(rng() % 10);
                    // A link from a file means nothing in this force. Were it kept, the stack walk
                    // in BrokenInvariant would run into the wrong records.
                    fresh.NextInStack = 1234;  // whatever the file held
                    UnitCopyBuffer = fresh;
                    Headless().unitFileAnswers.assign(1, 1);
                    OpenUnitFile();
                }
                break;
            default: ToggleUnitAssignment(r); break;
            }
            carriedOut[command] += UndoSnapshotValid;
            const std::string broken = BrokenInvariant(0);
            const std::string where = "seed " + std::to_string(seed) + " step " + std::to_string(step) + " after " +
                                      kCommands[command] + " at " + std::to_string(r);
            // Stops at the first broken step, since later commands would work on damaged tables
            // and hide which one did it.
            ASSERT_EQ(broken, "") << where;
            const std::string changed = ChangedEvent(tags);
            ASSERT_EQ(changed, "") << where;
            ASSERT_EQ(0, std::memcmp(otherForce.data(), UnitTable + 2000, 2000 * sizeof(UnitRecord))) << where;
            ASSERT_EQ(0, std::memcmp(otherFormations.data(), FormationTable + 400, 400 * sizeof(FormationRecord)));
        }
    }
    // Refused commands leave every invariant whole, so without this count the test could pass
    // while hardly anything was done.
    for (int c = 0; c < 8; ++c) EXPECT_GT(carriedOut[c], 5) << kCommands[c] << " was hardly ever carried out";
}

// ---------------------------------------------------------------------------------------------
// Commands

TEST_F(OrderOfBattleEditsTest, DeletingAUnitClosesItsListAndForgetsItsEvents) {
    LoadMapArt({"....", "...."});
    const uint32_t a = Unit("id=0 rifles=2 formation=0 name=A");
    const uint32_t b = Unit("id=1 rifles=2 formation=0 name=B at=1,1");
    const uint32_t c = Unit("id=2 rifles=2 formation=0 name=C at=1,1");  // on top of B
    Unit("id=3 rifles=2 formation=1 name=D");
    EventTable[0].EFFECT = 12;
    EventTable[0].VALUE = static_cast<int32_t>(b);
    EventTable[1].EFFECT = 12;
    EventTable[1].VALUE = static_cast<int32_t>(c);
    // Record 1 goes, so C moves from 2 to 1 and D from 3 to 2. Every reference checked below has
    // to follow.
    DeleteUnit(b);
    EXPECT_EQ(UnitName(1), "C");
    EXPECT_EQ(FormationTable[0].units[0], a);
    EXPECT_EQ(FormationTable[0].units[1], 1u);
    EXPECT_EQ(FormationTable[0].units[2], NoUnit);
    EXPECT_EQ(FormationTable[1].units[0], 2u);
    EXPECT_EQ(HexTopUnit(1, 1), 1u);
    // C lay on top of B, so its link must be cut and not renumbered.
    EXPECT_EQ(UnitTable[1].NextInStack, NoUnit);
    EXPECT_EQ(EventTable[0].VALUE, 4000) << "the deleted unit's event names none";
    EXPECT_EQ(EventTable[1].VALUE, 1);
    EXPECT_FALSE(IsRecordInUse(3)) << "the free records moved down too";
    EXPECT_EQ(UndoSnapshotValid, 1);
    EXPECT_EQ(Headless().calls["RefreshForceEditorScreen"], 1);
}

TEST_F(OrderOfBattleEditsTest, DuplicateListsTheCopyAfterItsSourceAndRefusesAFullFormation) {
    const uint32_t a = Unit("id=0 rifles=2 formation=0 name=Alpha");
    Unit("id=1 rifles=2 formation=0 name=Bravo");
    CurrentUnit = a;
    DuplicateCurrentUnit();
    // The copy takes the number after its source and becomes the current unit, while Bravo moves
    // from 1 to 2.
    EXPECT_EQ(CurrentUnit, 1u);
    EXPECT_EQ(UnitName(1), "Alpha+");
    EXPECT_EQ(UnitName(2), "Bravo");
    EXPECT_EQ(FormationTable[0].units[1], 1u);
    EXPECT_EQ(FormationTable[0].units[2], 2u);

    // 32 members: nothing happens.
    ResetGameState();
    AppMode = ModeForceEditor;
    // 32 members fill every slot of the formation, so the copy could not be listed next to its
    // source.
    for (int k = 0; k < 32; ++k) Unit("id=" + std::to_string(k) + " rifles=1 formation=0");
    const Tables before = Tables::Take();
    CurrentUnit = 5;
    DuplicateCurrentUnit();
    EXPECT_TRUE(before == Tables::Take());
    // A refused command must not replace the state that undo would bring back.
    EXPECT_EQ(UndoSnapshotValid, 0);
}

// Every record of force 0 in use: nothing may be inserted, since a record would be pushed into
// the other force or past 3999.
void FillForce(int force) {
    // One rifle line is enough to put a record in use, and each unit is its own parent as the
    // invariants ask.
    for (uint32_t u = static_cast<uint32_t>(force) * 2000; u < static_cast<uint32_t>(force) * 2000 + 2000; ++u) {
        UnitTable[u].EQUIPMENT[0] = {KitRifles, 1, 1};
        UnitTable[u].PARENT = u;
    }
}

TEST_F(OrderOfBattleEditsTest, InsertionsAreRefusedWhenTheForceIsFull) {
    FillForce(0);
    // Sixty formations of three take units 0 to 179. Unit 100 is therefore a member of one, while
    // 1999 is unassigned.
    for (uint32_t f = 0; f < 60; ++f)
        for (int k = 0; k < 3; ++k) FormationTable[f].units[k] = f * 3 + static_cast<uint32_t>(k);
    // A cut formation is set up by hand, in a slot beyond the sixty in use, so that the paste has
    // something to insert.
    CutFormationSlot = 70;
    CutFormationUnitCount = 2;
    CutFormationBuffer[0] = UnitTable[0];
    CutFormationBuffer[1] = UnitTable[1];
    UnitCopyBuffer = UnitTable[5];
    UnitCopyBufferFull = 1;
    UnitTable[2000].EQUIPMENT[0] = {KitRifles, 1, 1};  // the other force's first unit
    const Tables before = Tables::Take();
    // Two places are tried. After 1999 the copy itself would land in the other force at 2000; at
    // 100 all later records would move and the last would cross over.
    CurrentUnit = 1999;
    DuplicateCurrentUnit();
    CurrentUnit = 100;
    DuplicateCurrentUnit();
    InsertUnitFromBuffer(1999);
    InsertUnitFromBuffer(100);
    PasteFormationAtUnit(10);
    SelectedFormation = 2;
    CopyFormation();
    EXPECT_TRUE(before == Tables::Take());
    EXPECT_EQ(UnitCopyBufferFull, 1);
    // With one record free the unit goes in.
    DeleteUnit(1999);
    // The name counts from one, so record 1999 is the 2000th.
    EXPECT_EQ(UnitName(1999), "2000th Cadre") << "the freed last record";
    InsertUnitFromBuffer(100);
    EXPECT_EQ(UnitCopyBufferFull, 0);
    // The free last record took up the shift, so the other force's first unit is untouched.
    EXPECT_EQ(UnitTable[2000].EQUIPMENT[0].NUMBER, 1u);
}

TEST_F(OrderOfBattleEditsTest, ANewFormationNeedsAFreeOne) {
    // One unit in each formation uses up all 400, so unit 400 is left without one.
    for (uint32_t f = 0; f < NoFormation; ++f)
        Unit("id=" + std::to_string(f) + " rifles=1 formation=" + std::to_string(f));
    const uint32_t loose = Unit("id=400 rifles=1");
    const Tables before = Tables::Take();
    // Making a formation for a unit and copying one both need a free record; each must give up
    // before it changes anything.
    AssignOrCreateFormation(loose, true);
    SelectedFormation = 7;
    CopyFormation();
    EXPECT_TRUE(before == Tables::Take()) << "formation 400 does not exist";
    EXPECT_EQ(FormationOfUnit(loose), NoFormation);
}

TEST_F(OrderOfBattleEditsTest, CutAndPasteBackRestoresTheFormationWithMarkedCopies) {
    LoadMapArt({"....", "...."});
    Unit("id=0 rifles=1 formation=0 name=A0");
    Unit("id=1 rifles=1 formation=1 name=B0 at=2,1");
    Unit("id=2 rifles=1 formation=1 name=Sixteen_letters_");
    Unit("id=3 rifles=1 formation=2 name=C0");
    std::snprintf(FormationTable[1].name, FormationNameBytes, "Bees");
    EventTable[0].EFFECT = 51;
    EventTable[0].VALUE = 2;  // the formation "C"
    EventTable[1].EFFECT = 51;
    EventTable[1].VALUE = 1;
    CurrentUnit = 1;
    SelectedFormation = 1;
    // The two units of formation 1 go, so C0 moves from 3 to 1 and its formation from 2 to 1. The
    // cut formation's record is kept in CutFormationSlot, and its event points there meanwhile.
    CutFormation();
    EXPECT_EQ(CutFormationUnitCount, 2);
    EXPECT_EQ(UnitName(1), "C0");
    EXPECT_EQ(HexTopUnit(2, 1), NoUnit);
    EXPECT_EQ(FormationTable[1].units[0], 1u) << "C's formation moved into the emptied place";
    EXPECT_EQ(FormationName(CutFormationSlot), "Bees");
    EXPECT_EQ(EventTable[0].VALUE, 1) << "the event follows formation C";
    EXPECT_EQ(EventTable[1].VALUE, static_cast<int32_t>(CutFormationSlot));
    EXPECT_TRUE(Headless().menuItemEnabled[Command::PasteFormation]);
    EXPECT_EQ(CurrentUnit, 0u) << "the old unit went: the force's first number";

    // Paste at C: the units come back before it, in the formation's own record.
    SelectedFormation = 1;
    PasteFormation();
    EXPECT_EQ(UnitName(1), "B0+");
    EXPECT_EQ(UnitName(2), "Sixteen_letters_") << "no room for a mark";
    EXPECT_EQ(UnitName(3), "C0");
    EXPECT_EQ(FormationName(1), "Bees");
    EXPECT_EQ(FormationTable[1].units[0], 1u);
    EXPECT_EQ(FormationTable[1].units[1], 2u);
    EXPECT_EQ(EventTable[1].VALUE, 1);
    EXPECT_EQ(EventTable[0].VALUE, 2);
    // B0 stood on 2,1 before the cut; a pasted formation comes back off the map.
    EXPECT_EQ(UnitTable[1].X, NoHex);
    // An empty slot is what allows the next cut.
    EXPECT_EQ(CutFormationSlot, NoFormation);
}

TEST_F(OrderOfBattleEditsTest, ASecondCutWaitsForThePaste) {
    Unit("id=0 rifles=1 formation=0");
    Unit("id=1 rifles=1 formation=1");
    CutFormationOfUnit(0);
    ASSERT_EQ(CutFormationUnitCount, 1);
    const UnitRecord first = CutFormationBuffer[0];
    // The buffer holds only one formation, and a second cut would overwrite units that exist
    // nowhere else.
    CutFormationOfUnit(0);  // formation of the unit now at 0
    EXPECT_EQ(0, std::memcmp(&first, &CutFormationBuffer[0], sizeof first));
    EXPECT_TRUE(IsUnitDefined(0));
}

TEST_F(OrderOfBattleEditsTest, PastedUnitReturnsToItsHexWhenItMayElseLeavesTheMap) {
    LoadMapArt({"..W.", "...."});
    Unit("id=0 rifles=1 formation=0");
    const uint32_t b = Unit("id=1 rifles=1 formation=0 name=Mover at=1,1");
    Unit("id=2 rifles=1 formation=0 at=1,1");
    CutUnitToBuffer(b);
    EXPECT_EQ(UnitCopyBufferFull, 1);
    // The unit that shared the hex moved from 2 to 1, and the hex's top follows it.
    EXPECT_EQ(HexTopUnit(1, 1), 1u);
    PasteUnitFromBuffer(1);
    EXPECT_EQ(UnitName(1), "Mover");
    EXPECT_EQ(CurrentUnit, 1u);
    EXPECT_EQ(HexTopUnit(1, 1), 1u) << "back on its hex, on top";
    // Pasting at 1 pushes the other unit back to 2, and the returning unit is laid on top of it.
    EXPECT_EQ(UnitTable[1].NextInStack, 2u);
    EXPECT_EQ(FormationTable[0].units[1], 1u);
    EXPECT_EQ(FormationTable[0].units[2], 2u);
    EXPECT_EQ(UnitCopyBufferFull, 0);

    // A buffered unit whose hex it may not enter (deep water) comes in off the map.
    UnitCopyBuffer = UnitTable[0];
    // This is the "W" in the first row of the map. The link of 7 is left over and must not be
    // taken into the stack.
    UnitCopyBuffer.X = 2;
    UnitCopyBuffer.Y = 0;
    UnitCopyBuffer.NextInStack = 7;
    UnitCopyBuffer.STATUS = StatusMobile;
    Headless().unitFileAnswers.push_back(1);
    CurrentUnit = 0;
    OpenUnitFile();
    EXPECT_EQ(UnitTable[0].X, NoHex);
    EXPECT_EQ(UnitTable[0].NextInStack, NoUnit);
    EXPECT_EQ(UnitTable[0].STATUS, StatusArrivesOnTurn);
    EXPECT_EQ(UnitTable[0].PARENT, 0u);
    // The unit went in at 0, so Mover, the top of this stack, moved from 1 to 2.
    EXPECT_EQ(HexTopUnit(1, 1), 2u) << "the stack followed the insertion";
}

TEST_F(OrderOfBattleEditsTest, OpenUnitKeepsACutUnitWaiting) {
    Unit("id=0 rifles=1 name=Kept");
    Unit("id=1 rifles=1 name=Other");
    CutUnitToBuffer(0);
    ASSERT_EQ(UnitCopyBufferFull, 1);
    Headless().unitFileAnswers.push_back(0);  // the dialog was cancelled
    OpenUnitFile();
    EXPECT_EQ(UnitCopyBufferFull, 1);
    EXPECT_STREQ(UnitCopyBuffer.NAME, "Kept");
}

TEST_F(OrderOfBattleEditsTest, FormationSlotOfAnUnlistedUnitWarns) {
    const uint32_t listed = Unit("id=0 rifles=1 formation=3");
    const uint32_t loose = Unit("id=1 rifles=1");
    EXPECT_EQ(FormationSlotOfUnit(listed), 0u);
    EXPECT_TRUE(Headless().messageBoxes.empty());
    // One past the last slot, 31, so callers can tell it from a real place in the list.
    EXPECT_EQ(FormationSlotOfUnit(loose), 32u);
    ASSERT_EQ(Headless().messageBoxes.size(), 1u);
    EXPECT_EQ(Headless().messageBoxes[0].title, "WARNING");
    EXPECT_EQ(Headless().messageBoxes[0].text, "get_unitlist_slot");
    EXPECT_EQ(Headless().messageBoxes[0].labels[0], "ERROR 0");
}

TEST_F(OrderOfBattleEditsTest, AssignAddsToTheFormationBeforeOrMakesANewOne) {
    Unit("id=0 rifles=1 formation=0 name=A");
    Unit("id=1 rifles=1 name=B");
    Unit("id=2 rifles=1 name=C");
    Unit("id=3 rifles=1 formation=1 name=D");
    std::snprintf(FormationTable[0].name, FormationNameBytes, "First Rifles");
    // Answer 1 adds the unit to the formation before it and 2 makes a new one.
    Headless().messageBoxAnswers.push_back(1);
    ToggleUnitAssignment(1);
    ASSERT_EQ(Headless().messageBoxes.size(), 1u);
    EXPECT_EQ(Headless().messageBoxes[0].title, "Add or Create?");
    EXPECT_EQ(Headless().messageBoxes[0].labels[0], "First Rifles");
    EXPECT_EQ(Headless().messageBoxes[0].labels[1], "New formation");
    EXPECT_EQ(FormationTable[0].units[1], 1u);
    EXPECT_EQ(FormationTable[0].units[2], 2u) << "the unassigned unit after it goes along";
    EXPECT_EQ(FormationTable[0].units[3], NoUnit);

    // Unassigned, the middle one goes after the formation's members, which close up.
    EventTable[0].EFFECT = 12;
    EventTable[0].VALUE = 1;
    // A and C must stay consecutive once B leaves the list, so B and C change places: C becomes 1
    // and B becomes 2.
    ToggleUnitAssignment(1);
    EXPECT_EQ(UnitName(1), "C");
    EXPECT_EQ(UnitName(2), "B");
    EXPECT_EQ(FormationOfUnit(2), NoFormation);
    EXPECT_EQ(FormationTable[0].units[1], 1u);
    EXPECT_EQ(FormationTable[0].units[2], NoUnit);
    EXPECT_EQ(EventTable[0].VALUE, 2) << "the event follows B";
    // A new formation of it sorts between the others.
    Headless().messageBoxAnswers.push_back(2);
    // B stands at 2, between A's formation and D's. Its new formation therefore has to become 1
    // and D's moves to 2, as formations are kept in the order of their units.
    ToggleUnitAssignment(2);
    EXPECT_EQ(FormationOfUnit(2), 1u);
    EXPECT_EQ(FormationOfUnit(3), 2u);
    EXPECT_EQ(FormationName(1), "3rd Formation") << "reset when it was taken as formation 2";
    EXPECT_EQ(SelectedFormation, 1u);
}

TEST_F(OrderOfBattleEditsTest, DividedUnitsBlockTheRestructuring) {
    Unit("id=0 rifles=1 formation=0");
    // Status 24 marks this unit as part of a divided one. It blocks the whole force: unit 2 is in
    // no formation and still cannot be cut.
    Unit("id=1 rifles=1 formation=0 status=24");
    Unit("id=2 rifles=1");
    const Tables before = Tables::Take();
    DeleteUnit(0);
    CurrentUnit = 0;
    DuplicateCurrentUnit();
    CutUnitToBuffer(2);
    ToggleUnitAssignment(2);
    CopyFormation();
    EXPECT_TRUE(before == Tables::Take());
    // Five commands, five boxes: each one refuses by itself and says so.
    EXPECT_EQ(Headless().messageBoxes.size(), 5u);
    EXPECT_EQ(Headless().messageBoxes[0].title, "DIVIDED UNITS");
}

TEST_F(OrderOfBattleEditsTest, EquipmentCountsRemoveSlotsAndTheLastItemTheUnit) {
    CurrentUnit = Unit("id=0 rifles=5 trucks=2 name=Kept");
    Unit("id=1 rifles=1 name=Next");
    // A count set on an existing slot keeps it.
    Headless().numberAnswers.push_back(0);
    EditEquipmentCount(1, false);
    EXPECT_EQ(UnitTable[0].EQUIPMENT[1].ItemId == KitTrucks || UnitTable[0].EQUIPMENT[0].ItemId == KitTrucks, true);
    EXPECT_EQ(Headless().entryPrompts.back(), "Please enter a number using the keyboard.");
    // A new item typed as 0: its slot goes.
    Headless().numberAnswers.push_back(0);
    AddEquipmentToUnit(KitTanks);
    for (const EquipmentSlot& s : UnitTable[0].EQUIPMENT) EXPECT_NE(s.ItemId, KitTanks);
    // A new item with a count: authorised as typed.
    Headless().numberAnswers.push_back(4);
    AddEquipmentToUnit(KitMortars);
    bool found = false;
    for (const EquipmentSlot& s : UnitTable[0].EQUIPMENT)
        if (s.ItemId == KitMortars) found = s.NUMBER == 4 && s.MAX == 4;
    EXPECT_TRUE(found);
    // Each item added again and typed as 0 loses its slot; the last one takes the unit along.
    for (uint32_t item : {KitRifles, KitTrucks}) {
        Headless().numberAnswers.push_back(0);
        AddEquipmentToUnit(item);
    }
    EXPECT_EQ(UnitName(0), "Kept");
    EXPECT_EQ(UnitTable[0].EQUIPMENT[0].ItemId, KitMortars);
    EXPECT_EQ(UnitTable[0].EQUIPMENT[1].ItemId, 0u);
    Headless().numberAnswers.push_back(0);
    AddEquipmentToUnit(KitMortars);
    // A unit without equipment cannot stay, so its record is deleted and the next unit moves into
    // place 0.
    EXPECT_EQ(UnitName(0), "Next");
    EXPECT_EQ(CurrentUnit, 0u);
}

TEST_F(OrderOfBattleEditsTest, ItemsThatMayNotJoinAndFullUnits) {
    CurrentUnit = Unit("id=0 type=10 rifles=5");
    AddEquipmentToUnit(KitPatrolBoats);
    ASSERT_EQ(Headless().messageBoxes.size(), 1u);
    EXPECT_EQ(Headless().messageBoxes[0].title, "Not Compatible");
    AddEquipmentToUnit(KitCategory);  // a category row
    AddEquipmentToUnit(2018);
    // None of the three items gets as far as the entry box, so no typed count is left without a
    // slot.
    EXPECT_EQ(Headless().calls["NumberEntryBox"], 0);
    // Every slot holds another item: nothing is added, nothing asked.
    for (int s = 0; s < UnitSlotCount; ++s) UnitTable[0].EQUIPMENT[s] = {KitRifles, 1, 1};
    UnitTable[0].EQUIPMENT[23] = {KitTrucks, 1, 1};
    const UnitRecord before = UnitTable[0];
    AddEquipmentToUnit(KitTanks);
    EXPECT_EQ(0, std::memcmp(&before, &UnitTable[0], sizeof before));
    EXPECT_EQ(Headless().calls["NumberEntryBox"], 0);
}

TEST_F(OrderOfBattleEditsTest, EquipmentCopyAndPaste) {
    const uint32_t a = Unit("id=0 rifles=5 trucks=2");
    const uint32_t b = Unit("id=1 tanks=3");
    CurrentUnit = a;
    CopyUnitEquipmentToBuffer();
    ASSERT_EQ(EquipmentCopyBufferFull, 1);
    EXPECT_EQ(Headless().messageBoxes.back().text, "Unit equipment|has been copied|to buffer.");
    CurrentUnit = b;
    PasteUnitEquipmentFromBuffer();
    // The paste replaces all the slots and does not add to them, so the tanks unit b held are
    // gone.
    EXPECT_EQ(0, std::memcmp(UnitTable[a].EQUIPMENT, UnitTable[b].EQUIPMENT, sizeof UnitTable[a].EQUIPMENT));
    EXPECT_EQ(UndoSnapshotValid, 0) << "the paste takes no snapshot";
}

// The records past the table's last entry are blank (their name is text 0): no command gives a
// unit one of them. Each way an item id reaches a unit in the force editor, offered a blank
// record: the units keep only the items the table defines, a unit with nothing else to hold is
// not made, and a line left out of what a buffer brings in (filled before another database was
// read) is told.
TEST_F(OrderOfBattleEditsTest, NoCommandGivesAUnitAnItemTheTableDoesNotDefine) {
    const uint32_t blank = KitItemCount + 3;  // a record the kit's table leaves empty
    // The two tests must differ for this record: its number is in the usable range, yet the table
    // holds no item there. A command that checks only the range would let it through.
    ASSERT_TRUE(IsUsableItem(blank));
    ASSERT_FALSE(IsDefinedItem(blank));
    struct Case {
        const char* path;
        // The cases are plain function pointers made from lambdas without captures, so the blank
        // record's number is passed in.
        void (*offer)(uint32_t blank);
        const char* atZero;  // the unit at the force's first number afterwards
        int told;            // boxes telling the lines left out
    } cases[] = {
        {"add from the systems list", [](uint32_t b) { AddEquipmentToUnit(b); }, "Taker", 0},
        {"equipment paste",
         [](uint32_t b) {
             // One real line stays beside the blank one, to show that only the blank line is left
             // out and the rest is still pasted.
             std::memcpy(EquipmentCopyBuffer, UnitTable[1].EQUIPMENT, sizeof EquipmentCopyBuffer);
             EquipmentCopyBuffer[1] = {b, 4, 4};
             EquipmentCopyBufferFull = 1;
             PasteUnitEquipmentFromBuffer();
         },
         "Taker", 1},
        {"unit paste",
         [](uint32_t b) {
             // The rifles line gives the unit something to hold, so it is made at 0 and pushes
             // Taker to 1.
             UnitCopyBuffer = UnitTable[1];
             UnitCopyBuffer.EQUIPMENT[1] = {b, 2, 2};
             UnitCopyBufferFull = 1;
             PasteUnitFromBuffer(0);
         },
         "Source", 1},
        {"unit file",
         [](uint32_t b) {
             UnitCopyBuffer = UnitTable[1];
             UnitCopyBuffer.EQUIPMENT[1] = {b, 2, 2};
             Headless().unitFileAnswers.push_back(1);
             OpenUnitFile();
         },
         "Source", 1},
        {"formation paste",
         [](uint32_t b) {
             // The buffer is filled by hand as a cut would leave it. The "+" in the expected name
             // is the mark a pasted formation's units get.
             CutFormationSlot = 70;
             CutFormationUnitCount = 1;
             CutFormationBuffer[0] = UnitTable[1];
             CutFormationBuffer[0].EQUIPMENT[1] = {b, 2, 2};
             PasteFormationAtUnit(0);
         },
         "Source+", 1},
        {"equipment paste of nothing but a blank record",
         [](uint32_t b) {
             // With nothing left to paste, the unit must keep its own equipment; emptied, it would
             // be a unit that holds nothing.
             for (EquipmentSlot& slot : EquipmentCopyBuffer) slot = {0, 0, 0};
             EquipmentCopyBuffer[0] = {b, 4, 4};
             EquipmentCopyBufferFull = 1;
             PasteUnitEquipmentFromBuffer();
         },
         "Taker", 1},
        {"unit paste of nothing but a blank record",
         [](uint32_t b) {
             UnitCopyBuffer = UnitTable[1];
             // Once the blank line is dropped the unit has no equipment at all, so it is not
             // inserted and Taker stays at 0.
             for (EquipmentSlot& slot : UnitCopyBuffer.EQUIPMENT) slot = {0, 0, 0};
             UnitCopyBuffer.EQUIPMENT[0] = {b, 2, 2};
             UnitCopyBufferFull = 1;
             PasteUnitFromBuffer(0);
         },
         "Taker", 1},
        {"formation paste of nothing but a blank record",
         [](uint32_t b) {
             CutFormationSlot = 70;
             CutFormationUnitCount = 1;
             CutFormationBuffer[0] = UnitTable[1];
             for (EquipmentSlot& slot : CutFormationBuffer[0].EQUIPMENT) slot = {0, 0, 0};
             CutFormationBuffer[0].EQUIPMENT[0] = {b, 2, 2};
             PasteFormationAtUnit(0);
             // Nothing waits to be pasted any more: the next cut may be made.
             EXPECT_EQ(CutFormationSlot, NoFormation);
         },
         "Taker", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Clears the buffers and tables the case before has filled, so that no case depends on the
        // order.
        ResetGameState();
        AppMode = ModeForceEditor;
        CurrentForce = 0;
        CurrentUnit = Unit("id=0 type=10 rifles=5 trucks=2 name=Taker");
        Unit("id=1 type=10 rifles=3 name=Source");
        const int asked = Headless().calls["NumberEntryBox"];
        Headless().messageBoxes.clear();
        c.offer(blank);
        EXPECT_EQ(Headless().calls["NumberEntryBox"], asked) << "no count is asked for a blank record";
        EXPECT_EQ(static_cast<int>(Headless().messageBoxes.size()), c.told);
        for (const HeadlessMessageBox& box : Headless().messageBoxes) {
            EXPECT_EQ(box.title, "Values replaced");
            // The number in brackets counts the lines left out, one in each of these cases.
            EXPECT_NE(box.text.find("EQUIPMENT (1)"), std::string::npos) << box.text;
        }
        // All the force's records are searched, because an insertion may have moved a unit away
        // from the place it was put.
        for (uint32_t u = 0; u < 2000; ++u)
            for (const EquipmentSlot& slot : UnitTable[u].EQUIPMENT)
                EXPECT_FALSE(IsUsableItem(slot.ItemId) && !IsDefinedItem(slot.ItemId)) << "unit " << u;
        EXPECT_EQ(UnitName(0), c.atZero);
        // Whatever was refused, place 0 must still hold a real unit.
        EXPECT_TRUE(IsRecordInUse(0));
    }
}

}  // namespace
