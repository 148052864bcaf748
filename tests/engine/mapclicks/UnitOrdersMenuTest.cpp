// The unit orders menu: the items for air and ground units, in the game and the deployment
// editor, with their group submenus, checks and greying; the commands; disbanding; and the stack
// commands.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "engine/mapclicks/MapClicks.h"
#include "engine/mapclicks/UnitOrdersMenu.h"
#include "services/headless/Headless.h"
#include "state/CombatReport.h"
#include "state/EquipmentTable.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/PlaybackLog.h"
#include "state/ReplacementPool.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

// An item as the test reads it: its id (0 for a submenu), and the two ids of a submenu.
struct Shown {
    int32_t id;
    bool greyed, checked;
    int32_t single, group;  // 0 without a submenu
};

// Flattens the menu in display order, with a separator as id -1. The wording and size of each
// submenu are checked here, so every test that reads a menu through Items or Ids checks them too.
std::vector<Shown> Items(const PopupMenu& menu) {
    std::vector<Shown> out;
    for (const PopupMenuItem& i : menu.items) {
        if (i.separator) {
            out.push_back({-1, false, false, 0, 0});
            continue;
        }
        Shown s{i.id, i.greyed, i.checked, 0, 0};
        if (!i.submenu.empty()) {
            EXPECT_EQ(i.submenu.size(), 2u);
            EXPECT_EQ(i.submenu[0].text, "Single unit");
            EXPECT_EQ(i.submenu[1].text, "Entire group");
            s.single = i.submenu[0].id;
            s.group = i.submenu[1].id;
        }
        out.push_back(s);
    }
    return out;
}

// An item with a submenu has id 0 itself and is listed by its single-unit id, so an expected list
// reads the same for a unit alone and for one in a group.
std::vector<int32_t> Ids(const PopupMenu& menu) {
    std::vector<int32_t> ids;
    for (const Shown& s : Items(menu)) ids.push_back(s.id != 0 ? s.id : s.single);
    return ids;
}

// Looks an item up by its own id or by the single-unit id of its submenu; a group id such as 29 is
// not found and gives null. The result points into the menu, so with a menu passed as a temporary
// it may be used only within the same expression.
const PopupMenuItem* Find(const PopupMenu& menu, int32_t id) {
    for (const PopupMenuItem& i : menu.items) {
        if (!i.separator && i.id == id) return &i;
        if (!i.submenu.empty() && i.submenu[0].id == id) return &i;
    }
    return nullptr;
}

class UnitOrdersMenuTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({"......", "......", "......", "......"});
    }
};

TEST_F(UnitOrdersMenuTest, AirUnitsGetTheMissions) {
    // The two values decide the checks below: status 4 is the mission of item 17, and emphasis 2
    // belongs to item 11, since the emphasis items count up from 9.
    const uint32_t plane = AddUnit("force=0 type=41 at=1,1 fighters=4 formation=0 status=4 emphasis=2");
    const PopupMenu menu = UnitOrdersMenuItems(plane, true);
    EXPECT_EQ(Ids(menu), (std::vector<int32_t>{17, 16, 18, 19, 9, 10, 11, 12, 13, 24, -1, 41}));
    EXPECT_TRUE(Find(menu, 17)->checked);
    EXPECT_FALSE(Find(menu, 17)->greyed);
    EXPECT_FALSE(Find(menu, 19)->checked);
    EXPECT_TRUE(Find(menu, 11)->checked);
    EXPECT_TRUE(Find(menu, 24)->greyed);  // nobody under it
    // A formation not active this turn grounds it in the game: no mission, no rest.
    Formation(0, 0)->activationState = 2;
    // The menu is a snapshot of the state at the time of the call, so it has to be built again
    // after the formation changes.
    const PopupMenu grounded = UnitOrdersMenuItems(plane, true);
    for (int32_t id : {17, 16, 18, 19}) EXPECT_TRUE(Find(grounded, id)->greyed) << id;
    // An attack helicopter flies missions and takes no ground orders.
    const uint32_t gunship = AddUnit("force=0 type=108 at=2,2 fighters=2 formation=1");
    // With false as the second argument, items 12, 13 and 24 are left out, as they are in the
    // deployment editor test below.
    EXPECT_EQ(Ids(UnitOrdersMenuItems(gunship, false)), (std::vector<int32_t>{17, 16, 18, 19, 9, 10, 11, -1, 41}));
}

