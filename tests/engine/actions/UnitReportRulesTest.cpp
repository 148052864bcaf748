// The unit report's rules: the deployment gate as a table, the change a click makes (an attack
// cancelled in one click, a ship-borne unit at sea back aboard), the transport actions, the next
// unit of a stack and the air staff switch.
#include "engine/actions/UnitReportRules.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "services/headless/Headless.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitLoad.h"
#include "engine/editing/UnitReportPanel.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

// Drives the unit report's click rules and checks the game state they leave behind. A gate decides
// whether a click may change the deployment, and the click then cancels an attack, opens a chooser
// or moves the unit on or off transport. Answers to dialogs are queued in Headless() before the
// call, and posted window requests are read from it afterwards. UnitReportResult and CurrentUnit
// are shared globals, so the order of steps inside a test matters.
class UnitReportRulesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({"#....", ".@.W.", "....."});
    }
    // Copies only the first count entries, because the rest of the fixed array holds no offered
    // action.
    static std::vector<int32_t> Actions(const TransportOptions& t) {
        return std::vector<int32_t>(t.actions, t.actions + t.count);
    }
};

TEST_F(UnitReportRulesTest, DeploymentGate) {
    // One disturbance per row, applied after the unit is set up, so a refused click can be traced
    // to a single cause.
    enum Change { None, StandardRulesOn, InNoFormation, FormationResting, HoldBit, Excluded, Empty };
    const struct {
        int32_t mode;
        bool air;
        uint32_t status;
        Change change;
        bool gate;     // a click may change it
        bool enabled;  // the box is drawn enabled
    } cases[] = {
        {ModeGame, false, 3, None, true, true},
        {ModeGame, false, 9, None, true, true},
        {ModeGame, false, 10, None, true, true},
        {ModeGame, false, 11, None, true, true},
        {ModeGame, false, 17, None, true, true},
        {ModeGame, false, 25, None, true, true},
        {ModeGame, false, 27, None, true, true},
        {ModeGame, false, 28, None, true, true},
        {ModeGame, false, 12, None, false, false},
        {ModeGame, false, 21, None, false, false},
        {ModeGame, false, 26, None, false, false},
        {ModeGame, false, 1, None, false, false},
        {ModeGame, false, 8, StandardRulesOn, false, false},
        {ModeGame, false, 8, HoldBit, false, false},
        {ModeGame, false, 8, Excluded, false, false},
        {ModeGame, false, 8, Empty, false, false},
        {ModeGame, false, 8, FormationResting, true, true},  // only air units need an active formation
        {ModeGame, true, 8, None, true, true},
        {ModeGame, true, 8, FormationResting, false, false},
        {ModeGame, true, 8, InNoFormation, false, false},  // no formation: not active
        {ModeScenarioEditor, true, 8, FormationResting, true, true},
        {ModeScenarioEditor, false, 8, StandardRulesOn, true, true},
        {ModeScenarioEditor, false, 8, Excluded, true, true},
        {ModeScenarioEditor, false, 1, None, false, false},
        {ModeDeploymentEditor, false, 1, None, true, true},
        {ModeDeploymentEditor, false, 0, None, true, true},
        {ModeDeploymentEditor, false, 2, None, true, true},
    };
    for (const auto& c : cases) {
        // Rows change global rules, formations and hex bits, so the state is rebuilt for each one
        // to keep a change from leaking into the next.
        ResetGameState();
        LoadMapArt({"#....", ".@.W.", "....."});
        AppMode = c.mode;
        // The unit is the first in formation 2 of force 0, which is why the cases below can reach
        // it through slot 0.
        const uint32_t u = c.air ? AddUnit("type=41 at=1,1 fighters=4 formation=2")
                                 : AddUnit("type=10 size=3 at=2,2 rifles=30 formation=2");
        // The status is overwritten after placement, so even the rows with status 0 or 1 describe
        // a unit that has a hex. The off-map reinforcement gets a test of its own because its box
        // is drawn differently.
        UnitTable[u].STATUS = c.status;
        switch (c.change) {
        case StandardRulesOn: StandardRules = 1; break;
        // Only the formation's list loses the unit; the formation's own activation state is left
        // as it was.
        case InNoFormation: Formation(0, 2)->units[0] = NoUnit; break;
        case FormationResting: Formation(0, 2)->activationState = 2; break;
        case HoldBit: UnitTable[u].CHARACTERISTICS |= CharFormationHold; break;
        // The bit is set on the hex the unit stands on, so it works for both starting positions,
        // 1,1 and 2,2.
        case Excluded: Hex(UnitTable[u].X, UnitTable[u].Y).ChangeBits |= 0x08; break;
        // The unit was given a single kind of equipment, so zeroing slot 0 leaves it with nothing.
        case Empty: UnitTable[u].EQUIPMENT[0].NUMBER = 0; break;
        case None: break;
        }
        EXPECT_EQ(CanChangeUnitDeployment(u), c.gate) << "mode " << c.mode << " status " << c.status << " case " << c.change;
        // The air mission gate must agree with the deployment gate in all rows, for ground units
        // as well.
        EXPECT_EQ(CanChangeAirMission(u), c.gate);
        EXPECT_EQ(IsDeploymentBoxEnabled(u), c.enabled) << "mode " << c.mode << " status " << c.status << " case " << c.change;
    }
    EXPECT_FALSE(CanChangeUnitDeployment(NoUnit));
    EXPECT_FALSE(IsDeploymentBoxEnabled(NoUnit));
}

