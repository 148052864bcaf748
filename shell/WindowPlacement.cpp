/*
 * Converts the main window's place between a 44-byte block and a struct. Both directions go
 * through the same pair of helpers, which address the block as eleven little-endian words by
 * index, so the indices used for reading and writing must stay the same. Decoding fills the fields
 * even from bad bytes, so a caller has to check valid before using them.
 */
#include "shell/WindowPlacement.h"

#include <cstring>

namespace {

int32_t Word(const uint8_t* b, int index) {
    uint32_t v = 0;
    // Byte 3 goes in first and ends up highest: 2C 00 00 00 gives 44 on any host.
    for (int i = 3; i >= 0; --i) v = (v << 8) | b[index * 4 + i];
    return static_cast<int32_t>(v);
}

void PutWord(uint8_t* b, int index, int32_t value) {
    const auto v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) b[index * 4 + i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

SavedWindowPlacement DecodeWindowPlacement(const uint8_t bytes[44]) {
    SavedWindowPlacement p;
    const int32_t show = Word(bytes, 2);
    p.left = Word(bytes, 7);
    p.top = Word(bytes, 8);
    p.right = Word(bytes, 9);
    p.bottom = Word(bytes, 10);
    p.maximised = show == PlacementShowMaximised;
    // 64-bit differences: the words come from a file and may be anything.
    const int64_t width = int64_t{p.right} - p.left;
    const int64_t height = int64_t{p.bottom} - p.top;
    // A frame from 100 to 732 is 632 wide and just passes; reversed edges give a negative width
    // and fail.
    p.valid = Word(bytes, 0) == 44 && show >= PlacementShowNormal && show <= PlacementShowMaximised &&
              width >= 632 && height >= 434 && width <= 100000 && height <= 100000;
    return p;
}

void EncodeWindowPlacement(bool maximised, int32_t left, int32_t top, int32_t right, int32_t bottom,
                           uint8_t bytes[44]) {
    // Words 1 and 3 to 6 are not written below and stay zero.
    std::memset(bytes, 0, 44);
    PutWord(bytes, 0, 44);
    PutWord(bytes, 2, maximised ? PlacementShowMaximised : PlacementShowNormal);
    PutWord(bytes, 7, left);
    PutWord(bytes, 8, top);
    PutWord(bytes, 9, right);
    PutWord(bytes, 10, bottom);
}
