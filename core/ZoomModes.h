// The map view's zoom modes: five 2-D sizes and two 3-D ones. The settings file and the state
// file carry these numbers.
#pragma once
#include <cstdint>

enum ZoomModeCode : int32_t {
    ZoomLarge2d = 0,
    ZoomSmall2d = 1,
    ZoomLarge3d = 2,
    ZoomSmall3d = 3,
    ZoomTiny2d = 4,
    ZoomHuge2d = 5,
    ZoomSmallest2d = 6,  // reached only by zooming out; no menu item
};
constexpr int32_t ZoomModeCount = 7;

constexpr bool IsZoom3d(int32_t mode) { return mode == ZoomLarge3d || mode == ZoomSmall3d; }
// The two large views, 2-D and 3-D, which share the large tile and counter sizes.
constexpr bool IsZoomLarge(int32_t mode) { return mode == ZoomLarge2d || mode == ZoomLarge3d; }
