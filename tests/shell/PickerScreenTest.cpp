// The scenario picker and the file dialog in the window, offscreen: the picker's list of a folder
// of sample scenarios, its loop driven by posted clicks and keys (a row picked and played, the
// play mode cycled, the wheel, Escape), and the file dialog saving and opening on a temporary
// folder, the screen under it given back.
#include <cstdio>
#include <cstring>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "core/TextTable.h"
#include "gfx/DrawingSurface.h"
#include "gfx/Input.h"
#include "gfx/ScreenLayout.h"
#include "gfx/WindowToolkit.h"
#include "platform/sdl/Keys.h"
#include "platform/sdl/Messages.h"
#include "services/headless/Headless.h"
#include "shell/FileDialogScreen.h"
#include "shell/MainWindow.h"
#include "shell/Modes.h"
#include "shell/PickerScreen.h"
#include "shell/ShellState.h"
#include "shell/ShellWindow.h"
#include "shell/WindowHover.h"
#include "shell/WindowShell.h"
#include "state/ScenarioHeader.h"
#include "state/ScenarioValues.h"
#include "tests/gfx/BmpKit.h"
#include "tests/gfx/GfxTestSupport.h"
#include "tests/kit/WindowScreenKit.h"

namespace {

using namespace gfxtest;

void CopyFile(const std::string& from, const std::string& to) {
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary);
    out << in.rdbuf();
}

class WindowScreensTest : public WindowScreenTest {
protected:
    void SetUp() override {
        WindowScreenTest::SetUp();
        if (HasFatalFailure()) return;
        std::snprintf(savedFolder, sizeof savedFolder, "%s", LastFileFolder);
        savedLetter = GameTypeLetter;
        savedSetting = ComputerPlayerSetting;
        scratch.MakeFolder("scenarios");
        folder = scratch.Path() + "/scenarios";
        for (const char* name : {"Varn Crossing.sce", "Caddow Gap.sce", "Long Frontier.sce"})
            CopyFile(std::string(VD_SAMPLE_FOLDER) + "/" + name, folder + "/" + name);
        scratch.Write("scenarios/broken.SCE", "not a scenario");
        scratch.Write("scenarios/notes.txt", "x");
        std::snprintf(LastFileFolder, sizeof LastFileFolder, "%s", folder.c_str());
    }
    void TearDown() override {
        std::snprintf(LastFileFolder, sizeof LastFileFolder, "%s", savedFolder);
        GameTypeLetter = savedLetter;
        ComputerPlayerSetting = savedSetting;
        WindowScreenTest::TearDown();
    }
    static void Post(uint32_t message, uintptr_t w = 0, intptr_t l = 0) { platform::PostMessage(message, w, l); }
    static void ClickAt(int32_t x, int32_t y) {
        Post(platform::WM_MOUSEMOVE, 0, platform::MakeLParam(x, y));
        Post(platform::WM_LBUTTONDOWN, 1, platform::MakeLParam(x, y));
        Post(platform::WM_LBUTTONUP, 0, platform::MakeLParam(x, y));
    }

    // A row click drops what waits in the queue once the button is up, as a person's hurried
    // clicks are dropped: what comes after it is posted in stages, one stage a timer tick later.
    struct Posted {
        uint32_t message;
        uintptr_t w;
        intptr_t l;
    };
    void PostInStages(std::vector<std::vector<Posted>> stages) {
        stages_ = std::move(stages);
        platform::SetWindowProcedure([this](uint32_t message, platform::WParam w, platform::LParam l) {
            if (message == platform::WM_TIMER && w == StageTimer) {
                if (!stages_.empty()) {
                    for (const Posted& p : stages_.front()) {
                        if (p.message == Look) look_();
                        else Post(p.message, p.w, p.l);
                    }
                    stages_.erase(stages_.begin());
                }
                if (stages_.empty()) platform::KillTimer(StageTimer);
                return platform::LResult{0};
            }
            return MainWindowProcedure(message, w, l);
        });
        platform::SetTimer(StageTimer, 100);
    }
    static std::vector<Posted> Click(int32_t x, int32_t y) {
        return {{platform::WM_MOUSEMOVE, 0, platform::MakeLParam(x, y)},
                {platform::WM_LBUTTONDOWN, 1, platform::MakeLParam(x, y)},
                {platform::WM_LBUTTONUP, 0, platform::MakeLParam(x, y)}};
    }
    static constexpr uintptr_t StageTimer = 0x7E57;
    // A stage's "message" that is not posted: look_ is called then, while the screen stands.
    static constexpr uint32_t Look = platform::WM_USER + 77;
    std::vector<std::vector<Posted>> stages_;
    std::function<void()> look_;

