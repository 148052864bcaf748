// The scenario editor's painting tool and the rule that steps it, and the names of the terrain the
// editor's palette offers. The editors set the tool; the control panel shows it and steps it.
#pragma once
#include <cstdint>

#include "state/EditorMapClicks.h"
#include "state/MapEdits.h"

// The painting tools and EditorTool are the map clicks'; ExtendedPaletteFlag is the map edits'.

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
