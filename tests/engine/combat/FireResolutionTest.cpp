// The combat inventory and fire resolution, on the kit's equipment with scripted dice.
#include <gtest/gtest.h>

#include "engine/combat/CombatInventory.h"
#include "engine/combat/FireResolution.h"
#include "state/Calendar.h"
#include "state/EquipmentTable.h"
#include "state/UnitTable.h"
#include "tests/engine/combat/CombatTestSupport.h"

namespace {

class FireResolutionTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        LoadMapArt({"....", "....", "...."});
    }
    static const CombatInventoryEntry& Entry(int force, uint32_t item) { return *InventoryEntry(force, item); }
};

TEST_F(FireResolutionTest, ShotsPerItemFollowTheFlagTable) {
    // Rifles: no listed flag (3 / 2); flak: needs transport (2 / 1); tanks: motorized (3 / 3);
    // mortars: ranged fire bit 13 comes first (3 / 3) although they need transport.
    uint32_t u = AddUnit("force=0 type=10 at=0,0 rifles=10 flak=4 tanks=2 mortars=5");
    AddToCombatInventory(u, 0);
    EXPECT_EQ(Entry(0, KitRifles).Shots, 30u);
    EXPECT_EQ(Entry(0, KitFlak).Shots, 8u);
    EXPECT_EQ(Entry(0, KitTanks).Shots, 6u);
    EXPECT_EQ(Entry(0, KitMortars).Shots, 15u);
    ClearCombatInventory();
    EXPECT_EQ(Entry(0, KitRifles).Shots, 0u);
    AddToCombatInventory(u, 1);
    EXPECT_EQ(Entry(0, KitRifles).Shots, 20u);
    EXPECT_EQ(Entry(0, KitFlak).Shots, 4u);
    EXPECT_EQ(Entry(0, KitTanks).Shots, 6u);
    AddToCombatInventory(u, 2);
    EXPECT_EQ(Entry(0, KitRifles).Targets, 10u);
    EXPECT_EQ(Entry(0, KitRifles).Shots, 20u);
    // A slot naming no item, or the category row, adds nothing.
    UnitTable[u].EQUIPMENT[4] = {2500, 7, 7};
    UnitTable[u].EQUIPMENT[5] = {KitCategory, 7, 7};
    AddToCombatInventory(u, 0);
    EXPECT_EQ(Entry(0, KitCategory).Shots, 0u);
}

TEST_F(FireResolutionTest, ShotCapsAreTwoWithoutTargetsAndFollowThem) {
    ComputeMaxShotsPerTarget();
    for (int f = 0; f < 2; ++f) {
        EXPECT_EQ(MaxShotsAntiArmour[f], 2);
        EXPECT_EQ(MaxShotsAntiPersonnel[f], 2);
    }
    // Force 1 fires 9 tank shots at exposed tanks of its own kind; force 0 exposes 3 tanks.
    uint32_t red = AddUnit("force=1 type=10 at=1,1 tanks=3");
    uint32_t blue = AddUnit("force=0 type=10 at=1,0 tanks=3");
    AddToCombatInventory(red, 0);
    AddToCombatInventory(red, 2);
    AddToCombatInventory(blue, 2);
    ComputeMaxShotsPerTarget();
    // Force 1: a = 1 + 9, b = 1 + 3 armoured targets of force 0: 20 / 4 = 5; c = 10, d = 4: 5.
    EXPECT_EQ(MaxShotsAntiArmour[1], 5);
    EXPECT_EQ(MaxShotsAntiPersonnel[1], 5);
    // Force 0 has no shots: 2 / 4 = 0, held to 1.
    EXPECT_EQ(MaxShotsAntiArmour[0], 1);
    EXPECT_EQ(MaxShotsAntiPersonnel[0], 1);
}

TEST_F(FireResolutionTest, AntiPersonnelFireTakesTheLowestWeaponAndSaturates) {
    uint32_t red = AddUnit("force=1 type=10 at=1,1 rifles=1 mortars=1");
    uint32_t blue = AddUnit("force=0 type=10 at=1,0 rifles=5");
    // No shots at all: saturated, the item survives.
    EXPECT_FALSE(WeaponFireEffect(KitRifles, 1, 1, 1, 0, 100, blue));
    AddToCombatInventory(red, 1);  // rifles 2 shots, mortars 3
    // Rifles cannot take cover: the first shot is effective, no draw.
    EXPECT_TRUE(WeaponFireEffect(KitRifles, 1, 1, 1, 0, 100, blue));
    EXPECT_EQ(Entry(1, KitRifles).Shots, 1u);
    EXPECT_EQ(Entry(1, KitMortars).Shots, 3u);
}

