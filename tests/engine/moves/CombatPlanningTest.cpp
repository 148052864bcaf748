// Combat planning rules: commitment and release over unit classes and statuses, the support list,
// the sums and estimates, the neighbour stacks, and the stepping between planned attacks.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Random.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "engine/moves/CombatPlanning.h"
#include "services/headless/Headless.h"
#include "state/Environment.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitMovement.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

// Force 0 and force 1 see every hex (an assault needs its target seen).
void SeeMap() {
    // Both bounds are inclusive, so the last column and row are marked too. 0x0F is OR-ed in,
    // which sets the low four bits and leaves the other bits of the hex alone. Tests that need a
    // hex out of sight overwrite SideBits afterwards.
    for (int32_t x = 0; x <= MapMaxX; ++x)
        for (int32_t y = 0; y <= MapMaxY; ++y) Hex(x, y).SideBits |= 0x0F;
}

// Base for the tests that need a map: six columns by four rows of open art, with the sight bits
// set on all of it. Tests then add units, set PlanX and PlanY where planning needs a target, and
// call the planning functions on the shared global state.
class CombatPlanningTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The map has to be loaded before SeeMap, which walks the hexes up to MapMaxX and MapMaxY.
        // A test that loads other art calls SeeMap again for the same reason.
        LoadMapArt({"......", "......", "......", "......"});
        SeeMap();
        Environment.MapScale = 0;  // 2.5 km a hex: the mortars reach several hexes
    }
};

// The status a unit ends up with is not simply the one asked for. Aircraft, helicopters and
// warships turn a limited attack (11) into a full one (10), units aboard a train or aircraft keep
// their transport status, and a defensive type on the computer's side turns 10 into 11.
TEST_F(CombatPlanningTest, AssignmentOverClassesAndStatuses) {
    // kind is the status asked for and expected the one that must result. before runs after the
    // unit is added and just ahead of the assignment, so that a row can change the settings which
    // the assignment looks at.
    struct Case {
        const char* what;
        const char* unit;
        uint32_t kind;
        uint32_t expected;
        std::function<void()> before;
    };
    const auto nothing = [] {};
    // The two rows that set ComputerPlayerSetting stand last. Keep that order when adding rows, or
    // a row meant for the human side could depend on the set-up putting the setting back.
    const Case cases[] = {
        {"ground, attack", "type=10 rifles=10", 10, 10, nothing},
        {"ground, limited attack", "type=10 rifles=10", 11, 11, nothing},
        {"fighters, limited asked", "type=40 fighters=5 status=5", 11, 10, nothing},
        {"attack helicopter, limited asked", "type=108 rifles=5", 11, 10, nothing},
        {"warship, limited asked", "type=65 boats=5", 11, 10, nothing},
        {"on a train: target only", "type=10 rifles=10 status=21", 10, 21, nothing},
        {"on aircraft: target only", "type=10 rifles=10 status=22", 11, 22, nothing},
        {"human side, defensive type", "type=12 rifles=10", 10, 10, nothing},
        {"computer side, defensive type", "type=12 rifles=10", 10, 11, [] { ComputerPlayerSetting = 0; }},
        {"computer side, plain infantry", "type=10 rifles=10", 10, 10, [] { ComputerPlayerSetting = 0; }},
    };
    for (const Case& c : cases) {
        // The fixture's set-up is run again for each row, so the map is loaded afresh before the
        // row's unit goes to 1,1 and does not carry over what the previous row did to it.
        SetUp();
        const uint32_t u = AddUnit(std::string("force=0 at=1,1 formation=0 ") + c.unit);
        c.before();
        AssignUnitToAttack(u, 2, 1, c.kind);
        EXPECT_EQ(UnitTable[u].STATUS, c.expected) << c.what;
        // The target is stored in all rows, also for the units whose status stays 21 or 22. For
        // them the assignment changes where they are going and not what they are doing.
        EXPECT_EQ(UnitTable[u].GOINGTOX, 2) << c.what;
        EXPECT_EQ(UnitTable[u].GOINGTOY, 1) << c.what;
    }
}

// Landing replaces both movement figures: the full figure becomes a new allowance and the
// remainder half of it, rounded down. An allowance of 9, for example, would leave 4. The old 3 of
// 9 does not enter into the result.
TEST_F(CombatPlanningTest, AUnitLandingFromShipsAttacksWithHalfAFreshAllowance) {
    const uint32_t u = AddUnit("force=0 type=10 at=1,1 rifles=10 trucks=5 status=23 left=3 full=9 formation=0");
    UnitTable[u].STATUS = StatusMobile;
    // The allowance is read while the unit is set to mobile, because that is the state the landing
    // is reckoned from. The embarked status is put back afterwards, since it is what makes the
    // assignment treat this as a landing.
    const int32_t allowance = UnitMovementAllowance(u, 1);
    UnitTable[u].STATUS = StatusEmbarkedSea;
    // With an allowance of 1 the halved remainder would be 0, and the check on MovementLeft would
    // prove little.
    ASSERT_GT(allowance, 1);
    AssignUnitToAttack(u, 2, 1, 11);
    EXPECT_EQ(UnitTable[u].STATUS, StatusAttack);  // a landing is a full attack, whatever was asked
    EXPECT_EQ(UnitTable[u].MovementFull, allowance);
    EXPECT_EQ(UnitTable[u].MovementLeft, allowance / 2);
}

