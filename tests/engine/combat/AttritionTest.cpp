// Attrition: the rate each item is rolled at by fire class, the losses, evaporation, morale and
// readiness, with scripted dice.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/Random.h"
#include "core/SettingsFile.h"
#include "engine/combat/Attrition.h"
#include "engine/combat/BattleList.h"
#include "engine/combat/CombatInventory.h"
#include "engine/combat/CombatStatus.h"
#include "state/EquipmentTable.h"
#include "state/Environment.h"
#include "state/ReplacementPool.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"
#include "tests/engine/combat/CombatTestSupport.h"

namespace {

class AttritionTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        LoadMapArt({"....", "..W.", "...."});
        // The defenders' enemy has weapons to fire: rifles (soft) and fortress guns, which
        // penetrate nothing in the kit and so never draw when they are chosen.
        InventoryEntry(1, KitRifles)->Shots = 100;
        InventoryEntry(1, KitFortressGuns)->Shots = 100;
    }
};

struct RateCase {
    const char* desc;
    int fireClass;
    std::vector<int32_t> dice;
    int64_t lost;
    const char* ranges;
};

TEST_F(AttritionTest, EachItemIsRolledAtTheRateOfItsClass) {
    // Standard rules: density 100 and no flank; S = 100 gives A = 10 and with a draw of 2,
    // A' = 10 - 2 + 2 = 10. Each case rolls two items: the first at the rate (a hit), the second
    // one above it (escapes); then the morale check passes on the unit's quality.
    StandardRules = 1;
    const RateCase cases[] = {
        // Soft active defenders under anti-personnel fire: A'.
        {"type=10 rifles=2", 1, {2, 10, 11, 50, 1}, 1, "0..5 1..100 1..100 1..50 1..100"},
        // Soft passive items of an unflanked unit: A' / 10.
        {"type=10 trucks=2", 1, {2, 1, 2, 50, 1}, 1, "0..5 1..100 1..100 1..50 1..100"},
        // Anti-personnel fire never touches armour; anti-armour fire never touches soft items.
        {"type=10 tanks=2", 1, {2, 1}, 0, "0..5 1..50"},
        {"type=10 rifles=2", 0, {2, 1}, 0, "0..5 1..50"},
        // Armour under anti-armour fire: A'; a hit is passed to fire resolution (two missed shots).
        {"type=10 tanks=2", 0, {2, 10, 50, 50, 11, 1}, 0, "0..5 1..100 1..100 1..100 1..100 1..50"},
        // An armoured transport: loss tolerance 50 % of A' = 5.
        {"type=10 carriers=2", 0, {2, 5, 50, 50, 6, 1}, 0, "0..5 1..100 1..100 1..100 1..100 1..50"},
        // Bombardment: A', twice for long-ranged weapons, armour divided by its divisor (20).
        {"type=10 rifles=2", 6, {2, 10, 11, 50, 1}, 1, "0..5 1..100 1..100 1..50 1..100"},
        {"type=10 mortars=2", 6, {2, 20, 21, 50, 1}, 1, "0..5 1..100 1..100 1..50 1..100"},
        {"type=10 tanks=2", 6, {2, 1, 1, 1}, 0, "0..5 1..100 1..100 1..50"},
        // Aircraft: anti-air high rolls a low bomber at A' / 10, a high one at A'; anti-air low at
        // A' / 3. A hit must beat the evasion (100 against 4 + 0), then 10 of 1..200 destroys it.
        {"type=41 fighters=2", 2, {2, 1, 100, 0, 10, 2, 50, 1}, 1,
         "0..5 1..100 1..100 0..4 1..200 1..100 1..50 1..100"},
        {"type=41 bombers=2", 2, {2, 10, 100, 0, 10, 11, 50, 1}, 1,
         "0..5 1..100 1..100 0..2 1..200 1..100 1..50 1..100"},
        {"type=41 fighters=2", 3, {2, 3, 100, 0, 10, 4, 50, 1}, 1,
         "0..5 1..100 1..100 0..4 1..200 1..100 1..50 1..100"},
        // Bombardment of aircraft on the ground is an airfield attack: A', every hit tells.
        {"type=41 fighters=2", 6, {2, 10, 10, 11, 50, 1}, 1, "0..5 1..100 1..200 1..100 1..50 1..100"},
        // Aircraft are not rolled by ground fire.
        {"type=41 fighters=2", 1, {2, 1}, 0, "0..5 1..50"},
    };
    for (const RateCase& c : cases) {
        SCOPED_TRACE(std::string(c.desc) + " class " + std::to_string(c.fireClass));
        ResetGameState();
        LoadMapArt({"....", "....", "...."});
        StandardRules = 1;
        uint32_t u = AddUnit(std::string("force=0 at=1,1 ") + c.desc);
        const int64_t before = ItemCount(u);
        ScriptedDice dice{};
        QueueScriptedDraws(c.dice.data(), static_cast<int>(c.dice.size()));
        ApplyAttrition(u, 100, c.fireClass, 0);
        EXPECT_EQ(before - ItemCount(u), c.lost);
        EXPECT_EQ(dice.Ranges(), c.ranges);
        // Every aircraft hit here is destroyed (10 of 1..200), and counted for its force.
        const bool aircraft = std::string(c.desc).rfind("type=41", 0) == 0;
        EXPECT_EQ(AircraftLost[0], aircraft ? c.lost : 0);
    }
}

