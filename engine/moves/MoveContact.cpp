// Air landing, contact and overrun during movement.
#include "engine/moves/MoveContact.h"

#include <algorithm>
#include <cstdio>

#include "core/IntegerRange.h"
#include "core/NewsLines.h"
#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "core/SitrepLog.h"
#include "core/StartupSwitches.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "core/ZoomModes.h"
#include "engine/combat/Attrition.h"
#include "engine/combat/CombatInventory.h"
#include "engine/combat/CombatSounds.h"
#include "engine/combat/CombatStatus.h"
#include "engine/combat/FrictionalAirSupport.h"
#include "engine/combat/StackDensity.h"
#include "engine/combat/SupportStrength.h"
#include "engine/combat/UnderFire.h"
#include "engine/movement/LandingLosses.h"
#include "engine/movement/MovementPoints.h"
#include "engine/movement/PathFinders.h"
#include "engine/moves/AttackOrders.h"
#include "engine/moves/ContactEvaporation.h"
#include "engine/moves/DivideRecombine.h"
#include "engine/moves/ReactingStrength.h"
#include "engine/moves/UnitOnMap.h"
#include "services/MapView.h"
#include "state/Calendar.h"
#include "state/Deployment.h"
#include "state/Environment.h"
#include "state/EquipmentTable.h"
#include "state/FogOfWar.h"
#include "state/HexGeometry.h"
#include "state/HexPredicates.h"
#include "state/LocationText.h"
#include "state/MapGrid.h"
#include "state/Ownership.h"
#include "state/PlaybackLog.h"
#include "state/ReplacementPool.h"
#include "state/ScenarioValues.h"
#include "state/UnitActions.h"
#include "state/UnitClasses.h"
#include "state/UnitMarkedHexes.h"
#include "state/UnitMovement.h"
#include "state/UnitPlacement.h"
#include "state/UnitStacks.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"

