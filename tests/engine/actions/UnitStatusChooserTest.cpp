// The posture and mission chooser and the reinforcement entry choosers, answered by script.
#include "engine/actions/UnitStatusChooser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "services/headless/Headless.h"
#include "state/MapGrid.h"
#include "state/UnitClasses.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

// Plays scripted answers into the status and entry choosers and compares both the buttons offered
// and the unit left behind. Answers are button numbers queued before the call, and the boxes shown
// are recorded in Headless() for LastLabels to read. Air units are offered the missions they can
// fly, ground units the postures their status allows, and reinforcements a turn or event that is
// typed from 1 and stored from 0. The mask gathers the three mission flags, so a test can see at
// once which of them a choice kept.
constexpr uint32_t MissionBits = CharPostureInterdiction | CharPostureSuperiority | CharPostureSupport;

class UnitStatusChooserTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({".....", ".@...", "....."});
    }
    // The labels of the last box, empty slots left out.
    static std::vector<std::string> LastLabels() {
        std::vector<std::string> out;
        // No box at all gives an empty list, which keeps back() from being called on an empty
        // record.
        if (Headless().messageBoxes.empty()) return out;
        for (const std::string& l : Headless().messageBoxes.back().labels)
            if (!l.empty()) out.push_back(l);
        return out;
    }
};

TEST_F(UnitStatusChooserTest, AirUnitsChooseAmongTheMissionsTheyFly) {
    const uint32_t both = AddUnit("type=42 at=1,1 fighters=4");
    const uint32_t fighter = AddUnit("type=41 at=1,1 flak=4");  // anti-air only: air superiority only
    const uint32_t striker = AddUnit("type=43 at=1,1 mortars=4");  // ranged only: interdiction only
    // These checks fix what the three units can fly. If the equipment data changes, the test stops
    // here instead of failing later on puzzling button numbers.
    ASSERT_FALSE(CanFlyAirSuperiority(striker));
    ASSERT_TRUE(CanFlyInterdiction(striker));
    ASSERT_TRUE(CanFlyAirSuperiority(both));
    ASSERT_TRUE(CanFlyInterdiction(both) || IsAirUnitReady(both, 999, 999));
    ASSERT_TRUE(CanFlyAirSuperiority(fighter));
    ASSERT_FALSE(CanFlyInterdiction(fighter) || IsAirUnitReady(fighter, 999, 999));

    const struct {
        uint32_t unit;
        // Buttons are numbered over those shown, so the same number means different things: 1 is
        // interdiction for two of the units but air superiority for the fighter.
        int answer;
        uint32_t status;
        uint32_t bit;
    } cases[] = {
        {both, 1, StatusInterdiction, CharPostureInterdiction},
        {both, 2, StatusAirSuperiority, CharPostureSuperiority},
        {both, 3, StatusCombatSupport, CharPostureSupport},
        {both, 4, StatusRest, 0},
        {both, 6, StatusAirSuperiority, CharPostureSuperiority},  // button 2 with Shift held
        {fighter, 1, StatusAirSuperiority, CharPostureSuperiority},
        {fighter, 2, StatusRest, 0},
        {striker, 1, StatusInterdiction, CharPostureInterdiction},
        {striker, 2, StatusCombatSupport, CharPostureSupport},
        {striker, 3, StatusRest, 0},
    };
    for (const auto& c : cases) {
        // Starting from rest makes the flying answers visible as a change of status.
        UnitTable[c.unit].STATUS = StatusRest;
        UnitTable[c.unit].CHARACTERISTICS = MissionBits;  // every kept mission is cleared as it opens
        Headless().messageBoxAnswers = {c.answer};
        ChooseUnitStatus(c.unit);
        EXPECT_EQ(UnitTable[c.unit].STATUS, c.status) << c.unit << " answer " << c.answer;
        // At most one flag may remain. Rest expects 0, so the flags set beforehand must all be
        // gone.
        EXPECT_EQ(UnitTable[c.unit].CHARACTERISTICS & MissionBits, c.bit) << c.unit << " answer " << c.answer;
    }
    // The remaining calls are made for the labels and the box text only; the status they leave is
    // not checked.
    ChooseUnitStatus(both);
    EXPECT_EQ(LastLabels(), (std::vector<std::string>{"Interdiction", "Air Superiority", "Combat Support", "Rest"}));
    EXPECT_EQ(Headless().messageBoxes.back().title, "Unit Status");
    EXPECT_EQ(Headless().messageBoxes.back().text, "Please select|a new unit|status.");
    ChooseUnitStatus(fighter);
    EXPECT_EQ(LastLabels(), (std::vector<std::string>{"Air Superiority", "Rest"}));
    ChooseUnitStatus(striker);
    EXPECT_EQ(LastLabels(), (std::vector<std::string>{"Interdiction", "Combat Support", "Rest"}));
}

