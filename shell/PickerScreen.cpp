// The scenario picker's screen and loop.
#include "shell/PickerScreen.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "core/DataFolders.h"
#include "core/ProgramLog.h"
#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/session/GameType.h"
#include "files/ByteStreams.h"
#include "files/ScenarioDataHelpers.h"
#include "files/ScenarioReader.h"
#include "gfx/BitmapFiles.h"
#include "gfx/Blitting.h"
#include "gfx/Buttons.h"
#include "gfx/DrawingSurface.h"
#include "gfx/FramedPanel.h"
#include "gfx/Input.h"
#include "gfx/InterfaceBitmaps.h"
#include "gfx/ModalLoop.h"
#include "gfx/ScreenLayout.h"
#include "gfx/TextDrawing.h"
#include "platform/posix/Clock.h"
#include "platform/posix/Files.h"
#include "platform/sdl/Audio.h"
#include "platform/sdl/Keys.h"
#include "platform/sdl/Messages.h"
#include "platform/sdl/Raster.h"
#include "platform/sdl/Window.h"
#include "services/Shell.h"
#include "services/Widgets.h"
#include "shell/HoverHelp.h"
#include "shell/Modes.h"
#include "shell/ShellWindow.h"
#include "state/ScenarioHeader.h"

namespace screen = gfx::screen;

std::string (*BrowseScenarioFolderHook)(const std::string& start) = nullptr;
void (*OfferScenarioFolderHook)() = nullptr;

