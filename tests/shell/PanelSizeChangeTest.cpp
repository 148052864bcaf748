// Every kind of modal panel, open in the window offscreen, sized while its loop runs: the window
// lays itself out again at the new size (only the window rebuilds the back buffer, and the size
// is told once), the panel ends and is closed, and the same panel then opens and closes by its
// keys as before. The program's end ends a panel too, and stays waiting for the loops outside.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "engine/session/Playback.h"
#include "gfx/DrawingSurface.h"
#include "gfx/EntryBoxes.h"
#include "gfx/Input.h"
#include "gfx/ModalMessageBox.h"
#include "platform/sdl/Messages.h"
#include "platform/sdl/Window.h"
#include "screens/ReportFrame.h"
#include "services/Widgets.h"
#include "shell/AboutBox.h"
#include "shell/AdvancedOptions.h"
#include "shell/FileDialogScreen.h"
#include "shell/FolderBrowser.h"
#include "shell/MainWindow.h"
#include "shell/PickerScreen.h"
#include "shell/PlaybackScreen.h"
#include "state/PlaybackLog.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"
#include "tests/kit/WindowScreenKit.h"

namespace {

namespace screen = gfx::screen;

// A report with nothing in it: the frame's own loop, its opening and its close.
class CEmptyReport : public CReportScreen {
public:
    using CReportScreen::CReportScreen;
    bool OnClick(ReportPanel&) override { return false; }
    void OnHover(ReportPanel&) override {}
};

void RunEmptyReport() {
    ReportPanel panel;
    CEmptyReport report(gfx::ModalButtons::Left);
    OpenReportPanel(panel, "EMPTY REPORT", 300, 200, false);
    FinishReportPanel(panel);
    RunReportLoop(panel, report);
    CloseReportPanel(panel);
}

// The playback viewer over a small recorded turn, opened, run and closed as the engine does; then
// the paint the window waits for is handed on, as the main loop would.
void RunPlaybackViewer() {
    ResetGameState();
    LoadRandomMap(7, 30, 24);
    const uint32_t mover = AddUnit("force=0 type=10 size=3 at=10,10 rifles=30 trucks=10");
    GameTypeLetter = 'y';
    BeginPlaybackTurn();
    RecordPlaybackEvent(PlaybackMove, mover, 0x0F, 10, 10, 0x0F, 11, 10, 2, NoUnit);
    shellscreen::BeginPlaybackScreen();
    ASSERT_TRUE(EnterPlayback());
    shellscreen::RunPlaybackLoop();
    shellscreen::EndPlaybackScreen();
    LeavePlayback();
    GameTypeLetter = 'x';
    AppMode = ModeEntryScreen;
    platform::Message m;
    if (platform::PeekMessage(m, platform::WM_PAINT, platform::WM_PAINT, platform::PM_REMOVE))
        platform::DispatchMessage(m);
}

struct PanelKind {
    const char* name;
    std::function<void(const std::string& folder)> run;  // opens, runs and closes the panel
};
void PrintTo(const PanelKind& kind, std::ostream* out) { *out << kind.name; }

const char* const OneButton[9] = {"OK"};

const PanelKind Kinds[] = {
    {"advanced options", [](const std::string&) { RunAdvancedOptions(1); }},
    {"about box", [](const std::string&) { RunAboutBox(); }},
    {"folder browser", [](const std::string& folder) { BrowseScenarioFolder(folder); }},
    {"report frame", [](const std::string&) { RunEmptyReport(); }},
    {"message box", [](const std::string&) { screen::ModalMessageBox("NOTE", "A line.", OneButton); }},
    {"scenario picker", [](const std::string&) { RunScenarioPicker(); }},
    {"file dialog",
     [](const std::string& folder) {
         FileDialogRequest request;
         request.title = "Open";
         request.filter = "Scenarios\0*.sce\0";
         request.initialFolder = folder.c_str();
         std::string path;
         RunFileDialogScreen(request, path);
     }},
    {"text entry box",
     [](const std::string&) {
         char buffer[32] = "name";
         screen::TextEntryBox("NAME", "Type a name.", buffer, 20, 1);
     }},
    {"playback viewer", [](const std::string&) { RunPlaybackViewer(); }},
};

constexpr platform::WParam SizeTimer = 78;
constexpr platform::WParam KeyTimer = 79;

class PanelSizeChangeTest : public WindowScreenTest, public testing::WithParamInterface<PanelKind> {
protected:
    void SetUp() override {
        WindowScreenTest::SetUp();
        if (HasFatalFailure()) return;
        platform::ResetMessageQueue();
        // The panel's loop hands the timers to the window: one sizes the window, as a person
        // dragging its edge would, one types a key.
        platform::SetWindowProcedure([this](uint32_t m, platform::WParam w, platform::LParam l) -> platform::LResult {
            if (m == platform::WM_TIMER && w == SizeTimer) {
                platform::KillTimer(SizeTimer);
                platform::SetWindowClientSize(newWidth, newHeight);
                return 0;
            }
            if (m == platform::WM_TIMER && w == KeyTimer) {
                platform::KillTimer(KeyTimer);
                platform::PostMessage(platform::WM_CHAR, 27, 0);
                return 0;
            }
            if (m == platform::WM_SIZE) ++sizesSeen;
            return MainWindowProcedure(m, w, l);
        });
    }
    void TearDown() override {
        platform::KillTimer(SizeTimer);
        platform::KillTimer(KeyTimer);
        platform::ResetMessageQueue();
        WindowScreenTest::TearDown();
    }

