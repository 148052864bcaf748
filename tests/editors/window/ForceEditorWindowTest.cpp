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
#include "gfx/FramedPanel.h"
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
#include "state/UndoSnapshot.h"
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
        const ScreenPoint size = WindowSize();
        ASSERT_TRUE(platform::CreateMainWindow("test", size.x, size.y, false));
        GraphicsFolder = AltGraphicsFolder = GraphicsTitleFolder = AltGraphicsTitleFolder = GraphicsShortTitleFolder =
            AltGraphicsShortTitleFolder = std::string(VD_ART_GRAPHICS_DIR) + "/";
        screen::SetWorkArea(screen::WorkAreaChoice{size.x, size.y, 1, 500});
        ASSERT_TRUE(screen::RecreateBackBuffer(true));
        gfx::InstallToolkit(&toolkit_);
        mapviewtest::LayOutWorkArea(size.x, size.y, 0);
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
    // The window's size (its work area the same).
    virtual ScreenPoint WindowSize() const { return ScreenPoint{800, 600}; }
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
        ScreenRect cell;  // a choice, as the picker places it in its box centred on the 632 x 434 screen
    } pickers[] = {
        {"picker-size", fe::ChooseUnitSize, fe::UnitSizeChoice({(632 - 91) / 2, (434 - 103) / 2}, 4)},
        {"picker-icon", fe::ChooseUnitIcon, fe::UnitIconChoice({(632 - 512) / 2, (434 - 276) / 2}, 17)},
        {"picker-colour", [] { fe::ChooseIconColour("Set Unit Colors"); },
         fe::IconColourChoice({(632 - 566) / 2, (434 - 153) / 2}, 30)},
        {"picker-flag", fe::ChooseForceFlag, fe::ForceFlagChoice({(632 - 445) / 2, (434 - 260) / 2}, 40)},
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

// Every picker at every work area the program offers: each choice lies inside the window, inside
// its box under the box's title and above the help lines' strip (so the instruction on the help
// line is never covered and the box never covers it), and a click on each choice chooses it; the
// box put away, the help lines are written afresh. The systems categories are the program's own
// database's, more than one column of the smallest screen holds.
class ForceEditorPickerSizeTest : public ForceEditorWindowTest, public testing::WithParamInterface<ScreenPoint> {
protected:
    ScreenPoint WindowSize() const override { return GetParam(); }
};

struct PickerCase {
    const char* name;
    fe::PickerShape shape;
    ScreenRect (*choice)(ScreenPoint, int32_t);
    int32_t (*run)();  // the choice as the picker's effect shows it
};

uint32_t PickerUnit = 0;
int32_t Categories = 0;
uint32_t CategoryIdsOfTable[EquipmentCount];

// Each choice is applied with the undo snapshot: none taken, nothing chosen.
int32_t RunSizePicker() {
    UndoSnapshotValid = 0;
    fe::ChooseUnitSize();
    return UndoSnapshotValid ? static_cast<int32_t>(UnitTable[PickerUnit].SIZE) : -1;
}
int32_t RunIconPicker() {
    UndoSnapshotValid = 0;
    fe::ChooseUnitIcon();
    return UndoSnapshotValid ? static_cast<int32_t>(UnitTable[PickerUnit].IconWord & 0x7F) : -1;
}
int32_t RunColourPicker() { return fe::ChooseIconColour("Set Unit Colors"); }
int32_t RunFlagPicker() {
    UndoSnapshotValid = 0;
    fe::ChooseForceFlag();
    return UndoSnapshotValid ? static_cast<int32_t>(ForceRecords[CurrentForce].flagIndex) : -1;
}
// The category whose header now heads the systems list, -1 for none.
int32_t RunCategoryPicker() {
    ListTop = -1;
    fe::ChooseSystemCategory();
    for (int32_t c = 0; c < Categories; ++c)
        if (static_cast<int32_t>(CategoryIdsOfTable[c]) == ListTop && SystemsListItem(0) == CategoryIdsOfTable[c]) return c;
    return -1;
}
ScreenRect CategoryChoiceOfTable(ScreenPoint box, int32_t c) { return fe::SystemCategoryChoice(box, c, Categories); }

TEST_P(ForceEditorPickerSizeTest, EveryChoiceOfEveryPickerIsSeenAndTaken) {
    const ScreenPoint window = GetParam();
    PickerUnit = 0;
    while (PickerUnit < 2000 && !IsUnitEditable(PickerUnit)) ++PickerUnit;
    ASSERT_LT(PickerUnit, 2000u);
    CurrentUnit = PickerUnit;
    Categories = SystemCategoryIds(CategoryIdsOfTable, EquipmentCount);
    ASSERT_GT(Categories, (fe::HelpStrip().y - 28) / 19) << "more categories than one column holds above the help lines";
    ForceEditorPanelKind = PanelSystems;
    fe::DrawForceEditorTitle();
    const ScreenRect strip = fe::HelpStrip();
    const PickerCase pickers[] = {
        {"size", fe::UnitSizePicker(), fe::UnitSizeChoice, RunSizePicker},
        {"icon", fe::UnitIconPicker(), fe::UnitIconChoice, RunIconPicker},
        {"colour", fe::IconColourPicker("Set Unit Colors"), fe::IconColourChoice, RunColourPicker},
        {"flag", fe::ForceFlagPicker(), fe::ForceFlagChoice, RunFlagPicker},
        {"category", fe::SystemCategoryPicker(Categories), CategoryChoiceOfTable, RunCategoryPicker},
    };
    static ScreenPoint origin;
    static std::string shot;
    platform::SetWindowProcedure([](uint32_t m, platform::WParam w, platform::LParam l) -> platform::LResult {
        if (m == platform::WM_USER + 7) {
            // The box's top left is where it saved the screen under it; the picture is kept.
            origin = ScreenPoint{screen::SavedScreenX, screen::SavedScreenY};
            Keep(shot.c_str());
            return 0;
        }
        return platform::DefWindowProc(m, w, l);
    });
    auto overlaps = [](ScreenRect a, ScreenRect b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    for (const PickerCase& p : pickers) {
        SCOPED_TRACE(std::string(p.name) + " at " + std::to_string(window.x) + " x " + std::to_string(window.y));
        origin = ScreenPoint{-1, -1};
        shot = std::string("picker-") + p.name + "-" + std::to_string(window.x);
        platform::PostMessage(platform::WM_USER + 7, 0, 0);
        platform::PostMessage(platform::WM_CHAR, 27, 0);
        const int refreshed = Headless().calls["RefreshHoverHelp"];
        EXPECT_EQ(p.run(), -1) << "Escape chooses nothing";
        EXPECT_GT(Headless().calls["RefreshHoverHelp"], refreshed) << "the help lines are written afresh";
        ASSERT_GE(origin.x, 0) << "the picker's loop ran";
        const ScreenRect box{origin.x, origin.y, p.shape.width, p.shape.height};
        EXPECT_LE(box.x + box.width, window.x);
        EXPECT_LE(box.y + box.height, window.y);
        EXPECT_FALSE(overlaps(box, strip)) << "the box covers the help lines at " << box.y + box.height;
        for (int32_t c = 0; c < p.shape.count; ++c) {
            const ScreenRect r = p.choice(origin, c);
            EXPECT_GE(r.x, box.x + 6) << c;
            EXPECT_LE(r.x + r.width, box.x + box.width - 6) << c;
            EXPECT_GE(r.y, screen::TitleBarBox(box.x, box.y, box.width).y + 15) << "under the title, choice " << c;
            EXPECT_LE(r.y + r.height, box.y + box.height) << c;
            // A click on the choice's middle chooses it.
            platform::PostMessage(platform::WM_LBUTTONDOWN, platform::MK_LBUTTON,
                                  platform::MakeLParam(r.x + r.width / 2, r.y + r.height / 2));
            EXPECT_EQ(p.run(), c);
        }
    }
    platform::SetWindowProcedure(nullptr);
}

INSTANTIATE_TEST_SUITE_P(EveryWorkArea, ForceEditorPickerSizeTest,
                         testing::Values(ScreenPoint{632, 434}, ScreenPoint{800, 600}, ScreenPoint{1152, 864}),
                         [](const testing::TestParamInfo<ScreenPoint>& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
