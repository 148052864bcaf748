// The editors' provider.
#include "editors/EditorScreens.h"

#include "editors/BriefingDialogs.h"
#include "editors/ScenarioPropertiesScreen.h"
#include "editors/SetCalendarPanel.h"
#include "editors/SetEventsScreen.h"
#include "state/Calendar.h"

void CEditorScreens::ShowSetCalendarButton(int32_t button) {
    if (button < 0 || button >= SetCalendarButtonCount) return;
    DrawSetCalendarButton(button, true);
    DrawSetCalendarStatus(true);
}

// Built with the editor screens themselves; answered by the provider installed before until then.
void CEditorScreens::DrawUnitBox(int32_t unit) { later_.DrawUnitBox(unit); }
void CEditorScreens::RedrawForceEditorPanels() { later_.RedrawForceEditorPanels(); }
void CEditorScreens::RefreshForceEditorScreen() { later_.RefreshForceEditorScreen(); }
int32_t CEditorScreens::ChooseIconColour(const char* title) { return later_.ChooseIconColour(title); }

void CEditorScreens::RunSetCalendarLoop() { RunSetCalendarPanelLoop(); }
void CEditorScreens::OpenCalendar() { RunSetCalendar(); }
void CEditorScreens::OpenSetEvents() { RunSetEventsScreen(); }
void CEditorScreens::OpenScenarioProperties() { RunScenarioProperties(); }
void CEditorScreens::OpenBriefingTextDialog(int32_t which) { RunBriefingTextDialog(which); }
