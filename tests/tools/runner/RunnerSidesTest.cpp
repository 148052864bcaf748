// What the runner tells of a loaded game's sides: which force's visibility bits mark each unit's
// hex, and which units the turn's playback snapshot places.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/StartupSwitches.h"
#include "engine/session/Playback.h"
#include "state/MapGrid.h"
#include "state/PlaybackLog.h"
#include "state/ScenarioHeader.h"
#include "state/ScenarioValues.h"
#include "tests/kit/GameKit.h"
#include "tools/runner/RunnerCore.h"

namespace {

class RunnerSidesTest : public GameTest {};

TEST_F(RunnerSidesTest, EachForcesBitsAndTheSnapshotOfTheMoversTurn) {
    LoadMapArt({"........", "........"});
    // Bits 0 and 2 are force 0's, bits 1 and 3 force 1's.
    struct Case {
        int x;
        uint8_t bits;
    };
    const Case cases[] = {{0, 0x00}, {1, 0x01}, {2, 0x04}, {3, 0x02}, {4, 0x08}, {5, 0x0F}};
    std::vector<uint32_t> units;
    for (const Case& c : cases) {
        units.push_back(AddUnit("force=0 type=10 at=" + std::to_string(c.x) + ",0 rifles=5"));
        Hex(c.x, 0).SideBits = c.bits;
    }
    const uint32_t own = AddUnit("force=1 type=10 at=6,1 rifles=5");
    Hex(6, 1).SideBits = 0x0A;
    // A unit off the map is no one's to see.
    AddUnit("force=1 type=10 rifles=5");

    // Force 0 begins a PBEM turn: the snapshot holds what force 1 may be shown, scanned from the
    // map's last column and row backwards.
    GameTypeLetter = 'y';
    PbemRecord.gameType = 'y';
    CurrentForce = 0;
    BeginPlaybackTurn();

    const std::vector<std::string> expected = {
        "unit " + std::to_string(units[1]) + " seen by 0",
        "unit " + std::to_string(units[2]) + " seen by 0",
        "unit " + std::to_string(units[3]) + " seen by 1",
        "unit " + std::to_string(units[4]) + " seen by 1",
        "unit " + std::to_string(units[5]) + " seen by 0",
        "unit " + std::to_string(units[5]) + " seen by 1",
        "unit " + std::to_string(own) + " seen by 1",
        "snapshot unit " + std::to_string(own) + " at 6,1",
        "snapshot unit " + std::to_string(units[5]) + " at 5,0",
        "snapshot unit " + std::to_string(units[4]) + " at 4,0",
        "snapshot unit " + std::to_string(units[3]) + " at 3,0",
    };
    EXPECT_EQ(UnitSideLines(), expected);
}

TEST_F(RunnerSidesTest, AGameWithoutARecordedTurnHasNoSnapshot) {
    LoadMapArt({"...."});
    const uint32_t u = AddUnit("force=0 type=10 at=1,0 rifles=5");
    Hex(1, 0).SideBits = 0x02;
    PlaybackEventCount = 0;
    PlaybackEvents[0].Type = PlaybackEndOfLog;
    EXPECT_EQ(UnitSideLines(), std::vector<std::string>{"unit " + std::to_string(u) + " seen by 1"});
}

}  // namespace
