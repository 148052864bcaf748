// Small texts about a unit that the map view, the unit report and the logs show, each returned
// by value.
#pragma once
#include <cstdint>

#include "core/FixedText.h"

// "Characteristics-proficiency:P%,readiness:R%,supply:S%"; empty for an invalid unit.
FixedText<256> UnitCharacteristicsText(uint32_t unit);
// The formation state (or "Reorganizing"), then the veteran mark, the supply mark in the game and
// the unit's weight; empty for an invalid or empty unit.
FixedText<384> UnitSummaryText(uint32_t unit);
// Full names of the defined units of the same force divided from the unit, joined with ",", cut
// at the buffer's end.
FixedText<1024> SubUnitNameList(uint32_t unit);
// The last of the special-ability labels that apply to the unit.
FixedText<256> UnitSpecialAbilitiesText(uint32_t unit);
// The formation's state as the reports show it.
FixedText<96> FormationActivationText(int force, uint32_t formation);
// The name of a loss emphasis; a value above 2 reads as 2.
const char* LossEmphasisName(uint32_t emphasis);
// The order names of formations (16) and their text ids; orders above 15 read as 15.
extern const int FormationOrderNameIds[16];
const char* FormationOrderName(uint32_t orders);
