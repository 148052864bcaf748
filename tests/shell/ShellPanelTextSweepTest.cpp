// Every text the shell's own panels show in the window comes from the text table: the title with
// the help of every point, the advanced options with the help of every point, the about box, the
// folder browser and the file dialog (with the mouse passed over it), drawn in the main window on SDL's offscreen drivers under the built pseudo language file. What
// they show is taken as it is drawn (the TrueType texts and the panels' lines) and from the help
// lines; every text must be pseudo, or digits and punctuation, or the scenario's data.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/DataFolders.h"
#include "core/ProgramState.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "core/Utf8.h"
#include "gfx/Input.h"
#include "gfx/TextDrawing.h"
#include "platform/sdl/Messages.h"
#include "services/headless/Headless.h"
#include "shell/AboutBox.h"
#include "shell/AdvancedOptions.h"
#include "shell/FileDialogScreen.h"
#include "shell/FolderBrowser.h"
#include "shell/PanelScreens.h"
#include "shell/PbemPanel.h"
#include "shell/TitleScreen.h"
#include "tests/kit/PseudoSweep.h"
#include "tests/kit/WindowScreenKit.h"

namespace {

using namespace pseudosweep;
namespace screen = gfx::screen;

class ShellPanelTextSweepTest : public WindowScreenTest {
protected:
    void SetUp() override {
        WindowScreenTest::SetUp();
        if (HasFatalFailure()) return;
        platform::ResetMessageQueue();
        screen::SetTextOutHook([this](const screen::TextOutRecord& r) { shown_.push_back(Utf8OfUtf16(r.text)); });
        shellpanel::SetPanelLineHook([this](const shellpanel::PanelLine& line) { shown_.push_back(line.text); });
        for (uint32_t& f : GameOptionFlags) f = 0;
    }
    void TearDown() override {
        screen::SetTextOutHook(nullptr);
        shellpanel::SetPanelLineHook(nullptr);
        platform::ResetMessageQueue();
        WindowScreenTest::TearDown();
        AppMode = ModeEntryScreen;
        for (uint32_t& f : GameOptionFlags) f = 0;
    }

    // The mouse at every point of the work area, 10 pixels apart, with the help asked each time.
    template <typename Help>
    static void PassTheMouseOver(Help help) {
        for (int32_t y = 0; y < screen::WorkAreaHeight; y += 10)
            for (int32_t x = 0; x < screen::WorkAreaWidth; x += 10) {
                screen::CursorPoint = ScreenPoint{x, y};
                help();
            }
    }

    std::vector<std::string> shown_;
};

TEST_F(ShellPanelTextSweepTest, UnderThePseudoLanguageEveryTextShownIsPseudoOrData) {
    const PseudoLanguageFile pseudo(VD_PSEUDO_LANG);
    ASSERT_TRUE(pseudo.InUse());
    // The pictures are the build's; the language was found in the scratch folder.
    GraphicsFolder = AltGraphicsFolder = std::string(VD_ART_GRAPHICS_DIR) + "/";
    // The folder browser lists a folder of scenarios: its path and its folders' names are data.
    const std::string tree = scratch.Path() + "/Operations";
    std::filesystem::create_directories(tree + "/Eastern Front");
    scratch.Write("Operations/Spring Offensive.sal", "x");
    std::vector<std::string> names = ScenarioDataNames();
    names.insert(names.begin(), {Upper(FolderStatusText(tree)), Upper(tree), "SPRING OFFENSIVE.SAL", "SPRING OFFENSIVE",
                                 "EASTERN FRONT", "OPERATIONS", "*.SAL"});

    struct Panel {
        const char* name;
        std::function<void(std::vector<std::string>&)> show;
    } panels[] = {
        {"title", [](std::vector<std::string>& out) {
             DrawTitleScreen();
             PassTheMouseOver([&out] {
                 std::string text;
                 platform::CursorHandle cursor = nullptr;
                 TitleScreenHover(text, cursor);
                 out.push_back(text);
             });
         }},
        {"advanced options", [](std::vector<std::string>&) {
             AllOptionsEditable = 1;
             RunAdvancedOptionsScreen();
             PassTheMouseOver([] { UpdateAdvancedOptionsHover(); });
             CloseAdvancedOptions();
         }},
        {"about box", [](std::vector<std::string>&) {
             DrawAboutBox();
             CloseAboutBox();
         }},
        {"folder browser", [&tree](std::vector<std::string>&) {
             // Escape from a timer's message, once the browser reads its queue.
             platform::SetWindowProcedure([](uint32_t m, platform::WParam w, platform::LParam l) -> platform::LResult {
                 if (m == platform::WM_TIMER && w == 77) {
                     platform::KillTimer(77);
                     platform::PostMessage(platform::WM_CHAR, 27, 0);
                 }
                 return platform::DefWindowProc(m, w, l);
             });
             platform::SetTimer(77, 30);
             BrowseScenarioFolder(tree);
         }},
        {"file dialog", [&tree](std::vector<std::string>&) {
             const std::string filter = std::string(Text(TextId::SavedGames_2168)) + '\0' + "*.sal" + '\0';
             FileDialogRequest request;
             request.save = true;
             request.title = Text(TextId::SaveGameAs);
             request.filter = filter.c_str();
             request.initialName = "Spring Offensive.sal";
             request.defaultExtension = "sal";
             request.initialFolder = tree.c_str();
             for (int32_t y = 0; y < screen::WorkAreaHeight; y += 10)
                 for (int32_t x = 0; x < screen::WorkAreaWidth; x += 10)
                     platform::PostMessage(platform::WM_MOUSEMOVE, 0, platform::MakeLParam(x, y));
             platform::PostMessage(platform::WM_CHAR, 27, 0);
             std::string path;
             RunFileDialogScreen(request, path);
         }},
        {"PBEM hand-over panel", [](std::vector<std::string>&) {
             // Each kind of the panel (turn done, game over and the two others), with the help of
             // every point; the lines drawn come through the panel line hook.
             for (int32_t kind = 0; kind < 4; ++kind) {
                 shellscreen::DrawPbemHandoverPanel(kind);
                 PassTheMouseOver([] { UpdatePbemPanelHover(); });
                 shellscreen::RestoreGameMenu();
             }
         }},
    };
    for (const Panel& panel : panels) {
        shown_.clear();
        ForgetShownByTheServices();
        panel.show(shown_);
        const std::vector<std::string> boxes = ShownByTheServices();
        shown_.insert(shown_.end(), boxes.begin(), boxes.end());
        EXPECT_GT(shown_.size(), 3u) << panel.name << " was shown";
        ExpectPseudoOrData(panel.name, shown_, names);
    }
}

}  // namespace
