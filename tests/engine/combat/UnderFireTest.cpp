// Fire spread over groups of units, carried troops, nuclear and chemical marks in attrition, and
// the units lost outright with their stacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SettingsFile.h"
#include "engine/combat/Attrition.h"
#include "engine/combat/BattleList.h"
#include "engine/combat/CombatInventory.h"
#include "engine/combat/Evaporation.h"
#include "engine/combat/FireResolution.h"
#include "engine/combat/StackDensity.h"
#include "engine/combat/UnderFire.h"
#include "state/Environment.h"
#include "state/EquipmentTable.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"
#include "tests/engine/combat/CombatTestSupport.h"

namespace {

class UnderFireTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        LoadMapArt({".....", ".....", ".....", "....."});
        InventoryEntry(1, KitRifles)->Shots = 100;
        InventoryEntry(0, KitRifles)->Shots = 100;
        StandardRules = 1;  // density 100, no flanks: the attack alone sets A
    }
    uint32_t Attacker(const std::string& desc, int32_t x, int32_t y) {
        uint32_t u = AddUnit("force=0 " + desc);
        UnitTable[u].GOINGTOX = x;
        UnitTable[u].GOINGTOY = y;
        return u;
    }
};

TEST_F(UnderFireTest, SpreadAttackFallsBackToACoinWhenTooSmall) {
    EXPECT_EQ(SpreadAttack(2, 3), 100);
    EXPECT_EQ(SpreadAttack(-1, 3), 300);  // a divisor of 0 counts as 1
    EXPECT_EQ(SpreadAttack(0, INT32_MAX), INT32_MAX);  // held to the 32-bit maximum
    {
        ScriptedDice dice{1, 0};  // 0 per unit: 1 > 0 gives 1
        EXPECT_EQ(SpreadAttack(500, 1), 1);
        EXPECT_EQ(dice.Ranges(), "0..100 0..500");
    }
    {
        ScriptedDice dice{0, 0};
        EXPECT_EQ(SpreadAttack(500, 1), 0);
    }
}

TEST_F(UnderFireTest, EscarpmentsMultiplyFireOnAttackers) {
    Hex(2, 1).GroundBits = 1;
    BattleList[0] = {2, 1, 0};
    // (1,1) lies across the north-west side (32) of (2,1); (3,1) across its north-east side (2).
    Hex(2, 1).TerrainLayers[LayerMajorEscarpment] = 32;
    Hex(2, 1).TerrainLayers[LayerEscarpment] = 32 | 2;
    uint32_t climbing = Attacker("type=10 at=1,1 rifles=1 status=10", 2, 1);
    uint32_t sloped = Attacker("type=10 at=3,1 rifles=1 status=11", 2, 1);
    uint32_t guns = Attacker("type=16 at=2,2 rifles=1 status=10", 2, 1);
    uint32_t broken = Attacker("type=10 at=2,0 rifles=1 status=12", 2, 1);
    Attacker("type=10 at=4,3 rifles=1 status=10", 2, 1);  // not adjacent: not under fire
    // Value 3 x 100 / 3 = 100. Climbing both escarpments: x 6 = 600, A = sqrt(60,000) / 10 = 24;
    // up one escarpment with a limited attack: 100 x 2 / 2 = 100, A = 10; artillery: no
    // multiplier, A = 10; the unit that broke off: A = 10. Each: the A' draw, then morale (rifles
    // are not rolled by anti-armour fire).
    ScriptedDice dice{0, 1, 0, 1, 0, 1, 0, 1};
    FireOnAttackingUnits(2, 0, 3, 0);
    EXPECT_EQ(dice.Ranges(), "0..12 1..50 0..5 1..50 0..5 1..50 0..5 1..50");
    EXPECT_EQ(UnitTable[climbing].STATUS, StatusAttack);
    EXPECT_EQ(UnitTable[sloped].STATUS, StatusLimitedAttack);
    EXPECT_EQ(UnitTable[guns].STATUS, StatusAttack);
    EXPECT_EQ(UnitTable[broken].STATUS, StatusMoving);  // broken off
}

