// The divide and recombine orders: sub-units dealt their items and named, the question of how
// many, the redraw, and the parent restored.
#include "engine/moves/DivideRecombine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/ProgramState.h"
#include "services/headless/Headless.h"
#include "state/Formations.h"
#include "state/ScenarioValues.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

// Splits a unit into two or three sub-units, joins them again and checks what both orders leave
// behind. DivideUnit takes the parent off the map and puts the sub-units on its hex, and
// RecombineUnit, given one of them, brings the parent back. Both work on the global unit table,
// hex stacks and formation list, so the tests read their results there after each call. When the
// last argument of DivideUnit is true it asks how many, and the answer has to be queued in the
// headless message boxes before the call.
class DivideRecombineTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({".....", ".....", "....."});
    }
    // Five rifles of seven and four trucks do not divide evenly by three, so a division of this
    // unit always has a remainder to deal out.
    static uint32_t Parent(const char* extra = "") {
        return AddUnit(std::string("type=10 size=6 formation=0 at=2,1 prof=50 ready=80 supply=70 left=6 full=8 "
                                   "name=Alpenkorpsbrigade rifles=5/7 trucks=4 ") + extra);
    }
    static uint32_t Total(uint32_t unit, int slot, bool max) {
        return max ? UnitTable[unit].EQUIPMENT[slot].MAX : UnitTable[unit].EQUIPMENT[slot].NUMBER;
    }
};

TEST_F(DivideRecombineTest, DivideDealsTheItemsAndNamesTheSubUnits) {
    const uint32_t below = AddUnit("type=10 size=3 at=2,1 rifles=3");
    const uint32_t p = Parent();
    const uint32_t first = DivideUnit(p, true, false);  // without asking: three sub-units
    ASSERT_NE(first, p);
    EXPECT_EQ(UnitTable[p].STATUS, StatusDivided);
    EXPECT_EQ(UnitTable[p].X, 999);
    // Three on the hex over what was below, the last one on top.
    uint32_t stack[StackLimit];
    ASSERT_EQ(CollectStackUnits(2, 1, stack), 4);
    EXPECT_EQ(stack[3], below);
    // The stack is listed from the top down, so it is read backwards here: the first sub-unit lies
    // lowest of the three, at stack[2].
    const uint32_t subs[3] = {stack[2], stack[1], stack[0]};
    EXPECT_EQ(subs[0], first);
    const char* names[3] = {"1st/Alpenkorpsbr", "2nd/Alpenkorpsbr", "3rd/Alpenkorpsbr"};
    // The remainder goes to the earlier sub-units one item each: 5 is 1 each with 2 over, giving
    // 2, 2, 1, and a maximum of 7 is 2 each with 1 over, giving 3, 2, 2. The names are cut so that
    // prefix and parent name together fill 16 characters.
    const uint32_t rifles[3] = {2, 2, 1}, rifleMax[3] = {3, 2, 2};
    for (int k = 0; k < 3; ++k) {
        const UnitRecord& s = UnitTable[subs[k]];
        EXPECT_STREQ(s.NAME, names[k]);
        EXPECT_EQ(s.EQUIPMENT[0].NUMBER, rifles[k]) << k;  // 5 items: 2, 2, 1
        EXPECT_EQ(s.EQUIPMENT[0].MAX, rifleMax[k]) << k;
        EXPECT_EQ(s.SIZE, 4u);  // a Division in three: Regiments
        EXPECT_EQ(s.PROFICIENCY, 40);
        EXPECT_EQ(s.PARENT, p);
        EXPECT_EQ(s.STATUS, StatusMobile);
        EXPECT_EQ(FormationOfUnit(subs[k]), 0u);
    }
    // The items are moved and not copied: 2 + 2 + 1 uses up the parent's 5, so no rifle is counted
    // twice while it is divided.
    EXPECT_EQ(Total(p, 0, false), 0u);
    EXPECT_EQ(Headless().calls["RedrawHex"], 1);
}

