// The maximum scenario: every table filled to the size the files carry, for the benchmarks and
// the long soak tests. Made at build time from a fixed seed with a generator of its own, so the
// game's dice are not touched and the result is the same on every machine.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>
#include <queue>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "core/Utf8.h"
#include "engine/turn/Supply.h"
#include "files/EventsXml.h"
#include "files/OobXml.h"
#include "files/ScenarioRecords.h"
#include "state/Calendar.h"
#include "state/Deployment.h"
#include "state/Environment.h"
#include "state/EquipmentTable.h"
#include "state/EventTable.h"
#include "state/Formations.h"
#include "state/HexGeometry.h"
#include "state/MapGrid.h"
#include "state/Ownership.h"
#include "state/ReplacementPool.h"
#include "state/ScenarioValues.h"
#include "state/SupplyPoints.h"
#include "state/UnitPlacement.h"
#include "state/UnitTable.h"
#include "tools/scenario-builder/MapPicture.h"
#include "tools/scenario-builder/ScenarioBuilder.h"

namespace {

constexpr int Side = MapGridSize;
constexpr int TownCount = 320;
constexpr int UnitsPerFormation = 5;  // 400 x 5 = the 2,000 units of a force

// A 32-bit xorshift generator: the tool's own dice.
class ToolRandom {
public:
    explicit ToolRandom(uint32_t seed) : state_(seed ? seed : 1u) {}
    uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    int In(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint32_t>(hi - lo + 1)); }

private:
    uint32_t state_;
};

// Smooth noise 0..999: random values on a coarse lattice, blended between lattice points.
std::vector<int> Noise(ToolRandom& rng, int cell) {
    const int n = Side / cell + 2;
    std::vector<int> lattice(n * n);
    for (int& v : lattice) v = rng.In(0, 999);
    std::vector<int> out(Side * Side);
    for (int x = 0; x < Side; ++x)
        for (int y = 0; y < Side; ++y) {
            const int cx = x / cell, cy = y / cell, fx = x % cell, fy = y % cell;
            const int a = lattice[cx * n + cy], b = lattice[(cx + 1) * n + cy];
            const int c = lattice[cx * n + cy + 1], d = lattice[(cx + 1) * n + cy + 1];
            const int top = a * (cell - fx) + b * fx, bottom = c * (cell - fx) + d * fx;
            out[x * Side + y] = (top * (cell - fy) + bottom * fy) / (cell * cell);
        }
    return out;
}

// Invented names from syllables; each is unique (a repeated place name would move the place).
std::string MakeName(ToolRandom& rng, std::set<std::string>& used) {
    static const char* const first[] = {"Vel", "Dra", "Kor", "Mith", "Ost", "Qua", "Zel", "Brun", "Tav", "Orn",
                                        "Hask", "Yr", "Lum", "Pell", "Sev", "Grov", "Ilm", "Nast", "Ruv", "Ebb"};
    static const char* const middle[] = {"a", "e", "i", "o", "ar", "en", "ol", "ith", "um", "ys"};
    static const char* const last[] = {"dun", "mar", "vik", "stead", "holm", "wick", "tor", "brae", "gard", "lin",
                                       "moor", "fell", "ness", "ridge", "ford", "wold"};
    for (;;) {
        // One draw per statement: the order of the operands of + is not fixed, so two compilers
        // would name the towns differently. This order keeps the names the scenario has always had.
        const int l = rng.In(0, 15);
        const int m = rng.In(0, 9);
        const int f = rng.In(0, 19);
        std::string name = std::string(first[f]) + middle[m] + last[l];
        if (used.insert(name).second) return name;
    }
}

struct Town {
    int x, y;
};