namespace {

PickerScreenState g_state;
std::string g_chosen;
bool g_previewComplete = true;

std::string CutAtVersion(const std::string& s) {
    const size_t at = s.find(" v.");
    return at == std::string::npos ? s : s.substr(0, at);
}

int32_t ButtonImage(int32_t action) {
    switch (action) {
        case PickListUp:
        case PickBriefingUp: return 10;
        case PickListDown:
        case PickBriefingDown: return 11;
        case PickFolder: return 138;
        case PickPlayMode: return PlayModeButtonImage(GameTypeLetter);
        case PickCancel: return 4;
        case PickPlay: return 0;
        case PickDocument: {
            if (g_state.selectedName.empty()) return 29;
            char path[600];
            const FixedText<264> name = StripExtension(g_state.selectedName.c_str());
            return FindScenarioDocument(name.text, path, sizeof path) ? 110 : 29;
        }
        default: return 29;
    }
}

void DrawPickerButton(int32_t action, bool present) {
    const PickerLayout& l = g_state.layout;
    screen::DrawButton(l.Button(action).x, l.Button(action).y, ButtonImage(action), false, !present);
}

void DrawRows() {
    const PickerLayout& l = g_state.layout;
    screen::ClearRectToBackground(l.rowsX, l.rowsY, PickerRowWidth + 1, ScenarioRowsShown * PickerRowStep, true);
    for (int32_t r = 0; r < ScenarioRowsShown; ++r) {
        const int32_t index = g_state.listTop + r;
        if (index >= static_cast<int32_t>(g_state.entries.size())) break;
        const ScenarioListEntry& e = g_state.entries[static_cast<size_t>(index)];
        const int32_t face = index == g_state.selectedEntry ? 2 : 0;
        screen::DrawDoubleWideTextButton(l.Row(r).x, l.Row(r).y, face, ScenarioRowText(e).c_str(),
                                         static_cast<int32_t>(e.signatureKind), true);
    }
}

// The picture's corner: 20 left of and 14 above the briefing area's.
void DrawBriefing() {
    const PickerLayout& l = g_state.layout;
    const int32_t left = l.briefingX - 20, top = l.briefingY - 14;
    screen::ClearRectToBackground(left, top, PickerBriefingWidth + 20, PickerBriefingHeight + 14, true);
    // Stretched to its frame whatever its own size, as every screen picture is.
    if (!g_state.picture.empty()) screen::DrawScenarioPicture(l.briefingX, l.briefingY, g_state.picture.c_str());
    for (int32_t i = 0; i < BriefingLinesShown; ++i) {
        const size_t index = static_cast<size_t>(g_state.briefingTop + i);
        if (index >= g_state.lines.size()) break;
        const BriefingLine& line = g_state.lines[index];
        const std::string text = g_state.briefing.substr(static_cast<size_t>(line.start),
                                                         static_cast<size_t>(line.length));
        screen::DrawCentredTextInStyle(screen::MediumFontRecord, text.c_str(), l.briefingX + 148,
                                       l.briefingY + i * PickerRowStep, 0, true);
    }
}

void PresentBriefing() {
    const PickerLayout& l = g_state.layout;
    screen::PresentRect(l.briefingX - 20, l.briefingY - 14, PickerBriefingWidth + 20, PickerBriefingHeight + 14);
}

void PresentRows() {
    const PickerLayout& l = g_state.layout;
    screen::PresentRect(l.rowsX, l.rowsY, PickerRowWidth + 1, ScenarioRowsShown * PickerRowStep);
}

// The lines are centred 148 right of the briefing area's left and the picture ends 275 right of it
// (295 wide from 20 left): a line stays on the picture within 2 x 127 pixels.
constexpr int32_t BriefingRoom = 2 * (295 - 20 - 148);

int32_t BriefingTextWidth(const char* text, size_t bytes) {
    return screen::TextWidth(screen::MediumFontRecord, std::string(text, bytes).c_str()).width;
}

// The picture of the scenario in the header: the first of its names that loads.
std::string ChoosePicture() {
    for (const std::string& name : ScenarioPictureNames(ScenarioHeader.title, sizeof ScenarioHeader.title)) {
        int32_t w = 0, h = 0;
        if (screen::ReadBmpFile(name.c_str(), "", &w, &h).Valid()) return name;
    }
    return std::string();
}

// The selected row is played (nothing happens in a folder that lists none) or nothing is: the end
// message ends the picker's loop.
void ChooseSelected() {
    if (g_state.selectedName.empty()) return;
    g_chosen = g_state.folder + "/" + g_state.selectedName;
    gfx::PostModalEnd();
}
void ChooseNothing() {
    g_chosen.clear();
    gfx::PostModalEnd();
}

// Scrolls by step and, while the left button stays down, again and again, faster each round.
void RepeatScroll(int32_t action, bool right) {
    const bool list = action == PickListUp || action == PickListDown;
    const int32_t sign = action == PickListUp || action == PickBriefingUp ? -1 : 1;
    const int32_t step = sign * (right ? 15 : 1);
    auto scroll = [&] { return list ? ScrollPickerList(step) : ScrollPickerBriefing(step); };
    scroll();
    const PickerLayout& l = g_state.layout;
    const ScreenRect arrow = l.Button(action);
    uint32_t delay = 200;
    platform::FlushFrame();
    while (platform::GetAsyncKeyState(platform::VK_LBUTTON) < 0 &&
           !(right && platform::GetAsyncKeyState(platform::VK_RBUTTON) >= 0)) {
        if (scroll()) screen::DrawButtonPressedImage(arrow.x, arrow.y);
        platform::SleepMs(delay);
        delay = std::max<uint32_t>(100, delay - 5);
    }
    DrawPickerButton(action, true);
}

void RunAction(int32_t action, bool right) {
    switch (action) {
        case PickListUp:
        case PickListDown:
        case PickBriefingUp:
        case PickBriefingDown: RepeatScroll(action, right); return;
        case PickFolder:
            if (BrowseScenarioFolderHook) {
                const std::string chosen = BrowseScenarioFolderHook(g_state.folder);
                if (!chosen.empty() && chosen.size() < sizeof LastFileFolder) {
                    FormatClipped(LastFileFolder, sizeof LastFileFolder, "%s", chosen.c_str());
                    // Kept at once: the session may end where nothing else writes the settings.
                    WriteSettingsFile();
                    OpenPickerPanel(chosen);
                    screen::PresentAll();
                    return;
                }
            } else {
                LogLine("The folder browser is not available.");
            }
            break;
        case PickPlayMode:
            GameTypeLetter = NextGameTypeLetter(GameTypeLetter, g_previewComplete);
            break;
        case PickCancel: ChooseNothing(); break;
        case PickPlay: ChooseSelected(); break;
        case PickDocument:
            if (!g_state.selectedName.empty()) OpenScenarioDocument(StripExtension(g_state.selectedName.c_str()).text);
            break;
        default: break;
    }
    // A box or the folder browser opened here that took a size change leaves the picker at its old
    // place: its loop ends it, over the screen the window drew at the new size.
    if (!gfx::PanelStandsInTheWindow()) return;
    DrawPickerButton(action, true);
}

// The row becomes the selection, the row Play and Enter take; its header gives the title, the
// picture and the briefing. A header that cannot be read gives none of them: the panel's own
// title, no briefing and the general picture, and no side names for the hover, never what the row
// shown before left. Nothing is drawn.
void PreviewPickerEntry(int32_t entry) {
    if (entry < 0 || entry >= static_cast<int32_t>(g_state.entries.size())) return;
    g_state.selectedEntry = entry;
    g_state.selectedName = g_state.entries[static_cast<size_t>(entry)].name;
    const std::string path = g_state.folder + "/" + g_state.selectedName;
    platform::File file = platform::Open(path, platform::OpenMode::Read);
    auto header = std::make_unique<ScenarioHeaderRecord>();
    std::memset(header.get(), 0, sizeof *header);
    bool read = false;
    if (file.Valid()) {
        FileSource source(file);
        read = ReadScenarioSignature(source, *header) != 0;
        if (!read) std::memset(header.get(), 0, sizeof *header);
    }
    ScenarioHeader = *header;
    const std::string title(ScenarioHeader.title, strnlen(ScenarioHeader.title, sizeof ScenarioHeader.title));
    g_state.panelTitle = Text(TextId::SelectNewGame);
    if (read) g_state.panelTitle += " - " + CutAtVersion(title);
    // Nothing read is nothing to caution about either.
    g_previewComplete = !read || ScenarioHeader.completeness == ScenarioComplete;
    const std::string briefingField(ScenarioHeader.texts[0],
                                    strnlen(ScenarioHeader.texts[0], sizeof ScenarioHeader.texts[0]));
    g_state.briefing = read ? BriefingShown(briefingField.c_str(), g_previewComplete, AppMode) : std::string();
    g_state.lines = LayoutBriefing(g_state.briefing.c_str(), g_state.briefing.size() + 1, BriefingTextWidth,
                                   BriefingRoom);
    g_state.briefingTop = 0;
    g_state.briefingMaxTop = BriefingMaxTop(g_state.lines.size());
    g_state.picture = ChoosePicture();
}

}  // namespace

