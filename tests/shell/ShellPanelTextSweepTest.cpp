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

#include <algorithm>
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
#include "gfx/EntryBoxes.h"
#include "gfx/Input.h"
#include "gfx/ModalMessageBox.h"
#include "gfx/TextDrawing.h"
#include "platform/sdl/Messages.h"
#include "platform/sdl/Surface.h"
#include "services/headless/Headless.h"
#include "shell/AboutBox.h"
#include "shell/AdvancedOptions.h"
#include "shell/FileDialogScreen.h"
#include "shell/FolderBrowser.h"
#include "shell/PanelScreens.h"
#include "shell/PbemPanel.h"
#include "shell/PickerScreen.h"
#include "shell/TitleScreen.h"
#include "state/Formations.h"
#include "state/ScenarioHeader.h"
#include "tests/gfx/GfxTestSupport.h"
#include "tests/kit/PseudoSweep.h"
#include "tests/kit/WindowInks.h"
#include "tests/kit/WindowScreenKit.h"

namespace {

using namespace pseudosweep;
namespace screen = gfx::screen;

// The "Save Game As" dialog on a folder, offering "Spring Offensive.sal"; the texts the request
// points at live as long as it does.
struct SaveGameDialog {
    explicit SaveGameDialog(const std::string& tree)
        : filter(std::string(Text(TextId::SavedGames_2168)) + '\0' + "*.sal" + '\0'), folder(tree) {
        request.save = true;
        request.title = Text(TextId::SaveGameAs);
        request.filter = filter.c_str();
        request.initialName = "Spring Offensive.sal";
        request.defaultExtension = "sal";
        request.initialFolder = folder.c_str();
    }
    SaveGameDialog(const SaveGameDialog&) = delete;
    SaveGameDialog& operator=(const SaveGameDialog&) = delete;

    const std::string filter;
    const std::string folder;
    FileDialogRequest request;
};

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
        // What a box types in its field as the field shows it (with the cursor), written from the
        // top of a face taller than the field: the field's own text.
        std::vector<std::string> typed = {};
    };

    // The box of F12 in the editors, as the rules ask it: which of the standard files to save, four
    // buttons.
    struct StandardSaveBox {
        const char* title = Text(TextId::Save100);
        const char* text = Text(TextId::SaveInStandardNon300Format);
        const char* labels[9] = {Text(TextId::MapFile), Text(TextId::OobFile), Text(TextId::Scenario), Text(TextId::Cancel)};
    };
    // An entry box's frame and the strip its typed text stands on, for the title and the field's
    // length; a name asked of the force editor takes 15 bytes.
    static constexpr int32_t RenameBytes = 15;
    static ScreenRect EntryBoxArea(const char* title, int32_t length) {
        const int32_t width = screen::EntryBoxWidth(title, length);
        const screen::EntryBoxPlace place = screen::PlaceEntryBox(width);
        return ScreenRect{place.left, place.top, width, 40};
    }
    static ScreenRect EntryBoxStrip(const char* title, int32_t length) {
        return screen::PlaceEntryBox(screen::EntryBoxWidth(title, length)).strip;
    }
    // The names, sides and briefings of the samples the picker lists: the scenarios' own data.
    static std::vector<std::string> PickerDataNames() {
        std::vector<std::string> out;
        OpenPickerPanel(VD_SAMPLE_FOLDER);
        const size_t rows = CurrentPickerState().entries.size();
        for (size_t row = 0; row < rows; ++row) {
            SelectPickerEntry(static_cast<int32_t>(row));
            const PickerScreenState& s = CurrentPickerState();
            std::string name = s.entries[row].name;
            out.push_back(Upper(name.substr(0, name.rfind('.'))));
            for (const char* side : ScenarioHeader.sideNames) out.push_back(Upper(Field(side, SideNameBytes)));
            for (const BriefingLine& line : s.lines)
                out.push_back(Upper(s.briefing.substr(static_cast<size_t>(line.start), static_cast<size_t>(line.length))));
        }
        ClosePickerPanel();
        return out;
    }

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
             const SaveGameDialog dialog(tree);
             const FileDialogRequest& request = dialog.request;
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
        {"scenario picker", [](std::vector<std::string>& out) {
             // The samples' folder, each row picked in turn with the help of every point.
             screen::SaveScreenRegion(screen::ScreenOriginX, screen::ScreenOriginY);
             OpenPickerPanel(VD_SAMPLE_FOLDER);
             const size_t rows = CurrentPickerState().entries.size();
             for (size_t row = 0; row < rows; ++row) {
                 SelectPickerEntry(static_cast<int32_t>(row));
                 PassTheMouseOver([] { UpdatePickerHover(); });
             }
             (void)out;
             ClosePickerPanel();
         },
         [] {
             const PickerLayout l = ComputePickerLayout(screen::ScreenOriginX, screen::ScreenOriginY, screen::ScreenWidth,
                                                        screen::ScreenHeight);
             return ScreenRect{l.panelX, l.panelY, 612, 412};
         }},
        {"question box", [](std::vector<std::string>&) {
             // The fourth button (Cancel) from the keyboard, once the box reads its queue.
             platform::PostMessage(platform::WM_CHAR, '4', 0);
             const StandardSaveBox box;
             gfxtest::CWindowWidgetsNoDialog widgets;
             widgets.ModalMessageBox(box.title, box.text, box.labels);
         },
         [] {
             const StandardSaveBox box;
             const screen::MessageBoxLayout l =
                 screen::LayOutMessageBox(screen::FlowMessageBoxText(box.text).c_str(), box.labels);
             return ScreenRect{l.left, l.top, l.width, l.height};
         },
         [] {
             const StandardSaveBox box;
             std::vector<std::string> out{box.title, box.text};
             for (int i = 0; i < 4; ++i) out.push_back(box.labels[i]);
             return out;
         }},
        {"number entry box", [](std::vector<std::string>&) {
             platform::PostMessage(platform::WM_CHAR, 13, 0);
             screen::NumberEntryBox(10, Text(TextId::AttritionDivider), Text(TextId::Default10Min1Max100), 1, 100);
         },
         [] { return EntryBoxArea(Text(TextId::AttritionDivider), 3); },
         nullptr,
         [] { return std::vector<ScreenRect>{EntryBoxStrip(Text(TextId::AttritionDivider), 3)}; },
         {"10_"}},
        {"text entry box", [](std::vector<std::string>&) {
             platform::PostMessage(platform::WM_CHAR, 13, 0);
             char name[RenameBytes + 1] = "Alder";
             screen::TextEntryBox(Text(TextId::WhatNameShouldBeReplaced), Text(TextId::WhatIsTheReplacementName), name,
                                  RenameBytes, 1);
         },
         [] { return EntryBoxArea(Text(TextId::WhatNameShouldBeReplaced), RenameBytes); },
         nullptr,
         [] { return std::vector<ScreenRect>{EntryBoxStrip(Text(TextId::WhatNameShouldBeReplaced), RenameBytes)}; },
         {"Alder_"}},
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
        if (panel.entries) {
            std::vector<screen::TextOutRecord> others;
            for (const screen::TextOutRecord& r : written_)
                if (std::find(panel.typed.begin(), panel.typed.end(), Utf8OfUtf16(r.text)) == panel.typed.end())
                    others.push_back(r);
            windowsweep::ExpectNoTextUnderTheEntryBoxes(panel.name, others, panel.entries());
        }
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
                                 "EASTERN FRONT", "OPERATIONS", "*.SAL", "ALDER"});
    const std::vector<std::string> samples = PickerDataNames();
    names.insert(names.begin(), samples.begin(), samples.end());
    // A line is taken out whole before a name within it.
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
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

