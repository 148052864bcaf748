// Attack orders: the menu's codes read, units committed to an attack and released, alone, by
// stack or by force, and the special attacks.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/SettingsFile.h"
#include "engine/moves/AttackOrders.h"
#include "engine/moves/CombatPlanning.h"
#include "services/headless/Headless.h"
#include "state/Environment.h"
#include "state/PathSteps.h"
#include "state/UnitStacks.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

// Force 0 and force 1 see every hex (an assault needs its target seen).
void SeeMap() {
    // The bits are ORed in, so the other side bits of a hex stay as they are. The loop uses the
    // map bounds as they stand at the call, so a test that loads another map calls this again
    // afterwards.
    for (int32_t x = 0; x <= MapMaxX; ++x)
        for (int32_t y = 0; y <= MapMaxY; ++y) Hex(x, y).SideBits |= 0x0F;
}

// Codes from 10 up are read by digit. The tens give the loss emphasis plus one; the last digit
// gives the scope, with 3 added for a limited attack. For 24, tens 2 is emphasis 1, and last digit
// 4 is a limited attack (status 11) of scope 4 - 3 = 1. Below 10 there is no emphasis, 3 reads the
// same as 0, and 4 to 8 are special attacks.
TEST(AttackCodeTest, EveryCodeOfTheMenuIsReadAsTheTableSays) {
    struct Case {
        int32_t code;
        bool valid;
        // -1 means an ordinary attack; for a special attack this holds the code itself.
        int32_t special;
        uint32_t status;
        // -1 means the code names no emphasis, so the unit keeps the one it has.
        int32_t emphasis;
        // 0 is the ordered unit alone, 1 its stack, 2 the units of its force next to the target.
        int32_t scope;
    };
    const Case cases[] = {
        {0, true, -1, 10, -1, 0},  {1, true, -1, 10, -1, 1},  {2, true, -1, 10, -1, 2},
        {3, true, -1, 10, -1, 0},  {4, true, 4, 10, -1, 0},   {5, true, 5, 10, -1, 0},
        {6, true, 6, 10, -1, 0},   {7, true, 7, 10, -1, 0},   {8, true, 8, 10, -1, 0},
        {10, true, -1, 10, 0, 0},  {11, true, -1, 10, 0, 1},  {12, true, -1, 10, 0, 2},
        {13, true, -1, 11, 0, 0},  {14, true, -1, 11, 0, 1},  {15, true, -1, 11, 0, 2},
        {20, true, -1, 10, 1, 0},  {21, true, -1, 10, 1, 1},  {22, true, -1, 10, 1, 2},
        {23, true, -1, 11, 1, 0},  {24, true, -1, 11, 1, 1},  {25, true, -1, 11, 1, 2},
        {30, true, -1, 10, 2, 0},  {31, true, -1, 10, 2, 1},  {32, true, -1, 10, 2, 2},
        {33, true, -1, 11, 2, 0},  {34, true, -1, 11, 2, 1},  {35, true, -1, 11, 2, 2},
        // No menu gives these.
        {9, false, -1, 10, -1, 0}, {16, false, -1, 10, -1, 0}, {19, false, -1, 10, -1, 0},
        {36, false, -1, 10, -1, 0}, {40, false, -1, 10, -1, 0}, {-1, false, -1, 10, -1, 0},
    };
    for (const Case& c : cases) {
        const AttackCode a = DecodeAttackCode(c.code);
        EXPECT_EQ(a.valid, c.valid) << c.code;
        // The remaining columns of an invalid row are filler and are not compared, so the test
        // sets no rule for what the decoder leaves in them.
        if (!c.valid) continue;
        EXPECT_EQ(a.special, c.special) << c.code;
        // Status, emphasis and scope are not checked for a special code either; callers should not
        // take them as promised here.
        if (c.special >= 0) continue;
        EXPECT_EQ(a.status, c.status) << c.code;
        EXPECT_EQ(a.emphasis, c.emphasis) << c.code;
        EXPECT_EQ(a.scope, c.scope) << c.code;
    }
}

