// The hit test of a panel's box with its edges, apart from the panels' window code so that the
// shell's rules (the picker's layout) share it without the window.
#pragma once
#include <cstdint>

#include "services/ScreenTypes.h"

namespace shellpanel {

// The point in the width x height box at (left, top), all four edges included.
inline bool InBox(int32_t x, int32_t y, int32_t left, int32_t top, int32_t width, int32_t height) {
    return x >= left && x <= left + width && y >= top && y <= top + height;
}
inline bool InBox(int32_t x, int32_t y, const ScreenRect& box) { return InBox(x, y, box.x, box.y, box.width, box.height); }

}  // namespace shellpanel
