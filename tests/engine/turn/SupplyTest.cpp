// The supply network: spread rules, the four-level flood (worked out by hand on small maps and
// checked against the rule as written on seeded random maps), the supply-point list, the intake,
// readiness and out-of-supply losses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "engine/turn/Supply.h"
#include "services/headless/Headless.h"
#include "state/Calendar.h"
#include "state/Formations.h"
#include "state/HexGeometry.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/ReplacementPool.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "state/UnitLoad.h"
#include "state/UnitMovement.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

class SupplyTest : public GameTest {};

// ---- The flood as the rule writes it: a fresh spread per source over a cleared grid. ----------
// Written apart from the game's flood: the force's levels are kept here as a set per hex (bit
// k - 1 for level k) and only written into the hex records at the end, with the bytes' layout
// spelled out again, so that a slip in the flood or in its bit helpers shows as a difference.

constexpr int GridSide = 300;

// Byte 42 holds level k of force f in bit 2 (k - 1) + f; byte 40 the in-supply mark in bit 4 + f.
uint8_t RuleLevelBit(int level, int force) { return static_cast<uint8_t>(1u << (2 * (level - 1) + force)); }
uint8_t RuleInSupplyBit(int force) { return static_cast<uint8_t>(1u << (4 + force)); }

// A hex in an exclusion zone: byte 41 bit 3 or bit 4.
bool RuleExcluded(const HexRecord& h) { return (h.ChangeBits & (1u << 3 | 1u << 4)) != 0; }

void ClearVisited() { std::memset(SupplyFloodVisited, 0, sizeof SupplyFloodVisited); }

class RuleFlood {
public:
    explicit RuleFlood(int force) : force_(force), levels_(GridSide * GridSide, 0) {}

    void Run() {
        ClearForceBits();
        SpreadFromPoints(5, 1);  // the rail net
        const int32_t radius = SupplyRadius[force_];
        if (radius >= 1) {
            SpreadFromLevel(1, 3, radius, 1);  // roads carry level 1 further
            SpreadFromLevel(1, 4, radius, 2);  // secondary ground
            SpreadFromLevel(2, 0, radius, 3);  // overland
        }
        // Level 4: one overland spread per point without a limit, the marks adding up.
        ClearVisited();
        for (const SupplyPoint& p : SupplyPointList[force_])
            if (Held(p)) SpreadSupply(static_cast<int32_t>(p.x), static_cast<int32_t>(p.y), force_, 0, 0);
        AddWhereVisited(4);
        JoinOccupiedHexes();
        RaiseAroundSupplyUnits(radius);
        for (int32_t x = 0; x <= MapMaxX; ++x)
            for (int32_t y = 0; y <= MapMaxY; ++y)
                if (RuleExcluded(Hex(x, y))) Add(x, y, 2);
        WriteBits();
        ClearVisited();
    }

private:
    int force_;
    std::vector<uint8_t> levels_;  // per hex, bit k - 1 = level k

    bool Has(int32_t x, int32_t y, int level) const { return levels_[x * GridSide + y] >> (level - 1) & 1; }
    bool HasAny(int32_t x, int32_t y) const { return levels_[x * GridSide + y] != 0; }
    void Add(int32_t x, int32_t y, int level) { levels_[x * GridSide + y] |= static_cast<uint8_t>(1u << (level - 1)); }

    bool Held(const SupplyPoint& p) const {
        return p.x != 999 && IsHexOnMap(static_cast<int32_t>(p.x), static_cast<int32_t>(p.y)) &&
               HexOwner(static_cast<int32_t>(p.x), static_cast<int32_t>(p.y)) == force_;
    }

    void ClearForceBits() {
        const uint8_t keep40 = static_cast<uint8_t>(~RuleInSupplyBit(force_));
        uint8_t keep42 = 0xFF;
        for (int level = 1; level <= 4; ++level) keep42 &= static_cast<uint8_t>(~RuleLevelBit(level, force_));
        for (int32_t x = 0; x <= MapMaxX; ++x)
            for (int32_t y = 0; y <= MapMaxY; ++y) {
                Hex(x, y).SideBits &= keep40;
                Hex(x, y).SupplyBits &= keep42;
            }
    }

    void AddWhereVisited(int level) {
        for (int32_t x = 0; x <= MapMaxX; ++x)
            for (int32_t y = 0; y <= MapMaxY; ++y)
                if (SupplyFloodVisited[x * GridSide + y]) Add(x, y, level);
    }

    // Each spread over a cleared grid; the union of them all takes the level.
    void SpreadFromPoints(int mode, int level) {
        std::vector<uint8_t> reached(GridSide * GridSide, 0);
        for (const SupplyPoint& p : SupplyPointList[force_])
            if (Held(p)) {
                ClearVisited();
                SpreadSupply(static_cast<int32_t>(p.x), static_cast<int32_t>(p.y), force_, mode, 0);
                Collect(reached);
            }
        Apply(reached, level);
    }
    void SpreadFromLevel(int from, int mode, int32_t radius, int level) {
        std::vector<uint8_t> reached(GridSide * GridSide, 0);
        for (int32_t x = MapMaxX; x >= 0; --x)
            for (int32_t y = MapMaxY; y >= 0; --y)
                if (Has(x, y, from)) {
                    ClearVisited();
                    SpreadSupply(x, y, force_, mode, radius);
                    Collect(reached);
                }
        Apply(reached, level);
    }
    static void Collect(std::vector<uint8_t>& reached) {
        for (int i = 0; i < GridSide * GridSide; ++i) reached[i] |= SupplyFloodVisited[i];
    }
    void Apply(const std::vector<uint8_t>& reached, int level) {
        for (int32_t x = 0; x <= MapMaxX; ++x)
            for (int32_t y = 0; y <= MapMaxY; ++y)
                if (reached[x * GridSide + y]) Add(x, y, level);
    }

    // A hex without a level whose top unit is the force's joins at level 4 when a neighbour has
    // any level; the neighbours are read as the network stood before the pass.
    void JoinOccupiedHexes() {
        std::vector<std::pair<int32_t, int32_t>> joining;
        for (int32_t x = 0; x <= MapMaxX; ++x)
            for (int32_t y = 0; y <= MapMaxY; ++y) {
                if (HasAny(x, y)) continue;
                const uint32_t top = HexTopUnit(x, y);
                if (top >= 4000 || static_cast<int>(top / 2000) != force_) continue;
                bool touches = false;
                for (int32_t nx = x - 1; nx <= x + 1 && !touches; ++nx)
                    for (int32_t ny = y - 1; ny <= y + 1 && !touches; ++ny)
                        touches = IsHexOnMap(nx, ny) && AreHexesAdjacent(x, y, nx, ny) && HasAny(nx, ny);
                if (touches) joining.emplace_back(x, y);
            }
        for (const auto& [x, y] : joining) Add(x, y, 4);
    }