const PickerScreenState& CurrentPickerState() { return g_state; }

void OpenPickerPanel(const std::string& folder) {
    g_state = PickerScreenState();
    g_state.open = true;
    g_state.folder = folder;
    g_state.entries = ListScenarioFiles(folder);
    g_state.listMaxTop = ScenarioListMaxTop(static_cast<int32_t>(g_state.entries.size()));
    g_state.panelTitle = Text(TextId::SelectNewGame);
    g_state.layout = ComputePickerLayout(screen::ScreenOriginX, screen::ScreenOriginY, screen::ScreenWidth,
                                         screen::ScreenHeight);
    g_previewComplete = true;
    screen::ScreenPanelActive = 1;
    // The first row is drawn selected: it is shown, and Play and Enter take it, from the start.
    // A folder that lists none shows nothing of the scenario shown before it (the play mode's
    // hover names the header's sides).
    if (g_state.entries.empty()) std::memset(&ScenarioHeader, 0, sizeof ScenarioHeader);
    PreviewPickerEntry(0);
    DrawPickerPanel();
}

void DrawPickerPanel() {
    const PickerLayout& l = g_state.layout;
    // The help lines are written along this panel's bottom, not that of a panel opened before.
    screen::SetPanelTextArea(l.panelX, l.panelY, PickerPanelWidth, PickerPanelHeight);
    screen::DrawFramedPanel(g_state.panelTitle.c_str(), l.panelX, l.panelY, PickerPanelWidth, PickerPanelHeight, 0,
                            0, 1);
    screen::DrawCentredHeading(Text(TextId::AvailableScenarios), l.headingCentreX, l.headingY);
    DrawRows();
    DrawBriefing();
    for (int32_t a = 0; a < PickActionCount; ++a) DrawPickerButton(a, false);
}

void SelectPickerEntry(int32_t entry) {
    if (entry < 0 || entry >= static_cast<int32_t>(g_state.entries.size())) return;
    PreviewPickerEntry(entry);
    DrawPickerPanel();
    const PickerLayout& l = g_state.layout;
    screen::PresentRect(l.panelX, l.panelY, PickerPanelWidth, PickerPanelHeight);
}

bool ScrollPickerList(int32_t step) {
    const int32_t top = ScrollPickerTop(g_state.listTop, step, g_state.listMaxTop);
    if (top == g_state.listTop) return false;
    g_state.listTop = top;
    DrawRows();
    PresentRows();
    return true;
}

bool ScrollPickerBriefing(int32_t step) {
    const int32_t top = ScrollPickerTop(g_state.briefingTop, step, g_state.briefingMaxTop);
    if (top == g_state.briefingTop) return false;
    g_state.briefingTop = top;
    DrawBriefing();
    PresentBriefing();
    return true;
}

void UpdatePickerHover() {
    const ScreenPoint p = screen::CursorPoint;
    const PickerHit hit = PickerHitAt(g_state.layout, p.x, p.y);
    bool huge = false;
    if (hit.row >= 0) {
        const int32_t index = g_state.listTop + hit.row;
        if (index < static_cast<int32_t>(g_state.entries.size())) huge = g_state.entries[static_cast<size_t>(index)].huge;
    }
    const char letter = GameTypeLetter;
    const int force = letter == 'v' ? 1 : 0;
    const std::string side(ScenarioHeader.sideNames[force], strnlen(ScenarioHeader.sideNames[force], SideNameBytes));
    const PickerHoverTexts texts = PickerHover(hit, letter, side, huge);
    const platform::CursorHandle cursor = texts.finger ? screen::FingerCursor : screen::ArrowCursor;
    if (cursor != screen::CurrentCursor) {
        screen::CurrentCursor = cursor;
        platform::SetCursor(cursor);
    }
    // The first text stands on the lower line, the second on the upper.
    ShowHoverTexts(texts.lower, texts.upper, false);
}

