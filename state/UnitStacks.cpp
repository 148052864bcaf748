// Stack height and counts, removal and reordering, hex occupant and owner, stack orders, unit
// stepping.
#include "state/UnitStacks.h"

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "state/EquipmentTable.h"
#include "state/HexGeometry.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitActions.h"
#include "state/UnitClasses.h"
#include "state/UnitMovement.h"
#include "state/UnitTable.h"

// Reads and rearranges the units piled on a hex, and steps or orders units on top of that. A stack
// is a singly linked list: UnitHexIndex holds the top unit of each hex, NextInStack leads
// downwards, and NoUnit ends the chain. Most walks copy the chain into a StackLimit buffer through
// CollectStackUnits, so units deeper than that take no part. Moving a unit means changing the hex
// entry and the links together, and the hex entry is found from the unit's X and Y, which must
// still be valid at that point.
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
    // The position is saved before X is overwritten below; afterwards the hex could no longer be
    // read from the unit.
    u.GOINGTOX = u.X;
    u.GOINGTOY = u.Y;
    int16_t& top = UnitHexIndex[u.X * MapGridSize + u.Y];
    if (top >= 0 && static_cast<uint32_t>(top) == unit) {
        // Any link that names no unit is stored as NoUnit, so the hex entry holds either a unit
        // index or the one empty value.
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
    // This comes last because the hex entry and the stack walk above are both looked up through X
    // and Y.
    u.X = NoHex;
    u.NextInStack = NoUnit;
}

int SendTopUnitToBottom(int32_t x, int32_t y) {
    if (!IsHexOnMap(x, y)) return 0;
    uint32_t top = HexTopUnit(x, y);
    if (!UnitHasEquipment(top, true)) return 0;
    uint32_t second = UnitTable[top].NextInStack;
    if (!UnitHasEquipment(second, false) || UnitForce(second) != UnitForce(top)) return 0;
    // The last unit with equipment among the first 9; a tail of empty units stays below it.
    uint32_t last = second;
    // Counting starts at 2 because the top and the second unit are already accounted for.
    for (int n = 2; n < StackLimit; ++n) {
        uint32_t next = UnitTable[last].NextInStack;
        if (!UnitHasEquipment(next, false)) break;
        last = next;
    }
    UnitHexIndex[x * MapGridSize + y] = static_cast<int16_t>(second);
    // The old top must take the last unit's link before that link is overwritten. Stack A, B, C
    // becomes B, C, A: the hex names B, A takes what followed C, and C points to A. With only two
    // units, last is the second unit and the same steps swap them.
    UnitTable[top].NextInStack = UnitTable[last].NextInStack;
    UnitTable[last].NextInStack = top;
    return 1;
}

namespace {
// Collects the stack of the unit's hex into units and answers the unit's place in it (0 on top),
// or -1 when the unit is not on the map or its hex's stack does not reach it.
int CollectStackOfUnit(uint32_t unit, uint32_t (&units)[StackLimit]) {
    if (!IsUnitIndexValid(unit)) return -1;
    const UnitRecord& u = UnitTable[unit];
    if (!IsHexOnMap(u.X, u.Y)) return -1;
    const int n = CollectStackUnits(u.X, u.Y, units);
    int at = -1;
    for (int i = 0; i < n; ++i)
        if (units[i] == unit) at = i;
    return at;
}
}  // namespace

int UnitStackPosition(uint32_t unit) {
    uint32_t units[StackLimit];
    return CollectStackOfUnit(unit, units);
}

void BringUnitToTop(uint32_t unit) {
    uint32_t units[StackLimit];
    // A unit its hex's stack does not reach is left alone: relinking it would cut the stack.
    const int at = CollectStackOfUnit(unit, units);
    // On top already: linking it to the old top would make it its own successor.
    if (at <= 0) return;
    UnitRecord& u = UnitTable[unit];
    // The unit is cut out first, then put in front. Bringing C up in A, B, C gives at = 2: B takes
    // C's link, C points to A and the hex names C, so the order is C, A, B.
    UnitTable[units[at - 1]].NextInStack = u.NextInStack;
    u.NextInStack = units[0];
    UnitHexIndex[u.X * MapGridSize + u.Y] = static_cast<int16_t>(unit);
}

