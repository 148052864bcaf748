// Assault cancellation: weak assaults by the time of the turn (only when some assault passes),
// late assaults by their battle-round blocks, standing bombardments from tenth 7 on, the stop
// that clears every planned assault; and the stable, once-drawn orders of the sorts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/UnitStrength.h"

#include "core/SettingsFile.h"
#include "engine/movement/MoveEligibility.h"
#include "state/SavedGameValues.h"
#include "opponent/AssaultCancellation.h"
#include "opponent/OpponentQueries.h"
#include "opponent/OpponentState.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"
#include "tests/opponent/NoDice.h"
#include "tests/opponent/OpponentFixture.h"

namespace {

class AssaultCancellationTest : public ComputerRunningTest {
protected:
    void SetUp() override {
        ComputerRunningTest::SetUp();
        LoadMapArt({"..........", "..........", "..........", "..........", ".........."});
        SeeEverything();
        SelectedFormation = 0;
    }
    // An attacker of force 0 ordered onto (tx, ty) from (x, y), with its move used as given.
    uint32_t Attacker(int32_t x, int32_t y, int32_t tx, int32_t ty, const std::string& items, int32_t left = 10) {
        const uint32_t u = AddUnit("force=0 type=10 at=" + std::to_string(x) + "," + std::to_string(y) + " " + items +
                                   " status=10 formation=0 left=" + std::to_string(left) + " full=10");
        UnitTable[u].GOINGTOX = tx;
        UnitTable[u].GOINGTOY = ty;
        return u;
    }
    static bool Planned(uint32_t u) { return UnitTable[u].GOINGTOX != 999 && IsAssaultStatus(UnitTable[u].STATUS); }
    static bool IsAssaultStatus(uint32_t s) { return s == 10 || s == 11 || s == 25 || s == 27 || s == 28; }
};

TEST_F(AssaultCancellationTest, AWeakAssaultIsDroppedOnlyWhenAnotherPasses) {
    AddUnit("force=1 type=10 at=2,1 rifles=2");                // A: a weak defender
    AddUnit("force=1 type=10 at=7,1 rifles=300 tanks=60");     // B: a strong one
    const uint32_t a = Attacker(1, 1, 2, 1, "rifles=300 tanks=60");
    const uint32_t b = Attacker(6, 1, 7, 1, "rifles=5");
    ASSERT_TRUE(CanUnitMoveToTarget(a));
    ASSERT_TRUE(CanUnitMoveToTarget(b));
    TurnTimeUsed = 4;
    NoDice none;
    CancelWeakAssaults();
    EXPECT_TRUE(Planned(a));
    EXPECT_FALSE(Planned(b));
}

TEST_F(AssaultCancellationTest, TheOddsNeededFallAsTheTurnGoesOn) {
    struct Case {
        int32_t tenths;
        int attackers;
        bool stays;
    };
    // 4:1 while fewer than 5 tenths are used, 3:1 at 5 and 6, 2:1 from 7 on.
    const Case cases[] = {{4, 3, false}, {5, 3, true}, {6, 2, false}, {7, 2, true}, {7, 1, false}, {9, 4, true}};
    const int32_t sides[4][2] = {{7, 0}, {8, 0}, {8, 1}, {7, 2}};  // around (7, 1)
    for (const Case& c : cases) {
        ResetGameState();
        SetUp();
        AddUnit("force=1 type=10 at=2,1 rifles=2");
        Attacker(1, 1, 2, 1, "rifles=300 tanks=60");  // an assault that always passes
        AddUnit("force=1 type=10 at=7,1 rifles=300 tanks=60");
        std::vector<uint32_t> attackers;
        int64_t sum = 0;
        for (int i = 0; i < c.attackers; ++i) {
            attackers.push_back(Attacker(sides[i][0], sides[i][1], 7, 1, "rifles=300 tanks=60"));
            sum += DisplayedUnitStrength(attackers.back(), StrengthDefense) +
                   DisplayedUnitStrength(attackers.back(), StrengthAntiPersonnel);
        }
        ASSERT_EQ(sum / HexStackStrength(7, 1, StackAllDefending), c.attackers) << "the odds this case means";
        TurnTimeUsed = c.tenths;
        NoDice none;
        CancelWeakAssaults();
        for (uint32_t u : attackers) EXPECT_EQ(Planned(u), c.stays) << c.tenths << " tenths, odds " << c.attackers;
    }
}

TEST_F(AssaultCancellationTest, WhenNoAssaultPassesAllStay) {
    AddUnit("force=1 type=10 at=7,1 rifles=300 tanks=60");
    const uint32_t b = Attacker(6, 1, 7, 1, "rifles=5");
    TurnTimeUsed = 9;
    NoDice none;
    CancelWeakAssaults();
    EXPECT_TRUE(Planned(b));
}

TEST_F(AssaultCancellationTest, TheOtherForcesOrdersAreNeverTouched) {
    AddUnit("force=1 type=10 at=2,1 rifles=2");
    AddUnit("force=1 type=10 at=7,1 rifles=300 tanks=60");
    Attacker(1, 1, 2, 1, "rifles=300 tanks=60");
    Attacker(6, 1, 7, 1, "rifles=5");
    // A unit of force 1 that aims at the same weak target: not the phasing force's to cancel.
    const uint32_t other = AddUnit("force=1 type=10 at=8,1 rifles=5 status=10 left=10 full=10");
    UnitTable[other].GOINGTOX = 7;
    UnitTable[other].GOINGTOY = 1;
    CancelWeakAssaults();
    EXPECT_EQ(UnitTable[other].GOINGTOX, 7);
    EXPECT_EQ(UnitTable[other].STATUS, StatusAttack);
}

TEST_F(AssaultCancellationTest, LateAssaultsGoByBattleRoundBlocks) {
    struct Case {
        int32_t rounds;
        bool lateStays;
    };
    const Case cases[] = {{99, false}, {3, true}, {1, false}, {0, false}};
    for (const Case& c : cases) {
        ResetGameState();
        SetUp();
        AddUnit("force=1 type=10 at=2,1 rifles=10");
        AddUnit("force=1 type=10 at=7,1 rifles=10");
        const uint32_t early = Attacker(1, 1, 2, 1, "rifles=10", 10);  // no time used: 0 tenths
        const uint32_t late = Attacker(6, 1, 7, 1, "rifles=10", 8);    // 2 tenths used
        MaxRoundsPerBattle = c.rounds;
        ASSERT_TRUE(CanUnitMoveToTarget(early));
        ASSERT_TRUE(CanUnitMoveToTarget(late));
        {
            POHex list[AssaultTargetSlots];
            int32_t minTime = 0, count = 0;
            BuildAssaultTargetList(list, minTime, count);
            ASSERT_EQ(count, 2);
            EXPECT_EQ(minTime, 0);
            EXPECT_EQ(list[1].value, 2);
        }
        NoDice none;
        CancelLateAssaults();
        EXPECT_TRUE(Planned(early)) << c.rounds;
        EXPECT_EQ(Planned(late), c.lateStays) << c.rounds;
    }
}

TEST_F(AssaultCancellationTest, StandingBombardmentsAreCancelledOnlyFromTenthSeven) {
    AddUnit("force=1 type=10 at=5,1 rifles=10");
    // Two hexes away: it cannot step onto the target, so its assault stands.
    const uint32_t gun = Attacker(3, 1, 5, 1, "mortars=6 trucks=4");
    ASSERT_TRUE(IsAssaultBlocked(gun));
    TurnTimeUsed = 6;
    CancelBombardments();
    EXPECT_TRUE(Planned(gun));
    TurnTimeUsed = 7;
    CancelBombardments();
    EXPECT_FALSE(Planned(gun));
}

TEST_F(AssaultCancellationTest, ClearingForExitCancelsEveryPlannedAssaultOfTheForce) {
    AddUnit("force=1 type=10 at=2,1 rifles=10");
    const uint32_t moving = Attacker(1, 1, 2, 1, "rifles=10");
    const uint32_t standing = Attacker(4, 1, 2, 1, "rifles=10");
    ClearAssaultsForExit();
    EXPECT_FALSE(Planned(moving));
    EXPECT_FALSE(Planned(standing));
}

TEST(OpponentSortTest, RandomBattleOrderDrawsOncePerEntryInListOrderAndKeepsTies) {
    POHex list[4] = {{1, 0, 5}, {2, 0, 3}, {3, 0, 5}, {4, 0, 1}};
    // Keys: 5 + 2 = 7, 3 + 3 = 6, 5 + 2 = 7, 1 + 1 = 2.
    ScriptedDice dice{2, 3, 2};
    SortBattlesRandom(list, 4);
    EXPECT_EQ(dice.Ranges(), "1..5 1..3 1..5");  // the last range (1..1) draws nothing
    const int32_t order[4] = {4, 2, 1, 3};        // the two keys of 7 keep their list order
    for (int i = 0; i < 4; ++i) EXPECT_EQ(list[i].x, order[i]) << i;
}

}  // namespace
