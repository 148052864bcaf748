// Per-unit pickup hexes.
#include <gtest/gtest.h>

#include <cstdint>

#include "state/ScenarioValues.h"
#include "state/UnitMarkedHexes.h"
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

}  // namespace
