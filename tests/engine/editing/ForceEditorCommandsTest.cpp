// The force editor's value commands with scripted dice, renames and their bounds, recolouring,
// the panel values and steps, the menu's bindings and the way out of the editor.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/CommandIds.h"
#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/StartupSwitches.h"
#include "services/headless/Headless.h"
#include "state/ForceEditor.h"
#include "engine/editing/ForceEditorCommands.h"
#include "state/Formations.h"
#include "state/ScenarioHeader.h"
#include "state/ScenarioValues.h"
#include "state/UndoSnapshot.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

// Runs the force editor's commands against the global unit, formation and force tables, with
// scripted dice and queued answers in place of the player. A value command asks for confirmation,
// then for a number, and applies one operation to the records its scope selects: the current unit,
// the selected formation or the whole current force. The tests therefore set CurrentUnit,
// SelectedFormation or CurrentForce and queue the answers before the call. Afterwards they check
// the records, the wording of the boxes, the undo snapshot and, for random operations, how many
// draws were made and from which ranges.
class ForceEditorCommandsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        AppMode = ModeForceEditor;
        CurrentForce = 0;
    }
};

// Stops at the first zero byte or at the field's size, so a name that fills its field without a
// terminator is still read within bounds.
std::string Name(const char* field, size_t bytes) { return std::string(field, strnlen(field, bytes)); }

// Covers the arithmetic by itself, without boxes or scopes.
TEST_F(ForceEditorCommandsTest, ValueOperationsAsATable) {
    struct Case {
        int32_t value, operation, v, low;
        std::vector<int32_t> dice;
        int32_t expected;
    };
    // Randomize gives value - v + draw, then holds the result between low and 100. So 60 - 10 + 13
    // = 63, 1 - 100 + 57 = -42 becomes 1, 1 - 100 + 200 = 101 becomes 100, and 50 - 30 + 0 = 20
    // becomes 33.
    const Case cases[] = {
        {50, OperationSubtract, 30, 1, {}, 20},
        {10, OperationSubtract, 30, 1, {}, 1},
        {50, OperationSubtract, 30, 33, {}, 33},  // readiness keeps 33
        {70, OperationAdd, 60, 1, {}, 100},
        {40, OperationSet, 20, 33, {}, 20},       // Set stores as typed, also for readiness
        {1, OperationRandomize, 100, 1, {0}, 1},  // 1 - 100 + 0: never below 1
        {1, OperationRandomize, 100, 1, {200}, 100},
        {1, OperationRandomize, 100, 1, {57}, 1},
        {60, OperationRandomize, 10, 1, {13}, 63},
        {50, OperationRandomize, 30, 33, {0}, 33},
    };
    for (const Case& c : cases) {
        // Draws and their history outlast a call, so they are cleared to let each case count only
        // its own.
        ClearScriptedDraws();
        if (!c.dice.empty()) QueueScriptedDraws(c.dice.data(), static_cast<int>(c.dice.size()));
        EXPECT_EQ(ApplyValueOperation(c.value, c.operation, c.v, c.low), c.expected)
            << c.value << " op " << c.operation << " v " << c.v;
        EXPECT_EQ(ScriptedDrawsLeft(), 0);
        if (c.operation == OperationRandomize) {
            // ASSERT, because the history entry read next exists only if a draw was made.
            ASSERT_EQ(ScriptedDrawsTaken(), 1);
            EXPECT_EQ(ScriptedDrawHistory()[0].lo, 0);
            // Drawing from 0 to 2v and subtracting v spreads the result evenly from v below the
            // old value to v above it.
            EXPECT_EQ(ScriptedDrawHistory()[0].hi, 2 * c.v);
        }
    }
    ClearScriptedDraws();
}

