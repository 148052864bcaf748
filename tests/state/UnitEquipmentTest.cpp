// Equipment slots: percentages with their draws, the condition level, the display order, the
// headquarters supply item and the renumbering after records moved.
#include <gtest/gtest.h>

#include <cstring>

#include "core/Random.h"
#include "state/EquipmentTable.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitEquipment.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

class UnitEquipmentTest : public GameTest {};

TEST_F(UnitEquipmentTest, FullPercentRestoresEveryUsableSlotUpTo9999) {
    uint32_t u = AddUnit("rifles=3/12 trucks=0/12000 tanks=0/0");
    UnitTable[u].EQUIPMENT[3] = {KitCategory, 5, 9};  // a category row is never counted
    ScriptedDice dice{77, 1};  // one rounding draw per usable slot with a full count, no multiplier
    SetUnitEquipmentPercent(u, 100);
    EXPECT_EQ(dice.Ranges(), "1..100 1..100");
    EXPECT_EQ(UnitTable[u].EQUIPMENT[0].NUMBER, 12u);
    EXPECT_EQ(UnitTable[u].EQUIPMENT[1].NUMBER, 9999u);
    EXPECT_EQ(UnitTable[u].EQUIPMENT[2].NUMBER, 0u);
    EXPECT_EQ(UnitTable[u].EQUIPMENT[3].NUMBER, 5u);
}

TEST_F(UnitEquipmentTest, PercentDrawsAMultiplierPerSlotAndRoundsTheRemainderByChance) {
    uint32_t u = AddUnit("rifles=0/10 trucks=0/7");
    {
        // Rifles: m = 20 + 50 - 10 = 60, 10 x 60 / 100 = 6 with nothing left over.
        // Trucks: m = 5 + 40 = 45, 7 x 45 = 315: 3, and a 15 in 100 chance of a fourth.
        ScriptedDice dice{20, 99, 5, 15};
        SetUnitEquipmentPercent(u, 50);
        EXPECT_EQ(dice.Ranges(), "0..20 1..100 0..20 1..100");
    }
    EXPECT_EQ(UnitTable[u].EQUIPMENT[0].NUMBER, 6u);
    EXPECT_EQ(UnitTable[u].EQUIPMENT[1].NUMBER, 4u);
    {
        // 16 misses the 15 left over. (Rounding on (F mod 100) x m, 7 x 45 = 315, would never
        // miss: the count would be rounded up every time.)
        ScriptedDice dice{20, 1, 5, 16};
        SetUnitEquipmentPercent(u, 50);
    }
    EXPECT_EQ(UnitTable[u].EQUIPMENT[1].NUMBER, 3u);
    {
        // Below 5 percent the fifth is 0: no multiplier draw. 10 x 4 = 40: 0, or 1 at 40 in 100.
        ScriptedDice dice{40, 41};
        SetUnitEquipmentPercent(u, 4);
        EXPECT_EQ(dice.Ranges(), "1..100 1..100");
    }
    EXPECT_EQ(UnitTable[u].EQUIPMENT[0].NUMBER, 1u);
    EXPECT_EQ(UnitTable[u].EQUIPMENT[1].NUMBER, 0u);
}

TEST_F(UnitEquipmentTest, ScaleDrawsOneMultiplierForTheUnit) {
    uint32_t u = AddUnit("rifles=10/12 trucks=0/5 tanks=3");
    {
        ScriptedDice dice{10, 7, 50};  // m = 10 + 50 - 10 = 50; trucks have none to scale
        ScaleUnitEquipment(u, 50);
        EXPECT_EQ(dice.Ranges(), "0..20 1..100 1..100");
    }
    EXPECT_EQ(UnitTable[u].EQUIPMENT[0].NUMBER, 5u);
    EXPECT_EQ(UnitTable[u].EQUIPMENT[2].NUMBER, 2u);  // 1.5, the half rounded up (50 <= 50)
    {
        ScriptedDice dice{0, 1, 1};  // m = 200 - 40 = 160: within the full count
        ScaleUnitEquipment(u, 200);
    }
    EXPECT_EQ(UnitTable[u].EQUIPMENT[0].NUMBER, 8u);
    EXPECT_EQ(UnitTable[u].EQUIPMENT[2].NUMBER, 3u);  // 3.2, held to the full 3
    {
        ScriptedDice dice{80, 1, 1};  // m = 80 + 160 = 240
        ScaleUnitEquipment(u, 200);
    }
    EXPECT_EQ(UnitTable[u].EQUIPMENT[0].NUMBER, 12u);  // 19, held to 12
}

