// Supply point list and its lookups.
#include "state/SupplyPoints.h"

#include "core/ProgramState.h"
#include "state/HexGeometry.h"
#include "state/MapGrid.h"
#include "state/SupportRelation.h"
#include "state/UnitClasses.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"

// Holds both forces' supply points and answers where they are and which one is nearest. The
// lookups build on one another: ForceSupplyListHolds only scans the slots, and the other tests add
// the rules on map and ownership. NearestSupportingUnitHex applies the same nearest-wins search to
// headquarters units.
SupplyPoint SupplyPointList[2][SupplyPointsPerForce];

bool ForceSupplyListHolds(int force, int32_t x, int32_t y) {
    // The force indexes the list, so any other number has to be turned away first.
    if (force != 0 && force != 1) return false;
    for (const SupplyPoint& p : SupplyPointList[force])
        if (p.x == static_cast<uint32_t>(x) && p.y == static_cast<uint32_t>(y)) return true;
    return false;
}

bool IsForceSupplyPointHex(int32_t x, int32_t y, int force) {
    if (force != 0 && force != 1) return false;
    // Empty slots hold x = 999, so without this test a query for the no-hex position could match
    // one of them.
    if (x == 999 || !ForceSupplyListHolds(force, x, y)) return false;
    // Ownership counts only in the game; in other modes a listed hex is enough.
    return AppMode != ModeGame || HexOwner(x, y) == force;
}

bool IsSupplyPointHex(int32_t x, int32_t y) {
    if (x == 999) return false;
    return ForceSupplyListHolds(0, x, y) || ForceSupplyListHolds(1, x, y);
}

bool IsHeldPointOnMap(const SupplyPoint& p, int force) {
    if (p.x == static_cast<uint32_t>(NoHex)) return false;
    int32_t x = static_cast<int32_t>(p.x), y = static_cast<int32_t>(p.y);
    return IsHexOnMap(x, y) && HexOwner(x, y) == force;
}

int NearestHeldSupplyPoint(int32_t x, int32_t y, int force) {
    if (force != 0 && force != 1) return SupplyPointsPerForce;
    // One past the last slot means none found, so callers must test for 99 before indexing the
    // list with the result.
    int best = SupplyPointsPerForce;
    int32_t bestDistance = 1998;
    for (int slot = 0; slot < SupplyPointsPerForce; ++slot) {
        const SupplyPoint& p = SupplyPointList[force][slot];
        if (!IsHeldPointOnMap(p, force)) continue;
        int32_t d = HexDistanceWithEndCosts(x, y, static_cast<int32_t>(p.x), static_cast<int32_t>(p.y));
        // The strict comparison keeps the lower slot on a tie: with distances 5, 3 and 3 in slots
        // 0 to 2, slot 1 wins.
        if (d < bestDistance) {
            bestDistance = d;
            best = slot;
        }
    }
    return best;
}

void NearestSupportingUnitHex(uint32_t unit, int32_t& x, int32_t& y) {
    // Set before the first return, so the caller gets the no-hex position whenever nothing is
    // found.
    x = NoHex;
    y = NoHex;
    if (!UnitHasEquipment(unit, true)) return;
    const UnitRecord& u = UnitTable[unit];
    // Only the unit's own force is searched, as its units fill one unbroken block of the table.
    const uint32_t first = static_cast<uint32_t>(UnitForce(unit)) * UnitsPerForce;
    int32_t best = 1998;
    for (uint32_t other = first; other < first + UnitsPerForce; ++other) {
        if (other == unit || !IsUnitDefined(other)) continue;
        int type = UnitType(other);
        if (type != TypeHeadquarters && type != TypeHeadquarters2) continue;
        const UnitRecord& o = UnitTable[other];
        // Relation 0 is full support; a headquarters with a weaker relation is passed over however
        // near it is.
        if (!IsHexOnMap(o.X, o.Y) || SupportRelation(other, unit) != 0) continue;
        int32_t d = HexDistanceWithEndCosts(u.X, u.Y, o.X, o.Y);
        if (d < best) {
            best = d;
            x = o.X;
            y = o.Y;
        }
    }
}
