// The unit orders menu: its items, its commands, disbanding and the stack commands.
#include "engine/mapclicks/UnitOrdersMenu.h"

#include <cstdio>
#include <string>
#include <vector>

#include "core/IntegerRange.h"
#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/combat/CombatInventory.h"
#include "engine/combat/MapDamage.h"
#include "engine/mapclicks/MapClicks.h"
#include "engine/moves/AirmobileBoarding.h"
#include "engine/moves/ContactEvaporation.h"
#include "engine/moves/DivideRecombine.h"
#include "engine/moves/HexUnit.h"
#include "engine/moves/SelectionOnMap.h"
#include "engine/moves/UnitOnMap.h"
#include "services/MapView.h"
#include "services/Reports.h"
#include "services/Widgets.h"
#include "state/AirmobileLift.h"
#include "state/Deployment.h"
#include "state/DigIn.h"
#include "state/Entrenchment.h"
#include "state/EquipmentTable.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/PlaybackLog.h"
#include "state/ReplacementPool.h"
#include "state/UnitActions.h"
#include "state/UnitClasses.h"
#include "state/UnitMovement.h"
#include "state/UnitStacks.h"
#include "state/UnitStrength.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"

namespace {

// The three mission marks exclude one another: SetAirMission clears them together before it sets
// one.
constexpr uint32_t AirMissionMarks = CharPostureInterdiction | CharPostureSuperiority | CharPostureSupport;
constexpr uint8_t DisbandSoundClass = 99;

// The air and naval types (40..48, 65..77), which take no ground posture or stack order.
bool IsAirOrNavalType(uint32_t unit) {
    const int t = UnitType(unit);
    return (t >= TypeAir && t <= TypeNavalBomber) || (t >= TypeNavalTaskForce && t <= TypeCarrierNaval);
}

// Looks at the authorised number (MAX) and not at what is present, so a unit whose slots have run
// empty still passes as long as one slot has an allowance.
bool HasAuthorisedItems(uint32_t unit) {
    for (const EquipmentSlot& s : UnitTable[unit].EQUIPMENT)
        if (s.MAX != 0) return true;
    return false;
}

// A group choice is offered when the unit directly under this one stands on the map with items.
bool GroupOffered(uint32_t unit) { return UnitHasEquipment(UnitTable[unit].NextInStack, true); }

// The callers say whether an item is enabled, the menu stores whether it is greyed, hence the
// inversion.
PopupMenuItem Plain(int32_t id, const char* text, bool enabled, bool checked = false) {
    PopupMenuItem item;
    item.id = id;
    item.text = text;
    item.greyed = !enabled;
    item.checked = checked;
    return item;
}

// The single unit's item, or its submenu of "Single unit" and "Entire group" when a group is
// offered and the order has a group form.
PopupMenuItem Choice(int32_t single, int32_t group, const char* text, bool enabled, bool checked, bool offered) {
    PopupMenuItem item = Plain(single, text, enabled, checked);
    // A group id of 0 means that the order has no group form; the plain item then carries the
    // single unit's command.
    if (group == 0 || !offered) return item;
    // With a submenu the parent carries no command of its own: its id becomes 0, which
    // CarryOutOrdersCommand ignores, and the two children hold the real ids. The parent keeps its
    // grey state and check mark, while the children are always enabled.
    item.id = 0;
    item.submenu.push_back(Plain(single, Text(TextId::SingleUnit), true));
    item.submenu.push_back(Plain(group, Text(TextId::EntireGroup), true));
    return item;
}

// The three missions need a unit on the map that can take orders, and each adds its own test of
// ability; the check mark follows STATUS. Rest is judged separately and does not ask
// CanTakeOrders.
void AppendAirItems(std::vector<PopupMenuItem>& items, uint32_t unit) {
    const UnitRecord& u = UnitTable[unit];
    const bool ordered = IsUnitOnMap(unit) && CanTakeOrders(unit);
    const bool strikes =
        (CanFlyInterdiction(unit) || IsAirUnitReady(unit, NoHex, NoHex) || IsAttackHelicopter(unit)) && ordered;
    // The formation's state word gives the air units their orders: active this turn.
    const FormationRecord* f = Formation(UnitForce(unit), FormationOfUnit(unit));
    // In the game, rest needs the formation to be active; in the other modes being on the map is
    // enough. The null test covers a unit whose formation has no record.
    const bool restAllowed = IsUnitOnMap(unit) && ((f && f->activationState == 1) || AppMode != ModeGame);
    items.push_back(Plain(CommandId(OrdersCommand::AirSuperiority), Text(TextId::MissionAirSuperiority), CanFlyAirSuperiority(unit) && ordered,
                          u.STATUS == StatusAirSuperiority));
    items.push_back(Plain(CommandId(OrdersCommand::Interdiction), Text(TextId::MissionInterdiction), strikes, u.STATUS == StatusInterdiction));
    items.push_back(Plain(CommandId(OrdersCommand::CombatSupport), Text(TextId::MissionCombatSupport), strikes, u.STATUS == StatusCombatSupport));
    items.push_back(Plain(CommandId(OrdersCommand::Rest), Text(TextId::MissionRest), restAllowed, u.STATUS == StatusRest));
}

// Turns the items of the divide and recombine rules into menu items. Their ids pass through
// unchanged, so they must be ids that CarryOutOrdersCommand handles.
void AppendDivideRecombine(std::vector<PopupMenuItem>& items, uint32_t unit) {
    std::vector<OrdersMenuItem> found;
    AppendDivideRecombineItems(found, unit);
    for (const OrdersMenuItem& i : found) items.push_back(Plain(i.id, i.text.c_str(), i.enabled));
}

// Every order is listed whether or not it is possible now; those that are not are greyed. The
// group submenus depend on the offered flag alone, so a greyed order can still carry one.
void AppendGameGroundItems(std::vector<PopupMenuItem>& items, uint32_t unit, bool offered) {
    const UnitRecord& u = UnitTable[unit];
    // The in-supply mark: a unit cut off from supply cannot be sent home.
    items.push_back(Plain(CommandId(OrdersCommand::Disband), Text(TextId::DisbandUnitItem), (u.CHARACTERISTICS & CharInSupply) && IsUnitOnMap(unit)));
    AppendDivideRecombine(items, unit);
    items.push_back(Choice(CommandId(OrdersCommand::BoardTrain), CommandId(OrdersCommand::GroupBoardTrain), Text(TextId::BoardTrain), CanBoardTrain(unit), false, offered));
    items.push_back(
        Choice(CommandId(OrdersCommand::BoardAircraft), CommandId(OrdersCommand::GroupBoardAircraft), Text(TextId::BoardAircraft), CanBoardAircraft(unit), false, offered));
    items.push_back(Plain(CommandId(OrdersCommand::BoardHelicopters), Text(TextId::BoardHelicopters), CanBoardAirmobileLift(unit)));
    items.push_back(Choice(CommandId(OrdersCommand::BoardShip), CommandId(OrdersCommand::GroupBoardShip), Text(TextId::BoardShip), CanBoardShip(unit), false, offered));
    // A unit under airmobile lift gets no group form of Disembark: the group id becomes 0, and
    // Choice then makes a plain item.
    const bool lifted = u.STATUS == StatusEmbarkedAirmobile;
    // A headquarters under airmobile lift may not disembark on a hex that its own force does not
    // own, even when CanUnitDisembark allows it.
    const bool headquartersAbroad = IsHeadquarters(unit) && lifted && HexOwner(u.X, u.Y) != UnitForce(unit);
    items.push_back(Choice(CommandId(OrdersCommand::Disembark), lifted ? 0 : CommandId(OrdersCommand::GroupDisembark), Text(TextId::Disembark),
                           CanUnitDisembark(unit) && !headquartersAbroad, false, offered));
    items.push_back(Plain(CommandId(OrdersCommand::RepairRail), Text(TextId::RepairRailroad), TryRepairRail(unit, true)));
    items.push_back(Plain(CommandId(OrdersCommand::DestroyBridges), Text(TextId::DestroyBridges), CanDestroyBridges(unit)));
    items.push_back(Plain(CommandId(OrdersCommand::RepairBridges), Text(TextId::RepairBridges), TryRepairBridge(unit, true)));
    // DigInStack repeats most of these tests for each unit, because this item is judged for the
    // one unit the menu belongs to. A change to the rule here has to be weighed there as well.
    const bool digIn = u.STATUS != StatusFortified && u.MovementLeft > 0 && !IsUnitHeldEmbarked(unit) &&
                       CanTakeOrders(unit) && !IsHelicopterUnit(unit);
    items.push_back(Choice(CommandId(OrdersCommand::DigIn), CommandId(OrdersCommand::GroupDigIn), Text(TextId::DeployDigIn), digIn, false, offered));
}

void AppendReserveItems(std::vector<PopupMenuItem>& items, uint32_t unit, bool offered) {
    const uint32_t status = UnitTable[unit].STATUS;
    const bool ordered = !IsUnitHeldEmbarked(unit) && CanTakeOrders(unit);
    // The group form is held back when this unit cannot take the order, so a greyed reserve item
    // has no submenu, unlike the boarding items.
    const bool groups = ordered && offered;
    items.push_back(Choice(CommandId(OrdersCommand::LocalReserve), CommandId(OrdersCommand::GroupLocalReserve), Text(TextId::DeployLocalReserve), ordered,
                           status == StatusLocalReserve, groups));
    items.push_back(Choice(CommandId(OrdersCommand::TacticalReserve), CommandId(OrdersCommand::GroupTacticalReserve), Text(TextId::DeployTacticalReserve), ordered,
                           status == StatusTacticalReserve, groups));
    items.push_back(
        Choice(CommandId(OrdersCommand::Mobile), CommandId(OrdersCommand::GroupMobile), Text(TextId::DeployMobile), ordered, status == StatusMobile, groups));
}

void AppendLossItems(std::vector<PopupMenuItem>& items, uint32_t unit, bool offered) {
    // EMPHASIS is 0 for minimize, 1 for limit and 2 for ignore losses, the same numbers that
    // CarryOutOrdersCommand works out from the command ids. These orders are always enabled.
    const uint32_t emphasis = UnitTable[unit].EMPHASIS;
    items.push_back(Choice(CommandId(OrdersCommand::MinimizeLosses), CommandId(OrdersCommand::GroupMinimizeLosses), Text(TextId::OrdersMinimizeLosses), true,
                           emphasis == 0, offered));
    items.push_back(
        Choice(CommandId(OrdersCommand::LimitLosses), CommandId(OrdersCommand::GroupLimitLosses), Text(TextId::OrdersLimitLosses), true, emphasis == 1, offered));
    items.push_back(
        Choice(CommandId(OrdersCommand::IgnoreLosses), CommandId(OrdersCommand::GroupIgnoreLosses), Text(TextId::OrdersIgnoreLosses), true, emphasis == 2, offered));
}

// Status and mark are changed together so that they agree. The other bits of CHARACTERISTICS are
// kept; Rest passes a mark of 0, which leaves no mission mark set.
void SetAirMission(UnitRecord& u, uint32_t status, uint32_t mark) {
    u.STATUS = status;
    u.CHARACTERISTICS = (u.CHARACTERISTICS & ~AirMissionMarks) | mark;
}

// The unit's stack from the top of its hex while the units stand on the map with items; empty
// unless the unit itself does.
int StackFromTop(uint32_t unit, uint32_t units[StackLimit]) {
    if (!UnitHasEquipment(unit, true)) return 0;
    // The walk starts from the unit that ResolveHexUnit gives, not from the unit passed in, so a
    // group order given to a unit lower down also reaches those above it.
    uint32_t at = ResolveHexUnit(unit);
    int n = 0;
    // Stops at StackLimit, the size of the caller's array, and at the first unit that is off the
    // map or without items; units below such a unit are left out.
    while (n < StackLimit && UnitHasEquipment(at, true)) {
        units[n++] = at;
        at = UnitTable[at].NextInStack;
    }
    return n;
}

void SetStackReserve(uint32_t unit, uint32_t status) {
    uint32_t units[StackLimit];
    const int n = StackFromTop(unit, units);
    for (int i = 0; i < n; ++i) {
        const uint32_t s = units[i];
        // The group order skips units one by one, so one embarked or inactive unit does not stop
        // the rest of the stack. The single commands write STATUS without these tests and rely on
        // the menu having greyed the item.
        if (IsUnitHeldEmbarked(s) || !CanTakeOrders(s) || !HasAuthorisedItems(s) || IsAirOrNavalType(s)) continue;
        UnitTable[s].STATUS = status;
    }
}

// NAME is a fixed array and need not end in a zero. The length is counted with the array's size as
// the limit, tested before each byte is read, and passed as the precision so that the format stops
// there too.
FixedText<64> UnitNameText(uint32_t unit) {
    FixedText<64> out;
    const char* name = UnitTable[unit].NAME;
    size_t n = 0;
    while (n < sizeof UnitTable[unit].NAME && name[n]) ++n;
    FormatClipped(out.text, sizeof out.text, "%.*s", static_cast<int>(n), name);
    return out;
}

void MoveSelectionOn() {
    // When no further friendly unit is found the index is invalid and the selection stays as it
    // was.
    const uint32_t next = NextFriendlyUnitOrEnd();
    if (IsUnitIndexValid(next)) SelectUnit(next, true);
}

}  // namespace

