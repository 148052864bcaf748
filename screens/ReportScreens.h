// The report screens' provider of their seam. What it draws now: the new-turn panels and the
// unit report's list and emphasis button after a rule changed them. The rest of the seam (the
// situation briefing, the combat report, combat planning, the equipment row) comes with the
// report screens themselves; until then each of those calls is answered by the provider that was
// installed before this one.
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

    // The briefings, the weather and environment, the inventory, the theater options, the recent
    // reinforcements and the scenario's texts.
    void OpenSituationBriefing() override;
    void OpenWeatherBriefing() override;
    void OpenAirBriefing() override;
    void OpenRecentReinforcements() override;
    void OpenInventoryScreen() override;
    void OpenTheaterOptions() override;
    void OpenSetEnvironment() override;
    void OpenScenarioBriefing(const char* title) override;
    void PromptDefaultReplacements(int force) override;
    void OpenEndOfScenario() override;

private:
    CReportServices& later_;
};
