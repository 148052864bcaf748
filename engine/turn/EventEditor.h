// The rules of the scenario editor's "Set Events" screen: which events its three panels show,
// what a click on the screen does, the kind menus as lists that the screen turns into pop-up
// menus, the value prompts, copying an event, sorting the table and the held scroll buttons. The
// screen draws and tracks the mouse; whatever reads or changes an event is here.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "core/FixedText.h"
#include "state/EventTable.h"

// The three panels show events EventScrollTop .. EventScrollTop + 2; the last page shows the
// last three events. The first event shown is kept between visits.
constexpr int EventPanelCount = 3;
constexpr int32_t EventScrollTopLast = EventCount - EventPanelCount;  // 996
extern int32_t EventScrollTop;
int32_t ClampEventScrollTop(int64_t top);
// Moves EventScrollTop by step, clamped to 0..996; true when it changed.
bool ScrollEventList(int32_t step);

// The fields of an event's panel: 0 trigger kind, 1 effect kind, 2 linked event, 3 turn or
// delay, 4 variability, 5 probability, 6 map x (formation orders), 7 map y (loss emphasis),
// 8 value, 9 news.
constexpr int EventFieldCount = 10;
constexpr int EventNewsField = 9;
// Fields 0 and 1 always; field f of 2..9 where EventUsesField(event, f - 2) says the event's kinds
// use it. False for an event outside 0..998.
bool IsEventFieldShown(int32_t event, int field);
// What the field shows: the kind names, "Activated 4", "Turn 3", "Delay 2", "Turn range = 1",
// "100% Probability", "Map x = 5", the orders or emphasis word of "Form'n orders", the value by
// what it stands for (radius, number, event, unit, formation, supply point, track), the news.
FixedText<160> EventFieldText(int32_t event, int field);

// What the mouse is over, by the screen's layout: an event panel (0..2) and the field in it
// (0..9, -1 on the panel outside its fields), or one of the five buttons (0 previous, 1 next,
// 2 exit, 3 sort by trigger, 4 sort by effect), or nothing.
struct EventScreenSpot {
    int panel = -1;
    int field = -1;
    int button = -1;
};
enum class EventClick : int32_t {
    Nothing,        // nothing happens (a right click on a value field only remembers the button)
    Beep,           // a left click that hit nothing
    ChooseTrigger,  // the trigger kind menu (EventKindMenu, ChooseEventKind)
    ChooseEffect,   // the effect kind menu
    Prompt,         // PromptEventValue for the event and field
    Copy,           // CopyEvent on the panel's event
    ScrollBack,     // RepeatHeldEventButton(-1, ...)
    ScrollForward,  // RepeatHeldEventButton(+1, ...)
    Exit,           // the screen closes
    SortByTrigger,  // "click", SortEvents(0)
    SortByEffect,   // "click", SortEvents(1)
};
// What a click does. Left and right clicks both act: a right click on field 0 or 1 opens its kind
// menu and does nothing on fields 2..8, a left click on a field asks for its value, a click on the
// news line asks for the news either way; a field the event does not use counts as the panel
// around it, and a click on the panel outside its fields copies the event.
EventClick EventScreenClick(EventScreenSpot spot, bool rightButton);

// One entry of a kind pop-up menu, in menu order.
struct EventKindMenuItem {
    bool separator = false;
    bool columnBreak = false;  // the entry starts a new column
    int32_t kind = 0;
    FixedText<96> name;        // the kind's name, cut to 20 characters with "..."
    bool enabled = true;       // greyed and not choosable when the pair would not be valid
    bool checked = false;      // the event's current kind
};
// The trigger (effect = false) or effect menu of the event: kind 0 first, a separator, then the
// other kinds by name (CompareKindNames); after every 20th entry a column break, where the effect
// menu begins the new column with two separators.
std::vector<EventKindMenuItem> EventKindMenu(int32_t event, bool effect);
// The kind chosen from the menu: stored when it differs from the current one and the pair is
// valid. True when the event changed (its panel is drawn again).
bool ChooseEventKind(int32_t event, bool effect, int32_t kind);

