// The shipped scenarios as the build made them: each loads with the engine's reader, is complete,
// was saved with the equipment database the build made, and holds what it is meant to exercise.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "core/DataFolders.h"
#include "core/SettingsFile.h"
#include "core/TextTable.h"
#include "files/EquipmentChecksum.h"
#include "files/EquipmentDatabase.h"
#include "files/ScenarioCompleteness.h"
#include "files/ScenarioFileServices.h"
#include "files/ScenarioReader.h"
#include "files/ScenarioRecords.h"
#include "services/headless/Headless.h"
#include "state/Calendar.h"
#include "state/Deployment.h"
#include "state/Environment.h"
#include "state/EquipmentTable.h"
#include "state/EventTable.h"
#include "state/Formations.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/PlaceNames.h"
#include "state/SupplyPoints.h"
#include "state/UnitMovement.h"
#include "state/UnitTable.h"
#include "tests/kit/ScratchFolder.h"
#include "tools/scenario-builder/ScenarioBuilder.h"

namespace {

std::string Built(const char* name) { return std::string(VD_DATA_FOLDER) + "/" + name + ".sce"; }

std::vector<char> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Counts {
    int unitsWithItems = 0, onMap = 0, arriveOnTurn = 0, arriveOnEvent = 0, air = 0, helicopters = 0;
    int formations[2] = {};
    int supplyPoints[2] = {};
    int events = 0, newsEvents = 0, victoryEvents = 0, withdrawals = 0;
    int bridges = 0, riverHexes = 0, roadHexes = 0, railHexes = 0, townHexes = 0, objectiveHexes = 0, places = 0;
    int tallestStack = 0;
};

Counts Count() {
    Counts c;
    for (uint32_t u = 0; u < UnitCount; ++u) {
        if (!UnitHasEquipment(u, false)) continue;
        ++c.unitsWithItems;
        const UnitRecord& r = UnitTable[u];
        if (UnitHasEquipment(u, true)) {
            ++c.onMap;
            c.air += UnitMovementClass(u, false) == MoveClassAir;
            bool helicopter = false;
            for (const EquipmentSlot& s : r.EQUIPMENT)
                helicopter = helicopter || (s.NUMBER && s.ItemId < static_cast<uint32_t>(EquipmentCount) &&
                                            (EquipmentTable[s.ItemId].Flags1 & EqHelicopter));
            c.helicopters += helicopter;
        }
        c.arriveOnTurn += r.STATUS == StatusArrivesOnTurn;
        c.arriveOnEvent += r.STATUS == StatusArrivesOnEvent;
    }
    for (int f = 0; f < 2; ++f) {
        for (uint32_t k = 0; k < static_cast<uint32_t>(FormationsPerForce); ++k) c.formations[f] += FormationHasUnits(f, k, false);
        for (const SupplyPoint& p : SupplyPointList[f]) c.supplyPoints[f] += IsHexOnMap(p.x, p.y);
    }
    for (uint32_t e = 0; e < static_cast<uint32_t>(EventCount); ++e) {
        if (!IsEventDefined(e)) continue;
        const EventRecord& r = EventTable[e];
        ++c.events;
        c.newsEvents += r.NEWS[0] != 0;
        c.victoryEvents += r.EFFECT == 1 || r.EFFECT == 2;
        // A withdrawal that names no unit of the scenario would do nothing.
        if (r.EFFECT == 12 && IsUnitDefined(static_cast<uint32_t>(r.VALUE))) ++c.withdrawals;
    }
    for (int32_t x = 0; x <= MapMaxX; ++x)
        for (int32_t y = 0; y <= MapMaxY; ++y) {
            const HexRecord& h = Hex(x, y);
            c.bridges += HexHasBridge(x, y, 0);
            c.riverHexes += HexHasRiverOrCanal(x, y);
            c.roadHexes += h.TerrainLayers[LayerRoad] || h.TerrainLayers[LayerImprovedRoad];
            c.railHexes += h.TerrainLayers[LayerRail] != 0;
            c.townHexes += h.TerrainLayers[LayerUrban] || h.TerrainLayers[LayerDenseUrban];
            c.objectiveHexes += h.VictoryPoints != 0;
            int height = 0;
            for (uint32_t u = UnitHexIndex[x * MapGridSize + y]; u < UnitCount && height < 20; u = UnitTable[u].NextInStack) ++height;
            c.tallestStack = std::max(c.tallestStack, height);
        }
    for (const PlaceName& p : PlaceNameTable) c.places += p.name[0] && IsHexOnMap(p.x, p.y);
    return c;
}

class SampleScenariosTest : public testing::Test {
protected:
    void SetUp() override {
        savedDataFolder_ = DataFolder;
        std::memcpy(savedLastFolder_, LastFileFolder, sizeof LastFileFolder);
        PrepareBuilderProcess();
        // The data folder of the build, where the program finds its equipment database, and the
        // files subsystem's own equipment loading in place of the headless one.
        DataFolder = VD_DATA_FOLDER;
        LastFileFolder[0] = 0;
        SetGraphicsFolders("");
        InstallFileServices(&ScenarioFileServicesProvider());
    }
    void TearDown() override {
        DataFolder = savedDataFolder_;
        std::memcpy(LastFileFolder, savedLastFolder_, sizeof LastFileFolder);
        SetGraphicsFolders("");
        InstallHeadlessServices();
    }
    // Loads the file as the scenario picker does and checks what every sample must satisfy.
    // allowed: optional flags the scenario keeps on purpose.
    void LoadAndCheck(const std::string& path, const char* title, CompletenessFlags allowed = 0) {
        ASSERT_EQ(LoadScenarioFile(path.c_str(), 0), 1) << path;
        EXPECT_STREQ(ScenarioHeader.title, title);
        EXPECT_EQ(ScenarioHeader.completeness, ScenarioComplete);
        // Not only complete: no part is left at its default ("This scenario is valid.").
        EXPECT_EQ(CheckScenarioComplete() & ~allowed, 0u);
        EXPECT_NE(ScenarioHeader.texts[0][0], 0) << "a briefing";
        for (const HeadlessMessageBox& box : Headless().messageBoxes) ADD_FAILURE() << "shown on loading: " << box.title << " " << box.text;
        // Events are armed as the event editor leaves them, and every unit on the map may stand
        // where it is.
        for (uint32_t e = 0; e < static_cast<uint32_t>(EventCount); ++e) {
            if (IsEventDefined(e)) {
                EXPECT_TRUE(EventTable[e].state == 3 || EventTable[e].state == 4) << "event " << e + 1;
            }
        }
        for (uint32_t u = 0; u < UnitCount; ++u) {
            if (UnitHasEquipment(u, true)) {
                EXPECT_TRUE(CanUnitDeployAt(UnitTable[u].X, UnitTable[u].Y, u, false)) << UnitTable[u].NAME;
            }
        }
        EXPECT_LE(Count().tallestStack, 9);
        // The equipment check: the scenario was saved with the database the build made.
        ASSERT_EQ(ImportEquipmentXml(VD_EQUIPMENT_EQP), 1);
        EXPECT_NE(HeadRecord.equipmentChecksum, 0u);
        EXPECT_EQ(HeadRecord.equipmentChecksum, EquipmentChecksum());
    }

