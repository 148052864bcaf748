// The rules of the Set Events screen: panels, clicks, kind menus, value prompts, copy and sort.
#include "engine/turn/EventEditor.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "core/Utf8.h"
#include "engine/turn/EventTriggers.h"
#include "services/Widgets.h"
#include "state/EventRules.h"
#include "state/EventValues.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/UnitTable.h"
#include "state/UnitTexts.h"

// Backs a screen that edits the scenario's event table in place: it turns clicks into actions,
// shows each event's fields as text, asks for new values, and copies and sorts events. A click is
// classified by EventScreenClick; a prompt is then described by EventValuePromptFor and carried
// out by PromptEventValue, which writes the record. EventTable and this scroll position are the
// shared state, the latter being the event number of the first panel. Many words are stored
// counted from 0 but shown and typed counted from 1. Events are known by their position, so
// whatever moves records must renumber the references to them afterwards.
int32_t EventScrollTop = 0;

namespace {

// The effect and trigger kinds the screen treats apart.
constexpr uint32_t TriggerTurn = 3;
constexpr uint32_t TriggerActivated = 6;
constexpr uint32_t TriggerCancelled = 7;
constexpr uint32_t TriggerUnitDestroyed = 15;
constexpr uint32_t EffectFormationOrders = 51;
constexpr int32_t NoLink = 999;
constexpr int KindNameCharacters = 20;
constexpr int EntriesPerColumn = 20;
constexpr int NameCharacters = 16;   // unit and formation names typed
constexpr int NewsCharacters = 56;

// The gate in front of the table: the functions that take an event number from outside test it
// here before they index EventTable.
bool ValidIndex(int32_t event) { return event >= 0 && event < EventCount; }

bool In(uint32_t kind, std::initializer_list<uint32_t> kinds) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// Effects whose value is another event's number.
bool NamesAnotherEvent(uint32_t effect) { return In(effect, {23, 24, 25, 60, 61, 65, 66}); }
// Trigger 15 turns VALUE into a unit number whatever the effect is. With trigger 15 and effect 1,
// VALUE 12 is unit 12, not the plain number 12, so this test has to come before those that look at
// the effect alone.
bool IsUnitValue(const EventRecord& e) { return In(e.EFFECT, {12, 36, 64}) || e.TRIGGER == TriggerUnitDestroyed; }
bool IsTrackEffect(uint32_t effect) { return effect == 62 || effect == 63; }

// A name field of a record read up to its end, whether or not a file gave it a terminator.
template <size_t N>
FixedText<N + 1> Bounded(const char (&field)[N]) {
    // Only the bytes before the terminator are copied, at most N, so the end of the text comes
    // from the zeros a new FixedText starts with. The extra byte leaves room for that zero when
    // the field is full.
    FixedText<N + 1> out;
    std::memcpy(out.text, field, strnlen(field, N));
    return out;
}

// At most n characters of a text, never splitting one.
template <size_t N>
void CutToCharacters(FixedText<N>& text, size_t n) {
    // The limit counts characters while the cut is made at a byte offset, so a text with
    // multi-byte characters keeps more than n bytes.
    text.text[Utf8Offset(text.text, n)] = 0;
}

// Takes 64 bits so that callers can add 1 or a scroll step to a stored 32-bit word before
// clamping, without overflow at the top of the range.
int32_t ClampTo(int64_t v, int32_t lo, int32_t hi) { return static_cast<int32_t>(std::clamp<int64_t>(v, lo, hi)); }

// The number prompts of field 8 for the effects whose value is a plain number.
struct NumberPrompt {
    std::initializer_list<uint32_t> effects;
    const char* title;
    const char* prompt;
    int32_t minimum, maximum;
    // True when the player counts from 1 and VALUE from 0: tracks 1 to 3 are stored as 0 to 2.
    bool lessOne;
};
// No effect stands in two rows, so the search in ValuePrompt gives the same row whatever their
// order. An effect added here must keep that true, because the last match would win.
const NumberPrompt NumberPrompts[] = {
    {{1, 2}, Text(TextId::Value), Text(TextId::EnterANumericalValue19999), 1, 9999, false},
    {{15, 16}, Text(TextId::NuclearAttacks), Text(TextId::PleaseEnterTheNumberOfNuclearAttacksPer), 0, 99, false},
    {{17, 18}, Text(TextId::ReplacementMultiplier), Text(TextId::PleaseEnterTheReplacementMultiplicationPercentage0999), 0, 999,
     false},
    {{19, 20}, Text(TextId::SupplyLevelPlus), Text(TextId::PleaseEnterTheNumberToAddToThe), 1, 100, false},
    {{21, 22}, Text(TextId::SupplyLevelMinus), Text(TextId::PleaseEnterTheNumberToSubtractFromThe), 1, 100, false},
    {{30, 31, 32, 33, 34, 35}, Text(TextId::Value), Text(TextId::EnterANumericalValue0100000), 0, 100000, false},
    {{37, 38}, Text(TextId::Value), Text(TextId::PleaseEnterTheForceShockLevel1200), 1, 200, false},
    {{45, 46}, Text(TextId::Value), Text(TextId::PleaseEnterTheForceAirShockLevel1), 1, 200, false},
    {{68, 69}, Text(TextId::Value), Text(TextId::PleaseEnterTheForcePestilenceLevel050), 0, 50, false},
    {{39, 40}, Text(TextId::Value), Text(TextId::PleaseEnterTheForceRailRepairCapacity0), 0, 999, false},
    {{41, 42}, Text(TextId::Value), Text(TextId::PleaseEnterTheForceRailDamagePercentage0), 0, 100, false},
    {{43, 44}, Text(TextId::Value), Text(TextId::PleaseEnterTheSupplyRadius025), 0, 25, false},
    {{62, 63}, Text(TextId::Value), Text(TextId::PleaseEnterTheForceObjectiveTrack13), 1, 3, true},
    {{67}, Text(TextId::Value), Text(TextId::EnterANumericalValue110000000KT), 1, 10000000, false},
};
const NumberPrompt OtherNumberPrompt{{}, Text(TextId::Value), Text(TextId::EnterANumericalValue0100), 0, 100, false};

// The limits are those of the number typed, not of the word stored. With lessOne, 1 to 999 is
// stored as 0 to 998.
EventValuePrompt NumberOf(EventPromptTarget target, const char* title, const char* prompt, int32_t minimum,
                          int32_t maximum, bool lessOne) {
    EventValuePrompt p;
    p.kind = EventPromptKind::Number;
    p.target = target;
    p.title = title;
    p.prompt = prompt;
    p.minimum = minimum;
    p.maximum = maximum;
    p.storedLessOne = lessOne;
    return p;
}

// A prompt without title, text or limits: the click itself moves the value on, and
// PromptEventValue opens no box for it.
EventValuePrompt Stepper(EventPromptKind kind, EventPromptTarget target) {
    EventValuePrompt p;
    p.kind = kind;
    p.target = target;
    return p;
}

// Field 8, in its order of choice.
EventValuePrompt ValuePrompt(int32_t event) {
    // The order decides what VALUE means when several tests could hold. The unit test is first
    // because a trigger can claim VALUE from the effect; the later tests go by the event's effect
    // or by the state helpers.
    const EventRecord& e = EventTable[event];
    if (IsUnitValue(e)) {
        EventValuePrompt p;
        p.kind = EventPromptKind::UnitName;
        p.target = EventPromptTarget::Value;
        p.title = Text(TextId::UnitName);
        // The effect is looked at before the trigger: an event with trigger 15 and effect 64 asks
        // for the unit to disband, not for the one to monitor.
        p.prompt = e.EFFECT == 64                       ? Text(TextId::EnterTheNameOfTheUnitToDisband)
                   : In(e.EFFECT, {12, 36})             ? Text(TextId::EnterTheNameOfTheUnitToWithdraw)
                                                        : Text(TextId::EnterTheNameOfTheUnitToMonitor);
        p.maxCharacters = NameCharacters;
        return p;
    }
    if (e.EFFECT == EffectFormationOrders) {
        EventValuePrompt p;
        p.kind = EventPromptKind::Formation;
        p.target = EventPromptTarget::Value;
        p.title = Text(TextId::FormationForce);
        p.prompt = Text(TextId::SelectTheForceToWhichTheFormationBelongs);
        p.maxCharacters = NameCharacters;
        return p;
    }
    // Bias has five values and supply two, so a click steps through them instead of asking for a
    // number.
    if (e.EFFECT == 54 || e.EFFECT == 55) return Stepper(EventPromptKind::StepBias, EventPromptTarget::Value);
    if (e.EFFECT == 49 || e.EFFECT == 50) return Stepper(EventPromptKind::ToggleSupply, EventPromptTarget::Value);
    if (EventRadiusValue(event) != 0)
        return NumberOf(EventPromptTarget::Value, Text(TextId::Radius), Text(TextId::EnterACheckOrEffectRadius020), 0, 20,
                        false);
    // The tracks are kept as formation numbers by the renumbering of formations, so the test of a
    // plain number leaves them out; their prompt is still the track's.
    if (EventNumericValue(event) != 0 || IsTrackEffect(e.EFFECT)) {
        // An effect without a row of its own keeps this general prompt, 0 to 100 and stored as
        // typed.
        const NumberPrompt* found = &OtherNumberPrompt;
        for (const NumberPrompt& n : NumberPrompts)
            if (In(e.EFFECT, n.effects)) found = &n;
        return NumberOf(EventPromptTarget::Value, found->title, found->prompt, found->minimum, found->maximum,
                        found->lessOne);
    }
    // Events are typed by their number on the screen, counted from 1: typing 5 stores 4, the index
    // into EventTable.
    if (NamesAnotherEvent(e.EFFECT)) {
        if (e.EFFECT == 24)
            return NumberOf(EventPromptTarget::Value, Text(TextId::CancelEvent), Text(TextId::PleaseEnterTheEventToBeCancelled1),
                            1, 999, true);
        if (e.EFFECT == 25)
            return NumberOf(EventPromptTarget::Value, Text(TextId::EnableEvent), Text(TextId::PleaseEnterTheEventToBeEnabled1),
                            1, 999, true);
        return NumberOf(EventPromptTarget::Value, Text(TextId::ActivateEvent), Text(TextId::PleaseEnterTheEventToBeActivated1),
                        1, 999, true);
    }
    return {};
}

// Gives the word itself, so one piece of code in PromptEventValue can read, clamp and store all
// these fields. A link must not come here: it would fall to the default and overwrite VALUE.
// PromptEventValue handles it before the call.
int32_t& NumberTarget(EventRecord& e, EventPromptTarget target) {
    switch (target) {
    case EventPromptTarget::Turn: return e.TURN;
    case EventPromptTarget::Variability: return e.VARIABLE;
    case EventPromptTarget::Chance: return e.CHANCE;
    case EventPromptTarget::X: return e.X;
    case EventPromptTarget::Y: return e.Y;
    default: return e.VALUE;
    }
}

// The next kind after `kind` (wrapping to 0) that makes a valid pair; kind 0 always does.
uint32_t NextValidKind(int32_t event, bool effect) {
    const EventRecord& e = EventTable[event];
    const uint32_t count = effect ? EventEffectKinds : EventTriggerKinds;
    uint32_t k = effect ? e.EFFECT : e.TRIGGER;
    // Count + 1 steps are enough to come round to the starting kind again, so when no other kind
    // is valid the present one is found and nothing changes. A kind beyond the table goes to 0 on
    // the first step.
    for (uint32_t tries = 0; tries <= count; ++tries) {
        k = k + 1 >= count ? 0 : k + 1;
        const bool valid = effect ? IsEventComboValidForEffect(k, static_cast<uint32_t>(event))
                                  : IsEventComboValidForTrigger(static_cast<uint32_t>(event), k);
        if (valid) return k;
    }
    return 0;
}

// The name is bounded twice: first to 16 characters, then by the 17-byte result, so a name with
// multi-byte characters may end up shorter than 16.
FixedText<17> ForceButtonLabel(int force) {
    FixedText<ForceNameBytes + 1> name = ForceName(force);
    CutToCharacters(name, NameCharacters);
    char label[ForceNameBytes + 1];
    if (name.text[0])
        FormatClipped(label, sizeof label, "%s", name.text);
    else
        FormatClipped(label, sizeof label, "%s %d", Text(TextId::Force), force + 1);  // a force without a name still gets a button
    FixedText<17> out;
    CopyUtf8Clipped(out.text, sizeof out.text, label);
    return out;
}

bool AskUnit(EventRecord& e, const EventValuePrompt& p) {
    char name[UnitNameBytes + 1] = {};
    // The box opens with the name of the unit now stored; a VALUE that names no unit leaves it
    // empty.
    if (e.VALUE >= 0 && e.VALUE < static_cast<int32_t>(NoUnit)) {
        FixedText<UnitNameBytes + 1> current = Bounded(UnitTable[e.VALUE].NAME);
        CopyUtf8Clipped(name, static_cast<size_t>(p.maxCharacters) + 1, current.text);
    }
    TextEntryBox(p.title, p.prompt, name, p.maxCharacters);
    const int32_t unit = static_cast<int32_t>(FindUnitByName(name));
    if (unit == e.VALUE) return false;
    e.VALUE = unit;
    return true;
}

// One word holds both force and formation: force x FormationsPerForce + formation. With 400
// formations to a force, formation 7 of force 1 is stored as 407. The force has to be asked first,
// because the name is looked up within that force only.
bool AskFormation(EventRecord& e, const EventValuePrompt& p) {
    const FixedText<17> one = ForceButtonLabel(0), two = ForceButtonLabel(1);
    const int answer = ModalMessageBox(p.title, p.prompt, {one.c_str(), two.c_str()});
    const int force = answer == 2 || answer == 4 ? 1 : 0;  // 3 and 4 are the buttons with Shift
    char name[FormationNameBytes + 1] = {};
    const int32_t current = e.VALUE;
    // The old name is offered only if it belongs to the force just chosen. With 407 stored,
    // choosing force 0 opens an empty box.
    if (current >= 0 && current / FormationsPerForce == force && current < 2 * FormationsPerForce) {
        FixedText<FormationNameBytes + 1> old = Bounded(FormationTable[current].name);
        CopyUtf8Clipped(name, static_cast<size_t>(p.maxCharacters) + 1, old.text);
    }
    TextEntryBox(Text(TextId::FormationName), Text(TextId::EnterTheNameOfTheFormation), name, p.maxCharacters);
    const uint32_t formation = FindFormationByName(force, name);
    // No formation of that name: 400 would read as the other force's first formation.
    if (formation >= NoFormation) return false;
    const int32_t value = force * FormationsPerForce + static_cast<int32_t>(formation);
    if (value == e.VALUE) return false;
    e.VALUE = value;
    return true;
}

bool AskNews(EventRecord& e, const EventValuePrompt& p) {
    FixedText<sizeof e.NEWS> news = FixedText<sizeof e.NEWS>::Of(Bounded(e.NEWS).c_str());
    // The box is limited by the bytes of the field, the cut below by characters. Both are needed:
    // 56 multi-byte characters could take more room than the field has.
    TextEntryBox(p.title, p.prompt, news.text, static_cast<int32_t>(sizeof e.NEWS) - 1);
    news.text[sizeof e.NEWS - 1] = 0;
    CutToCharacters(news, static_cast<size_t>(p.maxCharacters));
    // Filled with zeros so that the whole field can be compared and written. No bytes of a longer
    // old text stay behind a shorter new one.
    char stored[sizeof e.NEWS] = {};
    CopyUtf8Clipped(stored, sizeof stored, news.text);
    if (std::memcmp(stored, e.NEWS, sizeof stored) == 0) return false;
    std::memcpy(e.NEWS, stored, sizeof stored);
    return true;
}

// The map from old event numbers to new ones, applied to every word that names an event: the
// links of triggers 6 and 7, the event numbers of the effects that name one, and the arrival
// event of every unit with status 2. 999 (none) and numbers outside the table stay as they are.
template <typename NewNumber>
void RenumberEventReferences(NewNumber newNumber) {
    // Call this once, after the records have been moved, with a map that takes old numbers. A
    // second call would map numbers that are already new.
    for (EventRecord& e : EventTable) {
        if ((e.TRIGGER == TriggerActivated || e.TRIGGER == TriggerCancelled) && e.CONTINGENCY < NoLink)
            e.CONTINGENCY = static_cast<uint32_t>(newNumber(static_cast<int32_t>(e.CONTINGENCY)));
        if (NamesAnotherEvent(e.EFFECT) && e.VALUE >= 0 && e.VALUE < EventCount) e.VALUE = newNumber(e.VALUE);
    }
    for (UnitRecord& u : UnitTable)
        if (u.STATUS == StatusArrivesOnEvent && u.ENTRY < static_cast<uint32_t>(EventCount))
            u.ENTRY = static_cast<uint32_t>(newNumber(static_cast<int32_t>(u.ENTRY)));
}

}  // namespace

