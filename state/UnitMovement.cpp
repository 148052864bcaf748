// Movement class, movement allowance, boarding and unit ranges.
#include "state/UnitMovement.h"

#include "core/ProgramState.h"
#include "state/Calendar.h"
#include "state/Environment.h"
#include "state/EquipmentTable.h"
#include "state/Formations.h"
#include "state/HexPredicates.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "state/UnitLoad.h"
#include "state/UnitTable.h"

// Sorts a unit into a movement class by its type, STATUS and equipment, and derives its movement
// allowance from that class, the turn length, the map scale and the unit's condition. Boarding
// changes STATUS first, which changes the class, then recomputes the allowance and charges the
// load to the force's transport capacity. The CanBoard tests hold the conditions and the Board
// calls do not repeat them, so a caller has to ask first. The range functions scan the same
// equipment slots for the largest value.
int UnitMovementClass(uint32_t unit, bool ignoreStatus) {
    if (!UnitHasEquipment(unit, false)) return MoveClassNone;
    if (IsUnitImmobile(unit, true)) return MoveClassImmobile;
    int type = UnitType(unit);
    if (type == TypeRailArtillery || type == TypeArmoredTrain) return MoveClassRail;
    if (type == TypeRiverine) return MoveClassRiverine;
    const UnitRecord& u = UnitTable[unit];
    // Rail and riverine types are settled above, whatever their STATUS. With ignoreStatus the
    // helicopter types are skipped too and sorted by their equipment; the range test relies on
    // their type codes being consecutive.
    if (!ignoreStatus) {
        if (u.STATUS == StatusEmbarkedRail) return MoveClassRail;
        if (u.STATUS == StatusEmbarkedAir) return MoveClassCarriedByAir;
        if (u.STATUS == StatusEmbarkedAirmobile) return MoveClassAirmobile;
        if (type >= TypeAttackHelicopter && type <= TypeTransportHelicopter) return MoveClassAirmobile;
        if (u.STATUS == StatusEmbarkedSea) return MoveClassCarriedBySea;
    }
    int64_t TA = 0, TU = 0, SL = 0, TM = 0, NT = 0, AN = 0, MO = 0;
    for (const EquipmentSlot& s : u.EQUIPMENT) {
        if (s.NUMBER == 0 || s.ItemId >= NoEquipment) continue;
        uint32_t w = EquipmentTable[s.ItemId].Flags1;
        int64_t n = s.NUMBER;
        // The first slot with one of these four flags decides for the whole unit, whatever the
        // other slots hold.
        if (w & EqRiverine) return MoveClassRiverine;
        if (w & EqCarrierBased) return MoveClassCarrierBased;
        if (w & EqAircraft) return MoveClassAir;
        if (w & EqWarships) return MoveClassNaval;
        if (w & EqTransport) {
            if (w & (EqHorse | EqFastHorse))
                TA += n;
            else if (!(w & EqAnyMotor)) {
                // Transport with neither horses nor motor counts as a carrier and also as slow, so
                // it weighs against the motorized share below.
                TU += n;
                SL += n;
            } else
                TM += n;
        } else if (w & EqNeedsTransport)
            NT += n;
        else if (w & EqSlow)
            SL += n;
        else if (w & (EqHorse | EqFastHorse))
            AN += n;
        else if (w & EqAnyMotor)
            MO += n;
    }
    // Items that need transport make the unit very slow only when nothing at all could carry or
    // pull them; otherwise they count in neither S nor M.
    if (NT != 0 && AN == 0 && TM == 0 && TA == 0 && TU == 0) return MoveClassVerySlow;
    int64_t S = TA + SL + AN, M = MO + TM;
    // With S = 40, M = 20 is motorized, M = 10 is mixed and M = 9 goes on foot.
    if (M >= S / 2) return MoveClassMotorized;
    if (M >= S / 4) return MoveClassMixed;
    return MoveClassFoot;
}

// Folds the classes down for routing: carrier-based aircraft count as air, and what is left,
// including immobile units and MoveClassNone, comes out as foot.
int UnitRouteClass(uint32_t unit) {
    int c = UnitMovementClass(unit, false);
    if (c == MoveClassNaval || (c >= MoveClassRiverine && c <= MoveClassCarriedBySea)) return c;
    if (c == MoveClassAir || c == MoveClassCarrierBased) return MoveClassAir;
    return MoveClassFoot;
}

