// The menu command table of the main window.
#include "shell/MenuCommands.h"

#include <array>
#include <cstdio>
#include <string>

#include "core/DataFolders.h"
#include "core/LanguageSwitch.h"
#include "core/ProgramState.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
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
#include "shell/Modes.h"
#include "shell/ShellState.h"
#include "shell/ShellWindow.h"
#include "shell/ViewSetters.h"
#include "state/ForceDeployment.h"
#include "state/ForceEditorCommands.h"
#include "state/Formations.h"
#include "state/MapEdits.h"
#include "state/MapMargins.h"
#include "state/MapReset.h"
#include "state/NewScenario.h"
#include "state/Ownership.h"
#include "state/SavedGameValues.h"
#include "state/ScenarioHeader.h"
#include "state/ScenarioValues.h"
#include "state/UndoSnapshot.h"
#include "state/UnitReportPanel.h"

namespace {

const char* const OpeningScenario = Text(TextId::OpeningScenarioPleaseWait);
constexpr const char* HelpManual = "vardane xv help.html";

void Hover() { ShellServices().UpdateHoverHelp(); }

// A screen of a later room, then the hover help (the screen drew over the help line).
template <void (CReportServices::*Open)()>
void Report(int32_t) {
    (ReportServices().*Open)();
    Hover();
}

// The two-step order-of-battle check: quietly first, then with its own prompt, which redraws.
bool OrderOfBattleReady(const char* refusedTitle) {
    if (CheckForcesComplete(false)) return true;
    if (CheckForcesComplete(true)) {
        RedrawMapAndPresent(0);
        return true;
    }
    ModalMessageBox(refusedTitle, Text(TextId::TheOrderOfBattleIsNotFullyDefined), {Text(TextId::Continue)});
    return false;
}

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
    if (AppMode != ModeForceEditor && AppMode != ModeDeploymentEditor) SetGraphicsFolders("");
    EnterEditorMode();
}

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
    NoteScenarioSaved();
    UndoSnapshotValid = 0;
    DrawScreenFrame();
    PresentAll();
    std::snprintf(ScenarioFileTitle, sizeof ScenarioFileTitle, "%s", "New Scenario.SCE");
}

void OpenCommand(int32_t) {
    if (!LeavePrompt()) return;
    if (AppMode == ModeGame) {
        if (LoadGameFileCommand(1)) {
            ShowHelpLine(OpeningScenario, FontSmall, 0, HelpLineUpper);
            if (ShellWindow().HasMenu()) UpdateMenuStates(true, 0);
            ResumeLoadedGame();
        } else if (IsPbemGame()) {
            ClosingFlag = 1;
            ShellWindow().PostMessage(ShellDestroy, 0, 0);
        }
        return;
    }
    SetGraphicsFolders("");
    if (!EnterEditorMode()) return;
    if (!LoadGameFileCommand(0)) return;
    ShowHelpLine(OpeningScenario, FontSmall, 0, HelpLineUpper);
    BeginGamePlay();
    // The scenario as opened and made ready is what a close compares with.
    NoteScenarioSaved();
}

