// One battle of the assault phase.
#include "engine/moves/Battle.h"

#include <algorithm>
#include <string>

#include "core/IntegerRange.h"
#include "core/ProgramLog.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "core/SitrepLog.h"
#include "core/StartupSwitches.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "core/ZoomModes.h"
#include "engine/combat/AntiAircraft.h"
#include "engine/combat/AssaultQueries.h"
#include "engine/combat/Attrition.h"
#include "engine/combat/BattleList.h"
#include "engine/combat/CombatInventory.h"
#include "engine/combat/CombatLog.h"
#include "engine/combat/CombatReportSitrep.h"
#include "engine/combat/CombatSounds.h"
#include "engine/combat/CombatStatus.h"
#include "engine/combat/LongRangeFire.h"
#include "engine/combat/MapDamage.h"
#include "engine/combat/Morale.h"
#include "engine/combat/SupportStrength.h"
#include "engine/combat/UnderFire.h"
#include "engine/movement/DrawnRoute.h"
#include "engine/movement/UnitRoutes.h"
#include "engine/moves/Assaults.h"
#include "engine/moves/MoveStep.h"
#include "engine/moves/OverrunBombard.h"
#include "engine/moves/Retreat.h"
#include "state/SavedGameValues.h"
#include "services/MapView.h"
#include "services/Reports.h"
#include "services/Shell.h"
#include "services/Widgets.h"
#include "state/Calendar.h"
#include "state/CombatReport.h"
#include "state/Environment.h"
#include "state/EventTable.h"
#include "state/HexGeometry.h"
#include "state/HexPredicates.h"
#include "state/LocationText.h"
#include "state/MapGrid.h"
#include "state/Ownership.h"
#include "state/PathSteps.h"
#include "state/PlaybackLog.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "state/UnitStacks.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"
#include "state/Weather.h"

// Fights one listed battle from start to finish. ResolveBattle turns an event entry into a map
// hex, then either bombards the hex once or runs rounds of fire, retreats and reserve moves until
// a side is gone or time runs out. The strength functions it calls in each round do more than add
// up: they also charge supply, raise proficiency and fill the combat inventory, so the number and
// order of calls matter. CurrentCombatUnit is shared state, set only while the defending stack is
// being counted.
uint32_t CurrentCombatUnit = NoUnit;

namespace {

constexpr int SoundsOff = 5;

// Placed on a hex of the map (whatever its status); a unit taken off has X = 999.
bool StandsOnMap(uint32_t unit) { return IsUnitIndexValid(unit) && IsHexOnMap(UnitTable[unit].X, UnitTable[unit].Y); }

// Supply never falls below 1: a unit with 6 that is charged 10 reaches -4 and is set to 1.
void ChargeSupply(UnitRecord& u, int32_t amount) { u.SUPPLY = std::clamp<int32_t>(u.SUPPLY - amount, 1, 100); }

uint8_t LowSideBits(int32_t x, int32_t y) { return IsHexOnMap(x, y) ? Hex(x, y).SideBits & 0x0F : 0; }

void HighlightBattleHex(int32_t x, int32_t y) {
    // The old hex has to be read before SetHighlightHex replaces it, since MoveHexHighlight is
    // given its position.
    const MapHex old = HighlightHex();
    SetHighlightHex(x, y);
    MoveHexHighlight(old.x, old.y);
}

}  // namespace

