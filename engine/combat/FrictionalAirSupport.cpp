// Frictional air support and frictional anti-aircraft fire.
#include "engine/combat/FrictionalAirSupport.h"

#include <algorithm>
#include <cstring>

#include "core/IntegerRange.h"
#include "engine/combat/AirCombat.h"
#include "engine/combat/AntiAircraft.h"
#include "engine/combat/Attrition.h"
#include "engine/combat/CombatInventory.h"
#include "engine/combat/CombatLog.h"
#include "engine/combat/Morale.h"
#include "state/Environment.h"
#include "state/HexGeometry.h"
#include "state/UnitClasses.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"

namespace {

// Sums the strength that a force's reacting air units bring against a hex, and resolves the
// anti-aircraft fire they meet. ResolveFrictionalAirSupport walks the force's block of the unit
// table, filters by type, posture, strength and reaction, then adds each unit's strength to the
// result words. Anti-aircraft fire and penetration come before the strengths are read, so losses
// on the way in reduce the support. Negative strengths count as 0, and sums saturate.
void AddWord(uint32_t& word, int64_t value) { AddSaturating(word, static_cast<uint64_t>(std::max<int64_t>(value, 0))); }

// Takes one off and holds the result within lo to hi: supply 1 stays at 1.
void Spend(int32_t& value, int32_t lo, int32_t hi) {
    value = static_cast<int32_t>(std::clamp<int64_t>(int64_t{value} - 1, lo, hi));
}

}  // namespace

void ResolveFrictionalAirSupport(FrictionalSupportResult& result, int force, int32_t x, int32_t y, uint32_t target,
                                 int mode) {
    // Cleared before the force check, so a caller passing an invalid force gets all zeros.
    std::memset(&result, 0, sizeof result);
    if (force != 0 && force != 1) return;
    CombatLog(mode == StatusAirSuperiority ? "Begin %s frictional air support (air superiority)."
                        : "Begin %s frictional air support (ground attack).",
              ForcePhrase(force).c_str());
    const uint32_t first = static_cast<uint32_t>(force) * UnitsPerForce;
    for (uint32_t unit = first; unit < first + UnitsPerForce; ++unit) {
        if (!UnitHasEquipment(unit, true)) continue;
        const int type = UnitType(unit);
        if (!IsAirUnitType(type) && type != TypeAttackHelicopter) continue;
        UnitRecord& u = UnitTable[unit];
        if (u.STATUS != static_cast<uint32_t>(mode)) continue;
        if (UnitStrengthAgainstHex(unit, x, y,
                                   mode == StatusAirSuperiority ? StrengthAntiAirHigh : StrengthArtillery) == 0)
            continue;
        if (!CanUnitReact(unit, HexDistanceWithEndCosts(u.X, u.Y, x, y), 0)) continue;
        CombatLog("Air Support: %s.", UnitLabel(unit).c_str());
        AnnounceCombatant(unit, 1);
        if (mode == StatusAirSuperiority) {
            AttemptPenetration(unit, x, y);
            // Equipment is tested again because the penetration attempt may have cost the unit its
            // items.
            if (UnitHasEquipment(unit, true))
                AddWord(result.words[StrengthAntiAirHigh], UnitStrengthAgainstHex(unit, x, y, StrengthAntiAirHigh));
        } else {
            for (int kind = StrengthAntiArmor; kind <= StrengthArtillery; ++kind) {
                // The fire is resolved on the first kind alone, so each air unit meets it once and
                // all its strengths are measured afterwards. A target of the same force draws
                // none.
                if (kind == StrengthAntiArmor && UnitForce(target) != force)
                    ResolveFrictionalAntiAircraft(x, y, target, unit);
                AddWord(result.words[kind], UnitStrengthAgainstHex(unit, x, y, static_cast<StrengthKind>(kind)));
                // Done inside the first kind, so the unit's shots enter the inventory once and
                // after its losses.
                if (kind == StrengthAntiArmor) AddToCombatInventory(unit, 1);
            }
        }
        if (u.PROFICIENCY < 100) RaiseProficiency(unit);
        Spend(u.SUPPLY, 1, 100);
        Spend(u.READINESS, ReadinessFloor, 100);
    }
    CombatLog("End frictional air support.");
}

void ResolveFrictionalAntiAircraft(int32_t x, int32_t y, uint32_t target, uint32_t airUnit) {
    if (!IsUnitIndexValid(airUnit)) return;
    CombatLog("Begin frictional anti aircraft fire.");
    // An attack helicopter is fired on from its target hex alone, other aircraft from the hexes
    // within the converted range of 50.
    const int32_t radius = IsAttackHelicopter(airUnit) ? 0 : RangeToHexes(50);
    const int64_t a = AntiAircraftStrengthAround(UnitForce(target), x, y, radius);
    AttemptPenetration(airUnit, x, y);
    // Defence is measured after the penetration attempt, so losses there leave the unit weaker
    // against the local fire.
    const int64_t d = UnitStrength(airUnit, StrengthDefense, ContextPlain, 0);
    CombatLog("Local anti aircraft fire vs. %s.", UnitLabel(airUnit).c_str());
    // Fire of 100 against defence 9 gives 100 * 20 / 10 = 200. The added 1 keeps a defence of 0
    // from dividing by zero, and the minimum keeps the value within 32 bits.
    ApplyAttrition(airUnit, static_cast<int32_t>(std::min<int64_t>(a * 20 / (d + 1), INT32_MAX)), FireAntiAirLow, 0);
    CombatLog("End frictional anti aircraft fire.");
}