TEST_F(AttritionTest, NoAttackMeansNoLoss) {
    uint32_t u = AddUnit("force=0 type=10 at=1,1 rifles=20");
    for (int32_t attack : {0, -5, INT32_MIN}) {
        ScriptedDice dice{};  // nothing may be drawn
        ApplyAttrition(u, attack, 1, 1);
    }
    EXPECT_EQ(ItemCount(u), 20);
    EXPECT_EQ(UnitTable[u].STATUS, StatusMobile);
    EXPECT_EQ(UnitTable[u].READINESS, 100);
}

TEST_F(AttritionTest, HugeDensityTimesAttackIsRootedInSixtyFourBits) {
    // D 100 x S 2,000,000,000 = 2 x 10^11: A = 447,213 / 10 = 44,721; the draw is 0..22,360.
    StandardRules = 1;
    uint32_t u = AddUnit("force=0 type=10 at=1,1 rifles=2");
    ScriptedDice dice{0, 100, 100};  // A' held to 1000: both rifles hit and fall
    ApplyAttrition(u, 2000000000, 6, 0);
    EXPECT_EQ(dice.Ranges(), "0..22360 1..100 1..100");
    EXPECT_EQ(ItemCount(u), 0);
    EXPECT_EQ(UnitTable[u].STATUS, StatusEliminated);
    EXPECT_EQ(UnitTable[u].X, 999);
    EXPECT_EQ(PoolDestroyed(0, KitRifles), 2u);
}

TEST_F(AttritionTest, SlotsNamingNoItemAreNeitherRolledNorReturned) {
    StandardRules = 1;
    uint32_t u = AddUnit("force=0 type=10 at=1,1 rifles=2");
    UnitTable[u].EQUIPMENT[1] = {2500, 50, 50};        // beyond the table
    UnitTable[u].EQUIPMENT[2] = {KitCategory, 50, 50};  // a category row
    {
        // Only the two rifles are rolled; the totals count them alone (no evaporation).
        ScriptedDice dice{2, 11, 11, 1};
        ApplyAttrition(u, 100, 6, 0);
        EXPECT_EQ(dice.Ranges(), "0..5 1..100 1..100 1..50");
    }
    EXPECT_EQ(UnitTable[u].STATUS, StatusMobile);
    // Evaporation empties every slot but returns only real items.
    UnitTable[u].EQUIPMENT[0].MAX = 40;
    {
        ScriptedDice dice{2, 11, 11};
        ApplyAttrition(u, 100, 6, 0);
    }
    EXPECT_EQ(UnitTable[u].STATUS, StatusEliminated);
    EXPECT_EQ(ItemCount(u), 0);
    EXPECT_EQ(PoolDestroyed(0, KitRifles), 2u);
    EXPECT_EQ(PoolDestroyed(0, KitCategory), 0u);
}

