// Map overlays and the view options' texts.
#include "mapview/MapOverlays.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "core/ZoomModes.h"
#include "engine/moves/ObjectiveArrows.h"
#include "gfx/DrawingSurface.h"
#include "gfx/Input.h"
#include "gfx/ScreenLayout.h"
#include "gfx/TerrainSheetLayout.h"
#include "gfx/Toolkit.h"
#include "mapview/HexRenderer.h"
#include "mapview/ViewGeometry.h"
#include "state/Deployment.h"
#include "state/Environment.h"
#include "state/Formations.h"
#include "state/HexGeometry.h"
#include "state/HexJoints.h"
#include "state/HexPredicates.h"
#include "state/HexQueries.h"
#include "state/MapGrid.h"
#include "state/MapLookups.h"
#include "state/PathSteps.h"
#include "state/PlaceNames.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "state/UnitMovement.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"

namespace mapview {

namespace screen = gfx::screen;
namespace ts = terrainsheet;

namespace {

constexpr uint32_t White = 0xFFFFFF, Red = 0xFF0000, Yellow = 0xFFFF00, Cyan = 0x00FFFF;
constexpr int32_t PlaceLabelHeight = 10;
// The line of an objective value in the large font (10 points, bold), from the top of its text.
constexpr int32_t ObjectiveValueLineHeight = 14;

// The views whose hexes are large enough to print an objective value, and its top in the cell.
bool ObjectiveValueZoom() { return IsZoomLarge(ZoomMode) || ZoomMode == ZoomSmall2d || ZoomMode == ZoomHuge2d; }
int32_t ObjectiveValueTop() { return screen::HexRowStep / 2 - 6; }
// How far above the middle of the row the deployment editor writes an objective number.
constexpr int32_t ObjectiveNumberRise = 5;

// The middle of a hex as the arrows and circles take it.
ScreenPoint HexMiddle(int32_t x, int32_t y) {
    const ScreenPoint s = HexToScreen(x, y);
    return ScreenPoint{s.x + screen::HexColumnStep / 2 + 4, s.y + screen::HexRowStep / 2};
}

// A circle of r hexes around the hex's cell, as the loss report and the range circles draw it.
ScreenRect CircleAround(int32_t x, int32_t y, int32_t r) {
    const ScreenPoint s = HexToScreen(x, y);
    const int32_t left = s.x - r * screen::HexColumnStep + 4;
    const int32_t top = s.y - r * screen::HexRowStep;
    const int32_t right = s.x + r * screen::HexColumnStep + 4 + 2 * (screen::HexColumnStep / 2);
    const int32_t bottom = s.y + r * screen::HexRowStep + 2 * (screen::HexRowStep / 2);
    return ScreenRect{left, top, right - left, bottom - top};
}

// The step of the route on the hex: its mark, or past the 255 a byte holds, the step's own index
// found on the route.
int32_t RouteStepOfHex(int32_t x, int32_t y) {
    const int32_t mark = Hex(x, y).RouteMark;
    if (mark < 255) return mark;
    for (int32_t n = 255; n < PathStepScanLimit && PathStepList[n].x != NoHex; ++n)
        if (PathStepList[n].x == x && PathStepList[n].y == y) return n;
    return mark;
}

}  // namespace

void DrawPossessionFlag(int32_t x, int32_t y, int32_t sx, int32_t sy) {
    const int owner = HexOwner(x, y);
    gfx::DrawForceFlag(static_cast<int32_t>(ForceRecords[owner].flagIndex), sx + (screen::HexTileWidth - 13) / 2,
                       sy + (screen::HexRowStep - 7) / 2, true);
}

namespace {

// Each hex kept as a neighbour's side asks: bit 0 its owner (0 off the map), bit 1 whether it
// counts (on the map, in play, not water). The grid has a ring of one around the map grid.
constexpr int32_t OwnerGridSide = MapGridSize + 2;
uint8_t OwnerGrid[OwnerGridSide * OwnerGridSide];
// The border sides of each kept hex whose neighbours are all kept, worked out once for the pass.
uint8_t SidesGrid[OwnerGridSide * OwnerGridSide];
int32_t OwnersLeft = 0, OwnersTop = 0, OwnersRight = -1, OwnersBottom = -1;
// Where each side's neighbour lies in the grid from a hex of an even and of an odd column.
constexpr auto NeighbourOffsets = [] {
    std::array<std::array<int32_t, HexSideCount>, 2> offsets{};
    for (int odd = 0; odd < 2; ++odd)
        for (int k = 0; k < HexSideCount; ++k)
            offsets[odd][k] = hexgeom::ColumnStep[k] * OwnerGridSide + hexgeom::RowStep[odd][k];
    return offsets;
}();

int32_t OwnerGridIndex(int32_t x, int32_t y) { return (x + 1) * OwnerGridSide + (y + 1); }

}  // namespace

int32_t KeptSidesLeft = 0, KeptSidesTop = 0;
uint32_t KeptSidesColumns = 0, KeptSidesRows = 0;
const uint8_t* KeptSides = SidesGrid;
static_assert(KeptSidesPitch == OwnerGridSide);

bool PossessionShownAsSides() {
    return PossessionView == 2 || (PossessionView == 1 && screen::HexColumnStep < PossessionFlagWidth);
}

void KeepOwnershipBordersForPass(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    DropOwnershipBorders();
    if (!PossessionShownAsSides()) return;
    // Only what lies on the grid and its ring is kept: a view reaching past the map keeps its part
    // there, and one wholly off it (scrolled past an edge, or a window too small to show a hex)
    // keeps nothing, its hexes answered from the neighbours.
    if (right < left || bottom < top || right < -1 || left > MapGridSize || bottom < -1 || top > MapGridSize) return;
    OwnersLeft = std::max(left, -1);
    OwnersTop = std::max(top, -1);
    OwnersRight = std::min(right, MapGridSize);
    OwnersBottom = std::min(bottom, MapGridSize);
    // A column at a time: 0 for the hexes off the map, then those on it (the rows first..last of
    // a column on the map) read down the column.
    const int32_t first = std::max(OwnersTop, 0), last = std::min({OwnersBottom, MapMaxY, MapGridSize - 1});
    for (int32_t x = OwnersLeft; x <= OwnersRight; ++x) {
        uint8_t* column = &OwnerGrid[OwnerGridIndex(x, 0)];  // column[y] for y from -1
        std::fill(column + OwnersTop, column + OwnersBottom + 1, uint8_t{0});
        if (x < 0 || x > MapMaxX || x >= MapGridSize) continue;
        const HexRecord* h = &Hex(x, 0);
        for (int32_t y = first; y <= last; ++y) {
            const bool counts = !(h[y].HexFlags & HexNonPlayable) &&
                                !(h[y].TerrainLayers[LayerShallowWater] | h[y].TerrainLayers[LayerDeepWater]);
            column[y] = static_cast<uint8_t>((h[y].GroundBits & 1) | (counts ? 2 : 0));
        }
    }
    // The sides of the hexes within the ring, a column at a time: six neighbours each, read by
    // their distance in the grid.
    for (int32_t x = OwnersLeft + 1; x <= OwnersRight - 1; ++x) {
        const std::array<int32_t, HexSideCount>& offsets = NeighbourOffsets[x & 1];
        for (int32_t y = OwnersTop + 1; y <= OwnersBottom - 1; ++y) {
            const uint8_t* kept = &OwnerGrid[OwnerGridIndex(x, y)];
            const int own = kept[0] & 1;
            int sides = 0;
            for (int k = 0; k < HexSideCount; ++k) {
                const int n = kept[offsets[k]];
                sides |= ((n >> 1) & (n ^ own) & 1) << k;
            }
            SidesGrid[OwnerGridIndex(x, y)] = static_cast<uint8_t>(sides);
        }
    }
    // Kept: the hexes whose neighbours are all kept.
    if (OwnersRight - OwnersLeft >= 2 && OwnersBottom - OwnersTop >= 2) {
        KeptSidesLeft = OwnersLeft + 1;
        KeptSidesTop = OwnersTop + 1;
        KeptSidesColumns = static_cast<uint32_t>(OwnersRight - OwnersLeft - 1);
        KeptSidesRows = static_cast<uint32_t>(OwnersBottom - OwnersTop - 1);
        KeptSides = &SidesGrid[OwnerGridIndex(KeptSidesLeft, KeptSidesTop)];
    }
}

void DropOwnershipBorders() {
    KeptSidesColumns = KeptSidesRows = 0;
    KeptSides = SidesGrid;
}

int OwnershipBorderSidesOfNeighbours(int32_t x, int32_t y) {
    const int own = IsHexOnMap(x, y) ? (Hex(x, y).GroundBits & 1) : 0;
    int sides = 0;
    // A hex with every neighbour on the map (most of a view) reads them by their distance in the
    // grid, without the bounds tests.
    if (x >= 1 && x < MapMaxX && y >= 1 && y < MapMaxY && MapMaxX < MapGridSize && MapMaxY < MapGridSize) {
        const HexRecord* h = &Hex(x, y);
        for (int k = 0; k < HexSideCount; ++k) {
            const HexRecord& n =
                h[hexgeom::ColumnStep[k] * MapGridSize + hexgeom::RowStep[x & 1][k]];
            if (n.HexFlags & HexNonPlayable) continue;
            if (n.TerrainLayers[LayerShallowWater] | n.TerrainLayers[LayerDeepWater]) continue;
            if ((n.GroundBits & 1) != own) sides |= 1 << k;
        }
        return sides;
    }
    for (int k = 0; k < HexSideCount; ++k) {
        int32_t nx = 0, ny = 0;
        HexNeighbour(x, y, k, nx, ny);
        if (!IsHexOnMap(nx, ny)) continue;
        const HexRecord& n = Hex(nx, ny);
        if (n.HexFlags & HexNonPlayable) continue;
        if (n.TerrainLayers[LayerShallowWater] || n.TerrainLayers[LayerDeepWater]) continue;
        if ((n.GroundBits & 1) != own) sides |= 1 << k;
    }
    return sides;
}

void DrawObjectiveMarker(int32_t x, int32_t y, int32_t sx, int32_t sy) {
    if (AppMode == ModeGame) {
        // The value is the hex's victory points on land: most hexes have none to look further for.
        if (IsHexOnGrid(x, y) && Hex(x, y).VictoryPoints == 0) return;
        if (HexObjectiveValue(x, y) == 0) return;
    } else if (AppMode == ModeDeploymentEditor) {
        if (FindObjectivePointAnyForce(x, y).point >= 39) return;
    } else {
        return;
    }
    const int owner = IsHexOnMap(x, y) ? (Hex(x, y).GroundBits & 1) : 0;
    const int32_t flag = static_cast<int32_t>(ForceRecords[owner].flagIndex);
    if (IsZoomLarge(ZoomMode) || ZoomMode == ZoomHuge2d)
        gfx::DrawForceFlag(flag, sx + (screen::HexTileWidth - 25) / 2, sy + (screen::HexRowStep - 15) / 2, false);
    else
        gfx::DrawForceFlag(flag, sx + (screen::HexTileWidth - 13) / 2, sy + (screen::HexRowStep - 7) / 2, true);
    if (AppMode == ModeGame && ObjectiveValueZoom()) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", HexObjectiveValue(x, y));
        // Fitted to its line, so that a place name on the line under it stays clear of it.
        gfx::DrawTextInBox(text, gfx::LineBox(sx, sy + ObjectiveValueTop(), screen::HexTileWidth, ObjectiveValueLineHeight),
                           FontLarge, 0, gfx::TextAlign::Centre);
    }
}