TEST_F(UnitStatusChooserTest, AttackHelicoptersFlyInterdictionAndSupport) {
    // Type 108 is a helicopter with no air superiority mission, so the list has three buttons and
    // rest is number 3.
    const uint32_t gunship = AddUnit("type=108 at=1,1 helicopters=6");
    ASSERT_TRUE(IsAttackHelicopter(gunship));
    ASSERT_FALSE(CanFlyAirSuperiority(gunship));
    const struct {
        int answer;
        uint32_t status;
        uint32_t bit;
    } cases[] = {{1, StatusInterdiction, CharPostureInterdiction}, {2, StatusCombatSupport, CharPostureSupport},
                 {3, StatusRest, 0}};
    for (const auto& c : cases) {
        UnitTable[gunship].STATUS = StatusCombatSupport;
        // The unit starts with a flag for a mission it cannot fly, and the choice must remove it
        // as well.
        UnitTable[gunship].CHARACTERISTICS = CharPostureSuperiority;
        Headless().messageBoxAnswers = {c.answer};
        ChooseUnitStatus(gunship);
        EXPECT_EQ(UnitTable[gunship].STATUS, c.status) << c.answer;
        EXPECT_EQ(UnitTable[gunship].CHARACTERISTICS & MissionBits, c.bit) << c.answer;
    }
    EXPECT_EQ(LastLabels(), (std::vector<std::string>{"Interdiction", "Combat Support", "Rest"}));
}

TEST_F(UnitStatusChooserTest, GroundPosturesByStatus) {
    // The chooser leaves out the posture the unit already has: 6 gets no "Tactical Reserve", 8 and
    // 9 no "Mobile". A fortified unit, 5, is not offered digging in, and 3, 4 and 7 are not
    // offered "Local Reserve".
    const struct {
        uint32_t status;
        std::vector<std::string> labels;  // with movement left
        // The number depends on the row's list: "Cancel" is button 3 in most lists but 4 for a
        // fortified unit, where the status stays 5.
        int answer;
        uint32_t expected;  // 99: dug in (STATUS from the dig-in rule)
    } cases[] = {
        {3, {"Tactical Reserve", "Mobile", "Cancel", "Dig In"}, 1, 6},
        {4, {"Tactical Reserve", "Mobile", "Cancel", "Dig In"}, 2, 8},
        {7, {"Tactical Reserve", "Mobile", "Cancel", "Dig In"}, 3, 7},
        {5, {"Tactical Reserve", "Local Reserve", "Mobile", "Cancel"}, 1, 6},
        {5, {"Tactical Reserve", "Local Reserve", "Mobile", "Cancel"}, 2, 7},
        {5, {"Tactical Reserve", "Local Reserve", "Mobile", "Cancel"}, 3, 8},
        {5, {"Tactical Reserve", "Local Reserve", "Mobile", "Cancel"}, 4, 5},
        {6, {"Local Reserve", "Mobile", "Cancel", "Dig In"}, 1, 7},
        {6, {"Local Reserve", "Mobile", "Cancel", "Dig In"}, 2, 8},
        {8, {"Tactical Reserve", "Local Reserve", "Cancel", "Dig In"}, 1, 6},
        {9, {"Tactical Reserve", "Local Reserve", "Cancel", "Dig In"}, 2, 7},
        {8, {"Tactical Reserve", "Local Reserve", "Cancel", "Dig In"}, 4, 99},
    };
    for (const auto& c : cases) {
        ResetGameState();
        LoadMapArt({".....", ".@...", "....."});
        // Movement left is what brings "Dig In" into the list, so all rows start with 5 points.
        const uint32_t u = AddUnit("type=10 size=3 at=2,0 rifles=30 prof=60 ready=60 left=5 full=5 status=" +
                                   std::to_string(c.status));
        // Clears the recorded boxes and queued answers, so LastLabels sees only this row's
        // chooser.
        InstallHeadlessServices();
        Headless().messageBoxAnswers = {c.answer};
        // Digging in is decided by dice, so this row needs scripted rolls while the others follow
        // from the button alone.
        if (c.expected == 99) {
            ScriptedDice dice{100, 1};  // no engineering bonus; the quality check passes
            ChooseUnitStatus(u);
            EXPECT_EQ(UnitTable[u].STATUS, StatusDefending) << "dig in from " << c.status;
            // Digging in costs all the movement: the 5 points go to 0.
            EXPECT_EQ(UnitTable[u].MovementLeft, 0);
        } else {
            ChooseUnitStatus(u);
            EXPECT_EQ(UnitTable[u].STATUS, c.expected) << c.status << " answer " << c.answer;
        }
        EXPECT_EQ(LastLabels(), c.labels) << c.status;
    }
}