int32_t ClampEventScrollTop(int64_t top) { return ClampTo(top, 0, EventScrollTopLast); }

// The old position is clamped before the step is added, so one that was out of range does not
// swallow part of the step. False means that the list stands where it stood: at the top, a step of
// -3 gives 0 again and nothing needs redrawing.
bool ScrollEventList(int32_t step) {
    const int32_t top = ClampEventScrollTop(int64_t{ClampEventScrollTop(EventScrollTop)} + step);
    const bool moved = top != EventScrollTop;
    EventScrollTop = top;
    return moved;
}

bool IsEventFieldShown(int32_t event, int field) {
    if (!ValidIndex(event) || field < 0 || field >= EventFieldCount) return false;
    // Fields 0 and 1, the trigger and effect names, belong to every event. The others are counted
    // two lower by EventUsesField: screen field 8 is its field 6.
    return field < 2 || EventUsesField(event, field - 2);
}

FixedText<160> EventFieldText(int32_t event, int field) {
    FixedText<160> out;
    if (!ValidIndex(event)) return out;
    const EventRecord& e = EventTable[event];
    char* b = out.text;
    // Numbers shown one higher than stored are widened to long long first, so that a stored word
    // at its limit does not overflow.
    const size_t n = sizeof out.text;
    switch (field) {
    case 0: CopyUtf8Clipped(b, n, EventTriggerName(static_cast<int32_t>(e.TRIGGER))); break;
    case 1: CopyUtf8Clipped(b, n, EventEffectName(static_cast<int32_t>(e.EFFECT))); break;
    case 2:
        FormatClipped(b, n, "%s %lld", e.TRIGGER == TriggerCancelled ? Text(TextId::Cancelled) : Text(TextId::Activated),
                      static_cast<long long>(e.CONTINGENCY) + 1);
        break;
    case 3:
        // TURN has two meanings. For trigger 3 it is a turn counted from 0, so 4 is shown as 5;
        // for other triggers it is a delay, and 4 is shown as 4.
        if (e.TRIGGER == TriggerTurn)
            FormatClipped(b, n, "%s %lld", Text(TextId::Turn), static_cast<long long>(e.TURN) + 1);
        else
            FormatClipped(b, n, "%s %d", Text(TextId::Delay), e.TURN);
        break;
    case 4: FormatClipped(b, n, "%s %lld", Text(TextId::TurnRange), static_cast<long long>(e.VARIABLE) + 1); break;
    case 5: FormatClipped(b, n, "%d%% %s", e.CHANCE, Text(TextId::Probability)); break;
    case 6:
    case 7:
        // Effect 51 has no map hex: it keeps the formation's orders in X and its loss emphasis in
        // Y. A negative word is taken as 0, since as an unsigned number it would become a huge
        // index.
        if (e.EFFECT == EffectFormationOrders)
            CopyUtf8Clipped(b, n, field == 6 ? FormationOrderName(static_cast<uint32_t>(std::max(e.X, 0)))
                                             : LossEmphasisName(static_cast<uint32_t>(std::max(e.Y, 0))));
        else
            FormatClipped(b, n, "%s %d", field == 6 ? Text(TextId::MapX) : Text(TextId::MapY), field == 6 ? e.X : e.Y);
        break;
    case 8: {
        // Computed for each case but used only for tracks and event numbers, which count from 0.
        // Radius and plain values are shown as stored.
        const long long shown = static_cast<long long>(e.VALUE) + 1;
        if (IsUnitValue(e)) {
            if (e.VALUE >= 0 && e.VALUE < static_cast<int32_t>(NoUnit))
                CopyUtf8Clipped(b, n, Bounded(UnitTable[e.VALUE].NAME).c_str());
        } else if (e.EFFECT == EffectFormationOrders) {
            if (e.VALUE >= 0 && e.VALUE < 2 * FormationsPerForce)
                CopyUtf8Clipped(b, n, Bounded(FormationTable[e.VALUE].name).c_str());
        } else if (e.EFFECT == 49 || e.EFFECT == 50) {
            CopyUtf8Clipped(b, n, e.VALUE == 0 ? Text(TextId::PlaceSupply) : Text(TextId::RemoveSupply));
        } else if (IsTrackEffect(e.EFFECT)) {
            FormatClipped(b, n, "%s %lld", Text(TextId::Track), shown);
        } else if (EventRadiusValue(event) != 0) {
            FormatClipped(b, n, "%s %d", Text(TextId::Radius), e.VALUE);
        } else if (NamesAnotherEvent(e.EFFECT)) {
            FormatClipped(b, n, "%s %lld", e.EFFECT == 24 ? Text(TextId::Cancel) : e.EFFECT == 25 ? Text(TextId::Enable) : Text(TextId::Activate), shown);
        } else {
            FormatClipped(b, n, "%s %d", Text(TextId::Value), e.VALUE);
        }
        break;
    }
    case 9: CopyUtf8Clipped(b, n, Bounded(e.NEWS).c_str()); break;
    default: break;
    }
    return out;
}