bool IsObjectiveMarkerDrawnWithHex(int32_t x, int32_t y) {
    if (ObjectiveView != 1 || !IsHexPlayable(x, y) || AppMode == ModeScenarioEditor || AppMode == ModePlayback)
        return false;
    const HexRecord& h = Hex(x, y);
    if (h.TerrainLayers[LayerShallowWater] || h.TerrainLayers[LayerDeepWater]) return false;
    return AppMode != ModeGame || !GameOptionFlags[OptionFogOfWar] || IsHexOwnershipVisible(x, y);
}

bool IsObjectiveValuePrinted(int32_t x, int32_t y) {
    if (AppMode != ModeGame || !ObjectiveValueZoom() || HexObjectiveValue(x, y) == 0) return false;
    return ObjectiveView == 2 || IsObjectiveMarkerDrawnWithHex(x, y);
}

namespace {
// The point of the selected formation's objective track that the deployment editor numbers at a
// hex, or ObjectivePointCount for none.
int ObjectivePointNumbered(int32_t x, int32_t y) {
    return AppMode == ModeDeploymentEditor ? FindObjectivePoint(CurrentForce, x, y, SelectedFormation)
                                           : ObjectivePointCount;
}
}  // namespace

void DrawObjectiveNumber(int32_t x, int32_t y, int32_t centreX, int32_t centreY) {
    const int point = ObjectivePointNumbered(x, y);
    if (point >= ObjectivePointCount) return;
    char text[32];
    FormatClipped(text, sizeof text, "%s %d", Text(TextId::Obj), point + 1);
    // Held to its own hex's column: the hexes drawn after this one paint over whatever of it
    // reaches theirs, and a longer translation of the word lost the figure there. Fitted, the word
    // gives way and the figure stays whole.
    const int32_t width = std::max(screen::HexColumnStep, 1);
    gfx::DrawTextInBox(text, gfx::CentredLineBox(centreX, centreY - ObjectiveNumberRise, width, PlaceLabelHeight + gfx::TextInkAbove),
                       FontSmall, 0, gfx::TextAlign::Centre);
}

