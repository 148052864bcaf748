// Frictional air support, frictional anti-aircraft fire and air strikes on moving units.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/Random.h"
#include "core/SettingsFile.h"
#include "engine/combat/CombatInventory.h"
#include "engine/combat/FrictionalAirSupport.h"
#include "services/headless/Headless.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitLoad.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"
#include "tests/engine/combat/CombatTestSupport.h"

namespace {

class FrictionalAirSupportTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        LoadMapArt({"......", "......", "......"});
    }
};

TEST_F(FrictionalAirSupportTest, NoReactingAirUnitLeavesTheRecordEmpty) {
    uint32_t target = AddUnit("force=0 type=10 at=2,1 rifles=10");
    AddUnit("force=1 type=41 at=4,1 fighters=4 status=3 chars=1");  // wrong posture
    FrictionalSupportResult r;
    ScriptedDice dice{};
    ResolveFrictionalAirSupport(r, 1, 2, 1, target, StatusAirSuperiority);
    for (uint32_t w : r.words) EXPECT_EQ(w, 0u);
    EXPECT_TRUE(ReportLines().empty());
}

TEST_F(FrictionalAirSupportTest, AirSuperiorityFillsOnlyWordTwoAndWearsTheUnit) {
    uint32_t target = AddUnit("force=0 type=10 at=2,1 rifles=10");
    uint32_t fighter = AddUnit("force=1 type=41 at=4,1 fighters=4 status=4 chars=1 supply=1 ready=33");
    const int32_t strength = UnitStrengthAgainstHex(fighter, 2, 1, StrengthAntiAirHigh);
    ASSERT_GT(strength, 0);
    FrictionalSupportResult r;
    {
        ScriptedDice dice{1, 1};  // the reaction rolls; the lone striker's furball draws nothing
        ResolveFrictionalAirSupport(r, 1, 2, 1, target, StatusAirSuperiority);
    }
    EXPECT_EQ(r.words[2], static_cast<uint32_t>(strength));
    for (int k = 0; k < 22; ++k) EXPECT_EQ(r.words[k], k == 2 ? static_cast<uint32_t>(strength) : 0u) << k;
    // Supply and readiness drop by 1 but never below 1 and 33.
    EXPECT_EQ(UnitTable[fighter].SUPPLY, 1);
    EXPECT_EQ(UnitTable[fighter].READINESS, 33);
    UnitTable[fighter].SUPPLY = 50;
    UnitTable[fighter].READINESS = 50;
    {
        ScriptedDice dice{1, 1};
        ResolveFrictionalAirSupport(r, 1, 2, 1, target, StatusAirSuperiority);
    }
    EXPECT_EQ(UnitTable[fighter].SUPPLY, 49);
    EXPECT_EQ(UnitTable[fighter].READINESS, 49);
}

TEST_F(FrictionalAirSupportTest, GroundAttackMeetsLocalFlakAndSumsSevenKinds) {
    uint32_t target = AddUnit("force=0 type=10 at=2,1 rifles=10");
    uint32_t bomber = AddUnit("force=1 type=42 at=4,1 bombers=4 status=5 chars=1");
    ASSERT_GT(UnitStrengthAgainstHex(bomber, 2, 1, StrengthArtillery), 0);
    int32_t expected[7];
    for (int k = StrengthAntiArmor; k <= StrengthArtillery; ++k)
        expected[k] = UnitStrengthAgainstHex(bomber, 2, 1, static_cast<StrengthKind>(k));
    FrictionalSupportResult r;
    {
        // Reaction rolls, then the target's rifles on the hex itself: a coin flip that fails.
        ScriptedDice dice{1, 1, 0};
        ResolveFrictionalAirSupport(r, 1, 2, 1, target, StatusCombatSupport);
        EXPECT_EQ(dice.Ranges(), "1..100 1..300 0..1");
    }
    for (int k = 0; k < 7; ++k) EXPECT_EQ(r.words[k], static_cast<uint32_t>(expected[k])) << k;
    EXPECT_EQ(ItemCount(bomber), 4);
    EXPECT_GT(InventoryEntry(1, KitBombers)->Shots, 0u);  // added after kind 0
}

