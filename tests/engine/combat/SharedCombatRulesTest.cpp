// The rules battles share: stacking density, passive defenders, battle priority and the list,
// the time assaults use, attack directions and flanks, the status pass after the assaults,
// entrenchment suppression and the air defence value.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/SettingsFile.h"
#include "engine/combat/AssaultQueries.h"
#include "engine/combat/Attrition.h"
#include "engine/combat/AntiAircraft.h"
#include "engine/combat/BattleList.h"
#include "engine/combat/CombatStatus.h"
#include "engine/combat/LongRangeFire.h"
#include "engine/combat/StackDensity.h"
#include "state/Environment.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"
#include "tests/engine/combat/CombatTestSupport.h"

namespace {

class SharedCombatRulesTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        LoadMapArt({".....", ".....", ".....", "....."});
    }
    // Unit u of force 0 assaulting (x, y) with the given movement.
    uint32_t Attacker(const std::string& at, int32_t x, int32_t y, int32_t full, int32_t left) {
        uint32_t u = AddUnit("force=0 type=10 rifles=10 status=10 at=" + at + " full=" + std::to_string(full) +
                             " left=" + std::to_string(left));
        UnitTable[u].GOINGTOX = x;
        UnitTable[u].GOINGTOY = y;
        return u;
    }
};

TEST_F(SharedCombatRulesTest, DensityOnATenKilometreMap) {
    Environment.MapScale = 2;  // 10 km: 50 + 2 x 100 = 250
    AddUnit("force=0 type=10 at=1,1 rifles=300");
    // 300 x 100 / 250 = 120, held to 100 with one contributor.
    EXPECT_EQ(HexDensityPercent(1, 1, NoUnit, 0, 1), 100);
    AddUnit("force=0 type=10 at=1,1 rifles=300");
    EXPECT_EQ(HexDensityPercent(1, 1, NoUnit, 0, 1), 240);
    // Passive items and air units do not count; the floor holds.
    EXPECT_EQ(HexDensityPercent(2, 2, NoUnit, 100, 1), 100);
    AddUnit("force=0 type=10 at=2,2 trucks=300");
    AddUnit("force=0 type=41 at=2,2 fighters=300");
    EXPECT_EQ(HexDensityPercent(2, 2, NoUnit, 0, 1), 0);
    // An extra unit is counted (once, when it already stands there); a non-ground one gives 100.
    uint32_t extra = AddUnit("force=0 type=10 rifles=25");
    EXPECT_EQ(HexDensityPercent(2, 2, extra, 0, 1), 25 * 100 / 250);
    uint32_t plane = AddUnit("force=0 type=41 at=3,3 fighters=1");
    EXPECT_EQ(HexDensityPercent(2, 2, plane, 0, 1), 100);
}

TEST_F(SharedCombatRulesTest, PassiveDefenderShare) {
    EXPECT_EQ(StackPassiveDefenderPercent(1, 1), 0);
    AddUnit("force=0 type=10 at=1,1 rifles=10");
    EXPECT_EQ(StackPassiveDefenderPercent(1, 1), 0);
    AddUnit("force=0 type=10 at=1,1 trucks=30");
    EXPECT_EQ(StackPassiveDefenderPercent(1, 1), 75);
    AddUnit("force=0 type=41 at=2,2 fighters=3");  // the top is not a ground unit
    EXPECT_EQ(StackPassiveDefenderPercent(2, 2), 0);
}

TEST_F(SharedCombatRulesTest, BattleListOrderAndListing) {
    BattleListEntry a{1, 1, 0}, b{2, 2, 100};
    EXPECT_GT(BattleListOrder(&a, &b), 0);  // the entry of priority 100 sorts first
    EXPECT_LT(BattleListOrder(&b, &a), 0);
    BattleListEntry list[3] = {{1, 1, 40}, {2, 2, 90}, {3, 3, 10}};
    std::qsort(list, 3, sizeof list[0], BattleListOrder);
    EXPECT_EQ(list[0].priority, 90);
    EXPECT_EQ(list[2].priority, 10);

    Hex(2, 1).GroundBits = 1;  // the battle hex belongs to force 1
    AddUnit("force=1 type=10 at=2,1 rifles=10");
    uint32_t u = Attacker("1,1", 2, 1, 10, 5);
    {
        // s = emphasis 1 + 1 = 2; 100 is not above the effectiveness (266 - 0 = 100); M = 10,
        // U = 5: P = (1 + 2 - 1) x 16 / 11 = 2; priority 2 + 3 x 2 / 5 + 2 = 5.
        ScriptedDice dice{100, 266, 0, 2};
        EXPECT_TRUE(AddBattleForUnit(u));
        EXPECT_EQ(dice.Ranges(), "1..100 0..266 0..33 0..2");
    }
    EXPECT_EQ(BattleList[0].x, 2);
    EXPECT_EQ(BattleList[0].priority, 5);
    BattleCount = 1;
    uint32_t v = Attacker("1,2", 2, 1, 10, 10);
    EXPECT_FALSE(AddBattleForUnit(v));  // listed already: no draw
    BattleCount = BattleListSize;
    uint32_t w = Attacker("3,3", 4, 3, 10, 10);
    EXPECT_FALSE(AddBattleForUnit(w));  // a full list takes no more
}