// What a road pays to enter a hex as it is laid: water and the frame out of play are never
// crossed, mountains and marsh are gone round where the way round is not much longer, higher
// ground costs more (so roads keep to the valleys), a river costs its bridge, and a road already
// laid is cheap to follow, so that links merge into one road instead of running side by side.
constexpr int NoWay = -1;
int RoadPrice(const MapPicture& p, const std::vector<int>& height, const std::vector<std::string>& laid, int x, int y) {
    if (y >= Side - 1) return NoWay;
    int price;
    switch (p.terrain[y][x]) {
    case 'W':
    case '~': return NoWay;
    case 'M': price = 40; break;
    case 'S': price = 14; break;
    case 'm': price = 12; break;
    case 's': price = 7; break;
    case 'D': price = 6; break;
    case 'h':
    case 'B': price = 4; break;
    case 'f':
    case 'e':
    case 'w': price = 3; break;
    default: price = 2; break;
    }
    if (p.rivers[y][x] != '.') price += 6;
    return laid[y][x] != '.' ? 1 : price + height[x * Side + y] / 200;
}

// The cheapest way from one town to another at the prices above, as the hexes from a to b; empty
// where water shuts b off. Ties go to the lower hex number, so the roads are the same everywhere.
std::vector<int> RoadWay(const MapPicture& p, const std::vector<int>& height, const std::vector<std::string>& laid, const Town& a, const Town& b) {
    const auto index = [](int x, int y) { return x * Side + y; };
    std::vector<int> cost(Side * Side, -1), from(Side * Side, -1);
    using Entry = std::pair<int, int>;  // estimate, hex
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    cost[index(a.x, a.y)] = 0;
    open.push({HexDistance(a.x, a.y, b.x, b.y), index(a.x, a.y)});
    const int goal = index(b.x, b.y);
    while (!open.empty()) {
        const auto [estimate, hex] = open.top();
        open.pop();
        const int x = hex / Side, y = hex % Side;
        if (estimate - HexDistance(x, y, b.x, b.y) > cost[hex]) continue;  // a stale entry
        if (hex == goal) break;
        for (int side = 0; side < HexSideCount; ++side) {
            int32_t nx, ny;
            HexNeighbour(x, y, side, nx, ny);
            if (nx < 0 || ny < 0 || nx >= Side || ny >= Side) continue;
            const int price = RoadPrice(p, height, laid, nx, ny);
            if (price == NoWay) continue;
            const int next = index(nx, ny), c = cost[hex] + price;
            if (cost[next] >= 0 && cost[next] <= c) continue;
            cost[next] = c;
            from[next] = hex;
            open.push({c + HexDistance(nx, ny, b.x, b.y), next});
        }
    }
    std::vector<int> way;
    if (cost[goal] < 0) return way;
    for (int hex = goal; hex >= 0; hex = from[hex]) way.push_back(hex);
    std::reverse(way.begin(), way.end());
    return way;
}

// The towns' road links: a spanning tree of the shortest links (each town joined to the nearest
// town already joined), then a loop wherever two near towns are far apart round the tree.
std::vector<std::pair<int, int>> RoadLinks(const std::vector<Town>& towns) {
    const int n = static_cast<int>(towns.size());
    const auto distance = [&](int i, int j) { return HexDistance(towns[i].x, towns[i].y, towns[j].x, towns[j].y); };
    std::vector<std::pair<int, int>> links;
    std::vector<int> nearest(n, 0), best(n, std::numeric_limits<int>::max());
    std::vector<bool> joined(n, false);
    std::vector<std::vector<std::pair<int, int>>> tree(n);  // neighbour, length
    best[0] = 0;
    for (int round = 0; round < n; ++round) {
        int next = -1;
        for (int i = 0; i < n; ++i)
            if (!joined[i] && (next < 0 || best[i] < best[next])) next = i;
        joined[next] = true;
        if (round > 0) {
            links.push_back({nearest[next], next});
            tree[next].push_back({nearest[next], best[next]});
            tree[nearest[next]].push_back({next, best[next]});
        }
        for (int i = 0; i < n; ++i)
            if (!joined[i] && distance(next, i) < best[i]) best[i] = distance(next, i), nearest[i] = next;
    }
    // The length of the way round the tree from one town to each other.
    const auto roundTheTree = [&](int from) {
        std::vector<int> length(n, -1);
        std::vector<int> stack{from};
        length[from] = 0;
        while (!stack.empty()) {
            const int t = stack.back();
            stack.pop_back();
            for (const auto& [o, l] : tree[t])
                if (length[o] < 0) length[o] = length[t] + l, stack.push_back(o);
        }
        return length;
    };
    constexpr int LoopReach = 24, LoopDetour = 4;
    for (int i = 0; i < n; ++i) {
        const std::vector<int> round = roundTheTree(i);
        for (int j = i + 1; j < n; ++j) {
            const int d = distance(i, j);
            if (d > LoopReach || round[j] <= LoopDetour * d) continue;
            links.push_back({i, j});
            tree[i].push_back({j, d});
            tree[j].push_back({i, d});
            break;  // one loop a town at the most
        }
    }
    return links;
}

