// Fuzz target for the map XML import. Any input must import or be refused cleanly, and the map
// in play stays within the grid.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzStart.h"
#include "files/MapXml.h"
#include "files/SideXmlFiles.h"
#include "state/MapGrid.h"
#include "state/PlaceNames.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartFuzzRun();
    // Every run starts from the same small map without places.
    MapMaxX = 29;
    MapMaxY = 29;
    for (PlaceName& p : PlaceNameTable) p = PlaceName{NoHex, NoHex, {}};
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!ImportMapXmlTree(ParseSideXmlText(text, "MAP", "fuzz.mml"))) return 0;
    if (MapMaxX < 19 || MapMaxX > 299 || MapMaxY < 19 || MapMaxY > 299) std::abort();
    for (const PlaceName& p : PlaceNameTable)
        if (p.name[0] && p.x != NoHex && (p.x < 0 || p.x > MapMaxX || p.y < 0 || p.y > MapMaxY)) {
            std::fprintf(stderr, "a place off the map at %d,%d\n", p.x, p.y);
            std::abort();
        }
    return 0;
}
