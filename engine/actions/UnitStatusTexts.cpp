// Unit status and summary texts.
#include "engine/actions/UnitStatusTexts.h"

#include <cstdio>
#include <cstring>

#include "core/ProgramState.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/movement/MoveEligibility.h"
#include "state/Calendar.h"
#include "state/Deployment.h"
#include "state/EventTable.h"
#include "state/UnitClasses.h"
#include "state/UnitMovement.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"

namespace {

// A status the unit holds on its transport.
bool IsEmbarkedStatus(uint32_t status) {
    // UnitStatusActionText and UnitStatusDescription both ask this in their default branch, while
    // UnitStatusText lists the same five codes in its switch. A new embarked status has to be
    // added in both places.
    return status == StatusEmbarked || status == StatusEmbarkedRail || status == StatusEmbarkedAir ||
           status == StatusEmbarkedSea || status == StatusEmbarkedAirmobile;
}

// The gate the texts below pass before they read UnitTable. UnitStatusText asks IsUnitDefined
// instead, so a defined unit that has lost its equipment can still be given a status name.
bool HasEquipment(uint32_t unit) { return UnitHasEquipment(unit, false); }

// "?" after an entry turn beyond the last turn of the scenario.
const char* LateMark(uint32_t entry) { return static_cast<int64_t>(entry) > Calendar.lastTurn ? "?" : ""; }

const char* FortificationText() { return Text(TextId::ClickHereToChangeUnitFortificationReserveStatus); }
const char* MissionText() { return Text(TextId::ClickHereToChangeUnitMission); }

}  // namespace

// Wider than CanFlyInterdiction alone: it joins the same three tests that lead to an interdiction
// menu in ChooseUnitStatus, so a mission chosen there is also named as a mission here.
bool UnitFliesInterdiction(uint32_t unit) {
    return CanFlyInterdiction(unit) || IsAttackHelicopter(unit) || IsAirUnitReady(unit, 999, 999);
}
bool UnitFliesAirSuperiority(uint32_t unit) { return CanFlyAirSuperiority(unit); }
// Attack helicopters are added here too, so that one in StatusMobile reads as resting, matching
// the Rest its chooser offers.
bool UnitFliesAnyMission(uint32_t unit) { return CanFlyAnyMission(unit) || IsAttackHelicopter(unit); }