// Each force owns 2000 consecutive unit records, so id 2000 is the first record of the other
// force.
TEST_F(ForceEditorCommandsTest, ForceScopeTouchesAllTwoThousandRecordsInOrder) {
    const uint32_t a = AddUnit("id=0 rifles=1 prof=50");
    AddUnit("id=2000 rifles=1 prof=50");  // the other force
    Headless().numberAnswers.push_back(100);
    // With 100 entered, a draw of 0 takes 100 off a record, which brings it to the floor of 1.
    std::vector<int32_t> dice(2000, 0);
    dice[0] = 200;  // the first record takes the top
    QueueScriptedDraws(dice.data(), 2000);
    EditUnitProficiency(ScopeForce, OperationRandomize);
    EXPECT_EQ(ScriptedDrawsLeft(), 0) << "one draw per record, in use or not";
    EXPECT_EQ(ScriptedDrawsTaken(), 2000);
    ClearScriptedDraws();
    // 50 - 100 + 200 = 150, held to 100.
    EXPECT_EQ(UnitTable[a].PROFICIENCY, 100);
    EXPECT_EQ(UnitTable[1999].PROFICIENCY, 1) << "a free record too";
    EXPECT_EQ(UnitTable[2000].PROFICIENCY, 50);
    ASSERT_EQ(Headless().messageBoxes.size(), 1u);
    EXPECT_EQ(Headless().messageBoxes[0].title, "PROFICIENCY");
    EXPECT_EQ(Headless().messageBoxes[0].text, "Reset all unit|proficiencies?");
    EXPECT_EQ(Headless().entryPrompts.back(), "Please enter a number from 1 to 100.");
    EXPECT_EQ(UndoSnapshotValid, 1);
}

TEST_F(ForceEditorCommandsTest, FormationScopeTakesItsMembersInUseAndNoStopsEverything) {
    const uint32_t a = AddUnit("id=0 rifles=1 ready=80 formation=2");
    const uint32_t b = AddUnit("id=1 rifles=1 ready=50 formation=2");
    const uint32_t c = AddUnit("id=2 rifles=1 ready=90");
    SelectedFormation = 2;
    Headless().messageBoxAnswers.push_back(2);  // "No"
    EditUnitReadiness(ScopeFormation, OperationSubtract);
    // "No" ends the command before the undo snapshot is taken and before a number is asked for.
    EXPECT_EQ(UndoSnapshotValid, 0);
    EXPECT_EQ(UnitTable[a].READINESS, 80);
    EXPECT_EQ(Headless().calls["NumberEntryBox"], 0);

    Headless().numberAnswers.push_back(30);
    // No box answer is queued this time, and the command goes ahead: the headless default counts
    // as consent.
    EditUnitReadiness(ScopeFormation, OperationSubtract);
    EXPECT_EQ(UnitTable[a].READINESS, 50);
    // 50 - 30 = 20 is below the readiness floor, so 33 is stored.
    EXPECT_EQ(UnitTable[b].READINESS, 33);
    EXPECT_EQ(UnitTable[c].READINESS, 90);
    EXPECT_EQ(Headless().messageBoxes.back().text, "Reset unit|readiness|levels?");

    CurrentUnit = c;
    Headless().numberAnswers.push_back(7);
    EditUnitSupply(ScopeUnit, OperationSet);
    EXPECT_EQ(UnitTable[c].SUPPLY, 7);
    // Unit scope follows CurrentUnit and ignores SelectedFormation, so the formation's members
    // keep their supply.
    EXPECT_EQ(UnitTable[a].SUPPLY, 100);
}

TEST_F(ForceEditorCommandsTest, FormationValuesByScope) {
    FormationTable[3].proficiency = 40;
    FormationTable[5].proficiency = 90;
    // Formations are stored 400 to a force, so this is formation 3 of the other force. It must
    // keep its 40 while the current force's formation 3 is raised.
    FormationTable[400 + 3].proficiency = 40;
    Headless().numberAnswers.push_back(20);
    EditFormationProficiency(ScopeForce, OperationAdd);
    EXPECT_EQ(FormationTable[3].proficiency, 60);
    // 90 + 20 = 110, held to 100.
    EXPECT_EQ(FormationTable[5].proficiency, 100);
    EXPECT_EQ(FormationTable[400 + 3].proficiency, 40);
    EXPECT_EQ(Headless().messageBoxes.back().text, "Reset all|formation|proficiencies?");

    SelectedFormation = 3;
    Headless().numberAnswers.push_back(45);
    EditFormationSupply(ScopeFormation, OperationSet);
    EXPECT_EQ(FormationTable[3].supply, 45);
    EXPECT_EQ(FormationTable[5].supply, 100);
}

