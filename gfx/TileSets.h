// The terrain tile sets and map symbol sheets of the current map view size. In play only the
// sheets of terrain the map holds are loaded; the editors and playback load them all.
#pragma once
#include <cstdint>

namespace gfx::screen {

// The file-name prefix of a ZoomMode's sheets: "", "s_", "d3_", "s_d3_", "t_", "h_", "u_"; ""
// for any other mode.
const char* TileSetPrefix(int32_t zoomMode);
// Whether tile set slot (0..40, or 41 for the major rivers) is loaded now: always, in the large
// set-up only, or when its terrain is needed (outside the game and the entry screen, or when the
// map holds it).
bool TileSetWanted(int32_t slot);
// Releases every tile set and symbol sheet, then loads those wanted in the current mode's size;
// a size missing on disk is scaled from its neighbour.
void LoadTileSets();

}  // namespace gfx::screen
