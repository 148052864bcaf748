// The shared open list of the path searches, kept as first-in-first-out buckets of equal priority.
#include "engine/movement/PathOpenList.h"

#include <cstring>

#include "state/MapGrid.h"

namespace {

constexpr int32_t GridHexes = MapGridSize * MapGridSize;
constexpr int32_t NoLink = -1;

struct Bucket {
    uint32_t priority;
    int32_t head;  // hex index (x * 300 + y) of the oldest entry
    int32_t tail;  // and of the newest
};

// The buckets present, by ascending priority; never more than the list holds entries.
Bucket g_buckets[PathOpenListCapacity + 1];
int g_bucketCount = 0;
int g_count = 0;

// Per hex: its priority while it is in the list (0 otherwise) and its links within its bucket,
// side by side: listing or taking a hex reads and writes all three.
struct HexLinks {
    uint32_t priority;
    int32_t next;
    int32_t prev;
};
HexLinks g_links[GridHexes];

// The first bucket whose priority is not below p. A best-first search lists each new hex close
// to the priority it has just taken from the head: the first few buckets are looked at in turn
// before the rest is halved.
int LowerBucket(uint32_t p) {
    constexpr int Near = 8;
    const int near = g_bucketCount < Near ? g_bucketCount : Near;
    for (int b = 0; b < near; ++b)
        if (g_buckets[b].priority >= p) return b;
    int lo = near, hi = g_bucketCount;
    while (lo < hi) {
        int mid = (lo + hi) >> 1;
        if (g_buckets[mid].priority < p)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

void Unlink(int32_t hex, int b) {
    Bucket& bucket = g_buckets[b];
    int32_t p = g_links[hex].prev, n = g_links[hex].next;
    if (p != NoLink)
        g_links[p].next = n;
    else
        bucket.head = n;
    if (n != NoLink)
        g_links[n].prev = p;
    else
        bucket.tail = p;
    g_links[hex].priority = 0;
    --g_count;
    if (bucket.head == NoLink) {
        std::memmove(&g_buckets[b], &g_buckets[b + 1], sizeof(Bucket) * static_cast<size_t>(g_bucketCount - b - 1));
        --g_bucketCount;
    }
}

void UnlinkHex(int32_t hex) {
    int b = LowerBucket(g_links[hex].priority);
    Unlink(hex, b);
}

}  // namespace

void PathOpenListClear() {
    // Only the hexes still listed carry a priority; clearing them keeps a clear cheap.
    for (int b = 0; b < g_bucketCount; ++b)
        for (int32_t h = g_buckets[b].head; h != NoLink; h = g_links[h].next) g_links[h].priority = 0;
    g_bucketCount = 0;
    g_count = 0;
}

void PathOpenListInsert(int32_t x, int32_t y, uint32_t priority) {
    if (!IsHexOnGrid(x, y) || priority == 0) return;
    int32_t hex = x * MapGridSize + y;
    if (g_links[hex].priority != 0) UnlinkHex(hex);  // a hex is listed once
    if (g_count >= PathOpenListCapacity) {
        // Full: the newest entry of the highest priority falls off, unless the new one would be
        // behind it, in which case the new one is not taken.
        if (priority >= g_buckets[g_bucketCount - 1].priority) return;
        Unlink(g_buckets[g_bucketCount - 1].tail, g_bucketCount - 1);
    }
    int b = LowerBucket(priority);
    if (b == g_bucketCount || g_buckets[b].priority != priority) {
        std::memmove(&g_buckets[b + 1], &g_buckets[b], sizeof(Bucket) * static_cast<size_t>(g_bucketCount - b));
        g_buckets[b] = {priority, NoLink, NoLink};
        ++g_bucketCount;
    }
    Bucket& bucket = g_buckets[b];
    g_links[hex].prev = bucket.tail;
    g_links[hex].next = NoLink;
    if (bucket.tail != NoLink)
        g_links[bucket.tail].next = hex;
    else
        bucket.head = hex;
    bucket.tail = hex;
    g_links[hex].priority = priority;
    ++g_count;
}

void PathOpenListRemove(int32_t x, int32_t y) {
    if (!IsHexOnGrid(x, y)) return;
    int32_t hex = x * MapGridSize + y;
    if (g_links[hex].priority != 0) UnlinkHex(hex);
}

bool PathOpenListTake(PathOpenEntry& head) {
    if (g_count == 0) return false;
    int32_t hex = g_buckets[0].head;
    head = {hex / MapGridSize, hex % MapGridSize, g_links[hex].priority};
    Unlink(hex, 0);
    return true;
}

int PathOpenListCount() { return g_count; }

bool PathOpenListContains(int32_t x, int32_t y) {
    return IsHexOnGrid(x, y) && g_links[x * MapGridSize + y].priority != 0;
}

std::vector<PathOpenEntry> PathOpenListEntries() {
    std::vector<PathOpenEntry> out;
    out.reserve(static_cast<size_t>(g_count));
    for (int b = 0; b < g_bucketCount; ++b)
        for (int32_t h = g_buckets[b].head; h != NoLink; h = g_links[h].next)
            out.push_back({h / MapGridSize, h % MapGridSize, g_links[h].priority});
    return out;
}
