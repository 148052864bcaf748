// Movement class, standard move, land movement base, transport share, allowance, boarding and
// ranges.
#include <gtest/gtest.h>

#include <string>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "state/Calendar.h"
#include "state/Environment.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitLoad.h"
#include "state/UnitMovement.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

class UnitMovementTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({"..@W#.", "......"});
    }
};

TEST_F(UnitMovementTest, ClassesFromTypeStatusAndEquipment) {
    struct Case {
        const char* desc;
        int expected;
    };
    const Case cases[] = {
        {"type=10 rifles=10", 2},                       // slow walkers only
        {"type=21 rifles=10 trucks=5", 4},              // 5 >= 10 / 2
        {"type=10 rifles=10 trucks=3", 3},              // 3 >= 10 / 4
        {"type=10 rifles=20 trucks=3", 2},              // 3 < 20 / 4
        {"type=16 mortars=6", 1},                       // needs transport, nothing to carry it
        {"type=16 mortars=6 horses=2", 3},              // horses carry (TA 2): 0 >= 2 / 4
        {"type=16 fortressguns=3", 0},                  // immobile
        {"type=62 rifles=3", 0},                        // coastal artillery counts as immobile
        {"type=78 rifles=3", 11},                       // armoured train
        {"type=80 rifles=3", 11},
        {"type=76 rifles=3", 10},                       // riverine by type
        {"type=10 rifles=3 riverboats=2", 10},          // riverine by item
        {"type=41 fighters=3", 8},
        {"type=74 boats=3", 7},
        {"type=110 helicopters=3", 13},                 // helicopter type
        {"type=10 status=21 rifles=3", 11},
        {"type=10 status=22 rifles=3", 12},
        {"type=10 status=23 rifles=3", 14},
        {"type=10 status=26 rifles=3", 13},
        {"type=10 rifles=0/3", 15},
        {"type=10 rifles=3 boats=1 fighters=2", 7},     // the first such item in slot order wins
    };
    for (const Case& c : cases) {
        uint32_t u = AddUnit(c.desc);
        EXPECT_EQ(UnitMovementClass(u, false), c.expected) << c.desc;
    }
    uint32_t railed = AddUnit("type=10 status=21 rifles=10");
    EXPECT_EQ(UnitMovementClass(railed, true), MoveClassFoot);  // the status is ignored
    EXPECT_EQ(UnitMovementClass(4000, false), MoveClassNone);
}

TEST_F(UnitMovementTest, RouteClasses) {
    EXPECT_EQ(UnitRouteClass(AddUnit("type=41 fighters=3")), MoveClassAir);
    EXPECT_EQ(UnitRouteClass(AddUnit("type=74 boats=3")), MoveClassNaval);
    EXPECT_EQ(UnitRouteClass(AddUnit("type=10 status=22 rifles=3")), MoveClassCarriedByAir);
    EXPECT_EQ(UnitRouteClass(AddUnit("type=21 rifles=10 trucks=5")), MoveClassFoot);
    EXPECT_EQ(UnitRouteClass(AddUnit("type=16 fortressguns=3")), MoveClassFoot);
}

TEST_F(UnitMovementTest, StandardMoveByTurnLengthAndScale) {
    struct Case {
        int32_t code, scale, uncapped, capped;
    };
    const Case cases[] = {
        {4, 2, 56, 50},   // a week at 10 km: 560 / 10
        {4, 0, 224, 50},  // 2.5 km: 560 x 2 / 5
        {0, 6, 1, 1},     // 20 / 50 + 0.5 = 0.9: at least 1
        {2, 5, 3, 3},     // 80 / 25 + 0.5 = 3.7
        {3, 3, 19, 19},   // 280 / 15 + 0.5 = 19.17
        {9, 4, 28, 28},   // an unknown code counts as a week
    };
    for (const Case& c : cases) {
        Calendar.turnLengthCode = c.code;
        Environment.MapScale = static_cast<uint32_t>(c.scale);
        EXPECT_EQ(StandardMoveInHexes(false), c.uncapped) << c.code << "/" << c.scale;
        EXPECT_EQ(StandardMoveInHexes(true), c.capped) << c.code << "/" << c.scale;
    }
}

