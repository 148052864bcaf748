// The main window's small rules: the command line's file, autosave, zoom steps, wheel notches,
// the scroll direction and the engine's requests.
#include "shell/WindowRules.h"

#include <cctype>

#include "core/CommandIds.h"
#include "core/DataFolders.h"
#include "core/ProgramLog.h"
#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "core/ZoomModes.h"
#include "engine/turn/TurnSequence.h"
#include "files/ScenarioChanges.h"
#include "files/ScenarioReader.h"
#include "services/Files.h"
#include "services/Widgets.h"
#include "shell/Modes.h"
#include "shell/ScenarioFolders.h"
#include "shell/ShellState.h"
#include "shell/ShellWindow.h"
#include "shell/StartUp.h"
#include "shell/ViewSetters.h"
#include "state/MapGrid.h"

namespace {

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The steps of each direction: column and row.
constexpr int32_t StepX[8] = {0, 1, 1, 1, 0, -1, -1, -1};
constexpr int32_t StepY[8] = {-1, -1, 0, 1, 1, 1, 0, -1};

int32_t DirectionOf(int32_t dx, int32_t dy) {
    for (int32_t d = 0; d < 8; ++d)
        if (StepX[d] == dx && StepY[d] == dy) return d;
    return ScrollNone;
}

}  // namespace

CommandLineFileKind CommandLineFileKindOf(const std::string& path) {
    const std::string lower = Lower(path);
    const size_t slash = lower.find_last_of("/\\");
    const std::string name = slash == std::string::npos ? lower : lower.substr(slash + 1);
    if (name == "updateme.sc9") return CommandLineFileKind::BatchUpdate;
    if (EndsWith(lower, ".sce")) return CommandLineFileKind::Scenario;
    if (EndsWith(lower, ".sal")) return CommandLineFileKind::SavedGame;
    if (EndsWith(lower, ".pbl")) return CommandLineFileKind::PbemFile;
    return CommandLineFileKind::None;
}

CommandLineFile ChooseCommandLineFile(const std::vector<std::string>& arguments) {
    for (const std::string& a : arguments) {
        if (a.empty() || IsSwitchWord(a)) continue;
        return CommandLineFile{a, CommandLineFileKindOf(a)};
    }
    return CommandLineFile{};
}

bool OpenCommandLineFile(const CommandLineFile& file) {
    if (file.path.empty()) return false;
    LogLine(file.path.c_str());
    const char* path = file.path.c_str();
    ScenarioRefusal why = ScenarioRefusal::None;
    // A refused file is told by name and why; the program stays on the entry screen.
    auto refused = [&] {
        ShowScenarioRefusal(path, why);
        return false;
    };
    switch (file.kind) {
        case CommandLineFileKind::Scenario:
            if (ProbeScenarioFile(path, &why) == 0) return refused();
            // The file is read whole before the client goes black and the editor takes the
            // window: one refused while it is read (damaged in the middle, cut short) is told over
            // the title, which is still there after the box.
            why = CheckScenarioFileReads(path, 0);
            if (why != ScenarioRefusal::None) return refused();
            ShellWindow().FillClientBlack();
            SetGraphicsFolders("");
            {
                // The editor's sheets and then the scenario's are found through the same folders.
                CDataFileSearchScope search;
                if (!EnterEditorMode()) return false;
                if (!LoadScenarioFile(path, 0)) return false;
            }
            // A scenario is opened for editing, as the editor's own "Open Scenario" opens one; a
            // saved game opens for play (below). "Go To Game" plays the scenario from here.
            BeginGamePlay();
            // The scenario as opened and made ready is what a close compares with.
            NoteScenarioSaved();
            return true;
        case CommandLineFileKind::SavedGame:
        case CommandLineFileKind::PbemFile: {
            if (ProbeScenarioFile(path, &why) == 0) return refused();
            const int32_t kind = file.kind == CommandLineFileKind::SavedGame ? 1 : 3;
            // The client goes black once the file is read whole: a file that passes the probe and
            // is refused while it is read (damaged in the middle, cut short) is told over the
            // title, which is still there after the box.
            if (!LoadScenarioFile(path, kind)) return false;
            ShellWindow().FillClientBlack();
            EnterGameMode();
            ResumeLoadedGame();
            return true;
        }
        case CommandLineFileKind::BatchUpdate:
            // Every scenario of the tree read once; the program stays on the entry screen.
            UpdateScenarioTree(file.path);
            return false;
        case CommandLineFileKind::None:
            return false;
    }
    return false;
}

bool AutosaveDue(uint32_t now) {
    return AutosaveDisabled == 0 && AppMode == ModeGame && WidgetServices().ScreenPanelActive() == 0 &&
           static_cast<uint32_t>(now - AutosaveClock) >= AutosaveIntervalMs;
}

