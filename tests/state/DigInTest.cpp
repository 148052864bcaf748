// Digging in: the steps of a unit's defence with scripted dice.
#include "state/DigIn.h"

#include <gtest/gtest.h>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "tests/kit/GameKit.h"
#include "state/MapGrid.h"
#include "state/UnitTable.h"

namespace {

class DigInTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({".....", ".....", "....."});
    }
    // Quality (2 x 60 + 60) / 3 = 60: a quality die of 60 passes, 61 fails.
    uint32_t Infantry(uint32_t status) {
        return AddUnit("type=10 size=3 at=2,1 rifles=30 prof=60 ready=60 left=5 full=5 status=" +
                       std::to_string(status));
    }
};

TEST_F(DigInTest, StepsInTheGame) {
    // Draws: the engineering bonus die first, then the quality check.
    const struct {
        uint32_t status;
        int32_t bonusDie, qualityDie;
        uint32_t expected;
    } cases[] = {
        {3, 50, 60, 4},  // passed: defending -> entrenched
        {4, 50, 60, 5},  // passed: entrenched -> fortified
        {4, 50, 61, 4},  // failed, but defending already: stays
        {8, 50, 99, 3},  // another posture is forced to defending
        {7, 50, 99, 3},
        {5, 50, 10, 5},  // fortified stays fortified (never demoted to defending)
    };
    for (const auto& c : cases) {
        ResetGameState();
        LoadMapArt({".....", ".....", "....."});
        const uint32_t u = Infantry(c.status);
        {
            ScriptedDice dice{c.bonusDie, c.qualityDie};
            DigInUnit(u);
            EXPECT_EQ(dice.Ranges(), "1..100 1..100");
        }
        EXPECT_EQ(UnitTable[u].STATUS, c.expected) << "from " << c.status;
        EXPECT_EQ(UnitTable[u].MovementLeft, 0) << "from " << c.status;
    }
}

TEST_F(DigInTest, EngineeringBonusStepsTwice) {
    const uint32_t u = Infantry(StatusDefending);
    Hex(2, 1).Entrenchment = 40;
    ScriptedDice dice{40, 99};  // the hex's 40 meets the bonus die; the quality check fails
    DigInUnit(u);
    EXPECT_EQ(UnitTable[u].STATUS, StatusFortified);
}

TEST_F(DigInTest, NothingWithoutMovementOrOnATransport) {
    const uint32_t tired = Infantry(StatusDefending);
    UnitTable[tired].MovementLeft = 0;
    DigInUnit(tired);  // no die is drawn (scripted dice would report one)
    EXPECT_EQ(UnitTable[tired].STATUS, StatusDefending);

    for (uint32_t status : {17u, 21u, 22u, 23u, 26u}) {
        const uint32_t u = Infantry(status);
        DigInUnit(u);
        EXPECT_EQ(UnitTable[u].STATUS, status) << "an embarked unit stays embarked";
        EXPECT_EQ(UnitTable[u].MovementLeft, 5);
    }
    StandardRules = 1;
    const uint32_t u = Infantry(StatusDefending);
    DigInUnit(u);
    EXPECT_EQ(UnitTable[u].STATUS, StatusDefending);
}

TEST_F(DigInTest, TheEditorsForceTheStepAndKeepMovement) {
    AppMode = ModeDeploymentEditor;
    const uint32_t u = Infantry(StatusEntrenched);
    Hex(2, 1).Entrenchment = 90;
    {
        ScriptedDice dice{1, 99};  // a bonus die that would pass counts only in the game
        DigInUnit(u);
    }
    EXPECT_EQ(UnitTable[u].STATUS, StatusFortified);
    EXPECT_EQ(UnitTable[u].MovementLeft, 5);
}

}  // namespace
