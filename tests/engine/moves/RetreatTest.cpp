// Retreat, rout and evaporation of the units of a fought-over hex.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/Random.h"
#include "core/SettingsFile.h"
#include "engine/combat/BattleList.h"
#include "engine/combat/CombatInventory.h"
#include "engine/moves/Retreat.h"
#include "services/headless/Headless.h"
#include "state/CombatReport.h"
#include "state/Formations.h"
#include "state/HexGeometry.h"
#include "state/MapGrid.h"
#include "state/SupplyPoints.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

class RetreatTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({".......", ".......", ".......", ".......", ".......", "......."});
        ClearCombatReport();
        for (SupplyPoint& p : SupplyPointList[0]) p = SupplyPoint{999, 999, 0};
        for (SupplyPoint& p : SupplyPointList[1]) p = SupplyPoint{999, 999, 0};
        BattlesInProgress = 0;
    }
    void TearDown() override {
        BattlesInProgress = 0;
        GameTest::TearDown();
    }
    static bool StandsAt(uint32_t unit, int32_t x, int32_t y) { return UnitTable[unit].X == x && UnitTable[unit].Y == y; }
};

// The neighbours of (2, 2), an even column, in the order a retreat scans them: columns 1 to 3,
// rows 1 to 3 within each column.
constexpr int32_t NeighbourX[6] = {1, 1, 2, 2, 3, 3};
constexpr int32_t NeighbourY[6] = {2, 3, 1, 3, 2, 3};

TEST_F(RetreatTest, BlockedOnEverySideRoutsThenWearsDown) {
    // Enemy units on three sides, exclusion zones on two, deep water on the last.
    uint32_t u = AddUnit("force=0 type=10 at=2,2 rifles=30 prof=60 ready=60 status=12 left=10 full=10");
    AddUnit("force=1 type=10 at=1,2 rifles=10");
    AddUnit("force=1 type=10 at=2,1 rifles=10");
    AddUnit("force=1 type=10 at=3,2 rifles=10");
    Hex(1, 3).ChangeBits |= 1 << 3;
    Hex(2, 3).ChangeBits |= 1 << 4;
    AddLayer(3, 3, LayerDeepWater);

    {
        ScriptedDice dice{61};  // quality 60: 61 fails the check
        EXPECT_FALSE(AttemptRetreat(u, 1));
    }
    EXPECT_TRUE(StandsAt(u, 2, 2));
    EXPECT_EQ(UnitTable[u].STATUS, StatusRouted) << "routed";
    EXPECT_EQ(UnitTable[u].EMPHASIS, 0u) << "a retreating unit minimises its losses";
    {
        ScriptedDice dice{100};
        EXPECT_FALSE(AttemptRetreat(u, 1));
    }
    EXPECT_EQ(UnitTable[u].STATUS, StatusRouted);
    EXPECT_EQ(UnitTable[u].READINESS, 33) << "routed again: minimum readiness";
    UnitTable[u].READINESS = 60;
    {
        ScriptedDice dice{60};  // passes: it stands where it is
        EXPECT_FALSE(AttemptRetreat(u, 1));
    }
    EXPECT_EQ(UnitTable[u].READINESS, 60);
    // Outside a battle nothing is rolled and nothing happens.
    UnitTable[u].STATUS = StatusMobile;
    EXPECT_FALSE(AttemptRetreat(u, 0));
    EXPECT_EQ(UnitTable[u].STATUS, StatusMobile);
    EXPECT_TRUE(StandsAt(u, 2, 2));
}

TEST_F(RetreatTest, ImpassableOrFullNeighboursAreNoWayOut) {
    // Every neighbour is impassable for a foot unit or already holds nine units: entry costs of
    // 255 are never taken for a way out, and no tenth unit is squeezed into a full hex.
    uint32_t u = AddUnit("force=0 type=10 at=2,2 rifles=30 prof=60 ready=60 status=12 left=10 full=10");
    for (int i = 0; i < 5; ++i) AddLayer(NeighbourX[i], NeighbourY[i], LayerDeepWater);
    for (int i = 0; i < StackLimit; ++i) AddUnit("force=0 type=10 at=3,3 rifles=5");
    ScriptedDice dice{61};
    EXPECT_FALSE(AttemptRetreat(u, 1));
    EXPECT_TRUE(StandsAt(u, 2, 2));
    EXPECT_EQ(UnitTable[u].STATUS, StatusRouted);
    EXPECT_EQ(StackHeight(3, 3, 3), StackLimit);
}

