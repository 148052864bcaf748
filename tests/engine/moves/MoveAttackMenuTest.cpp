// The move and attack menu: the answers given without a player, the choices offered, the mapping
// of command ids to answers, the counts, and the nuclear strike test.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "engine/moves/MoveAttackMenu.h"
#include "services/headless/Headless.h"
#include "state/Environment.h"
#include "state/PathSteps.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

// Force 0 and force 1 see every hex (an assault needs its target seen).
void SeeMap() {
    for (int32_t x = 0; x <= MapMaxX; ++x)
        for (int32_t y = 0; y <= MapMaxY; ++y) Hex(x, y).SideBits |= 0x0F;
}

using Items = std::vector<int32_t>;

class MoveAttackMenuTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({".....", ".....", ".....", "....."});
        SeeMap();
        Environment.MapScale = 0;
        enemy = AddUnit("force=1 type=10 at=2,1 rifles=20");
    }
    static uint32_t Infantry(const char* at) {
        return AddUnit(std::string("force=0 type=10 rifles=10 left=20 full=20 formation=0 at=") + at);
    }
    uint32_t enemy = NoUnit;
};

TEST_F(MoveAttackMenuTest, InvalidUnitsAnswerNothingChosenWhateverTheRules) {
    const uint32_t empty = AddUnit("force=0 type=10 at=1,1 rifles=0/10 formation=0");
    for (int32_t kind : {0, 1, 2, 3, 4, 6}) {
        EXPECT_EQ(ShowMoveAttackMenu(NoUnit, 2, 1, kind), 4) << kind;
        EXPECT_EQ(ShowMoveAttackMenu(0xFFFFFFFFu, 2, 1, kind), 4) << kind;
        EXPECT_EQ(ShowMoveAttackMenu(empty, 2, 1, kind), 4) << kind;
    }
    // The early answers come first for a valid number, before any menu is built.
    StandardRules = 1;
    EXPECT_EQ(ShowMoveAttackMenu(NoUnit, 2, 1, 0), 4);
    EXPECT_EQ(ShowMoveAttackMenu(empty, 2, 1, 0), 0);
    EXPECT_TRUE(Headless().menusOffered.empty());
}

TEST_F(MoveAttackMenuTest, AnswersWithoutAMenu) {
    struct Case {
        const char* what;
        std::function<uint32_t()> setUp;
        int32_t kind;
    };
    const Case cases[] = {
        {"computer plays both", [] { ComputerPlayerSetting = 3; return Infantry("1,1"); }, 0},
        {"computer plays the phasing force", [] { ComputerPlayerSetting = 0; return Infantry("1,1"); }, 2},
        {"computer plays force 1 in its own move",
         [] {
             ComputerPlayerSetting = 1;
             CurrentForce = 1;
             return AddUnit("force=1 type=10 at=2,2 rifles=5 formation=0");
         },
         3},
        {"standard rules", [] { StandardRules = 1; return Infantry("1,1"); }, 1},
        {"standard rules, move", [] { StandardRules = 1; return Infantry("1,1"); }, 4},
        {"a warship moves alone", [] { return AddUnit("force=0 type=65 at=0,0 boats=4 formation=0"); }, 4},
        {"aircraft move alone", [] { return AddUnit("force=0 type=40 at=0,0 fighters=4 formation=0"); }, 4},
        {"a lone mover",
         [] {
             PathStepList[0] = {0, 0, 0};
             PathStepList[1] = {0, 1, 254};
             return Infantry("0,0");
         },
         4},
    };
    for (const Case& c : cases) {
        SetUp();
        Headless().menusOffered.clear();
        const uint32_t u = c.setUp();
        EXPECT_EQ(ShowMoveAttackMenu(u, 2, 1, c.kind), 0) << c.what;
        EXPECT_TRUE(Headless().menusOffered.empty()) << c.what;
    }
}