// Roads along the links, laid shortest link first so that the longer ones find them and follow;
// rails and the improved roads along the trunk of links that joins the larger towns.
void JoinTowns(MapPicture& p, const std::vector<int>& height, const std::vector<Town>& towns) {
    std::vector<std::pair<int, int>> links = RoadLinks(towns);
    const auto length = [&](const std::pair<int, int>& l) {
        return HexDistance(towns[l.first].x, towns[l.first].y, towns[l.second].x, towns[l.second].y);
    };
    std::stable_sort(links.begin(), links.end(), [&](const auto& l, const auto& r) { return length(l) < length(r); });
    const int n = static_cast<int>(towns.size());
    std::vector<std::vector<int>> ways(links.size());
    std::vector<std::vector<std::pair<int, int>>> linked(n);  // town, link
    for (size_t k = 0; k < links.size(); ++k) {
        ways[k] = RoadWay(p, height, p.roads, towns[links[k].first], towns[links[k].second]);
        if (ways[k].empty()) continue;
        for (int hex : ways[k]) p.roads[hex % Side][hex / Side] = 'r';
        linked[links[k].first].push_back({links[k].second, static_cast<int>(k)});
        linked[links[k].second].push_back({links[k].first, static_cast<int>(k)});
    }
    // The trunk: from each larger town, the fewest hexes of road to the larger towns already on
    // it, grown one town at a time from the first.
    std::vector<int> larger;
    for (int t = 0; t < n; ++t)
        if (p.terrain[towns[t].y][towns[t].x] == 'U') larger.push_back(t);
    if (larger.empty()) return;
    std::vector<bool> onTrunk(n, false);
    onTrunk[larger[0]] = true;
    for (size_t grown = 1; grown < larger.size(); ++grown) {
        // Road distance from every town to the trunk, by the links' lengths in hexes.
        std::vector<int> far(n, std::numeric_limits<int>::max()), via(n, -1);
        using Entry = std::pair<int, int>;
        std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
        for (int t = 0; t < n; ++t)
            if (onTrunk[t]) far[t] = 0, open.push({0, t});
        while (!open.empty()) {
            const auto [d, t] = open.top();
            open.pop();
            if (d > far[t]) continue;
            for (const auto& [o, k] : linked[t]) {
                const int e = d + static_cast<int>(ways[k].size());
                if (e < far[o]) far[o] = e, via[o] = k, open.push({e, o});
            }
        }
        int next = -1;
        for (int t : larger)
            if (!onTrunk[t] && far[t] != std::numeric_limits<int>::max() && (next < 0 || far[t] < far[next])) next = t;
        if (next < 0) break;
        for (int t = next; !onTrunk[t];) {
            onTrunk[t] = true;
            const int k = via[t];
            for (int hex : ways[k]) {
                p.roads[hex % Side][hex / Side] = 'i';
                p.rails[hex % Side][hex / Side] = 'r';
            }
            t = links[k].first == t ? links[k].second : links[k].first;
        }
    }
}

