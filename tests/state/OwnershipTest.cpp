// Hex ownership: a change of owner, the deployment editor's toggle, the nearest-unit search, and
// Auto Ownership, whose fast pass is checked hex for hex against the rule as written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "services/headless/Headless.h"
#include "state/HexGeometry.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/Ownership.h"
#include "state/ScenarioValues.h"
#include "state/UndoSnapshot.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

class OwnershipTest : public GameTest {};

// The "Auto Ownership" rule exactly as written: for every land hex in play, a ring search for
// each force's nearest unit, 10^12 hex visits on the largest map.
void LiteralAutoOwnership() {
    for (int32_t x = MapMaxX; x >= 0; --x)
        for (int32_t y = MapMaxY; y >= 0; --y) {
            if (!IsHexPlayable(x, y) || IsShallowWaterHex(x, y) || IsDeepWaterHex(x, y)) continue;
            uint32_t top = HexTopUnit(x, y);
            if (UnitHasEquipment(top, true)) {
                SetHexOwner(x, y, UnitForce(top));
                continue;
            }
            int32_t r = std::max(MapMaxX, MapMaxY) * 3 / 2;
            int32_t d0 = FindUnitNear(x, y, 0, r, false, false);
            int32_t d1 = FindUnitNear(x, y, 1, d0, false, false);
            SetHexOwner(x, y, d1 < d0 ? 1 : 0);
        }
}

TEST_F(OwnershipTest, ChangeOfOwnerLowersEntrenchmentAndMarksOnlyInTheGame) {
    LoadMapArt({"##.", "..."});
    RailDamageChance[0] = 100;
    TheaterInterdictionLevel[1] = 0x1234;  // the old owner's level, low byte 0x34
    Hex(0, 0).GroundBits = 1;
    Hex(0, 0).Entrenchment = 10;
    AppMode = ModeScenarioEditor;  // scenario editor: no rail damage, no change bit
    EXPECT_EQ(SetHexOwner(0, 0, 0), 1);
    EXPECT_EQ(Hex(0, 0).Entrenchment, 7);
    EXPECT_EQ(Hex(0, 0).ChangeBits & 1, 0);
    EXPECT_NE(Hex(0, 0).TerrainLayers[LayerRail], 0);
    EXPECT_EQ(SetHexOwner(0, 0, 0), 0);  // already its owner
    EXPECT_EQ(Hex(0, 0).Entrenchment, 7);
    EXPECT_EQ(SetHexOwner(0, 0, 1), 1);  // taken back
    EXPECT_EQ(Hex(0, 0).Entrenchment, 5);
    EXPECT_EQ(SetHexOwner(9, 9, 0), 0);  // off the map
    EXPECT_EQ(SetHexOwner(0, 0, 2), 0);

    AppMode = ModeGame;
    {
        ScriptedDice dice{100};  // 100 <= 100: the rail breaks
        EXPECT_EQ(SetHexOwner(0, 0, 0), 1);
        EXPECT_EQ(dice.Ranges(), "1..100");
    }
    EXPECT_EQ(Hex(0, 0).TerrainLayers[LayerRail], 0);
    EXPECT_EQ(Hex(0, 0).TerrainLayers[LayerBrokenRail], LayerWholeHex);
    EXPECT_TRUE(HexOwnerChanged(0, 0));
    EXPECT_EQ(Hex(0, 0).TerrainLayers[LayerOpen], 0x34);
    {
        ScriptedDice dice{};  // no rail on (2, 0): no draw
        EXPECT_EQ(SetHexOwner(2, 0, 1), 1);
    }
    RailDamageChance[1] = 30;
    {
        ScriptedDice dice{31};
        EXPECT_EQ(SetHexOwner(1, 0, 1), 1);
    }
    EXPECT_NE(Hex(1, 0).TerrainLayers[LayerRail], 0);  // 31 > 30: intact
    StandardRules = 1;
    {
        ScriptedDice dice{};  // the standard rules never damage rail
        EXPECT_EQ(SetHexOwner(1, 0, 0), 1);
    }
}

TEST_F(OwnershipTest, ContestedMarksPerForce) {
    LoadMapArt({".."});
    MarkHexContested(1, 0, 1);
    EXPECT_TRUE(IsHexContestedBy(1, 0, 1));
    EXPECT_FALSE(IsHexContestedBy(1, 0, 0));
    EXPECT_EQ(Hex(1, 0).ChangeBits, 4);
    MarkHexContested(1, 0, 0);
    EXPECT_EQ(Hex(1, 0).ChangeBits, 6);
    MarkHexContested(5, 0, 0);  // off the map: nothing
    EXPECT_FALSE(IsHexContestedBy(5, 0, 0));
}

