// The report screens' provider of their seam: the new-turn panels, the unit report and its list
// and emphasis button, the formation report, the order of battle, the air unit and replacement
// priority reports, the group composition, combat planning, combat and loss report screens, the
// equipment row and the weapon-system sheet. The briefings and the other reports are answered by
// the provider that was installed before this one until their screens exist.
#pragma once
#include <cstdint>

#include "services/Reports.h"

class CReportScreens : public CReportServices {
public:
    explicit CReportScreens(CReportServices& later) : later_(later) {}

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

    void OpenSituationBriefing() override { later_.OpenSituationBriefing(); }
    void OpenNewsSummary() override { later_.OpenNewsSummary(); }
    void OpenWeatherBriefing() override { later_.OpenWeatherBriefing(); }
    void OpenExpectedReinforcements() override { later_.OpenExpectedReinforcements(); }
    void OpenRecentReinforcements() override { later_.OpenRecentReinforcements(); }
    void OpenAirBriefing() override { later_.OpenAirBriefing(); }
    void OpenAirUnitReport() override;
    void OpenAllUnitsReport() override;
    void OpenInventoryScreen() override { later_.OpenInventoryScreen(); }
    void OpenTheaterOptions() override { later_.OpenTheaterOptions(); }
    void OpenReplacementPriorities() override;
    void OpenSetEnvironment() override { later_.OpenSetEnvironment(); }
    void OpenScenarioBriefing(const char* title) override { later_.OpenScenarioBriefing(title); }
    void PromptDefaultReplacements(int force) override { later_.PromptDefaultReplacements(force); }
    void OpenEndOfScenario() override { later_.OpenEndOfScenario(); }
    void OpenCombatPlanningFor(uint32_t unit) override;

private:
    CReportServices& later_;
};

// The entry operations of the report screens, as the shell's keys and commands reach them.
void OpenUnitReportScreen(uint32_t unit);
void RunFormationReportEntry(int force, uint32_t formation);
void RunAllUnitsReport();
void RunGroupCompositionEntry(int32_t x, int32_t y);
void RunAirUnitReport();
void RunUnitReplacementsReport();
