// The scenario builder: a small scenario built from sources written here, and each kind of
// authoring fault refused with a message that names it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/TextTable.h"
#include "files/ScenarioCompleteness.h"
#include "files/ScenarioReader.h"
#include "files/ScenarioRecords.h"
#include "services/headless/Headless.h"
#include "state/Calendar.h"
#include "state/Environment.h"
#include "state/Formations.h"
#include "state/HexGeometry.h"
#include "state/MapGrid.h"
#include "state/Ownership.h"
#include "state/UnitStacks.h"
#include "state/ReplacementPool.h"
#include "state/ScenarioValues.h"
#include "state/SupplyPoints.h"
#include "state/UnitTable.h"
#include "tests/kit/ScratchFolder.h"
#include "tools/scenario-builder/ScenarioBuilder.h"

namespace {

const char* const kMapArt =
    "size 20 20\n"
    "terrain\n"
    "....................\n....................\n....................\n....................\n"
    "....................\n....................\n....................\n..........u.........\n"
    "....................\n....................\n....................\n....................\n"
    "....................\n....................\n.........WW.........\n.........WW.........\n"
    "....................\n....................\n....................\n....................\n"
    "end\n"
    "rivers\n"
    "..........r.........\n..........r.........\n..........r.........\n..........r.........\n"
    "..........r.........\n..........r.........\n..........r.........\n..........r.........\n"
    "..........r.........\n..........r.........\n..........r.........\n..........r.........\n"
    "....................\n....................\n....................\n....................\n"
    "....................\n....................\n....................\n....................\n"
    "end\n"
    "roads\n"
    "....................\n....................\n....................\n....................\n"
    "....................\n....................\n....................\nrrrrrrrrrrrrrrrrrrrr\n"
    "....................\n....................\n....................\n....................\n"
    "....................\n....................\n....................\n....................\n"
    "....................\n....................\n....................\n....................\n"
    "end\n"
    "place 10 7 Midbrook\n"
    "victory 10 7 12\n";

// A unit of the order of battle; x < 0 for none.
std::string Unit(int id, const char* name, int x, int y, const char* item = "Line Rifle Squad 31",
                 const char* icon = "Infantry") {
    std::string s = "<UNIT ID=\"" + std::to_string(id) + "\" NAME=\"" + name + "\" ICON=\"" + icon +
                    "\" SIZE=\"Battalion\" STATUS=\"8\"";
    if (x >= 0) s += " X=\"" + std::to_string(x) + "\" Y=\"" + std::to_string(y) + "\"";
    return s + "><EQUIPMENT ID=\"1\" NAME=\"" + item + "\" NUMBER=\"20\" MAX=\"20\"/></UNIT>";
}

std::string Oob(const std::string& unit1, const std::string& unit2) {
    const std::string track = "<OBJECTIVES TRACK=\"1\"><OBJECTIVE ID=\"1\" X=\"10\" Y=\"7\"/></OBJECTIVES>";
    return "<OOB><FORCE ID=\"1\"><FORMATION ID=\"1\" NAME=\"West Bde\" PROFICIENCY=\"80\" SUPPLY=\"90\" ORDERS=\"Defend\">" +
           track + unit1 + "</FORMATION></FORCE><FORCE ID=\"2\"><FORMATION ID=\"1\" NAME=\"East Bde\">" + track + unit2 +
           "</FORMATION></FORCE></OOB>";
}

const char* const kEvents =
    "<EVENTS><EVENT ID=\"1\" TRIGGER=\"Turn\" EFFECT=\"News only\" NEWS=\"It begins.\"/>"
    "<EVENT ID=\"2\" TRIGGER=\"1 occupies\" EFFECT=\"News only\" X=\"10\" Y=\"7\" NEWS=\"Midbrook falls.\"/></EVENTS>";

const char* const kSource =
    "# a test scenario\n"
    "title Midbrook\n"
    "map map.txt\n"
    "oob forces.oob\n"
    "events events.evt\n"
    "first-force 2\n"
    "calendar 1 2 3 4 1950 12\n"
    "environment 2 1 3 6\n"
    "force 1 name Westland Levies\n"
    "force 1 proficiency 60\n"
    "force 2 supply-radius 7\n"
    "force 2 track 1\n"
    "supply 1 0 7\n"
    "supply 2 19 7\n"
    "replacements 2 15 3 2 none Line Rifle Squad 31\n"
    "ownership deployments\n"
    "begin briefing\n"
    "Hold the ford.\n"
    "Both lines.\n"
    "end\n";

class ScenarioBuilderTest : public testing::Test {
protected:
    void SetUp() override {
        PrepareBuilderProcess();
        StartNewScenario();
        folder_.Write("map.txt", kMapArt);
        folder_.Write("forces.oob", Oob(Unit(1, "1st Levy Bn", 4, 7), Unit(1, "1st Guard Bn", 15, 7)));
        folder_.Write("events.evt", kEvents);
        folder_.Write("scenario.txt", kSource);
    }
    void TearDown() override { InstallHeadlessServices(); }
    bool Build(std::string& error) {
        return BuildScenarioFromSource(folder_.File("scenario.txt"), folder_.File("out.mml"), error) && CheckBuiltScenario(error);
    }
    ScratchFolder folder_;
};

TEST_F(ScenarioBuilderTest, FillsTheTablesFromTheSourceAndWritesALoadableScenario) {
    std::string error;
    ASSERT_TRUE(Build(error)) << error;
    ASSERT_TRUE(WriteBuiltScenario(folder_.File("Midbrook.sce"), error)) << error;
    ASSERT_EQ(LoadScenarioFile(folder_.File("Midbrook.sce").c_str(), 0), 1);

    EXPECT_STREQ(ScenarioHeader.title, "Midbrook");
    EXPECT_STREQ(ScenarioHeader.texts[0], "Hold the ford.\r\nBoth lines.");
    EXPECT_EQ(ScenarioHeader.firstForce, 1u);
    EXPECT_STREQ(ScenarioHeader.sideNames[0], "Westland Levies");
    EXPECT_EQ(ScenarioHeader.completeness, ScenarioComplete);
    // Shown values are stored from 0.
    EXPECT_EQ(Calendar.turnLengthCode, 1);
    EXPECT_EQ(Calendar.startPart, 2);
    EXPECT_EQ(Calendar.startDay, 2);
    EXPECT_EQ(Calendar.startMonth, 3);
    EXPECT_EQ(Calendar.startYear, 1949);
    EXPECT_EQ(Calendar.lastTurn, 11);
    EXPECT_EQ(Environment.MapScale, 2u);
    EXPECT_EQ(Environment.climateArea, 1u);
    EXPECT_EQ(Environment.precipitation, 3u);
    EXPECT_EQ(Environment.temperature, 6u);
    EXPECT_EQ(ForceRecords[0].proficiency, 60);
    EXPECT_EQ(SupplyRadius[1], 7);
    EXPECT_EQ(ObjectiveTrackInUse[1], 1);
    EXPECT_EQ(SupplyPointList[0][0].x, 0u);
    EXPECT_EQ(SupplyPointList[1][0].x, 19u);
    EXPECT_EQ(SupplyPointList[1][1].x, static_cast<uint32_t>(NoHex));
    // The map picture: 20 x 20, a river joined from hex to hex, a bridge where the road crosses.
    EXPECT_EQ(MapMaxX, 19);
    EXPECT_EQ(MapMaxY, 19);
    EXPECT_EQ(Hex(10, 3).TerrainLayers[LayerRiver], (1 << SideNorth) | (1 << SideSouth));
    EXPECT_NE(Hex(10, 7).TerrainLayers[LayerRoad], 0);
    EXPECT_NE(Hex(10, 7).TerrainLayers[LayerUrban], 0);
    EXPECT_EQ(Hex(10, 7).VictoryPoints, 12);
    // Ownership follows the deployments: each bank to the force standing on it.
    EXPECT_EQ(HexOwner(1, 1), 0);
    EXPECT_EQ(HexOwner(18, 18), 1);
    // The replacement pool entry of the named item.
    int32_t rifle = -1;
    for (int32_t id = 0; id < EquipmentCount && rifle < 0; ++id)
        if (std::string(Text(static_cast<int>(EquipmentTable[id].NAME))) == "Line Rifle Squad 31") rifle = id;
    ASSERT_GE(rifle, 0);
    const ReplacementPoolEntry& pool = ReplacementPool[EquipmentCount + rifle];
    EXPECT_EQ(pool.available, 15u);
    EXPECT_EQ(pool.rate, 3u);
    EXPECT_EQ(pool.firstTurn, 1u);
    EXPECT_EQ(pool.lastTurn, 999u);
}

// Each fault: the file it is written to, what it says, and a word the message must carry.
struct Fault {
    const char* name;
    const char* file;
    std::string content;
    const char* expected;
};

class BuilderFaultTest : public ScenarioBuilderTest, public testing::WithParamInterface<Fault> {};

TEST_P(BuilderFaultTest, IsRefusedWithAMessage) {
    const Fault& f = GetParam();
    folder_.Write(f.file, f.content);
    std::string error;
    EXPECT_FALSE(Build(error));
    EXPECT_NE(error.find(f.expected), std::string::npos) << error;
}

std::string SourceWith(const std::string& from, const std::string& to) {
    std::string s = kSource;
    s.replace(s.find(from), from.size(), to);
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BuilderFaultTest,
    testing::Values(
        Fault{"NoTitle", "scenario.txt", SourceWith("title Midbrook\n", ""), "title"},
        Fault{"UnknownEntry", "scenario.txt", SourceWith("first-force 2", "first-farce 2"), "first-farce"},
        Fault{"ForceOutOfRange", "scenario.txt", SourceWith("first-force 2", "first-force 3"), "first-force"},
        Fault{"CalendarOutOfRange", "scenario.txt", SourceWith("calendar 1 2 3 4", "calendar 1 2 3 13"), "13"},
        Fault{"SupplyOffTheMap", "scenario.txt", SourceWith("supply 2 19 7", "supply 2 25 7"), "not on the map"},
        Fault{"UnknownReplacementItem", "scenario.txt", SourceWith("Line Rifle Squad 31", "Nonesuch Rifle"), "Nonesuch Rifle"},
        Fault{"TextWithoutEnd", "scenario.txt", SourceWith("Both lines.\nend\n", "Both lines.\n"), "no end"},
        Fault{"MissingOob", "scenario.txt", SourceWith("oob forces.oob", "oob nowhere.oob"), "nowhere.oob"},
        Fault{"UnknownEquipment", "forces.oob", Oob(Unit(1, "1st Levy Bn", 4, 7, "Nonesuch Rifle"), Unit(1, "1st Guard Bn", 15, 7)),
              "no such item"},
        Fault{"UnitInDeepWater", "forces.oob", Oob(Unit(1, "1st Levy Bn", 9, 14), Unit(1, "1st Guard Bn", 15, 7)), "may not stand"},
        Fault{"BrokenOobXml", "forces.oob", "<OOB><FORCE ID=\"1\">", "forces.oob"},
        Fault{"InvalidEventCombination", "events.evt",
              "<EVENTS><EVENT ID=\"1\" TRIGGER=\"1 occupies\" EFFECT=\"Victory 1+\" X=\"10\" Y=\"7\" VALUE=\"5\"/></EVENTS>", "events.evt"},
        Fault{"MapPictureRowTooShort", "map.txt", "size 20 20\nterrain\n...\nend\n", "rows"},
        Fault{"UnknownTerrain", "map.txt", std::string(kMapArt).replace(std::string(kMapArt).find("u"), 1, "?"), "unknown"},
        // Complete in every other way, but force 2 has no supply point: refused with its advice.
        Fault{"IncompleteScenario", "scenario.txt", SourceWith("supply 2 19 7\n", ""), "force 2 supplies"}),
    [](const testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

// The maximum scenario is the same from the same seed.
TEST(MaximumScenarioTest, SameSeedSameTables) {
    PrepareBuilderProcess();
    StartNewScenario();
    GenerateMaximumScenario(MaximumScenarioSeed);
    std::vector<UnitRecord> first(UnitTable, UnitTable + UnitCount);
    std::vector<HexRecord> firstMap(MapGrid, MapGrid + MapGridSize * MapGridSize);
    std::string error;
    EXPECT_TRUE(CheckBuiltScenario(error)) << error;
    StartNewScenario();
    GenerateMaximumScenario(MaximumScenarioSeed);
    EXPECT_EQ(std::memcmp(first.data(), UnitTable, sizeof UnitTable), 0);
    EXPECT_EQ(std::memcmp(firstMap.data(), MapGrid, sizeof MapGrid), 0);
    InstallHeadlessServices();
}

}  // namespace
