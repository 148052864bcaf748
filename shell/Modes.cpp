// Mode switches with their menu swaps, and the menu item states of the current mode.
#include "shell/Modes.h"

#include <initializer_list>
#include <utility>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "files/ScenarioChanges.h"
#include "platform/posix/Resources.h"
#include "services/Editors.h"
#include "services/MapView.h"
#include "services/Shell.h"
#include "services/Widgets.h"
#include "shell/ShellState.h"
#include "shell/ViewSetters.h"
#include "state/Deployment.h"
#include "engine/editing/EditorMapClicks.h"
#include "state/ForceDeployment.h"
#include "state/ForceEditor.h"
#include "state/Formations.h"
#include "engine/editing/MapEdits.h"
#include "state/NewScenario.h"
#include "state/ScenarioValues.h"
#include "state/UndoSnapshot.h"

namespace {


using Choice = std::pair<int32_t, int32_t>;  // option value, command id

// One radio group: the item of the value checked and the others cleared; a value without an item
// leaves every mark as it is.
void Radio(std::vector<MenuItemState>& out, int32_t value, std::initializer_list<Choice> group) {
    bool found = false;
    for (const Choice& c : group) found = found || c.first == value;
    if (!found) return;
    for (const Choice& c : group) out.push_back(MenuItemState{c.second, static_cast<int8_t>(c.first == value), -1, true});
}

void Grey(std::vector<MenuItemState>& out, std::initializer_list<int32_t> ids, bool greyed) {
    for (int32_t id : ids) out.push_back(MenuItemState{id, -1, static_cast<int8_t>(greyed), false});
}

bool InModes(std::initializer_list<int32_t> modes) {
    for (int32_t m : modes)
        if (AppMode == m) return true;
    return false;
}

}  // namespace

bool SwapMenu(const char* name, bool setStates) {
    const ResourceMenu* menu = platform::LoadResourceMenu(ResourceModule, name);
    CShellWindow& window = ShellWindow();
    if (!window.SetMenu(menu) || !menu) {
        // A menu that fails to load leaves the window without one.
        window.SetMenu(nullptr);
        window.DrawMenuBar();
        return false;
    }
    if (setStates) UpdateMenuStates(false, 0);
    window.DrawMenuBar();
    return true;
}

void EnterGameMode() {
    PreviousAppMode = AppMode;
    AppMode = ModeGame;
    SetScreenPanelActive(0);
    SwapMenu("GAME_MENU", true);
}

bool EnterEditorMode() {
    if (!(PreviousAppMode != 0 && AppMode != 0) && !ConfirmLeaveScenario(LeaveToEditor)) return false;
    EditorTool = ToolPoint;
    const int32_t from = AppMode;
    PreviousAppMode = AppMode;
    AppMode = ModeScenarioEditor;
    SetScreenPanelActive(0);
    SwapMenu("EDITOR_MENU", true);
    if (from == ModeGame) {
        // The game is left as a blank scenario, with nothing in it to save.
        ResetScenarioDefaults();
        NoteScenarioSaved();
    }
    UndoSnapshotValid = 0;
    SetBusyCursor(true);
    ZoomMode = 0;
    ZoomModeChanged();
    if (ShellWindow().HasMenu()) UpdateMenuStates(true, 0);
    ReloadGraphics(GraphicsReload::MapSheets, true);
    SetBusyCursor(false);
    DrawScreenFrame();
    PresentAll();
    SetAutoContouring(1);
    return true;
}

void EnterForceEditorFromMenu() {
    PreviousAppMode = AppMode;
    EnterForceEditorMode();
    SwapMenu("OOB_MENU", false);
    // The whole screen again: in this mode the frame ends with the force editor's box.
    DrawScreenFrame();
    PresentAll();
    UpdateHoverHelp();
}

