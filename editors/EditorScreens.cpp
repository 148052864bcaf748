// The editors' provider.
#include "editors/EditorScreens.h"

#include "editors/SetCalendarPanel.h"
#include "state/Calendar.h"

void CEditorScreens::ShowSetCalendarButton(int32_t button) {
    if (button < 0 || button >= SetCalendarButtonCount) return;
    DrawSetCalendarButton(button, true);
    DrawSetCalendarStatus(true);
}

// Built with the editor screens themselves; answered by the provider installed before until then.
void CEditorScreens::DrawUnitBox(int32_t unit) { later_.DrawUnitBox(unit); }
void CEditorScreens::RunSetCalendarLoop() { later_.RunSetCalendarLoop(); }
void CEditorScreens::RedrawForceEditorPanels() { later_.RedrawForceEditorPanels(); }
void CEditorScreens::RefreshForceEditorScreen() { later_.RefreshForceEditorScreen(); }
int32_t CEditorScreens::ChooseIconColour(const char* title) { return later_.ChooseIconColour(title); }
