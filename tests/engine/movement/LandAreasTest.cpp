// The land areas: a search toward a hex that no step sequence enters is answered at once where the
// search would draw no dice, and stands for the state it would have left. With the weather in force
// nothing a step asks draws (the turn's zone edges answer the weather), so the computer's hopeless
// searches are spared as they are without it.
//
// On seeded maps of land masses (channels and rings of deep water, some fords, a dry west on some
// maps, enemy ships a moving unit may attack) the land path finder answers every request of long
// sequences (repeated starts, forgotten searches, the force changing, the scope closing midway)
// as the literal search written out here with its own reuse rule; the computer's route requests
// answer step for step as they do without the areas; and with the weather in force every search
// spared draws no die in the literal search and cannot arrive there within its budget (nor at all
// when the areas rule it out).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "engine/movement/HexEntryCost.h"
#include "engine/movement/LandAreas.h"
#include "engine/movement/PathFinders.h"
#include "engine/movement/PathSearch.h"
#include "engine/movement/ReachFlood.h"
#include "engine/movement/UnitRoutes.h"
#include "state/Environment.h"
#include "state/HexGeometry.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/PathSteps.h"
#include "state/ScenarioValues.h"
#include "state/UnitMovement.h"
#include "state/UnitStacks.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"
#include "tests/engine/movement/ReferencePathSearch.h"
#include "tests/engine/movement/SeededSearchTest.h"
#include "tests/kit/GameKit.h"

