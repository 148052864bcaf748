// The mark state of a unit's counter.
#include <gtest/gtest.h>

#include "core/SettingsFile.h"
#include "state/CounterMarks.h"
#include "state/Formations.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

class CounterMarksTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({"....", "....", "...."});
    }
    void TearDown() override {
        StandardRules = 0;
        GameTest::TearDown();
    }
};

TEST_F(CounterMarksTest, StatesInTheirOrder) {
    // A formation that defends, so that the orders test passes over its units.
    Formation(0, 3)->orders = OrdersDefend;
    struct Row {
        const char* unit;
        int32_t standardRules;
        int32_t expected;
    } rows[] = {
        {"status=9 at=1,1 rifles=5 formation=3", 1, 0},   // moving: 0 even under standard rules
        {"status=22 rifles=5 formation=3", 0, 0},          // embarked by air
        {"status=23 rifles=5 formation=3", 0, 0},          // by sea
        {"status=8 at=1,1 rifles=5 formation=3", 1, 1},   // standard rules
        {"status=8 at=1,1 rifles=5 formation=3 chars=800", 0, 3},  // held by its formation
        {"status=13 at=1,1 rifles=5 formation=3", 0, 1},  // routed
        {"status=8 at=1,1 rifles=5 formation=3", 0, 2},
        {"status=8 at=1,1 rifles=5", 0, 2},                // without a formation
    };
    for (const Row& r : rows) {
        StandardRules = r.standardRules;
        const uint32_t u = AddUnit(r.unit);
        EXPECT_EQ(UnitCounterMarkState(u), r.expected) << r.unit << " standard " << r.standardRules;
    }
    EXPECT_EQ(UnitCounterMarkState(NoUnit), 0);
}

TEST_F(CounterMarksTest, AnAttackingFormationsUnitOnTheMapIsUnmarked) {
    Formation(0, 4)->orders = OrdersAttack;
    StandardRules = 1;
    const uint32_t onMap = AddUnit("status=8 at=2,1 rifles=5 formation=4");
    EXPECT_EQ(UnitCounterMarkState(onMap), 0);
    // Off the map the orders do not count.
    const uint32_t offMap = AddUnit("status=8 rifles=5 formation=4");
    EXPECT_EQ(UnitCounterMarkState(offMap), 1);
}

}  // namespace
