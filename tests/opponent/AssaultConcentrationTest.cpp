// Assault concentration and optimisation: the noisy order of the targets (one key per entry, drawn
// in list order, largest first), which attack an idle unit joins, weak formation attacks dropped,
// idle artillery in reserve; and the neighbour table that replaces the scan of the target list.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "engine/movement/MoveEligibility.h"
#include "engine/moves/CombatPlanning.h"
#include "opponent/AssaultConcentration.h"
#include "opponent/OpponentQueries.h"
#include "opponent/OpponentState.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitMovement.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"
#include "tests/opponent/OpponentFixture.h"

namespace {

// These tests set up attacks with AssignUnitToAttack, run one of the assault passes and read the
// target and status each unit ends up with. The passes rank the targets with dice, and an idle
// unit takes the first ranked target it can enter, so scripted dice steer which attack it joins.
// The sort and the neighbour table are also tested on their own, the table against a plain scan of
// the list. The passes work on global state, so tests that loop over whole situations reset it and
// set CurrentForce again in every pass.
class AssaultConcentrationTest : public ComputerRunningTest {
protected:
    void SetUp() override {
        ComputerRunningTest::SetUp();
        POIntelligence = 1;
        POAssaultStatus = StatusAttack;
    }
};

// The sort test stores each entry's original position in x, so this returns the order as a
// permutation: {1, 0} means that the second entry now leads.
std::vector<int32_t> Values(const std::vector<POHex>& list) {
    std::vector<int32_t> out;
    for (const POHex& e : list) out.push_back(e.x);
    return out;
}

TEST_F(AssaultConcentrationTest, NoisyOrderDrawsOneKeyPerEntryInListOrderAndSortsLargestFirst) {
    struct Case {
        const char* name;
        std::vector<int32_t> odds;
        std::initializer_list<int32_t> dice;
        const char* ranges;
        std::vector<int32_t> order;  // entries by their list position (kept in x)
    };
    // A key is the odds plus two throws from 1 to the odds. In the first case the entries get 3 +
    // 3 + 3 = 9 and 4 + 1 + 1 = 6, so the weaker one leads; in the second they get 3 + 1 + 1 = 5
    // and 4 + 4 + 4 = 12. In the third all three keys are 5. Odds of 1 give 1 + 1 + 1 = 3, as a
    // range of 1..1 needs no throw, and odds of 0 give 0.
    const Case cases[] = {
        {"dice lift the weaker entry", {3, 4}, {3, 3, 1, 1}, "1..3 1..3 1..4 1..4", {0, 1}},
        {"dice keep the stronger entry", {3, 4}, {1, 1, 4, 4}, "1..3 1..3 1..4 1..4", {1, 0}},
        {"equal keys keep list order", {2, 2, 2}, {1, 2, 2, 1, 1, 2}, "1..2 1..2 1..2 1..2 1..2 1..2", {0, 1, 2}},
        {"odds 0 draws nothing and sinks", {0, 2, 0}, {1, 1}, "1..2 1..2", {1, 0, 2}},
        {"odds 1 counts 3 without a throw", {0, 1}, {}, "", {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<POHex> list;
        for (size_t i = 0; i < c.odds.size(); ++i) list.push_back({static_cast<int32_t>(i), 0, c.odds[i]});
        ScriptedDice dice(c.dice);
        SortTargetsByNoisyOdds(list.data(), static_cast<int>(list.size()));
        EXPECT_EQ(Values(list), c.order);
        // The ranges show that the keys are drawn in the order of the unsorted list, two throws to
        // an entry, and not again during the sort.
        EXPECT_EQ(dice.Ranges(), c.ranges);
    }
}

// Two equal attacks north and south of an idle unit that can step into either.
struct TwoAttacks {
    uint32_t north, south, idle;
    int32_t odds;
};

TwoAttacks SetUpTwoAttacks() {
    LoadMapArt({".......", ".......", ".......", ".......", "......."});
    AddUnit("force=1 type=10 at=3,1 rifles=2 formation=0");
    AddUnit("force=1 type=10 at=3,3 rifles=2 formation=0");
    TwoAttacks t{};
    t.north = AddUnit("force=0 type=10 at=3,0 rifles=150 left=20 full=20 formation=0");
    t.south = AddUnit("force=0 type=10 at=3,4 rifles=150 left=20 full=20 formation=0");
    t.idle = AddUnit("force=0 type=10 at=3,2 rifles=150 left=20 full=20 formation=0");
    SeeEverything();
    AssignUnitToAttack(t.north, 3, 1, 10);
    AssignUnitToAttack(t.south, 3, 3, 10);
    // The odds are worked out for the northern pair alone and hold for the southern one because
    // both pairs are built with the same troops. The division drops the remainder, and a defence
    // of 0 gives the attack strength itself instead of dividing by zero.
    const int32_t attack =
        DisplayedUnitStrength(t.north, StrengthDefense) + DisplayedUnitStrength(t.north, StrengthAntiPersonnel);
    const int32_t defence = HexStackStrength(3, 1, StackAllDefending);
    t.odds = defence ? attack / defence : attack;
    return t;
}

TEST_F(AssaultConcentrationTest, AnIdleUnitJoinsTheAttackTheDiceRankFirst) {
    {
        const TwoAttacks t = SetUpTwoAttacks();
        ASSERT_TRUE(CanUnitMoveToTarget(t.north));
        ASSERT_TRUE(CanUnitMoveToTarget(t.south));
        ASSERT_TRUE(CanUnitMoveTo(t.idle, 3, 1, 0));
        ASSERT_TRUE(CanUnitMoveTo(t.idle, 3, 3, 0));
        // At odds of 1 the sort would throw no dice and the high and low rolls below would be the
        // same, so the cases need at least 2.
        ASSERT_GE(t.odds, 2);
    }
    struct Case {
        const char* name;
        bool northHigh, southHigh;  // whose two dice show the top face (else 1)
        int32_t expectY;
    };
    for (const Case& c : {Case{"north rolls low", false, true, 3}, Case{"south rolls low", true, false, 1},
                          Case{"equal keys: the first listed", false, false, 1}}) {
        SCOPED_TRACE(c.name);
        ResetGameState();
        CurrentForce = 0;
        const TwoAttacks t = SetUpTwoAttacks();
        // With odds of 4, for example, a low north gets 4 + 1 + 1 = 6 and a high south 4 + 4 + 4 =
        // 12, so the idle unit goes to row 3. When both roll low the keys are equal, the list
        // order stands and the northern attack in row 1 is taken.
        const int32_t n = c.northHigh ? t.odds : 1, s = c.southHigh ? t.odds : 1;
        // The northern attack is listed first, so its two throws come before the southern pair.
        ScriptedDice dice{n, n, s, s};
        ConcentrateAssaults();
        EXPECT_EQ(UnitTable[t.idle].GOINGTOX, 3);
        EXPECT_EQ(UnitTable[t.idle].GOINGTOY, c.expectY);
        EXPECT_EQ(UnitTable[t.idle].STATUS, StatusAttack);
        EXPECT_TRUE(CanUnitMoveToTarget(t.idle));
    }
}

TEST_F(AssaultConcentrationTest, NothingJoinsWhileTheComputerIsNotRunning) {
    TwoAttacks t = SetUpTwoAttacks();
    // The situation is the one in which the idle unit joins an attack in the test above; this flag
    // alone holds it back.
    ComputerPlayerRunning = 0;
    ConcentrateAssaults();
    EXPECT_EQ(UnitTable[t.idle].GOINGTOX, NoHex);
}

TEST_F(AssaultConcentrationTest, AFormationAttackBelowOddsOneIsDroppedAsWeakAndTheStrongOneKept) {
    LoadMapArt({".......", ".......", ".......", ".......", "......."});
    AddUnit("force=1 type=10 at=1,1 rifles=200 formation=0");  // far too strong
    AddUnit("force=1 type=10 at=5,1 rifles=2 formation=0");
    const uint32_t weak = AddUnit("force=0 type=10 at=1,2 rifles=5 left=20 full=20 formation=3");
    const uint32_t strong = AddUnit("force=0 type=10 at=5,2 rifles=60 left=20 full=20 formation=3");
    SeeEverything();
    AssignUnitToAttack(weak, 1, 1, 10);
    AssignUnitToAttack(strong, 5, 1, 10);
    ASSERT_TRUE(CanUnitMoveToTarget(weak));
    ASSERT_TRUE(CanUnitMoveToTarget(strong));
    // Both attackers belong to formation 3, so the weak and the strong attack are weighed in the
    // same run.
    SelectedFormation = 3;
    const int32_t strongOdds =
        (DisplayedUnitStrength(strong, StrengthDefense) + DisplayedUnitStrength(strong, StrengthAntiPersonnel)) /
        std::max(1, HexStackStrength(5, 1, StackAll));
    ASSERT_GE(strongOdds, 1);
    // Level 1: no sort before the first join pass; after the weak attack is cleared the final sort draws only
    // for the strong entry.
    ScriptedDice dice{1, 1};
    OptimiseFormationAssaults();
    // Dropping the attack clears the unit's order as well as its entry in the target list, so the
    // unit is free again.
    EXPECT_EQ(UnitTable[weak].GOINGTOX, NoHex);
    EXPECT_FALSE(CanUnitMoveToTarget(weak));
    EXPECT_TRUE(CanUnitMoveToTarget(strong));
    EXPECT_EQ(UnitTable[strong].GOINGTOX, 5);
    // Two throws mean that a single entry was left to draw for. With odds of 6 the text would be
    // "1..6 1..6".
    EXPECT_EQ(dice.Ranges(), "1.." + std::to_string(strongOdds) + " 1.." + std::to_string(strongOdds));
}

TEST_F(AssaultConcentrationTest, IdleArtilleryGoesIntoTacticalReserveOnlyWhereTheRulesAllow) {
    LoadMapArt({".....", ".....", "....."});
    const uint32_t guns = AddUnit("force=0 type=16 at=1,1 mortars=10 trucks=4 formation=0");
    const uint32_t rifles = AddUnit("force=0 type=10 at=3,1 rifles=10 formation=0");
    // The first call must leave the guns as they are, because the second call works on the same
    // units with only this rule changed.
    StandardRules = 1;
    SetArtilleryTacticalReserve();
    EXPECT_EQ(UnitTable[guns].STATUS, StatusMobile);
    StandardRules = 0;
    SetArtilleryTacticalReserve();
    EXPECT_EQ(UnitTable[guns].STATUS, StatusTacticalReserve);
    // The rifle unit is just as idle and the rule now allows the reserve, so its unchanged status
    // shows that the pass picks out artillery.
    EXPECT_EQ(UnitTable[rifles].STATUS, StatusMobile);
}

// The table lookup against the literal scan of the ordered list: the first entry on the map the
// unit can step into.
int LiteralFirstTarget(uint32_t unit, const std::vector<POHex>& list) {
    // Cleared entries hold NoHex and are passed over by the map test before CanUnitMoveTo sees
    // them. The position in the list is returned, since a lower position means a higher rank.
    for (size_t i = 0; i < list.size(); ++i)
        if (IsHexOnMap(list[i].x, list[i].y) && CanUnitMoveTo(unit, list[i].x, list[i].y, 0))
            return static_cast<int>(i);
    return -1;
}

TEST_F(AssaultConcentrationTest, TheNeighbourTableChoosesAsTheLiteralScanOnRandomSituations) {
    int compared = 0, joined = 0;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        ResetGameState();
        CurrentForce = 0;
        // The map is kept small so that up to 70 units stand close together and many have an enemy
        // next to them.
        LoadRandomMap(seed, 14, 12);
        std::mt19937 rng(seed);
        std::uniform_int_distribution<int> col(0, MapMaxX), row(0, MapMaxY), side(0, 1);
        std::vector<POHex> list;
        std::vector<uint32_t> own;
        for (int i = 0; i < 70; ++i) {
            const int32_t x = col(rng), y = row(rng);
            // With one unit to a hex at most, no enemy hex gets into the target list twice.
            if (HexTopUnit(x, y) < NoUnit) continue;
            const int force = side(rng);
            const uint32_t u = AddUnit("force=" + std::to_string(force) + " type=10 rifles=20 trucks=5 left=20 full=20 formation=" +
                                       std::to_string(i % 3) + " at=" + std::to_string(x) + "," + std::to_string(y));
            // A unit that could not be placed on the random terrain goes into neither list.
            if (u >= NoUnit) continue;
            if (force == 1)
                list.push_back({x, y, static_cast<int32_t>(rng() % 9)});
            else
                own.push_back(u);
        }
        SeeEverything();
        // Some entries cleared or off the map, and a shuffled order, as the passes leave them.
        for (POHex& e : list)
            if (rng() % 5 == 0) e = {NoHex, NoHex, 0};
        // Shuffling makes the rank independent of the order of placement, so a lookup that
        // returned just any neighbour in the list would be caught.
        std::shuffle(list.begin(), list.end(), rng);
        CTargetHexIndex index;
        // The index is built after the last change to the list, because it hands out positions in
        // it. Reordering the list afterwards would make those positions point at other targets.
        index.Build(list.data(), static_cast<int>(list.size()));
        for (uint32_t u : own) {
            // The lookup starts from the unit's own hex and offers list positions to the test it
            // is given, which looks the target up again. It can match the full scan only as long
            // as a unit can step into neighbouring hexes alone.
            const int fast = index.FirstAdjacent(UnitTable[u].X, UnitTable[u].Y, [&](int k) {
                return CanUnitMoveTo(u, list[k].x, list[k].y, 0);
            });
            EXPECT_EQ(fast, LiteralFirstTarget(u, list)) << "unit " << u;
            ++compared;
            joined += fast >= 0;
        }
    }
    // These two limits keep the comparison from passing on maps with hardly any units, or where
    // both searches find nothing.
    EXPECT_GT(compared, 200);
    EXPECT_GT(joined, 20);  // the cases include units that do join
}

}  // namespace

namespace {

TEST_F(AssaultConcentrationTest, GunsJoinAsBombardmentOnlyWhenTheirFormationDoesNotMinimizeLosses) {
    for (uint32_t emphasis : {0u, 1u}) {
        SCOPED_TRACE(emphasis);
        ResetGameState();
        CurrentForce = 0;
        // This test runs at level 2, above the level 1 that SetUp gives the others.
        POIntelligence = 2;
        LoadMapArt({".......", ".......", ".......", "......."});
        AddUnit("force=1 type=0 at=3,1 rifles=2 formation=0");  // a headquarters: counter-battery target
        const uint32_t attacker = AddUnit("force=0 type=10 at=3,2 rifles=150 left=20 full=20 formation=0");
        // The guns are in formation 1 and the attacker in formation 0, so the emphasis set below
        // applies to the guns and leaves the attack itself alone.
        const uint32_t guns = AddUnit("force=0 type=16 at=3,3 mortars=10 trucks=4 left=20 full=20 formation=1");
        SeeEverything();
        Hex(3, 1).GroundBits |= 1;  // the enemy's ground
        AssignUnitToAttack(attacker, 3, 1, 10);
        ASSERT_TRUE(CanUnitMoveToTarget(attacker));
        // The guns stand in row 3 and the target in row 1 of the same column, two hexes off. They
        // can take part by fire alone, which needs a range of at least 2.
        ASSERT_GE(UnitFireRange(guns), 2);
        ASSERT_TRUE(CanUnitCounterBombardHex(guns, 3, 1));
        Formation(0, 1)->lossEmphasis = emphasis;
        ConcentrateAssaults();
        // With emphasis 0 the guns stay out and have no target. With 1 they aim at column 3 and
        // get status 10, the value the attacker was assigned with.
        EXPECT_EQ(UnitTable[guns].GOINGTOX, emphasis ? 3 : NoHex);
        EXPECT_EQ(UnitTable[guns].STATUS, emphasis ? 10u : 8u);
    }
}

}  // namespace
