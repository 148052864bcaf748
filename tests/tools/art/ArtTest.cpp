// The pictures the build draws: every file the program loads is there at the size and depth the
// screens read it at (the table below is written from the drawing rules, not from the tool), a
// second run of the tool writes the same bytes, and a few pixels worked out by hand are where the
// screens will look for them: clear counter corners, a glyph in its cell, the cursors' hot spots.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/ProgramResources.h"
#include "platform/posix/Resources.h"
#include "tests/kit/ScratchFolder.h"

namespace {

// The whole file in one read (the run test compares some 90 MB).
std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::vector<uint8_t> bytes;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return bytes;
    if (std::fseek(f, 0, SEEK_END) == 0) {
        const long size = std::ftell(f);
        if (size > 0 && std::fseek(f, 0, SEEK_SET) == 0) {
            bytes.resize(size_t(size));
            if (std::fread(bytes.data(), 1, bytes.size(), f) != bytes.size()) bytes.clear();
        }
    }
    std::fclose(f);
    return bytes;
}

uint32_t U16(const std::vector<uint8_t>& b, size_t at) { return at + 2 <= b.size() ? b[at] | (b[at + 1] << 8) : 0; }
uint32_t U32(const std::vector<uint8_t>& b, size_t at) { return at + 4 <= b.size() ? U16(b, at) | (U16(b, at + 2) << 16) : 0; }

// An uncompressed BMP as the program reads it: its size, depth and pixels (0xRRGGBB).
struct Bmp {
    bool ok = false;
    int width = 0, height = 0, bits = 0;
    std::vector<uint8_t> bytes;

    explicit Bmp(std::vector<uint8_t> b) : bytes(std::move(b)) {
        if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M') return;
        if (U32(bytes, 2) != bytes.size() || U32(bytes, 14) != 40 || U32(bytes, 30) != 0) return;
        width = int(U32(bytes, 18));
        height = int(U32(bytes, 22));
        bits = int(U16(bytes, 28));
        const size_t stride = (size_t(width) * size_t(bits) / 8 + 3) & ~size_t(3);
        ok = (bits == 8 || bits == 24) && width > 0 && height > 0 && U32(bytes, 10) + stride * size_t(height) == bytes.size();
    }
    uint32_t Pixel(int x, int y) const {
        const size_t stride = (size_t(width) * size_t(bits) / 8 + 3) & ~size_t(3);
        const size_t row = U32(bytes, 10) + stride * size_t(height - 1 - y);
        if (bits == 24) return bytes[row + 3 * x + 2] << 16 | bytes[row + 3 * x + 1] << 8 | bytes[row + 3 * x];
        const size_t entry = 54 + 4 * size_t(bytes[row + x]);
        return bytes[entry + 2] << 16 | bytes[entry + 1] << 8 | bytes[entry];
    }
};

Bmp Load(const std::string& name) { return Bmp(ReadBytes(std::string(VD_ART_GRAPHICS_DIR) + "/" + name + ".bmp")); }

constexpr uint32_t White = 0xFFFFFF;

struct Size {
    const char* name;
    int width, height;
};

// Sizes the drawing rules fix.
const Size kExact[] = {
    {"neutraltexture_800", 800, 600},
    {"neutraltexture_1152", 1152, 864},
    // Two frame cells of 55 rows; corners at x 94 are 5 wide, the last at y 106 five high.
    {"neutralframe256", 99, 111},
    {"blackframe256", 99, 111},
    // Sixteen columns of ten 25 x 25 images under the faces' row: images 0..153.
    {"standardbuttons256", 400, 275},
    // 118 flags, 24 to a column: five columns.
    {"flags", 150, 480},
    {"s_flags", 75, 240},
    {"screws", 150, 91},
    {"combatviewstuff", 47, 72},
    {"arrowheads", 10, 80},
    {"equipment256", 864, 176},
    {"d3_bases", 56, 704},
    {"xvs_options", 592, 312},
    {"xvnews", 592, 312},
    {"xvreplacements", 592, 312},
    {"xvreinforcements", 592, 312},
    {"cwreinforcements", 596, 313},
    {"xvall_units", 592, 312},
    {"xvunit_replacements", 592, 312},
    {"xvqen_about", 400, 278},
    {"xvtitle", 580, 276},
    {"xvts_bitmap", 295, 298},
    // The sample scenarios' own pictures, by title.
    {"Varn Crossing", 295, 298},
    {"Caddow Gap", 295, 298},
    {"Long Frontier", 295, 298},
};

