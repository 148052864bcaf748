// The arrows along the objective tracks and from a formation's units to their objective.
#include <gtest/gtest.h>

#include "engine/moves/ObjectiveArrows.h"

#include "core/ProgramState.h"
#include "services/headless/Headless.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

class ObjectiveArrowsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({"......", "......", "......"});
    }
    static ObjectivePoint& Point(int force, uint32_t formation, int track, int i) {
        return Formation(force, formation)->tracks[track].points[i];
    }
};

TEST_F(ObjectiveArrowsTest, ArrowsAlongTheTrack) {
    CurrentForce = 0;
    SelectedFormation = 1;
    DrawObjectiveTrack();  // no point on the map: nothing, and no read past the track
    EXPECT_EQ(Headless().calls["DrawArrowBetweenHexes"], 0);
    Point(0, 1, 0, 0) = {0, 0, 1};
    Point(0, 1, 0, 1) = {1, 1, 1};
    Point(0, 1, 0, 2) = {3, 2, 1};
    DrawObjectiveTrack();
    EXPECT_EQ(Headless().calls["DrawArrowBetweenHexes"], 2);
    AddUnit("rifles=1 formation=1");
    AddUnit("rifles=1 formation=5");
    Point(0, 5, 0, 0) = {5, 0, 1};
    Point(0, 5, 0, 1) = {5, 2, 1};
    Point(0, 6, 0, 0) = {5, 0, 1};  // no units: not drawn
    Point(0, 6, 0, 1) = {5, 1, 1};
    DrawAllObjectiveTracks();
    EXPECT_EQ(Headless().calls["DrawArrowBetweenHexes"], 2 + 3);
    AddUnit("rifles=1 formation=1 at=2,2");
    AddUnit("rifles=1 formation=1 at=4,2");
    DrawFormationUnitArrows(-1, 5, 0);  // from every listed unit on the map
    EXPECT_EQ(Headless().calls["DrawArrowBetweenHexes"], 5 + 2);
    DrawFormationUnitArrows(static_cast<int32_t>(HexTopUnit(2, 2)), 5, 0);
    EXPECT_EQ(Headless().calls["DrawArrowBetweenHexes"], 8);
}

}  // namespace