TEST_F(ForceEditorCommandsTest, RandomEquipmentLevelsDrawInTheirOrder) {
    // c = 150, v = 10: d = 15, one more as 37 < (150 mod 100) x 10; then 150 - 16 + 5.
    const uint32_t u = AddUnit("id=0 rifles=150/200 trucks=5/5 tanks=1/1");
    CurrentUnit = u;
    // In order: the rifles' percentage roll and their spread, then one percentage roll each for
    // the trucks and the tanks.
    ScriptedDice dice{37, 5, 60, 99};
    RandomizeEquipmentLevels(u, 10);
    EXPECT_EQ(UnitTable[u].EQUIPMENT[0].NUMBER, 139u);
    // c = 5: d = 0, 60 is not below 50: RandomInRange(0, 0) draws nothing.
    EXPECT_EQ(UnitTable[u].EQUIPMENT[1].NUMBER, 5u);
    // c = 1: d = 0, 99 is not below 10: it stays 1.
    EXPECT_EQ(UnitTable[u].EQUIPMENT[2].NUMBER, 1u);
    // The spread runs from 0 to twice d, here 2 x 16 = 32. Only one such range appears because d
    // stays 0 for the other two items.
    EXPECT_EQ(dice.Ranges(), "1..100 0..32 1..100 1..100");
}

TEST_F(ForceEditorCommandsTest, RandomizeWithAHundredKeepsAtLeastOneAndAtMostTheAuthorised) {
    const uint32_t u = AddUnit("id=0 rifles=1/1 trucks=10/12");
    CurrentUnit = u;
    // rifles: d = 1, 5 < 100: d = 2, RandomInRange(0, 4) = 0: 1 - 2 = -1, kept at 1.
    // trucks: d = 10, 5 < 1000: d = 11, RandomInRange(0, 22) = 22: 21, kept at 12.
    ScriptedDice dice{5, 0, 5, 22};
    Headless().numberAnswers.push_back(100);
    // Goes through the whole command, so the confirmation and the percentage prompt come before
    // the draws.
    RandomizeUnitEquipment(ScopeUnit);
    EXPECT_EQ(UnitTable[u].EQUIPMENT[0].NUMBER, 1u);
    EXPECT_EQ(UnitTable[u].EQUIPMENT[1].NUMBER, 12u);
    EXPECT_EQ(Headless().messageBoxes.back().title, "RANDOMIZE");
    EXPECT_EQ(Headless().entryPrompts.back(), "Please enter a percentage from 1 to 100.");
}

TEST_F(ForceEditorCommandsTest, EquipmentLevelsSetAndScale) {
    const uint32_t u = AddUnit("id=0 rifles=2/10 trucks=0/4");
    CurrentUnit = u;
    Headless().numberAnswers.push_back(100);
    // Set works as a percentage of the authorised number, not of what is there: 100 fills 2/10 to
    // 10 and 0/4 to 4.
    EditUnitEquipmentLevels(ScopeUnit, OperationSet);
    EXPECT_EQ(UnitTable[u].EQUIPMENT[0].NUMBER, 10u);
    EXPECT_EQ(UnitTable[u].EQUIPMENT[1].NUMBER, 4u);
    EXPECT_EQ(Headless().messageBoxes.back().title, "EQUIPMENT");
    // Subtracting 100 from a full unit scales it to nothing.
    Headless().numberAnswers.push_back(100);
    EditUnitEquipmentLevels(ScopeUnit, OperationSubtract);
    EXPECT_EQ(UnitTable[u].EQUIPMENT[0].NUMBER, 0u);
}

