// The top unit of a unit's stack.
#include "state/StackTop.h"

#include "core/ProgramState.h"
#include "state/MapGrid.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"

std::optional<uint32_t> StackTopOfUnit(uint32_t unit) {
    if (!UnitHasEquipment(unit, true)) return unit;
    const int32_t x = UnitTable[unit].X, y = UnitTable[unit].Y;
    const uint32_t top = HexTopUnit(x, y);
    if (top == unit) return unit;
    // A stack holds at most 9 units, so its top is at most 8 links above any of them. A unit
    // without a predecessor that is not the top, a link out of the table or a longer walk (a
    // loop) is a broken stack; the walk never runs on without end.
    uint32_t v = unit;
    for (int step = 0; step < StackLimit; ++step) {
        uint32_t above = UnitAboveInStack(v);
        if (above >= NoUnit || above == v || above == unit) break;
        if (above == top) return above;
        v = above;
    }
    // The playback viewer's board puts the recorded tops on the hexes over the loaded game's
    // positions and links, which it leaves alone: a unit whose chain misses its hex's top there is
    // one the board does not stack on that hex, not a broken stack. It stands for itself.
    if (AppMode == ModePlayback) return unit;
    return std::nullopt;
}