    std::string folder;
    char savedFolder[261] = {};
    char savedLetter = 'x';
    int32_t savedSetting = 0;
};

TEST_F(WindowScreensTest, ThePickerListsTheFoldersScenariosSortedInItsCentredPanel) {
    screen::SaveScreenRegion(screen::ScreenOriginX, screen::ScreenOriginY);
    // A smaller panel opened before left its place for the help lines.
    screen::SetPanelTextArea(200, 150, 240, 100);
    OpenPickerPanel(folder);
    const PickerScreenState& s = CurrentPickerState();
    ASSERT_EQ(s.entries.size(), 3u) << "the file the probe refuses and the text file are not listed";
    EXPECT_EQ(s.entries[0].name, "Caddow Gap.sce");
    EXPECT_EQ(s.entries[1].name, "Long Frontier.sce");
    EXPECT_EQ(s.entries[2].name, "Varn Crossing.sce");
    EXPECT_EQ(s.listMaxTop, 0) << "three rows do not scroll";
    EXPECT_EQ(s.panelTitle, "SELECT NEW GAME - Caddow Gap") << "the first row is the selection";
    // Centred in the laid-out screen, the list 20 in and 40 down.
    EXPECT_EQ(s.layout.panelX, screen::ScreenOriginX + (screen::ScreenWidth - 612) / 2);
    EXPECT_EQ(s.layout.panelY, screen::ScreenOriginY + (screen::ScreenHeight - 412) / 2);
    EXPECT_EQ(s.layout.rowsX, s.layout.panelX + 20);
    EXPECT_EQ(s.layout.rowsY, s.layout.panelY + 40);
    // The help lines go along the picker's own bottom.
    // (They went where the panel before had stood, cut to its width, over the picker's rows.)
    const ScreenRect helpArea = screen::GetPanelTextArea();
    EXPECT_EQ(helpArea.x, s.layout.panelX);
    EXPECT_EQ(helpArea.y, s.layout.panelY);
    EXPECT_EQ(helpArea.width, 612);
    EXPECT_EQ(helpArea.height, 412);
    // A row's face covers the row; below the last row the background shows again.
    EXPECT_NE(Back(s.layout.rowsX + 5, s.layout.rowsY + 8), Back(s.layout.rowsX + 5, s.layout.rowsY + 3 * 19 + 8));
    EXPECT_EQ(s.selectedEntry, 0);
    EXPECT_EQ(s.selectedName, "Caddow Gap.sce");
    ClosePickerPanel();
    EXPECT_FALSE(CurrentPickerState().open);
    EXPECT_EQ(screen::ScreenPanelActive, 0);
}