ScreenRect PlaceNameLabelRect(int32_t index) {
    ScreenRect r{9999, 0, 0, 0};
    if (index < 0 || index >= PlaceNameCount) return r;
    const PlaceName& p = PlaceNameTable[index];
    if (p.x == NoHex || p.name[0] == '\0') return r;
    char name[sizeof p.name + 1];
    std::memcpy(name, p.name, sizeof p.name);
    name[sizeof p.name] = '\0';
    const int32_t width = gfx::TextWidth(name, FontSmall);
    const int32_t step = std::max(screen::HexColumnStep, 1);
    const int32_t margin = (width / 2) / step + 1;
    if (p.x < ViewOriginX - margin || p.x > ViewOriginX + screen::VisibleHexColumns + margin) return r;
    if (p.y < ViewOriginY - 1 || p.y > ViewOriginY + screen::VisibleHexRows + 2) return r;
    const ScreenPoint s = HexToScreen(p.x, p.y);
    r.x = s.x + screen::HexTileWidth / 2 - width / 2;
    // Centred on the hex, unless the hex prints its objective value there (or, in the deployment
    // editor, its objective number): then the name goes on the line under it, so that neither
    // hides the other.
    if (IsObjectiveValuePrinted(p.x, p.y))
        r.y = s.y + ObjectiveValueTop() + ObjectiveValueLineHeight;
    else if (ObjectivePointNumbered(p.x, p.y) < ObjectivePointCount)
        // A name inks from above the y it is written at (accented capitals): it is written that
        // much under the number's line, so that its ink starts where the number's ends.
        r.y = s.y + screen::HexRowStep / 2 - ObjectiveNumberRise + PlaceLabelHeight + gfx::TextInkAbove;
    else
        r.y = s.y + screen::HexRowStep / 2 - PlaceLabelHeight / 2;
    r.width = width;
    r.height = PlaceLabelHeight;
    return r;
}

