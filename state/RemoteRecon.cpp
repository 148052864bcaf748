// Remote reconnaissance of a force's helicopters.
#include "state/RemoteRecon.h"

#include <algorithm>

#include "state/Calendar.h"
#include "state/MapGrid.h"
#include "state/UnitClasses.h"
#include "state/UnitStacks.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"

namespace {

// Helicopters flew reconnaissance from this year on.
constexpr int32_t RemoteReconYear = 1956;

}  // namespace

int32_t SideRemoteReconStrength(int32_t x, int32_t y, int force) {
    if (force != 0 && force != 1) return 0;
    // The record keeps the shown year less 1.
    if (int64_t{Calendar.startYear} + 1 < RemoteReconYear) return 0;
    int64_t sum = 0;
    // Each force's units fill one unbroken block of UnitsPerForce numbers, force 1's directly
    // after force 0's.
    const uint32_t first = static_cast<uint32_t>(force * UnitsPerForce);
    for (uint32_t unit = first; unit < first + UnitsPerForce; ++unit) {
        const int type = UnitType(unit);
        if (type != TypeReconHelicopter && type != TypeAttackHelicopter) continue;
        if (!IsUnitDefined(unit) || !UnitHasEquipment(unit, false)) continue;
        sum += UnitStrengthAgainstHex(unit, x, y, StrengthReconnaissance);
    }
    // Halving comes before the limit of 100, so a sum of 240 against a hex the force does not own
    // gives 120 and then 100, not 50. A hex off the map is halved as well.
    if (!IsHexOnMap(x, y) || HexOwner(x, y) != force) sum /= 2;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, 0, 100));
}
