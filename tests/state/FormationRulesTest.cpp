// The formation rules of a new turn, with their dice scripted and their order checked: the
// support and communication rolls, a unit's effectiveness, a formation's activation, its orders,
// and a unit's recovery.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "state/Calendar.h"
#include "state/FormationRules.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/SupportRelation.h"
#include "state/UnitClasses.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

class FormationRulesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({"....", "....", "...."});
    }
};

TEST_F(FormationRulesTest, SupportAndCommunicationRolls) {
    ForceElectronicSupport[1] = 50;
    {
        ScriptedDice dice{10, 11};  // the other force's roll first
        EXPECT_TRUE(ElectronicSupportRoll(0));
        EXPECT_EQ(dice.Ranges(), "0..50 0..33");
    }
    {
        ScriptedDice dice{11, 11};
        EXPECT_FALSE(ElectronicSupportRoll(0));
    }
    ForceCommunicationLevel[1] = 70;
    ScriptedDice dice{70, 71};
    EXPECT_TRUE(CommunicationRoll(1));
    EXPECT_FALSE(CommunicationRoll(1));
}

TEST_F(FormationRulesTest, EffectivenessPercent) {
    uint32_t u = AddUnit("rifles=1");
    struct Case {
        uint32_t chars;
        int32_t own, enemy, percent;
    };
    // s = 33 + 100: fresh units roll 0..266, spent ones 0..133, less the enemy's 0..33.
    const Case cases[] = {{0, 200, 30, 100}, {0, 60, 30, 50}, {0, 90, 10, 80},
                          {CharActionSpent, 20, 33, 1}, {CharActionSpent, 70, 5, 65}};
    for (const Case& c : cases) {
        UnitTable[u].CHARACTERISTICS = c.chars;
        ScriptedDice dice{c.own, c.enemy};
        EXPECT_EQ(RollUnitEffectivenessPercent(u), c.percent);
        EXPECT_EQ(dice.Ranges(), c.chars ? "0..133 0..33" : "0..266 0..33");
    }
    ScriptedDice none{};
    EXPECT_EQ(RollUnitEffectivenessPercent(AddUnit("rifles=0/1")), 100);
    EXPECT_EQ(RollUnitEffectivenessPercent(4000), 100);
}

TEST_F(FormationRulesTest, LossTolerance) {
    uint32_t u = AddUnit("rifles=1");
    const int32_t expected[] = {25, 50, 75, 100};
    for (uint32_t e = 0; e < 4; ++e) {
        UnitTable[u].EMPHASIS = e;
        EXPECT_EQ(LossTolerancePercent(u), expected[e]);
    }
    AppMode = ModeScenarioEditor;
    EXPECT_EQ(LossTolerancePercent(u), 50);  // in the scenario editor for every unit
    AppMode = ModeGame;
    StandardRules = 1;
    EXPECT_EQ(LossTolerancePercent(u), 50);
}

TEST_F(FormationRulesTest, ActivationWithAGapAndNoUnitStillDrawsTheShockDie) {
    // A list beginning with empty entries, and no unit on the map: no division by zero.
    FormationTable[2].units[3] = AddUnit("rifles=1");  // off the map
    FormationTable[2].activationState = 1;
    ScriptedDice dice{1};
    EXPECT_FALSE(FormationActivationRoll(0, 2));
    EXPECT_EQ(dice.Ranges(), "1..100");
    EXPECT_EQ(FormationTable[2].activationState, 2u);
}

