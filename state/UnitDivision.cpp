// Dividing and recombining units.
#include "state/UnitDivision.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/ProgramState.h"
#include "core/TextHelpers.h"
#include "core/Utf8.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitActions.h"
#include "state/UnitSelection.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"

namespace {

constexpr int MaxSubUnits = 3;
constexpr size_t ParentNameCut = 12;

uint32_t SubUnitSize(uint32_t size, int n) {
    if (size == 6) return n == 3 ? 4 : 5;
    if (size == 5 && n == 3) return 3;
    return size > 0 ? size - 1 : 0;
}

// Takes the unit out of the formation's list and closes the gap, so that the counters that stop
// at the first empty entry still see every unit after it.
void RemoveFromFormationCompacted(int force, uint32_t unit, uint32_t formation) {
    FormationRecord* f = Formation(force, formation);
    if (!f) return;
    int kept = 0;
    for (int i = 0; i < FormationUnitSlots; ++i)
        if (f->units[i] != unit) f->units[kept++] = f->units[i];
    for (int i = kept; i < FormationUnitSlots; ++i) f->units[i] = NoUnit;
}

}  // namespace

void SubUnitName(char (&name)[20], int k, const char* parentName) {
    char ordinal[32];
    OrdinalSuffix(ordinal, k);
    char cut[ParentNameCut + 1];
    size_t len = strnlen(parentName, UnitNameBytes);
    if (len > ParentNameCut) {
        for (size_t p = ParentNameCut - 1; p >= 1; --p)
            if (parentName[p] == ' ') {
                len = p;
                break;
            }
    }
    // Never a character's bytes in part: a cut falls on a boundary.
    len = std::min(len, ParentNameCut);
    len = Utf8CompleteLength(std::string(parentName, len).c_str(), len);
    std::memcpy(cut, parentName, len);
    cut[len] = '\0';
    // A long ordinal of another language is cut to the 19 bytes the NAME holds, on a boundary.
    char full[64];
    FormatClipped(full, sizeof full, "%s/%s", ordinal, cut);
    std::memset(name, 0, sizeof name);
    CopyUtf8Clipped(name, sizeof name, full);
}

uint32_t DivideUnitInto(uint32_t unit, int n) {
    if (!UnitHasEquipment(unit, false) || n < 2 || n > MaxSubUnits) return NoUnit;
    const int force = UnitForce(unit);
    UnitRecord& parent = UnitTable[unit];
    // The sub-units take the parent's place on its hex: refuse before any change when they
    // would not all fit in the stack.
    if (IsHexOnMap(parent.X, parent.Y) && StackHeight(parent.X, parent.Y, 3) - 1 + n > StackLimit) return NoUnit;
    uint32_t subs[MaxSubUnits];
    uint32_t oldStatus[MaxSubUnits];
    for (int k = 0; k < n; ++k) {
        subs[k] = FindFreeUnitSlot(force);
        if (!IsUnitIndexValid(subs[k])) {
            // No room in the force: give back the records marked so far and change nothing.
            for (int j = 0; j < k; ++j) UnitTable[subs[j]].STATUS = oldStatus[j];
            return NoUnit;
        }
        oldStatus[k] = UnitTable[subs[k]].STATUS;
        UnitTable[subs[k]].STATUS = StatusDivided;  // the next search skips it
    }
    const uint32_t formation = FormationOfUnit(unit);
    const uint32_t status = parent.STATUS;
    for (int k = 0; k < n; ++k) {
        UnitRecord& s = UnitTable[subs[k]];
        std::memset(&s, 0, sizeof s);
        SubUnitName(s.NAME, k + 1, parent.NAME);
        s.CHARACTERISTICS = parent.CHARACTERISTICS;
        s.MovementLeft = parent.MovementLeft;
        s.READINESS = parent.READINESS;
        s.SUPPLY = parent.SUPPLY;
        s.IconWord = parent.IconWord;
        s.NextInStack = parent.NextInStack;
        s.X = parent.X;
        s.Y = parent.Y;
        s.STATUS = status;
        s.ENTRY = parent.ENTRY;
        s.GOINGTOX = parent.GOINGTOX;
        s.GOINGTOY = parent.GOINGTOY;
        s.EMPHASIS = parent.EMPHASIS;
        s.MovementFull = parent.MovementFull;
        s.TransportPercent = parent.TransportPercent;
        s.REPLACEMENTPRIORITY = parent.REPLACEMENTPRIORITY;
        s.PROFICIENCY = AppMode == ModeGame ? parent.PROFICIENCY * 8 / 10 : parent.PROFICIENCY;
        s.SIZE = SubUnitSize(parent.SIZE, n);
        s.PARENT = unit;
        s.NextInCycle = NoUnit;
    }
    // Item k goes to sub-unit k mod n: the first sub-units take the remainder.
    for (int slot = 0; slot < UnitSlotCount; ++slot) {
        EquipmentSlot& from = parent.EQUIPMENT[slot];
        for (int k = 0; k < n; ++k) {
            EquipmentSlot& to = UnitTable[subs[k]].EQUIPMENT[slot];
            const uint32_t extra = static_cast<uint32_t>(k);
            to.ItemId = from.ItemId;
            to.MAX = from.MAX / n + (extra < from.MAX % n ? 1 : 0);
            to.NUMBER = from.NUMBER / n + (extra < from.NUMBER % n ? 1 : 0);
        }
        from.NUMBER = from.MAX = 0;
    }
    parent.STATUS = StatusDivided;
    for (int k = 0; k < n; ++k) AssignUnitToFormation(force, subs[k], formation);

    const int32_t x = parent.X, y = parent.Y;
    const bool onMap = IsHexOnMap(x, y);
    RemoveUnitFromMap(unit);
    for (int k = 0; k < n; ++k) {
        UnitRecord& s = UnitTable[subs[k]];
        s.X = NoHex;
        s.NextInStack = NoUnit;
        if (onMap) PushUnitOnHex(subs[k], x, y);  // the last one ends on top
        else s.Y = y;
    }
    BuildUnitCycleRing();
    return subs[0];
}