MapPicture MakeMap(ToolRandom& rng, std::vector<Town>& towns) {
    MapPicture p;
    p.columns = p.rows = Side;
    p.terrain.assign(Side, std::string(Side, '.'));
    p.rivers.assign(Side, std::string(Side, '.'));
    p.roads.assign(Side, std::string(Side, '.'));
    p.rails.assign(Side, std::string(Side, '.'));
    p.features.assign(Side, std::string(Side, '.'));
    const std::vector<int> height = Noise(rng, 15), wet = Noise(rng, 11), dry = Noise(rng, 23);
    for (int x = 0; x < Side; ++x)
        for (int y = 0; y < Side; ++y) {
            const int h = height[x * Side + y], w = wet[x * Side + y], d = dry[x * Side + y];
            char c = '.';
            if (h < 90) c = h < 50 ? 'W' : '~';
            else if (h < 140) c = w > 600 ? 'S' : 's';
            else if (h > 900) c = 'M';
            else if (h > 820) c = 'm';
            else if (h > 700) c = w > 500 ? 'f' : 'h';
            else if (d > 780) c = d > 880 ? 'D' : (w > 400 ? 'B' : 'd');
            else if (d > 700) c = 'a';
            else if (w > 720) c = 'e';
            else if (w > 620) c = 'f';
            else if (w > 540) c = 'w';
            else if (w > 420) c = 'c';
            else if (w > 380) c = 'b';
            else if (h > 660) c = 'r';
            p.terrain[y][x] = c;
        }
    // Rivers run from the top edge down, wandering a column at a time.
    for (int r = 0; r < 8; ++r) {
        int x = 15 + r * 37, y = 0;
        const char kind = r % 4 == 0 ? 'R' : (r == 5 ? 'c' : 'r');
        while (y < Side) {
            p.rivers[y][x] = kind;
            const int side = rng.In(0, 5) < 3 ? SideSouth : (rng.In(0, 1) ? SideSouthEast : SideSouthWest);
            int32_t nx, ny;
            HexNeighbour(x, y, side, nx, ny);
            if (nx < 2 || nx > Side - 3) HexNeighbour(x, y, SideSouth, nx, ny);
            x = nx, y = ny;
        }
    }
    // Towns on dry land, spread over the whole map, joined by roads; every fourth by rail.
    std::set<std::string> names;
    while (static_cast<int>(towns.size()) < TownCount) {
        const int x = rng.In(3, Side - 4), y = rng.In(3, Side - 4);
        const char t = p.terrain[y][x];
        if (t == 'W' || t == '~' || t == 'S' || t == 'M' || p.rivers[y][x] != '.') continue;
        bool near = false;
        for (const Town& o : towns) near = near || HexDistance(x, y, o.x, o.y) < 6;
        if (near) continue;
        towns.push_back({x, y});
        p.terrain[y][x] = towns.size() % 9 == 0 ? 'U' : 'u';
        if (towns.size() % 7 == 0) p.features[y][x] = 'A';
        if (towns.size() % 11 == 0) p.features[y][x] = 'F';
        p.places.push_back({x, y, MakeName(rng, names)});
        if (towns.size() % 5 == 0) p.values.push_back({x, y, rng.In(1, 99)});
    }
    JoinTowns(p, height, towns);
    // Hills with a lookout peak, an escarpment line, and a frame of hexes out of play.
    for (int i = 0; i < 40; ++i) {
        const int x = rng.In(5, Side - 6), y = rng.In(5, Side - 6);
        if (p.terrain[y][x] == 'h' || p.terrain[y][x] == 'm') p.features[y][x] = 'K';
    }
    for (int y = 120; y < 180; ++y)
        if (p.features[y][150] == '.') p.features[y][150] = 'E';
    for (int i = 0; i < Side; ++i) p.features[Side - 1][i] = 'x';
    return p;
}

// Equipment of each kind the generated units carry, from whatever the database holds.
struct ItemKinds {
    std::vector<uint32_t> foot, armour, guns, trucks, command, supply;
};

