// Unit texts and the unit report panel operations.
#include <gtest/gtest.h>

#include <string>

#include "core/ProgramState.h"
#include "services/headless/Headless.h"
#include "state/Formations.h"
#include "state/ScenarioValues.h"
#include "engine/editing/UnitReportPanel.h"
#include "state/UnitTable.h"
#include "state/UnitTexts.h"
#include "tests/kit/GameKit.h"

namespace {

// These tests set up units and formations on a small five by two map, switch the program's global
// state (AppMode, CurrentUnit, CurrentForce) and compare the resulting report texts word for word.
// The panel operations are checked through two channels: the globals they change, such as
// UnitEquipmentScroll and UnitReportResult, and the calls that Headless() records in order. Those
// records add up within a test, so the expected lists and sizes cover every earlier call in it.
// Several tests change one unit or formation step by step, so their statements cannot be reordered
// freely.
class UnitTextsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({".....", "....."});
    }
};

TEST_F(UnitTextsTest, CharacteristicsLine) {
    uint32_t u = AddUnit("type=10 rifles=3 prof=70 ready=55 supply=90");
    EXPECT_STREQ(UnitCharacteristicsText(u).c_str(), "Characteristics-proficiency:70%,readiness:55%,supply:90%");
    // Index 4000 is the first one past the unit table; the text is empty instead of being built
    // from a record that does not exist.
    EXPECT_STREQ(UnitCharacteristicsText(4000).c_str(), "");
}

TEST_F(UnitTextsTest, SummaryInTheGameAndInTheEditors) {
    // Weight: 10 rifles (1 each) and 2 trucks (3 each).
    uint32_t u = AddUnit("type=10 at=1,1 rifles=10 trucks=2 chars=9 formation=0");  // veteran, in supply
    EXPECT_STREQ(UnitSummaryText(u).c_str(), "Ready for orders. (veteran,supplied,weight:16).");
    // The scenario editor leaves out the supply word, although the unit's supply mark is still
    // set.
    AppMode = ModeScenarioEditor;
    EXPECT_STREQ(UnitSummaryText(u).c_str(), "Ready for orders. (veteran,weight:16).");
    AppMode = ModeGame;
    // Clearing the marks turns both words round, to untried and unsupplied. The mode must be back
    // in the game first, since the editor would hide the second.
    UnitTable[u].CHARACTERISTICS = 0;
    Formation(0, 0)->activationState = 2;
    EXPECT_STREQ(UnitSummaryText(u).c_str(), "Reorganizing - may not move or attack. (untried,unsupplied,weight:16).");
    // No "at=" keeps this unit off the map, so it gets the short wording without the sentence
    // about moving and attacking.
    uint32_t away = AddUnit("type=10 rifles=1");
    EXPECT_STREQ(UnitSummaryText(away).c_str(), "Reorganizing (untried,unsupplied,weight:1).");
    // A unit with authorised items only has no summary, just like an index outside the table.
    EXPECT_STREQ(UnitSummaryText(AddUnit("type=10 rifles=0/1")).c_str(), "");
    EXPECT_STREQ(UnitSummaryText(4000).c_str(), "");
}

TEST_F(UnitTextsTest, FormationStates) {
    uint32_t u = AddUnit("type=10 at=1,1 rifles=3 formation=6");
    FormationRecord& f = *Formation(0, 6);
    f.activationState = 3;
    // The release turn is stored one lower than it is shown: 4 here reads as turn 5.
    f.releaseTurn = 4;
    EXPECT_STREQ(FormationActivationText(0, 6).c_str(), "In reserve. Activates on turn 5.");
    // No text exists for state 9. The game reports it, while the scenario editor below gives the
    // ordinary line for the same record.
    f.activationState = 9;
    EXPECT_STREQ(FormationActivationText(0, 6).c_str(), "Invalid formation!!!");
    AppMode = ModeScenarioEditor;
    EXPECT_STREQ(FormationActivationText(0, 6).c_str(), "Ready for orders.");
    AppMode = ModeDeploymentEditor;
    // The deployment editor shows hold orders in place of the state, but attack orders get no line
    // of their own; the force editor ignores even hold.
    f.orders = OrdersHold;
    EXPECT_STREQ(FormationActivationText(0, 6).c_str(), "Formation orders - hold.");
    f.orders = OrdersAttack;
    EXPECT_STREQ(FormationActivationText(0, 6).c_str(), "Ready for orders.");
    AppMode = ModeForceEditor;
    f.orders = OrdersHold;
    EXPECT_STREQ(FormationActivationText(0, 6).c_str(), "Ready for orders.");
    AppMode = ModeGame;
    // State 9 is still set, so the game would report an invalid formation if it did not first look
    // for a unit with items.
    UnitTable[u].EQUIPMENT[0].NUMBER = 0;  // no unit with items
    EXPECT_STREQ(FormationActivationText(0, 6).c_str(), "Ready for orders.");
    EXPECT_STREQ(FormationActivationText(0, 400).c_str(), "Ready for orders.");
}