// Force 0 stands west of an enemy hex at (2, 1); (0, 0) is two hexes away from it.
class AttackOrdersTest : public GameTest {
protected:
    // The map has to be loaded before its hexes are marked as seen and the enemy is placed on it.
    // Tests that loop over cases call this again by hand to start each case with fresh units.
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({".....", ".....", ".....", "....."});
        SeeMap();
        enemy = AddUnit("force=1 type=10 at=2,1 rifles=20");
    }
    // The extra fields come last in the description, so a test can add a status or an emphasis.
    // Without a status the unit is expected to be mobile and without a target, which is what
    // ExpectUntouched looks for.
    uint32_t Infantry(const char* at, const char* extra = "") {
        return AddUnit(std::string("force=0 type=10 rifles=10 left=20 full=20 formation=0 at=") + at + " " + extra);
    }
    static void ExpectAttacking(uint32_t u, uint32_t status, int32_t x, int32_t y, const char* what) {
        EXPECT_EQ(UnitTable[u].STATUS, status) << what;
        EXPECT_EQ(UnitTable[u].GOINGTOX, x) << what;
        EXPECT_EQ(UnitTable[u].GOINGTOY, y) << what;
    }
    // This fits only units that began mobile. A unit created in another status, such as 3, needs
    // its own check, because a refused order leaves it in that status. The emphasis is not looked
    // at.
    static void ExpectUntouched(uint32_t u, const char* what) {
        EXPECT_EQ(UnitTable[u].STATUS, StatusMobile) << what;
        EXPECT_EQ(UnitTable[u].GOINGTOX, 999) << what;
    }
    // Set anew by each SetUp call, so an index copied before such a call must not be used after
    // it.
    uint32_t enemy = NoUnit;
};

// Two units share (1,1), a third stands at (2,2) next to the target and a fourth is out of reach,
// so who joins shows the scope applied. Standard rules widen a single-unit order to the stack:
// code 23 moves the top unit alone, but with the rules on the bottom unit goes too.
TEST_F(AttackOrdersTest, ScopeOfAnOrderByCodeAndRules) {
    struct Case {
        int32_t code;
        int32_t standardRules;
        bool bottomJoins;  // the other unit of the stack
        bool neighbourJoins;  // a unit of the force on another hex next to the target
        uint32_t status;
        uint32_t emphasis;  // 7: left as it was
    };
    const Case cases[] = {
        {0, 0, false, false, 10, 7}, {3, 0, false, false, 10, 7}, {1, 0, true, false, 10, 7},
        {2, 0, true, true, 10, 7},   {0, 1, true, false, 10, 7},  {10, 0, false, false, 10, 0},
        {23, 0, false, false, 11, 1}, {23, 1, true, false, 11, 1}, {34, 0, true, false, 11, 2},
        {15, 0, true, true, 11, 0},  {32, 0, true, true, 10, 2},
    };
    for (const Case& c : cases) {
        // Without a fresh start the units would still be attacking from the previous case, and a
        // stack or force order passes over units that already attack.
        SetUp();
        StandardRules = c.standardRules;
        // Emphasis 7 lies outside the 0 to 2 that a code can set, so finding it afterwards proves
        // that the order did not write the field. The unit added first lies at the bottom of the
        // stack.
        const uint32_t bottom = Infantry("1,1", "emphasis=7");
        const uint32_t top = Infantry("1,1", "emphasis=7");
        const uint32_t neighbour = Infantry("2,2", "emphasis=7");
        const uint32_t far = Infantry("0,0", "emphasis=7");
        const std::string what = "code " + std::to_string(c.code) + " standard " + std::to_string(c.standardRules);

        OrderAttackOnLocation(top, 2, 1, c.code);

        ExpectAttacking(top, c.status, 2, 1, what.c_str());
        EXPECT_EQ(UnitTable[top].EMPHASIS, c.emphasis) << what;
        if (c.bottomJoins) {
            ExpectAttacking(bottom, c.status, 2, 1, what.c_str());
            EXPECT_EQ(UnitTable[bottom].EMPHASIS, c.emphasis) << what;
        } else {
            ExpectUntouched(bottom, what.c_str());
        }
        if (c.neighbourJoins)
            ExpectAttacking(neighbour, c.status, 2, 1, what.c_str());
        else
            ExpectUntouched(neighbour, what.c_str());
        ExpectUntouched(far, what.c_str());  // not next to the target
        EXPECT_EQ(UnitTable[enemy].STATUS, StatusMobile);
    }
}

