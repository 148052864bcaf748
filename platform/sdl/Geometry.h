// Points, sizes and rectangles in pixels, and the intersection every clipped operation uses.
#pragma once
#include <algorithm>
#include <cstdint>

namespace platform {

struct Point {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int32_t width = 0;
    int32_t height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// x, y is the top-left pixel; the rectangle covers width x height pixels exactly.
struct Rect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;

    bool Empty() const { return width <= 0 || height <= 0; }
    int32_t Right() const { return x + width; }    // one past the last column
    int32_t Bottom() const { return y + height; }  // one past the last row
    bool Contains(Point p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The common part of two rectangles; empty (0 x 0 at a's corner) when they do not meet. Works in
// 64 bits so that huge or negative arguments cannot overflow.
inline Rect Intersect(const Rect& a, const Rect& b) {
    if (a.Empty() || b.Empty()) return Rect{a.x, a.y, 0, 0};
    int64_t left = std::max<int64_t>(a.x, b.x);
    int64_t top = std::max<int64_t>(a.y, b.y);
    int64_t right = std::min<int64_t>(int64_t{a.x} + a.width, int64_t{b.x} + b.width);
    int64_t bottom = std::min<int64_t>(int64_t{a.y} + a.height, int64_t{b.y} + b.height);
    if (right <= left || bottom <= top) return Rect{a.x, a.y, 0, 0};
    return Rect{static_cast<int32_t>(left), static_cast<int32_t>(top), static_cast<int32_t>(right - left),
                static_cast<int32_t>(bottom - top)};
}

// The smallest rectangle holding both; an empty one adds nothing.
inline Rect Union(const Rect& a, const Rect& b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    int32_t left = std::min(a.x, b.x);
    int32_t top = std::min(a.y, b.y);
    int32_t right = std::max(a.Right(), b.Right());
    int32_t bottom = std::max(a.Bottom(), b.Bottom());
    return Rect{left, top, right - left, bottom - top};
}

}  // namespace platform
