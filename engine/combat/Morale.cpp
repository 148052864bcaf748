// Morale, proficiency and combatant bookkeeping.
#include "engine/combat/Morale.h"

#include <algorithm>
#include <cstring>

#include "core/IntegerRange.h"
#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "core/TextTable.h"
#include "engine/combat/BattleList.h"
#include "engine/combat/CombatLog.h"
#include "engine/combat/StackDensity.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "state/UnitMovement.h"
#include "state/UnitTable.h"

// Decides by random draws how units stand up to combat and what they learn from it. CheckMorale
// leans on QualityOrDeploymentSave, and both change nothing but the demoralised bit, which
// CanUnitReact later reads to halve a unit's chance. AnnouncedFlags is indexed by unit and must be
// cleared between battles, or AnnounceCombatant stays silent about units it has already met.
uint32_t AnnouncedFlags[4000];

void ClearAnnouncedFlags() { std::memset(AnnouncedFlags, 0, sizeof AnnouncedFlags); }

namespace {

void Demoralise(uint32_t unit) {
    UnitTable[unit].CHARACTERISTICS |= CharDemoralised;
    CombatLog("Morale check failed (demoralized).");
}

}  // namespace

bool CheckMorale(uint32_t unit, int32_t ouch, uint8_t lossOrder, int32_t x, int32_t y) {
    if (!IsUnitIndexValid(unit)) return false;
    CombatLog("Check morale: %s, ouch=%d,ouch threshold=%d.", UnitLabel(unit).c_str(), ouch, MoraleThreshold);
    // With an ouch of 10, draws of 11 to 50 pass; at 50 or more no draw passes, and at 0 or less
    // every draw does. The 50 matches MoraleThreshold, which is only logged, so change both
    // together.
    if (RandomInRange(1, 50) > ouch) {
        CombatLog("Morale check passed (low casualties).");
        return false;
    }
    bool failed = false, skipSave = false;
    if (lossOrder) {
        // Emphasis 0 fails on either draw, 1 fails on a draw of 1, and 2 or more cannot fail here.
        // This failure alone answers true without demoralising the unit.
        if (RandomInRange(0, 1) >= static_cast<int32_t>(UnitEmphasis(unit))) {
            CombatLog("Morale check failed (loss tolerance exceeded).");
            failed = true;
        }
        // Skipping the save spares the unit the demoralisation that a failed save brings: emphasis
        // 0 skips on a 1 or 2, emphasis 1 on a 2.
        skipSave = RandomInRange(0, 2) > static_cast<int32_t>(UnitEmphasis(unit));
    }
    if (!skipSave && QualityOrDeploymentSave(unit) == 1) {
        Demoralise(unit);
        return true;
    }
    // A stack that is over 90 percent passive is demoralised even when the quality save succeeded
    // or was skipped.
    if (lossOrder && StackPassiveDefenderPercent(x, y) > 90) {
        Demoralise(unit);
        return true;
    }
    if (!failed) CombatLog("Morale check passed (quality or deployment).");
    return failed;
}

int QualityOrDeploymentSave(uint32_t unit) {
    if (!UnitHasEquipment(unit, false) || RollUnitQualityCheck(unit)) return 0;
    // Units that are not ground units have only the quality roll; posture helps ground units
    // alone.
    if (!IsGroundUnit(unit)) return 1;
    int32_t chance;
    switch (UnitTable[unit].STATUS) {
    case StatusDefending: chance = 25; break;  // defending
    case StatusEntrenched: chance = 33; break;  // entrenched
    case StatusFortified: chance = 50; break;  // fortified
    default: return 1;
    }
    return RandomInRange(1, 100) <= chance ? 0 : 1;
}

