// Movement points, movement attrition and the movement notices.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "engine/movement/MovementPoints.h"
#include "services/headless/Headless.h"
#include "state/Calendar.h"
#include "state/ReplacementPool.h"
#include "state/UnitMovement.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

class MovementPointsTest : public GameTest {};

uint32_t PoolLost(int force, KitItem item) { return ReplacementPool[force * EquipmentCount + item].losses; }
uint32_t PoolReturned(int force, KitItem item) { return ReplacementPool[force * EquipmentCount + item].available; }

void SetNight(bool night) {
    Calendar.turnLengthCode = 0;
    Calendar.currentTurn = 0;
    Calendar.startPart = night ? 0 : 1;
    ASSERT_EQ(IsNightTurn(Calendar, 0), night);
}

TEST_F(MovementPointsTest, ChargeTakesWhatIsLeftAndMarksTheUnit) {
    struct Case {
        int32_t cost, available;
        int32_t answer, leftAfter;
        bool allUsed;
    };
    const Case cases[] = {
        {2, 4, 2, 2, false},  // an ordinary step
        {6, 4, 0, 0, true},   // dearer than what is left: all 4 are charged
        {4, 4, 0, 0, true},   // exactly what is left
        {-1, 4, 4, 4, false}, // a negative price charges nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cost " << c.cost << " available " << c.available);
        uint32_t u = AddUnit("force=0 type=10 rifles=10 left=4 full=4 chars=800");
        const int32_t answer = ChargeMovementPoints(u, MoveClassFoot, c.cost, c.available, false);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(UnitTable[u].MovementLeft, c.leftAfter);
        EXPECT_EQ((UnitTable[u].CHARACTERISTICS & CharMovementUsed) != 0, c.allUsed);
        EXPECT_TRUE(UnitTable[u].CHARACTERISTICS & CharActionSpent);
        EXPECT_FALSE(UnitTable[u].CHARACTERISTICS & CharFormationHold);
    }
}

TEST_F(MovementPointsTest, OutsideTheGameNothingIsChargedOrWorn) {
    AppMode = ModeScenarioEditor;
    uint32_t u = AddUnit("force=0 type=10 at=1,1 rifles=10 left=4 full=4 ready=80");
    ScriptedDice dice{};
    EXPECT_EQ(ChargeMovementPoints(u, MoveClassFoot, 6, 4, true), -2);
    EXPECT_EQ(UnitTable[u].MovementLeft, 4);
    EXPECT_EQ(UnitTable[u].READINESS, 80);
    EXPECT_EQ(UnitTable[u].CHARACTERISTICS, 0u);
    EXPECT_EQ(dice.Ranges(), "");
}

TEST_F(MovementPointsTest, OnlyLandClassesWear) {
    for (int cls : {MoveClassNaval, MoveClassAir, MoveClassRiverine, MoveClassRail, MoveClassCarriedByAir,
                    MoveClassAirmobile, MoveClassCarriedBySea}) {
        uint32_t u = AddUnit("force=0 type=10 rifles=10 left=10 full=10 ready=80");
        ScriptedDice dice{};
        ChargeMovementPoints(u, cls, 5, 10, true);
        EXPECT_EQ(UnitTable[u].READINESS, 80) << "class " << cls;
        EXPECT_EQ(dice.Ranges(), "") << "class " << cls;
    }
}

// Readiness lost for spending the whole allowance, by class, night, rules and status.
TEST_F(MovementPointsTest, ReadinessLossFollowsClassNightAndFlight) {
    struct Case {
        int cls;
        bool night, standard;
        uint32_t status;
        int32_t spent, ready, expected;
    };
    const Case cases[] = {
        {MoveClassMotorized, false, false, StatusMobile, 10, 100, 90},     // motorized by day: 10
        {MoveClassFoot, false, false, StatusMobile, 10, 100, 80},          // foot doubles
        {MoveClassMixed, false, false, StatusMobile, 10, 100, 80},         // mixed doubles
        {MoveClassVerySlow, false, false, StatusMobile, 10, 100, 90},      // very slow does not
        {MoveClassFoot, true, false, StatusMobile, 10, 100, 60},           // foot at night under advanced rules: 40
        {MoveClassFoot, true, true, StatusMobile, 10, 100, 80},            // standard rules ignore the night
        {MoveClassMotorized, false, false, StatusRetreated, 10, 100, 80},  // retreated doubles
        {MoveClassMotorized, true, false, StatusRouted, 10, 100, 60},      // routed at night: 40
        {MoveClassFoot, true, false, StatusMobile, 10, 50, 33},            // never below the floor
        {MoveClassMotorized, false, false, StatusMobile, 0, 100, 99},      // a free step still costs 1
        {MoveClassMotorized, false, false, StatusMobile, 3, 150, 100},     // capped at 100 after the loss
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "class " << c.cls << " night " << c.night << " status " << c.status
                                        << " spent " << c.spent);
        SetNight(c.night);
        StandardRules = c.standard ? 1 : 0;
        uint32_t u = AddUnit("force=0 type=10 rifles=1 full=10 left=10 supply=100");
        UnitTable[u].STATUS = c.status;
        UnitTable[u].READINESS = c.ready;
        ScriptedDice dice{0, 100};  // item-loss base, one slot's draw (not below 1 item)
        MovementAttrition(u, c.spent, c.cls);
        EXPECT_EQ(UnitTable[u].READINESS, c.expected);
        EXPECT_EQ(UnitTable[u].SUPPLY, 100 - c.spent);
    }
}

