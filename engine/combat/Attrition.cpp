// Attrition.
#include "engine/combat/Attrition.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/IntegerRange.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/combat/BattleList.h"
#include "engine/combat/CombatInventory.h"
#include "engine/combat/CombatLog.h"
#include "engine/combat/CombatStatus.h"
#include "engine/combat/Evaporation.h"
#include "engine/combat/FireResolution.h"
#include "engine/combat/Morale.h"
#include "engine/combat/NuclearChemical.h"
#include "engine/combat/StackDensity.h"
#include "state/AdjacentEnemyHexes.h"
#include "state/EquipmentTable.h"
#include "state/FormationRules.h"
#include "state/HexGeometry.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/ReplacementPool.h"
#include "state/ScenarioValues.h"
#include "state/UnitActions.h"
#include "state/Deployment.h"
#include "state/UnitClasses.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"

// Turns one attack on a unit into item losses, replacement pool entries, a morale result and lower
// readiness. ApplyAttrition drives it: the flank test and hex density set a base percentage,
// ItemRate adapts it to the item in each slot, and WeaponFireEffect confirms the hits. The
// weighted losses then decide between evaporation and a morale check, whose failure goes to
// AfterFailedMorale. While BattlesInProgress is set, engaged and disabled items are also counted
// for the battle's loss figures. The order of steps matters, because item counts fall during the
// rolls and later steps read what is left.
int32_t NavalCombatSeen = 0;

