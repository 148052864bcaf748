#include "state/UnitFacing.h"

#include <algorithm>

#include "core/ProgramState.h"
#include "core/Random.h"
#include "state/HexLines.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"

void SetUnitFacing(int32_t code, uint32_t unit, bool wholeMap) {
    if (!UnitHasEquipment(unit, true)) return;
    UnitRecord& u = UnitTable[unit];
    if (code == FaceTheEnemy) {
        const int force = UnitForce(unit), enemy = 1 - force;
        const int32_t rings = wholeMap ? std::max(MapMaxX, MapMaxY) : 6;
        const uint8_t seenMask = static_cast<uint8_t>((1u << force) | (4u << force));
        const bool running = AppMode == ModeGame && !ScenarioEnded;
        int64_t best = 0;
        int32_t facing = -1;
        auto consider = [&](int32_t hx, int32_t hy) {
            if (!IsHexOnMap(hx, hy) || HexOwner(hx, hy) != enemy || !IsHexPlayable(hx, hy) || IsDeepWaterHex(hx, hy) ||
                IsShallowWaterHex(hx, hy))
                return;
            int64_t p;
            if (running)
                p = ((Hex(hx, hy).SideBits & seenMask) || wholeMap) ? StackHeight(hx, hy, enemy) + 1 : 2;
            else
                p = StackHeight(hx, hy, enemy) + 1;
            if (p > best || (p == best && RandomInRange(1, 100) <= 50)) {
                best = p;
                facing = HexDirection(u.X, u.Y, hx, hy);
            }
        };
        // The hexes at distance exactly k, columns and then rows ascending. In a column at dq
        // from the unit the hexes within k form one run of rows; those exactly k away are its two
        // ends, or the whole run in the two outermost columns. (Walking the ring, not its square,
        // keeps a search over the whole map affordable.)
        auto slant = [](int32_t x) { return (x + (x & 1)) >> 1; };
        for (int32_t k = 1; k <= rings && facing < 0; ++k)
            for (int32_t hx = std::max(0, u.X - k); hx <= std::min(MapMaxX, u.X + k); ++hx) {
                const int32_t dq = hx - u.X;
                const int32_t base = slant(hx) + u.Y - slant(u.X);
                const int32_t lo = base + std::max(-k, -k - dq), hi = base + std::min(k, k - dq);
                if (dq == k || dq == -k) {
                    for (int32_t hy = std::max(0, lo); hy <= std::min(MapMaxY, hi); ++hy) consider(hx, hy);
                } else {
                    consider(hx, lo);
                    consider(hx, hi);
                }
            }
        if (facing < 0) return;
        code = facing;
    }
    // Facing bits 13..18 in hexside order; a code that names no hexside faces north-west.
    const int side = HexSideOfDirection(code);
    const int bit = 13 + (side < 0 ? 5 : side);
    u.CHARACTERISTICS = (u.CHARACTERISTICS & ~FacingBits) | (1u << bit);
}