const char* const kColourSets[22] = {"blue", "brown", "gray", "green", "red", "bluelt", "white", "yellow",
                                     "tan",  "greenlt", "greendk", "012", "013", "014", "015", "016",
                                     "017",  "018", "019", "020", "021", "022"};

TEST(ArtFilesTest, EveryFileStandsAtItsSizeInTwentyFourBits) {
    for (const Size& s : kExact) {
        Bmp b = Load(s.name);
        ASSERT_TRUE(b.ok) << s.name;
        EXPECT_EQ(b.width, s.width) << s.name;
        EXPECT_EQ(b.height, s.height) << s.name;
        EXPECT_EQ(b.bits, 24) << s.name;
    }
    for (const char* set : kColourSets)
        for (int sheet = 0; sheet < 5; ++sheet) {
            const std::string suffix = std::string(set) + "_" + std::to_string(sheet);
            Bmp large = Load("units_1_" + suffix), small = Load("s_units_1_" + suffix);
            ASSERT_TRUE(large.ok && small.ok) << suffix;
            // 128 counters, 16 to a row: 31 x 31 and 17 x 16.
            EXPECT_EQ(large.width * 1000 + large.height, 496 * 1000 + 248) << suffix;
            EXPECT_EQ(small.width * 1000 + small.height, 272 * 1000 + 128) << suffix;
            EXPECT_EQ(large.bits + small.bits, 48) << suffix;
        }
}

TEST(ArtFilesTest, SheetsWhoseSizeTheCellsImplyHoldEveryCell) {
    struct Cells {
        const char* name;
        int width, minHeight, cellHeight;
    };
    // Faces three across; text-button faces 0..2 in row 1; wide-button icons under row 0; the
    // numbers' 110 bands of 7 and the mark row 770; the unit view's time boxes at x 60, 12 high,
    // and its 36 x 16 transport images beside them.
    const Cells cells[] = {{"widetextbuttons", 408, 34, 17}, {"doublewidetextbuttons", 792, 34, 17},
                           {"widebuttons", 165, 38, 19}};
    for (const Cells& c : cells) {
        Bmp b = Load(c.name);
        ASSERT_TRUE(b.ok) << c.name;
        EXPECT_EQ(b.width, c.width) << c.name;
        EXPECT_GE(b.height, c.minHeight) << c.name;
        EXPECT_EQ(b.height % c.cellHeight, 0) << c.name;
        EXPECT_EQ(b.bits, 24) << c.name;
    }
    Bmp numbers = Load("numbers");
    ASSERT_TRUE(numbers.ok);
    EXPECT_GE(numbers.width, 60 + 19 * 9);  // the Army symbol ends at 60 + 19 x 8 + 19
    EXPECT_GE(numbers.height, 770 + 5);
    Bmp view = Load("unitview");
    ASSERT_TRUE(view.ok);
    EXPECT_GE(view.width, 72);
    EXPECT_GE(view.height, 60);
}

