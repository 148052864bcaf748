// Support from other hexes: who may support, the support and artillery strengths they lend, and
// the bombardment a battle hex's own artillery fires back with.
#include <gtest/gtest.h>

#include "core/SettingsFile.h"
#include "engine/combat/BattleList.h"
#include "engine/combat/SupportStrength.h"
#include "state/AttackSupport.h"
#include "state/Environment.h"
#include "state/FogOfWar.h"
#include "state/Formations.h"
#include "state/HexGeometry.h"
#include "state/MapGrid.h"
#include "state/UnitMovement.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"
#include "tests/engine/combat/CombatTestSupport.h"

namespace {

class SupportStrengthTest : public CombatTest {
protected:
    uint32_t gunners = NoUnit, attacker = NoUnit, defender = NoUnit;
    void SetUp() override {
        CombatTest::SetUp();
        LoadMapArt({"......", "......", "......", "......"});
        Environment.MapScale = 0;  // 2.5 km: the mortars reach 8 hexes
        Hex(4, 1).GroundBits = 1;
        gunners = AddUnit("force=0 type=16 at=0,1 mortars=10 status=3 formation=0 chars=1");
        attacker = AddUnit("force=0 type=10 at=3,1 rifles=10 status=10 formation=0 chars=1");
        UnitTable[attacker].GOINGTOX = 4;
        UnitTable[attacker].GOINGTOY = 1;
        defender = AddUnit("force=1 type=10 at=4,1 rifles=10 chars=1");
    }
};

TEST_F(SupportStrengthTest, WhoMaySupportAnAttack) {
    ASSERT_GE(UnitFireRange(gunners), 4);
    EXPECT_TRUE(CanSupportAttackOnHex(gunners, 4, 1));
    EXPECT_FALSE(CanSupportAttackOnHex(attacker, 4, 1));  // not a fire-support unit
    UnitTable[gunners].STATUS = StatusMobile;                         // moving units do not fire
    EXPECT_FALSE(CanSupportAttackOnHex(gunners, 4, 1));
    UnitTable[gunners].STATUS = StatusDefending;
    Formation(0, 0)->activationState = 2;  // its formation does not act this turn
    EXPECT_FALSE(CanSupportAttackOnHex(gunners, 4, 1));
    Formation(0, 0)->activationState = 1;
    EXPECT_FALSE(CanSupportAttackOnHex(gunners, 5, 3 + UnitFireRange(gunners)));  // out of range

    EXPECT_TRUE(IsSupportAllowed(2, gunners, 4, 1));
    EXPECT_TRUE(IsSupportAllowed(1, gunners, 4, 1));   // the attacker is of its formation
    EXPECT_FALSE(IsSupportAllowed(0, gunners, 4, 1));  // the defender is of the other force
    EXPECT_TRUE(IsSupportAllowed(0, gunners, 3, 1));   // the attacker's own stack
    EXPECT_FALSE(IsSupportAllowed(5, gunners, 4, 1));
    // An attacker of another formation does not give level 1 (scope 0: same colour is 1).
    uint32_t other = AddUnit("force=0 type=16 at=0,2 mortars=10 status=3 formation=1 chars=1");
    EXPECT_FALSE(IsSupportAllowed(1, other, 4, 1));
    StandardRules = 1;  // under the standard rules everyone supports everyone
    EXPECT_TRUE(IsSupportAllowed(1, other, 4, 1));
}

TEST_F(SupportStrengthTest, SupportAndArtilleryStrengths) {
    const int32_t d = HexDistance(0, 1, 4, 1);
    const int32_t weight = UnitStrength(gunners, StrengthShellWeight, ContextPlain, d);
    ASSERT_GT(weight, 0);
    {
        // Each unit of the force: a roll against its effectiveness (266 - 0: 100) first.
        ScriptedDice dice{1, 266, 0, 1, 266, 0};
        EXPECT_EQ(SupportStrength(0, 4, 1), weight);
    }
    {
        // Effectiveness 100 - 33 = 67: a roll of 100 is above it and the guns stay silent.
        ScriptedDice dice{100, 100, 33, 1, 266, 0};
        EXPECT_EQ(SupportStrength(0, 4, 1), 0);
    }
    const int32_t artillery = UnitStrength(gunners, StrengthArtillery, ContextPlain, d);
    {
        ScriptedDice dice{1, 266, 0, 1, 266, 0};
        EXPECT_EQ(ArtillerySupportStrength(0, 4, 1, 1, 0), artillery);
    }
    EXPECT_TRUE(UnitTable[gunners].CHARACTERISTICS & (1u << 10));
    EXPECT_EQ(UnitTable[gunners].SUPPLY, 95);
    GameOptionFlags[OptionFogOfWar] = 1;
    EXPECT_TRUE(IsHexKnownToSide(0, 1, 1));  // the enemy saw the guns fire
    EXPECT_FALSE(IsHexKnownToSide(1, 1, 1));
    UnitTable[gunners].CHARACTERISTICS &= ~(1u << 10);
    {
        ScriptedDice dice{1, 266, 0, 1, 266, 0};
        ArtillerySupportStrength(0, 4, 1, 1, 3);  // a later round marks nobody
    }
    EXPECT_FALSE(UnitTable[gunners].CHARACTERISTICS & (1u << 10));
    // Firing down an escarpment adds half of the running sum.
    uint32_t above = AddUnit("force=0 type=16 at=4,0 mortars=10 status=3 formation=0 chars=1");
    Hex(4, 1).TerrainLayers[LayerEscarpment] = 1;  // along the north side of the battle hex
    const int32_t near = UnitStrength(above, StrengthArtillery, ContextPlain, 1);
    {
        ScriptedDice dice{1, 266, 0, 1, 266, 0, 1, 266, 0};
        const int64_t first = UnitStrength(gunners, StrengthArtillery, ContextPlain, d);  // its supply has fallen since
        EXPECT_EQ(ArtillerySupportStrength(0, 4, 1, 1, 1), first + near + (first + near) / 2);
    }
}

TEST_F(SupportStrengthTest, TheBattleHexArtilleryFiresBack) {
    BattleList[0] = {4, 1, 0};
    EXPECT_EQ(StackBombardmentStrength(0, 3, 1), 0);  // the top unit is no bombardment unit
    uint32_t guns = AddUnit("force=1 type=16 at=4,1 mortars=10 chars=1 supply=50");
    const int32_t s = UnitStrengthAgainstHex(guns, 3, 1, StrengthArtillery);
    ASSERT_GT(s, 0);
    EXPECT_EQ(StackBombardmentStrength(0, 3, 1), s);
    EXPECT_EQ(UnitTable[guns].SUPPLY, 40);
}

}  // namespace
