// Unit counters on the map: one unit's counter (its icon by what the unit is doing, with the
// marks of its size, deployment, condition, loss emphasis, orders, figures, supply state and
// assault), and a hex's stack as the viewer may see it, up to five counters offset toward the
// top-left, with the overlays that float above the counters.
#pragma once
#include <cstdint>

namespace mapview {

// Styles of DrawUnitCounter: the map's counter, the large one of the report screens.
constexpr int32_t CounterStyleMap = 0;
constexpr int32_t CounterStyleLarge = 5;

// Whether the stack from the unit shows a counter to a viewer who has (seen) or has not seen the
// hex: an unseen guerrilla is passed over, a moving or empty unit shows, 9 units or the end of
// the stack show nothing; a stack lifted by helicopter shows only when seen.
bool StackShowsUnit(uint32_t unit, bool seen);
// Which formation lists each unit, worked out once for a whole redraw pass (nothing changes the
// formations while the view is drawn), and whether any overlay floats above the counters (nor do
// the view options change); passes nest. Outside a pass each counter and hex asks afresh.
void KeepUnitFormationsForPass();
void DropUnitFormations();
// FormationOfUnit, from the pass's table while one is kept.
uint32_t CounterFormationOfUnit(uint32_t unit);
// The hex's top unit is of CurrentForce, on the map with equipment, and some unit of its stack is
// listed in CurrentFormation.
bool IsFormationHighlightHex(int32_t x, int32_t y);
// The icon a unit shows: what carries it while embarked, the plain infantry icon for skis
// without snow and bicycles on good going, else its own.
int32_t CounterIconOfUnit(uint32_t unit);
// The counter sheet of the unit's colour; sheet 24 for a colour outside 0..109.
int32_t CounterColourOfUnit(uint32_t unit);
// One unit's counter with its top-left at (x, y).
void DrawUnitCounter(uint32_t unit, int32_t x, int32_t y, int32_t style);
// Whether hex (x, y) shows its stack's counters: a defined top unit while unit counters are on,
// except, under fog in the game and the viewer, an enemy stack on a hex the viewer has not seen.
bool HexShowsCounters(int32_t x, int32_t y);
// The counters and the floating overlays of hex (x, y) whose cell is at (sx, sy).
void DrawHexUnitCounter(int32_t x, int32_t y, int32_t sx, int32_t sy);

}  // namespace mapview
