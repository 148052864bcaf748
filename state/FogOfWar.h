// What each force sees of the map: the visibility and observation bits of each hex (SideBits bits
// 0..3), the questions the rules ask of them, and the marking of hexes around a place that a
// force has just looked at (a move, a strike, a battle). The per-turn recompute and the control
// passes belong to the turn processing.
#pragma once
#include <cstdint>

// SideBits: units visible to force 0 / 1 (bits 0, 1), hex observed by force 0 / 1 (bits 2, 3).
constexpr uint8_t SideUnitsVisible0 = 1 << 0;
constexpr uint8_t SideObserved0 = 1 << 2;

// Fog applies: the fog-of-war game option is on and the standard rules are off.
bool FogOfWarInForce();
// True in the editors, after the scenario has ended, without fog and for a hex off the map; else
// the units-visible bit of the force (false for a force other than 0 and 1).
bool IsHexVisibleToSide(int32_t x, int32_t y, int force);
// The same defaults; else the units-visible or the observed bit of the force.
bool IsHexKnownToSide(int32_t x, int32_t y, int force);
// The top unit belongs to the force and has items, and every unit with items among the first 9
// of the stack is a guerrilla (type 111).
bool IsGuerrillaOnlyStack(int32_t x, int32_t y, int force);
// Marks hexes around (x, y) for the force. Kinds 0 and 2: all within the hex's sighting range seen;
// 1: the ring 1 seen, out to the sighting range observed; 3: the hex seen, its neighbours
// observed; 4: the hex alone seen; 5: the hex alone observed; any other: the ring 1 seen and
// observed. A guerrilla-only stack of the other force is only observed; a hex looked down on from
// (x, y) is seen. Nothing off the map or for a force other than 0 and 1.
void RevealAroundHex(int kind, int32_t x, int32_t y, int force);

// A unit that takes control of the hexes around it: a ground unit with items on the map, not
// embarked by sea.
bool IsControllingUnit(uint32_t unit);
// The unit's reconnaissance roll: at night (advanced rules) an even chance, never for a unit
// embarked by sea, else its reconnaissance strength against 1..100. One draw.
bool PassesReconRoll(uint32_t unit);
