// The screen layout: where the map frame, the map view, the side panel with its unit box, turn
// panel and microview, the help box and the mouse regions lie, computed from the window's client
// size (never larger than the work area). Every screen places itself from these values.
#pragma once
#include <cstdint>

#include "services/ScreenTypes.h"

namespace gfx::screen {

// The client area as last read from the window, cut to the work area by ComputeScreenLayout.
extern int32_t ClientWidth, ClientHeight;

extern int32_t ScreenWidth, ScreenHeight;    // W, H: the laid-out screen
extern int32_t ScreenOriginX, ScreenOriginY; // X0, Y0: its top-left, the background texture's anchor
extern int32_t MapFrameLeft, MapFrameTop, MapFrameWidth, MapFrameHeight;
extern int32_t MapAreaLeft, MapAreaTop, MapAreaWidth, MapAreaHeight;  // the map view itself
extern int32_t VisibleHexColumns, VisibleHexRows;  // whole hex columns and rows that fit
extern int32_t HexOverlap;                   // how far neighbouring hex tiles overlap
extern int32_t ControlPanelX;                // left of the side panel column
extern int32_t SidePanelTop, SidePanelWidth;
extern int32_t UnitBoxLeft, UnitBoxTop, UnitBoxWidth, UnitBoxHeight;
extern int32_t TurnPanelLeft, TurnPanelTop, TurnPanelWidth, TurnPanelHeight;
extern int32_t MicroviewBoxLeft, MicroviewBoxTop;
extern int32_t MicroviewLeft, MicroviewTop, MicroviewWidth, MicroviewHeight, MicroviewInset;
extern int32_t HelpBoxLeft, HelpBoxTop, HelpBoxWidth, HelpBoxHeight;
// The screen left of the side panel, and the eight border cells of a 3 x 3 grid over it,
// clockwise from the top-centre cell (0) to the top-left one (7).
extern ScreenRect MouseArea;
extern int32_t MouseRegionWidth, MouseRegionHeight;
extern ScreenRect MouseRegions[8];

// The control panel's top (set by the panel that draws it) and its rows of buttons.
extern int32_t ControlPanelY, ControlPanelRows;
// The left of the control panel's button column 0..3: 37 pixels apart from 13 right of its left.
int32_t ControlPanelButtonX(int32_t column);

// The hex metrics of the current map view size: the size of a tile sheet's cell, and the steps
// from one hex column and one hex row to the next. The large 2-D view's at start.
extern int32_t HexTileWidth, HexTileHeight, HexColumnStep, HexRowStep;

// Recomputes every value above (but the hex metrics and ControlPanelY) from ClientWidth and
// ClientHeight, which it first cuts to the work area (never below 0).
void ComputeScreenLayout();
// Rows of control-panel buttons (37 pixels each) between ControlPanelY and the microview box,
// 2..7.
void ClampPanelRows();

}  // namespace gfx::screen
