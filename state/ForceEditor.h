// The rules half of the force editor: its state (panel, list tops, the copy and cut buffers),
// whether an item may join the current unit, and the hover texts of the weapon panel. Entering
// the editor and switching its force are the editing room's (engine/editing/ForceEditorMode); the
// panel's layout and drawing are the editor screen's.
#pragma once
#include <cstdint>
#include <string>

#include "state/UnitTable.h"

// The left panel of the force editor.
enum ForceEditorPanel : int32_t {
    PanelSystems = 0,    // the available systems (equipment) list
    PanelForce = 1,      // the force's units
    PanelFormation = 2,  // the current formation
};
extern int32_t ForceEditorPanelKind;
// First row of the left panel's list: an equipment id (systems) or a unit number (force).
extern int32_t ListTop;
// First equipment slot shown in the unit data panel (0 whenever the unit changes), and first
// member slot shown in the formation panel.
extern int32_t EquipmentListTop;
extern int32_t FormationListTop;

// One unit cut from the force panel (or read from a unit file) waiting to be pasted.
extern UnitRecord UnitCopyBuffer;
extern int32_t UnitCopyBufferFull;
// The equipment list copied with the key G, pasted with the key A.
extern EquipmentSlot EquipmentCopyBuffer[UnitSlotCount];
extern int32_t EquipmentCopyBufferFull;
// The last cut formation: its record (400 = nothing cut), its members' records and their count.
extern uint32_t CutFormationSlot;
extern UnitRecord CutFormationBuffer[32];
extern int32_t CutFormationUnitCount;

// Whether the item may be given to CurrentUnit, by the item's class and the unit's movement class.
bool IsEquipmentFitForUnit(uint32_t item);

// Where the mouse is over the weapon panel, as the editor screen works it out from its layout.
enum class WeaponPanelSpot : int {
    Panel,           // anywhere else on the panel
    PreviousButton,  // the six buttons in panel order
    NextButton,
    ForceButton,
    FormationButton,
    SwitchButton,
    ExitButton,
    EquipmentRow,  // a listed equipment row; the row's item is passed
};
// The hint and detail texts of the weapon panel's spot.
void ForceEditorPanelHint(WeaponPanelSpot spot, uint32_t item, std::string& hint, std::string& detail);