    // Every hex a supply unit's spread reaches gains the level just above the best of levels 2,
    // 3 and 4 that it has, asked in that order.
    void RaiseAroundSupplyUnits(int32_t radius) {
        ClearVisited();
        for (uint32_t u = static_cast<uint32_t>(force_) * 2000u; u < static_cast<uint32_t>(force_ + 1) * 2000u; ++u)
            if (UnitType(u) == TypeSupply && IsUnitDefined(u) && UnitHasEquipment(u, true))
                SpreadSupply(UnitTable[u].X, UnitTable[u].Y, force_, 0, radius);
        for (int32_t x = 0; x <= MapMaxX; ++x)
            for (int32_t y = 0; y <= MapMaxY; ++y) {
                if (!SupplyFloodVisited[x * GridSide + y]) continue;
                for (int level = 2; level <= 4; ++level)
                    if (Has(x, y, level)) {
                        Add(x, y, level - 1);
                        break;
                    }
            }
    }

    void WriteBits() {
        for (int32_t x = 0; x <= MapMaxX; ++x)
            for (int32_t y = 0; y <= MapMaxY; ++y) {
                HexRecord& h = Hex(x, y);
                for (int level = 1; level <= 4; ++level)
                    if (Has(x, y, level)) h.SupplyBits |= RuleLevelBit(level, force_);
                if (HasAny(x, y)) h.SideBits |= RuleInSupplyBit(force_);
            }
    }
};

void LiteralFlood(int force) { RuleFlood(force).Run(); }

// Byte 42 of each hex as digits per row, for comparing with hand-drawn expectations: the best
// level of the force (1..4), '-' for none.
std::vector<std::string> LevelArt(int force) {
    std::vector<std::string> rows;
    for (int32_t y = 0; y <= MapMaxY; ++y) {
        std::string row;
        for (int32_t x = 0; x <= MapMaxX; ++x) {
            char c = '-';
            for (int level = 4; level >= 1; --level)
                if (Hex(x, y).SupplyBits & SupplyLevelBit(level, force)) c = static_cast<char>('0' + level);
            row += c;
        }
        rows.push_back(row);
    }
    return rows;
}

void AddPoint(int force, int slot, int32_t x, int32_t y) {
    SupplyPointList[force][slot] = {static_cast<uint32_t>(x), static_cast<uint32_t>(y), 0};
}

TEST_F(SupplyTest, LevelBitsInterleaveTheForces) {
    struct Case {
        int level, force;
        uint8_t bit;
    } cases[] = {{1, 0, 0x01}, {1, 1, 0x02}, {2, 0, 0x04}, {2, 1, 0x08},
                 {3, 0, 0x10}, {3, 1, 0x20}, {4, 0, 0x40}, {4, 1, 0x80}};
    for (const Case& c : cases) EXPECT_EQ(SupplyLevelBit(c.level, c.force), c.bit) << c.level << "/" << c.force;
    EXPECT_EQ(SupplyLevelMask(0), 0x55);
    EXPECT_EQ(SupplyLevelMask(1), 0xAA);
}

// Radius 0: rail level 1 and the unbounded overland level 4 only. An enemy unit keeps the
// spread out of the hexes around it, but an own unit's hex is entered even there.
TEST_F(SupplyTest, RailNetWithRadiusZeroAndEnemyContact) {
    LoadMapArt({"......",
                "####..",
                "......"});
    AddPoint(0, 0, 0, 1);
    SupplyRadius[0] = 0;
    AddUnit("force=1 type=10 rifles=5 at=5,1");
    AddUnit("force=0 type=10 rifles=5 at=4,1");
    FloodSupplyNetwork(0);
    // (4,0), (5,0), (5,2) touch the enemy; (5,1) holds it.
    const std::vector<std::string> expected = {"4444--",
                                               "11114-",
                                               "44444-"};
    EXPECT_EQ(LevelArt(0), expected);
    EXPECT_EQ(Hex(0, 1).SupplyBits, 0x41);  // level 1 and level 4 of force 0
    EXPECT_EQ(Hex(2, 0).SupplyBits, 0x40);
    EXPECT_EQ(Hex(5, 0).SupplyBits, 0x00);
    EXPECT_TRUE(Hex(2, 2).SideBits & SideInSupply0);
    EXPECT_FALSE(Hex(5, 0).SideBits & SideInSupply0);
    EXPECT_TRUE(IsHexInSupply(2, 2, 0));
    EXPECT_FALSE(IsHexInSupply(2, 2, 1));
    // Force 1 has no points: nothing, its unit's neighbours carry no force-1 level either.
    FloodSupplyNetwork(1);
    EXPECT_EQ(LevelArt(1), (std::vector<std::string>{"------", "------", "------"}));
    EXPECT_EQ(Hex(0, 1).SupplyBits, 0x41);  // force 0's bits untouched
}

// Points along three rail nets and one off the rails, the first net's points listed one after
// another, the second's far end next to an enemy unit (the point there is its own source, the
// rails beside the enemy are closed to the other points' walks). Each net is level 1 end to end,
// and the flood leaves what the rule as written leaves.
TEST_F(SupplyTest, PointsAlongThreeRailNets) {
    LoadMapArt({"...........",
                "####.####..",
                "...........",
                "..#######.."});
    for (const auto& [slot, x, y] : {std::tuple{0, 0, 1}, {1, 2, 1}, {2, 3, 1}, {3, 8, 1}, {4, 5, 1}, {5, 6, 3},
                                     {6, 10, 0}, {7, 2, 3}})
        AddPoint(0, slot, x, y);
    SupplyRadius[0] = 0;
    AddUnit("force=1 type=10 rifles=5 at=9,2");
    const std::vector<HexRecord> before(MapGrid, MapGrid + 300 * 300);
    FloodSupplyNetwork(0);
    // The enemy at (9,2) touches (9,1), (10,1), (10,2), (9,3), (8,2) and the point (8,1); (10,3)
    // lies beyond them. (10,0) is a point off the rails: level 1 alone.
    const std::vector<std::string> expected = {"44444444441",
                                               "111141111--",
                                               "44444444---",
                                               "441111111--"};
    EXPECT_EQ(LevelArt(0), expected);
    std::vector<uint8_t> flood40, flood42;
    for (int i = 0; i < 300 * 300; ++i) {
        flood40.push_back(MapGrid[i].SideBits);
        flood42.push_back(MapGrid[i].SupplyBits);
    }
    std::copy(before.begin(), before.end(), MapGrid);
    LiteralFlood(0);
    for (int i = 0; i < 300 * 300; ++i) {
        ASSERT_EQ(MapGrid[i].SideBits, flood40[i]) << "hex " << i / 300 << "," << i % 300;
        ASSERT_EQ(MapGrid[i].SupplyBits, flood42[i]) << "hex " << i / 300 << "," << i % 300;
    }
}

// Points beside one rail net, none on it: each point is level 1 and walks on to the net, which is
// level 1 end to end however many points touch it; the point at (7,2) touches no rail. Column 1
// is odd (its neighbours in column 2 are rows y - 1 and y), column 6 even (column 5, rows y and
// y + 1); (3,0) and (4,2) lie above and below the net.
TEST_F(SupplyTest, PointsBesideOneRailNet) {
    LoadMapArt({"........",
                "..####..",
                "........"});
    for (const auto& [slot, x, y] : {std::tuple{0, 1, 1}, {1, 6, 1}, {2, 3, 0}, {3, 4, 2}, {4, 7, 2}})
        AddPoint(0, slot, x, y);
    SupplyRadius[0] = 0;
    const std::vector<HexRecord> before(MapGrid, MapGrid + 300 * 300);
    FloodSupplyNetwork(0);
    const std::vector<std::string> expected = {"44414444",
                                               "41111114",
                                               "44441441"};
    EXPECT_EQ(LevelArt(0), expected);
    const std::vector<HexRecord> flood(MapGrid, MapGrid + 300 * 300);
    std::copy(before.begin(), before.end(), MapGrid);
    LiteralFlood(0);
    for (int i = 0; i < 300 * 300; ++i) {
        ASSERT_EQ(MapGrid[i].SideBits, flood[i].SideBits) << "hex " << i / 300 << "," << i % 300;
        ASSERT_EQ(MapGrid[i].SupplyBits, flood[i].SupplyBits) << "hex " << i / 300 << "," << i % 300;
    }
}

