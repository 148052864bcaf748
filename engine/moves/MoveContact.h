// A unit that arrives by air, or steps into a hex the enemy holds, does not simply take it: an
// air-lifted unit lands with losses and may be scattered, and a moving unit that meets a stack
// fights it out as an overrun.
#pragma once
#include <cstdint>

// The final step of an air-lifted move: landing losses, the carry-over of points, the fight for an
// enemy-held hex or the placement and the scatter roll.
void LandAirLiftedUnit(uint32_t unit, uint32_t* soundFlag, int32_t x, int32_t y);
// After a landing: an orderly landing, or the unit breaks up and a part lands on a neighbour.
void ScatterAirLanding(uint32_t unit, int32_t fromX, int32_t fromY);
// A landing (class 12) or heli-lifted (class 13) unit meets a held hex at (x, y).
void ResolveMoveContact(uint32_t* soundFlag, uint32_t unit, int32_t x, int32_t y, int movementClass);
// The unit overruns the stack at (x, y): mode 1 from a contact during movement (with an exchange of
// fire first), 0 from an overrun order. 1 when the hex was taken (emptied, or no defender left).
uint8_t ResolveOverrun(uint32_t* soundFlag, uint32_t unit, int32_t x, int32_t y, int32_t mode);