TEST_F(UnderFireTest, BrokenUnitsBreakOffTheirAttack) {
    uint32_t routed = Attacker("type=10 at=3,3 tanks=1 status=13", 2, 2);
    uint32_t retreated = Attacker("type=10 at=3,3 tanks=1 status=12", 2, 2);
    {
        // Each tank: the A' draw, one roll at a = 0 (armour divides bombardment), morale.
        ScriptedDice dice{0, 1, 1, 0, 1, 1};
        ApplyCounterBatteryFire(2, 3, 3, 3);
    }
    EXPECT_EQ(UnitTable[routed].STATUS, StatusReorganizing);
    EXPECT_EQ(UnitTable[retreated].STATUS, StatusMoving);
    EXPECT_EQ(UnitTable[retreated].GOINGTOX, 999);
    // The stack's top (the last placed) is fired on first.
    EXPECT_EQ(ReportLines(), (std::vector<std::string>{"Blue Force, Unit 1 breaks off attack.",
                                                       "Blue Force, Unit 0 breaks off attack."}));
}

TEST_F(UnderFireTest, AirOnlyFireSparesTheGroundUnits) {
    uint32_t ground = AddUnit("force=1 type=10 at=2,1 tanks=1");
    uint32_t plane = AddUnit("force=1 type=41 at=2,1 fighters=1 chars=1");
    {
        // Only the aircraft: A' draw, its roll as an airfield target (escapes at 100), morale.
        ScriptedDice dice{0, 100, 1};
        FireOnDefendingStack(2, 2, 1, 3, 6, true);
        EXPECT_EQ(dice.Ranges(), "0..5 1..100 1..50");
    }
    EXPECT_EQ(ItemCount(ground), 1);
    EXPECT_EQ(ItemCount(plane), 1);
}

TEST_F(UnderFireTest, CarriersProtectAndLoseTheirTroops) {
    uint32_t u = AddUnit("force=0 type=10 at=1,1 mechinf=10 ifv=5");
    {
        // Protection: 2 > emphasis 1; troops roll 1 < carriers roll 3; one troop slot, no pick.
        ScriptedDice dice{2, 1, 3};
        EXPECT_FALSE(WeaponFireEffect(KitMechInfantry, 1, 1, 1, 1, 100, u));
    }
    EXPECT_EQ(InventoryEntry(1, KitRifles)->Shots, 100u);  // no shot spent
    {
        ScriptedDice dice{1, 20};  // 1 <= 1: no protection; the riders do not take cover (20)
        EXPECT_TRUE(WeaponFireEffect(KitMechInfantry, 1, 1, 1, 1, 100, u));
    }
    {
        // A hit carrier takes a rider with it (outside a battle no emphasis roll).
        ScriptedDice dice{1, 3};
        EXPECT_TRUE(TransportedTroopsCheck(u, 0));
    }
    EXPECT_EQ(UnitTable[u].EQUIPMENT[0].NUMBER, 9u);
    EXPECT_EQ(PoolDestroyed(0, KitMechInfantry), 1u);
    {
        ScriptedDice dice{3, 3};  // troops roll not below the carriers roll
        EXPECT_FALSE(TransportedTroopsCheck(u, 0));
    }
    BattlesInProgress = 1;
    {
        ScriptedDice dice{2};  // in battle, STATUS 8: 2 > 1 saves them
        EXPECT_FALSE(TransportedTroopsCheck(u, 0));
    }
    BattlesInProgress = 0;
    {
        ScriptedDice dice{2};  // carriers without riders protect nobody
        EXPECT_FALSE(TransportedTroopsCheck(AddUnit("force=0 type=10 at=1,2 ifv=5"), 1));
    }
}

TEST_F(UnderFireTest, RidersLowerTheDensityOfTheirStack) {
    StandardRules = 0;
    Environment.MapScale = 2;  // 10 km: 250
    AddUnit("force=0 type=10 at=1,1 mechinf=100 ifv=40");
    // 140 active items; with the carrier flag 50 % of min(100, 40) ride: 120.
    EXPECT_EQ(HexDensityPercent(1, 1, NoUnit, 0, 0), 140 * 100 / 250);
    EXPECT_EQ(HexDensityPercent(1, 1, NoUnit, 0, 1), 120 * 100 / 250);
}