PopupMenu UnitOrdersMenuItems(uint32_t unit, bool fromMap) {
    PopupMenu menu;
    // An empty menu is the answer under the standard rules and for an invalid index, before the
    // unit's record is read.
    if (StandardRules || !IsUnitIndexValid(unit)) return menu;
    auto& items = menu.items;
    const bool offered = GroupOffered(unit);
    // An attack helicopter flies missions like an aircraft and takes no ground orders.
    if (IsUnitDefined(unit) && (IsAirUnit(unit) || IsAttackHelicopter(unit))) {
        AppendAirItems(items, unit);
    } else if (IsGroundUnit(unit)) {
        // Outside the game and the deployment editor a ground unit gets neither block, only the
        // reserve and loss items below.
        if (AppMode == ModeGame) {
            AppendGameGroundItems(items, unit, offered);
        } else if (AppMode == ModeDeploymentEditor) {
            const uint32_t status = UnitTable[unit].STATUS;
            AppendDivideRecombine(items, unit);
            items.push_back(Plain(CommandId(OrdersCommand::Defend), Text(TextId::DeployDefend), true, status == StatusDefending));
            items.push_back(Plain(CommandId(OrdersCommand::Entrench), Text(TextId::DeployEntrench), true, status == StatusEntrenched));
            items.push_back(Plain(CommandId(OrdersCommand::Fortify), Text(TextId::DeployFortify), true, status == StatusFortified));
        }
        // Shared by all modes, but for ground units only. A unit that is neither a ground unit nor
        // a flyer passes both branches and starts at the loss items.
        AppendReserveItems(items, unit, offered);
    }
    AppendLossItems(items, unit, offered);
    // The reports are offered only when the menu was opened from the map. ClickGroupUnit passes
    // false, so the group composition screen's menu does not offer to open that screen again.
    if (fromMap) {
        items.push_back(Plain(CommandId(OrdersCommand::UnitReport), Text(TextId::ShowUnitReport), true));
        items.push_back(Plain(CommandId(OrdersCommand::FormationReport), Text(TextId::ShowFormationReport), true));
        // Greyed for a unit with no usable unit directly beneath it.
        items.push_back(Plain(CommandId(OrdersCommand::GroupComposition), Text(TextId::ShowGroupComposition), offered));
    }
    PopupMenuItem separator;
    separator.separator = true;
    items.push_back(separator);
    items.push_back(Plain(CommandId(OrdersCommand::Abort), Text(TextId::AndAbort), true));
    return menu;
}

