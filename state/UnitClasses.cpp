// Unit type names and classes, equipment-based and status predicates, orders, quality.
#include "state/UnitClasses.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "core/TextHelpers.h"
#include "core/TextTable.h"
#include "state/Environment.h"
#include "state/EquipmentTable.h"
#include "state/Formations.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitMovement.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"

namespace {

// Linear search, which suits the short type lists below.
bool TypeIn(int type, std::initializer_list<int> types) {
    for (int t : types)
        if (t == type) return true;
    return false;
}
// An undefined unit reads as type -1, below the valid types that start at 0, so the predicates
// built on this answer false without a guard of their own.
int DefinedType(uint32_t unit) { return IsUnitDefined(unit) ? UnitType(unit) : -1; }
bool Present(uint32_t unit) { return UnitHasEquipment(unit, false); }
// Indexes UnitTable without a check, so callers test Present first.
bool StandsOnMap(uint32_t unit) { return IsHexOnMap(UnitTable[unit].X, UnitTable[unit].Y); }

}  // namespace

// Types 0 to 83 map straight to text ids 1223 to 1306; from 84 on the ids follow no order and come
// from the table, so type 84 gives 1319 and type 101 gives 1726. The 44 entries end at type 127,
// so UnitTypeCount must not go above 128 without new ones.
int UnitTypeNameId(int type) {
    static const int high[44] = {1319, 1318, 1317, 1316, 1312, 1313, 1314, 1315, 1310, 1311, 1321,
                                 1322, 1323, 1324, 1325, 1326, 1327, 1726, 1328, 1329, 1330, 1331,
                                 1332, 1333, 1712, 1713, 1714, 1727, 1715, 1716, 1717, 1718, 1719,
                                 1720, 1721, 1722, 1723, 1724, 1725, 1743, 1742, 1307, 1308, 1309};
    if (type < 0 || type >= UnitTypeCount) return -1;
    return type < 84 ? 1223 + type : high[type - 84];
}

// Returns the text by value, so two names can be held at once without one overwriting the other. A
// type outside the shown range gives an empty text.
FixedText<256> NameOfUnitType(int type) {
    FixedText<256> out;
    auto& buffer = out.text;
    buffer[0] = 0;
    // Type 127 has a name in the table but is never shown as a type.
    if (type >= 0 && type <= 126) FormatClipped(buffer, sizeof buffer, "%s", Text(UnitTypeNameId(type)));
    return out;
}

FixedText<256> TypeNameOfUnit(uint32_t unit) {
    // Passing -1 takes the out-of-range path of NameOfUnitType, so an invalid index gives an empty
    // text.
    return IsUnitIndexValid(unit) ? NameOfUnitType(UnitType(unit)) : NameOfUnitType(-1);
}

// Tells whether a type can be identified by its name alone. A null text, or one that matches no
// type, also counts as unique, because only a second match makes the answer false.
bool IsUnitTypeNameUnique(const char* text) {
    if (!text) return true;
    int matches = 0;
    for (int t = 0; t < UnitTypeCount; ++t)
        if (std::strcmp(Text(UnitTypeNameId(t)), text) == 0) ++matches;
    return matches < 2;
}