int32_t StandardMoveInHexes(bool capped) {
    static const int32_t bases[5] = {20, 40, 80, 280, 560};
    int32_t code = Calendar.turnLengthCode;
    // Code 4 and any code out of range take the last base, 560.
    double base = code >= 0 && code <= 3 ? bases[code] : bases[4];
    double hexes = Environment.MapScale == 0 ? base * 2 / 5 : base / KilometresPerHex();
    // Adding 0.5 rounds to the nearest hex. At MapScale 0, code 2 gives 80 * 2 / 5 = 32 hexes, and
    // code 3 gives 112, or 50 when capped.
    int32_t s = static_cast<int32_t>(hexes + 0.5);
    int32_t hi = capped ? 50 : 560;
    return s < 1 ? 1 : s > hi ? hi : s;
}

// Averages the speeds of the items that move by themselves. Spare carriers first take the items
// that need transport, then the slow ones, and carried items leave the divisor. Ten slow and ten
// motorized items without transport give (280 * 10 + 560 * 10) / 20 = 420.
int32_t UnitGroundMovementBase(uint32_t unit) {
    if (!UnitHasEquipment(unit, false) || IsUnitImmobile(unit, true)) return 0;
    int64_t T = 0, C1 = 0, C2 = 0, C3 = 0, N = 0, L = 0, A400 = 0, A350 = 0, A660 = 0, A560 = 0;
    for (const EquipmentSlot& s : UnitTable[unit].EQUIPMENT) {
        if (s.NUMBER == 0 || s.ItemId >= NoEquipment) continue;
        uint32_t w = EquipmentTable[s.ItemId].Flags1;
        int64_t n = s.NUMBER;
        T += n;
        if (w & EqTransport) {
            if (w & (EqMotorized | EqHelicopter | EqMotorizedSlow | EqMotorizedFast)) C1 += n;
            if (w & EqHorse) C2 += n;
            if (w & EqFastHorse) C3 += n;
        }
        // Only the first matching flag counts. Immobile items come off the total again, so they do
        // not lower the average.
        if (w & EqImmobile)
            T -= n;
        else if (w & EqNeedsTransport)
            N += n;
        else if (w & EqSlow)
            L += n;
        else if (w & EqFastHorse)
            A400 += n;
        else if (w & EqMotorizedSlow)
            A350 += n;
        else if (w & EqMotorizedFast)
            A660 += n;
        else if (w & (EqMotorized | EqHelicopter))
            A560 += n;
    }
    int64_t K = C1 + C2 + C3, spare, D, walkers;
    // With T = 24, ten carriers, six items needing transport and eight slow ones, 4 carriers are
    // spare and D is 18; they take 4 slow items, which leaves 4 walkers and D = 14.
    if (K > N) {
        spare = K - N;
        D = T - N;
    } else {
        spare = 0;
        D = T - K;
    }
    if (spare > L) {
        walkers = 0;
        D -= L;
    } else {
        walkers = L - spare;
        D -= spare;
    }
    // Keeps the divisor at 1 or more, since everything may be carried or immobile.
    if (D < 2) D = 1;
    int64_t base = (280 * walkers + 560 * (A560 + C1) + 660 * A660 + 400 * A400 + 350 * A350 + 340 * C2) / D;
    return static_cast<int32_t>(base < 0 ? 0 : base > 660 ? 660 : base);
}

// Compares carrying items with those that burden the unit, 100 being balance. Ten agile motor
// items and five that need transport with SHELL_W 150 give load 15, carried 10 and excess 10, so
// 100; with SHELL_W 500 the excess is 15 and the result 66.
int32_t UnitTransportPercent(uint32_t unit) {
    if (!UnitHasEquipment(unit, false) || IsUnitImmobile(unit, true)) return 0;
    int64_t load = 0, carried = 0, excess = 0;
    for (const EquipmentSlot& s : UnitTable[unit].EQUIPMENT) {
        if (s.NUMBER == 0 || s.ItemId >= NoEquipment) continue;
        const EquipmentRecord& e = EquipmentTable[s.ItemId];
        uint32_t w = e.Flags1, v = e.Flags2;
        int64_t n = s.NUMBER;
        bool motor = w & EqAnyMotor;
        bool needsTransport = w & EqNeedsTransport;
        if (needsTransport || (w & EqImmobile) || motor)
            load += n;
        else
            continue;
        if ((v & Eq2Agile) && motor)
            carried += n;
        else if (needsTransport || (v & Eq2Roadbound))
            excess += n;
        if (needsTransport) {
            if (e.SHELL_W > 100) excess += n;
            if (e.SHELL_W > 400) excess += n;
        }
    }
    // Avoids dividing by zero: a unit with nothing to carry and no motors counts as balanced.
    if (load == 0) return 100;
    int64_t p = (load + carried - excess) * 100 / load;
    return static_cast<int32_t>(p < 0 ? 0 : p > 200 ? 200 : p);
}

