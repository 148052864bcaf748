// The inventory screen's counts, its "Turns" column, the editors' entries and the default
// replacement levels with scripted dice; the pool's loss word is never written.
#include "engine/turn/Inventory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "core/ProgramState.h"
#include "core/Random.h"
#include "services/headless/Headless.h"
#include "state/Calendar.h"
#include "state/ReplacementPool.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

class InventoryTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({"....", "...."});
        counts = std::make_unique<InventoryCounts>();
    }
    static ReplacementPoolEntry& Pool(int force, uint32_t item) { return ReplacementPool[force * EquipmentCount + item]; }
    std::unique_ptr<InventoryCounts> counts;
};

TEST_F(InventoryTest, CountsAndRows) {
    AddUnit("force=0 type=10 rifles=5/8 trucks=2 at=0,0");
    AddUnit("force=0 type=10 rifles=3 tanks=0/4");  // off the map
    const uint32_t divided = AddUnit("force=0 type=10 mortars=2/5 at=1,0");
    UnitTable[divided].STATUS = StatusDivided;
    AddUnit("force=1 type=10 rifles=7/9 at=2,0");
    for (ReplacementPoolEntry& e : ReplacementPool) e.losses = 77;  // the replacement rules' losses

    CurrentForce = 0;
    ComputeRequiredEquipment(*counts);
    EXPECT_EQ(counts->onMap[0][KitRifles], 5);      // the game's "Assigned": on the map
    EXPECT_EQ(counts->onMap[0][KitMortars], 2);
    EXPECT_EQ(counts->assigned[0][KitRifles], 8);   // the editors' "Assigned": every unit
    EXPECT_EQ(counts->assigned[1][KitRifles], 7);
    EXPECT_EQ(counts->lacking[0][KitRifles], 3);    // "Lost": 8 - 5, and 0 of the full unit
    EXPECT_EQ(counts->lacking[0][KitTanks], 4);
    EXPECT_EQ(counts->lacking[0][KitMortars], 0);   // a divided unit's lack is its parts'
    EXPECT_EQ(counts->lacking[1][KitRifles], 2);
    ASSERT_EQ(counts->rowCount, 3);
    EXPECT_EQ(counts->rows[0], static_cast<uint32_t>(KitRifles));
    EXPECT_EQ(counts->rows[1], static_cast<uint32_t>(KitTrucks));
    EXPECT_EQ(counts->rows[2], static_cast<uint32_t>(KitTanks));
    EXPECT_EQ(counts->rows[3], NoEquipment);
    EXPECT_EQ(counts->scrollLimit, 0);
    EXPECT_EQ(InventoryCount(*counts, 0, KitRifles), 3);
    AppMode = ModeScenarioEditor;
    ComputeRequiredEquipment(*counts);
    EXPECT_EQ(InventoryCount(*counts, 0, KitRifles), 8);
    EXPECT_EQ(InventoryCount(*counts, 1, KitRifles), 7);
    EXPECT_EQ(InventoryCount(*counts, 2, KitRifles), 0);
    for (const ReplacementPoolEntry& e : ReplacementPool) ASSERT_EQ(e.losses, 77u);
}

TEST_F(InventoryTest, TurnsColumn) {
    Calendar.lastTurn = 11;
    const struct {
        uint32_t rate, begin, end;
        const char* text;
    } cases[] = {
        {2, 4, 9, "5-10"},  {2, 4, 20, "5+"},  {2, 4, 4, "5"},   {2, 12, 20, "--"},  // begins after the end
        {0, 4, 9, "--"},    {2, 11, 11, "12"}, {2, 9, 4, "--"},  // the entry ends before it begins
        {2, 0, 999, "1+"},  {2, 4, 11, "5-12"},
    };
    for (const auto& c : cases) {
        Pool(1, KitTanks) = {3, c.rate, c.begin, c.end, 0};
        EXPECT_EQ(InventoryTurnsText(1, KitTanks), c.text) << c.rate << " " << c.begin << " " << c.end;
    }
    EXPECT_EQ(InventoryTurnsText(2, KitTanks), "--");
}

TEST_F(InventoryTest, EditorEntriesTypedFromOneAndNeverNegative) {
    AppMode = ModeScenarioEditor;
    Pool(0, KitTrucks) = {10, 4, 2, 6, 0};
    Headless().numberAnswers = {1, 0, 3, 9};
    AskInventoryEntry(0, KitTrucks, 2);  // begin typed 1: turn 0
    AskInventoryEntry(0, KitTrucks, 3);  // end typed 0: held to 1, turn 0, never -1
    AskInventoryEntry(0, KitTrucks, 1);
    AskInventoryEntry(0, KitTrucks, 0);
    EXPECT_EQ(Pool(0, KitTrucks).firstTurn, 0u);
    EXPECT_EQ(Pool(0, KitTrucks).lastTurn, 0u);
    EXPECT_EQ(Pool(0, KitTrucks).rate, 3u);
    EXPECT_EQ(Pool(0, KitTrucks).available, 9u);
    Headless().numberAnswers = {-5, -5};
    AskInventoryEntry(0, KitTrucks, 0);
    AskInventoryEntry(0, KitTrucks, 1);
    EXPECT_EQ(Pool(0, KitTrucks).available, 0u);
    EXPECT_EQ(Pool(0, KitTrucks).rate, 0u);
    // Accepting what is shown keeps a turn as it is.
    Pool(0, KitTrucks).lastTurn = 999;
    AskInventoryEntry(0, KitTrucks, 3);
    EXPECT_EQ(Pool(0, KitTrucks).lastTurn, 999u);
    ASSERT_EQ(Headless().entryPrompts.size(), 7u);
    EXPECT_EQ(Headless().entryPrompts[0], "Please enter a start turn for the replacement.");
    EXPECT_EQ(Headless().entryPrompts[3], "Please enter the number of \"on hand\" systems.");
    AskInventoryEntry(0, KitCategory, 0);  // a category row has no entry
    AskInventoryEntry(0, KitTrucks, 4);
    EXPECT_EQ(Headless().entryPrompts.size(), 7u);
}

