// Where a unit may stand: the hexes ships, ground units and river boats may enter, the airfields
// and carriers that base aircraft and helicopters, and the placement test of the deployment
// editor and the moves; with the deployment editor's modes, its panel's texts and the reentry
// points.
#pragma once
#include <cstdint>
#include <string>

// The deployment editor's right-click action, 0..6 (see DeploymentModeName); 0 at start.
extern int32_t DeploymentMode;
constexpr int DeploymentModeCount = 7;
// "Place Unit", "Remove Unit", "Place Supply", "Place Objective", "Objective Value",
// "Reentry Point", "Toggle Ownership"; empty outside 0..6.
const char* DeploymentModeName(int32_t mode);

// In play and water a ship can sail: shallow water that is not frozen over, or deep water.
bool IsHexNavigable(int32_t x, int32_t y);
// In play and open to ground units: a usable road always; never alpine, flooded marsh, unfrozen
// shallow water, deep water, a major river or a major canal.
bool IsHexLandPassable(int32_t x, int32_t y);
// In play with a river, a major river or shallow water.
bool IsHexRiverine(int32_t x, int32_t y);
// An airfield in play, the unit's force's (any in the deployment editor), with fewer than 3 air
// units based there (4 when the unit is one of them).
bool CanAirUnitBaseAt(int32_t x, int32_t y, uint32_t unit);
// An airfield as above with room, or a stack of the unit's force with more carrier places than
// helicopters.
bool CanHelicopterBaseAt(uint32_t unit, int32_t x, int32_t y);
// Whether the unit may be placed on the hex: no enemy on top, room in the stack (unless it stands
// there already), and a hex fit for its movement class.
bool CanUnitDeployAt(int32_t x, int32_t y, uint32_t unit, bool ignoreStatus);
// A unit on the map with equipment that may be selected: any in the editors or after the end,
// else one of CurrentForce.
bool IsSelectableUnit(uint32_t unit);
// A hex known to CurrentForce whose top unit on the map and the unit below it have equipment.
bool IsVisibleMultiUnitStack(int32_t x, int32_t y);

// The hover texts of the deployment mode box.
void DeploymentModeHint(std::string& hint, std::string& detail);
// Deployment mode "Reentry Point": the current force's reentry point becomes the hex, or none
// when it is that hex already. False, and nothing changed, when CurrentForce is neither force;
// the caller redraws the map after a change.
bool ToggleReentryPoint(int32_t x, int32_t y);