TEST_F(MoveAttackMenuTest, CommandIdsBecomeAnswers) {
    const std::pair<int32_t, int32_t> cases[] = {
        {1, 0},   {2, 1},   {3, 2},   {4, 6},   {5, 7},   {6, 8},   {8, 5},   {7, 4},   {0, 4},
        {10, 10}, {15, 15}, {20, 20}, {25, 25}, {30, 30}, {34, 34}, {35, 35}, {16, 4}, {36, 4},
        {9, 4},   {40, 4},  {-1, 4},
    };
    for (const auto& [id, answer] : cases) EXPECT_EQ(MoveAttackMenuResult(id), answer) << id;
}

TEST_F(MoveAttackMenuTest, ChoicesOfferedForAnAttack) {
    const uint32_t u = Infantry("1,1");
    Headless().menuAnswers = {34};
    EXPECT_EQ(ShowMoveAttackMenu(u, 2, 1, 0), 34);
    // Alone: single unit attacks and limited attacks, and planning.
    ASSERT_EQ(Headless().menusOffered.size(), 1u);
    EXPECT_EQ(Headless().menusOffered[0], (Items{10, 20, 30, 13, 23, 33, 8, 7}));

    // A second unit in the stack adds the group; a third unit of the force next to the target
    // adds "all units".
    Infantry("1,1");
    Infantry("2,2");
    Headless().menuAnswers = {7};
    EXPECT_EQ(ShowMoveAttackMenu(u, 2, 1, 0), 4);
    EXPECT_EQ(Headless().menusOffered[1],
              (Items{10, 20, 30, 11, 21, 31, 12, 22, 32, 13, 23, 33, 14, 24, 34, 15, 25, 35, 8, 7}));

    // From inside the planning screen: no planning item; kind 6 offers the attacks only.
    Headless().screenPanelActive = 1;
    EXPECT_EQ(ShowMoveAttackMenu(u, 2, 1, 0), 10);  // the first item when nothing is scripted
    EXPECT_EQ(Headless().menusOffered[2].back(), 7);
    EXPECT_EQ(Headless().menusOffered[2][Headless().menusOffered[2].size() - 2], 35);
    ShowMoveAttackMenu(u, 2, 1, 6);
    EXPECT_EQ(Headless().menusOffered[3].size(), 19u);

    // Outside the game the standard rules do not answer for the player.
    StandardRules = 1;
    AppMode = ModeDeploymentEditor;
    ShowMoveAttackMenu(u, 2, 1, 3);
    EXPECT_EQ(Headless().menusOffered.size(), 5u);
}

TEST_F(MoveAttackMenuTest, CancelChoicesAndGroupMoves) {
    const uint32_t bottom = Infantry("1,1");
    const uint32_t top = Infantry("1,1");
    const uint32_t other = Infantry("2,2");
    for (uint32_t u : {bottom, top, other}) {
        UnitTable[u].STATUS = StatusAttack;
        UnitTable[u].GOINGTOX = 2;
        UnitTable[u].GOINGTOY = 1;
    }
    Headless().menuAnswers = {3};
    EXPECT_EQ(ShowMoveAttackMenu(top, 2, 1, 3), 2);  // "Cancel &all units attack"
    EXPECT_EQ(Headless().menusOffered[0], (Items{1, 2, 3, 7}));
    UnitTable[other].STATUS = StatusMobile;
    ShowMoveAttackMenu(top, 2, 1, 3);
    EXPECT_EQ(Headless().menusOffered[1], (Items{1, 2, 7}));
    ShowMoveAttackMenu(bottom, 2, 1, 3);  // the stack counts from the unit down: no group
    EXPECT_EQ(Headless().menusOffered[2], (Items{1, 3, 7}));

    // A move of two units along a route asks for the scope.
    for (uint32_t u : {bottom, top}) UnitTable[u].STATUS = StatusMobile;
    PathStepList[0] = {1, 1, 0};
    PathStepList[1] = {1, 2, 1};
    PathStepList[2] = {999, 999, 0};
    Headless().menuAnswers = {2};
    EXPECT_EQ(ShowMoveAttackMenu(top, 1, 2, 4), 1);
    EXPECT_EQ(Headless().menusOffered[3], (Items{1, 2, 7}));
}

