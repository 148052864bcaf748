// Every kind of modal panel, open in the window offscreen, sized while its loop runs: the window
// lays itself out again at the new size (only the window rebuilds the back buffer, and the size
// is told once), the panel ends and is closed, and the same panel then opens and closes by its
// keys as before. The program's end ends a panel too, and stays waiting for the loops outside.
// Every box that asks the player something is sized the same way and takes no answer from it: it
// stands anew at the new size and goes on waiting.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "editors/BriefingDialogs.h"
#include "engine/actions/FormationReportRules.h"
#include "engine/editing/MapMargins.h"
#include "engine/session/PbemHandover.h"
#include "engine/session/Playback.h"
#include "files/PbemPasswords.h"
#include "gfx/DrawingSurface.h"
#include "gfx/EntryBoxes.h"
#include "gfx/Input.h"
#include "gfx/ModalMessageBox.h"
#include "gfx/OpenBox.h"
#include "gfx/WindowWidgets.h"
#include "platform/sdl/Messages.h"
#include "platform/sdl/Window.h"
#include "screens/ReportFrame.h"
#include "services/Widgets.h"
#include "shell/AboutBox.h"
#include "shell/AdvancedOptions.h"
#include "shell/FileDialogScreen.h"
#include "shell/FolderBrowser.h"
#include "shell/MainWindow.h"
#include "shell/PbemPanel.h"
#include "shell/PickerLayout.h"
#include "shell/PickerScreen.h"
#include "shell/PlaybackScreen.h"
#include "shell/ShellState.h"
#include "state/BriefingTexts.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/PlaybackLog.h"
#include "state/ScenarioHeader.h"
#include "state/ScenarioValues.h"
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

const PanelKind Kinds[] = {
    {"advanced options", [](const std::string&) { RunAdvancedOptions(1); }},
    {"about box", [](const std::string&) { RunAboutBox(); }},
    {"folder browser", [](const std::string& folder) { BrowseScenarioFolder(folder); }},
    {"report frame", [](const std::string&) { RunEmptyReport(); }},
    {"scenario picker", [](const std::string&) { RunScenarioPicker(); }},
    {"playback viewer", [](const std::string&) { RunPlaybackViewer(); }},
};

constexpr platform::WParam SizeTimer = 78;
constexpr platform::WParam KeyTimer = 79;
constexpr platform::WParam CommandTimer = 80;
constexpr platform::WParam ChosenCommand = 40001;

