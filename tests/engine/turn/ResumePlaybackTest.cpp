// Opening a PBEM turn file: the opponent's recorded move is shown in the viewer, which starts
// from the turn-start snapshot and leaves every table as it was loaded.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "core/ProgramState.h"
#include "core/StartupSwitches.h"
#include "engine/session/Playback.h"
#include "engine/turn/TurnSequence.h"
#include "services/Shell.h"
#include "services/headless/Headless.h"
#include "state/Calendar.h"
#include "state/MapGrid.h"
#include "state/Ownership.h"
#include "state/PlaybackLog.h"
#include "state/ScenarioHeader.h"
#include "state/ScenarioValues.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"
#include "tests/engine/turn/EventTestSupport.h"
#include "tests/kit/TableImage.h"

namespace {

// The headless shell, except that the viewer's loop notes what the viewer was given and then
// does what playing the events does: it changes the stacks on the map.
class CViewerWatch : public CShellServices {
public:
    explicit CViewerWatch(CShellServices& inner) : inner_(inner) {}
    int32_t modeInLoop = -1, forceInLoop = -1;
    uint32_t topAtMoveStart = 0, topAtMoveEnd = 0;
    int loops = 0;

    void RunPlaybackLoop() override {
        ++loops;
        modeInLoop = AppMode;
        forceInLoop = CurrentForce;
        topAtMoveStart = HexTopUnit(2, 4);
        topAtMoveEnd = HexTopUnit(3, 4);
        for (int16_t& top : UnitHexIndex) top = static_cast<int16_t>(NoUnit);
        inner_.RunPlaybackLoop();
    }

    void SetMainMenu(const ResourceMenu* menu) override { inner_.SetMainMenu(menu); }
    void UpdateMenuStates() override { inner_.UpdateMenuStates(); }
    void SetMenuItemEnabled(int32_t id, bool enabled) override { inner_.SetMenuItemEnabled(id, enabled); }
    void SetMainWindowTitle(const char* title) override { inner_.SetMainWindowTitle(title); }
    bool GetMainWindowPlacement(uint8_t placement[44]) override { return inner_.GetMainWindowPlacement(placement); }
    void SystemMessageBox(const char* caption, const char* text) override { inner_.SystemMessageBox(caption, text); }
    [[noreturn]] void ExitProgram(int code) override {
        inner_.ExitProgram(code);
        std::abort();
    }
    void PostToMainWindow(MainWindowRequest request) override { inner_.PostToMainWindow(request); }
    void PostMenuCommand(int32_t commandId) override { inner_.PostMenuCommand(commandId); }
    void UpdateHoverHelp() override { inner_.UpdateHoverHelp(); }
    void RefreshHoverHelp() override { inner_.RefreshHoverHelp(); }
    bool IsClosing() override { return inner_.IsClosing(); }
    void PlayUiSound(const char* name) override { inner_.PlayUiSound(name); }
    void PlaySoundEffect(const char* name) override { inner_.PlaySoundEffect(name); }
    void PlayMusicTrack(const char* path) override { inner_.PlayMusicTrack(path); }
    void SetPossessionView(int32_t mode) override { inner_.SetPossessionView(mode); }
    void SetUnitVisibility(int32_t mode) override { inner_.SetUnitVisibility(mode); }
    void BeginPlaybackScreen() override { inner_.BeginPlaybackScreen(); }
    void EndPlaybackScreen() override { inner_.EndPlaybackScreen(); }
    void DrawPbemHandoverPanel(int32_t stage) override { inner_.DrawPbemHandoverPanel(stage); }
    void RunPbemPanelLoop() override { inner_.RunPbemPanelLoop(); }
    void RestoreGameMenu() override { inner_.RestoreGameMenu(); }
    void OpenDocument(const char* path) override { inner_.OpenDocument(path); }
    std::string OpenScenarioSelection() override { return inner_.OpenScenarioSelection(); }
    void MusicModeChanged(int32_t mode) override { inner_.MusicModeChanged(mode); }
    void ShowAboutBox() override { inner_.ShowAboutBox(); }
    void RunAdvancedOptions(int32_t allOptionsEditable) override { inner_.RunAdvancedOptions(allOptionsEditable); }

private:
    CShellServices& inner_;
};

class ResumePlaybackTest : public EventRulesTest {
protected:
    void SetUp() override {
        EventRulesTest::SetUp();
        GameTypeLetter = 'y';
        Calendar.currentTurn = 2;
        Calendar.lastTurn = 10;
        mover = AddUnit("id=1 force=0 type=10 rifles=10 at=2,4 formation=0");
        AddUnit("id=2001 force=1 type=10 rifles=10 at=7,4 formation=0");
        // Both forces see the hexes of the move.
        Hex(2, 4).SideBits = 0x0F;
        Hex(3, 4).SideBits = 0x0F;
    }
    void TearDown() override {
        InstallHeadlessServices();
        EventRulesTest::TearDown();
    }

