// The combat planning screen's help lines and figures: the order of the rules as the screen
// applies them, what each piece says of own and enemy units, "30%" for three time boxes, and the
// enemy's figures "Unknown" out of sight.
#include "engine/moves/CombatPlanHelp.h"

#include <gtest/gtest.h>

#include <string>

#include "core/SettingsFile.h"
#include "engine/moves/CombatPlanning.h"
#include "state/Environment.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/PlaceNames.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

class CombatPlanHelpTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({"......", "......", "......", "......"});
        Environment.MapScale = 0;
        CurrentForce = 0;
        CombatPlanState.PlanX = 2;
        CombatPlanState.PlanY = 2;
        CombatPlanState.TimeBoxes = 1;
    }
    static void See(int force) {
        for (int32_t x = 0; x <= MapMaxX; ++x)
            for (int32_t y = 0; y <= MapMaxY; ++y) Hex(x, y).SideBits |= force == 0 ? 0x05 : 0x0A;
    }
    // Fog of war on, and the force sees nothing.
    static void Unsee(int force) {
        GameOptionFlags[OptionFogOfWar] = 1;
        for (int32_t x = 0; x <= MapMaxX; ++x)
            for (int32_t y = 0; y <= MapMaxY; ++y) Hex(x, y).SideBits &= force == 0 ? ~0x05 : ~0x0A;
    }
    static std::string Name(uint32_t unit) { return FullUnitName(unit).c_str(); }
};

TEST_F(CombatPlanHelpTest, NeighbourUnitsTellTheirPart) {
    See(0);
    const uint32_t enemy = AddUnit("force=1 type=10 at=2,2 rifles=10 formation=0");
    const uint32_t ready = AddUnit("force=0 type=10 at=2,1 rifles=10 formation=0 left=20 full=20");
    const uint32_t committed = AddUnit("force=0 type=10 at=2,1 rifles=10 formation=0 left=20 full=20");
    const uint32_t elsewhere = AddUnit("force=0 type=10 at=2,1 rifles=10 formation=0 left=20 full=20");
    const uint32_t limited = AddUnit("force=0 type=10 at=2,1 rifles=10 formation=0 left=20 full=20");
    AssignUnitToAttack(committed, 2, 2, 10);
    AssignUnitToAttack(elsewhere, 3, 1, 10);
    AssignUnitToAttack(limited, 2, 2, 11);

    PlanHelpText help = PlanHelpStart();
    ApplyPlanNeighbourUnitHelp(help, ready);
    EXPECT_EQ(help.upper, Name(ready) + " is ready for orders.");
    EXPECT_EQ(help.lower, "Left click to join this attack. Right click for options.");
    EXPECT_TRUE(help.hand);

    help = PlanHelpStart();
    ApplyPlanNeighbourUnitHelp(help, committed);
    EXPECT_EQ(help.upper, Name(committed) + " is committed to this attack.");
    EXPECT_EQ(help.lower, "Left click to cancel commitment. Right click for options.");

    help = PlanHelpStart();
    ApplyPlanNeighbourUnitHelp(help, elsewhere);
    EXPECT_EQ(help.upper, Name(elsewhere) + " will attack location 3,1.");

    help = PlanHelpStart();
    ApplyPlanNeighbourUnitHelp(help, limited);
    EXPECT_EQ(help.upper, Name(limited) + " will make a limited attack.");
    EXPECT_EQ(help.lower, "Left click to cancel commitment. Right click for options.");

    // An enemy is named while in sight and offers nothing to do.
    help = PlanHelpStart();
    const std::string estimate = help.lower;
    ApplyPlanNeighbourUnitHelp(help, enemy);
    EXPECT_EQ(help.upper, Name(enemy) + " is an enemy unit.");
    EXPECT_EQ(help.lower, estimate);
    Unsee(0);
    help = PlanHelpStart();
    ApplyPlanNeighbourUnitHelp(help, enemy);
    EXPECT_EQ(help.upper.back(), '.');
    EXPECT_EQ(help.upper.find(Name(enemy)), std::string::npos);
}

TEST_F(CombatPlanHelpTest, TheRulesOverwriteInTheirOrder) {
    See(0);
    AddUnit("force=1 type=10 at=2,2 rifles=10 formation=0");
    AddUnit("force=1 type=10 at=2,2 rifles=10 formation=0");
    const uint32_t top = HexTopUnit(2, 2);
    CombatPlanState.TimeBoxes = 3;

    PlanHelpText help = PlanHelpStart();
    ApplyPlanButtonHelp(help, 3);
    ApplyPlanTargetHelp(help, true);
    EXPECT_EQ(help.upper, Name(top) + " is defending.");
    EXPECT_EQ(help.lower, "Click to cycle through defending units.");  // the target's rule came later
    ApplyPlanTimeHelp(help);
    EXPECT_EQ(help.upper, "At least 30% of our turn will be expended after this attack.");
    EXPECT_EQ(help.lower, "Time expenditure is based on originally expended movement.");

    {
        // A translation that marks its pieces: the figure stays whole after the first piece's
        // mark, and a piece without a digit is joined as it stands.
        const TranslatedTexts marked{{1017, "\xC2\xAB" "\xC3\x81t l\xC3\xA9\xC3\xA1st\xC2\xBB "},
                                     {4800, "\xC2\xAB" "0% \xC3\xB3\xC6\x92 t\xC3\xBArn\xC2\xBB"}};
        ApplyPlanTimeHelp(help);
        EXPECT_EQ(help.upper, "\xC2\xAB" "\xC3\x81t l\xC3\xA9\xC3\xA1st\xC2\xBB \xC2\xAB" "30% \xC3\xB3\xC6\x92 t\xC3\xBArn\xC2\xBB");
        // A mark with digits of its own (as the sweeps mark a text with its id): the figure is the
        // digit before the "%", not the mark's.
        const TranslatedTexts numbered{{4800, "\xC2\xAB#4800\xC2\xBB" "0% of our turn"}};
        ApplyPlanTimeHelp(help);
        EXPECT_EQ(help.upper, "\xC2\xAB" "\xC3\x81t l\xC3\xA9\xC3\xA1st\xC2\xBB \xC2\xAB#4800\xC2\xBB" "30% of our turn");
        const TranslatedTexts worded{{4800, "percent of the turn"}};
        ApplyPlanTimeHelp(help);
        EXPECT_EQ(help.upper, "\xC2\xAB" "\xC3\x81t l\xC3\xA9\xC3\xA1st\xC2\xBB 3percent of the turn");
    }

    help = PlanHelpStart();
    ApplyPlanButtonHelp(help, 0);
    EXPECT_EQ(help.upper, "Unit icons currently show attack and defense strengths.");
    UnitIconMode = 2;
    ApplyPlanButtonHelp(help, 0);
    EXPECT_EQ(help.upper, "Unit icons currently show movement allowances.");
    EXPECT_EQ(help.lower, "Click here to change the unit icon display.");
    ApplyPlanButtonHelp(help, 1);
    EXPECT_EQ(help.lower, "Show previous combat");
    UnitIconMode = 1;
}

