// The editors' provider of their seam, installed by the windowed program: the "Set Calendar"
// panel (its button and status lines after a click changed the calendar, and its loop), the force
// editor's screen (its frame and panels, their refresh, hover help, clicks, the equipment keys and
// the colour picker), the "Set Events" screen, the "Scenario Properties" screen and the four
// briefing text dialogs. What it does not draw yet (the unit display box) is answered by the
// provider that was installed before this one.
#pragma once
#include <cstdint>

#include "services/Editors.h"

class CEditorScreens : public CEditorServices {
public:
    explicit CEditorScreens(CEditorServices& later) : later_(later) {}

    void ShowSetCalendarButton(int32_t button) override;

    void DrawUnitBox(int32_t unit) override;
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
    CEditorServices& later_;
};
