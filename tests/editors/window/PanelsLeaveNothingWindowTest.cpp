// The scenario editor's panels that open entry boxes, run in the window's toolkit offscreen on
// "Varn Crossing": a value typed into a box inside the panel, the panel closed, and the screen the
// panel covered must be as it was before the panel opened, pixel for pixel, in the back buffer and
// in the window. (A box that saved over the panel's saved screen made the panel put back a picture
// of itself.) Every panel with a loop of its own, sized while it is open.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "core/DataFolders.h"
#include "core/ProgramState.h"
#include "core/TextTable.h"
#include "editors/EditorScreens.h"
#include "editors/ForceEditorScreen.h"
#include "editors/ScenarioPropertiesScreen.h"
#include "editors/SetCalendarPanel.h"
#include "editors/SetEventsScreen.h"
#include "engine/turn/EventEditor.h"
#include "gfx/DrawingSurface.h"
#include "gfx/Input.h"
#include "gfx/WindowToolkit.h"
#include "gfx/WorkArea.h"
#include "mapview/UnitBox.h"
#include "platform/sdl/Messages.h"
#include "platform/sdl/Window.h"
#include "services/Widgets.h"
#include "services/headless/Headless.h"
#include "state/Calendar.h"
#include "state/EventTable.h"
#include "tests/gfx/GfxTestSupport.h"
#include "tests/kit/GameKit.h"
#include "tests/mapview/MapViewKit.h"
#include "tests/platform/sdl/SdlTestSupport.h"
#include "tools/runner/RunnerCore.h"

namespace {

namespace screen = gfx::screen;

// The map's own colour at each point: no two points of the window share one.
platform::Pixel MapPixel(int32_t x, int32_t y) {
    return gfxtest::Px(static_cast<platform::ColorRef>(x | y << 12) ^ 0x00400000);
}

// Posted after the keys of a box: a box's Enter posts its end behind what is queued, so what comes
// after the box is posted only when the box dispatches this to the window's procedure.
constexpr uint32_t Then = platform::WM_USER + 9;
std::deque<std::function<void()>> g_then;

class PanelsLeaveNothingTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ResetTextTable();
        DataFolder = VD_DATA_FOLDER;
        SetGraphicsFolders("");
        std::string error;
        ASSERT_TRUE(LoadRunnerScenario(std::string(VD_DATA_FOLDER) + "/Varn Crossing.sce", error)) << error;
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
        editors_ = std::make_unique<CEditorScreens>(mapview::DrawUnitBox);
        previous_ = &EditorServices();
        InstallEditorServices(editors_.get());
        InstallWidgetServices(&widgets_);
        platform::SetWindowProcedure([](uint32_t m, platform::WParam w, platform::LParam l) -> platform::LResult {
            if (m == Then && !g_then.empty()) {
                const std::function<void()> next = g_then.front();
                g_then.pop_front();
                next();
            }
            return platform::DefWindowProc(m, w, l);
        });
        platform::ResetMessageQueue();
        // The map under the panels: every pixel of its own colour, shown whole.
        for (int32_t y = 0; y < 600; ++y)
            for (int32_t x = 0; x < 800; ++x)
                screen::BackBufferBitmap.Set(x, y, MapPixel(x, y));
        screen::BackBufferValid = 1;
        screen::ScreenActive = 1;
        ASSERT_TRUE(screen::PresentAll());
    }
    void TearDown() override {
        platform::ResetMessageQueue();
        g_then.clear();
        platform::SetWindowProcedure(nullptr);
        InstallHeadlessServices();
        InstallEditorServices(previous_);
        mapviewtest::ResetView();
        gfx::InstallToolkit(nullptr);
        gfxtest::ResetToolkitState();
        platform::ShutdownPlatform();
        DataFolder = ".";
        SetGraphicsFolders("");
        GameTest::TearDown();
    }
    static void Click(ScreenRect r) {
        platform::PostMessage(platform::WM_LBUTTONDOWN, platform::MK_LBUTTON,
                              platform::MakeLParam(r.x + r.width / 2, r.y + r.height / 2));
    }
    // The keys into a box, Enter, then what follows the box.
    static void Type(const char* keys, std::function<void()> then) {
        for (const char* p = keys; *p; ++p) platform::PostMessage(platform::WM_CHAR, static_cast<unsigned char>(*p), 0);
        platform::PostMessage(platform::WM_CHAR, 13, 0);
        g_then.push_back(std::move(then));
        platform::PostMessage(Then, 0, 0);
    }
    // Escape ends the panel.
    static void Escape() { platform::PostMessage(platform::WM_CHAR, 27, 0); }
    // The rectangle's first pixel, in the back buffer or in the window, that is not the map's.
    static std::string FirstChanged(ScreenRect r) {
        const platform::CSurface& shown = platform::WindowImage();
        for (int32_t y = r.y; y < r.y + r.height; ++y)
            for (int32_t x = r.x; x < r.x + r.width; ++x) {
                const platform::Pixel map = MapPixel(x, y);
                if (screen::BackBufferBitmap.At(x, y) != map)
                    return "back buffer " + std::to_string(x) + "," + std::to_string(y);
                if (shown.At(x, y) != map) return "window " + std::to_string(x) + "," + std::to_string(y);
            }
        return "";
    }

    gfx::CWindowToolkit toolkit_;
    gfxtest::CWindowWidgetsNoDialog widgets_;
    std::unique_ptr<CEditorScreens> editors_;
    CEditorServices* previous_ = nullptr;
};

