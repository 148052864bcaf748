// The scenario builder: a small scenario built from sources written here, and each kind of
// authoring fault refused with a message that names it.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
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
#include "state/PlaceNames.h"
#include "state/UnitStacks.h"
#include "state/ReplacementPool.h"
#include "state/ScenarioValues.h"
#include "state/SupplyPoints.h"
#include "state/UnitTable.h"
#include "tests/kit/ScratchFolder.h"
#include "tools/scenario-builder/ScenarioBuilder.h"

namespace {

// One character stands for one hex, the column being x and the row y, both from 0. The three
// layers meet at (10, 7): the u of the terrain layer, the river down column 10 in rows 0 to 11 and
// the road along row 7. The W block covers x 9 to 10, y 14 to 15. Other strings here rely on these
// places, so moving one means changing the order of battle, the events, the faults and the
// expected values too.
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
    // The id is written as given. Both forces' units carry ID 1 in these tests, so ids need to
    // differ only within a force.
    std::string s = "<UNIT ID=\"" + std::to_string(id) + "\" NAME=\"" + name + "\" ICON=\"" + icon +
                    "\" SIZE=\"Battalion\" STATUS=\"8\"";
    // A negative x drops both attributes, and y is then ignored.
    if (x >= 0) s += " X=\"" + std::to_string(x) + "\" Y=\"" + std::to_string(y) + "\"";
    return s + "><EQUIPMENT ID=\"1\" NAME=\"" + item + "\" NUMBER=\"20\" MAX=\"20\"/></UNIT>";
}

// The unit strings go in as they are, so a caller can pass a faulty one. Force 2's formation
// leaves out PROFICIENCY, SUPPLY and ORDERS on purpose of coverage: the successful build shows
// that the builder accepts a formation without them. Both formations share one objective, the town
// at (10, 7).
std::string Oob(const std::string& unit1, const std::string& unit2) {
    const std::string track = "<OBJECTIVES TRACK=\"1\"><OBJECTIVE ID=\"1\" X=\"10\" Y=\"7\"/></OBJECTIVES>";
    return "<OOB><FORCE ID=\"1\"><FORMATION ID=\"1\" NAME=\"West Bde\" PROFICIENCY=\"80\" SUPPLY=\"90\" ORDERS=\"Defend\">" +
           track + unit1 + "</FORMATION></FORCE><FORCE ID=\"2\"><FORMATION ID=\"1\" NAME=\"East Bde\">" + track + unit2 +
           "</FORMATION></FORCE></OOB>";
}

// Event 2 watches (10, 7), the hex that the map names Midbrook.
const char* const kEvents =
    "<EVENTS><EVENT ID=\"1\" TRIGGER=\"Turn\" EFFECT=\"News only\" NEWS=\"It begins.\"/>"
    "<EVENT ID=\"2\" TRIGGER=\"1 occupies\" EFFECT=\"News only\" X=\"10\" Y=\"7\" NEWS=\"Midbrook falls.\"/></EVENTS>";

// The map, oob and events entries name files that SetUp writes to the same folder, so the names
// must agree. Numbers are written as an author sees them, forces and dates counted from 1, while
// map coordinates already count from 0. The fault cases cut and replace exact pieces of this text,
// so a reworded line must be reworded there as well.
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
    // The tables are global, so each test first starts a new scenario and then writes a full set
    // of valid sources. A fault test overwrites one of these files afterwards, which leaves its
    // fault as the only difference from a scenario that builds.
    void SetUp() override {
        PrepareBuilderProcess();
        StartNewScenario();
        folder_.Write("map.txt", kMapArt);
        folder_.Write("forces.oob", Oob(Unit(1, "1st Levy Bn", 4, 7), Unit(1, "1st Guard Bn", 15, 7)));
        folder_.Write("events.evt", kEvents);
        folder_.Write("scenario.txt", kSource);
    }
    void TearDown() override { InstallHeadlessServices(); }
    // The check runs only if the build succeeded, so after a failed build the error still holds
    // the builder's own message. A fault may be refused by either step.
    bool Build(std::string& error) {
        return BuildScenarioFromSource(folder_.File("scenario.txt"), folder_.File("out.mml"), error) && CheckBuiltScenario(error);
    }
    ScratchFolder folder_;
};

