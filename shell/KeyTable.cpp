// The key table of the main window.
#include "shell/KeyTable.h"
#include "core/TextIds.h"
#include "core/TextTable.h"

#include "core/DataFolders.h"
#include "core/ProgramState.h"
#include "core/StartupSwitches.h"
#include "engine/editing/UndoCommands.h"
#include "engine/mapclicks/ControlPanelActions.h"
#include "engine/mapclicks/MapClicks.h"
#include "engine/moves/DivideRecombine.h"
#include "engine/moves/ObjectiveArrows.h"
#include "engine/moves/SelectionOnMap.h"
#include "files/FileCommands.h"
#include "files/XmlFileCommands.h"
#include "opponent/UnitMoveOrder.h"
#include "opponent/OpponentQueries.h"
#include "services/Editors.h"
#include "services/Files.h"
#include "services/MapView.h"
#include "services/Opponent.h"
#include "services/Reports.h"
#include "services/Shell.h"
#include "services/Widgets.h"
#include "shell/HelpManual.h"
#include "shell/ShellState.h"
#include "shell/WindowRules.h"
#include "state/AirmobileLift.h"
#include "state/DigIn.h"
#include "state/FogOfWar.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "engine/moves/UnitOnMap.h"
#include "state/UnitActions.h"
#include "state/UnitClasses.h"
#include "engine/editing/UnitReportPanel.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"

