// Air strikes on a moving unit and on the units lifting it.
#include "engine/combat/FrictionalAirSupport.h"

#include <algorithm>

#include "core/IntegerRange.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "engine/combat/AirCombat.h"
#include "engine/combat/AntiAircraft.h"
#include "engine/combat/Attrition.h"
#include "engine/combat/CombatSounds.h"
#include "engine/combat/Evaporation.h"
#include "engine/combat/StackDensity.h"
#include "engine/combat/UnitPutBack.h"
#include "engine/movement/MoveSupport.h"
#include "services/MapView.h"
#include "state/Environment.h"
#include "state/FogOfWar.h"
#include "state/ReplacementPool.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "state/UnitLoad.h"
#include "state/UnitMarkedHexes.h"
#include "state/UnitStacks.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"

namespace {

// The lift list comes from a saved game: its count is held to the list and a unit number beyond
// the table names no unit.
int LiftCount() { return std::clamp<int32_t>(AirmobileLiftCount, 0, AirmobileLiftMax); }
bool IsLiftUnit(uint32_t unit) { return unit < NoUnit; }

// Each usable item is lost with chance percent (to the pool's destroyed word); readiness drops by
// percent; a shaken unit is demoralised and put back where the lift started (liftStart: the
// mover's own pickup hex, for the mover and for the units lifting it alike), an emptied one
// evaporates and leaves the map.
void StrikeUnit(uint32_t unit, int64_t percent, UnitMarkedHex liftStart) {
    UnitRecord& u = UnitTable[unit];
    const int force = UnitForce(unit);
    for (EquipmentSlot& s : u.EQUIPMENT) {
        // A slot naming no real item is not rolled (it has no pool entry).
        if (!IsUsableItem(s.ItemId)) continue;
        const uint32_t n = s.NUMBER;
        for (uint32_t i = 0; i < n; ++i) {
            if (RandomInRange(1, 100) > percent) continue;
            --s.NUMBER;
            uint32_t& lost = ReplacementPool[force * EquipmentCount + s.ItemId].losses;
            if (lost < UINT32_MAX) ++lost;
        }
    }
    u.READINESS = static_cast<int32_t>(std::clamp<int64_t>(int64_t{u.READINESS} - percent, ReadinessFloor, 100));
    if (UnitHasEquipment(unit, true)) {
        if (!RollUnitQualityCheck(unit)) {
            u.CHARACTERISTICS |= CharDemoralised;
            PutUnitBackOnHex(unit, liftStart, true);
        }
    } else if (!UnitHasEquipment(unit, false)) {
        const int32_t x = u.X, y = u.Y;
        EvaporateUnitOutright(unit, true, true);
        RemoveUnitFromMap(unit);
        RedrawHex(x, y, false, false);
    }
}

}  // namespace

void ResolveAirStrikeOnMover(uint32_t unit, int32_t /*fromX*/, int32_t /*fromY*/, int32_t x, int32_t y) {
    if (!IsUnitIndexValid(unit)) return;
    const int force = UnitForce(unit), other = 1 - force;
    if (CeaseFireActive || !IsHexKnownToSide(x, y, other)) return;
    const int32_t r1 = RandomInRange(0, ForceElectronicSupport[force]);
    const int32_t r2 = RandomInRange(0, ForceElectronicSupport[other]);
    if (!(r2 > r1)) return;

    // No order is stated for the two reaction sums: the striking force first.
    const AirReactionStrength enemy = AirReactionStrengthAt(x, y, other, NoUnit);
    const AirReactionStrength own = AirReactionStrengthAt(x, y, force, NoUnit);
    int64_t attack = enemy.attack;
    const int64_t aa = AntiAircraftStrengthAround(other, x, y, RangeToHexes(50));
    const int64_t k = HexAreaSquareKm();
    bool joins = aa > RandomInRange(1, Saturate(2 * k));
    if (!joins) {
        const uint32_t top = HexOccupant(x, y);
        if (UnitHasEquipment(top, false) && UnitForce(top) == other) {
            const int64_t density = StandardRules ? 100 : HexDensityPercent(x, y, NoUnit, 100, 1);
            joins = density > RandomInRange(1, 200);
        }
    }
    if (joins) {
        attack += aa;
        RevealAroundHex(5, x, y, force);
    }
    int64_t defence = own.defence;
    if (IsHelicopterUnit(unit)) {
        // A helicopter's own defence can be 0: the division below needs at least 1.
        defence += std::max<int64_t>(UnitStrength(unit, StrengthDefense, ContextPlain, 0), 1);
    } else {
        defence += AirmobileLiftScore(unit);
    }
    const int64_t p = attack * 4 / std::max<int64_t>(defence, 1);
    if (p <= 0) return;

    AnimateRandomExplosion(x, y);
    // Another unit lifted later may have moved the last marked hex: this lift started at the
    // mover's own pickup hex.
    const UnitMarkedHex liftStart = MarkedHexOfUnit(unit);
    StrikeUnit(unit, p, liftStart);
    for (int i = 0; i < LiftCount(); ++i) {
        const AirmobileLiftBooking& b = AirmobileLiftList[i];
        if (!IsLiftUnit(b.unit) || !LiftBookingCarries(i, unit) || !UnitHasEquipment(b.unit, true)) continue;
        const int64_t share =
            int64_t{b.value} * p / (int64_t{UnitStrength(b.unit, StrengthAirmobileLift, ContextPlain, 0)} + 1);
        StrikeUnit(b.unit, std::clamp<int64_t>(share, 0, p), liftStart);
    }
}