// Set Calendar covers the 632 x 434 at (84, 83); its "Last turn" button (the sixth, at y + 210)
// opens a number box centred over it.
TEST_F(PanelsLeaveNothingTest, SetCalendarAfterAnEntryBox) {
    const ScreenRect panel{84, 83, 632, 434};
    SetCalendarPanel = panel;
    Click(SetCalendarButtonRect(5));
    Type("6", Escape);
    RunSetCalendar();
    ASSERT_EQ(Calendar.lastTurn, 5) << "the box took the value";
    ASSERT_EQ(SetCalendarPanel.x, panel.x);
    ASSERT_EQ(SetCalendarPanel.y, panel.y);
    EXPECT_EQ(FirstChanged(panel), "");
}

// Set Events covers the 632 x 434 at (94, 94) with its 612 x 412 panel; a value and the news of a
// shown event are typed into their boxes.
TEST_F(PanelsLeaveNothingTest, SetEventsAfterEntryBoxes) {
    SetEventsPanel = ScreenRect{94, 94, SetEventsWidth, SetEventsHeight};
    EventScrollTop = 0;
    int panel = -1;
    for (int k = 0; k < 3 && panel < 0; ++k)
        if (IsEventFieldShown(k, 3) && IsEventFieldShown(k, EventNewsField)) panel = k;
    ASSERT_GE(panel, 0) << "an event on the first page has a turn and a news line";
    Click(EventFieldRect(panel, 3));
    Type("4", [panel] {
        Click(EventFieldRect(panel, EventNewsField));
        Type("Rain", Escape);
    });
    RunSetEventsScreen();
    ASSERT_EQ(std::string(EventTable[panel].NEWS), "Rain") << "the boxes took the values";
    EXPECT_EQ(FirstChanged(ScreenRect{94, 94, 632, 434}), "");
}

// Each of the editor's panels with a loop of its own, sized while it is open: the size goes on to
// the window (here a stand-in that lays out again as the main window does), the panel ends, and it
// then opens again and Escape closes it as before. (The briefing text dialogs, which ask the
// designer for a text, are sized with the other boxes that go on waiting, in the shell's tests.)
struct EditorPanelKind {
    const char* name;
    std::function<void()> run;  // opens, runs and closes the panel
};
void PrintTo(const EditorPanelKind& kind, std::ostream* out) { *out << kind.name; }

const EditorPanelKind EditorPanelKinds[] = {
    {"ScenarioProperties", [] { RunScenarioProperties(); }},
    {"SetCalendar", [] { RunSetCalendar(); }},
    {"SetEvents", [] { RunSetEventsScreen(); }},
    {"IconColourPicker", [] { ChooseIconColour("UNIT COLOUR"); }},
};

class EditorPanelSizeChangeTest : public PanelsLeaveNothingTest,
                                  public testing::WithParamInterface<EditorPanelKind> {
protected:
    static constexpr platform::WParam SizeTimer = 78, KeyTimer = 79;
    void SetUp() override {
        PanelsLeaveNothingTest::SetUp();
        if (HasFatalFailure()) return;
        platform::SetWindowProcedure([this](uint32_t m, platform::WParam w, platform::LParam l) -> platform::LResult {
            if (m == platform::WM_TIMER && (w == SizeTimer || w == KeyTimer)) {
                platform::KillTimer(w);
                if (w == SizeTimer) platform::SetWindowClientSize(700, 500);
                else Escape();
                return 0;
            }
            if (m == platform::WM_SIZE) {
                ++sizesSeen;
                screen::ScreenActive = 0;
                screen::RecreateBackBuffer(false);
                return 0;
            }
            return platform::DefWindowProc(m, w, l);
        });
    }
    void TearDown() override {
        platform::KillTimer(SizeTimer);
        platform::KillTimer(KeyTimer);
        PanelsLeaveNothingTest::TearDown();
    }
    int sizesSeen = 0;
};

TEST_P(EditorPanelSizeChangeTest, ASizeChangeWhileOpenGoesToTheWindowAndThePanelStillCloses) {
    ASSERT_NE(screen::ClientWidth, 700);
    platform::SetTimer(SizeTimer, 20);
    GetParam().run();
    EXPECT_EQ(sizesSeen, 1) << "the size went on to the window once";
    EXPECT_EQ(screen::ClientWidth, 700) << "the work area at the new size";
    EXPECT_EQ(screen::ClientHeight, 500);
    EXPECT_EQ(screen::ScreenActive, 0) << "every modal loop ended";

    platform::SetTimer(KeyTimer, 20);
    GetParam().run();
    EXPECT_EQ(screen::ScreenActive, 1) << "closed by Escape, not by another size change";
    EXPECT_EQ(sizesSeen, 1);
    platform::Message m;
    EXPECT_FALSE(platform::PeekMessage(m, platform::WM_CHAR, platform::WM_CHAR, platform::PM_NOREMOVE))
        << "the key was the panel's";
}

INSTANTIATE_TEST_SUITE_P(EveryEditorPanel, EditorPanelSizeChangeTest, testing::ValuesIn(EditorPanelKinds),
                         [](const testing::TestParamInfo<EditorPanelKind>& info) { return std::string(info.param.name); });

}  // namespace
