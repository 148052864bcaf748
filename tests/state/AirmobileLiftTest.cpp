// Airmobile lift: the need of a unit, the bookings on lifting units, and two lifted units at once.
#include "state/AirmobileLift.h"

#include <gtest/gtest.h>

#include "state/Calendar.h"
#include "state/Environment.h"
#include "state/Formations.h"
#include "state/ScenarioValues.h"
#include "state/UnitLoad.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

class AirmobileLiftTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({".........", ".........", ".........", "........."});
        Environment.MapScale = 4;  // 20 km a hex: the 200 km lift radius is 10 hexes
        Calendar.turnLengthCode = 2;  // day turns: one trip, so 10 helicopters lift 10 x 3 = 30
    }
    static uint32_t Lifter(const char* at) {
        return AddUnit(std::string("type=110 formation=1 left=9 full=9 helicopters=10 at=") + at);
    }
    static uint32_t Infantry(const char* at, const char* items = "rifles=10") {
        return AddUnit(std::string("type=112 formation=0 left=6 full=6 ") + items + " at=" + at);
    }
};

TEST_F(AirmobileLiftTest, NeedCountsTheLoadWithoutArmour) {
    const struct {
        const char* items;
        int32_t need;
    } cases[] = {
        {"rifles=10", 10},
        {"mortars=4", 8},                                      // needs transport: 2 each
        {"trucks=2", 6},                                       // motorized: 3 each
        {"horses=3", 6},                                       // animals: 2 each
        {"tanks=5", 0},                                        // armour stays behind
        {"rifles=10 mortars=4 trucks=2 horses=3 tanks=5", 30},  // 10 + 8 + 6 + 6
        {"rifles=10 boats=1", 999999999},                      // a ship can never be lifted
    };
    for (const auto& c : cases) EXPECT_EQ(AirliftNeed(AddUnit(std::string("type=112 ") + c.items)), c.need) << c.items;
}

TEST_F(AirmobileLiftTest, BookingAndProbing) {
    const uint32_t h = Lifter("1,1");
    ASSERT_EQ(DisplayedUnitStrength(h, StrengthAirmobileLift), 30);
    EXPECT_EQ(BookAirmobileLift(h, 0), 30);  // a probe books nothing
    EXPECT_EQ(AirmobileLiftCount, 0);
    EXPECT_EQ(UnitTable[h].MovementLeft, 9);
    EXPECT_EQ(BookAirmobileLift(h, 12), 30);  // answers the free lift, books 12
    EXPECT_EQ(UnitTable[h].AirmobileLiftUsed, 12);
    EXPECT_EQ(UnitTable[h].MovementLeft, 0);
    EXPECT_EQ(BookAirmobileLift(h, 0), 18);
    ASSERT_EQ(AirmobileLiftCount, 1);
    EXPECT_EQ(AirmobileLiftList[0].unit, h);
    EXPECT_EQ(AirmobileLiftList[0].value, 12u);

    // No lift from a recombined unit, from an inactive formation or from no formation at all.
    UnitTable[h].CHARACTERISTICS |= CharActionSpent;
    EXPECT_EQ(BookAirmobileLift(h, 0), 0);
    UnitTable[h].CHARACTERISTICS &= ~CharActionSpent;
    Formation(0, 1)->activationState = 2;
    EXPECT_EQ(BookAirmobileLift(h, 0), 0);
    const uint32_t loose = AddUnit("type=110 at=3,3 helicopters=10");
    ASSERT_EQ(FormationOfUnit(loose), NoFormation);
    EXPECT_EQ(BookAirmobileLift(loose, 0), 0);
}

TEST_F(AirmobileLiftTest, RangeAndBoardingNeedEnoughLiftNearby) {
    const uint32_t h = Lifter("1,1");
    const uint32_t a = Infantry("1,2");
    EXPECT_EQ(UnitAirmobileRange(h), 10);
    EXPECT_EQ(UnitAirmobileRange(a), 0);
    EXPECT_EQ(AirmobileLiftNear(0, 1, 2, 10), 30);
    EXPECT_EQ(AirmobileLiftRange(a, 1, 2), 10);
    EXPECT_TRUE(CanBoardAirmobileLift(a));

    const uint32_t heavy = Infantry("2,2", "rifles=31");  // one more than the lift there is
    EXPECT_EQ(AirmobileLiftRange(heavy, 2, 2), 0);
    EXPECT_FALSE(CanBoardAirmobileLift(heavy));
    const uint32_t enemyLift = AddUnit("type=110 force=1 formation=1 at=3,2 helicopters=10");
    ASSERT_NE(enemyLift, NoUnit);
    EXPECT_FALSE(CanBoardAirmobileLift(heavy)) << "the other force's lift does not count";
    Lifter("8,3");  // a second lifter of the force within the radius
    EXPECT_TRUE(CanBoardAirmobileLift(heavy));
    UnitTable[heavy].STATUS = StatusEmbarkedAir;
    EXPECT_FALSE(CanBoardAirmobileLift(heavy)) << "embarked already";
    ScenarioEnded = 1;
    EXPECT_FALSE(CanBoardAirmobileLift(a));
}

