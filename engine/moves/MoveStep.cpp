// The move step and the air reaction over an air-lifted unit.
#include "engine/moves/MoveStep.h"

#include <cstdio>
#include <string>

#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/combat/AirCombat.h"
#include "engine/combat/CombatLog.h"
#include "engine/combat/FrictionalAirSupport.h"
#include "engine/movement/HexEntryCost.h"
#include "engine/movement/ItemsLeftBehind.h"
#include "engine/movement/MoveAnimation.h"
#include "engine/movement/MoveSound.h"
#include "engine/movement/MovementPoints.h"
#include "engine/movement/PathFinders.h"
#include "engine/moves/MoveContact.h"
#include "engine/moves/MoveReactions.h"
#include "engine/moves/SelectionOnMap.h"
#include "engine/moves/UnitOnMap.h"
#include "services/MapView.h"
#include "services/Opponent.h"
#include "services/Widgets.h"
#include "state/Environment.h"
#include "state/FogOfWar.h"
#include "state/Formations.h"
#include "state/HexLines.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/Ownership.h"
#include "state/PlaybackLog.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "state/UnitMovement.h"
#include "state/UnitFacing.h"
#include "state/UnitPlacement.h"
#include "state/UnitStacks.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"

namespace {

// A unit that has neither acted, been attacked nor moved this turn may make one dear step.
constexpr uint32_t FreshUnitMask = 0x7F4;

// A hex off the map gives 0, so it fails each visibility mask and is recorded with no side bits.
uint8_t LowSideBits(int32_t x, int32_t y) { return IsHexOnMap(x, y) ? Hex(x, y).SideBits & 0x0F : 0; }

// Units on (x, y) other than the unit, counted over the whole chain up to one past the limit.
int OtherUnitsOnHex(int32_t x, int32_t y, uint32_t unit) {
    int n = 0;
    for (uint32_t v = HexTopUnit(x, y); v < NoUnit && n <= StackLimit; v = UnitTable[v].NextInStack)
        if (v != unit) ++n;
    return n;
}

// Tells the player that the enemy held the unit in its hex. The box that waits for an answer
// appears only for a human player's unit and not in a retreat; the timed log message comes in both
// cases.
void ShowEngaged(uint32_t unit, int32_t mode, const MoveStepView& view, int32_t fromX, int32_t fromY) {
    if (!view.visible) return;
    RedrawHex(fromX, fromY, false, false);
    const UnitRecord& u = UnitTable[unit];
    const bool hasItems = UnitHasEquipment(unit, false);
    // A unit with nothing left is passed over, unless it was divided, which is still reported.
    if (!hasItems && u.STATUS != StatusDivided) return;
    const int force = UnitForce(unit);
    if (!IsSideComputerPlayed(force) && mode != MoveStepRetreat) {
        std::string body = std::string(ForceName(force).c_str()) + "|" +
                           DisplayName(UnitShortName(unit).c_str()).c_str() + "|" + Text(TextId::IsEngaged) + ".";
        ModalMessageBox(Text(TextId::Engaged), body.c_str(), {Text(TextId::Continue)});
    }
    LogTimedMessage(FormatText("%s %s.", FullUnitName(unit).c_str(), Text(TextId::IsEngaged)).c_str(), 1);
    if (hasItems) RedrawUnitBox(static_cast<int32_t>(unit));
}

// Units on the ground or water always reveal something, and the reconnaissance roll only picks the
// level. Flying units reveal nothing on a failed roll, except that air and carrier-based units
// entering an airfield hex reveal around it regardless.
void RevealAfterStep(uint32_t unit, int movementClass, int32_t x, int32_t y) {
    const int force = UnitForce(unit);
    const bool flying = movementClass == MoveClassAir || movementClass == MoveClassCarrierBased ||
                        movementClass == MoveClassCarriedByAir || movementClass == MoveClassAirmobile;
    if (!flying) {
        RevealAroundHex(PassesReconRoll(unit) ? 1 : 0, x, y, force);
        return;
    }
    if (PassesReconRoll(unit) && !IsGuerrillaOnlyStack(x, y, 1 - force)) RevealAroundHex(5, x, y, force);
    if ((movementClass == MoveClassAir || movementClass == MoveClassCarrierBased) && HexHasAirfield(x, y))
        RevealAroundHex(4, x, y, force);
}

}  // namespace

