// The turn panels.
#include "mapview/TurnPanels.h"

#include <cstdio>

#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/turn/TurnUpdates.h"
#include "gfx/Toolkit.h"
#include "state/Calendar.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"

namespace {

// Lines 10 pixels apart, centred in the panel, the first 5 pixels below its top.
constexpr int32_t FirstLine = 5;
constexpr int32_t LineStep = 10;

// Line i's box: from the line's place one row short of the next, inside the frame (4 wide) with 2
// to spare on each side, so that no line touches the frame or its neighbour.
ScreenRect LineBoxOf(ScreenRect panel, int32_t i) {
    return ScreenRect{panel.x + 6, panel.y + FirstLine + LineStep * i, panel.width - 12, LineStep - 1};
}

void DrawLine(const char* text, ScreenRect panel, int32_t i) {
    gfx::DrawTextInBox(text, LineBoxOf(panel, i), FontMedium, 0, gfx::TextAlign::Centre);
}

// The turn on line 1 and the date on line 2.
void DrawTurnAndDate(ScreenRect panel) {
    DrawLine(CurrentTurnText().c_str(), panel, 1);
    DrawLine(FormatTurnDate(Calendar, Calendar.currentTurn, true).c_str(), panel, 2);
}

}  // namespace

void DrawTurnStatusPanel(uint32_t unit, ScreenRect panel) {
    // The box again first: the hover shows another unit's lines in it, which must not print over
    // the last ones.
    gfx::DrawFramedBox(panel, 1);
    if (IsUnitIndexValid(unit)) {
        const UnitRecord& u = UnitTable[unit];
        const struct {
            int text;
            int32_t value;
        } rows[3] = {{TextId::ProficiencyLower, u.PROFICIENCY}, {TextId::ReadinessLower, u.READINESS}, {TextId::Supply, u.SUPPLY}};
        for (int i = 0; i < 3; ++i) {
            char line[128];
            FormatClipped(line, sizeof line, "%s:%d%%", Text(rows[i].text), rows[i].value);
            DrawLine(line, panel, i);
        }
    } else {
        DrawLine(TurnStatusHeading().c_str(), panel, 0);
        DrawTurnAndDate(panel);
    }
    gfx::PresentRect(panel);
}

void DrawTurnDatePanel(ScreenRect panel) {
    if (ScenarioEnded) DrawLine(Text(TextId::ScenarioEnded), panel, 0);
    DrawTurnAndDate(panel);
    gfx::PresentRect(panel);
}
