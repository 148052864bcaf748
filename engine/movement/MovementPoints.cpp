// Movement points, movement attrition and the movement notices.
#include "engine/movement/MovementPoints.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "services/Widgets.h"
#include "state/Calendar.h"
#include "state/EquipmentTable.h"
#include "state/Formations.h"
#include "state/ReplacementPool.h"
#include "state/UnitClasses.h"
#include "state/UnitMovement.h"
#include "state/UnitTable.h"

namespace {

// Charges units for movement and applies what follows from it. ChargeMovementPoints takes the
// points, marks the unit as having acted and, when asked, hands the amount really spent to
// MovementAttrition. That lowers readiness and supply and moves worn items from the unit's slots
// into its force's ReplacementPool entry. Attrition draws random numbers slot by slot, so changing
// the order or number of its draws changes later rolls.
bool IsLandClass(int movementClass) {
    return movementClass >= MoveClassVerySlow && movementClass <= MoveClassMotorized;
}

bool HasItems(uint32_t unit) { return IsUnitIndexValid(unit) && UnitHasEquipment(unit, false); }

std::string UnitNameText(const UnitRecord& u) { return std::string(u.NAME, strnlen(u.NAME, UnitNameBytes)); }

// The notices are for the side a human plays; outside the game they are always shown.
bool NoticeShownFor(uint32_t unit) {
    if (AppMode != ModeGame) return true;
    // A setting of 3 means the computer plays both forces, so neither gets a notice; otherwise the
    // setting is compared with the unit's force.
    return !(ComputerPlayerSetting == 3 || ComputerPlayerSetting == UnitForce(unit));
}

}  // namespace

int32_t ChargeMovementPoints(uint32_t unit, int movementClass, int32_t cost, int32_t available,
                             bool withAttrition) {
    if (AppMode != ModeGame) return available - cost;
    if (!IsUnitIndexValid(unit)) return available;
    // A step dearer than the points left takes what there is: cost 5 with 3 available spends 3 and
    // returns 0. A negative cost or balance spends nothing.
    const int32_t spent = (cost < 0 || available < 0) ? 0 : std::min(cost, available);
    UnitRecord& u = UnitTable[unit];
    u.MovementLeft -= spent;
    // This also holds when nothing was available and nothing was spent, so a unit at 0 is marked
    // as used up.
    if (spent == available) u.CHARACTERISTICS |= CharMovementUsed;
    u.CHARACTERISTICS &= ~CharFormationHold;
    u.CHARACTERISTICS |= CharActionSpent;
    if (withAttrition && IsLandClass(movementClass)) MovementAttrition(unit, spent, movementClass);
    return available - spent;
}

void MovementAttrition(uint32_t unit, int32_t spent, int movementClass) {
    if (!IsUnitIndexValid(unit) || !IsLandClass(movementClass)) return;
    UnitRecord& u = UnitTable[unit];
    int64_t full = AppMode == ModeGame ? u.MovementFull : UnitMovementAllowance(unit, 1);
    // Both divisions below use full, so it must be at least 1.
    if (full <= 0 || !HasItems(unit)) full = 1;
    const bool fleeing = u.STATUS == StatusRetreated || u.STATUS == StatusRouted;

    // Spending 6 of 24 points gives 60 / 24 = 2; on foot that becomes 4, at night 8, and for a
    // fleeing unit 16. The floor of 1 makes even a tiny step cost readiness.
    int64_t r = int64_t{spent} * 10 / full;
    if (movementClass == MoveClassFoot || movementClass == MoveClassMixed) r *= 2;
    if (!StandardRules && IsNightTurn(Calendar, Calendar.currentTurn)) r *= 2;
    if (fleeing) r *= 2;
    r = std::max<int64_t>(r, 1);
    u.READINESS = static_cast<int32_t>(std::clamp<int64_t>(int64_t{u.READINESS} - r, MinimumReadiness, 100));
    // Supply falls by one for each point spent, whatever the full allowance, and stops at 1.
    u.SUPPLY = static_cast<int32_t>(std::clamp<int64_t>(int64_t{u.SUPPLY} - spent, 1, 100));

    // A proficiency of -100 or below would divide by zero or flip the sign: such a unit wears as if
    // it had the least proficiency that still makes sense.
    const int64_t proficiency = std::max<int64_t>(int64_t{u.PROFICIENCY} + 100, 1);
    // A percentage of each slot. With a draw of 2, proficiency 50 and all of 24 points spent, it
    // is 10 * 24 * 100 / (150 * 24) = 6, so 50 items lose 3.
    const int64_t p = (int64_t{RandomInRange(0, 4)} + 8) * spent * 100 / (proficiency * full);
    // Items worn from a ground unit out of supply are booked as losses; those of other units
    // return to the pool as available.
    const bool toLost = IsGroundUnit(unit) && !(u.CHARACTERISTICS & CharInSupply);
    const int force = UnitForce(unit);
    for (EquipmentSlot& slot : u.EQUIPMENT) {
        if (slot.ItemId >= static_cast<uint32_t>(EquipmentCount) || (EquipmentFlags1(slot.ItemId) & EqCategory)) continue;
        const int64_t n = slot.NUMBER;
        int64_t loss = n * p / 100;
        if (fleeing && (EquipmentFlags1(slot.ItemId) & EqNeedsTransport)) loss *= 2;
        if (RandomInRange(1, 100) < n) loss += RandomInRange(0, 2) - 1;
        // The clamp turns a loss of -1 into 0 and spares at least half of the slot, so wear cannot
        // empty it: a single item has a limit of 1 / 2 = 0.
        loss = std::clamp<int64_t>(loss, 0, n / 2);
        slot.NUMBER -= static_cast<uint32_t>(loss);
        ReplacementPoolEntry& pool = ReplacementPool[force * EquipmentCount + static_cast<int>(slot.ItemId)];
        (toLost ? pool.losses : pool.available) += static_cast<uint32_t>(loss);
    }
}

void RescaleMovementPoints(uint32_t unit, int32_t percent) {
    if (!HasItems(unit)) return;
    UnitRecord& u = UnitTable[unit];
    u.STATUS = StatusMoving;
    // The share must be taken before MovementFull is replaced. With 6 of 24 left and percent 100
    // it is 25, and a new allowance of 16 leaves 4 points.
    const int64_t f = int64_t{u.MovementLeft} * percent / std::max<int32_t>(1, u.MovementFull);
    u.MovementFull = UnitMovementAllowance(unit, 1);
    u.MovementLeft = static_cast<int32_t>(int64_t{u.MovementFull} * f / 100);
}

void AirStrikeNotice(uint32_t unit) {
    if (!IsUnitIndexValid(unit) || !NoticeShownFor(unit)) return;
    const std::string body = std::string(Text(TextId::EnemyAircraftAttack)) + UnitNameText(UnitTable[unit]);
    ModalMessageBox(Text(TextId::AirStrike), body.c_str(), {Text(TextId::Continue)});
}

void DisasterNotice(uint32_t unit) {
    if (!IsUnitIndexValid(unit) || !NoticeShownFor(unit)) return;
    const std::string body = std::string(ForceName(UnitForce(unit)).c_str()) + "|" + UnitNameText(UnitTable[unit]) +
                             "|" + Text(TextId::HasEvaporated);
    // Unlike AirStrikeNotice, this one also needs the detailed combat reports option.
    if (GameOptionFlags[OptionDetailedCombatReports])
        ModalMessageBox(Text(TextId::Disaster), body.c_str(), {Text(TextId::Continue)});
}
