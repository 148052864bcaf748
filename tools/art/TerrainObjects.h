// The small things terrain is drawn with (trees, houses, stones, mounds, peaks, reeds), each in
// a top-down form for the 2-D views and a standing form for the oblique 3-D views. Sizes are
// in large 2-D pixels and scaled to the cell's view size.
#pragma once
#include "tools/art/HexCell.h"

namespace art::terrainobjects {

using hexcell::Cell;
using hexcell::ObjectExtent;
using hexcell::Vec;

struct TreeLook {
    uint32_t dark, base, light;
    double radius;  // of the crown
    bool conifer;
};
void DrawTree(Cell& c, Vec at, double size, double random, const TreeLook& t);
ObjectExtent TreeExtent(const hexcell::HexGeometry& g, double size, const TreeLook& t);

struct HouseLook {
    uint32_t roof, roofDark, roofLight, wall, wallShade;
    double length, breadth;  // of the roof seen from above
    double storeys;          // wall height in the oblique views
    bool flat;               // a flat-roofed block
};
void DrawHouse(Cell& c, Vec at, double size, double random, const HouseLook& h);
ObjectExtent HouseExtent(const hexcell::HexGeometry& g, double size, const HouseLook& h);

// Ruins: a heap of rubble with the stumps of walls and a scorch mark.
void DrawRuin(Cell& c, Vec at, double size, double random, double extent, bool dense);
ObjectExtent RuinExtent(const hexcell::HexGeometry& g, double size, double extent);

void DrawStone(Cell& c, Vec at, double size, double random, double radius);
ObjectExtent StoneExtent(const hexcell::HexGeometry& g, double size, double radius);

struct MoundLook {
    uint32_t base, light, shadow, rim;
    double radius, height;  // height only counts in the oblique views
};
void DrawMound(Cell& c, Vec at, double size, double random, const MoundLook& m);
ObjectExtent MoundExtent(const hexcell::HexGeometry& g, double size, const MoundLook& m);

struct PeakLook {
    uint32_t light, shadow, line;
    double halfWidth, height;
    bool snow;
};
void DrawPeak(Cell& c, Vec at, double size, double random, const PeakLook& p);
ObjectExtent PeakExtent(const hexcell::HexGeometry& g, double size, const PeakLook& p);

void DrawReeds(Cell& c, Vec at, double size, double random, uint32_t colour);
ObjectExtent ReedsExtent(const hexcell::HexGeometry& g, double size);

}  // namespace art::terrainobjects
