// The editors' provider.
#include "editors/EditorScreens.h"

#include "editors/BriefingDialogs.h"
#include "editors/ForceEditorScreen.h"
#include "editors/ScenarioPropertiesScreen.h"
#include "editors/SetCalendarPanel.h"
#include "editors/SetEventsScreen.h"
#include "state/Calendar.h"
#include "engine/editing/OrderOfBattleEdits.h"
#include "state/UnitTable.h"

// Passes the calls of the editor services on to the functions that run the force editor, the
// calendar, the events and properties screens and the briefing dialogs. The object's only state is
// the unit box painter it was built with. A button number outside the calendar's range is ignored
// here before anything is drawn.
void CEditorScreens::ShowSetCalendarButton(int32_t button) {
    if (button < 0 || button >= SetCalendarButtonCount) return;
    RedrawSetCalendarButtons(button);
    DrawSetCalendarStatus(true);
}

void CEditorScreens::DrawUnitBox(int32_t unit) {
    // The range is tested while the number is still signed. Every number that is no unit becomes
    // NoUnit, so the painter has one value to know for the empty box.
    unitBox_(unit >= 0 && unit < static_cast<int32_t>(NoUnit) ? static_cast<uint32_t>(unit) : NoUnit);
}

void CEditorScreens::RedrawForceEditorPanels() { forceeditor::RedrawForceEditorPanels(); }
void CEditorScreens::RefreshForceEditorScreen() { forceeditor::RefreshForceEditorScreen(); }
int32_t CEditorScreens::ChooseIconColour(const char* title) { return forceeditor::ChooseIconColour(title); }
void CEditorScreens::CopyUnitEquipment() { CopyUnitEquipmentToBuffer(); }
void CEditorScreens::PasteUnitEquipment() { PasteUnitEquipmentFromBuffer(); }
void CEditorScreens::DrawForceEditorTitle() { forceeditor::DrawForceEditorTitle(); }
bool CEditorScreens::ForceEditorHoverHelp(std::string& hint, std::string& info) {
    return forceeditor::ForceEditorHoverHelp(hint, info);
}
bool CEditorScreens::ForceEditorClick(bool right) { return forceeditor::ForceEditorClick(right); }

void CEditorScreens::RunSetCalendarLoop() { RunSetCalendarPanelLoop(); }
void CEditorScreens::OpenCalendar() { RunSetCalendar(); }
void CEditorScreens::OpenSetEvents() { RunSetEventsScreen(); }
void CEditorScreens::OpenScenarioProperties() { RunScenarioProperties(); }
// The answer is dropped: on OK the text is already stored.
void CEditorScreens::OpenBriefingTextDialog(int32_t which) { RunBriefingTextDialog(which); }
