// Force editor rules: its state, equipment fit and panel hints.
#include "state/ForceEditor.h"

#include <cstdio>

#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "state/EquipmentTable.h"
#include "state/Formations.h"
#include "state/ScenarioValues.h"
#include "state/UnitMovement.h"
#include "state/UnitTable.h"

// Keeps the force editor's working state and answers the weapon panel's questions about a piece of
// equipment. Each buffer starts empty and is paired with a flag, count or slot number that says
// whether its content counts. The fit test depends on CurrentUnit, while the hint texts depend
// only on the arguments and the tables.
int32_t ForceEditorPanelKind = PanelSystems;
int32_t ListTop = 0;
int32_t EquipmentListTop = 0;
int32_t FormationListTop = 0;
UnitRecord UnitCopyBuffer{};
int32_t UnitCopyBufferFull = 0;
EquipmentSlot EquipmentCopyBuffer[UnitSlotCount]{};
int32_t EquipmentCopyBufferFull = 0;
uint32_t CutFormationSlot = NoFormation;
UnitRecord CutFormationBuffer[32]{};
int32_t CutFormationUnitCount = 0;

bool IsEquipmentFitForUnit(uint32_t item) {
    int c = EquipmentClassCode(item);
    int m = UnitMovementClass(CurrentUnit, false);
    // Class 5 passes for each movement class below MoveClassNaval, while class 8 needs movement
    // class 8 or MoveClassNone, which accepts everything.
    return m == MoveClassNone || (m == MoveClassRiverine && (c < 4 || c == 10)) || (c < 7 && m < MoveClassNaval) ||
           c == m;
}

namespace {

// The category row an item is listed under: the nearest category row at or before it.
uint32_t CategoryOfItem(uint32_t item) {
    // Stepping below 0 wraps the unsigned index to a huge value, which fails the bound test and
    // ends the loop; an item past the table never enters it.
    for (uint32_t i = item; i < static_cast<uint32_t>(EquipmentCount); --i)
        if (EquipmentTable[i].Flags1 & EqCategory) return i;
    return NoEquipment;
}

}  // namespace

void ForceEditorPanelHint(WeaponPanelSpot spot, uint32_t item, std::string& hint, std::string& detail) {
    // Set before the switch as the detail for all spots; the equipment row alone replaces it.
    detail = Text(TextId::ThisIsTheWeaponControlPanel);
    switch (spot) {
    case WeaponPanelSpot::Panel: hint = Text(TextId::ClickToSelectASystemCategory); break;
    case WeaponPanelSpot::PreviousButton:
        hint = Text(TextId::LeftClickToScrollToPreviousWeaponRight);
        break;
    case WeaponPanelSpot::NextButton: hint = Text(TextId::LeftClickToScrollToNextWeaponRight); break;
    case WeaponPanelSpot::ForceButton: hint = Text(TextId::ClickHereToDisplayCurrentForce); break;
    case WeaponPanelSpot::FormationButton: hint = Text(TextId::ClickHereToDisplayCurrentFormation); break;
    case WeaponPanelSpot::SwitchButton: hint = Text(TextId::ClickHereToSwitchForces); break;
    case WeaponPanelSpot::ExitButton: hint = Text(TextId::ClickHereToExitTheForceEditor); break;
    case WeaponPanelSpot::EquipmentRow: {
        char text[600];
        FormatClipped(text, sizeof text, "%s, %s.", EquipmentName(CategoryOfItem(item)), EquipmentName(item));
        detail = text;
        hint = Text(TextId::LeftClickToAssignRightClickForInformation);
        break;
    }
    }
}
