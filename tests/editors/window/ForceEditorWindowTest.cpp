// The force editor drawn in the window's toolkit, offscreen, with the art the build drew, on the
// tutorial scenario: the box's outer frame and the panels' frames stand where the layout puts
// them, the unit data panel's counter and buttons are drawn, and the picture is left under the
// build folder (screens/force-editor-*.bmp) to be looked at.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/DataFolders.h"
#include "core/ProgramState.h"
#include "core/TextTable.h"
#include "editors/EditorScreens.h"
#include "files/EquipmentDatabase.h"
#include "editors/ForceEditorLayout.h"
#include "editors/ForceEditorScreen.h"
#include "gfx/DrawingSurface.h"
#include "gfx/ScreenLayout.h"
#include "gfx/WindowToolkit.h"
#include "gfx/WorkArea.h"
#include "mapview/MapViewScreen.h"
#include "mapview/UnitBox.h"
#include "platform/sdl/Messages.h"
#include "platform/sdl/Surface.h"
#include "platform/sdl/Window.h"
#include "services/headless/Headless.h"
#include "state/ForceEditor.h"
#include "engine/editing/ForceEditorMode.h"
#include "engine/editing/ForceEditorPanels.h"
#include "state/Formations.h"
#include "state/ScenarioValues.h"
#include "state/EquipmentTable.h"
#include "state/UnitTable.h"
#include "tests/gfx/GfxTestSupport.h"
#include "tests/kit/GameKit.h"
#include "tests/mapview/MapViewKit.h"
#include "tests/platform/sdl/SdlTestSupport.h"
#include "tools/runner/RunnerCore.h"

namespace {

namespace screen = gfx::screen;
namespace fe = forceeditor;

class ForceEditorWindowTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ResetTextTable();  // before the loads, which name the items in the table
        DataFolder = VD_DATA_FOLDER;
        SetGraphicsFolders("");
        GraphicsFolder = AltGraphicsFolder = GraphicsTitleFolder = AltGraphicsTitleFolder = GraphicsShortTitleFolder =
            AltGraphicsShortTitleFolder = std::string(VD_ART_GRAPHICS_DIR) + "/";
        std::string error;
        ASSERT_TRUE(LoadRunnerScenario(std::string(VD_DATA_FOLDER) + "/Varn Crossing.sce", error)) << error;
        LoadEquipmentDatabase("");  // the program's database, as start-up reads it
        sdltest::UseOffscreenDrivers();
        ASSERT_TRUE(platform::InitPlatform());
        ASSERT_TRUE(platform::CreateMainWindow("test", 800, 600, false));
        GraphicsFolder = AltGraphicsFolder = GraphicsTitleFolder = AltGraphicsTitleFolder = GraphicsShortTitleFolder =
            AltGraphicsShortTitleFolder = std::string(VD_ART_GRAPHICS_DIR) + "/";
        screen::SetWorkArea(screen::WorkAreaChoice{800, 600, 1, 500});
        ASSERT_TRUE(screen::RecreateBackBuffer(true));
        gfx::InstallToolkit(&toolkit_);
        mapviewtest::LayOutWorkArea(800, 600, 0);
        toolkit_.LoadInterfaceBitmaps();
        toolkit_.LoadUnitIconSheets(true);
        editors_ = std::make_unique<CEditorScreens>(mapview::DrawUnitBox);
        previous_ = &EditorServices();
        InstallEditorServices(editors_.get());
        // The counters are the map view's.
        previousView_ = &MapViewServices();
        view_ = std::make_unique<CMapViewScreen>();
        InstallMapViewServices(view_.get());
        EnterForceEditorMode();
    }
    void TearDown() override {
        InstallEditorServices(previous_);
        InstallMapViewServices(previousView_);
        mapviewtest::ResetView();
        gfx::InstallToolkit(nullptr);
        gfxtest::ResetToolkitState();
        platform::ShutdownPlatform();
        DataFolder = ".";
        SetGraphicsFolders("");
        GameTest::TearDown();
    }
    static void Keep(const char* name) {
        const std::string path = std::string(VD_SCREENS_DIR) + "/force-editor-" + name + ".bmp";
        EXPECT_TRUE(platform::SaveSurfaceBmp(screen::BackBufferBitmap, path)) << path;
    }
    // Pixels of the rectangle that differ from the texture's colour at its middle: a frame or a
    // drawing there.
    static int Distinct(ScreenRect r) {
        const platform::Pixel middle = screen::BackBufferBitmap.At(r.x + r.width / 2, r.y + r.height / 2);
        int n = 0;
        for (int32_t y = r.y; y < r.y + r.height; ++y)
            for (int32_t x = r.x; x < r.x + r.width; ++x) n += screen::BackBufferBitmap.At(x, y) != middle;
        return n;
    }

    gfx::CWindowToolkit toolkit_;
    std::unique_ptr<CEditorScreens> editors_;
    CEditorServices* previous_ = nullptr;
    std::unique_ptr<CMapViewScreen> view_;
    CMapViewServices* previousView_ = nullptr;
};

