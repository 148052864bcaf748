// Hex ownership, contested marks, the ownership commands of the deployment editor and the search
// for the nearest unit of a force.
#include "state/Ownership.h"

#include <algorithm>
#include <vector>

#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "state/HexGeometry.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"

int SetHexOwner(int32_t x, int32_t y, int force) {
    if (!IsHexOnMap(x, y) || (force != 0 && force != 1)) return 0;
    HexRecord& h = Hex(x, y);
    int previous = h.GroundBits & 1;
    if (previous == force) return 0;
    h.GroundBits = static_cast<uint8_t>((h.GroundBits & ~1u) | static_cast<unsigned>(force));
    h.Entrenchment = static_cast<uint8_t>(h.Entrenchment * 3 / 4);
    if (AppMode != ModeGame) return 1;
    if (RailDamageRoll(x, y, force)) BreakRail(x, y);
    h.ChangeBits |= 1;
    h.TerrainLayers[LayerOpen] = static_cast<uint8_t>(TheaterInterdictionLevel[previous] & 0xFF);
    return 1;
}

void MarkHexContested(int32_t x, int32_t y, int force) {
    if (!IsHexOnMap(x, y) || (force != 0 && force != 1)) return;
    Hex(x, y).ChangeBits |= static_cast<uint8_t>(force == 0 ? 2 : 4);
}

bool IsHexContestedBy(int32_t x, int32_t y, int force) {
    if (!IsHexOnMap(x, y) || (force != 0 && force != 1)) return false;
    return Hex(x, y).ChangeBits & (force == 0 ? 2 : 4);
}

bool HexOwnerChanged(int32_t x, int32_t y) { return IsHexOnMap(x, y) && (Hex(x, y).ChangeBits & 1); }

bool RailDamageRoll(int32_t x, int32_t y, int force) {
    if (StandardRules || (force != 0 && force != 1) || !HexHasRail(x, y)) return false;
    return RandomInRange(1, 100) <= RailDamageChance[force];
}

void BreakRail(int32_t x, int32_t y) {
    if (!IsHexOnMap(x, y)) return;
    HexRecord& h = Hex(x, y);
    h.TerrainLayers[LayerBrokenRail] = h.TerrainLayers[LayerRail];
    h.TerrainLayers[LayerRail] = 0;
}

void ToggleHexOwner(int32_t x, int32_t y) {
    if (!IsHexOnMap(x, y)) return;
    uint32_t top = HexTopUnit(x, y);
    if (UnitHasEquipment(top, true))
        SetHexOwner(x, y, UnitForce(top));
    else
        SetHexOwner(x, y, 1 - HexOwner(x, y));
}

int32_t FindUnitNear(int32_t x, int32_t y, int force, int32_t radius, bool skipWater, bool groundOnly) {
    if (radius < 1) return radius;
    const int32_t maxX = std::min<int32_t>(MapMaxX, MapGridSize - 1), maxY = std::min<int32_t>(MapMaxY, MapGridSize - 1);
    // No hex lies further than the map's extent plus both end costs (255 each): rings beyond can
    // find nothing.
    const int64_t farthest = int64_t{maxX} + maxY + 2 + 2 * 255 + (x < 0 ? -int64_t{x} : 0) + (y < 0 ? -int64_t{y} : 0) +
                             (x > maxX ? int64_t{x} - maxX : 0) + (y > maxY ? int64_t{y} - maxY : 0);
    const int64_t rings = std::min<int64_t>(radius, farthest);
    for (int64_t k = 1; k <= rings; ++k) {
        const int64_t x0 = std::max<int64_t>(0, x - k), x1 = std::min<int64_t>(maxX, x + k);
        const int64_t y0 = std::max<int64_t>(0, y - k), y1 = std::min<int64_t>(maxY, y + k);
        for (int64_t cx = x0; cx <= x1; ++cx)
            for (int64_t cy = y0; cy <= y1; ++cy) {
                const int32_t hx = static_cast<int32_t>(cx), hy = static_cast<int32_t>(cy);
                if (skipWater && (!IsHexPlayable(hx, hy) || IsShallowWaterHex(hx, hy) || IsDeepWaterHex(hx, hy)))
                    continue;
                uint32_t top = HexTopUnit(hx, hy);
                if (top >= NoUnit || UnitForce(top) != force) continue;
                if (groundOnly && !IsGroundUnit(top)) continue;
                if (HexDistanceWithEndCosts(x, y, hx, hy) == k) return static_cast<int32_t>(k);
            }
    }
    return radius;
}

