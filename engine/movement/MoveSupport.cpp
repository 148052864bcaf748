// The move-support queries.
#include "engine/movement/MoveSupport.h"

#include <algorithm>

#include "core/SettingsFile.h"
#include "state/Calendar.h"
#include "state/EscarpmentCrossing.h"
#include "state/HexGeometry.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/PathSteps.h"
#include "state/StackRecon.h"
#include "state/UnitClasses.h"
#include "state/UnitLoad.h"
#include "state/UnitMovement.h"
#include "state/UnitStacks.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"
#include "state/Weather.h"

// Answers questions about routes, stacks, neighbours, terrain and lift bookings from the shared
// map and unit tables, changing nothing but this probe flag. Stack walks are bounded by
// StackLimit. The strength totals are built in 64 bits and capped at INT32_MAX, so large stacks
// cannot wrap to a negative answer.
uint32_t ReachProbeActive = 0;

uint32_t ReachProbeActiveFlag() { return ReachProbeActive; }

// The mask means that 256 clears the flag, while 257 stores 1.
void SetReachProbeActive(uint32_t value) { ReachProbeActive = value & 0xFFu; }

bool RouteEndsAt(int32_t x, int32_t y) {
    // Without an end marker in the scanned entries, the last scanned entry counts as the route's
    // end. With the first marker at index 3, the last step is index 2.
    int last = PathStepScanLimit - 1;
    for (int i = 0; i < PathStepScanLimit; ++i)
        if (PathStepList[i].x >= NoHex) {
            last = i > 0 ? i - 1 : 0;
            break;
        }
    const PathStep& s = PathStepList[last];
    return s.x == x && s.y == y && s.cost < 255;
}

bool HexHasForceUnit(int32_t x, int32_t y, int filter, uint32_t exclude) {
    if (!IsHexOnMap(x, y)) return false;
    uint32_t u = HexTopUnit(x, y);
    if (u >= NoUnit) return false;
    if (u == exclude) {
        uint32_t s = UnitTable[u].NextInStack;
        u = NoUnit;
        // The count starts at 1 because the excluded top unit already used one place of the stack
        // limit.
        for (int i = 1; i < StackLimit && s < NoUnit; ++i) {
            if (s != exclude && UnitHasEquipment(s, false)) {
                u = s;
                break;
            }
            s = UnitTable[s].NextInStack;
        }
        if (u >= NoUnit) return false;
    }
    if (!UnitHasEquipment(u, false)) return false;
    int force = UnitForce(u);
    if (filter == 3) return true;
    return (filter == 0 || filter == 1) && force == filter;
}

bool HasAdjacentGroundUnit(int32_t x, int32_t y, int force, uint8_t seenMask) {
    // Every step a unit moves asks this of the hex it leaves: the neighbours are walked inline.
    for (int side = 0; side < HexSideCount; ++side) {
        int32_t nx, ny;
        HexNeighbour(x, y, side, nx, ny);
        // The bounds must hold before the index below is formed, since nx * MapGridSize + ny for
        // an off-map neighbour could name another hex or none.
        if (nx < 0 || nx > MapMaxX || ny < 0 || ny > MapMaxY || !IsHexOnGrid(nx, ny)) continue;
        const int16_t raw = UnitHexIndex[nx * MapGridSize + ny];
        if (raw < 0 || raw >= static_cast<int16_t>(NoUnit)) continue;
        const uint32_t top = static_cast<uint32_t>(raw);
        if (UnitForce(top) != force) continue;
        if (!(Hex(nx, ny).SideBits & seenMask)) continue;
        // The top unit settled the force, but it need not be a ground unit itself, so the stack is
        // searched for one.
        uint32_t s = top;
        for (int k = 0; k < StackLimit && s < NoUnit; ++k) {
            if (IsGroundUnit(s)) return true;
            s = UnitTable[s].NextInStack;
        }
    }
    return false;
}

int32_t AdjacentOwnedMobility(int32_t x, int32_t y, int force) {
    int32_t nx[HexSideCount], ny[HexSideCount];
    int n = HexNeighboursOnMap(x, y, nx, ny);
    int64_t sum = 0;
    int count = 0;
    for (int i = 0; i < n; ++i) {
        // Ownership comes from the low bit of the hex, not from the force of the unit on it.
        if ((Hex(nx[i], ny[i]).GroundBits & 1) != force) continue;
        uint32_t top = HexTopUnit(nx[i], ny[i]);
        if (top >= NoUnit || !UnitHasEquipment(top, false)) continue;
        sum += UnitMovementAllowance(top, 3);
        ++count;
    }
    // The division drops the fraction: allowances of 10, 7 and 8 give 25 / 3 = 8. Neighbours
    // skipped above do not count in the divisor.
    return count ? static_cast<int32_t>(sum / count) : 0;
}

