// Fire resolution.
#include "engine/combat/FireResolution.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/IntegerRange.h"
#include "core/Random.h"
#include "engine/combat/Attrition.h"
#include "engine/combat/CombatInventory.h"
#include "engine/combat/CombatLog.h"
#include "state/Calendar.h"
#include "state/EquipmentTable.h"
#include "state/Formations.h"

// Decides whether fire on a single target item has an effect, spending shots from CombatInventory
// on the way. WeaponFireEffect is the entry: it refreshes the shot caps if they are marked stale,
// checks carrier protection, then branches on fire class and target armour. The armour and
// soft-target paths loop over shots up to the firing force's cap and take each shot from the
// shared inventory, so earlier targets leave fewer shots for later ones. The random draws happen
// in a fixed order that changes to the code would shift.
int32_t MaxShotsAntiArmour[2] = {2, 2};
int32_t MaxShotsAntiPersonnel[2] = {2, 2};
// Starts at 1, so the first fire test computes the caps before using them.
int32_t MaxShotsDirty = 1;

namespace {

// Integer division, then held within 1 to 10: 3 / 4 gives 0 and is raised to 1, 50 / 4 gives 12
// and is lowered to 10. The divisor must not be 0.
int32_t Cap(int64_t twice, int64_t divisor) { return static_cast<int32_t>(std::clamp<int64_t>(twice / divisor, 1, 10)); }

const CombatInventoryEntry& Entry(int force, uint32_t item) { return CombatInventory[force * EquipmentCount + item]; }

// The lowest usable id of the force with shots left; 2018 when none.
uint32_t FirstWeaponWithShots(int force) {
    for (uint32_t item = 0; item < static_cast<uint32_t>(EquipmentCount); ++item)
        if (Entry(force, item).Shots > 0 && IsUsableItem(item)) return item;
    return NoEquipment;
}

// The loop has three ways out: no weapon left, a target that fails to take cover, or the cap
// reached. With a cap of 2, a target that takes cover twice costs two shots and survives.
bool AntiPersonnelFire(uint32_t t, int f) {
    const std::string targetForce = ForceLabel(1 - f), firingForce = ForceLabel(f);
    for (int32_t shot = 1;; ++shot) {
        const uint32_t weapon = FirstWeaponWithShots(f);
        if (weapon == NoEquipment) {
            CombatLog("No effective hit on %s %s by %s weapons (saturated).", targetForce.c_str(), EquipmentName(t), firingForce.c_str());
            return false;
        }
        // The shot is spent before the cover test, so ineffective fire uses up the inventory too.
        --CombatInventory[f * EquipmentCount + weapon].Shots;
        CombatLog("Potentially effective hit on %s %s by %s %s.", targetForce.c_str(), EquipmentName(t), firingForce.c_str(),
            EquipmentName(weapon));
        if (!TakesCover(t)) return true;
        CombatLog("Ineffective fire on %s %s by %s %s. (taking cover)", targetForce.c_str(), EquipmentName(t), firingForce.c_str(),
            EquipmentName(weapon));
        if (shot >= MaxShotsAntiPersonnel[f]) return false;
    }
}

// The weapon for shot n: the least overmatched penetrating weapon (a chance of 100 or more counts
// as exactly 100 once a draw up to the cap falls at or below n), else the best non-penetrating one.
uint32_t ChooseAntiArmourWeapon(uint32_t t, int f, int32_t n) {
    uint32_t penetrating = NoEquipment, best = NoEquipment;
    // Starting at -1 lets a weapon with a chance of 0 still become the best non-penetrating one.
    int32_t penetratingChance = 0, bestChance = -1;
    for (uint32_t w = 0; w < static_cast<uint32_t>(EquipmentCount); ++w) {
        if (Entry(f, w).Shots == 0 || !IsUsableItem(w)) continue;
        int32_t p = PenetrationChance(t, w, false);
        if (p >= 100) {
            // With a cap of 4, the first shot levels a weapon to 100 in one draw out of 4, and the
            // fourth shot in every draw. Early shots thus favour the weapon with the least excess,
            // while on the last one all penetrating weapons tie.
            if (RandomInRange(1, MaxShotsAntiArmour[f]) <= n) p = 100;
            if (penetrating == NoEquipment || p < penetratingChance) {
                penetrating = w;
                penetratingChance = p;
            } else if (p == penetratingChance && RandomInRange(1, 100) < 50) {
                penetrating = w;
            }
        } else if (p > bestChance) {
            best = w;
            bestChance = p;
        }
    }
    return penetrating != NoEquipment ? penetrating : best;
}

// Each shot must pass accuracy, cover and penetration in that order; failing one moves on to the
// next shot, with the weapon chosen afresh from what is left.
bool AntiArmourFire(uint32_t t, int f, int32_t x, int32_t y) {
    const std::string targetForce = ForceLabel(1 - f), firingForce = ForceLabel(f);
    for (int32_t shot = 1; shot <= MaxShotsAntiArmour[f]; ++shot) {
        const uint32_t weapon = ChooseAntiArmourWeapon(t, f, shot);
        if (weapon == NoEquipment) {
            CombatLog("No effective hit on %s %s by %s weapons (saturated).", targetForce.c_str(), EquipmentName(t), firingForce.c_str());
            return false;
        }
        --CombatInventory[f * EquipmentCount + weapon].Shots;
        const int32_t accuracy = EquipmentBaseAccuracy(weapon, x, y);
        const int32_t section = TargetCrossSection(t);
        // Accuracy 60 and cross section 50 give 30. The product is formed in 64 bits so that it
        // cannot overflow before the division.
        const int32_t effective = static_cast<int32_t>(int64_t{accuracy} * section / 100);
        CombatLog("%s current terrain/lighting/weather dependent accuracy: %d%%.", EquipmentName(weapon), accuracy);
        CombatLog("%s target cross section bias: %d%%.", EquipmentName(t), section);
        CombatLog("%s current effective accuracy vs. %s: %d%%.", EquipmentName(weapon), EquipmentName(t), effective);
        // A hit needs a draw below the effective accuracy: at 30 the draws 1 to 29 hit, and at 1
        // or less none do.
        if (RandomInRange(1, 100) >= effective) {
            CombatLog("No hit on %s %s by %s %s. (shot missed)", targetForce.c_str(), EquipmentName(t), firingForce.c_str(),
                EquipmentName(weapon));
        } else if (TakesCover(t)) {
            CombatLog("Ineffective fire on %s %s by %s %s. (taking cover)", targetForce.c_str(), EquipmentName(t), firingForce.c_str(),
                EquipmentName(weapon));
        } else if (PenetrationChance(t, weapon, true) < 100) {
            CombatLog("Ineffective hit on %s %s by %s %s. (Insufficient penetration)", targetForce.c_str(), EquipmentName(t),
                firingForce.c_str(), EquipmentName(weapon));
        } else {
            CombatLog("Effective hit on %s %s by %s %s.", targetForce.c_str(), EquipmentName(t), firingForce.c_str(), EquipmentName(weapon));
            return true;
        }
    }
    return false;
}

// The item is hit when the roll exceeds its DF, limited by turn length and darkness, plus a random
// part of the proficiency bonus. With DF 40, proficiency 50 and a limit of 50, the base is 40 and
// the bonus 0 to 20, so a roll of 61 or more hits whatever the bonus draw.
bool AntiAircraftHit(uint32_t t, int32_t proficiency) {
    const int32_t df = EquipmentTable[t].DF;
    int32_t limit = 75;
    if (Calendar.turnLengthCode < 2) limit = IsNightTurn(Calendar, Calendar.currentTurn) ? 100 : 50;
    const int32_t base = std::clamp(df, 0, limit);
    const int32_t bonus = Saturate(int64_t{df} * proficiency / 100);
    // No order is stated for the two draws: the left operand is drawn first.
    const int32_t roll = RandomInRange(1, 100);
    // The sum is taken in 64 bits because the bonus may be saturated at the 32-bit limit.
    return int64_t{roll} > int64_t{base} + RandomInRange(0, bonus);
}

}  // namespace

