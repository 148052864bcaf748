// The one-level undo: a move-like change is undone byte for byte, a spent or discarded snapshot
// is refused, and the undo is recorded for playback.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/StartupSwitches.h"
#include "engine/editing/UndoCommands.h"
#include "services/headless/Headless.h"
#include "state/EventTable.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/PlaybackLog.h"
#include "state/ReplacementPool.h"
#include "state/ScenarioValues.h"
#include "state/SupplyPoints.h"
#include "state/UndoSnapshot.h"
#include "state/UnitLoad.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

// Exercises the single undo level: SaveUndoSnapshot stores the game state and sets
// UndoSnapshotValid, and UndoLastAction puts the state back and spends the snapshot. Its argument
// chooses between an undo that is announced and recorded for playback and a silent restore; both
// are refused when the flag is 0. The tests save, change the state, often through MoveLikeChange,
// then undo and compare. Image copies a whole table as raw bytes for that comparison, so it must
// be given the table itself, since a pointer would yield only the bytes of the pointer.
template <typename T>
std::vector<uint8_t> Image(const T& table) {
    std::vector<uint8_t> bytes(sizeof table);
    std::memcpy(bytes.data(), &table, sizeof table);
    return bytes;
}

class UndoCommandsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({"......", "......", "......"});
        // Added before the mover, so the mover lies above it; the undo therefore has a stack order
        // to restore and not only a position.
        AddUnit("type=10 at=1,1 rifles=4");
        mover = AddUnit("type=10 at=1,1 rifles=10 left=9 full=9");  // on top
        AddUnit("force=1 type=10 at=4,1 rifles=7");
        CurrentUnit = mover;
        SelectedFormation = 3;
    }
    // What a move of the top unit from (1, 1) to (2, 1) changes, and a few other tables besides.
    void MoveLikeChange() {
        // The unit leaves its old stack before it is pushed on the new one, so that it is never
        // linked into two hexes at once.
        RemoveUnitFromMap(mover);
        PushUnitOnHex(mover, 2, 1);
        UnitTable[mover].MovementLeft = 2;
        UnitTable[mover].STATUS = StatusMoving;
        Hex(2, 1).GroundBits |= 1;
        Hex(2, 1).ChangeBits |= 1;
        FormationTable[3].units[0] = mover;
        ForceRecords[1].supplyLevel = 40;
        EventTable[17].state = 5;
        SupplyPointList[0][0] = {2, 1, 0};
        ReplacementPool[5].losses = 3;
        NuclearUsed[1] = 1;
        NuclearCounter[0].available = 2;
        SeaTransportCapacity[1].available = 11;
        ScenarioEnded = 1;
        // The selection and the highlight are changed too, because the undo must bring them back
        // along with the tables.
        CurrentUnit = 4000;
        SelectedFormation = 9;
        SetHighlightHex(5, 2);
    }
    // The starting value is replaced in SetUp by the index that AddUnit returns.
    uint32_t mover = 4000;
};

TEST_F(UndoCommandsTest, UndoRestoresTheTablesByteForByte) {
    // Set before the snapshot to values that MoveLikeChange alters: the counter goes from 3 to 2
    // and the sea transport from 20 to 11, so a restore that skipped them would show.
    NuclearCounter[0] = {3, 3};
    SeaTransportCapacity[1] = {50, 20, 20};
    SetHighlightHex(1, 1);
    auto map = Image(MapGrid);
    auto units = Image(UnitTable);
    auto index = Image(UnitHexIndex);
    auto formations = Image(FormationTable);
    auto forces = Image(ForceRecords);
    auto events = Image(EventTable);
    auto supply = Image(SupplyPointList);
    auto pool = Image(ReplacementPool);

    SaveUndoSnapshot();
    EXPECT_EQ(UndoSnapshotValid, 1);
    MoveLikeChange();
    // Guards the comparisons below: if the change had left the units as they were, finding them
    // equal after the undo would prove nothing.
    ASSERT_NE(Image(UnitTable), units);
    ASSERT_TRUE(UndoLastAction(true));

    EXPECT_TRUE(Image(MapGrid) == map);
    EXPECT_TRUE(Image(UnitTable) == units);
    EXPECT_TRUE(Image(UnitHexIndex) == index);
    EXPECT_TRUE(Image(FormationTable) == formations);
    EXPECT_TRUE(Image(ForceRecords) == forces);
    EXPECT_TRUE(Image(EventTable) == events);
    EXPECT_TRUE(Image(SupplyPointList) == supply);
    EXPECT_TRUE(Image(ReplacementPool) == pool);
    EXPECT_EQ(NuclearUsed[1], 0);
    EXPECT_EQ(NuclearCounter[0].available, 3);
    EXPECT_EQ(SeaTransportCapacity[1].available, 20);
    EXPECT_EQ(ScenarioEnded, 0);
    EXPECT_EQ(CurrentUnit, mover);
    EXPECT_EQ(SelectedFormation, 3u);
    EXPECT_EQ(HighlightHex().x, 1);
    EXPECT_EQ(HighlightHex().y, 1);
    // A successful undo uses up its snapshot.
    EXPECT_EQ(UndoSnapshotValid, 0);
    // Positions and the stack index agree again: the mover is back on top of (1, 1).
    EXPECT_EQ(HexOccupant(1, 1), mover);
    EXPECT_EQ(HexOccupant(2, 1), NoUnit);
    EXPECT_EQ(Headless().helpLines.front(), "Undoing last action. Please Wait");
    EXPECT_EQ(Headless().helpLines.back(), "Last action has been undone.");
    EXPECT_EQ(Headless().calls["RedrawMapView"], 1);
}