// Radius 2: rail, then road extends level 1, secondary ground gives level 2 within 2 hexes,
// overland level 3 within 2 more, and level 4 everywhere connected.
TEST_F(SupplyTest, FourLevelsWithARadius) {
    LoadMapArt({".........",
                "##=......",
                "........."});
    AddPoint(0, 0, 0, 1);
    SupplyRadius[0] = 2;
    FloodSupplyNetwork(0);
    const std::vector<std::string> expected = {"222223344",
                                               "111223344",
                                               "222223344"};
    EXPECT_EQ(LevelArt(0), expected);
    EXPECT_EQ(Hex(1, 1).SupplyBits, 0x55);
    EXPECT_EQ(Hex(3, 1).SupplyBits, 0x54);
    EXPECT_EQ(Hex(5, 0).SupplyBits, 0x50);
    EXPECT_EQ(Hex(8, 2).SupplyBits, 0x40);

    // An extra distance of 1 on (4,1) puts it beyond level 2's reach (2 + 1 > 2).
    Hex(4, 1).ExtraDistance = 1;
    FloodSupplyNetwork(0);
    EXPECT_EQ(LevelArt(0)[1], "111233344");
}

// A supply unit raises every level within its radius by one; an own unit cut off on impassable
// ground next to the network is counted in at level 4; exclusion hexes get level 2.
TEST_F(SupplyTest, SupplyUnitsOccupiedHexesAndExclusionZones) {
    LoadMapArt({"........",
                "##.....A",
                "........"});
    AddPoint(0, 0, 0, 1);
    SupplyRadius[0] = 1;
    AddUnit("force=0 type=123 rifles=1 at=5,1");
    AddUnit("force=0 type=10 rifles=5 at=7,1");
    Hex(7, 2).ChangeBits |= 0x08;  // exclusion zone 1
    FloodSupplyNetwork(0);
    // Without the supply unit: level 1 on the rail, level 2 one hex around it ((0,0), (1,0),
    // (2,0), (0,2), (1,2), (2,1)), level 3 one more ((3,0), (3,1), (2,2), (3,2)), level 4 beyond.
    // The supply unit at (5,1) lifts itself and its neighbours (4,0), (5,0), (6,0), (4,1), (6,1)
    // and (5,2) from 4 to 3. The alpine hex (7,1) holds an own unit next to the network: level 4;
    // (7,2) is excluded: level 2.
    const std::vector<std::string> expected = {"22233334",
                                               "11233334",
                                               "22334342"};
    EXPECT_EQ(LevelArt(0), expected);
    EXPECT_TRUE(IsHexInSupply(7, 1, 0));
}

// The rule as written and the flood as built give the same bytes 40 and 42 on random maps with
// both forces' units, points, supply units, owners, extra distances and exclusion zones.
// A random map of w x h with the forces' ground split down the middle, extra distances (none on
// every third seed), exclusion hexes, three points and a dozen units a force and radii below
// radiusLimit: the flood must leave the same bits as the rule as written.
// With openGround most hexes are cleared of their terrain, so that many spreads find every hex of
// their range passable, the map's edges cutting some of them.
void ExpectFloodEqualsTheRule(std::mt19937& rng, uint32_t seed, int32_t w, int32_t h, uint32_t radiusLimit,
                              bool openGround = false) {
    ResetGameState();
    LoadRandomMap(seed, w, h);
    if (openGround)
        for (int32_t x = 0; x < w; ++x)
            for (int32_t y = 0; y < h; ++y)
                if (rng() % 12 != 0) std::fill(std::begin(Hex(x, y).TerrainLayers), std::end(Hex(x, y).TerrainLayers), 0);
    for (int32_t x = 0; x < w; ++x)
        for (int32_t y = 0; y < h; ++y) {
            if (x > w / 2 + static_cast<int32_t>(rng() % 3)) Hex(x, y).GroundBits |= 1;
            if (rng() % 9 == 0 && seed % 3 != 0) Hex(x, y).ExtraDistance = static_cast<uint8_t>(1 + rng() % 3);
            if (rng() % 40 == 0) Hex(x, y).ChangeBits |= 0x10;
        }
    for (int force = 0; force < 2; ++force) {
        SupplyRadius[force] = static_cast<int32_t>(rng() % radiusLimit);
        for (int slot = 0; slot < 3; ++slot) {
            const int value = static_cast<int>(rng() % 99);
            const int32_t x = static_cast<int32_t>(rng() % w);
            const int32_t y = static_cast<int32_t>(rng() % h);
            AddPoint(force, value, x, y);
        }
        for (int k = 0; k < 12; ++k) {
            int32_t x = static_cast<int32_t>(rng() % w);
            int32_t y = static_cast<int32_t>(rng() % h);
            if (HexTopUnit(x, y) < 4000) continue;
            int type = k % 4 == 0 ? 123 : 10;
            AddUnit("force=" + std::to_string(force) + " type=" + std::to_string(type) +
                    " rifles=3 at=" + std::to_string(x) + "," + std::to_string(y));
        }
    }
    if (seed == 17) AppMode = ModeScenarioEditor;  // the editors: spreads mark without a marked neighbour
    std::vector<HexRecord> before(MapGrid, MapGrid + 300 * 300);
    for (int force = 0; force < 2; ++force) LiteralFlood(force);
    std::vector<uint8_t> literal40, literal42;
    for (int i = 0; i < 300 * 300; ++i) {
        literal40.push_back(MapGrid[i].SideBits);
        literal42.push_back(MapGrid[i].SupplyBits);
    }
    std::copy(before.begin(), before.end(), MapGrid);
    for (int force = 0; force < 2; ++force) FloodSupplyNetwork(force);
    int differences = 0;
    for (int i = 0; i < 300 * 300; ++i)
        if (MapGrid[i].SideBits != literal40[i] || MapGrid[i].SupplyBits != literal42[i]) ++differences;
    EXPECT_EQ(differences, 0) << "seed " << seed << ", " << w << " x " << h;
    int supplied = 0;
    for (int i = 0; i < 300 * 300; ++i) supplied += (MapGrid[i].SupplyBits & 0x55) != 0;
    EXPECT_GT(supplied, 0) << "seed " << seed;  // the case is not empty
}

TEST_F(SupplyTest, FloodEqualsTheRuleAsWrittenOnRandomMaps) {
    // A third of the maps have no extra distances at all, which the flood handles column-wise.
    for (uint32_t seed = 1; seed <= 18; ++seed) {
        std::mt19937 rng(seed);
        const int32_t w = 18 + static_cast<int32_t>(rng() % 10);
        const int32_t h = 14 + static_cast<int32_t>(rng() % 8);
        ExpectFloodEqualsTheRule(rng, seed, w, h, 5);
    }
}

