// Move and attack eligibility over a table of unit states and targets.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "engine/movement/MoveEligibility.h"
#include "engine/movement/ReachFlood.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/PathSteps.h"
#include "state/ScenarioValues.h"
#include "state/UnitMovement.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

// Checks whether a unit may assault, shell or fly, by placing units on a small open map and
// comparing the answers of the eligibility functions with expected ones. The fixture turns fog of
// war on, so a target hex has to be marked as seen before an order against it can pass. The table
// tests reset the game for each row, rebuild that setup, apply one change and ask again. They also
// check PathStepList, because an accepted order leaves a short route there.
class MoveEligibilityTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        GameOptionFlags[OptionFogOfWar] = 1;  // fog of war: a hex is known only when seen or observed
        LoadMapArt({"....", "....", "...."});
    }
    // Sets bit 0x01 and keeps the others. The units of force 0 depend on this bit: the assault
    // table below shows that 0x02 alone leaves the hex unknown to them, while 0x04 alone is
    // enough.
    static void See(int32_t x, int32_t y) { Hex(x, y).SideBits |= 0x01; }
};

// While a reach scope is open the computer weighs hex after hex for the same units: their
// formations are kept for the scope, but each formation's activation is read as it stands, and a
// new scope sees the lists as they are then.
TEST_F(MoveEligibilityTest, FormationActivationThroughAReachScope) {
    const uint32_t a = AddUnit("type=10 rifles=10 at=0,0 formation=3");
    const uint32_t b = AddUnit("type=10 rifles=10 at=1,0 formation=7");
    const uint32_t c = AddUnit("force=1 type=10 rifles=10 at=3,2 formation=3");
    // States 2 and 3 count as not active and 1 as active, so b and c start inactive while a keeps
    // the state its formation was set up with.
    Formation(0, 7)->activationState = 2;
    Formation(1, 3)->activationState = 2;
    // Packs the three answers into one string, a letter for an active formation and a dash
    // otherwise, so "-bc" means that only a's formation is inactive.
    const auto answers = [&] {
        return std::string{IsUnitFormationActive(a) ? 'a' : '-', IsUnitFormationActive(b) ? 'b' : '-',
                           IsUnitFormationActive(c) ? 'c' : '-'};
    };
    EXPECT_EQ(answers(), "a--");
    {
        const ReachFloodScope scope(0, 0, 3);
        EXPECT_EQ(answers(), "a--");
        // All three states flip while the scope is open. An activation remembered from the scope's
        // start would still answer "a--".
        Formation(0, 3)->activationState = 3;
        Formation(0, 7)->activationState = 1;
        Formation(1, 3)->activationState = 1;
        EXPECT_EQ(answers(), "-bc");  // the formations' states as they stand now
        {
            // A nested scope opened with other arguments must not change the answers.
            const ReachFloodScope inner(1, 0, 1);
            EXPECT_EQ(answers(), "-bc");
        }
    }
    // Unit a moves to formation 7 (active) and leaves 3 (not active): the next scope sees it.
    Formation(0, 3)->units[0] = NoUnit;
    Formation(0, 7)->units[5] = a;
    EXPECT_EQ(answers(), "abc");
    const ReachFloodScope again(0, 0, 3);
    EXPECT_EQ(answers(), "abc");
    // Formation 7 now holds both a and b, so this one change turns off both. Had the new scope
    // still tied a to formation 3, whose state is 3, the "abc" above would have failed.
    Formation(0, 7)->activationState = 2;
    EXPECT_EQ(answers(), "--c");
}

