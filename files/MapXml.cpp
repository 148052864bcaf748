// Map XML: the writer and the windowed reader.
#include "files/MapXml.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <memory>
#include <string>
#include <vector>

#include "core/IntegerRange.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "files/ScenarioDataHelpers.h"
#include "files/SideXmlFiles.h"
#include "services/MapView.h"
#include "services/Widgets.h"
#include "state/MapGrid.h"
#include "state/PlaceNames.h"

namespace {

// Turns the map grid and the place names into an XML tree and reads such a tree back into the map
// in play. Writing walks the grid within the map's bounds for the cells, then the place table.
// Reading collects cells in a copy of the grid and places in a list, and only after the last child
// changes the live grid, the extent, the scroll limits and the names. Both directions treat a hex
// record as plain bytes, so the file depends on the record's memory layout.
constexpr const char* kMapVersion = "100";
// A change to the size or field order of HexRecord shifts the meaning of the numbers in files
// already written; the version is the only thing the reader compares.
constexpr int kHexBytes = static_cast<int>(sizeof(HexRecord));
constexpr int32_t kLastIndex = MapGridSize - 1;
constexpr size_t kPlaceNameChars = 25;

// "x,y": false without a ','; each part read as strtol reads it (no digits give 0).
bool SplitLocation(const char* loc, int64_t& x, int64_t& y) {
    const char* comma = std::strchr(loc, ',');
    if (!comma) return false;
    x = std::strtol(loc, nullptr, 10);
    // strtol stops at the first character that is no digit, so the comma ends the first number:
    // "12,7" gives 12 and 7.
    y = std::strtol(comma + 1, nullptr, 10);
    return true;
}

// The number after the k-th '/' for k = 1..47, cut to 8 bits; 0 where no number follows.
void ReadHexBytes(const char* text, uint8_t bytes[kHexBytes]) {
    std::memset(bytes, 0, kHexBytes);
    const char* p = text;
    for (int k = 0; k < kHexBytes; ++k) {
        p = std::strchr(p, '/');
        if (!p) return;
        ++p;
        // "/5/300" gives 5 and 44, since 300 - 256 = 44. The next search starts right after this
        // slash, so an empty entry as in "//7" gives 0 and then 7.
        bytes[k] = static_cast<uint8_t>(std::strtol(p, nullptr, 10));
    }
}

}  // namespace

XmlNode BuildMapXml() {
    XmlNode root = CreateXmlTopNode("MAP");
    AddXmlAttribute(root, "version", kMapVersion);
    // Zero offsets and minimums describe the whole map laid on its own place. Editing these six
    // attributes makes the file a window to be pasted elsewhere.
    AddXmlIntAttribute(root, "offsetx", 0);
    AddXmlIntAttribute(root, "offsety", 0);
    AddXmlIntAttribute(root, "minx", 0);
    AddXmlIntAttribute(root, "miny", 0);
    AddXmlIntAttribute(root, "maxx", MapMaxX);
    AddXmlIntAttribute(root, "maxy", MapMaxY);
    std::string bytes;
    char loc[32];
    for (int32_t x = 0; x <= MapMaxX && x < MapGridSize; ++x)
        for (int32_t y = 0; y <= MapMaxY && y < MapGridSize; ++y) {
            const auto* raw = reinterpret_cast<const uint8_t*>(&Hex(x, y));
            bytes.clear();
            for (int k = 0; k < kHexBytes; ++k) {
                bytes += '/';
                bytes += std::to_string(raw[k]);
            }
            XmlNode cell = AddXmlChild(root, "CELL");
            std::snprintf(loc, sizeof loc, "%d,%d", x, y);
            AddXmlAttribute(cell, "loc", loc);
            AddXmlAttribute(cell, "b", bytes.c_str());
        }
    for (const PlaceName& p : PlaceNameTable) {
        // The length is bounded by the field because a name may fill it without a closing NUL.
        const size_t n = strnlen(p.name, sizeof p.name);
        // A freed record (x 999) would land on the map's last column when read back.
        if (n == 0 || p.x == NoHex) continue;
        XmlNode place = AddXmlChild(root, "PLACE");
        std::snprintf(loc, sizeof loc, "%d,%d", p.x, p.y);
        AddXmlAttribute(place, "loc", loc);
        AddXmlAttribute(place, "name", std::string(p.name, n).c_str());
    }
    return root;
}

