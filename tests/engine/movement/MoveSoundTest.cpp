// Movement sounds by class, once per move.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/movement/MoveSound.h"
#include "services/headless/Headless.h"
#include "state/ScenarioValues.h"
#include "state/UnitMovement.h"
#include "tests/kit/GameKit.h"

namespace {

// Checks which sound name a movement class yields, and that a move sounds once however many steps
// it has. The first test reads the returned name under scripted dice; the second watches the
// headless sound list. The last name chosen carries over between calls, so call order matters.
class MoveSoundTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Clears the remembered name, which the first very slow case relies on.
        ResetMoveSound();
    }
};

TEST_F(MoveSoundTest, EachClassHasItsSound) {
    struct Case {
        int cls;
        int32_t draw;  // -1: no draw
        const char* name;
    };
    // Row order matters: nothing is reset between rows, so the second very slow row gets truck2
    // only because the row above chose it.
    const Case cases[] = {
        {MoveClassVerySlow, -1, "troops_truck"},  // very slow before any move
        {MoveClassFoot, 0, "foot1"},
        {MoveClassFoot, 1, "foot2"},
        {MoveClassMotorized, 0, "truck1"},
        {MoveClassMotorized, 1, "truck2"},
        {MoveClassVerySlow, -1, "truck2"},  // very slow replays the last name
        {MoveClassMixed, -1, "troops_truck"},
        {MoveClassNaval, -1, "navalmv5"},
        {MoveClassRiverine, -1, "navalmv5"},
        {MoveClassCarriedBySea, -1, "navalmv5"},
        {MoveClassRail, -1, "railmv1"},
        {MoveClassAirmobile, -1, "Helicopter"},
        {5, -1, "Helicopter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        ScriptedDice dice{};
        if (c.draw >= 0) dice.Add({c.draw});
        EXPECT_EQ(std::string(PlayMoveSound(c.cls)), c.name);
        // Foot and motorized must draw once from 0 to 1; other rows must not touch the dice.
        EXPECT_EQ(dice.Ranges(), c.draw >= 0 ? "0..1" : "");
    }
    JetAircraftFlag = 1;
    EXPECT_EQ(std::string(PlayMoveSound(MoveClassAir)), "jet_med");
    JetAircraftFlag = 0;
    EXPECT_EQ(std::string(PlayMoveSound(MoveClassCarriedByAir)), "airplane med");
}

TEST_F(MoveSoundTest, OneSoundPerMove) {
    uint32_t flag = 0;
    const size_t before = Headless().sounds.size();
    PlayMoveSoundOnce(&flag, MoveClassMixed);
    PlayMoveSoundOnce(&flag, MoveClassMixed);  // the second step of the same move
    EXPECT_EQ(flag, 1u);
    ASSERT_EQ(Headless().sounds.size(), before + 1);
    EXPECT_EQ(Headless().sounds.back(), "troops_truck");
    // Clearing the caller's flag is what lets the next call sound again.
    flag = 0;  // a new route
    PlayMoveSoundOnce(&flag, MoveClassRail);
    EXPECT_EQ(Headless().sounds.size(), before + 2);
    EXPECT_EQ(Headless().sounds.back(), "railmv1");
}

}  // namespace