TEST_F(AttritionTest, EvaporationBelowATenthAndBelowAQuarter) {
    StandardRules = 1;
    // 1 of 10 left: evaporates at once, without a quality roll.
    uint32_t a = AddUnit("force=0 type=10 at=1,1 rifles=1/10");
    {
        ScriptedDice dice{2, 100};
        ApplyAttrition(a, 100, 1, 0);
    }
    EXPECT_EQ(UnitTable[a].STATUS, StatusEliminated);
    EXPECT_EQ(UnitTable[a].X, 999);
    EXPECT_EQ(PoolDestroyed(0, KitRifles), 1u);
    ASSERT_FALSE(ReportLines().empty());
    EXPECT_EQ(ReportLines().back(), "Blue Force, Unit 0 evaporates.");
    // 2 of 10: evaporates unless the quality roll succeeds (quality 10 here).
    uint32_t b = AddUnit("force=0 type=10 at=1,1 rifles=2/10 prof=10 ready=10");
    {
        ScriptedDice dice{2, 100, 100, 10, 1};  // quality roll 10 <= 10 saves it; morale passes
        ApplyAttrition(b, 100, 1, 0);
    }
    EXPECT_EQ(UnitTable[b].STATUS, StatusMobile);
    // Attrition holds readiness at 33 or more, so its quality is now (20 + 33) / 3 = 17.
    EXPECT_EQ(UnitTable[b].READINESS, ReadinessFloor);
    {
        ScriptedDice dice{2, 100, 100, 18};
        ApplyAttrition(b, 100, 1, 0);
    }
    EXPECT_EQ(UnitTable[b].STATUS, StatusEliminated);
    // An air unit does not evaporate below a quarter.
    uint32_t c = AddUnit("force=0 type=41 at=1,1 fighters=2/10 prof=10 ready=10");
    {
        ScriptedDice dice{2, 100, 100, 1};
        ApplyAttrition(c, 100, 14, 0);
    }
    EXPECT_EQ(UnitTable[c].STATUS, StatusMobile);
}

TEST_F(AttritionTest, FailedMoraleRetreatsAndBombardmentNeverRouts) {
    StandardRules = 1;  // emphasis reads 1
    uint32_t u = AddUnit("force=0 type=10 at=1,1 rifles=4 status=10");
    UnitTable[u].GOINGTOX = 2;
    UnitTable[u].GOINGTOY = 1;
    {
        // Two rifles fall (10, 10), two escape; L = 2 x 900 / 4 = 450. Morale: 1 <= 450; loss
        // tolerance 1 >= 1 fails; 2 > 1 skips the save; no passive stack: failed, not
        // demoralised.
        ScriptedDice dice{2, 10, 10, 11, 11, 1, 1, 2};
        ApplyAttrition(u, 100, 6, 1);
    }
    EXPECT_EQ(ItemCount(u), 2);
    EXPECT_EQ(UnitTable[u].STATUS, StatusRetreated);
    EXPECT_EQ(UnitTable[u].GOINGTOX, 999);
    // Readiness: 100 - 450 x 100 / 400 is below the floor.
    EXPECT_EQ(UnitTable[u].READINESS, ReadinessFloor);
}

TEST_F(AttritionTest, DemoralisedUnitsRoutAndMayBeDestroyed) {
    StandardRules = 1;
    uint32_t u = AddUnit("force=0 type=10 at=1,1 rifles=4 prof=10 ready=10");
    {
        // Two hits; morale 1 <= 450; loss tolerance 0 passes, 0 keeps the save; the quality roll
        // 100 fails and the unit is demoralised. Rout: 1 < 450 and quality 100 fails; the second
        // roll 1 < 450 and quality 100 fails: destroyed.
        ScriptedDice dice{2, 10, 10, 11, 11, 1, 0, 0, 100, 1, 100, 1, 100};
        ApplyAttrition(u, 100, 1, 1);
    }
    EXPECT_EQ(UnitTable[u].STATUS, StatusEliminated);
    EXPECT_EQ(ItemCount(u), 0);
    EXPECT_EQ(UnitTable[u].X, 999);
    EXPECT_EQ(PoolDestroyed(0, KitRifles), 4u);
}

TEST_F(AttritionTest, RoutedUnitsSurviveWhenTheSecondQualityRollSucceeds) {
    StandardRules = 1;
    uint32_t u = AddUnit("force=0 type=10 at=1,1 rifles=4 prof=10 ready=10");
    {
        // As above, but the unit passes the second quality roll (1): it stays routed.
        ScriptedDice dice{2, 10, 10, 11, 11, 1, 0, 0, 100, 1, 100, 1, 1};
        ApplyAttrition(u, 100, 1, 1);
    }
    EXPECT_EQ(UnitTable[u].STATUS, StatusRouted);
    EXPECT_EQ(UnitTable[u].EMPHASIS, 0u);
    EXPECT_EQ(UnitTable[u].READINESS, ReadinessFloor);
    EXPECT_TRUE(UnitTable[u].CHARACTERISTICS & CharDemoralised);
    EXPECT_EQ(ItemCount(u), 2);
}

}  // namespace
