// The unit status, location, strength and capabilities texts.
#include "engine/actions/UnitStatusTexts.h"

#include <gtest/gtest.h>

#include <string>

#include "core/ProgramState.h"
#include "tests/kit/GameKit.h"
#include "state/Calendar.h"
#include "state/EventTable.h"
#include "state/UnitTable.h"

namespace {

// Sets a unit's status, entry or destination directly in UnitTable and compares the sentences
// built from them. The same status code can read as a posture or as a mission, depending on which
// missions the unit flies, and the name, action and description texts must agree on that. Entry
// texts also draw on Calendar, EventTable and AppMode, so those are changed step by step and the
// text is asked for again.
class UnitStatusTextsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({".....", ".....", "....."});
    }
};

TEST_F(UnitStatusTextsTest, StatusNamesOfGroundUnits) {
    const uint32_t u = AddUnit("type=10 size=3 at=1,1 rifles=30");
    // Several codes share a text: 17, 21 and 26 all read "Embarked". Codes 19, 20 and 30 have no
    // name and give an empty text. The entry and attack codes are left to other checks, as their
    // texts carry numbers.
    const struct {
        uint32_t status;
        const char* text;
    } cases[] = {
        {0, "Not Deployed"},   {3, "Defending"},  {4, "Entrenched"}, {5, "Fortified"},   {6, "Tactical Reserve"},
        {7, "Local Reserve"},  {8, "Mobile"},     {9, "Moving"},     {12, "Retreated"},  {13, "Routed"},
        {14, "Advanced"},      {15, "Withdrawn"}, {16, "Exited"},    {17, "Embarked"},   {18, "Eliminated"},
        {19, ""},              {20, ""},          {21, "Embarked"},  {24, "Divided"},    {26, "Embarked"},
        {29, "Reorganizing"},  {30, ""},
    };
    for (const auto& c : cases) {
        UnitTable[u].STATUS = c.status;
        EXPECT_STREQ(UnitStatusText(u).c_str(), c.text) << "status " << c.status;
    }
    // Attack names end with the destination, so one is set before the second table is run.
    UnitTable[u].GOINGTOX = 4;
    UnitTable[u].GOINGTOY = 2;
    const struct {
        uint32_t status;
        const char* text;
    } targets[] = {{10, "Attack:4,2"}, {11, "L Attack:4,2"}, {25, "Nuke:4,2"}, {27, "BrdgAtk:4,2"}, {28, "ArfdAtk:4,2"}};
    for (const auto& c : targets) {
        UnitTable[u].STATUS = c.status;
        EXPECT_STREQ(UnitStatusText(u).c_str(), c.text) << "status " << c.status;
    }
    // NoUnit gives an empty text, the same as a status without a name.
    EXPECT_STREQ(UnitStatusText(NoUnit).c_str(), "");
}

