// The painters of the terrain tile sets: one per layer, drawing any cell of its sheet in any
// drawn view size. Area, linear and edge layers follow the shape-code rules of the sheet layout.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "tools/art/HexCell.h"

namespace art::terrainpainters {

// Paints one cell of a sheet; the column and row are those of the cell in its sheet.
using Painter = std::function<void(hexcell::Cell&, const hexcell::Shape&, int column, int row)>;
// Builds a layer's painter for one view size (objects are scattered once per size).
using PainterMaker = Painter (*)(const hexcell::HexGeometry&);

struct TileSetPainter {
    const char* name;
    PainterMaker make;
};
// Every tile set of the sheet layout, the major river included, with its painter.
const std::vector<TileSetPainter>& TileSetPainters();

// The open ground that every hex is drawn on; the base sheet's whole-hex variants.
void PaintOpenGround(hexcell::Cell& cell, int variant);

}  // namespace art::terrainpainters
