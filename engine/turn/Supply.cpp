// Supply network: the spread rules, the per-turn flood of both networks, unit supply intake,
// readiness and the supply-point list edits.
#include "engine/turn/Supply.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/IntegerRange.h"
#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/movement/PathFinders.h"
#include "services/MapView.h"
#include "services/Reports.h"
#include "services/Widgets.h"
#include "state/Calendar.h"
#include "state/Deployment.h"
#include "state/Environment.h"
#include "state/EquipmentTable.h"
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
#include "state/Weather.h"

uint8_t SupplyFloodVisited[300 * 300];

namespace {

constexpr int Grid = MapGridSize;
inline int Index(int32_t x, int32_t y) { return x * Grid + y; }

// The force of the hex's top unit, 2 for an empty hex; read straight from the index, as the flood
// asks it of every hex it reaches.
inline int TopUnitForce(int32_t x, int32_t y) {
    const int16_t top = UnitHexIndex[Index(x, y)];
    return top >= 0 && top < UnitCount ? top / UnitsPerForce : 2;
}

bool IsGroundType(int type) {
    return type >= 0 &&
           (type < TypeAir || (type >= TypeGliderTank && type <= TypeAmphibious) || type >= TypeArmoredTrain);
}


// x 2 / 3 and x 3 / 2 as single integer steps.
int64_t TwoThirds(int64_t s) { return s * 2 / 3; }
int64_t ThreeHalves(int64_t s) { return s * 3 / 2; }

// Built-up ground as the supply spread counts it: the ruins do not carry supply.
bool IsIntactUrbanHex(int32_t x, int32_t y) {
    const HexRecord* h = PlayableHex(x, y);
    return h && h->TerrainLayers[LayerUrban] != 0;
}
bool IsIntactDenseUrbanHex(int32_t x, int32_t y) {
    const HexRecord* h = PlayableHex(x, y);
    return h && h->TerrainLayers[LayerDenseUrban] != 0;
}

bool HasImprovedRoadLayer(int32_t x, int32_t y) {
    const HexRecord* h = PlayableHex(x, y);
    return h && h->TerrainLayers[LayerImprovedRoad] != 0;
}


// ---- The fast flood ---------------------------------------------------------------------------
// A spread marks the closure of its source within its range under a per-hex test that does not
// change while the flood runs (the test of MarkSupplyFloodHex less its visited-neighbour part),
// so each spread is a breadth-first walk over precomputed passable hexes. The grids carry a
// border of impassable hexes so that the walk needs no bounds tests, the distances come from a
// table, and each spread stamps the hexes it reached instead of clearing a grid per source.

constexpr int Padded = MapGridSize + 2;
inline int PadIndex(int32_t x, int32_t y) { return (x + 1) * Padded + (y + 1); }

struct FastFlood {
    static constexpr int MaxRange = 255;  // table reach; a radius beyond walks without the table
    int force = 0;
    std::vector<uint8_t> passable;  // padded; per mode prepared
    std::vector<uint8_t> extra;     // padded ExtraDistance, 0 off the map
    bool anyExtra = false;
    std::vector<uint32_t> stamp;    // padded; the spread that reached the hex
    uint32_t current = 0;
    std::vector<int32_t> queue;
    int tableRange = -1;
    std::vector<int32_t> distance[2];  // [source column parity][(dx + T) * (2T + 1) + dy + T]

    FastFlood() : passable(Padded * Padded), extra(Padded * Padded), stamp(Padded * Padded, 0) {
        queue.reserve(Padded * Padded);
    }

    int preparedMode = -1;
    std::vector<uint8_t> enemyNear = std::vector<uint8_t>(Grid * Grid);

    // Starts a flood of the force: which hexes have an enemy unit next to them does not change
    // while it runs.
    void Begin(int floodForce) {
        force = floodForce;
        preparedMode = -1;
        weather_ = WeatherInForce();
        // The extra distances do not change while the flood runs: read once, not per mode.
        std::fill(extra.begin(), extra.end(), 0);
        anyExtra = false;
        for (int32_t x = 0; x <= MapMaxX; ++x)
            for (int32_t y = 0; y <= MapMaxY; ++y) {
                extra[PadIndex(x, y)] = Hex(x, y).ExtraDistance;
                anyExtra |= extra[PadIndex(x, y)] != 0;
            }
        std::fill(std::begin(onMapBits), std::end(onMapBits), 0);
        for (int32_t y = 0; y <= MapMaxY; ++y) onMapBits[RowWord(y)] |= RowBit(y);
        std::fill(extraBits.begin(), extraBits.end(), 0);
        if (anyExtra)
            for (int32_t x = 0; x <= MapMaxX; ++x)
                for (int32_t y = 0; y <= MapMaxY; ++y)
                    if (extra[PadIndex(x, y)]) extraBits[x * ColumnWords + RowWord(y)] |= RowBit(y);
        const int enemy = 1 - force;
        std::fill(enemyNear.begin(), enemyNear.end(), 0);
        for (int32_t x = 0; x <= MapMaxX; ++x)
            for (int32_t y = 0; y <= MapMaxY; ++y) {
                const uint32_t top = HexTopUnit(x, y);
                if (top >= NoUnit || UnitForce(top) != enemy) continue;
                int32_t nx[HexSideCount], ny[HexSideCount];
                const int n = HexNeighboursOnMap(x, y, nx, ny);
                for (int i = 0; i < n; ++i) enemyNear[Index(nx[i], ny[i])] = 1;
            }
    }

    // passable[] is worked out when first asked: 0 not yet, 1 passable, 2 blocked (the border
    // and the grid beyond the map are blocked from the start).
    int mode_ = 0;
    bool weather_ = false;  // the weather in force: a flood's passable tests do not change it
    void Prepare(int mode) {
        if (mode == preparedMode) return;
        preparedMode = mode;
        mode_ = mode;
        std::fill(passable.begin(), passable.end(), 2);
        for (int32_t x = 0; x <= MapMaxX; ++x) std::fill_n(&passable[PadIndex(x, 0)], MapMaxY + 1, uint8_t{0});
    }

    bool Pass(int i) {
        uint8_t& p = passable[i];
        if (p == 0) p = Decide(i / Padded - 1, i % Padded - 1);
        return p == 1;
    }
    // The same for a hex on the map.
    bool PassAt(int32_t x, int32_t y) {
        uint8_t& p = passable[PadIndex(x, y)];
        if (p == 0) p = Decide(x, y);
        return p == 1;
    }
    uint8_t Decide(int32_t x, int32_t y) const {
        const bool blocks = mode_ == 0 && !weather_                    ? HexBlocksSupplyOverland(x, y, force)
                            : (mode_ == 3 || mode_ == 4) && !weather_ ? HexBlocksSupplyByRoad(mode_, x, y, force)
                                                                       : HexBlocksSupplyInMode(mode_, x, y, force);
        if (blocks) return 2;
        const int o = TopUnitForce(x, y);
        return o == force || mode_ == 6 || (o != 1 - force && !enemyNear[Index(x, y)]) ? 1 : 2;
    }