uint32_t UnitAboveInStack(uint32_t unit) {
    // Links lead only downwards, so finding the unit above takes a scan of the whole unit table.
    for (uint32_t u = 0; u < NoUnit; ++u)
        if (u != unit && UnitTable[u].NextInStack == unit && UnitHasEquipment(u, true)) return u;
    return unit;
}

int StackNavalUnitCount(int32_t x, int32_t y) {
    if (!IsHexOnMap(x, y)) return 0;
    uint32_t units[StackLimit];
    int n = CollectStackUnits(x, y, units), count = 0;
    for (int i = 0; i < n; ++i)
        if (UnitMovementClass(units[i], false) == MoveClassNaval) ++count;
    return count;
}

int64_t StackCarrierCount(int32_t x, int32_t y, int force) {
    if (!IsHexOnMap(x, y)) return 0;
    uint32_t top = HexTopUnit(x, y);
    // Only the top unit decides whose hex this is; units of the force lying under an enemy top are
    // not counted.
    if (top < NoUnit && UnitForce(top) != force) return 0;
    uint32_t units[StackLimit];
    int n = CollectStackUnits(x, y, units);
    int64_t count = 0;
    for (int i = 0; i < n; ++i) {
        if (UnitForce(units[i]) != force) continue;
        // Items are counted, not units: one unit with two slots of 3 carriers adds 6.
        for (const EquipmentSlot& s : UnitTable[units[i]].EQUIPMENT)
            if (EquipmentFlags1(s.ItemId) & EqCarrier) count += s.NUMBER;
    }
    return count;
}

int StackHelicopterCount(int32_t x, int32_t y, bool capped) {
    if (!IsHexOnMap(x, y)) return 0;
    uint32_t units[StackLimit];
    int n = CollectStackUnits(x, y, units), count = 0;
    for (int i = 0; i < n; ++i)
        if (UnitMovementClass(units[i], false) == MoveClassCarrierBased) ++count;
    // The first collected unit stands for the owner of the stack. With 5 such units and 3 carrier
    // items the capped answer is 3; with 8 carrier items it stays 5.
    if (capped && n > 0) {
        int64_t carriers = StackCarrierCount(x, y, UnitForce(units[0]));
        if (count > carriers) count = static_cast<int>(carriers);
    }
    return count;
}

int StackAirBaseLoad(int32_t x, int32_t y) {
    if (!IsHexOnMap(x, y)) return 0;
    uint32_t units[StackLimit];
    int n = CollectStackUnits(x, y, units), count = 0;
    for (int i = 0; i < n; ++i) {
        int c = UnitMovementClass(units[i], false);
        if (c == MoveClassAir || c == MoveClassCarrierBased) ++count;
    }
    // Units that find room on carriers do not use the base. With 4 air units, 3 carrier-based ones
    // and 2 carrier items, 7 less 2 leaves a load of 5.
    count -= StackHelicopterCount(x, y, true);
    return count < 0 ? 0 : count;
}

bool IsHexOccupiedByEnemy(int32_t x, int32_t y, uint32_t unit) {
    uint32_t top = HexOccupant(x, y);
    return top < NoUnit && IsUnitIndexValid(unit) && UnitForce(top) != UnitForce(unit);
}

bool IsSideUnitAdjacent(int32_t x, int32_t y, int force) {
    // The route searches ask this of most steps they price: the neighbours on the map are walked
    // inline, in side order.
    for (int side = 0; side < HexSideCount; ++side) {
        int32_t nx, ny;
        HexNeighbour(x, y, side, nx, ny);
        if (!IsHexOnMap(nx, ny)) continue;
        const uint32_t top = HexTopUnit(nx, ny);
        if (top < NoUnit && UnitForce(top) == force) return true;
    }
    return false;
}