namespace {

const char* ClassLabel(int fireClass) {
    switch (fireClass) {
    case 0: return "anti-armor";
    case 1: return "anti-personnel";
    case 2: return "anti-air high";
    case 3: return "anti-air low";
    case 6: return "bombardment";
    case 20: return "nuke";
    default: return "other";
    }
}

ReplacementPoolEntry& Pool(int force, uint32_t item) { return ReplacementPool[force * EquipmentCount + item]; }

// Bombardment hurts long-ranged weapons (missile and artillery ranges above 5) twice as hard.
int64_t LongRangeDoubled(int64_t a, uint32_t item) {
    const EquipmentRecord& e = EquipmentTable[item];
    return (e.SAM_RNG > 5 || e.ARTY_RNG > 5) ? 2 * a : a;
}

struct Marks {
    bool chemical = false, nuclear = false, airfield = false;
};

// The attrition rate of one slot's item; false when the class does not roll the item at all.
bool ItemRate(uint32_t unit, uint32_t item, int k, int32_t a1, bool notFlanked, const Marks& marks, int64_t& a) {
    // Aircraft are settled first and leave early. Integer division can make them immune: with a1 =
    // 9, high anti-air fire against an item without EqHighAircraft gives 9 / 10 = 0, and no roll
    // of 1..100 is at or below 0.
    const uint32_t w1 = EquipmentFlags1(item);
    if (w1 & EqAircraft) {
        if (k == FireAirfield) a = a1;
        else if (k == FireAntiAirLow) a = a1 / 3;
        else if (k == FireAntiAirHigh) a = (w1 & EqHighAircraft) ? a1 : a1 / 10;
        else return false;
        return true;
    }
    a = a1;
    // Away from bombardment, an item that is not an active defender takes a tenth of the rate
    // unless the unit is flanked, so a1 = 40 becomes 4.
    if (k != FireBombardment && !(w1 & EqActiveDefender) && notFlanked) a = a1 / 10;
    const bool armoured = w1 & EqArmoured;
    switch (k) {
    case FireAntiArmour:
        if (!armoured) return false;
        // This replaces the tenth taken above, since it starts again from the full a1: with a loss
        // tolerance of 50 and a1 = 40 the rate is 20.
        if (IsArmoredTransport(item) && notFlanked) a = int64_t{LossTolerancePercent(unit)} * a1 / 100;
        return true;
    case FireAntiPersonnel:
        return !armoured;
    case FireBombardment:
        // Nuclear is tested before chemical, so a strike carrying both marks uses the nuclear rate
        // alone.
        if (marks.nuclear) {
            a = LongRangeDoubled(NuclearItemAttrition(a1, unit, item), item);
        } else if (marks.chemical) {
            a = LongRangeDoubled(ChemicalItemAttrition(a1, unit, item), item);
        } else {
            a = LongRangeDoubled(a1, item);
            // The armour divisor applies after the long-range doubling: a1 = 20 on a long-ranged
            // armoured item with divisor 4 gives 40, then 10.
            if (armoured) a /= EquipmentArmorDivisor(item);
        }
        return true;
    default:
        return true;
    }
}

// Step 6 of attrition for a unit that failed its morale check; true when the unit evaporated.
bool AfterFailedMorale(uint32_t unit, int k, int64_t loss) {
    UnitRecord& u = UnitTable[unit];
    if (IsAirUnit(unit) || UnitType(unit) == TypeAttackHelicopter) {
        // The mission is saved as a posture bit before STATUS is overwritten, as the status would
        // otherwise be the last trace of it here.
        if (u.STATUS == StatusInterdiction) u.CHARACTERISTICS |= CharPostureInterdiction;
        if (u.STATUS == StatusAirSuperiority) u.CHARACTERISTICS |= CharPostureSuperiority;
        if (u.STATUS == StatusCombatSupport) u.CHARACTERISTICS |= CharPostureSupport;
        u.STATUS = (u.CHARACTERISTICS & CharDemoralised) ? StatusReorganizing : StatusRest;
        u.GOINGTOX = NoHex;
        return false;
    }
    if (IsNavalUnit(unit)) {
        u.STATUS = StatusRetreated;
        u.GOINGTOX = NoHex;
        return false;
    }
    // Must be read before the status changes below, which leave every remaining unit retreated or
    // routed and would make the test true each time.
    const bool wasBroken = u.STATUS == StatusRetreated || u.STATUS == StatusRouted;
    if (u.STATUS == StatusReorganizing)
        u.STATUS = StatusRouted;
    else if (u.STATUS != StatusRouted)
        u.STATUS = StatusRetreated;
    u.GOINGTOX = NoHex;
    // Bombardment, an already broken unit or one that is not demoralised stops at the new status;
    // the rest risk rout and evaporation.
    if (k == FireBombardment || wasBroken || !(u.CHARACTERISTICS & CharDemoralised)) return false;
    // The chance grows with loss, which is on a scale of 900 and not a percentage: loss = 90
    // passes for rolls 1..89, and above 100 every roll passes, leaving the quality check as the
    // one way out.
    if (RandomInRange(1, 100) < loss && !RollUnitQualityCheck(unit)) {
        u.STATUS = StatusRouted;
        u.READINESS = ReadinessFloor;
        u.EMPHASIS = 0;
        if (RandomInRange(1, 100) < loss && !RollUnitQualityCheck(unit)) {
            if ((u.CHARACTERISTICS & CharDivisible) && CanDivideUnit(unit)) {
                // A divisible unit pays with its CharDivisible flag instead of evaporating, so the
                // same escape is not open to it next time unless the flag is set again.
                u.CHARACTERISTICS &= ~CharDivisible;
            } else {
                EvaporateUnitInCombat(unit, false);
                return true;
            }
        }
    }
    return false;
}

// The anchoring exception of the flank test (scenario option flag 11).
bool IsUnitAnchored(uint32_t unit) {
    if (!GameOptionFlags[OptionNewFlanking]) return false;
    const UnitRecord& u = UnitTable[unit];
    const int force = UnitForce(unit);
    if (CountAdjacentEnemyHexes(u.X, u.Y, 1 - force) >= 3) return true;
    bool anchor[HexSideCount];
    int32_t nx[HexSideCount], ny[HexSideCount];
    const bool groundSelected = IsGroundUnit(CurrentUnit);
    for (int side = 0; side < HexSideCount; ++side) {
        HexNeighbour(u.X, u.Y, side, nx[side], ny[side]);
        if (!IsHexOnMap(nx[side], ny[side])) {
            // The map edge counts as an anchor, and the loop moves on so that the occupant of a
            // hex off the map is not looked up.
            anchor[side] = true;
            continue;
        }
        const uint32_t top = HexOccupant(nx[side], ny[side]);
        anchor[side] = (top < NoUnit && UnitForce(top) == force) ||
                       (groundSelected && !IsHexLandPassable(nx[side], ny[side]));
    }
    // Two anchored neighbours that are not next to each other and differ in column and row.
    for (int a = 0; a < HexSideCount; ++a)
        for (int b = a + 1; b < HexSideCount; ++b) {
            // Sides run round the hex, so a gap of 5 (sides 0 and 5) is as adjacent as a gap of 1.
            const int gap = b - a;
            if (gap == 1 || gap == 5) continue;
            if (nx[a] == nx[b] || ny[a] == ny[b]) continue;
            if (anchor[a] && anchor[b]) return true;
        }
    return false;
}

}  // namespace

