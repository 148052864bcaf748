// Raster operations on surfaces: block copies combined with the destination, stretched copies in
// two resampling modes, fills, frames, wide lines and monochrome masks.
//
// Every operation writes only inside the destination's drawable rectangle (its bounds cut by its
// clip rectangle) and reads only inside the source's bounds; the parts of a request that fall
// outside are simply not drawn.
#pragma once
#include <cstdint>
#include <cstring>

#include "platform/sdl/Surface.h"

namespace platform {

// How a source pixel s combines with the destination pixel d.
enum class RasterOp {
    Copy,     // d = s                   (SRCCOPY)
    And,      // d = d & s               (SRCAND: a mask keeps d where it is white, blackens it where black)
    Or,       // d = d | s               (SRCPAINT: a sprite drawn on black adds onto a blackened hole)
    NotCopy,  // d = ~s, kept opaque     (NOTSRCCOPY)
};

// Resampling of stretched copies.
enum class StretchMode {
    ColorOnColor = 3,  // nearest pixel: destination pixel i takes source pixel (i * sourceSize) / destSize
    HalfTone = 4,      // area average: each destination pixel averages the source area it covers
};

// Copies the width x height block at (srcX, srcY) of src to (dstX, dstY) of dst, combined by op.
// src and dst may be the same surface or overlap (scrolling): the result is that of copying the
// whole source block first.
void Blit(CSurface& dst, int32_t dstX, int32_t dstY, int32_t width, int32_t height, const CSurface& src, int32_t srcX,
          int32_t srcY, RasterOp op = RasterOp::Copy);

// A sprite cell in one pass: the mask's cell combined with AND, then the image's with OR, exactly as
// the two Blits would leave it. mask and image are a pair of the same size.
void BlitMasked(CSurface& dst, int32_t dstX, int32_t dstY, int32_t width, int32_t height, const CSurface& mask,
                const CSurface& image, int32_t srcX, int32_t srcY);

// Four pixels at a time, for the row steps below.
using PixelQuad = Pixel __attribute__((vector_size(16)));
inline PixelQuad LoadQuad(const Pixel* p) {
    PixelQuad q;
    std::memcpy(&q, p, sizeof q);
    return q;
}
inline void StoreQuad(Pixel* p, PixelQuad q) { std::memcpy(p, &q, sizeof q); }

// A row of n >= 4 pixels worked out four at a time: quad(i) is the new value of out[i..i+3]. For
// a step that leaves what it left when done twice, so that the row's last four may overlap the
// ones before them; they are worked out before the first are stored: read back straight after a
// store that only partly covers them, they would wait for the store to finish.
template <typename Quad>
inline void QuadRow(Pixel* out, int32_t n, Quad&& quad) {
    const int32_t t = n - 4;
    const PixelQuad last = quad(t);
    for (int32_t i = 0; i < t; i += 4) StoreQuad(out + i, quad(i));
    StoreQuad(out + t, last);
}

// One row of n pixels through its mask (out = out & mask | image); the sprite copies' inner step.
// Drawing a pixel through its mask twice leaves what drawing it once did
// ((d & m | i) & m | i = d & m | i). out shares no memory with the mask or the image.
inline void MaskedRow(Pixel* out, const Pixel* mask, const Pixel* image, int32_t n) {
    if (n < 4) {
        for (int32_t i = 0; i < n; ++i) out[i] = (out[i] & mask[i]) | image[i];
        return;
    }
    QuadRow(out, n, [&](int32_t i) { return (LoadQuad(out + i) & LoadQuad(mask + i)) | LoadQuad(image + i); });
}

// Copies srcRect of src onto dstRect of dst, resized by mode, combined by op. Equal sizes are a
// plain Blit. A destination pixel whose source area lies outside src is not written; one whose
// area lies partly outside averages the part inside.
void StretchBlit(CSurface& dst, Rect dstRect, const CSurface& src, Rect srcRect, RasterOp op, StretchMode mode);

// Fills exactly the pixels of rect.
void FillRect(CSurface& dst, Rect rect, ColorRef colour);
// A one-pixel border along the inside edges of rect.
void FrameRect(CSurface& dst, Rect rect, ColorRef colour);
// A line from (x1, y1) toward (x2, y2), the end point itself not drawn, each point a width x width
// square whose top-left is (px - width / 2, py - width / 2). Width below 1 counts as 1.
void DrawLine(CSurface& dst, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width, ColorRef colour);

// A monochrome mask of src: white where src has the key colour, black elsewhere. dst must be at
// least as large as src; only the common size is written (from 0, 0, ignoring dst's clip).
void MakeMonochrome(CSurface& dst, const CSurface& src, ColorRef key);

}  // namespace platform