namespace {

// A click of the mouse at CursorPoint (right: the right button); false when it hit nothing and
// did nothing.
bool RunPickerClick(bool right) {
    const ScreenPoint p = screen::CursorPoint;
    const PickerLayout& l = g_state.layout;
    const PickerHit hit = PickerHitAt(l, p.x, p.y);
    if (hit.action >= 0) {
        screen::DrawButtonPressedImage(l.Button(hit.action).x, l.Button(hit.action).y);
        PlayUiSound("click");
        RunAction(hit.action, right);
    } else if (hit.row >= 0) {
        PlayUiSound("click");
        screen::DrawDoubleWideButtonPressedImage(l.Row(hit.row).x, l.Row(hit.row).y);
        screen::WaitMouseButtonsUp();
        screen::DrainWindowMessages();
        SelectPickerEntry(g_state.listTop + hit.row);
    } else {
        return false;
    }
    if (gfx::PanelStandsInTheWindow()) UpdatePickerHover();
    return true;
}

// The picker inside the toolkit's modal loop: its buttons and rows under either mouse button, the
// wheel over the briefing or the list, Enter to play the row selected and Escape to leave. Keys
// become characters here: the main window's key table does not run under the picker.
class CPickerLoop : public gfx::CModalPanel {
public:
    using gfx::CModalPanel::CModalPanel;
    void OnHover() override { UpdatePickerHover(); }
    bool OnClick(const platform::Message& press) override {
        return RunPickerClick(press.message == platform::WM_RBUTTONDOWN);
    }
    void OnMiss() override {
        platform::MessageBeep(0);
        UpdatePickerHover();
    }
    gfx::ModalStep OnChar(uint32_t character) override {
        if (character == platform::CharEnter) ChooseSelected();
        else if (character == platform::CharEscape) ChooseNothing();
        return gfx::ModalStep::Continue;
    }
    void OnWheel(int32_t step) override {
        const ScreenPoint p = screen::CursorPoint;
        if (InPickerBriefingWheelArea(g_state.layout, p.x, p.y)) ScrollPickerBriefing(step);
        else ScrollPickerList(step);
    }
};

}  // namespace

std::string ClosePickerPanel() {
    g_state.open = false;
    if (screen::ScreenActive) screen::RestoreSavedScreen();
    screen::ScreenPanelActive = 0;
    screen::PresentAll();
    return g_chosen;
}

std::string RunScenarioPicker() {
    // Previewing reads other headers over the scenario's: it is put back at the end.
    auto kept = std::make_unique<ScenarioHeaderRecord>(ScenarioHeader);
    if (LastFileFolder[0] == 0 && OfferScenarioFolderHook) OfferScenarioFolderHook();
    if (LastFileFolder[0] == 0) {
        const std::string folder = DefaultScenarioFolder();
        if (folder.size() < sizeof LastFileFolder) FormatClipped(LastFileFolder, sizeof LastFileFolder, "%s", folder.c_str());
    }
    g_chosen.clear();
    // The saved screen is the 632 x 434 area the picker stands centred in, whatever the window's
    // size: the area at the screen's corner would put back a corner of the window (black, when the
    // game's start cleared it) beside a picker left standing.
    screen::SaveScreenRegion(screen::ScreenOriginX + (screen::ScreenWidth - screen::SavedScreenWidth) / 2,
                             screen::ScreenOriginY + (screen::ScreenHeight - screen::SavedScreenHeight) / 2);
    OpenPickerPanel(LastFileFolder);
    screen::PresentAll();
    const std::string keptMenu = ShellWindow().MenuName();
    SwapMenu("LOADGAME_MENU", true);

    screen::FlushUserMessages();
    UpdatePickerHover();
    CPickerLoop loop(gfx::ModalButtons::LeftAndRight);
    const gfx::ModalLoopEnd end = gfx::RunModalLoop(loop);
    // Only Enter or a choice names a file; a command, a size change or the program's end none.
    if (end.reason != gfx::ModalEnd::Closed) g_chosen.clear();
    // The window's end is the main window's to act on as well.
    if (end.reason == gfx::ModalEnd::WindowEnd) {
        platform::Message destroy = end.message;
        platform::DispatchMessage(destroy);
    }
    if (!keptMenu.empty()) SwapMenu(keptMenu.c_str(), true);
    const std::string chosen = ClosePickerPanel();
    ScenarioHeader = *kept;
    FinishScenarioSelection(chosen);
    return chosen;
}