    void BuildTable(int range) {
        if (range == tableRange) return;
        tableRange = range;
        const int T = range, side = 2 * T + 1;
        for (int parity = 0; parity < 2; ++parity) {
            distance[parity].assign(static_cast<size_t>(side) * side, 0);
            const int32_t bx = 2 * (T + 2) + parity;  // a column of that parity well inside
            for (int dx = -T; dx <= T; ++dx)
                for (int dy = -T; dy <= T; ++dy)
                    distance[parity][(dx + T) * side + dy + T] = HexDistance(bx, T + 2, bx + dx, T + 2 + dy);
        }
    }

    // One spread from a cleared grid: out[] (unpadded) gets 1 on every hex reached. A walk
    // without a bound goes on from every hex it marks, so a hex out[] holds from an earlier such
    // walk of the mode has had its passable neighbours marked already: the walks share out[] as
    // their visited set, and a net that several points touch is walked once (out[] must hold
    // nothing else).
    void Spread(int32_t sx, int32_t sy, int32_t range, uint8_t* out) {
        if (!IsHexOnMap(sx, sy)) return;
        const bool bounded = range >= 1;
        const bool table = bounded && range <= MaxRange;
        if (table) BuildTable(range);
        const int T = tableRange, side = 2 * T + 1;
        const int32_t* dist = table ? distance[sx & 1].data() : nullptr;
        const int32_t sourceExtra = extra[PadIndex(sx, sy)];
        ++current;
        queue.clear();
        const int s = PadIndex(sx, sy);
        stamp[s] = current;
        out[Index(sx, sy)] = 1;
        queue.push_back(s);
        for (size_t head = 0; head < queue.size(); ++head) {
            const int i = queue[head];
            const int32_t x = i / Padded - 1, y = i % Padded - 1;
            for (int k = 0; k < HexSideCount; ++k) {
                const int32_t nx = x + hexgeom::ColumnStep[k], ny = y + hexgeom::RowStep[x & 1][k];
                const int n = PadIndex(nx, ny);
                if (stamp[n] == current || !Pass(n)) continue;
                if (!bounded && out[Index(nx, ny)]) continue;  // a passable hex is on the map
                if (bounded) {
                    const int32_t dx = nx - sx, dy = ny - sy;
                    int32_t d;
                    if (table) {
                        if (dx < -T || dx > T || dy < -T || dy > T) continue;
                        d = dist[(dx + T) * side + dy + T];
                    } else {
                        d = HexDistance(sx, sy, nx, ny);
                    }
                    if (d + sourceExtra + extra[n] > range) continue;
                }
                stamp[n] = current;
                out[Index(nx, ny)] = 1;
                queue.push_back(n);
            }
        }
    }

    // Within range of (sx, sy) counting the end costs; the table must be built for a range up to
    // MaxRange.
    bool InRange(int32_t sx, int32_t sy, int32_t x, int32_t y, int32_t range) const {
        if (range < 1) return true;
        if (x < sx - range || x > sx + range || y < sy - range || y > sy + range) return false;
        if (range > MaxRange) return HexDistanceWithEndCosts(sx, sy, x, y) <= range;
        if (x == sx && y == sy) return true;  // no end costs on the source itself
        const int T = tableRange;
        const int32_t d = distance[sx & 1][(x - sx + T) * (2 * T + 1) + y - sy + T];
        return d + extra[PadIndex(sx, sy)] + extra[PadIndex(x, y)] <= range;
    }

    // ---- Column bitsets for the bounded spreads of the levels 1 to 3 ----
    // Each map column is a bitset of its rows (bit y of word y / 64). A bounded spread over
    // ground without extra distances is then the closure of the source under a bitwise dilation
    // of at most 2 x range + 1 column words, confined to the passable hexes of its range.
    // Row y is bit y + 64: a word of rows above the map and two below it let a window of 64 rows
    // from any row -63 .. 299 be read and written without a test.
    static constexpr int ColumnWords = 8;
    static int RowWord(int32_t y) { return (y + 64) >> 6; }
    static uint64_t RowBit(int32_t y) { return uint64_t{1} << ((y + 64) & 63); }
    static constexpr int32_t MaxBitRange = 31;
    std::vector<uint64_t> passBits = std::vector<uint64_t>(MapGridSize * ColumnWords);
    std::vector<uint64_t> extraBits = std::vector<uint64_t>(MapGridSize * ColumnWords);
    uint64_t onMapBits[ColumnWords] = {};  // the map's rows, as every column has them
    std::vector<uint64_t> unionBits = std::vector<uint64_t>(MapGridSize * ColumnWords);
    // The passable hexes not in the union yet: where a spread can still add something.
    std::vector<uint64_t> pendingBits = std::vector<uint64_t>(MapGridSize * ColumnWords);
    // Range masks by source column parity and effective radius: word dx + range, bit dy + range.
    std::vector<uint64_t> ballMask[2][MaxBitRange + 1];
    int32_t ballRange = -1;

    // The column bitsets of the passable hexes within range of the sources (only those can lie
    // in a bounded spread), and of the extra distances.
    // The sources are the hexes whose levels[] byte has a bit of sourceBits.
    void PrepareBits(const uint8_t* levels, uint8_t sourceBits, int32_t range) {
        std::fill(passBits.begin(), passBits.end(), 0);
        std::fill(unionBits.begin(), unionBits.end(), 0);
        // The passable test draws no dice (with the weather in force the zone edges are the
        // turn's), so the order it is asked in does not matter: the hexes within range come from
        // growing the sources' bitsets a ring at a time.
        PrepareBitsByRings(levels, sourceBits, range);
        SeedUnionWithShortWalks(levels, sourceBits, range);
        pendingBits = passBits;
        for (size_t i = 0; i < pendingBits.size(); ++i) pendingBits[i] &= ~unionBits[i];
        // The hexes within range of one pending now: pending hexes only go, so a source beyond
        // them has none in its range when its turn comes.
        const int32_t columns = MapMaxX + 1;
        uint64_t onMap[ColumnWords] = {};
        for (int32_t y = 0; y <= MapMaxY; ++y) onMap[RowWord(y)] |= RowBit(y);
        nearPending = pendingBits;
        for (int32_t ring = 0; ring < range; ++ring) {
            Dilate(nearPending, ringNext, columns, [&onMap](int32_t, int w, uint64_t, uint64_t grown) { return grown & onMap[w]; });
            nearPending.swap(ringNext);
        }
    }
    std::vector<uint64_t> nearPending;

