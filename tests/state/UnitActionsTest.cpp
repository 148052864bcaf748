// Divide and recombine eligibility, repairs with scripted dice, stack capabilities and the
// one-step route.
#include <gtest/gtest.h>

#include <string>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "state/Environment.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/PathSteps.h"
#include "state/ScenarioValues.h"
#include "state/UnitActions.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

// Fixture with a 6 by 3 map that holds one case of each repair target: the broken rail hex at
// (2,1), a road over a river with its bridge down at (3,0), and the same crossing with its bridge
// intact at (4,0).
class UnitActionsTest : public GameTest {
protected:
    void SetUp() override {
        // The base set-up comes first and the map second, because the layers and the bridge flag
        // below are put on hexes of the loaded map.
        GameTest::SetUp();
        LoadMapArt({"......", "..%...", "......"});
        Environment.MapScale = 1;  // 5 km per hex
        AddLayer(3, 0, LayerRoad);
        AddLayer(3, 0, LayerRiver);
        Hex(3, 0).HexFlags |= HexBridgeDestroyed;
        AddLayer(4, 0, LayerRoad);
        AddLayer(4, 0, LayerRiver);
    }
    // The leading space lets the result be appended straight to a unit description.
    std::string Link(uint32_t parent) { return " parent=" + std::to_string(parent); }
};

TEST_F(UnitActionsTest, WhoMayDivide) {
    uint32_t u = AddUnit("type=10 size=3 at=0,0 rifles=6 trucks=2 formation=1");
    EXPECT_TRUE(CanDivideUnit(u));
    // One way to spoil a unit that could divide. The lambdas capture nothing, so they convert to
    // plain function pointers.
    struct Gate {
        const char* what;
        void (*breakIt)(uint32_t);
    };
    // Each entry breaks a single condition, through a global or through the unit's own record, so
    // a refusal can be traced to that condition.
    const Gate gates[] = {
        {"scenario ended", [](uint32_t) { ScenarioEnded = 1; }},
        {"scenario editor", [](uint32_t) { AppMode = ModeScenarioEditor; }},
        {"a part of another unit", [](uint32_t v) { UnitTable[v].PARENT = 0; }},
        {"embarked", [](uint32_t v) { UnitTable[v].STATUS = StatusEmbarkedRail; }},
        {"a section", [](uint32_t v) { UnitTable[v].SIZE = 0; }},
        {"fewer than 3 items of a kind", [](uint32_t v) { UnitTable[v].EQUIPMENT[0].NUMBER = 2; }},
        {"a headquarters", [](uint32_t v) { UnitTable[v].IconWord = 1; }},
        {"a supply unit", [](uint32_t v) { UnitTable[v].IconWord = 123; }},
        {"an air unit", [](uint32_t v) { UnitTable[v].IconWord = 41; }},
        {"off the map", [](uint32_t v) { UnitTable[v].CHARACTERISTICS = CharFormationHold; }},
    };
    for (const Gate& g : gates) {
        // Some gates change globals such as ScenarioEnded and AppMode, which would spoil the next
        // round. The reset means the map must be loaded again as well.
        ResetGameState();
        LoadMapArt({"......", "......"});
        // The explicit id 7 keeps the unit apart from record 0, which one of the gates names as
        // its parent.
        uint32_t v = AddUnit("id=7 type=10 size=3 at=0,0 rifles=6 trucks=2 formation=1");
        // Without this check a unit that was refused for some other reason would make every gate
        // appear to work.
        ASSERT_TRUE(CanDivideUnit(v));
        g.breakIt(v);
        EXPECT_FALSE(CanDivideUnit(v)) << g.what;
    }
    ResetGameState();
    LoadMapArt({"......", "......"});
    AppMode = ModeDeploymentEditor;  // the deployment editor may divide
    EXPECT_TRUE(CanDivideUnit(AddUnit("type=10 size=3 at=0,0 rifles=6")));
}