TEST_F(UnitOrdersMenuTest, GroundUnitsInTheGameAloneAndInAGroup) {
    // Status 7 is what item 22 sets, which is why that item is expected to be checked.
    const uint32_t u = AddUnit("force=0 type=10 at=1,1 rifles=5 formation=0 left=10 full=10 status=7");
    const PopupMenu alone = UnitOrdersMenuItems(u, true);
    EXPECT_EQ(Ids(alone),
              (std::vector<int32_t>{40, 15, 14, 4, 5, 6, 7, 8, 1, 2, 3, 20, 22, 21, 23, 9, 10, 11, 12, 13, 24, -1, 41}));
    for (const Shown& s : Items(alone)) EXPECT_EQ(s.single, 0) << s.id << ": alone, no submenus";
    EXPECT_TRUE(Find(alone, 40)->greyed);  // not in supply
    EXPECT_TRUE(Find(alone, 8)->greyed);   // not embarked
    EXPECT_FALSE(Find(alone, 20)->greyed);
    EXPECT_TRUE(Find(alone, 22)->checked);
    // No emphasis was given in the description, so this also fixes the default of the kit: item 10
    // stands for emphasis 1.
    EXPECT_TRUE(Find(alone, 10)->checked);

    // A second unit in the hex is what turns the plain items into submenus.
    AddUnit("force=0 type=10 at=1,1 rifles=5 formation=0 left=10 full=10");
    CurrentUnit = u;
    // The other unit went on top; the menu is for u, now under it, so nothing stands under u.
    EXPECT_TRUE(Find(UnitOrdersMenuItems(u, true), 24)->greyed);
    // The later arrival is on top with u beneath it, so item 24, greyed for u, is open here.
    const uint32_t top = HexTopUnit(1, 1);
    const PopupMenu group = UnitOrdersMenuItems(top, true);
    struct Case {
        int32_t single, group;
    };
    // Each pair holds the single-unit id, unchanged from the menu of a lone unit, and the separate
    // id that gives the same order to the whole group.
    for (const Case& c : {Case{4, 29}, Case{5, 30}, Case{7, 32}, Case{8, 33}, Case{20, 28}, Case{22, 35},
                          Case{21, 34}, Case{23, 36}, Case{9, 37}, Case{10, 38}, Case{11, 39}}) {
        const PopupMenuItem* item = Find(group, c.single);
        // Stops the test here on a missing item, because the lines after it go through the
        // pointer.
        ASSERT_NE(item, nullptr) << c.single;
        EXPECT_EQ(item->id, 0) << c.single;
        EXPECT_EQ(item->submenu.at(1).id, c.group) << c.single;
    }
    EXPECT_EQ(Find(group, 6)->id, 6) << "helicopters have no group form";
    EXPECT_FALSE(Find(group, 24)->greyed);
    // Supply is read from the unit's own mark when the menu is built, so setting the bit is enough
    // to open item 40, which was greyed for the unit without it.
    UnitTable[top].CHARACTERISTICS |= CharInSupply;
    EXPECT_FALSE(Find(UnitOrdersMenuItems(top, true), 40)->greyed);
}

