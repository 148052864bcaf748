// Arrivals and their placement search, withdrawals shown in advance and the expected
// reinforcements list.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <set>
#include <string>

#include "engine/turn/EventTriggers.h"
#include "engine/turn/Reinforcements.h"
#include "engine/turn/Supply.h"
#include "state/SavedGameValues.h"
#include "state/Calendar.h"
#include "state/EquipmentTable.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "state/UnitTable.h"
#include "tests/engine/turn/EventTestSupport.h"

namespace {

// Sets up units waiting off the map, runs ArriveReinforcements or BuildExpectedReinforcements and
// reads the result from the global unit table, hexes and list. Arrival tests follow a unit from
// its due entry through the ring search around its destination to a hex, or see it keep waiting.
// List tests follow entries and scheduled withdrawal events into one list sorted by ENTRY, and
// then into row texts. Turns are stored from 0 and shown from 1. The random test checks
// FindArrivalHex against a plain square scan, so both must agree on order as well as on fitness.
class ReinforcementsTest : public EventRulesTest {
protected:
    // A unit off the map, due by its ENTRY (a turn, or an event for status 2), bound for (x, y).
    static uint32_t AddArrival(const std::string& desc, uint32_t entry, int32_t x, int32_t y) {
        const uint32_t u = AddUnit(desc);
        UnitTable[u].ENTRY = entry;
        UnitTable[u].GOINGTOX = x;
        UnitTable[u].GOINGTOY = y;
        return u;
    }
};

// Bit expected on a unit that has just arrived, along with the spent action and supply bits.
constexpr uint32_t CharArrived = 1u << 20;

// The search as the rule states it: every square from ring 0 outwards, inner hexes tested again.
bool LiteralSquareSearch(int32_t ty, int force, int32_t tx, uint32_t unit, int32_t radius, bool edgeOnly,
                         bool deepWaterOnly, bool suppliedLand, int32_t& fx, int32_t& fy) {
    // The order decides the answer: the smallest k wins, then the smallest x, then the smallest y.
    // Squares may reach past the map, so IsArrivalHexFit also has to turn down coordinates such as
    // -3.
    for (int32_t k = 0; k <= radius; ++k)
        for (int32_t x = tx - k; x <= tx + k; ++x)
            for (int32_t y = ty - k; y <= ty + k; ++y)
                if (IsArrivalHexFit(x, y, k, force, unit, edgeOnly, deepWaterOnly, suppliedLand)) {
                    // The outputs are written only on a find; after a failed search they keep the
                    // caller's values.
                    fx = x;
                    fy = y;
                    return true;
                }
    return false;
}

TEST_F(ReinforcementsTest, RingSearchFindsTheSameHexAsTheSquareSearch) {
    // A fixed seed with a plain modulo gives the same maps and targets on every run and with every
    // standard library, so a failing case can be repeated. Adding or moving a call to below
    // changes all cases after it.
    std::mt19937 rng(20261212);
    auto below = [&](int n) { return static_cast<int32_t>(rng() % static_cast<uint32_t>(n)); };
    int found = 0, cases = 0;
    for (int map = 0; map < 12; ++map) {
        SetUp();
        LoadRandomMap(static_cast<uint32_t>(1000 + map), 24, 20);
        for (int32_t x = 0; x <= MapMaxX; ++x)
            for (int32_t y = 0; y <= MapMaxY; ++y) {
                HexRecord& h = Hex(x, y);
                // Bit 0 names the owner: about a third of the hexes go to force 1 and the rest to
                // force 0, whose units do the searching.
                h.GroundBits = static_cast<uint8_t>((h.GroundBits & ~1) | (below(3) == 0 ? 1 : 0));
                if (below(8) == 0) h.ChangeBits |= static_cast<uint8_t>(below(2) ? 0x08 : 0x10);
                if (below(3) == 0) h.SideBits |= SideInSupply0;
                // A hex with extra distance is not for a supplied-land arrival, so this matters
                // when supplied is drawn below.
                if (below(10) == 0) h.ExtraDistance = 1;
                if (below(25) == 0) h.HexFlags |= HexNonPlayable;
            }
        // Some stacks of the enemy and full stacks of the force in the way.
        for (int i = 0; i < 30; ++i) {
            const int force = below(2);
            const int32_t x = below(24), y = below(20);
            AddUnit("force=" + std::to_string(force) + " type=10 rifles=3 at=" + std::to_string(x) + "," +
                    std::to_string(y));
        }
        // Foot, boat, aircraft and vehicle equipment are mixed so that the comparison is not
        // limited to one kind of unit.
        const char* kinds[] = {"type=10 rifles=5", "type=111 rifles=5", "type=65 boats=2", "type=41 fighters=4",
                               "type=10 tanks=3 trucks=2"};
        for (int u = 0; u < 8; ++u) {
            const uint32_t unit = AddUnit(std::string("force=0 ") + kinds[below(5)]);
            for (int t = 0; t < 6; ++t) {
                // Targets run from three hexes before the map to three past it, x from -3 to 26 on
                // a width of 24, so rings are also cut by the edges. Radius 0 tests the target
                // alone.
                const int32_t tx = below(30) - 3, ty = below(26) - 3, radius = below(12);
                const bool edge = below(3) == 0, deep = below(4) == 0, supplied = below(3) == 0;
                // The two pairs start with different values, so a search that reports a find
                // without writing its hex cannot match the other by accident.
                int32_t ax = -1, ay = -1, bx = -2, by = -2;
                const bool a = FindArrivalHex(ty, 0, tx, unit, radius, edge, deep, supplied, ax, ay);
                const bool b = LiteralSquareSearch(ty, 0, tx, unit, radius, edge, deep, supplied, bx, by);
                ++cases;
                ASSERT_EQ(a, b) << "map " << map << " target " << tx << "," << ty << " r " << radius;
                if (a) {
                    ++found;
                    ASSERT_EQ(ax, bx);
                    ASSERT_EQ(ay, by);
                }
            }
        }
    }
    // Two searches that always fail would agree too. Of the 12 x 8 x 6 = 576 cases, more than 115
    // must find a hex and at least one must not.
    EXPECT_GT(found, cases / 5) << "the cases should find hexes often enough to compare";
    EXPECT_LT(found, cases) << "and fail sometimes";
}

TEST_F(ReinforcementsTest, ArrivalOnACrowdedEdgeTakesTheNextFreeEdgeHex) {
    OwnAll(1);  // edge arrivals need not own the hex
    // Column 0 rows 3..5: enemy at (0,4), a full stack of the force at (0,3).
    for (int i = 0; i < 9; ++i) AddUnit("force=0 type=10 rifles=1 at=0,3");
    AddUnit("force=1 type=10 rifles=1 at=0,4");
    // The destination in column 0 makes this an edge arrival, and entry 0 makes it due at once.
    const uint32_t u = AddArrival("force=0 type=10 rifles=5 status=1", 0, 0, 4);
    ArriveReinforcements();
    // Ring 0 (0,4) enemy; ring 1 scans x -1..1: (0,3) full, (0,4) enemy, (0,5) free edge hex.
    EXPECT_EQ(UnitTable[u].X, 0);
    EXPECT_EQ(UnitTable[u].Y, 5);
    EXPECT_EQ(UnitTable[u].STATUS, StatusMobile);
    // Arrival clears the schedule: 999 replaces the due turn 0, and the destination is reset to
    // NoHex.
    EXPECT_EQ(UnitTable[u].ENTRY, 999u);
    EXPECT_EQ(UnitTable[u].GOINGTOX, NoHex);
    EXPECT_EQ(UnitTable[u].CHARACTERISTICS & (CharActionSpent | CharInSupply | CharArrived),
              CharActionSpent | CharInSupply | CharArrived);
    EXPECT_EQ(HexTopUnit(0, 5), u);
    EXPECT_EQ(Hex(0, 5).GroundBits & 1, 0) << "the hex becomes the force's";
    // The notice is raised per force, so the other force's flag has to stay down.
    EXPECT_EQ(ReinforcementNoticeFlag[0], 1);
    EXPECT_EQ(ReinforcementNoticeFlag[1], 0);
}

TEST_F(ReinforcementsTest, EnemyHeldArrivalHexKeepsAGroundUnitWaiting) {
    OwnAll(1);
    // The hexes around (5,5) are the enemy's as well, so searching further out gives this inland
    // arrival nothing.
    const uint32_t u = AddArrival("force=0 type=10 rifles=5 status=1", 0, 5, 5);
    ArriveReinforcements();
    EXPECT_EQ(UnitTable[u].X, NoHex);
    EXPECT_EQ(UnitTable[u].STATUS, StatusArrivesOnTurn);
    EXPECT_EQ(ReinforcementNoticeFlag[0], 0);
    // Only the destination changes hands. The unit was due on turn 0 and is tried again on turn 1,
    // so a missed entry turn does not lose it.
    Hex(5, 5).GroundBits &= ~1;
    Calendar.currentTurn = 1;
    ArriveReinforcements();
    EXPECT_EQ(UnitTable[u].X, 5);
    EXPECT_EQ(UnitTable[u].Y, 5);
}

TEST_F(ReinforcementsTest, ReconstitutedUnitSearchesSuppliedOwnLand) {
    OwnAll(1);
    // Force 0 holds and supplies (7,5) and (8,5); (7,5) is two rings out in the scan's order first.
    for (auto [x, y] : {std::pair{7, 5}, std::pair{8, 5}, std::pair{5, 8}}) {
        Hex(x, y).GroundBits &= ~1;
        Hex(x, y).SideBits |= SideInSupply0;
    }
    Hex(5, 8).ExtraDistance = 2;  // not for a supplied-land arrival
    const uint32_t u = AddArrival("force=0 type=10 rifles=5 status=1", 0, 5, 5);
    // This characteristic marks a reconstituted unit. Its target (5,5) is enemy land, so it goes
    // to (7,5) in ring 2, ahead of (8,5) in ring 3.
    UnitTable[u].CHARACTERISTICS |= CharNoAirDrop;
    ArriveReinforcements();
    EXPECT_EQ(UnitTable[u].X, 7);
    EXPECT_EQ(UnitTable[u].Y, 5);
}

TEST_F(ReinforcementsTest, CarrierAircraftLookForAShipFirstThenAnyBase) {
    LoadMapArt({"WWWWW", "W...W", "W.@.W", "W...W", "WWWWW"});
    OwnAll(0);
    // The flag sits on the equipment, not on the unit, so both fighter units below count as
    // carrier aircraft.
    EquipmentTable[KitFighters].Flags1 |= EqCarrierBased;
    const uint32_t heli = AddArrival("force=0 type=41 fighters=4 status=1", 0, 2, 2);
    // No ship at sea: the airfield takes it on the second search.
    ArriveReinforcements();
    EXPECT_EQ(UnitTable[heli].X, 2);
    EXPECT_EQ(UnitTable[heli].Y, 2);
    // With a carrier at (4,4) the next one lands on it.
    AddUnit("force=0 type=77 flightdecks=2 at=4,4");
    // The airfield at (2,2) is the target itself, in ring 0, and the ship is in ring 2. The ship
    // still wins, because the search for ships is finished before other bases are considered.
    const uint32_t second = AddArrival("force=0 type=41 fighters=4 status=1", 0, 2, 2);
    ArriveReinforcements();
    EXPECT_EQ(UnitTable[second].X, 4);
    EXPECT_EQ(UnitTable[second].Y, 4);
}

TEST_F(ReinforcementsTest, EventArrivalsComeOnceTheirEventFired) {
    OwnAll(0);
    SetEvent(6, Ev().trigger(14).value(99).effect(11).state(4));
    // With status 2 ENTRY is an index into EventTable, not a turn.
    const uint32_t u = AddArrival("force=0 type=10 rifles=5 status=2", 6, 3, 3);
    const uint32_t bad = AddArrival("force=0 type=10 rifles=5 status=2", 5000, 3, 3);  // names no event
    Calendar.currentTurn = 4;
    ArriveReinforcements();
    EXPECT_EQ(UnitTable[u].STATUS, StatusArrivesOnEvent);
    // The state is set directly, so the test depends on the fired state alone and not on how
    // triggers are checked.
    EventTable[6].state = EventFired;
    ArriveReinforcements();
    EXPECT_EQ(UnitTable[u].STATUS, StatusMobile);
    EXPECT_EQ(UnitTable[u].X, 3);
    // Index 5000 must neither be looked up as an event nor be read as a turn; the unit just goes
    // on waiting.
    EXPECT_EQ(UnitTable[bad].STATUS, StatusArrivesOnEvent);
    EXPECT_EQ(UnitTable[bad].X, NoHex);
}

TEST_F(ReinforcementsTest, ExpectedListShowsArrivalsAndScheduledWithdrawalsOnce) {
    Calendar.lastTurn = 5;
    Calendar.currentTurn = 1;
    CurrentForce = 0;
    auto arriving = [](uint32_t entry) {
        const uint32_t u = AddUnit("force=0 type=10 rifles=5 status=1");
        UnitTable[u].ENTRY = entry;
        return u;
    };
    // With the last turn at 5, entry 15 is still listed and 16 is left out while the scenario
    // runs.
    const uint32_t soon = arriving(3), late = arriving(15), tooLate = arriving(16);
    const uint32_t leaving = AddUnit("force=0 type=10 rifles=5 at=2,2");
    const uint32_t army1 = AddUnit("force=0 type=10 rifles=5 at=3,3");
    const uint32_t army2 = AddUnit("force=0 type=10 rifles=5 at=4,3");
    const uint32_t enemyArmy = AddUnit("force=1 type=10 rifles=5 at=8,8");
    // Effect 36 below names army1 only, yet army2 is expected with it because both carry the same
    // icon word. The enemy unit shares the word too, which shows that the match stays within one
    // force.
    UnitTable[army1].IconWord = UnitTable[army2].IconWord = UnitTable[enemyArmy].IconWord = TypeInfantry + 128 * 2;
    AddUnit("force=1 type=10 rifles=5 status=1");  // the other force's arrival
    SetEvent(0, Ev().trigger(3).effect(12).value(static_cast<int32_t>(leaving)).turn(4));
    SetEvent(1, Ev().trigger(3).effect(64).value(static_cast<int32_t>(leaving)).turn(4));  // the same unit
    SetEvent(2, Ev().trigger(3).effect(36).value(static_cast<int32_t>(army1)).turn(2));
    // If this event counted, army1 would be due on turn 0 instead of 2.
    SetEvent(3, Ev().trigger(14).effect(12).value(static_cast<int32_t>(army1)).turn(0));  // not a Turn event
    // A negative value names no unit and must add no row.
    SetEvent(4, Ev().trigger(3).effect(12).value(-7).turn(0));
    BuildExpectedReinforcements();
    ASSERT_EQ(ExpectedReinforcementCount, 5);
    // Sorted by turn: 2, 2, 3, 4, 15. Building the list writes a withdrawal's event turn into the
    // unit's ENTRY, which is why the leaving unit holds 4 afterwards.
    const uint32_t expected[5] = {army1, army2, soon, leaving, late};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ExpectedReinforcementList[i], expected[i]) << i;
    // NoUnit marks the end of the list.
    EXPECT_EQ(ExpectedReinforcementList[5], NoUnit);
    EXPECT_EQ(UnitTable[leaving].ENTRY, 4u);
    EXPECT_EQ(UnitTable[enemyArmy].ENTRY, 0u) << "the other force's units are not touched";
    EXPECT_EQ(ExpectedReinforcementScrollLimit, 0);
    EXPECT_EQ(ReinforcementRowTurn(soon), 4);
    EXPECT_EQ(ReinforcementRowTurn(army1), 3);
    // Once the scenario has ended the limit on turns no longer applies and entry 16 joins. The
    // withdrawals, whose ENTRY was written by the first build, are still listed once each.
    ScenarioEnded = 1;
    BuildExpectedReinforcements();
    EXPECT_EQ(ExpectedReinforcementCount, 6);
    EXPECT_EQ(ExpectedReinforcementList[5], tooLate);
}

