// Computer player selection and the turn-start preparation of a computer force's units.
#include "opponent/PlayerSelection.h"

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "opponent/OpponentQueries.h"
#include "opponent/OpponentState.h"
#include "opponent/TurnDriver.h"
#include "services/MapView.h"
#include "services/Widgets.h"
#include "state/DigIn.h"
#include "state/Formations.h"
#include "state/HexQueries.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "state/UnitTable.h"

namespace {
// Lets the user choose which force the computer plays, and readies a computer force's units before
// it moves. A choice that covers the phasing force during a game starts the computer's move at
// once; otherwise the running flag is cleared and the display redrawn. Preparation is a separate
// path, gated by game mode, who plays the phasing force and the intelligence level.
constexpr uint32_t CharContinuedAttack = 1u << 30;
}

void ResetThinkingDial() { ShowSidePanelDial(SidePanelDial::ThinkingStart); }
void StepThinkingDial() { ShowSidePanelDial(SidePanelDial::ThinkingStep); }
void DrawIdleThinkingDial() { ShowSidePanelDial(SidePanelDial::ThinkingStop); }

void ChooseComputerPlayer() {
    WaitMouseButtonsUp();
    const int answer = ModalMessageBox(
        Text(TextId::ComputerPlayer), Text(TextId::WhichForceShouldTheComputerPlay),
        {ForceName(0).c_str(), ForceName(1).c_str(), Text(TextId::BothForces), Text(TextId::NeitherForce)});
    // Answers count from 1, and the last two swap values: both forces (answer 3) stores 3, neither
    // (answer 4) stores 2.
    static const int32_t settings[4] = {0, 1, 3, 2};
    // An answer outside 1..4 keeps the previous setting, but the code below still acts on it.
    if (answer >= 1 && answer <= 4) ComputerPlayerSetting = settings[answer - 1];
    if (AppMode == ModeGame) {
        if (ComputerPlayerSetting == 3 || ComputerPlayerSetting == CurrentForce) {
            // A computer move already under way picks up from here by itself; starting another
            // would nest the loop below inside it.
            if (ComputerPlayerRunning) return;
            // The call in the condition does the work, repeating until it returns false.
            while (opponent::RunComputerPlayer(true)) {
            }
            return;
        }
        DrawIdleThinkingDial();
    }
    ComputerPlayerRunning = 0;
    RedrawMapView(1);
    PresentAll();
    DrawMicroview();
    PresentAll();
}

void ChooseComputerPlayerIfRunning() {
    if (ComputerPlayerRunning) ChooseComputerPlayer();
}

void opponent::PrepareSideUnits() {
    if (StandardRules) return;
    const int force = CurrentForceIndex();
    const bool strong = POIntelligenceLevel() == 2;
    // Each force owns a consecutive block of UnitsPerForce indices, force 1 starting right after
    // force 0.
    for (uint32_t unit = force * UnitsPerForce; unit < static_cast<uint32_t>((force + 1) * UnitsPerForce); ++unit) {
        if (!IsUnitDefined(unit)) continue;
        const int type = UnitType(unit);
        if ((type >= TypeAir && type <= TypeNavalBomber) || (type >= TypeNavalTaskForce && type <= TypeCarrierNaval))
            continue;
        // Only units standing on the map in a state that can dig in: embarked, routed and
        // reorganizing units keep their status.
        if (!IsUnitOnMap(unit) || IsUnitEmbarked(unit)) continue;
        UnitRecord& u = UnitTable[unit];
        if (strong) {
            if (IsUnitOutgunned(unit)) u.EMPHASIS = 0;
            // This runs second so that it wins: an outgunned unit on a blocked hex ends with
            // emphasis 2, not 0.
            if (IsHexBlocked(u.X, u.Y)) u.EMPHASIS = 2;
        }
        // Reserve takes precedence over digging in; a unit with the continued-attack flag that
        // does not qualify keeps its status.
        if (ShouldBecomeTacticalReserve(unit))
            u.STATUS = StatusTacticalReserve;
        else if (!(u.CHARACTERISTICS & CharContinuedAttack))
            DigInUnit(unit);
    }
}

void PrepareSideUnitsIfComputer() {
    // Level 0 skips preparation, level 1 sets reserves and digs in, and level 2 also adjusts
    // emphasis.
    if (AppMode == ModeGame && IsSideComputerPlayed(CurrentForce) && POIntelligenceLevel() >= 1)
        opponent::PrepareSideUnits();
}