void ComputeMaxShotsPerTarget() {
    MaxShotsDirty = 0;
    for (int f = 0; f < 2; ++f) {
        const int o = 1 - f;
        // Starting at 1 keeps the divisors from being 0; with nothing to add, both caps come out
        // as 2 * 1 / 1 = 2.
        int64_t a = 1, b = 1, c = 1, d = 1;
        for (uint32_t item = 0; item < static_cast<uint32_t>(EquipmentCount); ++item) {
            if (!IsUsableItem(item)) continue;
            const EquipmentRecord& e = EquipmentTable[item];
            const CombatInventoryEntry& own = Entry(f, item);
            const CombatInventoryEntry& other = Entry(o, item);
            if (own.Targets > 0 && e.AT != 0) a += own.Shots;
            if (own.Targets > 0 && e.AP != 0) c += own.Shots;
            if (other.Targets > 0 && (e.Flags1 & EqArmoured)) b += other.Targets;
            if (other.Targets > 0) d += other.Targets;
        }
        // With a at 31 and b at 11, 62 / 11 gives a cap of 5 shots per armoured target.
        MaxShotsAntiArmour[f] = Cap(2 * a, b);
        MaxShotsAntiPersonnel[f] = Cap(2 * c, d);
    }
    for (int f = 0; f < 2; ++f) {
        CombatLog("%s anti armor max shots per target: %d.", ForceLabel(f).c_str(), MaxShotsAntiArmour[f]);
        CombatLog("%s anti personnel max shots per target: %d.", ForceLabel(f).c_str(), MaxShotsAntiPersonnel[f]);
    }
}