// Three separate limits are tried, each from both sides: 7 units in the stack refuse and 6 pass,
// 30 formation entries refuse and 29 pass, 1,998 defined units refuse and 1,997 pass.
TEST_F(UnitActionsTest, DivideNeedsRoomInTheStackTheFormationAndTheForce) {
    uint32_t u = AddUnit("type=10 size=3 at=0,0 rifles=6 formation=2");
    for (int i = 0; i < 6; ++i) AddUnit("type=10 at=0,0 rifles=1");
    EXPECT_FALSE(CanDivideUnit(u));  // 7 units: the parts would not fit
    ResetGameState();
    LoadMapArt({"......", "......"});
    u = AddUnit("type=10 size=3 at=0,0 rifles=6 formation=2");
    for (int i = 0; i < 5; ++i) AddUnit("type=10 at=0,0 rifles=1");
    EXPECT_TRUE(CanDivideUnit(u));  // 6 units
    FormationRecord& f = *Formation(0, 2);
    // Entry 0 is left to the unit itself, so filling entries 1 to 29 makes 30 occupied. The ids
    // need not be real units, because occupied entries are what counts.
    for (int i = 1; i < 30; ++i) f.units[i] = 500 + i;
    EXPECT_FALSE(CanDivideUnit(u));  // 30 occupied entries
    f.units[29] = NoUnit;
    EXPECT_TRUE(CanDivideUnit(u));
    // Records 0 to 5 are the six units in the stack, so 1,992 more give 1,998. The eliminated
    // status makes a record count as defined even though it has no equipment.
    for (uint32_t i = 6; i < 6 + 1992; ++i) UnitTable[i].STATUS = StatusEliminated;  // 1,998 defined units
    EXPECT_FALSE(CanDivideUnit(u));
    UnitTable[6].STATUS = StatusNotDeployed;  // 1,997
    EXPECT_TRUE(CanDivideUnit(u));
}

TEST_F(UnitActionsTest, RecombineNeedsEveryPartTogether) {
    // The parent is off the map with no rifles left of its authorised 9. Its strength stands in
    // the three parts that link to it.
    uint32_t parent = AddUnit("type=10 status=24 rifles=0/9");
    uint32_t a = AddUnit("type=10 at=0,0 rifles=3" + Link(parent));
    uint32_t b = AddUnit("type=10 at=0,0 rifles=3" + Link(parent));
    uint32_t c = AddUnit("type=10 at=4,2 rifles=3" + Link(parent));
    EXPECT_FALSE(CanRecombineUnit(a));  // 2 of 3 together
    // FindRecombineHex takes no argument and works from CurrentUnit, so this must be set before
    // each search for another unit. An x of 999 means that no hex was found.
    CurrentUnit = a;
    EXPECT_EQ(FindRecombineHex().x, 999);
    RemoveUnitFromMap(c);  // off the map: the search ends with no hex
    EXPECT_EQ(FindRecombineHex().x, 999);
    // This puts the third part back in the stack at (0,0), which completes the set, and now any of
    // the three may start the recombination.
    PushUnitOnHex(c, 0, 0);
    EXPECT_TRUE(CanRecombineUnit(a));
    EXPECT_TRUE(CanRecombineUnit(c));
    EXPECT_TRUE(CanDivideOrRecombineUnit(b));
    HexCoord hex = FindRecombineHex();
    EXPECT_EQ(hex.x, 0);
    EXPECT_EQ(hex.y, 0);
    UnitTable[b].STATUS = StatusRetreated;  // retreated parts may not recombine
    EXPECT_FALSE(CanRecombineUnit(b));
    EXPECT_FALSE(CanRecombineUnit(a));  // and do not count as standing together
    UnitTable[b].STATUS = StatusMobile;
    EXPECT_FALSE(CanRecombineUnit(parent));
    // A fourth part (a parent link from a file) has no slot: no hex rather than a write past three.
    AddUnit("type=10 at=0,0 rifles=3" + Link(parent));
    EXPECT_EQ(FindRecombineHex().x, 999);
    // A whole unit is not a part.
    CurrentUnit = parent;
    EXPECT_EQ(FindRecombineHex().x, 999);
}