// Committing a guerrilla unit has a side effect on the map: bit 0 of GroundBits, which marks the
// ground as force 1's, is cleared on the unit's own hex and not on the target's. The hex changes
// hands, so a redraw must be asked for as well.
TEST_F(CombatPlanningTest, AGuerrillaBandTakesTheHexItAttacksFrom) {
    Hex(1, 1).GroundBits = 1;  // force 1's ground
    const uint32_t u = AddUnit("force=0 type=111 at=1,1 rifles=10 formation=0");
    AssignUnitToAttack(u, 2, 1, 10);
    EXPECT_EQ(Hex(1, 1).GroundBits & 1, 0);
    EXPECT_EQ(UnitTable[u].STATUS, StatusAttack);
    EXPECT_GT(Headless().calls["RedrawHexAndNeighbours"], 0);
}

// Both functions must leave such units untouched. The starting target column 4 is neither the 2 an
// assignment would write nor the 999 a release would write, so either kind of change would show.
TEST_F(CombatPlanningTest, NoCommitmentOrReleaseForUnitsOffTheMapOrEmpty) {
    const uint32_t off = AddUnit("force=0 type=10 rifles=10 status=10");  // not placed
    // The unit stands on the map with 0 of its 10 rifles, so it is the strength and not the place
    // that rules it out.
    const uint32_t empty = AddUnit("force=0 type=10 at=1,1 rifles=0/10 status=10");
    for (uint32_t u : {off, empty}) {
        UnitTable[u].GOINGTOX = 4;
        AssignUnitToAttack(u, 2, 1, 10);
        EXPECT_EQ(UnitTable[u].GOINGTOX, 4);
        CancelUnitAttack(u);
        EXPECT_EQ(UnitTable[u].GOINGTOX, 4);
        EXPECT_EQ(UnitTable[u].STATUS, StatusAttack);
    }
    // These calls pass when they return without touching the table: NoUnit and 70000 name no unit,
    // so using them as an index would read or write outside it.
    AssignUnitToAttack(NoUnit, 2, 1, 10);
    CancelUnitAttack(NoUnit);
    CancelUnitAttack(70000);
    EXPECT_FALSE(IsCommittedElsewhere(NoUnit, 2, 1));
}

// The status after a release depends on the unit's class and on the hex it stands on: 8 for ground
// units on land and for warships, 5 for aircraft and helicopters, 23 for ground units on water.
TEST_F(CombatPlanningTest, ReleaseOverClassesAndPlaces) {
    LoadMapArt({"..W...", "..W...", "..=...", "......"});
    SeeMap();
    struct Case {
        const char* what;
        const char* unit;
        uint32_t expected;
    };
    const Case cases[] = {
        {"ground on land", "type=10 at=1,1 rifles=10", 8},
        {"limited attack on land", "type=10 at=1,1 rifles=10 status=11", 8},
        {"fighters", "type=40 at=1,1 fighters=5", 5},
        {"attack helicopter", "type=108 at=1,1 rifles=5", 5},
        {"ground at sea", "type=10 at=2,0 rifles=10 trucks=4", 23},
        {"warship at sea", "type=65 at=2,1 boats=5", 8},
        {"ground on a road over water", "type=10 at=2,2 rifles=10", 8},
    };
    // Hex 2,2 gets deep water and a road together. A ground unit there must be released to 8 like
    // one on land, where the water by itself would put it back to 23. JoinMapFeatures runs once
    // both layers are in place.
    AddLayer(2, 2, LayerDeepWater);
    AddLayer(2, 2, LayerRoad);
    JoinMapFeatures();
    for (const Case& c : cases) {
        const uint32_t u = AddUnit(std::string("force=0 status=10 left=5 formation=0 ") + c.unit);
        UnitTable[u].GOINGTOX = 3;
        UnitTable[u].GOINGTOY = 1;
        CancelUnitAttack(u);
        EXPECT_EQ(UnitTable[u].STATUS, c.expected) << c.what;
        // 999 in GOINGTOX stands for no target. The row is not checked, as the column alone
        // carries the mark.
        EXPECT_EQ(UnitTable[u].GOINGTOX, 999) << c.what;
        if (c.expected == 23) {
            // A ground unit released at sea goes back aboard with nothing left to spend, although
            // it had 5 before. Its full figure is renewed, so the ratio of left to full reads as a
            // used-up allowance.
            EXPECT_EQ(UnitTable[u].MovementLeft, 0) << c.what;
            EXPECT_EQ(UnitTable[u].MovementFull, UnitMovementAllowance(u, 1)) << c.what;
        }
        UnitTable[u].EQUIPMENT[0].NUMBER = 0;  // out of the way of the next case
    }
}