TEST_F(AttackOrdersTest, UnitsAlreadyAttackingAreNotReassigned) {
    for (int32_t code : {1, 2, 11, 12}) {
        SetUp();
        // This unit shares the ordered unit's hex, so all four codes come across it. The one at
        // (2,2) stands next to the target and is met by the force-wide codes 2 and 12.
        const uint32_t busy = Infantry("1,1", "status=10 emphasis=0");
        UnitTable[busy].GOINGTOX = 1;
        UnitTable[busy].GOINGTOY = 2;  // an attack somewhere else
        const uint32_t busyLimited = Infantry("2,2", "status=11");
        UnitTable[busyLimited].GOINGTOX = 3;
        UnitTable[busyLimited].GOINGTOY = 2;
        const uint32_t top = Infantry("1,1");
        OrderAttackOnLocation(top, 2, 1, code);
        ExpectAttacking(top, StatusAttack, 2, 1, "the ordered unit");
        ExpectAttacking(busy, StatusAttack, 1, 2, "already attacking");
        ExpectAttacking(busyLimited, StatusLimitedAttack, 3, 2, "already in a limited attack");
        EXPECT_EQ(UnitTable[busy].EMPHASIS, 0u) << code;
    }
}

// Code 4 is valid to the decoder, yet as an order it does nothing. The unit stands next to the
// target, so it would show a force-wide order that went ahead in spite of a bad unit index.
TEST_F(AttackOrdersTest, NothingForCodeFourInvalidCodesAndInvalidUnits) {
    const uint32_t u = Infantry("1,1");
    for (int32_t code : {4, 9, 16, 40, -3}) {
        OrderAttackOnLocation(u, 2, 1, code);
        ExpectUntouched(u, std::to_string(code).c_str());
    }
    OrderAttackOnLocation(NoUnit, 2, 1, 0);
    OrderAttackOnLocation(NoUnit, 2, 1, 1);
    OrderAttackOnLocation(NoUnit, 2, 1, 2);
    OrderAttackOnLocation(123456, 2, 1, 2);
    CancelAttackOnLocation(NoUnit, 2, 1, 0);
    CancelAttackOnLocation(123456, 2, 1, 2);
    ExpectUntouched(u, "other units' orders");
}

TEST_F(AttackOrdersTest, AStackOfNineAttacksAStackOfNine) {
    // With the enemy placed by SetUp these eight make nine, a full stack.
    for (int i = 0; i < 8; ++i) AddUnit("force=1 type=10 at=2,1 rifles=5");
    uint32_t mine[9];
    for (uint32_t& u : mine) u = Infantry("1,1");
    uint32_t stack[StackLimit];
    ASSERT_EQ(CollectStackUnits(2, 1, stack), 9);
    ASSERT_EQ(CollectStackUnits(1, 1, stack), 9);

    // Code 21 is emphasis 2 - 1 = 1 with scope 1, the stack.
    OrderAttackOnLocation(mine[8], 2, 1, 21);  // the top unit orders its whole stack

    for (uint32_t u : mine) {
        ExpectAttacking(u, StatusAttack, 2, 1, "each of the nine");
        EXPECT_EQ(UnitTable[u].EMPHASIS, 1u);
    }
    // The buffer last held the attackers' stack, so the defenders have to be collected again
    // before their status is read.
    ASSERT_EQ(CollectStackUnits(2, 1, stack), 9);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(UnitTable[stack[i]].STATUS, StatusMobile);  // the defenders are untouched
}