bool IsHeadquarters(uint32_t unit) { return TypeIn(DefinedType(unit), {TypeHeadquarters, TypeHeadquarters2}); }
bool IsSupplyUnit(uint32_t unit) { return DefinedType(unit) == TypeSupply; }
bool IsFixedArtilleryUnit(uint32_t unit) { return DefinedType(unit) == TypeFixedArtillery; }
bool IsArtilleryUnit(uint32_t unit) {
    return TypeIn(
        DefinedType(unit),
        {TypeArtillery, TypeHorseArtillery, TypeInfArtillery, TypeRocketArtillery, TypeMotorArtillery, TypeMotorRocket,
         TypeAirborneArtillery, TypeGliderArtillery, TypeChemicalArtillery, TypeFixedArtillery, TypeRailArtillery,
         TypeArmoredHvyArty, TypeHvyArtillery, TypeMortar, TypeHvyMortar, TypeAirmobileArty, TypeMissileArtillery});
}
bool IsMissileArtilleryUnit(uint32_t unit) { return DefinedType(unit) == TypeMissileArtillery; }
bool IsAttackHelicopter(uint32_t unit) { return DefinedType(unit) == TypeAttackHelicopter; }
bool IsReconHelicopter(uint32_t unit) { return DefinedType(unit) == TypeReconHelicopter; }
bool IsTransportHelicopter(uint32_t unit) { return DefinedType(unit) == TypeTransportHelicopter; }
bool IsHelicopterUnit(uint32_t unit) {
    int t = DefinedType(unit);
    // A range test: it holds only while the helicopter types are numbered together, with attack
    // first and transport last.
    return t >= TypeAttackHelicopter && t <= TypeTransportHelicopter;
}
bool IsAirUnitType(int type) {
    // Air types lie in two separate number ranges, so a new one must fall inside either range or
    // be added here.
    return (type >= TypeAir && type <= TypeNavalBomber) || (type >= TypeFighter2 && type <= TypeJetHeavyBomber);
}
bool IsAirUnit(uint32_t unit) { return IsAirUnitType(DefinedType(unit)); }
bool IsFighterTypeUnit(uint32_t unit) {
    // Reads UnitType directly, without the defined check that DefinedType makes, so the caller
    // must pass a unit whose type can be read.
    return TypeIn(UnitType(unit), {TypeNavalFighter, TypeFighter2, TypeJetFighter});
}
bool IsSkiUnit(uint32_t unit) { return DefinedType(unit) == TypeSki; }
bool IsArmorCavalryClassUnit(uint32_t unit) {
    return TypeIn(UnitType(unit), {TypeTank, TypeMechanized, TypeArmoredCavalry, TypeCavalry, TypeMotorCavalry,
                                   TypeMotorcycle, TypeParachuteAntitank, TypeGliderTank, TypeAmphibiousArmor,
                                   TypeSpecialForces, TypeHvyAntitank, TypeHvyArmor});
}
bool IsGroundUnit(uint32_t unit) {
    int t = DefinedType(unit);
    // Ground types fill three number ranges, and what lies between them is not ground. The first
    // test keeps out the -1 of an undefined unit, which would otherwise pass as below TypeAir.
    return t >= 0 && (t < TypeAir || (t >= TypeGliderTank && t <= TypeAmphibious) || t >= TypeArmoredTrain);
}
bool IsRiverineUnit(uint32_t unit) { return DefinedType(unit) == TypeRiverine; }
bool IsNavalUnit(uint32_t unit) {
    return TypeIn(DefinedType(unit),
                  {TypeNavalTaskForce, TypeHeavyNaval, TypeMediumNaval, TypeLightNaval, TypeCarrierNaval});
}
bool IsGliderUnit(uint32_t unit) {
    int t = DefinedType(unit);
    return t >= TypeGliderTank && t <= TypeGliderAntitank;
}
bool IsSpecialForcesUnit(uint32_t unit) { return DefinedType(unit) == TypeSpecialForces; }
bool IsGuerrillaUnit(uint32_t unit) { return DefinedType(unit) == TypeGuerrilla; }
bool IsEngineerUnit(uint32_t unit) {
    return TypeIn(DefinedType(unit),
                  {TypeEngineer, TypeAirborneEngineer, TypeArmoredEngineer, TypeMotorEngineer, TypeAirmobileEngineer});
}
bool IsRailroadRepairUnit(uint32_t unit) { return DefinedType(unit) == TypeRailroadRepair; }
bool IsFerryEngineerUnit(uint32_t unit) { return DefinedType(unit) == TypeFerryEngineer; }
bool IsAmphibiousUnit(uint32_t unit) {
    return TypeIn(DefinedType(unit), {TypeAmphibiousArmor, TypeAmphibious, TypeAmphibTransport});
}
bool IsMountainUnit(uint32_t unit) {
    int t = DefinedType(unit);
    // Special forces count as mountain units although their type lies outside the range tested
    // here.
    return (t >= TypeMountainInfantry && t <= TypeMtnCavHvyWpns) || IsSpecialForcesUnit(unit);
}
// Besides artillery this takes in armored artillery, riverine units and the naval types, except
// TypeCarrierNaval, which IsNavalUnit does accept.
bool IsBombardmentUnit(uint32_t unit) {
    return IsArtilleryUnit(unit) || TypeIn(DefinedType(unit), {TypeArmoredArtillery, TypeNavalTaskForce, TypeHeavyNaval,
                                                               TypeMediumNaval, TypeLightNaval, TypeRiverine});
}
// Builds on IsBombardmentUnit, so a type added there, or to IsArtilleryUnit, becomes non-assault
// and defensive as well.
bool IsNonAssaultUnit(uint32_t unit) {
    return IsBombardmentUnit(unit) || IsHeadquarters(unit) ||
           TypeIn(UnitType(unit), {TypeAntitank2, TypeAntiAircraft, TypeMotorAntitank2, TypeMotorAntiAir, TypeEngineer,
                                   TypeAirborneEngineer, TypeArmoredEngineer, TypeChemicalArtillery, TypeTransport,
                                   TypeFerryEngineer, TypeRailroadRepair, TypeTransport2, TypeMotorEngineer,
                                   TypeAirmobileAntiAir, TypeParachuteAntiAir, TypeCivilian, TypeSupply});
}
// A superset of IsNonAssaultUnit: the list adds types that are defensive without being
// non-assault, such as garrisons and machine-gun units.
bool IsDefensiveUnitType(uint32_t unit) {
    return IsNonAssaultUnit(unit) ||
           TypeIn(UnitType(unit), {TypeMachineGun, TypeAntitank, TypeMotorAntitank, TypeGliderAntitank,
                                   TypeCoastalArtillery, TypeCoastalArtillery2, TypeFixedArtillery, TypeMilitaryPolice,
                                   TypeGarrison, TypeMotorMachinegun, TypeAirmobileAntitank});
}
bool IsAirborneCapableUnit(uint32_t unit) {
    // CharNoAirDrop overrules the type, so even a parachute unit that carries the flag is refused.
    if (!IsUnitDefined(unit) || (UnitTable[unit].CHARACTERISTICS & CharNoAirDrop)) return false;
    int t = UnitType(unit);
    return IsGliderUnit(unit) || IsSpecialForcesUnit(unit) || (t >= TypeParachute && t <= TypeAirborneArtillery) ||
           t == TypeAirborneEngineer || t == TypeParachuteAntiAir || IsHeadquarters(unit);
}
bool IsAirmobileCapable(uint32_t unit) {
    if (!IsUnitDefined(unit)) return false;
    int t = UnitType(unit);
    // Special forces and headquarters are tested again because CharNoAirDrop makes
    // IsAirborneCapableUnit refuse them; with that flag they still count as airmobile, while a
    // parachute unit with it does not.
    return IsAirborneCapableUnit(unit) || t == TypeSpecialForces || (t >= TypeAirmobile && t <= TypeAirmobileAntiAir) ||
           IsHeadquarters(unit);
}
// The type is not enough: the unit must also have some low or high anti-air strength left, so one
// whose equipment gives neither is refused.
bool IsAntiAircraftUnit(uint32_t unit) {
    if (!TypeIn(DefinedType(unit), {TypeAntiAircraft, TypeMotorAntiAir, TypeAirmobileAntiAir, TypeParachuteAntiAir}))
        return false;
    return UnitStrength(unit, StrengthAntiAirLow, ContextPlain, 0) != 0 ||
           UnitStrength(unit, StrengthAntiAirHigh, ContextPlain, 0) != 0;
}
// The presence test matters to callers such as CanDivideUnit: a unit without equipment is never a
// plain ground unit, whatever its type.
bool IsPlainGroundUnit(uint32_t unit) {
    return Present(unit) && IsGroundUnit(unit) && !IsHeadquarters(unit) && !IsSupplyUnit(unit);
}

