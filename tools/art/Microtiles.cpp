// The microview's tiles: every hex of the overview map is 2 x 2 pixels. Ten sheets of one
// layout, one per terrain class: each carries its own terrain in eight variants, and all carry
// the same open ground, roads, rail, flags, weather, unit markers and off-map tile, so the
// overview can take any of them from any sheet.
#include <string>

#include "gfx/TerrainSheetLayout.h"
#include "tools/art/HexCell.h"
#include "tools/art/MapFamilies.h"
#include "tools/art/TerrainPalette.h"

namespace art {
namespace {

namespace mc = mapcolour;
using namespace terrainsheet;

// The terrain colours of each sheet, by slot: a main tone and a second for texture.
struct MicroTerrain {
    uint32_t main, second;
};
constexpr MicroTerrain SheetTerrain[MicrotileSheetCount] = {
    {mc::MicroDenseUrban, mc::MicroDenseRoof},          // dense urban: grey blocks, a red roof
    {mc::Hill, mc::HillShadow},    // hills (and badlands)
    {mc::MicroUrban, mc::Roof},          // urban: pale built-up, red roofs
    {mc::MarshGround, mc::MarshPool},
    {mc::MicroFields, mc::MicroWoods},          // the default: fields and woods
    {mc::Mountain, mc::MountainShadow},
    {mc::Sand, mc::SandDark},
    {mc::Arid, mc::AridDark},
    {mc::Shallow, mc::ShallowLight},
    {mc::Deep, mc::DeepDark},
};

void Cell2(Image& im, int x, int y, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    im.Set(x, y, a);
    im.Set(x + 1, y, b);
    im.Set(x, y + 1, c);
    im.Set(x + 1, y + 1, d);
}

Image MicroSheet(int slot) {
    Image im(MicrotileSheetWidth, MicrotileSheetHeight);
    const MicroTerrain t = SheetTerrain[slot];
    // Eight variants of the sheet's terrain: where the second tone falls.
    for (int v = 0; v < 8; ++v) {
        uint32_t p[4] = {t.main, t.main, t.main, t.main};
        if (v > 0) p[(v * 3) % 4] = t.second;
        if (v >= 5) p[(v * 3 + 2) % 4] = Mix(t.main, t.second, 128);
        Cell2(im, MicroTerrainX, 2 * v, p[0], p[1], p[2], p[3]);
    }
    // Unit markers of the two icon colours the microview uses (0 and 4).
    Cell2(im, MicroMarkerX, 0, mc::ForceBlue, mc::ForceBlue, mc::ForceBlue, mc::ForceBlueDark);
    Cell2(im, MicroMarkerX, 8, mc::ForceRed, mc::ForceRed, mc::ForceRed, mc::ForceRedDark);
    // Weather: light and heavy precipitation let the ground show through.
    Cell2(im, MicroWeatherX, 0, mc::LightRain, Transparent, Transparent, mc::LightRain);
    Cell2(im, MicroWeatherX, 2, mc::HeavyRain, mc::HeavyRainShade, Transparent, mc::HeavyRain);
    // Open ground, the lines and marks over it, and the world beyond the map.
    Cell2(im, MicroCommonX, MicroOpenGroundY, mc::Open, mc::Open, mc::Open, mc::OpenDark);
    Cell2(im, MicroCommonX, MicroRoadY, mc::MicroRoad, Transparent, Transparent, mc::MicroRoad);
    Cell2(im, MicroCommonX, MicroImprovedRoadY, mc::Highway, Transparent, Transparent, mc::Highway);
    Cell2(im, MicroCommonX, MicroRailY, mc::Rail, Transparent, Transparent, mc::Rail);
    Cell2(im, MicroCommonX, MicroFlagY, mc::Ink, Transparent, Transparent, Transparent);
    Cell2(im, MicroCommonX, MicroOffMapY, mc::OffMap, mc::OffMap, mc::OffMap, mc::OffMap);
    return im;
}

}  // namespace

std::vector<Picture> MakeMicrotiles() {
    std::vector<Picture> out;
    for (int slot = 0; slot < MicrotileSheetCount; ++slot) {
        Picture p;
        p.name = MicrotileSheetNames[slot];
        p.family = "microtiles";
        p.image = MicroSheet(slot);
        out.push_back(std::move(p));
    }
    return out;
}

}  // namespace art