// Carries out one command id without repeating the tests that greyed the menu items, though some
// of the called functions make tests of their own. A caller that does not come from the menu must
// check first.
void CarryOutOrdersCommand(uint32_t unit, int32_t commandId) {
    if (!IsUnitIndexValid(unit)) return;
    UnitRecord& u = UnitTable[unit];
    switch (commandId) {
    case CommandId(OrdersCommand::RepairRail):
        if (TryRepairRail(unit, false)) RepairRailAtHex(u.Y, u.X, true);
        break;
    case CommandId(OrdersCommand::DestroyBridges): DamageHex(u.X, u.Y); break;
    case CommandId(OrdersCommand::RepairBridges):
        if (TryRepairBridge(unit, false)) RepairRailHex(u.Y, u.X, true);
        break;
    case CommandId(OrdersCommand::BoardTrain): BoardTrain(unit); break;
    case CommandId(OrdersCommand::BoardAircraft): BoardAircraft(unit); break;
    case CommandId(OrdersCommand::BoardHelicopters): BoardAirmobileLift(unit); break;
    case CommandId(OrdersCommand::BoardShip): BoardShip(unit); break;
    case CommandId(OrdersCommand::Disembark): RefreshUnitOnMap(unit, true); break;
    case CommandId(OrdersCommand::MinimizeLosses):
    case CommandId(OrdersCommand::LimitLosses):
    // The level is the distance from the first id, so the three ids must stay consecutive and in
    // this order: MinimizeLosses gives 0, LimitLosses 1, IgnoreLosses 2.
    case CommandId(OrdersCommand::IgnoreLosses): u.EMPHASIS = static_cast<uint32_t>(commandId - CommandId(OrdersCommand::MinimizeLosses)); break;
    case CommandId(OrdersCommand::UnitReport): OpenUnitReport(unit); break;
    case CommandId(OrdersCommand::FormationReport): RunFormationReport(UnitForce(unit), FormationOfUnit(unit)); break;
    case CommandId(OrdersCommand::Recombine):
    case CommandId(OrdersCommand::Divide): {
        const uint32_t result = DivideOrRecombineUnit(unit, true);
        // The result may be another unit than the one ordered, so it becomes current here. After a
        // division it is also brought to the top of its stack.
        CurrentUnit = result;
        if (commandId == CommandId(OrdersCommand::Divide)) BringUnitToTop(result);
        break;
    }
    case CommandId(OrdersCommand::Interdiction): SetAirMission(u, StatusInterdiction, CharPostureInterdiction); break;
    case CommandId(OrdersCommand::AirSuperiority): SetAirMission(u, StatusAirSuperiority, CharPostureSuperiority); break;
    case CommandId(OrdersCommand::CombatSupport): SetAirMission(u, StatusCombatSupport, CharPostureSupport); break;
    case CommandId(OrdersCommand::Rest): SetAirMission(u, StatusRest, 0); break;
    case CommandId(OrdersCommand::DigIn): DigInUnit(unit); break;
    case CommandId(OrdersCommand::TacticalReserve): u.STATUS = StatusTacticalReserve; break;
    case CommandId(OrdersCommand::LocalReserve): u.STATUS = StatusLocalReserve; break;
    case CommandId(OrdersCommand::Mobile): u.STATUS = StatusMobile; break;
    case CommandId(OrdersCommand::GroupComposition): RunGroupComposition(u.X, u.Y); break;
    case CommandId(OrdersCommand::Defend):
    case CommandId(OrdersCommand::Entrench):
    case CommandId(OrdersCommand::Fortify):
        // Relies on the three command ids and the three statuses running in the same order: Defend
        // adds 0, Entrench 1 and Fortify 2 to StatusDefending. A new value put between them would
        // break the mapping.
        u.STATUS = StatusDefending + static_cast<uint32_t>(commandId - CommandId(OrdersCommand::Defend));
        // Called after the status is written, so that the hex's entrenchment is worked out from
        // the stack with the new posture.
        UpdateHexEntrenchmentFromStack(u.X, u.Y);
        break;
    case CommandId(OrdersCommand::GroupDigIn): DigInStack(unit); break;
    case CommandId(OrdersCommand::GroupBoardTrain): BoardStackOnTrain(unit); break;
    case CommandId(OrdersCommand::GroupBoardAircraft): BoardStackOnAircraft(unit); break;
    case CommandId(OrdersCommand::GroupBoardShip): BoardStackOnShips(unit); break;
    case CommandId(OrdersCommand::GroupDisembark): DisembarkStack(unit); break;
    case CommandId(OrdersCommand::GroupTacticalReserve): SetStackTacticalReserve(unit); break;
    case CommandId(OrdersCommand::GroupLocalReserve): SetStackLocalReserve(unit); break;
    case CommandId(OrdersCommand::GroupMobile): SetStackMobile(unit); break;
    case CommandId(OrdersCommand::GroupMinimizeLosses): SetStackMinimizeLosses(unit); break;
    case CommandId(OrdersCommand::GroupLimitLosses): SetStackLimitLosses(unit); break;
    case CommandId(OrdersCommand::GroupIgnoreLosses): SetStackIgnoreLosses(unit); break;
    case CommandId(OrdersCommand::Disband): DisbandUnit(unit); break;
    // Abort ends here, as does the id 0 of a parent item; nothing changes.
    default: break;
    }
}

