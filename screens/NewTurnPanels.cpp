// The new-turn panels.
#include "screens/NewTurnPanels.h"

#include "gfx/Toolkit.h"

ScreenRect NewTurnPanelRect;

namespace {

NewTurnPanel OpenPanel = NewTurnPanel::Supply;

constexpr int32_t ForceLinesTop = 60;
constexpr int32_t ForceLineStep = 22;
constexpr int32_t StripLeft = 20;
constexpr int32_t StripBelowLine = 16;
constexpr int32_t StripCell = 13;
constexpr int32_t StripCells = 12;  // the replacements strip; the supply strip fills 11
constexpr int32_t AirLineStep = 20;
constexpr uint32_t StripColour = 0xC8B070;

bool IsOpen() { return NewTurnPanelRect.width > 0; }

}  // namespace

void OpenNewTurnPanelScreen(NewTurnPanel panel, const char* title) {
    OpenPanel = panel;
    // The supply and replacements panels keep a copy of the screen under them; the air phase's
    // panel does not.
    const bool saveScreen = panel != NewTurnPanel::AirMissions;
    NewTurnPanelRect = gfx::LabelWithHelp(title, 632, 434, false, saveScreen);
}

void DrawNewTurnPanelLine(int32_t line, const char* text) {
    if (!IsOpen()) return;
    const ScreenRect& r = NewTurnPanelRect;
    const int32_t centre = r.x + r.width / 2;
    if (OpenPanel == NewTurnPanel::AirMissions) {
        if (line < 0 || line > 2) return;
        gfx::DrawCentredText(text, centre, r.y + r.height / 2 + AirLineStep * (line - 1), FontMedium);
        gfx::PresentRect(r);
        return;
    }
    if (line < 0 || line > 1) return;
    gfx::DrawCentredText(text, centre, r.y + ForceLinesTop + ForceLineStep * line, FontMedium);
}

void DrawNewTurnProgress(int32_t force, int32_t step) {
    if (!IsOpen() || OpenPanel == NewTurnPanel::AirMissions) return;
    if ((force != 0 && force != 1) || step < 0 || step >= StripCells) return;
    const ScreenRect& r = NewTurnPanelRect;
    const ScreenRect cell{r.x + StripLeft + StripCell * step,
                          r.y + ForceLinesTop + ForceLineStep * force + StripBelowLine, StripCell, StripCell};
    // A one-pixel gap keeps the cells apart.
    gfx::FillSolidRect({cell.x, cell.y, cell.width - 1, cell.height - 1}, StripColour);
    gfx::PresentRect(cell);
}