TEST_F(RetreatTest, UnitAtTheMapCornerRetreatsOntoTheMap) {
    // Three of the scanned neighbours of (0, 0) lie off the map; they are never read.
    uint32_t u = AddUnit("force=0 type=10 at=0,0 rifles=30 status=12 left=10 full=10");
    AddUnit("force=1 type=10 at=0,1 rifles=10");
    EXPECT_FALSE(AttemptRetreat(u, 0));  // placed without movement
    EXPECT_TRUE(StandsAt(u, 1, 0)) << "the one free neighbour on the map";
    EXPECT_EQ(HexTopUnit(1, 0), u);
    EXPECT_EQ(HexTopUnit(0, 0), NoUnit);
}

TEST_F(RetreatTest, EqualScoresAreSettledByACoinFlip) {
    // Toward the supply point at (0, 2), no headquarters: (1, 2) and (1, 3) are one hex from it,
    // (2, 3) two, (3, 2) and (3, 3) three; (2, 1) lies in an exclusion zone. The later of the
    // two equal neighbours replaces the earlier on a roll below 50.
    const struct {
        int32_t roll;
        int32_t x, y;
    } cases[] = {{49, 1, 3}, {50, 1, 2}, {1, 1, 3}, {100, 1, 2}};
    for (const auto& c : cases) {
        ResetGameState();
        LoadMapArt({".......", ".......", ".......", ".......", "......."});
        for (SupplyPoint& p : SupplyPointList[0]) p = SupplyPoint{999, 999, 0};
        SupplyPointList[0][0] = SupplyPoint{0, 2, 0};
        Hex(2, 1).ChangeBits |= 1 << 3;
        uint32_t u = AddUnit("force=0 type=10 at=2,2 rifles=30 status=12 left=10 full=10");
        ScriptedDice dice{c.roll};
        EXPECT_FALSE(AttemptRetreat(u, 0));
        EXPECT_TRUE(StandsAt(u, c.x, c.y)) << "roll " << c.roll << " ends at " << UnitTable[u].X << ","
                                             << UnitTable[u].Y;
    }
}

TEST_F(RetreatTest, SupplyPointAndHeadquartersPullTheRetreat) {
    // Supply at (6, 2); enemies on four sides leave (3, 2) and (3, 3), each next to an enemy (-1).
    // Headquarters at (6, 4): (3, 2) scores 3 + 4 - 1 = 6, (3, 3) scores 3 + 3 - 1 = 5.
    // Headquarters at (6, 0): (3, 2) scores 3 + 3 - 1 = 5, (3, 3) scores 3 + 4 - 1 = 6.
    const struct {
        const char* hq;
        int32_t x, y;
    } cases[] = {{"at=6,4", 3, 3}, {"at=6,0", 3, 2}};
    for (const auto& c : cases) {
        ResetGameState();
        LoadMapArt({".......", ".......", ".......", ".......", ".......", "......."});
        for (SupplyPoint& p : SupplyPointList[0]) p = SupplyPoint{999, 999, 0};
        SupplyPointList[0][0] = SupplyPoint{6, 2, 0};
        uint32_t u = AddUnit("force=0 type=10 at=2,2 rifles=30 status=12 formation=0 left=10 full=10");
        AddUnit(std::string("force=0 type=0 rifles=5 formation=0 ") + c.hq);
        AddUnit("force=1 type=10 at=2,1 rifles=10");
        AddUnit("force=1 type=10 at=1,2 rifles=10");
        AddUnit("force=1 type=10 at=1,3 rifles=10");
        AddUnit("force=1 type=10 at=2,3 rifles=10");
        const uint32_t dice = RandomState;
        EXPECT_FALSE(AttemptRetreat(u, 0));
        EXPECT_EQ(RandomState, dice) << c.hq << ": a clear winner, no die is cast";
        EXPECT_TRUE(StandsAt(u, c.x, c.y)) << c.hq << ": ends at " << UnitTable[u].X << "," << UnitTable[u].Y;
    }
}

