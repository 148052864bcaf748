// Playback of a recorded turn, headless: the turn-start snapshot, each event applied to the map,
// stepping back, the way out that leaves every table as loaded, and logs from a damaged or hostile
// file that must neither crash nor write outside the tables.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/StartupSwitches.h"
#include "engine/editing/UndoCommands.h"
#include "engine/moves/HexUnit.h"
#include "engine/session/Playback.h"
#include "services/Files.h"
#include "services/headless/Headless.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/Ownership.h"
#include "state/PlaybackLog.h"
#include "state/ScenarioValues.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"
#include "tests/kit/TableImage.h"

namespace {

uint8_t Low(int32_t x, int32_t y) { return Hex(x, y).SideBits & 0x0F; }

// Every stack index holds a unit number or "none": nothing a log says may put anything else there.
void ExpectIndexSane() {
    for (int16_t top : UnitHexIndex) ASSERT_TRUE(top >= 0 && top <= static_cast<int16_t>(NoUnit)) << top;
}

class PlaybackTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        GameTypeLetter = 'y';
        LoadMapArt({"......", "......", "......"});
        a = AddUnit("force=0 type=10 at=1,1 rifles=10 name=Lancers");
        b = AddUnit("force=0 type=10 at=4,2 rifles=6 name=Scouts");
        c = AddUnit("force=1 type=10 at=5,0 rifles=8 name=Guards");
        // Force 1 sees (1, 1), (2, 1) and its own hex; (4, 2) and (3, 2) only force 0 sees.
        Hex(1, 1).SideBits = 0x0F;
        Hex(2, 1).SideBits = 0x0F;
        Hex(5, 0).SideBits = 0x0A;
        Hex(4, 2).SideBits = 0x05;
        Hex(3, 2).SideBits = 0x05;
        for (int x = 0; x < 6; ++x)
            for (int y = 0; y < 3; ++y) SetHexOwner(x, y, 1);
    }

    // The unit's step as the move step records it: the hex left keeps what stayed there.
    void Step(uint32_t unit, int32_t toX, int32_t toY, uint8_t soundClass) {
        const int32_t x = UnitTable[unit].X, y = UnitTable[unit].Y;
        RemoveUnitFromMap(unit);
        PushUnitOnHex(unit, toX, toY);
        SetHexOwner(toX, toY, UnitForce(unit));
        RecordPlaybackEvent(1, unit, Low(x, y), x, y, Low(toX, toY), toX, toY, soundClass, HexTopUnit(x, y));
    }

    // Force 0's turn: the snapshot, two moves (one seen by force 1, one not), a battle, an
    // interception and the loss of force 1's unit.
    void RecordTurn() {
        CurrentForce = 0;
        BeginPlaybackTurn();
        Step(a, 2, 1, 4);
        Step(b, 3, 2, 2);
        RecordPlaybackEvent(3, 0, Low(5, 0), 5, 0, 0, NoHex, NoHex, 0, NoUnit);
        RecordPlaybackEvent(9, a, Low(2, 1), 2, 1, 0, NoHex, NoHex, 9, NoUnit);
        RemoveUnitFromMap(c);
        RecordPlaybackEvent(7, c, Low(5, 0), 5, 0, Low(5, 0), 5, 0, 99, HexTopUnit(5, 0));
    }

    void StepOnce() {
        PlaybackRightClick = 0;
        PressRecorderButton(2);
        RunPlaybackRound();
    }

    uint32_t a = NoUnit, b = NoUnit, c = NoUnit;
};

