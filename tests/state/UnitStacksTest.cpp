// Unit stacks: heights by force filter, reordering without losing or looping a stack, the counts
// of naval, carrier and air units, whole-stack orders and unit stepping.
#include <gtest/gtest.h>

#include <vector>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "services/headless/Headless.h"
#include "state/EquipmentTable.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitLoad.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

class UnitStacksTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({"#...", "....", "...."});
    }
    // The stack of a hex from the top, following at most 12 links (to see loops).
    static std::vector<uint32_t> Chain(int32_t x, int32_t y) {
        std::vector<uint32_t> out;
        for (uint32_t u = HexTopUnit(x, y); u < NoUnit && out.size() < 12; u = UnitTable[u].NextInStack) out.push_back(u);
        return out;
    }
};

TEST_F(UnitStacksTest, HeightByForceFilter) {
    uint32_t a = AddUnit("at=1,1 rifles=1");
    AddUnit("at=1,1 rifles=1");
    AddUnit("at=1,1 rifles=1");
    EXPECT_EQ(StackHeight(1, 1, 3), 3);
    EXPECT_EQ(StackHeight(1, 1, 0), 3);
    EXPECT_EQ(StackHeight(1, 1, 1), 0);
    EXPECT_EQ(StackHeight(1, 1, 2), 0);  // filter 2 answers 0 whatever the stack
    EXPECT_EQ(StackHeight(9, 9, 3), 0);
    UnitTable[UnitTable[HexTopUnit(1, 1)].NextInStack].EQUIPMENT[0].NUMBER = 0;
    EXPECT_EQ(StackHeight(1, 1, 3), 1);  // the second unit has no equipment
    (void)a;
}

TEST_F(UnitStacksTest, SendTopUnitToBottom) {
    uint32_t a = AddUnit("at=1,1 rifles=1");
    uint32_t b = AddUnit("at=1,1 rifles=1");
    uint32_t c = AddUnit("at=1,1 rifles=1");
    EXPECT_EQ(SendTopUnitToBottom(1, 1), 1);
    EXPECT_EQ(Chain(1, 1), (std::vector<uint32_t>{b, a, c}));
    EXPECT_TRUE(Headless().redrawnHexes.empty()) << "the redraw is the caller's";
    EXPECT_EQ(SendTopUnitToBottom(1, 1), 1);
    EXPECT_EQ(Chain(1, 1), (std::vector<uint32_t>{a, c, b}));
    // A dead unit at the bottom stays in the stack, below the moved one.
    UnitTable[b].EQUIPMENT[0].NUMBER = 0;
    EXPECT_EQ(SendTopUnitToBottom(1, 1), 1);
    EXPECT_EQ(Chain(1, 1), (std::vector<uint32_t>{c, a, b}));
    // Nothing to do: a single unit, or a second unit of the other force.
    AddUnit("at=2,2 rifles=1");
    EXPECT_EQ(SendTopUnitToBottom(2, 2), 0);
    AddUnit("force=1 at=3,2 rifles=1");
    UnitTable[HexTopUnit(3, 2)].NextInStack = a;
    EXPECT_EQ(SendTopUnitToBottom(3, 2), 0);
    EXPECT_EQ(SendTopUnitToBottom(0, 0), 0);
}

TEST_F(UnitStacksTest, BringUnitToTopNeverLoopsAStack) {
    uint32_t a = AddUnit("at=1,1 rifles=1");
    uint32_t b = AddUnit("at=1,1 rifles=1");
    uint32_t c = AddUnit("at=1,1 rifles=1");
    EXPECT_EQ(UnitStackPosition(a), 2);
    BringUnitToTop(a);
    EXPECT_EQ(Chain(1, 1), (std::vector<uint32_t>{a, c, b}));
    // The top unit again: the stack stays as it is (linking it to itself would lose the rest).
    BringUnitToTop(a);
    EXPECT_EQ(Chain(1, 1), (std::vector<uint32_t>{a, c, b}));
    EXPECT_NE(UnitTable[a].NextInStack, a);
    BringUnitToTop(b);
    EXPECT_EQ(Chain(1, 1), (std::vector<uint32_t>{b, a, c}));
    // A unit that says it stands here but is not in the stack is left alone.
    uint32_t stray = AddUnit("rifles=1");
    UnitTable[stray].X = 1;
    UnitTable[stray].Y = 1;
    BringUnitToTop(stray);
    EXPECT_EQ(Chain(1, 1), (std::vector<uint32_t>{b, a, c}));
    const struct {
        uint32_t unit;
        int position;
    } places[] = {{b, 0}, {a, 1}, {c, 2}, {stray, -1}, {AddUnit("rifles=1"), -1}, {NoUnit, -1}};
    for (const auto& p : places) EXPECT_EQ(UnitStackPosition(p.unit), p.position) << "unit " << p.unit;
    EXPECT_TRUE(Headless().redrawnHexes.empty());
    EXPECT_EQ(Headless().calls["MoveHexHighlight"], 0);
}