TEST_F(UnitMovementTest, LandMovementBaseAndTransportShare) {
    // Walkers only: 280.
    EXPECT_EQ(UnitGroundMovementBase(AddUnit("type=10 rifles=10")), 280);
    // 10 walkers, 5 trucks (carriers C1 and motor movers A560 both): spare 5, D = 15 - 5 = 10,
    // walkers 5: (280 x 5 + 560 x (5 + 5)) / 10 = 700, held to 660.
    EXPECT_EQ(UnitGroundMovementBase(AddUnit("type=21 rifles=10 trucks=5")), 660);
    // 20 walkers, 2 trucks: spare 2, D = 22 - 2 = 20, walkers 18: (5040 + 2240) / 20 = 364.
    EXPECT_EQ(UnitGroundMovementBase(AddUnit("type=21 rifles=20 trucks=2")), 364);
    // Mortars carried by trucks: N 4, K 4: spare 0, D = 8 - 4 = 4: 560 x 8 / 4, held to 660.
    EXPECT_EQ(UnitGroundMovementBase(AddUnit("type=27 mortars=4 trucks=4")), 660);
    // Horses: 340 each as carriers.
    EXPECT_EQ(UnitGroundMovementBase(AddUnit("type=17 mortars=2 horses=2")), 340);
    EXPECT_EQ(UnitGroundMovementBase(AddUnit("type=16 fortressguns=2")), 0);
    EXPECT_EQ(UnitGroundMovementBase(AddUnit("type=16 rifles=0/2")), 0);

    EXPECT_EQ(UnitTransportPercent(AddUnit("type=10 rifles=10")), 100);  // nothing to carry
    // Mortars need transport (load 4, excess 4; 40 kg shells add nothing), trucks are motor
    // load (4): (8 - 4) x 100 / 8 = 50.
    EXPECT_EQ(UnitTransportPercent(AddUnit("type=27 mortars=4 trucks=4")), 50);
    // Atomic shells weigh 200 kg: excess n twice: load 2, excess 4: below 0, held at 0.
    EXPECT_EQ(UnitTransportPercent(AddUnit("type=27 atomics=2")), 0);
}

TEST_F(UnitMovementTest, AllowanceByClassWithSupplyHeldTo100) {
    Calendar.turnLengthCode = 2;  // a day: base / 7
    Environment.MapScale = 2;     // 10 km per hex
    // s = 80 / 10 + 0.5 = 8: factor 1.5.
    struct Case {
        const char* desc;
        int32_t expected;
    };
    // f = 1.5 x (100 + 100 + 200) / 400 = 1.5; foot 280 / 7 = 40 / 10 = 4 x 1.5 = 6.
    const Case cases[] = {
        {"type=10 rifles=10", 6},
        {"type=10 rifles=10 supply=150", 6},             // supply counts at most 100
        {"type=10 rifles=10 supply=-50", 4},             // f = 1.5 x 300 / 400: 4 x 1.125 = 4.5
        {"type=10 rifles=10 ready=0 supply=0", 3},       // 1.5 x 200 / 400 = 0.75; 4 x 0.75 = 3
        {"type=16 mortars=6", 1},                        // class 1: 1 point, at least 1
        {"type=41 fighters=3", 90},                      // 4200 / 7 = 600 / 10 = 60 x 1.5
        {"type=16 fortressguns=3", 0},                   // immobile
    };
    for (const Case& c : cases) {
        uint32_t u = AddUnit(c.desc);
        EXPECT_EQ(UnitMovementAllowance(u, 0), c.expected) << c.desc;
    }
    // Airmobile: quarter-days 4 x 1400 / 4 = 1400 / 7 = 200 / 10 = 20 x 1.5.
    EXPECT_EQ(UnitMovementAllowance(AddUnit("type=110 helicopters=2"), 0), 30);
    // The force's movement percent scales everything.
    MovePercent[0] = 50;
    EXPECT_EQ(UnitMovementAllowance(AddUnit("type=10 rifles=10"), 0), 3);
}

TEST_F(UnitMovementTest, StoredModesAndTransportPercent) {
    uint32_t u = AddUnit("type=27 mortars=4 trucks=4 left=7 full=12");
    EXPECT_EQ(UnitMovementAllowance(u, 2), 7);
    EXPECT_EQ(UnitMovementAllowance(u, 3), 12);
    UnitMovementAllowance(u, 1);
    EXPECT_EQ(UnitTable[u].TransportPercent, 50);
    AppMode = ModeScenarioEditor;  // outside the game every mode computes
    EXPECT_NE(UnitMovementAllowance(u, 2), 7);
    AppMode = ModeGame;
    uint32_t plane = AddUnit("type=41 fighters=3");
    UnitMovementAllowance(plane, 0);
    EXPECT_EQ(UnitTable[plane].TransportPercent, 100);
    EXPECT_EQ(UnitMovementAllowance(4000, 0), 0);
}

TEST_F(UnitMovementTest, TurnLengthsOfFiveOrMoreDivideLikeAWeek) {
    Environment.MapScale = 4;
    Calendar.turnLengthCode = 4;
    uint32_t u = AddUnit("type=10 rifles=10");
    int32_t week = UnitMovementAllowance(u, 0);
    Calendar.turnLengthCode = 7;
    EXPECT_EQ(UnitMovementAllowance(u, 0), week);
    EXPECT_GT(week, 0);
}