namespace {

// Carries a moving unit through an air landing or a clash with the enemy. LandAirLiftedUnit either
// sets the unit down and rolls for scatter or passes an enemy-held hex to ResolveMoveContact. That
// method fights through ResolveOverrun in mode 1: on a win the unit takes the hex if it still has
// items, on a loss it is destroyed or, if airmobile, loses part of its items. ResolveOverrun
// weighs a randomised attack against the defence and leaves the breaking of the stack to
// EvaporateUnit. The cached path searches are forgotten after a landing or an overrun.
constexpr uint32_t CharOverrunHeld = 1u << 12;

bool IsComputerPlayed(int force) { return ComputerPlayerSetting == 3 || ComputerPlayerSetting == force; }

uint8_t LowSideBits(int32_t x, int32_t y) { return IsHexOnMap(x, y) ? Hex(x, y).SideBits & 0x0F : 0; }

uint32_t& PoolLosses(int force, uint32_t item) { return ReplacementPool[force * EquipmentCount + item].losses; }

// Six-hour periods of one turn by turn-length code.
int32_t QuarterDaysPerTurn() {
    static constexpr int32_t periods[] = {1, 2, 4, 14, 28};
    const int32_t code = Calendar.turnLengthCode;
    // A code outside the table counts as one period.
    return code >= 0 && code <= 4 ? periods[code] : 1;
}

// The unit's share of points carried over a change of class, as a percent of the new allowance.
void CarryOverPoints(uint32_t unit, int32_t percent) {
    UnitRecord& u = UnitTable[unit];
    // Must be read before MovementFull is overwritten. With 6 of 12 points left and percent 50 the
    // share is 25, so a new allowance of 40 leaves 10. The lower bound of 1 avoids dividing by
    // zero.
    const int64_t f = int64_t{u.MovementLeft} * percent / std::max<int32_t>(1, u.MovementFull);
    u.MovementFull = UnitMovementAllowance(unit, 1);
    u.MovementLeft = Saturate(int64_t{u.MovementFull} * f / 100);
}

// The fire exchanged before an overrun from a move: the mover's side on the stack, then the
// stack's side on the mover.
void OverrunFireExchange(uint32_t unit, int32_t x, int32_t y) {
    UnitRecord& u = UnitTable[unit];
    const int force = UnitForce(unit), other = 1 - force;
    u.CHARACTERISTICS |= CharAttackDirections;
    ClearCombatMarks();
    ClearCombatInventory();
    FrictionalSupportResult own, enemy;
    ResolveFrictionalAirSupport(own, force, x, y, unit, StatusCombatSupport);
    ResolveFrictionalAirSupport(enemy, other, x, y, unit, StatusCombatSupport);
    // The strengths of both sides are taken before any fire lands, so the losses dealt to the
    // stack further down do not weaken its answering fire.
    const int64_t p = 20 * AddStackToCombatInventory(x, y, StrengthAntiPersonnel, 1);
    const int64_t q = 20 * int64_t{UnitStrength(unit, StrengthAntiPersonnel, ContextPlain, 1)};
    const int64_t b = 20 * (int64_t{ArtillerySupportStrength(force, x, y, 2, 1)} + own.words[6]);
    const int64_t b2 = 20 * (int64_t{ArtillerySupportStrength(other, x, y, 2, 1)} + enemy.words[6]);
    const int64_t t2 = 20 * (AddStackToCombatInventory(x, y, StrengthAntiArmor, 0) + enemy.words[0]);
    const int64_t t = 20 * (int64_t{UnitStrength(unit, StrengthAntiArmor, ContextPlain, 1)} + own.words[0]);
    // A stack without anti-personnel strength ends the exchange here, and neither side takes
    // losses from it.
    if (p == 0) return;
    AddToCombatInventory(unit, 1);
    // The stack's defence is what the mover's fire is spread over.
    const int32_t stackDefence = Saturate(AddStackToCombatInventory(x, y, StrengthDefense, 0));
    FireOnDefendingStack(stackDefence, x, y, Saturate(b), FireBombardment, false);
    FireOnDefendingStack(stackDefence, x, y, Saturate(t), FireAntiArmour, false);
    FireOnDefendingStack(stackDefence, x, y, Saturate(q), FireAntiPersonnel, false);
    // The added 1 keeps the divisor above zero. Fire on the mover is expressed per 100 points of
    // defence: fire of 600 against 199 + 1 gives 300.
    const int64_t defence = int64_t{UnitStrength(unit, StrengthDefense, ContextDefending, 1)} + 1;
    ApplyAttrition(unit, Saturate(b2 * 100 / defence), FireBombardment, 0);
    ApplyAttrition(unit, Saturate(t2 * 100 / defence), FireAntiArmour, 0);
    ApplyAttrition(unit, Saturate(p * 100 / defence), FireAntiPersonnel, 0);
}

}  // namespace

void LandAirLiftedUnit(uint32_t unit, uint32_t* soundFlag, int32_t x, int32_t y) {
    if (!IsUnitIndexValid(unit)) return;
    UnitRecord& u = UnitTable[unit];
    u.STATUS = StatusMoving;
    // Kept because PutUnitOnHex moves the unit, and the scatter still needs the hex it came from.
    const int32_t fromX = u.X, fromY = u.Y;
    const int force = UnitForce(unit);
    const int owner = IsHexOnMap(x, y) ? Hex(x, y).GroundBits & 1 : 0;
    if (owner != force) {
        LandingLosses(x, y, unit);
        // Landing on a hex the force does not own costs half the remaining share of movement; on
        // its own ground the full share is kept.
        CarryOverPoints(unit, 50);
        // Only the other force's units are fought: friends (a heli-lift does not take the hex it
        // stands on) are joined.
        const uint32_t top = HexTopUnit(x, y);
        if (UnitHasEquipment(top, true) && UnitForce(top) != force) {
            // Contact does its own placing and scattering after a win, so returning here keeps the
            // unit from being landed twice.
            ResolveMoveContact(soundFlag, unit, x, y, MoveClassCarriedByAir);
            return;
        }
        RevealAroundHex(0, x, y, force);
        SetHexOwner(x, y, force);
    } else {
        // Only a playable airfield hex of the unit's own force spares it the landing losses.
        if (!(IsHexOnMap(x, y) && IsHexPlayable(x, y) && (Hex(x, y).HexFlags & HexAirfield))) LandingLosses(x, y, unit);
        RevealAroundHex(0, x, y, force);
        CarryOverPoints(unit, 100);
    }
    PutUnitOnHex(x, y, unit);
    // Set before the scatter, which may replace it with reorganizing.
    u.STATUS = StatusMoving;
    ScatterAirLanding(unit, fromX, fromY);
    ForgetPathSearches();
}

