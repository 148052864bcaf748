#include "engine/movement/MapChanges.h"

#include <algorithm>
#include <cstring>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "state/Calendar.h"
#include "state/Environment.h"
#include "state/EquipmentTable.h"
#include "state/HexGeometry.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"

namespace mapchanges {
namespace {

constexpr int32_t GridHexes = MapGridSize * MapGridSize;
// Past this many changed hexes remembered, everything counts as changed instead.
constexpr size_t MostChangesKept = size_t{1} << 16;

struct Copy {
    bool taken = false;
    std::vector<HexRecord> hexes;
    std::vector<int16_t> tops;
    std::vector<UnitRecord> units;
    std::vector<uint8_t> wide;
};
Copy Taken;
uint32_t Now = 1;
uint32_t AllChangedAt = 1;
uint32_t HexesLookedAtIn = 0;  // the scope in which the hex records were last compared
// The hexes found changed, in the order of their marks.
std::vector<std::pair<uint32_t, int32_t>> Changes;

template <class T>
void Append(std::vector<uint8_t>& out, const T& value) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&value);
    out.insert(out.end(), bytes, bytes + sizeof value);
}

// What a step's price reads beyond the hexes and the units: the game's mode and options, the
// forces' shock, the scale, the calendar and the weather, and the equipment's table.
void ScenarioWide(std::vector<uint8_t>& out) {
    out.clear();
    Append(out, AppMode);
    Append(out, CurrentForce);
    Append(out, StandardRules);
    Append(out, GameOptionFlags);
    Append(out, POCheatLevel);
    Append(out, ComputerPlayerSetting);
    Append(out, CeaseFireActive);
    Append(out, ForceShock);
    Append(out, ForceAirShock);
    Append(out, MovePercent);
    Append(out, MapMaxX);
    Append(out, MapMaxY);
    Append(out, Environment);
    Append(out, Calendar);
    Append(out, ZoneWeather);
    Append(out, WeatherZoneEdges);
    Append(out, EquipmentTable);
}

// Whether a step's price reads the two records of a hex alike: its terrain, flags, ground, sight,
// refugee and change bits, not its shores, entrenchment, supply, borders, points, distance or route
// mark.
bool PricedAlike(const HexRecord& a, const HexRecord& b) {
    // The sight and refugee bits of SideBits; its supply flood bits (4, 5) no step reads.
    constexpr uint8_t PricedSideBits = 0xCF;
    return std::memcmp(a.TerrainLayers, b.TerrainLayers, sizeof a.TerrainLayers) == 0 && a.HexFlags == b.HexFlags &&
           a.GroundBits == b.GroundBits && ((a.SideBits ^ b.SideBits) & PricedSideBits) == 0 &&
           a.ChangeBits == b.ChangeBits;
}

// Whether a step's price reads the two records of a unit alike, its place in its stack aside: it
// reads another unit's place, state, type, size, equipment and condition, never its name, orders,
// the movement it has left or where it is going.
bool PricedAlikeInStack(const UnitRecord& a, const UnitRecord& b) {
    return std::memcmp(a.EQUIPMENT, b.EQUIPMENT, sizeof a.EQUIPMENT) == 0 && a.CHARACTERISTICS == b.CHARACTERISTICS &&
           a.IconWord == b.IconWord && a.SIZE == b.SIZE && a.PROFICIENCY == b.PROFICIENCY &&
           a.READINESS == b.READINESS && a.SUPPLY == b.SUPPLY && a.X == b.X && a.Y == b.Y && a.STATUS == b.STATUS;
}

// The units a walk of the hex's stack meets, sorted, when the walk ends within the stack limit
// and meets only units of one force that hold equipment; -1 otherwise. Every stack a step's price
// reads is walked so, and counted, summed or searched for a kind: the order of such a stack
// changes none of its answers. (Only the jet aircraft mark that pricing an air unit's strength
// leaves behind follows the order; a kept search leaves none, as a kept step price never did.)
int StackSet(int16_t top, const UnitRecord* units, uint32_t out[StackLimit]) {
    int n = 0;
    for (uint32_t u = top < 0 ? NoUnit : static_cast<uint32_t>(top); u < NoUnit; u = units[u].NextInStack) {
        if (n == StackLimit || !RecordHasEquipment(units[u]) || (n > 0 && UnitForce(u) != UnitForce(out[0]))) return -1;
        out[n++] = u;
    }
    std::sort(out, out + n);
    return n;
}

bool SameStackSet(int32_t h) {
    uint32_t before[StackLimit], after[StackLimit];
    const int n = StackSet(Taken.tops[h], Taken.units.data(), before);
    const int m = StackSet(UnitHexIndex[h], UnitTable, after);
    return n >= 0 && n == m && std::equal(before, before + n, after);
}

