// The map view's commands: the editor's randomize and clear commands (their help lines, the undo
// kept, the map and microview drawn and shown) and the box that picks the microview's red force.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "gfx/DrawingSurface.h"
#include "mapview/MapCommands.h"
#include "mapview/MapViewScreen.h"
#include "mapview/Microview.h"
#include "services/headless/Headless.h"
#include "state/MapGrid.h"
#include "state/UndoSnapshot.h"
#include "tests/kit/ScreenKit.h"
#include "tests/mapview/MapViewKit.h"

namespace {

class MapCommandsTest : public ScreenTest<CMapViewScreen, CMapViewServices> {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        mapviewtest::LayOutWorkArea(1152, 864, 0);
        mapviewtest::ClearViewOptions();
        LoadMapArt({"hh..", "..ff"});
        AppMode = ModeScenarioEditor;
        gfx::screen::BackBufferValid = 1;
    }
    void TearDown() override {
        mapview::MicroviewIconColour[0] = 0;
        mapview::MicroviewIconColour[1] = 4;
        mapviewtest::RestoreViewOptions();
        mapviewtest::ResetView();
        ScreenTest::TearDown();
    }
};

TEST_F(MapCommandsTest, RandomizeAndClearKeepTheUndoAndShowTheMapAgain) {
    struct Case {
        void (*command)();
        const char* before;
        const char* after;
        bool cleared;
    };
    const Case cases[] = {
        {mapview::RandomizeMap, "Randomizing map. Please Wait", "Map has been randomized.", false},
        {mapview::ClearMapCommand, "Clearing map. Please Wait", "Map has been cleared.", true},
    };
    for (const Case& c : cases) {
        LoadMapArt({"hh..", "..ff"});
        InstallHeadlessServices();
        toolkit_.calls.clear();
        UndoSnapshotValid = 0;
        c.command();
        EXPECT_EQ(Headless().helpLines, (std::vector<std::string>{c.before, c.after})) << c.before;
        EXPECT_EQ(UndoSnapshotValid, 1) << c.before;
        EXPECT_EQ(Hex(0, 0).TerrainLayers[LayerHills] == 0, c.cleared) << c.before;
        EXPECT_GT(toolkit_.Count("DrawMaskedSprite"), 0) << c.before;  // the map drawn
        EXPECT_EQ(toolkit_.Count("PresentAll"), 1) << c.before;
    }
    // Nothing is shown while the back buffer holds no whole screen.
    gfx::screen::BackBufferValid = 0;
    toolkit_.calls.clear();
    mapview::RandomizeMap();
    EXPECT_EQ(toolkit_.Count("PresentAll"), 0);
}

// The first button makes the first force red, the second (also with Shift held) the second; the
// microview is drawn again only in the game and the deployment editor.
TEST_F(MapCommandsTest, TheIconBoxChoosesTheRedForce) {
    struct Case {
        int answer;
        int32_t mode;
        int32_t colours[2];
        bool redrawn;
    };
    const Case cases[] = {
        {1, ModeGame, {4, 0}, true},           {2, ModeGame, {0, 4}, true},
        {4, ModeDeploymentEditor, {0, 4}, true}, {3, ModeScenarioEditor, {4, 0}, false},
    };
    for (const Case& c : cases) {
        InstallHeadlessServices();
        Headless().messageBoxAnswers = {c.answer};
        AppMode = c.mode;
        toolkit_.calls.clear();
        mapview::ChooseMicroviewIconForce();
        ASSERT_EQ(Headless().messageBoxes.size(), 1u);
        EXPECT_EQ(Headless().messageBoxes[0].title, "MICROVIEW ICONS");
        EXPECT_EQ(Headless().messageBoxes[0].text, "Show which|force using|red icons?");
        EXPECT_EQ(mapview::MicroviewIconColour[0], c.colours[0]) << c.answer;
        EXPECT_EQ(mapview::MicroviewIconColour[1], c.colours[1]) << c.answer;
        EXPECT_EQ(toolkit_.Count("PresentRect") > 0, c.redrawn) << c.answer;
    }
}

}  // namespace