TEST_F(UnitActionsTest, BridgesMayBeDestroyedWhereIntact) {
    // Both hexes have a road and a river. The destroyed flag on (3,0) is the difference that
    // decides.
    uint32_t at4 = AddUnit("type=55 at=4,0 sappers=5");
    uint32_t at3 = AddUnit("type=55 at=3,0 sappers=5");
    EXPECT_TRUE(CanDestroyBridges(at4));
    EXPECT_FALSE(CanDestroyBridges(at3));  // already down
    // The standard rules rule out bridge destruction even where the bridge and the unit qualify.
    StandardRules = 1;
    EXPECT_FALSE(CanDestroyBridges(at4));
    StandardRules = 0;
    UnitTable[at4].STATUS = StatusEmbarkedSea;
    EXPECT_FALSE(CanDestroyBridges(at4));
}

TEST_F(UnitActionsTest, RailRepairSpendsTheMoveEvenWhenItFails) {
    // 10 track gangs: 18 x 10 / 5 = 36.
    uint32_t gang = AddUnit("type=93 at=2,1 trackgang=10 left=6");
    // With true as second argument the call answers whether a repair may be tried, without a roll
    // and without cost. With false it rolls and spends the move.
    EXPECT_TRUE(TryRepairRail(gang, true));
    EXPECT_EQ(UnitTable[gang].MovementLeft, 6);  // a probe changes nothing
    {
        ScriptedDice dice{36};
        // The roll must be below the strength: 36 against 36 fails, while 35 further down
        // succeeds.
        EXPECT_FALSE(TryRepairRail(gang, false));  // 36 does not exceed 36
    }
    EXPECT_EQ(UnitTable[gang].MovementLeft, 0);
    EXPECT_EQ(UnitTable[gang].CHARACTERISTICS & CharActionSpent, CharActionSpent);
    EXPECT_FALSE(TryRepairRail(gang, true));  // no movement left
    // Movement alone is given back here. The spent mark from the failed try is left in place, and
    // the next repair still goes through.
    UnitTable[gang].MovementLeft = 3;
    {
        ScriptedDice dice{35};
        EXPECT_TRUE(TryRepairRail(gang, false));
    }
    UnitTable[gang].MovementLeft = 3;
    StandardRules = 1;
    EXPECT_FALSE(TryRepairRail(gang, true));
    StandardRules = 0;
    EXPECT_FALSE(TryRepairRail(AddUnit("type=93 at=1,1 trackgang=10 left=6"), true));  // no broken rail
    EXPECT_FALSE(TryRepairRail(AddUnit("type=10 at=2,1 rifles=10 left=6"), true));    // no repair strength
}

TEST_F(UnitActionsTest, BridgeRepairRollsEngineering) {
    uint32_t sappers = AddUnit("type=55 at=3,0 sappers=10 left=4");  // 18 x 10 / 5 = 36
    // The probe passes at (3,0) because the bridge there is down. The same type of unit at (4,0)
    // is refused below.
    EXPECT_TRUE(TryRepairBridge(sappers, true));
    {
        ScriptedDice dice{20};
        EXPECT_TRUE(TryRepairBridge(sappers, false));
        // One roll from 1 to 100 is made, and 20 is below the strength of 36.
        EXPECT_EQ(dice.Ranges(), "1..100");
    }
    EXPECT_EQ(UnitTable[sappers].MovementLeft, 0);
    EXPECT_FALSE(TryRepairBridge(AddUnit("type=55 at=4,0 sappers=10 left=4"), true));  // intact bridge
    EXPECT_FALSE(TryRepairBridge(AddUnit("type=10 at=3,0 rifles=10 left=4"), true));   // no engineers
    {
        ScriptedDice dice{90};
        // The bare roll uses the same strength, so 90 against 36 fails.
        EXPECT_FALSE(RollEngineering(sappers));
    }
}

