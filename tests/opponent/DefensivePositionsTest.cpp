// Defensive positions on small maps: the local retreat position (its score and its tie die), the
// assembly position behind a line point, spreading out from a crowded hex (never onto the enemy),
// and the defensive line point with empty supply entries.
#include <gtest/gtest.h>

#include "core/StartupSwitches.h"

#include "opponent/DefensivePositions.h"
#include "opponent/OpponentQueries.h"
#include "opponent/OpponentState.h"
#include "opponent/TrackObjectives.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/Ownership.h"
#include "state/SupplyPoints.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"
#include "tests/opponent/OpponentFixture.h"

namespace {

class DefensivePositionsTest : public ComputerForceTest {
protected:
    void SetUp() override {
        ComputerForceTest::SetUp();
        POLocalPosture = 12;
    }
};

TEST_F(DefensivePositionsTest, LocalRetreatTakesTheDefensibleHexTowardTheLine) {
    // The unit at (3, 3); toward E = (0, 3) its neighbours (2, 2) and (2, 3) are nearer. Hills make
    // (2, 3) the one defensible hex among them.
    LoadMapArt({".......",
                ".......",
                ".......",
                "..h....",
                ".......",
                "......."});
    OwnAll(0);
    Mover("3,3");
    const POHex h = LocalRetreatPosition(0, 3, 0, 1);
    EXPECT_EQ(h.x, 2);
    EXPECT_EQ(h.y, 3);
}

TEST_F(DefensivePositionsTest, LocalRetreatTieIsSettledByOneDie) {
    LoadMapArt({".......",
                ".......",
                "..h....",
                "..h....",
                ".......",
                "......."});
    OwnAll(0);
    Mover("3,3");
    {
        ScriptedDice dice{50};  // 50 or less: the later (2, 3) wins
        const POHex h = LocalRetreatPosition(0, 3, 0, 1);
        EXPECT_EQ(h.x, 2);
        EXPECT_EQ(h.y, 3);
    }
    {
        ScriptedDice dice{51};
        const POHex h = LocalRetreatPosition(0, 3, 0, 1);
        EXPECT_EQ(h.x, 2);
        EXPECT_EQ(h.y, 2);
    }
}

TEST_F(DefensivePositionsTest, AssemblyPositionPrefersTheImprovedRoadNextToTheUnit) {
    // Line point and rear point the same: the deviation is the same for every hex (no enemy), so
    // nearness to the unit and the road decide; the unit's own hex is occupied.
    LoadMapArt({".......",
                ".......",
                ".......",
                "....I..",
                ".......",
                "......."});
    OwnAll(0);
    Mover("5,3");
    const POHex h = DefensiveAssemblyPosition(3, 3, 0, 3, 3, 0);
    EXPECT_EQ(h.x, 4);
    EXPECT_EQ(h.y, 3);
}

TEST_F(DefensivePositionsTest, AloneOnTheConcentrationHexStays) {
    LoadMapArt({".....", ".....", "....."});
    OwnAll(0);
    Mover("2,1");
    POHex c{2, 1, 0};
    EXPECT_TRUE(DeployAgainstConcentration(c));
    EXPECT_EQ(c.x, 2);
    EXPECT_EQ(c.y, 1);
}

TEST_F(DefensivePositionsTest, CrowdedHexSpreadsToTheDefensibleNeighbour) {
    LoadMapArt({".......",
                ".......",
                "...h...",
                ".......",
                ".......",
                "......."});
    OwnAll(0);
    for (int i = 0; i < 3; ++i) AddUnit("force=0 type=10 rifles=20 formation=0 at=3,3");
    Mover("6,3");
    POHex c{3, 3, 0};
    EXPECT_TRUE(DeployAgainstConcentration(c));
    EXPECT_EQ(c.x, 3);
    EXPECT_EQ(c.y, 2);
}

TEST_F(DefensivePositionsTest, EnemyHeldHexIsNeverTheSpreadPosition) {
    // Every land hex within reach of the target is the enemy's own: nothing is chosen.
    LoadMapArt({"WWWWWW.",
                "WWWWWW.",
                "WW.WWW.",
                "WWWWWW.",
                "WWWWWW."});
    OwnAll(0);
    AddUnit("force=1 type=10 rifles=20 at=2,2");
    Mover("6,2");
    POHex c{2, 2, 0};
    EXPECT_FALSE(DeployAgainstConcentration(c));
    EXPECT_EQ(c.x, 2);
    EXPECT_EQ(c.y, 2);
}

TEST_F(DefensivePositionsTest, SinglePointTrackGivesNoDefensiveLine) {
    LoadMapArt({".......", ".......", "......."});
    OwnAll(0);
    Mover("3,1");
    ClearTrack(0, 0);
    SetPoint(0, 0, 0, 5, 1);
    EXPECT_FALSE(HasDefensiveLine());
    EXPECT_EQ(DefensivePositionForFormation(0, 0).x, NoHex);
}

TEST_F(DefensivePositionsTest, EmptySupplyEntriesAreNoRearPoint) {
    // No secure track point (the enemy holds both): the line walks toward the first real supply
    // point; the empty entries (x 999) before it are passed over.
    LoadMapArt({"..........", "..........", ".........."});
    OwnAll(0);
    Mover("5,1");
    ClearTrack(0, 0);
    SetPoint(0, 0, 0, 8, 1);
    SetPoint(0, 0, 1, 9, 1);
    SetHexOwner(8, 1, 1);
    SetHexOwner(9, 1, 1);
    for (SupplyPoint& s : SupplyPointList[0]) s = {static_cast<uint32_t>(NoHex), 1, 0};
    SupplyPointList[0][3] = {1, 1, 0};
    const POHex line = DefensivePositionForFormation(0, 2);
    EXPECT_TRUE(IsHexOnMap(line.x, line.y));
    EXPECT_EQ(line.y, 1);
    EXPECT_LE(line.x, 5);
}

}  // namespace