TEST_F(FormationRulesTest, ActivationRollInOrder) {
    uint32_t a = AddUnit("rifles=1 at=0,0 formation=2 chars=400000");  // demoralised
    uint32_t b = AddUnit("rifles=1 at=1,0 formation=2 chars=400000 parent=7");  // a divided part: counts 2
    Calendar.currentTurn = 3;
    // Each unit: effectiveness 100 x quality 100 / 100. n = 3, d = 2, a = (200 / 3 + 100) / 2 = 83.
    {
        ScriptedDice dice{100, 0, 120, 20, 57, 1, 84};
        EXPECT_FALSE(FormationActivationRoll(0, 2));
        EXPECT_EQ(dice.Ranges(), "0..266 0..33 0..266 0..33 1..100 1..3 1..100");
    }
    EXPECT_FALSE(UnitTable[a].CHARACTERISTICS & CharDemoralised);  // cleared by the roll
    EXPECT_FALSE(UnitTable[b].CHARACTERISTICS & CharDemoralised);
    {
        ScriptedDice dice{100, 0, 100, 0, 57, 1};  // d is 0 now: 1 >= 0 acts at once
        EXPECT_TRUE(FormationActivationRoll(0, 2));
        EXPECT_EQ(dice.Ranges(), "0..266 0..33 0..266 0..33 1..100 1..3");
    }
    UnitTable[a].CHARACTERISTICS = UnitTable[b].CHARACTERISTICS = CharDemoralised;
    {
        ScriptedDice dice{100, 0, 100, 0, 100, 1, 83};  // the shock die may not exceed 100
        EXPECT_TRUE(FormationActivationRoll(0, 2));
    }
    UnitTable[a].CHARACTERISTICS = UnitTable[b].CHARACTERISTICS = CharDemoralised;
    ForceShock[0] = 56;
    {
        ScriptedDice dice{100, 0, 100, 0, 57};
        EXPECT_FALSE(FormationActivationRoll(0, 2));
    }
    // The computer's own formations roll against (cheat + 9) / 10 of a, a human's against
    // (11 - cheat) / 10 of it.
    ForceShock[0] = 100;
    POCheatLevel = 2;
    ComputerPlayerSetting = 0;
    UnitTable[a].CHARACTERISTICS = UnitTable[b].CHARACTERISTICS = CharDemoralised;
    {
        ScriptedDice dice{100, 0, 100, 0, 1, 1, 91};  // 11 x 83 / 10 = 91
        EXPECT_TRUE(FormationActivationRoll(0, 2));
    }
    ComputerPlayerSetting = 1;
    UnitTable[a].CHARACTERISTICS = UnitTable[b].CHARACTERISTICS = CharDemoralised;
    {
        ScriptedDice dice{100, 0, 100, 0, 1, 1, 75};  // 9 x 83 / 10 = 74
        EXPECT_FALSE(FormationActivationRoll(0, 2));
    }
    // Turn 0: whoever passes the shock die acts.
    Calendar.currentTurn = 0;
    UnitTable[a].CHARACTERISTICS = UnitTable[b].CHARACTERISTICS = CharDemoralised;
    {
        ScriptedDice dice{100, 0, 100, 0, 1};
        EXPECT_TRUE(FormationActivationRoll(0, 2));
    }
}

TEST_F(FormationRulesTest, EmbarkedAndStandardRulesFormationsAct) {
    uint32_t a = AddUnit("rifles=1 at=0,0 formation=2 status=23");
    {
        ScriptedDice dice{100, 0};  // only the unit's effectiveness
        EXPECT_TRUE(FormationActivationRoll(0, 2));
    }
    UnitTable[a].STATUS = StatusMobile;
    StandardRules = 1;
    ScriptedDice dice{100, 0};
    EXPECT_TRUE(FormationActivationRoll(0, 2));
}

TEST_F(FormationRulesTest, OrdersBroughtUpToDate) {
    Calendar.currentTurn = 4;
    struct Case {
        int computer;  // ComputerPlayerSetting
        uint32_t orders;
        int32_t release;
        bool engaged;
        uint32_t newOrders, state;
    };
    const Case cases[] = {
        {2, 6, 10, false, 1, 1},   // a human's "Hold" becomes "Attack" and rolls
        {2, 5, 10, false, 1, 1},   // "Wait" too
        {2, 9, 10, false, 1, 1},   // "Fixed" too
        {0, 7, 4, false, 1, 1},    // the computer's "Delay" past its release turn: "Attack"
        {0, 7, 5, false, 7, 3},    // before it: held
        {0, 5, 9, true, 1, 1},     // engaged "Wait": "Attack"
        {2, 4, 9, true, 0, 1},     // engaged "Static" before its release: "Defend"
        {2, 4, 9, false, 4, 3},    // quiet "Static": held
        {0, 9, 9, true, 9, 3},     // "Fixed" is never engaged
        {0, 6, 2, false, 0, 1},    // "Hold" past release: "Defend"
        {2, 3, 0, false, 3, 1},    // "Screen" only rolls
    };
    for (const Case& c : cases) {
        ResetGameState();
        LoadMapArt({"...."});
        uint32_t u = AddUnit("rifles=1 at=1,0 formation=6");
        if (c.engaged) UnitTable[u].CHARACTERISTICS |= 1u << 4;
        ComputerPlayerSetting = c.computer;
        Calendar.currentTurn = 4;
        FormationRecord& f = FormationTable[6];
        f.orders = c.orders;
        f.releaseTurn = c.release;
        UpdateFormationOrders(0, 6);  // real dice: the roll passes or fails, the orders do not
        EXPECT_EQ(f.orders, c.newOrders) << c.orders << " " << c.release;
        if (c.state == 3)
            EXPECT_EQ(f.activationState, 3u) << c.orders;
        else
            EXPECT_NE(f.activationState, 3u) << c.orders;
    }
}