TEST_F(UnitStatusTextsTest, ReinforcementEntryTexts) {
    // Turns are stored from 0, so 11 is the twelfth and last turn.
    Calendar.lastTurn = 11;
    const uint32_t u = AddUnit("type=10 size=3 rifles=30 status=1");
    UnitTable[u].ENTRY = 12;  // one turn after the last: shown 1-based and questioned
    EXPECT_STREQ(UnitStatusText(u).c_str(), "Turn: 13?");
    EXPECT_STREQ(UnitStatusDescription(u).c_str(), "Caution: Unit entry turn is beyond scenario end. (see calendar).");
    // The last turn itself is still valid: 11 is shown as 12 and the question mark is gone.
    UnitTable[u].ENTRY = 11;
    EXPECT_STREQ(UnitStatusText(u).c_str(), "Turn: 12");
    // Only the start is compared, since what follows the turn number is not this test's concern.
    EXPECT_EQ(std::string(UnitStatusDescription(u).c_str()).rfind("Entry turn [12]: ", 0), 0u);

    UnitTable[u].STATUS = StatusArrivesOnEvent;
    // The event number is stored from 0 as well, so 4 names event 5.
    UnitTable[u].ENTRY = 4;
    EXPECT_STREQ(UnitStatusText(u).c_str(), "Event: ?");  // the game never tells the event
    // The mode alone changes the text: the editor shows the number that play keeps hidden.
    AppMode = ModeScenarioEditor;
    EXPECT_STREQ(UnitStatusText(u).c_str(), "Event: 5?");  // event 5 is not in use
    EXPECT_STREQ(UnitStatusDescription(u).c_str(), "Caution: Unit entry event is not defined (see event editor).");
    // Slot 4 is event 5. Once it has a trigger and an effect, the question mark goes and the
    // description quotes its news.
    EventTable[4].TRIGGER = 3;
    EventTable[4].EFFECT = 10;
    std::snprintf(EventTable[4].NEWS, sizeof EventTable[4].NEWS, "%s", "The guards arrive.");
    EXPECT_STREQ(UnitStatusText(u).c_str(), "Event: 5");
    EXPECT_STREQ(UnitStatusDescription(u).c_str(), "Entry event [5]: The guards arrive.");
    EXPECT_STREQ(UnitStatusActionText(u), "Click here to change the unit entry parameters.");
}

TEST_F(UnitStatusTextsTest, AirUnitsReadTheirMissions) {
    const uint32_t plane = AddUnit("type=41 at=2,2 fighters=4");
    const uint32_t ground = AddUnit("type=10 size=3 at=1,1 rifles=30");
    ASSERT_TRUE(UnitFliesAnyMission(plane));
    ASSERT_FALSE(UnitFliesAnyMission(ground));
    // Both units get the same code, so the differences below come only from whether a unit flies
    // missions.
    UnitTable[plane].STATUS = UnitTable[ground].STATUS = StatusMobile;
    EXPECT_STREQ(UnitStatusText(plane).c_str(), "Rest");
    EXPECT_STREQ(UnitStatusText(ground).c_str(), "Mobile");
    EXPECT_STREQ(UnitStatusActionText(plane), "Click here to change unit mission.");
    EXPECT_STREQ(UnitStatusActionText(ground), "Click here to change unit fortification/reserve status.");
    EXPECT_STREQ(UnitStatusDescription(plane).c_str(), "The unit is resting.");
    EXPECT_STREQ(UnitStatusDescription(ground).c_str(), "The unit is in mobile status.");
    // The entrenched code doubles as air superiority for a unit that flies that mission.
    UnitTable[plane].STATUS = StatusEntrenched;
    EXPECT_STREQ(UnitStatusText(plane).c_str(), "Air Superiority");
    EXPECT_STREQ(UnitStatusDescription(plane).c_str(), "The unit has an air superiority mission.");
    // Equal positions mean that the first comma in the line is the one that opens the range, so
    // the range follows the first figure directly.
    EXPECT_EQ(std::string(UnitStrengthLine(plane).c_str()).find(",Range "), std::string(UnitStrengthLine(plane).c_str()).find(','));
}

