// Where things lie in the map pictures: the terrain tile sets and map symbol sheets of every view
// size, the hex close-up layers and the microview tiles. The art tool draws by these constants
// and the map view reads its cells by them, so the two cannot drift apart. Header only; no
// drawing library.
#pragma once
#include <cstdint>

namespace terrainsheet {

// A cell of a sheet, counted in cells from the top-left corner.
struct SheetCell {
    int column;
    int row;
};
constexpr bool operator==(SheetCell a, SheetCell b) { return a.column == b.column && a.row == b.row; }

// Every terrain tile set and symbol sheet is 10 cells across and 8 down.
constexpr int SheetColumns = 10;
constexpr int SheetRows = 8;

// The drawn view sizes; the huge, tiny and smallest views are scaled from these when loaded.
struct ViewSize {
    const char* prefix;
    int cellWidth;   // the hex cell of the sheets
    int cellHeight;
    int columnStep;  // horizontal distance between hex columns on the map
    bool oblique;    // the 3-D views: a flattened hex seen at a slant
};
constexpr int DrawnViewSizeCount = 4;
constexpr ViewSize DrawnViewSizes[DrawnViewSizeCount] = {
    {"", 51, 44, 40, false},
    {"s_", 27, 24, 21, false},
    {"d3_", 101, 42, 78, true},
    {"s_d3_", 51, 22, 41, true},
};

// The hex inside a cell of width W and height H: a flat-topped hexagon through (0, H/2),
// (a, 0), (W - a, 0), (W, H/2), (W - a, H), (a, H) with a = W - column step, so that the
// columns of the map tile without gaps. Pixels outside it are white, the transparent colour.
constexpr int HexSlant(const ViewSize& v) { return v.cellWidth - v.columnStep; }
// Whether the centre of pixel (px, py) lies in the hex or on its outline (both neighbours
// claim a pixel on a shared edge, so the map has no holes).
constexpr bool IsPixelInHex(const ViewSize& v, int px, int py) {
    const int w = v.cellWidth, h = v.cellHeight, a = HexSlant(v);
    if (px < 0 || py < 0 || px >= w || py >= h) return false;
    const int cx = 2 * px + 1, cy = 2 * py + 1;
    const int off = cy > h ? cy - h : h - cy;
    return cx * h >= 2 * a * off && (2 * w - cx) * h >= 2 * a * off;
}

// Shape codes of a layer byte: 1..62 hexside bits (1 north, 2 north-east, 4 south-east,
// 8 south, 16 south-west, 32 north-west), 63 the whole hex by position, 64 present without
// links. Code b lies at column (b - 1) / 8, row (b - 1) % 8, so 64 falls on (7, 7) and 63 read
// as a plain cell on (7, 6), the palette icon.
constexpr SheetCell ShapeCodeCell(int code) { return {(code - 1) / 8, (code - 1) % 8}; }
constexpr SheetCell IsolatedCell{7, 7};
constexpr SheetCell PaletteIconCell{7, 6};
// The 16 whole-hex variants, in columns 8 and 9, chosen by the hex's position.
constexpr int WholeHexVariantCount = 16;
constexpr SheetCell WholeHexVariantCell(int variant) { return {8 + variant / 8, variant % 8}; }
constexpr int WholeHexVariant(int32_t x, int32_t y) { return int((y % 4) * 4 + (x % 4)); }

// What each sheet shows in its shape cells.
//  Area layers (ground, forest, towns, fields, marsh, hills ...): the shape bits are the sides
//   toward neighbours with the same terrain; the terrain reaches those sides and stops short of
//   the others, 64 is a patch in the middle, 63 fills the hex.
//  Linear layers (roads, rail, rivers, canals, wadis): a line from the middle of the hex to the
//   middle of each side in the bits; 64 a feature on its own (a pond, a halt, a crossroads).
//  Edge layers (escarpments, fortified line): the edge drawn along each side in the bits; 64 the
//   inside of an edged area, with only a faint mark.
//  Water: 63 and 64 are open water. Codes 1..62 are the shore a land hex shows beside water
//   (bytes 35 and 36, drawn from the water sheets): the water comes in from each side whose
//   bit is clear. A shore byte of 64 (land ringed by water) would draw open water over the
//   island, so shores are drawn only for codes 1..62.

// The tile sets, in the slots the renderer indexes, then the major river sheet.
constexpr int TileSetCount = 41;
constexpr const char* TileSetNames[TileSetCount] = {
    "tiles_misc",         "tiles_hills",        "tiles_s_water",
    "tiles_h_urban",      "tiles_c_forest",     "tiles_d_forest",
    "tiles_m_forest",     "tiles_t_forest",     "tiles_d_water",
    "tiles_river",        "tiles_floodedmarsh", "tiles_marsh",
    "tiles_mountainous",  "tiles_impassable",   "tiles_improvedroad",
    "tiles_road",         "tiles_l_cultivated", "tiles_h_cultivated",
    "tiles_l_urban",      "tiles_rl_urban",     "tiles_rh_urban",
    "tiles_railroad",     "tiles_damaged_railroad", "tiles_damaged_railroad_damaged_bridge",
    "tiles_railroad_damaged_bridge", "tiles_road_damaged_bridge", "tiles_improvedroad_damaged_bridge",
    "tiles_sandy",        "tiles_fortifiedline", "tiles_escarpment",
    "tiles_major_escarpment", "tiles_badlands",  "tiles_dry_river",
    "tiles_canal",        "tiles_major_canal",  "tiles_r_sandy",
    "tiles_arid",         "tiles_rocky",        "tiles_snow",
    "tiles_mud",          "tiles_frozen",
};
constexpr const char* MajorRiverTileSetName = "tiles_major_river";
// The tile set slot of each hex-record byte 0..36 (-1: none); byte 23 uses the major river
// sheet (MajorRiverSlot). Bytes 35 and 36, the shores, use the shallow and deep water sheets.
constexpr int MajorRiverSlot = 41;
constexpr int TileSetSlotOfByte[37] = {
    -1, 36, 27, 35, 31, 1, 12, 13, 11, 10,   // open, arid, sand, dunes, badlands, hills,
                                             // mountains, alpine, marsh, flooded marsh
    2, 8, 16, 17, 18, 3, 19, 20, 37, 29,     // shallow, deep, cropland, bocage, urban, dense
                                             // urban, ruins of both, rocky, escarpment
    30, 32, 9, MajorRiverSlot, 33, 34,       // major escarpment, wadi, river, major river,
                                             // canal, major canal
    4, 5, 6, 7, 28,                          // evergreen, forest, light woods, jungle,
                                             // fortified
    15, 14, 21, 22,                          // road, improved road, rail, broken rail
    2, 8,                                    // shallow shore, deep shore
};
// The sheets of bytes 31..34 (road, improved road, rail, broken rail) on a hex whose bridge
// is destroyed.
constexpr int DestroyedBridgeSlotOfByte[4] = {25, 26, 24, 23};
// The shaped weather marks of the large set-up: frozen ground (mask 8), mud (32), snow (64).
constexpr int FrozenSlot = 40, MudSlot = 39, SnowSlot = 38;

// Symbol sheets: the same 10 x 8 grid and cell size as the tile sets of their prefix, except
// the supply sheets, which carry no prefix: "supply" has large cells, "s_supply" small ones.
constexpr const char* BordersSheetName = "borders";
constexpr const char* BrassCursorSheetName = "brass_cursor";
constexpr const char* SteelCursorSheetName = "steel_cursor";
constexpr const char* HexOutlineSheetName = "hexoutline";
constexpr const char* MovementArrowsSheetName = "movement_arrows";
constexpr const char* SupplySheetName = "supply";
constexpr const char* SmallSupplySheetName = "s_supply";

// Borders, cursors and the hex outline draw the outline of their shape code's sides: one side
// k alone is ShapeCodeCell(1 << k); all six are on the whole-hex cells and the palette icon.
// The ownership border between two owners: the borders sheet, a side at a time.
constexpr SheetCell BorderSideCell(int side) { return ShapeCodeCell(1 << side); }
// The highlighted hex's frame: the brass cursor sheet; the formation highlight under the
// counters: the steel cursor sheet.
constexpr SheetCell CursorFrameCell = IsolatedCell;
// The grid: the hex outline sheet, which draws the north, north-west and south-west sides,
// so that each edge of the map's grid is drawn once.
constexpr SheetCell GridOutlineCell = IsolatedCell;

// Movement path (movement_arrows): step shapes are the shape cells of the sides toward the
// previous and next steps; the last step is column 3, row by the direction from the step
// before (north, north-east, south-east, south, south-west, north-west: rows 0..5) or row 6
// when that step is not adjacent. Only codes with at most two bits are path shapes, so
// column 3's codes 25..31 are free for the ends.
constexpr SheetCell PathEndCell(int row) { return {3, row}; }

// Supply sheets: the column is the force (0 or 1), each in its force's colour.
constexpr SheetCell SupplySourceCell(int force) { return {force, 0}; }
constexpr SheetCell ReentryPointCell(int force) { return {force, 1}; }
constexpr SheetCell SupplyTraceCell(int force) { return {force, 3}; }

// The base sheet (tiles_misc): open ground in the whole-hex variants, the cells the renderer
// names, and the map symbols.
constexpr SheetCell BridgeDestroyedCell{0, 0};
constexpr SheetCell PortCell{0, 1};
constexpr SheetCell AirfieldCell{0, 2};
constexpr SheetCell PeakCell{0, 3};
constexpr SheetCell ContaminatedCell{0, 4};
constexpr SheetCell NonPlayableCell{0, 5};
constexpr SheetCell MudCell{0, 6};
constexpr SheetCell SnowCell{0, 7};
constexpr SheetCell OffMapCell{1, 1};
constexpr SheetCell ExtraDistanceCell{1, 2};
// Stack density above 100 %: level = min(6, max(3, density / 100 + 2)) gives rows 3..6.
constexpr SheetCell DensityCell(int row) { return {1, row}; }
// Byte 43, a drawn border: one cell per side bit k.
constexpr SheetCell DrawnBorderCell(int side) { return {2, side}; }
// Frozen ground, and the ice on frozen water.
constexpr SheetCell FrostCell{2, 7};
constexpr int ExplosionFrameCount = 6;
constexpr SheetCell ExplosionCell(int frame) { return {3, frame}; }
constexpr SheetCell EntrenchedCell{3, 6};   // entrenchment 34..66
constexpr SheetCell FortifiedCell{3, 7};    // entrenchment 67 and more
// 3-D views: stacks of 2..9 units.
constexpr SheetCell StackHeightCell(int height) { return {4, height - 2}; }
constexpr SheetCell LightPrecipitationCell{6, 1};
constexpr SheetCell HeavyPrecipitationCell{6, 2};
constexpr SheetCell ExclusionZoneCell(int zone) { return {5, 6 + zone}; }

// Hex close-ups: 152 x 102 pictures. Backgrounds by slot 0..11 (hex-record bytes 0..11), drawn
// opaque; overlays by slot 0..21 (byte = slot + 12), white transparent, empty names unused.
constexpr int CloseUpWidth = 152;
constexpr int CloseUpHeight = 102;
constexpr int CloseUpBackgroundCount = 12;
constexpr const char* CloseUpBackgroundNames[CloseUpBackgroundCount] = {
    "bk_open",      "bk_arid",      "bk_sandy",  "bk_sandy_rough",          "bk_badlands",
    "bk_hills",     "bk_mountains", "bk_mountains_impassable", "bk_marsh",  "bk_marsh_flooded",
    "bk_water_shallow", "bk_water_deep",
};
constexpr int CloseUpOverlaySlotCount = 22;
constexpr const char* CloseUpOverlayNames[CloseUpOverlaySlotCount] = {
    "bk_cultivated", "bk_cultivated", "bk_urban_light", "bk_urban_heavy", "bk_urban_light_ruin",
    "bk_urban_heavy_ruin", "", "", "", "", "bk_river", "bk_river", "", "",
    "bk_forest", "bk_forest", "bk_forest", "bk_forest", "", "bk_road", "bk_road_improved", "bk_railroad",
};

// Microview tiles: ten sheets of one layout, 8 x 16 pixels of 2 x 2 cells. Positions below
// are in pixels, as the microview adds them (variant row 2 x ((value - 1) mod 8), marker row
// 2 x icon colour).
constexpr int MicrotileSheetCount = 10;
constexpr const char* MicrotileSheetNames[MicrotileSheetCount] = {
    "microtiles_h_urban", "microtiles_hills", "microtiles_l_urban", "microtiles_marsh",
    "microtiles_misc",    "microtiles_mountain", "microtiles_sandy", "microtiles_arid",
    "microtiles_water",   "microtiles_deep_water",
};
constexpr int MicrotileSheetWidth = 8;
constexpr int MicrotileSheetHeight = 16;
constexpr int MicrotileSize = 2;
// Each sheet's own terrain: x 0, its eight variants at y 0, 2, ..., 14.
constexpr int MicroTerrainX = 0;
// Unit markers: x 2, y 2 x colour (0: the blue force, 4 -> y 8: red).
constexpr int MicroMarkerX = 2;
// Weather: x 4, y 0 light and y 2 heavy precipitation.
constexpr int MicroWeatherX = 4;
// Open ground under every hex, roads, flags and the off-map tile: x 6.
constexpr int MicroCommonX = 6;
constexpr int MicroOpenGroundY = 0;
constexpr int MicroRoadY = 4, MicroImprovedRoadY = 6, MicroRailY = 8;
constexpr int MicroFlagY = 12;
constexpr int MicroOffMapY = 14;
// The sheet slot of each terrain byte 1..17 (the microview's terrain classes); bytes without
// a class of their own (cropland, bocage, rocky ...) use the misc sheet.
constexpr int MicroSheetSlotOfByte[18] = {
    4, 7, 6, 6, 1, 1, 5, 5, 3, 3,  // -, arid, sand, dunes, badlands, hills, mountains, alpine,
                                   // marsh, flooded marsh
    8, 9, 4, 4, 2, 0, 2, 0,        // shallow, deep, cropland, bocage, urban, dense urban,
                                   // urban ruin, dense urban ruin
};

}  // namespace terrainsheet
