// Raster operations. Each one first cuts the request to what may be read and written, so that the
// inner loops run over plain rows without checks.
#include "platform/sdl/Raster.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace platform {

namespace {

inline Pixel Combine(Pixel d, Pixel s, RasterOp op) {
    switch (op) {
        case RasterOp::Copy: return s;
        case RasterOp::And: return d & s;
        case RasterOp::Or: return d | s;
        case RasterOp::NotCopy: return ~s | OpaqueAlpha;
    }
    return d;
}

int32_t ClampToInt32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// The part of a width x height copy from (srcX, srcY) to (dstX, dstY) that lies inside the source
// bounds and the destination's drawable rectangle: the destination rectangle and the matching
// source corner.
bool ClipCopy(const CSurface& dst, int32_t dstX, int32_t dstY, int32_t width, int32_t height, const CSurface& src,
              int32_t srcX, int32_t srcY, Rect& outDst, Point& outSrc) {
    if (!dst.Valid() || !src.Valid() || width <= 0 || height <= 0) return false;
    // Most copies lie wholly inside both surfaces (sprites on the map): nothing to cut.
    if (srcX >= 0 && srcY >= 0 && int64_t{srcX} + width <= src.Width() && int64_t{srcY} + height <= src.Height() &&
        dst.DrawableHolds(Rect{dstX, dstY, width, height})) {
        outSrc = Point{srcX, srcY};
        outDst = Rect{dstX, dstY, width, height};
        return true;
    }
    const Rect drawable = dst.DrawableRect();
    int64_t shiftX = int64_t{dstX} - srcX;
    int64_t shiftY = int64_t{dstY} - srcY;
    int64_t left = std::max<int64_t>({int64_t{srcX}, 0, int64_t{drawable.x} - shiftX});
    int64_t top = std::max<int64_t>({int64_t{srcY}, 0, int64_t{drawable.y} - shiftY});
    int64_t right = std::min<int64_t>({int64_t{srcX} + width, int64_t{src.Width()},
                                       int64_t{drawable.x} + drawable.width - shiftX});
    int64_t bottom = std::min<int64_t>({int64_t{srcY} + height, int64_t{src.Height()},
                                        int64_t{drawable.y} + drawable.height - shiftY});
    if (right <= left || bottom <= top) return false;
    outSrc = Point{static_cast<int32_t>(left), static_cast<int32_t>(top)};
    outDst = Rect{static_cast<int32_t>(left + shiftX), static_cast<int32_t>(top + shiftY),
                  static_cast<int32_t>(right - left), static_cast<int32_t>(bottom - top)};
    return true;
}

}  // namespace

namespace {

// The rows of one copy, with the operation chosen once for the whole block.
template <RasterOp Op>
void CombineRows(Pixel* __restrict d, ptrdiff_t dPitch, const Pixel* __restrict s, ptrdiff_t sPitch, int32_t width,
                 int32_t height) {
    for (int32_t y = 0; y < height; ++y, d += dPitch, s += sPitch) {
        if constexpr (Op == RasterOp::Copy) {
            std::memcpy(d, s, sizeof(Pixel) * static_cast<size_t>(width));
        } else {
            for (int32_t i = 0; i < width; ++i) {
                if constexpr (Op == RasterOp::And) d[i] &= s[i];
                else if constexpr (Op == RasterOp::Or) d[i] |= s[i];
                else d[i] = ~s[i] | OpaqueAlpha;
            }
        }
    }
}

void CombineBlock(Pixel* d, ptrdiff_t dPitch, const Pixel* s, ptrdiff_t sPitch, int32_t width, int32_t height,
                  RasterOp op) {
    switch (op) {
        case RasterOp::Copy: CombineRows<RasterOp::Copy>(d, dPitch, s, sPitch, width, height); break;
        case RasterOp::And: CombineRows<RasterOp::And>(d, dPitch, s, sPitch, width, height); break;
        case RasterOp::Or: CombineRows<RasterOp::Or>(d, dPitch, s, sPitch, width, height); break;
        case RasterOp::NotCopy: CombineRows<RasterOp::NotCopy>(d, dPitch, s, sPitch, width, height); break;
    }
}

}  // namespace

