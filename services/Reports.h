// What the engine asks of the report screens: the situation briefing that opens a human
// player's move, the battle's news report, the combat planning dialog and the equipment row of
// the unit report. The rules these screens share with the engine (attack orders, formation
// values, status texts) are engine functions; only the screens are here.
#pragma once
#include <cstdint>

class CReportServices {
public:
    virtual ~CReportServices() = default;
    // One row of a unit's equipment list: icon, name and "%d/%d " counts, in a report panel.
    virtual void DrawEquipmentLine(int32_t panel, int32_t y, int32_t item, int32_t number, int32_t max) = 0;
    // The SITUATION BRIEFING panel: drawn, waited on until closed, and the screen put back.
    virtual void DrawSituationBriefing() = 0;
    virtual void RunSituationBriefingLoop() = 0;
    virtual void RestoreSituationBriefingBackground() = 0;
    // The combat report of the battle at the hex, titled with the battle's news text.
    virtual void ShowNewsReport(int32_t x, int32_t y, const char* text) = 0;
    // The planning dialog for the unit and the target hex, after the engine has dealt with the
    // cases that need no dialog. firstOpen saves the screen under the panel.
    virtual void RunCombatPlanningDialog(int32_t unit, int32_t x, int32_t y, bool firstOpen) = 0;
    // The planning panel drawn from CombatPlanState and its loop run until closed: -1 the previous
    // attack, 1 the next attack, 0 closed. The engine has filled the state and opens the next or
    // previous attack itself.
    virtual int32_t RunCombatPlanningPanel(int32_t unit, int32_t x, int32_t y, bool firstOpen) = 0;
};

CReportServices& ReportServices();
void InstallReportServices(CReportServices* provider);

inline void DrawEquipmentLine(int32_t panel, int32_t y, int32_t item, int32_t number, int32_t max) {
    ReportServices().DrawEquipmentLine(panel, y, item, number, max);
}
inline void DrawSituationBriefing() { ReportServices().DrawSituationBriefing(); }
inline void RunSituationBriefingLoop() { ReportServices().RunSituationBriefingLoop(); }
inline void RestoreSituationBriefingBackground() { ReportServices().RestoreSituationBriefingBackground(); }
inline void ShowNewsReport(int32_t x, int32_t y, const char* text) { ReportServices().ShowNewsReport(x, y, text); }
inline void RunCombatPlanningDialog(int32_t unit, int32_t x, int32_t y, bool firstOpen) {
    ReportServices().RunCombatPlanningDialog(unit, x, y, firstOpen);
}
inline int32_t RunCombatPlanningPanel(int32_t unit, int32_t x, int32_t y, bool firstOpen) {
    return ReportServices().RunCombatPlanningPanel(unit, x, y, firstOpen);
}