TEST_F(CombatPlanHelpTest, FiguresAndTheUnseenTarget) {
    AddUnit("force=1 type=10 at=2,2 rifles=10 formation=0");
    const uint32_t a = AddUnit("force=0 type=10 at=2,1 rifles=10 formation=0 left=20 full=20");
    See(0);
    AssignUnitToAttack(a, 2, 2, 10);
    CollectNeighbourHexes();
    BuildSupportList(true);
    PlanFigureLines f = PlanFigures();
    EXPECT_EQ(f.ourAttack, "Our Attack: " + std::to_string(AttackerStrengthSum(true, 1)) + "+" +
                               std::to_string(AttackerStrengthSum(true, 0)));
    EXPECT_GT(AttackerStrengthSum(true, 1), 0);
    EXPECT_EQ(f.enemyAttack.back(), '?');
    EXPECT_EQ(f.enemyDefense, "Enemy Defense: " + std::to_string(TargetDefenseSum()) + "?");

    Unsee(0);
    f = PlanFigures();
    EXPECT_EQ(f.enemyAttack, "Enemy Attack: Unknown");
    EXPECT_EQ(f.enemyDefense, "Enemy Defense: Unknown");
}

}  // namespace

namespace {

TEST_F(CombatPlanHelpTest, SupportIconsAndCooperation) {
    See(0);
    AddUnit("force=1 type=10 at=2,2 rifles=10 formation=0");
    const uint32_t guns = AddUnit("force=0 type=16 at=0,2 mortars=10 status=3 formation=0");
    const uint32_t plan = AddUnit("force=0 type=10 at=2,1 rifles=10 formation=0 left=20 full=20 name=Lead");
    CombatPlanState.PlanUnit = plan;
    PlanHelpText help = PlanHelpStart();
    ApplyPlanSupportUnitHelp(help, guns);
    EXPECT_EQ(help.upper, Name(guns) + " is available.");  // nobody attacks the hex yet
    EXPECT_TRUE(help.hand);
    // Once a unit it cooperates with attacks the hex, the guns can support it.
    AssignUnitToAttack(plan, 2, 2, 10);
    help = PlanHelpStart();
    ApplyPlanSupportUnitHelp(help, guns);
    EXPECT_EQ(help.upper, Name(guns) + " can support this attack.");
    help = PlanHelpStart();
    ApplyPlanCooperationHelp(help, plan);
    EXPECT_EQ(help.upper, "Lead can cooperate freely in the attack.");  // with itself
}

}  // namespace

namespace {

// The target's margin and the neighbour hexes name the hex and say what it holds; a long
// description is cut with the line, the closing stop with it.
TEST_F(CombatPlanHelpTest, LocationLinesDescribeTheHex) {
    LoadMapArt({".hU...", "......", "......", "......"});
    GameOptionFlags[OptionFogOfWar] = 0;
    PlaceNameTable[0] = {2, 0, "Corvel"};
    struct Case {
        int32_t x, y;
        const char* upper;
    };
    const Case cases[] = {
        {1, 0, "Location 1,0: hills,entrenchment:15%."},  // hills give 15% of cover
        {2, 0, "Location 2,0 (Corvel): dense urban,entrenchment:30%."},
        {0, 0, "Location 0,0: ."},  // open ground: nothing to describe
    };
    for (const Case& c : cases) {
        PlanHelpText help = PlanHelpStart();
        const std::string lower = help.lower;
        ApplyPlanLocationHelp(help, c.x, c.y);
        EXPECT_EQ(help.upper, c.upper) << c.x << "," << c.y;
        EXPECT_EQ(help.lower, lower);  // the action row stays
        EXPECT_FALSE(help.hand);
    }

    for (int layer = 1; layer < TerrainLayerCount; ++layer) Hex(3, 1).TerrainLayers[layer] = 1;
    Hex(3, 1).HexFlags = 0xFF;
    PlanHelpText help = PlanHelpStart();
    ApplyPlanLocationHelp(help, 3, 1);
    EXPECT_EQ(help.upper.size(), 131u);
    EXPECT_EQ(help.upper.rfind("Location 3,1: ", 0), 0u);
    EXPECT_NE(help.upper.back(), '.');
}

}  // namespace
