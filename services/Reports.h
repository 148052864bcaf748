// What the engine asks of the report screens: the panels of the new turn's preparation, the unit
// report's list and emphasis after a rule changed them, the situation briefing that opens a human
// player's move, the battle's news report, the combat planning dialog, and the equipment row the
// other screens share. The rules these screens share with the engine (attack orders, formation
// values, status texts) are engine functions; the calls carry what to show, the screens place it.
#pragma once
#include <cstdint>

// The panels shown while a new turn is prepared; each has one line per force with a progress
// strip under it, or (the air phase) a heading line and the two forces' names.
enum class NewTurnPanel : int32_t {
    Supply,        // PREPARING NEW TURN: the supply check of each force
    Replacements,  // REPLACEMENTS
    AirMissions,   // PREPARING NEW TURN: the air phase
};

class CReportServices {
public:
    virtual ~CReportServices() = default;
    // Opens the panel, titled; its lines and steps follow.
    virtual void OpenNewTurnPanel(NewTurnPanel panel, const char* title) = 0;
    // Line 0, 1 (and 2) of the open panel: a force's line over its strip (line = force), or the
    // air phase's heading and forces.
    virtual void ShowNewTurnPanelLine(int32_t line, const char* text) = 0;
    // The force's progress strip has reached the step (counted from 0); nothing without a panel.
    virtual void ShowNewTurnProgress(int32_t force, int32_t step) = 0;

    // The open unit report's equipment list moved: its rows from UnitEquipmentScroll on again.
    virtual void ShowUnitEquipmentList(uint32_t unit) = 0;
    // The unit's loss emphasis changed: its button with the new label.
    virtual void ShowLossEmphasis(uint32_t unit) = 0;

    // One row of a unit's equipment list: icon, name and "%d/%d " counts, at (x, y) of a screen;
    // the unit report, the force editor and the loss report share it.
    virtual void DrawEquipmentLine(int32_t x, int32_t y, int32_t item, int32_t number, int32_t max) = 0;
    // The weapon-system sheet of an equipment type (its lines: engine/actions/EquipmentSheet.h),
    // drawn, waited on until closed and the screen put back; nothing for a category row or an id
    // of 2018 or more. The unit report, the inventory and the force editor open it.
    virtual void RunWeaponSystemInfo(uint32_t item) = 0;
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

    // The report screens the unit orders menu and the control panel open, each run until closed
    // and the screen under it put back: the unit report of the unit, the formation report of a
    // force's formation, and the group composition of the stack on a hex.
    virtual void OpenUnitReport(uint32_t unit) = 0;
    virtual void RunFormationReport(int force, uint32_t formation) = 0;
    virtual void RunGroupComposition(int32_t x, int32_t y) = 0;

    // The report and briefing screens the shell's menu commands and keys open, each run until
    // closed and the screen under it put back.
    virtual void OpenSituationBriefing() = 0;
    virtual void OpenNewsSummary() = 0;
    virtual void OpenWeatherBriefing() = 0;
    virtual void OpenExpectedReinforcements() = 0;
    virtual void OpenRecentReinforcements() = 0;
    virtual void OpenAirBriefing() = 0;
    virtual void OpenAirUnitReport() = 0;
    virtual void OpenAllUnitsReport() = 0;
    virtual void OpenInventoryScreen() = 0;
    virtual void OpenTheaterOptions() = 0;
    virtual void OpenReplacementPriorities() = 0;
    virtual void OpenSetEnvironment() = 0;
    // The scenario briefing under its title ("<title> - SCENARIO BRIEFING").
    virtual void OpenScenarioBriefing(const char* title) = 0;
    // The default replacement level prompt for both forces: 0 offers the 1 % level, 1 the 2 % level.
    virtual void PromptDefaultReplacements(int level) = 0;
    // The end-of-scenario screen (message 1025).
    virtual void OpenEndOfScenario() = 0;
    // Combat planning for the current unit toward its target hex (key P).
    virtual void OpenCombatPlanningFor(uint32_t unit) = 0;
};

CReportServices& ReportServices();
void InstallReportServices(CReportServices* provider);

inline void OpenNewTurnPanel(NewTurnPanel panel, const char* title) { ReportServices().OpenNewTurnPanel(panel, title); }
inline void ShowNewTurnPanelLine(int32_t line, const char* text) { ReportServices().ShowNewTurnPanelLine(line, text); }
inline void ShowNewTurnProgress(int32_t force, int32_t step) { ReportServices().ShowNewTurnProgress(force, step); }
inline void ShowUnitEquipmentList(uint32_t unit) { ReportServices().ShowUnitEquipmentList(unit); }
inline void ShowLossEmphasis(uint32_t unit) { ReportServices().ShowLossEmphasis(unit); }
inline void DrawEquipmentLine(int32_t x, int32_t y, int32_t item, int32_t number, int32_t max) {
    ReportServices().DrawEquipmentLine(x, y, item, number, max);
}
inline void RunWeaponSystemInfo(uint32_t item) { ReportServices().RunWeaponSystemInfo(item); }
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
inline void OpenUnitReport(uint32_t unit) { ReportServices().OpenUnitReport(unit); }
inline void RunFormationReport(int force, uint32_t formation) { ReportServices().RunFormationReport(force, formation); }
inline void RunGroupComposition(int32_t x, int32_t y) { ReportServices().RunGroupComposition(x, y); }