// The screen's buttons are tested first and act alike for both mouse buttons. This only names the
// action; nothing is changed or played here.
EventClick EventScreenClick(EventScreenSpot spot, bool rightButton) {
    if (spot.button >= 0 && spot.button <= 4) {
        static const EventClick buttons[5] = {EventClick::ScrollBack, EventClick::ScrollForward, EventClick::Exit,
                                              EventClick::SortByTrigger, EventClick::SortByEffect};
        return buttons[spot.button];
    }
    if (spot.panel < 0 || spot.panel >= EventPanelCount) return rightButton ? EventClick::Nothing : EventClick::Beep;
    const int32_t event = ClampEventScrollTop(EventScrollTop) + spot.panel;
    // A part of a panel without a shown field works as its copy area, for either mouse button. The
    // same spot can therefore copy one event and prompt for another, depending on the fields each
    // uses.
    if (!IsEventFieldShown(event, spot.field)) return EventClick::Copy;
    // News is the one field that both mouse buttons edit. On the trigger and effect names, left
    // steps to the next valid kind and right opens the menu of kinds.
    if (spot.field == EventNewsField) return EventClick::Prompt;
    if (!rightButton) return EventClick::Prompt;
    if (spot.field == 0) return EventClick::ChooseTrigger;
    if (spot.field == 1) return EventClick::ChooseEffect;
    return EventClick::Nothing;
}

