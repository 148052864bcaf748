// Combat planning: the rules behind the planning screen, on which the moving force assembles one
// attack on one hex. Committing a unit to an attack and releasing it, who may support the attack,
// the strength sums and the estimates shown, the share of the turn the attacks use, stepping to
// the next or previous planned attack, and the cases that open no screen (an air unit is put on
// combat support first; a unit that can overrun the hex moves in at once).
#pragma once
#include <cstdint>

constexpr int PlanSupportSlots = 27;
constexpr int PlanNeighbourSlots = 6;

struct PlanNeighbourHex {
    int32_t x;  // 999: no hex on the map in this slot
    int32_t y;
    int32_t spare;
};

// The one planning state (one screen at a time; a planning screen opened from inside another
// shares it). The screen keeps its own layout.
struct CombatPlanRecord {
    int32_t PlanX;
    int32_t PlanY;
    uint32_t PlanUnit;  // the unit opened for, then each unit a click commits or releases
    // Slots 0 north, 1 north-east, 2 south-east, 3 south, 4 south-west, 5 north-west.
    PlanNeighbourHex NeighbourHexes[PlanNeighbourSlots];
    uint32_t NeighbourStacks[PlanNeighbourSlots][9];  // top first, 4000 empty
    // Support candidates; -u shows unit u crossed out (it could attack but not support); 4000 empty.
    int32_t SupportList[PlanSupportSlots];
    int32_t SupportCount;
    int32_t TimeUsedElsewhere;  // tenths of the turn spent by assaults on other hexes
    int32_t TimeBoxes;          // 1..10
};
extern CombatPlanRecord CombatPlanState;

// Commits the unit to an attack on (x, y); kind 10 attack, 11 limited attack. Units on trains or
// aircraft take only the target; units on ships land with half a fresh allowance.
void AssignUnitToAttack(uint32_t unit, int32_t x, int32_t y, uint32_t kind);
// Releases the unit from its attack: air units go back to combat support, a ground unit on open
// water without a road back aboard its ships, every other unit becomes mobile.
void CancelUnitAttack(uint32_t unit);
// A ground unit standing on deep water without a passable road: it can only be aboard its ships.
bool IsGroundUnitAtSea(uint32_t unit);
// On the map with items, assaulting, and its target is not (x, y).
bool IsCommittedElsewhere(uint32_t unit, int32_t x, int32_t y);
// (CanSupportAttackOnHex is a game-state rule: state/AttackSupport.h.)

// Opens planning of the attack on (x, y) for the unit (firstOpen 1 from every outside caller).
// An air unit or attack helicopter is put on combat support (STATUS 5) first; a unit that can
// overrun the hex moves in at once without a screen and the step's result is answered. The
// screen's next and previous buttons step through the force's planned attacks. Answers 0 otherwise.
int32_t RunCombatPlanning(uint32_t unit, int32_t x, int32_t y, int32_t firstOpen);

// The six neighbours of the plan hex into their slots (x = 999 off the map) and their stacks.
void CollectNeighbourHexes();
// The stack of a neighbour slot, top first, at most 9 units; empty when the slot has no hex or its
// top unit is not a unit on the map with items.
void CollectNeighbourStack(int slot);
// The support list anew (rebuild true): crossed-out units that could attack but not support, then
// ground and naval support, then air support, at most 27 entries.
void BuildSupportList(bool rebuild);
// Strength of the units of the neighbour stacks committed to the plan hex (kind as in
// DisplayedUnitStrength; a limited attack counts half); with withSupport and kind 1 the support
// list adds its units (in full when their own assault on the hex is blocked, else half).
int32_t AttackerStrengthSum(bool withSupport, int kind);
// The plan hex's stack strength of the kind; 0 when the hex is not seen by the current force.
int32_t TargetStrengthSum(int kind);
int32_t TargetDefenseSum();
// The two estimate lines of the planning screen; "" when nothing is committed.
const char* SuccessEstimateText();
const char* LossesEstimateText();
// The same lines from the sums: the attack with support against the defence, and our defence
// against the enemy's attack; committed is the attack (defence) of the committed units alone.
const char* SuccessEstimateFor(int32_t committed, int32_t attackWithSupport, int32_t defense);
const char* LossesEstimateFor(int32_t ourDefense, int32_t enemyAttack);
// TimeUsedElsewhere and TimeBoxes from the assaults as they stand.
void UpdateTimeExpended();
// The unit with the next (previous) planned attack of the unit's force, by target column then
// row, wrapping round; -1 when the force has none.
int32_t NextAttackUnit(uint32_t unit);
int32_t PreviousAttackUnit(uint32_t unit);
// A click on one of the force's units in a neighbour stack (fromSupportList false) or in the
// support list: a unit attacking the plan hex leaves the attack, one that can move into or attack
// the hex joins it, any other unit is told it can not attack (a neighbour only). A left click
// commits or releases the unit itself and makes it the plan unit; a right click asks the move and
// attack menu and orders or cancels by the choice. The neighbour stacks, the support list and the
// time boxes are then taken anew. Answers 1 joined, -1 left, 2 refused, 0 nothing done.
int32_t ClickPlanUnit(uint32_t unit, bool rightClick, bool fromSupportList);
void JoinAttackFromPlan(uint32_t unit, bool rightClick);
void LeaveAttackFromPlan(uint32_t unit, bool rightClick);
// The "No Attack" box for a unit that can neither move into nor attack the plan hex.
void ShowCannotAttack(uint32_t unit);
// Sends the plan hex's top unit to the bottom of its stack when there is a stack to cycle; true
// when it did.
bool CycleTargetStack();
