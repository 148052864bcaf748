// The map pictures of the art tool: every file the map view, the close-up and the microview
// load, at its size and bit depth; nothing painted outside the hex of any cell; a few pixels
// worked out by hand; the same bytes from two runs. The expected names and sizes are written out
// here from the loaders' lists, not taken from the tool.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/art/Image.h"
#include "tools/art/MapFamilies.h"

namespace {

const char* const TileSets[] = {
    "tiles_misc", "tiles_hills", "tiles_s_water", "tiles_h_urban", "tiles_c_forest", "tiles_d_forest",
    "tiles_m_forest", "tiles_t_forest", "tiles_d_water", "tiles_river", "tiles_floodedmarsh", "tiles_marsh",
    "tiles_mountainous", "tiles_impassable", "tiles_improvedroad", "tiles_road", "tiles_l_cultivated",
    "tiles_h_cultivated", "tiles_l_urban", "tiles_rl_urban", "tiles_rh_urban", "tiles_railroad",
    "tiles_damaged_railroad", "tiles_damaged_railroad_damaged_bridge", "tiles_railroad_damaged_bridge",
    "tiles_road_damaged_bridge", "tiles_improvedroad_damaged_bridge", "tiles_sandy", "tiles_fortifiedline",
    "tiles_escarpment", "tiles_major_escarpment", "tiles_badlands", "tiles_dry_river", "tiles_canal",
    "tiles_major_canal", "tiles_r_sandy", "tiles_arid", "tiles_rocky", "tiles_snow", "tiles_mud",
    "tiles_frozen", "tiles_major_river",
};
const char* const SymbolSheets[] = {"borders", "brass_cursor", "steel_cursor", "hexoutline", "movement_arrows"};

// The drawn view sizes: prefix, hex cell, column step (the huge, tiny and smallest views are
// scaled from these by the loader).
struct ViewSize {
    const char* prefix;
    int cellWidth, cellHeight, columnStep;
};
const ViewSize Sizes[] = {{"", 51, 44, 40}, {"s_", 27, 24, 21}, {"d3_", 101, 42, 78}, {"s_d3_", 51, 22, 41}};
constexpr int SheetColumns = 10, SheetRows = 8;

const char* const CloseUps[] = {
    "bk_open", "bk_arid", "bk_sandy", "bk_sandy_rough", "bk_badlands", "bk_hills", "bk_mountains",
    "bk_mountains_impassable", "bk_marsh", "bk_marsh_flooded", "bk_water_shallow", "bk_water_deep",
    "bk_cultivated", "bk_urban_light", "bk_urban_heavy", "bk_urban_light_ruin", "bk_urban_heavy_ruin",
    "bk_river", "bk_forest", "bk_road", "bk_road_improved", "bk_railroad",
};
const char* const Microtiles[] = {
    "microtiles_h_urban", "microtiles_hills", "microtiles_l_urban", "microtiles_marsh", "microtiles_misc",
    "microtiles_mountain", "microtiles_sandy", "microtiles_arid", "microtiles_water", "microtiles_deep_water",
};

struct Expected {
    int width, height;
    const ViewSize* size;  // the hex cell of a sheet; null for other pictures
};

std::map<std::string, Expected> ExpectedFiles() {
    std::map<std::string, Expected> out;
    for (const ViewSize& s : Sizes) {
        for (const char* name : TileSets) out[std::string(s.prefix) + name] = {10 * s.cellWidth, 8 * s.cellHeight, &s};
        for (const char* name : SymbolSheets) out[std::string(s.prefix) + name] = {10 * s.cellWidth, 8 * s.cellHeight, &s};
    }
    // The supply sheets carry no size prefix: large cells and small ones.
    out["supply"] = {510, 352, &Sizes[0]};
    out["s_supply"] = {270, 192, &Sizes[1]};
    for (const char* name : CloseUps) out[name] = {152, 102, nullptr};
    // 2 x 2 tiles in four columns and eight rows of the sheet layout.
    for (const char* name : Microtiles) out[name] = {8, 16, nullptr};
    return out;
}

std::vector<art::Picture> RunMapFamilies() {
    std::vector<art::Picture> all;
    for (auto make : {art::MakeTerrainSheets, art::MakeTerrainSample, art::MakeHexCloseUps, art::MakeMicrotiles})
        for (art::Picture& p : make()) all.push_back(std::move(p));
    return all;
}

std::map<std::string, const art::Picture*> Files(const std::vector<art::Picture>& all) {
    std::map<std::string, const art::Picture*> out;
    for (const art::Picture& p : all)
        if (p.output != art::Output::Preview) out[p.name] = &p;
    return out;
}

// Whether the centre of pixel (x, y) of a cell lies strictly outside the hex through (0, H/2),
// (a, 0), (W - a, 0), (W, H/2), (W - a, H), (a, H), a = W - column step.
bool StrictlyOutside(const ViewSize& s, int x, int y) {
    const double w = s.cellWidth, h = s.cellHeight, a = w - s.columnStep;
    const double px = x + 0.5, py = y + 0.5;
    const double off = std::abs(py - h / 2) / (h / 2);  // 0 in the middle row, 1 at top and bottom
    return px < a * off - 1e-9 || px > w - a * off + 1e-9;
}
bool StrictlyInside(const ViewSize& s, int x, int y) {
    const double w = s.cellWidth, h = s.cellHeight, a = w - s.columnStep;
    const double px = x + 0.5, py = y + 0.5;
    const double off = std::abs(py - h / 2) / (h / 2);
    return px > a * off + 1e-9 && px < w - a * off - 1e-9;
}

bool White(const art::Image& im, int x, int y) { return im.Get(x, y) == 0xFFFFFF; }

// The BMP header as written to disk.
struct Header {
    bool ok = false;
    int width = 0, height = 0, bits = 0, infoSize = 0, compression = -1;
};
Header ReadHeader(const std::string& path) {
    Header h;
    std::ifstream in(path, std::ios::binary);
    unsigned char b[54];
    if (!in.read(reinterpret_cast<char*>(b), 54)) return h;
    auto u32 = [&](int at) { return int(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | b[at + 3] << 24); };
    h.ok = b[0] == 'B' && b[1] == 'M';
    h.infoSize = u32(14);
    h.width = u32(18);
    h.height = u32(22);
    h.bits = b[28] | b[29] << 8;
    h.compression = u32(30);
    return h;
}

TEST(MapArt, EveryFileAtItsSizeAndDepthWithNothingOutsideTheHex) {
    const std::vector<art::Picture> all = RunMapFamilies();
    const std::map<std::string, const art::Picture*> files = Files(all);
    const std::map<std::string, Expected> expected = ExpectedFiles();
    ASSERT_EQ(expected.size(), 4u * (42 + 5) + 2 + 22 + 10);
    for (const auto& [name, e] : expected) {
        auto found = files.find(name);
        ASSERT_NE(found, files.end()) << name << " is not drawn";
        const art::Picture& p = *found->second;
        EXPECT_EQ(p.image.width, e.width) << name;
        EXPECT_EQ(p.image.height, e.height) << name;
        EXPECT_EQ(p.bits, 24) << name;
        ASSERT_EQ(p.image.pixels.size(), size_t(e.width) * size_t(e.height)) << name;
    }
    for (const auto& [name, p] : files) EXPECT_TRUE(expected.count(name)) << name << " is not a file the program loads";

    // Every sheet cell: white wherever the hex is not, something drawn on its palette icon and
    // its stand-alone cell (tile sets only).
    for (const auto& [name, e] : expected) {
        if (!e.size) continue;
        const art::Image& im = files.at(name)->image;
        const ViewSize& s = *e.size;
        const bool tileSet = name.find("tiles_") != std::string::npos;
        for (int column = 0; column < SheetColumns; ++column)
            for (int row = 0; row < SheetRows; ++row) {
                int drawn = 0;
                for (int y = 0; y < s.cellHeight; ++y)
                    for (int x = 0; x < s.cellWidth; ++x) {
                        bool white = White(im, column * s.cellWidth + x, row * s.cellHeight + y);
                        if (StrictlyOutside(s, x, y)) {
                            ASSERT_TRUE(white) << name << " cell " << column << "," << row << " pixel " << x << "," << y;
                        }
                        drawn += !white;
                    }
                if (tileSet && column == 7 && row >= 6) {
                    EXPECT_GT(drawn, 0) << name << " cell " << column << "," << row;
                }
            }
    }

    // Open ground under every hex, open water and the world beyond the map fill the hex whole:
    // a hole there would show the map's background.
    for (const ViewSize& s : Sizes) {
        const std::string p = s.prefix;
        std::vector<std::pair<std::string, std::pair<int, int>>> full = {
            {p + "tiles_misc", {1, 1}}, {p + "tiles_s_water", {7, 7}}, {p + "tiles_d_water", {7, 7}}};
        for (int v = 0; v < 16; ++v) {
            full.push_back({p + "tiles_misc", {8 + v / 8, v % 8}});
            full.push_back({p + "tiles_s_water", {8 + v / 8, v % 8}});
        }
        for (const auto& [name, cell] : full) {
            const art::Image& im = files.at(name)->image;
            for (int y = 0; y < s.cellHeight; ++y)
                for (int x = 0; x < s.cellWidth; ++x)
                    if (StrictlyInside(s, x, y)) {
                        ASSERT_FALSE(White(im, cell.first * s.cellWidth + x, cell.second * s.cellHeight + y))
                            << name << " cell " << cell.first << "," << cell.second << " pixel " << x << "," << y;
                    }
        }
    }

    // Written to disk: an uncompressed 24-bit BMP with the 40-byte header.
    const std::string folder = ::testing::TempDir();
    for (const char* name : {"tiles_misc", "s_d3_movement_arrows", "bk_open", "microtiles_misc"}) {
        const std::string path = folder + "/" + name + ".bmp";
        ASSERT_TRUE(art::WriteBmp24(path, files.at(name)->image)) << name;
        Header h = ReadHeader(path);
        EXPECT_TRUE(h.ok) << name;
        EXPECT_EQ(h.infoSize, 40) << name;
        EXPECT_EQ(h.width, expected.at(name).width) << name;
        EXPECT_EQ(h.height, expected.at(name).height) << name;
        EXPECT_EQ(h.bits, 24) << name;
        EXPECT_EQ(h.compression, 0) << name;
        std::remove(path.c_str());
    }
}

TEST(MapArt, PixelsWorkedOutByHand) {
    const std::vector<art::Picture> all = RunMapFamilies();
    const std::map<std::string, const art::Picture*> files = Files(all);
    auto at = [&](const std::string& name, int x, int y) { return files.at(name)->image.Get(x, y); };
    auto drawn = [&](const std::string& name, int x, int y) { return at(name, x, y) != 0xFFFFFF; };

    // The top row of a large hex runs from x 11 to 39 (11 = 51 - 40): the first whole-hex
    // open-ground variant, column 8, starts at x 408.
    EXPECT_FALSE(drawn("tiles_misc", 408 + 10, 0));
    EXPECT_TRUE(drawn("tiles_misc", 408 + 11, 0));
    EXPECT_TRUE(drawn("tiles_misc", 408 + 39, 0));
    EXPECT_FALSE(drawn("tiles_misc", 408 + 40, 0));
    // Its left corner is the middle two rows, 21 and 22, of column 0.
    EXPECT_FALSE(drawn("tiles_misc", 408, 20));
    EXPECT_TRUE(drawn("tiles_misc", 408, 21));
    EXPECT_TRUE(drawn("tiles_misc", 408, 22));
    EXPECT_FALSE(drawn("tiles_misc", 408, 23));
    // Small 27 x 24 (slant 6): the top row is x 6..20; column 8 starts at 216.
    EXPECT_FALSE(drawn("s_tiles_misc", 216 + 5, 0));
    EXPECT_TRUE(drawn("s_tiles_misc", 216 + 6, 0));
    EXPECT_TRUE(drawn("s_tiles_misc", 216 + 20, 0));
    EXPECT_FALSE(drawn("s_tiles_misc", 216 + 21, 0));
    // Large 3-D 101 x 42 (slant 23): x 22..78; small 3-D 51 x 22 (slant 10): x 10..40.
    EXPECT_FALSE(drawn("d3_tiles_misc", 808 + 21, 0));
    EXPECT_TRUE(drawn("d3_tiles_misc", 808 + 22, 0));
    EXPECT_TRUE(drawn("d3_tiles_misc", 808 + 78, 0));
    EXPECT_FALSE(drawn("d3_tiles_misc", 808 + 79, 0));
    EXPECT_FALSE(drawn("s_d3_tiles_misc", 408 + 9, 0));
    EXPECT_TRUE(drawn("s_d3_tiles_misc", 408 + 10, 0));
    EXPECT_TRUE(drawn("s_d3_tiles_misc", 408 + 40, 0));
    EXPECT_FALSE(drawn("s_d3_tiles_misc", 408 + 41, 0));

    // Shape code b lies at column (b - 1) / 8, row (b - 1) % 8. A road on the north side only
    // (code 1, cell 0,0) runs from the middle of the top edge to the middle of the hex and no
    // further; on the south side only (code 8, cell 0,7) the other way; through both (code 9,
    // cell 1,0) from top to bottom.
    EXPECT_TRUE(drawn("tiles_road", 25, 3));
    EXPECT_FALSE(drawn("tiles_road", 25, 38));
    EXPECT_TRUE(drawn("tiles_road", 25, 7 * 44 + 40));
    EXPECT_FALSE(drawn("tiles_road", 25, 7 * 44 + 5));
    EXPECT_TRUE(drawn("tiles_road", 51 + 25, 2));
    EXPECT_TRUE(drawn("tiles_road", 51 + 25, 41));
    // A river of no links (code 64, cell 7,7) is a pond in the middle of the hex.
    EXPECT_TRUE(drawn("tiles_river", 7 * 51 + 25, 7 * 44 + 22));
    // The last step of a path to the north (cell 3,0) comes in from the south side.
    EXPECT_TRUE(drawn("movement_arrows", 3 * 51 + 25, 41));
    // The border of one side (north: code 1, cell 0,0) lies along the top edge only.
    EXPECT_TRUE(drawn("borders", 25, 0));
    EXPECT_FALSE(drawn("borders", 25, 43));
    // The highlight frame (cell 7,7) rings the hex and leaves its middle clear.
    EXPECT_TRUE(drawn("brass_cursor", 7 * 51 + 25, 7 * 44));
    EXPECT_FALSE(drawn("brass_cursor", 7 * 51 + 25, 7 * 44 + 22));

    // The microview: the off-map tile (x 6, y 14) is solid and the same in every sheet; the
    // unit markers of icon colours 0 and 4 (x 2, y 0 and 8) are solid, the second redder.
    for (const char* name : Microtiles) {
        for (int y = 14; y < 16; ++y)
            for (int x = 6; x < 8; ++x) {
                EXPECT_TRUE(drawn(name, x, y)) << name;
                EXPECT_EQ(at(name, x, y), at("microtiles_misc", x, y)) << name;
            }
        EXPECT_TRUE(drawn(name, 2, 0) && drawn(name, 3, 1) && drawn(name, 2, 8) && drawn(name, 3, 9)) << name;
        EXPECT_GT(at(name, 2, 8) >> 16, at(name, 2, 0) >> 16) << name;
    }

    // Close-ups: the backgrounds are opaque everywhere; the overlays leave the sky clear, and
    // the road comes in at the bottom middle.
    for (int i = 0; i < 12; ++i)
        for (int y = 0; y < 102; ++y)
            for (int x = 0; x < 152; ++x) ASSERT_TRUE(drawn(CloseUps[i], x, y)) << CloseUps[i] << " " << x << "," << y;
    for (int i = 12; i < 22; ++i) EXPECT_FALSE(drawn(CloseUps[i], 0, 0)) << CloseUps[i];
    EXPECT_TRUE(drawn("bk_road", 80, 101));
    EXPECT_TRUE(drawn("bk_road_improved", 80, 101));
}

TEST(MapArt, TwoRunsGiveTheSameBytes) {
    const std::vector<art::Picture> first = RunMapFamilies();
    const std::vector<art::Picture> second = RunMapFamilies();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].name, second[i].name);
        EXPECT_EQ(first[i].family, second[i].family);
        EXPECT_EQ(first[i].image.width, second[i].image.width);
        EXPECT_TRUE(first[i].image.pixels == second[i].image.pixels) << first[i].name;
    }
}

}  // namespace
