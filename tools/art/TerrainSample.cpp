// A small map of our own drawn from the tile sets, in each drawn size, for the contact sheet:
// coast, river, roads and rail through a town, woods, hills and mountains side by side, so that
// the joins between hexes can be judged by eye. The hexes are shaped by the same joint rules as
// the game's maps and drawn in the renderer's order of layers.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <string>

#include "gfx/TerrainSheetLayout.h"
#include "tools/art/HexCell.h"
#include "tools/art/MapFamilies.h"
#include "tools/art/TerrainPalette.h"

namespace art {

// The sheets the last run drew, by file name.
std::map<std::string, Image>& TerrainSheetCache();

namespace {

using namespace terrainsheet;
namespace mc = mapcolour;

constexpr int Columns = 18, Rows = 12;
constexpr int LastColumnOnMap = 16;  // the last column stands for the world beyond the map
constexpr int ByteCount = 47;
// Marks a layer as present before JointCode has shaped it. It is also the code JointCode gives a
// layer with no joined side, so a byte still holding the mark can be drawn as it stands, which is
// what happens to layers 10 and 11.
constexpr uint8_t LayerPresent = 64;

struct SampleMap {
    // Indexed by column, row and layer byte, where zero means the layer is absent. Bytes 35 and 36
    // hold the shore codes and byte 38 is a set of flags, not a shape code.
    std::array<std::array<std::array<uint8_t, ByteCount>, Rows>, Columns> hex{};
    std::array<std::array<int, Rows>, Columns> owner{};
    // Does no range check, so callers test the position first. There is no const form, which is
    // why functions that only read the map still take it by plain reference.
    uint8_t& At(int x, int y, int byte) { return hex[size_t(x)][size_t(y)][size_t(byte)]; }
};

bool OnMap(int x, int y) { return x >= 0 && y >= 0 && x <= LastColumnOnMap && y < Rows; }

// Sides run clockwise from 0 at the top. The row step depends on the column's parity, because odd
// columns sit half a hex higher: side 1 of (2, 3) is (3, 3), but side 1 of (3, 3) is (4, 2). The
// result may lie off the map, so test it before using it as an index.
void Neighbour(int x, int y, int side, int& nx, int& ny) {
    static const int columnStep[6] = {0, 1, 1, 0, -1, -1};
    static const int rowStep[2][6] = {{-1, 0, 1, 1, 1, 0}, {-1, -1, 0, 1, 0, -1}};
    nx = x + columnStep[side];
    ny = y + rowStep[x & 1][side];
}

// Screen position of a hex's cell: odd columns half a hex higher.
void CellAt(const hexcell::HexGeometry& g, int x, int y, int& sx, int& sy) {
    sx = x * g.view.columnStep;
    sy = y * g.height + (x % 2 == 0 ? g.height / 2 : 0);
}

// Walks from one hex to another through neighbours, marking the layer on each.
void Walk(SampleMap& m, int byte, int x0, int y0, int x1, int y1) {
    const hexcell::HexGeometry& g = hexcell::DrawnGeometries()[0];
    int x = x0, y = y0;
    m.At(x, y, byte) = LayerPresent;
    // Greedy: each step takes the neighbour whose cell is nearest the goal in squared pixels, and
    // on a tie the lower side number wins. The cap of 64 steps ends a walk that does not arrive.
    for (int steps = 0; (x != x1 || y != y1) && steps < 64; ++steps) {
        int tx, ty, bx = x, by = y;
        CellAt(g, x1, y1, tx, ty);
        double best = 1e18;
        for (int side = 0; side < 6; ++side) {
            int nx, ny, sx, sy;
            Neighbour(x, y, side, nx, ny);
            CellAt(g, nx, ny, sx, sy);
            double d = double(sx - tx) * (sx - tx) + double(sy - ty) * (sy - ty);
            if (d < best) best = d, bx = nx, by = ny;
        }
        x = bx;
        y = by;
        // Column 17 passes this test although OnMap refuses it, so a walk may start or end there.
        // Marks in that column are stored but neither shaped nor drawn.
        if (x >= 0 && y >= 0 && x < Columns && y < Rows) m.At(x, y, byte) = LayerPresent;
    }
}

bool Carries(SampleMap& m, int layer, int x, int y) {
    // Lists which layers count as joined when seen from a given layer. It is read one way only: a
    // hex with 24 opens towards a neighbour with 22, while the hex with 22 gets no side for 24.
    static const std::map<int, std::vector<int>> links = {
        {21, {21, 22, 23, 25}}, {22, {22, 23, 21, 25}}, {23, {23, 22, 21, 25}}, {24, {24, 22, 23, 21, 25}},
        {25, {25, 22, 23, 21, 24}}, {31, {31, 32}}, {32, {32, 31}}, {33, {33, 34}}, {34, {34, 33}},
        {19, {19, 20}}, {20, {20, 19}}, {8, {8, 9}}, {9, {9, 8}}};
    auto found = links.find(layer);
    if (found == links.end()) return m.At(x, y, layer) != 0;
    for (int l : found->second)
        if (m.At(x, y, l)) return true;
    return false;
}

uint8_t JointCode(SampleMap& m, int x, int y, int layer) {
    const bool water = layer == 10 || layer == 11;
    const bool edge = water || layer == 19 || layer == 20 || layer == 30;
    // Edge layers start with all six side bits set and lose those facing a like neighbour, so the
    // bits left are the sides where the layer ends. The others start at 64 and gain a bit for each
    // joined side.
    int code = edge ? 63 : 64;
    for (int side = 0; side < 6; ++side) {
        int nx, ny;
        Neighbour(x, y, side, nx, ny);
        // Beyond the map, layers other than water are taken to continue, so a road or wood runs
        // off the edge instead of stopping at it.
        bool carries = OnMap(nx, ny) ? Carries(m, layer, nx, ny) : !water;
        if (!carries) continue;
        if (edge) code &= ~(1 << side);
        else code |= 1 << side;
    }
    // Drops the 64 once a side has joined, leaving it to mean no joins at all. Joined at top and
    // bottom, a river goes 64 + 1 + 8 = 73 and ends as 9.
    if (code > 64) code &= ~64;
    // An edge layer with no side left would give 0, which reads as absent, so it becomes 64.
    if (edge && code == 0) return 64;
    // Only the shore pass asks for water codes, and it asks for hexes without that water. With all
    // bits still set no neighbour has it, so there is no shore to store.
    if (water && code == 63) return 0;
    return uint8_t(code);
}

SampleMap BuildSample() {
    SampleMap m;
    static const char* terrain[Rows] = {
        "WWW~..ffff..hhmmMM",
        "WW~~..ffee..hhmmMM",
        "WW~s..ffee.hhhmmmM",
        "W~~ss..ff..hhrrmmm",
        "W~sss.cccc..hhrr.m",
        "W~~s.cccuuc..bb..h",
        "WW~..ccuUUuc.bbjjj",
        "WW~~.cccuxc...jjj.",
        "WWW~..cc...wwwaadd",
        "WWW~~..S..www.aaDD",
        "WWWW~.SS..ww.BBDDd",
        "WWWW~~..X....BBddd",
    };
    // A character missing from this table, such as the dot, leaves the hex as open ground.
    static const std::map<char, int> layerOf = {
        {'W', 11}, {'~', 10}, {'s', 8}, {'S', 9}, {'f', 27}, {'e', 26}, {'w', 28}, {'j', 29}, {'h', 5}, {'m', 6},
        {'M', 7}, {'r', 18}, {'c', 12}, {'b', 13}, {'u', 14}, {'U', 15}, {'x', 16}, {'X', 17}, {'a', 1}, {'d', 2},
        {'D', 3}, {'B', 4}};
    for (int y = 0; y < Rows; ++y)
        for (int x = 0; x < Columns; ++x) {
            auto it = layerOf.find(terrain[y][x]);
            if (it != layerOf.end()) m.At(x, y, it->second) = LayerPresent;
            // Puts the ownership border between columns 12 and 13.
            m.owner[size_t(x)][size_t(y)] = x >= 13 ? 1 : 0;
        }
    Walk(m, 22, 16, 0, 12, 4);   // river from the hills to the sea
    Walk(m, 22, 12, 4, 9, 6);
    Walk(m, 22, 9, 6, 4, 8);
    // Ends on a water hex, so the last land hex at (4, 8) finds the river at (3, 9) and opens its
    // side 4 towards the sea.
    Walk(m, 22, 4, 8, 3, 9);
    Walk(m, 21, 17, 8, 13, 11);  // a wadi in the dry south-east
    Walk(m, 24, 9, 6, 7, 11);    // a canal south from the town
    Walk(m, 31, 8, 6, 8, 0);     // roads
    Walk(m, 31, 8, 6, 3, 5);
    Walk(m, 31, 12, 4, 16, 5);
    Walk(m, 32, 8, 6, 17, 11);
    Walk(m, 32, 8, 6, 12, 4);
    Walk(m, 33, 17, 3, 9, 6);    // rail, broken near the front
    Walk(m, 33, 9, 6, 4, 11);
    // Swaps layer 33 for 34 on two hexes. This has to come before shaping, so that both kinds see
    // each other through Carries and the line stays joined.
    m.At(14, 3, 33) = 0;
    m.At(14, 3, 34) = LayerPresent;
    m.At(15, 3, 33) = 0;
    m.At(15, 3, 34) = LayerPresent;
    for (int y = 1; y <= 3; ++y) m.At(12, y, 19) = LayerPresent;  // an escarpment in the hills
    // Sides 4 and 5 of this hex face (12, 2) and (12, 1), which hold the linked layer 19, so its
    // code becomes 63 - 16 - 32 = 15.
    m.At(13, 2, 20) = LayerPresent;
    for (int y = 5; y <= 9; ++y) m.At(12, y, 30) = LayerPresent;  // a fortified line
    m.At(3, 5, 38) |= 1;    // a port
    m.At(10, 9, 38) |= 2;   // an airfield
    m.At(10, 5, 38) |= 128; // a destroyed bridge on the river crossing
    // Shape every layer, then the shores of the land beside the water.
    for (int layer = 1; layer <= 34; ++layer) {
        if (layer == 10 || layer == 11) continue;
        for (int x = 0; x < Columns; ++x)
            for (int y = 0; y < Rows; ++y)
                if (OnMap(x, y) && m.At(x, y, layer)) m.At(x, y, layer) = JointCode(m, x, y, layer);
    }
    for (int x = 0; x <= LastColumnOnMap; ++x)
        for (int y = 0; y < Rows; ++y) {
            // Stores the shore on the land hex, not on the water. At (3, 3) sides 4 and 5 face
            // layer 10, which gives 63 - 16 - 32 = 15. Byte 36 does the same for layer 11 and so
            // is also set on hexes of layer 10.
            if (!m.At(x, y, 10) && !m.At(x, y, 11)) m.At(x, y, 35) = JointCode(m, x, y, 10);
            if (!m.At(x, y, 11)) m.At(x, y, 36) = JointCode(m, x, y, 11);
        }
    return m;
}

const Image* Sheet(const std::string& name) {
    auto& cache = TerrainSheetCache();
    // Draws the sheets on first need if no earlier run has filled the cache. The pointer returned
    // goes into the cache, so it must not be kept across another MakeTerrainSheets, which clears
    // it.
    if (cache.empty()) MakeTerrainSheets();
    auto it = cache.find(name);
    return it == cache.end() ? nullptr : &it->second;
}

void DrawCell(Image& out, const hexcell::HexGeometry& g, const std::string& sheet, SheetCell cell, int sx, int sy) {
    const Image* image = Sheet(g.view.prefix + sheet);
    // An unknown sheet name draws nothing and reports nothing.
    if (!image) return;
    out.Blit(*image, cell.column * g.width, cell.row * g.height, g.width, g.height, sx, sy, true);
}

SheetCell ByShapeRule(uint8_t code, int x, int y) {
    // A hex joined on all six sides shows no edge, so it takes one of several whole-hex cells
    // picked by position.
    if (code == 63) return WholeHexVariantCell(WholeHexVariant(x, y));
    return ShapeCodeCell(code);
}

std::string SheetOfByte(int byte) {
    int slot = TileSetSlotOfByte[byte];
    return slot == MajorRiverSlot ? MajorRiverTileSetName : TileSetNames[slot];
}

Image DrawSample(SampleMap& m, const hexcell::HexGeometry& g) {
    // The last column needs its full width, not just a column step, and the even columns hang half
    // a hex below the odd ones.
    Image out(Columns * g.view.columnStep + (g.width - g.view.columnStep), Rows * g.height + g.height / 2, mc::SampleBackground);
    for (int x = 0; x < Columns; ++x)
        for (int y = 0; y < Rows; ++y) {
            int sx, sy;
            CellAt(g, x, y, sx, sy);
            if (!OnMap(x, y)) {
                DrawCell(out, g, TileSetNames[0], OffMapCell, sx, sy);
                continue;
            }
            auto shaped = [&](int byte) {
                uint8_t code = m.At(x, y, byte);
                if (code) DrawCell(out, g, SheetOfByte(byte), ByShapeRule(code, x, y), sx, sy);
            };
            bool whole = false;
            // Open ground is left out only where one of these layers covers the hex to all six
            // sides; otherwise it must lie beneath, to show where the layer ends.
            for (int b = 1; b <= 11; ++b) whole = whole || m.At(x, y, b) == 63;
            if (!whole) DrawCell(out, g, TileSetNames[0], WholeHexVariantCell(WholeHexVariant(x, y)), sx, sy);
            for (int b = 1; b <= 9; ++b) shaped(b);
            shaped(12);
            shaped(13);
            for (int b = 26; b <= 29; ++b) shaped(b);
            for (int b = 14; b <= 18; ++b) shaped(b);
            for (int b = 18; b <= 20; ++b)
                if (m.At(x, y, b)) DrawCell(out, g, SheetOfByte(b), ShapeCodeCell(m.At(x, y, b)), sx, sy);
            shaped(30);
            for (int b = 21; b <= 25; ++b) shaped(b);
            shaped(10);
            // Draws only codes with water on some sides but not all; 0 and 64 are passed over.
            if (m.At(x, y, 35) >= 1 && m.At(x, y, 35) <= 62) shaped(35);
            shaped(11);
            if (m.At(x, y, 36) >= 1 && m.At(x, y, 36) <= 62) shaped(36);
            const bool broken = m.At(x, y, 38) & 128;
            for (int b = 31; b <= 34; ++b) {
                uint8_t code = m.At(x, y, b);
                if (!code) continue;
                // The flag changes the sheet but not the cell, so a destroyed crossing keeps the
                // direction of its road or rail.
                std::string sheet = broken ? TileSetNames[DestroyedBridgeSlotOfByte[b - 31]] : SheetOfByte(b);
                DrawCell(out, g, sheet, ByShapeRule(code, x, y), sx, sy);
            }
            if (m.At(x, y, 38) & 1) DrawCell(out, g, TileSetNames[0], PortCell, sx, sy);
            if (m.At(x, y, 38) & 2) DrawCell(out, g, TileSetNames[0], AirfieldCell, sx, sy);
            if (x >= 9) DrawCell(out, g, HexOutlineSheetName, GridOutlineCell, sx, sy);
            for (int side = 0; side < 6; ++side) {
                int nx, ny;
                Neighbour(x, y, side, nx, ny);
                // A border needs two land hexes with different owners. Each of the pair draws its
                // own side, so the line is built from both hexes.
                if (OnMap(nx, ny) && !m.At(nx, ny, 10) && !m.At(nx, ny, 11) && !m.At(x, y, 10) && !m.At(x, y, 11) &&
                    m.owner[size_t(nx)][size_t(ny)] != m.owner[size_t(x)][size_t(y)])
                    DrawCell(out, g, BordersSheetName, BorderSideCell(side), sx, sy);
            }
            if (x == 6 && y == 9) DrawCell(out, g, BrassCursorSheetName, CursorFrameCell, sx, sy);
            if (x == 7 && y == 9) DrawCell(out, g, SteelCursorSheetName, CursorFrameCell, sx, sy);
        }
    return out;
}

// The same map in the microview: 2 x 2 pixels a hex, drawn three times larger to be seen.
Image DrawMicroSample(SampleMap& m) {
    std::vector<Picture> sheets = MakeMicrotiles();
    Image small(Columns * 2 + 2, Rows * 2 + 2, mc::SampleBackground);
    auto put = [&](int slot, int sx, int sy, int x, int y) {
        small.Blit(sheets[size_t(slot)].image, sx, sy, MicrotileSize, MicrotileSize, x, y, true);
    };
    for (int x = 0; x < Columns; ++x)
        for (int y = 0; y < Rows; ++y) {
            // Even columns sit one pixel lower, which is the half-hex offset at this scale.
            int left = 2 * x, top = 2 * y + ((x + 1) % 2 ? 1 : 0);
            if (!OnMap(x, y)) {
                put(4, MicroCommonX, MicroOffMapY, left, top);
                continue;
            }
            auto terrain = [&](int byte) {
                // The cell row is the code less one, modulo 8, at two pixels a row: code 15 gives
                // 14 % 8 = 6 and so y = 12. The byte must be nonzero, as 0 would give a negative
                // row.
                int slot = byte <= 17 ? MicroSheetSlotOfByte[byte] : 4;
                put(slot, MicroTerrainX, 2 * ((m.At(x, y, byte) - 1) % 8), left, top);
            };
            bool whole = false;
            for (int b = 1; b <= 11; ++b) whole = whole || m.At(x, y, b) == 63;
            if (!whole) put(4, MicroCommonX, MicroOpenGroundY, left, top);
            for (int b = 1; b <= 9; ++b)
                if (m.At(x, y, b)) terrain(b);
            // Only the first layer present in each group is drawn, so 22 hides 23 to 25 in the
            // same hex.
            for (int group : {12, 26, 14, 22, 10}) {
                int last = group == 12 ? 13 : group == 26 ? 29 : group == 14 ? 17 : group == 22 ? 25 : 11;
                for (int b = group; b <= last; ++b)
                    if (m.At(x, y, b)) {
                        terrain(b);
                        break;
                    }
            }
            const int rows[3] = {MicroRoadY, MicroImprovedRoadY, MicroRailY};
            // Layer 34 is not drawn here, so the two hexes holding it show as a gap in the rail.
            for (int b = 31; b <= 33; ++b)
                if (m.At(x, y, b)) put(4, MicroCommonX, rows[b - 31], left, top);
            if (m.At(x, y, 38) & 15) put(4, MicroCommonX, MicroFlagY, left, top);
        }
    put(4, MicroMarkerX, 0, 2 * 8, 2 * 6 + 1);
    put(4, MicroMarkerX, 8, 2 * 14, 2 * 6 + 1);
    Image big(small.width * 3, small.height * 3);
    for (int y = 0; y < big.height; ++y)
        for (int x = 0; x < big.width; ++x) big.Set(x, y, small.Get(x / 3, y / 3));
    return big;
}

}  // namespace

std::vector<Picture> MakeTerrainSample() {
    // One map serves all the pictures, since drawing does not change it.
    SampleMap m = BuildSample();
    std::vector<Picture> out;
    for (const hexcell::HexGeometry& g : hexcell::DrawnGeometries()) {
        Picture p;
        p.name = std::string("sample_map_") + (g.view.prefix[0] ? g.view.prefix : "l_");
        p.family = "map_sample";
        p.image = DrawSample(m, g);
        p.output = Output::Preview;
        out.push_back(std::move(p));
    }
    Picture micro;
    micro.name = "sample_microview";
    micro.family = "microtiles";
    micro.image = DrawMicroSample(m);
    micro.output = Output::Preview;
    out.push_back(std::move(micro));
    return out;
}

}  // namespace art