TEST_F(ForceEditorWindowTest, EachPanelKindOnTheTutorial) {
    // A unit of the first force with equipment is current.
    uint32_t unit = 0;
    while (unit < 2000 && !(UnitTable[unit].EQUIPMENT[0].NUMBER > 0 && UnitTable[unit].PARENT == unit)) ++unit;
    ASSERT_LT(unit, 2000u);
    CurrentUnit = unit;
    EXPECT_EQ(std::string(EquipmentName(UnitTable[unit].EQUIPMENT[0].ItemId)).find("Version"), std::string::npos);
    SelectedFormation = FormationOfUnit(unit);
    const char* names[3] = {"systems", "force", "formation"};
    for (int32_t kind = 0; kind < 3; ++kind) {
        SCOPED_TRACE(names[kind]);
        ForceEditorPanelKind = kind;
        if (kind == PanelForce) ResetForceUnitList(fe::ForceRows());
        fe::DrawForceEditorTitle();
        Keep(names[kind]);
        // The box's frame along its edges, the panels' frames along theirs.
        const ScreenRect box = fe::Box();
        EXPECT_GT(Distinct({box.x, box.y, box.width, 4}), box.width / 2);
        const ScreenRect left = fe::LeftPanel(), right = fe::UnitPanel();
        EXPECT_GT(Distinct({left.x, left.y + 40, 4, 200}), 100);
        EXPECT_GT(Distinct({right.x + right.width - 4, right.y + 40, 4, 200}), 100);
        // The buttons and the counter are drawn (each 25 x 25 or 30 x 30 holds more than texture).
        EXPECT_GT(Distinct(fe::UnitButton(0)), 100);
        EXPECT_GT(Distinct(fe::UnitIconBox()), 100);
        EXPECT_GT(Distinct(fe::PanelButton(kind == PanelForce ? 1 : 0)), 100);
    }
}

// Each picker over the screen, kept while its loop runs: the window's procedure takes a message
// posted before the picker opened and keeps the picture, then Escape ends the picker.
TEST_F(ForceEditorWindowTest, ThePickersOverTheScreen) {
    uint32_t unit = 0;
    while (unit < 2000 && !IsUnitEditable(unit)) ++unit;
    ASSERT_LT(unit, 2000u);
    CurrentUnit = unit;
    ForceEditorPanelKind = PanelForce;
    ResetForceUnitList(fe::ForceRows());
    fe::DrawForceEditorTitle();
    static const char* kept = "";
    static int distinct = 0;
    static ScreenRect cell{};
    platform::SetWindowProcedure([](uint32_t m, platform::WParam w, platform::LParam l) -> platform::LResult {
        if (m == platform::WM_USER + 7) {
            Keep(kept);
            distinct = Distinct(cell);
            return 0;
        }
        return platform::DefWindowProc(m, w, l);
    });
    struct Picker {
        const char* name;
        void (*run)();
        ScreenRect cell;  // a choice, as the picker places it in its centred box
    } pickers[] = {
        {"picker-size", fe::ChooseUnitSize, fe::UnitSizeChoice({(800 - 91) / 2, (600 - 103) / 2}, 4)},
        {"picker-icon", fe::ChooseUnitIcon, fe::UnitIconChoice({(800 - 512) / 2, (600 - 276) / 2}, 17)},
        {"picker-colour", [] { fe::ChooseIconColour("Set Unit Colors"); },
         fe::IconColourChoice({(800 - 566) / 2, (600 - 153) / 2}, 30)},
        {"picker-flag", fe::ChooseForceFlag, fe::ForceFlagChoice({(800 - 445) / 2, (600 - 235) / 2}, 40)},
    };
    const uint32_t before = UnitTable[unit].IconWord, size = UnitTable[unit].SIZE;
    for (const Picker& p : pickers) {
        SCOPED_TRACE(p.name);
        kept = p.name;
        cell = p.cell;
        distinct = 0;
        platform::PostMessage(platform::WM_USER + 7, 0, 0);
        platform::PostMessage(platform::WM_CHAR, 27, 0);
        p.run();
        EXPECT_GT(distinct, 60);  // the choice is drawn in its cell
    }
    EXPECT_EQ(UnitTable[unit].IconWord, before);
    EXPECT_EQ(UnitTable[unit].SIZE, size);
    platform::SetWindowProcedure(nullptr);
}

}  // namespace
