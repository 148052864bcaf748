// The list of battles of an assault phase and the flag that says the battles are being fought.
// The assault phase builds the list, orders it by priority and fights it; the rules here give a
// battle its priority and add a unit's target to the list.
#pragma once
#include <cstdint>

struct BattleListEntry {
    int32_t x;  // 999: an event battle, y then holds the event index
    int32_t y;
    int32_t priority;  // 0..100
};
static_assert(sizeof(BattleListEntry) == 12);

constexpr int BattleListSize = 2000;
extern BattleListEntry BattleList[BattleListSize];
// Entries in use: always the first BattleCount.
extern int32_t BattleCount;
// 1 while the phasing force's battles are fought; fire and announcements read it.
extern int32_t BattlesInProgress;
// The hex of the battle being fought, for its log lines and announcements.
extern int32_t BattleHexX, BattleHexY;

// The entry of a battle index, nullptr outside 0..1999.
BattleListEntry* BattleEntry(int battle);
// The battle's hex into (x, y); false (x, y untouched) for an index outside the list.
bool BattleHexOf(int battle, int32_t& x, int32_t& y);
// qsort order, highest priority first: b.priority - a.priority.
int BattleListOrder(const void* a, const void* b);
// The urgency of a listed battle, 0..100 (draws per assaulting unit and once at the end).
int32_t BattlePriority(int battle);
// Lists the unit's target hex at index BattleCount unless it is listed already or the list is
// full; true when it wrote the entry (the caller then counts it).
bool AddBattleForUnit(uint32_t unit);