TEST(ArtFilesTest, EveryFigureNameHasItsFourTintsInSixFrames) {
    // The figure numbers of the unit figures: entry order does not matter here, only that every
    // name the program can ask for is there.
    const char* const groups[][2] = {{"i00", "000 001 002 003 005 006 008 010 012 015 017 018 020 023 024 026 027 028 029 030 031 032 033 034 036 038 053 055"},
                                     {"i01", "001 002 006 008 009 011 012 014 017 018 019 020 021 026 027 029 030 031 032 034 036 042 043 050 051 052 054 058 068 069 075 083"},
                                     {"i02", "001 004 005 006 007 012 017 018 025"},
                                     {"i03", "002 003 005 012 013"},
                                     {"i04", "002 005 006 014 016 019"},
                                     {"i05", "007 008"},
                                     {"i07", "001 008 009 011 012"},
                                     {"i08", "001 003 005 007 008 009 014"},
                                     {"i09", "001 002 003 004 005 006 007 008 009 010 011 012 013 014 015 016 018 019 020 021 022 023 024 025 026 030 031 032"},
                                     {"i10", "001 002 003 004 005 006 007 008 009 010 011 012 013 014 016 017 018 020 021 023 025 026 036"},
                                     {"i21", "003 004 006 007"},
                                     {"i99", "001 002 003 004 005 006 008 101 102 103 104 105 106 107 108 109 110 111 112 113 114 115 116 118 119 120 122 201 202 203 204 205 301 501 502 503 504 505 506 507 508 509 510 511 512 513 514 601 602 603 604 605 701 702 703"}};
    int names = 0;
    for (auto& g : groups) {
        std::string list = g[1];
        for (size_t at = 0; at < list.size(); at += 4, ++names)
            for (char tint : {'g', 'o', 't', 'y'}) {
                const std::string name = std::string(g[0]) + list.substr(at, 3) + tint;
                Bmp b = Load(name);
                ASSERT_TRUE(b.ok) << name;
                EXPECT_EQ(b.width % 6, 0) << name;
                EXPECT_LE(b.width, 900) << name;
                EXPECT_EQ(b.bits, 24) << name;
                // Clear around the figure: the top-left pixel of the first frame.
                EXPECT_EQ(b.Pixel(0, 0), White) << name;
            }
    }
    // i50002 .. i50193 less the twelve numbers the table skips.
    const std::set<int> skipped = {1, 16, 18, 43, 92, 93, 94, 95, 107, 118, 126, 139, 184};
    for (int n = 2; n <= 193; ++n) {
        if (skipped.count(n)) continue;
        char name[16];
        std::snprintf(name, sizeof name, "i50%03d", n);
        for (char tint : {'g', 'o', 't', 'y'}) EXPECT_TRUE(Load(name + std::string(1, tint)).ok) << name << tint;
        ++names;
    }
    EXPECT_EQ(names, 384);  // 387 entries, three of them repeated
}

TEST(ArtPixelsTest, CounterCornersAreClearAndFacesOpaque) {
    Bmp large = Load("units_1_red_2"), small = Load("s_units_1_022_4");
    ASSERT_TRUE(large.ok && small.ok);
    // Counter 17 (column 1, row 1) of the large sheet spans x 31..61, y 31..61.
    for (auto c : {std::pair{31, 31}, {61, 31}, {31, 61}, {61, 61}, {0, 0}, {495, 247}}) EXPECT_EQ(large.Pixel(c.first, c.second), White);
    EXPECT_NE(large.Pixel(32, 31), White);
    EXPECT_NE(large.Pixel(46, 46), White);
    // Small counter 127 (column 15, row 7): x 255..271, y 112..127; its icon at (258, 115).
    for (auto c : {std::pair{255, 112}, {271, 112}, {255, 127}, {271, 127}}) EXPECT_EQ(small.Pixel(c.first, c.second), White);
    for (int y = 115; y < 125; ++y)
        for (int x = 258; x < 269; ++x) EXPECT_NE(small.Pixel(x, y), White) << x << "," << y;
}