TEST_F(FireResolutionTest, AgileItemsTakeCoverUpToTheCap) {
    uint32_t red = AddUnit("force=1 type=10 at=1,1 rifles=5");
    uint32_t blue = AddUnit("force=0 type=10 at=1,0 scouts=5");
    AddToCombatInventory(red, 1);
    EquipmentTable[KitScoutCars].Flags2 |= Eq2Agile;
    {
        // Two shots (cap 2), both taken in cover (below 15).
        ScriptedDice dice{14, 3};
        EXPECT_FALSE(WeaponFireEffect(KitScoutCars, 1, 1, 1, 0, 100, blue));
    }
    EXPECT_EQ(Entry(1, KitRifles).Shots, 8u);
    {
        ScriptedDice dice{15};  // not below 15: the first shot hits
        EXPECT_TRUE(WeaponFireEffect(KitScoutCars, 1, 1, 1, 0, 100, blue));
    }
    EquipmentTable[KitScoutCars].Flags1 |= EqMotorizedFast;  // fast: below 30
    {
        ScriptedDice dice{29, 30};
        EXPECT_TRUE(WeaponFireEffect(KitScoutCars, 1, 1, 1, 0, 100, blue));
    }
    // Bombardment: one cover roll, then a potentially effective hit.
    {
        ScriptedDice dice{29};
        EXPECT_FALSE(WeaponFireEffect(KitScoutCars, 1, 6, 1, 0, 100, blue));
    }
    {
        ScriptedDice dice{30};
        EXPECT_TRUE(WeaponFireEffect(KitScoutCars, 1, 6, 1, 0, 100, blue));
    }
    // An item without the agile flag never takes cover and draws nothing.
    EXPECT_TRUE(WeaponFireEffect(KitRifles, 1, 6, 1, 0, 100, blue));
}

TEST_F(FireResolutionTest, AntiArmourFirePrefersThePenetratingWeapon) {
    // Carriers: armour 20, front 20. Tanks (AT 60): chance 900; fortress guns (AT 10): 25.
    EquipmentTable[KitCarriers].VOL = 24;  // cross section 100: effective accuracy 10 on open ground
    uint32_t red = AddUnit("force=1 type=10 at=1,1 tanks=1 fortressguns=1");
    uint32_t blue = AddUnit("force=0 type=10 at=1,0 carriers=5");
    AddToCombatInventory(red, 1);  // tanks 3 shots, fortress guns 3
    {
        // Shot 1: the tank's overmatch draw (1..2), the accuracy roll 5 < 10, then the
        // penetration: angle 0 (three 0s, then a frontal roll), chance 900 always penetrates.
        ScriptedDice dice{2, 5, 0, 0, 0, 50};
        EXPECT_TRUE(WeaponFireEffect(KitCarriers, 1, 0, 1, 0, 100, blue));
        EXPECT_EQ(dice.Ranges(), "1..2 1..100 -29..29 -29..29 -29..29 1..100");
    }
    EXPECT_EQ(Entry(1, KitTanks).Shots, 2u);
    EXPECT_EQ(Entry(1, KitFortressGuns).Shots, 3u);
    {
        // Both shots miss (10 and 99 are not below 10): the item survives the cap of 2.
        ScriptedDice dice{1, 10, 2, 99};
        EXPECT_FALSE(WeaponFireEffect(KitCarriers, 1, 0, 1, 0, 100, blue));
    }
    EXPECT_EQ(Entry(1, KitTanks).Shots, 0u);
    // Tanks are spent: the fortress guns (chance 25) are the best non-penetrating weapon left.
    {
        // Hit, angle 0, then 2,500 against the roll of 2,501: no penetration; second shot misses.
        ScriptedDice dice{1, 0, 0, 0, 1, 2501, 50};
        EXPECT_FALSE(WeaponFireEffect(KitCarriers, 1, 0, 1, 0, 100, blue));
    }
    EXPECT_EQ(Entry(1, KitFortressGuns).Shots, 1u);
}

