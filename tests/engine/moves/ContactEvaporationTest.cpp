// A unit that loses its fight for a held hex during a move evaporates.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "engine/moves/ContactEvaporation.h"
#include "services/headless/Headless.h"
#include "state/CombatReport.h"
#include "state/Formations.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

class ContactEvaporationTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({".....", ".....", "....."});
        ClearCombatReport();
    }
};

TEST_F(ContactEvaporationTest, SmallUnitLeavesTheMapWithItsNotice) {
    GameOptionFlags[OptionDetailedCombatReports] = 1;
    uint32_t below = AddUnit("force=0 type=10 at=1,1 rifles=20 name=Stays");
    uint32_t small = AddUnit("force=0 type=10 at=1,1 rifles=2 name=Gone");
    AddUnit("force=1 type=10 at=2,1 rifles=40");
    const std::string line = std::string(FullUnitName(small).c_str()) + " evaporates.";
    UnitTable[small].EQUIPMENT[0].NUMBER = 0;  // its items were lost in the fight

    EvaporateAfterContact(small, 2, 1, 1, 1);

    EXPECT_EQ(UnitTable[small].STATUS, StatusEliminated);
    EXPECT_EQ(UnitTable[small].X, NoHex);
    uint32_t stack[StackLimit];
    ASSERT_EQ(CollectStackUnits(1, 1, stack), 1);  // the stack it stood in closes up
    EXPECT_EQ(stack[0], below);
    ASSERT_EQ(CombatReportCount, 1);
    EXPECT_EQ(std::string(CombatReportList[0].text), line);
    EXPECT_EQ(CombatReportList[0].flag, 1);
    ASSERT_EQ(Headless().messageBoxes.size(), 1u);
    EXPECT_EQ(Headless().messageBoxes[0].title, "DISASTER!");
    EXPECT_NE(Headless().messageBoxes[0].text.find("Gone|has evaporated!"), std::string::npos);
    // Both the contested hex and the hex it came from are redrawn.
    bool contested = false, former = false;
    for (const MapHex& h : Headless().redrawnHexes) {
        contested |= h.x == 2 && h.y == 1;
        former |= h.x == 1 && h.y == 1;
    }
    EXPECT_TRUE(contested);
    EXPECT_TRUE(former);
}

TEST_F(ContactEvaporationTest, ComputerSideEvaporatesWithoutABox) {
    GameOptionFlags[OptionDetailedCombatReports] = 1;
    ComputerPlayerSetting = 1;
    AddUnit("force=0 type=10 at=0,0 rifles=10");  // the current force still has a unit to select
    uint32_t u = AddUnit("force=1 type=10 at=3,1 rifles=1");
    UnitTable[u].EQUIPMENT[0].NUMBER = 0;
    EvaporateAfterContact(u, 2, 1, 3, 1);
    EXPECT_EQ(UnitTable[u].STATUS, StatusEliminated);
    EXPECT_TRUE(Headless().messageBoxes.empty());
    EXPECT_EQ(CombatReportCount, 1);  // the line is written for both forces
}

}  // namespace