namespace {

constexpr int32_t Unreached = INT32_MAX;

struct Label {
    int32_t distance;
    int32_t source;
};
struct Visit {
    int16_t x, y;
    int32_t source;
};
// The search's working tables, kept between calls: the command runs on the largest map, and
// fresh tables of that size would cost more in page faults than the search itself.
struct SearchTables {
    std::vector<Label> first, second;
    std::vector<uint8_t> count;
    std::vector<Visit> byCost[256];
    std::vector<Visit> level, next;
};

// For every hex h of the map: the least HexDistance(h, s) + ExtraDistance(s) over the hexes
// s != h whose top unit belongs to the force, Unreached when there is none. This is FindUnitNear
// for every hex at once, less h's own end cost: a breadth-first search from all of the force's
// hexes together, each joining at its own end cost. Steps between neighbours count the hex
// distance exactly, as a shortest way between two hexes of the map never needs to leave it.
// Every hex keeps its two nearest distinct sources, so that a hex that is itself a source (its
// top unit without equipment) still learns its nearest other one.
void NearestOtherSource(int force, int32_t width, int32_t height, std::vector<int32_t>& out) {
    static SearchTables t;
    const int32_t n = width * height;
    t.first.assign(n, {Unreached, -1});
    t.second.assign(n, {Unreached, -1});
    t.count.assign(n, 0);
    // The sources by their end cost (0..255): each joins the search at that distance.
    for (std::vector<Visit>& b : t.byCost) b.clear();
    for (int32_t x = 0; x < width; ++x)
        for (int32_t y = 0; y < height; ++y) {
            uint32_t top = HexTopUnit(x, y);
            if (top < NoUnit && UnitForce(top) == force)
                t.byCost[Hex(x, y).ExtraDistance].push_back({static_cast<int16_t>(x), static_cast<int16_t>(y), x * height + y});
        }
    t.level.clear();
    for (int32_t d = 0; d < 256 || !t.level.empty(); ++d) {
        if (d < 256) t.level.insert(t.level.end(), t.byCost[d].begin(), t.byCost[d].end());
        t.next.clear();
        for (const Visit& v : t.level) {
            const int32_t h = v.x * height + v.y;
            uint8_t& c = t.count[h];
            if (c == 2 || (c == 1 && t.first[h].source == v.source)) continue;
            (c == 0 ? t.first[h] : t.second[h]) = {d, v.source};
            ++c;
            for (int side = 0; side < HexSideCount; ++side) {
                int32_t nx, ny;
                HexNeighbour(v.x, v.y, side, nx, ny);
                if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                const int32_t k = nx * height + ny;
                if (t.count[k] == 2 || (t.count[k] == 1 && t.first[k].source == v.source)) continue;
                t.next.push_back({static_cast<int16_t>(nx), static_cast<int16_t>(ny), v.source});
            }
        }
        t.level.swap(t.next);
    }
    out.resize(n);
    for (int32_t h = 0; h < n; ++h) out[h] = t.first[h].source != h ? t.first[h].distance : t.second[h].distance;
}

// The distances of both forces' units, worked out once for the whole command; valid until the
// next preparation.
struct OwnershipDistances {
    int32_t width = 0;
    int32_t height = 0;
    int64_t radius = 0;
    const std::vector<int32_t>* near[2] = {nullptr, nullptr};
};

// False on a map without hexes.
bool PrepareOwnershipDistances(OwnershipDistances& d) {
    const int32_t maxX = std::min<int32_t>(MapMaxX, MapGridSize - 1), maxY = std::min<int32_t>(MapMaxY, MapGridSize - 1);
    if (maxX < 0 || maxY < 0) return false;
    d.width = maxX + 1;
    d.height = maxY + 1;
    static std::vector<int32_t> near[2];
    NearestOtherSource(0, d.width, d.height, near[0]);
    NearestOtherSource(1, d.width, d.height, near[1]);
    d.near[0] = &near[0];
    d.near[1] = &near[1];
    d.radius = int64_t{std::max(MapMaxX, MapMaxY)} * 3 / 2;
    return true;
}

// The hexes the rule gives: land in play.
bool IsOwnershipHex(int32_t x, int32_t y) { return IsHexPlayable(x, y) && !IsWaterHex(x, y); }

void AssignHexOwnershipByDistance(const OwnershipDistances& d, int32_t x, int32_t y) {
    // FindUnitNear(x, y, force, r): the ring of the nearest unit, r when that lies beyond r.
    auto ring = [&](int force, int64_t r) -> int64_t {
        if (r < 1) return r;
        int32_t g = (*d.near[force])[x * d.height + y];
        if (g == Unreached) return r;
        return std::min<int64_t>(r, int64_t{g} + Hex(x, y).ExtraDistance);
    };
    uint32_t top = HexTopUnit(x, y);
    if (UnitHasEquipment(top, true)) {
        SetHexOwner(x, y, UnitForce(top));
        return;
    }
    int64_t d0 = ring(0, d.radius);
    int64_t d1 = ring(1, d0);
    SetHexOwner(x, y, d1 < d0 ? 1 : 0);
}

}  // namespace

void AssignOwnershipFromDeployments(void (*beforeHex)(int32_t x, int32_t y)) {
    OwnershipDistances d;
    if (!PrepareOwnershipDistances(d)) return;
    for (int32_t x = d.width - 1; x >= 0; --x)
        for (int32_t y = d.height - 1; y >= 0; --y) {
            if (!IsOwnershipHex(x, y)) continue;
            if (beforeHex) beforeHex(x, y);
            AssignHexOwnershipByDistance(d, x, y);
        }
}