TEST(ArtPixelsTest, ButtonsFlagsAndMarksStandWhereTheScreensReadThem) {
    Bmp buttons = Load("standardbuttons256");
    ASSERT_TRUE(buttons.ok);
    // Image 0 from (0, 25), image 127 from (300, 200): clear corners, a face inside.
    for (auto origin : {std::pair{0, 25}, {300, 200}}) {
        EXPECT_EQ(buttons.Pixel(origin.first, origin.second), White);
        EXPECT_NE(buttons.Pixel(origin.first + 12, origin.second + 1), White);
        EXPECT_NE(buttons.Pixel(origin.first + 2, origin.second + 12), White);
    }
    // The pressed and hover images go over a button already drawn: a rim and bevel round a clear
    // middle, so the button's picture or label stays in sight (standard 25 x 25 at 25 and 50, wide
    // 55 x 19 at 55 and 110, text 136 x 17 at 136 and 272, all on row 0).
    Bmp wide = Load("widebuttons");
    Bmp text = Load("widetextbuttons");
    ASSERT_TRUE(wide.ok);
    ASSERT_TRUE(text.ok);
    const struct {
        Bmp* sheet;
        int x, width, height;
    } overlays[] = {{&buttons, 25, 25, 25}, {&buttons, 50, 25, 25}, {&wide, 55, 55, 19},
                    {&wide, 110, 55, 19},   {&text, 136, 136, 17},  {&text, 272, 136, 17}};
    for (const auto& o : overlays) {
        const int midX = o.x + o.width / 2, midY = o.height / 2;
        EXPECT_NE(o.sheet->Pixel(midX, 0), White) << o.x;                 // the rim
        EXPECT_NE(o.sheet->Pixel(o.x + 1, midY), White) << o.x;           // the bevel
        EXPECT_NE(o.sheet->Pixel(o.x + o.width - 2, midY), White) << o.x;
        for (int y = 4; y < o.height - 4; ++y)
            for (int x = o.x + 4; x < o.x + o.width - 4; ++x)
                ASSERT_EQ(o.sheet->Pixel(x, y), White) << o.x << ": " << x << "," << y;
    }
    // Flags are opaque in their 25 x 15 and stand in the top-left of their 30 x 20 cells.
    Bmp flags = Load("flags");
    ASSERT_TRUE(flags.ok);
    for (int n = 0; n < 118; ++n)
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 25; ++x) ASSERT_NE(flags.Pixel(30 * (n / 24) + x, 20 * (n % 24) + y), White) << n;
    // The lit marker's first two columns belong to the spent marker's cell: clear.
    Bmp screws = Load("screws");
    ASSERT_TRUE(screws.ok);
    for (int y = 0; y < 16; ++y) EXPECT_EQ(screws.Pixel(64, y) & screws.Pixel(65, y), White);
    EXPECT_NE(screws.Pixel(73, 8), White);  // the lit lamp's middle
    // A condition mark for each level at x 5 (level + 2) of row 770.
    Bmp numbers = Load("numbers");
    ASSERT_TRUE(numbers.ok);
    for (int level = 0; level < 5; ++level) EXPECT_NE(numbers.Pixel(5 * (level + 2) + 2, 772), White) << level;
    // The frame corner at the top left is drawn through its mask: the innermost pixel clear.
    Bmp frame = Load("neutralframe256");
    ASSERT_TRUE(frame.ok);
    EXPECT_EQ(frame.Pixel(4, 4), White);
    EXPECT_NE(frame.Pixel(1, 1), White);
    EXPECT_EQ(frame.Pixel(98, 70), White);  // beside cell B's right strip (x 94..97), below its corner
}

// A picture of the program's own set by name: the fonts and the icon are blobs, the cursors
// cursor entries (the same bytes).
const ResourceBlob* Blob(const char* name) {
    static platform::ModuleHandle own = platform::ModuleFromTable(&ProgramResourceTable());
    if (const ResourceBlob* blob = platform::LoadResourceBlob(own, name)) return blob;
    static std::deque<ResourceBlob> cursors;  // keeps every element where it is
    const ResourceCursor* c = platform::LoadResourceCursor(own, name);
    if (!c) return nullptr;
    cursors.push_back({c->name, c->data, c->size});
    return &cursors.back();
}