// How a field asks for its value.
enum class EventPromptKind : int32_t {
    None,        // the field takes no value here
    StepKind,    // fields 0 and 1: the next kind that makes a valid pair
    Number,      // NumberEntryBox over minimum..maximum
    Text,        // TextEntryBox of at most maxCharacters
    UnitName,    // TextEntryBox, then the unit of that name
    Formation,   // the force by ModalMessageBox, then the formation of that force by its name
    StepOrders,  // "Form'n orders": the formation orders 0..11 step on
    StepEmphasis,  // "Form'n orders": the loss emphasis 0..2 steps on
    StepBias,    // "Strategic bias": the value steps 0..4
    ToggleSupply,  // "Supply Point": the value toggles between place (0) and remove (1)
};
// Which word of the record a number goes to.
enum class EventPromptTarget : int32_t { None, Link, Turn, Variability, Chance, X, Y, Value, News };
struct EventValuePrompt {
    EventPromptKind kind = EventPromptKind::None;
    EventPromptTarget target = EventPromptTarget::None;
    const char* title = "";
    const char* prompt = "";
    int32_t minimum = 0;
    int32_t maximum = 0;
    bool storedLessOne = false;  // numbers typed from 1 are stored from 0
    int32_t maxCharacters = 0;   // text prompts
};
// The prompt that a left click on the field opens, for the event's kinds as they stand.
EventValuePrompt EventValuePromptFor(int32_t event, int field);
// Asks for the field's value (number, text and choice prompts of the widget seam) and stores the
// answer; the kind fields step to the next valid kind. True when the event changed.
bool PromptEventValue(int32_t event, int field);

// Inserts a copy of event i after it: events i + 1..997 move down one place and event 998 (the
// 999th) is dropped; the linked events of triggers 6 and 7, the event numbers of effects 23..25,
// 60, 61, 65, 66 and the arrival events of units with status 2 follow their events (references to
// the dropped event become 999, none); the copy is never the target of an existing reference.
// False, with nothing changed, for the last event or an index outside 0..998.
bool CopyEvent(int32_t event);
// "Event 4 has been copied. " for the 0-based event.
FixedText<128> EventCopiedText(int32_t event);

// The sort key of an event: 7992 + its number when it is not in use; by trigger (key 0) the turn
// of a "Turn" event, the linked event's turn + 999 for an "Event activated" or "Event cancelled"
// event waiting on a "Turn" event, 1998 for the other waiting events (a link to no event too),
// 6993 + the trigger kind for the others; by effect (key 1) the effect kind.
int64_t EventSortKey(int32_t event, int key);
// Sorts the table by the key, ties by the old number, and renumbers every reference to an event
// as CopyEvent does.
void SortEvents(int key);

// The previous and next buttons while held: the step (dir, or 3 x dir with the right button) and
// the wait before each further step (500 ms, 100 ms less each time, at least 100 ms).
int32_t EventScrollStep(int dir, bool rightButton);
uint32_t EventRepeatDelay(int stepsTaken);
// What the screen lends the held button: the state of the mouse buttons, and the pictures and
// waits of each step.
struct HeldEventButton {
    std::function<bool(bool rightButton)> isDown;  // the right (true) or left mouse button is down
    std::function<void(bool)> showPressed;  // the pressed image (true) or the normal one
    std::function<void()> listMoved;        // the three panels drawn again
    std::function<void(uint32_t)> wait;     // milliseconds
};
// Runs the press: nothing when the button that was pressed is already up; else steps, waits and
// steps again while that button stays down (the right button scrolls as well as the left). Returns
// the number of steps taken. The caller plays "click" first.
int RepeatHeldEventButton(int dir, bool rightButton, const HeldEventButton& held);
