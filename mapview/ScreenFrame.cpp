// The screen frame and the control panel.
#include "mapview/ScreenFrame.h"

#include <algorithm>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "engine/moves/SelectionOnMap.h"
#include "gfx/DrawingSurface.h"
#include "gfx/EditorControlPanel.h"
#include "gfx/Input.h"
#include "gfx/PanelDial.h"
#include "gfx/ScreenLayout.h"
#include "gfx/SheetLayout.h"
#include "gfx/Toolkit.h"
#include "gfx/ViewOptionButtons.h"
#include "mapview/HexRenderer.h"
#include "mapview/MapRedraw.h"
#include "mapview/Microview.h"
#include "mapview/TurnPanels.h"
#include "mapview/MapClickFront.h"
#include "mapview/UnitBox.h"
#include "services/Editors.h"
#include "state/EditorTools.h"
#include "engine/mapclicks/DeploymentClicks.h"
#include "engine/editing/EditorMapClicks.h"
#include "state/ScenarioValues.h"
#include "state/MapGrid.h"
#include "state/UnitTable.h"

namespace mapview {

namespace screen = gfx::screen;

namespace {

// Paints the frame around the map and the control panel beside it, choosing their parts by
// AppMode. PrepareMainScreen sets up the view, the sheets and the starting hex; RedrawAndPresent
// then runs DrawScreenFrame, which draws boxes, arrows, the mode's panel and the map, and presents
// the result. Button places depend on the shared ControlPanelY, which DrawControlPanelButtons sets
// before it draws its first button. The microview is drawn last in the control panel, after the
// things its box may overlap.
constexpr int32_t OuterFrame = 0, InnerFrame = 1;
// Pixels from the top of the side panel down to the first button row.
constexpr int32_t ControlPanelTopOffset = 155;
constexpr int32_t ButtonPitch = 37;

void Arrow(int32_t direction, int32_t x, int32_t y) {
    const sheet::Cell c = sheet::ArrowheadCell(direction);
    gfx::DrawMaskedSprite(c.w, c.h, x, y, gfx::SheetArrowheads, c.x, c.y, 0);
}

// The eight arrows just inside the map window's frame, pointing out: corners and side middles.
void DrawScrollArrows() {
    // Each arrow keeps 4 pixels from the frame. The offsets 14 and 5 suit an arrow 10 pixels wide:
    // a frame at 10 with width 600 puts the left arrows at 14, the middle ones at 305 and the
    // right ones at 596, ending at 606.
    const int32_t left = screen::MapFrameLeft + 4, top = screen::MapFrameTop + 4;
    const int32_t right = screen::MapFrameLeft + screen::MapFrameWidth - 14;
    const int32_t bottom = screen::MapFrameTop + screen::MapFrameHeight - 14;
    const int32_t midX = screen::MapFrameLeft + screen::MapFrameWidth / 2 - 5;
    const int32_t midY = screen::MapFrameTop + screen::MapFrameHeight / 2 - 5;
    Arrow(0, midX, top);
    Arrow(1, right, top);
    Arrow(2, right, midY);
    Arrow(3, right, bottom);
    Arrow(4, midX, bottom);
    Arrow(5, left, bottom);
    Arrow(6, left, midY);
    Arrow(7, left, top);
}

void Button(int32_t column, int32_t row, int32_t image) {
    gfx::DrawButton(ControlButtonX(column), ControlButtonY(row), image, true, false);
}

ScreenRect TurnPanel() {
    return ScreenRect{screen::TurnPanelLeft, screen::TurnPanelTop, screen::TurnPanelWidth, screen::TurnPanelHeight};
}

}  // namespace

int32_t ControlButtonX(int32_t column) { return screen::ControlPanelButtonX(column); }
// Depends on ControlPanelY, so the place is right only once DrawControlPanelButtons has set it for
// the current layout. Row 2 lies 74 pixels below row 0.
int32_t ControlButtonY(int32_t row) { return screen::ControlPanelY + ButtonPitch * row; }
ScreenRect ControlButton(int32_t column, int32_t row) {
    return {ControlButtonX(column), ControlButtonY(row), sheet::ButtonSize, sheet::ButtonSize};
}
// Starts at row 2, directly under the two rows that are drawn in every mode using this panel. In
// the game that row holds the first view option buttons instead.
ScreenRect DeploymentModeButton() {
    return {ControlButtonX(0), ControlButtonY(2), sheet::TextButtonWidth, sheet::TextButtonHeight};
}
// The bounds match DrawControlPanelButtons: two rows are drawn without a test, and the last one it
// knows is the seventh.
int32_t ControlPanelRowsShown() { return AppMode == ModeGame ? std::clamp(screen::ControlPanelRows, 2, 7) : 2; }

// A hook for the entry screen's own picture. While it is null, DrawScreenFrame leaves that screen
// with just its two boxes.
void (*EntryScreenPainter)() = nullptr;

// The tool icon comes last because it sits in one of the panel's button places, which drawing the
// panel would cover.
void DrawEditorPanel() {
    screen::DrawControlPanel();
    DrawTerrainPalette();
    DrawEditorToolIcon(EditorTool);
}

void DrawScreenFrame() {
    gfx::DrawFramedBox(ScreenRect{screen::ScreenOriginX, screen::ScreenOriginY, screen::ScreenWidth, screen::ScreenHeight},
                       OuterFrame);
    gfx::DrawFramedBox(ScreenRect{screen::HelpBoxLeft, screen::HelpBoxTop, screen::HelpBoxWidth, screen::HelpBoxHeight},
                       OuterFrame);
    // The entry screen has no map or control panel, so it leaves before those are drawn, but it
    // must still mark the back buffer valid or RedrawAndPresent would not show it.
    if (AppMode == ModeEntryScreen) {
        if (EntryScreenPainter) EntryScreenPainter();
        screen::BackBufferValid = 1;
        return;
    }
    gfx::DrawFramedBox(ScreenRect{screen::MapFrameLeft, screen::MapFrameTop, screen::MapFrameWidth, screen::MapFrameHeight},
                       OuterFrame);
    // The inner frame stands 4 pixels outside the map area on each side, hence 8 more in width and
    // height.
    gfx::DrawFramedBox(ScreenRect{screen::MapAreaLeft - 4, screen::MapAreaTop - 4, screen::MapAreaWidth + 8,
                                  screen::MapAreaHeight + 8},
                       InnerFrame);
    DrawScrollArrows();
    switch (AppMode) {
        case ModeGame:
        case ModeDeploymentEditor:
        case ModePlayback: DrawControlPanelButtons(); break;
        case ModeScenarioEditor:
            screen::SetBusyCursor(true);
            DrawEditorPanel();
            screen::SetBusyCursor(false);
            break;
        case ModeForceEditor:
            // The busy cursor stays on over the map until the editor's title is drawn.
            screen::SetBusyCursor(true);
            // The force editor keeps the panel of the mode it was opened from: the palette after
            // the scenario editor, the plain buttons otherwise.
            if (PreviousAppMode == ModeScenarioEditor) DrawEditorPanel();
            else DrawControlPanelButtons();
            break;
        default: break;
    }
    RedrawMapView(0);
    // The title follows the map view, so the map's drawing cannot paint over it, and it ends the
    // busy cursor switched on above.
    if (AppMode == ModeForceEditor) {
        EditorServices().DrawForceEditorTitle();
        screen::SetBusyCursor(false);
    }
    screen::BackBufferValid = 1;
}

// Chooses one hex for the map view, the microview and the highlight, so all three start out in
// agreement. It is the current unit's hex, or the middle of the map when there is no equipped
// current unit: a MapMaxX of 99 gives column 49.
void PrepareMainScreen() {
    SetViewMode(ZoomMode, true);
    gfx::Toolkit().LoadUnitIconSheets(false);
    gfx::Toolkit().LoadCounterBaseSheet();
    int32_t x = MapMaxX / 2, y = MapMaxY / 2;
    // The NoUnit test must come first, since that value is not an index into UnitTable.
    if (CurrentUnit < NoUnit && UnitHasEquipment(CurrentUnit, true)) {
        x = UnitTable[CurrentUnit].X;
        y = UnitTable[CurrentUnit].Y;
    }
    CenterViewOnHex(x, y);
    CenterMicroviewOn(x, y);
    HighlightHexX = x;
    HighlightHexY = y;
}

void RedrawAndPresent() {
    DrawScreenFrame();
    if (screen::BackBufferValid) gfx::PresentAll();
}

void PaintScreen() { RedrawAndPresent(); }

void DrawControlPanelButtons() {
    // Worked out anew on each call and before any button is drawn, because every button's y comes
    // from it.
    screen::ControlPanelY = screen::SidePanelTop + ControlPanelTopOffset;
    // Must come before ControlPanelRows is read below, which decides how many rows are drawn.
    screen::ClampPanelRows();
    DrawUnitBox(CurrentUnit);
    HighlightCurrentUnitHex();
    Button(0, 0, 91);
    Button(1, 0, 90);
    screen::DrawUnitValueModeButton(true);
    Button(3, 0, 12);
    Button(0, 1, 93);
    Button(1, 1, 92);
    Button(2, 1, 85);
    Button(3, 1, 4);
    // Outside the game the panel ends after two rows. The deployment panel takes the space below,
    // and the microview follows it because its box can reach over the mode button.
    if (AppMode != ModeGame) {
        ::DrawDeploymentPanel();
        DrawMicroview();
        return;
    }
    const int32_t rows = screen::ControlPanelRows;
    // Each test adds one row, so 5 rows draw rows 0 to 4 and leave out the last two.
    if (rows >= 3) {
        screen::DrawGridButton(true);
        screen::DrawPlaceNamesButton(true);
        screen::DrawPossessionButton(true);
        screen::DrawSupplyViewButton(true);
    }
    if (rows >= 4) {
        screen::DrawUnitIconsButton(true);
        screen::DrawWeatherButton(true);
        screen::DrawMapViewModeButton(true);
        Button(3, 3, 89);
    }
    if (rows >= 5) {
        screen::DrawAirfieldsButton(true);
        screen::DrawPortsButton(true);
        screen::DrawObjectivesButton(true);
        Button(3, 4, 138);
    }
    if (rows >= 6) {
        Button(0, 5, 110);
        Button(1, 5, 111);
        Button(2, 5, 112);
        Button(3, 5, 113);
    }
    if (rows >= 7) {
        Button(0, 6, 114);
        Button(1, 6, 115);
        Button(2, 6, 116);
        Button(3, 6, 149);
    }
    screen::DrawInfoPanel();
    // The turn and date share their panel with the unit's values, which the unit box has drawn
    // there when it shows a unit.
    if (CurrentUnit >= NoUnit || !UnitHasEquipment(CurrentUnit, false)) DrawTurnDatePanel(TurnPanel());
    DrawMicroview();
}

// Draws the option buttons alone, without the plain picture buttons, the unit box or the
// microview, for when just a view setting has changed.
void DrawViewOptionButtons(bool noPresent) {
    // Each button knows the modes and the panel rows it is drawn in.
    screen::DrawGridButton(noPresent);
    screen::DrawPlaceNamesButton(noPresent);
    screen::DrawPossessionButton(noPresent);
    screen::DrawSupplyViewButton(noPresent);
    screen::DrawUnitValueModeButton(noPresent);
    screen::DrawUnitIconsButton(noPresent);
    screen::DrawWeatherButton(noPresent);
    screen::DrawMapViewModeButton(noPresent);
    screen::DrawAirfieldsButton(noPresent);
    screen::DrawPortsButton(noPresent);
    screen::DrawObjectivesButton(noPresent);
}

void DrawEditorToolIcon(int32_t tool) {
    const ScreenRect icon = screen::EditorPanelButton(3);
    gfx::DrawButton(icon.x, icon.y, EditorToolImage(tool), true, false);
}

}  // namespace mapview
