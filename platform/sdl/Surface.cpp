// Surfaces, their views, and the conversions between BMP pixel rows and surfaces.
#include "platform/sdl/Surface.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <unordered_map>
#include <vector>

#include "platform/posix/Files.h"

namespace platform {

// Creates pixel surfaces, moves, copies and shares them, and converts between them and BMP rows.
// Construction goes through Unfilled, which makes the one allocation, while ViewOf points into a
// parent's pixels and leaves owned_ empty. That empty pointer is how ShareEqual tells a view from
// an owner, and its notes live in a file-wide table of weak pointers. In the BMP direction,
// SurfaceFromBmpRows validates the stride, the masks and the byte count before it allocates or
// reads, then decodes row by row into opaque pixels. SaveSurfaceBmp does the reverse at 24 bits,
// dropping alpha.
static_assert(std::endian::native == std::endian::little, "pixel rows are read as little-endian words");

// A refused size leaves the surface as Unfilled returned it, with null pixels and zero sides, so
// callers test Valid() instead of catching an error.
CSurface::CSurface(int32_t width, int32_t height, Pixel fill) {
    *this = Unfilled(width, height);
    if (Valid()) std::fill(pixels_, pixels_ + static_cast<size_t>(width_) * static_cast<size_t>(height_), fill);
}

CSurface CSurface::Unfilled(int32_t width, int32_t height) {
    CSurface surface;
    // Checked before the multiplication and the allocation, this limits a surface to 32768 * 32768
    // = 2^30 pixels.
    if (width < 1 || height < 1 || width > MaxSurfaceSide || height > MaxSurfaceSide) return surface;
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    surface.owned_.reset(new Pixel[count]);  // default-initialised: nothing written yet
    surface.pixels_ = surface.owned_.get();
    surface.width_ = width;
    surface.height_ = height;
    // An owned surface has no gap between rows, so its pixels form one run of width * height. The
    // fill in the constructor and the whole-buffer compare in ShareEqual rely on this.
    surface.pitch_ = width;
    return surface;
}

CSurface::CSurface(CSurface&& other) noexcept { *this = std::move(other); }

CSurface& CSurface::operator=(CSurface&& other) noexcept {
    // Without this test a self-move would go on to null its own pixels_ and sides below.
    if (this == &other) return *this;
    owned_ = std::move(other.owned_);
    pixels_ = other.pixels_;
    width_ = other.width_;
    height_ = other.height_;
    pitch_ = other.pitch_;
    clip_ = other.clip_;
    clipped_ = other.clipped_;
    sourceTag_ = other.sourceTag_;
    // The source must end up invalid: its raw pointer would otherwise still reach pixels that now
    // belong to this surface.
    other.pixels_ = nullptr;
    other.width_ = other.height_ = other.pitch_ = 0;
    other.clipped_ = false;
    other.sourceTag_ = 0;
    return *this;
}

CSurface::~CSurface() = default;

// The view starts with no clip of its own, even when the parent has one. An area wholly outside
// the parent gives an invalid surface.
CSurface CSurface::ViewOf(CSurface& parent, Rect area) {
    CSurface view;
    Rect cut = Intersect(parent.Bounds(), area);
    if (!parent.Valid() || cut.Empty()) return view;
    view.pixels_ = parent.Row(cut.y) + cut.x;
    view.width_ = cut.width;
    view.height_ = cut.height;
    // The parent's pitch, not the cut width, is the distance between rows. A 10-wide view of a
    // 100-wide parent still steps 100 pixels to reach its next row.
    view.pitch_ = parent.pitch_;
    return view;
}

CSurface CSurface::Clone() const {
    CSurface copy = Unfilled(width_, height_);
    // Copied a row at a time because a view's rows lie apart in its parent, while the copy's are
    // packed. An invalid surface has height 0, so the loop does not run and the copy is invalid
    // too.
    for (int32_t y = 0; y < height_; ++y) std::memcpy(copy.Row(y), Row(y), sizeof(Pixel) * width_);
    return copy;
}

namespace {

// The surfaces ShareEqual has noted, by a hash of their pixels.
struct SharedPixels {
    // Weak, so that a note does not keep a picture's memory alive after its last surface has gone.
    std::weak_ptr<Pixel[]> pixels;
    int32_t width = 0, height = 0;
};
// A multimap, because different pictures can have the same hash and each needs its own note.
std::unordered_multimap<uint64_t, SharedPixels> g_sharedPixels;
size_t g_sharedSweepAt = 64;

// A few thousand pixels spread over the surface, and its sides: enough to tell most surfaces apart
// cheaply. Those that hash alike are compared whole.
uint64_t HashOfPixels(const Pixel* pixels, size_t count, int32_t width) {
    uint64_t h = (0xcbf29ce484222325u ^ static_cast<uint64_t>(count)) * 0x100000001b3u;
    h = (h ^ static_cast<uint64_t>(width)) * 0x100000001b3u;
    // At most 4096 pixels are sampled. Below 4096 pixels the step is 1 and all are hashed;
    // 1,000,000 pixels give a step of 245 and 4082 samples.
    const size_t step = count / 4096 + 1;
    for (size_t i = 0; i < count; i += step) h = (h ^ pixels[i]) * 0x100000001b3u;
    return h;
}

}  // namespace

CSurface CSurface::ShareEqual(CSurface&& surface) {
    // A view or an invalid surface owns nothing that could be shared. The pitch test ensures that
    // the hash and the compare below run over packed pixels.
    if (!surface.owned_ || surface.pitch_ != surface.width_) return std::move(surface);
    const size_t count = static_cast<size_t>(surface.width_) * static_cast<size_t>(surface.height_);
    const uint64_t hash = HashOfPixels(surface.pixels_, count, surface.width_);
    const auto range = g_sharedPixels.equal_range(hash);
    for (auto it = range.first; it != range.second; ++it) {
        // Locking holds the pixels for the length of the compare; a null result means their last
        // owner has gone. The sides are compared before memcmp, which reads count pixels from both
        // buffers.
        std::shared_ptr<Pixel[]> known = it->second.pixels.lock();
        if (!known || it->second.width != surface.width_ || it->second.height != surface.height_ ||
            std::memcmp(known.get(), surface.pixels_, count * sizeof(Pixel)) != 0)
            continue;
        // This assignment lets go of the surface's own buffer, so pixels_ must be pointed at the
        // shared one straight after. The clip and the source tag stay those of the surface passed
        // in.
        surface.owned_ = std::move(known);
        surface.pixels_ = surface.owned_.get();
        return std::move(surface);
    }
    // Entries whose pixels are gone are swept now and then, so that the notes stay few.
    if (g_sharedPixels.size() >= g_sharedSweepAt) {
        std::erase_if(g_sharedPixels, [](const auto& entry) { return entry.second.pixels.expired(); });
        // Doubling the number of survivors keeps sweeps rare as the table grows: 100 live notes
        // put the next sweep at 200 entries.
        g_sharedSweepAt = std::max<size_t>(64, 2 * g_sharedPixels.size());
    }
    g_sharedPixels.emplace(hash, SharedPixels{surface.owned_, surface.width_, surface.height_});
    return std::move(surface);
}

Pixel CSurface::At(int32_t x, int32_t y) const {
    // The 0 returned here has zero alpha, so it differs from an opaque black pixel.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return Row(y)[x];
}

void CSurface::Set(int32_t x, int32_t y, Pixel p) {
    if (DrawableRect().Contains(Point{x, y})) Row(y)[x] = p;
}

// Compares the spans from first pixel to last, including the gaps between a view's rows. The left
// and right halves of a 100-wide, 2-high parent cover 0..150 and 50..200, so they count as sharing
// although they have no pixel in common.
bool CSurface::SharesPixelsWith(const CSurface& other) const {
    if (!Valid() || !other.Valid()) return false;
    const Pixel* a0 = Row(0);
    const Pixel* a1 = Row(height_ - 1) + width_;
    const Pixel* b0 = other.Row(0);
    const Pixel* b1 = other.Row(other.height_ - 1) + other.width_;
    return a0 < b1 && b0 < a1;
}

namespace {

// One colour field of a pixel: where it starts and how many bits it has.
struct BmpField {
    uint32_t mask = 0;
    int shift = 0;
    int bits = 0;

