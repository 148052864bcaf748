// The combat planning screen's figures and help lines.
#include "engine/moves/CombatPlanHelp.h"

#include <cstdio>

#include "core/SettingsFile.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/combat/SupportStrength.h"
#include "engine/movement/MoveEligibility.h"
#include "engine/moves/CombatPlanning.h"
#include "state/AssaultStatus.h"
#include "state/FogOfWar.h"
#include "state/LocationText.h"
#include "state/Formations.h"
#include "state/ScenarioValues.h"
#include "state/SupportRelation.h"
#include "state/UnitClasses.h"
#include "state/UnitTable.h"

namespace {

// Turns the current plan into text: help rows for whatever lies under the cursor, and the figure
// lines of the two estimate panes. PlanHelpStart makes a fresh PlanHelpText and the Apply
// functions overwrite its rows in place; one that does not apply returns early and leaves the
// earlier text standing. All of them read the shared CombatPlanState and the unit table and assign
// to neither, so target, plan unit, stacks and support list must be collected beforehand.
// PlanFigures stands apart from the help rows and takes its sums anew on each call.
std::string Sentence(const char* name, const char* words) {
    char line[600];
    FormatClipped(line, sizeof line, "%s %s.", name, words);
    return line;
}

// Compares coordinates only. A unit on a train or aircraft can hold this target without being in
// the attack, so callers test STATUS or IsUnitAssaulting as well.
bool TargetsPlanHex(uint32_t unit) {
    const CombatPlanRecord& s = CombatPlanState;
    return UnitTable[unit].GOINGTOX == s.PlanX && UnitTable[unit].GOINGTOY == s.PlanY;
}

// The same two tests by which ClickPlanUnit lets a unit join; change both together, or the help
// offers a click that is refused.
bool CanJoinPlan(uint32_t unit) {
    const CombatPlanRecord& s = CombatPlanState;
    return CanUnitMoveTo(unit, s.PlanX, s.PlanY, 0) || CanUnitAttackHex(unit, s.PlanX, s.PlanY);
}

// The action row over one of the force's units: leave or join this attack; otherwise it stays.
void ApplyCommitmentAction(PlanHelpText& help, uint32_t unit) {
    // Commitment is tested first, as in ClickPlanUnit, because a committed unit may pass
    // CanJoinPlan too. When neither holds, the lower row keeps its earlier text, such as the
    // success estimate.
    if (IsUnitAssaulting(unit) && TargetsPlanHex(unit)) {
        help.lower = Text(TextId::LeftClickToCancelCommitmentRightClickFor);
    } else if (CanJoinPlan(unit)) {
        help.lower = Text(TextId::LeftClickToJoinThisAttackRightClick);
    }
}

// Meant for a unit whose STATUS is an attack on another hex; the stored target is printed as it
// stands, so column 12, row 34 ends the line with "12,34."
std::string AttackElsewhere(uint32_t unit) {
    char line[600];
    FormatClipped(line, sizeof line, "%s %s %d,%d.", FullUnitName(unit).c_str(), Text(TextId::WillAttackLocation),
                  UnitTable[unit].GOINGTOX, UnitTable[unit].GOINGTOY);
    return line;
}

}  // namespace

PlanHelpText PlanHelpStart() {
    PlanHelpText help;
    // Either row can come back empty: both estimates are "" while no committed unit adds strength.
    help.upper = LossesEstimateText();
    help.lower = SuccessEstimateText();
    return help;
}

void ApplyPlanButtonHelp(PlanHelpText& help, int button) {
    static const int actions[4] = {TextId::ClickHereToChangeTheUnitIconDisplay, TextId::ShowPreviousCombat,
                                   TextId::ShowNextCombat, TextId::ClickHereToExitTheCombatDialog};
    if (button < 0 || button > 3) return;
    help.hand = true;
    help.lower = Text(actions[button]);
    if (button == 0) {
        // The upper row tells the present state, the lower what a click does. RunCombatPlanning
        // sets the mode to 1 before the panel opens, which gives the strengths line.
        help.upper = UnitIconMode == 2 ? Text(TextId::UnitIconsCurrentlyShowMovementAllowances)
                                       : Text(TextId::UnitIconsCurrentlyShowAttackAndDefenseStrengths);
    }
}

