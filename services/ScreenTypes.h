// Points and rectangles of the screen, and the font kinds: the few screen words that the seams and
// the toolkit share.
#pragma once
#include <cstdint>

struct ScreenPoint {
    int32_t x = 0;
    int32_t y = 0;
};
struct ScreenRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// The toolkit keeps the font records; callers only say which one.
enum FontKind : int { FontSmall = 0, FontMedium = 1, FontLarge = 2 };