TEST_F(PlaybackTest, TheTurnStartSnapshotHoldsWhatTheOpponentSees) {
    CurrentForce = 0;
    BeginPlaybackTurn();
    // Columns from the last down, rows likewise: (5, 0) before (1, 1); (4, 2) is unseen by force 1.
    ASSERT_EQ(PlaybackEventCount, 4u);
    EXPECT_EQ(PlaybackEvents[0].Type, 11);
    EXPECT_EQ(PlaybackEvents[1].Type, 0);
    EXPECT_EQ(PlaybackEvents[1].Unit, c);
    EXPECT_EQ(PlaybackEvents[1].FromVisibility, 0x0A);
    EXPECT_EQ(PlaybackEvents[2].Unit, a);
    EXPECT_EQ(PlaybackEvents[2].X, 1);
    EXPECT_EQ(PlaybackEvents[2].Y, 1);
    EXPECT_EQ(PlaybackEvents[3].Type, 17);
    EXPECT_EQ(PlaybackEvents[4].Type, PlaybackEndOfLog);

    // Outside the game every top unit is in the snapshot.
    AppMode = ModeScenarioEditor;
    BeginPlaybackTurn();
    EXPECT_EQ(PlaybackEventCount, 5u);

    // Nothing outside a PBEM game or once the scenario is over: the log stays as it was.
    AppMode = ModeGame;
    for (auto setup : {+[] { GameTypeLetter = 'x'; }, +[] { ScenarioEnded = 1; }}) {
        GameTypeLetter = 'y';
        ScenarioEnded = 0;
        setup();
        BeginPlaybackTurn();
        EXPECT_EQ(PlaybackEventCount, 5u);
    }
}

TEST_F(PlaybackTest, ARecordedTurnPlaysBackAndLeavesTheTablesAsTheyWere) {
    RecordTurn();
    ASSERT_EQ(PlaybackEventCount, 9u);
    const MapTables loaded = MapTables::Now();
    const uint32_t count = PlaybackEventCount;
    InstallHeadlessServices();
    ScriptedDice dice{1, 2};  // the move's sound (foot2), the interception's explosion (explosion3)

    ASSERT_TRUE(EnterPlayback());
    EXPECT_EQ(AppMode, ModePlayback);
    EXPECT_EQ(CurrentForce, 1) << "the force that did not move watches";
    EXPECT_EQ(Headless().helpLineShown[HelpLineUpper], "5 events ready for playback. Playback record usage:0%");
    // Rewound: only the snapshot's units stand, on hexes given to their forces.
    EXPECT_EQ(HexTopUnit(1, 1), a);
    EXPECT_EQ(HexTopUnit(5, 0), c);
    EXPECT_EQ(HexTopUnit(2, 1), NoUnit);
    EXPECT_EQ(HexTopUnit(3, 2), NoUnit);
    EXPECT_EQ(HexTopUnit(4, 2), NoUnit) << "a unit the viewer did not see is not placed";
    EXPECT_EQ(Hex(1, 1).GroundBits & 1, 0);
    EXPECT_EQ(Hex(0, 0).SideBits & 0x0F, 0x0C);

    StepOnce();
    EXPECT_EQ(HexTopUnit(1, 1), NoUnit);
    EXPECT_EQ(HexTopUnit(2, 1), a);
    EXPECT_EQ(Hex(2, 1).GroundBits & 1, 0);
    EXPECT_EQ(Headless().helpLineShown[HelpLineUpper], std::string("1 - ") + FullUnitName(a).c_str() + " moves.");
    EXPECT_EQ(Headless().slidUnits, std::vector<uint32_t>{a});
    EXPECT_EQ(Headless().sounds.back(), "foot2");
    EXPECT_EQ(PlaybackPlaying, 0) << "a step plays one event";

    StepOnce();
    EXPECT_EQ(HexTopUnit(3, 2), b);
    EXPECT_EQ(HexTopUnit(4, 2), NoUnit);
    EXPECT_EQ(Headless().helpLineShown[HelpLineUpper], "2 - Enemy unit moves (not visible).");
    EXPECT_EQ(Headless().slidUnits.size(), 1u) << "an unseen move does not slide";

    StepOnce();
    EXPECT_EQ(Headless().helpLineShown[HelpLineUpper], "3 -  Blue Force attack location 5,0.");
    StepOnce();
    EXPECT_EQ(Headless().helpLineShown[HelpLineUpper], "4 - Red Force aircraft intercept at 2,1.");
    ASSERT_EQ(Headless().explosions.size(), 2u);
    EXPECT_EQ(Headless().explosions[0].sound, "multifire hvy");
    EXPECT_EQ(Headless().explosions[1].sound, "explosion3");
    StepOnce();
    EXPECT_EQ(HexTopUnit(5, 0), NoUnit);
    EXPECT_EQ(Headless().helpLineShown[HelpLineUpper], std::string("5 - ") + FullUnitName(c).c_str() + " evaporates.");
    StepOnce();
    EXPECT_EQ(Headless().helpLineShown[HelpLineUpper], "6 - End of playback.");
    EXPECT_GT(PlaybackCursor, PlaybackEventsHeld());

    // Stepping at the end rewinds and shows the first event again.
    ScriptedDice again{0};
    StepOnce();
    EXPECT_EQ(HexTopUnit(2, 1), a);
    EXPECT_EQ(Headless().sounds.back(), "foot1");

    LeavePlayback();
    EXPECT_EQ(AppMode, ModeGame);
    EXPECT_TRUE(MapTables::Now() == loaded) << "leaving the viewer restores every table";
    EXPECT_EQ(PlaybackEventCount, count) << "the silent restore adds no undo event";
}

