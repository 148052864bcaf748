// The menu command table of the main window.
#include "shell/MenuCommands.h"

#include <array>
#include <cstdio>
#include <string>

#include "core/CommandIds.h"
#include "core/DataFolders.h"
#include "core/LanguageSwitch.h"
#include "core/ProgramState.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/editing/OwnershipCommands.h"
#include "engine/editing/UndoCommands.h"
#include "engine/mapclicks/ControlPanelActions.h"
#include "engine/mapclicks/DeploymentClicks.h"
#include "engine/session/GameType.h"
#include "engine/turn/TurnSequence.h"
#include "files/FileCommands.h"
#include "files/ScenarioChanges.h"
#include "files/ScenarioFileNames.h"
#include "files/XmlFileCommands.h"
#include "opponent/PlayerSelection.h"
#include "services/Editors.h"
#include "services/MapView.h"
#include "services/Reports.h"
#include "services/Shell.h"
#include "services/Widgets.h"
#include "shell/HelpManual.h"
#include "shell/MenuChoices.h"
#include "shell/Modes.h"
#include "shell/ShellState.h"
#include "shell/ShellWindow.h"
#include "shell/ViewSetters.h"
#include "state/ForceDeployment.h"
#include "engine/editing/ForceEditorCommands.h"
#include "state/Formations.h"
#include "engine/editing/MapEdits.h"
#include "engine/editing/MapMargins.h"
#include "state/MapReset.h"
#include "files/ScenarioDefaults.h"
#include "state/SavedGameValues.h"
#include "state/ScenarioHeader.h"
#include "state/ScenarioValues.h"
#include "state/UndoSnapshot.h"
#include "engine/editing/UnitReportPanel.h"

