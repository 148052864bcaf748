// The Set Events screen's help lines.
#include "engine/turn/EventEditorHelp.h"

#include <cstdio>
#include <cstring>

#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/turn/EventTriggers.h"
#include "state/Calendar.h"
#include "state/EventRules.h"
#include "state/EventValues.h"
#include "state/PlaceNames.h"

namespace {

// Picks the two help lines for the spot under the mouse and changes nothing in the event table or
// the scroll position. EventScreenHelp narrows the spot step by step: a button first, then the
// panel, then the field, and it reads an event record only once those tests have passed. The fixed
// sentences come from tables indexed by kind or button number, and the bounds are checked in the
// small lookup functions rather than by their callers. Field 8 goes through ValueAction, because
// what the value means depends on both kinds of the event. Entries in this table must stay in
// trigger kind order.
const char* const TriggerHelp[EventTriggerKindCount] = {
    Text(TextId::YouHaveNotSetATriggerForThis),
    Text(TextId::TriggerForce1OccupiesHelp),
    Text(TextId::TriggerForce2OccupiesHelp),
    Text(TextId::TheEventWillBeTriggeredOnTheSpecified),
    Text(TextId::TriggerForce1PointsHelp),
    Text(TextId::TriggerForce2PointsHelp),
    Text(TextId::TheEventIsTriggeredByTheActivationOf),
    Text(TextId::TheEventIsTriggeredByTheCancellationOf),
    Text(TextId::TriggerForce1ChemicalHelp),
    Text(TextId::TriggerForce2ChemicalHelp),
    Text(TextId::TriggerForce1NuclearHelp),
    Text(TextId::TriggerForce2NuclearHelp),
    Text(TextId::TriggerForce1AttacksHelp),
    Text(TextId::TriggerForce2AttacksHelp),
    Text(TextId::TheEventWillBeTriggeredWhenVariableValue),
    Text(TextId::TheEventWillBeTriggeredWhenAUnit),
};

// The position is the effect kind, so entry 51 is the formation orders sentence that effect 51
// needs, and in the paired kinds force 1 comes before force 2. An entry inserted in the middle
// shifts every later sentence to the wrong kind. If the kind count grows without a new entry, the
// language fills the end with null pointers, which EventEffectHelp would hand on to be formatted.
const char* const EffectHelp[EventEffectKindCount] = {
    Text(TextId::YouHaveNotSetAnEffectForThis),
    Text(TextId::Force1WillBeAwardedValueVictoryPoints),
    Text(TextId::Force2WillBeAwardedValueVictoryPoints),
    Text(TextId::Force1RefugeesWillAppearWithinRadiusOf),
    Text(TextId::Force2RefugeesWillAppearWithinRadiusOf),
    Text(TextId::StormsWillSweepOverTheMap),
    Text(TextId::ACoolFrontWillMoveOverTheMap),
    Text(TextId::AWarmFrontWillMoveOverTheMap),
    Text(TextId::TheScenarioWillEndWithAForce1),
    Text(TextId::TheScenarioWillEndWithAForce2),
    Text(TextId::TheScenarioWillEndAndVictoryWillBe),
    Text(TextId::OnlyTheNewsTextWillBeShown),
    Text(TextId::TheUnitWillBeWithdrawn),
    Text(TextId::Force1WillBeAllowedToUseChemical),
    Text(TextId::Force2WillBeAllowedToUseChemical),
    Text(TextId::Force1WillBeAllowedValueNuclearAttacks),
    Text(TextId::Force2WillBeAllowedValueNuclearAttacks),
    Text(TextId::Force1ReplacementsWillBeMultipliedByValue),
    Text(TextId::Force2ReplacementsWillBeMultipliedByValue),
    Text(TextId::Force1SupplyLevelWillRiseByValue),
    Text(TextId::Force2SupplyLevelWillRiseByValue),
    Text(TextId::Force1SupplyLevelWillFallByValue),
    Text(TextId::Force2SupplyLevelWillFallByValue),
    Text(TextId::AnotherEventWillBeActivated),
    Text(TextId::AnotherEventWillBeCancelled),
    Text(TextId::AnotherEventWillBeEnabled),
    Text(TextId::Force1TheaterReconWillBeSetTo),
    Text(TextId::Force2TheaterReconWillBeSetTo),
    Text(TextId::Force1GuerrillasWillBeSetToValue),
    Text(TextId::Force2GuerrillasWillBeSetToValue),
    Text(TextId::Force1AirTransportCapacityWillBeSet),
    Text(TextId::Force2AirTransportCapacityWillBeSet),
    Text(TextId::Force1SeaTransportCapacityWillBeSet),
    Text(TextId::Force2SeaTransportCapacityWillBeSet),
    Text(TextId::Force1RailTransportCapacityWillBeSet),
    Text(TextId::Force2RailTransportCapacityWillBeSet),
    Text(TextId::TheUnitAndItsFormationWillBeWithdrawn),
    Text(TextId::Force1WillSufferAShockOfValue),
    Text(TextId::Force2WillSufferAShockOfValue),
    Text(TextId::Force1RailRepairCapacityWillBeSet),
    Text(TextId::Force2RailRepairCapacityWillBeSet),
    Text(TextId::Force1RailsWithinRadiusOfMapLocation),
    Text(TextId::Force2RailsWithinRadiusOfMapLocation),
    Text(TextId::Force1SupplyRadiusWillBeSetTo),
    Text(TextId::Force2SupplyRadiusWillBeSetTo),
    Text(TextId::Force1AirUnitsWillSufferAShock),
    Text(TextId::Force2AirUnitsWillSufferAShock),
    Text(TextId::BothForcesWillCeaseFire),
    Text(TextId::BothForcesWillOpenFireAgain),
    Text(TextId::AForce1SupplyPointWillBePlaced),
    Text(TextId::AForce2SupplyPointWillBePlaced),
    Text(TextId::TheFormationWillReceiveNewOrders),
    Text(TextId::ExclusionZone1WillBeRemoved),
    Text(TextId::ExclusionZone2WillBeRemoved),
    Text(TextId::Force1StrategicBiasWillBeSetTo),
    Text(TextId::Force2StrategicBiasWillBeSetTo),
    Text(TextId::Force1WillTakeOwnershipWithinRadiusOf),
    Text(TextId::Force2WillTakeOwnershipWithinRadiusOf),
    Text(TextId::TheVariableWillBeRaisedByValue),
    Text(TextId::TheVariableWillBeLoweredByValue),
    Text(TextId::Force1WillBeOfferedATheaterOption),
    Text(TextId::Force2WillBeOfferedATheaterOption),
    Text(TextId::Force1FormationsWillFollowObjectiveTrackValue),
    Text(TextId::Force2FormationsWillFollowObjectiveTrackValue),
    Text(TextId::TheUnitWillBeDisbanded),
    Text(TextId::TheForce1ProgrammedOpponentWillActivateAn),
    Text(TextId::TheForce2ProgrammedOpponentWillActivateAn),
    Text(TextId::ALocationWillBeNuked),
    Text(TextId::Force1WillSufferPestilenceOfValue),
    Text(TextId::Force2WillSufferPestilenceOfValue),
};

// The order follows the button numbers of EventScreenSpot. The size 5 is repeated as the bound in
// EventButtonHint, so the two change together.
const char* const ButtonHints[5] = {
    Text(TextId::ClickHereToScrollBackToPreviousEvent), Text(TextId::ClickHereToScrollForwardToNextEvent),
    Text(TextId::ClickHereToExitSetEvent), Text(TextId::ClickHereToSortEventsByEventTrigger),
    Text(TextId::ClickHereToSortEventsByEventEffect),
};

bool In(uint32_t kind, std::initializer_list<uint32_t> kinds) {
    for (uint32_t k : kinds)
        if (k == kind) return true;
    return false;
}

template <size_t N>
void Put(FixedText<N>& out, const char* text) {
    // The text is passed as an argument and not as the format, so a percent sign inside a help
    // sentence is printed as it is.
    FormatClipped(out.text, sizeof out.text, "%s", text);
}

// Field 8's action line for the event's kinds, and whether the value line follows it.
const char* ValueAction(const EventRecord& e, int32_t event) {
    // The first match wins, and the order matters because an event has a single value for both its
    // kinds. With trigger 15 and effect 12, for example, the line offers the affected unit and not
    // the unit to monitor.
    if (In(e.EFFECT, {12, 36, 64})) return Text(TextId::ClickHereToSetTheAffectedUnit);
    // Tested ahead of the remaining effects, so with trigger 15 and effect 51 the line speaks of
    // the unit to monitor.
    if (e.TRIGGER == 15) return Text(TextId::ClickHereToSetTheUnitToMonitor);
    if (e.EFFECT == 51) return Text(TextId::ClickHereToSetTheFormationToReceive);
    // These five kinds all keep an event number in the value. Effects 60 and 61 hand theirs on
    // with a theater option, yet share the wording of direct activation.
    if (e.EFFECT == 23 || e.EFFECT == 65 || e.EFFECT == 66 || e.EFFECT == 60 || e.EFFECT == 61)
        return Text(TextId::ClickHereToSetTheEventToActivate);
    if (e.EFFECT == 24) return Text(TextId::ClickHereToSetTheEventToCancel);
    if (e.EFFECT == 25) return Text(TextId::ClickHereToSetTheEventToEnable);
    if (e.EFFECT == 49 || e.EFFECT == 50) return Text(TextId::ClickHereToPlaceOrRemoveTheSupply);
    if (e.EFFECT == 54 || e.EFFECT == 55) return Text(TextId::ClickHereToSetTheForceStrategicBias);
    if (e.EFFECT == 62 || e.EFFECT == 63) return Text(TextId::ClickHereToSetTheForceObjectiveTrack);
    // A trigger radius goes before an effect radius, and both go before the effects tested below.
    // Effect 67 therefore gets its strength line only when neither radius applies.
    if (EventTriggerRadius(event) != 0) return Text(TextId::ClickHereToSetTheEventTriggerRadius);
    if (EventRadiusValue(event) != 0) return Text(TextId::ClickHereToSetTheEventEffectRadius);
    if (e.EFFECT == 67) return Text(TextId::ClickHereToSetNuclearAttackStrengthIn);
    if (e.EFFECT == 43 || e.EFFECT == 44) return Text(TextId::ClickHereToSetTheForceSupplyRadius);
    if (EventNumericValue(event) != 0) return Text(TextId::ClickHereToSetTheEventValue);
    // Null tells EventScreenHelp that the value has no action of its own, and it then shows the
    // help sentences of the two kinds instead.
    return nullptr;
}

}  // namespace

