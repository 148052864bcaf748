// The list reports' units and scroll ranges, and the group composition's stack.
#include "engine/actions/ReportUnitLists.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/ProgramState.h"
#include "state/CombatReport.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

// The collectors write unit numbers into the caller's array and return the count; the tests
// compare that part with the expected order and in places check for NoUnit behind it. The scroll
// functions turn a count into the highest first row, and the reinforcement test feeds a collected
// count into one of them. Whether a unit is listed depends on such things as its force, items, map
// position and characteristic bits, and for the order of battle on AppMode, so units that must be
// left out are added among the expected ones.
class ReportUnitListsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({"......", "......", "......"});
    }
    // Receives the array as a pointer and reads it only in its body, so a collector call that
    // fills the same array can safely stand as the second argument.
    static std::vector<uint32_t> Listed(const uint32_t* units, int n) { return std::vector<uint32_t>(units, units + n); }
    // Not initialised: its entries mean nothing until a collector has run.
    uint32_t list[ReportListCapacity];
};

TEST_F(ReportUnitListsTest, ScrollRangesNeverGoNegative) {
    // The limit is count minus rows, never below 0: 18 - 17 gives 1, and 5 - 17 gives 0. The last
    // three cases land exactly on the cap, such as 2018 - 15 = 2003.
    const struct {
        int32_t count, rows, cap, limit;
    } cases[] = {
        {0, 15, 2003, 0}, {5, 17, 1983, 0}, {17, 17, 1983, 0}, {18, 17, 1983, 1},
        {30, 18, 1982, 12}, {2000, 17, 1983, 1983}, {2000, 18, 1982, 1982}, {2018, 15, 2003, 2003},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ListScrollLimit(c.count, c.rows, c.cap), c.limit) << c.count << " " << c.rows;
    EXPECT_EQ(RecentReinforcementsScrollLimit(30), 12);
    EXPECT_EQ(RecentReinforcementsScrollLimit(3), 0);
    EXPECT_EQ(RecentReinforcementsScrollLimit(2000), 1982);  // rows 1982..1999: the last is entry 2,000
}

TEST_F(ReportUnitListsTest, CombatReportPages) {
    // A page holds 16 lines, so 40 lines give a last first line of 40 - 16 = 24. The two extra
    // buttons appear from 17 lines on, when there is something to scroll.
    const struct {
        int lines, buttons;
        int32_t first;
    } cases[] = {{0, 3, 0}, {5, 3, 0}, {16, 3, 0}, {17, 5, 1}, {40, 5, 24}, {200, 5, 184}};
    for (const auto& c : cases) {
        // Lines accumulate, so without this each case would add to the previous one's count.
        ClearCombatReport();
        for (int i = 0; i < c.lines; ++i) AddCombatReportLine(" line", 0);
        EXPECT_EQ(CombatReportCount, c.lines);
        EXPECT_EQ(CombatReportButtonCount(), c.buttons) << c.lines;
        EXPECT_EQ(CombatReportScrollLimit(), c.first) << c.lines;
    }
}

TEST_F(ReportUnitListsTest, OrderOfBattleByFormationInTheGame) {
    const uint32_t a = AddUnit("type=10 size=3 at=0,0 rifles=30 formation=3");
    const uint32_t b = AddUnit("type=10 size=3 at=1,0 rifles=30 formation=1");
    const uint32_t offMap = AddUnit("type=10 size=3 rifles=30 formation=1");
    const uint32_t unlisted = AddUnit("type=10 size=3 at=2,0 rifles=30");
    const uint32_t empty = AddUnit("type=10 size=3 at=3,0 formation=1");
    AddUnit("force=1 type=10 size=3 at=4,0 rifles=30 formation=1");
    // The game sorts by formation, so b of formation 1 precedes a of formation 3 although it was
    // added later. Units off the map, without a formation or without items are left out.
    EXPECT_EQ(Listed(list, CollectForceReportUnits(0, list)), (std::vector<uint32_t>{b, a}));
    EXPECT_EQ(list[2], NoUnit);
    AppMode = ModeScenarioEditor;
    // The editor lists units in the order they were added and includes those off the map or
    // without a formation, but still not the one without items.
    EXPECT_EQ(Listed(list, CollectForceReportUnits(0, list)), (std::vector<uint32_t>{a, b, offMap, unlisted}));
    (void)empty;
    EXPECT_EQ(CollectForceReportUnits(2, list), 0);
}

