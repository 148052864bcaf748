// Reactions of the enemy's air force to a moving unit: interdiction and frictional air attack.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "engine/moves/MoveReactions.h"
#include "services/headless/Headless.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitMovement.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

class MoveReactionsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({"......",
                    "===...",   // a road along row 1 from x 0 to 2
                    "......"});
        JoinMapFeatures();
        GameOptionFlags[OptionFogOfWar] = 1;  // fog of war: the enemy knows only what it has seen
    }
};

void OwnHex(int32_t x, int32_t y, int force) { Hex(x, y).GroundBits = static_cast<uint8_t>((Hex(x, y).GroundBits & ~1) | force); }
// Units visible to and hex observed by the force.
void SeenBy(int32_t x, int32_t y, int force) { Hex(x, y).SideBits |= static_cast<uint8_t>((1u << force) | (4u << force)); }

int64_t Items(uint32_t unit) {
    int64_t n = 0;
    for (const EquipmentSlot& s : UnitTable[unit].EQUIPMENT) n += s.NUMBER;
    return n;
}

TEST_F(MoveReactionsTest, InterdictionChanceByOwnerSightRoadAndClass) {
    struct Case {
        const char* what;
        int cls;
        int32_t fromX;  // 1 (road) or 1 on row 0 (no road) via fromY
        int32_t fromY;
        int owner;      // of the hex entered (2, 1)
        bool seenTo, seenFrom;
        int32_t level;  // the owner's theatre level, or the hex's own level when owned by the mover
        int32_t expected;
    };
    const Case cases[] = {
        {"rail, enemy hex, both seen", MoveClassRail, 1, 1, 1, true, true, 10, 80},
        {"motorized, same", MoveClassMotorized, 1, 1, 1, true, true, 10, 40},
        {"motorized, no road left", MoveClassMotorized, 1, 0, 1, true, true, 10, 20},
        {"rail, low level floors at 10", MoveClassRail, 1, 1, 1, true, true, 3, 40},
        {"foot, unseen enemy hex", MoveClassFoot, 1, 1, 1, false, false, 10, 10},
        {"motorized, own hex level 30", MoveClassMotorized, 1, 1, 0, false, false, 30, 15},
        {"motorized, own hex seen once", MoveClassMotorized, 1, 1, 0, true, false, 30, 30},
        {"naval is never interdicted", MoveClassNaval, 1, 1, 1, true, true, 10, 0},
        {"air is never interdicted", MoveClassAir, 1, 1, 1, true, true, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetGameState();
        SetUp();
        uint32_t u = AddUnit("force=0 type=10 rifles=10");
        OwnHex(2, 1, c.owner);
        if (c.owner == 1)
            TheaterInterdictionLevel[1] = c.level;
        else
            Hex(2, 1).TerrainLayers[LayerOpen] = static_cast<uint8_t>(c.level);
        if (c.seenTo) SeenBy(2, 1, 1);
        if (c.seenFrom) SeenBy(c.fromX, c.fromY, 1);
        EXPECT_EQ(InterdictionChance(u, c.cls, c.fromX, c.fromY, 2, 1), c.expected);
    }
}

TEST_F(MoveReactionsTest, TriggerDrawsAgainstTheChance) {
    uint32_t u = AddUnit("force=0 type=10 at=1,1 rifles=10 left=10 full=10");
    OwnHex(2, 1, 1);
    TheaterInterdictionLevel[1] = 10;
    SeenBy(2, 1, 1);
    SeenBy(1, 1, 1);
    {
        ScriptedDice dice{41};  // chance 40: passes untouched
        EXPECT_TRUE(InterdictionTrigger(u, MoveClassMotorized, 1, 1, 2, 1));
        EXPECT_EQ(dice.Ranges(), "1..100");
    }
    {
        // At the chance the enemy interdicts, but it has no aircraft: nothing is hit.
        ScriptedDice dice{40};
        EXPECT_TRUE(InterdictionTrigger(u, MoveClassMotorized, 1, 1, 2, 1));
    }
    EXPECT_TRUE(Headless().explosions.empty());
    EXPECT_TRUE(Headless().messageBoxes.empty());
    EXPECT_EQ(Items(u), 10);
    // A class that is never interdicted draws nothing.
    ScriptedDice dice{};
    EXPECT_TRUE(InterdictionTrigger(u, MoveClassNaval, 1, 1, 2, 1));
    EXPECT_EQ(dice.Ranges(), "");
}

TEST_F(MoveReactionsTest, InterdictedTrainIsStruckAndStopped) {
    uint32_t train = AddUnit("force=0 type=10 at=1,1 rifles=40 trucks=20 left=30 full=40 status=12");
    AddUnit("force=1 type=42 at=5,2 bombers=40 status=3 chars=1");
    OwnHex(2, 1, 1);
    TheaterInterdictionLevel[1] = 10;
    SeenBy(2, 1, 1);
    SeenBy(1, 1, 1);
    ScriptedDice dice{80};  // the 80 % chance of a seen rail move, met; the rest real dice
    const bool survived = InterdictionTrigger(train, MoveClassRail, 1, 1, 2, 1);
    ASSERT_FALSE(Headless().explosions.empty());
    EXPECT_EQ(Headless().explosions[0].x, 1);  // struck in the hex it leaves
    EXPECT_EQ(Headless().explosions[0].y, 1);
    EXPECT_LT(Items(train), 60);
    ASSERT_FALSE(Headless().messageBoxes.empty());
    EXPECT_EQ(Headless().messageBoxes[0].title, "AIR STRIKE!");
    ASSERT_TRUE(survived);  // these dice leave it hurt but alive
    EXPECT_GT(Items(train), 0);
    EXPECT_EQ(UnitTable[train].MovementLeft, 0);
    EXPECT_TRUE(UnitTable[train].CHARACTERISTICS & CharActionSpent);
    EXPECT_EQ(UnitTable[train].STATUS, StatusMobile);  // a retreated unit's train stops it
}

TEST_F(MoveReactionsTest, SeaLiftedUnitSurvivingInterdictionIsEmbarked) {
    uint32_t u = AddUnit("force=0 type=10 at=1,1 rifles=10 status=9");
    ResolveInterdiction(u, 1, 1, MoveClassCarriedBySea);  // no enemy aircraft: only the first line
    EXPECT_EQ(UnitTable[u].STATUS, StatusMoving);
    AddUnit("force=1 type=42 at=5,2 bombers=2 status=3 chars=1");
    ResolveInterdiction(u, 1, 1, MoveClassCarriedBySea);
    ASSERT_EQ(Headless().explosions.size(), 1u);  // the aircraft came
    ASSERT_GT(Items(u), 0);
    EXPECT_EQ(UnitTable[u].STATUS, StatusEmbarkedSea);
}

TEST_F(MoveReactionsTest, AirSuperiorityFightersStrikeTheMover) {
    uint32_t u = AddUnit("force=0 type=10 at=2,1 rifles=30");
    FrictionalAirAttackOnMover(u, 2, 1);  // no aircraft: nothing
    EXPECT_TRUE(Headless().explosions.empty());
    AddUnit("force=1 type=41 at=4,1 fighters=20 status=4 chars=1");
    FrictionalAirAttackOnMover(u, 2, 1);
    ASSERT_EQ(Headless().explosions.size(), 1u);
    EXPECT_EQ(Headless().explosions[0].x, 2);
}

}  // namespace