TEST_F(UnitStacksTest, NavalCarrierAndAirCounts) {
    EquipmentTable[KitFighters].Flags1 |= EqCarrierBased;  // carrier planes: movement class 9
    uint32_t fleet = AddUnit("type=77 at=2,0 flightdecks=2 boats=3");
    AddUnit("type=75 at=2,0 boats=1");
    AddUnit("type=46 at=2,0 fighters=4");
    AddUnit("type=46 at=2,0 fighters=4");
    AddUnit("type=46 at=2,0 fighters=4");
    AddUnit("type=41 at=2,0 bombers=2");
    EXPECT_EQ(StackNavalUnitCount(2, 0), 2);
    EXPECT_EQ(StackCarrierCount(2, 0, 0), 2);  // two flight decks
    EXPECT_EQ(StackCarrierCount(2, 0, 1), 0);  // the top is not force 1's
    EXPECT_EQ(StackHelicopterCount(2, 0, false), 3);
    EXPECT_EQ(StackHelicopterCount(2, 0, true), 2);  // held to the carrier places
    EXPECT_EQ(StackAirBaseLoad(2, 0), 4 - 2);        // the bomber and one plane without a deck
    UnitTable[fleet].EQUIPMENT[0].NUMBER = 5;
    EXPECT_EQ(StackAirBaseLoad(2, 0), 1);
    EXPECT_EQ(StackNavalUnitCount(9, 9), 0);
}

TEST_F(UnitStacksTest, EnemyOnTop) {
    uint32_t blue = AddUnit("at=1,1 rifles=1");
    AddUnit("force=1 at=2,1 rifles=1");
    EXPECT_TRUE(IsHexOccupiedByEnemy(2, 1, blue));
    EXPECT_FALSE(IsHexOccupiedByEnemy(1, 1, blue));
    EXPECT_FALSE(IsHexOccupiedByEnemy(0, 0, blue));
    EXPECT_FALSE(IsHexOccupiedByEnemy(2, 1, 4000));
}

TEST_F(UnitStacksTest, StackOrdersStopAtAnEmptyUnit) {
    uint32_t a = AddUnit("at=1,1 rifles=1");
    uint32_t dead = AddUnit("at=1,1 rifles=0/1");
    uint32_t b = AddUnit("at=1,1 rifles=1");
    uint32_t c = AddUnit("at=1,1 rifles=1");
    SetStackIgnoreLosses(c);
    EXPECT_EQ(UnitTable[c].EMPHASIS, 2u);
    EXPECT_EQ(UnitTable[b].EMPHASIS, 2u);
    EXPECT_EQ(UnitTable[a].EMPHASIS, 1u);  // below the empty unit
    SetStackMinimizeLosses(b);
    EXPECT_EQ(UnitTable[c].EMPHASIS, 0u);
    SetStackLimitLosses(c);
    EXPECT_EQ(UnitTable[b].EMPHASIS, 1u);
    (void)dead;
}

TEST_F(UnitStacksTest, BoardStackOnTrainTakesWhatTheCapacityCovers) {
    AddUnit("type=10 at=0,0 rifles=10 formation=0");
    AddUnit("type=41 at=0,0 fighters=1 formation=0");  // air units stay
    AddUnit("type=10 at=0,0 rifles=10 formation=0");
    uint32_t top = HexTopUnit(0, 0);
    int32_t load = UnitEquipmentCount(top, 1);
    RailTransportCapacity[0].available = load;  // room for one
    BoardStackOnTrain(top);
    std::vector<uint32_t> stack = Chain(0, 0);
    EXPECT_EQ(UnitTable[stack[0]].STATUS, StatusEmbarkedRail);
    EXPECT_EQ(UnitTable[stack[1]].STATUS, StatusMobile);
    EXPECT_EQ(UnitTable[stack[2]].STATUS, StatusMobile);
    EXPECT_EQ(RailTransportCapacity[0].available, 0);
}

TEST_F(UnitStacksTest, DivideAndRecombineItemsOnlyInTheGameAndDeployment) {
    uint32_t u = AddUnit("type=10 at=1,1 rifles=9 size=5");
    for (int mode : {ModeGame, ModeDeploymentEditor}) {
        AppMode = mode;
        std::vector<OrdersMenuItem> menu;
        AppendDivideRecombineItems(menu, u);
        ASSERT_EQ(menu.size(), 2u);
        EXPECT_EQ(menu[0].id, 15);
        EXPECT_EQ(menu[0].text, "Divide Unit");
        EXPECT_EQ(menu[1].id, 14);
        EXPECT_EQ(menu[1].text, "Recombine Unit");
        EXPECT_FALSE(menu[1].enabled);  // a whole unit recombines nothing
    }
    AppMode = ModeScenarioEditor;
    std::vector<OrdersMenuItem> menu;
    AppendDivideRecombineItems(menu, u);
    EXPECT_TRUE(menu.empty());
}

TEST_F(UnitStacksTest, StepUnitOfForceWithoutACurrentUnitStepsTheCurrentForce) {
    uint32_t a = AddUnit("force=1 id=2003 at=1,1 rifles=1");
    uint32_t b = AddUnit("force=1 id=2010 rifles=1");
    AddUnit("force=0 id=5 at=1,2 rifles=1");
    CurrentUnit = NoUnit;
    CurrentForce = 1;
    EXPECT_EQ(StepUnitOfForce(NoUnit, 1, false), a);
    EXPECT_EQ(StepUnitOfForce(NoUnit, -1, false), b);
    EXPECT_EQ(StepUnitOfForce(NoUnit, 1, true), a);
    EXPECT_EQ(StepUnitOfForce(a, 1, false), b);
    EXPECT_EQ(StepUnitOfForce(b, 1, false), a);  // wraps round the force
    EXPECT_EQ(StepUnitOfForce(a, 1, true), a);   // the only one on the map: itself
    CurrentUnit = 5;  // the current unit's force decides
    EXPECT_EQ(StepUnitOfForce(NoUnit, 1, false), 5u);
}

}  // namespace