int32_t TargetCrossSection(uint32_t item) {
    const EquipmentRecord* e = Equipment(item);
    if (!e) return 0;
    // 999 is a marker, not a size, and must be caught before the formula, which would give about
    // 645.
    if (e->VOL == 999) return 100;
    // A negative volume from an imported database would take the root of a negative number.
    const double volume = e->VOL < 0 ? 0.0 : e->VOL;
    // VOL 6 gives the root of 0.25, so 50; VOL 24 gives 100, and larger volumes go above 100.
    return static_cast<int32_t>(std::sqrt(volume / 24.0) * 100.0);
}

bool TakesCover(uint32_t item) {
    // Items without the flag return before the draw and use up no random number.
    if (!(EquipmentFlags2(item) & Eq2Agile)) return false;
    return RandomInRange(1, 100) < ((EquipmentFlags1(item) & EqMotorizedFast) ? 30 : 15);
}

bool WeaponFireEffect(uint32_t t, int f, int k, int32_t x, int32_t y, int32_t proficiency, uint32_t unit) {
    if ((f != 0 && f != 1) || !IsUsableItem(t)) return false;
    // Spending shots does not set the mark, so the caps keep the values worked out at the first
    // fire test after it was set.
    if (MaxShotsDirty) ComputeMaxShotsPerTarget();
    const std::string targetForce = ForceLabel(1 - f), firingForce = ForceLabel(f);
    CombatLog("%s weapons firing on %s %s.", firingForce.c_str(), targetForce.c_str(), EquipmentName(t));
    if ((k == 1 || k == 6) && IsCarrierProtectedEquipment(t) && TransportedTroopsCheck(unit, 1)) {
        CombatLog("Ineffective fire on %s %s. (protected by carrier)", targetForce.c_str(), EquipmentName(t));
        return false;
    }
    // The target's armour picks the path, not the class: class 0 fire on an unarmoured item still
    // goes through AntiPersonnelFire.
    if (k == 0 || k == 1)
        return (EquipmentFlags1(t) & EqArmoured) ? AntiArmourFire(t, f, x, y) : AntiPersonnelFire(t, f);
    // Bombardment picks no weapon and spends no shots; cover is the one test left after carrier
    // protection.
    if (k == 6) {
        if (TakesCover(t)) {
            CombatLog("Ineffective fire on %s %s. (taking cover)", targetForce.c_str(), EquipmentName(t));
            return false;
        }
        CombatLog("Potentially effective hit on %s %s by %s weapon.", targetForce.c_str(), EquipmentName(t), firingForce.c_str());
        return true;
    }
    if (k == 2 || k == 3) return AntiAircraftHit(t, proficiency);
    CombatLog("Potentially effective hit on %s %s by %s weapon.", targetForce.c_str(), EquipmentName(t), firingForce.c_str());
    return true;
}