// A listed file that cannot be read when its row is picked (taken away, or other bytes written
// over it since the list was made) shows nothing of the row picked before it: the panel's own
// title, no briefing, the general picture, and no side names for the hover.
TEST_F(WindowScreensTest, ARowWhoseFileCannotBeReadShowsNothingOfTheRowBefore) {
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> spoil;
    };
    const Case cases[] = {
        {"taken away", [](const std::string& path) { std::remove(path.c_str()); }},
        {"other bytes written over it",
         [](const std::string& path) { std::ofstream(path, std::ios::binary | std::ios::trunc) << "not a scenario"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CopyFile(std::string(VD_SAMPLE_FOLDER) + "/Long Frontier.sce", folder + "/Long Frontier.sce");
        screen::SaveScreenRegion(screen::ScreenOriginX, screen::ScreenOriginY);
        OpenPickerPanel(folder);
        const PickerScreenState& s = CurrentPickerState();
        ASSERT_EQ(s.entries.size(), 3u);
        ASSERT_EQ(s.entries[1].name, "Long Frontier.sce");
        SelectPickerEntry(2);
        ASSERT_EQ(s.panelTitle, "SELECT NEW GAME - Varn Crossing");
        ASSERT_FALSE(s.briefing.empty());
        c.spoil(folder + "/Long Frontier.sce");
        SelectPickerEntry(1);
        EXPECT_EQ(s.selectedName, "Long Frontier.sce") << "the row picked is the selection";
        EXPECT_EQ(s.panelTitle, "SELECT NEW GAME");
        EXPECT_EQ(s.briefing, "");
        EXPECT_TRUE(s.lines.empty());
        EXPECT_EQ(s.briefingMaxTop, 0);
        EXPECT_EQ(s.picture, "xvts_bitmap");
        EXPECT_EQ(ScenarioHeader.title[0], 0);
        EXPECT_EQ(ScenarioHeader.sideNames[0][0], 0);
        EXPECT_EQ(ScenarioHeader.sideNames[1][0], 0);
        // A readable row afterwards shows itself again.
        SelectPickerEntry(0);
        EXPECT_EQ(s.panelTitle, "SELECT NEW GAME - Caddow Gap");
        EXPECT_FALSE(s.briefing.empty());
        ClosePickerPanel();
    }
    // A folder that lists no scenario keeps nothing of the one shown before it either.
    scratch.MakeFolder("empty");
    OpenPickerPanel(folder);
    ASSERT_NE(ScenarioHeader.sideNames[0][0], 0);
    ClosePickerPanel();
    OpenPickerPanel(scratch.Path() + "/empty");
    EXPECT_EQ(CurrentPickerState().panelTitle, "SELECT NEW GAME");
    EXPECT_EQ(CurrentPickerState().briefing, "");
    EXPECT_EQ(ScenarioHeader.title[0], 0);
    EXPECT_EQ(ScenarioHeader.sideNames[0][0], 0);
    ClosePickerPanel();
}

TEST_F(WindowScreensTest, APickedRowIsPlayedWithEnterAndTheHeaderIsPutBack) {
    std::snprintf(ScenarioHeader.title, sizeof ScenarioHeader.title, "%s", "The scenario open before");
    GameTypeLetter = 'x';
    const std::string menuBefore = ShellWindow().MenuName();
    const PickerLayout l = ComputePickerLayout(screen::ScreenOriginX, screen::ScreenOriginY, screen::ScreenWidth,
                                               screen::ScreenHeight);
    // The third row is "Varn Crossing"; Enter plays it.
    PostInStages({Click(l.rowsX + 100, l.rowsY + 2 * 19 + 8), {{platform::WM_CHAR, 13, 0}}});
    const std::string chosen = RunScenarioPicker();
    EXPECT_EQ(chosen, folder + "/Varn Crossing.sce");
    EXPECT_STREQ(ScenarioHeader.title, "The scenario open before") << "the previewed header is put back";
    EXPECT_EQ(ComputerPlayerSetting, 2) << "the play mode on the button is the game's";
    EXPECT_EQ(ShellWindow().MenuName(), menuBefore) << "the kept menu is given back";
    EXPECT_FALSE(CurrentPickerState().open);
    EXPECT_GE(Headless().calls["PlayUiSound"], 1);
}

// In a window larger than the start size the picker stands centred, off the screen's corner: when
// it closes (Play, Enter or Escape), what lay under the whole of it is put back (here the black of a
// game's start), and nothing of the picker stays beside a corner put back alone.
TEST_F(WindowScreensTest, InALargerWindowThePickerPutsBackTheWholeScreenUnderIt) {
    for (const platform::Size size : {platform::Size{632, 434}, platform::Size{800, 600}, platform::Size{760, 520}}) {
        platform::SetWindowClientSize(size.width, size.height);
        // The size change handled as the window handles it, before the picker opens.
        platform::Message m;
        for (int n = 0; n < 1000 && platform::PeekMessage(m, 0, 0, platform::PM_REMOVE); ++n)
            platform::DispatchMessage(m);
        ASSERT_TRUE(screen::RecreateBackBuffer(false));
        ASSERT_EQ(screen::ClientWidth, size.width);
        screen::FillSolidRect(0, 0, screen::WorkAreaWidth + 1, screen::WorkAreaHeight + 1, 0);
        screen::BackBufferValid = 1;
        const PickerLayout l = ComputePickerLayout(screen::ScreenOriginX, screen::ScreenOriginY, screen::ScreenWidth,
                                                   screen::ScreenHeight);
        int drawn = -1;
        look_ = [&] {
            drawn = CountOf(screen::BackBufferBitmap, Px(0), Rect{l.panelX, l.panelY, PickerPanelWidth, PickerPanelHeight});
        };
        PostInStages({{{Look, 0, 0}, {platform::WM_CHAR, 13, 0}}});
        EXPECT_EQ(RunScenarioPicker(), folder + "/Caddow Gap.sce");
        EXPECT_LT(drawn, PickerPanelWidth * PickerPanelHeight / 2) << "the picker was drawn at " << size.width;
        EXPECT_EQ(CountOf(screen::BackBufferBitmap, Px(0), Rect{l.panelX, l.panelY, PickerPanelWidth, PickerPanelHeight}),
                  PickerPanelWidth * PickerPanelHeight)
            << "the picker's area is black again at " << size.width << " x " << size.height;
    }
}

// A scenario's own picture of another size than the frame (100 x 60 of one colour) is stretched to
// the frame, 295 x 298 from 20 left of and 14 above the briefing's corner, not copied at its size.
TEST_F(WindowScreensTest, TheScenariosOwnPictureIsStretchedToItsFrame) {
    scratch.MakeFolder("pictures");
    scratch.Write("pictures/Varn Crossing.bmp", SolidBmp(100, 60, 0xC03010));
    AltGraphicsTitleFolder = scratch.Path() + "/pictures/";
    const PickerLayout l = ComputePickerLayout(screen::ScreenOriginX, screen::ScreenOriginY, screen::ScreenWidth,
                                               screen::ScreenHeight);
    const int32_t left = l.briefingX - 20, top = l.briefingY - 14;
    std::vector<Pixel> seen;
    look_ = [&] {
        seen = {screen::BackBufferBitmap.At(left, top), screen::BackBufferBitmap.At(left + 294, top + 297),
                screen::BackBufferBitmap.At(left + 150, top + 200), screen::BackBufferBitmap.At(left + 295, top + 100),
                screen::BackBufferBitmap.At(left + 100, top + 298)};
    };
    // The third row is "Varn Crossing"; its picture looked at, then Escape.
    PostInStages({Click(l.rowsX + 100, l.rowsY + 2 * 19 + 8), {{Look, 0, 0}, {platform::WM_CHAR, 27, 0}}});
    EXPECT_EQ(RunScenarioPicker(), "");
    AltGraphicsTitleFolder = AltGraphicsFolder;
    const Pixel own = Px(0x1030C0);  // 0xC03010 as a colour reference (blue, green, red)
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0], own) << "the frame's corner";
    EXPECT_EQ(seen[1], own) << "its last pixel";
    EXPECT_EQ(seen[2], own) << "well past the picture's own size";
    EXPECT_NE(seen[3], own) << "right of the frame";
    EXPECT_NE(seen[4], own) << "under it";
}