bool IsUnitFlanked(uint32_t unit) {
    if (!UnitHasEquipment(unit, true) || IsAirUnit(unit) || IsHelicopterUnit(unit)) return false;
    const UnitRecord& u = UnitTable[unit];
    if (!StandardRules && HexDensityPercent(u.X, u.Y, NoUnit, 0, 1) < 10) return true;
    // Bits 4 to 9 of CHARACTERISTICS hold one attack direction per hexside; shifted down, bit s
    // stands for side s.
    const uint32_t sides = (u.CHARACTERISTICS >> 4) & 0x3F;
    for (int s = 0; s < HexSideCount; ++s) {
        if (!(sides & (1u << s))) continue;
        // Attacks from opposite sides are tested before anchoring, so sides 0 and 3 flank even an
        // anchored unit. Sides 0 and 2 flank only an unanchored one, and sides 0 and 1 alone do
        // not flank.
        if (sides & (1u << ((s + 3) % 6))) return true;
        if (IsUnitAnchored(unit)) return false;
        if (sides & ((1u << ((s + 2) % 6)) | (1u << ((s + 4) % 6)))) return true;
    }
    return false;
}

// Both modes share the carrier and troop draw; they differ in the emphasis roll before it and in
// whether an item is removed after it. Outside battles mode 0 skips the emphasis roll.
bool TransportedTroopsCheck(uint32_t unit, int mode) {
    if (!UnitHasEquipment(unit, false)) return false;
    UnitRecord& u = UnitTable[unit];
    const int32_t emphasis = static_cast<int32_t>(UnitEmphasis(unit));
    if (mode == 1) {
        // Higher emphasis makes protection less likely: emphasis 0 goes on for rolls 1..4, four
        // times in five, and emphasis 3 for roll 4 alone.
        if (RandomInRange(0, 4) <= emphasis) return false;
    } else if (mode == 0 && BattlesInProgress) {
        // Here higher emphasis makes the loss more likely. With emphasis 1 a mobile or attacking
        // unit goes on 2 times in 5, another 2 times in 9.
        if (u.STATUS == StatusMobile || u.STATUS == StatusAttack) {
            if (RandomInRange(0, 4) > emphasis) return false;
        } else if (RandomInRange(0, 8) > emphasis) {
            return false;
        }
    }
    int64_t carriers = 0, troops = 0;
    int troopSlots[24], slotCount = 0;
    for (int i = 0; i < UnitSlotCount; ++i) {
        const EquipmentSlot& s = u.EQUIPMENT[i];
        if (s.NUMBER == 0 || !IsUsableItem(s.ItemId)) continue;
        if (IsArmoredTransport(s.ItemId)) carriers += s.NUMBER;
        if (IsCarrierProtectedEquipment(s.ItemId)) {
            troops += s.NUMBER;
            troopSlots[slotCount++] = i;
        }
    }
    if (slotCount == 0) return false;
    // No order is stated for the two draws: the left operand is drawn first.
    const int32_t troopRoll = RandomInRange(0, Saturate(troops));
    // Ties go against the carriers, so a unit without carriers always stops here, its carrier draw
    // being 0. More troops per carrier lower the chance of success.
    if (troopRoll >= RandomInRange(0, Saturate(carriers))) return false;
    // Each troop slot is equally likely, whatever its item count. Empty slots were not listed, so
    // the decrement below cannot wrap.
    EquipmentSlot& s = u.EQUIPMENT[troopSlots[RandomInRange(0, slotCount - 1)]];
    if (mode == 0) {
        CombatLog("Transported troops destroyed: %s.", EquipmentName(s.ItemId));
        --s.NUMBER;
        AddSaturating(Pool(UnitForce(unit), s.ItemId).losses, 1);
        if (BattlesInProgress) AddDisabledItems(UnitForce(unit), s.ItemId, 1);
    } else {
        CombatLog("Transported troops protected: %s.", EquipmentName(s.ItemId));
    }
    return true;
}