std::vector<EventKindMenuItem> EventKindMenu(int32_t event, bool effect) {
    std::vector<EventKindMenuItem> menu;
    if (!ValidIndex(event)) return menu;
    const int count = effect ? EventEffectKindCount : EventTriggerKindCount;
    const uint32_t current = effect ? EventTable[event].EFFECT : EventTable[event].TRIGGER;
    std::vector<EventKindMenuItem> entries(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k) {
        EventKindMenuItem& item = entries[static_cast<size_t>(k)];
        // The kind is kept in the item because sorting breaks the link between place and kind.
        // ChooseEventKind wants this number, not the place in the menu.
        item.kind = k;
        // A longer name (a translation's) is cut with "..." like every other cut text.
        CopyUtf8Clipped(item.name.text, sizeof item.name.text,
                        TruncateWithEllipsis(effect ? EventEffectName(k) : EventTriggerName(k), KindNameCharacters).c_str());
        const uint32_t kind = static_cast<uint32_t>(k);
        // The two checks take their arguments in opposite order, kind first for effects and event
        // first for triggers. Both are uint32_t, so the compiler would not notice a swap.
        item.enabled = effect ? IsEventComboValidForEffect(kind, static_cast<uint32_t>(event))
                              : IsEventComboValidForTrigger(static_cast<uint32_t>(event), kind);
        item.checked = kind == current;
    }
    // Equal names (a translation may give two kinds one name) keep their kind order.
    std::stable_sort(entries.begin(), entries.end(), [](const EventKindMenuItem& a, const EventKindMenuItem& b) {
        return CompareKindNames(a.name.c_str(), a.kind, b.name.c_str(), b.kind) < 0;
    });
    for (int i = 0; i < count; ++i) {
        EventKindMenuItem item = entries[static_cast<size_t>(i)];
        // Entries 20, 40 and so on start a new column. In the effect menu two separators are put
        // before such an entry, the first carrying the break; in the trigger menu the entry
        // carries the break itself. Separators are not counted in i, so each full column holds 20
        // kinds.
        if (i > 0 && i % EntriesPerColumn == 0) {
            if (effect) {
                EventKindMenuItem gap;
                gap.separator = true;
                gap.columnBreak = true;
                menu.push_back(gap);
                gap.columnBreak = false;
                menu.push_back(gap);
            } else {
                item.columnBreak = true;
            }
        }
        menu.push_back(item);
        if (i == 0) {
            EventKindMenuItem separator;
            separator.separator = true;
            menu.push_back(separator);
        }
    }
    return menu;
}

