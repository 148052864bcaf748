// How closely two units of a force support each other, by their formations' support scope and
// their counter colours, and whether a unit has its own headquarters or supply unit at hand.
#pragma once
#include <cstdint>
#include <vector>

// 0 full support .. 2 none. 2 for units of different forces, an invalid unit or one without
// items; 0 under the standard rules and within one formation; otherwise the closer of the
// relations seen from either unit's formation.
int SupportRelation(uint32_t a, uint32_t b);
// A headquarters (kind 0) or supply unit (kind 1) in full support of the unit stands in the
// unit's hex or next to it.
bool IsUnitNextToOwnHQ(uint32_t unit, int kind);
// The same with the formation of every unit of the unit's force given, as FormationOfUnit answers
// it (formationOf[u - force * 2000], 2,000 entries): for the passes over a whole force.
bool IsUnitNextToOwnHQ(uint32_t unit, int kind, const std::vector<uint32_t>& formationOf);