    // next = each column's bits and their neighbours (its own column a row either way; a
    // neighbouring column the same row and the next one down on an even column, the one up on an
    // odd one), as keep(x, w, own bits, with the neighbours) takes them.
    template <typename Keep>
    static void Dilate(const std::vector<uint64_t>& r, std::vector<uint64_t>& next, int32_t columns, Keep keep) {
        const auto up = [](const uint64_t* c, int w) { return (c[w] << 1) | (c[w - 1] >> 63); };
        const auto down = [](const uint64_t* c, int w) { return (c[w] >> 1) | (c[w + 1] << 63); };
        static const uint64_t none[ColumnWords] = {};
        for (int32_t x = 0; x < columns; ++x) {
            const uint64_t* c = &r[x * ColumnWords];
            const uint64_t* west = x > 0 ? &r[(x - 1) * ColumnWords] : none;
            const uint64_t* east = x + 1 < columns ? &r[(x + 1) * ColumnWords] : none;
            uint64_t* out = &next[x * ColumnWords];
            for (int w = 1; w < ColumnWords - 1; ++w) {
                const uint64_t side = west[w] | east[w];
                const uint64_t sideShifted =
                    (x & 1) == 0 ? (west[w] >> 1 | west[w + 1] << 63 | east[w] >> 1 | east[w + 1] << 63)
                                 : (west[w] << 1 | west[w - 1] >> 63 | east[w] << 1 | east[w - 1] >> 63);
                out[w] = keep(x, w, c[w], c[w] | up(c, w) | down(c, w) | side | sideShifted);
            }
        }
    }

    // Into unionBits, hexes the step's spreads reach whatever else they do: those a walk from a
    // source enters within as many steps as the source's range less its extra distance, through
    // passable hexes without extra distance. Each such hex lies in the source's range (a walk of k
    // steps ends at most k hexes away) as does the walk to it, so the source's spread reaches it:
    // the union starts from them, and a spread with nothing to add beyond them is spared.
    void SeedUnionWithShortWalks(const uint8_t* levels, uint8_t sourceBits, int32_t range) {
        const int32_t columns = MapMaxX + 1;
        std::vector<uint64_t>& r = ringBits;
        std::vector<uint64_t>& next = ringNext;
        std::fill(r.begin(), r.end(), 0);
        // The sources with an extra distance e join the walk after e steps.
        std::vector<std::pair<int32_t, int32_t>> late;
        for (int32_t x = 0; x < columns; ++x)
            for (int32_t y = 0; y <= MapMaxY; ++y)
                if (levels[Index(x, y)] & sourceBits) {
                    if (extra[PadIndex(x, y)] == 0)
                        r[x * ColumnWords + RowWord(y)] |= RowBit(y);
                    else
                        late.emplace_back(x, y);
                }
        const auto walkOn = [this](int32_t x, int w, uint64_t own, uint64_t grown) {
            return own | (grown & passBits[x * ColumnWords + w] & ~extraBits[x * ColumnWords + w]);
        };
        for (int32_t step = 0; step < range; ++step) {
            for (const auto& [x, y] : late)
                if (extra[PadIndex(x, y)] == step) r[x * ColumnWords + RowWord(y)] |= RowBit(y);
            Dilate(r, next, columns, walkOn);
            r.swap(next);
        }
        for (const auto& [x, y] : late) r[x * ColumnWords + RowWord(y)] |= RowBit(y);
        for (size_t i = 0; i < r.size(); ++i) unionBits[i] |= r[i];
    }

    // The hexes on the map within range of a source, as column bitsets: each ring is the last
    // one's neighbours (its own column a row either way; a neighbouring column the same row and
    // the next one down on an even column, the one up on an odd one), kept to the map.
    void PrepareBitsByRings(const uint8_t* levels, uint8_t sourceBits, int32_t range) {
        const int32_t columns = MapMaxX + 1;
        std::vector<uint64_t>& r = ringBits;
        std::vector<uint64_t>& next = ringNext;
        r.assign(static_cast<size_t>(MapGridSize) * ColumnWords, 0);
        next.assign(r.size(), 0);
        uint64_t onMap[ColumnWords] = {};
        for (int32_t y = 0; y <= MapMaxY; ++y) onMap[RowWord(y)] |= RowBit(y);
        for (int32_t x = 0; x < columns; ++x)
            for (int32_t y = 0; y <= MapMaxY; ++y)
                if (levels[Index(x, y)] & sourceBits) r[x * ColumnWords + RowWord(y)] |= RowBit(y);
        for (int32_t ring = 0; ring < range; ++ring) {
            Dilate(r, next, columns, [&onMap](int32_t, int w, uint64_t, uint64_t grown) { return grown & onMap[w]; });
            r.swap(next);
        }
        for (int32_t x = 0; x < columns; ++x)
            for (int w = 1; w < ColumnWords - 1; ++w)
                for (uint64_t bits = r[x * ColumnWords + w]; bits; bits &= bits - 1) {
                    const int32_t y = w * 64 + __builtin_ctzll(bits) - 64;
                    if (PassAt(x, y)) passBits[x * ColumnWords + w] |= RowBit(y);
                }
    }
    std::vector<uint64_t> ringBits, ringNext;

    // Rows y0 .. y0 + 63 of a column, y0 from -63 to 299 (rows off the grid read 0).
    static uint64_t Window(const uint64_t* column, int32_t y0) {
        const int w = RowWord(y0), b = (y0 + 64) & 63;
        return (column[w] >> b) | ((column[w + 1] << 1) << (63 - b));
    }
    static void OrWindow(uint64_t* column, int32_t y0, uint64_t v) {
        const int w = RowWord(y0), b = (y0 + 64) & 63;
        column[w] |= v << b;
        column[w + 1] |= (v >> 1) >> (63 - b);
    }
    static void AndNotWindow(uint64_t* column, int32_t y0, uint64_t v) {
        const int w = RowWord(y0), b = (y0 + 64) & 63;
        column[w] &= ~(v << b);
        column[w + 1] &= ~((v >> 1) >> (63 - b));
    }

    void BuildBallMasks(int32_t range) {
        if (ballRange == range) return;
        ballRange = range;
        BuildTable(range);
        const int T = tableRange, side = 2 * T + 1;
        for (int parity = 0; parity < 2; ++parity)
            for (int32_t r = 0; r <= range; ++r) {
                std::vector<uint64_t>& m = ballMask[parity][r];
                m.assign(static_cast<size_t>(2 * range + 1), 0);
                for (int dx = -range; dx <= range; ++dx)
                    for (int dy = -range; dy <= range; ++dy)
                        if (distance[parity][(dx + T) * side + dy + T] <= r) m[dx + range] |= uint64_t{1} << (dy + range);
            }
    }