TEST_F(UnitTextsTest, SubUnitNamesStopAtTheBufferEnd) {
    uint32_t parent = AddUnit("type=10 status=24 rifles=0/9 name=Parent");
    std::string link = " parent=" + std::to_string(parent);
    AddUnit("type=10 rifles=3 name=First" + link);
    AddUnit("type=10 rifles=3 name=Second" + link);
    // Each name carries its force's name in front, and entries are joined by a comma without a
    // space, in the order the units were added.
    EXPECT_STREQ(SubUnitNameList(parent).c_str(), "Blue Force, First,Blue Force, Second");
    EXPECT_STREQ(SubUnitNameList(AddUnit("type=10 rifles=0")).c_str(), "");
    // A file can make a thousand units name the same parent.
    for (int i = 0; i < 1000; ++i) AddUnit("type=10 rifles=3 name=LongPartName" + link);
    // Each added entry takes 25 characters with its comma, so a thousand need about 25,000. The
    // list must stay under 1024 and lose its tail, never its start.
    std::string all = SubUnitNameList(parent).c_str();
    EXPECT_LT(all.size(), 1024u);
    EXPECT_EQ(all.rfind("Blue Force, First,Blue Force, Second,", 0), 0u);
}

TEST_F(UnitTextsTest, SpecialAbilitiesLastRuleWins) {
    struct Case {
        int type;
        const char* label;
    };
    // A type may match several rules, and the label of the last match replaces the earlier ones.
    // Type 10 matches none and gives an empty text.
    const Case cases[] = {{30, "Mountain Operations"},      {58, "Amphibious Operations"},
                          {76, "Artillery Operations"},     // riverine, then a bombardment unit
                          {16, "Artillery Operations"},     {62, "Coast Artillery"},
                          {41, "Air Operations"},           {59, "Special Forces Operations"},
                          {34, "Airborne Operations"},      {112, "Airmobile Operations"},
                          {0, "Headquarters"},              {10, ""}};
    for (const Case& c : cases) {
        uint32_t u = AddUnit("type=" + std::to_string(c.type) + " rifles=3");
        EXPECT_STREQ(UnitSpecialAbilitiesText(u).c_str(), c.label) << c.type;
    }
}

TEST_F(UnitTextsTest, SupplyUnitsShowTheirOwnForcesRadius) {
    SupplyRadius[0] = 4;
    SupplyRadius[1] = 9;
    uint32_t red = AddUnit("force=1 type=123 rifles=3");
    // The current force differs from the unit's on purpose: reading the radius by CurrentForce
    // would give 4 instead of 9.
    CurrentForce = 0;
    EXPECT_STREQ(UnitSpecialAbilitiesText(red).c_str(), "Supply (Radius:9)");
    AppMode = ModeDeploymentEditor;
    EXPECT_STREQ(UnitSpecialAbilitiesText(red).c_str(), "Supply (Radius:?)");
}

TEST_F(UnitTextsTest, EquipmentListScrollsWithinItsSlots) {
    std::string items;
    for (int i = 0; i < 24; ++i) items += " rifles=1";
    uint32_t full = AddUnit("type=10" + items);
    uint32_t short15 = AddUnit("type=10 rifles=1 rifles=1 rifles=1 rifles=1 rifles=1 rifles=1 rifles=1 rifles=1 "
                               "rifles=1 rifles=1 rifles=1 rifles=1 rifles=1 rifles=1 rifles=1");
    // The limits fit a view of fourteen slots with odd counts rounded up to a pair: 24 - 14 = 10,
    // and 15 counts as 16, leaving 2.
    EXPECT_EQ(MaxUnitEquipmentScroll(full), 10);
    EXPECT_EQ(MaxUnitEquipmentScroll(short15), 2);
    EXPECT_EQ(MaxUnitEquipmentScroll(AddUnit("type=10 rifles=3")), 0);

    CurrentUnit = full;
    UnitEquipmentScroll = 0;
    // The result tells whether the position moved, not whether the whole step fitted: 14 is cut to
    // 10 and still counts, while one more step at the limit does not.
    EXPECT_TRUE(ScrollUnitEquipmentList(14));
    EXPECT_EQ(UnitEquipmentScroll, 10);
    EXPECT_FALSE(ScrollUnitEquipmentList(1));
    EXPECT_TRUE(ScrollUnitEquipmentList(-40));
    EXPECT_EQ(UnitEquipmentScroll, 0);  // never below the first slot
    EXPECT_FALSE(ScrollUnitEquipmentList(-1));
    // The report is asked to show the list again only when it moved.
    EXPECT_EQ(Headless().equipmentListsShown, (std::vector<uint32_t>{full, full}));

    // A position left over from a longer list, 7 here, is pulled back to the shorter unit's limit
    // of 2.
    UnitEquipmentScroll = 7;
    ClampUnitEquipmentScroll(short15);
    EXPECT_EQ(UnitEquipmentScroll, 2);
    UnitEquipmentScroll = -3;
    ClampUnitEquipmentScroll(full);
    EXPECT_EQ(UnitEquipmentScroll, 0);
}