    // Force 0's recorded move: the turn-start snapshot, then one step east, as the move step
    // records it. The file then holds the tables after the move.
    void RecordForce0Move() {
        CurrentForce = 0;
        BeginPlaybackTurn();
        RemoveUnitFromMap(mover);
        PushUnitOnHex(mover, 3, 4);
        SetHexOwner(3, 4, 0);
        RecordPlaybackEvent(1, mover, 0x0F, 2, 4, 0x0F, 3, 4, 4, HexTopUnit(2, 4));
        CurrentForce = 1;  // the receiving player opens the file
        PbemRecord.pbemStarted = 1;
    }

    uint32_t mover = NoUnit;
};

TEST_F(ResumePlaybackTest, TheViewerStartsAtTheTurnStartAndLeavesTheLoadedTables) {
    RecordForce0Move();
    PbemRecord.handoverKind = 5;  // a stage after which nothing more happens: only the viewer runs
    const MapTables loaded = MapTables::Now();
    CViewerWatch watch(ShellServices());
    InstallShellServices(&watch);

    ResumeLoadedGame();

    ASSERT_EQ(watch.loops, 1);
    EXPECT_EQ(watch.modeInLoop, 5) << "the viewer runs in program mode 5";
    EXPECT_EQ(watch.forceInLoop, 1) << "the viewer is the force that did not move";
    EXPECT_EQ(watch.topAtMoveStart, mover) << "rewound to the turn-start snapshot";
    EXPECT_EQ(watch.topAtMoveEnd, NoUnit);
    EXPECT_EQ(Headless().calls["BeginPlaybackScreen"], 1);
    EXPECT_EQ(Headless().calls["EndPlaybackScreen"], 1);
    EXPECT_EQ(AppMode, ModeGame);
    EXPECT_EQ(CurrentForce, 1);
    EXPECT_TRUE(MapTables::Now() == loaded) << "the undo snapshot puts back what the viewer changed";
    EXPECT_EQ(HexTopUnit(3, 4), mover);
}

// After the viewer the hand-over goes on from the loaded tables: with the second move handed
// over, the turn ends and the new turn starts from the unit where the file put it.
TEST_F(ResumePlaybackTest, TheTurnGoesOnFromTheLoadedTablesAfterTheViewer) {
    RecordForce0Move();
    PbemRecord.handoverKind = 1;
    CViewerWatch watch(ShellServices());
    InstallShellServices(&watch);

    ResumeLoadedGame();

    EXPECT_EQ(watch.loops, 1);
    EXPECT_EQ(Calendar.currentTurn, 3);
    EXPECT_EQ(UnitTable[mover].X, 3);
    EXPECT_EQ(HexTopUnit(3, 4), mover);
    EXPECT_EQ(HexTopUnit(7, 4), 2001u);
}

// A log that holds no recorded turn shows no viewer; the game goes on as loaded.
TEST_F(ResumePlaybackTest, ALogWithoutATurnMarkerOpensNoViewer) {
    RecordForce0Move();
    PlaybackEvents[0].Type = 0;
    PbemRecord.handoverKind = 5;
    const MapTables loaded = MapTables::Now();
    ResumeLoadedGame();
    EXPECT_EQ(Headless().calls["BeginPlaybackScreen"], 0);
    EXPECT_EQ(Headless().calls["RunPlaybackLoop"], 0);
    EXPECT_EQ(AppMode, ModeGame);
    EXPECT_TRUE(MapTables::Now() == loaded);
}

}  // namespace
