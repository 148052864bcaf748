// What the unit report's two strength panels say: the "Strengths" lines, and the "Special
// Abilities" lines with the panel's height, which grows with what the unit can do.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct UnitReportPanelText {
    std::vector<std::string> lines;  // one every 10 pixels from the panel's top + 26
    int32_t height = 0;              // of the framed panel
};

// Height 90: the strengths of kinds 0, 1, 2, 3, 4 and 6 as "<name>:<strength>"; a unit that can
// fire at range reads "Artillery, Range:<hexes>" instead of its artillery strength.
UnitReportPanelText UnitStrengthsPanel(uint32_t unit);
// The movement label, then "<name>:<strength>%" for each of the kinds 7, 8, 9, 11, 12 and 17 the
// unit has, airmobile lift (15) as its strength and its range in hexes, and last the unit's
// special-ability label when it has one. Height 30, 10 more for each line past the label.
UnitReportPanelText UnitSpecialAbilitiesPanel(uint32_t unit);
// "Invalid Movement", "Very Slow Movement", "Foot Movement" ... by movement class; empty for the
// two classes never given.
const char* MovementClassLabel(int movementClass);
