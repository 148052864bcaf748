// Losses of an air landing.
#include "engine/movement/LandingLosses.h"

#include <algorithm>

#include "core/Random.h"
#include "core/SettingsFile.h"
#include "engine/movement/MovementPoints.h"
#include "services/Shell.h"
#include "state/Environment.h"
#include "state/EquipmentTable.h"
#include "state/HexPredicates.h"
#include "state/ReplacementPool.h"
#include "state/UnitClasses.h"
#include "state/UnitTable.h"

// Prices a landing's risk from terrain and precipitation, then applies it to the unit.
// LandingLosses gets one percent from LandingLossPercent and uses it twice: as the chance of
// losing each item, and as the base of the readiness drop. A glider in marsh with precipitation 2
// gets 38 + 10 = 48.
int32_t LandingLossPercent(int32_t x, int32_t y, bool glider) {
    int32_t p = 5;
    const bool rough = IsDenseForestHex(x, y) || IsDenseUrbanHex(x, y) || IsBadlandsHex(x, y) ||
                       IsMountainHex(x, y) || IsBocageHex(x, y);
    if (!glider) {
        if (rough)
            p = 15;
        else if (IsMarshHex(x, y) || IsDunesHex(x, y) || IsUrbanHex(x, y))
            p = 10;
    } else {
        if (rough || IsMarshHex(x, y) || IsDunesHex(x, y))
            p = 38;
        else if (IsUrbanHex(x, y))
            p = 15;
    }
    const int rain = HexPrecipitation(x, y);
    if (rain == 1) p += 5;
    if (rain == 2) p += 10;
    return p;
}

void LandingLosses(int32_t x, int32_t y, uint32_t unit) {
    if (!IsUnitIndexValid(unit)) return;
    if (SoundEffectsState != 5) PlayUiSound("advance");
    const bool glider = IsGliderUnit(unit);
    const int32_t m = glider ? 1 : 2;
    const int32_t p = LandingLossPercent(x, y, glider);
    UnitRecord& u = UnitTable[unit];
    const int force = UnitForce(unit);
    for (EquipmentSlot& slot : u.EQUIPMENT) {
        // A slot naming no real item has no pool entry to receive its losses.
        if (slot.ItemId >= static_cast<uint32_t>(EquipmentCount)) continue;
        // The count is taken before the loop because the slot shrinks inside it; each item held at
        // landing gets its own roll.
        const uint32_t held = slot.NUMBER;
        for (uint32_t i = 0; i < held; ++i) {
            // The draw comes before the test for the last item, so the number of random draws
            // depends on the items held, not on the losses.
            if (RandomInRange(1, 100) <= p && slot.NUMBER > 1) {
                --slot.NUMBER;
                ++ReplacementPool[force * EquipmentCount + static_cast<int>(slot.ItemId)].losses;
            }
        }
    }
    // A non-glider at 25 percent drops by 50, so readiness 80 would reach 30 and is held at the
    // minimum.
    u.READINESS = static_cast<int32_t>(std::clamp<int64_t>(int64_t{u.READINESS} - int64_t{m} * p, MinimumReadiness, 100));
}