namespace {

using Action = void (*)(const KeyPress&);

bool IsMode(std::initializer_list<int32_t> modes) {
    for (int32_t m : modes)
        if (AppMode == m) return true;
    return false;
}

void Hover() { ShellServices().UpdateHoverHelp(); }
void Centre() { CenterOnCurrentUnit(); }

// The current unit's record, or nullptr when no unit is selected. It points at the unit current at
// the time of the call, so it must be fetched again after anything that selects another.
UnitRecord* Current() { return CurrentUnit < NoUnit ? &UnitTable[CurrentUnit] : nullptr; }

// F2: the stack under the mouse when the force knows it and its top stands there with equipment,
// else the current unit's stack.
void GroupComposition(const KeyPress&) {
    const MapHex hex = ScreenToHex();
    const uint32_t top = HexOccupant(hex.x, hex.y);
    if (top < NoUnit && UnitHasEquipment(top, true) && IsHexKnownToSide(hex.x, hex.y, CurrentForce)) {
        RunGroupComposition(hex.x, hex.y);
        return;
    }
    if (UnitHasEquipment(CurrentUnit, false)) RunGroupComposition(UnitTable[CurrentUnit].X, UnitTable[CurrentUnit].Y);
}

void Help(const KeyPress&) { OpenHelpManual(); }

// The choices count from 1 in the order of the buttons, so Cancel, the fourth, matches no save.
void StandardSave(const KeyPress& press) {
    const int choice = ModalMessageBox(Text(TextId::Save100), Text(TextId::SaveInStandardNon300Format),
                                       {Text(TextId::MapFile), Text(TextId::OobFile), Text(TextId::Scenario), Text(TextId::Cancel)});
    if (choice == 1) SaveStandardMapFileCommand();
    else if (choice == 2) SaveStandardOobFileCommand();
    else if (choice == 3) SaveStandardScenarioCommand();
    if (AppMode == ModeDeploymentEditor) GroupComposition(press);
}

// Directions run clockwise from 0 at the top in steps of two for the arrows; the default stands
// for the down arrow.
int32_t ArrowDirection(int32_t key) {
    switch (key) {
        case KeyLeft: return 6;
        case KeyUp: return 0;
        case KeyRight: return 2;
        default: return 4;
    }
}

// The keypad digit that scrolls the same way as the arrow key.
int32_t ArrowDigit(int32_t key) {
    switch (key) {
        case KeyLeft: return 4;
        case KeyUp: return 8;
        case KeyRight: return 6;
        default: return 2;
    }
}

// With Control the arrow moves the frame in the microview, otherwise it scrolls the map by way of
// the matching keypad digit: left becomes 4 and is judged as keypad 4 would be. The hover help is
// refreshed after either, since another hex may now lie under a mouse that has not moved.
void Arrow(const KeyPress& press) {
    if (press.control) {
        MapViewServices().MoveMicroviewFrame(ArrowDirection(press.key));
    } else {
        // The arrows stop where the keypad stops: one hex beyond the map's edge.
        const int32_t direction = CursorScreenArea(ArrowDigit(press.key), CurrentScrollView());
        if (direction != ScrollNone) MapViewServices().ScrollMapStep(direction);
    }
    Hover();
}

void Keypad(const KeyPress& press) {
    // Relies on the keypad codes following one another: KeyPad7 - KeyPad1 + 1 is 7. The 5 in the
    // middle has no direction and centres on the current unit instead.
    const int32_t digit = press.key - KeyPad1 + 1;
    if (digit == 5) {
        if (CurrentUnit < NoUnit) CenterAndRedraw(UnitTable[CurrentUnit].X, UnitTable[CurrentUnit].Y);
    } else {
        const int32_t direction = CursorScreenArea(digit, CurrentScrollView());
        if (direction != ScrollNone) MapViewServices().ScrollMapStep(direction);
    }
    Hover();
}

// Dig in and T's reserve: a unit free of transport that takes orders.
bool MayTakeOrders(uint32_t unit) { return unit < NoUnit && !IsUnitEmbarked(unit) && CanTakeOrders(unit); }

// Outside the game any current unit may dig in; in the game it must be a ground unit, not a
// helicopter, not yet fortified, with movement left and free to take orders. The step to the next
// unit follows whether or not it dug in, so repeated presses walk through the units. Digging comes
// first because the step changes which unit is current.
void DigIn(const KeyPress&) {
    UnitRecord* u = Current();
    if (!u) return;
    const bool allowed = AppMode != ModeGame ||
                         (u->STATUS != StatusFortified && u->MovementLeft != 0 && MayTakeOrders(CurrentUnit) &&
                          !IsHelicopterUnit(CurrentUnit) && IsGroundUnit(CurrentUnit));
    if (allowed) DigInUnit(CurrentUnit);
    StepToAdjacentUnit(1, false);
    Centre();
}

// The shifted key in the game is dealt with before the unit is looked at, so the theater options
// open even with no unit selected.
void Reserve(const KeyPress& press) {
    if (AppMode == ModeGame && press.shift) {
        ReportServices().OpenTheaterOptions();
        Hover();
        return;
    }
    UnitRecord* u = Current();
    if (!u || !MayTakeOrders(CurrentUnit)) return;
    if (press.key == 'T') u->STATUS = StatusTacticalReserve;
    RedrawHex(u->X, u->Y, false, false);
    Centre();
}

// The next and previous keys are bound in every mode, so the mode is tested here. Only the game
// and the deployment editor step to another unit, and Shift counts only in the game; elsewhere the
// key just centres.
void Step(const KeyPress& press, int direction) {
    if (IsMode({ModeGame, ModeDeploymentEditor})) {
        StepToAdjacentUnit(direction, AppMode == ModeGame && press.shift);
        Centre();
    } else {
        Centre();
    }
}
void NextUnit(const KeyPress& press) { Step(press, 1); }
void PreviousUnit(const KeyPress& press) { Step(press, -1); }

// Acts only when another unit follows in the stack and has equipment, so a unit alone in its hex
// stays selected.
void NextInHex(const KeyPress&) {
    UnitRecord* u = Current();
    if (u && u->NextInStack < NoUnit && UnitHasEquipment(u->NextInStack, false)) SelectUnitAtHex(u->X, u->Y);
}

void Headquarters(const KeyPress&) {
    // HandleKeyDown records a key after its action has run, so this is still the key before. The
    // first H reveals the headquarters and an H right after it hides them, while H, N, H reveals
    // them twice.
    if (LastKeyDown == 'H') HideHqUnits();
    else RevealHqUnits();
}

void Visibility(const KeyPress&) {
    CycleUnitVisibility(true);
    // Written after the cycle, so that the setting holds the mode now in force: "Y" for mode 2,
    // "N" for the others.
    SaveCropCirclesSetting(CropCirclesMode == 2 ? "Y" : "N");
}

void Emphasis(const KeyPress&) {
    UnitRecord* u = Current();
    if (!u) return;
    CycleLossEmphasis(CurrentUnit);
    RedrawHex(u->X, u->Y, false, false);
}

void RailUnit(const KeyPress&) {
    UnitRecord* u = Current();
    if (u && IsUnitEmbarkedByRail(CurrentUnit) && CanUnitDisembark(CurrentUnit)) {
        // Off the train, as the orders menu's Disembark does: mobile, its movement recomputed.
        RefreshUnitOnMap(CurrentUnit, true);
    } else {
        SelectNextFilteredUnit();
        // The record is fetched again because the selection may have moved; the old pointer would
        // redraw the hex of the unit left behind.
        if ((u = Current()) != nullptr) RedrawHex(u->X, u->Y, false, false);
    }
    Centre();
}

void Divide(const KeyPress&) {
    if (CurrentUnit < NoUnit && CanDivideOrRecombineUnit(CurrentUnit)) DivideOrRecombineUnit(CurrentUnit, true);
}

// In the force editor A is the partner of G: G copies a unit's equipment and A pastes it.
// Elsewhere A opens a report, and with Shift in the game the air briefing.
void AirKey(const KeyPress& press) {
    if (AppMode == ModeForceEditor) EditorServices().PasteUnitEquipment();
    else if (AppMode == ModeGame && press.shift) ReportServices().OpenAirBriefing();
    else ReportServices().OpenAirUnitReport();
    if (AppMode != ModeForceEditor) Hover();
}

void CopyOrNext(const KeyPress& press) {
    if (AppMode == ModeForceEditor) EditorServices().CopyUnitEquipment();
    else NextInHex(press);
}

// ActionFor asks this before its switch on letters, which is why N has no case there.
bool IsNextKey(int32_t key) {
    return key == 'N' || key == KeyEqualsPlus || key == KeyPadPlus || key == 43 || key == 61;
}
bool IsPreviousKey(int32_t key) { return key == KeyMinus || key == KeyPadMinus || key == KeyInsert || key == 95; }

// A captureless lambda made an Action, so it can stand on one side of ?: with nullptr.
#define VD_DO(body) static_cast<Action>([](const KeyPress& press) { (void)press; body; })

// Finds the action for a key in a mode and runs nothing itself; nullptr means the key has no
// meaning there. The first match returns, so the order counts. The mode comes as an argument so
// that KeyActsInMode can ask about one that is not current. The actions read the program's state,
// such as the current unit or force, only when they are run.
Action ActionFor(const KeyPress& p, int32_t mode) {
    const bool game = mode == ModeGame, deploy = mode == ModeDeploymentEditor, oob = mode == ModeForceEditor;
    const bool gameOrDeploy = game || deploy;
    // The modes in which scrolling, icon, visibility and undo keys work; the force editor is not
    // among them.
    const bool map = game || deploy || mode == ModeScenarioEditor;
    const int32_t k = p.key;
    if (k == KeyF1) return Help;
    if (k == 'C' || k == KeyF2) return gameOrDeploy ? GroupComposition : nullptr;
    if (k == KeyF3) return VD_DO(ExportMapBitmapCommand());
    if (k == KeyF4) {
        if (oob) return VD_DO(DumpOobText(2));
        // In the game the dump needs Shift and Control together and covers the current force; in
        // the force editor F4 alone is enough.
        if (game && p.shift && p.control) return VD_DO(DumpOobText(CurrentForce));
        return nullptr;
    }
    if (k == KeyF5) return oob ? VD_DO(ReadOobText()) : nullptr;
    if (k == KeyF6) return mode >= 1 && mode <= 5 ? VD_DO(DumpEventsTextCommand()) : nullptr;
    if (k == KeyF7) return mode >= 1 && mode <= 5 ? VD_DO(ReadEventsTextCommand()) : nullptr;
    if (k == KeyF9) return game ? VD_DO(FileServices().AutoSave("quick")) : nullptr;
    // The game is tested first, so StandardSave is reached only from the other modes between 1 and
    // 5.
    if (k == KeyF12) return game ? GroupComposition : (mode >= 1 && mode <= 5 ? StandardSave : nullptr);
    // Two comparisons suffice because the four arrow codes lie together, left lowest and down
    // highest. The keypad digits below are tested the same way.
    if (k >= KeyLeft && k <= KeyDown) return map ? Arrow : nullptr;
    if (k >= KeyPad1 && k <= KeyPad9) return map ? Keypad : nullptr;
    if (IsNextKey(k)) return NextUnit;
    if (IsPreviousKey(k)) return PreviousUnit;
    switch (k) {
        case 'A': return oob || gameOrDeploy ? AirKey : nullptr;
        case 'D': return gameOrDeploy ? DigIn : nullptr;
        case 'E': return game ? VD_DO(EndTurnCommand()) : nullptr;
        // The comma may stand in the macro's argument only because parentheses enclose it; a bare
        // one would split the body in two.
        case 'F': return gameOrDeploy ? VD_DO(RunFormationReport(CurrentForce, SelectedFormation)) : nullptr;
        case 'G': return oob || gameOrDeploy ? CopyOrNext : nullptr;
        case 'H': return game ? Headquarters : nullptr;
        case 'I': return map ? Visibility : nullptr;
        case 'L': return gameOrDeploy ? Emphasis : nullptr;
        case 'M': return map ? VD_DO(CycleUnitIconMode()) : nullptr;
        // Two statements in one body: the report opens first, then the hover help is brought up to
        // date.
        case 'O': return game ? VD_DO(ReportServices().OpenAllUnitsReport(); ShellServices().UpdateHoverHelp()) : nullptr;
        case 'P': return game ? VD_DO(ReportServices().OpenCombatPlanningFor(CurrentUnit)) : nullptr;
        case 'R': return gameOrDeploy ? Reserve : nullptr;
        case 'T': return gameOrDeploy ? Reserve : nullptr;
        case 'U': return gameOrDeploy ? VD_DO(OpenUnitReport(CurrentUnit)) : nullptr;
        case 'W': return game ? VD_DO(ToggleWeatherView()) : nullptr;
        case 'Z': return map ? VD_DO(UndoLastAction(true)) : nullptr;
        case KeyPoint:
        case KeyPadPoint: return game ? RailUnit : nullptr;
        case KeyComma: return gameOrDeploy ? Divide : nullptr;
        default: return nullptr;
    }
}

#undef VD_DO

}  // namespace