TEST_F(RetreatTest, SurroundedPassiveStackEvaporatesEntirely) {
    // Two broken units of lorries (passive defenders only) with no way out.
    uint32_t top = AddUnit("force=0 type=10 at=2,2 trucks=30 prof=100 ready=60 status=12");
    uint32_t below = AddUnit("force=0 type=10 at=2,2 trucks=20 prof=100 ready=60 status=13");
    for (int i = 0; i < 6; ++i) AddUnit("force=1 type=10 rifles=5 at=" + std::to_string(NeighbourX[i]) + "," +
                                        std::to_string(NeighbourY[i]));
    BattlesInProgress = 1;
    ClearCombatInventory();
    {
        // The stack is walked top first (the last unit placed is the top): break-up rolls for
        // both (none divides at proficiency 100), then each fails or passes its quality check;
        // a stack of passive defenders loses them all the same, without further rolls.
        ScriptedDice dice{50, 50, 100, 1};
        EXPECT_FALSE(RetreatDefenders(2, 2, 3));
    }
    for (uint32_t unit : {top, below}) {
        EXPECT_EQ(UnitTable[unit].STATUS, StatusEliminated);
        EXPECT_EQ(UnitTable[unit].X, NoHex);
        EXPECT_EQ(UnitTable[unit].EQUIPMENT[0].NUMBER, 0u);
    }
    EXPECT_EQ(HexTopUnit(2, 2), NoUnit);
    EXPECT_EQ(InventoryEntry(0, KitTrucks)->Disabled, 50u);
    EXPECT_EQ(CombatReportCount, 2);
    EXPECT_NE(std::string(CombatReportList[0].text).find("evaporates."), std::string::npos);
}

TEST_F(RetreatTest, TrappedFightersFaceAQualityCheck) {
    // Rifles defend actively: each trapped unit evaporates only when it fails a quality check.
    uint32_t top = AddUnit("force=0 type=10 at=2,2 rifles=30 prof=100 ready=60 status=12");
    uint32_t below = AddUnit("force=0 type=10 at=2,2 rifles=20 prof=100 ready=60 status=13");
    for (int i = 0; i < 6; ++i) AddUnit("force=1 type=10 rifles=5 at=" + std::to_string(NeighbourX[i]) + "," +
                                        std::to_string(NeighbourY[i]));
    {
        // Break-up 50, 50; retreat checks: the routed unit fails (100) and drops to readiness 33,
        // the other passes (1). Evaporation checks: quality (2 x 100 + 33) / 3 = 77 fails at 78;
        // quality (2 x 100 + 60) / 3 = 86 holds at 86.
        ScriptedDice dice{50, 50, 100, 1, 78, 86};
        EXPECT_FALSE(RetreatDefenders(2, 2, 0));
    }
    EXPECT_EQ(UnitTable[below].STATUS, StatusEliminated);
    EXPECT_EQ(UnitTable[below].X, NoHex);
    EXPECT_EQ(UnitTable[top].STATUS, StatusRetreated);
    EXPECT_EQ(HexTopUnit(2, 2), top);
    EXPECT_EQ(UnitTable[top].EQUIPMENT[0].NUMBER, 30u);
}

TEST_F(RetreatTest, RoundElevenSparesTheTrapped) {
    uint32_t u = AddUnit("force=0 type=10 at=2,2 rifles=30 prof=100 ready=60 status=12");
    for (int i = 0; i < 6; ++i) AddUnit("force=1 type=10 rifles=5 at=" + std::to_string(NeighbourX[i]) + "," +
                                        std::to_string(NeighbourY[i]));
    ScriptedDice dice{50, 100};
    EXPECT_FALSE(RetreatDefenders(2, 2, 11));
    EXPECT_EQ(UnitTable[u].STATUS, StatusRouted);
    EXPECT_TRUE(StandsAt(u, 2, 2));
    EXPECT_EQ(UnitTable[u].EQUIPMENT[0].NUMBER, 30u);
}

