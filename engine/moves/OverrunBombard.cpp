// Overrun orders, bombardment and nuclear attacks.
#include "engine/moves/OverrunBombard.h"

#include <algorithm>
#include <cmath>

#include "core/IntegerRange.h"
#include "core/NewsLines.h"
#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "core/SitrepLog.h"
#include "core/StartupSwitches.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/combat/AntiAircraft.h"
#include "engine/combat/AssaultQueries.h"
#include "engine/combat/Attrition.h"
#include "engine/combat/BattleList.h"
#include "engine/combat/CombatInventory.h"
#include "engine/combat/CombatLog.h"
#include "engine/combat/CombatSounds.h"
#include "engine/combat/CombatStatus.h"
#include "engine/combat/LongRangeFire.h"
#include "engine/combat/MapDamage.h"
#include "engine/combat/Morale.h"
#include "engine/combat/NuclearChemical.h"
#include "engine/combat/SupportStrength.h"
#include "engine/combat/UnderFire.h"
#include "engine/movement/DrawnRoute.h"
#include "engine/movement/MovementPoints.h"
#include "engine/moves/AttackOrders.h"
#include "engine/moves/Assaults.h"
#include "engine/moves/Battle.h"
#include "engine/moves/MoveAttackMenu.h"
#include "engine/moves/MoveContact.h"
#include "engine/moves/MoveStep.h"
#include "state/SavedGameValues.h"
#include "services/MapView.h"
#include "services/Shell.h"
#include "state/Calendar.h"
#include "state/CombatReport.h"
#include "state/Environment.h"
#include "state/FogOfWar.h"
#include "state/HexGeometry.h"
#include "state/HexJoints.h"
#include "state/HexPredicates.h"
#include "state/LocationText.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "state/UnitStacks.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"
#include "state/Weather.h"

namespace {

constexpr int SoundsOff = 5;  // SoundEffectsState with sound effects off

// The sum is formed in 64 bits, so two large strengths cannot overflow before Saturate narrows the
// result back to the 32-bit field.
void AddSaturated(int32_t& sum, int64_t value) {
    sum = Saturate(int64_t{sum} + value);
}

// One of the four explosion sounds; the die is cast whether the sound is heard or not.
void PlayExplosionSound() {
    // Drawn outside the sound test on purpose: moving it inside would make the random sequence,
    // and so later combat results, depend on a sound setting.
    const char* name = RandomExplosionSound();
    if (SoundEffectsState != SoundsOff) PlayUiSound(name);
}

// The unit fires on the battle hex once: counted as engaged (once per battle), announced,
// revealed to the enemy, reported, charged supply.
void AnnounceBombardingUnit(uint32_t unit, int force) {
    UnitRecord& u = UnitTable[unit];
    // BombardLocation can call BombardmentFire once per round, so this flag stops the same items
    // being counted as engaged again in later rounds. With no battles in progress, nothing is
    // counted and neither flag is set.
    if (BattlesInProgress && !(u.CHARACTERISTICS & CharEngagedThisBattle)) {
        u.CHARACTERISTICS |= CharEngagedThisBattle | CharInCombat;
        for (const EquipmentSlot& s : u.EQUIPMENT)
            if (s.NUMBER > 0) AddEngagedItems(force, s.ItemId, s.NUMBER);
    }
    AnnounceCombatant(unit, 0);
    u.CHARACTERISTICS |= CharMovementUsed;
    AnnouncedFlags[unit] = 1;
    // 1 - force is the enemy side only while force is 0 or 1; BombardmentFire checks that before
    // it gets here.
    RevealAroundHex(5, u.X, u.Y, 1 - force);
    LogTimedMessage(CombatText("%s %s.", UnitLabel(unit).c_str(), Text(TextId::BombardsTheTarget)).c_str(), 0);
}

void ChargeBombardingUnit(uint32_t unit) {
    UnitRecord& u = UnitTable[unit];
    // Supply is paid per round, not per battle: a unit at 100 that fires three rounds ends at 70.
    // The floor is 1, so a unit at 8 drops to 1 rather than below zero.
    u.SUPPLY = std::clamp<int32_t>(u.SUPPLY - 10, 1, 100);
    if (u.PROFICIENCY < 100) RaiseProficiency(unit);
}

// A unit takes part through its movement order: the hex it is going to must be the battle hex, and
// it must be on hand with equipment. Where it stands now is not tested here.
bool TargetsHex(uint32_t unit, int32_t x, int32_t y) {
    const UnitRecord& u = UnitTable[unit];
    return UnitHasEquipment(unit, true) && u.GOINGTOX == x && u.GOINGTOY == y;
}

}  // namespace

