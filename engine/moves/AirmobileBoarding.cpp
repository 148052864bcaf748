// Boarding airmobile lift.
#include "engine/moves/AirmobileBoarding.h"

#include "engine/movement/ItemsLeftBehind.h"
#include "engine/movement/PathFinders.h"
#include "engine/moves/UnitOnMap.h"
#include "state/AirmobileLift.h"
#include "state/UnitMarkedHexes.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"

// Switches a unit to airmobile movement and drops the routes cached for its old class; the stack
// version hands this same routine and its eligibility test to BoardStackWith.
void BoardAirmobileLift(uint32_t unit) {
    if (!UnitHasEquipment(unit, true)) return;
    UnitRecord& u = UnitTable[unit];
    u.MovementFull = AirmobileLiftRange(unit, u.X, u.Y);
    AbandonFixedEquipment(unit, 3);
    BookAirmobileLiftFor(unit);
    u.STATUS = StatusEmbarkedAirmobile;
    // Movement spent before boarding is forgotten: the unit gets its whole lift range.
    u.MovementLeft = u.MovementFull;
    SetUnitMarkedHex(unit, u.X, u.Y);
    // The unit's class changed: routes searched for it before are stale.
    ForgetPathSearches();
}

void BoardStackOnHelicopters(uint32_t unit) { BoardStackWith(unit, CanBoardAirmobileLift, BoardAirmobileLift); }