TEST_F(MoveEligibilityTest, AssaultIntoAnAdjacentSeenEnemyHex) {
    struct Case {
        const char* what;
        // Runs after both units are placed and the enemy hex is marked seen, so each row states
        // only how it departs from a setup that passes.
        std::function<void(uint32_t)> change;
        bool expected;
    };
    const Case cases[] = {
        {"a seen enemy next to it", [](uint32_t) {}, true},
        {"enemy unseen", [](uint32_t) { Hex(1, 0).SideBits = 0; }, false},
        {"known only to the enemy", [](uint32_t) { Hex(1, 0).SideBits = 0x02; }, false},
        {"observed", [](uint32_t) { Hex(1, 0).SideBits = 0x04; }, true},
        {"formation not active", [](uint32_t) { Formation(0, 0)->activationState = 3; }, false},
        {"cease fire", [](uint32_t) { CeaseFireActive = 1; }, false},
        {"scenario over", [](uint32_t) { ScenarioEnded = 1; }, false},
        {"nothing left", [](uint32_t u) { UnitTable[u].MovementLeft = 0; }, false},
        {"routed", [](uint32_t u) { UnitTable[u].STATUS = StatusRouted; }, false},
        {"jungle, 2 of 4 points, fresh", [](uint32_t u) {
             AddLayer(1, 0, LayerJungle);
             UnitTable[u].MovementLeft = 2;
         }, true},
        {"jungle, 2 of 4 points, acted", [](uint32_t u) {
             AddLayer(1, 0, LayerJungle);
             UnitTable[u].MovementLeft = 2;
             // This flag is the only difference from the row above: 2 points left are enough for a
             // step costing 4 until the unit has acted.
             UnitTable[u].CHARACTERISTICS |= CharActionSpent;
         }, false},
        {"alpine: closed even to an attack", [](uint32_t) { AddLayer(1, 0, LayerAlpine); }, false},
    };
    for (const Case& c : cases) {
        ResetGameState();
        // The reset comes before every row, so the option and the map from SetUp are set again
        // here.
        GameOptionFlags[OptionFogOfWar] = 1;
        LoadMapArt({"....", "....", "...."});
        uint32_t u = AddUnit("type=10 rifles=10 at=0,0 left=20 full=20 formation=0");
        AddUnit("force=1 type=10 rifles=10 at=1,0");
        See(1, 0);
        c.change(u);
        // Fills the list with a value no route here uses, so a refused order can be shown to have
        // left it untouched.
        for (PathStep& s : PathStepList) s = {7, 7, 7};
        EXPECT_EQ(CanUnitMoveTo(u, 1, 0, 1), c.expected) << c.what;
        if (c.expected) {
            // The route of an accepted assault is the unit's own hex, then the target with cost
            // 254, then an end mark with cost 255. Here x runs 0, 1.
            EXPECT_EQ(PathStepList[0].x, 0);
            EXPECT_EQ(PathStepList[1].x, 1);
            EXPECT_EQ(PathStepList[1].cost, 254);
            EXPECT_EQ(PathStepList[2].cost, 255);
        } else {
            EXPECT_EQ(PathStepList[1].x, 7) << c.what << ": no route written";
        }
        // Cleared by hand so that the cease fire row cannot turn later rows that expect true into
        // refusals.
        CeaseFireActive = 0;
    }
}

TEST_F(MoveEligibilityTest, AssaultNeedsAnEnemyNeighbour) {
    uint32_t u = AddUnit("type=10 rifles=10 at=0,0 left=20 full=20 formation=0");
    See(1, 0);
    EXPECT_FALSE(CanUnitMoveTo(u, 1, 0, 0));  // empty
    AddUnit("force=1 type=10 rifles=10 at=2,0");
    See(2, 0);
    EXPECT_FALSE(CanUnitMoveTo(u, 2, 0, 0));  // not a neighbour
    // The hex is still seen and adjacent, so only the side of the unit standing there can refuse
    // the assault.
    AddUnit("type=10 rifles=10 at=1,0");
    EXPECT_FALSE(CanUnitMoveTo(u, 1, 0, 0));  // own troops
}

TEST_F(MoveEligibilityTest, ComputerHoldsBackFerryEngineersAndLiftHelicoptersOutOfPlay) {
    uint32_t ferry = AddUnit("type=84 rifles=10 status=15 at=0,0 left=20 full=20 formation=0");
    AddUnit("force=1 type=10 rifles=10 at=1,0");
    See(1, 0);
    EXPECT_TRUE(CanUnitMoveTo(ferry, 1, 0, 0));
    // The unit and its status stay as they were when the order passed. The refusal needs this
    // setting and status 15 together, since a mobile status lifts it again below.
    ComputerPlayerSetting = 0;
    EXPECT_FALSE(CanUnitMoveTo(ferry, 1, 0, 0));
    UnitTable[ferry].STATUS = StatusMobile;
    EXPECT_TRUE(CanUnitMoveTo(ferry, 1, 0, 0));
}

