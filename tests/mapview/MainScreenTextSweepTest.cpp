// The main screen of a game through the recording toolkit, on the sample scenarios with their own
// place names and objectives, in the game and the two editors that show the map (the deployment
// panel, the terrain palette): the view centred on each place in turn, with the names and the
// objectives shown with the hexes, the unit display box and the turn panel of a unit, in English and
// under the built pseudo language file, on the smallest screen and a large one, and in 3-D. Every text drawn
// must stay inside its box and panel, and no two texts on the screen together may overlap.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "files/ScenarioReader.h"
#include "gfx/DrawingSurface.h"
#include "gfx/ScreenLayout.h"
#include "mapview/MapViewScreen.h"
#include "mapview/ScreenFrame.h"
#include "mapview/ViewGeometry.h"
#include "services/headless/Headless.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "state/MapLookups.h"
#include "state/Formations.h"
#include "state/PlaceNames.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"
#include "tests/kit/PseudoSweep.h"
#include "tests/kit/ScreenKit.h"
#include "tests/mapview/MapViewKit.h"

namespace {

using namespace pseudosweep;
namespace screen = gfx::screen;

class MainScreenTextSweepTest : public ScreenTest<CMapViewScreen, CMapViewServices> {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        mapviewtest::ClearViewOptions();
    }
    void TearDown() override {
        screen::BackBufferValid = 0;
        AppMode = ModeEntryScreen;
        mapviewtest::RestoreViewOptions();
        mapviewtest::ResetView();
        ScreenTest::TearDown();
    }

    // The modes whose main screen the commands show: the map with its control panel, unit box and
    // turn panel in the game, with the deployment panel in the deployment editor, and with the
    // terrain palette in the scenario editor.
    struct Mode {
        const char* name;
        int32_t mode;
    };
    static std::vector<Mode> Modes() {
        return {{"game", ModeGame}, {"deployment editor", ModeDeploymentEditor}, {"scenario editor", ModeScenarioEditor}};
    }

    // The scenario read as the picker's new game reads it, in the mode with names and objectives
    // drawn with their hexes.
    static void Open(const std::string& title, int32_t mode) {
        const std::string path = std::string(VD_DATA_FOLDER) + "/" + title + ".sce";
        ASSERT_EQ(LoadScenarioFile(path.c_str(), 0), 1) << path;
        AppMode = mode;
        PlaceNameView = 1;
        ObjectiveView = 1;
    }

    // The screen of both sizes in the large flat view, and the smallest in the large 3-D view (both
    // write objective values, at rows of different heights), with the view on each place that has
    // a name, and the unit box of a unit of each force; each failure names the scenario, the view,
    // the size and the place.
    void SweepEveryPlace(const std::string& title, const char* language) {
        struct View {
            int32_t width, height, mode;
        };
        int swept = 0, movementValues = 0;
        for (const View view : {View{632, 434, 0}, View{1152, 864, 0}, View{632, 434, 2}}) {
            mapviewtest::LayOutWorkArea(view.width, view.height, view.mode);
            for (int32_t i = 0; i < PlaceNameCount; ++i) {
                const PlaceName& p = PlaceNameTable[i];
                if (p.x == NoHex || p.name[0] == '\0') continue;
                mapview::CenterViewOnHex(p.x, p.y);
                // A unit of each force in turn in the unit box.
                CurrentUnit = (swept % 2) * 2000;
                ForgetShown(toolkit_);
                mapview::DrawScreenFrame();
                const std::string where = title + " " + language + " view " + std::to_string(view.mode) + " " +
                                          std::to_string(view.width) + "x" + std::to_string(view.height) + " at " +
                                          std::to_string(p.x) + "," + std::to_string(p.y);
                ExpectTextsFitTheirBoxes(where, toolkit_);
                ExpectNoTextCutBesideRoom(where, toolkit_);
                // The unit box's movement value ("left of most") keeps its words, not only its figures.
                std::vector<std::string> movement;
                for (const gfx::DrawnInk& ink : toolkit_.inks)
                    if (ink.text.find(Text(TextId::Of)) != std::string::npos && !DigitRuns(ink.text).empty())
                        movement.push_back(ink.text);
                movementValues += ExpectShownBarItsPadding(where, toolkit_, movement);
                ++swept;
                if (HasFailure()) return;
            }
        }
        EXPECT_GT(swept, 4) << title << " has places with names";
        // The scenario editor's screen has no unit box.
        if (AppMode != ModeScenarioEditor) {
            EXPECT_GT(movementValues, 0) << title << ": the unit box showed a movement value";
        }
    }
};

