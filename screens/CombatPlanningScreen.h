// The combat planning screen: the six hexes around the target with their stacks, the target hex,
// the units that may support the attack, the two estimate panes and the share of the turn the
// attacks use. The rules are the engine's (engine/moves/CombatPlanning.h); this draws the state
// and hands the clicks over.
#pragma once
#include <cstdint>

// Draws the panel for CombatPlanState and runs it until closed: -1 the previous attack, 1 the
// next, 0 closed.
int32_t RunCombatPlanningScreen(bool firstOpen);