TEST_F(UnitStatusChooserTest, DigInIsOfferedOnlyWithMovementLeft) {
    // Same status as the first posture row, but with no movement left, so the list loses its
    // fourth button.
    const uint32_t u = AddUnit("type=10 size=3 at=2,0 rifles=30 left=0 full=5 status=3");
    Headless().messageBoxAnswers = {3};  // "Cancel"
    ChooseUnitStatus(u);
    EXPECT_EQ(LastLabels(), (std::vector<std::string>{"Tactical Reserve", "Mobile", "Cancel"}));
    // Status 3 was the starting value, so cancelling has left it alone.
    EXPECT_EQ(UnitTable[u].STATUS, StatusDefending);

    const uint32_t off = AddUnit("type=10 size=3 rifles=30 status=3");  // not on the map
    ChooseUnitStatus(off);
    // The count is still the one box from the first unit, so the off-map unit was turned away
    // before a box opened.
    EXPECT_EQ(Headless().messageBoxes.size(), 1u);
}

TEST_F(UnitStatusChooserTest, ReinforcementEntryIsTypedFromOne) {
    AppMode = ModeDeploymentEditor;
    const uint32_t u = AddUnit("type=10 size=3 rifles=30 status=1");
    // Stored 6 differs from the typed value, so the 11 below must come from the prompt.
    UnitTable[u].ENTRY = 6;

    // Button 2 is "Event Entry", which also decides the wording of the number prompt.
    Headless().messageBoxAnswers = {2};
    Headless().numberAnswers = {12};
    AskUnitEntry(u);
    EXPECT_EQ(UnitTable[u].STATUS, StatusArrivesOnEvent);
    // The typed 12 is stored as 12 - 1 = 11.
    EXPECT_EQ(UnitTable[u].ENTRY, 11u);
    EXPECT_EQ(LastLabels(), (std::vector<std::string>{"Turn Entry", "Event Entry", "Cancel"}));
    ASSERT_FALSE(Headless().entryPrompts.empty());
    EXPECT_NE(Headless().entryPrompts.back().find("Please select a new unit entry event."), std::string::npos);

    // Accepting the value shown keeps the entry: shown from 1, kept from 0.
    Headless().messageBoxAnswers = {1};
    // The prompt offers 11 + 1 = 12, and accepting it stores 11 again. A missing conversion on
    // either side would shift the entry by one at each visit.
    AskUnitEntry(u);
    EXPECT_EQ(UnitTable[u].STATUS, StatusArrivesOnTurn);
    EXPECT_EQ(UnitTable[u].ENTRY, 11u);

    Headless().messageBoxAnswers = {3};
    // A new value is set so that cancelling can be told apart from the 11 kept by the step before.
    UnitTable[u].ENTRY = 2;
    AskUnitEntry(u);
    EXPECT_EQ(UnitTable[u].STATUS, StatusArrivesOnTurn);
    EXPECT_EQ(UnitTable[u].ENTRY, 2u);

    // The count is taken first, because the two refused calls must add no box to it.
    const size_t boxes = Headless().messageBoxes.size();
    AskUnitEntry(AddUnit("type=10 size=3 status=1"));  // no equipment
    AskUnitEntry(NoUnit);
    EXPECT_EQ(Headless().messageBoxes.size(), boxes);
}

TEST_F(UnitStatusChooserTest, EntryLocationWithinTheMap) {
    AppMode = ModeForceEditor;
    const uint32_t u = AddUnit("type=10 size=3 rifles=30 status=1");
    // The starting location differs from the first answer in x only, and that alone counts as a
    // change.
    UnitTable[u].GOINGTOX = 1;
    UnitTable[u].GOINGTOY = 2;
    Headless().numberAnswers = {3, 2};
    EXPECT_TRUE(AskUnitEntryLocation(u));
    EXPECT_EQ(UnitTable[u].GOINGTOX, 3);
    EXPECT_EQ(UnitTable[u].GOINGTOY, 2);
    Headless().numberAnswers = {3, 2};
    // The same location typed again changes nothing, so the result is false.
    EXPECT_FALSE(AskUnitEntryLocation(u));
    Headless().numberAnswers = {400, 400};  // held to the map: 0..4, 0..2
    EXPECT_TRUE(AskUnitEntryLocation(u));
    // The map is five hexes wide and three high, so 400,400 ends at 4,2.
    EXPECT_EQ(UnitTable[u].GOINGTOX, MapMaxX);
    EXPECT_EQ(UnitTable[u].GOINGTOY, MapMaxY);
    const size_t prompts = Headless().entryPrompts.size();
    EXPECT_FALSE(AskUnitEntryLocation(NoUnit));
    // NoUnit is refused before any prompt is shown.
    EXPECT_EQ(Headless().entryPrompts.size(), prompts);
}

}  // namespace