TEST_F(UnitReportRulesTest, OffMapReinforcementIsClickableThoughDrawnDisabled) {
    AppMode = ModeDeploymentEditor;
    // Without "at=" the unit has no hex, which separates the two answers: the click is accepted
    // although the box is drawn disabled.
    const uint32_t u = AddUnit("type=10 size=3 rifles=30 status=1");
    EXPECT_TRUE(CanChangeUnitDeployment(u));
    EXPECT_FALSE(IsDeploymentBoxEnabled(u));
    Headless().messageBoxAnswers = {2};  // "Event Entry"
    // The user types from 1 and the table counts from 0, so 4 is stored as 3.
    Headless().numberAnswers = {4};
    EXPECT_TRUE(ClickDeploymentBox(u));
    EXPECT_EQ(UnitTable[u].STATUS, StatusArrivesOnEvent);
    EXPECT_EQ(UnitTable[u].ENTRY, 3u);
}

TEST_F(UnitReportRulesTest, AnAttackIsCancelledInOneClick) {
    // These are the five attack codes: plain, limited, nuclear, bridge and airfield.
    for (uint32_t status : {10u, 11u, 25u, 27u, 28u}) {
        const uint32_t u = AddUnit("type=10 size=3 at=2,2 rifles=30 formation=0");
        UnitTable[u].STATUS = status;
        // A real target is set first, so the check for 999 below shows that the click cleared it.
        UnitTable[u].GOINGTOX = 3;
        UnitTable[u].GOINGTOY = 2;
        EXPECT_TRUE(ClickDeploymentBox(u)) << status;
        EXPECT_EQ(UnitTable[u].STATUS, StatusMobile) << status;
        EXPECT_EQ(UnitTable[u].GOINGTOX, 999) << status;
    }
    EXPECT_TRUE(Headless().messageBoxes.empty());  // no chooser asked
}

TEST_F(UnitReportRulesTest, AShipBorneUnitAtSeaGoesBackAboard) {
    // Hex 3,1 is the W in the map's second row. The unit has 6 movement points left, so the 0
    // checked below can only come from going back aboard.
    const uint32_t u = AddUnit("type=10 size=3 at=3,1 rifles=30 left=6 full=9 formation=0");
    UnitTable[u].STATUS = StatusAttack;
    UnitTable[u].GOINGTOX = 4;
    UnitTable[u].GOINGTOY = 1;
    EXPECT_TRUE(ChangeUnitDeployment(u));
    EXPECT_EQ(UnitTable[u].STATUS, StatusEmbarkedSea);
    EXPECT_EQ(UnitTable[u].MovementLeft, 0);
    EXPECT_EQ(UnitTable[u].GOINGTOX, 999);

    // An air unit over the same water rests, as the unit report has always made it.
    const uint32_t plane = AddUnit("type=41 at=3,1 fighters=4 formation=0");
    UnitTable[plane].STATUS = StatusAttack;
    EXPECT_TRUE(ChangeUnitDeployment(plane));
    // For an air unit the mobile code means rest, so this is the same status value a ground unit
    // would get on land.
    EXPECT_EQ(UnitTable[plane].STATUS, StatusMobile);
}

