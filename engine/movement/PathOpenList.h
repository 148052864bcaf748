// The open list that every path search shares: hexes waiting to be expanded, taken lowest
// priority first and, among equal priorities, first in first out. It holds at most 1,275
// entries; a full list drops its newest entry of the highest priority to make room, and refuses
// an entry that would rank after all of them. A hex is in the list at most once.
//
// Searches expand tens of thousands of hexes, so the order is kept in buckets of equal priority
// (each a first-in-first-out chain through the hexes) under a sorted table of the priorities
// present: every operation is a short binary search and a few links, never a shift of the list.
#pragma once
#include <cstdint>
#include <vector>

constexpr int PathOpenListCapacity = 1275;

struct PathOpenEntry {
    int32_t x;
    int32_t y;
    uint32_t priority;
};

// Empties the list.
void PathOpenListClear();
// Puts the hex behind every entry of the same or a lower priority. A full list loses its last
// entry; when the new entry would be that last entry it is not put in. Priority 0 and hexes off
// the 300 x 300 grid are ignored (0 marks a free place in the list's stored form).
void PathOpenListInsert(int32_t x, int32_t y, uint32_t priority);
// Takes the hex out of the list; nothing when it is not in it.
void PathOpenListRemove(int32_t x, int32_t y);
// Takes the head of the list; false when it is empty.
bool PathOpenListTake(PathOpenEntry& head);
int PathOpenListCount();
bool PathOpenListContains(int32_t x, int32_t y);
// The entries in list order, for tests and diagnostics.
std::vector<PathOpenEntry> PathOpenListEntries();
