// Mode switches with their menu swaps, and the menu item states of the current mode.
#include "shell/Modes.h"

#include <initializer_list>

#include "core/CommandIds.h"
#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "core/ZoomModes.h"
#include "files/ScenarioChanges.h"
#include "platform/posix/Resources.h"
#include "services/Editors.h"
#include "services/MapView.h"
#include "services/Shell.h"
#include "services/Widgets.h"
#include "shell/MenuChoices.h"
#include "shell/ShellState.h"
#include "shell/ViewSetters.h"
#include "state/Deployment.h"
#include "engine/editing/EditorMapClicks.h"
#include "state/ForceDeployment.h"
#include "state/ForceEditor.h"
#include "engine/editing/ForceEditorMode.h"
#include "state/Formations.h"
#include "engine/editing/MapEdits.h"
#include "files/ScenarioDefaults.h"
#include "state/ScenarioValues.h"
#include "state/UndoSnapshot.h"

namespace {


// One radio group: the item of the value checked and the others cleared; a value without an item
// leaves every mark as it is.
void Radio(std::vector<MenuItemState>& out, MenuSetting setting, int32_t value) {
    bool found = false;
    for (const MenuChoice& c : MenuChoices()) found = found || (c.setting == setting && c.value == value);
    if (!found) return;
    for (const MenuChoice& c : MenuChoices())
        if (c.setting == setting)
            out.push_back(MenuItemState{c.command, static_cast<int8_t>(c.value == value), -1, true});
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
    if (!(PreviousAppMode != ModeGame && AppMode != ModeGame) && !ConfirmLeaveScenario(LeaveToEditor)) return false;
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
    ZoomMode = ZoomLarge2d;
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
    const std::initializer_list<int32_t> music = {Command::Music, Command::BattleSounds,
                                                  Command::MusicAndBattleSounds, Command::NoBackgroundSound};
    if (MusicMode == 5) {
        Grey(s, music, true);
    } else {
        Grey(s, music, false);
        Radio(s, MenuSetting::Music, MusicMode);
    }
    // 2. Sound effects.
    Grey(s, {Command::SoundEffectsOn, Command::SoundEffectsOff}, false);
    Radio(s, MenuSetting::SoundEffects, SoundEffectsState);
    const bool mapModes = InModes({ModeGame, ModeScenarioEditor, ModeDeploymentEditor});
    // 3. Unit icons, visibility, 3d bases.
    if (mapModes) {
        Radio(s, MenuSetting::UnitIcons, UnitIconMode);
        Radio(s, MenuSetting::UnitVisibility, UnitVisibilityView);
        Radio(s, MenuSetting::FigureBases, FigureBasesMode);
    }
    // 4. The objective track of the current force.
    if (AppMode == ModeDeploymentEditor && (CurrentForce == 0 || CurrentForce == 1))
        Radio(s, MenuSetting::ObjectiveTrack, ObjectiveTrackInUse[CurrentForce]);
    // 5. Possession, place names, formation highlight, grid.
    if (mapModes) {
        Radio(s, MenuSetting::Possession, PossessionView);
        Radio(s, MenuSetting::PlaceNames, PlaceNameView);
        Radio(s, MenuSetting::FormationHilight, FormationHilightView);
        Radio(s, MenuSetting::Grid, GridView);
    }
    // 6. Supply, movement paths, weather.
    if (AppMode == ModeGame) {
        Radio(s, MenuSetting::Supply, SupplyView);
        Radio(s, MenuSetting::MovementPaths, MovementPathView);
        Radio(s, MenuSetting::Weather, WeatherView);
    }
    // 7. Zoom, one group of six; the smallest view has no item.
    if (mapModes) Radio(s, MenuSetting::Zoom, ZoomMode);
    // 8. Text contrast and the intro.
    if (mapModes || AppMode == ModeEntryScreen) {
        Radio(s, MenuSetting::TextContrast, TextContrast);
        Radio(s, MenuSetting::Intro, NoIntroSwitch);
    }
    // 9. The game's commands that a PBEM game, an ended scenario or the standard rules close.
    if (AppMode == ModeGame) {
        Grey(s, {Command::NewScenario, Command::OpenScenario, Command::GoToEditor, Command::ComputerPlayer},
             IsPbemGame());
        if (ScenarioEnded == 1) Grey(s, {Command::EndScenario}, true);
        else if (ScenarioEnded == 0) Grey(s, {Command::EndScenario}, false);
        const bool standard = StandardRules != 0;
        Radio(s, MenuSetting::GameRules, standard ? 1 : 0);
        Grey(s,
             {Command::AdvancedOptions, Command::WeatherVisible, Command::WeatherInvisible, Command::SupplyInvisible,
              Command::SupplySources, Command::SupplyVisible, Command::WeatherBriefing, Command::TheaterOptions},
             standard);
    }
    return s;
}

void UpdateMenuStates(bool redrawPanelButtons, int32_t drawFlag) {
    CShellWindow& window = ShellWindow();
    if (window.HasMenu()) window.ApplyMenuStates(ComputeMenuStates());
    if (AppMode != ModeEntryScreen && AppMode != ModePlayback && redrawPanelButtons)
        MapViewServices().DrawControlPanelButtons(drawFlag);
}
