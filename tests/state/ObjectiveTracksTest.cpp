// Objective tracks: points at the ends of a track, gaps and their closing, insertion, the objective
// values and the units sent to an objective.
#include <gtest/gtest.h>

#include <cstddef>

#include "services/headless/Headless.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/ObjectiveTracks.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

// Exercises the objective tracks that each formation record carries, on a small map where columns
// 0 to 5 and rows 0 to 2 are in range. The tests write points straight into a chosen track through
// Point, then call the track functions, most of which work on the track that ObjectiveTrackInUse
// selects for the force. That index is 0 until a test changes it, so points written to track 1 or
// 2 stand for tracks not in use.
class ObjectiveTracksTest : public GameTest {
protected:
    void SetUp() override {
        // The base set-up runs first, so the map loaded next is the one the tests see.
        GameTest::SetUp();
        LoadMapArt({"......", "......", "......"});
    }
    // Returns a reference into the live record, so assigning to it edits the track. The track
    // index is explicit and ObjectiveTrackInUse is not consulted; force and formation must name an
    // existing record.
    static ObjectivePoint& Point(int force, uint32_t formation, int track, int i) {
        return Formation(force, formation)->tracks[track].points[i];
    }
};

TEST_F(ObjectiveTracksTest, PointsLieInsideTheFormationRecord) {
    // Byte 176 + track x 468 + point x 12, as the files carry them.
    EXPECT_EQ(offsetof(FormationRecord, tracks) + 2 * sizeof(ObjectiveTrack) + 38 * sizeof(ObjectivePoint),
              176u + 2 * 468 + 38 * 12);
    EXPECT_EQ(offsetof(ObjectivePoint, value), 8u);
}

TEST_F(ObjectiveTracksTest, PointsAtTheEndsOfTheTrack) {
    EXPECT_EQ(FirstEmptyObjectivePoint(0, 1), 0);
    EXPECT_EQ(LastObjectivePoint(0, 1), ObjectivePointCount);  // none on the map
    EXPECT_TRUE(TrackHasRoom(0, 1));
    Point(0, 1, 0, 0) = {2, 1, 5};
    EXPECT_EQ(FirstEmptyObjectivePoint(0, 1), 1);
    EXPECT_EQ(LastObjectivePoint(0, 1), 0);
    // Slots 1 to 37 are still empty, yet there is no room: the last slot decides, since an
    // insertion moves later points up by one.
    Point(0, 1, 0, 38) = {5, 2, 0};
    EXPECT_FALSE(TrackHasRoom(0, 1));
    EXPECT_EQ(LastObjectivePoint(0, 1), 38);
    Point(0, 1, 0, 38) = {200, 2, 0};  // beyond the map's columns: not on the map
    EXPECT_EQ(LastObjectivePoint(0, 1), 0);
    // The remainders keep all 39 points on the map, so the search for an empty one runs off the
    // end and returns the count.
    for (int i = 0; i < ObjectivePointCount; ++i) Point(0, 1, 0, i) = {i % 6, i % 3, 0};
    EXPECT_EQ(FirstEmptyObjectivePoint(0, 1), ObjectivePointCount);
    EXPECT_EQ(LastObjectivePoint(0, 1), 38);
    // The track in use decides; a fourth track (set by events) reads as none.
    ObjectiveTrackInUse[0] = 1;
    EXPECT_EQ(FirstEmptyObjectivePoint(0, 1), 0);
    ObjectiveTrackInUse[0] = 3;
    EXPECT_EQ(FirstEmptyObjectivePoint(0, 1), ObjectivePointCount);
    EXPECT_EQ(LastObjectivePoint(0, 1), ObjectivePointCount);
    EXPECT_FALSE(TrackHasRoom(0, 1));
    EXPECT_EQ(TrackInUse(0, 1), nullptr);
    InsertObjectivePoint(0, 1, 0);  // nothing to write into
    EXPECT_EQ(FirstEmptyObjectivePoint(2, 0), ObjectivePointCount);
}

TEST_F(ObjectiveTracksTest, CompactingClosesEveryGap) {
    ObjectivePoint a{1, 1, 3}, b{2, 1, 4}, c{3, 1, 5};
    Point(0, 4, 2, 0) = a;
    Point(0, 4, 2, 2) = b;
    Point(0, 4, 2, 4) = c;
    EXPECT_EQ(HasTrackGap(0, 4), 1);  // in a track other than the one in use
    // The formation comes first here and the force second, the reverse of the other calls. Points
    // 0, 2 and 4 move to 0, 1 and 2 in their old order, and the freed slots get x 999 and value 0.
    CompactObjectiveTracks(4, 0);
    EXPECT_EQ(Point(0, 4, 2, 0).x, 1);
    EXPECT_EQ(Point(0, 4, 2, 1).x, 2);
    EXPECT_EQ(Point(0, 4, 2, 2).x, 3);
    EXPECT_EQ(Point(0, 4, 2, 2).value, 5);
    EXPECT_EQ(Point(0, 4, 2, 3).x, 999);
    EXPECT_EQ(Point(0, 4, 2, 3).value, 0);
    EXPECT_EQ(Point(0, 4, 2, 4).x, 999);
    EXPECT_EQ(HasTrackGap(0, 4), 0);
    // The only point sits in the last slot of a high formation of force 1, so the pass over
    // everything has to reach both ends.
    Point(1, 399, 0, 38) = a;
    CompactAllObjectiveTracks();
    EXPECT_EQ(Point(1, 399, 0, 0).x, 1);
}

