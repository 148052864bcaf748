// Map XML: exact bytes of a cell, the round trip, windows and offsets, cells and places outside
// the window, byte texts of odd lengths, and files that change nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "files/MapXml.h"
#include "files/SideXmlFiles.h"
#include "services/headless/Headless.h"
#include "state/MapGrid.h"
#include "state/PlaceNames.h"
#include "tests/files/FilesTestKit.h"
#include "tests/files/SideXmlTestKit.h"

namespace {

class MapXmlTest : public FilesTest {};

// Parses from memory and so leaves out the reading of a file; "MAP" is the root tag the parser
// must find and "test.mml" only the name handed to it.
bool ImportText(const std::string& text) { return ImportMapXmlTree(ParseSideXmlText(text, "MAP", "test.mml")); }

// Builds n zero bytes in the form a cell's b attribute uses, one "/" before each number: Zeros(2)
// is "/0/0", and Zeros(47) is a whole empty cell.
std::string Zeros(int n) {
    std::string b;
    for (int i = 0; i < n; ++i) b += "/0";
    return b;
}

TEST_F(MapXmlTest, ExportBeginsWithExactBytes) {
    LoadMapArt({"h."});
    // MapMaxX and MapMaxY are the last indexes, so 19 and 19 give 20 x 20 cells, from 0,0 to
    // 19,19.
    MapMaxX = 19;
    MapMaxY = 19;
    std::memset(PlaceNameTable, 0, sizeof PlaceNameTable);
    // A place entry is free when its x is NoHex. Zeroing alone would not do, because 0,0 is a real
    // hex.
    for (PlaceName& p : PlaceNameTable) p.x = NoHex;
    PlaceNameTable[3] = {1, 0, "Ford & Mill"};
    Hex(0, 0).VictoryPoints = 200;
    const std::string path = SideTempPath("small.mml");
    ASSERT_TRUE(ExportMapXml(path.c_str()));
    const std::string text = ReadWholeFile(path);
    // Hills are layer 5 as a whole hex (64); victory points are byte 44.
    std::string b00 = "/0/0/0/0/0/64" + Zeros(38) + "/200/0/0";
    // b00 holds 5 + 1 + 38 + 3 = 47 numbers, which puts the 200 at index 5 + 1 + 38 = 44. The cell
    // after 0,0 is 0,1, so cells are written column by column.
    const std::string head = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
                             "<MAP version=\"100\" offsetx=\"0\" offsety=\"0\" minx=\"0\" miny=\"0\" maxx=\"19\" maxy=\"19\">\r\n"
                             "\t<CELL loc=\"0,0\" b=\"" + b00 + "\"/>\r\n"
                             "\t<CELL loc=\"0,1\" b=\"" + Zeros(47) + "\"/>\r\n";
    EXPECT_EQ(text.substr(0, head.size()), head);
    const std::string tail = "\t<CELL loc=\"19,19\" b=\"" + Zeros(47) + "\"/>\r\n"
                             "\t<PLACE loc=\"1,0\" name=\"Ford &amp; Mill\"/>\r\n"
                             "</MAP>\r\n";
    // The sizes are unsigned: with a text shorter than the tail the subtraction below would wrap
    // to a huge offset, so the test stops here first.
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST_F(MapXmlTest, RoundTripRestoresTheMap) {
    LoadRandomMap(7, 40, 30);
    std::memset(PlaceNameTable, 0, sizeof PlaceNameTable);
    for (PlaceName& p : PlaceNameTable) p.x = NoHex;
    PlaceNameTable[0] = {3, 4, "North"};
    // Sits on the last column and row of the 40 x 30 map, with a name of exactly 25 characters,
    // the longest the import keeps uncut.
    PlaceNameTable[1] = {39, 29, "A place name of 25 chars."};
    const SideTables before = SideTables::Take();
    const std::string text = WriteXmlNodeText(BuildMapXml());
    // The fill is 0x5A and not zero, so a byte the import fails to write stays visible; against a
    // zero fill, a skipped zero would look restored.
    for (int32_t x = 0; x <= MapMaxX; ++x)
        for (int32_t y = 0; y <= MapMaxY; ++y) std::memset(&Hex(x, y), 0x5A, sizeof(HexRecord));
    std::memset(PlaceNameTable, 0, sizeof PlaceNameTable);
    for (PlaceName& p : PlaceNameTable) p.x = NoHex;
    ASSERT_TRUE(ImportText(text));
    EXPECT_TRUE(before.DifferFromLive().empty());
}

TEST_F(MapXmlTest, AWindowLandsAtItsOffsetAndGrowsTheMap) {
    // A 100 x 100 source placed at column 150 of a map whose last column is 199.
    LoadMapArt({"."});
    MapMaxX = 199;
    MapMaxY = 99;
    // A cell lands at x - minx + offsetx: 0, 50 and 99 go to 150, 200 and 249. Column 120 is past
    // maxx 99, so it must be dropped even though its target, 270, would fit the grid.
    std::string text = "<MAP version=\"100\" offsetx=\"150\" minx=\"0\" maxx=\"99\" maxy=\"99\">";
    for (int x : {0, 50, 99, 120})
        text += "<CELL loc=\"" + std::to_string(x) + ",5\" b=\"/1/2\"/>";
    text += "<PLACE loc=\"99,5\" name=\"Edge\"/><PLACE loc=\"120,5\" name=\"Outside\"/>";
    text += "</MAP>";
    // The count is taken just before the import, so the check below measures this import alone.
    const int follows = Headless().calls["UpdateScrollLimits"];
    ASSERT_TRUE(ImportText(text));
    EXPECT_EQ(MapMaxX, 249);  // 150 + the window's width, not maxx + offsetx of a wider window
    EXPECT_EQ(Headless().calls["UpdateScrollLimits"], follows + 1);  // the view follows the grown map
    EXPECT_EQ(MapMaxY, 99);
    for (int x : {150, 200, 249}) {
        EXPECT_EQ(Hex(x, 5).TerrainLayers[0], 1) << x;
        EXPECT_EQ(Hex(x, 5).TerrainLayers[1], 2) << x;
        EXPECT_EQ(Hex(x, 5).TerrainLayers[2], 0) << x;
    }
    EXPECT_EQ(Hex(270, 5).TerrainLayers[0], 0);  // the cell at 120 lies outside the window
    // FindPlaceName returns an index below PlaceNameCount when it finds a place; the one at 99
    // moved to 99 + 150 = 249.
    EXPECT_EQ(FindPlaceName(249, 5) < PlaceNameCount, true);
    for (const PlaceName& p : PlaceNameTable) EXPECT_STRNE(p.name, "Outside");
}

TEST_F(MapXmlTest, AWindowWithAnOriginMovesToTheOffset) {
    LoadMapArt({"."});
    MapMaxX = 59;
    MapMaxY = 59;
    // The window's origin is subtracted before the offset is added: 20,20 goes to 10,0 and 29,29
    // to 19,9. The cell at 19,20 would go to 9,0, a real hex of this map, so only the test against
    // minx keeps it out.
    const std::string text = "<MAP version=\"100\" offsetx=\"10\" offsety=\"0\" minx=\"20\" miny=\"20\" maxx=\"29\" maxy=\"29\">"
                             "<CELL loc=\"20,20\" b=\"/9\"/><CELL loc=\"19,20\" b=\"/8\"/>"
                             "<PLACE loc=\"29,29\" name=\"Corner\"/></MAP>";
    ASSERT_TRUE(ImportText(text));
    EXPECT_EQ(Hex(10, 0).TerrainLayers[0], 9);
    EXPECT_EQ(Hex(9, 0).TerrainLayers[0], 0);
    EXPECT_EQ(MapMaxX, 59);  // the window fits: no growth
    const int p = FindPlaceName(19, 9);
    ASSERT_LT(p, PlaceNameCount);
    EXPECT_STREQ(PlaceNameTable[p].name, "Corner");
}

TEST_F(MapXmlTest, ByteTextsOfOddLengths) {
    LoadMapArt({"."});
    MapMaxX = 19;
    MapMaxY = 19;
    // A number is cut to its low byte, so 300 becomes 300 - 256 = 44, and a piece that is no
    // number counts as 0 but still takes its position. The second text has 3 + 43 + 1 = 47
    // numbers, so its 5 is the last byte, index 46.
    const struct {
        std::string b;
        uint8_t first, second, last;
    } cases[] = {
        {"/1/2", 1, 2, 0},
        {"/300/x/7" + Zeros(43) + "/5", 44, 0, 5},
        {Zeros(46) + "/6/77/88", 0, 0, 6},  // more than 47 numbers: the rest is ignored
        {"", 0, 0, 0},
    };
    for (const auto& c : cases) {
        // The 0xEE fill shows that a short or empty text sets the remaining bytes to 0 and does
        // not leave the old ones standing.
        std::memset(&Hex(3, 3), 0xEE, sizeof(HexRecord));
        ASSERT_TRUE(ImportText("<MAP><CELL loc=\"3,3\" b=\"" + c.b + "\"/></MAP>")) << c.b;
        const auto* raw = reinterpret_cast<const uint8_t*>(&Hex(3, 3));
        EXPECT_EQ(raw[0], c.first) << c.b;
        EXPECT_EQ(raw[1], c.second) << c.b;
        EXPECT_EQ(raw[46], c.last) << c.b;
        EXPECT_EQ(Hex(3, 4).TerrainLayers[0], 0) << c.b;  // never more than 47 bytes
    }
}

TEST_F(MapXmlTest, PlacesAreClampedToTheMapAndNamesCut) {
    LoadMapArt({"."});
    MapMaxX = 29;
    MapMaxY = 29;
    std::memset(PlaceNameTable, 0, sizeof PlaceNameTable);
    for (PlaceName& p : PlaceNameTable) p.x = NoHex;
    // A window pushed past the grid: the map grows to its last column, and a place whose
    // target lies beyond it lands on it.
    ASSERT_TRUE(ImportText("<MAP offsetx=\"280\" maxx=\"29\" maxy=\"29\"><PLACE loc=\"25,4\" name=\"A name longer than twenty-five\"/>"
                           "<PLACE loc=\"5\" name=\"NoComma\"/><PLACE loc=\"1,1\" name=\"\"/></MAP>"));
    // The name is cut to 25 characters.
    EXPECT_STREQ(PlaceNameTable[0].name, "A name longer than twenty");
    EXPECT_EQ(MapMaxX, 299);
    // 25 + 280 = 305 lies beyond the grid, so the place lands on column 299; the window's own last
    // column, 29 + 280 = 309, is held to 299 in the same way.
    EXPECT_EQ(PlaceNameTable[0].x, 299);
    EXPECT_EQ(PlaceNameTable[0].y, 4);
    // Neither the place without a comma in its loc nor the one with an empty name takes up an
    // entry, so the second entry is still blank.
    EXPECT_EQ(PlaceNameTable[1].name[0], 0);
}

TEST_F(MapXmlTest, ABadFileChangesNothing) {
    LoadRandomMap(3, 30, 30);
    // The first file is well-formed XML, refused for its version alone, hence the different title;
    // a MAP without a version is accepted by the tests above. The last string is built with an
    // explicit length because it contains zero bytes, at which a plain literal would end.
    const struct {
        std::string bytes;
        const char* title;
    } files[] = {
        {"<MAP version=\"101\"><CELL loc=\"1,1\" b=\"/9\"/></MAP>", "Map file"},
        {"<MAP><CELL loc=\"1,1\" b=\"/9\"/>", "XML Parsing error"},
        {"<EVENTS/>", "XML Parsing error"},
        {std::string("\x6e\0\0\0\x2b\x01\0\0\x2b\x01\0\0", 12), "XML Parsing error"},
    };
    for (const auto& f : files) {
        const std::string path = SideTempPath("bad.mml");
        WriteWholeFile(path, f.bytes);
        const SideTables before = SideTables::Take();
        Headless().messageBoxes.clear();
        EXPECT_FALSE(ImportMapXml(path.c_str())) << f.title;
        EXPECT_TRUE(before.DifferFromLive().empty()) << f.title;
        // Comparing the whole list requires exactly one box, so a second message for the same file
        // would fail as well.
        EXPECT_EQ(BoxTitles(), std::vector<std::string>{f.title});
    }
}

}  // namespace
