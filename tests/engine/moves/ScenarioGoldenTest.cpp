// The headless scenario test: a river crossing played with a fixed seed through moves, attack
// orders and two assault phases, compared with the stored record of its outcome. A change in
// the rules shows up as a diff of that record; VD_REGENERATE=1 rewrites it (only on purpose,
// after reading the diff).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/combat/BattleList.h"
#include "engine/movement/DrawnRoute.h"
#include "engine/movement/UnitRoutes.h"
#include "engine/moves/Assaults.h"
#include "engine/moves/CombatPlanning.h"
#include "engine/moves/MoveOnRoute.h"
#include "engine/moves/MoveStep.h"
#include "state/SavedGameValues.h"
#include "services/headless/Headless.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"
#include "tests/engine/moves/ScenarioGoldenFixture.h"
#include "tests/kit/GameKit.h"

namespace {

std::string GoldenPath() {
    // The test's own source folder, so the file is found however the binary is started.
    return std::string(VD_MOVES_TEST_DIR) + "/golden/river_crossing.txt";
}

bool Contains(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& l : lines)
        if (l == text) return true;
    return false;
}

class ScenarioGoldenTest : public GameTest {};

TEST_F(ScenarioGoldenTest, RiverCrossing) {
    const RiverScenarioUnits s = BuildRiverScenario();

    // Blue's movement phase. A reserve walks two steps east across open ground: (5, 8) is an odd
    // column, its south-east neighbour is (6, 8); from the even column 6 the north-east one is
    // (7, 8).
    DrawnRoute.SoundPlayed = 0;
    MoveUnitOneHex(&DrawnRoute.SoundPlayed, s.blueReserve[0], 6, 8, MoveStepMove, 1, 0, 0);
    MoveUnitOneHex(&DrawnRoute.SoundPlayed, s.blueReserve[0], 7, 8, MoveStepMove, 1, 1, 0);
    EXPECT_EQ(UnitTable[s.blueReserve[0]].X, 7);
    EXPECT_EQ(UnitTable[s.blueReserve[0]].Y, 8);
    EXPECT_EQ(HexTopUnit(5, 8), NoUnit);
    // The scouts drive along the road to the river bank.
    CurrentUnit = s.blueScouts;
    ASSERT_TRUE(FindUnitRoute(s.blueScouts, 9, 10, 11, 10, 1));
    MoveUnitOnRoute(DrawnRoute, 11, 10);
    EXPECT_EQ(UnitTable[s.blueScouts].X, 11);
    EXPECT_EQ(UnitTable[s.blueScouts].Y, 10);

    // Attack orders: three rifle units across the river on (13, 5); the bridgehead's armour on
    // (15, 12); a raiding tank unit on the town's mill at (17, 9); a mortar battery two hexes from
    // (13, 8) bombards it.
    for (int i = 0; i < 3; ++i) AssignUnitToAttack(s.blueRifles[i], 13, 5, 10);
    AssignUnitToAttack(s.blueTanks[0], 15, 12, 10);
    AssignUnitToAttack(s.blueTanks[1], 15, 12, 10);
    AssignUnitToAttack(s.blueMechInf[0], 15, 12, 10);
    AssignUnitToAttack(s.blueTanks[2], 17, 9, 10);
    AssignUnitToAttack(s.blueGuns[0], 13, 8, 10);
    for (uint32_t u : {s.blueRifles[0], s.blueTanks[0], s.blueGuns[0]}) ASSERT_EQ(UnitTable[u].STATUS, StatusAttack);

    CurrentUnit = s.blueHq;
    const int32_t blueMore = ResolveAssaults();
    // Four attacked hexes make four battles, whatever the dice.
    EXPECT_EQ(BattleCount, 4);
    EXPECT_TRUE(Contains(Headless().helpLines, "4 assaults have been resolved."));
    EXPECT_TRUE(blueMore == 0 || blueMore == 1);
    // Units far from every battle stand where they stood.
    EXPECT_EQ(UnitTable[s.redSupply[0]].X, 24);
    EXPECT_EQ(UnitTable[s.blueTruckColumn[1]].X, 3);
    EXPECT_EQ(UnitTable[s.blueTruckColumn[1]].MovementLeft, 30 - std::max(1, 30 * TimeAfterAssaults / 10));

    // Red's movement phase: a counter-attack on the bridgehead from (15, 11).
    CurrentForce = 1;
    TurnTimeUsed = 0;
    CurrentUnit = s.redHq;
    AssignUnitToAttack(s.redRifles[4], 14, 11, 10);
    AssignUnitToAttack(s.redRifles[2], 14, 12, 10);
    ResolveAssaults();

    const std::string outcome = DescribeScenarioOutcome();
    const std::string path = GoldenPath();
    if (std::getenv("VD_REGENERATE")) {
        std::ofstream(path, std::ios::binary) << outcome;
        GTEST_SKIP() << "rewrote " << path;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in.good()) << "no stored outcome at " << path << " (VD_REGENERATE=1 writes it)";
    std::stringstream stored;
    stored << in.rdbuf();
    if (stored.str() != outcome) {
        // The new outcome goes to the working folder (the build tree), never beside the stored one.
        std::ofstream("river_crossing.actual.txt", std::ios::binary) << outcome;
        FAIL() << "the outcome differs from " << path
               << "; the new one is in river_crossing.actual.txt in the test's working folder: compare them, "
                  "and regenerate only when the change is meant";
    }
}

}  // namespace