TEST_F(ForceEditorCommandsTest, RenamesAreCutAtSixteenCharactersWithinTheField) {
    CurrentUnit = AddUnit("id=0 rifles=1 name=Old");
    // A copy of the record, used below to show that a rename leaves the equipment untouched.
    const UnitRecord before = UnitTable[0];
    Headless().textAnswers.push_back("Twenty characters!!!");
    RenameUnit();
    EXPECT_EQ(Name(UnitTable[0].NAME, 20), "Twenty character");
    EXPECT_EQ(UndoSnapshotValid, 1);
    // Sixteen two-byte characters do not fit 20 bytes: cut at a character boundary.
    std::string ten;
    // The two bytes are one UTF-8 character, so ten of them fill 20 bytes and leave no room for
    // the terminator.
    for (int k = 0; k < 10; ++k) ten += "\xC3\xA9";
    Headless().textAnswers.push_back(ten);
    RenameUnit();
    std::string nine;
    for (int k = 0; k < 9; ++k) nine += "\xC3\xA9";
    // Nine characters take 18 bytes. Half of a tenth would still fit before the terminator but
    // would leave invalid text, so the whole character is dropped.
    EXPECT_EQ(Name(UnitTable[0].NAME, 20), nine);
    EXPECT_EQ(UnitTable[0].NAME[19], 0);
    EXPECT_EQ(0, std::memcmp(before.EQUIPMENT, UnitTable[0].EQUIPMENT, sizeof before.EQUIPMENT));

    // A global rename builds the longer name apart and stores it cut.
    AddUnit("id=1 rifles=1");
    std::snprintf(UnitTable[1].NAME, 20, "Alpha Company 1");
    AddUnit("id=2 rifles=1 name=Bravo");
    // The first answer is the text to find, the second its replacement.
    Headless().textAnswers = {"1", "Regiment Battalion"};
    GlobalRenameUnits(ScopeForce);
    // "Alpha Company " takes 14 characters, so just "Re" of the replacement fits into 16.
    EXPECT_EQ(Name(UnitTable[1].NAME, 20), "Alpha Company Re");
    EXPECT_EQ(UnitTable[1].EQUIPMENT[0].ItemId, KitRifles) << "nothing written past the name";
    // The name does not contain the searched text, so it is left alone.
    EXPECT_EQ(Name(UnitTable[2].NAME, 20), "Bravo");
    EXPECT_EQ(Headless().messageBoxes.back().text, "Rename|all units|in force?");
    ASSERT_GE(Headless().entryPrompts.size(), 2u);
    EXPECT_EQ(Headless().entryPrompts.back(), "Enter a name, from 0 to 16 characters.");

    // Formations: the first entry takes 17 characters.
    std::snprintf(FormationTable[4].name, 20, "Seventeen letters");
    Headless().textAnswers = {"Seventeen letters", "Short"};
    GlobalRenameFormations();
    // Were the search text cut at 16 characters, the final "s" would stay behind and the name
    // would become "Shorts".
    EXPECT_EQ(Name(FormationTable[4].name, 20), "Short");
}

TEST_F(ForceEditorCommandsTest, ForceNameGoesToTheScenarioHeaderToo) {
    // Filled with a non-zero byte, so a missing terminator, or a write to the other side's name,
    // can be seen.
    std::memset(ScenarioHeader.sideNames, 'x', sizeof ScenarioHeader.sideNames);
    CurrentForce = 1;
    Headless().textAnswers.push_back("Northern Alliance Army");
    RenameForce();
    EXPECT_EQ(Name(ForceRecords[1].name, ForceNameBytes), "Northern Allianc");
    EXPECT_EQ(Name(ScenarioHeader.sideNames[1], SideNameBytes), "Northern Allianc");
    EXPECT_EQ(ScenarioHeader.sideNames[1][16], 0);
    EXPECT_EQ(ScenarioHeader.sideNames[0][0], 'x');
}

