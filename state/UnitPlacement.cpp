// Unit placement.
#include "state/UnitPlacement.h"

#include "core/ProgramState.h"
#include "state/HexGeometry.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"

namespace {

constexpr uint32_t CharInContact = 1u << 23;
constexpr uint8_t ExclusionZones = (1 << 3) | (1 << 4);

// Units on the hex counted along the whole chain (up to one past the limit), leaving out one.
int StackCountWithout(int32_t x, int32_t y, uint32_t unit) {
    int height = 0;
    for (uint32_t v = HexTopUnit(x, y); v < NoUnit && height <= StackLimit; v = UnitTable[v].NextInStack)
        if (v != unit) ++height;
    return height;
}

}  // namespace

void UndeployUnit(uint32_t unit, int /*select*/) {
    if (!UnitHasEquipment(unit, true)) return;
    RemoveUnitFromMap(unit);
    if (AppMode != ModeGame) UnitTable[unit].STATUS = StatusArrivesOnTurn;
}

bool PutUnitOnHex(int32_t x, int32_t y, uint32_t unit) {
    if (!IsUnitIndexValid(unit) || !IsHexOnMap(x, y)) return false;
    // A tenth unit would stand where no stack walk reaches it: the unit stays where it is.
    if (StackCountWithout(x, y, unit) >= StackLimit) return false;
    UndeployUnit(unit, 1);
    UnitRecord& u = UnitTable[unit];
    // A unit without items is not unlinked by UndeployUnit; it is placed from wherever it was.
    if (IsHexOnMap(u.X, u.Y)) RemoveUnitFromMap(unit);
    u.X = NoHex;
    if (!PushUnitOnHex(unit, x, y)) return false;
    MarkAdjacentEnemies(x, y, 1 - UnitForce(unit));
    return true;
}

void MarkAdjacentEnemies(int32_t x, int32_t y, int force) {
    int32_t nx[HexSideCount], ny[HexSideCount];
    const int n = HexNeighboursOnMap(x, y, nx, ny);
    for (int i = 0; i < n; ++i) {
        if (Hex(nx[i], ny[i]).ChangeBits & ExclusionZones) continue;
        if (StackHeight(nx[i], ny[i], force) == 0) continue;
        uint32_t units[StackLimit];
        const int count = CollectStackUnits(nx[i], ny[i], units);
        for (int k = 0; k < count; ++k)
            if (UnitHasEquipment(units[k], false)) UnitTable[units[k]].CHARACTERISTICS |= CharInContact;
    }
}

bool PlaceUnitBackOnHex(uint32_t unit, UnitMarkedHex hex) {
    if (!IsHexOnMap(hex.x, hex.y) || !IsUnitIndexValid(unit)) return false;
    PutUnitOnHex(hex.x, hex.y, unit);
    return true;
}
