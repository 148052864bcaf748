// Move animation and route drawing.
#include "engine/movement/MoveAnimation.h"

#include <algorithm>

#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "core/ZoomModes.h"
#include "engine/movement/DrawnRoute.h"
#include "services/MapView.h"
#include "services/Widgets.h"
#include "state/HexGeometry.h"
#include "state/MapGrid.h"
#include "state/PathSteps.h"
#include "state/ScenarioValues.h"
#include "state/UnitMovement.h"
#include "state/UnitPlacement.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"

namespace {

// Shows unit moves on the map view and draws the route from a unit toward the cursor. A route is
// taken from PathStepList, which must already hold the search's steps, and the hexes marked are
// noted in DrawnRoute so that EraseDrawnRoute can redraw them plain before the next route appears.
// In both step lists an x of 999 ends the steps.
bool Is3dView() { return IsZoom3d(ZoomMode); }

// The hover cache: the unit's hex and the target of the last route drawn.
int32_t CachedUnitX = 999, CachedUnitY = 999, CachedTargetX = 999, CachedTargetY = 999;

void RedrawNeighbours(int32_t x, int32_t y) {
    int32_t nx[HexSideCount], ny[HexSideCount];
    const int n = HexNeighboursOnMap(x, y, nx, ny);
    for (int i = 0; i < n; ++i) RedrawHex(nx[i], ny[i], false, false);
}

// The mark stays in the hex record only while the hex is redrawn, and is capped at 255 because the
// field is one byte.
void RedrawMarked(int32_t x, int32_t y, int step) {
    HexRecord& h = Hex(x, y);
    h.RouteMark = static_cast<uint8_t>(std::min(step, 255));
    RedrawHex(x, y, false, false);
    h.RouteMark = 0;
}

}  // namespace

void AnimateMove(uint32_t unit, int32_t fromX, int32_t fromY, int32_t x, int32_t y, int mode, bool shown) {
    if (!IsUnitIndexValid(unit)) return;
    if (!shown) {
        PutUnitOnHex(x, y, unit);
        return;
    }
    // The highlight view is switched off for the slide and the redraws, then put back as it was.
    const int32_t hilight = FormationHilightView;
    FormationHilightView = 0;
    // The view slides the counter over the map without the unit; the tables are the engine's, and
    // the unit is placed the same whether a frame was drawn or not.
    if (!IsSkipDelay()) SlideCounterBetweenHexes(unit, fromX, fromY, x, y);
    PutUnitOnHex(x, y, unit);
    RedrawHex(fromX, fromY, false, false);
    RedrawHex(x, y, false, false);
    if (mode != 2) RedrawNeighbours(x, y);
    if (Is3dView()) RedrawMapView(0);
    FormationHilightView = hilight;
}

// Safe to call with nothing drawn: it then only presents the view.
void EraseDrawnRoute(DrawnRouteRecord& route) {
    if (route.Drawn) {
        for (int i = 0; i < DrawnRouteSteps && route.Steps[i].x != 999; ++i) {
            const DrawnRouteStep& s = route.Steps[i];
            if (!IsHexOnMap(s.x, s.y)) continue;
            Hex(s.x, s.y).RouteMark = 0;
            RedrawHex(s.x, s.y, false, false);
        }
        route.Drawn = 0;
        if (Is3dView()) RedrawMapView(0);
    }
    PresentAll();
}

void DrawRouteToCursor(int32_t targetX, int32_t targetY, int32_t unitX, int32_t unitY, int kind) {
    if (MovementPathView == 0) return;
    // The cached hexes count only while a route is drawn; once it is erased, the same cursor hex
    // draws it again.
    if (DrawnRoute.Drawn && targetX == CachedTargetX && targetY == CachedTargetY && unitX == CachedUnitX &&
        unitY == CachedUnitY)
        return;
    CachedTargetX = targetX;
    CachedTargetY = targetY;
    CachedUnitX = unitX;
    CachedUnitY = unitY;
    EraseDrawnRoute(DrawnRoute);
    if (targetX == unitX && targetY == unitY) return;

    // The end mark goes in first, so a route that gets no step leaves an empty record.
    DrawnRoute.Steps[0].x = 999;
    // A nonzero kind marks only the first step beyond the start, whatever it costs.
    if (kind != 0) {
        const PathStep& s = PathStepList[1];
        if (IsHexOnMap(s.x, s.y)) {
            DrawnRoute.Drawn = 1;
            RedrawMarked(s.x, s.y, 1);
            DrawnRoute.Steps[0] = {PathStepList[0].x, PathStepList[0].y, 0};
            DrawnRoute.Steps[1] = {s.x, s.y, 0};
            DrawnRoute.Steps[2].x = 999;
        }
    } else {
        int64_t left = UnitMovementAllowance(CurrentUnit, 2);
        int n = 0;
        for (int i = 0; i < PathStepScanLimit && PathStepList[i].x != 999; ++i) {
            const PathStep& s = PathStepList[i];
            // Entry 0 is the start hex: it is neither marked nor charged.
            if (i == 0 || !IsHexOnMap(s.x, s.y)) continue;
            left -= s.cost;
            // Marking stops at the first step the allowance can't pay for: with 10 points and
            // steps of 4 each, 6 and then 2 are left, and the third step is not drawn.
            if (left < 0) break;
            DrawnRoute.Drawn = 1;
            RedrawMarked(s.x, s.y, i);
            // The record keeps room for its end mark.
            if (n + 1 < DrawnRouteSteps) {
                DrawnRoute.Steps[n++] = {s.x, s.y, 0};
                DrawnRoute.Steps[n].x = 999;
            }
        }
    }
    if (Is3dView()) RedrawMapView(0);
    if (kind != 2) PresentAll();
}