    // A bounded spread from a cleared grid into unionBits; false (nothing done) where extra
    // distances lie within its range, which the byte walk handles.
    bool SpreadBits(int32_t sx, int32_t sy, int32_t range) {
        if (range < 1 || range > MaxBitRange || !IsHexOnMap(sx, sy)) return false;
        const int32_t x0 = std::max(0, sx - range), x1 = std::min(MapMaxX, sx + range);
        const int32_t y0 = sy - range;
        const uint64_t sourceBit = uint64_t{1} << range;
        if (anyExtra)
            for (int32_t x = x0; x <= x1; ++x) {
                uint64_t e = Window(&extraBits[x * ColumnWords], y0);
                if (x == sx) e &= ~sourceBit;
                if (e) return false;
            }
        BuildBallMasks(range);
        const int32_t effective = range - extra[PadIndex(sx, sy)];
        const int n = x1 - x0 + 1;
        // Nothing to gain when the source and every hex it could reach are in the union already.
        bool news = !(Window(&unionBits[sx * ColumnWords], y0) & sourceBit);
        if (!news && effective >= 0 && (nearPending[sx * ColumnWords + RowWord(sy)] & RowBit(sy))) {
            const uint64_t* ball = ballMask[sx & 1][effective].data() + (x0 - sx + range);
            for (int c = 0; c < n && !news; ++c) news = (Window(&pendingBits[(x0 + c) * ColumnWords], y0) & ball[c]) != 0;
        }
        if (!news) return true;
        // The reached columns have an empty one on either side, so that a column's neighbours are
        // read without a test.
        uint64_t allowed[2 * MaxBitRange + 1], padded[2 * MaxBitRange + 3];
        uint64_t* const reached = padded + 1;
        reached[-1] = reached[n] = 0;
        const uint64_t* const ball = effective >= 0 ? ballMask[sx & 1][effective].data() + (x0 - sx + range) : nullptr;
        // The hexes of the ball on the map that are not passable.
        const uint64_t rowsOnMap = Window(onMapBits, y0);
        uint64_t blocked = ball ? 0 : 1;
        for (int c = 0; c < n; ++c) {
            const uint64_t pass = Window(&passBits[(x0 + c) * ColumnWords], y0);
            allowed[c] = ball ? pass & ball[c] : 0;
            blocked |= ball ? ball[c] & rowsOnMap & ~pass : 0;
            reached[c] = 0;
        }
        // A ball passable throughout is reached whole: each of its columns is a run of rows that
        // holds the source's row (the map's edges only shorten the runs), and the source's row
        // joins neighbouring columns.
        if (!blocked) {
            for (int c = 0; c < n; ++c) {
                OrWindow(&unionBits[(x0 + c) * ColumnWords], y0, allowed[c]);
                AndNotWindow(&pendingBits[(x0 + c) * ColumnWords], y0, allowed[c]);
            }
            return true;
        }
        reached[sx - x0] = sourceBit;
        // The rows grow within a column word at once.
        auto grow = [&](int c) {
            const uint64_t here = reached[c], a = allowed[c];
            const uint64_t side = reached[c - 1] | reached[c + 1];
            // Bit i is row y0 + i: even columns touch rows y and y + 1 of their neighbours, odd
            // columns rows y - 1 and y.
            const uint64_t g = here << 1 | here >> 1 | side | (((x0 + c) & 1) == 0 ? side >> 1 : side << 1);
            uint64_t next = here | (g & a);
            if (next == here) return false;
            for (uint64_t more; (more = next | (((next << 1) | (next >> 1)) & a)) != next;) next = more;
            reached[c] = next;
            return true;
        };
        // A column can grow only from its own bits and its two neighbours': it is grown again only
        // when one of them changed, until none does.
        const int sc = sx - x0;
        const uint64_t columns = (uint64_t{1} << n) - 1;
        uint64_t dirty = (uint64_t{7} << sc >> 1) & columns;
        while (dirty) {
            const int c = __builtin_ctzll(dirty);
            dirty &= dirty - 1;
            if (grow(c)) dirty |= (uint64_t{5} << c >> 1) & columns;
        }
        for (int c = 0; c < n; ++c) {
            OrWindow(&unionBits[(x0 + c) * ColumnWords], y0, reached[c]);
            AndNotWindow(&pendingBits[(x0 + c) * ColumnWords], y0, reached[c]);
        }
        return true;
    }

    void UnionBitsInto(uint8_t* out) const {
        for (int32_t x = 0; x <= MapMaxX; ++x)
            for (int32_t y = 0; y <= MapMaxY; ++y)
                if (unionBits[x * ColumnWords + RowWord(y)] & RowBit(y)) out[Index(x, y)] = 1;
    }

    // One spread onto marks that accumulate in visited[] (unpadded, nonzero = marked): the
    // source is left alone when marked already; within a bounded range every passable hex next
    // to an earlier mark joins as well, as the ring passes of the rule find them.
    void SpreadAccumulating(int32_t sx, int32_t sy, int32_t range, uint8_t* visited) {
        if (!IsHexOnMap(sx, sy) || visited[Index(sx, sy)]) return;
        if (range >= 1 && range <= MaxRange) BuildTable(range);
        queue.clear();
        visited[Index(sx, sy)] = 1;
        queue.push_back(PadIndex(sx, sy));
        if (range >= 1) {
            // Earlier marks are closed under the rule only within their own ranges.
            for (int32_t x = std::max(0, sx - range); x <= std::min(MapMaxX, sx + range); ++x)
                for (int32_t y = std::max(0, sy - range); y <= std::min(MapMaxY, sy + range); ++y) {
                    if (visited[Index(x, y)] || !PassAt(x, y) || !InRange(sx, sy, x, y, range) ||
                        !HasVisitedNeighbour(x, y))
                        continue;
                    visited[Index(x, y)] = 1;
                    queue.push_back(PadIndex(x, y));
                }
        }
        for (size_t head = 0; head < queue.size(); ++head) {
            const int32_t x = queue[head] / Padded - 1, y = queue[head] % Padded - 1;
            for (int k = 0; k < HexSideCount; ++k) {
                const int32_t nx = x + hexgeom::ColumnStep[k], ny = y + hexgeom::RowStep[x & 1][k];
                // The border is blocked: asked first, it keeps the walk on the map.
                if (!Pass(PadIndex(nx, ny)) || visited[Index(nx, ny)] || !InRange(sx, sy, nx, ny, range)) continue;
                visited[Index(nx, ny)] = 1;
                queue.push_back(PadIndex(nx, ny));
            }
        }
    }
};

int ProgressSteps[2];

// One step of the force's progress strip; the panel that shows it places it.
void Progress(int force) { ShowNewTurnProgress(force, ProgressSteps[force]++); }

}  // namespace

// ---- Hex tests --------------------------------------------------------------------------------

bool IsHexClearTerrain(int32_t x, int32_t y) {
    const HexRecord* h = PlayableHex(x, y);
    if (!h) return false;
    for (int b = 2; b <= 29; ++b)
        if (h->TerrainLayers[b]) return false;
    return true;
}

bool HasVisitedNeighbour(int32_t x, int32_t y) {
    for (int side = 0; side < HexSideCount; ++side) {
        int32_t nx, ny;
        HexNeighbour(x, y, side, nx, ny);
        if (IsHexOnGrid(nx, ny) && SupplyFloodVisited[Index(nx, ny)]) return true;
    }
    return false;
}

