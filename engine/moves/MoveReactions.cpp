// Interdiction and frictional air attack on moving units.
#include "engine/moves/MoveReactions.h"

#include <algorithm>
#include <cstdio>

#include "core/ProgramLog.h"
#include "core/Random.h"
#include "engine/combat/AntiAircraft.h"
#include "engine/combat/Attrition.h"
#include "engine/combat/CombatInventory.h"
#include "engine/combat/CombatStatus.h"
#include "engine/combat/FrictionalAirSupport.h"
#include "engine/movement/MovementPoints.h"
#include "services/MapView.h"
#include "services/Shell.h"
#include "state/FogOfWar.h"
#include "state/Formations.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/PlaybackLog.h"
#include "state/ScenarioValues.h"
#include "state/UnitStacks.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"

namespace {

void LogFormatted(const char* format, const char* name) {
    char line[256];
    std::snprintf(line, sizeof line, format, name);
    LogLine(line);
}

void PlayAircraftSound() { PlayUiSound(JetAircraftFlag ? "jet_fighter" : "airplanes2"); }

// "explosion1" .. "explosion4", drawn whether or not sound plays.
void RandomExplosionAt(int32_t x, int32_t y) {
    char sound[] = "explosion1";
    sound[sizeof sound - 2] = static_cast<char>('1' + RandomInRange(0, 3));
    AnimateHexExplosion(x, y, sound);
}

uint8_t LowSideBits(int32_t x, int32_t y) { return IsHexOnMap(x, y) ? Hex(x, y).SideBits & 0x0F : 0; }

// Rail units whose train was hit lose the rest of their move.
void StopTrain(UnitRecord& u) {
    if (u.STATUS == 21) return;
    u.CHARACTERISTICS |= CharActionSpent;
    u.MovementLeft = 0;
    if (u.STATUS == 12) u.STATUS = 8;
}

}  // namespace

int32_t InterdictionChance(uint32_t unit, int movementClass, int32_t x0, int32_t y0, int32_t x, int32_t y) {
    const bool land = movementClass >= 1 && movementClass <= 4;
    if ((!land && movementClass != 11) || !IsUnitIndexValid(unit) || !IsHexOnMap(x, y)) return 0;
    const int force = UnitForce(unit);
    const int enemy = 1 - force;
    const int owner = Hex(x, y).GroundBits & 1;
    int64_t p = owner == force ? Hex(x, y).TerrainLayers[LayerOpen]
                               : std::max<int64_t>(2 * int64_t{TheaterInterdictionLevel[owner]}, 10);
    if (IsHexKnownToSide(x, y, enemy)) p *= 2;
    if (IsHexOnMap(x0, y0) && IsHexKnownToSide(x0, y0, enemy)) p *= 2;
    if (movementClass != 11) p /= 2;
    if (!IsHexOnMap(x0, y0) || !HexHasPassableAnyRoad(x0, y0)) p /= 2;
    return static_cast<int32_t>(std::min<int64_t>(p, INT32_MAX));
}

bool InterdictionTrigger(uint32_t unit, int movementClass, int32_t x0, int32_t y0, int32_t x, int32_t y) {
    const bool land = movementClass >= 1 && movementClass <= 4;
    if (!land && movementClass != 11) return true;
    const int32_t p = InterdictionChance(unit, movementClass, x0, y0, x, y);
    if (RandomInRange(1, 100) <= p) ResolveInterdiction(unit, x0, y0, movementClass);
    return UnitHasEquipment(unit, false);
}

void ResolveInterdiction(uint32_t unit, int32_t x, int32_t y, int movementClass) {
    if (!IsUnitIndexValid(unit)) return;
    UnitRecord& u = UnitTable[unit];
    LogLine("");
    LogFormatted(movementClass == TargetOfOpportunityClass ? "Target of opportunity: %s." : "Interdict unit: %s.",
                 FullUnitName(unit));
    ClearCombatMarks();
    ClearCombatInventory();

    const int64_t db = AirDefenceValue(UnitStrength(unit, 19, 0, 1), UnitStrength(unit, 19, 2, 1), 1);
    const int64_t da = UnitStrength(unit, 4, 2, 1);
    FrictionalSupportResult air;
    ResolveFrictionalAirSupport(air, 1 - UnitForce(unit), x, y, unit, 3);
    const int64_t b = int64_t{air.words[6]} * 100;
    const int64_t a = int64_t{air.words[0]} * 100;
    if (b == 0 && a == 0) return;

    char line[128];
    LogFormatted("Interdiction attack (bombardment): %s.", FullUnitName(unit));
    std::snprintf(line, sizeof line, "bombard:%lld,defend:%lld", static_cast<long long>(b), static_cast<long long>(db));
    LogLine(line);
    ApplyAttrition(unit, static_cast<int32_t>(std::min<int64_t>(b / (db + 1), INT32_MAX)), FireBombardment, 0);
    LogFormatted("Interdiction attack (anti armor): %s.", FullUnitName(unit));
    std::snprintf(line, sizeof line, "anti_armor:%lld,defend:%lld", static_cast<long long>(a), static_cast<long long>(da));
    LogLine(line);
    ApplyAttrition(unit, static_cast<int32_t>(std::min<int64_t>(a / (da + 1), INT32_MAX)), FireAntiArmour, 0);

    RecordPlaybackEvent(8, unit, LowSideBits(x, y), x, y, 0, 999, 999, 0, NoUnit);
    PlayAircraftSound();
    if (movementClass == TargetOfOpportunityClass && !IsHexOnScreen(x, y)) CenterAndRedraw(x, y);
    RandomExplosionAt(x, y);
    AirStrikeNotice(unit);

    if (!UnitHasEquipment(unit, false)) {
        DisasterNotice(unit);
        if (IsHexOnMap(u.X, u.Y)) RemoveUnitFromMap(unit);
        return;
    }
    if (movementClass == 11) StopTrain(u);
    if (movementClass == 14) u.STATUS = 23;
}

void FrictionalAirAttackOnMover(uint32_t unit, int32_t x, int32_t y) {
    if (!IsUnitIndexValid(unit)) return;
    FrictionalSupportResult air;
    ResolveFrictionalAirSupport(air, 1 - UnitForce(unit), x, y, unit, 4);
    const int64_t a = int64_t{air.words[2]} * 100;
    if (a == 0) return;
    const int64_t d = UnitStrength(unit, 4, 3, 1);
    RecordPlaybackEvent(9, unit, LowSideBits(x, y), x, y, 0, 999, 999, 0, NoUnit);
    PlayAircraftSound();
    RandomExplosionAt(x, y);
    ApplyAttrition(unit, static_cast<int32_t>(std::min<int64_t>(a / (d + 1), INT32_MAX)), FireBombardment, 0);
}
