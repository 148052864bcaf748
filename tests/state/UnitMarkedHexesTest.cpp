// Per-unit pickup hexes and the put-back that reads them.
#include <gtest/gtest.h>

#include <cstdint>

#include "services/MapView.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitMarkedHexes.h"
#include "state/UnitPlacement.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

class UnitMarkedHexesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({"........", "........", "........", "........"});
    }
};

TEST_F(UnitMarkedHexesTest, EachUnitKeepsItsOwnHexAndTheGlobalNamesTheLastSet) {
    SetUnitMarkedHex(3, 1, 2);
    SetUnitMarkedHex(7, 5, 0);
    EXPECT_EQ(MarkedHexOfUnit(3).x, 1);
    EXPECT_EQ(MarkedHexOfUnit(3).y, 2);
    EXPECT_EQ(MarkedHexOfUnit(7).x, 5);
    EXPECT_EQ(MarkedHexX, 5);
    EXPECT_EQ(MarkedHexY, 0);
    // A unit with no entry of its own (lifted before a load) falls back on the last one.
    EXPECT_EQ(MarkedHexOfUnit(9).x, 5);
    EXPECT_EQ(MarkedHexOfUnit(NoUnit).x, 5) << "no unit: the last marked hex";
    // Setting an invalid unit moves only the last marked hex.
    SetUnitMarkedHex(NoUnit, 4, 3);
    EXPECT_EQ(MarkedHexOfUnit(3).x, 1);
    EXPECT_EQ(MarkedHexX, 4);

    ClearUnitMarkedHexes();
    EXPECT_EQ(MarkedHexOfUnit(3).x, 4) << "forgotten: the last marked hex stays";
    EXPECT_EQ(MarkedHexOfUnit(3).y, 3);
    EXPECT_EQ(MarkedHexOfUnit(7).x, 4);
}

TEST_F(UnitMarkedHexesTest, AnEntryOffTheMapCountsAsNone) {
    SetUnitMarkedHex(3, 1, 2);
    SetUnitMarkedHex(3, NoHex, NoHex);
    SetUnitMarkedHex(5, 6, 1);
    EXPECT_EQ(MarkedHexOfUnit(3).x, 6);
    EXPECT_EQ(MarkedHexOfUnit(3).y, 1);
}

TEST_F(UnitMarkedHexesTest, PutBackGoesToTheUnitsOwnPickupHexNotTheLastMarked) {
    const uint32_t a = AddUnit("force=0 type=10 rifles=10 at=6,3 status=26");
    const uint32_t b = AddUnit("force=0 type=10 rifles=10 at=7,3 status=26");
    SetUnitMarkedHex(a, 1, 1);
    SetUnitMarkedHex(b, 2, 2);  // lifted later: the last marked hex is b's
    RefreshTargetMarkerHex(a, false);
    EXPECT_EQ(UnitTable[a].X, 1);
    EXPECT_EQ(UnitTable[a].Y, 1);
    EXPECT_EQ(HexOccupant(1, 1), a);
    EXPECT_EQ(HexOccupant(6, 3), NoUnit);
    RefreshTargetMarkerHex(b, true);
    EXPECT_EQ(UnitTable[b].X, 2);
    EXPECT_EQ(UnitTable[b].Y, 2);
    EXPECT_EQ(HighlightHex().x, 2) << "a human plays force 0: the highlight follows";
    EXPECT_EQ(HighlightHex().y, 2);
}

TEST_F(UnitMarkedHexesTest, PutBackOnAHexOffTheMapLeavesTheUnitWhereItIs) {
    const uint32_t a = AddUnit("force=0 type=10 rifles=10 at=6,3 status=26");
    PutUnitBackOnHex(a, {NoHex, NoHex}, true);
    EXPECT_EQ(UnitTable[a].X, 6);
    EXPECT_EQ(HexOccupant(6, 3), a);
    RefreshTargetMarkerHex(a, true);  // no entry and no marked hex at all
    EXPECT_EQ(UnitTable[a].X, 6);
}

}  // namespace
