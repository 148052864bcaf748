// The registry of the art tool's families.
#include "tools/art/Families.h"

namespace art {

const std::vector<FamilyMaker>& AllFamilies() {
    static const std::vector<FamilyMaker> families = {};
    return families;
}

}  // namespace art
