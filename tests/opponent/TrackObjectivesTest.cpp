// Objectives from the route and the track: the route checks, the rail objective's intelligence
// gate, trials that leave no trace on the unit's record, the helicopter base's ring cap, and the
// choice of the formation an independent unit supports.
#include <gtest/gtest.h>

#include <cstring>

#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "opponent/OpponentQueries.h"
#include "opponent/OpponentState.h"
#include "opponent/RiverCrossings.h"
#include "opponent/TrackObjectives.h"
#include "state/Formations.h"
#include "state/HexGeometry.h"
#include "state/MapGrid.h"
#include "state/Ownership.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"
#include "tests/opponent/OpponentFixture.h"

namespace {

class TrackObjectivesTest : public ComputerForceTest {
protected:
    void SetUp() override {
        ComputerForceTest::SetUp();
        POIntelligence = 2;
    }
};

TEST_F(TrackObjectivesTest, ObjectiveStaysWhileTheRouteLeadsThereAndFailsAcrossTheSea) {
    LoadMapArt({"..................WWW...", "..................WWW...", "..................WWW..."});
    OwnAll(0);
    CurrentUnit = AddUnit("force=0 type=10 rifles=20 left=8 full=8 formation=0 at=0,1");
    POHex near{2, 1, 0};
    EXPECT_TRUE(CheckObjectivePath(near));
    EXPECT_EQ(near.x, 2);
    EXPECT_EQ(near.y, 1);
    // Beyond this turn's movement but on a route over own ground: the objective stands.
    POHex far{17, 1, 0};
    EXPECT_TRUE(CheckObjectivePath(far));
    EXPECT_EQ(far.x, 17);
    EXPECT_EQ(far.y, 1);
    // Across the water no route leads: no objective.
    POHex island{22, 1, 0};
    EXPECT_FALSE(CheckObjectivePath(island));
}

TEST_F(TrackObjectivesTest, RailObjectiveNeedsSomeIntelligence) {
    LoadMapArt({"#####################"});
    OwnAll(0);
    CurrentUnit = AddUnit("force=0 type=10 rifles=20 left=8 full=8 formation=0 at=0,0");
    ClearTrack(0, 0);
    SetPoint(0, 0, 0, 10, 0);
    SetPoint(0, 0, 1, 20, 0);
    POIntelligence = 0;
    EXPECT_EQ(TrackObjectiveWithPathCheck(1).x, NoHex);
    // Bit 2 is a separate flag, not a level.
    POIntelligence = 4;
    EXPECT_EQ(TrackObjectiveWithPathCheck(1).x, NoHex);
}

TEST_F(TrackObjectivesTest, TrialsLeaveTheUnitRecordAsItWas) {
    LoadMapArt({"..........", "..........", "..........", ".........."});
    OwnAll(0);
    const uint32_t unit = AddUnit("force=0 type=10 rifles=20 left=7 full=9 formation=0 at=1,1");
    CurrentUnit = unit;
    ClearTrack(0, 0);
    SetPoint(0, 0, 0, 8, 2);
    SetHexOwner(8, 2, 1);
    UnitRecord before;
    std::memcpy(&before, &UnitTable[unit], sizeof before);
    WouldAirLandingMove(unit);
    WouldAirmobileMove(unit);
    TrackObjectiveWithPathCheck(0);
    EXPECT_EQ(std::memcmp(&before, &UnitTable[unit], sizeof before), 0);
    EXPECT_EQ(CurrentUnit, unit);
}

TEST_F(TrackObjectivesTest, HelicopterBaseRingsStopAtTheMapsExtent) {
    LoadMapArt({"........", "........", "........", "........"});
    OwnAll(0);
    // Movement left far beyond the map: the search ends, and with no enemy finds no base.
    CurrentUnit = AddUnit("force=0 type=108 rifles=5 left=2000000000 full=2000000000 formation=0 at=2,2");
    EXPECT_EQ(FindHelicopterBase().x, NoHex);
    // Not a helicopter: nothing.
    CurrentUnit = AddUnit("force=0 type=10 rifles=5 left=20 full=20 formation=0 at=3,2");
    EXPECT_EQ(FindHelicopterBase().x, NoHex);
}

TEST_F(TrackObjectivesTest, FullyHeldTrackLandsOnlyOnAnAirfieldSixHexesAway) {
    LoadMapArt({"....................", "....................", "...................."});
    OwnAll(0);
    const uint32_t unit = AddUnit("force=0 type=10 rifles=20 left=60 full=60 formation=0 at=1,1");
    CurrentUnit = unit;
    const struct {
        int32_t x;
        bool airfield;
        int32_t expectX;
    } cases[] = {
        {9, true, 9},    // 8 hexes away with an airfield: the landing hex
        {5, true, 1},    // 4 hexes away: too near, the unit's own hex
        {9, false, 1},   // no airfield: the unit's own hex
    };
    for (const auto& c : cases) {
        ClearTrack(0, 0);
        SetPoint(0, 0, 0, 0, 1);
        SetPoint(0, 0, 1, c.x, 1);
        for (int32_t x = 0; x <= MapMaxX; ++x) Hex(x, 1).HexFlags &= static_cast<uint8_t>(~HexAirfield);
        if (c.airfield) Hex(c.x, 1).HexFlags |= HexAirfield;
        const POHex h = AirLandingObjective(unit);
        EXPECT_EQ(h.x, c.expectX) << c.x << " " << c.airfield;
        EXPECT_EQ(h.y, 1);
    }
}

TEST_F(TrackObjectivesTest, NearestUndefendedEnemyHexSkipsHexesNextToTheEnemy) {
    LoadMapArt({"............", "............", "............"});
    OwnAll(0);
    CurrentUnit = AddUnit("force=0 type=10 rifles=20 left=60 full=60 formation=0 at=0,1");
    AddUnit("force=1 type=10 rifles=20 at=9,1");
    for (int32_t x : {5, 6, 8, 9}) SetHexOwner(x, 1, 1);
    POHex h = NearestUndefendedEnemyHex(7, 1);
    // (8, 1) is nearest but next to the enemy; (6, 1) is the nearest undefended one.
    EXPECT_EQ(h.x, 6);
    EXPECT_EQ(h.y, 1);
    EXPECT_EQ(h.value, 1);
    // Nothing enemy-owned within the radius: none.
    POSearchRadius = 1;
    EXPECT_EQ(NearestUndefendedEnemyHex(2, 1).x, NoHex);
}

class SupportChoiceTest : public TrackObjectivesTest {
protected:
    // The independent formation 0 runs along row 1. Formations 2 and 3 run one row off (path
    // similarity 2 each); formation 1 runs far away along row 9 (similarity well over twice 2).
    void SetUp() override {
        TrackObjectivesTest::SetUp();
        LoadMapArt({"..........", "..........", "..........", "..........", "..........",
                    "..........", "..........", "..........", "..........", ".........."});
        OwnAll(0);
        const int32_t rows[4] = {1, 9, 2, 0};
        for (uint32_t f = 0; f < 4; ++f) {
            ClearTrack(0, f);
            SetPoint(0, f, 0, 0, rows[f]);
            SetPoint(0, f, 1, 9, rows[f]);
            AddUnit("force=0 type=10 rifles=20 formation=" + std::to_string(f) + " at=5," + std::to_string(rows[f]));
        }
        Formation(0, 0)->orders = OrdersIndependent;
    }
};

TEST_F(SupportChoiceTest, FarFormationDropsOutAndTheUnitIndexPicksAmongTheRest) {
    ASSERT_LT(2 * TrackPathSimilarity(2), TrackPathSimilarity(1));
    // Formations 2 and 3 remain, in index order; unit index mod 3, mod 2, picks one.
    const struct {
        uint32_t unit;
        uint32_t formation;
    } cases[] = {{3, 2}, {4, 3}, {5, 2}, {6, 2}};
    for (const auto& c : cases) {
        CurrentUnit = c.unit;
        EXPECT_EQ(AssignSupport(), c.formation) << "unit " << c.unit;
    }
}

TEST_F(SupportChoiceTest, OneCandidateKeepsTheUnitsOwnFormation) {
    // Formation 3 gives up its units and formation 1 stays far off: one candidate left.
    for (uint32_t& u : Formation(0, 3)->units) u = NoUnit;
    CurrentUnit = 3;
    EXPECT_EQ(AssignSupport(), 0u);
    SelectedFormation = NoFormation;
    EXPECT_EQ(AssignSupport(), NoFormation);
}

}  // namespace