    std::string savedDataFolder_;
    char savedLastFolder_[sizeof LastFileFolder];
};

TEST_F(SampleScenariosTest, TutorialIsASmallRiverBattle) {
    LoadAndCheck(Built("Varn Crossing"), "Varn Crossing");
    EXPECT_EQ(MapMaxX, 29);
    EXPECT_EQ(MapMaxY, 19);
    EXPECT_EQ(Calendar.lastTurn, 9);
    const Counts c = Count();
    EXPECT_EQ(c.formations[0], 3);
    EXPECT_EQ(c.formations[1], 3);
    EXPECT_EQ(c.unitsWithItems, 19);
    EXPECT_EQ(c.arriveOnTurn, 1);
    EXPECT_EQ(c.riverHexes, 20);  // the Varn, top to bottom
    EXPECT_EQ(c.bridges, 2);      // where the two roads cross it
    EXPECT_GE(c.townHexes, 5);
    EXPECT_EQ(c.objectiveHexes, 4);
    EXPECT_GE(c.supplyPoints[0], 1);
    EXPECT_GE(c.supplyPoints[1], 1);
    EXPECT_GE(c.newsEvents, 5);
    EXPECT_GE(c.victoryEvents, 2);
    // The bridges the briefing names are where the map puts them.
    EXPECT_TRUE(HexHasBridge(15, 7, 0));
    EXPECT_TRUE(HexHasBridge(15, 14, 0));
    EXPECT_STREQ(PlaceNameTable[FindPlaceName(18, 7)].name, "Varnholt");
}

TEST_F(SampleScenariosTest, MediumScenarioHasAirWeatherArrivalsAndWithdrawals) {
    LoadAndCheck(Built("Caddow Gap"), "Caddow Gap");
    EXPECT_EQ(MapMaxX, 99);
    EXPECT_EQ(MapMaxY, 79);
    EXPECT_EQ(Calendar.lastTurn, 29);
    EXPECT_EQ(ScenarioHeader.firstForce, 1u);
    // 80 rows of 15 km give two weather zones.
    EXPECT_EQ(WeatherZoneBoundaryCount(), 1);
    const Counts c = Count();
    EXPECT_GE(c.formations[0], 8);
    EXPECT_GE(c.formations[1], 8);
    EXPECT_GE(c.air, 6);
    EXPECT_GE(c.helicopters, 4);
    EXPECT_GE(c.arriveOnTurn, 4);
    EXPECT_GE(c.arriveOnEvent, 4);
    EXPECT_EQ(c.withdrawals, 2);
    EXPECT_GE(c.supplyPoints[0], 6);
    EXPECT_GE(c.supplyPoints[1], 6);
    EXPECT_GE(c.newsEvents, 15);
    EXPECT_GE(c.victoryEvents, 2);
    EXPECT_GE(c.bridges, 4);
    EXPECT_GT(c.railHexes, 50);
    EXPECT_GE(c.objectiveHexes, 8);
    EXPECT_LE(c.tallestStack, 9);
    // Every unit waiting for an event waits for one that exists.
    for (uint32_t u = 0; u < UnitCount; ++u) {
        if (UnitHasEquipment(u, false) && UnitTable[u].STATUS == StatusArrivesOnEvent) {
            EXPECT_TRUE(IsEventDefined(UnitTable[u].ENTRY)) << u;
        }
    }
}

TEST_F(SampleScenariosTest, MaximumScenarioFillsEveryTable) {
    // The whole grid is in play, so the map boundaries keep their full extent (bit 20).
    LoadAndCheck(Built("Long Frontier"), "Long Frontier", 1u << 20);
    EXPECT_EQ(MapMaxX, 299);
    EXPECT_EQ(MapMaxY, 299);
    const Counts c = Count();
    EXPECT_EQ(c.unitsWithItems, UnitCount);
    EXPECT_EQ(c.formations[0], FormationsPerForce);
    EXPECT_EQ(c.formations[1], FormationsPerForce);
    EXPECT_EQ(c.supplyPoints[0], SupplyPointsPerForce);
    EXPECT_EQ(c.supplyPoints[1], SupplyPointsPerForce);
    EXPECT_EQ(c.events, EventCount);
    EXPECT_GT(c.riverHexes, 1000);
    EXPECT_GT(c.roadHexes, 2000);
    EXPECT_GT(c.railHexes, 500);
    EXPECT_GE(c.places, 300);
    EXPECT_LE(c.tallestStack, 9);
    EXPECT_EQ(WeatherZoneBoundaryCount(), 2);
    // Read off the map picture: the first road hexes of each force's half, column by column and
    // every third row, are where its supply list starts.
    EXPECT_EQ(SupplyPointList[0][0].x, 1u);
    EXPECT_EQ(SupplyPointList[0][0].y, 15u);
    EXPECT_EQ(SupplyPointList[0][1].x, 4u);
    EXPECT_EQ(SupplyPointList[0][1].y, 12u);
    EXPECT_EQ(SupplyPointList[1][0].x, 160u);
    EXPECT_EQ(SupplyPointList[1][0].y, 30u);
}

// The build's file is what the current code makes of the source: building again in this process
// gives the same bytes.
TEST_F(SampleScenariosTest, BuildingAgainGivesTheSameFile) {
    ScratchFolder folder;
    InstallHeadlessServices();
    PrepareBuilderProcess();
    // As in the builder's fresh process: the map reset frees place-name slots by their x only and
    // leaves the row of the scenario loaded before, which the file would carry.
    for (PlaceName& p : PlaceNameTable) p = {NoHex, 0, {}};
    StartNewScenario();
    std::string error;
    ASSERT_TRUE(BuildScenarioFromSource(std::string(VD_SCENARIO_SOURCES) + "/tutorial/scenario.txt", folder.File("t.mml"), error)) << error;
    ASSERT_TRUE(CheckBuiltScenario(error)) << error;
    ASSERT_TRUE(WriteBuiltScenario(folder.File("t.sce"), error)) << error;
    const std::vector<char> again = FileBytes(folder.File("t.sce"));
    const std::vector<char> built = FileBytes(Built("Varn Crossing"));
    ASSERT_FALSE(built.empty());
    EXPECT_TRUE(again == built);
}

}  // namespace