// Asks the same table that HandleKeyDown runs from, so the two cannot disagree about a key.
// Modifiers matter as well: F4 in the game gives true only with Shift and Control held.
bool KeyActsInMode(const KeyPress& press, int32_t mode) { return ActionFor(press, mode) != nullptr; }

bool HandleKeyDown(const KeyPress& press) {
    const Action action = ActionFor(press, AppMode);
    if (action) action(press);
    // Recorded after the action, as Headquarters compares with the key before, and also for keys
    // that do nothing: any other key between two presses of H breaks the pair.
    LastKeyDown = press.key;
    return action != nullptr;
}

// Handles typed characters apart from the key codes above; false tells the caller that the
// character was not used.
bool HandleCharacter(uint32_t character) {
    switch (character) {
        case ' ':
            MapViewServices().RedrawMainScreen();
            return true;
        case '/':
            // Refused while the computer player runs, before anything is drawn; '?' keeps the same
            // rule.
            if (IsComputerPlayerRunning()) return false;
            // The redraw comes first, as it would otherwise paint over the move order drawn next;
            // presenting last shows both together.
            MapViewServices().RedrawMainScreen();
            ShowUnitMoveOrder(FirstOpenObjective(SelectedFormation));
            PresentAll();
            return true;
        case '?':
            if (IsComputerPlayerRunning()) return false;
            MapViewServices().RedrawMainScreen();
            DrawAllObjectiveTracks();
            PresentAll();
            return true;
        default: return false;
    }
}
