// Pixel surfaces: the back buffer, the window image, loaded sheets, masks and saved screens are all
// 32-bit ARGB surfaces. Alpha is always opaque; colours given by callers are Windows colour values
// (0x00BBGGRR), as the toolkit stores them.
//
// A surface either owns its pixels or is a view of a rectangle of another surface (sharing its
// pixels, with its own clip rectangle). A view must not outlive the surface it looks into.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/sdl/Geometry.h"

namespace platform {

using Pixel = uint32_t;     // 0xAARRGGBB
using ColorRef = uint32_t;  // 0x00BBGGRR

constexpr Pixel OpaqueAlpha = 0xFF000000u;
constexpr Pixel BlackPixel = 0xFF000000u;
constexpr Pixel WhitePixel = 0xFFFFFFFFu;

constexpr ColorRef Rgb(uint32_t red, uint32_t green, uint32_t blue) {
    return (red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16;
}
constexpr Pixel PixelFromColorRef(ColorRef c) {
    return OpaqueAlpha | (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);
}
constexpr ColorRef ColorRefFromPixel(Pixel p) { return (p >> 16 & 0xFF) | (p & 0xFF00) | (p & 0xFF) << 16; }

// Largest side of a surface; larger requests make an invalid surface.
constexpr int32_t MaxSurfaceSide = 32768;

class CSurface {
public:
    CSurface() = default;
    // A new surface filled with fill; invalid when a side is below 1 or above MaxSurfaceSide.
    CSurface(int32_t width, int32_t height, Pixel fill = BlackPixel);
    // A new surface whose pixels are not set: for a caller that writes every one of them (a decoded
    // picture, a copy), so that none is written twice.
    static CSurface Unfilled(int32_t width, int32_t height);
    CSurface(CSurface&& other) noexcept;
    CSurface& operator=(CSurface&& other) noexcept;
    CSurface(const CSurface&) = delete;
    CSurface& operator=(const CSurface&) = delete;
    ~CSurface();

    // A view of area of parent (cut to the parent's bounds), sharing its pixels.
    static CSurface ViewOf(CSurface& parent, Rect area);
    // An owned copy of the pixels (the clip is not copied).
    CSurface Clone() const;

    bool Valid() const { return pixels_ != nullptr; }
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    int32_t Pitch() const { return pitch_; }  // pixels from one row to the next
    Rect Bounds() const { return Rect{0, 0, width_, height_}; }

    // Rows without bounds checks, for the raster operations.
    Pixel* Row(int32_t y) { return pixels_ + static_cast<ptrdiff_t>(y) * pitch_; }
    const Pixel* Row(int32_t y) const { return pixels_ + static_cast<ptrdiff_t>(y) * pitch_; }
    // One pixel; 0 outside the surface.
    Pixel At(int32_t x, int32_t y) const;
    // Writes one pixel inside the clip rectangle; nothing elsewhere.
    void Set(int32_t x, int32_t y, Pixel p);

    // Drawing on this surface is limited to the clip rectangle (and always to the bounds).
    void SetClip(Rect clip) { clip_ = clip; clipped_ = true; }
    void ClearClip() { clipped_ = false; }
    bool HasClip() const { return clipped_; }
    // Where drawing may write: the bounds, cut by the clip rectangle when one is set.
    Rect DrawableRect() const { return clipped_ ? Intersect(Bounds(), clip_) : Bounds(); }
    // Whether a rectangle of at least a pixel lies whole within DrawableRect(): within the bounds
    // and, when one is set, within the clip rectangle. Cheaper than cutting it, for the many
    // sprites of a redraw that lie whole within the map.
    bool DrawableHolds(const Rect& r) const {
        const auto holds = [&r](const Rect& outer) {
            return r.x >= outer.x && r.y >= outer.y && int64_t{r.x} + r.width <= int64_t{outer.x} + outer.width &&
                   int64_t{r.y} + r.height <= int64_t{outer.y} + outer.height;
        };
        return holds(Bounds()) && (!clipped_ || holds(clip_));
    }

    // True when the two surfaces' pixel memory overlaps (a view and its parent, for instance).
    bool SharesPixelsWith(const CSurface& other) const;

    // A surface on the pixels of a live surface of the same size and pixels made by this call
    // before, when there is one; else surface itself, noted for the next call. Only for pictures
    // never written after they are made (the transparency masks): equal ones are then held once,
    // each handle owning them until the last goes. A view is given back as it is.
    static CSurface ShareEqual(CSurface&& surface);

    // A number the loader gives a surface it read from a file, to know it again when it is let
    // go; it moves with the pixels and is 0 on any other surface (views and copies included).
    uint32_t SourceTag() const { return sourceTag_; }
    void SetSourceTag(uint32_t tag) { sourceTag_ = tag; }

private:
    Pixel* pixels_ = nullptr;
    std::shared_ptr<Pixel[]> owned_;
    int32_t width_ = 0;
    int32_t height_ = 0;
    int32_t pitch_ = 0;
    Rect clip_;
    bool clipped_ = false;
    uint32_t sourceTag_ = 0;
};

// One colour table entry of a BMP file.
struct BmpColour {
    uint8_t blue = 0;
    uint8_t green = 0;
    uint8_t red = 0;
    uint8_t reserved = 0;
};

// The bits of a 16- or 32-bit pixel that hold red, green and blue (a file's bit fields).
struct BmpMasks {
    uint32_t red = 0;
    uint32_t green = 0;
    uint32_t blue = 0;
};
// What a 16-bit pixel holds when the file gives no fields: 5 bits each, the top bit unused.
constexpr BmpMasks Bmp555Masks{0x7C00, 0x03E0, 0x001F};
// Whether the fields can be read: each one unbroken run of bits within the pixel, none empty, no
// two sharing a bit.
bool BmpMasksUsable(const BmpMasks& masks, int bitCount);

// Bytes of one row of BMP pixel data (padded to 4 bytes); 0 for an unsupported bit count or a
// width outside 1..MaxSurfaceSide.
size_t BmpRowStride(int32_t width, int bitCount);

// A surface from pixel rows as a BMP file stores them: rows padded to 4 bytes, bottom-up when
// height is positive, top-down when negative. Bit counts 1, 4 and 8 index the colour table (an
// index past its end is black), 24 is blue, green, red and 32 blue, green, red, unused; 16 (5 bits
// a colour) and 32 are read through masks when they are given, each field scaled to 0..255 to the
// nearest. Returns an invalid surface when the sizes, the bit count or the masks are not supported
// or pixelBytes does not cover every row; nothing is read past pixelBytes.
CSurface SurfaceFromBmpRows(int32_t width, int32_t height, int bitCount, const uint8_t* pixels, size_t pixelBytes,
                            const BmpColour* palette, int paletteCount, const BmpMasks* masks = nullptr);

// Writes the surface as a 24-bit BMP file, through a temporary file renamed into place so that a
// reader never sees half a file. False when it could not be written.
bool SaveSurfaceBmp(const CSurface& surface, const std::string& path);

}  // namespace platform
