// The editors' repair pass over unit positions: hex tops standing elsewhere, units no hex lists,
// and a ring of stack links between units standing elsewhere, which must end.
#include <gtest/gtest.h>

#include "core/ProgramState.h"
#include "core/StartupSwitches.h"
#include "services/headless/Headless.h"
#include "engine/editing/LocationFixes.h"
#include "state/MapGrid.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

class LocationFixesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({".....", ".....", "....."});
        AppMode = ModeForceEditor;
    }
    void TearDown() override {
        UberdudeSwitch = 0;
        GameTest::TearDown();
    }
    static void SetTop(int32_t x, int32_t y, uint32_t unit) {
        UnitHexIndex[x * MapGridSize + y] = static_cast<int16_t>(unit);
    }
};

TEST_F(LocationFixesTest, AUnitOnAHexListingNoTopIsTakenOffTheMapAndCountedOnce) {
    uint32_t u = AddUnit("at=2,1 rifles=5 status=8");
    SetTop(2, 1, NoUnit);
    EXPECT_EQ(ReportLocationFixes(), 1);
    EXPECT_EQ(UnitTable[u].X, 999);
    EXPECT_EQ(UnitTable[u].STATUS, 0u);
    EXPECT_EQ(UnitTable[u].NextInStack, NoUnit);
    EXPECT_EQ(Headless().calls["RedrawMapAndPresent"], 1);
    // Nothing left to fix: no count, no redraw.
    EXPECT_EQ(ReportLocationFixes(), 0);
    EXPECT_EQ(Headless().calls["RedrawMapAndPresent"], 1);
}

TEST_F(LocationFixesTest, AHexWhoseTopStandsElsewhereTakesTheNextUnitWhenItHasEquipmentElseEmpties) {
    uint32_t below = AddUnit("at=1,1 rifles=5");
    uint32_t top = AddUnit("at=1,1 rifles=5");
    UnitTable[top].X = 3;  // the top claims another hex
    uint32_t lone = AddUnit("at=4,2 rifles=5");
    uint32_t emptyBelow = AddUnit("id=20 rifles=0");
    UnitTable[lone].NextInStack = emptyBelow;
    UnitTable[lone].Y = 0;
    UberdudeSwitch = 1;
    EXPECT_EQ(ReportLocationFixes(), 2);
    EXPECT_EQ(HexTopUnit(1, 1), below);
    EXPECT_EQ(UnitTable[top].X, 999);
    EXPECT_EQ(UnitTable[top].STATUS, 0u);
    EXPECT_EQ(HexTopUnit(4, 2), NoUnit);
    EXPECT_EQ(UnitTable[lone].X, 999);
    ASSERT_EQ(Headless().messageBoxes.size(), 1u);
    EXPECT_EQ(Headless().messageBoxes[0].title, "NOTIFICATION");
    EXPECT_EQ(Headless().messageBoxes[0].text, "Corrected location|ambiguities:|2 unit(s).");
}

TEST_F(LocationFixesTest, OnlyTheForceAndDeploymentEditorsRunThePass) {
    uint32_t u = AddUnit("at=0,0 rifles=5");
    SetTop(0, 0, NoUnit);
    for (int mode : {ModeGame, ModeScenarioEditor, ModeEntryScreen, ModePlayback}) {
        AppMode = mode;
        EXPECT_EQ(ReportLocationFixes(), 0) << mode;
        EXPECT_EQ(UnitTable[u].X, 0) << mode;
    }
    AppMode = ModeDeploymentEditor;
    EXPECT_EQ(ReportLocationFixes(), 1);
}

TEST_F(LocationFixesTest, AUnitBelowTheTopIsKeptAndAnOrphanedChainIsCut) {
    uint32_t bottom = AddUnit("at=2,2 rifles=5");
    uint32_t top = AddUnit("at=2,2 rifles=5");
    EXPECT_FALSE(FixUnitLocation(bottom));
    EXPECT_FALSE(FixUnitLocation(top));
    // The top no longer links to the bottom unit, and nothing else does.
    UnitTable[top].NextInStack = NoUnit;
    EXPECT_TRUE(FixUnitLocation(bottom));
    EXPECT_EQ(UnitTable[bottom].X, 999);
    // Units off the map or without equipment are never looked at.
    EXPECT_FALSE(FixUnitLocation(bottom));
    EXPECT_FALSE(FixUnitLocation(NoUnit));
}

TEST_F(LocationFixesTest, AStackLinkRingOfUnitsStandingElsewhereEnds) {
    // Two units that claim other hexes, each linking to the other, top a hex: each replacement
    // brings back the other one. The hex is emptied after its ninth replacement.
    uint32_t a = AddUnit("id=5 rifles=5");
    uint32_t b = AddUnit("id=6 rifles=5");
    UnitTable[a].NextInStack = b;
    UnitTable[b].NextInStack = a;
    UnitTable[a].X = 0, UnitTable[a].Y = 0;
    UnitTable[b].X = 0, UnitTable[b].Y = 1;
    SetTop(3, 2, a);
    const int fixed = ReportLocationFixes();
    EXPECT_EQ(HexTopUnit(3, 2), NoUnit);
    EXPECT_EQ(fixed, MaxTopReplacementsPerHex);
    EXPECT_EQ(UnitTable[a].X, 999);
    EXPECT_EQ(UnitTable[b].X, 999);
}

TEST_F(LocationFixesTest, AChainLongerThanNineIsReportedUnchanged) {
    // Eleven units claiming (1,0), linked one below the other from the hex's top.
    uint32_t units[11];
    for (uint32_t& u : units) u = AddUnit("rifles=5");
    for (int i = 0; i < 11; ++i) {
        UnitTable[units[i]].X = 1;
        UnitTable[units[i]].Y = 0;
        UnitTable[units[i]].NextInStack = i + 1 < 11 ? units[i + 1] : NoUnit;
    }
    SetTop(1, 0, units[0]);
    EXPECT_FALSE(FixUnitLocation(units[9]));  // nine steps up reach the top
    EXPECT_TRUE(FixUnitLocation(units[10]));
    EXPECT_EQ(UnitTable[units[10]].X, 1);
}

}  // namespace
