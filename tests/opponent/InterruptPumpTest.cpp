// The interrupt pump headless: with no input it draws no dice and changes nothing, it looks at the
// queue at most every 15 ms, a click opens the computer player selection, the window's end stops
// the run and clears the planned assaults, and a command that would start something is set aside
// and posted again after the computer's move.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/StartupSwitches.h"
#include "opponent/InterruptPump.h"
#include "opponent/OpponentState.h"
#include "opponent/TurnDriver.h"
#include "platform/posix/Clock.h"
#include "services/headless/Headless.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

class InterruptPumpTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ComputerPlayerRunning = 1;
        ResetPumpClock();
    }
    void TearDown() override {
        ComputerPlayerRunning = 0;
        GameTest::TearDown();
    }
    // The queue the headless services installed, empty for each test.
    CMemoryMessageQueue& queue_ = HeadlessMessageQueue();
};

TEST_F(InterruptPumpTest, WithoutInputNothingHappens) {
    LoadMapArt({"....."});
    const uint32_t u = AddUnit("force=0 type=10 at=1,0 rifles=10");
    const UnitRecord before = UnitTable[u];
    const uint32_t dice = RandomState;
    for (int i = 0; i < 100; ++i) EXPECT_FALSE(POMessagePump());
    EXPECT_EQ(RandomState, dice);
    EXPECT_EQ(ComputerPlayerRunning, 1);
    EXPECT_EQ(std::memcmp(&before, &UnitTable[u], sizeof before), 0);
    EXPECT_TRUE(queue_.dispatched.empty());
    // A hundred calls within a few milliseconds look at the queue once, not a hundred times.
    EXPECT_LE(queue_.pumps, 3);
}

TEST_F(InterruptPumpTest, TheQueueIsLookedAtAgainAfterTheInterval) {
    EXPECT_FALSE(POMessagePump());
    const int first = queue_.pumps;
    queue_.waiting.push_back({QueuedMessageKind::Other, 7, false});
    const uint32_t start = platform::TickCount();
    while (platform::TickCount() - start < POPumpInterval + 2) platform::SleepMs(2);
    EXPECT_FALSE(POMessagePump());
    EXPECT_GT(queue_.pumps, first);
    ASSERT_EQ(queue_.dispatched.size(), 1u);
    EXPECT_EQ(queue_.dispatched[0].code, 7);
}

TEST_F(InterruptPumpTest, MouseMessagesSetTheFingerAndPlainCommandsAreDispatched) {
    queue_.waiting.push_back({QueuedMessageKind::Mouse, 512, false});
    queue_.waiting.push_back({QueuedMessageKind::Command, 40001, false});
    queue_.waiting.push_back({QueuedMessageKind::Key, 'Z', false});
    EXPECT_FALSE(POMessagePump());
    EXPECT_EQ(queue_.fingerCursors, 1);
    ASSERT_EQ(queue_.dispatched.size(), 2u);
    EXPECT_TRUE(queue_.held.empty());
}

TEST_F(InterruptPumpTest, TheWindowsEndStopsTheRunAndClearsThePlannedAssaults) {
    LoadMapArt({".....", "....."});
    CurrentForce = 0;
    const uint32_t u = AddUnit("force=0 type=10 at=1,0 rifles=10 status=10");
    UnitTable[u].GOINGTOX = 2;
    UnitTable[u].GOINGTOY = 0;
    AddUnit("force=1 type=10 at=2,0 rifles=10");
    queue_.waiting.push_back({QueuedMessageKind::Destroy, 0, false});
    queue_.waiting.push_back({QueuedMessageKind::Other, 1, false});  // not taken: the loop ends
    EXPECT_TRUE(POMessagePump());
    EXPECT_EQ(ComputerPlayerRunning, 0);
    EXPECT_EQ(queue_.waiting.size(), 1u);
    EXPECT_NE(UnitTable[u].STATUS, StatusAttack);  // the planned assault is gone
    // Once stopped, every later pump answers stop at once.
    EXPECT_TRUE(POMessagePump());
}

TEST_F(InterruptPumpTest, AClickOpensTheSelectionAndNeitherForceStopsTheRun) {
    Headless().messageBoxAnswers.push_back(4);  // "Neither force"
    ComputerPlayerSetting = 0;
    queue_.waiting.push_back({QueuedMessageKind::LeftButtonDown, 513, false});
    EXPECT_TRUE(POMessagePump());
    EXPECT_EQ(ComputerPlayerSetting, 2);
    EXPECT_EQ(ComputerPlayerRunning, 0);
    ASSERT_EQ(Headless().messageBoxes.size(), 1u);
    EXPECT_EQ(Headless().messageBoxes[0].title, "COMPUTER PLAYER");
}

TEST_F(InterruptPumpTest, ACommandThatStartsSomethingWaitsUntilTheComputerHasMoved) {
    LoadMapArt({".....", "....."});
    AppMode = ModeGame;
    CurrentForce = 0;
    ComputerPlayerSetting = 0;
    ComputerPlayerRunning = 0;
    AddUnit("force=0 type=10 at=1,0 rifles=10 formation=0");
    AddUnit("force=1 type=10 at=4,1 rifles=10 formation=0");
    // The injected event: the "new game" command, queued while the computer moves.
    queue_.waiting.push_back({QueuedMessageKind::Command, 101, true});
    queue_.waiting.push_back({QueuedMessageKind::Other, 55, false});  // behind it: proves it was taken
    opponent::RunComputerPlayer(true);
    ASSERT_EQ(queue_.dispatched.size(), 1u);
    EXPECT_EQ(queue_.dispatched[0].code, 55);
    EXPECT_EQ(ComputerPlayerRunning, 0);
    EXPECT_TRUE(queue_.held.empty());
    // Not acted on inside the move, and back in the queue once the move is over.
    ASSERT_EQ(queue_.waiting.size(), 1u);
    EXPECT_EQ(queue_.waiting[0].code, 101);
    EXPECT_TRUE(queue_.waiting[0].startsSomething);
}

}  // namespace
