// The scenario editor's painting tool and the rule that steps it, and the names of the terrain the
// editor's palette offers. The editors set the tool; the control panel shows it and steps it.
#pragma once
#include <cstdint>

// The editor's tools.
enum EditorToolCode : int32_t {
    ToolPoint = 5,
    ToolBlob = 6,
    ToolLine = 7,
    ToolFill = 8,
    ToolErase = 9,
    ToolPlaceName = 10,
    ToolBorder = 11,
    ToolRiver = 12,
    ToolMajorRiver = 13,
    EditorClickDone = 14,  // the menu acted itself, or was dismissed: no tool for this click
};
extern int32_t EditorTool;
// The first palette tile shown (a multiple of 3: the palette shows rows of three tiles).
extern int32_t PaletteFirstTile;
constexpr int32_t PaletteRows = 14;
constexpr int32_t PaletteColumns = 3;

// The tile chosen on the editor's palette, which names what the tools paint: 0 and 1..34 the
// terrain layer bytes of a hex, 35 and 36 the shore bytes, 37 the entrenchment byte, and 38..44
// the bits 0..6 of the hex flags (anchorage, airfield, peak, contaminated, not in play, muddy,
// snowy). The palette and the painting tools share this one variable.
extern int32_t SelectedTerrainTile;
// Set once a river has been drawn along a hexside: the palette may then page on to the pages that
// hold the water courses' side pieces.
extern int32_t ExtendedPaletteFlag;

// The tool after `tool`: one more, back to the point tool past the last. The river tools (12, 13)
// are skipped while the flag is clear and the map holds any river, super river, canal or Suez
// canal (terrain types 22 to 25).
int32_t NextEditorToolNumber(int32_t tool);
// The button image that shows the tool beside the palette: 5..9 for the tools 5..9, 94 place
// names, 105 borders, 152 rivers, 153 major rivers, 29 for any other.
int32_t EditorToolImage(int32_t tool);

// The name of a palette position: 0..34 the terrain layers ("open", "arid", "sand" ...), 35..42
// the marks of the hex flags ("anchorage" ... "bridge destroyed"); "" for any other.
const char* TerrainName(int32_t position);
