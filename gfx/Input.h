// The mouse, the cursor and the message queue as the screens and widgets share them: hit tests
// against the last mouse position, moving, showing and hiding the cursor, the busy cursor, wheel
// turns as step messages, waiting for the mouse buttons to be released, the test that lets the
// player skip animation delays, and the press of a panel button.
#pragma once
#include <cstdint>

#include "platform/sdl/Cursor.h"
#include "platform/sdl/Messages.h"
#include "services/ScreenTypes.h"

namespace gfx::screen {

// The last mouse position in client coordinates, kept by the window procedure; x NoMousePointX
// means none. Every hit test reads it, never the live pointer.
extern ScreenPoint CursorPoint;
// CursorPoint.x while the mouse points at nothing of the client (at the start, after a menu).
constexpr int32_t NoMousePointX = 9999;
// Whether this program has the cursor shown, so that showing and hiding never stack up.
extern int32_t CursorShown;
extern int32_t BusyCursorOn;
// The cursor the program has set, the one the busy cursor returns to, and the shapes the toolkit
// sets itself.
extern platform::CursorHandle CurrentCursor, SavedCursor, WaitCursor, ArrowCursor, FingerCursor;
// The cursor that shows nothing (the pointer away from every button of a box).
extern platform::CursorHandle NullCursor;

// Messages a wheel turn posts to the main window: one step up, one step down.
constexpr uint32_t MessageWheelStepUp = platform::WM_USER + 4;    // 1028
constexpr uint32_t MessageWheelStepDown = platform::WM_USER + 5;  // 1029
// The message a modal widget posts to end its loop.
constexpr uint32_t MessageEndModal = platform::WM_USER;           // 1024
// A broken stack found while the unit box was drawn (wParam: the unit), told by the window once no
// drawing runs: like the window's end, no flush or drain drops it.
constexpr uint32_t MessageBrokenStack = platform::WM_USER + 7;    // 1031

// The cursors of the resource module: the eight scroll cursors (north, north-east ... north-west),
// then (with FingerCursor and NullCursor) the crosshair, circles and box cursors.
extern platform::CursorHandle ScrollCursors[8], CrosshairCursor, CirclesCursor, BoxCursor;

// The system's arrow, wait, hand and blank cursors as the toolkit's cursors; the current one the
// arrow.
void LoadSystemCursors();
// The thirteen cursors of the resource module (the language library, or the program's own set
// when none is loaded), each made from its own copy of the pixels so that nothing points into a
// library released later; the finger and null cursors replace the system's. A cursor current
// (or saved by the busy cursor) before is replaced by the new one of the same name. A cursor the
// module lacks or cannot be read keeps the one there was. False when any was missing.
bool LoadResourceCursors();
// A cursor file of the resource table (one 32-bit image with its mask) as an image whose
// see-through pixels are CursorClearColour (an opaque pixel of that very colour is moved one step
// off it); false when the bytes do not hold such an image.
constexpr platform::ColorRef CursorClearColour = 0xFF00FF;
bool DecodeResourceCursor(const unsigned char* data, size_t size, platform::CSurface& image);
// The same as a cursor with its hot spot; null when the bytes do not hold such an image.
platform::CursorHandle CursorFromResource(const unsigned char* data, size_t size, int32_t hotX, int32_t hotY);

// CursorPoint inside the rectangle, all four edges included.
bool PointInRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
// CursorPoint inside the width x height box at (left, top).
bool MouseInBox(int32_t left, int32_t top, int32_t width, int32_t height);
void MoveCursorToClientPoint(int32_t x, int32_t y);
void ShowMouseCursor();
void HideMouseCursor();
// The wait cursor on, remembering the cursor to go back to; off puts that one back. Switching it
// on twice keeps the first remembered cursor.
void SetBusyCursor(bool on);
// True while the window is minimised, the nodelay switch is on, Shift is held or Caps Lock is on:
// timed pauses and animations then skip their waits.
bool IsSkipDelay();
// Drops every message up to the last WM_USER waiting, then lets modal loops run (ScreenActive 1).
// The window's end (WM_CLOSE, WM_DESTROY) and the program's quit are never dropped: they wait on,
// behind what is left. A modal screen calls it when it has drawn itself, before its loop starts.
void FlushUserMessages();
bool IsScreenActive();
// Set once the program's end is decided (the close question answered, the hand-over panel's exit,
// a refused PBEM file, the window's end): no modal loop starts any more and every loop that runs
// ends, so that every flow unwinds to the main loop, which takes the window's end and ends. It is
// never cleared while the program runs.
extern uint8_t ProgramClosing;
void MarkProgramClosing();
// The one answer to whether the program is closing.
bool IsProgramClosing();
// Posts one step message per whole notch (120) of a signed 16-bit wheel amount, up for positive.
void PostWheelSteps(int32_t delta);
// A command a modal loop ended on, kept for the window's main loop, which carries it out before it
// takes its next message. Kept out of the queue, it is seen by no nested loop, flush or drain: the
// boxes the flow still opens after the loop wait for the player as they would have.
// A command the program asks of the window (the news after the turn's prompts, the editor from the
// title, the way back from the force editor) is kept the same way, so that no box opened before the
// main loop takes it is ended by it.
void KeepCommandForTheWindow(const platform::Message& command);
void KeepCommandForTheWindow(int32_t commandId);
// The first command kept, taken; false when none is.
bool TakeCommandKeptForTheWindow(platform::Message& command);
// Drops up to 10,000 waiting messages; always false.
bool DrainWindowMessages();
// Waits until the left, then the right mouse button is up, dropping what was queued meanwhile.
void WaitMouseButtonsUp();
// The press of a button box under the mouse: the click sound, the pressed face straight on the
// window, the wait for the release and the hover face. False when the mouse is not in the box.
bool PressPanelButton(int32_t left, int32_t top, int32_t width, int32_t height, bool withClick);

}  // namespace gfx::screen