ItemKinds FindItems() {
    ItemKinds k;
    const uint32_t notGround = EqAircraft | EqWarships | EqHelicopter | EqCarrierBased | EqImmobile | EqRiverine;
    for (uint32_t id = 1; id < static_cast<uint32_t>(EquipmentCount); ++id) {
        const EquipmentRecord& e = EquipmentTable[id];
        if ((e.Flags1 & EqCategory) || (e.Flags1 & notGround) || !e.NAME) continue;
        const bool command = e.Flags2 & (1u << 14), supply = e.Flags2 & Eq2HeadquartersSupply;
        if (command) k.command.push_back(id);
        else if (supply) k.supply.push_back(id);
        else if ((e.Flags1 & EqTransport) && (e.Flags1 & EqAnyMotor) && !(e.Flags1 & EqArmoured)) k.trucks.push_back(id);
        else if ((e.Flags1 & EqArmoured) && (e.Flags1 & EqAnyMotor)) k.armour.push_back(id);
        else if (e.Flags1 & EqRangedFire) k.guns.push_back(id);
        else if (e.Flags1 & EqSlow) k.foot.push_back(id);
    }
    // Whatever kind the database lacks is made up from the foot items.
    for (std::vector<uint32_t>* v : {&k.armour, &k.guns, &k.trucks, &k.command, &k.supply})
        if (v->empty()) *v = k.foot;
    return k;
}

uint32_t Pick(ToolRandom& rng, const std::vector<uint32_t>& items) {
    return items.empty() ? 0 : items[rng.In(0, static_cast<int>(items.size()) - 1)];
}

bool GroundHex(int x, int y) {
    return IsHexLandPassable(x, y) && !Hex(x, y).TerrainLayers[LayerShallowWater] && !Hex(x, y).TerrainLayers[LayerDeepWater];
}

// The first hex near (x, y) within the force's half where the unit may stand.
bool PlaceNear(uint32_t unit, int x, int y, int force) {
    for (int r = 0; r < 40; ++r)
        for (int dx = -r; dx <= r; ++dx)
            for (int dy = -r; dy <= r; ++dy) {
                const int hx = x + dx, hy = y + dy;
                if (hx < 1 || hy < 1 || hx > Side - 2 || hy > Side - 3) continue;
                if (force == 0 ? hx > 140 : hx < 160) continue;
                if (!GroundHex(hx, hy)) continue;
                if (PutUnitOnHex(hx, hy, unit)) return true;
            }
    return false;
}

