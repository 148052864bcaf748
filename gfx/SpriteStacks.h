// Sprite stacks drawn as one cell. Drawing cells through their masks one after another folds into
// a single mask and picture: after d = (d & m1) | i1 and d = (d & m2) | i2 the pixel is
// (d & m1 & m2) | ((i1 & m2) | i2). A map hex is a stack of a dozen small cells and is drawn on
// every redraw, so each distinct stack is composed once and drawn afterwards with one masked
// copy: the pixels are those of drawing the cells one by one.
//
// A stack is known by its cells (sheet and cell in the sheet) and the cell size; a sheet loaded
// or let go (SheetGeneration) drops every composed stack. A composed cell is a mask and a picture,
// each kept once however many stacks come out with it: the stacks of one cell size nearly all
// have the hex's mask, so a redraw reads little more than the pictures.
#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "gfx/Bitmap.h"
#include "gfx/Toolkit.h"

namespace gfx::screen {

class CComposedSprites {
public:
    // Draws the stack on target at (x, y) within the target's clip. Sheets are looked up by
    // SheetPair; a sheet that is not there draws nothing, as it does alone. Answers the composed
    // stack's number (-1 when drawn a cell at a time), which as hint finds it again at once: a
    // caller that draws the same places over and over keeps the number of each.
    int32_t Draw(platform::CSurface& target, int32_t width, int32_t height, int32_t x, int32_t y,
                 const SpriteLayer* layers, int32_t count, int32_t hint = -1);
    // The same with the cells given by their column and row in the grid of width x height cells.
    int32_t DrawCells(platform::CSurface& target, int32_t width, int32_t height, int32_t x, int32_t y,
                      const SpriteCell* cells, int32_t count, int32_t hint = -1);
    // Drops every composed stack.
    void Forget();
    // The book's age: a stack number answered while the age stays the same names the same stack.
    // Every book and every start again takes an age no other has had.
    uint32_t Age() const { return age_; }
    // Draws stack index again as DrawCells drew it, when the book is still of that age, the
    // sheets and cell size unchanged; false (nothing drawn) when it is not.
    bool DrawAgain(platform::CSurface& target, int32_t width, int32_t height, int32_t x, int32_t y, int32_t index,
                   uint32_t age) {
        if (age != age_ || index < 0 || static_cast<size_t>(index) >= entries_.size() ||
            generation_ != SheetGeneration || width != width_ || height != height_ || !target.Valid())
            return false;
        DrawComposed(target, x, y, entries_[static_cast<size_t>(index)]);
        return true;
    }
    size_t StackCount() const { return entries_.size(); }
    // The distinct composed pictures behind the stacks.
    size_t CellCount() const { return cellsByLook_.size(); }

    // The composed cells take at most this many bytes; when full they start again.
    static constexpr size_t MaxBytes = size_t{32} << 20;
    // The stacks' cells take at most this many words; when full they start again too.
    static constexpr size_t MaxKeyWords = size_t{1} << 22;
    // Stacks longer than this are drawn a cell at a time.
    static constexpr int32_t MaxLayers = 96;

private:
    // A short stack's cells are kept in its entry as well, so that the hint is checked within
    // one cache line: a redraw checks a hint for every hex of the view.
    static constexpr int32_t InlineKeyWords = 10;
    struct alignas(64) Entry {
        uint64_t hash;
        uint32_t keyStart;
        uint32_t keyLength;
        uint32_t maskStart;   // the mask's rows one after another
        uint32_t pixelStart;  // the picture's rows one after another
        uint32_t inlineKey[InlineKeyWords];
    };
    // The stack's cells: in the entry when short enough, else in keys_.
    const uint32_t* KeyOf(const Entry& e) const {
        return e.keyLength <= static_cast<uint32_t>(InlineKeyWords) ? e.inlineKey : &keys_[e.keyStart];
    }

    int32_t DrawKeyed(platform::CSurface& target, int32_t width, int32_t height, int32_t x, int32_t y,
                      const uint32_t* key, int32_t count, int32_t hint);
    // The composed cell of e drawn on target at (x, y) within the target's clip.
    void DrawComposed(platform::CSurface& target, int32_t x, int32_t y, const Entry& e) const;
    int32_t Find(uint64_t hash, const uint32_t* key, int32_t count) const;
    // The stack's mask and picture into scratch_, one after the other.
    void Compose(const uint32_t* key, int32_t count);
    // Where a plane of that many pixels lies in pixels_: one alike kept before, else a copy added.
    uint32_t KeepPlane(std::unordered_multimap<uint64_t, uint32_t>& byLook, const platform::Pixel* plane,
                       size_t planePixels);
    void Insert(const Entry& e);
    void Grow();

    static uint32_t NewAge();

    int32_t width_ = 0, height_ = 0;
    uint32_t generation_ = 0;
    uint32_t age_ = NewAge();
    std::vector<Entry> entries_;
    std::vector<int32_t> slots_;  // open addressing over entries_, -1 free; a power of two long
    std::vector<uint32_t> keys_;  // a cell each: sheet, column and row
    std::vector<platform::Pixel> pixels_;
    // The composed cells by a hash of their pixels: a stack whose pixels come out as another's
    // shares its cell.
    std::unordered_multimap<uint64_t, uint32_t> cellsByLook_;
    // The same for the masks, which nearly every stack of a size shares.
    std::unordered_multimap<uint64_t, uint32_t> masksByLook_;
    std::vector<platform::Pixel> scratch_;
};

}  // namespace gfx::screen