namespace {

class LandAreasTest : public SeededSearchTest {};

void Clear(int32_t x, int32_t y, std::initializer_list<int> layers) {
    for (int l : layers) Hex(x, y).TerrainLayers[l] = 0;
}

// Deep water on the hex, and nothing that would carry a unit over it.
void Drown(int32_t x, int32_t y) {
    Clear(x, y, {LayerRoad, LayerImprovedRoad, LayerRail, LayerRiver, LayerSuperRiver, LayerCanal, LayerSuezCanal,
                 LayerShallowWater, LayerFloodedMarsh});
    Hex(x, y).TerrainLayers[LayerDeepWater] = LayerWholeHex;
    Hex(x, y).HexFlags &= static_cast<uint8_t>(~HexAnchorage);
}

// The kit's random map cut into land masses: a channel of deep water down the middle (with a ford
// or two on some maps), islands ringed by deep water, and on some maps a west with no river, canal,
// shallow water or flooded marsh.
void LoadLandMasses(uint32_t seed, int32_t width, int32_t height, Dice& rng) {
    LoadRandomMap(seed, width, height);
    if (seed % 2 == 0)
        for (int32_t x = 0; x < width / 2; ++x)
            for (int32_t y = 0; y < height; ++y)
                Clear(x, y, {LayerRiver, LayerSuperRiver, LayerCanal, LayerSuezCanal, LayerShallowWater,
                             LayerFloodedMarsh});
    const int32_t fords = seed % 3;
    for (int32_t y = 0; y < height; ++y) Drown(width / 2, y);
    for (int32_t f = 0; f < fords; ++f) {
        const int32_t y = Below(rng, height);
        Clear(width / 2, y, {LayerDeepWater});
    }
    for (int i = 0; i < 3; ++i) {
        const int32_t cx = 3 + Below(rng, width - 6), cy = 3 + Below(rng, height - 6), r = 2 + Below(rng, 3);
        for (int32_t x = cx - r; x <= cx + r; ++x)
            for (int32_t y = cy - r; y <= cy + r; ++y)
                if (IsHexOnMap(x, y) && HexDistance(cx, cy, x, y) == r) Drown(x, y);
    }
}

// ---- The land path finder --------------------------------------------------------------------

// The literal land path request: the last search is kept with its start and force, and a target it
// closed answers at once; anything else searches (budget 260) and keeps the new search.
struct LiteralLandPath {
    std::unique_ptr<ReferencePathState> state = std::make_unique<ReferencePathState>();
    int32_t startX = -1, startY = -1, force = -1;
    bool Find(CVDPath& op, int32_t sx, int32_t sy, int32_t tx, int32_t ty) {
        if (!IsHexOnMap(sx, sy) || !IsHexOnMap(tx, ty)) return false;
        if (startX >= 0 && state->closed[tx * 300 + ty] && startX == sx && startY == sy && force == CurrentForce)
            return true;
        startX = sx;
        startY = sy;
        force = CurrentForce;
        state->startX = sx;
        const bool found = ReferenceSearchPathGrid(*state, op, sx, sy, tx, ty, 0, 0, 0, 0, 0, 1, 0, 260);
        if (state->startX < 0) startX = -1;  // a budget walk gave up: not reused
        return found;
    }
    void Forget() { startX = -1; }
};

TEST_F(LandAreasTest, LandPathRequestsAnswerAsTheLiteralSearchWithTheSameDice) {
    CVDLandPath op;
    int spared = 0, searched = 0, weathered = 0, found = 0, lacking = 0, sparedAfterScope = 0;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("map seed " + std::to_string(seed));
        ResetGameState();
        Dice rng(seed * 313);
        const int32_t width = 24 + Below(rng, 40), height = 20 + Below(rng, 30);
        LoadLandMasses(seed, width, height, rng);
        const bool weather = seed % 3 != 1;
        if (weather) AddSeededWeather(rng, width, height);  // some water freezes
        for (int i = 0; i < width * height / 30; ++i) {
            const auto [x, y] = SeededHex(rng, width, height);
            Hex(x, y).GroundBits |= 1;
        }
        // Ferries of both forces on some river hexes.
        for (int i = 0; i < 6; ++i) {
            const auto [x, y] = SeededHex(rng, width, height);
            AddUnit(std::string(i % 2 ? "force=1" : "force=0") + " type=10 bridging=2 at=" + std::to_string(x) + "," +
                    std::to_string(y));
        }
        LiteralLandPath literal;
        std::vector<std::pair<int32_t, int32_t>> centres;
        for (int i = 0; i < 4; ++i) centres.push_back({Below(rng, width), Below(rng, height)});
        auto scope = std::make_unique<LandAreaScope>();
        for (int q = 0; q < 160; ++q) {
            if (q == 120) scope.reset();  // the rest are asked outside the scope
            if (Below(rng, 40) == 0) {
                ForgetPathSearches();
                literal.Forget();
            }
            if (Below(rng, 25) == 0) CurrentForce = 1 - CurrentForce;
            auto [sx, sy] = centres[static_cast<size_t>(Below(rng, 4))];
            if (Below(rng, 5) == 0) sx = Below(rng, width), sy = Below(rng, height);
            const int32_t tx = Below(rng, width), ty = Below(rng, height);
            SCOPED_TRACE("request " + std::to_string(q) + " from " + std::to_string(sx) + "," + std::to_string(sy) +
                         " to " + std::to_string(tx) + "," + std::to_string(ty));
            const uint32_t dice = RandomState, stamp = LandPathFinder.stamp;
            const bool a = FindLandPath(sx, sy, tx, ty);
            const uint32_t after = RandomState;
            const bool didSearch = LandPathFinder.stamp != stamp;
            RandomState = dice;
            const bool b = literal.Find(op, sx, sy, tx, ty);
            ASSERT_EQ(a, b);
            ASSERT_EQ(after, RandomState) << "the dice differ";
            ASSERT_EQ(after, dice) << "a land search drew";
            if (!didSearch && !a) {
                ++spared;
                sparedAfterScope += q >= 120;
            }
            searched += didSearch;
            weathered += weather;
            (a ? found : lacking) += 1;
        }
        // The searches the scope spared that a later request could read were made as it closed.
    }
    EXPECT_GT(spared, 100);
    EXPECT_GT(searched, 1000);
    EXPECT_GT(weathered, 1000) << "too few requests with the weather in force";
    EXPECT_GT(found, 800);
    EXPECT_GT(lacking, 300);
    EXPECT_EQ(sparedAfterScope, 0);
}