namespace {
// The shorter the standard move, the larger the factor, from 8 at one hex to 0.22 beyond 200. The
// tests above the last line leave only 1..12 for the table index.
double SpeedFactor(int32_t s) {
    static const double shortMoves[12] = {8, 4, 3, 2.5, 2, 1.7, 1.6, 1.5, 1.4, 1.3, 1.2, 1.1};
    if (s > 200) return 0.22;
    if (s > 100) return 0.36;
    if (s > 50) return 0.66;
    if (s >= 31) return 0.9;
    if (s >= 13 || s <= 0) return 1.0;
    return shortMoves[s - 1];
}
}  // namespace

// Computing the allowance also stores TransportPercent in the unit; modes 2 and 3 return before
// that. A foot unit with base 280, full readiness and supply, MovePercent 100, turn code 2 and
// MapScale 0 gets 280 / 7 = 40, then 16 hexes, times 0.9 = 14.4, so 14.
int32_t UnitMovementAllowance(uint32_t unit, int mode) {
    if (!IsUnitIndexValid(unit)) return 0;
    UnitRecord& u = UnitTable[unit];
    if (AppMode != ModeGame) mode = 0;
    if (mode == 2) return u.MovementLeft;
    if (mode == 3) return u.MovementFull;
    if (!UnitHasEquipment(unit, false)) return 0;

    int force = UnitForce(unit);
    int32_t supply = u.SUPPLY < 0 ? 0 : u.SUPPLY > 100 ? 100 : u.SUPPLY;
    double f = SpeedFactor(StandardMoveInHexes(false));
    // Readiness and supply together weigh half: both at 100 give a factor of 1, both at 0 give
    // 0.5.
    f = f * MovePercent[force] / 100 * (static_cast<double>(u.READINESS) + supply + 200) / 400;

    int cls = UnitMovementClass(unit, false);
    int64_t b;
    if (cls >= MoveClassFoot && cls <= MoveClassMotorized) {
        b = UnitGroundMovementBase(unit);
        u.TransportPercent = UnitTransportPercent(unit);
    } else {
        u.TransportPercent = 100;
        // Every class not caught in this chain, that is immobile and none, ends with an allowance
        // of 0.
        if (cls == MoveClassVerySlow)
            b = 1;
        else if ((cls >= MoveClassNaval && cls <= MoveClassCarriedByAir) || cls == MoveClassCarriedBySea)
            b = 4200;
        else if (cls == MoveClassAirmobile) {
            // Each quarter day is worth 350: four give 1400, and from twelve on the limit of 4200
            // holds.
            b = int64_t{QuarterDaysPerTurn(Calendar.turnLengthCode)} * 1400 / 4;
            if (b < 0) b = 0;
            if (b > 4200) b = 4200;
        } else
            return 0;
    }
    bool raised = false;
    if (IsBicycleUnitHampered(unit) && b < 340) {
        b = 340;
        raised = true;
    }
    // Fixed before the division, because small values vanish in it: the 1 of a very slow unit
    // divided by 7 is 0, yet the unit must still be able to move one hex.
    int32_t minimum = (b > 0 || raised) ? 1 : 0;
    // A turn-length code of 5 or more (or a bad one) divides like a week.
    static const int64_t perTurn[5] = {28, 14, 7, 2, 1};
    int32_t code = Calendar.turnLengthCode;
    b /= (code >= 0 && code <= 3) ? perTurn[code] : 1;
    double scaled = Environment.MapScale == 0 ? static_cast<double>(b) * 2 / 5 : b / KilometresPerHex();
    double allowance = f * scaled;
    // Converting a double beyond the int32_t range is undefined, so large values are caught before
    // the cast.
    int32_t a = allowance >= 2147483647.0 ? INT32_MAX : static_cast<int32_t>(allowance);
    return a < minimum ? minimum : a;
}

namespace {

// A unit whose formation is not found counts as inactive and cannot board.
bool FormationActive(uint32_t unit) {
    const FormationRecord* f = Formation(UnitForce(unit), FormationOfUnit(unit));
    return f && f->activationState == 1;
}

// A retreated unit may act even with its action spent.
bool MayActAgain(uint32_t unit) {
    const UnitRecord& u = UnitTable[unit];
    return u.STATUS == StatusRetreated || !(u.CHARACTERISTICS & CharActionSpent);
}

// The gates that boarding a ship and a train share.
bool MayBoardSurfaceTransport(uint32_t unit) {
    if (ScenarioEnded) return false;
    if (!IsGroundUnit(unit) || !IsUnitOnMap(unit)) return false;
    return MayActAgain(unit) && FormationActive(unit);
}

bool CapacityCovers(uint32_t unit, const TransportCapacity* records) {
    return records[UnitForce(unit)].available >= UnitEquipmentCount(unit, 1);
}

// Keeps the share of movement left across the change of class: 6 of 12 is 50 percent, so a new
// full allowance of 20 leaves 10. The share has to be taken before MovementFull is overwritten,
// and STATUS set before the allowance is computed, since the class depends on it.
void Board(uint32_t unit, uint32_t status, TransportCapacity* records) {
    if (!UnitHasEquipment(unit, true)) return;
    UnitRecord& u = UnitTable[unit];
    u.STATUS = status;
    int64_t p = u.MovementFull <= 0 ? 100 : int64_t{u.MovementLeft} * 100 / u.MovementFull;
    u.MovementFull = UnitMovementAllowance(unit, 1);
    u.MovementLeft = static_cast<int32_t>(int64_t{u.MovementFull} * p / 100);
    // Charged with the same mode 1 load that ReleaseTransportCapacity gives back; the two have to
    // stay alike or the pool drifts.
    records[UnitForce(unit)].available -= UnitEquipmentCount(unit, 1);
}

}  // namespace