// Checks validity again, so a disabled menu item cannot be set through here. Only the kind word is
// written; X, Y and VALUE stay and are read under the new kind. VALUE 4 is the number 4 under
// effect 1 but event 5 under effect 23.
bool ChooseEventKind(int32_t event, bool effect, int32_t kind) {
    if (!ValidIndex(event) || kind < 0 || kind >= (effect ? EventEffectKindCount : EventTriggerKindCount)) return false;
    EventRecord& e = EventTable[event];
    const uint32_t k = static_cast<uint32_t>(kind);
    uint32_t& slot = effect ? e.EFFECT : e.TRIGGER;
    if (slot == k) return false;
    const bool valid = effect ? IsEventComboValidForEffect(k, static_cast<uint32_t>(event))
                              : IsEventComboValidForTrigger(static_cast<uint32_t>(event), k);
    if (!valid) return false;
    slot = k;
    return true;
}

EventValuePrompt EventValuePromptFor(int32_t event, int field) {
    if (!ValidIndex(event)) return {};
    const EventRecord& e = EventTable[event];
    switch (field) {
    case 0: return Stepper(EventPromptKind::StepKind, EventPromptTarget::None);
    case 1: return Stepper(EventPromptKind::StepKind, EventPromptTarget::None);
    case 2:
        // Typed 1 to 998, stored as 0 to 997, so an answer can never produce 999, the mark for no
        // link.
        return NumberOf(EventPromptTarget::Link, Text(TextId::TriggerEvent),
                        Text(TextId::WhichOtherEventShouldBeTheTriggerFor), 1, 998, true);
    case 3:
        // A TURN of -1 is asked for as a turn under any trigger. The box then opens at 1, since -1
        // + 1 = 0 is below the minimum, and the answer is stored one lower.
        if (e.TRIGGER == TriggerTurn || e.TURN == -1)
            return NumberOf(EventPromptTarget::Turn, Text(TextId::TriggerTurnTitle), Text(TextId::EnterTheGameTurnThisEventShouldActivate),
                            1, 999, true);
        return NumberOf(EventPromptTarget::Turn, Text(TextId::TriggerDelay), Text(TextId::EnterTheNumberOfTurnsDelayBeforeActivation),
                        0, 999, false);
    case 4:
        return NumberOf(EventPromptTarget::Variability, Text(TextId::Variability), Text(TextId::EnterTheEventActivationVariability), 1,
                        999, true);
    case 5:
        return NumberOf(EventPromptTarget::Chance, Text(TextId::EventProbability),
                        Text(TextId::EnterTheProbabilityThatThisEventWillOccur), 1, 100, false);
    case 6:
    case 7:
        if (e.EFFECT == EffectFormationOrders)
            return Stepper(field == 6 ? EventPromptKind::StepOrders : EventPromptKind::StepEmphasis,
                           field == 6 ? EventPromptTarget::X : EventPromptTarget::Y);
        if (!EventUsesMapHex(event)) return {};
        if (field == 6)
            return NumberOf(EventPromptTarget::X, Text(TextId::MapXLocation), Text(TextId::EnterAValidMapXLocation), 0, MapMaxX, false);
        return NumberOf(EventPromptTarget::Y, Text(TextId::MapYLocation), Text(TextId::EnterAValidMapYLocation), 0, MapMaxY, false);
    case 8: return ValuePrompt(event);
    case 9: {
        EventValuePrompt p;
        p.kind = EventPromptKind::Text;
        p.target = EventPromptTarget::News;
        p.title = Text(TextId::News);
        p.prompt = Text(TextId::EnterANewsString56CharactersMax);
        p.maxCharacters = NewsCharacters;
        return p;
    }
    default: return {};
    }
}

