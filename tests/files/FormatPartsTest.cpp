// The parts of the format: the equipment checksum, the id tables and their chains, the repair
// of old map borders, the map clean-ups, the companion program's arguments and the record walk.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "core/StartupSwitches.h"
#include "files/CompanionRestart.h"
#include "files/EquipmentChecksum.h"
#include "files/EquipmentIdConversion.h"
#include "files/MapCleanups.h"
#include "files/RecordLayout.h"
#include "files/ScenarioRecords.h"
#include "files/TableRecords.h"
#include "state/EquipmentTable.h"
#include "tests/files/FilesTestKit.h"

namespace {

// Gives these tests a suite name of their own while FilesTest::SetUp still runs before each of
// them.
class FormatPartsTest : public FilesTest {};

// The register starts at all ones and is compared as it stands after the last byte. The usual
// CRC-32 inverts it at the end, so the two results for "abc" are complements of each other.
TEST_F(FormatPartsTest, TheChecksumRegisterHasNoFinalInversion) {
    uint32_t reg = 0xFFFFFFFFu;
    for (char c : std::string("abc")) reg = Crc32Byte(reg, static_cast<uint8_t>(c));
    EXPECT_EQ(reg, 0xCADBBE3Du);
    EXPECT_EQ(~reg, 0x352441C2u) << "the complement is the standard CRC-32";
    // Taken low byte first, the word is 61 62 63 00, which is "abc" followed by a zero. That is
    // why one more zero byte on top of reg must give the same result.
    EXPECT_EQ(Crc32Word(0xFFFFFFFFu, 0x00636261u), Crc32Byte(reg, 0)) << "a word is its four bytes, low first";
}

// Changes one field at a time and checks whether the checksum notices. Records 0 to 2010 are
// covered, and within them the name and country slots are left out.
TEST_F(FormatPartsTest, TheChecksumCoversValuesAndFlagsOfTheFirst2011Records) {
    const uint32_t base = EquipmentChecksum();
    struct Change {
        const char* what;
        void (*apply)();
        bool counts;
    };
    // The last column tells whether the checksum must change. Records 2010 and 2011 sit on either
    // side of the limit, so a loop that runs one record too far or too short fails here.
    const Change changes[] = {
        {"name slot", [] { EquipmentTable[5].NAME += 1; }, false},
        {"country slot", [] { EquipmentTable[5].COUNTRY += 1; }, false},
        {"a value", [] { EquipmentTable[5].AT += 1; }, true},
        {"a flag", [] { EquipmentTable[2010].Flags2 ^= 1; }, true},
        {"the armour of the last covered record", [] { EquipmentTable[2010].ARMOR += 1; }, true},
        {"record 2011", [] { EquipmentTable[2011].AT += 1; }, false},
        {"record 2017", [] { EquipmentTable[2017].Flags1 ^= 4; }, false},
    };
    for (const Change& c : changes) {
        // Reinstalling the table undoes the previous change, so each row is measured against base
        // by itself.
        InstallKitEquipment();
        c.apply();
        EXPECT_EQ(EquipmentChecksum() != base, c.counts) << c.what;
    }
    // Zero bytes leave a CRC register that starts at zero unchanged, so a nonzero result shows
    // that the starting value takes part.
    std::memset(EquipmentTable, 0, sizeof(EquipmentRecord) * EquipmentCount);
    EXPECT_NE(EquipmentChecksum(), 0u) << "an all-zero table has a fixed, nonzero register";
}

// Checks the id tables in two ways: chosen rows pin exact results, and totals over whole id ranges
// catch wrong entries between those rows.
TEST_F(FormatPartsTest, TheIdTablesHoldTheirAnchorRows) {
    struct Row {
        EquipmentIdTable table;
        uint32_t from, to;
    };
    // Several old ids may share one new id, as 100 and 113 both give 178 in the first table, so a
    // conversion cannot be undone by looking up the reverse.
    const Row rows[] = {
        {ConvertEquipmentIndexFrom692, 0, 0},    {ConvertEquipmentIndexFrom692, 1, 1},
        {ConvertEquipmentIndexFrom692, 2, 4},    {ConvertEquipmentIndexFrom692, 3, 5},
        {ConvertEquipmentIndexFrom692, 10, 12},  {ConvertEquipmentIndexFrom692, 100, 178},
        {ConvertEquipmentIndexFrom692, 113, 178}, {ConvertEquipmentIndexFrom692, 500, 765},
        {ConvertEquipmentIndexFrom692, 692, 1049}, {ConvertEquipmentIndex, 100, 99},
        {ConvertEquipmentIndex, 500, 483},        {ConvertEquipmentIndex, 1000, 868},
        {ConvertEquipmentIndex, 1008, 910},       {ConvertEquipmentIndex, 1048, 910},
        {ConvertEquipmentIndex, 1049, 0},         {ConvertEquipmentIndex, 2019, 2018},
        {ConvertEquipmentIndexFrom1050, 6, 6},    {ConvertEquipmentIndexFrom1050, 7, 1914},
        {ConvertEquipmentIndexFrom1050, 10, 1915}, {ConvertEquipmentIndexFrom1050, 100, 93},
        {ConvertEquipmentIndexFrom1050, 500, 1182}, {ConvertEquipmentIndexFrom1220, 33, 33},
        {ConvertEquipmentIndexFrom1220, 100, 206}, {ConvertEquipmentIndexFrom1220, 500, 1129},
        {LegacyEquipmentIndex, 3, 3},             {LegacyEquipmentIndex, 10, 18},
        {LegacyEquipmentIndex, 100, 138},         {LegacyEquipmentIndex, 500, 544},
        {LegacyEquipmentIndex, 917, 1187},        {LegacyEquipmentIndex, 1145, 1187},
        {LegacyEquipmentIndex, 918, 1188},        {LegacyEquipmentIndex, 1146, 1188},
        {LegacyEquipmentIndex, 923, 1299},        {LegacyEquipmentIndex, 1257, 1299},
        {LegacyEquipmentIndex, 924, 1304},        {LegacyEquipmentIndex, 1262, 1304},
        {LegacyEquipmentIndex, 930, 1321},        {LegacyEquipmentIndex, 1279, 1321},
        {LegacyEquipmentIndex, 2018, 0},          {LegacyEquipmentIndex, 5000, 2018},
    };
    for (const Row& r : rows) EXPECT_EQ(r.table(r.from), r.to) << r.from;

    // Runs ids 0 to n - 1 through a table and counts those the predicate accepts. The predicate
    // gets the old and the new id, so it can test for dropped ids as well as unchanged ones.
    auto count = [](EquipmentIdTable t, uint32_t n, auto predicate) {
        int k = 0;
        for (uint32_t i = 0; i < n; ++i) k += predicate(i, t(i)) ? 1 : 0;
        return k;
    };
    auto dropped = [](uint32_t, uint32_t to) { return to == NoEquipment; };
    auto kept = [](uint32_t from, uint32_t to) { return from == to; };
    EXPECT_EQ(count(ConvertEquipmentIndex, 1049, kept), 84);
    EXPECT_EQ(count(ConvertEquipmentIndexFrom1050, 1049, dropped), 55);
    EXPECT_EQ(count(ConvertEquipmentIndexFrom1220, 1219, dropped), 49);
    EXPECT_EQ(count(LegacyEquipmentIndex, 2018, dropped), 86);
}

// A dropped item loses its id but keeps its count, here 7, so an empty slot has to be recognised
// by NoEquipment and not by a count of zero.
TEST_F(FormatPartsTest, SlotConversionSkipsEmptySlotsAndEmptiesDroppedOnes) {
    const uint32_t u = AddUnit("force=0 type=10 rifles=5");
    UnitTable[u].EQUIPMENT[1] = {1040, 7, 9};  // dropped by the 1,050 table: count kept
    UnitTable[u].EQUIPMENT[2] = {NoEquipment, 0, 0};
    ConvertUnitSlots(UnitTable, ConvertEquipmentIndexFrom1050);
    EXPECT_EQ(UnitTable[u].EQUIPMENT[1].ItemId, NoEquipment);
    EXPECT_EQ(UnitTable[u].EQUIPMENT[1].NUMBER, 7u);
    EXPECT_EQ(UnitTable[u].EQUIPMENT[2].ItemId, NoEquipment) << "an empty slot is never looked up";
}

// Ids 172 to 434 move up by one while 171 and 435 stay, so old ids 434 and 435 both end up as 435.
TEST_F(FormatPartsTest, UpgradeShiftsSlots172To434AndPoolEntriesWithThem) {
    const uint32_t u = AddUnit("force=0 type=10 rifles=5");
    UnitTable[u].EQUIPMENT[0].ItemId = 171;
    UnitTable[u].EQUIPMENT[1] = {172, 1, 1};
    UnitTable[u].EQUIPMENT[2] = {434, 1, 1};
    UnitTable[u].EQUIPMENT[3] = {435, 1, 1};
    // Entries get values that name their own origin: entry 172 holds 172 for force 0 and 1172 for
    // force 1. After the move, a value shows which entry and which force it came from.
    for (int force = 0; force < 2; ++force)
        for (uint32_t k = 170; k <= 436; ++k) ReplacementPool[force * EquipmentCount + k].available = k + force * 1000;
    UpgradeEquipmentIds();
    EXPECT_EQ(UnitTable[u].EQUIPMENT[0].ItemId, 171u);
    EXPECT_EQ(UnitTable[u].EQUIPMENT[1].ItemId, 173u);
    EXPECT_EQ(UnitTable[u].EQUIPMENT[2].ItemId, 435u);
    EXPECT_EQ(UnitTable[u].EQUIPMENT[3].ItemId, 435u);
    for (int force = 0; force < 2; ++force) {
        const ReplacementPoolEntry* pool = ReplacementPool + force * EquipmentCount;
        const uint32_t f = force * 1000;
        EXPECT_EQ(pool[171].available, 171 + f);
        EXPECT_EQ(pool[172].available, 172 + f) << "entry 172 keeps its value";
        EXPECT_EQ(pool[173].available, 172 + f);
        // The old value of entry 435 is replaced by that of 434. An in-place copy running upwards
        // would fail here, because it would carry the value of 172 all the way to 435.
        EXPECT_EQ(pool[435].available, 434 + f) << "entry 434 moves with its items";
        EXPECT_EQ(pool[436].available, 436 + f);
    }
}

// Where two old ids meet in one new id, the later one overwrites the earlier instead of adding to
// it: 1 and 2 leave 2, not 3. Target entries that no old id reaches keep their value, so the
// target must not be cleared beforehand.
TEST_F(FormatPartsTest, PoolMovesKeepUnreachedEntriesAndLetTheLaterIdWin) {
    std::vector<ReplacementPoolEntry> old(2 * EquipmentCount);
    old[100].available = 1;  // 692-numbering 100 and 113 both reach 178
    old[113].available = 2;
    ReplacementPool[3].available = 55;  // no old id of the 692 table reaches 3
    MovePoolThrough(old.data(), 691, ReplacementPool, ConvertEquipmentIndexFrom692);
    EXPECT_EQ(ReplacementPool[178].available, 2u);
    EXPECT_EQ(ReplacementPool[3].available, 55u);
}

// A border marked on one hex must also be marked on the opposite side of the neighbour. In the
// cases here the opposite bit lies three places away: 1 pairs with 8, and 2 with 16.
TEST_F(FormatPartsTest, OldMapBordersAreMirroredOntoTheirNeighbours) {
    std::vector<HexRecord> map(MapGridSize * MapGridSize);
    // The grid is stored column by column, so y + 1 is the next record and x + 1 is MapGridSize
    // records further on.
    auto at = [&](int x, int y) -> HexRecord& { return map[x * MapGridSize + y]; };
    at(4, 4).BorderSides = 1 | 8;      // north and south of an even column
    at(5, 4).BorderSides = 2;          // north-east of an odd column
    at(0, 0).BorderSides = 32 | 16 | 1;  // towards the left and the top: off the grid
    at(299, 299).BorderSides = 4 | 8;    // towards the right and the bottom: off the grid
    // The bounds passed are the last valid column and row, not the number of them.
    FixUpOldMapHexes(map.data(), MapGridSize - 1, MapGridSize - 1);
    EXPECT_EQ(at(4, 3).BorderSides, 8);
    EXPECT_EQ(at(4, 5).BorderSides, 1);
    EXPECT_EQ(at(6, 3).BorderSides, 16) << "the north-east neighbour of an odd column is one row up";
    EXPECT_EQ(at(0, 0).BorderSides, 32 | 16 | 1);
    EXPECT_EQ(at(299, 299).BorderSides, 4 | 8);
    int touched = 0;
    for (const HexRecord& h : map) touched += h.BorderSides ? 1 : 0;
    // Four hexes were set by hand and three gained a mirrored border, which makes 7. A higher
    // count would mean that an off-grid neighbour had landed on some other hex.
    EXPECT_EQ(touched, 7);
}

// The bounds are inclusive: with 20 and 30, hex (20, 30) is cleared while (21, 30) and (20, 31)
// keep their points.
TEST_F(FormatPartsTest, MapCleanUpsStayWithinTheBoundsAndTheGrid) {
    MapMaxX = 20;
    MapMaxY = 30;
    Hex(20, 30).VictoryPoints = 5;
    Hex(21, 30).VictoryPoints = 6;
    Hex(20, 31).VictoryPoints = 7;
    // Hex (3, 3) has both layers and must lose the broken rail, while (4, 3) has broken rail alone
    // and must keep it.
    Hex(3, 3).TerrainLayers[LayerRail] = 1;
    Hex(3, 3).TerrainLayers[LayerBrokenRail] = 1;
    Hex(4, 3).TerrainLayers[LayerBrokenRail] = 1;  // broken rail without rail stays
    ClearMapVictoryPoints();
    ClearBrokenRailOnRailHexes();
    EXPECT_EQ(Hex(20, 30).VictoryPoints, 0);
    EXPECT_EQ(Hex(21, 30).VictoryPoints, 6);
    EXPECT_EQ(Hex(20, 31).VictoryPoints, 7);
    EXPECT_EQ(Hex(3, 3).TerrainLayers[LayerBrokenRail], 0);
    EXPECT_EQ(Hex(4, 3).TerrainLayers[LayerBrokenRail], 1);
    // Bounds of an old map file beyond the grid stop at its edge; negative ones clear nothing.
    MapMaxX = 400;
    // Both bounds now exceed the grid, so the clearing has to stop at 299 in each direction and
    // still reach that last hex.
    MapMaxY = 1000;
    Hex(299, 299).VictoryPoints = 3;
    ClearMapVictoryPoints();
    EXPECT_EQ(Hex(299, 299).VictoryPoints, 0);
    // MapMaxY is still 1000 here, so the negative column bound alone must keep the clearing from
    // touching hex (0, 0).
    MapMaxX = -1;
    Hex(0, 0).VictoryPoints = 3;
    ClearMapVictoryPoints();
    EXPECT_EQ(Hex(0, 0).VictoryPoints, 3);
}

// The path contains spaces and must arrive as one argument, neither split nor quoted.
TEST_F(FormatPartsTest, TheCompanionGetsEachArgumentWhole) {
    std::snprintf(CompanionFilePath, sizeof CompanionFilePath, "%s", "/home/me/My Games/Turn 7.sal");
    GameTypeLetter = 'y';
    LogSwitch = 1;
    std::vector<std::string> args = CompanionArguments();
    // Stops the test on a wrong count, so the indexing below cannot run past the end of the
    // vector.
    ASSERT_EQ(args.size(), 5u);
    EXPECT_EQ(args[1], "/home/me/My Games/Turn 7.sal");
    EXPECT_EQ(args[2], "qenzlog");
    EXPECT_EQ(args[3], "restart300");
    // The digit fits the letter's distance from 'u' in both cases tried: 'y' gives 4 and 'u' gives
    // 0.
    EXPECT_EQ(args[4], "p4");
    GameTypeLetter = 'u';
    LogSwitch = 0;
    args = CompanionArguments();
    // With the log switch off its argument is left out altogether, so the last one moves from
    // index 4 to index 3.
    ASSERT_EQ(args.size(), 4u);
    EXPECT_EQ(args[3], "p0");
    EXPECT_EQ(RestartInCompanionProgram(), -1) << "no companion program here";
}

// A record's size in the file depends on the file's version, and a newer version can mean a
// smaller record. The header takes 33100 bytes at version 46, 65868 from 47 to 56, 33100 again at
// 57 and 65868 at 63.
TEST_F(FormatPartsTest, RecordSizesFollowTheirVersionBands) {
    struct Size {
        const RecordLayoutTable& layout;
        uint32_t version, bytes;
    };
    // Many rows come in pairs on either side of a change, such as unit records with 380 bytes at
    // version 56 and 392 at 57, so a band that starts one version off is caught. The sums in the
    // last two rows come to 252 and 68 bytes.
    const Size sizes[] = {
        {ScenarioHeaderLayout(), 46, 33100},  {ScenarioHeaderLayout(), 47, 65868}, {ScenarioHeaderLayout(), 56, 65868},
        {ScenarioHeaderLayout(), 57, 33100},  {ScenarioHeaderLayout(), 62, 33100}, {ScenarioHeaderLayout(), 63, 65868},
        {HeadRecordLayout(), 110, 696},       {PbemRecordLayout(), 106, 192},      {PbemRecordLayout(), 107, 324},
        {UnitRecordLayout(), 56, 380},        {UnitRecordLayout(), 57, 392},       {FormationRecordLayout(), 56, 668},
        {FormationRecordLayout(), 57, 1604},  {StandardFormationLayout(), 110, 884}, {HexRecordLayout(), 110, 47},
        {EventRecordLayout(), 110, 180},      {TheaterOptionLayout(), 59, 136},    {TheaterOptionLayout(), 60, 140},
        {PlaybackEventLayout(), 106, 20},     {PlaybackEventLayout(), 107, 24},    {PlaceNameLayout(), 110, 36},
        {ScenarioValuesBeforeNewsLayout(), 66, 232}, {ScenarioValuesBeforeNewsLayout(), 67, 256},
        {SaveValuesTailLayout(), 110, 8 + 4 + 52 + 8 + 12 + 4 + 160 + 4},
        {SaveValuesTailLayout(), 47, 8 + 4 + 48 + 8},
    };
    for (const Size& s : sizes) EXPECT_EQ(RecordFileSize(s.layout, s.version), s.bytes) << s.layout.name << " " << s.version;
}

TEST_F(FormatPartsTest, TextFieldsAlwaysEndInsideTheirField) {
    // The whole record is filled with 'x', so the file supplies no terminator and the decoded name
    // must end one byte before its field does.
    std::vector<uint8_t> file(RecordFileSize(PlaceNameLayout(), 110), 'x');
    PlaceName p{};
    DecodeRecord(PlaceNameLayout(), 110, file.data(), &p);
    EXPECT_EQ(std::strlen(p.name), sizeof p.name - 1);
}

}  // namespace