TEST_F(UnitMovementTest, BicyclesOnHeavyGroundMoveAtLeast340) {
    // Weather off: every hex's ground state is 2, so a bicycle unit is always hampered.
    Calendar.turnLengthCode = 4;
    Environment.MapScale = 6;  // 50 km: s = 560 / 50 + 0.5 = 11: factor 1.2
    uint32_t bikes = AddUnit("type=86 at=1,1 rifles=10");
    uint32_t walkers = AddUnit("type=10 at=1,1 rifles=10");
    // 340 / 1 / 50 x 1.2 = 8.16; walkers 280 / 50 x 1.2 = 6.72.
    EXPECT_EQ(UnitMovementAllowance(bikes, 0), 8);
    EXPECT_EQ(UnitMovementAllowance(walkers, 0), 6);
    // With weather on and frozen ground (state 0) the bicycles ride free.
    GameOptionFlags[OptionWeather] = 1;
    Hex(1, 1).GroundBits = 0x08;
    EXPECT_EQ(UnitMovementAllowance(bikes, 0), 6);
}

TEST_F(UnitMovementTest, BoardingShipsKeepsTheShareOfMovementLeft) {
    LoadMapArt({"p.....", "......"});
    uint32_t u = AddUnit("type=10 at=0,0 rifles=10 left=5 full=10 formation=1");
    SeaTransportCapacity[0] = {100, 40, 0};
    ASSERT_TRUE(CanBoardShip(u));
    int32_t seaAllowance = 0;
    {
        // The allowance in the new status, computed alone.
        UnitTable[u].STATUS = StatusEmbarkedSea;
        seaAllowance = UnitMovementAllowance(u, 1);
        UnitTable[u].STATUS = StatusMobile;
    }
    BoardShip(u);
    EXPECT_EQ(UnitTable[u].STATUS, StatusEmbarkedSea);
    EXPECT_EQ(UnitTable[u].MovementFull, seaAllowance);
    EXPECT_EQ(UnitTable[u].MovementLeft, seaAllowance / 2);
    EXPECT_EQ(SeaTransportCapacity[0].available, 30);
    EXPECT_FALSE(CanBoardShip(u));  // already embarked
}

TEST_F(UnitMovementTest, BoardingGates) {
    LoadMapArt({"p@#...", "......"});
    SeaTransportCapacity[0] = AirTransportCapacity[0] = RailTransportCapacity[0] = {100, 100, 0};
    uint32_t u = AddUnit("type=34 at=0,0 rifles=10 formation=1");
    uint32_t flyer = AddUnit("type=34 at=1,0 rifles=10 formation=1");
    uint32_t rider = AddUnit("type=34 at=2,0 rifles=10 formation=1");
    EXPECT_TRUE(CanBoardShip(u));
    EXPECT_FALSE(CanBoardShip(flyer));  // no anchorage or deep water
    EXPECT_TRUE(CanBoardAircraft(flyer));
    EXPECT_FALSE(CanBoardAircraft(u));  // no airfield
    EXPECT_TRUE(CanBoardTrain(rider));
    // Not enough capacity.
    SeaTransportCapacity[0].available = 9;
    EXPECT_FALSE(CanBoardShip(u));
    SeaTransportCapacity[0].available = 10;
    EXPECT_TRUE(CanBoardShip(u));
    // A spent action, unless the unit has just retreated.
    UnitTable[u].CHARACTERISTICS |= CharActionSpent;
    EXPECT_FALSE(CanBoardShip(u));
    UnitTable[u].STATUS = StatusRetreated;
    EXPECT_TRUE(CanBoardShip(u));
    // A formation that is not active this turn.
    Formation(0, 1)->activationState = 2;
    EXPECT_FALSE(CanBoardTrain(rider));
    Formation(0, 1)->activationState = 1;
    // The scenario is over.
    ScenarioEnded = 1;
    EXPECT_FALSE(CanBoardTrain(rider));
    EXPECT_FALSE(CanBoardAircraft(flyer));
    ScenarioEnded = 0;
    // A helicopter does not take the train; a reconstituted unit is no longer airborne.
    uint32_t heli = AddUnit("type=109 at=2,0 helicopters=2 formation=1");
    EXPECT_FALSE(CanBoardTrain(heli));
    UnitTable[flyer].CHARACTERISTICS |= CharNoAirDrop;
    EXPECT_FALSE(CanBoardAircraft(flyer));
}

TEST_F(UnitMovementTest, FireRangesAndMaxRange) {
    Environment.MapScale = 2;  // 10 km per hex
    // Mortars: range bit, 20 km: 2 hexes + 1.
    EXPECT_EQ(UnitFireRangeBase(AddUnit("type=16 mortars=3")), 3);
    EXPECT_EQ(UnitFireRange(AddUnit("type=16 mortars=3")), 3);
    // Not a unit that fires at range.
    EXPECT_EQ(UnitFireRangeBase(AddUnit("type=10 mortars=3")), 0);
    // Coastal artillery does.
    EXPECT_EQ(UnitFireRangeBase(AddUnit("type=62 fortressguns=1")), 5);
    EXPECT_EQ(UnitFireRangeBase(AddUnit("type=16 mortars=0/3")), 0);
    // Max range: aircraft by their bombardment range, others by their anti-air range.
    EXPECT_EQ(UnitMaxRangeInHexes(AddUnit("type=41 fighters=3 flak=1")), 30);
    EXPECT_EQ(UnitMaxRangeInHexes(AddUnit("type=20 flak=1")), 2);
}

}  // namespace