TEST_F(LandAreasTest, NoLandPathAcrossWaterIsAnsweredWithoutASearch) {
    LoadMapArt({"...W...",
                "...W...",
                "...W..."});
    const uint32_t stamp = LandPathFinder.stamp;
    {
        const LandAreaScope scope;
        EXPECT_FALSE(FindLandPath(0, 1, 5, 1));
        EXPECT_FALSE(FindLandPath(0, 1, 3, 1));  // the water itself
        EXPECT_EQ(LandPathFinder.stamp, stamp) << "no search was made";
        EXPECT_TRUE(FindLandPath(0, 1, 2, 2));
        EXPECT_NE(LandPathFinder.stamp, stamp);
        // A ford: the areas are labelled afresh only in a new scope.
        Hex(3, 2).TerrainLayers[LayerDeepWater] = 0;
    }
    {
        const LandAreaScope scope;
        EXPECT_TRUE(FindLandPath(0, 1, 5, 1));
    }
    // The reference runs turn the sparing off: the same request across the channel is searched.
    Hex(3, 2).TerrainLayers[LayerDeepWater] = LayerWholeHex;
    SpareRouteSearches = false;
    {
        const LandAreaScope scope;
        ForgetPathSearches();
        const uint32_t before = LandPathFinder.stamp;
        EXPECT_FALSE(FindLandPath(0, 1, 5, 1));
        EXPECT_NE(LandPathFinder.stamp, before);
    }
    SpareRouteSearches = true;
    // With the weather in force too: shallow water on the west bank asks whether it is frozen,
    // which the turn's zone edges answer without a die. The channel is deep water.
    GameOptionFlags[OptionWeather] = 1;
    Environment.zoneBoundary1 = 1;  // the shallow water's row is an edge row
    DecideWeatherZoneEdges();
    Hex(3, 2).TerrainLayers[LayerDeepWater] = LayerWholeHex;
    Hex(1, 0).TerrainLayers[LayerShallowWater] = LayerWholeHex;
    {
        const LandAreaScope scope;
        const uint32_t dice = RandomState, before = LandPathFinder.stamp;
        EXPECT_FALSE(FindLandPath(5, 1, 0, 1));  // from the dry east: spared
        EXPECT_FALSE(FindLandPath(0, 1, 5, 1));  // from the west: spared as well
        EXPECT_EQ(LandPathFinder.stamp, before);
        EXPECT_EQ(RandomState, dice);
    }
}

TEST_F(LandAreasTest, ASparedLandSearchIsMadeWhenARequestReadsWhatItWouldHaveLeft) {
    // Land west of a channel. Asked for the water, the search explores the whole west, and the
    // requests from the same start that follow read it: none of them searches again.
    LoadMapArt({"..........W..",
                "..........W..",
                "..........W..",
                "..........W.."});
    CVDLandPath op;
    LiteralLandPath literal;
    const LandAreaScope scope;
    const uint32_t stamp = LandPathFinder.stamp;
    EXPECT_FALSE(FindLandPath(0, 0, 10, 2));
    EXPECT_FALSE(FindLandPath(0, 0, 12, 3));  // across the water: nothing searched yet
    EXPECT_EQ(LandPathFinder.stamp, stamp);
    EXPECT_TRUE(FindLandPath(0, 0, 1, 1));
    EXPECT_EQ(LandPathFinder.stamp, stamp + 1) << "the spared search was made and read";
    EXPECT_TRUE(FindLandPath(0, 0, 9, 3));
    EXPECT_EQ(LandPathFinder.stamp, stamp + 1) << "the far corner was closed by it";
    // The literal requests: one search, then two reads.
    EXPECT_FALSE(literal.Find(op, 0, 0, 10, 2));
    EXPECT_FALSE(literal.Find(op, 0, 0, 12, 3));
    EXPECT_TRUE(literal.Find(op, 0, 0, 1, 1));
    EXPECT_TRUE(literal.state->closed[9 * 300 + 3]);
}

// Two major rivers cut the kit's random map into thirds, crossed by a few bridges and ferries;
// exclusion zones lie beyond some bridges. Without the weather a crossing opens and closes with
// its bridge, its ferries' ownership and its zone, so a search that found no path may find one
// later; the areas count every crossing open and never answer these requests.
struct RiverCrossings {
    std::vector<std::pair<int32_t, int32_t>> bridges, ferries, zones;
};

