// The rules half of the force editor: entering the editor, switching the edited force, whether
// an item may join the current unit, and the hover texts of the weapon panel. The panel's layout
// and drawing are the editor screen's.
#pragma once
#include <cstdint>
#include <string>

// First equipment id shown in the weapon panel's list, and the paste state of the editor
// (0 nothing cut).
extern uint32_t ForceEditorFirstItem;
extern int32_t ForceEditorPasteState;
// The menu command "&Paste Formation".
constexpr int32_t PasteFormationCommand = 40123;

// AppMode 2, the first shown item, current unit, formation and force 0, the screen panel active.
void EnterForceEditorMode();
// Empties the pending formation, flips CurrentForce, makes the new force's first unit current,
// forgets the formation and the paste state and greys "&Paste Formation".
void SwitchEditedForce();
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
