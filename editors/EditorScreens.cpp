// The editors' provider.
#include "editors/EditorScreens.h"

#include "editors/ForceEditorScreen.h"
#include "editors/SetCalendarPanel.h"
#include "state/OrderOfBattleEdits.h"
#include "state/Calendar.h"

void CEditorScreens::ShowSetCalendarButton(int32_t button) {
    if (button < 0 || button >= SetCalendarButtonCount) return;
    DrawSetCalendarButton(button, true);
    DrawSetCalendarStatus(true);
}

// Answered by the provider installed before until their screens are built.
void CEditorScreens::DrawUnitBox(int32_t unit) { later_.DrawUnitBox(unit); }
void CEditorScreens::RunSetCalendarLoop() { later_.RunSetCalendarLoop(); }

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
