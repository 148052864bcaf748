// The cell walk of the redraw family, inline because every full redraw and scroll runs it.
#pragma once
#include <algorithm>

#include "gfx/ScreenLayout.h"
#include "mapview/ViewGeometry.h"

namespace mapview {

inline bool IsCellInView(ScreenPoint s) {
    namespace screen = gfx::screen;
    // Half a row above the area, or, where the cell is taller than the row (the tiny view), as
    // far up as its last row still reaches into the area.
    const int32_t highest = std::min(screen::MapAreaTop - screen::HexRowStep / 2,
                                     screen::MapAreaTop - screen::HexTileHeight + 1);
    return screen::MapAreaLeft - screen::HexOverlap <= s.x && s.x <= screen::MapAreaLeft + screen::MapAreaWidth - 1 &&
           highest <= s.y && s.y <= screen::MapAreaTop + screen::MapAreaHeight - 1;
}

template <typename Fn>
void ForEachViewCell(Fn&& fn) {
    namespace screen = gfx::screen;
    if (screen::HexColumnStep <= 0 || screen::HexRowStep <= 0) return;
    const int32_t lastColumn = screen::MapAreaWidth / screen::HexColumnStep + 1;
    const int32_t lastRow = screen::MapAreaHeight / screen::HexRowStep + 2;
    const bool originOdd = (ViewOriginX & 1) != 0;
    for (int32_t c = 0; c <= lastColumn; ++c) {
        const int32_t x = ViewOriginX + c;
        const int32_t shift = ((c & 1) && originOdd) ? 1 : 0;
        // HexToScreen of each cell, worked out along the column: the walk's row r is the cell's
        // row from the origin's, the half-row shift that of the column.
        const int32_t sx = screen::HexColumnStep * c - screen::HexOverlap + screen::MapAreaLeft;
        const int32_t top = screen::MapAreaTop + (((c + 1) & 1) * screen::HexRowStep) / 2 -
                            (originOdd ? 2 : 1) * screen::HexRowStep;
        for (int32_t r = 0; r <= lastRow; ++r) {
            const int32_t y = ViewOriginY + r - shift;
            const ScreenPoint s{sx, top + r * screen::HexRowStep};
            if (IsCellInView(s)) fn(x, y, s.x, s.y);
        }
    }
}

// The hexes ForEachViewCell walks lie within these columns and rows (on the map or not).
struct ViewHexes {
    int32_t left, top, right, bottom;
};
inline ViewHexes ViewCellHexes() {
    namespace screen = gfx::screen;
    if (screen::HexColumnStep <= 0 || screen::HexRowStep <= 0) return ViewHexes{0, 0, -1, -1};
    const int32_t lastColumn = screen::MapAreaWidth / screen::HexColumnStep + 1;
    const int32_t lastRow = screen::MapAreaHeight / screen::HexRowStep + 2;
    return ViewHexes{ViewOriginX, ViewOriginY - 1, ViewOriginX + lastColumn, ViewOriginY + lastRow};
}

}  // namespace mapview