TEST_F(UnitReportRulesTest, TheChooserAndTheEmbarkedUnit) {
    const uint32_t u = AddUnit("type=10 size=3 at=2,2 rifles=30 left=0 full=6 formation=0 status=8");
    Headless().messageBoxAnswers = {3};  // "Cancel"
    // The return value tells whether the deployment changed, so cancelling gives false.
    EXPECT_FALSE(ChangeUnitDeployment(u));
    Headless().messageBoxAnswers = {1};
    // Status 8 is mobile, and the first button offered for it is tactical reserve.
    EXPECT_TRUE(ChangeUnitDeployment(u));
    EXPECT_EQ(UnitTable[u].STATUS, StatusTacticalReserve);

    UnitTable[u].STATUS = StatusEmbarked;
    // An embarked unit is not offered postures; the click simply puts it in mobile status.
    EXPECT_TRUE(ChangeUnitDeployment(u));
    EXPECT_EQ(UnitTable[u].STATUS, StatusMobile);

    EXPECT_FALSE(ChangeUnitDeployment(NoUnit));
    // A unit with no equipment is refused in the same way as NoUnit.
    EXPECT_FALSE(ChangeUnitDeployment(AddUnit("type=10 size=3 at=2,2 status=8")));
}

TEST_F(UnitReportRulesTest, TransportOptions) {
    Hex(0, 0).HexFlags |= HexAnchorage;  // rail and a harbour on one hex
    // Both capacities must be ample, since an option disappears when its transport runs out.
    RailTransportCapacity[0] = {1000, 1000, 1000};
    SeaTransportCapacity[0] = {1000, 1000, 1000};
    const uint32_t u = AddUnit("type=10 size=3 at=0,0 rifles=30 left=6 full=6 formation=0");
    // Action 2 is rail and 5 is sea, and they come in ascending order.
    EXPECT_EQ(Actions(BuildTransportOptions(u)), (std::vector<int32_t>{2, 5}));
    // Clearing only the available amount is enough to withdraw the sea option; rail is untouched.
    SeaTransportCapacity[0].available = 0;
    EXPECT_EQ(Actions(BuildTransportOptions(u)), (std::vector<int32_t>{2}));
    EXPECT_STREQ(TransportOptionsTitle(u), "Transport Options");

    // False does not mean failure here: the unit does board the train, as the next check shows.
    // The result only says whether the report has to be shown again.
    EXPECT_TRUE(CarryOutTransportAction(u, 2) == false);
    EXPECT_EQ(UnitTable[u].STATUS, StatusEmbarkedRail);
    // The title follows the unit's present status, so it changes as soon as the unit is aboard.
    EXPECT_STREQ(TransportOptionsTitle(u), "Rail Transport");
    // Embarked and free to leave: "Disembark" only.
    EXPECT_EQ(Actions(BuildTransportOptions(u)), (std::vector<int32_t>{1}));
    EXPECT_STREQ(TransportActionLabel(1), "Disembark");
    // A recombined unit on a train may not leave it: no "Disembark".
    UnitTable[u].CHARACTERISTICS |= CharActionSpent;
    EXPECT_TRUE(BuildTransportOptions(u).count == 0);
    // The action is checked against the current options, so a stale or wrong number cannot move
    // the unit.
    EXPECT_FALSE(CarryOutTransportAction(u, 1));  // not offered: nothing done
    EXPECT_EQ(UnitTable[u].STATUS, StatusEmbarkedRail);
    UnitTable[u].CHARACTERISTICS &= ~CharActionSpent;
    // With the spent flag gone the same action works, and again false goes with a real change of
    // status.
    EXPECT_FALSE(CarryOutTransportAction(u, 1));
    EXPECT_EQ(UnitTable[u].STATUS, StatusMobile);
    // Leaving a train keeps the result at 0, in contrast to airmobile lift, which sets 2.
    EXPECT_EQ(UnitReportResult, 0);

    EXPECT_STREQ(TransportActionLabel(4), "Board Helicptr");
    EXPECT_STREQ(TransportActionLabel(6), "");
    EXPECT_EQ(BuildTransportOptions(NoUnit).count, 0);
}

