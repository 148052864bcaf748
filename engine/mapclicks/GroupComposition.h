// The group composition screen's rules: which hex its keys open it on, what a click on one of the
// stack's units does, and what the help rows say over a unit.
#pragma once
#include <cstdint>
#include <string>

// The hex under the cursor when its top unit has equipment and the hex is known to CurrentForce;
// otherwise CurrentUnit's hex when that unit has equipment. False when neither: nothing opens.
bool GroupCompositionHex(int32_t cursorX, int32_t cursorY, int32_t& x, int32_t& y);
// Whether the stack on the hex is the current force's (its top unit is), which the clicks and
// the action row ask.
bool IsOwnGroup(int32_t x, int32_t y);
// A left click on a unit of the stack: in the current force's own stack, a unit of CurrentUnit's
// force becomes current (no redraw of the map). A right click opens the unit's orders menu, in
// the own stack only. Whether it acted (the pane is then drawn again); a click that acted on
// nothing beeps.
bool ClickGroupUnit(int32_t x, int32_t y, uint32_t unit, bool rightButton);
// The help rows over a unit: its full name while the hex is in sight, else its type; the action
// row only over the current force's own stack.
std::string GroupUnitDescription(int32_t x, int32_t y, uint32_t unit);
const char* GroupUnitAction(int32_t x, int32_t y);