TEST_F(FormationRulesTest, GarrisonHoldsItsUnitsAndDefends) {
    uint32_t on = AddUnit("rifles=1 at=1,0 formation=6");
    uint32_t off = AddUnit("rifles=1 formation=6");
    FormationTable[6].orders = OrdersGarrison;
    UpdateFormationOrders(0, 6);
    EXPECT_EQ(FormationTable[6].orders, OrdersDefend);
    EXPECT_TRUE(UnitTable[on].CHARACTERISTICS & CharFormationHold);
    EXPECT_FALSE(UnitTable[off].CHARACTERISTICS & CharFormationHold);
    SetFormationUnitFlag(0, 6, false);
    EXPECT_FALSE(UnitTable[on].CHARACTERISTICS & CharFormationHold);
    // A formation without a unit on the map is not touched.
    FormationTable[7].orders = OrdersGarrison;
    FormationTable[7].units[0] = off;
    UpdateFormationOrders(0, 7);
    EXPECT_EQ(FormationTable[7].orders, OrdersGarrison);
}

TEST_F(FormationRulesTest, UnderStandardRulesEveryFormationOnTheMapActs) {
    StandardRules = 1;
    for (uint32_t f = 0; f < 5; ++f) {
        char desc[64];
        std::snprintf(desc, sizeof desc, "rifles=1 at=%u,1 formation=%u", f % 4, f);
        AddUnit(desc);
        FormationTable[f].activationState = 0;
    }
    AddUnit("force=1 rifles=1 at=3,2 formation=0");
    UpdateFormationsForTurn();
    for (uint32_t f = 0; f < 5; ++f) EXPECT_EQ(FormationTable[f].activationState, 1u) << f;
    EXPECT_EQ(FormationTable[400].activationState, 1u);
}

TEST_F(FormationRulesTest, RoutedUnitsReorganizeAndRecover) {
    uint32_t u = AddUnit("rifles=1 at=1,1 status=13 formation=0");
    StandardRules = 1;
    {
        ScriptedDice dice{100, 0};  // the recovery chance is worked out, but no roll is made
        UnitStatusRecovery(u);
    }
    EXPECT_EQ(UnitTable[u].STATUS, StatusMobile);  // routed, reorganized and mobile in the same pass

    StandardRules = 0;
    GameOptionFlags[OptionCommandAndControl] = 1;
    UnitTable[u].STATUS = StatusRouted;
    UnitTable[u].PROFICIENCY = 40;
    UnitTable[u].READINESS = 40;  // quality 40
    UnitTable[u].CHARACTERISTICS = CharInSupply;
    AddUnit("type=0 rifles=1 at=1,1 formation=0");  // its headquarters in the same hex
    // c = 100 x 40 / 100 = 40; +25 % fresh = 50; +25 % in supply = 62; +25 % headquarters = 77.
    {
        ScriptedDice dice{100, 0, 77};
        UnitStatusRecovery(u);
        EXPECT_EQ(dice.Ranges(), "0..266 0..33 1..100");
    }
    EXPECT_EQ(UnitTable[u].STATUS, StatusReorganizing);  // 77 <= 77: still reorganizing
    {
        ScriptedDice dice{100, 0, 76};  // below the chance: recovered
        UnitStatusRecovery(u);
    }
    EXPECT_EQ(UnitTable[u].STATUS, StatusMobile);
    // The computer's own units recover at (cheat + 10) / 10 of the chance, before the bonuses.
    UnitTable[u].STATUS = StatusReorganizing;
    ComputerPlayerSetting = 0;
    POCheatLevel = 4;
    {
        ScriptedDice dice{100, 0, 100};  // 56, then 70, 87, 108
        UnitStatusRecovery(u);
    }
    EXPECT_EQ(UnitTable[u].STATUS, StatusMobile);
    // Transient states fall back to mobile without a roll.
    for (uint32_t s : {9u, 10u, 11u, 12u, 14u, 19u, 20u}) {
        UnitTable[u].STATUS = s;
        ScriptedDice dice{};
        UnitStatusRecovery(u);
        EXPECT_EQ(UnitTable[u].STATUS, StatusMobile) << s;
    }
    UnitTable[u].STATUS = StatusEntrenched;
    UnitStatusRecovery(u);
    EXPECT_EQ(UnitTable[u].STATUS, StatusEntrenched);
}

TEST_F(FormationRulesTest, AirUnitsResumeTheirPosture) {
    uint32_t plane = AddUnit("type=41 fighters=2 at=2,2 status=13 chars=3000000");  // bits 24, 25
    GameOptionFlags[OptionCommandAndControl] = 0;  // no recovery roll
    {
        ScriptedDice dice{100, 0};
        UnitStatusRecovery(plane);
    }
    EXPECT_EQ(UnitTable[plane].STATUS, StatusAirSuperiority);  // air superiority first
    UnitTable[plane].STATUS = StatusRouted;
    UnitTable[plane].CHARACTERISTICS = 1u << 26;
    {
        ScriptedDice dice{100, 0};
        UnitStatusRecovery(plane);
    }
    EXPECT_EQ(UnitTable[plane].STATUS, StatusCombatSupport);
}