// Columns longer than 64 and 128 rows: the spreads' row windows cross the words of a column, and
// wider radii reach past several of them.
TEST_F(SupplyTest, FloodEqualsTheRuleAsWrittenOnLongColumns) {
    const struct {
        uint32_t seed;
        int32_t w, h;
        uint32_t radiusLimit;
    } cases[] = {{21, 20, 140, 11}, {22, 24, 131, 9}, {24, 16, 200, 13}, {25, 22, 70, 12}};
    for (const auto& c : cases) {
        std::mt19937 rng(c.seed);
        ExpectFloodEqualsTheRule(rng, c.seed, c.w, c.h, c.radiusLimit);
    }
}

// Open ground: most spreads cover their whole range, cut by the map's edges or not; a few are
// bent round the terrain left, the enemy or the exclusion hexes.
TEST_F(SupplyTest, FloodEqualsTheRuleAsWrittenOnOpenGround) {
    const struct {
        uint32_t seed;
        int32_t w, h;
        uint32_t radiusLimit;
    } cases[] = {{31, 20, 16, 6}, {32, 26, 20, 9}, {34, 12, 90, 10}, {35, 30, 140, 12}, {37, 18, 18, 4}};
    for (const auto& c : cases) {
        std::mt19937 rng(c.seed);
        ExpectFloodEqualsTheRule(rng, c.seed, c.w, c.h, c.radiusLimit, true);
    }
}

// A clear field with the point at its left edge and a radius of 2: the rail net is the point's
// hex, the road spread reaches nothing more (no roads), the level-2 spread covers the whole ball
// of 2 cut by the edge, and level 3 a ball of 2 around each of those hexes.
TEST_F(SupplyTest, OpenBallsCutByTheMapEdge) {
    LoadMapArt({"........",
                "........",
                "........",
                "........",
                "........"});
    AddPoint(0, 0, 0, 2);
    SupplyRadius[0] = 2;
    FloodSupplyNetwork(0);
    // Column 0 is even (its neighbours in column 1 are rows y and y + 1), column 1 odd (rows
    // y - 1 and y). The distances from (0,2), row by row:
    //   row 0: 2 3 3 4 4 5 ...   row 1: 1 2 2 3 4 5 ...   row 2: 0 1 2 3 4 5 ...
    //   row 3: 1 1 2 3 4 5 ...   row 4: 2 2 3 3 4 5 ...
    // Level 1 at distance 0, 2 within 2, 3 within 4, 4 beyond.
    const std::vector<std::string> expected = {"23333444",
                                               "22233444",
                                               "12233444",
                                               "22233444",
                                               "22333444"};
    EXPECT_EQ(LevelArt(0), expected);
}

// Exclusion hexes get level 2 even when not in play; the next flood must clear them again, or
// the old marks would carry into the new network.
TEST_F(SupplyTest, FloodClearsHexesNotInPlay) {
    LoadMapArt({"....", "...x"});
    Hex(3, 1).ChangeBits |= 0x10;
    FloodSupplyNetwork(0);
    EXPECT_EQ(Hex(3, 1).SupplyBits, SupplyLevelBit(2, 0));
    EXPECT_TRUE(Hex(3, 1).SideBits & SideInSupply0);
    Hex(3, 1).ChangeBits = 0;
    FloodSupplyNetwork(0);
    EXPECT_EQ(Hex(3, 1).SupplyBits, 0);
    EXPECT_FALSE(Hex(3, 1).SideBits & SideInSupply0);
}

TEST_F(SupplyTest, StandardRulesSupplyEveryHex) {
    LoadMapArt({"..W..", ".xx.."});
    StandardRules = 1;
    FloodSupplyNetwork(1);
    for (int32_t x = 0; x <= MapMaxX; ++x)
        for (int32_t y = 0; y <= MapMaxY; ++y) {
            EXPECT_EQ(Hex(x, y).SupplyBits, 0x02);
            EXPECT_TRUE(Hex(x, y).SideBits & SideInSupply1);
        }
}

// ---- Spreads ----------------------------------------------------------------------------------

// A source with extra distance reaches nothing within its first rings, yet its range goes further.
TEST_F(SupplyTest, BoundedSpreadLooksPastEmptyRings) {
    LoadMapArt({".......", ".......", "......."});
    Hex(3, 1).ExtraDistance = 3;
    ClearVisited();
    SpreadSupply(3, 1, 0, 0, 5);
    int marked = 0;
    for (int i = 0; i < 300 * 300; ++i) marked += SupplyFloodVisited[i] != 0;
    // Neighbours are 1 + 3 = 4 away, hexes two steps off 5: everything within 2 plain steps.
    int expected = 0;
    for (int32_t x = 0; x <= MapMaxX; ++x)
        for (int32_t y = 0; y <= MapMaxY; ++y) expected += HexDistance(3, 1, x, y) <= 2;
    EXPECT_EQ(marked, expected);
    EXPECT_TRUE(SupplyFloodVisited[5 * 300 + 1]);
    EXPECT_FALSE(SupplyFloodVisited[6 * 300 + 1]);
}

TEST_F(SupplyTest, MarkRulesByModeAndOccupant) {
    LoadMapArt({"....", "....", "...."});
    AddUnit("force=1 type=10 rifles=5 at=3,1");
    AddUnit("force=0 type=10 rifles=5 at=2,0");
    ClearVisited();
    SupplyFloodVisited[1 * 300 + 1] = 1;
    EXPECT_FALSE(MarkSupplyFloodHex(3, 2, 0, 0));  // no marked neighbour
    EXPECT_FALSE(MarkSupplyFloodHex(-1, 0, 0, 0));
    EXPECT_TRUE(MarkSupplyFloodHex(2, 0, 0, 0));   // own unit next to the enemy
    EXPECT_FALSE(MarkSupplyFloodHex(2, 0, 0, 0));  // already marked
    EXPECT_FALSE(MarkSupplyFloodHex(2, 1, 0, 0));  // next to the enemy
    EXPECT_TRUE(MarkSupplyFloodHex(2, 1, 0, 6));   // mode 6 ignores it
    EXPECT_TRUE(MarkSupplyFloodHex(3, 1, 0, 6));   // mode 6 enters even the enemy's hex
}

