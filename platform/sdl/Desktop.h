// What the main window asks of the desktop around it: its icon, its placement on the displays
// (kept in the settings file between runs) and the user's browser for documents and the manual.
#pragma once
#include <string>
#include <cstdint>

#include "platform/sdl/Geometry.h"
#include "platform/sdl/Surface.h"

namespace platform {

// The picture the desktop shows for the window (white pixels transparent). False without a window.
bool SetWindowIcon(const CSurface& image);

// Where the window stands: its frame in desktop coordinates while neither maximised nor
// minimised, and whether it is maximised.
struct WindowPlace {
    Rect normal;
    bool maximised = false;
};
// False without a window.
bool GetWindowPlace(WindowPlace& place);
// True when the rectangle lies whole on one of the displays.
bool RectOnDisplay(Rect rect);
// Moves and sizes the window to place.normal, maximised when asked. False without a window.
bool SetWindowPlace(const WindowPlace& place);

// Opens a document or web address with the user's default program; false when the desktop refused.
bool OpenUrl(const char* url);

// The system clipboard's text (UTF-8): set true when it took the text; read empty when it holds none
// or SDL is not started.
bool SetClipboardText(const std::string& text);
std::string GetClipboardText();

}  // namespace platform
