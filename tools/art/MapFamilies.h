// The map's families of pictures: terrain tile sets and symbol sheets in every drawn view size,
// the hex close-ups and the microview tiles, and a sample map for the contact sheet.
#pragma once
#include <vector>

#include "tools/art/Image.h"

namespace art {

// The 42 tile sets and the five symbol sheets for each drawn size prefix, then "supply" and
// "s_supply".
std::vector<Picture> MakeTerrainSheets();
// The 12 close-up backgrounds and the 10 overlay pictures.
std::vector<Picture> MakeHexCloseUps();
// The ten microview tile sheets.
std::vector<Picture> MakeMicrotiles();
// A small map drawn from the tile sets in each size, for looking at how hexes join; it goes to
// the contact sheet only.
std::vector<Picture> MakeTerrainSample();

}  // namespace art