TEST_F(SupplyTest, BlockingByMode) {
    LoadMapArt({".=#dW",
                "cbuwh"});
    Hex(2, 0).GroundBits |= 1;  // the rail hex is force 1's
    struct Case {
        int mode;
        int32_t x, y;
        bool blocks;
    } cases[] = {
        {2, 4, 0, false}, {5, 2, 0, true},  {5, 1, 0, true},  {1, 4, 0, false}, {1, 0, 0, true},
        {3, 1, 0, false}, {3, 0, 0, true},  {3, 2, 0, true},  {4, 0, 0, false}, {4, 0, 1, false},
        {4, 2, 1, false}, {4, 3, 0, true},  {4, 4, 1, true},  {0, 3, 0, true},  {0, 1, 1, true},
        {0, 4, 1, false}, {0, 4, 0, true},  {6, 4, 0, true},  {6, 3, 1, true},  {6, 0, 0, false},
        {7, 0, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HexBlocksSupplyInMode(c.mode, c.x, c.y, 0), c.blocks) << "mode " << c.mode << " at " << c.x << "," << c.y;
    Hex(0, 0).ChangeBits |= 0x08;
    EXPECT_TRUE(HexBlocksSupplyInMode(2, 0, 0, 0));  // exclusion zones block every mode
    EXPECT_TRUE(IsHexClearTerrain(0, 0));
    EXPECT_FALSE(IsHexClearTerrain(4, 1));
    EXPECT_TRUE(IsHexClearTerrain(1, 0));  // a road is no terrain
}

// A 20 x 8 map of seeded hexes for the tests that hold a fast supply test to the rule: each of the
// layers on one hex in layerOdds, hexes out of play, blown bridges, (with ports) airfields and
// anchorages, exclusion zones, ground bits, and twelve tries at a unit of either force.
template <size_t N>
void SeedSupplyMap(std::mt19937& rng, const int (&layers)[N], uint32_t layerOdds, bool ports) {
    ResetGameState();
    LoadMapArt({"....................", "....................", "....................", "....................",
                "....................", "....................", "....................", "...................."});
    for (int32_t x = 0; x <= MapMaxX; ++x)
        for (int32_t y = 0; y <= MapMaxY; ++y) {
            HexRecord& h = Hex(x, y);
            for (int layer : layers)
                if (rng() % layerOdds == 0) h.TerrainLayers[layer] = LayerWholeHex;
            if (rng() % 12 == 0) h.HexFlags |= HexNonPlayable;
            if (rng() % 4 == 0) h.HexFlags |= HexBridgeDestroyed;
            if (ports) {
                if (rng() % 10 == 0) h.HexFlags |= HexAirfield;
                if (rng() % 10 == 0) h.HexFlags |= HexAnchorage;
            }
            if (rng() % 15 == 0) h.ChangeBits |= rng() % 2 ? 0x08 : 0x10;
            if (rng() % 2) h.GroundBits |= 1;
        }
    for (int k = 0; k < 12; ++k) {
        const int32_t x = static_cast<int32_t>(rng() % 20);
        const int32_t y = static_cast<int32_t>(rng() % 8);
        if (HexTopUnit(x, y) < 4000) continue;
        AddUnit("force=" + std::to_string(k % 2) + " type=10 rifles=3 at=" + std::to_string(x) + "," +
                std::to_string(y));
    }
}

// The overland test read from the record answers as the rule's predicates do, on hexes with every
// mix of the layers and flags they read (roads, rivers and bridges, water, alpine, flooded marsh,
// badlands, dunes, hexes out of play, exclusion zones), ferries on some river hexes, both owners.
TEST_F(SupplyTest, OverlandTestFromTheRecordAnswersAsTheRule) {
    const int layers[] = {LayerRoad,    LayerImprovedRoad, LayerRail,     LayerRiver,        LayerSuperRiver,
                          LayerCanal,   LayerSuezCanal,    LayerAlpine,   LayerFloodedMarsh, LayerShallowWater,
                          LayerDeepWater, LayerBadlands,   LayerDunes,    LayerHills,        LayerMarsh};
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        std::mt19937 rng(seed);
        SeedSupplyMap(rng, layers, 5, false);
        int blocked = 0, open = 0;
        for (int force = 0; force < 2; ++force)
            for (int32_t x = 0; x <= MapMaxX; ++x)
                for (int32_t y = 0; y <= MapMaxY; ++y) {
                    const bool rule = HexBlocksSupplyInMode(0, x, y, force);
                    EXPECT_EQ(HexBlocksSupplyOverland(x, y, force), rule)
                        << "seed " << seed << " force " << force << " at " << x << "," << y;
                    (rule ? blocked : open) += 1;
                }
        EXPECT_GT(blocked, 0) << "seed " << seed;
        EXPECT_GT(open, 0) << "seed " << seed;
    }
}

// The road tests read from the record answer as the rule's predicates do, on hexes with every mix
// of the layers and flags they read (roads, rail, towns, ruins, cropland, forest and other terrain,
// rivers and bridges, water, airfields, anchorages, hexes out of play, exclusion zones), both owners.
TEST_F(SupplyTest, RoadTestsFromTheRecordAnswerAsTheRule) {
    const int layers[] = {LayerRoad,       LayerImprovedRoad, LayerRail,      LayerRiver,        LayerSuperRiver,
                          LayerCanal,      LayerSuezCanal,    LayerAlpine,    LayerFloodedMarsh, LayerShallowWater,
                          LayerDeepWater,  LayerUrban,        LayerDenseUrban, LayerUrbanRuin,   LayerCropland,
                          LayerForest,     LayerHills,        LayerRocky};
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        std::mt19937 rng(seed * 31);
        // Sparse layers, so that plain and single-feature hexes come up as well.
        SeedSupplyMap(rng, layers, 9, true);
        for (int mode : {3, 4}) {
            int blocked = 0, open = 0;
            for (int force = 0; force < 2; ++force)
                for (int32_t x = 0; x <= MapMaxX; ++x)
                    for (int32_t y = 0; y <= MapMaxY; ++y) {
                        const bool rule = HexBlocksSupplyInMode(mode, x, y, force);
                        EXPECT_EQ(HexBlocksSupplyByRoad(mode, x, y, force), rule)
                            << "seed " << seed << " mode " << mode << " force " << force << " at " << x << "," << y;
                        (rule ? blocked : open) += 1;
                    }
            EXPECT_GT(blocked, 0) << "seed " << seed << " mode " << mode;
            EXPECT_GT(open, 0) << "seed " << seed << " mode " << mode;
        }
    }
}

// ---- The point list ---------------------------------------------------------------------------

TEST_F(SupplyTest, TogglingAPointTheEnemyHolds) {
    LoadMapArt({"....", "...."});
    AddPoint(0, 0, 1, 1);
    SupplyPointList[0][0].value = 7;
    Hex(1, 1).GroundBits |= 1;  // force 1 has taken it
    EXPECT_FALSE(IsForceSupplyPointHex(1, 1, 0));
    EXPECT_TRUE(ToggleSupplyPoint(0, 1, 1));
    // Removed, not duplicated; the whole entry cleared.
    EXPECT_EQ(SupplyPointList[0][0].x, 999u);
    EXPECT_EQ(SupplyPointList[0][0].y, 999u);
    EXPECT_EQ(SupplyPointList[0][0].value, 0u);
    EXPECT_EQ(SupplyPointList[0][1].x, 999u);
    EXPECT_TRUE(ToggleSupplyPoint(0, 1, 1));
    EXPECT_EQ(SupplyPointList[0][0].x, 1u);
    EXPECT_EQ(FirstFreeSupplyPoint(0), 1);
    EXPECT_TRUE(IsSupplyPointHex(1, 1));
}

