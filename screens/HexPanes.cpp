// The hex panes.
#include "screens/HexPanes.h"

#include "gfx/Toolkit.h"
#include "services/MapView.h"
#include "state/MapGrid.h"

// Places and draws the parts of a hex pane, with boxes measured from a corner so that drawing and
// hit testing can share them. Counters run three to a row: entry 4 is second in the second row, at
// 8 + 48 = 56 and 7 + 33 = 40.
ScreenPoint HexPaneIconAt(int32_t paneX, int32_t paneY, int32_t i) {
    return {paneX + 8 + (i % 3) * 48, paneY + 7 + (i / 3) * 33};
}

ScreenRect PaneCounterBox(ScreenPoint at) { return {at.x, at.y, PaneCounterSize, PaneCounterSize}; }
ScreenRect CooperationMarkerBox(ScreenPoint at) { return {at.x + 33, at.y + 2, 14, 24}; }

void DrawHexPaneBox(int32_t hexX, int32_t hexY, int32_t paneX, int32_t paneY) {
    if (!IsHexOnMap(hexX, hexY)) return;
    gfx::DrawFramedBox({paneX, paneY, HexPaneWidth, HexPaneHeight}, 1);
    DrawHexCloseUp(hexX, hexY, paneX + 4, paneY + 4);
}

void DrawPaneCounter(uint32_t unit, ScreenPoint at, bool detail, bool framed) {
    DrawUnitCounter(static_cast<int32_t>(unit), at, detail ? 1 : 0, 0);
    // The commitment frame: the 33 x 33 cell at (14, 0) of the combat view sheet.
    if (framed) gfx::DrawMaskedSprite(33, 33, at.x - 1, at.y - 1, gfx::SheetCombatView, 14, 0, 0);
}

void DrawCooperationMarker(ScreenPoint at, int32_t relation) {
    // Other values draw nothing. The markers lie one below another in the sheet, so relation 2 is
    // cut from row 48.
    if (relation < 0 || relation > 2) return;
    const ScreenRect r = CooperationMarkerBox(at);
    gfx::DrawMaskedSprite(r.width, r.height, r.x, r.y, gfx::SheetCombatView, 0, r.height * relation, 0);
}
