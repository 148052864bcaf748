// The scenario editor's panels that open entry boxes, run in the window's toolkit offscreen on
// "Varn Crossing": a value typed into a box inside the panel, the panel closed, and the screen the
// panel covered must be as it was before the panel opened, pixel for pixel, in the back buffer and
// in the window. (A box that saved over the panel's saved screen made the panel put back a picture
// of itself.) Every panel with a loop of its own, sized while it is open.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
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
#include "screens/InventoryScreen.h"
#include "platform/sdl/Messages.h"
#include "platform/sdl/Window.h"
#include "services/Widgets.h"
#include "services/headless/Headless.h"
#include "state/Calendar.h"
#include "state/EventTable.h"
#include "state/ReplacementPool.h"
#include "state/ScenarioValues.h"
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
public:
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

// The panels whose click opens a box and then draws the panel again (the answer shown), each with
// the click that opens the box and the keys that answer it. The window is sized while the box
// waits: the box stands anew and takes its answer, and the panel, which stood where the window no
// longer puts it, draws nothing more and ends, leaving the screen the window drew at the new size
// whole. (The panel drew its buttons once more at its old place, over the new screen, and nothing
// cleared them.)
struct BoxOpeningPanel {
    const char* name;
    std::function<void()> click;  // posts the click that opens the box, the panel not yet open
    const char* answer;           // typed into the box, then Enter
    std::function<void()> run;    // opens, runs and closes the panel
    std::function<bool()> answered;  // the box's answer was taken
};
void PrintTo(const BoxOpeningPanel& panel, std::ostream* out) { *out << panel.name; }

// Where the panels stand in the 800 x 600 window, before it is sized.
constexpr ScreenRect CalendarAt{84, 83, 632, 434};
constexpr ScreenRect EventsAt{94, 94, SetEventsWidth, SetEventsHeight};

int EventWithATurn() {
    for (int k = 0; k < 3; ++k)
        if (IsEventFieldShown(k, 3)) return k;
    return -1;
}

const BoxOpeningPanel BoxOpeningPanels[] = {
    {"SetCalendar",
     [] {
         SetCalendarPanel = CalendarAt;
         PanelsLeaveNothingTest::Click(SetCalendarButtonRect(5));
     },
     "6", [] { RunSetCalendar(); }, [] { return Calendar.lastTurn == 5; }},
    {"SetEvents",
     [] {
         SetEventsPanel = EventsAt;
         EventScrollTop = 0;
         EventTable[EventWithATurn()].TURN = 20;
         PanelsLeaveNothingTest::Click(EventFieldRect(EventWithATurn(), 3));
     },
     // The turn is stored as typed, or less one as the trigger's turn.
     "4", [] { RunSetEventsScreen(); },
     [] {
         const int32_t turn = EventTable[EventWithATurn()].TURN;
         return turn == 4 || turn == 3;
     }},
    // In the editors the inventory's on-hand count of a row is typed into a box.
    {"Inventory",
     [] {
         AppMode = ModeScenarioEditor;
         // Opened and closed once, so that its rows and buttons are known.
         PanelsLeaveNothingTest::Escape();
         RunInventoryReplacementsScreen();
         ReplacementPool[CurrentForce * EquipmentCount + static_cast<int>(InventoryShown().rows[InventoryTop()])]
             .available = 0;
         PanelsLeaveNothingTest::Click(InventoryEntryButton(0, 0));
     },
     "77", [] { RunInventoryReplacementsScreen(); },
     [] {
         return ReplacementPool[CurrentForce * EquipmentCount + static_cast<int>(InventoryShown().rows[InventoryTop()])]
                    .available == 77;
     }},
};

constexpr uint32_t ResizeNow = platform::WM_USER + 60;

// The window's boxes, sized as the first of them opens: the size reaches its loop, not the panel's
// (whose press drains what waits).
class CSizedWidgets : public gfxtest::CWindowWidgetsNoDialog {
public:
    int ModalMessageBox(const char* title, const char* text, const char* const labels[9]) override {
        Opens();
        return CWindowWidgetsNoDialog::ModalMessageBox(title, text, labels);
    }
    int32_t NumberEntryBox(int32_t initial, const char* title, const char* prompt, int32_t minimum,
                           int32_t maximum) override {
        Opens();
        return CWindowWidgetsNoDialog::NumberEntryBox(initial, title, prompt, minimum, maximum);
    }
    void TextEntryBox(const char* title, const char* prompt, char* buffer, int32_t maxBytes) override {
        Opens();
        CWindowWidgetsNoDialog::TextEntryBox(title, prompt, buffer, maxBytes);
    }
    int opened = 0;

private:
    void Opens() {
        if (opened++ == 0) platform::PostMessage(ResizeNow, 0, 0);
    }
};