void SaveAs(int32_t) {
    if (AppMode != ModeGame) {
        SaveGameFileCommand(0);
        return;
    }
    if (SaveGameFileCommand(1) && IsPbemGame()) {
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

void EndScenario(int32_t) {
    if (!ConfirmEndScenario()) return;
    UndoSnapshotValid = 0;
    ScenarioEnded = 1;
    HeadRecord.pbemTurnFlag = 0;
    ShellWindow().PostMessage(ShellEndOfScenario, 0, 0);
}

void ScenarioBriefing(int32_t) {
    char title[600];
    std::snprintf(title, sizeof title, "%s - %s", StripVersionSuffix(ScenarioHeader.title).c_str(),
                  Text(TextId::ScenarioBriefing));
    ReportServices().OpenScenarioBriefing(title);
    Hover();
}

void AttritionDividerEntry(int32_t) {
    AttritionDivider = NumberEntryBox(AttritionDivider, Text(TextId::AttritionDivider), Text(TextId::Default10Min1Max100), 1, 100);
}

void Help(int32_t) { OpenDocument(DataFolderPath(HelpManual).c_str()); }

void Zoom(int32_t id) {
    int32_t mode = 0;
    switch (id) {
        case 40063: mode = 5; break;
        case 40064: mode = 0; break;
        case 40065: mode = 1; break;
        case 40240: mode = 4; break;
        case 40066: mode = 2; break;
        case 40067: mode = 3; break;
        default: return;
    }
    SetMapViewSize(mode, true, false, false);
}

void Margin(int32_t id) {
    const bool clip = id >= 40107;
    const int32_t side = (id - (clip ? 40107 : 40103));
    AdjustMapMargin(side, clip);
}

// The force editor's items; the formation and unit-file commands only with no divided unit.
void ForceEditorItem(int32_t id) {
    if ((id == 40118 || id == 40124 || id == 40190) && !RequireNoDividedUnits(true)) return;
    RunForceEditorMenuCommand(id);
}

struct ForceValue {
    int32_t id;
    const char* title;
    const char* hint;
    int32_t low, high;
    int32_t* (*value)(int force);
};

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

const ForceValue ForceValues[] = {
    {40216, Text(TextId::ForceProficiency), Text(TextId::PleaseEnterAForceProficiency1100), 1, 100, Proficiency},
    {40217, Text(TextId::ForceSupplyStockpile), Text(TextId::PleaseEnterAForceSupplyStockpileLevel1), 1, 100, Supply},
    {40218, Text(TextId::ForceGuidedWeapons), Text(TextId::PleaseEnterAForceGuidedWeaponsLevel1), 1, 999, Guided},
    {40219, Text(TextId::ForceAirRefuelingRangeMultiplier), Text(TextId::PleaseEnterAForceAirRefuelingRangeMultiplier), 1,
     10, Refuel},
    {40220, Text(TextId::ForceNbcCombatProficiency), Text(TextId::PleaseEnterAForceNbcProficiencyLevel1), 1, 100, Nbc},
    {40221, Text(TextId::ForceNightCombatProficiency), Text(TextId::PleaseEnterAForceNightCombatProficiencyLevel), 1, 100,
     Night},
    {40222, Text(TextId::ForceElectronicSupportLevel), Text(TextId::PleaseEnterAForceElectronicSupportLevel1), 1, 100,
     Electronic},
    {40233, Text(TextId::ForceMovementBias), Text(TextId::PleaseEnterAForceMoveBias50), 50, 150, Bias},
    {40234, Text(TextId::ForcePestilence), Text(TextId::PleaseEnterAForcePestilenceLevel0), 0, 50, Pestilence},
    {40235, Text(TextId::ForceCommunication), Text(TextId::PleaseEnterAForceCommunicationLevel25), 25, 100, Communication},
    {40236, Text(TextId::ForceLossIntolerance), Text(TextId::PleaseEnterAForceLossIntolerance10), 10, 999, LossIntolerance},
};

void ForceValueEntry(int32_t id) {
    if (CurrentForce != 0 && CurrentForce != 1) return;
    for (const ForceValue& v : ForceValues) {
        if (v.id != id) continue;
        int32_t* value = v.value(CurrentForce);
        *value = NumberEntryBox(*value, v.title, v.hint, v.low, v.high);
        return;
    }
}

using Table = std::array<CommandHandler, CommandTableSize>;

void Set(Table& t, int32_t id, CommandHandler h) { t[static_cast<size_t>(id - FirstTableCommand)] = h; }
void SetRange(Table& t, int32_t first, int32_t last, CommandHandler h) {
    for (int32_t id = first; id <= last; ++id) Set(t, id, h);
}

#define VD_CALL(body) [](int32_t) { body; }

Table BuildTable() {
    Table t{};
    Set(t, 40005, GoToGame);
    Set(t, 40006, GoToEditor);
    Set(t, 40008, VD_CALL(ShellServices().ShowAboutBox()));
    Set(t, 40010, NewScenario);
    Set(t, 40011, OpenCommand);
    Set(t, 40012, VD_CALL(RequestClose()));
    Set(t, 40014, SaveAs);
    Set(t, 40015, Undo);
    Set(t, 40020, VD_CALL(ChangeMapBoundaries()));
    Set(t, 40021, VD_CALL(ReportServices().OpenSetEnvironment()));
    Set(t, 40022, VD_CALL(EnterForceEditorFromMenu()));
    Set(t, 40023, VD_CALL(EnterDeploymentFromMenu()));
    Set(t, 40025, VD_CALL(MapViewServices().RandomizeMap()));
    Set(t, 40026, VD_CALL(if (!MapViewServices().ClearMapCommand()) {
        ClearMap();
        RedrawMapAndPresent(0);
    }));
    Set(t, 40028, VD_CALL(SaveDumpCommand()));
    Set(t, 40029, VD_CALL(RemoveAllUnits()));
    Set(t, 40030, VD_CALL(EditorServices().OpenCalendar()));
    Set(t, 40031, Events);
    Set(t, 40032, VD_CALL(AutoAssignOwnership()));
    Set(t, 40034, VD_CALL(EditorServices().OpenScenarioProperties()));
    Set(t, 40035, VD_CALL(shell::SetPossessionView(1)));
    Set(t, 40036, VD_CALL(shell::SetPossessionView(0)));
    Set(t, 40037, VD_CALL(shell::SetPossessionView(2)));
    Set(t, 40038, VD_CALL(SetPlaceNameView(0)));
    Set(t, 40039, VD_CALL(SetPlaceNameView(2)));
    Set(t, 40040, VD_CALL(SetPlaceNameView(1)));
    Set(t, 40041, Inventory);
    Set(t, 40042, VD_CALL(SetIconMode(1)));
    Set(t, 40043, VD_CALL(SetIconMode(2)));
    Set(t, 40045, VD_CALL(SetFormationHilight(1)));
    Set(t, 40046, VD_CALL(SetFormationHilight(0)));
    Set(t, 40047, VD_CALL(SetGridView(1)));
    Set(t, 40048, VD_CALL(SetGridView(0)));
    Set(t, 40049, VD_CALL(SetThreeWayViewOption(1)));
    Set(t, 40050, VD_CALL(SetThreeWayViewOption(0)));
    Set(t, 40051, VD_CALL(SetThreeWayViewOption(2)));
    Set(t, 40059, VD_CALL(SetMovementPathView(1)));
    Set(t, 40060, VD_CALL(SetMovementPathView(0)));
    Set(t, 40061, VD_CALL(SetMovementPathView(2)));
    Set(t, 40062, Help);
    SetRange(t, 40063, 40067, Zoom);
    Set(t, 40240, Zoom);
    Set(t, 40068, Report<&CReportServices::OpenSituationBriefing>);
    Set(t, 40069, Report<&CReportServices::OpenNewsSummary>);
    Set(t, 40070, Report<&CReportServices::OpenWeatherBriefing>);
    Set(t, 40071, Report<&CReportServices::OpenExpectedReinforcements>);
    Set(t, 40072, VD_CALL(SetSupplyView(1)));
    Set(t, 40073, VD_CALL(SetSupplyView(0)));
    Set(t, 40074, VD_CALL(SetSupplyView(2)));
    Set(t, 40075, VD_CALL(SetWeatherView(2)));
    Set(t, 40076, VD_CALL(SetWeatherView(0)));
    Set(t, 40078, Report<&CReportServices::OpenAirBriefing>);
    Set(t, 40079, EndScenario);
    Set(t, 40080, VD_CALL(ChooseComputerPlayer()));
    Set(t, 40081, ScenarioBriefing);
    Set(t, 40082, VD_CALL(FirstForcePrompt()));
    Set(t, 40083, AttritionDividerEntry);
    Set(t, 40087, VD_CALL(SetMusicMode(0)));
    Set(t, 40088, VD_CALL(SetMusicMode(1)));
    Set(t, 40089, VD_CALL(SetMusicMode(2)));
    Set(t, 40090, VD_CALL(SetMusicMode(4)));
    Set(t, 40091, VD_CALL(SetSoundEffects(3)));
    Set(t, 40092, VD_CALL(SetSoundEffects(4)));
    // The force editor's items, then the scenario editor's among them.
    SetRange(t, 40093, 40189, ForceEditorItem);
    Set(t, 40190, ForceEditorItem);
    Set(t, 40204, ForceEditorItem);
    Set(t, 40205, ForceEditorItem);
    SetRange(t, 40103, 40110, Margin);
    Set(t, 40119, VD_CALL(SaveOobFileCommand()));
    Set(t, 40120, VD_CALL(OpenOobFileCommand()));
    Set(t, 40121, VD_CALL(SaveMapFileCommand()));
    Set(t, 40122, VD_CALL(OpenMapFileCommand()));
    for (int32_t id = 40125; id <= 40128; ++id)
        Set(t, id, [](int32_t which) {
            EditorServices().OpenBriefingTextDialog(which - 40125);
            Hover();
        });
    Set(t, 40131, VD_CALL(ReportServices().PromptDefaultReplacements(0)));
    Set(t, 40132, VD_CALL(ReportServices().PromptDefaultReplacements(1)));
    Set(t, 40191, VD_CALL(SaveUnitFileCommand()));
    Set(t, 40192, VD_CALL(MapViewServices().ChooseMicroviewIconForce()));
    Set(t, 40193, Report<&CReportServices::OpenAirUnitReport>);
    Set(t, 40194, Report<&CReportServices::OpenRecentReinforcements>);
    Set(t, 40195, VD_CALL(ExportMapBitmapCommand()));
    Set(t, 40196, VD_CALL(shell::SetUnitVisibility(0)));
    Set(t, 40197, VD_CALL(shell::SetUnitVisibility(1)));
    Set(t, 40198, VD_CALL(SetFigureBases(2)));
    Set(t, 40199, VD_CALL(SetFigureBases(1)));
    Set(t, 40200, VD_CALL(EndTurnCommand()));
    Set(t, 40201, VD_CALL(IconTintPrompt()));
    Set(t, 40202, VD_CALL(ShellServices().RunAdvancedOptions(AppMode == ModeGame && IsPbemGame() ? 0 : 1)));
    Set(t, 40203, Report<&CReportServices::OpenAllUnitsReport>);
    Set(t, 40207, VD_CALL(SetTextContrast(0)));
    Set(t, 40208, VD_CALL(SetTextContrast(1)));
    Set(t, 40209, VD_CALL(SetTextContrast(2)));
    Set(t, 40211, VD_CALL(SetIntroCinematic(1)));
    Set(t, 40212, VD_CALL(SetIntroCinematic(0)));
    Set(t, 40214, VD_CALL(SetAutoContouring(1)));
    Set(t, 40215, VD_CALL(SetAutoContouring(0)));
    SetRange(t, 40216, 40222, ForceValueEntry);
    SetRange(t, 40233, 40236, ForceValueEntry);
    Set(t, 40223, Report<&CReportServices::OpenTheaterOptions>);
    Set(t, 40224, VD_CALL(ReportServices().OpenReplacementPriorities()));
    Set(t, 40225, VD_CALL(SelectObjectiveTrack(0)));
    Set(t, 40226, VD_CALL(SelectObjectiveTrack(1)));
    Set(t, 40227, VD_CALL(SelectObjectiveTrack(2)));
    Set(t, 40228, VD_CALL(CopyObjectiveTrack(1)));
    Set(t, 40229, VD_CALL(CopyObjectiveTrack(2)));
    Set(t, 40230, VD_CALL(SetGameRules(1)));
    Set(t, 40231, VD_CALL(SetGameRules(0)));
    Set(t, 40232, VD_CALL(ClearObjectivesPrompt()));
    Set(t, 40237, VD_CALL(ChooseLanguage()));
    Set(t, 40238, VD_CALL(SaveXmlMapCommand()));
    Set(t, 40239, VD_CALL(OpenXmlMapCommand()));
    // Ids no item carries, and the playback items that the playback screen reads in its own loop.
    for (int32_t id : {40129, 40130, 40146, 40147, 40149, 40150, 40168, 40169, 40172, 40173, 40176, 40177})
        Set(t, id, nullptr);
    SetRange(t, 40139, 40143, nullptr);
    return t;
}

#undef VD_CALL

const Table& CommandTable() {
    static const Table table = BuildTable();
    return table;
}

// Ids 101 and 102: a saved game or a PBEM turn file from the title screen, and the game.
void OpenFromTitle(int32_t kind) {
    if (!LoadGameFileCommand(kind)) return;
    EnterGameMode();
    ResumeLoadedGame();
}

}  // namespace

CommandHandler CommandHandlerFor(int32_t id) {
    if (id < FirstTableCommand || id > LastTableCommand) return nullptr;
    return CommandTable()[static_cast<size_t>(id - FirstTableCommand)];
}

void RunMenuCommand(int32_t id) {
    if (CommandHandler h = CommandHandlerFor(id)) h(id);
}

void RunWindowCommand(int32_t id) {
    switch (id) {
        case 101: OpenFromTitle(1); return;
        case 102: OpenFromTitle(3); return;
        case 40004: RequestClose(); return;
        case 10237:
            MaxRoundsPerBattle = NumberEntryBox(MaxRoundsPerBattle, Text(TextId::MaxRdsPerBattle), Text(TextId::Default99Min1Max99), 1, 99);
            return;
        default: RunMenuCommand(id); return;
    }
}
