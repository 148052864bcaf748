// The bitmaps of the user interface that do not depend on the map view: the background texture
// fitted to the screen, the frame sheet of the text contrast, the button sheets, flags, unit view,
// numbers, hex close-ups, arrowheads, the three bitmap fonts (from the language library or the
// program's own resources), screws, microview tiles and equipment icons; and the one full-screen
// picture kept at a time for the report, about, title and scenario screens.
#pragma once
#include <cstdint>
#include <string>

#include "gfx/Bitmap.h"

namespace gfx::screen {

// The pictures without which no screen can be drawn.
constexpr const char* SmallTextureName = "neutraltexture_800";
constexpr const char* LargeTextureName = "neutraltexture_1152";
constexpr const char* NeutralFrameName = "neutralframe256";
constexpr const char* BlackFrameName = "blackframe256";

// Loads every interface bitmap for a screen of the machine's size (the display's) and memory.
// True when the texture and the frame sheet were found.
bool LoadInterfaceBitmaps();
// The same for a given screen size and physical memory: above 800 pixels wide the large texture
// and a 1152 x 864 work area, or, with 31 MiB and a screen larger than 1152 x 864, the texture
// stretched to the screen's size and that size as the work area; else the small texture and
// 800 x 600.
bool LoadInterfaceBitmapsFor(int32_t screenWidth, int32_t screenHeight, uint64_t physicalMemoryBytes);
// The file name (without ".bmp") of the required picture the last load did not find, or null.
const char* MissingInterfacePicture();
// The damaged file that stood for that picture, when only damaged copies of it were found (the
// picture is then told as damaged, not as missing); empty otherwise.
std::string DamagedInterfacePicture();

// The frame sheet of the text contrast: black while textures are off, else the neutral one;
// nothing when the contrast is the one it was loaded for.
void ReloadFrameBitmap();

// Reads the named picture unless it is the one kept already (a missing one is remembered too).
// False with textures off, and when the picture is not there.
bool LoadScreenPicture(const char* name);
// The kept picture at (x, y): its top-left width x height with white transparent, or stretched
// whole to width x height. Always 1.
int32_t DrawScreenPicture(int32_t x, int32_t y, bool transparent, int32_t width, int32_t height);
// A scenario's picture stretched to 295 x 298 at (x - 20, y - 14), when it is there. Always 1.
int32_t DrawScenarioPicture(int32_t x, int32_t y, const char* name);

// One of the three bitmap fonts from the resource module (the program's own when none is
// loaded), with its mask; a font the module lacks or cannot be read is fatal (code 8).
BitmapPair LoadFontResource(const char* name);

}  // namespace gfx::screen