class BoxOpeningPanelSizeChangeTest : public PanelsLeaveNothingTest,
                                      public testing::WithParamInterface<BoxOpeningPanel> {
protected:
    static constexpr int32_t NewWidth = 700, NewHeight = 500;
    void SetUp() override {
        PanelsLeaveNothingTest::SetUp();
        if (HasFatalFailure()) return;
        InstallWidgetServices(&sized);
        platform::SetWindowProcedure([this](uint32_t m, platform::WParam w, platform::LParam l) -> platform::LResult {
            if (m == ResizeNow) {
                platform::SetWindowClientSize(NewWidth, NewHeight);
                return 0;
            }
            if (m != platform::WM_SIZE) return platform::DefWindowProc(m, w, l);
            // As the main window: laid out anew and its screen drawn whole at the new size at once.
            ++sizesSeen;
            screen::ScreenActive = 0;
            screen::RecreateBackBuffer(false);
            for (int32_t y = 0; y < screen::BackBufferBitmap.Height(); ++y)
                for (int32_t x = 0; x < screen::BackBufferBitmap.Width(); ++x)
                    screen::BackBufferBitmap.Set(x, y, MapPixel(x, y));
            screen::BackBufferValid = 1;
            screen::PresentAll();
            // The box, standing anew, is answered.
            for (const char* p = GetParam().answer; *p; ++p)
                platform::PostMessage(platform::WM_CHAR, static_cast<unsigned char>(*p), 0);
            platform::PostMessage(platform::WM_CHAR, 13, 0);
            return 0;
        });
    }
    CSizedWidgets sized;
    int sizesSeen = 0;
};

TEST_P(BoxOpeningPanelSizeChangeTest, APanelLeftWhereTheWindowNoLongerPutsItDrawsNothingMore) {
    const BoxOpeningPanel& panel = GetParam();
    panel.click();
    sized.opened = 0;
    panel.run();
    EXPECT_EQ(sized.opened, 1) << "one box opened";
    EXPECT_EQ(sizesSeen, 1) << "the size went on to the window once";
    EXPECT_TRUE(panel.answered()) << "the box stood anew and took its answer";
    EXPECT_EQ(screen::ClientWidth, NewWidth);
    EXPECT_EQ(screen::ClientHeight, NewHeight);
    // The whole work area but the help box, which the panel's closing writes, is the map the
    // window drew at the new size.
    const ScreenRect help{screen::HelpBoxLeft, screen::HelpBoxTop, screen::HelpBoxWidth, screen::HelpBoxHeight};
    std::string left;
    for (int32_t y = 0; y < NewHeight && left.empty(); ++y)
        for (int32_t x = 0; x < NewWidth && left.empty(); ++x) {
            if (x >= help.x && x < help.x + help.width && y >= help.y && y < help.y + help.height) continue;
            left = FirstChanged(ScreenRect{x, y, 1, 1});
        }
    EXPECT_EQ(left, "") << "nothing of the panel is drawn where it stood";
}

INSTANTIATE_TEST_SUITE_P(EveryPanelOpeningABox, BoxOpeningPanelSizeChangeTest, testing::ValuesIn(BoxOpeningPanels),
                         [](const testing::TestParamInfo<BoxOpeningPanel>& info) { return std::string(info.param.name); });