// The viewer's board puts the record's tops on the hexes over the game's positions and stack links,
// which it leaves as loaded: the mover stands on its target with the unit it joined there under
// it, the unit moved unseen stands where the record never puts anything, the lost one off the map.
// Rewound and after every event, each unit's stack resolves (to the board's top of its hex, or to
// the unit itself where the board does not stack it there) without a box and without ending the
// program; out of the viewer the game's stacks are whole again and a broken one is still fatal.
TEST_F(PlaybackTest, NoStackOnTheViewersBoardIsTakenForABrokenOne) {
    const uint32_t joined = AddUnit("force=0 type=10 at=2,1 rifles=4 name=Sappers");
    RecordTurn();
    ASSERT_EQ(UnitTable[a].NextInStack, joined) << "the mover stands on the unit it joined";
    InstallHeadlessServices();
    ASSERT_TRUE(EnterPlayback());
    const auto expectWhole = [&](const std::string& when) {
        for (const uint32_t u : {a, b, c, joined}) {
            const uint32_t top = ResolveHexUnit(u);
            const UnitRecord& r = UnitTable[u];
            const uint32_t boardTop = IsHexOnMap(r.X, r.Y) ? HexTopUnit(r.X, r.Y) : NoUnit;
            EXPECT_TRUE(top == u || top == boardTop) << when << ": unit " << u << " resolved to " << top;
        }
        EXPECT_TRUE(Headless().messageBoxes.empty()) << when;
        EXPECT_TRUE(Headless().autoSaves.empty()) << when;
    };
    expectWhole("rewound");
    ASSERT_EQ(HexTopUnit(2, 1), joined) << "the board stands at the turn's start";
    EXPECT_EQ(ResolveHexUnit(a), a) << "the mover is not yet on the board's stack of its target";
    while (PlaybackCursor <= PlaybackEventsHeld()) {
        const uint32_t event = PlaybackCursor - PlaybackFirstEvent + 1;
        StepOnce();
        expectWhole("after event " + std::to_string(event));
    }
    EXPECT_EQ(ResolveHexUnit(joined), a) << "moved onto the hex, the mover tops its stack";
    LeavePlayback();

    EXPECT_EQ(ResolveHexUnit(joined), a);
    EXPECT_EQ(ResolveHexUnit(b), b);
    const uint32_t stray = AddUnit("rifles=3");
    UnitTable[stray].X = 2;  // says it stands on (2, 1), but nothing links to it
    UnitTable[stray].Y = 1;
    EXPECT_THROW(ResolveHexUnit(stray), HeadlessExit);
    ASSERT_EQ(Headless().messageBoxes.size(), 1u);
    EXPECT_EQ(Headless().messageBoxes[0].title, "Parent Unit Error");
    EXPECT_EQ(Headless().autoSaves, std::vector<std::string>{"pu_debug"});
}