void ExecuteOverrunOrder(uint32_t unit, int32_t x, int32_t y) {
    if (!IsUnitIndexValid(unit)) return;
    // A true result means the way is open and the unit still has to be moved in; otherwise control
    // falls through to the menu below.
    if (ResolveOverrun(&DrawnRoute.SoundPlayed, unit, x, y, 0)) {
        // The step plays its sound only while this flag is 0, so it is cleared in case the overrun
        // has already set it.
        DrawnRoute.SoundPlayed = 0;
        UnitRecord& u = UnitTable[unit];
        // This must come before the status is overwritten on the next line, since the sea-embarked
        // status is what selects the rescaling.
        if (u.STATUS == StatusEmbarkedSea) RescaleMovementPoints(unit, 75);
        u.STATUS = StatusAdvanced;
        // The step counts as the last of its route, so a lifted unit lands or goes ashore here,
        // and the computer is not asked for a veto.
        MoveUnitOneHex(&DrawnRoute.SoundPlayed, unit, x, y, MoveStepAdvance, 1, 1, 0);
        // StatusAdvanced only has to last through the step. If the step gave the unit another
        // status, that one is kept.
        if (u.STATUS == StatusAdvanced) u.STATUS = StatusMobile;
        // The old position is read before SetHighlightHex replaces it, because MoveHexHighlight
        // needs both ends.
        const MapHex old = HighlightHex();
        SetHighlightHex(x, y);
        MoveHexHighlight(old.x, old.y);
        // The overrun wrote its own line to the situation log.
        return;
    }
    const int32_t choice = ShowMoveAttackMenu(unit, x, y, MenuKindOverrun);
    // Choice 4 leaves the menu without an order; any other choice is passed on as the kind of
    // attack.
    if (choice == 4) return;
    OrderAttackOnLocation(unit, x, y, choice);
    RedrawMapAndPresent(0);
}

// Calling this has lasting effects, so it cannot serve as a preview: each call clears the combat
// inventory, exposes strikers to anti-aircraft fire and costs every firing unit supply. A bad
// battle number or force gives a record of zeros.
BombardmentRecord BombardmentFire(int force, int battle, int airfieldMode) {
    BombardmentRecord r{};
    ClearCombatInventory();
    const BattleListEntry* e = BattleEntry(battle);
    if (!e || force < 0 || force > 1) return r;
    const int32_t x = e->x, y = e->y;
    const uint32_t first = static_cast<uint32_t>(force) * UnitsPerForce;

    // Aircraft and attack helicopters strike first and meet the anti-aircraft fire.
    for (uint32_t unit = first; unit < first + UnitsPerForce; ++unit) {
        // Strikers must also be assaulting, a condition the gun pass below does not make.
        if (!TargetsHex(unit, x, y) || !IsUnitAssaulting(unit)) continue;
        const bool striker = (IsAirUnit(unit) && UnitStrength(unit, StrengthArtillery, ContextRaw, 0) != 0) ||
                             IsAttackHelicopter(unit) || IsAirUnitReady(unit, NoHex, NoHex);
        if (!striker) continue;
        AnnounceBombardingUnit(unit, force);
        // Anti-aircraft fire comes before the strengths are read, so whatever it costs the striker
        // is already missing from the sums. Supply is charged last, after the strengths of this
        // round are taken.
        AntiAircraftFireOnStriker(unit, battle, 1, airfieldMode);
        AddToCombatInventory(unit, 1);
        AddSaturated(r.sum[StrengthArtillery], UnitStrengthAgainstHex(unit, x, y, StrengthArtillery));
        AddSaturated(r.sum[StrengthAntiArmor], UnitStrengthAgainstHex(unit, x, y, StrengthAntiArmor));
        AddSaturated(r.sum[StrengthShellWeight], UnitStrengthAgainstHex(unit, x, y, StrengthShellWeight));
        ChargeBombardingUnit(unit);
    }
    // Then the guns: artillery, warships, headquarters and coastal batteries.
    for (uint32_t unit = first; unit < first + UnitsPerForce; ++unit) {
        if (!TargetsHex(unit, x, y)) continue;
        const bool gun = IsBombardmentUnit(unit) || IsHeadquarters(unit) || CanCoastalArtilleryFireAt(x, y, unit);
        if (!gun) continue;
        AnnounceBombardingUnit(unit, force);
        // Guns add no anti-armour strength, so that sum comes from the strikers alone.
        AddSaturated(r.sum[StrengthArtillery], UnitStrengthAgainstHex(unit, x, y, StrengthArtillery));
        AddSaturated(r.sum[StrengthShellWeight], UnitStrengthAgainstHex(unit, x, y, StrengthShellWeight));
        ChargeBombardingUnit(unit);
    }
    return r;
}