TEST_F(ReinforcementsTest, ExpectedListStopsAtItsEndAndScrollsWithinIt) {
    Calendar.lastTurn = 5;
    CurrentForce = 1;
    // These 2,000 slots are force 1's, and filling them all gives exactly as many rows as the list
    // can hold.
    for (uint32_t u = 2000; u < 4000; ++u) {
        UnitRecord& r = UnitTable[u];
        r.EQUIPMENT[0] = {KitRifles, 3, 3};
        r.STATUS = StatusArrivesOnTurn;
        // Entries come unsorted, 0, 9, 8 and so on from slot 2000, so the order checked below has
        // to come from the sort.
        r.ENTRY = (4000 - u) % 10;
    }
    // A waiting unit that also stands on the map (a damaged file) and is named by a withdrawal
    // event is listed once: the list of 2,000 never runs past its end.
    const uint32_t onMap = 3999;
    ASSERT_TRUE(PushUnitOnHex(onMap, 4, 4));
    SetEvent(0, Ev().trigger(3).effect(12).value(3999).turn(1));
    BuildExpectedReinforcements();
    EXPECT_EQ(ExpectedReinforcementCount, 2000);
    EXPECT_EQ(ExpectedReinforcementScrollLimit, 1984);
    // A set drops repeats, so 2,000 members mean that no unit took two rows.
    std::set<uint32_t> seen(ExpectedReinforcementList, ExpectedReinforcementList + 2000);
    EXPECT_EQ(seen.size(), 2000u);
    for (int i = 1; i < 2000; ++i)
        EXPECT_LE(UnitTable[ExpectedReinforcementList[i - 1]].ENTRY, UnitTable[ExpectedReinforcementList[i]].ENTRY);
    ExpectedReinforcementFirstRow = 0;
    // The return value tells whether the first row moved: false at either end, true for a step
    // that is cut short at 1984, which is 2,000 rows less the 16 shown.
    EXPECT_FALSE(ScrollReinforcementList(-1));
    EXPECT_TRUE(ScrollReinforcementList(16));
    EXPECT_EQ(ExpectedReinforcementFirstRow, 16);
    EXPECT_TRUE(ScrollReinforcementList(INT32_MAX));
    EXPECT_EQ(ExpectedReinforcementFirstRow, 1984);
    EXPECT_FALSE(ScrollReinforcementList(1));
}