void Blit(CSurface& dst, int32_t dstX, int32_t dstY, int32_t width, int32_t height, const CSurface& src, int32_t srcX,
          int32_t srcY, RasterOp op) {
    Rect d;
    Point s;
    if (!ClipCopy(dst, dstX, dstY, width, height, src, srcX, srcY, d, s)) return;
    if (dst.SharesPixelsWith(src)) {
        // Overlapping memory (a scroll within one surface): take the source block aside first.
        CSurface block(d.width, d.height);
        CombineBlock(block.Row(0), block.Pitch(), src.Row(s.y) + s.x, src.Pitch(), d.width, d.height, RasterOp::Copy);
        CombineBlock(dst.Row(d.y) + d.x, dst.Pitch(), block.Row(0), block.Pitch(), d.width, d.height, op);
        return;
    }
    CombineBlock(dst.Row(d.y) + d.x, dst.Pitch(), src.Row(s.y) + s.x, src.Pitch(), d.width, d.height, op);
}

void BlitMasked(CSurface& dst, int32_t dstX, int32_t dstY, int32_t width, int32_t height, const CSurface& mask,
                const CSurface& image, int32_t srcX, int32_t srcY) {
    Rect d;
    Point s;
    if (mask.Width() != image.Width() || mask.Height() != image.Height()) {
        Blit(dst, dstX, dstY, width, height, mask, srcX, srcY, RasterOp::And);
        Blit(dst, dstX, dstY, width, height, image, srcX, srcY, RasterOp::Or);
        return;
    }
    if (!ClipCopy(dst, dstX, dstY, width, height, image, srcX, srcY, d, s)) return;
    if (dst.SharesPixelsWith(mask) || dst.SharesPixelsWith(image)) {
        Blit(dst, dstX, dstY, width, height, mask, srcX, srcY, RasterOp::And);
        Blit(dst, dstX, dstY, width, height, image, srcX, srcY, RasterOp::Or);
        return;
    }
    Pixel* __restrict out = dst.Row(d.y) + d.x;
    const Pixel* __restrict m = mask.Row(s.y) + s.x;
    const Pixel* __restrict img = image.Row(s.y) + s.x;
    // The pitches read once: the rows written could otherwise be taken to change them.
    const ptrdiff_t outPitch = dst.Pitch(), maskPitch = mask.Pitch(), imagePitch = image.Pitch();
    for (int32_t y = 0; y < d.height; ++y, out += outPitch, m += maskPitch, img += imagePitch)
        MaskedRow(out, m, img, d.width);
}

namespace {

struct Tap {
    int32_t source;  // source pixel index (absolute)
    int64_t weight;  // overlap, in units of 1 / (destination size) of a source pixel
};

// For destination index k of n (k relative to the destination rectangle), the source pixels of
// [start, start + size) it covers and by how much, leaving out those outside 0..limit - 1; added to
// the end of taps, their number returned.
int32_t AreaTaps(int64_t k, int64_t n, int64_t start, int64_t size, int64_t limit, std::vector<Tap>& taps) {
    int32_t added = 0;
    int64_t from = k * size;        // covered interval, scaled by n
    int64_t to = (k + 1) * size;
    for (int64_t j = from / n; j * n < to; ++j) {
        int64_t overlap = std::min(to, (j + 1) * n) - std::max(from, j * n);
        int64_t source = start + j;
        if (overlap > 0 && source >= 0 && source < limit) {
            taps.push_back(Tap{static_cast<int32_t>(source), overlap});
            ++added;
        }
    }
    return added;
}

// The stretches' working lists, kept between calls: the map's small tiles are stretched tens of
// thousands of times a screen, and a fresh allocation for each one cost more than the copy.
struct StretchScratch {
    std::vector<int32_t> columns;
    std::vector<Tap> columnTaps, rowTaps;
    std::vector<int32_t> columnFirst, columnCount;
};
StretchScratch& Scratch() {
    thread_local StretchScratch scratch;
    return scratch;
}

}  // namespace