TEST_F(WindowScreensTest, ThePlayModeCyclesTheWheelScrollsTheBriefingAndEscapeChoosesNothing) {
    GameTypeLetter = 'x';
    const PickerLayout l = ComputePickerLayout(screen::ScreenOriginX, screen::ScreenOriginY, screen::ScreenWidth,
                                               screen::ScreenHeight);
    const int32_t modeX = l.buttonX[PickPlayMode] + 12, modeY = l.buttonsY + 12;
    std::vector<Posted> after = Click(modeX, modeY);  // x -> y
    for (const Posted& p : Click(modeX, modeY)) after.push_back(p);  // y -> u
    // The wheel over the briefing scrolls the briefing one line, elsewhere the list (which cannot).
    after.push_back({platform::WM_MOUSEMOVE, 0, platform::MakeLParam(l.briefingX + 100, l.briefingY + 100)});
    after.push_back({screen::MessageWheelStepDown, 0, 0});
    after.push_back({platform::WM_MOUSEMOVE, 0, platform::MakeLParam(modeX, modeY)});
    after.push_back({platform::WM_CHAR, 27, 0});
    // The first row picked first: a complete scenario offers all five modes.
    PostInStages({Click(l.rowsX + 100, l.rowsY + 2 * 19 + 8), after});
    const std::string chosen = RunScenarioPicker();
    EXPECT_EQ(chosen, "");
    EXPECT_EQ(GameTypeLetter, 'u');
    // The play mode's hover text set the computer's side for 'u'.
    EXPECT_EQ(ComputerPlayerSetting, 0);
    bool named = false;
    for (const std::string& line : Headless().helpLines)
        if (line.find(" computer vs. human player is selected.") != std::string::npos) named = true;
    EXPECT_TRUE(named);
    EXPECT_EQ(CurrentPickerState().briefingTop, 1);
    EXPECT_EQ(CurrentPickerState().listTop, 0);
}

