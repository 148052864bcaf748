// The turn's ragged weather-zone edges that a saved game carries, so that a loaded game answers
// every zone question of the turn as before. Only the rows within three rows of a zone edge have
// anything decided (twelve at most), and they fit the head record's four cleared words (offset
// 408), which every version carries and nothing else reads.
//
// The record, little-endian: 4 bytes tag A7 'W' 'Z' 01; u32 the turn the edges were decided for;
// 1 byte the number n of edge rows of the map (0..12); 6 bytes of twelve nibbles, low nibble
// first, the shift + 3 (0..6) of each edge row in row order, 0xF beyond n; 1 byte the sum of the
// 15 before it, modulo 256.
#pragma once
#include <cstdint>

#include "state/Environment.h"
#include "state/ScenarioHeader.h"

// Writes the edges of the current turn into the head, when they were decided for it; otherwise
// a record a file brought along is cleared, and any other content left as it is.
void KeepWeatherZoneEdges(FileHeadRecord& head);
// Clears the record if the head holds one (a scenario carries no turn's weather).
void DropWeatherZoneEdges(FileHeadRecord& head);

enum class WeatherZoneEdgesRead { Absent, Read, Damaged };
// Reads the record of a loaded file (a saved game's head, its environment, its last row and its
// turn) into edges: Absent when the head holds no record tag, Damaged when it does but the record
// does not check out (check byte, a shift beyond 0..6, another turn, another number of edge rows).
WeatherZoneEdgesRead ReadWeatherZoneEdges(const FileHeadRecord& head, const EnvironmentRecord& environment,
                                          int32_t maxY, int32_t turn, WeatherZoneEdgeState& edges);
