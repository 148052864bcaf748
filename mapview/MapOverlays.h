// What the map view draws over its hexes: possession flags and borders, objective markers and
// numbers, place-name labels, precipitation, the movement path, the overlays that float above the
// counters, range circles, the hex circle and the arrows of objective tracks; and the short texts
// that tell the state of each view option.
#pragma once
#include <cstdint>
#include <string>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/ZoomModes.h"
#include "services/ScreenTypes.h"
#include "state/MapGrid.h"

namespace mapview {

// The owner's small flag, 13 x 7 pixels, centred in the cell.
constexpr int32_t PossessionFlagWidth = 13;
void DrawPossessionFlag(int32_t x, int32_t y, int32_t sx, int32_t sy);
// Whether the owners show as border sides (possession as borders, or as flags in a view whose
// columns are narrower than the flag, which would bury every hex under its neighbours' flags);
// else as flags when possession is shown.
bool PossessionShownAsSides();
// The sides whose neighbour (on the map, in play, not water) has the other owner, bit k for side k;
// the hex painter draws a border on each. Worked out from the neighbours.
int OwnershipBorderSidesOfNeighbours(int32_t x, int32_t y);
// The sides a pass keeps (below): those of KeptSidesColumns x KeptSidesRows hexes from
// (KeptSidesLeft, KeptSidesTop), a column after another KeptSidesPitch apart; none outside a pass.
extern int32_t KeptSidesLeft, KeptSidesTop;
extern uint32_t KeptSidesColumns, KeptSidesRows;
extern const uint8_t* KeptSides;
constexpr int32_t KeptSidesPitch = MapGridSize + 2;
// OwnershipBorderSidesOfNeighbours, read from the pass's answers where it keeps them: inline, since
// the hex painter asks it of every hex of a redraw.
inline int OwnershipBorderSides(int32_t x, int32_t y) {
    const uint32_t column = static_cast<uint32_t>(x) - static_cast<uint32_t>(KeptSidesLeft);
    const uint32_t row = static_cast<uint32_t>(y) - static_cast<uint32_t>(KeptSidesTop);
    if (column < KeptSidesColumns && row < KeptSidesRows) return KeptSides[column * KeptSidesPitch + row];
    return OwnershipBorderSidesOfNeighbours(x, y);
}
// While a whole redraw runs, the owners of the hexes from (left, top) to (right, bottom) are kept
// in a compact grid (owners and terrain must not change meanwhile) and the sides of every hex
// whose neighbours all lie there are read from it; the redraw ends by dropping it. Kept only
// where the view draws borders, and only the part on the grid and its ring: a rectangle wholly
// off them, or of no size, keeps nothing.
void KeepOwnershipBordersForPass(int32_t left, int32_t top, int32_t right, int32_t bottom);
void DropOwnershipBorders();
// The owner's flag on an objective hex (with its value in the game's larger views); in the
// deployment editor on a hex of an objective track.
void DrawObjectiveMarker(int32_t x, int32_t y, int32_t sx, int32_t sy);
// Whether the hex painter draws the objective marker with the hex (objectives shown with the
// hexes): on land in play, outside the scenario editor and the viewer, and in the game where the
// viewer may see who holds it.
bool IsObjectiveMarkerDrawnWithHex(int32_t x, int32_t y);
// Whether the hex shows its objective value as a figure (the game's larger views, objectives
// shown, the value nonzero, the owner visible where they are drawn with the hex).
bool IsObjectiveValuePrinted(int32_t x, int32_t y);
// The deployment editor's number of the current formation's objective point on the hex, centred
// on (centreX, centreY).
void DrawObjectiveNumber(int32_t x, int32_t y, int32_t centreX, int32_t centreY);
// Where place name `index` is written on the screen: centred on its hex, or under the objective
// value the hex prints; x 9999 when it is not in use or lies outside the visible columns (with
// half the label's width to spare) and rows.
ScreenRect PlaceNameLabelRect(int32_t index);
// Every label that reaches into the cell at (sx, sy), clipped to the cell (so that redrawing one
// hex never cuts a label), or whole in the large font with place names shown unclipped.
void DrawPlaceNameLabelsOfCell(int32_t sx, int32_t sy);
// True while a pass keeps the labels of a view that shows none.
extern bool NoPlaceLabelsInPass;
// DrawPlaceNameLabelsOfCell, asked of every hex of a redraw: the furthest view, which draws no
// names, and a pass whose view shows none leave at once, without a call.
inline void DrawPlaceNameLabels(int32_t sx, int32_t sy) {
    if (ZoomMode != ZoomSmallest2d && !NoPlaceLabelsInPass) DrawPlaceNameLabelsOfCell(sx, sy);
}
// While a pass over many cells runs, the labels of the view are measured once and kept (names,
// view and sizes must not change meanwhile); the pass ends by dropping them.
void KeepPlaceLabelsForPass();
void DropPlaceLabels();
void DrawPrecipitation(int32_t x, int32_t y, int32_t sx, int32_t sy);
// The route's arrow on a marked hex and the step's cost.
void DrawPathStep(int32_t x, int32_t y, int32_t sx, int32_t sy);
// Ports, airfields, weather, names, objectives and the path when they float above the counters.
void DrawFloatingOverlays(int32_t x, int32_t y, int32_t sx, int32_t sy);
// Whether DrawFloatingOverlays may draw anything on some hex: an overlay floats above the counters,
// or the deployment editor numbers the objective points. It names every condition the overlays'
// steps draw on (an overlay added there is added here); inline, since every hex of a redraw asks.
inline bool AnyOverlayFloats() {
    return PortView == 2 || AirfieldView == 2 || WeatherView == 2 || PlaceNameView == 2 ||
           AppMode == ModeDeploymentEditor || ObjectiveView == 2 || MovementPathView == 2;
}

// The range circles of the current unit (mode 1) or of the current force's units (mode 2).
void DrawCropCircles(int32_t mode);
// A circle of the unit's range around its hex: kind 0 its fire range (white for the current
// unit, red for a unit with an order), 1 its fire range (white or yellow), 2 its longest range
// plus one (white or cyan). Kinds 1 and 2 only when `shown` is 1.
void DrawUnitHighlightCircle(uint32_t unit, int32_t kind, int32_t shown = 1);
// A white circle three hexes across around the hex.
void DrawHexCircle(int32_t x, int32_t y);
// A line of the colour (0xRRGGBB) from the middle of one hex to the middle of the other, ending in
// a filled head; nothing for the same hex or a hex x of 999.
void DrawArrowBetweenHexes(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY, uint32_t colour);
struct ArrowHead {
    int32_t length = 12;
    double angle = 0.7853981633974483;
    bool filled = true;
};
// The head from `from` to its tip.
void DrawArrowHead(const ArrowHead& head, ScreenPoint from, ScreenPoint tip, uint32_t colour);
// The deployment editor's objective tracks as arrows (objective mode only).
void DrawObjectiveTracks();

// The texts of the view options, "%s %s." each; a value without a text gives again the text the
// same option gave last.
std::string ObjectivesStatusText();
std::string PortsStatusText();
std::string AirfieldsStatusText();
std::string WeatherStatusText();
std::string UnitIconsStatusText();
std::string SupplyStatusText();
std::string PossessionStatusText();
std::string PlaceNamesStatusText();
std::string GridStatusText();

}  // namespace mapview
