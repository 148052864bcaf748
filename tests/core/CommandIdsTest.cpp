// The named command ids against the program's menus: every item's id has one name, no two names
// share an id, and every name is carried by some menu or is one the window takes without an item.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/CommandIds.h"
#include "core/ProgramMenus.h"

namespace {

// The ids every menu item carries, with the menus that carry each.
std::map<int32_t, std::set<std::string>> MenuItemIds() {
    std::map<int32_t, std::set<std::string>> ids;
    for (int m = 0; m < ProgramMenuCount; ++m)
        for (int i = 0; i < ProgramMenus[m].count; ++i)
            if (ProgramMenus[m].items[i].id != 0) ids[ProgramMenus[m].items[i].id].insert(ProgramMenus[m].name);
    return ids;
}

TEST(CommandIdsTest, EveryMenuItemIdHasExactlyOneName) {
    std::map<int32_t, std::string> byId;
    for (const NamedCommand& c : NamedCommands) {
        const auto [it, added] = byId.emplace(c.id, c.name);
        EXPECT_TRUE(added) << c.name << " and " << it->second << " share " << c.id;
    }
    for (const auto& [id, menus] : MenuItemIds())
        EXPECT_EQ(byId.count(id), 1u) << "no name for " << id << " in " << *menus.begin();
}

TEST(CommandIdsTest, EveryNameIsAMenuItemOrOneOfTheWindowsOwnCommands) {
    const std::set<int32_t> withoutItem = {Command::OpenSavedGameFromTitle, Command::OpenPbemFileFromTitle,
                                           Command::RandomizeMap, Command::ThreeWayViewOne, Command::ThreeWayViewZero,
                                           Command::ThreeWayViewTwo};
    const auto items = MenuItemIds();
    for (const NamedCommand& c : NamedCommands)
        EXPECT_NE(items.count(c.id) == 1, withoutItem.count(c.id) == 1) << c.name << " " << c.id;
}

// A few names pinned by hand against the item they stand for.
TEST(CommandIdsTest, NamesStandForTheirItems) {
    struct Case {
        int32_t id;
        const char* menu;
        const char* text;
    };
    const Case cases[] = {
        {Command::Exit, "ENTRY_MENU", "E&xit"},
        {Command::Zoom2dTiny, "GAME_MENU", "2d &Tiny"},
        {Command::Zoom3dLarge, "GAME_MENU", "3d L&arge"},
        {Command::MaxRoundsPerBattle, "OOB_MENU", "Set Max Rounds Per Battle"},
        {Command::FormationSupplyRandomize, "OOB_MENU", "Randomize"},
        {Command::ObjectiveTrack2, "DEPLOYMENT_MENU", "Track &2"},
        {Command::PlaybackStep, "VCR_MENU", "S&tep"},
    };
    for (const Case& c : cases) {
        const ResourceMenu* menu = nullptr;
        for (int m = 0; m < ProgramMenuCount; ++m)
            if (std::string(ProgramMenus[m].name) == c.menu) menu = &ProgramMenus[m];
        ASSERT_NE(menu, nullptr) << c.menu;
        std::string text;
        for (int i = 0; i < menu->count; ++i)
            if (menu->items[i].id == c.id) text = menu->items[i].text;
        EXPECT_EQ(text, c.text) << c.id;
    }
}

}  // namespace