void BombardLocation(std::string& newsText, int battle, int attacker, int32_t timeBase, bool bridgeAttack,
                     bool airfieldAttack) {
    const BattleListEntry* e = BattleEntry(battle);
    if (!e || !IsHexOnMap(e->x, e->y)) return;
    const int32_t x = e->x, y = e->y;
    newsText = CombatText("%s %s %s.", ForcePhrase(attacker).c_str(), Text(TextId::BombardLocation),
                          FormatLocation(x, y).c_str());
    LogTimedMessage(newsText.c_str(), 0);
    ClearCombatReport();
    PlayExplosionSound();

    // The limit is a clock value, not a round count. With emphasis 3 and timeBase 4 it is 7, which
    // allows three rounds; with timeBase 9 the 12 is cut to 10, which allows one.
    const int32_t limit = std::clamp<int32_t>(MaxEmphasisAt(attacker, battle) + timeBase, 1, 10);
    int32_t r = 0;
    if (bridgeAttack) {
        const BombardmentRecord fire = BombardmentFire(attacker, battle, airfieldAttack ? 1 : 0);
        const int32_t p = RiverScaledPercent(x, y, fire.sum[StrengthArtillery]);
        // The comparison is strict, so a p of 1 or less cannot damage the hex. This path leaves r
        // at 0 and therefore uses no time.
        if (RandomInRange(1, 100) < p) DamageHex(x, y);
    } else {
        for (;;) {
            BombardmentRecord fire;
            int32_t old;
            if (airfieldAttack) {
                fire = BombardmentFire(attacker, battle, 1);
                // SuppressEntrenchment hands back the value to restore, so the lowered
                // entrenchment counts only for the fire of this round.
                old = SuppressEntrenchment(x, y, fire.sum[StrengthShellWeight]);
                const int32_t d19 = DefenderCombatStrength(battle, StrengthClassHeadCount, 0, 0, 1);
                // An airfield strike divides the artillery sum by 3, an ordinary bombardment by
                // 10: a sum of 300 gives 100 here and 30 there. The anti-armour sum is not used,
                // and there is no counter-battery fire.
                FireOnDefendingStack(d19, x, y, fire.sum[StrengthArtillery] / 3, FireBombardment, true);
            } else {
                fire = BombardmentFire(attacker, battle, 0);
                old = SuppressEntrenchment(x, y, fire.sum[StrengthShellWeight]);
                ChurnHexFromCombat(fire.sum[StrengthArtillery], x, y);
                // Starting from NoHex lets the map test below skip counter-battery fire when no
                // assaulting unit is found.
                int32_t cx = NoHex, cy = NoHex;
                NearestAssaultingUnit(battle, cx, cy);
                if (IsHexOnMap(cx, cy)) {
                    const int32_t c = StackBombardmentStrength(battle, cx, cy);
                    if (c != 0) {
                        const int32_t oldc = SuppressEntrenchment(cx, cy, c);
                        ChurnHexFromCombat(c, cx, cy);
                        // The division drops fractions, so a strength of 45 fires as 4 and one
                        // below 10 as 0. This hex has its own saved entrenchment, restored right
                        // after the fire.
                        ApplyCounterBatteryFire(StackAirDefenceValue(cx, cy), c / 10, cx, cy);
                        Hex(cx, cy).Entrenchment = static_cast<uint8_t>(std::clamp<int32_t>(oldc, 0, 255));
                    }
                }
                const int32_t d19 = DefenderCombatStrength(battle, StrengthClassHeadCount, 0, 0, 0);
                FireOnDefendingStack(d19, x, y, fire.sum[StrengthArtillery] / 10, FireBombardment, false);
                const int32_t d4 = DefenderCombatStrength(battle, StrengthDefense, 0, 0, 0);
                FireOnDefendingStack(d4, x, y, fire.sum[StrengthAntiArmor], FireAntiArmour, false);
            }
            ClearBrokenStatus(x, y);
            // Restored only after all fire of the round, and clamped because the field is a single
            // byte.
            Hex(x, y).Entrenchment = static_cast<uint8_t>(std::clamp<int32_t>(old, 0, 255));
            // Counting before the exit test guarantees one round even when the limit is already
            // reached. Later rounds need artillery strength in the last one and a defender left
            // with equipment.
            ++r;
            const bool defended = UnitHasEquipment(HexTopUnit(x, y), false);
            if (fire.sum[StrengthArtillery] == 0 || !defended || timeBase + r >= limit || r >= MaxRoundsPerBattle)
                break;
        }
    }
    // The clock is only ever raised, so a short bombardment cannot undo the time of a longer
    // battle. Three rounds from timeBase 2 make it at least 5.
    TimeAfterAssaults = std::max(TimeAfterAssaults, timeBase + r);
}