void ApplyAttrition(uint32_t unit, int32_t attack, int fireClass, uint8_t lossOrder) {
    if (!UnitHasEquipment(unit, true)) return;
    UnitRecord& u = UnitTable[unit];
    const int f = UnitForce(unit), o = 1 - f;
    const int32_t x = u.X, y = u.Y;
    int k = fireClass;
    Marks marks;
    if (k == FireBombardment && ChemicalWeaponsEnabled[o]) marks.chemical = true;
    if (k == FireNuclear) {
        marks.nuclear = true;
        // From here on a nuclear strike follows the bombardment path; marks.nuclear keeps the
        // difference.
        k = FireBombardment;
    }
    // The unit's whole strength is counted as engaged once per battle, at its first attack and
    // before any loss, so later attacks do not inflate the total. A unit that then escapes for
    // lack of attack still counts.
    if (BattlesInProgress && !(u.CHARACTERISTICS & CharEngagedThisBattle)) {
        u.CHARACTERISTICS |= CharEngagedThisBattle | CharInCombat;
        for (const EquipmentSlot& s : u.EQUIPMENT) AddEngagedItems(f, s.ItemId, s.NUMBER);
    }
    // A negative attack (from a sum that wrapped or a file) is no attack.
    if (attack <= 0) {
        CombatLog("%s escapes attrition (insufficient attack).", UnitLabel(unit).c_str());
        return;
    }
    // Kept because the morale step may overwrite STATUS, and embarked units are judged by the
    // status they came in with.
    const uint32_t entryStatus = u.STATUS;
    // A nuclear strike is treated as flanking from wherever it comes, which also adds half the
    // loss to the morale shock below.
    const bool notFlanked = !IsUnitFlanked(unit) && !marks.nuclear;
    const int64_t density = StandardRules ? 100 : HexDensityPercent(x, y, NoUnit, 100, 1);
    // D x S passes 32 bits for dense stacks under heavy fire: the root is taken of the 64-bit product.
    const int64_t product = std::max<int64_t>(density, 0) * attack;
    const int64_t divider = std::clamp<int32_t>(AttritionDivider, 1, 100);
    // The square root damps heavy fire: at density 100, attack 400 gives 200, and with a divider
    // of 10 a0 is 20; four times the attack only doubles it.
    const int64_t a0 = static_cast<int64_t>(std::sqrt(static_cast<double>(product))) / divider;
    CombatLog("%s", "");
    if (notFlanked)
        CombatLog("Smite: %s, (%s), attrition%%= %d.", UnitLabel(unit).c_str(), ClassLabel(fireClass), Saturate(a0));
    else
        CombatLog("Smite: %s, (%s), attrition%%= %d. (Flanked)", UnitLabel(unit).c_str(), ClassLabel(fireClass),
                  Saturate(a0));
    // Spreads the rate about a quarter either way: a0 = 20 gives 15 plus 0..10, so 15..25. The
    // clamp then leaves at least 1, so weak fire keeps some effect before the item adjustments.
    int64_t a1 = a0 - a0 / 4 + RandomInRange(0, Saturate(a0 / 2));
    a1 = std::clamp<int64_t>(a1, 1, 1000);
    if (IsNavalUnit(unit)) {
        a1 *= 3;
    } else if (IsGroundUnit(unit) && ChemicalWeaponsEnabled[o]) {
        ChemicalWeaponsUsed[o] = 1;
    }
    // Must follow the change of nuclear to bombardment, so that nuclear strikes on air units also
    // become airfield attacks.
    if (IsAirUnit(unit) && k == FireBombardment && !IsDeepWaterHex(x, y)) {
        k = FireAirfield;
        marks.airfield = true;
    }

    int64_t total = 0, authorised = 0, survivors = 0, weighted = 0;
    for (EquipmentSlot& s : u.EQUIPMENT) {
        // A slot naming no real item (or a category row) is neither counted nor rolled.
        if (s.NUMBER == 0 || !IsUsableItem(s.ItemId)) continue;
        const uint32_t t = s.ItemId;
        const uint32_t n = s.NUMBER;
        const uint32_t w1 = EquipmentFlags1(t);
        total += n;
        authorised += s.MAX;
        if (w1 & EqWarships) NavalCombatSeen = 1;
        int64_t a = 0;
        if (ItemRate(unit, t, k, static_cast<int32_t>(a1), notFlanked, marks, a)) {
            // The second condition guards against wrapping below zero, as TransportedTroopsCheck
            // may take items from this same slot during the loop.
            for (uint32_t i = 0; i < n && s.NUMBER > 0; ++i) {
                if (RandomInRange(1, 100) > a) continue;
                // Airfield attacks count the hit whatever the fire resolution answers, though it
                // is still asked.
                if (!WeaponFireEffect(t, o, k, x, y, u.PROFICIENCY, unit) && !marks.airfield) continue;
                --s.NUMBER;
                const bool aircraft = w1 & EqAircraft;
                if (w1 & (EqWarships | EqAircraft)) {
                    if (marks.airfield) CombatLog("%s targeted on airfield.", EquipmentName(t));
                    // Proficiency raises the share that can be recovered: at 0 half of the hits go
                    // to the pool as available, at 50 two thirds (100 of 150 results).
                    if (RandomInRange(1, Saturate(int64_t{u.PROFICIENCY} + 100)) > 50) {
                        AddSaturating(Pool(f, t).available, 1);
                        CombatLog("%s damaged, sent to replacement pool.", EquipmentName(t));
                    } else {
                        AddSaturating(Pool(f, t).losses, 1);
                        if (aircraft) ++AircraftLost[f];
                        CombatLog("%s destroyed.", EquipmentName(t));
                    }
                } else if ((u.CHARACTERISTICS & CharInSupply) && RandomInRange(1, 100) > 75) {
                    // A supplied unit recovers a quarter of these hits, rolls 76..100; without
                    // supply they are all losses.
                    AddSaturating(Pool(f, t).available, 1);
                    CombatLog("%s damaged, sent to replacement pool. (specific_attrit=%d)", EquipmentName(t), Saturate(a));
                } else {
                    AddSaturating(Pool(f, t).losses, 1);
                    CombatLog("%s destroyed. (specific_attrit=%d)", EquipmentName(t), Saturate(a));
                }
                if (BattlesInProgress) AddDisabledItems(f, t, 1);
                // Losing an active defender weighs half as much as losing another item.
                weighted += (w1 & EqActiveDefender) ? 1 : 2;
                if (IsArmoredTransport(t)) TransportedTroopsCheck(unit, 0);
            }
        }
        survivors += s.NUMBER;
    }
    const int64_t count = total == 0 ? 1 : total;
    CombatLog("Weighted direct combat losses: %d%%", Saturate(weighted * 100 / count));

    int64_t loss = 0;
    bool evaporated = false;
    // With 100 authorised, 10 or fewer survivors evaporate outright, and 11..24 do so on a failed
    // quality check unless the unit is naval or air. No survivors always meets the first test.
    if (authorised >= 10 * survivors ||
        (authorised > 4 * survivors && !IsNavalUnit(unit) && !IsAirUnit(unit) && !RollUnitQualityCheck(unit))) {
        EvaporateUnitInCombat(unit, false);
        evaporated = true;
    } else {
        // Five ordinary items lost out of 100 weigh 10, so loss = 90. At a1 = 60 the shock is 90,
        // flanking adds 45, and the morale check receives 225.
        loss = weighted * 900 / count;
        int64_t shock = a1 > 75 ? 3 * loss / 2 : a1 > 50 ? loss : a1 > 25 ? loss / 2 : 0;
        if (!notFlanked) shock += loss / 2;
        if (CheckMorale(unit, Saturate(loss + shock), lossOrder, x, y)) evaporated = AfterFailedMorale(unit, k, loss);
        if (!evaporated && UnitHasEquipment(unit, true)) {
            // A unit at sea keeps its embarked status whatever the morale result.
            if (entryStatus == StatusEmbarkedSea) u.STATUS = StatusEmbarkedSea;
            // A unit shaken off the railway loses the rest of its turn.
            if (entryStatus == StatusEmbarkedRail && u.STATUS != StatusEmbarkedRail) {
                u.CHARACTERISTICS |= CharActionSpent;
                u.MovementLeft = 0;
            }
        }
    }

    if (UnitHasEquipment(unit, false)) {
        const int64_t r = u.READINESS;
        const int64_t g = ChemicalReadinessLoss(Saturate(loss), unit);
        // With readiness 80 and g = 100, 80 - 100 x 80 / 400 leaves 60.
        u.READINESS = static_cast<int32_t>(std::clamp<int64_t>(r - g * r / 400, ReadinessFloor, 100));
    } else {
        if (u.STATUS != StatusEliminated) {
            // Every item was lost to the fire itself.
            LogTimedMessage(CombatText("%s %s.", UnitLabel(unit).c_str(), Text(TextId::Evaporates)).c_str(), 0);
            u.STATUS = StatusEliminated;
        }
        RemoveUnitFromMap(unit);
    }
    (void)evaporated;
    CombatLog("End smite...");
    CombatLog("%s", "");
}
