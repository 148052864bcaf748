// Unit stacks: the height of a hex's stack and the counts of its naval, carrier and air units,
// taking a unit off the map, reordering a stack, the top unit of a hex, whether a force stands
// next to a hex, the owner of a hex, the whole-stack orders of the unit orders menu and the step
// to the next unit of a force.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "state/MapGrid.h"
#include "state/UnitTable.h"

// Units followed from the top (at most 9), stopping before the first without equipment; 0 off
// the map or for an empty top. Filter 0 / 1: the top must be of that force; 3: any; else 0.
int StackHeight(int32_t x, int32_t y, int filter);
// Unlinks a unit standing on the map from its stack: GOINGTOX/Y take its position, X becomes 999
// (Y is kept) and NextInStack 4000. Nothing for a unit that is not on a hex of the map.
void RemoveUnitFromMap(uint32_t unit);
// The second unit of the force becomes the top and the old top goes below the last unit with
// equipment. 0 (nothing moved) without a top unit with equipment on the map or a second unit of
// its force with equipment; else 1.
int SendTopUnitToBottom(int32_t x, int32_t y);
// The unit's place among the first 9 of its hex's stack (0 the top); -1 for an invalid unit, one
// off the map, or one its hex's stack does not reach.
int UnitStackPosition(uint32_t unit);
// Moves the unit to the top of its stack (its predecessor takes its link, it takes the old top).
// The links are left alone when the unit is on top already or is not among the first 9 of its
// stack.
void BringUnitToTop(uint32_t unit);
// The on-map unit with equipment whose stack link names the unit; the unit itself when none.
uint32_t UnitAboveInStack(uint32_t unit);
// Naval units (movement class 7) among the first 9 of the stack.
int StackNavalUnitCount(int32_t x, int32_t y);
// The force's items that can base aircraft (warships of flag word 1 bit 17) in the stack; 0 when
// the top unit is of the other force.
int64_t StackCarrierCount(int32_t x, int32_t y, int force);
// Helicopter units (movement class 9); when capped at most the carrier count of the top's force.
int StackHelicopterCount(int32_t x, int32_t y, bool capped);
// Air and helicopter units less the helicopters on carriers, at least 0.
int StackAirBaseLoad(int32_t x, int32_t y);
// The top unit of (x, y) belongs to the other force than the unit.
bool IsHexOccupiedByEnemy(int32_t x, int32_t y, uint32_t unit);
// The top unit of a hex on the map; 4000 for an empty hex or one off the map.
inline uint32_t HexOccupant(int32_t x, int32_t y) { return IsHexOnMap(x, y) ? HexTopUnit(x, y) : NoUnit; }
// Some hex next to (x, y), on the map, has a top unit of the force.
bool IsSideUnitAdjacent(int32_t x, int32_t y, int force);
// IsSideUnitAdjacent for every hex of the map and both forces at once, for the passes that ask it
// of every hex while no unit moves: near[x * MapGridSize + y] gets bit 1 << force where the force
// stands next to (x, y) on the map; the grid is resized to MapGridSize x MapGridSize, 0 off the map.
void MarkSideUnitsAdjacent(std::vector<uint8_t>& near);
// The owning force of a hex (GroundBits bit 0); 0 off the map.
int HexOwner(int32_t x, int32_t y);
// The next (direction 1) or previous unit with equipment (and on the map when asked) of the force
// of CurrentUnit, or of CurrentForce when no unit is current, wrapping round the force; 4000 when
// there is none.
uint32_t StepUnitOfForce(uint32_t unit, int direction, bool onMap);

// Whole-stack orders: each walks the unit's stack from the top (at most 9 units, stopping at one
// off the map or without equipment).
void SetStackIgnoreLosses(uint32_t unit);
void SetStackLimitLosses(uint32_t unit);
void SetStackMinimizeLosses(uint32_t unit);
// Boards every defined ground unit of the stack that may board (air and naval types stay), with
// the test and the action of a transport.
void BoardStackWith(uint32_t unit, bool (*mayBoard)(uint32_t), void (*board)(uint32_t));
void BoardStackOnShips(uint32_t unit);
void BoardStackOnAircraft(uint32_t unit);
void BoardStackOnTrain(uint32_t unit);

// One item of the unit orders menu as the engine offers it; the map view builds the menu.
struct OrdersMenuItem {
    int32_t id;
    std::string text;
    bool enabled;
};
// In the game and the deployment editor: "Divide Unit" (15) and "Recombine Unit" (14), each
// greyed when the unit may not.
void AppendDivideRecombineItems(std::vector<OrdersMenuItem>& menu, uint32_t unit);