    int32_t newWidth = 0, newHeight = 0;
    int sizesSeen = 0;
};

TEST_P(PanelSizeChangeTest, ASizeChangeWhileOpenLaysTheWindowOutAgainAndThePanelStillCloses) {
    const PanelKind& kind = GetParam();
    const platform::Size before = platform::ClientSize();
    ASSERT_EQ(screen::ClientWidth, before.width);
    newWidth = before.width != 700 ? 700 : 760;
    newHeight = before.height != 500 ? 500 : 540;

    platform::SetTimer(SizeTimer, 20);
    kind.run(scratch.Path());
    EXPECT_EQ(sizesSeen, 1) << "the size went on to the window once";
    EXPECT_EQ(screen::ClientWidth, newWidth) << "the work area at the new size";
    EXPECT_EQ(screen::ClientHeight, newHeight);
    EXPECT_EQ(screen::BackBufferValid, 1) << "the window drawn again at the new size";
    EXPECT_EQ(screen::ScreenActive, 0) << "every modal loop ended";
    EXPECT_EQ(ScreenPanelActive(), 0) << "the panel closed";
    EXPECT_EQ(sizesSeen, 1);

    // The panel opens again in the new window and Escape closes it as before.
    platform::SetTimer(KeyTimer, 20);
    kind.run(scratch.Path());
    EXPECT_EQ(screen::ScreenActive, 1) << "closed by its key, not by another size change";
    EXPECT_EQ(ScreenPanelActive(), 0);
    EXPECT_EQ(screen::ClientWidth, newWidth);
    platform::Message m;
    EXPECT_FALSE(platform::PeekMessage(m, platform::WM_CHAR, platform::WM_CHAR, platform::PM_NOREMOVE))
        << "the key was the panel's";
}

TEST_P(PanelSizeChangeTest, TheProgramsEndEndsThePanelAndStaysForTheLoopsOutside) {
    platform::PostQuitMessage(3);
    GetParam().run(scratch.Path());
    EXPECT_EQ(ScreenPanelActive(), 0) << "the panel closed";
    platform::Message m;
    EXPECT_FALSE(platform::GetMessage(m)) << "the quit still waits";
    EXPECT_EQ(m.wParam, 3u);
}

INSTANTIATE_TEST_SUITE_P(EveryPanel, PanelSizeChangeTest, testing::ValuesIn(Kinds),
                         [](const testing::TestParamInfo<PanelKind>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 if (*c != ' ') name += *c;
                             return name;
                         });

}  // namespace