bool HexBlocksSupplyInMode(int mode, int32_t x, int32_t y, int force) {
    if (IsHexOnMap(x, y) && IsHexExcluded(x, y)) return true;
    switch (mode) {
    case 2:
        return false;
    case 5:
        return !(HexHasRail(x, y) && HexOwner(x, y) == force && !HexHasBridge(x, y, 1));
    case 3: {
        // Without one of the features below the hex blocks, and with one it still blocks when
        // another force owns it: the owner is asked first, the answer is the same.
        if (!HexPassableInMode(x, y, 6, force) || HexOwner(x, y) != force) return true;
        bool open = (HexHasPassableRoad(x, y) && !IsHexChurned(x, y)) || HexPassableInMode(x, y, 3, force) ||
                    HasImprovedRoadLayer(x, y) || IsIntactUrbanHex(x, y) || IsIntactDenseUrbanHex(x, y) || HexHasRail(x, y) ||
                    HexHasAirfield(x, y) || HexHasAnchorage(x, y);
        return !open;
    }
    case 4: {
        if (!HexPassableInMode(x, y, 6, force) || HexOwner(x, y) != force) return true;
        bool open = (HexHasPassableRoad(x, y) && !IsHexChurned(x, y)) || HexPassableInMode(x, y, 4, force) ||
                    HasImprovedRoadLayer(x, y) || IsIntactUrbanHex(x, y) || IsIntactDenseUrbanHex(x, y) || HexHasRail(x, y) ||
                    HexHasAirfield(x, y) || (IsShallowWaterHex(x, y) && IsHexFrozenCrossable(x, y)) ||
                    HexHasAnchorage(x, y) || IsCroplandHex(x, y) || IsHexClearTerrain(x, y);
        return !open;
    }
    case 0:
        if (HexPassableInMode(x, y, 4, force)) return false;
        if (!IsHexLandPassable(x, y)) return true;
        if ((IsBadlandsHex(x, y) || IsDunesHex(x, y)) && !(HexHasPassableRoad(x, y) || HasImprovedRoadLayer(x, y)))
            return true;
        return false;
    case 6:
        if (IsHexLandPassable(x, y)) return false;
        return !HexPassableInMode(x, y, 6, force);
    case 1:
        return !IsHexNavigable(x, y);
    default:
        return true;
    }
}

bool HexBlocksSupplyOverland(int32_t x, int32_t y, int force) {
    const HexRecord& h = Hex(x, y);
    if (h.ChangeBits & HexExclusionZones) return true;  // an exclusion zone
    if (h.HexFlags & HexNonPlayable) return true;  // neither crossable nor land
    const uint8_t* L = h.TerrainLayers;
    if (L[LayerRiver] || L[LayerSuperRiver] || L[LayerCanal] || L[LayerSuezCanal])
        return HexBlocksSupplyInMode(0, x, y, force);
    // Without a river no bridge stands, no crossing opens and every road is passable.
    const bool road = L[LayerRoad] || L[LayerImprovedRoad];
    if (!road && (L[LayerAlpine] || L[LayerFloodedMarsh] || L[LayerShallowWater] || L[LayerDeepWater])) return true;
    return (L[LayerBadlands] || L[LayerDunes]) && !road;
}

bool HexBlocksSupplyByRoad(int mode, int32_t x, int32_t y, int force) {
    const HexRecord& h = Hex(x, y);
    const uint8_t* L = h.TerrainLayers;
    if (L[LayerRiver] || L[LayerSuperRiver] || L[LayerCanal] || L[LayerSuezCanal])
        return HexBlocksSupplyInMode(mode, x, y, force);
    // Without a river no bridge stands and no crossing opens: the hex must be land the force
    // holds, and a road, a town, a rail line, an airfield or an anchorage opens it.
    if (h.ChangeBits & HexExclusionZones) return true;
    if (h.HexFlags & HexNonPlayable) return true;
    const bool road = L[LayerRoad] || L[LayerImprovedRoad];
    if (!road && (L[LayerAlpine] || L[LayerFloodedMarsh] || L[LayerShallowWater] || L[LayerDeepWater])) return true;
    if ((h.GroundBits & 1) != force) return true;
    if (road || L[LayerUrban] || L[LayerDenseUrban] || L[LayerRail] || (h.HexFlags & (HexAirfield | HexAnchorage)))
        return false;
    if (mode != 4) return true;
    // Mode 4 also crosses cropland and clear ground.
    if (L[LayerCropland]) return false;
    for (int b = 2; b <= 29; ++b)
        if (L[b]) return true;
    return false;
}

bool MarkSupplyFloodHex(int32_t x, int32_t y, int force, int mode) {
    if (!IsHexOnMap(x, y) || SupplyFloodVisited[Index(x, y)]) return false;
    if (AppMode != ModeGame || mode == 2) {
        SupplyFloodVisited[Index(x, y)] = 1;
        return true;
    }
    if (HexBlocksSupplyInMode(mode, x, y, force) || !HasVisitedNeighbour(x, y)) return false;
    const int o = TopUnitForce(x, y);
    if (o != force && mode != 6) {
        if (o == 1 - force) return false;
        if (IsSideUnitAdjacent(x, y, 1 - force)) return false;
    }
    SupplyFloodVisited[Index(x, y)] = 1;
    return true;
}

void SpreadSupply(int32_t x, int32_t y, int force, int mode, int32_t range) {
    if (!IsHexOnMap(x, y) || SupplyFloodVisited[Index(x, y)]) return;
    SupplyFloodVisited[Index(x, y)] = 1;
    for (int32_t k = 1;; ++k) {
        int32_t reach = range >= 1 ? std::min(k, range) : k;
        int32_t x0 = std::max(0, x - reach), x1 = std::min(MapMaxX, x + reach);
        int32_t y0 = std::max(0, y - reach), y1 = std::min(MapMaxY, y + reach);
        bool marked = false;
        auto test = [&](int32_t hx, int32_t hy) {
            int32_t d = range >= 1 ? HexDistanceWithEndCosts(x, y, hx, hy) : HexDistance(x, y, hx, hy);
            if (d <= reach && MarkSupplyFloodHex(hx, hy, force, mode)) marked = true;
        };
        for (int32_t hx = x0; hx <= x1; ++hx)
            for (int32_t hy = y0; hy <= y1; ++hy) test(hx, hy);
        for (int32_t hx = x0; hx <= x1; ++hx)
            for (int32_t hy = y1; hy >= y0; --hy) test(hx, hy);
        for (int32_t hx = x1; hx >= x0; --hx)
            for (int32_t hy = y0; hy <= y1; ++hy) test(hx, hy);
        for (int32_t hx = x1; hx >= x0; --hx)
            for (int32_t hy = y1; hy >= y0; --hy) test(hx, hy);
        // With extra distances the first rings can be empty although the range reaches further,
        // so a bounded spread gives up only once its whole range has been swept.
        if (!marked && (range < 1 || reach >= range)) return;
    }
}

// ---- The flood --------------------------------------------------------------------------------

