// The move animation places the unit whether or not it is shown, and asks the map view to slide
// the counter of a shown move; the planned route is drawn as far as the unit's points reach.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/SettingsFile.h"
#include "engine/movement/DrawnRoute.h"
#include "engine/movement/MoveAnimation.h"
#include "services/headless/Headless.h"
#include "state/MapGrid.h"
#include "state/PathSteps.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

class MoveAnimationTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({"..............", "..............", ".............."});
        DrawnRoute = {};
        MovementPathView = 1;
    }
};

int RedrawsOf(int32_t x, int32_t y) {
    int n = 0;
    for (const MapHex& h : Headless().redrawnHexes) n += h.x == x && h.y == y;
    return n;
}

TEST_F(MoveAnimationTest, UnshownMovePlacesTheUnitAndMarksEnemies) {
    uint32_t u = AddUnit("force=0 type=10 at=1,1 rifles=10");
    uint32_t enemy = AddUnit("force=1 type=10 at=3,1 rifles=10");
    AnimateMove(u, 1, 1, 2, 1, 1, false);
    EXPECT_EQ(HexTopUnit(2, 1), u);
    EXPECT_EQ(HexTopUnit(1, 1), NoUnit);
    EXPECT_TRUE(UnitTable[enemy].CHARACTERISTICS & (1u << 23));
    EXPECT_EQ(Headless().calls["DrawUnitCounter"], 0);
}

TEST_F(MoveAnimationTest, ShownMovePutsTheUnitOnTopAndRedraws) {
    FormationHilightView = 1;
    uint32_t below = AddUnit("force=0 type=10 at=2,1 rifles=10");
    uint32_t u = AddUnit("force=0 type=10 at=1,1 rifles=10");
    AnimateMove(u, 1, 1, 2, 1, 1, true);
    EXPECT_EQ(HexTopUnit(2, 1), u);
    EXPECT_EQ(UnitTable[u].NextInStack, below);
    EXPECT_EQ(UnitTable[u].X, 2);
    EXPECT_EQ(FormationHilightView, 1);            // restored
    EXPECT_EQ(Headless().calls["DrawUnitCounter"], 0);  // delays skipped: no frame
    EXPECT_GE(RedrawsOf(1, 1), 1);
    EXPECT_GE(RedrawsOf(3, 1), 1);  // a neighbour of the hex entered
}

// With delays not skipped the map view is asked to slide the counter; the unit is placed as an
// unshown move places it, its neighbours' enemies marked in contact.
TEST_F(MoveAnimationTest, AShownMoveAsksTheViewToSlideAndPlacesTheSame) {
    Headless().skipDelays = false;
    uint32_t u = AddUnit("force=0 type=10 at=1,1 rifles=10");
    uint32_t enemy = AddUnit("force=1 type=10 at=3,1 rifles=10");
    AnimateMove(u, 1, 1, 2, 1, 1, true);
    EXPECT_EQ(Headless().slidUnits, std::vector<uint32_t>{u});
    EXPECT_EQ(HexTopUnit(2, 1), u);
    EXPECT_EQ(HexTopUnit(1, 1), NoUnit);
    EXPECT_TRUE(UnitTable[enemy].CHARACTERISTICS & (1u << 23));
    // Unshown, nothing is asked of the view.
    AnimateMove(u, 2, 1, 1, 1, 1, false);
    EXPECT_EQ(Headless().slidUnits.size(), 1u);
    EXPECT_EQ(HexTopUnit(1, 1), u);
}

TEST_F(MoveAnimationTest, FollowerLeavesTheNeighboursUndrawn) {
    uint32_t u = AddUnit("force=0 type=10 at=1,1 rifles=10");
    AnimateMove(u, 1, 1, 2, 1, 2, true);
    EXPECT_EQ(HexTopUnit(2, 1), u);
    EXPECT_GE(RedrawsOf(2, 1), 1);
    EXPECT_EQ(RedrawsOf(3, 1), 0);
}

void SetRoute(int steps, int32_t cost) {
    PathStepList[0] = {0, 1, 0};
    for (int i = 1; i <= steps; ++i) PathStepList[i] = {i, 1, cost};
    PathStepList[steps + 1] = {999, 999, 255};
}

TEST_F(MoveAnimationTest, RouteIsDrawnAsFarAsThePointsReach) {
    CurrentUnit = AddUnit("force=0 type=10 at=0,1 rifles=10 left=5 full=10");
    SetRoute(12, 2);
    DrawRouteToCursor(12, 1, 0, 1, 0);
    EXPECT_EQ(DrawnRoute.Drawn, 1);
    EXPECT_EQ(DrawnRoute.Steps[0].x, 1);
    EXPECT_EQ(DrawnRoute.Steps[1].x, 2);
    EXPECT_EQ(DrawnRoute.Steps[2].x, 999);  // step 3 would leave -1
    EXPECT_EQ(RedrawsOf(3, 1), 0);
    EXPECT_EQ(Hex(1, 1).RouteMark, 0);  // the mark lives only during the redraw

    // The same hover again draws nothing new.
    const size_t redraws = Headless().redrawnHexes.size();
    DrawRouteToCursor(12, 1, 0, 1, 0);
    EXPECT_EQ(Headless().redrawnHexes.size(), redraws);

    // Another target erases the old route first (its hexes are redrawn) and draws again.
    DrawRouteToCursor(11, 1, 0, 1, 0);
    EXPECT_GT(Headless().redrawnHexes.size(), redraws + 2);
    EXPECT_EQ(DrawnRoute.Drawn, 1);

    EraseDrawnRoute(DrawnRoute);
    EXPECT_EQ(DrawnRoute.Drawn, 0);
}

TEST_F(MoveAnimationTest, AttackRouteDrawsItsFirstStepAlone) {
    CurrentUnit = AddUnit("force=0 type=10 at=0,1 rifles=10 left=0 full=10");
    SetRoute(3, 2);
    DrawRouteToCursor(3, 1, 0, 1, 1);
    EXPECT_EQ(DrawnRoute.Drawn, 1);
    EXPECT_EQ(DrawnRoute.Steps[0].x, 0);
    EXPECT_EQ(DrawnRoute.Steps[1].x, 1);
    EXPECT_EQ(DrawnRoute.Steps[2].x, 999);
}

TEST_F(MoveAnimationTest, NothingWhenPathsAreHiddenOrTheTargetIsTheUnitsHex) {
    CurrentUnit = AddUnit("force=0 type=10 at=0,1 rifles=10 left=10 full=10");
    SetRoute(3, 2);
    MovementPathView = 0;
    DrawRouteToCursor(3, 1, 0, 1, 0);
    EXPECT_EQ(DrawnRoute.Drawn, 0);
    EXPECT_TRUE(Headless().redrawnHexes.empty());
    MovementPathView = 1;
    DrawRouteToCursor(0, 1, 0, 1, 0);
    EXPECT_EQ(DrawnRoute.Drawn, 0);
}

}  // namespace