TEST_F(FormationRulesTest, SupportRelationsAndHeadquartersNearby) {
    uint32_t a = AddUnit("rifles=1 at=1,1 formation=0 type=10");
    uint32_t b = AddUnit("rifles=1 at=2,1 formation=1 type=10");
    uint32_t enemy = AddUnit("force=1 rifles=1 at=3,1 formation=0");
    EXPECT_EQ(SupportRelation(a, enemy), 2);
    EXPECT_EQ(SupportRelation(a, a), 0);
    // Internal support (scope 0) in both formations: the same counter colour gives 1.
    EXPECT_EQ(SupportRelation(a, b), 1);
    UnitTable[b].IconWord = 3 * 128 + 10;
    EXPECT_EQ(SupportRelation(a, b), 2);
    FormationTable[1].supportScope = 2;  // force support: the same colour group
    EXPECT_EQ(SupportRelation(a, b), 0);
    StandardRules = 1;
    FormationTable[1].supportScope = 0;
    EXPECT_EQ(SupportRelation(a, b), 0);
    StandardRules = 0;
    EXPECT_FALSE(IsUnitNextToOwnHQ(a, 0));
    uint32_t hq = AddUnit("type=0 rifles=1 at=2,1 formation=0");
    EXPECT_TRUE(IsUnitNextToOwnHQ(a, 0));  // next door, in a's formation
    EXPECT_FALSE(IsUnitNextToOwnHQ(b, 0));
    EXPECT_FALSE(IsUnitNextToOwnHQ(a, 1));  // no supply unit
    UnitTable[hq].IconWord = 123;
    EXPECT_TRUE(IsUnitNextToOwnHQ(a, 1));
}

// The headquarters and supply test with the force's formations given answers as the test that
// looks each formation up, on seeded stacks of both forces: headquarters, supply units and line
// units of mixed colours and groups in formations of every support scope, units listed by two
// formations, units in none, units without items, and the standard rules.
TEST_F(FormationRulesTest, SupportAtHandWithKnownFormationsAnswersAsTheLookUp) {
    const int types[] = {TypeHeadquarters, TypeHeadquarters2, TypeSupply, 10, 10, 21};
    int found = 0, missed = 0;
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        ResetGameState();
        LoadMapArt({"........", "........", "........", "........", "........", "........"});
        StandardRules = seed == 8;
        std::mt19937 rng(seed);
        auto below = [&](uint32_t n) { return static_cast<int32_t>(rng() % n); };
        for (int force = 0; force < 2; ++force)
            for (uint32_t f = 0; f < 12; ++f) Formation(force, f)->supportScope = static_cast<uint32_t>(below(4));
        for (int i = 0; i < 90; ++i) {
            const int force = below(3) == 0 ? 1 : 0;
            const int32_t x = below(8), y = below(6);
            if (StackHeight(x, y, 3) >= 4) continue;
            const int type = types[below(6)];
            const char* rifles = below(8) ? "3" : "0/3";
            std::string desc = "force=" + std::to_string(force) + " type=" + std::to_string(type) +
                               " rifles=" + rifles + " at=" + std::to_string(x) + "," + std::to_string(y);
            if (below(5)) desc += " formation=" + std::to_string(below(12));
            const uint32_t u = AddUnit(desc);
            ASSERT_LT(u, NoUnit);
            // Colours (128 icons each) and groups (ten colours each) beside the type.
            UnitTable[u].IconWord = (UnitTable[u].IconWord & 0x7F) + 128 * static_cast<uint32_t>(below(25));
            // Now and then a second formation lists the unit as well: the first one counts.
            if (below(10) == 0) {
                FormationRecord* other = Formation(force, static_cast<uint32_t>(below(12)));
                other->units[31] = u;
            }
        }
        for (int force = 0; force < 2; ++force) {
            const uint32_t first = static_cast<uint32_t>(force) * UnitsPerForce;
            std::vector<uint32_t> formationOf(UnitsPerForce);
            for (uint32_t i = 0; i < UnitsPerForce; ++i) formationOf[i] = FormationOfUnit(first + i);
            for (uint32_t u = first; u < first + UnitsPerForce; ++u) {
                if (!IsUnitDefined(u)) continue;
                for (int kind = 0; kind < 2; ++kind) {
                    const bool rule = IsUnitNextToOwnHQ(u, kind);
                    EXPECT_EQ(IsUnitNextToOwnHQ(u, kind, formationOf), rule) << "unit " << u << " kind " << kind;
                    (rule ? found : missed) += 1;
                }
            }
        }
    }
    EXPECT_GT(found, 20);
    EXPECT_GT(missed, 20);
}

}  // namespace