// The first row is drawn selected when the picker opens, and it is the selection: its picture (a
// 100 x 60 one of one colour, stretched to its frame) and its briefing stand beside the list before
// any row is clicked, and Enter or the play button plays it. An Escape key a stage later would leave
// a picker that took neither.
TEST_F(WindowScreensTest, TheFirstRowIsShownWhenThePickerOpensAndPlayAndEnterTakeIt) {
    scratch.MakeFolder("pictures");
    scratch.Write("pictures/Caddow Gap.bmp", SolidBmp(100, 60, 0xC03010));
    AltGraphicsTitleFolder = scratch.Path() + "/pictures/";
    const PickerLayout l = ComputePickerLayout(screen::ScreenOriginX, screen::ScreenOriginY, screen::ScreenWidth,
                                               screen::ScreenHeight);
    struct Row {
        const char* what;
        std::vector<Posted> play;
    };
    const Row rows[] = {
        {"Enter", {{platform::WM_CHAR, 13, 0}}},
        {"the play button", Click(l.buttonX[PickPlay] + 12, l.buttonsY + 12)},
    };
    // The window's first paint done, as the entry screen under the picker has it: one still waiting
    // would paint that screen over the picker before anything is looked at.
    platform::Message waiting;
    while (platform::PeekMessage(waiting, 0, 0, platform::PM_REMOVE)) platform::DispatchMessage(waiting);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        PickerScreenState seen;
        Pixel picture{};
        look_ = [&] {
            seen = CurrentPickerState();
            picture = screen::BackBufferBitmap.At(l.briefingX - 20, l.briefingY - 14);  // the frame's corner
        };
        std::vector<Posted> first{{Look, 0, 0}};
        first.insert(first.end(), r.play.begin(), r.play.end());
        PostInStages({first, {{platform::WM_KEYDOWN, platform::VK_ESCAPE, 0}}});
        EXPECT_EQ(RunScenarioPicker(), folder + "/Caddow Gap.sce");
        EXPECT_EQ(seen.selectedEntry, 0);
        EXPECT_EQ(seen.selectedName, "Caddow Gap.sce");
        EXPECT_EQ(seen.panelTitle, "SELECT NEW GAME - Caddow Gap");
        EXPECT_FALSE(seen.lines.empty()) << "its briefing laid out for the panel";
        EXPECT_EQ(picture, Px(0x1030C0)) << "its picture drawn";
    }
    AltGraphicsTitleFolder = AltGraphicsFolder;
}

