// Every text the shell's own panels show in the window comes from the text table: the title with
// the help of every point, the advanced options with the help of every point, the about box, the
// folder browser, the file dialog (with the mouse passed over it), the box of a wrong PBEM password
// and the PBEM hand-over panel, drawn in the main window on SDL's offscreen drivers under the built
// pseudo language file. What they show is taken as it is drawn (the TrueType texts and the panels'
// lines) and from the help lines; every text must be pseudo, or digits and punctuation, or the
// scenario's data. Under the pseudo language and in English, every text a panel writes inside
// itself keeps its ink within the panel's frame, and none lies under an entry box's typed text (the
// file dialog's "File name:").
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/DataFolders.h"
#include "core/ProgramState.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "core/Utf8.h"
#include "gfx/Input.h"
#include "gfx/ModalMessageBox.h"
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
#include "state/Formations.h"
#include "state/ScenarioHeader.h"
#include "tests/kit/PseudoSweep.h"
#include "tests/kit/WindowInks.h"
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
        screen::SetTextOutHook([this](const screen::TextOutRecord& r) {
            shown_.push_back(Utf8OfUtf16(r.text));
            written_.push_back(r);
        });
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

    // The panel's outer rectangle in the client area of the test's size.
    static ScreenRect Centred(int32_t width, int32_t height) {
        return ScreenRect{screen::ClientWidth / 2 - width / 2, screen::ClientHeight / 2 - height / 2, width, height};
    }

    // The box a wrong PBEM password is told in: the force's password title, the tries left and
    // "Continue", as the password prompt words it.
    struct WrongPasswordBox {
        std::string title;
        char text[160] = {};
        const char* labels[9] = {};
        WrongPasswordBox() : title(PbemPasswordTitle(0)) {
            std::snprintf(text, sizeof text, TextFormat(TextId::WrongPasswordTriesLeft), 2);
            labels[0] = Text(TextId::Continue);
        }
    };
    static void NameTheFirstForce() {
        std::memset(ForceRecords[0].name, 0, sizeof ForceRecords[0].name);
        std::memcpy(ForceRecords[0].name, "Westhold Field Force", 20);
    }

    struct Panel {
        const char* name;
        std::function<void(std::vector<std::string>&)> show;
        std::function<ScreenRect()> area;  // where the panel stood, its frame included
        // For a box that draws a text given it line by line (its '|' parts, which split the pseudo
        // marks): the texts it was given, whose wording is checked instead of the lines drawn.
        std::function<std::vector<std::string>()> given = nullptr;
        // The entry boxes it types in: no other text lies under them.
        std::function<std::vector<ScreenRect>()> entries = nullptr;
    };

    // The folder browser lists a folder of scenarios: its path and its folders' names are data.
    std::string MakeScenarioTree() {
        const std::string tree = scratch.Path() + "/Operations";
        std::filesystem::create_directories(tree + "/Eastern Front");
        scratch.Write("Operations/Spring Offensive.sal", "x");
        return tree;
    }

    static std::vector<Panel> Panels(const std::string& tree) {
        return {
        {"title", [](std::vector<std::string>& out) {
             DrawTitleScreen();
             PassTheMouseOver([&out] {
                 std::string text;
                 platform::CursorHandle cursor = nullptr;
                 TitleScreenHover(text, cursor);
                 out.push_back(text);
             });
         },
         [] {
             const TitleLayout& l = CurrentTitleLayout();
             return ScreenRect{l.left - 4, l.top - 4, TitleAreaWidth + 8, TitleAreaHeight + 8};
         }},
        {"advanced options", [](std::vector<std::string>&) {
             AllOptionsEditable = 1;
             RunAdvancedOptionsScreen();
             PassTheMouseOver([] { UpdateAdvancedOptionsHover(); });
             CloseAdvancedOptions();
         },
         [] {
             const AdvancedOptionsLayout& l = CurrentAdvancedOptionsLayout();
             return ScreenRect{l.left, l.top, l.width, l.height};
         }},
        {"about box", [](std::vector<std::string>&) {
             DrawAboutBox();
             CloseAboutBox();
         },
         [] {
             const AboutBoxLayout& l = CurrentAboutBoxLayout();
             return ScreenRect{l.left, l.top, AboutBoxWidth, AboutBoxHeight};
         }},
        {"folder browser", [tree](std::vector<std::string>&) {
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
         },
         [] {
             const FolderBrowserLayout l = ComputeFolderBrowserLayout(screen::ClientWidth, screen::ClientHeight);
             return ScreenRect{l.left, l.top, FolderBrowserWidth, FolderBrowserHeight};
         }},
        {"file dialog", [tree](std::vector<std::string>&) {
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
         },
         [] {
             const FileDialogLayout l = ComputeFileDialogLayout(screen::ClientWidth, screen::ClientHeight);
             return ScreenRect{l.x, l.y, l.width, l.height};
         },
         nullptr,
         [] { return std::vector<ScreenRect>{ComputeFileDialogLayout(screen::ClientWidth, screen::ClientHeight).NameBox()}; }},
        {"wrong password box", [](std::vector<std::string>&) {
             // Continue from the keyboard, once the box reads its queue.
             platform::PostMessage(platform::WM_CHAR, 13, 0);
             const WrongPasswordBox box;
             screen::ModalMessageBox(box.title.c_str(), box.text, box.labels);
         },
         [] {
             const WrongPasswordBox box;
             const screen::MessageBoxLayout l = screen::LayOutMessageBox(box.text, box.labels);
             return ScreenRect{l.left, l.top, l.width, l.height};
         },
         [] {
             const WrongPasswordBox box;
             return std::vector<std::string>{box.title, box.text, box.labels[0]};
         }},
        {"PBEM hand-over panel", [](std::vector<std::string>&) {
             // Each kind of the panel (turn done, game over and the two others), with the help of
             // every point; the lines drawn come through the panel line hook.
             for (int32_t kind = 0; kind < 4; ++kind) {
                 shellscreen::DrawPbemHandoverPanel(kind);
                 PassTheMouseOver([] { UpdatePbemPanelHover(); });
                 shellscreen::RestoreGameMenu();
             }
         },
         [] {
             const PbemPanelLayout l = ComputePbemPanelLayout(screen::ClientWidth, screen::ClientHeight, 0);
             return ScreenRect{l.left, l.top, PbemPanelWidth, PbemPanelHeight};
         }},
        };
    }

    // Shows the panel; what it showed is in shown_ and written_, and no text it wrote inside
    // itself crosses its frame.
    void Sweep(const Panel& panel) {
        shown_.clear();
        written_.clear();
        ForgetShownByTheServices();
        panel.show(shown_);
        const std::vector<std::string> boxes = ShownByTheServices();
        shown_.insert(shown_.end(), boxes.begin(), boxes.end());
        EXPECT_GT(shown_.size(), 3u) << panel.name << " was shown";
        windowsweep::ExpectWindowTextsInsideThePanel(panel.name, written_, panel.area());
        windowsweep::ExpectWindowTextsReadable(panel.name, written_);
        if (panel.entries) windowsweep::ExpectNoTextUnderTheEntryBoxes(panel.name, written_, panel.entries());
    }

    std::vector<std::string> shown_;
    std::vector<screen::TextOutRecord> written_;
};

