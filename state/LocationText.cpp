// Location texts.
#include "state/LocationText.h"

#include <cstdio>

#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/PlaceNames.h"

FixedText<64> FormatLocation(int32_t x, int32_t y) {
    FixedText<64> out;
    auto& buffer = out.text;
    buffer[0] = '\0';
    if (!IsHexOnMap(x, y)) return out;
    // Only towns are called by their names; a name given to open country stays an editor's note.
    const HexRecord& h = Hex(x, y);
    bool town = IsHexPlayable(x, y) && (h.TerrainLayers[LayerUrban] || h.TerrainLayers[LayerUrbanRuin]);
    if (town || IsDenseUrbanHex(x, y)) {
        int place = FindPlaceName(x, y);
        if (place < PlaceNameCount) {
            const PlaceName& p = PlaceNameTable[place];
            std::snprintf(buffer, sizeof buffer, "%d,%d (%.*s)", x, y, static_cast<int>(sizeof p.name), p.name);
            return out;
        }
    }
    std::snprintf(buffer, sizeof buffer, "%d,%d", x, y);
    return out;
}