TEST_F(PlaybackTest, StepBackShowsTheEventBeforeTheLastOne) {
    RecordTurn();
    InstallHeadlessServices();
    ScriptedDice dice{0, 0};  // the first move's sound, played again when stepped back to
    ASSERT_TRUE(EnterPlayback());
    // Right-click at the first event: the board stays rewound.
    PlaybackRightClick = 1;
    PressRecorderButton(2);
    EXPECT_EQ(HexTopUnit(1, 1), a);
    EXPECT_EQ(HexTopUnit(2, 1), NoUnit);
    EXPECT_EQ(PlaybackCursor, PlaybackFirstEvent);

    StepOnce();
    StepOnce();
    ASSERT_EQ(HexTopUnit(3, 2), b);
    PlaybackRightClick = 1;
    PressRecorderButton(2);
    // Back before the second move, with the first shown.
    EXPECT_EQ(PlaybackCursor, PlaybackFirstEvent + 1);
    EXPECT_EQ(HexTopUnit(2, 1), a);
    EXPECT_EQ(HexTopUnit(3, 2), NoUnit);
    EXPECT_EQ(Headless().helpLineShown[HelpLineUpper], std::string("1 - ") + FullUnitName(a).c_str() + " moves.");
    EXPECT_EQ(PlaybackPlaying, 0);
    LeavePlayback();
}

// Continuous play asks the view, before each event, whether the previous event's wait has passed:
// none after the snapshot's end, 200 ms after a move, 1000 after a battle, 500 after an
// interception; the play button starts the view's count; single steps ask nothing.
TEST_F(PlaybackTest, ContinuousPlayAsksTheViewForEachEventsWait) {
    RecordTurn();
    InstallHeadlessServices();
    ASSERT_TRUE(EnterPlayback());
    PlaybackRightClick = 0;
    StepOnce();
    EXPECT_TRUE(Headless().playbackWaits.empty());
    EXPECT_EQ(Headless().playbackClockRestarts, 1);
    RewindPlayback(false);
    PressRecorderButton(3);
    for (int i = 0; i < 10; ++i) RunPlaybackRound();
    EXPECT_EQ(PlaybackPlaying, 0);  // stopped at the end
    EXPECT_EQ(Headless().playbackWaits, (std::vector<uint32_t>{0, 200, 200, 1000, 500, 500}));
    EXPECT_EQ(Headless().playbackClockRestarts, 2);
    LeavePlayback();
}

TEST_F(PlaybackTest, AnUndoneMoveLeavesOnlyTheUndoEvent) {
    CurrentForce = 0;
    BeginPlaybackTurn();
    SaveUndoSnapshot();
    Step(a, 2, 1, 4);
    ASSERT_TRUE(UndoLastAction(true));
    ASSERT_EQ(PlaybackEventCount, 5u);
    InstallHeadlessServices();
    ASSERT_TRUE(EnterPlayback());
    StepOnce();
    // The text ends in a full stop and the line's format adds one more, as it always has.
    EXPECT_EQ(Headless().helpLineShown[HelpLineUpper], "1 - Your opponent used an \"undo\" at this point..");
    EXPECT_EQ(Headless().sounds, std::vector<std::string>{"errorbuzz"});
    EXPECT_EQ(HexTopUnit(1, 1), a);
    EXPECT_EQ(HexTopUnit(2, 1), NoUnit);
    LeavePlayback();
}

TEST_F(PlaybackTest, RunPlaybackKeepsTheForceAndTheTables) {
    RecordTurn();
    CurrentForce = 1;  // the receiving player's turn
    const MapTables loaded = MapTables::Now();
    InstallHeadlessServices();
    RunPlayback();
    EXPECT_EQ(Headless().calls["BeginPlaybackScreen"], 1);
    EXPECT_EQ(Headless().calls["RunPlaybackLoop"], 1);
    EXPECT_EQ(Headless().calls["EndPlaybackScreen"], 1);
    EXPECT_EQ(CurrentForce, 1);
    EXPECT_EQ(AppMode, ModeGame);
    EXPECT_TRUE(MapTables::Now() == loaded);
}

