// The report screens in the window's toolkit, offscreen, with the art the build drew: the pixels
// the planning panel's time boxes and a loss report's crossed-out-free rows leave where they were
// worked out by hand, and (with VD_REPORT_SHOTS naming a folder) a picture of each screen as it
// stands open, for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/DataFolders.h"
#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/TextTable.h"
#include "core/NewsLines.h"
#include "engine/combat/CombatInventory.h"
#include "engine/moves/CombatPlanning.h"
#include "gfx/DrawingSurface.h"
#include "gfx/InterfaceBitmaps.h"
#include "gfx/Sheets.h"
#include "gfx/WindowToolkit.h"
#include "gfx/WindowWidgets.h"
#include "gfx/WorkArea.h"
#include "mapview/MapViewScreen.h"
#include "platform/sdl/Messages.h"
#include "platform/sdl/Surface.h"
#include "platform/sdl/Window.h"
#include "screens/CombatReports.h"
#include "screens/ReportScreens.h"
#include "services/headless/Headless.h"
#include "state/Calendar.h"
#include "state/CombatReport.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"
#include "tests/gfx/GfxTestSupport.h"
#include "tests/kit/GameKit.h"
#include "tests/mapview/MapViewKit.h"
#include "tests/platform/sdl/SdlTestSupport.h"

namespace {

namespace screen = gfx::screen;

// The message that asks for a picture of the open screen: dispatched by the screen's loop to the
// window procedure, which writes the back buffer.
constexpr uint32_t MessageShot = platform::WM_USER + 60;
std::string ShotName;
platform::CSurface LastShot;

class ReportPixelsTest : public GameTest {
protected:
    void SetUp() override {
        ResetTextTable();  // before the kit names its equipment in the text table
        GameTest::SetUp();
        sdltest::UseOffscreenDrivers();
        ASSERT_TRUE(platform::InitPlatform());
        ASSERT_TRUE(platform::CreateMainWindow("test", 632, 434, false));
        GraphicsFolder = AltGraphicsFolder = GraphicsTitleFolder = AltGraphicsTitleFolder = GraphicsShortTitleFolder =
            AltGraphicsShortTitleFolder = std::string(VD_ART_GRAPHICS_DIR) + "/";
        screen::SetWorkArea(screen::WorkAreaChoice{632, 434, 0, 500});
        ASSERT_TRUE(screen::RecreateBackBuffer(true));
        gfx::InstallToolkit(&toolkit_);
        ASSERT_TRUE(screen::LoadInterfaceBitmaps());
        toolkit_.LoadUnitIconSheets(false);
        toolkit_.LoadTileSets();
        mapviewtest::LayOutWorkArea(632, 434, 0);
        previousWidgets_ = &WidgetServices();
        widgets_ = std::make_unique<gfxtest::CWindowWidgetsNoDialog>();
        InstallWidgetServices(widgets_.get());
        previousMapView_ = &MapViewServices();
        mapView_ = std::make_unique<CMapViewScreen>();
        InstallMapViewServices(mapView_.get());
        previousReports_ = &ReportServices();
        reports_ = std::make_unique<CReportScreens>();
        InstallReportServices(reports_.get());
        platform::ResetMessageQueue();
        platform::SetWindowProcedure([](uint32_t message, platform::WParam, platform::LParam) -> platform::LResult {
            if (message != MessageShot) return 0;
            LastShot = platform::CSurface(screen::BackBufferBitmap.Width(), screen::BackBufferBitmap.Height());
            platform::Blit(LastShot, 0, 0, LastShot.Width(), LastShot.Height(), *screen::BackBufferDC.Surface(), 0, 0);
            if (const char* folder = std::getenv("VD_REPORT_SHOTS"))
                platform::SaveSurfaceBmp(LastShot, std::string(folder) + "/" + ShotName + ".bmp");
            return 0;
        });
        screen::ScreenActive = 1;
        screen::BackBufferValid = 1;
    }
    void TearDown() override {
        platform::SetWindowProcedure(nullptr);
        InstallReportServices(previousReports_);
        InstallMapViewServices(previousMapView_);
        InstallWidgetServices(previousWidgets_);
        mapviewtest::ResetView();
        gfx::InstallToolkit(nullptr);
        gfxtest::ResetToolkitState();
        platform::ShutdownPlatform();
        DataFolder = ".";
        SetGraphicsFolders("");
        GameTest::TearDown();
    }
    // The next screen to open is pictured once drawn and then closed with Escape.
    static void ShootThenClose(const char* name) {
        ShotName = name;
        platform::PostMessage(MessageShot, 0, 0);
        platform::PostMessage(platform::WM_CHAR, 27, 0);
    }