int32_t AdjacentReconStrength(int32_t x, int32_t y, int force) {
    int32_t nx[HexSideCount], ny[HexSideCount];
    int n = HexNeighboursOnMap(x, y, nx, ny);
    int64_t sum = 0;
    for (int i = 0; i < n; ++i) sum += StackReconStrength(nx[i], ny[i], force);
    return static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX));
}

int32_t DisengagementTerrainFactor(int32_t x, int32_t y, int force) {
    int64_t f;
    // The first match wins, from the highest factor down, so a badlands hex that also has a river
    // takes 6, not 5.
    if (IsBadlandsHex(x, y))
        f = 6;
    else if (IsDenseForestHex(x, y) || HexHasMajorRiver(x, y) || HexHasMajorCanal(x, y) || IsBocageHex(x, y) ||
             IsDenseUrbanHex(x, y) || HexHasRiver(x, y) || HexHasCanal(x, y) || IsFortifiedHex(x, y))
        f = 5;
    else if (IsMountainHex(x, y) || IsUrbanHex(x, y))
        f = 4;
    else if (IsCroplandHex(x, y) || IsHillsHex(x, y))
        f = 3;
    else
        f = 2;
    if (!StandardRules && IsNightTurn(Calendar, Calendar.currentTurn)) f += 1;
    int w = HexWeatherCode(x, y);
    if (w == 2 || w == 4) f += 1;
    // The factor counts in halves. A hills hex (3) under weather code 2 (+1) with a strength of 15
    // gives 4 * 15 / 2 = 30.
    return static_cast<int32_t>(std::min<int64_t>(f * StackReconStrength(x, y, force) / 2, INT32_MAX));
}

bool FloodHexClass(int kind, int32_t x, int32_t y, int roadFlag) {
    if (kind == 1) {
        if (!IsHexPlayable(x, y) || IsDeepWaterHex(x, y) || IsShallowWaterHex(x, y)) return false;
        bool road = HexHasPassableAnyRoad(x, y);
        return roadFlag == 0 ? road : !road;
    }
    if (kind == 2) return IsWaterHex(x, y);
    return false;
}

// A hex whose class differs from flag returns its class. One whose class equals flag returns 1
// with a passable road and 0 without. A hex that is neither river, canal nor water can return 1
// only for flag 1, when a neighbour's river runs along the shared side. A river hex thus gives 1
// for flag 2, but for flag 1 the road decides.
int32_t RiverCrossingClass(int32_t x, int32_t y, int flag) {
    if (!IsHexOnMap(x, y)) return 0;
    int32_t cls = HexHasRiverOrCanal(x, y) ? 1 : IsWaterHex(x, y) ? 2 : 0;
    if (cls != 0) {
        if (flag != cls) return cls;
        return HexHasPassableAnyRoad(x, y) ? 1 : 0;
    }
    if (flag != 1) return 0;
    int32_t nx[HexSideCount], ny[HexSideCount];
    int n = HexNeighboursOnMap(x, y, nx, ny);
    for (int i = 0; i < n; ++i) {
        if (!HexHasRiverOrCanal(nx[i], ny[i])) continue;
        const HexRecord& h = Hex(nx[i], ny[i]);
        uint8_t bits = h.TerrainLayers[LayerRiver] ? h.TerrainLayers[LayerRiver] : h.TerrainLayers[LayerSuperRiver];
        // The bit is taken from the neighbour's point of view: its side that faces (x, y).
        if (bits & HexSideBit(nx[i], ny[i], x, y)) return 1;
    }
    return 0;
}

bool LiftBookingCarries(int booking, uint32_t mover) {
    if (booking < 0 || booking >= AirmobileLiftMax) return false;
    const uint32_t owner = AirmobileLiftOwner[booking];
    return mover >= NoUnit || owner >= NoUnit || owner == mover;
}

int32_t AirmobileLiftScore(uint32_t mover) {
    int64_t score = 1;
    // The count is clamped because it bounds the indexes into the booking list.
    const int count = std::clamp<int32_t>(AirmobileLiftCount, 0, AirmobileLiftMax);
    for (int i = 0; i < count; ++i) {
        const AirmobileLiftBooking& b = AirmobileLiftList[i];
        if (!IsUnitIndexValid(b.unit) || !LiftBookingCarries(i, mover)) continue;
        int64_t defence = UnitStrength(b.unit, StrengthDefense, ContextPlain, 0);
        int64_t lift = UnitStrength(b.unit, StrengthAirmobileLift, ContextPlain, 0);
        // The added 1 keeps a lift of 0 from dividing by zero. A value of 30 against a lift of 59
        // gives 3000 / 60 = 50, so a defence of 40 adds 20 to the score; a larger booking stops at
        // 100.
        int64_t share = std::clamp<int64_t>(int64_t{b.value} * 100 / (lift + 1), 0, 100);
        score += defence * share / 100;
    }
    return static_cast<int32_t>(std::min<int64_t>(score, INT32_MAX));
}