// The three mission tests differ only in the strength they ask for: intercept, high anti-air or
// artillery. The type is tested first, so no strength is worked out for a unit that is not an air
// unit.
bool CanFlyIntercept(uint32_t unit) {
    return IsAirUnit(unit) && UnitStrength(unit, StrengthIntercept, ContextPlain, 0) != 0;
}
bool CanFlyAirSuperiority(uint32_t unit) {
    return IsAirUnit(unit) && UnitStrength(unit, StrengthAntiAirHigh, ContextPlain, 0) != 0;
}
bool CanFlyInterdiction(uint32_t unit) {
    return IsAirUnit(unit) && UnitStrength(unit, StrengthArtillery, ContextPlain, 0) != 0;
}

bool UnitHasNuclearEquipment(uint32_t unit) {
    if (!IsUnitDefined(unit)) return false;
    // A slot that names a nuclear item but holds none of it does not count.
    for (const EquipmentSlot& s : UnitTable[unit].EQUIPMENT)
        if (s.NUMBER > 0 && (EquipmentFlags2(s.ItemId) & Eq2Nuclear)) return true;
    return false;
}

bool IsAllWeatherAirUnit(uint32_t unit) {
    // Only the first equipment slot decides, and its item count is not looked at.
    return IsUnitDefined(unit) && (EquipmentFlags1(UnitTable[unit].EQUIPMENT[0].ItemId) & EqAllWeather);
}