TEST_F(UnitStatusTextsTest, MissionTextsFollowTheMissionItsCodeNames) {
    const uint32_t interceptor = AddUnit("type=41 at=2,2 flak=4");   // air superiority only
    const uint32_t striker = AddUnit("type=43 at=2,2 mortars=4");    // interdiction only
    ASSERT_TRUE(UnitFliesAnyMission(interceptor));
    ASSERT_TRUE(UnitFliesAnyMission(striker));
    // Each unit must lack the other's mission, or the rows that expect a ground text would prove
    // nothing.
    ASSERT_FALSE(UnitFliesInterdiction(interceptor));
    ASSERT_FALSE(UnitFliesAirSuperiority(striker));
    // Code 3 stands for interdiction, 4 for air superiority and 5 for combat support. Flying some
    // mission is not enough: the interceptor with code 3 still reads "Defending", because
    // interdiction is not among its missions. Combat support goes to the striker and not to the
    // interceptor.
    const struct {
        uint32_t unit, status;
        const char* name;
        const char* action;
        const char* description;
    } cases[] = {
        {interceptor, 3, "Defending", "Click here to change unit fortification/reserve status.",
         "The unit is in a defensive position."},
        {interceptor, 4, "Air Superiority", "Click here to change unit mission.", "The unit has an air superiority mission."},
        {interceptor, 5, "Fortified", "Click here to change unit fortification/reserve status.",
         "The unit is in a fortified position."},
        {striker, 3, "Interdiction", "Click here to change unit mission.", "The unit has an interdiction mission."},
        {striker, 4, "Entrenched", "Click here to change unit fortification/reserve status.",
         "The unit is in an entrenched position."},
        {striker, 5, "Combat Support", "Click here to change unit mission.", "The unit has a combat support mission."},
    };
    for (const auto& c : cases) {
        UnitTable[c.unit].STATUS = c.status;
        EXPECT_STREQ(UnitStatusText(c.unit).c_str(), c.name) << c.unit << " " << c.status;
        // The action text switches between mission and fortification on the same test as the name,
        // so a unit never shows a mission name with a posture hint.
        EXPECT_STREQ(UnitStatusActionText(c.unit), c.action) << c.unit << " " << c.status;
        EXPECT_STREQ(UnitStatusDescription(c.unit).c_str(), c.description) << c.unit << " " << c.status;
    }
}

TEST_F(UnitStatusTextsTest, LocationTexts) {
    const uint32_t u = AddUnit("type=10 size=3 at=3,1 rifles=30");
    EXPECT_STREQ(UnitLocationText(u).c_str(), "Location 3,1");
    // The unit keeps its coordinates 3,1, but the status takes precedence over them.
    UnitTable[u].STATUS = StatusWithdrawn;
    EXPECT_STREQ(UnitLocationText(u).c_str(), "Off map");
    UnitTable[u].STATUS = StatusNotDeployed;
    EXPECT_STREQ(UnitLocationText(u).c_str(), "[Please deploy]");
    UnitTable[u].STATUS = StatusArrivesOnTurn;
    // A reinforcement has no hex yet, so its entry point is kept in the destination fields.
    UnitTable[u].GOINGTOX = 2;
    UnitTable[u].GOINGTOY = 0;
    EXPECT_STREQ(UnitLocationText(u).c_str(), "Enters: 2,0");
    AppMode = ModeDeploymentEditor;
    // The map is five wide, so x may run from 0 to 4 and 40 is outside it.
    UnitTable[u].GOINGTOX = 40;  // off this small map: the editors question it
    EXPECT_STREQ(UnitLocationText(u).c_str(), "Enters: 40,0?");
    // Without equipment there is no location text at all, not even "Off map".
    EXPECT_STREQ(UnitLocationText(AddUnit("type=10 size=3")).c_str(), "");  // no equipment
}

TEST_F(UnitStatusTextsTest, StrengthAndCapabilities) {
    const uint32_t u = AddUnit("type=10 size=3 at=1,1 rifles=30 left=7 full=12");
    const std::string line = UnitStrengthLine(u).c_str();
    // Only the fixed wording is checked, so the strength figures may change with the equipment
    // data.
    EXPECT_EQ(line.rfind("Strength ", 0), 0u);
    EXPECT_NE(line.find(",Move "), std::string::npos);
    const std::string caps = UnitCapabilitiesText(u).c_str();
    // The two numbers are movement left and the full allowance, the 7 and 12 given to AddUnit.
    EXPECT_NE(caps.find(", movement:7/12."), std::string::npos) << caps;
    EXPECT_EQ(caps.rfind("Capabilities - attack:", 0), 0u);
    // Unlike the status text, this one is never empty for NoUnit: the whole sentence appears with
    // zeros.
    EXPECT_STREQ(UnitCapabilitiesText(NoUnit).c_str(), "Capabilities - attack:0, defend:0, movement:0/0.");
}

}  // namespace