TEST_F(ForceEditorCommandsTest, RecolouringKeepsTheTypeAndNeedsBothColours) {
    const uint32_t a = AddUnit("id=0 rifles=1 type=10");
    const uint32_t b = AddUnit("id=1 rifles=1 type=12");
    // The icon word is the colour times 128 plus the type. Going from colour 5 to 40 therefore
    // turns 650 into 5130, and the type 10 stays.
    UnitTable[a].IconWord = 5 * 128 + 10;
    UnitTable[b].IconWord = 6 * 128 + 12;
    Headless().colourAnswers = {5, 40};
    RecolorUnitIcons(ScopeForce);
    EXPECT_EQ(UnitTable[a].IconWord, 40u * 128 + 10);
    // Its colour is 6, not the old colour that was picked, so it is passed over.
    EXPECT_EQ(UnitTable[b].IconWord, 6u * 128 + 12);
    EXPECT_EQ(Headless().colourPickers, (std::vector<std::string>{"Old Unit Colors", "New Unit Colors"}));
    Headless().colourAnswers = {6};  // the second picker closed without a choice
    RecolorUnitIcons(ScopeForce);
    // This unit does have the picked old colour, so only the missing new one kept it from
    // changing.
    EXPECT_EQ(UnitTable[b].IconWord, 6u * 128 + 12);
}

TEST_F(ForceEditorCommandsTest, PanelValuesAndScopeCycle) {
    CurrentUnit = AddUnit("id=0 rifles=1 name=Scouts");
    Headless().messageBoxAnswers.push_back(2);  // "Supply Level"
    Headless().numberAnswers.push_back(150);
    EditUnitData();
    // Supply takes 150: unlike proficiency, it is not held to 100.
    EXPECT_EQ(UnitTable[0].SUPPLY, 150);
    ASSERT_FALSE(Headless().messageBoxes.empty());
    // Box answers count from 1 while labels count from 0, so label 3 is answer 4.
    EXPECT_EQ(Headless().messageBoxes.back().labels[3], "Cancel");
    Headless().messageBoxAnswers.push_back(4);  // "Cancel"
    const int entries = Headless().calls["NumberEntryBox"];
    EditUnitData();
    EXPECT_EQ(Headless().calls["NumberEntryBox"], entries);
    Headless().numberAnswers.push_back(5);
    // Called directly, without the box that picks a value. Unlike OperationSet, which stores a
    // number below 33 as typed, this entry applies the readiness floor.
    EditUnitDataValue(0);  // readiness below 33 is held at 33
    EXPECT_EQ(UnitTable[0].READINESS, 33);

    SelectedFormation = 1;
    FormationTable[1].supportScope = 3;
    CycleFormationSupportScope();
    // The scope runs from 0 to 3 and wraps round.
    EXPECT_EQ(FormationTable[1].supportScope, 0u);
    CycleFormationSupportScope();
    EXPECT_EQ(FormationTable[1].supportScope, 1u);
    Headless().numberAnswers.push_back(0);
    EditFormationValue(0);
    // 0 is raised to 1, the lowest proficiency.
    EXPECT_EQ(FormationTable[1].proficiency, 1);
}

TEST_F(ForceEditorCommandsTest, StepsStayWithinTheForceAndItsFormations) {
    AddUnit("id=0 rifles=1 formation=0");
    AddUnit("id=1 rifles=1 formation=2");
    CurrentUnit = 0;
    // Starts away from 0 so that the step can be seen to scroll the equipment list back to its
    // top.
    EquipmentListTop = 5;
    StepUnit(1);
    EXPECT_EQ(CurrentUnit, 1u);
    // Stepping to a unit also selects its formation, which keeps the two panels on the same unit.
    EXPECT_EQ(SelectedFormation, 2u);
    EXPECT_EQ(EquipmentListTop, 0);
    StepUnit(1);  // record 2 is not in use
    EXPECT_EQ(CurrentUnit, 1u);
    CurrentUnit = 0;
    StepUnit(-1);
    // There is no wrap to the force's last unit; the step is simply ignored.
    EXPECT_EQ(CurrentUnit, 0u);

    SelectedFormation = 0;
    StepFormation(1);  // formation 1 has no units
    EXPECT_EQ(SelectedFormation, 0u);
    StepFormation(-1);
    EXPECT_EQ(SelectedFormation, 0u);
    // Selected by hand, as a step does not skip over an empty formation. What counts is whether
    // the target has units, so leaving the empty formation 1 for formation 2 works.
    SelectedFormation = 1;
    StepFormation(1);
    EXPECT_EQ(SelectedFormation, 2u);
}