TEST_F(ReportUnitListsTest, AirUnitsOnTheMap) {
    const uint32_t jets = AddUnit("type=41 at=1,1 fighters=4");
    AddUnit("type=41 fighters=4");  // off the map
    AddUnit("type=10 size=3 at=2,1 rifles=30");
    const uint32_t bombers = AddUnit("type=44 at=3,1 bombers=4");
    EXPECT_EQ(Listed(list, CollectAirReportUnits(0, list)), (std::vector<uint32_t>{jets, bombers}));
}

TEST_F(ReportUnitListsTest, ThirtyReinforcementsOpenOnTheLastEighteen) {
    std::vector<uint32_t> expected;
    for (int i = 0; i < 30; ++i) {
        // The chars values are hexadecimal: 100000 sets bit 20 for odd i and 80000 sets bit 19 for
        // even i. Either bit puts the unit on the list.
        const uint32_t u = AddUnit(i % 2 ? "type=10 size=3 rifles=30 chars=100000" : "type=10 size=3 rifles=30 chars=80000");
        expected.push_back(u);
        if (i % 3 == 0) AddUnit("type=10 size=3 rifles=30");  // no recent change
    }
    AddUnit("type=10 size=3 chars=180000");  // marked but without items
    AddUnit("force=1 type=10 size=3 rifles=30 chars=100000");
    const int n = CollectRecentReinforcements(0, list);
    EXPECT_EQ(Listed(list, n), expected);
    // With 30 entries and 18 rows the first row is 30 - 18 = 12, so the last row shows the last
    // entry.
    const int32_t first = RecentReinforcementsScrollLimit(n);
    EXPECT_EQ(first + 1, 13);  // entries 13..30, counted from 1
    EXPECT_EQ(first + RecentReinforcementRows, 30);
    EXPECT_FALSE(RecentReinforcementHasNameButton(expected[1]));  // arrived (bit 20): drawn without
    EXPECT_TRUE(RecentReinforcementHasNameButton(expected[0]));
    EXPECT_FALSE(RecentReinforcementHasNameButton(NoUnit));
}

TEST_F(ReportUnitListsTest, HexStackEndsAtAnyLinkThatNamesNoUnit) {
    const uint32_t c = AddUnit("type=10 size=3 at=2,1 rifles=30");
    const uint32_t b = AddUnit("type=10 size=3 at=2,1 rifles=30");
    const uint32_t a = AddUnit("type=10 size=3 at=2,1 rifles=30");
    uint32_t stack[StackLimit];
    // The unit added last lies on top, so the stack reads in reverse order of creation.
    EXPECT_EQ(Listed(stack, CollectHexStack(2, 1, stack)), (std::vector<uint32_t>{a, b, c}));
    EXPECT_EQ(stack[3], NoUnit);
    UnitTable[b].NextInStack = 4321;  // a damaged link: the stack ends there
    // The unit holding the damaged link is still listed; only what lies behind it is lost.
    EXPECT_EQ(Listed(stack, CollectHexStack(2, 1, stack)), (std::vector<uint32_t>{a, b}));
    // Entry 2 held c after the first call, so the unused entries must be cleared again each time.
    for (int i = 2; i < StackLimit; ++i) EXPECT_EQ(stack[i], NoUnit);
    UnitTable[a].EQUIPMENT[0].NUMBER = 0;  // a top without items: an empty pane
    EXPECT_EQ(CollectHexStack(2, 1, stack), 0);
    EXPECT_EQ(CollectHexStack(0, 0, stack), 0);
    // Column 40 is outside the six-column map and gives an empty stack, just like the empty hex
    // before it.
    EXPECT_EQ(CollectHexStack(40, 1, stack), 0);
    EXPECT_EQ(stack[0], NoUnit);
}

}  // namespace