// Walks the phasing force's block and adds up the units assaulting the battle hex, with p holding
// the strength in attack and q the plain ground strength. Asking for StrengthAntiArmor also marks
// each unit as continuing, enters it in the inventory and takes 10 supply. ResolveBattle therefore
// asks for that kind just once a round; a second call would charge the units twice.
int32_t AttackerCombatStrength(int battle, StrengthKind kind, int32_t round, int adjacentOnly) {
    int32_t x, y;
    if (!BattleHexOf(battle, x, y)) return 0;
    const int attacker = std::clamp(CurrentForce, 0, 1);
    // The sums are kept in 64 bits and narrowed by Saturate at the end, so a large force cannot
    // wrap the 32-bit result.
    int64_t p = 0, q = 0;
    bool continueReported = false;
    const uint32_t first = static_cast<uint32_t>(attacker) * UnitsPerForce;
    for (uint32_t unit = first; unit < first + UnitsPerForce; ++unit) {
        if (!IsUnitAssaultingHex(unit, x, y)) continue;
        UnitRecord& u = UnitTable[unit];
        AnnounceCombatant(unit, 1);
        if (adjacentOnly == 1 && !AreHexesAdjacent(u.X, u.Y, x, y)) continue;
        const int32_t d = HexDistanceWithEndCosts(u.X, u.Y, x, y);
        if (!IsAirUnit(unit) && !IsAttackHelicopter(unit)) {
            int64_t main = UnitStrength(unit, kind, ContextAttacking, d);
            int64_t plain = UnitStrength(unit, kind, ContextPlain, d);
            // A limited attack counts half. With strength 40 and reconnaissance 25 it adds 20, and
            // in round 0 a further 40 * 25 / 100 = 10 taken from the full strength, 30 in all.
            if (u.STATUS == StatusLimitedAttack) {
                main /= 2;
                plain /= 2;
            }
            p += main;
            q += plain;
            // Reconnaissance finds the targets in the first round; it is not halved by a limited attack.
            if (round == 0 && (kind == StrengthAntiArmor || kind == StrengthAntiPersonnel))
                p += int64_t{UnitStrength(unit, kind, ContextAttacking, d)} *
                     UnitStrength(unit, StrengthReconnaissance, ContextPlain, d) / 100;
        } else {
            // Anti-aircraft fire comes before the strength is read, because it may take the
            // aircraft off the map; one that is gone adds nothing.
            AntiAircraftFireOnStriker(unit, battle, 1, 0);
            if (StandsOnMap(unit)) p += UnitStrengthAgainstHex(unit, x, y, kind);
        }
        if (kind == StrengthAntiArmor && UnitHasEquipment(unit, false)) {
            u.CHARACTERISTICS |= CharContinuesAttack;
            AddToCombatInventory(unit, 1);
            if (IsHexOnMap(u.X, u.Y)) Hex(u.X, u.Y).ChangeBits &= static_cast<uint8_t>(~HexExclusionZones);
            if (u.PROFICIENCY < 100) RaiseProficiency(unit);
            RedrawUnitBox(static_cast<int32_t>(unit));
            // The message is logged from the second round on, and once per call however many units
            // attack.
            if (round > 0 && !continueReported) {
                continueReported = true;
                LogTimedMessage(
                    CombatText("%s %s.", ForcePhrase(attacker).c_str(), Text(TextId::ContinueAttack)).c_str(), 0);
            }
            ChargeSupply(u, 10);
        }
    }
    // For this kind the sums are not returned as they are: the plain and attacking totals are
    // combined with the number AttackDirectionsAt gives. The defender's function passes 1 in that
    // place.
    if (kind == StrengthClassHeadCount) return AirDefenceValue(Saturate(q), AttackDirectionsAt(battle), Saturate(p));
    return Saturate(p);
}