// The menu commands kept for the window's main loop, taken: how many, all of them the one chosen.
// None is left in the queue, where a box opened next would take it.
int CommandsWaiting() {
    int n = 0;
    platform::Message m;
    while (screen::TakeCommandKeptForTheWindow(m)) n += m.wParam == ChosenCommand ? 1 : 100;
    while (platform::PeekMessage(m, platform::WM_COMMAND, platform::WM_COMMAND, platform::PM_REMOVE)) n += 1000;
    return n;
}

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
            if (m == platform::WM_TIMER && w == CommandTimer) {
                // A menu item chosen while the panel is open.
                platform::KillTimer(CommandTimer);
                platform::PostMessage(platform::WM_COMMAND, ChosenCommand, 0);
                return 0;
            }
            if (m == platform::WM_SIZE) ++sizesSeen;
            return MainWindowProcedure(m, w, l);
        });
    }
    void TearDown() override {
        platform::KillTimer(SizeTimer);
        platform::KillTimer(KeyTimer);
        platform::KillTimer(CommandTimer);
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

// A menu command chosen while the panel is open ends it, and is then carried out: it waits for the
// window once the panel has closed, once. (It was taken and lost: File > Exit closed the panel and
// never exited.)
TEST_P(PanelSizeChangeTest, ACommandEndsThePanelAndWaitsForTheWindowOnce) {
    platform::SetTimer(CommandTimer, 20);
    GetParam().run(scratch.Path());
    EXPECT_EQ(ScreenPanelActive(), 0) << "the panel closed";
    EXPECT_EQ(CommandsWaiting(), 1);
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

// The boxes that ask the player something: every box the engine opens through the window's
// widgets, the hand-over panel of a PBEM turn, whose one answer ends the program, the open and
// save dialog and the briefing text dialogs. Each is typed to before and after the size change;
// the answer is what was typed, never an answer the change took for the player. (A size change
// ended each with its first answer: "Do you wish to end your turn?" ended the turn, "Do you wish
// to use this password?" closed the program, a password box counted an empty try, the file dialog
// was cancelled and a briefing text typed was lost.)
struct BoxKind {
    const char* name;
    screen::OpenBoxKind kind;  // as the state file names it; None for the panels naming themselves
    const char* before;        // typed before the change
    const char* after;         // typed after it, answering the box
    // Opens the box, in a data folder of its own; what it answered.
    std::function<std::string(gfxtest::CWindowWidgetsNoDialog&, const std::string& folder)> run;
    const char* answer;
    // Where a panel naming itself stands while it is up (nothing once it is not); a zero height
    // leaves its top unchecked.
    std::function<std::optional<ScreenRect>()> standing = nullptr;
};
void PrintTo(const BoxKind& kind, std::ostream* out) { *out << kind.name; }

// The Save As dialog opened in saves: the path it answers, below folder, or "cancelled".
std::string SaveAsFrom(const std::string& saves, const std::string& folder) {
    FileDialogRequest request;
    request.title = "Save As";
    request.filter = "Scenarios\0*.sce\0";
    request.initialFolder = saves.c_str();
    request.defaultExtension = "sce";
    request.save = true;
    std::string path;
    if (!RunFileDialogScreen(request, path)) return std::string("cancelled");
    return path.rfind(folder, 0) == 0 ? path.substr(folder.size()) : path;
}

const char* const EndTurnButtons[9] = {"Yes", "No"};

const BoxKind Boxes[] = {
    {"message box", screen::OpenBoxKind::Message, "", "2",
     [](gfxtest::CWindowWidgetsNoDialog& w, const std::string&) {
         return std::to_string(w.ModalMessageBox("END YOUR TURN", "Do you wish to end your turn?", EndTurnButtons));
     },
     "2"},
    {"choice box", screen::OpenBoxKind::Message, "", "2",
     [](gfxtest::CWindowWidgetsNoDialog& w, const std::string&) {
         return std::to_string(w.ModalChoiceBox("END YOUR TURN", "Do you wish to end your turn?", EndTurnButtons));
     },
     "2"},
    {"number entry box", screen::OpenBoxKind::TextEntry, "4", "2\r",
     [](gfxtest::CWindowWidgetsNoDialog& w, const std::string&) { return std::to_string(w.NumberEntryBox(0, "ROUNDS", "1 to 99", 1, 99)); }, "42"},
    {"text entry box", screen::OpenBoxKind::TextEntry, "ab", "c\r",
     [](gfxtest::CWindowWidgetsNoDialog& w, const std::string&) {
         char buffer[32] = "name";
         w.TextEntryBox("NAME", "Type a name.", buffer, 20);
         return std::string(buffer);
     },
     "abc"},
    {"password entry box", screen::OpenBoxKind::TextEntry, "pw", "d\r",
     [](gfxtest::CWindowWidgetsNoDialog& w, const std::string&) {
         char buffer[17] = {};
         w.PasswordEntryBox("PASSWORD", "Your password.", buffer, 16);
         return std::string(buffer);
     },
     "pwd"},
    {"PBEM hand-over panel", screen::OpenBoxKind::None, "", "\r",
     [](gfxtest::CWindowWidgetsNoDialog&, const std::string&) {
         ClosingFlag = 0;
         shellscreen::DrawPbemHandoverPanel(0);
         shellscreen::RunPbemPanelLoop();
         shellscreen::RestoreGameMenu();
         return std::string(ClosingFlag ? "the program ends" : "the game goes on");
     },
     "the program ends",
     [] {
         if (OpenPbemPanelKind() != 0) return std::optional<ScreenRect>();
         const PbemPanelLayout& l = CurrentPbemPanelLayout();
         return std::optional<ScreenRect>(ScreenRect{l.left, l.top, 384, 0});
     }},
    // Saved in a folder below the data folder, gone to before the change: the folder shown and
    // the name typed are both kept.
    {"file dialog", screen::OpenBoxKind::None, "ab", "c\r",
     [](gfxtest::CWindowWidgetsNoDialog&, const std::string& folder) {
         const std::string saves = folder + "/Saves";
         std::filesystem::create_directories(saves);
         return SaveAsFrom(saves, folder);
     },
     "/Saves/abc.sce",
     [] {
         const FileDialogScreenState& state = CurrentFileDialogState();
         if (!state.open) return std::optional<ScreenRect>();
         return std::optional<ScreenRect>(
             ScreenRect{state.layout.x, state.layout.y, state.layout.width, state.layout.height});
     }},
    // The file there already: the dialog asks before replacing it, and the question waits across
    // the change; answered, the dialog stands again where the window now puts it, and takes it.
    {"file dialog replace question", screen::OpenBoxKind::Message, "old\r", "1",
     [](gfxtest::CWindowWidgetsNoDialog&, const std::string& folder) {
         const std::string saves = folder + "/Saves";
         std::filesystem::create_directories(saves);
         std::ofstream(saves + "/old.sce") << "kept";
         return SaveAsFrom(saves, folder);
     },
     "/Saves/old.sce"},
    // The text typed at the start of the one kept, the focus then moved to OK and pressed.
    {"briefing text dialog", screen::OpenBoxKind::None, "ab", "c\t\r",
     [](gfxtest::CWindowWidgetsNoDialog&, const std::string&) {
         StoreBriefingText(BriefingDescription, "Hold the bridge.");
         const int32_t answer = RunBriefingTextDialog(BriefingDescription);
         return std::to_string(answer) + " " + BriefingText(BriefingDescription);
     },
     "1 abcHold the bridge.",
     [] {
         if (OpenBriefingDialog != BriefingDescription) return std::optional<ScreenRect>();
         return std::optional<ScreenRect>(OpenBriefingDialogLayout.box);
     }},
};

// Each kind of box the state file names has rows (a kind added to the program fails to build here
// until it has).
bool HasRows(screen::OpenBoxKind kind) {
    switch (kind) {
        case screen::OpenBoxKind::None: return true;  // the panels naming themselves
        case screen::OpenBoxKind::TextEntry:
        case screen::OpenBoxKind::Message:
            for (const BoxKind& box : Boxes)
                if (box.kind == kind) return true;
            return false;
    }
    return false;
}

constexpr uint32_t ResizeNow = platform::WM_USER + 60, LookNow = platform::WM_USER + 61;
constexpr uint32_t ChooseNow = platform::WM_USER + 62;
constexpr platform::ColorRef MapColour = 0x208040;

class BoxSizeChangeTest : public WindowScreenTest, public testing::WithParamInterface<BoxKind> {
protected:
    void SetUp() override {
        WindowScreenTest::SetUp();
        if (HasFatalFailure()) return;
        platform::ResetMessageQueue();
        // The questions a box asks of its own (the file dialog's) are the window's boxes too.
        keptWidgets = &WidgetServices();
        InstallWidgetServices(&widgets);
        // In play: the window paints its screen from the game, here one colour.
        AppMode = ModeGame;
        keptPainter = ScreenPainter;
        ScreenPainter = [] {
            platform::FillRect(screen::BackBufferBitmap, screen::BackBufferBitmap.Bounds(), MapColour);
        };
        ScreenPainter();
        screen::BackBufferValid = 1;
        screen::PresentAll();
        platform::SetWindowProcedure([this](uint32_t m, platform::WParam w, platform::LParam l) -> platform::LResult {
            if (m == ResizeNow) {
                // As a person dragging the window's edge: the size reaches the queue as WM_SIZE.
                platform::SetWindowClientSize(newWidth, newHeight);
                return 0;
            }
            if (m == LookNow) {
                Look();
                return 0;
            }
            if (m == ChooseNow) {
                // A menu item chosen while the box waits.
                platform::PostMessage(platform::WM_COMMAND, ChosenCommand, 0);
                return 0;
            }
            const platform::LResult result = MainWindowProcedure(m, w, l);
            // Once the window has laid itself out, a look at what stands there, then the rest typed.
            if (m == platform::WM_SIZE && ++sizesSeen == 1) {
                platform::PostMessage(LookNow, 0, 0);
                Type(GetParam().after);
            }
            return result;
        });
    }
    void TearDown() override {
        if (keptWidgets) InstallWidgetServices(keptWidgets);
        ScreenPainter = keptPainter;
        platform::ResetMessageQueue();
        WindowScreenTest::TearDown();
    }
    static void Type(const char* keys) {
        for (const char* c = keys; *c; ++c) platform::PostMessage(platform::WM_CHAR, static_cast<unsigned char>(*c), 0);
    }
    // Where the box stands after the change, and whether the window shows it there.
    void Look() {
        looked = true;
        ScreenRect at{};
        if (GetParam().kind == screen::OpenBoxKind::None) {
            const std::optional<ScreenRect> standing = GetParam().standing();
            ASSERT_TRUE(standing) << "the panel is still up";
            at = *standing;
            EXPECT_EQ(at.x, (newWidth - at.width) / 2) << "centred in the window at its new size";
            if (at.height > 0) {
                EXPECT_EQ(at.y, (newHeight - at.height) / 2);
            }
        } else {
            const screen::OpenBox& box = screen::CurrentOpenBox();
            ASSERT_EQ(box.kind, GetParam().kind) << "the box is still up";
            at = ScreenRect{box.left, box.top, box.width, box.height};
            EXPECT_EQ(box.left, (newWidth - box.width) / 2) << "centred in the window at its new size";
            EXPECT_EQ(box.top, (newHeight - box.height) / 2);
        }
        // The box's frame and title band over the screen the window drew again.
        const platform::Pixel shown = platform::WindowImage().At(at.x + at.width / 2, at.y + 4 + platform::MenuBandHeight());
        EXPECT_NE(shown, platform::PixelFromColorRef(MapColour)) << "the box is drawn where it now stands";
    }

    // The first point of the work area, under the help lines' band, that shows something other
    // than the screen the window drew ("" when none).
    std::string FirstLeftOver() const {
        const platform::CSurface& image = platform::WindowImage();
        const platform::Pixel map = platform::PixelFromColorRef(MapColour);
        const int32_t top = platform::MenuBandHeight();
        for (int32_t y = 0; y < newHeight - HelpLinesBand; ++y)
            for (int32_t x = 0; x < newWidth; ++x)
                if (image.At(x, top + y) != map) return std::to_string(x) + "," + std::to_string(y);
        return "";
    }
    static constexpr int32_t HelpLinesBand = 40;

    gfxtest::CWindowWidgetsNoDialog widgets;
    CWidgetServices* keptWidgets = nullptr;
    void (*keptPainter)() = nullptr;
    int32_t newWidth = 0, newHeight = 0;
    int sizesSeen = 0;
    bool looked = false;
};

TEST_P(BoxSizeChangeTest, ASizeChangeIsNoAnswerTheBoxStandsAnewAndGoesOnWaiting) {
    const BoxKind& box = GetParam();
    const platform::Size before = platform::ClientSize();
    newWidth = before.width != 700 ? 700 : 760;
    newHeight = before.height != 500 ? 500 : 540;
    Type(box.before);
    platform::PostMessage(ResizeNow, 0, 0);
    EXPECT_EQ(box.run(widgets, scratch.Path()), box.answer);
    EXPECT_TRUE(looked) << "the box was still waiting after the size change";
    EXPECT_EQ(sizesSeen, 1) << "the size went on to the window once";
    EXPECT_EQ(screen::ClientWidth, newWidth);
    EXPECT_EQ(screen::ClientHeight, newHeight);
    EXPECT_EQ(screen::CurrentOpenBox().kind, screen::OpenBoxKind::None) << "answered, the box is gone";
    if (box.standing) {
        EXPECT_FALSE(box.standing()) << "answered, the panel is gone";
    }
    EXPECT_EQ(FirstLeftOver(), "") << "nothing of the box is left, where it stands or where it stood";
    platform::Message m;
    EXPECT_FALSE(platform::PeekMessage(m, platform::WM_CHAR, platform::WM_CHAR, platform::PM_NOREMOVE))
        << "every key was the box's";
    EXPECT_TRUE(HasRows(box.kind));
}

// A menu command chosen while a box waits ends it, as a command ends every panel, and is then
// carried out: it waits for the window once the box has closed.
TEST_P(BoxSizeChangeTest, ACommandEndsTheBoxAndWaitsForTheWindowOnce) {
    platform::PostMessage(ChooseNow, 0, 0);
    GetParam().run(widgets, scratch.Path());
    EXPECT_EQ(screen::CurrentOpenBox().kind, screen::OpenBoxKind::None) << "the box is gone";
    if (GetParam().standing) {
        EXPECT_FALSE(GetParam().standing()) << "the panel is gone";
    }
    EXPECT_EQ(CommandsWaiting(), 1);
}

// The program's end ends a box as it ends every panel, and stays waiting for the loops outside.
TEST_P(BoxSizeChangeTest, TheProgramsEndEndsTheBoxAndStaysForTheLoopsOutside) {
    platform::PostQuitMessage(3);
    GetParam().run(widgets, scratch.Path());
    EXPECT_EQ(screen::CurrentOpenBox().kind, screen::OpenBoxKind::None) << "the box is gone";
    if (GetParam().standing) {
        EXPECT_FALSE(GetParam().standing()) << "the panel is gone";
    }
    platform::Message m;
    EXPECT_FALSE(platform::GetMessage(m)) << "the quit still waits";
    EXPECT_EQ(m.wParam, 3u);
}

TEST(BoxSizeChangeKinds, EveryKindOfBoxHasRows) {
    for (const screen::OpenBoxKind kind : {screen::OpenBoxKind::None, screen::OpenBoxKind::TextEntry,
                                           screen::OpenBoxKind::Message})
        EXPECT_TRUE(HasRows(kind)) << static_cast<int>(kind);
}

// The scenario picker's folder button opens the folder browser, which a size change ends, and the
// picker then stood where the window no longer puts it: it draws nothing more there, its loop ends
// it, and the screen the window drew at the new size is left whole. (It drew its folder button
// again at its old place, over the new screen.)
class PickerBoxSizeChangeTest : public WindowScreenTest {
protected:
    void SetUp() override {
        WindowScreenTest::SetUp();
        if (HasFatalFailure()) return;
        platform::ResetMessageQueue();
        AppMode = ModeGame;
        keptPainter = ScreenPainter;
        ScreenPainter = [] {
            platform::FillRect(screen::BackBufferBitmap, screen::BackBufferBitmap.Bounds(), MapColourOfPicker);
        };
        keptBrowse = BrowseScenarioFolderHook;
        // The browser opened, the window is sized as it waits.
        BrowseScenarioFolderHook = [](const std::string& start) {
            platform::PostMessage(ResizeWhileBrowsing, 0, 0);
            return BrowseScenarioFolder(start);
        };
        platform::SetWindowProcedure([this](uint32_t m, platform::WParam w, platform::LParam l) -> platform::LResult {
            if (m == ResizeWhileBrowsing) {
                platform::SetWindowClientSize(700, 500);
                return 0;
            }
            if (m == platform::WM_SIZE) ++sizesSeen;
            return MainWindowProcedure(m, w, l);
        });
    }
    void TearDown() override {
        BrowseScenarioFolderHook = keptBrowse;
        ScreenPainter = keptPainter;
        AppMode = ModeEntryScreen;
        platform::ResetMessageQueue();
        WindowScreenTest::TearDown();
    }
    static constexpr uint32_t ResizeWhileBrowsing = platform::WM_USER + 63;
    static constexpr platform::ColorRef MapColourOfPicker = 0x30A050;
    void (*keptPainter)() = nullptr;
    std::string (*keptBrowse)(const std::string&) = nullptr;
    int sizesSeen = 0;
};

TEST_F(PickerBoxSizeChangeTest, APickerLeftWhereTheWindowNoLongerPutsItDrawsNothingMore) {
    std::snprintf(LastFileFolder, sizeof LastFileFolder, "%s", scratch.Path().c_str());
    // Opened and closed once, so that its buttons are known.
    platform::PostMessage(platform::WM_CHAR, 27, 0);
    RunScenarioPicker();
    const ScreenRect folder = CurrentPickerState().layout.Button(PickFolder);
    platform::PostMessage(platform::WM_LBUTTONDOWN, platform::MK_LBUTTON,
                          platform::MakeLParam(folder.x + folder.width / 2, folder.y + folder.height / 2));
    RunScenarioPicker();
    EXPECT_EQ(sizesSeen, 1) << "the browser opened and the size went on to the window once";
    ASSERT_EQ(screen::ClientWidth, 700);
    ASSERT_EQ(screen::ClientHeight, 500);
    EXPECT_FALSE(CurrentPickerState().open) << "the picker ended";
    const platform::CSurface& image = platform::WindowImage();
    const platform::Pixel map = platform::PixelFromColorRef(MapColourOfPicker);
    const int32_t top = platform::MenuBandHeight();
    std::string left;
    // The work area above the window's help box, which the picker's help lines go to once it no
    // longer stands.
    for (int32_t y = 0; y < screen::HelpBoxTop && left.empty(); ++y)
        for (int32_t x = 0; x < 700 && left.empty(); ++x)
            if (image.At(x, top + y) != map) left = std::to_string(x) + "," + std::to_string(y);
    EXPECT_EQ(left, "") << "nothing of the picker is drawn where it stood (its folder button at " << folder.x << ","
                        << folder.y << ")";
}

// The flows that ask until the player answers: the PBEM player's own password, the opponent's,
// a new password and its question, the PBEM turn file's "Try again" and the map's boundaries with
// their entries, and a formation's activation turn, after which its report opens again. A menu
// command chosen while one of their boxes waits ends that box, as it ends every box, and is kept
// for the window: the flow ends there as cancelled, no try counted, nothing typed so far taken and
// no box opened after it, and the command waits for the window once. (The password counted it as
// a wrong try and asked again, "Try again" and the boundaries took it for their first answer, and
// the activation turn took what was typed so far: "4" of "42".)
struct AskingFlow {
    const char* name;
    std::function<void()> setUp;
    std::function<int()> run;  // the flow, its answer
    int cancelled;              // its answer when it ends without one
    // The keys that answer each box as it opens, in order; a "!" at the end chooses the menu command
    // after the keys before it.
    std::vector<std::string> keys;
    // What answers a question past those (only a flow that goes on asking opens one); an entry past
    // them is answered by Enter.
    const char* more;
};
void PrintTo(const AskingFlow& flow, std::ostream* out) { *out << flow.name; }

void PbemGameInPlay() {
    AppMode = ModeGame;
    GameTypeLetter = 'y';
    ScenarioEnded = 0;
    CurrentForce = 0;
    PbemRecord.pbemStarted = 1;
    for (int force = 0; force < 2; ++force) {
        std::memset(PbemRecord.passwords[force], 0, sizeof PbemRecord.passwords[force]);
        std::memcpy(PbemRecord.passwords[force], "red", 3);
        PbemRecord.passwordSet[force] = 1;
    }
}

const AskingFlow AskingFlows[] = {
    {"own PBEM password", PbemGameInPlay, [] { return static_cast<int>(AskPlayerPbemPassword(0)); }, 0, {"!"}, "\r"},
    {"opponents PBEM password", PbemGameInPlay, [] { return static_cast<int>(AskOpponentPassword()); }, 0, {"!"},
     "\r"},
    {"new PBEM password", PbemGameInPlay, [] { return static_cast<int>(AskNewPbemPassword(0)); }, 0, {"!"}, "1"},
    {"new PBEM password question", PbemGameInPlay, [] { return static_cast<int>(AskNewPbemPassword(0)); }, 0,
     {"blue\r", "!"}, "1"},
    {"PBEM turn file not saved", [] {
         PbemGameInPlay();
         Headless().saveAnswers = {0, 0, 0, 0, 0, 0, 0, 0};
     },
     [] { return static_cast<int>(SavePbemTurnFile()); }, 0, {"!"}, "2"},
    {"map boundaries", [] { LoadRandomMap(5, 40, 30); }, [] { return static_cast<int>(ChangeMapBoundaries()); }, 0,
     {"!"}, "4"},
    {"map boundary entry", [] { LoadRandomMap(5, 40, 30); },
     [] { return static_cast<int>(ChangeMapBoundaries()); }, 0, {"1", "!"}, "4"},
    {"formation's activation turn", [] {
         ResetGameState();
         Formation(0, 3)->releaseTurn = 6;
     },
     [] {
         AskActivationTurn(0, 3);
         return static_cast<int>(Formation(0, 3)->releaseTurn);
     },
     6, {"4!"}, ""},
};

// The window's boxes, each listed by its title as it opens and answered by the flow's keys.
class CAnsweredWidgets : public gfxtest::CWindowWidgetsNoDialog {
public:
    int ModalMessageBox(const char* title, const char* text, const char* const labels[9]) override {
        Opens(title, false);
        return CWindowWidgetsNoDialog::ModalMessageBox(title, text, labels);
    }
    int ModalChoiceBox(const char* title, const char* text, const char* const labels[9]) override {
        Opens(title, false);
        return CWindowWidgetsNoDialog::ModalChoiceBox(title, text, labels);
    }
    int32_t NumberEntryBox(int32_t initial, const char* title, const char* prompt, int32_t minimum,
                           int32_t maximum) override {
        Opens(title, true);
        return CWindowWidgetsNoDialog::NumberEntryBox(initial, title, prompt, minimum, maximum);
    }
    void TextEntryBox(const char* title, const char* prompt, char* buffer, int32_t maxBytes) override {
        Opens(title, true);
        CWindowWidgetsNoDialog::TextEntryBox(title, prompt, buffer, maxBytes);
    }
    void PasswordEntryBox(const char* title, const char* prompt, char* buffer, int32_t maxBytes) override {
        Opens(title, true);
        CWindowWidgetsNoDialog::PasswordEntryBox(title, prompt, buffer, maxBytes);
    }

    const AskingFlow* flow = nullptr;
    std::vector<std::string> opened;

private:
    // Queued before the box's loop starts, the keys are the box's: its loop drops nothing ahead of
    // them.
    void Opens(const char* title, bool entry) {
        const size_t n = opened.size();
        opened.push_back(title ? title : "");
        const std::string keys = n < flow->keys.size() ? flow->keys[n] : entry ? std::string("\r") : std::string(flow->more);
        const bool command = !keys.empty() && keys.back() == '!';
        for (const char c : command ? keys.substr(0, keys.size() - 1) : keys)
            platform::PostMessage(platform::WM_CHAR, static_cast<unsigned char>(c), 0);
        if (command) platform::PostMessage(platform::WM_COMMAND, ChosenCommand, 0);
    }
};

class AskedUntilAnsweredTest : public WindowScreenTest, public testing::WithParamInterface<AskingFlow> {
protected:
    void SetUp() override {
        WindowScreenTest::SetUp();
        if (HasFatalFailure()) return;
        platform::ResetMessageQueue();
        keptWidgets = &WidgetServices();
        widgets.flow = &GetParam();
        InstallWidgetServices(&widgets);
    }
    void TearDown() override {
        if (keptWidgets) InstallWidgetServices(keptWidgets);
        AppMode = ModeEntryScreen;
        GameTypeLetter = 'x';
        platform::ResetMessageQueue();
        WindowScreenTest::TearDown();
    }
    CAnsweredWidgets widgets;
    CWidgetServices* keptWidgets = nullptr;
};

TEST_P(AskedUntilAnsweredTest, ACommandEndsTheFlowAsCancelledAndWaitsForTheWindow) {
    const AskingFlow& flow = GetParam();
    flow.setUp();
    EXPECT_EQ(flow.run(), flow.cancelled);
    const size_t commandAt = static_cast<size_t>(
        std::find_if(flow.keys.begin(), flow.keys.end(), [](const std::string& k) { return !k.empty() && k.back() == '!'; }) -
        flow.keys.begin());
    EXPECT_EQ(widgets.opened.size(), commandAt + 1) << "no box after the one the command ended, the first "
                                                    << (widgets.opened.empty() ? "" : widgets.opened[0]);
    EXPECT_EQ(CommandsWaiting(), 1) << "the command waits for the window, once";
    EXPECT_FALSE(PbemRecord.passwordSet[0] == 1 && std::string(PbemRecord.passwords[0]) == "blue")
        << "a password not confirmed is not taken";
}

INSTANTIATE_TEST_SUITE_P(EveryFlow, AskedUntilAnsweredTest, testing::ValuesIn(AskingFlows),
                         [](const testing::TestParamInfo<AskingFlow>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

INSTANTIATE_TEST_SUITE_P(EveryBox, BoxSizeChangeTest, testing::ValuesIn(Boxes),
                         [](const testing::TestParamInfo<BoxKind>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

}  // namespace
