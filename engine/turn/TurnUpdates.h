// The smaller steps of a new turn and the unit routines they share: rail repair, pestilence,
// transport-capacity resets, water thawing under stacks, unit facing, and the texts of the two
// turn panels of the main screen (which the map view draws). (The strength display scale is kept by state/UnitStrength.h and the relative
// shock by state/ForceShock.h.)
#pragma once
#include <cstdint>
#include <string>

#include "core/FixedText.h"

#include "state/UnitFacing.h"

// Each force repairs up to its rail repair rate of broken rail hexes, best first.
void RepairRailsForTurn();
// Repairs the force's best broken rail hex (owned, in supply): true when one was repaired.
bool RepairBestRailHex(int force);
// 6 less the distance of the force's nearest railroad repair unit on the map, 0 beyond 5.
int32_t RailRepairUnitsNear(int force, int32_t x, int32_t y);
// Disease takes items from every unit of a force with a pestilence level: the dead go to the
// pool's losses, the convalescents of units in supply back to its available items.
void ApplyPestilence();
// Each transport's capacity left this turn is its capacity less what it carries; last turn's
// value is kept.
void ResetTransportCapacities();
// The load carried by the force's units of the status (21 rail, 22 air, 23 sea) on the map.
int32_t EmbarkedTransportLoad(int force, uint32_t status);
// Shallow water that thaws under stacks: units that cannot stay on it retreat, and those that
// still cannot are lost with their items.
void ThawWaterHexes();
void ResolveUnitsOnThawingHex(int32_t x, int32_t y);
// Amphibious and riverine units, engineers at a blown bridge, ferries, and units whose movement
// class keeps them on water (ships, carrier aircraft, units at sea).
bool CanUnitStayOnWater(int32_t x, int32_t y, uint32_t unit);

// "Turn N" for the current turn, counted from 1: the panels and the turn's message box.
std::string CurrentTurnText();
// The top line of the turn panel without a unit: "Scenario Ended" once the scenario has ended
// (unless the computer plays both forces), otherwise the phasing force's name.
FixedText<256> TurnStatusHeading();
// The help line's debug text, only with the uberdude switch.
void ShowDebugLine(const char* text);
