// The editor's painting tool and the palette's terrain names.
#include "state/EditorTools.h"

#include "core/TextTable.h"
#include "state/MapGrid.h"

int32_t NextEditorToolNumber(int32_t tool) {
    int32_t highest = ToolMajorRiver;
    if (ExtendedPaletteFlag == 0 &&
        (MapHasTerrain(LayerRiver) || MapHasTerrain(LayerSuperRiver) || MapHasTerrain(LayerCanal) ||
         MapHasTerrain(LayerSuezCanal)))
        highest = ToolBorder;
    const int32_t next = tool + 1;
    return next > highest || next < ToolPoint ? ToolPoint : next;
}

namespace {

// The names the text table holds under their own ids; the rest are the English names of the
// layers and flags, which the language library does not carry.
constexpr const char* TerrainNameTable[43] = {
    nullptr,           nullptr,           nullptr,          "dunes",           "badlands",
    "hills",           "mountains",       "alpine",         "marsh",           "flooded marsh",
    "shallow water",   "deep water",      "cropland",       "bocage/hedgerow", "urban",
    "dense urban",     "urban ruin",      "dense urban ruin", "rocky",         "escarpment",
    "major escarpment", "wadi",           "river",          "super river",     "canal",
    "Suez canal",      "evergreen forest", "forest",        "light woods",     "jungle",
    "fortified",       "road",            "improved road",  "rail",            "broken rail",
    "anchorage",       "airfield",        "peak",           "contaminated",    "non playable",
    "muddy",           "snowy",           "bridge destroyed",
};

}  // namespace

const char* TerrainName(int32_t position) {
    switch (position) {
        case 0: return Text(30);
        case 1: return Text(66);
        case 2: return Text(31);
        default: break;
    }
    if (position < 0 || position >= 43) return "";
    return TerrainNameTable[position];
}

int32_t EditorToolImage(int32_t tool) {
    if (tool >= 5 && tool <= 9) return tool;
    switch (tool) {
        case 10: return 94;
        case 11: return 105;
        case 12: return 152;
        case 13: return 153;
        default: return 29;
    }
}
