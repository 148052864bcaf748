// The move of a computer-moved unit and the regrouping of its formation: a ranged unit bombards
// rather than moves, no unconditional overrun while bugging out or pulling back, no train at
// intelligence level 0; and the reserve strength test from the neighbouring stacks agrees with
// the rule over every unit of the force on seeded random maps.
#include <gtest/gtest.h>

#include <string>

#include "core/Random.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "engine/movement/MoveEligibility.h"
#include "opponent/DefensivePositions.h"
#include "opponent/OpponentQueries.h"
#include "opponent/OpponentState.h"
#include "opponent/Regrouping.h"
#include "opponent/UnitMoveExecution.h"
#include "services/headless/Headless.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/Ownership.h"
#include "state/UnitLoad.h"
#include "state/UnitMovement.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"
#include "tests/opponent/OpponentFixture.h"

namespace {

class MovesAndRegroupingTest : public ComputerForceTest {
protected:
    void SetUp() override {
        ComputerForceTest::SetUp();
        POIntelligence = 2;
        POLocalPosture = 14;
    }
};

TEST_F(MovesAndRegroupingTest, NoUnconditionalOverrunWhileFallingBack) {
    LoadMapArt({".......", ".......", "......."});
    OwnAll(0);
    CurrentUnit = AddUnit("force=0 type=10 tanks=30 rifles=50 left=30 full=30 formation=0 at=2,1");
    AddUnit("force=1 type=10 trucks=5 at=3,1");  // a stack of transport only: passive
    SetHexOwner(3, 1, 1);
    for (int32_t posture : {10, 11}) {
        POLocalPosture = posture;
        POChosenHex = {};
        EXPECT_FALSE(FindOverrunHex(5, 1)) << posture;
        EXPECT_EQ(POChosenHex.x, NoHex) << posture;
    }
}

TEST_F(MovesAndRegroupingTest, AnOverrunOfTheChosenHexIsReportedOnce) {
    LoadMapArt({".......", ".......", "......."});
    OwnAll(0);
    SeeEverything();
    const uint32_t unit = AddUnit("force=0 type=10 rifles=100 left=30 full=30 formation=0 at=2,1");
    CurrentUnit = unit;
    AddUnit("force=1 type=10 trucks=6 formation=0 at=3,1");  // transport only: a passive stack
    SetHexOwner(3, 1, 1);
    // Falling back: no unconditional overrun on the way; the chosen hex is overrun after the move.
    POLocalPosture = 10;
    POChosenHex = {3, 1, 0};
    EXPECT_TRUE(ExecutePOMove(3, 1, 0));
    EXPECT_EQ(UnitTable[unit].X, 3);
    int logged = 0;
    for (const std::string& l : Headless().poLog) logged += l.find("Turn 1 Overrun at 3,1") != std::string::npos;
    EXPECT_EQ(logged, 1) << "one overrun, one line";
}

TEST_F(MovesAndRegroupingTest, RangedUnitBombardsRatherThanMoves) {
    LoadMapArt({".......", ".......", "......."});
    OwnAll(0);
    const uint32_t unit = AddUnit("force=0 type=7 mortars=20 trucks=10 left=30 full=30 formation=0 at=1,1");
    CurrentUnit = unit;
    AddUnit("force=1 type=10 rifles=10 at=3,1");
    SetHexOwner(3, 1, 1);
    POChosenHex = {};
    ASSERT_TRUE(CanUnitAttackHex(unit, 3, 1));
    EXPECT_FALSE(ExecutePOMove(3, 1, 0));
    EXPECT_EQ(UnitTable[unit].X, 1);
    EXPECT_EQ(UnitTable[unit].GOINGTOX, 3);
    EXPECT_EQ(UnitTable[unit].GOINGTOY, 1);
    // Given the attack with status 10; a computer-played defensive unit makes it a limited one.
    EXPECT_EQ(UnitTable[unit].STATUS, StatusLimitedAttack);
}

TEST_F(MovesAndRegroupingTest, FarUnitsTakeTheTrainOnlyWithSomeIntelligence) {
    // A railway along row 0 and the track's points far down it: a unit far from any enemy boards
    // a train at intelligence level 2, never at level 0.
    for (uint32_t level : {0u, 2u}) {
        ResetGameState();
        CurrentForce = 0;
        SelectedFormation = 0;
        ComputerPlayerSetting = 0;
        POIntelligence = level;
        LoadMapArt({"########################################", "........................................"});
        OwnAll(0);
        JoinMapFeatures();
        RailTransportCapacity[0] = {100000, 100000, 100000};
        const uint32_t unit = AddUnit("force=0 type=10 rifles=20 left=8 full=8 formation=0 at=0,0");
        ClearTrack(0, 0);
        SetPoint(0, 0, 0, 20, 0);
        SetPoint(0, 0, 1, 39, 0);
        ASSERT_TRUE(CanBoardTrain(unit));
        RailMoveFarFormationUnits();
        EXPECT_EQ(UnitTable[unit].STATUS == StatusEmbarkedRail, level == 2) << level;
    }
}

// The reserve's strength as the rule states it: every unit of the force that may step in now.
bool LiteralReserveStrongEnough(int32_t x, int32_t y) {
    int64_t strength = 0;
    for (uint32_t unit = 0; unit < 2000; ++unit)
        if (CanUnitMoveTo(unit, x, y, 0))
            strength +=
                DisplayedUnitStrength(unit, StrengthDefense) + DisplayedUnitStrength(unit, StrengthAntiPersonnel);
    const uint32_t formation = FormationOfUnit(CurrentUnit);
    const bool atSea = formation < NoFormation && FormationHQAtSea(formation);
    const int64_t defence = HexStackStrength(x, y, atSea ? StackNavalDefending : StackGroundDefending);
    return defence == 0 || strength / defence / 2 != 0;
}

TEST_F(MovesAndRegroupingTest, ReserveStrengthFromNeighboursMatchesTheRuleOverAllUnits) {
    int strong = 0, weak = 0;
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        ResetGameState();
        CurrentForce = 0;
        ComputerPlayerSetting = 0;
        LoadRandomMap(seed, 24, 24);
        SeedRandom(seed);
        for (int i = 0; i < 60; ++i) {
            const int force = RandomInRange(0, 1);
            const int32_t x = RandomInRange(0, MapMaxX), y = RandomInRange(0, MapMaxY);
            const char* kit = force == 0 ? "rifles=40 mortars=4" : "rifles=20 mortars=6";
            AddUnit("force=" + std::to_string(force) + " type=10 left=30 full=30 formation=" + std::to_string(i % 3) +
                    " " + kit + " at=" + std::to_string(x) + "," + std::to_string(y));
        }
        CurrentUnit = 0;
        for (int32_t x = 0; x <= MapMaxX; ++x) {
            for (int32_t y = 0; y <= MapMaxY; ++y) {
                const bool literal = LiteralReserveStrongEnough(x, y);
                ASSERT_EQ(IsReserveStrongEnough(x, y), literal) << seed << " at " << x << "," << y;
                ++(literal ? strong : weak);
            }
        }
    }
    EXPECT_GT(weak, 0);
    EXPECT_GT(strong, 0);
}

}  // namespace