TEST_F(UnderFireTest, NuclearChemicalAndNavalMarks) {
    // Nuclear: A' 10 x factor 160 / 100 = 16; the Smite counts as flanked (shock + L / 2).
    uint32_t a = AddUnit("force=0 type=10 at=1,1 rifles=2");
    {
        ScriptedDice dice{2, 16, 17, 50, 1};
        ApplyAttrition(a, 100, 20, 0);
    }
    EXPECT_EQ(ItemCount(a), 1);
    // Chemical: the other force uses chemicals; the hex factor is 150 under the standard rules.
    ChemicalWeaponsEnabled[1] = 1;
    uint32_t b = AddUnit("force=0 type=10 at=2,2 rifles=2");
    {
        ScriptedDice dice{2, 15, 16, 50, 1};
        ApplyAttrition(b, 100, 6, 0);
    }
    EXPECT_EQ(ItemCount(b), 1);
    EXPECT_EQ(ChemicalWeaponsUsed[1], 1);
    // 450 x 12 / 10 on temperate ground: readiness falls to the floor.
    EXPECT_EQ(UnitTable[b].READINESS, ReadinessFloor);
    // Naval: A' x 3 = 30, a passive warship item at a tenth: 3; a hit warship is damaged on 150.
    uint32_t ship = AddUnit("force=0 type=73 at=3,3 boats=2");
    {
        ScriptedDice dice{2, 3, 150, 4, 50, 1};
        ApplyAttrition(ship, 100, 1, 0);
    }
    EXPECT_EQ(NavalCombatSeen, 1);
    EXPECT_EQ(PoolDamaged(0, KitPatrolBoats), 1u);
    EXPECT_EQ(ItemCount(ship), 1);
}

TEST_F(UnderFireTest, StrandedAirAndNavalUnitsEvaporate) {
    uint32_t ground = AddUnit("force=0 type=10 at=2,2 rifles=5");
    uint32_t plane = AddUnit("force=0 type=41 at=2,2 fighters=3");
    uint32_t ship = AddUnit("force=0 type=73 at=2,2 boats=2");
    uint32_t empty = AddUnit("force=0 type=42 at=2,2 bombers=0/4");
    EvaporateStrandedUnits(2, 2);
    EXPECT_EQ(HexTopUnit(2, 2), ground);
    EXPECT_EQ(UnitTable[ground].NextInStack, NoUnit);
    for (uint32_t u : {plane, ship, empty}) EXPECT_EQ(UnitTable[u].X, 999) << u;
    EXPECT_EQ(UnitTable[plane].STATUS, StatusEliminated);
    EXPECT_EQ(PoolDestroyed(0, KitFighters), 3u);
    EXPECT_EQ(PoolDestroyed(0, KitPatrolBoats), 2u);
    EXPECT_EQ(UnitTable[empty].STATUS, StatusMobile);  // nothing to evaporate: only taken off
}

TEST_F(UnderFireTest, HelicoptersBeyondTheCarriersAreLost) {
    EquipmentTable[KitLiftHelicopters].Flags1 |= EqCarrierBased;
    AddUnit("force=0 type=73 at=2,2 flightdecks=1");
    uint32_t h1 = AddUnit("force=0 type=41 at=2,2 helicopters=2");
    uint32_t h2 = AddUnit("force=0 type=41 at=2,2 helicopters=2");
    uint32_t h3 = AddUnit("force=0 type=41 at=2,2 helicopters=2");
    {
        // Three carrier-based units, one carrier item: pick index 2 of (h3, h2, h1), then 0 of
        // (h2, h1).
        ScriptedDice dice{2, 0};
        LoseHelicoptersBeyondCarriers(2, 2);
        EXPECT_EQ(dice.Ranges(), "0..2 0..1");
    }
    EXPECT_EQ(UnitTable[h1].X, 999);
    EXPECT_EQ(UnitTable[h3].X, 999);
    EXPECT_EQ(UnitTable[h2].X, 2);
    EXPECT_EQ(PoolDestroyed(0, KitLiftHelicopters), 4u);
}

}  // namespace
