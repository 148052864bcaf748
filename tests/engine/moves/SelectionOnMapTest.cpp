// The selection's map actions: the end of the scenario when no friendly unit is left, a
// formation without units as a fatal fault, the formation highlight, the current unit's hex and a
// unit brought to the top of its stack.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "engine/moves/SelectionOnMap.h"
#include "services/headless/Headless.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

class SelectionOnMapTest : public GameTest {};

TEST_F(SelectionOnMapTest, NoFriendlyUnitEndsTheScenario) {
    LoadMapArt({"..."});
    uint32_t u = AddUnit("at=1,0 rifles=1");
    CurrentUnit = u;
    EXPECT_EQ(NextFriendlyUnitOrEnd(), u);
    EXPECT_TRUE(Headless().posted.empty());
    UnitTable[u].EQUIPMENT[0].NUMBER = 0;
    EXPECT_EQ(NextFriendlyUnitOrEnd(), NoUnit);
    ASSERT_EQ(Headless().messageBoxes.size(), 1u);
    EXPECT_EQ(Headless().messageBoxes[0].title, "End Scenario");
    EXPECT_EQ(Headless().messageBoxes[0].text, "No friendly|units are on|the map.");
    EXPECT_EQ(Headless().messageBoxes[0].labels[0], "Continue");
    ASSERT_EQ(Headless().posted.size(), 1u);
    EXPECT_EQ(Headless().posted[0], MainWindowRequest::EndOfScenario);
}

TEST_F(SelectionOnMapTest, FirstValidUnitOrTheFatalExit) {
    LoadMapArt({"..."});
    uint32_t off = AddUnit("rifles=1 formation=4");
    uint32_t on = AddUnit("rifles=1 formation=4 at=1,0");
    EXPECT_EQ(RequireValidUnitOfFormation(0, 4, false, 0), off);
    EXPECT_EQ(RequireValidUnitOfFormation(0, 4, true, 0), on);
    EXPECT_EQ(RequireValidUnitOfFormation(0, 5, true, 0), NoUnit);
    try {
        RequireValidUnitOfFormation(0, 5, true, 17);
        ADD_FAILURE() << "the program should have ended";
    } catch (const HeadlessExit& e) {
        EXPECT_EQ(e.code, 17);
    }
    ASSERT_EQ(Headless().messageBoxes.size(), 1u);
    EXPECT_EQ(Headless().messageBoxes[0].title, "-ERROR-");
    EXPECT_EQ(Headless().messageBoxes[0].text, "Selected formation|has no|valid units.");
    EXPECT_EQ(Headless().messageBoxes[0].labels[0], "EXIT # 17");
    ASSERT_EQ(Headless().autoSaves.size(), 1u);
    EXPECT_EQ(Headless().autoSaves[0], "nvu_debug");
}

TEST_F(SelectionOnMapTest, SelectionMapActions) {
    LoadMapArt({"..."});
    CurrentUnit = AddUnit("rifles=1 at=2,0");
    Headless().highlight = {0, 0};
    HighlightCurrentUnitHex();
    EXPECT_EQ(Headless().highlight.x, 2);
    EXPECT_EQ(Headless().calls["MoveHexHighlight"], 1);
    EXPECT_FALSE(CenterOnCurrentUnit());  // headless, every hex is in sight
    SelectedFormation = 0;
    SelectFormation(0, 3);
    EXPECT_EQ(SelectedFormation, 3u);
    EXPECT_EQ(Headless().calls["RedrawMapView"], 0);  // no formation highlighting
    FormationHilightView = 1;
    SelectFormation(0, 4);
    SelectFormation(0, 4);  // no change: nothing drawn
    EXPECT_EQ(Headless().calls["RedrawMapView"], 1);
    AppMode = ModeDeploymentEditor;
    SelectFormation(0, 5);
    EXPECT_EQ(Headless().calls["DrawMicroview"], 1);
    AppMode = ModeScenarioEditor;
    SelectFormation(0, 6);
    EXPECT_EQ(SelectedFormation, 5u);  // the scenario editor has no formation selection
    FormationHilightView = 0;
}

TEST_F(SelectionOnMapTest, BringingAUnitToTopMovesTheHighlightFirstThenRedraws) {
    LoadMapArt({"#...", "....", "...."});
    uint32_t a = AddUnit("at=1,1 rifles=1");
    uint32_t b = AddUnit("at=1,1 rifles=1");
    uint32_t c = AddUnit("at=1,1 rifles=1");
    auto chain = [] {
        std::vector<uint32_t> out;
        for (uint32_t u = HexTopUnit(1, 1); u < NoUnit && out.size() < 12; u = UnitTable[u].NextInStack) out.push_back(u);
        return out;
    };
    // A unit that says it stands here but is not in the stack is left alone, and nothing is shown.
    uint32_t stray = AddUnit("rifles=1");
    UnitTable[stray].X = 1;
    UnitTable[stray].Y = 1;
    BringUnitToTopAndShow(stray);
    EXPECT_EQ(chain(), (std::vector<uint32_t>{c, b, a}));
    EXPECT_EQ(Headless().calls["MoveHexHighlight"], 0);
    EXPECT_EQ(Headless().calls["RedrawHex"], 0);
    // The highlight moves before the stack changes, then the hex (and in the 3-D views the map) is
    // redrawn; also for the top unit.
    ZoomMode = 2;
    Headless().highlight = {0, 0};
    BringUnitToTopAndShow(a);
    EXPECT_EQ(chain(), (std::vector<uint32_t>{a, c, b}));
    EXPECT_EQ(Headless().highlight.x, 1);
    EXPECT_EQ(Headless().highlight.y, 1);
    EXPECT_EQ(Headless().calls["MoveHexHighlight"], 1);
    EXPECT_EQ(Headless().calls["RedrawMapView"], 1);
    BringUnitToTopAndShow(a);
    EXPECT_EQ(chain(), (std::vector<uint32_t>{a, c, b}));
    EXPECT_EQ(Headless().calls["RedrawHex"], 2);
    EXPECT_EQ(Headless().calls["MoveHexHighlight"], 2);
}

}  // namespace
