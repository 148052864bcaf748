// What the path finders count as changed since a mark, found by comparing the tables with the
// copy of the last look whatever wrote them: a field a step's price reads, in a hex or in a unit
// that stands or stood there, counts at that hex; a field no step reads, and a stack reordered
// whose walk meets the same units, count nowhere; a scenario-wide value counts everywhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/SettingsFile.h"
#include "engine/movement/MapChanges.h"
#include "state/Calendar.h"
#include "state/Environment.h"
#include "state/EquipmentTable.h"
#include "state/HexGeometry.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

class MapChangesTest : public GameTest {};

int32_t H(int32_t x, int32_t y) { return x * MapGridSize + y; }

TEST_F(MapChangesTest, ChangesCountWhereAStepsPriceReadsThem) {
    struct Case {
        const char* what;
        std::function<void(uint32_t a, uint32_t b, uint32_t c)> change;
        std::vector<int32_t> changed;  // sorted; empty: nothing counts
    };
    const std::vector<Case> cases = {
        {"an owner flips", [](uint32_t, uint32_t, uint32_t) { Hex(5, 5).GroundBits ^= 1; }, {H(5, 5)}},
        {"a bridge is blown", [](uint32_t, uint32_t, uint32_t) { Hex(6, 2).HexFlags ^= HexBridgeDestroyed; },
         {H(6, 2)}},
        {"an entrenchment and a route mark", [](uint32_t, uint32_t, uint32_t) {
             Hex(5, 5).Entrenchment = 7;
             Hex(1, 1).RouteMark = 3;
         }, {}},
        {"a unit moves",
         [](uint32_t a, uint32_t, uint32_t) {
             RemoveUnitFromMap(a);
             ASSERT_TRUE(PushUnitOnHex(a, 7, 7));
         },
         {H(2, 3), H(7, 7)}},
        {"a unit's state changes", [](uint32_t, uint32_t, uint32_t c) { UnitTable[c].STATUS ^= 1; }, {H(4, 4)}},
        {"a unit's orders and movement left", [](uint32_t a, uint32_t, uint32_t c) {
             UnitTable[a].EMPHASIS ^= 1;
             UnitTable[c].MovementLeft -= 1;
             UnitTable[c].GOINGTOX = 1;
         }, {}},
        {"a stack reordered", [](uint32_t a, uint32_t b, uint32_t) {
             BringUnitToTop(UnitHexIndex[H(2, 3)] == static_cast<int16_t>(a) ? b : a);
         }, {}},
        {"a stack with an empty unit reordered",
         [](uint32_t a, uint32_t b, uint32_t) {
             for (EquipmentSlot& s : UnitTable[b].EQUIPMENT) s.NUMBER = 0;
             mapchanges::Look(0);  // the emptying counts on its own
             BringUnitToTop(UnitHexIndex[H(2, 3)] == static_cast<int16_t>(a) ? b : a);
         },
         {H(2, 3)}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ResetGameState();
        LoadMapArt({"..........", "..........", "..........", "..........", "..........",
                    "..........", "..........", "..........", "..........", ".........."});
        const uint32_t a = AddUnit("type=10 rifles=10 at=2,3"), b = AddUnit("type=21 rifles=5 trucks=2 at=2,3");
        const uint32_t c = AddUnit("force=1 type=10 rifles=10 at=4,4");
        ASSERT_LT(std::max({a, b, c}), NoUnit);
        mapchanges::Look(0);
        mapchanges::Look(0);  // the first look counts everything; this one finds nothing new
        const uint32_t mark = mapchanges::Mark();
        std::vector<int32_t> changed;
        ASSERT_TRUE(mapchanges::ChangedSince(mark, changed));
        EXPECT_TRUE(changed.empty());
        k.change(a, b, c);
        const uint32_t lastMark = mapchanges::Mark();
        mapchanges::Look(0);
        ASSERT_TRUE(mapchanges::ChangedSince(lastMark, changed));
        std::sort(changed.begin(), changed.end());
        changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
        EXPECT_EQ(changed, k.changed);
    }
}

TEST_F(MapChangesTest, AScenarioWideValueCountsEverywhere) {
    const std::vector<std::pair<const char*, std::function<void()>>> values = {
        {"a force's shock", [] { ForceShock[0] += 10; }},
        {"a cease fire", [] { CeaseFireActive ^= 1; }},
        {"the weather option", [] { GameOptionFlags[OptionWeather] ^= 1; }},
        {"the standard rules", [] { StandardRules ^= 1; }},
        {"a zone's temperature", [] { ZoneWeather[1].temperature += 1; }},
        {"the turn", [] { Calendar.currentTurn += 1; }},
        {"an item's flags", [] { EquipmentTable[1].Flags1 ^= 1; }},
        {"a force's movement rate", [] { MovePercent[1] += 5; }},
        {"the map's last row", [] { MapMaxY -= 1; }},
    };
    for (const auto& [what, change] : values) {
        SCOPED_TRACE(what);
        ResetGameState();
        LoadMapArt({"....", "....", "...."});
        mapchanges::Look(0);
        const uint32_t mark = mapchanges::Mark();
        std::vector<int32_t> changed;
        mapchanges::Look(0);
        EXPECT_TRUE(mapchanges::ChangedSince(mark, changed));
        change();
        mapchanges::Look(0);
        EXPECT_FALSE(mapchanges::ChangedSince(mark, changed));
        // What changes with it afterwards is marked after it, and counts as it does.
        const uint32_t after = mapchanges::Mark();
        Hex(1, 1).GroundBits ^= 1;
        mapchanges::Look(0);
        ASSERT_TRUE(mapchanges::ChangedSince(after, changed));
        EXPECT_EQ(changed, std::vector<int32_t>{H(1, 1)});
    }
}

// Within one reach scope, whose opener promises that the map stays as it is, the hex records are
// compared once; the units are compared at every look, and a later scope compares everything.
TEST_F(MapChangesTest, AScopeComparesTheHexRecordsOnce) {
    LoadMapArt({"....", "....", "...."});
    const uint32_t unit = AddUnit("type=10 rifles=10 at=0,0");
    ASSERT_LT(unit, NoUnit);
    mapchanges::Look(7);
    EXPECT_TRUE(mapchanges::LookedIn(7));
    EXPECT_FALSE(mapchanges::LookedIn(8));
    EXPECT_FALSE(mapchanges::LookedIn(0));
    const uint32_t mark = mapchanges::Mark();
    Hex(2, 1).GroundBits ^= 1;
    UnitTable[unit].STATUS ^= 1;
    mapchanges::Look(7);
    std::vector<int32_t> changed;
    ASSERT_TRUE(mapchanges::ChangedSince(mark, changed));
    EXPECT_EQ(changed, std::vector<int32_t>{H(0, 0)});
    const uint32_t later = mapchanges::Mark();
    mapchanges::Look(8);
    ASSERT_TRUE(mapchanges::ChangedSince(later, changed));
    EXPECT_EQ(changed, std::vector<int32_t>{H(2, 1)});
}

// A changed hex reaches the bits within two hexes of it, on either column parity, at the map's
// corner too.
TEST_F(MapChangesTest, AChangeReachesTwoHexes) {
    for (const auto& [cx, cy] : {std::pair{10, 10}, std::pair{11, 10}, std::pair{0, 0}, std::pair{299, 299}}) {
        for (int32_t x = std::max(0, cx - 4); x <= std::min(MapGridSize - 1, cx + 4); ++x)
            for (int32_t y = std::max(0, cy - 4); y <= std::min(MapGridSize - 1, cy + 4); ++y) {
                std::vector<uint64_t> bits((MapGridSize * MapGridSize + 63) / 64, 0);
                bits[static_cast<size_t>(H(x, y) / 64)] |= uint64_t{1} << (H(x, y) % 64);
                EXPECT_EQ(mapchanges::AnyWithinTwo({H(cx, cy)}, bits), HexDistance(cx, cy, x, y) <= 2)
                    << cx << "," << cy << " to " << x << "," << y;
            }
    }
}

}  // namespace
