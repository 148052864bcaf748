// The View and Options handlers, the editors' prompts, the leave question and the close.
#include "shell/ViewSetters.h"

#include <string>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "core/Utf8.h"
#include "core/ZoomModes.h"
#include "engine/session/Playback.h"
#include "files/ScenarioChanges.h"
#include "files/ScenarioWriter.h"
#include "services/Files.h"
#include "services/MapView.h"
#include "services/Shell.h"
#include "services/Widgets.h"
#include "shell/Modes.h"
#include "shell/ShellState.h"
#include "shell/ShellWindow.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/SavedGameValues.h"
#include "state/ScenarioHeader.h"
#include "state/ScenarioValues.h"
#include "state/UndoSnapshot.h"

namespace {

void MenuStatesWithPanelButtons() {
    if (ShellWindow().HasMenu()) UpdateMenuStates(true, 0);
}

// The redraw of the table: long ones under the busy cursor with the banner.
void Redraw(SetterRedraw what, bool busy) {
    // Only the cursor is put back at the end of this function; no call here takes the banner down.
    if (busy) {
        SetBusyCursor(true);
        DrawWaitBanner(true);
    }
    // What is drawn last must also be presented last: the microview follows the map, so that case
    // ends with PresentAll, and the frame's bitmap is reloaded before the frame is drawn from it.
    switch (what) {
        case SetterRedraw::MapAndMicroview:
            RedrawMapAndPresent(0);
            DrawMicroview();
            PresentAll();
            break;
        case SetterRedraw::Map:
            RedrawMapAndPresent(0);
            break;
        case SetterRedraw::Frame:
            WidgetServices().ReloadFrameBitmap();
            DrawScreenFrame();
            PresentAll();
            break;
    }
    if (busy) SetBusyCursor(false);
}

// The common shape of the view setters.
void SetView(int32_t& option, int32_t value, SetterRedraw what, bool busy) {
    // The option refers to the global itself and is stored before the menu update and the redraw,
    // which get no value passed and so have to find the new one in place. An unchanged value costs
    // no redraw, so code that changes what lies behind an option must call Redraw itself, as
    // CopyObjectiveTrack does.
    if (option == value) return;
    option = value;
    MenuStatesWithPanelButtons();
    Redraw(what, busy);
}

void SetOption(int32_t& option, int32_t value) {
    if (option == value) return;
    option = value;
    MenuStatesWithPanelButtons();
}

std::string TextOf(int id) { return Text(id); }

}  // namespace

void SetWeatherView(int32_t value) { SetView(WeatherView, value, SetterRedraw::MapAndMicroview, true); }
void SetPlaceNameView(int32_t value) { SetView(PlaceNameView, value, SetterRedraw::Map, true); }
void SetGridView(int32_t value) { SetView(GridView, value, SetterRedraw::Map, true); }
void SetThreeWayViewOption(int32_t value) { SetView(ThreeWayViewSetting, value, SetterRedraw::Map, true); }
void SetSupplyView(int32_t value) { SetView(SupplyView, value, SetterRedraw::Map, true); }
void shell::SetPossessionView(int32_t value) { SetView(PossessionView, value, SetterRedraw::Map, true); }
void shell::SetUnitVisibility(int32_t value) { SetView(UnitVisibilityView, value, SetterRedraw::MapAndMicroview, false); }
void SetIconMode(int32_t value) { SetView(UnitIconMode, value, SetterRedraw::Map, false); }
void SetFigureBases(int32_t value) { SetView(FigureBasesMode, value, SetterRedraw::Map, false); }
void SetFormationHilight(int32_t value) { SetView(FormationHilightView, value, SetterRedraw::Map, false); }
void SetTextContrast(int32_t value) { SetView(TextContrast, value, SetterRedraw::Frame, true); }

void SelectObjectiveTrack(int32_t track) {
    // CurrentForce indexes the two-entry choice of tracks below, so any other value is turned away
    // first.
    if (CurrentForce != 0 && CurrentForce != 1) return;
    SetView(ObjectiveTrackInUse[CurrentForce], track, SetterRedraw::MapAndMicroview, true);
}

void SetGameRules(int32_t standard) {
    // The refusal comes before SetView's test for an unchanged value, so a PBEM game shows the box
    // even when the rules already in force are picked.
    if (IsPbemGame()) {
        ModalMessageBox(Text(TextId::PbemGame), Text(TextId::RulesCanNotBeChangedInPbemGames), {Text(TextId::Continue)});
        return;
    }
    SetView(StandardRules, standard, SetterRedraw::MapAndMicroview, true);
}