TEST_F(SupplyTest, FullListAndSlotBounds) {
    LoadMapArt({"....", "...."});
    for (int slot = 0; slot < 99; ++slot) AddPoint(1, slot, 0, 0);
    EXPECT_EQ(FirstFreeSupplyPoint(1), 99);
    ToggleSupplyPoint(1, 2, 1);  // full: nothing added
    EXPECT_FALSE(IsSupplyPointHex(2, 1));
    ToggleSupplyPoint(1, 0, 0);  // every slot holding the hex goes
    EXPECT_EQ(FirstFreeSupplyPoint(1), 0);
    EXPECT_FALSE(IsSupplyPointHex(0, 0));
    AddPoint(1, 98, 3, 1);
    ClearSupplyPoint(1, 99);
    ClearSupplyPoint(1, -1);
    ClearSupplyPoint(2, 98);
    EXPECT_EQ(SupplyPointList[1][98].x, 3u);
    ClearSupplyPoint(1, 98);
    EXPECT_EQ(SupplyPointList[1][98].x, 999u);
}

TEST_F(SupplyTest, NearestHeldPointAndSupportingHeadquarters) {
    LoadMapArt({"..........", ".........."});
    AddPoint(0, 3, 9, 0);
    AddPoint(0, 5, 2, 1);
    AddPoint(0, 7, 1, 1);
    Hex(1, 1).GroundBits |= 1;  // lost to force 1
    EXPECT_EQ(NearestHeldSupplyPoint(0, 0, 0), 5);
    EXPECT_EQ(NearestHeldSupplyPoint(8, 0, 0), 3);
    EXPECT_EQ(NearestHeldSupplyPoint(0, 0, 1), 99);
    uint32_t u = AddUnit("force=0 type=10 rifles=5 at=0,0 formation=0");
    int32_t x = 0, y = 0;
    NearestSupportingUnitHex(u, x, y);
    EXPECT_EQ(x, 999);
    EXPECT_EQ(y, 999);
    AddUnit("force=0 type=0 rifles=5 at=6,0 formation=0");
    AddUnit("force=0 type=1 rifles=5 at=3,1 formation=0");
    AddUnit("force=0 type=0 rifles=5 at=1,0 formation=1");  // another formation, no support
    NearestSupportingUnitHex(u, x, y);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 1);
}

// ---- Intake -----------------------------------------------------------------------------------

// The intake map: a point at (0,1) with rail to (1,1), radius 1. Row 1 then reads level
// 1, 1, 2, 3, 4, 4, ...: a unit at x = 1, 2, 3 or 6 stands at level 1, 2, 3 or 4.
struct IntakeCase {
    const char* what;
    int32_t x;            // where the unit stands on row 1; 0 = no network at all
    int type;
    bool hq, supplyUnit;  // a supporting headquarters above it, a supply unit below it
    int turnLength, startPart, turn;
    const char* extra;    // "spent", "computer", "option", "mountain", "" 
    int32_t expected;     // SUPPLY after the step, from 20
};

TEST_F(SupplyTest, IntakeByLevelNeighboursNightAndOptions) {
    // F = 30 (the formation's supply, no headquarters in it); L = 100 (supply 100 %, no transport
    // items, shock 100, no interdiction). Ground units without a headquarters take 2/3.
    const IntakeCase cases[] = {
        {"level 1", 1, 10, false, false, 2, 0, 1, "", 20 + 20},            // 30 -> 20
        {"level 2", 2, 10, false, false, 2, 0, 1, "", 20 + 14},            // 22 -> 14
        {"level 3", 3, 10, false, false, 2, 0, 1, "", 20 + 10},            // 15 -> 10
        {"level 4", 6, 10, false, false, 2, 0, 1, "", 20 + 4},             // 7 -> 4
        {"guerrilla at level 4", 6, 111, false, false, 2, 0, 1, "", 20 + 10},
        {"level 1, headquarters", 1, 10, true, false, 2, 0, 1, "", 20 + 30},
        {"level 1, headquarters and supply unit", 1, 10, true, true, 2, 0, 1, "", 20 + 45},
        {"level 3 raised to 2 by a supply unit", 3, 10, false, true, 2, 0, 1, "", 20 + 22},  // 22 -> 33 -> 22
        {"12-hour night", 1, 10, true, false, 1, 0, 1, "", 20 + 20},
        {"12-hour day", 1, 10, true, false, 1, 0, 2, "", 20 + 30},
        {"6-hour night", 1, 10, true, false, 0, 3, 4, "", 20 + 20},
        {"6-hour day", 1, 10, true, false, 0, 1, 1, "", 20 + 30},
        {"air unit at level 4 draws as level 1", 6, 40, false, false, 2, 0, 1, "", 20 + 30},
        {"action spent", 1, 10, true, false, 2, 0, 1, "spent", 20 + 20},
        {"computer-played, cheat level 2", 1, 10, true, false, 2, 0, 1, "computer", 20 + 36},
        {"extra supply option", 1, 10, true, false, 2, 0, 1, "option", 20 + 45},
        {"mountains at level 3", 3, 10, false, false, 2, 0, 1, "mountain", 20 + 6},
        {"out of the network, no air transport", 0, 10, false, false, 2, 0, 1, "", 20 - 4 + 1},
        {"out of the network on turn 0", 0, 10, false, false, 2, 0, 0, "", 20},
    };
    for (const IntakeCase& c : cases) {
        SCOPED_TRACE(c.what);
        ResetGameState();
        LoadMapArt({".........",
                    "##.......",
                    "........."});
        Formation(0, 0)->supply = 30;
        Formation(0, 1)->supportScope = 3;  // its units support everyone
        Calendar.turnLengthCode = c.turnLength;
        Calendar.startPart = c.startPart;
        Calendar.currentTurn = c.turn;
        SupplyRadius[0] = 1;
        const std::string extra = c.extra;
        if (c.x > 0) AddPoint(0, 0, 0, 1);
        const int32_t x = c.x > 0 ? c.x : 4;
        if (extra == "mountain") AddLayer(x, 1, LayerMountains);
        if (extra == "computer") {
            ComputerPlayerSetting = 0;
            POCheatLevel = 2;
        }
        if (extra == "option") GameOptionFlags[OptionExtraSupply] = 1;
        uint32_t u = AddUnit("force=0 type=" + std::to_string(c.type) + " rifles=10 supply=20 at=" + std::to_string(x) +
                             ",1 formation=0" + (extra == "spent" ? " chars=4" : ""));
        if (c.hq) AddUnit("force=0 type=0 rifles=1 at=" + std::to_string(x) + ",0 formation=1");
        if (c.supplyUnit) AddUnit("force=0 type=123 rifles=1 at=" + std::to_string(x) + ",2 formation=1");
        CheckSupplies();
        EXPECT_EQ(UnitTable[u].SUPPLY, c.expected);
        EXPECT_EQ((UnitTable[u].CHARACTERISTICS & CharInSupply) != 0, c.x > 0);
    }
}

