// Queries over a listed battle: its defenders and attackers, the kinds of attack it holds, the
// nearest attacker, the loss emphasis of its fire support, and the status resets of its stack.
#include <gtest/gtest.h>

#include <string>

#include "engine/combat/AssaultQueries.h"
#include "engine/combat/BattleList.h"
#include "engine/combat/CombatStatus.h"
#include "state/MapGrid.h"
#include "state/UnitTable.h"
#include "tests/engine/combat/CombatTestSupport.h"

namespace {

// These tests place units by hand around two listed battles and check what the queries read back
// from the unit table. Battle 0 at 2,1 is where attackers are sent; battle 1 at 4,3 stays empty
// and gives the answers for a battle nobody has joined. The list-building queries return an item
// total and also fill a shared array ended by NoUnit, so the arrays are read right after the call.
// The last test covers the calls that change units: the status resets and the clearing of combat
// marks.
class AssaultQueriesTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        LoadMapArt({".....", ".....", ".....", "....."});
        Hex(2, 1).GroundBits = 1;
        BattleList[0] = {2, 1, 0};
        BattleList[1] = {4, 3, 0};
    }
    // Status and target together make an assault order, so both are set here; without x and y the
    // unit is sent to battle 0.
    uint32_t Attacker(const std::string& desc, uint32_t status, int32_t x = 2, int32_t y = 1) {
        uint32_t u = AddUnit("force=0 " + desc + " status=" + std::to_string(status));
        UnitTable[u].GOINGTOX = x;
        UnitTable[u].GOINGTOY = y;
        return u;
    }
};

TEST_F(AssaultQueriesTest, DefendersAndAttackersOfABattle) {
    uint32_t d1 = AddUnit("force=1 type=10 at=2,1 rifles=10 trucks=5");
    uint32_t d2 = AddUnit("force=1 type=10 at=2,1 rifles=7");
    uint32_t a1 = Attacker("type=10 at=1,1 rifles=20", StatusAttack);
    uint32_t a2 = Attacker("type=10 at=3,3 rifles=4", StatusLimitedAttack);
    Attacker("type=10 at=2,2 rifles=9", StatusMobile);                // not assaulting
    Attacker("type=10 rifles=9", StatusAttack);                      // off the map
    // Trucks count like weapons: 10 + 5 + 7 = 22. The list starts with the unit added last.
    EXPECT_EQ(ListBattleDefenders(0), 22);
    EXPECT_EQ(ParticipantList[0], d2);
    EXPECT_EQ(ParticipantList[1], d1);
    EXPECT_EQ(ParticipantList[2], NoUnit);
    // 20 + 4 = 24: the second attacker counts although 3,3 does not adjoin the target, while the
    // mobile and off-map units add nothing.
    EXPECT_EQ(AssaultStrengthAt(0), 24);
    EXPECT_EQ(AssaultingUnitList[0], a1);
    EXPECT_EQ(AssaultingUnitList[1], a2);
    EXPECT_EQ(AssaultingUnitList[2], NoUnit);
    int32_t x, y;
    NearestAssaultingUnit(0, x, y);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 1);
    NearestAssaultingUnit(1, x, y);
    // 999 is the answer when no unit is assaulting the battle.
    EXPECT_EQ(x, 999);
    EXPECT_EQ(AssaultStrengthAt(1), 0);
    EXPECT_EQ(ListBattleDefenders(5000), 0);  // no such battle
}

// The units pile up on battle 0, so each false answer has to be checked before the unit that turns
// it true is added.
TEST_F(AssaultQueriesTest, KindsOfAttack) {
    EXPECT_FALSE(HasNuclearOrderAt(0));
    EXPECT_FALSE(HasBombardmentSupport(0));
    Attacker("type=10 at=1,1 rifles=5", StatusNuclearAttack);
    EXPECT_TRUE(HasNuclearOrderAt(0));
    Attacker("type=16 at=0,1 mortars=5", StatusAttack);
    EXPECT_TRUE(HasBombardmentSupport(0));
    EXPECT_FALSE(HasAirfieldAttackAt(0));
    Attacker("type=16 at=0,2 mortars=5", StatusAirfieldAttack);  // a bombardment unit on an airfield attack
    EXPECT_TRUE(HasAirfieldAttackAt(0));
    EXPECT_FALSE(HasBridgeAttackAt(0));
    Attacker("type=108 at=1,2 helicopters=2", StatusBridgeAttack);  // an attack helicopter on a bridge
    EXPECT_TRUE(HasBridgeAttackAt(0));
    EXPECT_TRUE(HasAirStrikeAt(0));
    EXPECT_FALSE(HasAirStrikeAt(1));
}

// The result is the highest stored emphasis plus one, and 1 without fire support: a stored 1 reads
// 2, and 7 is held to 2 and reads 3.
TEST_F(AssaultQueriesTest, EmphasisOfTheFireSupport) {
    EXPECT_EQ(MaxEmphasisAt(0, 0), 1);
    Attacker("type=10 at=1,1 rifles=5 emphasis=2", StatusAttack);  // not fire support
    EXPECT_EQ(MaxEmphasisAt(0, 0), 1);
    Attacker("type=16 at=0,1 mortars=5 emphasis=1", StatusAttack);
    EXPECT_EQ(MaxEmphasisAt(0, 0), 2);
    Attacker("type=0 at=0,2 rifles=5 emphasis=7", StatusAttack);  // a headquarters; 7 from a file reads as 2
    EXPECT_EQ(MaxEmphasisAt(0, 0), 3);
    EXPECT_EQ(MaxEmphasisAt(1, 0), 1);
}

TEST_F(AssaultQueriesTest, StatusResetsOfAStack) {
    uint32_t r = AddUnit("force=1 type=10 at=2,1 rifles=5 status=12");
    uint32_t t = AddUnit("force=1 type=10 at=2,1 rifles=5 status=13");
    uint32_t m = AddUnit("force=1 type=10 at=2,1 rifles=5 status=4");
    UnitTable[r].GOINGTOX = 2;
    UnitTable[r].GOINGTOY = 1;
    EXPECT_TRUE(IsUnitBrokenFromAttack(r, 2, 1));
    EXPECT_FALSE(IsUnitBrokenFromAttack(m, 2, 1));
    // Only the retreated unit (12) is released here; the routed one (13) keeps its status until
    // ClearBrokenStatus, so the order of the two calls matters. The entrenched unit passes through
    // both unchanged.
    ClearRetreatedStatus(2, 1);
    EXPECT_EQ(UnitTable[r].STATUS, StatusMobile);
    EXPECT_EQ(UnitTable[t].STATUS, StatusRouted);
    ClearBrokenStatus(2, 1);
    EXPECT_EQ(UnitTable[t].STATUS, StatusMobile);
    EXPECT_EQ(UnitTable[m].STATUS, StatusEntrenched);
    UnitTable[m].CHARACTERISTICS |= CharEngagedThisBattle;
    ClearCombatMarks();
    EXPECT_FALSE(UnitTable[m].CHARACTERISTICS & CharEngagedThisBattle);
}

}  // namespace
