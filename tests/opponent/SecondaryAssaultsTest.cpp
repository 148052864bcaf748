// Secondary-force assaults: the time cut over the battle list (earliest time and the battle count
// from the battles on the map only), the tries of one unit (a sure thing, a new assault by chance,
// a worn unit giving up), and nothing at all at the lowest intelligence.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/combat/AssaultQueries.h"
#include "engine/movement/MoveEligibility.h"
#include "engine/moves/CombatPlanning.h"
#include "opponent/OpponentQueries.h"
#include "opponent/OpponentState.h"
#include "opponent/SecondaryAssaults.h"
#include "core/SettingsFile.h"
#include "services/headless/Headless.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"
#include "tests/opponent/OpponentFixture.h"

namespace {

class SecondaryAssaultsTest : public ComputerRunningTest {
protected:
    void SetUp() override {
        ComputerRunningTest::SetUp();
        POIntelligence = 2;
        POAssaultStatus = StatusAttack;
        POGeneralOrders = 2;
    }
    // An attacker that has used tenths of its move, assaulting the enemy stack above it.
    uint32_t Battle(int32_t x, int32_t tenths) {
        AddUnit("force=1 type=10 rifles=5 formation=0 at=" + std::to_string(x) + ",1");
        const uint32_t u = AddUnit("force=0 type=10 rifles=40 formation=0 full=10 left=" + std::to_string(10 - tenths) +
                                   " at=" + std::to_string(x) + ",2");
        SeeEverything();
        AssignUnitToAttack(u, x, 1, 10);
        return u;
    }
};

TEST_F(SecondaryAssaultsTest, TheTimeCutReadsOnlyBattlesOnTheMap) {
    struct Case {
        const char* name;
        int32_t firstTenths, secondTenths;
        bool withSecond;
        bool firstCancelled, secondCancelled;
    };
    const Case cases[] = {
        {"two battles a tenth apart both stay", 4, 5, true, false, false},
        {"two tenths late still stays", 4, 6, true, false, false},
        {"a battle three tenths late is cancelled", 4, 7, true, false, true},
        {"the earliest on the map may come later in the list", 7, 4, true, true, false},
        {"one battle among dropped entries stays", 8, 0, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetGameState();
        CurrentForce = 0;
        LoadMapArt({".......", ".......", "......."});
        const uint32_t a = Battle(1, c.firstTenths);
        const uint32_t b = c.withSecond ? Battle(5, c.secondTenths) : NoUnit;
        ASSERT_TRUE(CanUnitMoveToTarget(a));
        ASSERT_EQ(AssaultTimeUsedAt(1, 1), c.firstTenths);
        // Dropped entries first: read as battles they would bring the earliest time down.
        std::vector<POHex> list = {{NoHex, NoHex, 0}, {1, 1, 0}, {NoHex, NoHex, 0}};
        if (c.withSecond) list.push_back({5, 1, 0});
        CancelLateSecondaryAssaults(list.data(), static_cast<int>(list.size()));
        EXPECT_EQ(CanUnitMoveToTarget(a), !c.firstCancelled);
        EXPECT_EQ(list[1].x, c.firstCancelled ? NoHex : 1);
        if (c.withSecond) {
            EXPECT_EQ(CanUnitMoveToTarget(b), !c.secondCancelled);
            EXPECT_EQ(list[3].x, c.secondCancelled ? NoHex : 5);
            EXPECT_EQ(list[3].y, c.secondCancelled ? NoHex : 1);
        }
    }
}

TEST_F(SecondaryAssaultsTest, AUnitNextToTheEnemyAssaultsByChanceAndAWornOneGivesUpHalfTheTime) {
    struct Case {
        const char* name;
        int32_t readiness;
        std::initializer_list<int32_t> dice;
        bool attacks;
    };
    const Case cases[] = {
        // The overrun try comes first and fails against the strong stack on its one draw (7).
        {"fresh, roll 50", 100, {7, 50}, true},
        {"fresh, roll 51", 100, {7, 51}, false},
        {"worn, gives up on 49", 20, {7, 49}, false},
        {"worn, goes on with 50 then attacks on 10", 20, {7, 50, 10}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetGameState();
        CurrentForce = 0;
        POIntelligence = 1;
        LoadMapArt({".....", ".....", "....."});
        // A strong enemy stack: no overrun and no sure thing.
        AddUnit("force=1 type=10 rifles=300 formation=0 at=2,1");
        const uint32_t u = AddUnit("force=0 type=10 rifles=10 formation=0 left=20 full=20 supply=20 ready=" +
                                   std::to_string(c.readiness) + " at=2,2");
        SeeEverything();
        ASSERT_TRUE(CanUnitMoveTo(u, 2, 1, 0));
        ScriptedDice dice(c.dice);
        EXPECT_EQ(SecondaryUnitStrike(u), c.attacks);
        EXPECT_EQ(UnitTable[u].GOINGTOX, c.attacks ? 2 : NoHex);
        EXPECT_EQ(UnitTable[u].X, 2);
        EXPECT_EQ(UnitTable[u].Y, 2);
    }
}

TEST_F(SecondaryAssaultsTest, NothingRunsAtTheLowestIntelligenceOrWhileTheComputerIsIdle) {
    LoadMapArt({".....", ".....", "....."});
    AddUnit("force=1 type=10 rifles=1 formation=0 at=2,1");
    const uint32_t u = AddUnit("force=0 type=10 rifles=100 formation=0 left=20 full=20 at=2,2");
    SeeEverything();
    POIntelligence = 0;
    ScriptedDice dice{};
    PlanSecondaryAssaults();
    POIntelligence = 2;
    ComputerPlayerRunning = 0;
    PlanSecondaryAssaults();
    EXPECT_EQ(UnitTable[u].GOINGTOX, NoHex);
    EXPECT_EQ(UnitTable[u].X, 2);
}

}  // namespace

namespace {

TEST_F(SecondaryAssaultsTest, AStackOfPassiveDefendersIsOverrunBeforeAnyAssaultIsConsidered) {
    LoadMapArt({".....", ".....", "....."});
    AddUnit("force=1 type=10 trucks=6 formation=0 at=2,1");
    const uint32_t u = AddUnit("force=0 type=10 rifles=100 formation=0 left=20 full=20 at=2,2");
    SeeEverything();
    ASSERT_TRUE(CanUnitMoveTo(u, 2, 1, 0));
    EXPECT_TRUE(SecondaryUnitStrike(u));
    EXPECT_EQ(UnitTable[u].X, 2);
    EXPECT_EQ(UnitTable[u].Y, 1);
    // No assault was ordered, and the advance status is put back to mobile.
    EXPECT_NE(UnitTable[u].STATUS, StatusAttack);
    EXPECT_NE(UnitTable[u].STATUS, StatusAdvanced);
    EXPECT_EQ(HexTopUnit(2, 1), u);
    int logged = 0;
    for (const std::string& l : Headless().poLog) logged += l.find("Turn 1 Overrun at 2,1") != std::string::npos;
    EXPECT_EQ(logged, 1) << "one overrun, one line";
}

}  // namespace

namespace {

TEST_F(SecondaryAssaultsTest, ASureThingNextToAnIdleUnitIsOrderedAndKeptForItsOdds) {
    POIntelligence = 1;
    LoadMapArt({".....", ".....", "....."});
    // The stack has stood against an overrun already, so the first try passes it by.
    AddUnit("force=1 type=10 rifles=2 formation=0 chars=1000 at=2,1");
    const uint32_t u = AddUnit("force=0 type=10 rifles=150 formation=0 left=20 full=20 at=2,2");
    SeeEverything();
    ASSERT_TRUE(IsSureThingAssault(2, 1));
    ScriptedDice dice{};  // one battle: nothing to sort, and a sure thing needs no die
    PlanSecondaryAssaults();
    EXPECT_EQ(UnitTable[u].GOINGTOX, 2);
    EXPECT_EQ(UnitTable[u].GOINGTOY, 1);
    EXPECT_EQ(UnitTable[u].STATUS, StatusAttack);
    EXPECT_TRUE(CanUnitMoveToTarget(u));
}

}  // namespace