// A log whose first record is not a turn marker (a file's damage or an old file) shows nothing.
TEST_F(PlaybackTest, OnlyALogThatBeginsWithATurnMarkerIsPlayed) {
    RecordTurn();
    const MapTables loaded = MapTables::Now();
    struct Case {
        uint8_t first;
        uint32_t count;
        bool playable;
    };
    for (const Case& k : {Case{11, 9, true}, Case{12, 9, true}, Case{0, 9, false}, Case{16, 9, false},
                          Case{13, 9, false}, Case{5, 9, false}, Case{11, 0, false}}) {
        SCOPED_TRACE(testing::Message() << "first " << int{k.first} << " count " << k.count);
        PlaybackEvents[0].Type = k.first;
        PlaybackEventCount = k.count;
        EXPECT_EQ(IsPlaybackLogPlayable(), k.playable);
        InstallHeadlessServices();
        CurrentForce = 0;
        RunPlayback();
        EXPECT_EQ(Headless().calls["BeginPlaybackScreen"], k.playable ? 1 : 0);
        EXPECT_EQ(CurrentForce, 0);
        EXPECT_EQ(AppMode, ModeGame);
        EXPECT_TRUE(MapTables::Now() == loaded);
    }
}

TEST_F(PlaybackTest, AHostileLogChangesNothingOffTheMapAndNoStackTakesABadNumber) {
    CurrentForce = 0;
    BeginPlaybackTurn();
    const uint16_t offMap[] = {999, 0xFFFF, 300, 6, 0x8000};
    // Moves and removals naming hexes off the map, units past the table and tops past it.
    for (uint16_t bad : offMap) {
        RecordPlaybackEvent(1, a, 0x0F, bad, 1, 0x0F, 2, 1, 4, NoUnit);
        RecordPlaybackEvent(2, b, 0x0F, 1, 1, 0x0F, 2, bad, 0, c);
        RecordPlaybackEvent(7, c, 0x0F, bad, bad, 0x0F, bad, bad, 99, NoUnit);
        RecordPlaybackEvent(3, 0, 0, bad, 0, 0, NoHex, NoHex, 0, NoUnit);
    }
    RecordPlaybackEvent(1, 4001, 0x0F, 1, 1, 0x0F, 2, 1, 4, 65535);
    RecordPlaybackEvent(1, 0xFFFFFFFFu, 0x0F, 1, 1, 0x0F, 2, 2, 4, 0x80000000u);
    RecordPlaybackEvent(6, a, 0x0F, 1, 1, 0, NoHex, NoHex, 0, 9999);
    RecordPlaybackEvent(10, 7000, 0x0F, 2, 2, 0x0F, NoHex, NoHex, 0, NoUnit);
    const uint32_t events = PlaybackEventCount;
    const std::vector<uint8_t> map = TableBytes(MapGrid);
    InstallHeadlessServices();
    ASSERT_TRUE(EnterPlayback());
    PlaybackSingleStep = 1;
    for (uint32_t i = 0; i < events && PlayPlaybackEvent(false, false); ++i) PlaybackSingleStep = 1;
    ExpectIndexSane();
    // The hexes named by the bad events on the map: only tops, owners and visibility change; the
    // hex the unit 4001 would have entered keeps what the rewind and the sane events put there.
    EXPECT_EQ(HexTopUnit(2, 2), NoUnit) << "unit numbers past the table are never placed";
    EXPECT_EQ(HexTopUnit(1, 1), NoUnit) << "a top past the table empties the hex";
    for (const HeadlessExplosion& e : Headless().explosions) EXPECT_TRUE(IsHexOnMap(e.x, e.y));
    LeavePlayback();
    EXPECT_EQ(TableBytes(MapGrid), map);
}

