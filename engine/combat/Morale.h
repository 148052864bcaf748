// Morale, proficiency and combatant bookkeeping: the morale check after losses, the save a unit
// gets from its quality or its dug-in posture, the small proficiency gain after combat, the
// once-per-battle announcement of a unit (which also reveals an untried unit's true
// proficiency), and the chance that a unit joins a reaction or a battle.
#pragma once
#include <cstdint>

constexpr int32_t MoraleThreshold = 50;

// One word per unit, set when it has been announced in the current battle.
extern uint32_t AnnouncedFlags[4000];
void ClearAnnouncedFlags();

// True when the check fails (the unit may then be demoralised). ouch is the loss index, lossOrder
// the report flag of the attrition, (x, y) the unit's hex.
bool CheckMorale(uint32_t unit, int32_t ouch, uint8_t lossOrder, int32_t x, int32_t y);
// 0 when the unit is saved by its quality or its defensive status, 1 otherwise.
int QualityOrDeploymentSave(uint32_t unit);
// May add 1 to the unit's proficiency.
void RaiseProficiency(uint32_t unit);
// Announces the unit once per battle (a timed message while battles are fought and announce is
// set); its first combat sets its veteran bit and re-rolls its proficiency.
void AnnounceCombatant(uint32_t unit, uint8_t announce);
// Whether the unit takes part in a reaction or battle at distance value (in hexes).
bool CanUnitReact(uint32_t unit, int32_t value, uint8_t forced);
