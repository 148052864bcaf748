// Mouse cursors: the system shapes, cursors made from images with a hot spot, the current cursor,
// the show counter and the pointer position.
#pragma once
#include <cstdint>

#include "platform/sdl/Geometry.h"
#include "platform/sdl/Surface.h"

namespace platform {

enum class SystemCursor {
    Arrow,
    Wait,
    Hand,
    Crosshair,
    Blank,      // nothing visible; the pointer still moves
    SizeNS,     // north-south
    SizeWE,     // west-east
    SizeNWSE,   // north-west / south-east
    SizeNESW,   // north-east / south-west
};

struct CursorRec;
using CursorHandle = CursorRec*;

// The shared system cursor of that kind; it lives until ShutdownPlatform. Never null: where the
// system cannot make the shape (no video) the handle still stands for it.
CursorHandle LoadSystemCursor(SystemCursor kind);
// A cursor from an image: pixels of the transparent colour are see-through, all others opaque; the
// hot spot is the image pixel that points (clamped into the image). Null for an invalid image.
CursorHandle CreateImageCursor(const CSurface& image, Point hotSpot, ColorRef transparent = 0xFFFFFF);
// Frees an image cursor (system cursors are left alone); when it is current, the arrow takes its place.
void DestroyCursor(CursorHandle cursor);
// Makes the cursor current and answers the one before; null shows no shape (as Blank).
CursorHandle SetCursor(CursorHandle cursor);
CursorHandle GetCursor();
// Whether the handle is that system cursor; for an image cursor, its hot spot.
bool IsSystemCursor(CursorHandle cursor, SystemCursor kind);
Point CursorHotSpot(CursorHandle cursor);

// The display counter: +1 to show, -1 to hide; the cursor is visible while it is 0 or more.
// Answers the new count.
int32_t ShowCursor(bool show);
bool CursorVisible();

// Moves the pointer to a client point of the main window.
void SetCursorPos(int32_t clientX, int32_t clientY);
// Where the pointer is, in client coordinates (it pumps the devices, as the key-state queries do).
Point GetCursorPos();

}  // namespace platform