MoveStepView MoveStepVisibility(int32_t fromX, int32_t fromY, int32_t x, int32_t y) {
    // The mask picks the side bits of whoever is watching. A human player watches with his own
    // force's bits and sees each step.
    MoveStepView view{static_cast<uint8_t>(CurrentForce == 1 ? 0x0A : 0x05), true};
    if (IsSideComputerPlayed(CurrentForce)) {
        // When the computer moves, the watcher is the other side: force 0 gives 0x0A, the mask a
        // human force 1 would have. With both forces computer-played, either side's bits will do.
        view.mask = ComputerPlayerSetting == 3 ? 0x0F : CurrentForce == 0 ? 0x0A : 0x05;
        view.visible = (LowSideBits(fromX, fromY) & view.mask) || (LowSideBits(x, y) & view.mask);
    }
    return view;
}

// Turns a hex muddy under traffic, at most once: a hex that already has the flag is refused. The
// result is true only when this call set it.
bool TrySetHexGroundFlag(int32_t x, int32_t y, uint32_t unit) {
    if (!WeatherInForce() || !IsHexOnMap(x, y)) return false;
    if (IsSandHex(x, y) || IsWaterHex(x, y) || IsDunesHex(x, y)) return false;
    HexRecord& h = Hex(x, y);
    if (!(h.GroundBits & 0x80) || HexGroundState(x, y) == 0 || (h.HexFlags & HexMuddy)) return false;
    const int32_t k = StackCongestionFactor(x, y, unit);
    // A congestion factor of 1 sets the flag in one case of three and 3 or more always does; a
    // factor of 0 never does.
    if (RandomInRange(1, 3) > k) return false;
    h.HexFlags |= HexMuddy;
    return true;
}

bool AirTransitReaction(uint32_t unit, int32_t x, int32_t y) {
    if (!IsUnitIndexValid(unit)) return false;
    // Under a cease-fire the answer is true without a look at the unit's equipment.
    if (CeaseFireActive) return true;
    const int force = UnitForce(unit);
    const AirReactionStrength enemy = AirReactionStrengthAt(x, y, 1 - force, NoUnit);
    const AirReactionStrength own = AirReactionStrengthAt(x, y, force, NoUnit);
    // An enemy attack of 50 against an own defence of 24 gives 500 / 25 = 20 percent. The added 1
    // avoids a division by zero where there is no own air cover.
    const int64_t chance = int64_t{10} * enemy.attack / (int64_t{own.defence} + 1);
    if (RandomInRange(1, 100) <= chance) {
        const UnitRecord& u = UnitTable[unit];
        // Both hexes are passed because a unit in transit is not placed on the hexes it flies
        // over: its record still shows where it took off.
        ResolveAirStrikeOnMover(unit, u.X, u.Y, x, y);
    }
    return UnitHasEquipment(unit, false);
}