void StretchBlit(CSurface& dst, Rect dstRect, const CSurface& src, Rect srcRect, RasterOp op, StretchMode mode) {
    if (!dst.Valid() || !src.Valid() || dstRect.Empty() || srcRect.Empty()) return;
    if (dstRect.width == srcRect.width && dstRect.height == srcRect.height) {
        Blit(dst, dstRect.x, dstRect.y, dstRect.width, dstRect.height, src, srcRect.x, srcRect.y, op);
        return;
    }
    Rect clip = Intersect(dstRect, dst.DrawableRect());
    if (clip.Empty()) return;
    CSurface copy;
    const CSurface* from = &src;
    if (dst.SharesPixelsWith(src)) {
        copy = src.Clone();
        from = &copy;
    }
    const int64_t dw = dstRect.width, dh = dstRect.height, sw = srcRect.width, sh = srcRect.height;

    if (mode == StretchMode::ColorOnColor) {
        std::vector<int32_t>& columns = Scratch().columns;
        columns.resize(static_cast<size_t>(clip.width));
        for (int32_t i = 0; i < clip.width; ++i)
            columns[i] = ClampToInt32(srcRect.x + (int64_t{clip.x + i - dstRect.x} * sw) / dw);
        for (int32_t j = 0; j < clip.height; ++j) {
            int64_t sy = srcRect.y + (int64_t{clip.y + j - dstRect.y} * sh) / dh;
            if (sy < 0 || sy >= from->Height()) continue;
            const Pixel* srow = from->Row(static_cast<int32_t>(sy));
            Pixel* drow = dst.Row(clip.y + j) + clip.x;
            for (int32_t i = 0; i < clip.width; ++i) {
                int32_t sx = columns[i];
                if (sx < 0 || sx >= from->Width()) continue;
                drow[i] = Combine(drow[i], srow[sx], op);
            }
        }
        return;
    }

    // Halving both ways with the whole source inside its surface (the map's one-pixel tiles): each
    // pixel the rounded mean of its 2 x 2 block, which is what the weights below give.
    if (sw == 2 * dw && sh == 2 * dh && srcRect.x >= 0 && srcRect.y >= 0 &&
        int64_t{srcRect.x} + sw <= from->Width() && int64_t{srcRect.y} + sh <= from->Height()) {
        for (int32_t j = 0; j < clip.height; ++j) {
            const int32_t sy = srcRect.y + 2 * (clip.y + j - dstRect.y);
            const Pixel* top = from->Row(sy) + srcRect.x;
            const Pixel* bottom = from->Row(sy + 1) + srcRect.x;
            Pixel* drow = dst.Row(clip.y + j) + clip.x;
            for (int32_t i = 0; i < clip.width; ++i) {
                const int32_t sx = 2 * (clip.x + i - dstRect.x);
                const Pixel a = top[sx], b = top[sx + 1], c = bottom[sx], d = bottom[sx + 1];
                auto mean = [&](int shift) {
                    return static_cast<Pixel>(((a >> shift & 0xFF) + (b >> shift & 0xFF) + (c >> shift & 0xFF) +
                                               (d >> shift & 0xFF) + 2) / 4)
                           << shift;
                };
                drow[i] = Combine(drow[i], OpaqueAlpha | mean(16) | mean(8) | mean(0), op);
            }
        }
        return;
    }

    // Area averaging, separable: the weights of each column and each row are worked out once.
    StretchScratch& scratch = Scratch();
    std::vector<Tap>& columnTaps = scratch.columnTaps;
    columnTaps.clear();
    scratch.columnFirst.resize(static_cast<size_t>(clip.width));
    scratch.columnCount.resize(static_cast<size_t>(clip.width));
    for (int32_t i = 0; i < clip.width; ++i) {
        scratch.columnFirst[i] = static_cast<int32_t>(columnTaps.size());
        scratch.columnCount[i] = AreaTaps(clip.x + i - dstRect.x, dw, srcRect.x, sw, from->Width(), columnTaps);
    }
    std::vector<Tap>& rowTaps = scratch.rowTaps;
    for (int32_t j = 0; j < clip.height; ++j) {
        rowTaps.clear();
        AreaTaps(clip.y + j - dstRect.y, dh, srcRect.y, sh, from->Height(), rowTaps);
        if (rowTaps.empty()) continue;
        Pixel* drow = dst.Row(clip.y + j) + clip.x;
        for (int32_t i = 0; i < clip.width; ++i) {
            const int32_t count = scratch.columnCount[i];
            if (count == 0) continue;
            const Tap* cols = columnTaps.data() + scratch.columnFirst[i];
            uint64_t red = 0, green = 0, blue = 0, total = 0;
            for (const Tap& r : rowTaps) {
                const Pixel* srow = from->Row(r.source);
                for (int32_t t = 0; t < count; ++t) {
                    const Tap& c = cols[t];
                    uint64_t w = static_cast<uint64_t>(r.weight) * static_cast<uint64_t>(c.weight);
                    Pixel p = srow[c.source];
                    red += (p >> 16 & 0xFF) * w;
                    green += (p >> 8 & 0xFF) * w;
                    blue += (p & 0xFF) * w;
                    total += w;
                }
            }
            Pixel averaged = OpaqueAlpha | static_cast<Pixel>((red + total / 2) / total) << 16 |
                             static_cast<Pixel>((green + total / 2) / total) << 8 |
                             static_cast<Pixel>((blue + total / 2) / total);
            drow[i] = Combine(drow[i], averaged, op);
        }
    }
}

