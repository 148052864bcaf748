// The base sheet (open ground and the map symbols the renderer names) and the symbol sheets:
// borders, the two cursors, the hex outline, movement arrows and supply.
#pragma once
#include "tools/art/TerrainPainters.h"

namespace art::terrainsymbols {

using terrainpainters::Painter;

Painter MiscSheet(const hexcell::HexGeometry& g);
Painter BordersSheet(const hexcell::HexGeometry& g);
Painter BrassCursorSheet(const hexcell::HexGeometry& g);
Painter SteelCursorSheet(const hexcell::HexGeometry& g);
Painter HexOutlineSheet(const hexcell::HexGeometry& g);
Painter MovementArrowsSheet(const hexcell::HexGeometry& g);
// The supply sheet has no size prefix: large cells for "supply", small for "s_supply".
Painter SupplySheet(const hexcell::HexGeometry& g);

}  // namespace art::terrainsymbols
