// The map view's and the microview's scroll loops: while the mouse rests at the map's edge or a
// scroll key is held, the view scrolls one step at a time, first after 200 ms, then 150 ms, then
// every 100 ms. Each loop takes the window's messages itself and ends by posting the main
// window's private message (1024). What the loops ask of the window (the clock, the keys, the
// queue, the cursor) goes through hooks, so that a test can run them on a clock of its own.
#pragma once
#include <cstdint>

#include "platform/sdl/Cursor.h"
#include "platform/sdl/Messages.h"

namespace mapview {

class CScrollLoopHooks {
public:
    virtual ~CScrollLoopHooks() = default;
    // Milliseconds, wrapping like a 32-bit counter.
    virtual uint32_t Now() = 0;
    // Returns when a message waits or the milliseconds have passed.
    virtual void WaitForMessage(uint32_t milliseconds) = 0;
    virtual bool IsKeyDown(int32_t virtualKey) = 0;
    virtual bool IsWindowActive() = 0;
    virtual bool PeekMessage(platform::Message& message, uint32_t first, uint32_t last, bool remove) = 0;
    // Translated and handed to the window procedure.
    virtual void Dispatch(const platform::Message& message) = 0;
    virtual void PostMessage(const platform::Message& message) = 0;
    // Sleeps without taking messages (the key loops poll the key between naps).
    virtual void Sleep(uint32_t milliseconds) = 0;
    virtual void SetCursor(platform::CursorHandle cursor) = 0;
    // The window's scroll rule: the direction (0 north .. 7 north-west, 8 none) of a keypad digit
    // 1..9, or for digit 0 of the mouse over the scroll areas around the map; cut where the view
    // would pass one hex beyond the map.
    virtual int32_t ScrollDirection(int32_t digit) = 0;
    // A full-window panel owns the screen.
    virtual bool IsPanelActive() = 0;
};

// The window's hooks unless a test installed its own; nullptr puts the window's back.
CScrollLoopHooks& ScrollLoopHooks();
void InstallScrollLoopHooks(CScrollLoopHooks* hooks);
// The shell's scroll rule for the window's hooks; without one every digit's own direction passes
// and the mouse is over no scroll area.
void SetScrollDirectionRule(int32_t (*rule)(int32_t digit));

// The delays between the steps of a held scroll: 200, 150, then 100 ms.
constexpr uint32_t FirstScrollDelay = 200, ScrollDelayStep = 50, ShortestScrollDelay = 100;

// Direction 8: scrolls while the mouse rests on a scroll area around the map, showing that
// area's arrow; leaving it, a move over the menu band, a panel or the private message ends it.
// Directions 0..7: scrolls at once and then while that direction's keypad key (or, for the four
// main directions, the arrow key) is held, presenting after each step; afterwards the waiting
// messages are dropped.
void AutoScrollMap(int32_t direction);
// The microview's loop: direction 0, 2, 4, 6 while the arrow key is held, the window active and
// the way open; 8 while the mouse rests on a scroll band of the panel that can scroll (nothing at
// all when it rests on none). Not started while the private message waits.
void TrackMicroviewDrag(int32_t direction);
// One step of the map as a key makes it: the view scrolls, the microview's frame follows, and the
// window shows both.
void ScrollMapStepAndPresent(int32_t direction);

}  // namespace mapview
