// The scenario editor's "Set Events" screen: three events at a time, each a panel of text buttons
// (the trigger and effect kinds and the values they use, the news line under them), five buttons
// under the panels (previous, next, exit, sort by trigger, sort by effect), pop-up menus of the
// kinds and the value prompts. What a click or a key changes is the event editor's rules
// (engine/turn/EventEditor.h); this places, draws and waits.
#pragma once
#include <cstdint>
#include <functional>

#include "engine/turn/EventEditor.h"
#include "platform/sdl/Menu.h"
#include "services/ScreenTypes.h"

constexpr int SetEventsWidth = 612, SetEventsHeight = 412;
constexpr int EventPanelWidth = 588, EventPanelHeight = 96, EventPanelPitch = 100;
constexpr int EventFieldWidth = 136, EventFieldHeight = 17;

// Where the screen opened.
extern ScreenRect SetEventsPanel;
// While the screen runs: true, and the kind menu being tracked with the point it opened at (null
// when none), for the end-to-end state file.
extern bool SetEventsScreenOpen;
extern platform::MenuHandle SetEventsOpenMenu;
extern ScreenPoint SetEventsMenuPoint;
// Panel k (0..2), field f (0..9) of panel k, bottom button b (0..4).
ScreenRect EventPanelRect(int panel);
ScreenRect EventFieldRect(int panel, int field);
ScreenRect EventButtonRect(int button);
// The button images: previous, next, exit, sort by trigger, sort by effect.
extern const int32_t EventButtonImages[5];
// What lies at the point.
EventScreenSpot EventSpotAt(ScreenPoint p);

// What the screen asks of the window, replaceable by tests: whether a mouse button is down
// (true the right one), the pause of a held button, and the pop-up menu tracked at a point (the chosen id, 0 for none).
extern std::function<bool(bool rightButton)> EventMouseButtonDown;
extern std::function<int32_t(platform::MenuHandle menu, int32_t x, int32_t y)> TrackEventKindMenu;
// The wait between two steps of a held scroll button.
extern std::function<void(uint32_t milliseconds)> EventRepeatWait;

// The whole screen: the framed panel, the three event panels, the buttons and the help lines.
void DrawSetEventsScreen();
// One event's panel (its title and the fields its kinds use); presented unless drawOnly. An event
// that is not on the page draws nothing.
void DrawEventListPanel(int32_t event, bool drawOnly = false);
void DrawEventPanels();
// The help lines for the mouse at CursorPoint.
void DrawEventPanel();
// The kind menus at the mouse: the choice stored and the panel drawn again.
void ChooseEventTriggerKind(int32_t event);
void ChooseEventEffectKind(int32_t event);
// One press (left or right) at CursorPoint; false when the screen is to close.
bool ClickSetEvents(bool rightButton);
// Waits for clicks until the exit button, Enter or Escape, a command, the window's end or the
// program's.
void RunSetEventsLoop();
// Draw, loop, then the run states of the events set again and the screen put back.
void RunSetEventsScreen();