void FloodSupplyNetwork(int force) {
    if (force != 0 && force != 1) return;
    ProgressSteps[force] = 0;
    const uint8_t mask = SupplyLevelMask(force);
    const uint8_t inSupply = force == 0 ? SideInSupply0 : SideInSupply1;
    // Every hex of the map, in play or not: exclusion hexes get a level below and must not carry
    // it into the next turn's flood.
    for (int32_t x = 0; x <= MapMaxX; ++x)
        for (int32_t y = 0; y <= MapMaxY; ++y) {
            HexRecord& h = Hex(x, y);
            h.SideBits &= static_cast<uint8_t>(~inSupply);
            h.SupplyBits &= static_cast<uint8_t>(~mask);
        }
    Progress(force);

    if (StandardRules) {
        for (int32_t x = 0; x <= MapMaxX; ++x)
            for (int32_t y = 0; y <= MapMaxY; ++y) {
                Hex(x, y).SideBits |= inSupply;
                Hex(x, y).SupplyBits |= SupplyLevelBit(1, force);
            }
        while (ProgressSteps[force] < 11) Progress(force);
        return;
    }

    static FastFlood flood;
    flood.Begin(force);
    std::vector<uint8_t> local(Grid * Grid);
    // The levels this flood has set, bit 1 << level per hex: the sources of the next spreads,
    // read here rather than from the hex records.
    std::vector<uint8_t> levels(Grid * Grid);
    // Outside the game a spread marks without asking for a marked neighbour, which the walks
    // below do not model: the editors' floods run the spreads as the rule states them.
    const bool literal = AppMode != ModeGame;
    auto spreadFresh = [&](int32_t x, int32_t y, int mode, int32_t range) {
        if (!literal) {
            if (range < 1 || !flood.SpreadBits(x, y, range)) flood.Spread(x, y, range, local.data());
            return;
        }
        std::fill(SupplyFloodVisited, SupplyFloodVisited + Grid * Grid, 0);
        SpreadSupply(x, y, force, mode, range);
        for (int i = 0; i < Grid * Grid; ++i)
            if (SupplyFloodVisited[i]) local[i] = 1;
    };
    auto spreadOn = [&](int32_t x, int32_t y, int32_t range) {
        if (literal)
            SpreadSupply(x, y, force, 0, range);
        else
            flood.SpreadAccumulating(x, y, range, SupplyFloodVisited);
    };
    auto setLevel = [&](int level) {
        for (int32_t x = 0; x <= MapMaxX; ++x)
            for (int32_t y = 0; y <= MapMaxY; ++y)
                if (local[Index(x, y)]) {
                    Hex(x, y).SupplyBits |= SupplyLevelBit(level, force);
                    levels[Index(x, y)] |= static_cast<uint8_t>(1u << level);
                }
    };

    // Level 1: the rail net from the points the force holds.
    flood.Prepare(5);
    for (const SupplyPoint& p : SupplyPointList[force]) {
        if (!IsHeldPointOnMap(p, force)) continue;
        const int32_t x = static_cast<int32_t>(p.x), y = static_cast<int32_t>(p.y);
        // A walk without a bound enters only passable hexes, so from a hex an earlier walk entered
        // it reaches nothing that walk did not: the points along one rail net walk it once.
        if (!literal && local[Index(x, y)]) continue;
        spreadFresh(x, y, 5, 0);
    }
    Progress(force);
    setLevel(1);
    Progress(force);

    const int32_t radius = SupplyRadius[force];
    if (radius < 1) {
        for (int i = 0; i < 6; ++i) Progress(force);
    } else {
        // Levels 1 (by road), 2 and 3, each from every hex of the level before.
        const int modes[3] = {3, 4, 0};
        const int from[3] = {1, 1, 2};
        for (int step = 0; step < 3; ++step) {
            flood.Prepare(modes[step]);
            const uint8_t source = static_cast<uint8_t>(1u << from[step]);
            flood.PrepareBits(levels.data(), source, radius);
            std::fill(local.begin(), local.end(), 0);
            for (int32_t x = MapMaxX; x >= 0; --x) {
                if (x == MapMaxX / 2) Progress(force);
                for (int32_t y = MapMaxY; y >= 0; --y)
                    if (levels[Index(x, y)] & source) spreadFresh(x, y, modes[step], radius);
            }
            flood.UnionBitsInto(local.data());
            setLevel(step + 1);
            Progress(force);
        }
    }

    // Level 4: overland without limit from the points.
    flood.Prepare(0);
    std::fill(SupplyFloodVisited, SupplyFloodVisited + Grid * Grid, 0);
    for (const SupplyPoint& p : SupplyPointList[force])
        if (IsHeldPointOnMap(p, force))
            spreadOn(static_cast<int32_t>(p.x), static_cast<int32_t>(p.y), 0);
    for (int32_t x = 0; x <= MapMaxX; ++x)
        for (int32_t y = 0; y <= MapMaxY; ++y)
            if (SupplyFloodVisited[Index(x, y)]) Hex(x, y).SupplyBits |= SupplyLevelBit(4, force);
    Progress(force);

    // Occupied hexes next to the network join it at level 4; decided on the network as it stands.
    std::fill(local.begin(), local.end(), 0);
    for (int32_t x = 0; x <= MapMaxX; ++x)
        for (int32_t y = 0; y <= MapMaxY; ++y) {
            if (Hex(x, y).SupplyBits & mask) continue;
            if (TopUnitForce(x, y) != force) continue;  // force is 0 or 1 here
            int32_t nx[HexSideCount], ny[HexSideCount];
            int n = HexNeighboursOnMap(x, y, nx, ny);
            for (int i = 0; i < n; ++i)
                if (Hex(nx[i], ny[i]).SupplyBits & mask) {
                    local[Index(x, y)] = 1;
                    break;
                }
        }
    setLevel(4);

    // Supply units raise the hexes around them one level.
    std::fill(SupplyFloodVisited, SupplyFloodVisited + Grid * Grid, 0);
    for (uint32_t u = static_cast<uint32_t>(force) * UnitsPerForce; u < static_cast<uint32_t>(force + 1) * UnitsPerForce;
         ++u)
        if (UnitType(u) == TypeSupply && IsUnitDefined(u) && UnitHasEquipment(u, true))
            spreadOn(UnitTable[u].X, UnitTable[u].Y, radius);
    for (int32_t x = 0; x <= MapMaxX; ++x)
        for (int32_t y = 0; y <= MapMaxY; ++y) {
            if (!SupplyFloodVisited[Index(x, y)]) continue;
            uint8_t& b = Hex(x, y).SupplyBits;
            if (b & SupplyLevelBit(2, force))
                b |= SupplyLevelBit(1, force);
            else if (b & SupplyLevelBit(3, force))
                b |= SupplyLevelBit(2, force);
            else if (b & SupplyLevelBit(4, force))
                b |= SupplyLevelBit(3, force);
        }

    for (int32_t x = 0; x <= MapMaxX; ++x)
        for (int32_t y = 0; y <= MapMaxY; ++y) {
            HexRecord& h = Hex(x, y);
            if (h.ChangeBits & HexExclusionZones) h.SupplyBits |= SupplyLevelBit(2, force);  // an exclusion zone
            if (h.SupplyBits & mask) h.SideBits |= inSupply;
        }
    Progress(force);
    std::fill(SupplyFloodVisited, SupplyFloodVisited + Grid * Grid, 0);
}

// ---- Units ------------------------------------------------------------------------------------

int TurnLengthQuarterDays() { return QuarterDaysPerTurn(Calendar.turnLengthCode); }