void CopyObjectiveTrack(int32_t track) {
    // Track 0 is the source, so it is refused as a target along with numbers past the last track.
    if (track < 1 || track >= ObjectiveTrackCount || (CurrentForce != 0 && CurrentForce != 1)) return;
    for (uint32_t f = 0; f < static_cast<uint32_t>(FormationsPerForce); ++f) {
        FormationRecord* formation = Formation(CurrentForce, f);
        if (formation) formation->tracks[track] = formation->tracks[0];
    }
    // The number of the shown track stays the same while its contents change, so SetSelectView's
    // kind of early return would skip the redraw; Redraw is called directly.
    if (track == ObjectiveTrackInUse[CurrentForce]) Redraw(SetterRedraw::Map, true);
}

void SetMapViewSize(int32_t mode, bool redraw, bool force, bool keepMouseHex) {
    // The comparison uses the mode as passed, before the range check. An out-of-range mode such as
    // 0 therefore gets past it without force and applies ZoomLarge2d, even when that is already
    // the current zoom.
    if (mode == ZoomMode && !force) return;
    if (mode < 1 || mode >= ZoomModeCount) mode = ZoomLarge2d;
    if (redraw) {
        SetBusyCursor(true);
        DrawWaitBanner(true);
    }
    ZoomMode = mode;
    // ApplyZoomMode is not told the mode, so ZoomMode has to be stored first. Keeping the hex
    // under the mouse counts only together with a redraw.
    MapViewServices().ApplyZoomMode(redraw, redraw && keepMouseHex);
    MenuStatesWithPanelButtons();
    if (redraw) SetBusyCursor(false);
}

void SetIntroCinematic(int32_t noIntro) { SetOption(NoIntroSwitch, noIntro); }
void SetSoundEffects(int32_t state) { SetOption(SoundEffectsState, state); }
void SetMovementPathView(int32_t value) { SetOption(MovementPathView, value); }

void SetMusicMode(int32_t mode) {
    // SetOption does not report whether it changed anything, so the test is made here too;
    // otherwise MusicModeChanged would also be called for the mode already set.
    if (MusicMode == mode) return;
    SetOption(MusicMode, mode);
    ShellServices().MusicModeChanged(mode);
}

void FirstForcePrompt() {
    std::string names[2];
    for (int force = 0; force < 2; ++force) {
        std::string name(ForceName(force).c_str());
        // The limit is 16 characters, not bytes: Utf8Offset turns the count into a byte offset, so
        // a multi-byte character is not cut in half.
        name.resize(Utf8Offset(name.c_str(), 16));
        if (static_cast<int32_t>(ScenarioHeader.firstForce) == force) {
            // The mark takes the 16th character's place in a name that long.
            name.resize(Utf8Offset(name.c_str(), 15));
            name += '*';
        }
        names[force] = name;
    }
    const int choice = ModalMessageBox(Text(TextId::FirstForce), Text(TextId::WhichForceShouldMoveFirst),
                                       {names[0].c_str(), names[1].c_str()});
    // Buttons count from 1 and forces from 0, so button 2 stores force 1. Any other result leaves
    // the first force as it was.
    if (choice == 1 || choice == 2) ScenarioHeader.firstForce = static_cast<uint32_t>(choice - 1);
}

void IconTintPrompt() {
    std::string f0(ForceName(0).c_str()), f1(ForceName(1).c_str());
    const int force = ModalMessageBox(Text(TextId::IconTints), Text(TextId::SetIconTintsForWhichForce),
                                      {f0.c_str(), f1.c_str(), Text(TextId::Cancel)});
    if (force != 1 && force != 2) return;
    const char* tints[4] = {Text(TextId::Gray), Text(TextId::Olive), Text(TextId::Tan), Text(TextId::Yellow)};
    std::string labels[4];
    // The star marks the tint the force has now. Tints are stored as 0 to 3 in the order of the
    // labels, so button 3, Tan, is stored as 2 below.
    for (int i = 0; i < 4; ++i) labels[i] = std::string(tints[i]) + (ForceIconTint[force - 1] == i ? " *" : "");
    const int tint = ModalMessageBox(force == 1 ? f0.c_str() : f1.c_str(), Text(TextId::UseWhich3dIconTintForThisForce),
                                     {labels[0].c_str(), labels[1].c_str(), labels[2].c_str(), labels[3].c_str()});
    if (tint >= 1 && tint <= 4) ForceIconTint[force - 1] = tint - 1;
}

