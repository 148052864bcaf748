// Byte images of the game's global tables, for tests that check a step leaves them exactly as
// they were (a viewer, an undo, a way out that must restore everything).
#pragma once
#include <cstdint>
#include <cstring>
#include <vector>

#include "state/MapGrid.h"
#include "state/UnitTable.h"

template <typename T>
std::vector<uint8_t> TableBytes(const T& table) {
    std::vector<uint8_t> bytes(sizeof table);
    std::memcpy(bytes.data(), &table, sizeof table);
    return bytes;
}

// The map, the units and the stack index as they are now.
struct MapTables {
    std::vector<uint8_t> map, units, index;
    static MapTables Now() { return {TableBytes(MapGrid), TableBytes(UnitTable), TableBytes(UnitHexIndex)}; }
    bool operator==(const MapTables&) const = default;
};