void DecaySupplyOutOfNetwork(uint32_t unit) {
    if (!UnitHasEquipment(unit, true)) return;
    UnitRecord& u = UnitTable[unit];
    if (IsWaterHex(u.X, u.Y)) return;
    u.SUPPLY = Clamp32(static_cast<int64_t>(u.SUPPLY) - TurnLengthQuarterDays(), 0, 150);
}

int32_t SideTransportRatio(int index, int force) {
    if ((force != 0 && force != 1) || index < 0 || index > 2) return 0;
    auto word = [index](const TransportCapacity& t) {
        return index == 0 ? t.capacity : index == 1 ? t.available : t.lastTurn;
    };
    int64_t T = static_cast<int64_t>(word(SeaTransportCapacity[force])) + word(AirTransportCapacity[force]) +
                word(RailTransportCapacity[force]);
    const bool humanPlayed = !IsSideComputerPlayed(force);
    int64_t N = 0;
    for (uint32_t unit = static_cast<uint32_t>(force) * UnitsPerForce;
         unit < static_cast<uint32_t>(force + 1) * UnitsPerForce; ++unit) {
        if (!UnitHasEquipment(unit, true)) continue;
        const UnitRecord& u = UnitTable[unit];
        N += UnitEquipmentCount(unit, 4);
        if (u.CHARACTERISTICS & CharActionSpent) continue;
        if ((u.STATUS == StatusTacticalReserve || u.STATUS == StatusLocalReserve) && humanPlayed) continue;
        for (const EquipmentSlot& s : u.EQUIPMENT)
            if (EquipmentFlags1(s.ItemId) & EqTransport) T += 3 * static_cast<int64_t>(s.NUMBER);
    }
    return N == 0 ? 0 : static_cast<int32_t>(T * 15 / N);
}

namespace {

// SideSupplyLevel with the force's transport ratio already worked out.
int32_t SupplyLevelWithRatio(int32_t n, int force, int64_t ratio) {
    int64_t shock = AppMode == ModeGame ? ForceShock[force] : 100;
    int64_t e = shock - std::min<int64_t>(2 * static_cast<int64_t>(n), 50);
    int64_t r = (ratio + ForceRecords[force].supplyLevel) * e / 100;
    return Clamp32(r, 0, 100);
}

// The formation of each unit of the force, as FormationOfUnit answers it (the first formation
// listing the unit), for all of them at once.
std::vector<uint32_t> FormationsOfForce(int force) {
    std::vector<uint32_t> of(UnitsPerForce, NoFormation);
    const uint32_t first = static_cast<uint32_t>(force) * UnitsPerForce;
    for (uint32_t f = NoFormation; f-- > 0;)
        for (uint32_t entry : Formation(force, f)->units)
            if (entry >= first && entry < first + UnitsPerForce) of[entry - first] = f;
    return of;
}

}  // namespace

int32_t SideSupplyLevel(int32_t n, int force, int index) {
    if (force != 0 && force != 1) return 0;
    return SupplyLevelWithRatio(n, force, SideTransportRatio(index, force));
}

namespace {

// Mud or snow on the hex while weather is in force.
bool IsHexChurnedOrSnowy(int32_t x, int32_t y) {
    if (!WeatherInForce() || !IsHexOnMap(x, y)) return false;
    return (Hex(x, y).HexFlags & (HexMuddy | HexSnowy)) != 0;
}

}  // namespace

int32_t HexSupplyFigure(int32_t x, int32_t y, int force) {
    const HexRecord& h = Hex(x, y);
    const int32_t level = SideSupplyLevel(h.TerrainLayers[0], force, 0);
    const uint8_t bits = h.SupplyBits;
    int32_t figure = -1;
    bool cut = false;
    if (bits & SupplyLevelBit(1, force)) figure = level;
    else if (bits & SupplyLevelBit(2, force)) figure = level * 3 / 4;
    else if (bits & SupplyLevelBit(3, force)) figure = level / 2, cut = true;
    else if (bits & SupplyLevelBit(4, force)) figure = level / 4, cut = true;
    if (figure < 0) return -1;
    if (cut && (IsMarshHex(x, y) || IsFloodedMarshHex(x, y) || IsMountainHex(x, y) || IsHexChurnedOrSnowy(x, y)))
        figure = figure * 2 / 3;
    return figure;
}

void CheckSupplies() {
    if (!StandardRules) {
        OpenNewTurnPanel(NewTurnPanel::Supply, Text(TextId::PreparingNewTurn));
        SetBusyCursor(true);
    }
    const bool weather = WeatherInForce();
    const bool extra = GameOptionFlags[OptionExtraSupply] != 0;
    const bool turnZero = Calendar.currentTurn == 0;
    for (int force = 0; force < 2; ++force) {
        if (!StandardRules) {
            char line[256];
            FormatClipped(line, sizeof line, "%s %s", Text(TextId::CheckingSupplies), ForceName(force).c_str());
            ShowNewTurnPanelLine(force, line);
        }
        FloodSupplyNetwork(force);

        const uint32_t first = static_cast<uint32_t>(force) * UnitsPerForce;
        const uint8_t inSupplyBit = force == 0 ? SideInSupply0 : SideInSupply1;
        int64_t demand = 0;
        for (uint32_t unit = first; unit < first + UnitsPerForce; ++unit) {
            if (!UnitHasEquipment(unit, true)) continue;
            UnitRecord& u = UnitTable[unit];
            if ((Hex(u.X, u.Y).SideBits & inSupplyBit) || IsShallowWaterHex(u.X, u.Y) || IsDeepWaterHex(u.X, u.Y)) {
                u.CHARACTERISTICS |= CharInSupply;
            } else {
                u.CHARACTERISTICS &= ~CharInSupply;
                demand += UnitEquipmentCount(unit, 1) / 2;
            }
        }
        int64_t air = 0;
        if (demand != 0) {
            int64_t cap = std::min<int64_t>(ForceRecords[force].supplyLevel, 33);
            air = (static_cast<int64_t>(TurnLengthQuarterDays()) + 100) * AirTransportCapacity[force].available / demand;
            air = std::max<int64_t>(0, std::min(air, cap));
        }

        const bool night = IsNightTurn(Calendar, Calendar.currentTurn);
        const bool computer = IsSideComputerPlayed(force);
        // Neither changes while the units take their supply.
        const int64_t ratio = SideTransportRatio(1, force);
        const std::vector<uint32_t> formationOf = FormationsOfForce(force);

        for (uint32_t unit = first; unit < first + UnitsPerForce; ++unit) {
            if (!UnitHasEquipment(unit, true)) continue;
            UnitRecord& u = UnitTable[unit];
            const HexRecord& h = Hex(u.X, u.Y);
            const int type = UnitType(unit);
            const bool ground = IsGroundType(type);
            const bool guerrilla = type == TypeGuerrilla;
            const bool inSupply = (u.CHARACTERISTICS & CharInSupply) || guerrilla;
            bool exempt = false;
            int64_t s;
            if (inSupply) {
                const uint8_t b = h.SupplyBits;
                const int64_t L = SupplyLevelWithRatio(h.TerrainLayers[LayerOpen], force, ratio);
                const int64_t F = FormationSupply(force, formationOf[unit - first]);
                if ((b & SupplyLevelBit(1, force)) || !ground) {
                    s = F * L / 100;
                    exempt = true;
                } else if (b & SupplyLevelBit(2, force)) {
                    s = F * L * 3 / 400;
                    exempt = true;
                } else if ((b & SupplyLevelBit(3, force)) || guerrilla) {
                    s = F * L / 200;
                } else {
                    s = F * L / 400;
                }
            } else {
                // A unit cut off lives on what it carries; none of it is spent on turn 0.
                if (!turnZero) DecaySupplyOutOfNetwork(unit);
                s = air;
                if (!StandardRules && weather) {
                    if (h.GroundBits & 2)
                        s /= 2;
                    else if (h.GroundBits & 4)
                        s = TwoThirds(s);
                }
                if (!IsAirborneCapableUnit(unit) && type != TypeSpecialForces) s /= 2;
            }
            if (ground && inSupply) {
                if (extra) s *= 3;
                if (IsUnitNextToOwnHQ(unit, 1, formationOf)) s = ThreeHalves(s);
                if (!IsUnitNextToOwnHQ(unit, 0, formationOf)) s = TwoThirds(s);
                if (extra) s /= 2;
            }
            if (ground && !exempt) {
                bool heavyGoing = (!StandardRules && weather && (h.HexFlags & (HexMuddy | HexSnowy))) ||
                                  h.TerrainLayers[LayerFloodedMarsh] != 0 || h.TerrainLayers[LayerMountains] != 0;
                if (heavyGoing) s = TwoThirds(s);
            }
            if (night) s = TwoThirds(s);
            if (u.CHARACTERISTICS & CharActionSpent) s = TwoThirds(s);
            if (computer) s = s * (static_cast<int64_t>(POCheatLevel) + 10) / 10;
            s = std::max<int64_t>(1, std::min<int64_t>(s, 50));
            if (turnZero) continue;
            const int64_t top = IsUnitDefined(unit) && ground && !(u.CHARACTERISTICS & CharActionSpent) ? 150 : 100;
            u.SUPPLY = Clamp32(static_cast<int64_t>(u.SUPPLY) + s, 1, top);
        }
    }
    if (!StandardRules) SetBusyCursor(false);
}

