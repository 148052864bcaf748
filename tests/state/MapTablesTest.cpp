// Place names, the map reset, objective points, symbol sheet cells, theater options and supply
// points.
#include <gtest/gtest.h>

#include <cstring>

#include "core/ProgramState.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/MapLookups.h"
#include "state/MapReset.h"
#include "state/PlaceNames.h"
#include "state/SupplyPoints.h"
#include "state/TheaterOptions.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

class MapTablesTest : public GameTest {};

TEST_F(MapTablesTest, PlaceNamesSkipEmptyNames) {
    PlaceNameTable[3] = {4, 5, ""};
    PlaceNameTable[9] = {4, 5, "Kettering Ford"};
    PlaceNameTable[12] = {4, 5, "Second Name"};
    EXPECT_EQ(FindPlaceName(4, 5), 9);
    EXPECT_EQ(FindPlaceName(5, 4), PlaceNameCount);
    EXPECT_EQ(FindPlaceName(999, 0), PlaceNameCount);
}

TEST_F(MapTablesTest, ClearMapEmptiesTheMapAndTakesUnitsOffIt) {
    LoadMapArt({"hW~", "=.X"});
    Hex(1, 1).Entrenchment = 40;
    Hex(1, 1).GroundBits = 1;
    uint32_t a = AddUnit("type=10 at=1,1 rifles=3");
    uint32_t b = AddUnit("type=10 at=1,1 rifles=3");
    uint32_t c = AddUnit("force=1 type=10 at=2,0 rifles=3");
    PlaceNameTable[0] = {1, 1, "Marsh End"};
    UnitTable[c].X = 250;  // also a unit beyond the old map's edge, inside the new one

    AppMode = ModeScenarioEditor;
    ClearMap();
    EXPECT_EQ(MapMaxX, 299);
    EXPECT_EQ(MapMaxY, 299);
    static const HexRecord zero{};
    bool allZero = true;
    for (const HexRecord& h : MapGrid) allZero = allZero && std::memcmp(&h, &zero, sizeof h) == 0;
    EXPECT_TRUE(allZero);
    for (int16_t top : UnitHexIndex) ASSERT_EQ(top, static_cast<int16_t>(NoUnit));
    EXPECT_EQ(PlaceNameTable[0].x, NoHex);
    EXPECT_EQ(PlaceNameTable[0].name[0], 0);
    EXPECT_EQ(FindPlaceName(1, 1), PlaceNameCount);
    // No unit is left standing on a hex whose stack does not list it.
    for (uint32_t u : {a, b, c}) {
        EXPECT_EQ(UnitTable[u].X, NoHex) << u;
        EXPECT_FALSE(IsUnitOnMap(u)) << u;
        EXPECT_EQ(UnitTable[u].NextInStack, NoUnit) << u;
        EXPECT_EQ(UnitTable[u].STATUS, StatusArrivesOnTurn) << u;  // back among the reinforcements in the editors
        EXPECT_EQ(UnitTable[u].EQUIPMENT[0].NUMBER, 3u);  // the units themselves are kept
    }
    // Each can be placed again.
    EXPECT_TRUE(PushUnitOnHex(a, 5, 5));
    EXPECT_EQ(HexOccupant(5, 5), a);
}

TEST_F(MapTablesTest, ObjectivePointsOfTheTrackInUse) {
    FormationRecord& f = *Formation(1, 8);
    f.tracks[0].points[0] = {3, 3, 10};
    f.tracks[0].points[5] = {3, 3, 20};  // the last match from the end wins
    f.tracks[2].points[1] = {6, 2, 5};
    ObjectiveTrackInUse[1] = 0;
    EXPECT_EQ(FindObjectivePoint(1, 3, 3, 8), 5);
    EXPECT_EQ(FindObjectivePoint(1, 6, 2, 8), 39);  // on another track only
    ObjectiveTrackInUse[1] = 2;
    EXPECT_EQ(FindObjectivePoint(1, 6, 2, 8), 1);
    EXPECT_EQ(FindObjectivePoint(1, 3, 3, 8), 39);
    ObjectiveTrackInUse[1] = 3;  // an event may set a fourth track: nothing is read past the third
    EXPECT_EQ(FindObjectivePoint(1, 6, 2, 8), 39);
    EXPECT_EQ(FindObjectivePoint(1, 6, 2, 400), 39);
    EXPECT_EQ(FindObjectivePoint(2, 6, 2, 8), 39);
}

TEST_F(MapTablesTest, SymbolSheetCells) {
    SymbolSheetCellWidth = 10;
    SymbolSheetCellHeight = 7;
    int32_t col, row;
    SymbolSheetCell(63, 5, 6, col, row);  // index 1 + 8 = 9: row 9, column 1
    EXPECT_EQ(col, 9 * 10);
    EXPECT_EQ(row, 1 * 7);
    SymbolSheetCell(63, 0, 0, col, row);  // index 0: row 8
    EXPECT_EQ(col, 80);
    EXPECT_EQ(row, 0);
    SymbolSheetCell(12, 0, 0, col, row);  // index 11: row 1, column 3
    EXPECT_EQ(col, 10);
    EXPECT_EQ(row, 21);
    SymbolSheetCell(0, 4, 4, col, row);   // no cell: 0, 0 instead of a negative one
    EXPECT_EQ(col, 0);
    EXPECT_EQ(row, 0);
    SymbolSheetCell(-7, 4, 4, col, row);
    EXPECT_EQ(col, 0);
    EXPECT_EQ(row, 0);
    SymbolSheetCell(63, -3, -1, col, row);  // the pattern repeats on negative rows too
    EXPECT_GE(col, 0);
    EXPECT_GE(row, 0);
}

TEST_F(MapTablesTest, TheaterOptionsClear) {
    std::strcpy(TheaterOptionTable[1][15].name, "Call up the reserve");
    TheaterOptionTable[1][15].event = 12;
    TheaterOptionTable[0][0].enabled = 1;
    ClearTheaterOptions();
    for (auto& force : TheaterOptionTable)
        for (const TheaterOptionRecord& r : force) {
            EXPECT_EQ(r.name[0], 0);
            EXPECT_EQ(r.event, 999u);
            EXPECT_EQ(r.enabled, 0u);
        }
}

TEST_F(MapTablesTest, SupplyPointsOfAForce) {
    LoadMapArt({"....", "...."});
    SupplyPointList[0][40] = {2, 1, 0};
    EXPECT_TRUE(IsSupplyPointHex(2, 1));
    EXPECT_FALSE(IsSupplyPointHex(1, 2));
    EXPECT_FALSE(IsSupplyPointHex(999, 999));  // the empty slots do not match
    EXPECT_TRUE(IsForceSupplyPointHex(2, 1, 0));  // held by force 0 (owner bit 0)
    EXPECT_FALSE(IsForceSupplyPointHex(2, 1, 1));
    Hex(2, 1).GroundBits = 1;  // force 1 took the hex: in the game the point no longer counts
    EXPECT_FALSE(IsForceSupplyPointHex(2, 1, 0));
    AppMode = ModeDeploymentEditor;
    EXPECT_TRUE(IsForceSupplyPointHex(2, 1, 0));
    EXPECT_FALSE(IsForceSupplyPointHex(2, 1, 5));
}

}  // namespace