namespace {
struct KeptLabel {
    int32_t index;
    ScreenRect rect;
};
bool LabelsKept = false;
std::vector<KeptLabel> KeptLabels;

// The kept labels that reach into the cells at one left edge, in the table's order. A pass paints
// a view column after another, every cell of a column at the same left edge, so each column's
// labels are picked out once and the rows of the column look only at those.
struct ColumnLabels {
    int32_t sx;
    std::vector<int32_t> kept;  // indexes into KeptLabels
};
std::vector<ColumnLabels> LabelColumns;
size_t LastLabelColumn = 0;

const std::vector<int32_t>& LabelsOfColumn(int32_t sx) {
    if (LastLabelColumn < LabelColumns.size() && LabelColumns[LastLabelColumn].sx == sx)
        return LabelColumns[LastLabelColumn].kept;
    for (size_t c = 0; c < LabelColumns.size(); ++c)
        if (LabelColumns[c].sx == sx) {
            LastLabelColumn = c;
            return LabelColumns[c].kept;
        }
    ColumnLabels column{sx, {}};
    const int32_t left = sx - 1, right = left + screen::HexTileWidth;
    for (size_t k = 0; k < KeptLabels.size(); ++k) {
        const ScreenRect& r = KeptLabels[k].rect;
        if (r.x + r.width > left && r.x < right) column.kept.push_back(static_cast<int32_t>(k));
    }
    LabelColumns.push_back(std::move(column));
    LastLabelColumn = LabelColumns.size() - 1;
    return LabelColumns.back().kept;
}
}  // namespace