TEST_F(ShellPanelTextSweepTest, UnderThePseudoLanguageEveryTextShownIsPseudoOrData) {
    const PseudoLanguageFile pseudo(VD_PSEUDO_LANG);
    ASSERT_TRUE(pseudo.InUse());
    // The pictures are the build's; the language was found in the scratch folder.
    GraphicsFolder = AltGraphicsFolder = std::string(VD_ART_GRAPHICS_DIR) + "/";
    const std::string tree = MakeScenarioTree();
    NameTheFirstForce();
    std::vector<std::string> names = ScenarioDataNames();
    names.insert(names.begin(), {Upper(FolderStatusText(tree)), Upper(tree), "SPRING OFFENSIVE.SAL", "SPRING OFFENSIVE",
                                 "EASTERN FRONT", "OPERATIONS", "*.SAL"});
    for (const Panel& panel : Panels(tree)) {
        Sweep(panel);
        ExpectPseudoOrData(panel.name, panel.given ? panel.given() : shown_, names);
    }
}

// In English too, every text a panel writes inside itself stays within its frame.
TEST_F(ShellPanelTextSweepTest, InEnglishEveryTextStaysInsideItsPanel) {
    const std::string tree = MakeScenarioTree();
    NameTheFirstForce();
    for (const Panel& panel : Panels(tree)) Sweep(panel);
}

}  // namespace

namespace {

// Each kind of the PBEM hand-over panel, in English and under the pseudo language: its lines, set
// 9 pixels apart, stay inside the panel's frame and never overlap (a translation's accented
// capitals reached into the line above).
TEST_F(ShellPanelTextSweepTest, TheHandOverPanelsLinesStandApartInEveryLanguage) {
    for (const bool pseudoLanguage : {false, true}) {
        std::unique_ptr<PseudoLanguageFile> pseudo;
        if (pseudoLanguage) {
            pseudo = std::make_unique<PseudoLanguageFile>(VD_PSEUDO_LANG);
            ASSERT_TRUE(pseudo->InUse());
            GraphicsFolder = AltGraphicsFolder = std::string(VD_ART_GRAPHICS_DIR) + "/";
        }
        for (int32_t kind = 0; kind < 4; ++kind) {
            const std::string name = std::string(pseudoLanguage ? "pseudo" : "English") + " hand-over panel of kind " +
                                     std::to_string(kind);
            written_.clear();
            shellscreen::DrawPbemHandoverPanel(kind);
            EXPECT_GE(written_.size(), 4u) << name;
            const PbemPanelLayout l = ComputePbemPanelLayout(screen::ClientWidth, screen::ClientHeight, kind);
            windowsweep::ExpectWindowTextsInsideThePanel(name, written_, {l.left, l.top, PbemPanelWidth, PbemPanelHeight});
            windowsweep::ExpectWindowTextsApart(name, written_);
            shellscreen::RestoreGameMenu();
        }
    }
}

}  // namespace
