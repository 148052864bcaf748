// The registry of the art tool's families.
#include "tools/art/Families.h"

#include "tools/art/MapFamilies.h"

namespace art {

const std::vector<FamilyMaker>& AllFamilies() {
    static const std::vector<FamilyMaker> families = {
        // The sample map is composed from the terrain sheets just drawn.
        MakeTerrainSheets, MakeTerrainSample, MakeHexCloseUps, MakeMicrotiles,
    };
    return families;
}

}  // namespace art
