// The report screens' provider.
#include "screens/ReportScreens.h"

#include "engine/movement/MoveEligibility.h"
#include "engine/moves/CombatPlanning.h"
#include "gfx/Toolkit.h"
#include "screens/AirBriefing.h"
#include "screens/CombatPlanningScreen.h"
#include "screens/CombatReports.h"
#include "screens/EnvironmentScreen.h"
#include "screens/EquipmentSheet.h"
#include "screens/ExpectedReinforcementsScreen.h"
#include "screens/FormationReport.h"
#include "screens/GroupComposition.h"
#include "screens/InventoryScreen.h"
#include "screens/ListReports.h"
#include "screens/NewTurnPanels.h"
#include "screens/NewsSummaryScreen.h"
#include "screens/RecentReinforcementsScreen.h"
#include "screens/ScenarioBriefingScreen.h"
#include "screens/SituationBriefing.h"
#include "screens/TheaterOptionsScreen.h"
#include "screens/UnitReport.h"
#include "screens/UnitReportPanel.h"
#include "screens/WeatherBriefingScreen.h"
#include "state/UnitTable.h"

// Answers report-screen requests by handing each one to a free function that draws or runs the
// screen, so callers depend on the service interface alone. The class keeps no state; what a
// screen remembers between drawing and closing lives with that screen. A few methods add something
// of their own: a check on the unit, a changed argument or a present after drawing. Some screens
// can also be reached through free entry functions, and the class goes through those same entries
// so both routes behave alike.
void CReportScreens::OpenNewTurnPanel(NewTurnPanel panel, const char* title) { OpenNewTurnPanelScreen(panel, title); }
void CReportScreens::ShowNewTurnPanelLine(int32_t line, const char* text) { DrawNewTurnPanelLine(line, text); }
void CReportScreens::ShowNewTurnProgress(int32_t force, int32_t step) { DrawNewTurnProgress(force, step); }

void CReportScreens::ShowUnitEquipmentList(uint32_t unit) {
    // The list is only drawn here; the present that follows brings it to the display before the
    // method returns.
    DrawUnitEquipmentList(unit, true);
    gfx::PresentAll();
}

void CReportScreens::ShowLossEmphasis(uint32_t unit) { RedrawLossEmphasisButton(unit); }

void CReportScreens::DrawEquipmentLine(int32_t x, int32_t y, int32_t item, int32_t number, int32_t max) {
    DrawEquipmentRow(x, y, item, number, max);
}
void CReportScreens::RunWeaponSystemInfo(uint32_t item) { RunWeaponSystemSheet(item); }

void CReportScreens::ShowNewsReport(int32_t x, int32_t y, const char* text) { RunCombatReportScreen(x, y, text); }

void CReportScreens::RunCombatPlanningDialog(int32_t unit, int32_t x, int32_t y, bool firstOpen) {
    // A negative number means no unit. The test has to come before the cast, which would turn -1
    // into 4294967295.
    if (unit < 0) return;
    RunCombatPlanning(static_cast<uint32_t>(unit), x, y, firstOpen ? 1 : 0);
}
// Only firstOpen reaches the screen. The unit and the position are left unnamed because they are
// not used here, and the screen's own result goes back to the caller.
int32_t CReportScreens::RunCombatPlanningPanel(int32_t, int32_t, int32_t, bool firstOpen) {
    return RunCombatPlanningScreen(firstOpen);
}

// Goes through the entry function and not straight to the screen, so that the index check there
// covers this route too.
void CReportScreens::OpenUnitReport(uint32_t unit) { OpenUnitReportScreen(unit); }
void CReportScreens::RunFormationReport(int force, uint32_t formation) { RunFormationReportEntry(force, formation); }
void CReportScreens::RunGroupComposition(int32_t x, int32_t y) { RunGroupCompositionEntry(x, y); }
void CReportScreens::OpenAirUnitReport() { RunAirUnitReport(); }
void CReportScreens::OpenAllUnitsReport() { RunAllUnitsReport(); }
void CReportScreens::OpenReplacementPriorities() { RunUnitReplacementsReport(); }

void CReportScreens::OpenCombatPlanningFor(uint32_t unit) {
    // Only a unit with a planned assault has an attack to plan.
    if (!IsUnitIndexValid(unit) || !(CanUnitMoveToTarget(unit) || IsAssaultBlocked(unit))) return;
    // The target comes from the unit's own GOINGTOX and GOINGTOY. The index check above runs
    // first, so neither the two move tests nor this table access sees an invalid unit.
    RunCombatPlanning(unit, UnitTable[unit].GOINGTOX, UnitTable[unit].GOINGTOY, 1);
}

void OpenUnitReportScreen(uint32_t unit) {
    // An invalid index opens nothing and reports nothing. The true below asks for the cursor to be
    // moved on the first drawing.
    if (!IsUnitIndexValid(unit)) return;
    RunUnitReportScreen(unit, true);
}
void RunFormationReportEntry(int force, uint32_t formation) { RunFormationReportScreen(force, formation); }
void RunAllUnitsReport() { RunAllUnitsReportScreen(); }
void RunGroupCompositionEntry(int32_t x, int32_t y) { RunGroupCompositionScreen(x, y); }
void RunAirUnitReport() { RunAirUnitReportScreen(); }
void RunUnitReplacementsReport() { RunUnitReplacementsReportScreen(); }

// Drawing, loop and restore are separate calls for a caller that runs the steps itself, in that
// order; OpenSituationBriefing runs all three at once.
void CReportScreens::DrawSituationBriefing() { DrawSituationBriefingScreen(); }
void CReportScreens::RunSituationBriefingLoop() { RunSituationBriefingScreenLoop(); }
void CReportScreens::RestoreSituationBriefingBackground() { RestoreSituationBriefingScreen(); }
void CReportScreens::OpenSituationBriefing() { RunSituationBriefing(); }
void CReportScreens::OpenWeatherBriefing() { RunWeatherBriefing(); }
void CReportScreens::OpenAirBriefing() { AirDialog().Show(); }
void CReportScreens::OpenNewsSummary() { RunNewsSummaryScreen(); }
void CReportScreens::OpenExpectedReinforcements() { RunExpectedReinforcementsScreen(); }
void CReportScreens::OpenRecentReinforcements() { RunReinforcementsReport(); }
void CReportScreens::OpenInventoryScreen() { RunInventoryReplacementsScreen(); }
void CReportScreens::OpenTheaterOptions() { RunTheaterOptionsScreen(); }
void CReportScreens::OpenSetEnvironment() { RunSetEnvironment(); }
void CReportScreens::OpenScenarioBriefing(const char* title) { RunScenarioBriefing(title); }
// The shell's two default-replacement commands pass 0 for the 1 % level and 1 for the 2 % level;
// both set the level for both forces.
void CReportScreens::PromptDefaultReplacements(int level) { RunDefaultReplacementLevel(level + 1); }
void CReportScreens::OpenEndOfScenario() { RunEndOfScenario(); }
