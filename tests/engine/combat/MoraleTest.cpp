// Morale checks, quality saves, proficiency and the announcement of combatants.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "engine/combat/BattleList.h"
#include "engine/combat/Morale.h"
#include "state/ScenarioValues.h"
#include "state/UnitMovement.h"
#include "state/UnitTable.h"
#include "tests/engine/combat/CombatTestSupport.h"

namespace {

class MoraleTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        LoadMapArt({"....", "....", "...."});
    }
};

TEST_F(MoraleTest, LowCasualtiesPassByTheOuchRoll) {
    uint32_t u = AddUnit("force=0 type=10 at=1,1 rifles=10");
    {
        ScriptedDice dice{1};  // 1 > 0: ouch 0 always passes
        EXPECT_FALSE(CheckMorale(u, 0, 1, 1, 1));
    }
    {
        // Ouch 50 never passes on the first roll: the quality save (1 <= 100) follows.
        ScriptedDice dice{50, 1};
        EXPECT_FALSE(CheckMorale(u, 50, 0, 1, 1));
        EXPECT_EQ(dice.Ranges(), "1..50 1..100");
    }
}

TEST_F(MoraleTest, LossToleranceByEmphasis) {
    // Minimize Losses fails on any draw; Ignore Losses never does.
    uint32_t minimize = AddUnit("force=0 type=10 at=1,1 rifles=10 emphasis=0");
    {
        // 0 >= 0 fails; 0 keeps the save, which passes (1): the check still fails.
        ScriptedDice dice{1, 0, 0, 1};
        EXPECT_TRUE(CheckMorale(minimize, 50, 1, 1, 1));
    }
    EXPECT_FALSE(UnitTable[minimize].CHARACTERISTICS & CharDemoralised);
    uint32_t ignore = AddUnit("force=0 type=10 at=1,1 rifles=10 emphasis=2");
    {
        ScriptedDice dice{1, 1, 2, 1};  // 1 < 2 passes; 2 > 2 does not skip; the save passes
        EXPECT_FALSE(CheckMorale(ignore, 50, 1, 1, 1));
    }
    // A failed save demoralises.
    uint32_t weak = AddUnit("force=0 type=10 at=1,1 rifles=10 prof=10 ready=10");
    {
        ScriptedDice dice{1, 11};  // quality 10: 11 fails; status 8 has no deployment save
        EXPECT_TRUE(CheckMorale(weak, 50, 0, 1, 1));
    }
    EXPECT_TRUE(UnitTable[weak].CHARACTERISTICS & CharDemoralised);
}

TEST_F(MoraleTest, AStackOfPassiveItemsDemoralises) {
    // 9 trucks to 1 rifle: 90 % passive is not above 90; 19 to 1 is.
    uint32_t u = AddUnit("force=0 type=10 at=1,1 rifles=1 trucks=19");
    {
        // Loss tolerance passes (0 < emphasis 1), 2 > 1 skips the save, and 95 % are passive.
        ScriptedDice dice{1, 0, 2};
        EXPECT_TRUE(CheckMorale(u, 50, 1, 1, 1));
    }
    EXPECT_TRUE(UnitTable[u].CHARACTERISTICS & CharDemoralised);
}

TEST_F(MoraleTest, DeploymentSavesAGroundUnitWhoseQualityFails) {
    struct Case {
        uint32_t status;
        int32_t roll;
        int save;
    } cases[] = {{3, 25, 0}, {3, 26, 1}, {4, 33, 0}, {4, 34, 1}, {5, 50, 0}, {5, 51, 1}};
    for (const Case& c : cases) {
        uint32_t u = AddUnit("force=0 type=10 at=1,1 rifles=10 prof=10 ready=10 status=" + std::to_string(c.status));
        ScriptedDice dice{11, c.roll};
        EXPECT_EQ(QualityOrDeploymentSave(u), c.save) << c.status << " " << c.roll;
    }
    // Moving units and air units have no deployment to save them.
    uint32_t moving = AddUnit("force=0 type=10 at=1,1 rifles=10 prof=10 ready=10 status=9");
    uint32_t plane = AddUnit("force=0 type=41 at=1,1 fighters=10 prof=10 ready=10 status=3");
    {
        ScriptedDice dice{11, 11};
        EXPECT_EQ(QualityOrDeploymentSave(moving), 1);
        EXPECT_EQ(QualityOrDeploymentSave(plane), 1);
    }
    // A unit without items is always saved.
    EXPECT_EQ(QualityOrDeploymentSave(AddUnit("force=0 type=10 rifles=0/10")), 0);
}

TEST_F(MoraleTest, FirstCombatRevealsTheTrueProficiency) {
    uint32_t u = AddUnit("force=0 type=10 at=1,1 rifles=10 prof=60");
    {
        ScriptedDice dice{0, 0};  // t = 19: 60 - 19 + 0 + 0
        AnnounceCombatant(u, 1);
        EXPECT_EQ(dice.Ranges(), "0..19 0..19");
    }
    EXPECT_EQ(UnitTable[u].PROFICIENCY, 41);
    EXPECT_TRUE(UnitTable[u].CHARACTERISTICS & CharVeteran);
    ClearAnnouncedFlags();
    AnnounceCombatant(u, 1);  // veteran: no draw
    EXPECT_EQ(UnitTable[u].PROFICIENCY, 41);
    uint32_t top = AddUnit("force=0 type=10 at=1,1 rifles=10 prof=60");
    {
        ScriptedDice dice{19, 19};
        AnnounceCombatant(top, 1);
    }
    EXPECT_EQ(UnitTable[top].PROFICIENCY, 79);
    uint32_t green = AddUnit("force=0 type=10 at=1,1 rifles=10 prof=2");
    {
        ScriptedDice dice{1, 1};  // t = 0 held to 1: 2 - 1 + 1 + 1
        AnnounceCombatant(green, 1);
        EXPECT_EQ(dice.Ranges(), "0..1 0..1");
    }
    EXPECT_EQ(UnitTable[green].PROFICIENCY, 3);
}