void SetForceReadiness() {
    if (Calendar.currentTurn == 0) return;
    for (uint32_t unit = 0; unit < static_cast<uint32_t>(UnitCount); ++unit) {
        if (!UnitHasEquipment(unit, true)) continue;
        UnitRecord& u = UnitTable[unit];
        const int type = UnitType(unit);
        const int force = UnitForce(unit);
        int64_t g = StandardMoveInHexes(true);
        const bool air =
            (type >= TypeAir && type <= TypeNavalBomber) || (type >= TypeFighter2 && type <= TypeJetHeavyBomber);
        const bool helicopter =
            (IsUnitDefined(unit) && (type == TypeAttackHelicopter || type == TypeTransportHelicopter)) ||
            IsReconHelicopter(unit);
        if (air || helicopter) g = Clamp32(static_cast<int64_t>(u.PROFICIENCY) * g / 100, 1, 100);
        if (u.CHARACTERISTICS & CharActionSpent) g = TwoThirds(g);
        if (!(u.CHARACTERISTICS & CharInSupply)) g /= 2;
        if (Hex(u.X, u.Y).HexFlags & HexContaminated) g /= 2;
        if (IsSideComputerPlayed(force)) g = g * (static_cast<int64_t>(POCheatLevel) + 10) / 10;
        const int64_t cap = std::max<int64_t>(std::min<int64_t>(u.SUPPLY, 100), MinimumReadiness);
        u.READINESS = Clamp32(static_cast<int64_t>(u.READINESS) + g, MinimumReadiness, cap);

        if (!IsGroundUnit(unit) || (u.CHARACTERISTICS & CharInSupply)) continue;
        int64_t p = u.READINESS > MinimumReadiness ? 100 - (static_cast<int64_t>(u.READINESS) + u.SUPPLY) / 2 - u.PROFICIENCY
                                                   : 100 - static_cast<int64_t>(u.PROFICIENCY) - u.SUPPLY;
        if (p <= 0) continue;
        for (EquipmentSlot& slot : u.EQUIPMENT) {
            const int64_t count = slot.NUMBER;
            int64_t l = count * p / 100;
            if (RandomInRange(1, 100) < count) l += RandomInRange(0, 2) - 1;
            l = std::max<int64_t>(0, std::min(l, count / 2));
            // A slot naming no real item keeps its count; its dice were still thrown.
            if (!IsUsableItem(slot.ItemId)) continue;
            ReplacementPool[force * EquipmentCount + static_cast<int>(slot.ItemId)].losses += static_cast<uint32_t>(l);
            slot.NUMBER = static_cast<uint32_t>(count - l);
        }
    }
}



bool IsHexInSupply(int32_t x, int32_t y, int force) {
    if (force != 0 && force != 1) return false;
    if (!IsHexPlayable(x, y) || IsDeepWaterHex(x, y) || IsShallowWaterHex(x, y)) return false;
    return (Hex(x, y).SideBits & (force == 0 ? SideInSupply0 : SideInSupply1)) != 0;
}

// ---- The supply point list --------------------------------------------------------------------

int FirstFreeSupplyPoint(int force) {
    if (force != 0 && force != 1) return SupplyPointsPerForce;
    for (int slot = 0; slot < SupplyPointsPerForce; ++slot)
        if (SupplyPointList[force][slot].x == static_cast<uint32_t>(NoHex)) return slot;
    return SupplyPointsPerForce;
}

void ClearSupplyPoint(int force, int slot) {
    if ((force != 0 && force != 1) || slot < 0 || slot >= SupplyPointsPerForce) return;
    SupplyPointList[force][slot] = {static_cast<uint32_t>(NoHex), static_cast<uint32_t>(NoHex), 0};
}

bool ToggleSupplyPoint(int force, int32_t x, int32_t y) {
    if ((force != 0 && force != 1) || !IsHexOnMap(x, y)) return true;
    // The list decides, not who holds the hex: a point the enemy has taken is still on the list,
    // and adding it again would leave a duplicate that no toggle removes.
    bool held = false;
    for (int slot = 0; slot < SupplyPointsPerForce; ++slot) {
        const SupplyPoint& p = SupplyPointList[force][slot];
        if (p.x == static_cast<uint32_t>(x) && p.y == static_cast<uint32_t>(y)) {
            ClearSupplyPoint(force, slot);
            held = true;
        }
    }
    if (!held) {
        int slot = FirstFreeSupplyPoint(force);
        if (slot < SupplyPointsPerForce)
            SupplyPointList[force][slot] = {static_cast<uint32_t>(x), static_cast<uint32_t>(y), 0};
    }
    RedrawHex(x, y, false, false);
    return true;
}

bool LacksLandPath(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (!IsHexOnMap(x1, y1) || !IsHexOnMap(x2, y2)) return false;
    return !FindLandPath(x1, y1, x2, y2);
}
