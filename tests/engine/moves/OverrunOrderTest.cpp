// Overrun orders: a unit that overruns the stack moves in at once; one that cannot is offered the
// move and attack menu, whose choice becomes its attack order.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/movement/DrawnRoute.h"
#include "engine/moves/OverrunBombard.h"
#include "services/headless/Headless.h"
#include "state/CombatReport.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

class OverrunOrderTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({"......", "......", "......", "......"});
        for (int32_t x = 0; x <= MapMaxX; ++x)
            for (int32_t y = 0; y <= MapMaxY; ++y) {
                Hex(x, y).SideBits |= 0x0F;
                if (x >= 3) Hex(x, y).GroundBits |= 1;
            }
        ClearCombatReport();
        CurrentForce = 0;
    }
};

TEST_F(OverrunOrderTest, OverrunOfAPassiveStackMovesTheUnitIn) {
    uint32_t tanks = AddUnit("force=0 type=3 at=2,2 tanks=30 formation=0 left=30 full=30");
    uint32_t lorries = AddUnit("force=1 type=123 at=3,2 trucks=3");
    ExecuteOverrunOrder(tanks, 3, 2);
    EXPECT_EQ(UnitTable[tanks].X, 3);
    EXPECT_EQ(UnitTable[tanks].Y, 2);
    EXPECT_EQ(UnitTable[tanks].STATUS, StatusMobile) << "back to Mobile after the step";
    EXPECT_EQ(HexOwner(3, 2), 0);
    EXPECT_NE(UnitTable[lorries].X, 3) << "the overrun stack is gone from the hex";
    EXPECT_EQ(DrawnRoute.SoundPlayed, 1u) << "the step played the move's sound";
    int logged = 0;
    for (const std::string& l : Headless().poLog) logged += l.find("Turn 1 Overrun at 3,2") != std::string::npos;
    EXPECT_EQ(logged, 1) << "one overrun, one line";
    EXPECT_EQ(HighlightHex().x, 3);
    EXPECT_EQ(HighlightHex().y, 2);
}

TEST_F(OverrunOrderTest, FailedOverrunAsksTheMenu) {
    // A stack far too strong to overrun: the menu's answer decides. Command 1 orders the unit
    // alone to attack; 7 (no such item) is no choice at all and changes nothing.
    const struct {
        int32_t command;
        uint32_t status;
        int32_t targetX;
    } cases[] = {{1, 10, 3}, {7, 8, NoHex}};
    for (const auto& c : cases) {
        ResetGameState();
        LoadMapArt({"......", "......", "......", "......"});
        for (int32_t x = 0; x <= MapMaxX; ++x)
            for (int32_t y = 0; y <= MapMaxY; ++y) {
                Hex(x, y).SideBits |= 0x0F;
                if (x >= 3) Hex(x, y).GroundBits |= 1;
            }
        uint32_t rifles = AddUnit("force=0 type=10 at=2,2 rifles=5 formation=0 left=30 full=30");
        AddUnit("force=1 type=10 at=3,2 rifles=200 ifv=40");
        Headless().menuAnswers.push_back(c.command);
        ExecuteOverrunOrder(rifles, 3, 2);
        EXPECT_EQ(UnitTable[rifles].X, 2) << "command " << c.command;
        EXPECT_EQ(UnitTable[rifles].STATUS, c.status) << "command " << c.command;
        EXPECT_EQ(UnitTable[rifles].GOINGTOX, c.targetX) << "command " << c.command;
        EXPECT_EQ(Headless().menusOffered.size(), 1u);
        Headless().menusOffered.clear();
    }
}

}  // namespace
