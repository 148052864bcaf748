// The supply network of both forces: the supply point list and its edits, the spread of supply
// over the map in its seven modes, the four supply levels of each hex (HexRecord byte 42) and the
// in-supply bits (byte 40 bits 4, 5), each unit's supply intake, the readiness step with its
// out-of-supply losses, and the force's supply capability.
#pragma once
#include <cstdint>

#include "state/UnitTable.h"

#include "state/SupplyPoints.h"       // IsForceSupplyPointHex, IsSupplyPointHex
#include "state/SupportRelation.h"    // IsUnitNextToOwnHQ
#include "state/WaterLineCrossing.h"  // HexPassableInMode

// Byte 40: the hex is in force 0's / force 1's supply.
constexpr uint8_t SideInSupply0 = 1 << 4;
constexpr uint8_t SideInSupply1 = 1 << 5;
// Byte 42: level L (1..4) of force f is bit 2 (L - 1) + f.
constexpr uint8_t SupplyLevelBit(int level, int force) {
    return static_cast<uint8_t>(1u << (2 * (level - 1) + force));
}
constexpr uint8_t SupplyLevelMask(int force) { return force == 0 ? 0x55 : 0xAA; }

// Hexes reached by the current spread, index x * 300 + y; nonzero = reached.
extern uint8_t SupplyFloodVisited[300 * 300];

// The new-turn supply step for both forces: flood each network, mark units in or out of supply,
// work out the air supply for those out of it, and give every unit its intake.
void CheckSupplies();
// Rewrites the force's level bits (byte 42) and in-supply bit (byte 40) of every hex. Under the
// standard rules every hex is level 1 and in supply. Each of its eleven steps (0..10) is shown on
// the force's progress strip.
void FloodSupplyNetwork(int force);
// Marks in SupplyFloodVisited the hexes the force's supply reaches from (x, y) in the mode
// (0 overland, 1 naval, 2 anything, 3 roads and heavy crossings, 4 secondary, 5 rail, 6 land
// with any crossing), growing ring by ring. range >= 1 bounds the spread (distances with end
// costs); range < 1 lets it grow without limit.
void SpreadSupply(int32_t x, int32_t y, int force, int mode, int32_t range);
// One hex of a spread: true when it was newly marked.
bool MarkSupplyFloodHex(int32_t x, int32_t y, int force, int mode);
// True when a spread of the mode may not enter the hex.
bool HexBlocksSupplyInMode(int mode, int32_t x, int32_t y, int force);
// The overland test (mode 0) of a hex on the map, read from its record at once: the flood asks it
// of most of the map. Only while the weather is not in force, when no frozen water counts and no
// test draws; a river or canal hex is asked as above (bridges and ferries).
bool HexBlocksSupplyOverland(int32_t x, int32_t y, int force);
// The road tests (modes 3 and 4) of a hex on the map for force 0 or 1, read from its record in
// the same way and under the same terms.
bool HexBlocksSupplyByRoad(int mode, int32_t x, int32_t y, int force);
// In play and none of the terrain and feature bytes 2..29 set.
bool IsHexClearTerrain(int32_t x, int32_t y);
// One of the six neighbours is marked in SupplyFloodVisited.
bool HasVisitedNeighbour(int32_t x, int32_t y);

// The new-turn readiness step (nothing on turn 0): readiness grows, capped by supply, and ground
// units out of supply lose items to the replacement pool.
void SetForceReadiness();
// What the force's transport adds to its supply (word 0 capacity, 1 available this turn, 2 last
// turn of the transport records): 15 x transport / supply need; 0 without need.
int32_t SideTransportRatio(int index, int force);
// The force's supply capability 0..100 at a hex of interdiction level n (0 without a hex).
int32_t SideSupplyLevel(int32_t n, int force, int index);
// The supply level the map shows on a hex of the force (-1 where none of its supply-distance bits
// is set): its side's level taken whole, at three quarters, half or a quarter by the first bit
// set; the lower two cut to two thirds on hard ground (marsh, flooded marsh, mountains, or mud or
// snow while weather is in force).
int32_t HexSupplyFigure(int32_t x, int32_t y, int force);
// Quarter-days of the scenario's turns: 1, 2, 4, 14, 28.
int TurnLengthQuarterDays();
// Supply used up by a unit cut off from the network (not on water).
void DecaySupplyOutOfNetwork(uint32_t unit);
// False off the map, out of play and on water; else the force's in-supply bit.
bool IsHexInSupply(int32_t x, int32_t y, int force);

// First empty slot of the force's list, 99 when all are used.
int FirstFreeSupplyPoint(int force);
// Empties a slot (0..98; others are ignored).
void ClearSupplyPoint(int force, int slot);
// Removes every slot of the force holding (x, y), or adds (x, y) in the first free slot (nothing
// when the list is full). Decided by the list itself, whoever holds the hex; true.
bool ToggleSupplyPoint(int force, int32_t x, int32_t y);
// False when either hex is off the map; else true when no land path joins them.
bool LacksLandPath(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
