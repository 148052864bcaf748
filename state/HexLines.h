// Directions between hexes and the straight line of hexes between two of them: the compass code
// that picks an attack side or a facing, and the line that the editor's line tool and the
// computer opponent walk.
#pragma once
#include <cstdint>

// Compass codes clockwise from north; hexes use six of the eight points (2 east and 6 west
// never occur).
enum HexDirectionCode : int32_t {
    DirectionNorth = 0,
    DirectionNorthEast = 1,
    DirectionSouthEast = 3,
    DirectionSouth = 4,
    DirectionSouthWest = 5,
    DirectionNorthWest = 7
};

// The compass code of (toX, toY) seen from (fromX, fromY), for any two hexes (the sector of 60
// degrees the second one lies in); 0 for the same hex.
int32_t HexDirection(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY);
// The hexside (HexSide order, 0..5) that a compass code points through; -1 for any other code.
int HexSideOfDirection(int32_t code);

// The most steps a traced line holds: the route scans read entries 0..424, so a line keeps its
// first hex, at most 423 steps after it and the end mark.
constexpr int32_t HexLineMaxSteps = 423;

// Writes the straight line of hexes from (x1, y1) to (x2, y2) into PathStepList: entry 0 the
// first hex, entry n the second, entry n + 1 the end mark x = 999. Only x and y are written, the
// costs are left for the caller. With either end off the map the list is (x1, y1) alone. A line
// longer than HexLineMaxSteps stops after that many steps from (x1, y1).
void TraceHexLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
