// Supply point list and its lookups.
#include "state/SupplyPoints.h"

#include "core/ProgramState.h"
#include "state/UnitStacks.h"

SupplyPoint SupplyPointList[2][SupplyPointsPerForce];

namespace {
bool ListHolds(int force, int32_t x, int32_t y) {
    for (const SupplyPoint& p : SupplyPointList[force])
        if (p.x == static_cast<uint32_t>(x) && p.y == static_cast<uint32_t>(y)) return true;
    return false;
}
}  // namespace

bool IsForceSupplyPointHex(int32_t x, int32_t y, int force) {
    if (force != 0 && force != 1) return false;
    if (x == 999 || !ListHolds(force, x, y)) return false;
    return AppMode != 0 || HexOwner(x, y) == force;
}

bool IsSupplyPointHex(int32_t x, int32_t y) {
    if (x == 999) return false;
    return ListHolds(0, x, y) || ListHolds(1, x, y);
}
