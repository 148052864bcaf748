// The binary side files: round trips of .OOL, .MAL and .unt, the standard .oob and .MAP written
// from a known state, the equipment conversions of old order-of-battle files, and damaged files
// that change nothing.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "codec/MemoryCallbacks.h"
#include "core/ProgramState.h"
#include "core/StartupSwitches.h"
#include "files/BinarySideFiles.h"
#include "files/EquipmentIdConversion.h"
#include "services/headless/Headless.h"
#include "state/EquipmentTable.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/PlaceNames.h"
#include "state/ReplacementPool.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"
#include "tests/files/FilesTestKit.h"
#include "tests/files/SideXmlTestKit.h"

namespace {

class BinarySideFileTest : public FilesTest {
protected:
    void TearDown() override {
        UberdudeSwitch = 0;
        FilesTest::TearDown();
    }
};

std::vector<uint8_t> Written(int32_t (*write)(ByteSink&)) {
    MemorySink sink;
    EXPECT_EQ(write(sink), 1);
    return sink.bytes;
}

int32_t ReadWith(int32_t (*read)(ByteSource&), const std::vector<uint8_t>& bytes) {
    MemorySource source(bytes.data(), bytes.size());
    return read(source);
}

uint32_t U32At(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

// The blocks of a side file, unpacked: the header words come first, raw words after the blocks.
struct Unpacked {
    std::vector<std::vector<uint8_t>> blocks;
};
Unpacked Unpack(const std::vector<uint8_t>& file, size_t headBytes, std::initializer_list<size_t> sizes) {
    Unpacked u;
    size_t at = headBytes;
    for (size_t size : sizes) {
        const uint32_t packed = U32At(file, at);
        std::vector<uint8_t> out(size);
        EXPECT_TRUE(ExplodeToMemory(file.data() + at + 4, packed, out.data(), static_cast<uint32_t>(size)));
        u.blocks.push_back(out);
        at += 4 + packed;
    }
    return u;
}

TEST_F(BinarySideFileTest, OrderOfBattleRoundTripKeepsObjectivesAndSchedule) {
    BuildSampleScenario();
    UnitTable[1].STATUS = StatusArrivesOnTurn;  // a reinforcement due on a turn
    UnitTable[1].ENTRY = 5;
    UnitTable[1].GOINGTOX = 3;
    const SideTables before = SideTables::Take();
    const std::vector<uint8_t> file = Written(WriteOobSideFile);
    EXPECT_EQ(U32At(file, 0), 110u);
    EXPECT_EQ(U32At(file, 4), 4000u);

    ResetOrderOfBattle();
    std::memset(ReplacementPool, 0, sizeof ReplacementPool);
    CurrentForce = 1;
    SelectedFormation = 7;
    ASSERT_EQ(ReadWith(ReadOobSideFile, file), 1);
    for (uint32_t u = 0; u < static_cast<uint32_t>(UnitCount); ++u) {
        UnitRecord expected = before.units[u];
        expected.X = NoHex;  // off the map, and nothing else changed
        expected.NextInStack = NoUnit;
        ASSERT_EQ(0, std::memcmp(&expected, &UnitTable[u], sizeof expected)) << u;
    }
    EXPECT_EQ(0, std::memcmp(before.formations.data(), FormationTable, sizeof FormationTable));
    EXPECT_EQ(FormationTable[3 + 400].tracks[0].points[0].x, 4);  // objectives survive
    EXPECT_EQ(0, std::memcmp(before.forces.data(), ForceRecords, sizeof ForceRecords));
    EXPECT_EQ(0, std::memcmp(before.pool.data(), ReplacementPool, sizeof ReplacementPool));
    EXPECT_EQ(HexTopUnit(1, 2), NoUnit);
    EXPECT_EQ(CurrentForce, 0);
    EXPECT_EQ(SelectedFormation, 0u);
}

TEST_F(BinarySideFileTest, AnOrderOfBattleReadIsShownByMode) {
    BuildSampleScenario();
    const std::vector<uint8_t> complete = Written(WriteOobSideFile);
    AddUnit("force=0 rifles=3 name=Loose");  // in no formation: the forces are incomplete
    const std::vector<uint8_t> incomplete = Written(WriteOobSideFile);
    struct Case {
        int32_t mode;
        const std::vector<uint8_t>* file;
        int refreshed;
        std::vector<int32_t> posted;
        int repainted;
    };
    const Case cases[] = {
        {ModeForceEditor, &incomplete, 1, {}, 0},
        {ModeDeploymentEditor, &incomplete, 0, {40022}, 0},  // to the force editor
        {ModeDeploymentEditor, &complete, 0, {}, 1},
        {ModeGame, &incomplete, 0, {}, 1},
        {ModeScenarioEditor, &complete, 0, {}, 1},
    };
    for (const Case& c : cases) {
        AppMode = c.mode;
        Headless().calls.clear();
        Headless().postedCommands.clear();
        ASSERT_EQ(ReadWith(ReadOobSideFile, *c.file), 1);
        EXPECT_EQ(Headless().calls["RefreshForceEditorScreen"], c.refreshed) << c.mode;
        EXPECT_EQ(Headless().postedCommands, c.posted) << c.mode;
        EXPECT_EQ(Headless().calls["DrawScreenFrame"], c.repainted) << c.mode;
        EXPECT_EQ(Headless().calls["PresentAll"], c.repainted) << c.mode;
    }
}

TEST_F(BinarySideFileTest, MapRoundTripClearsVictoryPointsUnlessUberdude) {
    for (int uberdude : {0, 1}) {
        BuildSampleScenario();
        UberdudeSwitch = uberdude;
        const SideTables before = SideTables::Take();
        const std::vector<uint8_t> file = Written(WriteMapSideFile);
        EXPECT_EQ(U32At(file, 4), 299u);
        EXPECT_EQ(U32At(file, file.size() - 8), 29u);
        EXPECT_EQ(U32At(file, file.size() - 4), 24u);

        std::memset(MapGrid, 0, sizeof MapGrid);
        std::memset(PlaceNameTable, 0, sizeof PlaceNameTable);
        MapMaxX = MapMaxY = 150;
        Headless().messageBoxes.clear();
        const int follows = Headless().calls["UpdateScrollLimits"];
        ASSERT_EQ(ReadWith(ReadMapSideFile, file), 1);
        EXPECT_EQ(MapMaxX, 29);
        EXPECT_EQ(MapMaxY, 24);
        EXPECT_EQ(Headless().calls["UpdateScrollLimits"], follows + 1);  // the view follows the file's extent
        EXPECT_EQ(0, std::memcmp(before.places.data(), PlaceNameTable, sizeof PlaceNameTable));
        EXPECT_EQ(Hex(2, 2).VictoryPoints, uberdude ? 7 : 0);
        Hex(2, 2).VictoryPoints = 7;
        EXPECT_EQ(0, std::memcmp(before.map.data(), MapGrid, sizeof MapGrid));
        EXPECT_EQ(HexTopUnit(1, 2), uberdude ? before.hexIndex[1 * 300 + 2] : NoUnit);
        EXPECT_EQ(BoxTitles(), uberdude ? std::vector<std::string>{"CAUTION"} : std::vector<std::string>{});
    }
}

TEST_F(BinarySideFileTest, UnitFileCarriesAnUndeployedCopy) {
    BuildSampleScenario();
    const UnitRecord inTable = UnitTable[0];
    MemorySink sink;
    ASSERT_EQ(WriteUnitSideFile(sink, 0), 1);
    ASSERT_EQ(sink.bytes.size(), 4u + sizeof(UnitRecord));
    ASSERT_EQ(ReadWith(ReadUnitSideFile, sink.bytes), 1);
    EXPECT_EQ(UnitCopyBuffer.NextInStack, NoUnit);
    EXPECT_EQ(UnitCopyBuffer.X, NoHex);
    EXPECT_EQ(UnitCopyBuffer.STATUS, StatusNotDeployed);
    EXPECT_STREQ(UnitCopyBuffer.NAME, "First");
    EXPECT_EQ(0, std::memcmp(&inTable, &UnitTable[0], sizeof inTable));
    // One byte short is no unit, and the buffer keeps what it held.
    sink.bytes.pop_back();
    UnitCopyBuffer.PROFICIENCY = -7;
    EXPECT_EQ(ReadWith(ReadUnitSideFile, sink.bytes), 0);
    EXPECT_EQ(UnitCopyBuffer.PROFICIENCY, -7);
    // A unit holding a record the equipment table leaves blank comes in without it, counted or
    // not, and the line left out is told.
    for (const uint32_t count : {3u, 0u}) {
        SCOPED_TRACE(count);
        UnitTable[0].EQUIPMENT[1] = {KitItemCount + 3, count, count};
        MemorySink blank;
        ASSERT_EQ(WriteUnitSideFile(blank, 0), 1);
        UnitTable[0] = inTable;
        Headless().messageBoxes.clear();
        UnitCopyBuffer.PROFICIENCY = -7;
        EXPECT_EQ(ReadWith(ReadUnitSideFile, blank.bytes), 1);
        EXPECT_EQ(BoxTitles(), std::vector<std::string>{"Values replaced"});
        EXPECT_EQ(UnitCopyBuffer.PROFICIENCY, inTable.PROFICIENCY);
        for (const EquipmentSlot& s : UnitCopyBuffer.EQUIPMENT) EXPECT_NE(s.ItemId, KitItemCount + 3);
        EXPECT_EQ(UnitCopyBuffer.EQUIPMENT[0].ItemId, inTable.EQUIPMENT[0].ItemId);
    }
}

// A unit's lines as item, count and full count, in slot order, less the empty slots and the lines
// whose item the table does not define; and the number of those.
using Lines = std::vector<std::array<uint32_t, 3>>;
Lines DefinedLines(const UnitRecord& u) {
    Lines lines;
    for (const EquipmentSlot& s : u.EQUIPMENT)
        if (IsDefinedItem(s.ItemId) || (!IsUsableItem(s.ItemId) && (s.ItemId || s.NUMBER || s.MAX)))
            lines.push_back({s.ItemId, s.NUMBER, s.MAX});
    return lines;
}
int UndefinedLines(const UnitRecord& u) {
    int n = 0;
    for (const EquipmentSlot& s : u.EQUIPMENT) n += IsUsableItem(s.ItemId) && !IsDefinedItem(s.ItemId);
    return n;
}

// The units of an order of battle or unit file written by the program may hold items the table
// does not define: a scenario made against another database carries them in, and a database
// read with another scenario can leave items of the units undefined, before or after the write.
// Each way, both files are read back: every line the table defines comes in, each other line is
// left out and told, and the file keeps it, so that the table defining the item again reads it
// back.
TEST_F(BinarySideFileTest, TheProgramReadsBackTheSideFilesItWritesWhateverItemsTheUnitsHold) {
    const uint32_t blank = KitItemCount + 3;  // a record the kit's table leaves empty
    ASSERT_FALSE(IsDefinedItem(blank));
    auto undefineTrucks = [] { EquipmentTable[KitTrucks].NAME = 0; };
    const struct Case {
        const char* path;
        std::function<void()> beforeWrite;  // unit 0 ("First": rifles, then trucks) as the path leaves it
        std::function<void()> afterWrite;   // what changes before the files are read
        int leftOut;                        // lines told left out of unit 0
    } cases[] = {
        {"a scenario made against another database",
         [&] {
             UnitTable[0].EQUIPMENT[2] = {blank, 4, 4};
             ASSERT_EQ(LoadFromBytes(SaveToBytes(0), 0), 1);
             ASSERT_EQ(UnitTable[0].EQUIPMENT[2].ItemId, blank);
         },
         [] {}, 1},
        {"an uncounted line of such a scenario", [&] { UnitTable[0].EQUIPMENT[2] = {blank, 0, 0}; }, [] {}, 1},
        {"the database changed before the write", undefineTrucks, [] {}, 1},
        {"the database changed after the write", [] {}, undefineTrucks, 1},
        {"both", [&] { UnitTable[0].EQUIPMENT[2] = {blank, 4, 4}; }, undefineTrucks, 2},
        {"every item defined", [] {}, [] {}, 0},
    };
    const EquipmentRecord trucks = EquipmentTable[KitTrucks];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        BuildSampleScenario();
        c.beforeWrite();
        const UnitRecord written = UnitTable[0];
        const std::vector<UnitRecord> writtenUnits(UnitTable, UnitTable + UnitCount);
        const std::vector<uint8_t> oob = Written(WriteOobSideFile);
        MemorySink unit;
        ASSERT_EQ(WriteUnitSideFile(unit, 0), 1);
        c.afterWrite();
        // One box telling the lines left out when there are any, else none.
        auto toldLeftOut = [](int lines) {
            EXPECT_EQ(BoxTitles(), lines ? std::vector<std::string>{"Values replaced"} : std::vector<std::string>{});
            if (lines && !Headless().messageBoxes.empty()) {
                EXPECT_NE(Headless().messageBoxes[0].text.find("EQUIPMENT (" + std::to_string(lines) + ")"),
                          std::string::npos)
                    << Headless().messageBoxes[0].text;
            }
        };
        // The order of battle tells the lines of every unit (other units hold trucks as well).
        int oobLeftOut = 0;
        for (const UnitRecord& u : writtenUnits) oobLeftOut += UndefinedLines(u);
        EXPECT_EQ(UndefinedLines(written), c.leftOut);

        ResetOrderOfBattle();
        Headless().messageBoxes.clear();
        EXPECT_EQ(ReadWith(ReadOobSideFile, oob), 1);
        EXPECT_EQ(DefinedLines(UnitTable[0]), DefinedLines(written));
        EXPECT_EQ(UndefinedLines(UnitTable[0]), 0);
        EXPECT_STREQ(UnitTable[0].NAME, "First");
        EXPECT_EQ(UnitTable[0].EQUIPMENT[0].NUMBER, 30u);
        toldLeftOut(oobLeftOut);

        Headless().messageBoxes.clear();
        UnitCopyBuffer = UnitRecord{};
        EXPECT_EQ(ReadWith(ReadUnitSideFile, unit.bytes), 1);
        EXPECT_EQ(DefinedLines(UnitCopyBuffer), DefinedLines(written));
        EXPECT_EQ(UndefinedLines(UnitCopyBuffer), 0);
        toldLeftOut(c.leftOut);

        // The file lost nothing: with the trucks defined again, every line the table defines comes
        // back, the trucks with their counts.
        EquipmentTable[KitTrucks] = trucks;
        EXPECT_EQ(ReadWith(ReadOobSideFile, oob), 1);
        EXPECT_EQ(DefinedLines(UnitTable[0]), DefinedLines(written));
        EXPECT_EQ(UnitTable[0].EQUIPMENT[1].ItemId, static_cast<uint32_t>(KitTrucks));
        EXPECT_EQ(UnitTable[0].EQUIPMENT[1].MAX, 12u);
    }
}

TEST_F(BinarySideFileTest, StandardOrderOfBattleNumbering) {
    BuildSampleScenario();
    const uint32_t far = AddUnit("force=0 id=600 rifles=3 name=Far");
    const uint32_t late = AddUnit("force=1 id=2003 rifles=3 name=Late");
    FormationRecord& f0 = FormationTable[0];
    f0.units[5] = far;
    FormationRecord& f1 = FormationTable[400 + 3];
    f1.units[4] = late;
    f1.tracks[0].points[0] = {4, 1, 9};
    f1.tracks[2].points[18] = {6, 2, 12};
    UnitTable[late].PARENT = 2001;
    UnitTable[late].X = 4;
    UnitTable[late].NextInStack = 2000;

    for (int uberdude : {0, 1}) {
        UberdudeSwitch = uberdude;
        const std::vector<uint8_t> file = Written(WriteStandardOobSideFile);
        EXPECT_EQ(U32At(file, 4), 1000u);
        const Unpacked u = Unpack(file, 8, {392000, 176800, 128, 80720});
        UnitRecord unit;
        std::memcpy(&unit, u.blocks[0].data() + 503 * sizeof(UnitRecord), sizeof unit);
        EXPECT_STREQ(unit.NAME, "Late");
        EXPECT_EQ(unit.PARENT, 503u);  // its own number in the 1,000-unit numbering
        EXPECT_EQ(unit.X, NoHex);
        EXPECT_EQ(unit.NextInStack, 1000u);
        const auto word = [&](uint32_t formation, uint32_t w) { return U32At(u.blocks[1], formation * 884 + w * 4); };
        EXPECT_EQ(word(0, 5), 0u);         // force 0's unit 0
        EXPECT_EQ(word(0, 5 + 5), 1000u);  // unit 600 is not carried: none, not a force 1 number
        EXPECT_EQ(word(0, 5 + 31), 1000u); // 4000 becomes 1000
        EXPECT_EQ(word(103, 5 + 4), 503u);
        // Track 1 point 1 and track 3 point 19: x, y and the current value.
        EXPECT_EQ(word(103, 44), uberdude ? 4u : 999u);
        EXPECT_EQ(word(103, 45), 1u);
        EXPECT_EQ(word(103, 46), 9u);
        EXPECT_EQ(word(103, 44 + 2 * 57 + 18 * 3), uberdude ? 6u : 999u);
        EXPECT_EQ(word(103, 44 + 2 * 57 + 18 * 3 + 2), 12u);
        EXPECT_EQ(0, std::memcmp(u.blocks[2].data(), ForceRecords, 128));
        EXPECT_EQ(0, std::memcmp(u.blocks[3].data(), ReplacementPool, 80720));
    }
    EXPECT_EQ(UnitTable[late].X, 4);  // the tables keep their own
}

TEST_F(BinarySideFileTest, StandardMapCutsTheMapAndItsPlaces) {
    BuildSampleScenario();
    MapMaxX = 150;
    MapMaxY = 120;
    Hex(99, 99).Entrenchment = 3;
    Hex(100, 5).Entrenchment = 4;
    PlaceNameTable[1] = {99, 99, "Corner"};
    PlaceNameTable[2] = {120, 4, "Beyond"};
    PlaceNameTable[300] = {1, 1, "Late"};
    const std::vector<uint8_t> file = Written(WriteStandardMapSideFile);
    EXPECT_EQ(U32At(file, 4), 99u);
    EXPECT_EQ(U32At(file, file.size() - 8), 99u);
    EXPECT_EQ(U32At(file, file.size() - 4), 99u);
    const Unpacked u = Unpack(file, 12, {470000, 7200});
    HexRecord corner;
    std::memcpy(&corner, u.blocks[0].data() + (99 * 100 + 99) * sizeof(HexRecord), sizeof corner);
    EXPECT_EQ(corner.Entrenchment, 3);
    PlaceName places[200];
    std::memcpy(places, u.blocks[1].data(), sizeof places);
    EXPECT_EQ(places[1].x, 99);
    EXPECT_EQ(places[2].x, NoHex);
    EXPECT_STREQ(places[2].name, "Beyond");
    EXPECT_EQ(PlaceNameTable[2].x, 120);
}

// Old order-of-battle files convert their equipment ids by their version.
TEST_F(BinarySideFileTest, OldVersionsConvertEquipmentIds) {
    BuildSampleScenario();
    // An item that the upgrade moves and the reorder then tells apart from its old neighbour.
    uint32_t item = 172;
    while (item < 434 && ConvertEquipmentIndex(item) == ConvertEquipmentIndex(item + 1)) ++item;
    ASSERT_LT(item, 434u);
    UnitTable[0].EQUIPMENT[0].ItemId = item;
    ReplacementPool[item] = {7, 1, 1, 999, 0};
    // The database defines every id a conversion may give (the kit's names only its first few).
    for (int id = KitItemCount; id < EquipmentCount; ++id) EquipmentTable[id].NAME = EquipmentTable[KitRifles].NAME;
    const SideTables original = SideTables::Take();
    std::vector<uint32_t> seen;
    for (uint32_t version : {60u, 64u, 110u}) {
        std::vector<uint8_t> file = Written(WriteOobSideFile);
        file[0] = static_cast<uint8_t>(version);
        std::vector<UnitRecord> units = original.units;
        std::vector<ReplacementPoolEntry> pool = original.pool;
        if (version >= 57 && version <= 63) UpgradeEquipmentIds(units.data(), pool.data());
        if (version < 66) RemapEquipmentIds(units.data(), pool.data());
        ASSERT_EQ(ReadWith(ReadOobSideFile, file), 1);
        EXPECT_EQ(UnitTable[0].EQUIPMENT[0].ItemId, units[0].EQUIPMENT[0].ItemId) << version;
        EXPECT_EQ(0, std::memcmp(pool.data(), ReplacementPool, sizeof ReplacementPool)) << version;
        if (version == 110) {
            EXPECT_EQ(UnitTable[0].EQUIPMENT[0].ItemId, item);
        }
        seen.push_back(UnitTable[0].EQUIPMENT[0].ItemId);
        // Back to the original tables for the next version.
        std::memcpy(UnitTable, original.units.data(), sizeof UnitTable);
        std::memcpy(ReplacementPool, original.pool.data(), sizeof ReplacementPool);
    }
    EXPECT_NE(seen[0], seen[1]);  // the upgrade ran for version 60 only
}

TEST_F(BinarySideFileTest, DamagedFilesChangeNothing) {
    BuildSampleScenario();
    const std::vector<uint8_t> oob = Written(WriteOobSideFile);
    const std::vector<uint8_t> map = Written(WriteMapSideFile);
    const size_t firstOobBlock = 8 + 4 + U32At(oob, 8);
    const size_t firstMapBlock = 12 + 4 + U32At(map, 12);
    auto with = [](std::vector<uint8_t> b, size_t at, uint8_t v) {
        b[at] = v;
        return b;
    };
    auto cut = [](const std::vector<uint8_t>& b, size_t n) { return std::vector<uint8_t>(b.begin(), b.begin() + n); };
    const struct {
        const char* name;
        int32_t (*read)(ByteSource&);
        std::vector<uint8_t> bytes;
        std::vector<std::string> boxes;
    } files[] = {
        {"oob count 3999", ReadOobSideFile, with(oob, 4, 0x9F), {"OOB Size"}},
        {"oob cut in the formations", ReadOobSideFile, cut(oob, firstOobBlock + 100), {"Read error"}},
        {"oob without its pool", ReadOobSideFile, cut(oob, oob.size() - 1), {"Read error"}},
        {"oob header only", ReadOobSideFile, cut(oob, 6), {"Read error"}},
        {"oob damaged block", ReadOobSideFile, with(oob, firstOobBlock + 40, 0xFF), {"Read error"}},
        {"map 299 x 298", ReadMapSideFile, with(map, 8, 0x2A), {"Map Size"}},
        {"map version 20", ReadMapSideFile, with(map, 0, 20), {}},
        {"map without its bounds", ReadMapSideFile, cut(map, map.size() - 2), {"Read error"}},
        {"map cut in the places", ReadMapSideFile, cut(map, firstMapBlock + 10), {"Read error"}},
    };
    for (const auto& f : files) {
        const SideTables before = SideTables::Take();
        Headless().messageBoxes.clear();
        EXPECT_EQ(ReadWith(f.read, f.bytes), 0) << f.name;
        EXPECT_TRUE(before.DifferFromLive().empty()) << f.name;
        EXPECT_EQ(BoxTitles(), f.boxes) << f.name;
    }
}

// A place name keeps 25 characters and its terminator, whatever the file's record holds.
TEST_F(BinarySideFileTest, PlaceNamesKeep25Characters) {
    BuildSampleScenario();
    PlaceNameTable[5] = {3, 3, {}};
    std::memset(PlaceNameTable[5].name, 'z', sizeof PlaceNameTable[5].name);  // no terminator at all
    const std::vector<uint8_t> map = Written(WriteMapSideFile);
    ASSERT_EQ(ReadWith(ReadMapSideFile, map), 1);
    EXPECT_EQ(std::string(PlaceNameTable[5].name), std::string(25, 'z'));
    EXPECT_STREQ(PlaceNameTable[0].name, "Town");
}

// An old map file's bounds are held to the grid.
TEST_F(BinarySideFileTest, OldMapBoundsAreClamped) {
    BuildSampleScenario();
    std::vector<uint8_t> map = Written(WriteMapSideFile);
    const size_t n = map.size();
    for (int i = 0; i < 4; ++i) {
        map[n - 8 + i] = static_cast<uint8_t>(400 >> (8 * i));
        map[n - 4 + i] = static_cast<uint8_t>(5 >> (8 * i));
    }
    ASSERT_EQ(ReadWith(ReadMapSideFile, map), 1);
    EXPECT_EQ(MapMaxX, 299);
    EXPECT_EQ(MapMaxY, 19);
}

TEST_F(BinarySideFileTest, BinaryAndXmlOobAreToldApartByTheirFirstBytes) {
    BuildSampleScenario();
    const std::vector<uint8_t> standard = Written(WriteStandardOobSideFile);
    EXPECT_TRUE(IsBinaryOobBytes(standard.data(), standard.size()));
    const std::vector<uint8_t> ool = Written(WriteOobSideFile);
    EXPECT_TRUE(IsBinaryOobBytes(ool.data(), ool.size()));
    for (const char* xml : {"\xEF\xBB\xBF<?xml version=\"1.0\"?><OOB/>", "<OOB/>", "  <OOB>      "})
        EXPECT_FALSE(IsBinaryOobBytes(reinterpret_cast<const uint8_t*>(xml), std::strlen(xml))) << xml;
    EXPECT_FALSE(IsBinaryOobBytes(standard.data(), 7));
}

TEST_F(BinarySideFileTest, FilesOnDisk) {
    BuildSampleScenario();
    const std::string path = SideTempPath("forces.OOL");
    ASSERT_EQ(SaveOobSideFile(path), 1);
    const SideTables before = SideTables::Take();
    ResetOrderOfBattle();
    ASSERT_EQ(OpenOobSideFile(path.c_str()), 1);
    EXPECT_STREQ(UnitTable[0].NAME, before.units[0].NAME);
    EXPECT_TRUE(IsBinaryOobFile(SideTempPath("forces.OOL").c_str()));
    EXPECT_EQ(OpenOobSideFile(SideTempPath("missing.OOL").c_str()), 0);
    EXPECT_EQ(SaveMapSideFile("/nonexistent-folder/x.MAL"), 0);
    EXPECT_EQ(BoxTitles(), std::vector<std::string>{"WRITE ERROR"});
}

}  // namespace
