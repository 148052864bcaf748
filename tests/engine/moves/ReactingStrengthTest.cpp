// Which units react around a hex, and which units of a stack meet an overrun.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/combat/CombatInventory.h"
#include "engine/combat/Morale.h"
#include "engine/moves/ReactingStrength.h"
#include "state/HexGeometry.h"
#include "state/MapGrid.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

class ReactingStrengthTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({"......", "......", "......", "......"});
        ClearCombatInventory();
    }
};

int64_t Reacting(uint32_t unit, StrengthKind kind) {
    return int64_t{UnitStrength(unit, kind, ContextAttacking, 1)} *
           UnitStrength(unit, StrengthReconnaissance, ContextPlain, 1) / 100;
}

TEST_F(ReactingStrengthTest, OnlyAdjacentReactingUnitsOutsideExclusionZonesCount) {
    // (2, 2) is the hex; (3, 2) and (2, 1) are next to it, (5, 2) is not.
    uint32_t near = AddUnit("force=1 type=10 at=3,2 rifles=20 scouts=6");
    uint32_t nearToo = AddUnit("force=1 type=10 at=2,1 rifles=10 scouts=4 status=14");
    AddUnit("force=1 type=10 at=1,2 rifles=30 scouts=6 status=1");  // not in a reacting status
    AddUnit("force=1 type=10 at=5,2 rifles=30 scouts=6");           // too far
    AddUnit("force=0 type=10 at=2,3 rifles=30 scouts=6");           // the other force
    AddUnit("force=1 type=10 at=1,3 rifles=30 scouts=6");
    ASSERT_TRUE(AreHexesAdjacent(1, 3, 2, 2));
    Hex(1, 3).ChangeBits |= 1u << 3;  // an exclusion zone

    // A unit's first combat re-rolls its proficiency: announce them first so that the strengths
    // below are the ones the reaction reads.
    AnnounceCombatant(near, 1);
    AnnounceCombatant(nearToo, 1);
    const int64_t expected = Reacting(near, StrengthAntiPersonnel) + Reacting(nearToo, StrengthAntiPersonnel);
    ASSERT_GT(expected, 0);
    EXPECT_EQ(AdjacentReactingStrength(1, 2, 2, StrengthAntiPersonnel), expected);
    EXPECT_EQ(InventoryEntry(1, KitScoutCars)->Shots, 0u);  // only anti-armour joins the inventory

    // Anti-armour: the two reacting units, and no other, join the inventory as attackers.
    AddToCombatInventory(near, 1);
    AddToCombatInventory(nearToo, 1);
    const uint32_t shots = InventoryEntry(1, KitScoutCars)->Shots;
    ASSERT_GT(shots, 0u);
    ClearCombatInventory();
    const int64_t armour = Reacting(near, StrengthAntiArmor) + Reacting(nearToo, StrengthAntiArmor);
    EXPECT_EQ(AdjacentReactingStrength(1, 2, 2, StrengthAntiArmor), armour);
    EXPECT_EQ(InventoryEntry(1, KitScoutCars)->Shots, shots);
    EXPECT_EQ(AdjacentReactingStrength(2, 2, 2, StrengthAntiArmor), 0);  // no such force
}

TEST_F(ReactingStrengthTest, StackStrengthCountsGroundUnitsOnly) {
    uint32_t a = AddUnit("force=1 type=10 at=2,2 rifles=20");
    uint32_t b = AddUnit("force=1 type=10 at=2,2 tanks=5");
    uint32_t plane = AddUnit("force=1 type=41 at=2,2 fighters=4");
    const int64_t expected = int64_t{UnitStrength(a, StrengthDefense, ContextDefending, 0)} +
                             UnitStrength(b, StrengthDefense, ContextDefending, 0);
    ASSERT_GT(expected, 0);
    AddToCombatInventory(a, 0);
    AddToCombatInventory(b, 0);
    const uint32_t rifles = InventoryEntry(1, KitRifles)->Shots, tanks = InventoryEntry(1, KitTanks)->Shots;
    ASSERT_GT(rifles, 0u);
    ClearCombatInventory();
    EXPECT_EQ(AddStackToCombatInventory(2, 2, StrengthDefense, 1), expected);
    EXPECT_EQ(InventoryEntry(1, KitRifles)->Shots, rifles);  // joined as defenders
    EXPECT_EQ(InventoryEntry(1, KitTanks)->Shots, tanks);
    EXPECT_EQ(InventoryEntry(1, KitFighters)->Shots, 0u);
    EXPECT_EQ(UnitTable[a].CHARACTERISTICS & CharAttackDirections, CharAttackDirections);
    EXPECT_EQ(UnitTable[plane].CHARACTERISTICS & CharAttackDirections, 0u);

    UnitTable[a].CHARACTERISTICS &= ~CharAttackDirections;
    AddStackToCombatInventory(2, 2, StrengthAntiPersonnel, 0);  // no marks without the flag
    EXPECT_EQ(UnitTable[a].CHARACTERISTICS & CharAttackDirections, 0u);
    EXPECT_EQ(AddStackToCombatInventory(4, 2, StrengthDefense, 1), 0);  // an empty hex
}

}  // namespace