void MakeForce(ToolRandom& rng, int force, const ItemKinds& items, const std::vector<Town>& towns) {
    static const char* const kindNames[] = {"HQ", "Rifles", "Armour", "Guns", "Supply"};
    static const uint32_t kindTypes[] = {0, 10, 3, 16, 0};
    for (uint32_t f = 0; f < static_cast<uint32_t>(FormationsPerForce); ++f) {
        FormationRecord& r = *Formation(force, f);
        ResetFormation(force, f);
        std::snprintf(r.name, sizeof r.name, "%s Div %u", force == 0 ? "Vel" : "Ost", f + 1);
        r.proficiency = rng.In(55, 95);
        r.supply = rng.In(70, 100);
        r.orders = static_cast<uint32_t>(rng.In(0, 3));
        r.lossEmphasis = static_cast<uint32_t>(rng.In(0, 2));
        r.supportScope = static_cast<uint32_t>(rng.In(0, 3));
        // Objectives: towns in the enemy's half, three a track, one track per force setting.
        for (int t = 0; t < ObjectiveTrackCount; ++t)
            for (int i = 0; i < 3; ++i) {
                const Town* town = nullptr;
                while (!town) {
                    const Town& c = towns[rng.In(0, TownCount - 1)];
                    if (force == 0 ? c.x >= 150 : c.x < 150) town = &c;
                }
                r.tracks[t].points[i] = {town->x, town->y, 10};
            }
        // The formation's centre lies in its force's half, spread over the rows.
        const int cx = force == 0 ? rng.In(10, 135) : rng.In(165, 290);
        const int cy = static_cast<int>(f) * (Side - 8) / FormationsPerForce + 3;
        for (int k = 0; k < UnitsPerFormation; ++k) {
            const uint32_t unit = static_cast<uint32_t>(force) * 2000 + f * UnitsPerFormation + static_cast<uint32_t>(k);
            MakeCadreName(unit, true);
            UnitRecord& u = UnitTable[unit];
            std::snprintf(u.NAME, sizeof u.NAME, "%u %s", f * UnitsPerFormation + static_cast<uint32_t>(k) + 1, kindNames[k]);
            u.IconWord = static_cast<uint32_t>(force) * 640 + (k == 4 ? 123u : kindTypes[k]);
            u.SIZE = k == 0 ? 6 : 3;
            u.PROFICIENCY = rng.In(50, 95);
            u.READINESS = rng.In(70, 100);
            u.SUPPLY = rng.In(60, 100);
            u.EMPHASIS = static_cast<uint32_t>(rng.In(0, 2));
            u.REPLACEMENTPRIORITY = static_cast<uint32_t>(rng.In(0, 5));
            if (rng.In(0, 9) == 0) u.CHARACTERISTICS |= 1;  // veteran
            const std::vector<uint32_t>* main[] = {&items.command, &items.foot, &items.armour, &items.guns, &items.supply};
            const uint32_t counts[] = {4, 36, 14, 12, 20};
            u.EQUIPMENT[0] = {Pick(rng, *main[k]), counts[k], counts[k]};
            u.EQUIPMENT[1] = {Pick(rng, items.foot), 6, 8};
            u.EQUIPMENT[2] = {Pick(rng, items.trucks), 10, 10};
            AssignUnitToFormation(force, unit, f);
            // One unit in twenty waits off the map and arrives on a turn.
            if (unit % 20 == 19) {
                u.STATUS = StatusArrivesOnTurn;
                u.ENTRY = static_cast<uint32_t>(rng.In(1, 40));
                u.GOINGTOX = force == 0 ? 1 : Side - 2;
                u.GOINGTOY = cy;
                continue;
            }
            // Drawn one at a time, as above: the row's offset first.
            const int dy = rng.In(-2, 2);
            const int dx = rng.In(-2, 2);
            if (PlaceNear(unit, cx + dx, cy + dy, force)) u.STATUS = StatusMobile;
        }
    }
}

void MakeEvents(ToolRandom& rng, const std::vector<Town>& towns) {
    for (int i = 0; i < EventCount; ++i) {
        EventRecord& e = EventTable[i];
        // A cleared record, as the event editor starts one.
        std::memset(&e, 0, sizeof e);
        e.CONTINGENCY = 999;
        e.CHANCE = 100;
        e.savedTurn = 999;
        const Town& t = towns[rng.In(0, TownCount - 1)];
        e.TURN = rng.In(0, 59);
        char news[64];
        switch (i % 6) {
        case 0:  // a dispatch on a turn
            e.TRIGGER = 3;
            e.EFFECT = 11;
            std::snprintf(news, sizeof news, "Dispatch %d reaches headquarters.", i + 1);
            CopyUtf8Clipped(e.NEWS, sizeof e.NEWS, news);
            break;
        case 1:  // a town changes hands
            e.TRIGGER = static_cast<uint32_t>(rng.In(1, 2));
            e.X = t.x, e.Y = t.y, e.VALUE = rng.In(0, 2);
            e.EFFECT = 11;
            std::snprintf(news, sizeof news, "Fighting is reported near hex %d,%d.", t.x, t.y);
            CopyUtf8Clipped(e.NEWS, sizeof e.NEWS, news);
            break;
        case 2:  // points on a turn
            e.TRIGGER = 3;
            e.EFFECT = static_cast<uint32_t>(rng.In(1, 2));
            e.VALUE = rng.In(1, 20);
            e.VARIABLE = rng.In(0, 3);
            break;
        case 3:  // follows the dispatch three events earlier
            e.TRIGGER = 6;
            e.CONTINGENCY = static_cast<uint32_t>(i - 3);
            e.EFFECT = static_cast<uint32_t>(rng.In(19, 22));
            e.VALUE = rng.In(1, 10);
            e.TURN = rng.In(0, 3);
            break;
        case 4:  // the scenario variable counts up
            e.TRIGGER = 3;
            e.EFFECT = 58;
            e.VALUE = 1;
            break;
        default:  // and weather follows it
            e.TRIGGER = 14;
            e.VALUE = rng.In(5, 60);
            e.EFFECT = static_cast<uint32_t>(rng.In(5, 7));
            e.CHANCE = rng.In(30, 100);
            break;
        }
    }
    // Through the events XML: the engine's import arms the events as the event editor leaves them.
    ImportEventsXmlTree(BuildEventsXml());
}

}  // namespace

