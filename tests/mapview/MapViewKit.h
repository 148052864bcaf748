// Set-up shared by the map view's tests: the screen laid out on a work area of a given size with
// a view size current, and the view's and toolkit's globals put back afterwards.
#pragma once
#include <cstdint>

#include "core/SettingsFile.h"
#include "gfx/Input.h"
#include "gfx/ScreenLayout.h"
#include "gfx/WorkArea.h"
#include "mapview/ViewGeometry.h"

namespace mapviewtest {

inline void LayOutWorkArea(int32_t width, int32_t height, int32_t mode) {
    gfx::screen::WorkAreaWidth = width;
    gfx::screen::WorkAreaHeight = height;
    gfx::screen::ClientWidth = width;
    gfx::screen::ClientHeight = height;
    mapview::SetViewMode(mode, false);
    mapview::ViewOriginX = mapview::ViewOriginY = 0;
}

inline void ResetView() {
    gfx::screen::WorkAreaWidth = 800;
    gfx::screen::WorkAreaHeight = 600;
    gfx::screen::ClientWidth = gfx::screen::ClientHeight = 0;
    mapview::SetViewMode(0, false);
    mapview::ViewOriginX = mapview::ViewOriginY = 0;
    gfx::screen::CursorPoint = ScreenPoint{9999, 0};
}

}  // namespace mapviewtest