TEST_F(MoraleTest, AnnouncementsNameTheRoleOncePerBattle) {
    BattlesInProgress = 1;
    BattleHexX = 2;
    BattleHexY = 1;
    CurrentForce = 0;
    uint32_t attacker = AddUnit("force=0 type=10 at=1,1 rifles=10 status=10 chars=1 name=Lancers");
    uint32_t support = AddUnit("force=0 type=16 at=0,1 mortars=10 chars=1 name=Gunners");
    uint32_t defender = AddUnit("force=1 type=10 at=2,1 rifles=10 chars=1 name=Guards");
    uint32_t reserve = AddUnit("force=1 type=10 at=3,1 rifles=10 chars=1 name=Pickets");
    for (uint32_t u : {attacker, support, defender, reserve, attacker}) AnnounceCombatant(u, 1);
    AnnounceCombatant(AddUnit("force=1 type=10 at=3,0 rifles=10 chars=1 name=Quiet"), 0);
    EXPECT_EQ(ReportLines(), (std::vector<std::string>{"Blue Force, Lancers attacks.",
                                                       "Blue Force, Gunners supports the attack.",
                                                       "Red Force, Guards defends.",
                                                       "Red Force, Pickets supports the defense."}));
}

TEST_F(MoraleTest, ProficiencyGainLimits) {
    uint32_t u = AddUnit("force=0 type=10 at=1,1 rifles=10 prof=60");
    {
        ScriptedDice dice{61};
        RaiseProficiency(u);
    }
    EXPECT_EQ(UnitTable[u].PROFICIENCY, 61);
    {
        ScriptedDice dice{61};  // not above 61
        RaiseProficiency(u);
    }
    EXPECT_EQ(UnitTable[u].PROFICIENCY, 61);
    // The computer plays this force: the limit comes from its settings (bit 2 of the intelligence
    // left out): (1 + 2 + 10) x 10.
    ComputerPlayerSetting = 0;
    POIntelligence = 5;
    POCheatLevel = 2;
    {
        ScriptedDice dice{62};
        RaiseProficiency(u);
        EXPECT_EQ(dice.Ranges(), "1..130");
    }
    EXPECT_EQ(UnitTable[u].PROFICIENCY, 62);
    // The computer plays the other force: the gain is skipped on a roll above 90.
    ComputerPlayerSetting = 1;
    {
        ScriptedDice dice{91};
        RaiseProficiency(u);
    }
    EXPECT_EQ(UnitTable[u].PROFICIENCY, 62);
    {
        ScriptedDice dice{90, 100};
        RaiseProficiency(u);
    }
    EXPECT_EQ(UnitTable[u].PROFICIENCY, 63);
    // Outside the game the limit is 100 whoever plays.
    AppMode = ModeForceEditor;
    {
        ScriptedDice dice{100};
        RaiseProficiency(u);
        EXPECT_EQ(dice.Ranges(), "1..100");
    }
}

TEST_F(MoraleTest, ReactionChanceByDistanceAndBattleCount) {
    // p = 100 - 100 v / R with R the unit's fire range (at least 1).
    uint32_t u = AddUnit("force=0 type=16 at=1,1 mortars=10");
    const int32_t range = std::max(UnitFireRange(u), 1);
    {
        ScriptedDice dice{100, 300};  // p 100; quality 100 + 33 + 100 = 233: 300 is above
        EXPECT_FALSE(CanUnitReact(u, 0, 0));
    }
    {
        ScriptedDice dice{100, 233};
        EXPECT_TRUE(CanUnitReact(u, 0, 0));
    }
    {
        ScriptedDice dice{1};  // v = R: p = 0, any roll is above
        EXPECT_FALSE(CanUnitReact(u, range, 0));
    }
    {
        ScriptedDice dice{100};  // forced: p 100 and no second roll
        EXPECT_TRUE(CanUnitReact(u, 0, 1));
    }
    UnitTable[u].CHARACTERISTICS |= CharDemoralised;
    {
        ScriptedDice dice{51};  // halved: 50
        EXPECT_FALSE(CanUnitReact(u, 0, 1));
    }
    UnitTable[u].CHARACTERISTICS &= ~CharDemoralised;
    BattlesInProgress = 1;
    BattleCount = 1;
    {
        ScriptedDice dice{1, 1};  // a single battle: no draw, always 1
        EXPECT_TRUE(CanUnitReact(u, 0, 0));
    }
    BattleCount = 3;
    {
        ScriptedDice dice{1, 1, 2};
        EXPECT_FALSE(CanUnitReact(u, 0, 0));
        EXPECT_EQ(dice.Ranges(), "1..100 1..300 1..3");
    }
    UnitTable[u].STATUS = StatusEntrenched;  // entrenched units always take part
    {
        ScriptedDice dice{1, 1};
        EXPECT_TRUE(CanUnitReact(u, 0, 0));
    }
    EXPECT_FALSE(CanUnitReact(AddUnit("force=0 type=16 mortars=10"), 0, 1));  // off the map
}

}  // namespace
