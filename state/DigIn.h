// Digging in: a ground unit steps from defending to entrenched to fortified, helped by the hex's
// entrenchment and the engineers of its stack.
#pragma once
#include <cstdint>

// Steps a ground unit's defence: STATUS 3 -> 4 -> 5 on a quality check (or an engineering bonus),
// any other posture to 3; a failed non-defender becomes Moving (9). In the game the unit's
// movement is spent and the hex dug in; the editors force the change. A fortified unit (5) and an
// embarked one keep their STATUS.
void DigInUnit(uint32_t unit);
