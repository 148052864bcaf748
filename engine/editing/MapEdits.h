// The scenario editor's small edits of the map: a hexside of a layer or of the border drawn or
// taken away, a layer erased, the exclusion zones, the flood of the fill tool, and the shift of
// the whole map when a margin is inserted or clipped at the top or left edge. The hexside under
// the mouse is the map view's to find; these take it as a side number (HexSide, 0 north ..
// 5 north-west).
#pragma once
#include <cstdint>

#include "state/EditorTools.h"

// The "Auto Contouring" choice: 0 off, 1 on (the joints are recomputed as the map is painted);
// any other value changes nothing. The menu shows the choice.
void SetAutoContouring(int32_t on);

// Whether the hex carries the tile: a layer, shore or entrenchment byte that is not 0, or the
// flag bit a tile of 38..44 stands for. False off the grid and for any other tile.
bool HexCarriesTile(int32_t x, int32_t y, int32_t tile);

// On a hex of the map, the SelectedTerrainTile byte (a layer or shore byte): a whole-hex byte
// (0x40, present without links) becomes the bare side bit; otherwise the side bit is flipped.
void ToggleHexSide(int32_t x, int32_t y, int side);
// The border on a hexside: the side bit of the hex's border byte flipped, and the neighbour across
// that side (when it is on the map) given the same border on its own side.
void ToggleHexBorderSide(int32_t x, int32_t y, int side);
// A river (or another course) along a hexside: the side bit of the layer flipped on the hex, and
// the neighbour's opposite side set or cleared to match. A whole-hex byte becomes the bare side
// bit, on the hex and on its neighbour, since 0x40 with a side bit is no shape. Lets the palette
// page on to its extended pages.
void ToggleLayerSide(int32_t x, int32_t y, int layer, int side);
// On a hex of the map, clears what SelectedTerrainTile names: a terrain layer (0..34), or a flag
// (38..44); other tiles change nothing.
void EraseLayerAtHex(int32_t x, int32_t y);
// Zone 0 or less flips exclusion zone 1 (change bit 3) of a hex on the map, 1 or more zone 2
// (change bit 4).
void ToggleExclusionZone(int32_t x, int32_t y, int32_t zone);

// The region of the fill tool: every route mark of the grid is cleared, then (x, y) is marked when
// it lies on the map, and with it every hex of the map connected to it through neighbours that do
// not carry SelectedTerrainTile. Nothing for a tile of 47 or more. The marks (RouteMark 1) are left
// for the painting tool, which clears them.
void FillToBorder(int32_t x, int32_t y);

// The map's extent set (SetMapExtent) and the map view's scroll limits made to follow it.
void SetMapExtentAndView(int32_t maxX, int32_t maxY);

// Moves the map by (dx, dy) hexes within the 300 x 300 grid after the extent has grown or shrunk
// by as much (SetMapExtent). Each hex takes the record and the top unit of the hex it comes from
// when that hex lay on the map before the change, else an empty record and no unit. Everything
// that names a hex moves with it: the units' positions and destinations, the objective points, the
// place names, the supply points and the reentry points (the events keep theirs, and the editor
// asks the user to review them). What falls off the map is left to the clean-up that follows.
void ShiftMapContents(int32_t dx, int32_t dy);