// True tells the caller that the event was edited. The step kinds act at once and return from the
// switch; only number prompts go on below it, where links are kept apart from the signed words.
bool PromptEventValue(int32_t event, int field) {
    if (!ValidIndex(event)) return false;
    EventRecord& e = EventTable[event];
    const EventValuePrompt p = EventValuePromptFor(event, field);
    switch (p.kind) {
    case EventPromptKind::None: return false;
    case EventPromptKind::StepKind: {
        const bool effect = field == 1;
        const uint32_t next = NextValidKind(event, effect);
        uint32_t& slot = effect ? e.EFFECT : e.TRIGGER;
        const bool changed = slot != next;
        slot = next;
        return changed;
    }
    case EventPromptKind::StepOrders: CycleEventX(event); return true;
    case EventPromptKind::StepEmphasis: CycleEventY(event); return true;
    // Runs 0, 1, 2, 3, 4 and back to 0; a value outside that range also restarts at 0.
    case EventPromptKind::StepBias: e.VALUE = e.VALUE >= 4 || e.VALUE < 0 ? 0 : e.VALUE + 1; return true;
    case EventPromptKind::ToggleSupply: e.VALUE = e.VALUE == 0 ? 1 : 0; return true;
    case EventPromptKind::UnitName: return AskUnit(e, p);
    case EventPromptKind::Formation: return AskFormation(e, p);
    case EventPromptKind::Text: return AskNews(e, p);
    case EventPromptKind::Number: break;
    }
    const int32_t offset = p.storedLessOne ? 1 : 0;
    if (p.target == EventPromptTarget::Link) {
        // No link, 999, opens the box at 1 instead of at a number beyond its limit. A stored 4
        // opens it at 5.
        const int64_t shown = e.CONTINGENCY < static_cast<uint32_t>(p.maximum) ? int64_t{e.CONTINGENCY} + 1 : p.minimum;
        const int32_t initial = ClampTo(shown, p.minimum, p.maximum);
        const int32_t answer = NumberEntryBox(initial, p.title, p.prompt, p.minimum, p.maximum);
        // Clamped before the subtraction and the change to unsigned: an answer of 0 would
        // otherwise become a huge event number.
        const uint32_t linked = static_cast<uint32_t>(ClampTo(answer, p.minimum, p.maximum) - 1);
        // A link to an event not in use would never fire: the old link stays.
        if (!IsEventDefined(linked) || e.CONTINGENCY == linked) return false;
        e.CONTINGENCY = linked;
        return true;
    }
    int32_t& word = NumberTarget(e, p.target);
    // With offset 1 a stored 4 is offered as 5, and answering 7 stores 6. A word outside the
    // limits is offered at the nearest one: VALUE 0 under effect 1 shows 1, and accepting it
    // stores 1 and counts as a change.
    const int32_t initial = ClampTo(int64_t{word} + offset, p.minimum, p.maximum);
    const int32_t answer =
        ClampTo(NumberEntryBox(initial, p.title, p.prompt, p.minimum, p.maximum), p.minimum, p.maximum);
    const int32_t stored = answer - offset;
    if (stored == word) return false;
    word = stored;
    return true;
}

