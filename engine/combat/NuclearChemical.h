// Nuclear and chemical effects: the text of a weapon's yield and its blast radius, the hex factors
// for nuclear and chemical attacks, the attrition one item suffers under them, the chemical loss
// of readiness, contamination of hexes and its decay from turn to turn.
#pragma once
#include <cstdint>

#include "core/FixedText.h"

// "%d %s" of the yield in kT or mT ("sub kT" below a kiloton), with ", radius %d" when radius is
// nonzero. 125 yield units make one kiloton.
FixedText<96> NuclearYieldText(int32_t yield, int32_t radius);
// Radius in hexes of the yield's blast on this map's scale; 0 for a yield of 0 or less.
int32_t NuclearBlastRadius(int32_t yield);
// HexFlags bit 3; false off the map.
bool IsHexContaminated(int32_t x, int32_t y);
// 100..170 from the hex's ground, weather and precipitation; 100 off the map.
int32_t NuclearHexFactor(int32_t x, int32_t y);
// 100..200 the same way; 150 off the map or under the standard rules.
int32_t ChemicalHexFactor(int32_t x, int32_t y);
// Attrition percent of one item of the unit under a nuclear or a chemical attack of strength a.
int32_t NuclearItemAttrition(int32_t a, uint32_t unit, uint32_t item);
int32_t ChemicalItemAttrition(int32_t a, uint32_t unit, uint32_t item);
// The readiness-loss index L, raised on warm ground while either force uses chemical weapons.
int32_t ChemicalReadinessLoss(int32_t loss, uint32_t unit);
// Marks a land hex (or a frozen, crossable shallow one) contaminated and tells of it.
void ContaminateHex(int32_t x, int32_t y);
// The per-turn pass: water washes the mark off, land keeps it by a roll that depends on the
// turn length.
void DecayContamination();
