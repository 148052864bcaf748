// The report screens' provider.
#include "screens/ReportScreens.h"

#include "gfx/Toolkit.h"
#include "screens/AirBriefing.h"
#include "screens/EnvironmentScreen.h"
#include "screens/InventoryScreen.h"
#include "screens/NewTurnPanels.h"
#include "screens/RecentReinforcementsScreen.h"
#include "screens/ScenarioBriefingScreen.h"
#include "screens/SituationBriefing.h"
#include "screens/TheaterOptionsScreen.h"
#include "screens/WeatherBriefingScreen.h"
#include "screens/UnitReportPanel.h"

void CReportScreens::OpenNewTurnPanel(NewTurnPanel panel, const char* title) { OpenNewTurnPanelScreen(panel, title); }
void CReportScreens::ShowNewTurnPanelLine(int32_t line, const char* text) { DrawNewTurnPanelLine(line, text); }
void CReportScreens::ShowNewTurnProgress(int32_t force, int32_t step) { DrawNewTurnProgress(force, step); }

void CReportScreens::ShowUnitEquipmentList(uint32_t unit) {
    DrawUnitEquipmentList(unit, true);
    gfx::PresentAll();
}

void CReportScreens::ShowLossEmphasis(uint32_t unit) { RedrawLossEmphasisButton(unit); }

// Built with the report screens themselves; answered by the provider installed before until then.
void CReportScreens::DrawEquipmentLine(int32_t x, int32_t y, int32_t item, int32_t number, int32_t max) {
    later_.DrawEquipmentLine(x, y, item, number, max);
}
void CReportScreens::ShowNewsReport(int32_t x, int32_t y, const char* text) { later_.ShowNewsReport(x, y, text); }
void CReportScreens::RunCombatPlanningDialog(int32_t unit, int32_t x, int32_t y, bool firstOpen) {
    later_.RunCombatPlanningDialog(unit, x, y, firstOpen);
}
int32_t CReportScreens::RunCombatPlanningPanel(int32_t unit, int32_t x, int32_t y, bool firstOpen) {
    return later_.RunCombatPlanningPanel(unit, x, y, firstOpen);
}
void CReportScreens::OpenUnitReport(uint32_t unit) { later_.OpenUnitReport(unit); }
void CReportScreens::RunFormationReport(int force, uint32_t formation) { later_.RunFormationReport(force, formation); }
void CReportScreens::RunGroupComposition(int32_t x, int32_t y) { later_.RunGroupComposition(x, y); }
void CReportScreens::RunWeaponSystemInfo(uint32_t item) { later_.RunWeaponSystemInfo(item); }

void CReportScreens::DrawSituationBriefing() { DrawSituationBriefingScreen(); }
void CReportScreens::RunSituationBriefingLoop() { RunSituationBriefingScreenLoop(); }
void CReportScreens::RestoreSituationBriefingBackground() { RestoreSituationBriefingScreen(); }
void CReportScreens::OpenSituationBriefing() { RunSituationBriefing(); }
void CReportScreens::OpenWeatherBriefing() { RunWeatherBriefing(); }
void CReportScreens::OpenAirBriefing() { AirDialog().Show(); }
void CReportScreens::OpenRecentReinforcements() { RunReinforcementsReport(); }
void CReportScreens::OpenInventoryScreen() { RunInventoryReplacementsScreen(); }
void CReportScreens::OpenTheaterOptions() { RunTheaterOptionsScreen(); }
void CReportScreens::OpenSetEnvironment() { RunSetEnvironment(); }
void CReportScreens::OpenScenarioBriefing(const char* title) { RunScenarioBriefing(title); }
// The shell's two default-replacement commands pass 0 for the 1 % level and 1 for the 2 % level;
// both set the level for both forces.
void CReportScreens::PromptDefaultReplacements(int level) { RunDefaultReplacementLevel(level + 1); }
void CReportScreens::OpenEndOfScenario() { RunEndOfScenario(); }
