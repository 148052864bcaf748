// Fuzz target for the order-of-battle XML import. Any input must import or be refused cleanly;
// after an import every unit stands on the map in play or off it, the top-unit index names only
// units, and no stack holds more than nine.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzStart.h"
#include "files/OobXml.h"
#include "files/SideXmlFiles.h"
#include "state/MapGrid.h"
#include "state/UnitTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartFuzzRun();
    MapMaxX = 39;
    MapMaxY = 29;
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!ReadOobXmlTree(ParseSideXmlText(text, "OOB", "fuzz.oob"))) return 0;
    for (int x = 0; x <= MapMaxX; ++x)
        for (int y = 0; y <= MapMaxY; ++y) {
            uint32_t stack[StackLimit];
            if (UnitHexIndex[x * MapGridSize + y] < 0 || UnitHexIndex[x * MapGridSize + y] > static_cast<int16_t>(NoUnit) ||
                CollectStackUnits(x, y, stack) > StackLimit) {
                std::fprintf(stderr, "bad stack at %d,%d\n", x, y);
                std::abort();
            }
        }
    for (const UnitRecord& u : UnitTable)
        if (u.X != NoHex && (u.X < 0 || u.Y < 0 || u.X > MapMaxX || u.Y > MapMaxY)) {
            std::fprintf(stderr, "a unit off the map at %d,%d\n", u.X, u.Y);
            std::abort();
        }
    return 0;
}