bool CanNavalUnitBaseAircraft(uint32_t unit) {
    if (!IsNavalUnit(unit)) return false;
    for (const EquipmentSlot& s : UnitTable[unit].EQUIPMENT)
        if (s.NUMBER > 0 && IsUsableItem(s.ItemId) && (EquipmentTable[s.ItemId].Flags1 & EqCarrier)) return true;
    return false;
}

// With countFixed, the fixed artillery types are immobile at once, and other units only when all
// their items are. Without it, one immobile item is enough. A unit with an immobile gun and ten
// trucks is therefore mobile with countFixed and immobile without.
bool IsUnitImmobile(uint32_t unit, bool countFixed) {
    if (!Present(unit)) return false;
    if (countFixed && TypeIn(UnitType(unit), {TypeCoastalArtillery, TypeCoastalArtillery2, TypeFixedArtillery}))
        return true;
    bool immobile = false, other = false;
    for (const EquipmentSlot& s : UnitTable[unit].EQUIPMENT) {
        // Empty slots must not count as mobile equipment, and an id from NoEquipment up must not
        // reach the table index below.
        if (s.NUMBER == 0 || s.ItemId >= NoEquipment) continue;
        if (EquipmentTable[s.ItemId].Flags1 & EqImmobile)
            immobile = true;
        else
            other = true;
    }
    if (!immobile) return false;
    return !other || !countFixed;
}

bool CanCoastalArtilleryFireAt(int32_t x, int32_t y, uint32_t unit) {
    // The target hex is tested only when it is on the map, where it must be deep water or have an
    // anchorage. For coordinates off the map the unit type alone decides.
    if (IsHexOnMap(x, y) && !(IsDeepWaterHex(x, y) || HexHasAnchorage(x, y))) return false;
    return TypeIn(DefinedType(unit), {TypeCoastalArtillery, TypeCoastalArtillery2});
}

namespace {
bool PresentWithStatus(uint32_t unit, uint32_t status) { return Present(unit) && UnitTable[unit].STATUS == status; }
}  // namespace

bool IsUnitEmbarkedByRail(uint32_t unit) { return PresentWithStatus(unit, StatusEmbarkedRail); }
bool IsUnitEmbarkedByAir(uint32_t unit) { return PresentWithStatus(unit, StatusEmbarkedAir); }
bool IsUnitEmbarkedBySea(uint32_t unit) { return PresentWithStatus(unit, StatusEmbarkedSea); }
bool IsUnitEmbarkedAirmobile(uint32_t unit) { return PresentWithStatus(unit, StatusEmbarkedAirmobile); }
bool IsUnitEmbarked(uint32_t unit) {
    // Stricter than the four single tests above, which do not ask for a hex on the map.
    if (!Present(unit) || !StandsOnMap(unit)) return false;
    uint32_t s = UnitTable[unit].STATUS;
    return s == StatusEmbarkedRail || s == StatusEmbarkedAir || s == StatusEmbarkedSea || s == StatusEmbarkedAirmobile;
}