// A folder chosen with the folder button is listed with its first row selected and shown: Enter
// plays that row.
TEST_F(WindowScreensTest, AfterAFolderChangeTheNewFoldersFirstRowIsShownAndEnterPlaysIt) {
    scratch.MakeFolder("other");
    static std::string other;
    other = scratch.Path() + "/other";
    for (const char* name : {"Varn Crossing.sce", "Long Frontier.sce"})
        CopyFile(std::string(VD_SAMPLE_FOLDER) + "/" + name, other + "/" + name);
    BrowseScenarioFolderHook = [](const std::string&) { return other; };
    const PickerLayout l = ComputePickerLayout(screen::ScreenOriginX, screen::ScreenOriginY, screen::ScreenWidth,
                                               screen::ScreenHeight);
    PickerScreenState seen;
    look_ = [&] { seen = CurrentPickerState(); };
    PostInStages({Click(l.buttonX[PickFolder] + 12, l.buttonsY + 12),
                  {{Look, 0, 0}, {platform::WM_CHAR, 13, 0}},
                  {{platform::WM_KEYDOWN, platform::VK_ESCAPE, 0}}});
    const std::string chosen = RunScenarioPicker();
    BrowseScenarioFolderHook = nullptr;
    EXPECT_EQ(chosen, other + "/Long Frontier.sce");
    EXPECT_EQ(seen.folder, other);
    EXPECT_EQ(seen.selectedName, "Long Frontier.sce");
    EXPECT_EQ(seen.panelTitle, "SELECT NEW GAME - Long Frontier");
    EXPECT_FALSE(seen.lines.empty());
}

// A folder without scenarios lists nothing and selects nothing: Enter and the play button leave
// the picker open, with the panel's plain title and no picture. A pressed key becomes its character
// under the picker (the main window's key table does not run there), so the Escape key leaves it.
TEST_F(WindowScreensTest, InAFolderWithoutScenariosEnterAndPlayDoNothingAndTheEscapeKeyLeaves) {
    scratch.MakeFolder("empty");
    std::snprintf(LastFileFolder, sizeof LastFileFolder, "%s", (scratch.Path() + "/empty").c_str());
    const PickerLayout l = ComputePickerLayout(screen::ScreenOriginX, screen::ScreenOriginY, screen::ScreenWidth,
                                               screen::ScreenHeight);
    PickerScreenState seen;
    look_ = [&] { seen = CurrentPickerState(); };
    std::vector<Posted> play{{platform::WM_CHAR, 13, 0}};
    for (const Posted& p : Click(l.buttonX[PickPlay] + 12, l.buttonsY + 12)) play.push_back(p);
    PostInStages({play, {{Look, 0, 0}, {platform::WM_KEYDOWN, platform::VK_ESCAPE, 0}}});
    EXPECT_EQ(RunScenarioPicker(), "");
    EXPECT_TRUE(seen.open);
    EXPECT_TRUE(seen.entries.empty());
    EXPECT_TRUE(seen.selectedName.empty());
    EXPECT_EQ(seen.panelTitle, "SELECT NEW GAME");
    EXPECT_TRUE(seen.picture.empty());
    EXPECT_FALSE(CurrentPickerState().open);
}

TEST_F(WindowScreensTest, TheFileDialogSavesATypedNameAndGivesTheScreenBack) {
    scratch.Write("scenarios/Old.SAL", "x");
    screen::FillSolidRect(0, 0, screen::WorkAreaWidth, screen::WorkAreaHeight, 0x0000FF);
    const FileDialogLayout l = ComputeFileDialogLayout(screen::ClientWidth, screen::ClientHeight);
    const char filter[] = "Saved Games\0*.sal\0";
    FileDialogRequest request;
    request.save = true;
    request.title = "Save Game As";
    request.filter = filter;
    request.initialName = "Varn Crossing 1.sal";
    request.defaultExtension = "SAL";
    request.initialFolder = folder.c_str();
    // The initial name cleared, a new one typed.
    for (int i = 0; i < 19; ++i) Post(platform::WM_CHAR, 8);
    for (char c : std::string("new")) Post(platform::WM_CHAR, static_cast<uintptr_t>(c));
    Post(platform::WM_CHAR, 13);
    std::string path;
    ASSERT_TRUE(RunFileDialogScreen(request, path));
    EXPECT_EQ(path, folder + "/new.SAL");
    EXPECT_FALSE(CurrentFileDialogState().open);
    EXPECT_EQ(Back(l.x + 300, l.y + 200), Px(0x0000FF)) << "the screen under the dialog is given back";
    EXPECT_EQ(Back(l.x + l.width, l.y + l.height), Px(0x0000FF));

    // Escape cancels.
    Post(platform::WM_CHAR, 27);
    EXPECT_FALSE(RunFileDialogScreen(request, path));
}