// Two things must hold for a unit to count as committed elsewhere: an attacking status, and a
// target that differs from the hex asked about in column or row. Here 3,2 differs from the target
// 3,1 by its row alone.
TEST_F(CombatPlanningTest, CommittedElsewhere) {
    AddUnit("force=1 type=10 at=3,1 rifles=10");
    const uint32_t u = AddUnit("force=0 type=10 at=2,1 rifles=10 status=10 formation=0");
    UnitTable[u].GOINGTOX = 3;
    UnitTable[u].GOINGTOY = 1;
    EXPECT_FALSE(IsCommittedElsewhere(u, 3, 1));
    EXPECT_TRUE(IsCommittedElsewhere(u, 3, 2));
    // The stored target stays 3,1 after this. It no longer counts, because a unit without an
    // attacking status has no commitment, so a stale target does no harm.
    UnitTable[u].STATUS = StatusMobile;
    EXPECT_FALSE(IsCommittedElsewhere(u, 3, 2));
}

// Force 1 holds (4, 1); force 0's guns stand at a distance.
class SupportListTest : public CombatPlanningTest {
protected:
    // The base set-up comes first, as it loads the map on which the target is then placed. PlanX
    // and PlanY must be set before BuildSupportList, which picks units by their relation to that
    // hex.
    void SetUp() override {
        CombatPlanningTest::SetUp();
        AddUnit("force=1 type=10 at=4,1 rifles=20");
        CombatPlanState.PlanX = 4;
        CombatPlanState.PlanY = 1;
    }
    // Copies the used part of the list, the first SupportCount entries. Entries are signed: a
    // negative one is a crossed-out unit, stored as its number negated.
    static std::vector<int32_t> List() {
        return {CombatPlanState.SupportList, CombatPlanState.SupportList + CombatPlanState.SupportCount};
    }
};

// Places one unit for each reason to be listed, crossed out or left out, then compares the whole
// list, so both membership and order are fixed. The guns at 1,2 are crossed out because they are
// mobile (8); those at 1,1 have status 3 and may fire.
TEST_F(SupportListTest, WhoIsListedAndHow) {
    const uint32_t guns = AddUnit("force=0 type=16 at=1,1 mortars=10 status=3 formation=0");
    const uint32_t gunsOnTheMove = AddUnit("force=0 type=16 at=1,2 mortars=10 status=8 formation=0");
    // 3,1 touches the target 4,1. Guns that close are neighbours of the hex and do not appear in
    // the support list, though their status 3 would otherwise qualify them.
    const uint32_t gunsNextToIt = AddUnit("force=0 type=16 at=3,1 mortars=10 status=3 formation=0");
    const uint32_t gunsBusy = AddUnit("force=0 type=16 at=0,1 mortars=10 status=10 formation=0");
    AddUnit("force=1 type=10 at=0,3 rifles=5");
    UnitTable[gunsBusy].GOINGTOX = 0;  // committed to another attack
    UnitTable[gunsBusy].GOINGTOY = 2;
    const uint32_t jets = AddUnit("force=0 type=40 at=0,0 fighters=5 status=5 formation=0");
    // Status 4 keeps these aircraft off the list altogether, where the same type with status 5 is
    // listed. They are not even shown crossed out.
    const uint32_t parkedJets = AddUnit("force=0 type=40 at=0,3 fighters=5 status=4 formation=0");
    AddUnit("force=0 type=10 at=2,1 rifles=10 formation=0");  // infantry: no support
    AddUnit("force=1 type=16 at=5,3 mortars=10 status=3");    // the enemy's guns

    BuildSupportList(true);

    // Crossed-out units first, then ground and naval support, then air support.
    EXPECT_EQ(List(), (std::vector<int32_t>{-static_cast<int32_t>(gunsOnTheMove), static_cast<int32_t>(guns),
                                            static_cast<int32_t>(jets)}));
    (void)gunsNextToIt;
    (void)parkedJets;
    // Slots past the count hold 4000, the value that names no unit, so nothing from an earlier,
    // longer list can be taken for an entry.
    for (int i = CombatPlanState.SupportCount; i < PlanSupportSlots; ++i)
        EXPECT_EQ(CombatPlanState.SupportList[i], 4000);

    // Without rebuild the list stays as it is.
    UnitTable[guns].STATUS = StatusMobile;
    // A rebuild would now negate the guns' entry, as they have become mobile like the unit in slot
    // 0. The unchanged positive number in slot 1 shows that the old list was kept.
    BuildSupportList(false);
    EXPECT_EQ(CombatPlanState.SupportList[1], static_cast<int32_t>(guns));
}

// 32 guns qualify, and the list stops at 27 without writing further. Rows 0 to 3 come from i / 8:
// units 0 to 7 stand in row 0 and units 24 to 31 in row 3.
TEST_F(SupportListTest, AtMostTwentySevenEntries) {
    for (int i = 0; i < 32; ++i)  // eight a hex along the west edge
        AddUnit("force=0 type=16 mortars=10 status=3 formation=0 at=0," + std::to_string(i / 8));
    BuildSupportList(true);
    EXPECT_EQ(CombatPlanState.SupportCount, 27);
    for (int32_t e : List()) EXPECT_GE(e, 0);  // all of them may support
}