TEST_F(UnitActionsTest, StackCapabilities) {
    AddUnit("type=55 at=1,2 sappers=10 bridging=2");  // engineering 36; ferry 25 minor, 7 major
    AddUnit("type=55 at=1,2 sappers=5");               // engineering 18; minor ferry 9
    AddUnit("type=81 at=1,2 police=2");                // traffic control 40
    // Strengths add up over the units in the stack: 36 + 18 = 54 here, and 25 + 9 = 34 for the
    // minor ferry. The major ferry gets its 7 from the first unit alone.
    EXPECT_EQ(StackEngineeringStrength(1, 2), 54);
    EXPECT_EQ(StackFerryStrength(1, 2, StrengthMinorFerry, 0), 34);
    EXPECT_EQ(StackFerryStrength(1, 2, StrengthMajorFerry, 0), 7);
    EXPECT_EQ(StackFerryStrength(1, 2, StrengthMinorFerry, 1), 0);   // the stack is force 0's
    EXPECT_EQ(StackFerryStrength(1, 2, StrengthEngineering, 0), 0);  // not a ferry kind
    EXPECT_EQ(StackTrafficControlStrength(1, 2), 40);
    // The computer gets half as much again for its stacks.
    ComputerPlayerSetting = 0;
    // The bonus is applied to the stack's total: 54 x 3 / 2 = 81, and 40 x 3 / 2 = 60 for traffic
    // control.
    EXPECT_EQ(StackEngineeringStrength(1, 2), 81);
    EXPECT_EQ(StackTrafficControlStrength(1, 2), 60);
    // Setting 1 gives the computer force 1, so this stack of force 0 falls back to 54.
    ComputerPlayerSetting = 1;
    EXPECT_EQ(StackEngineeringStrength(1, 2), 54);
    // Setting 3 would give the bonus to force 0 as well, which leaves the mode as the sole reason
    // for its absence below.
    ComputerPlayerSetting = 3;
    AppMode = ModeScenarioEditor;  // only in the game
    EXPECT_EQ(StackEngineeringStrength(1, 2), 36 + 18);
    EXPECT_EQ(StackTrafficControlStrength(1, 2), 40);
    AppMode = ModeGame;
    StandardRules = 1;
    // The standard rules switch traffic control off altogether, whatever the stack holds.
    EXPECT_EQ(StackTrafficControlStrength(1, 2), 0);
    EXPECT_EQ(StackEngineeringStrength(5, 2), 0);
}

TEST_F(UnitActionsTest, SingleStepRoute) {
    uint32_t u = AddUnit("type=10 at=1,1 rifles=3");
    PathStepList[3] = {7, 7, 7};
    // The route is written as three entries: the unit's own hex, the target with cost 254, and an
    // end mark of 999, 999 and cost 255.
    SetSingleStepRoute(u, 2, 1);
    EXPECT_EQ(PathStepList[0].x, 1);
    EXPECT_EQ(PathStepList[0].y, 1);
    EXPECT_EQ(PathStepList[1].x, 2);
    EXPECT_EQ(PathStepList[1].cost, 254);
    EXPECT_EQ(PathStepList[2].x, 999);
    EXPECT_EQ(PathStepList[2].y, 999);
    EXPECT_EQ(PathStepList[2].cost, 255);
    SetSingleStepRoute(AddUnit("type=10 rifles=0/3"), 4, 4);  // no items: nothing written
    // A write would have put 4 here. The 2 left from the first route shows that the list was not
    // touched.
    EXPECT_EQ(PathStepList[1].x, 2);
}

}  // namespace
