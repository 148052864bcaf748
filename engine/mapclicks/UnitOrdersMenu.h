// The unit orders menu of the map (and of the group composition screen): which orders a unit is
// offered (air missions, postures, boarding and disembarking, bridge and rail work, loss orders,
// disbanding, the reports), each for the single unit or, when units stand under it, for the
// entire group; and what each command does. The engine describes the menu and carries out the
// choice; the map view builds, tracks and destroys the menu.
#pragma once
#include <cstdint>

#include "services/MapView.h"

// The menu's command ids; a group command has an id of its own.
enum class OrdersCommand : int32_t {
    RepairRail = 1,
    DestroyBridges = 2,
    RepairBridges = 3,
    BoardTrain = 4,
    BoardAircraft = 5,
    BoardHelicopters = 6,
    BoardShip = 7,
    Disembark = 8,
    MinimizeLosses = 9,
    LimitLosses = 10,
    IgnoreLosses = 11,
    UnitReport = 12,
    FormationReport = 13,
    Recombine = 14,
    Divide = 15,
    Interdiction = 16,
    AirSuperiority = 17,
    CombatSupport = 18,
    Rest = 19,
    DigIn = 20,
    TacticalReserve = 21,
    LocalReserve = 22,
    Mobile = 23,
    GroupComposition = 24,
    Defend = 25,
    Entrench = 26,
    Fortify = 27,
    GroupDigIn = 28,
    GroupBoardTrain = 29,
    GroupBoardAircraft = 30,
    GroupBoardShip = 32,
    GroupDisembark = 33,
    GroupTacticalReserve = 34,
    GroupLocalReserve = 35,
    GroupMobile = 36,
    GroupMinimizeLosses = 37,
    GroupLimitLosses = 38,
    GroupIgnoreLosses = 39,
    Disband = 40,
    Abort = 41,
};
constexpr int32_t CommandId(OrdersCommand c) { return static_cast<int32_t>(c); }

// The menu offered for the unit; empty under the game's standard rules, which give no orders.
// fromMap adds the report items.
PopupMenu UnitOrdersMenuItems(uint32_t unit, bool fromMap);
// Carries out a command of the menu for the unit (0 and "&Abort" do nothing).
void CarryOutOrdersCommand(uint32_t unit, int32_t commandId);
// The menu shown and its choice carried out; from the map, the unit box and the unit's hex are
// drawn again afterwards, whatever was chosen.
void UnitOrdersMenu(uint32_t unit, bool fromMap);

// "Disband Unit", asked first: the unit is eliminated, its items go back to the force's pool, and
// the selection moves on to the next unit of the force on the map.
void DisbandUnit(uint32_t unit);

// The stack commands: each walks the stack of the unit's hex from its top (at most 9 units, up to
// one off the map or without equipment) and orders each unit that may take the order.
void SetStackMobile(uint32_t unit);
void SetStackLocalReserve(uint32_t unit);
void SetStackTacticalReserve(uint32_t unit);
void DigInStack(uint32_t unit);
void DisembarkStack(uint32_t unit);