// A stack is read from the top unit down through NextInStack. The unit added last lies on top, so
// the order is c, b, a, and 4000 closes it.
TEST_F(CombatPlanningTest, NeighbourStacksFollowLinksOnlyToUnits) {
    AddUnit("force=1 type=10 at=2,2 rifles=10");
    const uint32_t a = AddUnit("force=0 type=10 at=2,1 rifles=10");
    const uint32_t b = AddUnit("force=0 type=10 at=2,1 rifles=10");
    const uint32_t c = AddUnit("force=0 type=10 at=2,1 rifles=10");
    CombatPlanState.PlanX = 2;
    CombatPlanState.PlanY = 2;
    CollectNeighbourHexes();
    // (2, 1) lies north of (2, 2): slot 0.
    EXPECT_EQ(CombatPlanState.NeighbourHexes[0].x, 2);
    EXPECT_EQ(CombatPlanState.NeighbourHexes[0].y, 1);
    EXPECT_EQ(CombatPlanState.NeighbourStacks[0][0], c);
    EXPECT_EQ(CombatPlanState.NeighbourStacks[0][1], b);
    EXPECT_EQ(CombatPlanState.NeighbourStacks[0][2], a);
    EXPECT_EQ(CombatPlanState.NeighbourStacks[0][3], 4000u);

    // A damaged link (above 3999) ends the walk instead of reading past the table.
    for (uint32_t bad : {4000u, 4001u, 65535u, 0xFFFFFFFFu}) {
        // b is the second unit, so the walk has to keep c and b and drop what follows. Index 2
        // held a from the collection before, which means that the collection also has to clear old
        // entries.
        UnitTable[b].NextInStack = bad;
        CollectNeighbourStack(0);
        EXPECT_EQ(CombatPlanState.NeighbourStacks[0][0], c) << bad;
        EXPECT_EQ(CombatPlanState.NeighbourStacks[0][1], b) << bad;
        for (int i = 2; i < 9; ++i) EXPECT_EQ(CombatPlanState.NeighbourStacks[0][i], 4000u) << bad;
    }
    // An empty top unit leaves the slot empty; bad slot numbers are ignored.
    UnitTable[c].EQUIPMENT[0].NUMBER = 0;
    // The top unit alone decides this: with c at strength 0 the slot is empty even though b below
    // it still has its rifles.
    CollectNeighbourStack(0);
    EXPECT_EQ(CombatPlanState.NeighbourStacks[0][0], 4000u);
    // There are six slots, 0 to 5, so -1 and 6 are the nearest numbers outside on either side.
    CollectNeighbourStack(-1);
    CollectNeighbourStack(6);
}

