// Unit objectives by posture on small maps: a rail-repair unit on broken rail stays, a unit moving
// forward heads for the open objective, and an independent formation whose possible partners have
// no unit on the map consolidates about its own ground.
#include <gtest/gtest.h>

#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "opponent/OpponentQueries.h"
#include "opponent/OpponentState.h"
#include "opponent/UnitObjectives.h"
#include "state/Formations.h"
#include "state/HexGeometry.h"
#include "state/MapGrid.h"
#include "state/Ownership.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"
#include "tests/opponent/OpponentFixture.h"

namespace {

class UnitObjectivesTest : public ComputerForceTest {
protected:
    void SetUp() override {
        ComputerForceTest::SetUp();
        POIntelligence = 2;
    }
};

TEST_F(UnitObjectivesTest, RailRepairUnitOnBrokenRailStaysPut) {
    LoadMapArt({"##%#####", "........", "........"});
    OwnAll(0);
    CurrentUnit = AddUnit("force=0 type=93 trackgang=10 left=20 full=20 formation=0 at=2,0");
    ClearTrack(0, 0);
    SetPoint(0, 0, 0, 7, 2);
    SetHexOwner(7, 2, 1);
    const POHex h = SetUnitObjectives(15);
    EXPECT_EQ(h.x, 2);
    EXPECT_EQ(h.y, 0);
}

TEST_F(UnitObjectivesTest, MoveForwardHeadsForTheOpenObjective) {
    LoadMapArt({"............", "............", "............"});
    OwnAll(0);
    CurrentUnit = AddUnit("force=0 type=10 rifles=20 left=20 full=20 formation=0 at=1,1");
    ClearTrack(0, 0);
    SetPoint(0, 0, 0, 4, 1);
    SetPoint(0, 0, 1, 10, 1);
    SetHexOwner(10, 1, 1);  // point 0 is held, point 1 open
    const POHex h = SetUnitObjectives(15);
    EXPECT_EQ(h.x, 10);
    EXPECT_EQ(h.y, 1);
}

TEST_F(UnitObjectivesTest, ConsolidationWithoutPartnersOnTheMapKeepsToOwnGround) {
    // Formation 0 is independent; formations 1 and 2 (tracks next to its own) have units but
    // none on the map (their centre would be hex (0, 0)): no partner is taken.
    LoadMapArt({"....................", "....................", "...................."});
    OwnAll(0);
    const uint32_t unit = AddUnit("force=0 type=10 rifles=20 left=20 full=20 formation=0 at=16,1");
    AddUnit("force=0 type=10 rifles=20 formation=0 at=17,1");
    for (uint32_t f = 0; f < 3; ++f) {
        ClearTrack(0, f);
        SetPoint(0, f, 0, 12, static_cast<int32_t>(f));
        SetPoint(0, f, 1, 19, static_cast<int32_t>(f));
        if (f > 0) AddUnit("force=0 type=10 rifles=20 formation=" + std::to_string(f));
    }
    Formation(0, 0)->orders = OrdersIndependent;
    for (int32_t mode : {12, 13, 18}) {
        CurrentUnit = unit;
        POLocalPosture = mode;
        const POHex h = ChooseConsolidationObjective(mode);
        ASSERT_TRUE(IsHexOnMap(h.x, h.y)) << mode;
        EXPECT_LE(HexDistance(16, 1, h.x, h.y), POSearchRadius) << mode;
    }
}

TEST_F(UnitObjectivesTest, UnitAcrossTheRiverRegroupsOnTheFormationCentre) {
    // Three units west of the river, one far to the east: consolidating, the eastern one heads
    // back over the river to the formation's centre ((3 + 3 + 3 + 17) / 4, 1) = (6, 1).
    LoadMapArt({"..........~.........", "..........~.........", "..........~........."});
    OwnAll(0);
    for (int i = 0; i < 3; ++i) AddUnit("force=0 type=10 rifles=20 left=60 full=60 formation=0 at=3,1");
    CurrentUnit = AddUnit("force=0 type=10 rifles=20 left=60 full=60 formation=0 at=17,1");
    ClearTrack(0, 0);
    SetPoint(0, 0, 0, 12, 1);
    POLocalPosture = 12;
    const POHex h = ChooseConsolidationObjective(12);
    EXPECT_EQ(h.x, 6);
    EXPECT_EQ(h.y, 1);
}

}  // namespace