// Counts the stack on the battle hex, at most StackLimit units. Like the attacker's function it
// charges supply, raises proficiency and fills the inventory when asked for StrengthAntiArmor, so
// that kind is to be asked for once a round. Aircraft add no strength of their own here; they only
// set airPresent.
int32_t DefenderCombatStrength(int battle, StrengthKind kind, int32_t round, int notDeepWater, int airOnly) {
    int32_t x, y;
    if (!BattleHexOf(battle, x, y)) return 0;
    uint32_t units[StackLimit];
    const int n = CollectStackUnits(x, y, units);
    const bool deepWater = IsDeepWaterHex(x, y);
    int64_t p = 0, q = 0;
    bool airPresent = false;
    for (int i = 0; i < n; ++i) {
        const uint32_t unit = units[i];
        if (!UnitHasEquipment(unit, false)) continue;
        const bool counts = airOnly == 0 ? IsGroundUnit(unit) || notDeepWater == 0 : IsAirUnit(unit);
        if (!counts) continue;
        // DefendingAntiAirAgainstHex answers for this unit while it is being counted; the reset
        // after the loop makes it return 0 again.
        CurrentCombatUnit = unit;
        AnnounceCombatant(unit, 1);
        if (IsAirUnit(unit)) {
            airPresent = true;
            continue;
        }
        if (IsGroundUnit(unit) && deepWater) {
            // Ground units in deep water have no fire strength and add 1 each to defence, so three
            // of them give 3. That keeps the sum above zero, and the battle going, while any of
            // them remains.
            if (kind == StrengthDefense) p += 1;
            continue;
        }
        UnitRecord& u = UnitTable[unit];
        p += UnitStrength(unit, kind, ContextDefending, 0);
        q += UnitStrength(unit, kind, ContextPlain, 0);
        // Reconnaissance raises the first round's fire: strength 60 with reconnaissance 20 adds 12
        // and counts as 72. Here the plain sum gets its share as well.
        if (round == 0 && (kind == StrengthAntiArmor || kind == StrengthAntiPersonnel)) {
            const int64_t recon = UnitStrength(unit, StrengthReconnaissance, ContextPlain, 0);
            p += UnitStrength(unit, kind, ContextDefending, 0) * recon / 100;
            q += UnitStrength(unit, kind, ContextPlain, 0) * recon / 100;
        }
        if (kind == StrengthAntiArmor) {
            AddToCombatInventory(unit, 0);
            if (u.PROFICIENCY < 100) RaiseProficiency(unit);
            RedrawUnitBox(static_cast<int32_t>(unit));
            ChargeSupply(u, 10);
        }
    }
    CurrentCombatUnit = NoUnit;
    // With no aircraft and both sums at zero this is skipped, and an empty stack yields 0.
    if (kind == StrengthClassHeadCount && (airPresent || p != 0 || q != 0))
        return AirDefenceValue(Saturate(q), 1, Saturate(p));
    return Saturate(p);
}

// Adds up the aircraft and attack helicopters on combat support that have artillery strength
// against the hex and can react at its distance. The result is all zeros for a bad battle or
// force. ResolveBattle calls this once per side before the first round and reuses the sums in
// every round, so each flight pays supply and readiness and meets anti-aircraft fire once per
// battle, not once per round.
AirSupportRecord AirSupportStrengths(int force, int battle, int role) {
    AirSupportRecord r{};
    int32_t x, y;
    if (!BattleHexOf(battle, x, y) || (force != 0 && force != 1)) return r;
    int64_t sum[22] = {};
    const uint32_t first = static_cast<uint32_t>(force) * UnitsPerForce;
    for (uint32_t unit = first; unit < first + UnitsPerForce; ++unit) {
        if (!UnitHasEquipment(unit, true)) continue;
        UnitRecord& u = UnitTable[unit];
        if ((!IsAirUnit(unit) && !IsAttackHelicopter(unit)) || u.STATUS != StatusCombatSupport) continue;
        const int32_t d = HexDistanceWithEndCosts(u.X, u.Y, x, y);
        if (UnitStrengthAgainstHex(unit, x, y, StrengthArtillery) == 0 || !CanUnitReact(unit, d, 0)) continue;
        AnnounceCombatant(unit, 1);
        if (role == 1) u.CHARACTERISTICS |= CharMovementUsed;
        AntiAircraftFireOnStriker(unit, battle, role, 0);
        if (u.PROFICIENCY < 100) RaiseProficiency(unit);
        // An aircraft taken off the map by the fire just above brings no strength and pays no
        // supply or readiness.
        if (!StandsOnMap(unit)) continue;
        for (int k = StrengthAntiArmor; k <= StrengthArtillery; ++k) {
            sum[k] += UnitStrengthAgainstHex(unit, x, y, static_cast<StrengthKind>(k));
            // The test on the kind enters the unit once, although the loop passes here for every
            // strength kind.
            if (k == StrengthAntiArmor) AddToCombatInventory(unit, 1);
        }
        ChargeSupply(u, 5);
        // Each mission costs one point of readiness, with a floor of 33: 34 becomes 33, and 33
        // stays 33.
        u.READINESS = std::clamp<int32_t>(u.READINESS - 1, 33, 100);
        sum[StrengthShellWeight] += UnitStrengthAgainstHex(unit, x, y, StrengthShellWeight);
    }
    for (int k = 0; k < 22; ++k) r.sum[k] = Saturate(sum[k]);
    return r;
}