// The tables are read after the written file has been loaded again, so the expected values cover
// the path from the source through the builder and the file to the reader.
TEST_F(ScenarioBuilderTest, FillsTheTablesFromTheSourceAndWritesALoadableScenario) {
    std::string error;
    ASSERT_TRUE(Build(error)) << error;
    ASSERT_TRUE(WriteBuiltScenario(folder_.File("Midbrook.sce"), error)) << error;
    ASSERT_EQ(LoadScenarioFile(folder_.File("Midbrook.sce").c_str(), 0), 1);

    EXPECT_STREQ(ScenarioHeader.title, "Midbrook");
    // The briefing's lines are joined with CR LF, and none follows the last line.
    EXPECT_STREQ(ScenarioHeader.texts[0], "Hold the ford.\r\nBoth lines.");
    EXPECT_EQ(ScenarioHeader.firstForce, 1u);
    EXPECT_STREQ(ScenarioHeader.sideNames[0], "Westland Levies");
    EXPECT_EQ(ScenarioHeader.completeness, ScenarioComplete);
    // Shown values are stored from 0.
    EXPECT_EQ(Calendar.turnLengthCode, 1);
    // From "calendar 1 2 3 4 1950 12" the length code 1 and the part 2 are kept as written, while
    // day 3 becomes 2, month 4 becomes 3, year 1950 becomes 1949 and 12 turns give a last turn of
    // 11.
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
    // Only one supply point was given, so the next slot must still hold the mark of an unused one.
    // The cast matches the unsigned type of x.
    EXPECT_EQ(SupplyPointList[1][1].x, static_cast<uint32_t>(NoHex));
    // The map picture: 20 x 20, a river joined from hex to hex, a bridge where the road crosses.
    EXPECT_EQ(MapMaxX, 19);
    EXPECT_EQ(MapMaxY, 19);
    // The layer holds one bit for each hex side. At (10, 3) the river goes on in rows 2 and 4, so
    // exactly the north and south bits are set.
    EXPECT_EQ(Hex(10, 3).TerrainLayers[LayerRiver], (1 << SideNorth) | (1 << SideSouth));
    EXPECT_NE(Hex(10, 7).TerrainLayers[LayerRoad], 0);
    EXPECT_NE(Hex(10, 7).TerrainLayers[LayerUrban], 0);
    EXPECT_EQ(Hex(10, 7).VictoryPoints, 12);
    // Ownership follows the deployments: each bank to the force standing on it.
    EXPECT_EQ(HexOwner(1, 1), 0);
    EXPECT_EQ(HexOwner(18, 18), 1);
    // The replacement pool entry of the named item.
    int32_t rifle = -1;
    // The item's id depends on the equipment database, so it is looked up by name; the loop ends
    // at the first match.
    for (int32_t id = 0; id < EquipmentCount && rifle < 0; ++id)
        if (std::string(Text(static_cast<int>(EquipmentTable[id].NAME))) == "Line Rifle Squad 31") rifle = id;
    // With rifle still -1 the index below would fall on the last entry of force 1's block.
    ASSERT_GE(rifle, 0);
    // The pool holds all of force 1's items, then all of force 2's, so force 2's entry lies
    // EquipmentCount further on.
    const ReplacementPoolEntry& pool = ReplacementPool[EquipmentCount + rifle];
    EXPECT_EQ(pool.available, 15u);
    EXPECT_EQ(pool.rate, 3u);
    // Turn 2 of the source is stored as 1, and "none" for the last turn as 999.
    EXPECT_EQ(pool.firstTurn, 1u);
    EXPECT_EQ(pool.lastTurn, 999u);
}

// Each fault: the file it is written to, what it says, and a word the message must carry.
struct Fault {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* file;
    // Replaces the whole file, not just a part of it.
    std::string content;
    // Matched as an exact, case-sensitive piece of the message.
    const char* expected;
};

// Inherits the fixture for its valid sources and adds the fault as the test's parameter.
class BuilderFaultTest : public ScenarioBuilderTest, public testing::WithParamInterface<Fault> {};

TEST_P(BuilderFaultTest, IsRefusedWithAMessage) {
    const Fault& f = GetParam();
    folder_.Write(f.file, f.content);
    std::string error;
    EXPECT_FALSE(Build(error));
    EXPECT_NE(error.find(f.expected), std::string::npos) << error;
}

// Replaces the first occurrence only. The text in from must occur in kSource: otherwise find
// returns npos and replace throws std::out_of_range.
std::string SourceWith(const std::string& from, const std::string& to) {
    std::string s = kSource;
    s.replace(s.find(from), from.size(), to);
    return s;
}

// Each case changes one thing in valid sources. For example, month 13 is beyond 12, x 25 is beyond
// the last column 19, and the unit at (9, 14) stands on the first W of the map. The u replaced for
// UnknownTerrain is the town's, as no earlier word of the map text contains that letter.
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
              "EQUIPMENT NAME"},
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
    // Copies are needed because the second run writes into the same global tables.
    std::vector<UnitRecord> first(UnitTable, UnitTable + UnitCount);
    std::vector<HexRecord> firstMap(MapGrid, MapGrid + MapGridSize * MapGridSize);
    std::string error;
    EXPECT_TRUE(CheckBuiltScenario(error)) << error;
    // Clears what the first run left, so both runs begin from the same state.
    StartNewScenario();
    GenerateMaximumScenario(MaximumScenarioSeed);
    // Comparing the bytes of the whole table also catches differences in fields that no other test
    // reads.
    EXPECT_EQ(std::memcmp(first.data(), UnitTable, sizeof UnitTable), 0);
    EXPECT_EQ(std::memcmp(firstMap.data(), MapGrid, sizeof MapGrid), 0);
    InstallHeadlessServices();
}

