// Helpers of the XML and binary side-file tests: temporary files and snapshots of the tables
// an import may touch.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "state/EventTable.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/PlaceNames.h"
#include "state/ReplacementPool.h"
#include "state/UnitTable.h"

// A path in the test's temporary folder, removed again by the fixture that owns it.
std::string SideTempPath(const char* name);
std::string ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, const std::string& bytes);

// The tables the side files read into, copied whole.
struct SideTables {
    std::vector<UnitRecord> units;
    std::vector<FormationRecord> formations;
    std::vector<ForceRecord> forces;
    std::vector<ReplacementPoolEntry> pool;
    std::vector<int16_t> hexIndex;
    std::vector<HexRecord> map;
    std::vector<PlaceName> places;
    std::vector<EventRecord> events;
    int32_t maxX = 0, maxY = 0;
    static SideTables Take();
    // Names of the tables that differ from the live ones; empty when they agree.
    std::vector<std::string> DifferFromLive() const;
};

// Titles of the message boxes shown since the last clear.
std::vector<std::string> BoxTitles();
