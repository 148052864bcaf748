// The toolkit's bitmaps: every picture, sheet, mask and saved screen is a 32-bit surface of the
// window layer. An invalid (empty) surface is a bitmap that is not there: a sheet whose file was
// missing, or one already released. A mask is a surface of pure white and pure black pixels, so
// that it combines with AND exactly as a one-bit mask would.
#pragma once
#include <cstdint>

#include "platform/sdl/Raster.h"
#include "platform/sdl/Surface.h"

namespace gfx::screen {

using Bitmap = platform::CSurface;
using platform::ColorRef;

// A sprite sheet: the picture on black and its mask, black where the picture is and white
// elsewhere. Drawn mask first with AND, then the picture with OR. An empty image means not loaded.
struct BitmapPair {
    Bitmap image;
    Bitmap mask;
};

// Counts every load and release of a sheet, so that what was drawn from the old pixels (the
// composed sprite stacks) is not used with the new ones.
inline uint32_t SheetGeneration = 0;

// Set by the bitmap loader: takes a pair read from a file off the caller's hands when a reload may
// want the same file again (see CSheetReuseScope), leaving both bitmaps empty; false otherwise.
inline bool (*KeepReleasedSheet)(Bitmap& image, Bitmap& mask) = nullptr;

// Lets a bitmap go. False when there was none: the release steps count that as a failed deletion.
inline bool DeleteBitmap(Bitmap& bitmap) {
    if (!bitmap.Valid()) return false;
    Bitmap noMask;
    if (bitmap.SourceTag() != 0 && KeepReleasedSheet && KeepReleasedSheet(bitmap, noMask)) return true;
    bitmap = Bitmap();
    return true;
}

// The pair rule of every release: the image when there is one, then the mask when there is one.
// A pair without an image is left alone (its mask included) and counts as released.
inline bool ReleasePair(Bitmap& image, Bitmap& mask) {
    if (!image.Valid()) return true;
    ++SheetGeneration;
    if (image.SourceTag() != 0 && KeepReleasedSheet && KeepReleasedSheet(image, mask)) return true;
    image = Bitmap();
    if (mask.Valid()) mask = Bitmap();
    return true;
}
inline bool ReleasePair(BitmapPair& pair) { return ReleasePair(pair.image, pair.mask); }

// The same rule as a drawing helper: true at once when there is no image.
inline bool DeleteBitmapPair(BitmapPair& pair) { return ReleasePair(pair); }

}  // namespace gfx::screen