    // Finds the lowest set bit, then the length of the run from there: 0x03E0 gives shift 5 and
    // bits 5. A zero mask would give shift 32, which Of cannot use, so masks go through
    // BmpMasksUsable before Of is called.
    explicit BmpField(uint32_t m) : mask(m) {
        while (shift < 32 && !(m >> shift & 1)) ++shift;
        while (shift + bits < 32 && (m >> (shift + bits) & 1)) ++bits;
    }
    // The field of a pixel as 0..255: the top 8 bits of a wide field, a narrow one scaled to the
    // nearest step.
    uint32_t Of(uint32_t pixel) const {
        // Adding most / 2 rounds to the nearest: in a 5-bit field 16 becomes (4080 + 15) / 31 =
        // 132, and 31 becomes 255. A 10-bit field just loses its low two bits.
        const uint32_t value = (pixel & mask) >> shift;
        if (bits >= 8) return value >> (bits - 8);
        const uint32_t most = (1u << bits) - 1;
        return (value * 255 + most / 2) / most;
    }
};

}  // namespace

bool BmpMasksUsable(const BmpMasks& masks, int bitCount) {
    if (bitCount != 16 && bitCount != 32) return false;
    const uint32_t within = bitCount == 32 ? 0xFFFFFFFFu : 0xFFFFu;
    for (uint32_t m : {masks.red, masks.green, masks.blue}) {
        // Zero is refused before a BmpField is built from it, and a 16-bit pixel may have no field
        // above bit 15.
        if (m == 0 || (m & ~within) != 0) return false;
        // For 0x0F0F the run is bits 0 to 3, and the 0xF0 left after shifting it out shows a
        // second run. The test against 32 avoids an invalid shift when a run reaches the top bit.
        const BmpField field(m);
        // One unbroken run: nothing set beyond the run that starts at the lowest bit.
        if (field.shift + field.bits < 32 && (m >> (field.shift + field.bits)) != 0) return false;
    }
    return (masks.red & masks.green) == 0 && (masks.red & masks.blue) == 0 && (masks.green & masks.blue) == 0;
}

size_t BmpRowStride(int32_t width, int bitCount) {
    if (width < 1 || width > MaxSurfaceSide) return 0;
    switch (bitCount) {
        case 1: case 4: case 8: case 16: case 24: case 32: break;
        default: return 0;
    }
    uint64_t bits = static_cast<uint64_t>(width) * static_cast<uint64_t>(bitCount);
    // Rounds up to whole 32-bit words: 5 pixels at 24 bits are 120 bits, hence 4 words or 16
    // bytes.
    return static_cast<size_t>((bits + 31) / 32 * 4);
}

CSurface SurfaceFromBmpRows(int32_t width, int32_t height, int bitCount, const uint8_t* pixels, size_t pixelBytes,
                            const BmpColour* palette, int paletteCount, const BmpMasks* masks) {
    size_t stride = BmpRowStride(width, bitCount);
    // A zero stride must be refused here because the size check below divides by it. The height
    // limits also make negating a top-down height harmless.
    if (stride == 0 || height == 0 || height < -MaxSurfaceSide || height > MaxSurfaceSide || pixels == nullptr)
        return CSurface();
    // Fields only for the two depths that have them; 16 bits without them are 5-5-5.
    if (masks && bitCount != 16 && bitCount != 32) return CSurface();
    const BmpMasks fields = masks ? *masks : Bmp555Masks;
    if ((bitCount == 16 || masks) && !BmpMasksUsable(fields, bitCount)) return CSurface();
    const BmpField red(fields.red), green(fields.green), blue(fields.blue);
    auto fromFields = [&](uint32_t v) { return OpaqueAlpha | red.Of(v) << 16 | green.Of(v) << 8 | blue.Of(v); };
    int32_t rows = height < 0 ? -height : height;
    // Dividing avoids a product that could overflow. The last row must have its padding too: with
    // a stride of 16, 79 bytes hold 4 rows, so a request for 5 fails.
    if (pixelBytes / stride < static_cast<size_t>(rows)) return CSurface();
    if (palette == nullptr) paletteCount = 0;

    // The colour table as pixels; indices past its end stay black.
    Pixel table[256];
    // With all 256 entries set, any index a 1-, 4- or 8-bit pixel can hold stays inside the table,
    // however short the palette.
    std::fill(std::begin(table), std::end(table), BlackPixel);
    for (int i = 0; i < paletteCount && i < 256; ++i)
        table[i] = OpaqueAlpha | uint32_t{palette[i].red} << 16 | uint32_t{palette[i].green} << 8 | palette[i].blue;

    // Every row is written below.
    CSurface surface = CSurface::Unfilled(width, rows);
    for (int32_t y = 0; y < rows; ++y) {
        // In bottom-up data with 3 rows, surface row 0 comes from stored row 2.
        const int32_t stored = height > 0 ? rows - 1 - y : y;  // the row's place in the data
        const uint8_t* src = pixels + stride * static_cast<size_t>(stored);
        Pixel* dst = surface.Row(y);
        switch (bitCount) {
            case 1:
                // The leftmost pixel is in the top bit: x = 10 reads byte 1 shifted right by 5.
                for (int32_t x = 0; x < width; ++x) dst[x] = table[src[x >> 3] >> (7 - (x & 7)) & 1];
                break;
            case 4:
                // Even columns take the high half of the byte, odd columns the low half.
                for (int32_t x = 0; x < width; ++x) dst[x] = table[(x & 1) ? src[x >> 1] & 0x0F : src[x >> 1] >> 4];
                break;
            case 8:
                for (int32_t x = 0; x < width; ++x) dst[x] = table[src[x]];
                break;
            case 16:
                for (int32_t x = 0; x < width; ++x, src += 2) dst[x] = fromFields(uint32_t{src[0]} | uint32_t{src[1]} << 8);
                break;
            case 24: {
                // Four bytes read at once (the files are little-endian, as we are) where the fourth is
                // still inside the rows: the last pixel of the last row stored may end the data.
                const int32_t wide = stored + 1 < rows || stride > static_cast<size_t>(width) * 3 ? width : width - 1;
                for (int32_t x = 0; x < wide; ++x, src += 3) {
                    uint32_t v;
                    std::memcpy(&v, src, 4);
                    // The mask drops the fourth byte, which belongs to the next pixel or the
                    // padding.
                    dst[x] = OpaqueAlpha | (v & 0xFFFFFF);
                }
                // Runs at most once, for the last pixel of the last stored row when rows have no
                // padding. At width 4 the stride is 12 and that pixel starts at byte 9, so a
                // four-byte read would end at 13.
                for (int32_t x = wide; x < width; ++x, src += 3)
                    dst[x] = OpaqueAlpha | uint32_t{src[2]} << 16 | uint32_t{src[1]} << 8 | src[0];
                break;
            }
            case 32:
                if (masks) {
                    for (int32_t x = 0; x < width; ++x, src += 4)
                        dst[x] = fromFields(uint32_t{src[0]} | uint32_t{src[1]} << 8 | uint32_t{src[2]} << 16 |
                                            uint32_t{src[3]} << 24);
                    break;
                }
                // Without masks the fourth byte is ignored and alpha is forced opaque, so a file
                // that leaves it zero still shows.
                for (int32_t x = 0; x < width; ++x, src += 4)
                    dst[x] = OpaqueAlpha | uint32_t{src[2]} << 16 | uint32_t{src[1]} << 8 | src[0];
                break;
        }
    }
    return surface;
}

namespace {

void PutU16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
// Low half first, and PutU16 puts the low byte first, giving little-endian order.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}

}  // namespace

bool SaveSurfaceBmp(const CSurface& surface, const std::string& path) {
    if (!surface.Valid() || path.empty()) return false;
    size_t stride = BmpRowStride(surface.Width(), 24);
    size_t imageBytes = stride * static_cast<size_t>(surface.Height());
    std::vector<uint8_t> file;
    // The 54 bytes are the 14-byte file header and the 40-byte info header; the pixel rows start
    // right after them.
    file.reserve(54 + imageBytes);
    file.push_back('B');
    file.push_back('M');
    PutU32(file, static_cast<uint32_t>(54 + imageBytes));
    PutU32(file, 0);
    PutU32(file, 54);
    PutU32(file, 40);
    PutU32(file, static_cast<uint32_t>(surface.Width()));
    PutU32(file, static_cast<uint32_t>(surface.Height()));  // bottom-up
    PutU16(file, 1);
    PutU16(file, 24);
    PutU32(file, 0);
    PutU32(file, static_cast<uint32_t>(imageBytes));
    PutU32(file, 3780);  // 96 pixels per inch
    PutU32(file, 3780);
    PutU32(file, 0);
    PutU32(file, 0);
    // Rows go out last to first, matching the positive height in the header.
    for (int32_t y = surface.Height() - 1; y >= 0; --y) {
        const Pixel* row = surface.Row(y);
        // Marks where this row begins, so that padding is counted per row: 5 pixels write 15 bytes
        // and then one zero to reach 16.
        size_t start = file.size();
        for (int32_t x = 0; x < surface.Width(); ++x) {
            file.push_back(static_cast<uint8_t>(row[x]));
            file.push_back(static_cast<uint8_t>(row[x] >> 8));
            file.push_back(static_cast<uint8_t>(row[x] >> 16));
        }
        while (file.size() - start < stride) file.push_back(0);
    }

    return WriteFileAtomically(path, file.data(), file.size());
}

}  // namespace platform
