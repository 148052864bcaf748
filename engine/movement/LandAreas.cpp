// The land areas of the map by kind of mover, and what they tell of a search before it is made.
#include "engine/movement/LandAreas.h"

#include <algorithm>
#include <vector>

#include "core/ProgramState.h"
#include "engine/movement/HexEntryCost.h"
#include "engine/movement/PathFinders.h"
#include "state/Environment.h"
#include "state/HexGeometry.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "state/UnitMovement.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"

namespace {

// The kinds of mover whose steps close some terrain; air and helicopter classes step anywhere on
// the map and need no areas.
enum Kind : int {
    KindLandPath,         // the land path finder
    KindFoot,             // classes 1 and 2
    KindFootAmphibious,   // the same, amphibious
    KindMotor,            // classes 3 and 4: dunes and badlands are closed to them
    KindMotorAmphibious,  // the same, amphibious
    KindNaval,            // classes 7 and 14
    KindRiverine,         // class 10
    KindRail,             // class 11
    KindNothing,          // the classes that move nowhere
    KindCount,
    KindEverywhere = KindCount
};

bool Has(const HexRecord& h, int layer) { return h.TerrainLayers[layer] != 0; }
bool AnyWaterCourse(const HexRecord& h) {
    return Has(h, LayerRiver) || Has(h, LayerSuperRiver) || Has(h, LayerCanal) || Has(h, LayerSuezCanal);
}
bool AnyRoad(const HexRecord& h) { return Has(h, LayerRoad) || Has(h, LayerImprovedRoad); }

// Whether some step into the hex may be allowed, for some state of the units, the ownership, the
// bridges, the rails and the zone weather. An exclusion zone refuses a unit's step, which its
// search takes all the same; for the land path finder it closes the hex, but zones are only ever
// lifted in play, so it counts as open.
bool Enterable(Kind kind, const HexRecord& h, bool weather) {
    if (h.ChangeBits & HexExclusionZones) return true;
    if (h.HexFlags & HexNonPlayable) return false;
    const bool shallow = Has(h, LayerShallowWater), deep = Has(h, LayerDeepWater);
    const bool anchorage = h.HexFlags & HexAnchorage;
    switch (kind) {
    case KindLandPath:
        // Land where ground units may be (ice, for all the weather may do), or any water course
        // (a bridge, ice, or the force's ferries).
        if (AnyRoad(h) || AnyWaterCourse(h)) return true;
        return !(Has(h, LayerAlpine) || Has(h, LayerFloodedMarsh) || (shallow && !weather) || deep ||
                 Has(h, LayerSuperRiver) || Has(h, LayerSuezCanal));
    case KindFoot:
    case KindFootAmphibious:
    case KindMotor:
    case KindMotorAmphibious: {
        const bool amphibious = kind == KindFootAmphibious || kind == KindMotorAmphibious;
        const bool motor = kind == KindMotor || kind == KindMotorAmphibious;
        if (AnyRoad(h)) return true;  // a road step pays no terrain
        if ((deep || shallow) && !anchorage && !(shallow && (amphibious || weather))) return false;
        if (Has(h, LayerAlpine)) return false;
        if (Has(h, LayerFloodedMarsh)) return amphibious || weather;
        if (motor && (Has(h, LayerDunes) || Has(h, LayerBadlands))) return false;
        return true;  // major rivers included: ferries, engineers or ice may carry the unit over
    }
    case KindNaval: return deep || anchorage;
    case KindRiverine: return shallow || Has(h, LayerFloodedMarsh) || AnyWaterCourse(h);
    case KindRail: return Has(h, LayerRail) || Has(h, LayerBrokenRail);
    default: return false;
    }
}

// Whether pricing a step into the hex may draw dice: only a riverine craft's step without the
// weather in force, which asks its hex's temperature (with the weather in force the zone edges
// are the turn's, and nothing draws).
bool DrawProne(Kind kind, bool weather) { return kind == KindRiverine && !weather; }

struct Labels {
    uint32_t generation = 0;
    bool weather = false;
    int32_t maxX = -1, maxY = -1;
    std::vector<int32_t> area;     // per grid hex: the area, -1 for a hex no step enters
    std::vector<uint8_t> prone;    // per grid hex: pricing a step into it may draw
    std::vector<uint8_t> mayDraw;  // per area: a step into or out of it may draw
};

Labels g_labels[KindCount];
int g_depth = 0;
uint32_t g_generation = 1;

void Label(Kind kind, Labels& l) {
    const bool weather = WeatherInForce();
    l.generation = g_generation;
    l.weather = weather;
    l.maxX = MapMaxX;
    l.maxY = MapMaxY;
    l.area.assign(static_cast<size_t>(PathGridHexes), -1);
    l.prone.assign(static_cast<size_t>(PathGridHexes), 0);
    l.mayDraw.clear();
    const int32_t maxX = std::min(MapMaxX, MapGridSize - 1), maxY = std::min(MapMaxY, MapGridSize - 1);
    constexpr int32_t Unlabelled = -2;
    for (int32_t x = 0; x <= maxX; ++x)
        for (int32_t y = 0; y <= maxY; ++y) {
            const HexRecord& h = Hex(x, y);
            const size_t i = static_cast<size_t>(x * MapGridSize + y);
            if (Enterable(kind, h, weather)) l.area[i] = Unlabelled;
            l.prone[i] = DrawProne(kind, weather) ? 1 : 0;
        }
    std::vector<int32_t> queue;
    queue.reserve(static_cast<size_t>(PathGridHexes));
    for (int32_t x = 0; x <= maxX; ++x)
        for (int32_t y = 0; y <= maxY; ++y) {
            const int32_t first = x * MapGridSize + y;
            if (l.area[static_cast<size_t>(first)] != Unlabelled) continue;
            const int32_t id = static_cast<int32_t>(l.mayDraw.size());
            bool draws = false;
            queue.clear();
            queue.push_back(first);
            l.area[static_cast<size_t>(first)] = id;
            for (size_t head = 0; head < queue.size(); ++head) {
                const int32_t hx = queue[head] / MapGridSize, hy = queue[head] % MapGridSize;
                draws = draws || l.prone[static_cast<size_t>(queue[head])];
                for (int side = 0; side < HexSideCount; ++side) {
                    int32_t nx, ny;
                    HexNeighbour(hx, hy, side, nx, ny);
                    if (nx < 0 || nx > maxX || ny < 0 || ny > maxY) continue;
                    const int32_t n = nx * MapGridSize + ny;
                    draws = draws || l.prone[static_cast<size_t>(n)];
                    if (l.area[static_cast<size_t>(n)] != Unlabelled) continue;
                    l.area[static_cast<size_t>(n)] = id;
                    queue.push_back(n);
                }
            }
            l.mayDraw.push_back(draws ? 1 : 0);
        }
}

const Labels& LabelsOf(Kind kind) {
    Labels& l = g_labels[kind];
    if (l.generation != g_generation || l.weather != WeatherInForce() || l.maxX != MapMaxX || l.maxY != MapMaxY)
        Label(kind, l);
    return l;
}

Kind KindOf(uint32_t unit, int32_t cls) {
    switch (cls) {
    case MoveClassVerySlow:
    case MoveClassFoot: return IsAmphibiousUnit(unit) ? KindFootAmphibious : KindFoot;
    case MoveClassMixed:
    case MoveClassMotorized: return IsAmphibiousUnit(unit) ? KindMotorAmphibious : KindMotor;
    case MoveClassNaval:
    case MoveClassCarriedBySea: return KindNaval;
    case MoveClassRiverine: return KindRiverine;
    case MoveClassRail: return KindRail;
    case MoveClassAir:
    case MoveClassCarrierBased:
    case MoveClassCarriedByAir:
    case MoveClassAirmobile: return KindEverywhere;
    default: return KindNothing;
    }
}

int32_t Index(int32_t x, int32_t y) { return x * MapGridSize + y; }

bool OnLabelledMap(const Labels& l, int32_t x, int32_t y) { return x >= 0 && x <= l.maxX && y >= 0 && y <= l.maxY; }

// The areas a search from the start can enter: those of the start and of its neighbours, and
// through the hexes that open whatever their terrain (bridges), the areas next to those.
struct Closure {
    std::vector<int32_t> areas;
    std::vector<int32_t> bridges;  // grid hexes joined
    bool proneNextToStartOrBridge = false;
    bool Holds(int32_t a) const { return std::find(areas.begin(), areas.end(), a) != areas.end(); }
};

void AddNeighbourhood(const Labels& l, Closure& c, int32_t x, int32_t y, bool withSelf) {
    auto add = [&](int32_t hx, int32_t hy) {
        if (!OnLabelledMap(l, hx, hy)) return;
        const int32_t a = l.area[static_cast<size_t>(Index(hx, hy))];
        if (a >= 0 && !c.Holds(a)) c.areas.push_back(a);
    };
    if (withSelf) add(x, y);
    for (int side = 0; side < HexSideCount; ++side) {
        int32_t nx, ny;
        HexNeighbour(x, y, side, nx, ny);
        if (!OnLabelledMap(l, nx, ny)) continue;
        add(nx, ny);
        if (l.prone[static_cast<size_t>(Index(nx, ny))]) c.proneNextToStartOrBridge = true;
    }
}

bool Adjacent(int32_t h1, int32_t h2) {
    return AreHexesAdjacent(h1 / MapGridSize, h1 % MapGridSize, h2 / MapGridSize, h2 % MapGridSize);
}

Closure CloseOver(const Labels& l, int32_t sx, int32_t sy, const std::vector<int32_t>& bridges) {
    Closure c;
    AddNeighbourhood(l, c, sx, sy, true);
    const int32_t start = Index(sx, sy);
    std::vector<uint8_t> joined(bridges.size(), 0);
    for (bool changed = true; changed;) {
        changed = false;
        for (size_t i = 0; i < bridges.size(); ++i) {
            if (joined[i]) continue;
            const int32_t b = bridges[i], bx = b / MapGridSize, by = b % MapGridSize;
            bool reached = Adjacent(b, start);
            for (int side = 0; side < HexSideCount && !reached; ++side) {
                int32_t nx, ny;
                HexNeighbour(bx, by, side, nx, ny);
                if (!OnLabelledMap(l, nx, ny)) continue;
                const int32_t a = l.area[static_cast<size_t>(Index(nx, ny))];
                reached = a >= 0 && c.Holds(a);
            }
            for (size_t j = 0; j < bridges.size() && !reached; ++j) reached = joined[j] && Adjacent(b, bridges[j]);
            if (!reached) continue;
            joined[i] = 1;
            c.bridges.push_back(b);
            AddNeighbourhood(l, c, bx, by, false);
            changed = true;
        }
    }
    return c;
}

AreaVerdict VerdictOver(const Labels& l, const Closure& c, int32_t sx, int32_t sy, int32_t tx, int32_t ty) {
    AreaVerdict v;
    v.known = true;
    v.drawsNothing = !c.proneNextToStartOrBridge;
    for (int32_t a : c.areas) v.drawsNothing = v.drawsNothing && !l.mayDraw[static_cast<size_t>(a)];
    const int32_t t = Index(tx, ty);
    const int32_t ta = l.area[static_cast<size_t>(t)];
    const bool entered = (tx == sx && ty == sy) || (ta >= 0 && c.Holds(ta)) ||
                         std::find(c.bridges.begin(), c.bridges.end(), t) != c.bridges.end();
    v.unreachable = !entered;
    return v;
}

}  // namespace

