// What the deployment editor asks of the player about an objective: the pop-up menu of a point
// and the objective's new value.
#pragma once
#include <cstdint>

// The pop-up menu of an objective: 1 remove, 2 insert, 3 sequence, 4 abort; 0 when none.
int ObjectiveContextMenu(uint32_t formation);
// Asks a new value (0..99) for the objective at the hex and stores it in the hex and in every
// point at the hex of every formation's track in use; without such a point the "No Objective"
// notice and false.
bool PromptObjectiveValue(int32_t x, int32_t y);