bool CanBoardShip(uint32_t unit) {
    if (!MayBoardSurfaceTransport(unit)) return false;
    const UnitRecord& u = UnitTable[unit];
    if (!HexHasAnchorage(u.X, u.Y) && !IsDeepWaterHex(u.X, u.Y)) return false;
    if (IsUnitEmbarked(unit) || IsUnitImmobile(unit, true)) return false;
    return CapacityCovers(unit, SeaTransportCapacity);
}

bool CanBoardTrain(uint32_t unit) {
    if (!MayBoardSurfaceTransport(unit)) return false;
    const UnitRecord& u = UnitTable[unit];
    if (!HexHasRail(u.X, u.Y)) return false;
    if (IsUnitEmbarked(unit) || IsUnitImmobile(unit, true) || IsHelicopterUnit(unit)) return false;
    return CapacityCovers(unit, RailTransportCapacity);
}

// Repeats the shared gates instead of calling MayBoardSurfaceTransport, because it asks for an
// airborne-capable unit where that one asks for a ground unit.
bool CanBoardAircraft(uint32_t unit) {
    if (ScenarioEnded || !IsAirborneCapableUnit(unit) || !IsUnitOnMap(unit)) return false;
    const UnitRecord& u = UnitTable[unit];
    if (!HexHasAirfield(u.X, u.Y)) return false;
    if (IsUnitEmbarked(unit) || IsUnitImmobile(unit, true)) return false;
    if (!MayActAgain(unit) || !FormationActive(unit)) return false;
    return CapacityCovers(unit, AirTransportCapacity);
}

void BoardShip(uint32_t unit) { Board(unit, StatusEmbarkedSea, SeaTransportCapacity); }
void BoardAircraft(uint32_t unit) { Board(unit, StatusEmbarkedAir, AirTransportCapacity); }
void BoardTrain(uint32_t unit) { Board(unit, StatusEmbarkedRail, RailTransportCapacity); }

namespace {
int32_t FireRange(uint32_t unit, int fireMode) {
    if (!UnitHasEquipment(unit, false)) return 0;
    int type = UnitType(unit);
    // Other kinds of unit get 0 here even when their items have a range.
    if (!IsAirUnit(unit) && !IsAttackHelicopter(unit) && !IsBombardmentUnit(unit) && !IsHeadquarters(unit) &&
        type != TypeCoastalArtillery && type != TypeCoastalArtillery2)
        return 0;
    int32_t best = 0;
    for (const EquipmentSlot& s : UnitTable[unit].EQUIPMENT) {
        if (s.NUMBER == 0 || !IsUsableItem(s.ItemId)) continue;
        int32_t r = EquipmentRangeInHexes(s.ItemId, UnitForce(unit), fireMode);
        if (r > best) best = r;
    }
    return best;
}
}  // namespace

int32_t UnitFireRangeBase(uint32_t unit) { return FireRange(unit, 0); }
int32_t UnitFireRange(uint32_t unit) { return FireRange(unit, 1); }

// Unlike FireRange this does not look at the kind of unit, and it takes the range straight from
// the equipment record: ARTY_RNG for aircraft, SAM_RNG for everything else.
int32_t UnitMaxRangeInHexes(uint32_t unit) {
    if (!IsUnitIndexValid(unit)) return 0;
    int32_t best = 0;
    for (const EquipmentSlot& s : UnitTable[unit].EQUIPMENT) {
        if (s.NUMBER == 0 || !IsUsableItem(s.ItemId)) continue;
        const EquipmentRecord& e = EquipmentTable[s.ItemId];
        int32_t r = RangeToHexes((e.Flags1 & EqAircraft) ? e.ARTY_RNG : e.SAM_RNG);
        if (r > best) best = r;
    }
    return best;
}