TEST_F(ForceEditorCommandsTest, LeavingGoesBackByTheModeTheEditorCameFrom) {
    AddUnit("id=0 rifles=1 formation=3");
    AddUnit("id=2000 rifles=1 formation=0");
    struct Case {
        int32_t previous;
        int32_t command;
    };
    const Case cases[] = {
        {ModeGame, Command::GoToGame},
        {ModeScenarioEditor, Command::GoToEditor},
        {ModeDeploymentEditor, Command::Deployment},
        {ModeEntryScreen, Command::GoToEditor}};
    for (const Case& c : cases) {
        PreviousAppMode = c.previous;
        // Cleared so that each case sees only the command posted by its own call.
        Headless().postedCommands.clear();
        LeaveForceEditor();
        EXPECT_EQ(Headless().postedCommands, std::vector<int32_t>{c.command}) << c.previous;
    }
    // The unit was placed in formation 3, the only one used in its force; sorting moves that
    // formation to the front.
    EXPECT_EQ(FormationTable[0].units[0], 0u) << "the formations were sorted";
    // One reload for each of the four times the editor was left.
    EXPECT_EQ(Headless().counterBaseReloads, 4);
    // A unit in no formation: back to the scenario editor, without a prompt.
    AddUnit("id=1 rifles=1");
    PreviousAppMode = ModeDeploymentEditor;
    Headless().postedCommands.clear();
    LeaveForceEditor();
    // A deployment origin would otherwise post Deployment, as in the table above; the unassigned
    // unit overrides it.
    EXPECT_EQ(Headless().postedCommands, std::vector<int32_t>{Command::GoToEditor});
    EXPECT_EQ(Headless().calls["LoadGameCommand"], 0);
}

TEST_F(ForceEditorCommandsTest, MenuCommandsCallTheValueCommandsWithTheirScopeAndOperation) {
    const uint32_t u = AddUnit("id=0 rifles=10/10 formation=0");
    CurrentUnit = u;
    SelectedFormation = 0;
    FormationTable[0].proficiency = 50;
    Headless().numberAnswers.push_back(10);
    // The command id alone fixes the kind of record, the scope, the value and the operation; here
    // that is 50 - 10 = 40 on the force's formations.
    EXPECT_TRUE(RunForceEditorMenuCommand(Command::ForceFormationProficiencySubtract));
    EXPECT_EQ(FormationTable[0].proficiency, 40);
    Headless().numberAnswers.push_back(10);
    // Formation scope reaches the unit through its formation, so this relies on SelectedFormation
    // matching the formation given to the unit.
    EXPECT_TRUE(RunForceEditorMenuCommand(Command::FormationUnitProficiencySet));
    EXPECT_EQ(UnitTable[u].PROFICIENCY, 10);
    Headless().numberAnswers.push_back(50);
    EXPECT_TRUE(RunForceEditorMenuCommand(Command::FormationUnitEquipmentSet));
    // Set to 50 percent of the 10 authorised, so the count has to drop.
    EXPECT_LT(UnitTable[u].EQUIPMENT[0].NUMBER, 10u);
    EXPECT_EQ(Headless().messageBoxes.back().title, "EQUIPMENT");
    EXPECT_TRUE(RunForceEditorMenuCommand(Command::UnitEquipmentRandomize));
    EXPECT_EQ(Headless().messageBoxes.back().title, "RANDOMIZE");
    // False tells the caller that the id was not handled.
    EXPECT_FALSE(RunForceEditorMenuCommand(40146));  // an id no item carries
}

}  // namespace