void MarkSideUnitsAdjacent(std::vector<uint8_t>& near) {
    near.assign(static_cast<size_t>(MapGridSize) * MapGridSize, 0);
    // Each occupied hex marks its neighbours: a walk of the units' hexes instead of six looks
    // from every hex.
    for (int32_t x = 0; x <= MapMaxX && x < MapGridSize; ++x)
        for (int32_t y = 0; y <= MapMaxY && y < MapGridSize; ++y) {
            const uint32_t top = HexTopUnit(x, y);
            if (top >= NoUnit) continue;
            const int force = UnitForce(top);
            // Only forces 0 and 1 have a bit in the result, so any other value must not reach the
            // shift below.
            if (force != 0 && force != 1) continue;
            int32_t nx[HexSideCount], ny[HexSideCount];
            const int n = HexNeighboursOnMap(x, y, nx, ny);
            // Bits are merged with OR because a hex may lie next to both forces: force 0 adds 1,
            // force 1 adds 2, and both together give 3.
            for (int i = 0; i < n; ++i) near[static_cast<size_t>(nx[i]) * MapGridSize + ny[i]] |= static_cast<uint8_t>(1u << force);
        }
}

int HexOwner(int32_t x, int32_t y) { return IsHexOnMap(x, y) ? (Hex(x, y).GroundBits & 1) : 0; }

uint32_t StepUnitOfForce(uint32_t unit, int direction, bool onMap) {
    // Without a current unit the current force is stepped, never the "force" of unit 4000.
    int force = IsUnitIndexValid(CurrentUnit) ? UnitForce(CurrentUnit) : CurrentForce;
    if (force != 0 && force != 1) return NoUnit;
    const uint32_t base = static_cast<uint32_t>(force) * UnitsPerForce;
    const int n = UnitsPerForce;
    // A unit outside the force gets a start that leaves the first pass empty and lets the second
    // cover the whole force: the last index going forward, index 0 going back. For a unit inside
    // it, the second pass ends on the unit itself, which is returned when no other fits.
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

namespace {

// The unit's stack from the top while its units stand on the map with equipment.
int StackOfUnit(uint32_t unit, uint32_t units[StackLimit]) {
    // The given unit only identifies the hex; the walk starts at the top of the stack, not at this
    // unit.
    if (!UnitHasEquipment(unit, true)) return 0;
    int n = CollectStackUnits(UnitTable[unit].X, UnitTable[unit].Y, units);
    int k = 0;
    while (k < n && UnitHasEquipment(units[k], true)) ++k;
    return k;
}

void SetStackEmphasis(uint32_t unit, uint32_t emphasis) {
    uint32_t units[StackLimit];
    int n = StackOfUnit(unit, units);
    for (int i = 0; i < n; ++i) UnitTable[units[i]].EMPHASIS = emphasis;
}

bool IsAirOrNavalType(uint32_t unit) {
    int t = UnitType(unit);
    // Both tests are ranges over the type codes, so they depend on the order of those constants: a
    // new type placed between the end points would count as air or naval here.
    return (t >= TypeAir && t <= TypeNavalBomber) || (t >= TypeNavalTaskForce && t <= TypeCarrierNaval);
}

}  // namespace

void BoardStackWith(uint32_t unit, bool (*mayBoard)(uint32_t), void (*board)(uint32_t)) {
    uint32_t units[StackLimit];
    // The stack is copied before the first unit boards, so changes that board makes to the links
    // cannot disturb the loop.
    int n = StackOfUnit(unit, units);
    for (int i = 0; i < n; ++i)
        if (mayBoard(units[i]) && IsUnitDefined(units[i]) && !IsAirOrNavalType(units[i])) board(units[i]);
}

void SetStackIgnoreLosses(uint32_t unit) { SetStackEmphasis(unit, 2); }
void SetStackLimitLosses(uint32_t unit) { SetStackEmphasis(unit, 1); }
void SetStackMinimizeLosses(uint32_t unit) { SetStackEmphasis(unit, 0); }
void BoardStackOnShips(uint32_t unit) { BoardStackWith(unit, CanBoardShip, BoardShip); }
void BoardStackOnAircraft(uint32_t unit) { BoardStackWith(unit, CanBoardAircraft, BoardAircraft); }
void BoardStackOnTrain(uint32_t unit) { BoardStackWith(unit, CanBoardTrain, BoardTrain); }

void AppendDivideRecombineItems(std::vector<OrdersMenuItem>& menu, uint32_t unit) {
    // In other modes the menu is left as it came, without even greyed entries.
    if (AppMode != ModeGame && AppMode != ModeDeploymentEditor) return;
    menu.push_back({15, Text(TextId::DivideUnit), CanDivideUnit(unit)});
    menu.push_back({14, Text(TextId::RecombineUnit), CanRecombineUnit(unit)});
}