LandAreaScope::LandAreaScope() {
    if (g_depth == 0) ReviewKeptLandSearches();
    ++g_depth;
    if (++g_generation == 0) g_generation = 1;
}

LandAreaScope::~LandAreaScope() {
    // Searches the areas spared are made now if a later request could read what they would have
    // left: outside the scope nothing answers for them.
    SettleSparedSearches();
    --g_depth;
    if (++g_generation == 0) g_generation = 1;
}

bool LandAreasOpen() { return g_depth > 0; }

AreaVerdict LandPathAreaVerdict(int32_t startX, int32_t startY, int32_t targetX, int32_t targetY) {
    if (!LandAreasOpen() || !IsHexOnMap(startX, startY) || !IsHexOnMap(targetX, targetY)) return {};
    const Labels& l = LabelsOf(KindLandPath);
    return VerdictOver(l, CloseOver(l, startX, startY, {}), startX, startY, targetX, targetY);
}

AreaVerdict UnitRouteAreaVerdict(uint32_t unit, int32_t movementClass, uint8_t moving, int32_t startX,
                                 int32_t startY, int32_t targetX, int32_t targetY) {
    if (!LandAreasOpen() || !IsHexOnMap(startX, startY) || !IsHexOnMap(targetX, targetY) || !IsUnitIndexValid(unit))
        return {};
    // A cease fire lets a unit step onto the other force's ground whatever its terrain.
    if (CeaseFireActive) return {};
    const Kind kind = KindOf(unit, movementClass);
    if (kind == KindEverywhere) {
        AreaVerdict v;
        v.known = v.drawsNothing = true;  // these classes are priced before any weather is asked
        return v;
    }
    const Labels& l = LabelsOf(kind);
    // A search that may draw dice even without the hexes below is run whatever they join: the
    // reach is not asked of it (and not looked for).
    if (EntryCostsMayDrawDice(movementClass)) {
        const AreaVerdict before = VerdictOver(l, CloseOver(l, startX, startY, {}), startX, startY, targetX, targetY);
        if (!before.drawsNothing) {
            AreaVerdict v;
            v.known = true;
            return v;
        }
    }
    // A moving unit's step onto a seen enemy stack is an attack whatever the terrain (a sea-lifted
    // unit's on deep water excepted): those hexes are looked at as they are now.
    std::vector<int32_t> bridges;
    const int force = UnitForce(unit), other = 1 - force;
    if (moving && (force == 0 || force == 1)) {
        const uint8_t seen = force == 0 ? 0x05 : 0x0A;
        for (uint32_t u = static_cast<uint32_t>(other) * UnitsPerForce;
             u < static_cast<uint32_t>(other + 1) * UnitsPerForce; ++u) {
            const UnitRecord& r = UnitTable[u];
            if (!OnLabelledMap(l, r.X, r.Y) || !IsHexOnMap(r.X, r.Y)) continue;
            const int32_t h = Index(r.X, r.Y);
            if (l.area[static_cast<size_t>(h)] >= 0) continue;
            const int16_t top = UnitHexIndex[h];
            if (top < 0 || top >= static_cast<int16_t>(NoUnit) || UnitForce(static_cast<uint32_t>(top)) != other) continue;
            if (!(Hex(r.X, r.Y).SideBits & seen)) continue;
            if (movementClass == MoveClassCarriedBySea && Hex(r.X, r.Y).TerrainLayers[LayerDeepWater]) continue;
            if (std::find(bridges.begin(), bridges.end(), h) == bridges.end()) bridges.push_back(h);
        }
    }
    return VerdictOver(l, CloseOver(l, startX, startY, bridges), startX, startY, targetX, targetY);
}