// Moves each committed reserve whose target is this hex one step along its route. It runs once a
// round for the defender, so a reserve two hexes away needs two rounds to arrive.
void ReservesEnterBattle(int battle, int force) {
    int32_t x, y;
    if (!BattleHexOf(battle, x, y) || !IsHexOnMap(x, y) || (force != 0 && force != 1)) return;
    const uint32_t first = static_cast<uint32_t>(force) * UnitsPerForce;
    for (uint32_t unit = first; unit < first + UnitsPerForce; ++unit) {
        if (!UnitHasEquipment(unit, true)) continue;
        UnitRecord& u = UnitTable[unit];
        // The status is remembered because the move can leave the unit as StatusMoving. Putting it
        // back lets the next round's call find the unit again as a committed reserve.
        const uint32_t reserve = u.STATUS;
        if (reserve != StatusTacticalCommitted && reserve != StatusLocalCommitted) continue;
        if (u.GOINGTOX != x || u.GOINGTOY != y || !CanUnitReachHex(unit, x, y, 0)) continue;
        const int32_t sx = PathStepList[1].x, sy = PathStepList[1].y;
        // A route without a usable first step holds a position off the map, such as the end mark
        // 999, and the unit then stays where it is.
        if (!IsHexOnMap(sx, sy)) continue;
        MoveUnitOneHex(&DrawnRoute.SoundPlayed, unit, sx, sy, MoveStepMove, 1, 1, 0);
        if (u.X == x && u.Y == y) {
            // Clearing the target keeps a reserve that has arrived from being picked up again by a
            // later call.
            u.GOINGTOX = NoHex;
            LogTimedMessage(CombatText("%s %s.", UnitLabel(unit).c_str(), Text(TextId::EntersTheBattle)).c_str(), 0);
        } else if (u.STATUS == StatusMoving) {
            u.STATUS = reserve;
        }
    }
}

int32_t DefendingAntiAirAgainstHex(int32_t x, int32_t y) {
    const uint32_t unit = CurrentCombatUnit;
    if (!IsUnitIndexValid(unit)) return 0;
    AnnounceCombatant(unit, 1);
    return UnitStrengthAgainstHex(unit, x, y, StrengthAntiAirHigh);
}

