// Evaporation of units.
#include "engine/combat/Evaporation.h"

#include "core/IntegerRange.h"
#include "core/Random.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/combat/BattleList.h"
#include "engine/combat/CombatInventory.h"
#include "engine/combat/CombatLog.h"
#include "services/MapView.h"
#include "state/MapGrid.h"
#include "state/PlaybackLog.h"
#include "state/ReplacementPool.h"
#include "state/UnitClasses.h"
#include "state/UnitMovement.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"

namespace {

// Eliminates units and moves their items to the force's replacement pool. The outright, stranded
// and helicopter paths all end in EvaporateUnitInCombat, which empties the equipment slots but
// leaves the unit on its hex. The stranded and helicopter paths therefore call RemoveUnitFromMap
// themselves, after evaporating, and use it alone for units without items. The type tests decide
// whether items count as lost and which units are stranded.
bool IsGroundType(int type) {
    return type >= 0 &&
           (type < TypeAir || (type >= TypeGliderTank && type <= TypeAmphibious) || type >= TypeArmoredTrain);
}
bool IsNavalType(int type) {
    return type == TypeNavalTaskForce || type == TypeHeavyNaval || type == TypeMediumNaval || type == TypeLightNaval ||
           type == TypeCarrierNaval;
}

// A position off the map gives 0 without reading the grid.
uint8_t VisibilityNibble(int32_t x, int32_t y) { return IsHexOnMap(x, y) ? Hex(x, y).SideBits & 0x0F : 0; }

}  // namespace

void EvaporateUnitInCombat(uint32_t unit, bool allDestroyed) {
    if (!IsUnitIndexValid(unit)) return;
    UnitRecord& u = UnitTable[unit];
    const uint8_t seen = VisibilityNibble(u.X, u.Y);
    RecordPlaybackEvent(7, unit, seen, u.X, u.Y, seen, u.X, u.Y, 0, NoUnit);
    LogTimedMessage(CombatText("%s %s.", UnitLabel(unit).c_str(), Text(TextId::Evaporates)).c_str(), 0);
    u.CHARACTERISTICS &= ~CharFormationHold;
    u.STATUS = StatusEliminated;
    const int force = UnitForce(unit);
    // Decided once for the whole unit. For example, 10 tanks of a ground unit out of supply add 10
    // to losses; in supply, without allDestroyed, they add 10 to available.
    const bool destroyed = allDestroyed || (IsGroundType(UnitType(unit)) && !(u.CHARACTERISTICS & CharInSupply));
    for (EquipmentSlot& s : u.EQUIPMENT) {
        // A slot naming no real item has nothing to count or return; it is emptied all the same.
        if (IsUsableItem(s.ItemId) && s.NUMBER > 0) {
            // The pool is credited at any time, but the disabled count belongs to a battle and is
            // kept only while one is in progress.
            if (BattlesInProgress) AddDisabledItems(force, s.ItemId, s.NUMBER);
            ReplacementPoolEntry& pool = ReplacementPool[force * EquipmentCount + s.ItemId];
            AddSaturating(destroyed ? pool.losses : pool.available, s.NUMBER);
        }
        // Emptying the slot also keeps a second evaporation of the same unit from counting its
        // items again.
        s.NUMBER = 0;
    }
}

void EvaporateUnitOutright(uint32_t unit, bool toDestroyed, bool evenWhenEmpty) {
    if (!IsUnitIndexValid(unit)) return;
    if (!evenWhenEmpty && !UnitHasEquipment(unit, false)) return;
    EvaporateUnitInCombat(unit, toDestroyed);
}

void EvaporateStrandedUnits(int32_t x, int32_t y) {
    uint32_t units[StackLimit];
    // The ids are copied first, so taking units off the hex does not disturb the loop.
    const int n = CollectStackUnits(x, y, units);
    for (int i = 0; i < n; ++i) {
        const int type = UnitType(units[i]);
        if (!IsAirUnitType(type) && !IsNavalType(type)) continue;
        if (UnitHasEquipment(units[i], false)) EvaporateUnitInCombat(units[i], true);
        RemoveUnitFromMap(units[i]);
    }
}

void LoseUncarriedHelicopter(int32_t x, int32_t y) {
    uint32_t units[StackLimit], carried[StackLimit];
    const int n = CollectStackUnits(x, y, units);
    int count = 0;
    for (int i = 0; i < n; ++i)
        if (UnitMovementClass(units[i], false) == MoveClassCarrierBased) carried[count++] = units[i];
    // With no candidate the range below would be 0 to -1, so the function returns before drawing.
    if (count == 0) return;
    const uint32_t lost = carried[RandomInRange(0, count - 1)];
    if (UnitHasEquipment(lost, false)) {
        EvaporateUnitInCombat(lost, true);
        RemoveUnitFromMap(lost);
    } else {
        RemoveUnitFromMap(lost);
        RedrawHex(x, y, false, false);
    }
}

void LoseHelicoptersBeyondCarriers(int32_t x, int32_t y) {
    // Each round takes one unit off the stack, so a stack of 9 ends within 9 rounds.
    for (int round = 0; round < StackLimit; ++round) {
        const uint32_t top = HexOccupant(x, y);
        if (top >= NoUnit) return;
        // Top unit and both counts are read again each round, since the last removal may have
        // changed them.
        if (StackHelicopterCount(x, y, false) <= StackCarrierCount(x, y, UnitForce(top))) return;
        LoseUncarriedHelicopter(x, y);
    }
}
