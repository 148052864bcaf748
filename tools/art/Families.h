// The families of pictures the art tool draws. Each maker returns its pictures in a fixed order;
// the tool writes them and a contact sheet per family.
#pragma once
#include <vector>

#include "tools/art/Image.h"

namespace art {

using FamilyMaker = std::vector<Picture> (*)();

// Every family, in the order the tool runs them.
const std::vector<FamilyMaker>& AllFamilies();

}  // namespace art