TEST_F(UnitOrdersMenuTest, HeldUnitsGetGreyPlainReserveItems) {
    const uint32_t u = AddUnit("force=0 type=10 at=1,1 rifles=5 formation=0 left=10 full=10");
    AddUnit("force=0 type=10 at=1,1 rifles=5 formation=0 left=10 full=10");
    const uint32_t top = HexTopUnit(1, 1);
    // The mark goes on the top unit alone; the other unit in the hex stays free, so the grey items
    // come from the unit the menu is for.
    UnitTable[top].CHARACTERISTICS |= CharFormationHold;
    const PopupMenu menu = UnitOrdersMenuItems(top, false);
    for (int32_t id : {22, 21, 23, 20}) {
        const PopupMenuItem* item = Find(menu, id);
        EXPECT_TRUE(item->greyed) << id;
    }
    // Having their own id instead of 0 means these three have lost their submenus, although two
    // units share the hex. Item 20 is checked for greying alone.
    for (int32_t id : {22, 21, 23}) EXPECT_EQ(Find(menu, id)->id, id) << id;
    // Confirms what the test rests on: the marked unit is the second one added, not u.
    EXPECT_NE(u, top);
}

TEST_F(UnitOrdersMenuTest, TheDeploymentEditorOffersPostures) {
    AppMode = ModeDeploymentEditor;
    // For a ground unit here, status 4 checks item 26, while for the plane above the same number
    // checks item 17; the meaning of the number depends on the kind of unit.
    const uint32_t u = AddUnit("force=0 type=10 at=1,1 rifles=5 formation=0 status=4");
    const PopupMenu menu = UnitOrdersMenuItems(u, false);
    EXPECT_EQ(Ids(menu), (std::vector<int32_t>{15, 14, 25, 26, 27, 22, 21, 23, 9, 10, 11, -1, 41}));
    EXPECT_TRUE(Find(menu, 26)->checked);
    EXPECT_FALSE(Find(menu, 25)->checked);
    CarryOutOrdersCommand(u, 27);
    EXPECT_EQ(UnitTable[u].STATUS, StatusFortified);
}

TEST_F(UnitOrdersMenuTest, StandardRulesShowNoMenu) {
    const uint32_t u = AddUnit("force=0 type=10 at=1,1 rifles=5 formation=0");
    StandardRules = 1;
    EXPECT_TRUE(UnitOrdersMenuItems(u, true).items.empty());
    // With no items to show, the call ends without a pop-up and without the redraw that follows a
    // menu that was shown.
    UnitOrdersMenu(u, true);
    EXPECT_TRUE(Headless().popupMenus.empty());
    EXPECT_EQ(Headless().calls["RedrawUnitBox"], 0);
}

TEST_F(UnitOrdersMenuTest, AbortStillRedrawsTheBoxAndTheHex) {
    const uint32_t u = AddUnit("force=0 type=10 at=1,1 rifles=5 formation=0");
    CurrentUnit = u;
    // Item 41 gives no order, so the redraws counted below come from the menu having been shown,
    // not from a change to the unit.
    Headless().popupMenuAnswers = {41};
    UnitOrdersMenu(u, true);
    EXPECT_EQ(Headless().popupMenus.size(), 1u);
    EXPECT_EQ(Headless().calls["RedrawUnitBox"], 1);
    ASSERT_EQ(Headless().redrawnHexes.size(), 1u);
    EXPECT_EQ(Headless().redrawnHexes[0].x, 1);
}

