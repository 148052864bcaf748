// The standard panel of the screens: a framed box filled with the background texture, an inner
// framed content box, an optional framed help box along the bottom and a centred title; the
// panel opened as a screen of its own, centred, with its area registered for the help line; and
// the small framed notice shown while a long operation runs.
#pragma once
#include <cstdint>

#include "services/ScreenTypes.h"

namespace gfx::screen {

// The bar a panel's title is fitted to: 8 in from each side, 15 rows from the title's ink 4 below
// the panel's top.
constexpr ScreenRect TitleBarBox(int32_t x, int32_t y, int32_t width) { return ScreenRect{x + 8, y + 4, width - 16, 15}; }

// The panel at (x, y), width x height: the outer box (cell A), then with a bottom reserve the help
// box along the bottom and the content box ending reserve pixels above it, else the content box
// (40 pixels shorter with a button strip); the title centred in the top band. Every box and the
// title are presented as drawn unless noPresent.
void DrawFramedPanel(const char* title, int32_t x, int32_t y, int32_t width, int32_t height, int32_t bottomReserve,
                     int32_t buttonStrip, uint8_t noPresent);

// Opens a panel screen: the help lines of the main screen cleared first (no panel open, no
// computer move running); width at least the title's (8 pixels a byte + 16) and at most
// maxWidth, height 40..maxHeight, both written back; centred in the client area (x and y written
// back) and registered as the panel text area; with save, the 632 x 434 area under it becomes the
// saved screen and nothing is presented (the caller presents); with placeCursor, the mouse moves
// to the panel's centre above its bottom (and MousePosition with it); the arrow cursor is set.
void OpenFramedPanel(const char* title, int32_t& width, int32_t& height, int32_t& x, int32_t& y,
                     int32_t bottomReserve, int32_t buttonStrip, bool placeCursor, uint8_t save, int32_t maxWidth,
                     int32_t maxHeight);

// The same panel at (x, y), with neither cursor placement nor bottom reserve or button strip.
void OpenFramedPanelAt(const char* title, int32_t& width, int32_t& height, int32_t x, int32_t y, uint8_t save,
                       int32_t maxWidth, int32_t maxHeight);

// "This may take a few seconds..." centred in the client area, 24 pixels high, framed (outer box
// and inner box) or only the text over what is there; presented.
void DrawWaitBanner(uint8_t framed);

}  // namespace gfx::screen
