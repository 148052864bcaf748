// Lift bookings belong to the unit they were made for: another unit in the air does not fly on
// them, neither in the lift's score nor under an air strike. Also the remote reconnaissance of a
// force's helicopters.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/combat/FrictionalAirSupport.h"
#include "engine/movement/MoveSupport.h"
#include "engine/moves/MoveStep.h"
#include "state/Calendar.h"
#include "state/Environment.h"
#include "state/MapGrid.h"
#include "state/RemoteRecon.h"
#include "state/ScenarioValues.h"
#include "state/UnitLoad.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

// Checks that a lift booking counts only for the unit it was made for, and how strong a force's
// helicopter reconnaissance is on a hex. SetUp puts two equal lifters on the map and books one for
// each of two movers, a and b. The lift score and the air strike then read these global booking
// lists for a named mover, so a result for a must not change with what b has booked.
class LiftOwnershipTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({".........", ".........", ".........", "........."});
        Environment.MapScale = 4;
        Calendar.turnLengthCode = 2;
        liftA = AddUnit("force=0 type=110 formation=1 helicopters=10 at=1,1");
        liftB = AddUnit("force=0 type=110 formation=1 helicopters=10 at=1,3");
        a = AddUnit("force=0 type=112 formation=0 rifles=10 at=2,1 status=26");
        b = AddUnit("force=0 type=112 formation=0 rifles=10 at=2,3 status=26");
        Book(0, liftA, 10, a);
        Book(1, liftB, 10, b);
        AirmobileLiftCount = 2;
    }
    // The list entry, its owner at the same index and the lifter's used lift are written together.
    // AirmobileLiftCount is not raised here, so the caller sets it to the number of bookings.
    static void Book(int i, uint32_t lifter, uint32_t value, uint32_t owner) {
        AirmobileLiftList[i] = {lifter, value};
        AirmobileLiftOwner[i] = owner;
        UnitTable[lifter].AirmobileLiftUsed += static_cast<int32_t>(value);
    }
    uint32_t liftA = NoUnit, liftB = NoUnit, a = NoUnit, b = NoUnit;
};

TEST_F(LiftOwnershipTest, LiftScoreCountsOnlyTheMoversOwnBookings) {
    const int64_t lift = UnitStrength(liftA, StrengthAirmobileLift, ContextPlain, 0);
    const int64_t defence = UnitStrength(liftA, StrengthDefense, ContextPlain, 0);
    ASSERT_GT(defence, 0);
    // One booking adds the lifter's defence scaled by the booked share of its lift, at most 100
    // percent. With a lift of 49 and a defence of 50 that is 1000 / 50 = 20 percent, so 10, and
    // the score is 11 for one booking and 21 for both. Figures from liftA serve for liftB too, as
    // both are built alike.
    const int64_t one = defence * std::min<int64_t>(100, 10 * 100 / (lift + 1)) / 100;
    EXPECT_EQ(AirmobileLiftScore(a), 1 + one);
    EXPECT_EQ(AirmobileLiftScore(b), 1 + one);
    EXPECT_EQ(AirmobileLiftScore(), 1 + 2 * one) << "no mover named: every booking";
    // A booking whose maker a saved game did not keep carries anyone.
    AirmobileLiftOwner[1] = NoUnit;
    EXPECT_EQ(AirmobileLiftScore(a), 1 + 2 * one);
}

TEST_F(LiftOwnershipTest, AirStrikeOnAMoverSparesTheLiftOfAnotherUnit) {
    AddUnit("force=1 type=40 fighters=40 status=4 at=5,1");
    const int32_t readinessB = UnitTable[liftB].READINESS;
    const uint32_t itemsB = UnitTable[liftB].EQUIPMENT[0].NUMBER;
    // The dice have to be scripted before the strike is resolved, since the outcome depends on
    // them.
    ScriptedDice dice{0, 1};  // the enemy's electronic support wins
    ResolveAirStrikeOnMover(a, 2, 1, 5, 1);
    EXPECT_EQ(UnitTable[liftB].READINESS, readinessB);
    EXPECT_EQ(UnitTable[liftB].EQUIPMENT[0].NUMBER, itemsB);
    EXPECT_LT(UnitTable[liftA].READINESS, 100) << "the mover's own lift is hit";
}

TEST_F(LiftOwnershipTest, RemoteReconOfHelicoptersFromNineteenFiftySix) {
    const uint32_t recon = AddUnit("force=0 type=109 scouts=10 at=4,2");
    // A strength of 0 would let the checks below pass without showing anything, so it is ruled out
    // first.
    const int32_t strength = UnitStrengthAgainstHex(recon, 4, 2, StrengthReconnaissance);
    ASSERT_GT(strength, 0);
    Calendar.startYear = 1954;  // shown as 1955
    EXPECT_EQ(SideRemoteReconStrength(4, 2, 0), 0);
    Calendar.startYear = 1955;  // shown as 1956
    Hex(4, 2).GroundBits &= ~1;
    EXPECT_EQ(SideRemoteReconStrength(4, 2, 0), std::min(strength, 100));
    Hex(4, 2).GroundBits |= 1;  // the other force's hex: half
    // The half is taken before the cap of 100: a strength of 150 gives 100 on the force's own hex
    // and 75 here, not 50.
    EXPECT_EQ(SideRemoteReconStrength(4, 2, 0), std::min(strength / 2, 100));
    EXPECT_EQ(SideRemoteReconStrength(4, 2, 1), 0) << "force 1 has no helicopters";
    EXPECT_EQ(SideRemoteReconStrength(4, 2, 2), 0);
}

}  // namespace