// Every file of the screens that runs a panel's loop, with the row above for a panel whose click
// opens a box and then draws the panel again; "" for one whose clicks open none, or whose drawing
// after a box goes through the same toolkit as the rows' (the toolkit drops it for every panel
// alike), and whose box the row named stands for. A file added with a loop fails here until it is
// placed.
struct PanelLoopFile {
    const char* file;
    const char* row;  // the row, "" where none is needed
    const char* why;  // where there is no row of its own
};
const PanelLoopFile PanelLoopFiles[] = {
    {"editors/SetCalendarPanel.cpp", "SetCalendar", ""},
    {"editors/SetEventsScreen.cpp", "SetEvents", ""},
    {"screens/InventoryScreen.cpp", "Inventory", ""},
    {"editors/ScenarioPropertiesScreen.cpp", "", "its one button closes it"},
    {"editors/BriefingDialogs.cpp", "", "a box itself: it lays itself out again"},
    {"editors/ForceEditorScreen.cpp", "", "its pickers' clicks open no box; the screen is no panel's loop"},
    {"screens/ReportFrame.cpp", "", "the report screens' one loop: the reports below"},
    {"screens/FormationReport.cpp", "Inventory", "an entry location's number boxes, drawn through the toolkit"},
    {"screens/UnitReport.cpp", "Inventory", "the deployment's boxes and the weapon sheet, through the toolkit"},
    {"screens/ListReports.cpp", "Inventory", "a unit's deployment and mission boxes, through the toolkit"},
    {"screens/CombatPlanningScreen.cpp", "Inventory", "the box that says a unit cannot attack, through the toolkit"},
    {"screens/GroupComposition.cpp", "Inventory", "a unit's orders menu opened over it, through the toolkit"},
    {"screens/ScenarioBriefingScreen.cpp", "Inventory", "the box naming a document nothing opens, through the toolkit"},
    {"screens/AirBriefing.cpp", "", "its clicks open no box"},
    {"screens/CombatReports.cpp", "", "its clicks open no box"},
    {"screens/EnvironmentScreen.cpp", "", "its clicks open no box"},
    {"screens/EquipmentSheet.cpp", "", "its clicks open no box"},
    {"screens/ExpectedReinforcementsScreen.cpp", "", "its clicks open no box"},
    {"screens/NewsSummaryScreen.cpp", "", "its clicks open no box"},
    {"screens/RecentReinforcementsScreen.cpp", "", "its clicks open no box"},
    {"screens/SituationBriefing.cpp", "", "its clicks open no box"},
    {"screens/TheaterOptionsScreen.cpp", "", "its clicks open no box"},
    {"screens/WeatherBriefingScreen.cpp", "", "its clicks open no box"},
    // The shell's panels draw on the window itself; the picker, whose buttons open the folder
    // browser and the box naming a document, asks the loop whether it still stands.
    {"shell/PickerScreen.cpp", "", "asks PanelStandsInTheWindow before it draws after a box"},
    {"shell/AboutBox.cpp", "", "its one button closes it"},
    {"shell/AdvancedOptions.cpp", "", "its clicks open no box"},
    {"shell/FolderBrowser.cpp", "", "its clicks open no box"},
    {"shell/PbemPanel.cpp", "", "its one button closes it; it lays itself out again"},
    {"shell/PlaybackScreen.cpp", "", "its clicks open no box"},
    {"shell/FileDialogScreen.cpp", "", "a box itself: it lays itself out again"},
};

TEST(BoxOpeningPanelKinds, EveryFileRunningAPanelsLoopIsPlaced) {
    namespace fs = std::filesystem;
    std::set<std::string> running;
    for (const char* room : {"editors", "screens", "shell", "mapview"})
        for (const fs::directory_entry& e : fs::directory_iterator(fs::path(VD_SOURCE_DIR) / room)) {
            if (e.path().extension() != ".cpp") continue;
            std::ifstream in(e.path());
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (text.find("RunModalLoop(") != std::string::npos || text.find("RunReportLoop(") != std::string::npos)
                running.insert(std::string(room) + "/" + e.path().filename().string());
        }
    ASSERT_FALSE(running.empty());
    std::set<std::string> placed;
    for (const PanelLoopFile& f : PanelLoopFiles) {
        placed.insert(f.file);
        if (*f.row == 0) continue;
        bool found = false;
        for (const BoxOpeningPanel& panel : BoxOpeningPanels) found = found || std::string(panel.name) == f.row;
        EXPECT_TRUE(found) << f.file << ": no row " << f.row;
    }
    for (const std::string& file : running) EXPECT_TRUE(placed.count(file)) << file << " runs a panel's loop";
    for (const std::string& file : placed) EXPECT_TRUE(running.count(file)) << file << " runs no panel's loop";
}

}  // namespace