RiverCrossings LoadRiverThirds(uint32_t seed, int32_t width, int32_t height, Dice& rng) {
    LoadRandomMap(seed, width, height);
    RiverCrossings c;
    for (const int32_t x : {width / 3, 2 * width / 3}) {
        for (int32_t y = 0; y < height; ++y) {
            Clear(x, y, {LayerRoad, LayerImprovedRoad, LayerRail, LayerShallowWater, LayerDeepWater});
            Hex(x, y).TerrainLayers[LayerSuperRiver] = LayerWholeHex;
        }
        for (int i = 0; i < 2; ++i) {
            const int32_t y = Below(rng, height);
            Hex(x, y).TerrainLayers[LayerRoad] = LayerWholeHex;
            c.bridges.push_back({x, y});
        }
        const int32_t fy = Below(rng, height);
        const int force = static_cast<int>(Below(rng, 2));
        Hex(x, fy).GroundBits = static_cast<uint8_t>((Hex(x, fy).GroundBits & ~1) | force);
        AddUnit(std::string(force ? "force=1" : "force=0") + " type=10 bridging=2 at=" + std::to_string(x) + "," +
                std::to_string(fy));
        c.ferries.push_back({x, fy});
        // A zone on the land beyond the first bridge closes it until the zone is lifted.
        const int32_t zy = c.bridges[c.bridges.size() - 2].second;
        for (int32_t y = zy - 1; y <= zy + 1; ++y)
            if (IsHexOnMap(x + 1, y)) {
                Hex(x + 1, y).ChangeBits |= 0x08;
                c.zones.push_back({x + 1, y});
            }
    }
    return c;
}

TEST_F(LandAreasTest, AKeptLandSearchAnswersAsTheSearchWhileEveryChangeableHexItAskedStands) {
    CVDLandPath op;
    uint64_t recalled = 0;
    int compared = 0, changed = 0;
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE("map seed " + std::to_string(seed));
        ResetGameState();
        Dice rng(seed * 7919);
        const int32_t width = 30 + Below(rng, 60), height = 20 + Below(rng, 40);
        RiverCrossings c = LoadRiverThirds(seed, width, height, rng);
        LiteralLandPath literal;
        // A few starts and targets asked again and again, as the computer's line walks do.
        std::vector<std::pair<int32_t, int32_t>> hexes;
        for (int i = 0; i < 8; ++i) hexes.push_back({Below(rng, width), Below(rng, height)});
        const uint64_t recalledBefore = LandSearchesRecalled;
        auto scope = std::make_unique<LandAreaScope>();
        for (int q = 0; q < 400; ++q) {
            if (q == 300) {
                // Between two moves: on some maps the terrain around the first start changes (the
                // searches kept from it must go), on the others it stands (they stay).
                scope.reset();
                if (seed % 2 == 0) {
                    const auto [cx, cy] = hexes[0];
                    for (int32_t x = cx - 2; x <= cx + 2; ++x)
                        for (int32_t y = cy - 2; y <= cy + 2; ++y)
                            if (IsHexOnMap(x, y) && HexDistance(cx, cy, x, y) == 2 && !LandPathAnswerMayChange(x, y))
                                Drown(x, y);
                    ForgetPathSearches();
                    literal.Forget();
                }
                scope = std::make_unique<LandAreaScope>();
            }
            // What moves change; those who change it make the finders forget, as moves do.
            const int changedBefore = changed;
            if (Below(rng, 12) == 0) {
                const auto [bx, by] = c.bridges[static_cast<size_t>(Below(rng, static_cast<int32_t>(c.bridges.size())))];
                Hex(bx, by).HexFlags ^= HexBridgeDestroyed;
                ++changed;
            }
            if (Below(rng, 15) == 0) {
                const auto [fx, fy] = c.ferries[static_cast<size_t>(Below(rng, static_cast<int32_t>(c.ferries.size())))];
                Hex(fx, fy).GroundBits ^= 1;
                ++changed;
            }
            if (Below(rng, 25) == 0 && !c.zones.empty()) {
                const auto [zx, zy] = c.zones.back();
                Hex(zx, zy).ChangeBits &= static_cast<uint8_t>(~0x18);  // a zone is lifted
                c.zones.pop_back();
                ++changed;
            }
            if (changed != changedBefore || Below(rng, 4) == 0) {
                ForgetPathSearches();
                literal.Forget();
            }
            if (Below(rng, 30) == 0) CurrentForce = 1 - CurrentForce;
            auto [sx, sy] = hexes[static_cast<size_t>(Below(rng, 3))];
            auto [tx, ty] = hexes[static_cast<size_t>(3 + Below(rng, 5))];
            if (Below(rng, 6) == 0) tx = Below(rng, width), ty = Below(rng, height);
            SCOPED_TRACE("request " + std::to_string(q) + " from " + std::to_string(sx) + "," + std::to_string(sy) +
                         " to " + std::to_string(tx) + "," + std::to_string(ty));
            const bool a = FindLandPath(sx, sy, tx, ty);
            const bool b = literal.Find(op, sx, sy, tx, ty);
            ASSERT_EQ(a, b);
            // What the finder keeps is what the literal search left.
            if (Below(rng, 10) == 0 && literal.startX >= 0) {
                SettleSparedSearches();
                ASSERT_EQ(LandPathFinder.startX, literal.startX);
                std::vector<int32_t> kept, made;
                for (int32_t x = 0; x < width; ++x)
                    for (int32_t y = 0; y < height; ++y) {
                        if (LandPathFinder.IsClosed(x, y)) kept.push_back(x * 300 + y);
                        if (literal.state->closed[static_cast<size_t>(x * 300 + y)]) made.push_back(x * 300 + y);
                    }
                ASSERT_EQ(kept, made) << "the hexes closed";
                ++compared;
            }
        }
        scope.reset();
        recalled += LandSearchesRecalled - recalledBefore;
    }
    EXPECT_GT(recalled, 150u) << "too few requests were answered by a kept search";
    EXPECT_GT(compared, 100);
    EXPECT_GT(changed, 300);
}