// The deployment editor numbers the selected formation's objective points on their hexes. The hexes
// drawn after a hex paint over whatever of its number reaches into their columns, so the number
// stays inside its own column with its figure whole, in English and under the pseudo language,
// whose longer word ran into the next hex and lost the figure there.
TEST_F(MainScreenTextSweepTest, AnObjectiveNumberStaysInItsHexsColumnWithItsFigure) {
    for (const bool pseudoLanguage : {false, true}) {
        SCOPED_TRACE(pseudoLanguage ? "pseudo" : "English");
        Open("Caddow Gap", ModeDeploymentEditor);
        std::unique_ptr<PseudoLanguageFile> pseudo;
        if (pseudoLanguage) pseudo = std::make_unique<PseudoLanguageFile>(VD_PSEUDO_LANG);
        const std::string word = Text(TextId::Obj);
        mapviewtest::LayOutWorkArea(632, 434, 0);
        int numbered = 0;
        for (int32_t x = 0; x <= MapMaxX; ++x)
            for (int32_t y = 0; y <= MapMaxY; ++y) {
                const int point = FindObjectivePoint(CurrentForce, x, y, SelectedFormation);
                if (point >= ObjectivePointCount) continue;
                mapview::CenterViewOnHex(x, y);
                ForgetShown(toolkit_);
                mapview::DrawScreenFrame();
                const ScreenPoint s = mapview::HexToScreen(x, y);
                const int32_t centre = s.x + screen::HexTileWidth / 2;
                const std::string text = word + " " + std::to_string(point + 1);
                bool seen = false;
                for (const gfx::DrawnInk& ink : toolkit_.inks) {
                    if (ink.text != text || ink.ink.x > centre || ink.ink.x + ink.ink.width < centre) continue;
                    seen = true;
                    EXPECT_GE(ink.ink.x, centre - screen::HexColumnStep / 2) << ink.line << " at " << x << "," << y;
                    EXPECT_LE(ink.ink.x + ink.ink.width, centre + screen::HexColumnStep / 2) << ink.line << " at " << x << "," << y;
                    EXPECT_NE(ink.line.find(std::to_string(point + 1)), std::string::npos) << ink.line;
                }
                EXPECT_TRUE(seen) << text << " at " << x << "," << y;
                ++numbered;
            }
        EXPECT_GT(numbered, 0) << "the selected formation has objective points";
    }
}

TEST_F(MainScreenTextSweepTest, InEnglishEveryTextFitsItsBox) {
    for (const Mode& mode : Modes())
        for (const char* title : {"Caddow Gap", "Long Frontier"}) {
            Open(title, mode.mode);
            SweepEveryPlace(std::string(title) + " " + mode.name, "English");
        }
}

TEST_F(MainScreenTextSweepTest, UnderThePseudoLanguageEveryTextFitsItsBox) {
    for (const Mode& mode : Modes())
        for (const char* title : {"Caddow Gap", "Long Frontier"}) {
            Open(title, mode.mode);
            const PseudoLanguageFile pseudo(VD_PSEUDO_LANG);
            ASSERT_TRUE(pseudo.InUse());
            SweepEveryPlace(std::string(title) + " " + mode.name, "pseudo");
        }
}

}  // namespace