bool IsReinforcementInEditor(uint32_t unit) {
    // Holds in every mode except the game itself, not in the deployment editor alone.
    if (!Present(unit) || AppMode == ModeGame) return false;
    uint32_t s = UnitTable[unit].STATUS;
    return s == StatusArrivesOnTurn || s == StatusArrivesOnEvent;
}

bool IsUnitDefending(uint32_t unit) {
    // Units other than ground units are never defending here, even when their status is one of the
    // three below.
    if (!Present(unit) || !StandsOnMap(unit) || !IsGroundUnit(unit)) return false;
    uint32_t s = UnitTable[unit].STATUS;
    return s == StatusDefending || s == StatusEntrenched || s == StatusFortified;
}

bool IsBicycleUnitHampered(uint32_t unit) {
    if (DefinedType(unit) != TypeBicycle) return false;
    const UnitRecord& u = UnitTable[unit];
    // Off the map the unit counts as hampered, and the order of the tests keeps HexGroundState
    // from being asked about such a hex.
    return !IsHexOnMap(u.X, u.Y) || HexGroundState(u.X, u.Y) != 0;
}

// Scans the unit table instead of the hex's stack, so a unit counts by its stored coordinates
// whatever its status. Each call can walk the whole table, which adds up when it is made for many
// hexes.
bool IsHeadquartersAtHex(int32_t x, int32_t y) {
    for (uint32_t u = 0; u < NoUnit; ++u)
        if (UnitTable[u].X == x && UnitTable[u].Y == y && IsHeadquarters(u)) return true;
    return false;
}

bool IsBombardmentUnitAt(int32_t x, int32_t y) {
    // The cheap coordinate comparison comes first, so the longer type tests run only for units in
    // this hex.
    for (uint32_t u = 0; u < NoUnit; ++u)
        if (UnitTable[u].X == x && UnitTable[u].Y == y && IsBombardmentUnit(u)) return true;
    return false;
}

int CountRailRepairUnitsAtHex(int32_t x, int32_t y) {
    uint32_t units[StackLimit];
    // The array holds StackLimit entries, so the count can never exceed that.
    int n = CollectStackUnits(x, y, units), count = 0;
    for (int i = 0; i < n; ++i)
        if (IsRailroadRepairUnit(units[i])) ++count;
    return count;
}

// Counts only parts that are able to recombine; CanRecombineUnit compares the result with the
// count of all the parent's sub-units.
int CountSubUnitsInStack(int32_t x, int32_t y, uint32_t parent) {
    uint32_t units[StackLimit];
    int n = CollectStackUnits(x, y, units), count = 0;
    for (int i = 0; i < n; ++i) {
        uint32_t u = units[i];
        // The parent is skipped by index because an undivided unit names itself as PARENT and
        // would otherwise be counted as its own part.
        if (u == parent || !IsUnitOnMap(u) || UnitTable[u].PARENT != parent) continue;
        uint32_t s = UnitTable[u].STATUS;
        if (s == StatusRetreated || s == StatusEmbarkedRail || s == StatusEmbarkedAir || s == StatusEmbarkedSea ||
            s == StatusEmbarkedAirmobile)
            continue;
        ++count;
    }
    return count;
}

bool IsAirUnitOfMovementClass9(uint32_t unit) {
    return IsAirUnit(unit) && UnitMovementClass(unit, false) == MoveClassCarrierBased;
}
bool IsRailMover(uint32_t unit) { return UnitMovementClass(unit, false) == MoveClassRail; }

