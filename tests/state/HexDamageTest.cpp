// The hex records of bridge damage, bridge and rail repair and ruins, the combat report list and
// frozen water under scripted weather.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/NewsLines.h"
#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "services/headless/Headless.h"
#include "state/CombatReport.h"
#include "state/Environment.h"
#include "state/HexDamage.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/PlaceNames.h"
#include "state/ScenarioValues.h"
#include "tests/kit/GameKit.h"

namespace {

class HexDamageTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ClearCombatReport();
        ClearNewsItems();
    }
};

// Each change of a record answers whether the hex changed, which the caller repaints and tells;
// the record alone draws and plays nothing.
TEST_F(HexDamageTest, EachRecordChangeSaysWhetherTheHexChanged) {
    // Row 0: a road on dry land, broken rail over a river, broken rail on dry land, a road bridge.
    LoadMapArt({"=%%=", "uU.."});
    AddLayer(1, 0, LayerRiver);
    AddLayer(3, 0, LayerRiver);
    struct Case {
        const char* what;
        bool (*change)(int32_t, int32_t);
        int32_t x, y;
        bool changed;
    };
    const Case cases[] = {
        {"a bridge blown", DestroyBridge, 3, 0, true},
        {"a bridge already down, blown again", DestroyBridge, 3, 0, true},
        {"a road on dry land", DestroyBridge, 0, 0, false},
        {"the bridge mended", ClearBridgeDamage, 3, 0, true},
        {"no way over water", ClearBridgeDamage, 0, 0, false},
        {"broken rail over the river", RestoreBrokenRail, 1, 0, true},
        {"the rail mended already", RestoreBrokenRail, 1, 0, false},
        {"off the map", RestoreBrokenRail, 9, 9, false},
        {"urban", RuinUrbanHex, 0, 1, true},
        {"dense urban", RuinUrbanHex, 1, 1, true},
        {"ruins", RuinUrbanHex, 0, 1, false},
        {"open ground", RuinUrbanHex, 2, 1, false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.change(c.x, c.y), c.changed) << c.what;
    EXPECT_TRUE(HexHasBridge(3, 0, 0));
    EXPECT_TRUE(HexHasRail(1, 0));
    EXPECT_EQ(Hex(1, 1).TerrainLayers[LayerDenseUrbanRuin], LayerWholeHex);
    EXPECT_TRUE(Headless().redrawnHexes.empty());
    EXPECT_TRUE(Headless().sounds.empty());
    EXPECT_EQ(CombatReportCount, 0);
}

TEST_F(HexDamageTest, CombatReportKeepsTheLast200ShortLines) {
    char line[32];
    for (int i = 1; i <= 201; ++i) {
        std::snprintf(line, sizeof line, " line %d", i);
        AddCombatReportLine(line, static_cast<uint8_t>(i & 1));
    }
    ASSERT_EQ(CombatReportCount, CombatReportMax);
    EXPECT_STREQ(CombatReportList[0].text, "line 2");  // the first line was pushed out
    EXPECT_STREQ(CombatReportList[198].text, "line 200");
    EXPECT_STREQ(CombatReportList[199].text, "line 201");  // without its leading blank
    EXPECT_EQ(CombatReportList[199].flag, 1);
    EXPECT_EQ(CombatReportList[0].flag, 0);

    ClearCombatReport();
    AddCombatReportLine(std::string(100, 'x').c_str(), 0);
    EXPECT_EQ(std::string(CombatReportList[0].text), std::string(71, 'x') + "...");
    CombatReportCount = -3;  // a damaged count never becomes an index
    AddCombatReportLine("after", 0);
    EXPECT_EQ(CombatReportCount, CombatReportMax);
    EXPECT_STREQ(CombatReportList[199].text, "after");
}

// Game mode: the zone of a row is ragged by a draw of 0..6, so each frozen test whose layer
// matches draws once. Zone 0 (rows 0..1) freezes hard, zone 1 (rows 2..) is temperate.
TEST_F(HexDamageTest, FrozenWaterFollowsTheScriptedWeather) {
    LoadMapArt({"....", "w~S.", "....", "w~S.", "...."});
    GameOptionFlags[OptionWeather] = 1;
    Environment.zoneBoundary1 = 2;
    ZoneWeather[0].temperature = 0;
    ZoneWeather[1].temperature = 5;
    // Every row of 0..4 lies within three rows of the edge at 2: the turn decides each (one draw a
    // row), and the questions read that without a draw.
    {
        ScriptedDice dice{3, 3, 3, 3, 3};  // no row shifted
        DecideWeatherZoneEdges();
    }
    {
        ScriptedDice none{};
        EXPECT_TRUE(IsHexFrozenCrossable(0, 1));  // shallow water below 2
        EXPECT_TRUE(IsHexFrozenGround(1, 1));     // river below 2
        EXPECT_TRUE(IsHexFrozenCrossable(2, 1));  // super river at 0
        EXPECT_FALSE(IsHexFrozenCrossable(0, 3)); // row 3: zone 1, temperate
        EXPECT_EQ(none.Ranges(), "");
    }
    {
        ScriptedDice dice{3, 6, 3, 0, 3};  // row 1 falls on row 4 (zone 1), row 3 on row 0 (zone 0)
        DecideWeatherZoneEdges();
    }
    {
        ScriptedDice none{};
        for (int ask = 0; ask < 2; ++ask) {
            EXPECT_FALSE(IsHexFrozenCrossable(0, 1));  // 1 + 6 - 3 = row 4, temperate
            EXPECT_FALSE(IsHexFrozenGround(1, 1));
            EXPECT_FALSE(IsHexFrozenCrossable(2, 1));
            EXPECT_TRUE(IsHexFrozenCrossable(0, 3));  // 3 + 0 - 3 = row 0: frozen
            EXPECT_FALSE(IsHexFrozenGround(3, 3));
            EXPECT_FALSE(IsHexFrozenCrossable(3, 3));
            EXPECT_FALSE(IsHexFrozenCrossable(1, 3));  // a river is frozen ground, not a crossing
            EXPECT_TRUE(IsHexFrozenGround(1, 3));
        }
        EXPECT_EQ(none.Ranges(), "");
    }
    ZoneWeather[0].temperature = 1;  // cold: shallow water and rivers hold, super rivers do not
    {
        ScriptedDice none{};
        EXPECT_TRUE(IsHexFrozenCrossable(0, 3));
        EXPECT_TRUE(IsHexFrozenGround(1, 3));
        EXPECT_FALSE(IsHexFrozenCrossable(2, 3));
    }
    // Without weather in force nothing freezes and nothing is drawn.
    StandardRules = 1;
    ScriptedDice none{};
    EXPECT_FALSE(IsHexFrozenCrossable(0, 1));
    EXPECT_FALSE(IsHexFrozenGround(1, 1));
    EXPECT_EQ(none.Ranges(), "");
}

}  // namespace
