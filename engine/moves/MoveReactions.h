// Reactions of the enemy's air force to a unit on the move: interdiction of the step it makes (or
// of the hex where its move ended, as a target of opportunity) and the frictional attack of the
// aircraft holding air superiority over its hex.
#pragma once
#include <cstdint>

// The movement class a target of opportunity is interdicted with (the end of a move).
constexpr int TargetOfOpportunityClass = 16;

// The chance in percent that enemy air interdicts a unit of the class leaving (x0, y0) for (x, y);
// 0 for the classes that are never interdicted (only land classes 1..4 and rail 11 are).
int32_t InterdictionChance(uint32_t unit, int movementClass, int32_t x0, int32_t y0, int32_t x, int32_t y);
// Draws against InterdictionChance and interdicts the unit in the hex it leaves; true when the unit
// still has an item afterwards.
bool InterdictionTrigger(uint32_t unit, int movementClass, int32_t x0, int32_t y0, int32_t x, int32_t y);
// The other force's interdicting aircraft attack the unit at (x, y).
void ResolveInterdiction(uint32_t unit, int32_t x, int32_t y, int movementClass);
// The other force's air-superiority aircraft attack the unit at (x, y).
void FrictionalAirAttackOnMover(uint32_t unit, int32_t x, int32_t y);
// Moving out of contact: true when the unit may go on moving (no combat, an escape, or it survived
// the pursuit with the pursuit's answer); false when it is held in place or destroyed. cost is the
// step's price and left the points left after it, as the move step gives them.
bool ResolveDisengagement(uint32_t unit, int movementClass, int32_t mode, int32_t fromX, int32_t fromY, int32_t x,
                          int32_t y, int32_t cost, int32_t left);
// A sea-lifted unit going ashore at (x, y): true when the landing on an enemy-held stack became an
// overrun order; otherwise the unit stays at sea (water) or takes the hex.
bool EnterHexDuringMove(uint32_t unit, int32_t x, int32_t y);