void EnterDeploymentFromMenu() {
    if (!CheckForcesComplete(true)) {
        ModalMessageBox(Text(TextId::CantDeploy), Text(TextId::TheOrderOfBattleIsNotFullyDefined),
                        {Text(TextId::Continue)});
        return;
    }
    PreviousAppMode = AppMode;
    AppMode = ModeDeploymentEditor;
    DeploymentMode = 0;
    SetScreenPanelActive(0);
    SwapMenu("DEPLOYMENT_MENU", true);
    DrawScreenFrame();
    PresentAll();
}

std::vector<MenuItemState> ComputeMenuStates() {
    std::vector<MenuItemState> s;
    s.reserve(96);
    // 1. Background sound: greyed without an audio device.
    if (MusicMode == 5) {
        Grey(s, {40087, 40088, 40089, 40090}, true);
    } else {
        Grey(s, {40087, 40088, 40089, 40090}, false);
        Radio(s, MusicMode, {{0, 40087}, {1, 40088}, {2, 40089}, {4, 40090}});
    }
    // 2. Sound effects.
    Grey(s, {40091, 40092}, false);
    Radio(s, SoundEffectsState, {{3, 40091}, {4, 40092}});
    const bool mapModes = InModes({ModeGame, ModeScenarioEditor, ModeDeploymentEditor});
    // 3. Unit icons, visibility, 3d bases.
    if (mapModes) {
        Radio(s, UnitIconMode, {{1, 40042}, {2, 40043}});
        Radio(s, UnitVisibilityView, {{0, 40196}, {1, 40197}});
        Radio(s, FigureBasesMode, {{1, 40199}, {2, 40198}});
    }
    // 4. The objective track of the current force.
    if (AppMode == ModeDeploymentEditor && (CurrentForce == 0 || CurrentForce == 1))
        Radio(s, ObjectiveTrackInUse[CurrentForce], {{0, 40225}, {1, 40226}, {2, 40227}});
    // 5. Possession, place names, formation highlight, grid.
    if (mapModes) {
        Radio(s, PossessionView, {{0, 40036}, {1, 40035}, {2, 40037}});
        Radio(s, PlaceNameView, {{0, 40038}, {1, 40040}, {2, 40039}});
        Radio(s, FormationHilightView, {{0, 40046}, {1, 40045}});
        Radio(s, GridView, {{0, 40048}, {1, 40047}});
    }
    // 6. Supply, movement paths, weather.
    if (AppMode == ModeGame) {
        Radio(s, SupplyView, {{0, 40073}, {1, 40072}, {2, 40074}});
        Radio(s, MovementPathView, {{0, 40060}, {1, 40059}, {2, 40061}});
        Radio(s, WeatherView, {{0, 40076}, {2, 40075}});
    }
    // 7. Zoom, one group of six; the smallest view has no item.
    if (mapModes)
        Radio(s, ZoomMode, {{5, 40063}, {0, 40064}, {1, 40065}, {4, 40240}, {2, 40066}, {3, 40067}});
    // 8. Text contrast and the intro.
    if (mapModes || AppMode == ModeEntryScreen) {
        Radio(s, TextContrast, {{0, 40207}, {1, 40208}, {2, 40209}});
        Radio(s, NoIntroSwitch, {{0, 40212}, {1, 40211}});
    }
    // 9. The game's commands that a PBEM game, an ended scenario or the standard rules close.
    if (AppMode == ModeGame) {
        Grey(s, {40010, 40011, 40006, 40080}, IsPbemGame());
        if (ScenarioEnded == 1) Grey(s, {40079}, true);
        else if (ScenarioEnded == 0) Grey(s, {40079}, false);
        const bool standard = StandardRules != 0;
        Radio(s, standard ? 1 : 0, {{1, 40230}, {0, 40231}});
        Grey(s, {40202, 40075, 40076, 40073, 40072, 40074, 40070, 40223}, standard);
    }
    return s;
}

void UpdateMenuStates(bool redrawPanelButtons, int32_t drawFlag) {
    CShellWindow& window = ShellWindow();
    if (window.HasMenu()) window.ApplyMenuStates(ComputeMenuStates());
    if (AppMode != ModeEntryScreen && AppMode != ModePlayback && redrawPanelButtons)
        MapViewServices().DrawControlPanelButtons(drawFlag);
}
