// A failed lift put back on the unit's own pickup hex, and the map's highlight that follows it.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/ProgramState.h"
#include "core/StartupSwitches.h"
#include "engine/combat/UnitPutBack.h"
#include "services/MapView.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitMarkedHexes.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

class UnitPutBackTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({"........", "........", "........", "........"});
    }
};

TEST_F(UnitPutBackTest, PutBackGoesToTheUnitsOwnPickupHexNotTheLastMarked) {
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

TEST_F(UnitPutBackTest, PutBackOnAHexOffTheMapLeavesTheUnitWhereItIs) {
    const uint32_t a = AddUnit("force=0 type=10 rifles=10 at=6,3 status=26");
    PutUnitBackOnHex(a, {NoHex, NoHex}, true);
    EXPECT_EQ(UnitTable[a].X, 6);
    EXPECT_EQ(HexOccupant(6, 3), a);
    RefreshTargetMarkerHex(a, true);  // no entry and no marked hex at all
    EXPECT_EQ(UnitTable[a].X, 6);
}

TEST_F(UnitPutBackTest, AFailedLiftReturnsToTheMarkedHex) {
    uint32_t u = AddUnit("force=0 type=10 at=3,3 rifles=5");
    RefreshTargetMarkerHex(u, true);  // no marked hex: nothing
    EXPECT_EQ(UnitTable[u].X, 3);
    MarkedHexX = 1;
    MarkedHexY = 2;
    RefreshTargetMarkerHex(u, true);
    EXPECT_EQ(HexTopUnit(1, 2), u);
    EXPECT_EQ(HighlightHex().x, 1);
    EXPECT_EQ(HighlightHex().y, 2);
    // The computer plays this force: no highlight moves.
    SetHighlightHex(999, 999);
    ComputerPlayerSetting = 0;
    RefreshTargetMarkerHex(u, true);
    EXPECT_EQ(HighlightHex().x, 999);
}

}  // namespace