// The indices of the records from first to last that differ from the copy, found block by block.
template <class Record>
void FindDiffering(const Record* now, const std::vector<Record>& copy, size_t from, size_t to,
                   std::vector<int32_t>& out) {
    constexpr size_t Block = 64;
    for (size_t first = from; first < to; first += Block) {
        const size_t n = std::min(Block, to - first);
        if (std::memcmp(now + first, copy.data() + first, n * sizeof(Record)) == 0) continue;
        for (size_t i = first; i < first + n; ++i)
            if (std::memcmp(now + i, copy.data() + i, sizeof(Record)) != 0) out.push_back(static_cast<int32_t>(i));
    }
}

}  // namespace

uint32_t Mark() { return Now; }

bool LookedIn(uint32_t scope) { return Taken.taken && scope != 0 && scope == HexesLookedAtIn; }

void Look(uint32_t scope) {
    Copy& c = Taken;
    static std::vector<uint8_t> wide;
    ScenarioWide(wide);
    if (!c.taken || wide != c.wide) {
        c.hexes.assign(MapGrid, MapGrid + GridHexes);
        c.tops.assign(UnitHexIndex, UnitHexIndex + GridHexes);
        c.units.assign(UnitTable, UnitTable + UnitCount);
        c.wide = wide;
        c.taken = true;
        HexesLookedAtIn = scope;
        AllChangedAt = ++Now;
        Changes.clear();
        return;
    }
    static std::vector<int32_t> hexes, tops, units, restacked;
    tops.clear();
    units.clear();
    hexes.clear();
    // No step reads a hex off the map (whose size is a scenario-wide value): the columns are
    // compared to its last row.
    const int32_t columns = std::clamp(MapMaxX + 1, 0, MapGridSize), rows = std::clamp(MapMaxY + 1, 0, MapGridSize);
    const bool allHexes = scope == 0 || scope != HexesLookedAtIn;
    HexesLookedAtIn = scope;
    for (int32_t x = 0; x < columns; ++x) {
        const size_t first = static_cast<size_t>(x) * MapGridSize, last = first + static_cast<size_t>(rows);
        if (allHexes) FindDiffering(MapGrid, c.hexes, first, last, hexes);
        FindDiffering(UnitHexIndex, c.tops, first, last, tops);
    }
    FindDiffering(UnitTable, c.units, 0, UnitCount, units);
    const size_t before = Changes.size();
    const uint32_t mark = Now + 1;
    const auto changed = [&](int32_t x, int32_t y) {
        if (IsHexOnGrid(x, y)) Changes.emplace_back(mark, x * MapGridSize + y);
    };
    for (const int32_t h : hexes)
        if (!PricedAlike(MapGrid[h], c.hexes[h])) changed(h / MapGridSize, h % MapGridSize);
    // A stack whose units stay but whose order changed (a unit chosen comes to the top) changes
    // nothing a price reads, when its walk meets them all before and after.
    restacked = tops;
    for (const int32_t u : units) {
        const UnitRecord &was = c.units[u], &is = UnitTable[u];
        if (!PricedAlikeInStack(was, is)) {
            changed(was.X, was.Y);
            if (is.X != was.X || is.Y != was.Y) changed(is.X, is.Y);
        } else if (was.NextInStack != is.NextInStack && IsHexOnGrid(is.X, is.Y)) {
            restacked.push_back(is.X * MapGridSize + is.Y);
        }
    }
    for (const int32_t h : restacked)
        if (!SameStackSet(h)) changed(h / MapGridSize, h % MapGridSize);
    for (const int32_t h : hexes) c.hexes[h] = MapGrid[h];
    for (const int32_t h : tops) c.tops[h] = UnitHexIndex[h];
    for (const int32_t u : units) c.units[u] = UnitTable[u];
    if (Changes.size() == before) return;
    Now = mark;
    if (Changes.size() > MostChangesKept) {
        AllChangedAt = Now;
        Changes.clear();
    }
}

bool ChangedSince(uint32_t mark, std::vector<int32_t>& hexes) {
    hexes.clear();
    if (AllChangedAt > mark) return false;
    for (auto it = Changes.rbegin(); it != Changes.rend() && it->first > mark; ++it) hexes.push_back(it->second);
    return true;
}

bool AnyWithinTwo(const std::vector<int32_t>& changed, const std::vector<uint64_t>& bits) {
    const auto set = [&](int32_t x, int32_t y) {
        if (!IsHexOnGrid(x, y)) return false;
        const size_t h = static_cast<size_t>(x * MapGridSize + y);
        return h / 64 < bits.size() && ((bits[h / 64] >> (h % 64)) & 1) != 0;
    };
    for (const int32_t c : changed) {
        const int32_t cx = c / MapGridSize, cy = c % MapGridSize;
        const HexDistanceTo from(cx, cy);
        for (int32_t x = cx - 2; x <= cx + 2; ++x)
            for (int32_t y = cy - 2; y <= cy + 2; ++y)
                if (set(x, y) && from(x, y) <= 2) return true;
    }
    return false;
}

}  // namespace mapchanges