TEST_F(SupplyTest, AirSupplyForUnitsCutOff) {
    LoadMapArt({"......", "......", "......"});
    // No points: every land unit is cut off; units on water stay in supply and ask nothing.
    AddLayer(5, 2, LayerDeepWater);
    uint32_t a = AddUnit("force=0 type=10 rifles=40 supply=100 at=1,1");
    uint32_t b = AddUnit("force=0 type=59 rifles=40 supply=100 at=3,1");  // special forces
    uint32_t ship = AddUnit("force=0 type=65 boats=2 supply=50 at=5,2");
    const int32_t demand = (UnitEquipmentCount(a, 1) / 2) + (UnitEquipmentCount(b, 1) / 2);
    ASSERT_GT(demand, 0);
    AirTransportCapacity[0].available = demand * 10;  // (4 + 100) x 10 -> capped at 33
    ForceRecords[0].supplyLevel = 100;
    Calendar.turnLengthCode = 2;  // 4 quarter-days
    Calendar.currentTurn = 3;
    CheckSupplies();
    EXPECT_TRUE(UnitTable[ship].CHARACTERISTICS & CharInSupply);
    EXPECT_FALSE(UnitTable[a].CHARACTERISTICS & CharInSupply);
    // Both decay by 4 quarter-days first; the riflemen halve the 33, special forces keep it (the
    // headquarters factors are for units in supply only).
    EXPECT_EQ(UnitTable[a].SUPPLY, 100 - 4 + 16);
    EXPECT_EQ(UnitTable[b].SUPPLY, 100 - 4 + 33);
    // The cap is the force's supply % when that is lower.
    ForceRecords[0].supplyLevel = 12;
    UnitTable[b].SUPPLY = 50;
    CheckSupplies();
    EXPECT_EQ(UnitTable[b].SUPPLY, 50 - 4 + 12);
}