// The stack is walked from the top down, and a unit whose equipment is gone ends the walk instead
// of being skipped. The bottom unit has items and still gets no order.
TEST_F(AttackOrdersTest, AStackOrderStopsAtTheFirstUnitWithoutItems) {
    const uint32_t bottom = Infantry("1,1");
    const uint32_t empty = Infantry("1,1");
    const uint32_t top = Infantry("1,1");
    UnitTable[empty].EQUIPMENT[0].NUMBER = 0;
    OrderAttackOnLocation(top, 2, 1, 1);
    ExpectAttacking(top, StatusAttack, 2, 1, "top");
    EXPECT_EQ(UnitTable[empty].GOINGTOX, 999);
    ExpectUntouched(bottom, "below the empty unit");
}

// Cancelling reads the scope as ordering does, including the widening under standard rules, but a
// force-wide cancel is also bound to the target hex. With code 2 the three attacks on (2,1) end
// while the one on (1,3) goes on.
TEST_F(AttackOrdersTest, CancellingByCode) {
    struct Case {
        int32_t code;
        int32_t standardRules;
        bool topReleased, bottomReleased, neighbourReleased, elsewhereReleased;
    };
    const Case cases[] = {
        {0, 0, true, false, false, false},
        {3, 0, true, false, false, false},
        {1, 0, true, true, false, false},
        {0, 1, true, true, false, false},
        {2, 0, true, true, true, false},  // only the attacks on this hex
        {4, 0, false, false, false, false},
    };
    for (const Case& c : cases) {
        SetUp();
        StandardRules = c.standardRules;
        // A second enemy gives the unit at (1,2) a different target to attack.
        AddUnit("force=1 type=10 at=1,3 rifles=20");
        const uint32_t bottom = Infantry("1,1");
        const uint32_t top = Infantry("1,1");
        const uint32_t neighbour = Infantry("2,2");
        const uint32_t elsewhere = Infantry("1,2");
        for (uint32_t u : {bottom, top, neighbour}) AssignUnitToAttack(u, 2, 1, 10);
        AssignUnitToAttack(elsewhere, 1, 3, 10);
        // If this attack had not been set up, the check that it survives the cancel would say
        // nothing about the cancel.
        ASSERT_EQ(UnitTable[elsewhere].STATUS, StatusAttack);

        CancelAttackOnLocation(top, 2, 1, c.code);

        const std::string what = "code " + std::to_string(c.code);
        // A released unit must be mobile with no target; one that is kept must still hold its own
        // target. The joined label is a temporary that lives until the helper returns, so passing
        // its c_str() is sound.
        auto check = [&](uint32_t u, bool released, int32_t x, int32_t y, const char* who) {
            if (released)
                ExpectUntouched(u, (what + " " + who).c_str());
            else
                ExpectAttacking(u, StatusAttack, x, y, (what + " " + who).c_str());
        };
        check(top, c.topReleased, 2, 1, "top");
        check(bottom, c.bottomReleased, 2, 1, "bottom");
        check(neighbour, c.neighbourReleased, 2, 1, "neighbour");
        check(elsewhere, c.elsewhereReleased, 1, 3, "elsewhere");
    }
}

// A code that carries an emphasis turns the cancel call into a new order, even for a unit that is
// already attacking. Code 33 gives emphasis 3 - 1 = 2 and a limited attack by the single unit,
// replacing the full attack and emphasis 0 set by code 10.
TEST_F(AttackOrdersTest, CancellingWithALossToleranceOrdersAnew) {
    const uint32_t u = Infantry("1,1");
    OrderAttackOnLocation(u, 2, 1, 10);
    ASSERT_EQ(UnitTable[u].STATUS, StatusAttack);
    CancelAttackOnLocation(u, 2, 1, 33);  // single unit, limited, ignore losses
    ExpectAttacking(u, StatusLimitedAttack, 2, 1, "re-ordered");
    EXPECT_EQ(UnitTable[u].EMPHASIS, 2u);
}