// The entry must stay valid for the whole call, since the helpers look the hex up through the
// battle number. An early return has to switch the busy cursor off itself.
void ResolveBattle(int battle) {
    BattleListEntry* e = BattleEntry(battle);
    if (!e) return;
    SetBusyCursor(true);
    const int attacker = std::clamp(CurrentForce, 0, 1);
    const int defender = 1 - attacker;
    int32_t eventIndex = NoHex;
    int32_t yield = 0;
    int contestForce = attacker;
    // An entry with x at NoHex stands for an event, and its y is the index in EventTable. The hex
    // of the event is written back into the entry so that the helpers called later find a real
    // location. A second call for the same entry would therefore no longer see an event. The yield
    // is VALUE times 250, so a VALUE of 4 gives 1000.
    if (e->x == NoHex) {
        eventIndex = e->y;
        if (eventIndex < 0 || eventIndex >= EventCount) {
            SetBusyCursor(false);
            return;
        }
        const EventRecord& ev = EventTable[eventIndex];
        yield = Saturate(int64_t{ev.VALUE} * 250);
        e->x = ev.X;
        e->y = ev.Y;
        contestForce = 1 - HexOwner(ev.X, ev.Y);
    }
    const bool eventBattle = eventIndex != NoHex;
    const int32_t x = e->x, y = e->y;
    BattleHexX = x;
    BattleHexY = y;
    MarkHexContested(x, y, contestForce);
    const int32_t timeBase = AssaultTimeUsedAt(x, y);

    const std::string attackerPhrase = ForcePhrase(attacker);
    LogLine("");
    CombatLog("Begin %s attack on location %d,%d.", attackerPhrase.c_str(), x, y);
    // Losses, marks and announcements are kept per battle, so all three are cleared before any
    // unit is counted; otherwise the loss percentages and the report would include the battle
    // before.
    ResetBattleLossCounts();
    ClearCombatMarks();
    ClearAnnouncedFlags();

    // A side's entry stays zero when it brings nobody, and the loss lines near the end are left
    // out for that side.
    int32_t participation[2] = {0, 0};
    participation[attacker] = AssaultStrengthAt(battle);
    if (participation[attacker] == 0 && !eventBattle) {
        SetBusyCursor(false);
        return;
    }
    participation[defender] = ListBattleDefenders(battle);
    if (!IsHexOnScreen(x, y)) CenterAndRedraw(x, y);
    HighlightBattleHex(x, y);
    // In deep water nd is 0, which makes the defender's strength count every unit of the stack;
    // elsewhere only ground units count.
    const int nd = IsDeepWaterHex(x, y) ? 0 : 1;

    std::string news;
    bool fought = false;
    int32_t r = 0;
    // With nobody to fight, or for an event, there are no rounds: the hex is struck once, by a
    // nuclear weapon or by bombardment.
    if (IsBattleUncontested(battle) || eventBattle) {
        bool bridge = false, airfield = false;
        if (!eventBattle) {
            if (HasBridgeAttackAt(battle)) {
                if (HexHasBridge(x, y, 1)) {
                    SetBusyCursor(false);
                    return;
                }
                bridge = true;
            } else if (participation[defender] == 0) {
                SetBusyCursor(false);
                return;
            }
            if (HasAirfieldAttackAt(battle)) {
                // An airfield attack goes on only if the stack on the hex has an air base load
                // above zero.
                if (StackAirBaseLoad(x, y) <= 0) {
                    SetBusyCursor(false);
                    return;
                }
                airfield = true;
            }
        }
        RecordPlaybackEvent(4, static_cast<uint32_t>(attacker) * UnitsPerForce, LowSideBits(x, y), x, y, 0, NoHex,
                            NoHex, 0, NoUnit);
        fought = true;
        const bool nuclear = HasNuclearOrderAt(battle);
        const char* sound = "";
        if (nuclear || eventBattle)
            sound = RandomExplosionSound();
        else if (HasAirStrikeAt(battle))
            sound = AircraftSoundName();
        else if (HasBombardmentSupport(battle))
            sound = "fire2";
        AnimateHexExplosion(x, y, sound);
        DrawnRoute.SoundPlayed = 0;
        // A nuclear order at the hex is a nuclear attack, whether a unit or an event gave it.
        if (eventBattle || nuclear)
            UseNuclearWeapon(battle, news, attacker, timeBase, yield);
        else
            BombardLocation(news, battle, attacker, timeBase, bridge, airfield);
    } else {
        if (participation[defender] != 0) {
            RecordPlaybackEvent(3, static_cast<uint32_t>(attacker) * UnitsPerForce, LowSideBits(x, y), x, y, 0, NoHex,
                                NoHex, 0, NoUnit);
            fought = true;
            AnimateHexExplosion(x, y, "multifire hvy");
            // The moves of the battle (retreats, reserves, the advance) make no movement sound.
            DrawnRoute.SoundPlayed = 1;
            // The text is kept in news because the report window shows it again after the battle.
            news = CombatText("%s %s %s.", ForcePhrase(attacker).c_str(), Text(TextId::AttackLocation),
                              FormatLocation(x, y).c_str());
            LogTimedMessage(news.c_str(), 0);
            ClearCombatReport();
            MarkAttackDirections(battle);
            ClearCombatInventory();
            const AirSupportRecord a = AirSupportStrengths(attacker, battle, 1);
            const AirSupportRecord d = AirSupportStrengths(defender, battle, 0);
            // Runs over all rounds and adds the smaller side of each exchange, so only fire that
            // is answered counts: 300 against 120 adds 120. The longer both sides fire, the
            // likelier the hex is to be ruined.
            int64_t destruction = 0;
            bool retreatSound = true;
            for (;;) {
                if (r == 0 && (a.sum[StrengthArtillery] != 0 || d.sum[StrengthArtillery] != 0)) {
                    PlayUiSound(AircraftSoundName());
                    PlayUiSound("anti-aircraft multifire");
                }
                if (ArtillerySupportStrength(defender, x, y, 0, 10) != 0 ||
                    ArtillerySupportStrength(attacker, x, y, 0, 10) != 0 || HasBombardmentSupport(battle))
                    PlayUiSound("fire2");
                PlayUiSound(RandomExplosionSound());

                const int32_t sd = ArtillerySupportStrength(defender, x, y, 0, r);
                const int32_t sa =
                    Saturate(int64_t{ArtillerySupportStrength(attacker, x, y, 1, r)} + a.sum[StrengthArtillery]);
                ChurnHexFromCombat(sa, x, y);
                // The defender's return fire is fixed before the attacker's bombardment lands, so
                // losses from that bombardment do not weaken it.
                const int32_t dd = Saturate(int64_t{d.sum[StrengthArtillery]} + sd);
                destruction += std::min(sa, dd);

                // The support first: both draw, and the operands of + come in no set order.
                const int64_t support = SupportStrength(attacker, x, y);
                const int64_t weight =
                    support + AttackerCombatStrength(battle, StrengthShellWeight, 0, 0) + a.sum[StrengthShellWeight];
                // Entrenchment is lowered only for the attacker's bombardment. The defender's
                // value and the fire on the stack have to be worked out between this call and the
                // line that puts the old level back; outside that span the full entrenchment
                // counts.
                const int32_t old = SuppressEntrenchment(x, y, Saturate(weight));
                LogLine("\r\nBombardment combat begins");
                const int32_t d19 = DefenderCombatStrength(battle, StrengthClassHeadCount, 0, nd, 0);
                FireOnDefendingStack(d19, x, y, sa, FireBombardment, false);
                Hex(x, y).Entrenchment = static_cast<uint8_t>(std::clamp<int32_t>(old, 0, 255));
                const int32_t a19 = AttackerCombatStrength(battle, StrengthClassHeadCount, 0, 0);
                FireOnAttackingUnits(a19, battle, dd, FireBombardment);

                // All six strengths are taken before either side fires, so the exchange is
                // simultaneous and the order of the Fire calls gives nobody an advantage. The
                // anti-armour and anti-personnel fire also share the same two defence values.
                const int32_t dAA = DefenderCombatStrength(battle, StrengthAntiArmor, r, nd, 0);
                const int32_t aAA = AttackerCombatStrength(battle, StrengthAntiArmor, r, 0);
                const int32_t dAP = DefenderCombatStrength(battle, StrengthAntiPersonnel, r, nd, 0);
                const int32_t aAP = AttackerCombatStrength(battle, StrengthAntiPersonnel, r, 0);
                const int32_t aS = AttackerCombatStrength(battle, StrengthDefense, 0, 0);
                const int32_t dS = DefenderCombatStrength(battle, StrengthDefense, 0, nd, 0);
                destruction += std::min(aAP, dAP);

                LogLine("\r\nAnti armor combat begins.");
                CombatLog("Defender anti armor strength: %d", dAA);
                CombatLog("Attacker anti armor strength: %d", aAA);
                CombatLog("Defender anti personnel strength: %d", dAP);
                CombatLog("Attacker anti personnel strength: %d", aAP);
                CombatLog("Defender anti armor strength (air): %d", d.sum[StrengthAntiArmor]);
                CombatLog("Attacker anti armor strength (air): %d", a.sum[StrengthAntiArmor]);
                CombatLog("Defender anti personnel strength (air): %d", d.sum[StrengthArtillery]);
                CombatLog("Attacker anti personnel strength (air): %d", a.sum[StrengthArtillery]);
                CombatLog("Defender survivability: %d", dS);
                CombatLog("Attacker survivability: %d", aS);

                FireOnAttackingUnits(aS, battle, Saturate(int64_t{dAA} + d.sum[StrengthAntiArmor]), FireAntiArmour);
                FireOnDefendingStack(dS, x, y, Saturate(int64_t{aAA} + a.sum[StrengthAntiArmor]), FireAntiArmour,
                                     false);
                LogLine("\r\nAnti personnel combat begins.");
                // The air support's artillery sum serves as its anti-personnel fire, as the log
                // lines above also show.
                FireOnAttackingUnits(aS, battle, Saturate(int64_t{dAP} + d.sum[StrengthArtillery]), FireAntiPersonnel);
                FireOnDefendingStack(dS, x, y, Saturate(int64_t{aAP} + a.sum[StrengthArtillery]), FireAntiPersonnel,
                                     false);

                if (AttackerCombatStrength(battle, StrengthDefense, 0, 1) == 0) ClearRetreatedStatus(x, y);
                // RetreatDefenders has to stand first in this condition: it does the retreating,
                // and with retreatSound in front no unit would retreat once the sound had been
                // played.
                if (RetreatDefenders(x, y, r) && retreatSound) {
                    PlayUiSound("retreat");
                    retreatSound = false;
                }
                // Reserves move after the retreats and before the tests that end the battle, so a
                // reserve arriving now can keep an emptied hex defended.
                ReservesEnterBattle(battle, defender);

                ++r;
                const int32_t t = timeBase + r;
                // The clock takes the latest end of any battle, not the sum of them. With timeBase
                // 2, a third round ends at 5; if another battle has already reached 6, the value
                // stays 6.
                if (t > TimeAfterAssaults) TimeAfterAssaults = t;
                const double km = HexesToKilometers(1);
                const int64_t ruin = static_cast<int64_t>(km * km);
                // The threshold is the area of a hex in square kilometres, cut to a whole number.
                // For hexes 10 km across it is 100, so a destruction total of 100 or less can
                // never ruin the hex, and larger totals make it more likely.
                if (RandomInRange(0, Saturate(destruction)) > ruin) ReduceUrbanHexToRuins(x, y);

                if (DefenderCombatStrength(battle, StrengthDefense, r, nd, 0) <= 0) break;
                if (AttackerCombatStrength(battle, StrengthDefense, r, 1) <= 0) break;
                // The turn has ten tenths and each round uses one: a battle that starts at 7 stops
                // after its third round, even with both sides still standing.
                if (t >= 10 || r >= MaxRoundsPerBattle) break;
            }
        }
        // The outcome: the adjacent attackers take the hex, or the defender holds it.
        if (AttackerCombatStrength(battle, StrengthDefense, r, 1) > 0 &&
            DefenderCombatStrength(battle, StrengthDefense, r, nd, 0) == 0) {
            if (AdvanceAfterCombat(battle, attacker)) PlayUiSound("advance");
        } else {
            // The defender is also credited with holding the hex when time or the round limit
            // ended the battle with both sides still there.
            RecordPlaybackEvent(5, static_cast<uint32_t>(defender) * UnitsPerForce, LowSideBits(x, y), x, y, 0, NoHex,
                                NoHex, 0, NoUnit);
            LogTimedMessage(CombatText("%s %s %s.", ForcePhrase(defender).c_str(),
                                       Text(TextId::SuccessfullyDefendLocation), FormatLocation(x, y).c_str())
                                .c_str(),
                            0);
            PlaceNameDebugMessage(defender, 732, x, y);
        }
        RedrawHexAndNeighbours(x, y);
        if (IsZoom3d(ZoomMode)) {
            RedrawMapView(0);
            PresentAll();
        }
    }

    for (int force = 0; force < 2; ++force) {
        if (participation[force] == 0) continue;
        LogTimedMessage(CombatText("%s %s %d%%", ForcePhrase(force).c_str(),
                                   Text(TextId::ApproximateEquipmentAndPersonnelLosses), BattleLossPercent(force))
                            .c_str(),
                        0);
    }
    // The report window needs an actual fight or strike; a hex entered without defenders leaves
    // fought false and opens none.
    if (ComputerPlayerSetting != 3 && GameOptionFlags[OptionDetailedCombatReports] && fought) {
        if (SoundEffectsState != SoundsOff) PlayUiSound("teletype");
        CenterAndRedraw(x, y);
        ShowNewsReport(x, y, news.c_str());
    }
    AppendSitrepLog("");
    // Turns are stored from 0 and shown from 1, so a stored 0 prints as Turn 1.
    AppendSitrepLog(CombatText("%s Turn %d Battle at %s", ForcePhrase(CurrentForce).c_str(), Calendar.currentTurn + 1,
                               FormatLocation(x, y).c_str())
                        .c_str());
    WriteCombatReportToSitrep(UberdudeSwitch && GameTypeLetter != 'y');
    // Gives back the movement sound that the rounds above had switched off for their own moves.
    DrawnRoute.SoundPlayed = 0;
    CombatLog("End %s attack on location %d,%d.", attackerPhrase.c_str(), BattleHexX, BattleHexY);
    SetBusyCursor(false);
}