bool CopyEvent(int32_t event) {
    // The last event has no place after it: copying it would write past the table.
    if (!ValidIndex(event) || event == EventCount - 1) return false;
    // The events after the copied one move up a place and the last one drops out. The ranges
    // overlap, which memmove allows and memcpy does not. Copying the last but one event moves
    // nothing; the copy just overwrites the last.
    std::memmove(&EventTable[event + 2], &EventTable[event + 1],
                 static_cast<size_t>(EventCount - 2 - event) * sizeof(EventRecord));
    EventTable[event + 1] = EventTable[event];
    // After copying event 4, references to 4 still mean the original, while 5 becomes 6 because
    // the copy now stands at 5. The copy's own references are renumbered like the rest.
    RenumberEventReferences([event](int32_t n) {
        if (n <= event) return n;
        return n + 1 < EventCount ? n + 1 : NoLink;  // the dropped last event is no event now
    });
    return true;
}

FixedText<128> EventCopiedText(int32_t event) {
    FixedText<128> out;
    FormatClipped(out.text, sizeof out.text, "%s %d %s ", Text(TextId::Event), event + 1, Text(TextId::HasBeenCopied));
    return out;
}

int64_t EventSortKey(int32_t event, int key) {
    if (!ValidIndex(event)) return 0;
    const EventRecord& e = EventTable[event];
    // Tested before the key, so both sorts put unused events behind the used ones. Adding the
    // number keeps them in their order.
    if (!IsEventDefined(static_cast<uint32_t>(event))) return 7992 + int64_t{event};
    if (key != 0) return e.EFFECT;
    // Sorting by trigger works in bands. An event of stored turn 5 gets 5; one linked to it gets 5
    // + 999 = 1004, behind the turn events up to stored turn 998. Links to events without a turn
    // get 1998, and other triggers follow from 6993 by kind. Only one link is followed, so a chain
    // of links ends at 1998.
    if (e.TRIGGER == TriggerTurn) return e.TURN;
    if (e.TRIGGER == TriggerActivated || e.TRIGGER == TriggerCancelled) {
        // A link to no event (999) or outside the table waits on nothing that has a turn.
        if (e.CONTINGENCY >= static_cast<uint32_t>(EventCount)) return 1998;
        const EventRecord& linked = EventTable[e.CONTINGENCY];
        return linked.TRIGGER == TriggerTurn ? int64_t{linked.TURN} + 999 : 1998;
    }
    return 6993 + int64_t{e.TRIGGER};
}