    gfx::CWindowToolkit toolkit_;
    CWidgetServices* previousWidgets_ = nullptr;
    std::unique_ptr<gfx::CWindowWidgets> widgets_;
    CMapViewServices* previousMapView_ = nullptr;
    std::unique_ptr<CMapViewScreen> mapView_;
    CReportServices* previousReports_ = nullptr;
    std::unique_ptr<CReportScreens> reports_;
};

// The planning panel of a target at (3, 3) with one attacker: the panel of 612 x 412 at (10, 11);
// the time area (342, 31) 160 wide, its boxes 13 pixels apart centred on 422 at y 51: one box
// (the attack alone) at 422 - 6 = 416, the unit view sheet's cell (60, 0) drawn there.
TEST_F(ReportPixelsTest, ThePlanningPanelDrawsItsTimeBoxFromTheSheet) {
    LoadMapArt({".......", ".......", ".......", ".......", ".......", "......."});
    const uint32_t attacker = AddUnit("force=0 type=10 formation=0 at=3,2 rifles=20 trucks=5");
    AddUnit("force=1 type=10 formation=0 at=3,3 rifles=10");
    AddUnit("force=0 type=30 formation=0 at=0,0 mortars=6 trucks=6");
    ShootThenClose("planning");
    RunCombatPlanning(attacker, 3, 3, 1);
    ASSERT_TRUE(LastShot.Valid());
    ASSERT_EQ(CombatPlanState.TimeBoxes, 1);
    const screen::Bitmap* sheet = screen::PlainSheet(gfx::SheetUnitView);
    ASSERT_NE(sheet, nullptr);
    int same = 0;
    for (int dy = 0; dy < 12; ++dy)
        for (int dx = 0; dx < 12; ++dx) {
            const platform::Pixel want = sheet->At(60 + dx, dy);
            if (want == platform::WhitePixel) ++same;  // the sheet's white is see-through
            else same += LastShot.At(416 + dx, 51 + dy) == want;
        }
    EXPECT_EQ(same, 144);
}

// The combat report of 30 lines opens on its last 16, the loss report lists what took part, the
// replacement priorities and the air unit report show their rows: pictured when asked.
TEST_F(ReportPixelsTest, TheReportsArePicturedOpen) {
    LoadMapArt({".......", ".......", "......."});
    ClearCombatReport();
    for (int i = 0; i < 30; ++i)
        AddCombatReportLine(("Line " + std::to_string(i) + ": the attack goes in against the ridge.").c_str(), i % 7 == 0);
    ShootThenClose("combat");
    ShowNewsReport(3, 1, "Assault on the ridge");
    EXPECT_TRUE(LastShot.Valid());

    ResetBattleLossCounts();
    AddEngagedItems(1, KitRifles, 40);
    AddDisabledItems(1, KitRifles, 12);
    AddEngagedItems(1, KitTrucks, 8);
    ShotName = "loss";
    platform::PostMessage(MessageShot, 0, 0);
    platform::PostMessage(platform::WM_CHAR, 27, 0);
    RunLossReportScreen(1, 3, 1, "Assault on the ridge");

    AddUnit("force=0 type=10 formation=0 at=1,1 rifles=5 name=Rifles");
    AddUnit("force=0 type=40 formation=1 at=2,1 fighters=12 name=Wing");
    ShootThenClose("replacements");
    ReportServices().OpenReplacementPriorities();
    ShootThenClose("air");
    ReportServices().OpenAirUnitReport();
    EXPECT_TRUE(LastShot.Valid());
}

// The expected reinforcements over the whole 632 x 434 window: their list area of 596 x 313 at
// ((632 - 596) / 2, 20) = (18, 20) shows the "cwreinforcements" picture the build drew, pixel for
// pixel where no row is written (left of the turn column, below the three rows); the news summary
// with 40 lines is pictured too.
TEST_F(ReportPixelsTest, TheExpectedReinforcementsShowTheirPictureAndTheNewsIsPicturedOpen) {
    LoadMapArt({".......", ".......", "......."});
    CurrentForce = 0;
    Calendar.currentTurn = 0;
    Calendar.lastTurn = 20;
    for (uint32_t i = 0; i < 3; ++i) {
        const uint32_t u = AddUnit("force=0 type=10 formation=0 rifles=5 status=1 name=Arrival" + std::to_string(i));
        UnitTable[u].ENTRY = 2 + i;
        UnitTable[u].GOINGTOX = 3;
        UnitTable[u].GOINGTOY = 1;
    }
    ShootThenClose("expected-reinforcements");
    ReportServices().OpenExpectedReinforcements();
    ASSERT_TRUE(LastShot.Valid());
    ASSERT_TRUE(screen::ScreenPicture.Valid());
    ASSERT_EQ(screen::ScreenPicture.Width(), 596);
    ASSERT_EQ(screen::ScreenPicture.Height(), 313);
    int same = 0, tested = 0;
    for (int32_t y = 120; y < 300; y += 7)
        for (int32_t x = 1; x < 12; x += 2) {
            ++tested;
            same += LastShot.At(18 + x, 20 + y) == screen::ScreenPicture.At(x, y);
        }
    EXPECT_EQ(same, tested);

    ClearNewsItems();
    for (int i = 0; i < 40; ++i)
        AppendNewsLine(("Turn " + std::to_string(i / 4 + 1) + ": the bridge at the crossing is held.").c_str());
    ShootThenClose("news");
    ReportServices().OpenNewsSummary();
    EXPECT_TRUE(LastShot.Valid());
}

// The weapon-system sheet of 464 x 141 centred on a 632 x 434 client, at (84, 146): the 632 x 434
// kept from its origin reaches past the client's right and bottom edges, so the copy and the
// restore take only what lies inside; after the close every pixel of the back buffer is what it
// was before the panel opened.
TEST_F(ReportPixelsTest, ClosingAPanelAtTheClientsEdgePutsBackEveryPixel) {
    platform::CSurface& back = *screen::BackBufferDC.Surface();
    for (int32_t y = 0; y < back.Height(); ++y)
        for (int32_t x = 0; x < back.Width(); ++x)
            back.Row(y)[x] = static_cast<platform::Pixel>(0xFF000000u | static_cast<uint32_t>(x * 7 + y * 13) % 0xFFFFFFu);
    platform::CSurface before(back.Width(), back.Height());
    platform::Blit(before, 0, 0, back.Width(), back.Height(), back, 0, 0);
    ShootThenClose("weapon-sheet");
    RunWeaponSystemInfo(KitRifles);
    ASSERT_TRUE(LastShot.Valid());
    EXPECT_NE(LastShot.At(316, 200), before.At(316, 200));  // the sheet stood there
    int32_t differing = 0;
    for (int32_t y = 0; y < back.Height(); ++y)
        for (int32_t x = 0; x < back.Width(); ++x) {
            if (back.At(x, y) == before.At(x, y)) continue;
            if (differing++ < 3) ADD_FAILURE() << "differs at " << x << "," << y;
        }
    EXPECT_EQ(differing, 0);
}

}  // namespace
