// The map view's seven sizes: making one current sets the hex metrics every map drawing and hit
// test uses, lays the screen out again and, when asked, loads the terrain tile sets of that size.
#pragma once
#include <cstdint>

namespace gfx::screen {

// Tile cell, column step and row step of each ZoomMode 0..6.
struct HexMetrics {
    int32_t tileWidth, tileHeight, columnStep, rowStep;
};
constexpr HexMetrics MapViewModeMetrics[7] = {
    {51, 44, 40, 44},   // 0 large 2-D
    {27, 24, 21, 24},   // 1 small 2-D
    {101, 42, 78, 42},  // 2 large 3-D
    {51, 22, 41, 22},   // 3 small 3-D
    {14, 13, 10, 12},   // 4 tiny 2-D: the row step one less than the tile
    {102, 88, 80, 88},  // 5 huge 2-D
    {7, 6, 5, 6},       // 6 the smallest 2-D view
};

// ZoomMode = mode (any mode outside 1..6 is 0) with its metrics; the layout is computed again;
// with reloadTiles the tile sets of the new size are loaded.
void SetMapViewMode(int32_t mode, bool reloadTiles);

}  // namespace gfx::screen
