// The shared open list of the path searches, kept as first-in-first-out buckets of equal priority.
#include "engine/movement/PathOpenList.h"

#include "engine/movement/PriorityBuckets.h"
#include "state/MapGrid.h"

namespace {

constexpr int32_t GridHexes = MapGridSize * MapGridSize;

// Per hex: its priority while it is in the list (0 otherwise) and its links within its bucket,
// side by side: listing or taking a hex reads and writes all three.
struct HexLinks {
    uint32_t priority;
    int32_t next;
    int32_t prev;
};
HexLinks g_links[GridHexes];

struct SharedLinks {
    int32_t& Next(int32_t hex) const { return g_links[hex].next; }
    int32_t& Prev(int32_t hex) const { return g_links[hex].prev; }
    void Listed(int32_t hex, uint32_t priority) const { g_links[hex].priority = priority; }
    void Unlisted(int32_t hex) const { g_links[hex].priority = 0; }
};
PriorityBuckets<SharedLinks> g_list{SharedLinks{}};

}  // namespace

void PathOpenListClear() {
    // Only the hexes still listed carry a priority; clearing them keeps a clear cheap.
    g_list.ForEach([](int32_t hex, uint32_t) { g_links[hex].priority = 0; });
    g_list.Clear();
}

void PathOpenListInsert(int32_t x, int32_t y, uint32_t priority) {
    if (!IsHexOnGrid(x, y) || priority == 0) return;
    const int32_t hex = x * MapGridSize + y;
    if (g_links[hex].priority != 0) g_list.Remove(hex, g_links[hex].priority);  // a hex is listed once
    g_list.Insert(hex, priority);
}

void PathOpenListRemove(int32_t x, int32_t y) {
    if (!IsHexOnGrid(x, y)) return;
    const int32_t hex = x * MapGridSize + y;
    if (g_links[hex].priority != 0) g_list.Remove(hex, g_links[hex].priority);
}

bool PathOpenListTake(PathOpenEntry& head) {
    if (g_list.Empty()) return false;
    uint32_t priority;
    const int32_t hex = g_list.TakeHead(priority);
    head = {hex / MapGridSize, hex % MapGridSize, priority};
    return true;
}

int PathOpenListCount() { return g_list.Count(); }

bool PathOpenListContains(int32_t x, int32_t y) {
    return IsHexOnGrid(x, y) && g_links[x * MapGridSize + y].priority != 0;
}

std::vector<PathOpenEntry> PathOpenListEntries() {
    std::vector<PathOpenEntry> out;
    out.reserve(static_cast<size_t>(g_list.Count()));
    g_list.ForEach([&](int32_t hex, uint32_t priority) {
        out.push_back({hex / MapGridSize, hex % MapGridSize, priority});
    });
    return out;
}