void KeepPlaceLabelsForPass() {
    KeptLabels.clear();
    // The furthest view draws no names, nor does a view with the names turned off: none is
    // measured for the pass.
    const bool drawn = ZoomMode != ZoomSmallest2d && PlaceNameView >= 1 && PlaceNameView <= 3;
    for (int32_t i = 0; drawn && i < PlaceNameCount; ++i) {
        const ScreenRect r = PlaceNameLabelRect(i);
        if (r.x != 9999) KeptLabels.push_back({i, r});
    }
    LabelColumns.clear();
    LastLabelColumn = 0;
    LabelsKept = true;
    NoPlaceLabelsInPass = KeptLabels.empty();
}

void DropPlaceLabels() {
    LabelsKept = false;
    NoPlaceLabelsInPass = false;
    KeptLabels.clear();
    LabelColumns.clear();
}

bool NoPlaceLabelsInPass = false;

void DrawPlaceNameLabelsOfCell(int32_t sx, int32_t sy) {
    if (ZoomMode == ZoomSmallest2d) return;
    const ScreenRect cell{sx - 1, sy - 1, screen::HexTileWidth, screen::HexTileHeight};
    bool clipped = false;
    const std::vector<int32_t>* column = LabelsKept ? &LabelsOfColumn(sx) : nullptr;
    const int32_t count = column ? static_cast<int32_t>(column->size()) : PlaceNameCount;
    for (int32_t n = 0; n < count; ++n) {
        const int32_t k = column ? (*column)[static_cast<size_t>(n)] : n;
        const int32_t i = LabelsKept ? KeptLabels[k].index : k;
        const PlaceName& p = PlaceNameTable[i];
        if (p.x == NoHex || p.name[0] == '\0') continue;
        const ScreenRect r = LabelsKept ? KeptLabels[k].rect : PlaceNameLabelRect(i);
        if (r.x == 9999) continue;
        if (r.x + r.width <= cell.x || cell.x + cell.width <= r.x || r.y + r.height <= cell.y ||
            cell.y + cell.height <= r.y)
            continue;
        char name[sizeof p.name + 1];
        std::memcpy(name, p.name, sizeof p.name);
        name[sizeof p.name] = '\0';
        if (PlaceNameView == 3) {
            gfx::DrawTextAt(name, r.x, r.y, FontLarge, 0);
            continue;
        }
        // The overlap of the cell and the map area.
        const int32_t left = std::max(cell.x, screen::MapAreaLeft), top = std::max(cell.y, screen::MapAreaTop);
        const int32_t right = std::min(cell.x + cell.width, screen::MapAreaLeft + screen::MapAreaWidth);
        const int32_t bottom = std::min(cell.y + cell.height, screen::MapAreaTop + screen::MapAreaHeight);
        if (right <= left || bottom <= top) continue;
        gfx::ClipToRect(ScreenRect{left, top, right - left, bottom - top});
        clipped = true;
        gfx::DrawTextAt(name, r.x, r.y, FontSmall, 0);
    }
    if (clipped) gfx::ClipToRect(MapAreaRect());
}

void DrawPrecipitation(int32_t x, int32_t y, int32_t sx, int32_t sy) {
    const int p = HexPrecipitation(x, y);
    if (p == 1) DrawHexSheetCell(gfx::SheetTileSet0, ts::LightPrecipitationCell, sx, sy);
    else if (p == 2) DrawHexSheetCell(gfx::SheetTileSet0, ts::HeavyPrecipitationCell, sx, sy);
}

void DrawPathStep(int32_t x, int32_t y, int32_t sx, int32_t sy) {
    const int32_t n = RouteStepOfHex(x, y);
    int32_t column = 0, row = 0;
    if (PathStepShape(n, column, row)) DrawHexSheetCell(gfx::SheetMovementArrows, ts::SheetCell{column, row}, sx, sy);
    if (n >= 0 && n < PathStepCount && PathStepList[n].cost < 254) DrawHexCentredNumber(PathStepList[n].cost, sx, sy);
}

