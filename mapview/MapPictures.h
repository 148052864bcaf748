// Pictures of the whole map as uncompressed 24-bit bitmap files: at a map view size, drawn hex by
// hex with the place names, or the small overview of microview tiles. Written through a
// temporary file renamed over the target, so a failed write leaves the old picture whole.
#pragma once
#include <cstdint>

namespace mapview {

struct PictureSize {
    int32_t width, height;
};
// The sizes of the two pictures of the current map (the view size's steps for the first).
PictureSize FullPictureSize(int32_t zoomMode);
PictureSize SmallPictureSize();
// The largest picture written: width x height x 3 bytes.
constexpr uint64_t MapPictureByteLimit = 1000000000;

// Whether the last picture asked for was refused as too big (its box told the player so).
extern bool LastPictureRefused;
// False when refused ("BMP too big") or not written.
bool ExportMapImageFull(const char* fileName, int32_t zoomMode);
bool ExportMapImageSmall(const char* fileName);

}  // namespace mapview