bool ExportMapXml(const char* path) { return WriteSideXmlFile(BuildMapXml(), path); }

bool ImportMapXmlTree(const XmlNode& map) {
    if (map.IsEmpty()) return false;
    const char* version = XmlAttributeText(map, "version", kMapVersion);
    // A file without a version attribute passes, since the default is the current version.
    if (std::strcmp(version, kMapVersion) != 0) {
        ModalMessageBox(Text(TextId::MapFileTitle), Text(TextId::ThisMapFileIsOfAnotherVersion), {Text(TextId::Continue)});
        return false;
    }
    // The window is minx..maxx by miny..maxy in the file's coordinates; the offset is where its
    // minimum corner lands. Without these attributes the window is the whole grid, unmoved.
    const int64_t offsetX = XmlAttributeInt(map, "offsetx", 0);
    const int64_t offsetY = XmlAttributeInt(map, "offsety", 0);
    const int64_t minX = XmlAttributeInt(map, "minx", 0);
    const int64_t minY = XmlAttributeInt(map, "miny", 0);
    const int64_t maxX = XmlAttributeInt(map, "maxx", kLastIndex);
    const int64_t maxY = XmlAttributeInt(map, "maxy", kLastIndex);

    // The map grows by the window's width placed at the offset.
    const int32_t newMaxX = std::max(MapMaxX, Clamp32(maxX - minX + offsetX, 0, kLastIndex));
    // Taking the larger value means an import never shrinks the map: miny 10, maxy 30 and offsety
    // 50 reach row 70, and a map that already goes to 80 stays at 80.
    const int32_t newMaxY = std::max(MapMaxY, Clamp32(maxY - minY + offsetY, 0, kLastIndex));

    struct PlaceMove {
        std::string name;
        int32_t x, y;
    };
    std::vector<PlaceMove> places;
    std::unique_ptr<HexRecord[]> grid(new HexRecord[MapGridSize * MapGridSize]);
    // Starting from the live grid lets hexes the file does not mention keep their present
    // contents.
    std::memcpy(grid.get(), MapGrid, sizeof MapGrid);
    const int n = XmlChildCount(map);
    for (int i = 0; i < n; ++i) {
        XmlNode c = XmlChildAt(map, i);
        const char* name = XmlNodeName(c);
        const bool isCell = name && strcasecmp(name, "CELL") == 0;
        const bool isPlace = name && strcasecmp(name, "PLACE") == 0;
        if (!isCell && !isPlace) continue;
        int64_t x = 0, y = 0;
        // A missing loc becomes -1,-1, which the window test below drops as long as the minimums
        // are not negative.
        if (!SplitLocation(XmlAttributeText(c, "loc", "-1,-1"), x, y)) continue;
        // Places take the window test of the cells: a place outside the window is not copied.
        if (x < minX || x > maxX || y < minY || y > maxY) continue;
        if (isCell) {
            // With minx 10 and offsetx 50, column 12 of the file lands on column 52. The clamp
            // keeps the index inside the grid copy.
            const int32_t tx = Clamp32(x - minX + offsetX, 0, kLastIndex);
            const int32_t ty = Clamp32(y - minY + offsetY, 0, kLastIndex);
            ReadHexBytes(XmlAttributeText(c, "b", ""), reinterpret_cast<uint8_t*>(&grid[tx * MapGridSize + ty]));
        } else {
            char cut[kPlaceNameChars + 1];
            CopyCutUtf8(cut, sizeof cut, XmlAttributeText(c, "name", ""), kPlaceNameChars);
            if (!*cut) continue;
            // Places are held to the grown extent, not just to the grid, so a name does not land
            // beyond the map's bounds.
            places.push_back({cut, Clamp32(x - minX + offsetX, 0, newMaxX), Clamp32(y - minY + offsetY, 0, newMaxY)});
        }
    }

    // Up to here the live map is untouched. The names come last because their places were worked
    // out for the new extent.
    std::memcpy(MapGrid, grid.get(), sizeof MapGrid);
    SetMapExtent(newMaxX, newMaxY);
    UpdateScrollLimits();
    for (const PlaceMove& p : places) SetPlaceName(p.name.c_str(), p.x, p.y);
    return true;
}

// An empty tree from the opener ends in false at the first test of ImportMapXmlTree.
bool ImportMapXml(const char* path) { return ImportMapXmlTree(OpenSideXmlFile(path, "MAP")); }
