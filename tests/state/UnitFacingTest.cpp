// Facing every unit toward the enemy as play starts: one distance pass from the enemy's ground
// tells each unit its nearest ring, and the facings and dice come out as the ring-by-ring search
// over the whole map gives them, unit by unit. The search is written out here as the rules state
// it (every hex of the square around the unit, kept when exactly k away) and the two are compared
// on seeded random maps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/Random.h"
#include "state/HexGeometry.h"
#include "state/HexLines.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitFacing.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

class UnitFacingTest : public GameTest {};

// The rules' search for one unit over the whole map: rings 1 .. R, every hex of the square around
// the unit taken in column and then row order and kept when it is exactly k away, on the map, enemy
// ground in play and no water; the highest stack wins (over the whole map every candidate counts as
// seen), ties by a roll.
void ReferenceFaceTheEnemy(uint32_t unit) {
    if (!UnitHasEquipment(unit, true)) return;
    UnitRecord& u = UnitTable[unit];
    const int force = UnitForce(unit), enemy = 1 - force;
    const int32_t rings = std::max(MapMaxX, MapMaxY);
    int64_t best = 0;
    int32_t facing = -1;
    for (int32_t k = 1; k <= rings && facing < 0; ++k)
        for (int32_t x = u.X - k; x <= u.X + k; ++x)
            for (int32_t y = u.Y - k; y <= u.Y + k; ++y) {
                if (HexDistance(u.X, u.Y, x, y) != k || !IsHexOnMap(x, y)) continue;
                if ((Hex(x, y).GroundBits & 1) != enemy || (Hex(x, y).HexFlags & HexNonPlayable)) continue;
                if (Hex(x, y).TerrainLayers[LayerDeepWater] || Hex(x, y).TerrainLayers[LayerShallowWater]) continue;
                const int64_t p = StackHeight(x, y, enemy) + 1;
                if (p > best || (p == best && RandomInRange(1, 100) <= 50)) {
                    best = p;
                    facing = HexDirection(u.X, u.Y, x, y);
                }
            }
    if (facing < 0) return;
    const int side = HexSideOfDirection(facing);
    u.CHARACTERISTICS = (u.CHARACTERISTICS & ~FacingBits) | (1u << (13 + (side < 0 ? 5 : side)));
}

struct Outcome {
    std::vector<uint32_t> facings;
    uint32_t dice;
};

Outcome Facings() {
    Outcome o;
    for (uint32_t u = 0; u < NoUnit; ++u) o.facings.push_back(UnitTable[u].CHARACTERISTICS & FacingBits);
    o.dice = RandomState;
    return o;
}

TEST_F(UnitFacingTest, EveryUnitFacesAsTheRingByRingSearchOverTheWholeMapFacesIt) {
    int units = 0, turned = 0, draws = 0, onEnemyGround = 0, unturned = 0;
    for (uint32_t seed = 1; seed <= 16; ++seed) {
        SCOPED_TRACE("map seed " + std::to_string(seed));
        ResetGameState();
        std::mt19937 rng(seed * 977);
        auto below = [&](int32_t n) { return static_cast<int32_t>(rng() % static_cast<uint32_t>(n)); };
        // Wide, tall and narrow maps: on a narrow one a hex may lie farther away than the rings go.
        const int32_t shapes[][2] = {{40, 30}, {70, 50}, {6, 90}, {100, 9}, {1, 40}, {50, 40}};
        const int32_t width = shapes[seed % 6][0] + below(5), height = shapes[seed % 6][1] + below(5);
        LoadRandomMap(seed, width, height);
        // The other force's ground: a band, blobs, or nothing at all; some hexes out of play.
        const int kind = below(4);
        for (int32_t x = 0; x < width; ++x)
            for (int32_t y = 0; y < height; ++y) {
                const bool enemy = kind == 0 ? x > width * 2 / 3 : kind == 1 ? below(9) == 0 : kind == 2 && y < 2;
                if (enemy) Hex(x, y).GroundBits |= 1;
                if (below(40) == 0) Hex(x, y).HexFlags |= HexNonPlayable;
                if (below(7) == 0) Hex(x, y).SideBits |= static_cast<uint8_t>(1u << below(4));
            }
        for (int i = 0; i < 60; ++i) {
            const int32_t x = below(width), y = below(height);
            if (StackHeight(x, y, 3) >= 6) continue;
            const std::string at = " at=" + std::to_string(x) + "," + std::to_string(y);
            const char* force = below(2) ? "force=1" : "force=0";
            const int32_t chars = below(1 << 19);
            const uint32_t u =
                AddUnit(force + std::string(" type=10 rifles=5") + at + " chars=" + std::to_string(chars));
            ASSERT_LT(u, NoUnit);
            ++units;
            onEnemyGround += (Hex(x, y).GroundBits & 1) != UnitForce(u);
        }
        AddUnit("force=0 type=10 rifles=5");  // off the map: never turned
        for (const bool running : {true, false}) {
            AppMode = running ? ModeGame : ModeScenarioEditor;
            const std::vector<UnitRecord> before(UnitTable, UnitTable + NoUnit);
            const uint32_t dice = RandomState;
            for (uint32_t u = 0; u < NoUnit; ++u) ReferenceFaceTheEnemy(u);
            const Outcome expected = Facings();
            std::copy(before.begin(), before.end(), UnitTable);
            RandomState = dice;
            FaceEveryUnitTowardTheEnemy();
            const Outcome got = Facings();
            ASSERT_EQ(got.dice, expected.dice);
            for (uint32_t u = 0; u < NoUnit; ++u) {
                ASSERT_EQ(got.facings[u], expected.facings[u]) << "unit " << u;
                const bool changed = got.facings[u] != (before[u].CHARACTERISTICS & FacingBits);
                turned += changed;
                unturned += !changed && UnitHasEquipment(u, true);
            }
            draws += dice != got.dice;
        }
    }
    // The cases came up: units turned, kept their facing, stood on enemy ground, rolled for ties.
    EXPECT_GT(units, 600);
    EXPECT_GT(turned, 500);
    EXPECT_GT(unturned, 200);
    EXPECT_GT(onEnemyGround, 150);
    EXPECT_GT(draws, 15);
}

}  // namespace
