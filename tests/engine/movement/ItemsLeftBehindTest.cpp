// Items left behind on a move, the fixed-weapons question and helicopters following their ship.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/movement/ItemsLeftBehind.h"
#include "services/headless/Headless.h"
#include "state/EquipmentTable.h"
#include "state/ReplacementPool.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

class ItemsLeftBehindTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({".....", ".....", "....."});
    }
};

const ReplacementPoolEntry& Pool(int force, uint32_t item) { return ReplacementPool[force * EquipmentCount + item]; }

void SetSlot(uint32_t unit, int slot, KitItem item, uint32_t n) {
    UnitTable[unit].EQUIPMENT[slot] = {item, n, n};
}

TEST_F(ItemsLeftBehindTest, ImmobileItemsAreLost) {
    uint32_t u = AddUnit("force=1 type=10 at=1,1 fortressguns=10 rifles=50");
    LeaveImmobileItems(u);
    EXPECT_EQ(UnitTable[u].EQUIPMENT[0].NUMBER, 0u);
    EXPECT_EQ(UnitTable[u].EQUIPMENT[1].NUMBER, 50u);
    EXPECT_EQ(Pool(1, KitFortressGuns).losses, 10u);
    EXPECT_EQ(Pool(1, KitFortressGuns).available, 0u);
    LeaveImmobileItems(NoUnit);  // nothing for no unit
}

TEST_F(ItemsLeftBehindTest, AirLiftKeepsTheTransportsItsLoadNeeds) {
    uint32_t u = AddUnit("force=0 type=10 at=1,1 rifles=1");
    SetSlot(u, 0, KitMortars, 30);  // 30 items needing transport
    SetSlot(u, 2, KitTrucks, 20);
    SetSlot(u, 3, KitTanks, 4);
    SetSlot(u, 4, KitCarriers, 6);   // armoured, and a transport that the lift keeps in mode 2
    SetSlot(u, 5, KitTrucks, 20);
    SetSlot(u, 6, KitTrucks, 7);
    AbandonFixedEquipment(u, 2);
    EXPECT_EQ(UnitTable[u].EQUIPMENT[0].NUMBER, 30u);
    EXPECT_EQ(UnitTable[u].EQUIPMENT[2].NUMBER, 20u);  // need falls to 10
    EXPECT_EQ(UnitTable[u].EQUIPMENT[3].NUMBER, 0u);   // armour stays behind
    EXPECT_EQ(UnitTable[u].EQUIPMENT[4].NUMBER, 6u);   // fewer than needed: kept, need falls to 4
    EXPECT_EQ(UnitTable[u].EQUIPMENT[5].NUMBER, 4u);   // keeps the 4 still needed
    EXPECT_EQ(UnitTable[u].EQUIPMENT[6].NUMBER, 0u);   // nothing more needed
    EXPECT_EQ(Pool(0, KitTanks).available, 4u);
    EXPECT_EQ(Pool(0, KitTrucks).available, 23u);
    EXPECT_EQ(Pool(0, KitCarriers).available, 0u);
}

TEST_F(ItemsLeftBehindTest, AirLiftTransportsCountedFromTheFirstSlots) {
    struct Case {
        int mode;
        uint32_t slot2, slot5, carriers, returnedTrucks, returnedCarriers;
    };
    const Case cases[] = {
        {2, 20, 10, 6, 10, 0},  // the worked case: slot 2 keeps 20, slot 5 keeps 10
        {3, 20, 10, 0, 10, 6},  // mode 3 also leaves armoured transports behind
        {1, 20, 10, 6, 10, 0},  // below 2 no armour is left; the carriers come after the need is met
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ResetGameState();
        LoadMapArt({"...", "..."});
        uint32_t u = AddUnit("force=0 type=10 at=1,1 rifles=1");
        SetSlot(u, 0, KitMortars, 30);
        SetSlot(u, 2, KitTrucks, 20);
        SetSlot(u, 5, KitTrucks, 20);
        SetSlot(u, 7, KitCarriers, 6);
        AbandonFixedEquipment(u, c.mode);
        EXPECT_EQ(UnitTable[u].EQUIPMENT[2].NUMBER, c.slot2);
        EXPECT_EQ(UnitTable[u].EQUIPMENT[5].NUMBER, c.slot5);
        EXPECT_EQ(UnitTable[u].EQUIPMENT[7].NUMBER, c.carriers);
        EXPECT_EQ(Pool(0, KitTrucks).available, c.returnedTrucks);
        EXPECT_EQ(Pool(0, KitCarriers).available, c.returnedCarriers);
    }
}

TEST_F(ItemsLeftBehindTest, FixedUnitPromptAsksOnlyWhenThereIsAChoice) {
    uint32_t fixed = AddUnit("force=0 type=10 at=1,1 fortressguns=4");
    uint32_t mobile = AddUnit("force=0 type=10 at=2,1 rifles=10");
    uint32_t mixed = AddUnit("force=0 type=10 at=3,1 rifles=10 fortressguns=2");
    EXPECT_FALSE(FixedUnitPrompt(fixed));
    EXPECT_TRUE(FixedUnitPrompt(mobile));
    EXPECT_TRUE(Headless().messageBoxes.empty());

    Headless().messageBoxAnswers = {2, 1};
    EXPECT_FALSE(FixedUnitPrompt(mixed));  // "No"
    EXPECT_TRUE(FixedUnitPrompt(mixed));   // "Yes"
    ASSERT_EQ(Headless().messageBoxes.size(), 2u);
    EXPECT_EQ(Headless().messageBoxes[0].title, "FIXED UNIT");
    EXPECT_EQ(Headless().messageBoxes[0].text, "Abandon all|fixed weapons|to move?");
    EXPECT_EQ(Headless().messageBoxes[0].labels[0], "Yes");
    EXPECT_EQ(Headless().messageBoxes[0].labels[1], "No");
}

TEST_F(ItemsLeftBehindTest, CarriedHelicoptersFollowTheirShip) {
    EquipmentTable[KitLiftHelicopters].Flags1 |= EqCarrierBased;
    uint32_t heliA = AddUnit("force=0 type=10 at=1,1 helicopters=4");
    uint32_t rifles = AddUnit("force=0 type=10 at=1,1 rifles=10");
    uint32_t heliB = AddUnit("force=0 type=10 at=1,1 helicopters=4");
    uint32_t enemy = AddUnit("force=1 type=10 at=3,1 rifles=10");
    MoveCarriedHelicopters(2, 1, 1, 1, 1);
    // The top carrier-based unit follows; the other one and the rifles stay.
    EXPECT_EQ(UnitTable[heliB].X, 2);
    EXPECT_EQ(UnitTable[heliA].X, 1);
    EXPECT_EQ(UnitTable[rifles].X, 1);
    EXPECT_TRUE(UnitTable[enemy].CHARACTERISTICS & (1u << 23));  // in contact with the newcomer

    MoveCarriedHelicopters(2, 1, 1, 1, 5);  // more allowed than there are: the rest follow
    EXPECT_EQ(UnitTable[heliA].X, 2);
    uint32_t stack[StackLimit];
    EXPECT_EQ(CollectStackUnits(1, 1, stack), 1);
    EXPECT_EQ(stack[0], rifles);
}

}  // namespace