// The tests run from general to particular, and a refusal by one is final. Several apply only in
// the game, so the deployment editor can give orders to units that the game would refuse.
bool CanUnitReceiveOrders(uint32_t unit, bool flag) {
    // The flag matters only in a game under the standard rules, where it refuses every unit.
    if (AppMode == ModeGame && StandardRules && flag) return false;
    if (!Present(unit)) return false;
    const UnitRecord& u = UnitTable[unit];
    if (AppMode == ModeGame && IsAirUnit(unit)) {
        // A unit in no formation (400) has no active formation to fly with.
        const FormationRecord* f = Formation(UnitForce(unit), FormationOfUnit(unit));
        // The null test must come first, since a unit without a formation has no record to read.
        if (!f || f->activationState != 1) return false;
    }
    if (u.CHARACTERISTICS & CharFormationHold) return false;
    if (AppMode == ModeGame && IsHexExcluded(u.X, u.Y)) return false;
    switch (u.STATUS) {
    case StatusDefending: case StatusEntrenched: case StatusFortified: case StatusTacticalReserve:
    case StatusLocalReserve: case StatusMobile: case StatusMoving: case StatusAttack: case StatusLimitedAttack:
    case StatusEmbarked: case StatusNuclearAttack: case StatusBridgeAttack: case StatusAirfieldAttack: return true;
    // Units that are not yet on the map take orders only in the deployment editor.
    case StatusNotDeployed: case StatusArrivesOnTurn: case StatusArrivesOnEvent: return AppMode == ModeDeploymentEditor;
    // A status not listed refuses orders, so a new one has to be added above before its units can
    // be ordered.
    default: return false;
    }
}

uint32_t UnitEmphasis(uint32_t unit) {
    // The middle value 1 is the neutral answer, given for a unit without equipment and, under the
    // standard rules, for every unit.
    if (!Present(unit) || StandardRules) return 1;
    // A value above 2 from a file reads as the last emphasis.
    uint32_t e = UnitTable[unit].EMPHASIS;
    return e > 2 ? 2 : e;
}

int32_t UnitQualityPercent(uint32_t unit) {
    if (!Present(unit)) return 0;
    const UnitRecord& u = UnitTable[unit];
    int force = UnitForce(unit);
    // Outside the game the factor is a neutral 100, so the editor shows quality without the
    // force's adjustment.
    int64_t factor = AppMode != ModeGame ? 100 : IsAirUnit(unit) ? AirQualityFactor[force] : GroundQualityFactor[force];
    // Proficiency weighs twice as much as readiness: 70 and 40 give 2 * 70 + 40 = 180, which is 60
    // percent at factor 100 and 72 at factor 120. The 64-bit product cannot overflow before the
    // division.
    int64_t q = (2 * int64_t{u.PROFICIENCY} + u.READINESS) * factor / 300;
    // A unit with equipment never falls below 10, so the 0 above is kept for one without any.
    return static_cast<int32_t>(q < 10 ? 10 : q > 100 ? 100 : q);
}

bool RollUnitQualityCheck(uint32_t unit) {
    int64_t q = UnitQualityPercent(unit);
    // A quality of 100 is left alone, so the adjustment below can never lower it.
    if (q < 100 && AppMode == ModeGame) {
        // Clears the bit of value 4 and keeps the rest, so a setting of 5 counts as 1.
        int64_t intelligence = POIntelligence & ~4u;
        int64_t bonus = POCheatLevel;
        int force = UnitForce(unit);
        // The computer's own units gain as the two settings rise, while units facing it lose. At a
        // sum of 2 both factors are 10/10; at a sum of 1, a quality of 60 becomes 54 for the
        // computer's unit and 66 for its opponent's.
        if (ComputerPlayerSetting == 3 || ComputerPlayerSetting == force)
            q = q * (intelligence + bonus + 8) / 10;
        else if (ComputerPlayerSetting == 0 || ComputerPlayerSetting == 1)
            q = q * (12 - intelligence - bonus) / 10;
    }
    // One number is drawn on every path, even when the outcome is already certain. An adjusted q
    // above 100 is not cut back and simply always passes, while a unit without equipment has 0 and
    // always fails.
    return RandomInRange(1, 100) <= q;
}