TEST_F(ObjectiveTracksTest, InsertOpensAPointUnlessTheTrackIsFull) {
    for (int i = 0; i < 3; ++i) Point(0, 0, 0, i) = {i, 0, 10 + i};
    // Values 10, 11, 12 become 10, an empty point, 11, 12.
    InsertObjectivePoint(0, 0, 1);
    EXPECT_EQ(Point(0, 0, 0, 0).x, 0);
    EXPECT_EQ(Point(0, 0, 0, 1).x, 999);
    EXPECT_EQ(Point(0, 0, 0, 1).value, 0);
    EXPECT_EQ(Point(0, 0, 0, 2).value, 11);
    EXPECT_EQ(Point(0, 0, 0, 3).value, 12);
    // Each value equals its index, so a shift of even one slot would show.
    for (int i = 0; i < ObjectivePointCount; ++i) Point(0, 0, 0, i) = {i % 6, 1, i};
    InsertObjectivePoint(0, 0, 5);  // full: nothing changes
    for (int i = 0; i < ObjectivePointCount; ++i) EXPECT_EQ(Point(0, 0, 0, i).value, i);
    InsertObjectivePoint(0, 0, 39);
}

TEST_F(ObjectiveTracksTest, ObjectiveValuesGoToTheHexAndEveryTrackInUse) {
    Point(0, 3, 0, 4) = {2, 1, 7};
    Point(1, 8, 0, 0) = {2, 1, 7};
    Point(0, 9, 1, 0) = {4, 2, 7};  // a track not in use: no objective there
    Hex(2, 1).VictoryPoints = 7;
    const struct {
        int32_t x, y;
        bool objective;
    } places[] = {{2, 1, true}, {4, 2, false}, {0, 0, false}, {999, 1, false}};
    for (const auto& p : places) EXPECT_EQ(HasObjectiveAt(p.x, p.y), p.objective) << p.x << "," << p.y;
    const struct {
        int32_t value, stored;
    } values[] = {{42, 42}, {-5, 0}, {150, 99}, {0, 0}};
    // Values are held between 0 and 99, in the hex and in the points alike. The rows run in
    // sequence: after -5 has stored 0, 150 must still reach the same points, so a zero value does
    // not detach them.
    for (const auto& v : values) {
        SetObjectiveValue(2, 1, v.value);
        EXPECT_EQ(Hex(2, 1).VictoryPoints, v.stored) << v.value;
        EXPECT_EQ(Point(0, 3, 0, 4).value, v.stored) << v.value;
        EXPECT_EQ(Point(1, 8, 0, 0).value, v.stored) << v.value;
        EXPECT_EQ(Point(0, 9, 1, 0).value, 7) << "a track not in use keeps its value";
    }
    SetObjectiveValue(999, 1, 5);  // off the map: nothing, and no write outside the grid
    EXPECT_TRUE(Headless().messageBoxes.empty());
    EXPECT_TRUE(Headless().entryPrompts.empty());
}

TEST_F(ObjectiveTracksTest, OffMapUnitsAreSentToTheObjective) {
    uint32_t waiting = AddUnit("rifles=1 formation=2 status=0");
    uint32_t later = AddUnit("rifles=1 formation=2 status=1");
    uint32_t placed = AddUnit("rifles=1 formation=2 at=1,1");
    // Only the unit with status 0 gets the destination; the one with status 1 is passed over
    // although it belongs to the same formation and was given no hex.
    SendOffMapUnitsToObjective(0, 2, 4, 2);
    EXPECT_EQ(UnitTable[waiting].GOINGTOX, 4);
    EXPECT_EQ(UnitTable[waiting].GOINGTOY, 2);
    EXPECT_EQ(UnitTable[waiting].STATUS, StatusArrivesOnTurn);
    EXPECT_EQ(UnitTable[waiting].ENTRY, 0u);
    EXPECT_EQ(UnitTable[later].GOINGTOX, 999);
    EXPECT_EQ(UnitTable[placed].GOINGTOX, 999);
}

}  // namespace