TEST_F(WindowScreensTest, TheFileDialogKeepsACharacterBeyondTheBasicPlaneTypedAsTwoUnits) {
    const char filter[] = "Saved Games\0*.sal\0";
    FileDialogRequest request;
    request.save = true;
    request.title = "Save Game As";
    request.filter = filter;
    request.initialName = "x";
    request.defaultExtension = "SAL";
    request.initialFolder = folder.c_str();
    Post(platform::WM_CHAR, 8);
    // "m", U+1F5FA as its two units, a lone second half (dropped), U+00E9.
    for (uint32_t unit : {0x6Du, 0xD83Du, 0xDDFAu, 0xDC00u, 0xE9u}) Post(platform::WM_CHAR, unit);
    Post(platform::WM_CHAR, 13);
    std::string path;
    ASSERT_TRUE(RunFileDialogScreen(request, path));
    EXPECT_EQ(path, folder + "/m\xF0\x9F\x97\xBA\xC3\xA9.SAL");
}

TEST_F(WindowScreensTest, TheFileDialogOpensAFileClickedInItsList) {
    scratch.Write("scenarios/Old.SAL", "x");
    scratch.MakeFolder("scenarios/more");
    const FileDialogLayout l = ComputeFileDialogLayout(screen::ClientWidth, screen::ClientHeight);
    const char filter[] = "Saved Games\0*.sal\0";
    FileDialogRequest request;
    request.title = "Open Saved Game";
    request.filter = filter;
    request.defaultExtension = "sal";
    request.initialFolder = folder.c_str();
    // The folder comes first, the file second; a second click on the file takes it.
    ClickAt(l.RowX(0) + 50, l.RowY(1) + 8);
    ClickAt(l.RowX(0) + 50, l.RowY(1) + 8);
    std::string path;
    ASSERT_TRUE(RunFileDialogScreen(request, path));
    EXPECT_EQ(path, folder + "/Old.SAL");
    // The folder entered, then the parent button back out, the file and OK.
    ClickAt(l.RowX(0) + 50, l.RowY(0) + 8);
    ClickAt(l.ParentX() + 5, l.ParentY() + 5);
    ClickAt(l.RowX(0) + 50, l.RowY(1) + 8);
    ClickAt(l.OkX() + 5, l.ButtonsY() + 5);
    path.clear();
    ASSERT_TRUE(RunFileDialogScreen(request, path));
    EXPECT_EQ(path, folder + "/Old.SAL");
}

// The arrow keys walk the list (folders first; a file walked onto becomes the name) and the
// Enter key, pressed rather than typed, opens the name.
TEST_F(WindowScreensTest, TheFileDialogsArrowKeysPickAFileAndTheEnterKeyOpensIt) {
    scratch.Write("scenarios/A.SAL", "x");
    scratch.Write("scenarios/B.SAL", "x");
    scratch.MakeFolder("scenarios/more");
    const char filter[] = "Saved Games\0*.sal\0";
    FileDialogRequest request;
    request.title = "Open Saved Game";
    request.filter = filter;
    request.defaultExtension = "sal";
    request.initialFolder = folder.c_str();
    for (const int32_t key : {platform::VK_DOWN, platform::VK_DOWN, platform::VK_DOWN, platform::VK_UP,
                              platform::VK_RETURN})
        Post(platform::WM_KEYDOWN, static_cast<uintptr_t>(key));
    std::string path;
    ASSERT_TRUE(RunFileDialogScreen(request, path));
    EXPECT_EQ(path, folder + "/A.SAL");
}