TEST_F(PlaybackTest, ACountPastTheLimitAndALogWithoutSnapshotEndStayInTheLog) {
    // A file's count far past the table and records that never end the snapshot.
    PlaybackEventCount = 4000000000u;
    for (uint32_t i = 0; i < PlaybackEventRoom; ++i) {
        PlaybackEventRecord& r = PlaybackEvents[i];
        r = {};
        r.Type = static_cast<uint8_t>(i % 11);  // never 17
        r.Unit = i * 7919u;
        r.X = static_cast<uint16_t>(i * 31u);
        r.Y = static_cast<uint16_t>(i * 17u);
        r.X2 = static_cast<uint16_t>(i * 13u);
        r.Y2 = static_cast<uint16_t>(i);
        r.Unit2 = i * 104729u;
    }
    PlaybackEvents[0].Type = 11;
    InstallHeadlessServices();
    ASSERT_TRUE(EnterPlayback());
    EXPECT_EQ(PlaybackEventsHeld(), PlaybackEventLimit);
    EXPECT_GT(PlaybackCursor, PlaybackEventsHeld()) << "the snapshot search stops at the count";
    EXPECT_EQ(Headless().helpLineShown[HelpLineUpper], "0 events ready for playback. Playback record usage:99%");
    ExpectIndexSane();
    EXPECT_FALSE(PlayPlaybackEvent(true, true));
    PressRecorderButton(3);  // play past the end rewinds first
    RunPlaybackRound();
    EXPECT_EQ(PlaybackPlaying, 0);

    // The same records with an end marker early on: every event up to the limit plays.
    PlaybackEvents[50].Type = 17;
    RewindPlayback(false);
    ASSERT_EQ(PlaybackCursor, 51u);
    PlaybackSingleStep = 1;
    uint32_t played = 0;
    while (PlayPlaybackEvent(false, false)) ++played;
    EXPECT_EQ(played, PlaybackEventLimit - 51 + 1);
    ExpectIndexSane();
    LeavePlayback();
    PlaybackEventCount = 0;
}

// Logs of random bytes behind a valid first record, played forward, stepped back and left: the
// stacks only ever hold unit numbers, and leaving puts every table back.
TEST_F(PlaybackTest, RandomLogsArePlayedWithoutHarm) {
    std::mt19937 bytes(20261212);
    const MapTables loaded = MapTables::Now();
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        const uint32_t count = 1 + bytes() % 400;
        PlaybackEventCount = round % 5 == 0 ? bytes() : count;
        for (uint32_t i = 0; i <= count + 1 && i < PlaybackEventRoom; ++i) {
            auto* raw = reinterpret_cast<uint8_t*>(&PlaybackEvents[i]);
            for (size_t k = 0; k < sizeof(PlaybackEventRecord); ++k) raw[k] = static_cast<uint8_t>(bytes());
            // Small coordinates and types now and then, so that some records land on the map.
            if (bytes() % 2) {
                PlaybackEvents[i].Type = static_cast<uint8_t>(bytes() % 18);
                PlaybackEvents[i].X = static_cast<uint16_t>(bytes() % 8);
                PlaybackEvents[i].X2 = static_cast<uint16_t>(bytes() % 8);
                PlaybackEvents[i].Y = static_cast<uint16_t>(bytes() % 4);
                PlaybackEvents[i].Y2 = static_cast<uint16_t>(bytes() % 4);
                PlaybackEvents[i].Unit = bytes() % 3 ? a : bytes() % 4100;
                PlaybackEvents[i].Unit2 = bytes() % 4100;
            }
        }
        PlaybackEvents[0].Type = static_cast<uint8_t>(PlaybackTurnStart + round % 2);
        InstallHeadlessServices();
        CurrentForce = 0;
        ASSERT_TRUE(EnterPlayback());
        PlaybackSingleStep = 1;
        for (int i = 0; i < 200 && PlayPlaybackEvent(true, true); ++i) PlaybackSingleStep = 1;
        ExpectIndexSane();
        PlaybackRightClick = 1;
        PressRecorderButton(2);
        ExpectIndexSane();
        PlaybackRightClick = 0;
        PressRecorderButton(3);
        for (int i = 0; i < 50; ++i) RunPlaybackRound();
        ExpectIndexSane();
        for (const HeadlessExplosion& e : Headless().explosions) EXPECT_TRUE(IsHexOnMap(e.x, e.y));
        LeavePlayback();
        ASSERT_TRUE(MapTables::Now() == loaded);
    }
    PlaybackEventCount = 0;
}

}  // namespace

