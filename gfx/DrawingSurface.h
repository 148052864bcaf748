// The back buffer, into which every screen draws, and its presentation to the window; the one
// saved-screen bitmap through which modal screens keep what lies under them; the back buffer's
// clip; the flags that say whether the buffer may be shown and whether modal loops may run; the
// display warnings.
#pragma once
#include <cstdint>

#include "gfx/Bitmap.h"
#include "platform/sdl/Messages.h"
#include "services/ScreenTypes.h"

namespace gfx::screen {

// The logical base screen: the size of the saved screen and of the smallest window.
constexpr int32_t SavedScreenWidth = 632;
constexpr int32_t SavedScreenHeight = 434;

// Work-area sized, made once when the window is created; never resized.
extern Bitmap BackBufferBitmap;
// Nonzero while the back buffer holds a whole screen that may be shown; presentation does
// nothing while it is 0. RecreateBackBuffer clears it; the full repaints set it.
extern int32_t BackBufferValid;
// The one save area of all modal screens, with the back-buffer position it belongs to.
extern Bitmap SavedScreenBitmap;
extern int32_t SavedScreenX, SavedScreenY;
// 1 while modal screen loops may run: set by FlushUserMessages, cleared on WM_SIZE, which ends
// every nested loop whose panel cannot lay itself out again (a box that can sets it again) and
// stops restores into a re-laid-out screen.
extern uint8_t ScreenActive;
// How many times the window has been laid out (each RecreateBackBuffer): a box that waits across a
// size change sees it move on, lays itself out anew and goes on waiting.
extern uint32_t WindowLayouts;
// 1 while a full-window panel screen (report, briefing, force editor) covers the map.
extern int32_t ScreenPanelActive;

// The rectangle of the open panel screen, kept as given.
void SetPanelTextArea(int32_t left, int32_t top, int32_t width, int32_t height);
ScreenRect GetPanelTextArea();
// Whether the area was given at the window's present layout: a panel screen the window was laid
// out anew under no longer stands there (one that lays itself out again gives its area again).
bool PanelTextAreaStands();

// Called with true once when the window is created (makes the back buffer) and with false on
// every WM_SIZE: the buffer becomes invalid, the client size is read and laid out, the drawing
// context is made afresh and the fonts and colours are read again. False only when there is no
// back buffer.
bool RecreateBackBuffer(bool recreate);
// The back buffer's drawing context made afresh (its clip and text state gone).
void RecreateBackBufferDC();
// Lays the screen out for the client size the window has now, when that is not the size it was
// laid out for (cut to the work area): the window followed a size change whose WM_SIZE still waits
// in the queue behind work that reads no messages (a file loading). A screen about to be drawn
// whole calls it first, so that it is drawn at the window's size, not the one the window no longer
// has; the WM_SIZE, when it is taken, lays out and repaints as always. Like RecreateBackBuffer it
// leaves the back buffer invalid. Whether it laid the screen out.
bool LayOutForWindowSize();
// Lets the back buffer go; whether there was one.
bool DeleteBackBufferBitmap();

// Copies that rectangle of the back buffer to the same place of the window. False, and nothing
// done, while BackBufferValid is 0. Every presentation drops the back buffer's clip.
bool PresentRect(int32_t x, int32_t y, int32_t width, int32_t height);
// The whole client area.
bool PresentAll();
// The answer to WM_PAINT: the invalid rectangle (or, with whole, the client area) copied from the
// back buffer while it is valid.
void PresentOnPaint(bool whole, const platform::PaintInfo& paint);

// The 632 x 434 area of the back buffer at (x, y) becomes the saved screen.
void SaveScreenRegion(int32_t x, int32_t y);
// A caller's 632 x 434 copy becomes the saved screen at (x, y); the copy is used up.
void SaveScreen(Bitmap bitmap, int32_t x, int32_t y);
// The saved screen back into the back buffer at its position, while ScreenActive; not presented.
void RestoreSavedScreen();
// What a box drawn over a screen covers, kept by the box itself: a box opened inside a panel must
// leave the one saved screen alone, which holds what lies under the panel.
class CKeptArea {
public:
    // The rectangle of the back buffer (the part of it that lies on the buffer) kept.
    void Keep(int32_t x, int32_t y, int32_t width, int32_t height);
    // What was kept put back where it was taken, while ScreenActive (a size change lays the
    // screen out anew instead); not presented.
    void Restore() const;

private:
    Bitmap pixels_;
    ScreenRect rect_{};
};

// The width x height rectangle at (x, y) of the back buffer into (0, 0) of the bitmap.
void CopyBackBufferToBitmap(int32_t width, int32_t height, int32_t x, int32_t y, Bitmap& bitmap);

// Limits back-buffer drawing to the map area less its last column and row.
void ClipToMapArea();
// Limits back-buffer drawing to left..right - 1, top..bottom - 1.
void ClipToRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
void ClearBackBufferClip();

// The display-requirement warnings: system-modal stop boxes captioned with the product's name.
void WarnColourDepth();
void WarnWindowSize();
// The whole client area to be repainted (WM_PAINT follows).
void InvalidateClient();

}  // namespace gfx::screen