TEST_F(MoveEligibilityTest, StandingAssault) {
    uint32_t u = AddUnit("type=10 rifles=10 at=0,0 left=20 full=20 formation=0 status=10");
    uint32_t enemy = AddUnit("force=1 type=10 rifles=10 at=1,0");
    See(1, 0);
    // Both functions take only the unit, so the target hex is read from these two fields.
    UnitTable[u].GOINGTOX = 1;
    UnitTable[u].GOINGTOY = 0;
    EXPECT_TRUE(CanUnitMoveToTarget(u));
    EXPECT_FALSE(IsAssaultBlocked(u));
    RemoveUnitFromMap(enemy);  // the enemy has gone: the assault is blocked
    EXPECT_FALSE(CanUnitMoveToTarget(u));
    EXPECT_TRUE(IsAssaultBlocked(u));
    // Blocked is not simply the opposite of able to move: without an assault status both answers
    // are false.
    UnitTable[u].STATUS = StatusMobile;  // no assault status: neither
    EXPECT_FALSE(CanUnitMoveToTarget(u));
    EXPECT_FALSE(IsAssaultBlocked(u));
    // The target hex is still empty here, and each of these statuses reports blocked just as
    // status 10 did.
    for (uint32_t status : {11u, 25u, 27u, 28u}) {
        UnitTable[u].STATUS = status;
        EXPECT_TRUE(IsAssaultBlocked(u)) << status;
    }
    EXPECT_FALSE(IsAssaultBlocked(4000));
}

TEST_F(MoveEligibilityTest, RangedStrikesByUnitAndTarget) {
    // Guns two hexes from the target, which the other force owns and holds.
    enum Test { Bridge, Bombard, Counter, Attack };
    // Sends each row to one of four functions that take the same arguments, so a single table
    // covers them all.
    auto ask = [](Test t, uint32_t u, int32_t x, int32_t y) {
        switch (t) {
        case Bridge: return CanUnitBombardTransportHex(u, x, y);
        case Bombard: return CanUnitBombardHex(u, x, y);
        case Counter: return CanUnitCounterBombardHex(u, x, y);
        default: return CanUnitAttackHex(u, x, y);
        }
    };
    struct Case {
        const char* what;
        Test test;
        const char* shooter;  // at (0, 1)
        const char* target;   // at (2, 1), force 1; nullptr none
        // Applied last, after ownership and sight are set, so a row can undo either: clearing
        // SideBits hides the target, and clearing GroundBits makes it own ground.
        std::function<void()> change;
        bool expected;
    };
    const char* guns = "type=16 fortressguns=3";
    const char* bombers = "type=42 bombers=4";
    // Neighbouring rows often differ in one thing, which is then the reason for the answer. Deep
    // water stops guns but not bombers, and an ExtraDistance of 5 puts a target two hexes away out
    // of range.
    const Case cases[] = {
        {"guns on troops", Attack, guns, "type=10 rifles=5", [] {}, true},
        {"guns on an empty hex", Attack, guns, nullptr, [] {}, false},
        {"guns on an unseen hex", Attack, guns, "type=10 rifles=5", [] { Hex(2, 1).SideBits = 0; }, false},
        {"rifles have no guns", Attack, "type=10 rifles=5", "type=10 rifles=5", [] {}, false},
        {"a headquarters may", Attack, "type=0 rifles=5 fortressguns=1", "type=10 rifles=5", [] {}, true},
        {"out of range", Attack, guns, "type=10 rifles=5", [] { Hex(2, 1).ExtraDistance = 5; }, false},
        {"guns on a ship in deep water", Attack, guns, "type=74 boats=2", [] { AddLayer(2, 1, LayerDeepWater); },
         false},
        {"bombers on a ship in deep water", Attack, bombers, "type=74 boats=2",
         [] { AddLayer(2, 1, LayerDeepWater); }, true},
        {"standard rules leave the ranged attack", Attack, guns, "type=10 rifles=5", [] { StandardRules = 1; }, true},
        {"cease fire", Attack, guns, "type=10 rifles=5", [] { CeaseFireActive = 1; }, false},
        {"guns on a rail train status", Attack, "type=16 fortressguns=3 status=21", "type=10 rifles=5", [] {},
         false},
        {"air base: bombard", Bombard, guns, "type=41 fighters=2", [] {}, true},
        {"no aircraft: no bombardment", Bombard, guns, "type=10 rifles=5", [] {}, false},
        {"standard rules: no bombardment", Bombard, guns, "type=41 fighters=2", [] { StandardRules = 1; }, false},
        {"own ground: no bombardment", Bombard, guns, "type=41 fighters=2", [] { Hex(2, 1).GroundBits = 0; }, false},
        {"rifles do not bombard", Bombard, "type=10 rifles=5", "type=41 fighters=2", [] {}, false},
        {"headquarters: counter-battery", Counter, guns, "type=0 rifles=5", [] {}, true},
        {"guns: counter-battery", Counter, guns, "type=16 mortars=5", [] {}, true},
        {"troops: no counter-battery", Counter, guns, "type=10 rifles=5", [] {}, false},
        {"bridge: bombers", Bridge, bombers, nullptr, [] {
             // Road and river on the same hex make a bridge to strike, and no unit has to stand
             // there.
             AddLayer(2, 1, LayerRoad);
             AddLayer(2, 1, LayerRiver);
         }, true},
        {"bridge down already", Bridge, bombers, nullptr, [] {
             AddLayer(2, 1, LayerRoad);
             AddLayer(2, 1, LayerRiver);
             Hex(2, 1).HexFlags |= HexBridgeDestroyed;
         }, false},
        {"bridge: guns may not", Bridge, guns, nullptr, [] {
             // The same hex that the bombers may strike, so the refusal comes from the shooter.
             AddLayer(2, 1, LayerRoad);
             AddLayer(2, 1, LayerRiver);
         }, false},
    };
    for (const Case& c : cases) {
        ResetGameState();
        GameOptionFlags[OptionFogOfWar] = 1;
        LoadMapArt({"....", "....", "...."});
        uint32_t u = AddUnit(std::string(c.shooter) + " at=0,1 formation=0");
        if (c.target) AddUnit(std::string("force=1 ") + c.target + " at=2,1");
        // Bit 0 gives the hex to force 1. The own ground row shows that bombardment depends on it.
        Hex(2, 1).GroundBits |= 1;
        See(2, 1);
        c.change();
        // Holds for the rifle shooters too, so their refusals do not come from a negative range.
        ASSERT_GE(UnitFireRange(u), 0);
        for (PathStep& s : PathStepList) s = {7, 7, 7};
        EXPECT_EQ(ask(c.test, u, 2, 1), c.expected) << c.what << " (fire range " << UnitFireRange(u) << ")";
        if (c.expected) {
            EXPECT_EQ(PathStepList[1].cost, 254) << c.what;
        }
        // Both values would otherwise carry into later rows: the air base bombardment, for one,
        // expects true and is refused under standard rules.
        CeaseFireActive = 0;
        StandardRules = 0;
    }
}