void ApplyPlanTargetHelp(PlanHelpText& help, bool inside) {
    const CombatPlanRecord& s = CombatPlanState;
    const uint32_t top = HexTopUnit(s.PlanX, s.PlanY);
    // Stands before the read of UnitTable[top] below; with no equipped defender both rows stay as
    // they were.
    if (!UnitHasEquipment(top, true)) return;
    if (inside) {
        help.upper = IsHexVisibleToSide(s.PlanX, s.PlanY, CurrentForce)
                         ? Sentence(FullUnitName(top).c_str(), Text(TextId::IsDefending))
                         : Sentence(TypeNameOfUnit(top).c_str(), Text(TextId::IsDefending));
    }
    // The same condition on the second unit as in CycleTargetStack, so the offer matches what the
    // click can do. It holds for pane and margin alike.
    if (UnitHasEquipment(UnitTable[top].NextInStack, true)) {
        help.lower = Text(TextId::ClickToCycleThroughDefendingUnits);
        help.hand = true;
    }
}

void ApplyPlanLocationHelp(PlanHelpText& help, int32_t x, int32_t y) {
    // Starts empty because the pieces are appended to it. A hex description that fills the line
    // loses its tail, and the closing stop with it.
    char line[LineBytes] = "";
    char head[LineBytes];
    FormatClipped(head, sizeof head, "%s %s: ", Text(TextId::Location), FormatLocation(x, y).c_str());
    AppendClipped(line, head);
    AppendClipped(line, DescribeHex(x, y).c_str());
    AppendClipped(line, ".");
    help.upper = line;
}

void ApplyPlanCooperationHelp(PlanHelpText& help, uint32_t unit) {
    if (!UnitHasEquipment(unit, true) || UnitForce(unit) != CurrentForce) return;
    static const int relations[3] = {TextId::CanCooperateFreelyInTheAttack,
                                     TextId::IsCapableOfLimitedCooperationInTheAttack,
                                     TextId::CanCooperatePoorlyInTheAttack};
    // Measured against the plan unit, which a left click on another unit replaces, so the same
    // marker can read differently afterwards.
    int relation = SupportRelation(unit, CombatPlanState.PlanUnit);
    // Keeps the index inside the table: a relation of -1 or 3 reads as poor cooperation.
    if (relation < 0 || relation > 2) relation = 2;
    help.upper = Sentence(DisplayName(UnitTable[unit].NAME).c_str(), Text(relations[relation]));
}

void ApplyPlanNeighbourUnitHelp(PlanHelpText& help, uint32_t unit) {
    if (!UnitHasEquipment(unit, true)) return;
    help.hand = true;
    const UnitRecord& u = UnitTable[unit];
    if (UnitForce(unit) != CurrentForce) {
        // An enemy is named only while its hex is in sight; it has no action to offer.
        help.upper = IsHexVisibleToSide(u.X, u.Y, CurrentForce)
                         ? Sentence(FullUnitName(unit).c_str(), Text(TextId::IsAnEnemyUnit))
                         : TypeNameOfUnit(unit).c_str() + std::string(".");
        return;
    }
    const std::string name = FullUnitName(unit).c_str();
    // An attacking unit is told as committed here or elsewhere, never as ready. One bound
    // elsewhere can still get the offer to join below, since that depends on CanJoinPlan alone.
    if (u.STATUS == StatusAttack) {
        help.upper = TargetsPlanHex(unit) ? Sentence(name.c_str(), Text(TextId::IsCommittedToThisAttack))
                                          : AttackElsewhere(unit);
    } else if (u.STATUS == StatusLimitedAttack) {
        help.upper =
            TargetsPlanHex(unit) ? Sentence(name.c_str(), Text(TextId::WillMakeALimitedAttack)) : AttackElsewhere(unit);
    } else {
        help.upper =
            Sentence(name.c_str(), CanJoinPlan(unit) ? Text(TextId::IsReadyForOrders) : Text(TextId::CanNotAttack));
    }
    ApplyCommitmentAction(help, unit);
}