TEST_F(AirmobileLiftTest, TwoLiftedUnitsKeepTheirOwnBookings) {
    const uint32_t h1 = Lifter("1,1");
    const uint32_t h2 = Lifter("7,1");
    const uint32_t a = Infantry("1,2");
    const uint32_t b = Infantry("7,2");

    BookAirmobileLiftFor(a);
    UnitTable[a].STATUS = StatusEmbarkedAirmobile;
    EXPECT_EQ(UnitTable[h1].AirmobileLiftUsed, 10);  // the nearest lifter carries it
    EXPECT_EQ(UnitTable[h2].AirmobileLiftUsed, 0);
    BookAirmobileLiftFor(b);
    UnitTable[b].STATUS = StatusEmbarkedAirmobile;
    ASSERT_EQ(AirmobileLiftCount, 2) << "the second boarding keeps the first unit's bookings";
    EXPECT_EQ(AirmobileLiftOwner[0], a);
    EXPECT_EQ(AirmobileLiftOwner[1], b);

    ReleaseTransportCapacity(a);  // a lands and gives back only its own lift
    EXPECT_EQ(UnitTable[h1].AirmobileLiftUsed, 0);
    EXPECT_EQ(UnitTable[h2].AirmobileLiftUsed, 10);
    ASSERT_EQ(AirmobileLiftCount, 1);
    EXPECT_EQ(AirmobileLiftList[0].unit, h2);
    ReleaseTransportCapacity(a);  // released once only
    EXPECT_EQ(UnitTable[h1].AirmobileLiftUsed, 0);
    EXPECT_EQ(UnitTable[h2].AirmobileLiftUsed, 10);
    ReleaseTransportCapacity(b);
    EXPECT_EQ(UnitTable[h2].AirmobileLiftUsed, 0);
    EXPECT_EQ(AirmobileLiftCount, 0);
}

TEST_F(AirmobileLiftTest, ANewBoardingDropsTheBookingsOfLandedUnits) {
    Lifter("1,1");
    const uint32_t a = Infantry("1,2");
    const uint32_t b = Infantry("2,2");
    BookAirmobileLiftFor(a);
    UnitTable[a].STATUS = StatusMobile;  // landed without giving the lift back: it stays used this turn
    BookAirmobileLiftFor(b);
    ASSERT_EQ(AirmobileLiftCount, 1);
    EXPECT_EQ(AirmobileLiftOwner[0], b);
}

TEST_F(AirmobileLiftTest, AFullListRecordsNoMoreButTheLiftIsStillUsed) {
    const uint32_t h = Lifter("1,1");
    for (int i = 0; i < AirmobileLiftMax; ++i) BookAirmobileLift(h, 1);
    ASSERT_EQ(AirmobileLiftCount, AirmobileLiftMax);
    EXPECT_EQ(BookAirmobileLift(h, 3), 10);
    EXPECT_EQ(AirmobileLiftCount, AirmobileLiftMax);
    EXPECT_EQ(UnitTable[h].AirmobileLiftUsed, 23);

    AirmobileLiftCount = 500;  // a damaged count read from a file
    const uint32_t a = Infantry("1,2", "rifles=2");
    BookAirmobileLiftFor(a);  // the unknown bookings of landed units leave; a's own is recorded
    ASSERT_EQ(AirmobileLiftCount, 1);
    EXPECT_EQ(AirmobileLiftOwner[0], a);
    EXPECT_EQ(UnitTable[h].AirmobileLiftUsed, 25);
}

TEST_F(AirmobileLiftTest, Disembarking) {
    const uint32_t u = Infantry("2,2");
    EXPECT_FALSE(CanUnitDisembark(u));
    EXPECT_FALSE(IsUnitHeldEmbarked(u));
    for (uint32_t status : {21u, 22u, 23u, 26u}) {
        UnitTable[u].STATUS = status;
        EXPECT_TRUE(CanUnitDisembark(u)) << status;
        EXPECT_FALSE(IsUnitHeldEmbarked(u)) << status;
    }
    UnitTable[u].CHARACTERISTICS |= CharActionSpent;  // a recombined unit
    EXPECT_TRUE(CanUnitDisembark(u)) << "from airmobile lift onto a hex it may hold";
    UnitTable[u].STATUS = StatusEmbarkedAir;
    EXPECT_FALSE(CanUnitDisembark(u));
    EXPECT_TRUE(IsUnitHeldEmbarked(u));
}

}  // namespace
