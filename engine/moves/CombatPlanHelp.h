// What the combat planning screen says: the figures of its two estimate panes and the help lines
// over its pieces. The screen starts from PlanHelpStart() on every mouse move and applies the
// rules of the pieces under the cursor in this order (later ones overwrite earlier ones): buttons,
// target, cooperation markers, neighbour icons, neighbour hexes, support icons, time area.
#pragma once
#include <cstdint>
#include <string>

struct PlanHelpText {
    std::string upper;  // the description row
    std::string lower;  // the action row
    bool hand = false;  // the pointing cursor
};

// The estimates: the losses on the upper row, the chance of success on the lower.
PlanHelpText PlanHelpStart();
// Button 0 switches the unit icons, 1 and 2 step to the previous and next attack, 3 exits.
void ApplyPlanButtonHelp(PlanHelpText& help, int button);
// Over the target pane (inside true) or its 40-pixel margin: the pane names the defending top
// unit (its type only when the hex is out of sight); either offers to cycle the defenders when
// the hex holds a second one. The margin's location line is ApplyPlanLocationHelp's.
void ApplyPlanTargetHelp(PlanHelpText& help, bool inside);
// Over the target's margin or a neighbour hex: "Location x,y: " and what the hex holds, then ".",
// cut to a help line's 131 characters.
void ApplyPlanLocationHelp(PlanHelpText& help, int32_t x, int32_t y);
// Over the cooperation marker of one of the force's units in a neighbour stack: how well it
// cooperates with the plan unit.
void ApplyPlanCooperationHelp(PlanHelpText& help, uint32_t unit);
// Over a unit's icon in a neighbour stack (whose hex is known to the force): an enemy is named
// when its hex is in sight; one of the force's units tells its part in this or another attack, or
// whether it is ready for orders; the action row offers to join or leave this attack.
void ApplyPlanNeighbourUnitHelp(PlanHelpText& help, uint32_t unit);
// Over a support icon: committed, a limited attack, able to support, or only available.
void ApplyPlanSupportUnitHelp(PlanHelpText& help, uint32_t unit);
// Over the time area: "At least <boxes>0% of our turn ...".
void ApplyPlanTimeHelp(PlanHelpText& help);

// The two estimate panes: "Our Attack: a+b", "Our Defense: d", and the enemy's sums followed by
// "?", or "Unknown" for both while the target hex is out of sight.
struct PlanFigureLines {
    std::string ourAttack, ourDefense, enemyAttack, enemyDefense;
};
PlanFigureLines PlanFigures();
