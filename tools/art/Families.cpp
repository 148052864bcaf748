// The registry of the art tool's families. A family name belongs to one maker: its contact sheet
// is written when that maker is done.
#include "tools/art/Families.h"

#include "tools/art/MapFamilies.h"

namespace art {

// Interface, counters, figures and pictures.
std::vector<Picture> MakeTextures();
std::vector<Picture> MakeFrames();
std::vector<Picture> MakeButtons();
std::vector<Picture> MakeFlags();
std::vector<Picture> MakeMarks();
std::vector<Picture> MakeUnits();
std::vector<Picture> MakeEquipment();
std::vector<Picture> MakeFigures();
std::vector<Picture> MakePictures();
std::vector<Picture> MakePreview();
std::vector<Picture> MakeFonts();
std::vector<Picture> MakeCursors();

const std::vector<FamilyMaker>& AllFamilies() {
    static const std::vector<FamilyMaker> families = {
        // Terrain and map symbols; the sample map is composed from the terrain sheets just drawn.
        MakeTerrainSheets, MakeTerrainSample, MakeHexCloseUps, MakeMicrotiles,
        // Interface, counters, figures and pictures.
        MakeTextures, MakeFrames, MakeButtons, MakeFlags, MakeMarks, MakeUnits, MakeEquipment, MakeFigures, MakePictures,
        // Last: a sample screen made of the sheets above, for the contact sheets only.
        MakePreview,
    };
    return families;
}

const std::vector<FamilyMaker>& ResourceFamilies() {
    static const std::vector<FamilyMaker> families = {MakeFonts, MakeCursors};
    return families;
}

}  // namespace art