void DrawFloatingOverlays(int32_t x, int32_t y, int32_t sx, int32_t sy) {
    // With none of them floated (the default options) a redraw's hexes are left at once.
    if (!AnyOverlayFloats()) return;
    if (!IsHexOnMap(x, y)) return;
    const HexRecord& h = Hex(x, y);
    if (PortView == 2 && HexHasAnchorage(x, y)) DrawHexSheetCell(gfx::SheetTileSet0, ts::PortCell, sx, sy);
    if (AirfieldView == 2 && HexHasAirfield(x, y)) DrawHexSheetCell(gfx::SheetTileSet0, ts::AirfieldCell, sx, sy);
    if (WeatherView == 2 && AppMode != ModeScenarioEditor && AppMode != ModePlayback) DrawPrecipitation(x, y, sx, sy);
    if (PlaceNameView == 2) DrawPlaceNameLabels(sx, sy);
    if (AppMode == ModeDeploymentEditor)
        DrawObjectiveNumber(x, y, sx + screen::HexTileWidth / 2, sy + screen::HexRowStep / 2);
    else if (ObjectiveView == 2)
        DrawObjectiveMarker(x, y, sx, sy);
    if (MovementPathView == 2 && h.RouteMark) DrawPathStep(x, y, sx, sy);
}

void DrawUnitHighlightCircle(uint32_t unit, int32_t kind, int32_t shown) {
    if (unit >= NoUnit) return;
    const UnitRecord& r = UnitTable[unit];
    if (!IsHexOnMap(r.X, r.Y)) return;
    const bool current = unit == CurrentUnit;
    int32_t radius = 0;
    uint32_t colour = White;
    if (kind == 0) {
        radius = UnitFireRange(unit);
        if (!current) {
            const bool ordered = r.STATUS != StatusTacticalReserve && r.STATUS != StatusLocalReserve &&
                                 r.STATUS != StatusAttack && r.STATUS != StatusLimitedAttack &&
                                 (r.GOINGTOX != NoHex && r.GOINGTOX != r.X);
            if (!ordered) return;
            colour = Red;
        }
    } else if (kind == 1 && shown == 1) {
        radius = UnitFireRange(unit);
        if (!current) colour = Yellow;
    } else if (kind == 2 && shown == 1) {
        radius = UnitMaxRangeInHexes(unit) + 1;
        if (!current) colour = Cyan;
    } else {
        return;
    }
    gfx::ClipToRect(MapAreaRect());
    gfx::DrawEllipse(CircleAround(r.X, r.Y, radius), 1, colour);
    gfx::ClearClip();
}

void DrawCropCircles(int32_t mode) {
    if (screen::ScreenPanelActive || NoUpdateSwitch) return;
    auto circles = [](uint32_t u) {
        if (IsGroundUnit(u) && UnitFireRange(u) > 0) DrawUnitHighlightCircle(u, 0);
        if (IsAirUnit(u)) DrawUnitHighlightCircle(u, 1);
        if (UnitMaxRangeInHexes(u) >= 1) DrawUnitHighlightCircle(u, 2);
    };
    if (mode == 1) {
        const uint32_t u = CurrentUnit;
        if (u >= NoUnit || !IsUnitDefined(u) || !IsUnitOnMap(u)) return;
        if (AppMode == ModeGame && !IsHexSeenByViewer(UnitTable[u].X, UnitTable[u].Y) && UnitForce(u) != ViewingForce())
            return;
        circles(u);
    } else if (mode == 2) {
        const uint32_t first = static_cast<uint32_t>(CurrentForce) * 2000;
        for (uint32_t u = first; u < first + 2000; ++u) {
            if (!UnitHasEquipment(u, true)) continue;
            if (IsGroundUnit(u) && UnitFireRange(u) > 0) DrawUnitHighlightCircle(u, 0);
            if (IsAirUnit(u)) DrawUnitHighlightCircle(u, 1);
            if (UnitMaxRangeInHexes(u) > 0) {
                gfx::ClipToRect(MapAreaRect());
                gfx::DrawEllipse(CircleAround(UnitTable[u].X, UnitTable[u].Y, 1), 1, White);
                gfx::ClearClip();
            }
        }
    }
}

void DrawHexCircle(int32_t x, int32_t y) {
    gfx::ClipToRect(MapAreaRect());
    gfx::DrawEllipse(CircleAround(x, y, 3), 2, White);
    gfx::ClearClip();
}