TEST_F(OwnershipTest, ToggleGivesTheHexToItsTopUnitElseFlips) {
    LoadMapArt({"...", "..."});
    AppMode = ModeDeploymentEditor;
    PossessionView = 0;
    AddUnit("force=1 at=1,1 rifles=5");
    const struct {
        int32_t x, y;
        int owner;
    } toggles[] = {{1, 1, 1}, {1, 1, 1}, {0, 0, 1}, {0, 0, 0}, {999, 0, 0}};
    for (const auto& t : toggles) {
        ToggleHexOwner(t.x, t.y);
        EXPECT_EQ(HexOwner(t.x, t.y), t.owner) << t.x << "," << t.y;
    }
    EXPECT_EQ(PossessionView, 0) << "showing the flags is the command's";
    EXPECT_TRUE(Headless().redrawnHexes.empty());
}

TEST_F(OwnershipTest, FindUnitNearCountsRingsWithEndCosts) {
    LoadMapArt({".......",
                ".......",
                ".......",
                "...w...",
                ".......",
                "......."});
    AddUnit("force=1 at=6,3 rifles=5");
    EXPECT_EQ(FindUnitNear(3, 3, 1, 10, false, false), 3);
    EXPECT_EQ(FindUnitNear(3, 3, 1, 2, false, false), 2);   // beyond the radius: the radius
    EXPECT_EQ(FindUnitNear(3, 3, 0, 10, false, false), 10);  // no unit of force 0
    EXPECT_EQ(FindUnitNear(3, 3, 1, 0, false, false), 0);
    EXPECT_EQ(FindUnitNear(3, 3, 1, -4, false, false), -4);
    Hex(6, 3).ExtraDistance = 2;  // the unit's hex counts 2 further
    EXPECT_EQ(FindUnitNear(3, 3, 1, 10, false, false), 5);
    Hex(3, 3).ExtraDistance = 1;  // and so does the searching hex, 1
    EXPECT_EQ(FindUnitNear(3, 3, 1, 10, false, false), 6);
    // Water hexes are passed over only when asked.
    uint32_t boat = AddUnit("force=0 at=3,3 boats=2 type=75");
    EXPECT_EQ(FindUnitNear(3, 4, 0, 10, false, false), 2);
    EXPECT_EQ(FindUnitNear(3, 4, 0, 10, true, false), 10);
    // Ground only: the boat is no ground unit.
    EXPECT_EQ(FindUnitNear(3, 4, 0, 10, false, true), 10);
    UnitTable[boat].IconWord = 10;
    EXPECT_EQ(FindUnitNear(3, 4, 0, 10, false, true), 2);
}

TEST_F(OwnershipTest, AutoOwnershipSpreadsAroundBothForcesAndLeavesWaterAlone) {
    // Force 0 on the left, force 1 on the right, a lake between them, and the middle column
    // equidistant from both: ties go to force 0.
    LoadMapArt({".....W.....",
                ".....W.....",
                "...........",
                "....xw....."});
    AppMode = ModeDeploymentEditor;
    AddUnit("force=0 at=0,2 rifles=5");
    AddUnit("force=1 at=10,2 rifles=5");
    Hex(5, 0).GroundBits = 1;  // water keeps whatever owner it had
    Hex(4, 3).GroundBits = 1;  // and so does a hex not in play
    AssignOwnershipFromDeployments();
    for (int32_t y = 0; y < 4; ++y) {
        for (int32_t x = 0; x < 5; ++x) EXPECT_EQ(HexOwner(x, y), x == 4 && y == 3 ? 1 : 0) << x << "," << y;
        for (int32_t x = 6; x < 11; ++x) EXPECT_EQ(HexOwner(x, y), 1) << x << "," << y;
    }
    EXPECT_EQ(HexOwner(5, 0), 1);
    EXPECT_EQ(HexOwner(5, 2), 0);  // distance 5 from both
    EXPECT_EQ(Headless().helpLines.size(), 0u);
}

