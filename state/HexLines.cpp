// Hex directions and straight hex lines.
#include "state/HexLines.h"

#include <cmath>
#include <cstdlib>

#include "state/HexGeometry.h"
#include "state/MapGrid.h"
#include "state/PathSteps.h"

int HexSideOfDirection(int32_t code) {
    switch (code) {
    case DirectionNorth: return 0;
    case DirectionNorthEast: return 1;
    case DirectionSouthEast: return 2;
    case DirectionSouth: return 3;
    case DirectionSouthWest: return 4;
    case DirectionNorthWest: return 5;
    default: return -1;
    }
}

int32_t HexDirection(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
    if (fromX == toX && fromY == toY) return DirectionNorth;
    // Rows are measured in half rows so that the half-row offset between columns of different
    // parity counts; the x axis is mirrored. The constants are the ones the rule was made with,
    // so that a hex on a sector edge falls on the same side every time.
    int c = 0;
    if ((fromX & 1) && !(toX & 1)) c = 1;
    if (!(fromX & 1) && (toX & 1)) c = -1;
    double dy = 2.0 * (static_cast<double>(toY) - fromY) + c;
    double dx = 2.0 * (static_cast<double>(fromX) - toX);
    double theta = std::atan2(dy, dx);
    if (theta < 0) theta += 6.283185308;
    int k = static_cast<int>((theta + 0.26179938783333334) / 1.0471975513333334);
    int d = 4 - k;
    if (d < 0) d += 6;
    static const int32_t codes[6] = {DirectionNorth,     DirectionNorthEast, DirectionSouthEast,
                                     DirectionSouth,     DirectionSouthWest, DirectionNorthWest};
    return codes[d < 0 || d > 5 ? 0 : d];
}

namespace {

// Slope toward the end hex in five-hundredths; 999 when the two share a column.
int32_t LineSlope(int32_t x, int32_t y, int32_t endX, int32_t endY) {
    return x == endX ? 999 : (y - endY) * 500 / (x - endX);
}

}  // namespace

void TraceHexLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (!IsHexOnMap(x1, y1) || !IsHexOnMap(x2, y2)) {
        PathStepList[0].x = x1;
        PathStepList[0].y = y1;
        PathStepList[1].x = NoHex;
        PathStepList[1].y = NoHex;
        return;
    }
    // The walk starts at the end with the smaller row and is turned round afterwards when that
    // was the second hex, so the list always runs from (x1, y1).
    const bool reversed = y2 < y1;
    const int32_t startX = reversed ? x2 : x1, startY = reversed ? y2 : y1;
    const int32_t endX = reversed ? x1 : x2, endY = reversed ? y1 : y2;
    // Both ends are on the map: at most 299 columns and 299 rows apart.
    constexpr int32_t MaxLine = 2 * MapGridSize;
    int32_t n = HexDistance(startX, startY, endX, endY);
    if (n >= MaxLine) n = MaxLine - 1;
    int32_t lineX[MaxLine], lineY[MaxLine];
    lineX[0] = startX;
    lineY[0] = startY;

    const int32_t slope = LineSlope(startX, startY, endX, endY);
    const int32_t firstColumn = endX <= startX ? -1 : 0;  // the current column and the one toward the end
    int32_t cx = startX, cy = startY;
    for (int32_t i = 1; i < n; ++i) {
        const int32_t remaining = n - (i - 1);
        const int32_t diagonalRow = cy + ((cx & 1) ? -1 : 1);
        bool found = false, second = false;
        int32_t bx = cx, by = cy;
        for (int32_t col = cx + firstColumn; col <= cx + firstColumn + 1 && !second; ++col) {
            for (int32_t row = cy - 1; row <= cy + 1 && !second; ++row) {
                if (col != cx && row != cy && row != diagonalRow) continue;  // not a neighbour
                if (HexDistance(col, row, endX, endY) >= remaining) continue;
                if (!found) {
                    bx = col;
                    by = row;
                    found = true;
                    continue;
                }
                // Of the first two cells that bring the line closer, the one whose slope to the
                // end is nearer the line's own; the first on a tie.
                const int32_t offNew = std::abs(LineSlope(col, row, endX, endY) - slope);
                if (offNew < std::abs(LineSlope(bx, by, endX, endY) - slope)) {
                    bx = col;
                    by = row;
                }
                second = true;
            }
        }
        if (!found) {  // cannot happen between two hexes of the map; the end follows at once
            n = i;
            break;
        }
        lineX[i] = cx = bx;
        lineY[i] = cy = by;
    }
    lineX[n] = endX;
    lineY[n] = endY;

    const int32_t steps = n > HexLineMaxSteps ? HexLineMaxSteps : n;
    for (int32_t k = 0; k <= steps; ++k) {
        const int32_t from = reversed ? n - k : k;
        PathStepList[k].x = lineX[from];
        PathStepList[k].y = lineY[from];
    }
    PathStepList[steps + 1].x = NoHex;
    PathStepList[steps + 1].y = NoHex;
}