TEST_F(UndoCommandsTest, UndoBringsBackAMovedReentryPoint) {
    ReentryPoints[0] = {4, 5, 0};
    SaveUndoSnapshot();
    ReentryPoints[0] = {999, 999, 0};
    // Goes through the silent form, which must restore the reentry points as well.
    ASSERT_TRUE(UndoLastAction(false));
    EXPECT_EQ(ReentryPoints[0].x, 4);
    EXPECT_EQ(ReentryPoints[0].y, 5);
}

TEST_F(UndoCommandsTest, ASecondUndoIsRefused) {
    SaveUndoSnapshot();
    MoveLikeChange();
    ASSERT_TRUE(UndoLastAction(true));
    // A change made after the first undo. If the refused call still copied the old snapshot back,
    // this 1 would be lost.
    UnitTable[mover].MovementLeft = 1;
    EXPECT_FALSE(UndoLastAction(true));
    EXPECT_EQ(Headless().helpLines.back(), "Can not undo last action.");
    EXPECT_EQ(UnitTable[mover].MovementLeft, 1);
}

TEST_F(UndoCommandsTest, TheSilentRestoreAlsoNeedsAValidSnapshot) {
    // Leaving the playback screen restores silently; a discarded snapshot must not bring back an
    // older state (the hand-over and a loaded game clear the flag).
    SaveUndoSnapshot();
    MoveLikeChange();
    // Clears only the flag and leaves the stored copy alone, so the refusal must come from the
    // flag.
    UndoSnapshotValid = 0;
    EXPECT_FALSE(UndoLastAction(false));
    EXPECT_EQ(UnitTable[mover].X, 2);
    EXPECT_TRUE(Headless().helpLines.empty());
    // A valid one is restored without a word and without a playback record.
    SaveUndoSnapshot();
    // The new snapshot was taken after the move-like change, so it holds 2 movement points; the
    // restore must return to that 2, not to the value from SetUp.
    UnitTable[mover].MovementLeft = 0;
    // Switches recording on, so that the event count of 0 below is due to the silent form and not
    // to a game that records nothing.
    GameTypeLetter = 'y';
    EXPECT_TRUE(UndoLastAction(false));
    EXPECT_EQ(UnitTable[mover].MovementLeft, 2);
    EXPECT_TRUE(Headless().helpLines.empty());
    EXPECT_EQ(PlaybackEventCount, 0u);
}

TEST_F(UndoCommandsTest, UndoRewindsThePlaybackLogAndRecordsItself) {
    GameTypeLetter = 'y';  // a PBEM game is recorded
    RecordPlaybackEvent(1, mover, 0, 1, 1, 0, 2, 1, 0, NoUnit);
    // Taken with one event in the log. The two recorded afterwards are dropped by the undo, which
    // goes back to a count of 1 and then adds its own record at index 1, making 2.
    SaveUndoSnapshot();
    RecordPlaybackEvent(1, mover, 0, 2, 1, 0, 3, 1, 0, NoUnit);
    RecordPlaybackEvent(3, mover, 0, 3, 1, 0, NoHex, NoHex, 0, NoUnit);
    ASSERT_EQ(PlaybackEventCount, 3u);
    ASSERT_TRUE(UndoLastAction(true));
    ASSERT_EQ(PlaybackEventCount, 2u);
    const PlaybackEventRecord& undo = PlaybackEvents[1];
    EXPECT_EQ(undo.Type, PlaybackUndo);
    EXPECT_EQ(undo.Unit, NoUnit);
    EXPECT_EQ(undo.X, 999);
    EXPECT_EQ(undo.Y2, 999);
    EXPECT_EQ(undo.Unit2, NoUnit);
    // The end marker must follow the undo record directly, in the slot where the third event
    // stood, so that playback does not run on into dropped events.
    EXPECT_EQ(PlaybackEvents[2].Type, PlaybackEndOfLog);
}

TEST_F(UndoCommandsTest, WhileTheComputerMovesTheUndoNoticeIsLeftOut) {
    Headless().computerPlayerRunning = true;
    SaveUndoSnapshot();
    MoveLikeChange();
    ASSERT_TRUE(UndoLastAction(true));
    // The opening notice is still the last line, which shows that the closing "Last action has
    // been undone." was not sent.
    EXPECT_EQ(Headless().helpLines.back(), "Undoing last action. Please Wait");
}

TEST_F(UndoCommandsTest, ANewSnapshotReplacesTheOld) {
    SaveUndoSnapshot();
    UnitTable[mover].MovementLeft = 5;
    // Overwrites the first snapshot while it is still valid. Movement goes to 5, is saved, then
    // drops to 1, and the undo must give 5, not the value held by the first save.
    SaveUndoSnapshot();
    UnitTable[mover].MovementLeft = 1;
    ASSERT_TRUE(UndoLastAction(false));
    EXPECT_EQ(UnitTable[mover].MovementLeft, 5);
}

}  // namespace