TEST_F(OwnershipTest, AutoOwnershipOnAOneHexMapAndAtTheEdges) {
    LoadMapArt({"."});
    AppMode = ModeDeploymentEditor;
    Hex(0, 0).GroundBits = 1;
    AssignOwnershipFromDeployments();  // radius 0: nothing found, force 0
    EXPECT_EQ(HexOwner(0, 0), 0);
    LoadMapArt({"....", "....", "...."});
    AddUnit("force=1 at=3,2 rifles=5");
    AddUnit("force=0 at=0,0 rifles=5");
    AssignOwnershipFromDeployments();
    EXPECT_EQ(HexOwner(3, 0), 1);  // 2 from force 1, 3 from force 0
    EXPECT_EQ(HexOwner(0, 2), 0);  // 2 from force 0, 3 from force 1
}

// A random small map: terrain, end costs, owners, entrenchment and stacks of both forces,
// among them units without equipment on top of a stack and hexes whose index names a unit of no
// force.
void RandomMap(uint32_t seed) {
    std::mt19937 rng(seed);
    auto roll = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    std::memset(MapGrid, 0, sizeof MapGrid);
    for (int16_t& top : UnitHexIndex) top = static_cast<int16_t>(NoUnit);
    MapMaxX = roll(0, 13);
    MapMaxY = roll(0, 11);
    for (int32_t x = 0; x <= MapMaxX; ++x)
        for (int32_t y = 0; y <= MapMaxY; ++y) {
            HexRecord& h = Hex(x, y);
            int t = roll(0, 99);
            if (t < 8) h.TerrainLayers[LayerDeepWater] = LayerWholeHex;
            else if (t < 15) h.TerrainLayers[LayerShallowWater] = LayerWholeHex;
            else if (t < 19) h.HexFlags |= HexNonPlayable;
            int e = roll(0, 99);
            h.ExtraDistance = static_cast<uint8_t>(e < 70 ? 0 : e < 95 ? roll(1, 3) : roll(4, 255));
            h.GroundBits = static_cast<uint8_t>(roll(0, 1));
            h.Entrenchment = static_cast<uint8_t>(roll(0, 100));
        }
    for (int force = 0; force < 2; ++force) {
        int units = roll(0, 8);
        for (int i = 0; i < units; ++i) {
            int32_t x = roll(0, MapMaxX), y = roll(0, MapMaxY);
            bool empty = roll(0, 9) == 0;
            // A full hex refuses the unit (and the kit would fail the test): look first.
            uint32_t stack[StackLimit];
            if (CollectStackUnits(x, y, stack) >= StackLimit) continue;
            char desc[96];
            std::snprintf(desc, sizeof desc, "id=%d at=%d,%d rifles=%s", force * UnitsPerForce + i, x, y,
                          empty ? "0/3" : "3");
            AddUnit(desc);
        }
    }
    if (roll(0, 3) == 0) {
        int32_t x = roll(0, MapMaxX), y = roll(0, MapMaxY);
        if (HexTopUnit(x, y) == NoUnit) UnitHexIndex[x * MapGridSize + y] = static_cast<int16_t>(-7);
    }
}

// The records of the map's own hexes, column by column.
std::vector<HexRecord> MapHexes() {
    std::vector<HexRecord> out;
    for (int32_t x = 0; x <= MapMaxX; ++x)
        for (int32_t y = 0; y <= MapMaxY; ++y) out.push_back(Hex(x, y));
    return out;
}

void RestoreMapHexes(const std::vector<HexRecord>& hexes) {
    size_t i = 0;
    for (int32_t x = 0; x <= MapMaxX; ++x)
        for (int32_t y = 0; y <= MapMaxY; ++y) Hex(x, y) = hexes[i++];
}