TEST_F(RetreatTest, NothingToDoWithoutABrokenUnit) {
    AddUnit("force=0 type=10 at=2,2 rifles=30");
    const uint32_t dice = RandomState;
    EXPECT_FALSE(RetreatDefenders(2, 2, 0));
    EXPECT_FALSE(RetreatDefenders(5, 5, 0));  // an empty hex
    EXPECT_EQ(RandomState, dice) << "nothing rolled";
}

TEST_F(RetreatTest, FullStackRetreatsEveryUnitWithoutLosingTheWalk) {
    // Nine broken units, each of which can get away: every retreat relinks the stack the walk is
    // on; the ids are taken first, so all nine go and none is skipped or visited twice.
    uint32_t units[StackLimit];
    for (int i = 0; i < StackLimit; ++i)
        units[i] = AddUnit("force=0 type=10 at=3,2 rifles=10 prof=100 status=12 left=50 full=50");
    AddUnit("force=1 type=10 at=4,2 rifles=10");
    AddUnit("force=1 type=10 at=4,1 rifles=10");
    // Real dice: at proficiency 100 no unit breaks up, and ties between neighbours fall as they may.
    const bool moved = RetreatDefenders(3, 2, 0);
    EXPECT_TRUE(moved);
    int gone = 0;
    for (uint32_t unit : units) {
        if (!StandsAt(unit, 3, 2)) ++gone;
        EXPECT_NE(UnitTable[unit].STATUS, StatusEliminated);
    }
    EXPECT_EQ(gone, StackLimit);
}

TEST_F(RetreatTest, ShipsLeaveATakenHexEveryOne) {
    // Three flotillas and a landing party share a coastal hex. Each flotilla's retreat relinks
    // the stack; all three leave, the landing party stays.
    LoadMapArt({"WWWWW", "WWWWW", "WW...", "WWWWW"});
    uint32_t ships[3];
    for (uint32_t& ship : ships) ship = AddUnit("force=0 type=73 at=2,2 boats=4 left=30 full=30 formation=0");
    uint32_t party = AddUnit("force=0 type=10 at=2,2 rifles=10 left=30 full=30 formation=0");
    NavalUnitsRetreat(2, 2);
    for (uint32_t ship : ships) {
        EXPECT_FALSE(StandsAt(ship, 2, 2)) << "unit " << ship;
        EXPECT_TRUE(AreHexesAdjacent(UnitTable[ship].X, UnitTable[ship].Y, 2, 2)) << "unit " << ship;
    }
    EXPECT_TRUE(StandsAt(party, 2, 2));
    EXPECT_EQ(HexTopUnit(2, 2), party);
}

TEST_F(RetreatTest, SupportUnitsGoBackWithABrokenStack) {
    // A gun that has not broken goes back with the broken rifles beside it (as "Retreated"); a
    // routed headquarters stays "Routed" as it goes.
    uint32_t gun = AddUnit("force=0 type=16 at=3,2 mortars=6 prof=100 left=30 full=30 formation=0");
    uint32_t hq = AddUnit("force=0 type=0 at=3,2 rifles=5 prof=100 status=13 left=30 full=30 formation=0");
    uint32_t rifles = AddUnit("force=0 type=10 at=3,2 rifles=20 prof=100 status=12 left=30 full=30 formation=0");
    AddUnit("force=1 type=10 at=4,2 rifles=10");
    EXPECT_TRUE(RetreatDefenders(3, 2, 0));
    EXPECT_EQ(UnitTable[gun].STATUS, StatusRetreated);
    EXPECT_EQ(UnitTable[hq].STATUS, StatusRouted);
    for (uint32_t u : {gun, hq, rifles}) {
        EXPECT_FALSE(StandsAt(u, 3, 2)) << "unit " << u;
        EXPECT_TRUE(AreHexesAdjacent(UnitTable[u].X, UnitTable[u].Y, 3, 2)) << "unit " << u;
    }
    EXPECT_EQ(HexTopUnit(3, 2), NoUnit);
}

}  // namespace