TEST_F(SharedCombatRulesTest, TimeUsedByAssaults) {
    Attacker("1,1", 2, 1, 20, 10);  // 5 tenths
    Attacker("1,2", 2, 1, 10, 8);   // 2 tenths
    Attacker("3,3", 4, 3, 10, 1);   // 9 tenths, elsewhere
    Attacker("0,0", 2, 1, 0, 0);    // no allowance: passed over, no division by 0
    EXPECT_EQ(AssaultTimeUsedAt(2, 1), 5);
    EXPECT_EQ(AssaultTimeUsedAt(999, 999), 9);
    EXPECT_EQ(AssaultTimeUsedAt(4, 4), 0);
    // Elsewhere than (4, 3): (10 + 2 + 0) x 10 / (20 + 10 + 0 + 1) = 3.
    EXPECT_EQ(AssaultTimeUsedElsewhere(4, 3), 3);
    EXPECT_EQ(AssaultTimeUsedElsewhere(999, 999), (10 + 2 + 9) * 10 / (40 + 1));
    EXPECT_TRUE(AnyUnitAssaulting());
    CurrentForce = 1;
    EXPECT_FALSE(AnyUnitAssaulting());
}

TEST_F(SharedCombatRulesTest, AttackDirectionsMarkTheDefendersAndFlankThem) {
    Hex(2, 1).GroundBits = 1;
    uint32_t defender = AddUnit("force=1 type=10 at=2,1 rifles=300");
    BattleList[0] = {2, 1, 0};
    EXPECT_EQ(AttackDirectionsAt(0), 1);  // none yet: at least 1
    // Column 2 is even: north (2,0) and south (2,2) are opposite sides.
    uint32_t north = Attacker("2,0", 2, 1, 10, 10);
    EXPECT_EQ(AttackDirectionsAt(0), 1);
    Attacker("3,3", 2, 1, 10, 10);  // not adjacent: no direction
    EXPECT_EQ(AttackDirectionsAt(0), 1);
    MarkAttackDirections(0);
    EXPECT_EQ(UnitTable[north].CHARACTERISTICS & CharAttackDirections, 1u << 4);
    EXPECT_EQ(UnitTable[defender].CHARACTERISTICS & CharAttackDirections, 1u << 4);
    EXPECT_FALSE(IsUnitFlanked(defender));
    uint32_t south = Attacker("2,2", 2, 1, 10, 10);
    EXPECT_EQ(AttackDirectionsAt(0), 2);
    MarkAttackDirections(0);
    EXPECT_EQ(UnitTable[south].CHARACTERISTICS & CharAttackDirections, 1u << 7);
    EXPECT_TRUE(IsUnitFlanked(defender));  // north and south: opposite sides
    // Sides two steps apart (north and south-east) flank as well, unless the unit is anchored.
    UnitTable[defender].CHARACTERISTICS = (1u << 4) | (1u << 6);
    EXPECT_TRUE(IsUnitFlanked(defender));
    GameOptionFlags[OptionNewFlanking] = 1;  // anchoring: two far neighbours held by its own force
    AddUnit("force=1 type=10 at=1,2 rifles=1");  // south-west of (2,1)
    AddUnit("force=1 type=10 at=3,1 rifles=1");  // north-east
    EXPECT_FALSE(IsUnitFlanked(defender));
    // Too thin a stack is flanked outright under the advanced rules.
    uint32_t thin = AddUnit("force=1 type=10 at=4,3 rifles=1");
    EXPECT_TRUE(IsUnitFlanked(thin));
    StandardRules = 1;
    EXPECT_FALSE(IsUnitFlanked(thin));
}