// Slots run clockwise: 0 north, 1 north-east, 2 south-east, 3 south, 4 south-west, 5 north-west. A
// direction off the map keeps its slot with x at 999, so the slot number still tells the direction
// at the edge.
TEST_F(CombatPlanningTest, NeighbourSlotsByDirectionAndMapEdge) {
    CombatPlanState.PlanX = 0;
    CombatPlanState.PlanY = 0;
    CollectNeighbourHexes();
    // In the corner (an even column, set lower) the north-east, south-east and south hexes exist.
    int filled = 0;
    for (const PlanNeighbourHex& h : CombatPlanState.NeighbourHexes) filled += h.x != 999;
    EXPECT_EQ(filled, 3);
    const PlanNeighbourHex expected[3] = {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    for (int slot = 1; slot <= 3; ++slot) {
        EXPECT_EQ(CombatPlanState.NeighbourHexes[slot].x, expected[slot - 1].x) << slot;
        EXPECT_EQ(CombatPlanState.NeighbourHexes[slot].y, expected[slot - 1].y) << slot;
    }
    for (int slot : {0, 4, 5}) EXPECT_EQ(CombatPlanState.NeighbourHexes[slot].x, 999) << slot;

    // An odd column (set higher): all six, clockwise from the north.
    CombatPlanState.PlanX = 3;
    // Columns are staggered, so the rows of the side neighbours depend on the column. From 3,2 the
    // eastern pair is 4,1 and 4,2; by the even column's rule seen above, from 0,0 it was 1,0 and
    // 1,1, the same row and the one below.
    CombatPlanState.PlanY = 2;
    CollectNeighbourHexes();
    const PlanNeighbourHex ring[6] = {{3, 1, 0}, {4, 1, 0}, {4, 2, 0}, {3, 3, 0}, {2, 2, 0}, {2, 1, 0}};
    for (int slot = 0; slot < 6; ++slot) {
        EXPECT_EQ(CombatPlanState.NeighbourHexes[slot].x, ring[slot].x) << slot;
        EXPECT_EQ(CombatPlanState.NeighbourHexes[slot].y, ring[slot].y) << slot;
    }
    // No units were added, so each of the six stacks must begin with the empty mark at once.
    for (const auto& stack : CombatPlanState.NeighbourStacks) EXPECT_EQ(stack[0], 4000u);
}

// Follows the figures through three states: nobody committed, one full and one limited attack, and
// the target out of sight. The second argument selects the kind of strength: 1 matches
// StrengthAntiPersonnel and 4 matches StrengthDefense.
TEST_F(CombatPlanningTest, SumsAndEstimates) {
    const uint32_t defender = AddUnit("force=1 type=10 at=2,2 rifles=10");
    const uint32_t full = AddUnit("force=0 type=10 at=2,1 rifles=40 formation=0 left=20 full=20");
    const uint32_t limited = AddUnit("force=0 type=10 at=2,3 rifles=40 formation=0 left=20 full=20");
    CombatPlanState.PlanX = 2;
    CombatPlanState.PlanY = 2;
    CollectNeighbourHexes();
    BuildSupportList(true);
    EXPECT_EQ(AttackerStrengthSum(true, 1), 0);
    EXPECT_STREQ(SuccessEstimateText(), "");
    EXPECT_STREQ(LossesEstimateText(), "");

    AssignUnitToAttack(full, 2, 2, 10);
    AssignUnitToAttack(limited, 2, 2, 11);
    const int32_t a = DisplayedUnitStrength(full, StrengthAntiPersonnel);
    ASSERT_GT(a, 1);
    // The halving is whole-number division: a strength of 7 would give 7 + 3 = 10. The check above
    // that a exceeds 1 makes sure the limited attacker adds something.
    EXPECT_EQ(AttackerStrengthSum(false, 1), a + a / 2);  // the limited attack counts half
    EXPECT_EQ(AttackerStrengthSum(false, 4),
              DisplayedUnitStrength(full, StrengthDefense) + DisplayedUnitStrength(limited, StrengthDefense) / 2);
    EXPECT_EQ(TargetStrengthSum(1), DisplayedUnitStrength(defender, StrengthAntiPersonnel));
    EXPECT_EQ(TargetDefenseSum(), DisplayedUnitStrength(defender, StrengthDefense));
    EXPECT_STREQ(SuccessEstimateText(),
                 SuccessEstimateFor(AttackerStrengthSum(false, 1), AttackerStrengthSum(true, 1), TargetDefenseSum()));
    EXPECT_STRNE(SuccessEstimateText(), "");
    EXPECT_STRNE(LossesEstimateText(), "");

    // A hex the force knows of but does not see counts as empty.
    GameOptionFlags[OptionFogOfWar] = 1;
    // This is a plain assignment, so the bits SeeMap had set are gone and just 0x04 is left. The
    // next check confirms that our attackers still count; the texts below therefore come from the
    // target reading 0, not from a lack of commitment, which would give an empty text.
    Hex(2, 2).SideBits = 0x04;  // observed by force 0
    ASSERT_GT(AttackerStrengthSum(false, 1), 0);
    EXPECT_EQ(TargetStrengthSum(1), 0);
    EXPECT_EQ(TargetDefenseSum(), 0);
    EXPECT_STREQ(SuccessEstimateText(), "The probability of success is impossible to predict.");
    EXPECT_STREQ(LossesEstimateText(), "Our losses are impossible to predict.");
}

// Uses plain TEST without the fixture, as both functions work from the numbers passed in. It fixes
// the borders between the lines, so a change in the rounding shows up here.
TEST(PlanEstimateTest, LinesByRatio) {
    struct Success {
        int32_t committed, attack, defense;
        const char* line;
    };
    // The line follows attack / (defense + 1) in whole numbers. Against a defense of 5 the divisor
    // is 6: 12 and 17 give 2, poor; 18 gives 3, fair; 24 and 29 give 4, good; from 30 on it is 5
    // or more, excellent. A defense of 0 has its own line, and no commitment gives an empty one.
    const Success success[] = {
        {0, 50, 5, ""},
        {5, 50, 0, "The probability of success is impossible to predict."},
        {5, 11, 5, "The probability of success is very poor."},  // 11 / 6 = 1
        {5, 10, 5, "The probability of success is very poor."},  // 10 / 5 would be 2
        {5, 12, 5, "The probability of success is poor."},
        {5, 17, 5, "The probability of success is poor."},
        {5, 18, 5, "The probability of success is fair."},
        {5, 24, 5, "The probability of success is good."},
        {5, 29, 5, "The probability of success is good."},
        {5, 30, 5, "The probability of success is excellent."},
        {5, 3000, 5, "The probability of success is excellent."},
    };
    for (const Success& c : success)
        EXPECT_STREQ(SuccessEstimateFor(c.committed, c.attack, c.defense), c.line) << c.attack << "/" << c.defense;
    struct Losses {
        int32_t ours, theirs;
        const char* line;
    };
    // The same kind of ratio, ours / (theirs + 1). With theirs at 5, our 5 gives 0, very heavy,
    // while 6 gives 1, heavy. Dividing by 5 would give 1 for both and lose that border.
    const Losses losses[] = {
        {0, 5, ""},
        {7, 0, "Our losses are impossible to predict."},
        {5, 5, "Our losses will probably be very heavy."},
        {6, 5, "Our losses will probably be heavy."},
        {12, 5, "Our losses will probably be moderate."},
        {18, 5, "Our losses will probably be light."},
        {24, 5, "Our losses will probably be very light."},
    };
    for (const Losses& c : losses) EXPECT_STREQ(LossesEstimateFor(c.ours, c.theirs), c.line) << c.ours;
}

// With no attack planned the computed time would be 0, yet one box is still shown as used.
TEST_F(CombatPlanningTest, TimeBoxesAreAtLeastOne) {
    CombatPlanState.PlanX = 2;
    CombatPlanState.PlanY = 2;
    UpdateTimeExpended();
    EXPECT_EQ(CombatPlanState.TimeBoxes, 1);
    EXPECT_EQ(CombatPlanState.TimeUsedElsewhere, 0);

    AddUnit("force=1 type=10 at=2,2 rifles=10");
    const uint32_t u = AddUnit("force=0 type=10 at=2,1 rifles=10 formation=0 left=2 full=20 status=10");
    UnitTable[u].GOINGTOX = 2;
    UnitTable[u].GOINGTOY = 2;
    UpdateTimeExpended();
    // The unit has spent 20 - 2 = 18 of its 20 movement points, and the turn is counted in ten
    // boxes.
    EXPECT_EQ(CombatPlanState.TimeBoxes, 9);  // 10 x 18 / 20
}

// Cycling moves the top unit to the bottom. With one unit there is nothing to move and the result
// is false; with two, the lower one comes up and its link must then point to the former top.
TEST_F(CombatPlanningTest, CyclingTheTargetStack) {
    CombatPlanState.PlanX = 2;
    CombatPlanState.PlanY = 2;
    const uint32_t lower = AddUnit("force=1 type=10 at=2,2 rifles=10");
    EXPECT_FALSE(CycleTargetStack());  // nothing to cycle
    const uint32_t upper = AddUnit("force=1 type=10 at=2,2 rifles=10");
    EXPECT_TRUE(CycleTargetStack());
    EXPECT_EQ(HexTopUnit(2, 2), lower);
    EXPECT_EQ(UnitTable[lower].NextInStack, upper);
}

TEST_F(CombatPlanningTest, StepsThroughPlannedAttacksByColumnThenRow) {
    // A fifth row is needed because the attacker of 1,3 stands at 1,4.
    LoadMapArt({"......", "......", "......", "......", "......"});
    SeeMap();
    // Targets: (1, 1), (1, 3), (3, 1) twice, (4, 2); attackers stand south of them.
    struct Attack {
        int32_t x, y;
    };
    // Deliberately out of order, so that the stepping has to sort by target and cannot succeed by
    // following the unit table. 3,1 appears twice to show what happens with two attackers on one
    // target.
    const Attack targets[] = {{3, 1}, {1, 3}, {4, 2}, {1, 1}, {3, 1}};
    std::vector<uint32_t> units;
    for (const Attack& t : targets) {
        AddUnit("force=1 type=10 rifles=5 at=" + std::to_string(t.x) + "," + std::to_string(t.y));
    }
    for (const Attack& t : targets) {
        const uint32_t u = AddUnit("force=0 type=10 rifles=5 formation=0 left=20 full=20 status=10 at=" +
                                   std::to_string(t.x) + "," + std::to_string(t.y + 1));
        UnitTable[u].GOINGTOX = t.x;
        UnitTable[u].GOINGTOY = t.y;
        units.push_back(u);
    }
    // The names give the target, not the place of the unit. The letters a and b tell apart the
    // first and second attacker of 3,1.
    const uint32_t at31a = units[0], at13 = units[1], at42 = units[2], at11 = units[3], at31b = units[4];
    EXPECT_EQ(NextAttackUnit(at11), static_cast<int32_t>(at13));
    EXPECT_EQ(NextAttackUnit(at13), static_cast<int32_t>(at31b));  // a new column: the last of equal rows
    // Steps go from target to target: at31b shares the target 3,1 and is passed over, so the next
    // attack is the one on 4,2.
    EXPECT_EQ(NextAttackUnit(at31a), static_cast<int32_t>(at42));
    EXPECT_EQ(NextAttackUnit(at42), static_cast<int32_t>(at11));  // wraps round
    EXPECT_EQ(PreviousAttackUnit(at11), static_cast<int32_t>(at42));
    // Going back into the column of the shared target also lands on the unit added later, the same
    // one the forward step picks.
    EXPECT_EQ(PreviousAttackUnit(at42), static_cast<int32_t>(at31b));
    EXPECT_EQ(PreviousAttackUnit(at13), static_cast<int32_t>(at11));
    EXPECT_EQ(PreviousAttackUnit(at31a), static_cast<int32_t>(at13));

    // One planned attack: next and previous find it again; none at all: -1.
    for (uint32_t u : units)
        if (u != at42) UnitTable[u].STATUS = StatusMobile;
    EXPECT_EQ(NextAttackUnit(at42), static_cast<int32_t>(at42));
    EXPECT_EQ(PreviousAttackUnit(at42), static_cast<int32_t>(at42));
    UnitTable[at42].STATUS = StatusMobile;
    EXPECT_EQ(NextAttackUnit(at42), -1);
    EXPECT_EQ(PreviousAttackUnit(at42), -1);
    EXPECT_EQ(NextAttackUnit(NoUnit), -1);
}

// Drives the whole screen through queued answers: 1 moves on to the next planned attack and 0
// closes it. The guns' attack on 3,1 is the one planned attack, so the step from the jets, which
// attack nothing, must find it.
TEST_F(CombatPlanningTest, PlanningAnAirUnitAndSteppingToTheNextAttack) {
    AddUnit("force=1 type=10 at=3,1 rifles=10");
    AddUnit("force=1 type=10 at=1,1 rifles=10");
    const uint32_t jets = AddUnit("force=0 type=40 at=0,0 fighters=5 status=4 formation=0");
    const uint32_t guns = AddUnit("force=0 type=16 at=3,2 mortars=5 status=10 left=20 full=20 formation=0");
    UnitTable[guns].GOINGTOX = 3;
    UnitTable[guns].GOINGTOY = 1;
    // The view settings are given known values here, so that the checks at the end can tell
    // whether the run restored them.
    UnitIconMode = 2;
    FigureBasesMode = 0;
    Headless().planningAnswers = {1, 0};  // "next attack", then close

    EXPECT_EQ(RunCombatPlanning(jets, 1, 1, 1), 0);

    EXPECT_EQ(UnitTable[jets].STATUS, StatusCombatSupport);  // combat support before the panel opens
    ASSERT_EQ(Headless().planningPanels.size(), 2u);
    EXPECT_EQ(Headless().planningPanels[0].unit, static_cast<int32_t>(jets));
    // The first opening is flagged; moving on to another attack opens a panel again without the
    // flag, within the same run.
    EXPECT_TRUE(Headless().planningPanels[0].firstOpen);
    EXPECT_EQ(Headless().planningPanels[1].unit, static_cast<int32_t>(guns));
    EXPECT_EQ(Headless().planningPanels[1].x, 3);
    EXPECT_EQ(Headless().planningPanels[1].y, 1);
    EXPECT_FALSE(Headless().planningPanels[1].firstOpen);
    EXPECT_EQ(CombatPlanState.PlanX, 3);
    EXPECT_EQ(CombatPlanState.PlanUnit, guns);
    EXPECT_EQ(UnitIconMode, 2);  // the view settings come back
    EXPECT_EQ(FigureBasesMode, 0);
}


TEST_F(CombatPlanningTest, AUnitThatOverrunsTheHexMovesInWithoutPlanning) {
    // Parked aircraft cannot hold the ground: they leave the hex and the tanks roll in, whatever
    // the dice.
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SetUp();
        // Seeding follows the set-up, so the run starts from this seed regardless of what the
        // set-up does. Twelve seeds stand in for the dice: the result must not vary among them.
        SeedRandom(seed);
        AddUnit("force=1 type=40 at=2,1 fighters=2");
        const uint32_t tanks = AddUnit("force=0 type=3 at=1,1 tanks=40 left=30 full=30 formation=0");
        RunCombatPlanning(tanks, 2, 1, 1);
        // No panel may open, since the overrun settles the matter and leaves no attack to plan.
        // The tanks take the target's position and stay mobile.
        EXPECT_TRUE(Headless().planningPanels.empty()) << seed;
        EXPECT_EQ(UnitTable[tanks].X, 2) << seed;
        EXPECT_EQ(UnitTable[tanks].Y, 1) << seed;
        EXPECT_EQ(UnitTable[tanks].STATUS, StatusMobile) << seed;
    }
}