TEST(FileDialogLayoutTest, PartsAreHitWithTheirEdgesAndNothingBetween) {
    const FileDialogLayout l = ComputeFileDialogLayout(800, 600);
    EXPECT_EQ(l.x, 100);
    EXPECT_EQ(l.y, 100);
    EXPECT_EQ(FileDialogHitAt(l, l.RowX(1), l.RowY(14) + 17).kind, FileDialogHitEntry);
    EXPECT_EQ(FileDialogHitAt(l, l.RowX(1), l.RowY(14) + 17).column, 1);
    EXPECT_EQ(FileDialogHitAt(l, l.RowX(1), l.RowY(14) + 17).row, 14);
    EXPECT_EQ(FileDialogHitAt(l, l.RowX(0) + 265, l.RowY(0) + 5).kind, FileDialogHitNone) << "between the columns";
    EXPECT_EQ(FileDialogHitAt(l, l.RowX(0) + 5, l.RowY(0) + 18).kind, FileDialogHitNone) << "between two rows";
    EXPECT_EQ(FileDialogHitAt(l, l.OkX() + 136, l.ButtonsY() + 17).kind, FileDialogHitOk);
    EXPECT_EQ(FileDialogHitAt(l, l.CancelX(), l.ButtonsY()).kind, FileDialogHitCancel);
    EXPECT_EQ(FileDialogHitAt(l, l.ScrollX() + 25, l.ScrollDownY() + 25).kind, FileDialogHitScrollDown);
    EXPECT_EQ(FileDialogHitAt(l, l.ParentX(), l.ParentY()).kind, FileDialogHitParent);
}

}  // namespace

namespace {

int g_mapClicks = 0, g_editorClicks = 0, g_scrolls = 0;
int32_t g_lastRight = -1;

TEST_F(WindowScreensTest, ClicksAndHoverGoToTheHandlersTheModesScreensRegistered) {
    g_mapClicks = g_editorClicks = g_scrolls = 0;
    ModeMouseHandlers map;
    map.click = [] {
        ++g_mapClicks;
        g_lastRight = RightClick;
    };
    map.hover = [](std::string& first, std::string& second, platform::CursorHandle& cursor) {
        first = "map first";
        second = "map second";
        cursor = screen::FingerCursor;
    };
    ModeMouseHandlers editor;
    editor.click = [] { ++g_editorClicks; };
    SetMapViewMouseHandlers(map);
    SetForceEditorMouseHandlers(editor);
    screen::ShowMouseCursor();
    for (int32_t mode : {ModeGame, ModeScenarioEditor, ModeDeploymentEditor}) {
        AppMode = mode;
        DispatchClickByMode(true);
    }
    EXPECT_EQ(g_mapClicks, 3);
    EXPECT_EQ(g_lastRight, 1);
    AppMode = ModeForceEditor;
    DispatchClickByMode(false);
    EXPECT_EQ(g_editorClicks, 1);
    AppMode = ModePlayback;
    DispatchClickByMode(false);
    screen::HideMouseCursor();
    AppMode = ModeGame;
    DispatchClickByMode(false);
    EXPECT_EQ(g_mapClicks, 3) << "a click while the cursor is hidden is dropped";
    EXPECT_EQ(g_editorClicks, 1);
    screen::ShowMouseCursor();
    // The map's texts: the first on the lower line, the second on the upper.
    screen::CursorPoint = ScreenPoint{9999, 9999};
    UpdateWindowHoverHelp(nullptr, true);
    EXPECT_EQ(Headless().helpLineShown[HelpLineLower], "map first");
    EXPECT_EQ(Headless().helpLineShown[HelpLineUpper], "map second");
    EXPECT_EQ(screen::CurrentCursor, screen::FingerCursor);
    // The force editor without a hover handler shows empty lines and the arrow.
    AppMode = ModeForceEditor;
    UpdateWindowHoverHelp(nullptr, false);
    EXPECT_EQ(Headless().helpLineShown[HelpLineLower], "");
    EXPECT_EQ(screen::CurrentCursor, screen::ArrowCursor);
    SetMapViewMouseHandlers(ModeMouseHandlers());
    SetForceEditorMouseHandlers(ModeMouseHandlers());
    AppMode = ModeEntryScreen;
}

}  // namespace