// The about box lays its picture 21 rows below its top and writes its version and fixed lines at
// 144..189 below the top in a font some 12 rows high: picture rows 121..180 are the quiet ground
// (no channel as bright as the emblem's brass or the lettering), and the emblem stands above.
TEST(ArtPixelsTest, TheAboutPictureKeepsItsEmblemAboveTheBoxsLines) {
    Bmp about = Load("xvqen_about");
    ASSERT_TRUE(about.ok);
    auto bright = [](uint32_t p) { return ((p >> 16) & 0xFF) >= 0x70 || ((p >> 8) & 0xFF) >= 0x70 || (p & 0xFF) >= 0x70; };
    int below = 0, above = 0;
    for (int y = 0; y < 181; ++y)
        for (int x = 0; x < about.width; ++x) (y >= 121 ? below : above) += bright(about.Pixel(x, y));
    EXPECT_EQ(below, 0) << "the lines' rows";
    EXPECT_GT(above, 1000) << "the emblem and the names";
}

TEST(ArtResourcesTest, FontsAreEightBitSheetsWithGlyphsInTheirCells) {
    for (const char* name : {"QENGFONT_BMP", "QENSFONT_BMP", "QENMFONT_BMP"}) {
        const ResourceBlob* blob = Blob(name);
        ASSERT_NE(blob, nullptr) << name;
        Bmp b(std::vector<uint8_t>(blob->data, blob->data + blob->size));
        ASSERT_TRUE(b.ok) << name;
        EXPECT_EQ(b.width, 320);
        EXPECT_EQ(b.height, 200);
        EXPECT_EQ(b.bits, 8);
        // 'A' (65) in column 30, row 1: x 271..278, y 10..17, with clear gaps around the cell.
        bool ink = false;
        for (int y = 10; y < 18; ++y)
            for (int x = 271; x < 279; ++x) ink = ink || b.Pixel(x, y) != White;
        EXPECT_TRUE(ink) << name;
        for (int k = 9; k < 19; ++k) {
            EXPECT_EQ(b.Pixel(270, k), White) << name;
            EXPECT_EQ(b.Pixel(279, k), White) << name;
        }
        // The e with acute accent (code 233) is drawn from glyph 130: x 226..233, y 28..35.
        bool accented = false;
        for (int y = 28; y < 36; ++y)
            for (int x = 226; x < 234; ++x) accented = accented || b.Pixel(x, y) != White;
        EXPECT_TRUE(accented) << name;
    }
    // Only the silver sheet carries the background strip (glyphs 3, 4, 5: x 28, 37, 46 of row 0),
    // its middle piece filled across the whole cell.
    Bmp silver(std::vector<uint8_t>(Blob("QENSFONT_BMP")->data, Blob("QENSFONT_BMP")->data + Blob("QENSFONT_BMP")->size));
    Bmp gold(std::vector<uint8_t>(Blob("QENGFONT_BMP")->data, Blob("QENGFONT_BMP")->data + Blob("QENGFONT_BMP")->size));
    for (int y = 1; y < 9; ++y)
        for (int x = 37; x < 45; ++x) EXPECT_NE(silver.Pixel(x, y), White);
    EXPECT_EQ(gold.Pixel(40, 4), White);
}

