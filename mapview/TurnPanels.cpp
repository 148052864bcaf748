// The turn panels.
#include "mapview/TurnPanels.h"

#include <cstdio>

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

void DrawTurnAndDate(ScreenRect panel, int32_t top) {
    const int32_t centre = panel.x + panel.width / 2;
    gfx::DrawCentredText(CurrentTurnText().c_str(), centre, top, FontMedium);
    gfx::DrawCentredText(FormatTurnDate(Calendar, Calendar.currentTurn, true).c_str(), centre, top + LineStep, FontMedium);
}

}  // namespace

void DrawTurnStatusPanel(uint32_t unit, ScreenRect panel) {
    // The box again first: the hover shows another unit's lines in it, which must not print over
    // the last ones.
    gfx::DrawFramedBox(panel, 1);
    const int32_t centre = panel.x + panel.width / 2;
    if (IsUnitIndexValid(unit)) {
        const UnitRecord& u = UnitTable[unit];
        const struct {
            int text;
            int32_t value;
        } rows[3] = {{TextId::ProficiencyLower, u.PROFICIENCY}, {TextId::ReadinessLower, u.READINESS}, {TextId::Supply, u.SUPPLY}};
        for (int i = 0; i < 3; ++i) {
            char line[128];
            std::snprintf(line, sizeof line, "%s:%d%%", Text(rows[i].text), rows[i].value);
            gfx::DrawCentredText(line, centre, panel.y + FirstLine + LineStep * i, FontMedium);
        }
    } else {
        gfx::DrawCentredText(TurnStatusHeading().c_str(), centre, panel.y + FirstLine, FontMedium);
        DrawTurnAndDate(panel, panel.y + FirstLine + LineStep);
    }
    gfx::PresentRect(panel);
}

void DrawTurnDatePanel(ScreenRect panel) {
    if (ScenarioEnded)
        gfx::DrawCentredText(Text(TextId::ScenarioEnded), panel.x + panel.width / 2, panel.y + FirstLine, FontMedium);
    DrawTurnAndDate(panel, panel.y + FirstLine + LineStep);
    gfx::PresentRect(panel);
}