void DrawArrowHead(const ArrowHead& head, ScreenPoint from, ScreenPoint tip, uint32_t colour) {
    const double dx = tip.x - from.x, dy = tip.y - from.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length <= 0) return;
    const double back = head.length / (std::tan(head.angle) * length);
    const double bx = tip.x - dx * back, by = tip.y - dy * back;
    const double side = head.length / (2 * length);
    const ScreenPoint base{static_cast<int32_t>(bx), static_cast<int32_t>(by)};
    const ScreenPoint wing1{static_cast<int32_t>(bx - dy * side), static_cast<int32_t>(by + dx * side)};
    const ScreenPoint wing2{static_cast<int32_t>(bx + dy * side), static_cast<int32_t>(by - dx * side)};
    if (head.filled) {
        gfx::DrawLine(from.x, from.y, base.x, base.y, 2, colour);
        gfx::FillTriangle(tip, wing1, wing2, colour);
        return;
    }
    gfx::DrawLine(from.x, from.y, base.x, base.y, 2, colour);
    gfx::DrawLine(base.x, base.y, wing1.x, wing1.y, 2, colour);
    gfx::DrawLine(wing1.x, wing1.y, tip.x, tip.y, 2, colour);
    gfx::DrawLine(tip.x, tip.y, wing2.x, wing2.y, 2, colour);
    gfx::DrawLine(wing2.x, wing2.y, base.x, base.y, 2, colour);
}

void DrawArrowBetweenHexes(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY, uint32_t colour) {
    if ((fromX == toX && fromY == toY) || fromX == NoHex || toX == NoHex) return;
    gfx::ClipToRect(MapAreaRect());
    DrawArrowHead(ArrowHead{}, HexMiddle(fromX, fromY), HexMiddle(toX, toY), colour);
    gfx::ClearClip();
}

void DrawObjectiveTracks() {
    if (AppMode != ModeDeploymentEditor || DeploymentMode != 3) return;
    // The engine walks the tracks and asks for each arrow through the seam.
    if (CropCirclesMode == 1) DrawObjectiveTrack();
    else if (CropCirclesMode == 2) DrawAllObjectiveTracks();
}

std::string ObjectivesStatusText() {
    static std::string shown;
    const int ids[3] = {TextId::NotFloating, TextId::NotFloating, TextId::Floating};
    return StatusText(shown, TextId::ObjectivesAreCurrently, ObjectiveView >= 0 && ObjectiveView <= 2 ? ids[ObjectiveView] : -1);
}
std::string PortsStatusText() {
    static std::string shown;
    return StatusText(shown, TextId::PortsAreCurrently,
                      PortView == 1 ? TextId::NotFloating : PortView == 2 ? TextId::Floating : -1);
}
std::string AirfieldsStatusText() {
    static std::string shown;
    return StatusText(shown, TextId::AirfieldsAreCurrently,
                      AirfieldView == 1 ? TextId::NotFloating : AirfieldView == 2 ? TextId::Floating : -1);
}
std::string WeatherStatusText() {
    static std::string shown;
    return StatusText(shown, TextId::WeatherIsCurrently,
                      WeatherView == 0 ? TextId::Invisible : WeatherView == 2 ? TextId::Visible : -1);
}
std::string UnitIconsStatusText() {
    static std::string shown;
    return StatusText(shown, TextId::UnitIconsAreCurrently,
                      UnitVisibilityView == 0 ? TextId::Invisible : UnitVisibilityView == 1 ? TextId::Visible : -1);
}
std::string SupplyStatusText() {
    static std::string shown;
    const int ids[3] = {TextId::Invisible, TextId::Sources, TextId::Trace};
    return StatusText(shown, TextId::CurrentSupplyViewOption, SupplyView >= 0 && SupplyView <= 2 ? ids[SupplyView] : -1);
}
std::string PossessionStatusText() {
    static std::string shown;
    const int ids[3] = {TextId::Invisible, TextId::Visible, TextId::Borders};
    return StatusText(shown, TextId::CurrentPossessionViewOption,
                      PossessionView >= 0 && PossessionView <= 2 ? ids[PossessionView] : -1);
}
std::string PlaceNamesStatusText() {
    static std::string shown;
    const int ids[3] = {TextId::Invisible, TextId::Visible, TextId::Floating};
    return StatusText(shown, TextId::PlaceNamesAre, PlaceNameView >= 0 && PlaceNameView <= 2 ? ids[PlaceNameView] : -1);
}
std::string GridStatusText() {
    static std::string shown;
    return StatusText(shown, TextId::GridOverlayIs, GridView == 0 ? TextId::Invisible : GridView == 1 ? TextId::Visible : -1);
}

}  // namespace mapview