namespace {

// The file dialog's "Parent Folder" button, in English and under the pseudo language: its label is
// written in the dialog's own medium face, the one its folder line is written in, never a face
// stepped down to fit a button too narrow for it (the dialog has the room to widen it).
TEST_F(ShellPanelTextSweepTest, TheParentFolderLabelKeepsTheDialogsFace) {
    const std::string tree = MakeScenarioTree();
    for (const bool pseudoLanguage : {false, true}) {
        std::unique_ptr<PseudoLanguageFile> pseudo;
        if (pseudoLanguage) {
            pseudo = std::make_unique<PseudoLanguageFile>(VD_PSEUDO_LANG);
            ASSERT_TRUE(pseudo->InUse());
            GraphicsFolder = AltGraphicsFolder = std::string(VD_ART_GRAPHICS_DIR) + "/";
        }
        const SaveGameDialog dialog(tree);
        const FileDialogRequest& request = dialog.request;
        written_.clear();
        // The dialog's image kept for the eye once it reads its queue, then Escape.
        static bool pseudoShot = false;
        pseudoShot = pseudoLanguage;
        platform::SetWindowProcedure([](uint32_t m, platform::WParam w, platform::LParam l) -> platform::LResult {
            if (m == platform::WM_TIMER && w == 78) {
                platform::KillTimer(78);
                platform::SaveSurfaceBmp(screen::BackBufferBitmap, std::string(VD_SCREENSHOT_DIR) + "/file-dialog-" +
                                                                       (pseudoShot ? "pseudo" : "english") + ".bmp");
                platform::PostMessage(platform::WM_CHAR, 27, 0);
            }
            return platform::DefWindowProc(m, w, l);
        });
        platform::SetTimer(78, 30);
        std::string path;
        RunFileDialogScreen(request, path);
        const std::string label = Text(TextId::ParentFolder);
        const screen::TextOutRecord* parent = nullptr;
        for (const screen::TextOutRecord& r : written_)
            if (Utf8OfUtf16(r.text) == label) parent = &r;
        ASSERT_NE(parent, nullptr) << (pseudoLanguage ? "pseudo" : "English") << ": the label was written whole";
        ASSERT_NE(parent->font, nullptr);
        ASSERT_NE(screen::MediumFontRecord.font, nullptr);
        EXPECT_EQ(parent->font->EmHeight(), screen::MediumFontRecord.font->EmHeight())
            << (pseudoLanguage ? "pseudo" : "English") << ": \"" << Text(TextId::ParentFolder) << "\"";
        const FileDialogLayout l = ComputeFileDialogLayout(screen::ClientWidth, screen::ClientHeight);
        windowsweep::ExpectWindowTextsInsideThePanel("file dialog", written_, {l.x, l.y, l.width, l.height});
        windowsweep::ExpectWindowTextsApart("file dialog", written_);
    }
}

}  // namespace