TEST_F(InventoryTest, DecliningChangesNothing) {
    AppMode = ModeScenarioEditor;
    AddUnit("force=0 type=10 rifles=99 at=0,0");
    Pool(0, KitRifles) = {1, 2, 3, 4, 5};
    static ReplacementPoolEntry before[2 * EquipmentCount];
    std::memcpy(before, ReplacementPool, sizeof before);
    const uint32_t dice = RandomState;
    Headless().messageBoxAnswers = {2};
    EXPECT_FALSE(PromptDefaultReplacementLevel(1, *counts));
    EXPECT_EQ(std::memcmp(before, ReplacementPool, sizeof before), 0);
    EXPECT_EQ(RandomState, dice);
    ASSERT_EQ(Headless().messageBoxes.size(), 1u);
    EXPECT_EQ(Headless().messageBoxes[0].title, "REPLACEMENTS");
    EXPECT_EQ(Headless().messageBoxes[0].text, "Set replacements| at 1%| level?");
}

TEST_F(InventoryTest, DefaultLevelsRoundTheFractionByChance) {
    AppMode = ModeScenarioEditor;
    const struct {
        int32_t items, n, roundDie, onHandDie;
        uint32_t rate;
    } cases[] = {
        {99, 1, 98, 1, 1},   // 0.99: a die below 99 adds one (98 in 100)
        {99, 1, 99, 0, 0},
        {50, 2, 1, 1, 1},    // 1.00: nothing to round, never 2
        {50, 2, 99, 0, 1},
        {250, 2, 99, 5, 5},  // 5.00
        {130, 1, 29, 2, 2},  // 1.30: a die of 29 rounds up, 30 does not
        {130, 1, 30, 1, 1},
    };
    for (const auto& c : cases) {
        ResetGameState();
        LoadMapArt({"....", "...."});
        AppMode = ModeScenarioEditor;
        AddUnit("force=0 type=10 at=0,0 rifles=" + std::to_string(c.items));
        Pool(0, KitRifles) = {0, 0, 3, 8, 61};
        InstallHeadlessServices();
        Headless().messageBoxAnswers = {1};
        {
            // Force 0's entries in id order: the category row (its share of 0 rounds nothing and
            // its on-hand range 0..0 needs no die), then rifles.
            ScriptedDice dice{50, c.roundDie};
            std::string order = "1..100 1..100";
            if (c.rate > 0) {
                dice.Add({c.onHandDie});
                order += " 0.." + std::to_string(c.rate);
            }
            ASSERT_TRUE(PromptDefaultReplacementLevel(c.n, *counts));
            EXPECT_EQ(dice.Ranges().substr(0, order.size()), order);
        }
        EXPECT_EQ(Pool(0, KitRifles).rate, c.rate) << c.items << " x " << c.n << " die " << c.roundDie;
        EXPECT_EQ(Pool(0, KitRifles).available, static_cast<uint32_t>(c.onHandDie));
        EXPECT_EQ(Pool(0, KitRifles).firstTurn, 3u);  // the turns are kept
        EXPECT_EQ(Pool(0, KitRifles).lastTurn, 8u);
        EXPECT_EQ(Pool(0, KitRifles).losses, 61u);
        EXPECT_EQ(Pool(1, KitRifles).rate, 0u);
    }
}

TEST_F(InventoryTest, TheGamesHelpRowOverAnEntry) {
    Calendar.currentTurn = 3;
    Calendar.lastTurn = 20;
    Pool(0, KitTanks) = {0, 2, 5, 9, 0};
    const std::string name = EquipmentName(KitTanks);
    const std::string begins = InventoryRowHelpText(0, KitTanks);
    EXPECT_EQ(begins.rfind(name + " - Begins " + FormatTurnDate(Calendar, 5, false).c_str(), 0), 0u) << begins;
    EXPECT_EQ(begins.back(), '.');
    Calendar.currentTurn = 5;  // under way: its last turn
    EXPECT_EQ(InventoryRowHelpText(0, KitTanks), name + " - Ends " + FormatTurnDate(Calendar, 9, false).c_str() + ".");
    Pool(0, KitTanks).lastTurn = 999;  // no end: the scenario's last turn
    EXPECT_EQ(InventoryRowHelpText(0, KitTanks), name + " - Ends " + FormatTurnDate(Calendar, 20, false).c_str() + ".");
    EXPECT_EQ(InventoryRowHelpText(0, KitCategory), "");
    EXPECT_EQ(InventoryRowHelpText(2, KitTanks), "");
}

}  // namespace
