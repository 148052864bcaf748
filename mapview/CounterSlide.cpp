// The counter slide.
#include "mapview/CounterSlide.h"

#include <algorithm>

#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "gfx/Toolkit.h"
#include "services/MapView.h"
#include "services/Widgets.h"
#include "state/HexGeometry.h"
#include "state/UnitTable.h"

uint32_t SlidingUnit = NoUnit;

namespace {

constexpr int32_t CounterCell = 17;
constexpr int AnimationFrames = 5;

bool Is3dView() { return ZoomMode == 2 || ZoomMode == 3; }

// The background of a frame is the map under both cells without the unit: redrawing those hexes
// (and, in the 3d views, the neighbours of the hex left, which the raised counter overlaps) puts
// it back.
void RestoreBackground(CMapViewServices& view, int32_t fromX, int32_t fromY, int32_t x, int32_t y) {
    view.RedrawHex(fromX, fromY, false, false);
    view.RedrawHex(x, y, false, false);
    if (!Is3dView()) return;
    int32_t nx[HexSideCount], ny[HexSideCount];
    const int n = HexNeighboursOnMap(fromX, fromY, nx, ny);
    for (int i = 0; i < n; ++i) view.RedrawHex(nx[i], ny[i], false, false);
}

}  // namespace

void SlideCounter(CMapViewServices& view, uint32_t unit, int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
    const ScreenPoint start = view.HexToScreen(fromX, fromY);
    const ScreenPoint end = view.HexToScreen(toX, toY);
    // The bounding box of both cells; the 3d views widen it by half on each side.
    ScreenRect rect;
    rect.x = std::min(start.x, end.x);
    rect.y = std::min(start.y, end.y);
    rect.width = std::max(start.x, end.x) - rect.x + CounterCell;
    rect.height = std::max(start.y, end.y) - rect.y + CounterCell;
    if (Is3dView()) {
        rect.x -= rect.width / 2;
        rect.y -= rect.height / 2;
        rect.width *= 2;
        rect.height *= 2;
    }
    SlidingUnit = unit;
    RestoreBackground(view, fromX, fromY, toX, toY);
    gfx::CopyBackBufferToBitmap(rect);
    // The counter covers 1/5, 1/4, 1/3, 1/2 and all of the way.
    for (int k = AnimationFrames; k >= 1; --k) {
        if (k != AnimationFrames) RestoreBackground(view, fromX, fromY, toX, toY);
        const ScreenPoint at{start.x + (end.x - start.x) / k, start.y + (end.y - start.y) / k};
        if (Is3dView()) {
            if (FigureBasesMode == 2) gfx::DrawCounterBase(static_cast<int32_t>(unit), at.x, at.y);
            gfx::DrawUnitForceMarker(static_cast<int32_t>(unit), at.x, at.y);
        }
        view.DrawUnitCounter(static_cast<int32_t>(unit), at, 0, ZoomMode);
        gfx::PresentRect(rect);
        if (!IsSkipDelay()) Pause(SlowAnimationSwitch ? 100 : 10);
    }
    SlidingUnit = NoUnit;
    RestoreBackground(view, fromX, fromY, toX, toY);
    gfx::PresentRect(rect);
}