TEST_F(UnitOrdersMenuTest, CommandsOfTheMenu) {
    const uint32_t plane = AddUnit("force=0 type=41 at=1,1 fighters=4 formation=0");
    // Starts with one posture mark and one unrelated mark. The exact comparison in the loop then
    // shows that every mission clears the posture left by the one before and keeps CharVeteran;
    // mission 19 leaves no posture mark at all.
    UnitTable[plane].CHARACTERISTICS = CharPostureSupport | CharVeteran;
    struct Mission {
        int32_t id;
        uint32_t status, marks;
    };
    for (const Mission& m : {Mission{16, 3, CharPostureInterdiction}, Mission{17, 4, CharPostureSuperiority},
                             Mission{18, 5, CharPostureSupport}, Mission{19, 8, 0}}) {
        CarryOutOrdersCommand(plane, m.id);
        EXPECT_EQ(UnitTable[plane].STATUS, m.status) << m.id;
        EXPECT_EQ(UnitTable[plane].CHARACTERISTICS, m.marks | CharVeteran) << m.id;
    }
    const uint32_t u = AddUnit("force=0 type=10 at=2,2 rifles=5 formation=3");
    for (int32_t id : {9, 10, 11}) {
        CarryOutOrdersCommand(u, id);
        // The emphasis is the id less 9, so items 9, 10 and 11 give 0, 1 and 2.
        EXPECT_EQ(UnitTable[u].EMPHASIS, static_cast<uint32_t>(id - 9));
    }
    for (int32_t id : {21, 22, 23}) {
        CarryOutOrdersCommand(u, id);
        // The status is the id less 15: item 21 gives 6, item 22 gives 7 and item 23 gives 8.
        EXPECT_EQ(UnitTable[u].STATUS, static_cast<uint32_t>(id - 15));
    }
    // The reports go to the report screens.
    CarryOutOrdersCommand(u, 12);
    CarryOutOrdersCommand(u, 13);
    CarryOutOrdersCommand(u, 24);
    ASSERT_EQ(Headless().unitReports.size(), 1u);
    EXPECT_EQ(Headless().unitReports[0], u);
    ASSERT_EQ(Headless().formationReports.size(), 1u);
    EXPECT_EQ(Headless().formationReports[0].first, 0);
    EXPECT_EQ(Headless().formationReports[0].second, 3u);
    ASSERT_EQ(Headless().groupCompositions.size(), 1u);
    // The group report is asked for by hex, not by unit, so it is the position of u that is
    // recorded.
    EXPECT_EQ(Headless().groupCompositions[0].x, 2);
    EXPECT_EQ(Headless().groupCompositions[0].y, 2);
    // Nothing chosen, nothing done.
    const UnitRecord before = UnitTable[u];
    CarryOutOrdersCommand(u, 0);
    CarryOutOrdersCommand(u, 41);
    // Compares the whole record byte for byte, so a change to any field would show, not just to
    // status or emphasis.
    EXPECT_EQ(std::memcmp(&before, &UnitTable[u], sizeof before), 0);
}

TEST_F(UnitOrdersMenuTest, StackCommandsOrderEachUnitThatMay) {
    // The order of adding is the order of the stack: the plane ends up at the bottom and the last
    // unit on top.
    const uint32_t plane = AddUnit("force=0 type=41 at=2,2 fighters=2 formation=0");
    const uint32_t held = AddUnit("force=0 type=10 at=2,2 rifles=5 formation=0 chars=800");
    const uint32_t tired = AddUnit("force=0 type=10 at=2,2 rifles=5 formation=0 left=0");
    const uint32_t top = AddUnit("force=0 type=10 at=2,2 rifles=5 formation=0 left=10");
    // A common starting status makes each later change, or the lack of one, the work of the stack
    // commands.
    for (uint32_t u : {plane, held, tired, top}) UnitTable[u].STATUS = StatusMobile;
    // Ordered through the unit at the bottom: the walk starts from the hex's top.
    SetStackTacticalReserve(plane);
    EXPECT_EQ(UnitTable[top].STATUS, StatusTacticalReserve);
    // A reserve order asks for no movement: this unit has left=0 and still takes it, though the
    // order to dig in passes it over further down.
    EXPECT_EQ(UnitTable[tired].STATUS, StatusTacticalReserve);
    EXPECT_EQ(UnitTable[held].STATUS, StatusMobile);
    EXPECT_EQ(UnitTable[plane].STATUS, StatusMobile);
    SetStackLocalReserve(top);
    EXPECT_EQ(UnitTable[top].STATUS, StatusLocalReserve);
    SetStackMobile(top);
    EXPECT_EQ(UnitTable[tired].STATUS, StatusMobile);
    CarryOutOrdersCommand(top, 28);  // dig in the group: only the unit with movement left
    EXPECT_EQ(UnitTable[top].STATUS, StatusDefending);
    EXPECT_EQ(UnitTable[tired].STATUS, StatusMobile);
    // Emphasis has none of the limits of the posture orders: the plane, the held unit and the
    // tired one all take the 2 of item 11, whose group form this is.
    CarryOutOrdersCommand(top, 39);
    for (uint32_t u : {plane, held, tired, top}) EXPECT_EQ(UnitTable[u].EMPHASIS, 2u) << u;
    // A unit off the map orders nothing.
    const uint32_t away = AddUnit("force=0 type=10 rifles=5 formation=0");
    SetStackMobile(away);
    EXPECT_EQ(UnitTable[top].STATUS, StatusDefending);
}