TEST_F(FrictionalAirSupportTest, StrikesNeedTheHexSeenAndTheElectronicRoll) {
    uint32_t mover = AddUnit("force=0 type=10 at=2,1 rifles=10");
    AddUnit("force=1 type=41 at=4,1 fighters=4 status=4 chars=1");
    CeaseFireActive = 1;
    {
        ScriptedDice dice{};
        ResolveAirStrikeOnMover(mover, 2, 1, 3, 1);
    }
    CeaseFireActive = 0;
    GameOptionFlags[OptionFogOfWar] = 1;  // fog: the enemy has not seen (3, 1)
    {
        ScriptedDice dice{};
        ResolveAirStrikeOnMover(mover, 2, 1, 3, 1);
    }
    GameOptionFlags[OptionFogOfWar] = 0;
    {
        ScriptedDice dice{10, 10};  // a tie is no strike
        ResolveAirStrikeOnMover(mover, 2, 1, 3, 1);
        EXPECT_EQ(dice.Ranges(), "0..33 0..33");
    }
    EXPECT_EQ(ItemCount(mover), 10);
    EXPECT_TRUE(Headless().explosions.empty());
}

TEST_F(FrictionalAirSupportTest, AStrikeWithoutAttackDoesNothing) {
    uint32_t mover = AddUnit("force=0 type=10 at=2,1 rifles=10");
    {
        // Electronic roll won; no enemy air, no flak (the join roll 1..2k, k = 400, fails).
        ScriptedDice dice{0, 1, 800};
        ResolveAirStrikeOnMover(mover, 2, 1, 3, 1);
    }
    EXPECT_EQ(ItemCount(mover), 10);
    EXPECT_TRUE(Headless().explosions.empty());
}

TEST_F(FrictionalAirSupportTest, AStrongStrikeDestroysTheMoverAndReachesItsLift) {
    uint32_t mover = AddUnit("force=0 type=10 at=2,1 rifles=10");
    uint32_t fighter = AddUnit("force=1 type=41 at=4,1 fighters=4 status=4 chars=1");
    uint32_t lifter = AddUnit("force=0 type=110 at=2,2 helicopters=40");
    // The lift list comes from a file: its count and unit numbers are checked before use.
    AirmobileLiftList[0] = {5000, 10};
    AirmobileLiftList[1] = {lifter, 0};  // carries nothing: its share of the strike is 0
    AirmobileLiftCount = 50;
    const int64_t attack = UnitStrengthAgainstHex(fighter, 3, 1, StrengthAntiAirHigh);
    ASSERT_GE(attack * 4, 100);  // defence 1 + 0: every piece of the mover is lost
    SeedRandom(11);
    {
        // Electronic roll, the fighter's reaction rolls, the flak join roll, the explosion digit.
        ScriptedDice dice{0, 1, 1, 1, 800, 2};
        ResolveAirStrikeOnMover(mover, 2, 1, 3, 1);
    }
    EXPECT_EQ(ItemCount(mover), 0);
    EXPECT_EQ(UnitTable[mover].STATUS, StatusEliminated);
    EXPECT_EQ(UnitTable[mover].X, 999);
    EXPECT_EQ(PoolDestroyed(0, KitRifles), 10u);
    ASSERT_EQ(Headless().explosions.size(), 1u);
    EXPECT_EQ(Headless().explosions[0].sound, "explosion3");
    EXPECT_EQ(ItemCount(lifter), 40);
    EXPECT_EQ(UnitTable[lifter].READINESS, 100);
}

TEST_F(FrictionalAirSupportTest, AHelicopterWithoutDefenceIsNotDividedByZero) {
    // Trans helicopters whose only items have no defence: the defence is held to 1.
    uint32_t mover = AddUnit("force=0 type=110 at=2,1 trackgang=5");
    EquipmentTable[KitTrackGangs].DF = 0;
    ASSERT_EQ(UnitStrength(mover, StrengthDefense, ContextPlain, 0), 0);
    SeedRandom(5);
    {
        ScriptedDice dice{0, 1, 800};
        ResolveAirStrikeOnMover(mover, 2, 1, 3, 1);  // no attack either: p = 0 / 1
    }
    EXPECT_EQ(ItemCount(mover), 5);
}

}  // namespace