// Statuses that carry a number or a hex format their own text and return at once; the others pick
// a word that is copied into the buffer at the end.
FixedText<256> UnitStatusText(uint32_t unit) {
    FixedText<256> out;
    auto& buffer = out.text;
    buffer[0] = '\0';
    if (!IsUnitDefined(unit)) return out;
    const UnitRecord& u = UnitTable[unit];
    const char* word = nullptr;
    switch (u.STATUS) {
    case StatusNotDeployed: word = Text(TextId::NotDeployed); break;
    case StatusArrivesOnTurn:
        // ENTRY counts from 0 and is shown from 1. With lastTurn 10, ENTRY 10 shows 11 without a
        // mark, while ENTRY 11 shows 12 followed by the question mark.
        FormatClipped(buffer, sizeof buffer, "%s %d%s", Text(TextId::TurnLabel), static_cast<int>(u.ENTRY + 1),
                      LateMark(u.ENTRY));
        return out;
    case StatusArrivesOnEvent:
        // During the game the event number is withheld and a bare question mark stands in its
        // place. Elsewhere the number is shown, and the mark means that the event is not defined.
        if (AppMode == ModeGame)
            FormatClipped(buffer, sizeof buffer, "%s ?", Text(TextId::EventLabel));
        else
            FormatClipped(buffer, sizeof buffer, "%s %d%s", Text(TextId::EventLabel), static_cast<int>(u.ENTRY + 1),
                          IsEventDefined(u.ENTRY) ? "" : "?");
        return out;
    // Air missions and ground postures share status codes, so STATUS alone does not settle the
    // name; what the unit can fly does. The same test has to be used for this code in the action
    // text and the description, or the three would disagree about one unit.
    case StatusDefending:
        word = UnitFliesInterdiction(unit) ? Text(TextId::Interdiction) : Text(TextId::Defending);
        break;
    case StatusEntrenched:
        word = UnitFliesAirSuperiority(unit) ? Text(TextId::AirSuperiority) : Text(TextId::Entrenched);
        break;
    case StatusFortified:
        word = UnitFliesInterdiction(unit) ? Text(TextId::CombatSupport) : Text(TextId::Fortified);
        break;
    case StatusTacticalReserve: word = Text(TextId::TacticalReserve); break;
    case StatusLocalReserve: word = Text(TextId::LocalReserve); break;
    // Rest is not tied to one mission, so the test is whether the unit flies any mission at all.
    case StatusMobile: word = UnitFliesAnyMission(unit) ? Text(TextId::Rest) : Text(TextId::Mobile); break;
    case StatusMoving: word = Text(TextId::Moving); break;
    case StatusAttack: case StatusLimitedAttack: case StatusNuclearAttack: case StatusBridgeAttack:
    case StatusAirfieldAttack: {
        // The last branch can stand for the airfield attack without a test because the case labels
        // admit just these five codes. Another attack code added to the labels would need its own
        // branch here.
        const int id = u.STATUS == StatusAttack          ? TextId::AttackLabel
                       : u.STATUS == StatusLimitedAttack ? TextId::LimitedAttackLabel
                       : u.STATUS == StatusNuclearAttack ? TextId::NukeLabel
                       : u.STATUS == StatusBridgeAttack  ? TextId::BridgeAttackLabel
                                                         : TextId::AirfieldAttackLabel;
        // The format puts nothing between the label and the coordinates, so any space between them
        // has to come from the label text itself.
        FormatClipped(buffer, sizeof buffer, "%s%d,%d", Text(id), u.GOINGTOX, u.GOINGTOY);
        return out;
    }
    case StatusRetreated: word = Text(TextId::Retreated); break;
    case StatusRouted: word = Text(TextId::Routed); break;
    case StatusAdvanced: word = Text(TextId::Advanced); break;
    case StatusWithdrawn: word = Text(TextId::Withdrawn); break;
    case StatusExited: word = Text(TextId::Exited); break;
    case StatusEmbarked: case StatusEmbarkedRail: case StatusEmbarkedAir: case StatusEmbarkedSea:
    case StatusEmbarkedAirmobile: word = Text(TextId::Embarked); break;
    case StatusEliminated: word = Text(TextId::Eliminated); break;
    case StatusDivided: word = Text(TextId::Divided); break;
    case StatusReorganizing: word = Text(TextId::Reorganizing); break;
    // This must return and not break: word is still null here, and passing null to %s is
    // undefined.
    default: return out;  // 19, 20 and 30 on
    }
    FormatClipped(buffer, sizeof buffer, "%s", word);
    return out;
}

// Returns a pointer to shared text, or an empty string when there is nothing to offer, never null.
// The mission tests follow those of UnitStatusText, so a unit named as flying a mission is offered
// a change of mission, and one named by a posture a change of posture.
const char* UnitStatusActionText(uint32_t unit) {
    if (!HasEquipment(unit)) return "";
    const uint32_t s = UnitTable[unit].STATUS;
    switch (s) {
    case StatusArrivesOnTurn: case StatusArrivesOnEvent: return Text(TextId::ClickHereToChangeTheUnitEntryParameters);
    case StatusDefending: case StatusFortified:
        return UnitFliesInterdiction(unit) ? MissionText() : FortificationText();
    case StatusEntrenched: return UnitFliesAirSuperiority(unit) ? MissionText() : FortificationText();
    case StatusTacticalReserve: case StatusLocalReserve: return FortificationText();
    case StatusMobile: return UnitFliesAnyMission(unit) ? MissionText() : FortificationText();
    case StatusAttack: case StatusLimitedAttack: case StatusNuclearAttack: case StatusBridgeAttack:
    case StatusAirfieldAttack: return Text(TextId::ClickHereToAbortTheUnitAttack);
    // Besides the embarked codes this catches statuses such as retreated, routed or eliminated,
    // which offer no click and so give an empty string.
    default: return IsEmbarkedStatus(s) ? Text(TextId::ClickHereToChangeTheUnitEmbarkationStatus) : "";
    }
}