TEST_F(CombatPlanningTest, AStackThatHeldAnOverrunIsPlannedFor) {
    const uint32_t held = AddUnit("force=1 type=10 at=2,1 rifles=20");
    // Bit 12 marks a stack that has already held against an overrun. With it set no new overrun is
    // tried, the tanks stay at 1,1 and the planning panel opens instead.
    UnitTable[held].CHARACTERISTICS |= 1u << 12;
    const uint32_t tanks = AddUnit("force=0 type=3 at=1,1 tanks=40 left=30 full=30 formation=0");
    EXPECT_EQ(RunCombatPlanning(tanks, 2, 1, 1), 0);
    ASSERT_EQ(Headless().planningPanels.size(), 1u);
    EXPECT_EQ(UnitTable[tanks].X, 1);
    // Opening the panel commits nobody by itself: the tanks remain mobile until they are assigned.
    EXPECT_EQ(UnitTable[tanks].STATUS, StatusMobile);
}


// One sequence of clicks in which each step builds on the statuses left by the step before, so the
// order matters. The results checked are 1 for joining, -1 from a committed unit, 0 when nothing
// is done and 2 when the refusal is told in a message.
TEST_F(CombatPlanningTest, ClicksOnUnitsInThePlanningScreen) {
    const uint32_t enemy = AddUnit("force=1 type=10 at=2,2 rifles=10");
    const uint32_t bottom = AddUnit("force=0 type=10 at=2,1 rifles=10 left=20 full=20 formation=0 name=Lower");
    const uint32_t top = AddUnit("force=0 type=10 at=2,1 rifles=10 left=20 full=20 formation=0 name=Upper");
    // It stands at 2,3, directly south of the target, and has its full movement. What stops it is
    // its formation's state, not its place or strength.
    const uint32_t idle = AddUnit("force=0 type=10 at=2,3 rifles=10 left=20 full=20 formation=1 name=Idle");
    Formation(0, 1)->activationState = 3;  // in reserve: it may not attack
    const uint32_t opener = AddUnit("force=0 type=16 at=0,2 mortars=5 status=3 formation=0");
    CombatPlanState.PlanX = 2;
    CombatPlanState.PlanY = 2;
    // Starts with a unit that is none of those clicked, so the change of PlanUnit after the first
    // click can be seen.
    CombatPlanState.PlanUnit = opener;
    CollectNeighbourHexes();

    // A left click commits the unit alone and makes it the plan unit.
    EXPECT_EQ(ClickPlanUnit(top, false, false), 1);
    EXPECT_EQ(UnitTable[top].STATUS, StatusAttack);
    EXPECT_EQ(UnitTable[bottom].STATUS, StatusMobile);
    EXPECT_EQ(CombatPlanState.PlanUnit, top);
    EXPECT_GT(AttackerStrengthSum(false, 1), 0);
    // Clicked again it leaves.
    EXPECT_EQ(ClickPlanUnit(top, false, false), -1);
    EXPECT_EQ(UnitTable[top].STATUS, StatusMobile);
    EXPECT_EQ(UnitTable[top].GOINGTOX, 999);
    EXPECT_EQ(AttackerStrengthSum(false, 1), 0);

    // A right click asks the menu (attacks only): the group with limited losses.
    Headless().menuAnswers = {21};
    EXPECT_EQ(ClickPlanUnit(top, true, false), 1);
    // One menu in total: the two left clicks before asked for none.
    ASSERT_EQ(Headless().menusOffered.size(), 1u);
    EXPECT_EQ(Headless().menusOffered[0].back(), 7);
    for (uint32_t u : {top, bottom}) {
        // Choice 21 reaches the unit below as well, although the click was on the top one. Limited
        // losses are kept in EMPHASIS as 1, and the status is still the full attack.
        EXPECT_EQ(UnitTable[u].STATUS, StatusAttack);
        EXPECT_EQ(UnitTable[u].EMPHASIS, 1u);
    }
    EXPECT_EQ(CombatPlanState.PlanUnit, top);  // a menu choice keeps the plan unit
    // "&Abort" on the committed unit's menu changes nothing.
    Headless().menuAnswers = {7};
    EXPECT_EQ(ClickPlanUnit(bottom, true, false), -1);
    EXPECT_EQ(UnitTable[bottom].STATUS, StatusAttack);
    // "Cancel &single group attack" releases both.
    Headless().menuAnswers = {2};
    // The click is on the bottom unit, but the group choice also frees the top one.
    ClickPlanUnit(bottom, true, false);
    EXPECT_EQ(UnitTable[bottom].STATUS, StatusMobile);
    EXPECT_EQ(UnitTable[top].STATUS, StatusMobile);

    // The enemy's units and units that can not attack.
    EXPECT_EQ(ClickPlanUnit(enemy, false, false), 0);
    EXPECT_TRUE(Headless().messageBoxes.empty());
    // The third argument tells that the click came from the support list. The same unit refused
    // there gives 0 and no message, while a click on the map panel gives 2 and the box.
    EXPECT_EQ(ClickPlanUnit(idle, false, true), 0);  // from the support list: silently nothing
    EXPECT_TRUE(Headless().messageBoxes.empty());
    EXPECT_EQ(ClickPlanUnit(idle, false, false), 2);
    ASSERT_EQ(Headless().messageBoxes.size(), 1u);
    EXPECT_EQ(Headless().messageBoxes[0].title, "No Attack");
    EXPECT_EQ(Headless().messageBoxes[0].text, "Idle|can not attack.");
    EXPECT_EQ(UnitTable[idle].STATUS, StatusMobile);
}


// Unlike a landing from ships, this keeps the limited attack that was asked for. The figures start
// at 1 of 1 so that the renewed full allowance cannot be mistaken for the old one.
TEST_F(CombatPlanningTest, AnAirmobileUnitComesDownBeforeItAttacks) {
    Hex(1, 1).GroundBits = 0;  // its own ground
    const uint32_t u = AddUnit("force=0 type=10 at=1,1 rifles=10 status=26 left=1 full=1 formation=0");
    // As with the sea landing, the expected allowance is read in the mobile state, and the
    // embarked status is restored before the assignment that has to react to it.
    UnitTable[u].STATUS = StatusMobile;
    const int32_t allowance = UnitMovementAllowance(u, 1);
    UnitTable[u].STATUS = StatusEmbarkedAirmobile;
    ASSERT_GT(allowance, 1);
    AssignUnitToAttack(u, 2, 1, 11);
    EXPECT_EQ(UnitTable[u].STATUS, StatusLimitedAttack);
    EXPECT_EQ(UnitTable[u].MovementFull, allowance);  // landed: a fresh allowance
    EXPECT_EQ(UnitTable[u].GOINGTOX, 2);
}

}  // namespace
