// The cell walk of the redraw family, inline because every full redraw and scroll runs it.
#pragma once
#include <algorithm>

#include "gfx/ScreenLayout.h"
#include "mapview/ViewGeometry.h"

namespace mapview {

// Where the top-left corner of a cell in view may lie: from half a row above the area, or, where
// the cell is taller than the row (the tiny view), as far up as its last row still reaches into
// the area.
struct CellCorners {
    int32_t leftmost, rightmost, highest, lowest;
};
inline CellCorners CellCornersInView() {
    namespace screen = gfx::screen;
    const int32_t highest =
        std::min(screen::MapAreaTop - screen::HexRowStep / 2, screen::MapAreaTop - screen::HexTileHeight + 1);
    return CellCorners{screen::MapAreaLeft - screen::HexOverlap, screen::MapAreaLeft + screen::MapAreaWidth - 1,
                       highest, screen::MapAreaTop + screen::MapAreaHeight - 1};
}

inline bool IsCellInView(ScreenPoint s) {
    const CellCorners c = CellCornersInView();
    return c.leftmost <= s.x && s.x <= c.rightmost && c.highest <= s.y && s.y <= c.lowest;
}

template <typename Fn>
void ForEachViewCell(Fn&& fn) {
    namespace screen = gfx::screen;
    if (screen::HexColumnStep <= 0 || screen::HexRowStep <= 0) return;
    // The layout and the origin, read once: the cells' calls cannot be known to leave them be, so
    // read within the walk they would be read again for every cell.
    const int32_t columnStep = screen::HexColumnStep, rowStep = screen::HexRowStep;
    const int32_t lastColumn = screen::MapAreaWidth / columnStep + 1;
    const int32_t lastRow = screen::MapAreaHeight / rowStep + 2;
    const int32_t originX = ViewOriginX, originY = ViewOriginY;
    const bool originOdd = (originX & 1) != 0;
    // IsCellInView's bounds: a column lies within them or not as a whole; down a column the
    // cells' tops grow, so its cells in view are those from the first at or below the highest
    // top to the last at or above the lowest.
    const auto [leftmost, rightmost, highest, lowest] = CellCornersInView();
    for (int32_t c = 0; c <= lastColumn; ++c) {
        const int32_t x = originX + c;
        const int32_t shift = ((c & 1) && originOdd) ? 1 : 0;
        // HexToScreen of each cell, worked out along the column: the walk's row r is the cell's
        // row from the origin's, the half-row shift that of the column.
        const int32_t sx = columnStep * c - screen::HexOverlap + screen::MapAreaLeft;
        if (sx < leftmost || sx > rightmost) continue;
        const int32_t top = screen::MapAreaTop + (((c + 1) & 1) * rowStep) / 2 - (originOdd ? 2 : 1) * rowStep;
        for (int32_t r = 0; r <= lastRow; ++r) {
            const int32_t sy = top + r * rowStep;
            if (sy < highest) continue;
            if (sy > lowest) break;
            fn(x, originY + r - shift, sx, sy);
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
