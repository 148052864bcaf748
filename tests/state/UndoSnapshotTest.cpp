// The undo snapshot in the tables: refused when none is valid, spent once restored, and giving
// back the highlighted hex and the playback position it was taken with, without telling anyone.
#include <gtest/gtest.h>

#include <optional>

#include "core/StartupSwitches.h"
#include "services/headless/Headless.h"
#include "state/MapGrid.h"
#include "state/PlaybackLog.h"
#include "state/ScenarioValues.h"
#include "state/UndoSnapshot.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

// Fixture for the snapshot tests that need a map and a unit table. The playback log test below
// does without it.
class UndoSnapshotTest : public GameTest {};

TEST_F(UndoSnapshotTest, RestoresOnceWhatWasStoredAndTellsNoOne) {
    LoadMapArt({"...", "..."});
    const uint32_t unit = AddUnit("type=10 at=1,1 rifles=4");
    // Clearing this flag is enough to make the restore refuse, so the flag decides and not the
    // contents of the buffer.
    UndoSnapshotValid = 0;
    EXPECT_FALSE(RestoreUndoSnapshot().has_value()) << "no snapshot yet";
    CurrentUnit = unit;
    PlaybackEventCount = 7;
    StoreUndoSnapshot(2, 1);
    EXPECT_EQ(UndoSnapshotValid, 1);
    // The live state must differ from the stored one before the restore, or the checks below would
    // pass without it: rifles go from 4 to 1 and the event count from 7 to 12.
    CurrentUnit = NoUnit;
    UnitTable[unit].EQUIPMENT[0].NUMBER = 1;
    PlaybackEventCount = 12;
    const std::optional<RestoredUndo> restored = RestoreUndoSnapshot();
    ASSERT_TRUE(restored.has_value());
    EXPECT_EQ(restored->highlightX, 2);
    EXPECT_EQ(restored->highlightY, 1);
    EXPECT_EQ(restored->playbackEventCount, 7u);
    EXPECT_EQ(PlaybackEventCount, 12u) << "the playback position is the caller's to set";
    EXPECT_EQ(CurrentUnit, unit);
    EXPECT_EQ(UnitTable[unit].EQUIPMENT[0].NUMBER, 4u);
    EXPECT_EQ(UndoSnapshotValid, 0);
    EXPECT_FALSE(RestoreUndoSnapshot().has_value()) << "spent";
    // The restore leaves messages and the cursor to its caller, so no help line and no busy cursor
    // call may be on record.
    EXPECT_TRUE(Headless().helpLines.empty());
    EXPECT_EQ(Headless().calls.count("SetBusyCursor"), 0u);
}

TEST(PlaybackLogTest, OnlyAPbemGameIsRecordedAndTheLogIsBounded) {
    PlaybackEventCount = 0;
    GameTypeLetter = 'x';
    RecordPlaybackEvent(1, 3, 5, 1, 2, 10, 3, 4, 12, 7);
    EXPECT_EQ(PlaybackEventCount, 0u);
    GameTypeLetter = 'y';
    RecordPlaybackEvent(1, 3, 5, 1, 2, 10, 3, 4, 12, 7);
    ASSERT_EQ(PlaybackEventCount, 1u);
    const PlaybackEventRecord& r = PlaybackEvents[0];
    EXPECT_EQ(r.Type, 1);
    EXPECT_EQ(r.Unit, 3u);
    EXPECT_EQ(r.FromVisibility, 5);
    EXPECT_EQ(r.X, 1);
    EXPECT_EQ(r.Y, 2);
    EXPECT_EQ(r.ToVisibility, 10);
    EXPECT_EQ(r.X2, 3);
    EXPECT_EQ(r.Y2, 4);
    EXPECT_EQ(r.SoundClass, 12);
    EXPECT_EQ(r.Unit2, 7u);
    EXPECT_EQ(PlaybackEvents[1].Type, PlaybackEndOfLog);
    // One below the limit is the last count that accepts an event. The end mark then goes to index
    // PlaybackEventLimit, so the array needs one record more than the limit, and the next event is
    // dropped.
    PlaybackEventCount = PlaybackEventLimit - 1;
    RecordPlaybackEvent(14, 4000, 0, 999, 999, 0, 999, 999, 0, 4000);
    EXPECT_EQ(PlaybackEventCount, PlaybackEventLimit);
    EXPECT_EQ(PlaybackEvents[PlaybackEventLimit].Type, PlaybackEndOfLog);  // the last record of the block
    RecordPlaybackEvent(14, 4000, 0, 999, 999, 0, 999, 999, 0, 4000);
    EXPECT_EQ(PlaybackEventCount, PlaybackEventLimit);
    PlaybackEventCount = 0xFFFFFFF0u;  // a count from a damaged file writes nothing
    RecordPlaybackEvent(14, 4000, 0, 999, 999, 0, 999, 999, 0, 4000);
    EXPECT_EQ(PlaybackEventCount, 0xFFFFFFF0u);
    // This is a plain TEST without the fixture, so it puts the shared globals back itself.
    PlaybackEventCount = 0;
    GameTypeLetter = 'x';
}

}  // namespace