void SortEvents(int key) {
    struct Entry {
        int64_t key;
        int32_t old;
    };
    // The work tables are static and so stay off the stack, which means that two sorts must not
    // run at the same time.
    static Entry order[EventCount];
    // All keys are worked out before any record moves, because a key may look up a linked event by
    // its old number.
    for (int32_t i = 0; i < EventCount; ++i) order[i] = {EventSortKey(i, key), i};
    // std::sort does not keep equal entries in order, so the old number settles ties and sorting
    // twice changes nothing the second time.
    std::sort(order, order + EventCount,
              [](const Entry& a, const Entry& b) { return a.key != b.key ? a.key < b.key : a.old < b.old; });
    static EventRecord sorted[EventCount];
    static int32_t newNumber[EventCount];
    for (int32_t i = 0; i < EventCount; ++i) {
        sorted[i] = EventTable[order[i].old];
        // The reverse of order: if old event 7 comes first, order[0].old is 7 and newNumber[7] is
        // 0, so a link to 7 becomes a link to 0.
        newNumber[order[i].old] = i;
    }
    std::memcpy(EventTable, sorted, sizeof EventTable);
    // Has to follow the copy back, since it changes the records in EventTable and not those in
    // sorted.
    RenumberEventReferences([](int32_t n) { return newNumber[n]; });
}

int32_t EventScrollStep(int dir, bool rightButton) {
    // The right button scrolls three events at a time. A dir of 0 counts as forward.
    const int32_t d = dir < 0 ? -1 : 1;
    return rightButton ? 3 * d : d;
}

uint32_t EventRepeatDelay(int stepsTaken) {
    // Waits 500, 400, 300 and 200, then stays at 100, so a held button speeds up over its first
    // steps.
    const int64_t delay = 500 - 100 * int64_t{std::max(stepsTaken, 0)};
    return static_cast<uint32_t>(std::max<int64_t>(delay, 100));
}

// Blocks until the button is let go and returns the number of repeats, including those at the end
// of the list where nothing moved. Each callback may be left empty; without isDown nothing happens
// and the result is 0.
int RepeatHeldEventButton(int dir, bool rightButton, const HeldEventButton& held) {
    const int32_t step = EventScrollStep(dir, rightButton);
    auto down = [&] { return held.isDown && held.isDown(rightButton); };
    if (!down()) return 0;
    int steps = 0;
    do {
        if (held.showPressed) held.showPressed(true);
        if (ScrollEventList(step) && held.listMoved) held.listMoved();
        // The count is raised after the wait, so the first wait is the full 500.
        if (held.wait) held.wait(EventRepeatDelay(steps));
        ++steps;
        if (held.showPressed) held.showPressed(false);
    } while (down());
    return steps;
}