uint32_t RecombineSubUnits(uint32_t unit) {
    if (!IsUnitIndexValid(unit)) return NoUnit;
    const uint32_t p = UnitTable[unit].PARENT;
    if (!IsUnitDefined(p)) return NoUnit;
    // The parent takes the hex of the given unit, which is about to leave the map.
    const int32_t x = UnitTable[unit].X, y = UnitTable[unit].Y;
    const int force = UnitForce(p);
    UnitRecord& parent = UnitTable[p];
    const uint32_t first = static_cast<uint32_t>(force) * UnitsPerForce;
    int c = 0;
    int64_t full = 0, left = 0, proficiency = 0, readiness = 0, supply = 0;
    for (uint32_t v = first; v < first + UnitsPerForce; ++v) {
        if (v == p) continue;
        UnitRecord& u = UnitTable[v];
        if (u.PARENT != p) continue;
        ++c;
        RemoveUnitFromMap(v);
        RemoveFromFormationCompacted(force, v, FormationOfUnit(v));
        for (int slot = 0; slot < UnitSlotCount; ++slot) {
            parent.EQUIPMENT[slot].NUMBER += u.EQUIPMENT[slot].NUMBER;
            parent.EQUIPMENT[slot].MAX += u.EQUIPMENT[slot].MAX;
            u.EQUIPMENT[slot].NUMBER = u.EQUIPMENT[slot].MAX = 0;
        }
        parent.CHARACTERISTICS |= u.CHARACTERISTICS;
        parent.TransportPercent = u.TransportPercent;
        parent.REPLACEMENTPRIORITY = u.REPLACEMENTPRIORITY;
        full += u.MovementFull;
        left += u.MovementLeft;
        proficiency += u.PROFICIENCY;
        readiness += u.READINESS;
        supply += u.SUPPLY;
        u.STATUS = StatusNotDeployed;
        u.PARENT = v;
    }
    if (c == 0) return NoUnit;
    parent.CHARACTERISTICS |= CharActionSpent;
    parent.MovementFull = static_cast<int32_t>(full / c);
    parent.MovementLeft = static_cast<int32_t>(std::min<int64_t>(left / c, parent.MovementFull));
    if (AppMode == ModeGame)
        parent.PROFICIENCY = static_cast<int32_t>(std::clamp<int64_t>(proficiency / c * 10 / 8, 1, 100));
    parent.READINESS = static_cast<int32_t>(std::clamp<int64_t>(readiness / c, 33, 100));
    parent.SUPPLY = static_cast<int32_t>(std::clamp<int64_t>(supply / c, 1, 100));
    parent.NextInCycle = NoUnit;
    parent.STATUS = StatusMobile;
    parent.GOINGTOX = NoHex;
    parent.EMPHASIS = 1;
    if (IsHexOnMap(parent.X, parent.Y)) RemoveUnitFromMap(p);
    parent.X = NoHex;
    parent.NextInStack = NoUnit;
    if (IsHexOnMap(x, y)) PushUnitOnHex(p, x, y);
    else parent.Y = y;
    BuildUnitCycleRing();
    return p;
}
