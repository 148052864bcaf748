#include "state/UnitFacing.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/ProgramState.h"
#include "core/Random.h"
#include "state/HexGeometry.h"
#include "state/HexLines.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"

namespace {

// A hex a unit of the force may face: enemy ground in play, not water.
bool IsFacingCandidate(int32_t x, int32_t y, int enemy) {
    return IsHexOnMap(x, y) && HexOwner(x, y) == enemy && IsHexPlayable(x, y) && !IsDeepWaterHex(x, y) &&
           !IsShallowWaterHex(x, y);
}

// Turns the unit toward the best candidate of the first ring from firstRing to lastRing that holds
// one; false when none does. Rings before firstRing must hold no candidate: asking them would
// change nothing, as a ring without a candidate neither draws nor chooses. gap, when given, holds
// for every hex of the map (index (x + 1) * (rows + 2) + y + 1) its distance to the nearest
// candidate of the unit's enemy (0 on one), candidates as IsFacingCandidate answers them.
bool FaceFirstRingWithEnemy(uint32_t unit, bool wholeMap, int32_t firstRing, int32_t lastRing,
                            const int32_t* gap = nullptr) {
    UnitRecord& u = UnitTable[unit];
    const int force = UnitForce(unit), enemy = 1 - force;
    const uint8_t seenMask = static_cast<uint8_t>((1u << force) | (4u << force));
    const bool running = AppMode == ModeGame && !ScenarioEnded;
    int64_t best = 0;
    int32_t facing = -1;
    const int32_t padded = MapMaxY + 3;
    // Asks a hex of the ring; the answer is how many hexes the walk may move on along the same
    // edge of the ring (at most edgeLeft). With gap, a hex m away from the nearest candidate is
    // followed along its edge by m - 1 hexes that are each still at least one away from every
    // candidate (a step along an edge moves one hex): the walk passes over them.
    auto consider = [&](int32_t hx, int32_t hy, int32_t edgeLeft) -> int32_t {
        if (gap) {
            // The ring's columns lie on the map; its end rows may not.
            if (hy < 0 || hy > MapMaxY) return 1;
            const int32_t m = gap[(hx + 1) * padded + hy + 1];
            if (m != 0) return std::min(m, edgeLeft);
        } else if (!IsFacingCandidate(hx, hy, enemy)) {
            return 1;
        }
        int64_t p;
        if (running)
            p = ((Hex(hx, hy).SideBits & seenMask) || wholeMap) ? StackHeight(hx, hy, enemy) + 1 : 2;
        else
            p = StackHeight(hx, hy, enemy) + 1;
        if (p > best || (p == best && RandomInRange(1, 100) <= 50)) {
            best = p;
            facing = HexDirection(u.X, u.Y, hx, hy);
        }
        return 1;
    };
    // The hexes at distance exactly k, columns and then rows ascending. In a column at dq from the
    // unit the hexes within k form one run of rows; those exactly k away are its two ends, or the
    // whole run in the two outermost columns. (Walking the ring, not its square, keeps a search
    // over the whole map affordable.)
    auto slant = [](int32_t x) { return (x + (x & 1)) >> 1; };
    // The top ends of the middle columns form two edges of the ring, one hex apart from column to
    // column, and so do the bottom ends: the next column whose top end and whose bottom end are
    // asked are kept apart.
    for (int32_t k = firstRing; k <= lastRing && facing < 0; ++k) {
        const int32_t last = std::min(MapMaxX, u.X + k);
        int32_t nextTop = std::max(0, u.X - k), nextBottom = nextTop;
        for (int32_t hx = nextTop; hx <= last;) {
            const int32_t dq = hx - u.X;
            const int32_t base = slant(hx) + u.Y - slant(u.X);
            const int32_t lo = base + std::max(-k, -k - dq), hi = base + std::min(k, k - dq);
            if (dq == k || dq == -k) {
                for (int32_t hy = std::max(0, lo); hy <= std::min(MapMaxY, hi);) hy += consider(hx, hy, hi + 1 - hy);
                nextTop = nextBottom = hx + 1;
            } else {
                // Up to the column before the right-hand outermost one, which is walked whole.
                if (hx == nextTop) nextTop = hx + consider(hx, lo, u.X + k - hx);
                if (hx == nextBottom) nextBottom = hx + consider(hx, hi, u.X + k - hx);
            }
            hx = std::min(nextTop, nextBottom);
        }
    }
    if (facing < 0) return false;
    SetUnitFacing(facing, unit, false);
    return true;
}

int32_t WholeMapRings() { return std::max(MapMaxX, MapMaxY); }

}  // namespace