namespace {

// The file services as headless, except that a save notes what the tables, the force and the mode
// were when it was asked for.
class CSaveWatch : public CFileServices {
public:
    explicit CSaveWatch(CFileServices& inner) : inner_(inner) {}
    std::vector<MapTables> tablesAtSave;
    std::vector<int32_t> forceAtSave, modeAtSave;

    std::string ScenarioTitle() override { return inner_.ScenarioTitle(); }
    void LoadEquipmentFile(const char* name) override { inner_.LoadEquipmentFile(name); }
    void AutoSave(const char* name) override { inner_.AutoSave(name); }
    int32_t SaveGameCommand(int32_t kind) override {
        tablesAtSave.push_back(MapTables::Now());
        forceAtSave.push_back(CurrentForce);
        modeAtSave.push_back(AppMode);
        return inner_.SaveGameCommand(kind);
    }
    bool LoadGameCommand() override { return inner_.LoadGameCommand(); }
    bool OpenUnitFileCommand() override { return inner_.OpenUnitFileCommand(); }

private:
    CFileServices& inner_;
};

}  // namespace

// A save asked for in the viewer writes the game as it was loaded, as a saved game, in the game's
// own mode and force, whatever the viewer's board shows; a failed save and a written one alike
// leave the viewer at the event it stood at, and leaving it still restores every table.
TEST_F(PlaybackTest, ASaveInTheViewerSavesTheGameAsLoadedNotTheBoard) {
    RecordTurn();
    CurrentForce = 1;  // the receiving player's turn, as loaded
    const MapTables loaded = MapTables::Now();
    InstallHeadlessServices();
    CFileServices& headlessFiles = FileServices();
    CSaveWatch files(headlessFiles);
    InstallFileServices(&files);
    struct PutBack {
        CFileServices& files;
        ~PutBack() { InstallFileServices(&files); }
    } putBack{headlessFiles};
    Headless().saveAnswers = {0, 1};  // the first save fails (a cancelled dialog), the second is written

    ASSERT_TRUE(EnterPlayback());
    StepOnce();
    StepOnce();
    const MapTables board = MapTables::Now();
    ASSERT_FALSE(board == loaded) << "the viewer's board differs from the game";
    const uint32_t cursor = PlaybackCursor;
    const int32_t viewer = CurrentForce;

    for (int32_t written : {0, 1}) {
        SCOPED_TRACE(written);
        EXPECT_EQ(SaveGameFromPlayback(), written);
        ASSERT_EQ(files.tablesAtSave.size(), static_cast<size_t>(written + 1));
        EXPECT_TRUE(files.tablesAtSave.back() == loaded) << "the board was saved, not the game";
        EXPECT_EQ(files.forceAtSave.back(), 1);
        EXPECT_EQ(files.modeAtSave.back(), ModeGame);
        EXPECT_EQ(Headless().saveKinds.back(), 1) << "a game in progress is saved as a game";
        // The viewer goes on where it was.
        EXPECT_EQ(AppMode, ModePlayback);
        EXPECT_EQ(CurrentForce, viewer);
        EXPECT_EQ(PlaybackCursor, cursor);
        EXPECT_TRUE(MapTables::Now() == board);
    }
    // Outside the viewer there is nothing of it to save.
    LeavePlayback();
    EXPECT_TRUE(MapTables::Now() == loaded) << "leaving the viewer restores every table";
    EXPECT_EQ(SaveGameFromPlayback(), 0);
    EXPECT_EQ(files.tablesAtSave.size(), 2u);
}