void UnitOrdersMenu(uint32_t unit, bool fromMap) {
    if (StandardRules) return;
    const int32_t chosen = TrackMapPopupMenu(UnitOrdersMenuItems(unit, fromMap));
    CarryOutOrdersCommand(unit, chosen);
    if (!fromMap) return;
    // The box is drawn for CurrentUnit and not for the unit ordered, because dividing, recombining
    // or disbanding may have made another unit current.
    RedrawUnitBox(static_cast<int32_t>(CurrentUnit));
    // The position is read again after the command. A unit that the command took off the map may
    // have no valid hex left to redraw, hence the test.
    if (IsUnitIndexValid(unit) && IsHexOnMap(UnitTable[unit].X, UnitTable[unit].Y))
        RedrawHex(UnitTable[unit].X, UnitTable[unit].Y, false, false);
}

void DisbandUnit(uint32_t unit) {
    if (!IsUnitIndexValid(unit)) return;
    char question[96];
    // The question is cut to the buffer if the translated text and the name are too long together.
    FormatClipped(question, sizeof question, "%s%s?", Text(TextId::DisbandQuestion), UnitNameText(unit).c_str());
    const int answer = ModalMessageBox(Text(TextId::DisbandUnitTitle), question, {Text(TextId::Yes), Text(TextId::No)});
    if (answer != 1 && answer != 3) return;  // "Yes", also with Shift held
    UnitRecord& u = UnitTable[unit];
    // A unit without equipment has nothing to return: it leaves without a playback event, an
    // evaporation line or a change of status.
    if (!UnitHasEquipment(unit, false)) {
        RemoveUnitFromMap(unit);
        MoveSelectionOn();
        return;
    }
    // Recorded while the unit is still in its stack, since the event needs its hex and the unit
    // beneath it. The event gives the same hex as start and end.
    if (IsHexOnMap(u.X, u.Y)) {
        // Only the low four bits of SideBits go into the event.
        const uint8_t seen = Hex(u.X, u.Y).SideBits & 0x0F;
        RecordPlaybackEvent(PlaybackRemoval, unit, seen, u.X, u.Y, seen, u.X, u.Y, DisbandSoundClass, u.NextInStack);
    }
    // Written before the status changes and the items are cleared, so the line is made from the
    // unit as it was.
    WriteEvaporationLine(unit);
    u.CHARACTERISTICS &= ~CharFormationHold;
    u.STATUS = StatusEliminated;
    const int force = UnitForce(unit);
    for (EquipmentSlot& s : u.EQUIPMENT) {
        if (s.NUMBER == 0) continue;
        // The items go home: counted as lost to the force's units, available again in its pool.
        if (IsUsableItem(s.ItemId)) {
            AddDisabledItems(force, s.ItemId, s.NUMBER);
            // The pool is one array with a block of EquipmentCount entries for each force: item 7
            // of force 1 is at EquipmentCount + 7. The addition saturates, so a full entry stays
            // at its maximum instead of wrapping round.
            AddSaturating(ReplacementPool[force * EquipmentCount + s.ItemId].available, s.NUMBER);
        }
        // Cleared for unusable items too; those vanish without being counted or returned to the
        // pool.
        s.NUMBER = 0;
    }
    // Removal comes last, after the steps that use the unit's place and record; only then is
    // another unit selected.
    RemoveUnitFromMap(unit);
    MoveSelectionOn();
}