TEST_F(UnitOrdersMenuTest, DisbandingSendsTheItemsHome) {
    GameTypeLetter = 'y';  // a recorded game: the removal goes to the playback log
    // Stands in a hex of its own so that there is a unit elsewhere for the selection to move to.
    const uint32_t first = AddUnit("force=0 type=10 at=4,3 rifles=3 formation=0");
    const uint32_t under = AddUnit("force=0 type=10 at=1,1 rifles=5 formation=0");
    const uint32_t u = AddUnit("force=0 type=10 at=1,1 rifles=12/20 trucks=4 formation=0 name=Old_Guard");
    CurrentUnit = u;
    ClearCombatReport();
    Headless().messageBoxAnswers = {2};  // "No"
    DisbandUnit(u);
    // After "No" the unit is still in its hex; the same call with answer 1 takes it away below.
    EXPECT_EQ(UnitTable[u].X, 1);
    ASSERT_EQ(Headless().messageBoxes.size(), 1u);
    EXPECT_EQ(Headless().messageBoxes[0].title, "DISBAND UNIT");
    EXPECT_EQ(Headless().messageBoxes[0].labels[0], "Yes");
    EXPECT_EQ(Headless().messageBoxes[0].labels[1], "No");

    // Taken before the disbanding, so the check below measures what was added and does not depend
    // on what the pool held.
    const uint32_t pool = ReplacementPool[KitRifles].available;
    Headless().messageBoxAnswers = {1};
    // The count before the call is also the index of the event that the call adds.
    const uint32_t events = PlaybackEventCount;
    DisbandUnit(u);
    EXPECT_EQ(UnitTable[u].STATUS, StatusEliminated);
    EXPECT_EQ(UnitTable[u].X, NoHex);
    EXPECT_EQ(UnitTable[u].EQUIPMENT[0].NUMBER, 0u);
    // What returns is the number on hand: with 12/20 the pool grows by 12, not by 20.
    EXPECT_EQ(ReplacementPool[KitRifles].available, pool + 12);
    EXPECT_EQ(ReplacementPool[KitTrucks].available, 4u);
    ASSERT_EQ(PlaybackEventCount, events + 1);
    const PlaybackEventRecord& e = PlaybackEvents[events];
    EXPECT_EQ(e.Type, PlaybackRemoval);
    EXPECT_EQ(e.Unit, u);
    EXPECT_EQ(e.SoundClass, 99);
    // The second unit of the event is the one left on top of the hex once u is gone.
    EXPECT_EQ(e.Unit2, under);
    ASSERT_EQ(CombatReportCount, 1);
    EXPECT_NE(std::string(CombatReportList[0].text).find("evaporates"), std::string::npos);
    EXPECT_EQ(HexTopUnit(1, 1), under);
    // The unit that shared the hex with u is not the one picked.
    EXPECT_EQ(CurrentUnit, first) << "the selection moves on to the next unit on the map";

    // Without items: taken off, no event, no line.
    const uint32_t empty = AddUnit("force=0 type=10 at=2,2 rifles=0/5 formation=0");
    // With rifles=0/5 there is nothing to send back, so the event and report counts stay where the
    // earlier disbanding left them.
    Headless().messageBoxAnswers = {1};
    DisbandUnit(empty);
    EXPECT_EQ(UnitTable[empty].X, NoHex);
    EXPECT_EQ(PlaybackEventCount, events + 1);
    EXPECT_EQ(CombatReportCount, 1);
}

}  // namespace