// The PREPARING NEW TURN panel as the supply step fills it: each force's line before its flood,
// and eleven steps of its strip, 0 to 10. Under the standard rules no panel opens; the flood still
// counts its steps, which nothing shows.
TEST_F(SupplyTest, ThePanelShowsEachForceAndItsElevenSteps) {
    LoadMapArt({"....", "...."});
    AddUnit("force=0 type=10 rifles=5 at=1,1");
    SupplyRadius[0] = 2;  // force 0 floods every level, force 1 skips the radius steps
    SupplyRadius[1] = 0;
    CheckSupplies();
    const HeadlessState& h = Headless();
    ASSERT_EQ(h.newTurnPanels.size(), 1u);
    EXPECT_EQ(h.newTurnPanels[0].kind, NewTurnPanel::Supply);
    EXPECT_EQ(h.newTurnPanels[0].title, "PREPARING NEW TURN");
    EXPECT_EQ(h.newTurnPanels[0].lines,
              (std::vector<std::string>{"Checking supplies: Blue Force", "Checking supplies: Red Force"}));
    const std::vector<int32_t> eleven{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    EXPECT_EQ(h.newTurnPanels[0].steps[0], eleven);
    EXPECT_EQ(h.newTurnPanels[0].steps[1], eleven);
    EXPECT_EQ(h.progressOutsidePanels, 0);

    InstallHeadlessServices();
    StandardRules = 1;
    CheckSupplies();
    EXPECT_TRUE(Headless().newTurnPanels.empty());
    EXPECT_EQ(Headless().progressOutsidePanels, 22);
}

// Weather (advanced rules, weather on): rain cuts the air supply of units cut off; mud and snow
// cost units beyond levels 1 and 2 a third.
TEST_F(SupplyTest, WeatherCutsTheIntake) {
    LoadMapArt({"......", "......", "......"});
    GameOptionFlags[OptionWeather] = 1;
    Calendar.turnLengthCode = 2;
    Calendar.currentTurn = 3;
    uint32_t heavy = AddUnit("force=0 type=59 rifles=40 supply=50 at=1,1");
    uint32_t light = AddUnit("force=0 type=59 rifles=40 supply=50 at=3,1");
    Hex(1, 1).GroundBits |= 2;  // heavy precipitation
    Hex(3, 1).GroundBits |= 4;  // light precipitation
    const int32_t demand = UnitEquipmentCount(heavy, 1) / 2 + UnitEquipmentCount(light, 1) / 2;
    AirTransportCapacity[0].available = demand;  // 104 x demand / demand: capped at 33
    CheckSupplies();
    EXPECT_EQ(UnitTable[heavy].SUPPLY, 50 - 4 + 33 / 2);
    EXPECT_EQ(UnitTable[light].SUPPLY, 50 - 4 + 33 * 2 / 3);

    // Level 3 on snow: 15 x 2 / 3 (no headquarters) x 2 / 3 (snow).
    ResetGameState();
    GameOptionFlags[OptionWeather] = 1;
    LoadMapArt({".........",
                "##.......",
                "........."});
    SupplyPointList[0][0] = {0, 1, 0};
    SupplyRadius[0] = 1;
    Formation(0, 0)->supply = 30;
    Calendar.turnLengthCode = 2;
    Calendar.currentTurn = 3;
    uint32_t u = AddUnit("force=0 type=10 rifles=10 supply=20 at=3,1 formation=0");
    Hex(3, 1).HexFlags |= HexSnowy;
    CheckSupplies();
    EXPECT_EQ(UnitTable[u].SUPPLY, 20 + 10 * 2 / 3);
}

TEST_F(SupplyTest, SupplyCapsByKind) {
    LoadMapArt({"....", "...."});
    AddPoint(0, 0, 0, 0);
    Formation(0, 0)->supply = 200;
    Formation(0, 1)->supportScope = 3;
    Calendar.currentTurn = 1;
    uint32_t ground = AddUnit("force=0 type=10 rifles=10 supply=140 at=1,0 formation=0");
    uint32_t spent = AddUnit("force=0 type=10 rifles=10 supply=95 at=1,1 formation=0 chars=4");
    uint32_t air = AddUnit("force=0 type=40 fighters=4 supply=95 at=3,0 formation=0");
    AddUnit("force=0 type=0 rifles=1 at=2,0 formation=1");
    CheckSupplies();
    EXPECT_EQ(UnitTable[ground].SUPPLY, 150);
    EXPECT_EQ(UnitTable[spent].SUPPLY, 100);
    EXPECT_EQ(UnitTable[air].SUPPLY, 100);
}

TEST_F(SupplyTest, SupplyLevelOfTheForce) {
    LoadMapArt({"....", "...."});
    uint32_t u = AddUnit("force=1 type=10 rifles=10 trucks=5 at=1,1");
    const int32_t N = UnitEquipmentCount(u, 4);
    ASSERT_GT(N, 0);
    SeaTransportCapacity[1] = {10, 20, 30};
    AirTransportCapacity[1] = {1, 2, 3};
    RailTransportCapacity[1] = {100, 200, 300};
    // Trucks carry: 3 x 5 items.
    EXPECT_EQ(SideTransportRatio(0, 1), (111 + 15) * 15 / N);
    EXPECT_EQ(SideTransportRatio(2, 1), (333 + 15) * 15 / N);
    UnitTable[u].CHARACTERISTICS |= CharActionSpent;  // lends no transport
    EXPECT_EQ(SideTransportRatio(1, 1), 222 * 15 / N);
    EXPECT_EQ(SideTransportRatio(1, 0), 0);  // no units, no need
    ForceRecords[1].supplyLevel = 40;
    ForceShock[1] = 90;
    const int32_t ratio = SideTransportRatio(1, 1);
    EXPECT_EQ(SideSupplyLevel(0, 1, 1), std::min(100, (ratio + 40) * 90 / 100));
    EXPECT_EQ(SideSupplyLevel(10, 1, 1), std::min(100, (ratio + 40) * 70 / 100));
    EXPECT_EQ(SideSupplyLevel(75, 1, 1), std::min(100, (ratio + 40) * 40 / 100));  // at most 50 off
    ForceShock[1] = 20;
    EXPECT_EQ(SideSupplyLevel(75, 1, 1), 0);  // never below 0
}

// The figure the map prints on a hex: the force's level of 80 taken whole, at three quarters,
// half or a quarter by the first level bit set; the lower two cut to two thirds on marsh and
// mountains; none without a bit of the force.
TEST_F(SupplyTest, TheFigureTheMapShowsOnAHex) {
    LoadMapArt({"..mM"});
    AppMode = ModeGame;
    ForceShock[0] = 100;
    ForceRecords[0].supplyLevel = 80;
    ASSERT_EQ(SideSupplyLevel(0, 0, 0), 80);
    struct Case {
        int32_t x;
        uint8_t bits;
        int32_t figure;
    } cases[] = {
        {0, SupplyLevelBit(1, 0), 80},
        {0, SupplyLevelBit(2, 0), 60},
        {2, SupplyLevelBit(2, 0), 60},  // the top two levels are not cut
        {0, SupplyLevelBit(3, 0), 40},
        {2, SupplyLevelBit(3, 0), 26},
        {0, SupplyLevelBit(4, 0), 20},
        {3, SupplyLevelBit(4, 0), 13},
        {0, static_cast<uint8_t>(SupplyLevelBit(2, 0) | SupplyLevelBit(4, 0)), 60},  // the first bit set
        {0, 0, -1},
        {0, SupplyLevelBit(1, 1), -1},  // the other force's bit
    };
    for (const Case& c : cases) {
        Hex(c.x, 0).SupplyBits = c.bits;
        EXPECT_EQ(HexSupplyFigure(c.x, 0, 0), c.figure) << c.x << " bits " << int{c.bits};
    }
}

// ---- Readiness --------------------------------------------------------------------------------

TEST_F(SupplyTest, ReadinessGrowsUpToSupply) {
    LoadMapArt({"....", "...."});
    Calendar.currentTurn = 2;
    const int32_t g = StandardMoveInHexes(true);
    uint32_t a = AddUnit("force=0 type=10 rifles=10 supply=60 ready=40 at=0,0 chars=8");
    uint32_t b = AddUnit("force=0 type=10 rifles=10 supply=100 ready=40 at=1,0 chars=C");  // spent
    uint32_t c = AddUnit("force=0 type=10 rifles=10 supply=10 ready=20 at=2,0 chars=8");
    uint32_t air = AddUnit("force=0 type=40 fighters=4 prof=50 supply=100 ready=40 at=3,0 chars=8");
    SetForceReadiness();
    EXPECT_EQ(UnitTable[a].READINESS, std::min(60, 40 + g));
    EXPECT_EQ(UnitTable[b].READINESS, std::min(100, 40 + g * 2 / 3));
    EXPECT_EQ(UnitTable[c].READINESS, MinimumReadiness);  // the floor beats a low supply
    EXPECT_EQ(UnitTable[air].READINESS, std::min(100, 40 + std::max(1, std::min(100, 50 * g / 100))));
    Calendar.currentTurn = 0;
    UnitTable[a].READINESS = 40;
    SetForceReadiness();
    EXPECT_EQ(UnitTable[a].READINESS, 40);
}

// Out of supply: p = 100 - (readiness + supply) / 2 - proficiency. One draw per slot, empty slots
// and slots naming no real item included.
TEST_F(SupplyTest, OutOfSupplyLossesGoToThePool) {
    LoadMapArt({"....", "...."});
    Calendar.currentTurn = 2;
    uint32_t u = AddUnit("force=1 type=10 rifles=40 trucks=3 prof=30 supply=40 ready=90 at=1,1");
    UnitTable[u].EQUIPMENT[5] = {2018, 30, 30};  // no such item: its count stays
    const int32_t g = StandardMoveInHexes(true) / 2;
    const int32_t ready = std::min(40, 90 + g);  // capped by supply: 40
    ASSERT_EQ(ready, 40);
    const int32_t p = 100 - (40 + 40) / 2 - 30;  // 30
    // Slot 0 rifles 40: 40 x 30 / 100 = 12; roll 39 < 40 -> adjust roll 2: +1 = 13 (cap 20).
    // Slot 1 trucks 3: 0; roll 2 < 3 -> adjust 2: +1 = 1 (cap 1).
    // Slot 5: 30 x 30 / 100 = 9; roll 50 >= 30: no adjust; the slot is skipped.
    // Every other slot: one roll of 100, never below an empty count.
    std::vector<int32_t> rolls;
    ScriptedDice dice{39, 2, 2, 2};
    for (int slot = 2; slot < 24; ++slot) dice.Add({slot == 5 ? 50 : 100});
    SetForceReadiness();
    EXPECT_EQ(UnitTable[u].READINESS, 40);
    EXPECT_EQ(p, 30);
    EXPECT_EQ(UnitTable[u].EQUIPMENT[0].NUMBER, 27u);
    EXPECT_EQ(UnitTable[u].EQUIPMENT[1].NUMBER, 2u);
    EXPECT_EQ(UnitTable[u].EQUIPMENT[5].NUMBER, 30u);
    EXPECT_EQ(ReplacementPool[EquipmentCount + KitRifles].losses, 13u);
    EXPECT_EQ(ReplacementPool[EquipmentCount + KitTrucks].losses, 1u);
    EXPECT_EQ(dice.Ranges().substr(0, 32), "1..100 0..2 1..100 0..2 1..100 1");
}

TEST_F(SupplyTest, DecayAndWaterAndTurnLength) {
    LoadMapArt({"..w", "..W"});
    const int quarters[] = {1, 2, 4, 14, 28};
    for (int code = 0; code < 5; ++code) {
        Calendar.turnLengthCode = code;
        EXPECT_EQ(TurnLengthQuarterDays(), quarters[code]);
    }
    Calendar.turnLengthCode = 3;
    uint32_t a = AddUnit("force=0 type=10 rifles=5 supply=10 at=0,0");
    uint32_t b = AddUnit("force=0 type=64 rifles=5 supply=10 at=2,0");
    DecaySupplyOutOfNetwork(a);
    DecaySupplyOutOfNetwork(b);
    EXPECT_EQ(UnitTable[a].SUPPLY, 0);
    EXPECT_EQ(UnitTable[b].SUPPLY, 10);
    DecaySupplyOutOfNetwork(4000);
}

TEST_F(SupplyTest, HexInSupplyAndLandPath) {
    LoadMapArt({"..w.", "..Wx"});
    for (int32_t x = 0; x <= MapMaxX; ++x)
        for (int32_t y = 0; y <= MapMaxY; ++y) Hex(x, y).SideBits |= SideInSupply1;
    EXPECT_TRUE(IsHexInSupply(0, 0, 1));
    EXPECT_FALSE(IsHexInSupply(0, 0, 0));
    EXPECT_FALSE(IsHexInSupply(2, 0, 1));   // shallow water
    EXPECT_FALSE(IsHexInSupply(2, 1, 1));   // deep water
    EXPECT_FALSE(IsHexInSupply(3, 1, 1));   // not in play
    EXPECT_FALSE(IsHexInSupply(-1, 0, 1));
    EXPECT_FALSE(IsHexInSupply(0, 0, 2));
    EXPECT_FALSE(LacksLandPath(-1, 0, 1, 1));
    EXPECT_FALSE(LacksLandPath(0, 0, 1, 1));
}

}  // namespace
