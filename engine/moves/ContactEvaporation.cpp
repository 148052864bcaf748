// Evaporation after a lost contact fight and after a won overrun.
#include "engine/moves/ContactEvaporation.h"

#include <cstdio>

#include "core/TextHelpers.h"
#include "core/IntegerRange.h"
#include "core/SettingsFile.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "core/Random.h"
#include "core/ZoomModes.h"
#include "engine/combat/AirBases.h"
#include "engine/combat/CombatInventory.h"
#include "engine/combat/CombatLog.h"
#include "engine/combat/CombatSounds.h"
#include "engine/combat/Evaporation.h"
#include "engine/movement/MovementPoints.h"
#include "engine/movement/PathFinders.h"
#include "engine/moves/Retreat.h"
#include "engine/moves/SelectionOnMap.h"
#include "services/MapView.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/PlaybackLog.h"
#include "state/ReplacementPool.h"
#include "state/UnitClasses.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"

namespace {

// Takes units off the map after close fighting: one unit that lost its fight, or an overrun stack,
// unit by unit. The stack path first clears out what cannot stay on the hex, then makes one
// quality roll for the whole stack and, if that fails, one for each unit. The rolls only set
// STATUS or destroy a unit; the retreat at the end does the moving.
uint8_t LowSideBits(int32_t x, int32_t y) { return IsHexOnMap(x, y) ? Hex(x, y).SideBits & 0x0F : 0; }

// A routed unit of a broken stack that fails its roll again is gone: its items count as disabled
// and lost.
void EvaporateRoutedUnit(uint32_t unit) {
    UnitRecord& u = UnitTable[unit];
    // A unit without items has nothing to book as lost, so it leaves without a log line or a
    // playback event.
    if (!UnitHasEquipment(unit, false)) {
        RemoveUnitFromMap(unit);
        return;
    }
    if (IsHexOnMap(u.X, u.Y)) {
        const uint8_t seen = LowSideBits(u.X, u.Y);
        // Recorded before the removal, while X, Y and NextInStack still describe where the unit
        // stood.
        RecordPlaybackEvent(7, unit, seen, u.X, u.Y, seen, u.X, u.Y, 99, u.NextInStack);
    }
    WriteEvaporationLine(unit);
    u.CHARACTERISTICS &= ~CharFormationHold;
    u.STATUS = StatusEliminated;
    const int force = UnitForce(unit);
    for (EquipmentSlot& s : u.EQUIPMENT) {
        // A slot naming no real item has no inventory or pool entry; it is emptied all the same.
        if (IsUsableItem(s.ItemId) && s.NUMBER > 0) {
            AddDisabledItems(force, s.ItemId, s.NUMBER);
            // The pool is one flat array with a row per force: item 5 of force 1 is at
            // EquipmentCount + 5.
            AddSaturating(ReplacementPool[force * EquipmentCount + s.ItemId].losses, s.NUMBER);
        }
        s.NUMBER = 0;
    }
    RemoveUnitFromMap(unit);
}

bool StackHasItems(int32_t x, int32_t y) {
    uint32_t units[StackLimit];
    const int n = CollectStackUnits(x, y, units);
    for (int i = 0; i < n; ++i)
        if (UnitHasEquipment(units[i], false)) return true;
    return false;
}

// What cannot stay on an overrun hex: aircraft rebase, ships sail, stranded units evaporate.
void ClearOverrunHex(int32_t x, int32_t y) {
    RebaseAirUnitsAtHex(x, y);
    NavalUnitsRetreat(x, y);
    EvaporateStrandedUnits(x, y);
    RedrawHex(x, y, false, false);
}

}  // namespace

void WriteEvaporationLine(uint32_t unit) {
    LogTimedMessage(FormatText("%s %s.", FullUnitName(unit).c_str(), Text(TextId::Evaporates)).c_str(), 1);
}

void EvaporateAfterContact(uint32_t unit, int32_t x, int32_t y, int32_t fromX, int32_t fromY) {
    if (!IsUnitIndexValid(unit)) return;
    UnitTable[unit].STATUS = StatusEliminated;
    RedrawHexAndNeighbours(x, y);
    RemoveUnitFromMap(unit);
    RedrawHexAndNeighbours(fromX, fromY);
    DisasterNotice(unit);
    if (IsZoom3d(ZoomMode)) RedrawMapAndPresent(0);
    if (IsHexOnMap(x, y)) {
        const uint8_t seen = LowSideBits(fromX, fromY);
        // The unit has already left, so HexTopUnit gives the stack that remains on its old hex.
        RecordPlaybackEvent(7, unit, seen, fromX, fromY, seen, fromX, fromY, 99, HexTopUnit(fromX, fromY));
    }
    WriteEvaporationLine(unit);
    NextFriendlyUnitOrEnd();
}

uint8_t EvaporateUnit(int32_t x, int32_t y, int32_t mode) {
    if (!IsHexOnMap(x, y) || !StackHasItems(x, y)) return 0;
    uint32_t units[StackLimit];
    int n = CollectStackUnits(x, y, units);
    int64_t sum = 0;
    int counted = 0;
    for (int i = 0; i < n; ++i) {
        if (!UnitHasEquipment(units[i], false)) continue;
        sum += UnitQualityPercent(units[i]);
        ++counted;
    }
    // The StackHasItems test at the top guarantees counted is at least 1 here.
    int64_t q = sum / counted;
    ClearOverrunHex(x, y);
    // A hex held only by units that have just left or evaporated is empty now and needs no rolls.
    if (!StackHasItems(x, y)) {
        ForgetPathSearches();
        return 1;
    }
    // An average quality of 60 becomes 20, so only rolls of 1 to 19 keep the stack together.
    if (mode == 1 || mode == 2) q /= 3;
    bool orderly = false;
    if (RandomInRange(1, 100) < q) {
        // With emphasis 1 only a roll of 0 makes the stack stand, with 2 a 0 or 1, and with 0
        // nothing does. A stack that does not stand leaves in order.
        if (RandomInRange(0, 2) < static_cast<int32_t>(UnitEmphasis(HexTopUnit(x, y)))) return 0;
        orderly = true;
    }
    AnimateRandomExplosion(x, y);
    ClearOverrunHex(x, y);

    // The ids are taken first: evaporation relinks the stack under the walk.
    n = CollectStackUnits(x, y, units);
    for (int i = 0; i < n; ++i) {
        const uint32_t unit = units[i];
        if (!UnitHasEquipment(unit, false)) continue;
        UnitRecord& u = UnitTable[unit];
        // An orderly stack skips the unit rolls. Otherwise each failure is one step down:
        // retreated and demoralised, then routed, then gone, so a fresh unit survives its first
        // two failures.
        if (orderly || RollUnitQualityCheck(unit)) {
            u.STATUS = StatusRetreated;
        } else if (u.STATUS == StatusRetreated) {
            u.STATUS = StatusRouted;
        } else if (u.STATUS == StatusRouted) {
            EvaporateRoutedUnit(unit);
        } else {
            u.CHARACTERISTICS |= CharDemoralised;
            u.STATUS = StatusRetreated;
        }
    }
    if (!IsHexOnScreen(x, y)) CenterAndRedraw(x, y);
    // Runs after the loop because the statuses must be set for every unit before the stack moves.
    RetreatDefenders(x, y, 10);
    ForgetPathSearches();
    return HexTopUnit(x, y) == NoUnit ? 1 : 0;
}