TEST(ArtResourcesTest, CursorsCarryTheirHotSpotsOnTheirShape) {
    struct Hot {
        const char* name;
        int x, y;
    };
    // The scroll arrows point at their hot spots at the cursor's edge, the others mark their middle
    // or their tip.
    const Hot hots[] = {{"NORTHCURSOR", 15, 1},      {"NORTHEASTCURSOR", 30, 1}, {"EASTCURSOR", 30, 15},
                        {"SOUTHEASTCURSOR", 30, 30}, {"SOUTHCURSOR", 15, 30},    {"SOUTHWESTCURSOR", 1, 30},
                        {"WESTCURSOR", 1, 15},       {"NORTHWESTCURSOR", 1, 1},  {"FINGERCURSOR", 9, 1},
                        {"NULLCURSOR", 1, 1},        {"CROSSHAIRCURSOR", 15, 15}, {"CIRCLESCURSOR", 15, 15},
                        {"BOXCURSOR", 15, 15}};
    for (const Hot& h : hots) {
        const ResourceBlob* blob = Blob(h.name);
        ASSERT_NE(blob, nullptr) << h.name;
        std::vector<uint8_t> b(blob->data, blob->data + blob->size);
        // The cursor file's directory: type 2, one image of 32 x 32, the hot spot in the entry.
        ASSERT_GE(b.size(), size_t(22 + 40 + 32 * 32 * 4 + 32 * 4)) << h.name;
        EXPECT_EQ(U16(b, 2), 2u);
        EXPECT_EQ(U16(b, 4), 1u);
        EXPECT_EQ(b[6], 32);
        EXPECT_EQ(b[7], 32);
        EXPECT_EQ(int(U16(b, 10)), h.x) << h.name;
        EXPECT_EQ(int(U16(b, 12)), h.y) << h.name;
        const size_t image = U32(b, 18);
        EXPECT_EQ(U32(b, image), 40u);
        EXPECT_EQ(U32(b, image + 8), 64u);  // colour rows and mask rows
        EXPECT_EQ(U16(b, image + 14), 32u);
        // The hot spot lies on the drawn shape: opaque in the alpha and 0 in the AND mask.
        const size_t pixel = image + 40 + (size_t(31 - h.y) * 32 + size_t(h.x)) * 4;
        EXPECT_EQ(b[pixel + 3], 255) << h.name;
        const size_t mask = image + 40 + 32 * 32 * 4 + size_t(31 - h.y) * 4;
        EXPECT_EQ(b[mask + size_t(h.x / 8)] & (0x80 >> (h.x % 8)), 0) << h.name;
        // The corner farthest from the hot spot is clear.
        const int fx = h.x < 16 ? 31 : 0, fy = h.y < 16 ? 31 : 0;
        const size_t far = image + 40 + 32 * 32 * 4 + size_t(31 - fy) * 4;
        EXPECT_NE(b[far + size_t(fx / 8)] & (0x80 >> (fx % 8)), 0) << h.name;
    }
    const ResourceBlob* icon = Blob("QENZ2_ICON");
    ASSERT_NE(icon, nullptr);
    Bmp b(std::vector<uint8_t>(icon->data, icon->data + icon->size));
    ASSERT_TRUE(b.ok);
    EXPECT_EQ(b.width * 100 + b.height, 3232);
    EXPECT_EQ(b.Pixel(0, 31), White);
    EXPECT_NE(b.Pixel(16, 16), White);
}

TEST(ArtRunTest, ASecondRunWritesTheSameBytes) {
    ScratchFolder scratch;
    const std::string graphics = scratch.File("graphics"), sheets = scratch.File("sheets"), source = scratch.File("art.cpp");
    const std::string tool = VD_ART_TOOL;
    ASSERT_EQ(std::system(("\"" + tool + "\" \"" + graphics + "\" \"" + sheets + "\" > /dev/null").c_str()), 0);
    ASSERT_EQ(std::system(("\"" + tool + "\" --resources \"" + source + "\"").c_str()), 0);
    // Every file of the build's graphics folder that the tool writes, byte for byte.
    int compared = 0;
    ASSERT_EQ(std::system(("ls \"" + graphics + "\" > \"" + scratch.File("list") + "\"").c_str()), 0);
    std::ifstream names(scratch.File("list"));
    for (std::string name; std::getline(names, name);) {
        const std::vector<uint8_t> again = ReadBytes(graphics + "/" + name);
        const std::vector<uint8_t> built = ReadBytes(std::string(VD_ART_GRAPHICS_DIR) + "/" + name);
        ASSERT_FALSE(again.empty()) << name;
        EXPECT_TRUE(again == built) << name;
        ++compared;
    }
    EXPECT_GT(compared, 1700);
    EXPECT_TRUE(ReadBytes(source) == ReadBytes(VD_ART_RESOURCES_SOURCE));
}

TEST(ArtRunTest, UnwritableFolderFailsWithAMessage) {
    ScratchFolder scratch;
    scratch.Write("file", "not a folder");
    const std::string tool = VD_ART_TOOL;
    const std::string command = "\"" + tool + "\" \"" + scratch.File("file") + "/graphics\" \"" + scratch.File("sheets") + "\" 2> \"" +
                                scratch.File("err") + "\"";
    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_NE(scratch.Read("err").find("vardane3-art"), std::string::npos);
}

}  // namespace
