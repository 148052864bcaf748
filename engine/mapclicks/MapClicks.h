// A click on the map in the game and the deployment editor, and the stepping from unit to unit:
// the left button selects the top unit of a hex or cycles its stack, the right button acts for the
// current unit (cancels its attack, overruns, attacks, moves, lands from the sea, or opens its
// orders menu) or, in the deployment editor, carries out the deployment mode. The map view finds
// the hex under the mouse (and the hexside for the scenario editor's tools) and calls in here.
#pragma once
#include <cstdint>

// The cursor a hint asks for.
enum class HintCursor : int32_t { Unchanged, Null, Finger, Crosshair, Circles };

// The one orders test of the orders menu and the stack commands: a unit with equipment, not under
// the game's standard rules, of a formation active this turn when it is an air unit in the game,
// not held with its formation, not on an excluded hex in the game, and in a posture that takes
// orders (the deployment editor also orders units not yet deployed and reinforcements).
bool CanTakeOrders(uint32_t unit);

// The engine's half of a click inside the map view on hex (x, y) (side: the hexside under the
// mouse): the undo snapshot (every click, left or right), the clicked hex remembered for the
// line tool, and the click handed to the mode's handler. False for a hex off the map and in the
// modes without a map click.
bool MapViewClickAtHex(int32_t x, int32_t y, int side, bool rightButton);
// The game's and the deployment editor's map click (the front has taken the undo snapshot).
// True, except for the answer of SelectUnitAtHex on a left click.
bool HandleMapClick(int32_t x, int32_t y, bool rightButton);
// Left-click selection: the top unit of the hex selected, or, when it is current already, the
// stack cycled and the next unit selected; a stack the player may not select is only cycled when
// it is seen. False when the hex has no unit with equipment on top.
bool SelectUnitAtHex(int32_t x, int32_t y);

// The filters of the stepping ring.
enum UnitRingFilterCode : int {
    RingUnmoved = 0,        // on the map, no pending move, not air, movement left
    RingUnmovedNotDone = 1,  // as RingUnmoved, and not marked done
    RingDisembarkable = 2,  // on the map and free to disembark
    RingAny = 3,            // on the map
};
bool UnitRingFilter(int filter, uint32_t unit);
// The next unit from CurrentUnit along the force's stepping ring (backward for a direction of 0 or
// less) that passes the filter; when none does, CurrentUnit itself if it passes, else the force's
// first unit that does, else CurrentUnit.
uint32_t NextUnitInRing(int direction, int filter);
// The stepping commands of the keys and the control panel. The next unmoved unit marks the one
// left done; the next unit of any kind clears that mark; the next unit free to disembark.
void SelectNextUnmovedUnit(int direction);
void SelectNextAnyUnit(int direction);
void SelectNextFilteredUnit();
// The previous (-1) or next (+1) formation of CurrentForce with units (on the map in the game)
// and its first such unit selected; nothing when that is the selected formation.
void SelectAdjacentFormation(int direction, bool game);