namespace {

const char* const OpeningScenario = Text(TextId::OpeningScenarioPleaseWait);

void Hover() { ShellServices().UpdateHoverHelp(); }

// A screen of a later room, then the hover help (the screen drew over the help line).
template <void (CReportServices::*Open)()>
void Report(int32_t) {
    (ReportServices().*Open)();
    Hover();
}

// The two-step order-of-battle check: quietly first, then with its own prompt, which redraws.
bool OrderOfBattleReady(const char* refusedTitle) {
    // The prompting check runs only when the quiet one fails, so a complete order of battle costs
    // the player no dialog and no redraw. A false result comes after the refusal box has been
    // shown, so callers just stop.
    if (CheckForcesComplete(false)) return true;
    if (CheckForcesComplete(true)) {
        RedrawMapAndPresent(0);
        return true;
    }
    ModalMessageBox(refusedTitle, Text(TextId::TheOrderOfBattleIsNotFullyDefined), {Text(TextId::Continue)});
    return false;
}

// The window is blackened before the file is chosen, so when the load fails or is cancelled the
// frame has to be drawn and shown again. The game mode is entered only with a scenario loaded, and
// before play begins.
void GoToGame(int32_t) {
    if (!ConfirmLeaveScenario(LeaveToGame)) return;
    ShellWindow().FillClientBlack();
    if (!LoadGameFileCommand(2)) {
        DrawScreenFrame();
        PresentAll();
        return;
    }
    DrawWaitBanner(true);
    SetBusyCursor(true);
    EnterGameMode();
    BeginGamePlay();
    SetBusyCursor(false);
}

void GoToEditor(int32_t) {
    // Coming from the force or deployment editor leaves the graphics folders as they are; from any
    // other mode they are set before the editor is entered.
    if (AppMode != ModeForceEditor && AppMode != ModeDeploymentEditor) SetGraphicsFolders("");
    EnterEditorMode();
}

// The same item does two things: in the game it opens a scenario file and starts play, elsewhere
// it resets the scenario to its defaults.
void NewScenario(int32_t) {
    if (!LeavePrompt()) return;
    if (AppMode == ModeGame) {
        // Play begins only with a scenario opened: a cancelled or failed open leaves the game.
        if (!LoadGameFileCommand(2)) return;
        ShowHelpLine(OpeningScenario, FontSmall, 0, HelpLineUpper);
        BeginGamePlay();
        if (ShellWindow().HasMenu()) UpdateMenuStates(true, 0);
        return;
    }
    ResetScenarioDefaults();
    // The fresh defaults become the state a later close compares with, so leaving at once does not
    // count as a change. The undo snapshot belonged to the scenario just replaced and is dropped.
    NoteScenarioSaved();
    UndoSnapshotValid = 0;
    DrawScreenFrame();
    PresentAll();
    FormatClipped(ScenarioFileTitle, sizeof ScenarioFileTitle, "%s", "New Scenario.SCE");
}

// Loads with 1 and resumes in the game, or with 0 and begins play in the editor. Either way the
// leave prompt comes first, and refusing it changes nothing.
void OpenCommand(int32_t) {
    if (!LeavePrompt()) return;
    if (AppMode == ModeGame) {
        if (LoadGameFileCommand(1)) {
            ShowHelpLine(OpeningScenario, FontSmall, 0, HelpLineUpper);
            if (ShellWindow().HasMenu()) UpdateMenuStates(true, 0);
            ResumeLoadedGame();
        } else if (IsPbemGame()) {
            // In a PBEM game, a load that does not succeed ends the program rather than going back
            // to play. The flag is set before EndProgram is called.
            ClosingFlag = 1;
            ShellWindow().EndProgram();
        }
        return;
    }
    SetGraphicsFolders("");
    // The editor is entered before the file is loaded, so a cancelled load still leaves the user
    // in the editor.
    if (!EnterEditorMode()) return;
    if (!LoadGameFileCommand(0)) return;
    ShowHelpLine(OpeningScenario, FontSmall, 0, HelpLineUpper);
    BeginGamePlay();
    // The scenario as opened and made ready is what a close compares with.
    NoteScenarioSaved();
}

// Outside the game this is an ordinary save. In a PBEM game a successful save also finishes the
// session, while a cancelled or failed one leaves the game running.
void SaveAs(int32_t) {
    if (AppMode != ModeGame) {
        SaveGameFileCommand(0);
        return;
    }
    if (SaveGameFileCommand(1) && IsPbemGame()) {
        // The turn is marked as saved before the close is posted, so the mark is already there
        // when the message is handled.
        PbemTurnSaved = 1;
        ShellWindow().PostMessage(ShellClose, 0, 0);
    }
}

void Undo(int32_t) {
    UndoLastAction(true);
    Hover();
}

void Events(int32_t) {
    if (OrderOfBattleReady(Text(TextId::CantSetEvents))) EditorServices().OpenSetEvents();
}

void Inventory(int32_t) {
    if (OrderOfBattleReady(Text(TextId::NoReplacements))) Report<&CReportServices::OpenInventoryScreen>(0);
}

// The flags are set before the message goes out, because it is handled later and must find the
// scenario already ended. The undo snapshot is dropped so that no undo can reach back past the
// end.
void EndScenario(int32_t) {
    if (!ConfirmEndScenario()) return;
    UndoSnapshotValid = 0;
    ScenarioEnded = 1;
    HeadRecord.pbemTurnFlag = 0;
    ShellWindow().PostMessage(ShellEndOfScenario, 0, 0);
}

// The window title is the scenario's title without its version suffix, then a dash and the
// caption; FormatClipped is given the buffer's size to keep a long one within it.
void ScenarioBriefing(int32_t) {
    char title[600];
    FormatClipped(title, sizeof title, "%s - %s", StripVersionSuffix(ScenarioHeader.title).c_str(),
                  Text(TextId::ScenarioBriefing));
    ReportServices().OpenScenarioBriefing(title);
    Hover();
}

void AttritionDividerEntry(int32_t) {
    // The current value goes in and the result is stored straight back, so the box's return value
    // is the new setting in every case.
    AttritionDivider = NumberEntryBox(AttritionDivider, Text(TextId::AttritionDivider), Text(TextId::Default10Min1Max100), 1, 100);
}

void Help(int32_t) { OpenHelpManual(); }

// An item that chooses a setting's value: the setting's setter with it.
void Choose(int32_t id) {
    const MenuChoice* c = MenuChoiceOf(id);
    // Only ids from the choices table are expected here; another one does nothing.
    if (!c) return;
    const int32_t v = c->value;
    // There is no default case, so a compiler that checks enum switches can point out a setting
    // added without its setter.
    switch (c->setting) {
        case MenuSetting::Music: SetMusicMode(v); return;
        case MenuSetting::SoundEffects: SetSoundEffects(v); return;
        case MenuSetting::UnitIcons: SetIconMode(v); return;
        case MenuSetting::UnitVisibility: shell::SetUnitVisibility(v); return;
        case MenuSetting::FigureBases: SetFigureBases(v); return;
        case MenuSetting::ObjectiveTrack: SelectObjectiveTrack(v); return;
        case MenuSetting::Possession: shell::SetPossessionView(v); return;
        case MenuSetting::PlaceNames: SetPlaceNameView(v); return;
        case MenuSetting::FormationHilight: SetFormationHilight(v); return;
        case MenuSetting::Grid: SetGridView(v); return;
        case MenuSetting::Supply: SetSupplyView(v); return;
        case MenuSetting::MovementPaths: SetMovementPathView(v); return;
        case MenuSetting::Weather: SetWeatherView(v); return;
        case MenuSetting::Zoom: SetMapViewSize(v, true, false, false); return;
        case MenuSetting::TextContrast: SetTextContrast(v); return;
        case MenuSetting::Intro: SetIntroCinematic(v); return;
        case MenuSetting::GameRules: SetGameRules(v); return;
        case MenuSetting::ThreeWayView: SetThreeWayViewOption(v); return;
        case MenuSetting::AutoContouring: SetAutoContouring(v); return;
    }
}

// Works out the side from the id alone. This needs the increase ids and the clip ids each to run
// without gaps in the same order of sides, with the clip group higher: ClipTopMargin + 2 gives
// side 2 with clip true, IncreaseTopMargin + 2 gives side 2 with clip false.
void Margin(int32_t id) {
    const bool clip = id >= Command::ClipTopMargin;
    const int32_t side = (id - (clip ? Command::ClipTopMargin : Command::IncreaseTopMargin));
    AdjustMapMargin(side, clip);
}

// The force editor's items; the formation and unit-file commands only with no divided unit.
void ForceEditorItem(int32_t id) {
    // The check is made only for these three ids, since it stands after them in the condition; the
    // other items run without it.
    if ((id == Command::CopyFormation || id == Command::CutFormation || id == Command::OpenUnit) && !RequireNoDividedUnits(true)) return;
    RunForceEditorMenuCommand(id);
}

// One numeric value of a force: its menu item, the texts and limits of its entry box, and a
// function that finds where the value is stored. Through that pointer one handler can both read
// and write values kept in different arrays.
struct ForceValue {
    int32_t id;
    const char* title;
    const char* hint;
    int32_t low, high;
    int32_t* (*value)(int force);
};

// These return the address of the value for one force and do not check the index; ForceValueEntry
// lets through only 0 and 1.
int32_t* Proficiency(int f) { return &ForceRecords[f].proficiency; }
int32_t* Supply(int f) { return &ForceRecords[f].supplyLevel; }
int32_t* Guided(int f) { return &ForceGuidedWeaponsLevel[f]; }
int32_t* Refuel(int f) { return &RangeFactor[f]; }
int32_t* Nbc(int f) { return &ForceNbcLevel[f]; }
int32_t* Night(int f) { return &NightCapabilityPercent[f]; }
int32_t* Electronic(int f) { return &ForceElectronicSupport[f]; }
int32_t* Bias(int f) { return &MovePercent[f]; }
int32_t* Pestilence(int f) { return &PestilenceLevel[f]; }
int32_t* Communication(int f) { return &ForceCommunicationLevel[f]; }
int32_t* LossIntolerance(int f) { return &LossVictoryWeight[f]; }

// A new value needs just an accessor and a line here, as BuildTable gives each id in the table its
// handler. The limits differ from line to line: the movement bias runs from 50 to 150, and
// pestilence may be 0.
const ForceValue ForceValues[] = {
    {Command::ForceProficiency, Text(TextId::ForceProficiency), Text(TextId::PleaseEnterAForceProficiency1100), 1, 100, Proficiency},
    {Command::ForceSupplyStockpile, Text(TextId::ForceSupplyStockpile), Text(TextId::PleaseEnterAForceSupplyStockpileLevel1), 1, 100, Supply},
    {Command::ForceGuidedWeapons, Text(TextId::ForceGuidedWeapons), Text(TextId::PleaseEnterAForceGuidedWeaponsLevel1), 1, 999, Guided},
    {Command::ForceAirRefuelingRange, Text(TextId::ForceAirRefuelingRangeMultiplier), Text(TextId::PleaseEnterAForceAirRefuelingRangeMultiplier), 1,
     10, Refuel},
    {Command::ForceNbcProficiency, Text(TextId::ForceNbcCombatProficiency), Text(TextId::PleaseEnterAForceNbcProficiencyLevel1), 1, 100, Nbc},
    {Command::ForceNightProficiency, Text(TextId::ForceNightCombatProficiency), Text(TextId::PleaseEnterAForceNightCombatProficiencyLevel), 1, 100,
     Night},
    {Command::ForceElectronicSupport, Text(TextId::ForceElectronicSupportLevel), Text(TextId::PleaseEnterAForceElectronicSupportLevel1), 1, 100,
     Electronic},
    {Command::ForceMovementBias, Text(TextId::ForceMovementBias), Text(TextId::PleaseEnterAForceMoveBias50), 50, 150, Bias},
    {Command::ForcePestilence, Text(TextId::ForcePestilence), Text(TextId::PleaseEnterAForcePestilenceLevel0), 0, 50, Pestilence},
    {Command::ForceCommunication, Text(TextId::ForceCommunication), Text(TextId::PleaseEnterAForceCommunicationLevel25), 25, 100, Communication},
    {Command::ForceLossIntolerance, Text(TextId::ForceLossIntolerance), Text(TextId::PleaseEnterAForceLossIntolerance10), 10, 999, LossIntolerance},
};

// Looks the id up again because the handler is shared by the whole table. With force 1 current,
// ForceMovementBias edits MovePercent[1] with the limits 50 and 150. When no single force is
// current, nothing opens.
void ForceValueEntry(int32_t id) {
    if (CurrentForce != 0 && CurrentForce != 1) return;
    for (const ForceValue& v : ForceValues) {
        if (v.id != id) continue;
        // The address is taken before the box opens, so the answer goes to the force that was
        // current at that moment.
        int32_t* value = v.value(CurrentForce);
        *value = NumberEntryBox(*value, v.title, v.hint, v.low, v.high);
        return;
    }
}

using Table = std::array<CommandHandler, CommandTableSize>;

// FirstTableCommand is slot 0. The index is not checked, so an id outside the table would write
// past the array. A later call for the same id replaces the earlier handler.
void Set(Table& t, int32_t id, CommandHandler h) { t[static_cast<size_t>(id - FirstTableCommand)] = h; }
// Both ends are included.
void SetRange(Table& t, int32_t first, int32_t last, CommandHandler h) {
    for (int32_t id = first; id <= last; ++id) Set(t, id, h);
}

// Wraps a statement as a handler that ignores its id. The body may hold a comma only inside
// parentheses, because the preprocessor would take any other as the start of a second argument.
#define VD_CALL(body) [](int32_t) { body; }

bool IsNamedCommand(int32_t id) {
    for (const NamedCommand& c : NamedCommands)
        if (c.id == id) return true;
    return false;
}

// The order of the steps matters, since the last entry for an id wins. The wide ranges come first,
// then the single items that lie among them, and last the slots that must be empty. A single item
// moved above its range would lose its handler. Ids that are never set keep the null handler the
// table starts with.
Table BuildTable() {
    Table t{};
    for (const MenuChoice& c : MenuChoices()) Set(t, c.command, Choose);
    Set(t, Command::GoToGame, GoToGame);
    Set(t, Command::GoToEditor, GoToEditor);
    Set(t, Command::About, VD_CALL(ShellServices().ShowAboutBox()));
    Set(t, Command::NewScenario, NewScenario);
    Set(t, Command::OpenScenario, OpenCommand);
    Set(t, Command::Close, VD_CALL(RequestClose()));
    Set(t, Command::SaveAs, SaveAs);
    Set(t, Command::Undo, Undo);
    Set(t, Command::SetMapBoundaries, VD_CALL(ChangeMapBoundaries()));
    Set(t, Command::Environment, VD_CALL(ReportServices().OpenSetEnvironment()));
    Set(t, Command::Forces, VD_CALL(EnterForceEditorFromMenu()));
    Set(t, Command::Deployment, VD_CALL(EnterDeploymentFromMenu()));
    Set(t, Command::RandomizeMap, VD_CALL(MapViewServices().RandomizeMap()));
    // When the map view does not deal with the command itself, the map is cleared and redrawn
    // here.
    Set(t, Command::ClearMap, VD_CALL(if (!MapViewServices().ClearMapCommand()) {
        ClearMap();
        RedrawMapAndPresent(0);
    }));
    Set(t, Command::DumpScenarioAs, VD_CALL(SaveDumpCommand()));
    Set(t, Command::RemoveAllUnits, VD_CALL(RemoveAllUnits()));
    Set(t, Command::Calendar, VD_CALL(EditorServices().OpenCalendar()));
    Set(t, Command::Events, Events);
    Set(t, Command::AutomaticOwnership, VD_CALL(AutoAssignOwnership()));
    Set(t, Command::ScenarioProperties, VD_CALL(EditorServices().OpenScenarioProperties()));
    Set(t, Command::Replacements, Inventory);
    Set(t, Command::HelpTopics, Help);
    // Each Report instance is a function of its own with the screen built in, so it fits the table
    // without a wrapper.
    Set(t, Command::SituationBriefing, Report<&CReportServices::OpenSituationBriefing>);
    Set(t, Command::RecentNews, Report<&CReportServices::OpenNewsSummary>);
    Set(t, Command::WeatherBriefing, Report<&CReportServices::OpenWeatherBriefing>);
    Set(t, Command::ExpectedReinforcements, Report<&CReportServices::OpenExpectedReinforcements>);
    Set(t, Command::AirBriefing, Report<&CReportServices::OpenAirBriefing>);
    Set(t, Command::EndScenario, EndScenario);
    Set(t, Command::ComputerPlayer, VD_CALL(ChooseComputerPlayer()));
    Set(t, Command::ScenarioBriefing, ScenarioBriefing);
    Set(t, Command::FirstForce, VD_CALL(FirstForcePrompt()));
    Set(t, Command::AttritionDivider, AttritionDividerEntry);
    // The force editor's items, then the scenario editor's among them.
    SetRange(t, Command::ForceUnitRename, Command::UnitEquipmentSet, ForceEditorItem);
    Set(t, Command::OpenUnit, ForceEditorItem);
    Set(t, Command::ForceUnitRecolor, ForceEditorItem);
    Set(t, Command::FormationUnitRecolor, ForceEditorItem);
    SetRange(t, Command::IncreaseTopMargin, Command::ClipLeftMargin, Margin);
    Set(t, Command::SaveOobAs, VD_CALL(SaveOobFileCommand()));
    Set(t, Command::OpenOob, VD_CALL(OpenOobFileCommand()));
    Set(t, Command::SaveMapAs, VD_CALL(SaveMapFileCommand()));
    Set(t, Command::OpenMap, VD_CALL(OpenMapFileCommand()));
    // The dialog gets the text's position in the range: ScenarioBriefingText gives 0, the next id
    // 1. The lambda works from the id it is called with, because a handler cannot capture the
    // loop's variable.
    for (int32_t id = Command::ScenarioBriefingText; id <= Command::DrawBriefing; ++id)
        Set(t, id, [](int32_t which) {
            EditorServices().OpenBriefingTextDialog(which - Command::ScenarioBriefingText);
            Hover();
        });
    Set(t, Command::DefaultForce1Replacements, VD_CALL(ReportServices().PromptDefaultReplacements(0)));
    Set(t, Command::DefaultForce2Replacements, VD_CALL(ReportServices().PromptDefaultReplacements(1)));
    Set(t, Command::SaveUnitAs, VD_CALL(SaveUnitFileCommand()));
    Set(t, Command::MicroviewIcons, VD_CALL(MapViewServices().ChooseMicroviewIconForce()));
    Set(t, Command::AirUnits, Report<&CReportServices::OpenAirUnitReport>);
    Set(t, Command::RecentReinforcements, Report<&CReportServices::OpenRecentReinforcements>);
    Set(t, Command::CreateMapImage, VD_CALL(ExportMapBitmapCommand()));
    Set(t, Command::EndTurn, VD_CALL(EndTurnCommand()));
    Set(t, Command::IconTint, VD_CALL(IconTintPrompt()));
    // The argument is 0 only in game mode with a PBEM game; in every other case it is 1.
    Set(t, Command::AdvancedOptions, VD_CALL(ShellServices().RunAdvancedOptions(AppMode == ModeGame && IsPbemGame() ? 0 : 1)));
    Set(t, Command::OrderOfBattle, Report<&CReportServices::OpenAllUnitsReport>);
    for (const ForceValue& v : ForceValues) Set(t, v.id, ForceValueEntry);
    Set(t, Command::TheaterOptions, Report<&CReportServices::OpenTheaterOptions>);
    Set(t, Command::ReplacementPriorities, VD_CALL(ReportServices().OpenReplacementPriorities()));
    // The tracks are counted from 0, as in the objective track choices, so track 2 is 1 and track
    // 3 is 2.
    Set(t, Command::CopyTrack1ToTrack2, VD_CALL(CopyObjectiveTrack(1)));
    Set(t, Command::CopyTrack1ToTrack3, VD_CALL(CopyObjectiveTrack(2)));
    Set(t, Command::ClearObjectiveValues, VD_CALL(ClearObjectivesPrompt()));
    Set(t, Command::ChooseLanguage, VD_CALL(ChooseLanguage()));
    Set(t, Command::SaveXmlMapAs, VD_CALL(SaveXmlMapCommand()));
    Set(t, Command::OpenXmlMap, VD_CALL(OpenXmlMapCommand()));
    // Ids of the force editor's range that no item carries (none has a name), and the playback
    // items that the playback screen reads in its own loop.
    for (int32_t id = Command::ForceUnitRename; id <= Command::UnitEquipmentSet; ++id)
        if (!IsNamedCommand(id)) Set(t, id, nullptr);
    SetRange(t, Command::PlaybackRewind, Command::PlaybackPlay, nullptr);
    return t;
}

#undef VD_CALL

// The table is built at the first lookup and kept unchanged for the rest of the run.
const Table& CommandTable() {
    static const Table table = BuildTable();
    return table;
}

// The title screen's two commands: a saved game or a PBEM turn file from the title screen, and the game.
void OpenFromTitle(int32_t kind) {
    // The mode changes only after a successful load, so a cancelled one stays on the title screen.
    if (!LoadGameFileCommand(kind)) return;
    EnterGameMode();
    ResumeLoadedGame();
}

}  // namespace

// Null means either an id outside the table or a slot left empty; callers cannot tell the two
// apart and need not.
CommandHandler CommandHandlerFor(int32_t id) {
    if (id < FirstTableCommand || id > LastTableCommand) return nullptr;
    return CommandTable()[static_cast<size_t>(id - FirstTableCommand)];
}

void RunMenuCommand(int32_t id) {
    // A command without a handler is ignored silently.
    if (CommandHandler h = CommandHandlerFor(id)) h(id);
}

// The commands named here are taken before the table is asked, so their cases win over any table
// entry. Everything else goes on to RunMenuCommand, which makes this the wider of the two entry
// points.
void RunWindowCommand(int32_t id) {
    switch (id) {
        case Command::OpenSavedGameFromTitle: OpenFromTitle(1); return;
        case Command::OpenPbemFileFromTitle: OpenFromTitle(3); return;
        case Command::Exit: RequestClose(); return;
        case Command::MaxRoundsPerBattle:
            MaxRoundsPerBattle = NumberEntryBox(MaxRoundsPerBattle, Text(TextId::MaxRdsPerBattle), Text(TextId::Default99Min1Max99), 1, 99);
            return;
        default: RunMenuCommand(id); return;
    }
}
