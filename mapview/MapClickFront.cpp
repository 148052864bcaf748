// The main screen's clicks.
#include "mapview/MapClickFront.h"

#include <algorithm>
#include <bit>

#include "core/CommandIds.h"
#include "core/ProgramState.h"
#include "core/StartupSwitches.h"
#include "engine/editing/UndoCommands.h"
#include "engine/mapclicks/ControlPanelActions.h"
#include "engine/mapclicks/DeploymentClicks.h"
#include "engine/mapclicks/MapClicks.h"
#include "gfx/DrawingSurface.h"
#include "gfx/EditorControlPanel.h"
#include "gfx/Input.h"
#include "gfx/ScreenLayout.h"
#include "gfx/SheetLayout.h"
#include "gfx/TerrainSheetLayout.h"
#include "gfx/Toolkit.h"
#include "mapview/MapHints.h"
#include "mapview/ScreenFrame.h"
#include "mapview/UnitBox.h"
#include "mapview/ViewGeometry.h"
#include "platform/sdl/Cursor.h"
#include "platform/sdl/Keys.h"
#include "services/Shell.h"
#include "engine/editing/EditorMapClicks.h"

namespace mapview {

namespace screen = gfx::screen;

// Turns a click on the game or editor screen into an action by trying the screen's areas in a
// fixed order. On the game screen the map view comes first and a click it takes ends the handling;
// otherwise the control panel, the deployment mode button and the unit panel follow. In the editor
// the tile palette comes before the map and the panel buttons come last. The palette's scrolling
// and drawing share PaletteFirstTile, so a scroll settles that value before it redraws.
int32_t LatchedControlButton = -1;
// The highest tile index the last palette drawing put on screen, -1 before the first.
int32_t LastPaletteTileDrawn = -1;

namespace {

// While set, it stands in for the platform's cursor in MouseNow; null falls back to the real one.
MousePointSource MouseSource = nullptr;

ScreenPoint MouseNow() {
    if (MouseSource) return MouseSource();
    const platform::Point p = platform::GetCursorPos();
    return ScreenPoint{p.x, p.y};
}

bool InMapView(ScreenPoint p) {
    // The right and bottom edges are exclusive: a point at left + width is already outside.
    return p.x >= screen::MapAreaLeft && p.y >= screen::MapAreaTop && p.x < screen::MapAreaLeft + screen::MapAreaWidth &&
           p.y < screen::MapAreaTop + screen::MapAreaHeight;
}

constexpr int32_t ButtonsPerRow = 4;
// The menu commands the briefing and help buttons (15, 20..27) post to the main window.
constexpr int32_t BriefingCommands[8] = {
    Command::ScenarioBriefing, Command::SituationBriefing, Command::WeatherBriefing, Command::AirBriefing,
    Command::RecentNews, Command::ExpectedReinforcements, Command::Replacements, Command::RecentReinforcements};

bool MouseInRect(const ScreenRect& r) { return screen::MouseInBox(r.x, r.y, r.width, r.height); }
bool PressRect(const ScreenRect& r) { return screen::PressPanelButton(r.x, r.y, r.width, r.height, true); }

// The 0x8000 bit tells that the key is down now; the mask drops the other bits of the answer.
bool ShiftHeld() { return (platform::GetAsyncKeyState(platform::VK_SHIFT) & 0x8000) != 0; }

}  // namespace

// Numbers the buttons row by row, so column 3 of row 4 is 19. Only rows now shown are tested, and
// -1 means the mouse is on none.
int32_t ControlPanelButtonAtMouse() {
    const int32_t rows = ControlPanelRowsShown();
    for (int32_t row = 0; row < rows; ++row)
        for (int32_t column = 0; column < ButtonsPerRow; ++column)
            if (MouseInRect(ControlButton(column, row)))
                return column + ButtonsPerRow * row;
    return -1;
}

void RunControlPanelButton(int32_t index, bool rightButton) {
    const bool game = AppMode == ModeGame;
    // Only the headquarters button keeps its latch; pressing any other releases it.
    const bool latched = LatchedControlButton == 19;
    // The old latch has to be read before this overwrites it. Pressing 19, 8, 19 reveals the
    // headquarters units twice, because 8 replaced the latch; 19 twice running reveals and then
    // hides them.
    LatchedControlButton = index;
    switch (index) {
        case 0:
        case 1: StepToAdjacentUnit(index == 0 ? -1 : 1, game && (rightButton || ShiftHeld())); break;
        case 2: CycleUnitIconMode(); break;
        case 3: EndTurnCommand(); break;
        case 4: SelectAdjacentFormation(-1, game); break;
        case 5: SelectAdjacentFormation(1, game); break;
        case 6: ShowSelectedFormationReport(); break;
        case 7: UndoLastAction(true); break;
        case 8: ToggleGridView(); break;
        case 9: TogglePlaceNameView(); break;
        case 10: TogglePossessionView(); break;
        case 11: ToggleSupplyView(); break;
        case 12: CycleUnitVisibility(!rightButton); break;
        case 13: ToggleWeatherView(); break;
        case 14: CycleMapViewSize(); break;
        case 15: PostMenuCommand(Command::HelpTopics); break;
        case 16: ToggleAirfieldView(); break;
        case 17: TogglePortView(); break;
        case 18: ToggleObjectiveView(); break;
        case 19:
            if (latched) {
                HideHqUnits();
                LatchedControlButton = -1;
            } else {
                RevealHqUnits();
            }
            break;
        default:
            // Button 22 posts entry 2, the weather briefing. An index outside 20..27 that has no
            // case runs nothing, though it has still replaced the latch.
            if (index >= 20 && index <= 27) PostMenuCommand(BriefingCommands[index - 20]);
            break;
    }
}

// False means the click is still free for the caller's other areas. The hover hex is forgotten
// even then, before the area test.
bool MapViewClick(bool rightButton) {
    ForgetHoverHex();
    if (!InMapView(screen::CursorPoint)) return false;
    const MapHex hex = ScreenToHex();
    // The view answers the side as its bit (1 north .. 32 north-west); the edits take its number.
    const int32_t bit = HexSideAtCursor(hex.x, hex.y);
    // Bit 1 gives side 0 and bit 32 gives side 5. An answer of 0 or outside 1..63 also becomes
    // side 0, so the side alone can't tell north from no side.
    const int side = bit > 0 && bit < 64 ? std::countr_zero(static_cast<uint32_t>(bit)) : 0;
    return MapViewClickAtHex(hex.x, hex.y, side, rightButton);
}

bool ClickDeploymentModeButton(bool rightButton) {
    const ScreenRect button = DeploymentModeButton();
    if (!screen::PressPanelButton(button.x, button.y, button.width, button.height, true)) return false;
    StepDeploymentMode(rightButton);
    return true;
}

void SetMousePointSource(MousePointSource source) { MouseSource = source; }

void HandleGameScreenClick(bool rightButton) {
    if (MapViewClick(rightButton)) {
        // The click may have run a menu, a move or a scroll while the mouse went elsewhere.
        if (!InMapView(MouseNow())) screen::CursorPoint.x = screen::NoMousePointX;
        return;
    }
    // A panel button does not end the handling: the deployment button and the unit panel are still
    // offered the same click.
    const int32_t index = ControlPanelButtonAtMouse();
    if (index >= 0) {
        // Undoes the numbering of ControlPanelButtonAtMouse: 19 gives column 3, row 4.
        const int32_t column = index % ButtonsPerRow, row = index / ButtonsPerRow;
        PressRect(ControlButton(column, row));
        RunControlPanelButton(index, rightButton);
    }
    if (AppMode == ModeDeploymentEditor) ClickDeploymentModeButton(rightButton);
    HandleUnitPanelClick(rightButton);
    UpdateHoverHelp();
}

void HandleEditorScreenClick(bool rightButton) {
    // A tile index below NoPaletteTile means the palette has the click, so the map never sees it.
    if (screen::PaletteTileAtMouse(1) < screen::NoPaletteTile) {
        UpdateHoverHelp();
        return;
    }
    if (MapViewClick(rightButton)) return;
    for (int32_t i = 0; i < screen::EditorPanelButtonCount; ++i) {
        if (!PressRect(screen::EditorPanelButton(i)))
            continue;
        switch (i) {
            case 0: UndoLastAction(true); break;
            case 1: ScrollTilePalette(-1, rightButton); break;
            case 2: ScrollTilePalette(1, rightButton); break;
            default: screen::NextEditorTool(); break;
        }
        // Leaves the loop over the buttons, so one click runs at most one of them.
        break;
    }
    UpdateHoverHelp();
}

void ScrollTilePalette(int32_t direction, bool rightButton) {
    const int32_t rows = screen::PaletteRows;
    // The left button scrolls by one row, the right by a whole page of the rows shown.
    const int32_t step = PaletteColumns * (rightButton ? rows : 1);
    int32_t first = PaletteFirstTile;
    if (direction > 0) {
        const int32_t lastShown = first + PaletteColumns * rows - 1;
        // Scrolling forward stops once the last cell shown is tile 41 or later.
        if (step < 1 || lastShown >= 41) return;
        first += step;
    } else {
        if (first <= 0) return;
        first -= step;
    }
    // A page step may overshoot either end, so the clamp brings it back. The inner max keeps the
    // upper bound from falling below 0 when all rows fit, as std::clamp needs ordered bounds.
    PaletteFirstTile = std::clamp(first, 0, std::max(0, (PaletteRows - rows) * PaletteColumns));
    DrawTerrainPalette();
    if (screen::BackBufferValid) gfx::PresentAll();
    UpdateHoverHelp();
}

int32_t PaletteButtonLeft(int32_t column) { return screen::PaletteCell(column, 0).x; }
// The top depends on the column as well, since odd columns sit lower.
int32_t PaletteButtonTop(int32_t column, int32_t row) { return screen::PaletteCell(column, row).y; }

void DrawTerrainPalette() {
    const int32_t w = screen::HexTileWidth, h = screen::HexTileHeight;
    const terrainsheet::SheetCell icon = terrainsheet::PaletteIconCell;
    const terrainsheet::SheetCell ground = terrainsheet::WholeHexVariantCell(0);
    LastPaletteTileDrawn = -1;
    // Column by column, so that the lower odd column is drawn over its neighbours' edges the
    // same way every time.
    for (int32_t column = 0; column < PaletteColumns; ++column)
        for (int32_t row = 0; row < screen::PaletteRows; ++row) {
            const int32_t p = PaletteFirstTile + PaletteColumns * row + column;
            // Cells past tile 44 stay undrawn. Tile 0 passes but matches neither branch below, so
            // it shows just ground and outline.
            if (p > 44) continue;
            const int32_t x = PaletteButtonLeft(column), y = PaletteButtonTop(column, row);
            // The button: open ground in the hex's shape, framed by the hex outline.
            gfx::DrawMaskedSprite(w, h, x, y, gfx::SheetTileSet0, ground.column * w, ground.row * h, 0);
            if (p >= 1 && p <= 34) {
                const int slot = terrainsheet::TileSetSlotOfByte[p];
                // The major river has a sheet of its own; a byte without a slot (negative) falls
                // back to tile set 0.
                const int32_t sheet = slot == terrainsheet::MajorRiverSlot ? gfx::SheetMajorRiver
                                                                           : gfx::SheetTileSet0 + std::max(slot, 0);
                gfx::DrawMaskedSprite(w, h, x, y, sheet, icon.column * w, icon.row * h, 0);
            } else if (p >= 35) {
                // These icons come from column 0 of the base sheet, the row wrapping after 7: tile
                // 35 takes row 1, 41 row 7, 42 row 0 and 44 row 2.
                gfx::DrawMaskedSprite(w, h, x, y, gfx::SheetTileSet0, 0, ((p - 34) % 8) * h, 0);
            }
            gfx::DrawMaskedSprite(w, h, x, y, gfx::SheetHexOutline, icon.column * w, icon.row * h, 0);
            // Drawing by columns does not visit the tiles in rising order, so the maximum is kept,
            // not the last.
            LastPaletteTileDrawn = std::max(LastPaletteTileDrawn, p);
        }
}

}  // namespace mapview