TEST_F(SharedCombatRulesTest, StatusPassAfterTheAssaults) {
    LoadMapArt({"..W..", "....."});
    uint32_t attacker = Attacker("1,1", 2, 1, 10, 10);
    uint32_t onWater = AddUnit("force=0 type=10 at=2,0 rifles=5 status=12 left=7");
    uint32_t reserve = AddUnit("force=1 type=10 at=3,1 rifles=5 status=19");
    uint32_t local = AddUnit("force=1 type=10 at=3,1 rifles=5 status=20");
    uint32_t plane = AddUnit("force=0 type=41 at=4,1 fighters=5 status=12");
    UnitTable[plane].CHARACTERISTICS |= CharPostureSuperiority;
    uint32_t shaken = AddUnit("force=0 type=41 at=4,1 fighters=5 status=8");
    UnitTable[shaken].CHARACTERISTICS |= CharPostureInterdiction | CharDemoralised;
    uint32_t striker = AddUnit("force=0 type=41 at=4,0 fighters=5 status=10");
    UnitTable[striker].GOINGTOX = 2;
    ResetUnitsAfterAssaults();
    EXPECT_EQ(UnitTable[attacker].STATUS, StatusMoving);
    EXPECT_EQ(UnitTable[attacker].GOINGTOX, 999);
    EXPECT_EQ(UnitTable[onWater].STATUS, StatusEmbarkedSea);
    EXPECT_EQ(UnitTable[onWater].MovementLeft, 0);
    EXPECT_EQ(UnitTable[reserve].STATUS, StatusTacticalReserve);
    EXPECT_EQ(UnitTable[local].STATUS, StatusLocalReserve);
    EXPECT_EQ(UnitTable[plane].STATUS, StatusAirSuperiority);   // 12 -> 8 -> its air superiority posture
    EXPECT_EQ(UnitTable[shaken].STATUS, StatusRest);  // demoralised: stays at rest
    EXPECT_EQ(UnitTable[striker].STATUS, StatusRest);
}

TEST_F(SharedCombatRulesTest, EntrenchmentSuppressionAndRiverScaling) {
    // 20 km per hex: weight / 200,000 under the root.
    Hex(1, 1).Entrenchment = 30;
    EXPECT_EQ(SuppressEntrenchment(1, 1, 50000), 30);  // sqrt(0.25) x 100 = 50
    EXPECT_EQ(Hex(1, 1).Entrenchment, 50);
    EXPECT_EQ(SuppressEntrenchment(1, 1, 200000), 50);
    EXPECT_EQ(Hex(1, 1).Entrenchment, 0);
    EXPECT_EQ(SuppressEntrenchment(1, 1, 0), 0);
    EXPECT_EQ(Hex(1, 1).Entrenchment, 100);
    EXPECT_EQ(SuppressEntrenchment(1, 1, 800000), 100);  // root 2: held to 100
    EXPECT_EQ(Hex(1, 1).Entrenchment, 0);
    EXPECT_EQ(SuppressEntrenchment(999, 1, 800000), 0);

    EXPECT_EQ(RiverScaledPercent(1, 1, 600), 60);
    EXPECT_EQ(RiverScaledPercent(1, 1, 5), 1);
    EXPECT_EQ(RiverScaledPercent(1, 1, 5000), 100);
    AddLayer(1, 1, LayerSuperRiver);
    EXPECT_EQ(RiverScaledPercent(1, 1, 600), 20);
    Hex(1, 1).HexFlags |= HexNonPlayable;
    EXPECT_EQ(RiverScaledPercent(1, 1, 600), 60);
}

TEST_F(SharedCombatRulesTest, AirDefenceValue) {
    // 20 km: q = 400, area 50 + 800 = 850.
    EXPECT_EQ(AirDefenceValue(100, 10, 1), 400);   // share 0: q, and b < q answers it
    EXPECT_EQ(AirDefenceValue(1, 1000, 2), 1000);  // v = 10,000 x 850; b >= q: min(b, v)
    EXPECT_EQ(AirDefenceValue(0, 500, 0), 500);
    Environment.MapScale = 0;  // 2.5 km: q = 6 (squared first), area 62
    EXPECT_EQ(AirDefenceValue(100, 5, 1), 6);
    EXPECT_EQ(AirDefenceValue(INT32_MAX, INT32_MAX, INT32_MAX), INT32_MAX);
    EXPECT_EQ(StackAirDefenceValue(2, 2), 0);
}

}  // namespace