void RaiseProficiency(uint32_t unit) {
    if (!IsUnitIndexValid(unit)) return;
    UnitRecord& u = UnitTable[unit];
    int64_t limit = 100;
    if (AppMode == ModeGame) {
        const int force = UnitForce(unit);
        if (ComputerPlayerSetting == 3 || ComputerPlayerSetting == force) {
            // A force played by the computer gets its limit from the settings, with bit 2 of
            // POIntelligence masked out: 1 and a cheat level of 0 give 110.
            limit = (int64_t{POIntelligence & ~4u} + POCheatLevel + 10) * 10;
        } else if (ComputerPlayerSetting == 1 - force) {
            // When the computer plays only the other force, draws of 91 to 100 end the attempt.
            if (RandomInRange(1, 100) > 90) return;
        }
    }
    const int32_t roll = RandomInRange(1, Saturate(limit));
    // The better the unit, the rarer the gain: at proficiency 60 and limit 100, rolls of 61 to 100
    // raise it.
    if (u.PROFICIENCY < roll) {
        const int32_t old = u.PROFICIENCY;
        ++u.PROFICIENCY;
        CombatLog("%s proficiency raised from %d to %d.", UnitLabel(unit).c_str(), old, u.PROFICIENCY);
    }
}

void AnnounceCombatant(uint32_t unit, uint8_t announce) {
    if (!IsUnitIndexValid(unit)) return;
    UnitRecord& u = UnitTable[unit];
    if (!AnnouncedFlags[unit]) {
        // The flag is set even when no message goes out, so a silent first call also uses up the
        // announcement.
        AnnouncedFlags[unit] = 1;
        if (BattlesInProgress && IsUnitDefined(unit) && announce) {
            int verb;
            if (UnitForce(unit) == CurrentForce)
                verb = u.STATUS == StatusAttack ? 748 : 738;
            else
                verb = u.X == BattleHexX && u.Y == BattleHexY ? 747 : 739;
            LogTimedMessage(CombatText("%s %s.", UnitLabel(unit).c_str(), Text(verb)).c_str(), 0);
        }
    }
    if (!(u.CHARACTERISTICS & CharVeteran)) {
        u.CHARACTERISTICS |= CharVeteran;
        // The first combat shows what the unit is really worth.
        const int32_t t = static_cast<int32_t>(std::clamp<int64_t>(int64_t{u.PROFICIENCY} * 33 / 100, 1, 25));
        // Proficiency 60 gives t = 19, so the result lies between 41 and 79 and centres on the old
        // value.
        int64_t p = int64_t{u.PROFICIENCY} - t;
        p += RandomInRange(0, t);
        p += RandomInRange(0, t);
        u.PROFICIENCY = static_cast<int32_t>(std::clamp<int64_t>(p, 1, 100));
    }
}

bool CanUnitReact(uint32_t unit, int32_t value, uint8_t forced) {
    if (!UnitHasEquipment(unit, true)) return false;
    const UnitRecord& u = UnitTable[unit];
    const int64_t range = std::max<int32_t>(UnitFireRange(unit), 1);
    // The chance falls with distance: at range 4, distance 1 gives 75 and distance 4 gives 0.
    int64_t p = 100 - int64_t{value} * 100 / range;
    // Forcing lifts only a chance above zero, so a unit out of range still stays away; the halving
    // below comes later and still applies to a forced unit.
    if (forced && p > 0) p = 100;
    if (u.CHARACTERISTICS & CharDemoralised) p /= 2;
    if (RandomInRange(1, 100) > p) return false;
    if (!forced) {
        const int force = UnitForce(unit);
        const int64_t level = int64_t{ForceElectronicSupport[force]} + ForceCommunicationLevel[force] + UnitQualityPercent(unit);
        if (RandomInRange(1, 300) > level) return false;
    }
    // During battles a unit joins on one draw in BattleCount, which spreads units over the
    // battles.
    if (BattlesInProgress && u.STATUS != StatusAirSuperiority)
        return RandomInRange(1, std::max<int32_t>(BattleCount, 1)) == 1;
    return true;
}
