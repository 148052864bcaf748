// Hex ownership: giving a hex to a force and what a change of owner does in the game (rail
// damage, the change mark, the interdiction level), the contested marks, the rules of the
// deployment editor's ownership toggle and of its "Auto Ownership" command, and the ring search
// for the nearest unit of a force.
#pragma once
#include <cstdint>

// Gives the hex to the force: 1 when the owner changed. Its entrenchment drops to three
// quarters; in the game the rail may break, the change bit is set and the hex takes the old
// owner's theatre interdiction level. 0 off the map or when the force owns it already.
int SetHexOwner(int32_t x, int32_t y, int force);
void MarkHexContested(int32_t x, int32_t y, int force);
bool IsHexContestedBy(int32_t x, int32_t y, int force);
bool HexOwnerChanged(int32_t x, int32_t y);
// Outside the standard rules, a rail hex breaks at the force's rail damage chance (one draw).
bool RailDamageRoll(int32_t x, int32_t y, int force);
// The rail layer's value moves to the broken-rail layer.
void BreakRail(int32_t x, int32_t y);
// The rule of "Toggle Ownership": the hex goes to its top unit's force, else to the other force.
void ToggleHexOwner(int32_t x, int32_t y);
// The rule of "Auto Ownership": every land hex in play goes to the force of its top unit, else to
// the force with the nearer unit (ties to force 0). Hexes are given from the last column and row
// down, as the command has always done it, so that the dice of a change of owner in the game fall
// in the same order. A caller that shows its progress gives beforeHex, called with each hex just
// before it is given.
void AssignOwnershipFromDeployments(void (*beforeHex)(int32_t x, int32_t y) = nullptr);
// The first ring 1..radius around (x, y) holding a hex (at that distance with end costs) whose
// top unit belongs to the force; radius when none, and a radius below 1 itself. With skipWater
// hexes not in play and water hexes are passed over; with groundOnly the unit must be a defined
// ground unit.
int32_t FindUnitNear(int32_t x, int32_t y, int force, int32_t radius, bool skipWater, bool groundOnly);