TEST_F(UnitEquipmentTest, ConditionLevelFromTheMeanOfThree) {
    struct Case {
        uint32_t have;
        int32_t ready, supply;
        int level;
    };
    const Case cases[] = {{85, 85, 85, 3}, {86, 86, 86, 4}, {71, 71, 71, 3}, {70, 70, 71, 2},
                          {56, 55, 55, 1}, {41, 41, 41, 1}, {40, 40, 40, 0}, {100, 0, 0, 0}};
    for (const Case& c : cases) {
        uint32_t u = AddUnit("rifles=1/100");
        UnitTable[u].EQUIPMENT[0].NUMBER = c.have;
        UnitTable[u].READINESS = c.ready;
        UnitTable[u].SUPPLY = c.supply;
        EXPECT_EQ(UnitEquipmentPercent(u), static_cast<int32_t>(c.have));
        EXPECT_EQ(UnitConditionLevel(u), c.level) << c.have << " " << c.ready << " " << c.supply;
    }
    EXPECT_EQ(UnitConditionLevel(AddUnit("rifles=0/4")), 0);
    EXPECT_EQ(UnitConditionLevel(4000), 0);
    EXPECT_EQ(UnitEquipmentPercent(AddUnit("rifles=0/0")), 0);
}

TEST_F(UnitEquipmentTest, SortPutsTheStrongestItemsFirst) {
    // Keys: rifles (6 + 12 + 2) x 10 x 20 = 4000 + 1; tanks (20 + 20 + 60) x 2 x 20 = 4000 + 1;
    // trucks 1 x 10 / 2 = 5 + 1; mortars (2 + 30) x 2 x 20 / 2 = 640 + 1.
    uint32_t u = AddUnit("type=10 trucks=10 rifles=10 tanks=2 mortars=2");
    UnitTable[u].EQUIPMENT[1] = {0, 0, 0};  // an empty slot between
    UnitTable[u].EQUIPMENT[5] = {KitRifles, 10, 10};
    SortUnitEquipment(u);
    const uint32_t expected[] = {KitTanks, KitRifles, KitMortars, KitTrucks, 0, 0};  // ties: higher id first
    for (int s = 0; s < 6; ++s) EXPECT_EQ(UnitTable[u].EQUIPMENT[s].ItemId, expected[s]) << s;
    // Artillery weighs its ranged items ten times: mortars 6400 + 1 lead.
    UnitTable[u].IconWord = 16;
    SortUnitEquipment(u);
    EXPECT_EQ(UnitTable[u].EQUIPMENT[0].ItemId, KitMortars);
    // A tank unit weighs armour three times.
    uint32_t t = AddUnit("type=3 rifles=30 tanks=2");
    SortUnitEquipment(t);
    EXPECT_EQ(UnitTable[t].EQUIPMENT[0].ItemId, KitTanks);  // 12000 + 1 against 12000 + 1 ... by id
    UnitTable[t].IconWord = 10;
    SortUnitEquipment(t);
    EXPECT_EQ(UnitTable[t].EQUIPMENT[0].ItemId, KitRifles);  // 12000 + 1 against 4000 + 1
}

TEST_F(UnitEquipmentTest, HeadquartersSupplyItemBySize) {
    EquipmentTable[KitTrucks].Flags2 |= 0x2000;  // trucks carry the supply
    uint32_t hq = AddUnit("type=0 size=4 rifles=5 trucks=3 rifles=1");
    struct Case {
        uint32_t size;
        int32_t percent;
        uint32_t count;
    };
    // n = (B / 100 + p) x B / 100 within 1..B; B = 15 for size 4, 120 for size 8 (and above).
    const Case cases[] = {{4, 60, 9}, {4, 200, 15}, {4, 0, 1}, {8, 50, 61}, {20, 100, 120}, {0, 100, 1}};
    for (const Case& c : cases) {
        UnitTable[hq].SIZE = c.size;
        SetHqSupplyItemCount(hq, c.percent);
        EXPECT_EQ(UnitTable[hq].EQUIPMENT[1].NUMBER, c.count) << c.size << " " << c.percent;
        EXPECT_EQ(UnitTable[hq].EQUIPMENT[1].MAX, c.count);
    }
    EXPECT_EQ(LastSlotWithSupplyItem(hq), 1);
    EXPECT_EQ(LastSlotWithHqItem(hq), 24);
    uint32_t other = AddUnit("type=10 trucks=3");
    SetHqSupplyItemCount(other, 60);
    EXPECT_EQ(UnitTable[other].EQUIPMENT[0].NUMBER, 3u);
}

