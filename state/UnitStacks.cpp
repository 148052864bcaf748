// Stack height, removal from the map, hex occupant and owner, unit stepping.
#include "state/UnitStacks.h"

#include "state/HexGeometry.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"

int StackHeight(int32_t x, int32_t y, int filter) {
    if (!IsHexOnMap(x, y)) return 0;
    uint32_t top = HexTopUnit(x, y);
    if (!UnitHasEquipment(top, false)) return 0;
    if (filter == 0 || filter == 1) {
        if (UnitForce(top) != filter) return 0;
    } else if (filter != 3) {
        return 0;
    }
    uint32_t units[StackLimit];
    int n = CollectStackUnits(x, y, units);
    int h = 0;
    while (h < n && UnitHasEquipment(units[h], false)) ++h;
    return h;
}

void RemoveUnitFromMap(uint32_t unit) {
    if (!IsUnitIndexValid(unit)) return;
    UnitRecord& u = UnitTable[unit];
    if (!IsHexOnMap(u.X, u.Y)) return;
    u.GOINGTOX = u.X;
    u.GOINGTOY = u.Y;
    int16_t& top = UnitHexIndex[u.X * MapGridSize + u.Y];
    if (top >= 0 && static_cast<uint32_t>(top) == unit) {
        top = static_cast<int16_t>(u.NextInStack < NoUnit ? u.NextInStack : NoUnit);
    } else {
        // The predecessor within the first 9 of the stack takes the unit's link.
        uint32_t units[StackLimit];
        int n = CollectStackUnits(u.X, u.Y, units);
        for (int i = 0; i < n; ++i) {
            if (UnitTable[units[i]].NextInStack == unit) {
                UnitTable[units[i]].NextInStack = u.NextInStack;
                break;
            }
        }
    }
    u.X = NoHex;
    u.NextInStack = NoUnit;
}

uint32_t HexOccupant(int32_t x, int32_t y) { return IsHexOnMap(x, y) ? HexTopUnit(x, y) : NoUnit; }

bool IsSideUnitAdjacent(int32_t x, int32_t y, int force) {
    int32_t nx[HexSideCount], ny[HexSideCount];
    int n = HexNeighboursOnMap(x, y, nx, ny);
    for (int i = 0; i < n; ++i) {
        uint32_t top = HexTopUnit(nx[i], ny[i]);
        if (top < NoUnit && UnitForce(top) == force) return true;
    }
    return false;
}

int HexOwner(int32_t x, int32_t y) { return IsHexOnMap(x, y) ? (Hex(x, y).GroundBits & 1) : 0; }

uint32_t StepUnitOfForce(uint32_t unit, int direction, bool onMap) {
    // Without a current unit the current force is stepped, never the "force" of unit 4000.
    int force = IsUnitIndexValid(CurrentUnit) ? UnitForce(CurrentUnit) : CurrentForce;
    if (force != 0 && force != 1) return NoUnit;
    const uint32_t base = static_cast<uint32_t>(force) * UnitsPerForce;
    const int n = UnitsPerForce;
    bool inForce = unit >= base && unit < base + UnitsPerForce;
    auto fits = [&](int i) { return UnitHasEquipment(base + i, onMap); };
    if (direction == 1) {
        int s = inForce ? static_cast<int>(unit - base) : n - 1;
        for (int i = s + 1; i < n; ++i)
            if (fits(i)) return base + i;
        for (int i = 0; i <= s; ++i)
            if (fits(i)) return base + i;
    } else {
        int s = inForce ? static_cast<int>(unit - base) : 0;
        for (int i = s - 1; i >= 0; --i)
            if (fits(i)) return base + i;
        for (int i = n - 1; i >= s; --i)
            if (fits(i)) return base + i;
    }
    return NoUnit;
}