TEST_F(UnitReportRulesTest, LeavingAirmobileLiftShowsTheReportAgain) {
    const uint32_t u = AddUnit("type=10 size=3 at=2,2 rifles=30 formation=0");
    UnitTable[u].STATUS = StatusEmbarkedAirmobile;
    // The marked hex is set to the unit's own hex before the unit leaves the lift.
    MarkedHexX = 2;
    MarkedHexY = 2;
    EXPECT_EQ(Actions(BuildTransportOptions(u)), (std::vector<int32_t>{1}));
    // True asks for the report again, together with the result 2 and the posted request below.
    EXPECT_TRUE(CarryOutTransportAction(u, 1));
    EXPECT_EQ(UnitReportResult, 2);
    ASSERT_FALSE(Headless().posted.empty());
    EXPECT_EQ(Headless().posted.back(), MainWindowRequest::UnitChanged);
    EXPECT_EQ(UnitTable[u].STATUS, StatusMobile);
}

TEST_F(UnitReportRulesTest, NextUnitOfTheStack) {
    // A new unit goes on top of its hex, so adding c, b, a gives the stack a, b, c from the top.
    const uint32_t c = AddUnit("type=10 size=3 at=2,2 rifles=30");
    const uint32_t b = AddUnit("type=10 size=3 at=2,2 rifles=30");
    const uint32_t a = AddUnit("type=10 size=3 at=2,2 rifles=30");  // top: a, b, c
    EXPECT_EQ(NextUnitInStack(a), b);
    EXPECT_EQ(NextUnitInStack(b), c);
    EXPECT_EQ(NextUnitInStack(c), a);  // the bottom wraps to the top
    // With b empty the walk from a does not skip on to c but returns to the top.
    UnitTable[b].EQUIPMENT[0].NUMBER = 0;
    EXPECT_EQ(NextUnitInStack(a), a);  // the unit below is empty: the top, itself
    // The empty unit is asked about itself and gets itself back, although c lies below it.
    EXPECT_EQ(NextUnitInStack(b), b);
    UnitTable[b].EQUIPMENT[0].NUMBER = 30;
    EXPECT_EQ(NextUnitInStack(NoUnit), NoUnit);

    CurrentUnit = a;
    // Selecting also turns the stack: a, b, c becomes b, c, a, so repeated calls go round all the
    // units.
    EXPECT_TRUE(SelectNextGroupedUnit());
    EXPECT_EQ(CurrentUnit, b);
    EXPECT_EQ(HexTopUnit(2, 2), b);  // the old top went to the bottom
    EXPECT_EQ(UnitTable[c].NextInStack, a);
    EXPECT_EQ(UnitReportResult, 2);
    EXPECT_EQ(Headless().posted.back(), MainWindowRequest::UnitChanged);

    const uint32_t alone = AddUnit("type=10 size=3 at=4,0 rifles=30");
    CurrentUnit = alone;
    // The earlier selection left 2 here; resetting it shows that a lone unit does not ask for the
    // report.
    UnitReportResult = 0;
    EXPECT_FALSE(SelectNextGroupedUnit());
    EXPECT_EQ(CurrentUnit, alone);
    EXPECT_EQ(UnitReportResult, 0);
}

TEST_F(UnitReportRulesTest, AirStaffSwitchPlansInEveryMode) {
    for (int32_t mode : {ModeGame, ModeDeploymentEditor, ModeScenarioEditor}) {
        // Fresh services restart the call counts, so the expected count is 1 in each mode and not
        // a running total.
        InstallHeadlessServices();
        AppMode = mode;
        GameOptionFlags[OptionAirStaffAssistant] = 0;
        EXPECT_TRUE(ToggleAirStaffAssistant());
        EXPECT_EQ(GameOptionFlags[OptionAirStaffAssistant], 1u);
        EXPECT_EQ(Headless().calls["PlanAirMissions"], 1) << mode;
        // The function returns the new state of the switch, true for on and false for off.
        EXPECT_FALSE(ToggleAirStaffAssistant());
        EXPECT_EQ(GameOptionFlags[OptionAirStaffAssistant], 0u);
        EXPECT_EQ(Headless().calls["PlanAirMissions"], 1) << mode;  // switched off: nothing planned
    }
}

}  // namespace