void ApplyPlanSupportUnitHelp(PlanHelpText& help, uint32_t unit) {
    if (!UnitHasEquipment(unit, true)) return;
    const CombatPlanRecord& s = CombatPlanState;
    const UnitRecord& u = UnitTable[unit];
    // The first match wins, so commitment to this hex hides the support wording. A unit attacking
    // another hex falls through to the last two. The unit must be a plain index: a crossed-out
    // list entry needs its minus sign removed before the call.
    const int words = u.STATUS == StatusAttack && TargetsPlanHex(unit)          ? TextId::IsCommittedToThisAttack
                      : u.STATUS == StatusLimitedAttack && TargetsPlanHex(unit) ? TextId::WillMakeALimitedAttack
                      : IsSupportAllowed(1, unit, s.PlanX, s.PlanY)             ? TextId::CanSupportThisAttack
                                                                                : TextId::IsAvailable;
    help.upper = Sentence(FullUnitName(unit).c_str(), Text(words));
    help.hand = true;
    ApplyCommitmentAction(help, unit);
}

void ApplyPlanTimeHelp(PlanHelpText& help) {
    const int32_t boxes = CombatPlanState.TimeBoxes;
    if (boxes == 0) return;
    // The piece after the count carries the figure's last digit, the one before the "%" ("0% of
    // our turn ...": 3 boxes read 30%). Whatever a translation puts before that digit in its first
    // word (a quote, a mark, digits of its own) goes before the whole figure, so that the figure is
    // never split.
    const char* rest = Text(TextId::TurnExpendedAfterAttack);
    // Stays 0 when the first word has no digit right before a "%"; the whole piece then follows
    // the count.
    size_t digit = 0;
    for (size_t i = 0; rest[i] && rest[i] != ' '; ++i)
        if (rest[i] >= '0' && rest[i] <= '9' && rest[i + 1] == '%') {
            digit = i;
            break;
        }
    // With the piece "~0% of our turn" the digit is at 1, so 3 boxes give "~", "3", "0% of our
    // turn", which reads "~30% of our turn"; 10 boxes read "~100%".
    help.upper = FormatText("%s%.*s%d%s", Text(TextId::AtLeast), static_cast<int>(digit), rest, boxes, rest + digit);
    help.lower = Text(TextId::TimeExpenditureIsBasedOnOriginallyExpendedMovement);
}

PlanFigureLines PlanFigures() {
    const CombatPlanRecord& s = CombatPlanState;
    PlanFigureLines f;
    char line[160];
    // The sums are taken one after the other: each may draw, and a call's arguments come in no set order.
    const int32_t ourAttack = AttackerStrengthSum(true, 1);
    // The support list is added for kind 1 only, so this second figure comes from the committed
    // units alone; the supporters' share is already in the first.
    const int32_t ourSupport = AttackerStrengthSum(true, 0);
    FormatClipped(line, sizeof line, "%s %d+%d", Text(TextId::OurAttack), ourAttack, ourSupport);
    f.ourAttack = line;
    FormatClipped(line, sizeof line, "%s %d", Text(TextId::OurDefense), AttackerStrengthSum(false, 4));
    f.ourDefense = line;
    // Leaves before the enemy sums are taken: they would come back as 0 and read like a real
    // figure.
    if (!IsHexVisibleToSide(s.PlanX, s.PlanY, CurrentForce)) {
        FormatClipped(line, sizeof line, "%s %s", Text(TextId::EnemyAttack), Text(TextId::Unknown));
        f.enemyAttack = line;
        FormatClipped(line, sizeof line, "%s %s", Text(TextId::EnemyDefense), Text(TextId::Unknown));
        f.enemyDefense = line;
        return f;
    }
    const int32_t enemyAttack = TargetStrengthSum(1);
    const int32_t enemySupport = TargetStrengthSum(0);
    FormatClipped(line, sizeof line, "%s %d+%d?", Text(TextId::EnemyAttack), enemyAttack, enemySupport);
    f.enemyAttack = line;
    FormatClipped(line, sizeof line, "%s %d?", Text(TextId::EnemyDefense), TargetDefenseSum());
    f.enemyDefense = line;
    return f;
}
