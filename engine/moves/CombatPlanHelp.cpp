// The combat planning screen's figures and help lines.
#include "engine/moves/CombatPlanHelp.h"

#include <cstdio>

#include "core/SettingsFile.h"
#include "core/TextHelpers.h"
#include "engine/combat/SupportStrength.h"
#include "engine/movement/MoveEligibility.h"
#include "engine/moves/CombatPlanning.h"
#include "state/AssaultStatus.h"
#include "state/FogOfWar.h"
#include "state/Formations.h"
#include "state/ScenarioValues.h"
#include "state/SupportRelation.h"
#include "state/UnitClasses.h"
#include "state/UnitTable.h"

namespace {

std::string Sentence(const char* name, const char* words) {
    char line[600];
    std::snprintf(line, sizeof line, "%s %s.", name, words);
    return line;
}

bool TargetsPlanHex(uint32_t unit) {
    const CombatPlanRecord& s = CombatPlanState;
    return UnitTable[unit].GOINGTOX == s.PlanX && UnitTable[unit].GOINGTOY == s.PlanY;
}

bool CanJoinPlan(uint32_t unit) {
    const CombatPlanRecord& s = CombatPlanState;
    return CanUnitMoveTo(unit, s.PlanX, s.PlanY, 0) || CanUnitAttackHex(unit, s.PlanX, s.PlanY);
}

// The action row over one of the force's units: leave or join this attack; otherwise it stays.
void ApplyCommitmentAction(PlanHelpText& help, uint32_t unit) {
    if (IsUnitAssaulting(unit) && TargetsPlanHex(unit)) {
        help.lower = "Left click to cancel commitment. Right click for options.";
    } else if (CanJoinPlan(unit)) {
        help.lower = "Left click to join this attack. Right click for options.";
    }
}

std::string AttackElsewhere(uint32_t unit) {
    char line[600];
    std::snprintf(line, sizeof line, "%s %s %d,%d.", FullUnitName(unit).c_str(), "will attack location",
                  UnitTable[unit].GOINGTOX, UnitTable[unit].GOINGTOY);
    return line;
}

}  // namespace

PlanHelpText PlanHelpStart() {
    PlanHelpText help;
    help.upper = LossesEstimateText();
    help.lower = SuccessEstimateText();
    return help;
}

void ApplyPlanButtonHelp(PlanHelpText& help, int button) {
    static const char* const actions[4] = {"Click here to change the unit icon display.", "Show previous combat",
                                           "Show next combat", "Click here to exit the combat dialog."};
    if (button < 0 || button > 3) return;
    help.hand = true;
    help.lower = actions[button];
    if (button == 0) {
        help.upper = UnitIconMode == 2 ? "Unit icons currently show movement allowances."
                                       : "Unit icons currently show attack and defense strengths.";
    }
}

void ApplyPlanTargetHelp(PlanHelpText& help, bool inside) {
    const CombatPlanRecord& s = CombatPlanState;
    const uint32_t top = HexTopUnit(s.PlanX, s.PlanY);
    if (!UnitHasEquipment(top, true)) return;
    if (inside) {
        help.upper = IsHexVisibleToSide(s.PlanX, s.PlanY, CurrentForce)
                         ? Sentence(FullUnitName(top).c_str(), "is defending")
                         : Sentence(TypeNameOfUnit(top).c_str(), "is defending");
    }
    if (UnitHasEquipment(UnitTable[top].NextInStack, true)) {
        help.lower = "Click to cycle through defending units.";
        help.hand = true;
    }
}

void ApplyPlanCooperationHelp(PlanHelpText& help, uint32_t unit) {
    if (!UnitHasEquipment(unit, true) || UnitForce(unit) != CurrentForce) return;
    static const char* const relations[3] = {"can cooperate freely in the attack",
                                             "is capable of limited cooperation in the attack",
                                             "can cooperate poorly in the attack"};
    int relation = SupportRelation(unit, CombatPlanState.PlanUnit);
    if (relation < 0 || relation > 2) relation = 2;
    help.upper = Sentence(DisplayName(UnitTable[unit].NAME).c_str(), relations[relation]);
}

void ApplyPlanNeighbourUnitHelp(PlanHelpText& help, uint32_t unit) {
    if (!UnitHasEquipment(unit, true)) return;
    help.hand = true;
    const UnitRecord& u = UnitTable[unit];
    if (UnitForce(unit) != CurrentForce) {
        // An enemy is named only while its hex is in sight; it has no action to offer.
        help.upper = IsHexVisibleToSide(u.X, u.Y, CurrentForce)
                         ? Sentence(FullUnitName(unit).c_str(), "is an enemy unit")
                         : TypeNameOfUnit(unit).c_str() + std::string(".");
        return;
    }
    const std::string name = FullUnitName(unit).c_str();
    if (u.STATUS == StatusAttack) {
        help.upper =
            TargetsPlanHex(unit) ? Sentence(name.c_str(), "is committed to this attack") : AttackElsewhere(unit);
    } else if (u.STATUS == StatusLimitedAttack) {
        help.upper =
            TargetsPlanHex(unit) ? Sentence(name.c_str(), "will make a limited attack") : AttackElsewhere(unit);
    } else {
        help.upper = Sentence(name.c_str(), CanJoinPlan(unit) ? "is ready for orders" : "can not attack");
    }
    ApplyCommitmentAction(help, unit);
}

void ApplyPlanSupportUnitHelp(PlanHelpText& help, uint32_t unit) {
    if (!UnitHasEquipment(unit, true)) return;
    const CombatPlanRecord& s = CombatPlanState;
    const UnitRecord& u = UnitTable[unit];
    const char* words = u.STATUS == StatusAttack && TargetsPlanHex(unit)          ? "is committed to this attack"
                        : u.STATUS == StatusLimitedAttack && TargetsPlanHex(unit) ? "will make a limited attack"
                        : IsSupportAllowed(1, unit, s.PlanX, s.PlanY)             ? "can support this attack"
                                                                                  : "is available";
    help.upper = Sentence(FullUnitName(unit).c_str(), words);
    help.hand = true;
    ApplyCommitmentAction(help, unit);
}

void ApplyPlanTimeHelp(PlanHelpText& help) {
    const int32_t boxes = CombatPlanState.TimeBoxes;
    if (boxes == 0) return;
    char line[160];
    std::snprintf(line, sizeof line, "%s%d%s", "At least ", boxes,
                  "0% of our turn will be expended after this attack.");
    help.upper = line;
    help.lower = "Time expenditure is based on originally expended movement.";
}

PlanFigureLines PlanFigures() {
    const CombatPlanRecord& s = CombatPlanState;
    PlanFigureLines f;
    char line[160];
    std::snprintf(line, sizeof line, "%s %d+%d", "Our Attack:", AttackerStrengthSum(true, 1),
                  AttackerStrengthSum(true, 0));
    f.ourAttack = line;
    std::snprintf(line, sizeof line, "%s %d", "Our Defense:", AttackerStrengthSum(false, 4));
    f.ourDefense = line;
    if (!IsHexVisibleToSide(s.PlanX, s.PlanY, CurrentForce)) {
        f.enemyAttack = "Enemy Attack: Unknown";
        f.enemyDefense = "Enemy Defense: Unknown";
        return f;
    }
    std::snprintf(line, sizeof line, "%s %d+%d?", "Enemy Attack:", TargetStrengthSum(1), TargetStrengthSum(0));
    f.enemyAttack = line;
    std::snprintf(line, sizeof line, "%s %d?", "Enemy Defense:", TargetDefenseSum());
    f.enemyDefense = line;
    return f;
}
