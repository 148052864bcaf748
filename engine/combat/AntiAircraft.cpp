// Anti-aircraft fire and air defence.
#include "engine/combat/AntiAircraft.h"

#include <algorithm>

#include "core/IntegerRange.h"
#include "core/Random.h"
#include "engine/combat/AirCombat.h"
#include "engine/combat/AssaultQueries.h"
#include "engine/combat/Attrition.h"
#include "engine/combat/BattleList.h"
#include "engine/combat/CombatLog.h"
#include "state/Environment.h"
#include "state/HexGeometry.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "state/UnitMovement.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"

#include <string>

namespace {

}  // namespace

// Works out what ground units do to aircraft, in two separate parts. AntiAircraftStrengthAround
// sums the fire of a force's units around a hex, with random draws deciding who joins, and
// AntiAircraftFireOnStriker turns that sum into attrition on a striking unit after sending it
// through a furball. AirDefenceValue is plain arithmetic on strengths its caller has summed, and
// StackAirDefenceValue feeds it the units of one hex. Sums are kept in 64 bits and saturated when
// returned.
int32_t AntiAircraftStrengthAround(int force, int32_t x, int32_t y, int32_t radius) {
    if ((force != 0 && force != 1) || radius < 0) return 0;
    const int other = 1 - force;
    // No ring reaches past the grid.
    radius = std::min(radius, MapGridSize);
    int64_t sum = 0;
    for (int32_t hx = x - radius; hx <= x + radius; ++hx)
        for (int32_t hy = y - radius; hy <= y + radius; ++hy) {
            if (!IsHexOnMap(hx, hy)) continue;
            const int32_t d = HexDistance(x, y, hx, hy);
            if (d > radius) continue;
            uint32_t units[StackLimit];
            const int n = CollectStackUnits(hx, hy, units);
            for (int i = 0; i < n; ++i) {
                const uint32_t unit = units[i];
                if (UnitForce(unit) != force || !UnitHasEquipment(unit, false) || IsAirUnitType(UnitType(unit))) continue;
                bool counts = false;
                if (hx != x || hy != y) {
                    // No order is stated for the two electronic-support draws: the left one first.
                    const int32_t own = RandomInRange(0, ForceElectronicSupport[force]);
                    // A tie in electronic support loses. The communication roll is drawn only
                    // after a win, so the number of draws varies from unit to unit.
                    counts = own > RandomInRange(0, ForceElectronicSupport[other]) &&
                             RandomInRange(0, 100) <= ForceCommunicationLevel[force];
                }
                // Units on the target hex itself start here, and units that failed the rolls above
                // get a second chance. The coin is tossed only for a unit in range.
                if (!counts) counts = UnitMaxRangeInHexes(unit) >= d && RandomInRange(0, 1) == 1;
                if (!counts) continue;
                const int32_t s = UnitStrength(unit, StrengthAntiAirLow, ContextPlain, d);
                sum += s;
                if (s != 0) CombatLog("%s contributes anti-aircraft fire (%d).", UnitLabel(unit).c_str(), s);
            }
        }
    return Saturate(sum);
}

void AntiAircraftFireOnStriker(uint32_t unit, int battle, int32_t flag, int32_t water) {
    const BattleListEntry* e = BattleEntry(battle);
    if (!e || !IsUnitIndexValid(unit)) return;
    const int32_t bx = e->x, by = e->y;
    const int other = 1 - UnitForce(unit);
    // An attack helicopter meets only the units in the battle hex, at six times their strength;
    // other strikers meet everything within 50 km, at three times. A sum of 20 becomes 120 or 60.
    int64_t aa = IsAttackHelicopter(unit) ? int64_t{AntiAircraftStrengthAround(other, bx, by, 0)} * 6
                                          : int64_t{AntiAircraftStrengthAround(other, bx, by, RangeToHexes(50))} * 3;
    // The furball comes before the striker's defence is read, so its losses there already weaken
    // it against the ground fire. It is fought even when there is no anti-aircraft fire.
    AttemptPenetration(unit, bx, by);
    if (flag && (water || IsDeepWaterHex(bx, by))) aa *= 10;
    if (aa == 0) return;
    const int64_t defence = UnitStrengthAgainstHex(unit, bx, by, StrengthDefense);
    CombatLog("%s targeted by %s anti-aircraft fire (%d/%d).", UnitShortName(unit).c_str(),
              ForceLabel(other).c_str(), Saturate(aa), Saturate(defence));
    // AA x 10 x 100 passes 32 bits for a strong defence: the attack is held to the 32-bit maximum.
    const int64_t divisor = flag ? defence + 1 : int64_t{AttackDirectionsAt(battle)} * (defence + 1);
    // With aa 60, defence 29 and two attack directions the result is 6000 / 60 = 100; with flag
    // set the directions don't share the fire and it is 6000 / 30 = 200.
    ApplyAttrition(unit, Saturate(aa * 100 / std::max<int64_t>(divisor, 1)), FireAntiAirLow, 1);
}

// At 10 km per hex q is 100 and area is 250. For a = 50, b = 200, c = 1 the share is 200 * 5 / 50
// = 20, v is 5000, and the result is held to b, 200. When b is below q, v is returned instead,
// which is at least q.
int32_t AirDefenceValue(int32_t a, int32_t b, int32_t c) {
    const double k = KilometresPerHex();
    const int64_t q = static_cast<int64_t>(k * k);
    const int64_t area = 50 + static_cast<int64_t>(2 * k * k);
    // Products of strengths: 128 bits, so no value from a file can wrap them.
    const __int128 share = static_cast<__int128>(std::max(c, 1)) * b * 5 / std::max(a, 1);
    const __int128 wide = share * area;
    const int64_t v = std::max<int64_t>(q, wide > INT64_MAX ? INT64_MAX : wide < INT64_MIN ? INT64_MIN : static_cast<int64_t>(wide));
    return Saturate(b < q ? v : std::min<int64_t>(b, v));
}

int32_t StackAirDefenceValue(int32_t x, int32_t y) {
    uint32_t units[StackLimit];
    const int n = CollectStackUnits(x, y, units);
    // An empty hex has to leave here: with both sums at 0, AirDefenceValue would return its floor
    // of one hex area.
    if (n == 0 || !IsHexOnMap(x, y)) return 0;
    int64_t a = 0, b = 0;
    for (int i = 0; i < n; ++i) {
        a += UnitStrength(units[i], StrengthClassHeadCount, ContextPlain, 0);
        b += UnitStrength(units[i], StrengthClassHeadCount, ContextDefending, 0);
    }
    return AirDefenceValue(Saturate(a), Saturate(b), 1);
}