// The hexes of one layer reached from (x, y) through neighbours that carry it.
std::vector<bool> LayerNetworkFrom(int32_t x, int32_t y, std::initializer_list<int> layers) {
    const auto carries = [&](int32_t hx, int32_t hy) {
        for (int layer : layers)
            if (Hex(hx, hy).TerrainLayers[layer]) return true;
        return false;
    };
    std::vector<bool> reached(MapGridSize * MapGridSize, false);
    std::deque<std::pair<int32_t, int32_t>> open{{x, y}};
    reached[x * MapGridSize + y] = true;
    while (!open.empty()) {
        const auto [hx, hy] = open.front();
        open.pop_front();
        for (int side = 0; side < HexSideCount; ++side) {
            int32_t nx, ny;
            HexNeighbour(hx, hy, side, nx, ny);
            // The bounds tests must come before the lookup in reached, because a neighbour of an
            // edge hex can lie off the map.
            if (nx < 0 || ny < 0 || nx > MapMaxX || ny > MapMaxY || reached[nx * MapGridSize + ny] || !carries(nx, ny)) continue;
            // Marked when queued rather than when taken out, so no hex enters the queue twice.
            reached[nx * MapGridSize + ny] = true;
            open.push_back({nx, ny});
        }
    }
    return reached;
}

// The maximum scenario's roads join the towns as roads grow: every town lies on one network of
// roads that never crosses water, the larger towns on one railway, and the roads are a network of
// short links rather than a lattice of lines drawn across the whole map (those covered over a third
// of the land); the supply points lie on roads.
TEST(MaximumScenarioTest, RoadsJoinNeighbouringTowns) {
    PrepareBuilderProcess();
    StartNewScenario();
    GenerateMaximumScenario(MaximumScenarioSeed);
    std::vector<std::pair<int32_t, int32_t>> towns, larger;
    for (const PlaceName& place : PlaceNameTable)
        if (place.x != NoHex && place.name[0]) {
            // Slots without a position or a name are not towns.
            towns.push_back({place.x, place.y});
            if (Hex(place.x, place.y).TerrainLayers[LayerDenseUrban]) larger.push_back({place.x, place.y});
        }
    // Besides checking the number of towns, these stop the test before towns[0] or larger[0] is
    // read from an empty list.
    ASSERT_GE(towns.size(), 300u);
    ASSERT_GE(larger.size(), 20u);
    // One search is enough: links run both ways, so towns that are all reached from the first are
    // all joined to one another.
    const std::vector<bool> roads = LayerNetworkFrom(towns[0].first, towns[0].second, {LayerRoad, LayerImprovedRoad});
    for (const auto& [x, y] : towns) EXPECT_TRUE(roads[x * MapGridSize + y]) << "town at " << x << "," << y;
    const std::vector<bool> rails = LayerNetworkFrom(larger[0].first, larger[0].second, {LayerRail});
    for (const auto& [x, y] : larger) EXPECT_TRUE(rails[x * MapGridSize + y]) << "larger town at " << x << "," << y;
    int land = 0, roadHexes = 0;
    for (int32_t x = 0; x <= MapMaxX; ++x)
        for (int32_t y = 0; y <= MapMaxY; ++y) {
            const HexRecord& h = Hex(x, y);
            const bool water = h.TerrainLayers[LayerDeepWater] || h.TerrainLayers[LayerShallowWater];
            const bool road = h.TerrainLayers[LayerRoad] || h.TerrainLayers[LayerImprovedRoad];
            if (water) {
                EXPECT_FALSE(road || h.TerrainLayers[LayerRail]) << "a road or rail on the water at " << x << "," << y;
                // Water hexes are left out of the land count, so they do not dilute the road share
                // tested below.
                continue;
            }
            ++land;
            roadHexes += road;
        }
    // Roads must cover less than 8 percent of the land, written without division. With 50000 land
    // hexes, 3999 road hexes pass (399900 < 400000) and 4000 fail.
    EXPECT_LT(roadHexes * 100, land * 8) << roadHexes << " road hexes of " << land;
    for (int force = 0; force < 2; ++force)
        for (const SupplyPoint& point : SupplyPointList[force]) {
            // Every slot of both lists must be filled, and this has to be known before x is used
            // to look up a hex.
            ASSERT_NE(point.x, static_cast<uint32_t>(NoHex));
            const HexRecord& h = Hex(static_cast<int32_t>(point.x), static_cast<int32_t>(point.y));
            EXPECT_TRUE(h.TerrainLayers[LayerRoad] || h.TerrainLayers[LayerImprovedRoad]) << point.x << "," << point.y;
        }
    // These tests have no fixture to put the headless services back, so they do it themselves.
    InstallHeadlessServices();
}

}  // namespace
