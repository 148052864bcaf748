// The report screens' provider of their seam: the new-turn panels, the unit report and its list
// and emphasis button, the formation report, the order of battle, the air unit and replacement
// priority reports, the group composition, combat planning, combat and loss report screens, the
// equipment row and the weapon-system sheet; the situation, air, weather and scenario briefings,
// the end of the scenario, Set Environment, the inventory, the theater options, the news summary
// and the expected and recent reinforcements. It answers every call of the seam itself.
#pragma once
#include <cstdint>

#include "services/Reports.h"

class CReportScreens : public CReportServices {
public:
    void OpenNewTurnPanel(NewTurnPanel panel, const char* title) override;
    void ShowNewTurnPanelLine(int32_t line, const char* text) override;
    void ShowNewTurnProgress(int32_t force, int32_t step) override;
    void ShowUnitEquipmentList(uint32_t unit) override;
    void ShowLossEmphasis(uint32_t unit) override;

    void DrawEquipmentLine(int32_t x, int32_t y, int32_t item, int32_t number, int32_t max) override;
    void RunWeaponSystemInfo(uint32_t item) override;
    void DrawSituationBriefing() override;
    void RunSituationBriefingLoop() override;
    void RestoreSituationBriefingBackground() override;
    void ShowNewsReport(int32_t x, int32_t y, const char* text) override;
    void RunCombatPlanningDialog(int32_t unit, int32_t x, int32_t y, bool firstOpen) override;
    int32_t RunCombatPlanningPanel(int32_t unit, int32_t x, int32_t y, bool firstOpen) override;
    void OpenUnitReport(uint32_t unit) override;
    void RunFormationReport(int force, uint32_t formation) override;
    void RunGroupComposition(int32_t x, int32_t y) override;

    // The briefings, the weather and environment, the inventory, the theater options, the news,
    // the expected and recent reinforcements and the scenario's texts.
    void OpenSituationBriefing() override;
    void OpenWeatherBriefing() override;
    void OpenAirBriefing() override;
    void OpenRecentReinforcements() override;
    void OpenInventoryScreen() override;
    void OpenTheaterOptions() override;
    void OpenSetEnvironment() override;
    void OpenScenarioBriefing(const char* title) override;
    void PromptDefaultReplacements(int level) override;
    void OpenEndOfScenario() override;

    void OpenNewsSummary() override;
    void OpenExpectedReinforcements() override;
    void OpenAirUnitReport() override;
    void OpenAllUnitsReport() override;
    void OpenReplacementPriorities() override;
    void OpenCombatPlanningFor(uint32_t unit) override;
};

// The entry operations of the report screens, as the shell's keys and commands reach them.
void OpenUnitReportScreen(uint32_t unit);
void RunFormationReportEntry(int force, uint32_t formation);
void RunAllUnitsReport();
void RunGroupCompositionEntry(int32_t x, int32_t y);
void RunAirUnitReport();
void RunUnitReplacementsReport();
