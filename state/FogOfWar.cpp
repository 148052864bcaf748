// Visibility bits of the hexes and the marking around a place a force has looked at.
#include "state/FogOfWar.h"

#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "state/Calendar.h"
#include "state/HexGeometry.h"
#include "state/HexLookdown.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"
#include "state/Weather.h"

namespace {

// The shared way out of both visibility questions. It also catches hexes off the map, so the
// callers read Hex only for a place that exists.
bool EverythingShown(int32_t x, int32_t y) {
    return AppMode != ModeGame || ScenarioEnded || !FogOfWarInForce() || !IsHexOnMap(x, y);
}

}  // namespace

bool FogOfWarInForce() { return GameOptionFlags[OptionFogOfWar] != 0 && !StandardRules; }

bool IsHexVisibleToSide(int32_t x, int32_t y, int force) {
    if (EverythingShown(x, y)) return true;
    if (force != 0 && force != 1) return false;
    return Hex(x, y).SideBits & (SideUnitsVisible0 << force);
}

bool IsHexKnownToSide(int32_t x, int32_t y, int force) {
    if (EverythingShown(x, y)) return true;
    if (force != 0 && force != 1) return false;
    // Both bits move together with the force: the mask is 5 for force 0 and 10 for force 1.
    return Hex(x, y).SideBits & ((SideUnitsVisible0 | SideObserved0) << force);
}

bool IsGuerrillaOnlyStack(int32_t x, int32_t y, int force) {
    if (!IsHexOnMap(x, y)) return false;
    uint32_t top = HexTopUnit(x, y);
    // The top unit alone settles whose stack it is; the loop below checks only types.
    if (!UnitHasEquipment(top, false) || UnitForce(top) != force) return false;
    uint32_t units[StackLimit];
    int n = CollectStackUnits(x, y, units), guerrillas = 0;
    for (int i = 0; i < n; ++i) {
        // Units without items neither spoil the answer nor count towards it.
        if (!UnitHasEquipment(units[i], false)) continue;
        if (UnitType(units[i]) != TypeGuerrilla) return false;
        ++guerrillas;
    }
    return guerrillas > 0;
}

void RevealAroundHex(int kind, int32_t x, int32_t y, int force) {
    if (!IsHexOnMap(x, y) || (force != 0 && force != 1)) return;
    // The sighting range is asked once, and only by the kinds that use it (it may draw).
    int32_t r1, r2;
    // r1 is the radius of the inner pass, which marks hexes seen, and r2 that of the outer pass,
    // which marks them observed and adds seen only where there is lookdown.
    switch (kind) {
    case 0:
    case 2: r1 = 0; r2 = HexVisibilityRange(x, y); break;
    case 1: r1 = 1; r2 = HexVisibilityRange(x, y); break;
    case 3: r1 = 0; r2 = 1; break;
    case 4: r1 = 0; r2 = 0; break;
    // With r1 at -1 the inner loop would run from x + 1 to x - 1, so its body is never entered.
    case 5: r1 = -1; r2 = 0; break;  // no inner pass
    default: r1 = 1; r2 = 1; break;
    }
    const uint8_t seen = static_cast<uint8_t>(SideUnitsVisible0 << force);
    const uint8_t observed = static_cast<uint8_t>(SideObserved0 << force);
    // The loops scan a square of columns and rows, and the distance test trims it to the hexes
    // within r1.
    for (int32_t hx = x - r1; hx <= x + r1; ++hx)
        for (int32_t hy = y - r1; hy <= y + r1; ++hy) {
            if (!IsHexOnMap(hx, hy) || HexDistance(x, y, hx, hy) > r1) continue;
            HexRecord& h = Hex(hx, hy);
            h.SideBits |= observed;
            // A stack of the other force that is guerrillas only stays hidden here, though its hex
            // still becomes observed.
            if (!IsGuerrillaOnlyStack(hx, hy, 1 - force)) h.SideBits |= seen;
        }
    // This pass goes over the inner hexes again. Bits are only added, so it can't undo what the
    // first pass marked.
    for (int32_t hx = x - r2; hx <= x + r2; ++hx)
        for (int32_t hy = y - r2; hy <= y + r2; ++hy) {
            if (!IsHexOnMap(hx, hy) || HexDistance(x, y, hx, hy) > r2) continue;
            HexRecord& h = Hex(hx, hy);
            h.SideBits |= observed;
            // Lookdown alone decides here, without the guerrilla test, so such a stack can still
            // become seen.
            if (HasLookdownBetween(hx, hy, x, y)) h.SideBits |= seen;
        }
}

bool IsControllingUnit(uint32_t unit) {
    return UnitHasEquipment(unit, true) && IsGroundUnit(unit) && UnitTable[unit].STATUS != StatusEmbarkedSea &&
           IsUnitOnMap(unit);
}

bool PassesReconRoll(uint32_t unit) {
    // Draws 1 to 50 pass, 50 chances in 100, and the unit's strength plays no part.
    if (IsNightTurn(Calendar, Calendar.currentTurn) && !StandardRules) return RandomInRange(1, 100) < 51;
    // The index is checked before UnitTable is read, and this exit uses up no draw.
    if (!IsUnitIndexValid(unit) || UnitTable[unit].STATUS == StatusEmbarkedSea) return false;
    const int32_t strength = UnitStrength(unit, StrengthReconnaissance, ContextPlain, 1);
    // A strength of 30 passes on draws 1 to 30; 100 or more always passes and 0 never does.
    return strength >= RandomInRange(1, 100);
}