TEST_F(MovementPointsTest, ItemsWornGoToThePoolWordByUnitKind) {
    SetNight(false);
    // Whole allowance, proficiency 100, base draw 0: p = 8 x 10 x 100 / (200 x 10) = 4 %.
    uint32_t u = AddUnit("force=1 type=10 at=1,1 rifles=100 mortars=10 full=10 left=10 prof=100");
    ScriptedDice dice{0, 50, 2, 100};  // rifles: 4, draw below 100 adds 1; mortars: 0, no draw below 10
    MovementAttrition(u, 10, MoveClassMotorized);
    EXPECT_EQ(UnitTable[u].EQUIPMENT[0].NUMBER, 95u);
    EXPECT_EQ(UnitTable[u].EQUIPMENT[1].NUMBER, 10u);
    EXPECT_EQ(PoolLost(1, KitRifles), 5u);
    EXPECT_EQ(dice.Ranges(), "0..4 1..100 0..2 1..100");

    // An in-supply ground unit's items are returned rather than lost.
    uint32_t v = AddUnit("force=1 type=10 at=2,1 rifles=100 full=10 left=10 prof=100 chars=8");
    dice.Add({0, 100});
    MovementAttrition(v, 10, MoveClassMotorized);
    EXPECT_EQ(UnitTable[v].EQUIPMENT[0].NUMBER, 96u);
    EXPECT_EQ(PoolReturned(1, KitRifles), 4u);
    EXPECT_EQ(PoolLost(1, KitRifles), 5u);
}

TEST_F(MovementPointsTest, FleeingUnitsLoseAtMostHalfOfEachSlot) {
    SetNight(false);
    // Proficiency -99 makes the loss percent huge: every slot is held to half, a slot of 1 keeps it.
    uint32_t u = AddUnit("force=0 type=10 at=1,1 mortars=10 rifles=1 full=10 left=10 prof=-99 status=12");
    ScriptedDice dice{4, 100, 100};
    MovementAttrition(u, 10, MoveClassFoot);
    EXPECT_EQ(UnitTable[u].EQUIPMENT[0].NUMBER, 5u);
    EXPECT_EQ(UnitTable[u].EQUIPMENT[1].NUMBER, 1u);
    EXPECT_EQ(PoolLost(0, KitMortars), 5u);
}

TEST_F(MovementPointsTest, ProficiencyFarBelowZeroDoesNotDivideByZero) {
    SetNight(false);
    uint32_t u = AddUnit("force=0 type=10 at=1,1 rifles=10 full=10 left=10 prof=-300");
    ScriptedDice dice{0, 100};
    MovementAttrition(u, 10, MoveClassMotorized);
    EXPECT_EQ(UnitTable[u].EQUIPMENT[0].NUMBER, 5u);  // worst wear, held to half
}

TEST_F(MovementPointsTest, RescaleKeepsTheShareOfPointsLeft) {
    uint32_t u = AddUnit("force=0 type=10 at=1,1 rifles=10 left=6 full=12 status=23");
    UnitTable[u].STATUS = StatusMoving;  // the allowance is that of the new class, a moving unit's
    const int32_t allowance = UnitMovementAllowance(u, 1);
    ASSERT_GT(allowance, 0);
    UnitTable[u].STATUS = StatusEmbarkedSea;
    RescaleMovementPoints(u, 50);
    EXPECT_EQ(UnitTable[u].STATUS, StatusMoving);
    EXPECT_EQ(UnitTable[u].MovementFull, allowance);
    EXPECT_EQ(UnitTable[u].MovementLeft, allowance * 25 / 100);
}

TEST_F(MovementPointsTest, NoticesAreForTheHumanSide) {
    uint32_t u = AddUnit("force=0 type=10 at=1,1 rifles=10 name=Grey");
    GameOptionFlags[OptionDetailedCombatReports] = 1;
    AirStrikeNotice(u);
    DisasterNotice(u);
    ASSERT_EQ(Headless().messageBoxes.size(), 2u);
    EXPECT_EQ(Headless().messageBoxes[0].title, "AIR STRIKE!");
    EXPECT_EQ(Headless().messageBoxes[0].text, "Enemy aircraft|attack|Grey");
    EXPECT_EQ(Headless().messageBoxes[1].title, "DISASTER!");
    EXPECT_NE(Headless().messageBoxes[1].text.find("|Grey|has evaporated!"), std::string::npos);

    GameOptionFlags[OptionDetailedCombatReports] = 0;  // the disaster box is an option
    DisasterNotice(u);
    ComputerPlayerSetting = 0;  // the computer plays force 0
    GameOptionFlags[OptionDetailedCombatReports] = 1;
    AirStrikeNotice(u);
    DisasterNotice(u);
    EXPECT_EQ(Headless().messageBoxes.size(), 2u);

    AppMode = ModeScenarioEditor;  // outside the game every notice shows
    AirStrikeNotice(u);
    EXPECT_EQ(Headless().messageBoxes.size(), 3u);
}

}  // namespace