void ScatterAirLanding(uint32_t unit, int32_t fromX, int32_t fromY) {
    if (!UnitHasEquipment(unit, true)) return;
    UnitRecord& u = UnitTable[unit];
    // Turns shorter than a day divide down to 0 and are raised to 1; 14 periods give 3 days.
    const int64_t days = std::clamp<int64_t>(QuarterDaysPerTurn() / 4, 1, 99);
    // With MapScale 4 and one-day turns this is 5 * 1 * 4 = 20, so a readiness of 80 gives a
    // chance of 16. Precipitation 1 lowers that to 15, and a roll of 15 or less lands in good
    // order.
    const int64_t s = std::clamp<int64_t>((int64_t{Environment.MapScale} + 1) * days * 4, 1, 100);
    int64_t chance = int64_t{u.READINESS} * s / 100;
    const int precipitation = HexPrecipitation(u.X, u.Y);
    if (precipitation == 1) chance = chance * 19 / 20;
    if (precipitation == 2) chance = chance * 9 / 10;
    if (IsNightTurn(Calendar, Calendar.currentTurn) && !StandardRules) chance = chance * 9 / 10;
    if (RandomInRange(1, 100) <= chance) return;

    // A unit that cannot be split pays for the bad landing by reorganizing as a whole.
    if (!CanDivideUnit(unit)) {
        u.STATUS = StatusReorganizing;
        return;
    }
    const int32_t landX = u.X, landY = u.Y;
    const int force = UnitForce(unit);
    RecordPlaybackEvent(1, unit, LowSideBits(fromX, fromY), fromX, fromY, LowSideBits(landX, landY), landX, landY, 12,
                        HexOccupant(fromX, fromY));
    const uint32_t part = DivideUnit(unit, false, false);
    // A division that could not be made answers the current unit: nothing scatters then.
    if (!IsUnitIndexValid(part) || part == unit || UnitTable[part].PARENT != unit) {
        u.STATUS = StatusReorganizing;
        return;
    }
    const int32_t px = UnitTable[part].X, py = UnitTable[part].Y;
    int32_t hx[6], hy[6];
    int n = 0;
    // The block around the hex has eight other cells but at most six are neighbours, which is also
    // the size of the arrays.
    for (int32_t cx = px - 1; cx <= px + 1 && n < 6; ++cx)
        for (int32_t cy = py - 1; cy <= py + 1 && n < 6; ++cy)
            if (IsHexOnMap(cx, cy) && AreHexesAdjacent(px, py, cx, cy) && CanUnitDeployAt(cx, cy, part, true)) {
                hx[n] = cx;
                hy[n] = cy;
                ++n;
            }
    // With no open neighbour the part stays with its sister units on the landing hex, and the unit
    // remains divided.
    if (n > 0) {
        const int k = RandomInRange(0, n - 1);
        RevealAroundHex(0, hx[k], hy[k], force);
        SetHexOwner(hx[k], hy[k], force);
        PutUnitOnHex(hx[k], hy[k], part);
        RecordPlaybackEvent(1, part, LowSideBits(px, py), px, py, LowSideBits(hx[k], hy[k]), hx[k], hy[k], 12,
                            HexOccupant(px, py));
        RedrawHexAndNeighbours(hx[k], hy[k]);
    }
    SelectUnit(part, false);
    RedrawHexAndNeighbours(landX, landY);
    if (IsZoom3d(ZoomMode)) RedrawMapView(0);
    RedrawUnitBox(static_cast<int32_t>(CurrentUnit));
    ForgetPathSearches();
}

