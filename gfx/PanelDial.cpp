// The side panel's dial.
#include "gfx/PanelDial.h"

#include <algorithm>

#include "core/ProgramState.h"
#include "gfx/Blitting.h"
#include "gfx/DrawingSurface.h"
#include "gfx/ScreenLayout.h"
#include "gfx/SheetLayout.h"
#include "gfx/Sheets.h"
#include "state/Calendar.h"
#include "state/MapGrid.h"
#include "state/SavedGameValues.h"

namespace gfx::screen {

int32_t DialHeight = 0;
int32_t DialStep = 20, DialAngle = 0, DialBusy = 0;

namespace {

void DrawScrewsCell(int32_t x, int32_t y, const sheet::Cell& c) {
    DrawMaskedSprite(c.w, c.h, x, y, &ScrewsSheet.image, &ScrewsSheet.mask, c.x, c.y, false, 0);
}

void DrawMarker(int32_t angle, const sheet::Cell& marker) {
    int32_t x = 0, y = 0;
    DialPointAtAngle(angle, x, y);
    DrawScrewsCell(x, y, marker);
}

// DialStep must be above 0 or the marker loop never ends; a step of 20 draws 18 markers, 40 draws
// 9.
void DrawFaceAndMarkers() {
    // Scenarios that start before 1956 get the older face.
    DrawScrewsCell(DialCentreX - 37, DialCentreY - 37, Calendar.startYear < 1956 ? sheet::OldDialFace
                                                                                 : sheet::ModernDialFace);
    for (int32_t a = 0; a < 360; a += DialStep) DrawMarker(a, sheet::UnlitMarker);
}

}  // namespace

// Both sizes are zeroed first, so an early return leaves no dial and DrawPanelIndicator then draws
// nothing.
void DrawInfoPanel() {
    DialDiameter = 0;
    DialHeight = 0;
    if (ControlPanelRows != 7) return;
    // Seven rows can be counted with only 251 pixels free, which makes h -4, so the height is
    // checked as well as the rows.
    const int32_t top = ControlPanelY + 255, bottom = MicroviewBoxTop, h = bottom - top;
    if (h < 33) return;
    DrawFramedBox(ControlPanelX, top, 160, h - 4, FrameCell::B, true);
    DrawFramedBox(ControlPanelX + 4, top + 4, 152, h - 12, FrameCell::A, true);
    if (h >= 65) {
        DrawScrewsCell(ControlPanelX + 8, top + 8, sheet::ScrewCell(0));
        DrawScrewsCell(ControlPanelX + 136, top + 8, sheet::ScrewCell(1));
        DrawScrewsCell(ControlPanelX + 8, bottom - 28, sheet::ScrewCell(2));
        DrawScrewsCell(ControlPanelX + 136, bottom - 28, sheet::ScrewCell(3));
    }
    // The centre is half the outer frame's 160 by h - 4, leaving out the 4-pixel gap below it.
    DialCentreX = ControlPanelX + 80;
    DialCentreY = top + (h - 4) / 2;
    // An h of exactly 168 still gets the small dial. The large one keeps a running spinner's lit
    // marker through the redraw, while the small one clears DialBusy.
    if (h > 168) {
        DialDiameter = DialHeight = 126;
        DialStep = 20;
        DrawPanelIndicator(IndicatorRedraw, 0, true);
    } else if (h >= 70) {
        DialDiameter = DialHeight = 66;
        DialStep = 40;
        if (AppMode == ModeGame) {
            DialBusy = 0;
            DrawFaceAndMarkers();
        }
    }
}

void DrawPanelIndicator(int32_t state, int32_t committedTenths, bool noPresent) {
    if (AppMode != ModeGame || DialDiameter == 0 || DialHeight == 0) return;
    if (DialStep <= 0) return;
    switch (state) {
        // Only the marker at 0 is drawn here; the face and the other markers stay as they were.
        case IndicatorStart:
            DialAngle = 0;
            DialBusy = 1;
            DrawMarker(0, sheet::LitMarker);
            break;
        case IndicatorStep:
            DrawMarker(DialAngle, sheet::UnlitMarker);
            DialAngle += DialStep;
            // One subtraction is enough because the step is far below 360: 340 + 20 wraps to 0.
            if (DialAngle >= 360) DialAngle -= 360;
            DrawMarker(DialAngle, sheet::LitMarker);
            break;
        case IndicatorStop:
        case IndicatorStopAgain:
            // Cleared before falling through, or the redraw would light the marker at DialAngle
            // again.
            DialBusy = 0;
            [[fallthrough]];
        case IndicatorRedraw:
            DrawFaceAndMarkers();
            if (DialBusy) DrawMarker(DialAngle, sheet::LitMarker);
            break;
        case IndicatorTurnClock: {
            // A tenth is 36 degrees, and both limits count from angle 0. With 3 used, 5 committed
            // and a step of 20, markers 0 to 100 are spent, 120 to 160 unlit and 180 to 340 lit. A
            // committed value not above TurnTimeUsed shows no unlit markers.
            const int32_t committed = std::clamp(committedTenths, 0, 10);
            for (int32_t a = 0; a < 360; a += DialStep) {
                if (a < TurnTimeUsed * 36) DrawMarker(a, sheet::SpentMarker);
                else if (a < committed * 36) DrawMarker(a, sheet::UnlitMarker);
                else DrawMarker(a, sheet::LitMarker);
            }
            break;
        }
        default: return;
    }
    // The area is larger than the dial, leaving a margin round it: a diameter of 126 presents 144
    // by 142 pixels about the centre.
    if (!noPresent)
        PresentRect(DialCentreX - (DialDiameter + 18) / 2, DialCentreY - (DialHeight + 16) / 2, DialDiameter + 18,
                    DialHeight + 16);
}

}  // namespace gfx::screen