// As in UnitStatusText, the entry cases with a number format and return themselves, while the
// fixed sentences are gathered in text and copied once at the end.
FixedText<256> UnitStatusDescription(uint32_t unit) {
    FixedText<256> out;
    auto& buffer = out.text;
    buffer[0] = '\0';
    if (!HasEquipment(unit)) return out;
    const UnitRecord& u = UnitTable[unit];
    const bool flies = UnitFliesAnyMission(unit);
    const char* text = "";
    switch (u.STATUS) {
    case StatusArrivesOnTurn:
        if (static_cast<int64_t>(u.ENTRY) > Calendar.lastTurn)
            text = Text(TextId::CautionUnitEntryTurnIsBeyondScenarioEnd);
        else {
            // The number shown is ENTRY + 1, but the date is asked for with ENTRY itself, counted
            // from 0. The temporary text behind c_str() lives until the call ends, which is long
            // enough for the formatting.
            FormatClipped(buffer, sizeof buffer, "%s[%d]: %s.", Text(TextId::EntryTurnLabel), static_cast<int>(u.ENTRY + 1),
                          FormatTurnDate(Calendar, static_cast<int32_t>(u.ENTRY), true).c_str());
            return out;
        }
        break;
    case StatusArrivesOnEvent:
        // The event must be known to be defined before its record is read, since ENTRY is used
        // directly as an index into EventTable.
        if (!IsEventDefined(u.ENTRY))
            text = Text(TextId::CautionUnitEntryEventIsNotDefinedSee);
        else {
            const EventRecord& e = EventTable[u.ENTRY];
            // NEWS is a fixed array that may be filled to its last byte without a terminator;
            // strnlen and the precision stop the read at its end.
            FormatClipped(buffer, sizeof buffer, "%s[%d]: %.*s", Text(TextId::EntryEventLabel), static_cast<int>(u.ENTRY + 1),
                          static_cast<int>(strnlen(e.NEWS, sizeof e.NEWS)), e.NEWS);
            return out;
        }
        break;
    // A mission is described by the test of that mission, as its name and its action text are:
    // a unit that cannot fly the mission of its code holds the ground posture of the same code.
    case StatusDefending:
        text = UnitFliesInterdiction(unit) ? Text(TextId::TheUnitHasAnInterdictionMission) : Text(TextId::TheUnitIsInADefensivePosition);
        break;
    case StatusEntrenched:
        text = UnitFliesAirSuperiority(unit) ? Text(TextId::TheUnitHasAnAirSuperiorityMission)
                                             : Text(TextId::TheUnitIsInAnEntrenchedPosition);
        break;
    case StatusFortified:
        text = UnitFliesInterdiction(unit) ? Text(TextId::TheUnitHasACombatSupportMission) : Text(TextId::TheUnitIsInAFortifiedPosition);
        break;
    case StatusTacticalReserve: text = Text(TextId::TheUnitIsInTacticalReserveStatus); break;
    case StatusLocalReserve: text = Text(TextId::TheUnitIsInLocalReserveStatus); break;
    case StatusMobile: text = flies ? Text(TextId::TheUnitIsResting) : Text(TextId::TheUnitIsInMobileStatus); break;
    case StatusAttack: text = Text(TextId::TheUnitIsAttacking); break;
    case StatusLimitedAttack: text = Text(TextId::TheUnitIsMakingALimitedAttack); break;
    case StatusNuclearAttack: text = Text(TextId::TheUnitIsMakingANuclearAttack); break;
    case StatusBridgeAttack: text = Text(TextId::TheUnitIsAttackingABridge); break;
    case StatusAirfieldAttack: text = Text(TextId::TheUnitIsAttackingAnAirfield); break;
    default: text = IsEmbarkedStatus(u.STATUS) ? Text(TextId::TheUnitIsEmbarked) : ""; break;
    }
    // The sentence goes through %s and not in as the format, so a percent sign in a text would be
    // printed as it is.
    FormatClipped(buffer, sizeof buffer, "%s", text);
    return out;
}