void ResolveMoveContact(uint32_t* soundFlag, uint32_t unit, int32_t x, int32_t y, int movementClass) {
    if (!IsUnitIndexValid(unit)) return;
    UnitRecord& u = UnitTable[unit];
    const int force = UnitForce(unit);
    RecordPlaybackEvent(3, unit, LowSideBits(x, y), x, y, 0, 999, 999, 0, NoUnit);
    MarkHexContested(x, y, force);
    u.EMPHASIS = 2;
    if (movementClass == MoveClassAirmobile) {
        const UnitMarkedHex marked = MarkedHexOfUnit(unit);
        if (IsHexOnMap(marked.x, marked.y)) PutUnitOnHex(marked.x, marked.y, unit);
        RevealAroundHex(5, x, y, force);
        // Helicopters do not fight for the hex: they are back on their marked hex, if it is on the
        // map, and the contact ends.
        if (IsAttackHelicopter(unit) || IsTransportHelicopter(unit) || IsReconHelicopter(unit)) return;
    }
    // Read after the airmobile unit was put back, so for it the starting hex is the marked one.
    const int32_t fromX = u.X, fromY = u.Y;
    if (ResolveOverrun(soundFlag, unit, x, y, 1)) {
        RevealAroundHex(0, x, y, force);
        // The fire exchange can use up the winner's last items; the hex is then not taken and the
        // unit evaporates.
        if (!UnitHasEquipment(unit, true)) {
            EvaporateAfterContact(unit, x, y, fromX, fromY);
            return;
        }
        SetHexOwner(x, y, force);
        RedrawHexAndNeighbours(x, y);
        PutUnitOnHex(x, y, unit);
        u.STATUS = StatusMoving;
        if (movementClass == MoveClassCarriedByAir) ScatterAirLanding(unit, fromX, fromY);
        ForgetPathSearches();
        return;
    }
    AnimateRandomExplosion(x, y);
    if (movementClass == MoveClassAirmobile) {
        if (!UnitHasEquipment(unit, false)) return;
        u.READINESS = MinimumReadiness;
        bool first = true;
        for (EquipmentSlot& s : u.EQUIPMENT) {
            if (s.NUMBER == 0) continue;
            // The first slot that is not empty is spared whole. With slots of 0, 12 and 6 the 12
            // stay, and the 6 lose between 0 and 6 unless they are active defenders.
            if (first) {
                first = false;
                continue;
            }
            if (!IsUsableItem(s.ItemId) || (EquipmentFlags1(s.ItemId) & EqActiveDefender)) continue;
            const uint32_t lost = static_cast<uint32_t>(RandomInRange(0, Saturate(s.NUMBER)));
            s.NUMBER -= std::min(lost, s.NUMBER);
            AddSaturating(PoolLosses(force, s.ItemId), lost);
        }
        return;
    }
    // All items are booked as lost here because EvaporateAfterContact removes the unit without
    // touching its equipment.
    for (EquipmentSlot& s : u.EQUIPMENT) {
        if (IsUsableItem(s.ItemId) && s.NUMBER > 0) AddSaturating(PoolLosses(force, s.ItemId), s.NUMBER);
        s.NUMBER = 0;
    }
    EvaporateAfterContact(unit, x, y, fromX, fromY);
}