TEST_F(ReinforcementsTest, RowTextsOfTheList) {
    Calendar.currentTurn = 4;
    // Due on turn 2, so overdue: shown as next turn.
    const uint32_t arriving = AddArrival("force=0 type=10 rifles=5 status=1 name=Lancers formation=2", 2, 3, 7);
    std::snprintf(Formation(0, 2)->name, FormationNameBytes, "Border Group");
    const uint32_t leaving = AddUnit("force=0 type=10 rifles=5 at=1,2 name=Pickets");
    // The shown turn is held to 1000: 2000 is cut to 999 and then counted from 1. A unit on the
    // map is taken as withdrawing, so its place column gives its present hex.
    UnitTable[leaving].ENTRY = 2000;
    const uint32_t rebuilt = AddUnit("force=0 type=10 rifles=5 status=1");
    UnitTable[rebuilt].CHARACTERISTICS |= CharNoAirDrop;
    UnitTable[rebuilt].ENTRY = 9;
    // Entry 2 has passed on turn 4, so turn 5 is used, shown as 6; the date column takes the same
    // 5 uncounted.
    EXPECT_STREQ(ReinforcementRowText(arriving, 0).c_str(), "6");
    EXPECT_STREQ(ReinforcementRowText(arriving, 1).c_str(), FormatTurnDate(Calendar, 5, false).c_str());
    EXPECT_STREQ(ReinforcementRowText(arriving, 2).c_str(), "3,7");
    EXPECT_STREQ(ReinforcementRowText(arriving, 3).c_str(), "Border Group,Lancers");
    EXPECT_STREQ(ReinforcementRowText(arriving, 4).c_str(), "");
    EXPECT_STREQ(ReinforcementRowText(leaving, 0).c_str(), "1000");
    EXPECT_STREQ(ReinforcementRowText(leaving, 2).c_str(), "1,2");
    EXPECT_STREQ(ReinforcementRowText(leaving, 4).c_str(), "(Withdraws)");
    EXPECT_STREQ(ReinforcementRowText(rebuilt, 0).c_str(), "10");
    EXPECT_STREQ(ReinforcementRowText(rebuilt, 4).c_str(), "(Reconstituted)");
    EXPECT_STREQ(ReinforcementRowText(NoUnit, 0).c_str(), "");
    // An empty entry and a unit whose equipment is gone have no row.
    const uint32_t empty = AddUnit("force=0 type=10 status=1");
    EXPECT_TRUE(IsReinforcementRowShown(arriving));
    EXPECT_TRUE(IsReinforcementRowShown(leaving));
    EXPECT_FALSE(IsReinforcementRowShown(empty));
    EXPECT_FALSE(IsReinforcementRowShown(NoUnit));
}

}  // namespace