FixedText<256> UnitLocationText(uint32_t unit) {
    FixedText<256> out;
    auto& buffer = out.text;
    buffer[0] = '\0';
    if (!HasEquipment(unit)) return out;
    const UnitRecord& u = UnitTable[unit];
    // The unit's own hex is the default; for a reinforcement the switch replaces it with the entry
    // hex in GOINGTOX and GOINGTOY, since it does not stand on the map yet.
    int32_t x = u.X, y = u.Y;
    const char* word = Text(TextId::Location);
    switch (u.STATUS) {
    // These statuses have no hex worth showing, so they return before the deployment check and the
    // coordinates.
    case StatusNotDeployed: FormatClipped(buffer, sizeof buffer, "%s", Text(TextId::PleaseDeploy)); return out;
    case StatusWithdrawn: case StatusExited: FormatClipped(buffer, sizeof buffer, "%s", Text(TextId::OffMap)); return out;
    case StatusArrivesOnTurn: case StatusArrivesOnEvent:
        word = Text(TextId::Enters);
        x = u.GOINGTOX;
        y = u.GOINGTOY;
        break;
    default: break;
    }
    // The editors flag a hex where the unit could not stand.
    const char* mark = AppMode != ModeGame && !CanUnitDeployAt(x, y, unit, false) ? "?" : "";
    // The mode is tested first, so CanUnitDeployAt is not asked during the game. For a
    // reinforcement the hex checked is its entry hex, because x and y have been replaced by then.
    FormatClipped(buffer, sizeof buffer, "%s %d,%d%s", word, x, y, mark);
    return out;
}

FixedText<256> UnitStrengthLine(uint32_t unit) {
    FixedText<256> out;
    auto& buffer = out.text;
    buffer[0] = '\0';
    if (!HasEquipment(unit)) return out;
    // Widening the first operand makes the whole sum 64-bit, so two large strengths cannot
    // overflow; the cast to long long then matches %lld in both formats.
    const int64_t s =
        int64_t{DisplayedUnitStrength(unit, StrengthAttack)} + DisplayedUnitStrength(unit, StrengthDefense);
    // Movement is padded to two digits, so 7 appears as 07, while an air unit's range is printed
    // without padding.
    if (IsAirUnit(unit))
        FormatClipped(buffer, sizeof buffer, "%s %lld,%s %d", Text(TextId::Strength), static_cast<long long>(s), Text(TextId::Range),
                      UnitFireRange(unit));
    else
        FormatClipped(buffer, sizeof buffer, "%s %lld,%s %02d", Text(TextId::Strength), static_cast<long long>(s), Text(TextId::Move),
                      UnitMovementAllowance(unit, 2));
    return out;
}

FixedText<256> UnitCapabilitiesText(uint32_t unit) {
    FixedText<256> out;
    auto& buffer = out.text;
    // Without equipment both stay 0 and the line is still written, ending in 0/0, unlike the other
    // texts here, which come back empty.
    int32_t left = 0, allowance = 0;
    if (HasEquipment(unit)) {
        if (AppMode == ModeGame) {
            left = UnitTable[unit].MovementLeft;
            allowance = UnitTable[unit].MovementFull;
        } else {
            // Outside the game nothing has been spent, so the allowance fills both figures: an
            // allowance of 8 reads 8/8.
            left = allowance = UnitMovementAllowance(unit, 0);
        }
    }
    FormatClipped(buffer, sizeof buffer, "%s - %s:%d, %s:%d, %s:%d/%d.", Text(TextId::Capabilities),
                  Text(TextId::Attack), DisplayedUnitStrength(unit, StrengthAttack), Text(TextId::DefendLower),
                  DisplayedUnitStrength(unit, StrengthDefense), Text(TextId::MovementLower), left, allowance);
    return out;
}