TEST_F(FireResolutionTest, OvermatchedWeaponsCountAsOneHundredAndTiesAreDrawn) {
    EquipmentTable[KitCarriers].VOL = 24;
    EquipmentTable[KitFortressGuns].AT = 30;  // chance 225 against carriers
    uint32_t red = AddUnit("force=1 type=10 at=1,1 tanks=1 fortressguns=1");
    uint32_t blue = AddUnit("force=0 type=10 at=1,0 carriers=5");
    AddToCombatInventory(red, 1);  // 3 shots each
    {
        // Shot 1: tanks stay 900 (draw 2 > 1), the guns count 100 (draw 1): the guns fire, miss.
        // Shot 2: both count 100 (draws of 2 <= 2); the newcomer wins the tie on 49: guns again.
        ScriptedDice dice{2, 1, 100, 2, 2, 49, 100};
        EXPECT_FALSE(WeaponFireEffect(KitCarriers, 1, 0, 1, 0, 100, blue));
        EXPECT_EQ(dice.Ranges(), "1..2 1..2 1..100 1..2 1..2 1..100 1..100");
    }
    EXPECT_EQ(Entry(1, KitFortressGuns).Shots, 1u);
    EXPECT_EQ(Entry(1, KitTanks).Shots, 3u);
    {
        // Ties drawn at 50 keep the first weapon: the tanks fire twice.
        ScriptedDice dice{1, 1, 50, 100, 2, 2, 50, 100};
        EXPECT_FALSE(WeaponFireEffect(KitCarriers, 1, 0, 1, 0, 100, blue));
    }
    EXPECT_EQ(Entry(1, KitFortressGuns).Shots, 1u);
    EXPECT_EQ(Entry(1, KitTanks).Shots, 1u);
}

TEST_F(FireResolutionTest, AircraftEvadeByDefenceAndProficiency) {
    uint32_t blue = AddUnit("force=0 type=41 at=1,0 fighters=5");
    EquipmentTable[KitFighters].DF = 120;
    Calendar.turnLengthCode = 4;  // a week: base 75
    {
        ScriptedDice dice{80, 4};  // 80 > 75 + 4
        EXPECT_TRUE(WeaponFireEffect(KitFighters, 1, 2, 1, 0, 50, blue));
        EXPECT_EQ(dice.Ranges(), "1..100 0..60");
    }
    {
        ScriptedDice dice{80, 5};
        EXPECT_FALSE(WeaponFireEffect(KitFighters, 1, 3, 1, 0, 50, blue));
    }
    // Six-hour turns: 50 by day, 100 at night.
    Calendar.turnLengthCode = 0;
    Calendar.startPart = 1;
    {
        ScriptedDice dice{51, 0};
        EXPECT_TRUE(WeaponFireEffect(KitFighters, 1, 2, 1, 0, 50, blue));
    }
    Calendar.startPart = 0;
    {
        ScriptedDice dice{100, 0};  // never above 100
        EXPECT_FALSE(WeaponFireEffect(KitFighters, 1, 2, 1, 0, 50, blue));
    }
}

TEST_F(FireResolutionTest, CrossSectionFromVolume) {
    struct Case {
        int32_t vol, section;
    } cases[] = {{999, 100}, {24, 100}, {6, 50}, {96, 200}, {0, 0}, {-24, 0}};
    for (const Case& c : cases) {
        EquipmentTable[KitTanks].VOL = c.vol;
        EXPECT_EQ(TargetCrossSection(KitTanks), c.section) << c.vol;
    }
    EXPECT_EQ(TargetCrossSection(2018), 0);
}

TEST_F(FireResolutionTest, LossListAndLossPercent) {
    EXPECT_EQ(BattleLossPercent(0), 0);
    AddEngagedItems(0, KitRifles, 40);
    AddDisabledItems(0, KitRifles, 10);
    AddEngagedItems(0, KitTanks, 10);
    AddDisabledItems(0, KitTanks, 1);
    AddEngagedItems(0, 3000, 5);  // no such item: not counted
    EXPECT_EQ(BattleLossPercent(0), 11 * 100 / 50);
    GatherCombatInventory(0);
    ASSERT_EQ(LossListCount, 2);
    EXPECT_EQ(LossList[0].ItemId, static_cast<uint32_t>(KitRifles));
    EXPECT_EQ(LossList[1].Disabled, 1u);
    EXPECT_EQ(LossListScrollLimit, 0);
    ResetBattleLossCounts();
    EXPECT_EQ(BattleLossPercent(0), 0);
    EXPECT_EQ(LossListCount, 0);
}

}  // namespace