void GenerateMaximumScenario(uint32_t seed) {
    ToolRandom rng(seed);
    std::vector<Town> towns;
    PaintMapPicture(MakeMap(rng, towns));

    const ItemKinds items = FindItems();
    for (int force = 0; force < 2; ++force) MakeForce(rng, force, items, towns);
    MakeEvents(rng, towns);

    // 99 supply points a force on its own towns, then on its road hexes.
    for (int force = 0; force < 2; ++force) {
        for (int slot = 0; slot < SupplyPointsPerForce; ++slot) ClearSupplyPoint(force, slot);
        int n = 0;
        for (int x = force == 0 ? 0 : 160; x < (force == 0 ? 141 : Side) && n < SupplyPointsPerForce; ++x)
            for (int y = 0; y < Side - 1 && n < SupplyPointsPerForce; y += 3)
                if (Hex(x, y).TerrainLayers[LayerRoad] && GroundHex(x, y)) {
                    ToggleSupplyPoint(force, x, y);
                    ++n;
                }
        SupplyRadius[force] = 8;
        ForceRecords[force].proficiency = 75 + force * 5;
        ForceRecords[force].supplyLevel = 85;
    }
    // Replacements for a spread of items of each force.
    for (int force = 0; force < 2; ++force)
        for (const std::vector<uint32_t>* kind : {&items.foot, &items.armour, &items.guns, &items.trucks})
            for (uint32_t id : *kind) ReplacementPool[force * EquipmentCount + id] = {20, 2, 0, 999, 0};

    std::memset(ForceRecords[0].name, 0, ForceNameBytes);
    std::memset(ForceRecords[1].name, 0, ForceNameBytes);
    CopyUtf8Clipped(ForceRecords[0].name, ForceNameBytes, "Velmarch Compact");
    CopyUtf8Clipped(ForceRecords[1].name, ForceNameBytes, "Ostrevan Union");
    Calendar = {2, 0, 0, 3, 1971 - 1, 0, 59};
    Environment.MapScale = 2;
    Environment.climateArea = 0;
    Environment.precipitation = 2;
    Environment.temperature = 4;
    SetUpWeatherZones();
    AssignOwnershipFromDeployments();

    ScenarioHeaderRecord& h = ScenarioHeader;
    std::memset(h.title, 0, sizeof h.title);
    CopyUtf8Clipped(h.title, sizeof h.title, "Long Frontier");
    CopyUtf8Clipped(h.texts[0], sizeof h.texts[0],
                    "The whole frontier from the northern fells to the southern dunes is aflame. Two great "
                    "alliances field four hundred divisions each. This scenario fills every table the game "
                    "holds; it is meant for testing and for the patient.");
    CopyUtf8Clipped(h.texts[1], sizeof h.texts[1], "The Velmarch Compact holds the frontier.");
    CopyUtf8Clipped(h.texts[2], sizeof h.texts[2], "The Ostrevan Union breaks through.");
    CopyUtf8Clipped(h.texts[3], sizeof h.texts[3], "Exhausted, both sides dig in along the line.");
    for (int f = 0; f < 2; ++f) {
        std::memset(h.sideNames[f], 0, sizeof h.sideNames[f]);
        CopyUtf8Clipped(h.sideNames[f], sizeof h.sideNames[f], ForceName(f).c_str());
    }
}
