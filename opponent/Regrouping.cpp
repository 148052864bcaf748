// Transport and regrouping of a computer-moved formation's units.
#include "opponent/Regrouping.h"

#include <array>

#include "engine/combat/AirCombat.h"
#include "engine/moves/AirmobileBoarding.h"
#include "engine/moves/DivideRecombine.h"
#include "opponent/OpponentLog.h"
#include "opponent/OpponentQueries.h"
#include "opponent/TrackObjectives.h"
#include "state/AirmobileLift.h"
#include "state/Calendar.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/Ownership.h"
#include "state/UnitActions.h"
#include "state/UnitClasses.h"
#include "state/UnitMovement.h"
#include "state/UnitTable.h"

namespace {

// Puts units of SelectedFormation aboard aircraft, helicopter lift or trains, and splits or
// rejoins them on the way. Both air steps give up at once when the enemy's air is stronger or the
// formation has no fitting unit; the rail step asks instead how near the enemy is. The airmobile
// step keeps proficiencies from before a division in SavedProficiency for the rejoining in its
// next pass. The rail step borrows CurrentUnit for its objective search and puts it back at the
// end.
constexpr uint32_t CharRailFar = 1u << 20;

// The proficiency of each unit divided in the airmobile step, by unit index.
std::array<int32_t, NoUnit> SavedProficiency{};

// After the first turn nobody flies while the enemy holds the stronger air superiority.
bool AirIsDenied() {
    const int force = CurrentForceIndex();
    if (Calendar.currentTurn <= 0) return false;
    // Our own strength first: each count may draw, and the operands of < come in no set order.
    const int32_t own = SideAirSuperiorityStrength(force);
    return own < SideAirSuperiorityStrength(1 - force);
}

}  // namespace

void BoardAircraftForFormation() {
    if (AirIsDenied() || !FormationHasAssaultUnit(SelectedFormation)) return;
    // Pass 0 offers the aircraft to non-defensive types, pass 1 to the defensive ones.
    for (int pass = 0; pass < 2; ++pass) {
        for (uint32_t unit : SelectedFormationMembers()) {
            if (!IsOnMapWithEquipment(unit) || IsDefensiveUnitType(unit) != (pass == 1)) continue;
            if (CanBoardAircraft(unit) && WouldAirLandingMove(unit)) BoardAircraft(unit);
        }
    }
}

void AirmobileAndRegroupFormation() {
    if (AirIsDenied() || !FormationHasAirmobileUnit(SelectedFormation)) return;
    // Drops values left by an earlier call; 0 then means the unit was not divided in this one.
    SavedProficiency.fill(0);
    for (int pass = 0; pass < 3; ++pass) {
        for (uint32_t unit : SelectedFormationMembers()) {
            if (!IsOnMapWithEquipment(unit)) continue;
            const bool defensive = IsDefensiveUnitType(unit);
            // Passes 0 and 1 take airmobile-capable units of non-defensive types; pass 2 takes the
            // defensive types, capable or not.
            if (pass < 2 ? (defensive || !IsAirmobileCapable(unit)) : !defensive) continue;
            if (CanBoardAirmobileLift(unit) && WouldAirmobileMove(unit)) BoardAirmobileLift(unit);
            const UnitRecord& u = UnitTable[unit];
            // Posture 10 splits a unit even beside the enemy, any other posture only away from
            // him.
            if (pass == 0 && CanDivideUnit(unit) && !(POLocalPosture != 10 && IsEnemyAdjacent(u.X, u.Y))) {
                SavedProficiency[unit] = u.PROFICIENCY;
                DivideUnit(unit, true, false);
            } else if (pass == 1 && UnitType(unit) != TypeSpecialForces && CanRecombineUnit(unit)) {
                const uint32_t whole = RecombineUnit(unit, true);
                POLog("Integrating unit %s.", POUnitName(whole).c_str());
                if (whole < NoUnit) {
                    // A saved 60 against 52 after rejoining puts 60 back; a saved 0, or one no
                    // higher than the present value, changes nothing.
                    const int32_t saved = SavedProficiency[whole];
                    if (saved >= 1 && saved <= 100 && saved > UnitTable[whole].PROFICIENCY)
                        UnitTable[whole].PROFICIENCY = saved;
                }
            }
        }
    }
}

void RailMoveFarFormationUnits() {
    const int enemy = POEnemyForce();
    const uint32_t saved = CurrentUnit;
    for (uint32_t unit : SelectedFormationMembers()) {
        if (!IsOnMapWithEquipment(unit)) continue;
        const UnitRecord& u = UnitTable[unit];
        // The search looks one hex past POSearchRadius, so only a result beyond the radius lets
        // the unit go by rail.
        if (FindUnitNear(u.X, u.Y, enemy, POSearchRadius + 1, false, true) <= POSearchRadius) continue;
        if (u.STATUS == StatusEmbarkedAir || u.STATUS == StatusEmbarkedSea || !CanBoardTrain(unit)) continue;
        CurrentUnit = unit;
        const POHex target = TrackObjectiveWithPathCheck((u.CHARACTERISTICS & CharRailFar) ? 0 : 1);
        // The target only decides whether to board; it is not kept here.
        if (IsHexOnMap(target.x, target.y)) BoardTrain(unit);
    }
    CurrentUnit = saved;
}
