// A seeded battle between two small forces, fought headless through the fire, attrition and
// morale rules: a few values are pinned as worked out by hand, then the whole outcome (losses,
// statuses, pool, report lines) is compared with the stored expectation below, so that any
// change in the rules shows up as a diff.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/Random.h"
#include "engine/combat/AssaultQueries.h"
#include "engine/combat/BattleList.h"
#include "engine/combat/CombatInventory.h"
#include "engine/combat/CombatStatus.h"
#include "engine/combat/Morale.h"
#include "engine/combat/UnderFire.h"
#include "state/CombatReport.h"
#include "state/MapGrid.h"
#include "state/ReplacementPool.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"
#include "tests/engine/combat/CombatTestSupport.h"

namespace {

class SeededBattleTest : public CombatTest {
protected:
    uint32_t a1 = NoUnit, a2 = NoUnit, d1 = NoUnit, d2 = NoUnit;

    void SetUp() override {
        CombatTest::SetUp();
        LoadMapArt({".....", ".....", "....."});
        Hex(2, 1).GroundBits = 1;  // Red holds the battle hex
        a1 = AddUnit("force=0 type=10 at=1,1 status=10 name=Lancers rifles=30 tanks=6 trucks=8");
        a2 = AddUnit("force=0 type=10 at=2,0 status=10 name=Fusiliers rifles=20 carriers=4");
        d1 = AddUnit("force=1 type=10 at=2,1 status=4 name=Guards rifles=40 tanks=4");
        d2 = AddUnit("force=1 type=10 at=2,1 name=Pickets rifles=15 trucks=10");
        for (uint32_t u : {a1, a2}) {
            UnitTable[u].GOINGTOX = 2;
            UnitTable[u].GOINGTOY = 1;
        }
        BattleList[0] = {2, 1, 0};
        BattleCount = 1;
        BattleHexX = 2;
        BattleHexY = 1;
    }

    void BeginBattle() {
        BattlesInProgress = 1;
        ResetBattleLossCounts();
        ClearCombatMarks();
        ClearAnnouncedFlags();
        ClearCombatReport();
        MarkAttackDirections(0);
        ClearCombatInventory();
        AddToCombatInventory(d1, 0);
        AddToCombatInventory(d2, 0);
        AddToCombatInventory(a1, 1);
        AddToCombatInventory(a2, 1);
    }

    std::string Outcome() const {
        std::ostringstream out;
        for (uint32_t u : {a1, a2, d1, d2}) {
            const UnitRecord& r = UnitTable[u];
            out << r.NAME << ": status " << r.STATUS << " ready " << r.READINESS << " at " << r.X << ","
                << r.Y;
            for (const EquipmentSlot& s : r.EQUIPMENT)
                if (s.ItemId) out << " " << s.ItemId << "=" << s.NUMBER;
            out << "\n";
        }
        for (int f = 0; f < 2; ++f) {
            out << "force " << f << " loss " << BattleLossPercent(f) << "% pool";
            for (uint32_t item = 1; item < KitItemCount; ++item) {
                const ReplacementPoolEntry& p = ReplacementPool[f * EquipmentCount + item];
                if (p.available || p.losses) out << " " << item << ":" << p.available << "/" << p.losses;
            }
            out << "\n";
        }
        for (const std::string& line : ReportLines()) out << line << "\n";
        return out.str();
    }
};

TEST_F(SeededBattleTest, HandWorkedValuesOfTheFirstExchange) {
    BeginBattle();
    // The defenders' attack 9 spread over 2: 9 x 100 / 3 = 300 per attacker; density 100 (36
    // items on a 20 km hex are 4 %); A = integer sqrt(30,000) = 173, / 10 = 17: the first draw is
    // 0..8. The attackers' 12 give 400 per defender: sqrt(40,000) = 200, A = 20, a draw of 0..10.
    EXPECT_EQ(SpreadAttack(2, 9), 300);
    EXPECT_EQ(SpreadAttack(2, 12), 400);
    SeedRandom(1234);
    ScriptedDice dice{0};
    FireOnAttackingUnits(2, 0, 9, 0);
    EXPECT_EQ(dice.Ranges(), "0..8");
    // Both attackers were engaged once, with all their items.
    EXPECT_EQ(InventoryEntry(0, KitRifles)->Engaged, 50u);
    EXPECT_EQ(InventoryEntry(0, KitTanks)->Engaged, 6u);
    EXPECT_EQ(InventoryEntry(0, KitCarriers)->Engaged, 4u);
    EXPECT_EQ(InventoryEntry(1, KitRifles)->Engaged, 0u);
    // The defending stack knows it is attacked from the north (bit 4) and north-west (bit 9).
    EXPECT_EQ(UnitTable[d2].CHARACTERISTICS & CharAttackDirections, (1u << 4) | (1u << 9));
}

TEST_F(SeededBattleTest, OutcomeMatchesTheStoredExpectation) {
    SeedRandom(1234);
    BeginBattle();
    FireOnAttackingUnits(2, 0, 9, 0);
    FireOnDefendingStack(2, 2, 1, 12, 0, false);
    FireOnAttackingUnits(2, 0, 9, 1);
    FireOnDefendingStack(2, 2, 1, 12, 1, false);
    BattlesInProgress = 0;
    // Checked by hand against the losses: the Lancers lost 10 rifles and 4 trucks of 44 items,
    // weighted 10 + 2 x 4 = 18, L = 18 x 900 / 44 = 368, readiness 100 - 368 / 4 under the floor:
    // 33; the Fusiliers 3 of 24 (L 112): 100 - 28 = 72; the Guards 10 of 44 (L 204): 49; the
    // Pickets 3 rifles and a lorry of 25 (L 180): 55. Losses 17 of 68 items engaged (25 %) and
    // 14 of 69 (20 %).
    const std::string expected =
        "Lancers: status 9 ready 33 at 1,1 1=20 4=6 3=4\n"
        "Fusiliers: status 10 ready 72 at 2,0 1=17 15=4\n"
        "Guards: status 4 ready 49 at 2,1 1=30 4=4\n"
        "Pickets: status 12 ready 55 at 2,1 1=12 3=9\n"
        "force 0 loss 25% pool 1:0/13 3:0/4\n"
        "force 1 loss 20% pool 1:0/13 3:0/1\n"
        "Blue Force, Lancers breaks off attack.\n";
    EXPECT_EQ(Outcome(), expected);
}

}  // namespace