TEST_F(LandAreasTest, AKeptLandSearchStandsAcrossScopesUntilTheTerrainChanges) {
    // Land west of a major river whose bridge is blown, and alpine ground south of the river:
    // asked for the east bank, the search explores the whole west (the areas count the river
    // crossable) and is kept.
    LoadMapArt({"..........S..",
                "..........S..",
                "..........S..",
                "..........S..",
                "..........S..",
                "..........S..",
                "..........S..",
                "..........A.."});
    Hex(10, 2).TerrainLayers[LayerRoad] = LayerWholeHex;
    Hex(10, 2).HexFlags |= HexBridgeDestroyed;
    const uint64_t recalled = LandSearchesRecalled;
    {
        const LandAreaScope scope;
        EXPECT_FALSE(FindLandPath(0, 0, 12, 4));
        ForgetPathSearches();
        EXPECT_FALSE(FindLandPath(0, 0, 12, 4));
        EXPECT_EQ(LandSearchesRecalled, recalled + 1) << "asked again, the kept search answered";
        EXPECT_TRUE(FindLandPath(0, 0, 9, 7)) << "the kept search closed the far corner of the west";
    }
    {
        const LandAreaScope scope;  // the terrain stands: still kept
        EXPECT_FALSE(FindLandPath(0, 0, 12, 4));
        EXPECT_EQ(LandSearchesRecalled, recalled + 2);
        // The bridge is repaired: a hex the search asked answers otherwise.
        Hex(10, 2).HexFlags &= static_cast<uint8_t>(~HexBridgeDestroyed);
        ForgetPathSearches();
        EXPECT_TRUE(FindLandPath(0, 0, 12, 4));
        EXPECT_EQ(LandSearchesRecalled, recalled + 2);
        Hex(10, 2).HexFlags |= HexBridgeDestroyed;
        ForgetPathSearches();
        EXPECT_FALSE(FindLandPath(0, 0, 12, 4));
    }
    // Between two moves the alpine ground becomes passable: no hex whose answer can change
    // answers otherwise, but the terrain does.
    Hex(10, 7).TerrainLayers[LayerAlpine] = 0;
    ForgetPathSearches();
    {
        const LandAreaScope scope;
        EXPECT_TRUE(FindLandPath(0, 0, 12, 4));
        EXPECT_EQ(LandSearchesRecalled, recalled + 3) << "only the search made again after the bridge was blown";
    }
}

// ---- The computer's route requests -----------------------------------------------------------

const char* const UnitKinds[] = {
    "type=10 rifles=10",            // foot
    "type=21 rifles=10 trucks=5",   // motorized
    "type=10 rifles=10 trucks=3",   // mixed
    "type=58 rifles=10",            // amphibious
    "type=30 rifles=10",            // mountain troops
    "type=10 rifles=10 status=13",  // routed
    "type=74 boats=3",              // naval
    "type=76 riverboats=3",         // riverine
};
constexpr int KindCount = static_cast<int>(sizeof UnitKinds / sizeof UnitKinds[0]);

