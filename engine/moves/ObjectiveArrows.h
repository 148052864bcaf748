// The arrows the map view draws along the objective tracks and from a formation's units to the
// point they head for.
#pragma once
#include <cstdint>

// Cyan arrows along the track in use of the selected formation of CurrentForce.
void DrawObjectiveTrack();
// The same for every formation of CurrentForce with a unit with equipment.
void DrawAllObjectiveTracks();
// Red arrows from the unit's hex (unit -1: from every listed unit of the selected formation)
// standing on the map with equipment to the target point.
void DrawFormationUnitArrows(int32_t unit, int32_t targetX, int32_t targetY);