// The test for negative numbers matters because EventScreenHelp casts the stored kind to a signed
// number: a damaged, very large kind can arrive here below zero and must not index the table.
const char* EventTriggerHelp(int32_t kind) {
    return kind >= 0 && kind < EventTriggerKindCount ? TriggerHelp[kind] : "";
}
const char* EventEffectHelp(int32_t kind) { return kind >= 0 && kind < EventEffectKindCount ? EffectHelp[kind] : ""; }
const char* EventButtonHint(int button) { return button >= 0 && button < 5 ? ButtonHints[button] : ""; }

EventHelpLines EventScreenHelp(EventScreenSpot spot) {
    EventHelpLines h;
    // A button takes precedence over whatever panel and field the spot also carries.
    if (spot.button >= 0) {
        Put(h.upper, Text(TextId::SetEvents));
        Put(h.lower, EventButtonHint(spot.button));
        return h;
    }
    // The clamp keeps the first event at 996 or less, so panel 2 reaches 998 at most, the last
    // index. For a spot on no panel the sum means nothing, and the test below returns before it is
    // used.
    const int32_t event = ClampEventScrollTop(EventScrollTop) + spot.panel;
    if (spot.panel < 0 || spot.panel >= EventPanelCount) {
        Put(h.upper, Text(TextId::SetEvents));
        Put(h.lower, EventCountsText().c_str());
        return h;
    }
    // Both the bare panel and a field that the event's kinds do not use end here. This agrees with
    // EventScreenClick, where a click on such a field counts as a click on the panel and copies
    // the event.
    if (!IsEventFieldShown(event, spot.field)) {
        Put(h.upper, Text(TextId::ClickHereToInsertACopyOfThis));
        Put(h.lower, EventCountsText().c_str());
        return h;
    }
    const EventRecord& e = EventTable[event];
    char* lower = h.lower.text;
    // The size has to come from the array itself, since sizeof on the pointer above would give the
    // size of a pointer.
    const size_t n = sizeof h.lower.text;
    switch (spot.field) {
    case 0:
        Put(h.upper, Text(TextId::LeftClickHereToIncrementTheEventTrigger));
        Put(h.lower, EventTriggerHelp(static_cast<int32_t>(e.TRIGGER)));
        break;
    case 1:
        Put(h.upper, Text(TextId::LeftClickHereToIncrementTheEventEffect));
        Put(h.lower, EventEffectHelp(static_cast<int32_t>(e.EFFECT)));
        break;
    case 2:
        Put(h.upper, Text(TextId::ClickHereToSetAnotherEventAsThe));
        // Events are numbered from 0 in the record and from 1 on the screen, so a stored 3 reads
        // as 4. Widening before the addition keeps the largest stored number from overflowing.
        FormatClipped(lower, n, "%s %lld", Text(TextId::CurrentTriggeringEventIsEvent), static_cast<long long>(e.CONTINGENCY) + 1);
        break;
    case 3:
        // The same word holds a turn or a delay, depending on the trigger. With trigger 3 a stored
        // 2 is shown as turn 3 with its date; with another trigger it is a delay and shown as 2,
        // without the added one.
        if (e.TRIGGER == 3) {
            Put(h.upper, Text(TextId::ClickHereToSetTheEventTriggerTurn));
            FormatClipped(lower, n, "%s %lld (%s).", Text(TextId::CurrentEventTriggerTurn), static_cast<long long>(e.TURN) + 1,
                          FormatTurnDate(Calendar, e.TURN, true).c_str());
        } else {
            Put(h.upper, Text(TextId::ClickHereToSetTheEventTriggerDelay));
            FormatClipped(lower, n, "%s %d", Text(TextId::CurrentEventTriggerDelayInTurns), e.TURN);
        }
        break;
    case 4:
        Put(h.upper, Text(TextId::ClickHereToSetTheEventTurnRange));
        // The range is stored one less than shown, so a stored 0 reads as a range of 1 turn.
        FormatClipped(lower, n, "%s %lld", Text(TextId::CurrentTurnRangeInTurns), static_cast<long long>(e.VARIABLE) + 1);
        break;
    case 5:
        Put(h.upper, Text(TextId::ClickHereToSetTheEventProbability));
        FormatClipped(lower, n, "%s %d%%", Text(TextId::CurrentPercentageChanceOfActivation), e.CHANCE);
        break;
    case 6:
    case 7:
        // Effect 51 has no map place: X carries the new orders and Y the loss emphasis, as
        // ApplyEffect passes them to SetFormationOrdersByEvent.
        if (e.EFFECT == 51) {
            Put(h.upper, spot.field == 6 ? Text(TextId::ClickHereToChangeFormationNewOrders)
                                         : Text(TextId::ClickHereToChangeFormationNewEmphasis));
            FormatClipped(lower, n, "%s %s", spot.field == 6 ? Text(TextId::CurrentNewFormationOrders)
                                                             : Text(TextId::CurrentNewFormationOrdersEmphasis),
                          EventFieldText(event, spot.field).c_str());
        } else {
            Put(h.upper, spot.field == 6 ? Text(TextId::ClickHereToSetTheMapTriggerSiteX)
                                         : Text(TextId::ClickHereToSetTheMapTriggerSiteY));
            const int place = FindPlaceName(e.X, e.Y);
            // One byte longer than the table's name and filled with zeros, so a name that uses its
            // whole field without a terminator still ends properly. A place that is not found
            // leaves the name empty, and the line ends in "().".
            char name[sizeof PlaceNameTable[0].name + 1] = {};
            if (place >= 0 && place < PlaceNameCount)
                std::memcpy(name, PlaceNameTable[place].name, strnlen(PlaceNameTable[place].name, sizeof name - 1));
            FormatClipped(lower, n, "%s %d,%d (%s).", Text(TextId::CurrentEventMapLocationIs), e.X, e.Y, name);
        }
        break;
    case 8: {
        const char* action = ValueAction(e, event);
        if (!action) {
            // Without an action both lines are free for the kinds, the effect sentence above and
            // the trigger sentence below.
            Put(h.upper, EventEffectHelp(static_cast<int32_t>(e.EFFECT)));
            Put(h.lower, EventTriggerHelp(static_cast<int32_t>(e.TRIGGER)));
        } else {
            Put(h.upper, action);
            // Taking the words from EventFieldText keeps this line the same as the panel. The
            // temporary text lives until the end of the whole call, so its pointer is good here
            // but must not be kept.
            FormatClipped(lower, n, "%s %s", Text(TextId::Current), EventFieldText(event, 8).c_str());
        }
        break;
    }
    case 9:
        Put(h.upper, Text(TextId::ClickHereToSetTheNewsText));
        FormatClipped(lower, n, "%s %s", Text(TextId::CurrentNews), EventFieldText(event, 9).c_str());
        break;
    default: break;
    }
    return h;
}
