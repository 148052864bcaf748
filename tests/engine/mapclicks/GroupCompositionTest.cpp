// The group composition screen's rules: the hex its keys open it on, clicks on own and enemy
// stacks, and the help rows by sight.
#include "engine/mapclicks/GroupComposition.h"

#include <gtest/gtest.h>

#include <string>

#include "core/SettingsFile.h"
#include "services/headless/Headless.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

class GroupCompositionTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({".....", ".....", "....."});
        GameOptionFlags[OptionFogOfWar] = 1;
        CurrentForce = 0;
        own = AddUnit("force=0 type=10 at=1,1 rifles=10 formation=0");
        second = AddUnit("force=0 type=10 at=1,1 rifles=10 formation=0");
        enemy = AddUnit("force=1 type=10 at=3,1 rifles=10 formation=0");
        CurrentUnit = second;
        Hex(1, 1).SideBits |= 0x05;  // force 0 sees its own hex, not the enemy's
    }
    uint32_t own = 0, second = 0, enemy = 0;
};

TEST_F(GroupCompositionTest, TheHexItOpensOn) {
    int32_t x = -1, y = -1;
    EXPECT_TRUE(GroupCompositionHex(1, 1, x, y));
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 1);
    // The enemy's hex is not known: the current unit's hex instead; an empty hex likewise.
    EXPECT_TRUE(GroupCompositionHex(3, 1, x, y));
    EXPECT_EQ(x, 1);
    EXPECT_TRUE(GroupCompositionHex(4, 2, x, y));
    EXPECT_EQ(x, 1);
    Hex(3, 1).SideBits |= 0x04;  // observed before
    EXPECT_TRUE(GroupCompositionHex(3, 1, x, y));
    EXPECT_EQ(x, 3);
    CurrentUnit = NoUnit;
    EXPECT_FALSE(GroupCompositionHex(4, 2, x, y));
}

TEST_F(GroupCompositionTest, ClicksActOnTheOwnStackOnly) {
    EXPECT_TRUE(ClickGroupUnit(1, 1, own, false));
    EXPECT_EQ(CurrentUnit, own);
    EXPECT_TRUE(ClickGroupUnit(1, 1, second, true));
    EXPECT_EQ(Headless().popupMenus.size(), 1u);  // the unit's orders menu
    EXPECT_FALSE(ClickGroupUnit(3, 1, enemy, false));
    EXPECT_FALSE(ClickGroupUnit(3, 1, enemy, true));
    EXPECT_EQ(CurrentUnit, own);
    EXPECT_EQ(Headless().popupMenus.size(), 1u);
}

TEST_F(GroupCompositionTest, HelpRowsBySight) {
    EXPECT_EQ(GroupUnitDescription(1, 1, own), std::string(FullUnitName(own).c_str()));
    EXPECT_STREQ(GroupUnitAction(1, 1), "Left click to make this the current unit. Right click for options.");
    EXPECT_EQ(GroupUnitDescription(3, 1, enemy), std::string(TypeNameOfUnit(enemy).c_str()));
    EXPECT_STREQ(GroupUnitAction(3, 1), "");
    Hex(3, 1).SideBits |= 0x01;
    EXPECT_EQ(GroupUnitDescription(3, 1, enemy), std::string(FullUnitName(enemy).c_str()));
}

}  // namespace