TEST_F(UnitEquipmentTest, AddingToAFullUnitNeverOverwritesItsLastItem) {
    uint32_t u = AddUnit("rifles=1");
    for (int s = 0; s < UnitSlotCount; ++s) UnitTable[u].EQUIPMENT[s] = {KitRifles + static_cast<uint32_t>(s % 3), 1, 1};
    EXPECT_EQ(FirstFreeEquipmentSlot(u), 23);
    CurrentUnit = u;
    EXPECT_EQ(FindEquipmentSlot(KitTrucks), 23);  // the last slot holding it
    EXPECT_EQ(OpenEquipmentSlotForItem(KitTrucks), 23);
    EXPECT_EQ(OpenEquipmentSlotForItem(KitTanks), UnitSlotCount);  // full: refused
    EXPECT_EQ(UnitTable[u].EQUIPMENT[23].ItemId, KitTrucks);
    EXPECT_EQ(UnitTable[u].EQUIPMENT[23].NUMBER, 1u);
    UnitTable[u].EQUIPMENT[7] = {0, 0, 0};
    EXPECT_EQ(FirstFreeEquipmentSlot(u), 7);
    EXPECT_EQ(OpenEquipmentSlotForItem(KitTanks), 7);
    EXPECT_EQ(UnitTable[u].EQUIPMENT[7].ItemId, KitTanks);
    EXPECT_EQ(UnitTable[u].EQUIPMENT[7].NUMBER, 0u);
    EXPECT_EQ(OpenEquipmentSlotForItem(KitCategory), UnitSlotCount);
    EXPECT_EQ(OpenEquipmentSlotForItem(NoEquipment), UnitSlotCount);
}

TEST_F(UnitEquipmentTest, ShiftUnitReferencesFollowsMovedRecords) {
    LoadMapArt({"....", "...."});
    uint32_t a = AddUnit("id=2 rifles=1 at=0,0");
    uint32_t b = AddUnit("id=3 rifles=1 at=0,0");  // on top of a
    AddUnit("id=1 rifles=1 at=1,0");
    ASSERT_EQ(UnitTable[b].NextInStack, a);
    // Records 2 and 3 move up by one, as an insertion at 2 does; then the references follow.
    UnitTable[4] = UnitTable[3];
    UnitTable[3] = UnitTable[2];
    std::memset(&UnitTable[2], 0, sizeof UnitTable[2]);
    ShiftUnitReferences(2, 1);
    EXPECT_EQ(HexTopUnit(0, 0), 4u);
    EXPECT_EQ(UnitTable[4].NextInStack, 3u);
    EXPECT_EQ(HexTopUnit(1, 0), 1u);  // below the first moved record: unchanged
    // A reference that would leave the force is dropped.
    AddUnit("id=1999 rifles=1 at=2,1");
    ShiftUnitReferences(1999, 1);
    EXPECT_EQ(HexTopUnit(2, 1), NoUnit);
    // A unit below the first moved record keeps its link to a moved one.
    uint32_t low = AddUnit("id=0 rifles=1 at=0,0");  // on top of 4 now
    ASSERT_EQ(UnitTable[low].NextInStack, 4u);
    UnitTable[5] = UnitTable[4];
    UnitTable[4] = UnitTable[3];
    std::memset(&UnitTable[3], 0, sizeof UnitTable[3]);
    ShiftUnitReferences(3, 1);
    EXPECT_EQ(HexTopUnit(0, 0), low);
    EXPECT_EQ(UnitTable[low].NextInStack, 5u);
    EXPECT_EQ(UnitTable[5].NextInStack, 4u);
    // A deletion: the link to the deleted record 4 is dropped, the one to 5 follows it down.
    UnitTable[4] = UnitTable[5];
    std::memset(&UnitTable[5], 0, sizeof UnitTable[5]);
    ShiftUnitReferences(5, -1);
    EXPECT_EQ(UnitTable[low].NextInStack, 4u);
    EXPECT_EQ(UnitTable[4].NextInStack, NoUnit);
}

}  // namespace
