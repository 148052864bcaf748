// The 44 bytes the settings file keeps for the main window's place: a length word (44), a flags
// word, the show state (1 normal, 2 minimised, 3 maximised), the minimised and maximised positions
// and the normal frame (left, top, right, bottom), all little-endian 32-bit.
#pragma once
#include <cstdint>

struct SavedWindowPlacement {
    bool valid = false;  // the bytes hold a placement the window can take
    bool maximised = false;
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};

constexpr int32_t PlacementShowNormal = 1;
constexpr int32_t PlacementShowMinimised = 2;
constexpr int32_t PlacementShowMaximised = 3;

// Valid when the length word is 44, the show state is one of the three and the normal frame holds
// at least the smallest client area (632 x 434); a minimised window comes back normal.
SavedWindowPlacement DecodeWindowPlacement(const uint8_t bytes[44]);
void EncodeWindowPlacement(bool maximised, int32_t left, int32_t top, int32_t right, int32_t bottom,
                           uint8_t bytes[44]);
