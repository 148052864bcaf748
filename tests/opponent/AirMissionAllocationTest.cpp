// Air mission allocation: a strike choosing between two targets (the better score, a tie settled
// by one die for the later hex of the scan), the airbase search passing over excluded hexes, and
// the force-wide figures and fighter missions of a planning run.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/StartupSwitches.h"
#include "engine/movement/MoveEligibility.h"
#include "engine/turn/EventTriggers.h"
#include "opponent/AssaultCancellation.h"
#include "opponent/AirMissionAllocation.h"
#include "opponent/OpponentState.h"
#include "state/MapGrid.h"
#include "state/SavedGameValues.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "state/HexGeometry.h"
#include "state/UnitMovement.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"
#include "tests/opponent/OpponentFixture.h"

namespace {

// The tests lay out a small map, place units, run one air planning call for force 0 and then read
// the order it left in UnitTable. Strike tests call a single search on one bomber, with scripted
// dice where a tie matters, while the two fighter tests run AllocateAirMissions whole and also
// check the figures in LastAirBias. A plain scan of the whole map serves as the reference for the
// naval search on random maps. The situation lives in global state, so a test that loops over
// cases resets it and sets CurrentForce again in every pass.
class AirMissionAllocationTest : public ComputerRunningTest {
protected:
    void SetUp() override {
        ComputerRunningTest::SetUp();
        // The naval strike test expects this same status on the bomber once it has a target.
        POAssaultStatus = StatusAttack;
    }
    // A bomber on the airfield in the middle of a lake.
    uint32_t LakeWithBomber() {
        // The airfield is column 3 of row 2, which is the hex the bomber is placed on. Columns 0
        // and 6 of that row are water, each three columns away, so boats there are equally far
        // from it.
        LoadMapArt({"WWWWWWW", "W.....W", "W..@..W", "W.....W", "WWWWWWW"});
        const uint32_t bomber =
            AddUnit("force=0 type=44 at=3,2 bombers=12 left=40 full=40 formation=0 status=5 name=Bomber");
        return bomber;
    }
    void Boats(int32_t x, int32_t y, int units) {
        // Each pass adds a separate unit to the same hex, so the argument sets the size of the
        // stack: 2 gives two units with 4 boats each.
        for (int i = 0; i < units; ++i)
            AddUnit("force=1 type=73 boats=4 formation=0 at=" + std::to_string(x) + "," + std::to_string(y));
    }
};

TEST_F(AirMissionAllocationTest, ANavalStrikeTakesTheLargerFlotillaAndATieByOneDieForTheLaterHex) {
    struct Case {
        const char* name;
        int west, east;  // boats at (0,2) and (6,2); the scan meets the east hex first
        std::initializer_list<int32_t> dice;
        int32_t expectX;
    };
    // With 2 against 1 the scan takes the east hex at 1 and then replaces it by the west hex at 2,
    // without a die. With 1 against 2 the west hex scores less and is passed over. At 2 against 2
    // one die from 1 to 10 decides: 5 or less takes the later, western hex, and 6 keeps the
    // eastern one.
    const Case cases[] = {
        {"more boats in the west", 2, 1, {}, 0},
        {"more boats in the east", 1, 2, {}, 6},
        {"a tie, the die favours the later hex", 2, 2, {5}, 0},
        {"a tie, the die keeps the earlier hex", 2, 2, {6}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole test, not once per case, so the boats of the case before
        // must be cleared here.
        ResetGameState();
        CurrentForce = 0;
        const uint32_t bomber = LakeWithBomber();
        Boats(0, 2, c.west);
        Boats(6, 2, c.east);
        SeeEverything();
        // Both flotillas must be in reach. Otherwise a case could pass because one target was
        // never a candidate, not because of its score.
        ASSERT_GE(UnitFireRange(bomber), 3);
        ASSERT_TRUE(CanUnitAttackHex(bomber, 0, 2));
        ASSERT_TRUE(CanUnitAttackHex(bomber, 6, 2));
        ScriptedDice dice(c.dice);
        EXPECT_TRUE(StrikeEnemyNavalUnit(bomber, 0));
        EXPECT_EQ(UnitTable[bomber].GOINGTOX, c.expectX);
        EXPECT_EQ(UnitTable[bomber].GOINGTOY, 2);
        EXPECT_EQ(UnitTable[bomber].STATUS, StatusAttack);
    }
}

TEST_F(AirMissionAllocationTest, NoNavalTargetInReachFindsNothingAndLeavesTheUnit) {
    const uint32_t bomber = LakeWithBomber();
    SeeEverything();
    ScriptedDice dice{};
    EXPECT_FALSE(StrikeEnemyNavalUnit(bomber, 0));
    // A failed search must leave no trace: there is still no target hex, and the status is the one
    // the bomber was placed with.
    EXPECT_EQ(UnitTable[bomber].GOINGTOX, NoHex);
    EXPECT_EQ(UnitTable[bomber].STATUS, StatusCombatSupport);
}

TEST_F(AirMissionAllocationTest, AnExcludedEnemyAirbaseIsNoCandidateEvenForATieWithNothing) {
    for (bool excluded : {false, true}) {
        SCOPED_TRACE(excluded ? "excluded" : "in play");
        ResetGameState();
        CurrentForce = 0;
        LoadMapArt({".......", ".@...@.", "......."});
        const uint32_t bomber = AddUnit("force=0 type=44 at=1,1 bombers=12 left=40 full=40 formation=0 status=5");
        AddUnit("force=1 type=41 at=5,1 fighters=10 formation=0");
        for (int32_t x = 3; x <= 6; ++x)
            for (int32_t y = 0; y <= 2; ++y) Hex(x, y).GroundBits |= 1;  // the enemy's ground
        // This bit is the sole difference between the two passes, so a different result can come
        // from nothing else.
        if (excluded) Hex(5, 1).ChangeBits |= 1 << 3;
        SeeEverything();
        // This holds for the excluded hex too, so the refusal below is the airbase search's own
        // and not a general ban on attacking the hex.
        ASSERT_TRUE(CanUnitAttackHex(bomber, 5, 1));
        ScriptedDice dice{};  // one candidate and no tie: no die either way
        EXPECT_EQ(StrikeEnemyAirbase(bomber, 0), !excluded);
        EXPECT_EQ(UnitTable[bomber].GOINGTOX, excluded ? NoHex : 5);
    }
}

TEST_F(AirMissionAllocationTest, WithoutEnemyFightersNoFighterFliesCoverAndBridgeStrikesAreOn) {
    LoadMapArt({".......", ".@...@.", "......."});
    // The starting status 3 is neither of the two values expected at the end, 5 or 8, so the
    // planning run must have written the final one.
    const uint32_t fighter = AddUnit("force=0 type=41 at=1,1 fighters=10 formation=0 status=3");
    AddUnit("force=1 type=10 at=5,1 rifles=10 formation=0");
    ForceAirShock[1] = 100;
    AllocateAirMissions();
    EXPECT_EQ(LastAirBias.bogiesFighters, 0);
    EXPECT_EQ(LastAirBias.bogiesInterceptors, 0);
    EXPECT_FALSE(LastAirBias.strikeBases);
    EXPECT_TRUE(LastAirBias.strikeBridges);  // b = 0 never exceeds 3a
    // Pass 1 rests it (no cover is needed against nothing); the strike pass then gives a fighter
    // that can fly interdiction combat support.
    EXPECT_NE(UnitTable[fighter].STATUS, StatusAirSuperiority);
    EXPECT_EQ(UnitTable[fighter].STATUS, CanFlyInterdiction(fighter) ? 5u : 8u);
    EXPECT_EQ(LastAirBias.superiorityTotal, 0);
}

TEST_F(AirMissionAllocationTest, EnemyFightersUnderLowAirShockPutTheFighterOnAirSuperiority) {
    LoadMapArt({".......", ".@...@.", "......."});
    const uint32_t fighter = AddUnit("force=0 type=41 at=1,1 fighters=10 formation=0 status=3");
    AddUnit("force=1 type=41 at=5,1 fighters=10 formation=0");
    // Index 1 is the enemy's force. The test before this one uses 100 and has no enemy fighters.
    ForceAirShock[1] = 60;
    AllocateAirMissions();
    ASSERT_GT(LastAirBias.bogiesFighters, 0);
    EXPECT_TRUE(LastAirBias.strikeBases);
    EXPECT_TRUE(LastAirBias.strikeBridges);
    EXPECT_GE(LastAirBias.bogiesInterceptors, 1);  // one air unit counts 1 at least
    EXPECT_EQ(UnitTable[fighter].STATUS, StatusAirSuperiority);
    EXPECT_GT(LastAirBias.superiorityTotal, 0);
}

}  // namespace

namespace {

// The strike search as first written: every hex of the map from the far corner down, each test in
// turn, a die for every tie with the best so far (which starts at 0).
bool LiteralNavalStrikeHex(uint32_t unit, int32_t& bx, int32_t& by) {
    const UnitRecord& u = UnitTable[unit];
    const int force = UnitForce(unit);
    // Starting at 0 has an effect: a lone naval unit under a blocked assault scores 1 - 1 = 0,
    // ties with having no target, and is taken on a die of 5 or less.
    int64_t best = 0;
    bx = by = NoHex;
    // The order of the scan is part of the result. It decides which of two equal hexes is the
    // later one, and in which order the ties use up the random numbers.
    for (int32_t x = MapMaxX; x >= 0; --x)
        for (int32_t y = MapMaxY; y >= 0; --y) {
            if (HexDistanceWithEndCosts(u.X, u.Y, x, y) > UnitFireRange(unit)) continue;
            if (IsHexInAttackEventRadius(x, y, force)) continue;
            const int naval = StackNavalUnitCount(x, y);
            const uint32_t top = HexTopUnit(x, y);
            // The test for an empty hex comes before UnitForce, so that UnitForce is not asked
            // about a unit number that stands for none.
            if (naval == 0 || top >= NoUnit || UnitForce(top) != 1 - force || !CanUnitAttackHex(unit, x, y)) continue;
            const int64_t score = naval - (HasBlockedAssaultOn(force, x, y) ? 1 : 0);
            // The die is thrown on an exact tie only, since a better score ends the condition
            // first. An extra throw here would shift all later ones.
            if (score > best || (score == best && RandomInRange(1, 10) <= 5)) {
                best = score;
                bx = x;
                by = y;
            }
        }
    return CanUnitAttackHex(unit, bx, by);
}

TEST_F(AirMissionAllocationTest, TheClippedStrikeScanChoosesAsTheWholeMapScanOnRandomSituations) {
    int found = 0;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        ResetGameState();
        CurrentForce = 0;
        LoadRandomMap(seed, 60, 40);
        std::mt19937 rng(seed);
        std::uniform_int_distribution<int> col(0, MapMaxX), row(0, MapMaxY), count(1, 3);
        int32_t ax = col(rng), ay = row(rng);
        // The random terrain may not suit an air unit, so the hex is made an airfield and its
        // first three terrain layers are emptied before the bomber is added.
        Hex(ax, ay).HexFlags |= HexAirfield;
        for (int i = 0; i < 3; ++i) Hex(ax, ay).TerrainLayers[i] = 0;
        const uint32_t bomber = AddUnit("force=0 type=44 bombers=12 left=40 full=40 formation=0 status=5 at=" +
                                        std::to_string(ax) + "," + std::to_string(ay));
        ASSERT_LT(bomber, NoUnit);
        for (int i = 0; i < 40; ++i) {
            const int32_t x = col(rng), y = row(rng);
            // Occupied hexes are skipped, the bomber's own among them, so a flotilla holds at most
            // the 3 units of one draw.
            if (HexTopUnit(x, y) < NoUnit) continue;
            Hex(x, y).TerrainLayers[LayerDeepWater] = LayerWholeHex;
            const int n = count(rng);
            for (int k = 0; k < n; ++k)
                AddUnit("force=1 type=73 boats=4 formation=" + std::to_string(i % 10) + " at=" + std::to_string(x) +
                        "," + std::to_string(y));
        }
        SeeEverything();
        SeedRandom(seed);
        int32_t lx, ly;
        const bool literal = LiteralNavalStrikeHex(bomber, lx, ly);
        // The same seed is set again so that both searches draw from the same sequence. They agree
        // on ties only if they meet the tied hexes in the same order and throw equally often.
        SeedRandom(seed);
        const bool fast = StrikeEnemyNavalUnit(bomber, 0);
        EXPECT_EQ(fast, literal);
        if (literal) {
            EXPECT_EQ(UnitTable[bomber].GOINGTOX, lx);
            EXPECT_EQ(UnitTable[bomber].GOINGTOY, ly);
            ++found;
        }
    }
    // Seeds without a target compare only the two false results, so more than 5 of the 20 must
    // yield a real choice.
    EXPECT_GT(found, 5);
}

}  // namespace
