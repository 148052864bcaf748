// The terrain family: every tile set and map symbol sheet, in each drawn view size.
#include <map>
#include <string>

#include "gfx/TerrainSheetLayout.h"
#include "tools/art/HexCell.h"
#include "tools/art/MapFamilies.h"
#include "tools/art/TerrainPainters.h"
#include "tools/art/TerrainSymbols.h"

namespace art {

// Built on the first call and shared by reference, so the sample reads the same sheets that
// MakeTerrainSheets stores.
std::map<std::string, Image>& TerrainSheetCache() {
    static std::map<std::string, Image> cache;
    return cache;
}

std::vector<Picture> MakeTerrainSheets() {
    using namespace hexcell;
    std::vector<Picture> out;
    // Matched to DrawnGeometries by index, so a new view size needs a family name here in the same
    // position.
    const char* families[terrainsheet::DrawnViewSizeCount] = {"tiles", "tiles_s", "tiles_d3", "tiles_s_d3"};
    for (size_t size = 0; size < DrawnGeometries().size(); ++size) {
        const HexGeometry& g = DrawnGeometries()[size];
        const std::string prefix = g.view.prefix, family = families[size];
        // The prefix keeps the view sizes apart, because picture names serve as cache keys and a
        // repeated name would replace the earlier image.
        auto add = [&](const std::string& name, const terrainpainters::Painter& paint, const std::string& familyName) {
            Picture p;
            p.name = prefix + name;
            p.family = familyName;
            p.image = DrawSheet(g, paint);
            out.push_back(std::move(p));
        };
        add(terrainsheet::TileSetNames[0], terrainsymbols::MiscSheet(g), family);
        for (const terrainpainters::TileSetPainter& t : terrainpainters::TileSetPainters()) add(t.name, t.make(g), family);
        add(terrainsheet::BordersSheetName, terrainsymbols::BordersSheet(g), "map_symbols");
        add(terrainsheet::BrassCursorSheetName, terrainsymbols::BrassCursorSheet(g), "map_symbols");
        add(terrainsheet::SteelCursorSheetName, terrainsymbols::SteelCursorSheet(g), "map_symbols");
        add(terrainsheet::HexOutlineSheetName, terrainsymbols::HexOutlineSheet(g), "map_symbols");
        add(terrainsheet::MovementArrowsSheetName, terrainsymbols::MovementArrowsSheet(g), "map_symbols");
    }
    // The supply sheets carry no prefix: large and small cells.
    for (int size = 0; size < 2; ++size) {
        // Takes the first two geometries, so their order decides which cells are large and which
        // small.
        const HexGeometry& g = DrawnGeometries()[size];
        Picture p;
        p.name = size == 0 ? terrainsheet::SupplySheetName : terrainsheet::SmallSupplySheetName;
        p.family = "map_symbols";
        p.image = DrawSheet(g, terrainsymbols::SupplySheet(g));
        out.push_back(std::move(p));
    }
    // Clearing first keeps sheets from an earlier run from lingering, but it also ends the life of
    // image pointers taken from the cache. The images are copied in because the caller receives
    // the pictures themselves.
    TerrainSheetCache().clear();
    for (const Picture& p : out) TerrainSheetCache()[p.name] = p.image;
    return out;
}

}  // namespace art