TEST_F(MoveEligibilityTest, NoRangedStrikeForAUnitThatCanStillAssaultItsTarget) {
    uint32_t guns = AddUnit("type=16 mortars=6 horses=2 at=0,1 formation=0 left=20 full=20 status=10");
    AddUnit("force=1 type=10 rifles=5 at=1,1");
    See(1, 1);
    Hex(1, 1).GroundBits |= 1;
    UnitTable[guns].GOINGTOX = 1;
    UnitTable[guns].GOINGTOY = 1;
    // Makes sure that the standing assault is possible, so that the refusal below can be put down
    // to it.
    ASSERT_TRUE(CanUnitMoveToTarget(guns));
    EXPECT_FALSE(CanUnitAttackHex(guns, 1, 1));
    // Dropping the assault status is the only change, and the guns may then fire at the same
    // adjacent hex.
    UnitTable[guns].STATUS = StatusMobile;
    EXPECT_TRUE(CanUnitAttackHex(guns, 1, 1));
}

TEST_F(MoveEligibilityTest, AirMissions) {
    EXPECT_TRUE(CanFlyAnyMission(AddUnit("type=41 fighters=3 at=0,0")));  // air superiority
    EXPECT_TRUE(CanFlyAnyMission(AddUnit("type=43 bombers=3 at=1,0")));   // interdiction
    // Rifles of type 10 have no mission. The next line keeps the air type 41 but gives it rifles,
    // so the type alone is not enough.
    EXPECT_FALSE(CanFlyAnyMission(AddUnit("type=10 rifles=3 at=2,0")));
    EXPECT_FALSE(CanFlyAnyMission(AddUnit("type=41 rifles=3 at=3,0")));   // an air type with no aircraft
    EXPECT_FALSE(CanFlyAnyMission(4000));
}

}  // namespace