void ClearObjectivesPrompt() {
    if (ModalMessageBox(Text(TextId::ClearObjectives), Text(TextId::SetAllObjectiveValuesTo0), {Text(TextId::Yes), Text(TextId::No)}) != 1) return;
    // Only track 0 is cleared; the values in the other tracks stay until CopyObjectiveTrack copies
    // track 0 over them.
    for (int force = 0; force < 2; ++force)
        for (uint32_t f = 0; f < static_cast<uint32_t>(FormationsPerForce); ++f)
            if (FormationRecord* formation = Formation(force, f))
                for (ObjectivePoint& p : formation->tracks[0].points) p.value = 0;
    // MapMaxX and MapMaxY are the last valid indices, hence the inclusive bounds.
    for (int32_t x = 0; x <= MapMaxX; ++x)
        for (int32_t y = 0; y <= MapMaxY; ++y)
            if (IsHexOnGrid(x, y)) Hex(x, y).VictoryPoints = 0;
}

int32_t ConfirmLeaveScenario(int32_t reason) {
    // With the PBEM turn saved or the scenario ended, leaving goes ahead without a question,
    // whatever the reason.
    if (PbemTurnSaved || ScenarioEnded) return 1;
    const bool pbem = IsPbemGame();
    if (pbem && reason == LeaveNewScenario) return 0;
    // These texts serve LeaveNewScenario and any reason the switch does not name.
    int title = TextId::NewScenario_1151, save = TextId::SaveAndOpen, go = TextId::Open_1158;
    switch (reason) {
        case LeaveClose: title = TextId::CloseGame, save = TextId::SaveAndClose, go = TextId::Close; break;
        case LeaveToGame: title = TextId::GoToGame, save = TextId::SaveAndGo, go = TextId::Go; break;
        case LeaveToEditor:
            // Going to the editor asks only when the game is the current or the previous mode;
            // between editors it goes straight on.
            if (PreviousAppMode != ModeGame && AppMode != ModeGame) return 1;
            title = TextId::GoToEditor, save = TextId::SaveAndGo, go = TextId::Go;
            break;
        default: break;
    }
    std::string third = TextOf(go);
    // Once ClosingFlag is set, the third button is offered in a PBEM game as well.
    const bool pbemClose = pbem && reason == LeaveClose && !ClosingFlag;
    // The box shows no button for an empty label: closing a PBEM game offers no way out unsaved.
    if (pbemClose) third.clear();
    // Outside the game there is something to lose only when an editor changed the scenario since it
    // was read or saved, undoable or not.
    const bool editing = AppMode >= ModeScenarioEditor && AppMode <= ModeDeploymentEditor;
    // A valid undo snapshot brings up the question in any mode, and the game mode asks even
    // without one. The editors also ask when the scenario differs from its last save; playback
    // without a snapshot leaves at once.
    if (!UndoSnapshotValid && AppMode != ModeGame && !(editing && ScenarioChangedSinceSave())) return 1;
    const std::string titleText = TextOf(title), question = TextOf(TextId::WhatWouldYouLikeToDo), saveText = TextOf(save);
    // The result is the button's place: 1 cancel, 2 save, 3 leave unsaved. Anything but a
    // successful save or a third button that is really there keeps the scenario open.
    const int choice = ModalMessageBox(titleText.c_str(), question.c_str(), {Text(TextId::Cancel), saveText.c_str(), third.c_str()});
    if (choice == 2) {
        // A game in progress is saved as a game: in the viewer, the game as loaded, not its board.
        // The other modes edit a scenario, which is saved as one.
        if (AppMode == ModePlayback) {
            // The viewer holds the opponent's turn as received: saved, it reopens as that turn.
            const CSavedGameKeepsExchange asTheTurn;
            // The scope object above lives until this return has its result, so it covers the
            // whole save.
            return SaveGameFromPlayback() != 0 ? 1 : 0;
        }
        return FileServices().SaveGameCommand(AppMode == ModeGame ? 1 : 0) != 0 ? 1 : 0;
    }
    // The third button: absent when closing a PBEM game, so the honesty check that would follow
    // it there is never reached.
    return choice == 3 && !third.empty() ? 1 : 0;
}

int32_t LeavePrompt() { return ConfirmLeaveScenario(LeaveNewScenario); }

void RequestClose() {
    // Nothing is ended or written before the answer, so a cancel or a failed save leaves the
    // program running as it was.
    if (!ConfirmLeaveScenario(LeaveClose)) return;
    ShellWindow().EndScreenLoops();
    // Closing from playback skips both the settings file and ClosingFlag. Elsewhere the flag is
    // set only after the question, which reads it to decide on the third button.
    if (AppMode != ModePlayback) {
        WriteSettingsFile();
        if (IsPbemGame()) ClosingFlag = 1;
    }
    ShellWindow().EndProgram();
}
