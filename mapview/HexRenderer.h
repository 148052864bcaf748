// One hex cell of the map view, painted from the ground up in a fixed order: ground, relief,
// weather marks, woods and towns, edges, fortification, rivers, water and shores, roads and rail,
// map symbols, grid, possession, the highlighted hex, supply, exclusion zones, place names,
// precipitation, the movement path and the unit counters. Every tile is a masked copy of a cell
// of the current view size's sheets through the toolkit.
#pragma once
#include <cstdint>

#include "gfx/TerrainSheetLayout.h"
#include "state/MapGrid.h"

namespace mapview {

// The map cursor: the hex the player last pointed at with a click; 999 when none.
extern int32_t HighlightHexX, HighlightHexY;

// What the painter reads of the view's options and the program's mode: the same for every hex of
// one redraw, which takes it once.
struct PainterView {
    bool weather;        // weather marks shown
    bool shapedWeather;  // and shaped to the neighbours (the large set-up's large views)
    uint8_t options;     // the grid, ports and airfields shown
    uint8_t possession;  // how the owners show where they show: none, flags or border sides
    uint8_t owners;      // where: nowhere, everywhere, or where the viewer may see them (fog)
    bool game;           // in the game, where only a hex with victory points has its marker
    bool supply;         // supply drawn: sources in the deployment editor, the game's supply views
    bool placeNames, precipitation, paths;
    int32_t cropCircles;
};
PainterView CurrentPainterView();

// Paints hex (x, y) with its cell's top-left at (sx, sy). A hex off the map gets the blank cell.
void DrawHexTerrain(int32_t x, int32_t y, int32_t sx, int32_t sy);
// The same within a redraw that took the view once.
void DrawHexTerrain(int32_t x, int32_t y, int32_t sx, int32_t sy, const PainterView& view);

// The cell of a layer byte by its shape code: 1..62 the sides, 63 one of 16 variants by the
// hex's position, 64 the isolated cell; any other value has no cell (false).
bool ShapeCellOfByte(uint8_t code, int32_t x, int32_t y, int32_t& column, int32_t& row);

// Bit b set for each layer byte b of a hex that is not zero, found eight bytes at a time: the
// painter visits only the bytes a hex has, most hexes having a few of the 35.
uint64_t NonZeroLayerBits(const uint8_t (&layers)[TerrainLayerCount]);

// A masked copy of one hex-sized cell of a sheet, its top-left at (sx, sy).
void DrawHexSheetCell(int32_t sheet, terrainsheet::SheetCell c, int32_t sx, int32_t sy);
// A number in the small font, centred on the hex's cell at (sx, sy).
void DrawHexCentredNumber(int32_t value, int32_t sx, int32_t sy);

}  // namespace mapview
