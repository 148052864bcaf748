// Composed sprite stacks.
#include "gfx/SpriteStacks.h"

#include <algorithm>
#include <cstring>

#include "gfx/Sheets.h"
#include "platform/sdl/Raster.h"

namespace gfx::screen {

namespace {

using platform::Pixel;

const BitmapPair* DrawablePair(int32_t sheet) {
    const BitmapPair* pair = SheetPair(sheet);
    return pair && pair->image.Valid() && pair->mask.Valid() ? pair : nullptr;
}

// The cells one by one, as a single masked sprite each.
void DrawEachLayer(platform::CSurface& target, int32_t width, int32_t height, int32_t x, int32_t y,
                   const SpriteLayer* layers, int32_t count) {
    for (int32_t i = 0; i < count; ++i)
        if (const BitmapPair* pair = DrawablePair(layers[i].sheet))
            platform::BlitMasked(target, x, y, width, height, pair->mask, pair->image, layers[i].sourceX,
                                 layers[i].sourceY);
}

// A cell as one word: sheet (from -1), column and row of the cell size. False for a cell off the
// cell grid or too far out, which the stack then draws a cell at a time.
bool PackCell(int32_t sheet, int32_t column, int32_t row, uint32_t& key) {
    // Sheet -1..0xFFFE, column and row 0..0xFF, each as one unsigned test.
    if ((static_cast<uint32_t>(sheet) + 1u > 0xFFFFu) | (static_cast<uint32_t>(column) > 0xFF) |
        (static_cast<uint32_t>(row) > 0xFF))
        return false;
    key = static_cast<uint32_t>(sheet + 1) << 16 | static_cast<uint32_t>(column) << 8 | static_cast<uint32_t>(row);
    return true;
}
bool PackLayer(const SpriteLayer& l, int32_t width, int32_t height, uint32_t& key) {
    if (l.sourceX < 0 || l.sourceY < 0 || l.sourceX % width != 0 || l.sourceY % height != 0) return false;
    return PackCell(l.sheet, l.sourceX / width, l.sourceY / height, key);
}
int32_t SheetOfKey(uint32_t key) { return static_cast<int32_t>(key >> 16) - 1; }
int32_t ColumnOfKey(uint32_t key) { return static_cast<int32_t>(key >> 8 & 0xFF); }
int32_t RowOfKey(uint32_t key) { return static_cast<int32_t>(key & 0xFF); }

// Rows of a cell of width n at full width, its mask's and its picture's rows n pixels apart.
template <int32_t n>
inline void DrawMaskedRows(Pixel* out, ptrdiff_t pitch, const Pixel* mask, const Pixel* image, int32_t rows) {
    for (int32_t j = 0; j < rows; ++j, out += pitch, mask += n, image += n) platform::MaskedRow(out, mask, image, n);
}

// A whole cell of the smallest map view (n x rows, both known), with the rows of the cells two
// below it asked for ahead when the surface reaches that far: every loop is laid out in full.
template <int32_t n, int32_t rows>
inline void DrawWholeCell(Pixel* out, ptrdiff_t pitch, const Pixel* mask, const Pixel* image, bool ahead) {
    if (ahead)
        for (int32_t j = 0; j < rows; ++j) __builtin_prefetch(out + (j + 2 * rows) * pitch, 1);
    for (int32_t j = 0; j < rows; ++j) platform::MaskedRow(out + j * pitch, mask + j * n, image + j * n, n);
}

// A composed cell (its mask's and its picture's planes) drawn on target at (x, y), cut to the
// target's drawable rectangle. Apart from the smallest view's whole cells, so that their path
// keeps no registers for this one.
[[gnu::noinline]] void DrawCut(platform::CSurface& target, int32_t x, int32_t y, int32_t width, int32_t height,
                               const Pixel* maskPlane, const Pixel* imagePlane) {
    const platform::Rect d = platform::Intersect(platform::Rect{x, y, width, height}, target.DrawableRect());
    if (d.Empty()) return;
    const int32_t offX = d.x - x, offY = d.y - y;
    const ptrdiff_t pitch = target.Pitch();
    Pixel* out = target.Row(d.y) + d.x;
    // Stacks come down a column of the map one under another: the rows of the next two cells
    // are asked for ahead, since the picture's rows lie apart in memory.
    const int32_t ahead = std::min(d.height, target.Height() - d.y - 2 * height);
    for (int32_t j = 0; j < ahead; ++j) __builtin_prefetch(out + (j + 2 * height) * pitch, 1);
    const ptrdiff_t first = static_cast<ptrdiff_t>(offY) * width + offX;
    const Pixel* mask = maskPlane + first;
    const Pixel* image = imagePlane + first;
    // The rows of the two smallest map views at their full width, with the row's length known.
    if (d.width == width && width == 7) DrawMaskedRows<7>(out, pitch, mask, image, d.height);
    else if (d.width == width && width == 14) DrawMaskedRows<14>(out, pitch, mask, image, d.height);
    else
        for (int32_t j = 0; j < d.height; ++j, out += pitch, mask += width, image += width)
            platform::MaskedRow(out, mask, image, d.width);
}

uint64_t KeyHash(const uint32_t* key, int32_t count) {
    uint64_t h = 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(count);
    for (int32_t i = 0; i < count; ++i) {
        h ^= key[i];
        h *= 0xFF51AFD7ED558CCDull;
        h ^= h >> 32;
    }
    return h;
}

uint64_t CellHash(const Pixel* cell, size_t count) {
    uint64_t h = 0xCBF29CE484222325ull;
    for (size_t i = 0; i < count; ++i) {
        h ^= cell[i];
        h *= 0x100000001B3ull;
    }
    return h ^ (h >> 29);
}

bool SameKey(const uint32_t* a, const uint32_t* b, int32_t count) {
    for (int32_t i = 0; i < count; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// The part of a width x height cell whose source pixels from (sx, sy) lie on a surface.
struct Span {
    int32_t left, top, right, bottom;
    bool Empty() const { return right <= left || bottom <= top; }
};
Span SourceSpan(const platform::CSurface& s, int32_t sx, int32_t sy, int32_t width, int32_t height) {
    return Span{static_cast<int32_t>(std::max<int64_t>(0, -int64_t{sx})),
                static_cast<int32_t>(std::max<int64_t>(0, -int64_t{sy})),
                static_cast<int32_t>(std::min<int64_t>(width, int64_t{s.Width()} - sx)),
                static_cast<int32_t>(std::min<int64_t>(height, int64_t{s.Height()} - sy))};
}

}  // namespace

uint32_t CComposedSprites::NewAge() {
    static uint32_t last = 0;
    return ++last;
}

void CComposedSprites::Forget() {
    age_ = NewAge();
    cellsByLook_.clear();
    masksByLook_.clear();
    entries_.clear();
    slots_.clear();
    keys_.clear();
    pixels_.clear();
}

int32_t CComposedSprites::Find(uint64_t hash, const uint32_t* key, int32_t count) const {
    if (slots_.empty()) return -1;
    const size_t mask = slots_.size() - 1;
    for (size_t s = hash & mask;; s = (s + 1) & mask) {
        const int32_t i = slots_[s];
        if (i < 0) return -1;
        const Entry& e = entries_[static_cast<size_t>(i)];
        if (e.hash == hash && e.keyLength == static_cast<uint32_t>(count) && SameKey(KeyOf(e), key, count))
            return i;
    }
}

void CComposedSprites::Insert(const Entry& e) {
    if ((entries_.size() + 1) * 2 > slots_.size()) Grow();
    entries_.push_back(e);
    const size_t mask = slots_.size() - 1;
    size_t s = e.hash & mask;
    while (slots_[s] >= 0) s = (s + 1) & mask;
    slots_[s] = static_cast<int32_t>(entries_.size() - 1);
}

void CComposedSprites::Grow() {
    slots_.assign(slots_.empty() ? 1024 : slots_.size() * 2, -1);
    const size_t mask = slots_.size() - 1;
    for (size_t i = 0; i < entries_.size(); ++i) {
        size_t s = entries_[i].hash & mask;
        while (slots_[s] >= 0) s = (s + 1) & mask;
        slots_[s] = static_cast<int32_t>(i);
    }
}

void CComposedSprites::Compose(const uint32_t* key, int32_t count) {
    const size_t planePixels = static_cast<size_t>(width_) * static_cast<size_t>(height_);
    // The stack of no cell leaves every pixel as it is: a white mask and a picture of no bits.
    scratch_.assign(planePixels, 0xFFFFFFFFu);
    scratch_.resize(2 * planePixels, 0u);
    Pixel* const maskPlane = scratch_.data();
    Pixel* const imagePlane = maskPlane + planePixels;
    for (int32_t k = 0; k < count; ++k) {
        const BitmapPair* pair = DrawablePair(SheetOfKey(key[k]));
        if (!pair) continue;
        const int32_t sx = ColumnOfKey(key[k]) * width_, sy = RowOfKey(key[k]) * height_;
        // The mask's part and the picture's part each cut to their own surface, as the single
        // copy cuts them.
        const Span m = SourceSpan(pair->mask, sx, sy, width_, height_);
        if (!m.Empty())
            for (int32_t j = m.top; j < m.bottom; ++j) {
                const Pixel* src = pair->mask.Row(sy + j) + sx;
                Pixel* mask = maskPlane + static_cast<ptrdiff_t>(j) * width_;
                Pixel* image = imagePlane + static_cast<ptrdiff_t>(j) * width_;
                for (int32_t i = m.left; i < m.right; ++i) {
                    mask[i] &= src[i];
                    image[i] &= src[i];
                }
            }
        const Span im = SourceSpan(pair->image, sx, sy, width_, height_);
        if (!im.Empty())
            for (int32_t j = im.top; j < im.bottom; ++j) {
                const Pixel* src = pair->image.Row(sy + j) + sx;
                Pixel* image = imagePlane + static_cast<ptrdiff_t>(j) * width_;
                for (int32_t i = im.left; i < im.right; ++i) image[i] |= src[i];
            }
    }
}

uint32_t CComposedSprites::KeepPlane(std::unordered_multimap<uint64_t, uint32_t>& byLook, const Pixel* plane,
                                     size_t planePixels) {
    const uint64_t look = CellHash(plane, planePixels);
    const auto same = byLook.equal_range(look);
    for (auto it = same.first; it != same.second; ++it)
        if (std::memcmp(&pixels_[it->second], plane, planePixels * sizeof(Pixel)) == 0) return it->second;
    const uint32_t start = static_cast<uint32_t>(pixels_.size());
    pixels_.insert(pixels_.end(), plane, plane + planePixels);
    byLook.emplace(look, start);
    return start;
}

int32_t CComposedSprites::Draw(platform::CSurface& target, int32_t width, int32_t height, int32_t x, int32_t y,
                               const SpriteLayer* layers, int32_t count, int32_t hint) {
    if (count <= 0 || width <= 0 || height <= 0 || !target.Valid()) return -1;
    uint32_t key[MaxLayers];
    bool packed = count > 1 && count <= MaxLayers && int64_t{width} * height * 8 <= int64_t{MaxBytes};
    for (int32_t i = 0; packed && i < count; ++i) packed = PackLayer(layers[i], width, height, key[i]);
    if (!packed) {
        DrawEachLayer(target, width, height, x, y, layers, count);
        return -1;
    }
    return DrawKeyed(target, width, height, x, y, key, count, hint);
}

int32_t CComposedSprites::DrawCells(platform::CSurface& target, int32_t width, int32_t height, int32_t x, int32_t y,
                                    const SpriteCell* cells, int32_t count, int32_t hint) {
    if (count <= 0 || width <= 0 || height <= 0 || !target.Valid()) return -1;
    // The hint's stack, its cells compared as they are packed: a redraw finds nearly every hex so.
    if (hint >= 0 && static_cast<size_t>(hint) < entries_.size() && count > 1 && count <= InlineKeyWords &&
        generation_ == SheetGeneration && width == width_ && height == height_) {
        const Entry& e = entries_[static_cast<size_t>(hint)];
        // Each cell against its word of the key read back: a cell that packs to the word is the
        // cell the word reads as, and the other way round. The differences are gathered without
        // a branch a cell, since the hint is nearly always right (the key's unused words are 0).
        uint32_t differ = e.keyLength ^ static_cast<uint32_t>(count);
        for (int32_t i = 0; i < count; ++i) {
            const uint32_t word = e.inlineKey[i];
            differ |= static_cast<uint32_t>(cells[i].sheet ^ SheetOfKey(word)) |
                      static_cast<uint32_t>(cells[i].column ^ ColumnOfKey(word)) |
                      static_cast<uint32_t>(cells[i].row ^ RowOfKey(word));
        }
        if (differ == 0) {
            DrawComposed(target, x, y, e);
            return hint;
        }
    }
    uint32_t key[MaxLayers];
    bool packed = count > 1 && count <= MaxLayers && int64_t{width} * height * 8 <= int64_t{MaxBytes};
    for (int32_t i = 0; packed && i < count; ++i) packed = PackCell(cells[i].sheet, cells[i].column, cells[i].row, key[i]);
    if (!packed) {
        for (int32_t i = 0; i < count; ++i) {
            const SpriteLayer l{cells[i].sheet, cells[i].column * width, cells[i].row * height};
            DrawEachLayer(target, width, height, x, y, &l, 1);
        }
        return -1;
    }
    return DrawKeyed(target, width, height, x, y, key, count, hint);
}

int32_t CComposedSprites::DrawKeyed(platform::CSurface& target, int32_t width, int32_t height, int32_t x, int32_t y,
                                    const uint32_t* key, int32_t count, int32_t hint) {
    if (generation_ != SheetGeneration || width != width_ || height != height_) {
        Forget();
        generation_ = SheetGeneration;
        width_ = width;
        height_ = height;
        // Reserved once, so that the cells never move to a larger copy past the limit.
        pixels_.reserve(MaxBytes / sizeof(Pixel));
    }
    // The hint first: the stack is known by its cells, so a hint naming the same cells is right.
    int32_t index = -1;
    if (hint >= 0 && static_cast<size_t>(hint) < entries_.size() &&
        entries_[static_cast<size_t>(hint)].keyLength == static_cast<uint32_t>(count) &&
        SameKey(KeyOf(entries_[static_cast<size_t>(hint)]), key, count))
        index = hint;
    if (index < 0) {
        const uint64_t hash = KeyHash(key, count);
        index = Find(hash, key, count);
        if (index < 0) {
            const size_t cellPixels = 2 * static_cast<size_t>(width) * static_cast<size_t>(height);
            // Full: start again rather than grow past the memory the program may take.
            if ((pixels_.size() + cellPixels) * sizeof(Pixel) > MaxBytes || keys_.size() + count > MaxKeyWords) {
                Forget();
                generation_ = SheetGeneration;
            }
            Entry e{hash, static_cast<uint32_t>(keys_.size()), static_cast<uint32_t>(count), 0, 0, {}};
            if (count <= InlineKeyWords) std::copy(key, key + count, e.inlineKey);
            Compose(key, count);
            // Stacks of other cells often come out the same (a variant that differs from another
            // only where a layer above covers it), and nearly every stack of a size has the mask
            // of the hex: a mask or picture that came out before is shared, so that a redraw
            // reads fewer pixels.
            e.maskStart = KeepPlane(masksByLook_, scratch_.data(), cellPixels / 2);
            e.pixelStart = KeepPlane(cellsByLook_, scratch_.data() + cellPixels / 2, cellPixels / 2);
            keys_.insert(keys_.end(), key, key + count);
            Insert(e);
            index = static_cast<int32_t>(entries_.size() - 1);
        }
    }
    DrawComposed(target, x, y, entries_[static_cast<size_t>(index)]);
    return index;
}

void CComposedSprites::DrawComposed(platform::CSurface& target, int32_t x, int32_t y, const Entry& e) const {
    const Pixel* maskPlane = &pixels_[e.maskStart];
    const Pixel* imagePlane = &pixels_[e.pixelStart];
    // Most cells of a redraw of the smallest view lie whole within the clip: those skip the cut.
    if (width_ == 7 && height_ == 6 && target.DrawableHolds(platform::Rect{x, y, 7, 6})) {
        DrawWholeCell<7, 6>(target.Row(y) + x, target.Pitch(), maskPlane, imagePlane, target.Height() - y - 2 * 6 >= 6);
        return;
    }
    DrawCut(target, x, y, width_, height_, maskPlane, imagePlane);
}

}  // namespace gfx::screen
