// The editors' provider of their seam, installed by the windowed program: the unit display box,
// the "Set Calendar" panel (its button and status lines after a click changed the calendar, and
// its loop), the force editor's screen (its frame and panels, their refresh, hover help, clicks,
// the equipment keys and the colour picker), the "Set Events" screen, the "Scenario Properties"
// screen and the four briefing text dialogs.
#pragma once
#include <cstdint>
#include <string>

#include "services/Editors.h"

class CEditorScreens : public CEditorServices {
public:
    // The unit display box is a part of the control panel that the map view's screen frame lays
    // out and draws, with the box's hover texts and clicks; the program hands its drawing of the
    // box in, since the editors' room does not reach into a sibling room.
    using UnitBoxPainter = void (*)(uint32_t unit);
    explicit CEditorScreens(UnitBoxPainter unitBox) : unitBox_(unitBox) {}

    // The box for the unit, or the empty box for 4000 (or any number that is no unit), into the
    // back buffer.
    void DrawUnitBox(int32_t unit) override;
    void ShowSetCalendarButton(int32_t button) override;
    void RunSetCalendarLoop() override;
    void RedrawForceEditorPanels() override;
    void RefreshForceEditorScreen() override;
    int32_t ChooseIconColour(const char* title) override;
    void CopyUnitEquipment() override;
    void PasteUnitEquipment() override;
    void DrawForceEditorTitle() override;
    bool ForceEditorHoverHelp(std::string& hint, std::string& info) override;
    bool ForceEditorClick(bool right) override;

    void OpenSetEvents() override;
    void OpenScenarioProperties() override;
    void OpenCalendar() override;
    void OpenBriefingTextDialog(int32_t which) override;

private:
    UnitBoxPainter unitBox_;
};
