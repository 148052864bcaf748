// The editor's painting tool and the palette's terrain names.
#include "state/EditorTools.h"

#include "core/TextIds.h"
#include "core/TextTable.h"
#include "state/MapGrid.h"

// Holds the map editor's tool and palette selection, and turns tool numbers and palette positions
// into the next tool, a terrain name or an image number.
int32_t EditorTool = ToolPoint;
int32_t PaletteFirstTile = 0;
int32_t SelectedTerrainTile = 0;
int32_t ExtendedPaletteFlag = 0;

int32_t NextEditorToolNumber(int32_t tool) {
    // The cycle runs on to ToolBorder only with the extended palette off and a river, super river
    // or canal layer on the map.
    int32_t highest = ToolMajorRiver;
    if (ExtendedPaletteFlag == 0 &&
        (MapHasTerrain(LayerRiver) || MapHasTerrain(LayerSuperRiver) || MapHasTerrain(LayerCanal) ||
         MapHasTerrain(LayerSuezCanal)))
        highest = ToolBorder;
    const int32_t next = tool + 1;
    return next > highest || next < ToolPoint ? ToolPoint : next;
}

const char* TerrainName(int32_t position) {
    switch (position) {
        case 0: return Text(TextId::Open);
        case 1: return Text(TextId::Arid);
        case 2: return Text(TextId::Sand);
        default: break;
    }
    // Positions 3 to 42 remain: 3 gives Dunes itself, 42 the text 39 places on.
    if (position < 0 || position >= 43) return "";
    // The rest stand in the table in their order, from "dunes" to "bridge destroyed".
    return Text(TextId::Dunes + position - 3);
}

// Tools 5 to 9 use their own number as image; unlisted ones share 29.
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
