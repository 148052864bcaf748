// The assault phase: which attacks become battles, in what order they are fought, what the time
// they took costs the turn and whether the force moves again.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "engine/combat/BattleList.h"
#include "engine/moves/Assaults.h"
#include "state/SavedGameValues.h"
#include "services/headless/Headless.h"
#include "state/CombatReport.h"
#include "state/EventTable.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"
#include "tests/engine/moves/AssaultPhaseFixture.h"
#include "tests/kit/GameKit.h"

namespace {

class AssaultsTest : public AssaultPhaseTest {};

TEST_F(AssaultsTest, NoBattlesEndTheHumanTurnAtOnce) {
    AddUnit("force=0 type=10 at=1,1 rifles=10");
    TurnTimeUsed = 4;
    EXPECT_EQ(ResolveAssaults(), 0);
    EXPECT_EQ(TurnTimeUsed, 0);
    EXPECT_TRUE(Headless().messageBoxes.empty());
}

TEST_F(AssaultsTest, ComputerForceWithoutBattlesMovesTwiceMore) {
    ComputerPlayerSetting = 0;
    AddUnit("force=0 type=10 at=1,1 rifles=10");
    EXPECT_EQ(ResolveAssaults(), 1);
    EXPECT_EQ(TurnTimeUsed, 5);
    EXPECT_EQ(ResolveAssaults(), 1);
    EXPECT_EQ(TurnTimeUsed, 7);
    EXPECT_EQ(ResolveAssaults(), 0);
    EXPECT_EQ(TurnTimeUsed, 0);
}

TEST_F(AssaultsTest, AttackWithoutATargetOnTheMapStartsNoBattle) {
    // A unit in an attack status whose target column is 999 (no target) must not be read as an
    // event battle: here its row names event 5, a nuclear attack pending on the phasing force's
    // own hex, which would otherwise be fired at that hex.
    EventRecord& ev = PendingNuclearEvent(5, 2, 2, 4);
    OwnHex(2, 2, 0);
    AddUnit("force=0 type=10 at=2,2 rifles=10");
    Attacker("force=0 type=10 at=1,1 rifles=10 status=10", NoHex, 5);
    // Neither does a unit without items nor one off the map.
    Attacker("force=0 id=20 type=10 at=1,2 status=10", 3, 3);
    Attacker("force=0 id=21 type=10 rifles=10 status=10", 3, 3);
    OwnHex(3, 3, 1);
    AddUnit("force=1 type=10 at=3,3 rifles=10");
    EXPECT_EQ(ResolveAssaults(), 0);
    EXPECT_EQ(BattleCount, 0);
    EXPECT_EQ(ev.state, 7u) << "the event on the force's own hex stays pending";
    EXPECT_EQ(Hex(2, 2).HexFlags & HexContaminated, 0);
}

TEST_F(AssaultsTest, FullListCountsOnlyTheBattlesItHolds) {
    // 2,000 attacks fill the list; a pending nuclear event then finds no room: it is neither
    // counted nor taken up, and stays pending for a later phase.
    LoadRandomMap(7, 80, 60);
    for (int32_t x = 0; x <= MapMaxX; ++x)
        for (int32_t y = 0; y <= MapMaxY; ++y) OwnHex(x, y, 1);
    for (int i = 0; i < BattleListSize; ++i) {
        const int32_t x = 2 * (i % 40), y = i / 40;
        const uint32_t u = AddUnit("force=0 type=10 rifles=3 status=10 chars=1 prof=100 at=" + std::to_string(x + 1) +
                                   "," + std::to_string(y));
        ASSERT_NE(u, NoUnit);
        UnitTable[u].GOINGTOX = x;
        UnitTable[u].GOINGTOY = y;
    }
    EventRecord& ev = PendingNuclearEvent(3, 79, 59, 1);
    ResolveAssaults();
    EXPECT_EQ(BattleCount, BattleListSize);
    EXPECT_EQ(ev.state, 7u);
    for (int i = 0; i < BattleListSize; ++i) ASSERT_NE(BattleList[i].x, NoHex) << "entry " << i;
}

TEST_F(AssaultsTest, BattlesAreFoughtLowestPriorityFirst) {
    // Three defended hexes, one attacker each, real dice: whatever priorities the dice give, the
    // list ends sorted highest first and the battles' sitrep lines come in the reverse order.
    const int32_t hexes[3][2] = {{2, 1}, {5, 1}, {3, 4}};
    const int32_t from[3][2] = {{1, 1}, {6, 1}, {3, 5}};
    for (int i = 0; i < 3; ++i) {
        OwnHex(hexes[i][0], hexes[i][1], 1);
        Hex(hexes[i][0], hexes[i][1]).SideBits |= 0x05;
        AddUnit("force=1 type=10 rifles=5 at=" + std::to_string(hexes[i][0]) + "," + std::to_string(hexes[i][1]));
        Attacker("force=0 type=10 rifles=20 status=10 left=20 full=20 formation=0 at=" + std::to_string(from[i][0]) +
                     "," + std::to_string(from[i][1]),
                 hexes[i][0], hexes[i][1]);
    }
    CurrentUnit = 0;
    ResolveAssaults();
    ASSERT_EQ(BattleCount, 3);
    EXPECT_GE(BattleList[0].priority, BattleList[1].priority);
    EXPECT_GE(BattleList[1].priority, BattleList[2].priority);
    std::vector<std::string> fought;
    for (const std::string& line : Headless().poLog)
        if (line.find(" Battle at ") != std::string::npos) fought.push_back(line);
    ASSERT_EQ(fought.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        const BattleListEntry& e = BattleList[2 - k];
        const std::string at = "Battle at " + std::to_string(e.x) + "," + std::to_string(e.y);
        EXPECT_NE(fought[k].find(at), std::string::npos) << fought[k] << " / " << at;
    }
}

TEST_F(AssaultsTest, TimeChargedAndTheEarlyEndOfTheTurn) {
    // One unit attacks an empty enemy hex: the battle ends at once, the phase costs the minimum
    // tenth (T = 1), and a unit of 20 points loses 20 x 1 / 10 = 2. Then the early-end dice:
    // n = 10 - 1 = 9 (12 - 1 = 11 for the computer's force); a 1 asks for the proficiency test
    // (force proficiency 50 must beat the roll); a failed test ends the turn on 80 or less, and
    // above 80 too unless the computer plays the force.
    const struct {
        bool computer;
        std::vector<int32_t> dice;  // after the battle-priority draws
        int32_t result;
        int32_t timeUsed;
    } cases[] = {
        {false, {2}, 1, 1},          // no test
        {false, {1, 49}, 1, 1},      // test passed
        {false, {1, 50, 80}, 0, 0},  // failed, turn over
        {false, {1, 50, 81}, 0, 0},  // failed, a human's turn ends all the same
        {true, {1, 50, 81}, 1, 1},   // the computer's force carries on
        {true, {1, 50, 80}, 0, 0},
        {true, {11}, 1, 1},
    };
    for (const auto& c : cases) {
        ResetGameState();
        LoadMapArt({"......", "......", "......"});
        ClearCombatReport();
        ResetSavedGameValues();
        CurrentForce = 0;
        CurrentUnit = NoUnit;  // nothing selected: the phasing force is looked at
        ComputerPlayerSetting = c.computer ? 0 : 2;
        ForceRecords[0].proficiency = 50;
        OwnHex(3, 1, 1);
        const uint32_t u = Attacker("force=0 type=10 at=2,1 rifles=10 status=10 left=20 full=20 chars=1 prof=100", 3, 1);
        const size_t boxes = Headless().messageBoxes.size();
        int32_t result;
        {
            // The battle's priority: the unit's effectiveness roll and its two draws, the final 0..2.
            ScriptedDice dice{50, 0, 0, 1};
            for (int32_t v : c.dice) dice.Add({v});
            result = ResolveAssaults();
        }
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(TurnTimeUsed, c.timeUsed);
        EXPECT_EQ(TimeAfterAssaults, 1);
        EXPECT_EQ(UnitTable[u].MovementLeft, 18);
        EXPECT_EQ(std::string(CombatReportList[CombatReportCount - 1].text), "1 assaults have been resolved.");
        const auto& shown = Headless().messageBoxes;
        for (size_t i = boxes; i < shown.size(); ++i) EXPECT_NE(shown[i].title, "End Scenario");
        if (c.result == 1 && !c.computer) {
            ASSERT_EQ(shown.size(), boxes + 1);
            EXPECT_EQ(shown.back().title, "TIME REMAINING");
            EXPECT_EQ(shown.back().text, "Approximately|90% of your|turn remains.");
        } else {
            EXPECT_EQ(shown.size(), boxes);
        }
    }
}

TEST_F(AssaultsTest, ShockShortensTheTimeTheBattlesTook) {
    // A gun that has spent half its points (t0 = 10 x 10 / 21 = 4, its own time base 5) bombards
    // a strong enemy two hexes away at emphasis 2: three rounds, the battles end at tenth 8.
    // Shock 100 keeps T = 8; shock 200 shortens the four tenths after t0 to (400 + 50) / 200 = 2:
    // T = 4 + 2 = 6.
    const struct {
        int32_t shock;
        int32_t t;
    } cases[] = {{100, 8}, {200, 6}, {150, 7}};
    for (const auto& c : cases) {
        ResetGameState();
        LoadMapArt({"........", "........", "........", "........"});
        ClearCombatReport();
        ResetSavedGameValues();
        CurrentForce = 0;
        ForceShock[0] = c.shock;
        OwnHex(4, 1, 1);
        AddUnit("force=1 type=10 at=4,1 rifles=200 chars=1 prof=100");
        const uint32_t gun =
            Attacker("force=0 type=16 at=2,1 fortressguns=6 status=10 left=10 full=20 chars=1 prof=100 emphasis=2", 4, 1);
        CurrentUnit = gun;
        ResolveAssaults();
        EXPECT_EQ(TimeAfterAssaults, c.t) << "shock " << c.shock;
        EXPECT_EQ(UnitTable[gun].MovementLeft, std::min(10, 20 - 20 * c.t / 10)) << "shock " << c.shock;
    }
}

TEST_F(AssaultsTest, ReservesGoToTheNearestContestedBattle) {
    // Two defended hexes, each attacked from next door: A = (2, 2) listed first (the higher
    // priority), B = (6, 2). A local reserve at (4, 2) is two hexes from both: the battle met
    // first in the walk from the last entry down (B) keeps it. A tactical reserve three hexes
    // away cannot step in this turn, nor can a headquarters next door. A battle whose attacker
    // fires only from range has nobody to go in: no reserve goes there.
    for (int32_t x = 0; x <= MapMaxX; ++x)
        for (int32_t y = 0; y <= MapMaxY; ++y) {
            Hex(x, y).SideBits |= 0x0F;
            OwnHex(x, y, 1);
        }
    AddUnit("force=1 type=10 at=2,2 rifles=10");
    AddUnit("force=1 type=10 at=6,2 rifles=10");
    AddUnit("force=1 type=10 at=4,5 rifles=10");
    OwnHex(1, 2, 0);
    OwnHex(7, 2, 0);
    Attacker("force=0 type=10 at=1,2 rifles=20 status=10 left=30 full=30 formation=0", 2, 2);
    Attacker("force=0 type=10 at=7,2 rifles=20 status=10 left=30 full=30 formation=0", 6, 2);
    Attacker("force=0 type=16 at=4,3 mortars=6 status=10 left=30 full=30 formation=0", 4, 5);
    const uint32_t local = AddUnit("force=1 type=10 at=4,2 rifles=10 status=7 left=30 full=30 formation=0");
    const uint32_t far = AddUnit("force=1 type=10 at=2,5 rifles=10 status=6 left=30 full=30 formation=0");
    const uint32_t hq = AddUnit("force=1 type=1 at=5,2 rifles=10 status=6 left=30 full=30 formation=0");
    BattleList[0] = BattleListEntry{2, 2, 80};
    BattleList[1] = BattleListEntry{6, 2, 20};
    BattleList[2] = BattleListEntry{4, 5, 10};
    BattleCount = 3;
    EXPECT_FALSE(IsBattleUncontested(0));
    EXPECT_FALSE(IsBattleUncontested(1));
    EXPECT_TRUE(IsBattleUncontested(2)) << "a ranged attacker does not go in";
    CommitReserves(1);
    EXPECT_EQ(UnitTable[local].GOINGTOX, 6);
    EXPECT_EQ(UnitTable[local].GOINGTOY, 2);
    EXPECT_EQ(UnitTable[local].STATUS, StatusLocalCommitted);
    EXPECT_EQ(UnitTable[far].GOINGTOX, NoHex);
    EXPECT_EQ(UnitTable[far].STATUS, StatusTacticalReserve);
    EXPECT_EQ(UnitTable[hq].GOINGTOX, NoHex);
    EXPECT_EQ(UnitTable[hq].STATUS, StatusTacticalReserve);
}

}  // namespace