void SetUnitFacing(int32_t code, uint32_t unit, bool wholeMap) {
    if (!UnitHasEquipment(unit, true)) return;
    if (code == FaceTheEnemy) {
        FaceFirstRingWithEnemy(unit, wholeMap, 1, wholeMap ? WholeMapRings() : 6);
        return;
    }
    // Facing bits 13..18 in hexside order; a code that names no hexside faces north-west.
    UnitRecord& u = UnitTable[unit];
    const int side = HexSideOfDirection(code);
    const int bit = 13 + (side < 0 ? 5 : side);
    u.CHARACTERISTICS = (u.CHARACTERISTICS & ~FacingBits) | (1u << bit);
}

void FaceEveryUnitTowardTheEnemy() {
    // Every unit asks for its nearest ring with enemy ground; far behind the lines that is a walk of
    // dozens of rings. One pass from the candidates of each force's enemy gives every hex's distance
    // to the nearest of them (through the map's rectangle, which holds a shortest line between any
    // two of its hexes), so that each unit walks only that ring. Facing changes no candidate.
    constexpr int32_t None = INT32_MAX, Border = -1;
    const int32_t columns = MapMaxX + 1, rows = MapMaxY + 1;
    const bool mapValid = columns > 0 && rows > 0 && columns <= MapGridSize && rows <= MapGridSize;
    std::vector<int32_t> distance[2];
    // A hex is a candidate of the force that owns it when it is in play and not water: the
    // terrain is asked once for both forces, and the distance passes start from the answers.
    std::vector<int8_t> candidateOf;
    if (mapValid) {
        candidateOf.assign(static_cast<size_t>(columns) * static_cast<size_t>(rows), -1);
        for (int32_t x = 0; x < columns; ++x)
            for (int32_t y = 0; y < rows; ++y)
                if (IsLandHex(x, y))  // in play and no water
                    candidateOf[static_cast<size_t>(x * rows + y)] = static_cast<int8_t>(HexOwner(x, y));
        // The distances are kept on a grid with a border column and row all round, so that a
        // step needs no bounds test: the border reads as reached already.
        const int32_t padded = rows + 2;
        int32_t offset[2][HexSideCount];
        for (int parity = 0; parity < 2; ++parity)
            for (int side = 0; side < HexSideCount; ++side)
                offset[parity][side] = hexgeom::ColumnStep[side] * padded + hexgeom::RowStep[parity][side];
        std::vector<int32_t> queue;
        queue.reserve(static_cast<size_t>(columns) * static_cast<size_t>(rows));
        for (int force = 0; force < 2; ++force) {
            std::vector<int32_t>& d = distance[force];
            d.assign(static_cast<size_t>(columns + 2) * static_cast<size_t>(padded), Border);
            queue.clear();
            for (int32_t x = 0; x < columns; ++x)
                for (int32_t y = 0; y < rows; ++y) {
                    const int32_t h = (x + 1) * padded + y + 1;
                    const bool seed = candidateOf[static_cast<size_t>(x * rows + y)] == 1 - force;
                    d[static_cast<size_t>(h)] = seed ? 0 : None;
                    if (seed) queue.push_back(h);
                }
            for (size_t head = 0; head < queue.size(); ++head) {
                const int32_t h = queue[head];
                const int32_t next = d[static_cast<size_t>(h)] + 1;
                const int32_t* step = offset[(h / padded - 1) & 1];
                for (int side = 0; side < HexSideCount; ++side) {
                    int32_t& dn = d[static_cast<size_t>(h + step[side])];
                    if (dn != None) continue;
                    dn = next;
                    queue.push_back(h + step[side]);
                }
            }
        }
    }
    for (uint32_t unit = 0; unit < NoUnit; ++unit) {
        if (!UnitHasEquipment(unit, true)) continue;
        const UnitRecord& u = UnitTable[unit];
        const int force = UnitForce(unit);
        // A unit on a candidate hex has its nearest other candidate unknown: it walks every ring.
        if (!mapValid || (force != 0 && force != 1) || IsFacingCandidate(u.X, u.Y, 1 - force)) {
            SetUnitFacing(FaceTheEnemy, unit, true);
            continue;
        }
        const int32_t nearest = distance[force][static_cast<size_t>((u.X + 1) * (rows + 2) + u.Y + 1)];
        if (nearest == None || nearest > WholeMapRings()) continue;  // no ring holds a candidate
        FaceFirstRingWithEnemy(unit, true, nearest, nearest, distance[force].data());
    }
}
