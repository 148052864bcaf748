// Airmobile lift bookings and the boarding and disembarking tests.
#include "state/AirmobileLift.h"

#include <algorithm>

#include "core/ProgramState.h"
#include "state/Deployment.h"
#include "state/Environment.h"
#include "state/EquipmentTable.h"
#include "state/Formations.h"
#include "state/HexGeometry.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "state/UnitLoad.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"

namespace {

constexpr int32_t LiftKilometres = 200;
constexpr int32_t NoLift = 999999999;

// The unit whose bookings BookAirmobileLift is making; 4000 for a booking made directly.
uint32_t liftBooker = NoUnit;

bool IsFormationActive(uint32_t unit) {
    // No formation (400) reads as an empty list, never as an active one.
    const FormationRecord* f = Formation(UnitForce(unit), FormationOfUnit(unit));
    return f && f->activationState == 1;
}

int32_t LiftRadius() { return std::clamp<int32_t>(RangeToHexes(LiftKilometres), 0, 300); }

// Visits the force's units with equipment in rings of growing distance around (x, y), each
// hex's stack from its top; stops when visit answers true. Answers whether it stopped.
template <typename Visit>
bool VisitLiftRings(int force, int32_t x, int32_t y, Visit visit) {
    const int32_t radius = LiftRadius();
    for (int32_t r = 0; r <= radius; ++r) {
        for (int32_t cx = x - r; cx <= x + r; ++cx) {
            for (int32_t cy = y - r; cy <= y + r; ++cy) {
                if (!IsHexOnMap(cx, cy) || HexDistanceWithEndCosts(x, y, cx, cy) != r) continue;
                uint32_t u = HexTopUnit(cx, cy);
                if (!UnitHasEquipment(u, false) || UnitForce(u) != force) continue;
                for (int depth = 0; depth < StackLimit && UnitHasEquipment(u, false); ++depth) {
                    if (visit(u)) return true;
                    u = UnitTable[u].NextInStack;
                }
            }
        }
    }
    return false;
}

// Bookings stay in the list while their lifted unit is in the air, for the release on landing.
bool IsStillLifted(uint32_t owner, uint32_t lifted) {
    if (owner == lifted || owner >= NoUnit) return false;
    return UnitHasEquipment(owner, true) && UnitTable[owner].STATUS == StatusEmbarkedAirmobile;
}

}  // namespace

int32_t AirliftNeed(uint32_t unit) { return UnitEquipmentCount(unit, 3); }

int32_t BookAirmobileLift(uint32_t unit, int32_t amount) {
    if (!IsUnitOnMap(unit)) return 0;
    UnitRecord& u = UnitTable[unit];
    if (u.CHARACTERISTICS & CharActionSpent) return 0;
    if (!IsFormationActive(unit)) return 0;
    const int64_t free = std::clamp<int64_t>(
        int64_t{DisplayedUnitStrength(unit, StrengthAirmobileLift)} - u.AirmobileLiftUsed, 0, NoLift);
    if (free == 0) return 0;
    if (amount < 1) return static_cast<int32_t>(free);
    const int64_t take = std::min<int64_t>(free, amount);
    const int32_t count = std::clamp<int32_t>(AirmobileLiftCount, 0, AirmobileLiftMax);
    // A full list records nothing more; the lift is used all the same.
    if (count < AirmobileLiftMax) {
        AirmobileLiftList[count] = {unit, static_cast<uint32_t>(take)};
        AirmobileLiftOwner[count] = liftBooker;
        AirmobileLiftCount = count + 1;
    }
    u.AirmobileLiftUsed = static_cast<int32_t>(std::min<int64_t>(int64_t{u.AirmobileLiftUsed} + take, INT32_MAX));
    u.MovementLeft = 0;
    return static_cast<int32_t>(free);
}

int32_t UnitAirmobileRange(uint32_t unit) {
    if (!UnitHasEquipment(unit, false)) return 0;
    return DisplayedUnitStrength(unit, StrengthAirmobileLift) ? RangeToHexes(LiftKilometres) : 0;
}

int32_t AirmobileLiftNear(int force, int32_t x, int32_t y, int32_t need) {
    if (need < 1) return 0;
    int64_t sum = 0;
    VisitLiftRings(force, x, y, [&](uint32_t u) {
        sum += BookAirmobileLift(u, 0);
        return sum >= need;
    });
    return static_cast<int32_t>(std::min<int64_t>(sum, NoLift));
}

void BookAirmobileLiftFor(uint32_t unit) {
    if (!IsUnitIndexValid(unit)) return;
    // Only this unit's earlier bookings and those of units already landed leave the list: a unit
    // still in the air must find its own bookings when it lands.
    DropAirmobileBookings(IsStillLifted, unit);
    int64_t remaining = AirliftNeed(unit);
    if (remaining < 1 || !UnitHasEquipment(unit, true)) return;
    const UnitRecord& u = UnitTable[unit];
    liftBooker = unit;
    VisitLiftRings(UnitForce(unit), u.X, u.Y, [&](uint32_t lifter) {
        remaining -= BookAirmobileLift(lifter, static_cast<int32_t>(std::min<int64_t>(remaining, INT32_MAX)));
        return remaining < 1;
    });
    liftBooker = NoUnit;
}

int32_t AirmobileLiftRange(uint32_t unit, int32_t x, int32_t y) {
    if (!UnitHasEquipment(unit, false)) return 0;
    const int32_t need = AirliftNeed(unit);
    if (need < 1) return 0;
    int64_t sum = 0;
    const bool enough = VisitLiftRings(UnitForce(unit), x, y, [&](uint32_t u) {
        sum += BookAirmobileLift(u, 0);
        return sum >= need;
    });
    return enough ? LiftRadius() : 0;
}

bool CanBoardAirmobileLift(uint32_t unit) {
    if (ScenarioEnded) return false;
    if (!IsAirmobileCapable(unit) || !IsUnitOnMap(unit)) return false;
    const UnitRecord& u = UnitTable[unit];
    if ((u.CHARACTERISTICS & CharActionSpent) && u.STATUS != StatusRetreated) return false;
    if (!IsFormationActive(unit)) return false;
    if (IsUnitEmbarked(unit) || IsUnitImmobile(unit, true)) return false;
    const int32_t need = AirliftNeed(unit);
    if (AirmobileLiftNear(UnitForce(unit), u.X, u.Y, need) < need) return false;
    for (const EquipmentSlot& s : u.EQUIPMENT)
        if (s.NUMBER != 0 && IsUsableItem(s.ItemId) && !(EquipmentFlags1(s.ItemId) & EqArmoured)) return true;
    return false;
}

bool CanUnitDisembark(uint32_t unit) {
    if (!IsUnitEmbarked(unit)) return false;
    const UnitRecord& u = UnitTable[unit];
    if (!(u.CHARACTERISTICS & CharActionSpent)) return true;
    return u.STATUS == StatusEmbarkedAirmobile && CanUnitDeployAt(u.X, u.Y, unit, true);
}

bool IsUnitHeldEmbarked(uint32_t unit) {
    if (!IsUnitIndexValid(unit)) return false;
    const uint32_t s = UnitTable[unit].STATUS;
    if (s == StatusEmbarkedRail && !UnitHasEquipment(unit, false)) return false;
    return (s == StatusEmbarkedRail || s == StatusEmbarkedAir || s == StatusEmbarkedSea) && !CanUnitDisembark(unit);
}