TEST_F(AttackOrdersTest, SpecialAttacksAreGivenOnlyToUnitsNotAttacking) {
    LoadMapArt({".......", ".......", ".......", "......."});
    SeeMap();
    Hex(5, 1).GroundBits = 1;  // the enemy's ground
    AddUnit("force=1 type=10 at=5,1 rifles=20");
    const uint32_t gunners = AddUnit("force=0 type=121 at=1,1 mortars=10 atomics=2 status=3 formation=0");
    OrderAttackOnLocation(gunners, 5, 1, 6);
    ExpectAttacking(gunners, StatusNuclearAttack, 5, 1, "a nuclear order");

    const uint32_t busy = AddUnit("force=0 type=121 at=1,2 mortars=10 atomics=2 status=10 formation=0");
    // The target is set by hand and differs from the ordered hex, so an order that got through
    // would show in the coordinates as well as in the status.
    UnitTable[busy].GOINGTOX = 2;
    UnitTable[busy].GOINGTOY = 2;
    OrderAttackOnLocation(busy, 5, 1, 6);
    ExpectAttacking(busy, StatusAttack, 2, 2, "a nuclear order on a unit already attacking is ignored");

    // Nothing in range to bomb: the airfield order is refused.
    const uint32_t idle = AddUnit("force=0 type=121 at=1,3 mortars=10 status=3 formation=0");
    OrderAttackOnLocation(idle, 5, 1, 8);
    EXPECT_EQ(UnitTable[idle].STATUS, StatusDefending);
    EXPECT_EQ(UnitTable[idle].GOINGTOX, 999);
}

// Code 7 needs a bridge, here the hex with both river and road, and gives status 27. Code 8 needs
// an airfield target, here the hex with grounded aircraft, and gives status 28. The last two cases
// swap the hexes: both orders are refused and the bombers stay mobile (8) without a target.
TEST_F(AttackOrdersTest, BridgeAndAirfieldAttacksByAircraft) {
    LoadMapArt({".......", ".......", ".......", "......."});
    SeeMap();
    Environment.MapScale = 0;
    AddLayer(5, 2, LayerRiver);
    AddLayer(5, 2, LayerRoad);
    for (int32_t y : {1, 2}) Hex(5, y).GroundBits = 1;  // the enemy's ground
    AddUnit("force=1 type=40 at=5,1 fighters=4");        // aircraft on the ground
    struct Case {
        int32_t code, x, y;
        uint32_t status;
    };
    const Case cases[] = {{7, 5, 2, 27}, {8, 5, 1, 28}, {7, 5, 1, 8}, {8, 5, 2, 8}};
    for (const Case& c : cases) {
        const uint32_t bombers = AddUnit("force=0 type=40 at=1,1 bombers=6 status=8 formation=0");
        OrderAttackOnLocation(bombers, c.x, c.y, c.code);
        EXPECT_EQ(UnitTable[bombers].STATUS, c.status) << c.code << " at " << c.x << "," << c.y;
        EXPECT_EQ(UnitTable[bombers].GOINGTOX, c.status == StatusMobile ? 999 : c.x) << c.code;
        UnitTable[bombers].EQUIPMENT[0].NUMBER = 0;  // out of the way of the next case
        RemoveUnitFromMap(bombers);
    }
}