uint8_t ResolveOverrun(uint32_t* /*soundFlag*/, uint32_t unit, int32_t x, int32_t y, int32_t mode) {
    if (!IsUnitIndexValid(unit) || !IsHexOnMap(x, y)) return 0;
    UnitRecord& u = UnitTable[unit];
    const int force = UnitForce(unit);
    if (IsDeepWaterHex(x, y)) return 0;
    // In mode 1 the unit may come from any distance, as a landing does; otherwise it must stand
    // next to the stack.
    if (mode != 1 && !AreHexesAdjacent(u.X, u.Y, x, y)) return 0;
    if (IsNavalUnit(unit) || IsAirUnit(unit)) return 0;
    const uint32_t top = HexTopUnit(x, y);
    if (!UnitHasEquipment(top, false)) return 0;
    // A unit never overruns its own side's stack.
    if (UnitForce(top) == force) return 0;
    // A stack that has held is not tried again while this bit is set, except in mode 1.
    if (mode != 1 && (UnitTable[top].CHARACTERISTICS & CharOverrunHeld)) return 0;

    const int64_t weight = mode == 1 ? 12 : 1;
    // Comes before the strengths are taken, so the comparison below already reflects the losses on
    // both sides.
    if (mode == 1) OverrunFireExchange(unit, x, y);

    const int64_t at = UnitStrength(unit, StrengthAntiArmor, ContextAttacking, 1);
    const int64_t ap = UnitStrength(unit, StrengthAntiPersonnel, ContextAttacking, 1);
    const int64_t def = std::max<int64_t>(UnitStrength(unit, StrengthDefense, ContextAttacking, 1), 1);
    // The armoured share of the defence in tenths: 30 of 50 gives 6, so the stack's fire counts
    // six parts anti-armour and four parts anti-personnel.
    const int64_t a = 10 * int64_t{UnitStrength(unit, StrengthArmoredDefense, ContextAttacking, 1)} / def;
    const int64_t sAT = AddStackToCombatInventory(x, y, StrengthAntiArmor, mode);
    const int64_t sAP = AddStackToCombatInventory(x, y, StrengthAntiPersonnel, mode);
    const int64_t sDEF = std::max<int64_t>(AddStackToCombatInventory(x, y, StrengthDefense, mode), 1);
    const int64_t s = 10 * AddStackToCombatInventory(x, y, StrengthArmoredDefense, mode) / sDEF;

    // With a = 6, sAT = 20, sAP = 10 and sDEF = 30 this is 4 * (16 + 30) = 184. A base attack of
    // 86 fails even on the best roll at weight 1, but at weight 12 it passes on the worst.
    const int64_t defence = 4 * ((a * sAT + (10 - a) * sAP) / 10 + sDEF);
    int64_t attack = (((10 - s) * ap + s * at) / 10 + def) * weight;
    if (IsComputerPlayed(force)) attack += attack / 4;
    attack = attack * RandomInRange(7, 13) / 10;

    int64_t dA = 100, dD = 100;
    if (!StandardRules) {
        // The lower bound of 1 protects the division by dD below. Under the standard rules both
        // stay 100 and no density bonus arises.
        dA = std::clamp<int64_t>(HexDensityPercent(u.X, u.Y, unit, 0, 0), 1, 100);
        dD = std::clamp<int64_t>(HexDensityPercent(x, y, NoUnit, 0, 0), 1, 100);
    }
    // With dA 100 and dD 50 the attack is multiplied by between 1 and 2.
    if (dA > dD && RollUnitQualityCheck(unit)) attack = attack * RandomInRange(Saturate(dD), Saturate(dA)) / dD;

    int32_t evaporationMode = mode;
    // A stack of more than 90 percent passive defenders breaks before any attack above zero,
    // whatever its defence.
    if (attack != 0 && StackPassiveDefenderPercent(x, y) > 90) evaporationMode = 2;
    // A tie goes to the defender.
    if (attack <= defence && evaporationMode != 2) {
        UnitTable[top].CHARACTERISTICS |= CharOverrunHeld;
        return 0;
    }

    MarkHexContested(x, y, force);
    uint8_t won = 1;
    // The fire exchange may have emptied the stack already, which counts as a win without further
    // rolls.
    if (UnitHasEquipment(HexTopUnit(x, y), false)) {
        won = EvaporateUnit(x, y, evaporationMode);
        if (!won) {
            const uint32_t holder = HexTopUnit(x, y);
            // Whatever still stands on the hex is marked as having held.
            if (IsUnitIndexValid(holder)) UnitTable[holder].CHARACTERISTICS |= CharOverrunHeld;
        }
    } else {
        AnimateRandomExplosion(x, y);
    }
    if (won) CancelAttackOnLocation(unit, x, y, 2);

    // Written even when part of the stack held on. Turns are stored from 0, so turn 0 is reported
    // as 1.
    const std::string line = FormatText(TextFormat(TextId::OverrunNewsFormat), ForceNamePhrase(CurrentForce).c_str(),
                                        Calendar.currentTurn + 1, FormatLocation(x, y).c_str());
    AddDebugMessage(line.c_str());
    AppendSitrepLog(line.c_str());
    ForgetPathSearches();
    return won;
}