// The three stack postures differ only in the status written; SetStackReserve decides which units
// take it.
void SetStackMobile(uint32_t unit) { SetStackReserve(unit, StatusMobile); }
void SetStackLocalReserve(uint32_t unit) { SetStackReserve(unit, StatusLocalReserve); }
void SetStackTacticalReserve(uint32_t unit) { SetStackReserve(unit, StatusTacticalReserve); }

void DigInStack(uint32_t unit) {
    uint32_t units[StackLimit];
    // The whole stack is listed before the first unit digs in, so nothing done to one unit can
    // disturb the walk.
    const int n = StackFromTop(unit, units);
    for (int i = 0; i < n; ++i) {
        const uint32_t s = units[i];
        const UnitRecord& r = UnitTable[s];
        // Each unit is judged by itself: one that is fortified already, out of movement, held
        // embarked or not free to take orders is passed over, and the units below it still dig in.
        if (IsAirOrNavalType(s) || r.STATUS == StatusFortified || r.MovementLeft <= 0 || IsUnitHeldEmbarked(s) ||
            !CanTakeOrders(s))
            continue;
        DigInUnit(s);
    }
}

void DisembarkStack(uint32_t unit) {
    uint32_t units[StackLimit];
    // Listed before anyone leaves, because disembarking may change the stack's links, and
    // following them during the loop could miss units.
    const int n = StackFromTop(unit, units);
    // A recombined unit leaves only airmobile lift, and only onto a hex where it may stand:
    // CanUnitDisembark holds that rule.
    for (int i = 0; i < n; ++i) {
        const uint32_t s = units[i];
        // Units that are not embarked are skipped, so a mixed stack can be given the order: only
        // those aboard are passed on to disembark.
        if (!IsUnitEmbarked(s) || !IsUnitDefined(s) || IsAirOrNavalType(s) || !CanUnitDisembark(s)) continue;
        RefreshUnitOnMap(s, true);
    }
}
