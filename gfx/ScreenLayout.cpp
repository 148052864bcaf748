// The screen layout.
#include "gfx/ScreenLayout.h"

#include <algorithm>

#include "core/SettingsFile.h"
#include "gfx/WorkArea.h"

namespace gfx::screen {

int32_t ClientWidth = 0, ClientHeight = 0;
int32_t ScreenWidth = 0, ScreenHeight = 0;
int32_t ScreenOriginX = 0, ScreenOriginY = 0;
int32_t MapFrameLeft = 0, MapFrameTop = 0, MapFrameWidth = 0, MapFrameHeight = 0;
int32_t MapAreaLeft = 0, MapAreaTop = 0, MapAreaWidth = 0, MapAreaHeight = 0;
int32_t VisibleHexColumns = 0, VisibleHexRows = 0;
int32_t HexOverlap = 0;
int32_t ControlPanelX = 0;
int32_t SidePanelTop = 0, SidePanelWidth = 160;
int32_t UnitBoxLeft = 0, UnitBoxTop = 0, UnitBoxWidth = 160, UnitBoxHeight = 110;
int32_t TurnPanelLeft = 0, TurnPanelTop = 0, TurnPanelWidth = 160, TurnPanelHeight = 38;
int32_t MicroviewBoxLeft = 0, MicroviewBoxTop = 0;
int32_t MicroviewLeft = 0, MicroviewTop = 0, MicroviewWidth = 160, MicroviewHeight = 160, MicroviewInset = 14;
int32_t HelpBoxLeft = 0, HelpBoxTop = 0, HelpBoxWidth = 0, HelpBoxHeight = 32;
ScreenRect MouseArea;
int32_t MouseRegionWidth = 0, MouseRegionHeight = 0;
ScreenRect MouseRegions[8];
int32_t ControlPanelY = 0, ControlPanelRows = 2;
int32_t HexTileWidth = 51, HexTileHeight = 44, HexColumnStep = 40, HexRowStep = 44;

// Needs the client size, the work area and the hex metrics set beforehand, since the visible
// columns, rows and overlap are worked out from them.
void ComputeScreenLayout() {
    // The outer max turns a negative size into 0. The cut value is written back, so later readers
    // see the cut size too.
    ClientWidth = std::max(std::min(ClientWidth, WorkAreaWidth), 0);
    ClientHeight = std::max(std::min(ClientHeight, WorkAreaHeight), 0);
    const int32_t w = std::max(std::min(ClientWidth, WorkAreaWidth), 0);
    const int32_t h = std::max(std::min(ClientHeight, WorkAreaHeight), 0);
    ScreenWidth = w;
    ScreenHeight = h;
    // Zero while the client is cut to the work area first; kept as the one place a centred
    // screen would be offset.
    const int32_t x0 = std::clamp((ClientWidth - ScreenWidth) / 2, 0, 9999);
    const int32_t y0 = std::clamp((ClientHeight - ScreenHeight) / 2, 0, 9999);
    ScreenOriginX = x0;
    ScreenOriginY = y0;

    MapFrameLeft = x0 + 8;
    MapFrameTop = y0 + 8;
    // Leaves 8 pixels on the left and 168 on the right for the side panel: a width of 800 gives a
    // frame from 8 to 632, where the panel starts.
    MapFrameWidth = w - 176;
    MapFrameHeight = h - 48;
    // The map view lies 14 pixels inside the frame on each side, hence 28 less in width and height
    // than the frame.
    MapAreaLeft = x0 + 22;
    MapAreaTop = y0 + 22;
    MapAreaWidth = w - 204;
    MapAreaHeight = h - 76;
    // Division drops a partly visible column: 596 / 40 gives 14. A zero step gives 0 instead of
    // dividing by it.
    VisibleHexColumns = HexColumnStep != 0 ? MapAreaWidth / HexColumnStep : 0;
    VisibleHexRows = HexRowStep != 0 ? MapAreaHeight / HexRowStep : 0;
    HexOverlap = HexTileWidth - HexColumnStep;

    ControlPanelX = x0 + w - 168;
    SidePanelTop = y0 + 8;
    SidePanelWidth = 160;
    UnitBoxLeft = x0 + w - 168;
    UnitBoxTop = y0 + 8;
    UnitBoxWidth = 160;
    UnitBoxHeight = 110;
    TurnPanelLeft = x0 + w - 168;
    // 118 is the unit box's top of 8 plus its height of 110, so changing either means changing
    // this too.
    TurnPanelTop = y0 + 118;
    TurnPanelWidth = 160;
    TurnPanelHeight = 38;
    MicroviewBoxLeft = x0 + w - 168;
    MicroviewBoxTop = y0 + h - 200;
    // The microview starts MicroviewInset (14) pixels in from its box's corner: 168 - 14 and 200 -
    // 14.
    MicroviewLeft = x0 + w - 154;
    MicroviewTop = y0 + h - 186;
    MicroviewWidth = 160;
    MicroviewHeight = 160;
    MicroviewInset = 14;
    HelpBoxLeft = x0 + 8;
    // Starts where the map frame ends, at h - 40, and leaves 8 pixels below its height of 32.
    HelpBoxTop = y0 + h - 40;
    HelpBoxWidth = w - 16;
    HelpBoxHeight = 32;

    MouseArea = ScreenRect{x0, y0, w - 168, h};
    // The added 1 makes three cells cover the whole area despite rounding: 632 / 3 + 1 is 211, and
    // three of those reach 633. The last cells may therefore pass the edge slightly.
    MouseRegionWidth = (w - 168) / 3 + 1;
    MouseRegionHeight = h / 3 + 1;
    // Column and row of each region in the 3 x 3 grid, clockwise from the top-centre cell.
    static constexpr int32_t Cells[8][2] = {{1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}};
    // The centre cell (1, 1) gets no region.
    for (int i = 0; i < 8; ++i)
        MouseRegions[i] = ScreenRect{x0 + Cells[i][0] * MouseRegionWidth, y0 + Cells[i][1] * MouseRegionHeight,
                                     MouseRegionWidth, MouseRegionHeight};
}

int32_t ControlPanelButtonX(int32_t column) { return ControlPanelX + 13 + 37 * column; }

// Call it after MicroviewBoxTop and ControlPanelY are both set, as it reads them.
void ClampPanelRows() {
    // The added 8 lets n rows fit in 37n - 8 pixels: 251 gives 7 rows, 250 gives 6.
    const int32_t rows = (MicroviewBoxTop - ControlPanelY + 8) / 37;
    // Two rows are the minimum even when the space is too small or negative.
    ControlPanelRows = rows >= 7 ? 7 : rows >= 2 ? rows : 2;
}

}  // namespace gfx::screen