TEST_F(OwnershipTest, FastPassMatchesTheLiteralRuleOnRandomMaps) {
    for (uint32_t seed = 1; seed <= 500; ++seed) {
        // Only the units the last map placed need clearing.
        for (uint32_t u = 0; u < NoUnit; u += (u % UnitsPerForce == 15 ? UnitsPerForce - 15 : 1)) {
            UnitTable[u].X = UnitTable[u].Y = NoHex;
            UnitTable[u].NextInStack = NoUnit;
        }
        AppMode = seed % 3 == 0 ? ModeGame : ModeDeploymentEditor;  // in the game the rail dice fall as well
        RailDamageChance[0] = RailDamageChance[1] = 50;
        RandomMap(seed);
        for (int32_t x = 0; x <= MapMaxX; ++x)
            for (int32_t y = 0; y <= MapMaxY; ++y)
                if (seed % 2) Hex(x, y).TerrainLayers[LayerRail] = LayerWholeHex;
        const std::vector<HexRecord> before = MapHexes();
        RandomState = seed;
        LiteralAutoOwnership();
        const uint32_t literalDice = RandomState;
        const std::vector<HexRecord> literal = MapHexes();
        RestoreMapHexes(before);
        RandomState = seed;
        AssignOwnershipFromDeployments();
        EXPECT_EQ(RandomState, literalDice) << "seed " << seed;
        const std::vector<HexRecord> fast = MapHexes();
        for (size_t i = 0; i < fast.size(); ++i)
            ASSERT_EQ(std::memcmp(&literal[i], &fast[i], sizeof fast[i]), 0)
                << "seed " << seed << " hex " << i / (MapMaxY + 1) << "," << i % (MapMaxY + 1) << " owner literal "
                << (literal[i].GroundBits & 1) << " fast " << (fast[i].GroundBits & 1);
    }
}

TEST_F(OwnershipTest, FastPassMatchesTheLiteralRuleOverLongDistances) {
    // A wide map with one unit per force far apart: the distances cross the whole map.
    std::memset(MapGrid, 0, sizeof MapGrid);
    MapMaxX = 47;
    MapMaxY = 31;
    AppMode = ModeDeploymentEditor;
    AddUnit("force=0 at=2,29 rifles=5");
    AddUnit("force=1 at=45,1 rifles=5");
    Hex(24, 16).ExtraDistance = 40;
    const std::vector<HexRecord> before = MapHexes();
    LiteralAutoOwnership();
    const std::vector<HexRecord> literal = MapHexes();
    RestoreMapHexes(before);
    AssignOwnershipFromDeployments();
    const std::vector<HexRecord> fast = MapHexes();
    int force1 = 0;
    for (size_t i = 0; i < fast.size(); ++i) {
        ASSERT_EQ(literal[i].GroundBits, fast[i].GroundBits) << i / 32 << "," << i % 32;
        force1 += fast[i].GroundBits & 1;
    }
    EXPECT_GT(force1, 0);
    EXPECT_LT(force1, 48 * 32);
}

TEST_F(OwnershipTest, FastPassOnTheLargestMapMatchesDirectDistances) {
    // The whole 300 x 300 map, a few units a force, some end costs and a unit without equipment on
    // top of its stack: each hex's owner worked out directly from the distance to every unit.
    std::memset(MapGrid, 0, sizeof MapGrid);
    MapMaxX = MapMaxY = 299;
    AppMode = ModeDeploymentEditor;
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> coord(0, 299), cost(0, 9);
    struct Source {
        int32_t x, y;
    };
    std::vector<Source> sources;
    for (int i = 0; i < 8; ++i) {
        int force = i % 2;
        int32_t x = coord(rng);
        int32_t y = coord(rng);
        char desc[96];
        std::snprintf(desc, sizeof desc, "force=%d at=%d,%d rifles=%s", force, x, y, i == 5 ? "0/2" : "2");
        if (AddUnit(desc) == NoUnit) continue;
        sources.push_back({x, y});
        Hex(x, y).ExtraDistance = static_cast<uint8_t>(cost(rng));
    }
    for (int i = 0; i < 200; ++i) {
        const auto extra = static_cast<uint8_t>(cost(rng));
        const int32_t x = coord(rng);
        const int32_t y = coord(rng);
        Hex(x, y).ExtraDistance = extra;
    }
    AssignOwnershipFromDeployments();
    const int64_t radius = 299 * 3 / 2;
    for (int32_t x = 0; x < 300; ++x)
        for (int32_t y = 0; y < 300; ++y) {
            uint32_t top = HexTopUnit(x, y);
            int expected;
            if (UnitHasEquipment(top, true)) {
                expected = UnitForce(top);
            } else {
                int64_t d[2] = {radius, radius};
                // A hex counts for the force of its top unit.
                for (const Source& s : sources)
                    if (s.x != x || s.y != y) {
                        int f = UnitForce(HexTopUnit(s.x, s.y));
                        d[f] = std::min<int64_t>(d[f], HexDistanceWithEndCosts(x, y, s.x, s.y));
                    }
                d[1] = std::min(d[1], d[0]);
                expected = d[1] < d[0] ? 1 : 0;
            }
            ASSERT_EQ(HexOwner(x, y), expected) << x << "," << y;
        }
}

}  // namespace