bool RunAutosaveCheck(uint32_t now) {
    if (!AutosaveDue(now)) return false;
    AutosaveClock = now;
    FileServices().AutoSave("auto");
    return true;
}

int32_t ZoomInTarget(int32_t zoomMode, bool hugeMaps) {
    switch (zoomMode) {
        case ZoomSmallest2d: return ZoomTiny2d;
        case ZoomTiny2d: return ZoomSmall2d;
        case ZoomSmall2d: return ZoomLarge2d;
        case ZoomLarge2d: return hugeMaps ? ZoomHuge2d : ZoomLarge2d;
        default: return zoomMode;
    }
}

int32_t ZoomOutTarget(int32_t zoomMode) {
    switch (zoomMode) {
        case ZoomHuge2d: return ZoomLarge2d;
        case ZoomLarge2d: return ZoomSmall2d;
        case ZoomSmall2d: return ZoomTiny2d;
        case ZoomTiny2d: return ZoomSmallest2d;
        case ZoomLarge3d: return ZoomSmall3d;
        default: return zoomMode;
    }
}

bool RunZoomStep(uint32_t message, bool mouseInMapView) {
    if (!mouseInMapView || (message != ShellZoomIn && message != ShellZoomOut)) return false;
    const int32_t target = message == ShellZoomIn ? ZoomInTarget(ZoomMode, HugeMapSwitch != 0) : ZoomOutTarget(ZoomMode);
    if (target == ZoomMode) return false;
    SetMapViewSize(target, true, true, true);
    return true;
}

int32_t CWheelNotches::Add(int32_t delta) {
    if ((delta > 0 && rest_ < 0) || (delta < 0 && rest_ > 0)) rest_ = 0;
    rest_ += delta;
    const int32_t notches = rest_ / 120;  // toward zero
    rest_ -= notches * 120;
    return notches;
}

int32_t PostWheelSteps(CWheelNotches& wheel, int32_t delta) {
    const int32_t notches = wheel.Add(delta);
    const uint32_t message = notches > 0 ? ShellZoomIn : ShellZoomOut;
    for (int32_t i = 0; i < (notches > 0 ? notches : -notches); ++i) ShellWindow().PostMessage(message, 0, 0);
    return notches;
}

int32_t CursorScreenArea(int32_t digit, const ScrollView& view) {
    int32_t direction = ScrollNone;
    switch (digit) {
        case 8: direction = 0; break;
        case 9: direction = 1; break;
        case 6: direction = 2; break;
        case 3: direction = 3; break;
        case 2: direction = 4; break;
        case 1: direction = 5; break;
        case 4: direction = 6; break;
        case 7: direction = 7; break;
        case 0:
            if (view.mapView.Contains(view.mouseX, view.mouseY) || !view.outerFrame.Contains(view.mouseX, view.mouseY))
                return ScrollNone;
            for (int32_t d = 0; d < 8; ++d)
                if (direction == ScrollNone && view.arrows[d].Contains(view.mouseX, view.mouseY)) direction = d;
            break;
        default: return ScrollNone;
    }
    if (direction == ScrollNone) return ScrollNone;
    // The origin may go one hex beyond the map on each side.
    const int32_t lastX = view.scrollLimitX + 1, lastY = view.scrollLimitY + 1;
    int32_t dx = StepX[direction], dy = StepY[direction];
    if ((dx < 0 && view.originX <= -1) || (dx > 0 && view.originX >= lastX)) dx = 0;
    if ((dy < 0 && view.originY <= -1) || (dy > 0 && view.originY >= lastY)) dy = 0;
    return dx == 0 && dy == 0 ? ScrollNone : DirectionOf(dx, dy);
}

namespace {
ScrollViewSource g_scrollViewSource = nullptr;
}  // namespace

void SetScrollViewSource(ScrollViewSource source) { g_scrollViewSource = source; }

ScrollView CurrentScrollView() {
    if (g_scrollViewSource) return g_scrollViewSource();
    ScrollView view;
    view.scrollLimitX = MapMaxX - 1;
    view.scrollLimitY = MapMaxY - 1;
    return view;
}

void PostMainWindowRequest(MainWindowRequest request) {
    CShellWindow& window = ShellWindow();
    switch (request) {
        case MainWindowRequest::UnitChanged: window.PostMessage(ShellUser, 0, 0); break;
        case MainWindowRequest::EndOfScenario: window.PostMessage(ShellEndOfScenario, 0, 0); break;
        case MainWindowRequest::RecentNews: window.PostMessage(ShellCommand, Command::RecentNews, 0); break;
        case MainWindowRequest::Close:
            ClosingFlag = 1;
            window.EndProgram();
            break;
    }
}