void UseNuclearWeapon(int battle, std::string& newsText, int attacker, int32_t timeBase, int32_t yield) {
    const BattleListEntry* e = BattleEntry(battle);
    if (!e || !IsHexOnMap(e->x, e->y)) return;
    const int32_t x = e->x, y = e->y;
    const BombardmentRecord fire = BombardmentFire(attacker, battle, 0);
    const int64_t total = int64_t{fire.sum[StrengthArtillery]} + yield;
    const int32_t power = Saturate(total);

    if (power != 0) {
        PlayUiSound("nuke");
        if (power >= 250) {
            newsText = CombatText("%s %s!", Text(TextId::NuclearWeaponUsedOnLocation), FormatLocation(x, y).c_str());
            AddDebugMessage(newsText.c_str());
        }
        ClearCombatReport();
        // Power above yield means the attacker's units added strength of their own. Their news
        // line then replaces the one set above; an event acting alone keeps the earlier text.
        if (power > yield) {
            newsText = CombatText("%s %s %s.", ForcePhrase(attacker).c_str(), Text(TextId::NukeLocation),
                                  FormatLocation(x, y).c_str());
            LogTimedMessage(newsText.c_str(), 0);
        }

        const double km = HexesToKilometers(1);
        // The area of one hex in square kilometres stands where BombardLocation passes a defender
        // strength. The clamp keeps the conversion from double within range.
        const int32_t area = static_cast<int32_t>(std::clamp(km * km, 0.0, 2147483647.0));
        const int32_t radius = NuclearBlastRadius(power);
        const bool bridgeSound = !IsSideComputerPlayed(CurrentForce) && SoundEffectsState != SoundsOff;
        for (int32_t hx = x - radius; hx <= x + radius; ++hx) {
            for (int32_t hy = y - radius; hy <= y + radius; ++hy) {
                // The blast square may reach past the map's edge: those hexes have no record.
                if (!IsHexOnMap(hx, hy)) continue;
                const int32_t d = HexDistanceWithEndCosts(hx, hy, x, y);
                // The loops cover a square; this test trims it to the hexes within the blast
                // radius.
                if (d > radius) continue;
                // Intensity falls with the square of d + 1, which also avoids dividing by zero at
                // the centre. A power of 900 gives 900 at the target, 225 one hex away and 100 at
                // two.
                const int32_t intensity = power / ((d + 1) * (d + 1));
                FireOnDefendingStack(area, hx, hy, intensity / 10, FireNuclear, false);
                ClearBrokenStatus(hx, hy);
                ReduceUrbanHexToRuins(hx, hy);
                HexRecord& h = Hex(hx, hy);
                // Water, unplayable and already rocky hexes keep their terrain. The layer is set
                // before UpdateHexJoints, which is called for that same layer.
                if (IsHexPlayable(hx, hy) && !h.TerrainLayers[LayerShallowWater] && !h.TerrainLayers[LayerDeepWater] &&
                    !h.TerrainLayers[LayerRocky]) {
                    h.TerrainLayers[LayerRocky] = LayerWholeHex;
                    UpdateHexJoints(hx, hy, LayerRocky);
                }
                const int32_t p = RiverScaledPercent(hx, hy, intensity);
                // The roll stands before the bridge test, so each blasted hex draws a number
                // whether it has a bridge or not; swapping them would change the random sequence.
                if (RandomInRange(1, 200) < p && HexHasBridge(hx, hy, 0)) {
                    h.HexFlags |= HexBridgeDestroyed;
                    if (bridgeSound) PlayUiSound("explosion1");
                }
                if (power >= 250 && d <= RandomInRange(1, 3) * radius) {
                    ContaminateHex(hx, hy);
                    RedrawHex(hx, hy, false, false);
                }
            }
        }
        // The current force is marked only when units contributed. A yield marks the side opposing
        // the hex's owner, so one attack can mark both.
        if (power > yield) NuclearUsed[std::clamp(CurrentForce, 0, 1)] = 1;
        if (yield != 0) NuclearUsed[1 - HexOwner(x, y)] = 1;
    }
    NuclearCounter[std::clamp(CurrentForce, 0, 1)].available -= 1;
    if (timeBase >= TimeAfterAssaults) TimeAfterAssaults = timeBase + 1;
}