TEST_F(MoveAttackMenuTest, Counts) {
    const uint32_t bottom = Infantry("1,1");
    const uint32_t middle = Infantry("1,1");
    const uint32_t top = Infantry("1,1");
    Infantry("2,2");
    Infantry("0,0");  // not next to the target
    EXPECT_EQ(CountHexMovers(bottom, 2, 1), 3);  // from the hex's top
    EXPECT_EQ(CountForceMovers(bottom, 2, 1), 4);
    EXPECT_EQ(CountStackAssaulting(top), 0);
    UnitTable[middle].STATUS = StatusLimitedAttack;
    UnitTable[middle].GOINGTOX = 2;
    UnitTable[middle].GOINGTOY = 1;
    EXPECT_EQ(CountHexMovers(bottom, 2, 1), 2);
    EXPECT_EQ(CountStackAssaulting(top), 1);
    EXPECT_EQ(CountStackAssaulting(bottom), 0);  // below the middle unit
    EXPECT_EQ(CountForceAssaultingAt(bottom, 2, 1), 1);
    EXPECT_EQ(CountForceAssaultingAt(bottom, 2, 2), 0);
    UnitTable[middle].STATUS = StatusNuclearAttack;
    EXPECT_EQ(CountForceNuking(0), 1);
    EXPECT_EQ(CountForceNuking(1), 0);
    EXPECT_EQ(CountForceNuking(2), 0);
    // A damaged link ends the stack.
    UnitTable[top].NextInStack = 4321;
    EXPECT_EQ(CountStackAssaulting(top), 0);
    EXPECT_EQ(CountHexMovers(NoUnit, 2, 1), 0);
    EXPECT_EQ(CountStackMovers(NoUnit), 0);
}

TEST_F(MoveAttackMenuTest, NuclearStrikesByReleaseAndLimit) {
    struct Case {
        const char* what;
        const char* unit;
        int32_t release;
        int32_t available;
        int32_t nuking;  // units of the force already under a nuclear order
        bool strikes;
    };
    const Case cases[] = {
        {"no nuclear item", "type=121 mortars=10", 99, 5, 0, false},
        {"missile artillery within the limit", "type=121 mortars=10 atomics=2", 2, 2, 1, true},
        {"missile artillery at the limit", "type=121 mortars=10 atomics=2", 2, 1, 1, false},
        {"missile artillery at the limit, free release", "type=121 mortars=10 atomics=2", 99, 1, 1, true},
        {"field guns, limited release", "type=16 mortars=10 atomics=2", 2, 5, 0, false},
        {"field guns, free release", "type=16 mortars=10 atomics=2", 99, 0, 3, true},
    };
    for (const Case& c : cases) {
        SetUp();
        LoadMapArt({".......", ".......", ".......", "......."});
        SeeMap();
        AddUnit("force=1 type=10 at=5,1 rifles=20");
        NuclearCounter[0] = {c.release, c.available};
        for (int i = 0; i < c.nuking; ++i) AddUnit("force=0 type=121 at=0,3 atomics=1 status=25 formation=0");
        const uint32_t u = AddUnit(std::string("force=0 at=2,1 status=3 formation=0 ") + c.unit);
        const UnitRecord before = UnitTable[u];
        const int32_t strength = NuclearStrikeStrength(u, 5, 1);
        EXPECT_EQ(strength > 0, c.strikes) << c.what;
        EXPECT_EQ(UnitTable[u].STATUS, before.STATUS) << c.what;
        EXPECT_EQ(UnitTable[u].PROFICIENCY, before.PROFICIENCY) << c.what;
        EXPECT_EQ(UnitTable[u].READINESS, before.READINESS) << c.what;
        EXPECT_EQ(UnitTable[u].SUPPLY, before.SUPPLY) << c.what;
    }
    EXPECT_EQ(NuclearStrikeStrength(NoUnit, 5, 1), 0);
}

}  // namespace