// The sides of a seeded game on a map of land masses: enemy units on land and on water (ships a
// moving unit may attack, seen or not), the other force's ground in the east, and the computer's
// units of every kind.
std::vector<uint32_t> PlaceSides(Dice& rng, int32_t width, int32_t height) {
    for (int32_t x = width * 2 / 3; x < width; ++x)
        for (int32_t y = 0; y < height; ++y) Hex(x, y).GroundBits |= 1;
    for (int i = 0; i < width * height / 50 + 2; ++i) {
        const int32_t x = Below(rng, width), y = Below(rng, height);
        const bool water = IsDeepWaterHex(x, y) || IsShallowWaterHex(x, y);
        if (AddUnit(std::string("force=1 ") + (water ? "type=74 boats=3" : "type=10 rifles=8") + " at=" +
                    std::to_string(x) + "," + std::to_string(y)) < NoUnit &&
            Below(rng, 3))
            Hex(x, y).SideBits |= 0x05;
    }
    std::vector<uint32_t> units;
    for (int i = 0; i < 10; ++i) {
        const int32_t x = Below(rng, width), y = Below(rng, height);
        const int32_t left = 4 + Below(rng, 160);
        const uint32_t u = AddUnit(std::string(UnitKinds[Below(rng, KindCount)]) + " at=" + std::to_string(x) + "," +
                                   std::to_string(y) + " left=" + std::to_string(left) +
                                   " full=" + std::to_string(left));
        if (u < NoUnit) units.push_back(u);
    }
    return units;
}

struct Answer {
    bool reached;
    std::vector<PathStep> route;  // up to the end mark; for no route, the first entry only
    uint32_t dice;
};

Answer Ask(uint32_t unit, int32_t tx, int32_t ty, uint8_t moving) {
    const UnitRecord& u = UnitTable[unit];
    PathStepList[0] = {u.X, u.Y, 0};
    Answer a;
    a.reached = FindUnitRoute(unit, u.X, u.Y, tx, ty, moving);
    for (int i = 1; i < PathStepScanLimit; ++i) {
        a.route.push_back(PathStepList[i]);
        if (PathStepList[i].x == NoHex) break;
    }
    a.dice = RandomState;
    return a;
}