// Refuses the step first if it must, then charges it, resolves it by means of transport, shows it
// and records it. The answer is 1 only when a landing from the sea became an overrun, so 0 does
// not tell the caller that the unit moved.
uint8_t MoveUnitOneHex(uint32_t* soundFlag, uint32_t unit, int32_t x, int32_t y, int32_t mode, int32_t /*extra*/,
                       uint8_t finalStep, uint8_t askOpponent) {
    if (!IsUnitIndexValid(unit)) return 0;
    UnitRecord& u = UnitTable[unit];
    const int force = UnitForce(unit);
    const int movementClass = UnitMovementClass(unit, false);
    const int32_t fromX = u.X, fromY = u.Y;
    // Retreats are not held back by missing points, though they are still charged.
    const bool pointsCount = mode == MoveStepMove || mode == MoveStepFollow;

    // Step 17 for every way out: a unit of the phasing force that is gone hands on the selection.
    auto finish = [&](uint8_t answer) -> uint8_t {
        if (force == CurrentForce && !UnitHasEquipment(unit, true)) NextFriendlyUnitOrEnd();
        return answer;
    };

    // The computer player can take the decision over: a nonzero answer ends the step before it
    // costs anything.
    if (IsSideComputerPlayed(CurrentForce) && askOpponent && movementClass < MoveClassNaval &&
        ShouldAdvanceInto(static_cast<int32_t>(unit), x, y) != 0)
        return finish(0);
    const MoveStepView view = MoveStepVisibility(fromX, fromY, x, y);

    const int32_t recon = UnitStrength(unit, StrengthReconnaissance, ContextPlain, 1);
    const int32_t cost = HexEntryCost(fromX, fromY, x, y, unit, 1, movementClass, recon, 1);
    int32_t available = 0;
    // Outside game mode the allowance stands in for the points left. A unit without equipment has
    // 0 and cannot move or follow.
    if (UnitHasEquipment(unit, false))
        available = AppMode == ModeGame ? u.MovementLeft : UnitMovementAllowance(unit, 1);

    // A cost of 254 or more bars the hex in any mode, retreats included.
    if (cost >= 254) return finish(0);
    if (available <= 0 && pointsCount) return finish(0);
    // With 3 points left and a cost of 8, a unit with one of the mask's bits set is refused, while
    // a fresh one goes.
    if (cost > available && pointsCount && (u.CHARACTERISTICS & FreshUnitMask)) return finish(0);
    // Group lifts and the classes the entry cost waves through could otherwise make a tenth unit on
    // a hex, where no stack walk reaches it: refuse before anything is charged. An air-lifted unit
    // between its first and last hex is not placed.
    const bool places = movementClass != MoveClassCarriedByAir || finalStep;
    if (places && OtherUnitsOnHex(x, y, unit) >= StackLimit) return finish(0);

    if (view.visible && !IsHexOnScreen(x, y)) CenterAndRedraw(x, y);
    PlayMoveSoundOnce(soundFlag, movementClass);
    // Counted before anything moves, for comparison with the same hex after the step.
    const int64_t carriersBefore = StackCarrierCount(fromX, fromY, force);
    // The refusals all lie above this line. From here on the action and the points are spent, even
    // if the unit is then held or destroyed.
    u.CHARACTERISTICS = (u.CHARACTERISTICS & ~CharAttackDirections) | CharActionSpent;
    SetUnitFacing(HexDirection(fromX, fromY, x, y), unit, false);
    const int32_t left = ChargeMovementPoints(unit, movementClass, cost, available, true);

    uint8_t result = 0;
    // made lets the step be revealed and drawn; engaged marks a unit held in contact, which skips
    // both and is recorded as a different event.
    bool made = false;
    bool engaged = false;
    if (movementClass == MoveClassCarriedByAir) {
        u.CHARACTERISTICS |= CharAttackDirections;
        // The reaction has to stay on the left of the test: it must run over each hex of the
        // flight, not just the last.
        if (AirTransitReaction(unit, x, y) && finalStep) {
            LandAirLiftedUnit(unit, soundFlag, x, y);
            made = true;
        }
    } else if (movementClass == MoveClassCarriedBySea) {
        made = true;
        if (finalStep) {
            result = EnterHexDuringMove(unit, x, y) ? 1 : 0;
        } else {
            LeaveImmobileItems(unit);
            RevealAroundHex(4, x, y, force);
            PutUnitOnHex(x, y, unit);
        }
    } else {
        made = true;
        // Has to come before ResolveDisengagement, which reads the status. A ground unit outside
        // this range, such as a retreated one, keeps its status and is judged by it there.
        if (!IsGroundUnit(unit) || (u.STATUS >= StatusDefending && u.STATUS <= StatusLimitedAttack))
            u.STATUS = StatusMoving;
        LeaveImmobileItems(unit);
        bool survived = true;
        // A retreating unit is not interdicted. For the others this comes before the
        // disengagement, so a unit destroyed from the air never reaches the pursuit.
        if (mode != MoveStepRetreat && !InterdictionTrigger(unit, movementClass, fromX, fromY, x, y)) {
            RedrawHex(fromX, fromY, false, false);
            survived = false;
        }
        if (survived) {
            if (ResolveDisengagement(unit, movementClass, mode, fromX, fromY, x, y, cost, left)) {
                if (movementClass != MoveClassAir && movementClass != MoveClassRiverine &&
                    movementClass != MoveClassRail && movementClass != MoveClassAirmobile)
                    TrySetHexGroundFlag(x, y, unit);
                PutUnitOnHex(x, y, unit);
                // Aircraft, guerrillas and airmobile units pass over a hex without taking it.
                if (!IsAirUnit(unit) && UnitType(unit) != TypeGuerrilla && movementClass != MoveClassAirmobile)
                    SetHexOwner(x, y, force);
            } else if (movementClass != MoveClassAirmobile) {
                engaged = true;
                ShowEngaged(unit, mode, view, fromX, fromY);
            }
        }
    }

    if (!engaged && made && UnitHasEquipment(unit, false)) {
        RevealAfterStep(unit, movementClass, x, y);
        const bool animated = view.visible && UnitVisibilityView != 0 && result == 0;
        if (view.visible && !IsHexOnScreen(x, y)) CenterAndRedraw(x, y);
        if (animated) AnimateMove(unit, fromX, fromY, x, y, mode, true);
        // The unit is placed whether or not its counter is drawn; a landing that became an overrun
        // leaves it to the overrun.
        else if (result == 0)
            AnimateMove(unit, fromX, fromY, x, y, mode, false);
        if (view.visible) {
            // The view setting is switched off just for redrawing hexes the watcher cannot see
            // into, and must be put back before anything else reads it.
            const int32_t saved = UnitVisibilityView;
            UnitVisibilityView = 0;
            if (!(LowSideBits(fromX, fromY) & view.mask)) RedrawHex(fromX, fromY, false, false);
            if (!(LowSideBits(x, y) & view.mask)) RedrawHex(x, y, false, false);
            UnitVisibilityView = saved;
        }
    }

    if (movementClass == MoveClassNaval) {
        // The difference is the number of carriers that left with this unit: 3 before and 2 after
        // means that helicopters for 1 carrier are brought along to the new hex.
        const int64_t carriersAfter = StackCarrierCount(fromX, fromY, force);
        if (carriersAfter < carriersBefore) {
            MoveCarriedHelicopters(x, y, fromX, fromY, carriersBefore - carriersAfter);
            if (view.visible) RedrawHex(fromX, fromY, false, false);
        }
    } else if ((movementClass == MoveClassAirmobile || UnitType(unit) == TypeGuerrilla) && left == 0 &&
               UnitHasEquipment(unit, true)) {
        // A guerrilla unit takes a hex only here, when its last point is used up; the hexes it
        // merely passes keep their owner.
        if (UnitType(unit) == TypeGuerrilla) {
            SetHexOwner(x, y, force);
            RedrawHexAndNeighbours(x, y);
        } else {
            RefreshUnitOnMap(unit, false);
        }
    }

    if (UnitHasEquipment(unit, false)) {
        // A unit lost on the way leaves no movement event. Event 10 stands for a unit held in
        // contact, 2 for a retreat and 1 for an ordinary step.
        if (engaged)
            RecordPlaybackEvent(10, unit, LowSideBits(fromX, fromY), fromX, fromY, LowSideBits(x, y), x, y,
                                static_cast<uint8_t>(movementClass), NoUnit);
        else
            RecordPlaybackEvent(mode == MoveStepRetreat ? 2 : 1, unit, LowSideBits(fromX, fromY), fromX, fromY,
                                LowSideBits(x, y), x, y, static_cast<uint8_t>(movementClass),
                                HexOccupant(fromX, fromY));
    }
    // Stacks and owners changed: routes searched before this step may be stale.
    ForgetPathSearches();
    return finish(result);
}