// The menu's answer is used as the attack code for the current unit, so 21 sends the whole stack
// with emphasis 1. The steps build on one another: the cancel click needs the attack ordered by
// the first click.
TEST_F(AttackOrdersTest, ClicksAskTheMenuAndOrderItsChoice) {
    Environment.MapScale = 0;  // the mortars reach the target from two hexes away
    const uint32_t bottom = AddUnit("force=0 type=16 at=0,1 mortars=10 status=3 formation=0");
    const uint32_t top = AddUnit("force=0 type=16 at=0,1 mortars=10 status=3 formation=0");
    CurrentUnit = top;
    Headless().menuAnswers = {21};  // single group attack, limit losses
    HandleAttackTargetClick(2, 1);
    ASSERT_EQ(Headless().menusOffered.size(), 1u);
    // The order of the entries is checked too. On this menu 7 is the abort entry, although 7 given
    // straight to OrderAttackOnLocation asks for a bridge attack.
    EXPECT_EQ(Headless().menusOffered[0], (std::vector<int32_t>{10, 20, 30, 11, 21, 31, 8, 7}));
    ExpectAttacking(top, StatusAttack, 2, 1, "top");
    ExpectAttacking(bottom, StatusAttack, 2, 1, "bottom");
    EXPECT_EQ(UnitTable[bottom].EMPHASIS, 1u);
    EXPECT_GT(Headless().calls["RedrawMapAndPresent"], 0);

    // The cancel click on a ranged attack: the cancel menu; "Cancel &single unit attack" (id 1)
    // releases the top unit only and cuts the route after its first step.
    PathStepList[1] = {2, 1, 254};
    PathStepList[2] = {3, 1, 254};
    // The ids of the cancel menu are not the codes of CancelAttackOnLocation: there 1 releases the
    // stack, while here id 1 releases the single unit. Handing the id on unchanged would free the
    // bottom unit as well.
    Headless().menuAnswers = {1};
    HandleCancelAttackClick();
    ASSERT_EQ(Headless().menusOffered.size(), 2u);
    EXPECT_EQ(Headless().menusOffered[1], (std::vector<int32_t>{1, 2, 7}));
    EXPECT_EQ(UnitTable[top].STATUS, StatusMobile);
    EXPECT_EQ(UnitTable[top].GOINGTOX, 999);
    ExpectAttacking(bottom, StatusAttack, 2, 1, "still attacking");
    // A column of 999 ends the route, so the step in entry 0 is kept and the old entry 2 is cut
    // off.
    EXPECT_EQ(PathStepList[1].x, 999);
    EXPECT_EQ(Headless().sidePanelDials, std::vector<SidePanelDial>{SidePanelDial::TurnClock});

    // "&Abort" changes nothing.
    Headless().menuAnswers = {7};
    HandleAttackTargetClick(2, 1);
    EXPECT_EQ(UnitTable[top].STATUS, StatusMobile);
    EXPECT_EQ(UnitTable[top].GOINGTOX, 999);

    // No unit selected: nothing to reopen and no menu.
    CurrentUnit = NoUnit;
    // The list of offered menus keeps growing through the test, so its size is noted first and
    // must be the same after both clicks.
    const size_t menus = Headless().menusOffered.size();
    HandleCancelAttackClick();
    HandleAttackTargetClick(2, 1);
    EXPECT_EQ(Headless().menusOffered.size(), menus);
}

// Code 5 opens the planning panel from the order call and from the cancel call alike, hence two
// panels. Code 15 shares the last digit but is read as emphasis 0, limited, scope 2, so the count
// stays at two.
TEST_F(AttackOrdersTest, CodeFiveOpensPlanning) {
    const uint32_t jets = AddUnit("force=0 type=40 at=0,0 fighters=10 status=4 formation=0");
    OrderAttackOnLocation(jets, 2, 1, 5);
    ASSERT_EQ(Headless().planningPanels.size(), 1u);
    EXPECT_EQ(Headless().planningPanels[0].unit, static_cast<int32_t>(jets));
    EXPECT_TRUE(Headless().planningPanels[0].firstOpen);
    EXPECT_EQ(UnitTable[jets].STATUS, StatusCombatSupport);  // an air unit plans as combat support
    CancelAttackOnLocation(jets, 2, 1, 5);
    EXPECT_EQ(Headless().planningPanels.size(), 2u);
    // 15 is a limited attack by all units, not planning.
    OrderAttackOnLocation(jets, 2, 1, 15);
    EXPECT_EQ(Headless().planningPanels.size(), 2u);
}

}  // namespace