TEST_F(LandAreasTest, ComputerRouteRequestsAnswerAsWithoutTheAreas) {
    int spared = 0, reached = 0, missed = 0, settled = 0;
    for (uint32_t seed = 1; seed <= 14; ++seed) {
        SCOPED_TRACE("map seed " + std::to_string(seed));
        Dice rng = StartSeededMap(seed, 719);
        const int32_t width = 30 + Below(rng, 40), height = 24 + Below(rng, 30);
        LoadLandMasses(seed, width, height, rng);
        const std::vector<uint32_t> units = PlaceSides(rng, width, height);
        ASSERT_FALSE(units.empty());
        struct Request {
            uint32_t unit;
            int32_t tx, ty, purpose;
            uint8_t moving;
            int change;  // 0 nothing, 1 the searches are forgotten, 2 the unit's record changes
        };
        std::vector<Request> requests;
        for (int q = 0; q < 140; ++q) {
            const int32_t purposes[4] = {0, 3, 4, 5};
            requests.push_back({units[static_cast<size_t>(Below(rng, static_cast<int32_t>(units.size())))],
                                Below(rng, width), Below(rng, height), purposes[Below(rng, 4)],
                                static_cast<uint8_t>(Below(rng, 4) != 0), Below(rng, 30) == 0 ? 1 : Below(rng, 30) == 0 ? 2 : 0});
            // Runs of requests of one unit with one purpose, as the computer's scans ask them.
            for (int k = Below(rng, 4); k > 0 && q < 139; --k, ++q)
                requests.push_back({requests.back().unit, Below(rng, width), Below(rng, height),
                                    requests.back().purpose, requests.back().moving, 0});
        }
        const std::vector<UnitRecord> before(UnitTable, UnitTable + NoUnit);
        const uint32_t dice = RandomState;
        auto play = [&](bool withAreas, std::vector<uint32_t>* stamps) {
            std::vector<Answer> answers;
            std::copy(before.begin(), before.end(), UnitTable);
            RandomState = dice;
            ForgetPathSearches();
            auto scope = withAreas ? std::make_unique<LandAreaScope>() : nullptr;
            for (size_t i = 0; i < requests.size(); ++i) {
                const Request& r = requests[i];
                if (i == requests.size() * 3 / 4) scope.reset();
                if (r.change == 1) ForgetPathSearches();
                if (r.change == 2) UnitTable[r.unit].STATUS = UnitTable[r.unit].STATUS == 13 ? 8 : 13;
                RoutePurpose = r.purpose;
                const uint32_t stamp = UnitPathFinderFor(r.purpose).stamp;
                answers.push_back(Ask(r.unit, r.tx, r.ty, r.moving));
                if (stamps) stamps->push_back(UnitPathFinderFor(r.purpose).stamp - stamp);
            }
            RoutePurpose = 0;
            return answers;
        };
        const std::vector<Answer> without = play(false, nullptr);
        std::vector<uint32_t> searches;
        const std::vector<Answer> with = play(true, &searches);
        for (size_t i = 0; i < requests.size(); ++i) {
            SCOPED_TRACE("request " + std::to_string(i));
            ASSERT_EQ(with[i].reached, without[i].reached);
            ASSERT_EQ(with[i].dice, without[i].dice);
            ASSERT_EQ(with[i].route.size(), without[i].route.size());
            for (size_t k = 0; k < with[i].route.size(); ++k) {
                ASSERT_EQ(with[i].route[k].x, without[i].route[k].x) << "step " << k + 1;
                ASSERT_EQ(with[i].route[k].cost, without[i].route[k].cost) << "step " << k + 1;
                // A computer's "no route" keeps nothing of the search: its row is not compared.
                if (with[i].route[k].x != NoHex) {
                    ASSERT_EQ(with[i].route[k].y, without[i].route[k].y) << "step " << k + 1;
                }
            }
            (with[i].reached ? reached : missed) += 1;
            spared += searches[i] == 0 && !with[i].reached;
            settled += searches[i] > 1;
        }
    }
    EXPECT_GT(spared, 250);
    EXPECT_GT(reached, 500);
    EXPECT_GT(missed, 600);
    EXPECT_GT(settled, 5) << "too few spared searches were made for a request that read them";
}