void FillRect(CSurface& dst, Rect rect, ColorRef colour) {
    if (!dst.Valid()) return;
    Rect r = Intersect(rect, dst.DrawableRect());
    if (r.Empty()) return;
    Pixel p = PixelFromColorRef(colour);
    for (int32_t y = 0; y < r.height; ++y) std::fill_n(dst.Row(r.y + y) + r.x, r.width, p);
}

void FrameRect(CSurface& dst, Rect rect, ColorRef colour) {
    if (rect.Empty()) return;
    FillRect(dst, Rect{rect.x, rect.y, rect.width, 1}, colour);
    if (rect.height > 1) FillRect(dst, Rect{rect.x, ClampToInt32(int64_t{rect.y} + rect.height - 1), rect.width, 1}, colour);
    if (rect.height > 2) {
        FillRect(dst, Rect{rect.x, rect.y + 1, 1, rect.height - 2}, colour);
        if (rect.width > 1)
            FillRect(dst, Rect{ClampToInt32(int64_t{rect.x} + rect.width - 1), rect.y + 1, 1, rect.height - 2}, colour);
    }
}

void DrawLine(CSurface& dst, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width, ColorRef colour) {
    if (!dst.Valid()) return;
    if (width < 1) width = 1;
    // Points far outside cannot reach the surface; stepping through them would only cost time.
    const int64_t limit = int64_t{MaxSurfaceSide} * 4;
    if (std::llabs(x1) > limit || std::llabs(x2) > limit || std::llabs(y1) > limit || std::llabs(y2) > limit) return;
    int32_t dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    int32_t stepX = x1 < x2 ? 1 : -1, stepY = y1 < y2 ? 1 : -1;
    int32_t error = dx + dy;
    int32_t x = x1, y = y1;
    const int32_t half = width / 2;
    // A one-pixel line leaves its end point off, so that joined lines do not draw their joints
    // twice; a wide line covers its whole length.
    const bool lastPoint = width > 1;
    for (;;) {
        bool atEnd = x == x2 && y == y2;
        if (atEnd && !lastPoint) break;
        if (width == 1)
            dst.Set(x, y, PixelFromColorRef(colour));
        else
            FillRect(dst, Rect{x - half, y - half, width, width}, colour);
        if (atEnd) break;
        int32_t e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            x += stepX;
        }
        if (e2 <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

void MakeMonochrome(CSurface& dst, const CSurface& src, ColorRef key) {
    if (!dst.Valid() || !src.Valid()) return;
    int32_t w = std::min(dst.Width(), src.Width());
    int32_t h = std::min(dst.Height(), src.Height());
    Pixel k = PixelFromColorRef(key) & 0x00FFFFFF;
    for (int32_t y = 0; y < h; ++y) {
        const Pixel* s = src.Row(y);
        Pixel* d = dst.Row(y);
        for (int32_t x = 0; x < w; ++x) d[x] = (s[x] & 0x00FFFFFF) == k ? WhitePixel : BlackPixel;
    }
}

}  // namespace platform