TEST_F(UnitTextsTest, LossEmphasisCycles) {
    uint32_t u = AddUnit("type=10 rifles=3 emphasis=0");
    CycleLossEmphasis(u);
    EXPECT_EQ(UnitTable[u].EMPHASIS, 1u);
    CycleLossEmphasis(u);
    EXPECT_EQ(UnitTable[u].EMPHASIS, 2u);
    CycleLossEmphasis(u);
    EXPECT_EQ(UnitTable[u].EMPHASIS, 0u);
    UnitTable[u].EMPHASIS = 40;  // from a file: shown as the last one and cycled on from there
    EXPECT_STREQ(LossEmphasisName(UnitTable[u].EMPHASIS), "Ignore Losses");
    CycleLossEmphasis(u);
    EXPECT_EQ(UnitTable[u].EMPHASIS, 0u);
    EXPECT_EQ(Headless().lossEmphasesShown, (std::vector<uint32_t>{u, u, u, u}));  // its button each time
    CycleLossEmphasis(4000);  // no unit: nothing changes, nothing is shown
    EXPECT_EQ(Headless().lossEmphasesShown.size(), 4u);
    EXPECT_STREQ(LossEmphasisName(0), "Minimize Losses");
    EXPECT_STREQ(LossEmphasisName(1), "Limit Losses");
}

TEST_F(UnitTextsTest, SteppingTheSelectionTellsTheMainWindow) {
    // Only b lacks a hex, so the game steps from a straight to c, while the deployment editor
    // steps back from c to b.
    uint32_t a = AddUnit("type=10 at=0,0 rifles=1");
    uint32_t b = AddUnit("type=10 rifles=1");  // off the map
    uint32_t c = AddUnit("type=10 at=2,0 rifles=1");
    CurrentUnit = a;
    StepUnitSelection(1);
    EXPECT_EQ(CurrentUnit, c);  // in the game only units on the map
    EXPECT_EQ(UnitReportResult, 2);
    ASSERT_EQ(Headless().posted.size(), 1u);
    EXPECT_EQ(Headless().posted[0], MainWindowRequest::UnitChanged);
    AppMode = ModeDeploymentEditor;
    StepUnitSelection(-1);
    EXPECT_EQ(CurrentUnit, b);
    // Alone in its force: nothing happens.
    UnitTable[a].EQUIPMENT[0].NUMBER = 0;
    UnitTable[c].EQUIPMENT[0].NUMBER = 0;
    // Reset by hand, because the earlier steps left 2 here; a value still 0 afterwards shows that
    // the step reported nothing.
    UnitReportResult = 0;
    StepUnitSelection(1);
    EXPECT_EQ(CurrentUnit, b);
    EXPECT_EQ(UnitReportResult, 0);
}

TEST_F(UnitTextsTest, DividedUnitsBlockTheOption) {
    CurrentForce = 0;
    uint32_t parent = AddUnit("type=10 rifles=9");
    EXPECT_TRUE(RequireNoDividedUnits(true));
    AddUnit("force=1 type=10 status=24 rifles=0/3");  // the other force's do not count
    EXPECT_TRUE(RequireNoDividedUnits(true));
    uint32_t part = AddUnit("type=10 rifles=3 parent=" + std::to_string(parent));
    // The argument decides only whether the player is told. The refusal is the same, and checking
    // the quiet call first keeps the message box count at one below.
    EXPECT_FALSE(RequireNoDividedUnits(false));
    EXPECT_TRUE(Headless().messageBoxes.empty());
    EXPECT_FALSE(RequireNoDividedUnits(true));
    ASSERT_EQ(Headless().messageBoxes.size(), 1u);
    EXPECT_EQ(Headless().messageBoxes[0].title, "DIVIDED UNITS");
    EXPECT_EQ(Headless().messageBoxes[0].text, "This option only|available if no|units divided.");
    EXPECT_EQ(Headless().messageBoxes[0].labels[0], "Continue");
    // The part's link is turned to itself, so that the refusal now rests on the parent's own
    // divided status instead of on a sub-unit.
    UnitTable[part].PARENT = part;
    UnitTable[parent].STATUS = StatusDivided;
    EXPECT_FALSE(RequireNoDividedUnits(false));
}

}  // namespace