TEST_F(LandAreasTest, WithTheWeatherEverySpareIsASearchThatDrawsNoDieAndCannotArrive) {
    auto literal = std::make_unique<ReferencePathState>();
    auto op = std::make_unique<CVDLandUnitPath>();
    int spared = 0, sparedUnreachable = 0, sparedByReach = 0, searched = 0, arrivedPastBudget = 0;
    for (uint32_t seed = 2; seed <= 28; seed += 2) {
        SCOPED_TRACE("map seed " + std::to_string(seed));
        Dice rng = StartSeededMap(seed, 577);
        // A dry, rough and roadless west of the channel, where the computer's budget reaches some
        // twenty or thirty hexes; the enemy, with ships a moving unit may attack, in the east.
        const int32_t width = 70 + Below(rng, 40), height = 40 + Below(rng, 30);
        LoadLandMasses(seed, width, height, rng);
        for (int32_t x = 0; x < width / 2; ++x)
            for (int32_t y = 0; y < height; ++y) {
                Clear(x, y, {LayerRoad, LayerImprovedRoad});
                if (Below(rng, 4)) Hex(x, y).TerrainLayers[Below(rng, 2) ? LayerForest : LayerMountains] = LayerWholeHex;
            }
        AddSeededWeather(rng, width, height);
        auto west = [&](int32_t& x, int32_t& y) {
            x = Below(rng, 10) < 7 ? Below(rng, width / 2) : Below(rng, width);
            y = Below(rng, height);
        };
        for (int i = 0; i < width * height / 60; ++i) {
            const int32_t x = width / 2 + 1 + Below(rng, width - width / 2 - 1), y = Below(rng, height);
            const bool water = IsDeepWaterHex(x, y) || IsShallowWaterHex(x, y);
            if (AddUnit(std::string("force=1 ") + (water ? "type=74 boats=3" : "type=10 rifles=8") + " at=" +
                        std::to_string(x) + "," + std::to_string(y)) < NoUnit)
                Hex(x, y).SideBits |= 0x05;
        }
        std::vector<uint32_t> units;
        for (int i = 0; i < 10; ++i) {
            int32_t x, y;
            west(x, y);
            const uint32_t u = AddUnit(std::string(UnitKinds[Below(rng, KindCount)]) + " at=" + std::to_string(x) +
                                       "," + std::to_string(y) + " left=10 full=10");
            if (u < NoUnit) units.push_back(u);
        }
        ASSERT_FALSE(units.empty());
        const LandAreaScope areas;
        for (int q = 0; q < 80; ++q) {
            const uint32_t u = units[static_cast<size_t>(Below(rng, static_cast<int32_t>(units.size())))];
            const UnitRecord& r = UnitTable[u];
            int32_t tx, ty;
            west(tx, ty);
            const uint8_t moving = static_cast<uint8_t>(Below(rng, 4) != 0);
            const int32_t purposes[4] = {0, 3, 4, 5};
            RoutePurpose = purposes[Below(rng, 4)];
            SCOPED_TRACE("unit " + std::to_string(u) + " to " + std::to_string(tx) + "," + std::to_string(ty));
            ForgetPathSearches();  // each request on its own: a search or a spare
            // Half of them inside a candidate scan around the target, where the reach flood answers.
            auto scan = Below(rng, 2) ? std::make_unique<ReachFloodScope>(tx, ty, 2) : nullptr;
            const uint32_t dice = RandomState, stamp = UnitPathFinderFor(RoutePurpose).stamp;
            PathStepList[0] = {r.X, r.Y, 0};
            const bool a = FindPathCached(UnitPathFinderFor(RoutePurpose), u, r.X, r.Y, tx, ty, moving);
            const uint32_t after = RandomState;
            const bool didSearch = UnitPathFinderFor(RoutePurpose).stamp != stamp;
            scan.reset();
            // The literal search with the same keys.
            const int32_t cls = UnitMovementClass(u, false);
            const int32_t mode = r.STATUS == StatusRouted ? 3 : 1;
            const int32_t recon = UnitStrength(u, StrengthReconnaissance, ContextPlain, 1);
            const int32_t budget = std::max<int32_t>(UnitMovementAllowance(u, 2), 106);
            const AreaVerdict verdict = UnitRouteAreaVerdict(u, cls, moving, r.X, r.Y, tx, ty);
            *literal = ReferencePathState{};
            RandomState = dice;
            const bool b = ReferenceSearchPathGrid(*literal, *op, r.X, r.Y, tx, ty, u, mode, cls, recon, moving, 1, 0,
                                                   budget);
            const bool literalDrew = RandomState != dice;
            // With the weather in force no step's price draws a die.
            ASSERT_FALSE(literalDrew) << "a search drew with the weather in force";
            if (didSearch) {
                ASSERT_EQ(a, b);
                ASSERT_EQ(after, RandomState) << "the dice differ";
                ++searched;
                continue;
            }
            // Spared: the literal search draws nothing and does not arrive within the budget.
            ASSERT_FALSE(a);
            ASSERT_EQ(after, dice);
            ASSERT_TRUE(verdict.drawsNothing || !EntryCostsMayDrawDice(cls));
            if (verdict.unreachable) {
                ASSERT_FALSE(b) << "the areas ruled out a hex the search arrives at";
                ++sparedUnreachable;
            } else {
                ++sparedByReach;
            }
            if (b) {
                // Arrived only by walking on past the budget once its list ran dry.
                int64_t sum = 0;
                for (int32_t x = tx, y = ty, k = 0; (x != r.X || y != r.Y) && k < PathGridHexes; ++k) {
                    sum += BudgetStep(literal->stepCost[x * 300 + y]);
                    const PathParent p = literal->parent[x * 300 + y];
                    x = p.x;
                    y = p.y;
                }
                ASSERT_GT(sum, budget);
                ++arrivedPastBudget;
            }
            ++spared;
        }
        RoutePurpose = 0;
    }
    EXPECT_GT(spared, 150);
    EXPECT_GT(sparedUnreachable, 120);
    EXPECT_GT(sparedByReach, 8) << "too few searches were spared by the reach flood";
    EXPECT_GT(searched, 500);
    EXPECT_LT(arrivedPastBudget * 30, spared);
}

}  // namespace
