// The editors' provider of their seam. What it draws now: the "Set Calendar" panel (its button and
// status lines after a click changed the calendar, and its loop), the "Set Events" screen, the
// "Scenario Properties" screen and the four briefing text dialogs. The rest of the seam (the unit display box,
// the panel's message loop, the force editor's panels and colour picker) comes with the editor
// screens themselves; until then each of those calls is answered by the provider that was
// installed before this one.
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

    void OpenSetEvents() override;
    void OpenScenarioProperties() override;
    void OpenCalendar() override;
    void OpenBriefingTextDialog(int32_t which) override;

private:
    CEditorServices& later_;
};