TEST_F(DivideRecombineTest, SizesAndTheQuestion) {
    const struct {
        uint32_t size;
        int answer;
        // Two sub-units are one size step below the parent and three are two steps below, as 6
        // gives 5 or 4. The last two cases are the exceptions: 4 into three stops at 3, and 0
        // stays 0.
        uint32_t expected;
    } cases[] = {{6, 3, 4}, {6, 2, 5}, {5, 3, 3}, {5, 2, 4}, {4, 3, 3}, {0, 2, 0}};
    for (const auto& c : cases) {
        ResetGameState();
        LoadMapArt({".....", ".....", "....."});
        const uint32_t p = AddUnit("type=10 formation=0 at=2,1 rifles=6 size=" + std::to_string(c.size));
        Headless().messageBoxAnswers.push_back(c.answer);
        const uint32_t first = DivideUnit(p, false, true);
        ASSERT_NE(first, NoUnit);
        EXPECT_EQ(UnitTable[first].SIZE, c.expected) << c.size << " into " << c.answer;
        EXPECT_EQ(CountSubUnits(p), c.answer);
    }
    ResetGameState();
    LoadMapArt({".....", ".....", "....."});
    const uint32_t p = Parent();
    // A refused division hands back CurrentUnit and not the parent, so a number set by hand shows
    // which of the two was returned.
    CurrentUnit = 17;
    Headless().messageBoxAnswers.push_back(1);  // "Cancel"
    EXPECT_EQ(DivideUnit(p, false, true), 17u);
    EXPECT_EQ(UnitTable[p].STATUS, StatusMobile);
    EXPECT_EQ(Total(p, 0, false), 5u);

    // Three sub-units do not fit where seven more units stand: nothing changes.
    for (int i = 0; i < 7; ++i) AddUnit("type=10 size=3 at=2,1 rifles=3");
    // The parent's own place becomes free, so three sub-units would make 7 + 3 = 10 on the hex,
    // which is refused, while two make 9 and fit.
    EXPECT_EQ(DivideUnit(p, false, false), 17u);
    EXPECT_EQ(UnitTable[p].STATUS, StatusMobile);
    EXPECT_EQ(CountSubUnits(p), 0);
    Headless().messageBoxAnswers.push_back(2);  // two fit
    EXPECT_NE(DivideUnit(p, false, true), 17u);
    EXPECT_EQ(CountSubUnits(p), 2);
}

TEST_F(DivideRecombineTest, RecombineRestoresTheParentOnTheSubUnitsHex) {
    const uint32_t p = Parent();
    const uint32_t first = DivideUnit(p, false, false);
    // The sub-units walk to another hex; the parent must stand up there, not off the map.
    uint32_t subs[StackLimit];
    const int n = CollectStackUnits(2, 1, subs);
    ASSERT_EQ(n, 3);
    // Going from the bottom of the list to its top pushes the lowest sub-unit first, which keeps
    // their order on the new hex.
    for (int k = n - 1; k >= 0; --k) {
        RemoveUnitFromMap(subs[k]);
        UnitTable[subs[k]].X = 999;
        ASSERT_TRUE(PushUnitOnHex(subs[k], 4, 2));
    }
    const uint32_t back = RecombineUnit(first, true);
    EXPECT_EQ(back, p);
    const UnitRecord& r = UnitTable[p];
    // The parent's own X was 999 while it was divided, so 4,2 can only have come from the
    // sub-units.
    EXPECT_EQ(r.X, 4);
    EXPECT_EQ(r.Y, 2);
    EXPECT_EQ(HexTopUnit(4, 2), p);
    EXPECT_EQ(r.NextInStack, NoUnit);
    EXPECT_EQ(HexTopUnit(2, 1), NoUnit);
    EXPECT_EQ(Total(p, 0, false), 5u);
    EXPECT_EQ(Total(p, 0, true), 7u);
    EXPECT_EQ(Total(p, 1, false), 4u);
    EXPECT_EQ(r.PROFICIENCY, 50);  // 40 back to 50 in the game
    EXPECT_EQ(r.READINESS, 80);
    EXPECT_EQ(r.SUPPLY, 70);
    EXPECT_EQ(r.MovementFull, 8);
    EXPECT_EQ(r.MovementLeft, 6);
    EXPECT_EQ(r.STATUS, StatusMobile);
    EXPECT_EQ(r.EMPHASIS, 1u);
    EXPECT_EQ(r.GOINGTOX, 999);
    EXPECT_TRUE(r.CHARACTERISTICS & CharActionSpent);
    // The sub-unit records are emptied and become their own parents again, so none of them still
    // points at the restored unit.
    for (int k = 0; k < n; ++k) {
        EXPECT_EQ(UnitTable[subs[k]].STATUS, StatusNotDeployed);
        EXPECT_EQ(UnitTable[subs[k]].PARENT, subs[k]);
        EXPECT_FALSE(UnitHasEquipment(subs[k], false));
    }
    EXPECT_EQ(RecombineUnit(p, false), p) << "a whole unit has nothing to recombine";
}

TEST_F(DivideRecombineTest, RecombiningClosesTheGapsOfTheFormationList) {
    const uint32_t before = AddUnit("type=10 size=3 formation=0 at=0,0 rifles=3");
    const uint32_t p = Parent();
    const uint32_t first = DivideUnit(p, false, false);
    const uint32_t after = AddUnit("type=10 size=3 formation=0 at=0,2 rifles=3");
    // The divided parent keeps its entry: before, the parent, three sub-units and after make 6.
    // Recombining takes out the three, and the unit behind them moves up to slot 2.
    ASSERT_EQ(FormationUnitCount(0, 0), 6);
    RecombineUnit(first, false);
    const FormationRecord* f = Formation(0, 0);
    EXPECT_EQ(f->units[0], before);
    EXPECT_EQ(f->units[1], p);
    EXPECT_EQ(f->units[2], after);
    EXPECT_EQ(f->units[3], NoUnit);
    EXPECT_EQ(FormationUnitCount(0, 0), 3);
}

}  // namespace
