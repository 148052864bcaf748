// Digging in.
#include "state/DigIn.h"

#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "state/Entrenchment.h"
#include "state/MapGrid.h"
#include "state/UnitActions.h"
#include "state/UnitClasses.h"
#include "state/UnitTable.h"

namespace {

// The embarked codes: the unit stands on its transport, not in a position.
bool IsEmbarkedStatus(uint32_t status) {
    return status == StatusEmbarked || status == StatusEmbarkedRail || status == StatusEmbarkedAir ||
           status == StatusEmbarkedSea || status == StatusEmbarkedAirmobile;
}

}  // namespace

void DigInUnit(uint32_t unit) {
    if (!UnitHasEquipment(unit, true)) return;
    if (!IsGroundUnit(unit) || IsHelicopterUnit(unit)) return;
    const bool game = AppMode == ModeGame;
    if (game && StandardRules) return;
    UnitRecord& u = UnitTable[unit];
    // The computer digs in every ground unit each turn: a unit on its transport stays embarked.
    if (IsEmbarkedStatus(u.STATUS)) return;
    const int32_t x = u.X, y = u.Y;
    // A fortified unit cannot go further, and must not fall back to defending.
    const bool fortified = u.STATUS == StatusFortified;
    bool forced = !game && !fortified;
    bool changed = false;
    if (u.MovementLeft != 0) {
        const int32_t help = HexEntrenchmentLevel(x, y) + StackEngineeringStrength(x, y);
        const bool bonus = help >= RandomInRange(1, 100) && game;
        if (u.STATUS != StatusDefending && u.STATUS != StatusEntrenched && !fortified) forced = true;
        const bool passed = RollUnitQualityCheck(unit);
        if (fortified) {
            // Nothing to step; the digging below still improves the hex.
        } else if (passed || forced || bonus) {
            u.STATUS = u.STATUS == StatusDefending    ? StatusEntrenched
                       : u.STATUS == StatusEntrenched ? StatusFortified
                                                      : StatusDefending;
            if (bonus && u.STATUS < StatusFortified) ++u.STATUS;
            changed = true;
        } else if (!IsUnitDefending(unit)) {
            u.STATUS = StatusMoving;
        }
        if (game) {
            u.MovementLeft = 0;
            AddHexEntrenchment(unit, x, y);
        }
    }
    if (changed || forced) UpdateHexEntrenchmentFromStack(x, y);
}
